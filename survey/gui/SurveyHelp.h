#pragma once
// The section of the program's help page that the survey forms open.
#include "forms/DialogSupport.h"

inline constexpr THelpSection kSurveyHelp{"survey", "survey", u"测量计算与施工监控"};
