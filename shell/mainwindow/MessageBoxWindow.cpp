#include "mainwindow/MessageBoxWindow.h"

#include "mainwindow/DialogTitleFit.h"
#include "records/MessageBox.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

QList<QPair<int, int>> SetupMessageBox(QMessageBox& box, const QString& text, unsigned short flags,
                                       const QString& caption)
{
    box.setWindowTitle(caption);
    box.setText(text);
    switch (flags & 0xF0) {
    case MB_ICONERROR: box.setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
    case MB_ICONWARNING: box.setIcon(QMessageBox::Warning); break;
    case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
    default: break;
    }
    QList<QPair<int, int>> buttons; // standard button, result id
    switch (flags & 0x0F) {
    case MB_OKCANCEL: buttons = {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}}; break;
    case MB_ABORTRETRYIGNORE:
        buttons = {{QMessageBox::Abort, IDABORT}, {QMessageBox::Retry, IDRETRY}, {QMessageBox::Ignore, IDIGNORE}};
        break;
    case MB_YESNOCANCEL:
        buttons = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
        break;
    case MB_YESNO: buttons = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}}; break;
    case MB_RETRYCANCEL: buttons = {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}}; break;
    default: buttons = {{QMessageBox::Ok, IDOK}}; break;
    }
    QMessageBox::StandardButtons set;
    for (const auto& b : buttons)
        set |= QMessageBox::StandardButton(b.first);
    box.setStandardButtons(set);
    // A message box sizes itself to its text, so a short text cuts the
    // caption off in the title bar. A spacer as wide as the caption and the
    // title bar's buttons keeps the box wide enough (added last: setting the
    // icon rebuilds the layout); the caption with the program's name after
    // it, as the title bar shows it.
    const int width = TitleBarWidthNeeded(box);
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
    return buttons;
}

namespace {
int ShowModalBox(const QString& text, unsigned short flags, const QString& caption)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return (flags & 0x0F) == MB_YESNO || (flags & 0x0F) == MB_YESNOCANCEL ? IDYES : IDOK;
    QMessageBox box(QApplication::activeWindow());
    const QList<QPair<int, int>> buttons = SetupMessageBox(box, text, flags, caption);
    const int pressed = box.exec();
    for (const auto& b : buttons)
        if (pressed == b.first)
            return b.second;
    return IDCANCEL;
}
} // namespace

void InstallMessageBoxWindow() { SetMessageBoxWindow(ShowModalBox); }
