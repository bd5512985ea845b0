// The measured cross-section data dialog started by ribbon command 101:
// format conversion, export, plotting on a new page, capping sections and
// the check-point deviations of tunnel sections.
#include "RouteProjectFixture.h"
#include "WorkbookExportScope.h"
#include "LibreOfficeSupport.h"
#include "RoutePageFixture.h"
#include "commands/RibbonRegisterCommand.h"
#include "formhost/FormRunner.h"
#include "commands/UIRibbonCommandManger.h"
#include "sections/DiMianXianDataFrm.h"
#include "mainwindow/MainUnit.h"

#include "GeometryInstall.h"
#include "alignment/RouteProject.h"
#include "alignment/VerticalSectionP.h"
#include "sections/CrossSectionP.h"
#include "tunnel/TunelSecP.h"

#include "desktop/DefaultProgram.h"
#include "excel/ExcelOutput.h"
#include "workbook/WorkbookReader.h"
#include "forms/MemoFrame.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "project/ProjectManagerEx.h"
#include "records/GEOUnit.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A fill section at K0+100 (road 10 wide, slopes 1:1.5), base point at (500, 500).
void PutSectionOnPage()
{
    const double pts[4][2] = {{-8, -2}, {-5, 0}, {5, 0}, {8, -2}};
    TOLines d{TLine()};
    for (int i = 0; i < 3; ++i) {
        TLine l = Seg(500 + pts[i][0], 500 + pts[i][1], 500 + pts[i + 1][0], 500 + pts[i + 1][1]);
        Parse(l.lineStr, QStringLiteral("org="), QStringLiteral("1"));
        l.LineGroupUseType = kCrossSectionKind;
        d.append(l);
    }
    for (const auto& [k, v] : {std::pair{"K=", "100"}, std::pair{"LenDis=", "100"}, std::pair{"DesignH=", "100"},
                               std::pair{"IsTrimedDiMianXian=", "-1"}, std::pair{"DMXBaoLiu=", "3"}})
        Parse(d[1].lineStr, QString::fromLatin1(k), QString::fromLatin1(v));
    auto s = TCrossSection::CreateFromOLines(d);
    s->SetBasePt({500, 500});
    AppendOlinesToMylines(s->GetDataOlines());
}

// A tunnel range from K0+000 to K0+200 on a chamfered rectangle (8 wide, 6
// high, chamfers 1) whose invert middle is at (500, 500).
void PutTunnelRangeOnPage()
{
    const double pts[7][2] = {{-4, 0}, {4, 0}, {4, 5}, {3, 6}, {-3, 6}, {-4, 5}, {-4, 0}};
    TOLines drawn{TLine()};
    for (int i = 0; i < 6; ++i)
        drawn.append(Seg(500 + pts[i][0], 500 + pts[i][1], 500 + pts[i + 1][0], 500 + pts[i + 1][1]));
    TTunelSecRange range(drawn, TOLinesSet{});
    range.SetBasePt({500, 500});
    range.SetStartK(QStringLiteral("0"));
    range.SetEndK(QStringLiteral("200"));
    AppendOlinesToMylines(range.SaveToOlines());
}

// Twelve points across K0+100, 2 m below the road.
QStringList TwelvePoints()
{
    QStringList rows;
    for (int i = 0; i < 12; ++i)
        rows << QStringLiteral("100,%1,98").arg(-22 + 4 * i);
    return rows;
}

class MeasuredDataDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        OpenRouteProject(pm);
        m_old = SetFormRunner([this](QDialog& d) {
            auto* fm = dynamic_cast<TDiMianXianData_Frm*>(&d);
            EXPECT_NE(fm, nullptr);
            return fm && drive ? drive(*fm) : int(QDialog::Rejected);
        });
        PutRouteOnPage();
    }
    void TearDown() override
    {
        SetFormRunner(m_old);
        CloseRouteProject();
    }
    TProjectManager& pm = ProjectManager();
    TMainForm form{pm};
    std::function<int(TDiMianXianData_Frm&)> drive;

private:
    TFormRunner m_old;
};

} // namespace

TEST_F(MeasuredDataDialog, ConvertsFormatsExportsAndPlotsTwelvePoints)
{
    int opened = 0;
    const int pages = pm.PageCount();
    drive = [&](TDiMianXianData_Frm& fm) {
        ++opened;
        EXPECT_EQ(fm.FormatBox->currentIndex(), 0);
        EXPECT_FALSE(fm.MidHEdit->isVisibleTo(&fm));
        EXPECT_EQ(fm.NameEdit->text(), QStringLiteral("第1期采集数据"));
        fm.FormatBox->setCurrentIndex(1);
        fm.Memo->SetLines(TwelvePoints());
        // To coordinates: northing 100, easting the offset; and back.
        fm.FormatBox->setCurrentIndex(0);
        EXPECT_EQ(fm.Memo->Lines().value(0), QStringLiteral("100.0000,-22.0000,98.0000"));
        fm.FormatBox->setCurrentIndex(2);
        EXPECT_TRUE(fm.MidHEdit->isVisibleTo(&fm));
        EXPECT_EQ(fm.Memo->Lines().value(11), QStringLiteral("100,22.0000,-2.0000"));
        fm.FormatBox->setCurrentIndex(1);
        EXPECT_EQ(fm.Memo->Lines().value(11), QStringLiteral("100,22.0000,98.0000"));

        QStringList opened;
        const TDefaultProgramOpener old = SetDefaultProgramOpener([&](const QString& f) {
            opened << f;
            return true;
        });
        EXPECT_TRUE(fm.ExportClick());
        SetDefaultProgramOpener(old);
        EXPECT_EQ(opened.size(), 1);
        const QList<QStringList> t = fm.ExportTable();
        EXPECT_EQ(t.size(), 14);
        if (t.size() < 3)
            return int(QDialog::Rejected);
        EXPECT_EQ(t[1][1], QStringLiteral("桩号"));
        EXPECT_EQ(t[2][2], QStringLiteral("-22.0000"));
        EXPECT_EQ(t[2][5], QStringLiteral("98.0000"));

        EXPECT_TRUE(fm.PlotClick());
        return fm.result();
    };
    ExecuteRibbonCommand(101);
    EXPECT_EQ(opened, 1);
    ASSERT_EQ(pm.PageCount(), pages + 1);
    const TOLinesSet plotted = pm.GetPageData(pm.PageCount());
    ASSERT_EQ(plotted.size() - 1, 12);
    EXPECT_EQ(plotted[1][1].LineGroupUseType, 55);
    EXPECT_EQ(GetLineAngleBracketText(plotted[12][1]), QStringLiteral("12"));
    EXPECT_NEAR(plotted[1][1].po.X, -22, 1e-6);
    EXPECT_NEAR(plotted[1][1].po.Y, 100, 1e-6);
    EXPECT_EQ(GetLineValue(plotted[1][1], QStringLiteral("H=")), 98);
}

// A format change whose memo cannot be read keeps the format the memo is written
// in, so that OK reads it, and stores it, in that format.
TEST_F(MeasuredDataDialog, AFailedFormatChangeKeepsTheMemosFormat)
{
    TOLines stored;
    drive = [&](TDiMianXianData_Frm& fm) {
        fm.FormatBox->setCurrentIndex(1);
        fm.Memo->SetLines({QStringLiteral("100,-22,98"), QStringLiteral("100,x,98")});
        MessageRecorder::current()->clear();
        fm.FormatBox->setCurrentIndex(0);
        EXPECT_FALSE(MessageRecorder::current()->lastText().isEmpty());
        EXPECT_EQ(fm.FormatBox->currentIndex(), 1);
        EXPECT_EQ(fm.Memo->Lines().value(1), QStringLiteral("100,x,98"));
        fm.Memo->SetLines({QStringLiteral("100,-22,98"), QStringLiteral("100,6,97")});
        EXPECT_TRUE(fm.OkClick());
        stored = fm.Olines;
        return fm.result();
    };
    ExecuteRibbonCommand(101);
    TDiMianData data;
    data.SetData(stored);
    EXPECT_EQ(data.DataFormat(), 2);
    const TOLines& pts = data.DataOlines();
    ASSERT_EQ(pts.size(), 3);
    EXPECT_NEAR(GetDouble(pts[1].lineStr, QStringLiteral("L="), 0), -22, 1e-9);
    EXPECT_NEAR(GetDouble(pts[2].lineStr, QStringLiteral("L="), 0), 6, 1e-9);
    EXPECT_NEAR(GetDouble(pts[2].lineStr, QStringLiteral("H="), 0), 97, 1e-9);
}

TEST_F(MeasuredDataDialog, CapsTheSectionsOfAPageOntoANewPage)
{
    PutSectionOnPage();
    const int pages = pm.PageCount();
    drive = [&](TDiMianXianData_Frm& fm) {
        fm.FormatBox->setCurrentIndex(1);
        fm.Memo->SetLines(TwelvePoints());
        // Neither kind of object ticked: the page error, the dialog stays.
        fm.SecCheck->setChecked(false);
        EXPECT_FALSE(fm.CapClick());
        EXPECT_EQ(MessageRecorder::current()->lastText(),
                  QStringLiteral("当前选中页面，单一横断面/连续横断面或横断面设计表，请重新选择页面"));
        fm.SecCheck->setChecked(true);
        fm.ExtensionBox->setCurrentIndex(0);
        EXPECT_TRUE(fm.CapClick());
        return fm.result();
    };
    ExecuteRibbonCommand(101);
    ASSERT_EQ(pm.PageCount(), pages + 1);
    const TOLinesSet capped = pm.GetPageData(pm.PageCount());
    ASSERT_EQ(capped.size() - 1, 1);
    TCrossSection s;
    s.SetDataOLines(capped[1]);
    // The measured ground line is the section's one ground line.
    ASSERT_EQ(s.DiMianOLinesSet().size(), 2);
    EXPECT_GT(s.DiMianOLinesSet()[1].size(), 2);
}

TEST_F(MeasuredDataDialog, AnalysesTheTunnelSectionsOfAPageOntoANewPage)
{
    const int pages = pm.PageCount();
    drive = [&](TDiMianXianData_Frm& fm) {
        // A survey at K0+100 running 0.5 outside the contour above 2.
        fm.FormatBox->setCurrentIndex(1);
        fm.Memo->SetLines({QStringLiteral("100,4,102"), QStringLiteral("100,4.5,103"), QStringLiteral("100,4.5,105"),
                           QStringLiteral("100,3,106.5"), QStringLiteral("100,-3,106.5"),
                           QStringLiteral("100,-4.5,105"), QStringLiteral("100,-4.5,103"),
                           QStringLiteral("100,-4,102")});
        EXPECT_FALSE(fm.TunnelClick());
        EXPECT_EQ(MessageRecorder::current()->lastText(),
                  QStringLiteral("当前选中页面，未找到连续/单一隧道断面，请重新选择页面"));
        PutTunnelRangeOnPage();
        // The range has no primary support contour: nothing to analyse.
        fm.ProfileBox->setCurrentIndex(1);
        EXPECT_FALSE(fm.TunnelClick());
        EXPECT_EQ(MessageRecorder::current()->lastText(),
                  QStringLiteral("本次超欠挖分析结果为空，请检查实测数据或隧道断面模型定义"));
        fm.ProfileBox->setCurrentIndex(0);
        EXPECT_TRUE(fm.TunnelClick());
        return fm.result();
    };
    ExecuteRibbonCommand(101);
    ASSERT_EQ(pm.PageCount(), pages + 1);
    const TOLinesSet analysed = pm.GetPageData(pm.PageCount());
    ASSERT_EQ(analysed.size() - 1, 1);
    TTunelSecSingle s;
    s.LoadFromOlines(analysed[1]);
    EXPECT_EQ(s.K(), QStringLiteral("100"));
    ASSERT_GT(s.ActualMeasurement().size(), 1);
    // Shoelace of the survey closed along its chord, 37.75, less the contour
    // above 2, 31.
    EXPECT_NEAR(GetDouble(s.ActualMeasurement()[1].pageName, QStringLiteral("SumAreaC="), 0), 6.75, 1e-6);
}

TEST_F(MeasuredDataDialog, CheckPointDeviationsOfTheContinuousTunnelSections)
{
    QTemporaryDir dir;
    QStringList opened;
    const TWorkbookExportScope workbooks(dir.path(), opened);
    // A range K0+000 to K0+150 whose check point lies 2 right of and 5 above
    // its base point, saved and then moved 10 east and 10 north on the page:
    // the check point goes with it.
    auto putRange = [](bool withCheckPoint) {
        const double pts[5][2] = {{-4, 0}, {4, 0}, {4, 6}, {-4, 6}, {-4, 0}};
        TOLines drawn{TLine()};
        for (int i = 0; i < 4; ++i)
            drawn.append(Seg(500 + pts[i][0], 500 + pts[i][1], 500 + pts[i + 1][0], 500 + pts[i + 1][1]));
        TTunelSecRange range(drawn, TOLinesSet{});
        range.SetBasePt({500, 500});
        range.SetStartK(QStringLiteral("0"));
        range.SetEndK(QStringLiteral("150"));
        range.SetHasCheckPt(withCheckPoint);
        range.SetCheckPt({502, 505});
        TOLines o = range.SaveToOlines();
        TOlinesHelper::MoveBy(o, 10, 10);
        AppendOlinesToMylines(o);
    };
    TStrTable table;
    drive = [&](TDiMianXianData_Frm& fm) {
        fm.FormatBox->setCurrentIndex(1);
        fm.Memo->SetLines({QStringLiteral("100,2.5,105.2"), QStringLiteral("180,1,101"), QStringLiteral("50,-1,104")});
        EXPECT_FALSE(fm.CheckPointClick());
        EXPECT_EQ(MessageRecorder::current()->lastText(),
                  QStringLiteral("当前选中页面，未找到连续隧道断面，请重新选择页面"));
        putRange(false);
        EXPECT_FALSE(fm.CheckPointClick());
        EXPECT_EQ(MessageRecorder::current()->lastText(),
                  QStringLiteral("本次检测点偏移计算结果为空，请检查实测数据或连续隧道断面模型定义及检测点定义"));
        EXPECT_TRUE(opened.isEmpty());
        ClearMylinesStore();
        PutRouteOnPage();
        putRange(true);
        EXPECT_TRUE(fm.CheckPointClick());
        EXPECT_NE(fm.result(), int(QDialog::Accepted)); // the dialog stays open
        return int(QDialog::Rejected);
    };
    ExecuteRibbonCommand(101);
    const TWorkSheet s = ReadWorkbookFile(OutputWorkbookPath()).Sheets.first();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(s.Text(0, 5), QStringLiteral("水平偏差DL"));
    // The points in chainage order; K0+180 lies beyond the range. DL = L − 2,
    // DH = (H − 100) − 5.
    const struct
    {
        int row;
        const char* k;
        const char *dl, *dh;
    } want[] = {{1, "50", "-3.0000", "-1.0000"}, {2, "100", "0.5000", "0.2000"}};
    for (const auto& w : want) {
        EXPECT_EQ(s.Text(w.row, 1), QString::fromLatin1(w.k)) << w.row;
        EXPECT_EQ(s.Text(w.row, 5), QString::fromLatin1(w.dl)) << w.row;
        EXPECT_EQ(s.Text(w.row, 6), QString::fromLatin1(w.dh)) << w.row;
    }
    EXPECT_TRUE(s.Text(3, 1).isEmpty());
}

// "数据输出(&E)" of twelve points typed as chainage, offset and height on the
// level route at 100 m running north from (0, 0): survey X is the chainage,
// survey Y the offset, DH = H − 100; every column reaches the spreadsheet.
TEST_F(MeasuredDataDialog, ExportedPointsReadBackInLibreOffice)
{
    if (LibreOfficeProgram().isEmpty())
        GTEST_SKIP() << "no LibreOffice";
    QTemporaryDir dir;
    QStringList opened;
    const TWorkbookExportScope workbooks(dir.path(), opened);
    drive = [&](TDiMianXianData_Frm& fm) {
        fm.FormatBox->setCurrentIndex(1);
        fm.Memo->SetLines(TwelvePoints());
        fm.ExportButton->click();
        return int(QDialog::Rejected);
    };
    ExecuteRibbonCommand(101);
    ASSERT_EQ(opened.size(), 1) << MessageRecorder::current()->lastText().toStdString();
    const QString csv =
        ConvertWithLibreOffice(opened[0], QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"), dir.path());
    ASSERT_FALSE(csv.isEmpty());
    const QList<QStringList> rows = ReadCsvRows(csv);
    ASSERT_GE(rows.size(), 13);
    EXPECT_EQ(rows[0].value(6), QStringLiteral("高差DH"));
    for (int i : {0, 11}) {
        const QStringList& r = rows[i + 1];
        EXPECT_EQ(r.value(1), QStringLiteral("K0+100.000"));
        EXPECT_NEAR(r.value(2).toDouble(), -22 + 4 * i, 1e-9);
        EXPECT_NEAR(r.value(3).toDouble(), 100, 1e-9);
        EXPECT_NEAR(r.value(4).toDouble(), -22 + 4 * i, 1e-9);
        EXPECT_NEAR(r.value(5).toDouble(), 98, 1e-9);
        EXPECT_NEAR(r.value(6).toDouble(), -2, 1e-9);
    }
}
