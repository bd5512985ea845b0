// The box-section calculator: the split into outline, cells and webs, the
// rebuilt section, the line-load diagram against its closed-form integral
// and the loads between vertical lines.
#include "tempsupport/BoxSection.h"

#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "sections/ClosedOutlines.h"
#include "table/DrawGridP.h"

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
        // The same from the diagram's enclosed area over its stored ratio, and
        // half of it over the left half of the symmetric box.
        double area = 0, r = 0;
        EXPECT_NEAR(TBoxSection::CalculataSumLineLoad(d, area, r, true), expected, 1e-4 * expected);
        EXPECT_NEAR(area, integral, 1e-6);
        EXPECT_NEAR(TBoxSection::CalculateLocalSumLineLoad(d, area, r, true, Vertical(c.width / 2), Vertical(-1)),
                    expected / 2, 1e-4 * expected);
        area = -1;
        EXPECT_EQ(TBoxSection::CalculataSumLineLoad(d, area, r, false), 0);
        EXPECT_EQ(area, -1);
        // A diagram without its stored ratio takes it from its first
        // ordinate's unrounded load: drawing units per load, as stored.
        TOLines bare = d;
        SetLineValue(bare[1], QStringLiteral("Ratio="), 0);
        EXPECT_NEAR(TBoxSection::GetLineLoadRatio(bare), ratio, 1e-9 * ratio);
        EXPECT_NEAR(TBoxSection::CalculataSumLineLoad(bare, area, r, true), expected, 1e-6);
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

TEST(BoxSection, PartsBetweenVerticalsCountByCellCalculationType)
{
    TBoxSection box(OneCellBox());
    double w = 0;
    TOLinesSet parts;
    // Across the web: one section, 1 × 2.
    EXPECT_NEAR(box.GetSectionAreaByTwoVerLine(Vertical(0), Vertical(1), w, parts), 2, 1e-9);
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(parts[1][1].LineGroupUseType, 153);
    // The whole box is one section with its cell.
    EXPECT_NEAR(box.GetSectionAreaByTwoVerLine(Vertical(-1), Vertical(7), w, parts), 12 - Shoelace(kHaunchedCell),
                1e-9);
    EXPECT_EQ(parts.size(), 2);
    EXPECT_NEAR(w, 6, 1e-9);

    // Over the flat part of the cell the strip falls into the top slab
    // (1 × 0.25) and the bottom slab (1 × 0.3), top first.
    const struct
    {
        int type;
        double area;
        qsizetype parts;
    } cases[] = {{0, 0.55, 2}, {1, 0.25, 1}, {2, 0.25, 1}, {3, 0, 0}};
    for (const auto& c : cases) {
        box.SetCellCalculationType(c.type);
        EXPECT_NEAR(box.GetSectionAreaByTwoVerLine(Vertical(2.5), Vertical(3.5), w, parts), c.area, 1e-9) << c.type;
        ASSERT_EQ(parts.size() - 1, c.parts) << c.type;
        EXPECT_NEAR(w, 1, 1e-9);
        // The plain overload and the load between the verticals count the same parts.
        EXPECT_NEAR(box.GetSectionAreaByTwoVerLine(Vertical(2.5), Vertical(3.5), w), c.area, 1e-9) << c.type;
        box.SetLoadArgLine(Arg(0, 0, 10, 1, 1, 1));
        EXPECT_NEAR(box.CalculataSumHeZaiBetweenTwoVerticalLine(Vertical(2.5), Vertical(3.5), 2), 20 * c.area, 1e-9);
    }
    EXPECT_EQ(Message([&] { (void)box.GetSectionAreaByTwoVerLine(Vertical(7), Vertical(8), w, parts); }),
              QStringLiteral("该区域内截面为空"));
}

TEST(BoxSection, LoadArgumentsFromTheLoadTable)
{
    // Column 2 of rows 4 to 10: crowd, vibration, formwork, second dead load,
    // unit weight, dead and live factors.
    const QStringList values{"2.5", "2", "3", "0.5", "26", "1.2", "1.4"};
    TMyDrawGrid g;
    g.SetColCount(2);
    g.SetRowCount(10);
    for (int r = 4; r <= 10; ++r)
        g.SetCells(r, 2, values[r - 4]);
    const TOLines table = g.GetGridOlines();

    TBoxSection box;
    box.ExtractLoadArgFromGrid(table, 3);
    const QString& t = box.LoadArgLine().lineStr;
    const struct
    {
        const char* key;
        double value;
    } keys[] = {{"PQ1=", 2.5}, {"PQ2=", 2}, {"PG1=", 3}, {"PG2=", 0.5}, {"Rou=", 26}, {"K1=", 1.2}, {"K2=", 1.4}};
    for (const auto& k : keys)
        EXPECT_NEAR(GetDouble(t, QString::fromLatin1(k.key)), k.value, 1e-12) << k.key;
    EXPECT_EQ(GetString(t, QStringLiteral("Rou=")), QStringLiteral("26.000000000000000"));
    // Another live-load row (p1mode + 1).
    box.ExtractLoadArgFromGrid(table, 4);
    EXPECT_NEAR(GetDouble(box.LoadArgLine().lineStr, QStringLiteral("PQ1=")), 2, 1e-12);

    // Nothing changes for an empty object, a table too short or a cell that is no number.
    const QString before = box.LoadArgLine().lineStr;
    box.ExtractLoadArgFromGrid(TOLines{TLine()}, 3);
    TMyDrawGrid shortTable = g;
    shortTable.SetRowCount(9);
    EXPECT_EQ(Message([&] { box.ExtractLoadArgFromGrid(shortTable.GetGridOlines(), 3); }), QStringLiteral("无效行"));
    TMyDrawGrid bad = g;
    bad.SetCells(9, 2, QStringLiteral("1,2"));
    EXPECT_THROW(box.ExtractLoadArgFromGrid(bad.GetGridOlines(), 3), EConvertError);
    EXPECT_EQ(box.LoadArgLine().lineStr, before);
}

namespace {

TLine Ele(double x0, double y0, double x1, double y1, int release)
{
    TLine l = GetLineFromTwoPoint({x0, y0}, {x1, y1});
    l.LineGroupUseType = 20;
    SetLineValue(l, QStringLiteral("!="), release);
    return l;
}

// A stepped diagram over 0..6: 10 kN/m over 0..3 drawn 1 high, 20 kN/m over
// 3..6 drawn 2 high.
TOLines SteppedDiagram()
{
    TOLines d{TLine(), GetLineFromTwoPoint({0, 0}, {6, 0})};
    TLine first = GetLineFromTwoPoint({0, 0}, {0, 1});
    SetLineValue(first, QStringLiteral("P="), 10);
    d.append(first);
    d.append(GetLineFromTwoPoint({0, 1}, {3, 1}));
    d.append(GetLineFromTwoPoint({3, 1}, {3, 2}));
    d.append(GetLineFromTwoPoint({3, 2}, {6, 2}));
    d.append(GetLineFromTwoPoint({6, 2}, {6, 0}));
    return d;
}

} // namespace

TEST(BoxSection, ElementLoadsUnderALineLoadSplitElementsWithReleases)
{
    // A beam under the diagram on a column at 3 (an inner element): the beam
    // is split under the step, the halves take the split's releases.
    const struct
    {
        int release, first, second;
    } splits[] = {{0, 3, 5}, {1, 4, 6}, {3, 3, 2}, {4, 4, 2}, {5, 2, 5}, {6, 2, 6}, {2, 2, 2}};
    for (const auto& c : splits) {
        const TOLines ele{TLine(), Ele(0, -1, 6, -1, c.release), Ele(3, -1, 3, -4, 2)};
        TOLines numbered;
        const TOLinesSet loads =
            TBoxSection().GetElementLoadOlinesSetUnderLineLoadOlines(SteppedDiagram(), ele, numbered, 1.5);
        ASSERT_EQ(numbered.size(), 4) << c.release;
        ASSERT_EQ(loads.size(), 3) << c.release;
        QList<TLine> halves;
        for (qsizetype i = 1; i < numbered.size(); ++i)
            if (std::abs(numbered[i].Points[0].Y + 1) < 1e-9 && std::abs(numbered[i].Points[1].Y + 1) < 1e-9)
                halves.append(numbered[i]);
        ASSERT_EQ(halves.size(), 2);
        std::sort(halves.begin(), halves.end(), [](const TLine& a, const TLine& b) {
            return std::min(a.Points[0].X, a.Points[1].X) < std::min(b.Points[0].X, b.Points[1].X);
        });
        EXPECT_EQ(GetLineValue(halves[0], QStringLiteral("!=")), c.first) << c.release;
        EXPECT_EQ(GetLineValue(halves[1], QStringLiteral("!=")), c.second) << c.release;
    }

    const TOLines ele{TLine(), Ele(0, -1, 6, -1, 0), Ele(3, -1, 3, -4, 2)};
    TOLines numbered;
    const TOLinesSet loads =
        TBoxSection().GetElementLoadOlinesSetUnderLineLoadOlines(SteppedDiagram(), ele, numbered, 1.5);
    ASSERT_EQ(loads.size(), 3);
    // Per half the diagram's ordinate (10 and 20 kN/m); the loads add up to
    // the diagram's area over its scale, 3 · 10 + 3 · 20.
    double total = 0;
    const double q[2] = {10, 20};
    for (qsizetype k = 1; k < 3; ++k) {
        const TLine& h = loads[k][1];
        EXPECT_NEAR(GetLineValue(h, QStringLiteral("q=")), q[k - 1], 1e-9);
        // Drawn q / (largest ordinate 20) · 1.5 above the element.
        EXPECT_NEAR(GetLineValue(h, QStringLiteral("height=")), q[k - 1] / 20 * 1.5, 1e-9);
        EXPECT_NEAR(h.Points[0].Y, -1 + q[k - 1] / 20 * 1.5, 1e-9);
        EXPECT_EQ(loads[k].size(), h.tag2 + 3);
        for (qsizetype i = 1; i < loads[k].size(); ++i) {
            EXPECT_EQ(loads[k][i].LineGroupUseType, 62);
            EXPECT_EQ(loads[k][i].LineColor, 255);
        }
        total += GetLineValue(h, QStringLiteral("q=")) * GetLineLength(h);
        // The loaded element carries the load and is named by the load.
        const int number = int(GetLineValue(h, QStringLiteral("DYH=")));
        ASSERT_TRUE(number >= 1 && number < numbered.size());
        const TLine* e = nullptr;
        for (qsizetype i = 1; i < numbered.size(); ++i)
            if (numbered[i].LineGroupTag == number)
                e = &numbered[i];
        ASSERT_NE(e, nullptr);
        EXPECT_NEAR(GetLineValue(*e, QStringLiteral("QQ=")), q[k - 1], 1e-9);
    }
    EXPECT_NEAR(total, 3 * 10 + 3 * 20, 1e-9);
    // The load equal to the largest ordinate shows its value.
    EXPECT_FALSE(loads[1][1].lineStr.contains(QStringLiteral("qSh=")));
    EXPECT_EQ(GetLineValue(loads[2][1], QStringLiteral("qSh=")), 1);
    EXPECT_EQ(GetLineValue(loads[2][2], QStringLiteral("D3=")), 1);
    // The column under the beam gets no load; the given elements stay as they were.
    EXPECT_EQ(ele.size(), 3);
    EXPECT_EQ(ele[1].Points[1].X, 6);

    TOLines noScale = SteppedDiagram();
    noScale[2].lineStr.clear();
    EXPECT_EQ(
        Message([&] { (void)TBoxSection().GetElementLoadOlinesSetUnderLineLoadOlines(noScale, ele, numbered, 1.5); }),
        QStringLiteral("线荷载比例为0"));
}

TEST(BoxSection, EqualAreaCutsOfABoxWithHaunchedCell)
{
    const double total = 12 - Shoelace(kHaunchedCell);
    for (int count : {3, 4, 7}) {
        const TOLines cuts = TBoxSection::GetSplitVerLineOfClosedPolyOlinesByEqualArea(OneCellBox(), count);
        ASSERT_EQ(cuts.size(), count + 2);
        EXPECT_NEAR(cuts[1].Points[0].X, 0, 1e-12);
        EXPECT_NEAR(cuts[count + 1].Points[0].X, 6, 1e-12);
        TBoxSection box(OneCellBox());
        for (int k = 1; k <= count; ++k) {
            double w = 0;
            EXPECT_NEAR(box.GetSectionAreaByTwoVerLine(cuts[k], cuts[k + 1], w), total / count, 0.001)
                << count << " " << k;
        }
    }
    TOLines line{TLine(), GetLineFromTwoPoint({0, 0}, {1, 0})};
    EXPECT_EQ(Message([&] { (void)TBoxSection::GetSplitVerLineOfClosedPolyOlinesByEqualArea(line, 2); }),
              QStringLiteral("面积为0"));
}

namespace {

// 6 wide at the top, 4 at the bottom, 2 high; webs sloped 1 in 2 with a cell
// between walls parallel to them, 0.5 inside; top slab 0.25 with haunches
// 0.4 × 0.2, bottom slab 0.3 with haunches 0.3 × 0.15.
TOLines SlopedBox()
{
    TOLines o{TLine()};
    AddChain(o, {{0, 2}, {6, 2}, {5, 0}, {1, 0}});
    AddChain(o, {{1.125, 1.75},
                 {4.875, 1.75},
                 {5.275, 1.55},
                 {4.725, 0.45},
                 {4.425, 0.3},
                 {1.575, 0.3},
                 {1.275, 0.45},
                 {0.725, 1.55}});
    return o;
}

bool Meet(const TUserDefPoint& a, const TUserDefPoint& b, const TUserDefPoint& c, const TUserDefPoint& d)
{
    const auto cross = [](const TUserDefPoint& p, const TUserDefPoint& q, const TUserDefPoint& r) {
        return (q.X - p.X) * (r.Y - p.Y) - (q.Y - p.Y) * (r.X - p.X);
    };
    return cross(a, b, c) * cross(a, b, d) <= 0 && cross(c, d, a) * cross(c, d, b) <= 0 &&
           std::max(std::min(a.X, b.X), std::min(c.X, d.X)) <= std::min(std::max(a.X, b.X), std::max(c.X, d.X)) &&
           std::max(std::min(a.Y, b.Y), std::min(c.Y, d.Y)) <= std::min(std::max(a.Y, b.Y), std::max(c.Y, d.Y));
}

// The loop's points walked from line to line.
QList<TUserDefPoint> Walk(const TOLines& loop)
{
    QList<TUserDefPoint> pts;
    QList<bool> used(loop.size(), false);
    TUserDefPoint at{loop[1].Points[0].X, loop[1].Points[0].Y};
    for (qsizetype k = 1; k < loop.size(); ++k)
        for (qsizetype i = 1; i < loop.size(); ++i) {
            if (used[i])
                continue;
            for (int e = 0; e < 2; ++e)
                if (std::hypot(loop[i].Points[e].X - at.X, loop[i].Points[e].Y - at.Y) < 1e-6) {
                    used[i] = true;
                    pts.append(at);
                    at = {loop[i].Points[1 - e].X, loop[i].Points[1 - e].Y};
                    i = loop.size();
                    break;
                }
        }
    return pts;
}

} // namespace

// A deep section whose lengthened walls would pass each other, and thick slabs
// on a shallow cell whose haunches would overlap: each rebuilt section keeps
// its cell, no two non-adjacent edges meet, and its area is the outline's less
// the cell's.
TEST(BoxSection, RebuiltSectionsNeverCrossThemselves)
{
    TBoxSection box(SlopedBox());
    box.SpiltSection(0, 0, 0, 0);
    const struct
    {
        double h, top, btm, minArea, maxArea;
    } cases[] = {
        // 12 deep: the outer faces would cross 6 below the top.
        {12, 0.25, 0.3, 0, 1e9},
        // Slabs 0.9 and 0.85 leave 0.25 between them for haunches 0.35 high:
        // the cell lies between the trapezoid without haunches and the one
        // with the full haunches cut off.
        {2, 0.9, 0.85, 10 - 0.25 * (3.85 + 4.1) / 2, 10 - 0.25 * (3.85 + 4.1) / 2 + 0.125},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.h);
        const TOLines s = box.GetSectionOfArg(c.h, c.top, c.btm, box.FuBanH0());
        const TOLinesSet loops = GetOlinesClosedLoops(s);
        ASSERT_EQ(loops.size(), 3);
        for (qsizetype i = 1; i < s.size(); ++i)
            for (qsizetype j = i + 1; j < s.size(); ++j) {
                const TLine &a = s[i], &b = s[j];
                bool adjacent = false;
                for (int e = 0; e < 2; ++e)
                    for (int f = 0; f < 2; ++f)
                        adjacent =
                            adjacent || std::hypot(a.Points[e].X - b.Points[f].X, a.Points[e].Y - b.Points[f].Y) < 1e-9;
                if (!adjacent) {
                    EXPECT_FALSE(Meet({a.Points[0].X, a.Points[0].Y}, {a.Points[1].X, a.Points[1].Y},
                                      {b.Points[0].X, b.Points[0].Y}, {b.Points[1].X, b.Points[1].Y}))
                        << i << " " << j;
                }
            }
        QList<double> areas{Shoelace(Walk(loops[1])), Shoelace(Walk(loops[2]))};
        std::sort(areas.begin(), areas.end());
        const double net = areas[1] - areas[0];
        EXPECT_NEAR(NetArea(s), net, 1e-9);
        EXPECT_GT(net, c.minArea);
        EXPECT_LT(net, c.maxArea);
    }
    // 3 deep the walls keep their slope: the bottom runs from 1.5 to 4.5.
    const TOLines kept = box.GetSectionOfArg(3, 0.25, 0.3, box.FuBanH0());
    bool bottom = false;
    for (qsizetype i = 1; i < kept.size(); ++i)
        if (std::abs(kept[i].Points[0].Y + 1) < 1e-9 && std::abs(kept[i].Points[1].Y + 1) < 1e-9)
            bottom = std::abs(std::min(kept[i].Points[0].X, kept[i].Points[1].X) - 1.5) < 1e-9 &&
                     std::abs(std::max(kept[i].Points[0].X, kept[i].Points[1].X) - 4.5) < 1e-9;
    EXPECT_TRUE(bottom);
}
