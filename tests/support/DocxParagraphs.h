#pragma once
// The texts of a .docx document's body, paragraph by paragraph (a table cell
// is a paragraph), each without its surrounding blanks.
#include "workbook/WorkbookReader.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

inline QStringList DocxParagraphs(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QString xml = QString::fromUtf8(ReadZipPart(f.readAll(), QStringLiteral("word/document.xml")));
    QStringList out;
    static const QRegularExpression para(QStringLiteral("<w:p[ >].*?</w:p>"));
    static const QRegularExpression run(QStringLiteral("<w:t(?: [^>]*)?>([^<]*)</w:t>"));
    for (auto p = para.globalMatch(xml); p.hasNext();) {
        QString text;
        for (auto r = run.globalMatch(p.next().captured(0)); r.hasNext();)
            text += r.next().captured(1);
        out << text.trimmed();
    }
    return out;
}
