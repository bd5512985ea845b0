#include "stakes/RouteEditModel.h"

#include "alignment/BrokenStakeLines.h"

#include "frames/BoundFrames.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "objects/GeoEquality.h"
#include "objects/GeoPrimitives.h"
#include "objects/ObjectUtils.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"

#include <algorithm>
#include <cmath>

namespace {

QString KmText(const TLine& head)
{
    const QString km = FloatToStr(GetLineValue(head, QStringLiteral("lich0=")));
    return std::lround(GetLineValue(head, QStringLiteral("lich0H="))) == 1 ? QStringLiteral("#") + km : km;
}

} // namespace

double RouteStartContinuousChainage(const TOLines& route, const TBrokenLink& br)
{
    if (route.size() < 2)
        return 0;
    return br.GetNotBrokenLinkK(KmText(route[1]), FloatToStr(GetLineValue(route[1], QStringLiteral("m0="))), 0);
}

TOLinesSet ExtractStakeObjectsOnRoute(const TOLines& route, const TOLinesSet& pageObjects)
{
    TOLinesSet out{TOLines()};
    for (qsizetype i = 1; i < pageObjects.size(); ++i) {
        const TOLines& o = pageObjects[i];
        if (o.size() > 1 && o[1].LineGroupUseType == kStakeLineKind && IsPointOnOlines(GetLineEndPoint(o[1]), route))
            out.append(o);
    }
    return out;
}

TRouteBreakTableChange AttachChainageBreakTable(const TOLines& route, const TBrokenLink& before, const TOLines& table,
                                                const TOLinesSet& pageObjects)
{
    TRouteBreakTableChange change;
    change.Route = route;
    if (route.size() < 2)
        return change;
    const double s = RouteStartContinuousChainage(route, before);
    TBrokenLink after;
    TLine& head = change.Route[1];
    if (table.size() > 1) {
        SetLineValue(head, QStringLiteral("DuanLianID="),
                     std::trunc(GetDouble(table[1].lineStr, QStringLiteral("ID="), 0)));
        after.GetDataFromDuanLianObject(table);
    } else {
        SetLineValue(head, QStringLiteral("DuanLianID="), -1);
    }
    double km = 0, m = 0;
    const bool repeated = after.GetWithBrokenLinkKUnrounded(km, m, 0, s);
    SetLineValue(head, QStringLiteral("lich0="), km);
    SetLineValue(head, QStringLiteral("lich0H="), repeated ? 1 : 0);
    SetLineValue(head, QStringLiteral("m0="), m);

    change.RemovedStakes = ExtractStakeObjectsOnRoute(route, pageObjects);
    TOLines kept{TLine()};
    for (qsizetype i = 1; i < change.RemovedStakes.size(); ++i) {
        const TLine& l = change.RemovedStakes[i][1];
        if (std::trunc(GetDouble(l.lineStr, QStringLiteral("IsBrokenStake="), 0)) == 0)
            kept.append(l);
    }
    std::stable_sort(kept.begin() + 1, kept.end(), [](const TLine& a, const TLine& b) {
        return GetLineValue(a, QStringLiteral("lenDis=")) < GetLineValue(b, QStringLiteral("lenDis="));
    });
    // The break stakes take twice the length of the first ordinary stake;
    // without one they are 20 long (twice the length of a new stake).
    const double length = kept.size() > 1 ? 2 * GetLineLength(kept[1]) : 20;
    change.NewStakes = TOLines{TLine()};
    for (qsizetype i = 1; i < kept.size(); ++i) {
        TLine l = kept[i];
        for (const char* key : {"DuanLianID=", "lich0=", "lich0H=", "m0="})
            SetLineValue(l, QString::fromLatin1(key), GetLineValue(head, QString::fromLatin1(key)));
        after.ModifyStakeLine(l);
        change.NewStakes.append(l);
    }
    const TOLines breaks = GetBrokenStakeLine(after, change.Route, length);
    for (qsizetype i = 1; i < breaks.size(); ++i)
        change.NewStakes.append(breaks[i]);
    return change;
}

TOLines BuildRouteLinkRectangle(const TOLines& route)
{
    TOLines frame = GetOlinesMarginFrame(route, 3, 3, 3, 3);
    if (frame.size() < 2)
        return {};
    SetLineValue(frame[1], QStringLiteral("GLX1="), 1);
    SetOlinesUseTypeExceptTextAndArrow(3, frame);
    SetOlinesLineColor(0x808000, frame);
    return frame;
}
