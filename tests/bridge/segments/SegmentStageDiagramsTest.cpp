// Construction-stage diagrams of the numbered cantilever girder, the
// wet-weight load and the snapping of restraints onto segment nodes.
#include "BalancedCantileverFixture.h"
#include "segments/SegmentNumbering.h"
#include "segments/SegmentStageDiagrams.h"
#include "segments/SegmentSupports.h"

#include "objects/GeoObjects.h"
#include "records/ObjectKinds.h"

#include <gtest/gtest.h>

namespace {

int Key(const TOLines& o, const char* key) { return int(GetLineValue(o[1], QString::fromLatin1(key))); }

TOLines FrameAround(double x1, double y1, double x2, double y2)
{
    TOLines o = RectOutline(x1, y2, x2 - x1, y2 - y1);
    for (qsizetype i = 1; i < o.size(); ++i)
        o[i].LineGroupUseType = kRectangleKind;
    return o;
}

TStageDiagramInput NumberedGirder()
{
    const TSegmentModelNumbering r = NumberSegmentModel(CantileverGirderSegments(), CantileverPierSegments());
    TStageDiagramInput in;
    in.girder = r.girder;
    in.piers = r.piers;
    in.frame = FrameAround(-1, -20, 62, 2);
    in.perPage = 3;
    in.travellerWeight = 600;
    in.travellerMoment = 800;
    // A fixed restraint at the foot of the first column, a side support under
    // the first side-span segment (pour 3).
    const double x = CantileverSegmentX(7);
    in.restraints = {TOLines(), CreateSanWeiJieDianYushuOlines({x, -11}, {1, 1, 1, 1, 1, 1}),
                     CreateSanWeiJieDianYushuOlines({0, -1}, {0, 1, 1, 0, 0, 0})};
    return in;
}

} // namespace

// Pours 0 to 6 at three stages a page: diagrams 1-3, 4-6 and 7, each 24
// below the one before; segments cast earlier stay, restraints come with
// the segment they stand on, and traveller loads sit at the free ends of the
// segments being cast (none on side spans and closures).
TEST(SegmentStageDiagrams, SevenStagesOnThreePages)
{
    const QList<TOLinesSet> pages = CreateStageDiagramPages(NumberedGirder());
    ASSERT_EQ(pages.size(), 3);
    QList<int> diagramsOnPage;
    QMap<int, QList<int>> counts; // diagram → girder, piers, restraints, loads
    QMap<int, double> bottom;
    for (int p = 0; p < 3; ++p) {
        QSet<int> diagrams;
        for (qsizetype i = 1; i < pages[p].size(); ++i) {
            const TOLines& o = pages[p][i];
            const int kind = o[1].LineGroupUseType;
            const bool load = kind == kSpaceNodeKind && Key(o, "TYP=") == 1;
            // A load stands on the deck, 11 above the bottom of its diagram.
            const int d = load ? int(std::lround((o[1].Points[0].Y - 11 + 20) / -24)) : Key(o, "SGB=");
            if (!load) {
                EXPECT_TRUE(IsStageDiagramCopy(o));
                diagrams.insert(d);
            }
            QList<int>& c = counts[d];
            c.resize(4);
            if (kind == kGirderSegmentKind) {
                ++c[0];
                EXPECT_EQ(Key(o, "sgjd="), d - 1);
                EXPECT_EQ(Key(o, "XZ="), Key(o, "sgb=") == d - 1 ? 1 : 0);
                bottom[d] = std::min(bottom.value(d, 0.0), GetOlinesLimit(o).MinY);
            } else if (kind == kPierSegmentKind) {
                ++c[1];
                bottom[d] = std::min(bottom.value(d, 0.0), GetOlinesLimit(o).MinY);
            } else if (Key(o, "TYP=") == 0) {
                ++c[2];
            } else {
                ++c[3];
                EXPECT_EQ(Key(o, "WC="), 2);
                EXPECT_EQ(Key(o, "p3="), -600);
            }
        }
        diagramsOnPage << int(diagrams.size());
    }
    EXPECT_EQ(diagramsOnPage, (QList<int>{3, 3, 1}));
    // Stage t holds the segments of pour ≤ t: 4 blocks, then 4 more each for
    // the two arm pours, 5 side-span segments, then one closure at a time.
    const int girder[7] = {4, 8, 12, 17, 18, 19, 20};
    const int restraints[7] = {1, 1, 1, 2, 2, 2, 2};
    const int loads[7] = {4, 4, 4, 0, 0, 0, 0};
    for (int d = 1; d <= 7; ++d) {
        SCOPED_TRACE(d);
        EXPECT_EQ(counts[d], (QList<int>{girder[d - 1], 4, restraints[d - 1], loads[d - 1]}));
        // The columns reach 11 below the deck: the frame's bottom is at −20.
        EXPECT_NEAR(bottom[d], -20 - 24.0 * d, 1e-9);
    }
}

// The loads of the first arm pour: free left end of segment 5 (moment −M),
// free right end of segment 8 (+M), drawn 5 up and 5 inwards.
TEST(SegmentStageDiagrams, TravellerLoadsAtFreeEnds)
{
    const QList<TOLinesSet> pages = CreateStageDiagramPages(NumberedGirder());
    ASSERT_FALSE(pages.isEmpty());
    QList<std::pair<double, double>> loads; // x, p5 of diagram 2
    for (qsizetype i = 1; i < pages[0].size(); ++i) {
        const TOLines& o = pages[0][i];
        if (o[1].LineGroupUseType == kSpaceNodeKind && Key(o, "TYP=") == 1 &&
            std::abs(o[1].Points[0].Y - (-20 - 48 + 11)) < 1e-9)
            loads.append({o[1].Points[0].X, GetLineValue(o[1], QStringLiteral("p5="))});
    }
    std::sort(loads.begin(), loads.end());
    const QList<std::pair<double, double>> expected = {{CantileverSegmentX(5), -800},
                                                       {CantileverSegmentX(9), 800},
                                                       {CantileverSegmentX(12), -800},
                                                       {CantileverSegmentX(16), 800}};
    EXPECT_EQ(loads, expected);
}

TEST(SegmentStageDiagrams, PageOfAStage)
{
    const int cases[][3] = {{1, 5, 3}, {3, 5, 3}, {4, 6, 3}, {7, 7, 3}, {9, 7, 3}, {1, 5, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(GetActivePageItemIndex(c[0], 4, c[2] == 1 ? 1 : 3, c[2]), c[1]) << c[0];
    EXPECT_TRUE(CreateStageDiagramPages({}).isEmpty());
}

// Snapping takes a restraint onto the nearest segment node when it lies
// less than 0.15 away; at 0.15 it stays.
TEST(SegmentStageDiagrams, RestraintsSnapToNodes)
{
    const TOLinesSet segments{TOLines(), SegmentAt(0, 3, 1, 1, 1)};
    const TOLinesSet restraints{TOLines(), CreateSanWeiJieDianYushuOlines({3.1, -1}, {1, 1, 1, 0, 0, 0}),
                                CreateSanWeiJieDianYushuOlines({-0.15, 0}, {1, 1, 1, 0, 0, 0}),
                                CreateSegmentLoadMarker({3.05, 0}, {3.05, 3}, -1, 0)};
    const auto moved = SnapRestraintsToSegmentNodes(restraints, segments);
    ASSERT_EQ(moved.size(), 1);
    EXPECT_EQ(moved[0].first, 1);
    EXPECT_NEAR(moved[0].second[7].Points[1].X, 3, 1e-12);
    EXPECT_NEAR(moved[0].second[7].Points[1].Y, -1, 1e-12);
}

// The wet weight of a 6 × 1 rectangle segment 3 long: 6 · 1 · 3 · 26 kN.
TEST(SegmentStageDiagrams, WetWeightLoad)
{
    TEndSectionTextService service;
    const TOLines sec = RectOutline(0, 0, 6, 1);
    TOLines closure = SegmentAt(10, 3, 1, 1, 4, sec, sec);
    SetLineValue(closure[1], QStringLiteral("HLD="), 2);
    const TOLines load = CreateWetWeightLoad(closure);
    ASSERT_EQ(load.size(), 2);
    EXPECT_EQ(load[1].LineGroupUseType, kSpaceNodeKind);
    EXPECT_EQ(load[1].LineColor, 255);
    EXPECT_DOUBLE_EQ(GetLineValue(load[1], QStringLiteral("p3=")), -468);
    EXPECT_EQ(Key(load, "WC="), 1);
    EXPECT_NEAR(load[1].Points[0].X, 11.5, 1e-12);
    EXPECT_NEAR(load[1].Points[1].Y, 3, 1e-12);
}
