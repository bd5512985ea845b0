#pragma once
// Start-up of the survey library, called after InstallRailway. Its forms are
// wired by its GUI half; the calculations register nothing process-wide yet.
void InstallSurvey();
void UninstallSurvey();
