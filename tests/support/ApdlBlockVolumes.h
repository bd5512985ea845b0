#pragma once
// The blocks of the girder segments' APDL stream read back: each "v," row's
// hexahedron (face I–L at one end, M–P at the other, corner for corner) and
// the segment its keypoints belong to (keypoint numbers are the face 2s − 1
// or 2s of segment s, three digits of block and one of corner).
#include <QMap>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace apdlblocks {

// The volume of the trilinear solid through the eight keypoints: the
// Jacobian integrated by 2 × 2 × 2 Gauss points, exact for it.
inline double HexVolume(const std::array<std::array<double, 3>, 8>& p)
{
    static const int s[8][3] = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
                                {-1, -1, 1},  {1, -1, 1},  {1, 1, 1},  {-1, 1, 1}};
    const double g = 1 / std::sqrt(3.0);
    double v = 0;
    for (double a : {-g, g})
        for (double b : {-g, g})
            for (double c : {-g, g}) {
                double J[3][3] = {};
                for (int n = 0; n < 8; ++n) {
                    const double d[3] = {s[n][0] * (1 + s[n][1] * b) * (1 + s[n][2] * c) / 8,
                                         s[n][1] * (1 + s[n][0] * a) * (1 + s[n][2] * c) / 8,
                                         s[n][2] * (1 + s[n][0] * a) * (1 + s[n][1] * b) / 8};
                    for (int i = 0; i < 3; ++i)
                        for (int j = 0; j < 3; ++j)
                            J[i][j] += d[i] * p[n][j];
                }
                v += J[0][0] * (J[1][1] * J[2][2] - J[1][2] * J[2][1]) -
                     J[0][1] * (J[1][0] * J[2][2] - J[1][2] * J[2][0]) +
                     J[0][2] * (J[1][0] * J[2][1] - J[1][1] * J[2][0]);
            }
    return std::abs(v);
}

struct Block
{
    int segment = 0;
    double volume = 0;
};

// The blocks of a stream, in the order of its "v," rows.
inline QList<Block> StreamBlocks(const QStringList& stream)
{
    QMap<QString, std::array<double, 3>> k;
    QList<Block> out;
    for (const QString& l : stream) {
        const QStringList f = l.section(u' ', 0, 0).split(u',');
        if (f.size() == 5 && f[0] == u"k" && !f[1].isEmpty())
            k[f[1]] = {f[2].toDouble(), f[3].toDouble(), f[4].toDouble()};
        if (f.size() == 9 && f[0] == u"v") {
            std::array<std::array<double, 3>, 8> p;
            for (int n = 0; n < 8; ++n) {
                EXPECT_TRUE(k.contains(f[n + 1])) << l.toStdString();
                p[size_t(n)] = k.value(f[n + 1]);
            }
            out << Block{(f[1].chopped(4).toInt() + 1) / 2, HexVolume(p)};
        }
    }
    return out;
}

inline QList<double> StreamBlockVolumes(const QStringList& stream)
{
    QList<double> v;
    for (const Block& b : StreamBlocks(stream))
        v << b.volume;
    return v;
}

} // namespace apdlblocks
