#pragma once
// Start-up of the survey GUI half, after the shell: the editors of its object
// kinds and its ribbon commands.
void InstallSurveyGui();
void UninstallSurveyGui();
