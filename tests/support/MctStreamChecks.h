#pragma once
// Reads a girder's MCT stream by its blocks and names every node, element,
// section, tendon property and group that a row uses without the stream
// defining it.
#include <QMap>
#include <QSet>
#include <QStringList>

// The rows of a block: from its heading to the next line beginning with "*"
// or holding one blank.
inline QStringList MctBlock(const QStringList& s, const QString& heading)
{
    QStringList rows;
    const qsizetype at = s.indexOf(heading);
    if (at < 0)
        return rows;
    for (qsizetype i = at + 1; i < s.size() && !s[i].startsWith(u'*') && s[i] != u" "; ++i)
        if (!s[i].startsWith(u';'))
            rows << s[i];
    return rows;
}

inline QStringList MctUndefinedNames(const QStringList& s)
{
    QStringList missing;
    QSet<QString> nodes, elements, sections, properties, groups, bndr, loads;
    auto field = [](const QString& row, int k) { return row.split(u',').value(k).trimmed(); };
    for (const QString& r : MctBlock(s, QStringLiteral("*NODE    ; Nodes ")))
        nodes << field(r, 0);
    for (const QString& r : s) {
        if (r.startsWith(QStringLiteral("SECT=")))
            sections << field(r, 0).mid(5);
        if (r.contains(QStringLiteral(",TAPERED ,")))
            sections << field(r, 0);
    }
    for (const QString& r : MctBlock(s, QStringLiteral("*GROUP    ; Group ")))
        groups << field(r, 0);
    for (const QString& r : MctBlock(s, QStringLiteral("*BNDR-GROUP    ; Boundary Group ")))
        bndr << r.trimmed();
    for (const QString& r : MctBlock(s, QStringLiteral("*LOAD-GROUP;荷载组")))
        loads << r.section(u';', 0, 0).trimmed();
    for (const QString& r : MctBlock(s, QStringLiteral("*TDN-PROPERTY    ; Tendon Property ")))
        properties << field(r, 0);
    auto need = [&](const QSet<QString>& set, const QString& name, const char* what) {
        if (!set.contains(name))
            missing << QString::fromLatin1(what) + u' ' + name;
    };
    for (const QString& r : MctBlock(s, QStringLiteral("*ELEMENT    ; Elements "))) {
        elements << field(r, 0);
        need(sections, field(r, 3), "section");
        need(nodes, field(r, 4), "node");
        need(nodes, field(r, 5), "node");
    }
    for (const QString& r : MctBlock(s, QStringLiteral("*CONSTRAINT    ; Supports "))) {
        need(nodes, field(r, 0), "node");
        need(bndr, field(r, 2), "boundary group");
    }
    for (const QString& r : MctBlock(s, QStringLiteral("*ELASTICLINK "))) {
        need(nodes, field(r, 1), "node");
        need(nodes, field(r, 2), "node");
        need(bndr, field(r, 8), "boundary group");
    }
    for (const QString& r : MctBlock(s, QStringLiteral("*CONLOAD    ; Nodal Loads "))) {
        need(nodes, field(r, 0), "node");
        need(loads, field(r, 7), "load group");
    }
    for (const QString& r : MctBlock(s, QStringLiteral("*BEAMLOAD    ; Element Beam Loads ")))
        need(elements, field(r, 0), "element");
    for (const QString& r : MctBlock(s, QStringLiteral("*TDN-PRESTRESS    ; Tendon Prestress Loads")))
        need(loads, field(r, 6), "load group");
    for (const QString& r : MctBlock(s, QStringLiteral("*TDN-PROFILE   ; Tendon Profile ")))
        if (r.startsWith(QStringLiteral("NAME="))) {
            need(properties, field(r, 1), "tendon property");
            const QStringList range = field(r, 2).split(QStringLiteral("to"));
            for (const QString& e : range)
                need(elements, e, "element");
        }
    const qsizetype stages = s.indexOf(QStringLiteral("*STAGE; Define Construction Stage "));
    for (qsizetype i = stages + 1; stages >= 0 && i < s.size(); ++i) {
        const QString r = s[i].trimmed();
        const QString key = r.section(u'=', 0, 0);
        const QStringList items = r.section(u'=', 1).split(u',');
        // Pairs of a group and its age, position or day; DBNDR lists groups.
        const int step = key == u"DBNDR" ? 1 : 2;
        const QSet<QString>* set = key == u"AELEM"                      ? &groups
                                   : key == u"ABNDR" || key == u"DBNDR" ? &bndr
                                   : key == u"ALOAD" || key == u"DLOAD" ? &loads
                                                                        : nullptr;
        if (!set || r.startsWith(u';'))
            continue;
        for (qsizetype k = 0; k < items.size(); k += step)
            need(*set, items[k].trimmed(), "group");
    }
    return missing;
}
