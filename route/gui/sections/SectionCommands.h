#pragma once
// Ribbon commands of the cross sections and the route object editors.
#include "commands/RibbonRegisterCommand.h"

// "单一横断面" (96) and "连续横断面" (97): the selected drawn objects become
// single or continuous cross sections.
void RunForceSelectedToCrossSection(bool isMode);
// Also "创建断链表" (84) and "创建纵断面" (93): the chainage-break table and
// the route vertical section dialogs on a new object.
// "横断面实测数据" (101) opens a new measured ground-line data object.
// "横断面设计" (95) opens a new parametric subgrade definition; 96 and 97 as above.
// The item "平曲线计算" (1) of the tools gallery "常用工具" (118) opens the
// plane-curve tool.
// "积木法" (86) opens the element-chain route dialog on a new route; 98, 99
// and 100 the tunnel offset table and the single and continuous tunnel sections.
// The commands sit in the survey tab's plane, profile and cross-section groups.
QList<TUICommandDescriptor> SectionRibbonCommands();
// Registers the gallery item "平曲线计算".
void RegisterSectionCommands();
