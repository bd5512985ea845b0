#include "DastrelP.h"

#include "DudOzaDates.h"
#include "FuncBatchEntry.h"
#include "FuncProcessPlan.h"
#include "PluginRegister.h"
#include "PptyFrm.h"
#include "explorer/DudOzaMsgPack.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"

#include <cmath>

namespace {

bool CellDate(const IDudOzaGrid* g, int col, int row, double& v) { return TryTextToDateTime(g->Cell(col, row), v); }

bool CellInt(const IDudOzaGrid* g, int col, int row, int& v) { return TryTextToInt(g->Cell(col, row), v); }

void WriteInt(QString& s, const QString& key, qint64 v) { Parse(s, key, QString::number(v)); }

void WriteFloat15(QString& s, const QString& key, double v) { Parse(s, key, QString::number(v, 'f', 15)); }

TMsgNode IntArray(const QList<int>& v)
{
    TMsgNode a = TMsgNode::NewArray();
    for (int i : v)
        a.Add(TMsgNode::FromInt(i));
    return a;
}

} // namespace

void ProcessGridEditDone(IDudOzaGrid* grid, int col, int row)
{
    if (!grid || row < 1)
        return;
    double s = 0, e = 0;
    int d = 0;
    if (col == 2 || col == 3) {
        if (CellDate(grid, 2, row, s) && CellInt(grid, 3, row, d))
            grid->SetCell(4, row, DateNumberToText(s + d));
    } else if (col == 4) {
        if (CellDate(grid, 2, row, s) && CellDate(grid, 4, row, e))
            grid->SetCell(3, row, QString::number(DaysBetween(s, e)));
    }
}

void ProgressGridEditDone(IDudOzaGrid* grid, int col, int row)
{
    if (!grid || row < 1)
        return;
    double s = 0, e = 0;
    int d = 0;
    if (col == 4) {
        if (CellDate(grid, 3, row, s) && CellDate(grid, 4, row, e))
            grid->SetCell(5, row, QString::number(DaysBetween(s, e)));
    } else if (col == 5) {
        if (CellDate(grid, 3, row, s) && CellInt(grid, 5, row, d))
            grid->SetCell(4, row, DateNumberToText(s + d));
    }
}

void ChainProcesses(IDudOzaGrid* grid, int row)
{
    double start = 0;
    if (!grid || row < 1 || !CellDate(grid, 2, row, start))
        return;
    double end = 0;
    for (int i = row; i < grid->RowCount(); ++i) {
        int d = 0;
        if (!CellInt(grid, 3, i, d))
            break;
        if (i > row) {
            start = end + 1;
            grid->SetCell(2, i, DateNumberToText(start));
        }
        // The dates are whole days: an end is the start's date plus d.
        start = std::floor(start);
        end = start + d;
        grid->SetCell(4, i, DateNumberToText(end));
    }
}

void PlanSpan(const IDudOzaGrid* grid, double& earliest, double& latest, QList<int>* badRows)
{
    earliest = kMaxDateTime;
    latest = kMinDateTime;
    if (!grid)
        return;
    for (int r = 1; r < grid->RowCount(); ++r) {
        bool bad = false;
        double v = 0;
        for (const int col : {2, 4}) {
            const QString text = grid->Cell(col, r).trimmed();
            if (text.isEmpty())
                continue;
            if (!TryTextToDateTime(text, v)) {
                bad = true;
                continue;
            }
            if (col == 2)
                earliest = std::min(earliest, v);
            else
                latest = std::max(latest, v);
        }
        if (bad && badRows)
            badRows->append(r);
    }
}

int ProgressState(int total, int noStart, int build, int stop, int finish)
{
    if (total > 0 && finish == total)
        return 3;
    if (stop > 0)
        return 2;
    if (build > 0 || (finish > 0 && noStart > 0))
        return 1;
    return 0;
}

// ---- the plug-in -------------------------------------------------------------

TDastrel::TDastrel() : TDudOzaPlugin(QUuid::createUuid(), QStringLiteral("Dastrel")) {}

void* TDastrel::QueryInterface(const QUuid& iid)
{
    if (iid == IDastrel::IID)
        return static_cast<IDudOzaPlugin*>(this);
    return TDudOzaPlugin::QueryInterface(iid);
}

TDudOzaPulginFormClass TDastrel::GetFormClass(TDudOzaPulginFormType formType, int id)
{
    if (formType == iefProperty)
        return [] { return new TfrmPrjProperty; };
    if (formType == iefFun && id == 0)
        return [] { return new TfrmFuncPlan; };
    if (formType == iefFun && id == 1)
        return [] { return new TfrmBatchEntry; };
    return {};
}

QStringList TDastrel::GetGridPopupMenuItems(const QString& gridId, IDudOzaGrid* grid)
{
    if (grid && grid->Tag() == kLineTypeObjectKind && gridId == kProcessGridId)
        return {QStringLiteral("连续工序"), QStringLiteral("-")};
    return TDudOzaPlugin::GetGridPopupMenuItems(gridId, grid);
}

void TDastrel::DoOnGridPopupMenuClick(int itemIndex, const QString& gridId, IDudOzaGrid* grid)
{
    if (!grid || grid->Tag() != kLineTypeObjectKind || gridId != kProcessGridId || itemIndex != 0)
        return;
    ChainProcesses(grid, grid->CurrentRow());
}

void TDastrel::DoOnRestoreGridAfter(IDudOzaGrid* grid, const QString& gridId, const TDudOzaObjectType*,
                                    const TDudOzaGridOption*)
{
    if (!grid || grid->Tag() != kLineTypeObjectKind)
        return;
    if (gridId == kProcessGridId)
        grid->SetOnEditCellDone([grid](int col, int row) { ProcessGridEditDone(grid, col, row); });
    else if (gridId == kProgressGridId)
        grid->SetOnEditCellDone([grid](int col, int row) { ProgressGridEditDone(grid, col, row); });
}

void TDastrel::DoOnSaveGridBefore(IDudOzaGrid* grid, const QString& gridId, const TDudOzaObjectType*,
                                  const TDudOzaGridOption*, bool& can)
{
    // The window's copy of the plan is older than the one a page stored.
    if (FKeepPagePlan && grid && grid->Tag() == kLineTypeObjectKind && gridId == kProcessGridId) {
        can = false;
        FKeepPagePlan = false;
    }
}

void TDastrel::DoOnSaveGridAfter(IDudOzaGrid* grid, const QString& gridId, const TDudOzaObjectType* type,
                                 const TDudOzaGridOption*)
{
    TDudOzalore* doz = Parent();
    if (!doz || !grid || gridId != kProcessGridId)
        return;
    const TDudOzaGridOption* option = type ? type->GetGridOption(kProgressGridId) : nullptr;
    TDudOzaMsgPack* pack = doz->GetMsgPack();
    TDudOzaGridData progress;
    if (!pack->HasGrid(kProgressGridId)) {
        TDudOzaMsgPack::InitializeGrid(kProgressGridId, &progress, option, true);
        progress.AutoSizeColumns(4);
    }
    pack->RestoreGrid(kProgressGridId, &progress, option);
    progress.SetRowCount(grid->RowCount());
    progress.SetColCount(std::max(progress.ColCount(), 7));
    for (int a = 1; a < grid->RowCount(); ++a) {
        progress.SetCell(0, a, grid->Cell(1, a));
        if (progress.Cell(1, a).isEmpty())
            progress.SetCell(1, a, grid->Cell(2, a));
        if (progress.Cell(2, a).isEmpty())
            progress.SetCell(2, a, grid->Cell(4, a));
    }
    pack->SaveGrid(kProgressGridId, &progress);
}

void TDastrel::Save()
{
    TDudOzaPlugin::Save();
    WriteSummary();
}

void TDastrel::WriteSummary()
{
    FKeepPagePlan = false;
    TDudOzalore* doz = Parent();
    if (!doz)
        return;
    LastBadPlanRows.clear();
    WriteProgressSummary(doz, &LastBadPlanRows);
    if (!LastBadPlanRows.isEmpty()) {
        QStringList rows;
        for (int r : LastBadPlanRows)
            rows << QString::number(r);
        ShowMessageBox(QStringLiteral("工序计划第%1行的计划日期无法识别，已不计入计划开始和结束时间。")
                           .arg(rows.join(QStringLiteral("、"))),
                       MB_OK | MB_ICONWARNING, GetHostAppTitle());
    }
}

void WriteProgressSummary(TDudOzalore* doz, QList<int>* badRows)
{
    if (!doz)
        return;
    TDudOzaMsgPack* pack = doz->GetMsgPack();
    QString& p = doz->PropertyStr;
    TDudOzaGridData grid;
    pack->RestoreGrid(kProcessGridId, &grid, nullptr);

    // 1..3: the plan's names and span.
    TMsgNode& process = pack->ForcePath(QStringLiteral("Process"));
    process = TMsgNode::NewMap();
    TMsgNode& list = process.ForcePath(QStringLiteral("List"));
    list = TMsgNode::NewArray();
    for (int r = 1; r < grid.RowCount(); ++r)
        list.Add(TMsgNode::FromStr(grid.Cell(1, r)));
    double earliest = 0, latest = 0;
    PlanSpan(&grid, earliest, latest, badRows);
    WriteFloat15(p, QStringLiteral("PlanStartTime="), earliest);
    WriteFloat15(p, QStringLiteral("PlanEndTime="), latest);

    // 4..8: the progress states.
    const TDudOzaObjectType* type = doz->GetObjectType();
    const TDudOzaGridOption* option = type ? type->GetGridOption(kProgressGridId) : nullptr;
    TDudOzaGridData progress;
    pack->RestoreGrid(kProgressGridId, &progress, option);
    const int total = std::max(0, progress.RowCount() - 1);
    QList<int> noStart, build, stop, finish;
    if (progress.ColCount() < 7 && total > 0)
        progress.SetColCount(7);
    for (int r = 1; r < progress.RowCount(); ++r) {
        const QString s = progress.Cell(6, r);
        if (s.isEmpty() || s == kStateNoStart) {
            if (s.isEmpty())
                progress.SetCell(6, r, kStateNoStart);
            noStart << r - 1;
        } else if (s == kStateBuild) {
            build << r - 1;
        } else if (s == kStateStop) {
            stop << r - 1;
        } else if (s == kStateFinish) {
            finish << r - 1;
        }
    }
    pack->SaveGrid(kProgressGridId, &progress);
    // Saving the grid may add a member to the pack: the node is looked up again.
    TMsgNode& summary = pack->ForcePath(QStringLiteral("Process"));
    WriteInt(p, QStringLiteral("ProcessCount="), total);
    WriteInt(p, QStringLiteral("NoStartProcessCount="), noStart.size());
    WriteInt(p, QStringLiteral("BuildProcessCount="), build.size());
    WriteInt(p, QStringLiteral("StopProcessCount="), stop.size());
    WriteInt(p, QStringLiteral("FinishProcessCount="), finish.size());
    const int state =
        ProgressState(total, int(noStart.size()), int(build.size()), int(stop.size()), int(finish.size()));
    WriteInt(p, QStringLiteral("CurState="), state);
    const std::pair<const char*, const QList<int>*> lists[] = {
        {"NoStartList", &noStart}, {"BuildList", &build}, {"StopList", &stop}, {"FinishList", &finish}};
    for (const auto& [name, rows] : lists)
        if (!rows->isEmpty())
            summary.ForcePath(QString::fromLatin1(name)) = IntArray(*rows);
    summary.ForcePath(QStringLiteral("Count")) = TMsgNode::FromInt(total);
    summary.ForcePath(QStringLiteral("NoStartCount")) = TMsgNode::FromInt(noStart.size());
    summary.ForcePath(QStringLiteral("BuildCount")) = TMsgNode::FromInt(build.size());
    summary.ForcePath(QStringLiteral("StopCount")) = TMsgNode::FromInt(stop.size());
    summary.ForcePath(QStringLiteral("FinishCount")) = TMsgNode::FromInt(finish.size());
    summary.ForcePath(QStringLiteral("CurState")) = TMsgNode::FromInt(state);

    // 9..11: marks.
    doz->ClearMarkOlines();
    WriteInt(p, QStringLiteral("Mark.1.Flag="), 0);
    if (state == 1 || state == 2) {
        WriteInt(p, QStringLiteral("Mark.1.Flag="), 1);
        WriteInt(p, QStringLiteral("Mark.1.FlagPosition="), 2);
        WriteInt(p, QStringLiteral("Mark.1.FlagColor="), state == 1 ? 16711680 : 8388736);
    } else if (state == 3) {
        // A spacing below the fill's limit (typed before the page refused
        // it) fills at the default spacing instead of failing every save.
        double dis = ReadSplitDis(p);
        if (!(dis >= kMinSplitDis))
            dis = 1;
        const int dir = int(std::lround(GetDouble(p, QStringLiteral("BuildDirection="), 1)));
        doz->CreateMarkOlinesByFillOrgOlines(TBuildDirection(std::clamp(dir, 0, 3)), 1.0, dis, TColor(7504122));
    }
    WriteInt(p, QStringLiteral("Mark.2.Flag="), 0);
    if (std::lround(GetDouble(p, QStringLiteral("ProjectPriority="), 0)) == 1) {
        WriteInt(p, QStringLiteral("Mark.2.Flag="), 1);
        WriteInt(p, QStringLiteral("Mark.2.FlagPosition="), 1);
        WriteInt(p, QStringLiteral("Mark.2.FlagColor="), 255);
    }
}
