#include "KindRenderers.h"

#include "ObjectRenderDispatch.h"
#include "BeamBodyRenderers.h"
#include "BridgeRenderers.h"
#include "ObjectTypeName.h"
#include "RouteAndPictureRenderers.h"
#include "TraverseRenderer.h"
#include "kernel/CanvasDraw.h"
#include "kernel/DimensionObjects.h"
#include "kernel/SupportSymbols.h"
#include "plot/PlotLine.h"
#include "records/ObjectKinds.h"

#include <cmath>

void InstallKindRenderers()
{
    // The dimension line shows its value and marks, and is drawn itself.
    RegisterPlotLineSymbol(kDimensionKind, [](TCanvas& c, const TLine& l) {
        DrawArcDimensionObject(c, l);
        return false;
    });
    // Supports of every kind the solver and older pages use, not only the named ones.
    for (int kind = kSupportKind; kind <= kLastDrawnSupportKind; ++kind)
        RegisterPlotLineSymbol(kind, [](TCanvas& c, const TLine& l) {
            if (std::fabs(l.r) < 1e-5)
                DrawSupportObject(c, l);
            return true;
        });
    RegisterObjectRenderer(QStringLiteral("DrawDimensionObject"), DrawDimensionObject);
    RegisterObjectRenderer(QStringLiteral("DrawFilledOlines"), DrawFilledOlines);
    RegisterObjectRenderer(QStringLiteral("DrawCompoundOlinesName"), DrawCompoundOlinesName);
    RegisterObjectRenderer(QStringLiteral("DrawTraverseAdjustmentOlines"), DrawTraverseAdjustmentOlines);
    InstallRouteAndPictureRenderers();
    InstallBridgeRenderers();
    InstallBeamBodyRenderers();
}
