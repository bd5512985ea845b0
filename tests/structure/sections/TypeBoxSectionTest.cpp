#include "kernel/LineMeasure.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "sections/ClosedOutlines.h"
#include "sections/TypeBoxSection.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Pt = std::pair<double, double>;

void ExpectPt(const Pt& p, const Pt& q)
{
    EXPECT_NEAR(p.first, q.first, 1e-9);
    EXPECT_NEAR(p.second, q.second, 1e-9);
}

void ExpectChain(const TOLines& o, int from, const std::vector<Pt>& pts)
{
    const int n = int(pts.size());
    ASSERT_GE(o.size(), from + n);
    for (int i = 0; i < n; ++i) {
        const TLine& l = o[from + i];
        const Pt& a = pts[i];
        const Pt& b = pts[(i + 1) % n];
        EXPECT_NEAR(l.Points[0].X, a.first, 1e-9) << "line " << from + i;
        EXPECT_NEAR(l.Points[0].Y, a.second, 1e-9) << "line " << from + i;
        EXPECT_NEAR(l.Points[1].X, b.first, 1e-9) << "line " << from + i;
        EXPECT_NEAR(l.Points[1].Y, b.second, 1e-9) << "line " << from + i;
    }
}

// A cell of width w and height h at top-left box corner (x, y), haunches 0.5 × 0.3.
std::vector<Pt> HaunchedCell(double x, double y, double w, double h)
{
    return {{x + 0.5, y},         {x + w - 0.5, y}, {x + w, y - 0.3}, {x + w, y - h + 0.3},
            {x + w - 0.5, y - h}, {x + 0.5, y - h}, {x, y - h + 0.3}, {x, y - 0.3}};
}

double NetArea(const TOLines& section)
{
    TOLinesSet loops = GetOlinesClosedLoops(section);
    return GetOlinesSetAiyixycxc(loops, 0, 0).area;
}

double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }

const TUserDefPoint kOrigin(10, 20);

} // namespace

// Dialog defaults: 14 m deck, 2.3 m high, vertical flange root 0.3 high.
TEST(TypeBoxSection, DefaultsGiveTenOutlineLinesAndTwoCells)
{
    TOLines s;
    CreateTypeSectionOLines1(DefaultTypeSecIParams(), kOrigin, s);
    ASSERT_EQ(s.size(), 1 + 10 + 2 * 8);
    ExpectChain(s, 1,
                {{10, 20},
                 {24, 20},
                 {24, 19.7},
                 {21.5, 19.4},
                 {21.5, 19.1},
                 {21.5, 17.7},
                 {12.5, 17.7},
                 {12.5, 19.1},
                 {12.5, 19.4},
                 {10, 19.7}});
    // Cells 3.6 wide and 1.75 high: (9 - 2*0.6 - 0.6)/2 and 2.3 - 0.3 - 0.25.
    ExpectChain(s, 11, HaunchedCell(13.1, 19.7, 3.6, 1.75));
    ExpectChain(s, 19, HaunchedCell(13.1 + 3.6 + 0.6, 19.7, 3.6, 1.75));
    for (qsizetype i = 1; i < s.size(); ++i)
        EXPECT_EQ(s[i].LineGroupUseType, kBoxSectionOutlineKind);
    EXPECT_EQ(s[1].tag1, 1);
    EXPECT_DOUBLE_EQ(Key(s[1], "SecH="), 2.3);
    EXPECT_DOUBLE_EQ(Key(s[1], "cellCount="), 2);
    EXPECT_DOUBLE_EQ(Key(s[1], "D15="), 0.3);

    // By hand: box 9 × 2.3 plus two flanges 2.5 × (0.3 + 0.6)/2, less two
    // cells 3.6 × 1.75 with four 0.5 × 0.3 haunch triangles each.
    const double outline = 9 * 2.3 + 2 * 2.5 * 0.45;
    const double cell = 3.6 * 1.75 - 4 * 0.5 * 0.3 / 2;
    EXPECT_NEAR(NetArea(s), outline - 2 * cell, 1e-9);
}

TEST(TypeBoxSection, CrossSlopeRaisesTheCrownAndTheCellTops)
{
    struct Case
    {
        double poDu;
        int topLines;
        double rise;
    };
    for (const Case c : {Case{2, 2, 0.14}, Case{0.5e-5, 1, 0}, Case{0, 1, 0}}) {
        SCOPED_TRACE(c.poDu);
        TTypeSecIParams p = DefaultTypeSecIParams();
        p[16] = c.poDu;
        TOLines s;
        CreateTypeSectionOLines1(p, kOrigin, s);
        ASSERT_EQ(s.size(), 1 + 9 + c.topLines + 16);
        if (c.topLines == 2) {
            EXPECT_NEAR(s[1].Points[1].X, 17, 1e-9);
            EXPECT_NEAR(s[1].Points[1].Y, 20.14, 1e-9);
            EXPECT_NEAR(s[2].Points[1].X, 24, 1e-9);
            EXPECT_NEAR(s[2].Points[1].Y, 20, 1e-9);
        }
        // Cell tops 0.3 below the crown, bottoms on the bottom plate.
        const int cell1 = 1 + 9 + c.topLines;
        EXPECT_NEAR(s[cell1].Points[0].Y, 20 + c.rise - 0.3, 1e-9);
        EXPECT_NEAR(s[cell1 + 4].Points[0].Y, 17.7 + 0.25, 1e-9);
    }
}

TEST(TypeBoxSection, ReferenceLinesOfAnEightLineSection)
{
    TTypeSecIParams p = DefaultTypeSecIParams();
    p[15] = 0;
    TOLines s;
    CreateTypeSectionOLines1(p, kOrigin, s);
    ASSERT_EQ(s.size(), 1 + 8 + 16);

    const auto line = [](const TLine& l) { return Pt{l.Points[0].X, l.Points[0].Y}; };
    const auto end = [](const TLine& l) { return Pt{l.Points[1].X, l.Points[1].Y}; };
    const TTypeSecOlinesData d0 = GetTypeBoxSectionOlines(s, 0);
    EXPECT_DOUBLE_EQ(d0.topWidth, 14);
    EXPECT_EQ(d0.cellCount, 2);
    ExpectPt(line(d0.topLine), {10, 20});
    ExpectPt(end(d0.topLine), {24, 20});
    ExpectPt(line(d0.btmLine), {12.5, 17.7});
    ExpectPt(end(d0.btmLine), {21.5, 17.7});
    EXPECT_NEAR(d0.TopDownLine.Points[0].Y, 19.7, 1e-9);
    EXPECT_NEAR(d0.TopDownLine.Points[0].X, 12.5, 1e-9);
    EXPECT_NEAR(d0.btmUpLine.Points[1].Y, 17.95, 1e-9);
    ExpectPt(line(d0.rightSideLine), {24, 19.7});
    ExpectPt(end(d0.rightSideLine), {24, 20});
    EXPECT_NEAR(d0.horMidLine.Points[0].Y, 18.85, 1e-9);
    EXPECT_EQ(GetLineLength(d0.leftWebLine), 0);

    // Web faces: outline 12.5 | cell 1 13.1..16.7 | cell 2 17.3..20.9 | 21.5.
    const double faces[3][2] = {{12.5, 13.1}, {16.7, 17.3}, {20.9, 21.5}};
    for (int web = 1; web <= 3; ++web) {
        SCOPED_TRACE(web);
        const TTypeSecOlinesData d = GetTypeBoxSectionOlines(s, web);
        EXPECT_EQ(d.webItemIndex, web);
        for (const auto& [l, x] : {std::pair{d.leftWebLine, faces[web - 1][0]}, {d.rightWebLine, faces[web - 1][1]}}) {
            EXPECT_NEAR(l.Points[0].X, x, 1e-9);
            EXPECT_NEAR(l.Points[0].Y, 17.7, 1e-9);
            EXPECT_NEAR(l.Points[1].X, x, 1e-9);
            EXPECT_NEAR(l.Points[1].Y, 20, 1e-9);
        }
    }

    // Written back into a fresh object.
    TOLines copy;
    copy.append(TLine());
    copy.append(TLine());
    SetTypeSectionParameters(copy, d0);
    EXPECT_DOUBLE_EQ(Key(copy[1], "btmWidth="), 9);
    EXPECT_DOUBLE_EQ(Key(copy[1], "typeSec="), 1);
    EXPECT_EQ(copy[1].tag1, 1);
}

// The 10-line default outline has other lines where the reference lines are
// taken from: refused rather than measured wrongly.
TEST(TypeBoxSection, ReferenceLinesRefuseOtherOutlines)
{
    TOLines s;
    CreateTypeSectionOLines1(DefaultTypeSecIParams(), kOrigin, s);
    EXPECT_THROW(GetTypeBoxSectionOlines(s, 1), TarvolaError);
}

// The end section folds the haunches into the plates and webs; the flange
// root keeps its height (D15) and its width (outH).
TEST(TypeBoxSection, EndSectionFromParameterObject)
{
    TTypeSecIParams p = DefaultTypeSecIParams();
    p[17] = 0.4;
    TOLines params;
    CreateTypeSectionOLines1(p, kOrigin, params);
    TOLines s;
    CreateTypeSectionOfParameterOlines(kOrigin, params, s);
    EXPECT_DOUBLE_EQ(Key(params[1], "endSec="), 1);
    EXPECT_DOUBLE_EQ(Key(s[1], "typeSec="), 1);
    ASSERT_EQ(s.size(), 1 + 10 + 2 * 4);
    ExpectChain(s, 1,
                {{10, 20},
                 {24, 20},
                 {24, 19.7},
                 {21.9, 19.4},
                 {21.5, 19.1},
                 {21.5, 17.7},
                 {12.5, 17.7},
                 {12.5, 19.1},
                 {12.1, 19.4},
                 {10, 19.7}});
    // Side webs 0.6 + 0.5, middle web 0.6 + 2 × 0.5: cells (9 - 2.2 - 1.6)/2 = 2.6
    // wide, 2.3 - 0.6 - 0.55 = 1.15 high.
    ExpectChain(s, 11, {{13.6, 19.4}, {16.2, 19.4}, {16.2, 18.25}, {13.6, 18.25}});
    ExpectChain(s, 15, {{17.8, 19.4}, {20.4, 19.4}, {20.4, 18.25}, {17.8, 18.25}});
    // By hand: box 9 × 2.3, each flange 2.1 × 0.45 + 0.4 × 0.75, less the cells.
    EXPECT_NEAR(NetArea(s), 9 * 2.3 + 2 * (2.1 * 0.45 + 0.4 * 0.75) - 2 * 2.6 * 1.15, 1e-9);
}

TEST(TypeBoxSection, NoCellsGiveTheOutlineAlone)
{
    TTypeSecIParams p = DefaultTypeSecIParams();
    p[14] = 0.7;
    TOLines s;
    CreateTypeSectionOLines1(p, kOrigin, s);
    EXPECT_EQ(s.size(), 1 + 10);
    EXPECT_DOUBLE_EQ(Key(s[1], "cellCount="), 0);
}
