#pragma once
// The rail adjustment record: one row per measuring point (lines 1..Count,
// in chainage order) holding the trolley's values, the adjustments of both
// rails and every quantity derived from them under the keys "0".."58",
// "151", "152" and "252" (key<value>, reals with 15 decimals, "-" where a
// quantity has no value). Line 0 holds "RowCount", "ColCount", "Tag1="
// (ShortID), "Tag2=" (LongID) and "TopRow=". A row's Tag1/Tag2 is the row
// offset to its 5 m / 150 m chord partner.
//
// The numbers the calculations read and write are kept beside the row
// texts: values read once, and the quantities a recalculation writes held
// as numbers until a row's text is read (GetLine), the record is handed on
// as plain lines or its rows move. Readers of this class see the same texts
// and numbers as if every value were written at once.
//
// Rails: key "16" below 0 means the plane reference rail (key "5") is the
// left one and the elevation reference rail (key "4") the right one; any
// other value the reverse. Adjusted value = measured value - adjustment.
#include "persist/MyLines.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class QChart;
class QImage;
class TJwAdvGrid;
class TStringGridData;
class TVeldmarSet;

// The grid column sleeper numbers go to when the numbering settings name
// none: "轨枕ID号", the sleeper identifier (key "1"), which no calculation
// writes.
inline constexpr int kSleeperNumberDefaultColumn = 1;

// Chainages (m) a record takes: below 1E15 in size, so that whole metres of
// them are exact and fit a 64-bit integer.
inline constexpr double kMaxVeldmarChainage = 1e15;
// A chainage the record takes: finite and, as its writers write it (15
// significant digits), below kMaxVeldmarChainage in size, so that what a
// reader takes is written back readable.
bool VeldmarChainageInRange(double value);

// "已取消。": a full recalculation stopped by its progress report.
extern const QString kMsgVeldmarCancelled;

class TVeldmar : public TMyOLines
{
public:
    TVeldmar() { WatchLines(); }

    // A line handed out carries every value of its row (one handed out to be
    // changed is read again afterwards); the list's other changes of lines
    // reach the record through LineTaken and LinesReplaced.
    TMyLine* GetLine(int index);
    const TMyLine* GetLine(int index) const;
    TMyLine* Lines(int index) { return GetLine(index); }
    TMyLine* IndexOf(int id) { return id > Count() ? nullptr : GetLine(id); }
    TMyLine* PropertyLine() { return GetLine(0); }
    // From another record its numbers come along.
    void Assign(const TMyOLines* source);
    // Every value held as a number written into its row text.
    void Flush() const;

    // The key text of a number ("17", "151").
    static const QString& Key(int n);
    // The key grid column c (0..52) shows: c, or c + 100 for 51 and 52.
    static int ColumnKey(int col) { return col >= 51 ? col + 100 : col; }

    // Largest partner offsets of the 5 m and 150 m chords; raise the
    // missing-key error until a full recalculation wrote them.
    int ShortID() const;
    int LongID() const;
    // First grid row shown; 1 when not stored.
    int TopRow() const;
    void SetTopRow(int value);

    // Row calculators: row i (1..Count), nothing for another row number.
    void CalcGaugeAfter(int i);
    void CalcElevationAfter(int i);
    void CalcPlaneAfter(int i);
    void CalcCrossLevelAfter(int i);
    void CalcElevationStep(int i);
    void CalcPlaneStep(int i);
    void CalcCrossLevelStep(int i);
    void CalcGaugeStep(int i);
    void CalcElevationRange(int i);
    void CalcPlaneRange(int i);
    void CalcCrossLevelRange(int i);
    void CalcGaugeRange(int i);
    void CalcElevationShortAfter(int i);
    void CalcElevationLongAfter(int i);
    void CalcPlaneShortAfter(int i);
    void CalcPlaneLongAfter(int i);
    void CalcGaugeRate(int i);
    void CalcTwistAfter(int i);
    void CalcTwistBefore(int i);

    // Every after-quantity of every row, the chord partners (Tag1/Tag2 of the
    // rows, ShortID and LongID) included. Reports to Progress as it goes;
    // when Progress returns false it stops and raises kMsgVeldmarCancelled
    // (rows already done keep their new values).
    void CalculateAll();
    // Told the steps done of a full recalculation and their number; false
    // stops it. The import hands it on to the record it reads into.
    std::function<bool(int done, int total)> Progress;
    // The chord partners alone: each row's Tag1/Tag2 from the partner names
    // of keys "8" and "10" (the first later row of that name), ShortID and
    // LongID their largest; no value is recomputed.
    void FindPartners();
    // After the adjustments of rows startRow..endRow changed: every row whose
    // quantities read those rows, with the partners of the last CalculateAll.
    void Update(int startRow, int endRow);

    // One line per distinct adjustment amount ("SAT=", ascending) with its
    // counts per rail and direction under "17".."20".
    void StatisticAdjust(TMyOLines& value) const;
    // Eight lines ("Name=", "1" valid rows, "2"/"3" beyond limit I before and
    // after, "4"/"5" beyond limit II) judged by the set's after-columns.
    void StatisticParameter(TMyOLines& value, const TVeldmarSet& set) const;
    // One line per 200 m section ("K=", Tag1/Tag2 first and last row, means
    // *_0/*_1, standard deviations *_2/*_3, "TQI_2="/"TQI_3="). Computes the
    // twist before ("252") first when row 1 lacks it.
    void StatisticTQI(TMyOLines& value);
    // 2 beyond limit II, 1 beyond limit I, 0 within.
    static int LimitClass(double limitIIMax, double limitIIMin, double limitIMax, double limitIMin, double value);

    // Rows startRow..endRow into the grid (53 columns, row 0 the header).
    void SetGrid(int startRow, int endRow, TJwAdvGrid& grid) const;
    // Rows startRow..endRow into the chart's eight series (negated values
    // over the chainage); raises on a row without a number in those keys.
    void SetChart(int startRow, int endRow, QChart& chart) const;
    // The workbook of three sheets: the exported columns of the set, the
    // adjustment amounts and the limit counts.
    void ExportDataExcel(const QString& fileName, const TVeldmarSet& set) const;

    // The first row and key the deviation diagram cannot draw (a key missing
    // or not a number), as a message; empty when every row can be drawn. The
    // window that shows the record says it once, when the record is read;
    // the diagram itself leaves such rows out.
    QString DiagramKeyProblem() const;
    // The deviation diagram of rows startRow..endRow onto the picture (the
    // paint box's size): mode 1 plane, 2 elevation, 3 both.
    void Draw(int startRow, int endRow, int mode, QImage& target, const TVeldmarSet& set) const;

    // The trolley's measuring points from a split text file (row 0 the
    // header, not read): Amberg layout (51 columns) and Trimble layout (27
    // columns, guide rail side dxg written into every row); ddk is added to
    // every chainage. The rows are read into a new record, checked and fully
    // recalculated, and replace this record only then: a cell that cannot be
    // read raises TarvolaError naming its row and column and leaves the
    // record as it was. Empty cells of numeric keys read as "0", of chord
    // keys as "-".
    void GetFormGrid(const TStringGridData& grid, double ddk);
    void GetFormGrid2(const TStringGridData& grid, double ddk, int dxg);

    // Writes sleeper numbers by the numbering list (property line "Mode="
    // 0 own numbering, 1 control points; "Col=", "SCount=", "CCount=",
    // "Limit="; lines "SleeperNumber=", "SleeperNumberDK=", "ControlPoint=",
    // "ControlPointDK="). Nothing without rows or without "Mode="; a target
    // column that the recalculation writes (21..36, 51, 52) is refused.
    void SleeperNumber(const TMyOLines& value);

    // Row values (key<value>).
    double Value(int key, int row) const;
    QString Text(int key, int row) const;
    void SetValue(int key, int row, double value);
    void SetText(int key, int row, const QString& text);

    // Slots from this one hold the keys the recalculation writes.
    static constexpr int kFirstWrittenSlot = 14;

protected:
    void SettleLines() const override { Flush(); }
    void LineTaken(int index) override;
    void LinesReplaced() override;

private:
    // Row state of the numbers kept beside the texts, one bit per slot (the
    // keys the calculations read, see VeldmarCalc.cpp): Known, the slot's
    // number (or "-" where Dash) is what the text holds or will hold;
    // Pending, the text does not hold it yet (Integer: written as a whole
    // number, else with 15 decimals from the unrounded value kept).
    struct TRowState
    {
        uint64_t Known = 0;
        uint64_t Dash = 0;
        uint64_t Pending = 0;
        uint64_t Integer = 0;
        int32_t Side = 0;
    };
    // The row's line itself, nothing written out.
    TMyLine* Row(int i) const { return LineAt(i); }
    void EnsureRows() const
    {
        if (m_rows.size() != size_t(Count()) + 1)
            GrowRows();
    }
    void GrowRows() const;
    void ResolveHeld(TRowState& st, int i, int slot, uint64_t bit) const;
    void FlushRow(int i) const;
    // Forgets what is known of the rows (their texts changed).
    void DropRows() const;
    void Hold(int key, int row, double value, uint64_t kind);
    // Row i's cell of key: 1 a number (value), 0 "-", -1 other text, -2 no
    // such key.
    int ReadCell(int key, int i, double& value) const;
    int SideOf(int i) const;
    void SetIndexValue(int key, int row, int value);

    mutable std::vector<TRowState> m_rows;
    // Key by key (slot * m_stride + row): the number the text reads as, and
    // for the written keys the unrounded value to write.
    mutable std::vector<double> m_cells;
    mutable std::vector<double> m_written;
    mutable size_t m_stride = 0;
    double& Cell(int slot, int row) const { return m_cells[size_t(slot) * m_stride + size_t(row)]; }
    double& Written(int slot, int row) const
    {
        return m_written[size_t(slot - kFirstWrittenSlot) * m_stride + size_t(row)];
    }
    // The chord partners (Tag1/Tag2, ShortID, LongID) are those of the
    // point names now in the rows.
    mutable bool m_partnersKnown = false;
    mutable bool m_anyPending = false;
    int m_shortId = 0;
    int m_longId = 0;

    void SetShortID(int value);
    void SetLongID(int value);
    double Fast(int key, int row) const;
    int FastCell(int key, int row, double& value) const;
    int FastSide(int row) const;
    void Store(int key, int row, double value);
    void StepOf(int i, int source, int result);
    void WindowRange(int i, int sourceKey, int window, int resultKey, int indexKey);
    void ChordAfter(int i, int chordKey, int resultKey, int partnerOffset, int adjustKey);
    void ShortBlock(int from, int to);
};
