// The region tools of the boundary-line dialog, used the user's way: a
// double click on a boundary line opens the dialog, a button runs the tool.
#include "docx/WordOMaths.h"
#include "EditingFixture.h"

#include "commands/UIRibbonCommandManger.h"
#include "boundary/CaseSymbolFm.h"
#include "sections/BoxSecFm.h"
#include "mainwindow/DrawingModeCommands.h"
#include "mainwindow/MainUnit.h"

#include "desktop/DefaultProgram.h"
#include "formhost/FormRunner.h"
#include "loads/LoadRegions.h"
#include "frames/BoundFrames.h"
#include "excel/ExcelOutput.h"
#include "forms/EditorDialog.h"
#include "kinds/ObjectDispatcher.h"
#include "pick/PickOlines.h"
#include "pagestore/PageStoreHelpers.h"
#include "records/ObjectKinds.h"
#include "sections/ClosedOutlines.h"
#include "sections/SectionData.h"
#include "kernel/LineMeasure.h"

#include "LibreOfficeSupport.h"

#include <QCheckBox>
#include <QFile>
#include <QTemporaryDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

TOLines Rect(double x0, double y0, double x1, double y1, int kind)
{
    TOLines o = CreateRectOlines({x0, y0}, x1 - x0, y1 - y0);
    for (qsizetype i = 1; i < o.size(); ++i)
        o[i].LineGroupUseType = kind;
    return o;
}

TOLines Boundary(double x)
{
    TLine l = GetLineFromTwoPoint({x, 3}, {x, 10});
    l.LineGroupUseType = kMultiIndicatorLineKind;
    return {TLine(), l};
}

int CountOfKind(int kind)
{
    TOLinesSet s;
    ExtractOlinesSetByUseTypeFromActivePage(kind, QString(), s);
    return s.isEmpty() ? 0 : int(s.size()) - 1;
}

// A frame around a 10 x 2 rectangular section with boundary lines at 0, 5
// and 10; the dialog is opened on the middle one.
class CaseSymbolRegionPages : public EditingFixture
{
protected:
    void SetUp() override
    {
        EditingFixture::SetUp();
        // The Word report continues the one opened last: a new one here.
        TWordApp fresh;
        StartWordDocument(fresh, true);
        RegisterUIRibbonCommandManger();
        RegisterDrawingModeCommands(modes);
        cmds.InstallDialogs(nullptr);
        cmds.Register();
        m_runner = SetEditorFormRunner([this](QDialog& d) {
            auto* fm = dynamic_cast<TCaseSymbolFm*>(&d);
            EXPECT_NE(fm, nullptr);
            if (fm && drive)
                drive(*fm);
            accepted = d.result() == QDialog::Accepted;
            return d.result();
        });
        m_opener = SetDefaultProgramOpener([this](const QString& f) {
            opened << f;
            return true;
        });
        SetOutputWorkbookFolder(dir.path());
        AppendOlinesToMylines(Rect(-5, -5, 30, 20, kRectangleKind));
        AppendOlinesToMylines(CreateSectionOlinesFromOutline(Rect(0, 0, 10, 2, 0), false));
        for (double x : {0.0, 5.0, 10.0})
            AppendOlinesToMylines(Boundary(x));
    }
    void TearDown() override
    {
        SetOutputWorkbookFolder(QString());
        SetDefaultProgramOpener(m_opener);
        SetEditorFormRunner(m_runner);
        UnregisterUIRibbonCommandManger();
        EditingFixture::TearDown();
    }
    // qf 2, qc 2.5, qv 2 kN/m², L 3 m, K1 1.2, K2 1.4, γ 26 kN/m³.
    static void TypeLoads(TCaseSymbolFm& fm)
    {
        fm.Edit2->setText(QStringLiteral("2"));
        fm.Edit9->setText(QStringLiteral("2.5"));
        fm.Edit8->setText(QStringLiteral("2"));
        fm.Edit11->setText(QStringLiteral("3"));
        fm.Edit3->setText(QStringLiteral("1.2"));
        fm.Edit12->setText(QStringLiteral("1.4"));
        fm.Edit10->setText(QStringLiteral("26"));
    }
    void OpenAndPress(QPushButton* TCaseSymbolFm::*button, const std::function<void(TCaseSymbolFm&)>& before = {})
    {
        drive = [&](TCaseSymbolFm& fm) {
            TypeLoads(fm);
            if (before)
                before(fm);
            (fm.*button)->click();
        };
        TOLines o = GetMylinesNearestOlines({5, 6});
        ActiveOlinesForm(o);
    }

    TMainForm form{pm};
    std::function<void(TCaseSymbolFm&)> drive;
    bool accepted = false;
    QStringList opened;

private:
    TEditorFormRunner m_runner;
    TDefaultProgramOpener m_opener;
};

} // namespace

TEST_F(CaseSymbolRegionPages, RegionLoadsAsNodeLoadsWithTheWordReport)
{
    OpenAndPress(&TCaseSymbolFm::Button15);
    EXPECT_TRUE(accepted);
    // Each 5 x 2 region: (26·3·10 + 2·3·5)·1.2 + 4.5·3·5·1.4 = 1066.5 kN.
    TOLinesSet loads;
    ExtractOlinesSetByUseTypeFromActivePage(kJointLoadKind, QString(), loads);
    ASSERT_EQ(loads.size(), 3);
    for (int i = 1; i <= 2; ++i)
        EXPECT_NEAR(GetLineValue(loads[i][1], QStringLiteral("p=")), 1066.5, 1e-9);
    EXPECT_EQ(CountOfKind(kSectionKind), 3);
    EXPECT_EQ(CountOfKind(kLineLoadKind), 0);
    // The boundary lines remember the values and now stand last.
    const TOLinesSet all = GetOlinesSetFromMylines();
    for (qsizetype i = all.size() - 3; i < all.size(); ++i) {
        EXPECT_EQ(all[i][1].LineGroupUseType, kMultiIndicatorLineKind);
        EXPECT_EQ(GetLineValue(all[i][1], QStringLiteral("D10=")), 26);
        EXPECT_EQ(GetLineValue(all[i][1], QStringLiteral("D11=")), 3);
    }
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(QFileInfo::exists(opened[0]));
    EXPECT_TRUE(opened[0].endsWith(QStringLiteral(".docx")));
    // The report as LibreOffice reads it: one block per region, each ending
    // in its load.
    ASSERT_FALSE(LibreOfficeProgram().isEmpty());
    QTemporaryDir out;
    const QString txt = ConvertWithLibreOffice(opened[0], QStringLiteral("txt:Text (encoded):UTF8"), out.path());
    ASSERT_FALSE(txt.isEmpty());
    QFile f(txt);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("截面组合荷载计算时，取梁体纵向长度L=3m.")));
    EXPECT_TRUE(text.contains(QStringLiteral("第（2）块截面组合荷载计算结果：")));
    EXPECT_EQ(text.count(QStringLiteral("    =1066.5kN;")), 2);
}

TEST_F(CaseSymbolRegionPages, TransverseLoadIsOneLineLoadObjectWithoutReport)
{
    OpenAndPress(&TCaseSymbolFm::Button17);
    EXPECT_TRUE(accepted);
    EXPECT_EQ(CountOfKind(kLineLoadKind), 1);
    EXPECT_EQ(CountOfKind(kJointLoadKind), 0);
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(CaseSymbolRegionPages, RefusalsLeaveThePageAndTheDialog)
{
    const int lines = GetMylinesLineCount();
    // A field that is not a number: the conversion message, nothing drawn.
    OpenAndPress(&TCaseSymbolFm::Button15, [](TCaseSymbolFm& fm) { fm.Edit10->setText(QStringLiteral("2x")); });
    EXPECT_FALSE(accepted);
    EXPECT_EQ(GetMylinesLineCount(), lines);
    EXPECT_FALSE(MessageRecorder::current()->lastText().isEmpty());
    EXPECT_TRUE(opened.isEmpty());

    // A second section in the frame: the count warning.
    AppendOlinesToMylines(CreateSectionOlinesFromOutline(Rect(12, 0, 14, 2, 0), false));
    const int withSecond = GetMylinesLineCount();
    MessageRecorder::current()->clear();
    OpenAndPress(&TCaseSymbolFm::Button17);
    EXPECT_FALSE(accepted);
    EXPECT_EQ(GetMylinesLineCount(), withSecond);
    ASSERT_EQ(MessageRecorder::current()->entries().size(), 1);
    EXPECT_EQ(MessageRecorder::current()->entries()[0].caption, QStringLiteral("Tarvola 2017"));
    EXPECT_EQ(MessageRecorder::current()->lastText(),
              QStringLiteral("矩形框中无截面对象,或有2个截面对象,有多个截面对象时,请删除多余的截面对象，操作失败"));
}

TEST_F(CaseSymbolRegionPages, BlockObjectsForTheHangingBasketRunWithoutShowingTheDialog)
{
    // The hanging-basket form's way: a hidden dialog, its fields set, then
    // the calculation run and the drawing run.
    const int groups = GetMylinesGroupCount();
    TCaseSymbolFm fm;
    TypeLoads(fm);
    fm.DirectionOlines = CreateOlinesFromLine(GetMylinesNearestOlines({5, 6})[1]);
    fm.InerMuBanG = 10;
    fm.outMuBanG = 8;
    fm.BottomMuBanG = 20;
    fm.CreatBolckOlines();
    EXPECT_EQ(GetMylinesGroupCount(), groups);
    ASSERT_EQ(fm.blockLoadOlines.size(), 3);
    // Two blocks of one loop each: 100 and 500, half the outer formwork.
    const double p = (26 * 3 * 10 + 4) * 1.2 + 2.5 * 3 * 5 * 1.4;
    EXPECT_EQ(fm.blockLoadOlines[1].tag1, 100);
    EXPECT_EQ(fm.blockLoadOlines[2].tag1, 500);
    EXPECT_NEAR(GetLineValue(fm.blockLoadOlines[1], QStringLiteral("p=")), p, 1e-9);
    EXPECT_EQ(fm.effectiveBoundOlinsSet.size(), 4);
    EXPECT_NEAR(GetLineStartPoint(fm.savedBaseBottomLine).Y, -5, 1e-9);

    TCaseSymbolFm drawing;
    TypeLoads(drawing);
    drawing.DirectionOlines = fm.DirectionOlines;
    drawing.isCreateBlockObject = true;
    drawing.CreatBolckOlines();
    EXPECT_EQ(GetMylinesGroupCount(), groups + 4);

    // A field that is not a number stops it before any result.
    TCaseSymbolFm bad;
    TypeLoads(bad);
    bad.Edit11->setText(QStringLiteral("?"));
    bad.DirectionOlines = fm.DirectionOlines;
    bad.CreatBolckOlines();
    EXPECT_TRUE(bad.blockLoadOlines.isEmpty());
    EXPECT_EQ(GetMylinesGroupCount(), groups + 4);
}

namespace {

// The guide line drawn in the boundary-line mode and finished with Enter
// opens the dialog on it; `press` picks the tool.
class CaseSymbolGuideLineTools : public CaseSymbolRegionPages
{
protected:
    void SetUp() override
    {
        CaseSymbolRegionPages::SetUp();
        ClearMylinesStore();
        AppendOlinesToMylines(CreateSectionOlinesFromOutline(Rect(0, 0, 20, 10, 0), false));
        AppendOlinesToMylines(CreateSectionOlinesFromOutline(Rect(20, 0, 40, 10, 0), false));
    }
    void DrawGuideAndPress(QPushButton* TCaseSymbolFm::*button, std::initializer_list<TUserDefPoint> points)
    {
        drive = [button](TCaseSymbolFm& fm) {
            // Opened on a guide line, the dialog shows the pages of its tools.
            QPushButton* b = fm.*button;
            QWidget* page = b->parentWidget();
            while (page && fm.PageControl1->indexOf(page) < 0)
                page = page->parentWidget();
            ASSERT_NE(page, nullptr);
            EXPECT_TRUE(fm.PageControl1->isTabVisible(fm.PageControl1->indexOf(page)));
            fm.PageControl1->setCurrentWidget(page);
            b->click();
        };
        GetUIRibbonCommandManger()->OnCommandExecute(73);
        for (const TUserDefPoint& p : points)
            modes.MPaintBoxMouseDown(TMouseButton::mbLeft, ssLeft, window.UserToScreen(p));
        GetUIRibbonCommandManger()->OnCommandExecute(23);
    }
};

} // namespace

TEST_F(CaseSymbolGuideLineTools, CompositeSectionReplacesThePickedSections)
{
    DrawGuideAndPress(&TCaseSymbolFm::Button4, {{0, 5}, {40, 5}});
    EXPECT_TRUE(accepted);
    ASSERT_EQ(GetMylinesGroupCount(), 1);
    const TSectionData d = GetSectionDataOfSecOlines(GetLastOlinesOfMylines());
    EXPECT_NEAR(d.Area, 400, 1e-6);
    EXPECT_NEAR(d.Iyc, 40 * 1000 / 12.0, 1e-3);
}

TEST_F(CaseSymbolGuideLineTools, PropertyTableAtTheEndOfTheGuideLine)
{
    DrawGuideAndPress(&TCaseSymbolFm::Button14, {{0, 5}, {40, 5}, {80, 60}});
    EXPECT_TRUE(accepted);
    EXPECT_EQ(CountOfKind(kTableKind), 1);
    EXPECT_EQ(CountOfKind(kSectionKind), 2);

    // A guide line starting on no section is refused; the page stays.
    const int lines = GetMylinesLineCount();
    MessageRecorder::current()->clear();
    AppendOlinesToMylines(Rect(100, 100, 110, 110, 0));
    DrawGuideAndPress(&TCaseSymbolFm::Button14, {{100, 105}, {140, 140}});
    EXPECT_FALSE(accepted);
    EXPECT_EQ(GetMylinesLineCount(), lines + 4);
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("捕捉到的对象必须是截面对象，操作失败！"));
}

TEST_F(CaseSymbolGuideLineTools, ElementStressDiagramAndSuperposition)
{
    ClearMylinesStore();
    TLine ele = GetLineFromTwoPoint({0, 0}, {40, 0});
    ele.LineGroupUseType = kEleObjectKind;
    ele.tag1 = 1;
    ele.tag2 = 2;
    for (const auto& [k, v] : std::initializer_list<std::pair<const char*, double>>{
             {"a=", 0.1}, {"iy=", 0.01}, {"h=", 0.5}, {"ys=", 0.25}, {"yx=", 0.25}, {"f1=", -100}, {"f4=", 100}})
        SetLineValue(ele, QString::fromLatin1(k), v);
    AppendOlinesToMylines({TLine(), ele});
    DrawGuideAndPress(&TCaseSymbolFm::Button6, {{20, 0}, {100, 100}});
    EXPECT_TRUE(accepted);
    const TOLines diagram = GetLastOlinesOfMylines();
    ASSERT_EQ(diagram.size() - 1, 11);
    EXPECT_EQ(diagram[1].LineGroupUseType, 2001);
    EXPECT_NEAR(GetLineLength(diagram[1]), 5, 1e-9);

    // A copy of the element elsewhere: the two superposed at the guide's end.
    TLine copy = ele;
    copy.SetPoint(0, {0, 50});
    copy.SetPoint(1, {40, 50});
    AppendOlinesToMylines({TLine(), copy});
    DrawGuideAndPress(&TCaseSymbolFm::Button7, {{20, 0}, {20, 50}, {200, 200}});
    EXPECT_TRUE(accepted);
    const TOLines sum = GetLastOlinesOfMylines();
    EXPECT_NEAR(GetLineValue(sum[1], QStringLiteral("f4=")), 200, 1e-9);
    ExpectPoint(GetLineStartPoint(sum[1]), 200, 200);
}

TEST_F(CaseSymbolGuideLineTools, HoistingRotationAndCutSectionRefusals)
{
    ClearMylinesStore();
    AppendOlinesToMylines({TLine(), GetLineFromTwoPoint({0, 0}, {40, 0})});
    DrawGuideAndPress(&TCaseSymbolFm::Button2, {{0, 0}, {40, 0}, {0, 40}, {20, 0}});
    EXPECT_TRUE(accepted);
    ExpectPoint(GetLineEndPoint(GetMylinesLine(1)), 0, 40); // a quarter turn about the origin

    // The cut section refuses a guide line of one line with an empty caption.
    MessageRecorder::current()->clear();
    DrawGuideAndPress(&TCaseSymbolFm::Button16, {{0, 20}, {50, 50}});
    EXPECT_FALSE(accepted);
    ASSERT_EQ(MessageRecorder::current()->entries().size(), 1);
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("不是2指引线，操作失败!"));
    EXPECT_TRUE(MessageRecorder::current()->entries()[0].caption.isEmpty());
}

namespace {

// The self-weight tools hand the section and the bars to the section
// dialog, which the test drives: a load length of 4, then its button.
class CaseSymbolSelfWeight : public CaseSymbolGuideLineTools
{
protected:
    void SetUp() override
    {
        CaseSymbolGuideLineTools::SetUp();
        m_boxRunner = SetFormRunner([this](QDialog& d) {
            auto* fm = dynamic_cast<TBoxSecFm*>(&d);
            EXPECT_NE(fm, nullptr);
            if (!fm)
                return int(QDialog::Rejected);
            ++sectionForms;
            onBars = fm->isPlacedOnBar;
            lengthShown = !fm->Edit1->isHidden();
            barLines = int(fm->barOlines.size()) - 1;
            fm->Edit3->setText(QStringLiteral("4"));
            fm->Button4->click();
            return fm->result();
        });
    }
    void TearDown() override
    {
        SetFormRunner(m_boxRunner);
        CaseSymbolGuideLineTools::TearDown();
    }
    // The loads of the page, in page order.
    static TOLinesSet Loads()
    {
        TOLinesSet s;
        ExtractOlinesSetByUseTypeFromActivePage(kJointLoadKind, QString(), s);
        return s;
    }

    int sectionForms = 0, barLines = 0;
    bool onBars = false, lengthShown = true;

private:
    TFormRunner m_boxRunner;
};

} // namespace

TEST_F(CaseSymbolSelfWeight, BarSelfWeightLoadsEachBarCaughtByTheGuideLine)
{
    // Two bars of 40 and 30; the 20 x 10 section at the guide's start.
    AppendOlinesToMylines({TLine(), GetLineFromTwoPoint({60, 0}, {100, 0})});
    AppendOlinesToMylines({TLine(), GetLineFromTwoPoint({100, 0}, {100, 30})});
    DrawGuideAndPress(&TCaseSymbolFm::Button1, {{0, 5}, {80, 0}, {100, 15}});
    EXPECT_TRUE(accepted);
    EXPECT_EQ(sectionForms, 1);
    EXPECT_TRUE(onBars);
    EXPECT_FALSE(lengthShown);
    EXPECT_EQ(barLines, 3);
    const TOLinesSet loads = Loads();
    ASSERT_EQ(loads.size() - 1, 2);
    // Area 200 m², 26 kN/m³, at the middle of each bar.
    EXPECT_NEAR(GetLineValue(loads[1][1], QStringLiteral("p=")), 200 * 26 * 40, 1e-6);
    EXPECT_NEAR(GetLineValue(loads[2][1], QStringLiteral("p=")), 200 * 26 * 30, 1e-6);
    ExpectPoint(GetLineStartPoint(loads[1][1]), 80, 0);
    ExpectPoint(GetLineEndPoint(loads[1][1]), 80, -4);
    ExpectPoint(GetLineStartPoint(loads[2][1]), 100, 15);
}

TEST_F(CaseSymbolSelfWeight, ObjectSelfWeightLoadsTheLinesOfTheTarget)
{
    AppendOlinesToMylines(Rect(60, 0, 70, 5, 0));
    DrawGuideAndPress(&TCaseSymbolFm::Button5, {{0, 5}, {65, 0}});
    EXPECT_TRUE(accepted);
    EXPECT_EQ(barLines, 5); // the guide line and the four sides
    const TOLinesSet loads = Loads();
    ASSERT_EQ(loads.size() - 1, 4);
    double total = 0;
    for (qsizetype i = 1; i < loads.size(); ++i)
        total += GetLineValue(loads[i][1], QStringLiteral("p="));
    EXPECT_NEAR(total, 200 * 26 * 30, 1e-6);
}

TEST_F(CaseSymbolSelfWeight, RefusalsOpenNoSectionDialog)
{
    AppendOlinesToMylines(Rect(60, 0, 70, 5, 0));
    const int lines = GetMylinesLineCount();
    DrawGuideAndPress(&TCaseSymbolFm::Button5, {{0, 5}, {30, 30}, {65, 0}});
    EXPECT_FALSE(accepted);
    EXPECT_EQ(MessageRecorder::current()->lastText(),
              QStringLiteral("要求绘制单指引线，起点指向截面对象，终点指向目标对象，操作失败！"));
    EXPECT_EQ(GetMylinesLineCount(), lines);

    // A page without sections.
    ClearMylinesStore();
    AppendOlinesToMylines(Rect(60, 0, 70, 5, 0));
    for (QPushButton* TCaseSymbolFm::*button : {&TCaseSymbolFm::Button1, &TCaseSymbolFm::Button5}) {
        MessageRecorder::current()->clear();
        DrawGuideAndPress(button, {{65, 0}, {0, 5}});
        EXPECT_FALSE(accepted);
        EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("指引线起点没有指向截面对象，操作失败！"));
        EXPECT_EQ(MessageRecorder::current()->entries().last().caption, QStringLiteral("Tarvola 2017"));
    }
    EXPECT_EQ(sectionForms, 0);
    EXPECT_EQ(GetMylinesLineCount(), 4);
}
