#pragma once
// Start-up of the survey library, called after InstallStructure. Its forms
// are wired by the shell (InstallShell); the calculations register nothing
// process-wide yet.
void InstallSurvey();
