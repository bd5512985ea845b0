#include "forms/JwDraw.h"
#include "records/GEOUnit.h"
#include "records/PropertyText.h"
#include "DrawnExtent.h"
#include "TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {
TLine Seg(TUserDefPoint a, TUserDefPoint b, TColor color = clBlack)
{
    TLine l = TLineHelper::GetLineFromTwoPoint(a, b);
    l.LineColor = color;
    return l;
}

TOLines Obj(std::initializer_list<TLine> lines)
{
    TOLines o{TLine()};
    for (const TLine& l : lines)
        o.append(l);
    return o;
}

// A control of 200 x 100 pixels, shown offscreen.
struct Control
{
    TJwDraw draw;
    Control(int w = 200, int h = 100)
    {
        draw.resize(w, h);
        draw.show();
    }
    TJwAxisData Data() const { return draw.Axis()->Data(); }
};

// An action that counts its calls.
struct CountingAction : TJwBaseAction
{
    int inits = 0;
    int downs = 0;
    bool midPan = true;
    void Init() override { ++inits; }
    void MouseEvent(void*, TJwMouseKind k, TJwMouseButton, TJwShiftState, const TUserDefPoint&, const QPoint&) override
    {
        downs += k == mkMouseDown;
    }
    bool CanMidButtonPan() override { return midPan; }
    int GetCursor() override { return 3; }
};

void Wheel(QWidget& w, int delta, QPoint at)
{
    QWheelEvent e(QPointF(at), QPointF(w.mapToGlobal(at)), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(&w, &e);
}

bool IsInk(QRgb c) { return qGray(c) < 200; }

// Share of pixels where one picture has ink and the other has none.
double InkDifference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return 1;
    int diff = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            diff += IsInk(a.pixel(x, y)) != IsInk(b.pixel(x, y));
    return double(diff) / (a.width() * a.height());
}

// Compares a rendering with its control image (tests/data/editor); the
// rendering is also written under the build's bin folder for review.
void ExpectLikeControlImage(const QImage& image, const QString& name)
{
    QDir().mkpath(QStringLiteral("review/jwdraw"));
    image.save(QStringLiteral("review/jwdraw/") + name);
    const QImage control(TestDataPath(QStringLiteral("editor/jwdraw/") + name));
    ASSERT_FALSE(control.isNull()) << name.toStdString();
    EXPECT_LT(InkDifference(image.convertToFormat(QImage::Format_RGB32), control.convertToFormat(QImage::Format_RGB32)),
              0.004)
        << name.toStdString();
}

QRect InkBox(const QImage& img)
{
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (IsInk(img.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}
} // namespace

TEST(JwDraw, ZoomAllFitsTheObjectsWithTheirSmallMargin)
{
    Control c;
    c.draw.ZoomAll(); // nothing to fit: the view stays
    EXPECT_DOUBLE_EQ(c.Data().Blc, 1);
    c.draw.ObjectsManger()->AppendObject(
        Obj({Seg({0, 0}, {100, 0}), Seg({100, 0}, {100, 50}), Seg({100, 50}, {0, 50}), Seg({0, 50}, {0, 0})}));
    c.draw.ZoomAll();
    EXPECT_NEAR(c.Data().Blc, 0.5002, 1e-12);
    EXPECT_NEAR(c.Data().StartPoint.X, -0.02, 1e-12);
    EXPECT_NEAR(c.Data().StartPoint.Y, -0.01, 1e-12);
    // The picture shows the rectangle's left edge in the first pixel columns.
    const QImage& img = c.draw.GetCanvas();
    EXPECT_TRUE(IsInk(img.pixel(0, 50)) || IsInk(img.pixel(1, 50)));
}

TEST(JwDraw, AFitBeforeTheFormIsShownFitsTheShownControl)
{
    // As a form does: the control in a layout, filled and fitted while the
    // form is hidden (and the control still at its default size).
    for (const bool tabbed : {false, true}) {
        QWidget form;
        auto* layout = new QVBoxLayout(&form);
        QTabWidget* tabs = nullptr;
        QWidget* page = &form;
        if (tabbed) {
            tabs = new QTabWidget(&form);
            tabs->addTab(new QWidget, QStringLiteral("first"));
            page = new QWidget;
            tabs->addTab(page, QStringLiteral("drawing"));
            layout->addWidget(tabs);
        }
        auto* draw = new TJwDraw(page);
        (page == &form ? layout : new QVBoxLayout(page))->addWidget(draw);
        draw->ObjectsManger()->AppendObject(
            Obj({Seg({0, 0}, {100, 0}), Seg({100, 0}, {100, 50}), Seg({100, 50}, {0, 50}), Seg({0, 50}, {0, 0})}));
        draw->ZoomAll(8);
        form.resize(500, 400);
        form.show();
        QApplication::processEvents();
        if (tabs) {
            tabs->setCurrentIndex(1);
            QApplication::processEvents();
        }
        ASSERT_GT(draw->width(), 300) << tabbed;
        const QRect drawn = DrawnExtent(draw->GetCanvas());
        EXPECT_TRUE(FillsPicture(drawn, draw->size(), 8))
            << tabbed << ": drawn " << drawn.width() << "x" << drawn.height() << " in " << draw->width() << "x"
            << draw->height();

        // Once shown, a resize keeps the scale: the drawing keeps its size.
        form.resize(700, 500);
        QApplication::processEvents();
        EXPECT_EQ(DrawnExtent(draw->GetCanvas()).size(), drawn.size()) << tabbed;
    }
}

TEST(JwDraw, WheelZoomsAboutTheLastMousePoint)
{
    Control c;
    QTest::mouseMove(&c.draw, QPoint(50, 40));
    const TUserDefPoint under = c.draw.UserMousePt();
    Wheel(c.draw, 120, QPoint(150, 90)); // the event's own point is not used
    EXPECT_NEAR(c.Data().Blc, 0.9, 1e-12);
    const TUserDefPoint after = c.draw.Axis()->GetUserPointInt(QPoint(50, 40));
    EXPECT_NEAR(after.X, under.X, 1e-9);
    EXPECT_NEAR(after.Y, under.Y, 1e-9);
    Wheel(c.draw, -120, QPoint(50, 40));
    EXPECT_NEAR(c.Data().Blc, 0.99, 1e-12);
}

TEST(JwDraw, MiddleButtonPanIsTransparent)
{
    Control c;
    // Without an action: the picture follows the mouse and no action stays.
    QTest::mousePress(&c.draw, Qt::MiddleButton, {}, QPoint(100, 50));
    EXPECT_EQ(c.draw.CursorNumber(), crJwPan);
    QTest::mouseMove(&c.draw, QPoint(110, 40));
    EXPECT_DOUBLE_EQ(c.Data().StartPoint.X, -10);
    EXPECT_DOUBLE_EQ(c.Data().StartPoint.Y, -10);
    QTest::mouseRelease(&c.draw, Qt::MiddleButton, {}, QPoint(120, 50));
    EXPECT_DOUBLE_EQ(c.Data().StartPoint.X, -20);
    EXPECT_DOUBLE_EQ(c.Data().StartPoint.Y, 0);
    EXPECT_EQ(c.draw.ActiveAction(), nullptr);
    EXPECT_EQ(c.draw.CursorNumber(), crJwIdle);

    // With an action that allows it: it is active again afterwards, initialised once.
    auto act = std::make_shared<CountingAction>();
    c.draw.RegisterJwAction(QStringLiteral("Count"), act);
    ASSERT_TRUE(c.draw.ExecCommond(QStringLiteral("Count")));
    QTest::mousePress(&c.draw, Qt::MiddleButton, {}, QPoint(10, 10));
    QTest::mouseRelease(&c.draw, Qt::MiddleButton, {}, QPoint(20, 10));
    EXPECT_EQ(c.draw.ActiveAction(), act);
    EXPECT_EQ(act->inits, 1);
    EXPECT_DOUBLE_EQ(c.Data().StartPoint.X, -30);

    // Escape during the pan returns to the interrupted action; ExecCommond initialises.
    QTest::mousePress(&c.draw, Qt::MiddleButton, {}, QPoint(10, 10));
    c.draw.EscActiveAction();
    EXPECT_EQ(c.draw.ActiveAction(), act);
    EXPECT_EQ(act->inits, 1);
    c.draw.ExecCommond(QStringLiteral("Pan"));
    c.draw.ExecCommond(QStringLiteral("Count"));
    EXPECT_EQ(act->inits, 2);

    // An action that forbids it gets the press itself.
    act->midPan = false;
    QTest::mousePress(&c.draw, Qt::MiddleButton, {}, QPoint(10, 10));
    QTest::mouseRelease(&c.draw, Qt::MiddleButton, {}, QPoint(90, 10));
    EXPECT_EQ(act->downs, 1);
    EXPECT_DOUBLE_EQ(c.Data().StartPoint.X, -30);
    EXPECT_EQ(c.draw.ActiveAction(), act);
}

TEST(JwDraw, CommandsDefaultActionAndBackground)
{
    Control c;
    EXPECT_FALSE(c.draw.ExecCommond(QStringLiteral("None")));
    EXPECT_FALSE(c.draw.TryRegisterJwAction(QStringLiteral("Pan"), std::make_shared<CountingAction>()));
    auto def = std::make_shared<CountingAction>();
    c.draw.RegisterJwAction(QStringLiteral("Select"), def);
    EXPECT_EQ(c.draw.ActionNameList(), QStringList({QStringLiteral("Pan"), QStringLiteral("Select")}));
    c.draw.SetDefaultActionName(QStringLiteral("Select"));
    EXPECT_EQ(c.draw.ActiveAction(), def);
    EXPECT_EQ(c.draw.CursorNumber(), 3);

    // "Pan" as a command: one drag, then the default action again.
    c.draw.ExecCommond(QStringLiteral("Pan"));
    QTest::mousePress(&c.draw, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(&c.draw, Qt::LeftButton, {}, QPoint(15, 10));
    EXPECT_EQ(c.draw.ActiveAction(), def);
    EXPECT_DOUBLE_EQ(c.Data().StartPoint.X, -5);

    c.draw.SetDefaultActionName(QStringLiteral("Nothing"));
    EXPECT_EQ(c.draw.ActiveAction(), nullptr);
    EXPECT_EQ(c.draw.CursorNumber(), crJwIdle);
    EXPECT_EQ(JwCursorName(crJwIdle), QStringLiteral("SELECTOBJECT"));
    EXPECT_EQ(JwCursorName(300), QStringLiteral("TEXTINSER"));

    const int n = c.draw.RedrawCount();
    c.draw.SetBackgroundColor(clWhite);
    EXPECT_EQ(c.draw.RedrawCount(), n);
    c.draw.SetBackgroundColor(clYellow);
    EXPECT_EQ(c.draw.RedrawCount(), n + 1);
    EXPECT_EQ(c.draw.GetCanvas().pixel(5, 5), qRgb(255, 255, 0));
}

TEST(JwDraw, PinchZoomsAndAZeroDistanceStepIsIgnored)
{
    Control c;
    bool handled = false;
    c.draw.DoGesture({igiZoom, gfBegin, QPoint(100, 50), 200}, handled);
    c.draw.DoGesture({igiZoom, 0, QPoint(100, 50), 0}, handled); // fingers together
    EXPECT_FALSE(handled);
    EXPECT_DOUBLE_EQ(c.Data().Blc, 1);
    c.draw.DoGesture({igiZoom, 0, QPoint(100, 50), 100}, handled);
    EXPECT_DOUBLE_EQ(c.Data().Blc, 1); // the step after the empty one has nothing to compare with
    c.draw.DoGesture({igiZoom, 0, QPoint(100, 50), 200}, handled);
    EXPECT_TRUE(handled);
    EXPECT_DOUBLE_EQ(c.Data().Blc, 0.5);
    c.draw.DoGesture({igiPan, gfBegin, QPoint(10, 10), 0}, handled);
    c.draw.DoGesture({igiPan, 0, QPoint(20, 10), 0}, handled);
    EXPECT_NEAR(c.Data().StartPoint.X, 100 - 100 * 0.5 - 5, 1e-9);
}

TEST(JwDrawTool, ArcTextAndArrowGeometry)
{
    Control c;
    TJwDrawTool& tool = static_cast<TJwDrawTool&>(*c.draw.Objects().DrawTool());
    QImage img(200, 100, QImage::Format_RGB32);
    auto render = [&](const std::function<void(TJwCanvas&)>& f) {
        img.fill(Qt::white);
        QPainter p(&img);
        TJwCanvas can(&p);
        f(can);
        return InkBox(img);
    };
    // Radius 9.5 pixels: the chord; 10 pixels: the arc; below 1 pixel: nothing.
    TLine arc = TLineHelper::GetArcFromTwoPointAndRadius({80, 50}, {100, 50}, 9.5);
    arc.LineColor = clBlack;
    EXPECT_EQ(render([&](TJwCanvas& k) { tool.DrawLine(&k, arc); }).height(), 1);
    TLine arc10 = TLineHelper::GetArcFromTwoPointAndRadius({80, 50}, {100, 50}, 10);
    EXPECT_GT(render([&](TJwCanvas& k) { tool.DrawLine(&k, arc10); }).height(), 5);
    TLine dot = TLineHelper::GetCircleLine({50, 50}, 0.6);
    EXPECT_TRUE(render([&](TJwCanvas& k) { tool.DrawLine(&k, dot); }).isEmpty());

    // A text without "TextH=" is 17 pixels high and centred on the line.
    TLine text = Seg({60, 50}, {140, 50});
    text.pageName = QStringLiteral("ABC");
    const QRect t17 = render([&](TJwCanvas& k) { tool.DrawTextLine(&k, text); });
    EXPECT_NEAR(t17.center().x(), 100, 2);
    EXPECT_GE(t17.top(), 50); // hangs below the line
    // "TextH=" 2 at 0.5 units a pixel: 4 pixels; 0.0005 of offset moves nothing, 0.002 does.
    c.draw.Axis()->ZoomScale(0.5, QPoint(0, 100));
    Parse(text.lineStr, QStringLiteral("TextH="), QStringLiteral("20"));
    const QRect t40 = render([&](TJwCanvas& k) { tool.DrawTextLine(&k, text); });
    Parse(text.lineStr, QStringLiteral("textOffSet="), QStringLiteral("0.0005"));
    EXPECT_EQ(render([&](TJwCanvas& k) { tool.DrawTextLine(&k, text); }), t40);
    Parse(text.lineStr, QStringLiteral("textOffSet="), QStringLiteral("4"));
    EXPECT_EQ(render([&](TJwCanvas& k) { tool.DrawTextLine(&k, text); }).top(), t40.top() + 8);

    // The mark flag's triangle tip, in pixels.
    const QRect flag = render([&](TJwCanvas& k) { tool.DrawMarkFlag(&k, 1, clRed, {100, 80}, QString()); });
    EXPECT_NEAR(flag.right(), 120, 1);
    EXPECT_NEAR(flag.top(), 35, 1);
    EXPECT_EQ(img.pixel(105, 45), qRgb(255, 0, 0));
    EXPECT_TRUE(render([&](TJwCanvas& k) { tool.DrawMarkFlag(&k, 2, clRed, {100, 80}, QString()); }).isEmpty());

    // An arrow of type 2 with three points: the shaft only.
    c.draw.Axis()->ZoomScale(2, QPoint(0, 100));
    TLine arrow = Seg({20, 50}, {120, 50});
    Parse(arrow.lineStr, QStringLiteral("ArrowType="), QStringLiteral("2"));
    for (int i = 1; i <= 3; ++i) {
        Parse(arrow.lineStr, QStringLiteral("ArrowPts.%1.X=").arg(i), QString::number(110 + (i == 1 ? 10 : 0)));
        Parse(arrow.lineStr, QStringLiteral("ArrowPts.%1.Y=").arg(i), QString::number(i == 1 ? 50 : i == 2 ? 45 : 55));
    }
    EXPECT_EQ(render([&](TJwCanvas& k) { tool.DrawArrowLine(&k, arrow); }).height(), 1);
    Parse(arrow.lineStr, QStringLiteral("ArrowType="), QStringLiteral("0"));
    EXPECT_EQ(render([&](TJwCanvas& k) { tool.DrawArrowLine(&k, arrow); }).height(), 11);
}

TEST(JwDrawTool, PicksShortLinesAndMeasuresTexts)
{
    Control c;
    TJwDrawTool& tool = static_cast<TJwDrawTool&>(*c.draw.Objects().DrawTool());
    TJwDrawObject item;
    item.Data = Obj({Seg({50, 50}, {52, 50})});
    item.Limit = TOlinesHelper::GetLimit(item.Data);
    // A 2-unit line wholly inside the 10-pixel tolerance circle is under the cursor.
    EXPECT_TRUE(tool.PickOlines(TUserDefPoint(51, 51), 10, item));
    item.Data = Obj({Seg({0, 50}, {100, 50})});
    item.Limit = TOlinesHelper::GetLimit(item.Data);
    EXPECT_TRUE(tool.PickOlines(TUserDefPoint(40, 53), 10, item));
    EXPECT_FALSE(tool.PickOlines(TUserDefPoint(40, 62), 10, item));

    // The width at 17 pixels scaled to the text height, at any scale.
    TJwCanvas& can = *c.draw.GetJwCanvas();
    can.Font.Height = 17;
    const double w17 = can.TextWidth(QStringLiteral("宽度W"));
    EXPECT_DOUBLE_EQ(tool.GetTextRealWidth(QStringLiteral("宽度W"), 5), w17 * 5 / 17);
    c.draw.Axis()->ZoomScale(3);
    EXPECT_DOUBLE_EQ(tool.GetTextRealWidth(QStringLiteral("宽度W"), 5), w17 * 5 / 17);
}

TEST(JwDrawTool, ControlImagesOfTextArrowAndArc)
{
    Control c(240, 160);
    IJwObjectsManger& m = *c.draw.ObjectsManger();
    auto& tool = static_cast<TJwDrawTool&>(*c.draw.Objects().DrawTool());
    // A text object type and an arrow type draw through the renderer's primitives.
    struct Texts : TJwBaseObjectType
    {
        void Draw(const TJwDrawObject& item, TJwCanvas* can, bool, bool& handle) override
        {
            for (qsizetype k = 1; k < item.Data.size(); ++k)
                FJwDrawTool->DrawTextLine(can, item.Data[k]);
            handle = true;
        }
    };
    struct Arrows : TJwBaseObjectType
    {
        void Draw(const TJwDrawObject& item, TJwCanvas* can, bool, bool& handle) override
        {
            FJwDrawTool->DrawArrowLine(can, item.Data[1]);
            handle = true;
        }
    };
    m.RegisterObjectType(std::make_shared<Texts>(), 110);
    m.RegisterObjectType(std::make_shared<Arrows>(), 59);
    TLine text = Seg({10, 120}, {110, 150}, clBlue);
    text.LineGroupUseType = 110;
    text.pageName = QStringLiteral("文本Ab");
    Parse(text.lineStr, QStringLiteral("TextH="), QStringLiteral("14"));
    Parse(text.lineStr, QStringLiteral("TextAlign="), QStringLiteral("1"));
    m.AppendObject(Obj({text}));
    TLine arrow = Seg({20, 20}, {120, 60}, clRed);
    arrow.LineGroupUseType = 59;
    Parse(arrow.lineStr, QStringLiteral("IsArrowFill="), QStringLiteral("True"));
    const TUserDefPoint pts[] = {{120, 60}, {108, 50}, {104, 58}, {20, 20}, {32, 30}, {36, 22}};
    Parse(arrow.lineStr, QStringLiteral("ArrowType="), QStringLiteral("2"));
    for (int i = 0; i < 6; ++i) {
        Parse(arrow.lineStr, QStringLiteral("ArrowPts.%1.X=").arg(i + 1), QString::number(pts[i].X));
        Parse(arrow.lineStr, QStringLiteral("ArrowPts.%1.Y=").arg(i + 1), QString::number(pts[i].Y));
    }
    m.AppendObject(Obj({arrow}));
    TLine ccw = TLineHelper::GetArcFromTwoPointAndRadius({150, 40}, {210, 40}, -30);
    TLine cw = TLineHelper::GetArcFromTwoPointAndRadius({150, 100}, {210, 100}, 40);
    TLine circle = TLineHelper::GetCircleLine({180, 135}, 12);
    cw.LineWidth = 2;
    m.AppendObject(Obj({ccw, cw, circle}));
    const uint32_t h = m.AppendObject(Obj({Seg({150, 5}, {230, 5})}));
    m.PickEntity(TUserDefPoint(190, 5), false);
    EXPECT_EQ(m.GetSelection()->GetItemsHandleList(), TJwHandleList({h}));
    c.draw.ReDraw();
    ExpectLikeControlImage(c.draw.GetCanvas(), QStringLiteral("text-arrow-arc.png"));
    Q_UNUSED(tool);
}
