// The tendon curve dialog opened from the bar-model tool window (no object)
// and by a double click on a tendon geometry object.
#include "PageKindCount.h"
#include "formhost/FormRunner.h"
#include "mainwindow/MainUnit.h"
#include "segments/PsbLineFm.h"
#include "bars/SupportToolFm.h"

#include "segments/PsbLine.h"
#include "prestress/PrestressTendon.h"

#include "kernel/CanvasDraw.h"
#include "kernel/LineConstruct.h"
#include "kinds/ObjectDispatcher.h"
#include "objects/GeoObjects.h"
#include "pagestore/PageLineStore.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

class TendonCurveEditor : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MessageRecorder::current()->clear();
        pm.CreateNewProject(QStringLiteral("工程1.zeri"));
        m_old = SetFormRunner([this](QDialog& d) {
            if (auto* fm = dynamic_cast<TpsbLineFm*>(&d)) {
                ++opened;
                if (drive)
                    drive(*fm);
            }
            return d.result() == QDialog::Accepted ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
    }
    void TearDown() override
    {
        SetFormRunner(m_old);
        ClearMylinesStore();
    }
    // The tool window's button on a guide line from (0, 0) to (20, 8).
    void FromToolWindow()
    {
        TsupportFm tool;
        tool.Line = GetLineFromTwoPoint({0, 0}, {20, 8});
        tool.ButtonOf(QStringLiteral("创建预应力钢束曲线"))->click();
    }
    TProjectManager& pm = ProjectManager();
    TMainForm form{pm};
    std::function<void(TpsbLineFm&)> drive;
    int opened = 0;

private:
    TFormRunner m_old;
};

int Visible(const TOLines& o)
{
    int n = 0;
    for (qsizetype k = 1; k < o.size(); ++k)
        n += !o[k].lsDeleted;
    return n;
}

} // namespace

TEST_F(TendonCurveEditor, ElementCurveFromToolWindowReopenedAndRebuiltAsTendon)
{
    drive = [](TpsbLineFm& fm) {
        EXPECT_EQ(fm.windowTitle(), QStringLiteral("预应钢束曲线创建"));
        EXPECT_EQ(fm.basePt.X, 20);
        EXPECT_EQ(fm.basePt.Y, 8);
        EXPECT_EQ(fm.se1->value(), 5);
        fm.rg1->button(2)->setChecked(true);
        fm.btn3->click();
    };
    FromToolWindow();
    ASSERT_EQ(opened, 1);
    ASSERT_EQ(CountOfKind(kPsbGeometryKind), 1);
    TOLines o = PageObjectOfKind(kPsbGeometryKind);
    EXPECT_EQ(Visible(o), 10);
    EXPECT_EQ(GetLineStartPoint(o[1]).X, 20);
    EXPECT_EQ(GetLineValue(o[1], QStringLiteral("rd=")), 2);
    EXPECT_EQ(int(GetMylinesOlinesSet().size()), 2); // nothing else deleted or added

    // Reopened: table, count and option restored; a bad cell keeps the page.
    drive = [](TpsbLineFm& fm) {
        EXPECT_EQ(fm.rg1->checkedId(), 2);
        EXPECT_EQ(fm.strngrd1->rowCount(), 5);
        EXPECT_EQ(fm.strngrd1->item(1, 2)->text(), QStringLiteral("6"));
        EXPECT_EQ(fm.strngrd1->item(2, 1)->text(), QStringLiteral("0")); // stored empty cells
        fm.strngrd1->item(0, 0)->setText(QStringLiteral("0.9m"));
        EXPECT_FALSE(fm.btn3Click(100));
        EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("“0.9m”不是一个有效的数值."));
        fm.btn1->click();
    };
    ActiveOlinesForm(o);
    EXPECT_EQ(CountOfKind(kPsbGeometryKind), 1);
    EXPECT_EQ(CountOfKind(kTendonKind), 0);

    // Confirmed as a tendon: the geometry object replaced, same first point.
    drive = [](TpsbLineFm& fm) {
        fm.rg1->button(0)->setChecked(true);
        fm.btn4->click();
    };
    o = PageObjectOfKind(kPsbGeometryKind);
    ActiveOlinesForm(o);
    EXPECT_EQ(CountOfKind(kPsbGeometryKind), 0);
    ASSERT_EQ(CountOfKind(kTendonKind), 1);
    const TOLines t = PageObjectOfKind(kTendonKind);
    EXPECT_EQ(t.size() - 1, 5);
    EXPECT_EQ(t[1].LineColor, kPsbTendonColor);
    EXPECT_NEAR(GetLineStartPoint(t[1]).X, 20, 1e-9);
    // Rebuilt from the curve's first point, so confirming does not move it.
    EXPECT_NEAR(GetLineStartPoint(t[1]).Y, 8, 1e-9);
}

// A symmetric element curve made a tendon runs as one chain from end to end,
// so that the tendon calculations, which measure from the start of its
// first line to the end of its last, see the whole tendon: the default
// table is 0.898 + 3.427 + 0.15 + 3.427 + 0.898 = 8.8 wide, the symmetric
// tendon 17.6, and it turns as much on its second half as on its first.
TEST_F(TendonCurveEditor, SymmetricElementCurveTendonIsOneChainEndToEnd)
{
    for (int option : {1, 2}) {
        ClearMylinesStore();
        drive = [option](TpsbLineFm& fm) {
            fm.rg1->button(option)->setChecked(true);
            fm.btn4->click();
        };
        FromToolWindow();
        ASSERT_EQ(CountOfKind(kTendonKind), 1) << option;
        TOLines t = PageObjectOfKind(kTendonKind);
        ASSERT_EQ(t.size() - 1, 10) << option;
        for (qsizetype i = 1; i + 1 < t.size(); ++i) {
            EXPECT_NEAR(GetLineEndPoint(t[i]).X, GetLineStartPoint(t[i + 1]).X, 1e-9) << option << " line " << i;
            EXPECT_NEAR(GetLineEndPoint(t[i]).Y, GetLineStartPoint(t[i + 1]).Y, 1e-9) << option << " line " << i;
        }
        EXPECT_NEAR(GetPsbHorizontalLength(t), 17.6, 1e-9) << option;
        const double half = GetPsbTurnAngleToDistance(t, 8.8), whole = GetPsbTurnAngleToDistance(t, 17.6 - 1e-6);
        EXPECT_GT(half, 1.0) << option;
        EXPECT_NEAR(whole, 2 * half, 1e-6) << option;
        EXPECT_EQ(GetLineValue(t[1], QStringLiteral("Count=")), 5) << option;
    }
}

TEST_F(TendonCurveEditor, WebTendonsAndTextCurvesFromToolWindow)
{
    drive = [](TpsbLineFm& fm) {
        fm.SpinEdit1->setValue(2);
        const QStringList row{"5", "2", "3", "0.5", "2", "4", "0.3"};
        for (int c = 0; c < 7; ++c)
            fm.StringGrid1->setItem(1, c, new QTableWidgetItem(row[c]));
        fm.CheckBox1->setChecked(true);
        fm.Button2->click();
    };
    FromToolWindow();
    TOLinesSet page = GetMylinesOlinesSet();
    ASSERT_EQ(page.size() - 1, 2);
    EXPECT_EQ(page[1].size() - 1, 3);
    EXPECT_NEAR(GetLineStartPoint(page[1][1]).X, 20, 1e-9);
    EXPECT_NEAR(GetLineStartPoint(page[1][1]).Y, 8, 1e-9);
    EXPECT_EQ(GetLineValue(page[1][1], QStringLiteral("sgb=")), 1);
    EXPECT_EQ(GetLineValue(page[1][1], QStringLiteral("DisH=")), 0);
    EXPECT_EQ(GetLineValue(page[2][1], QStringLiteral("DisH=")), 0.3);
    EXPECT_EQ(page[2][1].LineGroupUseType, kTendonKind);
    // The second stands to the right by the first one's height + 1.
    EXPECT_NEAR(GetLineStartPoint(page[2][1]).X, 20 + 2.315 + 1, 1e-9);

    ClearMylinesStore();
    drive = [](TpsbLineFm& fm) {
        fm.RichEdit1->setPlainText(
            QStringLiteral("钢束竖弯信息\nX(m)\n[1]\nA0,0,0\nB10,-2,0\n钢束竖弯信息\nX(m)\n[1]\nA0,0\nB4,3"));
        fm.Button5->click();
    };
    FromToolWindow();
    page = GetMylinesOlinesSet();
    ASSERT_EQ(page.size() - 1, 2);
    const double gap = ViewerLengthToUser(30);
    EXPECT_NEAR(GetOlinesTopLeftPoint(page[1]).Y, 8 + 2 + gap, 1e-9);
    EXPECT_NEAR(GetOlinesTopLeftPoint(page[2]).Y, 8 + 2 + gap + 3 + gap, 1e-9);
    EXPECT_NEAR(GetOlinesTopLeftPoint(page[2]).X, 20, 1e-9);
    EXPECT_EQ(page[1][1].LineGroupUseType, 0);
}

TEST_F(TendonCurveEditor, SpreadsheetRowsAndColumnPastedIntoTheWebTable)
{
    drive = [](TpsbLineFm& fm) {
        fm.PageControl1->setCurrentWidget(fm.WebPage);
        fm.EXCELL1Click(QStringLiteral("7\t2\t3\t0.5\t2\t4\t0.1\n \t \n8\t2\t3\t0.5\t2\t4\t0.2\n"));
        EXPECT_EQ(fm.SpinEdit1->value(), 2);
        ASSERT_EQ(fm.StringGrid1->rowCount(), 2);
        QStringList second;
        for (int c = 0; c < fm.StringGrid1->columnCount(); ++c)
            second << (fm.StringGrid1->item(1, c) ? fm.StringGrid1->item(1, c)->text() : QString());
        EXPECT_TRUE(second.contains(QStringLiteral("0.2"))) << second.join(QLatin1Char('|')).toStdString();
        // One column into the selected one; a missing line gives "0".
        fm.StringGrid1->setCurrentCell(0, 6);
        EXPECT_EQ(fm.SelectedColNumber, 7);
        fm.EXCELL2Click(QStringLiteral("0.35\n"));
        EXPECT_EQ(fm.StringGrid1->item(0, 6)->text(), QStringLiteral("0.35"));
        EXPECT_EQ(fm.StringGrid1->item(1, 6)->text(), QStringLiteral("0"));
        fm.btn1->click();
    };
    FromToolWindow();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(CountOfKind(kTendonKind) + CountOfKind(kPsbGeometryKind), 0); // closing creates nothing
}
