#pragma once
// Wiring the object forms with a string grid share: the spin edit that sets
// the grid's data rows (renumbered), the grid's pop-up menu of spreadsheet
// actions, and buttons whose work runs guarded (a TarvolaError is shown and
// the dialog stays open).
#include <QList>
#include <QString>

#include <functional>
#include <utility>

class QMenu;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QWidget;

void ConnectRowCountSpin(QSpinBox* spin, QTableWidget* grid);
QMenu* AddGridPopupMenu(QWidget* owner, QTableWidget* grid,
                        const QList<std::pair<QString, std::function<void()>>>& items);
void ConnectGuarded(QPushButton* button, std::function<void()> work);
