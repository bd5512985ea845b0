#include "desktop/DefaultProgram.h"
#include "session/Session.h"

#include <QDesktopServices>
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
