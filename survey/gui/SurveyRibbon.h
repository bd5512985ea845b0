#pragma once
// The ribbon groups that the survey commands fill; registered when the GUI half
// is installed.
#include "commands/RibbonRegisterCommand.h"

namespace SurveyGroups {
inline constexpr TUIRibbonGroup Other{u"测量计算", u"其他", u"测量计算", 3500};
} // namespace SurveyGroups
