#include "appf/Appf.h"
#include "records/ParallelFor.h"

#include "records/MessageBox.h"
#include "records/NumberGuard.h"
#include "records/DigitRounder.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <Eigen/Core>

#include <cfenv>
#include <cmath>
#include <numbers>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

const QString kSingularSystemText = QStringLiteral(
    "结构计算失败：总刚度矩阵奇异，结构为几何可变体系或约束不足（缺少支座），请检查支座、铰接和单元连接！");

using namespace FrameGeo;

namespace {

const QString kUnheldMomentText = QStringLiteral(
    "节点%1的转动没有约束（相连单元在该节点均为铰接或几乎没有抗弯刚度），不能承受作用在该节点上的力矩，无法计算！");

// Rigid arms shorter than this count as none (one threshold for G and its
// transpose, so the arm-transformed stiffness stays symmetric).
constexpr double kArmTolerance = 1e-4;
constexpr double kPenalty = 1e35;

double Value(const TLine& line, const char* key) { return LineNumber(line, QLatin1StringView(key)); }

TMat6 Transpose(const TMat6& m)
{
    TMat6 t;
    for (int r = 1; r <= 6; ++r)
        for (int c = 1; c <= 6; ++c)
            t(r, c) = m(c, r);
    return t;
}

TMat6 Identity6()
{
    TMat6 m;
    for (int i = 1; i <= 6; ++i)
        m(i, i) = 1;
    return m;
}

bool AllFinite(const TVec6& v)
{
    for (int i = 1; i <= 6; ++i)
        if (!std::isfinite(v[i]))
            return false;
    return true;
}

QString EleText(int k) { return QString::number(k); }

// Element properties the solver takes: finite and no larger than this, so
// that every stiffness term (E·I/L³ with the shortest element) stays a
// finite number the factorisation can weigh.
constexpr double kLargestProperty = 1e30;

// A modulus, an area or (for a bar that bends) an inertia the solver can
// compute with: above 0 (an inertia of 0 where the bar carries no
// bending) and no larger than kLargestProperty.
void CheckEleProperty(int k, const char* name, double v, bool zeroAllowed)
{
    if (std::isfinite(v) && (zeroAllowed ? v >= 0 : v > 0) && v <= kLargestProperty)
        return;
    throw TarvolaError(QStringLiteral("单元%1的%2“%3”无效，须为%4且不超过1E30的数值，无法计算！")
                           .arg(k)
                           .arg(QString::fromUtf8(name))
                           .arg(FloatToStr(v))
                           .arg(zeroAllowed ? QStringLiteral("不小于0") : QStringLiteral("大于0")));
}

// The temperatures and the expansion coefficient of a heated element:
// finite and of the size the solver takes for a property, so that the
// forces they make stay finite numbers.
void CheckEleTemperature(int k, const TLine& line)
{
    static const struct
    {
        const char* key;
        const char* name;
    } kTemperatureKeys[] = {{"t1=", "顶缘温度t1"}, {"t2=", "底缘温度t2"}, {"@=", "线膨胀系数@"}};
    for (const auto& t : kTemperatureKeys) {
        const double v = Value(line, t.key);
        if (std::isfinite(v) && std::abs(v) <= kLargestProperty)
            continue;
        throw TarvolaError(QStringLiteral("单元%1的%2“%3”无效，须为绝对值不超过1E30的数值，无法计算！")
                               .arg(k)
                               .arg(QString::fromUtf8(t.name))
                               .arg(FloatToStr(v)));
    }
}

// Fewer elements than this are done on the calling thread: each takes a few
// microseconds, less than waking the program's worker threads costs (far
// less on a loaded machine, where a woken thread may wait for a processor).
constexpr int kSharedElements = 128;

// work(k) for the elements 1..ne, shared out over the program's threads in
// runs of `run` when there are enough of them. Each element's work touches
// its own data only, so the order does not change what it gives.
void ForEveryElement(int ne, int run, const std::function<void(int)>& work)
{
    if (ne < kSharedElements) {
        for (int k = 1; k <= ne; ++k)
            work(k);
        return;
    }
    ParallelForRuns(1, ne, run, [&](int k, int) { work(k); });
}

} // namespace

// ===========================================================================
// Set-up and load intake
// ===========================================================================

void Tappf::InitiallizeAppfData()
{
    ne = int(eleOlines.size()) - 1;
    if (ne < 1)
        throw TarvolaError(QStringLiteral("计算模型中没有单元，无法计算！"));
    nj = GetJointCount(eleOlines);
    je.assign(ne + 1, {0, 0, 0});
    el.assign(ne + 1, {0, 0, 0, 0, 0});
    ang.assign(ne + 1, 0);
    elementType.assign(ne + 1, 0);
    modifiedEleOlines = eleOlines;
    m_eleNumbers.assign(size_t(ne) + 1, {});
    m_workNumbers.assign(size_t(ne) + 1, {});
    std::vector<bool> used(nj + 1, false);
    for (int k = 1; k <= ne; ++k) {
        const TLine& line = modifiedEleOlines[k];
        // The tables, the band and the assembly index elements by line number
        // and rely on i < j; a model that breaks this is refused.
        if (line.LineGroupTag != k || line.tag1 < 1 || line.tag2 <= line.tag1)
            throw TarvolaError(QStringLiteral("单元编号或节点编号有误（第%1条单元线：单元号%2，节点%3-%4），"
                                              "单元须按1..n顺序编号且始端节点号小于末端节点号！")
                                   .arg(k)
                                   .arg(line.LineGroupTag)
                                   .arg(line.tag1)
                                   .arg(line.tag2));
        const double L = Length(line);
        if (!(L > 1e-9))
            throw TarvolaError(QStringLiteral("单元%1的长度为0，无法计算！").arg(k));
        const TEleData d = GetEleStiffnessOfLine(line);
        CheckEleProperty(k, "弹性模量", d.E, false);
        CheckEleProperty(k, "截面面积", d.Areai, false);
        CheckEleProperty(k, "截面面积", d.Areaj, false);
        CheckEleProperty(k, "惯性矩", d.Iyi, true);
        CheckEleProperty(k, "惯性矩", d.Iyj, true);
        je[k] = {0, line.tag1, line.tag2};
        el[k] = {0, d.E, L, d.area, d.Iy};
        elementType[k] = d.eleType;
        ang[k] = Angle(line);
        used[line.tag1] = used[line.tag2] = true;
    }
    for (int j = 1; j <= nj; ++j)
        if (!used[j])
            throw TarvolaError(QStringLiteral("节点%1没有连接任何单元，节点编号须连续！").arg(j));
    // A bar that bends (a frame's element not pinned at both ends) needs an
    // inertia: without one its joints turn and move across it freely.
    if (GetStructureType() != QStringLiteral("平面桁架结构"))
        for (int k = 1; k <= ne; ++k)
            if (!IsTrussEleCode(elementType[k]) && !(el[k][4] > 0))
                CheckEleProperty(k, "惯性矩", el[k][4], false);
    GetElementSupportInformation();
    GetEleFreedomInformation();
    SDBNumber = GetSameDisplacementDofNumbers(SDBOlines);
    SDBNum = int(SDBNumber.size()) - 1;
    ModifyRestraintCondition();
    bandWidth = GetbandWidth();
    nj3 = 3 * nj;
    pd.assign(nj3 + 1, 0);
    pe.assign(nj3 + 1, 0);
    p.assign(nj3 + 1, 0);
    allFef.assign(ne + 1, {});
    fm.assign(ne + 1, {});
    fmDis.assign(ne + 1, {});
    jpj = {0};
    df = {TJointLoadRow{}};
    Loadxx = {TEleLoadIndex{}};
    dff = {TEleLoadRow{}};
    npj = npf = 0;
}

void Tappf::intialAppfEleOlines()
{
    // The twelve keys set to 0 in turn, in one text per line.
    static const QString keys[] = {QStringLiteral("f1="), QStringLiteral("f2="), QStringLiteral("f3="),
                                   QStringLiteral("f4="), QStringLiteral("f5="), QStringLiteral("f6="),
                                   QStringLiteral("d1="), QStringLiteral("d2="), QStringLiteral("d3="),
                                   QStringLiteral("d4="), QStringLiteral("d5="), QStringLiteral("d6=")};
    constexpr int n = int(std::size(keys));
    static const double zeros[n] = {};
    if (!writeResultKeys)
        return;
    for (qsizetype k = 1; k < eleOlines.size(); ++k)
        SetLineValues(eleOlines[k], keys, zeros, n);
}

QString Tappf::GetStructureType() const
{
    for (int k = 1; k <= ne; ++k)
        if (elementType[k] != 0 && elementType[k] != 1)
            return QStringLiteral("平面刚架结构");
    return QStringLiteral("平面桁架结构");
}

void Tappf::GetModifiedElementOLines()
{
    TOLines moved{TLine()};
    for (qsizetype k = 1; k < eleOlines.size(); ++k) {
        TLine line = eleOlines[k];
        if (Value(line, "top=") == 1) {
            const double ys = Value(line, "ys=");
            double ys1 = Value(line, "ys1=");
            if (ys1 < 1e-4)
                ys1 = ys;
            // Parallel at distance -ys: to the right of the direction of travel.
            const double t = Angle(line);
            const double nx = -std::sin(t), ny = std::cos(t);
            const TUserDefPoint a = StartPoint(line), b = EndPoint(line);
            line.SetPoint(0, {a.X - ys * nx, a.Y - ys * ny});
            line.SetPoint(1, {b.X - ys1 * nx, b.Y - ys1 * ny});
        }
        moved.append(line);
    }
    for (int j = 1; j <= GetJointCount(moved); ++j) {
        const TOLines at = GetJointLinesOfOlines(j, moved);
        if (at.isEmpty())
            continue;
        TUserDefPoint P = GetJointPointOfLines(j, at);
        P = {RoundToDigits(P.X, 4), RoundToDigits(P.Y, 4)};
        for (qsizetype k = 1; k < moved.size(); ++k) {
            if (moved[k].tag1 == j) {
                SetLineValue(moved[k], QStringLiteral("gP1="), P.X);
                SetLineValue(moved[k], QStringLiteral("gP2="), P.Y);
                SetLineValue(moved[k], QStringLiteral("GB1="), 1);
            }
            if (moved[k].tag2 == j) {
                SetLineValue(moved[k], QStringLiteral("gP3="), P.X);
                SetLineValue(moved[k], QStringLiteral("gP4="), P.Y);
                SetLineValue(moved[k], QStringLiteral("GB2="), 1);
            }
        }
    }
    modifiedEleOlines = moved;
}

void Tappf::GetElementSupportInformation()
{
    jz = {0};
    restrainDis = {0};
    restrainEModulus = {0};
    restrainType = {0};
    for (qsizetype n = 1; n < supOlines.size(); ++n) {
        const TLine& s = supOlines[n];
        const int c = GetSupportJointNumber(s, eleOlines);
        if (c <= 0)
            continue;
        const std::array<bool, 3> r = GetSupportRestraints(s);
        static const char* dKeys[] = {"d1=", "d2=", "d3="};
        static const char* kKeys[] = {"k1=", "k2=", "k3="};
        static const char* fKeys[] = {"fx1=", "fx2=", "fx3="};
        for (int i = 0; i < 3; ++i) {
            if (!r[i])
                continue;
            jz.push_back(3 * c - 2 + i);
            restrainDis.push_back(Value(s, dKeys[i]));
            restrainEModulus.push_back(Value(s, kKeys[i]));
            restrainType.push_back(std::trunc(Value(s, fKeys[i])));
        }
    }
    nz = int(jz.size()) - 1;
    drawnRestraints = nz;
}

void Tappf::GetEleFreedomInformation()
{
    eleFreedom.assign(ne + 1, {0, 0, 0});
    for (qsizetype k = 1; k < eleOlines.size(); ++k) {
        const int e = eleOlines[k].LineGroupTag;
        if (e < 1 || e > ne)
            continue;
        const int code = int(std::trunc(Value(eleOlines[k], "!=")));
        eleFreedom[e][1] = code == 3 || code == 4 ? 1 : 0;
        eleFreedom[e][2] = code == 5 || code == 6 ? 1 : 0;
    }
}

void Tappf::ModifyRestraintCondition()
{
    if (GetStructureType() != QStringLiteral("平面桁架结构"))
        return;
    for (int j = 1; j <= nj; ++j) {
        jz.push_back(3 * j);
        restrainDis.push_back(0);
        restrainEModulus.push_back(0);
    }
    nz = int(jz.size()) - 1;
    // A truss is pin-jointed: with the joint rotations held, bars keeping
    // their bending stiffness would add frame action and change the forces.
    for (int k = 1; k <= ne; ++k)
        el[k][4] = 0;
    for (qsizetype k = 1; k < eleOlines.size(); ++k) {
        SetLineValue(eleOlines[k], QStringLiteral("iy="), 0);
        SetLineValue(eleOlines[k], QStringLiteral("iy1="), 0);
        SetLineValue(modifiedEleOlines[k], QStringLiteral("iy="), 0);
        SetLineValue(modifiedEleOlines[k], QStringLiteral("iy1="), 0);
    }
}

int Tappf::GetbandWidth()
{
    int w = 0;
    for (int k = 1; k <= ne; ++k)
        w = std::max(w, 3 * (je[k][2] - je[k][1] + 1));
    for (int n = 1; n <= SDBNum; ++n)
        w = std::max(w, SDBNumber[n][1] - SDBNumber[n][2] + 1);
    bandWidth = w;
    return w;
}

void Tappf::ExtractLoadCalculationInformation()
{
    nodeLoadOlines.clear();
    ConcentratedLoadOlines.clear();
    DistributedLoadOlinesSet.clear();
    TJointLoadTable joints;
    TEleLoadTable loads;
    if (LoadOlinesSet.size() > 1) {
        AccessConcentratedAndNodeLoadOlines();
        AcessDistributedLoadOlinesSet();
        joints = GetJointLoadData(nodeLoadOlines, 1, eleOlines);
        loads = GetEleLoadCalculationData(eleOlines, DistributedLoadOlinesSet, ConcentratedLoadOlines);
    }
    jpj = joints.jpj;
    df = joints.df;
    Loadxx = loads.Loadxx;
    dff = loads.dff;
    npj = joints.count();
    npf = loads.count();
}

void Tappf::AccessConcentratedAndNodeLoadOlines()
{
    nodeLoadOlines = {TLine()};
    ConcentratedLoadOlines = {TLine()};
    for (qsizetype n = 1; n < LoadOlinesSet.size(); ++n) {
        const TOLines& o = LoadOlinesSet[n];
        if (o.size() < 2)
            continue;
        const int kind = o[1].LineGroupUseType;
        if (kind != kJointLoadKind && kind != kEleLoadKind)
            continue;
        // Every arrow of the object is one load (a joint-load object of a
        // truss model holds one arrow per loaded joint).
        for (qsizetype i = 1; i < o.size(); ++i) {
            const TLine& l = o[i];
            if (l.LineGroupUseType != kind)
                continue;
            bool atJoint = false;
            for (qsizetype k = 1; k < eleOlines.size() && !atJoint; ++k) {
                int count = 0;
                for (const TUserDefPoint& a : {StartPoint(l), EndPoint(l)})
                    for (const TUserDefPoint& b : {StartPoint(eleOlines[k]), EndPoint(eleOlines[k])})
                        count += IsSamePoint(a, b) ? 1 : 0;
                atJoint = count == 1;
            }
            (atJoint ? nodeLoadOlines : ConcentratedLoadOlines).append(l);
        }
    }
    CopyConcentratedLoadOlines = nodeLoadOlines;
}

void Tappf::AcessDistributedLoadOlinesSet()
{
    TOLinesSet kept{TOLines()};
    const TSegmentBoxes boxes(eleOlines);
    for (qsizetype n = 1; n < LoadOlinesSet.size(); ++n) {
        const TOLines& o = LoadOlinesSet[n];
        if (o.size() < 2 || o[1].LineGroupUseType != kDistributedLoadKind)
            continue;
        const int form = int(std::trunc(Value(o[1], "isDistributedLoad=")));
        if (form == 1) {
            if (IsLineCoveredByOlines(GetDistributedLoadBaseLine(o), eleOlines, boxes))
                kept.append(o);
        } else if (form == 2) {
            const TUserDefPoint s = StartPoint(o.last());
            const TOLines through = LinesAtPoint(s, eleOlines);
            if (through.size() == 2 && IsSamePoint(MiddlePoint(through[1]), s))
                kept.append(o);
        } else if (form == 0 && o.size() > 2) {
            const bool b1 = IsLineCoveredByOlines(MakeLine(StartPoint(o[2]), StartPoint(o.last())), eleOlines, boxes);
            const bool b2 = IsLineCoveredByOlines(MakeLine(EndPoint(o[2]), EndPoint(o.last())), eleOlines, boxes);
            // A load that cannot be placed stops the stage: solving on without
            // the distributed loads would return an unbalanced result.
            if (b1 && b2)
                throw TarvolaError(kTwoElementUniformLoadText);
            if (b1 || b2)
                kept.append(o);
        }
    }
    DistributedLoadOlinesSet = kept;
}

bool Tappf::isLineOneEndPointActedOnElementOlines(const TLine& line) const
{
    const bool a = !LinesAtPoint(StartPoint(line), eleOlines).isEmpty();
    const bool b = !LinesAtPoint(EndPoint(line), eleOlines).isEmpty();
    return a != b;
}

int Tappf::GetConcentratedJointNumber(const TlineData& data) const
{
    for (qsizetype k = 1; k < eleOlines.size(); ++k)
        for (const TUserDefPoint& p : {data.pt1, data.pt2}) {
            if (IsSamePoint(p, StartPoint(eleOlines[k])))
                return eleOlines[k].tag1;
            if (IsSamePoint(p, EndPoint(eleOlines[k])))
                return eleOlines[k].tag2;
        }
    return 0;
}

TSelfWeightLoad SelfWeightLoadOf(const TLine& line, double u, int stage)
{
    TSelfWeightLoad w;
    if (RoundHalfEven(Value(line, "asmNum=")) != stage)
        return w;
    const double gravity = 1.5 * std::numbers::pi;
    const TEleData d = GetEleDataOfLine(line);
    // The weight follows the section from the i end to the j end, so a
    // tapered element carries its true load.
    const double wi = u * d.r * d.Areai, wj = u * d.r * d.Areaj;
    const double g = gravity - Angle(line);
    w.mi = RoundToDigits(wi * std::sin(g), 3);
    w.mj = RoundToDigits(wj * std::sin(g), 3);
    w.li = RoundToDigits(wi * std::cos(g), 3);
    w.lj = RoundToDigits(wj * std::cos(g), 3);
    return w;
}

void Tappf::ExtractDffLoadInformationFromBridgeStructureSelfWeight(double u, int stage)
{
    TEleLoadTable t;
    for (qsizetype k = 1; k < eleOlines.size(); ++k) {
        const TLine& line = eleOlines[k];
        if (RoundHalfEven(Value(line, "asmNum=")) != stage)
            continue;
        if (u != 0)
            CheckEleProperty(line.LineGroupTag, "单元容重", Value(line, "r="), true);
        // Without weight at either end (no density, no area) the loads
        // would be ±0 or NaN, none of which is kept.
        if (const TEleData d = GetEleDataOfLine(line); u * d.r * d.Areai == 0 && u * d.r * d.Areaj == 0)
            continue;
        const TSelfWeightLoad w = SelfWeightLoadOf(line, u, stage);
        const double L = Length(line);
        if (std::abs(w.mi) > 0.001 || std::abs(w.mj) > 0.001)
            t.append(line.LineGroupTag, 2, w.mi, w.mj, 0, L, L);
        if (std::abs(w.li) > 0.001 || std::abs(w.lj) > 0.001)
            t.append(line.LineGroupTag, 4, w.li, w.lj, 0, L, L);
    }
    Loadxx = t.Loadxx;
    dff = t.dff;
    npf = t.count();
}

void Tappf::ModifyElementSectionProperty(const TEleWorkDataSet& work)
{
    for (qsizetype k = 1; k < eleOlines.size(); ++k) {
        const int e = eleOlines[k].LineGroupTag;
        if (e < 1 || e >= work.size())
            continue;
        const TEleWorkData& w = work[e];
        TLine& l = eleOlines[k];
        SetLineValue(l, QStringLiteral("a="), w.A0i);
        SetLineValue(l, QStringLiteral("a1="), w.A0j);
        SetLineValue(l, QStringLiteral("ys="), w.ysi);
        SetLineValue(l, QStringLiteral("ys1="), w.ysj);
        SetLineValue(l, QStringLiteral("yx="), w.yxi);
        SetLineValue(l, QStringLiteral("yx1="), w.yxj);
        SetLineValue(l, QStringLiteral("iy="), w.I0i);
        SetLineValue(l, QStringLiteral("iy1="), w.I0j);
    }
}

// ===========================================================================
// Assembly and banded solution
// ===========================================================================

void Tappf::structureCalculation()
{
    nj3 = 3 * nj;
    GetbandWidth();
    FormCompoundNodeLoad();
    AssemTotalStiffMatrix();
    SameDeflectionProcess();
    bound();
    solve();
    CalculateAllEleEndForceUnderLoacalCoord();
}

void Tappf::GangduProcessing()
{
    nj3 = 3 * nj;
    GetbandWidth();
    AssemTotalStiffMatrix();
}

void Tappf::StructureInflunceLineCalculation()
{
    FormCompoundNodeLoad();
    bound();
    solve();
    CalculateAllEleEndForceUnderLoacalCoord();
}

namespace {

// A text whose buffer a copy keeps as it is: empty, or of its own buffer
// (not raw or static data, which a copy does not hold).
bool Kept(const QString& s) { return s.isEmpty() || s.capacity() > 0; }

// IsEleActive of the line (1 or 0) and its "!=", from one numeric text.
void ReadActiveAndCode(const TLine& l, double& active, double& code)
{
    const QString t = NumericText(l);
    active = IsEleActiveText(t) ? 1 : 0;
    code = NumericTextValue(t, QLatin1StringView("!="));
}

} // namespace

template <typename F>
const Tappf::TLineNumbers& Tappf::numbersOf(std::vector<TLineNumbers>& table, int k, const TLine& line, F fill,
                                            TLineNumbers& scratch) const
{
    const bool keep = k >= 0 && size_t(k) < table.size() && Kept(line.lineStr) && Kept(line.pageName);
    TLineNumbers& e = keep ? table[size_t(k)] : scratch;
    if (keep && e.read && e.kind == line.LineGroupUseType && e.lineStr.constData() == line.lineStr.constData() &&
        e.lineStr.size() == line.lineStr.size() && e.pageName.constData() == line.pageName.constData() &&
        e.pageName.size() == line.pageName.size())
        return e;
    fill(line, e.a, e.b);
    if (keep) {
        e.lineStr = line.lineStr;
        e.pageName = line.pageName;
        e.kind = line.LineGroupUseType;
        e.read = true;
    }
    return e;
}

bool Tappf::activeAt(int k) const
{
    TLineNumbers scratch;
    return numbersOf(m_eleNumbers, k, eleOlines[k], ReadActiveAndCode, scratch).a != 0;
}

std::pair<double, double> Tappf::armsAt(int k) const
{
    TLineNumbers scratch;
    const TLineNumbers& e = numbersOf(
        m_workNumbers, k, workLine(k),
        [](const TLine& l, double& gb1, double& gb2) {
            gb1 = Value(l, "GB1=");
            gb2 = Value(l, "GB2=");
        },
        scratch);
    return {e.a, e.b};
}

bool Tappf::pinEnded(int k) const
{
    if (k < 1 || k >= eleOlines.size())
        return false;
    TLineNumbers scratch;
    const double code = numbersOf(m_eleNumbers, k, eleOlines[k], ReadActiveAndCode, scratch).b;
    return IsTrussEleCode(int(std::trunc(code)));
}

TMat6 Tappf::CalEleLocalStiffMatrix(int k) const
{
    // A bar with end-release code 0 or 1 is pinned at both ends: it carries no
    // bending, whatever its section's inertia.
    const double E = el[k][1], L = el[k][2], A = el[k][3], I = pinEnded(k) ? 0 : el[k][4];
    TMat6 m;
    const double ea = E * A / L, b12 = 12 * E * I / (L * L * L), b6 = 6 * E * I / (L * L), b4 = 4 * E * I / L,
                 b2 = 2 * E * I / L;
    m(1, 1) = m(4, 4) = ea;
    m(1, 4) = m(4, 1) = -ea;
    m(2, 2) = m(5, 5) = b12;
    m(2, 5) = m(5, 2) = -b12;
    m(2, 3) = m(3, 2) = m(2, 6) = m(6, 2) = b6;
    m(3, 5) = m(5, 3) = m(5, 6) = m(6, 5) = -b6;
    m(3, 3) = m(6, 6) = b4;
    m(3, 6) = m(6, 3) = b2;
    return m;
}

TMat6 Tappf::trans(int k) const
{
    const double c = std::cos(ang[k]), s = std::sin(ang[k]);
    TMat6 t;
    for (int o = 0; o <= 3; o += 3) {
        t(o + 1, o + 1) = c;
        t(o + 1, o + 2) = s;
        t(o + 2, o + 1) = -s;
        t(o + 2, o + 2) = c;
        t(o + 3, o + 3) = 1;
    }
    return t;
}

TMat6 Tappf::retran(int k) const { return Transpose(trans(k)); }

bool Tappf::hasArms(int k) const
{
    const auto [gb1, gb2] = armsAt(k);
    return gb1 + gb2 > 0;
}

TMat6 Tappf::GetGangBiTransformatinMatrix(const TLine& line) const
{
    const TUserDefPoint Pi = StartPoint(line), Pj = EndPoint(line);
    const TUserDefPoint Gi = Value(line, "GB1=") == 1 ? TUserDefPoint{Value(line, "gP1="), Value(line, "gP2=")} : Pi;
    const TUserDefPoint Gj = Value(line, "GB2=") == 1 ? TUserDefPoint{Value(line, "gP3="), Value(line, "gP4=")} : Pj;
    auto arm = [](const TUserDefPoint& a, const TUserDefPoint& b, double& len, double& t) {
        len = std::hypot(b.X - a.X, b.Y - a.Y);
        t = std::atan2(b.Y - a.Y, b.X - a.X);
        if (len < kArmTolerance)
            len = t = 0;
    };
    double ai, ti, aj, tj;
    arm(Pi, Gi, ai, ti);
    arm(Pj, Gj, aj, tj);
    TMat6 g = Identity6();
    g(1, 3) = ai * std::sin(ti);
    g(2, 3) = -ai * std::cos(ti);
    g(4, 6) = aj * std::sin(tj);
    g(5, 6) = -aj * std::cos(tj);
    return g;
}

TMat6 Tappf::GetInverseGangBiTransformatinMatrix(const TLine& line) const
{
    return Transpose(GetGangBiTransformatinMatrix(line));
}

TMat6 Tappf::CalEleGlobalStiffMatrix(int k) const
{
    const TMat6 t = trans(k);
    TMat6 kg = mult1(mult1(Transpose(t), CalEleLocalStiffMatrix(k)), t);
    if (hasArms(k)) {
        const TLine& l = workLine(k);
        kg = mult1(mult1(GetInverseGangBiTransformatinMatrix(l), kg), GetGangBiTransformatinMatrix(l));
    }
    return kg;
}

void Tappf::assem(int k, const TMat6& K)
{
    const int i = je[k][1], j = je[k][2];
    for (int a = 1; a <= 3; ++a) {
        for (int b = a; b <= 3; ++b) {
            band(3 * i - 3 + a, 3 * i - 3 + b) += K(a, b);
            band(3 * j - 3 + a, 3 * j - 3 + b) += K(3 + a, 3 + b);
        }
        for (int b = 1; b <= 3; ++b)
            band(3 * i - 3 + a, 3 * j - 3 + b) += K(a, 3 + b);
    }
}

void Tappf::AssemTotalStiffMatrix()
{
    ak.Reset(nj3);
    m_assembledK.assign(size_t(ne) + 1, TMat6{});
    m_diagonalScale.assign(size_t(nj3) + 1, 0);
    for (int k = 1; k <= ne; ++k) {
        if (!activeAt(k))
            continue;
        TMat6 K = CalEleGlobalStiffMatrix(k);
        for (int a = 1; a <= 3; ++a) {
            m_diagonalScale[size_t(3 * je[k][1] - 3 + a)] += std::abs(K(a, a));
            m_diagonalScale[size_t(3 * je[k][2] - 3 + a)] += std::abs(K(3 + a, 3 + a));
        }
        if (released(k, 3))
            K = GetModifiedElementStiffMatrixByFreedomRelease(k, 3);
        if (released(k, 6))
            K = GetModifiedElementStiffMatrixByFreedomRelease(k, 6);
        m_assembledK[size_t(k)] = K;
        assem(k, K);
    }
}

bool Tappf::withoutStiffness(int f) const
{
    // A remainder is what is left of the stiffness the joint's elements
    // give it, not a small number as such: a soft model is not one without
    // stiffness. A translation is measured against the joint's larger
    // translational stiffness (bars in line give none across them), a
    // rotation against what its elements give before their releases.
    constexpr double kRemainder = 1e-14;
    const double d = ak.Get(f, f);
    if (!(d > 0))
        return true;
    if (size_t(f) >= m_diagonalScale.size())
        return false;
    const int first = f - (f - 1) % 3;
    const double scale = f % 3 == 0 ? m_diagonalScale[size_t(f)]
                                    : std::max(m_diagonalScale[size_t(first)], m_diagonalScale[size_t(first) + 1]);
    return d <= kRemainder * scale;
}

TMat6 Tappf::mult1(const TMat6& A, const TMat6& B)
{
    TMat6 c;
    for (int r = 1; r <= 6; ++r)
        for (int m = 1; m <= 6; ++m) {
            const double a = A(r, m);
            if (a == 0)
                continue;
            for (int col = 1; col <= 6; ++col)
                c(r, col) += a * B(m, col);
        }
    return c;
}

TVec6 Tappf::mult2(const TMat6& A, const TVec6& b)
{
    TVec6 c;
    for (int r = 1; r <= 6; ++r)
        for (int m = 1; m <= 6; ++m)
            c[r] += A(r, m) * b[m];
    return c;
}

TMat5 Tappf::mult3(const TMat5& A, const TMat5& B)
{
    TMat5 c;
    for (int r = 1; r <= 5; ++r)
        for (int m = 1; m <= 5; ++m)
            for (int col = 1; col <= 5; ++col)
                c(r, col) += A(r, m) * B(m, col);
    return c;
}

TVec5 Tappf::mult4(const TMat5& A, const TVec5& b)
{
    TVec5 c;
    for (int r = 1; r <= 5; ++r)
        for (int m = 1; m <= 5; ++m)
            c[r] += A(r, m) * b[m];
    return c;
}

TMat5 Tappf::GetMatrixOfAB5(const TVec5& a, const TVec5& b)
{
    TMat5 c;
    for (int r = 1; r <= 5; ++r)
        for (int col = 1; col <= 5; ++col)
            c(r, col) = a[r] * b[col];
    return c;
}

void Tappf::formpd()
{
    pd.assign(nj3 + 1, 0);
    for (int n = 1; n <= npj; ++n) {
        const int j = jpj[n];
        if (j < 1 || j > nj)
            continue;
        pd[3 * j - 2] += df[n][1];
        pd[3 * j - 1] += df[n][2];
        pd[3 * j] += df[n][3];
    }
}

void Tappf::formpe()
{
    pe.assign(nj3 + 1, 0);
    if (npf <= 0 && !hasTemperature)
        return;
    for (int k = 1; k <= ne; ++k) {
        if (!activeAt(k))
            continue;
        if (hasTemperature)
            CheckEleTemperature(k, eleOlines[k]);
        TVec6 P = CalculateEleFixedEndForceUnderGlobalCoord(k);
        // Loads too large for the element: refused by the element before
        // the solution turns them into the singular system's message.
        if (!AllFinite(P))
            throw TarvolaError(
                QStringLiteral("单元%1的荷载或温度产生的固端力超出可计算的范围，无法计算！").arg(EleText(k)));
        if (released(k, 3))
            P = GetModifiedElementEndForceAfterFreedomRealease(k, 3, P);
        if (released(k, 6))
            P = GetModifiedElementEndForceAfterFreedomRealease(k, 6, P);
        const int i = je[k][1], j = je[k][2];
        for (int a = 1; a <= 3; ++a) {
            pe[3 * i - 3 + a] -= P[a];
            pe[3 * j - 3 + a] -= P[3 + a];
        }
    }
}

void Tappf::FormCompoundNodeLoad()
{
    if (isPrestressLoadCalculation)
        GetLoadCalculationInformationOfPrestressBundleOlinesSet();
    formpd();
    formpe();
    p.assign(nj3 + 1, 0);
    for (int f = 1; f <= nj3; ++f)
        p[f] = pd[f] + pe[f];
    m_loadBeforeBound = p;
}

void Tappf::SameDeflectionProcess()
{
    // Freedom S moves with freedom M: S's row and column are added into M's
    // (K' = TᵀKT), and S keeps a unit diagonal of its own.
    for (int n = 1; n <= SDBNum; ++n) {
        const int M = SDBNumber[n][1], S = SDBNumber[n][2];
        if (M == S || M < 1 || S < 1 || M > nj3 || S > nj3)
            continue;
        const double kSM = ak.Get(S, M), kSS = ak.Get(S, S);
        // Column S: rows above S hold it in their rows, rows below in S's row.
        std::vector<std::pair<int, double>> column;
        for (int r = 1; r < S; ++r)
            if (const double v = ak.Get(r, S); v != 0)
                column.emplace_back(r, v);
        for (const auto& e : ak.Row(S))
            if (e.col != S && e.value != 0)
                column.emplace_back(e.col, e.value);
        for (const auto& [r, v] : column)
            if (r != M)
                band(r, M) += v;
        band(M, M) += 2 * kSM + kSS;
        p[M] += p[S];
        ak.ClearRowAndColumn(S);
        band(S, S) = 1;
        p[S] = 0;
    }
}

void Tappf::subDeflectionRestore()
{
    for (int n = 1; n <= SDBNum; ++n) {
        const int M = SDBNumber[n][1], S = SDBNumber[n][2];
        if (M >= 1 && S >= 1 && M <= nj3 && S <= nj3)
            p[S] = p[M];
    }
}

void Tappf::bound()
{
    // A truss holds its joints' rotations (ModifyRestraintCondition), but no
    // bar takes a moment there: a joint moment a drawn support does not take
    // cannot be carried.
    double loadScale = 0;
    for (int f = 1; f <= nj3; ++f)
        loadScale = std::max(loadScale, std::abs(p[f]));
    {
        std::vector<char> drawn(size_t(nj3) + 1, 0);
        for (int i = 1; i <= std::min(nz, drawnRestraints); ++i)
            if (const int f = jz[i]; f >= 1 && f <= nj3)
                drawn[size_t(f)] = 1;
        for (int i = drawnRestraints + 1; i <= nz; ++i)
            if (const int f = jz[i]; f >= 1 && f <= nj3 && !drawn[size_t(f)] && std::abs(p[f]) > 1e-12 * loadScale)
                throw TarvolaError(kUnheldMomentText.arg(f / 3));
    }
    // Held freedoms get a penalty diagonal, so that the matrix reads as the
    // held system; the solution eliminates them instead, since a penalty
    // spoils the conditioning of the factorisation.
    fixedFreedom.assign(nj3 + 1, 0);
    fixedDisplacement.assign(nj3 + 1, 0);
    for (int i = 1; i <= nz; ++i) {
        const int f = jz[i];
        if (f < 1 || f > nj3)
            continue;
        if (restrainEModulus[i] != 0)
            band(f, f) += restrainEModulus[i];
        else {
            band(f, f) = kPenalty;
            p[f] = 0;
            fixedFreedom[f] = 1;
            fixedDisplacement[f] = 0;
        }
    }
    if (uDeflection != 0)
        for (int i = 1; i <= nz; ++i) {
            const int f = jz[i];
            if (f < 1 || f > nj3)
                continue;
            // A spring keeps its stiffness (added above); its base moving by d
            // loads the joint with k·d.
            if (restrainEModulus[i] != 0) {
                p[f] += uDeflection * restrainDis[i] * restrainEModulus[i];
                continue;
            }
            band(f, f) = kPenalty;
            p[f] = uDeflection * restrainDis[i] * kPenalty;
            fixedFreedom[f] = 1;
            fixedDisplacement[f] = uDeflection * restrainDis[i];
        }
    // A freedom without stiffness stays at rest where nothing moves it: a
    // rotation (a truss joint's, one every bar at the joint releases), a
    // joint of no active element, or a freedom without load. A loaded joint
    // that an active element holds but that moves without resistance is a
    // mechanism: the solution refuses it.
    std::vector<char> held(nj + 1, 0);
    for (int k = 1; k <= ne; ++k)
        if (activeAt(k))
            held[je[k][1]] = held[je[k][2]] = 1;
    // A load counts where it is more than a rounding remainder of the
    // largest load on a free freedom.
    double largest = 0;
    for (int f = 1; f <= nj3; ++f)
        if (!fixedFreedom[f])
            largest = std::max(largest, std::abs(p[f]));
    for (int f = 1; f <= nj3; ++f) {
        if (fixedFreedom[f] || !withoutStiffness(f))
            continue;
        const int j = (f + 2) / 3;
        // A joint an active element holds cannot take a load along a
        // freedom nothing resists: holding it there would drop the load.
        if (held[j] && std::abs(p[f]) > 1e-12 * largest) {
            if (f % 3 == 0)
                throw TarvolaError(kUnheldMomentText.arg(j));
            throw TarvolaError(
                QStringLiteral("节点%1在%2方向没有刚度（相连单元不能约束该方向的位移或刚度与结构相差过大），"
                               "不能承受作用在该节点上的荷载，无法计算！")
                    .arg(j)
                    .arg(f % 3 == 1 ? QStringLiteral("水平") : QStringLiteral("竖直")));
        }
        band(f, f) = 1e30;
        p[f] = 0;
        fixedFreedom[f] = 1;
        fixedDisplacement[f] = 0;
    }
}

void Tappf::solve()
{
    const int n = nj3;
    if (int(fixedFreedom.size()) != n + 1 || int(fixedDisplacement.size()) != n + 1) {
        fixedFreedom.assign(n + 1, 0);
        fixedDisplacement.assign(n + 1, 0);
    }
    if (ak.Size() != n)
        throw TarvolaError(kSingularSystemText);
    // A pivot that has lost (almost) all of its diagonal is a mechanism or a
    // missing support; stop before non-finite displacements can appear.
    if (ak.Solve(p, fixedFreedom, fixedDisplacement, 3, 1e-12, p) != TStiffnessMatrix::Result::Solved) {
        // The freedom whose pivot failed lies in the mechanism (or on the
        // part without supports): the message names it.
        if (const int f = ak.SingularFreedom(); f >= 1 && f <= n) {
            static const char16_t* const kFreedoms[] = {u"转动", u"水平位移", u"竖向位移"};
            throw TarvolaError(
                QStringLiteral("结构计算失败：节点%1的%2没有足够的约束，结构为几何可变体系或约束不足（缺少支座），"
                               "请检查该节点处的支座、铰接和单元连接！")
                    .arg((f + 2) / 3)
                    .arg(QString::fromUtf16(kFreedoms[f % 3])));
        }
        throw TarvolaError(kSingularSystemText);
    }
    for (int i = 1; i <= n; ++i)
        if (!std::isfinite(p[i]))
            throw TarvolaError(kSingularSystemText);
}

// ===========================================================================
// End forces, releases and reactions
// ===========================================================================

TVec6 Tappf::EleLocalFixedEndForce(int type, double q1, double q2, double qDis, double qLen, double eLen) const
{
    TVec6 f;
    const double L = eLen, a = qDis, b = qDis + qLen, bp = L - a;
    const double L2 = L * L, L3 = L2 * L;
    switch (type) {
    case 1: {
        const double P = q1;
        f[2] = -P * bp * bp * (L + 2 * a) / L3;
        f[5] = -P * a * a * (L + 2 * bp) / L3;
        f[3] = -P * a * bp * bp / L2;
        f[6] = P * a * a * bp / L2;
        break;
    }
    case 2: {
        const double g = b - a;
        if (g <= 0)
            break;
        // Uniform part q1 over a..b.
        const double d = (a + b) / 2, e = L - d;
        const double Vi1 = -q1 * g * (12 * e * e * L - 8 * e * e * e + g * g * L - 2 * e * g * g) / (4 * L3);
        const double Vj1 = -q1 * g - Vi1;
        const double Mi1 = q1 * g * (12 * d * e * e - 3 * e * g * g + g * g * L) / (12 * L2);
        const double Mj1 = -q1 * g * (12 * d * d * e + 3 * e * g * g - 2 * g * g * L) / (12 * L2);
        // Triangular part rising from 0 at a to q2 - q1 at b.
        const double qt = q2 - q1, w = (a + 2 * b) / 3, ep = L - w, E = -g * qt;
        const double g2 = g * g, g3 = g2 * g;
        const double Vi2 =
            E * (18 * L * ep * ep - 12 * ep * ep * ep + L * g2 - 2 * ep * g2 - (4.0 / 45) * g3) / (12 * L3);
        const double Vj2 = E / 2 - Vi2;
        const double Mi2 = g * qt * (18 * w * ep * ep - 3 * ep * g2 + L * g2 - 2 * g3 / 15) / (36 * L2);
        const double Mj2 = E * (18 * w * w * ep + 3 * ep * g2 - 2 * L * g2 + 2 * g3 / 15) / (36 * L2);
        f[2] = Vi1 + Vi2;
        f[5] = Vj1 + Vj2;
        f[3] = -(Mi1 + Mi2);
        f[6] = -(Mj1 + Mj2);
        break;
    }
    case 3:
        f[1] = -q1 * (1 - a / L);
        f[4] = -q1 * a / L;
        break;
    case 4: {
        const double q = (q1 + q2) / 2;
        f[1] = -q * (b - a) * (1 - (a + b) / (2 * L));
        f[4] = -q * (b * b - a * a) / (2 * L);
        break;
    }
    case 5:
    case 6:
    case 7: {
        // Anticlockwise moment M0 = q1 at a, the sense of the joint moments;
        // the end forces balance it (Q(j)·L + M(i) + M(j) + M0 = 0).
        const double M0 = q1;
        f[2] = 6 * M0 * a * bp / L3;
        f[5] = -f[2];
        f[3] = M0 * bp * (2 * a - bp) / L2;
        f[6] = M0 * a * (2 * bp - a) / L2;
        break;
    }
    default: break;
    }
    return f;
}

TVec6 Tappf::EleLocalFixedEndForceByTemperature(int k, double alfa, double t2, double t1, double yc, double secH) const
{
    TVec6 f;
    const double E = el[k][1], A = el[k][3], I = pinEnded(k) ? 0 : el[k][4], u = uTemperature;
    if (secH <= 0) {
        if (t1 != t2)
            throw TarvolaError(
                QStringLiteral("单元%1的截面高度（ys=与yx=之和）为0，无法计算温度梯度荷载！").arg(EleText(k)));
        f[1] = E * A * alfa * u * t1;
        f[4] = -f[1];
        return f;
    }
    f[1] = E * A * alfa * u * (yc * t2 + (secH - yc) * t1) / secH;
    f[4] = -f[1];
    f[3] = E * I * alfa * u * (t2 - t1) / secH;
    f[6] = -f[3];
    return f;
}

TVec6 Tappf::CalculateEleFixedEndForceUnderLoacalCoord(int k) const
{
    TVec6 f;
    bool loaded = false;
    for (int n = 1; n <= npf && n < Loadxx.size(); ++n) {
        if (Loadxx[n][1] != k)
            continue;
        const TEleLoadRow& r = dff[n];
        const TVec6 one = EleLocalFixedEndForce(Loadxx[n][2], r[1], r[2], r[3], r[4], r[5]);
        for (int i = 1; i <= 6; ++i)
            f[i] += one[i];
        loaded = true;
    }
    if (hasTemperature && k < eleOlines.size()) {
        const TLine& line = eleOlines[k];
        const double t1 = Value(line, "t1="), t2 = Value(line, "t2=");
        if (t1 != 0 || t2 != 0) {
            const double ys = Value(line, "ys="), yx = Value(line, "yx=");
            const TVec6 t = EleLocalFixedEndForceByTemperature(k, Value(line, "@=") * 1e-5, t2, t1, ys, yx + ys);
            for (int i = 1; i <= 6; ++i)
                f[i] += t[i];
            loaded = true;
        }
    }
    // Without a load f is +0 throughout, which the shift below leaves as it
    // is (+0 - +0 and +0 + +0 are +0): the release code is not read.
    if (loaded && pinEnded(k)) {
        // Pinned ends hold no moment: the end moments of the fixed bar go
        // over into the simple beam's end shears.
        const double m = (f[3] + f[6]) / el[k][2];
        f[2] -= m;
        f[5] += m;
        f[3] = f[6] = 0;
    }
    return f;
}

TVec6 Tappf::CalculateEleFixedEndForceUnderGlobalCoord(int k) const
{
    TVec6 g = mult2(retran(k), CalculateEleFixedEndForceUnderLoacalCoord(k));
    // Through rigid arms the end forces reach the joints with their moment.
    if (hasArms(k))
        g = mult2(GetInverseGangBiTransformatinMatrix(workLine(k)), g);
    return g;
}

TVec6 Tappf::elementDe(int k) const { return elementDe(k, p); }

TVec6 Tappf::elementDe(int k, const std::vector<double>& u) const
{
    const int i = je[k][1], j = je[k][2];
    TVec6 de;
    for (int a = 1; a <= 3; ++a) {
        de[a] = u[3 * i - 3 + a];
        de[3 + a] = u[3 * j - 3 + a];
    }
    if (released(k, 3))
        de = GetAngleDeflectionAfterFreedomRealease(k, 3, de);
    if (released(k, 6))
        de = GetAngleDeflectionAfterFreedomRealease(k, 6, de);
    return de;
}

TVec6 Tappf::CalculateEleLocalEndForceByDeflection(int k, TVec6& deUsed) const
{
    TVec6 de = elementDe(k);
    const TLine& l = workLine(k);
    if (Value(l, "GB1=") == 1 || Value(l, "GB2=") == 1)
        de = mult2(GetGangBiTransformatinMatrix(l), de);
    deUsed = de;
    return mult2(CalEleLocalStiffMatrix(k), mult2(trans(k), de));
}

TVec6 Tappf::CalculateElementDeflectionByGangbi(const TVec6& de, int k) const
{
    return mult2(GetGangBiTransformatinMatrix(workLine(k)), de);
}

void Tappf::CalculateAllEleEndForceUnderLoacalCoord()
{
    CalculateAllEleEndForceNumbers();
    StoreAllEleEndForces();
}

void Tappf::CalculateAllEleEndForceNumbers()
{
    if (SDBNum > 0)
        subDeflectionRestore();
    CheckEquilibrium();
    CalculateAllEleEndForceNumbers(EndForceParts());
}

void Tappf::CheckEquilibrium() const
{
    const int n = nj3;
    if (int(m_assembledK.size()) != ne + 1 || int(m_loadBeforeBound.size()) != n + 1 || int(p.size()) != n + 1)
        return;
    // What the elements take at each freedom, K·u element by element, and
    // how far each element's end forces are from balancing each other.
    std::vector<double> taken(size_t(n) + 1, 0);
    double force = 0, moment = 0, length = 0;
    int worstElement = 0;
    double worstElementError = 0;
    std::vector<std::array<double, 3>> selfError(size_t(ne) + 1, {0, 0, 0});
    for (int k = 1; k <= ne; ++k) {
        if (!activeAt(k))
            continue;
        const int i = je[k][1], j = je[k][2];
        TVec6 u;
        for (int a = 1; a <= 3; ++a) {
            u[a] = p[size_t(3 * i - 3 + a)];
            u[3 + a] = p[size_t(3 * j - 3 + a)];
        }
        const TVec6 f = mult2(m_assembledK[size_t(k)], u);
        for (int a = 1; a <= 3; ++a) {
            taken[size_t(3 * i - 3 + a)] += f[a];
            taken[size_t(3 * j - 3 + a)] += f[3 + a];
        }
        force = std::max({force, std::abs(f[1]), std::abs(f[2]), std::abs(f[4]), std::abs(f[5])});
        moment = std::max({moment, std::abs(f[3]), std::abs(f[6])});
        const double L = el[size_t(k)][2];
        length = std::max(length, L);
        // The joints' offset: the element's own ends, unless rigid arms
        // move its ends off the joints (then its moments are not checked).
        const double dx = L * std::cos(ang[size_t(k)]), dy = L * std::sin(ang[size_t(k)]);
        selfError[size_t(k)] = {f[1] + f[4], f[2] + f[5], hasArms(k) ? 0 : f[3] + f[6] + dx * f[5] - dy * f[4]};
    }
    // Springs take k·(u − base) at their freedoms; held freedoms take what
    // their supports give; a linked freedom's equation is its master's.
    std::vector<char> support(size_t(n) + 1, 1);
    for (int k = 1; k <= ne; ++k)
        if (activeAt(k))
            for (int a = 1; a <= 3; ++a)
                support[size_t(3 * je[k][1] - 3 + a)] = support[size_t(3 * je[k][2] - 3 + a)] = 0;
    // A joint of no active element is at rest whatever its load (a stage
    // that has not built it yet): it is left out, like a held freedom.
    for (int s = 1; s <= std::min(nz, drawnRestraints); ++s) {
        const int f = jz[size_t(s)];
        if (f < 1 || f > n)
            continue;
        if (restrainEModulus[size_t(s)] != 0)
            taken[size_t(f)] += restrainEModulus[size_t(s)] * (p[size_t(f)] - uDeflection * restrainDis[size_t(s)]);
        else
            support[size_t(f)] = 1;
    }
    std::vector<double> residual(size_t(n) + 1, 0);
    for (int f = 1; f <= n; ++f)
        residual[size_t(f)] = taken[size_t(f)] - m_loadBeforeBound[size_t(f)];
    for (int l = 1; l <= SDBNum; ++l) {
        const int M = SDBNumber[l][1], S = SDBNumber[l][2];
        if (M == S || M < 1 || S < 1 || M > n || S > n)
            continue;
        residual[size_t(M)] += residual[size_t(S)];
        residual[size_t(S)] = 0;
        support[size_t(S)] = support[size_t(M)];
    }
    for (int f = 1; f <= n; ++f) {
        const double v = m_loadBeforeBound[size_t(f)];
        (f % 3 == 0 ? moment : force) = std::max(f % 3 == 0 ? moment : force, std::abs(v));
    }
    // The scale of the solution's forces: its loads and end forces, moments
    // over the longest element.
    constexpr double kTolerance = 1e-6;
    const double scale = std::max(force, length > 0 ? moment / length : moment);
    if (!(scale > 0))
        return;
    const double forceTolerance = kTolerance * scale, momentTolerance = kTolerance * scale * std::max(length, 1.0);
    int worstJoint = 0;
    double worstJointError = 0;
    for (int f = 1; f <= n; ++f) {
        if (support[size_t(f)])
            continue;
        const double e = std::abs(residual[size_t(f)]) / (f % 3 == 0 ? momentTolerance : forceTolerance);
        if (!(e <= worstJointError))
            worstJointError = e, worstJoint = (f + 2) / 3;
    }
    for (int k = 1; k <= ne; ++k) {
        const auto& s = selfError[size_t(k)];
        const double e = std::max(
            {std::abs(s[0]) / forceTolerance, std::abs(s[1]) / forceTolerance, std::abs(s[2]) / momentTolerance});
        if (!(e <= worstElementError))
            worstElementError = e, worstElement = k;
    }
    if (worstJointError > 1 && worstJointError >= worstElementError)
        throw TarvolaError(QStringLiteral("节点%1的荷载与单元杆端力不平衡，结构在该节点不能承受所受荷载"
                                          "（几何可变体系或单元刚度相差过大），无法计算！")
                               .arg(worstJoint));
    if (worstElementError > 1)
        throw TarvolaError(QStringLiteral("单元%1的杆端力不能自相平衡，其刚度与结构中其他单元相差过大，无法计算！")
                               .arg(EleText(worstElement)));
}

std::vector<Tappf::TEndForceParts> Tappf::EndForceParts()
{
    if (EleWorkDataSet.size() > 1)
        for (int k = 1; k <= ne && k < EleWorkDataSet.size(); ++k) {
            el[k][3] = (EleWorkDataSet[k].A0i + EleWorkDataSet[k].A0j) / 2;
            el[k][4] = (EleWorkDataSet[k].I0i + EleWorkDataSet[k].I0j) / 2;
        }
    std::vector<TEndForceParts> parts(ne + 1);
    // Each element's parts read only its lines and the model: the elements
    // share out over the program's threads in runs of 16.
    const TOLines& lines = eleOlines;
    ForEveryElement(ne, 16, [&](int k) { parts[k] = EndForcePartsOf(k, lines[k]); });
    return parts;
}

Tappf::TEndForceParts Tappf::EndForcePartsOf(int k, const TLine& line) const
{
    TEndForceParts e;
    e.active = &line == &eleOlines[k] ? activeAt(k) : IsEleActive(line);
    if (!e.active)
        return e;
    const TLine& l = workLine(k);
    const auto [gb1, gb2] = armsAt(k);
    e.arms = gb1 == 1 || gb2 == 1;
    if (e.arms)
        e.G = GetGangBiTransformatinMatrix(l);
    e.K = CalEleLocalStiffMatrix(k);
    e.T = trans(k);
    e.fef = CalculateEleFixedEndForceUnderLoacalCoord(k);
    const auto everyColumn = [](const TMat6& A) {
        for (int c = 1; c <= 6; ++c) {
            bool nonzero = false;
            for (int r = 1; r <= 6; ++r)
                nonzero |= A(r, c) != 0;
            if (!nonzero)
                return false;
        }
        return true;
    };
    e.spreads = everyColumn(e.K) && everyColumn(e.T) && (!e.arms || everyColumn(e.G));
    return e;
}

void Tappf::CalculateAllEleEndForceNumbers(const std::vector<TEndForceParts>& parts)
{
    const TDigitRounder hundredths(2), thousandths(3);
    for (int k = 1; k <= ne; ++k) {
        const TEndForceParts& e = parts[k];
        if (!e.active)
            continue;
        TVec6 de = elementDe(k);
        if (e.arms)
            de = mult2(e.G, de);
        const TVec6 byDe = mult2(e.K, mult2(e.T, de));
        TVec6 f;
        for (int i = 1; i <= 6; ++i)
            f[i] = byDe[i] + e.fef[i];
        if (!AllFinite(f) || !AllFinite(de))
            throw TarvolaError(kSingularSystemText);
        for (int i = 1; i <= 6; ++i) {
            allFef[k][i] = isInfluenceLineCalculation || !roundEndForces ? f[i] : hundredths(f[i]);
            fmDis[k][i] = thousandths(de[i] * 1000);
        }
    }
}

namespace {

// out = A in for m columns stored by rows (row r of in at in + (r - 1) m):
// each column takes mult2's operations in its order, the loop over the
// columns vectorises. With `skipZeros` the terms of zero entries of A are
// left out. That gives the same bits under round-to-nearest when `in` is
// finite: a zero entry's term is a zero, and a sum that starts at +0 is
// never -0 in that mode (x + (-x) is +0), so adding a zero of either sign
// leaves it as it is.
void MultiplyColumns(const TMat6& A, const double* in, double* out, int m, bool skipZeros)
{
    using Row = Eigen::Map<Eigen::ArrayXd>;
    using ConstRow = Eigen::Map<const Eigen::ArrayXd>;
    for (int r = 1; r <= 6; ++r) {
        Row o(out + (size_t)(r - 1) * m, m);
        // The sum from +0: its first term is added to +0 as it is written
        // (x + 0 is 0 + x), without a pass that zeroes the row first.
        int c = 1;
        while (c <= 6 && skipZeros && A(r, c) == 0)
            ++c;
        if (c > 6) {
            o.setZero();
            continue;
        }
        o = A(r, c) * ConstRow(in + (size_t)(c - 1) * m, m) + 0.0;
        for (++c; c <= 6; ++c)
            if (!skipZeros || A(r, c) != 0)
                o += A(r, c) * ConstRow(in + (size_t)(c - 1) * m, m);
    }
}

// Whether every value is finite, in one vectorised pass without a branch per
// value: x - x is +0 exactly when x is finite and NaN otherwise, and a sum of
// +0 terms is +0 while a NaN term makes it NaN.
bool AllFinite(const double* v, size_t n)
{
    const Eigen::Map<const Eigen::ArrayXd> a(v, n);
    return n == 0 || (a - a).sum() == 0;
}

// Influence tables above this size are stored past the cache.
constexpr size_t kStreamedTables = size_t(1) << 23;

// dst[0..n) = src[0..n), stored past the cache where the machine has SSE2.
void StreamCopy(double* dst, const double* src, size_t n)
{
    size_t i = 0;
#ifdef __SSE2__
    if (n > 0 && (reinterpret_cast<uintptr_t>(dst) & 15) != 0) {
        dst[0] = src[0];
        i = 1;
    }
    for (; i + 2 <= n; i += 2)
        _mm_stream_pd(dst + i, _mm_loadu_pd(src + i));
#endif
    for (; i < n; ++i)
        dst[i] = src[i];
}

} // namespace

void Tappf::CalculateBlockEleEndForceNumbers(const std::vector<TEndForceParts>& parts,
                                             std::vector<std::vector<double>>& block, int first, TInfluenceTables& t,
                                             TEndForceWork& work, bool byRows)
{
    const int m = int(block.size());
    if (m == 0)
        return;
    // Each position through p in turn, as its own solution leaves it: the
    // vectors rotate, position q ends in block[q + 1] and the last in p.
    for (int q = 0; q < m; ++q) {
        p.swap(block[q]);
        if (SDBNum > 0)
            subDeflectionRestore();
    }
    BlockEndForces(parts, m, first, t, work, byRows, nullptr, &block);
}

void Tappf::BlockEndForces(const std::vector<TEndForceParts>& parts, int m, int first, TInfluenceTables& t,
                           TEndForceWork& work, bool byRows, const TStiffnessMatrix::Workspace* space,
                           const std::vector<std::vector<double>>* block) const
{
    const size_t stride = (size_t)6 * m;
    // The positions' solutions where they are not read by rows (only then
    // is a block given; p holds the last).
    const auto solution = [&](int q) -> const std::vector<double>& { return q + 1 < m ? (*block)[q + 1] : p; };
    const TDigitRounder hundredths(2), thousandths(3);
    const bool nearest = std::fegetround() == FE_TONEAREST;
    for (std::vector<double>* v : {&work.des, &work.armed, &work.byT, &work.byDe, &work.scaled, &work.rounded})
        v->resize(stride);
    work.records.resize((size_t)14 * m);
    const bool stream = (size_t)ne * t.f[0].size() * 2 * sizeof(TInfluenceSeries::value_type) > kStreamedTables;
    std::vector<double>&des = work.des, &armed = work.armed, &byT = work.byT, &byDe = work.byDe, &scaled = work.scaled,
    &rounded = work.rounded, &records = work.records;
    for (int k = 1; k <= ne; ++k) {
        const TEndForceParts& e = parts[k];
        if (!e.active) {
            for (int q = 0; q < m; ++q) {
                t.f[k][first + q] = allFef[k];
                t.d[k][first + q] = fmDis[k];
            }
            continue;
        }
        // The element's end displacements at every position, by rows: those
        // of its joints, or elementDe's when an end is released.
        if (released(k, 3) || released(k, 6)) {
            for (int q = 0; q < m; ++q) {
                const TVec6 de = elementDe(k, solution(q));
                for (int a = 1; a <= 6; ++a)
                    des[(size_t)(a - 1) * m + q] = de[a];
            }
        } else if (byRows) {
            // Each freedom's row of the block's solutions, as the solution
            // writes them into the columns: the free ones from the solver's
            // rows, the prescribed ones at their value.
            for (int a = 1; a <= 6; ++a) {
                const int f = a <= 3 ? 3 * je[k][1] - 3 + a : 3 * je[k][2] - 6 + a;
                double* row = des.data() + (size_t)(a - 1) * m;
                if (const double* solved = space ? ak.SolvedRow(f, *space) : ak.SolvedRow(f))
                    std::copy_n(solved, m, row);
                else
                    std::fill_n(row, m, fixedDisplacement[f]);
            }
        } else {
            const int fi = 3 * je[k][1] - 3, fj = 3 * je[k][2] - 3;
            for (int q = 0; q < m; ++q) {
                const double* u = solution(q).data();
                for (int a = 1; a <= 3; ++a) {
                    des[(size_t)(a - 1) * m + q] = u[fi + a];
                    des[(size_t)(a + 2) * m + q] = u[fj + a];
                }
            }
        }
        // The products skip the zeros of the matrices only on finite
        // displacements (otherwise the run fails whichever way: a value that
        // is not finite reaches the forces or the displacements of every
        // position it belongs to, as it would alone).
        //
        // Where every column of the matrices holds an entry other than 0,
        // only the forces need the check: a value that is not finite in
        // column c meets such an entry in some row, and that row's sum is
        // not finite (inf or NaN times it is, and a sum with such a term
        // stays so), with the zeros skipped or not; so the forces are not
        // finite whenever a step before them is not, and the run fails as
        // the checks of every step would make it fail. With all steps
        // finite the products are those of the checked course.
        const double* de = des.data();
        bool finite = e.spreads || AllFinite(de, stride);
        if (e.arms) {
            MultiplyColumns(e.G, de, armed.data(), m, nearest && finite);
            de = armed.data();
            finite = finite && (e.spreads || AllFinite(de, stride));
        }
        MultiplyColumns(e.T, de, byT.data(), m, nearest && finite);
        finite = finite && (e.spreads || AllFinite(byT.data(), stride));
        MultiplyColumns(e.K, byT.data(), byDe.data(), m, nearest && finite);
        // The forces and the displacements to their digits by rows; the
        // table keeps them by positions.
        for (int i = 1; i <= 6; ++i)
            Eigen::Map<Eigen::ArrayXd>(byDe.data() + (size_t)(i - 1) * m, m) += e.fef[i];
        if (!finite || !AllFinite(byDe.data(), stride))
            throw TarvolaError(kSingularSystemText);
        Eigen::Map<Eigen::ArrayXd>(scaled.data(), stride) = Eigen::Map<const Eigen::ArrayXd>(de, stride) * 1000;
        thousandths.RoundMany(scaled.data(), rounded.data(), stride);
        const double* f = byDe.data();
        if (!isInfluenceLineCalculation) {
            hundredths.RoundMany(byDe.data(), byT.data(), stride);
            f = byT.data();
        }
        // The block's records lie one after the other in the tables. Where
        // the tables outgrow the cache (long beams; they are read only once
        // every position is in) they are made here and streamed past it,
        // otherwise written in place.
        static_assert(sizeof(TInfluenceSeries::value_type) == 7 * sizeof(double));
        double* fo = stream ? records.data() : t.f[k][first].data();
        double* dout = stream ? records.data() + (size_t)7 * m : t.d[k][first].data();
        for (int q = 0; q < m; ++q, fo += 7, dout += 7) {
            fo[0] = allFef[k][0];
            dout[0] = fmDis[k][0];
            for (int i = 1; i <= 6; ++i) {
                fo[i] = f[(size_t)(i - 1) * m + q];
                dout[i] = rounded[(size_t)(i - 1) * m + q];
            }
        }
        if (stream) {
            StreamCopy(t.f[k][first].data(), records.data(), (size_t)7 * m);
            StreamCopy(t.d[k][first].data(), records.data() + (size_t)7 * m, (size_t)7 * m);
        }
    }
#ifdef __SSE2__
    _mm_sfence();
#endif
}

void Tappf::StoreAllEleEndForces() { StoreAllEleEndForces(nullptr, nullptr); }

void Tappf::StoreAllEleEndForces(const TFloatRows* earlierF, const TFloatRows* earlierD)
{
    appfData.allFef = &allFef;
    appfData.fmDis = &fmDis;
    appfResult.mnqForce.clear();
    appfResult.mnqForce.resize(ne + 1);
    // "f1=", "d1=", "f2=", "d2=" .. "d6=": the order of the writes, which sets
    // the order of the keys in the text.
    static const std::array<QString, 12> keys = [] {
        std::array<QString, 12> k;
        for (int i = 1; i <= 6; ++i) {
            k[2 * i - 2] = QStringLiteral("f%1=").arg(i);
            k[2 * i - 1] = QStringLiteral("d%1=").arg(i);
        }
        return k;
    }();
    static const TRepeatedKeyWrite twice(keys.data(), 12);
    // The values the keys take: a bar pinned at both ends keeps its axial
    // forces only.
    const auto isTruss = [](const TLine& line) {
        const int code = int(std::trunc(Value(line, "!=")));
        return code == 0 || code == 1;
    };
    const auto keyValues = [](bool truss, const auto& f, const auto& d) {
        std::array<double, 12> values;
        for (int i = 1; i <= 6; ++i) {
            const bool zero = truss && i != 1 && i != 4;
            values[2 * i - 2] = zero ? 0.0 : f[i];
            values[2 * i - 1] = d[i];
        }
        return values;
    };
    // Each element writes its own line only: the lines share out over the
    // program's threads in runs of 8.
    TLine* lines = eleOlines.data();
    ForEveryElement(ne, 8, [&](int k) {
        const auto& f = allFef[k];
        const auto& d = fmDis[k];
        appfResult.mnqForce[k] = {f[1], f[2], f[3], f[4], f[5], f[6], d[1], d[2], d[3], d[4], d[5], d[6]};
        if (!writeResultKeys)
            return;
        TLine& line = lines[k];
        // The release code read once: the first write leaves it as it was
        // (it writes none but the twelve keys, "!=" not among them).
        const bool truss = isTruss(line);
        if (earlierF) {
            const std::array<double, 12> earlier = keyValues(truss, (*earlierF)[k], (*earlierD)[k]);
            if (twice(line, earlier.data(), keyValues(truss, f, d).data()))
                return;
            SetLineValues(line, keys.data(), earlier.data(), 12);
        }
        SetLineValues(line, keys.data(), keyValues(truss, f, d).data(), 12);
    });
    CalculateReactionForce();
}

void Tappf::CalculateReactionForce()
{
    appfResult.hvm = {TReactorForce{}};
    // Whether each element line is active, read from its keys at the first
    // support (in the order the supports would read them) and kept for the
    // others: -1 not read yet.
    std::vector<signed char> active(eleOlines.size(), -1);
    for (qsizetype n = 1; n < supOlines.size(); ++n) {
        const TLine& s = supOlines[n];
        const TUserDefPoint P = GetSupportJointPoint(s);
        const int jdh = GetSupportJointNumber(s, eleOlines);
        double H = 0, V = 0, M = 0;
        for (qsizetype k = 1; k < eleOlines.size(); ++k) {
            const TLine& l = eleOlines[k];
            const int e = l.LineGroupTag;
            if (e < 1 || e > ne)
                continue;
            if (active[k] < 0)
                active[k] = IsEleActive(l) ? 1 : 0;
            if (!active[k])
                continue;
            int o;
            if (IsSamePoint(P, StartPoint(l)))
                o = 0;
            else if (IsSamePoint(P, EndPoint(l)))
                o = 3;
            else
                continue;
            const double t = ang[e];
            const double N = allFef[e][o + 1], Q = allFef[e][o + 2], Me = allFef[e][o + 3];
            V += std::sin(t) * N + std::cos(t) * Q;
            H += std::cos(t) * N - std::sin(t) * Q;
            M += Me;
        }
        // A load applied to the support joint itself goes straight into the
        // support: the reaction balances it as well.
        if (jdh > 0)
            for (int m = 1; m <= npj && m < jpj.size(); ++m)
                if (jpj[m] == jdh) {
                    H -= df[m][1];
                    V -= df[m][2];
                    M -= df[m][3];
                }
        // Unrounded, like the end forces, in an influence-line calculation.
        const auto round = [this](double v) { return isInfluenceLineCalculation ? v : RoundToDigits(v, 2); };
        appfResult.hvm.append({round(H), round(V), round(M), jdh});
    }
}

TMat6 Tappf::GetSwapedMatrixByColumn(const TMat6& m, int c1, int c2)
{
    TMat6 r = m;
    for (int i = 1; i <= 6; ++i)
        std::swap(r(i, c1), r(i, c2));
    return r;
}

TMat6 Tappf::GetSwapedMatrixByRow(const TMat6& m, int r1, int r2)
{
    TMat6 r = m;
    for (int i = 1; i <= 6; ++i)
        std::swap(r(r1, i), r(r2, i));
    return r;
}

namespace {
TMat6 Swapped(const TMat6& m, int r)
{
    return Tappf::GetSwapedMatrixByRow(Tappf::GetSwapedMatrixByColumn(m, r, 6), r, 6);
}
} // namespace

TMat5 Tappf::GetKoo(int k, int r) const
{
    const TMat6 s = Swapped(CalEleGlobalStiffMatrix(k), r);
    TMat5 m;
    for (int a = 1; a <= 5; ++a)
        for (int b = 1; b <= 5; ++b)
            m(a, b) = s(a, b);
    return m;
}

TVec5 Tappf::GetKoc(int k, int r) const
{
    const TMat6 s = Swapped(CalEleGlobalStiffMatrix(k), r);
    TVec5 v;
    for (int a = 1; a <= 5; ++a)
        v[a] = s(a, 6);
    return v;
}

TVec5 Tappf::GetKco(int k, int r) const
{
    const TMat6 s = Swapped(CalEleGlobalStiffMatrix(k), r);
    TVec5 v;
    for (int a = 1; a <= 5; ++a)
        v[a] = s(6, a);
    return v;
}

double Tappf::GetKcc(int k, int r) const { return CalEleGlobalStiffMatrix(k)(r, r); }

double Tappf::GetKcc_1(int k, int r) const
{
    const double c = GetKcc(k, r);
    return c == 0 ? 0 : 1 / c;
}

TVec5 Tappf::GetPo(const TVec6& v)
{
    TVec5 o;
    for (int i = 1; i <= 5; ++i)
        o[i] = v[i];
    return o;
}

TMat6 Tappf::GetModifiedElementStiffMatrixByFreedomRelease(int k, int r) const
{
    const TMat5 koo = GetKoo(k, r);
    const TMat5 kk = GetMatrixOfAB5(GetKoc(k, r), GetKco(k, r));
    const double inv = GetKcc_1(k, r);
    TMat6 s;
    for (int a = 1; a <= 5; ++a)
        for (int b = 1; b <= 5; ++b)
            s(a, b) = koo(a, b) - kk(a, b) * inv;
    // Row and column 6 stay 0; exchange back.
    return Swapped(s, r);
}

TVec6 Tappf::GetModifiedElementEndForceAfterFreedomRealease(int k, int r, const TVec6& P) const
{
    const TMat6 K = CalEleGlobalStiffMatrix(k);
    const double inv = K(r, r) == 0 ? 0 : 1 / K(r, r);
    TVec6 out;
    for (int i = 1; i <= 6; ++i)
        out[i] = P[i] - K(i, r) * P[r] * inv;
    out[r] = 0;
    return out;
}

TVec6 Tappf::GetAngleDeflectionAfterFreedomRealease(int k, int r, const TVec6& de) const
{
    const TMat6 K = CalEleGlobalStiffMatrix(k);
    if (K(r, r) == 0)
        return de;
    const TVec6 P = CalculateEleFixedEndForceUnderGlobalCoord(k);
    double s = P[r];
    for (int f = 1; f <= 6; ++f)
        if (f != r)
            s += K(r, f) * de[f];
    TVec6 out = de;
    out[r] = -s / K(r, r);
    return out;
}

void Tappf::ClearResults()
{
    allFef.assign(ne + 1, {});
    fmDis.assign(ne + 1, {});
    appfData.allFef = &allFef;
    appfData.fmDis = &fmDis;
    appfResult.mnqForce.clear();
    appfResult.mnqForce.resize(ne + 1);
    appfResult.hvm = {TReactorForce{}};
    for (qsizetype n = 1; n < supOlines.size(); ++n)
        appfResult.hvm.append({0, 0, 0, GetSupportJointNumber(supOlines[n], eleOlines)});
    intialAppfEleOlines();
}
