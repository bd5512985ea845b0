// Model helpers: web-tendon curve, top lines of an outline, page and store
// queries, arch-axis keys and the largest joint translation.
#include "FrameFixture.h"
#include "ProjectFixture.h"

#include "drawings/FrameDisplayState.h"
#include "drawings/ModelMarks.h"
#include "kernel/LineConstruct.h"
#include "pagestore/PageLineStore.h"
#include "records/ObjectKinds.h"

#include <gtest/gtest.h>

using namespace frametest;

TEST(ModelMarks, WebTendonCurveIsSymmetricWithItsKeys)
{
    // Straight part 2 long, then down 1 over 3 and on down to 2 below.
    TOLines o;
    CreateWebPsbCurveOlines({10, 0}, o, 2, 3, 3, 1, 2, 0);
    // D6 = 0: four straight lines with a sharp corner, mirrored about x = 10.
    ASSERT_EQ(o.size(), 5);
    const P start = FrameGeo::StartPoint(o[1]), end = FrameGeo::EndPoint(o[4]);
    EXPECT_NEAR(end.X, 18, 1e-9);
    EXPECT_NEAR(end.Y, -2, 1e-9);
    EXPECT_NEAR(start.X, 2, 1e-9);
    EXPECT_NEAR(start.Y, -2, 1e-9);
    for (qsizetype i = 1; i + 1 < o.size(); ++i) { // one chain
        EXPECT_NEAR(FrameGeo::EndPoint(o[i]).X, FrameGeo::StartPoint(o[i + 1]).X, 1e-9);
        EXPECT_NEAR(FrameGeo::EndPoint(o[i]).Y, FrameGeo::StartPoint(o[i + 1]).Y, 1e-9);
    }
    EXPECT_NEAR(FrameGeo::EndPoint(o[2]).X, 10, 1e-9);
    const double keys[] = {2, 3, 3, 1, 2, 0};
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(GetLineValue(o[1], QStringLiteral("d%1=").arg(i)), keys[i - 1]);

    // With a bend radius the corners become arcs.
    CreateWebPsbCurveOlines({10, 0}, o, 2, 3, 3, 1, 2, 1);
    EXPECT_EQ(o.size(), 7);
    int arcs = 0;
    for (qsizetype i = 1; i < o.size(); ++i)
        arcs += o[i].IsArc() ? 1 : 0;
    EXPECT_EQ(arcs, 2);
}

TEST(ModelMarks, TopLinesOfAnOutline)
{
    const TOLines o = Obj({Line({0, 1}, {4, 1}, 0), Line({0, 0}, {4, 0}, 0), Line({6, 0}, {8, 0}, 0)});
    TOLines others{TLine()}, top;
    SplitOuterAndInnerLines(o, others, top);
    ASSERT_EQ(top.size(), 3);
    EXPECT_EQ(top[1].Points[0].Y, 1);
    EXPECT_EQ(top[2].Points[0].X, 6); // nothing above or below it
    ASSERT_EQ(others.size(), 2);
    EXPECT_EQ(others[1].Points[0].Y, 0);
}

TEST(ModelMarks, ElementObjectOfAPageAndSupportsOnIt)
{
    ProgramProjectScope project;
    const TOLines model = Obj({Ele(1, 1, {0, 0}, 2, {5, 0}), Ele(2, 2, {5, 0}, 3, {9, 0})});
    project.Manager().AppendOlinesSetToPageOlinesSet({TOLines(), model}, QStringLiteral("模型"), false);
    project.Manager().AppendOlinesSetToPageOlinesSet({TOLines(), Obj({Line({0, 0}, {1, 0}, 0)})},
                                                     QStringLiteral("其它"), false);
    TOLines found = Obj({Line({7, 7}, {8, 8}, 0)});
    EXPECT_FALSE(GetEleOlinesOfPage(QStringLiteral("其它"), found));
    EXPECT_EQ(found[1].Points[0].X, 7); // untouched
    EXPECT_TRUE(GetEleOlinesOfPage(QStringLiteral("模型"), found));
    EXPECT_EQ(found.size(), 3);

    ClearMylinesStore();
    const TLine on = Support({5, 0}, 1), off = Support({20, 0}, 2);
    for (const TLine& l : {off, on, Line({5, 0}, {5, 3}, 0)})
        AddLineToMylines(l);
    TOLines supports;
    GetSupportOlinesOfEleOlines(model, Mylines(), supports);
    ClearMylinesStore();
    ASSERT_EQ(supports.size(), 2);
    EXPECT_EQ(supports[1].Points[0].X, 5);
}

TEST(ModelMarks, ArchAxisKeysAndLargestTranslation)
{
    TLine l = Line({0, 0}, {1, 0}, 0);
    SetArchAxisData(l, 1.5, 60, 0.2, 0.05, 1.1, 0.9, 6, 48);
    EXPECT_EQ(l.LineGroupUseType, 90);
    EXPECT_EQ(GetLineValue(l, QStringLiteral("m=")), 1.5);
    EXPECT_EQ(GetLineValue(l, QStringLiteral("l0=")), 60);
    EXPECT_EQ(GetLineValue(l, QStringLiteral("camber=")), 0.05);
    EXPECT_EQ(GetLineValue(l, QStringLiteral("divCount=")), 48);

    TForceRows rows(3);
    rows[1] = {0, 3, 4, 99, 0, 0, 0};
    rows[2] = {0, 0, 0, 0, -6, 8, -99};
    EXPECT_EQ(GetMaxResultantDisplacement(rows), 10);
    EXPECT_EQ(GetMaxResultantDisplacement({}), 0);
    // Column 3 over one row (e3 10, e6 -4): largest -4, smallest -10, returns 10.
    TForceRows one(2);
    one[1] = {0, 0, 0, 10, 0, 0, -4};
    EXPECT_EQ(GetInternalForceColumnExtremes(3, one), 10);
    EXPECT_EQ(FrameDisplayState().DiagramMax, -4);
    EXPECT_EQ(FrameDisplayState().DiagramMin, -10);
}
