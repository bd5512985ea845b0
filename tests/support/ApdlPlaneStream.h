#pragma once
// The APDL stream of a plane bar model (axis model in the X–Y plane) read as
// the target program reads it: keypoints merged by NUMMRG, one element per
// meshed line with its type (EMODIF applied), material and real constants,
// the KEYOPT table, the BFE corner temperatures with TREF, and the DK, FK and
// SFBEAM commands as written. Commands it does not read are listed in
// `unread`. The models the tests solve are built from it: the plane frame
// (PlaneStreamReaders.h) and the space frame with free thermal strains
// (ApdlPlaneStreamReader.h).
#include "StreamFields.h"

#include <QStringList>

#include <array>
#include <cmath>
#include <map>
#include <vector>

namespace apdlplane {

using streamtext::D;
inline QStringList Fields(const QString& line) { return streamtext::Fields(line, u"!"); }

struct Element
{
    int number = 0;   // 1, 2, … in the order the lines were meshed
    int a = 0, b = 0; // keypoints of its line
    int mat = 0, type = 0;
    QString typeName;              // upper case, "BEAM44", "LINK8", "COMBIN14"…
    QStringList real;              // its real constants
    std::map<int, double> corners; // BFE temperatures by corner number
};

struct Stream
{
    std::map<int, std::array<double, 2>> keypoints;
    double merge = 0;                          // NUMMRG tolerance
    std::map<std::pair<int, int>, int> keyopt; // (type, option) → value
    std::map<int, double> ex, prxy, alpx;      // by material
    double tref = 0;
    std::vector<Element> elements;           // element n at n − 1
    std::vector<QStringList> dk, fk, sfbeam; // the fields of each command
    QStringList unread;

    int Keyopt(int type, int option) const
    {
        const auto it = keyopt.find({type, option});
        return it == keyopt.end() ? 0 : it->second;
    }
    // The keypoint that stands for k once merged: the lowest number within
    // the tolerance; -1 for a keypoint the stream does not define.
    int MergedKeypoint(int k) const
    {
        const auto at = keypoints.find(k);
        if (at == keypoints.end())
            return -1;
        for (const auto& [n, q] : keypoints)
            if (std::abs(at->second[0] - q[0]) <= merge && std::abs(at->second[1] - q[1]) <= merge)
                return n;
        return -1;
    }
    // The model node of keypoint k, made by add(x, y) the first time the
    // merged keypoint is asked for; -1 when there is none.
    template <class AddNode>
    int NodeOf(std::map<int, int>& nodes, int k, AddNode add) const
    {
        const int n = MergedKeypoint(k);
        if (n < 0)
            return -1;
        if (const auto it = nodes.find(n); it != nodes.end())
            return it->second;
        const std::array<double, 2>& q = keypoints.at(n);
        return nodes[n] = add(q[0], q[1]);
    }
};

inline Stream Read(const QStringList& text)
{
    Stream st;
    std::map<int, QString> typeName;
    std::map<int, QStringList> real;
    int lastReal = 0;
    std::map<int, std::map<int, double>> corners; // per element, by corner number
    struct Line
    {
        int a = 0, b = 0, mat = 0, real = 0, type = 0;
        bool meshed = false;
    };
    std::vector<Line> lines;
    std::vector<int> selected, meshed; // meshed: line index per element number − 1
    std::map<int, int> emodif;
    for (const QString& raw : text) {
        const QString line = raw.section(u'!', 0, 0).trimmed();
        if (line.isEmpty() || line.startsWith(u'*') || line.startsWith(u'/'))
            continue;
        const QStringList f = Fields(line);
        const QString cmd = f[0].toUpper();
        if (streamtext::ReadApdlTypeOrRealRow(cmd, f, typeName, real, lastReal))
            continue;
        if (cmd == QStringLiteral("KEYOPT"))
            st.keyopt[{f[1].toInt(), f[2].toInt()}] = f[3].toInt();
        else if (cmd == QStringLiteral("MP")) {
            const QString p = f[1].toUpper();
            if (p == QStringLiteral("EX"))
                st.ex[f[2].toInt()] = D(f, 3);
            else if (p == QStringLiteral("PRXY"))
                st.prxy[f[2].toInt()] = D(f, 3);
            else if (p == QStringLiteral("ALPX"))
                st.alpx[f[2].toInt()] = D(f, 3);
            else if (p != QStringLiteral("DENS"))
                st.unread << line;
        } else if (cmd == QStringLiteral("TREF"))
            st.tref = D(f, 1);
        else if (cmd == QStringLiteral("BFE") && f.value(2).toUpper() == QStringLiteral("TEMP")) {
            for (qsizetype i = 4; i < f.size(); ++i)
                corners[f[1].toInt()][f[3].toInt() + int(i) - 4] = D(f, i);
        } else if (cmd == QStringLiteral("K"))
            st.keypoints[f[1].toInt()] = {D(f, 2), D(f, 3)};
        else if (cmd == QStringLiteral("LSEL")) {
            selected.clear();
            if (f[1].toUpper() == QStringLiteral("ALL"))
                for (size_t i = 0; i < lines.size(); ++i)
                    selected.push_back(int(i));
        } else if (cmd == QStringLiteral("L")) {
            lines.push_back({f[1].toInt(), f[2].toInt()});
            selected.push_back(int(lines.size() - 1));
        } else if (cmd == QStringLiteral("LATT")) {
            for (int i : selected)
                if (!lines[i].meshed) {
                    lines[i].mat = f[1].toInt();
                    lines[i].real = f[2].toInt();
                    lines[i].type = f[3].toInt();
                }
        } else if (cmd == QStringLiteral("LMESH")) {
            for (int i : selected)
                if (!lines[i].meshed) {
                    lines[i].meshed = true;
                    meshed.push_back(i);
                }
        } else if (cmd == QStringLiteral("DK"))
            st.dk.push_back(f);
        else if (cmd == QStringLiteral("FK"))
            st.fk.push_back(f);
        else if (cmd == QStringLiteral("SFBEAM"))
            st.sfbeam.push_back(f);
        else if (cmd == QStringLiteral("NUMMRG"))
            st.merge = D(f, 2);
        else if (cmd == QStringLiteral("EMODIF"))
            emodif[f[1].toInt()] = f[3].toInt();
        else if (cmd != QStringLiteral("LESIZE") && cmd != QStringLiteral("ALLSEL") && cmd != QStringLiteral("SOLVE") &&
                 cmd != QStringLiteral("PLDISP") && cmd != QStringLiteral("ETABLE") && cmd != QStringLiteral("PLLS") &&
                 cmd != QStringLiteral("FINISH"))
            st.unread << line;
    }
    for (size_t n = 0; n < meshed.size(); ++n) {
        const Line& l = lines[meshed[n]];
        Element e;
        e.number = int(n + 1);
        e.a = l.a;
        e.b = l.b;
        e.mat = l.mat;
        e.type = emodif.count(e.number) ? emodif[e.number] : l.type;
        e.typeName = typeName.at(e.type);
        e.real = real.at(l.real);
        if (corners.count(e.number))
            e.corners = corners.at(e.number);
        st.elements.push_back(e);
    }
    return st;
}

} // namespace apdlplane
