#include "StructureInstall.h"

#include "bars/GouJianGridP.h"
#include "edit/OlinesEdit.h"
#include "kinds/ObjectRenderDispatch.h"
#include "frame/PrestressTendon.h"

void InstallStructure()
{
    // The geometry library finds the elements under a tendon by its first element.
    SetTendonFirstElementReader([](const TOLines& tendon) { return GetPsbDataOfOlines(tendon).beginElement; });
    // The member table draws as its drawn table.
    RegisterObjectRenderer(QStringLiteral("Show7714Olines"), &TGouJianGrid::Show7714Olines);
}
