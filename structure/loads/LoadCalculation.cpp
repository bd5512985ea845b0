#include "loads/LoadCalculation.h"

#include "model/FrameModel.h"
#include "loads/LoadObjects.h"
#include "kernel/CanvasDraw.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineOffset.h"
#include "kernel/LineRelations.h"
#include "kernel/LineTests.h"
#include "kernel/LineTransform.h"
#include "objects/GeoObjects.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <QSettings>
#include <cmath>

const QString kLoadZeroResultantText = QStringLiteral("所选择的平行荷载组的等效荷载为0!");
const QString kLoadInEquilibriumText = QStringLiteral("力学处于平衡状态!");
const QString kLoadVerticalImbalanceText = QStringLiteral("警告：力系在竖向不平衡，操作失败!");
const QString kLoadHorizontalImbalanceText = QStringLiteral("警告：力系在水平方向不平衡，操作失败!");
const QString kLoadMomentImbalanceText = QStringLiteral("警告：力系在力矩不平衡，操作失败!");

namespace {

const QString kP = QStringLiteral("p=");
const QString kUnknown = QStringLiteral("isUnknownP=");

double P(const TLine& l) { return GetLineValue(l, kP); }

bool IsLoadKind(int kind) { return kind == kJointLoadKind || kind == kEleLoadKind; }

// 0 known, 1 unknown, -1 neither (left out).
int UnknownState(const TLine& l)
{
    const double v = GetLineValue(l, kUnknown);
    return v == 0 ? 0 : (v == 1 ? 1 : -1);
}

TOLinesSet Classify(const TOLinesSet& set, bool curved, int state)
{
    TOLinesSet res{TOLines()};
    for (qsizetype i = 1; i < set.size(); ++i) {
        const TOLines& o = set[i];
        if (o.size() != 2 || !IsLoadKind(o[1].LineGroupUseType))
            continue;
        if (IsCurvedLine(o[1]) == curved && UnknownState(o[1]) == state)
            res.append(o);
    }
    return res;
}

// The first line of every object of the set, arcs included.
TOLines FirstLines(const TOLinesSet& s)
{
    TOLines o{TLine()};
    for (qsizetype i = 1; i < s.size(); ++i)
        if (s[i].size() > 1)
            o.append(s[i][1]);
    return o;
}

// Solved value v on line x: the magnitude, the line reversed when v < 0.
void SetSolved(TLine& x, double v)
{
    if (v < 0)
        x = BuildReverseLine(x);
    SetLineValue(x, kP, std::abs(v));
    SetLineValue(x, kUnknown, 0);
}

double ArcMoment(const TLine& l) { return l.r > 0 ? P(l) : (l.r < 0 ? -P(l) : 0); }

// The line's force component along direction t (arcs give nothing).
double Component(const TLine& l, double t) { return IsCurvedLine(l) ? 0 : P(l) * std::cos(GetLineAngle(l) - t); }

QString ProblemText()
{
    const QString contact =
        QSettings().value(QStringLiteral("Support/Contact"), QStringLiteral("support@tarvola.cn")).toString();
    return QStringLiteral("力系计算有问题，请与技术支持联系（%1），EC=1000").arg(contact);
}

} // namespace

bool IsConcurrentOlines(const TOLines& o)
{
    if (o.size() < 3)
        return false;
    const TPointsSet c = GetExtendedLinesIntersection(o[1], o[2]);
    if (c.size() < 2)
        return false;
    for (qsizetype i = 3; i < o.size(); ++i) {
        const TPointsSet ci = GetExtendedLinesIntersection(o[1], o[i]);
        if (ci.size() < 2 || !IsSamePoint(ci[1], c[1]))
            return false;
    }
    return true;
}

TLoadCalculation::TLoadCalculation(const TOLinesSet& olinesSet) : initialLoadOlinesSet(olinesSet)
{
    KnownConcentratedLoadOlinesSet = KnownLoadMomentOlinesSet = UnKnownConcentratedLoadOlinesSet =
        UnKnownLoadMomentOlinesSet = TOLinesSet{TOLines()};
}

TOLinesSet TLoadCalculation::GetKnownConcentratedLoadOlinesSet() const
{
    return Classify(initialLoadOlinesSet, false, 0);
}
TOLinesSet TLoadCalculation::GetKnownLoadMomentOlinesSet() const { return Classify(initialLoadOlinesSet, true, 0); }
TOLinesSet TLoadCalculation::GetUnKnownConcentratedLoadOlinesSet() const
{
    return Classify(initialLoadOlinesSet, false, 1);
}
TOLinesSet TLoadCalculation::GetUnKnownLoadMomentOlinesSet() const { return Classify(initialLoadOlinesSet, true, 1); }

TOLinesSet TLoadCalculation::GetModifiedConcentratedLoadOlinesSet() const
{
    TOLinesSet res = KnownConcentratedLoadOlinesSet;
    for (qsizetype i = 1; i < initialLoadOlinesSet.size(); ++i) {
        const TOLines& o = initialLoadOlinesSet[i];
        if (o.size() > 1 && o[1].LineGroupUseType == kDistributedLoadKind) {
            const TOLines eq = GetEquivalentConcentratedLoadOfDistributedOlines(o);
            if (eq.size() > 1)
                res.append(eq);
        }
    }
    return res;
}

TOLines TLoadCalculation::GetEquivalentConcentratedLoadOfDistributedOlines(const TOLines& olines) const
{
    if (olines.size() < 3)
        return {};
    TLine arrow;
    double R = 0;
    if (GetLineValue(olines[1], QStringLiteral("isDistributedLoad=")) != 0) {
        const TLine base = GetDistributedLoadBaseLine(olines);
        const double q1 = std::abs(GetLineValue(olines[1], QStringLiteral("q1=")));
        const double q2 = std::abs(GetLineValue(olines[2], QStringLiteral("q2=")));
        const double L = GetLineLength(base);
        R = L * (q1 + q2) / 2;
        if (R == 0)
            return {}; // a load of zero has no place of action
        const double a = (q1 * L * L / 2 + (q2 - q1) * L * L / 3) / R;
        // The arrows give the direction the load acts in (a zero-length end arrow none).
        const TLine& dirLine = GetLineLength(olines[2]) > 1e-9 ? olines[2] : olines.last();
        const double t = GetLineAngle(dirLine);
        const TUserDefPoint at = GetPointOfLineAtLength(base, a);
        arrow = GetLineFromTwoPoint(at, {at.X + 1.2 * std::cos(t), at.Y + 1.2 * std::sin(t)});
        arrow = ExtendLineAtEnd(arrow, 0.4 * L);
    } else {
        const double q = GetLineValue(olines[1], QStringLiteral("q="));
        const double L = GetLineLength(olines[1]);
        R = q * L;
        arrow = MoveLineEndToPoint(olines[2], true, GetLineMiddlePoint(olines[1]));
        arrow = ExtendLineAtEnd(arrow, 2 * GetLineLength(arrow));
        arrow.lineStr.clear();
        arrow.pageName.clear();
    }
    SetLineValue(arrow, kP, R);
    SetLineValue(arrow, QStringLiteral("arrowSize="), ActiveArrowSize());
    arrow.LineGroupUseType = kJointLoadKind;
    arrow.LineColor = kLoadColor;
    arrow.tag1 = arrow.tag2 = 0;
    return CreateOlinesFromLine(arrow);
}

double TLoadCalculation::GetMomentOfLoadOlinesAroundPoint(const TUserDefPoint& orgPt,
                                                          const TOLines& concentratedLoadOlines) const
{
    double m = 0;
    for (qsizetype i = 1; i < concentratedLoadOlines.size(); ++i) {
        const TLine& l = concentratedLoadOlines[i];
        if (IsCurvedLine(l)) {
            m += ArcMoment(l);
            continue;
        }
        const double d = GetDistanceOfPointToLine(l, orgPt);
        m += isPointStandOnLine(orgPt, l) ? P(l) * d : -P(l) * d;
    }
    return m;
}

double TLoadCalculation::GetMomentOfKnownMomentOlines(const TOLines& knownMomentOlines) const
{
    double m = 0;
    for (qsizetype i = 1; i < knownMomentOlines.size(); ++i)
        m += ArcMoment(knownMomentOlines[i]);
    return m;
}

TLine TLoadCalculation::GetEquivalentConcentratedLoadOfParallelConcentratedLoad(const TOLines& olines) const
{
    if (olines.size() < 2) {
        TLine none;
        none.lsDeleted = true;
        return none;
    }
    const TLine& a1 = olines[1];
    double Q = P(a1), M = 0;
    const TUserDefPoint p0 = GetLineStartPoint(a1);
    for (qsizetype i = 2; i < olines.size(); ++i) {
        Q += IsOppositeDirectionLines(a1, olines[i]) ? -P(olines[i]) : P(olines[i]);
        M += GetMomentOfLoadOlinesAroundPoint(p0, CreateOlinesFromLine(olines[i]));
    }
    TLine res = a1;
    res.lsDeleted = false;
    if (std::abs(Q) < 0.01) {
        res.lsDeleted = true;
        return res;
    }
    const double e = M / std::abs(Q);
    if (e != 0) {
        // The resultant lies on the side about which the arrows turn nothing.
        const TLine minus = GetParallelLine(a1, -e), plus = GetParallelLine(a1, e);
        res = std::abs(GetMomentOfLoadOlinesAroundPoint(GetLineStartPoint(minus), olines)) <
                      std::abs(GetMomentOfLoadOlinesAroundPoint(GetLineStartPoint(plus), olines))
                  ? minus
                  : plus;
        res = SetLineLengthAtEnd(res, ViewerLengthToUser(70));
    }
    if (Q < 0) {
        res = BuildReverseLine(res);
        Q = -Q;
    }
    res.LineGroupUseType = kJointLoadKind;
    res.LineColor = 0xFF0000;
    SetLineValue(res, kP, Q);
    SetLineValue(res, QStringLiteral("arrowSize="), ActiveArrowSize());
    return res;
}

TOLines TLoadCalculation::CalculateDivisionLoad(const TLine& pLine) const
{
    TOLines res{TLine()};
    const double t = GetLineAngle(pLine), p = P(pLine);
    const auto add = [&](TLine c, double v) {
        if (c.lsDeleted)
            return;
        // A negative value acts against the arrow: so does its component.
        if (p < 0)
            c = BuildReverseLine(c);
        c.lineStr.clear();
        c.pageName.clear();
        SetLineValue(c, kP, std::abs(v));
        c.LineGroupUseType = kJointLoadKind;
        c.LineColor = 0;
        SetLineValue(c, QStringLiteral("arrowSize="), ActiveArrowSize());
        res.append(c);
    };
    add(GetLineProjectionOnX(pLine), p * std::cos(t));
    add(GetLineProjectionOnY(pLine), p * std::sin(t));
    return res;
}

void TLoadCalculation::CalculateEquivalentConcentratedLoadOlines()
{
    EquivalentLoadOlines.clear();
    TOLines hor{TLine()}, ver{TLine()};
    const TOLines known = KnownForces();
    for (qsizetype i = 1; i < known.size(); ++i) {
        const TOLines c = CalculateDivisionLoad(known[i]);
        for (qsizetype k = 1; k < c.size(); ++k)
            (IsHorizontalLine(c[k]) ? hor : ver).append(c[k]);
    }
    const TLine H = GetEquivalentConcentratedLoadOfParallelConcentratedLoad(hor);
    const TLine V = GetEquivalentConcentratedLoadOfParallelConcentratedLoad(ver);
    if (H.lsDeleted && V.lsDeleted) {
        ShowMessageBox(kLoadInEquilibriumText);
        return;
    }
    if (H.lsDeleted || V.lsDeleted) {
        EquivalentLoadOlines = CreateOlinesFromLine(H.lsDeleted ? V : H);
        return;
    }
    const TPointsSet o = GetExtendedLinesIntersection(V, H);
    const TUserDefPoint O = o.size() > 1 ? o[1] : GetLineStartPoint(V);
    const double fx = P(H) * std::cos(GetLineAngle(H)), fy = P(V) * std::sin(GetLineAngle(V));
    TLine r = CutLineToLength(GetLineFromTwoPoint(O, {O.X + fx, O.Y + fy}), ViewerLengthToUser(80));
    SetLineValue(r, kP, std::hypot(fx, fy));
    r.LineColor = 0;
    r.LineGroupUseType = kJointLoadKind;
    SetLineValue(r, QStringLiteral("arrowSize="), 2);
    EquivalentLoadOlines = CreateOlinesFromLine(r);
}

TLine TLoadCalculation::GetUnKnowenConcentratedLoadLineWithKnowenConcentratedLoadOlines(
    const TLine& xLine, const TOLines& knowenOlines) const
{
    const double tx = GetLineAngle(xLine);
    double c = 0;
    for (qsizetype i = 1; i < knowenOlines.size(); ++i)
        c -= Component(knowenOlines[i], tx);
    TLine x = xLine;
    SetSolved(x, c);
    return x;
}

void TLoadCalculation::CalulateTwoUnKnowenConcentratedLoadLineWithKnowenConcentratedLoadOlines(
    TLine& xLine1, TLine& xLine2, const TOLines& knowenOlines) const
{
    const double t1 = GetLineAngle(xLine1);
    double t2 = GetLineAngle(xLine2);
    // Parallel lines cannot balance a force across them: left unsolved (the
    // equilibrium test then reports), never divided by zero.
    if (std::abs(std::sin(t2 - t1)) < 1e-9)
        return;
    double p2 = 0;
    for (qsizetype i = 1; i < knowenOlines.size(); ++i)
        if (!IsCurvedLine(knowenOlines[i]))
            p2 -= P(knowenOlines[i]) * std::sin(GetLineAngle(knowenOlines[i]) - t1) / std::sin(t2 - t1);
    SetSolved(xLine2, p2);
    t2 = GetLineAngle(xLine2);
    double p1 = 0;
    for (qsizetype i = 1; i < knowenOlines.size(); ++i)
        if (!IsCurvedLine(knowenOlines[i]))
            p1 -= P(knowenOlines[i]) * std::sin(GetLineAngle(knowenOlines[i]) - t2) / std::sin(t1 - t2);
    SetSolved(xLine1, p1);
}

TOLines TLoadCalculation::KnownForces() const { return FirstLines(KnownConcentratedLoadOlinesSet); }

double TLoadCalculation::KnownMomentSum() const
{
    return GetMomentOfKnownMomentOlines(FirstLines(KnownLoadMomentOlinesSet));
}

bool TLoadCalculation::SolveByMomentAbout(TLine& x, const TUserDefPoint& about, const TOLines& known,
                                          double extraMoment) const
{
    const double d = GetDistanceOfPointToLine(x, about);
    if (std::abs(d) < 1e-4) {
        ShowMessageBox(ProblemText());
        return false;
    }
    const double s = isPointStandOnLine(about, x) ? 1 : -1;
    SetSolved(x, -(GetMomentOfLoadOlinesAroundPoint(about, known) + extraMoment) / (s * d));
    return true;
}

void TLoadCalculation::StoreSolvedForces(const QList<TLine>& lines)
{
    for (qsizetype i = 0; i < lines.size() && i + 1 < UnKnownConcentratedLoadOlinesSet.size(); ++i)
        UnKnownConcentratedLoadOlinesSet[i + 1] = CreateOlinesFromLine(lines[i]);
}

void TLoadCalculation::CalculateConvergedConcentratedLoad()
{
    const TOLines K = KnownForces();
    const TOLines X = FirstLines(UnKnownConcentratedLoadOlinesSet);
    if (X.size() == 2) {
        StoreSolvedForces({GetUnKnowenConcentratedLoadLineWithKnowenConcentratedLoadOlines(X[1], K)});
    } else if (X.size() == 3) {
        TLine x1 = X[1], x2 = X[2];
        CalulateTwoUnKnowenConcentratedLoadLineWithKnowenConcentratedLoadOlines(x1, x2, K);
        StoreSolvedForces({x1, x2});
    }
}

void TLoadCalculation::CalculateGeneralPlaneLoad()
{
    const TOLines K = KnownForces();
    const double knownM = KnownMomentSum();
    const TOLines X = FirstLines(UnKnownConcentratedLoadOlinesSet);
    const TOLines Mu = FirstLines(UnKnownLoadMomentOlinesSet);
    const int k = int(X.size()) - 1;
    const auto solveMoment = [&](const TOLines& forces) {
        TLine m = Mu[1];
        const TUserDefPoint at = GetLineStartPoint(m);
        const double t =
            -GetMomentOfLoadOlinesAroundPoint(at, K) - GetMomentOfLoadOlinesAroundPoint(at, forces) - knownM;
        if ((t < 0 && m.r > 0) || (t > 0 && m.r < 0))
            m = BuildReverseLine(m);
        SetLineValue(m, kP, std::abs(t));
        SetLineValue(m, kUnknown, 0);
        UnKnownLoadMomentOlinesSet[1] = CreateOlinesFromLine(m);
    };
    if (Mu.size() == 2) {
        // One unknown moment with one or two unknown forces: the forces
        // balance the force sums, the moment the rest.
        if (k == 2) {
            TLine x1 = X[1], x2 = X[2];
            CalulateTwoUnKnowenConcentratedLoadLineWithKnowenConcentratedLoadOlines(x1, x2, K);
            StoreSolvedForces({x1, x2});
            solveMoment(TOLines{TLine(), x1, x2});
        } else if (k == 1) {
            const TLine x = GetUnKnowenConcentratedLoadLineWithKnowenConcentratedLoadOlines(X[1], K);
            StoreSolvedForces({x});
            solveMoment(TOLines{TLine(), x});
        }
        return;
    }
    if (k == 3) {
        const int pairs[3][3] = {{1, 2, 3}, {1, 3, 2}, {2, 3, 1}};
        for (const auto& pr : pairs) {
            if (IsParallelStraightLines(X[pr[0]], X[pr[1]]))
                continue;
            const TPointsSet o = GetExtendedLinesIntersection(X[pr[0]], X[pr[1]]);
            if (o.size() < 2)
                continue;
            TLine xc = X[pr[2]];
            if (!SolveByMomentAbout(xc, o[1], K, knownM))
                return;
            TOLines K2 = K;
            K2.append(xc);
            TLine a = X[pr[0]], b = X[pr[1]];
            CalulateTwoUnKnowenConcentratedLoadLineWithKnowenConcentratedLoadOlines(a, b, K2);
            QList<TLine> solved(3);
            solved[pr[0] - 1] = a;
            solved[pr[1] - 1] = b;
            solved[pr[2] - 1] = xc;
            StoreSolvedForces(solved);
            return;
        }
        return;
    }
    if (k == 2) {
        TLine x1 = X[1], x2 = X[2];
        if (IsParallelStraightLines(x1, x2)) {
            if (!SolveByMomentAbout(x2, GetLineStartPoint(x1), K, knownM))
                return;
            if (!SolveByMomentAbout(x1, GetLineStartPoint(x2), K, knownM))
                return;
        } else {
            CalulateTwoUnKnowenConcentratedLoadLineWithKnowenConcentratedLoadOlines(x1, x2, K);
        }
        StoreSolvedForces({x1, x2});
    } else if (k == 1) {
        StoreSolvedForces({GetUnKnowenConcentratedLoadLineWithKnowenConcentratedLoadOlines(X[1], K)});
    }
}

bool TLoadCalculation::IsLoadOlinesInStaticEquivalent() const
{
    const TOLines K = KnownForces();
    const TOLines X = FirstLines(UnKnownConcentratedLoadOlinesSet);
    double sv = 0, sh = 0;
    for (const TOLines* o : {&K, &X})
        for (qsizetype i = 1; i < o->size(); ++i) {
            const TLine& l = o->at(i);
            if (IsCurvedLine(l))
                continue;
            sv += P(l) * std::sin(GetLineAngle(l));
            sh += P(l) * std::cos(GetLineAngle(l));
        }
    // Moments about a point among the loads: far from the origin (survey
    // coordinates) the stored values' last digits would outweigh the test.
    const TUserDefPoint ref = K.size() > 1 ? GetLineStartPoint(K[1]) : TUserDefPoint();
    const double sm = GetMomentOfLoadOlinesAroundPoint(ref, K) + GetMomentOfLoadOlinesAroundPoint(ref, X) +
                      KnownMomentSum() + GetMomentOfKnownMomentOlines(FirstLines(UnKnownLoadMomentOlinesSet));
    if (std::abs(sv) > 0.001) {
        ShowMessageBox(kLoadVerticalImbalanceText);
        return false;
    }
    if (std::abs(sh) > 0.001) {
        ShowMessageBox(kLoadHorizontalImbalanceText);
        return false;
    }
    if (std::abs(sm) > 0.001) {
        ShowMessageBox(kLoadMomentImbalanceText);
        return false;
    }
    return true;
}

bool TLoadCalculation::isCanCalculate()
{
    KnownConcentratedLoadOlinesSet = GetKnownConcentratedLoadOlinesSet();
    KnownConcentratedLoadOlinesSet = GetModifiedConcentratedLoadOlinesSet();
    KnownLoadMomentOlinesSet = GetKnownLoadMomentOlinesSet();
    UnKnownConcentratedLoadOlinesSet = GetUnKnownConcentratedLoadOlinesSet();
    UnKnownLoadMomentOlinesSet = GetUnKnownLoadMomentOlinesSet();
    CalCulationType = 0;
    const TOLines K = KnownForces();
    const TOLines X = FirstLines(UnKnownConcentratedLoadOlinesSet);
    const int nKnown = int(K.size()) - 1, k = int(X.size()) - 1;
    const int nKnownM = int(KnownLoadMomentOlinesSet.size()) - 1;
    const int nUnknownM = int(UnKnownLoadMomentOlinesSet.size()) - 1;
    if (nKnown <= 0)
        return false;
    if (k == 0 && nUnknownM == 0 && nKnownM == 0) {
        if (nKnown == 1) {
            CalCulationType = 5;
            return true;
        }
        CalCulationType = 1;
        for (int i = 2; i <= nKnown; ++i)
            if (!IsParallelStraightLines(K[1], K[i])) {
                CalCulationType = 4;
                break;
            }
        return true;
    }
    const auto generalWithoutMoment = [&] {
        if (k > 3 || k == 0) {
            ShowMessageBox(QStringLiteral("一般平面力系中，未知的集中力多于3个或为0，不能计算，操作失败!"));
            return false;
        }
        CalCulationType = 3;
        return true;
    };
    if (nKnownM == 0 && nUnknownM == 0) {
        TOLines all = K;
        for (qsizetype i = 1; i < X.size(); ++i)
            all.append(X[i]);
        if (IsConcurrentOlines(all)) {
            if (k > 2 || k == 0) {
                ShowMessageBox(QStringLiteral("汇交平面力系中，未知的集中力多于2个或为0，不能计算，操作失败!"));
                return false;
            }
            if (k == 2 && IsParallelStraightLines(X[1], X[2])) {
                ShowMessageBox(QStringLiteral("汇交平面力系中，未知的集中力平行，不能计算，操作失败!"));
                return false;
            }
            CalCulationType = 2;
            return true;
        }
        return generalWithoutMoment();
    }
    if (nUnknownM == 1) {
        if (k > 2 || k == 0) {
            ShowMessageBox(QStringLiteral("一般平面力系中，未知的集中力多于2个或为0，不能计算，操作失败!"));
            return false;
        }
        CalCulationType = 3;
        return true;
    }
    // Known moments balanced by unknown forces alone: a general system
    // whose moment sums include the known moments.
    if (nUnknownM == 0)
        return generalWithoutMoment();
    return false;
}

bool TLoadCalculation::StaticLoadCalculate()
{
    EquivalentLoadOlines.clear();
    if (!isCanCalculate())
        return false;
    switch (CalCulationType) {
    case 1: {
        const TLine r = GetEquivalentConcentratedLoadOfParallelConcentratedLoad(
            MergeOlinesSetToOlines(KnownConcentratedLoadOlinesSet));
        if (r.lsDeleted) {
            ShowMessageBox(kLoadZeroResultantText);
            return true;
        }
        EquivalentLoadOlines = CreateOlinesFromLine(r);
        return true;
    }
    case 2: CalculateConvergedConcentratedLoad(); return IsLoadOlinesInStaticEquivalent();
    case 3: CalculateGeneralPlaneLoad(); return IsLoadOlinesInStaticEquivalent();
    case 4: CalculateEquivalentConcentratedLoadOlines(); return true;
    case 5: EquivalentLoadOlines = CalculateDivisionLoad(KnownForces()[1]); return true;
    default: return false;
    }
}
