#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/SupportSymbols.h"
#include "records/PropertyText.h"

#include <gtest/gtest.h>

namespace {
TLine Support(TUserDefPoint s, TUserDefPoint e, double type, QList<QPair<QString, double>> more = {})
{
    TLine l = GetLineFromTwoPoint(s, e);
    l.LineGroupUseType = 10001;
    SetLineValue(l, "supportType=", type);
    for (const auto& [k, v] : more)
        SetLineValue(l, k, v);
    return l;
}

void ExpectPoint(const TUserDefPoint& p, double x, double y)
{
    EXPECT_NEAR(p.X, x, 1e-9);
    EXPECT_NEAR(p.Y, y, 1e-9);
}
} // namespace

TEST(SupportSymbols, ClampedBaseIsHatchedOnTheRight)
{
    const TOLines o = GetSupportSymbolOlines(Support({0, 0}, {4, 0}, 3));
    ASSERT_EQ(o.size(), 7);
    ExpectPoint(GetLineStartPoint(o[1]), 0, 0);
    ExpectPoint(GetLineEndPoint(o[1]), 4, 0);
    const double a = std::sqrt(0.5);
    for (int i = 1; i <= 5; ++i) {
        ExpectPoint(GetLineStartPoint(o[i + 1]), i - 1, 0);
        ExpectPoint(GetLineEndPoint(o[i + 1]), i - 1 - a, -a);
        EXPECT_NEAR(GetLineLength(o[i + 1]), 1, 1e-9);
    }
    ExpectPoint(GetSupportJointPoint(Support({0, 0}, {4, 0}, 3)), 2, 0);
    ExpectPoint(GetSupportJointPoint(Support({0, 0}, {4, 0}, 1)), 0, 0);
}

TEST(SupportSymbols, HingeWithoutSpringHasTwoCirclesBarAndBaseBeyondTheEnd)
{
    // Support line pointing down from (0, 10) to (0, 0).
    const TOLines o = GetSupportSymbolOlines(Support({0, 10}, {0, 0}, 1));
    ASSERT_EQ(o.size(), 10);
    EXPECT_TRUE(o[1].IsCircle());
    ExpectPoint(o[1].po, 0, 8.5);
    EXPECT_NEAR(std::fabs(o[1].r), 1.5, 1e-9);
    ExpectPoint(o[2].po, 0, 1.5);
    ExpectPoint(GetLineStartPoint(o[3]), 0, 7);
    ExpectPoint(GetLineEndPoint(o[3]), 0, 3);
    EXPECT_NEAR(GetLineLength(o[4]), 12.5, 1e-9);
    EXPECT_NEAR(o[4].Points[0].Y, 0, 1e-9);
    // The hatch lies below the base, away from the support.
    for (int i = 5; i <= 9; ++i)
        EXPECT_LT(GetLineEndPoint(o[i]).Y, -1e-3);
}

TEST(SupportSymbols, SpringsOnlyWithNonZeroConstants)
{
    const TLine none = Support({0, 0}, {10, 0}, 1, {{"k1=", 0}, {"k2=", 0}});
    const TLine spring = Support({0, 0}, {10, 0}, 1, {{"k1=", -1}});
    EXPECT_EQ(GetSupportSymbolOlines(none).size(), 10);
    const TOLines o = GetSupportSymbolOlines(spring);
    // Lead, seven strokes, tail and the hatched base; the spring spans L
    // along S->E.
    ASSERT_EQ(o.size(), 1 + 9 + 6);
    ExpectPoint(GetLineStartPoint(o[1]), 0, 0);
    ExpectPoint(GetLineEndPoint(o[9]), 10, 0);
    double maxSide = 0;
    for (int i = 1; i <= 9; ++i)
        maxSide = std::max(maxSide, std::fabs(GetLineEndPoint(o[i]).Y));
    EXPECT_NEAR(maxSide, 1, 1e-9);
    EXPECT_NEAR(GetLineLength(o[10]), 4.8, 1e-9);
    for (int i = 11; i <= 15; ++i)
        EXPECT_GT(GetLineEndPoint(o[i]).X, 10 + 1e-3);

    // The roller support hangs its spring from S, top middle of its box on S.
    const TOLines r = GetSupportSymbolOlines(Support({0, 10}, {0, 0}, 2, {{"k3=", 5}}));
    ASSERT_EQ(r.size(), 1 + 5 + 6 + 9 + 6);
    double top = -1e9;
    for (qsizetype i = 12; i < r.size(); ++i)
        for (const auto& p : r[i].Points)
            top = std::max(top, p.Y);
    EXPECT_NEAR(top, 10, 1e-9);
}

TEST(SupportSymbols, RollerAndLinkLayout)
{
    const TOLines o = GetSupportSymbolOlines(Support({0, 10}, {0, 0}, 2));
    ASSERT_EQ(o.size(), 12);
    ExpectPoint(o[1].po, 0, 8.5);
    // Rollers of diameter 3 standing on the quarter points of the 12.5 base.
    EXPECT_NEAR(std::fabs(o[2].r), 1.5, 1e-9);
    EXPECT_NEAR(std::fabs(o[2].po.X), 3.125, 1e-9);
    EXPECT_NEAR(o[2].po.X, -o[3].po.X, 1e-9);
    EXPECT_NEAR(o[2].po.Y, 1.5, 1e-9);
    // Legs shortened by 1.5 at both ends.
    EXPECT_NEAR(GetLineLength(o[4]), GetDistanceOfTwoPoint(o[1].po, o[2].po) - 3, 1e-9);

    const TOLines link = GetSupportSymbolOlines(Support({0, 0}, {10, 0}, 9, {{"KJ=", 1}}));
    ASSERT_EQ(link.size(), 1 + 2 + 3 + 3 + 6);
    EXPECT_NEAR(GetLineLength(link[1]), 8, 1e-9);
    ExpectPoint(GetLineMiddlePoint(link[1]), 10, 0);
    ExpectPoint(GetLineMiddlePoint(link[2]), 0, 0);
    EXPECT_NEAR(link[3].Points[0].Y, 1.8, 1e-9);
    EXPECT_NEAR(std::fabs(link[4].r), 1, 1e-9);
    EXPECT_NEAR(link[6].Points[0].Y, -1.8, 1e-9);
    for (int i = 11; i <= 14; ++i)
        EXPECT_GT(GetLineEndPoint(link[i]).X, 10 + 1e-3);

    EXPECT_EQ(GetSupportSymbolOlines(Support({0, 0}, {1, 0}, 4)).size(), 0);
    TLine sel = Support({0, 0}, {4, 0}, 3);
    sel.lsSelected = true;
    for (const TLine& l : GetSupportSymbolOlines(sel).mid(1))
        EXPECT_TRUE(l.lsSelected);
}
