#include "templates/QHJGWCoordinates.h"

#include "alignment/BrokenLinkP.h"
#include "excel/GridExchange.h"
#include "kernel/AngleText.h"
#include "kernel/LineBasics.h"
#include "kernel/LineMeasure.h"
#include "objects/GeoEquality.h"
#include "objects/GeoPrimitives.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

namespace {

QString U(const char16_t* s) { return QString::fromUtf16(s); }
QString Bool(bool b) { return b ? QStringLiteral("-1") : QStringLiteral("0"); }

bool IsBatchLine(const TLine& l) { return l.lsDeleted && l.tag1 == kQHJGWBatchTable; }

// A number of a batch cell; a bad text names its row.
double BatchNumber(const TStringGridData& batch, int col, int row)
{
    double v = 0;
    if (!TryStrToFloat(batch.Cells(col, row), v))
        throw TarvolaError(U(u"批量计算第%1行的“%2”不是有效的数字：%3")
                               .arg(row)
                               .arg(batch.Cells(col, 0).trimmed())
                               .arg(batch.Cells(col, row)));
    return v;
}

} // namespace

TOLines QHJGWSaveFormToOlines(const TOLines& orgOlines, const TOLines& zOlines, const TOLines& ptOlines,
                              const TQHJGWFormData& d)
{
    // Numbers first: a bad field leaves nothing half built.
    const double e1 = StrToFloat(d.E1);
    const double textH = StrToFloat(d.TextH);
    const double e2 = d.IsShuangPianXin ? StrToFloat(d.E2) : 0;
    const QString angle = RadianToDmsColonStr(DmsStrToRadian(d.Angle));

    TOLines r;
    for (qsizetype i = 1; i < orgOlines.size(); ++i)
        if (!IsBatchLine(orgOlines[i]))
            AppendLineToOlinesKeepZero(r, orgOlines[i]);
    DeleteOlinesCircles(r);
    if (r.size() < 2)
        throw TarvolaError(U(u"桥涵结构物没有轮廓线，保存失败！"));
    QString& s = r[1].lineStr;
    Parse(s, QStringLiteral("MBName="), d.Name);
    Parse(s, QStringLiteral("Angle="), angle);
    Parse(s, QStringLiteral("Mode="), QString::number(d.Mode));
    Parse(s, QStringLiteral("IsCalculateCircle="), Bool(d.IsCalculateCircle));
    Parse(s, QStringLiteral("IsShowPtName="), Bool(d.IsShowPtName));
    Parse(s, QStringLiteral("IsShuangPianXin="), Bool(d.IsShuangPianXin));
    Parse(s, QStringLiteral("IsShuangPianXin2="), Bool(d.IsShuangPianXin2));
    Parse(s, QStringLiteral("IsOutSideE="), Bool(d.IsOutSideE));
    Parse(s, QStringLiteral("IsOutSideE2="), Bool(d.IsOutSideE2));
    Parse(s, QStringLiteral("ShuangPianXinBZ="), QString::number(d.ShuangPianXinBZ));
    Parse(s, QStringLiteral("ShuangPianXinBZ2="), QString::number(d.ShuangPianXinBZ2));
    Parse(s, QStringLiteral("DK1="), d.DK1);
    Parse(s, QStringLiteral("E1="), FormatFixed(e1, 15));
    Parse(s, QStringLiteral("TextH="), FormatFixed(textH, 15));
    if (d.IsShuangPianXin) {
        Parse(s, QStringLiteral("DK2="), d.DK2);
        Parse(s, QStringLiteral("E2="), FormatFixed(e2, 15));
    }
    for (const auto& [index, name] : d.ZRows) {
        if (index < 1 || index >= zOlines.size())
            continue;
        TLine c = zOlines[index];
        Parse(c.lineStr, QStringLiteral("PtName="), name);
        AppendLineToOlinesKeepZero(r, c);
    }
    for (qsizetype i = 1; i < r.size(); ++i)
        Parse(r[i].lineStr, QStringLiteral("org="), QStringLiteral("1"));
    for (const auto& [index, name] : d.PtRows) {
        if (index < 1 || index >= ptOlines.size())
            continue;
        TLine c = ptOlines[index];
        Parse(c.lineStr, QStringLiteral("PtName="), name);
        DeleteKey(c.lineStr, QStringLiteral("org="));
        c.lsDeleted = true;
        c.tag1 = 100;
        AppendLineToOlinesKeepZero(r, c);
    }
    SetOlinesLineColor(0xFF0000, r);
    // The batch rows are data lines, never own lines of the structure.
    TLine templ = r[1];
    DeleteKey(templ.lineStr, QStringLiteral("org="));
    TOLines grid;
    ReadGridToOlines(d.Batch, templ, kQHJGWBatchTable, grid, false);
    for (qsizetype i = 1; i < grid.size(); ++i)
        r.append(grid[i]);
    return r;
}

QList<TQHJGWPoint> QHJGWPlacedPoints(const TOLines& placed, bool withCircles)
{
    QList<TQHJGWPoint> out;
    int circle = 0, named = 0, other = 0;
    for (qsizetype i = 1; i < placed.size(); ++i) {
        const TLine& l = placed[i];
        if (!IsCircleLine(l))
            continue;
        ++circle;
        const bool isNamed = l.tag1 == 100;
        const int sort = isNamed ? ++named : ++other;
        if (!isNamed && !withCircles)
            continue;
        TQHJGWPoint p;
        p.CircleIndex = circle;
        p.SortIndex = sort;
        p.Name = GetString(l.lineStr, QStringLiteral("PtName="),
                           (isNamed ? QStringLiteral("P") : QStringLiteral("Z")) + QString::number(sort));
        p.X = l.po.Y;
        p.Y = l.po.X;
        out.append(p);
    }
    return out;
}

void QHJGWApplyBatchRow(TOLines& structure, const TStringGridData& batch, int row, bool twoPoints)
{
    if (structure.size() < 2)
        return;
    const double e1 = BatchNumber(batch, 2, row);
    const double e2 = twoPoints ? BatchNumber(batch, 4, row) : 0;
    QString& s = structure[1].lineStr;
    Parse(s, QStringLiteral("DK1="), batch.Cells(1, row).trimmed());
    Parse(s, QStringLiteral("E1="), FormatFixed(e1, 15));
    if (twoPoints) {
        Parse(s, QStringLiteral("DK2="), batch.Cells(3, row).trimmed());
        Parse(s, QStringLiteral("E2="), FormatFixed(e2, 15));
    }
}

TStrTable QHJGWByRowTable(const QList<TQHJGWPlacedCopy>& copies, bool withCircles, int& rows)
{
    TStrTable t;
    t.append(QStringList(6));
    t.append(QStringList{QString(), U(u"桩号"), U(u"点号"), U(u"点名"), U(u"坐标X"), U(u"坐标Y")});
    for (const TQHJGWPlacedCopy& c : copies) {
        const QString k = TBrokenLink::GetKStringFromK(c.DK1);
        for (const TQHJGWPoint& p : QHJGWPlacedPoints(c.Placed, withCircles))
            t.append(
                QStringList{QString(), k, QString::number(p.CircleIndex), p.Name, FloatToStr(p.X), FloatToStr(p.Y)});
    }
    rows = int(t.size()) - 2;
    return t;
}

TWorkSheet QHJGWMergedSheet(const QList<TQHJGWPlacedCopy>& copies, bool withCircles)
{
    TWorkSheet sheet{QString::fromUtf16(kQHJGWMergedSheetName)};
    const QStringList titles{U(u"序号"), U(u"里程"), U(u"点号"), U(u"点名"), QStringLiteral("X"), QStringLiteral("Y")};
    for (int c = 0; c < titles.size(); ++c)
        sheet.SetText(0, c, titles[c]);
    int row = 1;
    for (const TQHJGWPlacedCopy& c : copies) {
        const QList<TQHJGWPoint> points = QHJGWPlacedPoints(c.Placed, withCircles);
        if (points.isEmpty())
            continue;
        const int first = row;
        for (const TQHJGWPoint& p : points) {
            sheet.SetNumber(row, 0, row);
            sheet.SetNumber(row, 2, p.SortIndex);
            sheet.SetText(row, 3, p.Name);
            sheet.SetNumber(row, 4, p.X, QStringLiteral(".0000"), FormatFixed(p.X, 4));
            sheet.SetNumber(row, 5, p.Y, QStringLiteral(".0000"), FormatFixed(p.Y, 4));
            ++row;
        }
        const QString k = TBrokenLink::GetKStringFromK(c.DK1);
        SetXlsCellStake(sheet, k, first + 1, 2);
        if (!sheet.Find(first, 1))
            sheet.SetText(first, 1, k);
        if (points.size() >= 3)
            sheet.MergeRange({first, 1, row - 1, 1});
    }
    // Widths from the contents, 1600 units of 1/256 character (6.25 characters) wider.
    for (int col = 0; col <= 5; ++col)
        sheet.ColumnWidths[col] = sheet.FitColumnWidth(col) + 1600.0 / 256.0;
    const TCellRange used{0, 0, row - 1, 5};
    sheet.ForEachStyle(used, [](TCellStyle& s) {
        s.HorzAlign = THorzAlign::Center;
        s.VertAlign = TVertAlign::Center;
        s.FontName = QStringLiteral("宋体");
        s.FontSize = 11;
    });
    // $FF0000 of the system's colours is blue.
    sheet.SetRangeBorders(used, true, true, kPaletteBlue);
    return sheet;
}
