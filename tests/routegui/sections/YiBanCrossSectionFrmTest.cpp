#include "LibreOfficeSupport.h"
#include "PageKindCount.h"
#include "commands/CadCommands.h"
#include "formhost/FormRunner.h"
#include "mainwindow/MainUnit.h"
#include "sections/YiBanCrossSectionFrm.h"

#include "GeometryInstall.h"
#include "alignment/RouteProject.h"
#include "alignment/VerticalSectionP.h"
#include "sections/CrossSectionArrayP.h"
#include "sections/CrossSectionP.h"
#include "select/OlinesSelect.h"

#include "desktop/DefaultProgram.h"
#include "forms/ColorBoxLink.h"
#include "forms/MemoFrame.h"
#include "excel/ExcelOutput.h"
#include "kernel/LineConstruct.h"
#include "objects/GeoObjects.h"
#include "table/DrawGridP.h"
#include "workbook/WorkbookReader.h"
#include "cad/DxfReader.h"
#include "kinds/ObjectDispatcher.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "services/HostPaths.h"

#include <QFileInfo>
#include <QAction>
#include <QButtonGroup>
#include <QClipboard>
#include <QGuiApplication>
#include <QCheckBox>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QFile>
#include <cmath>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QMenu>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QLineF>
#include <QTableWidget>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace {

TLine Seg(double x1, double y1, double x2, double y2) { return GetLineFromTwoPoint({x1, y1}, {x2, y2}); }

TOLines Of(std::initializer_list<TLine> lines, int kind)
{
    TOLines o{TLine()};
    for (TLine l : lines) {
        l.LineGroupUseType = kind;
        o.append(l);
    }
    return o;
}

// A roadbed drawn from (-10, 0) to (10, 0) with a crown at (0, 0.5).
TOLines Section(bool isMode, const QString& extra = {})
{
    TOLines drawn = Of({Seg(-10, 0, 0, 0.5), Seg(0, 0.5, 10, 0)}, 0);
    TOLines o = TCrossSection::ForceOlinesToCrossSectionOlines(drawn, {}, isMode);
    o[1].lineStr += extra;
    return o;
}

QString Delim(const char* key, const QString& value)
{
    QString s;
    Parse(s, QString::fromLatin1(key), value);
    return s;
}

// A route running north over 1000 m and a grade from (0, 100) to (1000, 110).
void RouteAndProfileOnPage()
{
    TLine l = Seg(0, 0, 0, 1000);
    SetLineValue(l, QStringLiteral("tcType="), 49);
    SetLineValue(l, QStringLiteral("segCount="), 1);
    AppendOlinesToMylines(Of({l}, 1605));
    TOLines pts{TLine()};
    for (const auto& [k, h] : {std::pair{0.0, 100.0}, std::pair{1000.0, 110.0}}) {
        TLine g = Seg(0, 0, 10, 0);
        for (const auto& [key, v] :
             {std::pair{"K=", k}, std::pair{"LenDis=", k}, std::pair{"H=", h}, std::pair{"R=", 0.0}})
            Parse(g.lineStr, QString::fromLatin1(key), FloatToStr(v));
        pts.append(g);
    }
    TVerticalSection v;
    v.SetTurningData(pts);
    AppendOlinesToMylines(v.SaveToOlines());
}

TOLines Indicator(double x, double y) { return Of({Seg(x, y, x, y + 2)}, kPointAnnotationKind); }

class SectionForm : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MessageRecorder::current()->clear();
        pm.CreateNewProject(QStringLiteral("工程1.zeri"));
        // The route and profile pickers read the project's pages, as in the program.
        RouteProject::SetPagesProvider([] { return ProjectPagesWithShownPage(); });
        m_old = SetFormRunner([this](QDialog& d) {
            auto* fm = dynamic_cast<TYiBanCrossSection_Frm*>(&d);
            EXPECT_NE(fm, nullptr);
            if (fm && drive)
                drive(*fm);
            return d.result() == QDialog::Accepted ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
    }
    void TearDown() override
    {
        SetFormRunner(m_old);
        RouteProject::SetPagesProvider({});
        ClearMylinesStore();
    }
    // Puts the section on the page and opens it as a double click does.
    TOLines Open(const TOLines& section)
    {
        AppendOlinesToMylines(section);
        TOLines o = PageObjectOfKind(kCrossSectionKind);
        ActiveOlinesForm(o);
        return PageObjectOfKind(kCrossSectionKind);
    }
    QString Key(const TOLines& o, const char* key) { return GetString(o[1].lineStr, QString::fromLatin1(key)); }
    MessageRecorder& messages() { return *MessageRecorder::current(); }

    TProjectManager& pm = ProjectManager();
    TMainForm form{pm};
    std::function<void(TYiBanCrossSection_Frm&)> drive;

private:
    TFormRunner m_old;
};

} // namespace

TEST_F(SectionForm, SingleSectionOpensAndSavesWithItsDesignHeight)
{
    RouteAndProfileOnPage();
    drive = [](TYiBanCrossSection_Frm& fm) {
        EXPECT_EQ(fm.windowTitle(), QStringLiteral("单一横断面"));
        EXPECT_TRUE(fm.GroupCreateSec->isHidden());
        EXPECT_TRUE(fm.RichEdit1->toPlainText().contains(QStringLiteral("单一横断面")));
        EXPECT_EQ(fm.Edit21->text(), QStringLiteral("2.7")); // kept as stored, not cut to whole metres
        fm.Edit1->setText(QStringLiteral("250"));
        fm.Edit2->setText(QStringLiteral("1.5"));
        fm.CheckBox1->setChecked(true);
        EXPECT_TRUE(fm.Button1Click());
    };
    const TOLines saved = Open(Section(false, Delim("DMXBaoLiu=", QStringLiteral("2.7"))));
    ASSERT_GT(saved.size(), 1);

    // Without its help file the form opens with an empty help text and still saves.
    QTemporaryDir noHelp;
    SetHostAppPath(noHelp.path());
    TYiBanCrossSection_Frm fm;
    fm.Olines = Section(false);
    fm.FormInitialize();
    EXPECT_TRUE(fm.RichEdit1->toPlainText().isEmpty());
    EXPECT_TRUE(fm.Button1Click());
    SetHostAppPath(QString());
    EXPECT_TRUE(messages().entries().isEmpty()) << messages().lastText().toStdString();
    EXPECT_EQ(Key(saved, "K="), QStringLiteral("250"));
    EXPECT_NEAR(GetDouble(saved[1].lineStr, QStringLiteral("DesignH="), 0), 102.5 + 1.5, 1e-9);
    EXPECT_EQ(Key(saved, "MidH="), FormatFixed(1.5, 15));
    EXPECT_EQ(Key(saved, "IsShowPt="), QStringLiteral("-1"));
    EXPECT_EQ(Key(saved, "IsMode="), QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(GetDouble(saved[1].lineStr, QStringLiteral("DMXBaoLiu="), 0), 2.7);
    EXPECT_EQ(CountOfKind(kCrossSectionKind), 1);
}

TEST_F(SectionForm, DesignHeightQuestionAndChainageChecks)
{
    // No vertical section: Yes takes the height difference alone, No keeps the form open.
    for (int answer : {IDNO, IDYES}) {
        SCOPED_TRACE(answer);
        messages().clear();
        messages().queueAnswer(answer);
        bool closed = false;
        drive = [&](TYiBanCrossSection_Frm& fm) {
            fm.Edit2->setText(QStringLiteral("0.8"));
            closed = fm.Button1Click();
        };
        const TOLines before = Section(false);
        const TOLines saved = Open(before);
        EXPECT_EQ(closed, answer == IDYES);
        ASSERT_FALSE(messages().entries().isEmpty());
        EXPECT_TRUE(messages().entries().first().text.startsWith(
            QStringLiteral("设计高程计算失败，是否采用假定高程 0 m ？\r错误信息:“")));
        if (answer == IDYES) {
            EXPECT_NEAR(GetDouble(saved[1].lineStr, QStringLiteral("DesignH="), -1), 0.8, 1e-12);
        } else {
            EXPECT_EQ(saved[1].lineStr, before[1].lineStr);
        }
        ClearMylinesStore();
    }

    // A template: chainage texts, a reversed range, then an equal one.
    RouteAndProfileOnPage();
    messages().clear();
    drive = [&](TYiBanCrossSection_Frm& fm) {
        EXPECT_EQ(fm.windowTitle(), QStringLiteral("连续横断面"));
        EXPECT_FALSE(fm.GroupCreateSec->isHidden());
        fm.Edit1->setText(QStringLiteral("K1+250"));
        EXPECT_FALSE(fm.Button1Click());
        EXPECT_EQ(messages().lastText(), QStringLiteral("桩号\"K1+250\"不可用，请修改"));
        fm.Edit1->setText(QStringLiteral("300"));
        fm.Edit4->setText(QStringLiteral("200"));
        EXPECT_FALSE(fm.Button1Click());
        EXPECT_EQ(messages().lastText(), QStringLiteral("终止桩号小于起始桩号，请修改"));
        fm.Edit4->setText(QStringLiteral("300"));
        EXPECT_TRUE(fm.Button1Click());
    };
    const TOLines saved = Open(Section(true));
    EXPECT_EQ(Key(saved, "StartK="), QStringLiteral("300"));
    EXPECT_EQ(Key(saved, "EndK="), QStringLiteral("300"));
    EXPECT_EQ(Key(saved, "DesignH="), QString());
}

TEST_F(SectionForm, BasePointCommandsKeepTheIndicatorUntilTheSectionIsStored)
{
    // Two indicators: refused, both stay.
    AppendOlinesToMylines(Indicator(-5, -1));
    AppendOlinesToMylines(Indicator(5, -1));
    drive = [&](TYiBanCrossSection_Frm& fm) {
        EXPECT_FALSE(fm.Button3Click());
        EXPECT_EQ(messages().lastText(), QStringLiteral("只能有一条指示线与该对象相交，定义失败！"));
    };
    Open(Section(false));
    EXPECT_EQ(CountOfKind(kPointAnnotationKind), 2);
    ClearMylinesStore();

    // One indicator: declining the design height keeps it, Cancel keeps it, OK takes it.
    for (int answer : {IDNO, IDYES}) {
        SCOPED_TRACE(answer);
        AppendOlinesToMylines(Indicator(-5, -1));
        messages().clear();
        messages().queueAnswer(answer);
        drive = [&](TYiBanCrossSection_Frm& fm) { EXPECT_EQ(fm.Button3Click(), answer == IDYES); };
        const TOLines saved = Open(Section(false));
        EXPECT_EQ(CountOfKind(kPointAnnotationKind), answer == IDYES ? 0 : 1);
        TCrossSection s;
        s.SetDataOLines(saved);
        const TUserDefPoint expected = answer == IDYES ? TUserDefPoint(-5, -1) : TUserDefPoint(0, 0.5);
        EXPECT_TRUE(s.GetBasePt().EqualsTo(expected, 1e-9));
        ClearMylinesStore();
    }

    // A template whose range is reversed stores nothing and keeps the indicator.
    RouteAndProfileOnPage();
    AppendOlinesToMylines(Indicator(-5, -1));
    messages().clear();
    drive = [&](TYiBanCrossSection_Frm& fm) {
        fm.Edit1->setText(QStringLiteral("300"));
        fm.Edit4->setText(QStringLiteral("200"));
        EXPECT_FALSE(fm.Button3Click());
        EXPECT_EQ(messages().lastText(), QStringLiteral("终止桩号小于起始桩号，请修改"));
        fm.Button15Click();
    };
    const TOLines templ = Section(true);
    EXPECT_EQ(Open(templ)[1].lineStr, templ[1].lineStr);
    EXPECT_EQ(CountOfKind(kPointAnnotationKind), 1);
    ClearMylinesStore();

    // Shift and centre act as OK after moving the base point.
    drive = [&](TYiBanCrossSection_Frm& fm) {
        fm.Edit6->setText(QStringLiteral("2"));
        fm.Edit7->setText(QStringLiteral("-1"));
        EXPECT_TRUE(fm.Button7Click());
    };
    TCrossSection shifted;
    shifted.SetDataOLines(Open(Section(false)));
    EXPECT_TRUE(shifted.GetBasePt().EqualsTo({2, -0.5}, 1e-9));
}

TEST_F(SectionForm, TemplateCreatesASingleSectionForPlacement)
{
    RouteAndProfileOnPage();
    TOLines placed;
    TObjectDispatchHost host = ObjectDispatchHost();
    const auto previous = host.BeginPlacement;
    host.BeginPlacement = [&](const TOLines& o, const TUserDefPoint&) { placed = o; };
    SetObjectDispatchHost(host);
    drive = [&](TYiBanCrossSection_Frm& fm) {
        // A template that cannot be stored makes no section.
        fm.Edit1->setText(QStringLiteral("600"));
        fm.Edit4->setText(QStringLiteral("500"));
        EXPECT_FALSE(fm.btnCreateSecClick());
        EXPECT_FALSE(fm.IsAddGrid);
        fm.Edit1->setText(QStringLiteral("100"));
        fm.edtCreateSecK->setText(QStringLiteral("400"));
        EXPECT_TRUE(fm.btnCreateSecClick());
        EXPECT_TRUE(fm.IsAddGrid);
    };
    const TOLines templ = Open(Section(true));
    host.BeginPlacement = previous;
    SetObjectDispatchHost(host);
    EXPECT_EQ(Key(templ, "StartK="), QStringLiteral("100"));
    ASSERT_GT(placed.size(), 1);
    EXPECT_EQ(Key(placed, "IsMode="), QStringLiteral("0"));
    EXPECT_EQ(Key(placed, "K="), QStringLiteral("400"));
    EXPECT_NEAR(GetDouble(placed[1].lineStr, QStringLiteral("DesignH="), 0), 104, 1e-9);
}

TEST_F(SectionForm, PointsAndGroundLinesChangeThePageOnlyOnOk)
{
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        AppendOlinesToMylines(Indicator(-5, -1));
        AppendOlinesToMylines(Of({Seg(-12, -1, 0, 1), Seg(0, 1, 12, -1)}, 31));
        messages().queueAnswer(IDYES);
        drive = [&](TYiBanCrossSection_Frm& fm) {
            fm.Button11Click(101);
            fm.Button11Click(101); // the same indicator again adds nothing
            fm.Button11Click(102); // the design line's three end points
            EXPECT_EQ(fm.AdvStringGrid1->rowCount(), 1 + 4);
            EXPECT_EQ(fm.AdvStringGrid1->item(2, 1)->text(), QStringLiteral("S2"));
            // Sorted by name the rows read P1, S2, S3, S4 already; rename and sort again.
            fm.AdvStringGrid1->item(1, 1)->setText(QStringLiteral("Z1"));
            fm.SortPoints(1);
            EXPECT_EQ(fm.AdvStringGrid1->item(4, 0)->text(), QStringLiteral("1"));
            fm.N6Click(); // default names follow each row's own index
            EXPECT_EQ(fm.AdvStringGrid1->item(4, 1)->text(), QStringLiteral("P1"));
            fm.SortPoints(0);
            EXPECT_EQ(fm.AdvStringGrid1->item(1, 1)->text(), QStringLiteral("P1"));
            fm.Button4Click();
            ASSERT_EQ(fm.AdvStringGrid2->rowCount(), 2);
            EXPECT_EQ(fm.AdvStringGrid2->item(1, 1)->checkState(), Qt::Checked);
            fm.AdvStringGrid2->item(1, 2)->setText(QStringLiteral("原地面"));
            if (ok)
                EXPECT_TRUE(fm.Button1Click());
            else
                fm.Button15Click();
        };
        const TOLines saved = Open(Section(false));
        EXPECT_EQ(CountOfKind(kPointAnnotationKind), ok ? 0 : 1);
        EXPECT_EQ(CountOfKind(31), ok ? 0 : 1);
        TCrossSection s;
        s.SetDataOLines(saved);
        EXPECT_EQ(std::max<qsizetype>(s.PtOLines().size() - 1, 0), ok ? 4 : 0);
        ASSERT_EQ(std::max<qsizetype>(s.DiMianOLinesSet().size() - 1, 0), ok ? 1 : 0);
        if (ok) {
            EXPECT_EQ(GetString(s.DiMianOLinesSet()[1][1].lineStr, QStringLiteral("Name=")), QStringLiteral("原地面"));
            EXPECT_EQ(GetString(s.PtOLines()[1].lineStr, QStringLiteral("PtName=")), QStringLiteral("P1"));
        }
        ClearMylinesStore();
    }

    // A failed replacing pick keeps the points; releasing a ground line gives a black polyline back on OK.
    TOLines withGround = Section(false);
    TLine g = Seg(-12, -1, 12, -1);
    Parse(g.lineStr, QStringLiteral("DMX="), QStringLiteral("1"));
    Parse(g.lineStr, QStringLiteral("DiMianXianXH="), QStringLiteral("1"));
    g.LineColor = 0xFF0000;
    withGround.append(g);
    TLine p = CreateCircleLine({1, 1}, 0.04);
    Parse(p.lineStr, QStringLiteral("PtOlines="), QStringLiteral("1"));
    withGround.append(p);
    messages().clear();
    messages().queueAnswer(IDYES);
    drive = [&](TYiBanCrossSection_Frm& fm) {
        ASSERT_EQ(fm.AdvStringGrid1->rowCount(), 2);
        fm.Button11Click(100);
        EXPECT_EQ(messages().entries().first().text, QStringLiteral("没有发现与该对象相交的指示线，定义失败！"));
        EXPECT_EQ(fm.AdvStringGrid1->rowCount(), 2);
        ASSERT_EQ(fm.AdvStringGrid2->rowCount(), 2);
        fm.AdvStringGrid2->setCurrentCell(1, 2);
        fm.N12Click();
        EXPECT_EQ(fm.AdvStringGrid2->rowCount(), 1);
        EXPECT_EQ(CountOfKind(31), 0);
        EXPECT_TRUE(fm.Button1Click());
    };
    const TOLines saved = Open(withGround);
    const TOLines released = PageObjectOfKind(31);
    ASSERT_EQ(released.size(), 2);
    EXPECT_EQ(released[1].LineColor, 0);
    EXPECT_TRUE(released[1].lineStr.isEmpty());
    TCrossSection s;
    s.SetDataOLines(saved);
    EXPECT_EQ(s.PtOLines().size(), 2);
    EXPECT_TRUE(s.DiMianOLinesSet().size() <= 1);
}

TEST_F(SectionForm, PointMenuCopiesPastesNamesDeletesAndRowsMove)
{
    messages().queueAnswer(IDYES);
    drive = [&](TYiBanCrossSection_Frm& fm) {
        auto menu = [&](const QString& caption) {
            for (QAction* a : fm.PopupMenu1->actions())
                if (a->text() == caption)
                    return a->trigger();
            ADD_FAILURE() << caption.toStdString();
        };
        fm.Button17->click(); // S1, S2, S3
        ASSERT_EQ(fm.AdvStringGrid1->rowCount(), 4);
        fm.AdvStringGrid1->setRangeSelected(QTableWidgetSelectionRange(1, 1, 2, 1), true);
        menu(QStringLiteral("复制"));
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("S1\r\nS2"));
        // Numbers stay (they tie rows to points); rows beyond the grid are dropped.
        QGuiApplication::clipboard()->setText(QStringLiteral("9\tA\r\n8\tB\r\n7\tC\r\n"));
        fm.AdvStringGrid1->clearSelection();
        fm.AdvStringGrid1->setRangeSelected(QTableWidgetSelectionRange(2, 0, 2, 0), true);
        menu(QStringLiteral("粘贴"));
        EXPECT_EQ(fm.AdvStringGrid1->item(2, 0)->text(), QStringLiteral("2"));
        EXPECT_EQ(fm.AdvStringGrid1->item(3, 1)->text(), QStringLiteral("B"));
        fm.AdvStringGrid1->setCurrentCell(1, 1);
        menu(QStringLiteral("删除点"));
        // Dragging the last row's handle to the top stores the points in that order;
        // the header row does not move.
        fm.AdvStringGrid1->verticalHeader()->moveSection(2, 1);
        fm.AdvStringGrid1->verticalHeader()->moveSection(1, 0);
        EXPECT_EQ(fm.AdvStringGrid1->item(0, 0)->text(), QStringLiteral("序号"));
        EXPECT_EQ(fm.AdvStringGrid1->item(1, 1)->text(), QStringLiteral("B"));
        EXPECT_EQ(fm.AdvStringGrid1->verticalHeader()->visualIndex(1), 1);
        EXPECT_TRUE(fm.Button1Click());
    };
    TCrossSection s;
    s.SetDataOLines(Open(Section(false)));
    ASSERT_EQ(s.PtOLines().size(), 3);
    EXPECT_EQ(GetString(s.PtOLines()[1].lineStr, QStringLiteral("PtName=")), QStringLiteral("B"));
    EXPECT_EQ(GetString(s.PtOLines()[2].lineStr, QStringLiteral("PtName=")), QStringLiteral("A"));
}

namespace {

// A single section at chainage 250 with one ground line through the given
// vertices, stored without "DataFormat=".
TOLines SectionWithGroundLine(const QList<QPointF>& vertices)
{
    TOLines o = Section(false);
    Parse(o[1].lineStr, QStringLiteral("K="), QStringLiteral("250"));
    for (qsizetype i = 1; i < vertices.size(); ++i) {
        TLine g = Seg(vertices[i - 1].x(), vertices[i - 1].y(), vertices[i].x(), vertices[i].y());
        Parse(g.lineStr, QStringLiteral("DMX="), QStringLiteral("1"));
        Parse(g.lineStr, QStringLiteral("DiMianXianXH="), QStringLiteral("1"));
        g.LineColor = 0xFF0000;
        o.append(g);
    }
    TCrossSection s;
    s.SetDataOLines(o);
    return s.GetDataOlines();
}

QList<QPointF> Vertices(const TOLines& g)
{
    QList<QPointF> out;
    for (qsizetype i = 1; i < g.size(); ++i)
        out << g[i].ExtractPoint(0).toQPointF();
    if (g.size() > 1)
        out << g.last().ExtractPoint(1).toQPointF();
    return out;
}

bool TabShown(const TYiBanCrossSection_Frm& fm, QWidget* page)
{
    return fm.PageControl1->isTabVisible(fm.PageControl1->indexOf(page));
}

} // namespace

TEST_F(SectionForm, GroundLineDataPageRoundTripsThreeFormats)
{
    RouteAndProfileOnPage();
    const QList<QPointF> ground{{-12, -1.25}, {0, 0.75}, {12, -0.5}};
    drive = [&](TYiBanCrossSection_Frm& fm) {
        // A ground line stored without its format opens in the offset and height-difference format.
        emit fm.AdvStringGrid2->cellDoubleClicked(1, 5);
        ASSERT_TRUE(fm.IsDataPageShown());
        EXPECT_FALSE(TabShown(fm, fm.TabSheet2));
        EXPECT_EQ(fm.ComboBox1->currentIndex(), 2);
        EXPECT_EQ(fm.Label13->text(), QStringLiteral("平距高差(中桩)(L,DH)"));
        EXPECT_TRUE(fm.Edit10->isHidden());
        // Base point (0, 0.5); design height 102.5 at chainage 250.
        EXPECT_EQ(fm.MemoFrame1->Lines().first(), QStringLiteral("-12.0000,-1.7500"));
        const QStringList expectedFirst{QStringLiteral("250.0000,-12.0000,100.7500"),
                                        QStringLiteral("-12.0000,100.7500"), QStringLiteral("-12.0000,-1.7500")};
        for (int format : {1, 0, 2}) {
            SCOPED_TRACE(format);
            if (!fm.IsDataPageShown())
                emit fm.AdvStringGrid2->cellDoubleClicked(1, 5);
            fm.ComboBox1->setCurrentIndex(format);
            EXPECT_EQ(fm.Edit10->isHidden(), format != 0);
            ASSERT_EQ(fm.MemoFrame1->Lines().size(), 3);
            EXPECT_EQ(fm.MemoFrame1->Lines().first(), expectedFirst[format]);
            EXPECT_FALSE(fm.Button1Click()); // accepts the data, the form stays open
            EXPECT_FALSE(fm.IsDataPageShown());
            EXPECT_EQ(fm.PageControl1->currentWidget(), fm.TabSheet2);
            EXPECT_TRUE(TabShown(fm, fm.TabSheet3));
            ASSERT_EQ(fm.AdvStringGrid2->rowCount(), 2); // the row was edited, not added
            const TOLines& g = fm.CrossSection->FDiMianOLinesSet[1];
            EXPECT_EQ(GetString(g[1].lineStr, QStringLiteral("DataFormat=")), QString::number(format));
            const QList<QPointF> back = Vertices(g);
            ASSERT_EQ(back.size(), ground.size());
            for (int i = 0; i < ground.size(); ++i)
                EXPECT_NEAR(QLineF(back[i], ground[i]).length(), 0, 1e-6) << i;
        }
        EXPECT_TRUE(messages().entries().isEmpty()) << messages().lastText().toStdString();
        EXPECT_TRUE(fm.Button1Click());
    };
    const TOLines saved = Open(SectionWithGroundLine(ground));
    TCrossSection s;
    s.SetDataOLines(saved);
    ASSERT_EQ(s.DiMianOLinesSet().size(), 2);
    const TOLines& g = s.DiMianOLinesSet()[1];
    EXPECT_EQ(GetString(g[1].lineStr, QStringLiteral("DataFormat=")), QStringLiteral("2"));
    EXPECT_EQ(g[1].LineColor, 0xFF0000); // the grid's colour is kept
    EXPECT_EQ(Vertices(g).size(), ground.size());
}

TEST_F(SectionForm, NewGroundLineTypedOnTheDataPage)
{
    RouteAndProfileOnPage();
    drive = [&](TYiBanCrossSection_Frm& fm) {
        fm.Button34->click();
        ASSERT_TRUE(fm.IsDataPageShown());
        EXPECT_EQ(fm.ComboBox1->currentIndex(), 0);
        EXPECT_TRUE(fm.MemoFrame1->Lines().isEmpty());
        EXPECT_FALSE(fm.Button1Click());
        EXPECT_EQ(messages().lastText(), QStringLiteral("地面线不能为空，请输入数据！"));
        EXPECT_TRUE(fm.IsDataPageShown());
        // Choosing the format after typing keeps the text.
        fm.MemoFrame1->SetLines({QStringLiteral("-5,102"), QStringLiteral("5,10x")});
        fm.ComboBox1->setCurrentIndex(1);
        EXPECT_EQ(fm.MemoFrame1->Lines().size(), 2);
        fm.Button1Click();
        EXPECT_TRUE(messages().lastText().contains(QStringLiteral("第2行"))) << messages().lastText().toStdString();
        EXPECT_TRUE(fm.IsDataPageShown());
        fm.MemoFrame1->SetLines({QStringLiteral("-5,102"), QStringLiteral("5,102.3")});
        fm.Button1Click();
        ASSERT_FALSE(fm.IsDataPageShown());
        ASSERT_EQ(fm.AdvStringGrid2->rowCount(), 3);
        EXPECT_EQ(fm.AdvStringGrid2->item(2, 0)->text(), QStringLiteral("2"));
        EXPECT_EQ(fm.AdvStringGrid2->item(2, 1)->checkState(), Qt::Checked);
        EXPECT_EQ(fm.AdvStringGrid2->item(2, 2)->text(), QStringLiteral("地面线2"));
        EXPECT_EQ(fm.AdvStringGrid2->item(2, 3)->text(), QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")));
        EXPECT_EQ(fm.AdvStringGrid2->item(2, 4)->text(), QStringLiteral("clBlack"));
        // Offsets and elevations from the base point (0, 0.5) at the design height 102.5.
        const QList<QPointF> v = Vertices(fm.CrossSection->FDiMianOLinesSet[2]);
        ASSERT_EQ(v.size(), 2);
        EXPECT_NEAR(QLineF(v[1], QPointF(5, 0.5 + 102.3 - 102.5)).length(), 0, 1e-9);
        // Close on the data page leaves it and nothing else.
        fm.N4Click();
        fm.MemoFrame1->SetLines({QStringLiteral("0,1")});
        fm.Button15Click();
        EXPECT_FALSE(fm.IsDataPageShown());
        EXPECT_EQ(fm.AdvStringGrid2->rowCount(), 3);
        EXPECT_TRUE(fm.Button1Click());
    };
    const TOLines saved = Open(SectionWithGroundLine({{-12, -1}, {12, -1}}));
    TCrossSection s;
    s.SetDataOLines(saved);
    ASSERT_EQ(s.DiMianOLinesSet().size(), 3);
    const TOLines& g = s.DiMianOLinesSet()[2];
    EXPECT_EQ(GetString(g[1].lineStr, QStringLiteral("Name=")), QStringLiteral("地面线2"));
    EXPECT_EQ(GetString(g[1].lineStr, QStringLiteral("DataFormat=")), QStringLiteral("1"));
    EXPECT_EQ(GetString(g[1].lineStr, QStringLiteral("IsEnable=")), QStringLiteral("-1"));
    EXPECT_EQ(g[1].LineColor, 0);
}

TEST_F(SectionForm, GroundLineRowsAreStoredInGridOrderAndBadCellsStoreNothing)
{
    RouteAndProfileOnPage();
    TOLines three = SectionWithGroundLine({{-12, -1}, {12, -1}});
    for (int xh : {2, 3}) {
        TLine g = Seg(-12, -1 - xh, 12, -1 - xh);
        Parse(g.lineStr, QStringLiteral("DMX="), QStringLiteral("1"));
        Parse(g.lineStr, QStringLiteral("DiMianXianXH="), QString::number(xh));
        Parse(g.lineStr, QStringLiteral("Name="), QStringLiteral("第%1期").arg(xh));
        three.append(g);
    }
    drive = [&](TYiBanCrossSection_Frm& fm) {
        ASSERT_EQ(fm.AdvStringGrid2->rowCount(), 4);
        EXPECT_NE(dynamic_cast<TColorBoxLink*>(fm.AdvStringGrid2->itemDelegateForColumn(4)), nullptr);
        fm.AdvStringGrid2->setCurrentCell(2, 2);
        fm.N5Click();
        ASSERT_EQ(fm.AdvStringGrid2->rowCount(), 3);
        EXPECT_EQ(fm.AdvStringGrid2->item(2, 0)->text(), QStringLiteral("3")); // not renumbered
        // A colour or a date that does not read stores nothing and keeps the form open.
        for (int col : {4, 3}) {
            const QString good = fm.AdvStringGrid2->item(2, col)->text();
            fm.AdvStringGrid2->item(2, col)->setText(QStringLiteral("zz"));
            messages().clear();
            EXPECT_FALSE(fm.Button1Click());
            EXPECT_FALSE(messages().entries().isEmpty());
            fm.AdvStringGrid2->item(2, col)->setText(good);
        }
        EXPECT_TRUE(fm.Button1Click());
    };
    const TOLines saved = Open(three);
    TCrossSection s;
    s.SetDataOLines(saved);
    ASSERT_EQ(s.DiMianOLinesSet().size(), 3);
    EXPECT_EQ(GetString(s.DiMianOLinesSet()[2][1].lineStr, QStringLiteral("Name=")), QStringLiteral("第3期"));
}

TEST_F(SectionForm, SurveyDataOfANearbyChainageReplacesTheSectionChainage)
{
    RouteAndProfileOnPage();
    drive = [&](TYiBanCrossSection_Frm& fm) {
        fm.N4Click();
        fm.CheckBox14->setChecked(true);
        // Northing, easting, elevation of a section measured at 251.
        fm.MemoFrame1->SetLines(
            {QStringLiteral("251,-8,102"), QStringLiteral("251,0,102.6"), QStringLiteral("251,8,102.1")});
        fm.Button1Click();
        ASSERT_FALSE(fm.IsDataPageShown()) << messages().lastText().toStdString();
        EXPECT_EQ(fm.AdvStringGrid2->rowCount(), 2);
        messages().clear();
        EXPECT_TRUE(fm.Button1Click()) << messages().lastText().toStdString();
    };
    const TOLines saved = Open(SectionWithGroundLine({}));
    ASSERT_GT(saved.size(), 1);
    TCrossSection s;
    s.SetDataOLines(saved);
    bool ok = false;
    EXPECT_NEAR(s.GetK().toDouble(&ok), 251, 1e-6) << s.GetK().toStdString();
    EXPECT_TRUE(ok);
}

TEST_F(SectionForm, DeclinedDesignHeightOnTheDataPageChangesNothing)
{
    // No vertical section: every step of the data page asks; No keeps the page and the object.
    TOLines before;
    drive = [&](TYiBanCrossSection_Frm& fm) {
        before = PageObjectOfKind(kCrossSectionKind);
        messages().queueAnswer(IDNO);
        emit fm.AdvStringGrid2->cellDoubleClicked(1, 5);
        ASSERT_TRUE(fm.IsDataPageShown());
        EXPECT_TRUE(fm.MemoFrame1->Lines().isEmpty());
        messages().queueAnswer(IDNO);
        fm.ComboBox1->setCurrentIndex(1);
        EXPECT_EQ(fm.ComboBox1->currentIndex(), 2); // the memo's format is chosen again
        fm.MemoFrame1->SetLines({QStringLiteral("-5,1"), QStringLiteral("5,1")});
        messages().queueAnswer(IDNO);
        EXPECT_FALSE(fm.Button1Click());
        EXPECT_TRUE(fm.IsDataPageShown());
        EXPECT_EQ(Vertices(fm.CrossSection->FDiMianOLinesSet[1]).first(), QPointF(-12, -1));
        EXPECT_EQ(messages().entries().size(), 3);
        // A new ground line shows without a route: the height question alone.
        messages().clear();
        messages().queueAnswer(IDYES);
        fm.N4Click();
        EXPECT_EQ(messages().entries().size(), 1) << messages().lastText().toStdString();
        EXPECT_EQ(fm.ComboBox1->currentIndex(), 0);
        fm.Button15Click();
        fm.Button15Click();
    };
    const TOLines after = Open(SectionWithGroundLine({{-12, -1}, {12, -1}}));
    ASSERT_GT(before.size(), 1);
    ASSERT_EQ(after.size(), before.size());
    for (qsizetype i = 1; i < after.size(); ++i)
        EXPECT_TRUE(IsSameLineWithProperty(after[i], before[i])) << i;
}

namespace {

// A single section at chainage k (position k) with a flat ground line at y
// (shown or not) as period 1 and point marks at the given offsets.
TOLines SectionWithGround(double k, std::initializer_list<std::pair<double, bool>> grounds,
                          std::initializer_list<double> pts = {})
{
    TOLines o = Section(false);
    Parse(o[1].lineStr, QStringLiteral("K="), FloatToStr(k));
    Parse(o[1].lineStr, QStringLiteral("LenDis="), FloatToStr(k));
    Parse(o[1].lineStr, QStringLiteral("IsTrimedDiMianXian="), QStringLiteral("-1"));
    int xh = 0;
    for (const auto& [y, shown] : grounds) {
        TLine g = Seg(-30, y, 30, y);
        Parse(g.lineStr, QStringLiteral("DMX="), QStringLiteral("1"));
        Parse(g.lineStr, QStringLiteral("DiMianXianXH="), QString::number(++xh));
        Parse(g.lineStr, QStringLiteral("IsEnable="), shown ? QStringLiteral("-1") : QStringLiteral("0"));
        Parse(g.lineStr, QStringLiteral("Name="), QStringLiteral("第") + QString::number(xh) + QStringLiteral("期"));
        g.LineGroupUseType = kCrossSectionKind;
        o.append(g);
    }
    for (double x : pts) {
        TLine p = CreateCircleLine({x, 0.5 - std::fabs(x) / 20}, 0.04);
        Parse(p.lineStr, QStringLiteral("PtOlines="), QStringLiteral("1"));
        p.LineGroupUseType = kCrossSectionKind;
        o.append(p);
    }
    TCrossSection s;
    s.SetDataOLines(o);
    return s.GetDataOlines();
}

// The rows of the output workbook as a spreadsheet program reads them (empty
// when none is installed or the conversion fails).
QList<QStringList> ReadBackOutputWorkbook(const QString& outDir)
{
    if (LibreOfficeProgram().isEmpty())
        return {};
    const QString csv = ConvertWithLibreOffice(OutputWorkbookPath(),
                                               QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"), outDir);
    return ReadCsvRows(csv);
}

// The first row holding the text, or an empty row.
QStringList RowWith(const QList<QStringList>& rows, const QString& text)
{
    for (const QStringList& r : rows)
        if (r.contains(text))
            return r;
    return {};
}

class SectionTables : public SectionForm
{
protected:
    void SetUp() override
    {
        SectionForm::SetUp();
        m_opener = SetDefaultProgramOpener([this](const QString& f) {
            opened << f;
            return true;
        });
        SetOutputWorkbookFolder(dir.path());
        TObjectDispatchHost host = ObjectDispatchHost();
        m_place = host.BeginPlacement;
        host.BeginPlacement = [this](const TOLines& o, const TUserDefPoint&) { placed = o; };
        SetObjectDispatchHost(host);
    }
    void TearDown() override
    {
        TObjectDispatchHost host = ObjectDispatchHost();
        host.BeginPlacement = m_place;
        SetObjectDispatchHost(host);
        SetOutputWorkbookFolder(QString());
        SetDefaultProgramOpener(m_opener);
        SectionForm::TearDown();
    }
    TMyDrawGrid Placed() const
    {
        TMyDrawGrid g;
        g.SetGridOlines(placed);
        return g;
    }
    QTemporaryDir dir;
    QStringList opened;
    TOLines placed;

private:
    TDefaultProgramOpener m_opener;
    std::function<void(const TOLines&, const TUserDefPoint&)> m_place;
};

} // namespace

TEST_F(SectionTables, EarthworkOfTheSectionAndCoordinateTables)
{
    RouteAndProfileOnPage();
    // Earthwork: the grid's check box counts, not the stored flag; the form stays open.
    drive = [&](TYiBanCrossSection_Frm& fm) {
        ASSERT_EQ(fm.AdvStringGrid2->rowCount(), 3);
        fm.AdvStringGrid2->item(1, 1)->setCheckState(Qt::Unchecked);
        fm.AdvStringGrid2->item(2, 1)->setCheckState(Qt::Checked);
        EXPECT_TRUE(fm.Button20Click());
        EXPECT_TRUE(fm.isVisible() || fm.result() != QDialog::Accepted);
        fm.Button15Click();
    };
    Open(SectionWithGround(100, {{-2, true}, {-3, false}}));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(QFileInfo(OutputWorkbookPath()).fileName().startsWith(QStringLiteral("土方量计算表_")))
        << OutputWorkbookPath().toStdString();
    const TWorkSheet sheet = ReadWorkbookFile(OutputWorkbookPath()).Sheets.first();
    EXPECT_EQ(sheet.Name, QStringLiteral("TARVOLA输出表"));
    for (int r = 1; r < sheet.RowCount(); ++r)
        for (int c = 3; c < sheet.ColCount(); ++c)
            if (const TCell* cell = sheet.Find(r, c); cell && cell->Kind == TCellKind::Number) {
                EXPECT_EQ(cell->Number, QString::number(cell->Number, 'g', 12).toDouble()) << r << "," << c;
            }
    EXPECT_EQ(sheet.Text(0, 1), QStringLiteral("名称"));
    EXPECT_EQ(sheet.Text(0, 8), QStringLiteral("坐标X"));
    EXPECT_EQ(sheet.Text(1, 1), QStringLiteral("第2期"));
    EXPECT_TRUE(sheet.Text(2, 1).isEmpty());
    if (!LibreOfficeProgram().isEmpty()) {
        // The workbook as a spreadsheet program reads it: one row, the enabled period.
        const QList<QStringList> rows = ReadBackOutputWorkbook(dir.path());
        const QStringList head = RowWith(rows, QStringLiteral("名称"));
        const QStringList row = RowWith(rows, QStringLiteral("第2期"));
        ASSERT_FALSE(head.isEmpty());
        ASSERT_EQ(row.size(), head.size());
        EXPECT_TRUE(RowWith(rows, QStringLiteral("第1期")).isEmpty());
        EXPECT_DOUBLE_EQ(row[head.indexOf(QStringLiteral("填方"))].toDouble(), sheet.Text(1, 5).toDouble());
    }
    ClearMylinesStore();

    // Coordinates of every single section of the page, sorted by chainage;
    // the template is left out; the table is placed.
    RouteAndProfileOnPage();
    // The section opened is the first on the page.
    AppendOlinesToMylines(SectionWithGround(200, {}, {-5, 0, 5}));
    AppendOlinesToMylines(SectionWithGround(300, {}, {-5, 5}));
    AppendOlinesToMylines(SectionWithGround(100, {}, {0}));
    AppendOlinesToMylines(Section(true));
    drive = [&](TYiBanCrossSection_Frm& fm) {
        fm.Edit2->setText(QStringLiteral("0.5")); // edited, then taken into the table
        fm.RadioGroup1->button(2)->setChecked(true);
        EXPECT_TRUE(fm.Button21Click(0));
    };
    TOLines first = PageObjectOfKind(kCrossSectionKind);
    ActiveOlinesForm(first);
    const TMyDrawGrid g = Placed();
    ASSERT_EQ(g.GetRowCount(), 1 + 1 + 3 + 2);
    EXPECT_EQ(g.GetCells(1, 5), QStringLiteral("坐标X"));
    EXPECT_EQ(g.GetCells(2, 1), QStringLiteral("K0+100"));
    EXPECT_EQ(g.GetCells(3, 1), QStringLiteral("K0+200"));
    EXPECT_EQ(g.GetCells(6, 1), QStringLiteral("K0+300"));
    // Route north along x = 0: 坐标X is the northing (the chainage); the
    // elevation is the grade plus the edited height difference 0.5.
    EXPECT_EQ(g.GetCells(3, 5), QStringLiteral("200.0000"));
    EXPECT_EQ(g.GetCells(4, 4), QStringLiteral("0.0000"));
    EXPECT_EQ(g.GetCells(4, 7), QStringLiteral("102.5000"));

    // The same table to a workbook named after what it holds.
    drive = [&](TYiBanCrossSection_Frm& fm) { EXPECT_TRUE(fm.Button21Click(100)); };
    first = PageObjectOfKind(kCrossSectionKind);
    ActiveOlinesForm(first);
    EXPECT_TRUE(QFileInfo(OutputWorkbookPath()).fileName().startsWith(QStringLiteral("横断面三维坐标_")))
        << OutputWorkbookPath().toStdString();
    EXPECT_EQ(ReadWorkbookFile(OutputWorkbookPath()).Sheets.value(0).Text(0, 5), QStringLiteral("坐标X"));
}

TEST_F(SectionTables, EarthworkTableOfADrawnSectionOnATypedGround)
{
    if (LibreOfficeProgram().isEmpty())
        GTEST_SKIP() << "no LibreOffice";
    // A roadbed 10 wide at the base point (0, 0) with a fill slope 1:1 drawn
    // down to (-8, -3) and a cut slope 1:1.5 drawn up to (8, 2), both shorter
    // than needed, so the capping lengthens them to the ground.
    TOLines o = TCrossSection::ForceOlinesToCrossSectionOlines(
        Of({Seg(-8, -3, -5, 0), Seg(-5, 0, 5, 0), Seg(5, 0, 8, 2)}, 0), {}, false);
    Parse(o[1].lineStr, QStringLiteral("K="), QStringLiteral("250"));
    // At K0+250 the grade gives the design height 102.5; the ground is typed
    // as offsets and elevations on the data page, the extension of a ground
    // too short for a slope chosen under "地面线延伸不足：".
    QStringList typed;
    int extension = 1;
    drive = [&](TYiBanCrossSection_Frm& fm) {
        fm.ComboBox2->setCurrentIndex(extension);
        fm.Button34->click();
        ASSERT_TRUE(fm.IsDataPageShown());
        fm.ComboBox1->setCurrentIndex(1);
        fm.MemoFrame1->SetLines(typed);
        fm.Button1Click();
        ASSERT_FALSE(fm.IsDataPageShown());
        fm.Button20->click();
        fm.Button15Click();
    };
    QStringList head, row;
    const auto exportTable = [&] {
        ClearMylinesStore();
        RouteAndProfileOnPage();
        opened.clear();
        Open(o);
        ASSERT_EQ(opened.size(), 1) << messages().lastText().toStdString();
        const QList<QStringList> rows = ReadBackOutputWorkbook(dir.path());
        head = RowWith(rows, QStringLiteral("名称"));
        row = RowWith(rows, QStringLiteral("地面线1"));
        ASSERT_FALSE(head.isEmpty());
        ASSERT_EQ(row.size(), head.size());
    };
    const auto cell = [&](const QString& name, int nth = 0) {
        qsizetype at = -1;
        for (int i = 0; i <= nth; ++i)
            at = head.indexOf(name, at + 1);
        return at < 0 || at >= row.size() ? std::nan("") : row[at].toDouble();
    };
    // Shoelace area of a polygon.
    const auto area = [](const QList<QPointF>& p) {
        double twice = 0;
        for (qsizetype i = 0; i < p.size(); ++i) {
            const QPointF& a = p[i];
            const QPointF& b = p[(i + 1) % p.size()];
            twice += a.x() * b.y() - b.x() * a.y();
        }
        return std::fabs(twice) / 2;
    };
    // The ground y = 0.5 x - 1 about the base point, surveyed from -30 to 30.
    typed = {QStringLiteral("-30,86.5"), QStringLiteral("0,101.5"), QStringLiteral("30,116.5")};
    exportTable();
    // Fill slope y = x + 5 meets the ground at x = -12 (y = -7); the ground
    // crosses the roadbed at x = 2; the cut slope y = 2 (x - 5) / 3 meets it
    // at x = 14 (y = 6).
    const double fill = area({{-12, -7}, {-5, 0}, {2, 0}});
    const double cut = area({{2, 0}, {5, 0}, {14, 6}});
    EXPECT_DOUBLE_EQ(fill, 24.5);
    EXPECT_DOUBLE_EQ(cut, 9);
    EXPECT_NEAR(cell(QStringLiteral("填方")), fill, 1e-6);
    EXPECT_NEAR(cell(QStringLiteral("挖方")), cut, 1e-6);
    // The centre ground is 1 below the base point.
    EXPECT_NEAR(cell(QStringLiteral("中桩高程")), 101.5, 1e-6);
    EXPECT_NEAR(cell(QStringLiteral("填挖高度")), 1, 1e-6);
    // Slope foot 12 left at 102.5 - 7, slope top 14 right at 102.5 + 6.
    EXPECT_NEAR(cell(QStringLiteral("左坡口(脚)距离")), 12, 1e-6);
    EXPECT_NEAR(cell(QStringLiteral("右坡口(脚)距离")), 14, 1e-6);
    EXPECT_NEAR(cell(QStringLiteral("高程H"), 0), 95.5, 1e-4);
    EXPECT_NEAR(cell(QStringLiteral("高程H"), 1), 108.5, 1e-4);
    // On the route running north at K0+250: 坐标X is the northing, the left
    // slope end lies west of the centre line, the right one east.
    EXPECT_NEAR(cell(QStringLiteral("坐标X"), 0), 250, 1e-4);
    EXPECT_NEAR(cell(QStringLiteral("坐标Y"), 0), -12, 1e-4);
    EXPECT_NEAR(cell(QStringLiteral("坐标X"), 1), 250, 1e-4);
    EXPECT_NEAR(cell(QStringLiteral("坐标Y"), 1), 14, 1e-4);

    // Surveyed only from -10 (y = -6) and extended horizontally: the fill
    // slope meets the level y = -6 at x = -11.
    typed = {QStringLiteral("-10,96.5"), QStringLiteral("0,101.5"), QStringLiteral("30,116.5")};
    extension = 2;
    exportTable();
    EXPECT_DOUBLE_EQ(area({{-11, -6}, {-5, 0}, {2, 0}, {0, -1}, {-10, -6}}), 24);
    EXPECT_NEAR(cell(QStringLiteral("填方")), 24, 1e-6);
    EXPECT_NEAR(cell(QStringLiteral("挖方")), cut, 1e-6);
    EXPECT_NEAR(cell(QStringLiteral("左坡口(脚)距离")), 11, 1e-6);
    EXPECT_NEAR(cell(QStringLiteral("高程H"), 0), 96.5, 1e-4);
    EXPECT_NEAR(cell(QStringLiteral("右坡口(脚)距离")), 14, 1e-6);
}

TEST_F(SectionTables, QuantityTablesOverThePageSections)
{
    // The section opened (the first on the page) lies between the two others.
    AppendOlinesToMylines(SectionWithGround(20, {{-3, true}}));
    AppendOlinesToMylines(SectionWithGround(0, {{-2, true}}));
    AppendOlinesToMylines(SectionWithGround(40, {{-2, true}}));
    messages().clear();
    drive = [&](TYiBanCrossSection_Frm& fm) {
        // A period no section has: warned, the form stays open.
        fm.SpinEdit2->setValue(3);
        EXPECT_FALSE(fm.Button24Click(100));
        EXPECT_EQ(messages().lastText(), QStringLiteral("该期地面线数据为空，请重新选择地面线期数！"));
        fm.SpinEdit2->setValue(1);
        fm.CheckBox7->setChecked(false);
        fm.CheckBox8->setChecked(false);
        EXPECT_FALSE(fm.Button24Click(101));
        EXPECT_EQ(messages().lastText(), QStringLiteral("请选择清表方式"));
        fm.Edit16->setText(QStringLiteral("x"));
        EXPECT_FALSE(fm.Button24Click(100));
        fm.Edit16->setText(QStringLiteral("50"));
        EXPECT_TRUE(fm.Button24Click(103));
    };
    TOLines first = PageObjectOfKind(kCrossSectionKind);
    ActiveOlinesForm(first);
    const TMyDrawGrid g = Placed();
    EXPECT_EQ(g.GetCentreTitLe().Title, QStringLiteral("土石方数量计算表II"));
    ASSERT_EQ(g.GetRowCount(), 2 * 3 + 3);
    EXPECT_EQ(g.GetCells(3, 1), QStringLiteral("K0+0"));
    EXPECT_EQ(g.GetCells(5, 1), QStringLiteral("K0+20"));
    EXPECT_EQ(g.GetCells(7, 1), QStringLiteral("K0+40"));
    EXPECT_EQ(g.GetCells(4, 4), QStringLiteral("20.000"));
    EXPECT_EQ(g.GetCells(9, 1), QStringLiteral("合计"));
    // The volumes are those of the series by average end areas.
    TCrossSectionArray series;
    series.SetDataOlinesSet(GetMylinesOlinesSetOfUseType(kCrossSectionKind));
    const TOLines v = series.GetVolume(1, 1, false, true, 50);
    const double a0 = GetDouble(v[1].pageName, QStringLiteral("At="), -1),
                 a1 = GetDouble(v[2].pageName, QStringLiteral("At="), -1);
    EXPECT_GT(a1, a0);
    EXPECT_EQ(g.GetCells(4, 6), FormatText(QStringLiteral("%.3f"), {20 * (a0 + a1) / 2}));
}

TEST_F(SectionTables, ArrangementAndTextSizeKeepTheFormsEdits)
{
    // Four single sections and a template; the one opened (first on the page) is at 40.
    RouteAndProfileOnPage();
    for (double k : {40.0, 0.0, 60.0, 20.0})
        AppendOlinesToMylines(SectionWithGround(k, {}));
    AppendOlinesToMylines(Section(true));
    drive = [&](TYiBanCrossSection_Frm& fm) {
        fm.Edit2->setText(QStringLiteral("0.7"));
        fm.SpinEdit3->setValue(2);
        EXPECT_TRUE(fm.Button28Click(100));
        EXPECT_EQ(fm.result(), QDialog::Rejected);
    };
    TOLines first = PageObjectOfKind(kCrossSectionKind);
    ActiveOlinesForm(first);
    const TOLinesSet all = GetMylinesOlinesSetOfUseType(kCrossSectionKind);
    ASSERT_EQ(all.size() - 1, 5);
    QMap<QString, TOLines> byK;
    for (qsizetype i = 1; i < all.size(); ++i)
        if (!GetBoolean(all[i][1].lineStr, QStringLiteral("IsMode="), false))
            byK[Key(all[i], "K=")] = all[i];
    ASSERT_EQ(byK.size(), 4);
    // The edit went into the arranged section.
    EXPECT_EQ(Key(byK["40"], "MidH="), FormatFixed(0.7, 15));
    // Two columns in chainage order, 10 apart.
    auto box = [](const TOLines& o) { return GetOlinesLimit(o); };
    EXPECT_NEAR(box(byK["20"]).MinX - box(byK["0"]).MaxX, 10, 1e-6);
    EXPECT_NEAR(box(byK["60"]).MinX - box(byK["40"]).MaxX, 10, 1e-6);
    EXPECT_LT(box(byK["0"]).MaxY, box(byK["40"]).MinY + 1e-9);

    // Text size: templates too.
    drive = [&](TYiBanCrossSection_Frm& fm) {
        fm.Edit14->setText(QStringLiteral("2.5"));
        EXPECT_TRUE(fm.Button38Click()) << messages().lastText().toStdString();
    };
    TOLines again = PageObjectOfKind(kCrossSectionKind);
    ActiveOlinesForm(again);
    const TOLinesSet sized = GetMylinesOlinesSetOfUseType(kCrossSectionKind);
    ASSERT_EQ(sized.size() - 1, 5);
    for (qsizetype i = 1; i < sized.size(); ++i)
        EXPECT_DOUBLE_EQ(GetDouble(sized[i][1].lineStr, QStringLiteral("TextH="), 0), 2.5);
}

TEST_F(SectionTables, AnEditThatCannotBeStoredMakesNoTable)
{
    // No vertical section: declining the assumed design height stops the
    // table instead of leaving the edit out of it.
    AppendOlinesToMylines(SectionWithGround(0, {{-2, true}}));
    AppendOlinesToMylines(SectionWithGround(20, {{-2, true}}));
    messages().clear();
    messages().queueAnswer(IDNO);
    messages().queueAnswer(IDNO);
    drive = [&](TYiBanCrossSection_Frm& fm) {
        fm.Edit2->setText(QStringLiteral("0.3"));
        EXPECT_FALSE(fm.Button24Click(100));
        EXPECT_FALSE(fm.Button28Click(0));
        fm.Button15Click();
    };
    TOLines first = PageObjectOfKind(kCrossSectionKind);
    ActiveOlinesForm(first);
    EXPECT_TRUE(placed.isEmpty());
    EXPECT_EQ(Key(PageObjectOfKind(kCrossSectionKind), "MidH="), Key(first, "MidH="));
    EXPECT_EQ(GetMylinesOlinesSetOfUseType(kCrossSectionKind).size() - 1, 2);
}

namespace {

// The y of the first point of ground line `id` of the page section at chainage k.
double GroundY(const QString& k, int id = 1)
{
    const TOLinesSet all = GetMylinesOlinesSetOfUseType(kCrossSectionKind);
    for (qsizetype i = 1; i < all.size(); ++i) {
        if (GetString(all[i][1].lineStr, QStringLiteral("K=")) != k)
            continue;
        TCrossSection s;
        s.SetDataOLines(all[i]);
        const TOLinesSet g = s.DiMianOLinesSet();
        return id < g.size() && g[id].size() > 1 ? g[id][1].ExtractPoint(0).Y : -999;
    }
    return -999;
}

} // namespace

TEST_F(SectionTables, GroundLineOutputsAndElevationAdjustment)
{
    RouteAndProfileOnPage();
    // The section opened (first on the page) is the middle one.
    AppendOlinesToMylines(SectionWithGround(20, {{-3, true}}));
    AppendOlinesToMylines(SectionWithGround(0, {{-2, true}}));
    AppendOlinesToMylines(SectionWithGround(40, {{-2.5, true}}));
    const double y0 = GroundY("0"), y20 = GroundY("20"), y40 = GroundY("40");
    const int pages = pm.PageCount();
    messages().clear();
    drive = [&](TYiBanCrossSection_Frm& fm) {
        // A period no section has: warned, the form stays open.
        fm.SpinEdit2->setValue(2);
        for (int tag : {96, 98, 99}) {
            EXPECT_FALSE(fm.Button24Click(tag)) << tag;
            EXPECT_EQ(messages().lastText(), QStringLiteral("该期地面线数据为空，请重新选择地面线期数！"));
        }
        fm.SpinEdit2->setValue(1);
        EXPECT_TRUE(fm.Button24Click(96));
        EXPECT_EQ(fm.result(), QDialog::Accepted);
    };
    TOLines first = PageObjectOfKind(kCrossSectionKind);
    ActiveOlinesForm(first);
    ASSERT_EQ(opened.size(), 1);
    const TWorkSheet sheet = ReadWorkbookFile(OutputWorkbookPath()).Sheets.first();
    EXPECT_EQ(sheet.Text(0, 1), QStringLiteral("桩号"));
    EXPECT_EQ(sheet.Text(0, 4), QStringLiteral("坐标X"));
    EXPECT_EQ(sheet.Text(0, 6), QStringLiteral("高程H"));
    // Chainages are stake cells (numbers shown as stakes); the chainage
    // stands on the first row of a section only.
    EXPECT_DOUBLE_EQ(sheet.Text(1, 1).toDouble(), 0);
    EXPECT_EQ(sheet.Text(1, 2).toDouble(), 1);
    EXPECT_EQ(sheet.Text(2, 1), QString());
    // The route runs north along x = 0: 坐标X of the first point is the chainage.
    EXPECT_DOUBLE_EQ(sheet.Text(1, 4).toDouble(), 0);
    if (!LibreOfficeProgram().isEmpty()) {
        const QList<QStringList> rows = ReadBackOutputWorkbook(dir.path());
        const QStringList head = RowWith(rows, QStringLiteral("高程H"));
        const QStringList k0 = RowWith(rows, QStringLiteral("K0+000.000"));
        ASSERT_FALSE(head.isEmpty());
        ASSERT_EQ(k0.size(), head.size());
        const qsizetype h = head.indexOf(QStringLiteral("高程H")), x = head.indexOf(QStringLiteral("坐标X"));
        EXPECT_DOUBLE_EQ(k0[h].toDouble(), sheet.Text(1, 6).toDouble());
        EXPECT_DOUBLE_EQ(k0[x].toDouble(), 0);
        EXPECT_FALSE(RowWith(rows, QStringLiteral("K0+040.000")).isEmpty());
    }

    // −0.5 then +0.5: every section moves and comes back, each in its own place.
    for (const char* dh : {"-0.5", "0.5"}) {
        drive = [&](TYiBanCrossSection_Frm& fm) {
            fm.Edit12->setText(QStringLiteral("x"));
            EXPECT_FALSE(fm.Button24Click(97));
            fm.Edit12->setText(QString::fromLatin1(dh));
            EXPECT_TRUE(fm.Button24Click(97));
            EXPECT_EQ(fm.result(), QDialog::Rejected);
        };
        TOLines o = PageObjectOfKind(kCrossSectionKind);
        ActiveOlinesForm(o);
        ASSERT_EQ(GetMylinesOlinesSetOfUseType(kCrossSectionKind).size() - 1, 3);
        const double d = QString::fromLatin1(dh) == QStringLiteral("-0.5") ? -0.5 : 0;
        EXPECT_NEAR(GroundY("0"), y0 + d, 1e-9) << dh;
        EXPECT_NEAR(GroundY("20"), y20 + d, 1e-9) << dh;
        EXPECT_NEAR(GroundY("40"), y40 + d, 1e-9) << dh;
    }

    // Slope top/toe: the plan of three sections is three lines across and
    // two along each side, on a new page; the table has two rows a section.
    drive = [&](TYiBanCrossSection_Frm& fm) { EXPECT_TRUE(fm.Button24Click(98)); };
    TOLines o = PageObjectOfKind(kCrossSectionKind);
    ActiveOlinesForm(o);
    ASSERT_EQ(pm.PageCount(), pages + 1);
    const TOLinesSet plan = pm.GetPageData(pm.PageCount());
    ASSERT_EQ(plan.size(), 2);
    EXPECT_EQ(plan[1].size() - 1, 7);
    for (qsizetype i = 1; i < plan[1].size(); ++i) // no line runs to the origin
        EXPECT_GT(std::hypot(plan[1][i].ExtractPoint(0).X, plan[1][i].ExtractPoint(0).Y), 1) << i;

    drive = [&](TYiBanCrossSection_Frm& fm) { EXPECT_TRUE(fm.Button24Click(99)); };
    o = PageObjectOfKind(kCrossSectionKind);
    ActiveOlinesForm(o);
    const TMyDrawGrid g = Placed();
    EXPECT_EQ(g.GetCentreTitLe().Title, QStringLiteral("坡口坡脚计算表"));
    ASSERT_EQ(g.GetRowCount(), 2 * 3 + 2);
    EXPECT_EQ(g.GetCells(2, 5), QStringLiteral("X(m)"));
    EXPECT_EQ(g.GetCells(3, 2), QStringLiteral("K0+0"));
    EXPECT_EQ(g.GetCells(3, 3), QStringLiteral("左"));
    EXPECT_EQ(g.GetCells(4, 3), QStringLiteral("右"));
    // Left and right slope ends are two different points.
    EXPECT_NE(g.GetCells(3, 5) + g.GetCells(3, 6), g.GetCells(4, 5) + g.GetCells(4, 6));
    EXPECT_FALSE(g.GetCells(3, 7).isEmpty());
}

TEST_F(SectionTables, SheetsToANewPageAndToDxf)
{
    RouteAndProfileOnPage();
    AppendOlinesToMylines(SectionWithGround(20, {{-2, true}}));
    AppendOlinesToMylines(SectionWithGround(0, {{-2, true}}));
    AppendOlinesToMylines(Section(true));
    SetCadExportFolder(dir.path());
    const int pages = pm.PageCount();
    QString dxf;
    drive = [&](TYiBanCrossSection_Frm& fm) {
        EXPECT_EQ(GetString(fm.SheetTextLine().lineStr, QStringLiteral("Text5=")), QStringLiteral("图号: SV-4"));
        EXPECT_EQ(GetString(fm.SheetTextLine().lineStr, QStringLiteral("Text3=")), QStringLiteral("路 基 横 断 面 图"));
        fm.Edit13->setText(QStringLiteral("0"));
        EXPECT_FALSE(fm.Button29Click(99));
        fm.Edit13->setText(QStringLiteral("500"));
        fm.Edit2->setText(QStringLiteral("0.4")); // saved before the sheets are made
        EXPECT_TRUE(fm.Button29Click(99));
        EXPECT_EQ(fm.result(), QDialog::Accepted);
    };
    TOLines first = PageObjectOfKind(kCrossSectionKind);
    ActiveOlinesForm(first);
    ASSERT_EQ(pm.PageCount(), pages + 1);
    const TOLinesSet sheet = pm.GetPageData(pm.PageCount());
    // Two drawings (the template left out) and the frame.
    int drawings = 0;
    for (qsizetype i = 1; i < sheet.size(); ++i)
        drawings += sheet[i].size() > 1 && sheet[i][1].LineGroupUseType == kCrossSectionKind;
    EXPECT_EQ(drawings, 2);
    EXPECT_GT(sheet.size() - 1, 2);
    const TOLinesSet all = GetMylinesOlinesSetOfUseType(kCrossSectionKind);
    QString midH;
    for (qsizetype i = 1; i < all.size(); ++i)
        if (Key(all[i], "K=") == QStringLiteral("20"))
            midH = Key(all[i], "MidH=");
    EXPECT_EQ(midH, FormatFixed(0.4, 15));

    drive = [&](TYiBanCrossSection_Frm& fm) {
        fm.ComboBox4->setCurrentIndex(2); // the sheet in millimetres
        EXPECT_TRUE(fm.Button29Click(100));
        dxf = fm.LastDxfFile;
    };
    first = PageObjectOfKind(kCrossSectionKind);
    ActiveOlinesForm(first);
    SetCadExportFolder(QString());
    ASSERT_TRUE(dxf.startsWith(dir.path()));
    QStringList texts;
    int lines = 0;
    for (const TCadEntity& e : ReadDxfFile(dxf)) {
        texts << e.TextString;
        lines += e.EntityName == QStringLiteral("AcDbLine");
    }
    EXPECT_TRUE(texts.contains(QStringLiteral("图号: SV-4"))) << texts.join(QLatin1Char('|')).toStdString();
    EXPECT_GT(lines, 10);
    // The lines of the file read from its group codes: one A3 sheet (the
    // form's default), 420 mm x 297 mm from the origin.
    QFile file(dxf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> rows = file.readAll().split('\n');
    double lo[2] = {1e9, 1e9}, hi[2] = {-1e9, -1e9};
    bool inLine = false;
    for (qsizetype i = 0; i + 1 < rows.size(); i += 2) {
        const int code = rows[i].trimmed().toInt();
        if (code == 0)
            inLine = rows[i + 1].trimmed() == "LINE";
        else if (inLine && (code == 10 || code == 11 || code == 20 || code == 21)) {
            const int axis = code / 10 - 1;
            lo[axis] = std::min(lo[axis], rows[i + 1].toDouble());
            hi[axis] = std::max(hi[axis], rows[i + 1].toDouble());
        }
    }
    EXPECT_NEAR(lo[0], 0, 1e-6);
    EXPECT_NEAR(hi[0], 420, 1e-6);
    EXPECT_NEAR(lo[1], 0, 1e-6);
    EXPECT_NEAR(hi[1], 297, 1e-6);
    EXPECT_EQ(pm.PageCount(), pages + 1); // no page this time
}
