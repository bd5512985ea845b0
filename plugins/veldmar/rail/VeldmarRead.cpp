// Reading a trolley's measurement grid into the rail record, in the Amberg
// and the Trimble layout.
#include "rail/VeldmarRead.h"
#include "rail/Veldmar.h"

#include "records/NumberText.h"
#include "records/TarvolaError.h"

#include <cmath>

namespace {

const QString kDash = QStringLiteral("-");

// Keys whose text the calculations read as numbers, and the chord keys,
// which hold a number or "-".
bool IsNumericKey(int key) { return (key >= 4 && key <= 7) || (key >= 16 && key <= 20) || (key >= 39 && key <= 42); }
bool IsChordKey(int key) { return (key >= 8 && key <= 15) || (key >= 43 && key <= 50); }
bool IsChordValueKey(int key) { return key == 9 || key == 11 || key == 13 || key == 15; }

bool FiniteNumber(const QString& text, double& v) { return TryStrToFloat(text, v) && std::isfinite(v); }

// A number as the record stores it: 15 significant digits, or all 17 where
// fewer would not read back as the value taken from the file.
QString StoredNumber(double v)
{
    const QString text = FloatToStr(v);
    double back = 0;
    return TryStrToFloat(text, back) && back == v ? text : QString::number(v, 'g', 17);
}

[[noreturn]] void BadCell(int row, int col, const QString& text)
{
    throw TarvolaError(
        QStringLiteral("测量数据第%1行第%2列的“%3”不是有效数值，数据未导入。").arg(row).arg(col).arg(text));
}

// The record keeps its values as key<value> text: a "<" or ">" in a cell
// would end the value there or start another key.
QString Stored(int row, int col, const QString& text)
{
    if (text.contains(QLatin1Char('<')) || text.contains(QLatin1Char('>')))
        throw TarvolaError(
            QStringLiteral("测量数据第%1行第%2列的“%3”含有字符“<”或“>”，数据未导入。").arg(row).arg(col).arg(text));
    return text;
}

double Chainage(const TStringGridData& grid, int row, int col, double ddk)
{
    const QString text = grid.Cells(col, row);
    double v = 0;
    if (!FiniteNumber(text, v) || !std::isfinite(v + ddk))
        throw TarvolaError(QStringLiteral("测量数据第%1行的里程“%2”不是有效数值，数据未导入。").arg(row).arg(text));
    // The statistics label sections by whole metres of the chainage.
    if (!VeldmarChainageInRange(v + ddk))
        throw TarvolaError(QStringLiteral("测量数据第%1行的里程“%2”超出里程的范围（绝对值须小于1E15米），数据未导入。")
                               .arg(row)
                               .arg(text));
    return v + ddk;
}

void StartRecord(TVeldmar& v, const TStringGridData& grid)
{
    v.Clear();
    v.PropertyLine()->SetLineValue(QStringLiteral("RowCount"), std::max(0, grid.RowCount() - 1));
    v.PropertyLine()->SetLineValue(QStringLiteral("ColCount"), grid.ColCount());
}

} // namespace

TStringGridData SplitMeasurementLines(const QStringList& lines, QChar separator, int startRow, int minCols)
{
    startRow = std::max(startRow, 1);
    const qint64 dataRows = std::max<qint64>(0, qint64(lines.size()) - startRow + 1);
    int cols = std::max(minCols, 1);
    CheckGridImportSize(dataRows + 1, cols);
    QList<QStringList> fields;
    for (qint64 n = 0; n < dataRows; ++n) {
        fields.append(lines[qsizetype(startRow - 1 + n)].split(separator, Qt::KeepEmptyParts));
        cols = std::max(cols, int(std::min<qsizetype>(fields.last().size(), kMaxGridCols + 1)));
        CheckGridImportSize(dataRows + 1, cols);
    }
    CheckGridImportSize(dataRows + 1, cols);
    TStringGridData grid(cols, int(dataRows + 1));
    for (int c = 0; c < cols; ++c)
        grid.SetCells(c, 0, QString::number(c));
    for (int r = 0; r < int(dataRows); ++r)
        for (int c = 0; c < fields[r].size(); ++c)
            grid.SetCells(c, r + 1, fields[r][c]);
    return grid;
}

void TVeldmar::GetFormGrid(const TStringGridData& grid, double ddk)
{
    TVeldmar fresh;
    fresh.Progress = Progress;
    StartRecord(fresh, grid);
    for (int r = 1; r < grid.RowCount(); ++r) {
        TMyLine row;
        auto put = [&](int key, int col) {
            QString text = Stored(r, col, grid.Cells(col, r));
            double v = 0;
            if (IsNumericKey(key)) {
                if (text.trimmed().isEmpty())
                    text = QStringLiteral("0");
                else if (!FiniteNumber(text, v))
                    BadCell(r, col, text);
            } else if (IsChordKey(key)) {
                if (text.trimmed().isEmpty())
                    text = kDash;
                else if (IsChordValueKey(key) && text != kDash && !FiniteNumber(text, v))
                    BadCell(r, col, text);
            }
            row.SetLineValue(Key(key), text);
        };
        for (int c = 0; c <= 20; ++c) {
            if (c == 3)
                row.SetLineValue(Key(3), Chainage(grid, r, 3, ddk), 15);
            else
                put(c, c);
        }
        for (int c = 29; c <= 50; ++c)
            put(c + 8, c);
        for (int k = 21; k <= 36; ++k)
            row.SetLineValue(Key(k), QStringLiteral("0"));
        fresh.Add(row);
    }
    fresh.CalculateAll();
    Assign(&fresh);
}

void TVeldmar::GetFormGrid2(const TStringGridData& grid, double ddk, int dxg)
{
    TVeldmar fresh;
    fresh.Progress = Progress;
    StartRecord(fresh, grid);
    for (int r = 1; r < grid.RowCount(); ++r) {
        TMyLine row;
        auto text = [&](int key, int col) { row.SetLineValue(Key(key), Stored(r, col, grid.Cells(col, r))); };
        // An empty cell reads as 0; any other text must be a number.
        auto number = [&](int key, int col) {
            const QString t = grid.Cells(col, r);
            double v = 0;
            if (!t.trimmed().isEmpty() && !FiniteNumber(t, v))
                BadCell(r, col, t);
            row.SetLineValue(Key(key), StoredNumber(v));
        };
        auto chord = [&](int key, int col) {
            const QString t = Stored(r, col, grid.Cells(col, r));
            double v = 0;
            if (t.trimmed().isEmpty())
                row.SetLineValue(Key(key), kDash);
            else if (IsChordValueKey(key) && t != kDash && !FiniteNumber(t, v))
                BadCell(r, col, t);
            else
                row.SetLineValue(Key(key), t);
        };
        text(0, 0);
        text(1, 1);
        row.SetLineValue(Key(2), QString());
        row.SetLineValue(Key(3), Chainage(grid, r, 2, ddk), 15);
        number(4, 3);
        number(5, 4);
        number(6, 7);
        number(7, 10);
        const int chords[][2] = {{8, 11}, {9, 14}, {10, 15}, {11, 18}, {12, 19}, {13, 22}, {14, 23}, {15, 26}};
        for (const auto& c : chords)
            chord(c[0], c[1]);
        row.SetLineValue(Key(16), dxg);
        for (int k = 17; k <= 36; ++k)
            row.SetLineValue(Key(k), 0.0, 15);
        row.SetLineValue(Key(37), QString());
        row.SetLineValue(Key(38), QString());
        number(39, 5);
        number(40, 6);
        number(41, 8);
        number(42, 9);
        const int design[][2] = {{43, 12}, {44, 13}, {45, 16}, {46, 17}, {47, 20}, {48, 21}, {49, 24}, {50, 25}};
        for (const auto& c : design)
            chord(c[0], c[1]);
        fresh.Add(row);
    }
    fresh.CalculateAll();
    Assign(&fresh);
}
