#include "TendonDrawings.h"

#include "kernel/DimensionObjects.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineObject.h"
#include "kernel/LineOffset.h"
#include "kernel/LineRelations.h"
#include "kernel/LineTransform.h"
#include "frames/BoundFrames.h"
#include "lines/OlinesIntersections.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "edit/OlinesEdit.h"
#include "select/OlinesSelect.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "tendons/LeadLineTendon.h"
#include "tendons/SpacedCount.h"
#include "tendons/TendonObject.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

const QString kMarkKey = QStringLiteral("psbDim=");

double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }

// The dimension of `measured` drawn on `dimLine`; empty for a dimension line
// of no length.
TOLines Dimension(const TLine& measured, TLine dimLine)
{
    if (GetLineLength(dimLine) < 1e-8)
        return {};
    dimLine.lineStr.clear();
    dimLine.pageName.clear();
    dimLine.tag1 = dimLine.tag2 = 0;
    SetPtKeysOfLine(dimLine, measured);
    TOLines o;
    CreateDimensionBetweenTwoLines(dimLine, o);
    SetLineValue(o[1], kMarkKey, 1);
    return o;
}

void Append(TOLinesSet& s, const TOLines& o)
{
    if (o.size() > 1)
        s.append(o);
}

} // namespace

bool IsTendonDrawingObject(const TOLines& o)
{
    if (o.size() < 2)
        return false;
    const int kind = o[1].LineGroupUseType;
    return (kind == kDimensionKind || kind == kCompoundLineKind || kind == kPolyLineKind) &&
           GetLineValue(o[1], kMarkKey) == 1;
}

TTendonShapes GetTendonShapes(const TOLines& tendon)
{
    TTendonShapes s;
    s.lead = GetTendonLeadLine(tendon);
    if (tendon.size() > 1 && Key(tendon[1], "csCount=") != 0) {
        s.chain = tendon;
    } else {
        s.chain = BuildTendonChain(s.lead);
        if (s.chain.size() > 1) {
            const double r1 = Key(s.chain[1], "r1="), r2 = Key(s.chain[1], "r2=");
            s.chain[1].lineStr = tendon[1].lineStr;
            s.chain[1].pageName = tendon[1].pageName;
            SetLineValue(s.chain[1], QStringLiteral("r1="), r1);
            SetLineValue(s.chain[1], QStringLiteral("r2="), r2);
            SetLineValue(s.chain[1], QStringLiteral("csCount="), double(s.chain.size() - 1));
            SetLineValue(s.chain[1], QStringLiteral("LineCount="), 0);
            s.chain[0] = tendon[0];
        }
        for (qsizetype i = 1; i < s.chain.size(); ++i)
            s.chain[i].LineColor = 255;
    }
    if (s.lead.size() > 1) {
        SetLineValue(s.lead[1], QStringLiteral("LineCount="), double(s.lead.size() - 1));
        SetLineValue(s.lead[1], QStringLiteral("csCount="), 0);
        SetLineValue(s.lead[1], kMarkKey, 1);
        SetOlinesUseTypeExceptTextAndArrow(kPolyLineKind, s.lead);
        for (qsizetype i = 1; i < s.lead.size(); ++i)
            s.lead[i].LineColor = 0;
    }
    return s;
}

TOLinesSet GetTendonDimensionsAlong(const TTendonShapes& shapes, double px)
{
    TOLinesSet out{TOLines()};
    if (shapes.lead.size() < 2)
        return out;
    const TLine base = ExtendLine(GetParallelLine(GetOlinesBottomLine(shapes.lead), -40 * px), 100, 100);
    for (qsizetype i = 1; i < shapes.chain.size(); ++i) {
        TLine l = shapes.chain[i];
        l.lineStr.clear();
        l.pageName.clear();
        l.tag1 = l.tag2 = 0;
        if (!l.IsArc()) {
            if (GetLineLength(l) > 0.01 + 1e-9)
                Append(out, Dimension(l, GetParallelLine(l, 40 * px)));
            continue;
        }
        TOLines d = Dimension(l, GetParallelLine(l, 40 * px));
        if (d.size() < 2)
            continue;
        SetLineValue(d[1], QStringLiteral("Len="), std::round(GetLineLength(l) * 1000) / 1000);
        SetLineValue(d[1], QStringLiteral("R="), std::abs(l.r));
        d[1].tag2 = 1000;
        out.append(d);
    }
    const qsizetype n = shapes.lead.size() - 1;
    for (qsizetype i = 1; i <= n; ++i) {
        const TLine& l = shapes.lead[i];
        if (l.IsArc())
            continue;
        const TUserDefPoint a = GetLineEndPoint(GetPerpendicularLineFromPoint(GetLineStartPoint(l), base));
        const TUserDefPoint b = GetLineEndPoint(GetPerpendicularLineFromPoint(GetLineEndPoint(l), base));
        const TLine projected = GetLineFromTwoPoint(a, b);
        Append(out, Dimension(projected, projected));
        const TOLines one{TLine(), l};
        if (i == 1) {
            const TLine left = GetOlinesLeftLine(one);
            if (GetLineLength(left) > 0.005)
                Append(out, Dimension(left, GetParallelLine(left, 40 * px)));
        }
        if (i == n) {
            const TLine right = GetOlinesRightLine(one);
            if (GetLineLength(right) > 0.005)
                Append(out, Dimension(right, GetParallelLine(right, -40 * px)));
        }
    }
    return out;
}

TOLinesSet GetTendonProjectionDimensions(const TOLines& tendon, double px)
{
    TOLinesSet out{TOLines()};
    if (tendon.size() < 2)
        return out;
    const TLine dimLine = GetParallelLine(GetOlinesTopLine(tendon), 40 * px);
    const TLine left = GetOlinesLeftLine(tendon), right = GetOlinesRightLine(tendon);
    Append(out, Dimension(left, GetParallelLine(left, 60 * px)));
    Append(out, Dimension(right, GetParallelLine(right, -60 * px)));
    for (qsizetype i = 1; i < tendon.size(); ++i) {
        const TLine& l = tendon[i];
        const TUserDefPoint s = GetLineStartPoint(l), e = GetLineEndPoint(l);
        const TUserDefPoint cs = GetExtendedLinesCrossPoint(GetVerticalLineOfPoint(s, 100), dimLine);
        const TUserDefPoint ce = GetExtendedLinesCrossPoint(GetVerticalLineOfPoint(e, 100), dimLine);
        Append(out, Dimension(GetLineFromTwoPoint(s, e), GetLineFromTwoPoint(cs, ce)));
        if (std::abs(s.Y - e.Y) > 0.01) {
            const TLine rise = GetOlinesLeftLine(TOLines{TLine(), l});
            Append(out, Dimension(rise, GetParallelLine(rise, 40 * px)));
        }
    }
    return out;
}

TOLines CreateTendonCoordinateDiagram(const TOLines& chain, const TUserDefPoint& origin, double spacing)
{
    if (!(spacing > 0))
        throw TarvolaError(QStringLiteral("间距必须大于0，操作失败!"));
    if (chain.size() < 2)
        return {};
    const TUserDefPoint P = GetLineStartPoint(chain[1]);
    const TUserDefPoint Q = GetLineEndPoint(chain.last());
    const double m = (Q.X - P.X) / 2;
    const double k = std::trunc(m / spacing);
    const TOlinesLimit lim = GetOlinesLimit(chain);
    const double reach = std::abs(lim.MaxY - origin.Y) + std::abs(lim.MinY - origin.Y) + 1;

    // Only verticals over the tendon can meet it; so many of them that the
    // diagram could not be drawn (a spacing typed far too small) refuse it.
    const double lo = lim.MinX - 1e-9, hi = lim.MaxX + 1e-9;
    CheckSpacedCount(hi - lo, spacing, QStringLiteral("钢束等坐标图的竖线"));
    const double top = 2 * std::abs(k);
    const auto firstAbove = [&](double from) { return std::max(1.0, std::ceil(from / spacing)); };
    const auto lastBelow = [&](double to) { return std::min(top, std::floor(to / spacing)); };
    const double plusFrom = firstAbove(lo - origin.X), plusTo = lastBelow(hi - origin.X);
    const double minusFrom = firstAbove(origin.X - hi), minusTo = lastBelow(origin.X - lo);
    long long from = 1, to = 0;
    for (const auto& [a, b] : {std::pair{plusFrom, plusTo}, std::pair{minusFrom, minusTo}})
        if (a <= b) {
            from = to < from ? (long long)a : std::min(from, (long long)a);
            to = std::max(to, (long long)b);
        }
    QList<double> xs{origin.X};
    for (long long i = from; i <= to; ++i) {
        if (i >= plusFrom && i <= plusTo)
            xs.append(origin.X + spacing * double(i));
        if (i >= minusFrom && i <= minusTo)
            xs.append(origin.X - spacing * double(i));
    }
    xs.append(P.X);
    xs.append(Q.X);

    // The tendon's ends can fall on a spacing vertical: each X is drawn once.
    QList<double> drawn;
    TOLines diagram{TLine()};
    for (const double x : xs) {
        if (std::any_of(drawn.begin(), drawn.end(), [x](double d) { return std::abs(d - x) < 1e-9; }))
            continue;
        drawn.append(x);
        const TUserDefPoint foot{x, origin.Y};
        TPointsSet hits;
        GetLineOlinesCrossPoints(GetVerticalLineOfPoint(foot, reach), chain, hits);
        if (hits.size() < 2)
            continue;
        TUserDefPoint first = hits[1];
        for (qsizetype h = 2; h < hits.size(); ++h)
            if (std::abs(hits[h].Y - origin.Y) < std::abs(first.Y - origin.Y))
                first = hits[h];
        TLine ordinate = GetLineFromTwoPoint(foot, first);
        if (GetLineLength(ordinate) < 1e-8)
            continue;
        diagram.append(ordinate);
    }
    SetOlinesLinesValue(diagram, QStringLiteral("needShowCoor="), 1);
    SetOlinesLinesValue(diagram, QStringLiteral("orgPtx="), origin.X);
    SetOlinesLinesValue(diagram, QStringLiteral("orgPty="), origin.Y);
    const TLine base = GetLineFromTwoPoint({std::min(P.X, Q.X), origin.Y}, {std::max(P.X, Q.X), origin.Y});
    if (GetLineLength(base) > 1e-8)
        diagram.append(base);

    TOLines movedChain = MoveOlinesByOffset(chain, 0, 10);
    TOLines result = ConcatOlines(MoveOlinesByOffset(diagram, 0, 10), movedChain);
    SetOlinesUseTypeExceptTextAndArrow(kTendonCoordinateTableKind, result);
    for (qsizetype i = 1; i < result.size(); ++i)
        result[i].LineColor = 16711680;
    return result;
}

TTendonSpread SpreadTendons(const TOLinesSet& tendons, bool upwards, int basePosition, double px)
{
    TTendonSpread out;
    TOLinesSet set = DeleteRepeatedOlinesFromSet(tendons);
    for (qsizetype i = 1; i < set.size(); ++i)
        set[i] = MoveOlinesByOffset(set[i], 0, double(i - 1) * 0.1);
    set = GetArrangedPsbOlinesSetFromSmallToBig(GetArrangedPsbOlinesSetFromDownToTop(set));
    if (set.size() < 2)
        return out;

    const double top = GetOlinesSetTopLine(set).Points[0].Y;
    const double bottom = GetOlinesSetBottomLine(set).Points[0].Y;
    MoveOlinesSetByOffset(set, 0, upwards ? top - bottom + 240 * px : -(top - bottom));

    TUserDefPoint ref = upwards ? GetOlinesTopLeftPoint(set[1]) : GetOlinesBottomLeftPoint(set[1]);
    for (qsizetype i = 2; i < set.size(); ++i) {
        // Downwards, each tendon's top comes 90 px below the bottom of the one
        // before it, so that tall tendons never overlap.
        const double y = upwards ? GetOlinesBottomLeftPoint(set[i]).Y : GetOlinesTopLeftPoint(set[i]).Y;
        const double target = upwards ? ref.Y + 90 * px : ref.Y - 90 * px;
        set[i] = MoveOlinesByOffset(set[i], 0, target - y);
        ref = upwards ? GetOlinesTopLeftPoint(set[i]) : GetOlinesBottomLeftPoint(set[i]);
    }
    out.tendons = set;

    TOLines all{TLine()};
    for (qsizetype i = 1; i < set.size(); ++i)
        all = ConcatOlines(all, set[i]);
    out.frame = GetOlinesMarginFrame(all, 2, 2, 2, 2);
    SetOlinesUseTypeExceptTextAndArrow(kRectangleKind, out.frame);
    const TOlinesLimit f = GetOlinesLimit(out.frame);
    double x = (f.MinX + f.MaxX) / 2;
    if (basePosition == 1)
        x = f.MinX + 2;
    else if (basePosition == 2)
        x = f.MaxX - 2;
    TLine base = GetLineFromTwoPoint({x, f.MaxY - 1}, {x, f.MinY + 1});
    base.LineGroupUseType = kPolyLineKind;
    out.baseLine = {TLine(), base};
    return out;
}
