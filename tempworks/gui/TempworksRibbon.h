#pragma once
// The ribbon groups that the temporary-works commands fill; registered when the GUI half
// is installed.
#include "commands/RibbonRegisterCommand.h"

namespace TempworksGroups {
inline constexpr TUIRibbonGroup Safety{u"安全计算", u"安全计算", u"安全计算", 2100};
} // namespace TempworksGroups
