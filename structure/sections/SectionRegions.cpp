#include "sections/SectionRegions.h"

#include "sections/SectionPolygons.h"
#include "sections/SteelSections.h"

#include "kernel/CanvasDraw.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineTransform.h"
#include "lines/OlinesChains.h"
#include "lines/OlinesIntersections.h"
#include "lines/OlinesOrdering.h"
#include "objects/GeoEquality.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/ObjectKinds.h"
#include "sections/ClosedOutlines.h"
#include "sections/SectionData.h"
#include "select/OlinesSelect.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr TColor kBoundMarkColor = 0xFF0000;
constexpr int kValueSectionCode = 88;

bool Near(double a, double b, double tol) { return std::abs(a - b) <= tol; }

bool IsVerticalOn(const TLine& l, double x)
{
    return std::abs(l.r) < 1e-9 && Near(GetLineStartPoint(l).X, x, 1e-6) && Near(GetLineEndPoint(l).X, x, 1e-6);
}

TOLines MovedBy(const TOLines& o, double dx, double dy)
{
    TOLines out = o;
    for (qsizetype i = 1; i < out.size(); ++i)
        out[i] = MoveLineByOffset(out[i], dx, dy);
    return out;
}

// Mark start points, distinct and from left to right.
TPointsSet MarkStarts(const TOLines& marks)
{
    TPointsSet starts{TUserDefPoint{}};
    for (qsizetype i = 1; i < marks.size(); ++i)
        starts.append(GetLineStartPoint(marks[i]));
    TPointsSet sorted;
    GetArrangedNoSamePointsSet(starts, sorted);
    return sorted;
}

TOLines Cut(const TOLines& o)
{
    TOLines pieces;
    SplitOlinesAtIntersections(o, pieces);
    return pieces;
}

} // namespace

TOLines CreateSecRegionBoundLines(const TOLines& section)
{
    TOLines marks{TLine()};
    if (section.size() < 2)
        return marks;
    const TOlinesLimit box = GetOlinesLimit(section);
    TPointsSet ends{TUserDefPoint{}};
    for (qsizetype i = 1; i < section.size(); ++i) {
        ends.append(GetLineStartPoint(section[i]));
        ends.append(GetLineEndPoint(section[i]));
    }
    TPointsSet points;
    GetArrangedNoSamePointsSet(ends, points);
    TOLines chords{TLine()};
    for (qsizetype k = 1; k < points.size(); ++k) {
        const double x = points[k].X;
        const TLine v = GetLineFromTwoPoint({x, box.MinY - 1000}, {x, box.MaxY + 1000});
        TOLines with = section;
        with.append(v);
        const TOLines pieces = RemoveRepeatedLinesOfOlines(Cut(with));
        for (qsizetype i = 1; i < pieces.size(); ++i) {
            const TLine& p = pieces[i];
            if (!IsVerticalOn(p, x))
                continue;
            bool atEnd = false;
            for (const TUserDefPoint& e : {GetLineStartPoint(p), GetLineEndPoint(p)})
                atEnd = atEnd || IsSamePoint(e, GetLineStartPoint(v)) || IsSamePoint(e, GetLineEndPoint(v));
            if (!atEnd)
                AppendNoSameLineToOlines(p, chords);
        }
    }
    if (chords.size() < 2)
        return marks;
    const double yStart = GetLineStartPoint(chords[1]).Y;
    TPointsSet positions{TUserDefPoint{}};
    for (qsizetype i = 1; i < chords.size(); ++i) {
        const TUserDefPoint p{GetLineStartPoint(chords[i]).X, yStart};
        if (std::none_of(positions.begin() + 1, positions.end(),
                         [&](const TUserDefPoint& q) { return GetDistanceOfTwoPoint(p, q) < 1e-4; }))
            positions.append(p);
    }
    const double d = (box.MaxY - box.MinY) + ViewerLengthToUser(50);
    for (qsizetype i = 1; i < positions.size(); ++i) {
        const double x = positions[i].X;
        TLine m = GetLineFromTwoPoint({x, yStart - d}, {x, yStart - d - ViewerLengthToUser(50)});
        SetLineValue(m, QStringLiteral("JX="), 4);
        m.LineGroupUseType = kMultiIndicatorLineKind;
        m.LineColor = kBoundMarkColor;
        marks.append(m);
    }
    return marks;
}

TOLines CutSecOlinesBetweenVerticals(const TOLines& section, double a, double b)
{
    TOLines plain = section;
    InitializeOlinesProperty(plain);
    if (plain.size() < 2)
        return plain;
    TOLines with = plain;
    // The cuts span the whole section whatever its height.
    const TOlinesLimit box = GetOlinesLimit(with);
    const double y0 = box.MinY - 1, y1 = box.MaxY + 1;
    const TLine v1 = GetLineFromTwoPoint({a, y0}, {a, y1});
    const TLine v2 = GetLineFromTwoPoint({b, y0}, {b, y1});
    with.append(v1);
    with.append(v2);
    TOLines part = GetOlinesLinesBetweenTwoVerLines(v1, v2, RemoveOlinesDanglingLines(Cut(with)));
    InitializeOlinesProperty(part);
    part = DeleteOlinesCoveredLines(part);
    part = RemoveOlinesDanglingLines(part);
    // Pieces of the cuts through a void (a cell, or the gap between two
    // loops) bound nothing: without them a loop between two gaps keeps its
    // edge on the cut, which the inner-line rule would take for a void piece.
    const TOutlineLoops material = GetOutlineLoops(plain);
    const auto inVoid = [&](const TLine& l) {
        if (std::abs(l.r) > 1e-9 || material.polys.isEmpty())
            return false;
        const TUserDefPoint s = GetLineStartPoint(l), e = GetLineEndPoint(l);
        if (!(IsVerticalOn(l, a) || IsVerticalOn(l, b)))
            return false;
        const TUserDefPoint m{(s.X + e.X) / 2, (s.Y + e.Y) / 2};
        int depth = 0;
        for (const TOutlinePolygon& p : material.polys)
            depth += PolygonContains(p, m) ? 1 : 0;
        return depth % 2 == 0 && !IsPointOnOlines(m, plain);
    };
    TOLines kept{TLine()};
    for (qsizetype i = 1; i < part.size(); ++i)
        if (!inVoid(part[i]))
            kept.append(part[i]);
    return DeleteOlinesInnerVerLines(RemoveOlinesDanglingLines(kept));
}

namespace {

// The section moved with the middle of the top edge of its bounding box onto
// the origin, its lines plain.
TOLines TopMidAtOrigin(const TOLines& section)
{
    const TUserDefPoint topMid = GetOlinesTopMidPoint(section);
    TOLines copy = MovedBy(section, -topMid.X, -topMid.Y);
    InitializeOlinesProperty(copy);
    return copy;
}

// The X of the region boundaries of a section placed by TopMidAtOrigin,
// left to right, within its bounding box.
QList<double> RegionBoundXs(const TOLines& copy)
{
    const TOlinesLimit box = GetOlinesLimit(copy);
    QList<double> xs;
    const TPointsSet starts = MarkStarts(CreateSecRegionBoundLines(copy));
    for (qsizetype i = 1; i < starts.size(); ++i)
        if (starts[i].X >= box.MinX - 1e-6 && starts[i].X <= box.MaxX + 1e-6)
            xs.append(starts[i].X);
    return xs;
}

// A piece of a section between the cuts x = xa and x = xb, which pass
// through every vertex: a trapezium given by its top and bottom at each cut.
struct TStripPiece
{
    double topA = 0, bottomA = 0, topB = 0, bottomB = 0;
};

// The pieces of a section of straight lines between two neighbouring cuts,
// top down: the lines crossing the middle of the strip, sorted, bound
// material and void in turn. False when a vertex between the cuts, an arc
// or an odd crossing leaves the pieces unknown.
bool StripPieces(const TOLines& section, double xa, double xb, QList<TStripPiece>& pieces)
{
    const double xm = (xa + xb) / 2;
    for (qsizetype i = 1; i < section.size(); ++i)
        for (const TUserDefPoint& q : {GetLineStartPoint(section[i]), GetLineEndPoint(section[i])})
            if (q.X > xa + 1e-4 && q.X < xb - 1e-4)
                return false;
    struct Crossing
    {
        double atA, atM, atB;
    };
    QList<Crossing> c;
    for (qsizetype i = 1; i < section.size(); ++i) {
        const TUserDefPoint p = GetLineStartPoint(section[i]), q = GetLineEndPoint(section[i]);
        if (std::min(p.X, q.X) >= xm || std::max(p.X, q.X) <= xm)
            continue;
        if (std::abs(section[i].r) > 1e-9)
            return false;
        const auto y = [&](double x) { return p.Y + (q.Y - p.Y) * (x - p.X) / (q.X - p.X); };
        c << Crossing{y(xa), y(xm), y(xb)};
    }
    if (c.isEmpty() || c.size() % 2 != 0)
        return false;
    std::sort(c.begin(), c.end(), [](const Crossing& u, const Crossing& v) { return u.atM > v.atM; });
    pieces.clear();
    for (qsizetype i = 0; i + 1 < c.size(); i += 2)
        pieces << TStripPiece{c[i].atA, c[i + 1].atA, c[i].atB, c[i + 1].atB};
    return true;
}

TOLines PieceLoop(const TStripPiece& p, double xa, double xb)
{
    TOLines o{TLine()};
    const TUserDefPoint c[4] = {{xa, p.topA}, {xb, p.topB}, {xb, p.bottomB}, {xa, p.bottomA}};
    for (int i = 0; i < 4; ++i)
        if (GetDistanceOfTwoPoint(c[i], c[(i + 1) % 4]) > 1e-9)
            o.append(GetLineFromTwoPoint(c[i], c[(i + 1) % 4]));
    return o;
}

// The pieces of `fewer` (top down) slit so that there are as many as in
// `more`, piece for piece one above the other: every piece of `more` lies
// over one piece of `fewer` at the middle of the strip, and a piece of
// `fewer` under several is slit through their gaps, each slit at the same
// share of its height at each cut as the gap's middle has of theirs. False
// when the pieces do not lie so.
bool SlitToMatch(QList<TStripPiece>& fewer, const QList<TStripPiece>& more)
{
    const auto mid = [](const TStripPiece& p) { return (p.topA + p.topB + p.bottomA + p.bottomB) / 4; };
    QList<TStripPiece> out;
    qsizetype j = 0;
    for (const TStripPiece& p : fewer) {
        // The pieces of `more` whose middle lies within this piece's height.
        QList<TStripPiece> over;
        while (j < more.size() && mid(more[j]) > (p.bottomA + p.bottomB) / 2 - 1e-9) {
            if (mid(more[j]) > (p.topA + p.topB) / 2 + 1e-9)
                return false;
            over << more[j++];
        }
        if (over.isEmpty())
            return false;
        TStripPiece rest = p;
        const double spanA = over.first().topA - over.last().bottomA, spanB = over.first().topB - over.last().bottomB;
        for (qsizetype g = 0; g + 1 < over.size(); ++g) {
            const double gapA = (over[g].bottomA + over[g + 1].topA) / 2,
                         gapB = (over[g].bottomB + over[g + 1].topB) / 2;
            const double shareA = spanA > 1e-12 ? (over.first().topA - gapA) / spanA : 0.5;
            const double shareB = spanB > 1e-12 ? (over.first().topB - gapB) / spanB : 0.5;
            const double yA = p.topA - shareA * (p.topA - p.bottomA), yB = p.topB - shareB * (p.topB - p.bottomB);
            out << TStripPiece{rest.topA, yA, rest.topB, yB};
            rest.topA = yA;
            rest.topB = yB;
        }
        out << rest;
    }
    if (j != more.size() || out.size() != more.size())
        return false;
    fewer = out;
    return true;
}

// The closed loops of the section between neighbouring cuts, strip by strip
// from left to right; within a strip top down when asked (two sections'
// loops then pair by position).
QList<TOLinesSet> LoopsBetweenCuts(const TOLines& copy, const QList<double>& xs, bool topDown)
{
    QList<TOLinesSet> strips;
    for (qsizetype k = 0; k + 1 < xs.size(); ++k) {
        // A strip of straight lines is its trapezia, top down; found as
        // loops, two that touch at a point on a cut (a cell's corner there)
        // would be lost.
        if (QList<TStripPiece> pieces; StripPieces(copy, xs[k], xs[k + 1], pieces)) {
            TOLinesSet strip{TOLines()};
            for (const TStripPiece& p : pieces)
                strip.append(PieceLoop(p, xs[k], xs[k + 1]));
            strips.append(strip);
            continue;
        }
        const TOLinesSet loops = GetOlinesClosedLoops(CutSecOlinesBetweenVerticals(copy, xs[k], xs[k + 1]));
        QList<TOLines> sorted(loops.begin() + std::min<qsizetype>(1, loops.size()), loops.end());
        if (topDown)
            std::stable_sort(sorted.begin(), sorted.end(), [](const TOLines& a, const TOLines& b) {
                return GetOlinesLimit(a).MaxY > GetOlinesLimit(b).MaxY;
            });
        TOLinesSet strip{TOLines()};
        strip.append(sorted);
        strips.append(strip);
    }
    return strips;
}

TOLinesSet Flattened(const QList<TOLinesSet>& strips)
{
    TOLinesSet out{TOLines()};
    for (const TOLinesSet& s : strips)
        for (qsizetype i = 1; i < s.size(); ++i)
            out.append(s[i]);
    return out;
}

} // namespace

TOLinesSet SplitSecOlinesByRegionBounds(const TOLines& section)
{
    if (section.size() < 2)
        return TOLinesSet{TOLines()};
    const TOLines copy = TopMidAtOrigin(section);
    return Flattened(LoopsBetweenCuts(copy, RegionBoundXs(copy), false));
}

bool SplitSecOlinesPairByRegionBounds(const TOLines& first, const TOLines& second, TOLinesSet& firstStrips,
                                      TOLinesSet& secondStrips)
{
    firstStrips = secondStrips = TOLinesSet{TOLines()};
    if (first.size() < 2 || second.size() < 2)
        return false;
    const TOLines a = TopMidAtOrigin(first), b = TopMidAtOrigin(second);
    const TOlinesLimit boxA = GetOlinesLimit(a), boxB = GetOlinesLimit(b);
    // Both ends must span the same width, or a strip of one has no
    // counterpart in the other.
    if (!Near(boxA.MinX, boxB.MinX, 1e-4) || !Near(boxA.MaxX, boxB.MaxX, 1e-4))
        return false;
    QList<double> xs = RegionBoundXs(a) + RegionBoundXs(b);
    std::sort(xs.begin(), xs.end());
    QList<double> cuts;
    for (double x : xs)
        if (cuts.isEmpty() || x - cuts.last() >= 1e-4)
            cuts.append(x);
    QList<TOLinesSet> sa = LoopsBetweenCuts(a, cuts, true), sb = LoopsBetweenCuts(b, cuts, true);
    if (sa.size() != sb.size())
        return false;
    // Where a cell reaches into a strip at one end only (its corners moved
    // between the ends), the strip's pieces are taken from the lines
    // crossing it, and the other end's pieces there are slit where the cell
    // closes up: the cell tapers to nothing between the two ends.
    for (qsizetype k = 0; k < sa.size(); ++k) {
        if (sa[k].size() == sb[k].size())
            continue;
        QList<TStripPiece> pa, pb;
        if (!StripPieces(a, cuts[k], cuts[k + 1], pa) || !StripPieces(b, cuts[k], cuts[k + 1], pb))
            return false;
        if (pa.size() != pb.size() && !SlitToMatch(pa.size() < pb.size() ? pa : pb, pa.size() < pb.size() ? pb : pa))
            return false;
        sa[k] = sb[k] = TOLinesSet{TOLines()};
        for (qsizetype i = 0; i < pa.size(); ++i) {
            sa[k].append(PieceLoop(pa[i], cuts[k], cuts[k + 1]));
            sb[k].append(PieceLoop(pb[i], cuts[k], cuts[k + 1]));
        }
    }
    firstStrips = Flattened(sa);
    secondStrips = Flattened(sb);
    return true;
}

TOLinesSet CreateSecMeshOlines(const TOLines& outline)
{
    TOLinesSet mesh{TOLines()};
    const TOLines section = CreateSectionOlinesFromOutline(outline, false);
    if (section.size() < 2)
        return mesh;
    const TOLinesSet strips = SplitSecOlinesByRegionBounds(section);
    for (qsizetype s = 1; s < strips.size(); ++s) {
        TOLines o{TLine()};
        for (qsizetype i = 1; i < strips[s].size(); ++i) {
            const TLine& l = strips[s][i];
            if (std::abs(l.r) < 1e-9) {
                o.append(l);
                continue;
            }
            TOLines pieces;
            DivideLineEqually(l, 5, pieces);
            for (qsizetype k = 1; k < pieces.size(); ++k)
                o.append(pieces[k]);
        }
        mesh.append(o);
    }
    return mesh;
}

bool IsSameSectionValues(double area1, double iyc1, double ixc1, double area2, double iyc2, double ixc2)
{
    const auto same = [](double a, double b) {
        return std::abs(a - b) <= 1e-6 * std::max(std::abs(a), std::abs(b)) + 1e-15;
    };
    return same(area1, area2) && same(iyc1, iyc2) && same(ixc1, ixc2);
}

bool IsSameSection(const TOLines& a, const TOLines& b)
{
    const TSectionData x = GetSectionDataOfSecOlines(a), y = GetSectionDataOfSecOlines(b);
    return IsSameSectionValues(x.Area, x.Iyc, x.Ixc, y.Area, y.Iyc, y.Ixc);
}

namespace {

int Code(const TLine& l, const char* key) { return int(std::lround(GetLineValue(l, QString::fromLatin1(key)))); }

// The first candidate the element line matches: by its values for code 88
// without a catalogue index, by its code and index otherwise.
int MatchingCandidate(const TLine& ele, const TOLinesSet& candidates)
{
    const int type = Code(ele, "xgLx="), index = Code(ele, "xgGg=");
    for (qsizetype c = 1; c < candidates.size(); ++c) {
        if (candidates[c].size() < 2)
            continue;
        if (type == kValueSectionCode && index == 0) {
            const TSectionData d = GetSectionDataOfSecOlines(candidates[c]);
            if (IsSameSectionValues(GetLineValue(ele, QStringLiteral("a=")), GetLineValue(ele, QStringLiteral("iy=")),
                                    GetLineValue(ele, QStringLiteral("ix=")), d.Area, d.Iyc, d.Ixc))
                return int(c);
        } else if (type > 0 && index > 0 && Code(candidates[c][1], "xgLx=") == type &&
                   Code(candidates[c][1], "xgGg=") == index) {
            return int(c);
        }
    }
    return 0;
}

} // namespace

double NumberEleSections(TOLines& elements, TOLinesSet& sections)
{
    sections = TOLinesSet{TOLines()};
    if (elements.size() < 2)
        return 0;
    const TUserDefPoint bl = GetOlinesBottomLeftPoint(elements);
    const TUserDefPoint p{RoundToDigits(bl.X, 3), RoundToDigits(bl.Y, 3)};
    auto placed = [&](const TOLines& o) {
        const TUserDefPoint c = GetOlinesBottomLeftPoint(o);
        return MovedBy(o, p.X - c.X, p.Y - c.Y);
    };
    TOLinesSet candidates{TOLines()};
    const TOLinesSet onPages = GetAllPagesOlinesSetOfUseType(kSectionKind);
    for (qsizetype i = 1; i < onPages.size(); ++i)
        AppendOlinesToSetIfGeometricNew(placed(onPages[i]), candidates);
    int lastType = 0, lastIndex = 0;
    for (qsizetype k = 1; k < elements.size(); ++k) {
        const int type = Code(elements[k], "xgLx="), index = Code(elements[k], "xgGg=");
        if (type == kValueSectionCode || (type == lastType && index == lastIndex))
            continue;
        lastType = type;
        lastIndex = index;
        const int n = std::max(1, Code(elements[k], "nSec="));
        TOLines built =
            CreateSteelShapeSecOlines(type, index, n, {0, 0}, GetLineValue(elements[k], QStringLiteral("DIS=")));
        if (built.size() < 2)
            continue;
        built = placed(built);
        SetLineValue(built[1], QStringLiteral("xgLx="), type);
        SetLineValue(built[1], QStringLiteral("xgGg="), index);
        AppendOlinesToSetIfGeometricNew(built, candidates);
    }
    TOLinesSet chosen{TOLines()};
    int count = 0;
    for (qsizetype k = 1; k < elements.size(); ++k)
        if (const int c = MatchingCandidate(elements[k], candidates)) {
            AppendOlinesToSetIfGeometricNew(candidates[c], chosen);
            ++count;
        }
    if (count != elements.size() - 1)
        return 0;
    for (qsizetype s = 1; s < chosen.size(); ++s)
        SetLineValue(chosen[s][1], QStringLiteral("SecID="), double(s));
    for (qsizetype k = 1; k < elements.size(); ++k) {
        // Several chosen sections can match: the last one's number stands.
        for (qsizetype s = 1; s < chosen.size(); ++s)
            if (MatchingCandidate(elements[k], TOLinesSet{TOLines(), chosen[s]}) == 1)
                SetLineValue(elements[k], QStringLiteral("SecID="), double(s));
    }
    sections = chosen;
    return double(chosen.size() - 1);
}
