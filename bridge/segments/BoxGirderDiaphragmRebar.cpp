#include "segments/BoxGirderDiaphragmRebar.h"

#include "canvas/Canvas.h"
#include "frames/BoundFrames.h"
#include "frames/OlinesFrames.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineRelations.h"
#include "kernel/LineTransform.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "objects/SmallGeometry.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "sections/GjData.h"
#include "sections/GjDots.h"

#include <cmath>

namespace {

// A dot row of the beam: its record, kind 1903 and the row's name on its
// first line.
TOLines DetailDots(TOLines dots, double d, const char* name, const QString& pageName)
{
    if (dots.size() < 2)
        return dots;
    SetGjDataOfOlines(dots, ZdmGjRecord(d, name));
    SetOlinesUseTypeExceptTextAndArrow(kGjDotKind, dots);
    dots[1].pageName = pageName;
    return dots;
}

TLine Piece(TLine bar, const TUserDefPoint& a, const TUserDefPoint& b)
{
    SetLineStartPoint(a, bar);
    SetLineEndPoint(b, bar);
    return bar;
}

struct TCrankedBar
{
    TOLines lines{TLine()}; // the bar with its dip, zero-length cranks left out
    TLine moved;            // the part between the faces moved into the beam
};

// The bar dips by sink between its crossings with the two faces, with 30°
// cranks; dir is −1 to dip downwards, +1 upwards. The pieces keep the bar's
// own direction and attributes.
TCrankedBar CrankBar(const TLine& bar, const TLine& face1, const TLine& face2, double sink, double dir)
{
    const TUserDefPoint s = GetLineStartPoint(bar), e = GetLineEndPoint(bar);
    TUserDefPoint f = GetExtendedLinesCrossPoint(bar, ExtendLine(face1, 100, 100));
    TUserDefPoint g = GetExtendedLinesCrossPoint(bar, ExtendLine(face2, 100, 100));
    const TUserDefPoint d = e - s;
    const double L = std::hypot(d.X, d.Y);
    if (!(L > 0))
        throw TarvolaError(QStringLiteral("纵向钢筋长度为0，操作失败！"));
    const TUserDefPoint u = d / L;
    auto station = [&](const TUserDefPoint& p) { return (p.X - s.X) * u.X + (p.Y - s.Y) * u.Y; };
    if (station(f) > station(g))
        std::swap(f, g);
    const double run = sink / std::tan(M_PI / 6);
    const TUserDefPoint n{0, dir * sink};
    const TUserDefPoint f1 = f + u * run + n, g1 = g - u * run + n;
    TCrankedBar r;
    for (const auto& [a, b] : {std::pair{s, f}, std::pair{f, f1}, std::pair{f1, g1}, std::pair{g1, g}, std::pair{g, e}})
        if (std::hypot(b.X - a.X, b.Y - a.Y) > 1e-9)
            r.lines.append(Piece(bar, a, b));
    r.moved = Piece(bar, f + n, g + n);
    return r;
}

// The horizontal bar line nearest to the edge (strictly nearer wins).
qsizetype NearestBar(const TOLines& cut, const TLine& edge)
{
    qsizetype best = 0;
    double dist = 1e30;
    for (qsizetype i = 1; i < cut.size(); ++i)
        if (cut[i].LineGroupUseType == kTendonKind && IsHorizontalLine(cut[i])) {
            const double d = GetStartPointDistanceToLine(cut[i], edge);
            if (d < dist) {
                dist = d;
                best = i;
            }
        }
    if (best == 0)
        throw TarvolaError(QStringLiteral("横梁处没有纵向钢筋，操作失败！"));
    return best;
}

void AppendMark(const TOLines& dots, double angle, double size, double fontSize, TOLinesSet& s)
{
    if (dots.size() < 2)
        return;
    AppendOlinesToSet(CreateGjDotRowMarkOlines(MeasuringCanvas(), dots, 1, angle, size, fontSize), s);
}

} // namespace

int FindGebanStakeIndex(const TOLines& zdmOlines, int tag)
{
    const int spans = GetZdmCellCount(zdmOlines);
    for (int k = 2; k <= spans; ++k) {
        const double w = GetCellLeftHorBeamWidth(k, zdmOlines);
        if (tag == 0 ? w < kMiddleCrossBeamHalfWidth : w >= kMiddleCrossBeamHalfWidth)
            return k;
    }
    return 0;
}

TGebanGjResult CreateGebanAndZhongHengLiang(const TOLinesSet& zdmObjects, const TZdmGjInput& zdmInput,
                                            const TGebanGjInput& in, int tag, double fontSize)
{
    const TOLines zdm = GetSingleZdmOlines(zdmObjects);
    for (double v : {in.dotSpacing, in.distributionSpacing})
        if (!(v > 0))
            throw TarvolaError(QStringLiteral("钢筋间距必须大于0，操作失败！"));
    if (!(in.sink >= 0))
        throw TarvolaError(QStringLiteral("纵向钢筋下沉不能小于0，操作失败！"));
    const QString beamName = tag == 0 ? QStringLiteral("横隔板") : QStringLiteral("中横梁");
    if (GetZdmCellCount(zdm) < 2)
        throw TarvolaError(QStringLiteral("箱梁只有一跨，没有%1，操作失败！").arg(beamName));
    const int k = FindGebanStakeIndex(zdm, tag);
    if (k == 0)
        throw TarvolaError(QStringLiteral("箱梁纵断面没有%1，操作失败！").arg(beamName));

    // The source: the reinforced copy with its bars and dots, as one drawing.
    const TZdmGjResult zdmGj = CalculaeZDMGjOlines(zdmObjects, zdmInput);
    TOLinesSet kept{TOLines()};
    const TOLinesSet& total = zdmGj.totalZdmOLinesSet;
    for (qsizetype i = 1; i < total.size(); ++i) {
        const TOLines& o = total[i];
        if (o.size() < 2)
            continue;
        const int kind = o[1].LineGroupUseType;
        if (i == 1 || kind == kEqualBoxGirderKind || kind == kGjDotKind || kind == kTendonKind)
            kept.append(o);
    }
    const TOLines merged = MergeOlinesSetToOlines(kept);

    // The window 0.8 outside both faces of the beam.
    const TLine face1 = ExtractZdmCellRightVerLine(ExtractZdmAllCellOlines(zdm, k - 1));
    const TLine face2 = ExtractZdmCellLeftVerLine(ExtractZdmAllCellOlines(zdm, k));
    const TOlinesLimit faces = GetOlinesLimit(TOLines{TLine(), face1, face2});
    const double x0 = faces.MinX - 0.8, x1 = faces.MaxX + 0.8;
    const double y0 = faces.MinY - 100, y1 = faces.MaxY + 100;
    TOLines cut = ClipLinesToRectOlines(merged, CreateRectOlines({x0, y0}, x1 - x0, y1 - y0));
    for (qsizetype i = 1; i < cut.size(); ++i)
        if (cut[i].LineGroupUseType == kEqualBoxGirderKind)
            cut[i].LineGroupUseType = 0;
    if (cut.size() < 2)
        throw TarvolaError(QStringLiteral("横梁处没有纵断面钢筋，操作失败！"));

    // The top bar dips down by the sink, the bottom bar up.
    const qsizetype topIndex = NearestBar(cut, GetOlinesTopLine(cut));
    const qsizetype btmIndex = NearestBar(cut, GetOlinesBottomLine(cut));
    if (topIndex == btmIndex)
        throw TarvolaError(QStringLiteral("横梁处纵向钢筋不足，操作失败！"));
    TCrankedBar top = CrankBar(cut[topIndex], face1, face2, in.sink, -1);
    TCrankedBar btm = CrankBar(cut[btmIndex], face1, face2, in.sink, 1);
    for (TOLines* o : {&top.lines, &btm.lines})
        SetOlinesLineColor(255, *o);
    TOLines lines{TLine()};
    for (qsizetype i = 1; i < cut.size(); ++i) {
        if (i == topIndex)
            lines.append(top.lines.mid(1));
        else if (i == btmIndex)
            lines.append(btm.lines.mid(1));
        else
            lines.append(cut[i]);
    }
    TGebanGjResult r;
    TOLinesSet& set = r.GebanGjOlinesSet;
    set = TOLinesSet{TOLines()};
    AppendOlinesLinesAsOlinesToSet(lines, set);

    // The beam's own longitudinal dots along the dipped parts.
    auto dotsAlong = [&](const TLine& part, double shorten, bool positive, const char* name, const QString& label) {
        const TLine ends = ExtendLine(part, -shorten, -shorten);
        return DetailDots(CreateGjDotsAlongLine(part, GetLineStartPoint(ends), GetLineEndPoint(ends), positive, in.dotD,
                                                in.dotSpacing),
                          in.dotD, name, label);
    };
    const TOLines upper = dotsAlong(top.moved, 0.02, true, "N1", QStringLiteral("隔板上部纵向点筋"));
    const TOLines lower = dotsAlong(btm.moved, 0.05, false, "N2", QStringLiteral("隔板下部纵向点筋"));
    if (upper.size() < 2 || lower.size() < 2)
        throw TarvolaError(QStringLiteral("横梁太窄，放不下纵向钢筋，操作失败！"));
    AppendOlinesLinesAsOlinesToSet(upper, set);
    AppendOlinesLinesAsOlinesToSet(lower, set);

    // Break marks on the left and right edges of the cut-out.
    const TOlinesLimit box = GetOlinesLimit(lines);
    for (double x : {box.MinX, box.MaxX})
        AppendOlinesToSet(GetBreakLineOlines(GetLineFromTwoPoint({x, box.MinY - 0.3}, {x, box.MaxY + 0.3}), 0.2, 0.2),
                          set);

    // The detail: the stirrup around the first upper and last lower dot, the
    // distribution bars along its long sides and the marks.
    TOLinesSet& detail = r.GebanGjDaYangOlinesSet;
    detail = set;
    TOLines stirrup = CreateStirrupGjOlines(upper[1], lower.last(), 0.08, in.stirrupD);
    SetGjDataOfOlines(stirrup, ZdmGjRecord(in.stirrupD, "N3"));
    AppendOlinesToSet(stirrup, detail);
    const QString distName = QStringLiteral("隔板纵向布置");
    const TOLines dist = DetailDots(CreateGjDotsOfTwoLines(stirrup, in.distributionSpacing, in.distributionD),
                                    in.distributionD, "N4", distName);
    AppendOlinesLinesAsOlinesToSet(dist, detail);
    AppendMark(DetailDots(CreateGjDotsOfTwoLinesFirstRow(stirrup, in.distributionSpacing, in.distributionD),
                          in.distributionD, "N4", distName),
               60, 0.4, fontSize, detail);
    AppendMark(DetailDots(CreateGjDotsOfTwoLinesSecondRow(stirrup, in.distributionSpacing, in.distributionD),
                          in.distributionD, "N4", distName),
               -60, 0.4, fontSize, detail);
    AppendMark(upper, 75, 0.3, fontSize, detail);
    AppendMark(lower, -75, 0.3, fontSize, detail);
    return r;
}
