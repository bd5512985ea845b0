#include "kernel/DimensionObjects.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineObject.h"
#include "records/DrawContext.h"
#include "records/PropertyText.h"

#include <gtest/gtest.h>

namespace {
// One pixel is 0.1 drawing units; the page's dimension settings start empty.
class DimensionObjectsTest : public ::testing::Test
{
protected:
    DimensionObjectsTest() : m_scope(Context()) {}
    void SetUp() override
    {
        SetActivePageDimensionLink({[this] { return &m_dimLine; }, [this] { return &m_arrow; }, nullptr});
    }
    void TearDown() override { SetActivePageDimensionLink({}); }
    static TDrawContext Context()
    {
        TDrawContext c;
        c.Scale = 0.1;
        return c;
    }
    DrawContextScope m_scope;
    TLine m_dimLine;
    double m_arrow = 0;
};

double Key(const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)); }
} // namespace

TEST_F(DimensionObjectsTest, DefaultDimensionAtAnOffset)
{
    TOLines o;
    CreateDimensionOlines(GetLineFromTwoPoint({0, 0}, {10, 0}), o, 5);
    ASSERT_EQ(o.size(), 4);
    EXPECT_NEAR(o[1].Points[0].Y, 5, 1e-9);
    EXPECT_NEAR(o[1].Points[1].Y, 5, 1e-9);
    for (int i : {2, 3}) {
        EXPECT_NEAR(o[i].Points[0].Y, 0.4, 1e-9);
        EXPECT_NEAR(o[i].Points[1].Y, 6, 1e-9);
        EXPECT_EQ(o[i].LineGroupUseType, 8);
    }
    EXPECT_NEAR(o[2].Points[0].X, 0, 1e-9);
    EXPECT_NEAR(o[3].Points[0].X, 10, 1e-9);
    for (int i : {1, 2, 3})
        EXPECT_EQ(o[i].LineColor, 0xFF0000);
    EXPECT_EQ(o[1].tag1, 100);
    EXPECT_EQ(Key(o[1], "precision="), 3);
    EXPECT_EQ(Key(o[1], "arrowType="), 2);
    EXPECT_NEAR(Key(o[1], "textH="), 1.4, 1e-9);
    EXPECT_NEAR(m_arrow, 0.6, 1e-9);
    EXPECT_NEAR(Key(m_dimLine, "dimH="), 1, 1e-9);

    // Below the line the extension lines run downwards; the settings and
    // colour of the first are reused.
    m_dimLine.LineColor = 0x00FF00;
    m_arrow = 0;
    TOLines below;
    CreateDimensionOlines(GetLineFromTwoPoint({0, 0}, {10, 0}), below, -5);
    EXPECT_NEAR(below[2].Points[0].Y, -0.4, 1e-9);
    EXPECT_NEAR(below[2].Points[1].Y, -6, 1e-9);
    EXPECT_EQ(below[3].LineColor, 0x00FF00);
    EXPECT_EQ(m_arrow, 0);
}

TEST_F(DimensionObjectsTest, DimensionThroughAGivenLine)
{
    TLine d = GetLineFromTwoPoint({0, 5}, {10, 5});
    SetPtKeysOfLine(d, GetLineFromTwoPoint({0, 0}, {10, 0}));
    TOLines o;
    CreateDimensionBetweenTwoLines(d, o);
    ASSERT_EQ(o.size(), 4);
    EXPECT_EQ(o[1].LineGroupUseType, 8);
    EXPECT_EQ(o[1].tag1, 100);
    EXPECT_NEAR(o[2].Points[0].Y, 0.6, 1e-9);
    EXPECT_NEAR(o[2].Points[1].Y, 5.8, 1e-9);
    EXPECT_NEAR(o[3].Points[0].X, 10, 1e-9);
    EXPECT_EQ(Key(o[1], "arrowType="), 0);
    EXPECT_NEAR(Key(o[1], "textH="), 1.8, 1e-9);
    for (int i : {1, 2, 3})
        EXPECT_EQ(o[i].LineColor, 0);

    // A remembered text height from another zoom falls back to the defaults;
    // a fitting one is used, with its "jiyi=".
    SetLineValue(m_dimLine, "dimH=", 3);
    SetLineValue(m_dimLine, "textH=", 1.7);
    SetLineValue(m_dimLine, "jiyi=", 1);
    CreateDimensionBetweenTwoLines(d, o);
    EXPECT_NEAR(Key(o[1], "dimH="), 0.8, 1e-9);
    EXPECT_EQ(Key(o[1], "jiyi="), 1);
    SetLineValue(m_dimLine, "textH=", 1.5);
    SetLineValue(m_dimLine, "arrowSize=", 0.9);
    CreateDimensionBetweenTwoLines(d, o);
    EXPECT_NEAR(Key(o[1], "dimH="), 3, 1e-9);
    EXPECT_NEAR(m_arrow, 0.9, 1e-9);

    const TDimData data = ParseDimensionOlines(o);
    EXPECT_NEAR(data.dimH, 3, 1e-9);
    EXPECT_NEAR(data.baseLine.Points[0].Y, 0, 1e-9);
    EXPECT_NEAR(data.baseLine.Points[1].X, 10, 1e-9);
    EXPECT_NEAR(data.baseLine.Points[1].Y, 0, 1e-9);
}
