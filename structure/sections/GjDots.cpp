#include "sections/GjDots.h"

#include "edit/GjStretch.h"
#include "kernel/DimensionObjects.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineOffset.h"
#include "kernel/LineRelations.h"
#include "kernel/LineTests.h"
#include "kernel/LineTransform.h"
#include "kernel/TextObjects.h"
#include "lines/OlinesIntersections.h"
#include "kernel/CanvasDraw.h"
#include "kernel/TextDraw.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "pick/PickOlines.h"
#include "project/ProjectManagerEx.h"
#include "records/CalcWarnings.h"
#include "records/DrawContext.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "sections/BarRounding.h"

#include <cmath>
#include <numbers>

namespace {
constexpr TColor kDotColor = 255;
constexpr TColor kMarkColor = 0x8000;
constexpr double kOnLine = 1e-5;

struct TVec
{
    double x = 0, y = 0;
};

TVec Dir(const TUserDefPoint& a, const TUserDefPoint& b)
{
    const double l = std::hypot(b.X - a.X, b.Y - a.Y);
    return l > 0 ? TVec{(b.X - a.X) / l, (b.Y - a.Y) / l} : TVec{1, 0};
}
TUserDefPoint Add(const TUserDefPoint& p, const TVec& v, double k) { return {p.X + v.x * k, p.Y + v.y * k}; }
double Dist(const TUserDefPoint& a, const TUserDefPoint& b) { return std::hypot(b.X - a.X, b.Y - a.Y); }
// > 0 when p lies to the left of a→b.
double Side(const TUserDefPoint& a, const TUserDefPoint& b, const TUserDefPoint& p)
{
    return (b.X - a.X) * (p.Y - a.Y) - (b.Y - a.Y) * (p.X - a.X);
}
double Outer(double d) { return GetGjOuterDiameter(d); }
double BarD(const TLine& l) { return GetLineValue(l, QStringLiteral("gjD=")); }

TLine Infinite(const TUserDefPoint& p, const TVec& v) { return GetLineFromTwoPoint(Add(p, v, -100), Add(p, v, 100)); }

TOLines Row() { return TOLines{TLine{}}; }

// Moves every dot of the row by (dx, dy).
void Shift(TOLines& row, double dx, double dy)
{
    for (qsizetype i = 1; i < row.size(); ++i) {
        row[i].Points[0].X += dx;
        row[i].Points[0].Y += dy;
        row[i].Points[1].X += dx;
        row[i].Points[1].Y += dy;
        row[i].po.X += dx;
        row[i].po.Y += dy;
    }
}

int EndCount(qsizetype n)
{
    if (n <= 3)
        return 1;
    if (n <= 8)
        return 2;
    if (n <= 15)
        return 3;
    return 4;
}

bool InTriangle(const TUserDefPoint& p, const TUserDefPoint& a, const TUserDefPoint& b, const TUserDefPoint& c)
{
    const double s1 = Side(a, b, p), s2 = Side(b, c, p), s3 = Side(c, a, p);
    return (s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0);
}

// Crossings of a line with an object (no placeholder), points shared by
// two of its lines counted once.
TPointsSet DistinctCrossings(const TLine& line, const TOLines& o)
{
    TPointsSet all, out;
    GetLineOlinesCrossPoints(line, o, all);
    for (const TUserDefPoint& p : all.mid(1)) {
        bool seen = false;
        for (const TUserDefPoint& q : out)
            seen = seen || Dist(p, q) < kOnLine;
        if (!seen)
            out.append(p);
    }
    return out;
}

// The line of the object through p (the first one).
const TLine* LineThrough(const TOLines& o, const TUserDefPoint& p)
{
    for (qsizetype i = 1; i < o.size(); ++i)
        if (GetDistanceOfPointToLine(o[i], p) < kOnLine)
            return &o[i];
    return nullptr;
}

TOLines PlaceAgainstRebar(const TLine& reference, const TOLines& rebar, double rebarD, const TUserDefPoint& p1,
                          const TUserDefPoint& p2, bool positive, double d, double s)
{
    const TOLines row = CreateGjDotsAlongLine(reference, p1, p2, positive, d, s);
    const TVec t = Dir(GetLineStartPoint(reference), GetLineEndPoint(reference));
    const TVec n{-t.y, t.x};
    const double off = (Outer(d) + Outer(rebarD)) / 2;
    TOLines out = Row();
    int dropped = 0;
    for (qsizetype i = 1; i < row.size(); ++i) {
        const TUserDefPoint c = GetGjDotCentre(row[i]);
        const TPointsSet x = DistinctCrossings(Infinite(c, n), rebar);
        const TLine* bar = x.size() == 1 ? LineThrough(rebar, x.first()) : nullptr;
        if (!bar) {
            ++dropped;
            continue;
        }
        const TUserDefPoint a = GetLineStartPoint(*bar), b = GetLineEndPoint(*bar);
        TUserDefPoint q = Add(x.first(), n, off);
        if ((Side(a, b, q) > 0) != positive)
            q = Add(x.first(), n, -off);
        out.append(CreateGjDotLine(q, d));
    }
    if (dropped > 0)
        CalcWarning(QStringLiteral("有%1个点筋的垂线与钢筋不是恰好相交一次，这些点筋没有布置！").arg(dropped));
    return out;
}

// A row without its first and last dot.
QList<TLine> InnerDots(const TOLines& row) { return row.size() > 3 ? row.mid(2, row.size() - 3) : QList<TLine>{}; }

bool IsBar(const TOLines& o)
{
    return o.size() > 1 && o[1].LineGroupUseType == kTendonKind && GetLineValue(o[1], QStringLiteral("gjType=")) == 1;
}

// Every dot of the shown page in one object.
TOLines PageDots()
{
    TOLines all = Row();
    for (const TOLines& o : GetMylinesOlinesSetOfUseType(kGjDotKind))
        for (qsizetype i = 1; i < o.size(); ++i)
            if (o[i].LineGroupUseType == kGjDotKind)
                all.append(o[i]);
    return all;
}

// The dot of the set whose circle is nearest to p; false when there is none.
bool NearestDot(const TOLines& dots, const TUserDefPoint& p, TLine& dot)
{
    TPointsSet feet;
    TOLines nearest;
    GetNearestFootPointOnOlines(dots, p, feet, nearest);
    if (nearest.size() < 2)
        return false;
    dot = nearest[1];
    return true;
}
} // namespace

TLine CreateGjDotLine(const TUserDefPoint& p, double d)
{
    TLine l = CreateCircleLine(p, d / 2);
    l.LineGroupUseType = kGjDotKind;
    l.LineColor = kDotColor;
    SetLineValue(l, QStringLiteral("gjD="), d);
    return l;
}

TUserDefPoint GetGjDotCentre(const TLine& dot) { return dot.po; }

double GetGjDotDiameter(const TLine& dot) { return BarD(dot); }

TLine CreateGjDotBesideBar(const TLine& bar, bool positive, double d, double s)
{
    const double off = Outer(d) / 2 + Outer(BarD(bar)) / 2;
    const TLine side = GetParallelLine(bar, positive ? off : -off);
    return CreateGjDotLine(GetPointOfLineAtLength(side, s), d);
}

namespace {

// The feet of p1 and p2 on the bar's line; the side flips when the part runs
// against the bar's direction.
void FootPointsOnBar(const TLine& bar, const TUserDefPoint& p1, const TUserDefPoint& p2, bool& positive,
                     TUserDefPoint& f1, TUserDefPoint& f2)
{
    const TLine ext = ExtendLine(bar, 10, 10);
    f1 = GetFootPointOnLine(p1, ext);
    f2 = GetFootPointOnLine(p2, ext);
    const TVec along = Dir(GetLineStartPoint(bar), GetLineEndPoint(bar)), part = Dir(f1, f2);
    if (along.x * part.x + along.y * part.y < 0)
        positive = !positive;
}

} // namespace

TOLines CreateGjDotsAlongLine(const TLine& bar, const TUserDefPoint& p1, const TUserDefPoint& p2, bool positive,
                              double d, double s)
{
    TOLines row = Row();
    if (s <= 0)
        return row;
    TUserDefPoint f1, f2;
    FootPointsOnBar(bar, p1, p2, positive, f1, f2);
    const double off = (Outer(BarD(bar)) + Outer(d)) / 2;
    const TLine moved = GetParallelLine(GetLineFromTwoPoint(f1, f2), positive ? off : -off);
    const double len = GetLineLength(moved);
    for (double st = 0; st <= len + 0.001; st += s)
        row.append(CreateGjDotLine(GetPointOfLineAtLength(moved, st), d));
    if (row.size() < 2)
        return row;
    const TUserDefPoint a = GetGjDotCentre(row[1]), b = GetGjDotCentre(row.last());
    const TUserDefPoint m = GetLineMiddlePoint(moved);
    Shift(row, m.X - (a.X + b.X) / 2, m.Y - (a.Y + b.Y) / 2);
    return row;
}

TOLines CreateGjDotsAtSpacing(const TLine& bar, const TUserDefPoint& p1, const TUserDefPoint& p2, bool positive,
                              double d, double s)
{
    TOLines row = Row();
    if (s <= 0)
        return row;
    TUserDefPoint f1, f2;
    FootPointsOnBar(bar, p1, p2, positive, f1, f2);
    const TLine piece = SetLineEnds(bar, f1, f2);
    // The count is taken with a little room, so binary noise never drops the last dot.
    const int n = int(std::trunc(Dist(f1, f2) / s + 1e-9));
    for (int k = 0; k <= n; ++k)
        row.append(CreateGjDotBesideBar(piece, positive, d, k * s));
    return row;
}

TOLines CreateGjDotsBetweenPoints(const TLine& reference, const TOLines& rebar, const TUserDefPoint& p1,
                                  const TUserDefPoint& p2, bool positive, double d, double s)
{
    const double rebarD = rebar.size() > 1 ? GetGjDataOfOlines(rebar).gjD : 0;
    return PlaceAgainstRebar(reference, rebar, rebarD, p1, p2, positive, d, s);
}

TOLines CreateGjDotsBesideLine(const TLine& reference, const TLine& barLine, const TUserDefPoint& p1,
                               const TUserDefPoint& p2, bool positive, double d, double s)
{
    return PlaceAgainstRebar(reference, TOLines{TLine{}, barLine}, BarD(barLine), p1, p2, positive, d, s);
}

TLine CreateCornerGjDotLine(const TLine& a, const TLine& b, const TGjData& data)
{
    const TUserDefPoint c = GetExtendedLinesCrossPoint(ExtendLine(a, 100, 100), ExtendLine(b, 100, 100));
    const auto far = [&c](const TLine& l) {
        const TUserDefPoint s = GetLineStartPoint(l), e = GetLineEndPoint(l);
        return Dist(c, s) > Dist(c, e) ? s : e;
    };
    const TUserDefPoint fa = far(a), fb = far(b);
    const TLine la = GetLineFromTwoPoint(c, fa), lb = GetLineFromTwoPoint(c, fb);
    const double oa = (Outer(BarD(a)) + Outer(data.gjD)) / 2, ob = (Outer(BarD(b)) + Outer(data.gjD)) / 2;
    TUserDefPoint best = c;
    for (int sa : {1, -1})
        for (int sb : {1, -1}) {
            const TUserDefPoint p =
                GetExtendedLinesCrossPoint(GetParallelLine(la, sa * oa), GetParallelLine(lb, sb * ob));
            if (InTriangle(p, c, fa, fb))
                best = p;
        }
    TLine dot = CreateGjDotLine(best, data.gjD);
    SetLineValue(dot, QStringLiteral("gjClass="), data.gjClass);
    return dot;
}

TOLines CreateGjDotsOfTwoLines(const TOLines& stirrup, double s, double d)
{
    TOLines out = Row();
    if (stirrup.size() < 5)
        return out;
    const TLine guide = GetParallelLine(stirrup[4], 10);
    const TUserDefPoint p1 = GetLineStartPoint(guide), p2 = GetLineEndPoint(guide);
    out.append(InnerDots(CreateGjDotsAlongLine(stirrup[4], p1, p2, false, d, s)));
    out.append(InnerDots(CreateGjDotsAlongLine(GetReverseLine(stirrup[2]), p1, p2, true, d, s)));
    return out;
}

TOLines CreateGjDotsOfTwoLinesFirstRow(const TOLines& stirrup, double s, double d)
{
    const TOLines both = CreateGjDotsOfTwoLines(stirrup, s, d);
    TOLines out = Row();
    out.append(both.mid(1, (both.size() - 1) / 2));
    return out;
}

TOLines CreateGjDotsOfTwoLinesSecondRow(const TOLines& stirrup, double s, double d)
{
    const TOLines both = CreateGjDotsOfTwoLines(stirrup, s, d);
    TOLines out = Row();
    out.append(both.mid(1 + (both.size() - 1) / 2));
    return out;
}

TOLinesSet GroupGjDotOlines(const TOLines& dots)
{
    TOLinesSet groups{TOLines{}};
    QList<TLine> rest(dots.begin() + (dots.isEmpty() ? 0 : 1), dots.end());
    if (rest.size() <= 2) {
        if (!rest.isEmpty()) {
            TOLines g = Row();
            g.append(rest);
            groups.append(g);
        }
        return groups;
    }
    while (!rest.isEmpty()) {
        if (rest.size() < 2) {
            groups.append(TOLines{TLine{}, rest.first()});
            break;
        }
        const TUserDefPoint a = GetGjDotCentre(rest[0]), b = GetGjDotCentre(rest[1]);
        const TLine axis = ExtendLine(GetLineFromTwoPoint(a, b), 100, 100);
        TOLines on = Row();
        QList<TLine> left;
        for (const TLine& l : rest) {
            if (GetDistanceOfPointToLine(axis, GetGjDotCentre(l)) < kOnLine)
                on.append(l);
            else
                left.append(l);
        }
        if (on.size() - 1 > 2) {
            groups.append(on);
            rest = left;
        } else {
            // The first dot lies on no row of three: it stands alone.
            groups.append(TOLines{TLine{}, rest.first()});
            rest.removeFirst();
        }
    }
    return groups;
}

double GjDimensionScale(double fontSize) { return fontSize > 0 ? fontSize / 12 : 0; }

TOLines GetGjDotRowLabel(const TOLines& dots, bool positive, double h, double unitsPerPixel)
{
    TOLines dim;
    if (dots.size() < 3)
        return dim;
    const TUserDefPoint a = GetGjDotCentre(dots[1]), b = GetGjDotCentre(dots.last());
    CreateDimensionOlinesAtScale(GetLineFromTwoPoint(a, b), dim, positive ? h : -h, unitsPerPixel);
    const qsizetype n = dots.size() - 1;
    const double spacing = RoundToDigits(Dist(a, b) * 100 / double(n - 1), 1);
    const QString text = QString::number(n - 1) + QStringLiteral("×") + FloatToStr(spacing);
    for (qsizetype i = 1; i < dim.size(); ++i) {
        SetLineValue(dim[i], QStringLiteral("selfDefinition="), 1);
        SetLineAngleBracketText(dim[i], text);
    }
    return dim;
}

QString GetGjGradeSymbol(int gjClass)
{
    static const QString symbols[] = {QStringLiteral("φ"), QStringLiteral("Φ"), QStringLiteral("ΦΦ"),
                                      QStringLiteral("ΦΦs")};
    return gjClass >= 0 && gjClass < 4 ? symbols[gjClass] : QString();
}

QString GetGjDotRowMarkText(int count, const QString& name, int gjClass, double d)
{
    return QString::number(count) + name + GetGjGradeSymbol(gjClass) + QString::number(std::lround(d * 1000));
}

TOLines CreateGjDotRowMarkOlines(TCanvas& canvas, const TOLines& dots, int markType, double b, double h,
                                 double fontSize)
{
    TOLines mark;
    const qsizetype n = dots.size() - 1;
    if (n < 1)
        return mark;
    const TGjData row = GetGjDataOfOlines(dots);
    const QString name = GetLineAngleBracketText(dots[1]);
    const double d = BarD(dots[1]);
    const int cls = int(GetLineValue(dots[1], QStringLiteral("gjClass=")));
    const QString label = GetGjDotRowMarkText(int(n), name, cls, d);
    const double w = RoundToDigits(GetTextLength(canvas, label, fontSize), 1);
    const TUserDefPoint first = GetGjDotCentre(dots[1]), last = GetGjDotCentre(dots.last());
    const double rowAngle = n > 1 ? std::atan2(last.Y - first.Y, last.X - first.X) : 0;
    const double ang = rowAngle + b * std::numbers::pi / 180;
    const TVec u{std::cos(ang), std::sin(ang)};
    const int k = EndCount(n);
    QList<qsizetype> picks;
    for (qsizetype i = 1; i <= n; ++i)
        if (i <= k || i > n - k)
            picks.append(i);
    mark.append(TLine{});
    if (markType == 0) {
        TLine top = GetLineFromTwoPoint(Add(first, u, h), Add(last, u, h));
        const TVec tl = Dir(GetLineStartPoint(top), GetLineEndPoint(top));
        if (n > 1 && tl.x * u.x + tl.y * u.y < 0)
            top = GetReverseLine(top);
        mark.append(ExtendLine(top, 0, w));
        for (qsizetype i : picks) {
            const TUserDefPoint c = GetGjDotCentre(dots[i]);
            mark.append(GetLineFromTwoPoint(c, Add(c, u, h)));
        }
    } else {
        const TUserDefPoint S = Add(first, u, h);
        const TUserDefPoint mid{(first.X + last.X) / 2, (first.Y + last.Y) / 2};
        const TVec r = Dir(first, last);
        const TLine bisector = GetLineFromTwoPoint(Add(mid, {-r.y, r.x}, -1), Add(mid, {-r.y, r.x}, 1));
        const TUserDefPoint S2 = n > 1 ? GetMirrorPoint(S, bisector) : Add(S, r, w);
        mark.append(GetLineFromTwoPoint(S, S2));
        for (int i = 1; i <= std::min<qsizetype>(k, n); ++i) {
            const TUserDefPoint c = GetGjDotCentre(dots[i]);
            mark.append(GetLineFromTwoPoint(c, {c.X + S.X - first.X, c.Y + S.Y - first.Y}));
        }
        // The mirrored leaders from the inner one out, so that the leaders
        // run along the row as the dots do and the last one stands at its
        // last dot.
        if (n > 1)
            for (int i = int(std::min<qsizetype>(k, n)); i >= 1; --i) {
                const TLine& l = mark[i + 1];
                mark.append(GetLineFromTwoPoint(GetMirrorPoint(GetLineStartPoint(l), bisector),
                                                GetMirrorPoint(GetLineEndPoint(l), bisector)));
            }
    }
    SetGjDataOfOlines(mark, row);
    for (qsizetype i = 1; i < mark.size(); ++i) {
        mark[i].LineColor = kMarkColor;
        mark[i].LineGroupUseType = kRebarMarkKind;
    }
    TLine& l1 = mark[1];
    SetLineValue(l1, QStringLiteral("ang="), b);
    SetLineValue(l1, QStringLiteral("height="), h);
    SetLineValue(l1, QStringLiteral("gjCount="), double(n));
    SetLineValue(l1, QStringLiteral("MarkType="), markType);
    SetLineValue(l1, QStringLiteral("Mark="), 1);
    SetLineValue(l1, QStringLiteral("segL="), n > 1 ? Dist(first, GetGjDotCentre(dots[2])) : 0);
    SetLineAngleBracketText(l1, label);
    SetLineBraceText(l1, name);
    // The label goes above the label line unless the leaders run up there.
    const TLine probe = ExtendLine(GetParallelLine(l1, h / 3), 20, 20);
    TOLines leaders{TLine{}};
    leaders.append(mark.mid(2));
    TPointsSet hits;
    GetLineOlinesCrossPoints(probe, leaders, hits);
    SetLineValue(l1, QStringLiteral("upText="), hits.size() > 1 ? 0 : 1); // hits[0] is a placeholder
    return mark;
}

TSecGjMarkData GetSecGjMarkDataOfOlines(const TOLines& mark)
{
    TSecGjMarkData d;
    if (mark.size() < 2)
        return d;
    const TLine& l = mark[1];
    d.gjSecD = GetLineValue(l, QStringLiteral("gjD="));
    d.gjClass = GetLineValue(l, QStringLiteral("gjClass="));
    d.SecGjCount = int32_t(std::lround(GetLineValue(l, QStringLiteral("gjCount="))));
    d.segL = GetLineValue(l, QStringLiteral("segL="));
    d.baseLineL = GetLineValue(l, QStringLiteral("baseLineL="));
    d.height = GetLineValue(l, QStringLiteral("height="));
    d.angle = GetLineValue(l, QStringLiteral("ang="));
    d.MarkType = int32_t(std::lround(GetLineValue(l, QStringLiteral("MarkType="))));
    d.secGjName = GetLineBraceText(l);
    d.markName = GetLineAngleBracketText(l);
    d.baseline = GetSecGjMarkBaseLine(mark);
    d.len = GetLineLength(d.baseline);
    return d;
}

void SetSecGjMarkDataOfOlines(TOLines& mark, const TSecGjMarkData& data)
{
    if (mark.size() < 2)
        return;
    for (qsizetype i = 1; i < mark.size(); ++i) {
        mark[i].LineColor = kMarkColor;
        mark[i].LineGroupUseType = kRebarMarkKind;
    }
    TLine& l = mark[1];
    SetLineValue(l, QStringLiteral("gjD="), data.gjSecD);
    SetLineValue(l, QStringLiteral("gjClass="), data.gjClass);
    SetLineValue(l, QStringLiteral("gjCount="), data.SecGjCount);
    SetLineValue(l, QStringLiteral("segL="), data.segL);
    SetLineValue(l, QStringLiteral("baseLineL="), data.baseLineL);
    SetLineValue(l, QStringLiteral("height="), data.height);
    SetLineValue(l, QStringLiteral("ang="), data.angle);
    SetLineValue(l, QStringLiteral("MarkType="), data.MarkType);
    SetLineValue(l, QStringLiteral("Mark="), 1);
    SetLineAngleBracketText(l, GetGjDotRowMarkText(data.SecGjCount, data.secGjName, int(data.gjClass), data.gjSecD));
    SetLineBraceText(l, data.secGjName);
}

TOLines CreateStirrupGjOlines(const TLine& a, const TLine& b, double e, double d)
{
    const double fA = Outer(BarD(a)), fB = Outer(BarD(b));
    const double t = (fA + fB) / 4 + d / 2;
    const TUserDefPoint ca = GetGjDotCentre(a), cb = GetGjDotCentre(b);
    const double x0 = std::min(ca.X, cb.X) - t, x1 = std::max(ca.X, cb.X) + t;
    const double y0 = std::min(ca.Y, cb.Y) - t, y1 = std::max(ca.Y, cb.Y) + t;
    TOLines o{TLine{}, GetLineFromTwoPoint({x0, y1}, {x1, y1}), GetLineFromTwoPoint({x1, y1}, {x1, y0}),
              GetLineFromTwoPoint({x1, y0}, {x0, y0}), GetLineFromTwoPoint({x0, y0}, {x0, y1})};
    TGjData data;
    InitGjData(data);
    data.gjD = d;
    data.gjClass = 1;
    data.numbering = QStringLiteral("N1");
    SetGjDataOfOlines(o, data);
    for (qsizetype i = 1; i < o.size(); ++i) {
        SetLineValue(o[i], QStringLiteral("gjSecD="), (fA + fB) / 2);
        SetLineValue(o[i], QStringLiteral("gujType="), 1);
        SetLineValue(o[i], QStringLiteral("extendedL="), e);
    }
    return o;
}

TOLines CreateLocalAxisOlines(const TUserDefPoint& origin, double L, double arrowSize)
{
    TOLines o{TLine{}, GetLineFromTwoPoint(origin, {origin.X + L, origin.Y}),
              GetLineFromTwoPoint(origin, {origin.X, origin.Y + L})};
    SetLineValue(o[1], QStringLiteral("isX="), 1);
    SetLineValue(o[2], QStringLiteral("isY="), 1);
    for (qsizetype i = 1; i < o.size(); ++i) {
        SetLineValue(o[i], QStringLiteral("arrowSize="), arrowSize);
        o[i].LineColor = kDotColor;
        o[i].LineGroupUseType = kAxesKind;
    }
    return o;
}

TOLines CreateGjDotNextToBar(const TLine& leader)
{
    TWindowData* w = ProjectManager().GetActiveWindowData();
    double d = w ? GetLineValue(w->BrigeDesignLine1, QStringLiteral("gjD=")) : 0;
    if (d == 0) {
        d = 0.016;
        if (w)
            SetLineValue(w->BrigeDesignLine1, QStringLiteral("gjD="), d);
    }
    const TUserDefPoint end = GetLineEndPoint(leader);
    TOLinesSet bars{TOLines{}};
    for (const TOLines& o : GetMylinesOlinesSetOfUseType(kTendonKind))
        if (IsBar(o))
            bars.append(o);
    TUserDefPoint at = end;
    TOLines bar;
    GetNearestOlinesOfPoint(end, bars, bar);
    if (bar.size() > 1) {
        TPointsSet feet;
        TOLines nearest;
        GetNearestFootPointOnOlines(bar, end, feet, nearest);
        const double touch = (GetGjDataOfOlines(bar).gjD + d) / 2;
        if (feet.size() > 1) {
            const TUserDefPoint f = feet[1];
            const double dist = Dist(f, end);
            if (dist <= touch + ViewerLengthToUser(10)) {
                // On the bar itself the leader's start tells the side.
                TVec n = Dir(f, end);
                if (dist < 1e-9) {
                    const TLine& l = nearest[1];
                    const TUserDefPoint a = GetLineStartPoint(l), b = GetLineEndPoint(l);
                    const TVec t = Dir(a, b);
                    n = Side(a, b, GetLineStartPoint(leader)) >= 0 ? TVec{-t.y, t.x} : TVec{t.y, -t.x};
                }
                at = Add(f, n, touch);
            }
        }
    }
    return TOLines{TLine{}, CreateGjDotLine(at, d)};
}

TOLines CreateClosedGjAroundDots(const TOLines& leader, const TGjData& data)
{
    const TOLines dots = PageDots();
    QList<TUserDefPoint> centres;
    double outerSum = 0;
    bool caught = dots.size() > 1 && leader.size() > 1;
    for (qsizetype i = 1; caught && i < leader.size(); ++i) {
        QList<TUserDefPoint> points{GetLineStartPoint(leader[i])};
        if (i == leader.size() - 1)
            points.append(GetLineEndPoint(leader[i]));
        for (qsizetype k = 0; caught && k < points.size(); ++k) {
            TLine dot;
            caught = NearestDot(dots, points[k], dot);
            if (!caught)
                break;
            if (k == 0)
                outerSum += Outer(BarD(dot));
            const TUserDefPoint c = GetGjDotCentre(dot);
            bool seen = false;
            for (const TUserDefPoint& q : centres)
                seen = seen || Dist(c, q) < kOnLine;
            if (!seen)
                centres.append(c);
        }
    }
    if (!caught) {
        CalcWarning(QStringLiteral("指引线没有捕捉到点钢筋，操作失败！"), MB_OKCANCEL | MB_ICONWARNING);
        return {};
    }
    // Two dots enclose nothing: the bar there and back has no outside.
    if (centres.size() < 3) {
        CalcWarning(QStringLiteral("指引线捕捉到的点钢筋少于3个，操作失败！"), MB_OKCANCEL | MB_ICONWARNING);
        return {};
    }
    TOLines polygon = Row();
    for (qsizetype i = 0; i < centres.size(); ++i)
        polygon.append(GetLineFromTwoPoint(centres[i], centres[(i + 1) % centres.size()]));
    const double mean = outerSum / double(leader.size() - 1);
    const TOlinesLimit box = GetOlinesLimit(polygon);
    const TUserDefPoint middle{(box.MinX + box.MaxX) / 2, (box.MinY + box.MaxY) / 2};
    const double off = Outer(data.gjD) / 2 + mean / 2;
    TOLines bar = GetParallelOlines(polygon, isPointStandOnLine(middle, polygon[1]) ? -off : off);
    if (bar.size() < 3)
        return {};
    const TUserDefPoint x = GetExtendedLinesCrossPoint(ExtendLine(bar[1], 100, 100), ExtendLine(bar.last(), 100, 100));
    bar[1].SetPoint(0, x);
    bar.last().SetPoint(1, x);
    SetGjDataOfOlines(bar, data);
    return bar;
}

TOLines CreateStirrupAroundDots(const TLine& leader)
{
    const TOLines a = GetActivePageNearestOlinesOfUseType(GetLineStartPoint(leader), kGjDotKind);
    const TOLines b = GetActivePageNearestOlinesOfUseType(GetLineEndPoint(leader), kGjDotKind);
    if (a.size() < 2 || b.size() < 2) {
        CalcWarning(QStringLiteral("没有捕捉到点筋对象，操作失败"));
        return {};
    }
    const double d = 0.018;
    const double e = CeilToFiveCm(5, d);
    TOLines stirrup = CreateStirrupGjOlines(a[1], b[1], e, d);
    TGjData data = GetGjDataOfOlines(stirrup);
    data.gjD = d;
    data.guJin = 1;
    data.GuJinExtL = e;
    data.numbering = QStringLiteral("N1");
    SetGjDataOfOlines(stirrup, data);
    AppendOlinesToMylines(stirrup);
    return stirrup;
}

void DrawPointCoordinateLabel(TCanvas& canvas, const TLine& line)
{
    if (GetLineValue(line, QStringLiteral("needShowCoor=")) != 1)
        return;
    const TUserDefPoint s = GetLineStartPoint(line), e = GetLineEndPoint(line);
    const QString x =
        QString::asprintf("%8.3f", s.X - GetLineValue(line, QStringLiteral("orgPtx="))) + QStringLiteral(" ");
    const QString len = QString::asprintf("%6.3f", GetLineLength(line));
    const double h = DrawContext().FontShowMode.Size;
    const TVec t = Dir(s, e);
    TLine before = GetLineFromTwoPoint(Add(s, t, -GetTextLength(canvas, x, h)), s);
    TLine after = GetLineFromTwoPoint(e, Add(e, t, GetTextLength(canvas, len, h)));
    for (TLine* l : {&before, &after}) {
        l->lsSelected = line.lsSelected;
        l->LineColor = line.LineColor;
        if (h > 0)
            SetLineValue(*l, QStringLiteral("textH="), h);
    }
    DrawTextAlongLine(canvas, before, x);
    DrawTextAlongLine(canvas, after, len);
}
