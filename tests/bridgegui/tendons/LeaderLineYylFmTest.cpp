// The tendon dialog opened by a double click on a tendon: a tendon opened
// and rebuilt unchanged keeps every line and key, the lead line it shows
// (corners at the crossing of its lines), builds from turning points and
// from lead-line rows, a radius that does not fit, the property page's
// guards, duct coefficients and strand grades, and the drawn tendon.
#include "PageRender.h"
#include "WorkbookExportScope.h"
#include "DispatchedFormFixture.h"
#include "GirderSegmentFixtures.h"
#include "tendons/LeaderLineYylFm.h"

#include "canvas/Canvas.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kinds/ObjectRenderDispatch.h"
#include "prestress/PsbDesignData.h"
#include "records/DrawContext.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "sections/PsbOlinesDraw.h"
#include "objects/GeoObjects.h"
#include "tendons/LeadLineTendon.h"
#include "LibreOfficeSupport.h"
#include "desktop/DefaultProgram.h"
#include "excel/ExcelOutput.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QTemporaryDir>
#include <QMap>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }

// Every key of a line with its value, and the name between angle brackets:
// what a line holds, whatever order its keys are written in.
QMap<QString, QString> KeyValues(const TLine& l)
{
    QMap<QString, QString> out;
    static const QRegularExpression key(QStringLiteral("([A-Za-z][A-Za-z0-9]*)="));
    const QString text = NumericText(l);
    for (auto it = key.globalMatch(text); it.hasNext();) {
        const QString k = it.next().captured(0);
        out[k] = QString::number(GetLineValue(l, k), 'g', 17);
    }
    const QString all = l.lineStr + l.pageName;
    const qsizetype a = all.indexOf(QLatin1Char('<')), b = all.indexOf(QLatin1Char('>'), a + 1);
    if (a >= 0 && b > a)
        out[QStringLiteral("<>")] = all.mid(a + 1, b - a - 1);
    return out;
}

// A tendon of (0, 0), (10, 2), (20, 0) with R 30 at the corner, with a
// record and the placing and family keys a stored tendon carries.
TOLines StoredTendon()
{
    TOLines t = CreatePrestresedSteelBundleOlinesI({{0, 0, 0, 0, 0}, {10, 2, 0, 30, 0}, {20, 0, 0, 0, 0}});
    TPsbData d;
    d.kDia = 60;
    d.kzhiYingLi = 1302.5;
    d.mozu = 0.17;
    d.pianCha = 0.0015;
    d.sChi = 0.3;
    d.gN = 3;
    d.gshuN = 12;
    d.gshD = 9;
    d.HuiSuo = 0.006;
    d.zlStage = 4;
    d.zlType = 1;
    d.psbClass = 4;
    d.tubeClass = 1;
    d.isOutBeam = 1;
    d.delStage = 9;
    d.fullStage = 2;
    d.beginElement = 7;
    d.secYs = 0.25;
    d.psbName = QStringLiteral("N7");
    SetPsbDataOfOlines(t, d);
    for (const auto& [k, v] : {std::pair{"TYP=", 5.0},
                               {"DisH=", 0.35},
                               {"DingW=", 1.0},
                               {"YZ=", 1.0},
                               {"SGB=", 6.0},
                               {"PJ=", 0.1},
                               {"LH1=", 1.25},
                               {"R=", 8.0}})
        SetLineValue(t[1], QString::fromLatin1(k), v);
    for (qsizetype i = 1; i < t.size(); ++i)
        t[i].LineColor = 255;
    return t;
}

class TendonForm : public DispatchedFormTest<TLeaderLineYylFm>
{
protected:
    TOLines Stored() { return PageObjectOfKind(kTendonKind); }
};

} // namespace

TEST_F(TendonForm, OpenedAndRebuiltUnchangedKeepsEveryLineAndKey)
{
    const TOLines before = StoredTendon();
    AppendOlinesToMylines(before);
    for (const char* button : {"Button6", "Button1"}) {
        OpenKind(kTendonKind, [button](TLeaderLineYylFm& fm) {
            EXPECT_EQ(fm.windowTitle(), QStringLiteral("预应力钢束对象"));
            EXPECT_EQ(fm.PageControl1->currentIndex(), 0);
            // The lead line: two lines, the corner back at (10, 2).
            ASSERT_EQ(fm.Olines.size(), 3);
            EXPECT_EQ(Key(fm.Olines[1], "LineCount="), 2);
            EXPECT_EQ(Key(fm.Olines[1], "csCount="), 0);
            EXPECT_NEAR(GetLineEndPoint(fm.Olines[1]).X, 10, 1e-9);
            EXPECT_NEAR(GetLineEndPoint(fm.Olines[1]).Y, 2, 1e-9);
            EXPECT_EQ(fm.leaderLineParaGrid->item(2, 1)->text(), QStringLiteral("10"));
            EXPECT_EQ(fm.leaderLineParaGrid->item(2, 2)->text(), QStringLiteral("2"));
            EXPECT_EQ(fm.leaderLineParaGrid->item(2, 3)->text(), QStringLiteral("30"));
            EXPECT_EQ(fm.tunnPointCountEdit3->value(), 3);
            EXPECT_EQ(fm.SpinEdit1->value(), 2);
            EXPECT_EQ(fm.StringGrid3->item(1, 2)->text(), QStringLiteral("11.3099"));
            EXPECT_EQ(fm.StringGrid3->item(1, 3)->text(), QStringLiteral("30"));
            // The property page shows the stored record.
            EXPECT_EQ(fm.ComboBox1->currentIndex(), 3);
            EXPECT_EQ(fm.Edit14->text(), QStringLiteral("1302.5"));
            EXPECT_EQ(fm.Edit5->text(), QStringLiteral("0.17"));
            EXPECT_EQ(fm.ComboBox4->currentIndex(), 1);
            EXPECT_EQ(fm.SpinEdit9->value(), 4);
            EXPECT_EQ(fm.N1->text(), QStringLiteral("N7"));
            EXPECT_EQ(fm.edt1->text(), QStringLiteral("0.1"));
            EXPECT_TRUE(fm.rb4->isChecked());
            EXPECT_EQ(fm.ComboBox8->currentIndex(), 1);
            // "TYP=" 5 opens its family page with its keys.
            EXPECT_TRUE(fm.PageControl1->isTabVisible(10));
            EXPECT_FALSE(fm.PageControl1->isTabVisible(1));
            EXPECT_EQ(fm.FamilyEdits[5][QStringLiteral("LH1=")]->text(), QStringLiteral("1.25"));
            (QString::fromLatin1(button) == u"Button6" ? fm.Button6 : fm.Button1)->click();
        });
        const TOLines after = Stored();
        ASSERT_EQ(after.size(), before.size()) << button;
        for (qsizetype i = 1; i < before.size(); ++i) {
            EXPECT_EQ(KeyValues(after[i]), KeyValues(before[i])) << button << " line " << i;
            EXPECT_EQ(after[i].LineGroupUseType, kTendonKind);
            EXPECT_EQ(after[i].LineColor, 255);
            for (int p = 0; p < 2; ++p) {
                EXPECT_NEAR(after[i].Points[p].X, before[i].Points[p].X, 1e-9) << button << " line " << i;
                EXPECT_NEAR(after[i].Points[p].Y, before[i].Points[p].Y, 1e-9) << button << " line " << i;
            }
            EXPECT_NEAR(after[i].r, before[i].r, 1e-9);
            EXPECT_NEAR(after[i].po.X, before[i].po.X, 1e-9);
            EXPECT_NEAR(after[i].po.Y, before[i].po.Y, 1e-9);
        }
        EXPECT_EQ(GetMylinesOlinesSetOfUseType(kTendonKind).size(), 2) << "the tendon is replaced, not added";
    }
}

TEST_F(TendonForm, BuildsFromTurningPointsAndFromRows)
{
    // A tendon of two straight lines is edited into the designed ones.
    AppendOlinesToMylines(CreatePrestresedSteelBundleOlinesI({{0, 0, 0, 0, 0}, {5, 0, 0, 0, 0}, {5, 5, 0, 0, 0}}));
    OpenKind(kTendonKind, [](TLeaderLineYylFm& fm) {
        fm.tunnPointCountEdit3->setValue(3);
        const double pts[3][3] = {{0, 0, 0}, {10, 2, 30}, {20, 0, 0}};
        for (int i = 0; i < 3; ++i)
            for (int c = 0; c < 3; ++c)
                fm.leaderLineParaGrid->item(i + 1, c + 1)->setText(QString::number(pts[i][c]));
        fm.Button1->click();
    });
    TOLines t = Stored();
    ASSERT_EQ(t.size(), 4);
    EXPECT_TRUE(IsCurvedLine(t[2]));
    EXPECT_NEAR(std::fabs(t[2].r), 30, 1e-9);
    EXPECT_EQ(Key(t[1], "csCount="), 3);
    EXPECT_EQ(Key(t[1], "LineCount="), 0);
    EXPECT_EQ(Key(t[1], "kzhiYingLi="), 1358); // the property page's start value
    for (qsizetype i = 1; i < t.size(); ++i)
        EXPECT_EQ(t[i].LineColor, 255);

    // Radius 0: two lines.
    OpenKind(kTendonKind, [](TLeaderLineYylFm& fm) {
        fm.leaderLineParaGrid->item(2, 3)->setText(QStringLiteral("0"));
        fm.Button1->click();
    });
    t = Stored();
    ASSERT_EQ(t.size(), 3);
    EXPECT_FALSE(IsCurvedLine(t[1]) || IsCurvedLine(t[2]));

    // Rows (10, 0, 5), (10, 90, 0) from the tendon's start (0, 0).
    OpenKind(kTendonKind, [](TLeaderLineYylFm& fm) {
        const double rows[2][3] = {{10, 0, 5}, {10, 90, 0}};
        fm.SpinEdit1->setValue(2);
        for (int i = 0; i < 2; ++i)
            for (int c = 0; c < 3; ++c)
                fm.StringGrid3->item(i + 1, c + 1)->setText(QString::number(rows[i][c]));
        fm.Button6->click();
    });
    t = Stored();
    ASSERT_EQ(t.size(), 4);
    EXPECT_NEAR(GetLineEndPoint(t[1]).X, 5, 1e-9);
    EXPECT_NEAR(std::fabs(t[2].r), 5, 1e-9);
    EXPECT_NEAR(GetLineEndPoint(t[3]).X, 10, 1e-9);
    EXPECT_NEAR(GetLineEndPoint(t[3]).Y, 10, 1e-9);
    const TOLines lead = GetTendonLeadLine(t);
    ASSERT_EQ(lead.size(), 3);
    EXPECT_NEAR(GetLineEndPoint(lead[1]).X, 10, 1e-9);
    EXPECT_NEAR(GetLineEndPoint(lead[1]).Y, 0, 1e-9);
}

TEST_F(TendonForm, RadiusThatDoesNotFitIsReportedAndThePageKept)
{
    AppendOlinesToMylines(StoredTendon());
    const TOLines before = Stored();
    OpenKind(kTendonKind, [](TLeaderLineYylFm& fm) {
        fm.leaderLineParaGrid->item(2, 3)->setText(QStringLiteral("100"));
        fm.Button1->click();
    });
    EXPECT_TRUE(MessageRecorder::current()->lastText().contains(QStringLiteral("第1段导线")))
        << MessageRecorder::current()->lastText().toStdString();
    const TOLines after = Stored();
    ASSERT_EQ(after.size(), before.size());
    for (qsizetype i = 1; i < after.size(); ++i)
        EXPECT_EQ(KeyValues(after[i]), KeyValues(before[i]));
}

TEST_F(TendonForm, PropertyPageGuardsAndPresets)
{
    AppendOlinesToMylines(StoredTendon());
    OpenKind(kTendonKind, [](TLeaderLineYylFm& fm) {
        // Typed texts that are not numbers, and negative numbers in the
        // duct diameter and the control stress, go back to the text before.
        const struct
        {
            QLineEdit* edit;
            const char* typed;
            const char* shown;
        } cases[] = {{fm.Edit14, "12a", "1302.5"},   {fm.Edit14, "-5", "1302.5"}, {fm.Edit14, "1395", "1395"},
                     {fm.Edit14, "x", "1395"},       {fm.Edit11, "-1", "60"},     {fm.Edit11, "+", "+"},
                     {fm.Edit16, "-0.002", "-0.002"}};
        for (const auto& c : cases) {
            QTest::mouseClick(c.edit, Qt::LeftButton);
            c.edit->setText(QString::fromLatin1(c.typed));
            emit c.edit->textEdited(c.edit->text());
            EXPECT_EQ(c.edit->text(), QString::fromLatin1(c.shown)) << c.typed;
        }
        // Duct presets, and a threaded bar in a plastic duct.
        const struct
        {
            int tube;
            bool threaded;
            const char *k, *mu;
        } presets[] = {{2, false, "0.003", "0.35"}, {3, false, "0.001", "0.25"}, {1, true, "0.0015", "0"}};
        for (const auto& p : presets) {
            if (p.threaded) {
                fm.ComboBox1->addItem(GetPsbDesignData(47).psbStr);
                fm.ComboBox1->setCurrentIndex(fm.ComboBox1->count() - 1);
            }
            fm.ComboBox4->setCurrentIndex(p.tube);
            emit fm.ComboBox4->activated(p.tube);
            EXPECT_EQ(fm.Edit6->text(), QString::fromLatin1(p.k)) << p.tube;
            EXPECT_EQ(fm.Edit5->text(), QString::fromLatin1(p.mu)) << p.tube;
        }
    });
}

// The strand list shows the grade of the stored steel class and writes the
// class back: its own when the grade stays, the same strand of the new grade
// else; a steel of no listed grade is listed as itself and kept.
TEST_F(TendonForm, StrandListFollowsTheSteelClass)
{
    const struct
    {
        int stored, pick, written;
    } cases[] = {{4, 3, 4}, {4, 2, 3}, {3, 2, 3}, {47, 4, 47}};
    for (const auto& c : cases) {
        ClearMylinesStore();
        TOLines t = StoredTendon();
        SetLineValue(t[1], QStringLiteral("psbClass="), c.stored);
        AppendOlinesToMylines(t);
        OpenKind(kTendonKind, [&c](TLeaderLineYylFm& fm) {
            if (c.stored == 47) {
                EXPECT_EQ(fm.ComboBox1->count(), 5);
                EXPECT_TRUE(fm.ComboBox1->currentText().contains(QStringLiteral("螺纹")));
            }
            fm.ComboBox1->setCurrentIndex(c.pick);
            fm.Button6->click();
        });
        EXPECT_EQ(Key(Stored()[1], "psbClass="), c.written) << c.stored << " " << c.pick;
    }
}

TEST_F(TendonForm, LeadLineAt300DegreesListedAsMinus60)
{
    const double a = 300 * std::numbers::pi / 180;
    AppendOlinesToMylines(
        CreatePrestresedSteelBundleOlinesI({{0, 0, 0, 0, 0}, {4 * std::cos(a), 4 * std::sin(a), 0, 0, 0}}));
    OpenKind(kTendonKind, [](TLeaderLineYylFm& fm) {
        EXPECT_EQ(fm.StringGrid3->item(1, 2)->text(), QStringLiteral("-60"));
        EXPECT_EQ(fm.StringGrid3->item(1, 1)->text(), QStringLiteral("4"));
        // A letter in the radius column becomes "0".
        fm.StringGrid3->item(1, 3)->setText(QStringLiteral("q"));
        EXPECT_EQ(fm.StringGrid3->item(1, 3)->text(), QStringLiteral("0"));
    });
}

TEST_F(TendonForm, TurningPointRowsInsertedAndDeleted)
{
    AppendOlinesToMylines(StoredTendon());
    OpenKind(kTendonKind, [](TLeaderLineYylFm& fm) {
        fm.leaderLineParaGridSelectCell(2, 1);
        fm.Button11->click();
        EXPECT_EQ(fm.tunnPointCountEdit3->value(), 4);
        QStringList xs, labels;
        for (int i = 1; i <= 4; ++i) {
            xs << fm.leaderLineParaGrid->item(i, 1)->text();
            labels << fm.leaderLineParaGrid->item(i, 0)->text();
        }
        EXPECT_EQ(xs, (QStringList{"0", "0", "10", "20"}));
        EXPECT_EQ(labels, (QStringList{"  序号：1", "  序号：2", "  序号：3", "  序号：4"}));
        fm.leaderLineParaGridSelectCell(1, 1);
        fm.Button12->click();
        EXPECT_EQ(fm.tunnPointCountEdit3->value(), 3);
        EXPECT_EQ(fm.leaderLineParaGrid->item(1, 1)->text(), QStringLiteral("0"));
        EXPECT_EQ(fm.leaderLineParaGrid->item(2, 1)->text(), QStringLiteral("10"));
        // Built from the rows left: (0, 0), (10, 2) with R 30, (20, 0).
        fm.Button1->click();
    });
    EXPECT_EQ(Stored().size(), 4);
}

// A click on the refused radius cell of the first turning point still
// selects that row: a row added next goes in before it.
TEST_F(TendonForm, RefusedRadiusCellStillSelectsItsRow)
{
    AppendOlinesToMylines(StoredTendon());
    OpenKind(kTendonKind, [](TLeaderLineYylFm& fm) {
        QTableWidget* g = fm.leaderLineParaGrid;
        const auto click = [g](int row, int col) {
            g->scrollToItem(g->item(row, col));
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(row, col)).center());
        };
        click(3, 1);
        click(1, 3);
        EXPECT_EQ(g->currentColumn(), 2);
        fm.Button11->click();
        QStringList xs;
        for (int i = 1; i <= 4; ++i)
            xs << g->item(i, 1)->text();
        EXPECT_EQ(xs, (QStringList{"0", "0", "10", "20"}));
    });
}

// Steps numbered from 150 by the batch tool stay 150 when the tendon is
// opened and rebuilt.
TEST_F(TendonForm, StageBeyondTheBoxRangeIsKept)
{
    AppendOlinesToMylines(StoredTendon());
    OpenKind(kTendonKind, [](TLeaderLineYylFm& fm) {
        fm.SpinEdit3->setValue(150);
        fm.btn2->click();
    });
    ASSERT_EQ(Key(Stored()[1], "sgb="), 150);
    OpenKind(kTendonKind, [](TLeaderLineYylFm& fm) {
        EXPECT_EQ(fm.SpinEdit9->value(), 150);
        fm.Button6->click();
        EXPECT_EQ(fm.result(), QDialog::Accepted);
    });
    EXPECT_EQ(Key(Stored()[1], "sgb="), 150);
}

TEST_F(TendonForm, FamilyPagesAndDrawing)
{
    // Rising 0.31: the web-tendon pages; 0.3: none.
    for (double rise : {0.31, 0.3}) {
        ClearMylinesStore();
        AppendOlinesToMylines(
            CreatePrestresedSteelBundleOlinesI({{0, 0, 0, 0, 0}, {3, rise, 0, 0.5, 0}, {10, rise, 0, 0, 0}}));
        OpenKind(kTendonKind, [rise](TLeaderLineYylFm& fm) {
            EXPECT_EQ(fm.PageControl1->isTabVisible(1), rise > 0.305) << rise;
            EXPECT_EQ(fm.PageControl1->isTabVisible(12), rise > 0.305) << rise;
            EXPECT_EQ(Key(fm.Olines[1], "TYP="), rise > 0.305 ? 1 : 0);
        });
        EXPECT_EQ(Key(Stored()[1], "TYP="), 0) << "the page keeps the tendon until a command writes it";
    }

    // The drawn tendon: the line, the arc under the corner and the line.
    ClearMylinesStore();
    AppendOlinesToMylines(StoredTendon());
    TDrawContext view;
    view.Scale = 0.05;
    view.X0 = -1;
    view.Y0 = -3;
    view.Width = 440;
    view.Height = 120;
    DrawContextScope scope(view);
    QImage image = DrawInCurrentView(GetMylinesOlinesSet(), 440, 120);
    OpenKind(kTendonKind, [](TLeaderLineYylFm& fm) {
        fm.resize(760, 620);
        for (int page : {8, 0, 2}) {
            fm.PageControl1->setCurrentIndex(page);
            const QImage shot = fm.grab().toImage();
            if (qEnvironmentVariableIsSet("TARVOLA_TEST_IMAGES"))
                shot.save(qEnvironmentVariable("TARVOLA_TEST_IMAGES") +
                          QStringLiteral("/tendon-form-%1.png").arg(page));
        }
    });
    if (qEnvironmentVariableIsSet("TARVOLA_TEST_IMAGES"))
        image.save(qEnvironmentVariable("TARVOLA_TEST_IMAGES") + QStringLiteral("/tendon.png"));
    // Column x = 10: the curve passes E = 0.594 below the corner (10, 2).
    const auto col = [&](double x) { return int((x - view.X0) / view.Scale); };
    const auto rowOf = [&](double y) { return view.Height - (y - view.Y0) / view.Scale; };
    QList<int> red;
    for (int y = 0; y < image.height(); ++y)
        if (qRed(image.pixel(col(10), y)) > 200 && qGreen(image.pixel(col(10), y)) < 80)
            red << y;
    ASSERT_FALSE(red.isEmpty());
    const double E = 30 * (1 / std::cos(std::atan(0.2)) - 1);
    EXPECT_NEAR(red.first(), rowOf(2 - E), 3);
    EXPECT_GT(red.first(), rowOf(2) + 5);
}

// The display side is set on every tendon in the frame around the tendon,
// in place; the label choice goes to the display control.
TEST_F(TendonForm, DisplaySideOfTheFramedTendonsAndTheLabelChoice)
{
    TOLines frame = RectOutline(-1, 5, 40, 10);
    for (qsizetype i = 1; i < frame.size(); ++i)
        frame[i].LineGroupUseType = kRectangleKind;
    AppendOlinesToMylines(frame);
    AppendOlinesToMylines(StoredTendon());
    AppendOlinesToMylines(MoveOlinesByOffset(StoredTendon(), 0, -2));
    AppendOlinesToMylines(MoveOlinesByOffset(StoredTendon(), 100, 0)); // outside the frame
    OpenKind(kTendonKind, [](TLeaderLineYylFm& fm) {
        fm.RadioGroup1->button(5)->click();
        EXPECT_EQ(Key(DisplayControlLine(), "SHY="), 5);
        fm.ComboBox8->setCurrentIndex(0);
        emit fm.ComboBox8->activated(0);
        EXPECT_EQ(fm.result(), QDialog::Accepted);
    });
    QList<double> sides;
    for (const TOLines& t : GetMylinesOlinesSetOfUseType(kTendonKind))
        if (t.size() > 1)
            sides << Key(t[1], "YZ=");
    std::sort(sides.begin(), sides.end());
    EXPECT_EQ(sides, (QList<double>{0, 0, 1}));
    SetLineValue(DisplayControlLine(), QStringLiteral("SHY="), 0);
}

TEST_F(TendonForm, BatchGridsTakeRowsFromASpreadsheetAndWriteAWorkbook)
{
    AppendOlinesToMylines(StoredTendon());
    QTemporaryDir dir;
    QStringList opened;
    const TWorkbookExportScope workbooks(dir.path(), opened);
    OpenKind(kTendonKind, [](TLeaderLineYylFm& fm) {
        const auto action = [](QMenu* m, const QString& text) -> QAction* {
            for (QAction* a : m->actions())
                if (a->text() == text)
                    return a;
            return nullptr;
        };
        QAction* rows = action(fm.PopupMenu1, QStringLiteral("从Excel粘贴数据"));
        QAction* column = action(fm.PopupMenu1, QStringLiteral("从Excel粘贴单列数据"));
        QAction* out = action(fm.PopupMenu1, QStringLiteral("导出到Excel"));
        ASSERT_TRUE(rows && column && out);
        EXPECT_EQ(fm.StringGrid2->contextMenuPolicy(), Qt::CustomContextMenu);
        QTableWidget* g = fm.StringGrid2;
        // One line changes nothing.
        QGuiApplication::clipboard()->setText(QStringLiteral("1\t2\t3\t4\t5\n"));
        rows->trigger();
        EXPECT_EQ(fm.PsbDataType, 0);
        EXPECT_EQ(g->rowCount(), 2);
        // Two lines of seven numbers, blank lines between: layout 2, two rows.
        QGuiApplication::clipboard()->setText(
            QStringLiteral("1\t2\t3\t4\t5\t6\t7\r\n\r\n\t\t\r\n8\t9\t10\t11\t12\t13\t14\r\n"));
        rows->trigger();
        EXPECT_EQ(fm.PsbDataType, 2);
        EXPECT_EQ(g->rowCount(), 3);
        EXPECT_EQ(g->columnCount(), 8);
        EXPECT_EQ(g->item(0, 7)->text(), QStringLiteral("H0"));
        EXPECT_EQ(g->item(2, 7)->text(), QStringLiteral("14"));
        // Two lines of five: layout 1.
        QGuiApplication::clipboard()->setText(QStringLiteral("0.5\t0.56\t3\t1.2\t30\n0.7\t0.36\t3.5\t1.4\t30\n"));
        rows->trigger();
        EXPECT_EQ(fm.PsbDataType, 1);
        ASSERT_EQ(g->rowCount(), 3);
        EXPECT_EQ(g->columnCount(), 6);
        EXPECT_EQ(g->item(1, 0)->text(), QStringLiteral("1"));
        EXPECT_EQ(g->item(2, 2)->text(), QStringLiteral("0.36"));
        // One column into the current one, "0" where the block runs short.
        g->setCurrentCell(1, 5);
        QGuiApplication::clipboard()->setText(QStringLiteral("25\n"));
        column->trigger();
        EXPECT_EQ(g->item(1, 5)->text(), QStringLiteral("25"));
        EXPECT_EQ(g->item(2, 5)->text(), QStringLiteral("0"));
        out->trigger();
    });
    const QString written = OutputWorkbookPath();
    ASSERT_EQ(opened.size(), 1);
    // What a spreadsheet program reads: the workbook's serial column, then
    // the grid's columns from column 1, numbers shown to three decimals.
    if (LibreOfficeProgram().isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed";
    const QString csv =
        ConvertWithLibreOffice(written, QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"), dir.path());
    ASSERT_FALSE(csv.isEmpty());
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("序号,X1,H0,X2,H1,R"))) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("1,0.500,0.560,3.000,1.200,25"))) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("2,0.700,0.360,3.500,1.400,0"))) << lines[2].toStdString();
}

// 关闭(C) closes the form and keeps the tendon; the batch edit offers the
// control stress the form shows, not a figure of its own.
TEST_F(TendonForm, CloseButtonClosesAndTheBatchEditOffersTheShownStress)
{
    AppendOlinesToMylines(StoredTendon());
    const TOLines before = Stored();
    bool closed = false;
    QString shown, offered;
    OpenKind(kTendonKind, [&](TLeaderLineYylFm& fm) {
        shown = fm.Edit14->text();
        offered = fm.Edit7->text();
        QPushButton* close = nullptr;
        for (QPushButton* b : fm.findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("关闭(&C)"))
                close = b;
        ASSERT_NE(close, nullptr);
        fm.show();
        QTest::mouseClick(close, Qt::LeftButton);
        closed = !fm.isVisible() && fm.result() == QDialog::Rejected;
    });
    EXPECT_TRUE(closed);
    EXPECT_EQ(shown, QStringLiteral("1302.5"));
    EXPECT_EQ(offered, shown);
    EXPECT_EQ(Stored().size(), before.size());
}
