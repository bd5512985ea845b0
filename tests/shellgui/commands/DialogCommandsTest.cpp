#include "EditingFixture.h"
#include "ModalDialog.h"

#include "commands/RibbonRegisterCommand.h"
#include "commands/ArrayObjectFm.h"
#include "forms/BasicPropertyForm.h"
#include "forms/LineDivisionFm.h"
#include "forms/ShellDialogsForm.h"
#include "forms/SnapFm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

namespace {
class DialogCommandsTest : public EditingFixture
{
protected:
    void SetUp() override
    {
        EditingFixture::SetUp();
        RegisterUIRibbonCommandManger();
        cmds.Register();
    }
    void TearDown() override
    {
        UnregisterUIRibbonCommandManger();
        EditingFixture::TearDown();
    }
    static void Exec(quint32 id) { GetUIRibbonCommandManger()->OnCommandExecute(id); }
    // A two-line object with pen and text keys set.
    static void AddStyledObject()
    {
        TLine a = GetLineFromTwoPoint({0, 0}, {10, 0});
        TLine b = GetLineFromTwoPoint({10, 0}, {10, 4});
        for (TLine* l : {&a, &b}) {
            l->LineWidth = 300000;
            l->LineStyle = psDot;
            l->LineColor = 0x00FF00;
        }
        SetLineValue(a, QStringLiteral("textH="), 1.5);
        TLineStringHelper::Parse(a.lineStr, QStringLiteral("TextH="), QStringLiteral("2"));
        TLineStringHelper::Parse(b.lineStr, QStringLiteral("ArrowSize="), QStringLiteral("0.5"));
        TLineStringHelper::Parse(b.lineStr, QStringLiteral("TextH="), QStringLiteral("0"));
        AppendOlinesToMylines({TLine{}, a, b});
    }
};
} // namespace

TEST_F(DialogCommandsTest, BasicPropertyScalesAboutTheCentreAndKeepsUntouchedPens)
{
    AddLine(100, 100, 110, 100); // not selected: stays first
    AddStyledObject();
    SelectGroup(2);
    WhenModal<TBasicPropertyForm>([](TBasicPropertyForm& f) {
        EXPECT_EQ(f.ComboBox1->currentText(), QStringLiteral("psSolid\t"));
        // Colours by their Chinese names.
        EXPECT_EQ(f.ColorBox1->itemText(0), QStringLiteral("黑色"));
        for (int i = 0; i < f.ColorBox1->count(); ++i)
            EXPECT_FALSE(f.ColorBox1->itemText(i).startsWith(QStringLiteral("cl")))
                << f.ColorBox1->itemText(i).toStdString();
        EXPECT_TRUE(f.CheckBox1->isChecked());
        f.Edit1->setText(QStringLiteral("2"));
        f.Button1Click();
    });
    Exec(59);
    const TOLinesSet page = GetMylinesOlinesSet();
    ASSERT_EQ(page.size(), 3);
    const TOLines& o = page[2]; // appended after the others
    ASSERT_EQ(o.size(), 3);
    // Box (0,0)-(10,4) doubled about its centre (5, 2).
    ExpectPoint(o[1].ExtractPoint(0), -5, -2);
    ExpectPoint(o[1].ExtractPoint(1), 15, -2);
    ExpectPoint(o[2].ExtractPoint(1), 15, 6);
    EXPECT_EQ(GetLineValue(o[1], QStringLiteral("textH=")), 3);
    EXPECT_EQ(GetString(o[1].lineStr, QStringLiteral("TextH=")).toDouble(), 4);
    EXPECT_EQ(GetString(o[2].lineStr, QStringLiteral("ArrowSize=")).toDouble(), 1);
    EXPECT_EQ(GetString(o[2].lineStr, QStringLiteral("TextH=")), QStringLiteral("0"));
    EXPECT_EQ(GetLineValue(o[2], QStringLiteral("textH=")), 0);
    for (int i : {1, 2}) {
        EXPECT_EQ(o[i].LineWidth, 300000);
        EXPECT_EQ(o[i].LineStyle, psDot);
        EXPECT_EQ(o[i].LineColor, 0x00FF00);
    }
}

TEST_F(DialogCommandsTest, BasicPropertySetsWidthStyleAndColourTheUserChose)
{
    AddStyledObject();
    SelectGroup(1);
    WhenModal<TBasicPropertyForm>([](TBasicPropertyForm& f) {
        f.Edit2->selectAll();
        QTest::keyClicks(f.Edit2, QStringLiteral("0.5"));
        f.ComboBox1->setFocus();
        QTest::keyClick(f.ComboBox1, Qt::Key_Down); // psDash
        f.CheckBox1->setChecked(false);
        f.ColorBox1->setCurrentIndex(f.ColorBox1->findText(QStringLiteral("红色")));
        f.Button1Click();
    });
    Exec(59);
    const TOLines o = GetMylinesOlinesSet()[1];
    for (int i : {1, 2}) {
        EXPECT_EQ(o[i].LineWidth, 500000);
        EXPECT_EQ(o[i].LineStyle, psDash);
        EXPECT_EQ(o[i].LineColor, 0x0000FF);
    }
    ExpectPoint(o[1].ExtractPoint(0), 0, 0);
}

TEST_F(DialogCommandsTest, BasicPropertyRefusesBadEntriesAndLeavesThePage)
{
    Exec(59); // nothing selected: a warning, no dialog
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("没有选择图形对象，操作失败！"));

    AddStyledObject();
    SelectGroup(1);
    const QStringList before = [] {
        QStringList l;
        for (int i = 1; i <= GetMylinesLineCount(); ++i)
            l << GetMylinesLine(i).lineStr;
        return l;
    }();
    bool stayedOpen = false;
    WhenModal<TBasicPropertyForm>([&](TBasicPropertyForm& f) {
        // Not a number: kept as typed and refused on OK, naming field and value.
        QTest::keyClicks(f.Edit2, QStringLiteral("x"));
        EXPECT_EQ(f.Edit2->text(), QStringLiteral("0x"));
        f.Button1Click();
        EXPECT_EQ(MessageRecorder::current()->lastText(),
                  QStringLiteral("“线条粗细：”的值“0x”不是有效数值，请重新输入！"));
        stayedOpen = f.isVisible();
        f.Edit2->clear(); // empty while typing, refused on OK
        f.Button1Click();
        stayedOpen = stayedOpen && f.isVisible();
        f.Edit2->setText(QStringLiteral("1"));
        f.Edit1->setText(QStringLiteral("0")); // a scale of 0 would collapse the objects
        f.Button1Click();
        stayedOpen = stayedOpen && f.isVisible();
    });
    Exec(59);
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(GetMylinesLineCount(), 2);
    EXPECT_EQ(GetMylinesLine(1).lineStr, before[0]);
    EXPECT_EQ(GetMylinesLine(1).LineWidth, 300000);
    ExpectPoint(GetMylinesLine(2).ExtractPoint(1), 10, 4);
}

TEST_F(DialogCommandsTest, SnapSettingsRoundTripAndRefuseIncompleteNumbers)
{
    TWindowData* w = pm.GetActiveWindowData();
    ASSERT_NE(w, nullptr);
    w->isIntersectionPointSnaped = true;
    w->isGridPointSnapOn = true;
    w->orthSnapedSpace = 2.5;
    w->du = 30;
    const QString warning = QStringLiteral("警告：交点选项选中后可能影响系统显示速度，请操作完成后及时关掉!");
    // Cancel changes nothing; the intersection switch warns at once.
    WhenModal<TsnapFm>([&](TsnapFm& f) {
        EXPECT_EQ(MessageRecorder::current()->lastText(), warning);
        EXPECT_EQ(f.Du->text(), QStringLiteral("30"));
        f.SelectAll(false);
        f.reject();
    });
    Exec(26);
    EXPECT_TRUE(w->isIntersectionPointSnaped);

    int openAfterBadEntries = 0;
    WhenModal<TsnapFm>([&](TsnapFm& f) {
        f.SelectAll(false);
        f.SelectAll(true); // the hidden transition-curve box too
        for (const char* t : {"", "+", "-"}) {
            f.Du->setText(QString::fromLatin1(t));
            f.Button1Click();
            openAfterBadEntries += f.isVisible();
        }
        f.Du->setText(QStringLiteral("45.5"));
        // No negative step: kept as typed, refused on OK by name.
        f.OrthoStep->setText(QStringLiteral("-1"));
        EXPECT_EQ(f.OrthoStep->text(), QStringLiteral("-1"));
        f.Button1Click();
        openAfterBadEntries += f.isVisible();
        EXPECT_EQ(MessageRecorder::current()->lastText(),
                  QStringLiteral("“正交间隔:”的值“-1”超出范围（0至1E30），请重新输入！"));
        f.OrthoStep->setText(QStringLiteral("2.5"));
        f.Button1Click();
    });
    Exec(26);
    EXPECT_EQ(openAfterBadEntries, 4);
    EXPECT_EQ(w->du, 45.5);
    EXPECT_TRUE(w->isHuanHeArclineChraterriticPointSnaped);
    EXPECT_TRUE(w->isSkewIntersectionPointSnaped && w->isEndPointSnaped);
    EXPECT_TRUE(w->isGridPointSnapOn); // hidden pages go round unchanged
    EXPECT_EQ(w->orthSnapedSpace, 2.5);
}

TEST_F(DialogCommandsTest, DivideCutsLinesArcsAndCircles)
{
    AddLine(0, 0, 10, 0);
    AddLine(0, 5, 1, 5);
    SelectAllLines();
    Exec(52);
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("只能针对一个对象!选择了多个对象，操作失败!"));

    // OK without touching the count changes nothing but the kind.
    ClearMylinesStore();
    AddLine(0, 0, 10, 0);
    SelectGroup(1);
    WhenModal<TLineDivisionFm>([](TLineDivisionFm& f) { f.Button1Click(); });
    Exec(52);
    ASSERT_EQ(GetMylinesLineCount(), 1);
    EXPECT_EQ(GetMylinesLine(1).LineGroupUseType, 32);

    SelectGroup(1);
    WhenModal<TLineDivisionFm>([](TLineDivisionFm& f) {
        f.SpinEdit1->setValue(4);
        f.Button1Click();
    });
    Exec(52);
    ASSERT_EQ(GetMylinesGroupCount(), 1);
    ASSERT_EQ(GetMylinesLineCount(), 4);
    for (int i = 1; i <= 4; ++i) {
        const TLine l = GetMylinesLine(i);
        EXPECT_NEAR(GetLineLength(l), 2.5, 1e-12);
        EXPECT_EQ(l.LineGroupUseType, 31);
        EXPECT_EQ(GetLineValue(l, QStringLiteral("endFlag=")), 1);
    }
    EXPECT_EQ(GetLineValue(GetMylinesLine(1), QStringLiteral("LineCount=")), 4);

    // A circle: four quarters from the lowest point counter-clockwise.
    ClearMylinesStore();
    TLine c = GetLineFromTwoPoint({2, 0}, {2, 0});
    c.po = {0, 0};
    c.r = 2;
    c.LineGroupUseType = 2;
    AppendOlinesToMylines({TLine{}, c});
    SelectGroup(1);
    WhenModal<TLineDivisionFm>([](TLineDivisionFm& f) {
        f.SpinEdit1->setValue(4);
        f.Button1Click();
    });
    Exec(52);
    ASSERT_EQ(GetMylinesLineCount(), 4);
    const double ends[][2] = {{0, -2}, {2, 0}, {0, 2}, {-2, 0}};
    for (int i = 1; i <= 4; ++i) {
        const TLine l = GetMylinesLine(i);
        ExpectPoint(l.ExtractPoint(0), ends[i - 1][0], ends[i - 1][1]);
        ExpectPoint(l.ExtractPoint(1), ends[i % 4][0], ends[i % 4][1]);
        EXPECT_NEAR(l.r, 2, 1e-9);
    }
    EXPECT_EQ(GetLineValue(GetMylinesLine(1), QStringLiteral("isArcLine=")), 1);

    // An arc straightened: four chords of kind 31.
    ClearMylinesStore();
    TLine a = GetLineFromTwoPoint({2, 0}, {-2, 0});
    a.po = {0, 0};
    a.r = 2;
    AppendOlinesToMylines({TLine{}, a});
    SelectGroup(1);
    WhenModal<TLineDivisionFm>([](TLineDivisionFm& f) {
        f.SpinEdit1->setValue(4);
        f.CheckBox1->setChecked(true);
        f.Button1Click();
    });
    Exec(52);
    ASSERT_EQ(GetMylinesLineCount(), 4);
    ExpectPoint(GetMylinesLine(2).ExtractPoint(0), std::sqrt(2.0), std::sqrt(2.0));
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(GetMylinesLine(i).r, 0);
        EXPECT_EQ(GetMylinesLine(i).LineGroupUseType, 31);
    }
}

TEST_F(DialogCommandsTest, ArrayOffersOnlyWhatItDoesAndCancelMakesNothing)
{
    cmds.InstallDialogs(nullptr);
    AddLine(0, 0, 1, 0);
    SelectGroup(1);
    int closed = -1;
    WhenModal<TArrayObjectFm>([&](TArrayObjectFm& f) {
        const QList<QRadioButton*> kinds = f.findChildren<QRadioButton*>();
        ASSERT_EQ(kinds.size(), 1);
        EXPECT_EQ(kinds[0]->text(), QStringLiteral("矩形阵列"));
        f.SpinEdit2()->setValue(3);
        f.findChild<QPushButton*>(QStringLiteral("Button2"))->click();
        closed = f.result();
    });
    Exec(51);
    EXPECT_EQ(closed, int(QDialog::Rejected));
    EXPECT_EQ(GetMylinesGroupCount(), 1);
    SelectGroup(1);
    WhenModal<TArrayObjectFm>([&](TArrayObjectFm& f) {
        f.SpinEdit2()->setValue(3);
        f.findChild<QPushButton*>(QStringLiteral("Button1"))->click();
        closed = f.result();
    });
    Exec(51);
    EXPECT_EQ(closed, int(QDialog::Accepted));
    EXPECT_EQ(GetMylinesGroupCount(), 3);
}

TEST_F(DialogCommandsTest, AboutBoxShowsTheVersion)
{
    QString version;
    WhenModal<TAboutBoxFm>([&](TAboutBoxFm& box) {
        EXPECT_EQ(box.windowTitle(), QStringLiteral("关于"));
        EXPECT_EQ(box.VersionLabel->text(), QStringLiteral("TARVOLA 2017"));
        version = box.VersionNumber->text();
        box.accept();
    });
    Exec(9);
    EXPECT_EQ(version.count(QLatin1Char('.')), 3);
}
