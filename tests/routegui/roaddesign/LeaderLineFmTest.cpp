// The intersection-point dialog opened by the dispatcher on a combined line:
// a JD polyline becomes a centre line with its stakes and the rewritten
// polyline, a rejected chainage leaves the page as it was, and a contour
// line opens the contour editor, which keeps every vertex.
#include "CutCells.h"
#include "WorkbookExportScope.h"
#include "workbook/WorkbookReader.h"
#include "PageKindCount.h"
#include "formhost/FormRunner.h"
#include "roaddesign/DenGaoXianFm.h"
#include "roaddesign/LeaderLineFm.h"
#include "mainwindow/MainUnit.h"
#include "forms/remain.h"

#include "GeometryInstall.h"
#include "alignment/RouteProject.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineBasics.h"
#include "kinds/ObjectDispatcher.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "stakes/RouteSettingsPackage.h"
#include "stakes/StakeLine.h"

#include <QAction>
#include <QClipboard>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <cmath>
#include <gtest/gtest.h>

namespace {

class LeaderLineForm : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MessageRecorder::current()->clear();
        pm.CreateNewProject(QStringLiteral("工程1.zeri"));
        RouteProject::SetPagesProvider([] { return ProjectPagesWithShownPage(); });
        m_runner = SetFormRunner([this](QDialog& d) {
            ++opened;
            return drive ? drive(d) : int(QDialog::Rejected);
        });
    }
    void TearDown() override
    {
        SetFormRunner(m_runner);
        RouteProject::SetPagesProvider({});
        ClearMylinesStore();
    }
    void Open(int kind)
    {
        TOLines o = PageObjectOfKind(kind);
        ActiveOlinesForm(o);
    }

    TProjectManager& pm = ProjectManager();
    TMainForm form{pm};
    std::function<int(QDialog&)> drive;
    int opened = 0;

private:
    TFormRunner m_runner;
};

double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }
void SetKey(TLine& l, const char* k, double v) { SetLineValue(l, QString::fromLatin1(k), v); }

// A road JD polyline of three legs with a transition curve at JD2 and a
// circular curve at JD3.
TOLines JDPolyline()
{
    const TUserDefPoint p[] = {{0, 0}, {0, 500}, {400, 900}, {400, 1400}};
    const double r[] = {0, 300, 250, 0}, ls[] = {0, 60, 0, 0};
    TOLines o{TLine()};
    for (int i = 0; i < 3; ++i) {
        TLine l = GetLineFromTwoPoint(p[i], p[i + 1]);
        l.LineGroupUseType = 31;
        SetKey(l, "r1=", r[i]);
        SetKey(l, "ls1=", ls[i]);
        SetKey(l, "ls21=", ls[i]);
        SetKey(l, "r2=", r[i + 1]);
        SetKey(l, "ls2=", ls[i + 1]);
        SetKey(l, "ls22=", ls[i + 1]);
        o.append(l);
    }
    SetKey(o[1], "isRoad=", 1);
    SetKey(o[1], "LineCount=", 3);
    return o;
}

} // namespace

TEST_F(LeaderLineForm, JDPolylineBecomesACentreLineWithStakes)
{
    AppendOlinesToMylines(JDPolyline());
    drive = [&](QDialog& d) {
        auto& fm = dynamic_cast<TLeaderLineForm&>(d);
        EXPECT_TRUE(fm.Road);
        EXPECT_EQ(fm.leaderLineParaGrid->rowCount(), 4);
        EXPECT_EQ(fm.leaderLineParaGrid->item(1, 1)->text(), QStringLiteral("500")); // N
        EXPECT_EQ(fm.leaderLineParaGrid->item(1, 3)->text(), QStringLiteral("300"));
        // A transition typed into ls1 is copied to ls2; "#" and what follows go.
        fm.leaderLineParaGrid->item(1, 4)->setText(QStringLiteral("70#A"));
        EXPECT_EQ(fm.leaderLineParaGrid->item(1, 4)->text(), QStringLiteral("70"));
        EXPECT_EQ(fm.leaderLineParaGrid->item(1, 5)->text(), QStringLiteral("70"));
        // An edited radius is shown whole.
        EXPECT_EQ(CutCells(*fm.leaderLineParaGrid), QStringList{});
        fm.leaderLineParaGrid->item(1, 3)->setText(QStringLiteral("1234.5678901"));
        EXPECT_EQ(CutCells(*fm.leaderLineParaGrid), QStringList{});
        fm.leaderLineParaGrid->item(1, 3)->setText(QStringLiteral("300"));
        // No centre line yet: the page is marked for a zoom to everything.
        EXPECT_EQ(Key(pm.GetActiveWindowData()->workLine, "ALL="), 1);
        fm.StartKm->setText(QStringLiteral("1"));
        fm.StartM->setText(QStringLiteral("200"));
        EXPECT_TRUE(fm.Button4Click());
        EXPECT_EQ(Key(pm.GetActiveWindowData()->workLine, "ALL="), 0);
        return fm.result();
    };
    Open(31);
    ASSERT_EQ(opened, 1);
    EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty())
        << MessageRecorder::current()->lastText().toStdString();
    ASSERT_EQ(CountOfKind(1605), 1);
    EXPECT_EQ(CountOfKind(31), 1);
    const TOLines route = PageObjectOfKind(1605);
    EXPECT_EQ(Key(route[1], "jimu="), 0);
    EXPECT_GE(CountOfKind(41), 6);
    EXPECT_EQ(Key(PageObjectOfKind(31)[2], "ls1="), 70);

    // Re-opened: the first curve's chainage comes back from the centre line;
    // building again replaces the centre line, and the route's settings
    // object follows its start when that moves.
    AppendOlinesToMylines(BuildRouteSettingsObject(route, TRouteSettings(), 1));
    drive = [&](QDialog& d) {
        auto& fm = dynamic_cast<TLeaderLineForm&>(d);
        EXPECT_EQ(fm.StartKm->text(), QStringLiteral("1"));
        EXPECT_EQ(fm.StartM->text(), QStringLiteral("200"));
        fm.leaderLineParaGrid->item(0, 1)->setText(QStringLiteral("-100")); // start N moved back
        EXPECT_TRUE(fm.Button4Click());
        return fm.result();
    };
    Open(31);
    EXPECT_EQ(CountOfKind(1605), 1);
    EXPECT_EQ(CountOfKind(31), 1);
    ASSERT_EQ(CountOfKind(kDataPackageKind), 1);
    const TUserDefPoint moved = GetLineStartPoint(PageObjectOfKind(1605)[1]);
    EXPECT_NEAR(moved.Y, GetLineStartPoint(route[1]).Y - 100, 1e-9);
    const TLine package = PageObjectOfKind(kDataPackageKind)[1];
    EXPECT_NEAR(package.po.X, moved.X, 1e-9);
    EXPECT_NEAR(package.po.Y, moved.Y, 1e-9);
}

TEST_F(LeaderLineForm, RejectedChainageLeavesThePageAsItWas)
{
    AppendOlinesToMylines(JDPolyline());
    const TOLinesSet before = GetMylinesOlinesSet();
    struct Case
    {
        const char *km, *m, *message;
    } cases[] = {
        {"10", "abc", "“abc”不是一个有效的数值."},
        // Kilometres that overflow, metres beyond any route.
        {"1e308", "100", "“1e308+100”不是可用桩号"},
        {"10", "1e308", "“10+1e308”不是可用桩号"},
    };
    for (const Case& c : cases) {
        MessageRecorder::current()->clear();
        drive = [&](QDialog& d) {
            auto& fm = dynamic_cast<TLeaderLineForm&>(d);
            fm.StartKm->setText(QString::fromLatin1(c.km));
            fm.StartM->setText(QString::fromLatin1(c.m));
            EXPECT_FALSE(fm.Button4Click());
            return int(QDialog::Rejected);
        };
        Open(31);
        EXPECT_EQ(MessageRecorder::current()->lastText(), QString::fromUtf8(c.message));
        const TOLinesSet after = GetMylinesOlinesSet();
        ASSERT_EQ(after.size(), before.size());
        EXPECT_EQ(CountOfKind(1605), 0);
        EXPECT_EQ(after[1].size(), before[1].size());
    }
}

// Two JD polylines from one start point: building the second one's route
// leaves the first one's route alone.
TEST_F(LeaderLineForm, ARouteFromTheSameStartBelongsToItsOwnPolyline)
{
    TOLines mirrored = JDPolyline();
    for (qsizetype i = 1; i < mirrored.size(); ++i)
        for (int k = 0; k < 2; ++k)
            mirrored[i].Points[k].X = -mirrored[i].Points[k].X;
    AppendOlinesToMylines(JDPolyline());
    AppendOlinesToMylines(mirrored);
    drive = [&](QDialog& d) {
        auto& fm = dynamic_cast<TLeaderLineForm&>(d);
        EXPECT_TRUE(fm.Button4Click());
        return fm.result();
    };
    for (const double side : {1.0, -1.0}) {
        TOLines polyline;
        for (const TOLines& o : GetMylinesOlinesSetOfUseType(31))
            if (o.size() > 1 && GetLineEndPoint(o.last()).X * side > 0)
                polyline = o;
        ASSERT_GT(polyline.size(), 1);
        ActiveOlinesForm(polyline);
    }
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(CountOfKind(1605), 2);
    EXPECT_EQ(CountOfKind(31), 2);
}

// The equation table chosen on opening: the polyline's own, else the
// project's one table when the named one is gone, "无断链" when so chosen.
TEST_F(LeaderLineForm, EquationTableOfThePolylineIsChosen)
{
    TLine t = GetLineFromTwoPoint({0, 0}, {10, 0});
    t.LineGroupUseType = 7670;
    Parse(t.lineStr, QStringLiteral("Name="), QStringLiteral("断链A"));
    Parse(t.lineStr, QStringLiteral("ID="), QStringLiteral("7"));
    Parse(t.lineStr, QStringLiteral("LineType="), QStringLiteral("1"));
    AppendOlinesToMylines(TOLines{TLine(), t});
    for (const auto& [id, item] : {std::pair{7, 1}, {99, 1}, {0, 1}, {-1, 0}}) {
        ClearMylinesStore();
        AppendOlinesToMylines(TOLines{TLine(), t});
        TOLines jd = JDPolyline();
        SetKey(jd[1], "DuanLianID=", id);
        AppendOlinesToMylines(jd);
        drive = [&, item = item, id = id](QDialog& d) {
            auto& fm = dynamic_cast<TLeaderLineForm&>(d);
            EXPECT_EQ(fm.DuanLianCombo->currentIndex(), item) << id;
            return int(QDialog::Rejected);
        };
        Open(31);
    }
    EXPECT_EQ(opened, 4);
}

// Intersection points moved beyond what the page holds: the route is
// refused before the polyline is rewritten.
TEST_F(LeaderLineForm, RouteBeyondThePageIsRefusedAndThePolylineKept)
{
    AppendOlinesToMylines(JDPolyline());
    const TOLinesSet before = GetMylinesOlinesSet();
    drive = [&](QDialog& d) {
        auto& fm = dynamic_cast<TLeaderLineForm&>(d);
        for (int r = 0; r < fm.leaderLineParaGrid->rowCount(); ++r)
            fm.leaderLineParaGrid->item(r, 2)->setText(
                FloatToStr(1e13 + StrToFloat(fm.leaderLineParaGrid->item(r, 2)->text())));
        EXPECT_FALSE(fm.Button4Click());
        return int(QDialog::Rejected);
    };
    Open(31);
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("新图形无法生成，原对象保留，操作失败！"));
    const TOLinesSet after = GetMylinesOlinesSet();
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(CountOfKind(1605), 0);
    EXPECT_TRUE(GetLineEndPoint(after[1][3]).EqualsTo(GetLineEndPoint(before[1][3]), 1e-9));
}

TEST_F(LeaderLineForm, ContourLineKeepsEveryVertex)
{
    TOLines contour{TLine()};
    const TUserDefPoint p[] = {{0, 0}, {10, 0}, {10, 10}, {20, 10}};
    for (int i = 0; i < 3; ++i) {
        TLine l = GetLineFromTwoPoint(p[i], p[i + 1]);
        l.LineGroupUseType = 31;
        SetKey(l, "Z1=", 100 + i);
        SetKey(l, "Z2=", 101 + i);
        contour.append(l);
    }
    SetKey(contour[1], "DengGaoXian=", 1);
    SetKey(contour[1], "LineCount=", 1); // a stale count: the vertices still all show
    AppendOlinesToMylines(contour);
    drive = [&](QDialog& d) {
        auto& fm = dynamic_cast<TdenGaoXianFm&>(d);
        EXPECT_EQ(fm.StringGrid1->rowCount(), 4);
        EXPECT_EQ(fm.StringGrid1->item(3, 3)->text(), QStringLiteral("103"));
        fm.ShowVertexText();
        EXPECT_EQ(fm.RichEdit2->toPlainText().split(QLatin1Char('\n')).size(), 4);
        fm.Edit1->setText(QStringLiteral("125.5"));
        fm.Button1Click();
        // A vertex beyond what the page holds: refused, the line kept.
        const QString n = fm.StringGrid1->item(2, 1)->text();
        fm.StringGrid1->item(2, 1)->setText(QStringLiteral("1e13"));
        EXPECT_FALSE(fm.Button4Click());
        EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("新图形无法生成，原对象保留，操作失败！"));
        EXPECT_EQ(CountOfKind(31), 1);
        fm.StringGrid1->item(2, 1)->setText(n);
        EXPECT_TRUE(fm.Button4Click());
        return fm.result();
    };
    Open(31);
    ASSERT_EQ(opened, 1);
    const TOLines rebuilt = PageObjectOfKind(31);
    ASSERT_EQ(rebuilt.size() - 1, 3);
    EXPECT_EQ(Key(rebuilt[1], "LineCount="), 3);
    for (qsizetype i = 1; i < rebuilt.size(); ++i) {
        EXPECT_EQ(Key(rebuilt[i], "Z1="), 125.5);
        EXPECT_EQ(Key(rebuilt[i], "Z2="), 125.5);
    }
    EXPECT_EQ(CountOfKind(31), 1);
}

namespace {
TOLines TextObject(const QString& text, const TUserDefPoint& p)
{
    TLine upper = GetLineFromTwoPoint({p.X, p.Y + 1}, {p.X + 3, p.Y + 1}),
          lower = GetLineFromTwoPoint(p, {p.X + 3, p.Y});
    upper.LineGroupUseType = lower.LineGroupUseType = 110;
    upper.pageName = text;
    return TOLines{TLine(), upper, lower};
}

QStringList PageTexts()
{
    QStringList out;
    for (const TOLines& o : GetMylinesOlinesSet())
        if (o.size() > 1 && o[1].LineGroupUseType == 110)
            out << o[1].pageName;
    out.sort();
    return out;
}
} // namespace

TEST_F(LeaderLineForm, LabelsReplaceOnlyTheirOwnTexts)
{
    AppendOlinesToMylines(JDPolyline());
    AppendOlinesToMylines(TextObject(QStringLiteral("JD桥说明"), {50, 50}));
    AppendOlinesToMylines(TextObject(QStringLiteral("JD7"), {60, 60}));
    drive = [&](QDialog& d) {
        auto& fm = dynamic_cast<TLeaderLineForm&>(d);
        fm.JdNumber->setText(QStringLiteral("2"));
        fm.LabelClick();
        return fm.result();
    };
    Open(31);
    EXPECT_EQ(PageTexts(), (QStringList{QStringLiteral("JD2"), QStringLiteral("JD3"), QStringLiteral("JD4"),
                                        QStringLiteral("JD5"), QStringLiteral("JD桥说明")}));
}

TEST_F(LeaderLineForm, PolylineFromLengthsAnglesReversedAndPastedSteps)
{
    AppendOlinesToMylines(JDPolyline());
    drive = [&](QDialog& d) {
        auto& fm = dynamic_cast<TLeaderLineForm&>(d);
        EXPECT_EQ(fm.AngleGrid->rowCount(), 3);
        EXPECT_EQ(fm.AngleGrid->item(1, 2)->text(), QStringLiteral("45:00:00"));   // right turn at JD2
        EXPECT_EQ(fm.AngleGrid->item(1, 1)->text(), QStringLiteral("565.685425")); // 400·√2, six decimals
        fm.AzDeg->setText(QStringLiteral("90"));
        fm.AngleCount->setValue(2);
        fm.AngleGrid->setItem(0, 1, new QTableWidgetItem(QStringLiteral("100")));
        fm.AngleGrid->setItem(0, 2, new QTableWidgetItem(QStringLiteral("0")));
        fm.AngleGrid->setItem(1, 1, new QTableWidgetItem(QStringLiteral("50")));
        fm.AngleGrid->setItem(1, 2, new QTableWidgetItem(QStringLiteral("-90")));
        EXPECT_TRUE(fm.AngleBuildClick());
        return fm.result();
    };
    Open(31);
    TOLines poly = PageObjectOfKind(31);
    ASSERT_EQ(poly.size() - 1, 2);
    EXPECT_NEAR(GetLineEndPoint(poly[1]).X, 100, 1e-9); // azimuth 90: along +X
    EXPECT_NEAR(GetLineEndPoint(poly[2]).Y, 50, 1e-9);  // then a left turn: +Y
    EXPECT_EQ(Key(poly[1], "isRoad="), 1);

    drive = [&](QDialog& d) {
        dynamic_cast<TLeaderLineForm&>(d).ReverseClick();
        return d.result();
    };
    Open(31);
    poly = PageObjectOfKind(31);
    ASSERT_EQ(poly.size() - 1, 2);
    EXPECT_NEAR(GetLineStartPoint(poly[1]).Y, 50, 1e-9);
    EXPECT_EQ(CountOfKind(31), 1);
}

TEST_F(LeaderLineForm, TheLegPagesFollowThePointTableAsEditedAndShowWholeNumbers)
{
    AppendOlinesToMylines(JDPolyline());
    drive = [&](QDialog& d) {
        auto& fm = dynamic_cast<TLeaderLineForm&>(d);
        fm.show();
        QTableWidget* points = fm.leaderLineParaGrid;
        // JD3's E typed from 400 to 500: the legs on either side change.
        const QPoint at = points->visualItemRect(points->item(2, 2)).center();
        QTest::mouseClick(points->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(points->viewport(), Qt::LeftButton, {}, at);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (!editor)
            editor = points->viewport()->findChild<QLineEdit*>();
        EXPECT_NE(editor, nullptr);
        if (!editor)
            return int(QDialog::Rejected);
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("500"));
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents(); // the editor commits
        EXPECT_EQ(points->item(2, 2)->text(), QStringLiteral("500"));

        QTabBar* tabs = fm.Pages->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
        EXPECT_EQ(fm.Pages->currentWidget(), fm.AngleGrid->parentWidget());
        const auto cell = [&](int r, int c) { return fm.AngleGrid->item(r, c)->text(); };
        EXPECT_EQ(cell(0, 1), QStringLiteral("500"));
        EXPECT_EQ(cell(1, 1), QStringLiteral("640.312424")); // √(500² + 400²)
        EXPECT_EQ(cell(1, 2), QStringLiteral("51:20:24.69"));
        EXPECT_EQ(cell(2, 1), QStringLiteral("509.901951")); // √(100² + 500²)
        EXPECT_EQ(cell(2, 2), QStringLiteral("-62:39:00.45"));
        // Every number shows whole in its column.
        const QAbstractItemView* view = fm.AngleGrid;
        for (int c = 1; c < 3; ++c) {
            EXPECT_GE(fm.AngleGrid->columnWidth(c), view->sizeHintForColumn(c)) << c;
            for (int r = 0; r < fm.AngleGrid->rowCount(); ++r)
                EXPECT_GT(fm.AngleGrid->columnWidth(c), fm.AngleGrid->fontMetrics().horizontalAdvance(cell(r, c)))
                    << cell(r, c).toStdString();
        }

        // A leg typed on this page stays when the point table is unchanged.
        fm.AngleGrid->item(0, 1)->setText(QStringLiteral("450"));
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
        EXPECT_EQ(cell(0, 1), QStringLiteral("450"));
        return int(QDialog::Rejected);
    };
    Open(31);
    EXPECT_EQ(opened, 1);
}

TEST_F(LeaderLineForm, TableRowsInsertDeleteAndSymmetricCurves)
{
    AppendOlinesToMylines(JDPolyline());
    drive = [&](QDialog& d) {
        auto& fm = dynamic_cast<TLeaderLineForm&>(d);
        QTableWidget* g = fm.leaderLineParaGrid;
        fm.selectedRowNumber = 3;
        fm.InsertClick();
        EXPECT_EQ(g->rowCount(), 5);
        EXPECT_EQ(fm.PointCount->value(), 5);
        for (int c = 1; c <= 5; ++c)
            EXPECT_EQ(g->item(2, c)->text(), QStringLiteral("0")) << c;
        EXPECT_EQ(g->item(3, 1)->text(), QStringLiteral("900")); // old row 3 moved down with its data
        EXPECT_EQ(g->item(3, 3)->text(), QStringLiteral("250"));
        EXPECT_EQ(g->item(4, 0)->text(), QStringLiteral("5"));
        fm.DeleteClick();
        EXPECT_EQ(g->rowCount(), 4);
        EXPECT_EQ(g->item(2, 1)->text(), QStringLiteral("900"));
        fm.selectedRowNumber = 1;
        fm.DeleteClick();
        EXPECT_EQ(g->item(0, 1)->text(), QStringLiteral("500"));
        g->item(0, 4)->setText(QStringLiteral("80"));
        g->item(1, 5)->setText(QStringLiteral("20"));
        fm.SymmetricClick();
        EXPECT_EQ(g->item(1, 5)->text(), QStringLiteral("0"));
        g->item(1, 3)->setText(QStringLiteral("-300"));
        EXPECT_EQ(g->item(1, 3)->text(), QStringLiteral("300"));
        return int(QDialog::Rejected);
    };
    Open(31);
    EXPECT_EQ(opened, 1);
}

TEST_F(LeaderLineForm, OneLegMovedParallelRebuildsTheRoute)
{
    AppendOlinesToMylines(JDPolyline());
    drive = [&](QDialog& d) {
        auto& fm = dynamic_cast<TLeaderLineForm&>(d);
        fm.MoveLegNumber->setValue(3); // the last leg, running north from (400, 900)
        fm.MoveDistance->setText(QStringLiteral("10"));
        fm.MoveLegClick(); // to the left: 10 west
        return fm.result();
    };
    Open(31);
    ASSERT_EQ(CountOfKind(1605), 1);
    // The rebuilt polyline and the blue record of the old one.
    int blue = 0, moved = 0;
    for (const TOLines& o : GetMylinesOlinesSet())
        if (o.size() > 1 && o[1].LineGroupUseType == 31) {
            blue += o[1].LineColor == 0xFF0000;
            moved += o.size() == 4 && std::fabs(GetLineEndPoint(o[3]).X - 390) < 1e-6;
        }
    EXPECT_EQ(blue, 1);
    EXPECT_EQ(moved, 1);
}

namespace {

void Trigger(QWidget& w, const QString& text)
{
    for (QAction* a : w.findChildren<QAction*>())
        if (a->text() == text) {
            a->trigger();
            return;
        }
    ADD_FAILURE() << "no action " << text.toStdString();
}

} // namespace

TEST_F(LeaderLineForm, PastedRowsFollowTheLastPointAndTheTableBecomesText)
{
    AppendOlinesToMylines(JDPolyline());
    // A report left in the result window must not be read as rows.
    GetWordForm()->StartReport();
    GetWordForm()->AddLine(QStringLiteral("9\t9\t9"));
    QGuiApplication::clipboard()->setText(QStringLiteral("K1+100\t600\r\n\t \r\n1200\t650\t400\r\n"));
    QStringList text;
    drive = [&](QDialog& d) {
        if (auto* w = dynamic_cast<TwordForm*>(&d)) {
            text = w->Lines();
            return int(QDialog::Accepted);
        }
        auto& fm = dynamic_cast<TLeaderLineForm&>(d);
        fm.Pages->setCurrentIndex(1); // the intersection-point table whatever the page
        Trigger(fm, QStringLiteral("追加EXELL表数据(&Z)"));
        const QTableWidget* g = fm.leaderLineParaGrid;
        EXPECT_EQ(g->rowCount(), 6);
        EXPECT_EQ(fm.PointCount->value(), 6);
        EXPECT_EQ(fm.StepGrid->rowCount(), fm.StepCount->value());
        EXPECT_EQ(g->item(3, 1)->text(), QStringLiteral("1400")); // the last point is kept
        EXPECT_EQ(g->item(3, 2)->text(), QStringLiteral("400"));
        EXPECT_EQ(g->item(4, 0)->text(), QStringLiteral("5"));
        EXPECT_EQ(g->item(4, 1)->text(), QStringLiteral("1100")); // a chainage field becomes metres
        EXPECT_EQ(g->item(5, 3)->text(), QStringLiteral("400"));
        Trigger(fm, QStringLiteral("变换成文本数据(&T)"));
        return int(QDialog::Rejected);
    };
    Open(31);
    ASSERT_EQ(text.size(), 6);
    EXPECT_EQ(text[0], QStringLiteral("0\t0\t0\t0\t0"));
    EXPECT_EQ(text[1].section(QLatin1Char('\t'), 0, 2), QStringLiteral("500\t0\t300"));
    EXPECT_EQ(text[5].section(QLatin1Char('\t'), 0, 2), QStringLiteral("1200\t650\t400"));
    EXPECT_EQ(CountOfKind(31), 1);
}

// 输出EXCELL表 of the intersection-point table: a workbook named after the
// form and its page, the table's columns from its second on, read back.
TEST_F(LeaderLineForm, IntersectionTableGoesToAWorkbookNamedAfterIt)
{
    AppendOlinesToMylines(JDPolyline());
    QTemporaryDir dir;
    QStringList files;
    const TWorkbookExportScope workbooks(dir.path(), files);
    QString heading, northing;
    drive = [&](QDialog& d) {
        auto& fm = dynamic_cast<TLeaderLineForm&>(d);
        fm.Pages->setCurrentIndex(0);
        heading = fm.leaderLineParaGrid->horizontalHeaderItem(1)->text();
        northing = fm.leaderLineParaGrid->item(1, 1)->text();
        Trigger(fm, QStringLiteral("输出EXCELL表(&B)"));
        return int(QDialog::Rejected);
    };
    Open(31);
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(QFileInfo(files[0]).fileName().startsWith(QStringLiteral("线路交点转折线-坐标与曲线要素_")))
        << files[0].toStdString();
    const TWorkSheet sheet = ReadWorkbookFile(files[0]).Sheets.value(0);
    EXPECT_EQ(sheet.Name, QStringLiteral("TARVOLA输出表"));
    EXPECT_EQ(sheet.Text(0, 0), QStringLiteral("序号"));
    EXPECT_EQ(sheet.Text(0, 1), heading.trimmed());
    const TCell* cell = sheet.Find(2, 1);
    ASSERT_NE(cell, nullptr);
    EXPECT_DOUBLE_EQ(cell->Number, northing.toDouble());
    EXPECT_DOUBLE_EQ(cell->Number, 500); // the second point of the polyline
}

// Pasted rows whose value cannot go into a number cell, or a clipboard that
// holds no table, are refused by a message naming the cell and the value, or
// saying so; the table stays as it was.
TEST_F(LeaderLineForm, PastedRowsThatCannotBeTakenAreRefusedByCell)
{
    AppendOlinesToMylines(JDPolyline());
    QStringList said;
    QStringList before, after;
    drive = [&](QDialog& d) {
        auto& fm = dynamic_cast<TLeaderLineForm&>(d);
        fm.Pages->setCurrentIndex(1);
        const QTableWidget* g = fm.leaderLineParaGrid;
        const auto cells = [g] {
            QStringList t;
            for (int r = 0; r < g->rowCount(); ++r)
                for (int c = 0; c < g->columnCount(); ++c)
                    t << (g->item(r, c) ? g->item(r, c)->text() : QString());
            return t;
        };
        before = cells();
        for (const char* clip : {"600\t650\t400\r\n700\tabc\t400\r\n", "1e308\t650", ""}) {
            QGuiApplication::clipboard()->setText(QString::fromLatin1(clip));
            MessageRecorder::current()->clear();
            Trigger(fm, QStringLiteral("插入EXELL表格数据(&B) "));
            said << MessageRecorder::current()->lastText();
        }
        after = cells();
        return int(QDialog::Rejected);
    };
    Open(31);
    ASSERT_EQ(said.size(), 3);
    EXPECT_EQ(said[0], QStringLiteral("“第2行“b”列”的值“abc”不是有效数值，请重新输入！（剪贴板数据未插入）"));
    EXPECT_EQ(said[1],
              QStringLiteral("“第1行“a”列”的值“1e308”超出范围（-1E15至1E15），请重新输入！（剪贴板数据未插入）"));
    EXPECT_EQ(said[2], QStringLiteral("剪贴板中没有表格数据（每行一组数据，各列以制表符分隔），未插入。"));
    EXPECT_EQ(after, before);
}

TEST_F(LeaderLineForm, HiddenRailwayUseLeavesTheResultsInTheFormAndThePageAsItWas)
{
    AppendOlinesToMylines(JDPolyline());
    TLeaderLineForm fm;
    fm.Olines = PageObjectOfKind(31);
    ASSERT_TRUE(fm.FormInitialize());
    fm.isForTieLuYouXian = true;
    ASSERT_TRUE(fm.Button4Click());
    EXPECT_FALSE(fm.isVisible());
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty());
    ASSERT_GT(fm.TieLuYouxianOlines.size(), 1);
    EXPECT_EQ(fm.TieLuYouxianOlines[1].LineGroupUseType, 1605);
    EXPECT_EQ(Key(fm.TieLuYouxianOlines[1], "jimu="), 0);
    ASSERT_GT(fm.TieluYouXianLeaderOlines.size(), 1);
    EXPECT_EQ(fm.TieluYouXianLeaderOlines[1].LineGroupUseType, 31);
    ASSERT_GE(fm.TieluSakeOliensSet.size(), 6);
    for (const TOLines& stake : fm.TieluSakeOliensSet) {
        ASSERT_EQ(stake.size(), 2);
        EXPECT_EQ(stake[1].LineGroupUseType, 41);
    }
    // The page keeps only the polyline as it was.
    EXPECT_EQ(CountOfKind(1605), 0);
    EXPECT_EQ(CountOfKind(41), 0);
    EXPECT_EQ(CountOfKind(31), 1);
    EXPECT_EQ(PageObjectOfKind(31).size(), JDPolyline().size());
}

TEST_F(LeaderLineForm, RouteMovedFarOffTheViewIsShownWhole)
{
    AppendOlinesToMylines(JDPolyline());
    form.ZoomAll();
    drive = [&](QDialog& d) {
        auto& fm = dynamic_cast<TLeaderLineForm&>(d);
        for (int r = 0; r < 4; ++r)
            fm.leaderLineParaGrid->item(r, 1)->setText(
                QString::number(fm.leaderLineParaGrid->item(r, 1)->text().toDouble() + 1e6));
        EXPECT_TRUE(fm.Button4Click());
        return fm.result();
    };
    Open(31);
    const TOLines route = PageObjectOfKind(1605);
    ASSERT_GT(route.size(), 1);
    EXPECT_NEAR(GetLineStartPoint(route[1]).Y, 1e6, 1);
    // The main window zoomed to everything: the route's start is on screen.
    const TUserDefPoint v = form.userToViewer(GetLineStartPoint(route[1]));
    EXPECT_GE(v.X, 0) << v.X << " " << v.Y;
    EXPECT_LE(v.X, form.MPaintBox()->width());
    EXPECT_GE(v.Y, 0);
    EXPECT_LE(v.Y, form.MPaintBox()->height());
    EXPECT_EQ(Key(pm.GetActiveWindowData()->workLine, "ALL="), 0);
}

// The start chainage is kept as computed: the first curve starts
// 500.0004 − 300·tan 22.5° = 375.7363313 m along the route (its start 0.4 mm
// behind the origin), K1+200 there gives m0 = 1200 − 375.7363313 =
// 824.2636687, and the curve ends at 1200 + 300·π/4 = 1435.6194490, shown
// K1+435.619 (a start stored as 824.264 would show K1+435.620).
TEST_F(LeaderLineForm, StartChainageIsStoredUnroundedSoLaterStakesShowTheExactMillimetre)
{
    const TUserDefPoint p[] = {{0, -0.0004}, {0, 500}, {400, 900}};
    TOLines o{TLine()};
    for (int i = 0; i < 2; ++i) {
        TLine l = GetLineFromTwoPoint(p[i], p[i + 1]);
        l.LineGroupUseType = 31;
        SetKey(l, "r1=", i == 1 ? 300 : 0);
        SetKey(l, "r2=", i == 0 ? 300 : 0);
        o.append(l);
    }
    SetKey(o[1], "isRoad=", 1);
    SetKey(o[1], "LineCount=", 2);
    AppendOlinesToMylines(o);
    drive = [&](QDialog& d) {
        auto& fm = dynamic_cast<TLeaderLineForm&>(d);
        fm.StartKm->setText(QStringLiteral("1"));
        fm.StartM->setText(QStringLiteral("200"));
        EXPECT_TRUE(fm.Button4Click());
        return fm.result();
    };
    Open(31);
    ASSERT_EQ(CountOfKind(1605), 1);
    const double tangent = 500.0004 - 300 * std::tan(M_PI / 8);
    const TOLines route = PageObjectOfKind(1605);
    EXPECT_EQ(Key(route[1], "lich0="), 0);
    EXPECT_NEAR(Key(route[1], "m0="), 1200 - tangent, 1e-7);
    EXPECT_NEAR(Key(route[1], "m0="), 824.2636687, 1e-7);

    QStringList labels;
    for (const TOLines& s : GetMylinesOlinesSet())
        if (s.size() > 1 && s[1].LineGroupUseType == 41) {
            QString text;
            GetStakeStrOfStakeLine(s[1], text);
            labels << text;
        }
    EXPECT_TRUE(labels.contains(QStringLiteral("K1+200"))) << labels.join(' ').toStdString();
    EXPECT_TRUE(labels.contains(QStringLiteral("K1+435.619"))) << labels.join(' ').toStdString();
    EXPECT_FALSE(labels.contains(QStringLiteral("K1+435.62"))) << labels.join(' ').toStdString();
}
