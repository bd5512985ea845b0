#pragma once
// The survey tools reached from the ribbon: the items of the gallery
// "常用工具" (command 118) of the survey forms and the rail adjustment
// plug-in (the plane-curve tool's item is registered with the route
// commands, before these), command 114, and the modal showing of their forms.
#include "commands/RibbonRegisterCommand.h"
#include "formhost/FormRunner.h"

#include <QDialog>
#include <functional>

// The traverse adjustment tool (gallery 118, item 2): when the page holds
// objects it first asks whether to delete them all; Cancel abandons the
// command. The form opens with no object; afterwards the drawing modes and
// the selection are reset.
void RunPinChaTool();
// The line monitoring tool (gallery 118, item 7): the selected placed girder
// (kind 7661) becomes a segment elevation monitoring object on a new page;
// without one, the first object of the workbook below is placed by a click.
void RunLineMonitoringTool();
// The continuous-girder profile model, in "DataXls".
inline constexpr char16_t kContinuousGirderModelWorkbook[] = u"连续梁纵断面模型.xls";

// Picks of the survey items of the gallery "常用工具" by item tag.
void CommonToolsItemClick(int tag);
// Registers the survey items of "常用工具": 导线近似平差 (2), 导线严密平差 (3),
// 水准网平差 (4), 高斯坐标换算 (5), 轨道模拟调整 (6) and 线形监测 (7).
void RegisterCommonToolsList();
// The survey commands of the ribbon: 114 "坐标正反算" in the survey tab's
// group "其他".
QList<TUICommandDescriptor> SurveyRibbonCommands();
