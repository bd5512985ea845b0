// The Gauss projection dialog opened from the tools gallery: forward values
// against an independent transverse Mercator series, the inverse and the zone
// change back to the input, central meridians with minutes, the file import
// and the stop at a cell that is not a number.
#include "WorkbookExportScope.h"
#include "LibreOfficeSupport.h"
#include "GalleryPick.h"
#include "commands/RibbonRegisterCommand.h"
#include "formhost/FormRunner.h"
#include "commands/UIRibbonCommandManger.h"
#include "mainwindow/MainUnit.h"

#include "projection/GaoSiHuanDaFm.h"
#include "projection/GaoSiHuanDaP.h"

#include "desktop/DefaultProgram.h"
#include "excel/ExcelOutput.h"
#include "project/ProjectManagerEx.h"
#include "workbook/WorkbookReader.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>
#include <utility>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// Northing and easting of latitude B and longitude difference l (radians)
// by the series of Snyder's "Map Projections" with scale 1 on the meridian.
std::pair<double, double> SnyderForward(double a, double f, double B, double l)
{
    const double e2 = f * (2 - f), e4 = e2 * e2, e6 = e4 * e2, ep2 = e2 / (1 - e2);
    const double N = a / std::sqrt(1 - e2 * std::sin(B) * std::sin(B));
    const double T = std::tan(B) * std::tan(B), C = ep2 * std::cos(B) * std::cos(B), A = l * std::cos(B);
    const double M = a * ((1 - e2 / 4 - 3 * e4 / 64 - 5 * e6 / 256) * B -
                          (3 * e2 / 8 + 3 * e4 / 32 + 45 * e6 / 1024) * std::sin(2 * B) +
                          (15 * e4 / 256 + 45 * e6 / 1024) * std::sin(4 * B) - 35 * e6 / 3072 * std::sin(6 * B));
    const double x = M + N * std::tan(B) *
                             (A * A / 2 + (5 - T + 9 * C + 4 * C * C) * std::pow(A, 4) / 24 +
                              (61 - 58 * T + T * T + 600 * C - 330 * ep2) * std::pow(A, 6) / 720);
    const double y =
        N * (A + (1 - T + C) * std::pow(A, 3) / 6 + (5 - 18 * T + T * T + 72 * C - 58 * ep2) * std::pow(A, 5) / 120);
    return {x, y};
}

QString Cell(const QTableWidget* g, int r, int c)
{
    const QTableWidgetItem* it = g->item(r, c);
    return it ? it->text() : QString();
}

void Put(QTableWidget* g, int r, const QStringList& cells)
{
    for (int c = 0; c < cells.size(); ++c)
        g->setItem(r, c, new QTableWidgetItem(cells[c]));
}

class GaussDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MessageRecorder::current()->clear();
        pm.CreateNewProject(QStringLiteral("工程1.zeri"));
        RegisterUIRibbonCommandManger();
        ReigisterUICommand();
        m_old = SetFormRunner([this](QDialog& d) {
            auto* fm = dynamic_cast<TGaoSiHuanDaiFm*>(&d);
            EXPECT_NE(fm, nullptr);
            ++shown;
            return fm && drive ? drive(*fm) : int(QDialog::Rejected);
        });
        m_oldOpen = TGaoSiHuanDaiFm::OpenFileName();
    }
    void TearDown() override
    {
        TGaoSiHuanDaiFm::OpenFileName() = m_oldOpen;
        SetFormRunner(m_old);
        UnregisterUIRibbonCommandManger();
    }
    void Pick() { PickGalleryItem(118, QStringLiteral("高斯坐标换算"), 5); }

    TProjectManager pm;
    TMainForm form{pm};
    std::function<int(TGaoSiHuanDaiFm&)> drive;
    int shown = 0;

private:
    TFormRunner m_old;
    std::function<QString(QWidget*, const QString&, const QString&)> m_oldOpen;
};

} // namespace

TEST_F(GaussDialog, ForwardMatchesAnIndependentSeriesAndInverseAndZoneChangeGiveTheInputBack)
{
    drive = [](TGaoSiHuanDaiFm& fm) {
        EXPECT_EQ(fm.windowTitle(), QStringLiteral("高斯投影正反算"));
        EXPECT_EQ(fm.ComboBox1->currentText(), QStringLiteral("克拉索夫斯基椭球"));
        EXPECT_EQ(fm.Edit1->text(), QStringLiteral("6378245"));
        EXPECT_EQ(fm.Edit2->text(), QStringLiteral("298.3"));
        fm.ComboBox1->setCurrentIndex(0);
        EXPECT_TRUE(fm.Edit1->text().isEmpty() && fm.Edit2->text().isEmpty());
        fm.ComboBox1->setCurrentIndex(3);
        EXPECT_EQ(fm.Edit2->text(), QStringLiteral("298.257223563"));
        fm.ComboBox1->setCurrentIndex(1);

        // The first example of each tab is loaded: the plane points are the projected geodetic ones.
        EXPECT_EQ(fm.SpinEdit[1]->value(), 4);
        EXPECT_EQ(Cell(fm.StringGrid[1], 4, 0), QStringLiteral("GP04"));
        EXPECT_EQ(Cell(fm.StringGrid[3], 1, 0), QStringLiteral("GP01"));
        EXPECT_EQ(Cell(fm.StringGrid[5], 4, 2), QStringLiteral("499989.1674"));
        EXPECT_TRUE(fm.Button2Click());
        for (int r = 1; r <= 4; ++r)
            for (int c = 1; c <= 2; ++c)
                EXPECT_NEAR(StrToFloat(Cell(fm.StringGrid[2], r, c)), StrToFloat(Cell(fm.StringGrid[3], r, c)), 5e-3)
                    << r;

        // Forward: L 112°30', B 30°30' about the meridian 111.
        fm.SpinEdit[1]->setValue(1);
        EXPECT_EQ(fm.StringGrid[1]->rowCount(), 2);
        Put(fm.StringGrid[1], 1, {QStringLiteral("P1"), QStringLiteral("112.3"), QStringLiteral("30.3")});
        EXPECT_TRUE(fm.Button2Click());
        const auto [x, y] = SnyderForward(6378245, 1 / 298.3, 30.5 * M_PI / 180, 1.5 * M_PI / 180);
        EXPECT_EQ(Cell(fm.StringGrid[2], 1, 0), QStringLiteral("P1"));
        EXPECT_NEAR(StrToFloat(Cell(fm.StringGrid[2], 1, 1)), x, 5e-3);
        EXPECT_NEAR(StrToFloat(Cell(fm.StringGrid[2], 1, 2)), y + 500000, 5e-3);

        // Inverse of that result: both angles back within 0.0001".
        fm.PageControl1->setCurrentIndex(1);
        fm.SpinEdit[2]->setValue(1);
        Put(fm.StringGrid[3], 1, {QStringLiteral("P1"), Cell(fm.StringGrid[2], 1, 1), Cell(fm.StringGrid[2], 1, 2)});
        EXPECT_TRUE(fm.Button2Click());
        EXPECT_NEAR(PackedDmsToDegree(StrToFloat(Cell(fm.StringGrid[4], 1, 1))), 112.5, 1e-4 / 3600);
        EXPECT_NEAR(PackedDmsToDegree(StrToFloat(Cell(fm.StringGrid[4], 1, 2))), 30.5, 1e-4 / 3600);
        EXPECT_EQ(Cell(fm.StringGrid[4], 1, 1).section(QLatin1Char('.'), 1).size(), 9);
        // The results show whole in their columns ("112.300000000", not "112.3000…").
        fm.show();
        for (int c = 1; c < 3; ++c) {
            const QTableWidget* g = fm.StringGrid[4];
            EXPECT_GE(g->columnWidth(c), static_cast<const QAbstractItemView*>(g)->sizeHintForColumn(c)) << c;
            EXPECT_GT(g->columnWidth(c), g->fontMetrics().horizontalAdvance(Cell(g, 1, c))) << c;
        }
        // ... and the last column (纬度B°) lies whole inside the grid's view.
        QApplication::processEvents();
        for (const QTableWidget* g : {fm.StringGrid[3], fm.StringGrid[4]})
            EXPECT_LE(g->columnViewportPosition(2) + g->columnWidth(2), g->viewport()->width())
                << Cell(g, 0, 2).toStdString();
        fm.hide();

        // Zone change onto the same meridian gives the input back; onto 112°30' the easting is the constant.
        fm.PageControl1->setCurrentIndex(2);
        fm.SpinEdit[3]->setValue(1);
        Put(fm.StringGrid[5], 1, {QStringLiteral("P1"), Cell(fm.StringGrid[2], 1, 1), Cell(fm.StringGrid[2], 1, 2)});
        fm.Edit6->setText(QStringLiteral("111"));
        EXPECT_TRUE(fm.Button2Click());
        EXPECT_NEAR(StrToFloat(Cell(fm.StringGrid[6], 1, 1)), StrToFloat(Cell(fm.StringGrid[5], 1, 1)), 1e-3);
        EXPECT_NEAR(StrToFloat(Cell(fm.StringGrid[6], 1, 2)), StrToFloat(Cell(fm.StringGrid[5], 1, 2)), 1e-3);
        fm.Edit6->setText(QStringLiteral("112.30"));
        EXPECT_TRUE(fm.Button2Click());
        EXPECT_NEAR(StrToFloat(Cell(fm.StringGrid[6], 1, 2)), 500000, 1e-3);
        const auto [x0, y0] = SnyderForward(6378245, 1 / 298.3, 30.5 * M_PI / 180, 0);
        EXPECT_NEAR(StrToFloat(Cell(fm.StringGrid[6], 1, 1)), x0, 5e-3);

        // The forward tab takes a central meridian with minutes too.
        fm.PageControl1->setCurrentIndex(0);
        fm.Edit3->setText(QStringLiteral("112.30"));
        EXPECT_TRUE(fm.Button2Click());
        EXPECT_EQ(Cell(fm.StringGrid[2], 1, 2), QStringLiteral("500000.0000"));
        return int(QDialog::Rejected);
    };
    Pick();
    EXPECT_EQ(shown, 1);
}

TEST_F(GaussDialog, ImportFillsTheGridAndABadCellStopsTheComputation)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("p.BL"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Names in the ANSI code page (GB18030), as the surveying programs write them.
        f.write("A,112.3,30.3\r\n\r\nB,112.3\r\n\xbc\xd7\r\nD,112.3,30.3,9\r\n");
    }
    QStringList asked;
    TGaoSiHuanDaiFm::OpenFileName() = [&](QWidget*, const QString& title, const QString& filter) {
        asked << title << filter;
        return asked.size() > 2 ? dir.filePath(QStringLiteral("missing.BL")) : file;
    };
    drive = [&](TGaoSiHuanDaiFm& fm) {
        fm.Button1->click();
        EXPECT_EQ(asked.value(0), QStringLiteral("导入高斯正算数据"));
        EXPECT_TRUE(asked.value(1).contains(QStringLiteral("*.BL")));
        EXPECT_EQ(fm.SpinEdit[1]->value(), 4);
        const QStringList rows[] = {{QStringLiteral("A"), QStringLiteral("112.3"), QStringLiteral("30.3")},
                                    {QStringLiteral("B"), QStringLiteral("112.3"), QString()},
                                    {QStringLiteral("甲"), QString(), QString()},
                                    {QStringLiteral("D"), QStringLiteral("112.3"), QStringLiteral("30.3")}};
        for (int r = 1; r <= 4; ++r)
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(Cell(fm.StringGrid[1], r, c), rows[r - 1][c]) << r << "," << c;
        // A file that cannot be read leaves the grid as it was and says so.
        MessageRecorder::current()->clear();
        fm.Button1->click();
        EXPECT_EQ(fm.SpinEdit[1]->value(), 4);
        EXPECT_EQ(Cell(fm.StringGrid[1], 1, 0), QStringLiteral("A"));
        EXPECT_TRUE(MessageRecorder::current()->lastText().contains(QStringLiteral("missing.BL")))
            << MessageRecorder::current()->lastText().toStdString();

        // Row 2 lacks its latitude: the refusal names its cell, and no row
        // is written before every row is read.
        EXPECT_FALSE(fm.Button2Click());
        EXPECT_TRUE(MessageRecorder::current()->lastText().startsWith(QStringLiteral("第2行")))
            << MessageRecorder::current()->lastText().toStdString();
        EXPECT_TRUE(Cell(fm.StringGrid[2], 1, 1).isEmpty());
        EXPECT_TRUE(Cell(fm.StringGrid[2], 2, 1).isEmpty());
        return int(QDialog::Rejected);
    };
    Pick();
    EXPECT_EQ(shown, 1);
}

TEST_F(GaussDialog, ResultWorkbookHoldsThePointsAndTheParameters)
{
    QTemporaryDir dir;
    QStringList opened;
    const TWorkbookExportScope workbooks(dir.path(), opened);
    drive = [&](TGaoSiHuanDaiFm& fm) {
        fm.SpinEdit[1]->setValue(1);
        Put(fm.StringGrid[1], 1, {QStringLiteral("P1"), QStringLiteral("112.3"), QStringLiteral("30.3")});
        EXPECT_TRUE(fm.Button2Click());
        EXPECT_TRUE(fm.Button3Click());
        fm.PageControl1->setCurrentIndex(2);
        fm.SpinEdit[3]->setValue(1);
        EXPECT_TRUE(fm.Button3Click());
        return int(QDialog::Rejected);
    };
    Pick();
    ASSERT_EQ(opened.size(), 2);
    EXPECT_TRUE(QFileInfo(opened[0]).fileName().startsWith(QStringLiteral("高斯正算成果表_")));
    EXPECT_TRUE(opened[0].endsWith(QStringLiteral(".xlsx")));
    const TWorkbook book = ReadWorkbookFile(opened[0]);
    ASSERT_EQ(book.Sheets.size(), 1);
    const TWorkSheet& s = book.Sheets[0];
    // Rows and columns from 0: the title and the column headings above the
    // point in row 3, and nothing right of the table.
    EXPECT_EQ(s.Text(0, 0), QStringLiteral("高斯正算成果表"));
    const QStringList headings{QStringLiteral("序号"),   QStringLiteral("点名"), QStringLiteral("经度L°"),
                               QStringLiteral("纬度B°"), QStringLiteral("X(m)"), QStringLiteral("Y(m)")};
    for (int c = 0; c < headings.size(); ++c)
        EXPECT_EQ(s.Text(1, c), headings[c]) << c;
    EXPECT_EQ(s.Find(2, 6), nullptr);
    EXPECT_EQ(s.Text(2, 1), QStringLiteral("P1"));
    ASSERT_NE(s.Find(2, 2), nullptr);
    EXPECT_EQ(s.Find(2, 2)->Kind, TCellKind::Number);
    EXPECT_DOUBLE_EQ(s.Find(2, 2)->Number, 112.3);
    EXPECT_FALSE(s.Text(2, 4).isEmpty());
    EXPECT_EQ(s.Text(3, 0), QStringLiteral("椭球参数"));
    EXPECT_EQ(s.Text(4, 2), QStringLiteral("1/298.3"));
    EXPECT_EQ(s.Text(5, 1), QStringLiteral("中央子午线："));
    const TWorkSheet z = ReadWorkbookFile(opened[1]).Sheets.value(0);
    EXPECT_EQ(z.Text(5, 1), QStringLiteral("中央子午线1："));
    EXPECT_EQ(z.Text(5, 4), QStringLiteral("114"));
}

// An ellipsoid the fields do not describe (flattening 1/0, a semi-major
// axis at 0) is refused by computing and by the workbook, naming the field
// and the value: no NAN is shown and no workbook written.
TEST_F(GaussDialog, AnEllipsoidOfNoShapeIsRefusedByName)
{
    QTemporaryDir dir;
    QStringList opened;
    const TWorkbookExportScope workbooks(dir.path(), opened);
    QStringList said;
    drive = [&](TGaoSiHuanDaiFm& fm) {
        fm.SpinEdit[1]->setValue(1);
        Put(fm.StringGrid[1], 1, {QStringLiteral("P1"), QStringLiteral("112.3"), QStringLiteral("30.3")});
        for (const auto& [edit, typed] :
             {std::pair{fm.Edit2, "0"}, std::pair{fm.Edit2, "-298"}, std::pair{fm.Edit1, "0"}}) {
            const QString kept = edit->text();
            edit->setFocus();
            edit->selectAll();
            QTest::keyClicks(edit, QString::fromLatin1(typed));
            MessageRecorder::current()->clear();
            QTest::mouseClick(fm.Button2, Qt::LeftButton);
            said << MessageRecorder::current()->lastText();
            EXPECT_TRUE(Cell(fm.StringGrid[2], 1, 1).isEmpty()) << typed;
            MessageRecorder::current()->clear();
            QTest::mouseClick(fm.Button3, Qt::LeftButton);
            said << MessageRecorder::current()->lastText();
            EXPECT_EQ(edit->text(), QString::fromLatin1(typed));
            edit->setText(kept);
        }
        return int(QDialog::Rejected);
    };
    Pick();
    EXPECT_EQ(said, (QStringList{QStringLiteral("“扁率f：1/”的值“0”必须大于1，请重新输入！"),
                                 QStringLiteral("“扁率f：1/”的值“0”必须大于1，请重新输入！"),
                                 QStringLiteral("“扁率f：1/”的值“-298”必须大于1，请重新输入！"),
                                 QStringLiteral("“扁率f：1/”的值“-298”必须大于1，请重新输入！"),
                                 QStringLiteral("“长半轴a”的值“0”必须大于0，请重新输入！"),
                                 QStringLiteral("“长半轴a”的值“0”必须大于0，请重新输入！")}));
    EXPECT_TRUE(opened.isEmpty());
}

// A meridian that is no longitude is refused by name, and no INF or NAN
// reaches the result grid; the text typed stays.
TEST_F(GaussDialog, AMeridianThatIsNoLongitudeIsRefusedByName)
{
    QStringList said;
    drive = [&](TGaoSiHuanDaiFm& fm) {
        fm.SpinEdit[1]->setValue(1);
        Put(fm.StringGrid[1], 1, {QStringLiteral("P1"), QStringLiteral("112.3"), QStringLiteral("30.3")});
        for (const char* typed : {"1e308", "200", "NAN", ""}) {
            fm.Edit3->selectAll();
            fm.Edit3->setFocus();
            fm.Edit3->clear();
            QTest::keyClicks(fm.Edit3, QString::fromLatin1(typed));
            MessageRecorder::current()->clear();
            QTest::mouseClick(fm.Button2, Qt::LeftButton);
            said << MessageRecorder::current()->lastText();
            EXPECT_TRUE(Cell(fm.StringGrid[2], 1, 1).isEmpty()) << typed;
            EXPECT_EQ(fm.Edit3->text(), QString::fromLatin1(typed));
        }
        // The meridian restored computes the point.
        fm.Edit3->setText(QStringLiteral("111"));
        QTest::mouseClick(fm.Button2, Qt::LeftButton);
        EXPECT_FALSE(Cell(fm.StringGrid[2], 1, 1).isEmpty());
        return int(QDialog::Rejected);
    };
    Pick();
    EXPECT_EQ(said, (QStringList{QStringLiteral("“中央子午线经度”的值“1e308”超出范围（-180至180），请重新输入！"),
                                 QStringLiteral("“中央子午线经度”的值“200”超出范围（-180至180），请重新输入！"),
                                 QStringLiteral("“中央子午线经度”的值“NAN”不是有效数值，请重新输入！"),
                                 QStringLiteral("“中央子午线经度”请输入数值！")}));
}

// The three result workbooks as a spreadsheet program shows them. Forward:
// each point's northing and easting against the independent series about
// the meridian 111, a point on the meridian at the easting constant exactly.
// Inverse of those: the typed angles back. Zone change onto 112°30': the
// point on that meridian at the easting constant and the series' northing,
// the point on 111 mirrored (same northing, easting 500000 − y).
TEST_F(GaussDialog, ResultWorkbooksReadBackInLibreOffice)
{
    if (LibreOfficeProgram().isEmpty())
        GTEST_SKIP() << "no LibreOffice";
    QTemporaryDir dir;
    QStringList opened;
    const TWorkbookExportScope workbooks(dir.path(), opened);
    drive = [&](TGaoSiHuanDaiFm& fm) {
        fm.SpinEdit[1]->setValue(2);
        Put(fm.StringGrid[1], 1, {QStringLiteral("P1"), QStringLiteral("112.3"), QStringLiteral("30.3")});
        Put(fm.StringGrid[1], 2, {QStringLiteral("P2"), QStringLiteral("111"), QStringLiteral("30.3")});
        EXPECT_TRUE(fm.Button2Click());
        EXPECT_TRUE(fm.Button3Click());
        for (int tab : {1, 2}) {
            fm.PageControl1->setCurrentIndex(tab);
            fm.SpinEdit[tab + 1]->setValue(2);
            for (int r = 1; r <= 2; ++r)
                Put(fm.StringGrid[2 * tab + 1], r,
                    {Cell(fm.StringGrid[2], r, 0), Cell(fm.StringGrid[2], r, 1), Cell(fm.StringGrid[2], r, 2)});
            if (tab == 2) {
                fm.Edit3->setText(QStringLiteral("111"));
                fm.Edit6->setText(QStringLiteral("112.30"));
            }
            EXPECT_TRUE(fm.Button2Click());
            EXPECT_TRUE(fm.Button3Click());
        }
        return int(QDialog::Rejected);
    };
    Pick();
    ASSERT_EQ(opened.size(), 3) << MessageRecorder::current()->lastText().toStdString();
    auto rows = [&](const QString& file) {
        return ReadCsvRows(
            ConvertWithLibreOffice(file, QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"), dir.path()));
    };
    const auto [x1, y1] = SnyderForward(6378245, 1 / 298.3, 30.5 * M_PI / 180, 1.5 * M_PI / 180);
    const double x2 = SnyderForward(6378245, 1 / 298.3, 30.5 * M_PI / 180, 0).first;

    const QList<QStringList> fwd = rows(opened[0]);
    ASSERT_GE(fwd.size(), 4);
    EXPECT_EQ(fwd[2].value(1), QStringLiteral("P1"));
    EXPECT_NEAR(fwd[2].value(4).toDouble(), x1, 5e-3);
    EXPECT_NEAR(fwd[2].value(5).toDouble(), y1 + 500000, 5e-3);
    EXPECT_EQ(fwd[3].value(1), QStringLiteral("P2"));
    EXPECT_NEAR(fwd[3].value(4).toDouble(), x2, 5e-3);
    EXPECT_NEAR(fwd[3].value(5).toDouble(), 500000, 1e-3);

    const QList<QStringList> inv = rows(opened[1]);
    ASSERT_GE(inv.size(), 4);
    EXPECT_EQ(inv[0].value(0), QStringLiteral("高斯反算成果表"));
    EXPECT_EQ(inv[2].value(1), QStringLiteral("P1"));
    EXPECT_NEAR(inv[2].value(4).toDouble(), 112.3, 1e-7);
    EXPECT_NEAR(inv[2].value(5).toDouble(), 30.3, 1e-7);
    EXPECT_NEAR(inv[3].value(4).toDouble(), 111, 1e-7);
    EXPECT_NEAR(inv[3].value(5).toDouble(), 30.3, 1e-7);

    const QList<QStringList> zone = rows(opened[2]);
    ASSERT_GE(zone.size(), 4);
    EXPECT_EQ(zone[0].value(0), QStringLiteral("高斯换带计算成果表"));
    EXPECT_EQ(zone[2].value(1), QStringLiteral("P1"));
    EXPECT_NEAR(zone[2].value(4).toDouble(), x2, 5e-3);
    EXPECT_NEAR(zone[2].value(5).toDouble(), 500000, 1e-3);
    EXPECT_NEAR(zone[3].value(4).toDouble(), x1, 5e-3);
    EXPECT_NEAR(zone[3].value(5).toDouble(), 500000 - y1, 5e-3);
}
