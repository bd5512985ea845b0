#pragma once
// The modal message box of the program, installed as the window of the
// message routine when the GUI shell starts.
#include <QList>
#include <QPair>
#include <QString>

class QMessageBox;

void InstallMessageBoxWindow();

// Caption, text, icon and buttons of the message routine's flags, and a
// width that keeps the caption whole. Returns the pairs (standard button,
// result id) of the buttons shown.
QList<QPair<int, int>> SetupMessageBox(QMessageBox& box, const QString& text, unsigned short flags,
                                       const QString& caption);
