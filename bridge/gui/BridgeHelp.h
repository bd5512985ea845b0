#pragma once
// The section of the program's help page that the bridge forms open.
#include "forms/DialogSupport.h"

inline constexpr THelpSection kBridgeHelp{"bridge", "bridge", u"桥梁结构"};
