#pragma once
// The one routine through which the system reports to the user, and the two
// helpers that locate files beside the executable.
#include "records/TarvolaError.h"

#include <QList>
#include <QString>
#include <functional>

// Button and icon flags, and the answers, with their customary values.
enum : unsigned short
{
    MB_OK = 0x0000,
    MB_OKCANCEL = 0x0001,
    MB_ABORTRETRYIGNORE = 0x0002,
    MB_YESNOCANCEL = 0x0003,
    MB_YESNO = 0x0004,
    MB_RETRYCANCEL = 0x0005,
    MB_ICONERROR = 0x0010,
    MB_ICONQUESTION = 0x0020,
    MB_ICONWARNING = 0x0030,
    MB_ICONINFORMATION = 0x0040,
};
enum : int
{
    IDOK = 1,
    IDCANCEL = 2,
    IDABORT = 3,
    IDRETRY = 4,
    IDIGNORE = 5,
    IDYES = 6,
    IDNO = 7,
};

// The product caption of every message box.
extern const QString kAppCaption;

// Shows a modal message box owned by the active window and returns the
// button pressed (IDOK, IDYES, ...).
int ShowMessageBox(const QString& text, unsigned short flags = MB_OK | MB_ICONWARNING,
                   const QString& caption = kAppCaption);
// Shows the message of a calculation's error in the box it names (by
// default a warning with OK under the product caption).
int ShowMessageBox(const TarvolaError& error);

using MessageBoxHandler = std::function<int(const QString& text, unsigned short flags, const QString& caption)>;
// Installs the window that shows messages (the GUI shell installs a modal
// box at start-up); returns the previous one. Without one, messages are
// logged and answered with OK or Yes.
MessageBoxHandler SetMessageBoxWindow(MessageBoxHandler handler);

// Replaces the message box (tests); returns the previous handler. An empty
// handler restores the real box.
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);

// Records every message instead of showing it and answers with the queued
// answers (then with the default: IDOK, or IDYES for yes/no boxes). Restores
// the previous handler when it goes out of scope.
class MessageRecorder
{
public:
    struct Entry
    {
        QString text;
        unsigned short flags;
        QString caption;
    };
    MessageRecorder();
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    void queueAnswer(int answer) { m_answers.append(answer); }
    const QList<Entry>& entries() const { return m_entries; }
    QString lastText() const { return m_entries.isEmpty() ? QString() : m_entries.last().text; }
    void clear()
    {
        m_entries.clear();
        m_answers.clear();
    }
    static MessageRecorder* current();

private:
    QList<Entry> m_entries;
    QList<int> m_answers;
    MessageBoxHandler m_previous;
    MessageRecorder* m_outer;
};

// Folder of the running executable with a trailing "/".
QString GetExePath();
// Path unchanged when absolute; otherwise Base and Path joined with one
// separator. "\" is accepted as separator in both.
QString CombinePath(const QString& base, const QString& path);
