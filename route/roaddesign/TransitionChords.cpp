#include "roaddesign/TransitionChords.h"

#include "roaddesign/CurveSupport.h"
#include "roaddesign/OlinesLength.h"
#include "roaddesign/TransitionCurve.h"

#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineOffset.h"
#include "kernel/LineTests.h"
#include "kernel/LineTransform.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <cmath>

const QString kMsgChordLengthMiss = QStringLiteral("当前缓和曲线长度与理论长度相差");
const QString kMsgInverseIncompleteTransition =
    QStringLiteral(" 调用逆向不缓和曲线计算函数出问题GetInverseUncompleteTransitionCurveOlines！");
const QString kMsgIncompleteTransition =
    QStringLiteral(" 调用不完整缓和曲线计算函数出问题GetUncompleteTransitionCurveOlines！");
const QString kMsgTransitionArguments =
    QStringLiteral("缓和曲线长度和半径必须大于0，且不完整缓和曲线两端半径不能相等，无法生成缓和曲线！");

using namespace CurveSupport;

namespace {

constexpr double kTwoPi = 6.283185307179586476925286766559;
constexpr double kChordStep = 0.2;
constexpr double kMicro = 1e6;

void Key(TLine& l, const char* key, double v) { SetLineValue(l, QString::fromLatin1(key), v); }

double Val(const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)); }

double Normalize(double a)
{
    a = std::fmod(a, kTwoPi);
    return a < 0 ? a + kTwoPi : a;
}

// Unsigned angle between two azimuths, taken across north when that is shorter.
double AzimuthGap(double a, double b)
{
    double d = std::fabs(Normalize(a) - Normalize(b));
    return d > M_PI ? kTwoPi - d : d;
}

// The clothoid's local frame on an axis line: origin at its start, x along
// it, y to the turning side.
struct Frame
{
    TUserDefPoint S;
    double ux = 1, uy = 0;
    double side = 1; // +1 left, −1 right

    Frame(const TLine& axis, bool turnsRight)
    {
        S = GetLineStartPoint(axis);
        const TUserDefPoint e = GetLineEndPoint(axis);
        const double len = GetDistanceOfTwoPoint(S, e);
        if (len > 0) {
            ux = (e.X - S.X) / len;
            uy = (e.Y - S.Y) / len;
        }
        side = turnsRight ? -1 : 1;
    }
    TUserDefPoint Axis(double x) const { return {S.X + x * ux, S.Y + x * uy}; }
    TUserDefPoint At(double x, double y) const { return {S.X + x * ux - side * y * uy, S.Y + x * uy + side * y * ux}; }
};

struct Clothoid
{
    double A;
    TUserDefPoint Point(const Frame& f, double l) const
    {
        return f.At(GetClothoidXBySeries(l, A), GetClothoidYBySeries(l, A));
    }
    // Where the tangent at l crosses the axis.
    TUserDefPoint AxisCrossing(const Frame& f, double l) const
    {
        if (l <= 0)
            return f.Axis(0);
        const double tau = l * l / (2 * A * A);
        return f.Axis(GetClothoidXBySeries(l, A) - GetClothoidYBySeries(l, A) / std::tan(tau));
    }
};

// One chord from clothoid length l0 to l1 with its setting-out keys.
TLine MakeChord(const Clothoid& c, const Frame& f, double l0, double l1, bool first, bool withTanZ)
{
    const TUserDefPoint p0 = c.Point(f, l0), p1 = c.Point(f, l1);
    TLine chord = GetLineFromTwoPoint(p0, p1);
    chord.LineGroupUseType = kRouteCentreLineKind;
    const double a2 = c.A * c.A;
    const double rot = f.side > 0 ? -1 : 1;
    Key(chord, "ROT=", rot);
    Key(chord, "Mr1=", l0 == 0 ? 0 : a2 / l0);
    Key(chord, "Mr2=", a2 / l1);
    const double azChord = Azimuth(chord);
    if (first && l0 == 0) {
        const double y1 = GetClothoidYBySeries(l1, c.A);
        Key(chord, "MA1=", y1 / (l1 - l0) * kMicro);
    } else {
        // Forward tangent at the chord's start.
        const TLine back0 = GetLineFromTwoPoint(p0, c.AxisCrossing(f, l0));
        Key(chord, "MA1=", AzimuthGap(azChord, Azimuth(FlipLineAtStart(back0))) * kMicro);
    }
    const TLine t1 = GetLineFromTwoPoint(p1, c.AxisCrossing(f, l1));
    Key(chord, "MA2=", AzimuthGap(Azimuth(BuildReverseLine(chord)), Azimuth(t1)) * kMicro);
    Key(chord, "ACA=", c.A);
    Key(chord, "HHQX=", 1);
    if (withTanZ)
        Key(chord, "tanZ=", Azimuth(t1));
    return chord;
}

void SetKind(TOLines& o)
{
    for (qsizetype i = 1; i < o.size(); ++i)
        o[i].LineGroupUseType = kRouteCentreLineKind;
}

// Forward direction at the start of a backward tangent line.
double ForwardAngle(const TLine& backward) { return GetLineAngle(FlipLineAtStart(backward)); }

TUserDefPoint CentreBeside(const TUserDefPoint& p, double forwardAngle, double r, bool turnsLeft)
{
    const double n = forwardAngle + (turnsLeft ? M_PI / 2 : -M_PI / 2);
    return {p.X + r * std::cos(n), p.Y + r * std::sin(n)};
}

// Moves and turns an element with its point keys; the helper lines too.
void Place(TOLines& o, QList<TLine*> helpers, const TUserDefPoint& from, const TUserDefPoint& to, double angle)
{
    const double dx = to.X - from.X, dy = to.Y - from.Y;
    MoveOlinesInPlace(o, dx, dy);
    MovePointKeys(o, dx, dy);
    RotateOlines(to, o, angle);
    RotatePointKeys(o, to, angle);
    for (TLine* h : helpers)
        *h = RotateLine(to, MoveLineByOffset(*h, dx, dy), angle);
}

void SetMrev(TOLines& o)
{
    for (qsizetype i = 1; i < o.size(); ++i)
        Key(o[i], "MREV=", 1);
}

} // namespace

TOLines CreateTransitionChordOlines(const TLine& line, bool turnsRight, double Ls, double R, TLine& endTangentOut)
{
    TOLines o;
    if (!(Ls > 0) || !(R > 0) || !std::isfinite(Ls) || !std::isfinite(R)) {
        throw TarvolaError(kMsgTransitionArguments);
    }
    const Frame f(line, turnsRight);
    const Clothoid c{std::sqrt(Ls * R)};
    // The quotient is freed of representation noise (0.3/0.2 is 1.5, not
    // 1.4999…) before it rounds; a pass of no chords would step by Ls/0, so
    // the first pass has one chord at least.
    int n = int(std::max<int64_t>(1, std::min<int64_t>(300, RoundHalfEven(RoundToDigits(Ls / kChordStep, 9)))));
    double lastSum = 0;
    for (;; ++n) {
        if (n > 1000) {
            const double mm = std::trunc(std::fabs(lastSum - Ls) * 1e4) / 10;
            ShowMessageBox(kMsgChordLengthMiss + FloatToStr(mm) + QStringLiteral("mm  ,不能用于实际放样计算，可联系") +
                               kSupportAddress + QStringLiteral(" "),
                           MB_OK | MB_ICONWARNING);
        }
        o = {TLine()};
        const double s = Ls / n;
        for (int i = 1; i <= n; ++i)
            o.append(MakeChord(c, f, (i - 1) * s, i == n ? Ls : i * s, i == 1, true));
        if (n > 1000)
            break;
        lastSum = GetOlinesLength(o);
        const double miss = std::fabs(lastSum - Ls);
        if (miss <= 0.0002)
            break;
        // The chords fall short of the arc length by a part that shrinks as
        // 1/n². A miss that would need more than twice the chord limit to
        // close (a clothoid curled far past the range of its series) is not
        // closed by adding chords one at a time: the last pass comes at once.
        if (!(n * std::sqrt(miss / 0.0002) <= 2000))
            n = std::max(n, 1000);
    }
    const double tau = Ls / (2 * R);
    const double x = GetClothoidXBySeries(Ls, c.A), y = GetClothoidYBySeries(Ls, c.A);
    const TUserDefPoint J = f.Axis(x - y / std::tan(tau));
    endTangentOut = GetLineFromTwoPoint(GetLineEndPoint(o.last()), J);
    const TUserDefPoint centre = f.At(x - R * std::sin(tau), R * std::cos(tau) + y);
    TLine& head = o[1];
    Key(head, "ls1=", RoundToDigits(Ls, 5));
    Key(head, "ls2=", RoundToDigits(Ls, 5));
    Key(head, "AA=", RoundToDigits(c.A, 8));
    Key(head, "R=", RoundToDigits(R, 5));
    SetPointKeys(head, QStringLiteral("pox="), QStringLiteral("poy="), centre);
    SetPointKeys(head, QStringLiteral("jdx="), QStringLiteral("jdy="), J);
    Key(head, "tcType=", kElementTransition);
    Key(head, "segCount=", n);
    Key(o.last(), "dirAngle=", Azimuth(BuildReverseLine(endTangentOut)));
    SetKind(o);
    return o;
}

TOLines CreateTransitionOlinesFromTangent(const TLine& line, double Ls, double R, TLine& endTangentOut)
{
    const TLine forward = FlipLineAtStart(line);
    if (R > 0)
        return CreateTransitionChordOlines(forward, false, Ls, R, endTangentOut);
    TOLines o = CreateTransitionChordOlines(forward, true, Ls, std::fabs(R), endTangentOut);
    if (o.size() > 1)
        Key(o[1], "R=", R);
    return o;
}

TOLines CreateInverseTransitionOlines(const TLine& line, double Ls, double R, TLine& endTangentOut)
{
    TLine construction = GetLineFromTwoPoint({0, 0}, {20, 0});
    Key(construction, "INV=", 1);
    TLine builtEnd;
    TOLines t = CreateTransitionChordOlines(construction, !(-R > 0), Ls, std::fabs(R), builtEnd);
    if (t.size() < 2)
        return {};
    const TUserDefPoint P = GetLineStartPoint(line);
    const double angle = ForwardAngle(line) - GetLineAngle(builtEnd);
    Place(t, {&construction, &builtEnd}, GetLineStartPoint(builtEnd), P, angle);
    const TUserDefPoint centre = GetPointKeys(t[1], QStringLiteral("pox="), QStringLiteral("poy="));
    const TUserDefPoint J = GetPointKeys(t[1], QStringLiteral("jdx="), QStringLiteral("jdy="));
    TOLines o = ReversedTransition(t);
    SetLineStartPoint(P, o[1]);
    TLine& head = o[1];
    SetPointKeys(head, QStringLiteral("pox="), QStringLiteral("poy="), centre);
    SetPointKeys(head, QStringLiteral("jdx="), QStringLiteral("jdy="), J);
    Key(head, "R=", R);
    Key(head, "reverse=", 1);
    Key(o.last(), "dirAngle=", Azimuth(BuildReverseLine(construction)));
    SetMrev(o);
    SetKind(o);
    endTangentOut = construction;
    return o;
}

TOLines CreateUncompleteTransitionChordOlines(const TLine& line, double Ls, double R1, double R2,
                                              TLine& startTangentOut, TLine& endTangentOut)
{
    TOLines o;
    const double a1 = std::fabs(R1), a2 = std::fabs(R2);
    if (!(Ls > 0) || !(a1 > 0) || !(a2 > 0) || a1 == a2 || !std::isfinite(Ls * a1 * a2)) {
        throw TarvolaError(kMsgTransitionArguments);
    }
    const Clothoid c{std::sqrt(Ls * a1 * a2 / std::fabs(a1 - a2))};
    const double l1 = c.A * c.A / a1, l2 = c.A * c.A / a2;
    const bool turnsLeft = R1 > 0;
    const Frame f(line, !turnsLeft);
    o = {TLine()};
    // Chords on the 0.2 grid counted from the clothoid's origin; the first
    // starts at l1, the last ends at l2.
    int64_t k = int64_t(std::floor(l1 / kChordStep + 1e-9));
    double sum = 0;
    for (;; ++k) {
        double v = kChordStep * double(k), w = kChordStep * double(k + 1);
        if (v < l1)
            v = l1;
        const bool last = w >= l2 - 1e-9;
        if (last)
            w = l2;
        if (w > v) {
            o.append(MakeChord(c, f, v, w, false, false));
            sum += GetLineLength(o.last());
        }
        if (last || sum > (l2 - l1) + 0.0002)
            break;
    }
    if (o.size() < 2)
        return {};
    startTangentOut = GetLineFromTwoPoint(GetLineStartPoint(o[1]), c.AxisCrossing(f, l1));
    endTangentOut = GetLineFromTwoPoint(GetLineEndPoint(o.last()), c.AxisCrossing(f, l2));
    TUserDefPoint J;
    CrossPoint(startTangentOut, endTangentOut, J);
    const TUserDefPoint po1 =
        CentreBeside(GetLineStartPoint(startTangentOut), ForwardAngle(startTangentOut), a1, turnsLeft);
    const TUserDefPoint po2 =
        CentreBeside(GetLineStartPoint(endTangentOut), ForwardAngle(endTangentOut), a2, turnsLeft);
    TLine& head = o[1];
    Key(head, "ls1=", RoundToDigits(l1, 4));
    Key(head, "ls2=", RoundToDigits(l2, 4));
    Key(head, "ls=", RoundToDigits(Ls, 4));
    Key(head, "R1=", RoundToDigits(R1, 4));
    Key(head, "R2=", RoundToDigits(R2, 4));
    Key(head, "AA=", RoundToDigits(c.A, 3));
    SetPointKeys(head, QStringLiteral("po1x="), QStringLiteral("po1y="), po1);
    SetPointKeys(head, QStringLiteral("po2x="), QStringLiteral("po2y="), po2);
    SetPointKeys(head, QStringLiteral("jdx="), QStringLiteral("jdy="), J);
    Key(head, "tcType=", kElementIncompleteTransition);
    Key(head, "segCount=", double(o.size() - 1));
    Key(o.last(), "dirAngle=", Azimuth(BuildReverseLine(endTangentOut)));
    SetKind(o);
    return o;
}

TOLines GetUncompleteTransitionCurveOlines(const TLine& line, double Ls, double R1, double R2, TLine& endTangentOut)
{
    if (!(std::fabs(R1) > std::fabs(R2))) {
        throw TarvolaError(kMsgIncompleteTransition);
    }
    TLine startT, endT;
    TOLines o = CreateUncompleteTransitionChordOlines(GetLineFromTwoPoint({0, 0}, {50, 0}), Ls, R1, R2, startT, endT);
    if (o.size() < 2)
        return {};
    const double angle = GetLineAngle(line) - GetLineAngle(startT);
    Place(o, {&startT, &endT}, GetLineStartPoint(startT), GetLineStartPoint(line), angle);
    const TUserDefPoint mid = GetMidPoint(GetLineStartPoint(endT), GetLineEndPoint(o.last()));
    SetLineStartPoint(mid, endT);
    SetLineEndPoint(mid, o.last());
    Key(o[1], "reverse=", 0);
    endTangentOut = endT;
    return o;
}

TOLines GetInverseUncompleteTransitionCurveOlines(const TLine& line, double Ls, double R1, double R2,
                                                  TLine& endTangentOut)
{
    if (std::fabs(R2) < std::fabs(R1)) {
        throw TarvolaError(kMsgInverseIncompleteTransition);
    }
    TLine construction = GetLineFromTwoPoint({0, 0}, {50, 0});
    Key(construction, "INV=", 1);
    TLine startT, endT;
    TOLines t = CreateUncompleteTransitionChordOlines(construction, Ls, -R2, -R1, startT, endT);
    if (t.size() < 2)
        return {};
    const double angle = ForwardAngle(line) - GetLineAngle(endT);
    Place(t, {&startT, &endT, &construction}, GetLineStartPoint(endT), GetLineStartPoint(line), angle);
    const TLine& built = t[1];
    // The built element runs from the R2 end to the R1 end.
    const TUserDefPoint poR2 = GetPointKeys(built, QStringLiteral("po1x="), QStringLiteral("po1y="));
    const TUserDefPoint poR1 = GetPointKeys(built, QStringLiteral("po2x="), QStringLiteral("po2y="));
    const TUserDefPoint J = GetPointKeys(built, QStringLiteral("jdx="), QStringLiteral("jdy="));
    // The reversal carries the length keys, "ls=" included, to the new head.
    TOLines o = ReversedTransition(t);
    TLine& head = o[1];
    SetPointKeys(head, QStringLiteral("po1x="), QStringLiteral("po1y="), poR1);
    SetPointKeys(head, QStringLiteral("po2x="), QStringLiteral("po2y="), poR2);
    SetPointKeys(head, QStringLiteral("jdx="), QStringLiteral("jdy="), J);
    Key(head, "reverse=", 1);
    Key(head, "R1=", R1);
    Key(head, "R2=", R2);
    SetMrev(o);
    endTangentOut = FlipLineAtStart(startT);
    return o;
}

double GetTangentAzimuthOnTransitionChord(const TLine& chord, const TUserDefPoint& p)
{
    const double A = Val(chord, "ACA=");
    const double a2 = A * A;
    double rot = Val(chord, "ROT=");
    const double s = GetDistanceOfTwoPoint(GetLineStartPoint(chord), p);
    const double az = Azimuth(chord);
    double result;
    if (int(std::trunc(Val(chord, "MREV="))) != 1) {
        double r1 = Val(chord, "Mr1=");
        if (r1 == 0)
            r1 = 1e30;
        const double r = a2 / (a2 / r1 + s);
        const double turn = s * rot / 2 * (1 / r1 + 1 / r);
        result = az - rot * Val(chord, "MA1=") / kMicro + turn;
    } else {
        rot = -rot;
        double r1 = Val(chord, "Mr2=");
        if (r1 == 0)
            r1 = 1e30;
        const double r = a2 / (a2 / r1 - s);
        const double turn = s * rot / 2 * (1 / r1 + 1 / r);
        result = az - rot * Val(chord, "MA2=") / kMicro + turn;
    }
    return Normalize(result);
}

TLine CreateLeftStakeHalfLine(const TUserDefPoint& p, double az, double d)
{
    const TUserDefPoint q{p.X - d * std::cos(az), p.Y + d * std::sin(az)};
    return GetLineFromTwoPoint(q, p);
}

namespace {
// The half line's start mirrored through p (which stays), "Left=" toggled.
void MirrorHalfLine(TLine& half, const TUserDefPoint& p)
{
    const TUserDefPoint s = GetLineStartPoint(half);
    SetLineStartPoint({2 * p.X - s.X, 2 * p.Y - s.Y}, half);
    Key(half, "Left=", Val(half, "Left=") == 1 ? 0 : 1);
}

// Forward direction at p: the half line's direction turned to its left.
double ForwardAzimuthOfHalfLine(const TLine& half)
{
    const TUserDefPoint s = GetLineStartPoint(half), p = GetLineEndPoint(half);
    const double len = GetDistanceOfTwoPoint(s, p);
    if (len == 0)
        return 0;
    const double dx = (p.X - s.X) / len, dy = (p.Y - s.Y) / len;
    return Azimuth(GetLineFromTwoPoint(p, {p.X - 10 * dy, p.Y + 10 * dx}));
}
} // namespace

TLine CreateStakeHalfLineOnElementLine(const TLine& line, const TUserDefPoint& p, double d)
{
    TLine half;
    if (Val(line, "HHQX=") != 0) {
        const bool reversed = int(std::trunc(Val(line, "MREV="))) == 1;
        const TLine chord = reversed ? BuildReverseLine(line) : line;
        if (Val(chord, "Mr1=") == 0 && IsSamePoint(p, GetLineStartPoint(chord))) {
            const double rot = Val(chord, "ROT=");
            TLine tangent = ExtendLineAtStart(RotateLineAboutStart(chord, rot * Val(chord, "MA1=") / kMicro), 200);
            const TLine side = GetParallelLine(tangent, d);
            half = GetLineFromTwoPoint(GetPointOfLineAtLength(side, 200), p);
            if (reversed)
                MirrorHalfLine(half, p);
        } else {
            half = CreateLeftStakeHalfLine(p, GetTangentAzimuthOnTransitionChord(line, p), d);
            if (!isPointStandOnLine(GetLineStartPoint(half), line))
                MirrorHalfLine(half, p);
        }
    } else if (IsSamePoint(p, GetLineEndPoint(line))) {
        half = GetLineFromTwoPoint(GetLineEndPoint(GetParallelLine(line, d)), p);
    } else {
        TLine rest = line;
        SetLineStartPoint(p, rest);
        half = GetLineFromTwoPoint(GetLineStartPoint(GetParallelLine(rest, d)), p);
    }
    Key(half, "DirAngle=", ForwardAzimuthOfHalfLine(half));
    return half;
}
