// Capping of a section's design line onto its ground lines and the assembly
// of the section object with its summary table.
#include "sections/CrossSectionP.h"

#include "alignment/CenterLineCalculate.h"
#include "alignment/RouteProject.h"
#include "alignment/VerticalSectionP.h"

#include "edit/TrimArray.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineTests.h"
#include "kernel/LineTransform.h"
#include "lines/OlinesChains.h"
#include "lines/OlinesIntersections.h"
#include "lines/OlinesOrdering.h"
#include "lines/PolylineEdit.h"
#include "objects/GeoEquality.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPoints.h"
#include "objects/GeoPrimitives.h"
#include "objects/ObjectUtils.h"
#include "objects/SamePointTests.h"
#include "objects/SmallGeometry.h"
#include "records/GEOUnit.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "table/DrawGridP.h"
#include "tools/BasicProperty.h"

#include <QDate>

#include <algorithm>
#include <cmath>

namespace {

// Slopes are lengthened on both sides alike, far enough to meet any ground
// within reach of the section (at most this far).
constexpr double kSlopeReach = 10000;
constexpr double kVerticalReach = 100000;
constexpr double kMarkRadius = 0.04;

QString Fixed(double v) { return FormatFixed(v, 15); }

int IntKey(const TLine& line, const QString& key) { return TruncToInt(GetDouble(line.lineStr, key, 0)); }

// The summary's keys, gathered and written in one go: each Parse into the
// growing text searches it whole. A key given again keeps its first place and
// takes the new value, as Parse does (the values hold no terminator, so a key
// is only ever found at the start of its own entry). Into an empty text, the
// calls of Parse in the same order give one terminator followed by every
// key, separator, value and terminator: that is what Write puts there. Into
// a text that is not empty, or with `direct`, the keys go through Parse.
class TSummaryKeys
{
public:
    TSummaryKeys(QString& s, bool direct) : FText(s), FDirect(direct) {}

    void Set(const QString& key, const QString& value)
    {
        if (FDirect) {
            Parse(FText, key, value);
            return;
        }
        for (auto& [k, v] : FEntries)
            if (k == key) {
                v = value;
                return;
            }
        FEntries.append({key, value});
    }

    void Write()
    {
        if (FEntries.isEmpty())
            return;
        if (!FText.isEmpty()) {
            for (const auto& [k, v] : FEntries)
                Parse(FText, k, v);
            FEntries.clear();
            return;
        }
        qsizetype n = 1;
        for (const auto& [k, v] : FEntries)
            n += k.size() + v.size() + 2;
        FText.reserve(n);
        FText += kPropTerminator;
        for (const auto& [k, v] : FEntries) {
            FText += k;
            FText += kPropSeparator;
            FText += v;
            FText += kPropTerminator;
        }
        FEntries.clear();
    }

private:
    QString& FText;
    bool FDirect;
    QList<std::pair<QString, QString>> FEntries;
};

double Width(const TOlinesLimit& l) { return l.IsEmpty() ? 0 : l.MaxX - l.MinX; }

double Width(const TOLines& o) { return Width(GetOlinesLimit(o)); }

TPointsSet LeftToRight(const TPointsSet& p)
{
    TPointsSet sorted;
    GetArrangedNoSamePointsSet(p, sorted);
    return sorted;
}

// The crossings of a vertical line through p (reaching far up and down) with
// the lines of o near it (by the grid over o).
TPointsSet VerticalCrossings(const TUserDefPoint& p, const TLineBoxGrid& o)
{
    TPointsSet c;
    o.CrossPoints(GetVerticalLineOfPoint(p, kVerticalReach), c);
    return c;
}

int IndexOfLine(const TOLines& o, const TLine& line)
{
    for (qsizetype i = 1; i < o.size(); ++i)
        if (IsSameLineWithProperty(o[i], line))
            return int(i);
    return -1;
}

// One side of the design line prepared for capping: its outer line turned
// outwards and lengthened, in place.
struct TPreparedSide
{
    bool Prepared = false;
    int Index = -1;
    TLine Original;
    TLine Lengthened;
};

// edge: the left or right edge of the original design line's extent.
TPreparedSide PrepareSide(TOLines& d, const TOLines& original, const TLine& edge, bool left, double reach)
{
    TPreparedSide side;
    TPointsSet cross;
    GetLineOlinesCrossPoints(ExtendLine(edge, 0.001, 0.001), original, cross);
    if (cross.size() != 2)
        return side;
    const TUserDefPoint p = cross[1];
    const TOLines through = GetOlinesLinesAtPoint(p, d);
    if (through.size() != 2)
        return side;
    side.Index = IndexOfLine(d, through[1]);
    if (side.Index < 0)
        return side;
    side.Original = through[1];
    TLine l = through[1];
    if (left) {
        if (IsSamePoint(GetLineEndPoint(l), p))
            l = GetReverseLine(l);
        l = ExtendLineAtStart(l, reach);
    } else {
        if (IsSamePoint(GetLineStartPoint(l), p))
            l = GetReverseLine(l);
        l = ExtendLineAtEnd(l, reach);
    }
    side.Lengthened = l;
    d[side.Index] = l;
    side.Prepared = true;
    return side;
}

// The lengthened line cut back at the slope end p, or the original line when
// p does not lie on it.
void FinishSide(TOLines& d, const TPreparedSide& side, const TUserDefPoint& p, bool left)
{
    if (!side.Prepared)
        return;
    const TLine& l = side.Lengthened;
    if (IsPointOnLineOrArc(p, l)) {
        const TUserDefPoint outer = left ? GetLineStartPoint(l) : GetLineEndPoint(l);
        d[side.Index] = IsSamePoint(p, outer) ? l : TrimLineAtPoint(p, outer, l);
    } else {
        d[side.Index] = side.Original;
    }
}

// Whether o is already one chain of straight lines from left to right: each
// line ends exactly where the next starts and every end lies more than 1e-3
// to the right of the one before. Chaining such a line gives back the very
// same list: from each line's end the only line meeting it (within the same
// point distance of 1e-4) is the next one, unreversed (the ends before and
// after lie farther away, no two lines have both ends alike), so the walk
// from the first line takes every line in order and as it is, and the chain
// runs from left to right, so it is not reversed.
bool IsChainedLeftToRight(const TOLines& o)
{
    constexpr double kGap = 1e-3;
    if (o.size() < 2)
        return false;
    for (qsizetype i = 1; i < o.size(); ++i) {
        const TLine& l = o[i];
        if (IsCurvedLine(l))
            return false;
        const TUserDefPoint a = GetLineStartPoint(l), b = GetLineEndPoint(l);
        if (!(b.X - a.X > kGap) || !std::isfinite(a.Y) || !std::isfinite(b.Y))
            return false;
        if (i + 1 < o.size()) {
            const TUserDefPoint c = GetLineStartPoint(o[i + 1]);
            if (c.X != b.X || c.Y != b.Y)
                return false;
        }
    }
    return true;
}

// Whether o is a chain from left to right (as above) that bounds no region:
// coordinates within 1e6 and each line turning from the one before by an
// angle whose sine is at least 1e-3. Its cut at the crossings is then the
// chain itself: lines apart in the chain lie more than 1e-3 apart in x, too
// far for a point to lie on both (within 1e-4 of each); two neighbours cross
// only where they meet, the crossing of their lines found there to well
// within 1e-4 (the rounding, about 1e-16 times the coordinates over the sine,
// stays below 1e-6), and that point is an end of both, which is no cut. A
// chain has no loop, so the closed figures' search finds none.
bool IsOpenSimpleChain(const TOLines& o)
{
    if (!IsChainedLeftToRight(o))
        return false;
    for (qsizetype i = 1; i < o.size(); ++i) {
        const TUserDefPoint a = GetLineStartPoint(o[i]), b = GetLineEndPoint(o[i]);
        if (!(std::max({std::fabs(a.X), std::fabs(a.Y), std::fabs(b.X), std::fabs(b.Y)}) <= 1e6))
            return false;
        if (i + 1 < o.size()) {
            const TUserDefPoint c = GetLineEndPoint(o[i + 1]);
            const TUserDefPoint u = b - a, v = c - b;
            const double sine = (u.X * v.Y - u.Y * v.X) / (std::hypot(u.X, u.Y) * std::hypot(v.X, v.Y));
            if (!(std::fabs(sine) >= 1e-3))
                return false;
        }
    }
    return true;
}

// The ground line as one chain from left to right, lengthened by mode.
TOLines PrepareGround(const TOLines& dmx, bool trimmed, int sectionMode, bool shortcuts)
{
    TOLines chain;
    if (shortcuts && IsChainedLeftToRight(dmx))
        chain = dmx;
    else
        GetArrangedConnectedOlines(dmx, chain);
    if (chain.size() > 1 && GetOlinesStartPoint(chain).X > GetOlinesEndPoint(chain).X)
        chain = GetReversedOlines(chain);
    if (!trimmed)
        return chain;
    int mode = sectionMode;
    if (dmx.size() > 1 && !GetString(dmx[1].lineStr, QStringLiteral("DMXYanShenMode="), QString()).isEmpty())
        mode = IntKey(dmx[1], QStringLiteral("DMXYanShenMode="));
    if (chain.size() < 2)
        return dmx;
    TOLines g = chain;
    const qsizetype n = g.size() - 1;
    if (mode == 1) {
        g[1] = ExtendLineAtStart(g[1], 100);
        g[n] = ExtendLineAtEnd(g[n], 100);
    } else if (mode == 2) {
        const TUserDefPoint a = GetOlinesStartPoint(g);
        const TUserDefPoint b = GetOlinesEndPoint(g);
        TOLines ext;
        ext.reserve(n + 3);
        AppendLineToOlinesKeepZero(ext, GetLineWithPropertyOf(GetLineFromTwoPoint(a - TUserDefPoint{100, 0}, a), g[1]));
        for (qsizetype i = 1; i <= n; ++i)
            ext.append(g[i]);
        ext.append(GetLineWithPropertyOf(GetLineFromTwoPoint(b, b + TUserDefPoint{100, 0}), g[n]));
        g = ext;
    }
    return g;
}

// Whether both ends of l lie on one line of o. A ground line given with
// overlapping pieces still borders the region: any covering line counts.
// Only the lines near l (by the grid over o) can hold both its ends.
bool LiesOnSomeLine(const TLine& l, const TLineBoxGrid& o)
{
    const TUserDefPoint a = GetLineStartPoint(l), b = GetLineEndPoint(l);
    return o.AnyCandidate(
        l, [&](const TLine& near) { return IsPointOnLineOrArcQuick(a, near) && IsPointOnLineOrArcQuick(b, near); });
}

TLine SlopeEndMark(const TUserDefPoint& p) { return CreateCircleLine(p, kMarkRadius); }

QString DateText(double day)
{
    return QDate(1899, 12, 30).addDays(qint64(std::floor(day))).toString(QStringLiteral("yyyy/MM/dd"));
}

} // namespace

TLine TCrossSection::DaiMaoForDiMianXian(const TOLines& diMianXian, TOLines& trimedOrgOLines,
                                         TOLines& trimedDiMianOLines, bool shortcuts) const
{
    trimedOrgOLines.clear();
    trimedDiMianOLines.clear();
    TLine summary = GetLineFromTwoPoint({0, 0}, {10, 0});
    const TOLines design = DesignPart();
    if (diMianXian.size() < 2 || design.size() < 2)
        return summary;
    const bool trimmed = GetIsTrimedDiMianXian();
    const TUserDefPoint base = GetBasePt();

    // A. The design line with its outer slopes lengthened.
    TOLines d = design;
    // The ground lengthened by its modes stays within 100 of its extent; a
    // shorter lengthening keeps the crossings exact to the last digits.
    TOlinesLimit all = GetOlinesLimit(design);
    all.Include(GetOlinesLimit(diMianXian));
    const double reach = std::min(kSlopeReach, std::hypot(all.MaxX - all.MinX, all.MaxY - all.MinY) + 200);
    const TPreparedSide leftSide = PrepareSide(d, design, GetOlinesLeftLine(design), true, reach);
    const TPreparedSide rightSide = PrepareSide(d, design, GetOlinesRightLine(design), false, reach);

    // B. The ground line, lengthened and cut out inside closed design figures.
    TOLines g = PrepareGround(diMianXian, trimmed, GetDMXYanShenMode(), shortcuts);
    TOLinesSet polygons;
    if (trimmed && !(shortcuts && IsOpenSimpleChain(d))) {
        TOLines split;
        SplitOlinesAtIntersections(d, split);
        polygons = GetClosedPolygonsOfOlines(split);
        for (qsizetype k = 1; k < polygons.size(); ++k) {
            TPointsSet c;
            GetTwoOlinesIntersectionPoints(polygons[k], g, c);
            c = LeftToRight(c);
            if (c.size() >= 3)
                g = CutOlinesBetweenTwoPoints(g, c[1], c[c.size() - 1]);
        }
    }

    // C. Slope ends and trimming. The ground line stays as it is from here on.
    const TLineBoxGrid groundGrid(g);
    TUserDefPoint p1, pn;
    if (g.size() > 1) {
        TPointsSet c;
        GetTwoOlinesIntersectionPoints(d, groundGrid, c);
        c = LeftToRight(c);
        if (c.size() >= 3) {
            p1 = c[1];
            pn = c[c.size() - 1];
            const double keep = GetDMXBaoLiu();
            const TPointsSet q1 = VerticalCrossings(p1 - TUserDefPoint{keep, 0}, groundGrid);
            const TPointsSet q2 = VerticalCrossings(pn + TUserDefPoint{keep, 0}, groundGrid);
            if (q1.size() > 1 && q2.size() > 1) {
                trimedDiMianOLines = GetOlinesPartBetweenTwoPoints(g, q1[1], q2[1]);
                FinishSide(d, leftSide, p1, true);
                FinishSide(d, rightSide, pn, false);
                trimedOrgOLines = d;
            }
        }
    }

    // D. Heights and regions.
    const TPointsSet centre = VerticalCrossings(base, groundGrid);
    if (centre.size() < 2)
        return summary;
    TSummaryKeys keys(summary.lineStr, !shortcuts);
    const double hsd = base.Y - centre[1].Y;
    keys.Set(QStringLiteral("Hsd="), Fixed(hsd));
    keys.Set(QStringLiteral("Hdm="), Fixed(GetDesignH() - hsd));

    TOLinesSet both{TOLines{}, d, g};
    TOLines m;
    SplitOlinesAtIntersections(MergeOlinesSetNoSameLines(both), m);
    m = RemoveRepeatedLinesOfOlines(m);
    for (qsizetype k = 1; k < polygons.size(); ++k) {
        const TOLines& poly = polygons[k];
        const TLine mid = ExtendLine(GetOlinesVerMiddleLine(poly), 1000, 1000);
        TPointsSet gm, pc, chained;
        GetLineOlinesCrossPoints(mid, g, gm);
        if (gm.size() < 2)
            continue;
        GetLineOlinesCrossPoints(mid, poly, pc);
        GetChainedPointsSetReversed(pc, chained);
        if (chained.size() < 2)
            continue;
        const TUserDefPoint top = chained[1];
        const TUserDefPoint bottom = chained[chained.size() - 1];
        const TUserDefPoint* drop = nullptr;
        if (gm[1].Y >= top.Y)
            drop = &bottom;
        else if (gm[1].Y <= bottom.Y)
            drop = &top;
        if (!drop)
            continue;
        const TOLines at = GetOlinesLinesAtPoint(*drop, poly);
        for (qsizetype i = 1; i < at.size(); ++i)
            DeleteGeometricSameLineFromOlines(m, at[i]);
    }
    const TOLinesSet regions = GetClosedPolygonsOfOlines(m);

    if (trimedDiMianOLines.size() > 1) {
        TOLines marks{TLine(), SlopeEndMark(p1), SlopeEndMark(pn)};
        bool placed = false;
        bool failed = false;
        try {
            if (shortcuts) {
                // The same steps as CalculateSectionCoordinateForActive1605And1602
                // (and GetFromActiveCs1605Olines, whose failure without a route
                // the empty route stands for) with the route and profile read
                // before the working section is built, which takes no part in
                // the reads: without a route nothing is built and nothing thrown.
                const TOLines route = RouteProject::GetActiveCenterLineOlines();
                failed = route.isEmpty();
                if (!failed) {
                    TCenterLineCalculate centerLine;
                    centerLine.GetFromCs1605Olines(route);
                    TZDMCalculate zdm;
                    zdm.GetDataFromActiveZdmOlines();
                    TCrossSection work;
                    work.SetDataOLines(design);
                    work.CalculateSectionCoordinate(marks, &centerLine, &zdm);
                    placed = true;
                }
            } else {
                TCrossSection work;
                work.SetDataOLines(design);
                work.CalculateSectionCoordinateForActive1605And1602(marks);
                placed = true;
            }
        } catch (const std::exception&) {
            failed = true;
        }
        if (failed && GetIsCaculatePoint())
            throw TarvolaError(QStringLiteral("坡口坡脚坐标计算失败!"));
        keys.Set(QStringLiteral("LeftPtL="), Fixed(std::fabs(p1.X - base.X)));
        keys.Set(QStringLiteral("RightPtL="), Fixed(std::fabs(pn.X - base.X)));
        // Without a place on the route no plan coordinates are written: the
        // keys stay absent rather than holding made-up values.
        if (placed) {
            keys.Set(QStringLiteral("K="), GetString(marks[1].lineStr, QStringLiteral("K="), QString()));
            keys.Set(QStringLiteral("LenDis="), GetString(marks[1].lineStr, QStringLiteral("LenDis="), QString()));
            const char* sides[] = {"Left", "Right"};
            for (int i = 0; i < 2; ++i) {
                const QString& ms = marks[i + 1].lineStr;
                const QString side = QString::fromLatin1(sides[i]);
                keys.Set(side + QStringLiteral("PtL="), Fixed(std::fabs(GetDouble(ms, QStringLiteral("DisX="), 0))));
                keys.Set(side + QStringLiteral("PtX="), GetString(ms, QStringLiteral("PtX="), QString()));
                keys.Set(side + QStringLiteral("PtY="), GetString(ms, QStringLiteral("PtY="), QString()));
                keys.Set(side + QStringLiteral("PtH="), GetString(ms, QStringLiteral("PtH="), QString()));
            }
        }
    }

    double at = 0, aw = 0, lt = 0, lw = 0;
    for (qsizetype i = 1; i < regions.size(); ++i) {
        const TOLines& region = regions[i];
        bool touching = false;
        for (qsizetype k = 1; k < region.size() && !touching; ++k)
            touching = LiesOnSomeLine(region[k], groundGrid);
        const double area = TOlinesHelper::GetClosedPolyOlinesArea(region);
        if (std::fabs(area) <= 1e-6)
            continue;
        const TOlinesLimit extent = GetOlinesLimit(region);
        const double width = Width(extent);
        TPointsSet pc, chained;
        GetLineOlinesCrossPoints(ExtendLine(GetVerMiddleLineOfLimit(extent), 1, 1), region, pc);
        GetChainedPointsSetReversed(pc, chained);
        if (chained.size() < 2)
            throw TarvolaError(QStringLiteral("横断面戴帽发生错误，交点为空"));
        const QString n = QString::number(i);
        const bool fill = IsPointOnOlines(chained[1], d);
        keys.Set(QStringLiteral("Area") + n + QLatin1Char('='), Fixed(fill ? area : -area));
        keys.Set(QStringLiteral("L") + n + QLatin1Char('='), Fixed(fill ? width : -width));
        if (touching) {
            (fill ? at : aw) += area;
            (fill ? lt : lw) += width;
        }
    }
    keys.Set(QStringLiteral("At="), Fixed(at));
    keys.Set(QStringLiteral("Aw="), Fixed(aw));
    keys.Set(QStringLiteral("Lt="), Fixed(lt));
    keys.Set(QStringLiteral("Lw="), Fixed(lw));
    keys.Write();
    return summary;
}

TOLines TCrossSection::GetDataOlinesOfDesignAndDiMianAndPtOLines(const TOLinesSet& diMianXianOlinesSet,
                                                                 const TOLines& ptOlines) const
{
    const TOLines design = DesignPart();
    if (design.size() < 2)
        return {};
    const bool calcPoint = GetIsCaculatePoint();
    const bool alwaysTrimmed = GetIsAlwaysTrimedOrg();
    const double textH = GetTextH();
    const bool capping = GetIsTrimedDiMianXian() && !GetIsShowSanDian();

    static const char* const kHeaders[] = {"名称",    "日期",    "Hdm(m)",  "Ht/Hw(m)", "At(㎡)",   "Aw(㎡)",
                                           "LeftPtX", "LeftPtY", "LeftPtH", "RightPtX", "RightPtY", "RightPtH"};
    const int cols = calcPoint ? 12 : 6;
    QList<QStringList> rows;
    {
        QStringList h;
        for (int c = 0; c < cols; ++c)
            h << QString::fromUtf8(kHeaders[c]);
        rows << h;
    }

    TOLines candidate;
    TOLines groundPart;
    for (qsizetype i = 1; i < diMianXianOlinesSet.size(); ++i) {
        TOLines g = diMianXianOlinesSet[i];
        if (g.size() < 2)
            continue;
        const QString t = g[1].lineStr;
        const bool shown = GetBoolean(t, QStringLiteral("IsEnable="), false);
        TOLines trimOrg, trimGround;
        TLine summary;
        bool hasSummary = false;
        if (capping) {
            summary = DaiMaoForDiMianXian(g, trimOrg, trimGround);
            hasSummary = !summary.lineStr.isEmpty();
        }
        if (shown && capping) {
            if (trimOrg.size() > 1 && (candidate.size() < 2 || Width(trimOrg) > Width(candidate)))
                candidate = trimOrg;
            if (trimGround.size() > 1) {
                const TColor color = g[1].LineColor;
                g = trimGround;
                SetOlinesLineColor(color, g);
                g[1].lineStr = t;
            }
            const QString& ss = summary.lineStr;
            auto num = [&](const char* key, int decimals) {
                return FormatFixed(GetDouble(ss, QString::fromLatin1(key), 0), decimals);
            };
            QStringList r;
            r << GetString(t, QStringLiteral("Name="), QString()) << DateText(GetDouble(t, QStringLiteral("Date="), 0))
              << num("Hdm=", 3) << num("Hsd=", 3) << num("At=", 3) << num("Aw=", 3);
            if (calcPoint)
                r << num("LeftPtY=", 4) << num("LeftPtX=", 4) << num("LeftPtH=", 4) << num("RightPtY=", 4)
                  << num("RightPtX=", 4) << num("RightPtH=", 4);
            rows << r;
        }
        SetOlinesDeleted(!shown, g);
        g[1].pageName = hasSummary ? summary.lineStr : QString();
        for (qsizetype k = 1; k < g.size(); ++k) {
            Parse(g[k].lineStr, QStringLiteral("DMX="), QStringLiteral("1"));
            Parse(g[k].lineStr, QStringLiteral("DiMianXianXH="), QString::number(i));
            groundPart.append(g[k]);
        }
    }

    TOLines designPart = design;
    if (candidate.size() > 1 && (alwaysTrimmed || Width(design) < Width(candidate))) {
        const TUserDefPoint base = GetBasePt();
        designPart = candidate;
        CopyLineText(designPart[1], design[1]);
        SetOlinesOrgPoint(designPart, base, QStringLiteral("cenPtX="), QStringLiteral("cenPtY="));
    }
    SetLineStrOfOlines(designPart, QStringLiteral("org="), 1);
    SetOlinesLineColor(255, designPart);

    TOLines out = designPart;
    out.reserve(designPart.size() + groundPart.size() + ptOlines.size());
    for (const TLine& l : groundPart)
        out.append(l);

    if (rows.size() > 1) {
        TMyDrawGrid grid;
        grid.SetTextH(textH);
        grid.SetDefaultRowHeight(1.1 * textH);
        grid.SetRowCount(int(rows.size()));
        grid.SetColCount(cols);
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < cols; ++c)
                grid.SetCells(r + 1, c + 1, rows[r][c]);
        grid.AutoColSize();
        grid.LeftTopPoint = GetBasePt();
        TOLines table = grid.GetGridOlines();
        TOLines visible;
        for (qsizetype k = 1; k < out.size(); ++k)
            if (!out[k].lsDeleted && out[k].tag1 != 999)
                AppendLineToOlinesKeepZero(visible, out[k]);
        const TOlinesLimit v = GetOlinesLimit(visible);
        const double vh = v.IsEmpty() ? 0 : v.MaxY - v.MinY;
        const double cy = v.IsEmpty() ? GetBasePt().Y : (v.MinY + v.MaxY) / 2;
        const TUserDefPoint target{GetBasePt().X, cy - 0.7 * vh - 2.1 * textH};
        const TUserDefPoint top = GetOlinesTopMidPoint(table);
        table = MoveOlinesByOffset(table, target.X - top.X, target.Y - top.Y);
        SetLineStrOfOlines(table, QStringLiteral("ShowGrid="), 1);
        for (qsizetype k = 1; k < table.size(); ++k)
            out.append(table[k]);
    }

    for (qsizetype k = 1; k < ptOlines.size(); ++k) {
        TLine l = ptOlines[k];
        Parse(l.lineStr, QStringLiteral("PtOlines="), QStringLiteral("1"));
        out.append(l);
    }
    SetOlinesUseTypeExceptTextAndArrow(kCrossSectionKind, out);
    return out;
}

TOLines TCrossSection::GetDataOlinesOfScale(double scale) const
{
    TOLines o = GetDataOlines();
    if (o.size() < 2)
        return o;
    const TUserDefPoint base = GetBasePt();
    TBasicPropertySettings settings;
    settings.Scale = scale;
    o = ScaleOlinesAbout(o, base, settings);
    // The base point keeps its place: its offsets are stored against the
    // extent of the design lines, which scaling changed.
    TOLines org = ExtractOlinesByIntValue(o, QStringLiteral("org="), 1);
    if (org.size() > 1) {
        SetOlinesOrgPoint(org, base, QStringLiteral("cenPtX="), QStringLiteral("cenPtY="));
        CopyLineText(o[1], org[1]);
    }
    Parse(o[1].lineStr, QStringLiteral("IsModel="), QStringLiteral("0"));
    return o;
}

TOLines TCrossSection::GetPtOlinesFormOlines(const TOLines& orgOLines)
{
    TPointsSet points;
    for (qsizetype i = 1; i < orgOLines.size(); ++i) {
        AppendNoSamePoint(GetLineStartPoint(orgOLines[i]), points);
        AppendNoSamePoint(GetLineEndPoint(orgOLines[i]), points);
    }
    TOLines marks;
    for (qsizetype i = 1; i < points.size(); ++i) {
        TLine c = CreateCircleLine(points[i], kMarkRadius);
        c.tag1 = 100;
        AppendLineToOlinesKeepZero(marks, c);
    }
    return marks;
}
