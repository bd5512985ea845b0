// The girder segment model dialog opened by a double click on its object:
// tables kept in the object, the segment table commands, and the girder
// put on the page by the generation commands.
#include "PageRender.h"
#include "DispatchedFormFixture.h"
#include "segments/BridgeFm.h"
#include "mainwindow/MainUnit.h"

#include "canvas/Canvas.h"
#include "kernel/LineConstruct.h"
#include "kinds/ObjectRenderDispatch.h"
#include "records/DrawContext.h"
#include "kinds/ObjectDispatcher.h"
#include "pagestore/PageLineStore.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"
#include "records/PropertyText.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

class BridgeForm : public DispatchedFormTest<TBridgeFm>
{
protected:
    void SetUp() override
    {
        DispatchedFormTest::SetUp();
        TLine l = GetLineFromTwoPoint({10, 40}, {30, 40});
        l.LineGroupUseType = 99;
        AppendOlinesToMylines({TLine(), l});
    }
    void Open(std::function<void(TBridgeFm&)> d) { OpenKind(99, std::move(d)); }
    static QString Cell(QTableWidget* g, int row, int col) { return ItemText(g, row, col); }
    static int HiddenLines(const TOLines& o)
    {
        int n = 0;
        for (qsizetype i = 1; i < o.size(); ++i)
            n += o[i].lsDeleted;
        return n;
    }
};

} // namespace

TEST_F(BridgeForm, TablesAreGeneratedStoredAndReopened)
{
    Open([](TBridgeFm& fm) {
        EXPECT_EQ(fm.windowTitle(), QStringLiteral("预应力混凝土连续梁纵断面设计对象"));
        EXPECT_EQ(fm.SpinEdit1->value(), 2);
        EXPECT_EQ(fm.StringGrid[1]->rowCount(), 2);
        EXPECT_EQ(Cell(fm.StringGrid[1], 1, 0), QStringLiteral("3.5"));
        EXPECT_EQ(Cell(fm.StringGrid[2], 1, 0), QStringLiteral("86"));
        EXPECT_EQ(fm.StringGrid[3]->rowCount(), 14);
        EXPECT_EQ(Cell(fm.StringGrid[3], 13, 0), QStringLiteral("0.5"));
        EXPECT_EQ(fm.StringGrid[2]->verticalHeaderItem(0)->text(), QStringLiteral("d1"));
        EXPECT_EQ(fm.StringGrid[3]->verticalHeaderItem(11)->text(), QStringLiteral(" w1"));
        fm.Button5->click();
        EXPECT_EQ(fm.SpinEdit1->value(), 25);
        EXPECT_EQ(Cell(fm.StringGrid[1], 0, 1), QStringLiteral("11.268"));
        EXPECT_EQ(Cell(fm.StringGrid[1], 24, 0), QStringLiteral("4"));
        fm.RadioGroup1->button(1)->setChecked(true);
        fm.Button3->click();
    });
    ASSERT_EQ(CountOfKind(99), 1);
    const TOLines saved = PageObjectOfKind(99);
    EXPECT_EQ(GetLineValue(saved[1], QStringLiteral("rg1=")), 1);
    const int hidden = HiddenLines(saved);
    EXPECT_EQ(hidden, 25 * 5 + 10 + 14 + 11 + 8);

    // Reopened: the stored tables; saving again keeps one set of cells.
    Open([](TBridgeFm& fm) {
        EXPECT_EQ(fm.SpinEdit1->value(), 25);
        EXPECT_EQ(fm.RadioGroup1->checkedId(), 1);
        EXPECT_EQ(Cell(fm.StringGrid[1], 0, 1), QStringLiteral("11.268"));
        EXPECT_EQ(Cell(fm.StringGrid[4], 8, 0), QStringLiteral("0")); // empty w stored as 0
        fm.SpinEdit1->setValue(3);
        EXPECT_EQ(fm.StringGrid[1]->rowCount(), 3);
        fm.Button3->click();
    });
    EXPECT_EQ(CountOfKind(99), 1);
    EXPECT_EQ(HiddenLines(PageObjectOfKind(99)), 3 * 5 + 10 + 14 + 11 + 8);
}

TEST_F(BridgeForm, TypedLengthsThatMissTheArmAreCutAndWarned)
{
    Open([](TBridgeFm& fm) {
        fm.StringGrid[2]->item(1, 0)->setText(QStringLiteral("5"));
        fm.StringGrid[1]->setItem(1, 0, new QTableWidgetItem(QStringLiteral("3")));
        fm.StringGrid[1]->item(0, 0)->setText(QStringLiteral("3"));
        fm.Button6->click();
        EXPECT_EQ(fm.SpinEdit1->value(), 1);
        const auto& e = MessageRecorder::current()->entries();
        ASSERT_FALSE(e.isEmpty());
        EXPECT_EQ(e.last().text, QStringLiteral("设置的单元节段长度不等悬臂段长"));
        EXPECT_EQ(e.last().caption, QStringLiteral(" "));
        fm.Button1->click();
    });
}

TEST_F(BridgeForm, SegmentLengthsOfZeroOrLessAreRefused)
{
    // 3 + (-1) + 3 and 3 + 0 + 2 both add up to an arm of 5, yet no segment
    // is that short: the table is refused, the girder is not drawn.
    for (const char* middle : {"-1", "0"}) {
        SCOPED_TRACE(middle);
        MessageRecorder::current()->clear();
        Open([&](TBridgeFm& fm) {
            fm.StringGrid[2]->item(1, 0)->setText(QStringLiteral("5"));
            fm.SpinEdit1->setValue(3);
            const QString lengths[3] = {QStringLiteral("3"), QString::fromLatin1(middle),
                                        QString::number(5 - 3 - QString::fromLatin1(middle).toDouble())};
            for (int r = 0; r < 3; ++r)
                fm.StringGrid[1]->setItem(r, 0, new QTableWidgetItem(lengths[r]));
            fm.Button6->click();
            EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("第2节段的节段长必须大于0"));
            EXPECT_TRUE(Cell(fm.StringGrid[1], 0, 1).isEmpty()); // no heights written
            MessageRecorder::current()->clear();
            fm.Button4->click();
            EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("第2节段的节段长必须大于0"));
            EXPECT_EQ(fm.result(), QDialog::Rejected);
            fm.Button1->click();
        });
        EXPECT_EQ(CountOfKind(95), 0);
        EXPECT_EQ(CountOfKind(99), 1);
    }
}

TEST_F(BridgeForm, GenerationCommandsPutTheGirderOnThePage)
{
    // Segment lengths that miss the arm: refused, the object stays.
    Open([](TBridgeFm& fm) {
        fm.Button4->click();
        EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("设置的单元节段长度不等悬臂段长"));
        EXPECT_EQ(fm.result(), QDialog::Rejected);
        fm.Button5->click();
        fm.Button3->click();
    });
    ASSERT_EQ(CountOfKind(99), 1);

    // A bad cell ends the command before the page changes.
    Open([](TBridgeFm& fm) {
        MessageRecorder::current()->clear();
        fm.StringGrid[5]->item(4, 0)->setText(QStringLiteral("4.5x"));
        fm.Button11->click();
        EXPECT_FALSE(MessageRecorder::current()->lastText().isEmpty());
        fm.Button1->click();
    });
    EXPECT_EQ(CountOfKind(99), 1);
    EXPECT_EQ(CountOfKind(95), 0);

    // Mode II with no web thickness typed builds the merged objects.
    Open([](TBridgeFm& fm) {
        fm.RadioGroup1->button(1)->setChecked(true);
        fm.Button11->click();
        EXPECT_EQ(fm.result(), QDialog::Accepted);
        EXPECT_EQ(fm.AllSegOlinesSet.size() - 1, 2 * 25 + 2 * 3 + 2 + 6);
    });
    EXPECT_EQ(CountOfKind(99), 1);
    EXPECT_EQ(CountOfKind(156), 1);
    const TOLines merged = PageObjectOfKind(99);
    EXPECT_EQ(GetLineValue(merged[1], QStringLiteral("SegCount=")), 64);
    EXPECT_EQ(GetLineValue(merged[1], QStringLiteral("isLoad=")), 100);
    EXPECT_EQ(PageObjectOfKind(156)[1].LineColor, TColor(0xFF00FF));

    // The merged object reopens with its tables; Tag 0 puts every segment
    // on the page with the main-beam model as the new model object.
    Open([](TBridgeFm& fm) {
        EXPECT_EQ(fm.SpinEdit1->value(), 25);
        EXPECT_EQ(fm.RadioGroup1->checkedId(), 1);
        fm.RadioGroup1->button(0)->setChecked(true);
        fm.Button4->click();
    });
    EXPECT_EQ(CountOfKind(95), 66);
    EXPECT_EQ(CountOfKind(99), 1);
    const TOLines model = PageObjectOfKind(99);
    int piers = 0;
    for (qsizetype i = 1; i < model.size(); ++i)
        piers += model[i].tag1 == 100 && !model[i].lsDeleted;
    EXPECT_EQ(piers, 1);

    // The segments are drawn in blue below the model.
    const TOLinesSet page = GetMylinesOlinesSet();
    TDrawContext view;
    view.Scale = 0.5;
    view.X0 = -10;
    view.Y0 = -5;
    view.Width = 440;
    view.Height = 140;
    DrawContextScope scope(view);
    QImage image = DrawInCurrentView(page, 440, 140);
    int blue = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            blue += image.pixel(x, y) == qRgb(0, 0, 255);
    EXPECT_GT(blue, 500);
}

TEST_F(BridgeForm, ClipboardRowsGoToTheGridLastPressed)
{
    Open([](TBridgeFm& fm) {
        QApplication::clipboard()->setText(QStringLiteral("3\t12\n\n\n3.5\t11\n4\t10\n"));
        fm.EXCELLI1Click(); // no grid pressed yet
        EXPECT_EQ(fm.StringGrid[1]->rowCount(), 2);
        QTest::mouseClick(fm.StringGrid[1]->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_EQ(fm.selectedTag, 1);
        fm.EXCELLI1Click();
        EXPECT_EQ(fm.StringGrid[1]->rowCount(), 3);
        EXPECT_EQ(fm.SpinEdit1->value(), 3);
        EXPECT_EQ(Cell(fm.StringGrid[1], 2, 1), QStringLiteral("10"));
        fm.Button1->click();
    });
    EXPECT_EQ(HiddenLines(PageObjectOfKind(99)), 0); // closed without saving
}

// A cell that is no number, typed into any of the tables, is refused by its
// table cell and text before "确定" stores the tables or a command reads them.
TEST_F(BridgeForm, ACellThatIsNoNumberIsRefusedByItsCell)
{
    Open([](TBridgeFm& fm) {
        QTableWidget* g = fm.StringGrid[2];
        const QString kept = Cell(g, 1, 0);
        g->item(1, 0)->setText(QStringLiteral("abc"));
        const QString said = QStringLiteral("第2行“数值”列的值“abc”不是有效数值，请重新输入！");
        for (QPushButton* b : {fm.Button5, fm.Button4, fm.Button3}) {
            MessageRecorder::current()->clear();
            b->click();
            EXPECT_EQ(MessageRecorder::current()->lastText(), said) << b->text().toStdString();
        }
        EXPECT_EQ(Cell(g, 1, 0), QStringLiteral("abc"));
        g->item(1, 0)->setText(kept);
        fm.Button1->click();
    });
    EXPECT_EQ(HiddenLines(PageObjectOfKind(99)), 0);
}
