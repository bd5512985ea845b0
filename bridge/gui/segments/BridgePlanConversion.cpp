#include "BridgePlanConversion.h"

#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "lines/LineIntersections.h"
#include "lines/OlinesChains.h"
#include "objects/GeoObjects.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "plot/PlotLine.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"

#include <algorithm>

namespace {
constexpr TColor kPlanColor = 12639424;

TPointsSet SortedBottomUp(TPointsSet points)
{
    if (points.size() > 1)
        std::stable_sort(points.begin() + 1, points.end(),
                         [](const TUserDefPoint& a, const TUserDefPoint& b) { return a.Y < b.Y; });
    return points;
}
} // namespace

bool BuildBridgePlanLines(const TOLines& o, TOLines& built)
{
    built.clear();
    const TLine middle = GetOlinesCenterHorLine(o);
    const double midY = GetLineStartPoint(middle).Y;
    TPointsSet starts{TUserDefPoint{}};
    TOLines webs;
    for (qsizetype i = 1; i < o.size(); ++i) {
        if (!o[i].IsArc() && IsHorizontalLine(o[i]))
            starts.append({GetLineStartPoint(o[i]).X, midY});
        else
            AppendLineToOlinesKeepZero(webs, o[i]);
    }
    TPointsSet points;
    GetArrangedNoSamePointsSet(starts, points);
    constexpr double shift = 0.001, half = 10;
    auto probe = [&](double x) {
        const TLine v = GetLineFromTwoPoint({x, midY - half}, {x, midY + half});
        return SortedBottomUp(GetLineOlinesIntersectionPoints(v, webs));
    };
    for (qsizetype k = 1; k + 1 < points.size(); ++k) {
        const TPointsSet a = probe(points[k].X + shift);
        const TPointsSet b = probe(points[k + 1].X - shift);
        if (a.size() != b.size())
            return false;
        if (a.size() < 2)
            continue;
        auto back = [](TUserDefPoint p, double dx) { return TUserDefPoint{p.X + dx, p.Y}; };
        for (qsizetype j = 1; j < a.size(); ++j)
            AppendLineToOlines(built, GetLineFromTwoPoint(back(a[j], -shift), back(b[j], shift)));
        AppendLineToOlines(built, GetLineFromTwoPoint(back(a[1], -shift), back(a.last(), -shift)));
        AppendLineToOlines(built, GetLineFromTwoPoint(back(b[1], shift), back(b.last(), shift)));
    }
    return true;
}

void ConvertToBridgePlan()
{
    const TPageStoreRollback keepPage;
    const TOLinesSet selected = ExtractSelectedOlinesSetFromMylines();
    if (selected.size() != 2) {
        ShowMessageBox(QStringLiteral("只能选择一个对象，操作失败！"));
        return;
    }
    TOLines built;
    // An object with no girder between its horizontal lines (a plain
    // rectangle) is no bridge plan either.
    const bool fits = BuildBridgePlanLines(selected[1], built);
    if (!fits || built.size() < 2) {
        ShowMessageBox(QStringLiteral("不符合桥梁平面对象条件，转换操作失败！"));
        if (built.size() > 1)
            AppendOlinesToMylines(MoveOlinesByOffset(built, 5, 0));
        RedrawMainWindow();
        return;
    }
    for (qsizetype i = 1; i < built.size(); ++i) {
        built[i].LineGroupUseType = kGirderPlanKind;
        built[i].LineColor = kPlanColor;
    }
    DeleteMylinesOlinesOfLine(selected[1][1]);
    AppendOlinesToMylines(built);
    RedrawMainWindow();
}

TUICommandDescriptor BridgePlanConversionCommand()
{
    TUICommandDescriptor d = UIRibbonCommand(110, QStringLiteral("梁体平面定义"), QStringLiteral("beam-plan"),
                                             UIRibbonGroupNamed(u"测量计算", u"综合计算"), 8, TUICommandPlace::MenuItem,
                                             false, [](quint32) { ConvertToBridgePlan(); });
    d.Menu = QStringLiteral("铁路桥梁计算");
    return d;
}
