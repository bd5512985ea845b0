// The section tools of the common-tools gallery, started as the ribbon
// starts them and driven by clicks in the drawing window.
#include "EditingFixture.h"

#include "GalleryPick.h"
#include "commands/UIRibbonCommandManger.h"
#include "mainwindow/DrawingModeCommands.h"
#include "records/ObjectKinds.h"
#include "sections/GjData.h"
#include "sections/SectionDrawingTools.h"

namespace {
class SectionDrawingTools : public EditingFixture
{
protected:
    void SetUp() override
    {
        EditingFixture::SetUp();
        RegisterUIRibbonCommandManger();
        RegisterDrawingModeCommands(modes);
    }
    void ClickAt(const TUserDefPoint& p)
    {
        modes.MPaintBoxMouseDown(TMouseButton::mbLeft, ssLeft, window.UserToScreen(p));
    }
    static void AddBar(const QString& name, double y)
    {
        TGjData data;
        InitGjData(data);
        data.numbering = name;
        data.gjD = 0.02;
        data.gjCount = 2;
        TOLines bar{TLine{}, GetLineFromTwoPoint({0, y}, {5, y})};
        SetGjDataOfOlines(bar, data);
        AppendOlinesToMylines(bar);
    }
};
} // namespace

TEST_F(SectionDrawingTools, BarScheduleIsPlacedAtTheClick)
{
    AddBar(QStringLiteral("N1"), 0);
    AddBar(QStringLiteral("N2"), 1);
    SelectAllLines();
    PickGalleryItem(118, QStringLiteral("钢筋明细表"), kGjScheduleToolTag);
    ASSERT_TRUE(modes.Modes.isCoordinateTableMode);
    ClickAt({300, 400});
    EXPECT_FALSE(modes.AnyDrawingMode());
    const TOLinesSet tables = GetMylinesOlinesSetOfUseType(kTableKind);
    ASSERT_EQ(tables.size() - 1, 2);
    EXPECT_EQ(GetSelectedLinesCount(), 0);
    EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty());

    // The same bars named alike: refused with the message, no table added.
    AddBar(QStringLiteral("N1"), 2);
    SelectAllLines();
    PickGalleryItem(118, QStringLiteral("钢筋明细表"), kGjScheduleToolTag);
    ClickAt({300, 100});
    EXPECT_EQ(GetMylinesOlinesSetOfUseType(kTableKind).size() - 1, 2);
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("所选择钢筋有相同的钢筋编号，计算失败！"));
    EXPECT_FALSE(modes.AnyDrawingMode());
}

TEST_F(SectionDrawingTools, GuideOfFourLinesIsRefused)
{
    AddLine(0, 0, 100, 0);
    const int groups = GetMylinesGroupCount();
    PickGalleryItem(118, QStringLiteral("剖切线生成箱梁截面"), kSectionFromCutLinesToolTag);
    ASSERT_TRUE(modes.Modes.isPolyLineMode);
    for (const TUserDefPoint& p : {TUserDefPoint{10, 10}, {20, 10}, {30, 10}, {40, 10}, {50, 10}})
        ClickAt(p);
    RunCommandHandler([&] { modes.MPaintBoxDblClick(); });
    EXPECT_FALSE(modes.AnyDrawingMode());
    EXPECT_EQ(GetMylinesGroupCount(), groups); // the guide is gone, nothing added
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("不是5指引线，操作失败!"));
}
