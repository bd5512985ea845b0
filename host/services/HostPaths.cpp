#include "HostPaths.h"

#include "records/MessageBox.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
QString g_appPath;
QString g_userConfigPath;

QString WithSlash(QString path)
{
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!path.isEmpty() && !path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}
} // namespace

QString HostAppPath() { return g_appPath.isEmpty() ? GetExePath() : g_appPath; }

void SetHostAppPath(const QString& path) { g_appPath = WithSlash(path); }

QString UserConfigPath()
{
    if (!g_userConfigPath.isEmpty())
        return g_userConfigPath;
    return WithSlash(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
}

void SetUserConfigPath(const QString& path) { g_userConfigPath = WithSlash(path); }

QString GetAbsolutePathEx(const QString& fileName) { return CombinePath(HostAppPath(), fileName); }

QString FindFileNoCase(const QString& base, const QString& relative)
{
    const QString exact = CombinePath(base, relative);
    if (QFileInfo::exists(exact))
        return exact;
    QString rel = relative;
    rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (QDir::isAbsolutePath(rel))
        return exact;
    QString current = CombinePath(base, QString());
    const QStringList parts = rel.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        const QDir dir(current.isEmpty() ? QStringLiteral(".") : current);
        QString found;
        const QStringList entries = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        for (const QString& e : entries) {
            if (e.compare(part, Qt::CaseInsensitive) == 0) {
                found = e;
                break;
            }
        }
        if (found.isEmpty())
            return exact;
        current = CombinePath(current, found);
    }
    return current;
}
