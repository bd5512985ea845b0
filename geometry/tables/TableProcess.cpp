#include "TableProcess.h"

#include "kernel/CanvasDraw.h"
#include "kernel/LineConstruct.h"
#include "kernel/TextObjects.h"
#include "objects/GeoPrimitives.h"
#include "records/GEOUnit.h"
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
    QList<QStringList> cells(rows, QStringList(cols));
    for (qsizetype k = 2; k < data.size(); ++k) {
        const TLine& l = data[k];
        if (l.tag1 >= 0 && l.tag1 < rows && l.tag2 >= 0 && l.tag2 < cols)
            cells[l.tag1][l.tag2] = GetLineAngleBracketText(l);
    }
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
