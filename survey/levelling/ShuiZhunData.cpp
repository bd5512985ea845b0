#include "levelling/ShuiZhunData.h"

#include "levelling/ShuiZhunCalc.h"
#include "records/NumberText.h"

namespace {

// The columns of a row type: four texts, then eight numbers.
template <class Row>
struct TColumns;

template <>
struct TColumns<TLevelReadingRow>
{
    static constexpr QString TLevelReadingRow::*Texts[4] = {&TLevelReadingRow::CeZhan, &TLevelReadingRow::XianLu,
                                                            &TLevelReadingRow::HouDian, &TLevelReadingRow::QianDian};
    static constexpr TLevelNumber TLevelReadingRow::*Numbers[8] = {
        &TLevelReadingRow::HouJu1, &TLevelReadingRow::HouJu2, &TLevelReadingRow::QianJu1, &TLevelReadingRow::QianJu2,
        &TLevelReadingRow::HouDu1, &TLevelReadingRow::HouDu2, &TLevelReadingRow::QianDu1, &TLevelReadingRow::QianDu2};
};

template <>
struct TColumns<TLevelStation>
{
    static constexpr QString TLevelStation::*Texts[4] = {&TLevelStation::CeZhan, &TLevelStation::XianLu,
                                                         &TLevelStation::HouDian, &TLevelStation::QianDian};
    static constexpr TLevelNumber TLevelStation::*Numbers[8] = {
        &TLevelStation::HouJu, &TLevelStation::QianJu, &TLevelStation::JuCha,  &TLevelStation::LeiJiJuCha,
        &TLevelStation::HouDu, &TLevelStation::QianDu, &TLevelStation::GaoCha, &TLevelStation::LeiJiGaoCha};
};

template <class Row>
TStringGridData RowsGrid(const std::vector<Row>& rows, const QStringList& headings)
{
    TStringGridData g = NewHeadedGrid(headings);
    g.SetRowCount(int(rows.size()) + 1);
    for (int r = 1; r <= int(rows.size()); ++r) {
        const Row& row = rows[size_t(r - 1)];
        for (int c = 0; c < 4; ++c)
            g.SetCells(c, r, row.*TColumns<Row>::Texts[c]);
        for (int c = 0; c < 8; ++c)
            g.SetCells(c + 4, r, (row.*TColumns<Row>::Numbers[c]).Text);
    }
    return g;
}

template <class Row>
std::vector<Row> RowsOfGrid(const TStringGridData& g)
{
    std::vector<Row> rows(size_t(std::max(0, g.RowCount() - 1)));
    for (int r = 1; r < g.RowCount(); ++r) {
        Row& row = rows[size_t(r - 1)];
        for (int c = 0; c < 4; ++c)
            row.*TColumns<Row>::Texts[c] = g.Cells(c, r);
        for (int c = 0; c < 8; ++c)
            row.*TColumns<Row>::Numbers[c] = TLevelNumber::FromText(g.Cells(c + 4, r));
    }
    return rows;
}

} // namespace

TLevelNumber TLevelNumber::FromText(const QString& text)
{
    TLevelNumber n;
    n.Text = text;
    n.IsNumber = TryStrToFloat(text, n.Value);
    if (!n.IsNumber)
        n.Value = 0;
    return n;
}

TLevelNumber TLevelNumber::FromValue(double value) { return FromText(FloatToStr(value)); }

TStringGridData LevelRecordsGrid(const TLevelRecords& records)
{
    return RowsGrid(records.Rows, ElectronicRecordHeadings());
}

TLevelRecords LevelRecordsOfGrid(const TStringGridData& grid) { return {RowsOfGrid<TLevelReadingRow>(grid)}; }

TStringGridData LevelStationsGrid(const TLevelStationTable& stations)
{
    return RowsGrid(stations.Rows, StationTableHeadings());
}

TLevelStationTable LevelStationsOfGrid(const TStringGridData& grid) { return {RowsOfGrid<TLevelStation>(grid)}; }

void LevelNetworkGrids(const TLevelNetwork& network, TStringGridData& known, TStringGridData& observations)
{
    known = TStringGridData(2, int(network.Known.size()) + 1);
    for (int r = 1; r <= int(network.Known.size()); ++r) {
        const TLevelKnownPoint& k = network.Known[size_t(r - 1)];
        known.SetCells(0, r, k.Name);
        known.SetCells(1, r, k.Height.Text);
    }
    observations = TStringGridData(4, int(network.Observations.size()) + 1);
    for (int r = 1; r <= int(network.Observations.size()); ++r) {
        const TLevelSection& o = network.Observations[size_t(r - 1)];
        observations.SetCells(0, r, o.From);
        observations.SetCells(1, r, o.To);
        observations.SetCells(2, r, o.h.Text);
        observations.SetCells(3, r, o.L.Text);
    }
}

TLevelNetwork LevelNetworkOfGrids(const TStringGridData& known, const TStringGridData& observations)
{
    TLevelNetwork n;
    for (int r = 1; r < known.RowCount(); ++r)
        n.Known.push_back({known.Cells(0, r), TLevelNumber::FromText(known.Cells(1, r))});
    for (int r = 1; r < observations.RowCount(); ++r)
        n.Observations.push_back({observations.Cells(0, r), observations.Cells(1, r),
                                  TLevelNumber::FromText(observations.Cells(2, r)),
                                  TLevelNumber::FromText(observations.Cells(3, r))});
    return n;
}
