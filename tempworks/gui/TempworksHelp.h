#pragma once
// The section of the program's help page that the temporary-works forms open.
#include "forms/DialogSupport.h"

inline constexpr THelpSection kTempworksHelp{"tempworks", "tempworks", u"临时结构安全计算"};
