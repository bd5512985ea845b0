#pragma once
// Plane-frame model objects: the object kinds and keys that carry a drawn
// model, the solver's element and support records, and the readers that turn
// element, load, support and link objects into the solver's tables.
//
// Units: m, kN, kN·m, kN/m, kPa, kN/m³, m², m⁴, °C; angles in radians from the
// X axis, anticlockwise positive; joint j owns freedoms 3j-2 (X), 3j-1 (Y), 3j.
#include "kernel/LineBasics.h"
#include "records/ObjectKinds.h"
#include "kernel/LineMeasure.h"
#include "lines/SpanIndex.h"
#include "records/DigitRounder.h"
#include "records/PubTypes.h"

#include <QList>
#include <QString>
#include <array>
#include <vector>

// Object kinds of a plane-frame model (kind of line 1 of the object).

// Points closer than this are one point (joints, loads, supports).
inline constexpr double kJointTolerance = 1e-4;

struct TEleSecData
{
    double I0 = 0;
    double A0 = 0;
    double pTopArea = 0;
    double pBtmArea = 0;
    double pTopDis = 0;
    double pBtmDis = 0;
    double gTopArea = 0;
    double gBtmArea = 0;
    double gTopDis = 0;
    double gBtmDis = 0;
};

struct TEleSecData2
{
    TEleSecData iSecData;
    TEleSecData jSecData;
};

// One element as read from its line.
struct TEleData
{
    QString secName1;
    QString secName2;
    double secYsi = 0;
    double secYxi = 0;
    double secH = 0;
    double secYsj = 0;
    double secYxj = 0;
    double Areai = 0;
    double Areaj = 0;
    double area = 0;
    double Iyi = 0;
    double Iyj = 0;
    double Iy = 0;
    double netIyi = 0;
    double netAreai = 0;
    double netSecYsi = 0;
    double netSecYxi = 0;
    double netIyj = 0;
    double netAreaj = 0;
    double netSecYsj = 0;
    double netSecYxj = 0;
    double r = 0;
    double u = 0;
    double qm = 0;
    int32_t eleType = 0;
    double alfa = 0;
    double t1 = 0;
    double t2 = 0;
    double E = 0;
    double top = 0;
    double lk = 0;
    TEleSecData2 workData;
};

// One support.
struct TSupportData
{
    int32_t supportType = 0;
    double r1 = 0;
    double r2 = 0;
    double r3 = 0;
    double d1 = 0;
    double d2 = 0;
    double d3 = 0;
    double e1 = 0;
    double e2 = 0;
    double e3 = 0;
    int32_t jdh = 0;
    double V = 0;
    double H = 0;
    double M = 0;
    int32_t fx1 = 0;
    int32_t fx2 = 0;
    int32_t fx3 = 0;
    TUserDefPoint supPt;
};

// The working section of one element in a construction stage.
struct TEleWorkData
{
    double I0i = 0;
    double A0i = 0;
    double ysi = 0;
    double yxi = 0;
    double I0j = 0;
    double A0j = 0;
    double ysj = 0;
    double yxj = 0;
    double pAsi = 0;
    double pSecYsi = 0;
    double pAsj = 0;
    double pSecYsj = 0;
    double ny = 0;
    double Ep = 0;
};
// Indexed by element number (slot 0 unused).
using TEleWorkDataSet = QList<TEleWorkData>;

// Solver load tables; every list is 1-based with an empty slot 0.
using TJointLoadRow = std::array<double, 4>;         // [-, FX, FY, M]
using TEleLoadIndex = std::array<int32_t, 3>;        // [-, element, load type]
using TEleLoadRow = std::array<double, 6>;           // [-, q1, q2, a, c, L]
using TSameDisplacementRow = std::array<int32_t, 3>; // [-, larger freedom, smaller freedom]

struct TJointLoadTable
{
    QList<int32_t> jpj{0};
    QList<TJointLoadRow> df{TJointLoadRow{}};
    int count() const { return int(jpj.size()) - 1; }
    void append(int joint, double fx, double fy, double m)
    {
        jpj.append(joint);
        df.append({0, fx, fy, m});
    }
};

struct TEleLoadTable
{
    QList<TEleLoadIndex> Loadxx{TEleLoadIndex{}};
    QList<TEleLoadRow> dff{TEleLoadRow{}};
    int count() const { return int(Loadxx.size()) - 1; }
    void append(int element, int type, double q1, double q2, double a, double c, double L)
    {
        Loadxx.append({0, element, type});
        dff.append({0, q1, q2, a, c, L});
    }
};

// Small geometry of the model objects; IsSamePoint and IsCurvedLine come
// from the kernel.
namespace FrameGeo {
TUserDefPoint StartPoint(const TLine& line);
TUserDefPoint EndPoint(const TLine& line);
double Length(const TLine& line);
// Direction of the chord from start to end, in [0, 2π).
double Angle(const TLine& line);
TUserDefPoint MiddlePoint(const TLine& line);
bool IsPointOnSegment(const TUserDefPoint& p, const TLine& line, double tol = kJointTolerance);
TLine MakeLine(const TUserDefPoint& a, const TUserDefPoint& b);
// The lines of the object on which the point lies.
TOLines LinesAtPoint(const TUserDefPoint& p, const TOLines& o);
// True when exactly one line of the object holds both ends of the line.
bool IsLineCoveredByOlines(const TLine& line, const TOLines& o);
// The boxes of an object's lines (slot 0 unused), widened as
// IsPointOnSegment widens a line's box at the default tolerance before it
// measures: a point MayHold rejects lies on no part of the line. Many
// points tested against one object are told apart at a glance, and the
// boxes sorted by their left edge give the few that may hold a point.
class TSegmentBoxes
{
public:
    explicit TSegmentBoxes(const TOLines& o);
    bool MayHold(qsizetype i, const TUserDefPoint& p) const
    {
        const Box& b = m_boxes[size_t(i)];
        return !(p.X < b.x0 || p.X > b.x1 || p.Y < b.y0 || p.Y > b.y1);
    }
    // IsPointOnSegment(p, o[i]) of the object the boxes are of.
    bool On(const TUserDefPoint& p, const TOLines& o, qsizetype i) const
    {
        return MayHold(i, p) && IsPointOnSegment(p, o[i]);
    }
    // The lines whose boxes may hold p (every line where a bound or p is
    // not finite), ascending: no other line has p on it. The list is the
    // boxes' own, valid until the next call (one thread at a time).
    const std::vector<qsizetype>& Holding(const TUserDefPoint& p) const;

private:
    struct Box
    {
        double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    };
    std::vector<Box> m_boxes;
    // The boxes' spans in X.
    TSpanIndex m_index;
    bool m_finite = true;
    mutable std::vector<qsizetype> m_holding;
};
// IsLineCoveredByOlines with the boxes of o.
bool IsLineCoveredByOlines(const TLine& line, const TOLines& o, const TSegmentBoxes& boxes);
// Difference of two directions brought into (-π, π].
double AngleDifference(double a, double b);
} // namespace FrameGeo

TEleData GetEleDataOfLine(const TLine& line);
// Only the stiffness fields of GetEleDataOfLine (areas, inertias, eleType, E).
TEleData GetEleStiffnessOfLine(const TLine& line);
// The one set of end-release codes that make a bar pinned at both ends (no
// bending): 0 and 1. The solver, the model check, the section writers and the
// command streams all ask here; every other code keeps the bar's bending
// stiffness.
inline bool IsTrussEleCode(int code) { return code == 0 || code == 1; }
// Joint number looked up in the element object of the given page (0 when
// none, or without a page).
TSupportData GetSupportData(const TLine& line, const TOLinesSet* page = nullptr);
void SetSupportData(TLine& line, const TSupportData& data);
// The joint point of a support line (kernel/SupportSymbols.h).
TUserDefPoint GetSupportJointPoint(const TLine& line);
int GetSupportJointNumber(const TLine& supportLine, const TOLines& eleLines);
int GetJointCount(const TOLines& eleLines);
TOLines GetJointLinesOfOlines(int joint, const TOLines& eleLines);
TUserDefPoint GetJointPointOfLines(int joint, const TOLines& lines);
int GetLoadJointNumber(const TLine& loadLine, const TOLines& eleLines);
// Restraint kinds of a support line: X, Y and rotation restrained.
std::array<bool, 3> GetSupportRestraints(const TLine& supportLine);
QList<TSameDisplacementRow> GetSameDisplacementDofNumbers(const TOLines& links);
TJointLoadTable GetJointLoadData(const TOLines& loadLines, double factor, const TOLines& eleLines);
TLine GetDistributedLoadBaseLine(const TOLines& load);
// Acting line of a distributed load on the element lines; lsDeleted marks
// a load that acts on no element.
TLine GetEleDistributedLoadData(const TOLines& load, const TOLines& eleLines);
TLine GetLoadActingEleLine(const TLine& loadLine, const TOLines& eleLines, double& distance);
// A distributed load as the solver reads it: the one element it acts on,
// its intensities at the start and the end of the loaded part (in the
// element's direction), the part's distance from the element's start and its
// length, and the line that gives its direction; found is false when it acts
// on no single element.
struct TDistributedLoadOnEle
{
    bool found = false;
    TLine element;
    double q1 = 0, q2 = 0, a = 0, c = 0;
    TLine direction;
};
TDistributedLoadOnEle GetDistributedLoadOnEle(const TOLines& load, const TOLines& eleLines);
TEleLoadTable GetEleLoadCalculationData(const TOLines& eleLines, const TOLinesSet& distributedLoads,
                                        const TOLines& concentratedLoads);
// Writes "Jdh1="/"Jdh2=" into the link objects of the page; returns the links
// that joined two joints.
TOLines SetSameDisplacementDofNumbers(const TOLines& eleLines, TOLinesSet& page);
void SetEleMaterialByType(TLine& line, int type);

// Element activity in a stage: erected ("asmNum=" > 0) and not removed before.
bool IsEleActive(const TLine& line);
// IsEleActive of a line whose numeric text (NumericText) is t.
bool IsEleActiveText(const QString& t);

// GetLineValue(line, key) for t = NumericText(line), read without copies of
// the text: lines read for many keys make their numeric text once.
double NumericTextValue(const QString& t, QLatin1StringView key);
double LineNumber(const TLine& line, QLatin1StringView key);
// The value GetLineValue reads from a key after SetLineValue(line, key, v)
// wrote v into it: v rounded for storage (RoundForStorage), written to
// fifteen digits and read back. Under round-to-nearest (the mode read once,
// when the reader is made) a value below 1e7 in size is worked out without
// the text, except the smallest (not normal) doubles.
class TStoredValue
{
public:
    TStoredValue();
    double operator()(double v) const;
    // The same through the text.
    static double ThroughText(double v);

private:
    TDigitRounder m_eighths{8};
    bool m_nearest;
};
// The text SetLineValue(line, keys[i], values[i]) leaves for i = 0..count-1 in
// turn, made in one numeric text instead of one per key.
void SetLineValues(TLine& line, const QString* keys, const double* values, int count);
// SetLineValues(line, keys, first, count) followed by SetLineValues(line,
// keys, second, count), as one write of the text the two leave where that
// text is known without the first: where the line holds none of the keys, or
// holds them at its front as such a pair of writes leaves them.
class TRepeatedKeyWrite
{
public:
    // The keys are kept by reference.
    TRepeatedKeyWrite(const QString* keys, int count);
    // False, and the line untouched, where the two writes must be made. The
    // first write leaves every other key of the line reading as before.
    bool operator()(TLine& line, const double* first, const double* second) const;

private:
    // The part of t that follows the keys (all of it when it holds none);
    // -1 when the two writes must be made.
    qsizetype Rest(const QString& t) const;

    const QString* m_keys;
    int m_count;
    bool m_direct; // the keys allow the one write
};

// Warning texts of the intake.
extern const QString kTwoElementUniformLoadText;
extern const QString kFaultyDistributedLoadText;
