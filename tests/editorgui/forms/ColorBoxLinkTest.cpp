#include "forms/ColorBoxLink.h"

#include <QComboBox>
#include <QTableWidget>
#include <gtest/gtest.h>

// A colour cell of a grid edited in place: the combo box offers the named
// colours by their Chinese names, starts on the cell's colour (black for an
// empty cell) and writes the chosen stored name back; the cell shows the
// Chinese name of what it holds.
TEST(ColorBoxLink, EditsAColourCellByName)
{
    QTableWidget grid(2, 1);
    grid.setItemDelegateForColumn(0, new TColorBoxLink(&grid));
    grid.setItem(0, 0, new QTableWidgetItem(QStringLiteral("clSkyBlue")));
    grid.setItem(1, 0, new QTableWidgetItem(QString()));

    grid.openPersistentEditor(grid.item(0, 0));
    auto* box = qobject_cast<QComboBox*>(grid.cellWidget(0, 0));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->count(), 19);
    EXPECT_EQ(box->currentText(), QStringLiteral("天蓝"));
    for (int i = 0; i < box->count(); ++i)
        EXPECT_FALSE(box->itemText(i).startsWith(QStringLiteral("cl"))) << box->itemText(i).toStdString();
    EXPECT_EQ(TColorBoxLink::GetEditorValue(box), QStringLiteral("clSkyBlue"));
    TColorBoxLink::SetEditorValue(box, QStringLiteral("clRed"));
    grid.itemDelegateForColumn(0)->setModelData(box, grid.model(), grid.model()->index(0, 0));
    grid.closePersistentEditor(grid.item(0, 0));
    EXPECT_EQ(grid.item(0, 0)->text(), QStringLiteral("clRed"));
    EXPECT_EQ(static_cast<QStyledItemDelegate*>(grid.itemDelegateForColumn(0))
                  ->displayText(grid.item(0, 0)->data(Qt::DisplayRole), QLocale()),
              QStringLiteral("红色"));

    grid.openPersistentEditor(grid.item(1, 0));
    box = qobject_cast<QComboBox*>(grid.cellWidget(1, 0));
    ASSERT_TRUE(box);
    EXPECT_EQ(TColorBoxLink::GetEditorValue(box), QStringLiteral("clBlack"));
    grid.closePersistentEditor(grid.item(1, 0));
}
