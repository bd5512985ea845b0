#pragma once
// "梁体平面定义" (110): the one selected outline of the shown page becomes
// the girder plan drawn between its horizontal lines. When the outline does
// not fit it warns, places what was built so far beside it and leaves the
// outline as it was.
#include "commands/RibbonRegisterCommand.h"
#include "records/PubTypes.h"

// The plan of a bridge from its outline: the lines between the vertical
// probes at the ends of the horizontal lines. False when the webs do not pair
// up; `built` then holds the lines made so far.
bool BuildBridgePlanLines(const TOLines& o, TOLines& built);
void ConvertToBridgePlan();
// The command as an entry of the railway bridge drop-down of the survey
// tab's combined group, with its handler.
TUICommandDescriptor BridgePlanConversionCommand();
