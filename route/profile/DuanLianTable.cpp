#include "profile/DuanLianTable.h"

#include "alignment/RouteProject.h"

#include "kernel/LineConstruct.h"

#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "table/DrawGridP.h"

#include <cmath>

namespace {

const QString kName = QStringLiteral("Name=");
const QString kId = QStringLiteral("ID=");
const QString kLineType = QStringLiteral("LineType=");

QString Fix15(double v) { return FormatFixed(v, 15); }

int TypeOf(const TLine& l) { return TruncToInt(GetDouble(l.lineStr, kLineType, 0)); }

} // namespace

QString NewDuanLianName()
{
    const TOLinesSet tables = RouteProject::GetAllPagesOlinesSetOfUseType(kChainBreakKind);
    for (int n = 1;; ++n) {
        const QString name = QStringLiteral("断链") + QString::number(n);
        bool used = false;
        for (qsizetype i = 1; i < tables.size() && !used; ++i)
            used = tables[i].size() > 1 && GetString(tables[i][1].lineStr, kName) == name;
        if (!used)
            return name;
    }
}

QString NewDuanLianId()
{
    const TOLinesSet tables = RouteProject::GetAllPagesOlinesSetOfUseType(kChainBreakKind);
    for (int n = 1;; ++n) {
        bool used = false;
        for (qsizetype i = 1; i < tables.size() && !used; ++i)
            used = tables[i].size() > 1 && GetString(tables[i][1].lineStr, kId) == QString::number(n);
        if (!used)
            return QString::number(n);
    }
}

void CheckDuanLianName(const QString& name, const TOLines& editing)
{
    if (name.trimmed().isEmpty())
        throw TarvolaError(QStringLiteral("断链名称不能为空，请输入！"));
    const TOLinesSet tables = RouteProject::GetAllPagesOlinesSetOfUseType(kChainBreakKind);
    for (qsizetype i = 1; i < tables.size(); ++i) {
        const TOLines& t = tables[i];
        if (t.size() < 2)
            continue;
        if (editing.size() > 1 && IsSameLineWithProperty(t[1], editing[1]))
            continue;
        if (GetString(t[1].lineStr, kName) == name)
            throw TarvolaError(QStringLiteral("断链名称：") + name +
                               QStringLiteral("\r在该工程中已经存在，请选择其他名称！"));
    }
}

TOLines BuildDuanLianObject(TStringGridData& grid, const QString& name, const QString& id)
{
    for (int r = 1; r < grid.RowCount(); ++r)
        for (int c = 1; c <= 2; ++c)
            if (grid.Cells(c, r).trimmed().isEmpty())
                grid.SetCells(c, r, QStringLiteral("0"));
    // Every chainage is read before anything is built.
    QList<std::pair<double, double>> rows;
    for (int r = 1; r < grid.RowCount(); ++r)
        rows.append({StrToFloat(grid.Cells(1, r).trimmed()), StrToFloat(grid.Cells(2, r).trimmed())});

    TMyDrawGrid drawn;
    drawn.SetDefaultRowHeight(2);
    drawn.SetTextH(1.6);
    drawn.ImportFromAdvstringGrid(grid, 0, 0);
    TGridTitle title;
    title.Title = QStringLiteral("断链数据表：") + name;
    title.TextH = 2;
    title.Align = 2;
    title.Color = 0xFF0000;
    drawn.SetCentreTitLe(title);
    drawn.SetBottomLeftTitle(TGridTitle());
    drawn.AutoColSize();
    drawn.SetLineColor(0xFF0000);
    drawn.SetTextColor(0xFF0000);
    TOLines gridOlines = drawn.GetGridOlines();
    if (gridOlines.size() < 2)
        return {};

    TLine templ = gridOlines[1];
    templ.lsDeleted = true;
    TOLines data{TLine()};
    double sum = 0;
    for (const auto& [k1, k2] : rows) {
        TLine l = templ;
        l.lineStr.clear();
        // "0" marks K1 > K2, "-1" K1 < K2, as stored tables have it.
        if (k1 > k2)
            Parse(l.lineStr, QStringLiteral("IsChangLian="), QStringLiteral("0"));
        else if (k1 < k2)
            Parse(l.lineStr, QStringLiteral("IsChangLian="), QStringLiteral("-1"));
        Parse(l.lineStr, QStringLiteral("K1="), Fix15(k1));
        Parse(l.lineStr, QStringLiteral("K2="), Fix15(k2));
        Parse(l.lineStr, QStringLiteral("dK="), Fix15(k1 - k2));
        Parse(l.lineStr, QStringLiteral("SumdK="), Fix15(sum));
        data.append(l);
        sum += k1 - k2;
    }
    if (data.size() > 1)
        Parse(data[1].lineStr, QStringLiteral("SumdK1="), Fix15(sum));

    TOLines out{TLine()};
    for (qsizetype i = 1; i < gridOlines.size(); ++i) {
        TLine l = gridOlines[i];
        Parse(l.lineStr, kLineType, QStringLiteral("1"));
        out.append(l);
    }
    for (qsizetype i = 1; i < data.size(); ++i) {
        TLine l = data[i];
        Parse(l.lineStr, kLineType, QStringLiteral("2"));
        out.append(l);
    }
    Parse(out[1].lineStr, kName, name);
    Parse(out[1].lineStr, kId, id);
    SetOlinesUseTypeExceptTextAndArrow(kChainBreakKind, out);
    return out;
}

bool LoadDuanLianGrid(const TOLines& table, TStringGridData& grid)
{
    TOLines drawnLines{TLine()};
    for (qsizetype i = 1; i < table.size(); ++i)
        if (TypeOf(table[i]) == 1)
            drawnLines.append(table[i]);
    if (drawnLines.size() < 2)
        return false;
    TMyDrawGrid drawn;
    drawn.SetGridOlines(drawnLines);
    grid = TStringGridData(drawn.GetColCount(), drawn.GetRowCount());
    drawn.ExportToAdvstringGrid(grid, 0, 0, true);
    return true;
}

void DrawDuanLianOlines(TCanvas& canvas, const TOLines& table)
{
    TOLines shown{TLine()};
    for (qsizetype i = 1; i < table.size(); ++i)
        if (!table[i].lsDeleted && TypeOf(table[i]) == 1)
            shown.append(table[i]);
    TMyDrawGrid::Show7690Olines(canvas, shown);
}
