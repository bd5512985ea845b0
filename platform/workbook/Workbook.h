#pragma once
// The one workbook layer of the program: a workbook held in memory (sheets of
// text and number cells with their styles, merged ranges, column widths and
// page setup), written as .xlsx (WorkbookWriter) and read from .xlsx or
// legacy .xls (WorkbookReader). Rows and columns count from 0.
#include <QList>
#include <QMap>
#include <QString>
#include <cstdint>
#include <map>
#include <utility>

enum class THorzAlign
{
    General,
    Left,
    Center,
    Right,
};

enum class TVertAlign
{
    Bottom,
    Center,
    Top,
};

// Colour of a border as 0xRRGGBB; kDefaultBorderColor leaves the sheet's own.
inline constexpr int32_t kDefaultBorderColor = -1;
// Colour of a font as 0xRRGGBB; kDefaultFontColor leaves the sheet's own.
inline constexpr int32_t kDefaultFontColor = -1;
// Colour 12 of the classic workbook palette.
inline constexpr int32_t kPaletteBlue = 0x0000FF;

struct TCellStyle
{
    QString FontName;    // empty: the workbook's default font
    double FontSize = 0; // 0: the default size
    bool Bold = false;
    int32_t FontColor = kDefaultFontColor;
    THorzAlign HorzAlign = THorzAlign::General;
    TVertAlign VertAlign = TVertAlign::Bottom;
    QString NumberFormat; // empty: "General"
    bool WordWrap = false;
    // Borders on the four sides of the cell: thin, or medium where the
    // side's Medium flag is set too.
    bool BorderTop = false;
    bool BorderLeft = false;
    bool BorderBottom = false;
    bool BorderRight = false;
    bool MediumTop = false;
    bool MediumLeft = false;
    bool MediumBottom = false;
    bool MediumRight = false;
    int32_t BorderColor = kDefaultBorderColor;

    bool operator==(const TCellStyle&) const = default;
};

enum class TCellKind
{
    Empty,
    Text,
    Number,
};

struct TCell
{
    TCellKind Kind = TCellKind::Empty;
    // The text of a text cell; for a number cell the text the user sees
    // (the reader fills it with the number in the system's float text).
    QString Text;
    double Number = 0;
    TCellStyle Style;
};

struct TCellRange
{
    int FirstRow = 0;
    int FirstCol = 0;
    int LastRow = 0;
    int LastCol = 0;
    bool operator==(const TCellRange&) const = default;
};

// Page setup of a printed sheet. Header and footer are the centre sections
// with the spreadsheet's codes (&P page number, &N page count).
struct TPageSetup
{
    bool PaperA4 = false;
    bool PaperA3 = false;
    bool Landscape = false;
    QString CenterHeader;
    QString CenterFooter;
    int TitleFirstRow = -1; // rows repeated on every printed page; -1: none
    int TitleLastRow = -1;
    // Margins in points; a negative value keeps the spreadsheet's default.
    double TopMargin = -1;
    double BottomMargin = -1;
    double LeftMargin = -1;
    double RightMargin = -1;
    double FooterMargin = -1;
};

class TWorkSheet
{
public:
    explicit TWorkSheet(QString name = QString()) : Name(std::move(name)) {}

    QString Name;
    TPageSetup Page;
    QList<TCellRange> Merges;
    // Width of a column in characters of the default font.
    QMap<int, double> ColumnWidths;
    // Height of a row in points (rows from 0).
    QMap<int, double> RowHeights;

    // The cell, made empty when it does not exist yet.
    TCell& At(int row, int col);
    // Null when the cell was never written.
    const TCell* Find(int row, int col) const;
    // Text of the cell ("" when empty).
    QString Text(int row, int col) const;

    void SetText(int row, int col, const QString& text);
    // A number cell; shown is the text the user sees (used for column widths).
    void SetNumber(int row, int col, double value, const QString& numberFormat = QString(),
                   const QString& shown = QString());

    // Calls f on the style of every cell of the range (made when missing).
    template <typename F>
    void ForEachStyle(const TCellRange& r, F&& f)
    {
        for (int row = r.FirstRow; row <= r.LastRow; ++row)
            for (int col = r.FirstCol; col <= r.LastCol; ++col)
                f(At(row, col).Style);
    }
    // Thin borders: inside lines between the cells of the range and its outline.
    void SetRangeBorders(const TCellRange& r, bool inside, bool outline, int32_t color = kDefaultBorderColor);
    void MergeRange(const TCellRange& r);

    // Rows and columns up to the last cell written (0 when empty).
    int RowCount() const;
    int ColCount() const;

    // Width that shows the longest text of the column: wide (CJK) characters
    // count two, the font size scales it; 0 for a column without text.
    double FitColumnWidth(int col) const;
    void AutoFitColumns(int firstCol, int lastCol);

    const std::map<std::pair<int, int>, TCell>& Cells() const { return m_cells; }

private:
    std::map<std::pair<int, int>, TCell> m_cells;
};

struct TWorkbook
{
    QList<TWorkSheet> Sheets;
    // The sheet of that name; null when there is none.
    TWorkSheet* FindSheet(const QString& name);
    const TWorkSheet* FindSheet(const QString& name) const;
};

// Width of a text in characters, wide characters counting two.
double TextDisplayWidth(const QString& text);

// True when an escape _xHHHH_ (four hex digits) starts at i: the reader
// decodes it into one character, so a text holding it literally is written
// with its "_" escaped as _x005F_.
bool IsXlsxEscapeAt(const QString& text, qsizetype i);
