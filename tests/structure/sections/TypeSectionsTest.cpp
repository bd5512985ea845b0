// The typical sections II, III, IV, T and TT: outline geometry against hand
// calculations, the keys on line 1 and the size checks of types II and III.
#include "records/CalcWarnings.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "sections/TypeSections.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

double Key(const TOLines& o, const char* k) { return GetLineValue(o[1], QString::fromLatin1(k)); }

// Shoelace area of the chain of straight lines from..to (1-based, inclusive),
// which must close.
double ChainArea(const TOLines& o, int from, int to)
{
    double a = 0;
    for (int i = from; i <= to; ++i)
        a += o[i].Points[0].X * o[i].Points[1].Y - o[i].Points[1].X * o[i].Points[0].Y;
    return std::fabs(a) / 2;
}

void ExpectClosedChain(const TOLines& o, int from, int to)
{
    for (int i = from; i <= to; ++i) {
        const TLine& next = o[i == to ? from : i + 1];
        EXPECT_NEAR(o[i].Points[1].X, next.Points[0].X, 1e-9) << "line " << i;
        EXPECT_NEAR(o[i].Points[1].Y, next.Points[0].Y, 1e-9) << "line " << i;
    }
}

void ExpectPoint(const TUserDefPoint3D& p, double x, double y)
{
    EXPECT_NEAR(p.X, x, 1e-6);
    EXPECT_NEAR(p.Y, y, 1e-6);
}

} // namespace

TEST(TypeSectionT, DefaultsGiveFourteenLinesDeckAndWebStretch)
{
    TOLines s;
    CreateTypeSectionOLines5(DefaultTSectionParams(), {10, 5}, s);
    ASSERT_EQ(s.size(), 15);
    ExpectClosedChain(s, 1, 14);
    ExpectPoint(s[1].Points[0], 10, 5);
    ExpectPoint(s[1].Points[1], 10 + 4.6, 5);
    // Line 5 is the right face of the web: h = 2.8 - 0.6 - 0.3 - 0.3 - 0.4.
    ExpectPoint(s[5].Points[0], 10 + 2 + 0.6, 5 - 0.3 - 0.4);
    ExpectPoint(s[5].Points[1], 10 + 2 + 0.6, 5 - 0.3 - 0.4 - 1.2);
    // Flange 4.6 x 0.3, two 1 x 0.4 haunches, the web down to the bulb
    // haunch, the trapezoidal bulb haunch and the 1 x 0.6 bulb.
    EXPECT_NEAR(ChainArea(s, 1, 14), 1.38 + 2 * 0.2 + 0.6 * 1.6 + (0.6 + 1.0) / 2 * 0.3 + 0.6, 1e-9);
    for (const TLine& l : s.mid(1))
        EXPECT_EQ(l.LineGroupUseType, kBoxSectionOutlineKind);
    EXPECT_EQ(s[1].tag1, 4);
    EXPECT_DOUBLE_EQ(Key(s, "rightGenLeiH="), 0.4);
    EXPECT_DOUBLE_EQ(Key(s, "txH1="), 0.6);
}

TEST(TypeSectionT, KeepsZeroLengthLinesAndStoresWhatEditingNeeds)
{
    TTSectionParams p = DefaultTSectionParams();
    p.leftGenLeiW = 0;
    p.txW = 1.2;
    p.txGenLeiH = 0.25;
    TOLines s;
    CreateTypeSectionOLines5(p, {0, 0}, s);
    ASSERT_EQ(s.size(), 15); // the zero-width left haunch stays at its place
    ExpectClosedChain(s, 1, 14);
    const TTSectionParams back = ReadTSectionParams(s[1]);
    EXPECT_DOUBLE_EQ(back.txW, 1.2);
    EXPECT_DOUBLE_EQ(back.txGenLeiH, 0.25);
    EXPECT_DOUBLE_EQ(back.leftGenLeiW, 0);
}

TEST(TypeSectionTT, TwoWebsTwentyFourLines)
{
    const TTSectionParams p = DefaultTTSectionParams();
    TOLines s;
    CreateTypeSectionOLines6(p, {0, 0}, s);
    ASSERT_EQ(s.size(), 25);
    ExpectClosedChain(s, 1, 24);
    ExpectPoint(s[1].Points[1], 1 + 1 + 1.2 + 1 + 4 + 1 + 1 + 1, 0);
    // Line 13 is the deck between the webs, 4 long, under the flange.
    ExpectPoint(s[13].Points[0], 1 + 1 + 0.6 + 1 + 4, -0.3);
    ExpectPoint(s[13].Points[1], 1 + 1 + 0.6 + 1, -0.3);
    const double h = 3.0 - 0.6 - 0.4 - 0.3 - 0.4;
    const double web = 2 * 0.2 + 0.6 * (0.4 + h) + (0.6 + 1.0) / 2 * 0.4 + 0.6;
    EXPECT_NEAR(ChainArea(s, 1, 24), 11.2 * 0.3 + 2 * web, 1e-9);
    EXPECT_EQ(s[1].tag1, 0);
    EXPECT_DOUBLE_EQ(Key(s, "boxType="), 5);
    EXPECT_DOUBLE_EQ(Key(s, "rightW1="), 1.0);
    EXPECT_DOUBLE_EQ(ReadTSectionParams(s[1]).txGenLeiH, 0.4);
}

TEST(TypeSectionII, OutlineFallsByTheHeightDifferenceAndCellsFollowTheDeck)
{
    TOLines s;
    ASSERT_TRUE(CreateTypeSectionOLines2(DefaultTypeSecIIParams(), {0, 0}, s));
    ASSERT_EQ(s.size(), 1 + 10 + 2 * 8);
    ExpectClosedChain(s, 1, 10);
    const double topW = 9 + 1 + 1.5 + 1.0 + 1.6;
    ExpectPoint(s[1].Points[1], topW, -(3 - 2.8));
    // Bottom horizontal at the left height.
    ExpectPoint(s[6].Points[0], 1 + 1.5 + 9, -3);
    ExpectPoint(s[6].Points[1], 1 + 1.5, -3);
    const double cellW = (9 - 1.2 - 0.6) / 2;
    for (int c = 0; c < 2; ++c) {
        ExpectClosedChain(s, 11 + 8 * c, 18 + 8 * c);
        for (int k = 0; k < 8; ++k)
            EXPECT_DOUBLE_EQ(GetLineValue(s[11 + 8 * c + k], QStringLiteral("cellIndex=")), c + 1);
        const double x0 = 2.5 + 0.6 + (cellW + 0.6) * c;
        // Bottom from the corner + (0.5, 0) along the cell, 0.4 above the bottom.
        ExpectPoint(s[11 + 8 * c].Points[0], x0 + 0.5, -3 + 0.4);
        ExpectPoint(s[11 + 8 * c].Points[1], x0 + cellW - 0.5, -3 + 0.4);
        EXPECT_DOUBLE_EQ(GetLineValue(s[15 + 8 * c], QStringLiteral("isCellTopLine=")), 1);
        // The cell top lies on the deck moved down by the top plate.
        const TLine& top = s[15 + 8 * c];
        for (const TUserDefPoint3D& p : top.Points)
            EXPECT_NEAR(p.Y, -0.3 - 0.2 * p.X / topW, 1e-9);
    }
    EXPECT_EQ(s[1].tag1, 2);
    EXPECT_DOUBLE_EQ(Key(s, "sideWebW="), 0.6);
    EXPECT_DOUBLE_EQ(Key(s, "cellCount="), 2);
    EXPECT_DOUBLE_EQ(Key(s, "rightGenLeiW2="), 1.6);
}

TEST(TypeSectionII, LevelDeckGivesExactHaunches)
{
    TTypeSecIIParams q = DefaultTypeSecIIParams();
    q[2] = 3;
    q[7] = 0.3;
    q[22] = 1;
    TOLines s;
    ASSERT_TRUE(CreateTypeSectionOLines2(q, {0, 0}, s));
    ASSERT_EQ(s.size(), 1 + 10 + 8);
    // One cell 9 - 1.2 wide from x = 2.5 + 0.6, its top 0.3 below the deck.
    const double xl = 3.1, xr = 3.1 + 7.8;
    ExpectPoint(s[13].Points[1], xr, -0.3 - 0.3); // right side up to the haunch
    ExpectPoint(s[14].Points[1], xr - 0.5, -0.3); // top-right haunch
    ExpectPoint(s[15].Points[1], xl + 0.5, -0.3); // cell top
    ExpectPoint(s[16].Points[1], xl, -0.6);       // top-left haunch
}

TEST(TypeSectionII, SizeChecksStopWithTheirMessages)
{
    struct Case
    {
        int index;
        const char* message;
    };
    const Case cases[] = {{3, " 顶、底板板宽度为0，操作失败！"},
                          {1, " 左端截面高度<=0，操作失败！"},
                          {2, " 右端截面高度<=0，操作失败！"}};
    for (const Case& c : cases) {
        for (int type : {2, 3}) {
            TCalcWarnings w;
            TOLines s{TLine(), TLine()};
            bool ok = true;
            if (type == 2) {
                TTypeSecIIParams q = DefaultTypeSecIIParams();
                q[size_t(c.index)] = 0;
                ok = CreateTypeSectionOLines2(q, {0, 0}, s);
            } else {
                TTypeSecIIIParams r = DefaultTypeSecIIIParams();
                r[size_t(c.index)] = 0;
                ok = CreateTypeSectionOLines3(r, {0, 0}, s);
            }
            EXPECT_FALSE(ok);
            EXPECT_TRUE(s.isEmpty());
            ASSERT_EQ(w.Texts().size(), 1);
            EXPECT_EQ(w.Texts()[0], QString::fromUtf8(c.message)) << "type " << type;
        }
    }
}

TEST(TypeSectionIII, InclinedWebsAndTheCellCorners)
{
    TTypeSecIIIParams r = DefaultTypeSecIIIParams();
    r[1] = r[2] = 3.0; // level deck
    TOLines s;
    ASSERT_TRUE(CreateTypeSectionOLines3(r, {0, 0}, s));
    ASSERT_EQ(s.size(), 1 + 10 + 8);
    ExpectClosedChain(s, 1, 10);
    ExpectClosedChain(s, 11, 18);
    // Left web from (2.5, -3) up to (2, -1.2); its inner face 0.6 inside.
    ExpectPoint(s[7].Points[0], 2.5, -3);
    ExpectPoint(s[7].Points[1], 2, -1.2);
    EXPECT_DOUBLE_EQ(GetLineValue(s[7], QStringLiteral("isBoxLeftLine=")), 1);
    EXPECT_DOUBLE_EQ(GetLineValue(s[6], QStringLiteral("isBoxBottomLine=")), 1);
    const double slope = 0.5 / 1.8, shift = 0.6 * std::hypot(0.5, 1.8) / 1.8;
    const auto innerLeftX = [&](double y) { return 2.5 + shift - slope * (y + 3); };
    // A on the top haunch level (0.3 + 0.3 below the deck), A' = A + (0.5, 0.3).
    ExpectPoint(s[11].Points[0], innerLeftX(-0.6), -0.6);
    ExpectPoint(s[11].Points[1], innerLeftX(-0.6) + 0.5, -0.3);
    // C on the bottom haunch level, 0.3 + 0.3 above the bottom; symmetric cell.
    ExpectPoint(s[18].Points[0], innerLeftX(-2.4), -2.4);
    ExpectPoint(s[15].Points[0], 14 - innerLeftX(-2.4), -2.4);
    EXPECT_EQ(s[1].tag1, 3);
    EXPECT_DOUBLE_EQ(Key(s, "leftFlangeW="), 2.5);
}

TEST(TypeSectionIV, WaistedOutlineAndArchedOpening)
{
    const TTypeSecIVParams p;
    TOLines s;
    CreateTypeSectionOLines4(p, {0, 0}, s);
    ASSERT_EQ(s.size(), 1 + 8 + 6);
    ExpectClosedChain(s, 1, 8);
    ExpectPoint(s[1].Points[0], 0.1, 0); // the top is 0.2 narrower than the bottom
    ExpectPoint(s[5].Points[1], 0, -2);
    // The arch: radius 5 with its crown 0.4 under the top at mid-width; the
    // sides stand 0.6 inside the outline, so they meet it 0.8 off the middle.
    const double yArc = -0.4 - 5 + std::sqrt(25 - 0.8 * 0.8);
    ASSERT_TRUE(s[9].IsArc());
    EXPECT_NEAR(std::fabs(s[9].r), 5, 1e-9);
    ExpectPoint(s[9].Points[0], 0.6, yArc);
    ExpectPoint(s[9].Points[1], 2.2, yArc);
    ExpectPoint(s[10].Points[0], 0.6, -2 + 0.3 + 0.2);
    ExpectPoint(s[10].Points[1], 0.6, yArc);
    ExpectPoint(s[12].Points[0], 0.9, -1.7); // the opening bottom, 0.3 narrower each side
    ExpectPoint(s[12].Points[1], 1.9, -1.7);
    ExpectPoint(s[14].Points[1], 1.9, -1.7);
    EXPECT_EQ(s[1].tag1, 0);
    const TTypeSecIVParams back = ReadTypeSecIVParams(s[1]);
    EXPECT_DOUBLE_EQ(back.crownH, 0.4);
    EXPECT_DOUBLE_EQ(back.btmPlateH, 0.3);
    EXPECT_DOUBLE_EQ(back.R, 5);
}
