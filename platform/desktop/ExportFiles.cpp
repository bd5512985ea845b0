#include "desktop/ExportFiles.h"

#include "desktop/DefaultProgram.h"
#include "records/TarvolaError.h"
#include "session/Session.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

struct TExportSlot
{
    QString Folder;
    TExportNotOpenedNotifier NotOpened;
};

TExportSlot& slot() { return SessionSlot<TExportSlot>(); }

// A file name keeps no folder part nor characters a desktop refuses.
QString safeName(QString name)
{
    static const QString bad = QStringLiteral("\\/:*?\"<>|");
    for (QChar& c : name)
        if (bad.contains(c) || c.unicode() < 32)
            c = QLatin1Char('_');
    name = name.trimmed();
    return name.isEmpty() || name.startsWith(QLatin1Char('.')) ? QStringLiteral("Tarvola导出") + name : name;
}

} // namespace

QString ExportFolder()
{
    if (!slot().Folder.isEmpty())
        return slot().Folder;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
        .filePath(QStringLiteral("Tarvola导出"));
}

void SetExportFolder(const QString& folder) { slot().Folder = folder; }

QString NewExportFilePath(const QString& name, const QString& suffix)
{
    // A folder that cannot be made is reported by the writer of the file.
    const QDir folder(ExportFolder());
    QDir().mkpath(folder.absolutePath());
    const QString base =
        safeName(name) + QLatin1Char('_') + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss"));
    const QString ext = suffix.startsWith(QLatin1Char('.')) ? suffix : QLatin1Char('.') + suffix;
    QString path = folder.filePath(base + ext);
    for (int k = 2; QFileInfo::exists(path); ++k)
        path = folder.filePath(base + QStringLiteral("_%1").arg(k) + ext);
    return path;
}

QString ExportNotOpenedText(const QString& path)
{
    return QStringLiteral("文件已保存，但没有能打开它的默认程序：\n%1").arg(QDir::toNativeSeparators(path));
}

TExportNotOpenedNotifier SetExportNotOpenedNotifier(TExportNotOpenedNotifier notifier)
{
    TExportNotOpenedNotifier previous = std::move(slot().NotOpened);
    slot().NotOpened = std::move(notifier);
    return previous;
}

void ShowExportedFile(const QString& path)
{
    if (!QFileInfo(path).isFile())
        throw TarvolaError(QStringLiteral("文件不存在：") + QDir::toNativeSeparators(path));
    if (OpenWithDefaultProgram(path))
        return;
    if (slot().NotOpened) {
        slot().NotOpened(path);
        return;
    }
    throw TarvolaError(ExportNotOpenedText(path));
}
