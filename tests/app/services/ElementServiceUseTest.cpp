// The host's element service in the started program: its beam-model
// dimensioning (operation 6, used by the report plug-in) is the falsework
// calculation's.
#include "../OrvixWindow.h"

#include "builders/BeamBuilders.h"
#include "kernel/DimensionObjects.h"
#include "kernel/LineConstruct.h"
#include "records/ObjectKinds.h"
#include "services/ElementServiceP.h"

TEST_F(OrvixWindowTest, ElementServiceDimensionsTheSupportSpacingsOfABeamModel)
{
    const auto element = GetServiceByPathAndIID<IElement>(kSafeServicePath + QLatin1Char('/') + kElementServiceName);
    ASSERT_NE(element, nullptr);
    // Three spans of 0.9 m: one run of equal spans.
    TOLines spans{TLine()};
    for (int i = 0; i < 3; ++i)
        spans.append(GetLineFromTwoPoint({0.9 * i, 0}, {0.9 * (i + 1), 0}));
    TOLinesSet model = CreateBeamModelOfEvenLoad(spans, 10);
    const qsizetype n = model.size();
    element->AppendDimVerLineToBeamMode(model);
    ASSERT_EQ(model.size(), n + 1);
    EXPECT_EQ(model.last()[1].LineGroupUseType, kDimensionKind);
    EXPECT_EQ(GetDimensionValueText(model.last()[1]), QStringLiteral("3×0.9"));
}
