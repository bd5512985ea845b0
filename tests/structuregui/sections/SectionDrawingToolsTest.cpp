// The section tools of the common-tools gallery, started as the ribbon
// starts them and driven by clicks in the drawing window.
#include "EditingFixture.h"

#include "GalleryPick.h"
#include "commands/UIRibbonCommandManger.h"
#include "mainwindow/DrawingModeCommands.h"
#include "records/ObjectKinds.h"
#include "objects/GeoPrimitives.h"
#include "sections/GjData.h"
#include "sections/GjDots.h"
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
    // Picks the tool, clicks the leader's points and ends it by a double click.
    void DrawLeader(const QString& caption, int tag, std::initializer_list<TUserDefPoint> points)
    {
        PickGalleryItem(118, caption, tag);
        ASSERT_TRUE(modes.Modes.isPolyLineMode) << caption.toStdString();
        for (const TUserDefPoint& p : points)
            ClickAt(p);
        RunCommandHandler([&] { modes.MPaintBoxDblClick(); });
        EXPECT_FALSE(modes.AnyDrawingMode());
    }
    static int Count(int kind) { return int(GetMylinesOlinesSetOfUseType(kind).size()) - 1; }
    static void AddDot(const TUserDefPoint& c) { AppendOlinesToMylines(TOLines{TLine{}, CreateGjDotLine(c, 0.025)}); }
    static void AddBar(const QString& name, double y, double length = 5)
    {
        TGjData data;
        InitGjData(data);
        data.numbering = name;
        data.gjD = 0.02;
        data.gjCount = 2;
        TOLines bar{TLine{}, GetLineFromTwoPoint({0, y}, {length, y})};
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

TEST_F(SectionDrawingTools, RebarLeaderCommandsWorkOnThePage)
{
    AddBar(QStringLiteral("7"), 0, 500);
    // Numbering: a leader up from the bar gives it a mark and the name N7.
    DrawLeader(QStringLiteral("钢筋编号"), kGjNumberLabelToolTag, {{100, 10}, {200, 110}});
    ASSERT_EQ(Count(kGjSymbolMarkKind), 1);
    const TOLines mark = GetMylinesOlinesSetOfUseType(kGjSymbolMarkKind)[1];
    ExpectPoint(GetLineStartPoint(mark[2]), 90, 0);
    EXPECT_EQ(GetLineAngleBracketText(GetMylinesOlinesSetOfUseType(kTendonKind)[1][1]), QStringLiteral("N7"));

    // A dot at a leader's end on the bar sits against it, on the leader's side.
    DrawLeader(QStringLiteral("钢筋旁点筋"), kGjDotNextToBarToolTag, {{300, 50}, {300, 0}});
    ASSERT_EQ(Count(kGjDotKind), 1);
    ExpectPoint(GetGjDotCentre(GetMylinesOlinesSetOfUseType(kGjDotKind)[1][1]), 300, (0.02 + 0.016) / 2);

    // A stirrup between two dots, and a closed bar around four.
    AddDot({100, 200});
    AddDot({150, 260});
    DrawLeader(QStringLiteral("点筋箍筋"), kStirrupAroundDotsToolTag, {{101, 201}, {149, 259}});
    for (const TUserDefPoint& p : {TUserDefPoint{300, 200}, {340, 200}, {340, 260}, {300, 260}})
        AddDot(p);
    DrawLeader(QStringLiteral("点筋封闭钢筋"), kClosedGjAroundDotsToolTag,
               {{301, 201}, {339, 201}, {339, 259}, {301, 259}, {301, 202}});
    const TOLinesSet bars = GetMylinesOlinesSetOfUseType(kTendonKind);
    ASSERT_EQ(bars.size() - 1, 3); // the bar, the stirrup, the closed bar
    EXPECT_EQ(GetGjDataOfOlines(bars[2]).gjD, 0.018);
    EXPECT_EQ(bars[3].size() - 1, 4);
    EXPECT_EQ(GetGjDataOfOlines(bars[3]).gjD, 0.025);
    EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty());

    // A closed bar with nothing caught but two dots says so and adds nothing.
    DrawLeader(QStringLiteral("点筋封闭钢筋"), kClosedGjAroundDotsToolTag, {{101, 201}, {149, 259}});
    EXPECT_EQ(Count(kTendonKind), 3);
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("指引线捕捉到的点钢筋少于3个，操作失败！"));
}
