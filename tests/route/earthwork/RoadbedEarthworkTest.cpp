#include "earthwork/RoadbedEarthwork.h"

#include "kernel/LineConstruct.h"
#include "records/CalcWarnings.h"
#include "records/MessageBox.h"
#include "records/PropertyText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using Pts = std::vector<TUserDefPoint>;

TOLines Poly(const Pts& p)
{
    TOLines o{TLine()};
    for (size_t i = 0; i + 1 < p.size(); ++i)
        o.append(GetLineFromTwoPoint(p[i], p[i + 1]));
    return o;
}

// Shoelace area of a polygon given by its vertices.
double Shoelace(const Pts& p)
{
    double s = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const TUserDefPoint& a = p[i];
        const TUserDefPoint& b = p[(i + 1) % p.size()];
        s += a.X * b.Y - b.X * a.Y;
    }
    return std::fabs(s) / 2;
}

// A design line with its base point at (0, 0) and design level 100 on line 3.
TOLines Design(const Pts& p)
{
    TOLines d = Poly(p);
    SetLineValue(d[1], QStringLiteral("basePt1x="), 0);
    SetLineValue(d[1], QStringLiteral("basePt1y="), 0);
    for (qsizetype i = 1; i < d.size(); ++i)
        SetLineValue(d[i], QStringLiteral("DesignLine="), 1);
    SetLineValue(d[3], QStringLiteral("GaoCheng="), 100);
    return d;
}

double Key(const TOLines& o, const char* k)
{
    return o[1].lineStr.contains(QString::fromLatin1(k)) ? GetLineValue(o[1], QString::fromLatin1(k)) : -999;
}

} // namespace

TEST(RoadbedEarthwork, AreasEqualTheShoelaceAreasOfTheRegions)
{
    MessageRecorder rec;
    // A cut section: road 10 wide at 0, slopes 1:1 up to ±8 at 3; flat
    // ground at 2 crosses the slopes at ±7.
    TOLines ground = Poly({{-20, 2}, {20, 2}});
    ASSERT_TRUE(CalculateLuJiTushiFang(Design({{-8, 3}, {-5, 0}, {0, 0}, {5, 0}, {8, 3}}), ground));
    EXPECT_NEAR(Key(ground, "WaFang="), Shoelace({{-7, 2}, {-5, 0}, {5, 0}, {7, 2}}), 1e-9);
    EXPECT_NEAR(Key(ground, "TianFang="), 0, 1e-12);
    EXPECT_NEAR(Key(ground, "GaoCheng="), 102, 1e-12);

    // Ground crossing four times (a dip under the road's middle): cut, fill, cut.
    TOLines wavy = Poly({{-20, 2}, {-3, 2}, {-1, -1}, {1, -1}, {3, 2}, {20, 2}});
    const TOLines d = Design({{-8, 3}, {-5, 0}, {0, 0}, {5, 0}, {8, 3}});
    ASSERT_TRUE(CalculateLuJiTushiFang(d, wavy));
    // The dip meets the road at ±5/3.
    const double cutSide = Shoelace({{-7, 2}, {-5, 0}, {-5.0 / 3, 0}, {-3, 2}});
    const double fill = Shoelace({{-5.0 / 3, 0}, {-1, -1}, {1, -1}, {5.0 / 3, 0}});
    EXPECT_NEAR(Key(wavy, "WaFang="), std::round(2 * cutSide * 100) / 100, 1e-9);
    EXPECT_NEAR(Key(wavy, "TianFang="), std::round(fill * 100) / 100, 1e-9);
    EXPECT_NEAR(Key(wavy, "GaoCheng="), 99, 1e-12);
    EXPECT_TRUE(rec.entries().isEmpty());
}

TEST(RoadbedEarthwork, TouchingGroundAndNoCentreCrossing)
{
    MessageRecorder rec;
    const TOLines d = Design({{-8, 3}, {-5, 0}, {0, 0}, {5, 0}, {8, 3}});
    // Ground touching the road in one point only: nothing written.
    TOLines touch = Poly({{-8, 8}, {0, 0}, {8, 8}});
    SetLineValue(touch[1], QStringLiteral("TianFang="), 5);
    EXPECT_FALSE(CalculateLuJiTushiFang(d, touch));
    EXPECT_EQ(Key(touch, "TianFang="), 5);

    // Ground over the right half only: it crosses twice but misses the
    // centre vertical; the areas are written, the centre level is not made up.
    // The calculation goes on after its warning, shown when the step is done.
    TOLines half = Poly({{2, -1}, {9, 2}});
    bool calculated = false;
    EXPECT_TRUE(RunShowingMessages([&] { calculated = CalculateLuJiTushiFang(d, half); }));
    ASSERT_TRUE(calculated);
    EXPECT_GT(Key(half, "WaFang="), 0);
    EXPECT_EQ(Key(half, "GaoCheng="), -999);
    ASSERT_EQ(rec.entries().size(), 1);
    EXPECT_EQ(rec.entries().first().caption, QStringLiteral(" "));
}
