#include "RouteGuiInstall.h"
#include "RouteRibbon.h"
#include "RouteHelp.h"

#include "records/LibraryInstalls.h"

#include "alignment/VerticalSectionFrmP.h"
#include "earthwork/EarthworkTools.h"
#include "profile/DuanLianFrm.h"
#include "profile/LuXianZongDuanMianFm.h"
#include "roaddesign/CentreLineConversion.h"
#include "roaddesign/CurveDesignTools.h"
#include "roaddesign/JimufaFm.h"
#include "roaddesign/LeaderLineFm.h"
#include "roaddesign/MeasureToolFm.h"
#include "roaddesign/RouteAnnotations.h"
#include "sections/CrossSectionFrm.h"
#include "sections/DiMianXianDataFrm.h"
#include "sections/SectionCommands.h"
#include "sections/YiBanCrossSectionFrm.h"
#include "setout/CoordinateTableMode.h"
#include "setout/StakeBatch.h"
#include "stakes/ControlStakeFm.h"
#include "stakes/StakeDistanceFm.h"
#include "stakes/StakeLineCommands.h"
#include "stakes/TcParameterFm.h"
#include "tunnel/TunelSecFrm.h"

#include "commands/RibbonRegisterCommand.h"
#include "kinds/ObjectDispatcher.h"
#include "mainwindow/SelectionDisplay.h"
#include "records/ObjectKinds.h"
#include "services/JwExportFuncP.h"
#include "mainwindow/DrawingModes.h"

namespace {
const QString kPartName = QStringLiteral("route");

const QStringList& EditorForms()
{
    static const QStringList forms{
        "TLeaderLineForm",  "TtcParameterFm",      "TLuXianZongDuanMianFm",  "TDuanLian_Frm",
        "TjimufaFm",        "TfrmVerticalSection", "TYiBanCrossSection_Frm", "TCrossSection_Frm",
        "TStakeDistanceFm", "TDiMianXianData_Frm", "TTunelSecFrm",           "TControlStakeFm",
    };
    return forms;
}

TDrawingModesPart RouteDrawingModes()
{
    TDrawingModesPart part;
    part.FillForms = [](TDrawingModes& modes) {
        // A line drawn in the stake-line mode becomes a stake line of the
        // route it starts or ends on, with that route's stake keys.
        modes.Forms.CreateStakeLineOlines = [](const TLine& drawn) { return CreateStakeLineOfDrawnLine(drawn); };
        modes.Forms.SetStakeLineProperties = [](TLine& line) { AttachStakeLineToRoute(line); };
        FillCoordinateTableForms(modes);
        modes.Forms.ControlStakeSymbol = [](const TUserDefPoint& p, double size) {
            return CreateControlStakeSymbol(p, size);
        };
    };
    part.RegisterCommands = [](TDrawingModes& modes) {
        RegisterEarthworkTools(modes);
        RegisterCoordinateTableCommands(modes);
        InstallPlaneCurveGuideLines(modes);
        RegisterCurveDesignTools(modes);
    };
    return part;
}
// The route's commands in the ribbon. The coordinate tables (115 to 117)
// and the plane curves' gallery (134) run through the route's drawing modes,
// which register them; the stake line (88) and the control stake (112) are
// modes of the drawing window, which registers them.
QList<TUICommandDescriptor> RouteRibbonCommands()
{
    namespace G = RouteGroups;
    using P = TUICommandPlace;
    QList<TUICommandDescriptor> commands = SectionRibbonCommands();
    commands.append(CentreLineConversionCommand());
    commands.append(
        UIRibbonCommand(88, QStringLiteral("创建桩线"), QStringLiteral("stake-line"), G::Plane, 5, P::Small, true));
    commands += StakeLineRibbonCommands();
    commands.append(UIRibbonCommand(112, QStringLiteral("控制桩"), QStringLiteral("control-stake"), G::Other, 1));
    TUICommandDescriptor curves =
        UIRibbonCommand(134, QStringLiteral("平曲线"), QStringLiteral("lead-line"), G::Plane, 9, P::Split);
    curves.IsGallery = true;
    commands.append(curves);
    TUICommandDescriptor tables = UIRibbonCommand(0, QStringLiteral("坐标表格"), QString(), G::Other, 4, P::Menu, true);
    tables.ObjectName = QStringLiteral("dxbrbtnCoordinateTables");
    commands.append(tables);
    int position = 5;
    for (const auto& [id, caption] :
         {std::pair{115u, QStringLiteral("中桩坐标表")}, std::pair{116u, QStringLiteral("中边桩坐标表")},
          std::pair{117u, QStringLiteral("点位坐标表")}}) {
        TUICommandDescriptor table =
            UIRibbonCommand(id, caption, QStringLiteral("coord-table"), G::Other, position++, P::MenuItem);
        table.Menu = tables.Caption;
        commands.append(table);
    }
    return commands;
}
// Objects the route's calculations place: the move preview neither draws nor
// moves them (they move with their route).
const int kPlacedByRoute[] = {kStakeLineKind,  kControlStakeKind, kAbutmentKind,
                              kPileObjectKind, kSkewCulvertKind,  kRouteCentreLineKind};
} // namespace

void InstallRouteGui()
{
    RegisterHelpSection(kRouteHelp);
    AddUIRibbonGroups(QStringLiteral("route_gui"),
                      {RouteGroups::Plane, RouteGroups::Profile, RouteGroups::CrossSection, RouteGroups::Other});
    NoteLibraryInstalled(QStringLiteral("route_gui"));
    InstallLeaderLineForm();
    InstallRouteEditor();
    InstallRoadProfileEditor();
    InstallDuanLianEditor();
    InstallJimufaForm();
    InstallVerticalSectionEditor();
    InstallYiBanCrossSectionEditor();
    InstallCrossSectionEditor();
    InstallStakeDistanceEditor();
    InstallDiMianXianDataEditor();
    InstallTunelSecEditor();
    InstallControlStakeEditor();
    AddUICommands(kPartName, RouteRibbonCommands());
    AddUICommandRegistrar(kPartName, [] { RegisterSectionCommands(); });
    AddDrawingModesPart(kPartName, RouteDrawingModes());
    SetActiveCentreLineKind(kRouteCentreLineKind);
    for (const int kind : kPlacedByRoute)
        AddKindLeftByMovePreview(kind);
}

void UninstallRouteGui()
{
    UnregisterHelpSection(kRouteHelp);
    RemoveUIRibbonGroups(QStringLiteral("route_gui"));
    NoteLibraryUninstalled(QStringLiteral("route_gui"));
    RemoveDrawingModesPart(kPartName);
    SetActiveCentreLineKind(0);
    for (const int kind : kPlacedByRoute)
        RemoveKindLeftByMovePreview(kind);
    RemoveUICommandRegistrar(kPartName);
    RemoveUICommands(kPartName);
    UninstallControlStakeEditor();
    for (const QString& form : EditorForms())
        UnregisterObjectEditor(form);
}
