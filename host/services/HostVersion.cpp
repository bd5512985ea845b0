#include "HostVersion.h"
