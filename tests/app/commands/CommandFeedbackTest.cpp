// Commands started from the ribbon and its galleries either do their work
// visibly, start a mode whose status-bar prompt says what to click, or say
// why they cannot.
#include "../OrvixWindow.h"

#include "GalleryPick.h"
#include "ModalDialog.h"
#include "bars/SurportReactionFm.h"
#include "convert/ForceTransformFm.h"
#include "drawings/FrameDisplayState.h"
#include "forms/EditorDialog.h"
#include "formhost/FormRunner.h"
#include "traverse/PinChaFm.h"
#include "kernel/LineConstruct.h"
#include "kinds/ObjectDispatcher.h"
#include "monitoring/ShigJianKongP.h"
#include "piers/TieLuQiaoLiangZongHe.h"
#include "piers/TieluQiaoLiangZongHeP.h"
#include "project/ProjectManagerEx.h"
#include "setout/RailwayProfile.h"
#include "tables/OlinesTables.h"
#include "mainwindow/DialogTitleFit.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/GEOUnit.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <QDialog>
#include <QStatusBar>
#include <QPushButton>
#include <QSpinBox>

namespace {

int ObjectsOfKind(int kind)
{
    int n = 0;
    const TOLinesSet page = GetMylinesOlinesSet();
    for (qsizetype i = 1; i < page.size(); ++i)
        n += page[i].size() > 1 && page[i][1].LineGroupUseType == kind;
    return n;
}

class CommandFeedback : public OrvixWindowTest
{
protected:
    // The running mode's prompt; the status bar shows it.
    QString Prompt()
    {
        const QString p = run.MainForm->ModePrompt();
        EXPECT_EQ(p, Modes().Prompt());
        EXPECT_TRUE(run.MainForm->StatusBar1()->currentMessage().startsWith(p));
        return p;
    }
    void Polyline(const QList<QPoint>& points)
    {
        Exec(37);
        for (const QPoint& p : points)
            Click(p);
        DoubleClick(points.last());
    }
    MessageRecorder& Messages() { return *MessageRecorder::current(); }
    // Pixels of the drawn page in the red of typed objects.
    int RedPixels()
    {
        run.MainForm->RedrawActivePage();
        const QImage image = run.MainForm->PageImage();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                n += c.red() > 200 && c.green() < 80 && c.blue() < 80;
            }
        return n;
    }
};

} // namespace

// Mode commands show what to click next; Esc takes the prompt away.
TEST_F(CommandFeedback, ModeCommandsPromptForTheirClicks)
{
    struct Case
    {
        quint32 id;
        const char16_t* starts;
    };
    for (const Case& c : {Case{88, u"创建桩线"}, Case{119, u"绘制指示线"}, Case{67, u"典型截面绘制"},
                          Case{115, u"中桩坐标表"}, Case{116, u"中边桩坐标表"}, Case{117, u"点位坐标表"},
                          Case{37, u"折线："}, Case{69, u"指示线绘制："}, Case{85, u"交点法："}}) {
        Exec(c.id);
        EXPECT_TRUE(Prompt().startsWith(QString::fromUtf16(c.starts))) << c.id << " " << Prompt().toStdString();
        // Moving the mouse keeps the prompt first in the status bar.
        Move({300, 300});
        EXPECT_FALSE(Prompt().isEmpty());
        Exec(30);
        EXPECT_TRUE(Prompt().isEmpty()) << c.id;
    }
    // The indicator-line mode stays on for the next line, and so does its prompt.
    Exec(119);
    Click({400, 200});
    Click({450, 150});
    DoubleClick({450, 150});
    EXPECT_EQ(ObjectsOfKind(1919), 1);
    EXPECT_TRUE(Prompt().startsWith(QStringLiteral("绘制指示线")));
    Exec(30);
}

// The guide-line tools of the 常用工具 gallery prompt for their line; a line
// that finds nothing is refused with a message, not in silence.
TEST_F(CommandFeedback, GuideLineToolsOfTheGalleryPromptAndRefuse)
{
    struct Case
    {
        const char16_t* caption;
        int tag;
    };
    for (const Case& c :
         {Case{u"等高线生成横断面地面线", 8}, Case{u"横断面高程标注", 9}, Case{u"横断面生成边桩", 10}}) {
        const QString caption = QString::fromUtf16(c.caption);
        PickGalleryItem(118, caption, c.tag);
        EXPECT_TRUE(Prompt().startsWith(caption)) << Prompt().toStdString();
        Messages().clear();
        const QStringList page = Page();
        Click({200, 200});
        Click({300, 250});
        DoubleClick({300, 250});
        EXPECT_FALSE(Messages().lastText().isEmpty()) << caption.toStdString();
        EXPECT_EQ(Page(), page) << caption.toStdString();
        EXPECT_TRUE(Prompt().isEmpty());
    }
}

// The plug-in forms of the installed modules open from their buttons.
TEST_F(CommandFeedback, InstalledPlugInFormsOpen)
{
    // The query view is installed: command 130 opens it over the page.
    Messages().clear();
    QString shown, caption;
    WhenModal<QDialog>([&](QDialog& d) {
        shown = d.objectName();
        caption = d.windowTitle();
        d.close();
    });
    Exec(130);
    EXPECT_EQ(shown, QStringLiteral("frmBrenlow"));
    EXPECT_EQ(caption, QStringLiteral("工程信息查询"));
    EXPECT_TRUE(Messages().entries().isEmpty()) << Messages().lastText().toStdString();
    // The rail adjustment plug-in is installed: its item opens the tool's
    // window, which closes again without a question on a new project.
    Messages().clear();
    WhenModal<QDialog>([&](QDialog& d) {
        shown = d.objectName();
        caption = d.windowTitle();
        d.close();
    });
    PickGalleryItem(118, QStringLiteral("轨道模拟调整"), 6);
    EXPECT_EQ(shown, QStringLiteral("Veldmar_frmMain"));
    EXPECT_TRUE(caption.startsWith(QStringLiteral("Veldmar - "))) << caption.toStdString();
    EXPECT_TRUE(Messages().entries().isEmpty()) << Messages().lastText().toStdString();
}

// Element numbering shows the numbers it gave.
TEST_F(CommandFeedback, ElementNumberingShowsTheNumbers)
{
    FrameDisplayState().ElementMark = 0;
    Polyline({{100, 300}, {300, 300}, {500, 300}});
    Exec(21);
    Messages().clear();
    Exec(66);
    EXPECT_TRUE(Messages().lastText().isEmpty()) << Messages().lastText().toStdString();
    const TOLinesSet page = GetMylinesOlinesSet();
    ASSERT_EQ(page.size(), 2);
    ASSERT_EQ(page[1].size(), 3);
    EXPECT_EQ(GetLineValue(page[1][1], QStringLiteral("elementMark=")), 1);
    // Drawing the page shows the numbers.
    run.MainForm->RedrawActivePage();
    EXPECT_EQ(FrameDisplayState().ElementMark, 1);
    EXPECT_EQ(page[1][1].LineGroupTag + page[1][2].LineGroupTag, 3); // elements 1 and 2
    FrameDisplayState().ElementMark = 0;
}

// Explode turns a drawn polyline of two segments into two objects.
TEST_F(CommandFeedback, ExplodeSplitsAPolyline)
{
    Messages().clear();
    Exec(57); // nothing selected: said
    EXPECT_EQ(Messages().lastText(), QStringLiteral("没有选择要分解的对象，操作失败！"));
    Polyline({{100, 300}, {200, 200}, {300, 300}});
    ASSERT_EQ(GetMylinesOlinesSet().size(), 2);
    ASSERT_EQ(GetMylinesOlinesSet()[1].size(), 3);
    Click({150, 250}); // the user picks the polyline
    Exec(57);
    EXPECT_EQ(GetMylinesOlinesSet().size(), 3);

    // A road polyline of 交点法, everything selected by Ctrl+A.
    Exec(20);
    Exec(85);
    for (const QPoint& p : {QPoint(100, 300), QPoint(200, 200), QPoint(300, 300)})
        Click(p);
    DoubleClick({300, 300});
    ASSERT_EQ(GetMylinesOlinesSet().size(), 2);
    ASSERT_EQ(GetMylinesOlinesSet()[1].size(), 3);
    Exec(21);
    Exec(57);
    EXPECT_EQ(GetMylinesOlinesSet().size(), 3);
}

// 转化法 turns the selected polyline into a route centre line in the
// route's colour; nothing selected is refused with a message.
TEST_F(CommandFeedback, ConversionToRouteCentreLine)
{
    Messages().clear();
    Exec(87);
    EXPECT_EQ(Messages().lastText(), QStringLiteral("只能选择一个对象，转换操作失败!"));
    Polyline({{100, 300}, {200, 200}, {300, 300}});
    const int before = RedPixels();
    Click({150, 250});
    Messages().clear();
    Exec(87);
    EXPECT_TRUE(Messages().lastText().isEmpty()) << Messages().lastText().toStdString();
    EXPECT_EQ(ObjectsOfKind(kRouteCentreLineKind), 1);
    Exec(25); // no selection marks
    EXPECT_GT(RedPixels(), before + 100);
}

// The support editor's reaction button on a model that was never calculated
// says so instead of closing without a trace.
TEST_F(CommandFeedback, ReactionsOfAnUncalculatedModelAreExplained)
{
    TLine beam;
    beam.SetPoint(0, {0, 0});
    beam.SetPoint(1, {10, 0});
    beam.LineGroupUseType = kEleObjectKind;
    AppendOlinesToMylines({TLine(), beam});
    TLine support;
    support.SetPoint(0, {0, 0});
    support.SetPoint(1, {0, -1});
    support.LineGroupUseType = 10001;
    SetLineValue(support, QStringLiteral("supportType="), 2);
    AppendOlinesToMylines({TLine(), support});
    const qsizetype before = GetMylinesOlinesSet().size();
    int shown = 0;
    const TEditorFormRunner outer = SetEditorFormRunner([&](QDialog& d) {
        auto* fm = dynamic_cast<TSurportReactionFm*>(&d);
        if (!fm)
            return int(QDialog::Rejected);
        ++shown;
        fm->Button3->click();
        return fm->result();
    });
    Messages().clear();
    TOLines picked = GetMylinesOlinesSet()[2];
    ActiveOlinesForm(picked);
    SetEditorFormRunner(outer);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(Messages().lastText().startsWith(QStringLiteral("结构尚未计算")))
        << Messages().lastText().toStdString();
    EXPECT_EQ(GetMylinesOlinesSet().size(), before);
}

// After Esc (the selection mode) a double click on an object opens its
// editor, as it does before any command.
TEST_F(CommandFeedback, DoubleClickOpensTheEditorAfterEsc)
{
    Polyline({{100, 300}, {200, 200}, {300, 300}});
    int opened = 0;
    TOLines edited;
    const auto installed = Modes().Forms.ActiveOlinesForm;
    Modes().Forms.ActiveOlinesForm = [&](const TOLines& o) {
        ++opened;
        edited = o;
    };
    Move({150, 250});
    DoubleClick({150, 250});
    EXPECT_EQ(opened, 1);
    Exec(30);
    ASSERT_TRUE(Modes().Modes.isSelectObjectMode);
    Move({150, 250});
    DoubleClick({150, 250});
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(edited.size(), 3);
    // Still in the selection mode, and a double click beside any line opens nothing.
    EXPECT_TRUE(Modes().Modes.isSelectObjectMode);
    Move({600, 100});
    DoubleClick({600, 100});
    EXPECT_EQ(opened, 2);
    Modes().Forms.ActiveOlinesForm = installed;
}

// The traverse dialog of the tools gallery has no traverse object yet: its
// calculation-table button says so.
TEST_F(CommandFeedback, TraverseTableFromTheGalleryExplainsWhatItNeeds)
{
    int shown = 0;
    const TFormRunner outer = SetFormRunner([&](QDialog& d) {
        auto* fm = dynamic_cast<TPinChaFm*>(&d);
        if (!fm)
            return int(QDialog::Rejected);
        ++shown;
        fm->PageControl1->setCurrentWidget(fm->TabSheet2);
        Messages().clear();
        fm->Button17->click();
        EXPECT_EQ(Messages().lastText(), QStringLiteral("请创建平差后图形后再操作，操作失败"));
        return int(QDialog::Rejected);
    });
    PickGalleryItem(118, QStringLiteral("导线近似平差"), 2);
    SetFormRunner(outer);
    EXPECT_EQ(shown, 1);
}

// A small dialog is widened so that the title bar shows its whole title with
// the product name the platform adds; a wide one keeps its size.
TEST_F(CommandFeedback, DialogsAreWideEnoughForTheirTitles)
{
    QDialog small(run.Ribbon);
    small.setWindowTitle(QStringLiteral("导线近似平差计算表格输出设置"));
    small.resize(200, 80);
    small.show();
    QApplication::processEvents();
    EXPECT_GE(small.width(), TitleBarWidthNeeded(small));
    EXPECT_GT(TitleBarWidthNeeded(small), 200);
    small.hide();

    QDialog wide(run.Ribbon);
    wide.setWindowTitle(QStringLiteral("约束"));
    wide.resize(700, 80); // within the screen, which a dialog is kept on
    wide.show();
    QApplication::processEvents();
    EXPECT_EQ(wide.width(), 700);
    wide.hide();
}

// 杆元指示线 turns the picked line into a space connection line, drawn red
// with its arrow head and its coordinate mark.
TEST_F(CommandFeedback, MemberIndicatorLineShowsOnThePage)
{
    Polyline({{200, 300}, {400, 300}});
    const int before = RedPixels();
    Click({300, 300});
    int shown = 0;
    const TFormRunner outer = SetFormRunner([&](QDialog& d) {
        auto* fm = dynamic_cast<TForceTransformFm*>(&d);
        if (!fm)
            return int(QDialog::Rejected);
        ++shown;
        fm->Button17->click();
        return int(QDialog::Accepted);
    });
    Exec(74);
    SetFormRunner(outer);
    ASSERT_EQ(shown, 1);
    ASSERT_EQ(ObjectsOfKind(kSpaceLinkKind), 1);
    EXPECT_GT(RedPixels(), before + 100);
}

// 桥梁监控对象 of command 74 turns a drawn girder profile into the
// construction-monitoring object through the monitoring tools' segment
// builder, which the program registers at start-up.
TEST_F(CommandFeedback, GirderProfileBecomesTheMonitoringObject)
{
    TOLines drawn{TLine(), GetLineFromTwoPoint({0, 5}, {0, -5}), GetLineFromTwoPoint({10, 5}, {10, -5}),
                  GetLineFromTwoPoint({0, 1}, {10, 1.5}), GetLineFromTwoPoint({0, -1}, {10, -1})};
    AppendOlinesToMylines(drawn);
    SelectMylinesGroup(GetLastOlinesOfMylines()[1].LineGroupXh);
    int shown = 0;
    const TFormRunner outer = SetFormRunner([&](QDialog& d) {
        auto* fm = dynamic_cast<TForceTransformFm*>(&d);
        if (!fm)
            return int(QDialog::Rejected);
        ++shown;
        fm->Button37->click();
        return int(QDialog::Accepted);
    });
    Exec(74);
    SetFormRunner(outer);
    ASSERT_EQ(shown, 1);
    const TOLinesSet page = GetMylinesOlinesSet();
    ASSERT_EQ(page.size(), 2);
    const TOLines& o = page[1];
    EXPECT_EQ(o[1].LineGroupUseType, kConstructionMonitorKind);
    EXPECT_EQ(GetLineValue(o[1], QStringLiteral("LXL=")), 1);
    EXPECT_EQ(GetLineValue(o[1], QStringLiteral("jdCount=")), 2);
    // The first top chord runs over the drawn top line, 2 and 2.5 deep at the joints.
    EXPECT_NEAR(o[1].Points[0].Y, 1, 1e-9);
    EXPECT_NEAR(o[1].Points[1].Y, 1.5, 1e-9);
    EXPECT_NEAR(o[1].Points[1].X, 10, 1e-9);
}

// The railway synthesis's elevation sketch reaches the monitoring tools'
// builder registered at start-up: a monitoring object of simply supported
// spans on a new page, which the monitoring dialog builds again as spans.
TEST_F(CommandFeedback, SynthesisElevationSketchIsAMonitoringObjectOfSpans)
{
    TTextTable grade{{"", "里程", "高程", "半径"}, {"1", "0", "100", "0"}, {"2", "1000", "110", "0"}};
    AppendOlinesToMylines(CreateRailwayProfileOlines(grade, {{"", "断链前里程", "断链长度"}}).Profile);
    AppendOlinesToMylines(CreateFirstZongHeObject({0, -50}, QStringLiteral("DT-1"), QStringLiteral("DM-1")));
    TProjectManager& pm = ProjectManager();
    const int pages = pm.PageCount();
    const TFormRunner outer = SetFormRunner([&](QDialog& d) {
        if (auto* fm = dynamic_cast<TTieLuQiaoLiangZongHeFm*>(&d)) {
            EXPECT_TRUE(fm->Button5Click());
            return fm->result();
        }
        if (auto* fm = dynamic_cast<TShiGongFm*>(&d)) {
            EXPECT_EQ(fm->SpinEdit1->value(), 8);
            EXPECT_TRUE(fm->Button4Click());
            return fm->result();
        }
        return int(QDialog::Rejected);
    });
    const TOLinesSet page = GetMylinesOlinesSetOfUseType(kRailwayZongHeKind);
    ASSERT_EQ(page.size(), 2);
    TOLines o = page[1];
    ActiveOlinesForm(o);
    ASSERT_EQ(pm.PageCount(), pages + 1) << Messages().lastText().toStdString();
    const TOLinesSet sketchPage = pm.GetPageData(pages + 1);
    ASSERT_EQ(sketchPage.size(), 2);
    TOLines sketch = sketchPage[1];
    EXPECT_EQ(sketch[1].LineGroupUseType, kConstructionMonitorKind);
    EXPECT_EQ(GetLineValue(sketch[1], QStringLiteral("JanZhiLiang=")), 1);
    const auto chords = [](TOLines s) {
        DeleteOlinesHiddenLines(s);
        int n = 0;
        for (qsizetype i = 1; i < s.size(); ++i)
            n += GetLineValue(s[i], QStringLiteral("SG=")) == 1;
        return n;
    };
    EXPECT_EQ(chords(sketch), 4); // four spans, no top chord across a joint
    // The first span starts at the first joint's beam end on the profile.
    EXPECT_NEAR(sketch[1].ExtractPoint(0).X, 0.05, 1e-9);
    EXPECT_NEAR(sketch[1].ExtractPoint(0).Y, 100.0005, 1e-4);

    // Opened and built again by the monitoring dialog: still four spans.
    AppendOlinesToMylines(sketch);
    const TOLinesSet monitors = GetMylinesOlinesSetOfUseType(kConstructionMonitorKind);
    ASSERT_EQ(monitors.size(), 2);
    TOLines m = monitors[1];
    ActiveOlinesForm(m);
    SetFormRunner(outer);
    const TOLinesSet rebuilt = GetMylinesOlinesSetOfUseType(kConstructionMonitorKind);
    ASSERT_EQ(rebuilt.size(), 2);
    EXPECT_EQ(chords(rebuilt[1]), 4);
}

// 桥梁布置方案 from the ribbon: the layout's outline follows the cursor from
// the start with a prompt, and one click places it there.
TEST_F(CommandFeedback, PlacementShowsItsOutlineAndOneClickPlaces)
{
    // Two moves: a move to where the cursor already is sends no event.
    Move({290, 290});
    Move({300, 300});
    Exec(104);
    EXPECT_TRUE(Prompt().startsWith(QStringLiteral("放置对象"))) << Prompt().toStdString();
    const TRubberBand first = run.Drawing->RubberBand();
    EXPECT_EQ(first.shape, TRubberBand::Rectangle);
    EXPECT_GT(QRectF(first.p1, first.p2).normalized().width(), 0);
    EXPECT_EQ(ObjectsOfKind(kRailwayBridgeLayoutKind), 0);

    // The outline moves with the mouse.
    Move({420, 350});
    const TRubberBand moved = run.Drawing->RubberBand();
    EXPECT_EQ(moved.shape, TRubberBand::Rectangle);
    EXPECT_NEAR(moved.p1.x() - first.p1.x(), 120, 1.5);
    EXPECT_NEAR(moved.p1.y() - first.p1.y(), 50, 1.5);
    EXPECT_FALSE(Prompt().isEmpty());

    // One click places the layout where the outline was, and ends the placing.
    Click({420, 350});
    EXPECT_EQ(ObjectsOfKind(kRailwayBridgeLayoutKind), 1);
    EXPECT_TRUE(Prompt().isEmpty());
    EXPECT_EQ(run.Drawing->RubberBand().shape, TRubberBand::None);
    TOLines placed;
    for (const TOLines& o : GetMylinesOlinesSet())
        if (o.size() > 1 && o[1].LineGroupUseType == kRailwayBridgeLayoutKind)
            placed = o;
    const TUserDefRect box = TOlinesHelper::GetLimit(placed);
    const QPointF corner = run.Drawing->UserToScreen({box.Left, box.Top});
    EXPECT_NEAR(corner.x(), moved.p1.x(), 1.5);
    EXPECT_NEAR(corner.y(), moved.p1.y(), 1.5);
    // A second click places nothing more.
    Click({500, 400});
    EXPECT_EQ(ObjectsOfKind(kRailwayBridgeLayoutKind), 1);
}

// 对象 on plain drawn lines (a bent line of two segments): no editor, and the
// message says how to make it an object that has one.
TEST_F(CommandFeedback, ObjectCommandOnPlainGeometrySaysWhatToDo)
{
    AppendOlinesToMylines({TLine(), GetLineFromTwoPoint({0, 0}, {10, 0}), GetLineFromTwoPoint({10, 0}, {10, 5})});
    SelectMylinesGroup(GetMylinesOlinesSet()[1][1].LineGroupXh);
    Messages().clear();
    Exec(60);
    ASSERT_EQ(Messages().entries().size(), 1);
    const QString text = Messages().lastText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("所选对象是基本图形“"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("“对象强制转化”"))) << text.toStdString();
}
