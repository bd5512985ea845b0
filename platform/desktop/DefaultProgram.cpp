#include "desktop/DefaultProgram.h"
#include "session/Session.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace {

struct TDefaultProgramOpenerSlot
{
    TDefaultProgramOpener Value;
};

TDefaultProgramOpener& opener() { return SessionSlot<TDefaultProgramOpenerSlot>().Value; }

} // namespace

bool OpenWithDefaultProgram(const QString& fileName)
{
    if (opener())
        return opener()(fileName);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(fileName));
}

bool OpenPageAtSection(const QString& fileName, const QString& section)
{
    if (section.isEmpty())
        return OpenWithDefaultProgram(fileName);
    if (opener())
        return opener()(fileName + QLatin1Char('#') + section);
    QUrl url = QUrl::fromLocalFile(fileName);
    url.setFragment(section);
    return QDesktopServices::openUrl(url);
}

bool OpenFolder(const QString& folder)
{
    if (opener())
        return opener()(folder);
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(folder)))
        return true;
    // Without a desktop launcher, GLib's opener finds the file manager the
    // desktop's MIME settings name for folders.
    QProcess gio;
    gio.start(QStringLiteral("gio"), {QStringLiteral("open"), folder});
    return gio.waitForFinished(10000) && gio.exitStatus() == QProcess::NormalExit && gio.exitCode() == 0;
}

bool OpenWebPage(const QString& url)
{
    const QUrl u(url, QUrl::StrictMode);
    if (!u.isValid() || (u.scheme() != QLatin1String("http") && u.scheme() != QLatin1String("https")))
        return false;
    if (opener())
        return opener()(url);
    return QDesktopServices::openUrl(u);
}

TDefaultProgramOpener SetDefaultProgramOpener(TDefaultProgramOpener o)
{
    TDefaultProgramOpener previous = std::move(opener());
    opener() = std::move(o);
    return previous;
}
