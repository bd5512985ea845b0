#pragma once
// Connects the survey forms to the drawing window through the window host:
// the traverse adjustment form edits objects of its kind on a double click
// and puts the traverses it adjusts on the shown page; the coordinate
// forward/inverse dialog edits its coordinate table objects.
void InstallSurveyForms();
void UninstallSurveyForms();
