#pragma once
// Local coordinate systems of APDL streams, for readers of global streams:
// every keypoint a stream defines inside a "CSKP,n,,a,b,c" system (origin at
// keypoint a, x towards keypoint b, the x-y plane through keypoint c with y
// on its side, z = x × y) written back in global coordinates, and the system
// commands (KWPLAN, CSKP, CSYS,0) left out. Any other CSYS fails the test.
#include "StreamFields.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <set>

namespace apdllocal {

using V3 = std::array<double, 3>;

struct GlobalStream
{
    QStringList text;
    std::set<int> local; // the keypoints that were defined in a local system
};

inline V3 Minus(const V3& a, const V3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
inline V3 CrossOf(const V3& a, const V3& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
inline V3 UnitOf(const V3& a)
{
    const double n = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
    return {a[0] / n, a[1] / n, a[2] / n};
}

inline GlobalStream ToGlobal(const QStringList& stream)
{
    GlobalStream r;
    std::map<int, V3> at; // global
    bool local = false;
    V3 origin{};
    std::array<V3, 3> axes{};
    for (const QString& line : stream) {
        const QStringList f = streamtext::Fields(line, u"!");
        const QString cmd = f[0].toUpper();
        if (cmd == QStringLiteral("K")) {
            const V3 q{streamtext::D(f, 2), streamtext::D(f, 3), streamtext::D(f, 4)};
            V3 g = q;
            if (local) {
                for (size_t i = 0; i < 3; ++i)
                    g[i] = origin[i] + q[0] * axes[0][i] + q[1] * axes[1][i] + q[2] * axes[2][i];
                r.local.insert(f[1].toInt());
            }
            at[f[1].toInt()] = g;
            r.text << QStringLiteral("%1,%2,%3,%4,%5")
                          .arg(f[0], f[1])
                          .arg(g[0], 0, 'g', 17)
                          .arg(g[1], 0, 'g', 17)
                          .arg(g[2], 0, 'g', 17);
            continue;
        }
        if (cmd == QStringLiteral("CSKP")) {
            origin = at.at(f[3].toInt());
            const V3 x = UnitOf(Minus(at.at(f[4].toInt()), origin));
            const V3 z = UnitOf(CrossOf(x, Minus(at.at(f[5].toInt()), origin)));
            axes = {x, CrossOf(z, x), z};
            local = true;
            continue;
        }
        if (cmd == QStringLiteral("CSYS")) {
            EXPECT_EQ(f.value(1).toInt(), 0) << line.toStdString();
            local = false;
            continue;
        }
        if (cmd == QStringLiteral("KWPLAN"))
            continue;
        r.text << line;
    }
    return r;
}

} // namespace apdllocal
