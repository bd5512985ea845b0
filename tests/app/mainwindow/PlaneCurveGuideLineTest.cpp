// The curve menu of the ribbon: an item starts a guide polyline; the
// polyline, finished by a double click or by Return, opens the plane-curve
// tool on that item's page alone and with the polyline, and does not stay on
// the page.
#include "OrvixWindow.h"

#include "formhost/FormRunner.h"
#include "kernel/LineConstruct.h"
#include "roaddesign/MeasureToolFm.h"
#include "pagestore/PageLineStore.h"

#include <QMenu>
#include <QTabWidget>

namespace {
class PlaneCurveGuideLine : public OrvixWindowTest
{
protected:
    void SetUp() override
    {
        OrvixWindowTest::SetUp();
        m_old = SetFormRunner([this](QDialog& d) {
            auto* fm = dynamic_cast<TMeasureToolFm*>(&d);
            if (!fm)
                return int(QDialog::Rejected);
            ++shown;
            guide = fm->DirectionOlines;
            visibleTabs.clear();
            for (int i = 0; i < fm->PageControl1->count(); ++i)
                if (fm->PageControl1->isTabVisible(i))
                    visibleTabs << fm->PageControl1->widget(i);
            current = fm->PageControl1->currentWidget();
            expectedPage = fm->Page(expectedCode);
            return int(QDialog::Rejected);
        });
    }
    void TearDown() override
    {
        SetFormRunner(m_old);
        OrvixWindowTest::TearDown();
    }
    // An item of the ribbon's curve menu clicked by the user.
    void PickCurve(const QString& caption)
    {
        auto* menu = run.Ribbon->findChild<QMenu*>(QStringLiteral("Gallery134"));
        ASSERT_NE(menu, nullptr);
        for (QAction* a : menu->actions())
            if (a->text().trimmed() == caption) {
                a->trigger();
                return;
            }
        FAIL() << "no curve menu item " << caption.toStdString();
    }

    int shown = 0;
    int expectedCode = 0;
    TOLines guide;
    QList<QWidget*> visibleTabs;
    QWidget* current = nullptr;
    QWidget* expectedPage = nullptr;

private:
    TFormRunner m_old;
};

TEST_F(PlaneCurveGuideLine, FinishedGuidePolylineOpensTheToolOnTheItemsPage)
{
    struct Case
    {
        const char* caption;
        int code;
        bool byReturn;
    };
    for (const Case& c : {Case{"单交点平曲线1", 1, false}, Case{"卵型曲线", 8, true}, Case{"回头曲线", 9, false}}) {
        SCOPED_TRACE(c.caption);
        shown = 0;
        expectedCode = c.code;
        PickCurve(QString::fromUtf8(c.caption));
        EXPECT_TRUE(Modes().Modes.isPolyLineMode);
        const QList<QPoint> clicks{{100, 300}, {250, 200}, {400, 300}};
        for (const QPoint& p : clicks)
            Click(p);
        if (c.byReturn) {
            Surface()->setFocus();
            QTest::keyClick(Surface(), Qt::Key_Return);
        } else {
            DoubleClick(clicks.last());
        }
        ASSERT_EQ(shown, 1);
        // The two legs drawn, as the user clicked them.
        ASSERT_EQ(guide.size(), 3);
        for (int i = 0; i < 2; ++i) {
            const TUserDefPoint a = run.Drawing->ScreenToUser(clicks[i]);
            const TUserDefPoint b = run.Drawing->ScreenToUser(clicks[i + 1]);
            EXPECT_NEAR(guide[i + 1].ExtractPoint(0).X, a.X, 1e-9);
            EXPECT_NEAR(guide[i + 1].ExtractPoint(1).Y, b.Y, 1e-9);
        }
        ASSERT_NE(expectedPage, nullptr);
        EXPECT_EQ(visibleTabs, QList<QWidget*>{expectedPage});
        EXPECT_EQ(current, expectedPage);
        EXPECT_EQ(GetMylinesGroupCount(), 0); // the guide line is not kept
        EXPECT_FALSE(Modes().AnyDrawingMode());
    }

    // A plain polyline afterwards stays a polyline and opens nothing.
    Exec(37);
    Click({100, 100});
    Click({200, 100});
    DoubleClick({200, 100});
    EXPECT_EQ(shown, 1); // still the last opening only
    EXPECT_EQ(GetMylinesGroupCount(), 1);
}

TEST_F(PlaneCurveGuideLine, ItemsThatAreNoPageDoNotShowTheTool)
{
    const TOLines line{TLine{}, GetLineFromTwoPoint({0, 0}, {10, 0})};
    for (int item : {8, 10, 910, 911}) {
        OpenPlaneCurveToolForGuideLine(item, line);
        EXPECT_EQ(shown, 0) << item;
    }
    // A guide line given up with a single point opens nothing.
    PickCurve(QStringLiteral("三点圆"));
    Click({100, 100});
    DoubleClick({100, 100});
    EXPECT_EQ(shown, 0);
    EXPECT_FALSE(Modes().AnyDrawingMode());
}
} // namespace
