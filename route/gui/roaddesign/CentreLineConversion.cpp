#include "CentreLineConversion.h"
#include "RouteRibbon.h"

#include "lines/OlinesChains.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "plot/PlotLine.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <cmath>

namespace {
constexpr TColor kCentreLineColor = 255;
}

void ConvertToRouteCentreLine()
{
    const TOLinesSet selected = ExtractSelectedOlinesSetFromMylines();
    if (selected.size() != 2) {
        ShowMessageBox(QStringLiteral("只能选择一个对象，转换操作失败!"));
        return;
    }
    TOLines chain;
    GetArrangedConnectedOlines(selected[1], chain);
    if (chain.size() < 2) {
        ShowMessageBox(QStringLiteral("所选择对象不能够转化成路线中线，转换操作失败!"));
        return;
    }
    for (qsizetype i = 1; i < chain.size(); ++i) {
        if (chain[i].LineGroupUseType == kTextKind || chain[i].LineGroupUseType == kArrowKind)
            continue;
        chain[i].LineGroupUseType = kRouteCentreLineKind;
        chain[i].LineColor = kCentreLineColor;
    }
    if (chain.size() == 2 && chain[1].IsArc()) {
        SetLineValue(chain[1], QStringLiteral("tcType="), 50);
        SetLineValue(chain[1], QStringLiteral("segCount="), 1);
        SetLineValue(chain[1], QStringLiteral("R="), std::fabs(chain[1].r));
        SetLineValue(chain[1], QStringLiteral("LineEleCount="), 1);
    }
    SetLineValue(chain[1], QStringLiteral("jimu="), 2);
    ReplaceMylinesOlinesOfLine(selected[1][1], chain);
    RedrawMainWindow();
}

TUICommandDescriptor CentreLineConversionCommand()
{
    return UIRibbonCommand(87, QStringLiteral("转化法"), QStringLiteral("route-convert"), RouteGroups::Plane, 4,
                           TUICommandPlace::Small, false, [](quint32) { ConvertToRouteCentreLine(); });
}
