#include "cad/AcadRegistry.h"

#include <QDir>
#include <QStandardPaths>

namespace {
QString& FolderSetting()
{
    static QString folder;
    return folder;
}
} // namespace

QString AcadRegistryFolder()
{
    if (!FolderSetting().isEmpty())
        return FolderSetting();
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Tarvola/registry");
}

void SetAcadRegistryFolder(const QString& folder) { FolderSetting() = folder; }

QString AcadRegistryFile(bool machine)
{
    return QDir(AcadRegistryFolder())
        .filePath(machine ? QStringLiteral("HKEY_LOCAL_MACHINE.ini") : QStringLiteral("HKEY_CURRENT_USER.ini"));
}

std::unique_ptr<QSettings> OpenAcadRegistry(bool machine)
{
    return std::make_unique<QSettings>(AcadRegistryFile(machine), QSettings::IniFormat);
}

QString RegistryGroup(const QString& keyPath)
{
    QString g = keyPath;
    g.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (g.startsWith(QLatin1Char('/')))
        g.remove(0, 1);
    while (g.endsWith(QLatin1Char('/')))
        g.chop(1);
    return g;
}

bool RegistryKeyExists(QSettings& settings, const QString& keyPath)
{
    const QString g = RegistryGroup(keyPath);
    if (g.isEmpty())
        return false;
    settings.beginGroup(g);
    const bool exists = !settings.childKeys().isEmpty() || !settings.childGroups().isEmpty();
    settings.endGroup();
    return exists;
}

QString RegistryValue(QSettings& settings, const QString& keyPath, const QString& name)
{
    return settings.value(RegistryGroup(keyPath) + QLatin1Char('/') + name).toString();
}

QStringList RegistrySubKeys(QSettings& settings, const QString& keyPath)
{
    settings.beginGroup(RegistryGroup(keyPath));
    const QStringList keys = settings.childGroups();
    settings.endGroup();
    return keys;
}
