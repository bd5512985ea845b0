#pragma once
// Text access to the cells of the survey forms' tables: a missing item reads
// as empty and is made on the first write.
#include <QTableWidget>

inline QString Cell(const QTableWidget* g, int r, int c)
{
    const QTableWidgetItem* it = g->item(r, c);
    return it ? it->text() : QString();
}

inline void SetCell(QTableWidget* g, int r, int c, const QString& text)
{
    if (QTableWidgetItem* it = g->item(r, c))
        it->setText(text);
    else
        g->setItem(r, c, new QTableWidgetItem(text));
}
