#pragma once
// The section of the program's help page that the structure forms open.
#include "forms/DialogSupport.h"

inline constexpr THelpSection kStructureHelp{"structure", "structure", u"平面杆件结构"};
