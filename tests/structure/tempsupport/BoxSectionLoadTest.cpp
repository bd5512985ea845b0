// Transverse load distribution of a section, checked against hand-computed
// strip loads: G = ρ·A, p = (G + q1·W)·U1 + (q2 + q3)·W·U2, q = p / W.
#include "tempsupport/BoxSectionLoad.h"

#include "kernel/LineConstruct.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

TOLines Chain(const QList<TUserDefPoint>& pts)
{
    TOLines o{TLine()};
    for (qsizetype i = 0; i < pts.size(); ++i)
        o.append(GetLineFromTwoPoint(pts[i], pts[(i + 1) % pts.size()]));
    return o;
}

TLine Params(double crowd = 2.5, double formwork = 3, double density = 26, double vibration = 2)
{
    TLine l;
    SetLineValue(l, QStringLiteral("RenQun="), crowd);
    SetLineValue(l, QStringLiteral("MuBan="), formwork);
    SetLineValue(l, QStringLiteral("RongZhong="), density);
    SetLineValue(l, QStringLiteral("ZhengDao="), vibration);
    SetLineValue(l, QStringLiteral("U1="), 1.2);
    SetLineValue(l, QStringLiteral("U2="), 1.4);
    return l;
}

// The distinct "P=" of the diagram's vertical lines.
std::set<double> ArrowValues(const TOLines& d)
{
    std::set<double> v;
    for (qsizetype i = 2; i < d.size(); ++i)
        if (std::abs(d[i].Points[0].X - d[i].Points[1].X) < 1e-9 && d[i].lineStr.contains(QStringLiteral("P=")))
            v.insert(GetLineValue(d[i], QStringLiteral("P=")));
    return v;
}

TLine Vertical(double x) { return GetLineFromTwoPoint({x, -10}, {x, 10}); }

} // namespace

TEST(BoxSectionLoad, TransverseLoadOfRectangularAndTrapezoidalStrips)
{
    // 2 wide: 1.5 high gives G 78, p 113.4, q 56.7; 3 high G 156, p 207, q 103.5.
    const struct
    {
        double height, q;
    } rects[] = {{1.5, 56.7}, {3, 103.5}};
    TBoxSectionLoad calc;
    calc.orgDataLoadLine = Params();
    for (const auto& r : rects) {
        const TOLines d = calc.GetHorDistributedLoadOlines(Chain({{0, 0}, {2, 0}, {2, r.height}, {0, r.height}}));
        ASSERT_GT(d.size(), 2);
        EXPECT_NEAR(GetLineValue(d[1], QStringLiteral("P=")), r.q, 1e-9);
        EXPECT_EQ(ArrowValues(d), std::set<double>{r.q});
        EXPECT_EQ(d[1].LineGroupUseType, 103);
    }
    // Edge loads of a strip 1 high on the left and 2 on the right:
    // (26 + 3)·1.2 + 4.5·1.4 = 41.1 and (52 + 3)·1.2 + 6.3 = 72.3.
    const TOLines t = calc.GetHorDistributedLoadOlines(Chain({{0, 0}, {2, 0}, {2, 2}, {0, 1}}));
    const std::set<double> edges = ArrowValues(t);
    ASSERT_FALSE(edges.empty());
    EXPECT_NEAR(*edges.begin(), 41.1, 1e-9);
    EXPECT_NEAR(*edges.rbegin(), 72.3, 1e-9);

    TBoxSectionLoad zero;
    try {
        (void)zero.GetHorDistributedLoadOlines(Chain({{0, 0}, {2, 0}, {2, 1}, {0, 1}}));
        ADD_FAILURE() << "no message for zero loads";
    } catch (const TarvolaError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("荷载参数全为0，无法绘制横向分布荷载"));
    }
}

TEST(BoxSectionLoad, DiagramFromAreaLeavesTheCallersSectionAlone)
{
    const TOLines section = Chain({{0, 0}, {2, 0}, {2, 1.5}, {0, 1.5}});
    const TOLines d = TBoxSectionLoad::GetHorDistributedLoadOlinesEx(section, Params());
    EXPECT_FALSE(section[1].lineStr.contains(QStringLiteral("NotNeed=")));
    // Depth 1.5 everywhere: (26·1.5 + 3)·1.2 + 4.5·1.4 = 56.7, drawn 1.8 high.
    EXPECT_EQ(ArrowValues(d), std::set<double>{56.7});
    EXPECT_NEAR(d[2].Points[1].Y - d[2].Points[0].Y, 1.8, 1e-4);

    // The area diagram subdivides a gap of 2 into 7 parts of 2/7.
    const TOLines a = TBoxSectionLoad::GetHorDistributedAreaOlines(section, Params());
    std::set<double> xs;
    for (qsizetype i = 2; i < a.size(); ++i)
        xs.insert(std::round(a[i].Points[0].X * 1e6) / 1e6);
    EXPECT_EQ(xs.size(), 8u);
}

TEST(BoxSectionLoad, FourLineJunctionSplitsTheArea)
{
    // A unit square and a triangle (base 1.5, height 1) touching at (1, 1):
    // four lines meet there.
    TOLines o = Chain({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    o.append(Chain({{1, 1}, {2, 2}, {0.5, 2}}).mid(1));
    const TOLinesSet parts = TBoxSectionLoad::GetCommonPointSectionOlinesSet(o);
    ASSERT_EQ(parts.size(), 3);
    EXPECT_NEAR(TBoxSectionLoad::GetAreaBetweenTwoVerticaLine(o, Vertical(-1), Vertical(3)), 1 + 0.75, 1e-9);
    EXPECT_LT(TBoxSectionLoad::GetCommonPointSectionOlinesSet(Chain({{0, 0}, {1, 0}, {1, 1}})).size(), 2);
}

TEST(BoxSectionLoad, AreaDiagramDepthsThroughACell)
{
    // 2 × 2 with a cell 0.5..1.5 × 0.3..1.7: through the cell the depth is
    // both slabs (0.6), through the webs the whole height.
    TOLines box = Chain({{0, 0}, {2, 0}, {2, 2}, {0, 2}});
    box.append(Chain({{0.5, 0.3}, {1.5, 0.3}, {1.5, 1.7}, {0.5, 1.7}}).mid(1));
    // Drawn height of a depth d with "Load=" 1: ((26·d + 3)·1.2 + 4.5·1.4)·1.8 / 66.06.
    const auto drawn = [](double d) { return ((26 * d + 3) * 1.2 + 4.5 * 1.4) * 1.8 / 66.06; };
    EXPECT_NEAR(drawn(1.8), 1.8, 1e-12);
    const struct
    {
        bool load, noSteps;
        double web, cell;
        qsizetype steps;
    } cases[] = {{false, false, 2, 0.6, 2}, {true, false, drawn(2), drawn(0.6), 2}, {false, true, 2, 0.6, 0}};
    for (const auto& c : cases) {
        TOLines s = box;
        SetLineValue(s[1], QStringLiteral("Load="), c.load ? 1 : 0);
        SetLineValue(s[1], QStringLiteral("NotNeed="), c.noSteps ? 1 : 0);
        const TOLines a = TBoxSectionLoad::GetHorDistributedAreaOlines(s, Params());
        std::set<double> positions;
        qsizetype steps = 0;
        for (qsizetype i = 2; i < a.size(); ++i) {
            const TLine& l = a[i];
            if (std::abs(l.Points[0].X - l.Points[1].X) > 1e-9)
                continue;
            positions.insert(std::round(l.Points[0].X * 1e6) / 1e6);
            const double x = l.Points[0].X, h = std::abs(l.Points[1].Y - l.Points[0].Y);
            if (!l.lineStr.contains(QStringLiteral("Ver="))) {
                ++steps; // the step from web to cell at 0.5 and back at 1.5
            } else if (x > 0.6 && x < 1.4) {
                EXPECT_NEAR(h, c.cell, 1e-3) << x;
            } else if (x < 0.4 || x > 1.6) {
                EXPECT_NEAR(h, c.web, 1e-3) << x;
            }
        }
        EXPECT_EQ(steps, c.steps) << c.load << c.noSteps;
        // Gaps of 0.5 in two parts, the gap of 1 in four: 0, 0.25, 0.5, 0.75, ..., 2.
        EXPECT_EQ(positions.size(), 9u);
    }

    // A gap of exactly 0.3 is not divided.
    const TOLines narrow =
        TBoxSectionLoad::GetHorDistributedAreaOlines(Chain({{0, 0}, {0.3, 0}, {0.3, 1}, {0, 1}}), Params());
    std::set<double> xs;
    for (qsizetype i = 2; i < narrow.size(); ++i)
        xs.insert(std::round(narrow[i].Points[0].X * 1e6) / 1e6);
    EXPECT_EQ(xs, (std::set<double>{0, 0.3}));

    // Loads drawn of all-zero parameters have no scale.
    TOLines s = box;
    SetLineValue(s[1], QStringLiteral("Load="), 1);
    try {
        (void)TBoxSectionLoad::GetHorDistributedAreaOlines(s, TLine());
        ADD_FAILURE() << "no message for zero loads";
    } catch (const TarvolaError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("荷载参数全为0，无法绘制横向分布荷载"));
    }
}
