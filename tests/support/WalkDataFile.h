#pragma once
// The file of the tests' data a walk gives an open dialog: one of the kind
// the dialog asks for, as a user picks one of theirs.
#include "TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFileDialog>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMap>
#include <QPointer>
#include <QRegularExpression>
#include <QStringList>
#include <QTimer>

// The patterns of a file dialog's filters ("Excel文件 (*.xls *.xlsx)").
inline QStringList FilterPatterns(const QFileDialog& d)
{
    QStringList patterns;
    static const QRegularExpression inBrackets(QStringLiteral("\\(([^)]*)\\)"));
    for (const QString& f : d.nameFilters()) {
        const QRegularExpressionMatch m = inBrackets.match(f);
        patterns << (m.hasMatch() ? m.captured(1) : f).split(u' ', Qt::SkipEmptyParts);
    }
    return patterns;
}

// Open dialogs that take a file of any kind: an attachment added to an
// object or to the project's explorer.
inline const QStringList kAnyFile{QStringLiteral("添加"), QString()};

// Open dialogs whose text files are of a kind the tests' data hold none of.
inline const QStringList kNoFileOfItsKind{};

// Open dialogs whose files of their kind the tests' data hold under a name of
// their own, by the dialog's title: a point's settlement observations.
inline const QMap<QString, QString> kDataFileOf{
    {QStringLiteral("打开沉降观测数据"), QStringLiteral("survey/settlement/observations.txt")},
};

// A file of the kind an open dialog asks for, from the tests' data: the
// first whose name one of its filters' own patterns matches, or the first
// there where the dialog takes any file; none where the data hold no file
// of that kind.
inline QString DataFileFor(const QFileDialog& d)
{
    if (kNoFileOfItsKind.contains(d.windowTitle()))
        return {};
    if (kDataFileOf.contains(d.windowTitle()))
        return TestDataPath(kDataFileOf[d.windowTitle()]);
    QStringList files;
    QDirIterator it(TestDataPath(QString()), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    bool any = false;
    for (const QString& p : FilterPatterns(d)) {
        if (p == QStringLiteral("*") || p == QStringLiteral("*.*")) {
            any = true;
            continue;
        }
        const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(p),
                                    QRegularExpression::CaseInsensitiveOption);
        for (const QString& f : files)
            if (re.match(QFileInfo(f).fileName()).hasMatch())
                return f;
    }
    if ((any || d.nameFilters().isEmpty()) && kAnyFile.contains(d.windowTitle()) && !files.isEmpty())
        return files.first();
    return {};
}

// An open dialog answered with a copy (in `into`) of the file of its kind
// from the tests' data, its name typed as a user types it and the dialog
// accepted; the copy, or empty (and the dialog left as it is) for a save
// dialog, a folder dialog or a kind the data hold no file of.
inline QString AnswerWithDataFile(QFileDialog* d, const QDir& into)
{
    if (d->acceptMode() != QFileDialog::AcceptOpen || d->fileMode() == QFileDialog::Directory)
        return {};
    const QString data = DataFileFor(*d);
    if (data.isEmpty())
        return {};
    const QString copy = into.filePath(QFileInfo(data).fileName());
    QFile::remove(copy);
    QFile::copy(data, copy);
    QFile(copy).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    d->setProperty("walkClosing", true);
    QTimer::singleShot(0, d, [d = QPointer<QFileDialog>(d), copy] {
        if (!d)
            return;
        d->setDirectory(QFileInfo(copy).absolutePath());
        if (auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            name->setText(copy);
        else
            d->selectFile(copy);
        QMetaObject::invokeMethod(d.data(), "accept");
        if (d && d->isVisible())
            d->reject();
    });
    return copy;
}
