// The railway install makes the marker the field-survey form's model button
// puts on the page: a cross of four lines and a circle about the point, red,
// of the railway model kind.
#include "forms/MeasuePtFm.h"
#include "kernel/LineBasics.h"
#include "kinds/ObjectTypeName.h"
#include "records/ObjectKinds.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(RailwayModelMark, TheInstalledHookMakesACrossAndACircleAtThePoint)
{
    const auto& make = MeasuePtLineModelHook();
    ASSERT_TRUE(make);
    const TOLines m = make({5, 7}, 0.5);
    ASSERT_EQ(m.size(), 6);
    for (qsizetype i = 1; i < m.size(); ++i) {
        EXPECT_EQ(m[i].LineColor, 255);
        EXPECT_EQ(m[i].LineGroupUseType, kRailwayModelKind);
    }
    EXPECT_TRUE(IsSamePoint(m[5].po, {5, 7}));
    EXPECT_DOUBLE_EQ(std::abs(m[5].r), 0.5);
    for (int i = 1; i <= 4; ++i)
        EXPECT_TRUE(IsSamePoint(m[i].ExtractPoint(0), {5, 7})) << i;
    EXPECT_EQ(GetOlinesTypeName(m), QStringLiteral("铁路模型数据对象"));
}
