#include "mainwindow/MainUnit.h"
#include "kernel/TextObjects.h"
#include "records/GEOUnit.h"
#include "records/MessageBox.h"

#include <QApplication>
#include <QDir>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {
TLine Line(double x1, double y1, double x2, double y2, TColor colour = clBlack)
{
    TLine l = TLineHelper::GetLineFromTwoPoint({x1, y1}, {x2, y2});
    l.LineColor = colour;
    l.LineGroupUseType = 31;
    return l;
}
TLine Arc(TUserDefPoint s, TUserDefPoint e, TUserDefPoint c, double r, TColor colour)
{
    TLine l = Line(s.X, s.Y, e.X, e.Y, colour);
    l.po = c;
    l.r = r;
    return l;
}
TOLinesSet Set(const QList<TOLines>& objects)
{
    TOLinesSet s{TOLines()};
    s << objects;
    return s;
}
TOLines One(const TLine& l) { return TOLines{TLine(), l}; }

// The drawing window on a 400 x 300 surface, headless.
struct Window
{
    Window()
    {
        form.MPaintBox()->setFixedSize(400, 300);
        form.show();
        QApplication::processEvents();
    }
    // Drawing point (x, y) at pixel (x, 300 - y): origin bottom-left, one unit a pixel.
    void IdentityView()
    {
        TViewTransform v = form.View();
        v.SetView(0, 0, 1);
        form.RedrawActivePage();
    }
    QColor Pixel(int x, int y) const { return form.PageImage().pixelColor(x, y); }
    bool Ink(int x, int y) const { return Pixel(x, y) != QColor(Qt::white); }
    void Save(const QString& name) const
    {
        QDir().mkpath(QStringLiteral("screenshots"));
        form.PageImage().save(QStringLiteral("screenshots/%1.png").arg(name));
    }
    TProjectManager pm;
    TMainForm form{pm};
};

// Page 1: red line, blue circle, green arc, dashed line and a Chinese text.
TOLinesSet FeaturePage()
{
    TLine dashed = Line(20, 20, 380, 20);
    dashed.LineStyle = psDash;
    TCanvas measure;
    const TOLines text = CreateTextOlinesAtPoint(measure, {50, 280}, QStringLiteral("桥梁设计"), 0, 20);
    return Set({One(Line(10, 250, 390, 250, clRed)), One(TLineHelper::GetCircleLine({200, 150}, 50)),
                One(Arc({350, 150}, {250, 150}, {300, 150}, 50, clGreen)), One(dashed), text});
}
} // namespace

TEST(MainForm, PagesOpenSwitchAndRenderWhereTheViewPutsThem)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("多页.zeri"));
    {
        TProjectManager writer;
        writer.CreateNewProject(QStringLiteral("工程1.zeri"));
        writer.SetPageData(1, FeaturePage());
        writer.AppendOlinesSetToPageOlinesSet(Set({One(Line(0, 0, 400, 300, clBlue))}), QStringLiteral("第二页"),
                                              false);
        writer.Hooks().AskSaveFileName = [&file](const QString&) { return file; };
        ASSERT_TRUE(writer.SaveProject());
    }
    Window w;
    w.pm.OpenProject(file);
    ASSERT_EQ(w.pm.PageCount(), 2);
    EXPECT_EQ(w.form.TreeView1()->topLevelItemCount(), 2);
    EXPECT_EQ(w.form.windowTitle(), QStringLiteral("TARVOLA 2017 - ") + file);
    w.IdentityView();
    w.Save(QStringLiteral("page1"));
    EXPECT_EQ(w.Pixel(200, 50), QColor(255, 0, 0));  // red line at y 250
    EXPECT_TRUE(w.Ink(200, 100));                    // top of the circle
    EXPECT_TRUE(w.Ink(200, 200));                    // bottom of the circle
    EXPECT_EQ(w.Pixel(300, 100), QColor(0, 128, 0)); // counter-clockwise arc over the top
    EXPECT_FALSE(w.Ink(300, 200));                   // ... and not under it
    int inked = 0;
    for (int x = 20; x < 380; ++x)
        inked += w.Ink(x, 280);
    EXPECT_GT(inked, 100); // dashed: ink and gaps
    EXPECT_LT(inked, 340);
    int textInk = 0;
    for (int y = 20; y < 42; ++y)
        for (int x = 50; x < 140; ++x)
            textInk += w.Ink(x, y);
    EXPECT_GT(textInk, 40); // the text hangs below its upper edge at y 280
    EXPECT_FALSE(w.Ink(60, 15));

    // Switching through the page tree shows page 2 with its own view.
    QTreeWidgetItem* second = w.form.TreeView1()->topLevelItem(1);
    QTest::mouseClick(w.form.TreeView1()->viewport(), Qt::LeftButton, {},
                      w.form.TreeView1()->visualItemRect(second).center());
    EXPECT_EQ(w.pm.PageIndex(), 2);
    w.IdentityView();
    w.Save(QStringLiteral("page2"));
    EXPECT_FALSE(w.Ink(200, 50));
    EXPECT_EQ(w.Pixel(200, 150), QColor(0, 0, 255));
}

TEST(MainForm, ZoomAllWheelAndPanKeepThePointUnderTheCursor)
{
    Window w;
    w.pm.CreateNewProject(QStringLiteral("工程1.zeri"));
    w.pm.SetPageData(1, Set({One(Line(0, 0, 800, 100))}));
    w.form.ZoomAll();
    // 5 % margin on each side: 880 units across 400 pixels.
    EXPECT_DOUBLE_EQ(w.form.View().Scale(), 2.2);
    EXPECT_DOUBLE_EQ(w.form.View().X0(), -40);
    EXPECT_TRUE(w.Ink(200, 150)); // the line's middle at the surface's centre

    const QPointF mouse(123, 77);
    const TUserDefPoint before = w.form.GetUserPoint(mouse);
    w.form.isMouseInPaintBox = true;
    QWheelEvent up(mouse, w.form.MPaintBox()->mapToGlobal(mouse), QPoint(), QPoint(0, 120), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w.form.MPaintBox(), &up);
    EXPECT_DOUBLE_EQ(w.form.View().Scale(), 2.2 * 0.9);
    TUserDefPoint after = w.form.GetUserPoint(mouse);
    EXPECT_NEAR(after.X, before.X, 1e-9);
    EXPECT_NEAR(after.Y, before.Y, 1e-9);
    EXPECT_NEAR(w.pm.GetActiveWindowData()->arrowSize, 6 * 2.2 * 0.9, 1e-12);

    w.form.isPanMode = true;
    const TUserDefPoint grabbed = w.form.GetUserPoint(QPointF(100, 100));
    QTest::mousePress(w.form.MPaintBox(), Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(w.form.MPaintBox(), QPoint(160, 40));
    QTest::mouseRelease(w.form.MPaintBox(), Qt::LeftButton, {}, QPoint(160, 40));
    after = w.form.GetUserPoint(QPointF(160, 40));
    EXPECT_NEAR(after.X, grabbed.X, 1e-9);
    EXPECT_NEAR(after.Y, grabbed.Y, 1e-9);
    EXPECT_EQ(w.form.AnchorCount(), 0);

    // Zooming in below 1e-4 units per pixel is refused with a status text.
    w.form.View().SetView(0, 0, 0.5e-4);
    w.form.MagnifyOnMouseWheel(mouse, true);
    EXPECT_EQ(w.form.View().Scale(), 0.5e-4);
    EXPECT_TRUE(w.form.StatusBar1()->currentMessage().startsWith(QStringLiteral("尺寸太小")));
}

TEST(MainForm, HitTestsPickTheObjectUnderTheMouse)
{
    Window w;
    w.pm.CreateNewProject(QStringLiteral("工程1.zeri"));
    w.pm.SetPageData(1, Set({One(Line(0, 100, 400, 100)), One(Line(50, 100, 150, 100)), One(Line(300, 0, 300, 300))}));
    w.IdentityView();
    EXPECT_EQ(w.form.MouseOnLineEx(QPointF(100, 205)), 2); // the later of two overlapping lines
    EXPECT_EQ(w.form.MouseOnLine(QPointF(302, 50)), 3);
    EXPECT_EQ(w.form.MouseOnLine(QPointF(200, 150)), 0);
    EXPECT_EQ(w.form.CalcuEndLineXh(2), 2);
    MessageRecorder::current()->clear();
    EXPECT_EQ(w.form.CalcuEndLineXh(5), 0);
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("计算有误5--3"));
    EXPECT_EQ(w.form.CalcuBeginLineXH_LineGroupXh(3), 3);
}

TEST(MainForm, PaintingLeavesStoredSettingsAlone)
{
    Window w;
    w.pm.CreateNewProject(QStringLiteral("工程1.zeri"));
    TWindowData* wd = w.pm.GetActiveWindowData();
    wd->arrowSize = 0;
    wd->fontSize = 0;
    wd->orthSnapedSpace = 2.5;
    wd->CharacteristicPointSnaped = true;
    wd->isOrthoMode = true;
    TLine arrow = Line(10, 10, 200, 10);
    arrow.LineGroupUseType = 14;
    w.pm.SetPageData(1, Set({One(arrow)}));
    w.IdentityView();
    EXPECT_EQ(wd->arrowSize, 0);
    EXPECT_EQ(wd->fontSize, 0);
    EXPECT_EQ(wd->orthSnapedSpace, 2.5);
    EXPECT_TRUE(w.form.ToolButton27()->isChecked());
    EXPECT_TRUE(w.form.ToolButton44()->isChecked());
    EXPECT_TRUE(w.Ink(197, 290)); // the head at the end
    // A scale of 0 fits the page on the next redraw.
    wd->Line24.Points[0].Z = 0;
    w.form.RedrawActivePage();
    EXPECT_GT(wd->Line24.Points[0].Z, 0);
}

TEST(MainForm, ContextMenuAfterTrimIsSwallowedOnce)
{
    Window w;
    int shown = 0;
    w.form.OnPaintBoxContextPopup = [&shown](QWidget*, const QPoint&, bool& handled) {
        ++shown;
        handled = true;
    };
    w.form.FIsCanPopup = false;
    bool handled = false;
    w.form.MPaintBoxContextPopup(QPoint(5, 5), handled);
    EXPECT_EQ(shown, 0);
    w.form.MPaintBoxContextPopup(QPoint(5, 5), handled);
    EXPECT_EQ(shown, 1);
}

TEST(MainForm, WheelStepsOnLargeElementPagesShareOneRedraw)
{
    Window w;
    w.pm.CreateNewProject(QStringLiteral("工程1.zeri"));
    TOLines elements{TLine()};
    for (int i = 0; i < 301; ++i) {
        TLine l = Line(i, 0, i, 100);
        l.LineGroupUseType = 20;
        elements << l;
    }
    w.pm.SetPageData(1, Set({elements, One(Line(0, 0, 300, 100))}));
    w.form.ZoomAll();
    ASSERT_TRUE(w.form.IsNeedWheelTimer());
    const QImage before = w.form.PageImage();
    w.form.MagnifyOnMouseWheel(QPointF(100, 100), true);
    w.form.MagnifyOnMouseWheel(QPointF(100, 100), true);
    EXPECT_TRUE(w.form.WheelTimer()->isActive());
    EXPECT_EQ(w.form.WheelTimer()->interval(), 35);
    EXPECT_EQ(w.form.PageImage(), before); // the redraw waits for the timer
    w.form.RedrawActivePage();
    EXPECT_NE(w.form.PageImage(), before);

    w.pm.SetPageData(1, Set({One(Line(0, 0, 10, 10))}));
    EXPECT_FALSE(w.form.IsNeedWheelTimer());
}
