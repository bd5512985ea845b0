#include "ModalDialog.h"

#include "forms/BaseGraphicFm.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kinds/ObjectDispatcher.h"
#include "kinds/ObjectEditorLookup.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/MessageBox.h"
#include "records/PropertyText.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {
class BaseGraphicFmTest : public ::testing::Test
{
protected:
    // The editor the test program installed comes back after each test.
    const TObjectEditorRestore m_keepEditor{QStringLiteral("TBaseGraphicFm")};
    void SetUp() override
    {
        ClearMylinesStore();
        MessageRecorder::current()->clear();
        RegisterBaseGraphicEditor();
    }
    void TearDown() override { ClearMylinesStore(); }
    // Opens the page's object through the dispatcher with the dialog driven by `act`.
    static void Open(int group, std::function<void(TBaseGraphicFm&)> act)
    {
        WhenModal<TBaseGraphicFm>(std::move(act));
        TOLines o = GetMylinesOlinesSet()[group];
        ActiveOlinesForm(o);
    }
    static void AddRectangle()
    {
        TOLines o{TLine{}};
        const TUserDefPoint p[] = {{0, 0}, {4, 0}, {4, 2}, {0, 2}};
        for (int i = 0; i < 4; ++i) {
            o.append(GetLineFromTwoPoint(p[i], p[(i + 1) % 4]));
            o.last().LineGroupUseType = 3;
        }
        AppendOlinesToMylines(o);
    }
    static void Expect(const TUserDefPoint& p, double x, double y)
    {
        EXPECT_NEAR(p.X, x, 1e-9);
        EXPECT_NEAR(p.Y, y, 1e-9);
    }
    static QString LastMessage() { return MessageRecorder::current()->lastText(); }
};
} // namespace

TEST_F(BaseGraphicFmTest, RectangleBecomesAParallelogramAndRefusesFlatAngles)
{
    AddRectangle();
    // A rectangle without "width=" opens with its limit rectangle and 90°;
    // 0 and 180 are refused and the dialog stays open, 60 is built.
    QStringList refused;
    Open(1, [&](TBaseGraphicFm& f) {
        EXPECT_EQ(f.PageControl1->currentIndex(), 3);
        EXPECT_FALSE(f.PageControl1->isTabVisible(2));
        EXPECT_EQ(f.RectWidth->text(), QStringLiteral("4"));
        EXPECT_EQ(f.RectHeight->text(), QStringLiteral("2"));
        EXPECT_EQ(f.RectAngle->text(), QStringLiteral("90"));
        for (const char* a : {"0", "180", "-360"}) {
            f.RectAngle->setText(QString::fromLatin1(a));
            f.Button1Click();
            if (f.isVisible())
                refused << LastMessage();
        }
        f.RectBaseX->setText(QStringLiteral("10"));
        f.RectHeight->setText(QString::number(std::sqrt(3.0), 'g', 17));
        f.RectAngle->setText(QStringLiteral("60"));
        f.Button1Click();
        EXPECT_FALSE(f.isVisible());
    });
    ASSERT_EQ(refused.size(), 3);
    EXPECT_EQ(refused[0], QStringLiteral("角度不能为0，操作失败"));
    const TOLinesSet page = GetMylinesOlinesSet();
    ASSERT_EQ(page.size(), 2);
    const TOLines& o = page[1];
    ASSERT_EQ(o.size(), 5);
    Expect(o[1].ExtractPoint(0), 10, 0);
    Expect(o[2].ExtractPoint(1), 15, std::sqrt(3.0)); // the top shifted by 1
    Expect(o[3].ExtractPoint(1), 11, std::sqrt(3.0));
    EXPECT_EQ(o[1].LineGroupUseType, 3);
    EXPECT_EQ(GetLineValue(o[1], QStringLiteral("alfa=")), 60);
    EXPECT_EQ(GetLineValue(o[1], QStringLiteral("width=")), 4);

    // Opened again it shows the stored numbers; 90 gives vertical sides.
    Open(1, [](TBaseGraphicFm& f) {
        EXPECT_EQ(f.RectAngle->text(), QStringLiteral("60"));
        EXPECT_EQ(f.RectBaseX->text(), QStringLiteral("10"));
        f.RectAngle->setText(QStringLiteral("90"));
        f.Button1Click();
    });
    const TOLines r = GetMylinesOlinesSet()[1];
    EXPECT_NEAR(r[2].Points[0].X, r[2].Points[1].X, 1e-9);
}

// 基点X/Y emptied with the keyboard: OK names the empty field and keeps the
// dialog and the rectangle as they were.
TEST_F(BaseGraphicFmTest, EmptiedBasePointIsRefusedNotReplacedByTheOldValue)
{
    AddRectangle();
    const TOLines before = GetMylinesOlinesSet()[1];
    QStringList said;
    QStringList shown;
    bool stayed = true;
    Open(1, [&](TBaseGraphicFm& f) {
        for (QLineEdit* e : {f.RectBaseX, f.RectBaseY}) {
            e->setFocus();
            e->selectAll();
            QTest::keyClick(e, Qt::Key_Backspace);
            shown << e->text();
            MessageRecorder::current()->clear();
            f.Button1Click();
            said << LastMessage();
            stayed = stayed && f.isVisible();
            e->setText(QStringLiteral("0"));
        }
        f.reject();
    });
    EXPECT_TRUE(stayed);
    EXPECT_EQ(shown, (QStringList{QString(), QString()}));
    EXPECT_EQ(said, (QStringList{QStringLiteral("“基点X:”请输入数值！"), QStringLiteral("“基点Y:”请输入数值！")}));
    const TOLines after = GetMylinesOlinesSet()[1];
    ASSERT_EQ(after.size(), before.size());
    for (qsizetype i = 1; i < after.size(); ++i)
        Expect(after[i].ExtractPoint(0), before[i].Points[0].X, before[i].Points[0].Y);
}

// A side typed as 0 or negative would draw the rectangle mirrored or flat:
// OK names the field and its value, the dialog and the rectangle stay.
TEST_F(BaseGraphicFmTest, RectangleSideNotAboveZeroIsRefusedByName)
{
    AddRectangle();
    const TOLines before = GetMylinesOlinesSet()[1];
    QStringList said;
    bool stayed = true;
    Open(1, [&](TBaseGraphicFm& f) {
        for (QLineEdit* e : {f.RectWidth, f.RectHeight})
            for (const char* typed : {"-10", "0"}) {
                e->setFocus();
                e->selectAll();
                QTest::keyClicks(e, QString::fromLatin1(typed));
                MessageRecorder::current()->clear();
                f.Button1Click();
                said << LastMessage();
                stayed = stayed && f.isVisible();
                e->setText(QStringLiteral("3"));
            }
        f.reject();
    });
    EXPECT_TRUE(stayed);
    EXPECT_EQ(said, (QStringList{QStringLiteral("“宽度:”的值“-10”必须大于0，请重新输入！"),
                                 QStringLiteral("“宽度:”的值“0”必须大于0，请重新输入！"),
                                 QStringLiteral("“高度:”的值“-10”必须大于0，请重新输入！"),
                                 QStringLiteral("“高度:”的值“0”必须大于0，请重新输入！")}));
    const TOLines after = GetMylinesOlinesSet()[1];
    ASSERT_EQ(after.size(), before.size());
    for (qsizetype i = 1; i < after.size(); ++i)
        Expect(after[i].ExtractPoint(0), before[i].Points[0].X, before[i].Points[0].Y);
}

// What is typed into a number field stays as typed, an exponent too: a
// number beyond the field's range or a text that is none is refused by OK
// naming the field and the value; "1e3" is 1000.
TEST_F(BaseGraphicFmTest, TypedNumbersAreKeptAndRefusedByNameNeverCut)
{
    AddRectangle();
    QStringList shown, said;
    bool stayed = true;
    Open(1, [&](TBaseGraphicFm& f) {
        auto* ok = f.findChild<QPushButton*>(QStringLiteral("Button1"));
        ASSERT_NE(ok, nullptr);
        for (const char* typed : {"1e308", "12x", "1e3"}) {
            f.RectWidth->setFocus();
            f.RectWidth->selectAll();
            QTest::keyClicks(f.RectWidth, QString::fromLatin1(typed));
            shown << f.RectWidth->text();
            MessageRecorder::current()->clear();
            QTest::mouseClick(ok, Qt::LeftButton);
            said << LastMessage();
            stayed = stayed && f.isVisible();
        }
    });
    EXPECT_EQ(shown, (QStringList{QStringLiteral("1e308"), QStringLiteral("12x"), QStringLiteral("1e3")}));
    EXPECT_EQ(said, (QStringList{QStringLiteral("“宽度:”的值“1e308”超出范围（-1E30至1E30），请重新输入！"),
                                 QStringLiteral("“宽度:”的值“12x”不是有效数值，请重新输入！"), QString()}));
    EXPECT_FALSE(stayed); // closed by the last OK
    const TOLines after = GetMylinesOlinesSet()[1];
    double right = 0;
    for (qsizetype i = 1; i < after.size(); ++i)
        right = std::max({right, after[i].ExtractPoint(0).X, after[i].ExtractPoint(1).X});
    EXPECT_NEAR(right, 1000, 1e-9);
}

TEST_F(BaseGraphicFmTest, CircleRadiusIsCheckedAndTheCircleReplacesTheObject)
{
    TLine c = GetLineFromTwoPoint({1, 0}, {1, 0});
    c.po = {0, 0};
    c.r = 1;
    c.LineGroupUseType = 2;
    AppendOlinesToMylines({TLine{}, c});
    AddRectangle(); // a second object stays
    Open(1, [](TBaseGraphicFm& f) {
        EXPECT_EQ(f.CircleRadius->text(), QStringLiteral("1"));
        f.CircleRadius->setText(QStringLiteral("0"));
        f.Button1Click();
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(LastMessage(), QStringLiteral("圆半径太小,操作失败！"));
        f.CircleRadius->setText(QStringLiteral("3"));
        f.CircleCenterX->setText(QStringLiteral("5"));
        f.Button1Click();
    });
    const TOLinesSet page = GetMylinesOlinesSet();
    ASSERT_EQ(page.size(), 3);
    const TLine& n = page[2][1]; // replaced objects come last
    EXPECT_EQ(n.LineGroupUseType, 2);
    EXPECT_EQ(n.r, 3);
    Expect(n.po, 5, 0);
    Expect(n.ExtractPoint(0), 8, 0);
    Expect(n.ExtractPoint(1), 8, 0);
    EXPECT_EQ(page[1].size(), 5);
}

TEST_F(BaseGraphicFmTest, ArcEntriesPullOntoTheCircleTurnByAngleAndPassThreePoints)
{
    // A quarter arc of radius 2 about the origin, from (2,0) to (0,2).
    TLine arc = GetLineFromTwoPoint({2, 0}, {0, 2});
    arc.po = {0, 0};
    arc.r = 2;
    arc.LineGroupUseType = 1;
    AppendOlinesToMylines({TLine{}, arc});
    Open(1, [](TBaseGraphicFm& f) {
        EXPECT_EQ(f.ArcRadius->text(), QStringLiteral("2"));
        f.SetArcMode(1);
        EXPECT_NEAR(f.ArcRadius->text().toDouble(), 90, 1e-9);
        EXPECT_FALSE(f.ArcEndX->isEnabled());
        f.SetArcMode(2);
        EXPECT_NEAR(f.ArcCenterX->text().toDouble(), std::sqrt(2.0), 1e-9);
        f.SetArcMode(0);
        f.ArcStartX->setText(QStringLiteral("5")); // off the circle: pulled onto it
        f.ArcEndX->setText(QStringLiteral("-2"));
        f.ArcEndY->setText(QStringLiteral("0"));
        f.Button1Click();
    });
    TLine n = GetMylinesLine(1);
    Expect(n.ExtractPoint(0), 2, 0);
    Expect(n.ExtractPoint(1), -2, 0);
    EXPECT_EQ(n.r, 2);
    EXPECT_EQ(n.LineGroupUseType, 1);

    // A negative angle turns clockwise and gives a negative radius.
    Open(1, [](TBaseGraphicFm& f) {
        f.SetArcMode(1);
        f.ArcRadius->setText(QStringLiteral("-90"));
        f.Button1Click();
    });
    n = GetMylinesLine(1);
    Expect(n.ExtractPoint(1), 0, -2);
    EXPECT_EQ(n.r, -2);

    // Three points, made a full circle.
    Open(1, [](TBaseGraphicFm& f) {
        f.SetArcMode(2);
        f.ArcStartX->setText(QStringLiteral("1"));
        f.ArcStartY->setText(QStringLiteral("0"));
        f.ArcCenterX->setText(QStringLiteral("0"));
        f.ArcCenterY->setText(QStringLiteral("1"));
        f.ArcEndX->setText(QStringLiteral("-1"));
        f.ArcEndY->setText(QStringLiteral("0"));
        f.ToCircle->setChecked(true);
        f.Button1Click();
    });
    ASSERT_EQ(GetMylinesGroupCount(), 1);
    n = GetMylinesLine(1);
    EXPECT_EQ(n.LineGroupUseType, 2);
    EXPECT_NEAR(n.r, 1, 1e-9);
    Expect(n.po, 0, 0);
    Expect(n.ExtractPoint(1), 1, 0);
}

TEST_F(BaseGraphicFmTest, MirrorLineDialogReturnsTheTypedAxis)
{
    WhenModal<TBaseGraphicFm>([](TBaseGraphicFm& f) {
        EXPECT_EQ(f.PageControl1->currentIndex(), 0);
        EXPECT_EQ(f.LineEndY->text(), QStringLiteral("10"));
        f.LineEndX->setText(QStringLiteral("3"));
        f.DeleteSource->setChecked(true);
        f.Button1Click();
    });
    TLine axis = GetLineFromTwoPoint({0, 0}, {0, 10});
    ASSERT_TRUE(RunMirrorLineDialog(axis, nullptr));
    Expect(axis.ExtractPoint(1), 3, 10);
    EXPECT_TRUE(axis.lsDeleted);
    WhenModal<TBaseGraphicFm>([](TBaseGraphicFm& f) { f.reject(); });
    EXPECT_FALSE(RunMirrorLineDialog(axis, nullptr));
}

// A shape edited by its numbers keeps the pen it was drawn with: colour,
// width and style of its lines.
TEST_F(BaseGraphicFmTest, EditedShapesKeepTheirPen)
{
    const auto pen = [](TLine& l) {
        l.LineColor = 0x0000FF;
        l.LineWidth = 500000;
        l.LineStyle = psDash;
    };
    TLine c = GetLineFromTwoPoint({1, 0}, {1, 0});
    c.po = {0, 0};
    c.r = 1;
    c.LineGroupUseType = 2;
    pen(c);
    TLine arc = GetLineFromTwoPoint({2, 0}, {0, 2});
    arc.po = {0, 0};
    arc.r = 2;
    arc.LineGroupUseType = 1;
    pen(arc);
    AppendOlinesToMylines({TLine{}, c});
    AppendOlinesToMylines({TLine{}, arc});
    AddRectangle();
    TOLinesSet page = GetMylinesOlinesSet();
    for (qsizetype i = 1; i < page[3].size(); ++i)
        pen(page[3][i]);
    ReplaceMylinesOlinesOfLine(GetMylinesOlinesSet()[3][1], page[3]);

    Open(1, [](TBaseGraphicFm& f) {
        f.CircleRadius->setText(QStringLiteral("3"));
        f.Button1Click();
    });
    Open(1, [](TBaseGraphicFm& f) { // the arc, now first
        f.ArcRadius->setText(QStringLiteral("2"));
        f.ToCircle->setChecked(true);
        f.Button1Click();
    });
    Open(1, [](TBaseGraphicFm& f) { // the rectangle, now first
        f.RectAngle->setText(QStringLiteral("60"));
        f.Button1Click();
    });
    page = GetMylinesOlinesSet();
    ASSERT_EQ(page.size(), 4);
    for (qsizetype k = 1; k < page.size(); ++k)
        for (qsizetype i = 1; i < page[k].size(); ++i) {
            EXPECT_EQ(page[k][i].LineColor, 0x0000FF) << k << ' ' << i;
            EXPECT_EQ(page[k][i].LineWidth, 500000) << k << ' ' << i;
            EXPECT_EQ(page[k][i].LineStyle, psDash) << k << ' ' << i;
        }
    EXPECT_EQ(page[1][1].r, 3);
    EXPECT_EQ(page[2][1].LineGroupUseType, 2);
    EXPECT_EQ(page[3].size(), 5);
}
