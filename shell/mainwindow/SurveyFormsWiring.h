#pragma once
// Connects the survey forms to the drawing window: the traverse adjustment
// form edits objects of its kind on a double click and puts the traverses it
// adjusts on the shown page.
class TMainForm;
void InstallSurveyForms(TMainForm& form);
