#pragma once
// Pieces the support member forms share: a push button that is never the
// dialog's default, and the numbers of a grid column below its header row.
#include "forms/DialogSupport.h"
#include "TempworksHelp.h"
#include "records/NumberText.h"

#include <QBoxLayout>
#include <QDialog>
#include <QList>
#include <QPushButton>
#include <QTableWidget>

inline QPushButton* PlainFormButton(QWidget* parent, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setAutoDefault(false);
    return b;
}

// The bottom row of a form: "帮助(&H)", which opens the help of the
// calculation forms, and "关闭(&C)", which closes the dialog.
inline void AddCloseHelpRow(QDialog* form, QBoxLayout* top, QPushButton*& close, QPushButton*& help)
{
    close = PlainFormButton(form, QStringLiteral("关闭(&C)"));
    help = PlainFormButton(form, QStringLiteral("帮助(&H)"));
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(help);
    row->addWidget(close);
    top->addLayout(row);
    QObject::connect(close, &QPushButton::clicked, form, &QDialog::reject);
    QObject::connect(help, &QPushButton::clicked, form, [] { ShowFormHelp(kTempworksHelp); });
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
