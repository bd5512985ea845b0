// The coordinate forward and inverse dialog, started by ribbon command 114
// (then placed with the mouse) and by a double click on its object: points
// on a route of a straight and a circular arc, checked against the plain
// geometry of the circle, the format switch, the paste, the workbook table
// and the error without a centre line.
#include "HelpOffer.h"
#include "WorkbookExportScope.h"
#include "LibreOfficeSupport.h"
#include "RoutePageFixture.h"
#include "commands/EditingWiring.h"
#include "commands/RibbonRegisterCommand.h"
#include "formhost/FormRunner.h"
#include "commands/UIRibbonCommandManger.h"
#include "mainwindow/MainFormDrawing.h"
#include "mainwindow/MainUnit.h"
#include "projection/ZuoBiaoZhengFanSuanFm.h"

#include "alignment/CoordinateData.h"
#include "alignment/RouteProject.h"

#include "GeometryInstall.h"
#include "desktop/DefaultProgram.h"
#include "kernel/AngleText.h"
#include "kinds/ObjectDispatcher.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <gtest/gtest.h>

#include <cmath>

namespace {

const QString kNoRoute = QStringLiteral("当前工程没有路线中线对象,或有多个路线中线对象但没有框选择，请创建后再操作");

// A straight of 100 running north from (0, 0), then a curve to the right of
// radius 100 about (100, 100) through a quarter turn.
void PutCurvedRouteOnPage()
{
    TLine s = Seg(0, 0, 0, 100);
    SetLineValue(s, QStringLiteral("tcType="), 49);
    SetLineValue(s, QStringLiteral("segCount="), 1);
    TLine a = Seg(0, 100, 100, 200);
    a.po = {100, 100};
    a.r = -100;
    SetLineValue(a, QStringLiteral("tcType="), 50);
    SetLineValue(a, QStringLiteral("segCount="), 1);
    s.LineGroupUseType = a.LineGroupUseType = 1605;
    AppendOlinesToMylines({TLine(), s, a});
}

// Survey X (north), Y (east) of the point at chainage k and offset l (right
// positive), from the geometry of the line and the circle alone.
std::pair<double, double> ByHand(double k, double l)
{
    if (k <= 100)
        return {k, l};
    const double t = (k - 100) / 100; // turned angle; the centre lies to the right
    return {100 + (100 - l) * std::sin(t), 100 - (100 - l) * std::cos(t)};
}

struct Pt
{
    QString name;
    double k, l;
};
const Pt kPoints[] = {{QStringLiteral("A"), 50, 5},
                      {QStringLiteral("B"), 150, -3},
                      {QStringLiteral("C"), 100 + 25 * M_PI, 4},
                      {QStringLiteral("D"), 250, 0}};

double Field(const QString& line, int i) { return StrToFloat(line.split(QLatin1Char(',')).value(i)); }

class CoordinateDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MessageRecorder::current()->clear();
        pm.CreateNewProject(dir.filePath(QStringLiteral("工程1.zeri")));
        RegisterUIRibbonCommandManger();
        ReigisterUICommand();
        RouteProject::SetPagesProvider([] { return ProjectPagesWithShownPage(); });
        m_old = SetFormRunner([this](QDialog& d) {
            auto* fm = dynamic_cast<TZuoBiaoZhengFanSuanFm*>(&d);
            EXPECT_NE(fm, nullptr);
            ++shown;
            return fm && drive ? drive(*fm) : int(QDialog::Rejected);
        });
    }
    void TearDown() override
    {
        SetFormRunner(m_old);
        RouteProject::SetPagesProvider({});
        UnregisterUIRibbonCommandManger();
        ClearMylinesStore();
    }
    QTemporaryDir dir;
    TProjectManager& pm = ProjectManager();
    TMainForm form{pm};
    TMainFormDrawing drawing{form};
    std::function<int(TZuoBiaoZhengFanSuanFm&)> drive;
    int shown = 0;

private:
    TFormRunner m_old;
};

} // namespace

TEST_F(CoordinateDialog, RibbonObjectComputesForwardAndInverseOnStraightAndArcThenIsPlaced)
{
    RegisterEditingCommands(drawing);
    PutCurvedRouteOnPage();
    const int groups = GetMylinesGroupCount();
    drive = [&](TZuoBiaoZhengFanSuanFm& fm) {
        EXPECT_EQ(fm.windowTitle(), QStringLiteral("坐标正反算"));
        EXPECT_EQ(fm.ComboBox1->currentIndex(), 0);
        EXPECT_EQ(fm.DateTimePicker1->date(), QDate::currentDate());
        EXPECT_TRUE(fm.MemoLines().isEmpty());
        // Forward: chainage and offset to coordinates.
        fm.ComboBox1->setCurrentIndex(1);
        QStringList typed;
        for (const Pt& p : kPoints)
            typed << QStringLiteral("%1,%2,%3").arg(p.name).arg(p.k, 0, 'f', 6).arg(p.l);
        fm.SetMemoLines(typed);
        fm.ComboBox1->setCurrentIndex(0);
        QStringList coords = fm.MemoLines();
        EXPECT_EQ(coords.size(), 4);
        for (int i = 0; i < std::min<int>(int(coords.size()), 4); ++i) {
            const auto [x, y] = ByHand(kPoints[i].k, kPoints[i].l);
            EXPECT_EQ(coords[i].section(QLatin1Char(','), 0, 0), kPoints[i].name);
            EXPECT_NEAR(Field(coords[i], 1), x, 5.1e-5) << i;
            EXPECT_NEAR(Field(coords[i], 2), y, 5.1e-5) << i;
        }
        // Inverse: a point typed by its coordinates, worked out by hand, and
        // the converted list back to chainage and offset.
        const auto [ex, ey] = ByHand(220, -1.5);
        coords << QStringLiteral("E,%1,%2").arg(ex, 0, 'f', 4).arg(ey, 0, 'f', 4);
        fm.SetMemoLines(coords);
        fm.ComboBox1->setCurrentIndex(1);
        const QStringList back = fm.MemoLines();
        EXPECT_EQ(back.size(), 5);
        for (int i = 0; i < std::min<int>(int(back.size()), 5); ++i) {
            const double k = i < 4 ? kPoints[i].k : 220;
            const double l = i < 4 ? kPoints[i].l : -1.5;
            EXPECT_NEAR(Field(back[i], 1), k, 2e-4) << i;
            EXPECT_NEAR(Field(back[i], 2), l, 1.5e-4) << i;
        }
        // Format 3 shows the skew angle, a right angle for these points.
        fm.ComboBox1->setCurrentIndex(2);
        EXPECT_TRUE(fm.MemoLines().value(1).endsWith(QStringLiteral(",90:0:0")))
            << fm.MemoLines().value(1).toStdString();
        fm.Edit2->setText(QStringLiteral("复测"));
        EXPECT_TRUE(fm.Button1Click());
        return fm.result();
    };
    ExecuteRibbonCommand(114);
    EXPECT_EQ(shown, 1);
    // The object waits for the click that places it.
    ASSERT_TRUE(drawing.Modes.isPlaceObjectMode);
    EXPECT_EQ(GetMylinesGroupCount(), groups);
    drawing.Modes.MPaintBoxMouseDown(TMouseButton::mbLeft, ssLeft, drawing.UserToScreen({300, 50}));
    ASSERT_EQ(GetMylinesGroupCount(), groups + 1);
    const TOLines placed = GetMylinesOlinesSetOfUseType(kCoordinateTableKind).last();
    TCoordinateData stored;
    stored.SetData(placed);
    EXPECT_EQ(stored.DataFormat(), 3);
    EXPECT_EQ(stored.PtCount(), 5);
    EXPECT_EQ(stored.Mark(), QStringLiteral("复测"));
    EXPECT_EQ(stored.ShowGrid().GetCells(4, 2), QStringLiteral("50")); // start chainage
}

TEST_F(CoordinateDialog, CancelledRibbonObjectLeavesNothingToPlace)
{
    RegisterEditingCommands(drawing);
    PutCurvedRouteOnPage();
    const int groups = GetMylinesGroupCount();
    drive = [](TZuoBiaoZhengFanSuanFm& fm) {
        fm.SetMemoLines({QStringLiteral("A,10,1")});
        fm.Button3->click();
        return fm.result();
    };
    ExecuteRibbonCommand(114);
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(drawing.Modes.isPlaceObjectMode);
    EXPECT_EQ(GetMylinesGroupCount(), groups);
}

TEST_F(CoordinateDialog, DoubleClickEditsKind7683AndLeavesKind614Unchanged)
{
    PutCurvedRouteOnPage();
    TCoordinateData d;
    d.SetDataFormat(2);
    d.SetDate(QDate(2026, 3, 4));
    d.SetDMXData({QStringLiteral("A,50,5")});
    const TOLines object = d.GetData();
    AppendOlinesToMylines(object);
    TOLines database = object;
    for (qsizetype i = 1; i < database.size(); ++i)
        database[i].LineGroupUseType = 614;
    AppendOlinesToMylines(database);

    QStringList opened;
    const TDefaultProgramOpener oldOpener = SetDefaultProgramOpener([&](const QString& f) {
        opened << f;
        return true;
    });
    drive = [&](TZuoBiaoZhengFanSuanFm& fm) {
        EXPECT_EQ(fm.ComboBox1->currentIndex(), 1);
        EXPECT_EQ(fm.DateTimePicker1->date(), QDate(2026, 3, 4));
        EXPECT_EQ(fm.MemoLines(), QStringList{QStringLiteral("A,50,5.0000")});
        // Cells copied from a spreadsheet: tab-separated, CR LF rows.
        QApplication::clipboard()->setText(QStringLiteral("A\t50\t5\r\nB\t150\t-3\r\n"));
        fm.kaoBei->trigger();
        EXPECT_EQ(fm.MemoLines(), (QStringList{QStringLiteral("A,50,5"), QStringLiteral("B,150,-3"), QString()}));
        EXPECT_TRUE(fm.Button8Click());
        const TStrTable t = fm.ExcelTable();
        EXPECT_EQ(t.size(), 4);
        if (t.size() == 4) {
            EXPECT_EQ(t[1], (QStringList{QString(), QStringLiteral("点名"), QStringLiteral("桩号"),
                                         QStringLiteral("平距"), QStringLiteral("切线方位"), QStringLiteral("偏角"),
                                         QStringLiteral("坐标X"), QStringLiteral("坐标Y"), QStringLiteral("备注")}));
            const auto [x, y] = ByHand(150, -3);
            EXPECT_EQ(t[3][1], QStringLiteral("B"));
            EXPECT_EQ(t[3][2], QStringLiteral("K0+150"));
            EXPECT_EQ(t[3][3], QStringLiteral("-3.0000"));
            EXPECT_EQ(t[3][6], FormatText(QStringLiteral("%.4f"), {x}));
            EXPECT_EQ(t[3][7], FormatText(QStringLiteral("%.4f"), {y}));
            // The tangent turned by half a radian from north.
            EXPECT_EQ(t[3][4], RadianToDmsStr(0.5));
        }
        EXPECT_TRUE(fm.Button1Click());
        return fm.result();
    };
    TOLines first = GetMylinesOlinesSetOfUseType(kCoordinateTableKind).last();
    ActiveOlinesForm(first);
    EXPECT_EQ(opened.size(), 1);
    TCoordinateData edited;
    edited.SetData(GetMylinesOlinesSetOfUseType(kCoordinateTableKind).last());
    EXPECT_EQ(edited.PtCount(), 2);
    EXPECT_EQ(GetMylinesOlinesSetOfUseType(kCoordinateTableKind).size() - 1, 1); // replaced, not added

    // The database kind opens the same dialog; nothing goes back to the page.
    TOLines second = GetMylinesOlinesSetOfUseType(614).last();
    ActiveOlinesForm(second);
    EXPECT_EQ(shown, 2);
    TCoordinateData kept;
    kept.SetData(GetMylinesOlinesSetOfUseType(614).last());
    EXPECT_EQ(kept.PtCount(), 1);
    SetDefaultProgramOpener(oldOpener);
}

// A chainage beyond the route's end (about K0+257.08) gets no coordinates:
// the workbook and OK name its row, its table row is marked and shows no
// X, Y or azimuth of 0; the rows the route reaches are computed.
TEST_F(CoordinateDialog, ChainageBeyondTheRouteIsMarkedNamingItsRow)
{
    PutCurvedRouteOnPage();
    TCoordinateData d;
    d.SetDataFormat(2);
    d.SetDMXData({QStringLiteral("A,50,5")});
    AppendOlinesToMylines(d.GetData());
    const TDefaultProgramOpener oldOpener = SetDefaultProgramOpener([](const QString&) { return true; });
    QStringList said;
    drive = [&](TZuoBiaoZhengFanSuanFm& fm) {
        fm.Memo1->setFocus();
        fm.Memo1->moveCursor(QTextCursor::End);
        QTest::keyClick(fm.Memo1, Qt::Key_Return);
        QTest::keyClicks(fm.Memo1, QStringLiteral("FAR,300,1"));
        EXPECT_EQ(fm.MemoLines(), (QStringList{QStringLiteral("A,50,5.0000"), QStringLiteral("FAR,300,1")}));
        MessageRecorder::current()->clear();
        QTest::mouseClick(fm.Button8, Qt::LeftButton);
        said << MessageRecorder::current()->lastText();
        const TStrTable t = fm.ExcelTable();
        EXPECT_EQ(t.size(), 4);
        if (t.size() == 4) {
            EXPECT_EQ(t[3][1], QStringLiteral("FAR"));
            EXPECT_EQ(t[3][2], QStringLiteral("K0+300"));
            EXPECT_EQ(t[3].mid(4, 4), QStringList(4));
            EXPECT_EQ(t[3][8], QStringLiteral("超出路线中线范围，未计算"));
            const auto [x, y] = ByHand(50, 5);
            EXPECT_EQ(t[2][6], FormatText(QStringLiteral("%.4f"), {x}));
            EXPECT_EQ(t[2][7], FormatText(QStringLiteral("%.4f"), {y}));
            EXPECT_TRUE(t[2][8].isEmpty());
        }
        MessageRecorder::current()->clear();
        EXPECT_TRUE(fm.Button1Click());
        said << MessageRecorder::current()->lastText();
        return fm.result();
    };
    TOLines first = GetMylinesOlinesSetOfUseType(kCoordinateTableKind).last();
    ActiveOlinesForm(first);
    SetDefaultProgramOpener(oldOpener);
    const QString row2 = QStringLiteral("坐标数据第2行“FAR”的桩号“300”超出路线中线的范围，未计算其坐标。");
    EXPECT_EQ(said, (QStringList{row2, row2}));
    TCoordinateData edited;
    edited.SetData(GetMylinesOlinesSetOfUseType(kCoordinateTableKind).last());
    EXPECT_EQ(edited.PtCount(), 2);
}

// Points given by coordinates off the route (south of its start, and 1e308) get no
// chainage: the workbook row keeps the given X, Y and is marked, OK names
// their rows, and the format is not switched, which would write them as
// chainage 0. A line with a field more than "序号,X,Y" is refused by its row.
TEST_F(CoordinateDialog, CoordinatesFarFromTheRouteAreMarkedNamingTheirRows)
{
    PutCurvedRouteOnPage();
    TCoordinateData d;
    d.SetDataFormat(1);
    d.SetDMXData({QStringLiteral("A,50,5")});
    AppendOlinesToMylines(d.GetData());
    const TDefaultProgramOpener oldOpener = SetDefaultProgramOpener([](const QString&) { return true; });
    const QString row2 = QStringLiteral("坐标数据第2行“FAR”的坐标“-500,1”超出路线中线的范围，未计算其桩号。");
    const QString row3 = QStringLiteral("坐标数据第3行“HUGE”的坐标“1e308,-1e308”超出路线中线的范围，未计算其桩号。");
    const QString both = row2 + QLatin1Char('\n') + row3;
    QStringList said;
    drive = [&](TZuoBiaoZhengFanSuanFm& fm) {
        fm.Memo1->setFocus();
        fm.Memo1->moveCursor(QTextCursor::End);
        QTest::keyClick(fm.Memo1, Qt::Key_Return);
        QTest::keyClicks(fm.Memo1, QStringLiteral("FAR,-500,1"));
        QTest::keyClick(fm.Memo1, Qt::Key_Return);
        QTest::keyClicks(fm.Memo1, QStringLiteral("HUGE,1e308,-1e308"));
        const QStringList typed = fm.MemoLines();
        MessageRecorder::current()->clear();
        QTest::mouseClick(fm.Button8, Qt::LeftButton);
        said << MessageRecorder::current()->lastText();
        const TStrTable t = fm.ExcelTable();
        EXPECT_EQ(t.size(), 5);
        if (t.size() == 5) {
            // On the straight running north: chainage 50, 5 m right.
            EXPECT_EQ(t[2][2], QStringLiteral("K0+50"));
            EXPECT_EQ(t[2][3], QStringLiteral("5.0000"));
            EXPECT_TRUE(t[2][8].isEmpty());
            for (int r : {3, 4}) {
                EXPECT_EQ(t[r].mid(2, 4), QStringList(4)) << r;
                EXPECT_EQ(t[r][8], QStringLiteral("超出路线中线范围，未计算")) << r;
            }
            EXPECT_EQ(t[3][6], QStringLiteral("-500.0000"));
            EXPECT_EQ(t[3][7], QStringLiteral("1.0000"));
        }
        MessageRecorder::current()->clear();
        fm.ComboBox1->setCurrentIndex(1);
        said << MessageRecorder::current()->lastText().section(QLatin1Char('\n'), 0, 1);
        EXPECT_EQ(fm.ComboBox1->currentIndex(), 0);
        EXPECT_EQ(fm.MemoLines(), typed);

        fm.SetMemoLines({QStringLiteral("A,50,5"), QStringLiteral("5,10300,1,5")});
        MessageRecorder::current()->clear();
        EXPECT_FALSE(fm.Button1Click());
        said << MessageRecorder::current()->lastText();
        fm.SetMemoLines(typed);
        MessageRecorder::current()->clear();
        EXPECT_TRUE(fm.Button1Click());
        said << MessageRecorder::current()->lastText();
        return fm.result();
    };
    TOLines first = GetMylinesOlinesSetOfUseType(kCoordinateTableKind).last();
    ActiveOlinesForm(first);
    SetDefaultProgramOpener(oldOpener);
    EXPECT_EQ(
        said,
        (QStringList{both, both,
                     QStringLiteral("坐标数据第2行“5,10300,1,5”的数据多于数据格式“序号,X,Y”的3项，无法读入"), both}));
    TCoordinateData edited;
    edited.SetData(GetMylinesOlinesSetOfUseType(kCoordinateTableKind).last());
    EXPECT_EQ(edited.PtCount(), 3);
}

TEST_F(CoordinateDialog, WithoutCentreLineEveryCommandStopsAndTheDialogStays)
{
    drive = [&](TZuoBiaoZhengFanSuanFm& fm) {
        fm.SetMemoLines({QStringLiteral("A,10,20")});
        struct Case
        {
            const char* what;
            std::function<bool()> run;
        } cases[] = {{"format switch", [&] { return fm.ComboBox1Change(1); }},
                     {"OK", [&] { return fm.Button1Click(); }},
                     {"Excel", [&] { return fm.Button8Click(); }}};
        for (const Case& c : cases) {
            MessageRecorder::current()->clear();
            EXPECT_FALSE(c.run()) << c.what;
            EXPECT_EQ(MessageRecorder::current()->lastText(), kNoRoute) << c.what;
            EXPECT_EQ(fm.MemoLines(), QStringList{QStringLiteral("A,10,20")}) << c.what;
            EXPECT_EQ(fm.ComboBox1->currentIndex(), 0) << c.what;
        }
        // A switch by the list itself keeps the list on the format the memo holds.
        fm.ComboBox1->setCurrentIndex(1);
        EXPECT_EQ(fm.ComboBox1->currentIndex(), 0);
        EXPECT_EQ(fm.result(), int(QDialog::Rejected));
        fm.Button2->click();
        // The shipped help page, which no program opens here: its path and folder offered.
        EXPECT_TRUE(OffersHelpFolder(*MessageRecorder::current()))
            << MessageRecorder::current()->lastText().toStdString();
        return fm.result();
    };
    ExecuteRibbonCommand(114);
    EXPECT_EQ(shown, 1);
}

// "输出Excel" of points on the straight and on the arc, read back by a
// spreadsheet program: chainage, offset, tangent azimuth and survey X, Y
// against the plain geometry of the line and the circle.
TEST_F(CoordinateDialog, WorkbookOfThePointsReadsBackInLibreOffice)
{
    if (LibreOfficeProgram().isEmpty())
        GTEST_SKIP() << "no LibreOffice";
    PutCurvedRouteOnPage();
    TCoordinateData d;
    d.SetDataFormat(2);
    d.SetDMXData({QStringLiteral("A,50,5"), QStringLiteral("B,150,-3")});
    AppendOlinesToMylines(d.GetData());
    QTemporaryDir out;
    QStringList opened;
    const TWorkbookExportScope workbooks(out.path(), opened);
    drive = [&](TZuoBiaoZhengFanSuanFm& fm) {
        fm.Button8->click();
        return int(QDialog::Rejected);
    };
    TOLines object = GetMylinesOlinesSetOfUseType(kCoordinateTableKind).last();
    ActiveOlinesForm(object);
    ASSERT_EQ(opened.size(), 1) << MessageRecorder::current()->lastText().toStdString();
    const QString csv =
        ConvertWithLibreOffice(opened[0], QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"), out.path());
    ASSERT_FALSE(csv.isEmpty());
    const QList<QStringList> rows = ReadCsvRows(csv);
    ASSERT_GE(rows.size(), 3);
    EXPECT_EQ(rows[0].value(8), QStringLiteral("备注"));
    EXPECT_EQ(rows[1].value(2), QStringLiteral("K0+050.000"));
    EXPECT_NEAR(rows[1].value(6).toDouble(), 50, 5e-4);
    EXPECT_NEAR(rows[1].value(7).toDouble(), 5, 5e-4);
    // B: 150 m on, the tangent turned by 0.5 rad = 28°38′52.4″ to the right.
    const auto [x, y] = ByHand(150, -3);
    EXPECT_EQ(rows[2].value(1), QStringLiteral("B"));
    EXPECT_EQ(rows[2].value(2), QStringLiteral("K0+150.000"));
    EXPECT_NEAR(rows[2].value(3).toDouble(), -3, 1e-9);
    EXPECT_TRUE(rows[2].value(4).startsWith(QStringLiteral("28°38′52."))) << rows[2].value(4).toStdString();
    EXPECT_NEAR(rows[2].value(6).toDouble(), x, 5e-4);
    EXPECT_NEAR(rows[2].value(7).toDouble(), y, 5e-4);
}
