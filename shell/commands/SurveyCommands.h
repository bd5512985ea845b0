#pragma once
// The survey tools reached from the ribbon: the items of the gallery
// "常用工具" (command 118) whose forms are built into the program, and the
// modal showing of their forms.
#include <QDialog>
#include <functional>

// Shows a form modally and gives its modal result. Tests replace it to drive
// the form through its methods instead of a modal loop; returns the previous
// runner. An empty runner restores exec().
using TSurveyFormRunner = std::function<int(QDialog& form)>;
TSurveyFormRunner SetSurveyFormRunner(TSurveyFormRunner runner);
int ShowSurveyFormModal(QDialog& form);

// The traverse adjustment tool (gallery 118, item 2): when the page holds
// objects it first asks whether to delete them all; Cancel abandons the
// command. The form opens with no object; afterwards the drawing modes and
// the selection are reset.
void RunPinChaTool();

// Picks of the gallery "常用工具" by item tag.
void CommonToolsItemClick(int tag);
// Registers the gallery items of "常用工具" whose tools are built in.
void RegisterCommonToolsList();
// Registers the survey commands of the ribbon (114 "坐标正反算").
void RegisterSurveyCommands();
