#pragma once
// Converts files with LibreOffice (headless) so tests can check what a real
// spreadsheet program makes of the workbooks the program writes, and make
// workbooks of their own from CSV. Each call uses a profile folder of its
// own, so tests running side by side never share one.
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

inline QString LibreOfficeProgram()
{
    for (const char* name : {"soffice", "libreoffice"}) {
        const QString p = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!p.isEmpty())
            return p;
    }
    return QString();
}

// Converts input into outDir with the filter given to --convert-to
// ("csv:Text - txt - csv (StarCalc):44,34,76", "xlsx", "xls"); inFilter
// (may be empty) reads the input. Returns the converted file, empty on failure.
inline QString ConvertWithLibreOffice(const QString& input, const QString& filter, const QString& outDir,
                                      const QString& inFilter = QString())
{
    const QString ext = filter.section(QLatin1Char(':'), 0, 0);
    const QString out = QDir(outDir).filePath(QFileInfo(input).completeBaseName() + QLatin1Char('.') + ext);
    // A first start on a new machine can end at once without converting (the
    // office program sets itself up and asks to be started again): one retry
    // with a new profile tells that apart from a file it cannot read.
    for (int attempt = 0; attempt < 2; ++attempt) {
        QTemporaryDir profile(QDir::tempPath() + QStringLiteral("/tarvola-lo-XXXXXX"));
        if (!profile.isValid())
            return QString();
        QStringList args{QStringLiteral("--headless"), QStringLiteral("--norestore"),
                         QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile.path()).toString()};
        if (!inFilter.isEmpty())
            args << QStringLiteral("--infilter=") + inFilter;
        args << QStringLiteral("--convert-to") << filter << QStringLiteral("--outdir") << outDir << input;
        QProcess p;
        p.start(LibreOfficeProgram(), args);
        if (p.waitForFinished(240000) && p.exitCode() == 0 && QFileInfo::exists(out))
            return out;
    }
    return QString();
}

// Rows of a simple CSV (no quoted separators inside cells).
inline QList<QStringList> ReadCsvRows(const QString& file)
{
    QFile f(file);
    QList<QStringList> rows;
    if (!f.open(QIODevice::ReadOnly))
        return rows;
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (line.isEmpty())
            continue;
        QStringList cells;
        for (QString cell : QString::fromUtf8(line).trimmed().split(QLatin1Char(','))) {
            if (cell.size() >= 2 && cell.startsWith(QLatin1Char('"')) && cell.endsWith(QLatin1Char('"')))
                cell = cell.mid(1, cell.size() - 2);
            cells << cell;
        }
        rows << cells;
    }
    return rows;
}
