// The element-chain dialog from the ribbon (command 86) and from the route
// editor's "积木法修改(&J)": building the example route onto the page,
// re-opening it as the same table and replacing it, refused input leaving
// page and table as they were, the clipboard imports and the calculator.
#include "RouteProjectFixture.h"
#include "PageKindCount.h"
#include "commands/RibbonRegisterCommand.h"
#include "formhost/FormRunner.h"
#include "commands/UIRibbonCommandManger.h"
#include "roaddesign/JimufaFm.h"
#include "mainwindow/MainFormDrawing.h"
#include "mainwindow/MainUnit.h"
#include "stakes/TcParameterFm.h"

#include "GeometryInstall.h"
#include "alignment/RouteProject.h"
#include "kernel/LineConstruct.h"
#include "kinds/ObjectDispatcher.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"
#include "records/PropertyText.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

class JimufaForm : public ::testing::Test
{
protected:
    void SetUp() override
    {
        OpenRouteProject(pm);
        m_runner = SetFormRunner([this](QDialog& d) {
            if (auto* jm = dynamic_cast<TjimufaFm*>(&d)) {
                ++opened;
                return drive ? drive(*jm) : int(QDialog::Rejected);
            }
            if (auto* tc = dynamic_cast<TtcParameterFm*>(&d)) {
                tc->JimuButton->click();
                return tc->result();
            }
            return int(QDialog::Rejected);
        });
    }
    void TearDown() override
    {
        SetFormRunner(m_runner);
        CloseRouteProject();
    }
    QString Cell(TjimufaFm& fm, int row, int col) { return fm.StringGrid2->item(row - 1, col)->text(); }

    TProjectManager& pm = ProjectManager();
    TMainForm form{pm};
    std::function<int(TjimufaFm&)> drive;
    int opened = 0;

private:
    TFormRunner m_runner;
};

double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }

} // namespace

TEST_F(JimufaForm, ExampleRouteFromTheRibbonIsBuiltReopenedAndReplaced)
{
    drive = [&](TjimufaFm& fm) {
        EXPECT_EQ(fm.StringGrid2->rowCount(), 5);
        EXPECT_EQ(Cell(fm, 5, 2), QStringLiteral("495.826"));
        EXPECT_EQ(fm.Edit3->text(), QStringLiteral("199"));
        EXPECT_TRUE(fm.CheckBox3->isChecked());
        fm.CheckBox1->setChecked(true); // 方位显示: the intersection-point polyline too
        fm.CheckBox4->setChecked(true); // 创建曲率半径: radius lines
        fm.CheckBox5->setChecked(true); // 缓和曲线常数: parameter labels
        fm.Button10->click();
        return fm.result();
    };
    ExecuteRibbonCommand(86);
    ASSERT_EQ(opened, 1);
    EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty());
    ASSERT_EQ(CountOfKind(1605), 1);
    const TOLines route = PageObjectOfKind(1605);
    EXPECT_EQ(Key(route[1], "LineEleCount="), 5);
    EXPECT_NEAR(Key(route[1], "dirAlfa="), 200 * M_PI / 180, 1e-8);
    EXPECT_GE(CountOfKind(41), 5);  // element-end stakes
    EXPECT_GE(CountOfKind(31), 4);  // radius lines of the four curves' ends and the JD polyline
    EXPECT_GE(CountOfKind(110), 4); // "A=" and "R=" labels
    // One stake at each element end, none twice at the same place.
    QList<TUserDefPoint> stakeEnds;
    for (const TOLines& o : GetMylinesOlinesSet())
        if (o.size() > 1 && o[1].LineGroupUseType == 41) {
            const TUserDefPoint e = GetLineEndPoint(o[1]);
            for (const TUserDefPoint& q : stakeEnds)
                EXPECT_FALSE(e.EqualsTo(q, 1e-6)) << e.X << " " << e.Y;
            stakeEnds.append(e);
        }
    EXPECT_GE(stakeEnds.size(), 6);
    // The intersection-point polyline: one line per straight, two per curve,
    // joined end to start.
    int expectedJDLines = 0;
    for (qsizetype i = 1; i < route.size(); i += std::max<qsizetype>(1, qsizetype(Key(route[i], "segCount="))))
        expectedJDLines += Key(route[i], "tcType=") == 49 ? 1 : 2;
    TOLines jd;
    for (const TOLines& o : GetMylinesOlinesSet())
        if (o.size() > 1 && o[1].LineGroupUseType == 31 && Key(o[1], "isRoad=") == 1)
            jd = o;
    ASSERT_EQ(jd.size() - 1, expectedJDLines);
    for (qsizetype i = 1; i + 1 < jd.size(); ++i)
        EXPECT_TRUE(GetLineEndPoint(jd[i]).EqualsTo(jd[i + 1].ExtractPoint(0), 1e-6)) << i;
    EXPECT_TRUE(jd[1].ExtractPoint(0).EqualsTo(route[1].ExtractPoint(0), 1e-6));
    EXPECT_TRUE(GetLineEndPoint(jd[jd.size() - 1]).EqualsTo(GetLineEndPoint(route[route.size() - 1]), 1e-6));
    const TWindowData* w = pm.GetActiveWindowData();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Key(w->measureLine, "ShDir="), 1);
    const int objects = int(GetMylinesOlinesSet().size());

    // The route editor's "积木法修改(&J)" opens the same table; building
    // again replaces the route and its stakes.
    drive = [&](TjimufaFm& fm) {
        EXPECT_EQ(fm.StringGrid2->rowCount(), 5);
        const char* metres[] = {"150", "224", "341.84", "407.65", "495.826"};
        const char* r2[] = {"1E30", "124", "124", "60", "60"};
        for (int r = 1; r <= 5; ++r) {
            EXPECT_EQ(Cell(fm, r, 2), QString::fromLatin1(metres[r - 1])) << r;
            EXPECT_EQ(Cell(fm, r, 4), QString::fromLatin1(r2[r - 1])) << r;
        }
        EXPECT_EQ(fm.Edit24->text(), QStringLiteral("116"));
        EXPECT_EQ(fm.Edit3->text(), QStringLiteral("200"));
        fm.Button10->click();
        return fm.result();
    };
    TOLines o = route;
    ActiveOlinesForm(o);
    ASSERT_EQ(opened, 2);
    EXPECT_EQ(CountOfKind(1605), 1);
    EXPECT_EQ(int(GetMylinesOlinesSet().size()), objects);

    // A start easting beyond what the page holds is refused before the old
    // route goes; the table stays as entered.
    drive = [&](TjimufaFm& fm) {
        MessageRecorder::current()->clear();
        fm.Edit1->setText(QStringLiteral("1e13"));
        EXPECT_FALSE(fm.Button10Click());
        EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("新图形无法生成，原对象保留，操作失败！"));
        EXPECT_EQ(Cell(fm, 3, 3), QStringLiteral("124"));
        return int(QDialog::Rejected);
    };
    o = PageObjectOfKind(1605);
    ActiveOlinesForm(o);
    ASSERT_EQ(opened, 3);
    EXPECT_EQ(CountOfKind(1605), 1);
    EXPECT_EQ(int(GetMylinesOlinesSet().size()), objects);
}

TEST_F(JimufaForm, RefusedInputLeavesPageAndTableAsEntered)
{
    struct Case
    {
        int row, col;
        const char* text;
        const char* message;
    } cases[] = {
        {3, 2, "100", "线元长度为负数，操作失败！"},
        {2, 3, "-1E30", "线元半径为大数表示∞,但必须>0,，操作失败！"},
        {0, 0, "abc", "“abc”不是一个有效的数值."}, // start metres rejected by the conversion
        // Chainages beyond any route (or overflowing) name no element end.
        {0, 0, "1e308", "“0+1e308”不是可用桩号"},
        {5, 1, "1e308", "“1e308+495.826”不是可用桩号"},
    };
    for (const Case& c : cases) {
        MessageRecorder::current()->clear();
        drive = [&](TjimufaFm& fm) {
            if (c.row > 0)
                fm.StringGrid2->item(c.row - 1, c.col)->setText(QString::fromLatin1(c.text));
            else
                fm.Edit24->setText(QString::fromLatin1(c.text));
            EXPECT_FALSE(fm.Button10Click());
            EXPECT_FALSE(fm.isVisible() && fm.result() == QDialog::Accepted);
            // The table keeps the radii as entered (no sign flipped).
            EXPECT_EQ(Cell(fm, 3, 3), QStringLiteral("124"));
            return int(QDialog::Rejected);
        };
        ExecuteRibbonCommand(86);
        EXPECT_EQ(GetMylinesOlinesSet().size() <= 1, true) << c.text;
        ASSERT_FALSE(MessageRecorder::current()->entries().isEmpty()) << c.text;
        EXPECT_TRUE(MessageRecorder::current()->lastText().contains(QString::fromUtf8(c.message))) << c.text;
    }
}

TEST_F(JimufaForm, ClipboardImportsRowsEditsAndCalculator)
{
    drive = [&](TjimufaFm& fm) {
        QApplication::clipboard()->setText(QStringLiteral("0\t100\t\t1E30\r\n\t\t\t\n1\tK1+050\t200\t200\n"));
        fm.EXCELLX2Click();
        EXPECT_EQ(fm.StringGrid2->rowCount(), 2);
        EXPECT_EQ(fm.SpinEdit1->value(), 2);
        EXPECT_EQ(Cell(fm, 1, 2), QStringLiteral("100"));
        EXPECT_EQ(Cell(fm, 1, 3), QStringLiteral("1E30")); // an empty field keeps the cell
        EXPECT_EQ(Cell(fm, 2, 2), QStringLiteral("1050"));

        QApplication::clipboard()->setText(QStringLiteral("7\n"));
        fm.SelectedColNumber = 4;
        fm.EXCELLL1Click();
        EXPECT_EQ(Cell(fm, 1, 4), QStringLiteral("7"));
        EXPECT_EQ(Cell(fm, 2, 4), QStringLiteral("0"));

        // Insert at row 2 and delete it again; a single row is never deleted.
        fm.selectedRowNumber = 2;
        fm.Button8Click();
        EXPECT_EQ(fm.StringGrid2->rowCount(), 3);
        EXPECT_EQ(Cell(fm, 2, 2), QStringLiteral("0"));
        EXPECT_EQ(Cell(fm, 3, 2), QStringLiteral("1050"));
        EXPECT_EQ(Cell(fm, 3, 0), QStringLiteral("3"));
        fm.Button9Click();
        EXPECT_EQ(Cell(fm, 2, 2), QStringLiteral("1050"));
        fm.SpinEdit1->setValue(1);
        fm.Button9Click();
        EXPECT_EQ(fm.StringGrid2->rowCount(), 1);

        fm.Edit15->setText(QStringLiteral("200"));
        fm.Edit16->setText(QStringLiteral("0"));
        fm.Edit17->setText(QStringLiteral("100"));
        fm.Edit6->setText(QStringLiteral("20"));
        fm.Button6->click();
        EXPECT_TRUE(fm.RichEdit1->toPlainText().contains(QStringLiteral("333.33333")));
        EXPECT_TRUE(fm.RichEdit1->toPlainText().contains(QStringLiteral("142.85714")));

        fm.RadioSegment->setChecked(true);
        EXPECT_TRUE(fm.Edit14->isEnabled());
        EXPECT_EQ(fm.DirLabels[0]->text(), QStringLiteral("N1:"));
        return int(QDialog::Rejected);
    };
    ExecuteRibbonCommand(86);
    EXPECT_EQ(opened, 1);
}

TEST_F(JimufaForm, MouseOverTheFormStopsWheelZoomOfTheDrawing)
{
    TMainFormDrawing drawing{form};
    form.isMouseInPaintBox = true;
    drive = [&](TjimufaFm& fm) {
        form.isMouseInPaintBox = true; // opening cleared it already
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&fm, &move);
        EXPECT_FALSE(form.isMouseInPaintBox);
        return int(QDialog::Rejected);
    };
    ExecuteRibbonCommand(86);
    EXPECT_EQ(opened, 1);
}
