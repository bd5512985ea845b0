#pragma once
// The fields of one row of a command stream: the text before its comment
// (from the first of the comment marks on: ";" in a Midas stream, "!" in an
// APDL one) split at the commas, each trimmed; and a field read as a number
// (0 where the row has none).
#include <QString>
#include <QStringList>

namespace streamtext {

inline QStringList Fields(const QString& line, QStringView comments = u";!")
{
    qsizetype end = line.size();
    for (QChar c : comments)
        if (const qsizetype at = line.indexOf(c); at >= 0 && at < end)
            end = at;
    QStringList f = line.left(end).split(u',');
    for (QString& s : f)
        s = s.trimmed();
    return f;
}

inline double D(const QStringList& f, qsizetype i) { return i < f.size() ? f[i].toDouble() : 0; }

} // namespace streamtext
