#include "segments/StagePlan.h"

#include "analysis/FrameResults.h"
#include "frames/OlinesFrames.h"
#include "builders/GirderSegments.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "lines/OlinesSorting.h"
#include "objects/GeoEquality.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "select/OlinesSelect.h"
#include "segments/ZeroFilledTables.h"
#include "tables/OlinesTables.h"
#include "table/GridAndExcelP.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kGirderSegment = 95;
constexpr int kPierSegment = 96;
constexpr int kNodeRestraint = 97;
constexpr int kTendon = 1901;

double Sgb(const TOLines& o) { return o.size() > 1 ? GetLineValue(o[1], QStringLiteral("sgb=")) : 0; }
double Num(const TOLines& o, const char* key)
{
    return o.size() > 1 ? GetLineValue(o[1], QString::fromLatin1(key)) : 0;
}

QString Name(const TOLines& o) { return o.size() > 1 ? GetLineAngleBracketText(o[1]) : QString(); }

// The truncated stage, or a value outside every stage range.
int64_t TruncStage(double v) { return std::isfinite(v) && std::abs(v) < 1e15 ? int64_t(std::trunc(v)) : INT64_MIN; }

void ClearDataCells(TStringGridData& g, int fromRow, int toRow)
{
    for (int r = std::max(1, fromRow); r <= toRow && r < g.RowCount(); ++r)
        for (int c = 1; c < g.ColCount(); ++c)
            g.SetCells(c, r, QString());
}

void NumberHeader(TStringGridData& g)
{
    for (int c = 1; c < g.ColCount(); ++c)
        g.SetCells(c, 0, QString::number(c));
}

// Writes per stage row the texts of `cells`, the column count the widest
// row + 1 (at least `minCols`).
void WriteStageRows(TStringGridData& g, const QList<QStringList>& rows, int minCols)
{
    int widest = 0;
    for (const QStringList& r : rows)
        widest = std::max(widest, int(r.size()));
    g.SetColCount(std::max(widest + 1, minCols));
    ClearDataCells(g, 1, int(rows.size()));
    for (int k = 0; k < rows.size(); ++k)
        for (int c = 0; c < rows[k].size(); ++c)
            g.SetCells(c + 1, k + 1, rows[k][c]);
    NumberHeader(g);
}

int StagesInRange(const TStagePlan& p) { return p.MaxStage >= p.MinStage ? p.MaxStage - p.MinStage + 1 : 0; }

} // namespace

TStagePlan TStagePlan::Fresh()
{
    TStagePlan p;
    p.Grid[1] = TStringGridData(5, 2);
    for (int t = 2; t <= 4; ++t)
        p.Grid[t] = TStringGridData(4, 2);
    for (int t = 1; t <= 4; ++t)
        LabelStagePlanTable(p.Grid[t]);
    return p;
}

void LabelStagePlanTable(TStringGridData& g)
{
    g.SetCells(0, 0, QStringLiteral("阶段"));
    for (int r = 1; r < g.RowCount(); ++r)
        g.SetCells(0, r, QStringLiteral("阶段%1").arg(r));
    NumberHeader(g);
}

int GetMinTimeSegment(const TOLinesSet& segments)
{
    double m = kMaxStageCount;
    for (qsizetype i = 1; i < segments.size(); ++i)
        m = std::min(m, Sgb(segments[i]));
    return int(RoundHalfEven(std::max(m, -double(kMaxStageCount))));
}

int GetMaxTimeSegment(const TOLinesSet& segments)
{
    double m = 0;
    for (qsizetype i = 1; i < segments.size(); ++i)
        m = std::max(m, Sgb(segments[i]));
    return int(RoundHalfEven(std::min(m, 2.0 * kMaxStageCount)));
}

void ProcessEleSegOlinesSet(TStagePlan& plan, const TOLinesSet& segments)
{
    plan.MaxStage = GetMaxTimeSegment(segments);
    plan.MinStage = GetMinTimeSegment(segments);
    // A range beyond the largest stage count keeps its first stages.
    if (StagesInRange(plan) > kMaxStageCount)
        plan.MaxStage = plan.MinStage + kMaxStageCount - 1;
    plan.StageCount = std::clamp(plan.MaxStage - plan.MinStage + 1, 1, kMaxStageCount);
    for (int t = 1; t <= 4; ++t) {
        plan.Grid[t].SetRowCount(plan.StageCount + 1);
        LabelStagePlanTable(plan.Grid[t]);
    }
    QList<QStringList> rows;
    for (int s = plan.MinStage; s <= plan.MaxStage; ++s) {
        QStringList row;
        for (qsizetype i = 1; i < segments.size(); ++i)
            if (Sgb(segments[i]) == s)
                row << FloatToStr(Num(segments[i], "dyh="));
        rows << row;
    }
    WriteStageRows(plan.Grid[1], rows, 1);
}

QString RestraintDescriptor(const TOLines& restraint)
{
    if (restraint.size() < 2)
        return QString();
    QString text = GetLineAngleBracketText(restraint[1]);
    const char16_t* tags[6] = {u"Ux=", u"Uy=", u"Uz=", u"θx=", u"θy=", u"θz="};
    for (int i = 1; i <= 6; ++i) {
        const double v = GetLineValue(restraint[1], QStringLiteral("d%1=").arg(i));
        if (v != 0)
            text += QString::fromUtf16(tags[i - 1]) + FloatToStr(v);
    }
    return text + QStringLiteral("XZ=1");
}

TStagePlanRenames ExtractStagePlan(const TOLines& planObject, TStagePlan& plan)
{
    TStagePlanRenames renames;
    const TOLinesSet segments = GetArrangedEleOlinesSet(GetOlinesSetOfUseTypeInFrame(planObject, kGirderSegment));
    const TOLinesSet piers = GetOlinesSetOfUseTypeInFrame(planObject, kPierSegment);
    ProcessEleSegOlinesSet(plan, segments);
    const int stages = StagesInRange(plan);

    // Tendons of the page under unique names.
    const TOLinesSet pageTendons = GetMylinesOlinesSetOfUseTypeWithFlag(kTendon, QStringLiteral("CanUse="));
    TOLinesSet tendons = pageTendons;
    MakeOlinesNamesUnique(tendons);
    for (qsizetype i = 1; i < tendons.size(); ++i)
        if (tendons[i].size() > 1 && Name(tendons[i]) != Name(pageTendons[i]))
            renames.Objects.append({pageTendons[i], tendons[i]});
    QList<QStringList> rows;
    for (int k = 0; k < stages; ++k) {
        QStringList row;
        for (qsizetype i = 1; i < tendons.size(); ++i)
            if (TruncStage(Sgb(tendons[i])) == plan.MinStage + k && tendons[i].size() > 1)
                row << GetLineAngleBracketText(tendons[i][1]);
        rows << row;
    }
    WriteStageRows(plan.Grid[2], rows, 1);

    // Segments carrying the form traveller: cantilever-cast ones from stage 1.
    rows.clear();
    for (int k = 0; k < stages; ++k) {
        const int s = plan.MinStage + k;
        QStringList row;
        for (qsizetype i = 1; i < segments.size(); ++i)
            if (s >= 1 && TruncStage(Sgb(segments[i])) == s && Num(segments[i], "HLD=") == 0)
                row << FloatToStr(Num(segments[i], "dyh="));
        rows << row;
    }
    WriteStageRows(plan.Grid[4], rows, 2);

    // Restraints named from the left, listed from the stage whose cast
    // segments first reach their anchor point.
    const TOLinesSet framed = GetOlinesSetOfUseTypeInFrame(planObject, kNodeRestraint);
    const TOLinesSet ordered = GetArrangedOlinesSetFromLeft(framed);
    TOLinesSet restraints{TOLines()};
    for (qsizetype i = 1; i < ordered.size(); ++i) {
        TOLines r = ordered[i];
        if (r.size() < 2)
            continue;
        SetLineAngleBracketText(r[1], QStringLiteral("约束=%1").arg(i));
        if (Name(r) != Name(ordered[i]))
            renames.Objects.append({ordered[i], r});
        restraints.append(r);
    }
    rows.clear();
    bool any = false;
    for (int k = 0; k < stages; ++k) {
        const int j = plan.MinStage + k;
        TOLinesSet cast{TOLines()};
        for (const TOLinesSet* set : {&segments, &piers})
            for (qsizetype i = 1; i < set->size(); ++i)
                if (Sgb((*set)[i]) <= j)
                    cast.append((*set)[i]);
        QStringList row;
        for (qsizetype i = 1; i < restraints.size(); ++i) {
            const TOLines& r = restraints[i];
            if (Num(r, "TYP=") != 0 || r.size() < 8)
                continue;
            if (IsPointOnOlinesSet(r[7].ExtractPoint(1), cast))
                row << RestraintDescriptor(r);
        }
        any = any || !row.isEmpty();
        rows << row;
    }
    if (any) {
        WriteStageRows(plan.Grid[3], rows, 1);
    } else {
        ClearDataCells(plan.Grid[3], 1, stages);
    }
    return renames;
}

void ApplyStagePlanRenames(const TStagePlanRenames& renames)
{
    const TPageStoreRollback keepPage;
    for (const auto& [was, now] : renames.Objects) {
        if (was.size() < 2)
            continue;
        DeleteMylinesOlinesOfLine(was[1]);
        AppendOlinesToMylines(now);
    }
}

void LoadStagePlan(const TOLines& o, TStagePlan& plan)
{
    for (int t = 1; t <= 4; ++t) {
        LoadStringGridFromOlines(o, plan.Grid[t], t);
        int cols = 0;
        if (o.size() > 1)
            TryTruncToInt(GetLineValue(o[1], QStringLiteral("d%1=").arg(t + 1)), cols);
        plan.Grid[t].SetColCount(cols <= 1 ? 3 : std::min(cols, kMaxStageCount));
        LabelStagePlanTable(plan.Grid[t]);
    }
    int stages = 1;
    if (o.size() > 1)
        TryTruncToInt(GetLineValue(o[1], QStringLiteral("d1=")), stages);
    plan.StageCount = std::clamp(stages, 1, kMaxStageCount);
}

TOLines StoreStagePlan(const TOLines& visible, const TStagePlan& plan)
{
    if (visible.size() < 2)
        return visible;
    TLine templ = visible[1];
    ClearLineStrAndTags(templ);
    TOLines o = visible;
    for (int t = 1; t <= 4; ++t) {
        o = ConcatOlines(o, SaveStringGridToOlinesFillingZeros(templ, plan.Grid[t], t));
    }
    SetLineValue(o[1], QStringLiteral("d1="), plan.StageCount);
    for (int t = 1; t <= 4; ++t)
        SetLineValue(o[1], QStringLiteral("d%1=").arg(t + 1), plan.Grid[t].ColCount());
    o[1].tag1 = 0;
    return o;
}

int ImportStagePlanTable(TStringGridData& grid, const QString& clipboardText)
{
    const QStringList lines = PastedTableLines(clipboardText);
    // One row per stage, as many columns as the widest line has fields:
    // checked against the plan's limits before anything is converted.
    qint64 widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, qint64(line.count(QLatin1Char('\t'))) + 1);
    CheckGridImportSize(qint64(lines.size()) + 1, widest + 1, kMaxStageCount + 1, kMaxStageCount + 1);
    QList<QStringList> fields;
    for (const QString& line : lines)
        fields.append(PastedLineFields(line));
    grid.SetRowCount(int(lines.size()) + 1);
    if (widest >= 2)
        grid.SetColCount(int(widest) + 1);
    for (int k = 1; k <= lines.size(); ++k) {
        grid.SetCells(0, k, QString::number(k));
        const QStringList& f = fields[k - 1];
        for (int j = 1; j <= f.size(); ++j)
            grid.SetCells(j, k, f[j - 1].trimmed().isEmpty() ? QStringLiteral("0") : f[j - 1]);
    }
    return int(lines.size());
}
