// The editors of the space model objects, opened by a double click through
// the object dispatcher: space connection lines (kind 858), 3D node objects
// (kind 97) and element space loads (kind 63). Each stores its changes on
// the page itself, and a field that is not a number leaves the page as it was.
#include "HelpOffer.h"
#include "PageKindCount.h"
#include "space/ForceShuXinFm.h"
#include "space/HzcshFm.h"
#include "mainwindow/MainUnit.h"
#include "space/SanWeiJdFm.h"

#include "forms/EditorDialog.h"
#include "forms/JwGridP.h"
#include "kernel/LineConstruct.h"
#include "kinds/ObjectDispatcher.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "space/SpaceLinks.h"
#include "space/SpaceNodes.h"
#include "tables/OlinesTables.h"

#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

TLine Seg(double x1, double y1, double x2, double y2, int kind)
{
    TLine l = GetLineFromTwoPoint({x1, y1}, {x2, y2});
    l.LineGroupUseType = kind;
    return l;
}

TLine With(TLine l, std::initializer_list<std::pair<const char*, double>> keys)
{
    for (const auto& [k, v] : keys)
        SetLineValue(l, QString::fromLatin1(k), v);
    return l;
}

QStringList VisibleTabs(const QTabWidget* t)
{
    QStringList l;
    for (int i = 0; i < t->count(); ++i)
        if (t->isTabVisible(i))
            l << t->tabText(i);
    return l;
}

double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }

// Drives the one editor form the dispatcher opens.
template <class Form>
class SpaceFormTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MessageRecorder::current()->clear();
        pm.CreateNewProject(QStringLiteral("工程1.zeri"));
        m_old = SetEditorFormRunner([this](QDialog& d) {
            auto* fm = dynamic_cast<Form*>(&d);
            EXPECT_NE(fm, nullptr);
            if (!fm)
                return int(QDialog::Rejected);
            ++opened;
            if (drive)
                drive(*fm);
            return fm->result();
        });
    }
    void TearDown() override
    {
        SetEditorFormRunner(m_old);
        ClearMylinesStore();
    }
    void Open(int kind)
    {
        TOLines o = PageObjectOfKind(kind);
        ActiveOlinesForm(o);
    }
    TOLines Object(int kind) { return PageObjectOfKind(kind); }

    TProjectManager& pm = ProjectManager();
    TMainForm form{pm};
    std::function<void(Form&)> drive;
    int opened = 0;

private:
    TEditorFormRunner m_old;
};

using ForceShuXinTest = SpaceFormTest<TForceShuXin>;
using SanWeiJdTest = SpaceFormTest<TSanWeiJdFm>;
using HzcshTest = SpaceFormTest<ThzcshFm>;

TStringGridData Table(const TOLines& o, int cols)
{
    TStringGridData g(cols, 1);
    LoadStringGridFromOlines(o, g, 1);
    return g;
}

} // namespace

TEST_F(ForceShuXinTest, PageOneRebuildsTheIndicatorAndStoresTheSpacingTable)
{
    // As the workbench makes it: "NUM=" 1 only, so every page shows.
    AppendOlinesToMylines({TLine(), With(Seg(0, 0, 5, 0, kSpaceLinkKind), {{"NUM=", 1}})});
    drive = [&](TForceShuXin& fm) {
        EXPECT_EQ(fm.windowTitle(), QStringLiteral("空间特征加载"));
        EXPECT_EQ(VisibleTabs(fm.PageControl1).size(), 5);
        EXPECT_EQ(fm.PageControl1->currentWidget(), fm.TabSheet1);
        EXPECT_EQ(fm.Edit13->text(), QStringLiteral("5"));
        EXPECT_EQ(fm.Edit14->text(), QStringLiteral("0"));
        EXPECT_EQ(fm.SpinEdit1->value(), 1);
        EXPECT_EQ(fm.StringGrid1->rowCount(), 2);
        fm.SpinEdit1->setValue(3);
        fm.StringGrid1->SetCell(1, 1, QStringLiteral("2.5"));
        fm.StringGrid1->SetCell(2, 3, QStringLiteral("4"));
        fm.Edit14->setText(QStringLiteral("90"));
        // A length that is not a number: nothing on the page changes.
        fm.Edit13->setText(QStringLiteral("十"));
        EXPECT_FALSE(fm.Button1Click());
        EXPECT_EQ(CountOfKind(kSpaceLinkKind), 1);
        EXPECT_EQ(Object(kSpaceLinkKind).size(), 2);
        // Nor a length of 0 or less, on any page that rebuilds the indicator:
        // a line of no length has no direction left to place the group by.
        for (const char* bad : {"0", "-5"}) {
            for (QLineEdit* e : {fm.Edit13, fm.Edit7, fm.Edit12})
                e->setText(QString::fromLatin1(bad));
            EXPECT_FALSE(fm.Button1Click());
            EXPECT_FALSE(fm.Button8Click());
            EXPECT_FALSE(fm.Button10Click());
            EXPECT_EQ(CountOfKind(kSpaceLinkKind), 1);
            EXPECT_NEAR(IndicatorLength(Object(kSpaceLinkKind)[1]), 5, 1e-12);
        }
        for (QLineEdit* e : {fm.Edit7, fm.Edit12})
            e->setText(QStringLiteral("5"));
        fm.Edit13->setText(QStringLiteral("10"));
        fm.CheckBox1->setChecked(true);
        EXPECT_TRUE(fm.Button1Click());
    };
    Open(kSpaceLinkKind);
    ASSERT_EQ(opened, 1);
    EXPECT_FALSE(MessageRecorder::current()->entries().isEmpty());
    TOLines o = Object(kSpaceLinkKind);
    ASSERT_EQ(CountOfKind(kSpaceLinkKind), 1);
    const TLine l = o[1];
    EXPECT_NEAR(l.Points[0].X, 5, 1e-9);
    EXPECT_NEAR(l.Points[0].Y, -10, 1e-9);
    EXPECT_NEAR(l.Points[1].X, 5, 1e-12);
    EXPECT_NEAR(l.Points[1].Y, 0, 1e-12);
    EXPECT_EQ(Key(l, "PAGE="), 1);
    EXPECT_EQ(Key(l, "NUM="), 3);
    EXPECT_EQ(Key(l, "CHK="), 1);
    EXPECT_EQ(Key(l, "GT="), 0);
    const TStringGridData t = Table(o, 4);
    ASSERT_EQ(t.RowCount(), 4);
    EXPECT_EQ(t.Row(1), (QStringList{"1", "2.5", "0", "0"}));
    EXPECT_EQ(t.Row(3), (QStringList{"3", "0", "4", "0"}));

    // Reopened: page 1 alone, with the three rows and the stored zeros.
    drive = [&](TForceShuXin& fm) {
        EXPECT_EQ(VisibleTabs(fm.PageControl1), QStringList{QStringLiteral("第一类杆件有限元")});
        EXPECT_EQ(fm.SpinEdit1->value(), 3);
        EXPECT_EQ(fm.StringGrid1->rowCount(), 4);
        EXPECT_EQ(fm.StringGrid1->Cell(2, 1), QStringLiteral("0"));
        EXPECT_EQ(fm.Edit14->text(), QStringLiteral("90"));
        EXPECT_TRUE(fm.CheckBox1->isChecked());
        // A smaller count keeps the rows that stay.
        fm.SpinEdit1->setValue(1);
        EXPECT_EQ(fm.StringGrid1->Cell(1, 1), QStringLiteral("2.5"));
        fm.Button3->click(); // 关闭: nothing changes
    };
    Open(kSpaceLinkKind);
    EXPECT_EQ(Key(Object(kSpaceLinkKind)[1], "NUM="), 3);
}

TEST_F(ForceShuXinTest, UnknownPageShowsNoneAndTheMouseStopsWheelZoom)
{
    AppendOlinesToMylines({TLine(), With(Seg(0, 0, 5, 0, kSpaceLinkKind), {{"PAGE=", 7}})});
    const TObjectDispatchHost old = ObjectDispatchHost();
    TObjectDispatchHost host = old;
    int cleared = 0;
    host.ClearMouseOnPaintBox = [&] { ++cleared; };
    SetObjectDispatchHost(host);
    drive = [&](TForceShuXin& fm) {
        EXPECT_TRUE(VisibleTabs(fm.PageControl1).isEmpty());
        const int before = cleared;
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&fm, &move);
        EXPECT_EQ(cleared, before + 1);
        fm.Button3->click();
    };
    Open(kSpaceLinkKind);
    SetObjectDispatchHost(old);
    EXPECT_EQ(opened, 1);
}

TEST_F(ForceShuXinTest, DatumPlaneAndInclinedPlaneIndicators)
{
    AppendOlinesToMylines({TLine(), With(Seg(0, 0, 3, 4, kSpaceLinkKind), {{"NUM=", 1}})});
    drive = [&](TForceShuXin& fm) {
        fm.PageControl1->setCurrentWidget(fm.TabSheet5);
        fm.RadioGroup3->setCurrentIndex(2);
        fm.Edit8->setText(QStringLiteral("1"));
        fm.Edit9->setText(QStringLiteral("2"));
        fm.Edit10->setText(QStringLiteral("3"));
        EXPECT_TRUE(fm.Button10Click());
    };
    Open(kSpaceLinkKind);
    TLine l = Object(kSpaceLinkKind)[1];
    EXPECT_EQ(Key(l, "PAGE="), 5);
    EXPECT_EQ(Key(l, "GT="), 7);
    EXPECT_EQ(Key(l, "coord="), 2);
    EXPECT_EQ(Key(l, "Z="), 3);
    // Length and angle kept, to the 3 decimals the fields show.
    EXPECT_NEAR(l.Points[0].X, 0, 1e-4);
    EXPECT_NEAR(l.Points[0].Y, 0, 1e-4);
    const TUserDefPoint start = l.ExtractPoint(0);

    // Reversing swaps the ends and keeps the keys.
    drive = [&](TForceShuXin& fm) {
        EXPECT_EQ(VisibleTabs(fm.PageControl1), QStringList{QStringLiteral("基准面指示线")});
        EXPECT_EQ(fm.Edit9->text(), QStringLiteral("2"));
        EXPECT_TRUE(fm.Button12Click());
    };
    Open(kSpaceLinkKind);
    l = Object(kSpaceLinkKind)[1];
    EXPECT_EQ(l.ExtractPoint(1), start);
    EXPECT_EQ(l.ExtractPoint(0), (TUserDefPoint{3, 4}));
    EXPECT_EQ(Key(l, "coord="), 2);

    // An inclined-plane indicator: the coordinates count as known only when
    // the engineer says so; reversing keeps the label typed.
    ClearMylinesStore();
    TLine p3 = With(Seg(0, 0, 1, 0, kSpaceLinkKind), {{"PAGE=", 3}, {"GT=", 8}});
    SetLineAngleBracketText(p3, QStringLiteral("P1"));
    AppendOlinesToMylines({TLine(), p3});
    drive = [&](TForceShuXin& fm) {
        EXPECT_EQ(fm.Edit5->text(), QStringLiteral("P1"));
        EXPECT_FALSE(fm.checkBox10->isChecked());
        fm.Edit17->setText(QStringLiteral("7"));
        fm.RadioGroup1->setCurrentIndex(1);
        EXPECT_TRUE(fm.Button8Click());
    };
    Open(kSpaceLinkKind);
    l = Object(kSpaceLinkKind)[1];
    EXPECT_EQ(Key(l, "ZBOK="), 0);
    EXPECT_EQ(Key(l, "X="), 7);
    EXPECT_EQ(Key(l, "KWP="), 1);
    EXPECT_EQ(Key(l, "PAGE="), 3);
    drive = [&](TForceShuXin& fm) {
        fm.checkBox10->setChecked(true);
        EXPECT_TRUE(fm.Button8Click());
    };
    Open(kSpaceLinkKind);
    EXPECT_EQ(Key(Object(kSpaceLinkKind)[1], "ZBOK="), 1);
    drive = [&](TForceShuXin& fm) {
        fm.Edit5->setText(QStringLiteral("P2"));
        EXPECT_TRUE(fm.Button11Click());
    };
    Open(kSpaceLinkKind);
    l = Object(kSpaceLinkKind)[1];
    EXPECT_EQ(GetLineAngleBracketText(l), QStringLiteral("P2"));
    EXPECT_EQ(l.ExtractPoint(0), (TUserDefPoint{1, 0}));
    EXPECT_EQ(Key(l, "X="), 7);
}

TEST_F(ForceShuXinTest, GeneralElementListAndPageMove)
{
    AppendOlinesToMylines({TLine(), With(Seg(0, 0, 1, 0, kSpaceLinkKind), {{"PAGE=", 4}})});
    AppendOlinesToMylines({TLine(), Seg(10, 10, 20, 10, kEleObjectKind)});
    drive = [&](TForceShuXin& fm) {
        EXPECT_EQ(VisibleTabs(fm.PageControl1), QStringList{QStringLiteral("一般单元")});
        fm.SpinEdit2->setValue(2);
        EXPECT_EQ(fm.StringGrid2->rowCount(), 3);
        fm.StringGrid2->SetCell(9, 2, QStringLiteral("12"));
        EXPECT_TRUE(fm.Button9Click());
    };
    Open(kSpaceLinkKind);
    TOLines o = Object(kSpaceLinkKind);
    EXPECT_EQ(Key(o[1], "NE="), 2);
    EXPECT_EQ(Key(o[1], "GT="), 6);
    drive = [&](TForceShuXin& fm) {
        EXPECT_EQ(fm.SpinEdit2->value(), 2);
        EXPECT_EQ(fm.StringGrid2->Cell(9, 2), QStringLiteral("12"));
        EXPECT_EQ(fm.StringGrid2->Cell(1, 1), QStringLiteral("0"));
        fm.Button3->click();
    };
    Open(kSpaceLinkKind);

    // The page moves so that the indicator's end lands on the typed point;
    // the end itself leaves everything in place.
    ClearMylinesStore();
    AppendOlinesToMylines({TLine(), With(Seg(0, 0, 1, 1, kSpaceLinkKind), {{"PAGE=", 5}})});
    AppendOlinesToMylines({TLine(), Seg(10, 10, 20, 10, kEleObjectKind)});
    struct Move
    {
        const char *x, *y;
        double eleX;
    };
    for (const Move& m : {Move{"1", "1", 10.0}, Move{"101", "1", 110.0}}) {
        drive = [&](TForceShuXin& fm) {
            fm.Edit3->setText(QString::fromLatin1(m.x));
            fm.Edit4->setText(QString::fromLatin1(m.y));
            EXPECT_TRUE(fm.Button7Click());
        };
        Open(kSpaceLinkKind);
        EXPECT_NEAR(Object(kEleObjectKind)[1].Points[0].X, m.eleX, 1e-9);
        EXPECT_NEAR(Object(kEleObjectKind)[1].Points[0].Y, 10, 1e-9);
    }
}

TEST_F(ForceShuXinTest, RecordsOfTheFrameAreStoredOnce)
{
    TOLines frame{TLine()};
    const TUserDefPoint c[4] = {{-10, -10}, {10, -10}, {10, 10}, {-10, 10}};
    for (int i = 0; i < 4; ++i)
        frame.append(Seg(c[i].X, c[i].Y, c[(i + 1) % 4].X, c[(i + 1) % 4].Y, kRectangleKind));
    AppendOlinesToMylines(frame);
    AppendOlinesToMylines({TLine(), Seg(0, 0, 4, 0, kEleObjectKind)});
    AppendOlinesToMylines({TLine(), With(Seg(0, 0, 0, -1, kSupportKind), {{"supportType=", 2}})});
    AppendOlinesToMylines({TLine(), With(Seg(4, 1, 4, 0, kJointLoadKind), {{"p=", 10}})});
    AppendOlinesToMylines({TLine(), With(Seg(-3, -3, -2, -2, kSpaceLinkKind), {{"PAGE=", 2}, {"GT=", 4}})});
    const QStringList want{"LDRS=1,jdX=0,jdY=0,jdZ=0,UX=100,UY=100,UZ=100,ROTX=100,ROTY=100,ROTZ=0",
                           "LDRS=2,jdX=4,jdY=0,jdZ=0,PX=0,PY=-10"};
    for (int pass = 0; pass < 2; ++pass) {
        drive = [&](TForceShuXin& fm) {
            EXPECT_EQ(VisibleTabs(fm.PageControl1), QStringList{QStringLiteral("约束与荷载")});
            EXPECT_EQ(fm.width(), 840);
            fm.Button2Click();
            EXPECT_EQ(fm.RichEdit1->toPlainText(), want.join(u'\n'));
            EXPECT_TRUE(fm.Button6Click());
        };
        Open(kSpaceLinkKind);
    }
    const TOLines o = Object(kSpaceLinkKind);
    EXPECT_EQ(LoadOlinesTextToRichEdit(o, 1), want);
    EXPECT_EQ(o.size(), 4);
    drive = [&](TForceShuXin& fm) {
        EXPECT_EQ(fm.RichEdit1->toPlainText(), want.join(u'\n'));
        fm.RichEdit1->clear();
        EXPECT_TRUE(fm.Button6Click());
    };
    Open(kSpaceLinkKind);
    EXPECT_EQ(Object(kSpaceLinkKind).size(), 2);

    // No help file beside the program.
    drive = [&](TForceShuXin& fm) { fm.Button4Click(); };
    Open(kSpaceLinkKind);
    // The shipped help page, which no program opens here: its path and folder offered.
    EXPECT_TRUE(OffersHelpFolder(*MessageRecorder::current())) << MessageRecorder::current()->lastText().toStdString();
}

namespace {

TOLines Constraint(double x, double y)
{
    TOLines o{TLine()};
    for (int i = 0; i < 6; ++i)
        o.append(Seg(x - 0.5 + 0.2 * i, y - 1, x - 0.4 + 0.2 * i, y - 1.2, kSpaceNodeKind));
    o.append(Seg(x, y - 1, x, y, kSpaceNodeKind));
    SetSpaceNodeValues(o[1], "k", {3, 3, 3, 3, 3, 3});
    return o;
}

TOLines GirderSegment(double x1, double x2)
{
    TOLines o{TLine(), Seg(x1, 0, x2, 0, kGirderSegmentKind), Seg(x2, 0, x2, -2, kGirderSegmentKind),
              Seg(x2, -2, x1, -2, kGirderSegmentKind), Seg(x1, -2, x1, 0, kGirderSegmentKind)};
    SetLineValue(o[1], QStringLiteral("SGB="), 1);
    return o;
}

} // namespace

TEST_F(SanWeiJdTest, ConstraintPresetsGridAndLocation)
{
    AppendOlinesToMylines(Constraint(2, 0));
    drive = [&](TSanWeiJdFm& fm) {
        EXPECT_EQ(fm.windowTitle(), QStringLiteral("三维约束与荷载"));
        EXPECT_EQ(VisibleTabs(fm.PageControl1), (QStringList{"节点约束", "定位功能"}));
        EXPECT_EQ(fm.edt1->text(), QStringLiteral("2")); // the node
        EXPECT_EQ(fm.StringGrid1->Cell(2, 1), QStringLiteral("3"));
        EXPECT_TRUE(fm.PresetClick(TSpaceSupportPreset::Fixed));
    };
    Open(kSpaceNodeKind);
    drive = [&](TSanWeiJdFm& fm) {
        for (int r = 1; r <= 6; ++r) {
            EXPECT_EQ(fm.StringGrid1->Cell(1, r), QStringLiteral("1"));
            EXPECT_EQ(fm.StringGrid1->Cell(2, r), QStringLiteral("0"));
        }
        fm.StringGrid1->SetCell(1, 5, QStringLiteral("0"));
        fm.StringGrid1->SetCell(2, 6, QStringLiteral("x"));
        EXPECT_FALSE(fm.btn4Click());
        EXPECT_EQ(Object(kSpaceNodeKind)[1].ExtractPoint(0).X, 1.5);
        fm.StringGrid1->SetCell(2, 6, QStringLiteral("2e5"));
        EXPECT_TRUE(fm.btn4Click());
    };
    Open(kSpaceNodeKind);
    TLine l = Object(kSpaceNodeKind)[1];
    EXPECT_EQ(SpaceNodeValues(l, "d"), (TSixValues{1, 1, 1, 1, 0, 1}));
    EXPECT_EQ(SpaceNodeValues(l, "k"), (TSixValues{0, 0, 0, 0, 0, 2e5}));

    // Locating moves the symbol so that its node stands on the point.
    drive = [&](TSanWeiJdFm& fm) {
        fm.edt1->setText(QStringLiteral("12"));
        fm.edt2->setText(QStringLiteral("5"));
        fm.edt3->setText(QStringLiteral("3.5"));
        EXPECT_TRUE(fm.btn1Click());
    };
    Open(kSpaceNodeKind);
    const TOLines moved = Object(kSpaceNodeKind);
    ASSERT_EQ(moved.size(), 8);
    EXPECT_EQ(moved[7].ExtractPoint(1), (TUserDefPoint{12, 5}));
    EXPECT_EQ(moved[1].ExtractPoint(0), (TUserDefPoint{11.5, 4}));
    EXPECT_EQ(Key(moved[1], "Z="), 3.5);
}

TEST_F(SanWeiJdTest, LoadObjectAreaFlagReverseAndLocation)
{
    AppendOlinesToMylines({TLine(), With(Seg(1, 1, 1, 3, kSpaceNodeKind), {{"TYP=", 1}, {"Mian=", 1}, {"p3=", 100}})});
    drive = [&](TSanWeiJdFm& fm) {
        EXPECT_EQ(fm.PageControl1->currentWidget(), fm.TabSheet2);
        EXPECT_TRUE(fm.chk1->isChecked());
        EXPECT_EQ(fm.StringGrid2->Cell(1, 3), QStringLiteral("100"));
        fm.chk1->setChecked(false);
        fm.CheckBox1->setChecked(true);
        fm.StringGrid2->SetCell(1, 6, QStringLiteral("-7"));
        EXPECT_TRUE(fm.btn3Click());
    };
    Open(kSpaceNodeKind);
    TLine l = Object(kSpaceNodeKind)[1];
    EXPECT_EQ(Key(l, "Mian="), 0);
    EXPECT_EQ(Key(l, "p6="), -7);
    EXPECT_EQ(Key(pm.GetActiveWindowData()->Line12, "SH="), 1);

    drive = [&](TSanWeiJdFm& fm) {
        EXPECT_TRUE(fm.CheckBox1->isChecked());
        EXPECT_TRUE(fm.btn5Click());
    };
    Open(kSpaceNodeKind);
    EXPECT_EQ(Object(kSpaceNodeKind)[1].ExtractPoint(0), (TUserDefPoint{1, 3}));

    drive = [&](TSanWeiJdFm& fm) {
        fm.edt1->setText(QStringLiteral("4"));
        fm.edt2->setText(QStringLiteral("5"));
        EXPECT_TRUE(fm.btn1Click());
    };
    Open(kSpaceNodeKind);
    l = Object(kSpaceNodeKind)[1];
    EXPECT_EQ(l.ExtractPoint(0), (TUserDefPoint{4, 5}));
    EXPECT_EQ(l.ExtractPoint(1), (TUserDefPoint{1, 1}));
    EXPECT_EQ(Key(l, "p6="), -7);
}

TEST_F(SanWeiJdTest, SimplySupportedSpanOfTheSubstructure)
{
    AppendOlinesToMylines(GirderSegment(0, 4));
    AppendOlinesToMylines(GirderSegment(4, 8));
    AppendOlinesToMylines(Constraint(0, 0));
    AppendOlinesToMylines(Constraint(4, 0));
    AppendOlinesToMylines(Constraint(8, 0));
    AppendOlinesToMylines(Constraint(30, 0)); // on no segment
    TOLines edited = GetMylinesOlinesSetOfUseType(kSpaceNodeKind)[2];
    drive = [&](TSanWeiJdFm& fm) { EXPECT_TRUE(fm.Button7Click()); };
    ActiveOlinesForm(edited);
    const TOLinesSet nodes = GetMylinesOlinesSetOfUseType(kSpaceNodeKind);
    ASSERT_EQ(nodes.size(), 5);
    QList<TSixValues> d;
    for (qsizetype i = 1; i < nodes.size(); ++i)
        d << SpaceNodeValues(nodes[i][1], "d");
    // The one off the substructure first (untouched), then the span's three.
    EXPECT_EQ(d, (QList<TSixValues>{{}, {0, 1, 1, 1, 0, 1}, {1, 1, 1, 1, 0, 1}, {0, 1, 1, 1, 0, 1}}));

    TOLines off = GetMylinesOlinesSetOfUseType(kSpaceNodeKind)[1];
    drive = [&](TSanWeiJdFm& fm) { EXPECT_FALSE(fm.Button7Click()); };
    ActiveOlinesForm(off);
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("当前约束属于无效约束对象"));
    EXPECT_EQ(CountOfKind(kSpaceNodeKind), 4);
}

TEST_F(HzcshTest, LoadMovesAlongItsElement)
{
    AppendOlinesToMylines({TLine(), Seg(0, 0, 10, 0, kEleObjectKind)});
    AppendOlinesToMylines({TLine(), Seg(3, 2, 3, 0, kEleSpaceLoadKind)});
    drive = [&](ThzcshFm& fm) {
        EXPECT_EQ(fm.windowTitle(), QStringLiteral("空间单元荷载参数"));
        EXPECT_EQ(fm.Edit3->text(), QStringLiteral("50"));
        EXPECT_EQ(fm.Edit10->text(), QStringLiteral("3"));
        fm.Edit10->setText(QStringLiteral("7"));
        fm.Edit7->setText(QStringLiteral("a"));
        EXPECT_FALSE(fm.Button1Click());
        EXPECT_EQ(Object(kEleSpaceLoadKind)[1].ExtractPoint(1), (TUserDefPoint{3, 0}));
        fm.Edit7->setText(QStringLiteral("1.5"));
        fm.Edit3->setText(QStringLiteral("0"));
        EXPECT_TRUE(fm.Button1Click());
    };
    Open(kEleSpaceLoadKind);
    ASSERT_EQ(opened, 1);
    TLine l = Object(kEleSpaceLoadKind)[1];
    EXPECT_EQ(l.ExtractPoint(0), (TUserDefPoint{7, 2}));
    EXPECT_EQ(l.ExtractPoint(1), (TUserDefPoint{7, 0}));
    EXPECT_EQ(Key(l, "mx="), 1.5);
    // A distance beyond either end of the 10 m element would leave the
    // arrow on nothing: refused by name, the load stays where it stands.
    for (const char* typed : {"15", "-2"}) {
        drive = [&](ThzcshFm& fm) {
            fm.Edit10->setText(QString::fromLatin1(typed));
            EXPECT_FALSE(fm.Button1Click()) << typed;
            EXPECT_TRUE(MessageRecorder::current()->lastText().startsWith(
                QStringLiteral("“LeftDis:”的值“%1”不在单元长度0～10之内").arg(QString::fromLatin1(typed))))
                << MessageRecorder::current()->lastText().toStdString();
            fm.reject();
        };
        Open(kEleSpaceLoadKind);
        EXPECT_EQ(Object(kEleSpaceLoadKind)[1].ExtractPoint(1), (TUserDefPoint{7, 0})) << typed;
    }
    // A stored 0 stays 0.
    drive = [&](ThzcshFm& fm) {
        EXPECT_EQ(fm.Edit3->text(), QStringLiteral("0"));
        fm.Edit10->setText(QStringLiteral("0"));
        EXPECT_TRUE(fm.Button1Click());
    };
    Open(kEleSpaceLoadKind);
    EXPECT_EQ(Object(kEleSpaceLoadKind)[1].ExtractPoint(1), (TUserDefPoint{0, 0}));
}

TEST_F(HzcshTest, LoadOnNoLineOrOnAJointOfTwo)
{
    AppendOlinesToMylines({TLine(), Seg(3, 2, 3, 1, kEleSpaceLoadKind)});
    Open(kEleSpaceLoadKind);
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("空间荷载符号的终点没有作用在单元上"));
    EXPECT_EQ(MessageRecorder::current()->entries().last().caption, QStringLiteral("Tarvola 2017"));
    EXPECT_EQ(Key(Object(kEleSpaceLoadKind)[1], "Pz="), 0);

    // Two elements meet at the arrow's end: the values are stored and the
    // arrow stays where it stands.
    ClearMylinesStore();
    AppendOlinesToMylines({TLine(), Seg(0, 0, 5, 0, kEleObjectKind), Seg(5, 0, 10, 0, kEleObjectKind)});
    AppendOlinesToMylines({TLine(), Seg(5, 2, 5, 0, kEleSpaceLoadKind)});
    drive = [&](ThzcshFm& fm) {
        EXPECT_FALSE(fm.Edit10->isEnabled());
        fm.Edit1->setText(QStringLiteral("9"));
        EXPECT_TRUE(fm.Button1Click());
    };
    Open(kEleSpaceLoadKind);
    const TLine l = Object(kEleSpaceLoadKind)[1];
    EXPECT_EQ(l.ExtractPoint(1), (TUserDefPoint{5, 0}));
    EXPECT_EQ(Key(l, "Px="), 9);
    EXPECT_EQ(Key(l, "Pz="), 50);
}
