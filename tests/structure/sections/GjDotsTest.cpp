// Bar dots: rows beside bars, rows against a rebar, corner dots, grouping,
// the row dimension, the dot-row mark and the stirrup around two dots.
#include "sections/GjDots.h"

#include "canvas/Canvas.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "objects/GeoPrimitives.h"
#include "records/ObjectKinds.h"
#include "kernel/LineMeasure.h"
#include "records/CalcWarnings.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TLine BarLine(TUserDefPoint a, TUserDefPoint b, double d)
{
    TLine l = GetLineFromTwoPoint(a, b);
    SetLineValue(l, QStringLiteral("gjD="), d);
    return l;
}

TOLines DotRow(int n, double x0, double y, double s, double d, int cls = 1, const QString& name = {})
{
    TOLines row{TLine{}};
    for (int i = 0; i < n; ++i) {
        TLine dot = CreateGjDotLine({x0 + i * s, y}, d);
        SetLineValue(dot, QStringLiteral("gjClass="), cls);
        if (!name.isEmpty())
            SetLineAngleBracketText(dot, name);
        row.append(dot);
    }
    return row;
}

} // namespace

TEST(GjDots, RowBesideABarIsDimensionedAndClearOfItsRibs)
{
    // 25 mm dots beside a 16 mm bar: outer diameters 28.4 and 18.4 mm.
    const TLine bar = BarLine({0, 0}, {0.9, 0}, 0.016);
    const TOLines row = CreateGjDotsAlongLine(bar, {0, 1}, {0.9, 1}, true, 0.025, 0.1);
    ASSERT_EQ(row.size() - 1, 10);
    for (qsizetype i = 1; i < row.size(); ++i) {
        EXPECT_NEAR(GetGjDotCentre(row[i]).Y, (0.0284 + 0.0184) / 2, 1e-12);
        EXPECT_NEAR(GetGjDotCentre(row[i]).X, 0.1 * double(i - 1), 1e-9);
        EXPECT_EQ(row[i].LineGroupUseType, kGjDotKind);
        EXPECT_NEAR(std::fabs(row[i].r), 0.0125, 1e-12);
    }
    // The other side; a part drawn against the line's direction keeps its side of the bar.
    EXPECT_NEAR(GetGjDotCentre(CreateGjDotsAlongLine(bar, {0, 0}, {0.9, 0}, false, 0.025, 0.1)[1]).Y, -0.0234, 1e-12);
    EXPECT_NEAR(GetGjDotCentre(CreateGjDotsAlongLine(bar, {0.9, 0}, {0, 0}, true, 0.025, 0.1)[1]).Y, 0.0234, 1e-12);

    const TOLines dim = GetGjDotRowLabel(row, true, 0.2);
    ASSERT_GT(dim.size(), 1);
    EXPECT_EQ(GetLineAngleBracketText(dim[1]), QStringLiteral("9×10"));
    EXPECT_EQ(GetLineValue(dim[1], QStringLiteral("selfDefinition=")), 1);
}

TEST(GjDots, DotsThatMissTheRebarAreLeftOutAndReported)
{
    const TLine reference = GetLineFromTwoPoint({0, 0}, {1, 0});
    // The rebar covers only the first half of the row.
    const TLine rebar = BarLine({0, 0.5}, {0.45, 0.5}, 0.016);
    TCalcWarnings warnings;
    const TOLines row = CreateGjDotsBesideLine(reference, rebar, {0, 0}, {1, 0}, false, 0.02, 0.1);
    ASSERT_EQ(row.size() - 1, 5);
    for (qsizetype i = 1; i < row.size(); ++i)
        EXPECT_NEAR(GetGjDotCentre(row[i]).Y, 0.5 - (0.0227 + 0.0184) / 2, 1e-12); // below the rebar line
    ASSERT_EQ(warnings.Texts().size(), 1);
    EXPECT_TRUE(warnings.Texts().first().contains(QStringLiteral("6")));

    TCalcWarnings none;
    EXPECT_EQ(
        CreateGjDotsBesideLine(reference, BarLine({-1, 0.5}, {2, 0.5}, 0.016), {0, 0}, {1, 0}, true, 0.02, 0.1).size() -
            1,
        11);
    EXPECT_TRUE(none.IsEmpty());
}

TEST(GjDots, CornerDotTouchesBothBars)
{
    TGjData data;
    InitGjData(data);
    data.gjD = 0.025;
    const double o = (0.0139 + 0.0284) / 2; // 12 mm and 25 mm bars
    const TUserDefPoint c =
        GetGjDotCentre(CreateCornerGjDotLine(BarLine({1, 0}, {0, 0}, 0.012), BarLine({0, 0}, {0, 1}, 0.012), data));
    EXPECT_NEAR(c.X, o, 1e-9);
    EXPECT_NEAR(c.Y, o, 1e-9);
    // A corner at the top right, lines drawn the other way round.
    const TUserDefPoint d =
        GetGjDotCentre(CreateCornerGjDotLine(BarLine({0, 1}, {1, 1}, 0.012), BarLine({1, 1}, {1, 0}, 0.012), data));
    EXPECT_NEAR(d.X, 1 - o, 1e-9);
    EXPECT_NEAR(d.Y, 1 - o, 1e-9);
}

TEST(GjDots, GroupingSplitsStraightRows)
{
    TOLines dots = DotRow(4, 0, 0, 0.1, 0.02);
    dots.append(DotRow(4, 0, 0.5, 0.1, 0.02).mid(1));
    const TOLinesSet groups = GroupGjDotOlines(dots);
    ASSERT_EQ(groups.size() - 1, 2);
    EXPECT_EQ(groups[1].size() - 1, 4);
    EXPECT_EQ(groups[2].size() - 1, 4);
    EXPECT_EQ(GetGjDotCentre(groups[2][1]).Y, 0.5);
    EXPECT_EQ(GroupGjDotOlines(DotRow(2, 0, 0, 0.1, 0.02)).size() - 1, 1);
}

TEST(GjDots, DotRowMarkReadsCountNameGradeAndDiameter)
{
    const TOLines row = DotRow(7, 0, 0, 0.1, 0.022, 1, QStringLiteral("N3"));
    struct Case
    {
        int n, type;
        qsizetype lines;
    } cases[] = {{7, 0, 5}, {5, 0, 5}, {3, 0, 3}, {10, 0, 7}, {7, 1, 5}, {20, 1, 9}};
    for (const Case& c : cases) {
        const TOLines r = DotRow(c.n, 0, 0, 0.1, 0.022, 1, QStringLiteral("N3"));
        const TOLines mark = CreateGjDotRowMarkOlines(MeasuringCanvas(), r, c.type, 90, 0.5, 0.1);
        EXPECT_EQ(mark.size() - 1, c.lines) << c.n << " dots, type " << c.type;
    }
    const TOLines mark = CreateGjDotRowMarkOlines(MeasuringCanvas(), row, 0, 90, 0.5, 0.1);
    ASSERT_EQ(mark.size() - 1, 5);
    EXPECT_EQ(GetLineAngleBracketText(mark[1]), QStringLiteral("7N3Φ22"));
    EXPECT_EQ(mark[1].LineGroupUseType, kRebarMarkKind);
    EXPECT_EQ(mark[1].LineColor, TColor(0x8000));
    // Leaders run up from the two end dots on each side.
    EXPECT_NEAR(GetLineStartPoint(mark[2]).X, 0, 1e-12);
    EXPECT_NEAR(GetLineEndPoint(mark[2]).Y, 0.5, 1e-12);
    EXPECT_NEAR(GetLineStartPoint(mark[5]).X, 0.6, 1e-12);
    EXPECT_NEAR(GetLineStartPoint(mark[1]).Y, 0.5, 1e-12);

    const TSecGjMarkData data = GetSecGjMarkDataOfOlines(mark);
    EXPECT_EQ(data.SecGjCount, 7);
    EXPECT_EQ(data.secGjName, QStringLiteral("N3"));
    EXPECT_NEAR(data.segL, 0.1, 1e-12);
    EXPECT_NEAR(data.gjSecD, 0.022, 1e-12);
    EXPECT_NEAR(data.len, 0.6, 1e-12); // base line: from leader 1's start to the last leader's start
    TSecGjMarkData other = data;
    other.SecGjCount = 12;
    other.gjClass = 0;
    other.gjSecD = 0.016;
    TOLines copy = mark;
    SetSecGjMarkDataOfOlines(copy, other);
    EXPECT_EQ(GetLineAngleBracketText(copy[1]), QStringLiteral("12N3φ16"));
    EXPECT_EQ(GetSecGjMarkDataOfOlines(copy).SecGjCount, 12);
}

TEST(GjDots, StirrupAroundTwoDots)
{
    const TLine a = CreateGjDotLine({0, 0}, 0.025), b = CreateGjDotLine({1, 0.5}, 0.025);
    const TOLines s = CreateStirrupGjOlines(b, a, 0.1, 0.01);
    ASSERT_EQ(s.size() - 1, 4);
    const double t = 0.0284 / 2 + 0.005;
    EXPECT_TRUE(IsSamePoint(GetLineStartPoint(s[1]), {-t, 0.5 + t}));
    EXPECT_TRUE(IsSamePoint(GetLineEndPoint(s[1]), {1 + t, 0.5 + t}));
    EXPECT_TRUE(IsSamePoint(GetLineEndPoint(s[2]), {1 + t, -t}));
    EXPECT_TRUE(IsSamePoint(GetLineEndPoint(s[4]), GetLineStartPoint(s[1])));
    EXPECT_NEAR(GetLineLength(s[1]), 1 + 0.0284 + 0.01, 1e-12);
    EXPECT_EQ(GetLineValue(s[3], QStringLiteral("extendedL=")), 0.1);
    EXPECT_EQ(GetGjDataOfOlines(s).numbering, QStringLiteral("N1"));

    const TOLines axes = CreateLocalAxisOlines({1, 2}, 3, 0.1);
    EXPECT_EQ(axes[1].LineGroupUseType, kAxesKind);
    EXPECT_TRUE(IsSamePoint(GetLineEndPoint(axes[2]), {1, 5}));
}
