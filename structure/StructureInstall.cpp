#include "StructureInstall.h"

void InstallStructure() {}
