// A settlement campaign levelled from a new project in the real windows: the
// indicator line's form makes the campaign, its dialog opens the levelling
// form, whose adjustment report and hand-over fill the campaign's table; the
// campaign is saved, written to the project file and read back from it.
// After the nested dialogs close the main window takes the mouse again.
#include "DocxParagraphs.h"
#include "TaskWindow.h"

#include "ModalDialog.h"
#include "ModalSteps.h"
#include "PageKindCount.h"

#include "forms/MeasuePtFm.h"
#include "forms/remain.h"
#include "levelling/ShuiZhunU1.h"
#include "settlement/ChenJiangP.h"
#include "traverse/PinChaFm.h"
#include "traverse/PinChaYanMiFm1.h"

#include "kernel/LineConstruct.h"
#include "objects/GeoPrimitives.h"
#include "desktop/DefaultProgram.h"
#include "desktop/ExportFiles.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QComboBox>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimeEdit>
#include <QTimer>

namespace {

QString CellText(const QTableWidget* g, int row, int col)
{
    const QTableWidgetItem* it = g->item(row, col);
    return it ? it->text() : QString();
}

// Two bench marks and two new points: A 100 m, B 101 m known.
const QString kCosa = QStringLiteral("A,100.000\nB,101.000\n"
                                     "A,P1,0.503,1.0\nP1,B,0.499,1.0\nP1,P2,0.250,0.5\nP2,B,0.246,0.5");
// The weighted least-squares heights of P1 and P2 (weights 1/L), solved by
// hand from the 2×2 normal equations: 4·P1 − 2·P2 = 200.5086 ... giving
// P1 = 100.502667, P2 = 100.753333.
const QStringList kNames{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("P1"), QStringLiteral("P2")};
const QStringList kHeights{QStringLiteral("100.0000"), QStringLiteral("101.0000"), QStringLiteral("100.5027"),
                           QStringLiteral("100.7533")};

class SettlementLevellingTask : public TaskWindowTest
{
protected:
    // A campaign from the indicator line's form (ribbon 119, two clicks and
    // a double click, then "沉降观测对象(&J)").
    TOLines NewCampaign(const QPoint& from)
    {
        FromIndicator(from, [](TMeasuePtFm& fm) { fm.ButtonSettlement->click(); });
        return PageObjectOfKind(kSettlementProcessKind);
    }
    // Levels the campaign at the pointer: its dialog opens on a double click,
    // the levelling form takes the COSA text, hands its heights over with the
    // date, and the dialog saves them. False when a step did not come round.
    bool LevelCampaign(const TOLines& campaign, const QString& cosa, const QDate& day)
    {
        bool saved = false, done = false;
        WhenUp<TShiJianFm>([&, cosa, day](TShiJianFm& fm) {
            WhenUp<Tshuizhunfm1>([cosa, day](Tshuizhunfm1& lv) {
                lv.PageControl1->setCurrentWidget(lv.tsShuJuFenXi);
                lv.RichEdit1->setPlainText(cosa);
                lv.DateTimePicker1->setDate(day);
                lv.DateTimePicker2->setTime(QTime(9, 0, 0));
                QTest::mouseClick(lv.Button1, Qt::LeftButton);
            });
            QTest::mouseClick(fm.Button15, Qt::LeftButton);
            WhenUp<TShiJianFm>(
                [&](TShiJianFm& again) {
                    QTest::mouseClick(again.Button12, Qt::LeftButton);
                    saved = true;
                },
                50);
            QTimer::singleShot(200, [&] { done = true; });
        });
        OpenAt(Screen(GetLineMiddlePoint(campaign[1])));
        RunUntil(done);
        return saved;
    }
    // Whether the main window takes clicks: a rectangle drawn with clicks
    // that come through the window system, which drops them on a window that
    // a modal dialog blocks.
    bool MainWindowTakesClicks()
    {
        const int before = GetLinesLastIndex(Mylines());
        Exec(38);
        const QPoint c = Surface()->rect().center() + QPoint(0, 150);
        QWidget* top = Surface()->window();
        for (const QPoint& p : {c - QPoint(40, 20), c + QPoint(40, 20)}) {
            QTest::mouseMove(top->windowHandle(), Surface()->mapTo(top, p));
            QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, Surface()->mapTo(top, p));
        }
        Modes().ResetDrawingModesAndSelection();
        return GetLinesLastIndex(Mylines()) > before;
    }
};

} // namespace

TEST_F(SettlementLevellingTask, LevellingHandOverLandsInTheCampaignAndTheMainWindowTakesTheMouseAgain)
{
    ASSERT_EQ(NewCampaign({300, 300}).size() > 1, true);
    ASSERT_EQ(CountOfKind(kSettlementProcessKind), 1);
    const TOLines campaign = PageObjectOfKind(kSettlementProcessKind);

    QStringList report, names, heights;
    bool levellingUp = false, stayed = false, saved = false, done = false;
    QString date, time;
    WhenUp<TShiJianFm>([&](TShiJianFm& fm) {
        WhenUp<Tshuizhunfm1>([&](Tshuizhunfm1& lv) {
            levellingUp = lv.GroupBox1->isEnabled() && lv.Button1->isEnabled();
            lv.PageControl1->setCurrentWidget(lv.tsShuJuFenXi);
            lv.RichEdit1->setFocus();
            lv.RichEdit1->setPlainText(kCosa);
            // 平差计算结果文档: the report window over the levelling form.
            WhenUp<TwordForm>([&](TwordForm& w) {
                report = w.Lines();
                w.close();
            });
            QTest::mouseClick(lv.btnPingChaJiSuan, Qt::LeftButton);
            lv.DateTimePicker1->setDate(QDate(2026, 3, 4));
            lv.DateTimePicker2->setTime(QTime(8, 30, 0));
            QTest::mouseClick(lv.Button1, Qt::LeftButton);
        });
        QTest::mouseClick(fm.Button15, Qt::LeftButton);
        // Back in the event loop: the settlement dialog is still up with the
        // heights handed over, and is saved from there.
        WhenUp<TShiJianFm>(
            [&](TShiJianFm& again) {
                stayed = &again == &fm && again.isVisible();
                for (int r = 1; r < again.StringGrid1->rowCount(); ++r) {
                    names << CellText(again.StringGrid1, r, 1);
                    heights << CellText(again.StringGrid1, r, 4);
                }
                date = CellText(again.StringGrid1, 1, 2);
                time = CellText(again.StringGrid1, 1, 3);
                QTest::mouseClick(again.Button12, Qt::LeftButton);
                saved = true;
            },
            50);
        QTimer::singleShot(200, [&] { done = true; });
    });
    OpenAt(Screen(GetLineMiddlePoint(campaign[1])));
    RunUntil(done);
    EXPECT_TRUE(levellingUp);
    EXPECT_TRUE(saved);
    EXPECT_TRUE(stayed);
    EXPECT_EQ(names, kNames);
    EXPECT_EQ(heights, kHeights);
    EXPECT_EQ(date, QStringLiteral("2026/03/04"));
    EXPECT_EQ(time, QStringLiteral("08:30:00"));
    // The report of the adjustment lists P1 at its adjusted height.
    bool reported = false;
    for (const QString& l : report)
        reported = reported || (l.contains(QStringLiteral("P1")) && l.contains(QStringLiteral("100.5027")));
    EXPECT_TRUE(reported) << report.join(u'\n').toStdString();

    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(MainWindowTakesClicks());

    // The campaign on the page and in the saved project holds the heights.
    auto check = [&](const TOLinesSet& page) {
        int found = 0;
        for (qsizetype i = 1; i < page.size(); ++i) {
            if (page[i].size() < 2 || page[i][1].LineGroupUseType != kSettlementProcessKind)
                continue;
            ++found;
            const TSettlementCampaign c = LoadSettlementCampaign(page[i]);
            EXPECT_EQ(c.Count, 4);
            for (int r = 1; r <= 4; ++r) {
                EXPECT_EQ(c.Table.Cells(1, r), kNames.value(r - 1)) << r;
                EXPECT_EQ(c.Table.Cells(4, r), kHeights.value(r - 1)) << r;
            }
        }
        EXPECT_EQ(found, 1);
    };
    check(GetMylinesOlinesSet());
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath(QStringLiteral("沉降观测.zeri"));
    run.Manager->Hooks().AskSaveFileName = [&](const QString&) { return file; };
    Exec(5); // 保存
    const QString written = run.Manager->CurFileName();
    ASSERT_TRUE(QFileInfo::exists(written)) << written.toStdString() << " " << file.toStdString();
    EXPECT_FALSE(run.Manager->IsNeedSaveProject());
    TOLinesSet onDisk;
    run.Manager->OpenOnePageDataToOlinesSet(written, 1, onDisk);
    check(onDisk);
}

// Every dialog of the surveying tools that opens another modally (the
// result window over the levelling, traverse and rigorous traverse forms):
// the outer one stays up in its loop while the inner is shown and after it
// closes, and once both are closed the main window takes clicks.
TEST_F(SettlementLevellingTask, DialogsOpenedFromSurveyDialogsLeaveTheMainWindowTakingClicks)
{
    const struct
    {
        const char* caption;
        std::function<void(QDialog&)> openInner;
    } cases[] = {
        {"水准网平差",
         [](QDialog& d) {
             auto& lv = dynamic_cast<Tshuizhunfm1&>(d);
             lv.PageControl1->setCurrentWidget(lv.tsShuJuFenXi);
             lv.RichEdit1->setPlainText(kCosa);
             QTest::mouseClick(lv.btnPingChaJiSuan, Qt::LeftButton);
         }},
        {"导线近似平差", [](QDialog& d) { QTest::mouseClick(dynamic_cast<TPinChaFm&>(d).Button3, Qt::LeftButton); }},
        {"导线严密平差",
         [](QDialog& d) { QTest::mouseClick(dynamic_cast<TPinChaYanMiFm1&>(d).Button2, Qt::LeftButton); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        bool outerUp = false, innerUp = false, outerStayed = false, done = false;
        WhenUp<QDialog>([&](QDialog& outer) {
            outerUp = true;
            WhenUp<TwordForm>([&](TwordForm& w) {
                innerUp = !w.Lines().isEmpty();
                w.close();
            });
            c.openInner(outer);
            // Back in the event loop the outer dialog is still the modal one,
            // and the user closes it.
            const QDialog* first = &outer;
            WhenUp<QDialog>(
                [&, first](QDialog& again) {
                    outerStayed = &again == first && again.isVisible();
                    again.reject();
                },
                50);
            QTimer::singleShot(200, [&] { done = true; });
        });
        Pick(118, QString::fromUtf8(c.caption));
        RunUntil(done);
        EXPECT_TRUE(outerUp);
        EXPECT_TRUE(innerUp);
        EXPECT_TRUE(outerStayed);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_TRUE(MainWindowTakesClicks());
    }
}

// The whole task: eleven campaigns ten days apart, each levelled and handed
// over, of a point P1 sinking along s(t) = −t / (0.2 + t/60) mm between two
// bench marks; its series, the code's hyperbola fit and the Word report. By
// hand the hyperbola t/s = a + b·t is the law itself: S∞ = −1/b = −60 mm;
// at day 100 P1 has sunk 100 / (0.2 + 100/60) = 53.57 mm.
TEST_F(SettlementLevellingTask, CampaignsLevelledOneByOneGiveTheSettlementFitAndItsReport)
{
    QTemporaryDir dir;
    SetExportFolder(dir.filePath(QStringLiteral("export")));
    const QDate first(2026, 1, 1);
    TOLines last;
    for (int i = 0; i <= 10; ++i) {
        SCOPED_TRACE(i);
        const double t = 10.0 * i;
        const double h = 100.5 - t / (0.2 + t / 60.0) / 1000.0;
        const QString cosa = QStringLiteral("A,100.000\nB,101.000\nA,P1,%1,1.0\nP1,B,%2,1.0")
                                 .arg(FormatFixed(h - 100, 6), FormatFixed(101 - h, 6));
        const int before = CountOfKind(kSettlementProcessKind);
        NewCampaign({60 + 100 * i, 300}); // left to right, as the series reads them
        ASSERT_EQ(CountOfKind(kSettlementProcessKind), before + 1);
        const TOLinesSet all = ObjectsOnPage(kSettlementProcessKind);
        last = all.last();
        ASSERT_TRUE(LevelCampaign(last, cosa, first.addDays(10 * i)));
        const TSettlementCampaign c = LoadSettlementCampaign(ObjectsOnPage(kSettlementProcessKind).last());
        EXPECT_EQ(c.Table.Cells(4, 3), FormatFixed(h, 4));
    }

    QString final, series100;
    int rows = 0;
    bool done = false;
    WhenUp<TShiJianFm>([&](TShiJianFm& fm) {
        fm.PageControl1->setCurrentWidget(fm.TabSheet2);
        fm.ComboBox1->setCurrentIndex(fm.ComboBox1->findText(QStringLiteral("P1")));
        QTest::mouseClick(fm.Button14, Qt::LeftButton);
        rows = fm.StringGrid2->rowCount() - 1;
        if (fm.Series.Count() == 11)
            series100 = FormatFixed(fm.Series.ChenJiangArray[11], 1);
        fm.ComboBox2->setCurrentIndex(0);
        QTest::mouseClick(fm.Button4, Qt::LeftButton);
        final = fm.Edit1->text();
        QTest::mouseClick(fm.Button1, Qt::LeftButton);
        fm.reject();
        done = true;
    });
    OpenAt(Screen(GetLineMiddlePoint(last[1])));
    RunUntil(done);
    SetExportFolder(QString());
    EXPECT_EQ(rows, 11);
    EXPECT_EQ(series100, QStringLiteral("-53.6"));
    EXPECT_NEAR(final.toDouble(), -60, 0.5);
    ASSERT_EQ(opened.size(), 1);
    const QStringList report = DocxParagraphs(opened[0]);
    EXPECT_TRUE(report.contains(QStringLiteral("点名：P1"))) << report.join(u'|').toStdString();
    // The hyperbola's row carries the final settlement shown in the dialog.
    bool fitted = false;
    for (const QString& p : report)
        fitted = fitted || p == final;
    EXPECT_TRUE(fitted) << final.toStdString() << " " << report.join(u'|').toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("2026/04/11")));
}
