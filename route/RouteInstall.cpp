#include "RouteInstall.h"

#include "GeometryInstall.h"
#include "alignment/RouteProject.h"
#include "alignment/SurveyServices.h"
#include "kinds/IndicatorRoute.h"
#include "kinds/ObjectRenderDispatch.h"
#include "sections/ArgumentCrossSectionP.h"
#include "lines/OlinesChains.h"
#include "pick/PickOlines.h"
#include "plot/PlotLine.h"
#include "roaddesign/PlaneCurve.h"
#include "roaddesign/RouteAnnotations.h"
#include "stakes/RouteStretch.h"
#include "stakes/StakeLine.h"

void InstallRoute()
{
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
    // Leader lines with transitions show their main points.
    RegisterPlotLineSymbol(30, [](TCanvas& c, const TLine& l) {
        DrawTransitionMainPointMarks(c, l);
        return false;
    });
    IndicatorRouteHooks().CutStretch = &CutActiveRouteStretch;
    IndicatorRouteHooks().RouteRange = &ActiveRouteRange;
}

void UninstallRoute()
{
    RouteProject::SetPagesProvider({});
    RouteStakeHooks() = {};
    CircularCurveBuilder() = {};
    UnregisterObjectRenderer(QStringLiteral("Show7680Olines"));
    UnregisterPlotLineSymbol(30);
    IndicatorRouteHooks() = {};
    FinalizeSurveyServices();
}
