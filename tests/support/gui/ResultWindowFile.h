#pragma once
// The result window "文档" as a user keeps a report shown in it: the next
// time a command shows the window, its document is saved through "另存 (&A)..."
// into a file of the test and the window is closed by "退出(&E)". The saved
// file is read back as text.
#include "ModalDialog.h"
#include "forms/remain.h"

#include <QAction>
#include <QFile>
#include <QString>

inline void SaveResultWindowWhenShown(const QString& path)
{
    WhenModal<TwordForm>([path](TwordForm& w) {
        auto& dialogs = TwordForm::Dialogs();
        const auto old = dialogs.SaveFileName;
        dialogs.SaveFileName = [path](QWidget*, const QString&, const QString&, QString*) { return path; };
        w.SaveAsAction->trigger();
        dialogs.SaveFileName = old;
        w.ExitAction->trigger();
    });
}

// The text of a saved report (UTF-8, its byte-order mark left out); empty
// when there is no such file.
inline QString SavedReportText(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    QByteArray bytes = f.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    return QString::fromUtf8(bytes).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}
