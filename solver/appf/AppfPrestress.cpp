// Tendon loads of the prestress case and the stage tendon stress store.
#include "appf/Appf.h"
#include "prestress/PrestressTendon.h"
#include "kernel/LineConstruct.h"

#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <algorithm>
#include <cmath>

using namespace FrameGeo;

namespace {

constexpr double kStressStep = 0.4;

// Active element lines under the tendon, in order along it: those within the
// tendon's horizontal reach once its start stands at the start of its first
// element ("beginElement=").
TOLines GetElementLinesUnderTendon(const TOLines& eleLines, const TOLines& tendon, const TPsbData& T)
{
    if (tendon.size() < 2)
        return {};
    double x0 = StartPoint(tendon[1]).X;
    const double horL = EndPoint(tendon.last()).X - x0;
    for (qsizetype k = 1; k < eleLines.size(); ++k)
        if (eleLines[k].LineGroupTag == T.beginElement)
            x0 = std::min(StartPoint(eleLines[k]).X, EndPoint(eleLines[k]).X);
    QList<TLine> found;
    for (qsizetype k = 1; k < eleLines.size(); ++k) {
        const TLine& l = eleLines[k];
        if (!IsEleActive(l))
            continue;
        const double a = std::min(StartPoint(l).X, EndPoint(l).X), b = std::max(StartPoint(l).X, EndPoint(l).X);
        if (a >= x0 - 1e-3 && b <= x0 + horL + 1e-3 && b - a > 1e-9)
            found.append(l);
    }
    std::stable_sort(found.begin(), found.end(), [](const TLine& p, const TLine& q) {
        return std::min(StartPoint(p).X, EndPoint(p).X) < std::min(StartPoint(q).X, EndPoint(q).X);
    });
    TOLines out;
    if (!found.isEmpty())
        out.append(TLine());
    out.append(found);
    return out;
}

// The tendon lengthened by d at both ends along its end directions.
TOLines ExtendOlinesEnds(const TOLines& o, double d)
{
    TOLines r = o;
    auto tangentLine = [](const TUserDefPoint& from, double angle, double len) {
        return MakeLine(from, {from.X + len * std::cos(angle), from.Y + len * std::sin(angle)});
    };
    const TLine first = r[1], last = r.last();
    auto endDirection = [](const TLine& l, bool atStart) {
        if (!IsCurvedLine(l))
            return Angle(l);
        const TUserDefPoint p = atStart ? StartPoint(l) : EndPoint(l);
        const double radial = std::atan2(p.Y - l.po.Y, p.X - l.po.X);
        return radial + (l.r > 0 ? 1 : -1) * std::numbers::pi / 2;
    };
    const double ta = endDirection(first, true), tb = endDirection(last, false);
    if (!IsCurvedLine(first)) {
        const TUserDefPoint s = StartPoint(first);
        r[1].SetPoint(0, {s.X - d * std::cos(ta), s.Y - d * std::sin(ta)});
    } else {
        TLine pre = tangentLine(StartPoint(first), ta + std::numbers::pi, d);
        std::swap(pre.Points[0], pre.Points[1]);
        r.insert(1, pre);
    }
    if (!IsCurvedLine(last)) {
        const TUserDefPoint e = EndPoint(last);
        r.last().SetPoint(1, {e.X + d * std::cos(tb), e.Y + d * std::sin(tb)});
    } else
        r.append(tangentLine(EndPoint(last), tb, d));
    return r;
}

double DirectionAngle(const TUserDefPoint& from, const TUserDefPoint& to)
{
    return std::atan2(to.Y - from.Y, to.X - from.X);
}

// Stress at a horizontal distance from the tendon's start: the mean of the
// two neighbouring entries of the 0.4 m table (indices kept inside it).
double StressAt(const QList<double>& sigma, double d)
{
    const int last = int(sigma.size()) - 1;
    if (last < 1)
        return 0;
    auto at = [&](int64_t i) { return sigma[int(std::clamp<int64_t>(i, 1, last))]; };
    const double u = d / kStressStep;
    return (at(int64_t(std::trunc(u)) + 1) + at(RoundHalfEven(u) + 1)) / 2;
}

} // namespace

void Tappf::BridgeConstructionStageCalculationByPsb(int)
{
    uTemperature = 0;
    uDeflection = 0;
    hasTemperature = false;
    uPresstressed = 0;
    isPrestressLoadCalculation = false;
    jpj = {0};
    df = {TJointLoadRow{}};
    Loadxx = {TEleLoadIndex{}};
    dff = {TEleLoadRow{}};
    npj = npf = 0;
    if (psbOLinesSet.size() < 2) {
        psbOLinesSet.clear();
        ClearResults();
        return;
    }
    for (qsizetype n = 1; n < psbOLinesSet.size(); ++n) {
        TOLines& t = psbOLinesSet[n];
        if (t.size() > 1 && std::trunc(GetLineValue(t[1], QStringLiteral("LineCount="))) > 0)
            t = GetPsbOlinesWithFillets(t);
    }
    uPresstressed = 1;
    isPrestressLoadCalculation = true;
    structureCalculation();
}

void Tappf::GetLoadCalculationInformationOfPrestressBundleOlinesSet()
{
    TEleLoadTable loads;
    TJointLoadTable joints;
    npj = npf = 0;
    for (qsizetype n = 1; n < psbOLinesSet.size(); ++n) {
        const TOLines& tendon = psbOLinesSet[n];
        if (tendon.size() < 2)
            continue;
        const TPsbData T = GetPsbDataOfOlines(tendon);
        const QList<double> sigma = GetPsbEffectiveStressArray(tendon, kStressStep);
        const TOLines under = GetElementLinesUnderTendon(modifiedEleOlines, tendon, T);
        if (under.size() < 2)
            continue;
        const TOLines unfolded = UnfoldOlinesToStraight(under);
        const double ysi = GetEleDataOfLine(under[1]).secYsi;
        const TUserDefPoint s0 = StartPoint(unfolded[1]);
        TOLines moved = tendon;
        const TUserDefPoint from = StartPoint(tendon[1]);
        const double dx = s0.X - from.X, dy = s0.Y + ysi - T.secYs - from.Y;
        for (qsizetype i = 1; i < moved.size(); ++i) {
            moved[i].SetPoint(0, StartPoint(moved[i]) + TUserDefPoint{dx, dy});
            moved[i].SetPoint(1, EndPoint(moved[i]) + TUserDefPoint{dx, dy});
            moved[i].po = moved[i].po + TUserDefPoint{dx, dy};
        }
        moved = ExtendOlinesEnds(moved, 0.01);
        const double X0 = StartPoint(moved[1]).X;
        const int m = int(unfolded.size()) - 1;
        for (int t = 1; t <= m; ++t) {
            const TLine& ul = unfolded[t];
            const int E = ul.LineGroupTag;
            const double Le = Length(ul);
            const TUserDefPoint us = StartPoint(ul), ue = EndPoint(ul);
            // A warning of the intake stops the case: solving with part of the
            // tendon loads would report a wrong result as a success.
            if (us.X > ue.X)
                throw TarvolaError(QStringLiteral("警告：单元%1的第一点的x坐标>第二点x坐标，计算出错误!").arg(E));
            if (GetVerticalCrossPoints(moved, us.X).size() != 1)
                throw TarvolaError(QStringLiteral("钢束没有作用在单元的左端点，预应力钢束计算失败！"));
            if (GetVerticalCrossPoints(moved, ue.X).size() != 1)
                throw TarvolaError(QStringLiteral("钢束没有作用在单元的右端点，预应力钢束计算失败！"));
            for (int k = 1; k <= 5; ++k) {
                const double x1 = (k - 1) * Le / 5, x2 = k * Le / 5;
                const TUserDefPoint P1{us.X + x1, us.Y}, P2{us.X + x2, us.Y};
                const TPointsSet c1 = GetVerticalCrossPoints(moved, P1.X), c2 = GetVerticalCrossPoints(moved, P2.X);
                const TOLines piece = GetOlinesPartBetweenVerticals(moved, P1.X, P2.X);
                if (c1.size() != 1 || c2.size() != 1 || piece.size() < 2)
                    throw TarvolaError(QStringLiteral("单元5分段后，分段的两端点上没有钢束通过!"));
                const TUserDefPoint A = c1[0], B = c2[0];
                const double alpha = DirectionAngle(GetLineMiddlePoint(piece[1]), StartPoint(piece[1]));
                const double beta = DirectionAngle(GetLineMiddlePoint(piece.last()), EndPoint(piece.last()));
                const double F1 = T.gN * T.pArea * StressAt(sigma, P1.X - X0) / 1000;
                const double F2 = T.gN * T.pArea * StressAt(sigma, P2.X - X0) / 1000;
                if (IsCurvedLine(piece.last()))
                    loads.append(E, 1, F1 * std::sin(alpha) + F2 * std::sin(beta), 0, (x1 + x2) / 2, 0, Le);
                if (k == 1) {
                    // The tendon force at the start of every element, once.
                    const double N = F1 * std::cos(alpha);
                    loads.append(E, 3, N, 0, 0, 0, Le);
                    loads.append(E, 5, N * (P1.Y - A.Y), 0, 0, 0, Le);
                    if (t == 1)
                        joints.append(ul.tag1, -N, -F1 * std::sin(alpha), -N * (P1.Y - A.Y));
                }
                if (k == 5) {
                    const double N = F2 * std::cos(beta);
                    loads.append(E, 3, N, 0, Le, 0, Le);
                    loads.append(E, 5, N * (P2.Y - B.Y), 0, Le, 0, Le);
                    if (t == m)
                        joints.append(ul.tag2, -N, -F2 * std::sin(beta), -N * (P2.Y - B.Y));
                }
            }
        }
    }
    jpj = joints.jpj;
    df = joints.df;
    npj = joints.count();
    Loadxx = loads.Loadxx;
    dff = loads.dff;
    npf = loads.count();
}

double Tappf::CalculateStagePsbStressOlinesSet(const TVec6& de, int k) const
{
    if (k < 1 || k >= EleWorkDataSet.size() || k > ne)
        return 0;
    const TEleWorkData& w = EleWorkDataSet[k];
    if (w.pAsi == 0)
        return 0;
    const double L = el[k][2], th = ang[k];
    const double ei = w.pSecYsi - w.ysi, ej = w.pSecYsj - w.ysj;
    const TUserDefPoint a{0, ei}, b{L, ej};
    const TUserDefPoint a2{a.X + de[1] - std::sin(th) * ei * de[3], a.Y + de[2] + std::cos(th) * ei * de[3]};
    const TUserDefPoint b2{b.X + de[4] - std::sin(th) * ej * de[6], b.Y + de[5] + std::cos(th) * ej * de[6]};
    const double l0 = std::hypot(b.X - a.X, b.Y - a.Y), l1 = std::hypot(b2.X - a2.X, b2.Y - a2.Y);
    return l1 == 0 ? 0 : w.Ep * (l1 - l0) / l1;
}

namespace {
QString Between(const TLine& l, QChar a, QChar b)
{
    const QString t = WholeLineText(l);
    const qsizetype i = t.indexOf(a), j = t.indexOf(b, i + 1);
    return i >= 0 && j > i ? t.mid(i + 1, j - i - 1) : QString();
}
bool Matches(const TOLines& o, const QString& page, const QString& psb)
{
    return o.size() > 1 && Between(o[1], QLatin1Char('<'), QLatin1Char('>')) == psb &&
           Between(o[1], QLatin1Char('{'), QLatin1Char('}')) == page;
}
} // namespace

TOLines GetPsbStressOlinesFromStagePsbStressOlinesSet(const TStagePsbStressSets& sets, const QString& pageName,
                                                      const QString& psbName)
{
    for (const TOLinesSet& set : sets)
        for (qsizetype i = 1; i < set.size(); ++i)
            if (Matches(set[i], pageName, psbName))
                return set[i];
    return {};
}

void SetPsbStressOlinesToStagePsbStressOlinesSet(TStagePsbStressSets& sets, const TOLines& stress)
{
    if (stress.size() < 2)
        return;
    const QString psb = Between(stress[1], QLatin1Char('<'), QLatin1Char('>'));
    const QString page = Between(stress[1], QLatin1Char('{'), QLatin1Char('}'));
    for (TOLinesSet& set : sets)
        for (qsizetype i = 1; i < set.size(); ++i)
            if (Matches(set[i], page, psb)) {
                set[i] = stress;
                return;
            }
}
