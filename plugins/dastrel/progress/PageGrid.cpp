#include "PageGrid.h"

#include <QAbstractItemDelegate>
#include <QComboBox>
#include <QScopedValueRollback>

TPageGrid::TPageGrid(TJwAdvGrid* grid) : m_grid(grid)
{
    // The user's edits: an editor committing its text.
    m_connection = QObject::connect(m_grid->itemDelegate(), &QAbstractItemDelegate::commitData, m_grid, [this] {
        if (m_programmatic || m_inEditDone || !m_editDone)
            return;
        const QScopedValueRollback<bool> busy(m_inEditDone, true);
        const QScopedValueRollback<bool> quiet(m_programmatic, true);
        m_editDone(m_grid->currentColumn(), m_grid->currentRow());
    });
}

TPageGrid::~TPageGrid() { QObject::disconnect(m_connection); }

void TPageGrid::SetColCount(int n)
{
    const QScopedValueRollback<bool> quiet(m_programmatic, true);
    m_grid->setColumnCount(std::max(0, n));
}

void TPageGrid::SetRowCount(int n)
{
    const QScopedValueRollback<bool> quiet(m_programmatic, true);
    m_grid->setRowCount(std::max(0, n));
}

void TPageGrid::SetCell(int col, int row, const QString& text)
{
    const QScopedValueRollback<bool> quiet(m_programmatic, true);
    m_grid->SetCell(col, row, text);
    if (QTableWidgetItem* it = m_grid->item(row, col); it && (row < m_fixedRows || col < m_fixedCols))
        it->setFlags(it->flags() & ~Qt::ItemIsEditable);
}

void TPageGrid::ClearCells()
{
    const QScopedValueRollback<bool> quiet(m_programmatic, true);
    m_grid->clearContents();
}

void TPageGrid::AutoSizeColumns(int extra)
{
    m_grid->resizeColumnsToContents();
    for (int c = 0; c < m_grid->columnCount(); ++c)
        m_grid->setColumnWidth(c, m_grid->columnWidth(c) + extra);
}

void TPageGrid::ApplyEditors(const TDudOzaGridOption* option)
{
    for (int r = 0; r < m_grid->rowCount(); ++r)
        for (int c = 0; c < m_grid->columnCount(); ++c)
            m_grid->removeCellWidget(r, c);
    if (!option)
        return;
    for (int r = m_fixedRows; r < m_grid->rowCount(); ++r) {
        for (int c = m_fixedCols; c < m_grid->columnCount(); ++c) {
            const TDudOzaGridEditType* e = option->EditorOfCell(c, r);
            if (!e || (e->EditorType != edComboList && e->EditorType != edComboEdit))
                continue;
            auto* box = new QComboBox(m_grid);
            box->addItems(e->Args.split(QLatin1Char('/')));
            box->setEditable(e->EditorType == edComboEdit);
            box->setCurrentText(Cell(c, r));
            QObject::connect(box, &QComboBox::currentTextChanged, m_grid,
                             [this, c, r](const QString& t) { m_grid->SetCell(c, r, t); });
            m_grid->setCellWidget(r, c, box);
        }
    }
}

void TPageGrid::Assign(const IDudOzaGrid& source) { CopyGrid(source, *this); }

void CopyGrid(const IDudOzaGrid& source, IDudOzaGrid& target)
{
    target.SetColCount(source.ColCount());
    target.SetRowCount(source.RowCount());
    target.SetFixedCols(source.FixedCols());
    target.SetFixedRows(source.FixedRows());
    target.ClearCells();
    for (int r = 0; r < source.RowCount(); ++r)
        for (int c = 0; c < source.ColCount(); ++c)
            target.SetCell(c, r, source.Cell(c, r));
}
