#include "TempworksInstall.h"

#include "falsework/bailey/GGBeiLeiCalculate.h"
#include "falsework/bailey/GGBeiLeiConvert.h"
#include "falsework/scaffold/ManTangCalculate.h"
#include "kinds/ObjectRenderDispatch.h"
#include "records/LibraryInstalls.h"
#include "services/ElementServiceP.h"

void InstallTempworks()
{
    RegisterObjectRenderer(QStringLiteral("Show7722OLines"), &TManTangCalculate::Show7722OLines);
    RegisterObjectRenderer(QStringLiteral("Show7723OLines"), &TManTangCalculate::Show7723OLines);
    RegisterObjectRenderer(QStringLiteral("Show7732OLines"), &TGGBeiLeiCalculate::Show7732OLines);
    RegisterObjectRenderer(QStringLiteral("Show7735Olines"), &TGGBeiLeiCalculate::Show7735Olines);
    RegisterObjectRenderer(QStringLiteral("Show7736Olines"), &TGGBeiLeiCalculate::Show7736Olines);
    RegisterObjectRenderer(QStringLiteral("Show7737OLines"), &TGGBeiLeiCalculate::Show7737OLines);
    SetBaileySupportMaker(&NewGGBeiLeiConvertCalculation);
    // The element service's dimensioning of beam models (its operation 6).
    SetBeamModelDimensioner(&TManTangCalculate::AppendDimVerLineToBeamMode);
    NoteLibraryInstalled(QStringLiteral("tempworks"));
}

void UninstallTempworks()
{
    UnregisterObjectRenderer(QStringLiteral("Show7722OLines"));
    UnregisterObjectRenderer(QStringLiteral("Show7723OLines"));
    UnregisterObjectRenderer(QStringLiteral("Show7732OLines"));
    UnregisterObjectRenderer(QStringLiteral("Show7735Olines"));
    UnregisterObjectRenderer(QStringLiteral("Show7736Olines"));
    UnregisterObjectRenderer(QStringLiteral("Show7737OLines"));
    SetBaileySupportMaker({});
    SetBeamModelDimensioner({});
    NoteLibraryUninstalled(QStringLiteral("tempworks"));
}
