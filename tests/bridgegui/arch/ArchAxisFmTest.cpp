// The arch axis dialog opened by a double click on an axis and by the
// workbench's arch tool: the stored segment count kept, the axis replaced in
// place, the rib outline and its lengths, the segment models of a framed
// axis and the axis as drawn.
#include "PageRender.h"
#include "DispatchedFormFixture.h"
#include "GirderSegmentFixtures.h"
#include "arch/ArchAxisFm.h"

#include "arch/ArchAxisObject.h"
#include "bars/BarToolCommands.h"
#include "canvas/Canvas.h"
#include "kinds/ObjectRenderDispatch.h"
#include "objects/GeoObjects.h"
#include "records/DrawContext.h"
#include "records/ObjectKinds.h"

#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }

TOLines Frame(double x1, double y1, double x2, double y2)
{
    TOLines o = RectOutline(x1, y2, x2 - x1, y2 - y1);
    for (qsizetype i = 1; i < o.size(); ++i)
        o[i].LineGroupUseType = kRectangleKind;
    return o;
}

TOLines Polyline(const TUserDefPoint& a, const TUserDefPoint& b)
{
    TLine l = GetLineFromTwoPoint(a, b);
    l.LineGroupUseType = kPolyLineKind;
    return {TLine(), l};
}

// An axis of span l0 with its springings at (0, 0) and (l0, 0).
TOLines StoredAxis(double l0, int segCount, int divCount = 8)
{
    THlArchAxis h;
    TArchAxisParams p;
    p.l0 = l0;
    p.segCount = segCount;
    p.divCount = divCount;
    return MoveOlinesByOffset(CreateArchAxisObject(h, p), l0 / 2, 0);
}

class ArchAxisForm : public DispatchedFormTest<TarchAxisFm>
{};

} // namespace

// The stored "segCount=" sets the spacing shown and survives the next write.
TEST_F(ArchAxisForm, StoredSegmentCountIsShownAndKept)
{
    AppendOlinesToMylines(StoredAxis(100, 5));
    const TUserDefPoint start = GetLineStartPoint(PageObjectOfKind(kArchAxisKind)[1]);
    OpenKind(kArchAxisKind, [](TarchAxisFm& fm) {
        EXPECT_EQ(fm.windowTitle(), QStringLiteral("拱轴线"));
        EXPECT_EQ(fm.Edit[2]->text(), QStringLiteral("100"));
        EXPECT_EQ(fm.Edit[6]->text(), QStringLiteral("0.0737"));
        EXPECT_EQ(fm.SpinEdit1->value(), 5);
        ASSERT_EQ(fm.StringGrid2->rowCount(), 6);
        EXPECT_EQ(fm.StringGrid2->item(5, 1)->text(), QStringLiteral("20"));
        fm.Edit[1]->setText(QStringLiteral("1.5"));
        // A new span refills the spacing: nine segments give 8 × 11.1 and 11.2.
        fm.SpinEdit1->setValue(9);
        fm.Edit[2]->setText(QStringLiteral("100"));
        EXPECT_EQ(fm.StringGrid2->item(1, 1)->text(), QStringLiteral("11.1"));
        EXPECT_EQ(fm.StringGrid2->item(9, 1)->text(), QStringLiteral("11.2"));
        fm.SpinEdit1->setValue(5);
        fm.divCountSpinEdit->setValue(12);
        fm.Button1->click();
        EXPECT_TRUE(fm.Olines.isEmpty());
    });
    ASSERT_EQ(CountOfKind(kArchAxisKind), 1);
    const TOLines o = PageObjectOfKind(kArchAxisKind);
    ASSERT_EQ(o.size(), 13);
    EXPECT_EQ(Key(o[1], "segCount="), 5);
    EXPECT_EQ(Key(o[1], "m="), 1.5);
    EXPECT_EQ(o[5].LineGroupUseType, kArchAxisKind);
    EXPECT_EQ(o[5].LineColor, 0xFF0000);
    EXPECT_NEAR(GetLineStartPoint(o[1]).X, start.X, 1e-9);
    EXPECT_NEAR(GetLineStartPoint(o[1]).Y, start.Y, 1e-9);
}

// The workbench's arch tool opens the dialog for a new axis whose springing
// line has its middle on the picked point.
TEST_F(ArchAxisForm, WorkbenchToolPlacesANewAxis)
{
    ASSERT_TRUE(BarToolSeams().ArchAxis);
    drive = [](QDialog& d) {
        auto& fm = dynamic_cast<TarchAxisFm&>(d);
        EXPECT_EQ(fm.Edit[2]->text(), QStringLiteral("60"));
        EXPECT_EQ(fm.Edit[3]->text(), QStringLiteral("0.3"));
        EXPECT_EQ(fm.SpinEdit1->value(), 9);
        fm.Button1->click();
        return fm.result();
    };
    BarToolSeams().ArchAxis({5, 7}, 60, 100);
    const TOLines o = PageObjectOfKind(kArchAxisKind);
    ASSERT_EQ(o.size(), 49);
    const TUserDefPoint right = GetLineStartPoint(o[1]), left = GetLineEndPoint(o.last());
    EXPECT_NEAR((right.X + left.X) / 2, 5, 1e-9);
    EXPECT_NEAR(right.Y, 7, 1e-9);
    EXPECT_NEAR(right.X - left.X, 60, 1e-9);
    EXPECT_NEAR(GetOlinesLimit(o).MaxY, 7 + 18 + 0.0737, 1e-9);
    EXPECT_EQ(Key(o[1], "ys="), 1.812);
}

TEST_F(ArchAxisForm, RibLengthsAndOutline)
{
    AppendOlinesToMylines(StoredAxis(60, 9));
    double axis = 0, outer = 0, inner = 0;
    OpenKind(kArchAxisKind, [&](TarchAxisFm& fm) {
        fm.Button8->click();
        axis = fm.axisHypobolicEdit->text().toDouble();
        outer = fm.outerHypobolicEdit->text().toDouble();
        inner = fm.innerHypobolicEdit->text().toDouble();
        // A spacing that does not add up to the span stops the command.
        fm.StringGrid2->item(1, 1)->setText(QStringLiteral("1"));
        fm.Button4->click();
        EXPECT_EQ(MessageRecorder::current()->lastText(),
                  QStringLiteral("分段水平长度之和不等于跨径，请修改后再作计算 "));
        EXPECT_EQ(fm.result(), 0);
        fm.StringGrid2->item(1, 1)->setText(QStringLiteral("6.7"));
        fm.Button4->click();
    });
    // The outer (upper) arc is longest, the inner (lower) one shortest.
    EXPECT_GT(outer, axis);
    EXPECT_GT(axis, inner);
    EXPECT_GT(axis, 60);
    ASSERT_EQ(CountOfKind(kArchAxisKind), 1);
    EXPECT_EQ(PageObjectOfKind(kArchAxisKind).size(), 1 + 3 * 8 + 2);
}

TEST_F(ArchAxisForm, SegmentModelsOfAFramedAxis)
{
    AppendOlinesToMylines(StoredAxis(40, 9));
    OpenKind(kArchAxisKind, [](TarchAxisFm& fm) { fm.ZeroMomentButton->click(); });
    EXPECT_TRUE(
        MessageRecorder::current()->lastText().startsWith(QStringLiteral("该计算模式需要绘制一个矩形包容器对象")));

    AppendOlinesToMylines(Frame(-5, -10, 45, 20));
    OpenKind(kArchAxisKind, [](TarchAxisFm& fm) { fm.ZeroMomentButton->click(); });
    EXPECT_EQ(MessageRecorder::current()->lastText(),
              QStringLiteral("矩形包容器对象中，需要绘制一个拱桥截面对象，操作失败！"));

    TOLines section = RectOutline(-3, -5, 1, 1);
    for (qsizetype i = 1; i < section.size(); ++i)
        section[i].LineGroupUseType = kSectionKind;
    section[1].lineStr = QStringLiteral("area=0.1gG=78.5");
    AppendOlinesToMylines(section);
    AppendOlinesToMylines(Polyline({10, -8}, {10, 18}));
    AppendOlinesToMylines(Polyline({20, -8}, {20, 18}));
    const TOLines axis = PageObjectOfKind(kArchAxisKind);
    const TUserDefPoint onArch = GetLineEndPoint(axis[5]); // x = 15 with 8 divisions
    AppendOlinesToMylines(Polyline({-4, 19}, onArch));
    const int before = GetMylinesOlinesSet().size();
    int result = -1;
    OpenKind(kArchAxisKind, [&](TarchAxisFm& fm) {
        fm.ZeroMomentButton->click();
        result = fm.result();
    });
    EXPECT_EQ(result, QDialog::Accepted);
    // Load, part and cable, above the frame.
    const TOLinesSet page = GetMylinesOlinesSet();
    ASSERT_EQ(page.size(), before + 3);
    EXPECT_EQ(page[before][1].LineGroupUseType, kJointLoadKind);
    EXPECT_GT(GetOlinesLimit(page[before + 1]).MinY, 20);
    EXPECT_NEAR(GetOlinesLimit(page[before + 1]).MinX, 10, 1e-9);
    // The part is a hoisting model of one segment; the cable names the model
    // line it holds, as the hoisting form looks it up.
    const TOLines& model = page[before + 1];
    EXPECT_EQ(model[1].LineGroupUseType, kArchSegmentModelKind);
    EXPECT_EQ(model.last().tagD, 100);
    const TLine& cable = page[before + 2][1];
    EXPECT_EQ(cable.LineGroupUseType, kArchCableKind);
    const TLine held =
        GetLineFromTwoPoint({Key(cable, "pt1x="), Key(cable, "pt1y=")}, {Key(cable, "pt2x="), Key(cable, "pt2y=")});
    bool named = false;
    for (qsizetype i = 1; i < model.size(); ++i)
        named |= GetLineStartPoint(held) == GetLineStartPoint(model[i]) &&
                 GetLineEndPoint(held) == GetLineEndPoint(model[i]);
    EXPECT_TRUE(named);
}

// The rib drawn: the axis with the "上缘高" edge 4 above it and the
// "下缘高" edge 2 below it, closed at both springings.
TEST_F(ArchAxisForm, DrawnRibImage)
{
    THlArchAxis h;
    TArchAxisParams p;
    p.l0 = 100;
    p.ys = 4;
    p.yx = 2;
    p.camber = 0;
    AppendOlinesToMylines(MoveOlinesByOffset(CreateArchRibOutlineObject(h, p), 50, 0));
    TDrawContext view;
    view.Scale = 0.25;
    view.X0 = -10;
    view.Y0 = -10;
    view.Width = 480;
    view.Height = 200;
    DrawContextScope scope(view);
    QImage image = DrawInCurrentView(GetMylinesOlinesSet(), 480, 200, QStringLiteral("arch-rib.png"));
    // Rows of the drawn pixels in the crown column (x = 50): the three
    // curves at 30 + 4, 30 and 30 − 2 above the springing line.
    const int crownX = int((50 - view.X0) / view.Scale);
    QList<int> rows;
    for (int y = 0; y < image.height(); ++y)
        if (image.pixel(crownX, y) != qRgb(255, 255, 255) && (rows.isEmpty() || y > rows.last() + 1))
            rows << y;
    const auto rowOf = [&](double height) { return view.Height - (height - view.Y0) / view.Scale; };
    ASSERT_EQ(rows.size(), 3);
    EXPECT_NEAR(rows[0], rowOf(34), 2);
    EXPECT_NEAR(rows[1], rowOf(30), 2);
    EXPECT_NEAR(rows[2], rowOf(28), 2);
    // Both springings closed: a drawn run from the lower edge up to the upper one.
    const int leftX = int((0 - view.X0) / view.Scale);
    int drawn = 0;
    for (int y = int(rowOf(4)); y <= int(rowOf(-2)); ++y)
        for (int dx = -20; dx <= 20; ++dx)
            drawn += image.pixel(leftX + dx, y) != qRgb(255, 255, 255);
    EXPECT_GT(drawn, 15);
}

// What is typed into a value of the axis stays as typed, key by key; a
// command refuses a text that is no number of the field's range by name and
// draws nothing, and a value typed whole draws.
TEST_F(ArchAxisForm, TypedValuesStayAndAreRefusedByName)
{
    AppendOlinesToMylines(StoredAxis(100, 5));
    struct Case
    {
        int tag;
        const char* typed;
        const char16_t* said;
    };
    const Case cases[] = {
        {2, "1e308", u"“跨径”的值“1e308”超出范围（0至100000000），请重新输入！"},
        {2, "-5", u"“跨径”的值“-5”超出范围（0至100000000），请重新输入！"},
        {2, "1,5", u"“跨径”的值“1,5”不是有效数值，请重新输入！"},
        {3, "abc", u"“矢跨比”的值“abc”不是有效数值，请重新输入！"},
        {1, "41", u"“拱轴系数”的值“41”超出范围（0至40），请重新输入！"},
        {6, "", u"“预拱度值”请输入数值！"},
    };
    OpenKind(kArchAxisKind, [&](TarchAxisFm& fm) {
        EXPECT_EQ(fm.Button1->text(), QStringLiteral("创建拱轴线(&A)"));
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed);
            const QString before = fm.Edit[c.tag]->text();
            fm.Edit[c.tag]->selectAll();
            QTest::keyClick(fm.Edit[c.tag], Qt::Key_Delete);
            QTest::keyClicks(fm.Edit[c.tag], QString::fromLatin1(c.typed));
            EXPECT_EQ(fm.Edit[c.tag]->text(), QString::fromLatin1(c.typed));
            MessageRecorder::current()->clear();
            fm.Button1->click();
            EXPECT_EQ(MessageRecorder::current()->lastText(), QString::fromUtf16(c.said));
            EXPECT_FALSE(fm.Olines.isEmpty());
            fm.Edit[c.tag]->setText(before);
        }
        // "800" then "-5" typed after it is 800-5, not a span of 8005.
        fm.Edit[2]->selectAll();
        QTest::keyClicks(fm.Edit[2], QStringLiteral("800"));
        QTest::keyClicks(fm.Edit[2], QStringLiteral("-5"));
        EXPECT_EQ(fm.Edit[2]->text(), QStringLiteral("800-5"));
        fm.Edit[2]->selectAll();
        QTest::keyClicks(fm.Edit[2], QStringLiteral("1e2"));
        MessageRecorder::current()->clear();
        fm.Button1->click();
        EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty());
        EXPECT_TRUE(fm.Olines.isEmpty());
    });
    const TOLines o = PageObjectOfKind(kArchAxisKind);
    ASSERT_GT(o.size(), 1);
    EXPECT_EQ(Key(o[1], "l0="), 100);
}
