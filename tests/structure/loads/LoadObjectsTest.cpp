// Load objects made from drawn lines: layout, keys and the side the arrows stand on.
#include "FrameFixture.h"
#include "ProjectFixture.h"

#include "loads/LoadObjects.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "model/FrameModel.h"
#include "records/DrawContext.h"
#include "records/CalcWarnings.h"
#include "records/MessageBox.h"

#include <gtest/gtest.h>

using namespace frametest;

namespace {
double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }
TLine Seg(P a, P b) { return Line(a, b, 0); }
void ExpectPoint(const TUserDefPoint& p, double x, double y)
{
    EXPECT_NEAR(p.X, x, 1e-9);
    EXPECT_NEAR(p.Y, y, 1e-9);
}
} // namespace

TEST(LoadObjects, UniformLoadLayout)
{
    TOLines o;
    CreateEvenLoadOlines(Seg({0, 0}, {4, 0}), 4, o, 12.5, 0.5);
    ASSERT_EQ(o.size(), 7); // placeholder, header, 5 arrows
    EXPECT_EQ(o[1].tag1, 100);
    EXPECT_EQ(o[1].tag2, 4);
    EXPECT_EQ(Key(o[1], "q="), 12.5);
    EXPECT_EQ(Key(o[1], "height="), 0.5);
    ExpectPoint(GetLineStartPoint(o[1]), 0, 0.5); // the header stands left of the line: above
    for (int i = 2; i <= 6; ++i) {
        EXPECT_EQ(o[i].LineGroupUseType, kDistributedLoadKind);
        EXPECT_EQ(o[i].LineColor, 255);
        ExpectPoint(GetLineEndPoint(o[i]), (i - 2) * 1.0, 0); // heads on the loaded line
        ExpectPoint(GetLineStartPoint(o[i]), (i - 2) * 1.0, 0.5);
    }
}

TEST(LoadObjects, OrientedUniformLoadStandsAboveOrLeft)
{
    for (const auto& [a, b, hx, hy] :
         {std::tuple{P{0, 0}, P{3, 0}, 0.0, 1.0}, std::tuple{P{3, 0}, P{0, 0}, 0.0, 1.0},
          std::tuple{P{0, 0}, P{0, 3}, -1.0, 0.0}, std::tuple{P{0, 3}, P{0, 0}, -1.0, 0.0}}) {
        TOLines o;
        CreateOrientedEvenLoadOlines(Seg(a, b), o, 5, 1);
        ASSERT_EQ(o.size(), 5);
        EXPECT_EQ(o[1].tag2, 2);
        const TUserDefPoint m = GetLineMiddlePoint(o[1]);
        EXPECT_NEAR(m.X, (a.X + b.X) / 2 + hx, 1e-9);
        EXPECT_NEAR(m.Y, (a.Y + b.Y) / 2 + hy, 1e-9);
    }
}

TEST(LoadObjects, DistributedLoadEndsAndZeroEnd)
{
    TLine left = Seg({0, 1}, {0, 0}), right = Seg({4, 2}, {4, 0});
    SetLineValue(left, QStringLiteral("p="), 0);
    SetLineValue(right, QStringLiteral("p="), 6);
    TOLines o;
    CreateDistributedLoadOlines(left, right, 4, 0, 0, o);
    // The zero-length arrow at division 0 is dropped: 4 arrows remain.
    ASSERT_EQ(o.size(), 6);
    EXPECT_EQ(Key(o[1], "TYP="), 1);
    EXPECT_EQ(Key(o[1], "L="), 4);
    EXPECT_EQ(Key(o[1], "isDistributedLoad="), 1);
    EXPECT_EQ(o[2].tag1, 100);
    ExpectPoint(GetLineEndPoint(o[2]), 1, 0);
    EXPECT_EQ(o[5].tag1, 200);
    EXPECT_EQ(o[5].tag2, 300);
    EXPECT_EQ(Key(o[5], "q2="), 6);

    // No division: one arrow, carrying both end marks.
    SetLineValue(left, QStringLiteral("p="), 3);
    CreateDistributedLoadOlines(left, right, 0, 0, 0, o);
    ASSERT_EQ(o.size(), 3);
    EXPECT_EQ(o[2].tag1, 100);
    EXPECT_EQ(o[2].tag2, 300);
    EXPECT_FALSE(NumericText(o[1]).contains(QStringLiteral("TYP=")));

    CreateDistributedLoadBetweenOffsets(Seg({0, 0}, {4, 0}), 4, o, 1, 2, 0, 0, 0, 0);
    EXPECT_TRUE(o.isEmpty());
    CreateDistributedLoadBetweenOffsets(Seg({0, 0}, {4, 0}), 4, o, 1, 2, 3, 6, 0, 0);
    ASSERT_EQ(o.size(), 7);
    ExpectPoint(GetLineStartPoint(o[1]), 0, 1);
    ExpectPoint(GetLineEndPoint(o[1]), 4, 2);
}

// An end whose value is no load, or whose arrow is too short to stand, is
// where the load falls to 0: marked so, the solver reads the load over the
// whole base; a load stored without the mark and missing that arrow too.
TEST(LoadObjects, FallingEndsKeepTheLoadsWholeLength)
{
    const TOLines ele{TLine(), Seg({0, 0}, {4, 0})};
    const struct
    {
        const char* name;
        double offset1, offset2, q1, q2;
        int typ;
    } cases[] = {
        {"a remnant of rounding at the end", 1, 3e-14 / 6, 6, 3e-14, 2},
        {"a value too small for its arrow", 1, 4e-6, 6, 2e-4, 2},
        {"a remnant at the start", 1e-15, 1, 1e-15, 6, 1},
        {"both arrows stand", 1, 0.5, 6, 3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TOLines o;
        CreateDistributedLoadBetweenOffsets(Seg({0, 0}, {4, 0}), 4, o, c.offset1, c.offset2, c.q1, c.q2, 0, 0);
        EXPECT_EQ(Key(o[1], "TYP="), c.typ);
        TOLines stored = o;
        SetLineValue(stored[1], QStringLiteral("TYP="), 0);
        for (const TOLines* load : {&o, &stored}) {
            const TDistributedLoadOnEle on = GetDistributedLoadOnEle(*load, ele);
            ASSERT_TRUE(on.found);
            EXPECT_NEAR(on.a, 0, 1e-12);
            EXPECT_NEAR(on.c, 4, 1e-12);
        }
    }
}

TEST(LoadObjects, ArrowSnapsToTheNearerModelPoint)
{
    ProgramProjectScope project;
    const TOLinesSet page{TOLines(), Obj({Line({0, 0}, {5, 0}, kEleObjectKind)})};
    TDrawContext ctx;
    ctx.PageLines = &page;
    DrawContextScope scope(ctx);
    TLine arrow;
    // The start lies near (5, 0): it becomes the loaded point.
    CreateLoadArrowOfLine(Seg({5.05, 0.02}, {6, 1}), arrow, 30, 0);
    ExpectPoint(GetLineStartPoint(arrow), 5, 0);
    EXPECT_EQ(Key(arrow, "leftPointIsLoaded="), 1);
    EXPECT_EQ(Key(arrow, "p="), 30);
    EXPECT_EQ(arrow.LineGroupUseType, kJointLoadKind);
    EXPECT_NEAR(Key(arrow, "angle="), GetLineAngle(arrow), 1e-8);
    EXPECT_GT(Key(arrow, "arrowSize="), 0);

    CreateLoadArrowOfLine(Seg({1, 1}, {0.03, 0.01}), arrow, 30, 0);
    ExpectPoint(GetLineEndPoint(arrow), 0, 0);
    EXPECT_EQ(Key(arrow, "leftPointIsLoaded="), 0);

    // At a distance along an element: kind 61 with its head there.
    CreateLoadArrowAtDistance(Seg({0, 1}, {0, 0}), Line({0, 0}, {5, 0}, kEleObjectKind), arrow, 50, 0, 2.5);
    EXPECT_EQ(arrow.LineGroupUseType, kEleLoadKind);
    ExpectPoint(GetLineEndPoint(arrow), 2.5, 0);
    EXPECT_EQ(Key(arrow, "LeftDis="), 2.5);
}

TEST(LoadObjects, ConvertedUniformLoadAndMissingLine)
{
    ProgramProjectScope project;
    const TOLinesSet page{TOLines(), Obj({Line({0, 0}, {5, 0}, kEleObjectKind)})};
    TDrawContext ctx;
    ctx.PageLines = &page;
    {
        DrawContextScope scope(ctx);
        TOLines o;
        CreateOrientedEvenLoadOlines(Seg({0, 0}, {1, 0}), o, 1, 1); // arrow size of the page
        ConvertToEvenLoadOlines(Seg({2.5, 1}, {2.5, 0.1}), o);      // drawn towards the element
        ASSERT_EQ(o.size(), 8);                                     // header + 6 arrows
        EXPECT_EQ(Key(o[1], "q="), 50);
        EXPECT_EQ(o[1].tag1, 100);
        EXPECT_NEAR(Key(o[1], "height="), 0.9, 1e-9);
        for (int i = 2; i <= 7; ++i) {
            EXPECT_NEAR(GetLineStartPoint(o[i]).Y, 0.9, 1e-9);
            EXPECT_NEAR(GetLineEndPoint(o[i]).Y, 0, 1e-9);
        }
    }
    MessageRecorder rec;
    TOLines o{TLine(), TLine()};
    EXPECT_FALSE(RunShowingMessages([&] { ConvertToEvenLoadOlines(Seg({2.5, 1}, {2.5, 0.1}), o); })); // no page lines
    EXPECT_TRUE(o.isEmpty());
    EXPECT_EQ(rec.lastText(), QStringLiteral("没有找到合适的线段，均布荷载不能够转化，操作失败！"));
}

TEST(LoadObjects, RebuiltUniformLoadKeepsItsDirectionOnAColumn)
{
    // A lateral load on a vertical member: rebuilt, it must stay lateral
    // (arrows along the member would act axially).
    TOLines lateral;
    CreateEvenLoadOlines(Seg({0, 0}, {0, 3}), 3, lateral, 8, 0.6); // header at x = -0.6
    TOLines rebuilt;
    CreateLoadOlinesOnBaseLine(lateral, rebuilt, 5, 10, 0.6, 1, 1, 1);
    ASSERT_EQ(rebuilt.size(), 8);
    EXPECT_EQ(Key(rebuilt[1], "VER="), 1);
    EXPECT_EQ(Key(rebuilt[1], "q="), 10);
    EXPECT_EQ(rebuilt[1].tag2, 5);
    for (int i = 2; i < rebuilt.size(); ++i) {
        EXPECT_NEAR(GetLineStartPoint(rebuilt[i]).X, -0.6, 1e-9);
        EXPECT_NEAR(GetLineEndPoint(rebuilt[i]).X, 0, 1e-9);
    }
    // A horizontal beam's load stands above it as before.
    TOLines beam;
    CreateEvenLoadOlinesOnLine(Seg({4, 0}, {0, 0}), beam, 2, 5, 1, 0, 0, 0);
    EXPECT_NEAR(GetLineStartPoint(beam[1]).Y, 1, 1e-9);
    TOLines column;
    CreateEvenLoadOlinesOnLine(Seg({0, 0}, {0, 3}), column, 2, 5, 1, 0, 0, 0);
    EXPECT_NEAR(GetLineStartPoint(column[2]).X, -1, 1e-9);
}

TEST(LoadObjects, PageQueryCollectsFrameLoadsOnly)
{
    ProgramProjectScope project;
    TOLines node, uniform, axle;
    CreateNodeLoadOlines(Seg({0, 1}, {0, 0}), node, 10, 0, 0.2);
    EXPECT_EQ(Key(node[1], "isUnknownP="), 0);
    CreateEvenLoadOlines(Seg({0, 0}, {2, 0}), 2, uniform, 3, 1);
    axle = node;
    axle[1].LineGroupUseType = kVehicleLiveLoadKind;
    const TOLines ele = Obj({Line({0, 0}, {2, 0}, kEleObjectKind)});
    project.Manager().SetActivePageData(TOLinesSet{TOLines(), ele, node, axle, uniform});
    TOLinesSet set;
    GetLoadOlinesSetOfPage(project.Manager().GetActivePageName(), set);
    ASSERT_EQ(set.size(), 3);
    EXPECT_EQ(set[1][1].LineGroupUseType, kJointLoadKind);
    EXPECT_EQ(set[2][1].LineGroupUseType, kDistributedLoadKind);
    GetLoadOlinesSetOfPage(QStringLiteral("没有这页"), set);
    EXPECT_EQ(set.size(), 1);
}

TEST(LoadObjects, SourceLineHeader)
{
    TOLines o, res;
    CreateEvenLoadOlines(Seg({0, 0}, {2, 0}), 2, o, 3, 1);
    TLine src = Line({1, 2}, {3, 4}, kEleObjectKind);
    SetLoadOlinesSourceLine(o, src, 7, res, 9, 0.5);
    EXPECT_EQ(Key(res[1], "useType="), kEleObjectKind);
    EXPECT_EQ(Key(res[1], "pt2y="), 4);
    EXPECT_EQ(Key(res[1], "q="), 9);
    EXPECT_EQ(res[1].tag2, 7);
}
