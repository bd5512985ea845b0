#include "SplashFrm.h"
#include "Startup.h"
#include "records/LibraryInstalls.h"
#include "commands/RibbonDev.h"
#include "commands/UIRibbonCommandManger.h"
#include "services/HostPaths.h"
#include "services/QPluginsEx.h"
#include "services/Serviceinitialize.h"
#include "mainwindow/MainFormDrawing.h"
#include "mainwindow/MainUnit.h"
#include "kernel/LineConstruct.h"
#include "kinds/ObjectDispatcher.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "snap/CharateristicPoints.h"
#include "table/GridWorkbook.h"
#include "records/MessageBox.h"
#include "alignment/RouteProject.h"
#include "alignment/SurveyServices.h"
#include "drawing/PageRedraw.h"
#include "edit/OlinesEdit.h"
#include "featurelines/TrestleLoadDiagrams.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "kernel/DimensionObjects.h"
#include "kernel/LinePlotHook.h"
#include "kinds/ObjectRenderDispatch.h"
#include "objects/ObjectUtils.h"
#include "plot/PlotLine.h"
#include "project/ProjectManagerEx.h"
#include "records/DrawContext.h"
#include "traverse/PinChaFm.h"
#include "lines/OlinesChains.h"
#include "pick/PickOlines.h"
#include "session/Session.h"
#include "objects/GeoPrimitives.h"
#include "prestress/PrestressTendon.h"
#include "sections/PsbOlinesDraw.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QFile>
#include <QFileInfo>
#include <QProgressBar>
#include <QStatusBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

TEST(Splash, ModuleNotificationsStepTheBarAndItStaysOpenUntil100)
{
    TSplashForm* splash = new TSplashForm;
    splash->show();
    EXPECT_EQ(splash->lblStatus->text(), "正在初始化....");
    EXPECT_EQ(splash->lblVer->text(), ProgramVersionText());
    TQNotifyManager& n = GetPluginsManagerServices().Notifies();
    n.Send(TQNotifyManager::NID_LOADING);
    EXPECT_EQ(splash->lblStatus->text(), "开始加载插件");
    n.Send(TQNotifyManager::NID_LOADING, {{"File", "Kestrin.so"}});
    EXPECT_EQ(splash->lblStatus->text(), "加载Kestrin.so");
    EXPECT_EQ(splash->ProgressBar1->value(), 2);
    n.Send(TQNotifyManager::NID_LOADED, {{"File", "x"}}); // ignored
    EXPECT_EQ(splash->ProgressBar1->value(), 2);

    SendLoadingNotify(1, "加载插件...", 10);
    EXPECT_EQ(splash->lblStatus->text(), "加载插件...");
    EXPECT_EQ(splash->ProgressBar1->value(), 10);
    SendLoadingNotify(0, "主窗体初始化...", 99);
    EXPECT_TRUE(splash->isVisible());
    SendLoadingNotify(100, "完成", 100);
    EXPECT_FALSE(splash->isVisible());
    delete splash; // closed: no longer listening
    SendLoadingNotify(1, "after", 5);
}

namespace {
class StartupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // New projects go to the documents folder of a home of our own.
        m_home = qgetenv("HOME");
        qputenv("HOME", home.path().toLocal8Bit());
        QStandardPaths::setTestModeEnabled(true);
        SetUserConfigPath(config.path());
        PrepareOrvixApplication();
    }
    void TearDown() override
    {
        FinishOrvix(run);
        SetUserConfigPath({});
        QStandardPaths::setTestModeEnabled(false);
        qputenv("HOME", m_home);
    }
    void Start(const QStringList& args)
    {
        StartOrvix(args, run);
        QApplication::setActiveWindow(run.Ribbon);
    }
    void Click(const QPoint& p) { QTest::mouseClick(run.MainForm->MPaintBox(), Qt::LeftButton, {}, p); }
    void Move(const QPoint& p) { QTest::mouseMove(run.MainForm->MPaintBox(), p); }

    QTemporaryDir config;
    QTemporaryDir home;
    QByteArray m_home;
    TOrvixRun run;
};
} // namespace

TEST_F(StartupTest, NewProjectWithTheRibbonAndTheDrawingWindow)
{
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), "TARVOLA 2017");
    EXPECT_EQ(QCoreApplication::applicationName(), "Orvix");
    Start({QDir(config.path()).filePath("missing.zeri")});
    ASSERT_NE(run.Ribbon, nullptr);
    EXPECT_EQ(RibbonWindow(), run.Ribbon);
    EXPECT_EQ(UICommandsHelper(), run.Ribbon);
    EXPECT_EQ(run.Ribbon->MainForm(), run.MainForm);
    EXPECT_EQ(run.Ribbon->windowTitle(), "工程1.zeri - TARVOLA 2017");
    EXPECT_EQ(run.Manager->CurFileName(), QDir(home.path()).filePath("Documents/工程1.zeri"));
    EXPECT_TRUE(run.Ribbon->isVisible());
    EXPECT_TRUE(run.Splash.isNull() || !run.Splash->isVisible());
    TWindowData* w = run.Manager->GetActiveWindowData();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->fontSize, 2.0);
    EXPECT_EQ(w->arrowSize, 1.0);
    EXPECT_TRUE(run.Ribbon->GetItemEnabled(37));
    EXPECT_TRUE(run.Ribbon->GetItemEnabled(33));
    EXPECT_TRUE(run.Ribbon->GetItemEnabled(14));  // the clipboard commands are registered
    EXPECT_TRUE(run.Ribbon->GetItemEnabled(133)); // the feature-modelling plug-in's gallery item

    // 全显 ends pan mode and sets the text size to 13 pixels.
    ExecuteRibbonCommand(31);
    EXPECT_TRUE(run.MainForm->isPanMode);
    QTest::keyClick(run.Ribbon, Qt::Key_F3);
    EXPECT_FALSE(run.MainForm->isPanMode);
    EXPECT_FALSE(run.Drawing->Modes.Modes.isPanMode);
    EXPECT_DOUBLE_EQ(w->fontSize, 13 * run.MainForm->View().Scale());

    const QImage shot = run.Ribbon->grab().toImage();
    const QString dir = QDir::current().absoluteFilePath("screenshots");
    QDir().mkpath(dir);
    EXPECT_TRUE(shot.save(dir + "/orvix-start.png"));
}

TEST_F(StartupTest, DrawSaveAndReopenFromACommandLineSplitAtABlank)
{
    Start({});
    // Polyline from the ribbon, three clicks and a double click on the page.
    QTest::mouseClick(run.Ribbon->ButtonOf(run.Ribbon->ItemOfCommand(37)), Qt::LeftButton);
    EXPECT_TRUE(run.Drawing->Modes.Modes.isPolyLineMode);
    for (QPoint p : {QPoint(100, 100), QPoint(200, 100)}) {
        Move(p);
        Click(p);
    }
    Move({150, 150}); // the rubber band shows the segments so far and follows the mouse
    EXPECT_EQ(run.Drawing->RubberBand().shape, TRubberBand::Polyline);
    EXPECT_EQ(run.Drawing->RubberBand().points.value(2), QPointF(150, 150));
    // A double click: its first press collects the point, the second does not.
    Move({200, 200});
    Click({200, 200});
    QTest::mouseDClick(run.MainForm->MPaintBox(), Qt::LeftButton, {}, QPoint(200, 200));
    // A circle through the command's shortcut-free item and two clicks.
    run.Ribbon->dxBarManager1ClickItem(run.Ribbon->ItemOfCommand(39));
    Move({300, 300});
    Click({300, 300});
    Move({320, 300});
    Click({320, 300});

    TOLinesSet page = GetMylinesOlinesSet();
    ASSERT_EQ(page.size(), 3);
    ASSERT_EQ(page[1].size(), 3);
    EXPECT_EQ(page[1][1].LineGroupUseType, 31);
    EXPECT_EQ(page[2][1].LineGroupUseType, 2);
    const TUserDefPoint start = run.MainForm->GetUserPoint({100, 100});
    EXPECT_NEAR(page[1][1].Points[0].X, start.X, 1e-9);

    // Save through command 5 (Ctrl+S) under a name with a blank.
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath("road plan.zeri");
    run.Manager->Hooks().AskSaveFileName = [&](const QString&) { return file; };
    QTest::keyClick(run.Ribbon, Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(QFileInfo::exists(file));
    FinishOrvix(run);

    Start({QDir(dir.path()).filePath("road"), "plan.zeri"});
    EXPECT_EQ(QFileInfo(run.Manager->CurFileName()), QFileInfo(file));
    page = GetMylinesOlinesSet();
    ASSERT_EQ(page.size(), 3);
    EXPECT_EQ(page[1][1].LineGroupUseType, 31);
    EXPECT_EQ(run.Manager->GetActiveWindowData()->fontSize, 2.0);
    ASSERT_FALSE(run.Ribbon->RecentItems().isEmpty());
    EXPECT_EQ(run.Ribbon->RecentItems().last()->text(), "road plan.zeri");
}

TEST_F(StartupTest, ClicksSnapToTheRebuiltEndPoints)
{
    Start({});
    EXPECT_TRUE(run.Manager->IsSnapJobScheduled());
    const TUserDefPoint a = run.MainForm->GetUserPoint({100, 100});
    const TUserDefPoint b = run.MainForm->GetUserPoint({300, 100});
    AppendOlinesToMylines({TLine{}, GetLineFromTwoPoint(a, b)});
    ClearCharateristicPoints();
    run.Manager->RunSnapJob(); // what the job does every second
    ASSERT_EQ(CharateristicPointsSet().endPoints, (TPointsSet{{}, a, b}));

    // Three pixels beside the end the click lands exactly on it; far from
    // every snap point it stays where it is.
    ExecuteRibbonCommand(37);
    Move({303, 98});
    Click({303, 98});
    Move({200, 250});
    Click({200, 250});
    const TDrawingModes& m = run.Drawing->Modes;
    ASSERT_EQ(m.MouseDownCount, 2);
    EXPECT_EQ(m.MouseDownPoints[1], b);
    EXPECT_EQ(m.MouseDownPoints[2], run.MainForm->GetUserPoint({200, 250}));

    // With the end-point switch off the set empties at the next run.
    run.Manager->GetActiveWindowData()->isEndPointSnaped = false;
    run.Manager->RunSnapJob();
    EXPECT_TRUE(CharateristicPointsSet().endPoints.isEmpty());
    ExecuteRibbonCommand(25);
}

TEST_F(StartupTest, DoubleClickAndCommand60OpenTheObjectEditor)
{
    Start({});
    QList<TOLines> seen;
    RegisterObjectEditor(EditorFormOfKindName("矩形"), [&](const TObjectEditorRequest& r, const TOLines& o) {
        EXPECT_EQ(r.graphicType, 2);
        seen.append(o);
        return TObjectEditorResult();
    });
    ExecuteRibbonCommand(38);
    for (QPoint p : {QPoint(100, 100), QPoint(200, 200)}) {
        Move(p);
        Click(p);
    }
    ASSERT_EQ(GetMylinesOlinesSet().size(), 2);

    // A double click on an edge reaches the dispatcher with the rectangle.
    ExecuteRibbonCommand(25);
    Move({150, 100});
    QTest::mouseDClick(run.MainForm->MPaintBox(), Qt::LeftButton, {}, QPoint(150, 100));
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0].size(), 5);
    EXPECT_EQ(seen[0][1].LineGroupUseType, 3);
    EXPECT_EQ(seen[0][0].ControlValue, run.Manager->PageIndex());

    // Command 60 opens the editor of the one selected object only.
    MessageRecorder::current()->clear();
    ExecuteRibbonCommand(25);
    ExecuteRibbonCommand(60);
    EXPECT_EQ(MessageRecorder::current()->lastText(), "只能针对一个对象!选择了多个对象,或者没有选择对象，操作失败!");
    EXPECT_EQ(seen.size(), 1);
    SelectMylinesGroup(GetMylinesOlinesSet()[1][1].LineGroupXh);
    ExecuteRibbonCommand(60);
    EXPECT_EQ(seen.size(), 2);
    UnregisterObjectEditor(EditorFormOfKindName("矩形"));

    // A kind whose editor is not installed says so.
    ExecuteRibbonCommand(25);
    QTest::mouseDClick(run.MainForm->MPaintBox(), Qt::LeftButton, {}, QPoint(150, 100));
    EXPECT_EQ(MessageRecorder::current()->lastText(), "“矩形”的编辑窗口尚未安装，不能编辑此对象。");
}

TEST_F(StartupTest, EveryLibraryIsInstalledByTheStartUpAndRemovedAtTheEnd)
{
    // Undo what this test program wired for its other tests, so that only
    // the start-up can put it back.
    FinalizeSurveyServices();
    const QStringList renderers{"DrawDimensionObject",
                                "DrawFilledOlines",
                                "DrawCompoundOlinesName",
                                "Show7690Olines",
                                "Show7680Olines",
                                "DrawCalculationModelTitle",
                                "DrawControlStakeOlines",
                                "DrawControlStakeOlinesInGroup",
                                "DrawPointCoordinateMarkOlines",
                                "DrawAbutmentOlines",
                                "DrawPileAndCulvertOlines"};
    for (const QString& r : renderers)
        UnregisterObjectRenderer(r);
    UnregisterPlotLineSymbol(kDimensionKind);
    UnregisterPlotLineSymbol(10001);
    KindLinePlotter() = {};
    DrawContext().PageStore = nullptr;
    const QStringList editors{"TPinChaFm",      "TSteelTubeBrigeSectionFm", "TGrid_Frm",
                              "TtcParameterFm", "TLuXianZongDuanMianFm",    "TBaseGraphicFm",
                              "TdimPasFm"};
    for (const QString& e : editors)
        UnregisterObjectEditor(e);
    const QStringList services{"/Services/Option/SysOption",
                               "/Services/Option/LocalOption",
                               "/Services/ObjectTypes",
                               "/Services/Survey/CenterLineCalculate",
                               "/Services/Survey/VerticalSec",
                               "/Services/Survey/CrossSection",
                               "/Services/Survey/BridgeCulvert",
                               "/Services/Safe/Element",
                               "/Services/UIRibbon/UIRibbonCommandManger",
                               "/Services/CommonService",
                               "/Services/GraphicsService",
                               "/Services/DrawFuncService",
                               "/Services/PageDataManagerService"};
    for (const QString& path : services)
        ASSERT_EQ(GetServiceByPath(path), nullptr) << path.toStdString();
    SetGridWorkbookExchange({});

    Start({});
    // Every calculation library, then every GUI library, in library order.
    const QStringList libraries{"host",          "geometry",   "editor",        "route",       "structure", "bridge",
                                "tempworks",     "railway",    "survey",        "editor_gui",  "shell",     "route_gui",
                                "structure_gui", "bridge_gui", "tempworks_gui", "railway_gui", "survey_gui"};
    EXPECT_EQ(InstalledLibraries(), libraries);
    for (const QString& path : services)
        EXPECT_NE(GetServiceByPath(path), nullptr) << path.toStdString();
    for (const QString& r : renderers)
        EXPECT_TRUE(HasObjectRenderer(r)) << r.toStdString();
    EXPECT_TRUE(HasPlotLineSymbol(kDimensionKind));
    for (int kind = 10001; kind <= 10013; ++kind)
        EXPECT_TRUE(HasPlotLineSymbol(kind)) << kind;
    for (const QString& e : editors)
        EXPECT_TRUE(HasObjectEditor(e)) << e.toStdString();
    EXPECT_TRUE(KindLinePlotter());
    EXPECT_TRUE(GridWorkbookExchange().WriteGrid && GridWorkbookExchange().ReadGrid && GridWorkbookExchange().OpenFile);
    EXPECT_TRUE(HasTendonFirstElementReader());
    EXPECT_EQ(DrawContext().PageStore, &Mylines());
    EXPECT_EQ(UICommandsHelper(), run.Ribbon);
    const TProjectShellHooks& h = run.Manager->Hooks();
    EXPECT_TRUE(h.FillPageStore && h.GetPageStoreSet && h.RebuildPageTree && h.PageNodeName && h.RedrawMainWindow &&
                h.SetDocumentFile && h.DrawingAreaSize && h.AskSaveFileName && h.UpdateRecentMenu);
    EXPECT_TRUE(DrawingWindowHooks().RedrawActivePage && DrawingWindowHooks().DrawOlinesSet &&
                DrawingWindowHooks().ClearDrawingModes);
    // The message routine reaches a box of the shell.
    MessageBoxHandler box = SetMessageBoxWindow({});
    EXPECT_TRUE(box);
    SetMessageBoxWindow(box);
    TPinChaStoreHandler store = SetPinChaStoreHandler({});
    EXPECT_TRUE(store);
    SetPinChaStoreHandler(store);

    // The route model and the object utilities search the project's pages,
    // the shown page as the drawing window holds it.
    const TUserDefPoint a = run.MainForm->GetUserPoint({100, 100});
    const TUserDefPoint b = run.MainForm->GetUserPoint({300, 100});
    TOLines centre{TLine{}, GetLineFromTwoPoint(a, b)};
    centre[1].LineGroupUseType = 1605;
    AppendOlinesToMylines(centre);
    EXPECT_EQ(RouteProject::GetUniqueOlinesOfUseType(1605).size(), 2);
    EXPECT_EQ(GetObjectsOfKindOnAllPages(1605).size(), 2);

    FinishOrvix(run);
    EXPECT_TRUE(InstalledLibraries().isEmpty()) << InstalledLibraries().join(' ').toStdString();
    for (const QString& path : services)
        EXPECT_EQ(GetServiceByPath(path), nullptr) << path.toStdString();
    EXPECT_TRUE(RouteProject::GetUniqueOlinesOfUseType(1605).isEmpty());
}

// The program's slots and registries live in its session: a run in a session
// of its own starts with none of them, the start-up alone fills them, and
// when that session goes the slots of the one before are back.
TEST_F(StartupTest, TheStartUpFillsTheSlotsOfASessionOfItsOwn)
{
    const bool testPlotter = bool(KindLinePlotter());
    const bool testPinCha = HasObjectEditor("TPinChaFm");
    {
        const TSession own;
        EXPECT_FALSE(KindLinePlotter());
        EXPECT_FALSE(HasObjectRenderer("DrawDimensionObject"));
        EXPECT_FALSE(HasPlotLineSymbol(kDimensionKind));
        EXPECT_FALSE(HasObjectEditor("TPinChaFm"));
        EXPECT_FALSE(DrawingWindowHooks().RedrawActivePage);
        EXPECT_FALSE(RouteStakeHooks().CreateStakeLineAtPoint);
        EXPECT_FALSE(CircularCurveBuilder());
        Start({});
        EXPECT_TRUE(KindLinePlotter());
        for (const char* r : {"DrawDimensionObject", "Show7680Olines", "DrawCalculationModelTitle", "Show7690Olines"})
            EXPECT_TRUE(HasObjectRenderer(QString::fromLatin1(r))) << r;
        EXPECT_TRUE(HasPlotLineSymbol(kDimensionKind));
        for (const char* e : {"TPinChaFm", "TGrid_Frm", "TtcParameterFm", "TSteelTubeBrigeSectionFm"})
            EXPECT_TRUE(HasObjectEditor(QString::fromLatin1(e))) << e;
        EXPECT_TRUE(DrawingWindowHooks().RedrawActivePage && DrawingWindowHooks().DrawOlinesSet);
        EXPECT_TRUE(RouteStakeHooks().CreateStakeLineAtPoint);
        EXPECT_TRUE(CircularCurveBuilder());
        EXPECT_TRUE(HasTendonFirstElementReader());
        // The kernel's dimension settings are those of the window's page.
        TWindowData* w = run.Manager->GetActiveWindowData();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(&ActiveDimLine(), &w->ActiveDimLine);
        FinishOrvix(run);
    }
    EXPECT_EQ(bool(KindLinePlotter()), testPlotter);
    EXPECT_EQ(HasObjectEditor("TPinChaFm"), testPinCha);
}

TEST_F(StartupTest, GeometryEditorAndKernelSeeTheWindowsProjectManager)
{
    Start({});
    EXPECT_EQ(run.Manager, &ProjectManager());
    TWindowData* w = run.Manager->GetActiveWindowData();
    ASSERT_NE(w, nullptr);
    w->fontSize = 42;
    w->arrowSize = 7;
    EXPECT_EQ(ActivePageFontSize(), 42);
    EXPECT_EQ(ActivePageArrowSize(), 7);
    EXPECT_EQ(&ActiveDimLine(), &w->ActiveDimLine);

    // The editor converts pixels in the window's view, at the window's scale.
    run.MainForm->ZoomIn();
    run.MainForm->ZoomIn();
    const double scale = run.MainForm->View().Scale();
    ASSERT_NE(scale, 1.0);
    EXPECT_DOUBLE_EQ(PixelsToUserLength(10), 10 * scale);
    const TUserDefPoint p = PixelsToUserPoint({120, 80});
    const TUserDefPoint q = run.MainForm->GetUserPoint({120, 80});
    EXPECT_NEAR(p.X, q.X, 1e-9);
    EXPECT_NEAR(p.Y, q.Y, 1e-9);
}

namespace {
// A circle through its ribbon command and two clicks on the page.
void DrawCircle(TOrvixRun& run, const QPoint& centre)
{
    ExecuteRibbonCommand(39);
    for (QPoint p : {centre, centre + QPoint(20, 0)}) {
        QTest::mouseMove(run.MainForm->MPaintBox(), p);
        QTest::mouseClick(run.MainForm->MPaintBox(), Qt::LeftButton, {}, p);
    }
    ExecuteRibbonCommand(25);
}
} // namespace

// A project file that cannot be read, named on the command line or clicked in
// 最近工程: said in Chinese; the program keeps a page that clicks draw on.
TEST_F(StartupTest, ProjectFilesThatCannotBeReadKeepAWorkingPage)
{
    QTemporaryDir dir;
    const QString empty = QDir(dir.path()).filePath("empty.zeri");
    QFile(empty).open(QIODevice::WriteOnly);
    Start({empty});
    EXPECT_EQ(MessageRecorder::current()->lastText(),
              QStringLiteral("工程文件:\"%1\"是空文件（0字节），请重新选择文件").arg(empty));
    EXPECT_EQ(run.Manager->CurFileName(), QDir(home.path()).filePath("Documents/工程1.zeri"));
    EXPECT_FALSE(run.Manager->RecentFiles().contains(empty));
    DrawCircle(run, {300, 300});
    ASSERT_EQ(GetMylinesOlinesSet().size(), 2);

    // Saved with Ctrl+S: the status bar says where.
    const QString file = QDir(dir.path()).filePath("plan.zeri");
    run.Manager->Hooks().AskSaveFileName = [&](const QString&) { return file; };
    QTest::keyClick(run.Ribbon, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(run.MainForm->StatusBar1()->currentMessage(), QStringLiteral("已保存 ") + QDir::toNativeSeparators(file));
    ASSERT_EQ(run.Ribbon->RecentItems().size(), 1);

    // The file is damaged outside the program; its recent entry is clicked.
    DrawCircle(run, {400, 300});
    QFile(file).resize(0);
    MessageRecorder::current()->clear();
    MessageRecorder::current()->queueAnswer(IDNO); // do not save the open project
    run.Ribbon->dxBarApplicationMenu1ExtraPaneItemClick(0);
    ASSERT_EQ(MessageRecorder::current()->entries().size(), 2);
    EXPECT_EQ(MessageRecorder::current()->lastText(),
              QStringLiteral("工程文件:\"%1\"是空文件（0字节），请重新选择文件").arg(file));
    EXPECT_EQ(run.Manager->CurFileName(), file);
    EXPECT_EQ(GetMylinesOlinesSet().size(), 3);
    DrawCircle(run, {500, 300});
    EXPECT_EQ(GetMylinesOlinesSet().size(), 4);

    // A file named on the command line that does not exist is said too.
    FinishOrvix(run);
    MessageRecorder::current()->clear();
    const QString missing = QDir(dir.path()).filePath("gone.zeri");
    Start({missing});
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("工程文件:\"%1\"，不存在").arg(missing));
    DrawCircle(run, {300, 300});
    EXPECT_EQ(GetMylinesOlinesSet().size(), 2);
}

// A saved project holding a tendon whose record cannot be read (gshD=1E19)
// opens in a fresh start and its page is painted again and again with the
// tendon's data label shown: the tendon is drawn without its label and the
// user is told once which tendon it is; the program goes on.
TEST_F(StartupTest, AProjectWithAnUnreadableTendonOpensAndItsPageIsShown)
{
    Start({});
    const TUserDefPoint a = run.MainForm->GetUserPoint({100, 300}), b = run.MainForm->GetUserPoint({200, 300}),
                        c = run.MainForm->GetUserPoint({300, 320});
    TOLines tendon{TLine(), GetLineFromTwoPoint(a, b), GetLineFromTwoPoint(b, c)};
    SetPsbDataOfOlines(tendon, TPsbData());
    SetLineAngleBracketText(tendon[1], QStringLiteral("N9"));
    tendon[1].lineStr.replace(QStringLiteral("gshD=9"), QStringLiteral("gshD=1E19"));
    AppendOlinesToMylines(tendon);
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath("tendon.zeri");
    run.Manager->Hooks().AskSaveFileName = [&](const QString&) { return file; };
    QTest::keyClick(run.Ribbon, Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(QFileInfo::exists(file));
    FinishOrvix(run);

    MessageRecorder::current()->clear();
    Start({file});
    ASSERT_EQ(QFileInfo(run.Manager->CurFileName()), QFileInfo(file));
    // The label "束数=" the tendon form's display choice 3 sets.
    SetLineValue(DisplayControlLine(), QStringLiteral("SHY="), 3);
    for (int paint = 0; paint < 3; ++paint) {
        run.MainForm->RedrawActivePage();
        QApplication::processEvents();
    }
    run.Ribbon->resize(900, 700);
    QApplication::processEvents();
    const QStringList told = MessageRecorder::current()->entries().size() == 1
                                 ? QStringList{MessageRecorder::current()->lastText()}
                                 : QStringList();
    ASSERT_EQ(told.size(), 1) << MessageRecorder::current()->entries().size();
    EXPECT_TRUE(told[0].contains(QStringLiteral("钢束N9的\"gshD=\"1E19超出整数范围"))) << told[0].toStdString();
    const TOLinesSet page = GetMylinesOlinesSet();
    ASSERT_EQ(page.size(), 2);
    EXPECT_EQ(page[1].size(), 3);
    EXPECT_EQ(page[1][1].LineGroupUseType, kTendonKind);

    // A double click on it opens its form, which refuses the record by name.
    MessageRecorder::current()->clear();
    QTimer::singleShot(3000, [] {
        if (QWidget* open = QApplication::activeModalWidget())
            open->close();
    });
    ExecuteRibbonCommand(25);
    // The middle of its first line on the screen, in the view the page opened with.
    const TUserDefPoint o0 = run.MainForm->GetUserPoint({0, 0}), ox = run.MainForm->GetUserPoint({1, 0}),
                        oy = run.MainForm->GetUserPoint({0, 1});
    const TUserDefPoint mid = (page[1][1].ExtractPoint(0) + page[1][1].ExtractPoint(1)) * 0.5;
    const QPoint on(qRound((mid.X - o0.X) / (ox.X - o0.X)), qRound((mid.Y - o0.Y) / (oy.Y - o0.Y)));
    ASSERT_TRUE(run.MainForm->MPaintBox()->rect().contains(on)) << on.x() << "," << on.y();
    Move(on);
    QTest::mouseDClick(run.MainForm->MPaintBox(), Qt::LeftButton, {}, on);
    EXPECT_TRUE(MessageRecorder::current()->lastText().contains(QStringLiteral("钢束N9的\"gshD=\"1E19")))
        << MessageRecorder::current()->lastText().toStdString();
    EXPECT_EQ(GetMylinesOlinesSet().size(), 2);
    SetLineValue(DisplayControlLine(), QStringLiteral("SHY="), 0);
}

// After a kill the next start offers the auto-saved copy: No leaves it, Yes
// opens it as the unsaved project of its own name; a clean exit removes it.
TEST_F(StartupTest, AutoSavedCopyIsOfferedBackAfterACrash)
{
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath("bridge.zeri");
    Start({});
    DrawCircle(run, {300, 300});
    run.Manager->Hooks().AskSaveFileName = [&](const QString&) { return file; };
    QTest::keyClick(run.Ribbon, Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(QFileInfo::exists(file));
    DrawCircle(run, {400, 300}); // work not saved yet
    run.Manager->RunAutoSave();  // what the job does every 10 minutes
    ASSERT_TRUE(run.Manager->WaitForAutoSave());
    const QString copy = run.Manager->AutoSaveFileName();
    ASSERT_TRUE(QFileInfo::exists(copy));

    // Killed: nothing removes the copy (it is put aside while the windows go).
    QFile::rename(copy, copy + ".kept");
    QFile::rename(copy + ".source", copy + ".source.kept");
    FinishOrvix(run);
    QFile::rename(copy + ".kept", copy);
    QFile::rename(copy + ".source.kept", copy + ".source");

    MessageRecorder::current()->clear();
    MessageRecorder::current()->queueAnswer(IDNO);
    Start({});
    ASSERT_EQ(MessageRecorder::current()->entries().size(), 1);
    const MessageRecorder::Entry asked = MessageRecorder::current()->entries()[0];
    EXPECT_EQ(asked.flags, MB_YESNO | MB_ICONQUESTION);
    EXPECT_TRUE(asked.text.contains(QDir::toNativeSeparators(file))) << asked.text.toStdString();
    EXPECT_TRUE(asked.text.contains(QStringLiteral("是否恢复"))) << asked.text.toStdString();
    EXPECT_EQ(run.Manager->CurFileName(), QDir(home.path()).filePath("Documents/工程1.zeri"));
    EXPECT_LE(GetMylinesOlinesSet().size(), 1); // an empty page
    FinishOrvix(run);
    EXPECT_TRUE(QFileInfo::exists(copy)); // No leaves it

    MessageRecorder::current()->clear();
    MessageRecorder::current()->queueAnswer(IDYES);
    Start({});
    EXPECT_EQ(MessageRecorder::current()->entries().size(), 1);
    EXPECT_EQ(run.Manager->CurFileName(), file);
    EXPECT_EQ(run.Ribbon->windowTitle().contains("bridge.zeri"), true);
    EXPECT_EQ(GetMylinesOlinesSet().size(), 3); // both circles
    TOLinesSet onDisk;
    run.Manager->OpenOnePageDataToOlinesSet(file, 1, onDisk);
    EXPECT_EQ(onDisk.size(), 2); // the file itself is untouched until saved
    EXPECT_TRUE(run.Manager->IsNeedSaveProject());
    QTest::keyClick(run.Ribbon, Qt::Key_S, Qt::ControlModifier);
    run.Manager->OpenOnePageDataToOlinesSet(file, 1, onDisk);
    EXPECT_EQ(onDisk.size(), 3);
    FinishOrvix(run); // a clean exit
    EXPECT_FALSE(QFileInfo::exists(copy));

    MessageRecorder::current()->clear();
    Start({});
    EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty());
}

TEST_F(StartupTest, ExplodeSplitsAVehicleDiagramIntoItsWheelLoads)
{
    Start({});
    TOLinesSet axles{TOLines()};
    for (const double x : {0.0, 1.4, 4.4}) {
        TLine l = GetLineFromTwoPoint({x, 10}, {x, 9});
        SetLineValue(l, QStringLiteral("p="), 100 + x);
        axles.append(TOLines{TLine(), l});
    }
    AppendOlinesToMylines(GetCarOlinesSet(axles, 2.5, 0.7)[1]);
    SelectMylinesGroup(1);
    ExplodeSelectedOlines();
    const TOLinesSet page = GetMylinesOlinesSet();
    ASSERT_EQ(page.size(), 4);
    double sum = 0;
    for (qsizetype i = 1; i < page.size(); ++i) {
        EXPECT_EQ(page[i][1].LineGroupUseType, kJointLoadKind);
        EXPECT_EQ(GetLineValue(page[i][1], QStringLiteral("TYP=")), 0);
        sum += GetLineValue(page[i][1], QStringLiteral("p="));
    }
    EXPECT_DOUBLE_EQ(sum, 100 + 101.4 + 104.4);
}
