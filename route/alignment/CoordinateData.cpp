#include "alignment/CoordinateData.h"

#include "alignment/CenterLineCalculate.h"
#include "alignment/TextTable.h"

#include "kernel/AngleText.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "objects/GeoPrimitives.h"
#include "objects/ObjectUtils.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <algorithm>
#include <cmath>

namespace {

const QString kLineType = QStringLiteral("LineType=");
const QString kDateFormat = QStringLiteral("yyyy/MM/dd");

QString Fix15(double v) { return FormatFixed(v, 15); }

double Num(const TLine& l, const char* key, double def = 0)
{
    double v = 0;
    return TryStrToFloat(GetString(l.lineStr, QString::fromLatin1(key), QString()), v) ? v : def;
}

// The cells of the rows the table reader takes, checked before any is
// taken: a coordinate or offset must be a number, a chainage a number with
// an optional mark before it ("#"), an angle a d:m:s angle; an empty cell
// reads as 0; no cell holds the property text's separators. The first one
// that does not raises with its row and column.
void CheckRows(const QStringList& lines, int format)
{
    struct Column
    {
        int col;
        char kind; // 'n' number, 'k' chainage, 'a' angle
    };
    const QList<Column> columns = format == 1   ? QList<Column>{{1, 'n'}, {2, 'n'}}
                                  : format == 2 ? QList<Column>{{1, 'k'}, {2, 'n'}}
                                                : QList<Column>{{1, 'k'}, {2, 'n'}, {3, 'a'}};
    const int needed = format == 3 ? 4 : 2;
    for (int r = 0; r < lines.size(); ++r) {
        if (lines[r].isEmpty())
            continue;
        const QStringList cells = lines[r].split(QLatin1Char(','));
        if (cells.size() < needed)
            continue;
        // A cell past the format's fields would be dropped unread; empty
        // ones (a trailing separator) hold nothing.
        const int fields = format == 3 ? 4 : 3;
        for (qsizetype c = fields; c < cells.size(); ++c)
            if (!cells[c].trimmed().isEmpty())
                throw TarvolaError(QStringLiteral("坐标数据第%1行“%2”的数据多于数据格式“%3”的%4项，无法读入")
                                       .arg(r + 1)
                                       .arg(lines[r], TCoordinateData::FormatHeader(format))
                                       .arg(fields));
        // The cells are kept as property-text values, which these would cut.
        for (int c = 0; c < cells.size() && c <= columns.last().col; ++c)
            if (cells[c].contains(kPropSeparator) || cells[c].contains(kPropTerminator))
                throw TarvolaError(QStringLiteral("坐标数据第%1行第%2列含有控制字符，无法读入").arg(r + 1).arg(c + 1));
        for (const Column& c : columns) {
            const QString text = cells.value(c.col).trimmed();
            if (text.isEmpty())
                continue;
            double v = 0;
            bool ok = true;
            if (c.kind == 'n') {
                ok = TryStrToFloat(text, v);
            } else if (c.kind == 'k') {
                ok = TryStrToFloat(text, v) || TryStrToFloat(text.mid(1), v);
            } else {
                try {
                    DmsStrToRadian(text);
                } catch (const TarvolaError&) {
                    ok = false;
                }
            }
            if (!ok)
                throw TarvolaError(QStringLiteral("坐标数据第%1行第%2列“%3”不是有效的%4")
                                       .arg(r + 1)
                                       .arg(c.col + 1)
                                       .arg(text)
                                       .arg(c.kind == 'n'   ? QStringLiteral("数值")
                                            : c.kind == 'k' ? QStringLiteral("桩号")
                                                            : QStringLiteral("角度")));
        }
    }
}

TOLines LinesOfType(const TOLines& o, int type)
{
    TOLines out{TLine()};
    for (qsizetype i = 1; i < o.size(); ++i)
        if (TruncToInt(GetDouble(o[i].lineStr, kLineType, 0)) == type)
            out.append(o[i]);
    return out;
}

} // namespace

TCoordinateData::TCoordinateData() { FBaseLine = GetLineFromTwoPoint({0, 0}, {1, 0}); }

QString TCoordinateData::FormatHeader(int format)
{
    switch (format) {
    case 1: return QStringLiteral("序号,X,Y");
    case 2: return QStringLiteral("序号,桩号,平距");
    case 3: return QStringLiteral("序号,桩号,平距,偏角");
    default: return {};
    }
}

void TCoordinateData::SetData(const TOLines& olines)
{
    if (olines.size() < 2)
        return;
    const TOLines table = LinesOfType(olines, 1);
    if (table.size() > 1) {
        FBaseLine = table[1];
        FShowGrid.SetGridOlines(table);
    }
    if (FShowGrid.GetRowCount() == 6) {
        const QString header = FShowGrid.GetCells(1, 2);
        FDataFormat = 1;
        for (int f = 2; f <= 3; ++f)
            if (header == FormatHeader(f))
                FDataFormat = f;
        FDate = QDate::fromString(FShowGrid.GetCells(2, 2), kDateFormat);
        FMark = FShowGrid.GetCells(6, 2);
    }
    FData = LinesOfType(olines, 2);
    FPtCount = int(FData.size()) - 1;
}

void TCoordinateData::SetDMXData(const QStringList& lines) { ReadLines(lines, nullptr); }

void TCoordinateData::SetDMXData(const QStringList& lines, const TOLines& centreLine) { ReadLines(lines, &centreLine); }

void TCoordinateData::ReadLines(const QStringList& lines, const TOLines* centreLine)
{
    if (FDataFormat >= 1 && FDataFormat <= 3)
        CheckRows(lines, FDataFormat);
    TOLines points;
    // A template without length would drop every record, so records are
    // always made from a short line.
    TLine base = FBaseLine;
    if (GetLineLength(base) < 1e-6)
        base = GetLineFromTwoPoint(GetLineStartPoint(base), GetLineStartPoint(base) + TUserDefPoint{1, 0});
    switch (FDataFormat) {
    case 1:
        ParseTextTableToOlines(base, lines, QLatin1Char(','),
                               {QStringLiteral("P="), QStringLiteral("X="), QStringLiteral("Y=")}, 0, -1, true, points);
        break;
    case 2:
        ParseTextTableToOlines(base, lines, QLatin1Char(','),
                               {QStringLiteral("P="), QStringLiteral("K="), QStringLiteral("L=")}, 0, -1, true, points);
        break;
    case 3:
        ParseTextTableToOlines(base, lines, QLatin1Char(','),
                               {QStringLiteral("P="), QStringLiteral("K="), QStringLiteral("L="), QStringLiteral("A=")},
                               0, 3, false, points);
        break;
    default: break;
    }
    if (points.isEmpty())
        points = TOLines{TLine()};
    CalculateData(points, centreLine);
    FData = points;
    FPtCount = int(points.size()) - 1;
    // Start and end chainage by position; points that could not be placed
    // on the route have no chainage and are left out.
    TOLines placed{TLine()};
    for (qsizetype i = 1; i < points.size(); ++i)
        if (!GetString(points[i].lineStr, QStringLiteral("LenDis="), QString()).isEmpty())
            placed.append(points[i]);
    std::stable_sort(placed.begin() + 1, placed.end(),
                     [](const TLine& a, const TLine& b) { return Num(a, "LenDis=") < Num(b, "LenDis="); });
    FStartK = placed.size() > 1 ? GetString(placed[1].lineStr, QStringLiteral("K="), QString()) : QStringLiteral("0");
    FEndK = placed.size() > 1 ? GetString(placed.last().lineStr, QStringLiteral("K="), QString()) : QStringLiteral("0");
}

void TCoordinateData::CalculateData(TOLines& points, const TOLines* centreLine) const
{
    if (points.size() < 2)
        return;
    TCenterLineCalculate calc;
    if (centreLine) {
        if (centreLine->size() < 2 || !calc.GetFromCs1605Olines(*centreLine))
            throw TarvolaError(
                QStringLiteral("当前工程没有路线中线对象,或有多个路线中线对象但没有框选择，请创建后再操作"));
    } else {
        // The table's own message, whatever the route model says is missing.
        bool found = false;
        try {
            found = calc.GetFromActiveCs1605Olines();
        } catch (const TarvolaError&) {}
        if (!found)
            throw TarvolaError(
                QStringLiteral("当前工程没有路线中线对象,或有多个路线中线对象但没有框选择，请创建后再操作"));
    }
    // Every point is computed aside, so a rejected chainage changes nothing.
    TOLines out = points;
    for (qsizetype i = 1; i < out.size(); ++i) {
        TLine& p = out[i];
        if (FDataFormat == 1) {
            const TLine stake = calc.GetStakeLineOfPoint({Num(p, "Y="), Num(p, "X=")});
            if (stake.lsDeleted)
                continue;
            const TLine ex = calc.GetStakeLineExFormOneStakeLine(stake);
            const double pos = GetDouble(ex.lineStr, QStringLiteral("lenDis="), 0);
            double offset = 0;
            if (TruncToInt(GetDouble(ex.lineStr, QStringLiteral("IsCenterPt="), 0)) != 1)
                offset = (TruncToInt(GetDouble(ex.lineStr, QStringLiteral("Left="), 0)) == 1 ? -1 : 1) *
                         GetLineLength(stake);
            Parse(p.lineStr, QStringLiteral("LenDis="), Fix15(pos));
            Parse(p.lineStr, QStringLiteral("K="), calc.ChainageOf(TRoutePos(pos)).Text());
            Parse(p.lineStr, QStringLiteral("L="), Fix15(offset));
            Parse(p.lineStr, QStringLiteral("A1="), Fix15(GetDouble(ex.lineStr, QStringLiteral("DirAngle="), 0)));
        } else if (FDataFormat == 2 || FDataFormat == 3) {
            const double pos =
                calc.RoutePosOf(TChainage(GetString(p.lineStr, QStringLiteral("K="), QStringLiteral("0")))).Metres();
            const double l = Num(p, "L=");
            const TLine stake =
                FDataFormat == 2 ? calc.GetStakeLine(pos, -l, -M_PI / 2) : calc.GetStakeLine(pos, l, Num(p, "A="));
            if (stake.lsDeleted)
                continue;
            const TLine ex = calc.GetStakeLineExFormOneStakeLine(stake);
            const TUserDefPoint pt = GetLineStartPoint(ex);
            Parse(p.lineStr, QStringLiteral("LenDis="), Fix15(pos));
            Parse(p.lineStr, QStringLiteral("X="), Fix15(pt.Y));
            Parse(p.lineStr, QStringLiteral("Y="), Fix15(pt.X));
            Parse(p.lineStr, QStringLiteral("A1="), Fix15(GetDouble(ex.lineStr, QStringLiteral("DirAngle="), 0)));
        }
    }
    points = out;
}

TOLines TCoordinateData::GetData()
{
    FShowGrid.SetRowCount(6);
    FShowGrid.SetColCount(2);
    FShowGrid.SetTextH(0.8);
    FShowGrid.SetDefaultRowHeight(1.0);
    const char* captions[] = {"数据格式", "计算日期", "采集点数", "起始桩号", "终止桩号", "备注"};
    for (int r = 1; r <= 6; ++r)
        FShowGrid.SetCells(r, 1, QString::fromUtf8(captions[r - 1]));
    if (!FormatHeader(FDataFormat).isEmpty())
        FShowGrid.SetCells(1, 2, FormatHeader(FDataFormat));
    FShowGrid.SetLineColor(0xFF0000);
    FShowGrid.SetCells(2, 2, FDate.toString(kDateFormat));
    FShowGrid.SetTextColor(255);
    FShowGrid.SetCells(3, 2, QString::number(FPtCount));
    FShowGrid.SetCells(4, 2, FStartK);
    FShowGrid.SetCells(5, 2, FEndK);
    FShowGrid.SetCells(6, 2, FMark);
    TGridTitle title;
    title.Title = QStringLiteral("坐标正反算数据");
    title.TextH = 1.0;
    title.Align = 2;
    title.Color = 255;
    FShowGrid.SetCentreTitLe(title);
    FShowGrid.AutoColSize();
    TOLines out = FShowGrid.GetGridOlines();
    SetLineStrOfOlines(out, kLineType, 1);
    SetLineStrOfOlines(FData, kLineType, 2);
    SetOlinesDeleted(true, FData);
    // The records are hidden lines of length 1 and more, so none is dropped.
    for (qsizetype i = 1; i < FData.size(); ++i)
        out.append(FData[i]);
    SetOlinesUseTypeExceptTextAndArrow(kCoordinateTableKind, out);
    return out;
}

void TCoordinateData::GetFormatData(int format, QStringList& lines)
{
    FDataFormat = format;
    lines.clear();
    for (qsizetype i = 1; i < FData.size(); ++i) {
        const TLine& p = FData[i];
        const QString name = GetString(p.lineStr, QStringLiteral("P="), QString());
        const QString k = GetString(p.lineStr, QStringLiteral("K="), QString());
        switch (format) {
        case 1: lines << FormatText(QStringLiteral("%s,%.4f,%.4f"), {name, Num(p, "X="), Num(p, "Y=")}); break;
        case 2: lines << FormatText(QStringLiteral("%s,%s,%.4f"), {name, k, Num(p, "L=")}); break;
        case 3:
            lines << FormatText(QStringLiteral("%s,%s,%.4f,%s"),
                                {name, k, Num(p, "L="), RadianToDmsColonStr(Num(p, "A=", M_PI / 2))});
            break;
        default: lines << QString(); break;
        }
    }
}

void TCoordinateData::Show7683Olines(TCanvas& canvas, const TOLines& olines)
{
    const TOLines table = LinesOfType(olines, 1);
    if (table.size() > 1)
        TMyDrawGrid::Show7690Olines(canvas, table);
}
