#include "StringTable.h"

#include "kernel/LineConstruct.h"
#include "kernel/TextObjects.h"
#include "objects/GeoEquality.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "records/DrawContext.h"
#include "records/ObjectKinds.h"

namespace {
double SumBefore(const QList<double>& a, int index)
{
    double s = 0;
    for (int i = 1; i < index && i < a.size(); ++i)
        s += a[i];
    return s;
}
} // namespace

void TGridProcess::SetCell(int col, int row, const QString& text)
{
    if (col < 0 || row < 0)
        return;
    while (strGrid.size() <= col)
        strGrid.append(QStringList());
    QStringList& column = strGrid[col];
    while (column.size() <= row)
        column.append(QString());
    column[row] = text;
}

QString TGridProcess::Cell(int col, int row) const
{
    return col >= 0 && col < strGrid.size() ? strGrid[col].value(row) : QString();
}

TUserDefPoint TGridProcess::GetCellMiddPoint(int aRow, int aCol) const
{
    return {basePt.X + SumBefore(SegDisX, aCol) + GetCellWidth(aCol) / 2,
            basePt.Y + SumBefore(SegDisY, aRow) + GetCellHeight(aRow) / 2};
}

TOLines TGridProcess::GetStringGridOlines(TCanvas& canvas) const
{
    TOLines o{TLine()};
    const double h = DrawContext().FontShowMode.Height;
    for (int r = 1; r <= RowCount; ++r)
        for (int c = 1; c <= ColCount; ++c) {
            const QString text = Cell(c, r);
            if (text.isEmpty())
                continue;
            TOLines t = CreateCenteredTextOlinesAtPoint(canvas, GetCellMiddPoint(r, c), text, 0, h);
            if (t.size() > 2)
                t[2].tag2 = c;
            o.append(t.mid(1));
        }
    return o;
}

TOLines CreateStringRowOlines(TCanvas& canvas, const TUserDefPoint& basePoint, const QList<double>& colWidths,
                              double rowHeight, const QStringList& strings)
{
    TGridProcess g;
    g.SegDisX = colWidths;
    g.SegDisY = {0, rowHeight};
    g.basePt = basePoint;
    g.RowCount = 1;
    g.ColCount = int(colWidths.size()) - 1;
    for (int c = 1; c <= g.ColCount; ++c)
        g.SetCell(c, 1, strings.value(c));
    return g.GetStringGridOlines(canvas);
}

TOLines GetCellGridOlines(const TUserDefPoint& basePoint, const QList<double>& colWidths,
                          const QList<double>& rowHeights)
{
    TOLines o{TLine()};
    for (int i = 1; i < colWidths.size(); ++i)
        for (int j = 1; j < rowHeights.size(); ++j) {
            const double w = colWidths[i], h = rowHeights[j];
            const TUserDefPoint k{basePoint.X + SumBefore(colWidths, i), basePoint.Y + SumBefore(rowHeights, j)};
            o.append(GetLineFromTwoPoint(k, k + TUserDefPoint(w, 0)));
            o.append(GetLineFromTwoPoint(k + TUserDefPoint(w, 0), k + TUserDefPoint(w, h)));
            o.append(GetLineFromTwoPoint(k, k + TUserDefPoint(0, h)));
            o.append(GetLineFromTwoPoint(k + TUserDefPoint(0, h), k + TUserDefPoint(w, h)));
        }
    return RemoveRepeatedLinesOfOlines(o);
}

TOLines CreateStringTableOlines(TCanvas& canvas, const TUserDefPoint& basePoint, const QList<double>& rowHeights,
                                const QList<double>& colWidths, const QList<QStringList>& cells)
{
    TOLines texts{TLine()};
    TUserDefPoint cursor = basePoint;
    for (int i = 1; i < rowHeights.size(); ++i) {
        TOLines row = CreateStringRowOlines(canvas, cursor, colWidths, rowHeights[i], cells.value(i));
        for (qsizetype k = 1; k < row.size(); ++k)
            if (row[k].tag2 != 0)
                row[k].tag1 = i;
        texts.append(row.mid(1));
        cursor.Y += rowHeights[i];
    }
    TOLines grid = GetCellGridOlines(basePoint, colWidths, rowHeights);
    for (qsizetype k = 1; k < grid.size(); ++k)
        grid[k].LineColor = 255;
    TOLines o = grid.size() > 1 ? grid : TOLines{TLine()};
    o.append(texts.mid(1));
    if (o.size() < 2)
        return {};
    SetOlinesUseTypeExceptTextAndArrow(kTableKind, o);
    return o;
}
