#pragma once
// Pieces the support member forms share: a push button that is never the
// dialog's default, and the numbers of a grid column below its header row.
#include "records/NumberText.h"

#include <QList>
#include <QPushButton>
#include <QTableWidget>

inline QPushButton* PlainFormButton(QWidget* parent, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setAutoDefault(false);
    return b;
}

// Rows 1 .. rowCount − 1 of the column; text that is no number raises the
// conversion error before anything is changed.
inline QList<double> GridColumnNumbers(const QTableWidget* grid, int col)
{
    QList<double> values;
    for (int r = 1; r < grid->rowCount(); ++r) {
        const QTableWidgetItem* item = grid->item(r, col);
        values.append(StrToFloat(item ? item->text() : QString()));
    }
    return values;
}
