#include "sections/TypeSectionGj.h"

#include "canvas/Canvas.h"
#include "kernel/DimensionObjects.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineRelations.h"
#include "kernel/LineTransform.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "project/ProjectManagerEx.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "sections/BarRounding.h"
#include "sections/GjDots.h"
#include "sections/TypeBoxSection.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kFar = 100;

TUserDefPoint S(const TLine& l) { return GetLineStartPoint(l); }
TUserDefPoint E(const TLine& l) { return GetLineEndPoint(l); }
TUserDefPoint At(const TUserDefPoint& p, double dx, double dy) { return {p.X + dx, p.Y + dy}; }
TLine Seg(const TUserDefPoint& a, const TUserDefPoint& b) { return GetLineFromTwoPoint(a, b); }
double O(double d) { return GetGjOuterDiameter(d); }

// The straight line lengthened by a at its start and b at its end (shortened when negative).
TLine Lengthen(const TLine& l, double a, double b)
{
    const TUserDefPoint s = S(l), e = E(l);
    const double len = std::hypot(e.X - s.X, e.Y - s.Y);
    if (len <= 0)
        return l;
    const double ux = (e.X - s.X) / len, uy = (e.Y - s.Y) / len;
    return SetLineEnds(l, {s.X - ux * a, s.Y - uy * a}, {e.X + ux * b, e.Y + uy * b});
}

TLine Vertical(const TUserDefPoint& p) { return Seg(At(p, 0, -kFar), At(p, 0, kFar)); }
TUserDefPoint Cross(const TLine& a, const TLine& b) { return GetExtendedLinesCrossPoint(a, b); }

TOLines Moved(const TOLines& o, double dy)
{
    TOLines r = o;
    for (qsizetype i = 1; i < r.size(); ++i)
        r[i] = MoveLineByOffset(r[i], 0, dy);
    return r;
}

TGjData Record(const QString& name, double d)
{
    TGjData g;
    InitGjData(g);
    g.gjClass = 1;
    g.gjCount = 1;
    g.numbering = name;
    g.Number = GetGjNumberOfName(name);
    g.gjD = d;
    return g;
}

// A bar of the group: the lines' geometry with the group's record.
TOLines Bar(const QList<TLine>& lines, const QString& name, double d)
{
    TOLines o{TLine{}};
    for (const TLine& l : lines)
        o.append(Seg(S(l), E(l)));
    SetGjDataOfOlines(o, Record(name, d));
    return o;
}

// A hook of length h hanging from p (downwards for h < 0), drawn towards p
// when it leads into the bar and away from p when it ends it.
TLine HookInto(const TUserDefPoint& p, double h) { return Seg(At(p, 0, h), p); }
TLine HookOutOf(const TUserDefPoint& p, double h) { return Seg(p, At(p, 0, h)); }

// Every dot of the row with the group's record (the dots stay kind 1903).
TOLines NamedDots(const TOLines& row, const QString& name, double d)
{
    TOLines out{TLine{}};
    for (qsizetype i = 1; i < row.size(); ++i) {
        TOLines one{TLine{}, row[i]};
        SetGjDataOfOlines(one, Record(name, d));
        one[1].LineGroupUseType = kGjDotKind;
        out.append(one[1]);
    }
    return out;
}

TOLines Stirrup(const TLine& a, const TLine& b, double e, double d)
{
    TOLines s = CreateStirrupGjOlines(a, b, e, d);
    SetGjDataOfOlines(s, Record(QStringLiteral("N15"), d));
    return s;
}

bool IsHorizontal(const TLine& l) { return std::fabs(E(l).Y - S(l).Y) < 1e-9; }
bool IsVertical(const TLine& l) { return std::fabs(E(l).X - S(l).X) < 1e-9; }

// The upper (or lower) side of a cell from its left face to its right face,
// each line running left to right: the plate's line with the haunches beside it.
TOLines CellSide(const TOLines& cell, bool upper)
{
    double lo = std::numeric_limits<double>::max(), hi = std::numeric_limits<double>::lowest();
    for (qsizetype i = 1; i < cell.size(); ++i)
        for (const TUserDefPoint& p : {S(cell[i]), E(cell[i])}) {
            lo = std::min(lo, p.Y);
            hi = std::max(hi, p.Y);
        }
    const double mid = (lo + hi) / 2;
    QList<TLine> side;
    for (qsizetype i = 1; i < cell.size(); ++i) {
        const TLine& l = cell[i];
        if (IsVertical(l) || ((S(l).Y + E(l).Y) / 2 > mid) != upper)
            continue;
        side.append(S(l).X <= E(l).X ? l : GetReverseLine(l));
    }
    std::sort(side.begin(), side.end(), [](const TLine& a, const TLine& b) { return S(a).X < S(b).X; });
    TOLines o{TLine{}};
    o.append(side);
    return o;
}

// The plate's own line of a cell side: its horizontal line lengthened by 100.
TOLines StraightSide(const TOLines& side)
{
    for (qsizetype i = 1; i < side.size(); ++i)
        if (IsHorizontal(side[i]))
            return TOLines{TLine{}, Lengthen(side[i], kFar, kFar)};
    return side;
}

void Require(bool ok, const char16_t* message)
{
    if (!ok)
        throw TarvolaError(QString::fromUtf16(message));
}

class TLayout
{
public:
    TLayout(TCanvas& canvas, const TOLines& section, const TTypeSecGjData& g, double fontSize)
        : canvas_(canvas), sec_(section), g_(g), fontSize_(fontSize)
    {
        out_.bars.append(TOLines{});
        out_.dimensions.append(TOLines{});
    }

    TTypeSecGjLayout Run();

private:
    void add(const TOLines& o)
    {
        if (o.size() > 1)
            out_.bars.append(o);
    }
    void addDots(const TOLines& row)
    {
        for (qsizetype i = 1; i < row.size(); ++i)
            out_.bars.append(TOLines{TLine{}, row[i]});
    }
    void addMark(const TOLines& row, double h, double angle)
    {
        if (row.size() > 1)
            add(CreateGjDotRowMarkOlines(canvas_, row, 1, angle, h, fontSize_));
    }
    void dim(const TLine& l, double offset)
    {
        TOLines d;
        CreateDimensionOlinesAtScale(l, d, offset, GjDimensionScale(fontSize_));
        if (d.size() > 1)
            out_.dimensions.append(d);
    }
    // A row split into its straight groups, each marked; with more than one
    // group the first and third (the haunches) get the steeper angle.
    void addGroupedMarks(const TOLines& row, double angle, double haunchAngle)
    {
        const TOLinesSet groups = GroupGjDotOlines(row);
        for (qsizetype k = 1; k < groups.size(); ++k)
            addMark(groups[k], 0.4, groups.size() - 1 > 1 && (k == 1 || k == 3) ? haunchAngle : angle);
    }

    TCanvas& canvas_;
    const TOLines& sec_;
    const TTypeSecGjData& g_;
    double fontSize_;
    TTypeSecGjLayout out_;
};

TTypeSecGjLayout TLayout::Run()
{
    const TTypeSecOlinesData D = GetTypeBoxSectionOlines(sec_, 1);
    const double tpUpSec = g_.tpUpSecGjData.gjD, tpUpHor = g_.tpUpHorGjData.gjD;
    const double tpBtmSec = g_.tpBtmSecGjData.gjD, tpBtmHor = g_.tpBtmHorGjData.gjD;
    const double bpUpSec = g_.bpUpSecGjData.gjD, bpUpHor = g_.bpUpHorGjData.gjD;
    const double bpBtmSec = g_.bpBtmSecGjData.gjD, bpBtmHor = g_.bpBtmHorGjData.gjD;
    const double flangeHor = g_.flangeHorGjData.gjD, flangeBtmSec = g_.flangeBtmSecGjData.gjD;
    const double webSideSec = g_.webSideSecGjData.gjD, webUpSec = g_.webUpSecGjData.gjD;
    const double guJin = g_.guJinGjData.gjD;
    const double netDis = g_.netDis, outDis = g_.outDis;
    for (double d : {tpUpSec, tpUpHor, tpBtmSec, tpBtmHor, bpUpSec, bpUpHor, bpBtmSec, bpBtmHor, flangeHor,
                     flangeBtmSec, webSideSec, webUpSec, guJin})
        Require(d > 0, u"钢筋直径须大于0，操作失败！");
    Require(g_.tpGjSecSegL > std::max(O(tpUpSec), O(tpBtmSec)) && g_.bpGjSecSegL > std::max(O(bpUpSec), O(bpBtmSec)) &&
                g_.webSideGjSegL > O(webSideSec),
            u"钢筋间距须大于钢筋外径，操作失败！");
    Require(g_.webGjCount >= 1, u"腹板纵向钢筋根数须大于0，操作失败！");
    const bool endSec = std::lround(GetLineValue(sec_[1], QStringLiteral("endSec="))) == 1;
    const TUserDefPoint P0 = S(sec_[1]);
    const double topW = D.topWidth;
    const double topY = S(D.topLine).Y;
    const TLine Lb = MoveLineByOffset(D.btmLine, 0, D.btmPlateH + D.downGenleiB);
    const TLine Lt = MoveLineByOffset(D.topLine, 0, -(D.topPlateH + D.upGenleiB));

    // N9: over the whole deck, legs turned down at both tips.
    const double y9 = -(O(tpUpHor) + O(tpUpSec) / 2 + netDis);
    const TOLines a1{TLine{}, CreateGjDotLine(At(P0, outDis, y9), tpUpSec)};
    const TOLines a2{TLine{}, CreateGjDotLine(At(P0, topW - outDis, y9), tpUpSec)};
    const TOLines raw9 = CreateGjOlinesBetweenPoints(a1, a2, true, CeilToFiveCm(10, tpUpHor), tpUpHor);
    const TOLines n9 = Bar({raw9[1], raw9[2], raw9[3]}, QStringLiteral("N9"), tpUpHor);
    const TLine M9 = n9[2];

    // N11: under the bottom plate and up the outer web faces to the level of
    // N9, hooked into the box there.
    const double y11 = O(bpBtmHor) + O(bpBtmSec) / 2 + netDis;
    const TOLines b1{TLine{}, CreateGjDotLine(At(S(D.btmLine), outDis, y11), bpBtmSec)};
    const TOLines b2{TLine{}, CreateGjDotLine(At(E(D.btmLine), -outDis, y11), bpBtmSec)};
    const TOLines raw11 = CreateGjOlinesBetweenPoints(b1, b2, false, kFar, bpBtmHor);
    const TLine m9x = Lengthen(M9, kFar, kFar);
    const TUserDefPoint t1 = Cross(raw11[1], m9x), t3 = Cross(raw11[3], m9x);
    const TLine leg1 = Seg(t1, E(raw11[1])), leg2 = Seg(S(raw11[3]), t3);
    const double l5b = CeilToFiveCm(5, bpBtmHor);
    const TOLines n11 =
        Bar({Seg(At(t1, l5b, 0), t1), leg1, raw11[2], leg2, Seg(t3, At(t3, -l5b, 0))}, QStringLiteral("N11"), bpBtmHor);
    const TLine M11 = n11[3];

    // N12: on the bottom plate between the legs of N11, hooks down.
    const TLine base12 = Lengthen(D.btmUpLine, kFar, 1000);
    const TLine main12 = CreateGjOlinesParallelToLine(Seg(Cross(base12, leg1), Cross(base12, leg2)),
                                                      Record(QStringLiteral("N12"), bpUpHor), false, netDis);
    const double l5u = CeilToFiveCm(5, bpUpHor);
    TOLines n12 = Bar({HookInto(S(main12), -l5u), main12, HookOutOf(E(main12), -l5u)}, QStringLiteral("N12"), bpUpHor);
    const TLine M12 = n12[2];
    if (endSec)
        n12 = Moved(n12, D.downGenleiB);

    // N10: under the top plate, anchored into the side webs, hooks down.
    const double l10t = CeilToFiveCm(10, tpBtmHor);
    const TLine main10 = CreateGjOlinesParallelToLine(Lengthen(D.TopDownLine, l10t - D.SideWebW, l10t - D.SideWebW),
                                                      Record(QStringLiteral("N10"), tpBtmHor), true, netDis);
    TOLines n10 =
        Bar({HookInto(S(main10), -l10t), main10, HookOutOf(E(main10), -l10t)}, QStringLiteral("N10"), tpBtmHor);
    if (endSec)
        n10 = Moved(n10, -D.upGenleiB);

    // N13: along the flange undersides from under the tips of N9 into the box, hooks up.
    const double l15f = CeilToFiveCm(15, flangeHor), l5f = CeilToFiveCm(5, flangeHor);
    const TGjData r13 = Record(QStringLiteral("N13"), flangeHor);
    const TLine under7 = CreateGjOlinesParallelToLine(GetReverseLine(sec_[7]), r13, true, netDis);
    const TLine main13L = Lengthen(Seg(Cross(under7, Vertical(S(M9))), E(under7)), 0, l15f);
    const TLine under3 = CreateGjOlinesParallelToLine(GetReverseLine(sec_[3]), r13, true, netDis);
    const TLine main13R = Lengthen(Seg(S(under3), Cross(under3, Vertical(E(M9)))), l15f, 0);
    const TOLines n13L =
        Bar({HookInto(S(main13L), l5f), main13L, HookOutOf(E(main13L), l5f)}, r13.numbering, flangeHor);
    const TOLines n13R =
        Bar({HookInto(S(main13R), l5f), main13R, HookOutOf(E(main13R), l5f)}, r13.numbering, flangeHor);

    for (const TOLines& o : {n9, n11, n12, n10, n13L, n13R})
        add(o);

    // N14: along the haunches of every cell (not in an end section).
    const TOLinesSet cells = GetTypeSectionCellLoops(sec_);
    if (!endSec) {
        const double l10f = CeilToFiveCm(10, flangeBtmSec);
        const TGjData r14 = Record(QStringLiteral("N14"), flangeBtmSec);
        for (qsizetype c = 1; c < cells.size(); ++c)
            for (qsizetype i = 1; i < cells[c].size(); ++i) {
                const TLine& h = cells[c][i];
                if (IsHorizontal(h) || IsVertical(h))
                    continue;
                add(Bar({CreateGjOlinesParallelToLine(Lengthen(h, l10f, l10f), r14, true, netDis)}, r14.numbering,
                        flangeBtmSec));
            }
    }

    // The webs.
    QList<TOLines> rowsN1, rowsN2, rowsN4, rowsN5;
    const double c12 = GetGjClearDistance(M12, M11);
    const double l20 = CeilToFiveCm(20, guJin);
    QList<TTypeSecOlinesData> webs{D};
    for (int i = 1; i <= D.cellCount + 1; ++i)
        webs.append(GetTypeBoxSectionOlines(sec_, i));
    for (int i = 1; i <= D.cellCount + 1; ++i) {
        const TLine& Fl = webs[i].leftWebLine;
        const TLine& Fr = webs[i].rightWebLine;
        const double s = (S(Fr).X - S(Fl).X - 2 * outDis) / g_.webGjCount;
        Require(s > O(webUpSec), u"腹板纵向钢筋根数过多（钢筋重叠），操作失败！");
        const TUserDefPoint q1 = At(S(Fl), outDis, 0), q2 = At(S(Fr), -outDis, 0);
        const TOLines n1 =
            NamedDots(CreateGjDotsAlongLine(M9, q1, q2, false, webUpSec, s), QStringLiteral("N1"), webUpSec);
        const TOLines n4 =
            NamedDots(CreateGjDotsAlongLine(M11, q1, q2, true, webUpSec, s), QStringLiteral("N4"), webUpSec);
        addMark(n1, 0.3, 80);
        addDots(n1);
        addDots(n4);
        addMark(n4, 0.3, -80);
        rowsN1.append(n1);
        rowsN4.append(n4);
        if (n1.size() < 2 || n4.size() < 2)
            continue;

        // The full stirrup wraps the outer dots of both rows; the overlapping
        // ones of a wide web wrap their pairs.
        const TOLines full = Stirrup(n1[1], n4.last(), l20, guJin);
        const QList<std::pair<int, int>> pairs = GetWebStirrupPairs(int(n1.size() - 1), int(n4.size() - 1));
        if (pairs.isEmpty())
            add(full);
        for (const auto& [k, j] : pairs)
            add(Stirrup(n1[k], n4[j], l20, guJin));

        // N8 on the faces towards the cells, inside the full stirrup between
        // the haunches; the outer face of a side web has its own row (below),
        // on which this one would lie.
        if (i != 1) {
            const TOLines left =
                NamedDots(CreateGjDotsAlongLine(full[4], S(Lb), S(Lt), false, webSideSec, g_.webSideGjSegL),
                          QStringLiteral("N8"), webSideSec);
            addDots(left);
            addMark(left, 0.3, 45);
        }
        if (i != D.cellCount + 1) {
            const TOLines right = NamedDots(
                CreateGjDotsAlongLine(GetReverseLine(full[2]), S(Lb), S(Lt), true, webSideSec, g_.webSideGjSegL),
                QStringLiteral("N8"), webSideSec);
            addDots(right);
            addMark(right, 0.3, -45);
        }

        // N8 up the outer faces of the side webs, from the level of N12 to
        // above the flange root.
        for (const bool leftWeb : {true, false}) {
            if ((leftWeb && i != 1) || (!leftWeb && i != D.cellCount + 1))
                continue;
            const TUserDefPoint corner = GetGjDotCentre(leftWeb ? n4[1] : n4.last());
            const double limit = topY - D.topPlateH - D.outerGenLeiH;
            TOLines row{TLine{}};
            double y = corner.Y + c12 - O(bpBtmSec) / 2 - O(webSideSec) / 2;
            for (;; y += g_.webSideGjSegL) {
                row.append(CreateGjDotLine({corner.X, y}, webSideSec));
                if (y > limit)
                    break;
            }
            row = NamedDots(row, QStringLiteral("N8"), webSideSec);
            addDots(row);
            addMark(row, 0.4, leftWeb ? 45 : -45);
        }
    }

    // The plates of each cell.
    for (int j = 1; j <= D.cellCount && j < cells.size(); ++j) {
        const TLine& fa = webs[j].rightWebLine;
        const TLine& fb = webs[j + 1].leftWebLine;
        const TOLines& cell = cells[j];

        const TOLines n2 = NamedDots(CreateGjDotsAlongLine(M9, S(fa), S(fb), false, tpUpSec, g_.tpGjSecSegL),
                                     QStringLiteral("N2"), tpUpSec);
        addDots(n2);
        addMark(n2, 0.4, 45);
        rowsN2.append(n2);

        TOLines top = CellSide(cell, true);
        if (endSec || top.size() == 2)
            top = StraightSide(top);
        const TOLines path3 = CreateParallelGjOlines(top, Record(QStringLiteral("N3"), tpBtmSec), true, netDis);
        TOLines n3 = CreateGjDotsBetweenPoints(M9, path3, S(fa), S(fb), true, tpBtmSec, g_.tpGjSecSegL);
        if (endSec)
            n3 = Moved(n3, -D.upGenleiB);
        n3 = NamedDots(n3, QStringLiteral("N3"), tpBtmSec);
        addDots(n3);
        addGroupedMarks(n3, -45, -80);

        const TOLines n5 = NamedDots(CreateGjDotsAlongLine(M11, E(fa), E(fb), true, bpBtmSec, g_.bpGjSecSegL),
                                     QStringLiteral("N5"), bpBtmSec);
        addDots(n5);
        addMark(n5, 0.4, -45);
        rowsN5.append(n5);

        TOLines bottom = CellSide(cell, false);
        if (endSec || bottom.size() == 2)
            bottom = StraightSide(bottom);
        const TOLines path6 = CreateParallelGjOlines(bottom, Record(QStringLiteral("N6"), bpUpSec), false, netDis);
        TOLines n6 = CreateGjDotsBetweenPoints(M11, path6, E(fa), E(fb), false, bpUpSec, g_.bpGjSecSegL);
        if (endSec)
            n6 = Moved(n6, D.downGenleiB);
        n6 = NamedDots(n6, QStringLiteral("N6"), bpUpSec);
        addDots(n6);
        addGroupedMarks(n6, 45, 80);
    }

    // The flanges: N2 under N9 from its anchor to the web face, N7 on N13.
    const auto below = [](const TUserDefPoint& p) { return At(p, 0, -10); };
    const TUserDefPoint lA = below(GetFootPointOnLine(GetGjDotCentre(a1[1]), M9));
    const TUserDefPoint lW = below(Cross(M9, webs[1].leftWebLine));
    const TUserDefPoint rA = below(GetFootPointOnLine(GetGjDotCentre(a2[1]), M9));
    const TUserDefPoint rW = below(Cross(M9, webs.last().rightWebLine));
    const TOLines n2L =
        NamedDots(CreateGjDotsAtSpacing(M9, lA, lW, false, tpUpSec, g_.tpGjSecSegL), QStringLiteral("N2"), tpUpSec);
    addDots(n2L);
    addMark(n2L, 0.4, 45);
    const TOLines n7L = NamedDots(CreateGjDotsBesideLine(M9, n13L[2], lA, lW, true, flangeBtmSec, g_.tpGjSecSegL),
                                  QStringLiteral("N7"), flangeBtmSec);
    addDots(n7L);
    addMark(n7L, 0.4, -45);
    TOLines n2R =
        NamedDots(CreateGjDotsAtSpacing(M9, rA, rW, false, tpUpSec, g_.tpGjSecSegL), QStringLiteral("N2"), tpUpSec);
    std::reverse(n2R.begin() + 1, n2R.end());
    addDots(n2R);
    addMark(n2R, 0.4, 45);
    const TOLines n7R = NamedDots(CreateGjDotsBesideLine(M9, n13R[2], rA, rW, true, flangeBtmSec, g_.tpGjSecSegL),
                                  QStringLiteral("N7"), flangeBtmSec);
    addDots(n7R);
    addMark(n7R, 0.4, 45);
    rowsN2.append(n2L);
    rowsN2.append(n2R);

    // Dimensions: the deck, the bar rows, the widths along the bottom, the
    // flange tip, the drop of its underside, the whole height.
    dim(D.topLine, 1.4);
    for (const QList<TOLines>* rows : {&rowsN1, &rowsN2})
        for (const TOLines& r : *rows)
            if (TOLines d = GetGjDotRowLabel(r, true, 1.0, GjDimensionScale(fontSize_)); d.size() > 1)
                out_.dimensions.append(d);
    for (const QList<TOLines>* rows : {&rowsN4, &rowsN5})
        for (const TOLines& r : *rows)
            if (TOLines d = GetGjDotRowLabel(r, false, 1.0, GjDimensionScale(fontSize_)); d.size() > 1)
                out_.dimensions.append(d);
    const double bottomY = topY - D.SecH;
    const double fw = (topW - D.btmWidth) / 2;
    dim(Seg({P0.X, bottomY}, {P0.X + fw, bottomY}), -1.4);
    dim(Seg({P0.X + fw, bottomY}, {P0.X + fw + D.btmWidth, bottomY}), -1.4);
    dim(Seg({P0.X + fw + D.btmWidth, bottomY}, {P0.X + topW, bottomY}), -1.4);
    dim(D.rightSideLine, -0.7);
    dim(Lengthen(D.rightSideLine, D.outerGenLeiH, -D.flangeH), -0.7);
    dim(GetOlinesRightLine(sec_), -1.2);
    return out_;
}

} // namespace

TTypeSecGjData DefaultTypeSecGjData()
{
    const auto bar = [](double mm) {
        TGjData g;
        g.gjD = mm / 1000;
        return g;
    };
    TTypeSecGjData d;
    d.netDis = 0.02;
    d.outDis = 0.05;
    d.tpUpSecGjData = bar(22);
    d.tpUpHorGjData = bar(16);
    d.tpBtmSecGjData = bar(22);
    d.tpBtmHorGjData = bar(16);
    d.tpGjSecSegL = 0.15;
    d.bpUpSecGjData = bar(22);
    d.bpUpHorGjData = bar(16);
    d.bpBtmSecGjData = bar(22);
    d.bpBtmHorGjData = bar(22);
    d.bpGjSecSegL = 0.15;
    d.flangeHorGjData = bar(22);
    d.flangeBtmSecGjData = bar(22);
    d.webGjCount = 5;
    d.webSideGjSegL = 0.12;
    d.webSideSecGjData = bar(16);
    d.webUpSecGjData = bar(32);
    d.webBtmSecGjData = bar(32);
    d.guJinGjData = bar(16);
    return d;
}

TTypeSecGjLayout LayOutTypeSectionGj(TCanvas& canvas, const TOLines& section, const TTypeSecGjData& data,
                                     double fontSize)
{
    return TLayout(canvas, section, data, fontSize).Run();
}

void CreateTypeSectionGjOlines(const TOLines& section, const TTypeSecGjData& data, TOLinesSet& result)
{
    const TWindowData* w = ProjectManager().GetActiveWindowData();
    const TTypeSecGjLayout layout = LayOutTypeSectionGj(MeasuringCanvas(), section, data, w ? w->fontSize : 0);
    if (result.isEmpty())
        result.append(TOLines{});
    result.append(layout.bars.mid(1));
    for (qsizetype i = 1; i < layout.dimensions.size(); ++i)
        AppendOlinesToMylines(layout.dimensions[i]);
}

double GetGjClearDistance(const TLine& bar1, const TLine& bar2)
{
    const TUserDefPoint m = GetLineMiddlePoint(bar1);
    const TUserDefPoint f = GetFootPointOnLine(m, Lengthen(bar2, kFar, kFar));
    const double d1 = GetLineValue(bar1, QStringLiteral("gjD=")), d2 = GetLineValue(bar2, QStringLiteral("gjD="));
    return GetDistanceOfTwoPoint(m, f) - (O(d1) + O(d2)) / 2;
}

QList<std::pair<int, int>> GetWebStirrupPairs(int n, int m)
{
    QList<std::pair<int, int>> pairs;
    if (n <= 4 || m < 5)
        return pairs;
    const int width = m % 2 == 1 ? 2 : 3;
    for (int k = 1; k + width <= m; k += 2)
        pairs.append({std::min(k, n), k + width});
    return pairs;
}
