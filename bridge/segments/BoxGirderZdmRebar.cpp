#include "segments/BoxGirderZdmRebar.h"

#include "canvas/Canvas.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineOffset.h"
#include "kernel/LineTransform.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "sections/BarRounding.h"
#include "sections/GjData.h"
#include "sections/GjDots.h"

#include <cmath>

namespace {

bool Has(const TLine& l, const char* key, double value)
{
    return std::abs(GetLineValue(l, QString::fromLatin1(key)) - value) < 1e-9;
}

TLine FindLine(const TOLines& o, const char* key, double value)
{
    for (qsizetype i = 1; i < o.size(); ++i)
        if (Has(o[i], key, value))
            return o[i];
    throw TarvolaError(QStringLiteral("箱梁纵断面缺少%1%2的线，操作失败！").arg(QString::fromLatin1(key)).arg(value));
}

TOLines Poly(const TOLines& cell, const char* k1, const char* k2, const char* k3)
{
    TOLines o{TLine()};
    for (const char* k : {k1, k2, k3})
        for (qsizetype i = 1; i < cell.size(); ++i)
            if (Has(cell[i], k, 1))
                o.append(cell[i]);
    return o;
}

TOLines Bar(TOLines o, double d, const char* name)
{
    SetGjDataOfOlines(o, ZdmGjRecord(d, name));
    return o;
}

TOLines Polyline(std::initializer_list<TLine> lines)
{
    TOLines o{TLine()};
    for (const TLine& l : lines)
        o.append(l);
    return o;
}

// The polyline of a group: the first span's haunch line lengthened at its
// start, the straight part between the haunches, the last span's haunch line
// lengthened at its end.
TOLines GroupPolyline(const TOLines& zdm, const QList<int>& group, bool top, double lengthen)
{
    const char* first = top ? "upLine1=" : "downLine1=";
    const char* last = top ? "upLine3=" : "downLine3=";
    const TLine a = ExtendLine(FindLine(ExtractZdmAllCellOlines(zdm, group.first()), first, 1), lengthen, 0);
    const TLine c = ExtendLine(FindLine(ExtractZdmAllCellOlines(zdm, group.last()), last, 1), 0, lengthen);
    return Polyline({a, GetLineFromTwoPoint(GetLineEndPoint(a), GetLineStartPoint(c)), c});
}

// A dot row as a drawn result: its kind, the label and its lines.
TOLines DotRow(TOLines dots, double d, const char* name)
{
    SetGjDataOfOlines(dots, ZdmGjRecord(d, name));
    SetOlinesUseTypeExceptTextAndArrow(kGjDotKind, dots);
    return dots;
}

void AppendDrawnDots(const TOLines& dots, TOLinesSet& s)
{
    AppendOlinesLinesAsOlinesToSet(GetZdmDrawnDotLines(dots), s);
}

void AppendLabelled(const TOLines& dots, double angle, double fontSize, TOLinesSet& s)
{
    if (dots.size() < 2)
        return;
    AppendOlinesToSet(CreateGjDotRowMarkOlines(MeasuringCanvas(), dots, 1, angle, 0.5, fontSize), s);
}

} // namespace

TGjData ZdmGjRecord(double d, const char* name)
{
    TGjData g;
    InitGjData(g);
    g.gjD = d;
    g.gjClass = 1;
    g.gjCount = 1;
    g.numbering = QString::fromLatin1(name);
    g.Number = GetGjNumberOfName(g.numbering);
    return g;
}

TOLines GetZdmDrawnDotLines(const TOLines& dots)
{
    const qsizetype n = dots.size() - 1;
    TOLines o{TLine()};
    for (qsizetype i = 1; i <= n; ++i)
        if (n <= kZdmDrawnDotLimit || i <= kZdmDrawnDotLimit / 2 || i > n - kZdmDrawnDotLimit / 2)
            o.append(dots[i]);
    return o;
}

int GetZdmCellCount(const TOLines& zdmOlines)
{
    return zdmOlines.size() > 1 ? int(std::lround(GetLineValue(zdmOlines[1], QStringLiteral("cellCount=")))) : 0;
}

TLine GetZdmTopLine(const TOLines& zdmOlines)
{
    if (zdmOlines.size() < 4)
        throw TarvolaError(QStringLiteral("箱梁纵断面不完整，操作失败！"));
    return zdmOlines[1];
}

TLine GetZdmBottomLine(const TOLines& zdmOlines)
{
    if (zdmOlines.size() < 4)
        throw TarvolaError(QStringLiteral("箱梁纵断面不完整，操作失败！"));
    return zdmOlines[3];
}

TOLines ExtractZdmAllCellOlines(const TOLines& zdmOlines, int k)
{
    TOLines o{TLine()};
    for (qsizetype i = 1; i < zdmOlines.size(); ++i)
        if (Has(zdmOlines[i], "cellItemIndex=", k))
            o.append(zdmOlines[i]);
    return o;
}

TOLines ExtractZdmCellOlines(const TOLines& zdmOlines, int k)
{
    TOLines o{TLine()};
    for (const TLine& l : ExtractZdmAllCellOlines(zdmOlines, k).mid(1))
        if (!Has(l, "downHorLine=", 1) && !Has(l, "upHorLine=", 1) && !Has(l, "verLine=", 2) && !Has(l, "verLine=", 3))
            o.append(l);
    return o;
}

TOLines ExtractZdmCellDownPolyOlines(const TOLines& ZdmCellOLines)
{
    return Poly(ZdmCellOLines, "downLine1=", "downLine2=", "downLine3=");
}

TOLines ExtractZdmCellUpPolyOlines(const TOLines& ZdmCellOLines)
{
    return Poly(ZdmCellOLines, "upLine1=", "upLine2=", "upLine3=");
}

TLine ExtractZdmCellLeftVerLine(const TOLines& ZdmCellOLines) { return FindLine(ZdmCellOLines, "verLine=", 1); }

TLine ExtractZdmCellRightVerLine(const TOLines& ZdmCellOLines) { return FindLine(ZdmCellOLines, "verLine=", 4); }

namespace {
double BeamWidth(int CellIndex, const TOLines& zdmOlines, const char* key)
{
    const TOLines cell = ExtractZdmCellOlines(zdmOlines, CellIndex);
    for (qsizetype i = 1; i < cell.size(); ++i)
        if (NumericText(cell[i]).contains(QString::fromLatin1(key)))
            return GetLineValue(cell[i], QString::fromLatin1(key));
    return 0;
}
} // namespace

double GetCellLeftHorBeamWidth(int CellIndex, const TOLines& zdmOlines)
{
    return BeamWidth(CellIndex, zdmOlines, "leftHorBeamWidth=");
}

double GetCellRightHorBeamWidth(int CellIndex, const TOLines& zdmOlines)
{
    return BeamWidth(CellIndex, zdmOlines, "rightHorBeamWidth=");
}

QList<double> ExtractHorBeamWidthArray(const TOLines& zdmOlines)
{
    const int n = GetZdmCellCount(zdmOlines);
    QList<double> w(n + 2, 0.0);
    for (int k = 1; k <= n; ++k)
        w[k] = GetCellLeftHorBeamWidth(k, zdmOlines);
    if (n > 0)
        w[n + 1] = GetCellRightHorBeamWidth(n, zdmOlines);
    return w;
}

QList<QList<int>> GetZdmSpanGroups(const TOLines& zdmOlines)
{
    const int n = GetZdmCellCount(zdmOlines);
    const QList<double> w = ExtractHorBeamWidthArray(zdmOlines);
    QList<QList<int>> groups;
    for (int k = 1; k <= n; ++k) {
        if (groups.isEmpty() || w[k] >= 0.6)
            groups.append(QList<int>());
        groups.last().append(k);
    }
    return groups;
}

TOLines GetSingleZdmOlines(const TOLinesSet& zdmObjects)
{
    qsizetype found = 0;
    TOLines source;
    for (const TOLines& o : zdmObjects)
        if (o.size() > 1) {
            ++found;
            source = o;
        }
    if (found != 1)
        throw TarvolaError(QStringLiteral("没有或多于一个箱梁纵断面，操作失败！"));
    return source;
}

TZdmGjResult CalculaeZDMGjOlines(const TOLinesSet& pageZdmOlines, const TZdmGjInput& in)
{
    const TOLines source = GetSingleZdmOlines(pageZdmOlines);
    for (double v : {in.topSpacing, in.btmSpacing})
        if (!(v > 0))
            throw TarvolaError(QStringLiteral("钢筋间距必须大于0，操作失败！"));

    TZdmGjResult r;
    TOLinesSet& total = r.totalZdmOLinesSet;
    TOLines Z = MoveOlinesByOffset(source, 0, 18);
    SetOlinesUseTypeExceptTextAndArrow(0, Z);
    AppendOlinesToSet(Z, total);
    const int n = GetZdmCellCount(Z);
    if (n < 1)
        throw TarvolaError(QStringLiteral("箱梁纵断面没有跨，操作失败！"));

    const double c = in.cover;
    auto D = [](double d) { return GetGjOuterDiameter(d); };
    const QList<QList<int>> groups = GetZdmSpanGroups(Z);
    const double n6Offset = -(c + D(in.btmUpHor) + D(in.btmUpSec) / 2);
    const double n3Offset = c + D(in.topBtmHor) + D(in.topBtmSec) / 2;

    // N6 and N3 anchored into the wide beams at each end of a group.
    QList<TOLines> n6Guides, n3Guides;
    for (const QList<int>& g : groups) {
        const double la6 = CeilToFiveCm(40, D(in.btmUpSec)), la3 = CeilToFiveCm(40, D(in.topBtmSec));
        AppendOlinesToSet(Bar(GetParallelOlines(GroupPolyline(Z, g, false, la6), n6Offset), in.btmUpSec, "N6"), total);
        AppendOlinesToSet(Bar(GetParallelOlines(GroupPolyline(Z, g, true, la3), n3Offset), in.topBtmSec, "N3"), total);
        n6Guides.append(Bar(GetParallelOlines(GroupPolyline(Z, g, false, 0.6), n6Offset), in.btmUpSec, "N6"));
        n3Guides.append(Bar(GetParallelOlines(GroupPolyline(Z, g, true, 0.6), n3Offset), in.topBtmSec, "N3"));
    }

    // N1 and N4 over the whole girder.
    TOLines n1 = Bar(CreateOlinesFromLine(ExtendLine(
                         GetParallelLine(GetZdmTopLine(Z), -(D(in.topUpSec) / 2 + c + D(in.topUpHor))), -0.05, -0.05)),
                     in.topUpSec, "N1");
    TOLines n4 =
        Bar(CreateOlinesFromLine(ExtendLine(
                GetParallelLine(GetZdmBottomLine(Z), c + D(in.btmBtmSec) / 2 + D(in.btmBtmHor)), -0.05, -0.05)),
            in.btmBtmSec, "N4");
    AppendOlinesToSet(n1, total);
    AppendOlinesToSet(n4, total);
    r.topPlateZUpGjLine = n1[1];
    r.DownPlateZDownGjLine = n4[1];

    // Dot rows of the transverse bars, span by span.
    auto straightRow = [&](const TOLines& dots, bool positive, double angle) {
        AppendLabelled(dots, angle, in.fontSize, total);
        AppendOlinesToSet(GetGjDotRowLabel(dots, positive, 1.0, GjDimensionScale(in.fontSize)), total);
        AppendDrawnDots(dots, total);
    };
    auto guidedRow = [&](const TOLines& dots, double angle) {
        for (const TOLines& part : GroupGjDotOlines(dots)) {
            if (part.size() < 2)
                continue;
            AppendLabelled(part, angle, in.fontSize, total);
            AppendDrawnDots(part, total);
        }
    };
    for (qsizetype gi = 0; gi < groups.size(); ++gi)
        for (int k : groups[gi]) {
            const TOlinesLimit box = GetOlinesLimit(ExtractZdmCellOlines(Z, k));
            const TUserDefPoint lowerLeft{box.MinX, box.MinY}, upperRight{box.MaxX, box.MaxY};
            const TUserDefPoint lowerRight{box.MaxX, box.MinY};
            straightRow(DotRow(CreateGjDotsAlongLine(n1[1], lowerLeft, upperRight, true, in.topUpHor, in.topSpacing),
                               in.topUpHor, "N9"),
                        true, 45);
            straightRow(DotRow(CreateGjDotsAlongLine(n4[1], lowerLeft, upperRight, false, in.btmBtmHor, in.btmSpacing),
                               in.btmBtmHor, "N11"),
                        false, -45);
            guidedRow(DotRow(CreateGjDotsBetweenPoints(n1[1], n3Guides[gi], lowerLeft, lowerRight, false, in.topBtmHor,
                                                       in.topSpacing),
                             in.topBtmHor, "N10"),
                      -45);
            guidedRow(DotRow(CreateGjDotsBetweenPoints(n1[1], n6Guides[gi], lowerLeft, lowerRight, true, in.btmUpHor,
                                                       in.btmSpacing),
                             in.btmUpHor, "N12"),
                      45);
        }
    return r;
}
