#pragma once
// A text compared whole with the file kept under tests/data; a differing
// text is written to review/ (same relative path) for comparison, and the
// first differing line is reported.
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <gtest/gtest.h>

inline void ExpectSameAsDataFile(const QStringList& lines, const QString& path)
{
    QFile f(TestDataPath(path));
    QStringList kept;
    if (f.open(QIODevice::ReadOnly))
        kept = QString::fromUtf8(f.readAll()).split(u'\n');
    if (!kept.isEmpty() && kept.last().isEmpty())
        kept.removeLast();
    if (lines == kept)
        return;
    const QString review = QStringLiteral("review/") + path;
    QDir().mkpath(QFileInfo(review).absolutePath());
    QFile out(review);
    if (out.open(QIODevice::WriteOnly))
        out.write((lines.join(u'\n') + u'\n').toUtf8());
    qsizetype i = 0;
    while (i < lines.size() && i < kept.size() && lines[i] == kept[i])
        ++i;
    ADD_FAILURE() << path.toStdString() << " differs from line " << i + 1 << ": "
                  << (i < lines.size() ? lines[i].toStdString() : "(end)")
                  << " | kept: " << (i < kept.size() ? kept[i].toStdString() : "(end)");
}
