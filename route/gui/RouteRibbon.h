#pragma once
// The ribbon groups that the route commands fill; registered when the GUI half
// is installed.
#include "commands/RibbonRegisterCommand.h"

namespace RouteGroups {
inline constexpr TUIRibbonGroup Plane{u"测量计算", u"平面", u"测量计算", 3100};
inline constexpr TUIRibbonGroup Profile{u"测量计算", u"纵断面", u"测量计算", 3200};
inline constexpr TUIRibbonGroup CrossSection{u"测量计算", u"横断面", u"测量计算", 3300};
inline constexpr TUIRibbonGroup Other{u"测量计算", u"其他", u"测量计算", 3500};
} // namespace RouteGroups
