#include "space/SpaceLinks.h"

#include "bars/Ele3DModel.h"
#include "model/FrameModel.h"
#include "frames/OlinesFrames.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "objects/GeoEquality.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/CalcWarnings.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "tables/OlinesTables.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kDegree = std::numbers::pi / 180;

// A number of a record: the general format, never "-0".
QString Num(double v) { return FloatToStr(v + 0.0); }

QString JointPart(int ldrs, const TUserDefPoint3D& p)
{
    return QStringLiteral("LDRS=%1,jdX=%2,jdY=%3,jdZ=%4")
        .arg(ldrs)
        .arg(Num(RoundToDigits(p.X, 5)), Num(RoundToDigits(p.Y, 5)), Num(RoundToDigits(p.Z, 5)));
}

TUserDefPoint3D Plus(const TUserDefPoint3D& a, const TUserDefPoint3D& b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z}; }
TUserDefPoint3D Times(double s, const TUserDefPoint3D& a) { return {s * a.X, s * a.Y, s * a.Z}; }
TUserDefPoint3D Cross(const TUserDefPoint3D& a, const TUserDefPoint3D& b)
{
    return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}
double Dot(const TUserDefPoint3D& a, const TUserDefPoint3D& b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }
double Component(const TUserDefPoint3D& a, size_t i) { return i == 0 ? a.X : i == 1 ? a.Y : a.Z; }
TUserDefPoint3D GlobalAxis(size_t i) { return {i == 0 ? 1.0 : 0.0, i == 1 ? 1.0 : 0.0, i == 2 ? 1.0 : 0.0}; }

// A global axis square to a direction (unit vectors).
bool IsSquare(const TUserDefPoint3D& axis, const TUserDefPoint3D& d) { return std::abs(Dot(axis, d)) < 1e-9; }

// The global freedoms of one kind (moves or turns) that a support holds,
// given the directions of the drawing it leaves free: a global axis is held
// when it is square to every free direction, that is when it lies in the
// span of the held ones. Exact when the held axes span all that is held.
std::array<bool, 3> HeldAxes(const QList<TUserDefPoint3D>& free, bool& exact)
{
    std::array<bool, 3> held{};
    int count = 0;
    for (size_t i = 0; i < 3; ++i) {
        held[i] = std::all_of(free.begin(), free.end(), [&](const auto& d) { return IsSquare(GlobalAxis(i), d); });
        count += held[i] ? 1 : 0;
    }
    exact = exact && count == 3 - free.size();
    return held;
}

// The inclined-plane indicators among the link objects.
TOLinesSet SkewIndicators(const TOLinesSet& links)
{
    TOLinesSet r{TOLines()};
    for (qsizetype i = 1; i < links.size(); ++i)
        if (links[i].size() > 1 &&
            TruncToInt(GetLineValue(links[i][1], QStringLiteral("GT="))) == kSkewPlaneIndicatorGT)
            r.append(links[i]);
    return r;
}

// The placement of Pt on the element object ele of an inclined plane, as
// the 3D stream writes it: the drawing moved so that the origin indicator's
// end is at its point of space and turned so that the X-direction
// indicator's end lies on the system's x axis, in the system of the three
// indicators' points of space (x towards the second, the x-y plane through
// the third, y on its side, z = x × y). False when ele is no inclined-plane
// object or its indicators place nothing.
bool PlaceOnInclinedPlane(const TUserDefPoint& Pt, const TOLines& ele, const TOLinesSet& elements,
                          const TOLinesSet& links, TRecordPlacement& r)
{
    if (GetSkewEleOlinesSet({TOLines(), ele}, links).size() != 2)
        return false;
    const TOLinesSet dirs = GetDirectionOlinesSetOfSkewEleOlines(ele, SkewIndicators(links));
    if (dirs.size() != 4)
        return false;
    const TPointsSet3D pts = GetPointsSet3DOfNumberLineOlinesSet(dirs, elements, links);
    if (pts.size() != 4)
        return false;
    const TUserDefPoint3D toX = Plus(pts[2], Times(-1, pts[1])), toPlane = Plus(pts[3], Times(-1, pts[1]));
    const TUserDefPoint3D normal = Cross(toX, toPlane);
    if (Dot(toX, toX) == 0 || Dot(normal, normal) == 0)
        return false;
    const TUserDefPoint3D ex = Times(1 / std::sqrt(Dot(toX, toX)), toX);
    const TUserDefPoint3D ez = Times(1 / std::sqrt(Dot(normal, normal)), normal);
    const TUserDefPoint3D ey = Cross(ez, ex);
    const TUserDefPoint o = dirs[1][1].ExtractPoint(1), ox = dirs[2][1].ExtractPoint(1);
    const double t = std::atan2(RoundToDigits(ox.Y - o.Y, 5), RoundToDigits(ox.X - o.X, 5));
    r.axes.x = Plus(Times(std::cos(t), ex), Times(-std::sin(t), ey));
    r.axes.y = Plus(Times(std::sin(t), ex), Times(std::cos(t), ey));
    r.axes.n = ez;
    r.at = {TUserDefPoint3D(), Plus(pts[1], Plus(Times(Pt.X - o.X, r.axes.x), Times(Pt.Y - o.Y, r.axes.y)))};
    return true;
}

} // namespace

void SetIndicatorLengthAndAngle(TLine& line, double length, double degrees)
{
    const TUserDefPoint E = GetLineEndPoint(line);
    const double a = degrees * kDegree;
    line.SetPoint(0, {E.X - length * std::cos(a), E.Y - length * std::sin(a)});
    line.SetPoint(1, E);
}

double IndicatorLength(const TLine& line) { return RoundToDigits(GetLineLength(line), 3); }

double IndicatorAngleDegrees(const TLine& line) { return RoundToDigits(GetLineAngle(line) / kDegree, 3); }

TStringGridData NewSpacingGrid(int rows)
{
    TStringGridData g(4, 1);
    const char16_t* captions[] = {u"序号", u"Z向", u"X向", u"Y向"};
    for (int c = 0; c < 4; ++c)
        g.SetCells(c, 0, QString::fromUtf16(captions[c]));
    ResizeSpacingGrid(g, rows);
    return g;
}

void ResizeSpacingGrid(TStringGridData& grid, int rows)
{
    const int old = grid.RowCount();
    grid.SetRowCount(std::max(rows, 0) + 1);
    for (int r = old; r < grid.RowCount(); ++r)
        for (int c = 1; c < grid.ColCount(); ++c)
            grid.SetCells(c, r, QString());
    for (int r = 1; r < grid.RowCount(); ++r)
        grid.SetCells(0, r, QString::number(r));
}

TOLines SpaceLinkWithTable(const TLine& first, const TStringGridData& grid)
{
    TStringGridData cells = grid;
    TOLines o{TLine(), first};
    const TOLines table = SaveStringGridToOlines(first, cells, 1);
    for (qsizetype k = 1; k < table.size(); ++k)
        o.append(table[k]);
    return o;
}

TOLines SpaceLinkWithRecords(const TLine& first, const QStringList& records)
{
    TOLines o{TLine(), first};
    const TOLines notes = SaveRichEditTextToOlines(first, records, 1);
    for (qsizetype k = 1; k < notes.size(); ++k)
        o.append(notes[k]);
    return o;
}

void ReplaceSpaceLinkOnPage(const TLine& oldFirst, const TOLines& object)
{
    const TPageStoreRollback keepPage;
    DeleteMylinesOlinesOfLine(oldFirst);
    AppendOlinesToMylines(object);
}

TRecordAxes RecordAxesOfPlane(int coord)
{
    const TDrawingAxes3D a = DrawingAxesOfPlane(coord);
    return {a.x, a.y, DrawingNormalOfPlane(coord)};
}

TRecordPlacement PlaceRecordPoint(const TUserDefPoint& Pt, const TOLinesSet& elements, const TOLinesSet& links)
{
    TRecordPlacement r;
    for (qsizetype e = 1; e < elements.size(); ++e) {
        if (elements[e].size() < 2 || !IsPointOnOlines(Pt, elements[e]))
            continue;
        const TOLines face = GetFaceDirectionOlinesOfEleOlines(elements[e], links);
        r.at = GetPlacedCopiesOfPoint(face, Pt);
        if (r.at.size() > 1)
            r.axes = RecordAxesOfPlane(TruncToInt(GetLineValue(face[1], QStringLiteral("coord="))));
        else if (!PlaceOnInclinedPlane(Pt, elements[e], elements, links, r))
            r.at.append({Pt.X, Pt.Y, 0});
        break;
    }
    return r;
}

QString SupportRestraintRecord(const TLine& support, const TUserDefPoint3D& at, const TRecordAxes& axes, bool* exact)
{
    const std::array<bool, 3> fixed = GetSupportRestraints(support);
    // Out of the plane everything is held: the move along the normal and the
    // turns about the drawing's axes; in it what the support holds.
    QList<TUserDefPoint3D> freeMoves, freeTurns;
    if (!fixed[0])
        freeMoves << axes.x;
    if (!fixed[1])
        freeMoves << axes.y;
    if (!fixed[2])
        freeTurns << axes.n;
    bool whole = true;
    const std::array<bool, 3> moves = HeldAxes(freeMoves, whole), turns = HeldAxes(freeTurns, whole);
    if (exact)
        *exact = whole;
    static const char* const kKeys[] = {"UX", "UY", "UZ", "ROTX", "ROTY", "ROTZ"};
    QString r = JointPart(1, at);
    for (size_t i = 0; i < 6; ++i)
        r += QStringLiteral(",%1=%2").arg(QLatin1String(kKeys[i])).arg((i < 3 ? moves[i] : turns[i - 3]) ? 100 : 0);
    return r;
}

QString SupportRestraintRecord(const TLine& support, const TUserDefPoint3D& at, int coord)
{
    return SupportRestraintRecord(support, at, RecordAxesOfPlane(coord));
}

bool NodeLoadRecord(const TLine& load, const TOLinesSet& elements, const TOLinesSet& links, QStringList& records)
{
    TRecordPlacement place;
    for (const TUserDefPoint& p : {GetLineStartPoint(load), GetLineEndPoint(load)}) {
        if (IsPointOnOlinesSet(p, elements)) {
            place = PlaceRecordPoint(p, elements, links);
            break;
        }
    }
    if (place.at.size() < 2)
        return false;
    const double p = GetLineValue(load, QStringLiteral("p="));
    const TUserDefPoint3D& n = place.axes.n;
    QString part;
    if (IsCurvedLine(load)) {
        // Counter-clockwise in the drawing: about the plane's normal, one
        // component for each global axis that is not square to it.
        static const char* const kMoments[] = {",MX=", ",MY=", ",MZ="};
        const double m = RoundToDigits(p, 2);
        for (size_t i = 0; i < 3; ++i)
            if (!IsSquare(GlobalAxis(i), n))
                part +=
                    QString::fromLatin1(kMoments[i]) + Num(RoundToDigits(Component(n, i) * (load.r > 0 ? m : -m), 2));
    } else {
        // The force along its drawn direction turned into the plane, one
        // component for each global axis that is not the plane's normal.
        static const char* const kForces[] = {",PX=", ",PY=", ",PZ="};
        const double a = GetLineAngle(load);
        const TUserDefPoint3D d = Plus(Times(std::cos(a), place.axes.x), Times(std::sin(a), place.axes.y));
        for (size_t i = 0; i < 3; ++i)
            if (std::abs(Component(n, i)) < 1 - 1e-9)
                part += QString::fromLatin1(kForces[i]) + Num(RoundToDigits(p * Component(d, i), 2));
    }
    for (qsizetype k = 1; k < place.at.size(); ++k)
        records << JointPart(2, place.at[k]) + part;
    return true;
}

QStringList ExtractSpaceRestraintAndLoadRecords(const TOLines& indicator)
{
    const TOLinesSet supports = GetOlinesSetOfUseTypeInFrame(indicator, kSupportKind);
    const TOLinesSet loads = GetOlinesSetOfUseTypeInFrame(indicator, kJointLoadKind);
    const TOLinesSet elements = GetOlinesSetOfUseTypeInFrame(indicator, kEleObjectKind);
    const TOLinesSet links = GetOlinesSetOfUseTypeInFrame(indicator, kSpaceLinkKind);
    QStringList records;
    int inexact = 0;
    for (qsizetype i = 1; i < supports.size(); ++i) {
        if (supports[i].size() < 2)
            continue;
        const TLine& s = supports[i][1];
        const TUserDefPoint j = GetSupportJointPoint(s);
        TRecordPlacement place = PlaceRecordPoint(j, elements, links);
        // A support beside every element object stays where it is drawn.
        if (place.at.size() < 2)
            place.at.append({j.X, j.Y, 0});
        bool exact = true;
        for (qsizetype k = 1; k < place.at.size(); ++k)
            records << SupportRestraintRecord(s, place.at[k], place.axes, &exact);
        inexact += exact ? 0 : 1;
    }
    int skipped = 0;
    for (qsizetype i = 1; i < loads.size(); ++i) {
        if (loads[i].size() < 2)
            continue;
        if (!NodeLoadRecord(loads[i][1], elements, links, records))
            ++skipped;
    }
    if (inexact > 0)
        CalcWarning(
            QStringLiteral("有%1个斜面上的支座，其约束方向不沿整体坐标轴，约束记录只约束了沿整体坐标轴的方向，请核对")
                .arg(inexact));
    if (skipped > 0)
        CalcWarning(QStringLiteral("有%1个节点荷载的两端都不在单元上，未生成荷载记录").arg(skipped));
    return records;
}
