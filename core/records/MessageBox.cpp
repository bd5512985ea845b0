#include "MessageBox.h"

#include <QCoreApplication>
#include <QDir>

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

MessageBoxHandler& BoxHandler()
{
    static MessageBoxHandler h;
    return h;
}

// Without an installed box (a headless program or a library test) the
// message goes to the log and the safe default answer is given.
int ShowRealBox(const QString& text, unsigned short flags, const QString& caption)
{
    if (BoxHandler())
        return BoxHandler()(text, flags, caption);
    qWarning("%s: %s", qUtf8Printable(caption), qUtf8Printable(text));
    return (flags & 0x0F) == MB_YESNO || (flags & 0x0F) == MB_YESNOCANCEL ? IDYES : IDOK;
}

} // namespace

int ShowMessageBox(const QString& text, unsigned short flags, const QString& caption)
{
    if (Handler())
        return Handler()(text, flags, caption);
    return ShowRealBox(text, flags, caption);
}

int ShowMessageBox(const TarvolaError& error)
{
    return ShowMessageBox(error.message(), error.boxFlags(), error.hasBoxCaption() ? error.boxCaption() : kAppCaption);
}

MessageBoxHandler SetMessageBoxWindow(MessageBoxHandler handler)
{
    MessageBoxHandler old = BoxHandler();
    BoxHandler() = std::move(handler);
    return old;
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

MessageRecorder* MessageRecorder::current() { return CurrentRecorder(); }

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
