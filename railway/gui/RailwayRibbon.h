#pragma once
// The ribbon groups that the railway commands fill; registered when the GUI half
// is installed.
#include "commands/RibbonRegisterCommand.h"

namespace RailwayGroups {
inline constexpr TUIRibbonGroup Plane{u"测量计算", u"平面", u"测量计算", 3100};
inline constexpr TUIRibbonGroup Combined{u"测量计算", u"综合计算", u"铁路桥梁", 3400};
} // namespace RailwayGroups
