// The finite-element numbering of a drawn balanced-cantilever girder and
// the checks and pour numbers of framed segments.
#include "BalancedCantileverFixture.h"
#include "segments/SegmentNumbering.h"
#include "segments/StagePlan.h"

#include "objects/GeoObjects.h"
#include "records/TarvolaError.h"

#include <gtest/gtest.h>

namespace {

int Key(const TOLines& o, const char* key) { return int(GetLineValue(o[1], QString::fromLatin1(key))); }

// A row of 3 m segments of the given types, end to end from x = 0.
TOLinesSet Row(const QList<int>& types)
{
    TOLinesSet s{TOLines()};
    for (int i = 0; i < types.size(); ++i) {
        TOLines o = SegmentAt(3.0 * i, 3, 1, 1, 0);
        SetLineValue(o[1], QStringLiteral("HLD="), types[i]);
        s.append(o);
    }
    return s;
}

} // namespace

// The girder of 20 segments on two single columns: elements, nodes and pour
// numbers written out by hand from the layout.
TEST(SegmentNumbering, CantileverGirderOnTwoColumns)
{
    const TSegmentModelNumbering r = NumberSegmentModel(CantileverGirderSegments(), CantileverPierSegments());
    ASSERT_EQ(r.girder.size(), 21);
    // Pier-top blocks pour 0, the arms 1, 2 outwards, side spans m + 1 = 3,
    // the closures 4, 5, 6 from the left.
    const QList<int> pour = {3, 3, 4, 2, 1, 0, 0, 1, 2, 5, 2, 1, 0, 0, 1, 2, 6, 3, 3, 3};
    for (int i = 1; i <= 20; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(GetOlinesLimit(r.girder[i]).MinX, CantileverSegmentX(i), 1e-12);
        EXPECT_EQ(Key(r.girder[i], "dyh="), i);
        EXPECT_EQ(Key(r.girder[i], "jdh1="), i);
        EXPECT_EQ(Key(r.girder[i], "jdh2="), i + 1);
        EXPECT_EQ(Key(r.girder[i], "sgb="), pour[i - 1]);
        EXPECT_EQ(Key(r.girder[i], "CB="), 2);
        EXPECT_EQ(Key(r.girder[i], "lq="), 7);
    }
    // Piers in input order: column 1 lower, upper; column 2 lower, upper.
    const int expected[4][3] = {{22, 23, 24}, {21, 22, 23}, {24, 26, 27}, {23, 25, 26}};
    ASSERT_EQ(r.piers.size(), 5);
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(Key(r.piers[k + 1], "dyh="), expected[k][0]);
        EXPECT_EQ(Key(r.piers[k + 1], "jdh1="), expected[k][1]);
        EXPECT_EQ(Key(r.piers[k + 1], "jdh2="), expected[k][2]);
    }
}

// Numbering again keeps the grade and age the user gave a segment.
TEST(SegmentNumbering, RenumberingKeepsUserConcrete)
{
    TOLinesSet girder = CantileverGirderSegments();
    TOLinesSet piers = CantileverPierSegments();
    SetLineValue(girder[5][1], QStringLiteral("CB="), 4);
    SetLineValue(girder[5][1], QStringLiteral("lq="), 0);
    SetLineValue(piers[2][1], QStringLiteral("CB="), 0);
    const TSegmentModelNumbering r = NumberSegmentModel(girder, piers);
    EXPECT_EQ(Key(r.girder[5], "CB="), 4);
    EXPECT_EQ(Key(r.girder[5], "lq="), 0);
    EXPECT_EQ(Key(r.girder[6], "CB="), 2);
    EXPECT_EQ(Key(r.piers[2], "CB="), 0);
    EXPECT_EQ(Key(r.piers[2], "lq="), 7);
}

// An arm that runs into a side straight segment ends its run: the cantilever
// segments beyond it belong to no pier-top block and get no pour number.
TEST(SegmentNumbering, EveryRunEndsItsPassCounter)
{
    int m = -1;
    const TOLinesSet s = GetMaxXuanJiaoDuanNumber(Row({2, 1, 0, 0, 3, 0, 0, 2}), m);
    EXPECT_EQ(Key(s[3], "sgb="), 1);
    EXPECT_EQ(Key(s[4], "sgb="), 2);
    EXPECT_EQ(Key(s[6], "sgb="), 0);
    EXPECT_EQ(Key(s[7], "sgb="), 0);
    EXPECT_EQ(m, 0);
    // A cantilever segment right after the last closure counts one for m.
    GetMaxXuanJiaoDuanNumber(Row({3, 2, 0, 1, 0, 2, 0}), m);
    EXPECT_EQ(m, 1);
}

TEST(SegmentNumbering, RefusalsNameTheirCause)
{
    TOLinesSet girder = CantileverGirderSegments();
    girder.append(SegmentAt(CantileverSegmentX(4), 2, 1, 1, 0));
    SetLineValue(girder[4][1], QStringLiteral("dyh="), 4);
    SetLineValue(girder[21][1], QStringLiteral("dyh="), 9);
    try {
        NumberSegmentModel(girder, {});
        FAIL() << "coinciding segments numbered";
    } catch (const TarvolaError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("单元号4与单元号9"))) << e.message().toStdString();
    }
    try {
        NumberSegmentModel(Row({3, 2, 0, 1, 0, 3}), {});
        FAIL() << "one closure numbered";
    } catch (const TarvolaError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("没有定义合拢段或合拢段总数小于2，不能操作!"));
    }
}

// A double-limb pier between two closures gives two columns, left limb
// first, each with its own top node; a pier under a closure's centre stays
// unnumbered.
TEST(SegmentNumbering, DoubleLimbPier)
{
    const TOLinesSet girder = Row({2, 0, 1, 1, 0, 2});
    const TOLinesSet piers{TOLines(), PierSegmentAt(10, -1, 5), PierSegmentAt(8, -1, 5), PierSegmentAt(8, -6, 5),
                           PierSegmentAt(1.5, -1, 5)};
    const TSegmentModelNumbering r = NumberSegmentModel(girder, piers);
    const int expected[4][3] = {{9, 11, 12}, {7, 8, 9}, {8, 9, 10}, {0, 0, 0}};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(Key(r.piers[k + 1], "dyh="), expected[k][0]);
        EXPECT_EQ(Key(r.piers[k + 1], "jdh1="), expected[k][1]);
        EXPECT_EQ(Key(r.piers[k + 1], "jdh2="), expected[k][2]);
    }
}

// A gap and a step: each segment goes onto the end of the one before, the
// later ones with it.
TEST(SegmentNumbering, ContinuityCheckClosesGaps)
{
    TOLinesSet s{TOLines(), SegmentAt(0, 3, 1, 1, 1), SegmentAt(3.5, 3, 1, 1, 2), SegmentAt(6.5, 3, 1, 1, 3)};
    s[3] = MoveOlinesByOffset(s[3], 0, 0.2);
    EXPECT_TRUE(CheckBridgeBeamOlinesSet(s));
    EXPECT_NEAR(GetOlinesLimit(s[2]).MinX, 3, 1e-12);
    EXPECT_NEAR(GetOlinesLimit(s[3]).MinX, 6, 1e-12);
    EXPECT_NEAR(GetOlinesLimit(s[3]).MaxY, 0, 1e-12);
    EXPECT_FALSE(CheckBridgeBeamOlinesSet(s));
}

TEST(SegmentNumbering, BatchPourNumbers)
{
    EXPECT_EQ(BatchPourNumbers(5, 3, false, true), (QList<int>{3, 4, 5, 6, 7}));
    EXPECT_EQ(BatchPourNumbers(5, 3, false, false), (QList<int>{7, 6, 5, 4, 3}));
    EXPECT_EQ(BatchPourNumbers(3, 3, true, false), (QList<int>{3, 3, 3}));
    const TOLinesSet simple = SimpleSegmentNumbering({TOLines(), SegmentAt(6, 3, 1, 1, 0), SegmentAt(0, 3, 1, 1, 0),
                                                      SegmentAt(9, 3, 1, 1, 0), SegmentAt(3, 3, 1, 1, 0)});
    for (int i = 1; i <= 4; ++i) {
        EXPECT_NEAR(GetOlinesLimit(simple[i]).MinX, 3.0 * (i - 1), 1e-12);
        EXPECT_EQ(Key(simple[i], "dyh="), i);
        EXPECT_EQ(Key(simple[i], "jdh2="), i + 1);
    }
    TOLinesSet pours{TOLines()};
    for (int p : {2, 5, 3}) {
        pours.append(SegmentAt(0, 3, 1, 1, 0));
        SetLineValue(pours.last()[1], QStringLiteral("sgb="), p);
    }
    EXPECT_EQ(GetMaxTimeSegment(pours), 5);
    EXPECT_EQ(GetMinTimeSegment(pours), 2);
    EXPECT_EQ(GetMinTimeSegment({}), 10000);
}

TEST(SegmentNumbering, SectionCheck)
{
    TEndSectionTextService service;
    auto rect = [](double h) { return RectOutline(0, 0, 6, h); };
    const TOLinesSet girder{TOLines(), SegmentAt(0, 3, 2.4, 2.4, 1, rect(2.4), rect(2.4)),
                            SegmentAt(3, 3, 2.4, 2.4, 2, rect(2.4), rect(2.4)),
                            SegmentAt(6, 3, 2.5, 2.5, 3, rect(2.5), rect(2.5))};
    int segXh = 0;
    bool tuBian = false;
    EXPECT_FALSE(CheckbEamSegOlinesSetSection(girder, segXh, tuBian));
    EXPECT_EQ(segXh, 3);
    EXPECT_TRUE(tuBian);
    EXPECT_TRUE(CheckbEamSegOlinesSetSection(girder.mid(0, 3), segXh, tuBian));
    const TOLinesSet bare{TOLines(), SegmentAt(0, 3, 2.4, 2.4, 1), girder[2]};
    EXPECT_FALSE(CheckbEamSegOlinesSetSection(bare, segXh, tuBian));
    EXPECT_EQ(segXh, 1);
    EXPECT_FALSE(tuBian);
}

// One meaning of the strand class: the index into the class table, graded
// by the class's strength (the table's texts name it); and stage copies are
// known by their tag, not by a construction step.
TEST(SegmentNumbering, StrandGradeAndStageCopies)
{
    const std::pair<int, int> grades[] = {{0, 4}, {3, 3}, {4, 4}, {5, 1}, {6, 2}, {-1, 0}, {57, 0}};
    for (const auto& [c, g] : grades)
        EXPECT_EQ(PsbStrandGradeOfClass(c), g) << c;
    TOLines o = SegmentAt(0, 3, 1, 1, 1);
    SetLineValue(o[1], QStringLiteral("SGB="), 12);
    EXPECT_FALSE(IsStageDiagramCopy(o));
    o[1].tag1 = kStageCopyTag;
    EXPECT_TRUE(IsStageDiagramCopy(o));
}
