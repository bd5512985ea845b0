// The line load editor opened by a double click through the dispatcher:
// value and height changes, the total load between reference arrows and the
// loading of the framed bar model, with the page unchanged on bad input.
#include "ObjectEditorFixture.h"
#include "space/LineLoadFm.h"

#include "kernel/LineConstruct.h"
#include "space/LineLoadObject.h"
#include "pagestore/PageLineStore.h"
#include "records/DrawContext.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

TLine Seg(TUserDefPoint a, TUserDefPoint b, int kind) { return EditorTestSeg(a, b, kind); }

// 10 kN/m drawn 1 high over X = 0..4, on the base y = 2.
TOLines FlatDiagram()
{
    TOLines o{TLine()};
    for (double x : {0.0, 4.0}) {
        TLine l = Seg({x, 2}, {x, 3}, kLineLoadKind);
        SetLineValue(l, QStringLiteral("P="), 10);
        o.append(l);
    }
    o.append(Seg({0, 3}, {4, 3}, kLineLoadKind));
    o.append(Seg({0, 2}, {4, 2}, kLineLoadKind));
    return o;
}

TOLines Rectangle(double x1, double y1, double x2, double y2)
{
    TOLines o{TLine()};
    const TUserDefPoint c[4] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
    for (int i = 0; i < 4; ++i)
        o.append(Seg(c[i], c[(i + 1) % 4], kRectangleKind));
    return o;
}

TOLines Beam(double x1, double x2)
{
    TLine l = Seg({x1, 0}, {x2, 0}, kEleObjectKind);
    SetLineValue(l, QStringLiteral("!="), 2);
    return {TLine(), l};
}

class LineLoadFmTest : public ObjectEditorTest<TLineLoadFm>
{
protected:
    LineLoadFmTest() : ObjectEditorTest(QStringLiteral("线性荷载对象 ")) {}
    void Open() { OpenFirstOfKind(kLineLoadKind); }

    // The view fixed at 20 pixels a metre.
    DrawContextScope scope{[] {
        TDrawContext v;
        v.Scale = 0.05;
        return v;
    }()};
};

} // namespace

TEST_F(LineLoadFmTest, ListsTheOrdinatesAndScalesValuesOrHeight)
{
    AppendOlinesToMylines(FlatDiagram());
    drive = [](TLineLoadFm& fm) {
        EXPECT_EQ(fm.SpinEdit1->value(), 2);
        EXPECT_EQ(fm.StringGrid1->rowCount(), 2);
        EXPECT_EQ(fm.StringGrid1->item(1, 0)->text(), QStringLiteral("4"));
        EXPECT_EQ(fm.StringGrid1->item(1, 1)->text(), QStringLiteral("10"));
        EXPECT_EQ(fm.Edit2->text(), QStringLiteral("1"));
        // Rows pasted from a spreadsheet through the grid's menu: a view only.
        QGuiApplication::clipboard()->setText(QStringLiteral("0\t5\n2\t6\n4\t7\n"));
        fm.PopupMenu1->actions().at(0)->trigger();
        EXPECT_EQ(fm.SpinEdit1->value(), 3);
        EXPECT_EQ(fm.StringGrid1->item(2, 1)->text(), QStringLiteral("7"));
        fm.Edit3->setText(QStringLiteral("1.5"));
        fm.Button6->click();
    };
    Open();
    ASSERT_EQ(CountOfKind(kLineLoadKind), 1);
    EXPECT_EQ(LineLoad::Ordinates(PageObjectOfKind(kLineLoadKind))[1].P, 15);
    EXPECT_NEAR(LineLoad::DiagramHeight(PageObjectOfKind(kLineLoadKind)), 1, 1e-12);

    // A height that does not read: the conversion message, the dialog stays
    // open and the page keeps its object; then 2 doubles the drawing.
    drive = [](TLineLoadFm& fm) {
        fm.Edit2->setText(QStringLiteral("1,2x"));
        fm.Button3->click();
        EXPECT_EQ(MessageRecorder::current()->lastText(),
                  QStringLiteral("“分布荷载最大高度(m):”的值“1,2x”不是有效数值，请重新输入！"));
        EXPECT_EQ(fm.result(), 0);
        EXPECT_EQ(CountOfKind(kLineLoadKind), 1);
        fm.Edit2->setText(QStringLiteral("2"));
        fm.Button3->click();
    };
    Open();
    const TOLines o = PageObjectOfKind(kLineLoadKind);
    EXPECT_NEAR(LineLoad::DiagramHeight(o), 2, 1e-12);
    EXPECT_EQ(LineLoad::Ordinates(o)[0].P, 15);
    drive = [](TLineLoadFm& fm) {
        EXPECT_EQ(fm.Edit2->text(), QStringLiteral("2"));
        EXPECT_EQ(fm.StringGrid1->item(0, 1)->text(), QStringLiteral("15"));
        fm.Button1->click();
    };
    Open();
}

TEST_F(LineLoadFmTest, TotalLoadBetweenTwoArrowsInTheFrame)
{
    AppendOlinesToMylines(FlatDiagram());
    AppendOlinesToMylines(Rectangle(-1, -1, 5, 5));
    AppendOlinesToMylines({TLine(), Seg({1, 4}, {1, 2.5}, 14)});
    AppendOlinesToMylines({TLine(), Seg({3, 4}, {3, 2.5}, 14)});
    drive = [](TLineLoadFm& fm) { fm.Button5->click(); };
    Open();
    ASSERT_EQ(CountOfKind(kJointLoadKind), 1);
    const TLine total = PageObjectOfKind(kJointLoadKind)[1];
    EXPECT_NEAR(GetLineValue(total, QStringLiteral("p=")), 20, 1e-9);
    EXPECT_NEAR(GetLineStartPoint(total).X, 2, 1e-9);
    EXPECT_NEAR(GetLineValue(total, QStringLiteral("arrowSize=")), 5 * 0.05, 1e-12);
    EXPECT_EQ(CountOfKind(kLineLoadKind), 1);
}

TEST_F(LineLoadFmTest, LoadsTheFramedBarModelOnlyWithOneModelAndAReadableHeight)
{
    AppendOlinesToMylines(FlatDiagram());
    AppendOlinesToMylines(Rectangle(-1, -1, 5, 5));
    AppendOlinesToMylines(Beam(0, 4));
    const int objects = int(GetMylinesOlinesSet().size());

    // A drawn height that does not read: nothing on the page changes.
    drive = [](TLineLoadFm& fm) {
        fm.Edit1->setText(QStringLiteral("abc"));
        fm.Button4->click();
        EXPECT_EQ(MessageRecorder::current()->lastText(),
                  QStringLiteral("“单元上荷载最大高度(m):”的值“abc”不是有效数值，请重新输入！"));
        fm.Button1->click();
    };
    Open();
    EXPECT_EQ(int(GetMylinesOlinesSet().size()), objects);
    EXPECT_EQ(CountOfKind(kDistributedLoadKind), 0);
    EXPECT_EQ(PageObjectOfKind(kEleObjectKind)[1].tag1, 0); // not renumbered

    drive = [](TLineLoadFm& fm) {
        fm.Edit1->setText(QStringLiteral("0.4"));
        fm.Button4->click();
    };
    Open();
    ASSERT_EQ(CountOfKind(kDistributedLoadKind), 1);
    const TOLines load = PageObjectOfKind(kDistributedLoadKind);
    EXPECT_EQ(GetLineValue(load[1], QStringLiteral("q=")), 10);
    EXPECT_NEAR(GetLineValue(load[1], QStringLiteral("height=")), 0.4, 1e-12);
    EXPECT_EQ(load[1].tag2, 11); // 4 m over 8 pixels (0.4 m), plus one
    EXPECT_NEAR(GetLineValue(load[2], QStringLiteral("arrowSize=")), 10 * 0.05, 1e-12);
    EXPECT_EQ(CountOfKind(kEleObjectKind), 1);

    // A second model in the frame: the warning, and the page stays as it is.
    AppendOlinesToMylines(Beam(0.5, 3));
    const int now = int(GetMylinesOlinesSet().size());
    drive = [](TLineLoadFm& fm) {
        fm.Button4->click();
        EXPECT_EQ(fm.result(), 0);
        fm.Button1->click();
    };
    Open();
    const auto& e = MessageRecorder::current()->entries().last();
    EXPECT_EQ(e.text, QStringLiteral("在矩形框中只能有一个杆件有限元对象，操作失败！"));
    EXPECT_EQ(e.caption, QStringLiteral("Tarvola 2017"));
    EXPECT_EQ(int(GetMylinesOlinesSet().size()), now);
    EXPECT_EQ(CountOfKind(kDistributedLoadKind), 1);
}
