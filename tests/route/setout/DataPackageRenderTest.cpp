// The data package object (kind 1606) drawn through the page's renderer
// dispatch: only its shown lines and its point marks reach the picture.
#include "setout/ProfileHeight.h"

#include "../../core/kernel/KernelDrawSupport.h"
#include "RouteFixture.h"
#include "alignment/SurveyServices.h"
#include "RouteInstall.h"
#include "canvas/Canvas.h"
#include "kernel/LineConstruct.h"
#include "kinds/ObjectRenderDispatch.h"
#include "records/ObjectKinds.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

TLine Tagged(TLine l, double tagD, int tag1 = 0)
{
    l.tagD = tagD;
    l.tag1 = tag1;
    return l;
}

// The ink box of the package drawn in a 200 × 200 view of 0.01 units a pixel
// (a 2 × 2 window at the origin).
QRect DrawnBox(const TOLines& lines)
{
    DrawFixture view(200, 200, 0, 0, 0.01);
    {
        QPainter painter(&view.image);
        TCanvas canvas(&painter);
        DrawOlinesSet(canvas, {TOLines(), lines}, false);
    }
    return view.InkBox();
}

TOLines Package(std::initializer_list<TLine> lines) { return Object(lines, kDataPackageKind); }

} // namespace

TEST(DataPackageRender, MarksAtScreenSizeShownLinesAndNothingElse)
{
    // The route library registers the renderer when it is installed.
    const QString renderer = RendererOfKindName(QStringLiteral("数据包对象"));
    EXPECT_EQ(renderer, QStringLiteral("DrawDataPackageOlines"));
    InstallRoute();
    ASSERT_TRUE(HasObjectRenderer(renderer));
    // A mark of radius 1e-4 is drawn 10 pixels in radius whatever its stored size:
    // 21 pixels across; a mark with tag1 2 at 0.8 of it (8 pixels, 17 across).
    const QRect mark = DrawnBox(Package({Tagged(CreateCircleLine({1, 1}, 1e-4), 1)}));
    EXPECT_NEAR(mark.width(), 21, 1.5);
    EXPECT_NEAR(mark.height(), 21, 1.5);
    const QRect small = DrawnBox(Package({Tagged(CreateCircleLine({1, 1}, 0.5), 1, 2)}));
    EXPECT_NEAR(small.width(), 17, 1.5);
    // A line of tagD 10 is drawn as it is: 1 unit is 100 pixels.
    const QRect shown = DrawnBox(Package({Tagged(Segment(0.5, 1, 1.5, 1), 10)}));
    EXPECT_NEAR(shown.width(), 101, 2);
    // Data lines (the carried tables, tagD 3, 4, 5, 8, 9) are not drawn.
    EXPECT_TRUE(DrawnBox(Package({Tagged(Segment(0.5, 0.5, 1.5, 1.5), 3), Tagged(Segment(0.2, 1, 1.8, 1), 5),
                                  Tagged(Segment(0.2, 0.2, 1.8, 0.2), 0)}))
                    .isNull());
    UninstallRoute();
    // The survey services this test program keeps for every test.
    InitializeSurveyServices();
    EXPECT_FALSE(HasObjectRenderer(renderer));
}
