// The element selector opened by the dispatcher on a selector object:
// selection rules, the element tables written to the output workbook and
// read back, the extreme-value queries and the selector commands.
#include "SelectorBox.h"
#include "PageKindCount.h"
#include "mainwindow/MainUnit.h"
#include "bars/PropertySelFm.h"

#include "bars/EleSelector.h"
#include "desktop/DefaultProgram.h"
#include "excel/ExcelOutput.h"
#include "forms/EditorDialog.h"
#include "forms/remain.h"
#include "kinds/ObjectDispatcher.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "workbook/WorkbookReader.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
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

TLine Ele(int k, TUserDefPoint a, TUserDefPoint b, double f4, double d5)
{
    TLine l = Seg(a, b, kEleObjectKind);
    l.LineGroupTag = k;
    l.tag1 = k;
    l.tag2 = k + 1;
    SetLineValue(l, QStringLiteral("f1="), -f4);
    SetLineValue(l, QStringLiteral("f4="), f4);
    SetLineValue(l, QStringLiteral("d5="), d5);
    SetLineValue(l, QStringLiteral("a="), 0.00255);
    return l;
}

TOLines LastOfKind(int kind)
{
    TOLines r;
    const TOLinesSet page = GetMylinesOlinesSet();
    for (qsizetype i = 1; i < page.size(); ++i)
        if (page[i][1].LineGroupUseType == kind)
            r = page[i];
    return r;
}

class PropertySelFmTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MessageRecorder::current()->clear();
        pm.CreateNewProject(QStringLiteral("工程1.zeri"));
        SetOutputWorkbookFolder(dir.path());
        m_oldOpener = SetDefaultProgramOpener([this](const QString& f) {
            opened << f;
            return true;
        });
        m_oldRunner = SetEditorFormRunner([this](QDialog& d) {
            auto* fm = dynamic_cast<TpropertySelFm*>(&d);
            if (!fm)
                return int(QDialog::Rejected);
            ++shown;
            EXPECT_EQ(fm->windowTitle(), QStringLiteral(" 单元选择器"));
            drive(*fm);
            return fm->result();
        });
        // Two horizontal elements and a post from (4,0) up to (4,2).
        AppendOlinesToMylines({TLine(), Ele(1, {0, 0}, {2, 0}, -50, 0.4), Ele(2, {2, 0}, {4, 0}, 50, -1.2345),
                               Ele(3, {4, 0}, {4, 2}, 20, 0)});
    }
    void TearDown() override
    {
        SetEditorFormRunner(m_oldRunner);
        SetDefaultProgramOpener(m_oldOpener);
        SetOutputWorkbookFolder(QString());
        ClearMylinesStore();
    }
    void Open(const TOLines& o)
    {
        TOLines copy = o;
        ActiveOlinesForm(copy);
    }

    TProjectManager& pm = ProjectManager();
    TMainForm form{pm};
    QTemporaryDir dir;
    QStringList opened;
    int shown = 0;
    std::function<void(TpropertySelFm&)> drive = [](TpropertySelFm&) {};

private:
    TEditorFormRunner m_oldRunner;
    TDefaultProgramOpener m_oldOpener;
};

} // namespace

TEST_F(PropertySelFmTest, SelectionRulesAndNoElementWarning)
{
    // The rectangle covers element 1 wholly and crosses element 2 and the post.
    int picked = 0;
    drive = [&](TpropertySelFm& fm) { picked = int(fm.selectedOlines.size()) - 1; };
    AppendOlinesToMylines(SelectorBox(-0.5, -0.5, 2.5, 0.5, 0));
    Open(LastOfKind(kObjectSelectorKind));
    EXPECT_EQ(picked, 2);
    AppendOlinesToMylines(SelectorBox(-0.5, -0.5, 2.5, 0.6, 1));
    drive = [&](TpropertySelFm& fm) {
        picked = int(fm.selectedOlines.size()) - 1;
        EXPECT_TRUE(fm.GroupBoxSplit->isEnabled());
        EXPECT_EQ(fm.Edit27->text(), QStringLiteral("2"));
        fm.SpinEdit3->setValue(5);
        fm.Button70->click();
        EXPECT_EQ(fm.RichEdit1->toPlainText(), QStringLiteral("0.4\n0.4\n0.4\n0.4\n0.4"));
    };
    Open(LastOfKind(kObjectSelectorKind));
    EXPECT_EQ(picked, 1);

    AppendOlinesToMylines(SelectorBox(10, 10, 12, 12, 0));
    Open(LastOfKind(kObjectSelectorKind));
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("警告：没有选择单元对象"));

    // Every selector goes, and nothing else.
    drive = [](TpropertySelFm& fm) { fm.Button33->click(); };
    AppendOlinesToMylines(SelectorBox(-1, -1, 5, 3, 0));
    Open(LastOfKind(kObjectSelectorKind));
    EXPECT_EQ(CountOfKind(kObjectSelectorKind), 0);
    EXPECT_EQ(CountOfKind(kEleObjectKind), 1);
}

TEST_F(PropertySelFmTest, TablesAreWrittenToTheWorkbookAndReadBack)
{
    AppendOlinesToMylines(SelectorBox(-1, -1, 5, 3, 1));
    drive = [](TpropertySelFm& fm) {
        fm.Button4->click();
        fm.Button5->click();
    };
    Open(LastOfKind(kObjectSelectorKind));
    ASSERT_EQ(opened.size(), 2);
    const TWorkSheet s = ReadWorkbookFile(OutputWorkbookPath()).Sheets.value(0);
    // The element data table: headings, then the three elements in order.
    EXPECT_EQ(s.Text(0, 1), QStringLiteral("单元号"));
    EXPECT_EQ(s.Text(0, 9), QStringLiteral("长度(cm)"));
    EXPECT_EQ(s.Text(1, 1), QStringLiteral("1"));
    EXPECT_EQ(s.Text(1, 9), QStringLiteral("200"));
    EXPECT_EQ(s.Text(1, 10), QStringLiteral("25.5"));
    EXPECT_EQ(s.Text(3, 7), QStringLiteral("2"));

    const QList<QStringList> forces = CreateElementTable(1, GetMylinesOlinesSet()[1]);
    ASSERT_EQ(forces.size(), 5);
    EXPECT_EQ(forces[1].mid(1),
              (QStringList{QStringLiteral("单元号"), QStringLiteral(" Ni(kN)"), QStringLiteral(" Qi(kN)"),
                           QStringLiteral(" Mi(kN.m)"), QStringLiteral(" Nj(kN)"), QStringLiteral(" Qj(kN)"),
                           QStringLiteral(" Mj(kN.m)")}));
    EXPECT_EQ(forces[2].mid(1),
              (QStringList{QStringLiteral("1"), QStringLiteral("50"), QStringLiteral("0"), QStringLiteral("0"),
                           QStringLiteral("-50"), QStringLiteral("0"), QStringLiteral("0")}));
}

TEST_F(PropertySelFmTest, ExtremesMarkTheElementOrNothing)
{
    AppendOlinesToMylines(SelectorBox(-1, -1, 5, 3, 1));
    const int before = int(GetMylinesOlinesSet().size());
    drive = [](TpropertySelFm& fm) { fm.Button42->click(); };
    Open(LastOfKind(kObjectSelectorKind));
    // −50 and 50: the first keeps the maximum.
    QStringList report = GetWordForm()->Lines();
    EXPECT_EQ(report.value(0), QStringLiteral("最大轴力单元号：1"));
    EXPECT_EQ(report.value(1), QStringLiteral("最大轴力Nmax=-50 kN"));
    EXPECT_EQ(int(GetMylinesOlinesSet().size()), before + 2); // marker and text
    EXPECT_EQ(CountOfKind(kObjectSelectorKind), 1);

    // Only vertical elements with no displacement: nothing to mark, no stray text.
    drive = [](TpropertySelFm& fm) {
        fm.RadioGroup2->button(2)->click();
        fm.Button43->click();
    };
    Open(LastOfKind(kObjectSelectorKind));
    report = GetWordForm()->Lines();
    EXPECT_EQ(report.value(0), QStringLiteral("最大竖向位移单元号：0"));
    EXPECT_EQ(report.value(1), QStringLiteral("最大竖向位移Vmax：0(mm)"));
    EXPECT_EQ(int(GetMylinesOlinesSet().size()), before + 2 - 1); // the selector is gone, nothing added
    EXPECT_EQ(CountOfKind(kObjectSelectorKind), 0);

    AppendOlinesToMylines(SelectorBox(-1, -1, 5, 3, 1));
    drive = [](TpropertySelFm& fm) { fm.Button43->click(); };
    Open(LastOfKind(kObjectSelectorKind));
    EXPECT_EQ(GetWordForm()->Lines().value(1), QStringLiteral("最大竖向位移Vmax：-1.234(mm)"));
}
