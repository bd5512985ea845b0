#include "desktop/DefaultProgram.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

TDefaultProgramOpener& opener()
{
    static TDefaultProgramOpener o;
    return o;
}

} // namespace

bool OpenWithDefaultProgram(const QString& fileName)
{
    if (opener())
        return opener()(fileName);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(fileName));
}

TDefaultProgramOpener SetDefaultProgramOpener(TDefaultProgramOpener o)
{
    TDefaultProgramOpener previous = std::move(opener());
    opener() = std::move(o);
    return previous;
}
