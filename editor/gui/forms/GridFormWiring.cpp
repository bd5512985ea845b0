#include "forms/GridFormWiring.h"

#include "forms/EditorDialog.h"
#include "forms/GridWidgetAdapter.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

void ConnectRowCountSpin(QSpinBox* spin, QTableWidget* grid)
{
    QObject::connect(spin, &QSpinBox::valueChanged, grid, [grid](int n) {
        grid->setRowCount(n);
        NumberTableWidgetHeaders(*grid);
    });
}

QMenu* AddGridPopupMenu(QWidget* owner, QTableWidget* grid,
                        const QList<std::pair<QString, std::function<void()>>>& items)
{
    auto* menu = new QMenu(owner);
    for (const auto& item : items) {
        const std::function<void()> work = item.second;
        QObject::connect(menu->addAction(item.first), &QAction::triggered, owner, [work] { RunGuarded(work); });
    }
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(grid, &QWidget::customContextMenuRequested, owner,
                     [menu, grid](const QPoint& p) { menu->popup(grid->viewport()->mapToGlobal(p)); });
    return menu;
}

void ConnectGuarded(QPushButton* button, std::function<void()> work)
{
    QObject::connect(button, &QPushButton::clicked, button, [work = std::move(work)] { RunGuarded(work); });
}
