#pragma once
// The explorer engine's view of the window's grid frame: cells, counts,
// fixed rows and columns (not editable, shaded), the workbook import, the tag
// and the frame's popup menu; and the grid tree of an explorer type.
#include "explorer/JwDudOzaloreInf.h"
#include "forms/GridFrameP.h"

#include <QList>

class QTreeWidget;

class TDudOzaAdvGrid : public IDudOzaGrid
{
public:
    explicit TDudOzaAdvGrid(TGridFrame* frame) : m_frame(frame) {}
    ~TDudOzaAdvGrid() override { QObject::disconnect(m_editConnection); }
    TJwAdvGrid* Grid() const { return m_frame->Grid(); }

    int ColCount() const override { return Grid()->columnCount(); }
    int RowCount() const override { return Grid()->rowCount(); }
    void SetColCount(int n) override;
    void SetRowCount(int n) override;
    int FixedCols() const override { return m_fixedCols; }
    int FixedRows() const override { return m_fixedRows; }
    void SetFixedCols(int n) override;
    void SetFixedRows(int n) override;
    QString Cell(int col, int row) const override { return Grid()->Cell(col, row); }
    void SetCell(int col, int row, const QString& text) override;
    void ClearCells() override;
    void AutoSizeColumns(int extra) override;
    void ImportWorkbook(const QString& fileName) override;
    int Tag() const override { return m_tag; }
    void SetTag(int tag) { m_tag = tag; }
    bool HasPopupMenu() const override { return m_frame->PopupMenu() != nullptr; }
    void InsertPopupItems(const QStringList& captions, std::function<void(int index)> clicked) override;
    void RemovePopupItems(int count) override;
    void SetOnEditCellDone(std::function<void(int col, int row)> handler) override;
    int CurrentRow() const override { return Grid()->currentRow(); }
    // Shades the fixed cells and makes them read-only.
    void ApplyFixedCells();

private:
    TGridFrame* m_frame;
    int m_fixedCols = 1, m_fixedRows = 1, m_tag = 0;
    QList<QAction*> m_inserted;
    std::function<void(int col, int row)> m_editDone;
    QMetaObject::Connection m_editConnection;
    bool m_programmatic = false, m_inEditDone = false;
};

// Fills the tree with the type's groups (data: the group's index) and their
// grids (data: the grid's Id) and selects the type's active grid
// (isItemIndex) or the node at the index selected before.
void UpdataTreeView(const TDudOzaObjectType& type, QTreeWidget* trv, bool isItemIndex);
