#include "MessageBox.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>

const QString kAppCaption = QStringLiteral("TARVOLA 2017");

namespace {

MessageBoxHandler& Handler()
{
    static MessageBoxHandler h;
    return h;
}

MessageRecorder*& CurrentRecorder()
{
    static MessageRecorder* r = nullptr;
    return r;
}

int ShowRealBox(const QString& text, unsigned short flags, const QString& caption)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return (flags & 0x0F) == MB_YESNO || (flags & 0x0F) == MB_YESNOCANCEL ? IDYES : IDOK;
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(caption);
    box.setText(text);
    switch (flags & 0xF0) {
    case MB_ICONERROR: box.setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
    case MB_ICONWARNING: box.setIcon(QMessageBox::Warning); break;
    case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
    default: break;
    }
    struct B { QMessageBox::StandardButton b; int id; };
    QList<B> buttons;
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
    for (const B& b : buttons)
        set |= b.b;
    box.setStandardButtons(set);
    const int pressed = box.exec();
    for (const B& b : buttons)
        if (pressed == b.b)
            return b.id;
    return IDCANCEL;
}

} // namespace

int ShowMessageBox(const QString& text, unsigned short flags, const QString& caption)
{
    if (Handler())
        return Handler()(text, flags, caption);
    return ShowRealBox(text, flags, caption);
}

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler)
{
    MessageBoxHandler old = Handler();
    Handler() = std::move(handler);
    return old;
}

MessageRecorder::MessageRecorder() : m_outer(CurrentRecorder())
{
    CurrentRecorder() = this;
    m_previous = SetMessageBoxHandler([this](const QString& text, unsigned short flags, const QString& caption) {
        m_entries.append({text, flags, caption});
        if (!m_answers.isEmpty())
            return m_answers.takeFirst();
        const int buttons = flags & 0x0F;
        return buttons == MB_YESNO || buttons == MB_YESNOCANCEL ? int(IDYES) : int(IDOK);
    });
}

MessageRecorder::~MessageRecorder()
{
    SetMessageBoxHandler(m_previous);
    CurrentRecorder() = m_outer;
}

MessageRecorder* MessageRecorder::current()
{
    return CurrentRecorder();
}

QString GetExePath()
{
    QString dir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir;
}

QString CombinePath(const QString& base, const QString& path)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // "C:/x" style paths count as absolute as well as "/x".
    const bool driveAbsolute = p.size() >= 2 && p[1] == QLatin1Char(':') && p[0].isLetter();
    if (QDir::isAbsolutePath(p) || driveAbsolute)
        return p;
    QString b = base;
    b.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (b.endsWith(QLatin1Char('/')) && b.size() > 1)
        b.chop(1);
    while (p.startsWith(QLatin1Char('/')))
        p.remove(0, 1);
    if (b.isEmpty())
        return p;
    return b + QLatin1Char('/') + p;
}
