#include "space/SpaceLinks.h"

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

QString JointPart(int ldrs, const TUserDefPoint& p)
{
    return QStringLiteral("LDRS=%1,jdX=%2,jdY=%3,jdZ=0")
        .arg(ldrs)
        .arg(Num(RoundToDigits(p.X, 5)), Num(RoundToDigits(p.Y, 5)));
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

QString SupportRestraintRecord(const TLine& support)
{
    const int type = TruncToInt(GetLineValue(support, QStringLiteral("supportType=")));
    const std::array<bool, 3> fixed = GetSupportRestraints(support);
    auto v = [&](int i) { return fixed[size_t(i)] ? 100 : 0; };
    QString r = JointPart(1, GetSupportJointPoint(support)) +
                QStringLiteral(",UX=%1,UY=%2,ROTZ=%3,UZ=100").arg(v(0)).arg(v(1)).arg(v(2));
    if (type == 10)
        r += QStringLiteral(",ROTY=100,ROTX=100");
    return r;
}

bool NodeLoadRecord(const TLine& load, const TOLinesSet& elements, QString& record)
{
    const TUserDefPoint S = GetLineStartPoint(load), E = GetLineEndPoint(load);
    bool found = false;
    TUserDefPoint at;
    for (const TUserDefPoint& p : {S, E}) {
        if (IsPointOnOlinesSet(p, elements)) {
            at = p;
            found = true;
            break;
        }
    }
    if (!found)
        return false;
    const double p = GetLineValue(load, QStringLiteral("p="));
    record = JointPart(2, at);
    if (IsCurvedLine(load)) {
        const double m = RoundToDigits(p, 2);
        record += QStringLiteral(",MZ=") + Num(load.r > 0 ? m : -m);
    } else {
        const double a = GetLineAngle(load);
        record += QStringLiteral(",PX=") + Num(RoundToDigits(p * std::cos(a), 2)) + QStringLiteral(",PY=") +
                  Num(RoundToDigits(p * std::sin(a), 2));
    }
    return true;
}

QStringList ExtractSpaceRestraintAndLoadRecords(const TOLines& indicator)
{
    const TOLinesSet supports = GetOlinesSetOfUseTypeInFrame(indicator, kSupportKind);
    const TOLinesSet loads = GetOlinesSetOfUseTypeInFrame(indicator, kJointLoadKind);
    const TOLinesSet elements = GetOlinesSetOfUseTypeInFrame(indicator, kEleObjectKind);
    QStringList records;
    for (qsizetype i = 1; i < supports.size(); ++i)
        if (supports[i].size() > 1)
            records << SupportRestraintRecord(supports[i][1]);
    int skipped = 0;
    for (qsizetype i = 1; i < loads.size(); ++i) {
        if (loads[i].size() < 2)
            continue;
        QString r;
        if (NodeLoadRecord(loads[i][1], elements, r))
            records << r;
        else
            ++skipped;
    }
    if (skipped > 0)
        CalcWarning(QStringLiteral("有%1个节点荷载的两端都不在单元上，未生成荷载记录").arg(skipped));
    return records;
}
