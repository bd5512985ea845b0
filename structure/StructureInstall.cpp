#include "StructureInstall.h"

#include "edit/OlinesEdit.h"
#include "frame/PrestressTendon.h"

void InstallStructure()
{
    // The geometry library finds the elements under a tendon by its first element.
    SetTendonFirstElementReader([](const TOLines& tendon) { return GetPsbDataOfOlines(tendon).beginElement; });
}
