// The bar FE form opened by a double click on an element object, driven
// through its buttons: display, static calculation and the Midas stream.
#include "WorkbookExportScope.h"
#include "LibreOfficeSupport.h"
#include "PageKindCount.h"
#include "StreamFields.h"
#include "bars/AppfForm.h"
#include "bars/PropertySelFm.h"
#include "mainwindow/MainUnit.h"

#include "bars/AppfCalc.h"
#include "bars/EleLoads.h"
#include "bars/StreamText.h"
#include "desktop/DefaultProgram.h"
#include "excel/ExcelOutput.h"
#include "services/HostPaths.h"
#include "forms/EditorDialog.h"
#include "kinds/ObjectDispatcher.h"
#include "objects/GeoEquality.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageShell.h"
#include "pagestore/PageStoreUpdates.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTabWidget>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

TLine Seg(TUserDefPoint a, TUserDefPoint b, int kind)
{
    TLine l;
    l.SetPoint(0, a);
    l.SetPoint(1, b);
    l.LineGroupUseType = kind;
    return l;
}

TLine Ele(int k, TUserDefPoint a, TUserDefPoint b, int code = 2)
{
    TLine l = Seg(a, b, kEleObjectKind);
    l.LineGroupTag = k;
    l.tag1 = k;
    l.tag2 = k + 1;
    for (const auto& [key, v] : {std::pair{"a=", 0.01},
                                 {"iy=", 1e-4},
                                 {"ys=", 0.15},
                                 {"yx=", 0.15},
                                 {"em=", 2.06e8},
                                 {"!=", double(code)},
                                 {"asmNum=", 1.0}})
        SetLineValue(l, QString::fromLatin1(key), v);
    return l;
}

TOLines SupportAt(TUserDefPoint at, int type)
{
    TLine l = Seg(at, {at.X, at.Y - 0.2}, kSupportKind);
    SetLineValue(l, QStringLiteral("supportType="), type);
    return {TLine(), l};
}

TOLines NodeLoad(TUserDefPoint at, double p)
{
    TLine l = Seg({at.X, at.Y + 1}, at, kJointLoadKind);
    SetLineValue(l, QStringLiteral("p="), p);
    return {TLine(), l};
}

double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }

class AppfFormTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MessageRecorder::current()->clear();
        pm.CreateNewProject(QStringLiteral("工程1.zeri"));
        m_oldRunner = SetEditorFormRunner([this](QDialog& d) {
            if (auto* sel = dynamic_cast<TpropertySelFm*>(&d); sel && driveSelector) {
                driveSelector(*sel);
                return sel->result();
            }
            auto* fm = dynamic_cast<TAppfForm*>(&d);
            if (!fm)
                return int(QDialog::Rejected);
            drive(*fm);
            return fm->result();
        });
        m_oldSink = SetStreamTextSink([this](const QStringList& lines, bool copy) {
            shown = lines;
            copied = copy;
        });
    }
    void TearDown() override
    {
        SetEditorFormRunner(m_oldRunner);
        SetStreamTextSink(m_oldSink);
        ClearMylinesStore();
    }
    // A beam of two elements on a pin and a roller with 10 kN at mid-span.
    TOLines Model()
    {
        AppendOlinesToMylines({TLine(), Ele(1, {0, 0}, {2, 0}), Ele(2, {2, 0}, {4, 0})});
        AppendOlinesToMylines(SupportAt({0, 0}, 2));
        AppendOlinesToMylines(SupportAt({4, 0}, 1));
        AppendOlinesToMylines(NodeLoad({2, 0}, 10));
        return GetMylinesOlinesSet()[1];
    }
    void Open(const TOLines& o)
    {
        TOLines copy = o;
        ActiveOlinesForm(copy);
    }

    TProjectManager& pm = ProjectManager();
    TMainForm form{pm};
    std::function<void(TAppfForm&)> drive;
    std::function<void(TpropertySelFm&)> driveSelector;
    QStringList shown;
    bool copied = false;

private:
    TEditorFormRunner m_oldRunner;
    TStreamTextSink m_oldSink;
};

} // namespace

TEST_F(AppfFormTest, CalculationWritesResultsAndAppendsTheMomentCopy)
{
    const TOLines model = Model();
    bool opened = false;
    drive = [&](TAppfForm& fm) {
        opened = true;
        EXPECT_EQ(fm.windowTitle(), QStringLiteral("杆件有限元对象"));
        EXPECT_EQ(fm.PageControl1->count(), 3);
        EXPECT_EQ(fm.supportOlines.size(), 3);
        EXPECT_TRUE(fm.CheckBox2->isChecked());
        EXPECT_FALSE(fm.CheckBox1->isChecked());
        EXPECT_EQ(fm.ComboBox2->count(), 8);
        fm.Button5->click();
    };
    Open(model);
    ASSERT_TRUE(opened);
    // The calculation report goes to the result window, not to the clipboard:
    // the results, then the model data and the solved loads.
    EXPECT_FALSE(copied);
    const QString report = shown.join(u'\n');
    qsizetype at = 0;
    for (const char16_t* banner : {u"结构位移", u"单元截面内力", u"单元截面应力", u"节点约束信息", u"单元节点坐标信息",
                                   u"单元材料与截面特性信息", u"单元荷载信息"}) {
        const qsizetype next = report.indexOf(QString::fromUtf16(banner), at);
        EXPECT_GT(next, at - 1) << QString::fromUtf16(banner).toStdString();
        at = std::max(at, next);
    }
    EXPECT_TRUE(shown.contains(QStringLiteral("约束节点总数NJ:2")));
    EXPECT_TRUE(shown.contains(QStringLiteral("节点荷载总数：1")));
    EXPECT_EQ(CountOfKind(kEleObjectKind), 2);
    EXPECT_EQ(CountOfKind(kSupportKind), 4);
    const TOLinesSet page = GetMylinesOlinesSet();
    TOLines solved;
    for (qsizetype i = 1; i < page.size(); ++i)
        if (page[i][1].LineGroupUseType == kEleObjectKind && page[i][1].Points[0].Y == 0)
            solved = page[i];
    ASSERT_EQ(solved.size(), 3);
    // Reactions 5 and 5 kN; midspan moment 10 kN·m.
    EXPECT_NEAR(Key(solved[1], "f2="), 5, 1e-6);
    EXPECT_NEAR(std::abs(Key(solved[1], "f6=")), 10, 1e-6);
    EXPECT_EQ(Key(solved[1], "uL="), 1);
}

TEST_F(AppfFormTest, FailedCheckShowsTheReportAndCalculatesNothing)
{
    TOLines model = Model();
    AppendOlinesToMylines(NodeLoad({1, 0}, 3)); // a node load between joints
    drive = [&](TAppfForm& fm) { fm.Button5->click(); };
    Open(model);
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0], kAppfCheckHeader);
    EXPECT_FALSE(copied);
    EXPECT_EQ(CountOfKind(kEleObjectKind), 1);
}

TEST_F(AppfFormTest, DisplayChoicesGoIntoThePageAndTheMidasStreamIsShown)
{
    const TOLines model = Model();
    drive = [&](TAppfForm& fm) {
        fm.Edit2->setText(QStringLiteral("0"));
        fm.RadioGroup1->button(5)->click();
        // Not a number: kept as typed (结构计算 refuses it by name), not replaced.
        fm.Edit2->setText(QStringLiteral("abc"));
        EXPECT_EQ(fm.Edit2->text(), QStringLiteral("abc"));
        fm.Edit2->setText(QStringLiteral("0"));
        fm.Button10->click();
        EXPECT_TRUE(fm.Button6->isEnabled());
    };
    Open(model);
    // The edited object replaces the one opened (at the end of the page).
    TOLines stored;
    const TOLinesSet page = GetMylinesOlinesSet();
    for (qsizetype i = 1; i < page.size(); ++i)
        if (page[i][1].LineGroupUseType == kEleObjectKind)
            stored = page[i];
    ASSERT_EQ(stored.size(), 3);
    EXPECT_EQ(Key(stored[1], "elementMark="), 5);
    EXPECT_EQ(Key(stored[2], "fdIndex="), 3);
    EXPECT_EQ(Key(stored[2], "maxH="), 10);
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_TRUE(copied);
    EXPECT_EQ(shown.first(), QStringLiteral("*VERSION    "));
    EXPECT_TRUE(shown.contains(QStringLiteral("2,0,0,-10,0,0,0,")));
    EXPECT_TRUE(shown.contains(QStringLiteral("1,111000")));
    EXPECT_EQ(shown.last(), QStringLiteral("*ENDDATA"));
}

// The Midas stream loads and combines the self weight only when "计算自重"
// is ticked, and declares its version once.
TEST_F(AppfFormTest, TheMidasStreamTakesTheSelfWeightAsTicked)
{
    Model();
    for (const bool ticked : {false, true}) {
        SCOPED_TRACE(ticked);
        shown.clear();
        drive = [&](TAppfForm& fm) {
            fm.CheckBox1->setChecked(ticked);
            fm.Button10->click();
        };
        TOLines model;
        for (const TOLines& o : GetMylinesOlinesSet())
            if (o.size() > 1 && o[1].LineGroupUseType == kEleObjectKind)
                model = o;
        Open(model);
        ASSERT_FALSE(shown.isEmpty());
        EXPECT_EQ(shown.filter(QStringLiteral("*SELFWEIGHT")).size(), ticked ? 1 : 0);
        EXPECT_EQ(shown.filter(QStringLiteral("*VERSION")).size(), 1);
        const qsizetype comb = shown.indexOf(QStringLiteral("NAME=组合荷载, GEN, ACTIVE, 0, 0, , 0, 0"));
        ASSERT_GE(comb, 0);
        ASSERT_GT(shown.size(), comb + 1);
        EXPECT_EQ(shown[comb + 1].contains(QStringLiteral("自重")), ticked) << shown[comb + 1].toStdString();
        EXPECT_TRUE(shown[comb + 1].contains(QStringLiteral("ST, 节点荷载, 1")));
    }
}

TEST_F(AppfFormTest, SpaceSupportsLeaveOnlyTheDisplayPage)
{
    AppendOlinesToMylines({TLine(), Ele(1, {0, 0}, {2, 0})});
    TOLines s = SupportAt({0, 0}, 2);
    SetLineValue(s[1], QStringLiteral("type="), 1);
    AppendOlinesToMylines(s);
    const TOLines before = GetMylinesOlinesSet()[1];
    drive = [&](TAppfForm& fm) {
        EXPECT_EQ(fm.PageControl1->indexOf(fm.TabSheet1), -1);
        fm.RadioGroup1->button(3)->click();
    };
    Open(before);
    EXPECT_EQ(GetMylinesOlinesSet()[1][1].lineStr, before[1].lineStr);
}

TEST_F(AppfFormTest, HelpOpensTheOwnPageOrSaysThereIsNone)
{
    QStringList opened;
    const TDefaultProgramOpener old = SetDefaultProgramOpener([&](const QString& f) {
        opened << f;
        return true;
    });
    const TOLines model = Model();
    drive = [&](TAppfForm& fm) { fm.Button3->click(); };
    Open(model);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened[0].endsWith(QStringLiteral("平面杆件结构计算.html#structure")));
    EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty());

    QTemporaryDir empty;
    SetHostAppPath(empty.path());
    Open(model);
    SetHostAppPath({});
    SetDefaultProgramOpener(old);
    EXPECT_EQ(opened.size(), 1);
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("无帮助文件!"));
}

TEST_F(AppfFormTest, AnsysButtonWritesThePlaneStreamAndTheSectionNumbers)
{
    const TOLines model = Model();
    drive = [&](TAppfForm& fm) {
        ASSERT_TRUE(fm.Button6->isEnabled());
        fm.CheckBox1->setChecked(true);
        fm.Button6->click();
    };
    Open(model);
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_TRUE(copied);
    EXPECT_EQ(shown.first(), QStringLiteral("       !平面杆件结构静力分析"));
    EXPECT_TRUE(shown.contains(QStringLiteral("ACEL,,1               !计算结构自重")));
    EXPECT_TRUE(shown.contains(QStringLiteral("FK,6,FY,-10    !节点在Y方向的节点力")));
    EXPECT_TRUE(
        shown.contains(QStringLiteral("DK,5,UY,,,,UZ  !这是一个竖向活动支座，Y向位移被约束，同时也约束了Z向的线位移")));

    // A model that fails its check shows the problems instead of a stream.
    shown.clear();
    AppendOlinesToMylines(NodeLoad({1, 0}, 3));
    const TOLinesSet page = GetMylinesOlinesSet();
    for (qsizetype i = 1; i < page.size(); ++i)
        if (page[i][1].LineGroupUseType == kEleObjectKind)
            Open(page[i]);
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown[0], kAppfCheckHeader);
    EXPECT_FALSE(copied);
}

// "计算温度变化" puts the elements' even temperature into the ANSYS stream:
// every corner of both ends of each beam, with the coefficient "@=" × 1e-5.
TEST_F(AppfFormTest, AnsysStreamCarriesTheTemperatureCaseWhenItIsChecked)
{
    AppendOlinesToMylines(SetEleTemperature({TLine(), Ele(1, {0, 0}, {2, 0}), Ele(2, {2, 0}, {4, 0})}, 25, 25, 1.2));
    AppendOlinesToMylines(SupportAt({0, 0}, 2));
    AppendOlinesToMylines(SupportAt({4, 0}, 1));
    const TOLines model = GetMylinesOlinesSet()[1];
    for (const bool temperature : {true, false}) {
        SCOPED_TRACE(temperature);
        shown.clear();
        drive = [&](TAppfForm& fm) {
            fm.CheckBox4->setChecked(temperature);
            fm.Button6->click();
        };
        Open(model);
        ASSERT_FALSE(shown.isEmpty()) << MessageRecorder::current()->lastText().toStdString();
        const QStringList bfe = shown.filter(QStringLiteral("BFE,"));
        if (!temperature) {
            EXPECT_TRUE(bfe.isEmpty());
            continue;
        }
        ASSERT_EQ(bfe.size(), 4);
        for (const QString& l : bfe)
            EXPECT_TRUE(l.contains(QStringLiteral(",TEMP,")) && l.contains(QStringLiteral("25,25,25,25")))
                << l.toStdString();
        const QStringList alpha = shown.filter(QStringLiteral("MP,ALPX,1,"));
        ASSERT_EQ(alpha.size(), 1);
        EXPECT_NEAR(alpha[0].section(u',', 3, 3).section(u' ', 0, 0).toDouble(), 1.2e-5, 1e-18);
    }
}

// The frame around the model, a reference-plane indicator placing the
// beam in plane ZY at X = 3, and a restraint data line in a link object
// without "GT=" (a main structure).
void AddFrameWithSpatialLinks()
{
    TOLines frame{TLine()};
    const TUserDefPoint c[4] = {{-5, -5}, {9, -5}, {9, 5}, {-5, 5}};
    for (int i = 0; i < 4; ++i)
        frame.append(Seg(c[i], c[(i + 1) % 4], kRectangleKind));
    AppendOlinesToMylines(frame);
    TLine ind = Seg({-1, -1}, {0, 0}, 858);
    for (const auto& [key, v] : {std::pair{"GT=", 7.0}, {"coord=", 1.0}, {"X=", 3.0}})
        SetLineValue(ind, QString::fromLatin1(key), v);
    AppendOlinesToMylines({TLine(), ind});
    TLine data = Seg({-2, -1}, {-1, -2}, 858);
    SetLineValue(data, QStringLiteral("LDRS="), 1);
    SetLineValue(data, QStringLiteral("UZ="), 100);
    AppendOlinesToMylines({TLine(), data});
}

TEST_F(AppfFormTest, AnsysButtonWritesTheSpatialStreamWhenLinkObjectsLieInTheFrame)
{
    const TOLines model = Model();
    AddFrameWithSpatialLinks();
    bool driven = false;
    drive = [&](TAppfForm& fm) {
        driven = true;
        ASSERT_TRUE(fm.Button6->isEnabled());
        fm.Button6->click();
    };
    Open(model);
    ASSERT_TRUE(driven);
    ASSERT_FALSE(shown.isEmpty()) << MessageRecorder::current()->lastText().toStdString();
    EXPECT_TRUE(copied);
    EXPECT_EQ(shown.first(), QStringLiteral("!Tarvola之ANSYS命令流生成器"));
    const qsizetype at = shown.indexOf(QStringLiteral("k,1,3,0,0"));
    ASSERT_GT(at, 0);
    EXPECT_EQ(shown.mid(at, 3),
              (QStringList{QStringLiteral("k,1,3,0,0"), QStringLiteral("k,2,3,0,2"), QStringLiteral("k,3,3,0,4")}));
    // Each beam's orientation keypoints on the normal of the plane ZY (-X),
    // the restraint's keypoint after theirs.
    EXPECT_TRUE(shown.contains(QStringLiteral("LATT,1,1,1,,4,5")));
    EXPECT_EQ(shown.at(shown.indexOf(QStringLiteral("LATT,1,1,1,,4,5")) - 1), QStringLiteral("k,5,2,0,2"));
    EXPECT_TRUE(shown.contains(QStringLiteral("DK,8,UZ      !定义Z向约束位移")));
}

TEST_F(AppfFormTest, AnsysButtonRefusesASecondMainStructureInTheFrame)
{
    const TOLines model = Model();
    AddFrameWithSpatialLinks();
    TLine main = Seg({6, 1}, {4, 0}, 858);
    SetLineValue(main, QStringLiteral("GT="), 0);
    AppendOlinesToMylines({TLine(), main});
    // A main structure outside the frame does not count.
    TLine outside = Seg({20, 1}, {21, 0}, 858);
    SetLineValue(outside, QStringLiteral("GT="), 0);
    AppendOlinesToMylines({TLine(), outside});
    const TOLinesSet before = GetMylinesOlinesSet();
    PageShell().IsPageModified = false;
    drive = [](TAppfForm& fm) { fm.Button6->click(); };
    Open(model);
    EXPECT_TRUE(shown.isEmpty());
    ASSERT_EQ(MessageRecorder::current()->entries().size(), 1);
    const auto& e = MessageRecorder::current()->entries().first();
    EXPECT_EQ(e.text, QStringLiteral("有多条主结构对象!"));
    EXPECT_EQ(e.flags & MB_ICONWARNING, MB_ICONWARNING);
    // Nothing was written into the page.
    const TOLinesSet after = GetMylinesOlinesSet();
    ASSERT_EQ(after.size(), before.size());
    for (qsizetype i = 1; i < after.size(); ++i)
        EXPECT_TRUE(IsSameOlinesWithProperty(after[i], before[i])) << i;
    EXPECT_FALSE(PageShell().IsPageModified);

    // Without the second one inside the frame the stream is written again.
    const TOLinesSet page = GetMylinesOlinesSet();
    ClearMylinesStore();
    for (qsizetype i = 1; i < page.size(); ++i)
        if (!(page[i][1].LineGroupUseType == 858 && page[i][1].ExtractPoint(0) == TUserDefPoint{6, 1}))
            AppendOlinesToMylines(page[i]);
    MessageRecorder::current()->clear();
    Open(model);
    EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty())
        << MessageRecorder::current()->lastText().toStdString();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_TRUE(shown.contains(QStringLiteral("k,1,3,0,0")));
}

// The beam solved through the form, then its element tables taken to a
// workbook through the element selector and read by a spreadsheet program.
// By hand, 10 kN at the middle of a 4 m simple beam: shear P/2 = 5 kN,
// moment PL/4 = 10 kN·m under the load, zero at the supports; deflection
// PL³/48EI = 10·4³/(48·2.06e8·1e-4) m = 0.64725 mm at the middle.
TEST_F(AppfFormTest, SolvedForcesAndDisplacementsReadBackInLibreOffice)
{
    if (LibreOfficeProgram().isEmpty())
        GTEST_SKIP() << "no LibreOffice";
    const TOLines model = Model();
    drive = [](TAppfForm& fm) { fm.Button5->click(); };
    Open(model);
    ASSERT_EQ(CountOfKind(kEleObjectKind), 2);

    QTemporaryDir dir;
    QStringList opened;
    const TWorkbookExportScope workbooks(dir.path(), opened);
    // A selector around the solved beam (its moment copy lies elsewhere).
    TOLines selector{TLine()};
    const TUserDefPoint c[4] = {{-1, -0.5}, {5, -0.5}, {5, 0.5}, {-1, 0.5}};
    for (int i = 0; i < 4; ++i)
        selector.append(Seg(c[i], c[(i + 1) % 4], kObjectSelectorKind));
    SetLineValue(selector[1], QStringLiteral("selectObjectType="), 1);
    AppendOlinesToMylines(selector);
    driveSelector = [](TpropertySelFm& fm) {
        fm.Button4->click(); // forces
        fm.Button6->click(); // displacements
    };
    Open(selector);
    ASSERT_EQ(opened.size(), 2) << MessageRecorder::current()->lastText().toStdString();

    auto rows = [&](const QString& file) {
        return ReadCsvRows(
            ConvertWithLibreOffice(file, QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"), dir.path()));
    };
    const QList<QStringList> forces = rows(opened[0]);
    ASSERT_GE(forces.size(), 3);
    EXPECT_EQ(forces[0].value(7).trimmed(), QStringLiteral("Mj(kN.m)"));
    for (int r = 1; r <= 2; ++r) {
        const QStringList& f = forces[r];
        const bool first = f.value(1) == QStringLiteral("1");
        EXPECT_NEAR(f.value(2).toDouble(), 0, 1e-6);                        // Ni
        EXPECT_NEAR(std::abs(f.value(3).toDouble()), 5, 5e-4);              // Qi
        EXPECT_NEAR(std::abs(f.value(4).toDouble()), first ? 0 : 10, 5e-4); // Mi
        EXPECT_NEAR(std::abs(f.value(6).toDouble()), 5, 5e-4);              // Qj
        EXPECT_NEAR(std::abs(f.value(7).toDouble()), first ? 10 : 0, 5e-4); // Mj
    }
    const QList<QStringList> moves = rows(opened[1]);
    ASSERT_GE(moves.size(), 3);
    for (int r = 1; r <= 2; ++r) {
        const bool first = moves[r].value(1) == QStringLiteral("1");
        // The middle node: element 1's j end, element 2's i end, in mm.
        EXPECT_NEAR(std::abs(moves[r].value(first ? 6 : 3).toDouble()), 0.64725, 5e-4);
        EXPECT_NEAR(moves[r].value(first ? 3 : 6).toDouble(), 0, 5e-4);
    }
}
// Two inclined bars of 2.83 m from pins at (0, 0) and (4, 0) to (2, 2)
// carrying 100 kN there, made universal members "N1" through the selector,
// solved through the form, their tables read by a spreadsheet program. By
// hand each bar is pressed by P / (2·sin 45°) = 70.711 kN; a temporary
// structure allows 1.3 × 778 kN pulled and 1.3 × 685 kN pressed.
TEST_F(AppfFormTest, UniversalMemberTablesOfASolvedTrussReadBackInLibreOffice)
{
    if (LibreOfficeProgram().isEmpty())
        GTEST_SKIP() << "no LibreOffice";
    AppendOlinesToMylines({TLine(), Ele(1, {0, 0}, {2, 2}), Ele(2, {2, 2}, {4, 0})});
    AppendOlinesToMylines(SupportAt({0, 0}, 2));
    AppendOlinesToMylines(SupportAt({4, 0}, 2));
    AppendOlinesToMylines(NodeLoad({2, 2}, 100));
    TOLines selector{TLine()};
    const TUserDefPoint c[4] = {{-1, -0.5}, {5, -0.5}, {5, 2.5}, {-1, 2.5}};
    for (int i = 0; i < 4; ++i)
        selector.append(Seg(c[i], c[(i + 1) % 4], kObjectSelectorKind));
    SetLineValue(selector[1], QStringLiteral("selectObjectType="), 1);
    AppendOlinesToMylines(selector);
    driveSelector = [](TpropertySelFm& fm) {
        fm.RadioButton3->click();
        fm.UniversalButtons[0]->click();
    };
    Open(selector);
    auto truss = [] {
        for (const TOLines& o : GetMylinesOlinesSet())
            if (o.size() == 3 && o[1].LineGroupUseType == kEleObjectKind && o[1].Points[0].Y == 0)
                return o;
        return TOLines();
    };
    ASSERT_EQ(Key(truss().value(1), "TG="), 1);
    drive = [](TAppfForm& fm) { fm.Button5->click(); };
    Open(truss());
    ASSERT_NEAR(std::abs(Key(truss().value(1), "f4=")), 100 / std::sqrt(2.0), 1e-3)
        << MessageRecorder::current()->lastText().toStdString();

    QTemporaryDir dir;
    QStringList opened;
    const TWorkbookExportScope workbooks(dir.path(), opened);
    driveSelector = [](TpropertySelFm& fm) {
        fm.Button55->click(); // parameters
        fm.Button56->click(); // forces
        fm.Button57->click(); // largest forces
    };
    Open(selector);
    ASSERT_EQ(opened.size(), 3) << MessageRecorder::current()->lastText().toStdString();
    auto rows = [&](const QString& file) {
        return ReadCsvRows(
            ConvertWithLibreOffice(file, QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"), dir.path()));
    };
    // Each table leads with a running number; the solved forces are kept to
    // 0.01 kN.
    const double n = -100 / std::sqrt(2.0);
    const QList<QStringList> params = rows(opened[0]);
    ASSERT_GE(params.size(), 3);
    for (int r = 1; r <= 2; ++r) {
        EXPECT_NEAR(params[r].value(4).toDouble(), 1.3 * 778, 1e-6) << r;
        EXPECT_NEAR(params[r].value(5).toDouble(), 1.3 * 685, 1e-6) << r;
    }
    for (int t = 1; t <= 2; ++t) {
        const QList<QStringList> forces = rows(opened[t]);
        ASSERT_GE(forces.size(), 3) << t;
        EXPECT_EQ(forces[0].value(4), QStringLiteral("实际轴力(kN)"));
        for (int r = 1; r <= 2; ++r) {
            EXPECT_NEAR(forces[r].value(4).toDouble(), n, 5e-3) << t << "," << r;
            // Both allowables in the table of all members, the one that
            // applies in the table of the largest.
            EXPECT_NEAR(forces[r].value(5).toDouble(), t == 1 ? 1.3 * 778 : 0, 1e-6) << t << "," << r;
            EXPECT_NEAR(forces[r].value(6).toDouble(), 1.3 * 685, 1e-6) << t << "," << r;
            EXPECT_EQ(forces[r].value(7), QStringLiteral("通过")) << t << "," << r;
        }
    }
}

// What a stream tells of the model, read by this test from the stream's own
// syntax: joints in drawing coordinates, elements, section area, modulus,
// node loads by joint and the joints held.
struct TStreamModel
{
    QList<QPointF> Joints;
    int Elements = 0;
    double Area = 0, Modulus = 0;
    QMap<std::pair<double, double>, double> Loads; // downward positive
    int FixedJoints = 0, HeldJoints = 0;
};

using streamtext::Fields;

// Midas: the model lies in the X-Z plane (drawing Y is Z).
TStreamModel ReadMct(const QStringList& text)
{
    TStreamModel m;
    QString block;
    QMap<int, QPointF> joints;
    for (const QString& raw : text) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1Char('*'))) {
            block = line.section(QLatin1Char(' '), 0, 0).section(QLatin1Char(','), 0, 0);
            continue;
        }
        const QStringList f = Fields(line);
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        if (block == QLatin1String("*NODE") && f.size() == 4) {
            EXPECT_EQ(f[2].toDouble(), 0) << qPrintable(line);
            joints[f[0].toInt()] = {f[1].toDouble(), f[3].toDouble()};
        } else if (block == QLatin1String("*ELEMENT") && f.value(1) == QLatin1String("BEAM"))
            ++m.Elements;
        else if (block == QLatin1String("*MATERIAL"))
            m.Modulus = f.value(10).toDouble();
        else if (line.startsWith(QLatin1String("OPOLY="))) {
            const QStringList p = Fields(line.mid(6));
            for (qsizetype k = 0; k + 1 < p.size(); k += 2) { // shoelace
                const qsizetype n = (k + 2) % p.size();
                m.Area += (p[k].toDouble() * p[n + 1].toDouble() - p[n].toDouble() * p[k + 1].toDouble()) / 2;
            }
        } else if (block == QLatin1String("*CONSTRAINT") && f.size() == 2) {
            ++m.HeldJoints;
            m.FixedJoints += f[1] == QLatin1String("111111");
        }
    }
    for (const QString& raw : text) {
        const QStringList f = Fields(raw);
        if (raw.trimmed().startsWith(QLatin1String("*CONLOAD")))
            block = QStringLiteral("*CONLOAD");
        else if (raw.trimmed().startsWith(QLatin1Char('*')))
            block.clear();
        else if (block == QLatin1String("*CONLOAD") && f.size() >= 7) {
            const QPointF at = joints.value(f[0].toInt());
            m.Loads[{at.x(), at.y()}] -= f[3].toDouble();
        }
    }
    m.Joints = joints.values();
    return m;
}

// ANSYS: keypoints K,n,x,y (support and load keypoints coincide with the
// joints and are merged), lines L between keypoints, real constants R.
TStreamModel ReadApdl(const QStringList& text)
{
    TStreamModel m;
    QMap<int, QPointF> keys;
    for (const QString& raw : text) {
        const QStringList f = Fields(raw);
        const QString cmd = f.value(0).toUpper();
        if (cmd == QLatin1String("K") && f.size() >= 4) {
            const QPointF p(f[2].toDouble(), f[3].toDouble());
            keys[f[1].toInt()] = p;
            if (!m.Joints.contains(p))
                m.Joints << p;
        } else if (cmd == QLatin1String("L"))
            ++m.Elements;
        else if (cmd == QLatin1String("R"))
            m.Area = f.value(2).toDouble();
        else if (cmd == QLatin1String("MP") && f.value(1).toUpper() == QLatin1String("EX"))
            m.Modulus = f.value(3).toDouble();
        else if (cmd == QLatin1String("FK") && f.value(2).toUpper() == QLatin1String("FY")) {
            const QPointF at = keys.value(f[1].toInt());
            m.Loads[{at.x(), at.y()}] -= f[3].toDouble();
        } else if (cmd == QLatin1String("DK")) {
            ++m.HeldJoints;
            m.FixedJoints += f.contains(QStringLiteral("RotZ"));
        }
    }
    return m;
}

// A portal frame of a rectangular 0.2 m x 0.5 m section, fixed at the left
// foot, pinned at the right, 10 kN down on the left corner.
TEST_F(AppfFormTest, CommandStreamsCarryThePortalFrameAsDrawn)
{
    const double w = 0.2, h = 0.5, e = 3.45e7;
    auto ele = [&](int k, TUserDefPoint a, TUserDefPoint b) {
        TLine l = Ele(k, a, b);
        for (const auto& [key, v] : {std::pair{"xgLx=", 502.0},
                                     {"W1=", w},
                                     {"H1=", h},
                                     {"a=", w * h},
                                     {"iy=", w * h * h * h / 12},
                                     {"em=", e}})
            SetLineValue(l, QString::fromLatin1(key), v);
        return l;
    };
    AppendOlinesToMylines({TLine(), ele(1, {0, 0}, {0, 3}), ele(2, {0, 3}, {4, 3}), ele(3, {4, 3}, {4, 0})});
    // A fixed support is drawn across the member, its middle on the joint.
    TLine fixed = Seg({-0.2, 0}, {0.2, 0}, kSupportKind);
    SetLineValue(fixed, QStringLiteral("supportType="), 3);
    AppendOlinesToMylines({TLine(), fixed});
    AppendOlinesToMylines(SupportAt({4, 0}, 2));
    AppendOlinesToMylines(NodeLoad({0, 3}, 10));

    const struct
    {
        const char* name;
        QPushButton* TAppfForm::*button;
        TStreamModel (*read)(const QStringList&);
    } streams[] = {{"Midas", &TAppfForm::Button10, ReadMct}, {"ANSYS", &TAppfForm::Button6, ReadApdl}};
    for (const auto& s : streams) {
        SCOPED_TRACE(s.name);
        shown.clear();
        drive = [&](TAppfForm& fm) { (fm.*s.button)->click(); };
        for (const TOLines& o : GetMylinesOlinesSet())
            if (o.size() > 1 && o[1].LineGroupUseType == kEleObjectKind)
                Open(o);
        ASSERT_FALSE(shown.isEmpty()) << MessageRecorder::current()->lastText().toStdString();
        const TStreamModel m = s.read(shown);
        QList<QPointF> joints = m.Joints;
        std::sort(joints.begin(), joints.end(),
                  [](const QPointF& a, const QPointF& b) { return std::pair(a.x(), a.y()) < std::pair(b.x(), b.y()); });
        EXPECT_EQ(joints, (QList<QPointF>{{0, 0}, {0, 3}, {4, 0}, {4, 3}}));
        EXPECT_EQ(m.Elements, 3);
        EXPECT_NEAR(m.Area, 0.1, 1e-9);
        EXPECT_DOUBLE_EQ(m.Modulus, 3.45e7);
        EXPECT_EQ(m.Loads, (QMap<std::pair<double, double>, double>{{{0.0, 3.0}, 10.0}}));
        EXPECT_EQ(m.HeldJoints, 2);
        EXPECT_EQ(m.FixedJoints, 1);
    }
}
