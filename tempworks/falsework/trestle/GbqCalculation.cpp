#include "falsework/trestle/GbqCalculation.h"

#include "analysis/ContinuousBeam.h"
#include "analysis/FrameAnalysis.h"
#include "appf/Appf.h"
#include "builders/BeamBuilders.h"
#include "builders/EleNumbering.h"
#include "drawings/FeatureObjects.h"
#include "featurelines/TrestleLoadDiagrams.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "lines/LineIntersections.h"
#include "lines/OlinesOrdering.h"
#include "loads/LoadObjects.h"
#include "loads/LoadRegions.h"
#include "model/FrameModel.h"
#include "records/DigitRounder.h"
#include "objects/GeoObjects.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "sections/EleSecProperty.h"
#include "tempsupport/BoxSection.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace {

using P = TUserDefPoint;

constexpr TColor kRed = 255;
// Position matching on X (the wheel footprint, duplicate column tops).
constexpr double kXTolerance = 1e-4;
// Steps of the moving vehicle and the largest element lengths.
constexpr double kMoveStep = 0.1;
constexpr double kSmallZongEleLength = 0.1;
constexpr double kBeamEleLength = 0.2;
// A spring stiffer than this is a rigid support.
constexpr double kRigidStiffness = 1e20;
constexpr double kNoDeflectionStiffness = 1e30;
// The crawler diagram's rounded track ends reach this far beyond the track.
constexpr double kTrackEndBulge = 0.4;

double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }
void SetKey(TLine& l, const char* k, double v) { SetLineValue(l, QString::fromLatin1(k), v); }

void SetKeyOnLines(TOLines& o, const char* k, double v)
{
    for (qsizetype i = 1; i < o.size(); ++i)
        SetKey(o[i], k, v);
}

int CodeOf(const TOLines& o) { return o.size() > 1 ? int(std::trunc(Key(o[1], "TZX="))) : -1; }
int KindOf(const TOLines& o) { return o.size() > 1 ? o[1].LineGroupUseType : 0; }

[[noreturn]] void Fail(const char16_t* message) { throw TarvolaError(QString::fromUtf16(message)); }

qsizetype Count(const TOLinesSet& s) { return s.isEmpty() ? 0 : s.size() - 1; }
qsizetype Count(const TOLines& o) { return o.isEmpty() ? 0 : o.size() - 1; }

// A model that must stand once in the mode's frame: the refusal says how
// many were found and how a drawn member becomes that model.
void RequireOneModel(const TOLinesSet& found, const char16_t* message, const char16_t* item, bool mayBeMissing = false)
{
    const qsizetype n = Count(found);
    if (n == 1 || (mayBeMissing && n == 0))
        return;
    throw TarvolaError(QString::fromUtf16(message) +
                       QStringLiteral("计算模式框内有%1个。请选中该构件的杆件有限元对象，用“对象强制转化”›“钢便桥”›"
                                      "“%2”转化，框内只留一个。")
                           .arg(n)
                           .arg(QString::fromUtf16(item)));
}

TLine Seg(const P& a, const P& b) { return GetLineFromTwoPoint(a, b); }

double Length(const TLine& l) { return GetLineLength(l); }

// An arrow of kind 60 ending at p, coming down from above, or up from below
// when `upwards`.
TLine LoadArrow(const P& p, double height, double value, bool upwards = false)
{
    TLine arrow;
    CreateConcentratedLoadLine(Seg({p.X, upwards ? p.Y - height : p.Y + height}, p), arrow, value, 0);
    arrow.LineGroupUseType = kJointLoadKind;
    arrow.LineColor = kRed;
    return arrow;
}

TOLines EleObjectOf(const TOLinesSet& model)
{
    for (qsizetype i = 1; i < model.size(); ++i)
        if (KindOf(model[i]) == kEleObjectKind)
            return model[i];
    return TOLines();
}

TOLines& EleObjectRef(TOLinesSet& model)
{
    for (qsizetype i = 1; i < model.size(); ++i)
        if (KindOf(model[i]) == kEleObjectKind)
            return model[i];
    Fail(u"计算模型中没有单元，操作失败！");
}

// The model in the plane-frame order: element object, loads, supports.
TOLinesSet OrderedModel(const TOLinesSet& model)
{
    TOLines ele;
    TOLinesSet loads, supports;
    ExtractModelOlinesByUseType(model, ele, loads, supports);
    TOLinesSet out{TOLines()};
    AppendOlinesToSet(ele, out);
    for (qsizetype i = 1; i < loads.size(); ++i)
        AppendOlinesToSet(loads[i], out);
    for (qsizetype i = 1; i < supports.size(); ++i)
        AppendOlinesToSet(supports[i], out);
    return out;
}

TOLinesSet Supports(const TOLinesSet& model)
{
    TOLines ele;
    TOLinesSet loads, supports;
    ExtractModelOlinesByUseType(model, ele, loads, supports);
    return supports;
}

// Largest |Mi|, |Mj| over the elements.
double MaxEndMoment(const TOLines& ele)
{
    double m = 0;
    for (qsizetype i = 1; i < ele.size(); ++i)
        m = std::max({m, std::abs(Key(ele[i], "f3=")), std::abs(Key(ele[i], "f6="))});
    return m;
}

// Largest vertical joint displacement (mm) of a model without self weight
// under its loads, as the solver finds it: the element lines keep only
// thousandths of a millimetre, too few for a stiffness formed from it.
double UnroundedMaxVerticalDeflection(const TOLinesSet& model)
{
    TOLines ele;
    TOLinesSet loads, supports;
    ExtractModelOlinesByUseType(model, ele, loads, supports);
    TOLines supportLines{TLine()};
    for (qsizetype i = 1; i < supports.size(); ++i)
        for (qsizetype k = 1; k < supports[i].size(); ++k)
            supportLines.append(supports[i][k]);
    Tappf solver;
    solver.roundEndForces = false;
    solver.eleOlines = ele;
    solver.supOlines = supportLines;
    solver.uSelfW = 0;
    solver.InitiallizeAppfData();
    solver.uLoad = 1;
    solver.intialAppfEleOlines();
    solver.LoadOlinesSet = loads.isEmpty() ? TOLinesSet{TOLines()} : loads;
    solver.BridgeConstructionStageCalculationByLoad(1);
    const std::vector<double>& u = solver.dis();
    double d = 0;
    for (int j = 1; j <= solver.nj && 3 * j - 1 < int(u.size()); ++j)
        d = std::max(d, std::abs(u[size_t(3 * j - 1)]) * 1000);
    return d;
}

TOLinesSet SolvedForDisplay(const TOLinesSet& model)
{
    TOLinesSet solved = CalculateFrameModel(model);
    TOLines& ele = EleObjectRef(solved);
    // "fdIndex=" then "elementMark=" in one text per line.
    static const QString keys[] = {QStringLiteral("fdIndex="), QStringLiteral("elementMark=")};
    static const double zeros[] = {0, 0};
    for (qsizetype i = 1; i < ele.size(); ++i)
        SetLineValues(ele[i], keys, zeros, 2);
    return solved;
}

// Every element line of the model gets the section and material of the
// member's first line.
void CopySection(TOLinesSet& model, const TOLines& member)
{
    if (member.size() > 1)
        CopyEleSecProperty(member[1], EleObjectRef(model));
}

// The objects moved so that their bottom edge lies at height y.
TOLines MovedOntoHeight(const TOLines& o, double y) { return MoveOlinesByOffset(o, 0, y - GetOlinesLimit(o).MinY); }

// The vertical lines of the objects joined, ordered from the left, upwards.
TOLines JoinedVerticalLines(const TOLinesSet& objects, const char16_t* notVertical)
{
    TOLines joined = MergeOlinesSetToOlines(objects);
    for (qsizetype i = 1; i < joined.size(); ++i)
        if (!IsVerticalLine(joined[i]))
            Fail(notVertical);
    return GetArrangedOlinesFromLeft(joined);
}

// Meeting points of the line with the object, from the left, each once.
QList<P> MeetingPoints(const TLine& line, const TOLines& o)
{
    QList<P> points;
    for (qsizetype i = 1; i < o.size(); ++i) {
        const TPointsSet p = GetLinesIntersectionPoints(line, o[i]);
        for (qsizetype k = 1; k < p.size(); ++k)
            points.append(p[k]);
    }
    std::stable_sort(points.begin(), points.end(), [](const P& a, const P& b) { return a.X < b.X; });
    QList<P> unique;
    for (const P& p : points)
        if (unique.isEmpty() || std::abs(p.X - unique.last().X) > kXTolerance ||
            std::abs(p.Y - unique.last().Y) > kXTolerance)
            unique.append(p);
    return unique;
}

// Column tops of one column object: its top edge 0.02 lower and 10 longer at
// each end meets the column lines; a vertical 1.2 upwards from each.
TOLines ColumnTopLines(const TOLines& column, const char16_t* message)
{
    const TLine top = GetOlinesTopLine(column);
    const P a = GetLineStartPoint(top), b = GetLineEndPoint(top);
    const double l = std::min(a.X, b.X) - 10, r = std::max(a.X, b.X) + 10, y = a.Y - 0.02;
    const QList<P> tops = MeetingPoints(Seg({l, y}, {r, y}), column);
    if (tops.size() < 2)
        Fail(message);
    TOLines lines{TLine()};
    for (const P& p : tops)
        lines.append(Seg(p, {p.X, p.Y + 1.2}));
    return lines;
}

// ---- the worst position of a vehicle moving over a continuous beam ------------------------

// The largest end moment of each position of the moving vehicle, without
// building and solving the plane-frame model of every position: the model
// the beam builder makes of a position is a continuous beam of one section on
// rigid supports, joints at the supports, the loads and every element length
// between, and its end moments are the beam's bending moments at those
// joints. The support-moment system is factored once for all positions.
class TMovingLoadScreen
{
public:
    // The first element line of a model of the beam decides whether the
    // screen applies (a beam element of stiff joints, horizontal) and gives
    // the self weight.
    TMovingLoadScreen(const TLine& beamLine, const TOLines& supportLines, double maxLen, const TLine& element)
        : m_maxLen(maxLen)
    {
        const P a = GetLineStartPoint(beamLine), b = GetLineEndPoint(beamLine);
        m_left = std::min(a.X, b.X);
        m_right = std::max(a.X, b.X);
        const TSelfWeightLoad w = SelfWeightLoadOf(element, 1, 1);
        const bool weighs = std::abs(w.mi) > 0.001 || std::abs(w.mj) > 0.001;
        const bool along = std::abs(w.li) > 0.001 || std::abs(w.lj) > 0.001;
        m_q = weighs ? -w.mi : 0;
        for (qsizetype i = 1; i < supportLines.size(); ++i) {
            const double x = GetLineStartPoint(supportLines[i]).X;
            if (Within(x))
                m_supportXs.push_back(x);
        }
        std::stable_sort(m_supportXs.begin(), m_supportXs.end());
        // The supports at the beam's two ends and well apart, so that the
        // builder keeps every one.
        bool apart = m_supportXs.size() >= 2;
        for (size_t i = 1; apart && i < m_supportXs.size(); ++i)
            apart = m_supportXs[i] - m_supportXs[i - 1] >= 2 * kJointTolerance;
        m_usable = apart && a.Y == b.Y && int(std::trunc(Key(element, "!="))) == 2 && Key(element, "SW=") != -1 &&
                   w.mi == w.mj && !along && std::abs(m_supportXs.front() - m_left) < 1e-9 &&
                   std::abs(m_supportXs.back() - m_right) < 1e-9;
        if (m_usable)
            m_beam.emplace(m_supportXs);
    }

    bool Usable() const { return m_usable; }

    // The largest |M| at the joints of the model of the placed loads
    // (unrounded); nullopt where the builder's merging of nearly meeting
    // points would decide (points closer than a few tolerances, apart).
    std::optional<double> MaxMoment(const TOLines& placed)
    {
        std::vector<double> breaks = m_supportXs;
        breaks.push_back(m_left);
        breaks.push_back(m_right);
        m_loads.clear();
        std::vector<double> loadXs;
        for (qsizetype i = 1; i < placed.size(); ++i) {
            const TLine& l = placed[i];
            const double x = GetLineStartPoint(l).X;
            if (!Within(x))
                continue;
            loadXs.push_back(x);
            // The builder's arrow points down unless the load line is drawn
            // upwards.
            const double p = RoundToDigits(Key(l, "p="), 2);
            m_loads.push_back({x, GetLineEndPoint(l).Y > GetLineStartPoint(l).Y ? -p : p});
        }
        breaks.insert(breaks.end(), loadXs.begin(), loadXs.end());
        std::sort(breaks.begin(), breaks.end());
        for (size_t i = 1; i < breaks.size(); ++i) {
            const double gap = breaks[i] - breaks[i - 1];
            if (gap > 1e-9 && gap < 2 * kJointTolerance)
                return std::nullopt;
        }
        const std::vector<double> joints = Joints(breaks);
        m_beam->Moments(m_loads, m_q, joints, m_moments);
        return LargestMagnitude(m_moments);
    }

    // The largest |M| at the joints of a model of the beam meshed at
    // meshJoints (from the left) whose elements under a uniform load q from
    // x0 to x1 carry it, the elements the load's ends pass inside split
    // there (unrounded); nullopt where an end lies so near a joint that the
    // builder's tolerance would decide whether it splits.
    std::optional<double> MaxMomentUnderStrip(double x0, double x1, double q, const std::vector<double>& meshJoints)
    {
        m_joints = meshJoints;
        m_strips.clear();
        // An end within twice the joint tolerance of a joint loads from the
        // joint; farther it splits the element.
        const auto end = [&](double x, double& at) {
            const auto it = std::lower_bound(meshJoints.begin(), meshJoints.end(), x);
            double gap = 1e300, nearest = x;
            if (it != meshJoints.end() && *it - x < gap)
                gap = *it - x, nearest = *it;
            if (it != meshJoints.begin() && x - *(it - 1) < gap)
                gap = x - *(it - 1), nearest = *(it - 1);
            if (gap <= 1.5 * kJointTolerance) {
                at = nearest;
                return true;
            }
            if (gap < 2.5 * kJointTolerance)
                return false;
            at = x;
            m_joints.insert(std::upper_bound(m_joints.begin(), m_joints.end(), x), x);
            return true;
        };
        const double a = std::max(x0, m_left), b = std::min(x1, m_right);
        if (b > a) {
            double from = a, to = b;
            if (!end(a, from) || !end(b, to))
                return std::nullopt;
            if (to > from)
                m_strips.push_back({from, to, q});
        }
        m_beam->Moments({}, m_strips, m_q, m_joints, m_moments);
        return LargestMagnitude(m_moments);
    }

private:
    bool Within(double x) const { return x >= m_left - 1e-9 && x <= m_right + 1e-9; }

    // The largest |v| (0 for none), as std::max takes it in turn: a NaN
    // is passed over. Four running maxima of every fourth value, so that
    // each comparison does not wait for the one before: the largest of a
    // set is that of its parts, whatever their order.
    static double LargestMagnitude(const std::vector<double>& vs)
    {
        double m[4] = {0, 0, 0, 0};
        const size_t n = vs.size();
        size_t i = 0;
        const auto take = [](double& to, double v) {
            if (const double a = std::abs(v); to < a)
                to = a;
        };
        for (; i + 4 <= n; i += 4)
            for (size_t k = 0; k < 4; ++k)
                take(m[k], vs[i + k]);
        for (; i < n; ++i)
            take(m[0], vs[i]);
        for (size_t k = 1; k < 4; ++k)
            take(m[0], m[k]);
        return m[0];
    }

    // The joints of breakpoints (from the left): merged where closer than
    // the joint tolerance, each gap divided into equal elements no longer
    // than the largest length.
    std::vector<double> Joints(const std::vector<double>& breaks) const
    {
        std::vector<double> kept;
        for (double x : breaks)
            if (kept.empty() || x - kept.back() >= kJointTolerance)
                kept.push_back(x);
        std::vector<double> joints;
        if (kept.empty())
            return joints;
        joints.push_back(kept.front());
        for (size_t i = 1; i < kept.size(); ++i) {
            const double a = kept[i - 1], b = kept[i];
            const int n = std::max(1, int(std::ceil((b - a) / m_maxLen - 1e-9)));
            for (int k = 1; k <= n; ++k)
                joints.push_back(a + (b - a) * k / n);
        }
        return joints;
    }

    double m_maxLen, m_left = 0, m_right = 0, m_q = 0;
    bool m_usable = false;
    std::vector<double> m_supportXs;
    std::optional<TContinuousBeam> m_beam;
    std::vector<TContinuousBeam::TPointLoad> m_loads;
    std::vector<TContinuousBeam::TStripLoad> m_strips;
    std::vector<double> m_moments, m_joints;
};

// A value as a key of a line stores it.
double Stored(double v)
{
    TLine l;
    SetKey(l, "v=", v);
    return Key(l, "v=");
}

// The first of the positions with the largest end moment as stored (to the
// hundredths), from their screened moments (unrounded; nullopt where the
// screen cannot tell) and `solve`, which solves a position's model and gives
// its stored largest end moment: only the positions the screen cannot
// settle, those near a rounding boundary and the worst are solved. -1 when
// the solved worst does not bear the screen out.
qsizetype FirstWorstPosition(const std::vector<std::optional<double>>& screened,
                             const std::function<double(qsizetype)>& solve)
{
    std::vector<std::optional<double>> stored(screened.size());
    double largest = 0;
    for (size_t k = 0; k < screened.size(); ++k) {
        if (!screened[k])
            stored[k] = solve(qsizetype(k));
        largest = std::max(largest, screened[k] ? *screened[k] : *stored[k]);
    }
    // The screen agrees with the solver's moments far within `near`; rounded
    // to the hundredths, a position more than a hundredth below the largest
    // cannot be the worst. Near a rounding boundary the solver decides.
    const double near = 1e-6 * std::max(1.0, largest);
    const TDigitRounder hundredths(2);
    qsizetype worst = -1;
    double worstMoment = -1e20;
    for (size_t k = 0; k < screened.size(); ++k) {
        if (!stored[k]) {
            const double u = *screened[k];
            if (u < largest - 0.015 - 2 * near)
                continue;
            const double scaled = u * 100;
            if (std::abs(scaled - std::floor(scaled) - 0.5) * 0.01 < near)
                stored[k] = solve(qsizetype(k));
            else
                stored[k] = Stored(hundredths(u));
        }
        if (*stored[k] > worstMoment) {
            worstMoment = *stored[k];
            worst = qsizetype(k);
        }
    }
    if (worst < 0 || solve(worst) != worstMoment)
        return -1;
    return worst;
}

} // namespace

TGbqCalculation::TGbqCalculation(const TOLinesSet&) {}

TOLinesSet TGbqCalculation::GetCarOlinesSet(const TOLinesSet& pVerOlinesSet, double Width, double DL)
{
    return ::GetCarOlinesSet(pVerOlinesSet, Width, DL);
}

TOLinesSet TGbqCalculation::GetTrailerOlinesSet(const TLine& horline, double Len, double P, double Width, double DL)
{
    return ::GetTrailerOlinesSet(horline, Len, P, Width, DL);
}

TOLines TGbqCalculation::GetCarVerLoadOlinesEx(const TOLines& CarLoadOlines)
{
    return ::GetCarVerLoadOlinesEx(CarLoadOlines);
}

// ---- extraction and checks ---------------------------------------------------------------

TOLinesSet TGbqCalculation::GetOlinesSetOfTZX(int code) const
{
    TOLinesSet found{TOLines()};
    for (const TOLinesSet* s : {&FEleOlinesSet, &FO161VerOlinesSet, &FO7751OLinesSet, &FO7752OLinesSet})
        for (qsizetype i = 1; i < s->size(); ++i)
            if (CodeOf(s->at(i)) == code)
                found.append(s->at(i));
    return found;
}

void TGbqCalculation::SetEleOlinesSet(const TOLinesSet& s)
{
    FEleOlinesSet = s;
    const TOLinesSet main = GetOlinesSetOfTZX(21);
    RequireOneModel(main, u"没有或有多个主承重杆件有限元模型，操作失败！", u"1、主承重杆件有限元模型");
    FMainEleOlines = FMainEleOlinesDrawn = main[1];
    const TOLinesSet smallHor = GetOlinesSetOfTZX(22);
    RequireOneModel(smallHor, u"没有或有多个小横梁杆件有限元模型，操作失败！", u"2、小横梁杆件有限元模型");
    if (Count(smallHor[1]) != 1)
        Fail(u"小横梁杆件有限元只能有一个单元，操作失败！");
    FSmallHorEleOlines = smallHor[1];
    const TOLinesSet bigHor = GetOlinesSetOfTZX(23);
    RequireOneModel(bigHor, u"没有或有多个大横梁杆件有限元模型，操作失败！", u"3、大横梁杆件有限元模型");
    if (Count(bigHor[1]) != 1)
        Fail(u"大横梁杆件有限元只能有一个单元，操作失败！");
    FBigHorEleOlines = bigHor[1];
    const TOLinesSet smallZong = GetOlinesSetOfTZX(24);
    RequireOneModel(smallZong, u"有多个小纵梁杆件有限元模型，操作失败！", u"4、小纵梁杆件有限元模型", true);
    FSmallZongEleOlines = Count(smallZong) == 1 ? smallZong[1] : TOLines();
    const TOLinesSet base = GetOlinesSetOfTZX(25);
    RequireOneModel(base, u"没有或有多个基准钢管立柱杆件有限元模型，操作失败！", u"5、基准钢管立柱杆件有限元模型");
    FBaseSteelPipeEleOlines = base[1];
    FSteelPipeEleOlinesSet = GetOlinesSetOfTZX(26);
    FBrakePipeEleOlinesSet = GetOlinesSetOfTZX(27);
}

void TGbqCalculation::SetO161VerOlinesSet(const TOLinesSet& s)
{
    FO161VerOlinesSet = s;
    const TOLinesSet main = GetOlinesSetOfTZX(28);
    if (Count(main) < 2)
        Fail(u"少于一根主承重梁横向位置特征线，操作失败！");
    FMainEleHorVerOLines = JoinedVerticalLines(main, u"主承重梁横向位置特征线不铅直，操作失败！");
    FSmallZongEleHorVerOLines = TOLines();
    if (FSmallZongEleOlines.size() > 1) {
        const TOLinesSet smallZong = GetOlinesSetOfTZX(29);
        if (Count(smallZong) < 2)
            Fail(u"少于一根小纵梁横向位置线(ZH)，操作失败！");
        FSmallZongEleHorVerOLines = JoinedVerticalLines(smallZong, u"小纵梁横向位置线(ZH)不铅直，操作失败！");
    }
    const TOLinesSet smallHor = GetOlinesSetOfTZX(30);
    if (Count(smallHor) < 2)
        Fail(u"少于一根小横梁纵向位置线(HZ)，操作失败！");
    FSmallHorEleZongVerOLines = JoinedVerticalLines(smallHor, u"小横梁纵向位置线(ZH)不铅直，操作失败！");
    const TOLinesSet pipe = GetOlinesSetOfTZX(31);
    if (Count(pipe) < 2)
        Fail(u"少于一根钢管立柱纵向位置线，操作失败！");
    FSteelPipeZVerOLines = JoinedVerticalLines(pipe, u"钢管立柱纵向位置线不铅直，操作失败！");
    const TOLinesSet deck = GetOlinesSetOfTZX(34);
    if (Count(deck) > 1)
        Fail(u"多于一根水平的桥面板特征线对象，操作失败！");
    FBrigeDeckEleOlines = Count(deck) == 1 ? deck[1] : TOLines();
}

namespace {

// The longitudinal ("TYP=" 1) and the transverse ("TYP=" 2) diagram of the code.
TOLinesSet TwoDiagrams(const TOLinesSet& found, const char16_t* countMessage, const char16_t* typeMessage)
{
    if (Count(found) != 2)
        Fail(countMessage);
    TOLines longitudinal, transverse;
    for (qsizetype i = 1; i < found.size(); ++i) {
        const int typ = int(std::trunc(Key(found[i][1], "TYP=")));
        if (typ == 1)
            longitudinal = found[i];
        else if (typ == 2)
            transverse = found[i];
    }
    if (longitudinal.size() < 2 || transverse.size() < 2)
        Fail(typeMessage);
    return {TOLines(), longitudinal, transverse};
}

} // namespace

void TGbqCalculation::SetO7751OLinesSet(const TOLinesSet& s)
{
    FO7751OLinesSet = s;
    FTrailerOlinesSet = TwoDiagrams(GetOlinesSetOfTZX(32), u"应该有两个履带荷载对象数量，操作失败！",
                                    u"履带荷载的纵向布置简图或横向布置简图有问题，操作失败");
}

void TGbqCalculation::SetO7752OLinesSet(const TOLinesSet& s)
{
    FO7752OLinesSet = s;
    FCarOlinesSet = TwoDiagrams(GetOlinesSetOfTZX(33), u"应该有两个汽车荷载简图（纵向和横向），操作失败！",
                                u"汽车荷载的纵向布置简图或横向布置简图有问题，操作失败");
}

// ---- live loads --------------------------------------------------------------------------

TOLines TGbqCalculation::GetCarVerLoadOlines() const
{
    if (FCarOlinesSet.size() < 2)
        Fail(u"应该有两个汽车荷载简图（纵向和横向），操作失败！");
    const TOLines loads = ::GetCarVerLoadOlinesEx(FCarOlinesSet[1]);
    if (loads.size() < 2)
        Fail(u"汽车荷载简图没有轴重，操作失败！");
    return loads;
}

TOLines TGbqCalculation::GetTrailerStripLoadOlines() const
{
    if (FTrailerOlinesSet.size() < 2)
        Fail(u"应该有两个履带荷载对象数量，操作失败！");
    const TLine& first = FTrailerOlinesSet[1][1];
    const double q = Key(first, "q=");
    // The weight is spread over the track: its length centred under the
    // diagram, whose rounded track ends reach kTrackEndBulge beyond it.
    const TLine bottom = GetOlinesBottomLine(FTrailerOlinesSet[1]);
    const double y = GetLineStartPoint(bottom).Y;
    const double left = std::min(GetLineStartPoint(bottom).X, GetLineEndPoint(bottom).X);
    const double right = std::max(GetLineStartPoint(bottom).X, GetLineEndPoint(bottom).X);
    const double track = Key(first, "LEN=");
    const double half = track > 0 ? track / 2 : std::max(0.0, (right - left) / 2 - kTrackEndBulge);
    const double x0 = (left + right) / 2 - half, x1 = (left + right) / 2 + half;
    TLine leftEdge = Seg({x0, y}, {x0, y + 0.9}), rightEdge = Seg({x1, y}, {x1, y + 0.9});
    SetKey(leftEdge, "P=", q);
    SetKey(rightEdge, "P=", q);
    TOLines strip{TLine(), Seg({x0, y}, {x1, y}), leftEdge, rightEdge, Seg({x0, y + 0.9}, {x1, y + 0.9})};
    for (qsizetype i = 1; i < strip.size(); ++i) {
        strip[i].LineColor = kRed;
        strip[i].LineGroupUseType = kLineLoadKind;
    }
    return strip;
}

TOLines TGbqCalculation::BeamsUnderTransverseDiagram(const TOLines& diagram)
{
    const TLine top = GetOlinesTopLine(diagram);
    const double x0 = std::min(GetLineStartPoint(top).X, GetLineEndPoint(top).X);
    const double axis = GetLineMiddlePoint(top).X;
    const double dl = Key(diagram[1], "DL=");
    TOLines under{TLine()};
    for (qsizetype i = 1; i < FSmallZongEleHorVerOLines.size(); ++i) {
        const double x = GetLineStartPoint(FSmallZongEleHorVerOLines[i]).X;
        if (x >= x0 - kXTolerance && x < x0 + dl + kXTolerance)
            under.append(FSmallZongEleHorVerOLines[i]);
    }
    const qsizetype left = under.size();
    for (qsizetype i = 1; i < left; ++i)
        under.append(
            MoveOlinesByOffset(CreateOlinesFromLine(under[i]), 2 * (axis - GetLineStartPoint(under[i]).X), 0)[1]);
    FSmallZongEleHorVerOlinesUnderCar = under;
    // Every load below is shared by these beams: without one there is
    // nothing to share it.
    if (under.size() < 2)
        Fail(u"车轮或履带下没有小纵梁（小纵梁横向位置线不在荷载横向布置简图的轮宽范围内），无法分配荷载，操作失败！");
    return under;
}

TOLines TGbqCalculation::GetSmallZongEleHorVerOlinesUnderCar()
{
    if (FCarOlinesSet.size() < 3)
        Fail(u"应该有两个汽车荷载简图（纵向和横向），操作失败！");
    return BeamsUnderTransverseDiagram(FCarOlinesSet[2]);
}

TOLines TGbqCalculation::GetSmallZongEleHorVerOlinesUnderTrailer()
{
    if (FTrailerOlinesSet.size() < 3)
        Fail(u"应该有两个履带荷载对象数量，操作失败！");
    return BeamsUnderTransverseDiagram(FTrailerOlinesSet[2]);
}

// ---- small longitudinal beam -------------------------------------------------------------

namespace {

// The number of steps of loads moved from `start` until they have left a
// beam ending at `beamRight`, the count the progress is told.
int MovingSteps(const TOLines& start, double beamRight)
{
    return int(std::ceil((beamRight - GetOlinesLimit(start).MinX) / kMoveStep)) + 1;
}

// The loads moved from `start` to the right, one step after another, until
// the first position at which their left end lies beyond the beam's right
// end. Positions are counted in steps, so that no position is lost to the
// sum of the steps; each is built when it is asked for.
class TMovingPositions
{
public:
    TMovingPositions(const TOLines& start, double beamRight) : m_start(start), m_limit(GetOlinesLimit(start))
    {
        m_straight = std::none_of(start.begin() + (start.isEmpty() ? 0 : 1), start.end(),
                                  [](const TLine& l) { return std::abs(l.r) >= 1e-7; });
        do
            ++m_count;
        while (!(Limit(m_count - 1).MinX > beamRight));
    }

    qsizetype size() const { return m_count; }
    TOLines At(qsizetype i) const { return MoveOlinesByOffset(m_start, Offset(i), 0); }
    // The extent of position i. Straight lines move point by point, and a
    // sum rounds monotonically: their moved extremes are the extremes moved.
    TOlinesLimit Limit(qsizetype i) const
    {
        if (!m_straight)
            return GetOlinesLimit(At(i));
        const double d = Offset(i);
        return {m_limit.MinX + d, m_limit.MinY, m_limit.MaxX + d, m_limit.MaxY};
    }

private:
    static double Offset(qsizetype i) { return int(i + 1) * kMoveStep; }

    TOLines m_start;
    TOlinesLimit m_limit;
    bool m_straight = true;
    qsizetype m_count = 0;
};

// The load per length on the elements under a strip diagram, as the
// element loads take it: "P=" of its first vertical over the vertical's
// length, times the diagram's height, to the hundredths.
double StripLoadPerLength(const TOLines& strip)
{
    const TOlinesLimit lim = GetOlinesLimit(strip);
    for (qsizetype i = 1; i < strip.size(); ++i)
        if (IsVerticalLine(strip[i]) && Length(strip[i]) > 1e-9)
            return RoundToDigits(Key(strip[i], "P=") / Length(strip[i]) * (lim.MaxY - lim.MinY), 2);
    return 0;
}

// The positions of a moving load and the search for its worst: the first
// position with the largest end moment as stored, its model solved for
// display in the plane-frame order. The positions done are told.
struct TMovingLoadSearch
{
    TMovingPositions Positions;
    int Steps = 0;
    std::function<TOLinesSet(const TOLines&)> SolvedAt;
    std::function<void(int, int)> Progress;

    void Told(qsizetype i) const
    {
        if (Progress)
            Progress(int(std::min<qsizetype>(i, Steps)), Steps);
    }

    TOLinesSet EveryPosition() const
    {
        TOLinesSet kept;
        double keptMoment = -1e20;
        for (qsizetype i = 0; i < Positions.size(); ++i) {
            Told(i);
            const TOLinesSet solved = SolvedAt(Positions.At(i));
            const double m = MaxEndMoment(EleObjectOf(solved));
            if (m > keptMoment) {
                keptMoment = m;
                kept = solved;
            }
        }
        Told(Steps);
        return OrderedModel(kept);
    }

    // Every position's largest end moment screened (unrounded; nullopt where
    // the screen cannot tell), only the positions it cannot settle solved;
    // every position solved where the solved worst does not bear it out.
    TOLinesSet Screened(const std::function<std::optional<double>(qsizetype)>& screen) const
    {
        std::vector<std::optional<double>> screened(size_t(Positions.size()));
        for (qsizetype i = 0; i < Positions.size(); ++i) {
            Told(i);
            screened[size_t(i)] = screen(i);
        }
        Told(Steps);
        std::map<qsizetype, TOLinesSet> solved;
        const qsizetype worst = FirstWorstPosition(screened, [&](qsizetype i) {
            auto it = solved.find(i);
            if (it == solved.end())
                it = solved.emplace(i, SolvedAt(Positions.At(i))).first;
            return MaxEndMoment(EleObjectOf(it->second));
        });
        return worst < 0 ? EveryPosition() : OrderedModel(solved.at(worst));
    }
};

} // namespace

// Vertical lines 3 long downwards from the small cross beam positions, from the
// left, until they span more than the load's length plus 0.2.
TOLines TGbqCalculation::SmallZongSupportLines(double loadLength) const
{
    TOLines supports{TLine()};
    for (qsizetype i = 1; i < FSmallHorEleZongVerOLines.size(); ++i) {
        const P s = GetLineStartPoint(FSmallHorEleZongVerOLines[i]);
        supports.append(Seg(s, {s.X, s.Y - 3}));
        if (Length(GetOlinesTopLine(supports)) > loadLength + 0.2)
            break;
    }
    return supports;
}

TOLinesSet TGbqCalculation::GetSmallZongElementOlinessetUnderCarOlinesSet()
{
    if (FSmallZongEleOlines.size() < 2)
        Fail(u"没有小纵梁杆件有限元模型，操作失败！");
    const qsizetype n = Count(GetSmallZongEleHorVerOlinesUnderCar());
    TOLines wheels = GetCarVerLoadOlines(), loads;
    CopyScaledArrowLoadOlines(wheels, loads, 1.0 / double(n));
    const double loadLength = Length(GetOlinesTopLine(loads));
    const TOLines supports = SmallZongSupportLines(loadLength);
    const TLine beamLine = GetOlinesTopLine(supports);
    const TOlinesLimit beam = GetOlinesLimit(CreateOlinesFromLine(beamLine));
    // The front axle at the first support.
    const P first = GetLineStartPoint(supports[1]);
    const TOlinesLimit lim = GetOlinesLimit(loads);
    const TOLines start = MoveOlinesByOffset(loads, first.X - lim.MaxX, first.Y - lim.MaxY);

    // The model of one position, solved.
    const auto solvedAt = [&](const TOLines& placed) {
        TOLinesSet model = SplitBeamLineByMaxLen(beamLine, placed, supports, kSmallZongEleLength, false);
        SetKey(EleObjectRef(model)[1], "SW=", 1);
        CopySection(model, FSmallZongEleOlines);
        return SolvedForDisplay(model);
    };
    const TMovingLoadSearch search{TMovingPositions(start, beam.MaxX), MovingSteps(start, beam.MaxX), solvedAt,
                                   Progress};
    if (!ScreenVehiclePositions)
        return search.EveryPosition();
    TOLinesSet sample = SplitBeamLineByMaxLen(beamLine, TOLines{TLine()}, supports, 1e9, false);
    SetKey(EleObjectRef(sample)[1], "SW=", 1);
    CopySection(sample, FSmallZongEleOlines);
    TMovingLoadScreen screen(beamLine, supports, kSmallZongEleLength, EleObjectRef(sample)[1]);
    if (!screen.Usable())
        return search.EveryPosition();
    return search.Screened([&](qsizetype i) { return screen.MaxMoment(search.Positions.At(i)); });
}

TOLinesSet TGbqCalculation::GetSmallZongElementOlinesSetUnderTrailerOlinesSet()
{
    if (FSmallZongEleOlines.size() < 2)
        Fail(u"没有小纵梁杆件有限元模型，操作失败！");
    const qsizetype n = Count(GetSmallZongEleHorVerOlinesUnderTrailer());
    TOLines region = GetTrailerStripLoadOlines(), strip;
    ScaleStripLoadOfOlines(region, strip, 1.0 / double(n));
    const TOLines supports = SmallZongSupportLines(Length(GetOlinesTopLine(strip)));
    const TLine beamLine = GetOlinesTopLine(supports);
    const double beamRight = GetOlinesLimit(CreateOlinesFromLine(beamLine)).MaxX;
    // The crawler moves as the vehicle does: its front at the first support,
    // its top on the beam line.
    const P first = GetLineStartPoint(supports[1]);
    const TOlinesLimit lim = GetOlinesLimit(strip);
    const TOLines start = MoveOlinesByOffset(strip, first.X - lim.MaxX, first.Y - lim.MaxY);

    TOLinesSet beam = SplitBeamLineByMaxLen(beamLine, TOLines(), supports, kSmallZongEleLength, false);
    CopySection(beam, FSmallZongEleOlines);
    SetKey(EleObjectRef(beam)[1], "SW=", 1);
    const TOLines ele = EleObjectOf(beam);
    const TOLinesSet beamSupports = Supports(beam);
    // The model of one position, solved.
    const auto solvedAt = [&](const TOLines& placed) {
        TOLines split;
        const TOLinesSet loads = TBoxSection().GetElementLoadOlinesSetUnderLineLoadOlines(placed, ele, split, 0.4);
        TOLinesSet loaded{TOLines(), split};
        AppendOlinesSetToSet(loads, loaded);
        AppendOlinesSetToSet(beamSupports, loaded);
        return SolvedForDisplay(loaded);
    };

    const TMovingLoadSearch search{TMovingPositions(start, beamRight), MovingSteps(start, beamRight), solvedAt,
                                   Progress};
    if (!ScreenCrawlerPositions || ele.size() < 2)
        return search.EveryPosition();
    TMovingLoadScreen screen(beamLine, supports, kSmallZongEleLength, ele[1]);
    const double q = StripLoadPerLength(strip);
    if (!screen.Usable() || q <= 0)
        return search.EveryPosition();
    // The beam's moments of every position from its mesh.
    std::vector<double> meshJoints;
    for (qsizetype i = 1; i < ele.size(); ++i)
        for (const P& p : {GetLineStartPoint(ele[i]), GetLineEndPoint(ele[i])})
            meshJoints.push_back(p.X);
    std::sort(meshJoints.begin(), meshJoints.end());
    meshJoints.erase(
        std::unique(meshJoints.begin(), meshJoints.end(), [](double a, double b) { return b - a < kJointTolerance; }),
        meshJoints.end());
    return search.Screened([&](qsizetype i) {
        const TOlinesLimit at = search.Positions.Limit(i);
        return screen.MaxMomentUnderStrip(at.MinX, at.MaxX, q, meshJoints);
    });
}

// ---- main beam supports and spring stiffness ---------------------------------------------

TOLines TGbqCalculation::GetFBaseSteelPipeEleOlinesVerOlines() const
{
    return ColumnTopLines(FBaseSteelPipeEleOlines, u"基准钢管立柱模型不符合模式规则，操作失败");
}

TOLines TGbqCalculation::GetFBrakePipeEleOlinesSetVerOlines() const
{
    TOLines lines{TLine()};
    for (qsizetype i = 1; i < FBrakePipeEleOlinesSet.size(); ++i)
        AppendOlinesLinesToOlines(ColumnTopLines(FBrakePipeEleOlinesSet[i], u"制动墩模型不符合模式规则，操作失败"),
                                  lines);
    return lines;
}

TOLines TGbqCalculation::GetModifiedFMainEleOlines(TOLinesSet& supVerOlinesSet)
{
    TOLines indicators = FSteelPipeZVerOLines;
    AppendOlinesLinesToOlines(GetFBrakePipeEleOlinesSetVerOlines(), indicators);
    indicators = GetArrangedOlinesFromLeft(indicators);
    supVerOlinesSet = CreateSupportsAtIndicatorLines(FMainEleOlinesDrawn, indicators);
    if (Count(supVerOlinesSet) < 2)
        Fail(u"钢管立柱纵向位置线与主承重梁的交点少于两个，操作失败！");
    FMainEleOlines = SplitEleOlinesAtSupports(supVerOlinesSet, FMainEleOlinesDrawn);
    return FMainEleOlines;
}

double TGbqCalculation::GetElasticModulusOfSmallHorEleOlines()
{
    TOLinesSet supports;
    TOLines ele = GetModifiedFMainEleOlines(supports);
    QList<double> xs;
    for (qsizetype i = 1; i < supports.size(); ++i)
        xs.append(GetLineStartPoint(supports[i][1]).X);
    std::stable_sort(xs.begin(), xs.end());
    qsizetype widest = 1;
    for (qsizetype i = 1; i < xs.size(); ++i)
        if (xs[i] - xs[i - 1] > xs[widest] - xs[widest - 1])
            widest = i;
    const double mid = (xs[widest - 1] + xs[widest]) / 2;
    const TOlinesLimit lim = GetOlinesLimit(ele);
    const QList<P> meets = MeetingPoints(Seg({mid, lim.MaxY + 1000}, {mid, lim.MinY - 1000}), ele);

    TOLinesSet model{TOLines()};
    TOLinesSet loads{TOLines()};
    if (!meets.isEmpty()) {
        loads.append(TOLines{TLine(), LoadArrow(meets.first(), 1.6, 1)});
        ele = SplitEleOlinesAtCrossLines(ele, loads);
    }
    SetKey(ele[1], "SW=", -1);
    model.append(ele);
    AppendOlinesSetToSet(supports, model);
    AppendOlinesSetToSet(loads, model);
    FElasticModulusModel = isElasticModulusShow ? SolvedForDisplay(model) : TOLinesSet();
    // The stiffness from the deflection as solved; the model shown keeps the
    // deflection to the thousandths its lines hold.
    const double d = UnroundedMaxVerticalDeflection(model);
    return d == 0 ? kNoDeflectionStiffness : 1000 / d;
}

// ---- small cross beam --------------------------------------------------------------------

TOLinesSet TGbqCalculation::SmallHorModel(const TOLines& positions, bool selfWeight)
{
    const double k = GetElasticModulusOfSmallHorEleOlines();
    TOLinesSet model =
        SplitBeamLineByMaxLen(FSmallHorEleOlines[1], positions, FMainEleHorVerOLines, kBeamEleLength, false);
    for (qsizetype i = 1; i < model.size(); ++i)
        if (KindOf(model[i]) == kSupportKind && k < kRigidStiffness)
            SetKeyOnLines(model[i], "k2=", k);
    CopySection(model, FSmallHorEleOlines);
    if (selfWeight)
        SetKey(EleObjectRef(model)[1], "SW=", 1);
    return OrderedModel(model);
}

namespace {

// Downward load lines of value p at the positions' X, ending on the line y.
TOLines LoadsAtPositions(const TOLines& positions, double y, double p)
{
    TOLines loads{TLine()};
    for (qsizetype i = 1; i < positions.size(); ++i) {
        TLine l = Seg({GetLineStartPoint(positions[i]).X, y + 1}, {GetLineStartPoint(positions[i]).X, y});
        SetKey(l, "p=", p);
        loads.append(l);
    }
    // Ordering keeps them pointing down.
    if (loads.size() > 1)
        SetKey(loads[1], "NoInverse=", 1);
    return loads;
}

} // namespace

TOLinesSet TGbqCalculation::GetSmallHorElementOlinessetUnderCarOlinesSet()
{
    const TOLines under = GetSmallZongEleHorVerOlinesUnderCar();
    TOLines wheels = GetCarVerLoadOlines(), shared;
    CopyScaledArrowLoadOlines(wheels, shared, 1.0 / double(Count(under)));
    const double a = GetMaxLoadValue(shared);
    const double y = GetLineStartPoint(FSmallHorEleOlines[1]).Y;
    return SmallHorModel(LoadsAtPositions(under, y, a), true);
}

TOLinesSet TGbqCalculation::GetSmallHorElementOlinessetUnderTrailerOlinesSet()
{
    const TOLines under = GetSmallZongEleHorVerOlinesUnderTrailer();
    double s = 0;
    for (qsizetype i = 2; i < FSmallHorEleZongVerOLines.size(); ++i)
        s = std::max(s, GetLineStartPoint(FSmallHorEleZongVerOLines[i]).X -
                            GetLineStartPoint(FSmallHorEleZongVerOLines[i - 1]).X);
    const TOLines strip = GetTrailerStripLoadOlines();
    double q = 0;
    for (qsizetype i = 1; i < strip.size() && q == 0; ++i)
        q = Key(strip[i], "P=");
    const double p = RoundToDigits(q * s / double(Count(under)), 2);
    const double y = GetLineStartPoint(FSmallHorEleOlines[1]).Y;
    return SmallHorModel(LoadsAtPositions(under, y, p), false);
}

TOLines TGbqCalculation::GetVerticalReactionForceOfSmallHorEleOlines()
{
    TOLinesSet model = LoadType == 1 ? GetSmallHorElementOlinessetUnderTrailerOlinesSet()
                                     : GetSmallHorElementOlinessetUnderCarOlinesSet();
    SetKey(EleObjectRef(model)[1], "SW=", -1);
    TOLines reactions = GetVerticalReactionOlines(CalculateFrameModel(model), 1);
    const double ratio = GetMaxToResultantLoadRatio(reactions);
    if (reactions.size() < 2 || !(ratio > 0) || !std::isfinite(ratio))
        Fail(u"小横梁计算模型没有竖向支座反力，无法求横向分布系数，操作失败！");
    SetKey(reactions[1], "Ratiao=", ratio);
    return reactions;
}

// ---- main beam ---------------------------------------------------------------------------

double TGbqCalculation::GetDeckSystemWeightLoad()
{
    // Element lines carry their area as "a="; "area=" is read where a line
    // still has it.
    const auto weightPerLength = [](const TOLines& o) {
        if (o.size() < 2)
            return 0.0;
        const double a = Key(o[1], "a=") != 0 ? Key(o[1], "a=") : Key(o[1], "area=");
        return a * Key(o[1], "r=");
    };
    const double smallHorLength = FSmallHorEleOlines.size() > 1 ? Length(FSmallHorEleOlines[1]) : 0;
    FAllBigHorEleWeight =
        double(Count(FSmallHorEleZongVerOLines)) * weightPerLength(FSmallHorEleOlines) * smallHorLength;
    FAllSmallHorEleWeight = 0;
    if (FSmallZongEleOlines.size() > 1)
        FAllSmallHorEleWeight = double(Count(FSmallZongEleHorVerOLines)) * weightPerLength(FSmallZongEleOlines) *
                                Length(GetOlinesBottomLine(FSmallZongEleOlines));
    const double lm = Length(GetOlinesBottomLine(FMainEleOlinesDrawn));
    // The deck plate over its whole width: the deck line is drawn across the
    // trestle, so its length is the width the main beams carry.
    double deck = 0;
    if (FBrigeDeckEleOlines.size() > 1) {
        const TLine& d = FBrigeDeckEleOlines[1];
        deck = Key(d, "HouDu=") / 100 * Key(d, "RongZhong=") * Length(GetOlinesBottomLine(FBrigeDeckEleOlines)) * lm;
    }
    const qsizetype beams = Count(FMainEleHorVerOLines);
    if (lm <= 0 || beams == 0)
        Fail(u"主承重梁长度为0，操作失败！");
    return RoundToDigits((FAllSmallHorEleWeight + FAllBigHorEleWeight + deck) / lm / double(beams) * 1.05, 3);
}

TOLinesSet TGbqCalculation::MainModel(bool crawler)
{
    TOLinesSet supports;
    TOLines ele = GetModifiedFMainEleOlines(supports);
    const double ratio = Key(GetVerticalReactionForceOfSmallHorEleOlines()[1], "Ratiao=");
    const double q = GetDeckSystemWeightLoad();
    // The loads stand on the beam, so that they act on its joints.
    const double top = GetOlinesLimit(ele).MaxY;
    TOLinesSet loads{TOLines()};
    if (!crawler) {
        TOLines wheels = GetCarVerLoadOlines(), scaled;
        CopyScaledArrowLoadOlines(wheels, scaled, ratio);
        scaled = MovedOntoHeight(scaled, top);
        for (qsizetype i = 1; i < scaled.size(); ++i) {
            TLine arrow = LoadArrow(GetLineEndPoint(scaled[i]), Length(scaled[i]), Key(scaled[i], "p="));
            SetKey(arrow, "TYP=", 0);
            loads.append(TOLines{TLine(), arrow});
        }
        ele = SplitEleOlinesAtCrossLines(ele, loads);
    } else {
        TOLines region = GetTrailerStripLoadOlines(), strip;
        ScaleStripLoadOfOlines(region, strip, ratio);
        strip = MovedOntoHeight(strip, top);
        TOLines split;
        loads = TBoxSection().GetElementLoadOlinesSetUnderLineLoadOlines(strip, ele, split, 1.5);
        ele = split;
    }
    AppendOlinesSetToSet(CreateEvenLoadsOnCollinearEleOlines(ele, q, 0.6, 2), loads);
    SetKey(ele[1], "TZX=", 0);
    TOLinesSet model{TOLines(), ele};
    AppendOlinesSetToSet(loads, model);
    AppendOlinesSetToSet(supports, model);
    return model;
}

TOLinesSet TGbqCalculation::GetMainElementOlinessetUnderCarOlinesSet() { return MainModel(false); }

TOLinesSet TGbqCalculation::GetMainElementOlinessetUnderTrailerOlinesSet() { return MainModel(true); }

// ---- big cross beam ----------------------------------------------------------------------

TOLinesSet TGbqCalculation::GetBigHorElementOlinesSet()
{
    const double y = GetLineStartPoint(FBigHorEleOlines[1]).Y;
    TOLinesSet model = SplitBeamLineByMaxLen(FBigHorEleOlines[1], LoadsAtPositions(FMainEleHorVerOLines, y, 0),
                                             GetFBaseSteelPipeEleOlinesVerOlines(), kBeamEleLength, false);
    CopySection(model, FBigHorEleOlines);
    return OrderedModel(model);
}

TOLinesSet TGbqCalculation::BigHorModel(bool crawler)
{
    const TOLinesSet beam = GetBigHorElementOlinesSet();
    const TOLinesSet smallHor =
        crawler ? GetSmallHorElementOlinessetUnderTrailerOlinesSet() : GetSmallHorElementOlinessetUnderCarOlinesSet();
    const TOLinesSet main = MainModel(crawler);
    const TOLines reactions = GetVerticalReactionOlines(CalculateFrameModel(smallHor), 1);
    // A reaction line points the way the support pushes the small cross
    // beam: up where it holds the beam up, down where it holds it down. The
    // beam presses on the big cross beam the other way, with its sign.
    const auto holdsUp = [](const TLine& r) { return GetLineEndPoint(r).Y > GetLineStartPoint(r).Y; };
    double rs = -1e30;
    for (qsizetype i = 1; i < reactions.size(); ++i)
        rs = std::max(rs, holdsUp(reactions[i]) ? Key(reactions[i], "p=") : -Key(reactions[i], "p="));
    const double rm = GetMaxLoadValue(GetVerticalReactionOlines(CalculateFrameModel(main), 1));
    if (reactions.size() < 2 || !(rs > 0))
        Fail(u"小横梁计算模型没有竖向支座反力，操作失败！");
    const double factor = std::abs(rm / rs);

    TOLines ele = EleObjectOf(beam);
    const double top = GetOlinesLimit(ele).MaxY;
    TOLinesSet loads{TOLines()};
    for (qsizetype i = 1; i < reactions.size(); ++i) {
        const double x = GetLineStartPoint(reactions[i]).X, h = Length(reactions[i]);
        const double p = Key(reactions[i], "p=") * factor;
        loads.append(TOLines{TLine(), LoadArrow({x, top}, h, p, !holdsUp(reactions[i]))});
    }
    ele = SplitEleOlinesAtCrossLines(ele, loads);
    TOLinesSet model{TOLines(), ele};
    AppendOlinesSetToSet(loads, model);
    AppendOlinesSetToSet(Supports(beam), model);
    return model;
}

TOLinesSet TGbqCalculation::GetBigHorElementOlinesSetUnderCarOlinesSet() { return BigHorModel(false); }

TOLinesSet TGbqCalculation::GetBigHorElementOlinessetUnderTrailerOlinesSet() { return BigHorModel(true); }
