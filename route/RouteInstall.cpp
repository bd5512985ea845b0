#include "RouteInstall.h"

#include "records/LibraryInstalls.h"
#include "records/ObjectKinds.h"

#include "earthwork/EarthworkRender.h"
#include "project/ProjectUpgrades.h"
#include "tunnel/TunelSecObject.h"
#include "tunnel/TunelSecP.h"
#include "tunnel/TunnelSectionRender.h"

#include "GeometryInstall.h"
#include "alignment/RouteProject.h"
#include "alignment/VerticalSectionUpgrade.h"
#include "alignment/CoordinateData.h"
#include "alignment/SurveyServices.h"
#include "alignment/VerticalSectionP.h"
#include "kinds/IndicatorRoute.h"
#include "kinds/ObjectRenderDispatch.h"
#include "sections/ArgumentCrossSectionP.h"
#include "profile/DuanLianTable.h"
#include "profile/RouteProfileDrawing.h"
#include "sections/CrossSectionP.h"
#include "sections/DiMianDataP.h"
#include "lines/OlinesChains.h"
#include "pick/PickOlines.h"
#include "plot/PlotLine.h"
#include "roaddesign/PlaneCurve.h"
#include "setout/ProfileHeight.h"
#include "setout/StakeBatch.h"
#include "setout/StakeObjectRender.h"
#include "roaddesign/RouteAnnotations.h"
#include "stakes/RouteStretch.h"
#include "stakes/StakeLine.h"

namespace {
// Renderers of the control stakes, point marks and stake objects, by the
// names the kind table gives them.
QList<std::pair<QString, TObjectRenderer>> StakeRenderers()
{
    return {{QStringLiteral("DrawControlStakeOlines"), &DrawControlStakeOlines},
            {QStringLiteral("DrawControlStakeOlinesInGroup"), &DrawCompoundControlStakeOlines},
            {QStringLiteral("DrawPointCoordinateMarkOlines"), &DrawPointCoordinateMarkOlines},
            {QStringLiteral("DrawAbutmentOlines"), &DrawAbutmentOlines},
            {QStringLiteral("DrawPileAndCulvertOlines"), &DrawStakeObjectOlines},
            {QStringLiteral("DrawDataPackageOlines"), &DrawDataPackageOlines}};
}
} // namespace

void InstallRoute()
{
    NoteLibraryInstalled(QStringLiteral("route"));
    InitializeSurveyServices();
    RouteProject::SetPagesProvider([] { return ProjectPagesWithShownPage(); });
    RouteStakeHooks().CreateStakeLineAtPoint = [](const TUserDefPoint& p, const TOLines& route, double length,
                                                  TLine& stake) {
        double dirAngle = 0;
        CreateStakeLineAtPoint(p, route, dirAngle, length, stake);
    };
    RouteStakeHooks().FlipLineToOtherSide = [](const TLine& line, TLine& mirrored) {
        FlipLineToOtherSide(line, mirrored);
    };
    CircularCurveBuilder() = [](const TLine& line1, const TLine& line2, double r) {
        return CreateCircularCurveByRadius(line1, line2, r);
    };
    RegisterObjectRenderer(QStringLiteral("Show7680Olines"), &TArgumentCrossSections::Show7680Olines);
    RegisterObjectRenderer(QStringLiteral("TBrokenLink.Draw"), &DrawDuanLianOlines);
    RegisterObjectRenderer(QStringLiteral("ShowVerticalSection"), &TVerticalSection::ShowVerticalSection);
    RegisterObjectRenderer(QStringLiteral("Show7683Olines"), &TCoordinateData::Show7683Olines);
    // The profile sheet of the route vertical-section calculation object.
    RegisterObjectRenderer(QStringLiteral("DrawVerticalSectionCalculationOlines"), &DrawRouteProfileOlines);
    RegisterObjectRenderer(QStringLiteral("Show7681Olines"), &TCrossSection::Show7681Olines);
    RegisterObjectRenderer(QStringLiteral("Show7684Olines"), &TArgumentCrossSections::Show7684Olines);
    RegisterObjectRenderer(QStringLiteral("Show7682Olines"), &TDiMianData::Show7682Olines);
    RegisterObjectRenderer(QStringLiteral("DrawTunnelSectionOlines"), &DrawTunnelSectionOlines);
    RegisterEarthworkRenderers();
    RegisterObjectRenderer(QStringLiteral("TTunelSecRange.ShowOlines"), &TTunelSecRange::ShowOlines);
    RegisterObjectRenderer(QStringLiteral("Show7686Olines"), &TTunelSecCenPtGrid::Show7686Olines);
    // Old profiles first, then the tunnel sections.
    RegisterProjectUpgrade(QStringLiteral("VerticalProfiles"), &UpgradeOldVerticalProfiles);
    RegisterProjectUpgrade(QStringLiteral("TunelSections"), &UpgradeTunelSections);
    for (const auto& [name, draw] : StakeRenderers())
        RegisterObjectRenderer(name, draw);
    // Leader lines with transitions show their main points.
    RegisterPlotLineSymbol(30, [](TCanvas& c, const TLine& l) {
        DrawTransitionMainPointMarks(c, l);
        return false;
    });
    // Stake lines carry their chainage label; the line itself is drawn plainly.
    for (const int kind : {kStakeLineKind, kStakeLineExKind})
        RegisterPlotLineSymbol(kind, [](TCanvas& c, const TLine& l) {
            DrawStakeLine(c, l);
            return false;
        });
    IndicatorCentreLineHooks().CutStretch = &CutActiveRouteStretch;
    IndicatorCentreLineHooks().ChainageRange = &ActiveRouteRange;
}

void UninstallRoute()
{
    NoteLibraryUninstalled(QStringLiteral("route"));
    RouteProject::SetPagesProvider({});
    RouteStakeHooks() = {};
    CircularCurveBuilder() = {};
    UnregisterObjectRenderer(QStringLiteral("Show7680Olines"));
    UnregisterObjectRenderer(QStringLiteral("TBrokenLink.Draw"));
    UnregisterObjectRenderer(QStringLiteral("ShowVerticalSection"));
    UnregisterObjectRenderer(QStringLiteral("Show7683Olines"));
    UnregisterObjectRenderer(QStringLiteral("DrawVerticalSectionCalculationOlines"));
    UnregisterObjectRenderer(QStringLiteral("Show7681Olines"));
    UnregisterObjectRenderer(QStringLiteral("TTunelSecRange.ShowOlines"));
    UnregisterObjectRenderer(QStringLiteral("Show7686Olines"));
    RegisterProjectUpgrade(QStringLiteral("VerticalProfiles"), {});
    RegisterProjectUpgrade(QStringLiteral("TunelSections"), {});
    UnregisterObjectRenderer(QStringLiteral("Show7684Olines"));
    UnregisterObjectRenderer(QStringLiteral("Show7682Olines"));
    UnregisterObjectRenderer(QStringLiteral("DrawTunnelSectionOlines"));
    for (const auto& [name, draw] : StakeRenderers())
        UnregisterObjectRenderer(name);
    UnregisterPlotLineSymbol(30);
    UnregisterPlotLineSymbol(kStakeLineKind);
    UnregisterPlotLineSymbol(kStakeLineExKind);
    IndicatorCentreLineHooks() = {};
    FinalizeSurveyServices();
}
