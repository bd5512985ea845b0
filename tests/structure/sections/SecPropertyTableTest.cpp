// The section property table of a 400 × 600 mm rectangle against its closed
// forms (b·h³/12, h·b³/12, moduli, radii), the text form, and the stop on a
// section without fibre distances.
#include "sections/SecPropertyTable.h"

#include "kernel/LineBasics.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "sections/ClosedOutlines.h"

#include <gtest/gtest.h>

namespace {

TOLines Rectangle(double b, double h)
{
    TOLines o{TLine{}};
    const TUserDefPoint p[4] = {{0, 0}, {b, 0}, {b, h}, {0, h}};
    for (int i = 0; i < 4; ++i)
        o.append(LineDataToLine({p[i], p[(i + 1) % 4]}));
    return CreateSectionOlinesFromOutline(o, true);
}

} // namespace

TEST(SecPropertyTable, RectangleRowAgainstClosedForms)
{
    const TOLinesSet set{TOLines(), Rectangle(0.4, 0.6)};
    const QList<QStringList> rows = SecPropertyTableRows(set, true);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0][1], QStringLiteral("惯性矩Ix(cm4)"));
    EXPECT_EQ(rows[0][4], QStringLiteral("形心Yc(cm)"));
    // Iyc = 40·60³/12 = 720000 cm⁴, Ixc = 60·40³/12 = 320000 cm⁴, A = 2400 cm²,
    // centroid 30 cm above the bottom and 20 cm right of the left edge.
    const QStringList expected{"720000", "320000", "2400",  "30",    "20",   "60",
                               "24000",  "17.32",  "24000", "16000", "11.55"};
    for (int c = 1; c <= 11; ++c)
        EXPECT_EQ(rows[1][c], expected[c - 1]) << c;

    const QStringList text = SecPropertyTextLines(set);
    ASSERT_EQ(text.size(), 6);
    EXPECT_EQ(text[1], QStringLiteral("惯性矩Iz=720000cm4"));
    EXPECT_EQ(text[4], QStringLiteral("形心topY=30cm"));
    EXPECT_EQ(text[5], QStringLiteral("截面高H=60cm"));

    TOLines flat = Rectangle(0.4, 0.6);
    SetLineValue(flat[1], QStringLiteral("secYs="), 0);
    EXPECT_THROW(SecPropertyTableRows({TOLines(), flat}, true), TarvolaError);
}
