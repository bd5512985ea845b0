#pragma once
// Typing into a cell of a table as a user does: a click and a double click
// on the cell open its editor, the text is typed and Return commits it.
#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

// False when no editor opened (the cell is not editable).
inline bool TypeIntoGridCell(QTableWidget* grid, int row, int col, const QString& text)
{
    const QPoint at = grid->visualItemRect(grid->item(row, col)).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!editor)
        editor = grid->viewport()->findChild<QLineEdit*>();
    if (!editor)
        return false;
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents(); // the editor commits
    return true;
}
