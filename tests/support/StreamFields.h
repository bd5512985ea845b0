#pragma once
// The fields of one row of a command stream: the text before its comment
// (from the first of the comment marks on: ";" in a Midas stream, "!" in an
// APDL one) split at the commas, each trimmed; and a field read as a number
// (0 where the row has none).
#include <QString>
#include <QStringList>

#include <map>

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

// The APDL rows that name element types and real-constant sets, kept in
// `typeName` (ET) and `real` (R and its RMORE continuations, six constants a
// row). Returns false for any other row.
inline bool ReadApdlTypeOrRealRow(const QString& cmd, const QStringList& f, std::map<int, QString>& typeName,
                                  std::map<int, QStringList>& real, int& lastReal)
{
    if (cmd == QStringLiteral("ET")) {
        if (f.value(1) == QStringLiteral("I")) // inside *DO,I,1,5,1
            for (int t = 1; t <= 5; ++t)
                typeName[t] = f.value(2).toUpper();
        else
            typeName[f.value(1).toInt()] = f.value(2).toUpper();
    } else if (cmd == QStringLiteral("R")) {
        lastReal = f.value(1).toInt();
        real[lastReal] = f.mid(2);
    } else if (cmd == QStringLiteral("RMORE")) {
        // The next six constants of the last R set, after its first six.
        QStringList& r = real[lastReal];
        while (r.size() % 6 != 0 || r.isEmpty())
            r << QString();
        r << f.mid(1);
    } else
        return false;
    return true;
}

} // namespace streamtext
