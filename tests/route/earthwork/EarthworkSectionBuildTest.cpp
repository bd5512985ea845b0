// The roadbed earthwork object of a design section over a ground line: the
// cut design line, its side data and the fill area against a hand-computed
// trapezoid.
#include "earthwork/EarthworkSectionBuild.h"

#include "earthwork/DesignLineRows.h"

#include "RouteFixture.h"
#include "kernel/LineConstruct.h"
#include "records/PropertyText.h"

#include <gtest/gtest.h>

namespace {

// Road top level from -5 to 5 at elevation 100, fill slopes falling 4 over 6 m
// on both sides.
TOLines Design()
{
    const double U = kUnknownRowValue;
    return CreateCrossSectionDesignOlines({0, -5, -6}, {0, 5, 6}, {0, U, U}, {0, U, U}, {0, 0, -1.5}, {0, 0, -1.5}, 1,
                                          250, 100, {0, 0});
}

TOLines Ground(double y) { return Object({Segment(-30, y, 0, y), Segment(0, y, 30, y)}, 0); }

double V(const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)); }

} // namespace

TEST(EarthworkSectionBuild, CutDesignLineAndAreas)
{
    TOLines ground = Ground(-2);
    const TOLines cut = CutDesignLineByGroundLine(Design(), ground);
    ASSERT_EQ(cut.size() - 1, 4);
    EXPECT_NEAR(GetLineStartPoint(cut[1]).X, -8, 1e-9); // the slope meets the ground 3 m out
    EXPECT_NEAR(GetLineEndPoint(cut.last()).X, 8, 1e-9);
    EXPECT_NEAR(GetLineStartPoint(ground[1]).X, -11, 1e-9); // trimmed and lengthened by 3
    EXPECT_NEAR(GetLineEndPoint(ground.last()).X, 11, 1e-9);

    const TOLines o = CreateSectionEarthworkOlines(Ground(-2), Design());
    ASSERT_GT(o.size(), 4);
    // Fill: the trapezoid 10 m wide at the top, 16 m at the bottom, 2 m high.
    EXPECT_NEAR(V(o[3], "dmTianFang="), 26, 1e-9);
    EXPECT_NEAR(V(o[3], "dmWaFang="), 0, 1e-9);
    EXPECT_NEAR(V(o[3], "NEarthTianFang="), 26, 1e-9);
    EXPECT_EQ(V(o[3], "lich="), 1);
    EXPECT_EQ(V(o[3], "GaoCheng="), 100);
    // Side data: two left and two right segments; the road top was given by
    // distance and slope (type 2), the slopes likewise.
    EXPECT_EQ(V(o[1], "LeftLineCount="), 2);
    EXPECT_EQ(V(o[2], "RightLineCount="), 2);
    EXPECT_EQ(V(o[1], "a1="), -5);
    EXPECT_EQ(V(o[1], "ty2="), 2);
    EXPECT_EQ(V(o[1], "State="), 1);
    int axis = 0, groundProper = 0, hiddenResurvey = 0, leftRows = 0, kind1612 = 0;
    for (qsizetype i = 1; i < o.size(); ++i) {
        axis += V(o[i], "VerAxisLine=") == 1;
        groundProper += V(o[i], "earthLine=") == 1 && o[i].tag1 == 0;
        hiddenResurvey += V(o[i], "NewEarthLine=") == 1 && o[i].tag1 == 999;
        leftRows += V(o[i], "DesignDataLeft=") == 1 && o[i].tag1 == 999;
        kind1612 += o[i].LineGroupUseType == kRoadbedEarthworkKind;
    }
    EXPECT_EQ(axis, 1);
    EXPECT_EQ(groundProper, 2);
    EXPECT_EQ(hiddenResurvey, 2);
    EXPECT_EQ(leftRows, 2);
    EXPECT_EQ(kind1612, 4 + 2 + 2 + 1); // everything up to the axis line

    // A ground line above the whole section, or no design section: nothing.
    EXPECT_EQ(CreateSectionEarthworkOlines(Ground(5), Design()).size(), 0);
    EXPECT_EQ(CreateSectionEarthworkOlines(Ground(-2), TOLines()).size(), 0);
}
