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

// The global freedom (0 X, 1 Y, 2 Z) of a unit axis of the coordinate planes,
// and the sign it points with.
int AxisIndex(const TUserDefPoint3D& a) { return a.X != 0 ? 0 : a.Y != 0 ? 1 : 2; }
double AxisSign(const TUserDefPoint3D& a) { return a.X + a.Y + a.Z; }

// The drawing's x, y and normal in the plane coord as global freedoms.
struct TPlaneFreedoms
{
    int x, y, n;
    double nSign;
};
TPlaneFreedoms FreedomsOf(int coord)
{
    const TDrawingAxes3D a = DrawingAxesOfPlane(coord);
    const TUserDefPoint3D n = DrawingNormalOfPlane(coord);
    return {AxisIndex(a.x), AxisIndex(a.y), AxisIndex(n), AxisSign(n)};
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
    for (int r = 1; r < cells.RowCount(); ++r)
        for (int c = 1; c < cells.ColCount(); ++c)
            if (cells.Cells(c, r).trimmed().isEmpty())
                cells.SetCells(c, r, QStringLiteral("0"));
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
    DeleteMylinesOlinesOfLine(oldFirst);
    AppendOlinesToMylines(object);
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
            r.coord = TruncToInt(GetLineValue(face[1], QStringLiteral("coord=")));
        else
            r.at.append({Pt.X, Pt.Y, 0});
        break;
    }
    return r;
}

QString SupportRestraintRecord(const TLine& support, const TUserDefPoint3D& at, int coord)
{
    const std::array<bool, 3> fixed = GetSupportRestraints(support);
    const TPlaneFreedoms f = FreedomsOf(coord);
    // UX UY UZ ROTX ROTY ROTZ: out of the plane everything is held.
    std::array<bool, 6> held{};
    held[size_t(f.x)] = fixed[0];
    held[size_t(f.y)] = fixed[1];
    held[size_t(f.n)] = true;
    held[size_t(3 + f.x)] = true;
    held[size_t(3 + f.y)] = true;
    held[size_t(3 + f.n)] = fixed[2];
    static const char* const kKeys[] = {"UX", "UY", "UZ", "ROTX", "ROTY", "ROTZ"};
    QString r = JointPart(1, at);
    for (size_t i = 0; i < 6; ++i)
        r += QStringLiteral(",%1=%2").arg(QLatin1String(kKeys[i])).arg(held[i] ? 100 : 0);
    return r;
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
    const TPlaneFreedoms f = FreedomsOf(place.coord);
    QString part;
    if (IsCurvedLine(load)) {
        // Counter-clockwise in the drawing: about the plane's normal.
        static const char* const kMoments[] = {",MX=", ",MY=", ",MZ="};
        const double m = RoundToDigits(p, 2);
        part = QString::fromLatin1(kMoments[f.n]) + Num(f.nSign * (load.r > 0 ? m : -m));
    } else {
        static const char* const kForces[] = {",PX=", ",PY=", ",PZ="};
        const double a = GetLineAngle(load);
        std::array<std::pair<int, double>, 2> c{
            {{f.x, RoundToDigits(p * std::cos(a), 2)}, {f.y, RoundToDigits(p * std::sin(a), 2)}}};
        if (c[0].first > c[1].first)
            std::swap(c[0], c[1]);
        for (const auto& [axis, v] : c)
            part += QString::fromLatin1(kForces[axis]) + Num(v);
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
    for (qsizetype i = 1; i < supports.size(); ++i) {
        if (supports[i].size() < 2)
            continue;
        const TLine& s = supports[i][1];
        const TUserDefPoint j = GetSupportJointPoint(s);
        TRecordPlacement place = PlaceRecordPoint(j, elements, links);
        // A support beside every element object stays where it is drawn.
        if (place.at.size() < 2)
            place.at.append({j.X, j.Y, 0});
        for (qsizetype k = 1; k < place.at.size(); ++k)
            records << SupportRestraintRecord(s, place.at[k], place.coord);
    }
    int skipped = 0;
    for (qsizetype i = 1; i < loads.size(); ++i) {
        if (loads[i].size() < 2)
            continue;
        if (!NodeLoadRecord(loads[i][1], elements, links, records))
            ++skipped;
    }
    if (skipped > 0)
        CalcWarning(QStringLiteral("有%1个节点荷载的两端都不在单元上，未生成荷载记录").arg(skipped));
    return records;
}
