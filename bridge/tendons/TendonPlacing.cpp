#include "TendonPlacing.h"

#include "kernel/LineConstruct.h"
#include "kernel/LineOffset.h"
#include "kernel/LineTransform.h"
#include "lines/OlinesIntersections.h"
#include "lines/PolylineEdit.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <algorithm>
#include <cmath>

const QString kMsgPositionNoVertical = QStringLiteral("：框选对象中没有铅直线或铅直线数大于1");
const QString kMsgAlignNoVertical = QStringLiteral("框选对象中没有铅直线或铅直线数大于1");
const QString kMsgNoGirderSegment = QStringLiteral("框选对象中没有选择主梁节段对象");
const QString kMsgVerticalMissesGirder = QStringLiteral("框选铅垂线与单元节段没有交点");
const QString kMsgVerticalCrossesGirderOnce = QStringLiteral("框选铅垂线与单元节段没有交点数为1,模型有问题");
const QString kMsgTendonNotCrossedOnce = QStringLiteral("框选的钢束中与铅垂线没有交点,计算有问题");
const QString kMsgCutBeyondEndLine = QStringLiteral("切除长度超过钢束端部直线长度，操作失败!");
const QString kMsgCutVerticalEndLine = QStringLiteral("钢束端部线段竖直，不能按水平距离切除或延长，操作失败!");

TLine GetReferenceVerticalLine(const TOLinesSet& lines, const QString& message)
{
    QList<TLine> found;
    for (qsizetype i = 1; i < lines.size(); ++i)
        if (lines[i].size() == 2 && IsVerticalLine(lines[i][1]))
            found.append(lines[i][1]);
    if (found.size() != 1)
        throw TarvolaError(message);
    return found.first();
}

TOLinesSet PositionTendons(const TOLinesSet& tendons, const TLine& vertical, const TOLines& girder)
{
    if (girder.size() < 2)
        throw TarvolaError(kMsgNoGirderSegment);
    const TLine v = ExtendLine(vertical, 10000, 10000);
    TPointsSet g;
    GetLineOlinesCrossPoints(v, girder, g);
    if (g.size() < 2)
        throw TarvolaError(kMsgVerticalMissesGirder);
    if (g.size() == 2)
        throw TarvolaError(kMsgVerticalCrossesGirderOnce);
    const auto [lo, hi] = std::minmax_element(g.begin() + 1, g.end(),
                                              [](const TUserDefPoint& a, const TUserDefPoint& b) { return a.Y < b.Y; });
    const TUserDefPoint bottom = *lo, top = *hi;
    TOLinesSet out{TOLines()};
    for (qsizetype i = 1; i < tendons.size(); ++i) {
        const TOLines& t = tendons[i];
        TPointsSet c;
        GetLineOlinesCrossPoints(v, t, c);
        if (c.size() != 2 || t.size() < 2)
            throw TarvolaError(kMsgTendonNotCrossedOnce);
        const double h = GetLineValue(t[1], QStringLiteral("DisH="));
        const bool fromBottom = GetLineValue(t[1], QStringLiteral("DingW=")) != 0;
        out.append(MoveOlinesByOffset(MoveOlines(t, c[1], fromBottom ? bottom : top), 0, fromBottom ? h : -h));
    }
    return out;
}

TOLinesSet AlignTendons(const TOLinesSet& tendons, const TLine& vertical, int tag)
{
    TOLinesSet out{TOLines()};
    for (qsizetype i = 1; i < tendons.size(); ++i) {
        const TOLines& t = tendons[i];
        if (t.size() < 2)
            continue;
        if (tag == 300) {
            TOLines m = GetReversedOlines(GetMirrorOlines(t, vertical));
            // The tendon's text goes back to line 1, the text of the line now
            // first to where the former line 1 ended up.
            const qsizetype last = m.size() - 1;
            std::swap(m[1].lineStr, m[last].lineStr);
            std::swap(m[1].pageName, m[last].pageName);
            m[0] = t[0];
            out.append(m);
            continue;
        }
        const TLine top = GetOlinesTopLine(t);
        const TUserDefPoint s = GetLineStartPoint(top), e = GetLineEndPoint(top);
        const TUserDefPoint mid{(s.X + e.X) / 2, (s.Y + e.Y) / 2};
        const TUserDefPoint p = GetExtendedLinesCrossPoint(GetHorizontalLineOfPoint(mid, 1000), vertical);
        const TUserDefPoint from = tag == 100 ? s : tag == 200 ? e : mid;
        out.append(MoveOlines(t, from, p));
    }
    return out;
}

TOLinesSet CutTendons(const TOLinesSet& tendons, double d, bool left)
{
    TOLinesSet out{TOLines()};
    for (qsizetype i = 1; i < tendons.size(); ++i) {
        TOLines t = tendons[i];
        if (t.size() < 2)
            continue;
        TLine& l = left ? t[1] : t.last();
        const TUserDefPoint s = GetLineStartPoint(l), e = GetLineEndPoint(l);
        // A vertical end line meets no vertical through a point beside its end.
        if (std::fabs(e.X - s.X) < 1e-9)
            throw TarvolaError(kMsgCutVerticalEndLine);
        const TUserDefPoint end = left ? s : e;
        const TLine cut = GetVerticalLineOfPoint({end.X + d, end.Y}, 1);
        const TUserDefPoint p = GetExtendedLinesCrossPoint(ExtendLine(l, 100, 100), cut);
        // The end line keeps its direction: a cut past its other end would fold it.
        const TUserDefPoint other = left ? e : s;
        const double remaining = (other.X - p.X) * (other.X > end.X ? 1 : -1);
        if (d != 0 && remaining < 1e-6)
            throw TarvolaError(kMsgCutBeyondEndLine);
        l.SetPoint(left ? 0 : 1, p);
        out.append(t);
    }
    return out;
}
