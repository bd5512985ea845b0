#include "DudOzaGridAdapter.h"

#include <QAbstractItemDelegate>
#include <QAction>
#include <QMenu>
#include <QScopedValueRollback>
#include <QTreeWidget>

void TDudOzaAdvGrid::SetColCount(int n)
{
    const QScopedValueRollback<bool> quiet(m_programmatic, true);
    Grid()->setColumnCount(std::max(0, n));
    ApplyFixedCells();
}

void TDudOzaAdvGrid::SetRowCount(int n)
{
    const QScopedValueRollback<bool> quiet(m_programmatic, true);
    Grid()->setRowCount(std::max(0, n));
    ApplyFixedCells();
}

void TDudOzaAdvGrid::SetFixedCols(int n)
{
    m_fixedCols = std::max(0, n);
    ApplyFixedCells();
}

void TDudOzaAdvGrid::SetFixedRows(int n)
{
    m_fixedRows = std::max(0, n);
    ApplyFixedCells();
}

void TDudOzaAdvGrid::SetCell(int col, int row, const QString& text)
{
    const QScopedValueRollback<bool> quiet(m_programmatic, true);
    Grid()->SetCell(col, row, text);
    if (QTableWidgetItem* it = Grid()->item(row, col); it && (row < m_fixedRows || col < m_fixedCols)) {
        it->setFlags(it->flags() & ~Qt::ItemIsEditable);
        it->setBackground(QColor(240, 240, 240));
    }
}

void TDudOzaAdvGrid::ClearCells()
{
    const QScopedValueRollback<bool> quiet(m_programmatic, true);
    Grid()->clearContents();
}

void TDudOzaAdvGrid::AutoSizeColumns(int extra)
{
    TJwAdvGrid* g = Grid();
    g->resizeColumnsToContents();
    for (int c = 0; c < g->columnCount(); ++c)
        g->setColumnWidth(c, g->columnWidth(c) + extra);
}

void TDudOzaAdvGrid::ImportWorkbook(const QString& fileName)
{
    const QScopedValueRollback<bool> quiet(m_programmatic, true);
    TJwAdvGrid::ImportInto(*Grid(), fileName);
    ApplyFixedCells();
}

void TDudOzaAdvGrid::ApplyFixedCells()
{
    const QScopedValueRollback<bool> quiet(m_programmatic, true);
    TJwAdvGrid* g = Grid();
    for (int r = 0; r < g->rowCount(); ++r) {
        for (int c = 0; c < g->columnCount(); ++c) {
            QTableWidgetItem* it = g->item(r, c);
            const bool fixed = r < m_fixedRows || c < m_fixedCols;
            if (!it) {
                if (!fixed)
                    continue;
                it = new QTableWidgetItem;
                g->setItem(r, c, it);
            }
            it->setFlags(fixed ? it->flags() & ~Qt::ItemIsEditable : it->flags() | Qt::ItemIsEditable);
            it->setBackground(fixed ? QBrush(QColor(240, 240, 240)) : QBrush());
        }
    }
}

void TDudOzaAdvGrid::InsertPopupItems(const QStringList& captions, std::function<void(int index)> clicked)
{
    QMenu* menu = m_frame->PopupMenu();
    QAction* before = menu->actions().value(0);
    for (int i = 0; i < captions.size(); ++i) {
        auto* a = new QAction(captions[i], menu);
        a->setData(i);
        // A caption "-" asks for a separator line, as in the plug-ins' menus.
        a->setSeparator(captions[i].trimmed() == QLatin1String("-"));
        QObject::connect(a, &QAction::triggered, menu, [clicked, i] {
            if (clicked)
                clicked(i);
        });
        menu->insertAction(before, a);
        m_inserted.append(a);
    }
}

void TDudOzaAdvGrid::RemovePopupItems(int count)
{
    for (int i = 0; i < count && !m_inserted.isEmpty(); ++i) {
        QAction* a = m_inserted.takeFirst();
        m_frame->PopupMenu()->removeAction(a);
        a->deleteLater();
    }
}

namespace {
// Index of the node in the tree's order of groups then their grids.
int AbsoluteIndex(QTreeWidget* trv, QTreeWidgetItem* node)
{
    int n = 0;
    for (int g = 0; g < trv->topLevelItemCount(); ++g) {
        QTreeWidgetItem* top = trv->topLevelItem(g);
        if (top == node)
            return n;
        ++n;
        for (int c = 0; c < top->childCount(); ++c, ++n)
            if (top->child(c) == node)
                return n;
    }
    return -1;
}

QTreeWidgetItem* NodeAt(QTreeWidget* trv, int index)
{
    int n = 0;
    for (int g = 0; g < trv->topLevelItemCount(); ++g) {
        QTreeWidgetItem* top = trv->topLevelItem(g);
        if (n++ == index)
            return top;
        for (int c = 0; c < top->childCount(); ++c)
            if (n++ == index)
                return top->child(c);
    }
    return nullptr;
}

int NodeCount(QTreeWidget* trv)
{
    int n = 0;
    for (int g = 0; g < trv->topLevelItemCount(); ++g)
        n += 1 + trv->topLevelItem(g)->childCount();
    return n;
}
} // namespace

void UpdataTreeView(const TDudOzaObjectType& type, QTreeWidget* trv, bool isItemIndex)
{
    if (!trv || !type.IsHasGrid)
        return;
    const QSignalBlocker block(trv);
    QTreeWidgetItem* selected = trv->currentItem();
    const int remembered = isItemIndex || !selected ? 0 : AbsoluteIndex(trv, selected);
    trv->clear();
    for (int g = 0; g < type.Count(); ++g) {
        const TDudOzaGridGroup* group = type.Items(g);
        auto* top = new QTreeWidgetItem(trv, QStringList{group->Name});
        top->setData(0, Qt::UserRole, g);
        for (int i = 0; i < group->Count(); ++i) {
            auto* child = new QTreeWidgetItem(top, QStringList{group->Items(i)->Name});
            child->setData(0, Qt::UserRole, group->Items(i)->Id);
        }
    }
    trv->expandAll();
    QTreeWidgetItem* target = nullptr;
    if (isItemIndex) {
        if (QTreeWidgetItem* top = trv->topLevelItem(type.ItemIndex)) {
            const TDudOzaGridGroup* group = type.Items(type.ItemIndex);
            target = top->child(group->ItemIndex);
        }
    } else {
        const int count = NodeCount(trv);
        target = NodeAt(trv, std::min(remembered, count - 1));
        if (!target && remembered > 0)
            target = NodeAt(trv, remembered - 1);
    }
    if (!target)
        target = trv->topLevelItem(0);
    if (target)
        trv->setCurrentItem(target);
}

void TDudOzaAdvGrid::SetOnEditCellDone(std::function<void(int col, int row)> handler)
{
    m_editDone = std::move(handler);
    if (m_editConnection)
        QObject::disconnect(m_editConnection);
    if (!m_editDone)
        return;
    // Only the user's edits count (an editor committing its text): the
    // engine's own writes and the handler's writes do not call it.
    m_editConnection = QObject::connect(Grid()->itemDelegate(), &QAbstractItemDelegate::commitData, Grid(), [this] {
        if (m_programmatic || m_inEditDone || !m_editDone)
            return;
        const QScopedValueRollback<bool> busy(m_inEditDone, true);
        m_editDone(Grid()->currentColumn(), Grid()->currentRow());
    });
}
