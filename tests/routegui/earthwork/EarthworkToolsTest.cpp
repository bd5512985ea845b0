// The earthwork tools of the common-tools gallery: a guide line drawn in
// the polyline mode goes to the earthwork calculation, whose result joins
// the page.
#include "EditingFixture.h"

#include "GalleryPick.h"
#include "commands/UIRibbonCommandManger.h"
#include "earthwork/EarthworkTools.h"
#include "mainwindow/DrawingModeCommands.h"
#include "objects/GeoPrimitives.h"
#include "records/ObjectKinds.h"

namespace {
class EarthworkToolsTest : public EditingFixture
{
protected:
    void Draw(std::initializer_list<TUserDefPoint> points)
    {
        for (const TUserDefPoint& p : points)
            modes.MPaintBoxMouseDown(TMouseButton::mbLeft, ssLeft, window.UserToScreen(p));
    }
};
} // namespace

namespace {
// A straight route centre line running north from the origin over 200.
void AddNorthRoute()
{
    TLine route = GetLineFromTwoPoint({0, 0}, {0, 200});
    route.LineGroupUseType = kRouteCentreLineKind;
    SetLineValue(route, QStringLiteral("tcType="), 49);
    SetLineValue(route, QStringLiteral("segCount="), 1);
    AppendOlinesToMylines({TLine{}, route});
}
} // namespace

TEST_F(EarthworkToolsTest, GroundLineFromContoursStartsFromTheCommonTools)
{
    RegisterUIRibbonCommandManger();
    RegisterDrawingModeCommands(modes);
    AddNorthRoute();
    AddLine(-10, 40, 0, 40, kStakeLineKind);
    AddLine(10, 40, 0, 40, kStakeLineKind);
    TLine contour = GetLineFromTwoPoint({-5, 30}, {-5, 50});
    contour.LineGroupUseType = kPolyLineKind;
    SetLineValue(contour, QStringLiteral("DengGaoXian="), 1);
    SetLineValue(contour, QStringLiteral("Z1="), 100);
    SetLineValue(contour, QStringLiteral("Z2="), 110);
    AppendOlinesToMylines({TLine{}, contour});
    TLine right = contour;
    right.Points[0].X = right.Points[1].X = 6;
    AppendOlinesToMylines({TLine{}, right});
    const int before = GetMylinesGroupCount();

    PickGalleryItem(118, QStringLiteral("等高线生成横断面地面线"), kContourGroundLineToolTag);
    EXPECT_TRUE(modes.Modes.isPolyLineMode);
    Draw({{-8, 40.5}, {8, 39.5}, {100, 0}});
    RunCommandHandler([&] { modes.MPaintBoxDblClick(); }); // as the window runs its mouse steps
    EXPECT_FALSE(modes.Modes.isPolyLineMode);
    // The guide line is gone, the ground line (one line a side) joins the page.
    ASSERT_EQ(GetMylinesGroupCount(), before + 1);
    const TOLines ground = GetMylinesOlinesSet()[before + 1];
    ASSERT_EQ(ground.size() - 1, 2);
    EXPECT_NEAR(ground[1].ExtractPoint(1).X, 100 - 5, 1e-6);
    EXPECT_NEAR(ground[1].ExtractPoint(1).Y, 105, 1e-6);
    EXPECT_NEAR(ground[2].ExtractPoint(1).X, 100 + 6, 1e-6);
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("警告：无纵断面,地面线高程将为原地面高程！"));
}

TEST_F(EarthworkToolsTest, SectionElevationLabelStartsFromTheCommonTools)
{
    RegisterUIRibbonCommandManger();
    RegisterDrawingModeCommands(modes);
    AddNorthRoute();
    TLine base = GetLineFromTwoPoint({500, 500}, {505, 499.9});
    base.LineGroupUseType = 1608;
    SetLineValue(base, QStringLiteral("basePtFlag="), 1);
    SetLineValue(base, QStringLiteral("stakeNumber="), 40);
    SetLineValue(base, QStringLiteral("GaoCheng="), 120);
    AppendOlinesToMylines({TLine{}, base});
    const int before = GetMylinesGroupCount();

    PickGalleryItem(118, QStringLiteral("横断面高程标注"), kSectionElevationLabelToolTag);
    EXPECT_TRUE(modes.Modes.isPolyLineMode);
    Draw({{400, 400}, {504, 499.95}});
    modes.MPaintBoxDblClick();
    ASSERT_EQ(GetMylinesGroupCount(), before + 1);
    const TOLines label = GetMylinesOlinesSet()[before + 1];
    ASSERT_EQ(label.size() - 1, 3);
    EXPECT_EQ(label[1].LineGroupUseType, 1609);
    EXPECT_NEAR(GetLineValue(label[1], QStringLiteral("GaoCheng=")), 119.9, 1e-9);
    EXPECT_NEAR(GetLineValue(label[1], QStringLiteral("pt1x=")), 5, 1e-6);
    EXPECT_NEAR(GetLineValue(label[1], QStringLiteral("pt1y=")), 40, 1e-6);
}

TEST_F(EarthworkToolsTest, SideStakeFromSectionStartsFromTheCommonTools)
{
    RegisterUIRibbonCommandManger();
    RegisterDrawingModeCommands(modes);
    AddNorthRoute();
    AddLine(-10, 40, 0, 40, kStakeLineKind);
    TLine base = GetLineFromTwoPoint({500, 500}, {505, 499.9});
    base.LineGroupUseType = 1608;
    SetLineValue(base, QStringLiteral("basePtFlag="), 1);
    SetLineValue(base, QStringLiteral("stakeNumber="), 40);
    AppendOlinesToMylines({TLine{}, base});
    const int before = GetMylinesGroupCount();

    PickGalleryItem(118, QStringLiteral("横断面生成边桩"), kSideStakeFromSectionToolTag);
    EXPECT_TRUE(modes.Modes.isPolyLineMode);
    Draw({{505, 499.9}, {-5, 40}});
    RunCommandHandler([&] { modes.MPaintBoxDblClick(); }); // as the window runs its mouse steps
    EXPECT_FALSE(modes.Modes.isPolyLineMode);
    // The guide line is gone, the stake line is turned to the right and cut
    // to the point's offset, and the label joins the page.
    ASSERT_EQ(GetMylinesGroupCount(), before + 1);
    const TLine stake = GetMylinesOlinesSetOfUseType(kStakeLineKind)[1][1];
    EXPECT_NEAR(GetLineStartPoint(stake).X, 5, 1e-6);
    EXPECT_NEAR(GetLineValue(stake, QStringLiteral("BianGao=")), -0.1, 1e-9);
    EXPECT_EQ(GetMylinesOlinesSet()[before + 1][1].LineGroupUseType, 1609);
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("警告：无纵断面,边桩将无高程信息！"));
}
