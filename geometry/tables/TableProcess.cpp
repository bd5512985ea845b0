#include "TableProcess.h"

#include "kernel/CanvasDraw.h"
#include "kernel/LineConstruct.h"
#include "kernel/TextObjects.h"
#include "objects/GeoPrimitives.h"
#include "frames/OlinesFrames.h"
#include "records/GEOUnit.h"
#include "records/NumberText.h"
#include "records/TarvolaError.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <algorithm>
#include <cmath>

namespace {
TLine Segment(const TUserDefPoint& a, const TUserDefPoint& b) { return TLineHelper::GetLineFromTwoPoint(a, b); }

// The text centred in the box; a hidden line across the box when there is no text.
void AppendCellText(TOLines& o, const TUserDefRect& cell, const QString& text, double h)
{
    const TOLines t =
        text.isEmpty() ? TOLines() : CreateCenteredTextOlinesAtPoint(MeasuringCanvas(), cell.CenterPoint(), text, 0, h);
    if (High(t) >= 1) {
        // The companion line first, so the line before the marker carries the text.
        for (qsizetype k = t.size() - 1; k >= 1; --k)
            o.append(t[k]);
    } else {
        TLine blank = Segment({cell.Left, cell.Top}, {cell.Right, cell.Top});
        blank.lsDeleted = true;
        o.append(blank);
    }
}

// Every cell of a drawn table gets its text and the hidden marker line (row
// and column from 1 in tag1, tag2) by which ReadTableObjectCells and the
// table editor read the cells back.
void AppendCellWithMarker(TOLines& o, const TUserDefRect& box, const QString& text, double h, int r, int c)
{
    AppendCellText(o, box, text, h);
    TLine marker = Segment({box.Left, box.Top}, {box.Right, box.Bottom});
    marker.lsDeleted = true;
    marker.tag1 = r + 1;
    marker.tag2 = c + 1;
    o.append(marker);
}

double TextWidth(const QString& text, double h) { return GetTextLength(MeasuringCanvas(), text, h); }

constexpr double kFixedTableTextHeight = 1.2;

struct TFixedTable
{
    QString title;
    int tableType;
    TColor colour;
    int widthRun; // letters "s" after the header text in the width of columns 2 and 3
    QList<std::pair<QString, QString>> rows;
};

const TFixedTable& ControlTable()
{
    static const TFixedTable t{QStringLiteral("钢管贝雷支架设计总控表"),
                               1,
                               0xFF0000,
                               17,
                               {{QStringLiteral("贝雷片数"), QStringLiteral("9")},
                                {QStringLiteral("是否加强贝雷梁"), QStringLiteral("否")},
                                {QStringLiteral("是否为双层"), QStringLiteral("否")},
                                {QStringLiteral("钢管直径(mm)"), QStringLiteral("539")},
                                {QStringLiteral("钢管壁厚(mm)"), QStringLiteral("12")},
                                {QStringLiteral("钢管顶板厚度(mm)"), QStringLiteral("20")},
                                {QStringLiteral("钢管底板厚度(mm)"), QStringLiteral("20")},
                                {QStringLiteral("大横梁型钢类型"), QStringLiteral("工字钢")},
                                {QStringLiteral("大横梁型钢规格"), QStringLiteral("I36")},
                                {QStringLiteral("大横梁型钢根数"), QStringLiteral("2")},
                                {QStringLiteral("大横梁截面静间距(mm)"), QStringLiteral("4")},
                                {QStringLiteral("大横梁长度(m)"), QStringLiteral("12")},
                                {QStringLiteral("小横梁型钢类型"), QStringLiteral("工字钢")},
                                {QStringLiteral("小横梁型钢规格"), QStringLiteral("I20")},
                                {QStringLiteral("小横梁长度(m)"), QStringLiteral("12")}}};
    return t;
}

const TFixedTable& LoadTable()
{
    static const TFixedTable t{QStringLiteral("支架荷载取值"),
                               2,
                               255,
                               20,
                               {{QStringLiteral("模板荷载(kN/m2)"), QStringLiteral("2.5")},
                                {QStringLiteral("人群荷载(kN/m2)"), QStringLiteral("3")},
                                {QStringLiteral("混凝土振捣与冲击(kN/m2)"), QStringLiteral("2")},
                                {QStringLiteral("混凝土容重(kN/m3)"), QStringLiteral("26")},
                                {QStringLiteral("恒载组合系数"), QStringLiteral("1.2")},
                                {QStringLiteral("活载组合系数"), QStringLiteral("1.4")}}};
    return t;
}

const TFixedTable& ScaffoldTable()
{
    static const TFixedTable t{QStringLiteral("满堂支架设计参数"),
                               3,
                               0x8000,
                               20,
                               {{QStringLiteral("支架类型"), QStringLiteral("碗扣支架")},
                                {QStringLiteral("立杆直径(mm)"), QStringLiteral("48")},
                                {QStringLiteral("立杆壁厚(mm)"), QStringLiteral("3.5")},
                                {QStringLiteral("横向步距(m)"), QStringLiteral("1.2")},
                                {QStringLiteral("竹胶板厚(mm)"), QStringLiteral("15")},
                                {QStringLiteral("是否先横后纵"), QStringLiteral("是")},
                                {QStringLiteral("纵向方木宽(cm)"), QStringLiteral("15")},
                                {QStringLiteral("纵向方木高(cm)"), QStringLiteral("15")},
                                {QStringLiteral("横向方木宽(cm)"), QStringLiteral("10")},
                                {QStringLiteral("横向方木高(cm)"), QStringLiteral("10")},
                                {QStringLiteral("小楞间距(cm)"), QStringLiteral("30")}}};
    return t;
}

TOLines DrawFixedTable(const TUserDefPoint& basePt, const TFixedTable& t, const QList<QString>& values,
                       const QDate& date)
{
    const double h = kFixedTableTextHeight;
    const QStringList header{QStringLiteral("序号"), QStringLiteral("项目"), QStringLiteral("数值")};
    QList<QStringList> cells{header};
    for (qsizetype i = 0; i < t.rows.size(); ++i)
        cells.append({QString::number(i + 2), t.rows[i].first, values[i]});
    const QString run(t.widthRun, QLatin1Char('s'));
    const QList<double> widths{TextWidth(QStringLiteral("ssssss"), h), TextWidth(header[1] + run, h),
                               TextWidth(header[2] + run, h)};
    const QList<double> heights(cells.size(), -1.3 * h);
    TOLines o;
    CreateStringTableOlines(MeasuringCanvas(), basePt, heights, o, cells, widths, h);
    double width = 0;
    for (double w : widths)
        width += w;
    double depth = 0;
    for (double r : heights)
        depth += std::fabs(r);
    const double top = basePt.Y, bottom = basePt.Y - depth, left = basePt.X, right = basePt.X + width;
    const auto text = [&](const TUserDefPoint& p, const QString& s) {
        o.append(CreateTextOlinesAtPoint(MeasuringCanvas(), p, s, 0, h).mid(1));
    };
    const double titleY = top + 1.1 * h;
    text({left, titleY}, t.title);
    const QString d = QStringLiteral("日期：") + date.toString(QStringLiteral("yyyy/MM/dd"));
    text({right - TextWidth(d + QStringLiteral("ssss"), h), titleY}, d);
    const double footY = bottom - 0.3 * h;
    text({left, footY}, QStringLiteral("制表："));
    text({(left + right) / 2, footY}, QStringLiteral("复核："));
    for (qsizetype k = 1; k < o.size(); ++k)
        o[k].LineColor = t.colour;
    SetOlinesUseTypeExceptTextAndArrow(kTableKind, o);
    SetLineValue(o[1], QStringLiteral("TableType="), t.tableType);
    return o;
}

TOLines DrawFixedTableWithDefaults(const TUserDefPoint& basePt, const TFixedTable& t, const QDate& date)
{
    QList<QString> values;
    for (const auto& row : t.rows)
        values.append(row.second);
    return DrawFixedTable(basePt, t, values, date);
}

// The first table of the type in the frame of `olines`, else an error naming it.
TOLines FirstTableOfType(const TOLines& olines, const TFixedTable& t)
{
    const TOLinesSet tables =
        GetOlinesSetOfUseTypeInFrameByValue(olines, kTableKind, QStringLiteral("TableType="), t.tableType);
    if (tables.size() < 2)
        throw TarvolaError(QStringLiteral("所在图框内没有“%1”表，操作失败！").arg(t.title));
    return tables[1];
}

QString TableTitleOfType(const TOLines& table)
{
    switch (table.size() > 1 ? int(std::lround(GetLineValue(table[1], QStringLiteral("TableType=")))) : 0) {
    case 2: return LoadTable().title;
    case 3: return ScaffoldTable().title;
    default: return ControlTable().title;
    }
}
} // namespace

void TTableProcess::CreateTableOlines(const TUserDefPoint& basePt, const TOLines& data, TOLines& result,
                                      const TLine& orgDataLine, double textHeight, const QDate& date)
{
    result = {TLine()};
    if (High(data) < 1)
        return;
    const int rows = std::max(0, int(std::lround(data[1].tagD)));
    const int cols = std::max(0, int(std::lround(data[1].r)));
    if (rows == 0 || cols == 0)
        return;
    const double h = textHeight > 0 ? textHeight : GetTableTextHeight();
    // Column 1 keeps the cells as given: a general table's first column holds data, not row numbers.
    QList<QStringList> cells(rows, QStringList(cols));
    for (qsizetype k = 2; k < data.size(); ++k) {
        const TLine& l = data[k];
        if (l.tag1 >= 0 && l.tag1 < rows && l.tag2 >= 0 && l.tag2 < cols)
            cells[l.tag1][l.tag2] = GetLineAngleBracketText(l);
    }
    // Columns fit the drawn width of their texts (a character count misjudges Chinese and Latin text).
    QList<double> widths(cols, 4 * h);
    for (int c = 0; c < cols; ++c)
        for (int r = 0; r < rows; ++r)
            widths[c] = std::max(widths[c], TextWidth(cells[r][c], h) + 2 * h);
    const double rowH = 2 * h;
    QList<double> x{basePt.X};
    for (double w : widths)
        x.append(x.last() + w);
    QList<double> y{basePt.Y};
    for (int r = 0; r < rows; ++r)
        y.append(y.last() - rowH);

    TOLines o{TLine()};
    o.append(Segment({x.first(), y.first()}, {x.last(), y.first()}));
    for (int r = 1; r <= rows; ++r)
        o.append(Segment({x.first(), y[r]}, {x.last(), y[r]}));
    for (double xi : x)
        o.append(Segment({xi, y.first()}, {xi, y.last()}));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            AppendCellWithMarker(o, TUserDefRect{x[c], y[r + 1], x[c + 1], y[r]}, cells[r][c], h, r, c);
        }
    // Title above, footer below.
    const QString title = orgDataLine.lineStr;
    if (!title.isEmpty()) {
        const TOLines t = CreateCenteredTextOlinesAtPoint(
            MeasuringCanvas(), {(x.first() + x.last()) / 2, y.first() + 1.2 * h}, title, 0, 1.3 * h);
        o.append(t.mid(1));
    }
    const double fy = y.last() - 1.2 * h;
    const QString footer[] = {QStringLiteral("日期") + date.toString(QStringLiteral("yyyy/MM/dd")),
                              QStringLiteral("制表："), QStringLiteral("   复核：")};
    const double span = (x.last() - x.first()) / 3;
    for (int i = 0; i < 3; ++i) {
        const TOLines t =
            CreateTextOlinesAtPoint(MeasuringCanvas(), {x.first() + span * i, fy + h / 2}, footer[i], 0, h);
        o.append(t.mid(1));
    }
    for (qsizetype k = 1; k < o.size(); ++k)
        o[k].LineColor = orgDataLine.LineColor;
    SetOlinesUseTypeExceptTextAndArrow(kTableKind, o);
    SetLineValue(o[1], QStringLiteral("TableType="), 1);
    result = o;
}

bool ReadTableObjectCells(const TOLines& table, TTableObjectCells& out)
{
    out = {};
    QList<std::tuple<int, int, QString>> found;
    for (qsizetype k = 2; k < table.size(); ++k) {
        const TLine& m = table[k];
        if (m.tag1 <= 0 || m.tag2 <= 0)
            continue;
        found.append({m.tag1, m.tag2, table[k - 1].pageName});
        out.Rows = std::max(out.Rows, m.tag1);
        out.Cols = std::max(out.Cols, m.tag2);
    }
    if (found.isEmpty())
        return false;
    out.Cells = QList<QStringList>(out.Rows, QStringList(out.Cols));
    for (const auto& [r, c, text] : found)
        out.Cells[r - 1][c - 1] = text;
    return true;
}

void CreateStringTableOlines(TCanvas& canvas, const TUserDefPoint& point, const QList<double>& rowHeights,
                             TOLines& olines, const QList<QStringList>& cells, const QList<double>& colWidths,
                             double textHeight)
{
    olines = {TLine()};
    if (rowHeights.isEmpty() || colWidths.isEmpty())
        return;
    double h = textHeight;
    if (h <= 0) {
        h = std::fabs(rowHeights.first());
        for (double r : rowHeights)
            h = std::min(h, std::fabs(r));
        h *= 0.6;
    }
    QList<double> x{point.X};
    for (double w : colWidths)
        x.append(x.last() + std::fabs(w));
    QList<double> y{point.Y};
    for (double r : rowHeights)
        y.append(y.last() - std::fabs(r));
    for (double yi : y) {
        TLine l = Segment({x.first(), yi}, {x.last(), yi});
        l.LineColor = 255;
        olines.append(l);
    }
    for (double xi : x) {
        TLine l = Segment({xi, y.first()}, {xi, y.last()});
        l.LineColor = 255;
        olines.append(l);
    }
    for (int r = 0; r < rowHeights.size() && r < cells.size(); ++r)
        for (int c = 0; c < colWidths.size() && c < cells[r].size(); ++c)
            AppendCellWithMarker(olines, TUserDefRect{x[c], y[r + 1], x[c + 1], y[r]}, cells[r][c], h, r, c);
    SetOlinesUseTypeExceptTextAndArrow(kTableKind, olines);
}

TOLines TTableProcess::CreateGgblControlTableOlines(const TUserDefPoint& basePt, const TLine&, const QDate& date)
{
    return DrawFixedTableWithDefaults(basePt, ControlTable(), date);
}

TOLines TTableProcess::CreateLoadBasicParameterTableOlines(const TUserDefPoint& basePt, const TLine&, const QDate& date)
{
    return DrawFixedTableWithDefaults(basePt, LoadTable(), date);
}

TOLines TTableProcess::CreateManTangBasicParameterTableOlines(const TUserDefPoint& basePt, const TLine&,
                                                              const QDate& date)
{
    return DrawFixedTableWithDefaults(basePt, ScaffoldTable(), date);
}

TOLines TTableProcess::CreateBeiLeiPianCountCalculationTableOlines(const TUserDefPoint& basePt,
                                                                   const TLine& orgDataLine, const QDate& date)
{
    static const TFixedTable t{QStringLiteral("钢管贝雷支架贝雷组数量估算表"),
                               1,
                               0xFF0000,
                               22,
                               {{QStringLiteral("提高系数"), {}},
                                {QStringLiteral("单片贝雷梁允许最大弯矩(kNm)"), QStringLiteral("PermitMaxM=")},
                                {QStringLiteral("计算最大弯矩(kNm)"), QStringLiteral("MaxM1=")},
                                {QStringLiteral("按最大弯矩计算贝雷片数n1"), QStringLiteral("n1=")},
                                {QStringLiteral("单片贝雷梁允最大剪力(kN)"), QStringLiteral("PermitMaxQ=")},
                                {QStringLiteral("计算最大剪力(kN)"), QStringLiteral("MaxQ1=")},
                                {QStringLiteral("按最大剪力计算贝雷片数n2"), QStringLiteral("n2=")},
                                {QStringLiteral("选用最大贝雷片数n"), QStringLiteral("n=")},
                                {QStringLiteral("选用贝雷组数"), QStringLiteral("BlpCount=")}}};
    QList<QString> values{FloatToStr(1.2)};
    for (qsizetype i = 1; i < t.rows.size(); ++i)
        values.append(FloatToStr(GetLineValue(orgDataLine, t.rows[i].second)));
    return DrawFixedTable(basePt, t, values, date);
}

QString TTableProcess::GetCellString(const TOLines& table, int row, int col)
{
    for (qsizetype k = 2; k < table.size(); ++k)
        if (table[k].tag1 != 0 && table[k].tag2 != 0 && table[k].tag1 == row && table[k].tag2 == col)
            return table[k - 1].pageName;
    return {};
}

double TTableProcess::GetCellStringValue(const TOLines& table, int row, int col)
{
    double v = 0;
    return TryStrToFloat(GetCellString(table, row, col), v) ? v : 0;
}

TOLines TTableProcess::GetLoadBasicParameterTable(const TOLines& olines)
{
    return FirstTableOfType(olines, LoadTable());
}

TOLines TTableProcess::GetManTangBasicParameterTable(const TOLines& olines)
{
    return FirstTableOfType(olines, ScaffoldTable());
}

TOLines TTableProcess::GetGgblControlTable(const TOLines& olines)
{
    const TFixedTable& c = ControlTable();
    const TOLinesSet tables =
        GetOlinesSetOfUseTypeInFrameByValue(olines, kTableKind, QStringLiteral("TableType="), c.tableType);
    TOLinesSet found{TOLines()};
    for (qsizetype i = 1; i < tables.size(); ++i)
        if (GetCellString(tables[i], 2, 2) == c.rows.first().first)
            found.append(tables[i]);
    if (found.size() < 2)
        throw TarvolaError(QStringLiteral("所在图框内没有“%1”表，操作失败！").arg(c.title));
    if (found.size() > 2)
        throw TarvolaError(QStringLiteral("所在图框内有多个“%1”表，请只保留一个！").arg(c.title));
    return found[1];
}

double TTableProcess::GetTableRowValue(const TOLines& table, int row)
{
    const QString text = GetCellString(table, row, 3);
    double v = 0;
    if (!text.isEmpty() && TryStrToFloat(text, v))
        return v;
    const QString item = GetCellString(table, row, 2);
    throw TarvolaError(QStringLiteral("“%1”表第%2行%3%4，操作失败！")
                           .arg(TableTitleOfType(table))
                           .arg(row)
                           .arg(item.isEmpty() ? QString() : QStringLiteral("（") + item + QStringLiteral("）"))
                           .arg(text.isEmpty() ? QStringLiteral("缺少数值") : QStringLiteral("不是数值")));
}

TLine TTableProcess::GetLoadZuHeParameterOrgDataLineOfTable(const TOLines& loadTable)
{
    TLine line = CreateDefaultLine();
    const char* keys[] = {"MuBan=", "RenQun=", "ZhengDao=", "RongZhong=", "U1=", "U2="};
    for (int i = 0; i < 6; ++i)
        SetLineValue(line, QString::fromLatin1(keys[i]), GetTableRowValue(loadTable, i + 2));
    return line;
}

TLine TTableProcess::GetLoadZuHeParameterOrgDataLine(const TOLines& olines)
{
    return GetLoadZuHeParameterOrgDataLineOfTable(GetLoadBasicParameterTable(olines));
}
