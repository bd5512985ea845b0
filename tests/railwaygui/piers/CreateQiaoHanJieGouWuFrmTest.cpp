// The parametric creation dialog, opened by the ribbon commands 91, 105, 106
// and 107 through the command table and directly: pages, defaults, the
// argument text it writes, refusals, sketches, and rebuilding an object in
// place without moving it.
#include "commands/RibbonRegisterCommand.h"
#include "commands/UIRibbonCommandManger.h"
#include "formhost/FormRunner.h"
#include "mainwindow/MainFormDrawing.h"
#include "mainwindow/MainUnit.h"
#include "services/JwExportFuncP.h"

#include "frames/BoundFrames.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "objects/ObjectUtils.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "piers/CreateQiaoHanJieGouWuFrm.h"
#include "piers/QHJGWClass.h"
#include "piers/TieLuMoBan.h"
#include "project/ProjectManagerEx.h"
#include "records/DrawContext.h"
#include "records/GEOUnit.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QCoreApplication>
#include <gtest/gtest.h>

#include <functional>

namespace {

class CreateDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MessageRecorder::current()->clear();
        pm.CreateNewProject(dir.filePath(QStringLiteral("工程1.zeri")));
        RegisterUIRibbonCommandManger();
        ReigisterUICommand();
        SetShownPageObjectsSource([](int kind) { return GetMylinesOlinesSetOfUseType(kind); });
        SetAllPagesObjectsSource([](int kind) { return GetMylinesOlinesSetOfUseType(kind); });
        m_runner = SetFormRunner([this](QDialog& d) {
            auto* fm = dynamic_cast<TCreateQiaoHanJieGouWuFrm*>(&d);
            EXPECT_NE(fm, nullptr);
            ++opened;
            if (fm && drive)
                drive(*fm);
            return d.result() == QDialog::Accepted ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
        m_placement = SetPagePlacementHandler([this](const TOLines& o, const TUserDefPoint& p) {
            placed = o;
            placedAt = p;
        });
        TDrawContext ctx = DrawContext();
        ctx.X0 = 120;
        ctx.Y0 = -40;
        m_view.emplace(ctx);
    }
    void TearDown() override
    {
        m_view.reset();
        SetPagePlacementHandler(m_placement);
        SetFormRunner(m_runner);
        SetAllPagesObjectsSource({});
        SetShownPageObjectsSource({});
        UnregisterUIRibbonCommandManger();
        ClearMylinesStore();
    }
    void Run(quint32 id)
    {
        auto* m = dynamic_cast<TUIRibbonCommandManger*>(GetUIRibbonCommandManger().get());
        ASSERT_NE(m, nullptr);
        m->OnCommandExecute(id);
    }
    static QStringList VisibleTabs(const TCreateQiaoHanJieGouWuFrm& fm)
    {
        QStringList l;
        for (int i = 0; i < fm.PageControl->count(); ++i)
            if (fm.PageControl->isTabVisible(i))
                l << fm.PageControl->tabText(i);
        return l;
    }
    static QString Arg(const TOLines& o, const char* key) { return GetString(o[1].pageName, QString::fromLatin1(key)); }
    // A new object built on `page` at `base`, handed back.
    static TOLines Build(int page, const TUserDefPoint& base,
                         const std::function<void(TCreateQiaoHanJieGouWuFrm&)>& set)
    {
        TCreateQiaoHanJieGouWuFrm fm;
        fm.BasePt = base;
        fm.FormInitialize();
        fm.PageControl->setCurrentIndex(page);
        if (set)
            set(fm);
        EXPECT_TRUE(fm.Button3Click());
        return fm.Olines;
    }

    QTemporaryDir dir;
    TProjectManager& pm = ProjectManager();
    TMainForm form{pm};
    TMainFormDrawing drawing{form};
    std::function<void(TCreateQiaoHanJieGouWuFrm&)> drive;
    int opened = 0;
    TOLines placed;
    TUserDefPoint placedAt;

private:
    TFormRunner m_runner;
    TPagePlacementHandler m_placement;
    std::optional<DrawContextScope> m_view;
};

} // namespace

TEST_F(CreateDialog, Command91WithoutSelectionBuildsARailwayCapForPlacement)
{
    drive = [](TCreateQiaoHanJieGouWuFrm& fm) {
        EXPECT_EQ(fm.windowTitle(), QStringLiteral("参数化桥涵结构物创建"));
        EXPECT_EQ(VisibleTabs(fm).size(), 8);
        EXPECT_FALSE(VisibleTabs(fm).contains(QStringLiteral("铁路简支梁")));
        EXPECT_EQ(fm.PageControl->tabText(fm.PageControl->currentIndex()), QStringLiteral("铁路承台"));
        QStringList values;
        for (int r = 1; r <= 7; ++r)
            values << fm.Cell(4, 1, r);
        EXPECT_EQ(values.join(u' '), QStringLiteral("14 9.1 4 3.3 0.75 3 3"));
        EXPECT_EQ(fm.Cell(4, 0, 0), QStringLiteral("项目"));
        EXPECT_EQ(fm.Cell(4, 1, 0), QStringLiteral("数值"));
        fm.resize(900, 420);
        fm.grab().save(QDir(QCoreApplication::applicationDirPath()).filePath(u"review_dialog_cap.png"_qs));
        EXPECT_TRUE(fm.Button3Click());
    };
    Run(91);
    EXPECT_EQ(opened, 1);
    ASSERT_GT(placed.size(), 1);
    EXPECT_EQ(GetMylinesOlinesSet().size(), 0); // the page itself is not changed
    EXPECT_EQ(placed[1].LineGroupUseType, kBridgeCulvertStructureKind);
    const TUserDefPoint base = TQHJGWClass::GetBasePtOfQHJGWOLines(placed);
    EXPECT_NEAR(base.X, 120, 1e-9);
    EXPECT_NEAR(base.Y, -40, 1e-9);
    EXPECT_NEAR(placedAt.X, 120, 1e-9);
    EXPECT_EQ(Arg(placed, "W="), QStringLiteral("14.000000000000000"));
    EXPECT_EQ(Arg(placed, "IsForce="), QStringLiteral("-1"));
    EXPECT_EQ(Arg(placed, "CreateType="), QStringLiteral("1"));
    const TUserDefRect box = TOlinesHelper::GetLimit(placed);
    EXPECT_NEAR(box.Right - box.Left, 14, 1e-9);

    // Opened again on the object it shows the stored values in their short form.
    TCreateQiaoHanJieGouWuFrm fm;
    fm.Olines = placed;
    fm.FormInitialize();
    EXPECT_EQ(fm.PageControl->currentIndex(), 4);
    EXPECT_EQ(fm.Cell(4, 1, 1), QStringLiteral("14"));
    EXPECT_EQ(fm.Cell(4, 1, 6), QStringLiteral("3"));
}

TEST_F(CreateDialog, CloseHandsBackNothing)
{
    drive = [](TCreateQiaoHanJieGouWuFrm& fm) { fm.Button1Click(); };
    Run(91);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(placed.isEmpty());
    EXPECT_EQ(GetMylinesOlinesSet().size(), 0);
}

TEST_F(CreateDialog, ThePierBodyAloneMarksItsPointsTheFullDialogDoesNot)
{
    TCreateQiaoHanJieGouWuFrm single;
    single.ShowTabId = 5;
    single.FormInitialize();
    EXPECT_EQ(VisibleTabs(single), QStringList{QStringLiteral("铁路桥墩")});
    ASSERT_TRUE(single.Button3Click());
    EXPECT_EQ(Arg(single.Olines, "IsCreatePt="), QStringLiteral("-1"));
    int points = 0;
    for (qsizetype i = 1; i < single.Olines.size(); ++i)
        points += single.Olines[i].tag1 == 100 && single.Olines[i].lsDeleted;
    EXPECT_EQ(points, 8);
    const TOLines full = Build(5, {0, 0}, {});
    EXPECT_TRUE(Arg(full, "IsCreatePt=").isEmpty());
    EXPECT_EQ(Arg(full, "Mode="), QStringLiteral("0"));
}

TEST_F(CreateDialog, PadVariantsShowTheirRowsAndWriteOnlyTheirKeys)
{
    TCreateQiaoHanJieGouWuFrm fm;
    fm.FormInitialize();
    EXPECT_EQ(fm.VisibleRows(7), 9); // "墩帽垫石1": a, b1, b2, W1 … W5
    fm.PageControl->setCurrentIndex(7);
    fm.ComboBox1->setCurrentIndex(4);
    EXPECT_EQ(fm.VisibleRows(7), 11);
    for (int c = 1; c <= 6; ++c)
        EXPECT_EQ(fm.IsColumnShown(7, c), c == 5) << c;
    EXPECT_EQ(fm.Cell(7, 0, 1), QStringLiteral("a1"));
    // The variant's sketch is the file drawn beside the program.
    EXPECT_TRUE(fm.PadSketchFile.endsWith(QStringLiteral("bmp/墩帽垫石5.bmp"))) << fm.PadSketchFile.toStdString();
    EXPECT_FALSE(fm.Sketch[7]->pixmap().isNull());
    fm.resize(900, 420);
    fm.grab().save(QDir(QCoreApplication::applicationDirPath()).filePath(u"review_dialog_pads.png"_qs));
    fm.SetCell(7, 5, 1, QStringLiteral("1.25"));
    ASSERT_TRUE(fm.Button3Click());
    const TOLines& o = fm.Olines;
    EXPECT_EQ(Arg(o, "Mode="), QStringLiteral("4"));
    EXPECT_EQ(Arg(o, "A1="), QStringLiteral("1.250000000000000"));
    for (const char* k : {"B1=", "A2=", "B2=", "W1=", "W2=", "W3=", "W4=", "W5=", "W6="})
        EXPECT_FALSE(Arg(o, k).isEmpty()) << k;
    EXPECT_TRUE(Arg(o, "A=").isEmpty());
    EXPECT_EQ(Arg(o, "CreateType="), QStringLiteral("6"));
    fm.ComboBox1->setCurrentIndex(2);
    EXPECT_EQ(fm.VisibleRows(7), 8);
}

TEST_F(CreateDialog, BadCellsAndImpossibleGeometryAreRefusedAndTheDialogStays)
{
    struct Case
    {
        int page, col, row;
        const char* text;
        const char16_t* message;
    };
    const Case cases[] = {
        {2, 1, 10, "0", u"锥坡点间距"},       // culvert cone spacing: would never end
        {3, 1, 8, "-1", u"锥坡点间距"},       // bridge cone spacing
        {2, 1, 10, "0.00001", u"锥坡点间距"}, // hundreds of thousands of points per toe
        {0, 6, 1, "180", u"斜交角度"},        // twin-deck pier at 180°
        {1, 9, 1, "0", u"斜交角度"},          // twin-deck abutment at 0°
        {4, 1, 1, "1,5", u"1,5"},             // not a number
    };
    for (const Case& c : cases) {
        MessageRecorder::current()->clear();
        TCreateQiaoHanJieGouWuFrm fm;
        fm.BasePt = {1, 1};
        fm.FormInitialize();
        fm.PageControl->setCurrentIndex(c.page);
        fm.SetCell(c.page, c.col, c.row, QString::fromLatin1(c.text));
        EXPECT_FALSE(fm.Button3Click()) << c.page;
        EXPECT_NE(fm.result(), QDialog::Accepted);
        EXPECT_TRUE(fm.Olines.isEmpty());
        EXPECT_TRUE(MessageRecorder::current()->lastText().contains(QString::fromUtf16(c.message)))
            << c.page << " " << MessageRecorder::current()->lastText().toStdString();
    }
}

TEST_F(CreateDialog, TheAngleIsStoredAsTypedAndAnOldObjectWithoutKeysShowsZero)
{
    const TOLines o =
        Build(0, {0, 0}, [](TCreateQiaoHanJieGouWuFrm& fm) { fm.SetCell(0, 6, 1, QStringLiteral("110")); });
    EXPECT_EQ(Arg(o, "Beta="), QStringLiteral("110"));
    TOLines bare = o;
    bare[1].pageName.clear();
    TCreateQiaoHanJieGouWuFrm fm;
    fm.Olines = bare;
    fm.FormInitialize();
    EXPECT_EQ(fm.PageControl->currentIndex(), 4);
    EXPECT_EQ(fm.Cell(4, 1, 1), QStringLiteral("0"));
    EXPECT_EQ(fm.Cell(4, 1, 6), QStringLiteral("0"));
}

TEST_F(CreateDialog, EachPierTypeChoiceUpdatesItsOwnPagesSketch)
{
    TCreateQiaoHanJieGouWuFrm fm;
    fm.FormInitialize();
    const QImage five = fm.Sketch[5]->pixmap().toImage(), six = fm.Sketch[6]->pixmap().toImage();
    ASSERT_FALSE(five.isNull());
    fm.Choice[5]->button(1)->click();
    EXPECT_NE(fm.Sketch[5]->pixmap().toImage(), five);
    EXPECT_EQ(fm.Sketch[6]->pixmap().toImage(), six);
    fm.DunShenType6->button(1)->click();
    EXPECT_NE(fm.Sketch[6]->pixmap().toImage(), six);
    fm.Sketch[5]->pixmap().toImage().save(
        QDir(QCoreApplication::applicationDirPath()).filePath(u"review_dialog_pier.png"_qs));
}

TEST_F(CreateDialog, RebuildingAnObjectFromItsOwnValuesDoesNotMoveIt)
{
    struct Case
    {
        int page;
        std::function<void(TCreateQiaoHanJieGouWuFrm&)> set;
    };
    const Case cases[] = {
        {1, [](TCreateQiaoHanJieGouWuFrm& fm) { fm.Choice[1]->button(1)->click(); }}, // abutment "小里程桥台"
        {1, {}},
        {2, {}},
        {3, [](TCreateQiaoHanJieGouWuFrm& fm) { fm.Choice[3]->button(1)->click(); }},
        {0, {}},
        {4, {}},
        {6, {}},
        {7, {}},
    };
    for (const Case& c : cases) {
        ClearMylinesStore();
        const TOLines built = Build(c.page, {7, 3}, c.set);
        ASSERT_GT(built.size(), 1) << c.page;
        AppendOlinesToMylines(built);
        TCreateQiaoHanJieGouWuFrm fm;
        fm.Olines = GetMylinesOlinesSet()[1];
        fm.FormInitialize();
        EXPECT_EQ(fm.PageControl->currentIndex(), c.page);
        ASSERT_TRUE(fm.Button3Click());
        const TOLinesSet page = GetMylinesOlinesSet();
        ASSERT_EQ(page.size(), 2) << c.page;
        const TUserDefPoint was = TQHJGWClass::GetBasePtOfQHJGWOLines(built),
                            now = TQHJGWClass::GetBasePtOfQHJGWOLines(page[1]);
        EXPECT_NEAR(now.X, was.X, 1e-9) << c.page;
        EXPECT_NEAR(now.Y, was.Y, 1e-9) << c.page;
        const TUserDefRect a = TOlinesHelper::GetLimit(built), b = TOlinesHelper::GetLimit(page[1]);
        EXPECT_NEAR(a.Left, b.Left, 1e-9) << c.page;
        EXPECT_NEAR(a.Top, b.Top, 1e-9) << c.page;
    }
    // The abutment turned about (Mode 1) opens on its page with its direction.
    const TOLines turned = Build(1, {0, 0}, [](TCreateQiaoHanJieGouWuFrm& fm) { fm.Choice[1]->button(1)->click(); });
    TCreateQiaoHanJieGouWuFrm fm;
    fm.Olines = turned;
    fm.FormInitialize();
    EXPECT_EQ(fm.PageControl->tabText(fm.PageControl->currentIndex()), QStringLiteral("双幅桥台平面布置"));
    EXPECT_EQ(fm.ChoiceIndex(1), 1);
    EXPECT_EQ(fm.Choice[1]->checkedButton()->text(), QStringLiteral("小里程桥台"));
}

TEST_F(CreateDialog, TemplateCommandsOpenTheirRailwayPageAndPlaceATemplate)
{
    struct Case
    {
        quint32 command;
        int page;
        const char16_t* title;
        const char16_t* caption;
        int kind;
    };
    const Case cases[] = {
        {105, 4, u"铁路基础模板参数化创建", u"铁路承台参数", kRailwayFoundationTemplateKind},
        {106, 5, u"铁路墩身模板参数化创建", u"铁路墩颈参数", kRailwayPierTemplateKind},
        {107, 7, u"铁路顶帽模板参数化创建", u"铁路顶帽参数", kRailwayTopCapTemplateKind},
    };
    for (const Case& c : cases) {
        placed.clear();
        drive = [&](TCreateQiaoHanJieGouWuFrm& fm) {
            EXPECT_EQ(fm.ShowTabId, c.page);
            EXPECT_FALSE(fm.IsForceQHJGW);
            EXPECT_EQ(fm.windowTitle(), QString::fromUtf16(c.title));
            EXPECT_EQ(VisibleTabs(fm), QStringList{QString::fromUtf16(c.caption)});
            EXPECT_TRUE(fm.Button3Click());
        };
        Run(c.command);
        ASSERT_GT(placed.size(), 1) << c.command;
        EXPECT_EQ(placed[1].LineGroupUseType, c.kind);
        EXPECT_EQ(GetString(placed[1].lineStr, QStringLiteral("IsForce=")), QStringLiteral("0"));
        EXPECT_EQ(Arg(placed, "IsForce="), QStringLiteral("0"));
        EXPECT_FALSE(GetString(placed[1].lineStr, QStringLiteral("MBName=")).isEmpty());
        EXPECT_EQ(GetMylinesOlinesSet().size(), 0);
    }
    // The pier body keeps its batter and its eight reference points.
    const TOLines& pier = placed;
    (void)pier;
    placed.clear();
    drive = [](TCreateQiaoHanJieGouWuFrm& fm) { EXPECT_TRUE(fm.Button3Click()); };
    Run(106);
    ASSERT_GT(placed.size(), 1);
    int points = 0;
    QString elevation;
    for (qsizetype i = 1; i < placed.size(); ++i) {
        points += placed[i].tag1 == 100 && placed[i].lsDeleted;
        if (elevation.isEmpty() && GetDouble(placed[i].lineStr, QStringLiteral("LineType="), 0) == 2)
            elevation = placed[i].pageName;
    }
    EXPECT_EQ(points, 8);
    EXPECT_EQ(GetString(elevation, QStringLiteral("N=")), QStringLiteral("25"));
    EXPECT_EQ(Arg(placed, "W="), QStringLiteral("5.800000000000000"));
    // A section of it at a depth grows as its batter says.
    TOLines plan;
    for (qsizetype i = 0; i < placed.size(); ++i)
        if (i == 0 || GetDouble(placed[i].lineStr, QStringLiteral("LineType="), 0) == 1)
            plan.append(placed[i]);
    TUserDefPoint base;
    const TOLines axes = TQHJGWClass::GetZhouLineOfQHJGWOLines(plan, base);
    plan.append(axes[1]);
    plan.append(axes[2]);
    const TOLines section = TTieLuMoBan::GetDunShenJieMianOfH(plan, 10, 25, 25);
    ASSERT_GT(section.size(), 1);
    EXPECT_NEAR(GetDouble(section[1].pageName, QStringLiteral("H="), 0), 4.5, 1e-12);
}

// 铁路基础模板 from its ribbon command: a size that is no length, an empty cell
// and a pile count of 0 are refused naming what was typed; nothing is placed.
TEST_F(CreateDialog, FoundationTemplateRefusesSizesThatAreNoLength)
{
    struct Case
    {
        int row;
        const char* text;
        const char16_t* message;
        const char* shown; // the default put back
    };
    const Case cases[] = {
        {1, "-14", u"“W”的值“-14”必须大于0，请重新输入！", "14"},
        {2, "0", u"“H”的值“0”必须大于0，请重新输入！", "9.1"},
        {3, "-1", u"“a”的值“-1”必须不小于0，请重新输入！", "4"},
        {1, "", u"请输入“W”的值！", "14"},
        {1, "1e999", u"“W”的值“1e999”不是有效的数值，请重新输入！", "14"},
        {1, "1e308", u"“W”的值“1e308”超出范围（-1E15至1E15），请重新输入！", "14"},
        {6, "0", u"“桩行数”的值“0”必须是1～100的整数，请重新输入！", "3"},
        {7, "100000", u"“桩列数”的值“100000”必须是1～100的整数，请重新输入！", "3"},
        // Piles that would stand outside the 14 × 9.1 cap.
        {5, "100", u"“r”的值“100”必须不大于W、H中较小者的一半（4.55），请重新输入！", "0.75"},
        {3, "6.5", u"桩超出承台：(桩列数−1)×a+2r = 14.5 大于“W”的值“14”，请重新输入“a”、“r”或“桩列数”！", "4"},
        {6, "4", u"桩超出承台：(桩行数−1)×b+2r = 11.4 大于“H”的值“9.1”，请重新输入“b”、“r”或“桩行数”！", "3"},
    };
    QStringList said;
    drive = [&](TCreateQiaoHanJieGouWuFrm& fm) {
        for (const Case& c : cases) {
            MessageRecorder::current()->clear();
            fm.SetCell(4, 1, c.row, QString::fromLatin1(c.text));
            EXPECT_FALSE(fm.Button3Click()) << c.text;
            said << MessageRecorder::current()->lastText();
            fm.SetCell(4, 1, c.row, QString::fromLatin1(c.shown));
        }
        fm.Button1Click();
    };
    Run(105);
    EXPECT_TRUE(placed.isEmpty());
    ASSERT_EQ(said.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(said[i], QString::fromUtf16(cases[i].message)) << cases[i].text;
}

TEST_F(CreateDialog, TemplateCommandsConvertASelectionInPlace)
{
    TOLines cap = CreateRectOlines({0, 0}, 10, 6);
    cap.append(CreateCircleLine({3, 3}, 0.5));
    cap.append(CreateCircleLine({7, 3}, 0.5));
    AppendOlinesToMylines(cap);
    Mylines().Lines[1].lsSelected = true;
    for (int i = 1; i < Mylines().Lines.size(); ++i)
        Mylines().Lines[i].lsSelected = true;
    Run(105);
    EXPECT_EQ(opened, 0);
    const TOLinesSet templates = GetMylinesOlinesSetOfUseType(kRailwayFoundationTemplateKind);
    ASSERT_EQ(templates.size(), 2);
    EXPECT_EQ(GetString(templates[1][1].lineStr, QStringLiteral("MBName=")), QStringLiteral("基础模板1"));
    EXPECT_EQ(GetMylinesOlinesSet().size(), 2);
}
