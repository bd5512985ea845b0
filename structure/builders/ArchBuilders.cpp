#include "ArchBuilders.h"

#include "loads/LoadRegions.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineObject.h"
#include "kernel/LineOffset.h"
#include "kernel/LineTransform.h"
#include "lines/OlinesChains.h"
#include "lines/OlinesIntersections.h"
#include "lines/OlinesOrdering.h"
#include "lines/OlinesSorting.h"
#include "objects/GeoObjects.h"
#include "objects/SmallGeometry.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "sections/SteelShapes.h"

#include <cmath>

namespace {
bool SameGeometry(const TLine& a, const TLine& b)
{
    const TUserDefPoint as = GetLineStartPoint(a), ae = GetLineEndPoint(a);
    const TUserDefPoint bs = GetLineStartPoint(b), be = GetLineEndPoint(b);
    return (IsSamePoint(as, bs) && IsSamePoint(ae, be)) || (IsSamePoint(as, be) && IsSamePoint(ae, bs));
}

void AppendNoSame(TOLines& o, const TLine& l)
{
    for (qsizetype i = 1; i < o.size(); ++i)
        if (SameGeometry(o[i], l))
            return;
    o.append(l);
}

// Collects the lines of the frame at every inner crossing of one scan line.
void CollectInner(const TOLines& frame, const TLine& scan, bool horizontal, TOLines& inner)
{
    TPointsSet points;
    GetLineOlinesCrossPoints(scan, frame, points);
    TPointsSet sorted;
    if (points.size() > 1) {
        if (horizontal)
            GetArrangedNoSamePointsSet(points, sorted);
        else
            sorted = GetArrangedPointsFromBottom(points);
    }
    // Inner crossings exist only with three distinct crossings or more; a
    // scan through a joint meets two lines at one point, which counts once.
    if (sorted.size() - 1 < 3)
        return;
    for (qsizetype i = 2; i + 1 < sorted.size(); ++i) {
        const TOLines at = GetOlinesLinesAtPoint(sorted[i], frame);
        for (qsizetype k = 1; k < at.size(); ++k)
            AppendNoSame(inner, at[k]);
    }
}

bool IsClosedChain(const TOLines& chain)
{
    return chain.size() > 2 && IsSamePoint(GetLineStartPoint(chain[1]), GetLineEndPoint(chain.last()));
}
} // namespace

TOLines CreateArchEleOlinesOfPolyline(TOLines& polyline)
{
    for (qsizetype k = 1; k < polyline.size(); ++k) {
        TLine& l = polyline[k];
        l.LineGroupTag = int(k);
        l.tag1 = int(k);
        l.tag2 = int(k) + 1;
        l.lineStr.clear();
        SetLineValue(l, QStringLiteral("em="), 2e7);
        SetLineValue(l, QStringLiteral("u="), 0.16);
        SetLineValue(l, QStringLiteral("r="), 25);
        SetLineValue(l, QStringLiteral("a="), 12.5);
        SetLineValue(l, QStringLiteral("iy="), 8.38);
        SetLineValue(l, QStringLiteral("!="), 2);
        l.LineGroupUseType = kEleObjectKind;
    }
    return polyline;
}

void ApplyGIAToEleOlines(TOLines& eleOlines, int index, int shape, bool twoShapes)
{
    const double n = twoShapes ? 2 : 1;
    QString name, text;
    double area = 0, inertia = 0, depth = 0;
    if (shape == 0) {
        GetIBeamSpec(index, name, text);
        area = n * GetSteelSpecValue(text, QStringLiteral("G=")) / 10000;
        inertia = n * GetSteelSpecValue(text, QStringLiteral("I=")) / 1e8;
        depth = GetSteelSpecValue(text, QStringLiteral("A=")) / 1000;
    } else {
        GetChannelSteelSpec(index, name, text);
        area = n * GetSteelSpecValue(text, QStringLiteral("a=")) / 10000;
        inertia = n * GetSteelSpecValue(text, QStringLiteral("ix=")) / 1e8;
        depth = GetSteelSpecValue(text, QStringLiteral("h=")) / 1000;
    }
    for (qsizetype i = 1; i < eleOlines.size(); ++i) {
        TLine& l = eleOlines[i];
        if (l.LineGroupUseType < 20 || l.LineGroupUseType > 25)
            continue;
        SetLineValue(l, QStringLiteral("em="), 2e8);
        SetLineValue(l, QStringLiteral("r="), 78);
        for (const char* k : {"iy=", "iy1="})
            SetLineValue(l, QString::fromLatin1(k), inertia);
        for (const char* k : {"a=", "a1="})
            SetLineValue(l, QString::fromLatin1(k), area);
        for (const char* k : {"ys=", "yx=", "ys1=", "yx1="})
            SetLineValue(l, QString::fromLatin1(k), depth / 2);
    }
}

TOLines GetOuterContourLines(const TOLines& frame)
{
    const TOlinesLimit box = GetOlinesLimit(frame);
    if (box.IsEmpty())
        return frame;
    const double w = box.MaxX - box.MinX, h = box.MaxY - box.MinY;
    // Scan lines reach a little beyond the box so that they meet its edges.
    const double mx = w / 100, my = h / 100;
    TOLines inner{TLine{}};
    for (int i = 1; i <= 49; ++i) {
        const double y = box.MaxY - i * h / 50;
        CollectInner(frame, GetLineFromTwoPoint({box.MinX - mx, y}, {box.MaxX + mx, y}), true, inner);
        const double x = box.MinX + i * w / 50;
        CollectInner(frame, GetLineFromTwoPoint({x, box.MinY - my}, {x, box.MaxY + my}), false, inner);
    }
    TOLines result{frame.isEmpty() ? TLine{} : frame[0]};
    for (qsizetype i = 1; i < frame.size(); ++i) {
        bool isInner = false;
        for (qsizetype k = 1; k < inner.size() && !isInner; ++k)
            isInner = SameGeometry(frame[i], inner[k]);
        if (!isInner)
            result.append(frame[i]);
    }
    return result;
}

TOLinesSet CreateWeiLineModelOlinesSet(const TOLines& contour, double q)
{
    TOLines chain;
    GetArrangedConnectedOlines(contour, chain);
    if (!IsClosedChain(chain)) {
        const TOLinesSet polygons = GetClosedPolygonsOfOlines(contour);
        chain = polygons.size() > 1 ? polygons[1] : TOLines();
    }
    if (chain.size() < 3)
        throw TarvolaError(QStringLiteral("围囹有限元的外轮廓不是一个封闭的轮廓，操作失败"));
    double ht = contour.size() > 1 ? GetLineValue(contour[1], QStringLiteral("HT=")) : 0;
    if (ht == 0)
        ht = 1;
    TOLinesSet result{TOLines{}};
    for (qsizetype i = 1; i < chain.size(); ++i) {
        const TLine ln = LineDataToLine(LineToLineData(chain[i]));
        // Inside test: a ray to the left from just left of the middle.
        const TLine nearLeft = GetParallelLine(ln, 0.2);
        const TUserDefPoint p0 = GetLineMiddlePoint(nearLeft);
        const TLine ray = GetLineFromTwoPoint(p0, GetLineMiddlePoint(GetParallelLine(ln, 1000.2)));
        TPointsSet hits;
        GetLineOlinesCrossPoints(ray, chain, hits);
        const bool insideLeft = hits.size() > 1;
        // The outer line has the contour on its right; the inner one lies HT inside the ring.
        const TLine outer = insideLeft ? GetReverseLine(GetParallelLine(ln, -ht)) : GetParallelLine(ln, ht);
        const TLine innerLine = GetParallelLine(outer, -2 * ht);
        TOLines load;
        if (q > 0)
            CreateEleEvenLoadOlines(2, outer, load, q, ht);
        else
            CreateEleEvenLoadOlines(2, GetReverseLine(innerLine), load, -q, ht);
        if (load.size() < 2)
            continue;
        SetLineValue(load[1], QStringLiteral("qSh="), 0);
        SetLineValue(load[1], QStringLiteral("D3="), 0);
        result.append(load);
    }
    // One value shown: on the first load met by a vertical through the top edge's middle.
    const TLine topEdge = GetOlinesTopLine(chain);
    const double x = GetLineMiddlePoint(topEdge).X;
    const TOlinesLimit box = GetOlinesLimit(chain);
    TPointsSet meets;
    GetLineOlinesCrossPoints(GetLineFromTwoPoint({x, box.MinY - 1}, {x, box.MaxY + 1}), chain, meets);
    double highest = box.MaxY;
    if (meets.size() > 1) {
        highest = meets[1].Y;
        for (qsizetype i = 2; i < meets.size(); ++i)
            highest = std::max(highest, meets[i].Y);
    }
    const TLine probe = GetLineFromTwoPoint({x, highest + 100}, {x, highest - 100});
    for (qsizetype k = 1; k < result.size(); ++k) {
        TPointsSet cross;
        GetLineOlinesCrossPoints(probe, result[k], cross);
        if (cross.size() > 1) {
            SetLineValue(result[k][1], QStringLiteral("qSh="), 1);
            SetLineValue(result[k][1], QStringLiteral("D3="), 1);
            break;
        }
    }
    return result;
}

TOLines CreatePolylineOlines(const TLine& baseLine, const QList<double>& lengths)
{
    TOLines o{TLine{}};
    const double total = GetLineLength(baseLine);
    double before = 0;
    for (qsizetype k = 1; k < lengths.size(); ++k) {
        const double after = before + lengths[k];
        TLine piece = ExtendLine(baseLine, -before, -(total - after));
        piece.LineGroupUseType = 32; // polyline object
        o.append(piece);
        before = after;
    }
    if (o.size() > 1)
        SetPtKeysOfLine(o[1], baseLine);
    return o;
}
