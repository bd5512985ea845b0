#pragma once
// The split of a displayed chainage into kilometres and metres lives with the
// other chainage texts in the kernel.
#include "kernel/AngleText.h"
