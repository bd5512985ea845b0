#pragma once
// The section of the program's help page that the railway forms open.
#include "forms/DialogSupport.h"

inline constexpr THelpSection kRailwayHelp{"railway", "railway", u"铁路桥涵与线路"};
