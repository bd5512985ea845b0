#include "table/DrawGridP.h"

#include "kernel/CanvasDraw.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineOffset.h"
#include "kernel/TextDraw.h"
#include "kernel/TextObjects.h"
#include "objects/GeoObjects.h"
#include "objects/GeoEquality.h"
#include "objects/GeoPrimitives.h"
#include "persist/ColorText.h"
#include "plot/PlotLine.h"
#include "records/GEOUnit.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <QStringEncoder>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

const QString kRow = QStringLiteral("Row=");
const QString kCol = QStringLiteral("Col=");
const QString kTextH = QStringLiteral("TextH=");
const QString kRowHeight = QStringLiteral("ARowHeight=");
const QString kColWidth = QStringLiteral("AColWidth=");
const QString kMerged = QStringLiteral("IsMergedCell=");
const QString kSpinX = QStringLiteral("SpinX=");
const QString kSpinY = QStringLiteral("SpinY=");
const QString kEndX = QStringLiteral("EndX=");
const QString kEndY = QStringLiteral("EndY=");
const QString kGridLine = QStringLiteral("IsGridLine=");
const QString kIsTitle = QStringLiteral("IsTitle=");
const QString kTitleId = QStringLiteral("TitleId=");
const QString kTextAlign = QStringLiteral("TextAlign=");

void SetInt(TLine& line, const QString& key, qint64 v) { Parse(line.lineStr, key, QString::number(v)); }

void SetFloat(TLine& line, const QString& key, double v)
{
    ParseFloat(line.lineStr, key, kPropSeparator, v, kPropTerminator, 15);
}

// Integer keys are read as the truncated float value.
int GetInt(const TLine& line, const QString& key, int def = 0)
{
    const double v = std::trunc(GetDouble(line.lineStr, key, def));
    return std::fabs(v) < 2147483647.0 ? int(v) : def;
}

bool IsKeyOne(const TLine& line, const QString& key) { return GetInt(line, key) == 1; }

// Length of the text in bytes of the ANSI code page (a Chinese character counts 2).
qsizetype AnsiLength(const QString& text)
{
    QStringEncoder enc("GB18030");
    if (!enc.isValid())
        return text.toLocal8Bit().size();
    return QByteArray(enc.encode(text)).size();
}

void AddEdge(TOLines& grid, const TUserDefPoint& a, const TUserDefPoint& b)
{
    if (std::hypot(b.X - a.X, b.Y - a.Y) < 1e-6)
        return;
    grid.append(TLineHelper::GetLineFromTwoPoint(a, b));
}

// The line cut into three equal parts, left to right.
std::array<TLine, 3> Thirds(const TLine& line)
{
    const TUserDefPoint s = GetLineStartPoint(line), e = GetLineEndPoint(line);
    std::array<TLine, 3> out;
    for (int k = 0; k < 3; ++k) {
        const TUserDefPoint a{s.X + (e.X - s.X) * k / 3, s.Y + (e.Y - s.Y) * k / 3};
        const TUserDefPoint b{s.X + (e.X - s.X) * (k + 1) / 3, s.Y + (e.Y - s.Y) * (k + 1) / 3};
        out[k] = TLineHelper::GetLineFromTwoPoint(a, b);
    }
    return out;
}

} // namespace

TMyDrawGrid::TMyDrawGrid()
{
    FBaseLine = CreateDefaultLine();
    FGridData = {TOLines(), TOLines{TLine(), FBaseLine}};
    FTitles[1].Align = 2;
}

void TMyDrawGrid::SetTextColor(TColor c)
{
    FTextColor = c;
    SetOlinesSetLineColor(FGridData, c);
}

void TMyDrawGrid::SetRowCount(int value)
{
    if (value < 1)
        throw TarvolaError(QStringLiteral("表格行数最小为1"));
    if (value < FRowCount) {
        FGridData.resize(value + 1);
    } else if (value > FRowCount) {
        TOLines blank = FGridData[1];
        InitializeOlinesProperty(blank);
        for (int i = FRowCount; i < value; ++i)
            FGridData.append(blank);
    }
    FRowCount = value;
}

void TMyDrawGrid::SetColCount(int value)
{
    if (value < 1)
        throw TarvolaError(QStringLiteral("表格列数最小为1"));
    if (value < FColCount) {
        for (int i = 1; i <= FRowCount; ++i)
            FGridData[i].resize(value + 1);
    } else if (value > FColCount) {
        FBaseLine = FGridData[1][1];
        ClearLineStrAndTags(FBaseLine);
        for (int i = 1; i <= FRowCount; ++i)
            for (int j = FColCount; j < value; ++j)
                FGridData[i].append(FBaseLine);
    }
    FColCount = value;
}

void TMyDrawGrid::CheckCell(int ARow, int ACol) const
{
    if (ARow < 1 || ARow > FRowCount)
        throw TarvolaError(QStringLiteral("无效行"));
    if (ACol < 1 || ACol > FColCount)
        throw TarvolaError(QStringLiteral("无效列"));
}

const TLine& TMyDrawGrid::Cell(int ARow, int ACol) const
{
    CheckCell(ARow, ACol);
    return FGridData[ARow][ACol];
}

TLine& TMyDrawGrid::CellRef(int ARow, int ACol)
{
    CheckCell(ARow, ACol);
    return FGridData[ARow][ACol];
}

QString TMyDrawGrid::GetCells(int ARow, int ACol) const { return Cell(ARow, ACol).pageName; }

void TMyDrawGrid::SetCells(int ARow, int ACol, const QString& text) { CellRef(ARow, ACol).pageName = text; }

TColor TMyDrawGrid::GetCellTextColor(int ARow, int ACol) const { return Cell(ARow, ACol).LineColor; }

void TMyDrawGrid::SetCellTextColor(int ARow, int ACol, TColor c) { CellRef(ARow, ACol).LineColor = c; }

double TMyDrawGrid::RowHeightOf(int row) const { return GetDouble(FGridData[row][1].lineStr, kRowHeight, FRowHeight); }

double TMyDrawGrid::ColWidthOf(int col) const { return GetDouble(FGridData[1][col].lineStr, kColWidth, FColWidth); }

double TMyDrawGrid::GetRowHeight(int ARow) const
{
    if (ARow < 1 || ARow > FRowCount)
        throw TarvolaError(QStringLiteral("无效行"));
    return RowHeightOf(ARow);
}

void TMyDrawGrid::SetRowHeight(int ARow, double h)
{
    if (ARow < 1 || ARow > FRowCount)
        throw TarvolaError(QStringLiteral("无效行"));
    if (h > 0)
        SetFloat(FGridData[ARow][1], kRowHeight, h);
}

double TMyDrawGrid::GetColWidth(int ACol) const
{
    if (ACol < 1 || ACol > FColCount)
        throw TarvolaError(QStringLiteral("无效列"));
    return ColWidthOf(ACol);
}

void TMyDrawGrid::SetColWidth(int ACol, double w)
{
    if (ACol < 1 || ACol > FColCount)
        throw TarvolaError(QStringLiteral("无效列"));
    if (w > 0)
        SetFloat(FGridData[1][ACol], kColWidth, w);
}

void TMyDrawGrid::SetTitle(int slot, const TGridTitle& title)
{
    if (slot >= 1 && slot <= 7)
        FTitles[slot] = title;
}

bool TMyDrawGrid::IsMergedBase(const TLine& cell) const { return GetBoolean(cell.lineStr, kMerged, false); }

void TMyDrawGrid::MergeCell(int ARow, int ACol, int SpinX, int SpinY)
{
    CheckCell(ARow, ACol);
    SpinX = std::max(SpinX, 1);
    SpinY = std::max(SpinY, 1);
    TLine& base = FGridData[ARow][ACol];
    Parse(base.lineStr, kMerged, QStringLiteral("-1"));
    const int endX = int(std::min<qint64>(qint64(ACol) + SpinX, FColCount + 1));
    const int endY = int(std::min<qint64>(qint64(ARow) + SpinY, FRowCount + 1));
    for (int i = ARow; i < endY; ++i)
        for (int j = ACol; j < endX; ++j)
            if (i != ARow || j != ACol)
                FGridData[i][j].tag1 = kHiddenCellTag;
    TLine& b = FGridData[ARow][ACol];
    SetInt(b, kSpinX, SpinX);
    SetInt(b, kSpinY, SpinY);
    SetInt(b, kEndX, endX);
    SetInt(b, kEndY, endY);
}

void TMyDrawGrid::SplitCells(int ARow, int ACol)
{
    CheckCell(ARow, ACol);
    TLine& base = FGridData[ARow][ACol];
    Parse(base.lineStr, kMerged, QStringLiteral("0"));
    const int endX = std::clamp(GetInt(base, kEndX), 0, FColCount + 1);
    const int endY = std::clamp(GetInt(base, kEndY), 0, FRowCount + 1);
    for (int i = ARow; i < endY; ++i)
        for (int j = ACol; j < endX; ++j)
            if (i != ARow || j != ACol)
                FGridData[i][j].tag1 = 0;
    for (const QString& key : {kSpinX, kSpinY, kEndX, kEndY})
        Parse(FGridData[ARow][ACol].lineStr, key, QStringLiteral("0"));
}

void TMyDrawGrid::SplitAllCells()
{
    for (int i = 1; i <= FRowCount; ++i)
        for (int j = 1; j <= FColCount; ++j)
            if (IsMergedBase(FGridData[i][j]))
                SplitCells(i, j);
    for (int i = 1; i <= FRowCount; ++i)
        for (int j = 1; j <= FColCount; ++j)
            if (FGridData[i][j].tag1 == kHiddenCellTag)
                FGridData[i][j].tag1 = 0;
}

void TMyDrawGrid::AutoColSize()
{
    double h = FTextH;
    if (h == 0)
        h = FRowHeight;
    if (h == 0)
        h = 0.8 * ViewerLengthToUser(17);
    TCanvas measure;
    for (int j = 1; j <= FColCount; ++j) {
        QString longest;
        qsizetype longestBytes = 0;
        for (int i = 1; i <= FRowCount; ++i) {
            const TLine& c = FGridData[i][j];
            if (c.tag1 == kHiddenCellTag || (IsMergedBase(c) && GetInt(c, kSpinX) > 1))
                continue;
            const qsizetype n = AnsiLength(c.pageName);
            if (n > longestBytes) {
                longestBytes = n;
                longest = c.pageName;
            }
        }
        if (longest.isEmpty())
            continue;
        SetFloat(FGridData[1][j], kColWidth, GetTextLengthOnCanvas(measure, longest + QStringLiteral("  "), h));
    }
}

TOLines TMyDrawGrid::GetGridOlines()
{
    TOLines r;
    GetGridOlines(r);
    return r;
}

void TMyDrawGrid::GetGridOlines(TOLines& Result)
{
    if (FRowHeight == 0)
        FRowHeight = ViewerLengthToUser(17);
    if (FColWidth == 0)
        FColWidth = 5 * FRowHeight;

    TOLines grid{TLine()};
    TUserDefPoint p = LeftTopPoint;
    for (int i = 1; i <= FRowCount; ++i) {
        const double h = RowHeightOf(i);
        TUserDefPoint q = p;
        for (int j = 1; j <= FColCount; ++j) {
            const double w = ColWidthOf(j);
            TLine& cell = FGridData[i][j];
            SetInt(cell, kRow, i);
            SetInt(cell, kCol, j);
            double W = w, H = h;
            if (IsMergedBase(cell)) {
                const int endX = std::clamp(GetInt(cell, kEndX), j + 1, FColCount + 1);
                const int endY = std::clamp(GetInt(cell, kEndY), i + 1, FRowCount + 1);
                double sw = 0, sh = 0;
                for (int k = j; k < endX; ++k)
                    sw += ColWidthOf(k);
                for (int k = i; k < endY; ++k)
                    sh += RowHeightOf(k);
                if (sw != 0 && sh != 0) {
                    W = sw;
                    H = sh;
                }
            }
            const TUserDefPoint tl = q, tr{q.X + W, q.Y}, br{q.X + W, q.Y - H}, bl{q.X, q.Y - H};
            cell.SetPoint(0, tl);
            cell.SetPoint(1, br);
            if (cell.tag1 != kHiddenCellTag) {
                AddEdge(grid, tl, tr);
                AddEdge(grid, bl, br);
                AddEdge(grid, tl, bl);
                AddEdge(grid, tr, br);
            }
            q.X += w;
        }
        p.Y -= h;
    }
    grid = RemoveRepeatedLinesOfOlines(grid);
    if (grid.isEmpty())
        grid.append(TLine());

    FTemOlines = TOLines{TLine()};
    for (int i = 1; i <= FRowCount; ++i)
        for (int j = 1; j <= FColCount; ++j) {
            FGridData[i][j].lsDeleted = true;
            FTemOlines.append(FGridData[i][j]);
        }

    if (FTextH == 0)
        FTextH = 0.8 * FRowHeight;
    for (qsizetype k = 1; k < FTemOlines.size(); ++k)
        SetFloat(FTemOlines[k], kTextH, FTextH);
    for (int i = 1; i <= FRowCount; ++i)
        for (int j = 1; j <= FColCount; ++j)
            SetFloat(FGridData[i][j], kTextH, FTextH);
    for (qsizetype k = 1; k < grid.size(); ++k) {
        SetInt(grid[k], kGridLine, 1);
        grid[k].LineColor = FLineColor;
    }
    TOLines o = grid;
    for (qsizetype k = 1; k < FTemOlines.size(); ++k)
        o.append(FTemOlines[k]);

    // Titles: the top ones in thirds just above the table, the main title
    // above them, the bottom ones in thirds below it.
    double T = 0, B = 0;
    for (int s = 2; s <= 4; ++s)
        if (!FTitles[s].Title.isEmpty())
            T = std::max(T, FTitles[s].TextH);
    for (int s = 5; s <= 7; ++s)
        if (!FTitles[s].Title.isEmpty())
            B = std::max(B, FTitles[s].TextH);
    const TLine top = GetParallelLine(GetOlinesTopLine(o), 0.1 * FTextH);
    const TLine main = GetParallelLine(top, 0.1 * FTextH + T);
    const TLine bottom = GetParallelLine(GetOlinesBottomLine(FTemOlines), -(B + 0.1 * FTextH));
    const std::array<TLine, 3> tops = Thirds(top), bottoms = Thirds(bottom);
    FTitleOlines = TOLines{TLine()};
    for (int s = 1; s <= 7; ++s) {
        TGridTitle& t = FTitles[s];
        if (t.TextH == 0)
            t.TextH = FTextH;
        TLine l = s == 1 ? main : s <= 4 ? tops[s - 2] : bottoms[s - 5];
        l.pageName = t.Title;
        l.LineColor = t.Color;
        l.lineStr.clear();
        SetFloat(l, kTextH, t.TextH);
        SetInt(l, kTextAlign, t.Align);
        SetInt(l, kTitleId, s);
        SetInt(l, kIsTitle, 1);
        FTitleOlines.append(l);
        o.append(l);
    }

    TLine& first = o[1];
    SetInt(first, QStringLiteral("RowCount="), FRowCount);
    SetInt(first, QStringLiteral("ColCount="), FColCount);
    SetFloat(first, QStringLiteral("RowHeight="), FRowHeight);
    SetFloat(first, QStringLiteral("ColWidth="), FColWidth);
    SetFloat(first, kTextH, FTextH);
    SetInt(first, QStringLiteral("TextColor="), FTextColor);
    SetInt(first, QStringLiteral("LineColor="), FLineColor);
    for (qsizetype k = 1; k < o.size(); ++k)
        o[k].LineGroupUseType = kDrawGridKind;
    Result = o;
}

void TMyDrawGrid::SetGridOlines(const TOLines& GridOLines)
{
    if (GridOLines.size() < 2)
        return;
    const TLine& first = GridOLines[1];

    // Cells by their "Row=" and "Col=" keys; lines without a row (grid lines
    // and titles) belong to no row.
    std::map<int, TOLines> rows;
    for (qsizetype k = 1; k < GridOLines.size(); ++k) {
        const TLine& l = GridOLines[k];
        if (IsKeyOne(l, kIsTitle))
            continue;
        const int r = GetInt(l, kRow);
        if (r >= 1)
            rows[r].append(l);
    }
    int present = 0;
    while (rows.count(present + 1))
        ++present;
    if (present == 0)
        return;
    // The stored counts, never beyond the rows and cells present.
    int rowCount = GetInt(first, QStringLiteral("RowCount="));
    if (rowCount < 1 || rowCount > present)
        rowCount = present;
    int widest = 0;
    for (int i = 1; i <= rowCount; ++i)
        widest = std::max<int>(widest, int(rows[i].size()));
    int colCount = GetInt(first, QStringLiteral("ColCount="));
    if (colCount < 1 || colCount > widest)
        colCount = widest;

    FTemOlines.clear();
    FGridData = {TOLines()};
    for (int i = 1; i <= rowCount; ++i) {
        TOLines& src = rows[i];
        std::stable_sort(src.begin(), src.end(),
                         [](const TLine& a, const TLine& b) { return GetInt(a, kCol) < GetInt(b, kCol); });
        TOLines row{TLine()};
        for (int j = 0; j < colCount; ++j) {
            if (j < src.size()) {
                row.append(src[j]);
            } else {
                TLine blank = src.isEmpty() ? CreateDefaultLine() : src[0];
                ClearLineStrAndTags(blank);
                blank.pageName.clear();
                row.append(blank);
            }
        }
        FGridData.append(row);
    }
    FRowCount = rowCount;
    FColCount = colCount;
    FBaseLine = FGridData[1][1];
    ClearLineStrAndTags(FBaseLine);

    FRowHeight = GetDouble(first.lineStr, QStringLiteral("RowHeight="), 0);
    FColWidth = GetDouble(first.lineStr, QStringLiteral("ColWidth="), 0);
    FTextH = GetDouble(first.lineStr, kTextH, 0);
    FLineColor = StringToColor(GetString(first.lineStr, QStringLiteral("LineColor="), QStringLiteral("clBlack")));
    FTextColor = StringToColor(GetString(first.lineStr, QStringLiteral("TextColor="), QStringLiteral("clBlack")));

    // Sizes from the geometry: the first cell of a row (of a column) that is
    // not a merged base cell.
    for (int i = 1; i <= FRowCount; ++i)
        for (int j = 1; j <= FColCount; ++j) {
            const TLine& c = FGridData[i][j];
            if (IsMergedBase(c))
                continue;
            SetFloat(FGridData[i][1], kRowHeight, std::fabs(c.Points[0].Y - c.Points[1].Y));
            break;
        }
    for (int j = 1; j <= FColCount; ++j)
        for (int i = 1; i <= FRowCount; ++i) {
            const TLine& c = FGridData[i][j];
            if (IsMergedBase(c))
                continue;
            SetFloat(FGridData[1][j], kColWidth, std::fabs(c.Points[1].X - c.Points[0].X));
            break;
        }

    TOLines titles;
    for (qsizetype k = 1; k < GridOLines.size(); ++k)
        if (IsKeyOne(GridOLines[k], kIsTitle))
            titles.append(GridOLines[k]);
    std::stable_sort(titles.begin(), titles.end(),
                     [](const TLine& a, const TLine& b) { return GetInt(a, kTitleId) < GetInt(b, kTitleId); });
    if (titles.size() == 7)
        for (int s = 1; s <= 7; ++s) {
            const TLine& l = titles[s - 1];
            TGridTitle t;
            t.Title = l.pageName;
            t.TextH = GetDouble(l.lineStr, kTextH, FTextH);
            t.Color = l.LineColor;
            t.Align = GetInt(l, kTextAlign, 1);
            FTitles[s] = t;
        }

    FTemOlines = TOLines{TLine()};
    for (qsizetype k = 1; k < GridOLines.size(); ++k)
        if (!IsKeyOne(GridOLines[k], kIsTitle))
            FTemOlines.append(GridOLines[k]);
    LeftTopPoint = GetOlinesTopLeftPoint(FTemOlines);
}

void TMyDrawGrid::ExportToAdvstringGrid(TStringGridData& grid, int SR, int SC, bool ChangeSize) const
{
    if (ChangeSize) {
        grid.SetRowCount(FRowCount + SR);
        grid.SetColCount(FColCount + SC);
    }
    for (int i = 1; i <= FRowCount; ++i)
        for (int j = 1; j <= FColCount; ++j) {
            const TLine& c = FGridData[i][j];
            const int row = i + SR - 1, col = j + SC - 1;
            if (IsMergedBase(c))
                grid.SetSpan(row, col, std::max(GetInt(c, kSpinY), 1), std::max(GetInt(c, kSpinX), 1));
            if (!c.pageName.isEmpty())
                grid.SetCells(col, row, c.pageName);
        }
}

void TMyDrawGrid::ImportFromAdvstringGrid(const TStringGridData& grid, int SR, int SC)
{
    SetRowCount(grid.RowCount() - SR);
    SetColCount(grid.ColCount() - SC);
    // The grid holds the merges now: the ones recorded before go, so a merge
    // the user removed in the grid does not come back.
    SplitAllCells();
    for (int row = SR; row < grid.RowCount(); ++row)
        for (int col = SC; col < grid.ColCount(); ++col) {
            const TGridSpan s = grid.SpanAt(row, col);
            if (s.ColSpan > 1 || s.RowSpan > 1)
                MergeCell(row - SR + 1, col - SC + 1, s.ColSpan, s.RowSpan);
            SetCells(row - SR + 1, col - SC + 1, grid.Cells(col, row));
        }
}

void TMyDrawGrid::Show7690Olines(TCanvas& TheCan, const TOLines& Olines)
{
    const TCanvasPen saved = TheCan.Pen;
    TheCan.Pen.Mode = pmCopy;
    for (qsizetype k = 1; k < Olines.size(); ++k) {
        const TLine& l = Olines[k];
        if (IsKeyOne(l, kGridLine)) {
            PlotLine(TheCan, l);
        } else if (!IsKeyOne(l, kIsTitle)) {
            if (!l.pageName.isEmpty() && l.tag1 != kHiddenCellTag)
                DrawTextInCell(TheCan, l, l.pageName);
        } else if (!l.pageName.isEmpty()) {
            DrawAlignedText(TheCan, l);
        }
    }
    TheCan.Pen.Color = saved.Color;
    TheCan.Pen.Width = saved.Width;
    TheCan.Pen.Style = saved.Style;
}
