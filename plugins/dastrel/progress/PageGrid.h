#pragma once
// The grid of a plug-in page as the explorer engine sees it: every cell of
// the shared grid widget (row 0 the titles, shown as a fixed row), the
// user's finished edits reported through the edit-done handler.
#include "explorer/JwDudOzaloreInf.h"
#include "forms/JwGridP.h"

class TPageGrid : public IDudOzaGrid
{
public:
    explicit TPageGrid(TJwAdvGrid* grid);
    ~TPageGrid() override;
    TJwAdvGrid* Grid() const { return m_grid; }

    int ColCount() const override { return m_grid->columnCount(); }
    int RowCount() const override { return m_grid->rowCount(); }
    void SetColCount(int n) override;
    void SetRowCount(int n) override;
    int FixedCols() const override { return m_fixedCols; }
    int FixedRows() const override { return m_fixedRows; }
    void SetFixedCols(int n) override { m_fixedCols = n; }
    void SetFixedRows(int n) override { m_fixedRows = n; }
    QString Cell(int col, int row) const override { return m_grid->Cell(col, row); }
    void SetCell(int col, int row, const QString& text) override;
    void ClearCells() override;
    void AutoSizeColumns(int extra) override;
    void SetOnEditCellDone(std::function<void(int col, int row)> handler) override { m_editDone = std::move(handler); }
    int CurrentRow() const override { return m_grid->currentRow(); }
    // The first editor of the option that matches a cell decides its
    // editor: lists (kinds 2 and 3) offer the entry's "/"-separated choices.
    void ApplyEditors(const TDudOzaGridOption* option);
    // Copies the cells of another grid.
    void Assign(const IDudOzaGrid& source);

private:
    TJwAdvGrid* m_grid;
    int m_fixedCols = 1, m_fixedRows = 1;
    bool m_programmatic = false, m_inEditDone = false;
    std::function<void(int col, int row)> m_editDone;
    QMetaObject::Connection m_connection;
};

// Copies every cell and the counts of one grid into another.
void CopyGrid(const IDudOzaGrid& source, IDudOzaGrid& target);
