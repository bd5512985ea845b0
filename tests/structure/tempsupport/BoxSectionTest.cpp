// The box-section calculator: the split into outline, cells and webs, the
// rebuilt section, the line-load diagram against its closed-form integral
// and the loads between vertical lines.
#include "tempsupport/BoxSection.h"

#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "sections/ClosedOutlines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

void AddChain(TOLines& o, const QList<TUserDefPoint>& pts)
{
    for (qsizetype i = 0; i < pts.size(); ++i)
        o.append(GetLineFromTwoPoint(pts[i], pts[(i + 1) % pts.size()]));
}

void AddRect(TOLines& o, double x0, double y0, double x1, double y1)
{
    AddChain(o, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

// Shoelace area of a closed point chain.
double Shoelace(const QList<TUserDefPoint>& p)
{
    double s = 0;
    for (qsizetype i = 0; i < p.size(); ++i)
        s += p[i].X * p[(i + 1) % p.size()].Y - p[(i + 1) % p.size()].X * p[i].Y;
    return std::abs(s) / 2;
}

// The largest loop's area less the others'.
double NetArea(const TOLines& o)
{
    QList<double> a;
    const TOLinesSet loops = GetOlinesClosedLoops(o);
    for (qsizetype i = 1; i < loops.size(); ++i)
        a.append(std::abs(GetClosedOlinesArea(loops[i])));
    std::sort(a.begin(), a.end());
    double s = a.isEmpty() ? 0 : a.last();
    for (qsizetype i = 0; i + 1 < a.size(); ++i)
        s -= a[i];
    return s;
}

const QList<TUserDefPoint> kHaunchedCell = {{1.5, 0.3},  {4.5, 0.3},  {5, 0.5},  {5, 1.45},
                                            {3.5, 1.75}, {2.5, 1.75}, {1, 1.45}, {1, 0.5}};

// 6 wide, 2 high; one cell between webs 1 thick with top haunches 1.5 × 0.3
// and bottom haunches 0.5 × 0.2; top slab 0.25, bottom slab 0.3.
TOLines OneCellBox()
{
    TOLines o{TLine()};
    AddRect(o, 0, 0, 6, 2);
    AddChain(o, kHaunchedCell);
    return o;
}

// 10 wide, 2 high; three plain cells 2.5 wide leaving four webs 0.5 thick.
TOLines ThreeCellBox()
{
    TOLines o{TLine()};
    AddRect(o, 0, 0, 10, 2);
    AddRect(o, 0.5, 0.25, 3, 1.8);
    AddRect(o, 3.5, 0.25, 6.5, 1.8);
    AddRect(o, 7, 0.25, 9.5, 1.8);
    return o;
}

QString Message(const std::function<void()>& f)
{
    try {
        f();
    } catch (const TarvolaError& e) {
        return e.message();
    }
    return {};
}

double K(const TLine& l, const char* key) { return GetDouble(l.lineStr, QString::fromLatin1(key)); }

TLine Arg(double pg, double pq, double rou, double k1, double k2, double len)
{
    TLine a;
    Parse(a.lineStr, QStringLiteral("PG1="), QString::number(pg));
    Parse(a.lineStr, QStringLiteral("PQ1="), QString::number(pq));
    Parse(a.lineStr, QStringLiteral("Rou="), QString::number(rou));
    Parse(a.lineStr, QStringLiteral("K1="), QString::number(k1));
    Parse(a.lineStr, QStringLiteral("K2="), QString::number(k2));
    Parse(a.lineStr, QStringLiteral("L="), QString::number(len));
    return a;
}

TLine Vertical(double x) { return GetLineFromTwoPoint({x, -10}, {x, 10}); }

} // namespace

TEST(BoxSection, SplitFindsCellsHaunchesWebsAndBaseLine)
{
    TBoxSection one(OneCellBox());
    one.SpiltSection(0, 0, 0, 0);
    ASSERT_TRUE(one.IsSpilt());
    ASSERT_EQ(one.CellOlinesSet().size(), 2);
    const TLine& k = one.CellOlinesSet()[1][1];
    EXPECT_NEAR(K(k, "X="), 3, 1e-9);
    for (const char* key : {"a1_1=", "a1_2="})
        EXPECT_NEAR(K(k, key), 1.5, 1e-9) << key;
    for (const char* key : {"b1_1=", "b1_2="})
        EXPECT_NEAR(K(k, key), 0.3, 1e-9) << key;
    for (const char* key : {"a2_1=", "a2_2="})
        EXPECT_NEAR(K(k, key), 0.5, 1e-9) << key;
    for (const char* key : {"b2_1=", "b2_2="})
        EXPECT_NEAR(K(k, key), 0.2, 1e-9) << key;
    // The base line lies below the top haunches: 2 − (1.75 − 0.3).
    EXPECT_NEAR(one.BaseHorizontalLine().Points[0].Y, 1.45, 1e-9);
    ASSERT_EQ(one.FuBanH0().size(), 3);
    EXPECT_NEAR(one.FuBanH0()[1], 1, 1e-9);
    EXPECT_NEAR(one.FuBanH0()[2], 1, 1e-9);
    EXPECT_NEAR(one.OutH(), 2, 1e-9);

    TBoxSection three(ThreeCellBox());
    three.SpiltSection(1, 0, 0, 0);
    ASSERT_EQ(three.CellOlinesSet().size(), 4);
    for (qsizetype i = 1; i < 4; ++i)
        for (const char* key : {"a1_1=", "b1_1=", "a2_2=", "b2_2="})
            EXPECT_EQ(K(three.CellOlinesSet()[i][1], key), 0) << key;
    EXPECT_LT(K(three.CellOlinesSet()[1][1], "X="), K(three.CellOlinesSet()[2][1], "X="));
    ASSERT_EQ(three.FuBanH0().size(), 5);
    for (qsizetype i = 1; i < 5; ++i)
        EXPECT_NEAR(three.FuBanH0()[i], 0.5, 1e-9);
    EXPECT_NEAR(three.BaseHorizontalLine().Points[0].Y, 1.8, 1e-9);
    // One base point per web: both outer faces and the middles of the inner webs.
    const QList<double> xs{0, 3.25, 6.75, 10};
    ASSERT_EQ(three.FuBanBasePts().size(), 5);
    for (qsizetype i = 0; i < 4; ++i)
        EXPECT_NEAR(three.FuBanBasePts()[i + 1].X, xs[i], 1e-9);

    // With pm 1 the base line lies at least pmh deep.
    TBoxSection deep(ThreeCellBox());
    deep.SpiltSection(0, 0, 1, 0.5);
    EXPECT_NEAR(deep.BaseHorizontalLine().Points[0].Y, 1.5, 1e-9);
}

TEST(BoxSection, SplitOfSolidAndFaultyOutlines)
{
    TOLines solid{TLine()};
    AddRect(solid, 0, 0, 4, 1);
    TBoxSection s(solid);
    s.SpiltSection(0, 0, 0, 0);
    EXPECT_EQ(s.CellOlinesSet().size(), 1);
    ASSERT_EQ(s.FuBanH0().size(), 2);
    EXPECT_EQ(s.FuBanH0()[1], 0);
    EXPECT_EQ(s.FuBanBasePts().size(), 2);
    EXPECT_NEAR(s.BaseHorizontalLine().Points[0].Y, 1, 1e-9);

    TOLines sloped{TLine()};
    AddChain(sloped, {{0, 0}, {4, 0.5}, {4, 2}, {0, 2}});
    TOLines open{TLine(), GetLineFromTwoPoint({0, 0}, {1, 0}), GetLineFromTwoPoint({1, 0}, {1, 1})};
    const struct
    {
        TOLines outline;
        QString message;
    } cases[] = {
        {sloped, QStringLiteral("截面分离,提取底边错误：底边必须水平")},
        {open, QStringLiteral("截面不封闭")},
    };
    for (const auto& c : cases) {
        TBoxSection b(c.outline);
        EXPECT_EQ(Message([&] { b.SpiltSection(0, 0, 0, 0); }), c.message);
        EXPECT_FALSE(b.IsSpilt());
    }
    TBoxSection unsplit(solid);
    EXPECT_EQ(Message([&] { (void)unsplit.GetSectionOfArg(1, 0.2, 0.2, {}); }),
              QStringLiteral("截面未分离，请先做分离处理"));

    TOLines crowned{TLine()};
    AddChain(crowned, {{0, 0}, {4, 0}, {4, 2}, {2, 2.5}, {0, 2}});
    // The height at the middle of a crowned top; a distance past the top is limited to it.
    TBoxSection c(crowned);
    EXPECT_NEAR(c.GetSectionHeight(1, 0), 2.5, 1e-9);
    EXPECT_NEAR(c.GetSectionHeight(3, 99), 2, 1e-9);
}

TEST(BoxSection, RebuiltSectionsKeepHaunchesAndShrinkOverlappingOnes)
{
    TBoxSection box(OneCellBox());
    box.SpiltSection(0, 0, 0, 0);
    // 0.5 deeper, slabs as drawn: the cell grows downward by 0.5.
    const TOLines deeper = box.GetSectionOfArg(2.5, 0.25, 0.3, {0, 1, 1});
    QList<TUserDefPoint> cell = kHaunchedCell;
    for (TUserDefPoint& p : cell)
        if (p.Y < 1)
            p.Y -= 0.5;
    const double expected = 6 * 2.5 - Shoelace(cell);
    EXPECT_NEAR(NetArea(deeper), expected, 1e-6);

    // Webs thickened to 2.2: the walls stand at 2.2 and 3.8, the top haunches
    // (1.5 each) would overlap by 1.4; each keeps (1.5 − 0.7) × 4/5.
    const TOLines thick = box.GetSectionOfArg(2, 0.25, 0.3, {0, 2.2, 2.2});
    bool found = false;
    for (qsizetype i = 1; i < thick.size(); ++i) {
        const TLine& l = thick[i];
        if (std::abs(l.Points[0].Y - 1.75) < 1e-9 && std::abs(l.Points[1].Y - 1.75) < 1e-9) {
            const double a = std::min(l.Points[0].X, l.Points[1].X), b = std::max(l.Points[0].X, l.Points[1].X);
            EXPECT_NEAR(a, 2.2 + 0.64, 1e-9);
            EXPECT_NEAR(b, 3.8 - 0.64, 1e-9);
            found = true;
        }
    }
    EXPECT_TRUE(found);

    // Slabs meeting (0.25 + 1.75 = 2) give the solid outline.
    const TOLines solid = box.GetSectionOfArg(2, 0.25, 1.75, {0, 1, 1});
    EXPECT_EQ(GetOlinesClosedLoops(solid).size(), 2);
    EXPECT_NEAR(NetArea(solid), 12, 1e-6);
}

TEST(BoxSection, LineLoadDiagramIntegratesToTheSectionLoad)
{
    const double pg = 2, pq = 3, rou = 26, k1 = 1.2, k2 = 1.4, len = 1.5;
    const struct
    {
        TOLines section;
        double area, width;
    } cases[] = {
        {OneCellBox(), 12 - Shoelace(kHaunchedCell), 6},
        {ThreeCellBox(), 20 - (2.5 + 3 + 2.5) * 1.55, 10},
    };
    for (const auto& c : cases) {
        TBoxSection box(c.section);
        box.SetLoadArgLine(Arg(pg, pq, rou, k1, k2, len));
        const double expected = k1 * (pg * len * c.width + rou * len * c.area) + k2 * pq * len * c.width;
        EXPECT_NEAR(box.CalculataSumHeZai(len), expected, 1e-6);
        const TOLines d = box.CalculatLineHeZai(0, true, 0);
        ASSERT_GT(TBoxSection::GetLineLoadRatio(d), 0);
        // "Ratio=" is kept to 8 decimals; the exact ratio is the first ordinate's height over its "P=".
        const double ratio = GetLineLength(d[2]) / GetLineValue(d[2], QStringLiteral("P="));
        const double base = d[1].Points[0].Y;
        // First ordinate drawn 0.2 high (qh0 0); the tops integrate to the load.
        EXPECT_NEAR(d[2].Points[1].Y - d[2].Points[0].Y, 0.2, 1e-9);
        double integral = 0;
        for (qsizetype i = 2; i < d.size(); ++i) {
            const TLine& l = d[i];
            if (std::abs(l.Points[0].X - l.Points[1].X) > 1e-9)
                integral += (l.Points[1].X - l.Points[0].X) * ((l.Points[0].Y + l.Points[1].Y) / 2 - base);
        }
        EXPECT_NEAR(integral / ratio, expected, 1e-6);
    }

    TBoxSection none(OneCellBox());
    EXPECT_EQ(Message([&] { (void)none.CalculatLineHeZai(0.5, true, 0); }),
              QStringLiteral("截面荷载为0，无法绘制线荷载"));
    TOLines noRatio{TLine(), GetLineFromTwoPoint({0, 0}, {1, 0})};
    EXPECT_EQ(TBoxSection::GetLineLoadRatio(noRatio), 0);
    TOLines cuts{TLine(), Vertical(0), Vertical(1)};
    TOLines square{TLine()};
    AddRect(square, 0, 0, 1, 1);
    EXPECT_EQ(Message([&] { (void)TBoxSection::GetSplitSecLineLoadOlines(square, cuts, 1); }),
              QStringLiteral("线荷载比例为0"));
}

TEST(BoxSection, LoadsAndBoundsBetweenVerticalLines)
{
    TOLines rect{TLine()};
    AddRect(rect, 0, 0, 6, 1);
    TBoxSection box(rect);
    box.SetLoadArgLine(Arg(0, 0, 10, 1, 1, 1));
    // Supports at 1, 3 and 5: tributary parts [0, 2], [2, 4], [4, 6], 20 kN each.
    const TOLines loads =
        box.GetVerCompoundLoadOlines({TLine(), Vertical(5), Vertical(1), Vertical(3), Vertical(9)}, 1);
    ASSERT_EQ(loads.size(), 4);
    for (qsizetype i = 1; i < 4; ++i) {
        EXPECT_EQ(loads[i].LineGroupUseType, 60);
        EXPECT_NEAR(GetLineValue(loads[i], QStringLiteral("p=")), 20, 1e-9);
        EXPECT_GT(loads[i].Points[0].Y, loads[i].Points[1].Y);
    }
    EXPECT_NEAR(loads[1].Points[0].X, 1, 1e-12);

    double w = 0;
    EXPECT_NEAR(box.GetSectionAreaByTwoVerLine(Vertical(4), Vertical(1.5), w), 2.5, 1e-9);
    EXPECT_NEAR(w, 2.5, 1e-9);
    EXPECT_EQ(Message([&] { (void)box.GetSectionAreaByTwoVerLine(Vertical(7), Vertical(8)); }),
              QStringLiteral("该区域内截面为空"));

    const TOLines bounds = box.TransferSupportVerOlinesToBoundVerOLines({TLine(), Vertical(3), Vertical(1)});
    ASSERT_EQ(bounds.size(), 4);
    EXPECT_NEAR(bounds[2].Points[0].X, 2, 1e-9);
    EXPECT_EQ(TBoxSection::GetMinHorizontalDistanceOfVerOlines({TLine(), Vertical(2)}), 1000);
    EXPECT_NEAR(TBoxSection::GetMinHorizontalDistanceOfVerOlines({TLine(), Vertical(0), Vertical(3), Vertical(4)}), 1,
                1e-12);
}
