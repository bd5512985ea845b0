#pragma once
// Start-up of the survey library, called after InstallRailway. Its forms are
// wired by its GUI half; the calculations register the girder-segment
// builder of the construction monitoring, which the monitoring-table
// conversion of a drawn girder profile hands its table to.
void InstallSurvey();
void UninstallSurvey();
