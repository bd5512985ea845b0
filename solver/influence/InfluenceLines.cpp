#include "influence/InfluenceLines.h"

#include "records/ParallelFor.h"

#include "appf/Appf.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "records/DigitRounder.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <algorithm>
#include <cfenv>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <unordered_map>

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

// Joint abscissae and element joints of the element lines, looked up once:
// the X of a joint from the first line that has it at either end, the joints
// of an element from the last line carrying its number.
struct TDeckIndex
{
    std::unordered_map<int, double> x;
    std::unordered_map<int, std::pair<int, int>> joints;

    explicit TDeckIndex(const TOLines& ele)
    {
        for (qsizetype k = 1; k < ele.size(); ++k) {
            x.try_emplace(ele[k].tag1, StartPoint(ele[k]).X);
            x.try_emplace(ele[k].tag2, EndPoint(ele[k]).X);
            joints[ele[k].LineGroupTag] = {ele[k].tag1, ele[k].tag2};
        }
    }
    double JointX(int joint) const
    {
        const auto it = x.find(joint);
        return it == x.end() ? 0 : it->second;
    }
    bool IsOwnSegment(int element, int a, int b) const
    {
        const auto it = joints.find(element);
        const int i = it == joints.end() ? -1 : it->second.first, j = it == joints.end() ? -1 : it->second.second;
        return (a == i && b == j) || (a == j && b == i);
    }
};

// The segment between loaded positions k and k+1, without keys.
TLine SegmentGeometry(const TDeckIndex& deck, const QList<int>& joints, int k, double y0)
{
    return GetLineFromTwoPoint(TUserDefPoint{deck.JointX(joints[k]), y0},
                               TUserDefPoint{deck.JointX(joints[k + 1]), y0});
}

// Ordinate slot s (1..24: f1..f6, g1..g6, d1..d6, h1..h6) of segment k of an
// element as written into its keys, before rounding.
double SegmentOrdinate(const TInfluenceSeries& f, const TInfluenceSeries& d, int k, bool own, int slot)
{
    const int s = (slot - 1) % 6 + 1;
    switch ((slot - 1) / 6) {
    case 0: return f[k][s] + (own && s == 2 ? kInfluenceUnitLoad : 0);
    case 1: return f[k + 1][s] + (own && s == 5 ? kInfluenceUnitLoad : 0);
    case 2: return d[k][s];
    default: return d[k + 1][s];
    }
}

// Segment k of element `element` between loaded positions k and k+1.
TLine SegmentLine(const TDeckIndex& deck, const QList<int>& joints, int k, double y0, int element,
                  const TInfluenceSeries& f, const TInfluenceSeries& d)
{
    TLine l = SegmentGeometry(deck, joints, k, y0);
    SetLineValue(l, QStringLiteral("j1="), joints[k]);
    SetLineValue(l, QStringLiteral("j2="), joints[k + 1]);
    SetLineValue(l, QStringLiteral("ie="), element);
    const bool own = deck.IsOwnSegment(element, joints[k], joints[k + 1]);
    // A load standing on an end joint of the element acts on that end's shear.
    static const char* const prefixes[] = {"f", "g", "d", "h"};
    for (int slot = 1; slot <= 24; ++slot)
        SetLineValue(l, Name(prefixes[(slot - 1) / 6], (slot - 1) % 6 + 1),
                     RoundToDigits(SegmentOrdinate(f, d, k, own, slot), 3));
    l.LineGroupUseType = kInfluenceLineKind;
    return l;
}

// The value a key holds after SetLineValue(v) and reads back.
double StoredValue(double v)
{
    TLine l;
    SetLineValue(l, QStringLiteral("v="), v);
    return GetLineValue(l, QStringLiteral("v="));
}

// StoredValue(RoundToDigits(v, 3)), without the text: the stored number is
// the thousandths k / 1000 written with 15 digits and read back, that is the
// double nearest to k / 1000 (and +0 for 0), where k is v · 1000 rounded to
// an integer as RoundToDigits rounds it. v · 1000 is exact in long double, so
// k is taken from it directly, without the division RoundToDigits makes.
//
// Under round-to-nearest and below 1e8, |k| < 2^40, where RoundToDigits(v, 3)
// is that nearest double itself (TDigitRounder::RoundMany's argument): the
// stored number is the rounder's value, its zero made +0.
class TStoredOrdinate
{
public:
    double operator()(double v) const
    {
        double r;
        Many(&v, &r, 1);
        return r;
    }
    // Six values of a row.
    void Row(const double* v, double* out) const { Many(v, out, 6); }
    // n values in a row.
    void Many(const double* v, double* out, std::size_t n) const
    {
        if (!m_nearest) {
            for (std::size_t i = 0; i < n; ++i)
                out[i] = FromExactProduct(v[i]);
            return;
        }
        m_thousandths.RoundMany(v, out, n);
        bool large = false;
        for (std::size_t i = 0; i < n; ++i) {
            out[i] += 0.0;
            large |= !(std::abs(v[i]) < 1e8);
        }
        if (large)
            for (std::size_t i = 0; i < n; ++i)
                out[i] = Stored(v[i], out[i]);
    }

private:
    // The stored number of v from r = RoundToDigits(v, 3).
    static double Stored(double v, double r) { return std::abs(v) < 1e8 ? r + 0.0 : StoredValue(r); }

    double FromExactProduct(double v) const
    {
        if (!(std::abs(v) < 1e8))
            return StoredValue(RoundToDigits(v, 3));
        const long double k = NearbyInteger(static_cast<long double>(v) * 1000, m_nearest);
        return k == 0 ? 0.0 : static_cast<double>(k) / 1000;
    }

    bool m_nearest = std::fegetround() == FE_TONEAREST;
    TDigitRounder m_thousandths{3};
};

} // namespace

double StoredInfluenceOrdinate(double v) { return TStoredOrdinate()(v); }

std::array<double, 6> StoredInfluenceOrdinates(const std::array<double, 6>& v)
{
    std::array<double, 6> out;
    TStoredOrdinate().Row(v.data(), out.data());
    return out;
}

double StoredLineValue(double v)
{
    // The key holds FloatToStr(RoundForStorage(v)): the 15 significant
    // digits of the value correctly rounded, trailing zeros dropped, read
    // back as the double nearest to them. Zero is written "0". Outside the
    // normal range the text itself decides (infinities, NaN, underflow).
    const double w = RoundForStorage(v);
    if (w == 0)
        return 0;
    if (!(std::abs(w) > 1e-300 && std::abs(w) < 1e300))
        return StoredValue(v);
    char text[40];
    const auto end = std::to_chars(text, text + sizeof text, w, std::chars_format::scientific, 14).ptr;
    double back = 0;
    std::from_chars(text, end, back);
    return back;
}

namespace {

// The keys of line 1 of an element's influence object with the extremes of
// its series: value key, position key, series (1..6), largest or smallest,
// forces or displacements; in the order they are written.
struct TExtremeKey
{
    const char* value;
    const char* position;
    int series;
    bool largest;
    bool forces;
};
constexpr TExtremeKey kExtremeKeys[18] = {
    {"maxNi=", "x1i=", 1, true, true},   {"maxQi=", "x2i=", 2, true, true},   {"maxMi=", "x3i=", 3, true, true},
    {"maxNj=", "x1j=", 4, true, true},   {"maxQj=", "x2j=", 5, true, true},   {"maxMj=", "x3j=", 6, true, true},
    {"minNi=", "x1if=", 1, false, true}, {"minQi=", "x2if=", 2, false, true}, {"minMi=", "x3if=", 3, false, true},
    {"minNj=", "x1jf=", 4, false, true}, {"minQj=", "x2jf=", 5, false, true}, {"minMj=", "x3jf=", 6, false, true},
    {"maxUi=", "w1i=", 1, true, false},  {"maxVi=", "w2i=", 2, true, false},  {"maxOi=", "w3i=", 3, true, false},
    {"maxUj=", "w1j=", 4, true, false},  {"maxVj=", "w2j=", 5, true, false},  {"maxOj=", "w3j=", 6, true, false}};

// Extreme ordinate and its position for each of kExtremeKeys. positions[i]
// is the abscissa of loaded position i; own the element's own segment (0
// when none).
std::array<std::pair<double, double>, 18> SeriesExtremes(const TInfluenceSeries& f, const TInfluenceSeries& d, int n,
                                                         int own, const std::vector<double>& positions)
{
    // Largest above 0 (or smallest below 0) of one series; ties keep the
    // first position. With none of that sign the extreme is 0 at the
    // first loaded joint.
    // A load just inside the element's own segment carries the shear
    // jump: the end shear reaches the ordinate of the segment key there
    // ("f2=" at its start, "g5=" at its end), which the concentrated
    // lane load must find as well.
    // Force and displacement ordinates each set their own zero: below
    // the ratio of the largest of the six series, a value is 0.
    const auto zeroBelow = [&](const TInfluenceSeries& v) {
        double largest = 0;
        for (int i = 1; i <= n; ++i)
            for (int s = 1; s <= 6; ++s)
                largest = std::max(largest, std::abs(v[i][s]));
        return kZeroOrdinateRatio * largest;
    };
    const double forceZero = zeroBelow(f), displacementZero = zeroBelow(d);
    std::array<std::pair<double, double>, 18> out;
    for (int c = 0; c < 18; ++c) {
        const TExtremeKey& key = kExtremeKeys[c];
        const TInfluenceSeries& v = key.forces ? f : d;
        const int s = key.series;
        const double zero = key.forces ? forceZero : displacementZero;
        double best = 0;
        double at = positions[1];
        const auto offer = [&](double value, double x) {
            if (std::abs(value) <= zero)
                return;
            if (key.largest ? value > best : value < best) {
                best = value;
                at = x;
            }
        };
        for (int i = 1; i <= n; ++i) {
            offer(v[i][s], positions[i]);
            if (key.forces && own > 0 && s == 2 && i == own)
                offer(v[i][s] + kInfluenceUnitLoad, positions[i]);
            if (key.forces && own > 0 && s == 5 && i == own + 1)
                offer(v[i][s] + kInfluenceUnitLoad, positions[i]);
        }
        out[c] = {best, at};
    }
    return out;
}

// A straight or curved segment of an influence object as the lane load
// reads it: its ends and length, and the line itself for the length of a
// cut of a curved one.
struct TLoadedSegment
{
    const TLine* line = nullptr;
    TUserDefPoint a, b;
    double length = 0;
    bool straight = true;
    TLoadedSegment() = default;
    explicit TLoadedSegment(const TLine& l)
        : line(&l), a(StartPoint(l)), b(EndPoint(l)), length(Length(l)), straight(l.r == 0)
    {}
};

// The loaded part of a segment: 0 whole, 1 from its start, 2 to its end,
// -1 none; with its ends and length.
struct TLoadedCut
{
    int control = -1;
    TUserDefPoint a, b;
    double length = 0;
};

double CutLength(const TLoadedSegment& s, const TUserDefPoint& a, const TUserDefPoint& b)
{
    if (s.straight)
        return GetDistanceOfTwoPoint(a, b);
    TLine c = *s.line;
    c.SetPoint(0, a);
    c.SetPoint(1, b);
    return Length(c);
}

double SegmentLoading(const TLoadedSegment& s, double v1, double v2, double q, TLoadedCut& cut, bool isPositiveLoading)
{
    cut.control = -1;
    cut.a = s.a;
    cut.b = s.b;
    cut.length = s.length;
    if (std::abs(v1) < 1e-4 && std::abs(v2) < 1e-4)
        return 0;
    if (!isPositiveLoading) {
        v1 = -v1;
        v2 = -v2;
    }
    const TUserDefPoint a = s.a, b = s.b;
    double r = 0;
    if (v1 >= 0 && v2 >= 0) {
        cut.control = 0;
        r = q * (v1 + v2) * s.length / 2;
    } else if (v1 > 0 && v2 < 0) {
        const double t = v1 / (v1 - v2);
        cut.b = {a.X + t * (b.X - a.X), a.Y + t * (b.Y - a.Y)};
        cut.control = 1;
        cut.length = CutLength(s, cut.a, cut.b);
        r = q * v1 * cut.length / 2;
    } else if (v1 < 0 && v2 > 0) {
        const double t = v1 / (v1 - v2);
        cut.a = {a.X + t * (b.X - a.X), a.Y + t * (b.Y - a.Y)};
        cut.control = 2;
        cut.length = CutLength(s, cut.a, cut.b);
        r = q * v2 * cut.length / 2;
    }
    return isPositiveLoading ? r : -r;
}

double CorrespondingLoading(const TLoadedSegment& s, const TLoadedCut& cut, double v1, double v2, double q)
{
    const double L = s.length;
    const auto at = [&](const TUserDefPoint& z) {
        const double t = L > 0 ? std::hypot(z.X - s.a.X, z.Y - s.a.Y) / L : 0;
        return v1 + t * (v2 - v1);
    };
    switch (cut.control) {
    case 0: return q * (v1 + v2) * L / 2;
    case 1: return q * (v1 + at(cut.b)) * cut.length / 2;
    case 2: return q * (at(cut.a) + v2) * cut.length / 2;
    default: return 0;
    }
}

// One element's influence object as numbers, as its keys read back:
// segment geometry, the 24 ordinates of each segment and the extremes of
// the forces with their positions (kExtremeKeys 0..11).
struct TElementInfluence
{
    int count = 0;
    // X of each segment's start and end rounded to 3 decimals.
    std::vector<double> startX, endX;
    // Ends and lengths of the segments, [1..count].
    std::vector<TLoadedSegment> loaded;
    void SetSegments(const TLine* lines, int n)
    {
        count = n;
        startX.assign(std::max(n, 0) + 1, 0);
        endX.assign(std::max(n, 0) + 1, 0);
        loaded.assign(1, TLoadedSegment());
        for (int k = 1; k <= n; ++k) {
            startX[k] = RoundPoint(StartPoint(lines[k]), 3).X;
            endX[k] = RoundPoint(EndPoint(lines[k]), 3).X;
            loaded.emplace_back(lines[k]);
        }
    }
    std::vector<std::array<double, 24>> ordinates; // [segment][slot - 1]
    std::array<double, 12> extreme{};
    std::array<double, 12> at{};
};

double ConcentratedLoadEffect(const TElementInfluence& e, double P, double x, int inflIndex)
{
    if (inflIndex < 1 || inflIndex > 12)
        return 0;
    const bool force = inflIndex <= 6;
    const int s = force ? inflIndex : inflIndex - 6;
    for (int k = 1; k <= e.count; ++k) {
        if (std::abs(e.startX[k] - x) < 1e-4)
            return P * e.ordinates[k][(force ? 0 : 12) + s - 1];
        if (std::abs(e.endX[k] - x) < 1e-4)
            return P * e.ordinates[k][(force ? 6 : 18) + s - 1];
    }
    return 0;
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
    // Rows 1..n of the elements are all written below (the first position,
    // then the blocks); row 0 and the unused slot 0 are zero.
    t.f.resize(ne + 1);
    t.d.resize(ne + 1);
    t.f[0].assign(std::max(n, 0) + 1, {});
    t.d[0].assign(std::max(n, 0) + 1, {});
    for (int e = 1; e <= ne; ++e) {
        t.f[e].resize(std::max(n, 0) + 1);
        t.d[e].resize(std::max(n, 0) + 1);
        t.f[e][0] = {};
        t.d[e][0] = {};
    }
    // The matrix is assembled, linked and factorised once; every position is
    // one more back substitution with the same factor.
    GangduProcessing();
    npj = 1;
    jpj = {0, 0};
    df = {TJointLoadRow{}, TJointLoadRow{0, 0, -kInfluenceUnitLoad, 0}};
    std::vector<TEndForceParts> parts;
    const auto keep = [&](int i) {
        if (SDBNum > 0)
            subDeflectionRestore();
        if (i == 1)
            parts = EndForceParts();
        CalculateAllEleEndForceNumbers(parts);
        for (int e = 1; e <= ne; ++e) {
            t.f[e][i] = allFef[e];
            t.d[e][i] = fmDis[e];
        }
    };
    if (n >= 1) {
        jpj[1] = loadedJoints[1];
        FormCompoundNodeLoad();
        SameDeflectionProcess();
        bound();
        solve();
        keep(1);
    }
    // The other positions are solved in blocks: the factor is read once per
    // block, each position's displacements equal those of its own solution.
    constexpr int kBlock = 64;
    // Without same-displacement links and released ends the end forces read
    // the displacements straight from the solver's rows (the same numbers
    // the columns would take), and only the last position's column is made.
    bool byRows = SDBNum == 0;
    for (int e = 1; e <= ne && byRows; ++e)
        byRows = !released(e, 3) && !released(e, 6);
    // The load vector of a position as FormCompoundNodeLoad makes it, from
    // one made without the joint load: the element loads do not move, so
    // every freedom but the loaded joint's takes pd + pe = +0 + pe, and the
    // joint's three take (+0 + df) + pe.
    const bool movingJointOnly = !isPrestressLoadCalculation && npj == 1 && n >= 2;
    std::vector<double> unloaded;
    if (movingJointOnly) {
        formpe();
        unloaded.assign(nj3 + 1, 0.0);
        for (int f = 1; f <= nj3; ++f)
            unloaded[f] = 0.0 + pe[f];
    }
    // The loaded joint's three values of a position (none for a joint
    // outside the frame), and its whole load vector in `column`.
    const auto jointValue = [&](int joint, int a) { return (0.0 + df[1][a]) + pe[3 * joint - 3 + a]; };
    const auto jointLoad = [&](int joint, TStiffnessMatrix::SparseLoad& load) {
        load.clear();
        if (joint >= 1 && joint <= nj)
            for (int a = 1; a <= 3; ++a)
                load.emplace_back(3 * joint - 3 + a, jointValue(joint, a));
    };
    const auto denseLoad = [&](int joint, std::vector<double>& column) {
        column.assign(unloaded.begin(), unloaded.end());
        if (joint >= 1 && joint <= nj)
            for (int a = 1; a <= 3; ++a)
                column[3 * joint - 3 + a] = jointValue(joint, a);
    };
    // Without element loads and links every freedom but the loaded joint's
    // is +0 (checked bit by bit): the loads go to the solver sparse, as
    // the loaded joint's three values.
    const bool sparseLoads =
        movingJointOnly && SDBNum == 0 &&
        std::all_of(unloaded.begin() + 1, unloaded.end(), [](double v) { return std::bit_cast<uint64_t>(v) == 0; });
    if (byRows && movingJointOnly) {
        // Then a block's loads, solution and end forces touch nothing but
        // their own work and their rows of the tables: the blocks run on the
        // program's threads, each position with the very operations of its
        // own solution. Blocks of up to 64 positions, smaller where that
        // gives every thread one (a short deck), though not below 16.
        const int threads = ParallelWorkers(n - 1);
        const int size = std::clamp((n - 1 + threads - 1) / threads, 16, kBlock);
        const int blocks = (n - 1 + size - 1) / size;
        struct TBlock
        {
            std::vector<std::vector<double>> columns;
            std::vector<TStiffnessMatrix::SparseLoad> loads;
            TStiffnessMatrix::Workspace space;
            TEndForceWork work;
        };
        std::vector<TBlock> each(ParallelWorkers(blocks));
        std::vector<double> lastSolution;
        ParallelFor(blocks, [&](int b, int worker) {
            TBlock& w = each[worker];
            const int first = 2 + b * size, last = std::min(n, first + size - 1), m = last - first + 1;
            TStiffnessMatrix::Result solved;
            if (sparseLoads) {
                w.loads.resize(m);
                for (int q = 0; q < m; ++q)
                    jointLoad(loadedJoints[first + q], w.loads[q]);
                solved = ak.SolveFactoredSparse(w.columns, w.loads, fixedDisplacement, true, w.space);
            } else {
                w.columns.resize(m);
                for (int q = 0; q < m; ++q)
                    denseLoad(loadedJoints[first + q], w.columns[q]);
                solved = ak.SolveFactoredByRows(w.columns, fixedDisplacement, w.space);
            }
            if (solved != TStiffnessMatrix::Result::Solved)
                throw TarvolaError(kSingularSystemText);
            BlockEndForces(parts, m, first, t, w.work, true, &w.space, nullptr);
            if (b == blocks - 1)
                lastSolution.swap(w.columns.back());
        });
        // The loads and displacements of the last position, as its own
        // solution leaves them.
        jpj[1] = loadedJoints[n];
        p.swap(lastSolution);
    } else {
        std::vector<std::vector<double>> block;
        std::vector<TStiffnessMatrix::SparseLoad> loads;
        TEndForceWork work;
        for (int first = 2; first <= n; first += kBlock) {
            const int last = std::min(n, first + kBlock - 1);
            block.resize(last - first + 1);
            TStiffnessMatrix::Result solved;
            if (sparseLoads) {
                loads.resize(last - first + 1);
                for (int i = first; i <= last; ++i) {
                    jpj[1] = loadedJoints[i];
                    jointLoad(loadedJoints[i], loads[i - first]);
                }
                solved = ak.SolveFactoredSparse(block, loads, fixedDisplacement, byRows);
            } else {
                for (int i = first; i <= last; ++i) {
                    jpj[1] = loadedJoints[i];
                    if (movingJointOnly)
                        denseLoad(loadedJoints[i], p);
                    else
                        FormCompoundNodeLoad();
                    SameDeflectionLoad();
                    block[i - first].swap(p);
                }
                solved = byRows ? ak.SolveFactoredByRows(block, fixedDisplacement)
                                : ak.SolveFactored(block, fixedDisplacement);
            }
            if (solved != TStiffnessMatrix::Result::Solved)
                throw TarvolaError(kSingularSystemText);
            CalculateBlockEleEndForceNumbers(parts, block, first, t, work, byRows);
        }
    }
    if (movingJointOnly)
        formpd(); // the joint loads of the last position, as its own run leaves them
    // The keys, result tables and reactions are those of the last position,
    // written as a run storing every position leaves them: the keys of the
    // element lines stand in front in the order the last two writes give.
    if (n >= 1) {
        TFloatRows earlierF, earlierD;
        if (n >= 2) {
            earlierF.resize(ne + 1);
            earlierD.resize(ne + 1);
            for (int e = 1; e <= ne; ++e) {
                earlierF[e] = t.f[e][n - 1];
                earlierD[e] = t.d[e][n - 1];
            }
        }
        for (int e = 1; e <= ne; ++e) {
            allFef[e] = t.f[e][n];
            fmDis[e] = t.d[e][n];
        }
        if (n >= 2)
            StoreAllEleEndForces(&earlierF, &earlierD);
        else
            StoreAllEleEndForces();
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
    const TInfluenceSeries none(std::max(n, 0) + 1, TInfluenceSeries::value_type{});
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
    const TDeckIndex deck(eleOlines);
    const double y0 = eleOlines.size() > 1 ? StartPoint(eleOlines[1]).Y + 20 : 20;
    for (int k = 1; k < n; ++k) {
        TLine l = SegmentLine(deck, loadedJoints, k, y0, element, f, d);
        SetLineValue(l, QStringLiteral("maxN="), extreme[1]);
        SetLineValue(l, QStringLiteral("maxQ="), extreme[2]);
        SetLineValue(l, QStringLiteral("maxM="), extreme[3]);
        out.append(l);
    }
    return out;
}

namespace {

// The loaded positions' abscissae (slot 0 unused) and the element's own
// segment (0 when none).
std::vector<double> LoadPositions(const TDeckIndex& deck, const QList<int>& joints)
{
    std::vector<double> x(joints.size(), 0);
    for (qsizetype i = 1; i < joints.size(); ++i)
        x[i] = RoundToDigits(deck.JointX(joints[i]), 3);
    return x;
}

int OwnSegment(const TDeckIndex& deck, const QList<int>& joints, int element)
{
    for (int k = 1; k + 1 < joints.size(); ++k)
        if (deck.IsOwnSegment(element, joints[k], joints[k + 1]))
            return k;
    return 0;
}

} // namespace

TOLinesSet Tappf::GetInflunceLineOlinesOfAllElements(const QList<int>& loadedJoints)
{
    const int n = int(loadedJoints.size()) - 1;
    const TInfluenceTables t = GetInfluenceOrdinates(loadedJoints);
    TOLinesSet out{TOLines()};
    if (n < 2)
        return out;
    const TDeckIndex deck(eleOlines);
    const std::vector<double> positions = LoadPositions(deck, loadedJoints);
    const double y0 = StartPoint(eleOlines[1]).Y;
    for (int e = 1; e <= ne; ++e) {
        TOLines o{TLine()};
        for (int k = 1; k < n; ++k)
            o.append(SegmentLine(deck, loadedJoints, k, y0, e, t.f[e], t.d[e]));
        const auto extremes = SeriesExtremes(t.f[e], t.d[e], n, OwnSegment(deck, loadedJoints, e), positions);
        for (int c = 0; c < 18; ++c) {
            SetLineValue(o[1], QString::fromLatin1(kExtremeKeys[c].value), extremes[c].first);
            SetLineValue(o[1], QString::fromLatin1(kExtremeKeys[c].position), extremes[c].second);
        }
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
    const TDeckIndex index(eleOlines);
    std::vector<double> deck;
    for (qsizetype i = 1; i < loadedJoints.size(); ++i)
        deck.push_back(index.JointX(loadedJoints[i]));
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
    TLoadedCut c;
    const double r = SegmentLoading(TLoadedSegment(segmentLine), v1, v2, q, c, isPositiveLoading);
    cut = segmentLine;
    cut.ControlValue = c.control;
    cut.SetPoint(0, c.a);
    cut.SetPoint(1, c.b);
    return r;
}

double GetCorrespoingdingSegmentLineLoadingValue(const TLine& segmentLine, const TLine& cut, double v1, double v2,
                                                 double q)
{
    TLoadedCut c;
    c.control = cut.ControlValue;
    c.a = StartPoint(cut);
    c.b = EndPoint(cut);
    c.length = c.control == 1 || c.control == 2 ? Length(cut) : 0;
    return CorrespondingLoading(TLoadedSegment(segmentLine), c, v1, v2, q);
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

namespace {

// Envelope of one element's influence object given as numbers.
TEleCompositForceData LaneLoadEnvelope(int loadType, int level, const TElementInfluence& infl, double span)
{
    TEleCompositForceData r;
    if (infl.count < 1)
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
    for (int k = 1; k <= infl.count; ++k) {
        const TLoadedSegment& s = infl.loaded[k];
        const std::array<double, 24>& o = infl.ordinates[k];
        const auto v = [&](char a, int i) { return o[(a == 'f' ? 0 : a == 'g' ? 6 : a == 'd' ? 12 : 18) + i - 1]; };
        for (int end = 0; end < 2; ++end)
            for (int sign = 0; sign < 2; ++sign) {
                const bool positive = sign == 0;
                const auto rows = fields(end == 1, !positive);
                for (int g = 0; g < 3; ++g) {
                    const int sg = 3 * end + g + 1;
                    TLoadedCut cut;
                    *rows[g][g] += SegmentLoading(s, v('f', sg), v('g', sg), q, cut, positive);
                    for (int c = 0; c < 3; ++c)
                        if (c != g) {
                            const int sc = 3 * end + c + 1;
                            *rows[g][c] += CorrespondingLoading(s, cut, v('f', sc), v('g', sc), q);
                        }
                }
                for (int c = 0; c < 3; ++c) {
                    const int sc = 3 * end + c + 1;
                    TLoadedCut cut;
                    *disp[end][sign][c] += SegmentLoading(s, v('d', sc), v('h', sc), q, cut, positive);
                }
            }
    }
    // The concentrated load at the extreme ordinate of each force, with the
    // other two forces of that end at the same position. Without an
    // ordinate of the sign the load is not placed at all.
    // Round-off kept in a stored extreme is no ordinate of that sign: the
    // zero is set by the largest force ordinate of the segments.
    double largest = 0;
    for (int k = 1; k <= infl.count; ++k)
        for (int sc = 1; sc <= 6; ++sc)
            largest = std::max({largest, std::abs(infl.ordinates[k][sc - 1]), std::abs(infl.ordinates[k][6 + sc - 1])});
    const double zero = kZeroOrdinateRatio * largest;
    for (int end = 0; end < 2; ++end)
        for (int sign = 0; sign < 2; ++sign) {
            const auto rows = fields(end == 1, sign == 1);
            for (int g = 0; g < 3; ++g) {
                // kExtremeKeys: largest i, largest j, smallest i, smallest j.
                const int key = 6 * sign + 3 * end + g;
                const double ordinate = infl.extreme[key];
                if (std::abs(ordinate) <= zero)
                    continue;
                const double x = infl.at[key];
                *rows[g][g] += ordinate * P * (g == 1 ? 1.2 : 1.0);
                for (int c = 0; c < 3; ++c)
                    if (c != g)
                        *rows[g][c] += ConcentratedLoadEffect(infl, P, x, 3 * end + c + 1);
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

} // namespace

TEleCompositForceData Tappf::GetElementLiveLoadCalculationData(int loadType, int level, const TOLines& inflOlines,
                                                               double span) const
{
    TElementInfluence infl;
    infl.SetSegments(inflOlines.constData(), int(inflOlines.size()) - 1);
    infl.ordinates.resize(std::max(infl.count, 0) + 1);
    static const char* const prefixes[] = {"f", "g", "d", "h"};
    for (int k = 1; k <= infl.count; ++k)
        for (int slot = 1; slot <= 24; ++slot)
            infl.ordinates[k][slot - 1] = Key(inflOlines[k], Name(prefixes[(slot - 1) / 6], (slot - 1) % 6 + 1));
    if (infl.count >= 1)
        for (int c = 0; c < 12; ++c) {
            infl.extreme[c] = Key(inflOlines[1], QString::fromLatin1(kExtremeKeys[c].value));
            infl.at[c] = Key(inflOlines[1], QString::fromLatin1(kExtremeKeys[c].position));
        }
    return LaneLoadEnvelope(loadType, level, infl, span);
}

namespace {

// What the lane load of every element takes from the deck alone: the
// segments between consecutive loaded positions, each position's abscissa as
// a key stores it, the segment end a concentrated load there takes its
// companion forces from and the segments each element owns.
struct TLaneDeck
{
    int n = 0; // loaded positions [1..n], segments [1..n - 1]
    std::vector<TLoadedSegment> segments;
    std::vector<double> storedX;
    // For a load at position i: the first segment whose start (end 0) or
    // end (1) lies at its stored abscissa, in the order the scan of
    // ConcentratedLoadEffect meets them; segment 0 when none does.
    std::vector<std::pair<int, int>> companion;
    // Segments between the two joints of each element, ascending.
    std::vector<std::vector<int>> own;

    TLaneDeck(const TDeckIndex& deck, const QList<int>& joints, const std::vector<TLine>& lines,
              const std::vector<double>& positions, int elements)
        : n(int(joints.size()) - 1)
    {
        segments.resize(n);
        std::vector<double> startX(n), endX(n);
        for (int k = 1; k < n; ++k) {
            segments[k] = TLoadedSegment(lines[k]);
            startX[k] = RoundPoint(StartPoint(lines[k]), 3).X;
            endX[k] = RoundPoint(EndPoint(lines[k]), 3).X;
        }
        storedX.assign(n + 1, 0);
        companion.assign(n + 1, {0, 0});
        for (int i = 1; i <= n; ++i) {
            storedX[i] = StoredLineValue(positions[i]);
            for (int k = 1; k < n; ++k) {
                if (std::abs(startX[k] - storedX[i]) < 1e-4) {
                    companion[i] = {k, 0};
                    break;
                }
                if (std::abs(endX[k] - storedX[i]) < 1e-4) {
                    companion[i] = {k, 1};
                    break;
                }
            }
        }
        // IsOwnSegment for every element and segment through one table of
        // the segments by their (unordered) pair of joints.
        std::unordered_map<int64_t, std::vector<int>> byJoints;
        const auto pairKey = [](int a, int b) {
            return (int64_t(std::min(a, b)) << 32) ^ int64_t(uint32_t(std::max(a, b)));
        };
        for (int k = 1; k < n; ++k)
            byJoints[pairKey(joints[k], joints[k + 1])].push_back(k);
        own.resize(elements + 1);
        for (int e = 1; e <= elements; ++e) {
            const auto it = deck.joints.find(e);
            const auto [i, j] = it == deck.joints.end() ? std::pair{-1, -1} : it->second;
            if (const auto found = byJoints.find(pairKey(i, j)); found != byJoints.end())
                own[e] = found->second;
        }
    }
};

// One element's envelope straight from its ordinates at the loaded
// positions (round-to-nearest): the numbers LaneLoadEnvelope gives for the
// influence object built from them, field for field to the bit.
//
// Every field takes one term per segment, in segment order, and then the
// concentrated load; terms of ±0 are left out, which under round-to-nearest
// changes no sum (a sum starting from +0 never becomes -0). A series of one
// sign over a segment (ends of that sign or 0) loads it whole: its own field
// and its companions each take q (v1 + v2) L / 2 of their own series, the
// term SegmentLoading and CorrespondingLoading give (for the negative sign,
// SegmentLoading's negations cancel exactly), the other sign takes nothing.
// A series changing sign over the segment goes through SegmentLoading and
// CorrespondingLoading as before.
class TLaneEnvelope
{
public:
    TLaneEnvelope(const TLaneDeck& deck, double q, double P)
        : m_deck(deck), m_q(q), m_P(P), m_stored(deck.n + 1), m_rowLargest(deck.n + 1)
    {}

    TEleCompositForceData operator()(const TInfluenceSeries& f, const TInfluenceSeries& d, const std::vector<int>& own)
    {
        const int n = m_deck.n;
        // Each position's ordinates as their keys store them (forces, then
        // displacements) and the largest of each row, and the extremes of the
        // forces (SeriesExtremes) in the same pass: the largest above 0 and
        // smallest below 0 of each series, ties keeping the first position,
        // the shear just inside the element's first own segment offered after
        // the ordinate of its position. SeriesExtremes leaves out ordinates
        // within the zero set by the largest force ordinate; the extreme of
        // the ordinates left is the extreme of all of them when that is
        // beyond the zero, and none otherwise, so the zero is applied once at
        // the end.
        const int firstOwn = own.empty() ? 0 : own.front();
        std::array<double, 6> largestForce{}, hi{}, lo{};
        std::array<int, 6> hiAt, loAt;
        hiAt.fill(1);
        loAt.fill(1);
        const auto offer = [&](int s, double v, int i) {
            if (v > hi[s]) {
                hi[s] = v;
                hiAt[s] = i;
            }
            if (v < lo[s]) {
                lo[s] = v;
                loAt[s] = i;
            }
        };
        // The rows of the series lie one after the other (their unused
        // slot 0 rounded with them): all rounded in one pass.
        static_assert(sizeof(TInfluenceSeries::value_type) == 7 * sizeof(double));
        m_roundedF.resize((size_t)7 * n);
        m_roundedD.resize((size_t)7 * n);
        m_round.Many(f[1].data(), m_roundedF.data(), (size_t)7 * n);
        m_round.Many(d[1].data(), m_roundedD.data(), (size_t)7 * n);
        for (int i = 1; i <= n; ++i) {
            std::array<double, 12>& o = m_stored[i];
            std::copy_n(m_roundedF.data() + (size_t)7 * (i - 1) + 1, 6, o.data());
            std::copy_n(m_roundedD.data() + (size_t)7 * (i - 1) + 1, 6, o.data() + 6);
            double row = 0;
            for (int s = 0; s < 6; ++s) {
                const double v = f[i][s + 1];
                row = std::max(row, std::abs(o[s]));
                largestForce[s] = std::max(largestForce[s], std::abs(v));
                offer(s, v, i);
            }
            m_rowLargest[i] = row;
            if (firstOwn > 0 && i == firstOwn)
                offer(1, f[i][2] + kInfluenceUnitLoad, i);
            if (firstOwn > 0 && i == firstOwn + 1)
                offer(4, f[i][5] + kInfluenceUnitLoad, i);
        }
        const double forceZero = kZeroOrdinateRatio * *std::max_element(largestForce.begin(), largestForce.end());
        for (int s = 0; s < 6; ++s) {
            const bool high = std::abs(hi[s]) > forceZero, low = std::abs(lo[s]) > forceZero;
            m_extreme[s] = high ? StoredLineValue(hi[s]) : 0;
            m_at[s] = high ? hiAt[s] : 1;
            m_extreme[6 + s] = low ? StoredLineValue(lo[s]) : 0;
            m_at[6 + s] = low ? loAt[s] : 1;
        }

        std::array<double, 48> r{};
        double largest = 0; // of the segments' stored force ordinates
        auto nextOwn = own.begin();
        std::array<double, 12> ownA{}, ownB{};
        for (int k = 1; k < n; ++k) {
            const double* A = m_stored[k].data();
            const double* B = m_stored[k + 1].data();
            if (nextOwn != own.end() && *nextOwn == k) {
                ++nextOwn;
                ownA = m_stored[k];
                ownB = m_stored[k + 1];
                ownA[1] = m_round(f[k][2] + kInfluenceUnitLoad);
                ownB[4] = m_round(f[k + 1][5] + kInfluenceUnitLoad);
                A = ownA.data();
                B = ownB.data();
            }
            if (A == ownA.data())
                for (int s = 0; s < 6; ++s)
                    largest = std::max({largest, std::abs(A[s]), std::abs(B[s])});
            else
                largest = std::max({largest, m_rowLargest[k], m_rowLargest[k + 1]});
            Segment(m_deck.segments[k], A, B, r);
        }

        // The concentrated load at the extreme ordinate of each force, with
        // the other two forces of that end at the same position, as
        // LaneLoadEnvelope places it.
        const double zero = kZeroOrdinateRatio * largest;
        for (int end = 0; end < 2; ++end)
            for (int sign = 0; sign < 2; ++sign)
                for (int g = 0; g < 3; ++g) {
                    const int key = 6 * sign + 3 * end + g;
                    const double ordinate = m_extreme[key];
                    if (std::abs(ordinate) <= zero)
                        continue;
                    const int base = 18 * sign + 9 * end + 3 * g;
                    r[base + g] += ordinate * m_P * (g == 1 ? 1.2 : 1.0);
                    const auto [k, atEnd] = m_deck.companion[m_at[key]];
                    if (k == 0)
                        continue;
                    const bool isOwn = std::binary_search(own.begin(), own.end(), k);
                    for (int c = 0; c < 3; ++c)
                        if (c != g) {
                            const int s = 3 * end + c;
                            double v = m_stored[k + atEnd][s];
                            if (isOwn && atEnd == 0 && s == 1)
                                v = m_round(f[k][2] + kInfluenceUnitLoad);
                            if (isOwn && atEnd == 1 && s == 4)
                                v = m_round(f[k + 1][5] + kInfluenceUnitLoad);
                            r[base + c] += m_P * v;
                        }
                }
        TEleCompositForceData out;
        static_assert(sizeof(TEleCompositForceData) == 48 * sizeof(double));
        double* fields = reinterpret_cast<double*>(&out);
        for (int c = 0; c < 48; ++c)
            r[c] /= kInfluenceUnitLoad;
        m_tenths.RoundMany(r.data(), fields, 48); // RoundToDigits(r[c], 1)
        return out;
    }

private:
    // The terms of one segment with stored ordinates A at its start and B
    // at its end (forces 0..5, displacements 6..11).
    void Segment(const TLoadedSegment& seg, const double* A, const double* B, std::array<double, 48>& r) const
    {
        std::array<double, 12> whole;
        for (int s = 0; s < 12; ++s)
            whole[s] = m_q * (A[s] + B[s]) * seg.length / 2;
        for (int end = 0; end < 2; ++end)
            for (int g = 0; g < 3; ++g) {
                const int s = 3 * end + g;
                const double v1 = A[s], v2 = B[s];
                if (std::abs(v1) < 1e-4 && std::abs(v2) < 1e-4)
                    continue;
                int sign;
                if (v1 >= 0 && v2 >= 0)
                    sign = 0;
                else if (v1 <= 0 && v2 <= 0)
                    sign = 1;
                else {
                    for (sign = 0; sign < 2; ++sign) {
                        const int base = 18 * sign + 9 * end + 3 * g;
                        TLoadedCut cut;
                        r[base + g] += SegmentLoading(seg, v1, v2, m_q, cut, sign == 0);
                        for (int c = 0; c < 3; ++c)
                            if (c != g)
                                r[base + c] += CorrespondingLoading(seg, cut, A[3 * end + c], B[3 * end + c], m_q);
                    }
                    continue;
                }
                const int base = 18 * sign + 9 * end + 3 * g;
                for (int c = 0; c < 3; ++c)
                    r[base + c] += whole[3 * end + c];
            }
        for (int s = 6; s < 12; ++s) {
            const double v1 = A[s], v2 = B[s];
            if (std::abs(v1) < 1e-4 && std::abs(v2) < 1e-4)
                continue;
            const int field = 36 + s - 6;
            if (v1 >= 0 && v2 >= 0)
                r[field] += whole[s];
            else if (v1 <= 0 && v2 <= 0)
                r[field + 6] += whole[s];
            else
                for (int sign = 0; sign < 2; ++sign) {
                    TLoadedCut cut;
                    r[field + 6 * sign] += SegmentLoading(seg, v1, v2, m_q, cut, sign == 0);
                }
        }
    }

    const TLaneDeck& m_deck;
    double m_q, m_P;
    TStoredOrdinate m_round;
    TDigitRounder m_tenths{1};
    std::vector<double> m_roundedF, m_roundedD;
    std::vector<std::array<double, 12>> m_stored;
    std::vector<double> m_rowLargest;
    std::array<double, 12> m_extreme{};
    std::array<int, 12> m_at{};
};

} // namespace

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
    // The influence objects of all elements as numbers, each as its keys
    // would read back: the text is never written.
    const int n = int(joints.size()) - 1;
    const TInfluenceTables t = GetInfluenceOrdinates(joints);
    const double span = DeckCalculationSpan(eleOlines, supOlines, joints);
    const TDeckIndex deck(eleOlines);
    const std::vector<double> positions = LoadPositions(deck, joints);
    const double y0 = StartPoint(eleOlines[1]).Y;
    std::vector<TLine> segments(n);
    for (int k = 1; k < n; ++k)
        segments[k] = SegmentGeometry(deck, joints, k, y0);
    result.comForce.resize(ne + 1);
    if (std::fegetround() == FE_TONEAREST) {
        const TLaneDeck lane(deck, joints, segments, positions, ne);
        // The elements share out over the program's threads, each thread
        // with an envelope (and its work space) of its own.
        std::vector<TLaneEnvelope> envelopes(
            ParallelWorkers(ne), TLaneEnvelope(lane, LaneUniformLoad(1, level), LaneConcentratedLoad(level, span)));
        ParallelFor(ne, [&](int i, int worker) {
            const int e = i + 1;
            result.comForce[e] = envelopes[worker](t.f[e], t.d[e], lane.own[e]);
        });
        return result;
    }
    // Other rounding modes: the influence object of each element as numbers
    // and LaneLoadEnvelope over it.
    TElementInfluence infl;
    infl.SetSegments(segments.data(), n - 1);
    infl.ordinates.resize(n);
    // Each position's ordinates are stored once and shared by the segments
    // on either side; only the shear of the element's own segment differs.
    std::vector<std::array<double, 12>> stored(n + 1);
    const TStoredOrdinate stored3;
    for (int e = 1; e <= ne; ++e) {
        const TInfluenceSeries &f = t.f[e], &d = t.d[e];
        for (int i = 1; i <= n; ++i)
            for (int s = 1; s <= 6; ++s) {
                stored[i][s - 1] = stored3(f[i][s]);
                stored[i][6 + s - 1] = stored3(d[i][s]);
            }
        for (int k = 1; k < n; ++k) {
            std::array<double, 24>& o = infl.ordinates[k];
            std::copy_n(stored[k].begin(), 6, o.begin());
            std::copy_n(stored[k + 1].begin(), 6, o.begin() + 6);
            std::copy_n(stored[k].begin() + 6, 6, o.begin() + 12);
            std::copy_n(stored[k + 1].begin() + 6, 6, o.begin() + 18);
            if (deck.IsOwnSegment(e, joints[k], joints[k + 1])) {
                o[1] = stored3(SegmentOrdinate(f, d, k, true, 2));
                o[10] = stored3(SegmentOrdinate(f, d, k, true, 11));
            }
        }
        const auto extremes = SeriesExtremes(t.f[e], t.d[e], n, OwnSegment(deck, joints, e), positions);
        for (int c = 0; c < 12; ++c) {
            infl.extreme[c] = StoredValue(extremes[c].first);
            infl.at[c] = StoredValue(extremes[c].second);
        }
        result.comForce[e] = LaneLoadEnvelope(1, level, infl, span);
    }
    return result;
}
