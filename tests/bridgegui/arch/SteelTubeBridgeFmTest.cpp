// The steel-tube arch tool started from the common-tools gallery: the guide
// polyline drawn across the chords, Enter opening the dialog on it, and its
// commands putting sections on the page.
#include "PageRender.h"
#include "EditingFixture.h"
#include "GalleryPick.h"

#include "arch/SteelTubeBridgeFm.h"
#include "canvas/Canvas.h"
#include "commands/UIRibbonCommandManger.h"
#include "forms/EditorDialog.h"
#include "kinds/ObjectRenderDispatch.h"
#include "mainwindow/DrawingModeCommands.h"
#include "objects/GeoObjects.h"
#include "records/DrawContext.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

#include <cmath>
#include <functional>

namespace {

constexpr double kSin60 = 0.86602540378443864676;

// The section line's point at height y: from (400, -50) at 60°.
TUserDefPoint OnSection(double y) { return {400 + (y + 50) / kSin60 * 0.5, y}; }

class SteelTubeBridgeFm : public EditingFixture
{
protected:
    void SetUp() override
    {
        EditingFixture::SetUp();
        RegisterUIRibbonCommandManger();
        RegisterDrawingModeCommands(modes);
        cmds.Register();
        old = SetEditorFormRunner([this](QDialog& d) {
            auto& fm = dynamic_cast<TSteelTubeBridgeFm&>(d);
            ++opened;
            if (drive)
                drive(fm);
            return fm.result();
        });
        // Chords 75 across with edges at 300, 225 and 75, 0; the section line.
        for (double y : {300.0, 225.0, 75.0, 0.0})
            AddLine(0, y, 1200, y);
        const TUserDefPoint a{400, -50}, b = OnSection(350);
        AddLine(a.X, a.Y, b.X, b.Y);
    }
    void TearDown() override
    {
        SetEditorFormRunner(old);
        // The gallery item holds this fixture's modes: the next test makes its own.
        UnregisterUIRibbonCommandManger();
        EditingFixture::TearDown();
    }
    // The guide drawn in the tool's mode and finished with Enter.
    void DrawGuide(std::initializer_list<TUserDefPoint> points)
    {
        PickGalleryItem(118, QStringLiteral("钢管混凝土拱桥设计与计算工具"), kSteelTubeBridgeToolTag);
        ASSERT_TRUE(modes.Modes.isPolyLineMode);
        for (const TUserDefPoint& p : points)
            modes.MPaintBoxMouseDown(TMouseButton::mbLeft, ssLeft, window.UserToScreen(p));
        GetUIRibbonCommandManger()->OnCommandExecute(23);
    }
    TEditorFormRunner old;
    std::function<void(TSteelTubeBridgeFm&)> drive;
    int opened = 0;
};

} // namespace

TEST_F(SteelTubeBridgeFm, PagesAndFields)
{
    TSteelTubeBridgeFm fm;
    EXPECT_EQ(fm.windowTitle(), QStringLiteral("钢管混凝土拱桥设计与计算工具"));
    QStringList tabs;
    for (int i = 0; i < fm.PageControl1->count(); ++i)
        tabs << fm.PageControl1->tabText(i);
    EXPECT_EQ(tabs, (QStringList{"单钢管截面", "双钢管截面", "三钢管截面", "其它", "拱吊装综合计算", "拱结构单元划分",
                                 "单钢管展开"}));
    EXPECT_EQ(fm.RadioGroup3->checkedId(), 0);
    EXPECT_EQ(fm.RadioGroup3->button(1)->text(), QStringLiteral("斜向展开"));
    const std::pair<QLineEdit*, const char*> fields[] = {
        {fm.Edit2, "1250"}, {fm.Edit3, "174.5"}, {fm.Edit4, "76.9"}, {fm.Edit5, "299"}, {fm.Edit6, "299"}};
    for (const auto& [edit, text] : fields)
        EXPECT_EQ(edit->text(), QString::fromLatin1(text));
    EXPECT_EQ(fm.SpinEdit1->value(), 16);
    EXPECT_EQ(fm.SpinEdit1->minimum(), 4);
    EXPECT_EQ(fm.SpinEdit1->maximum(), 32);
    EXPECT_EQ(fm.SpinEdit2->value(), 2);
    EXPECT_EQ(fm.Button8->text(), QStringLiteral("展开加工(&P)"));
}

TEST_F(SteelTubeBridgeFm, EnterOpensTheDialogOnTheGuideAndOneTubeIsCut)
{
    const int groups = GetMylinesGroupCount();
    drive = [&](TSteelTubeBridgeFm& fm) {
        // The guide is off the page and in the dialog.
        EXPECT_EQ(GetMylinesGroupCount(), groups);
        EXPECT_EQ(fm.DirectionOlines.size() - 1, 2);
        fm.RadioGroup3->button(1)->setChecked(true);
        fm.Button3->click();
    };
    DrawGuide({{200, 300}, {200, 225}, OnSection(150)});
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(modes.AnyDrawingMode());
    ASSERT_EQ(GetMylinesGroupCount(), groups + 1);
    const TOLines e = GetLastOlinesOfMylines();
    EXPECT_EQ(e[1].LineGroupUseType, 1800);
    EXPECT_NEAR(GetLineValue(e[1], QStringLiteral("HorR=")), 37.5, 1e-9);
    EXPECT_NEAR(GetLineValue(e[1], QStringLiteral("VerR=")), 37.5 / kSin60, 1e-9);
    EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty());

    // A guide of three lines on the one-tube page: the message, the dialog open.
    bool stillOpen = false;
    drive = [&](TSteelTubeBridgeFm& fm) {
        fm.Button3->click();
        stillOpen = fm.result() == 0;
    };
    DrawGuide({{200, 300}, {200, 225}, {210, 75}, OnSection(150)});
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(GetMylinesGroupCount(), groups + 1);
    EXPECT_EQ(MessageRecorder::current()->lastText(),
              QStringLiteral("绘制单钢管横截面只能够绘制两条线段的指引线，操作失败！"));
}

TEST_F(SteelTubeBridgeFm, ThreeTubeSectionWithWebTubesImage)
{
    const int groups = GetMylinesGroupCount();
    drive = [&](TSteelTubeBridgeFm& fm) {
        fm.Edit2->setText(QStringLiteral("125"));
        fm.Edit3->setText(QStringLiteral("17.45"));
        fm.Edit4->setText(QStringLiteral("7.69"));
        fm.Edit5->setText(QStringLiteral("29.9"));
        fm.Edit6->setText(QStringLiteral("29.9"));
        fm.CheckBox3->setChecked(true);
        EXPECT_TRUE(fm.Button2Click());
        EXPECT_EQ(fm.result(), 0); // stays open
    };
    DrawGuide({{200, 300}, {200, 225}, {210, 75}, {210, 0}, OnSection(150)});
    ASSERT_EQ(GetMylinesGroupCount(), groups + 1);
    const TOLines o = GetLastOlinesOfMylines();
    ASSERT_EQ(o.size() - 1, 240 + 9);

    // Upright about A's top point (on the section line at 300): A below it,
    // the lower chords below A and 125 apart.
    const TUserDefPoint top = OnSection(300);
    TDrawContext view;
    view.Scale = 1;
    view.X0 = top.X - 200;
    view.Y0 = top.Y - 400;
    view.Width = 400;
    view.Height = 420;
    DrawContextScope scope(view);
    QImage image = DrawInCurrentView(TOLinesSet{TOLines(), o}, 400, 420, QStringLiteral("steel-tube-three-chords.png"));
    const auto pixel = [&](double x, double y) {
        return image.pixel(int(std::lround(x - view.X0)), int(std::lround(view.Height - (y - view.Y0))));
    };
    const auto redNear = [&](double x, double y) {
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; ++dy)
                if (qRed(pixel(x + dx, y + dy)) > 200 && qGreen(pixel(x + dx, y + dy)) < 80)
                    return true;
        return false;
    };
    // A's cut runs 75 / sin 60 straight down from the top point: both ends drawn, its middle empty.
    EXPECT_TRUE(redNear(top.X, top.Y));
    EXPECT_TRUE(redNear(top.X, top.Y - 75 / kSin60));
    EXPECT_EQ(pixel(top.X, top.Y - 37.5 / kSin60), qRgb(255, 255, 255));
    EXPECT_TRUE(redNear(top.X - 37.5, top.Y - 37.5 / kSin60));
}

TEST_F(SteelTubeBridgeFm, WebDevelopmentStaysOpenAndIsDrawn)
{
    const int groups = GetMylinesGroupCount();
    drive = [&](TSteelTubeBridgeFm& fm) {
        fm.PageControl1->setCurrentWidget(fm.TabSheet3);
        fm.Edit2->setText(QStringLiteral("125"));
        fm.Edit3->setText(QStringLiteral("17.45"));
        fm.Edit4->setText(QStringLiteral("7.69"));
        fm.Edit5->setText(QStringLiteral("29.9"));
        fm.Button4->click();
        EXPECT_EQ(fm.result(), 0);
    };
    DrawGuide({{200, 300}, {200, 225}, {210, 75}, {210, 0}, OnSection(150)});
    ASSERT_EQ(GetMylinesGroupCount(), groups + 1);
    const TOLines dev = GetLastOlinesOfMylines();
    int generators = 0;
    for (qsizetype i = 1; i < dev.size(); ++i)
        generators += GetLineValue(dev[i], QStringLiteral("ver=")) == 1;
    EXPECT_EQ(generators, 17);
    const TOlinesLimit l = GetOlinesLimit(dev);
    EXPECT_NEAR(l.MaxX - l.MinX, kPi * 29.9, 1e-6);

    TDrawContext view;
    view.Scale = 0.5;
    view.X0 = l.MinX - 10;
    view.Y0 = l.MinY - 10;
    view.Width = int((l.MaxX - l.MinX + 20) / view.Scale);
    view.Height = int((l.MaxY - l.MinY + 20) / view.Scale);
    DrawContextScope scope(view);
    QImage image = DrawInCurrentView(TOLinesSet{TOLines(), dev}, view.Width, view.Height,
                                     QStringLiteral("steel-tube-web-development.png"));
    int drawn = 0;
    for (int x = 0; x < image.width(); ++x)
        drawn += image.pixel(x, image.height() / 2) != qRgb(255, 255, 255);
    EXPECT_GE(drawn, 17);
}
