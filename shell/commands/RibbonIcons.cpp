#include "RibbonIcons.h"

#include "RibbonRegisterCommand.h"
#include "services/HostPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
const QString kFallbackTheme = QStringLiteral("Adwaita");
} // namespace

void InstallIconTheme()
{
    // The desktop's icon folders, which a platform without a desktop theme
    // (offscreen, a bare X server) does not name.
    QStringList paths = QIcon::themeSearchPaths();
    const QStringList icons = QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                                        QStandardPaths::LocateDirectory);
    for (const QString& dir : icons)
        if (!paths.contains(dir))
            paths.append(dir);
    if (!paths.contains(QStringLiteral("/usr/share/icons")) && QFileInfo::exists(QStringLiteral("/usr/share/icons")))
        paths.append(QStringLiteral("/usr/share/icons"));
    QIcon::setThemeSearchPaths(paths);
    QIcon::setFallbackThemeName(kFallbackTheme);
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QStringLiteral("hicolor"))
        QIcon::setThemeName(kFallbackTheme);
}

QIcon ShellIcon(const QString& name)
{
    const QString file = QDir(HostAppPath()).filePath(QStringLiteral("icons/") + name + QStringLiteral(".svg"));
    return QFileInfo::exists(file) ? QIcon(file) : QIcon();
}

QString CommandIconThemeName(quint32 commandId) { return UICommandInfo(commandId).IconTheme; }

QString CommandIconFileName(quint32 commandId) { return UICommandInfo(commandId).Icon; }

QIcon CommandIcon(const QString& themeName, const QString& fileName)
{
    if (!themeName.isEmpty()) {
        const QIcon icon = QIcon::fromTheme(themeName);
        if (!icon.isNull())
            return icon;
    }
    return fileName.isEmpty() ? QIcon() : ShellIcon(fileName);
}

QIcon CommandIcon(quint32 commandId)
{
    const TUICommandInfo info = UICommandInfo(commandId);
    return CommandIcon(info.IconTheme, info.Icon);
}
