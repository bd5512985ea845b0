// The curve tools of the common-tools gallery: a line drawn in the polyline
// mode picks the page's objects, and the curve joins the page.
#include "EditingFixture.h"

#include "GalleryPick.h"
#include "commands/UIRibbonCommandManger.h"
#include "mainwindow/DrawingModeCommands.h"
#include "objects/GeoPrimitives.h"
#include "records/ObjectKinds.h"
#include "roaddesign/CurveDesign.h"
#include "roaddesign/CurveDesignTools.h"
#include "roaddesign/OlinesLength.h"

#include <cmath>

namespace {
class CurveDesignToolsTest : public EditingFixture
{
protected:
    void SetUp() override
    {
        RegisterUIRibbonCommandManger();
        RegisterDrawingModeCommands(modes);
    }
    void DrawAndFinish(std::initializer_list<TUserDefPoint> points)
    {
        PickGalleryItem(118, QStringLiteral("直线与圆的缓和曲线连接"), kLineCircleTransitionToolTag);
        EXPECT_TRUE(modes.Modes.isPolyLineMode);
        for (const TUserDefPoint& p : points)
            modes.MPaintBoxMouseDown(TMouseButton::mbLeft, ssLeft, window.UserToScreen(p));
        RunCommandHandler([&] { modes.MPaintBoxDblClick(); }); // as the window runs its mouse steps
        EXPECT_FALSE(modes.Modes.isPolyLineMode);
    }
    static void AddCircle(const TUserDefPoint& c, double r)
    {
        TLine circle;
        circle.Points[0] = circle.Points[1] = TUserDefPoint3D{c.X + r, c.Y, 0};
        circle.po = c;
        circle.r = r;
        circle.LineGroupUseType = 2;
        AppendOlinesToMylines({TLine{}, circle});
    }
};
} // namespace

TEST_F(CurveDesignToolsTest, LineCircleTransitionStartsFromTheCommonTools)
{
    // The straight along the X axis, the circle r = 400 clear of it by the gap
    // p of a transition Ls = 100 (two-term shift formula).
    const double r = 400, Ls = 100;
    const double p = Ls * Ls / (24 * r) - std::pow(Ls, 4) / (2688 * std::pow(r, 3));
    const double q = Ls / 2 - std::pow(Ls, 3) / (240 * r * r);
    AddLine(0, 0, 1000, 0, kPolyLineKind);
    AddCircle({500, r + p}, r);
    const int before = GetMylinesGroupCount();

    // Drawn from the straight's left part up to the circle's bottom.
    DrawAndFinish({{300, 0.6}, {500, 1.3}});
    ASSERT_EQ(GetMylinesGroupCount(), before + 1); // the drawn line is gone, the transition joins
    const TOLines link = GetMylinesOlinesSet()[before + 1];
    ASSERT_GT(link.size(), 2);
    for (int i = 1; i < link.size(); ++i)
        EXPECT_EQ(link[i].LineGroupUseType, kRouteCentreLineKind);
    // It starts q before the foot of the centre, on the straight, runs Ls and
    // ends on the circle.
    EXPECT_NEAR(link[1].Points[0].X, 500 - q, 1e-3);
    EXPECT_NEAR(link[1].Points[0].Y, 0, 1e-9);
    EXPECT_NEAR(GetOlinesLength(link), Ls, 1e-3);
    EXPECT_NEAR(GetDistanceOfTwoPoint(link.last().ExtractPoint(1), {500, r + p}), r, 1e-3);

    // Begun at the right part of the straight: the transition comes from the
    // right, the mirror image about the centre's normal.
    DrawAndFinish({{700, 0.6}, {500, 1.3}});
    ASSERT_EQ(GetMylinesGroupCount(), before + 2);
    const TOLines mirrored = GetMylinesOlinesSet()[before + 2];
    EXPECT_NEAR(mirrored[1].Points[0].X, 500 + q, 1e-3);
}

TEST_F(CurveDesignToolsTest, LineCircleTransitionRefusesTwoStraights)
{
    AddLine(0, 0, 1000, 0, kPolyLineKind);
    AddLine(0, 100, 1000, 100, kPolyLineKind);
    const int before = GetMylinesGroupCount();
    DrawAndFinish({{300, 1}, {300, 99}});
    EXPECT_EQ(MessageRecorder::current()->lastText(), kMsgNoSuitablePicks);
    EXPECT_EQ(GetMylinesGroupCount(), before);
}
