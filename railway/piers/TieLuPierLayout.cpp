#include "piers/TieLuPierLayout.h"

#include "piers/TieLuDunMao.h"
#include "piers/TieLuPierPlan.h"

#include "roaddesign/OlinesLength.h"
#include "stakes/RouteStretch.h"
#include "stakes/StakeLine.h"

#include "kernel/AngleText.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineOffset.h"
#include "objects/GeoPrimitives.h"
#include "place/OlinesPlace.h"
#include "records/GEOUnit.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <cmath>
#include <numbers>

const QString kMsgNoUniqueCentreLine =
    QStringLiteral("当前工程没有路线中线对象,或有多个路线中线对象但没有框选择，请创建后再操作 ");
const QString kMsgNeedLineSpacing = QStringLiteral("双线线路，需要输入线间距后再操作 ");

namespace {

constexpr double kPiL = std::numbers::pi;
constexpr TColor kBlue = 0xFF0000;
constexpr TColor kGreen = 0x008000;

TUserDefPoint Unit(const TUserDefPoint& v)
{
    const double n = std::hypot(v.X, v.Y);
    return n > 0 ? TUserDefPoint{v.X / n, v.Y / n} : TUserDefPoint{};
}
// Right-hand normal of the direction from p to q.
TUserDefPoint RightNormal(const TUserDefPoint& p, const TUserDefPoint& q)
{
    const TUserDefPoint u = Unit(q - p);
    return {u.Y, -u.X};
}
TLine Seg(const TUserDefPoint& p, const TUserDefPoint& q) { return GetLineFromTwoPoint(p, q); }
double Azimuth(const TUserDefPoint& p, const TUserDefPoint& q)
{
    QString text;
    return GetLineAzimuth(Seg(p, q), text);
}
void Key(TLine& l, const char* key, double v) { SetLineValue(l, QString::fromLatin1(key), v); }
void KeyAll(TOLines& o, const char* key, double v)
{
    for (qsizetype i = 1; i < o.size(); ++i)
        Key(o[i], key, v);
}
void BraceAll(TOLines& o, const QString& text)
{
    for (qsizetype i = 1; i < o.size(); ++i)
        SetLineBraceText(o[i], text);
}
// Consecutive piers share a chord and may share a point: only the last
// entries can equal the new one, so the layout stays linear in the piers.
void AppendUnique(TOLines& o, const TLine& l)
{
    for (qsizetype i = std::max<qsizetype>(1, o.size() - 2); i < o.size(); ++i)
        if (IsGeometricSameLine(o[i], l))
            return;
    o.append(l);
}
void AppendPointOnce(TPointsSet& pts, const TUserDefPoint& p)
{
    if (!pts.isEmpty() && pts.last().EqualsTo(p, 1e-4))
        return;
    pts.append(p);
}
TOLines Polyline(const TPointsSet& pts)
{
    TOLines o{TLine()};
    for (qsizetype i = 1; i < pts.size(); ++i)
        o.append(Seg(pts[i - 1], pts[i]));
    return o;
}
double RouteStart(const TOLines& route)
{
    return GetLineValue(route[1], QStringLiteral("lich0=")) * 1000 + GetLineValue(route[1], QStringLiteral("m0="));
}
void RangeOf(const QList<TPierJointRow>& rows, double& begin, double& end)
{
    begin = 1e30;
    end = -100;
    for (const TPierJointRow& r : rows) {
        begin = std::min(begin, r.K);
        end = std::max(end, r.K);
    }
}
// The pier plan turned back from its stored orientation.
TOLines UnturnedPlan(const TOLines& plan)
{
    TOLines o = plan;
    const TUserDefRect box = ExtentWithoutCircles(o);
    RotateOlinesAboutPoint({box.Left, box.Bottom}, o, kPiL / 2);
    return o;
}
// The across-line of length w centred on p, perpendicular to the direction
// from a to b, from its left end to its right end.
TLine AcrossLine(const TUserDefPoint& p, const TUserDefPoint& a, const TUserDefPoint& b, double w)
{
    const TUserDefPoint n = RightNormal(a, b);
    return Seg(p - n * (w / 2), p + n * (w / 2));
}

} // namespace

double ReadTableNumber(const TStringGridData& g, int col, int row, const QString& heading, bool required)
{
    const QString text = g.Cells(col, row).trimmed();
    if (text.isEmpty() && !required)
        return 0;
    double v = 0;
    if (!TryStrToFloat(text, v) || !std::isfinite(v))
        throw TarvolaError(QStringLiteral("第%1行“%2”的值“%3”不是数值").arg(row).arg(heading, text));
    return v;
}

TOLines RouteStretch(const TOLines& route, double k1, double k2)
{
    if (route.size() < 2)
        return {TLine()};
    const double s = RouteStart(route), e = s + GetOlinesLength(route);
    TLine a, b;
    TOLines seg;
    GetRouteSegmentBetweenChainages(route, a, b, std::max(k1, s), std::min(k2, e), seg);
    if (seg.isEmpty())
        return {TLine()};
    SetOlinesUseTypeExceptTextAndArrow(0, seg);
    return seg;
}

double ReduceAngleDifference(double a)
{
    a = std::fmod(a, 2 * kPiL);
    if (a > kPiL)
        a -= 2 * kPiL;
    else if (a <= -kPiL)
        a += 2 * kPiL;
    return a;
}

TLine StakeLineOnRoute(const TOLines& route, double k, double length)
{
    const double s = RouteStart(route), e = s + GetOlinesLength(route);
    TLine stake;
    if (k >= s - 1e-6 && k <= e + 1e-6) {
        double dir = 0;
        GetStakeLineOfOlinesAtChainage(route, dir, stake, std::clamp(k, s, e), length);
    } else
        stake.lsDeleted = true;
    if (stake.lsDeleted)
        throw TarvolaError(QStringLiteral("梁缝桩号%1超出路线中线范围（%2～%3），请检查表格中的桩号")
                               .arg(FloatToStr(k), FloatToStr(s), FloatToStr(e)));
    return stake;
}

TPierJoint ComputePierJoint(const TOLines& route, const QList<TPierJointRow>& rows, int i)
{
    TPierJoint j;
    const TLine sm = StakeLineOnRoute(route, rows[i - 1].K), s = StakeLineOnRoute(route, rows[i].K),
                sp = StakeLineOnRoute(route, rows[i + 1].K);
    j.Stake = s;
    j.Cm = GetLineEndPoint(sm);
    j.C = GetLineEndPoint(s);
    j.Cp = GetLineEndPoint(sp);
    j.Delta = ReduceAngleDifference(Azimuth(j.C, j.Cp) - Azimuth(j.Cm, j.C));
    j.DeltaSec = RoundToDigits(j.Delta * 180 / kPiL * 3600, 4);
    j.Curve = std::fabs(j.DeltaSec) >= 0.5;
    // Right-hand curves put the centres on the left (outside), others on the right.
    j.Sigma = j.Curve && j.DeltaSec > 0 ? 1 : -1;
    auto centre = [&](const TLine& stake, double e) {
        const TUserDefPoint left = Unit(GetLineStartPoint(stake) - GetLineEndPoint(stake));
        return GetLineEndPoint(stake) + left * (j.Sigma * e);
    };
    j.Qm = centre(sm, rows[i - 1].E);
    j.Q = centre(s, rows[i].E);
    j.Qp = centre(sp, rows[i + 1].E);
    const TUserDefPoint A = j.Q + Unit(j.Qm - j.Q) * 30, B = j.Q + Unit(j.Qp - j.Q) * 30;
    j.Bisector = Unit((A + B) * 0.5 - j.Q);
    return j;
}

namespace {

// The end of the axis line from Q at distance len towards the right line.
TUserDefPoint AxisEnd(const TPierJoint& j, double len)
{
    if (j.Curve)
        return j.Q + j.Bisector * (j.DeltaSec > 0 ? len : -len);
    return j.Q + RightNormal(j.Qm, j.Q) * len;
}

TLine JointStake(const TPierJoint& j, const TPierLayout& out, double k, const QString& name)
{
    TLine stake = j.Stake;
    const double lich0 = GetLineValue(out.trimedCsOlines.value(1), QStringLiteral("lich0=")),
                 m0 = GetLineValue(out.trimedCsOlines.value(1), QStringLiteral("m0="));
    Key(stake, "lenDis=", k - (lich0 * 1000 + m0));
    Key(stake, "lich0=", lich0);
    Key(stake, "m0=", m0);
    Key(stake, "QiaoDun=", 1);
    SetLineBraceText(stake, name);
    return stake;
}

} // namespace

TPierLayout LayoutPiersOnCurve(const TOLines& route, const TOLines& pierPlan, const QList<TPierJointRow>& rows,
                               bool singleTrack)
{
    TPierLayout out;
    if (route.size() < 2) {
        out.NotSuccess = true;
        out.Warning = kMsgNoUniqueCentreLine;
        return out;
    }
    TOLines plan = UnturnedPlan(pierPlan);
    SetOlinesLineColor(kBlue, plan);
    double begin = 0, end = 0;
    RangeOf(rows, begin, end);
    if (!rows.isEmpty())
        out.trimedCsOlines = RouteStretch(route, begin - 100, end + 100);
    TPointsSet right, middle;
    try {
        for (int i = 1; i + 1 < rows.size(); ++i) {
            const TPierJointRow& row = rows[i];
            const TPierJoint j = ComputePierJoint(route, rows, i);
            out.LiangFengStakeOlines.append(JointStake(j, out, row.K, row.Name));
            if (!singleTrack && row.XE == 0) {
                out.NotSuccess = true;
                out.Warning = kMsgNeedLineSpacing;
                break;
            }
            AppendUnique(out.workOLines1, Seg(j.Qm, j.Q));
            AppendUnique(out.workOLines1, Seg(j.Q, j.Qp));
            const double len = singleTrack ? 5.0 : row.XE;
            TLine g =
                Seg(j.Q, singleTrack && j.Curve ? j.Q + j.Bisector * 5.0
                                                : (singleTrack ? j.Q - RightNormal(j.Qm, j.Q) * 5.0 : AxisEnd(j, len)));
            Key(g, "XE=", len);
            Key(g, "ALFA=", j.Delta * 180 / kPiL);
            Key(g, "PianXin=", row.E);
            AppendPointOnce(right, GetLineEndPoint(g));
            middle.append(RoundPoint(GetLineMiddlePoint(g), 4));
            out.lfOlines.append(g);
            TLine S = g;
            TLine P;
            if (singleTrack) {
                // Centred on the pier centre, then moved along the line by Ze.
                const TUserDefPoint half = (GetLineEndPoint(g) - GetLineStartPoint(g)) * 0.5;
                P = GetParallelLine(Seg(j.Q - half, j.Q + half), j.Sigma * row.Ze);
                CopyLineProperty(P, g);
            } else
                P = GetParallelLine(g, j.Sigma * row.Ze);
            Key(P, "StakeDis=", row.K);
            out.BridgeCenOlines.append(P);
            Key(S, "StakeDis=", row.K);
            SetLineBraceText(S, row.Name);
            out.SupCenOlines.append(S);
            TOLines pier = PlaceOlinesOnLine(plan, P, 1);
            SetOlinesUseTypeExceptTextAndArrow(kPlacedRailwayPierKind, pier);
            if (!singleTrack)
                BraceAll(pier, row.Name);
            out.QiaoDunOlinesSet.append(pier);
        }
    } catch (const TarvolaError& e) {
        out.NotSuccess = true;
        out.Warning = e.message();
    }
    if (!singleTrack) {
        out.workOLines2 = Polyline(right);
        out.RoadCenOlines = Polyline(middle);
    }
    SetOlinesLineColor(kBlue, out.RoadCenOlines);
    SetOlinesLineColor(kGreen, out.lfOlines);
    return out;
}

TCapLayout LayoutCapsOnCurve(const TOLines& route, const TOLines& capType, const QList<TPierJointRow>& rows, double d,
                             double B1, double B2, bool singleTrack)
{
    TCapLayout out;
    if (route.size() < 2) {
        out.NotSuccess = true;
        out.Warning = kMsgNoUniqueCentreLine;
        return out;
    }
    double begin = 0, end = 0;
    RangeOf(rows, begin, end);
    if (!rows.isEmpty())
        out.trimedCsOlines = RouteStretch(route, begin, end);
    TPointsSet right, middle;
    TOLines rightPieces{TLine()}, middlePieces{TLine()};
    try {
        for (int i = 1; i + 1 < rows.size(); ++i) {
            const TPierJointRow& row = rows[i];
            const TPierJoint j = ComputePierJoint(route, rows, i);
            TLine stake = JointStake(j, out, row.K, row.Name);
            Key(stake, "StakeDis=", row.K);
            out.LiangFengStakeOlines.append(stake);
            if (!singleTrack && row.XE == 0) {
                out.NotSuccess = true;
                out.Warning = kMsgNeedLineSpacing;
                break;
            }
            AppendUnique(out.workOLines1, Seg(j.Qm, j.Q));
            AppendUnique(out.workOLines1, Seg(j.Q, j.Qp));
            const TUserDefPoint u1 = Unit(j.Qm - j.Q), u2 = Unit(j.Qp - j.Q);
            const TUserDefPoint J = j.Q + u1 * row.LF1, L = j.Q + u2 * row.LF2, M = j.Q + u1 * (row.LF1 + d),
                                N = j.Q + u2 * (row.LF2 + d);
            const TUserDefPoint n1 = RightNormal(j.Qm, j.Q), n2 = RightNormal(j.Q, j.Qp);
            TLine endBehind, endAhead, bearBehind, bearAhead, g;
            // Beam width of column 2 on single track; 24 m when none is typed.
            const double width = singleTrack ? (row.XE > 0 ? row.XE : 24.0) : row.XE;
            if (singleTrack) {
                endBehind = AcrossLine(J, j.Qm, j.Q, width);
                endAhead = AcrossLine(L, j.Q, j.Qp, width);
                bearBehind = AcrossLine(M, j.Qm, j.Q, width);
                bearAhead = AcrossLine(N, j.Q, j.Qp, width);
                const TUserDefPoint dir = j.Curve ? j.Bisector * (j.DeltaSec > 0 ? 1.0 : -1.0) : n1;
                g = Seg(j.Q - dir * (width / 2), j.Q + dir * (width / 2));
                Key(g, "XE=", width / 2);
            } else {
                const double XE = row.XE;
                const TUserDefPoint V = J + n1 * XE, X = L + n2 * XE;
                rightPieces.append(Seg(j.Qm + n1 * XE, V));
                rightPieces.append(Seg(X, j.Qp + n2 * XE));
                middlePieces.append(Seg(j.Qm + n1 * (XE / 2), J + n1 * (XE / 2)));
                middlePieces.append(Seg(L + n2 * (XE / 2), j.Qp + n2 * (XE / 2)));
                endBehind = Seg(J, V);
                endAhead = Seg(L, X);
                bearBehind = Seg(M, M + n1 * XE);
                bearAhead = Seg(N, N + n2 * XE);
                g = Seg(j.Q, AxisEnd(j, XE));
                Key(g, "XE=", XE);
                const TUserDefPoint R = GetLineEndPoint(g);
                Key(g, "LF1Y=", RoundToDigits(std::hypot(R.X - V.X, R.Y - V.Y), 3));
                Key(g, "LF2Y=", RoundToDigits(std::hypot(R.X - X.X, R.Y - X.Y), 3));
                AppendPointOnce(right, R);
                middle.append(RoundPoint(GetLineMiddlePoint(g), 4));
            }
            out.LiangDuanOlines.append(endBehind);
            out.LiangDuanOlines.append(endAhead);
            Key(bearBehind, "B1=", B1);
            Key(bearBehind, "B2=", B2);
            Key(g, "ALFA=", std::fabs(ReduceAngleDifference(Azimuth(j.Q, j.Qp) - Azimuth(j.Qm, j.Q))));
            Key(g, "PianXin=", row.E);
            Key(g, "LF1=", row.LF1);
            Key(g, "LF2=", row.LF2);
            if (!j.Curve)
                Key(g, "SINGL=", 1);
            out.lfOlines.append(g);
            TLine capAxis = GetParallelLine(g, j.Sigma * row.Ze);
            Key(capAxis, "StakeDis=", row.K);
            out.BridgeCenOlines.append(capAxis);
            TOLines five{TLine(), bearBehind, endBehind, g, endAhead, bearAhead};
            KeyAll(five, "StakeDis=", row.K);
            BraceAll(five, row.Name);
            out.SupCenOlines.append(five.mid(1));
            TOLines cap = capType;
            KeyAll(cap, "StakeDis=", row.K);
            BraceAll(cap, QStringLiteral("墩帽") + row.Name);
            cap = GetRotatedDunMaoLunKuoOlines(capAxis, cap);
            SetOlinesUseTypeExceptTextAndArrow(kRailwayPierDisplayKind, cap);
            if (cap.size() > 1)
                Key(cap[1], "SHAXIS=", 1);
            out.DunMaoLunKuoOlinesSet.append(cap);
        }
    } catch (const TarvolaError& e) {
        out.NotSuccess = true;
        out.Warning = e.message();
    }
    if (!singleTrack) {
        out.workOLines2 = Polyline(right);
        if (rows.size() == 3)
            out.workOLines2.append(rightPieces.mid(1));
        out.RoadCenOlines = Polyline(middle);
        if (rows.size() == 3)
            out.RoadCenOlines.append(middlePieces.mid(1));
    }
    SetOlinesLineColor(kBlue, out.RoadCenOlines);
    SetOlinesLineColor(kGreen, out.lfOlines);
    return out;
}

TOLinesSet BearingCentreObjects(const TOLines& supCen, int mode)
{
    TOLinesSet out{TOLines()};
    for (qsizetype p = 1; p + 4 < supCen.size(); p += 5) {
        const TLine* L[5] = {&supCen[p], &supCen[p + 1], &supCen[p + 2], &supCen[p + 3], &supCen[p + 4]};
        const double B1 = GetLineValue(*L[0], QStringLiteral("B1=")), B2 = GetLineValue(*L[0], QStringLiteral("B2="));
        QList<double> offsets = mode == 1 ? QList<double>{-B1 - B2, -B1, B1, B1 + B2} : QList<double>{-B1, B1};
        TOLines o{TLine()};
        int n = 0;
        for (double off : offsets)
            for (const TLine* l : L) {
                const double len = GetLineLength(*l);
                const TUserDefPoint a = GetLineStartPoint(*l), u = Unit(GetLineEndPoint(*l) - a);
                o.append(*l);
                TLine c = CreateCircleLine(a + u * (len / 2 + off), 0.01);
                c.tag1 = ++n;
                o.append(c);
            }
        TLine mid = CreateCircleLine(GetLineMiddlePoint(*L[2]), 0.01);
        mid.tag1 = ++n;
        o.append(mid);
        const double K = GetLineValue(*L[0], QStringLiteral("StakeDis="));
        const QString name = QStringLiteral("桥墩") + GetLineBraceText(*L[0]);
        const QString bracket = GetLineAngleBracketText(*L[0]);
        for (qsizetype i = 1; i < o.size(); ++i) {
            Key(o[i], "StakeDis=", K);
            SetLineBraceText(o[i], name);
            SetLineAngleBracketText(o[i], bracket);
        }
        SetOlinesUseTypeExceptTextAndArrow(kBearingLineKind, o);
        out.append(o);
    }
    return out;
}

TOLines NumberedPointList(TOLinesSet& s)
{
    TOLines list{TLine()};
    for (qsizetype k = 1; k < s.size(); ++k) {
        int n = 0;
        for (qsizetype i = 1; i < s[k].size(); ++i)
            if (IsCircleLine(s[k][i])) {
                s[k][i].tag1 = ++n;
                list.append(s[k][i]);
            }
    }
    if (list.size() > 1)
        SetLineAngleBracketText(list[1], QStringLiteral("桥墩"));
    return list;
}
