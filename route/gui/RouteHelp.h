#pragma once
// The section of the program's help page that the route forms open: alignment,
// stakes, profiles, cross sections, tunnels, road design.
#include "forms/DialogSupport.h"

inline constexpr THelpSection kRouteHelp{"route", "route", u"路线设计"};
