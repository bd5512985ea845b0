#include "influence/InfluenceLines.h"

#include "appf/Appf.h"
#include "kernel/LineConstruct.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <algorithm>
#include <array>
#include <cmath>

using FrameGeo::EndPoint;
using FrameGeo::Length;
using FrameGeo::StartPoint;

namespace {

const QString kNoDeckText = QStringLiteral(" 没有桥面单元定义，计算失败！");

// An ordinate smaller than this fraction of the largest ordinate of its
// influence line is round-off of an exact zero (the moment at a pinned or
// roller end comes out near 1e-10 of a 1000 kN load): it is no extreme of
// either sign and places no concentrated load.
constexpr double kZeroOrdinateRatio = 1e-9;

double Key(const TLine& l, const QString& k) { return GetLineValue(l, k); }
QString Name(const char* prefix, int i) { return QString::fromLatin1(prefix) + QString::number(i) + u'='; }

// X of a joint: the first element line that has it at either end.
double JointX(const TOLines& ele, int joint)
{
    for (qsizetype k = 1; k < ele.size(); ++k) {
        if (ele[k].tag1 == joint)
            return StartPoint(ele[k]).X;
        if (ele[k].tag2 == joint)
            return EndPoint(ele[k]).X;
    }
    return 0;
}

bool IsOwnSegment(const TOLines& ele, int element, int a, int b)
{
    int i = -1, j = -1;
    GetElementJointNumbers(ele, element, i, j);
    return (a == i && b == j) || (a == j && b == i);
}

// Segment k of element `element` between loaded positions k and k+1.
TLine SegmentLine(const TOLines& ele, const QList<int>& joints, int k, double y0, int element,
                  const TInfluenceSeries& f, const TInfluenceSeries& d)
{
    TLine l =
        GetLineFromTwoPoint(TUserDefPoint{JointX(ele, joints[k]), y0}, TUserDefPoint{JointX(ele, joints[k + 1]), y0});
    SetLineValue(l, QStringLiteral("j1="), joints[k]);
    SetLineValue(l, QStringLiteral("j2="), joints[k + 1]);
    SetLineValue(l, QStringLiteral("ie="), element);
    const bool own = IsOwnSegment(ele, element, joints[k], joints[k + 1]);
    // A load standing on an end joint of the element acts on that end's shear.
    for (int s = 1; s <= 6; ++s)
        SetLineValue(l, Name("f", s), RoundToDigits(f[k][s] + (own && s == 2 ? kInfluenceUnitLoad : 0), 3));
    for (int s = 1; s <= 6; ++s)
        SetLineValue(l, Name("g", s), RoundToDigits(f[k + 1][s] + (own && s == 5 ? kInfluenceUnitLoad : 0), 3));
    for (int s = 1; s <= 6; ++s)
        SetLineValue(l, Name("d", s), RoundToDigits(d[k][s], 3));
    for (int s = 1; s <= 6; ++s)
        SetLineValue(l, Name("h", s), RoundToDigits(d[k + 1][s], 3));
    l.LineGroupUseType = kInfluenceLineKind;
    return l;
}

} // namespace

QList<int> GetDeckLoadedJoints(const TOLines& eleOlines)
{
    QList<int> joints{0};
    for (qsizetype k = 1; k < eleOlines.size(); ++k) {
        if (Key(eleOlines[k], QStringLiteral("qm=")) != 1)
            continue;
        if (joints.size() == 1)
            joints.append(eleOlines[k].tag1);
        else
            joints.last() = eleOlines[k].tag1;
        joints.append(eleOlines[k].tag2);
    }
    return joints;
}

void GetElementJointNumbers(const TOLines& eleOlines, int element, int& i, int& j)
{
    for (qsizetype k = 1; k < eleOlines.size(); ++k)
        if (eleOlines[k].LineGroupTag == element) {
            i = eleOlines[k].tag1;
            j = eleOlines[k].tag2;
        }
}

// ---------------------------------------------------------------------------
// Unit-load runs
// ---------------------------------------------------------------------------

void Tappf::SameDeflectionLoad()
{
    for (int n = 1; n <= SDBNum; ++n) {
        const int M = SDBNumber[n][1], S = SDBNumber[n][2];
        if (M == S || M < 1 || S < 1 || M > nj3 || S > nj3)
            continue;
        p[M] += p[S];
        p[S] = 0;
    }
}

TInfluenceTables Tappf::GetInfluenceOrdinates(const QList<int>& loadedJoints)
{
    InitiallizeAppfData();
    isInfluenceLineCalculation = true;
    const int n = int(loadedJoints.size()) - 1;
    TInfluenceTables t;
    t.f.assign(ne + 1, TInfluenceSeries(std::max(n, 0) + 1));
    t.d.assign(ne + 1, TInfluenceSeries(std::max(n, 0) + 1));
    // The matrix is assembled, linked and factorised once; every position is
    // one more back substitution with the same factor.
    GangduProcessing();
    npj = 1;
    jpj = {0, 0};
    df = {TJointLoadRow{}, TJointLoadRow{0, 0, -kInfluenceUnitLoad, 0}};
    for (int i = 1; i <= n; ++i) {
        jpj[1] = loadedJoints[i];
        FormCompoundNodeLoad();
        if (i == 1) {
            SameDeflectionProcess();
            bound();
            solve();
        } else {
            SameDeflectionLoad();
            if (ak.SolveFactored(p, fixedDisplacement, p) != TStiffnessMatrix::Result::Solved)
                throw TarvolaError(kSingularSystemText);
        }
        CalculateAllEleEndForceUnderLoacalCoord();
        for (int e = 1; e <= ne; ++e) {
            t.f[e][i] = allFef[e];
            t.d[e][i] = fmDis[e];
        }
    }
    return t;
}

TOLines Tappf::GetInflunceLineOfPlaneFrame(int element, const QList<int>& loadedJoints)
{
    hasTemperature = false;
    uTemperature = uDeflection = uPresstressed = 0;
    isPrestressLoadCalculation = false;
    const int n = int(loadedJoints.size()) - 1;
    const TInfluenceTables t = GetInfluenceOrdinates(loadedJoints);
    const TInfluenceSeries none(std::max(n, 0) + 1);
    const TInfluenceSeries& f = element >= 1 && element <= ne ? t.f[element] : none;
    const TInfluenceSeries& d = element >= 1 && element <= ne ? t.d[element] : none;
    // Extreme by magnitude, kept with its sign; i end before j end.
    std::array<double, 4> extreme{};
    for (int i = 1; i <= n; ++i)
        for (int kind = 1; kind <= 3; ++kind)
            for (int s : {kind, kind + 3})
                if (std::abs(f[i][s]) > std::abs(extreme[kind]))
                    extreme[kind] = f[i][s];
    TOLines out{TLine()};
    const double y0 = eleOlines.size() > 1 ? StartPoint(eleOlines[1]).Y + 20 : 20;
    for (int k = 1; k < n; ++k) {
        TLine l = SegmentLine(eleOlines, loadedJoints, k, y0, element, f, d);
        SetLineValue(l, QStringLiteral("maxN="), extreme[1]);
        SetLineValue(l, QStringLiteral("maxQ="), extreme[2]);
        SetLineValue(l, QStringLiteral("maxM="), extreme[3]);
        out.append(l);
    }
    return out;
}

TOLinesSet Tappf::GetInflunceLineOlinesOfAllElements(const QList<int>& loadedJoints)
{
    const int n = int(loadedJoints.size()) - 1;
    const TInfluenceTables t = GetInfluenceOrdinates(loadedJoints);
    TOLinesSet out{TOLines()};
    if (n < 2)
        return out;
    const double y0 = StartPoint(eleOlines[1]).Y;
    for (int e = 1; e <= ne; ++e) {
        TOLines o{TLine()};
        for (int k = 1; k < n; ++k)
            o.append(SegmentLine(eleOlines, loadedJoints, k, y0, e, t.f[e], t.d[e]));
        const auto position = [&](int i) {
            return RoundToDigits(i <= n - 1 ? StartPoint(o[i]).X : EndPoint(o[n - 1]).X, 3);
        };
        // Largest above 0 (or smallest below 0) of one series; ties keep the
        // first position. With none of that sign the extreme is 0 at the
        // first loaded joint.
        // A load just inside the element's own segment carries the shear
        // jump: the end shear reaches the ordinate of the segment key there
        // ("f2=" at its start, "g5=" at its end), which the concentrated
        // lane load must find as well.
        int own = 0;
        for (int k = 1; k < n && own == 0; ++k)
            if (IsOwnSegment(eleOlines, e, loadedJoints[k], loadedJoints[k + 1]))
                own = k;
        // Force and displacement ordinates each set their own zero: below
        // the ratio of the largest of the six series, a value is 0.
        const auto zeroBelow = [&](const TInfluenceSeries& v) {
            double largest = 0;
            for (int i = 1; i <= n; ++i)
                for (int s = 1; s <= 6; ++s)
                    largest = std::max(largest, std::abs(v[i][s]));
            return kZeroOrdinateRatio * largest;
        };
        const double forceZero = zeroBelow(t.f[e]), displacementZero = zeroBelow(t.d[e]);
        const auto search = [&](const TInfluenceSeries& v, int s, bool largest, const char* valueKey,
                                const char* posKey, bool forces) {
            const double zero = forces ? forceZero : displacementZero;
            double best = 0;
            double at = position(1);
            const auto offer = [&](double value, double x) {
                if (std::abs(value) <= zero)
                    return;
                if (largest ? value > best : value < best) {
                    best = value;
                    at = x;
                }
            };
            for (int i = 1; i <= n; ++i) {
                offer(v[i][s], position(i));
                if (forces && own > 0 && s == 2 && i == own)
                    offer(v[i][s] + kInfluenceUnitLoad, position(i));
                if (forces && own > 0 && s == 5 && i == own + 1)
                    offer(v[i][s] + kInfluenceUnitLoad, position(i));
            }
            SetLineValue(o[1], QString::fromLatin1(valueKey), best);
            SetLineValue(o[1], QString::fromLatin1(posKey), at);
        };
        const char* maxI[] = {"maxNi=", "maxQi=", "maxMi="};
        const char* maxJ[] = {"maxNj=", "maxQj=", "maxMj="};
        const char* minI[] = {"minNi=", "minQi=", "minMi="};
        const char* minJ[] = {"minNj=", "minQj=", "minMj="};
        const char* xI[] = {"x1i=", "x2i=", "x3i="};
        const char* xJ[] = {"x1j=", "x2j=", "x3j="};
        const char* xIf[] = {"x1if=", "x2if=", "x3if="};
        const char* xJf[] = {"x1jf=", "x2jf=", "x3jf="};
        const char* dI[] = {"maxUi=", "maxVi=", "maxOi="};
        const char* dJ[] = {"maxUj=", "maxVj=", "maxOj="};
        const char* wI[] = {"w1i=", "w2i=", "w3i="};
        const char* wJ[] = {"w1j=", "w2j=", "w3j="};
        for (int c = 0; c < 3; ++c)
            search(t.f[e], c + 1, true, maxI[c], xI[c], true);
        for (int c = 0; c < 3; ++c)
            search(t.f[e], c + 4, true, maxJ[c], xJ[c], true);
        for (int c = 0; c < 3; ++c)
            search(t.f[e], c + 1, false, minI[c], xIf[c], true);
        for (int c = 0; c < 3; ++c)
            search(t.f[e], c + 4, false, minJ[c], xJf[c], true);
        for (int c = 0; c < 3; ++c)
            search(t.d[e], c + 1, true, dI[c], wI[c], false);
        for (int c = 0; c < 3; ++c)
            search(t.d[e], c + 4, true, dJ[c], wJ[c], false);
        for (qsizetype k = 1; k < o.size(); ++k)
            o[k].LineGroupUseType = kInfluenceLineKind;
        out.append(o);
    }
    return out;
}

// ---------------------------------------------------------------------------
// Lane loading
// ---------------------------------------------------------------------------

double LaneUniformLoad(int loadType, int level)
{
    if ((loadType == 1 || loadType == 2) && level == 2)
        return 0.75 * 10.5;
    return 10.5;
}

double LaneConcentratedLoad(int level, double span)
{
    const double pI = span <= 5 ? 180 : span >= 50 ? 360 : 180 + (span - 5) * 180 / 45;
    return level == 2 ? 0.75 * pI : pI;
}

double DeckCalculationSpan(const TOLines& eleOlines, const TOLines& supOlines, const QList<int>& loadedJoints)
{
    std::vector<double> deck;
    for (qsizetype i = 1; i < loadedJoints.size(); ++i)
        deck.push_back(JointX(eleOlines, loadedJoints[i]));
    if (deck.empty())
        return 0;
    const auto [lo, hi] = std::minmax_element(deck.begin(), deck.end());
    const double x0 = *lo, x1 = *hi;
    std::vector<double> xs;
    for (qsizetype k = 1; k < supOlines.size(); ++k) {
        const double x = GetSupportJointPoint(supOlines[k]).X;
        if (x >= x0 - kJointTolerance && x <= x1 + kJointTolerance)
            xs.push_back(x);
    }
    std::sort(xs.begin(), xs.end());
    double span = 0;
    for (size_t i = 1; i < xs.size(); ++i)
        span = std::max(span, xs[i] - xs[i - 1]);
    return span > kJointTolerance ? span : x1 - x0;
}

double GetSegmentLineLoadingValue(const TLine& segmentLine, double v1, double v2, double q, TLine& cut,
                                  bool isPositiveLoading)
{
    cut = segmentLine;
    cut.ControlValue = -1;
    if (std::abs(v1) < 1e-4 && std::abs(v2) < 1e-4)
        return 0;
    if (!isPositiveLoading) {
        v1 = -v1;
        v2 = -v2;
    }
    const TUserDefPoint a = StartPoint(segmentLine), b = EndPoint(segmentLine);
    double r = 0;
    if (v1 >= 0 && v2 >= 0) {
        cut.ControlValue = 0;
        r = q * (v1 + v2) * Length(segmentLine) / 2;
    } else if (v1 > 0 && v2 < 0) {
        const double t = v1 / (v1 - v2);
        cut.SetPoint(1, {a.X + t * (b.X - a.X), a.Y + t * (b.Y - a.Y)});
        cut.ControlValue = 1;
        r = q * v1 * Length(cut) / 2;
    } else if (v1 < 0 && v2 > 0) {
        const double t = v1 / (v1 - v2);
        cut.SetPoint(0, {a.X + t * (b.X - a.X), a.Y + t * (b.Y - a.Y)});
        cut.ControlValue = 2;
        r = q * v2 * Length(cut) / 2;
    }
    return isPositiveLoading ? r : -r;
}

double GetCorrespoingdingSegmentLineLoadingValue(const TLine& segmentLine, const TLine& cut, double v1, double v2,
                                                 double q)
{
    const double L = Length(segmentLine);
    const auto at = [&](const TUserDefPoint& z) {
        const TUserDefPoint a = StartPoint(segmentLine);
        const double t = L > 0 ? std::hypot(z.X - a.X, z.Y - a.Y) / L : 0;
        return v1 + t * (v2 - v1);
    };
    switch (cut.ControlValue) {
    case 0: return q * (v1 + v2) * L / 2;
    case 1: return q * (v1 + at(EndPoint(cut))) * Length(cut) / 2;
    case 2: return q * (at(StartPoint(cut)) + v2) * Length(cut) / 2;
    default: return 0;
    }
}

double GetCorrespondingValueOfConcentratedLiveLoad(const TOLines& inflOlines, double P, double x, int inflIndex)
{
    if (inflIndex < 1 || inflIndex > 12)
        return 0;
    const bool force = inflIndex <= 6;
    const int s = force ? inflIndex : inflIndex - 6;
    for (qsizetype k = 1; k < inflOlines.size(); ++k) {
        const TLine& l = inflOlines[k];
        if (std::abs(RoundPoint(StartPoint(l), 3).X - x) < 1e-4)
            return P * Key(l, Name(force ? "f" : "d", s));
        if (std::abs(RoundPoint(EndPoint(l), 3).X - x) < 1e-4)
            return P * Key(l, Name(force ? "g" : "h", s));
    }
    return 0;
}

TEleCompositForceData Tappf::GetElementLiveLoadCalculationData(int loadType, int level, const TOLines& inflOlines,
                                                               double span) const
{
    TEleCompositForceData r;
    if (inflOlines.size() < 2)
        return r;
    const double q = LaneUniformLoad(loadType, level);
    const double P = LaneConcentratedLoad(level, span);
    // Fields of one end in the order N, Q, M of the governing force, each
    // with its three values N, Q, M.
    const auto fields = [&r](bool jEnd, bool minimum) -> std::array<std::array<double*, 3>, 3> {
        if (!jEnd && !minimum)
            return {{{&r.NNi, &r.NQi, &r.NMi}, {&r.QNi, &r.QQi, &r.QMi}, {&r.MNi, &r.MQi, &r.MMi}}};
        if (jEnd && !minimum)
            return {{{&r.NNj, &r.NQj, &r.NMj}, {&r.QNj, &r.QQj, &r.QMj}, {&r.MNj, &r.MQj, &r.MMj}}};
        if (!jEnd)
            return {{{&r.fNNi, &r.fNQi, &r.fNMi}, {&r.fQNi, &r.fQQi, &r.fQMi}, {&r.fMNi, &r.fMQi, &r.fMMi}}};
        return {{{&r.fNNj, &r.fNQj, &r.fNMj}, {&r.fQNj, &r.fQQj, &r.fQMj}, {&r.fMNj, &r.fMQj, &r.fMMj}}};
    };
    const std::array<double*, 3> disp[2][2] = {{{&r.uui, &r.VVi, &r.ooi}, {&r.fuui, &r.fVVi, &r.fooi}},
                                               {{&r.uuj, &r.VVj, &r.ooj}, {&r.fuuj, &r.fVVj, &r.fooj}}};
    for (qsizetype k = 1; k < inflOlines.size(); ++k) {
        const TLine& s = inflOlines[k];
        const auto v = [&](const char* a, int i) { return Key(s, Name(a, i)); };
        for (int end = 0; end < 2; ++end)
            for (int sign = 0; sign < 2; ++sign) {
                const bool positive = sign == 0;
                const auto rows = fields(end == 1, !positive);
                for (int g = 0; g < 3; ++g) {
                    const int sg = 3 * end + g + 1;
                    TLine cut;
                    *rows[g][g] += GetSegmentLineLoadingValue(s, v("f", sg), v("g", sg), q, cut, positive);
                    for (int c = 0; c < 3; ++c)
                        if (c != g) {
                            const int sc = 3 * end + c + 1;
                            *rows[g][c] += GetCorrespoingdingSegmentLineLoadingValue(s, cut, v("f", sc), v("g", sc), q);
                        }
                }
                for (int c = 0; c < 3; ++c) {
                    const int sc = 3 * end + c + 1;
                    TLine cut;
                    *disp[end][sign][c] += GetSegmentLineLoadingValue(s, v("d", sc), v("h", sc), q, cut, positive);
                }
            }
    }
    // The concentrated load at the extreme ordinate of each force, with the
    // other two forces of that end at the same position. Without an
    // ordinate of the sign the load is not placed at all.
    // Round-off kept in a stored extreme is no ordinate of that sign: the
    // zero is set by the largest force ordinate of the segments.
    double largest = 0;
    for (qsizetype k = 1; k < inflOlines.size(); ++k)
        for (int sc = 1; sc <= 6; ++sc)
            largest = std::max(
                {largest, std::abs(Key(inflOlines[k], Name("f", sc))), std::abs(Key(inflOlines[k], Name("g", sc)))});
    const double zero = kZeroOrdinateRatio * largest;
    const TLine& l1 = inflOlines[1];
    const char* valueKeys[2][2][3] = {{{"maxNi=", "maxQi=", "maxMi="}, {"minNi=", "minQi=", "minMi="}},
                                      {{"maxNj=", "maxQj=", "maxMj="}, {"minNj=", "minQj=", "minMj="}}};
    const char* posKeys[2][2][3] = {{{"x1i=", "x2i=", "x3i="}, {"x1if=", "x2if=", "x3if="}},
                                    {{"x1j=", "x2j=", "x3j="}, {"x1jf=", "x2jf=", "x3jf="}}};
    for (int end = 0; end < 2; ++end)
        for (int sign = 0; sign < 2; ++sign) {
            const auto rows = fields(end == 1, sign == 1);
            for (int g = 0; g < 3; ++g) {
                const double ordinate = Key(l1, QString::fromLatin1(valueKeys[end][sign][g]));
                if (std::abs(ordinate) <= zero)
                    continue;
                const double x = Key(l1, QString::fromLatin1(posKeys[end][sign][g]));
                *rows[g][g] += ordinate * P * (g == 1 ? 1.2 : 1.0);
                for (int c = 0; c < 3; ++c)
                    if (c != g)
                        *rows[g][c] += GetCorrespondingValueOfConcentratedLiveLoad(inflOlines, P, x, 3 * end + c + 1);
            }
        }
    double* all[] = {&r.NNi,  &r.NQi,  &r.NMi,  &r.QNi,  &r.QQi,  &r.QMi,  &r.MNi,  &r.MQi,  &r.MMi,  &r.NNj,
                     &r.NQj,  &r.NMj,  &r.QNj,  &r.QQj,  &r.QMj,  &r.MNj,  &r.MQj,  &r.MMj,  &r.fNNi, &r.fNQi,
                     &r.fNMi, &r.fQNi, &r.fQQi, &r.fQMi, &r.fMNi, &r.fMQi, &r.fMMi, &r.fNNj, &r.fNQj, &r.fNMj,
                     &r.fQNj, &r.fQQj, &r.fQMj, &r.fMNj, &r.fMQj, &r.fMMj, &r.uui,  &r.VVi,  &r.ooi,  &r.uuj,
                     &r.VVj,  &r.ooj,  &r.fuui, &r.fVVi, &r.fooi, &r.fuuj, &r.fVVj, &r.fooj};
    for (double* f : all)
        *f = RoundToDigits(*f / kInfluenceUnitLoad, 1);
    return r;
}

TComAppfResult Tappf::BridgeHighWayLiveLoadCalculation(int level, TOLinesSet& page)
{
    TComAppfResult result;
    if (level == 0)
        return result;
    const QList<int> joints = GetDeckLoadedJoints(eleOlines);
    if (joints.size() < 3)
        throw TarvolaError(kNoDeckText, MB_OKCANCEL | MB_ICONWARNING, QString());
    // The page's same-displacement links act in the unit-load solutions.
    SDBOlines = SetSameDisplacementDofNumbers(eleOlines, page);
    isInfluenceLineCalculation = true;
    const TOLinesSet infl = GetInflunceLineOlinesOfAllElements(joints);
    const double span = DeckCalculationSpan(eleOlines, supOlines, joints);
    result.comForce.resize(ne + 1);
    for (int e = 1; e <= ne && e < infl.size(); ++e)
        result.comForce[e] = GetElementLiveLoadCalculationData(1, level, infl[e], span);
    return result;
}
