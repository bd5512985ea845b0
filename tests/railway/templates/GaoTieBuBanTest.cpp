// Track slabs: catalogue lines, the track cross-section turned by the
// superelevation, and slabs, base plates and bolt holes laid along a span.
#include "templates/GaoTieBuBan.h"

#include "kernel/LineConstruct.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "setout/RailwayProfile.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Project table rows 6..11: slab width, E, D, C, F, base-plate width.
TStringGridData Project(double A = 2.5, double E = 0.6412, double D = 0.8744, double C = 0.248, double F = 0.532,
                        double B = 2.9)
{
    TStringGridData g(3, 12);
    const double v[6] = {A, E, D, C, F, B};
    for (int r = 6; r <= 11; ++r)
        g.SetCells(2, r, FloatToStr(v[r - 6]));
    return g;
}

TStringGridData SuperTable(const QList<QStringList>& rows)
{
    TStringGridData g(6, int(rows.size()) + 1);
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            g.SetCells(c + 1, r + 1, rows[r][c]);
    return g;
}

// A straight route running east from chainage 1000 at (0, 0).
TOLines StraightRoute()
{
    TLine l = GetLineFromTwoPoint({0, 0}, {1000, 0});
    l.LineGroupUseType = 1605;
    SetLineValue(l, QStringLiteral("lich0="), 1);
    SetLineValue(l, QStringLiteral("m0="), 0);
    return {TLine(), l};
}

// A level profile at 100 m from 1000 to 2000.
TOLines LevelProfile()
{
    TTextTable g{{"", "里程", "高程", "半径"}, {"1", "1000", "100", "0"}, {"2", "2000", "100", "0"}};
    return CreateRailwayProfileOlines(g, {{"", "断链前里程", "断链长度"}}).Profile;
}

TUserDefPoint P(const TLine& l, int i) { return l.ExtractPoint(i); }

} // namespace

TEST(GaoTieBuBan, CatalogueLines)
{
    const TLine l = ExtractDataLine(QStringLiteral("1, 4856, 300, 650, 650"));
    EXPECT_EQ(GetLineValue(l, QStringLiteral("BianHao=")), 1);
    EXPECT_EQ(GetLineValue(l, QStringLiteral("BanL=")), 4856);
    EXPECT_EQ(GetLineValue(l, QStringLiteral("CaoCount=")), 3);
    // Fields of 0 or less and empty ones are no fasteners.
    EXPECT_EQ(GetLineValue(ExtractDataLine(QStringLiteral("2,5000,0,-3,,400")), QStringLiteral("CaoCount=")), 1);
    EXPECT_THROW(ExtractDataLine(QStringLiteral("x,5000")), EConvertError);

    const QStringList catalogue{QStringLiteral("01,3000,200"), QStringLiteral("1, 4856, 300, 650, 650")};
    EXPECT_EQ(GuiDaoBanTypeList(catalogue), (QStringList{"P01", "P1"}));
    // Labels are compared as text: "01" is not type 1.
    EXPECT_EQ(FindGuiDaoBanCatalogueLine(catalogue, GuiDaoBanLabel(1)), catalogue[1]);
    const TOLines drawing = GetGuiDaoBanOlines(catalogue, QStringLiteral("P1"), Project(), {0, 0});
    EXPECT_NEAR(GetLineValue(drawing[1], QStringLiteral("BanL=")), 4.856, 1e-12);
    QList<double> fasteners;
    for (qsizetype i = 1; i < drawing.size(); ++i)
        if (drawing[i].IsCircle() && drawing[i].tag1 == 1)
            fasteners << drawing[i].tagD;
    ASSERT_EQ(fasteners.size(), 3);
    EXPECT_NEAR(fasteners[0], 0.3, 1e-12);
    EXPECT_NEAR(fasteners[1], 0.95, 1e-12);
    EXPECT_NEAR(fasteners[2], 1.6, 1e-12);
    EXPECT_THROW(GetGuiDaoBanOlines(catalogue, QStringLiteral("P7"), Project(), {0, 0}), TarvolaError);
}

TEST(GaoTieBuBan, SectionTurnedAboutTheLowRail)
{
    const TTrackSectionDims d = TrackSectionDimsFromProject(Project());
    const TOLines straight = GetChaoGaoOlinesAtStaightSegment(d);
    ASSERT_EQ(straight.size(), 10);
    EXPECT_NEAR(P(straight[5], 0).X, 0.7525 - 1.25, 1e-12);
    EXPECT_NEAR(P(straight[6], 0).Y, -0.532 - 0.04 * 0.2, 1e-12);

    // h 0: the straight section, lines 6 and 7 by the right-high rule.
    const TOLines flat = GetChaoGaoOlinesAtCurveSegmnetEx(d, 0, 0);
    EXPECT_NEAR(P(flat[6], 0).X, 0.7525 - 1.45, 1e-12);
    EXPECT_NEAR(P(flat[6], 0).Y, -0.532, 1e-12);
    EXPECT_NEAR(P(flat[7], 1).X, 0.7525 + 1.45, 1e-12);
    EXPECT_NEAR(P(flat[7], 1).Y, -0.532 - 0.01, 1e-12);
    EXPECT_NEAR(P(flat[7], 0).X, 0.7525 + 1.25, 1e-12); // cut at the slab's right edge
    EXPECT_NEAR(P(flat[7], 0).Y, -0.532 - 0.04 * 0.05, 1e-12);

    // h 0.15 left high: the left rail top rises to 0.15, the right one stays.
    const TOLines left = GetChaoGaoOlinesAtCurveSegmnetEx(d, 0.15, 1);
    EXPECT_NEAR(P(left[1], 0).Y, 0.15, 1e-12);
    EXPECT_NEAR(P(left[3], 0).X, 1.505, 1e-12);
    EXPECT_NEAR(P(left[3], 0).Y, 0, 1e-12);
    EXPECT_NEAR(std::hypot(P(left[1], 0).X - 1.505, P(left[1], 0).Y), 1.505, 1e-12);
    // The track-centre foot swings toward the high side, by F·sin θ.
    EXPECT_NEAR(GetLineValue(left[1], QStringLiteral("PianXin=")), -0.532 * 0.15 / 1.505, 1e-7);
    EXPECT_EQ(GetLineValue(left[1], QStringLiteral("Left=")), 1);
    // Right high mirrors it: the right rail rises.
    const TOLines right = GetChaoGaoOlinesAtCurveSegmnetEx(d, 0.15, 0);
    EXPECT_NEAR(P(right[3], 0).Y, 0.15, 1e-12);
    EXPECT_NEAR(P(right[1], 0).Y, 0, 1e-12);
    // A superelevation beyond the rail spacing has no angle.
    EXPECT_THROW(GetChaoGaoOlinesAtCurveSegmnetEx(d, 150, 1), TarvolaError);
}

TEST(GaoTieBuBan, SuperelevationLookup)
{
    // A zero-length row is skipped so that later rows apply; bounds inclusive.
    TStringGridData t = SuperTable(
        {{"0", "0", "0", "0", "左"}, {"1000", "0", "1100", "0.1", " 左 "}, {"1100", "0.1", "1200", "0.1", "右"}});
    double h = 0, left = 0;
    GetSuperelevationAtChainage(t, 1050, h, left);
    EXPECT_NEAR(h, 0.05, 1e-12);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(t.Cells(5, 2), QStringLiteral("左")); // trimmed back into the grid
    GetSuperelevationAtChainage(t, 1100, h, left);
    EXPECT_NEAR(h, 0.1, 1e-12);
    EXPECT_EQ(left, 1); // first applicable row wins
    GetSuperelevationAtChainage(t, 1200, h, left);
    EXPECT_NEAR(h, 0.1, 1e-12);
    EXPECT_EQ(left, 0);
    GetSuperelevationAtChainage(t, 1300, h, left);
    EXPECT_EQ(h, 0);
    // Any side text but "左" and "右" is refused.
    TStringGridData bad = SuperTable({{"1000", "0", "1100", "0.1", "L"}});
    EXPECT_THROW(GetSuperelevationAtChainage(bad, 1050, h, left), TarvolaError);
    TStringGridData nonNumber = SuperTable({{"1000", "x", "1100", "0.1", "左"}});
    EXPECT_THROW(GetSuperelevationAtChainage(nonNumber, 1050, h, left), EConvertError);
}

TEST(GaoTieBuBan, SectionAtChainageNeedsProfileAndPlacesThePoints)
{
    const TTrackSectionDims d = TrackSectionDimsFromProject(Project());
    TStringGridData t = SuperTable({{"0", "0", "0", "0", "右"}});
    EXPECT_THROW(GetChaoGaoOlinesAtCurveSegmnet(d, t, TOLines(), StraightRoute(), 1100), TarvolaError);
    EXPECT_THROW(GetChaoGaoOlinesAtCurveSegmnet(d, t, LevelProfile(), StraightRoute(), 2500), TarvolaError);

    const TOLines local = GetChaoGaoOlinesAtCurveSegmnet(d, t, LevelProfile(), TOLines(), 1100);
    EXPECT_NEAR(P(local[1], 0).Y, 100, 1e-9);
    EXPECT_EQ(GetLineValue(local[2], QStringLiteral("Pt1X=")), 0);

    const TOLines sec = GetChaoGaoOlinesAtCurveSegmnet(d, t, LevelProfile(), StraightRoute(), 1100);
    // East-running route: left is north. The left rail sits 0.7525 left of the centre.
    const double bolt = (0.8744 - 0.6412) / 2;
    EXPECT_NEAR(GetLineValue(sec[2], QStringLiteral("Pt1X=")), 100, 1e-6);
    EXPECT_NEAR(GetLineValue(sec[2], QStringLiteral("Pt1Y=")), 0.7525 + bolt, 1e-6);
    EXPECT_NEAR(GetLineValue(sec[2], QStringLiteral("Pt2Y=")), 0.7525 - bolt, 1e-6);
    EXPECT_NEAR(GetLineValue(sec[4], QStringLiteral("Pt2Y=")), -(0.7525 + bolt), 1e-6);
    EXPECT_NEAR(GetLineValue(sec[2], QStringLiteral("Pt1Z=")), 100 - 0.248, 1e-9);
    EXPECT_NEAR(GetLineValue(sec[6], QStringLiteral("PtY=")), 1.45, 1e-6);
    EXPECT_NEAR(GetLineValue(sec[7], QStringLiteral("PtY=")), -1.45, 1e-6);
    EXPECT_NEAR(GetLineValue(sec[5], QStringLiteral("Pt1Y=")), 1.25, 1e-6);
}

TEST(GaoTieBuBan, SegmentTableCountsItsSteps)
{
    const TTrackSectionDims d = TrackSectionDimsFromProject(Project());
    EXPECT_EQ(SegmentSuperelevationTable(d, 0.004, 0, 1).size(), 2); // header + one row
    EXPECT_EQ(SegmentSuperelevationTable(d, 0, 0, 1).size(), 2);
    // 0.15 is 30 steps exactly; the last row is 150 mm, not a drifted sum.
    const QList<QStringList> rows = SegmentSuperelevationTable(d, 0.1, 0.15, 1);
    ASSERT_EQ(rows.size(), 31);
    EXPECT_EQ(rows.last()[1], QStringLiteral("150"));
    EXPECT_EQ(rows[1][1], QStringLiteral("5"));
}

TEST(GaoTieBuBan, SlabsAndBasePlatesAlongAStraightSpan)
{
    const QStringList catalogue{QStringLiteral("1,4856,300,650,650"), QStringLiteral("2,5000,2500,0")};
    TStringGridData project = Project();
    TStringGridData t = SuperTable({{"0", "0", "0", "0", "右"}});
    const double g = 0.07;
    const QList<TSlabInSequence> slabs{{"P1", g}, {"P1", g}, {"P2", g}};
    const TSlabArrangement a = ArrangeGuiDaoBan(catalogue, slabs, 1100, project, t, LevelProfile(), StraightRoute());
    ASSERT_EQ(a.GuiDaoBanOlinesSet.size(), 4);
    // Slab k starts at start + Σ(L + g): the clear distance between slabs is g.
    EXPECT_NEAR(a.slabStarts[1], 1100 + 4.856 + g, 1e-9);
    EXPECT_NEAR(a.slabStarts[2], 1100 + 2 * (4.856 + g), 1e-9);
    // Slab 2's start corners (5, 6) stand at its start, plan X = chainage − 1000.
    const TOLines& corners2 = a.GuidaobanCornerOlinesSet[2];
    EXPECT_NEAR(corners2[1].po.X, a.slabStarts[1] - 1000, 1e-6);
    EXPECT_NEAR(corners2[3].po.X, a.slabStarts[1] + 4.856 - 1000, 1e-6);
    // Fasteners from the slab's start: first bolt hole 0.3 m in.
    EXPECT_NEAR(a.luoSunKongOlinesSet[2][1].po.X, a.slabStarts[1] + 0.3 - 1000, 1e-6);
    EXPECT_EQ(a.luoSunKongOlinesSet[2].size() - 1, 12);
    EXPECT_EQ(a.luoSunKongOlinesSet[3].size() - 1, 4); // one fastener
    // Base plates touch: plate 1 ends where plate 2 starts, in the middle of the gap.
    const TOLines& c1 = a.DizuoBanCornerOlinesSet[1];
    const TOLines& c2 = a.DizuoBanCornerOlinesSet[2];
    EXPECT_NEAR(c1[3].tagD, c2[1].tagD, 1e-9);
    EXPECT_NEAR(c1[3].tagD, 1100 + 4.856 + g / 2, 1e-9);
    EXPECT_NEAR(c1[1].tagD, 1100, 1e-9); // no gap before the first slab
    EXPECT_NEAR(c1[1].po.Y, 1.45, 1e-6);
    EXPECT_NEAR(GetLineValue(c1[1], QStringLiteral("Height=")), 100 - 0.532, 1e-9);
    EXPECT_EQ(GetLineValue(c2[1], QStringLiteral("BanHao=")), 2);
    EXPECT_EQ(a.diZuoBanStakeOlinesSet[1].size() - 1, 2);

    // Without a route or a profile the run stops.
    EXPECT_THROW(ArrangeGuiDaoBan(catalogue, slabs, 1100, project, t, LevelProfile(), TOLines()), TarvolaError);
    EXPECT_THROW(ArrangeGuiDaoBan(catalogue, slabs, 1100, project, t, TOLines(), StraightRoute()), TarvolaError);
    EXPECT_THROW(ArrangeGuiDaoBan(catalogue, {{"P9", 0}}, 1100, project, t, LevelProfile(), StraightRoute()),
                 TarvolaError);
}

TEST(GaoTieBuBan, EqualFastenersGiveOneSetAndTablesOfFourRows)
{
    // One fastener: its four bolt-line circles give one set of four holes.
    const QStringList catalogue{QStringLiteral("3,5000,2500")};
    TStringGridData project = Project();
    TStringGridData t = SuperTable({{"0", "0", "0", "0", "右"}});
    const TSlabArrangement a =
        ArrangeGuiDaoBan(catalogue, {{"P3", 0.07}}, 1100, project, t, LevelProfile(), StraightRoute());
    const QList<QStringList> holes = MarkerCoordinateTable(a.luoSunKongOlinesSet, "6", QStringLiteral("螺栓孔号"));
    const QList<QStringList> plates = MarkerCoordinateTable(a.DizuoBanCornerOlinesSet, "6", QStringLiteral("角点号"));
    ASSERT_EQ(holes.size(), 5);
    ASSERT_EQ(plates.size(), 5);
    EXPECT_EQ(holes[1][2], QStringLiteral("B1-1"));
    EXPECT_EQ(plates[2][2], QStringLiteral("B1-10"));
    // Survey order: the plan Y under "X".
    EXPECT_EQ(plates[1][3], QStringLiteral("1.45"));
    EXPECT_EQ(plates[1][4], QStringLiteral("100"));
}
