// The element selector's command pages started from their buttons on a
// selector object of the page: parameters, loads, split and merge, sections,
// universal members, Bailey members, superposition and the influence line.
#include "SelectorBox.h"
#include "LibreOfficeSupport.h"
#include "PageKindCount.h"
#include "mainwindow/MainFormDrawing.h"
#include "mainwindow/MainUnit.h"
#include "bars/PropertySelFm.h"

#include "bars/EleSelector.h"
#include "excel/ExcelOutput.h"
#include "forms/EditorDialog.h"
#include "builders/EleNumbering.h"
#include "kinds/ObjectDispatcher.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "kernel/ViewTransform.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "desktop/DefaultProgram.h"
#include "workbook/WorkbookReader.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTest>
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

TLine Ele(TUserDefPoint a, TUserDefPoint b, int code = 2)
{
    TLine l = Seg(a, b, kEleObjectKind);
    SetLineValue(l, QStringLiteral("!="), code);
    SetLineValue(l, QStringLiteral("a="), 0.01);
    SetLineValue(l, QStringLiteral("iy="), code <= 1 ? 0 : 1e-4);
    SetLineValue(l, QStringLiteral("ys="), 0.15);
    SetLineValue(l, QStringLiteral("yx="), 0.15);
    SetLineValue(l, QStringLiteral("em="), 2.06e8);
    SetLineValue(l, QStringLiteral("r="), 78.5);
    SetLineValue(l, QStringLiteral("asmNum="), 1);
    return l;
}

TOLines Model(std::initializer_list<TLine> lines)
{
    TOLines o{TLine()};
    for (const TLine& l : lines)
        o.append(l);
    return SortAndNumberEleOlinesII(o);
}

double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }

TOLinesSet ObjectsOfKind(int kind)
{
    TOLinesSet r;
    for (const TOLines& o : GetMylinesOlinesSet())
        if (o.size() > 1 && o[1].LineGroupUseType == kind)
            r << o;
    return r;
}

class PropertySelCommandsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MessageRecorder::current()->clear();
        pm.CreateNewProject(QStringLiteral("工程1.zeri"));
        SetOutputWorkbookFolder(dir.path());
        m_oldOpener = SetDefaultProgramOpener([](const QString&) { return true; });
        m_oldRunner = SetEditorFormRunner([this](QDialog& d) {
            auto* fm = dynamic_cast<TpropertySelFm*>(&d);
            if (!fm)
                return int(QDialog::Rejected);
            drive(*fm);
            return fm->result();
        });
    }
    void TearDown() override
    {
        SetEditorFormRunner(m_oldRunner);
        SetDefaultProgramOpener(m_oldOpener);
        SetOutputWorkbookFolder(QString());
        ClearMylinesStore();
    }
    // Draws a selector over the rectangle and double-clicks it.
    void Open(double x0, double y0, double x1, double y1, std::function<void(TpropertySelFm&)> d)
    {
        drive = std::move(d);
        AppendOlinesToMylines(SelectorBox(x0, y0, x1, y1));
        TOLines copy = ObjectsOfKind(kObjectSelectorKind).last();
        ActiveOlinesForm(copy);
    }
    TWorkSheet Sheet() const { return ReadWorkbookFile(OutputWorkbookPath()).Sheets.value(0); }

    TProjectManager& pm = ProjectManager();
    TMainForm form{pm};
    QTemporaryDir dir;
    std::function<void(TpropertySelFm&)> drive;

private:
    TEditorFormRunner m_oldRunner;
    TDefaultProgramOpener m_oldOpener;
};

} // namespace

TEST_F(PropertySelCommandsTest, ParametersTypeAndMaterial)
{
    AppendOlinesToMylines(Model({Ele({0, 0}, {2, 0}), Ele({2, 0}, {4, 0}), Ele({4, 0}, {4, 2}, 0)}));
    Open(-1, -1, 5, 3, [](TpropertySelFm& fm) {
        EXPECT_EQ(fm.Edit3->text(), QStringLiteral("206000000"));
        EXPECT_EQ(fm.ComboBox2->currentIndex(), 2);
        fm.Edit3->setText(QStringLiteral("30000000"));
        fm.Edit2->setText(QStringLiteral("0.002"));
        for (QCheckBox* c : {fm.CheckBox4, fm.CheckBox5, fm.CheckBox6})
            c->setChecked(false);
        fm.Button24->click();
    });
    TOLines m = ObjectsOfKind(kEleObjectKind).value(0);
    for (qsizetype k = 1; k < m.size(); ++k) {
        EXPECT_EQ(Key(m[k], "em="), 3e7);
        EXPECT_EQ(Key(m[k], "ys="), 0.15); // the section stays
    }
    EXPECT_EQ(Key(m[1], "iy="), 1e-4);

    Open(-1, -1, 5, 1, [](TpropertySelFm& fm) {
        fm.ComboBox2->setCurrentIndex(0);
        fm.Button9->click();
    });
    m = ObjectsOfKind(kEleObjectKind).value(0);
    EXPECT_EQ(Key(m[1], "!="), 0);
    EXPECT_EQ(Key(m[1], "iy="), 0);
    Open(-1, -1, 5, 3, [](TpropertySelFm& fm) {
        fm.ComboBox8->setCurrentIndex(3);
        fm.Button36->click();
    });
    EXPECT_EQ(Key(ObjectsOfKind(kEleObjectKind).value(0)[3], "em="), 3100000);
}

// A modulus that is no number, typed, is refused by the field's caption and
// the text, and no element changes.
TEST_F(PropertySelCommandsTest, AModulusThatIsNoNumberIsRefusedByName)
{
    AppendOlinesToMylines(Model({Ele({0, 0}, {2, 0}), Ele({2, 0}, {4, 0})}));
    const TOLines before = ObjectsOfKind(kEleObjectKind).value(0);
    Open(-1, -1, 5, 3, [](TpropertySelFm& fm) {
        for (const char16_t* typed : {u"abc", u"NAN", u"", u"１２３", u"1,5"}) {
            const QString t = QString::fromUtf16(typed);
            SCOPED_TRACE(t.toStdString());
            fm.Edit3->clear();
            // Full-width digits come from an input method, not as key codes.
            if (t.isEmpty() || t.front().unicode() < 0x80)
                QTest::keyClicks(fm.Edit3, t);
            else
                fm.Edit3->insert(t);
            MessageRecorder::current()->clear();
            fm.Button24->click();
            EXPECT_EQ(MessageRecorder::current()->lastText(),
                      t.isEmpty() ? QStringLiteral("“弹性模量(kN/m2)”请输入数值！")
                                  : QStringLiteral("“弹性模量(kN/m2)”的值“%1”不是有效数值，请重新输入！").arg(t));
        }
    });
    const TOLines after = ObjectsOfKind(kEleObjectKind).value(0);
    ASSERT_EQ(after.size(), before.size());
    for (qsizetype k = 1; k < after.size(); ++k)
        EXPECT_EQ(after[k].lineStr, before[k].lineStr);
}

TEST_F(PropertySelCommandsTest, LoadsAndTemperature)
{
    AppendOlinesToMylines(Model({Ele({0, 0}, {2, 0}), Ele({2, 0}, {4, 0}), Ele({4, 0}, {4, 2})}));
    Open(-1, -1, 5, 3, [](TpropertySelFm& fm) {
        fm.CheckBox1->setChecked(false);
        fm.Button16->click();
    });
    ASSERT_EQ(ObjectsOfKind(62).size(), 3);
    EXPECT_EQ(Key(ObjectsOfKind(62)[1][1], "qSh="), 1);
    Open(-1, -1, 5, 3, [](TpropertySelFm& fm) {
        fm.Edit13->setText(QStringLiteral("15"));
        fm.Button23->click();
    });
    EXPECT_EQ(Key(ObjectsOfKind(kEleObjectKind).value(0)[2], "t1="), 15);
    // Elements that meet at an angle carry no distributed load.
    Open(-1, -1, 5, 3, [](TpropertySelFm& fm) {
        fm.Button29->click();
        EXPECT_EQ(fm.result(), 0);
    });
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("不符合创建分布荷载的条件"));
    EXPECT_EQ(ObjectsOfKind(62).size(), 3);
    Open(-1, -1, 5, 1, [](TpropertySelFm& fm) { fm.Button29->click(); });
    EXPECT_EQ(ObjectsOfKind(62).size(), 5);
}

TEST_F(PropertySelCommandsTest, SplitMergeStressPositionAndHiding)
{
    AppendOlinesToMylines(Model({Ele({0, 0}, {6, 0}, 0)}));
    Open(-1, -1, 7, 1, [](TpropertySelFm& fm) { fm.Button13->click(); });
    TOLines m = ObjectsOfKind(kEleObjectKind).value(0);
    ASSERT_EQ(m.size(), 7);
    EXPECT_EQ(Key(m[1], "!="), 3);
    EXPECT_EQ(Key(m[3], "!="), 2);
    EXPECT_GT(Key(m[3], "iy="), 0); // the new joints are held sideways

    Open(-1, -1, 7, 1, [](TpropertySelFm& fm) { fm.Button35->click(); });
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("窗口中少于两个计算模型对象，操作失败"));
    AppendOlinesToMylines(Model({Ele({8, 0}, {10, 0})}));
    Open(-1, -1, 11, 1, [](TpropertySelFm& fm) {
        fm.ComboBox3->setCurrentIndex(2);
        fm.Button8->click();
    });
    EXPECT_EQ(Key(ObjectsOfKind(kEleObjectKind).value(1)[1], "YL="), 2);
    Open(-1, -1, 11, 1, [](TpropertySelFm& fm) { fm.Button35->click(); });
    ASSERT_EQ(ObjectsOfKind(kEleObjectKind).size(), 1);
    EXPECT_EQ(ObjectsOfKind(kEleObjectKind)[0].size(), 8);
    Open(-1, -1, 1.5, 1, [](TpropertySelFm& fm) { fm.Button10->click(); });
    EXPECT_EQ(Key(ObjectsOfKind(kEleObjectKind)[0][1], "XY="), 1);
}

TEST_F(PropertySelCommandsTest, SectionsUniversalMembersAndBailey)
{
    AppendOlinesToMylines(Model({Ele({0, 0}, {2, 0}), Ele({0, 0}, {0, 2}), Ele({0, 0}, {2, 2})}));
    // "I8" has no combined section: refused, nothing written.
    const TOLines before = ObjectsOfKind(kEleObjectKind).value(0);
    Open(-1, -1, 3, 3, [](TpropertySelFm& fm) {
        fm.ComboBox7->setCurrentIndex(fm.ComboBox7->count() - 1);
        EXPECT_EQ(fm.ComboBox7->currentText(), QStringLiteral("I8"));
        fm.Button53->click();
        EXPECT_EQ(fm.result(), 0);
    });
    EXPECT_TRUE(MessageRecorder::current()->lastText().contains(QStringLiteral("I8")));
    EXPECT_EQ(ObjectsOfKind(kEleObjectKind).value(0)[1].lineStr, before[1].lineStr);

    Open(-1, -1, 3, 3, [](TpropertySelFm& fm) { fm.Button52->click(); });
    EXPECT_EQ(Key(ObjectsOfKind(kEleObjectKind).value(0)[1], "xgGg="), 25);
    // The section outlines: one red object per element, the inclined one turned to it as plain lines.
    const qsizetype objects = GetMylinesOlinesSet().size();
    Open(-1, -1, 3, 3, [](TpropertySelFm& fm) { fm.Button71->click(); });
    const TOLinesSet page = GetMylinesOlinesSet();
    ASSERT_EQ(page.size(), objects + 4);
    EXPECT_EQ(page.last()[1].LineColor, 0x0000FF);
    EXPECT_EQ(page.last()[1].LineGroupUseType, 0);
    EXPECT_NE(page[objects + 1][1].LineGroupUseType, 0);
    Open(-1, -1, 3, 3, [](TpropertySelFm& fm) { fm.UniversalButtons[0]->click(); });
    EXPECT_EQ(Key(ObjectsOfKind(kEleObjectKind).value(0)[1], "a="), 0.00456);
    Open(-1, -1, 3, 3, [](TpropertySelFm& fm) { fm.Button56->click(); });
    EXPECT_EQ(Sheet().Text(0, 7), QStringLiteral("结论"));
    EXPECT_EQ(Sheet().Text(1, 5), QStringLiteral("1011.4"));

    Open(-1, -1, 3, 3, [](TpropertySelFm& fm) { fm.Button44->click(); });
    EXPECT_EQ(Key(ObjectsOfKind(kEleObjectKind).value(0)[1], "a="), 0.00255);
    EXPECT_EQ(Key(ObjectsOfKind(kEleObjectKind).value(0)[2], "BLJ="), 1);
    Open(-1, -1, 3, 3, [](TpropertySelFm& fm) {
        fm.ComboBox21->setCurrentIndex(6);
        fm.Button48->click();
    });
    EXPECT_EQ(Key(ObjectsOfKind(kEleObjectKind).value(0)[1], "ys="), 1.45);
    Open(-1, -1, 3, 3, [](TpropertySelFm& fm) { fm.Button47->click(); });
    EXPECT_EQ(Sheet().Text(4, 5), QStringLiteral("0.99E10-6"));
    if (!LibreOfficeProgram().isEmpty()) {
        // As a spreadsheet program shows it, against the handbook channel
        // [10 (12.74 cm², 198.3 cm⁴): a chord of two is 2·12.74 cm² and
        // 2·198.3 cm⁴, the reinforced chord twice that; steel 2.0e8 kN/m².
        // The cells are shown to three places ("0.000"); the values are read
        // as stored.
        const QList<QStringList> t = ReadCsvRows(ConvertWithLibreOffice(
            OutputWorkbookPath(), QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false"),
            dir.path()));
        ASSERT_GE(t.size(), 5);
        EXPECT_EQ(t[1].value(1), QStringLiteral("弦杆"));
        EXPECT_NEAR(t[1].value(2).toDouble(), 2.0e8, 1e-6);
        EXPECT_NEAR(t[1].value(4).toDouble(), 2 * 12.74e-4, 5e-6);
        EXPECT_NEAR(t[2].value(4).toDouble(), 2 * 2 * 12.74e-4, 1e-5);
        EXPECT_EQ(t[1].value(5), QStringLiteral("3.97E10-6"));
        EXPECT_EQ(t[2].value(5), QStringLiteral("7.94E10-6"));
        EXPECT_NEAR(QString(t[1].value(5)).remove(QStringLiteral("E10-6")).toDouble() * 1e-6, 2 * 198.3e-8, 5e-9);
    }
    Open(-1, -1, 3, 3, [](TpropertySelFm& fm) { fm.Button50->click(); });
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral(" 已打开WORD文档,请查询"));
    // A new report of the export folder, named after what it holds.
    const QStringList reports = QDir(dir.path()).entryList({QStringLiteral("贝雷梁力学特性_*.docx")}, QDir::Files);
    EXPECT_EQ(reports.size(), 1) << reports.join(' ').toStdString();
}

TEST_F(PropertySelCommandsTest, SuperpositionAndInfluenceLine)
{
    TOLines m = Model({Ele({0, 0}, {4, 0}), Ele({4, 0}, {8, 0})});
    for (double f : {1.0, 2.0}) {
        TOLines c = m;
        for (qsizetype k = 1; k < c.size(); ++k) {
            c[k] = Seg({c[k].Points[0].X, c[k].Points[0].Y + 3 * f}, {c[k].Points[1].X, c[k].Points[1].Y + 3 * f},
                       kEleObjectKind);
            c[k].lineStr = m[k].lineStr;
            SetLineValue(c[k], QStringLiteral("f1="), f);
        }
        AppendOlinesToMylines(c);
    }
    Open(-1, 2, 9, 7, [](TpropertySelFm& fm) { fm.Button21->click(); });
    ASSERT_EQ(ObjectsOfKind(kEleObjectKind).size(), 3);
    EXPECT_EQ(Key(ObjectsOfKind(kEleObjectKind)[2][1], "f1="), 3);

    ClearMylinesStore();
    for (qsizetype k = 1; k < m.size(); ++k)
        SetLineValue(m[k], QStringLiteral("qm="), 1);
    AppendOlinesToMylines(m);
    AppendOlinesToMylines(CreateSupportOlines(2, Seg({0, 0}, {0, -0.3}, 0)));
    AppendOlinesToMylines(CreateSupportOlines(1, Seg({8, 0}, {8, -0.3}, 0)));
    const qsizetype objects = GetMylinesOlinesSet().size();
    Open(-1, -1, 9, 1, [](TpropertySelFm& fm) { fm.Button22->click(); });
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral(" 计算影响线只能选择一个单元线段，计算失败！"));
    Open(-1, -1, 4.5, 1, [](TpropertySelFm& fm) { fm.Button22->click(); });
    ASSERT_EQ(GetMylinesOlinesSet().size(), objects + 3) << MessageRecorder::current()->lastText().toStdString();
    const TOLines infl = GetMylinesOlinesSet().last();
    EXPECT_EQ(Key(infl[1], "fdIndex="), 3);
}

// The influence line may land outside the view: the main window then shows
// the whole page, leaves the drawing mode it was in and drops the selection.
TEST_F(PropertySelCommandsTest, InfluenceLineIsShownWithModesAndSelectionReset)
{
    TMainFormDrawing drawing{form};
    TOLines m = Model({Ele({0, 0}, {4, 0}), Ele({4, 0}, {8, 0})});
    for (qsizetype k = 1; k < m.size(); ++k)
        SetLineValue(m[k], QStringLiteral("qm="), 1);
    AppendOlinesToMylines(m);
    AppendOlinesToMylines(CreateSupportOlines(2, Seg({0, 0}, {0, -0.3}, 0)));
    AppendOlinesToMylines(CreateSupportOlines(1, Seg({8, 0}, {8, -0.3}, 0)));
    // The view on the first element only, the first support selected, a polyline being drawn.
    TViewTransform(pm.GetActiveWindowData()->Line24).SetView(0, -0.5, 2.0 / form.MPaintBox()->width());
    SelectMylinesGroup(2);
    drawing.Modes.Modes.isPolyLineMode = true;
    const qsizetype objects = GetMylinesOlinesSet().size();
    Open(-1, -1, 4.5, 1, [](TpropertySelFm& fm) { fm.Button22->click(); });
    ASSERT_EQ(GetMylinesOlinesSet().size(), objects + 2) << MessageRecorder::current()->lastText().toStdString();
    const TOLines infl = GetMylinesOlinesSet().last();
    const QRect window = form.MPaintBox()->rect();
    for (qsizetype k = 1; k < infl.size(); ++k)
        for (int end = 0; end < 2; ++end)
            EXPECT_TRUE(window.contains(form.UserToViewerInteger(infl[k].ExtractPoint(end)))) << k;
    EXPECT_FALSE(drawing.Modes.AnyDrawingMode());
    const TLines& store = Mylines();
    for (int i = 1; i <= GetLinesLastIndex(store); ++i)
        EXPECT_FALSE(store.Lines[i].lsSelected) << i;
}

TEST_F(PropertySelCommandsTest, FurtherButtonsOnOneModel)
{
    AppendOlinesToMylines(Model({Ele({0, 0}, {2, 0}), Ele({2, 0}, {4, 0})}));
    auto first = [] { return ObjectsOfKind(kEleObjectKind).value(0); };
    struct Step
    {
        QPushButton* TpropertySelFm::*button;
        const char* key;
        double value;
    };
    // Each button on both elements, then the key it writes on element 1.
    const Step steps[] = {{&TpropertySelFm::Button39, "a=", 0.012},  {&TpropertySelFm::Button51, "xgLx=", 501},
                          {&TpropertySelFm::Button63, "xgLx=", 500}, {&TpropertySelFm::Button25, "qm=", 1},
                          {&TpropertySelFm::Button53, "nSec=", 2},   {&TpropertySelFm::Button10, "XY=", 1},
                          {&TpropertySelFm::Button11, "XY=", 0}};
    for (const Step& s : steps) {
        Open(-1, -1, 5, 1, [&s](TpropertySelFm& fm) { (fm.*s.button)->click(); });
        EXPECT_NEAR(Key(first()[1], s.key), s.value, 1e-9) << s.key;
    }
    Open(-1, -1, 5, 1, [](TpropertySelFm& fm) { fm.Button17->click(); });
    ASSERT_EQ(ObjectsOfKind(62).size(), 2);
    EXPECT_NEAR(Key(ObjectsOfKind(62)[0][1], "q="), Key(first()[1], "a=") * 78.5, 1e-6);
    Open(-1, -1, 5, 1, [](TpropertySelFm& fm) {
        fm.ComboBox1->setCurrentIndex(1);
        fm.Button18->click();
    });
    ASSERT_EQ(ObjectsOfKind(62).size(), 4);
    EXPECT_LT(ObjectsOfKind(62)[3][1].Points[0].Y, 0); // below the element
    Open(-1, -1, 5, 1, [](TpropertySelFm& fm) { fm.Button7->click(); });
    EXPECT_EQ(Sheet().Text(0, 1), QStringLiteral("单元号"));
    EXPECT_EQ(Sheet().Text(2, 1), QStringLiteral("2"));
    // The element section table: the sections rebuilt from the elements' keys.
    EXPECT_EQ(Sheet().Text(0, 2), QStringLiteral("截面类型"));
    EXPECT_EQ(Sheet().Text(1, 2), QStringLiteral("工字钢"));
    Open(-1, -1, 5, 1, [](TpropertySelFm& fm) { fm.Button57->click(); });
    EXPECT_EQ(Sheet().Text(0, 7), QStringLiteral("结论"));
    EXPECT_FALSE(Sheet().Text(2, 1).isEmpty()); // largest and smallest of the horizontal members
    Open(-1, -1, 5, 1, [](TpropertySelFm& fm) {
        fm.SpinEdit2->setValue(2);
        fm.Button46->click();
    });
    EXPECT_EQ(Sheet().Text(0, 1), QStringLiteral("名称"));
    EXPECT_TRUE(Sheet().Text(1, 1).contains(u'双'));
    Open(-1, -1, 5, 1, [](TpropertySelFm& fm) { fm.Button55->click(); });
    EXPECT_EQ(Sheet().Text(0, 4), QStringLiteral("允许拉力(kN)"));
    Open(-1, -1, 2.5, 1, [](TpropertySelFm& fm) { fm.Button34->click(); });
    ASSERT_EQ(first().size(), 2);
    EXPECT_NEAR(first()[1].Points[0].X, 2, 1e-9);
}

TEST_F(PropertySelCommandsTest, SidePressureOnTheOuterContour)
{
    AppendOlinesToMylines(Model({Ele({0, 0}, {4, 0}), Ele({4, 0}, {4, 3}), Ele({4, 3}, {0, 3}), Ele({0, 3}, {0, 0})}));
    const qsizetype objects = GetMylinesOlinesSet().size();
    Open(-1, -1, 5, 4, [](TpropertySelFm& fm) { fm.Button12->click(); });
    EXPECT_GT(GetMylinesOlinesSet().size(), objects + 1); // the selector and the bracing-ring model
    // Open elements are no closed contour: the builder's message, nothing added.
    ClearMylinesStore();
    AppendOlinesToMylines(Model({Ele({0, 0}, {4, 0}), Ele({4, 0}, {4, 3})}));
    Open(-1, -1, 5, 4, [](TpropertySelFm& fm) { fm.Button12->click(); });
    EXPECT_EQ(GetMylinesOlinesSet().size(), 3);
}
