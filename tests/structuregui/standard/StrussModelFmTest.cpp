// The standard-structure dialog opened the user's ways: a double click on a
// truss or frame-grid object through the dispatcher, and the bar-model
// toolbar's "制式结构" and "网结结构" on a guide line.
#include "mainwindow/MainUnit.h"
#include "standard/StrussModelFm.h"
#include "PageObjects.h"
#include "bars/SupportToolFm.h"

#include "formhost/FormRunner.h"
#include "excel/ExcelOutput.h"
#include "desktop/DefaultProgram.h"
#include "forms/EditorDialog.h"
#include "kernel/LineConstruct.h"
#include "kinds/ObjectDispatcher.h"
#include "objects/GeoObjects.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "standard/StandardTrusses.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

bool TabShown(TStrussModelFm& fm, QWidget* sheet)
{
    return fm.PageControl1->isTabVisible(fm.PageControl1->indexOf(sheet));
}

class StrussModelFmTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MessageRecorder::current()->clear();
        pm.CreateNewProject(QStringLiteral("工程1.zeri"));
        m_runner = SetFormRunner([this](QDialog& d) {
            auto* fm = dynamic_cast<TStrussModelFm*>(&d);
            if (!fm)
                return int(QDialog::Rejected);
            ++shown;
            if (drive)
                drive(*fm);
            return fm->result();
        });
        m_editor = SetEditorFormRunner([this](QDialog& d) {
            if (auto* tool = dynamic_cast<TsupportFm*>(&d); tool && !hint.isEmpty())
                tool->ButtonOf(hint)->click();
            return int(QDialog::Rejected);
        });
        m_opener = SetDefaultProgramOpener([this](const QString& f) {
            opened << f;
            return true;
        });
        SetOutputWorkbookFolder(dir.path());
    }
    void TearDown() override
    {
        SetOutputWorkbookFolder(QString());
        SetDefaultProgramOpener(m_opener);
        SetEditorFormRunner(m_editor);
        SetFormRunner(m_runner);
        ClearMylinesStore();
    }
    // A double click on the page object.
    void Open(const TOLines& o)
    {
        TOLines copy = o;
        ActiveOlinesForm(copy);
    }

    TProjectManager& pm = ProjectManager();
    TMainForm form{pm};
    QTemporaryDir dir;
    std::function<void(TStrussModelFm&)> drive;
    QString hint;
    QStringList opened;
    int shown = 0;

private:
    TFormRunner m_runner;
    TEditorFormRunner m_editor;
    TDefaultProgramOpener m_opener;
};

} // namespace

TEST_F(StrussModelFmTest, TrussObjectIsReopenedAndReplacedInPlaceOfItself)
{
    TTrussParameters p;
    p.basePt = {20, 120};
    p.spanCount = 10;
    AppendOlinesToMylines(BuildStandardTruss(8, p));
    AppendOlinesToMylines({TLine(), GetLineFromTwoPoint({0, 0}, {5, 0})});
    drive = [&](TStrussModelFm& fm) {
        EXPECT_EQ(fm.windowTitle(), QStringLiteral("制式结构"));
        EXPECT_FALSE(TabShown(fm, fm.TabSheet3));
        EXPECT_TRUE(TabShown(fm, fm.TabSheet1) && TabShown(fm, fm.TabSheet4) && TabShown(fm, fm.TabSheet5));
        EXPECT_EQ(fm.PageControl1->currentWidget(), fm.TabSheet1);
        EXPECT_TRUE(fm.LlengthCheckBox->isChecked());
        const auto* picture = fm.findChild<QLabel*>(QStringLiteral("Image1"));
        ASSERT_TRUE(picture);
        EXPECT_FALSE(picture->pixmap().isNull());
        EXPECT_EQ(fm.Edit3->text(), QStringLiteral("20"));
        EXPECT_EQ(fm.Edit4->text(), QStringLiteral("120"));
        EXPECT_EQ(fm.SpinEdit1->value(), 10);
        // The total length stays: 10 × 2 in 4 segments of 5.
        fm.SpinEdit1->setValue(4);
        EXPECT_EQ(fm.Edit1->text(), QStringLiteral("5"));
        EXPECT_EQ(fm.width, 5);
        // Typed values out of range or not numbers are corrected on leaving the field.
        fm.Edit2->setText(QStringLiteral("25"));
        emit fm.Edit2->editingFinished();
        EXPECT_EQ(fm.Edit2->text(), QStringLiteral("2"));
        fm.Edit5->setText(QStringLiteral("x"));
        emit fm.Edit5->editingFinished();
        EXPECT_EQ(fm.Edit5->text(), QStringLiteral("0"));
        fm.Edit2->setText(QStringLiteral("2.5"));
        // An odd count refuses the double-segment trusses; the dialog stays open.
        fm.SpinEdit1->setValue(3);
        fm.TrussButtons[2]->click();
        EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral(" 节段数必须为偶数"));
        EXPECT_EQ(MessageRecorder::current()->entries().last().caption, QString());
        EXPECT_EQ(MessageRecorder::current()->entries().last().flags, MB_OKCANCEL | MB_ICONWARNING);
        EXPECT_EQ(fm.result(), QDialog::Rejected);
        EXPECT_EQ(ObjectsOnPage(kOrdinaryTrussKind).size(), 1);
        fm.SpinEdit1->setValue(4);
        fm.TrussButtons[7]->click(); // 桁架8
        EXPECT_EQ(fm.result(), QDialog::Accepted);
    };
    Open(GetMylinesOlinesSet()[1]);
    ASSERT_EQ(shown, 1);
    const TOLinesSet trusses = ObjectsOnPage(kOrdinaryTrussKind);
    ASSERT_EQ(trusses.size(), 1); // replaced, not added
    const TOLines& t = trusses[0];
    EXPECT_EQ(t[1].lineStr, QStringLiteral("basePointX=20basePointY=120Width=5Height=2.5spanCount=4angle=0"));
    // Reopening kept the base point: the truss has not dropped by its height.
    EXPECT_DOUBLE_EQ(GetOlinesLimit(t).MaxY, 120);
    EXPECT_EQ(GetMylinesOlinesSet().size(), 3);
    EXPECT_EQ(GetMylinesOlinesSet()[2][1].LineGroupUseType, kOrdinaryTrussKind); // moved to the end
}

TEST_F(StrussModelFmTest, ValuesTypedKeyByKeyAreTakenAsTyped)
{
    // "0.5" passes through "0" and "-30" through "-" on the way: neither
    // may be put back to the default while the user is still typing.
    TTrussParameters p;
    p.basePt = {20, 120};
    p.spanCount = 1;
    AppendOlinesToMylines(BuildStandardTruss(1, p));
    drive = [](TStrussModelFm& fm) {
        fm.Edit1->clear();
        QTest::keyClicks(fm.Edit1, QStringLiteral("0.5"));
        EXPECT_EQ(fm.Edit1->text(), QStringLiteral("0.5"));
        fm.Edit5->clear();
        QTest::keyClicks(fm.Edit5, QStringLiteral("-30"));
        EXPECT_EQ(fm.Edit5->text(), QStringLiteral("-30"));
        // Left out of range, the field is put right when the user leaves it.
        fm.Edit2->clear();
        QTest::keyClicks(fm.Edit2, QStringLiteral("0"));
        emit fm.Edit2->editingFinished();
        EXPECT_EQ(fm.Edit2->text(), QStringLiteral("2"));
        fm.TrussButtons[0]->click(); // 桁架1
        EXPECT_EQ(fm.result(), QDialog::Accepted);
    };
    Open(GetMylinesOlinesSet()[1]);
    const TOLinesSet trusses = ObjectsOnPage(kOrdinaryTrussKind);
    ASSERT_EQ(trusses.size(), 1);
    const TLine& chord = trusses[0][1];
    EXPECT_EQ(chord.lineStr, QStringLiteral("basePointX=20basePointY=120Width=0.5Height=2spanCount=1angle=-30"));
    // 0.5 along -30 degrees from (20, 120): (20 + 0.25 sqrt 3, 119.75).
    EXPECT_NEAR(chord.Points[1].X, 20.43301270189222, 1e-9);
    EXPECT_NEAR(chord.Points[1].Y, 119.75, 1e-9);
}

TEST_F(StrussModelFmTest, FrameGridIsReopenedWithItsSpansAndRedrawn)
{
    TFrameGridParameters p;
    p.basePt = {0, 0};
    p.widths = {3, 6};
    p.heights = {4, 4, 2};
    p.angle = 30;
    AppendOlinesToMylines(BuildFrameGrid(p));
    drive = [&](TStrussModelFm& fm) {
        EXPECT_FALSE(TabShown(fm, fm.TabSheet1));
        EXPECT_FALSE(TabShown(fm, fm.TabSheet2));
        EXPECT_TRUE(TabShown(fm, fm.TabSheet3));
        EXPECT_EQ(fm.Edit8->text(), QStringLiteral("30"));
        ASSERT_EQ(fm.StringGrid1->rowCount(), 3);
        ASSERT_EQ(fm.StringGrid2->rowCount(), 4);
        EXPECT_EQ(fm.SpinEdit2->value(), 2);
        EXPECT_EQ(fm.SpinEdit3->value(), 3);
        EXPECT_EQ(fm.StringGrid1->item(0, 0)->text(), QStringLiteral("宽度"));
        EXPECT_EQ(fm.StringGrid1->item(2, 1)->text(), QStringLiteral("6"));
        EXPECT_EQ(fm.StringGrid2->item(3, 1)->text(), QStringLiteral("2"));
        // A storey cell that is no number becomes 4; the spans stay.
        fm.StringGrid2->item(3, 1)->setText(QStringLiteral("abc"));
        EXPECT_EQ(fm.StringGrid2->item(3, 1)->text(), QStringLiteral("4"));
        EXPECT_EQ(fm.StringGrid1->item(1, 1)->text(), QStringLiteral("3"));
        fm.Edit8->setText(QStringLiteral("0"));
        fm.Button14->click();
    };
    Open(GetMylinesOlinesSet()[1]);
    ASSERT_EQ(shown, 1);
    const TOLinesSet grids = ObjectsOnPage(kFrameGridKind);
    ASSERT_EQ(grids.size(), 1);
    const TOlinesLimit box = GetOlinesLimit(grids[0]);
    EXPECT_NEAR(box.MaxX, 9, 1e-9);
    EXPECT_NEAR(box.MaxY, 12, 1e-9);
    EXPECT_EQ(grids[0].size() - 1, 2 * 4 + 3 * 3);
}

TEST_F(StrussModelFmTest, FrameCommandWithABadCellChangesNothing)
{
    TFrameGridParameters p;
    p.widths = {4};
    p.heights = {4};
    AppendOlinesToMylines(BuildFrameGrid(p));
    const TOLinesSet before = GetMylinesOlinesSet();
    drive = [&](TStrussModelFm& fm) {
        // A lone minus is kept while it is typed into a cell, but is no width.
        fm.StringGrid1->item(1, 1)->setText(QStringLiteral("-"));
        EXPECT_EQ(fm.StringGrid1->item(1, 1)->text(), QStringLiteral("-"));
        fm.Button14->click();
        EXPECT_EQ(fm.result(), QDialog::Rejected);
    };
    Open(before[1]);
    EXPECT_EQ(MessageRecorder::current()->entries().size(), 1);
    EXPECT_EQ(GetMylinesOlinesSet().size(), before.size());
    EXPECT_EQ(GetMylinesOlinesSet()[1][1].lineStr, before[1][1].lineStr);
}

TEST_F(StrussModelFmTest, BarToolbarOpensTheTrussAndFramePagesOnTheGuideLine)
{
    // A guide line of length 10 at 90 degrees.
    TLine guide = GetLineFromTwoPoint({5, 5}, {5, 15});
    hint = QStringLiteral("制式结构");
    drive = [&](TStrussModelFm& fm) {
        EXPECT_FALSE(TabShown(fm, fm.TabSheet3));
        EXPECT_EQ(fm.SpinEdit1->value(), 5);
        EXPECT_EQ(fm.Edit3->text(), QStringLiteral("5"));
        EXPECT_EQ(fm.Edit5->text(), QStringLiteral("90"));
        fm.TrussButtons[0]->click();
    };
    OpenSupportToolForm(guide);
    ASSERT_EQ(shown, 1);
    ASSERT_EQ(ObjectsOnPage(kOrdinaryTrussKind).size(), 1);
    const TOLines t = ObjectsOnPage(kOrdinaryTrussKind)[0];
    EXPECT_EQ(t.size() - 1, 4 * 5 + 1);
    EXPECT_NEAR(t[1].ExtractPoint(1).X, 5, 1e-9); // turned along the line
    EXPECT_NEAR(t[1].ExtractPoint(1).Y, 7, 1e-9);

    hint = QStringLiteral("网结结构");
    ClearMylinesStore();
    guide = GetLineFromTwoPoint({100, 0}, {120, 0});
    drive = [&](TStrussModelFm& fm) {
        EXPECT_FALSE(TabShown(fm, fm.TabSheet1));
        EXPECT_TRUE(TabShown(fm, fm.TabSheet3));
        EXPECT_EQ(fm.StringGrid2->rowCount(), 7);
        EXPECT_EQ(fm.SpinEdit3->value(), 6);
        // The spans follow the guide line's length (20 m: five of 4 m).
        EXPECT_EQ(fm.StringGrid1->rowCount(), 6);
        EXPECT_EQ(fm.SpinEdit2->value(), 5);
        // Spacing edits fill the tables; a spacing that is no number falls
        // back to the value the edit had when it was clicked.
        fm.Edit6->setText(QStringLiteral("5"));
        QTest::mouseClick(fm.Edit6, Qt::LeftButton);
        fm.Edit6->setText(QStringLiteral("5q"));
        EXPECT_EQ(fm.Edit6->text(), QStringLiteral("5"));
        fm.SpinEdit2->setValue(3);
        EXPECT_EQ(fm.StringGrid1->rowCount(), 4);
        EXPECT_EQ(fm.StringGrid1->item(3, 0)->text(), QStringLiteral("3"));
        EXPECT_EQ(fm.StringGrid1->item(3, 1)->text(), QStringLiteral("5"));
        fm.Edit7->setText(QStringLiteral("3"));
        fm.Button13->click();
        EXPECT_EQ(fm.StringGrid2->item(6, 1)->text(), QStringLiteral("3"));
        fm.Button14->click();
    };
    OpenSupportToolForm(guide);
    ASSERT_EQ(shown, 2);
    ASSERT_EQ(ObjectsOnPage(kFrameGridKind).size(), 1);
    const TOlinesLimit box = GetOlinesLimit(ObjectsOnPage(kFrameGridKind)[0]);
    EXPECT_DOUBLE_EQ(box.MinX, 100);
    EXPECT_DOUBLE_EQ(box.MaxX, 115);
    EXPECT_DOUBLE_EQ(box.MaxY, 18);
}

TEST_F(StrussModelFmTest, BaileyPageBuildsTheTrussModelAtTheOpenedObject)
{
    TTrussParameters p;
    p.basePt = {50, 10};
    p.spanCount = 2;
    AppendOlinesToMylines(BuildStandardTruss(1, p));
    drive = [&](TStrussModelFm& fm) {
        EXPECT_TRUE(TabShown(fm, fm.TabSheet4));
        fm.PageControl1->setCurrentWidget(fm.TabSheet4);
        fm.SpinEdit4->setValue(2);
        fm.CheckBox2->setChecked(false);
        fm.Button15->click();
        EXPECT_EQ(fm.result(), QDialog::Accepted);
    };
    Open(GetMylinesOlinesSet()[1]);
    ASSERT_EQ(shown, 1);
    EXPECT_EQ(ObjectsOnPage(kOrdinaryTrussKind).size(), 1); // the truss stays
    EXPECT_EQ(ObjectsOnPage(kSupportKind).size(), 2);
    EXPECT_GT(ObjectsOnPage(kJointLoadKind).size(), 0);
    const TOLinesSet page = GetMylinesOlinesSet();
    const TOLines& model = page.last();
    ASSERT_EQ(model[1].LineGroupUseType, kEleObjectKind);
    EXPECT_EQ(model.size() - 1, 52);
    const TOlinesLimit box = GetOlinesLimit(model);
    EXPECT_NEAR(box.MinX, 49.9, 1e-9);
    EXPECT_NEAR(box.MinY, 10, 1e-9);

    // A Bailey truss object opens on the Bailey page alone.
    TOLines bailey = BuildStandardTruss(1, p);
    SetLineValue(bailey[1], QStringLiteral("BLJ="), 1);
    AppendOlinesToMylines(bailey);
    drive = [&](TStrussModelFm& fm) {
        for (QWidget* w : {fm.TabSheet1, fm.TabSheet2, fm.TabSheet3, fm.TabSheet5})
            EXPECT_FALSE(TabShown(fm, w));
        EXPECT_EQ(fm.PageControl1->currentWidget(), fm.TabSheet4);
    };
    Open(GetMylinesOlinesSet().last());
    EXPECT_EQ(shown, 2);
}

TEST_F(StrussModelFmTest, EquivalentBeamRefusesBeforeTheyChangeThePage)
{
    TTrussParameters p;
    AppendOlinesToMylines(BuildStandardTruss(1, p));
    const qsizetype before = GetMylinesOlinesSet().size();
    drive = [&](TStrussModelFm& fm) {
        fm.CheckBox5->setChecked(true);
        fm.Button21->click();
        EXPECT_EQ(MessageRecorder::current()->lastText(),
                  QStringLiteral("相当梁模型其上下弦杆必须均加强或均不加强，不支持一根加强一根不加强。"));
        EXPECT_EQ(MessageRecorder::current()->entries().last().caption, QStringLiteral("Tarvola 2017"));
        EXPECT_EQ(GetMylinesOlinesSet().size(), before);
        fm.CheckBox6->setChecked(true);
        // A load that is not a number is refused, not taken as no load.
        fm.Edit9->setText(QStringLiteral("2o"));
        fm.Button21->click();
        EXPECT_EQ(MessageRecorder::current()->entries().size(), 2);
        EXPECT_EQ(GetMylinesOlinesSet().size(), before);
        EXPECT_EQ(fm.result(), QDialog::Rejected);
        fm.Edit9->setText(QStringLiteral("20"));
        fm.SpinEdit4->setValue(4);
        fm.Button21->click();
        EXPECT_EQ(fm.result(), QDialog::Accepted);
    };
    Open(GetMylinesOlinesSet()[1]);
    const TOLines beam = GetMylinesOlinesSet().last();
    ASSERT_EQ(beam[1].LineGroupUseType, kEleObjectKind);
    EXPECT_NEAR(GetLineValue(beam[1], QStringLiteral("iy=")), 0.005774344, 1e-8);
    EXPECT_NEAR(GetOlinesLimit(beam).MaxX - GetOlinesLimit(beam).MinX, 12, 1e-9);
    EXPECT_EQ(ObjectsOnPage(kSupportKind).size(), 3);
}

TEST_F(StrussModelFmTest, MemberTableInAWorkbookOrInThePage)
{
    AppendOlinesToMylines(BuildStandardTruss(1, TTrussParameters{}));
    drive = [&](TStrussModelFm& fm) {
        fm.Button17->click();
        EXPECT_EQ(fm.result(), QDialog::Rejected); // stays open
        EXPECT_EQ(opened.size(), 1);
        EXPECT_EQ(ObjectsOnPage(kTableKind).size(), 0);
        fm.Button18->click();
        EXPECT_EQ(fm.result(), QDialog::Accepted);
    };
    Open(GetMylinesOlinesSet()[1]);
    EXPECT_EQ(ObjectsOnPage(kTableKind).size(), 1);
}

TEST_F(StrussModelFmTest, MilitaryBeamModelFromTheToolbarDialog)
{
    hint = QStringLiteral("制式结构");
    drive = [&](TStrussModelFm& fm) {
        EXPECT_TRUE(TabShown(fm, fm.TabSheet5));
        EXPECT_EQ(fm.ComboBox1->count(), 26);
        EXPECT_EQ(fm.ComboBox1->currentText(), QStringLiteral("16米单层"));
        fm.ComboBox1->setEditText(QStringLiteral("16米单层 "));
        fm.Button16->click();
        EXPECT_EQ(fm.result(), QDialog::Rejected);
        EXPECT_TRUE(ObjectsOnPage(kEleObjectKind).isEmpty());
        fm.ComboBox1->setCurrentIndex(0);
        fm.Button16->click();
        EXPECT_EQ(fm.result(), QDialog::Accepted);
    };
    OpenSupportToolForm(GetLineFromTwoPoint({30, 40}, {40, 40}));
    ASSERT_EQ(shown, 1);
    EXPECT_EQ(MessageRecorder::current()->entries().size(), 1);
    const TOLinesSet eles = ObjectsOnPage(kEleObjectKind);
    ASSERT_EQ(eles.size(), 1);
    EXPECT_EQ(eles[0].size() - 1, 57);
    const TOlinesLimit box = GetOlinesLimit(eles[0]);
    EXPECT_NEAR(box.MinX, 30, 1e-9); // at the base point the toolbar set
    EXPECT_NEAR(box.MaxY, 40, 1e-9);

    // End pieces that no member template fits are reported, not left silently
    // with the default section.
    drive = [&](TStrussModelFm& fm) {
        fm.ComboBox1->setCurrentText(QStringLiteral("18米单层(3米+3米)"));
        fm.Button16->click();
    };
    OpenSupportToolForm(GetLineFromTwoPoint({30, 0}, {40, 0}));
    EXPECT_EQ(ObjectsOnPage(kEleObjectKind).size(), 2);
    EXPECT_EQ(MessageRecorder::current()->lastText(),
              QStringLiteral("有18根杆件没有对应的军用梁杆件模板，仍为默认截面，请核对其截面特性！"));
    EXPECT_EQ(MessageRecorder::current()->entries().last().caption, QStringLiteral("Tarvola 2017"));
}
