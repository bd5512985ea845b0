// The box girder's cross section rebuilt from its plan's parameters: the
// outline and cell voids laid out from the parameters, checked corner by
// corner.
#include "segments/BoxGirderRebarSection.h"

#include "kernel/LineConstruct.h"
#include "objects/GeoObjects.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <gtest/gtest.h>

namespace {

TOLines Plan(int cells)
{
    TOLines plan{TLine(), GetLineFromTwoPoint({10, 5}, {40, 5}), GetLineFromTwoPoint({40, 5}, {40, 20})};
    const std::pair<const char*, double> keys[] = {
        {"topPlateH=", 0.25},   {"SecH=", 2},        {"btmWidth=", 6},    {"btmPlateH=", 0.3},   {"flangeW=", 2.5},
        {"flangeH=", 0.2},      {"upGenleiA=", 0.5}, {"upGenleiB=", 0.2}, {"downGenleiA=", 0.3}, {"downGenleiB=", 0.1},
        {"outerGenLeiH=", 0.3}, {"SideWebW=", 0.5},  {"midWebW=", 0.4}};
    for (const auto& [k, v] : keys)
        SetLineValue(plan[1], QString::fromLatin1(k), v);
    SetLineValue(plan[1], QStringLiteral("cellCount="), cells + 0.2); // rounded
    return plan;
}

} // namespace

TEST(BoxGirderRebarSection, OutlineAndCellsFromThePlan)
{
    const TOLines s = ExtractTypeSecOlinesFromBoxGirderPlaneOlines(Plan(2));
    ASSERT_EQ(s.size() - 1, 8 + 16);
    EXPECT_EQ(s[1].LineGroupUseType, kBoxSectionOutlineKind);
    EXPECT_EQ(GetLineValue(s[1], QStringLiteral("typeSec=")), 1);
    EXPECT_EQ(GetLineValue(s[1], QStringLiteral("cellCount=")), 2);
    // Top-left corner 15 below the plan's bottom-left; W = 11.
    const TUserDefPoint o = GetLineStartPoint(s[1]);
    EXPECT_DOUBLE_EQ(o.X, 10);
    EXPECT_DOUBLE_EQ(o.Y, -10);
    EXPECT_DOUBLE_EQ(GetLineEndPoint(s[1]).X, 21);
    // Right flange underside ends at the web face 2.5 in and 0.5 lower.
    EXPECT_NEAR(GetLineEndPoint(s[3]).X, 18.5, 1e-12);
    EXPECT_NEAR(GetLineEndPoint(s[3]).Y, -10.5, 1e-12);
    EXPECT_NEAR(GetLineEndPoint(s[4]).Y, -12, 1e-12);
    EXPECT_NEAR(GetLineEndPoint(s[8]).Y, -10, 1e-12); // closed
    // Cell width (6 − 1 − 0.4) / 2 = 2.3, height 1.45; the first top line
    // starts a haunch in from the cell's corner (13 + 0.5, −10.25).
    EXPECT_NEAR(GetLineStartPoint(s[9]).X, 13.5, 1e-12);
    EXPECT_NEAR(GetLineStartPoint(s[9]).Y, -10.25, 1e-12);
    EXPECT_NEAR(GetLineEndPoint(s[9]).X, 13 + 2.3 - 0.5, 1e-12);
    EXPECT_NEAR(GetLineStartPoint(s[17]).X, 13 + 2.3 + 0.4 + 0.5, 1e-12);
    EXPECT_NEAR(GetLineEndPoint(s[13]).Y, -10.25 - 1.45, 1e-12); // bottom line
    // Without cells only the outline.
    EXPECT_EQ(ExtractTypeSecOlinesFromBoxGirderPlaneOlines(Plan(0)).size() - 1, 8);
}
