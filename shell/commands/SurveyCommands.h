#pragma once
// The survey tools reached from the ribbon: the items of the gallery
// "常用工具" (command 118) whose forms are built into the program, and the
// modal showing of their forms.
#include "formhost/FormRunner.h"

#include <QDialog>
#include <functional>

// The traverse adjustment tool (gallery 118, item 2): when the page holds
// objects it first asks whether to delete them all; Cancel abandons the
// command. The form opens with no object; afterwards the drawing modes and
// the selection are reset.
void RunPinChaTool();

// The tools of the gallery that other parts of the program provide (empty:
// the part is not built in and the item does nothing).
struct TCommonToolsHooks
{
    // Item 1 "平曲线计算": the plane-curve tool (the route GUI half).
    std::function<void()> PlaneCurveTool;
};
TCommonToolsHooks& CommonToolsHooks();

// Picks of the gallery "常用工具" by item tag.
void CommonToolsItemClick(int tag);
// Registers the gallery items of "常用工具" whose tools are built in.
void RegisterCommonToolsList();
// Registers the survey commands of the ribbon (114 "坐标正反算").
void RegisterSurveyCommands();
