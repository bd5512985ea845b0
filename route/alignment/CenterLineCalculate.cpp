#include "alignment/CenterLineCalculate.h"
#include "records/ObjectKinds.h"

#include "roaddesign/CurveSupport.h"
#include "alignment/RouteGeometry.h"
#include "alignment/RouteProject.h"

#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cmath>

using namespace RouteGeo;

namespace {

constexpr double kInfinite = 1e30;
constexpr double kHalfPi = M_PI / 2;
constexpr int kPanels = 40;
constexpr TColor kBlue = 0xFF0000;

const QString kSA = QStringLiteral("SA=");
const QString kR1 = QStringLiteral("R1=");
const QString kR2 = QStringLiteral("R2=");
const QString kLs = QStringLiteral("Ls=");
const QString kIsLeft = QStringLiteral("IsLeft=");
const QString kLenDis = QStringLiteral("LenDis=");
const QString kSK = QStringLiteral("SK=");

QString Fix15(double v) { return FormatFixed(v, 15); }

double Round4(double v) { return RoundFixed(v, 4); }

double FullNormalize(double a)
{
    a = std::fmod(a, kTwoPi);
    if (a < 0)
        a += kTwoPi;
    return a;
}

int Sign(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

int IntValue(const TLine& line, const QString& key) { return int(RoundHalfEven(GetLineValue(line, key))); }

TRouteElement MakeElement(int type, const TUserDefPoint& s, const TUserDefPoint& e, const TUserDefPoint& c, double r,
                          double sa, double r1, double r2, double ls, int isLeft)
{
    TRouteElement el;
    el.LineType = type;
    el.StartPoint = s;
    el.EndPoint = e;
    el.CertenPoint = c;
    el.R = r;
    Parse(el.LineStr, kSA, Fix15(FullNormalize(sa)));
    Parse(el.LineStr, kR1, Fix15(r1));
    Parse(el.LineStr, kR2, Fix15(r2));
    Parse(el.LineStr, kLs, Fix15(ls));
    Parse(el.LineStr, kIsLeft, QString::number(isLeft));
    return el;
}

// An arc element of an arc line; its heading is the arc's tangent at the
// start, which also holds for a half circle.
TRouteElement ArcElement(const TLine& arc, const TUserDefPoint& s, const TUserDefPoint& e)
{
    return MakeElement(2, s, e, arc.po, arc.r, LineStartAzimuth(arc), std::fabs(arc.r), std::fabs(arc.r),
                       LineLength(arc), arc.r > 0 ? -1 : 1);
}

TRouteElement StraightElement(const TUserDefPoint& s, const TUserDefPoint& e, double sa, double ls)
{
    return MakeElement(1, s, e, {0, 0}, 0, sa, kInfinite, kInfinite, ls, -1);
}

bool IsFullCircle(const TLine& arc)
{
    return GetDistanceOfTwoPoint(GetLineStartPoint(arc), GetLineEndPoint(arc)) < 1e-9;
}

// The transition length: "ls=", else "LS=", else the "ls1="/"ls2=" that the
// element builders write.
double TransitionLength(const TLine& f)
{
    for (const char* key : {"ls=", "LS=", "ls1=", "ls2="}) {
        const double v = GetLineValue(f, QString::fromLatin1(key));
        if (v != 0)
            return v;
    }
    return 0;
}

// Start azimuth from the stored angle keys, when one is set.
bool AngleKeyAzimuth(const TLine& f, double m1, double m2, double& sa)
{
    if (m1 == 0 && m2 == 0)
        return false;
    const double a = LineStartAzimuth(f);
    const double rot = GetLineValue(f, QStringLiteral("ROT="));
    sa = IntValue(f, QStringLiteral("MREV=")) != 1 ? a - rot * m1 : a + rot * m2;
    return true;
}

// The turning sense of a transition from S to E leaving S along `sa`: the
// chord to the right of the start tangent means a clockwise turn.
int SenseFromChord(double sa, const TUserDefPoint& s, const TUserDefPoint& e)
{
    const double cross = std::sin(sa) * (e.Y - s.Y) - std::cos(sa) * (e.X - s.X);
    return cross < 0 ? 1 : -1;
}

TRouteElement TransitionElement(const TLine& f, const TUserDefPoint& s, const TUserDefPoint& e, double r1, double r2,
                                double ls)
{
    double sa;
    if (!AngleKeyAzimuth(f, GetLineValue(f, QStringLiteral("MA1=")) / 1000000,
                         GetLineValue(f, QStringLiteral("MA2=")) / 1000000, sa)) {
        sa = Azimuth(s, {GetLineValue(f, QStringLiteral("jdx=")), GetLineValue(f, QStringLiteral("jdy="))});
    }
    double rot = GetLineValue(f, QStringLiteral("ROT="));
    if (IntValue(f, QStringLiteral("MREV=")) == 1)
        rot = -rot;
    const int isLeft = rot != 0 ? Sign(rot) : SenseFromChord(sa, s, e);
    return MakeElement(3, s, e, {0, 0}, 0, sa, r1, r2, ls, isLeft);
}

// Elements of a complete curve that has no arc line: its arc vanished into
// its one transition (0.01 or less), or its transitions take the whole
// deflection. The transitions keep their lengths "ls1=" and "ls2=" (a curve
// that carries neither is symmetric with "ls=", or "LS="); what they leave of
// "L=" is the vanished arc, laid on the circle beside them. The elements
// follow one another from S by the heading law and end at the drawn points
// where the lines give them (the curve's end, the joint of two transitions).
void ReadCurveWithoutArc(const TOLines& o, int first, int last, const TUserDefPoint& s, const TUserDefPoint& e,
                         double r, double ls1, double ls2, double lc, int g, QList<TRouteElement>& out)
{
    const TLine& f = o[first];
    if (IsEqual(ls1, 0) && IsEqual(ls2, 0)) {
        ls1 = ls2 = TransitionLength(f);
        lc -= 2 * ls1;
    }
    lc = std::max(lc, 0.0); // "L=" short of the transitions leaves no arc
    const bool entry = !IsEqual(ls1, 0), exit = !IsEqual(ls2, 0), arc = !IsEqual(lc, 0);
    if (!(r > 0) || (!entry && !exit))
        return; // nothing to lay: the group gives no element
    // The exit transition's first line, "%Z=" 2.
    int exitIndex = -1;
    for (int i = first; i <= last && exitIndex < 0; ++i)
        if (IntValue(o[i], QStringLiteral("%Z=")) == 2)
            exitIndex = i;
    const TLine* n = exitIndex >= 0 ? &o[exitIndex] : nullptr;
    const double nm1 = n ? GetLineValue(*n, QStringLiteral("MA1=")) / 1000000 : 0;
    const double nm2 = n ? GetLineValue(*n, QStringLiteral("MA2=")) / 1000000 : 0;
    const int isLeft = -g;
    // Start heading: the entry transition's angle keys, else the tangent from
    // S to the intersection point. Without an entry transition the tangent
    // comes first: the exit transition's first chord was drawn out over the
    // vanished arc, so its angle keys no longer hold at S.
    const bool hasJ =
        CurveSupport::HasKey(f, QStringLiteral("jdx=")) || CurveSupport::HasKey(f, QStringLiteral("jdy="));
    const TUserDefPoint j{GetLineValue(f, QStringLiteral("jdx=")), GetLineValue(f, QStringLiteral("jdy="))};
    double sa;
    if (entry) {
        if (!AngleKeyAzimuth(f, GetLineValue(f, QStringLiteral("MA1=")) / 1000000, nm2, sa))
            sa = Azimuth(s, j);
    } else if (!hasJ && n && AngleKeyAzimuth(*n, nm1, nm2, sa)) {
        sa += g * lc / r; // back over the arc before the exit transition
    } else {
        sa = Azimuth(s, j);
    }
    TUserDefPoint p = s;
    // Lays one element from p along sa, ending at `end` when given.
    auto lay = [&](int type, double r1, double r2, double len, const TUserDefPoint* end) {
        TUserDefPoint q;
        if (end)
            q = *end;
        else
            TCenterLineCalculate::GetEleLenDisPoint(p, isLeft, kPanels, sa, r1, r2, len, len, q);
        const double t = isLeft * kHalfPi;
        const TUserDefPoint centre =
            type == 2 ? TUserDefPoint{p.X + r * std::sin(sa + t), p.Y + r * std::cos(sa + t)} : TUserDefPoint{0, 0};
        out.append(MakeElement(type, p, q, centre, type == 2 ? g * r : 0, sa, r1, r2, len, isLeft));
        sa = TCenterLineCalculate::GetEleTangentAngle(isLeft, sa, r1, r2, len, len);
        p = q;
    };
    if (entry) {
        // Two transitions meet at the exit transition's first line.
        const TUserDefPoint joint = exitIndex > first ? GetLineStartPoint(o[exitIndex]) : e;
        const TUserDefPoint* end = nullptr;
        if (!arc && !exit)
            end = &e;
        else if (!arc && exitIndex > first)
            end = &joint;
        lay(3, kInfinite, r, ls1, end);
    }
    if (arc)
        lay(2, r, r, lc, exit ? nullptr : &e);
    if (exit)
        lay(3, r, kInfinite, ls2, &e);
}

// Elements of a complete curve (entry transition, arc, exit transition).
void ReadCompleteCurve(const TOLines& o, int first, int last, const TUserDefPoint& s, const TUserDefPoint& e,
                       QList<TRouteElement>& out)
{
    const TLine& f = o[first];
    const double r = std::fabs(GetLineValue(f, QStringLiteral("R=")));
    const double ls1 = GetLineValue(f, QStringLiteral("ls1="));
    const double ls2 = GetLineValue(f, QStringLiteral("ls2="));
    const double lc = GetLineValue(f, QStringLiteral("L=")) - ls1 - ls2;
    const int g = Sign(GetLineValue(f, QStringLiteral("ALFA=")));
    int arcIndex = -1;
    for (int i = first; i <= last && arcIndex < 0; ++i)
        if (IntValue(o[i], QStringLiteral("%Z=")) == 1)
            arcIndex = i;
    if (arcIndex < 0) {
        ReadCurveWithoutArc(o, first, last, s, e, r, ls1, ls2, lc, g, out);
        return;
    }
    const TLine& arc = o[arcIndex];
    const TLine* next = arcIndex < last ? &o[arcIndex + 1] : nullptr;
    const TUserDefPoint p1 = GetLineStartPoint(arc), p2 = GetLineEndPoint(arc);
    const double nm1 = next ? GetLineValue(*next, QStringLiteral("MA1=")) / 1000000 : 0;
    const double nm2 = next ? GetLineValue(*next, QStringLiteral("MA2=")) / 1000000 : 0;
    if (!IsEqual(ls1, 0)) {
        double sa;
        if (!AngleKeyAzimuth(f, GetLineValue(f, QStringLiteral("MA1=")) / 1000000, nm2, sa))
            sa = LineStartAzimuth(arc) + g * ls1 / (2 * r);
        out.append(MakeElement(3, s, p1, {0, 0}, 0, sa, kInfinite, r, ls1, -g));
    }
    if (!IsEqual(lc, 0))
        out.append(MakeElement(2, p1, p2, arc.po, g * r, LineStartAzimuth(arc), r, r, lc, -g));
    if (!IsEqual(ls2, 0)) {
        double sa;
        if (!next || !AngleKeyAzimuth(*next, nm1, nm2, sa))
            sa = LineEndAzimuth(arc);
        out.append(MakeElement(3, p2, e, {0, 0}, 0, sa, r, kInfinite, ls2, -g));
    }
}

} // namespace

void TRouteElement::ReadBack()
{
    SA = GetDouble(LineStr, kSA, 0);
    R1 = GetDouble(LineStr, kR1, 0);
    R2 = GetDouble(LineStr, kR2, 0);
    Ls = GetDouble(LineStr, kLs, 0);
    LenDis = GetDouble(LineStr, kLenDis, 0);
    IsLeft = int(RoundHalfEven(GetDouble(LineStr, kIsLeft, 0)));
    LenDis4 = Round4(LenDis);
    Ls4 = Round4(Ls);
}

// ---- reading ----------------------------------------------------------------

bool TCenterLineCalculate::GetFromCs1605Olines(const TOLines& o)
{
    if (o.size() < 2)
        return false;
    const int n = int(o.size()) - 1;
    const TLine& head = o[1];
    const int jimu = IntValue(head, QStringLiteral("jimu="));
    QList<TRouteElement> elements;
    TBrokenLink brokenLink;
    int brokenLinkID = 0;
    double sk;
    if (jimu == 2 || jimu == 3) {
        for (int i = 1; i <= n; ++i) {
            const TLine& line = o[i];
            if (IsCurvedLine(line)) {
                const double phi = std::fabs(ArcAngle(line));
                if (phi < 0.4 * M_PI) {
                    elements.append(ArcElement(line, GetLineStartPoint(line), GetLineEndPoint(line)));
                } else {
                    for (const TLine& piece : DividedLine(line, IsFullCircle(line) ? 6 : 2))
                        elements.append(ArcElement(piece, GetLineStartPoint(piece), GetLineEndPoint(piece)));
                }
            } else {
                elements.append(StraightElement(GetLineStartPoint(line), GetLineEndPoint(line), LineStartAzimuth(line),
                                                LineLength(line)));
            }
        }
        sk = GetLineValue(head, QStringLiteral("lich0=")) * 1000 + GetLineValue(head, QStringLiteral("m0="));
    } else {
        int first = 1;
        while (first <= n) {
            const TLine& f = o[first];
            const int segCount = IntValue(f, QStringLiteral("segCount="));
            // A group of no lines would give a route without elements: the
            // object is broken, so reading fails and the list stays as it was.
            if (segCount <= 0)
                return false;
            const int last = std::min(first + segCount - 1, n);
            const TUserDefPoint s = GetLineStartPoint(f), e = GetLineEndPoint(o[last]);
            switch (IntValue(f, QStringLiteral("tcType="))) {
            case 49: {
                double len = 0;
                for (int i = first; i <= last; ++i)
                    len += LineLength(o[i]);
                elements.append(StraightElement(s, e, LineStartAzimuth(f), len));
                break;
            }
            case 50: {
                const double phi = std::fabs(ArcAngle(f));
                if (phi <= M_PI + 1e-9) {
                    elements.append(ArcElement(f, s, e));
                } else {
                    for (const TLine& piece : DividedLine(f, IsFullCircle(f) ? 3 : 2))
                        elements.append(ArcElement(piece, GetLineStartPoint(piece), GetLineEndPoint(piece)));
                }
                break;
            }
            case 51: {
                const double r = std::fabs(GetLineValue(f, QStringLiteral("R=")));
                const bool fromStraight = IntValue(f, QStringLiteral("reverse=")) == 0;
                elements.append(TransitionElement(f, s, e, fromStraight ? kInfinite : r, fromStraight ? r : kInfinite,
                                                  TransitionLength(f)));
                break;
            }
            case 52:
                elements.append(TransitionElement(f, s, e, std::fabs(GetLineValue(f, QStringLiteral("R1="))),
                                                  std::fabs(GetLineValue(f, QStringLiteral("R2="))),
                                                  TransitionLength(f)));
                break;
            case 100: ReadCompleteCurve(o, first, last, s, e, elements); break;
            default: break;
            }
            first = last + 1;
        }
        // Equations come from this object alone: a reused calculator never
        // keeps the table of the route it read before.
        brokenLink.GetDataFromCs160C5Olines(o);
        brokenLinkID = TruncToInt(GetLineValue(head, QStringLiteral("DuanLianID=")));
        const bool marked = IntValue(head, QStringLiteral("lich0H=")) == 1;
        sk = brokenLink.GetNotBrokenLinkK((marked ? QStringLiteral("#") : QString()) +
                                              FloatToStr(GetLineValue(head, QStringLiteral("lich0="))),
                                          FloatToStr(GetLineValue(head, QStringLiteral("m0="))), 0);
    }
    double sum = 0;
    for (TRouteElement& el : elements) {
        Parse(el.LineStr, kLenDis, Fix15(sum));
        el.ReadBack();
        sum += el.Ls;
    }
    FMyOlines.Clear();
    TMyLine property;
    Parse(property.LineStr, kSK, Fix15(sk));
    FMyOlines.SetPropertyLine(property);
    for (const TRouteElement& el : elements) {
        TMyLine line;
        line.LineType = el.LineType;
        line.StartPoint().SetCordinate(el.StartPoint.X, el.StartPoint.Y, 0);
        line.EndPoint().SetCordinate(el.EndPoint.X, el.EndPoint.Y, 0);
        line.CertenPoint().SetCordinate(el.CertenPoint.X, el.CertenPoint.Y, 0);
        line.R = el.R;
        line.LineStr = el.LineStr;
        FMyOlines.Add(line);
    }
    FElements = elements;
    FBrokenLink = brokenLink;
    FBrokenLinkID = brokenLinkID;
    FSK = GetDouble(property.LineStr, kSK, 0);
    FStarts.clear();
    FStarts4.clear();
    for (const TRouteElement& el : FElements) {
        FStarts.push_back(el.LenDis);
        FStarts4.push_back(el.LenDis4);
    }
    FStartFlag = FBrokenLink.GetWithBrokenLinkK(FStartKm, FStartM, 0, SK());
    return true;
}

void TCenterLineCalculate::UseBrokenLink(const TBrokenLink& link)
{
    const QString km = (FStartFlag ? QStringLiteral("#") : QString()) + FloatToStr(FStartKm);
    const double sk = link.GetNotBrokenLinkK(km, FloatToStr(FStartM), 0);
    FBrokenLink = link;
    FSK = sk;
    TMyLine property = *FMyOlines.GetLine(0);
    Parse(property.LineStr, kSK, Fix15(sk));
    FMyOlines.SetPropertyLine(property);
    FStartFlag = FBrokenLink.GetWithBrokenLinkK(FStartKm, FStartM, 0, SK());
}

bool TCenterLineCalculate::GetFromActiveCs1605Olines()
{
    const TOLines o = RouteProject::GetActiveCenterLineOlines();
    if (o.isEmpty())
        throw TarvolaError(QStringLiteral("没有线路中线对象,或者有多个线路中线对象而没有用矩形对象框选"));
    return GetFromCs1605Olines(o);
}

void* TCenterLineCalculate::QueryInterface(const QUuid& iid)
{
    if (void* p = QueryInterfaceOf<ICenterLineCalculate>(this, iid))
        return p;
    return TJwService::QueryInterface(iid);
}

double TCenterLineCalculate::GetEndLenDis() const
{
    return FElements.isEmpty() ? 0 : FElements.last().LenDis + FElements.last().Ls;
}

// ---- laws -------------------------------------------------------------------

double TCenterLineCalculate::GetEleTangentAngle(int isLeft, double sa, double r1, double r2, double l, double ls)
{
    if (r1 == 0)
        r1 = kInfinite;
    if (r2 == 0)
        r2 = kInfinite;
    // An element of no length keeps its start heading.
    if (ls == 0)
        return NormalizeOnce(sa);
    return NormalizeOnce(sa + isLeft * (l / r1 + l * l / (2 * ls) * (1 / r2 - 1 / r1)));
}

void TCenterLineCalculate::GetEleLenDisPoint(const TUserDefPoint& startPt, int isLeft, int n, double sa, double r1,
                                             double r2, double l, double ls, TUserDefPoint& pt)
{
    if (r1 == 0)
        r1 = kInfinite;
    if (r2 == 0)
        r2 = kInfinite;
    if (std::fabs(r1 - r2) < 1e-20) {
        if (r1 > 1e29) {
            pt = {startPt.X + l * std::sin(sa), startPt.Y + l * std::cos(sa)};
            return;
        }
        const double t = isLeft * kHalfPi;
        const double cx = startPt.X + r1 * std::sin(sa + t), cy = startPt.Y + r1 * std::cos(sa + t);
        const double phi = sa - t + isLeft * l / r1;
        pt = {cx + r1 * std::sin(phi), cy + r1 * std::cos(phi)};
        return;
    }
    if (n < 1)
        n = 1;
    // Simpson's rule over n panels of the unit tangent (sin θ, cos θ); θ is
    // quadratic in the distance, so at the 2n + 1 equally spaced nodes
    // e^{iθ} follows by rotations: node k+1 is node k turned by δk, and δ
    // grows by a constant turn. Both are taken afresh from sin and cos every
    // 16 nodes, which keeps the rounding of the rotations below 1e-14.
    const double q = l / (2 * n); // node spacing
    const double a1 = ls == 0 ? 0 : isLeft / r1, a2 = ls == 0 ? 0 : isLeft * (1 / r2 - 1 / r1) / (2 * ls);
    auto theta = [&](double s) { return sa + s * (a1 + s * a2); };
    const int nodes = 2 * n;
    double sx = 0, sy = 0;
    double zs = 0, zc = 0, ws = 0, wc = 0, rs = 0, rc = 0;
    {
        const double turn = 2 * a2 * q * q; // growth of δ per node
        rs = std::sin(turn);
        rc = std::cos(turn);
    }
    for (int k = 0; k <= nodes; ++k) {
        if (k % 16 == 0) {
            const double s = k == nodes ? l : k * q;
            const double t = theta(s);
            zs = std::sin(t);
            zc = std::cos(t);
            if (k < nodes) {
                const double d = theta((k + 1) * q) - t; // δk
                ws = std::sin(d);
                wc = std::cos(d);
            }
        }
        const double weight = k == 0 || k == nodes ? 1 : (k % 2 ? 4 : 2);
        sx += weight * zs;
        sy += weight * zc;
        // Node k+1 and the next turn.
        const double ns = zs * wc + zc * ws, nc = zc * wc - zs * ws;
        zs = ns;
        zc = nc;
        const double vs = ws * rc + wc * rs, vc = wc * rc - ws * rs;
        ws = vs;
        wc = vc;
    }
    pt = {startPt.X + q / 3 * sx, startPt.Y + q / 3 * sy};
}

// ---- chainage and position --------------------------------------------------

double TCenterLineCalculate::ChainageNumberOf(TRoutePos pos) const
{
    double km, m;
    FBrokenLink.GetWithBrokenLinkK(km, m, SK(), pos.Metres());
    return km * 1000 + m;
}

QString TCenterLineCalculate::ChainageLabel(TRoutePos pos, const QString& equationMark, const QString& fmt) const
{
    return FBrokenLink.GetWithBrokenLinkK(equationMark, fmt, SK(), pos.Metres());
}

TChainage TCenterLineCalculate::ChainageOf(TRoutePos pos) const
{
    return TChainage(FBrokenLink.GetWithBrokenLinkK(SK(), pos.Metres()));
}

TRoutePos TCenterLineCalculate::RoutePosOf(const TChainage& k) const
{
    return TRoutePos(FBrokenLink.GetNotBrokenLinkK(k.Text(), SK()));
}

void TCenterLineCalculate::GetLenDisFromKofOlines(TOLines& dataOlines, const QString& oldIdStr,
                                                  const QString& newIdstr) const
{
    for (qsizetype i = 1; i < dataOlines.size(); ++i)
        SetLineValue(dataOlines[i], newIdstr, GetLineValue(dataOlines[i], oldIdStr) - SK());
}

void TCenterLineCalculate::GetKFromLenDisofOlines(TOLines& dataOlines, const QString& oldIdStr,
                                                  const QString& newIdstr) const
{
    for (qsizetype i = 1; i < dataOlines.size(); ++i)
        SetLineValue(dataOlines[i], newIdstr, GetLineValue(dataOlines[i], oldIdStr) + SK());
}

void TCenterLineCalculate::GetLineEleOfLenDis(double lenDis, TMyLine& myLine1) const
{
    myLine1.lsDeleted = true;
    if (lenDis < 0 || lenDis > GetEndLenDis())
        return;
    if (const int i = ElementAt(lenDis, false); i >= 0) {
        myLine1.Assign(FMyOlines.GetLine(i + 1));
        myLine1.lsDeleted = false;
    }
}

double TCenterLineCalculate::GetTangentLineAngle(double lenDis) const
{
    for (const TRouteElement& el : FElements)
        if (el.LenDis <= lenDis && lenDis <= el.LenDis + el.Ls)
            return GetEleTangentAngle(el.IsLeft, el.SA, el.R1, el.R2, lenDis - el.LenDis, el.Ls);
    // The summed element lengths may end a hair short of a chainage the user
    // reads as the end (of the route or of an element): within the stake
    // lines' allowance of 0.001 it is the end of the element before it.
    const TRouteElement* before = nullptr;
    for (const TRouteElement& el : FElements)
        if (el.LenDis <= lenDis)
            before = &el;
    if (before && lenDis - (before->LenDis + before->Ls) <= 0.001)
        return GetEleTangentAngle(before->IsLeft, before->SA, before->R1, before->R2, before->Ls, before->Ls);
    return -1;
}

int TCenterLineCalculate::GetIsLeftRightOfLenDis(double lenDis) const
{
    if (lenDis < 0 || lenDis > GetEndLenDis())
        return 0;
    const int i = ElementAt(lenDis, false);
    if (i < 0 || FElements[i].LineType == 1)
        return 0;
    const int v = FElements[i].IsLeft;
    return v == 0 ? 2 : v;
}

// ---- stake lines ------------------------------------------------------------

namespace {
TLine NotFound()
{
    TLine l = CreateDefaultLine();
    l.lsDeleted = true;
    return l;
}

TLine StakeBetween(const TUserDefPoint& out, const TUserDefPoint& pc)
{
    TLine l = GetLineFromTwoPoint(out, pc);
    l.LineGroupUseType = kStakeLineKind;
    l.LineColor = kBlue;
    return l;
}
} // namespace

// The numeric keys of a new stake line, written at once. On a line without
// text this is the text that SetLineValue gives key by key, since no key of
// a stake line occurs inside the text before it; any other line takes them
// key by key.
class TCenterLineCalculate::TStakeKeys
{
public:
    void Add(const char* key, double value) { m_keys.append({key, value}); }
    void WriteTo(TLine& line) const
    {
        if (!line.lineStr.isEmpty() || !line.pageName.isEmpty() || line.LineGroupUseType == kTextKind) {
            for (const auto& [key, value] : m_keys)
                SetLineValue(line, QString::fromLatin1(key), value);
            return;
        }
        QString text;
        text.reserve(24 * m_keys.size());
        for (const auto& [key, value] : m_keys) {
            text += QLatin1String(key);
            text += FloatToStr(RoundForStorage(value));
        }
        if (text.size() <= kNumericTextLimit) {
            line.lineStr = text;
        } else {
            line.lineStr = text.left(kNumericTextLimit);
            line.pageName = text.mid(kNumericTextLimit);
        }
    }

private:
    QVarLengthArray<std::pair<const char*, double>, 16> m_keys;
};

int TCenterLineCalculate::LastElementFrom(double lenDis, bool rounded) const
{
    const std::vector<double>& starts = rounded ? FStarts4 : FStarts;
    return int(std::upper_bound(starts.begin(), starts.end(), lenDis) - starts.begin()) - 1;
}

int TCenterLineCalculate::ElementAt(double lenDis, bool rounded) const
{
    // Element ends lie within a rounding step of the next start, so no
    // element starting more than 0.01 before lenDis can reach it but the
    // last one; the first of those that reach it wins.
    const std::vector<double>& starts = rounded ? FStarts4 : FStarts;
    int found = -1;
    for (int i = LastElementFrom(lenDis, rounded); i >= 0; --i) {
        const TRouteElement& el = FElements[i];
        if (lenDis <= starts[i] + (rounded ? el.Ls4 : el.Ls))
            found = i;
        else if (starts[i] < lenDis - 0.01)
            break;
    }
    return found;
}

bool TCenterLineCalculate::PointAt(double lenDis, bool rounded, int& index, TUserDefPoint& pc, double& theta) const
{
    index = ElementAt(lenDis, rounded);
    double l;
    if (index >= 0) {
        const TRouteElement& el = FElements[index];
        l = lenDis - (rounded ? el.LenDis4 : el.LenDis);
    } else {
        // A position just past the end (within the builders' tolerance) or in
        // the rounding gap between two elements: the end of the element before it.
        index = LastElementFrom(lenDis, rounded);
        if (index < 0)
            return false;
        l = FElements[index].Ls;
    }
    const TRouteElement& el = FElements[index];
    GetEleLenDisPoint(el.StartPoint, el.IsLeft, kPanels, el.SA, el.R1, el.R2, l, el.Ls, pc);
    theta = GetEleTangentAngle(el.IsLeft, el.SA, el.R1, el.R2, l, el.Ls);
    return true;
}

void TCenterLineCalculate::WriteChainageKeys(TStakeKeys& keys, double lenDis) const
{
    keys.Add("lich0H=", FStartFlag ? 1 : 0);
    keys.Add("lich0=", FStartKm);
    keys.Add("m0=", FStartM);
    double km, m;
    const bool flag = FBrokenLink.GetWithBrokenLinkK(km, m, SK(), lenDis);
    keys.Add("DuanLianH=", flag ? 1 : 0);
    keys.Add("DuanLianLich=", km);
    keys.Add("DuanLianM=", m);
}

bool TCenterLineCalculate::StakePosition(double lenDis, bool rounded, int& index, TUserDefPoint& pc,
                                         double& theta) const
{
    if (lenDis < 0 || FElements.isEmpty())
        return false;
    const double end = FElements.last().LenDis4 + FElements.last().Ls;
    if (lenDis - end > (rounded ? 0.001 : 0))
        return false;
    return PointAt(lenDis, rounded, index, pc, theta);
}

TLine TCenterLineCalculate::MakeStakeLine(const TUserDefPoint& pc, double theta, double d, double len, bool left,
                                          double lenDis, const double* alfa) const
{
    TLine stake = StakeBetween({pc.X + len * std::sin(d), pc.Y + len * std::cos(d)}, pc);
    TStakeKeys keys;
    if (std::fabs(len) < 1e-6)
        keys.Add("IsCenterPt=", 1);
    keys.Add("Left=", left ? 1 : 0);
    keys.Add("lenDis=", lenDis);
    keys.Add("isShowStake=", 1);
    keys.Add("DirAngle=", theta);
    if (alfa)
        keys.Add("ALFA=", *alfa);
    WriteChainageKeys(keys, lenDis);
    keys.WriteTo(stake);
    return stake;
}

bool TCenterLineCalculate::GetPointAtLenDis(double lenDis, TUserDefPoint& pt, double& heading) const
{
    int index;
    return StakePosition(lenDis, true, index, pt, heading);
}

TLine TCenterLineCalculate::GetStakeLine(double lenDis, double stakeLineLen, double alfa) const
{
    int index;
    TUserDefPoint pc;
    double theta;
    if (!StakePosition(lenDis, true, index, pc, theta))
        return NotFound();
    return MakeStakeLine(pc, theta, NormalizeOnce(theta + alfa), stakeLineLen, alfa <= 0, lenDis, &alfa);
}

TLine TCenterLineCalculate::GetStakeLineEx(double lenDis, double stakeLineLen, double alfa) const
{
    return GetStakeLineExFormOneStakeLine(GetStakeLine(lenDis, stakeLineLen, alfa));
}

TLine TCenterLineCalculate::GetStakeLineEx(const QString& k, double stakeLineLen, double alfa) const
{
    return GetStakeLineEx(RoutePosOf(TChainage(k)).Metres(), stakeLineLen, alfa);
}

TLine TCenterLineCalculate::GetOutSideStakeLine(double lenDis, double stakeLineLen, double alfa) const
{
    int index;
    TUserDefPoint pc;
    double theta;
    if (!StakePosition(lenDis, false, index, pc, theta))
        return NotFound();
    // A straight takes the turning sense of the curve after it (before it at the end).
    int s = FElements[index].IsLeft;
    if (FElements[index].LineType == 1) {
        if (index + 1 < FElements.size())
            s = FElements[index + 1].IsLeft;
        else if (index > 0)
            s = FElements[index - 1].IsLeft;
    }
    const double a = s == 1 ? -std::fabs(alfa) : std::fabs(alfa);
    return MakeStakeLine(pc, theta, NormalizeOnce(theta + a), std::fabs(stakeLineLen), a <= 0, lenDis, nullptr);
}

TLine TCenterLineCalculate::GetOutSideStakeLineEx(double lenDis, double stakeLineLen) const
{
    return GetStakeLineExFormOneStakeLine(GetOutSideStakeLine(lenDis, stakeLineLen, kHalfPi));
}

TLine TCenterLineCalculate::GetInSideStakeLine(double lenDis, double stakeLineLen) const
{
    int index;
    TUserDefPoint pc;
    double theta;
    if (!StakePosition(lenDis, false, index, pc, theta))
        return NotFound();
    const double a = FElements[index].IsLeft == 1 ? -kHalfPi : kHalfPi;
    return MakeStakeLine(pc, theta, NormalizeOnce(theta + a), stakeLineLen, a <= 0, lenDis, nullptr);
}

namespace {
// A stake line of no length is drawn as a short mark to (10, 10) off its start.
void AppendStake(TOLines& out, TLine stake)
{
    if (LineLength(stake) < 1e-6) {
        stake.SetPoint(1, {stake.Points[0].X + 10, stake.Points[0].Y + 10});
        SetLineValue(stake, QStringLiteral("IsCenterPt="), 1);
    }
    AppendLineToOlines(out, stake);
}
} // namespace

TOLines TCenterLineCalculate::GetStakeOlines1(const TOLines& dataOlines) const
{
    TOLines out;
    for (qsizetype i = 1; i < dataOlines.size(); ++i) {
        const double len = GetLineValue(dataOlines[i], QStringLiteral("Len="));
        const TLine stake = GetStakeLine(GetLineValue(dataOlines[i], QStringLiteral("lenDis=")), std::fabs(len),
                                         len <= 0 ? -kHalfPi : kHalfPi);
        if (!stake.lsDeleted)
            AppendStake(out, stake);
    }
    return out;
}

TOLines TCenterLineCalculate::GetOutSideStakeOlines1(const TOLines& dataOlines) const
{
    TOLines out;
    for (qsizetype i = 1; i < dataOlines.size(); ++i) {
        const double len = GetLineValue(dataOlines[i], QStringLiteral("Len="));
        const TLine stake =
            GetOutSideStakeLine(GetLineValue(dataOlines[i], QStringLiteral("lenDis=")), std::fabs(len), kHalfPi);
        if (stake.lsDeleted)
            throw TarvolaError(QStringLiteral("里程超出线路范围，不能计算！"));
        AppendStake(out, stake);
    }
    return out;
}

TOLines TCenterLineCalculate::GetStakeOlines2(const TOLines& dataOlines) const
{
    TOLines out;
    for (qsizetype i = 1; i < dataOlines.size(); ++i) {
        const double len = GetLineValue(dataOlines[i], QStringLiteral("Len="));
        double alfa = std::fabs(GetLineValue(dataOlines[i], QStringLiteral("ALFA=")));
        if (len < 0)
            alfa = -alfa;
        const TLine stake = GetStakeLine(GetLineValue(dataOlines[i], QStringLiteral("lenDis=")), std::fabs(len), alfa);
        if (!stake.lsDeleted)
            AppendStake(out, stake);
    }
    return out;
}

TLine TCenterLineCalculate::GetStakeLineExFormOneStakeLine(const TLine& stakeLine) const
{
    TLine ex = stakeLine;
    ex.LineGroupUseType = kStakeLineExKind;
    ex.LineColor = 0xFF00FF;
    Parse(ex.lineStr, QStringLiteral("IsStakeLineEx="), QStringLiteral("-1"));
    static const char* const keys[] = {
        "IsCenterPt=", "Left=",  "lenDis=", "isShowStake=", "DirAngle=",     "ALFA=",
        "lich0H=",     "lich0=", "m0=",     "DuanLianH=",   "DuanLianLich=", "DuanLianM="};
    for (const char* k : keys) {
        const QString key = QString::fromLatin1(k);
        double v = GetLineValue(stakeLine, key);
        if (key == QLatin1String("IsCenterPt=") || key == QLatin1String("Left=") ||
            key == QLatin1String("isShowStake=") || key == QLatin1String("DuanLianH="))
            v = double(RoundHalfEven(v));
        Parse(ex.lineStr, key, Fix15(v));
    }
    return ex;
}

// ---- point inversion ---------------------------------------------------------

namespace {

double Cross(const TUserDefPoint& a, const TUserDefPoint& b, const TUserDefPoint& c)
{
    return (b.X - a.X) * (c.Y - a.Y) - (c.X - a.X) * (b.Y - a.Y);
}

double Dot(const TUserDefPoint& a, const TUserDefPoint& b, const TUserDefPoint& c)
{
    return (b.X - a.X) * (c.X - a.X) + (b.Y - a.Y) * (c.Y - a.Y);
}

int Orientation(const TUserDefPoint& a, const TUserDefPoint& b, const TUserDefPoint& p)
{
    const double c = Cross(a, b, p);
    return std::fabs(c) <= 1e-6 ? 0 : (c < 0 ? -1 : 1);
}

TUserDefPoint RightNormalPoint(const TUserDefPoint& q, double theta)
{
    return {q.X + 10 * std::sin(theta + kHalfPi), q.Y + 10 * std::cos(theta + kHalfPi)};
}

} // namespace

TLine TCenterLineCalculate::MakeFootStakeLine(const TUserDefPoint& pt, const TUserDefPoint& foot, int side,
                                              double dirAngle, double lenDis) const
{
    TLine stake = StakeBetween(pt, foot);
    TStakeKeys keys;
    keys.Add("ALFA=", -kHalfPi);
    keys.Add("IsCenterPt=", IsSamePoint(foot, pt) ? 1 : 0);
    keys.Add("Left=", side);
    keys.Add("lenDis=", lenDis);
    keys.Add("isShowStake=", 1);
    keys.Add("DirAngle=", dirAngle);
    keys.Add("lich0=", FStartKm);
    keys.Add("m0=", FStartM);
    keys.Add("lich0H=", FStartFlag ? 1 : 0);
    double km, m;
    const bool flag = FBrokenLink.GetWithBrokenLinkK(km, m, SK(), lenDis);
    keys.Add("DuanLianH=", flag ? 1 : 0);
    keys.Add("DuanLianLich=", km);
    keys.Add("DuanLianM=", m);
    keys.WriteTo(stake);
    return stake;
}

bool TCenterLineCalculate::FootOfPoint(const TUserDefPoint& pt, TRouteStation& station) const
{
    auto result = [&](const TUserDefPoint& foot, int side, double dir, double lenDis) {
        station.LenDis = lenDis;
        station.Side = side;
        station.Foot = foot;
        station.Heading = dir;
        const double dist = GetDistanceOfTwoPoint(foot, pt);
        station.Offset = side == 1 ? -dist : (side == -1 ? dist : 0);
        return true;
    };
    struct Candidate
    {
        TUserDefPoint foot;
        int side;
        double dir, lenDis;
    };
    QList<Candidate> candidates;
    const int count = int(FElements.size());
    // c2 of the element before: the point against the normal at its end.
    double previousC2 = 0;
    for (int i = 0; i < count; ++i) {
        const TRouteElement& el = FElements[i];
        const double g = el.LenDis4, d = el.Ls4;
        const int s = el.IsLeft;
        const TUserDefPoint S = el.StartPoint, E = el.EndPoint;
        const double ea = GetEleTangentAngle(s, el.SA, el.R1, el.R2, d, d);
        const TUserDefPoint n1 = RightNormalPoint(S, el.SA), n2 = RightNormalPoint(E, ea);
        if (IsSamePoint(pt, S))
            return result(S, 0, el.SA, g);
        if (IsSamePoint(pt, E))
            return result(E, 0, ea, g + d);
        const double c1 = Cross(S, n1, pt), c2 = Cross(E, n2, pt);
        bool found = false;
        if (c1 >= -1e-6 && c2 <= 1e-6) {
            Candidate c{};
            found = true;
            if (el.LineType == 1) {
                const double len2 = (E.X - S.X) * (E.X - S.X) + (E.Y - S.Y) * (E.Y - S.Y);
                const double cr = Cross(S, E, pt);
                c.side = std::fabs(cr) <= 1e-6 ? 0 : (cr < 0 ? -1 : 1);
                const double t = len2 > 0 ? Dot(S, E, pt) / len2 : 0;
                const double len = std::sqrt(len2);
                if (t < 0) {
                    c.foot = S;
                    c.lenDis = g;
                } else if (t > 1) {
                    c.foot = E;
                    c.lenDis = g + len;
                } else {
                    c.foot = {S.X + t * (E.X - S.X), S.Y + t * (E.Y - S.Y)};
                    c.lenDis = g + t * len;
                }
                c.dir = el.SA;
            } else if (el.LineType == 2) {
                const double rr = std::fabs(el.R);
                const TUserDefPoint C = el.CertenPoint;
                const double ux = S.X - C.X, uy = S.Y - C.Y, vx = pt.X - C.X, vy = pt.Y - C.Y;
                const double uu = ux * ux + uy * uy, vv = vx * vx + vy * vy;
                if (vv < 1e-24) {
                    found = false; // the centre has no foot point
                } else {
                    double dist = 0;
                    if (!IsEqualZero(uu * vv, 1e-6)) {
                        const double cosine = (ux * vx + uy * vy) / std::sqrt(uu * vv);
                        if (!IsEqual(cosine, 1, 1e-6))
                            dist = rr * std::acos(std::clamp(cosine, -1.0, 1.0));
                    }
                    const double k = rr / std::sqrt(vv);
                    const int side = IsEqual(k, 1, 1e-6) ? 0 : (k <= 1 ? 1 : -1);
                    c.foot = {C.X + k * vx, C.Y + k * vy};
                    c.dir = GetEleTangentAngle(s, el.SA, rr, rr, dist, d);
                    c.side = s == 1 ? side : -side;
                    c.lenDis = g + dist;
                }
            } else {
                double l = 0, h = d;
                while (h > 1e-7) {
                    h /= 2;
                    TUserDefPoint q;
                    GetEleLenDisPoint(S, s, kPanels, el.SA, el.R1, el.R2, l + h, d, q);
                    if (IsSamePoint(q, pt)) {
                        l += h;
                        break;
                    }
                    const double th = GetEleTangentAngle(s, el.SA, el.R1, el.R2, l + h, d);
                    const int o = Orientation(q, RightNormalPoint(q, th), pt);
                    if (o == 0) {
                        l += h;
                        break;
                    }
                    if (o == 1)
                        l += h;
                }
                GetEleLenDisPoint(S, s, kPanels, el.SA, el.R1, el.R2, l, d, c.foot);
                c.dir = GetEleTangentAngle(s, el.SA, el.R1, el.R2, l, d);
                const TUserDefPoint ahead{c.foot.X + 10 * std::sin(c.dir), c.foot.Y + 10 * std::cos(c.dir)};
                // Either side of a transition: 1 left, -1 right, 0 on it.
                c.side = Orientation(c.foot, ahead, pt);
                c.lenDis = g + l;
            }
            if (found) {
                if (GetDistanceOfTwoPoint(c.foot, pt) <= 1e-6)
                    return result(c.foot, c.side, c.dir, c.lenDis);
                candidates.append(c);
            }
        }
        auto onNormal = [&](const TUserDefPoint& base, const TUserDefPoint& normal, double dir, double lenDis) {
            const double bx = normal.X - base.X, by = normal.Y - base.Y;
            const double t = ((pt.X - base.X) * bx + (pt.Y - base.Y) * by) / (bx * bx + by * by);
            const TUserDefPoint f0{base.X + t * bx, base.Y + t * by};
            if (GetDistanceOfTwoPoint(f0, pt) <= 0.001) {
                candidates.append({base, -Sign(t * 10), dir, lenDis});
                return true;
            }
            return false;
        };
        if (!found && i == 0)
            found = onNormal(S, n1, el.SA, g);
        if (!found && i == count - 1)
            found = onNormal(E, n2, ea, g + d);
        if (!found && i > 0 && c1 <= 1e-6 && c2 >= -1e-6)
            candidates.append({S, Sign(Dot(S, n1, pt)), el.SA, g});
        // Outside a kink between two elements (lines of a polyline, chords of
        // a curve, a line meeting an arc off its tangent) the point lies past
        // the end normal of the one and before the start normal of the next:
        // neither band holds it, and its foot is the joint.
        if (i > 0 && previousC2 >= -1e-6 && c1 <= 1e-6 && IsSamePoint(S, FElements[i - 1].EndPoint)) {
            const TUserDefPoint ahead{S.X + 10 * std::sin(el.SA), S.Y + 10 * std::cos(el.SA)};
            candidates.append({S, Orientation(S, ahead, pt), el.SA, g});
        }
        previousC2 = c2;
    }
    // A point so far off that its distance overflows has no station: the
    // comparisons above no longer hold for it.
    int best = -1;
    for (int i = 0; i < candidates.size(); ++i) {
        const double dist = GetDistanceOfTwoPoint(candidates[i].foot, pt);
        if (std::isfinite(dist) && std::isfinite(candidates[i].lenDis) &&
            (best < 0 || dist < GetDistanceOfTwoPoint(candidates[best].foot, pt)))
            best = i;
    }
    if (best < 0)
        return false;
    const Candidate& c = candidates[best];
    return result(c.foot, c.side, c.dir, c.lenDis);
}

TLine TCenterLineCalculate::GetStakeLineOfPoint(const TUserDefPoint& pt) const
{
    TRouteStation st;
    if (!FootOfPoint(pt, st)) {
        TLine l = CreateDefaultLine();
        l.lsDeleted = true;
        return l;
    }
    return MakeFootStakeLine(pt, st.Foot, st.Side, st.Heading, st.LenDis);
}

bool TCenterLineCalculate::GetStationOfPoint(const TUserDefPoint& pt, TRouteStation& station) const
{
    return FootOfPoint(pt, station);
}

TLine TCenterLineCalculate::GetStakeLineOfPointEx(const TUserDefPoint& pt) const
{
    return GetStakeLineExFormOneStakeLine(GetStakeLineOfPoint(pt));
}

TLine TCenterLineCalculate::GetStakeLineOfPointToEleEndPoint(const TUserDefPoint& pt) const
{
    double best = 1e30;
    int index = -1;
    bool atEnd = false;
    for (int i = 0; i < FElements.size(); ++i) {
        const double ds = GetDistanceOfTwoPoint(pt, FElements[i].StartPoint),
                     de = GetDistanceOfTwoPoint(pt, FElements[i].EndPoint);
        if (ds < best) {
            best = ds;
            index = i;
            atEnd = false;
        }
        if (de < best) {
            best = de;
            index = i;
            atEnd = true;
        }
    }
    if (index < 0)
        return NotFound();
    const TRouteElement& el = FElements[index];
    const double g = el.LenDis4, d = el.Ls4;
    const TUserDefPoint p = atEnd ? el.EndPoint : el.StartPoint;
    const double dir = atEnd ? GetEleTangentAngle(el.IsLeft, el.SA, el.R1, el.R2, d, d) : el.SA;
    TLine line = GetLineFromTwoPoint(pt, p);
    SetLineValue(line, QStringLiteral("lenDis="), atEnd ? g + d : g);
    // The side of the point against the route's direction there.
    SetLineValue(line, QStringLiteral("Left="), Orientation(p, {p.X + std::sin(dir), p.Y + std::cos(dir)}, pt));
    return line;
}

TLine TCenterLineCalculate::GetStakeLineOfPointToEleEndPointEx(const TUserDefPoint& pt) const
{
    return GetStakeLineExFormOneStakeLine(GetStakeLineOfPointToEleEndPoint(pt));
}

TLine TCenterLineCalculate::GetStakeLineOfPointOnAngle(const TUserDefPoint&, double) const { return TLine(); }

TOLines TCenterLineCalculate::GetStakeOLinesOfPoints(const TPointsSet& pts) const
{
    TOLines out;
    for (qsizetype i = 1; i < pts.size(); ++i)
        AppendStake(out, GetStakeLineOfPoint(pts[i]));
    return out;
}

TUserDefPoint TCenterLineCalculate::GetIntersectionPointOfLine(const TLine& line) const
{
    const TUserDefPoint none{1e30, 1e30};
    // A point's station: whether it has one, and its side of the route.
    struct Probe
    {
        bool found = false;
        bool onLine = false;
        int side = 0;
    };
    auto probe = [this](const TUserDefPoint& q) {
        TRouteStation st;
        Probe r;
        r.found = FootOfPoint(q, st);
        r.onLine = r.found && IsSamePoint(st.Foot, q);
        r.side = st.Side;
        return r;
    };
    TUserDefPoint a = GetLineStartPoint(line), b = GetLineEndPoint(line);
    Probe sa = probe(a), sb = probe(b);
    if (!sa.found && !sb.found)
        return none;
    while (GetDistanceOfTwoPoint(a, b) > 1e-5) {
        if (sa.onLine)
            return a;
        if (sb.onLine)
            return b;
        const TUserDefPoint m{(a.X + b.X) / 2, (a.Y + b.Y) / 2};
        if (!sa.found) {
            a = m;
            sa = probe(a);
            continue;
        }
        if (!sb.found) {
            b = m;
            sb = probe(b);
            continue;
        }
        const Probe sm = probe(m);
        if (sm.onLine)
            return m;
        if (sm.side != sa.side) {
            b = m;
            sb = sm;
        } else if (sm.side != sb.side) {
            a = m;
            sa = sm;
        } else {
            // Both ends and the middle on one side: the line does not cross.
            return none;
        }
    }
    return {(a.X + b.X) / 2, (a.Y + b.Y) / 2};
}
