// Connecting and closed traverses from a new project in the real windows:
// the traverse tool of 常用工具 stores the adjusted traverse on the page, a
// double click on it opens the form again for its calculation table, and
// once more for its workbook, which is read back. Each step's figure is
// checked against a computation by hand.
#include "TaskWindow.h"

#include "ModalSteps.h"
#include "PageKindCount.h"

#include "traverse/PinChaFm.h"

#include "desktop/DefaultProgram.h"
#include "excel/ExcelOutput.h"
#include "records/ObjectKinds.h"
#include "workbook/WorkbookReader.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>

#include <cmath>

namespace {

// A point of the traverse as the page holds it: X north is the drawing's y.
struct TNorthEast
{
    double X, Y;
};

bool ObjectHasPoint(const TOLines& o, const TNorthEast& p, double tolerance)
{
    for (qsizetype i = 1; i < o.size(); ++i)
        for (int e = 0; e < 2; ++e)
            if (std::abs(o[i].Points[e].Y - p.X) < tolerance && std::abs(o[i].Points[e].X - p.Y) < tolerance)
                return true;
    return false;
}

bool TextsHoldNumber(const TOLines& o, double v, double tolerance)
{
    for (qsizetype i = 1; i < o.size(); ++i)
        if (o[i].LineGroupUseType == 110 && !o[i].pageName.isEmpty()) {
            bool ok = false;
            const double t = o[i].pageName.toDouble(&ok);
            if (ok && std::abs(t - v) < tolerance)
                return true;
        }
    return false;
}

bool TextsHold(const TOLines& o, const QString& text)
{
    for (qsizetype i = 1; i < o.size(); ++i)
        if (o[i].LineGroupUseType == 110 && o[i].pageName == text)
            return true;
    return false;
}

bool SheetColumnHoldsNumber(const TWorkSheet& s, int col, double v, double tolerance)
{
    for (int r = 0; r < s.RowCount(); ++r) {
        bool ok = false;
        const double t = s.Text(r, col).toDouble(&ok);
        if (ok && std::abs(t - v) < tolerance)
            return true;
    }
    return false;
}

bool SheetHoldsText(const TWorkSheet& s, const QString& text)
{
    for (int r = 0; r < s.RowCount(); ++r)
        for (int c = 0; c < 15; ++c)
            if (s.Text(r, c).startsWith(text))
                return true;
    return false;
}

class TraverseTask : public TaskWindowTest
{
protected:
    // The traverse tool's form, acted on by `act`.
    void FromTool(const std::function<void(TPinChaFm&)>& act)
    {
        bool done = false;
        WhenUp<TPinChaFm>([&](TPinChaFm& fm) {
            act(fm);
            done = true;
        });
        Pick(118, QStringLiteral("导线近似平差"));
        RunUntil(done);
    }
    // The stored traverse double-clicked; `press` acts on its form.
    bool OpenTraverse(const std::function<void(TPinChaFm&)>& press)
    {
        const TOLines o = PageObjectOfKind(kPinChaObjectKind);
        const QPoint p = PointOn(o);
        if (p.x() < 0)
            return false;
        bool done = false;
        WhenUp<TPinChaFm>([&](TPinChaFm& fm) {
            press(fm);
            if (fm.isVisible())
                fm.reject();
            done = true;
        });
        OpenAt(p);
        RunUntil(done);
        return done;
    }
    // The objects the last step added to the page.
    static TOLinesSet Added(int before)
    {
        const TOLinesSet page = GetMylinesOlinesSet();
        return page.mid(before);
    }
};

} // namespace

// "算例一" of the connecting tab: left angles between the known azimuths
// 287°24′51″ (B→A) and 225°41′20″ (C→D), nine stations. By hand: the
// computed end azimuth is 225°41′10″, fβ = −10″, spread as +1.11″ on every
// angle; the misclosures fx = 0.1416 m, fy = −0.2207 m go back in proportion
// to the sides; station 1 is then X 71773.1021, Y 59554.8922 and station 4
// X 71769.0261, Y 58569.0127.
TEST_F(TraverseTask, ConnectingTraverseToItsTableAndWorkbook)
{
    const TNorthEast station1{71773.1021, 59554.8922}, station4{71769.0261, 58569.0127};
    FromTool([](TPinChaFm& fm) {
        fm.ComboBox2->setCurrentIndex(0);
        QTest::mouseClick(fm.Button9, Qt::LeftButton);
        QTest::mouseClick(fm.Button19, Qt::LeftButton);
    });
    ASSERT_EQ(CountOfKind(kPinChaObjectKind), 1);
    EXPECT_TRUE(ObjectHasPoint(PageObjectOfKind(kPinChaObjectKind), station1, 2e-3));

    const int before = int(GetMylinesOlinesSet().size());
    ASSERT_TRUE(OpenTraverse([](TPinChaFm& fm) {
        EXPECT_TRUE(fm.Button16->isEnabled());
        QTest::mouseClick(fm.Button16, Qt::LeftButton);
    }));
    const TOLinesSet added = Added(before);
    ASSERT_EQ(added.size(), 1);
    EXPECT_TRUE(TextsHoldNumber(added[0], station4.X, 2e-3));
    EXPECT_TRUE(TextsHoldNumber(added[0], station4.Y, 2e-3));

    ASSERT_TRUE(OpenTraverse([](TPinChaFm& fm) { QTest::mouseClick(fm.Button22, Qt::LeftButton); }));
    ASSERT_EQ(opened.size(), 1);
    const TWorkSheet s = ReadWorkbookFile(opened[0]).Sheets.value(0);
    EXPECT_EQ(s.Name, QStringLiteral("附合导线计算表"));
    EXPECT_TRUE(SheetColumnHoldsNumber(s, 'M' - 'A', station1.X, 2e-3));
    EXPECT_TRUE(SheetColumnHoldsNumber(s, 'N' - 'A', station1.Y, 2e-3));
    EXPECT_TRUE(SheetHoldsText(s, QStringLiteral("    1、计算角度闭合差fβ=-10\"")));
}

// A square of 100 m sides round A (0, 0), entered on the closed tab with left
// angles, its first side at 30° from the backsight B (−100, 0): by hand the
// corners are (86.6025, 50), (136.6025, −36.6025), (50, −86.6025), and the
// angles add up to 360°.
TEST_F(TraverseTask, ClosedTraverseToItsTableAndWorkbook)
{
    FromTool([](TPinChaFm& fm) {
        QTabBar* tabs = fm.PageControl1->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        EXPECT_TRUE(fm.ImportGridRows(fm.StringGrid1, fm.SpinEdit2,
                                      QStringLiteral("A\t210:00:00\t100\n1\t90:00:00\t100\n2\t90:00:00\t100\n"
                                                     "3\t90:00:00\t100\nA\t90:00:00\t\n")));
        for (auto [edit, text] : {std::pair{fm.Edit8, "0"}, {fm.Edit13, "0"}, {fm.Edit6, "-100"}, {fm.Edit9, "0"}})
            edit->setText(QString::fromUtf8(text));
        QTest::mouseClick(fm.Button5, Qt::LeftButton);
    });
    ASSERT_EQ(CountOfKind(kPinChaObjectKind), 1);
    EXPECT_TRUE(ObjectHasPoint(PageObjectOfKind(kPinChaObjectKind), {136.6025, -36.6025}, 1e-3));

    const int before = int(GetMylinesOlinesSet().size());
    ASSERT_TRUE(OpenTraverse([](TPinChaFm& fm) { QTest::mouseClick(fm.Button17, Qt::LeftButton); }));
    const TOLinesSet added = Added(before);
    ASSERT_EQ(added.size(), 1);
    EXPECT_TRUE(TextsHoldNumber(added[0], -86.6025, 1e-4));
    EXPECT_TRUE(TextsHold(added[0], QStringLiteral("360:00:00")));
    EXPECT_TRUE(TextsHold(added[0], QStringLiteral("360")));

    ASSERT_TRUE(OpenTraverse([](TPinChaFm& fm) { QTest::mouseClick(fm.Button23, Qt::LeftButton); }));
    ASSERT_EQ(opened.size(), 1);
    const TWorkSheet s = ReadWorkbookFile(opened[0]).Sheets.value(0);
    EXPECT_EQ(s.Name, QStringLiteral("闭合导线计算表"));
    const int n = 5;
    EXPECT_EQ(s.Text(2 * n + 5, 'A' - 'A'), QStringLiteral("∑"));
    EXPECT_EQ(s.Text(2 * n + 5, 'B' - 'A'), QStringLiteral("360 0 0"));
    EXPECT_EQ(s.Text(2 * n + 5, 'D' - 'A'), QStringLiteral("360"));
    EXPECT_TRUE(SheetColumnHoldsNumber(s, 'M' - 'A', 136.6025, 1e-3));
    EXPECT_TRUE(SheetColumnHoldsNumber(s, 'N' - 'A', -36.6025, 1e-3));
}
