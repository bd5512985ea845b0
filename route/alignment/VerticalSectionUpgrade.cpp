#include "alignment/VerticalSectionUpgrade.h"

#include "alignment/VerticalSectionP.h"

#include "kernel/LineConstruct.h"
#include "persist/MyLines.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/CalcWarnings.h"
#include "records/TarvolaError.h"
#include "records/ObjectKinds.h"
#include "tables/OlinesTables.h"
#include "tables/StringGridData.h"

#include <cmath>

namespace {

// The rows of cell table `table` as points: continuous distance from the
// kilometre and metre columns, displayed chainage, elevation and radius.
struct TRow
{
    double L = 0, H = 0, R = 0;
    QString K;
};

constexpr double kMaxProfileChainage = 1e15;

// A cell that must hold a number (an empty cell reads as 0); one that does
// not read stops the conversion with its table, row and column.
double Number(const QString& text, const QString& table, int row, const char* column)
{
    double v = 0;
    if (text.isEmpty())
        return 0;
    if (!TryStrToFloat(text, v) || !std::isfinite(v))
        throw TarvolaError(QStringLiteral("纵断面%1第%2行%3“%4”不是有效数值")
                               .arg(table)
                               .arg(row)
                               .arg(QString::fromUtf8(column), text));
    return v;
}

QList<TRow> TableRows(const TOLines& o, int table, const TBrokenLink& link)
{
    const QString name = table == 1 ? QStringLiteral("变坡点") : QStringLiteral("地面线");
    TStringGridData grid(5, 1);
    LoadStringGridFromOlines(o, grid, table);
    QList<TRow> rows;
    for (int r = 1; r < grid.RowCount(); ++r) {
        const QString km = grid.Cells(1, r).trimmed(), m = grid.Cells(2, r).trimmed();
        // A row without metres is an empty row of the table.
        if (m.isEmpty())
            continue;
        Number(m, name, r, "米");
        TRow row;
        // The profile writes and draws its chainages as whole kilometres and
        // metres of 15 digits at most.
        const QString beyond =
            QStringLiteral("纵断面%1第%2行公里“%3”超出桩号的范围（绝对值须小于1E15米）").arg(name).arg(r).arg(km);
        try {
            row.L = link.GetNotBrokenLinkK(km.isEmpty() ? QStringLiteral("0") : km, m, 0);
        } catch (const TarvolaError&) {
            double kv = 0, mv = 0;
            if (TryStrToFloat(km.isEmpty() ? QStringLiteral("0") : km, kv) && TryStrToFloat(m, mv) &&
                !(std::fabs(kv * 1000 + mv) < kMaxProfileChainage))
                throw TarvolaError(beyond);
            throw TarvolaError(QStringLiteral("纵断面%1第%2行公里“%3”不是可用桩号").arg(name).arg(r).arg(km));
        }
        if (!(std::fabs(row.L) < kMaxProfileChainage))
            throw TarvolaError(beyond);
        row.K = link.GetWithBrokenLinkK(0, row.L);
        const QString h = grid.Cells(3, r).trimmed();
        if (h.isEmpty())
            throw TarvolaError(QStringLiteral("纵断面%1第%2行没有高程").arg(name).arg(r));
        row.H = Number(h, name, r, "高程");
        if (table == 1)
            row.R = Number(grid.Cells(4, r).trimmed(), name, r, "半径");
        rows.append(row);
    }
    return rows;
}

TLine PointLine(const TRow& r, bool withRadius)
{
    TLine l = CreateDefaultLine();
    Parse(l.lineStr, QStringLiteral("K="), r.K);
    Parse(l.lineStr, QStringLiteral("LenDis="), FormatFixed(r.L, 15));
    Parse(l.lineStr, QStringLiteral("H="), FormatFixed(r.H, 15));
    if (withRadius)
        Parse(l.lineStr, QStringLiteral("R="), FormatFixed(r.R, 15));
    return l;
}

} // namespace

TOLines UpgradeOldVerticalProfile(const TOLines& old, const TOLinesSet& breakTables)
{
    TLine head;
    bool found = false;
    for (qsizetype i = 1; i < old.size() && !found; ++i)
        if (TruncToInt(GetDouble(old[i].lineStr, QStringLiteral("LineType="), 0)) == 1) {
            head = old[i];
            found = true;
        }
    if (!found)
        return {};
    TVerticalSection v;
    v.SetByIndex(TVerticalSection::kHZRatio, GetLineValue(head, QStringLiteral("Ratio=")));
    v.SetByIndex(TVerticalSection::kGridDisX, GetLineValue(head, QStringLiteral("gdx=")));
    v.SetByIndex(TVerticalSection::kGridDisY, GetLineValue(head, QStringLiteral("gdy=")));
    v.SetByIndex(TVerticalSection::kTextH, 0);
    const int id = TruncToInt(GetLineValue(head, QStringLiteral("DuanLianID=")));
    for (qsizetype t = 1; t < breakTables.size(); ++t) {
        const TOLines& table = breakTables[t];
        if (table.size() < 2 || TruncToInt(GetDouble(table[1].lineStr, QStringLiteral("ID="), 0)) != id)
            continue;
        v.SetBrokenLinkName(TVerticalSection::kBrokenLinkName, GetString(table[1].lineStr, QStringLiteral("Name=")));
        v.BrokenLink().GetDataFromDuanLianObject(table);
        break;
    }
    const QList<TRow> grade = TableRows(old, 1, v.BrokenLink());
    if (grade.isEmpty())
        return {};
    TOLines points{TLine()};
    double s = grade.first().L, e = grade.first().L;
    for (const TRow& r : grade) {
        points.append(PointLine(r, true));
        s = std::min(s, r.L);
        e = std::max(e, r.L);
    }
    v.SetTurningData(points);
    TOLines ground{TLine()};
    for (const TRow& r : TableRows(old, 2, v.BrokenLink()))
        if (r.L + 0.002 > s && r.L < e + 0.002)
            ground.append(PointLine(r, false));
    if (ground.size() > 1) {
        v.SetDMLineData(ground);
        v.SetIsHasDMLine(TVerticalSection::kIsHasDMLine, true);
    }
    double grid = std::trunc(v.GetByIndex(TVerticalSection::kHZRatio) * ((e - s) / 20) / 5) * 5;
    if (grid == 0 || !std::isfinite(grid))
        grid = 25;
    v.SetByIndex(TVerticalSection::kGridDisX, grid);
    v.SetByIndex(TVerticalSection::kGridDisY, grid);
    return v.SaveToOlines();
}

int UpgradeOldVerticalProfiles(int fileVer, TOlinesSetSet& pages)
{
    if (fileVer > 0)
        return 0;
    TOLinesSet tables{TOLines()};
    for (qsizetype p = 1; p < pages.size(); ++p)
        for (qsizetype i = 1; i < pages[p].size(); ++i)
            if (pages[p][i].size() > 1 && pages[p][i][1].LineGroupUseType == kChainBreakKind)
                tables.append(pages[p][i]);
    int count = 0;
    for (qsizetype p = 1; p < pages.size(); ++p)
        for (qsizetype i = 1; i < pages[p].size(); ++i) {
            const TOLines& o = pages[p][i];
            if (o.size() < 2 || o[1].LineGroupUseType != kRoadProfileKind)
                continue;
            TOLines n;
            try {
                n = UpgradeOldVerticalProfile(o, tables);
            } catch (const TarvolaError& e) {
                // Its rows are all read before it is converted: a profile
                // with a row that does not read stays as it was stored, and
                // the user is told which row.
                CalcWarning(QStringLiteral("第%1页的旧版本纵断面未能转换，已保留原样：%2").arg(p).arg(e.message()));
                continue;
            }
            if (n.size() < 2)
                continue;
            pages[p][i] = n;
            ++count;
        }
    return count;
}
