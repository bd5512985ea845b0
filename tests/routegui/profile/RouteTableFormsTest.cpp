#include "PageRender.h"
#include "RouteProjectFixture.h"
#include "LibreOfficeSupport.h"
#include "PageKindCount.h"
#include "commands/RibbonRegisterCommand.h"
#include "formhost/FormRunner.h"
#include "commands/UIRibbonCommandManger.h"
#include "profile/DuanLianFrm.h"
#include "profile/LuXianZongDuanMianFm.h"
#include "profile/ProfileTablesP.h"
#include "mainwindow/MainUnit.h"
#include "alignment/VerticalSectionFrmP.h"

#include "GeometryInstall.h"
#include "alignment/RouteProject.h"
#include "canvas/Canvas.h"
#include "desktop/DefaultProgram.h"
#include "excel/ExcelOutput.h"
#include "forms/GridFrameP.h"
#include "kinds/ObjectDispatcher.h"
#include "kinds/ObjectRenderDispatch.h"
#include "pagestore/PageLineStore.h"
#include "profile/DuanLianTable.h"
#include "profile/VerticalSectionTables.h"
#include "project/ProjectManagerEx.h"
#include "records/DrawContext.h"
#include "records/GEOUnit.h"
#include "records/MessageBox.h"
#include "records/PropertyText.h"
#include "setout/ProfileHeight.h"
#include "stakes/StakeLine.h"
#include "kernel/LineConstruct.h"
#include "workbook/WorkbookReader.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// A selection rectangle (use type 3) around a route from (0, 0) to (0, 200).
TOLines FrameAroundNorthRoute()
{
    TOLines frame{TLine{}};
    const TUserDefPoint c[4] = {{-20, -20}, {20, -20}, {20, 220}, {-20, 220}};
    for (int i = 0; i < 4; ++i) {
        TLine l = GetLineFromTwoPoint(c[i], c[(i + 1) % 4]);
        l.LineGroupUseType = 3;
        frame.append(l);
    }
    return frame;
}

// The main window on a new project with the ribbon commands registered; the
// modal forms are driven by `drive`, workbooks go to a temporary folder and
// are not opened.
class RouteTableForms : public ::testing::Test
{
protected:
    void SetUp() override
    {
        OpenRouteProject(pm);
        m_runner = SetFormRunner([this](QDialog& d) { return drive ? drive(d) : int(QDialog::Rejected); });
        m_opener = SetDefaultProgramOpener([this](const QString& f) {
            opened << f;
            return true;
        });
        SetOutputWorkbookFolder(dir.path());
    }
    void TearDown() override
    {
        SetOutputWorkbookFolder(QString());
        SetDefaultProgramOpener(m_opener);
        SetFormRunner(m_runner);
        CloseRouteProject();
    }

    TProjectManager& pm = ProjectManager();
    TMainForm form{pm};
    QTemporaryDir dir;
    std::function<int(QDialog&)> drive;
    QStringList opened;

private:
    TFormRunner m_runner;
    TDefaultProgramOpener m_opener;
};

void SetCell(QTableWidget* g, int row, int col, const QString& t) { g->setItem(row, col, new QTableWidgetItem(t)); }

} // namespace

TEST_F(RouteTableForms, ChainageBreakTableFromTheRibbonIsPlacedDrawnAndReopened)
{
    TOLines placed;
    TObjectDispatchHost host = ObjectDispatchHost();
    host.BeginPlacement = [&](const TOLines& o, const TUserDefPoint&) { placed = o; };
    SetObjectDispatchHost(host);
    drive = [](QDialog& d) {
        auto& fm = dynamic_cast<TDuanLian_Frm&>(d);
        EXPECT_EQ(fm.Edit1->text(), QStringLiteral("断链1"));
        EXPECT_EQ(fm.ID, QStringLiteral("1"));
        fm.SpinEdit1->setValue(2);
        // The columns are headed by what they hold, the rows numbered.
        EXPECT_EQ(fm.StringGrid1->horizontalHeaderItem(0)->text(), QStringLiteral("断链（等号）前桩号"));
        EXPECT_EQ(fm.StringGrid1->horizontalHeaderItem(1)->text(), QStringLiteral("断链（等号）后桩号"));
        EXPECT_EQ(fm.StringGrid1->verticalHeaderItem(1)->text(), QStringLiteral("2"));
        SetCell(fm.StringGrid1, 0, 0, QStringLiteral("1000"));
        SetCell(fm.StringGrid1, 0, 1, QStringLiteral("950"));
        SetCell(fm.StringGrid1, 1, 0, QStringLiteral("2000"));
        SetCell(fm.StringGrid1, 1, 1, QStringLiteral("2010"));
        EXPECT_TRUE(fm.Button1Click());
        return fm.result();
    };
    ExecuteRibbonCommand(84);
    ASSERT_GT(placed.size(), 1);
    AppendOlinesToMylines(placed);
    ASSERT_EQ(CountOfKind(7670), 1);

    // The drawn table shows in blue (the renderer as the route library installs it).
    if (!HasObjectRenderer(QStringLiteral("TBrokenLink.Draw")))
        RegisterObjectRenderer(QStringLiteral("TBrokenLink.Draw"), &DrawDuanLianOlines);
    const TUserDefRect box = TOlinesHelper::GetLimit(placed);
    TDrawContext view;
    view.Scale = std::max(box.Right - box.Left, box.Top - box.Bottom) / 180;
    view.X0 = box.Left - 10 * view.Scale;
    view.Y0 = box.Bottom - 10 * view.Scale;
    view.Width = view.Height = 200;
    DrawContextScope scope(view);
    QImage image = DrawInCurrentView(TOLinesSet{TOLines(), placed}, 200, 200);
    int blue = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            blue += image.pixel(x, y) == qRgb(0, 0, 255);
    EXPECT_GT(blue, 100);

    // Reopened by a double click: the same grid, name and id; OK replaces it.
    drive = [](QDialog& d) {
        auto& fm = dynamic_cast<TDuanLian_Frm&>(d);
        EXPECT_EQ(fm.Edit1->text(), QStringLiteral("断链1"));
        EXPECT_EQ(fm.ID, QStringLiteral("1"));
        EXPECT_EQ(fm.SpinEdit1->value(), 2);
        EXPECT_EQ(fm.StringGrid1->item(1, 1)->text(), QStringLiteral("2010"));
        EXPECT_EQ(fm.StringGrid1->horizontalHeaderItem(0)->text(), QStringLiteral("断链（等号）前桩号"));
        EXPECT_TRUE(fm.Button1Click()); // its own name is no duplicate
        return fm.result();
    };
    TOLines o = PageObjectOfKind(7670);
    ActiveOlinesForm(o);
    EXPECT_EQ(CountOfKind(7670), 1);

    // A new table under the same name is refused and the dialog stays open.
    drive = [](QDialog& d) {
        auto& fm = dynamic_cast<TDuanLian_Frm&>(d);
        EXPECT_EQ(fm.Edit1->text(), QStringLiteral("断链2"));
        EXPECT_EQ(fm.ID, QStringLiteral("2"));
        fm.Edit1->setText(QStringLiteral("断链1"));
        EXPECT_FALSE(fm.Button1Click());
        EXPECT_EQ(MessageRecorder::current()->lastText(),
                  QStringLiteral("断链名称：断链1\r在该工程中已经存在，请选择其他名称！"));
        fm.Button2->click();
        return fm.result();
    };
    placed.clear();
    ExecuteRibbonCommand(84);
    EXPECT_TRUE(placed.isEmpty());
}

TEST_F(RouteTableForms, VerticalSectionFromTheRibbonEditedWithItsTables)
{
    drive = [](QDialog& d) {
        auto& fm = dynamic_cast<TfrmVerticalSection&>(d);
        EXPECT_EQ(fm.SpinEdit1->value(), 4);
        EXPECT_EQ(fm.GridFrame1->Grid()->Cell(1, 2), QStringLiteral("3330"));
        EXPECT_TRUE(fm.CheckBox1->isChecked());
        EXPECT_TRUE(fm.Button1Click());
        return fm.result();
    };
    ExecuteRibbonCommand(93);
    ASSERT_EQ(CountOfKind(7647), 1);

    // Reopened: a radius whose curve runs past the first grade point; the
    // tangent-point question moves the first point, the next OK stores it.
    drive = [](QDialog& d) {
        auto& fm = dynamic_cast<TfrmVerticalSection&>(d);
        TJwAdvGrid* g = fm.GridFrame1->Grid();
        EXPECT_EQ(g->Cell(1, 4), QStringLiteral("3661.54"));
        EXPECT_EQ(g->Cell(2, 2), QStringLiteral("102.936"));
        EXPECT_EQ(fm.SpinEdit2->value(), 4);
        g->SetCell(3, 2, QStringLiteral("3400"));
        g->SetCell(1, 3, QStringLiteral("K3+"));
        EXPECT_FALSE(fm.Button1Click());
        EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("第3行:“K3+”，不是一个可用桩号"));
        // A chainage in the K form is read as its metres.
        g->SetCell(1, 3, QStringLiteral("K3+500"));
        MessageRecorder::current()->queueAnswer(IDYES);
        EXPECT_FALSE(fm.Button1Click());
        EXPECT_EQ(MessageRecorder::current()->lastText(),
                  QStringLiteral("第一变坡点的左切点超出，是否延伸到切点位置？"));
        EXPECT_EQ(g->Cell(1, 3), QStringLiteral("3500"));
        const double first = g->Cell(1, 1).toDouble();
        EXPECT_LT(first, 3215.46);
        EXPECT_GT(first, 3190);
        // The moved point, written to mm, is taken by the next OK without a second question.
        const int asked = MessageRecorder::current()->entries().size();
        EXPECT_EQ(fm.GetSectionOlines().size() > 1, true);
        EXPECT_EQ(MessageRecorder::current()->entries().size(), asked);
        g->SetCell(3, 2, QStringLiteral("1200"));

        // The design elevation table from the grids as they stand.
        fm.Edit6->setText(QStringLiteral("100"));
        fm.CheckBox4->setChecked(true);
        fm.Button9->click();
        // The workbook is named after its table; its sheet keeps the output name.
        EXPECT_TRUE(QFileInfo(OutputWorkbookPath()).fileName().startsWith(QStringLiteral("中桩高程表_")))
            << OutputWorkbookPath().toStdString();
        const TWorkbook book = ReadWorkbookFile(OutputWorkbookPath());
        const TWorkSheet& s = book.Sheets.first();
        EXPECT_EQ(s.Name, QStringLiteral("TARVOLA输出表"));
        EXPECT_EQ(s.Text(0, 1), QStringLiteral("中桩号")); // the heading without its blank
        // No elevation carries float noise.
        for (int r = 1; r < s.RowCount(); ++r)
            for (int c = 2; c <= 4; ++c)
                if (const TCell* cell = s.Find(r, c); cell && cell->Kind == TCellKind::Number) {
                    EXPECT_EQ(cell->Number, QString::number(cell->Number, 'g', 12).toDouble()) << r << "," << c;
                }
        int sjd = 0;
        for (int r = 1; r < 60; ++r)
            sjd += s.Text(r, 5) == QStringLiteral("SJD");
        EXPECT_EQ(sjd, 2);
        EXPECT_TRUE(fm.Button1Click());
        return fm.result();
    };
    TOLines o = PageObjectOfKind(7647);
    ActiveOlinesForm(o);
    EXPECT_EQ(CountOfKind(7647), 1);
    TVerticalSection stored;
    stored.LoadFromOlines(PageObjectOfKind(7647));
    EXPECT_LT(stored.ProfilePosOf(TChainage(stored.StartK())).Metres(), 3215.46); // the moved first point

    // Curve sheets for 21 and 22 grade points.
    for (int n : {21, 22}) {
        drive = [n](QDialog& d) {
            auto& fm = dynamic_cast<TfrmVerticalSection&>(d);
            fm.SpinEdit1->setValue(n);
            TJwAdvGrid* g = fm.GridFrame1->Grid();
            for (int i = 1; i <= n; ++i) {
                g->SetCell(1, i, QString::number(100 * (i - 1)));
                g->SetCell(2, i, i % 2 ? QStringLiteral("100") : QStringLiteral("101.25"));
                g->SetCell(3, i, i == 1 || i == n ? QStringLiteral("0") : QStringLiteral("2000"));
            }
            fm.Button7->click();
            fm.Button2->click();
            return fm.result();
        };
        opened.clear();
        TOLines again = PageObjectOfKind(7647);
        ActiveOlinesForm(again);
        // A new workbook named after the table in the export folder, not the
        // temporary folder.
        ASSERT_EQ(opened.size(), 1);
        EXPECT_EQ(QFileInfo(opened.first()).absolutePath(), QFileInfo(dir.path()).absoluteFilePath());
        EXPECT_TRUE(QFileInfo(opened.first()).fileName().startsWith(QStringLiteral("竖曲线要素表_")));
        const TWorkSheet s = ReadWorkbookFile(opened.first()).Sheets.first();
        EXPECT_EQ(s.Text(50, 0), QStringLiteral("21"));
        EXPECT_EQ(s.Text(47, 11), QStringLiteral("第 2 页 共 2 页"));
        EXPECT_EQ(s.Text(52, 0), n == 22 ? QStringLiteral("22") : QString());
    }
}

// Each grid of the new section's dialog, at the size it opens at, shows
// its rows below the header: the four grade points and ground points as
// filled, and room for as many extra stakes.
// "修改" with a cell that is no number raises an elevation nowhere, so that pressing it
// again after the cell is mended raises every row once.
TEST_F(RouteTableForms, VerticalSectionRaisesAllGradeElevationsOrNone)
{
    drive = [](QDialog& d) {
        auto& fm = dynamic_cast<TfrmVerticalSection&>(d);
        TJwAdvGrid* g = fm.GridFrame1->Grid();
        fm.Edit1->setText(QStringLiteral("0.5"));
        g->SetCell(2, 3, QStringLiteral("9x"));
        MessageRecorder::current()->clear();
        fm.Button5->click();
        EXPECT_FALSE(MessageRecorder::current()->lastText().isEmpty());
        EXPECT_EQ(g->Cell(2, 1), QStringLiteral("99.5"));
        EXPECT_EQ(g->Cell(2, 2), QStringLiteral("102.936"));
        g->SetCell(2, 3, QStringLiteral("94.946"));
        fm.Button5->click();
        EXPECT_EQ(g->Cell(2, 1), QStringLiteral("100"));
        EXPECT_EQ(g->Cell(2, 2), QStringLiteral("103.436"));
        EXPECT_EQ(g->Cell(2, 3), QStringLiteral("95.446"));
        EXPECT_EQ(g->Cell(2, 4), QStringLiteral("96.254"));
        return int(QDialog::Rejected);
    };
    ExecuteRibbonCommand(93);
}

TEST_F(RouteTableForms, VerticalSectionGridsShowTheirRowsAtTheOpeningSize)
{
    QStringList faults;
    drive = [&faults](QDialog& d) {
        auto& fm = dynamic_cast<TfrmVerticalSection&>(d);
        d.show();
        QApplication::processEvents();
        const struct
        {
            QWidget* Tab;
            TGridFrame* Frame;
        } grids[] = {{fm.TabDesign, fm.GridFrame1}, {fm.TabGround, fm.GridFrame2}, {fm.TabStakes, fm.GridFrame3}};
        for (const auto& g : grids) {
            fm.PageControl1->setCurrentWidget(g.Tab);
            QApplication::processEvents();
            TJwAdvGrid* grid = g.Frame->Grid();
            // The fourth row below the header, whole in the viewport.
            const int bottom = grid->rowViewportPosition(0) + 5 * grid->rowHeight(0);
            if (bottom > grid->viewport()->height())
                faults << QStringLiteral("%1: %2 of %3 pixels")
                              .arg(fm.PageControl1->tabText(fm.PageControl1->indexOf(g.Tab)))
                              .arg(grid->viewport()->height())
                              .arg(bottom);
        }
        d.hide();
        return int(QDialog::Rejected);
    };
    ExecuteRibbonCommand(93);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

TEST_F(RouteTableForms, RoadProfileTablesFromTheEditor)
{
    TLuXianZongDuanMianFm fm;
    fm.FormInitialize();
    // Changing the page fills the empty range from the grade points.
    fm.PageControl1->setCurrentWidget(fm.TabSheet5);
    EXPECT_EQ(fm.Edit5->text(), QStringLiteral("215.46"));
    EXPECT_EQ(fm.Edit17->text(), QStringLiteral("661.54"));

    fm.Button21->click();
    ASSERT_EQ(CountOfKind(kRoadProfileKind), 1);
    // The table writer keeps stakes as numbers shown in the K form.
    TWorkSheet s = ReadWorkbookFile(OutputWorkbookPath()).Sheets.first();
    EXPECT_EQ(s.Text(0, 3), QStringLiteral("设计高程(m)"));
    EXPECT_EQ(s.Text(1, 1), QStringLiteral("3215.46"));
    EXPECT_EQ(s.Text(18, 1), QStringLiteral("3640.46"));
    EXPECT_EQ(s.Text(19, 1), QStringLiteral("3661.54"));
    EXPECT_TRUE(s.Text(20, 1).isEmpty());

    fm.Button3->click();
    s = ReadWorkbookFile(OutputWorkbookPath()).Sheets.first();
    EXPECT_EQ(s.Text(1, 1), QStringLiteral("3220"));
    EXPECT_EQ(s.Text(4, 1), QStringLiteral("3600"));
    EXPECT_TRUE(s.Text(5, 1).isEmpty());
    EXPECT_EQ(CountOfKind(kRoadProfileKind), 1);

    fm.Button38->click();
    s = ReadWorkbookFile(OutputWorkbookPath()).Sheets.first();
    EXPECT_EQ(s.Name, QStringLiteral("竖曲线要素表"));
    EXPECT_EQ(s.Text(6, 1), QStringLiteral("K3+330"));
    EXPECT_EQ(CountOfKind(kRoadProfileKind), 1);
}

// "修改(&X)" of the road profile with a grade elevation that is no number says so
// and raises no row.
TEST_F(RouteTableForms, ProfileRaisesAllGradeElevationsOrNone)
{
    TLuXianZongDuanMianFm fm;
    fm.FormInitialize();
    const QString first = fm.StringGrid1->item(0, 2)->text();
    fm.Edit20->setText(QStringLiteral("0.5"));
    SetCell(fm.StringGrid1, 1, 2, QStringLiteral("9x"));
    MessageRecorder::current()->clear();
    fm.Button36->click();
    EXPECT_FALSE(MessageRecorder::current()->lastText().isEmpty());
    EXPECT_EQ(fm.StringGrid1->item(0, 2)->text(), first);
    EXPECT_EQ(fm.StringGrid1->item(1, 2)->text(), QStringLiteral("9x"));
}

TEST_F(RouteTableForms, ProfileRowCommandsAndCarriedCrossSectionData)
{
    TLuXianZongDuanMianFm fm;
    fm.FormInitialize();
    fm.StringGrid1->setCurrentCell(1, 0);
    fm.Button5->click();
    EXPECT_EQ(fm.StringGrid1->rowCount(), 5);
    EXPECT_EQ(fm.SpinEdit2->value(), 5);
    EXPECT_EQ(fm.StringGrid1->item(1, 1)->text(), QStringLiteral("0"));
    EXPECT_EQ(fm.StringGrid1->item(2, 1)->text(), QStringLiteral("330"));
    EXPECT_EQ(fm.StringGrid1->verticalHeaderItem(4)->text(), QStringLiteral("5"));
    fm.Button8->click();
    EXPECT_EQ(fm.StringGrid1->item(1, 1)->text(), QStringLiteral("330"));
    fm.SpinEdit3->setValue(2);
    fm.StringGrid2->setCurrentCell(0, 0);
    fm.Button10->click();
    fm.Button10->click();
    EXPECT_EQ(fm.StringGrid2->rowCount(), 1); // the ground table keeps one row
    EXPECT_EQ(fm.StringGrid2->item(0, 1)->text(), QStringLiteral("450"));
    EXPECT_EQ(fm.StringGrid2->item(0, 2)->text(), QStringLiteral("93.567"));

    // A stored profile with width and slope lines keeps them through the dialog.
    TRoadProfileModel m;
    m.Grid[3].SetRowCount(4);
    for (int r = 1; r <= 3; ++r)
        m.Grid[3].SetCells(1, r, QString::number(r));
    AppendOlinesToMylines(m.BuildObject());
    drive = [](QDialog& d) {
        auto& p = dynamic_cast<TLuXianZongDuanMianFm&>(d);
        EXPECT_TRUE(p.Button7Click());
        return p.result();
    };
    TOLines o = PageObjectOfKind(kRoadProfileKind);
    ActiveOlinesForm(o);
    int widths = 0;
    for (const TLine& l : PageObjectOfKind(kRoadProfileKind))
        widths += std::lround(GetLineValue(l, QStringLiteral("LineType="))) == 6;
    EXPECT_EQ(widths, 3);
}

TEST_F(RouteTableForms, ProfileEditorTakesStakesOfTheFramedRouteAndSpreadsheetRows)
{
    TLuXianZongDuanMianFm fm;
    fm.FormInitialize();
    // No centre line in a rectangle: refused, table 5 kept.
    const int before = fm.StringGrid5->rowCount();
    fm.Button41->click();
    EXPECT_EQ(MessageRecorder::current()->lastText(),
              QStringLiteral("没有线路中线被框选,或者有多条路线中线对象时，只能用一个矩形框选择一路线中线，操作失败"));
    EXPECT_EQ(fm.StringGrid5->rowCount(), before);

    TLine route = GetLineFromTwoPoint({0, 0}, {0, 200});
    route.LineGroupUseType = 1605;
    SetLineValue(route, QStringLiteral("tcType="), 49);
    SetLineValue(route, QStringLiteral("segCount="), 1);
    SetLineValue(route, QStringLiteral("lich0="), 1);
    const TOLines routeObject{TLine{}, route};
    AppendOlinesToMylines(routeObject);
    AppendOlinesToMylines(FrameAroundNorthRoute());
    // Stakes out of order, one twice, and one off the route.
    for (const TUserDefPoint& p : {TUserDefPoint{0, 120}, TUserDefPoint{0, 40.5}, TUserDefPoint{0, 120}}) {
        double dir = 0;
        TLine stake;
        CreateStakeLineAtPoint(p, routeObject, dir, 5, stake);
        AppendOlinesToMylines({TLine{}, stake});
    }
    TLine off = GetLineFromTwoPoint({50, 50}, {60, 50});
    off.LineGroupUseType = 41;
    AppendOlinesToMylines({TLine{}, off});

    fm.Button41->click();
    ASSERT_EQ(fm.StringGrid5->rowCount(), 2);
    EXPECT_EQ(fm.SpinEdit11->value(), 2);
    EXPECT_EQ(fm.StringGrid5->item(0, 0)->text(), QStringLiteral("1"));
    EXPECT_EQ(fm.StringGrid5->item(0, 1)->text(), QStringLiteral("40.5"));
    EXPECT_EQ(fm.StringGrid5->item(1, 1)->text(), QStringLiteral("120"));

    // Pop-up menu of the grade table: rows pasted from a spreadsheet, then
    // the table written to the output workbook.
    QAction* in = nullptr;
    QAction* out = nullptr;
    for (QAction* a : fm.StringGrid1->actions()) {
        if (a->text() == QStringLiteral("导入EXCELL数据(&I)"))
            in = a;
        if (a->text() == QStringLiteral("输出到EXCELL(&X)"))
            out = a;
    }
    ASSERT_TRUE(in && out);
    fm.ImportExcelToTable(fm.StringGrid1, QStringLiteral("0\t100\t50.2\t0\n0\t400\t52\t2000\n0\t800\t51\t0\n\n"));
    EXPECT_EQ(fm.StringGrid1->rowCount(), 3);
    EXPECT_EQ(fm.SpinEdit2->value(), 3);
    EXPECT_EQ(fm.StringGrid1->item(1, 3)->text(), QStringLiteral("2000"));
    // Nothing pasted leaves the table as it was.
    fm.ImportExcelToTable(fm.StringGrid1, QStringLiteral("\n"));
    EXPECT_EQ(fm.StringGrid1->rowCount(), 3);
    out->trigger();
    const TWorkSheet s = ReadWorkbookFile(OutputWorkbookPath()).Sheets.first();
    EXPECT_EQ(s.Text(2, 2), QStringLiteral("400"));
    EXPECT_EQ(s.Text(2, 4), QStringLiteral("2000"));
}

TEST_F(RouteTableForms, ProfileEditorDrawsTheLaneEdgesOfTheFramedRoute)
{
    TLuXianZongDuanMianFm fm;
    fm.FormInitialize();
    // No width rows: refused.
    fm.LaneEdgeButton->click();
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("没有路线宽度变化数据，操作失败"));

    // A route running north from K1+000 and a width table 3.5 left, 3.75 right.
    TLine route = GetLineFromTwoPoint({0, 0}, {0, 200});
    route.LineGroupUseType = 1605;
    SetLineValue(route, QStringLiteral("tcType="), 49);
    SetLineValue(route, QStringLiteral("segCount="), 1);
    SetLineValue(route, QStringLiteral("lich0="), 1);
    AppendOlinesToMylines({TLine{}, route});
    fm.Model.Grid[3].SetRowCount(3);
    for (int r : {1, 2}) {
        fm.Model.Grid[3].SetCells(1, r, QStringLiteral("1"));
        fm.Model.Grid[3].SetCells(2, r, r == 1 ? QStringLiteral("0") : QStringLiteral("200"));
        fm.Model.Grid[3].SetCells(5, r, QStringLiteral("3.5"));
        fm.Model.Grid[3].SetCells(6, r, QStringLiteral("3.75"));
    }
    // The route not framed: refused, nothing drawn.
    fm.LaneEdgeButton->click();
    EXPECT_EQ(MessageRecorder::current()->lastText(),
              QStringLiteral("没有线路中线被框选,或者有多条路线中线对象时，只能用一个矩形框选择一路线中线，操作失败"));
    EXPECT_EQ(CountOfKind(0), 0);

    AppendOlinesToMylines(FrameAroundNorthRoute());
    fm.LaneEdgeButton->click();
    // Left of a northward route is west: edges at x = −3.5 and x = +3.75.
    QList<double> xs;
    for (const TOLines& o : GetMylinesOlinesSet())
        if (o.size() > 1 && o[1].LineGroupUseType == 0) {
            const TUserDefPoint a = GetLineStartPoint(o[1]), b = GetLineEndPoint(o[o.size() - 1]);
            EXPECT_NEAR(a.X, b.X, 1e-6);
            EXPECT_NEAR(a.Y, 0, 1e-6);
            EXPECT_NEAR(b.Y, 200, 1e-6);
            xs.append(a.X);
        }
    ASSERT_EQ(xs.size(), 2);
    EXPECT_NEAR(xs[0], -3.5, 1e-6);
    EXPECT_NEAR(xs[1], 3.75, 1e-6);
    EXPECT_EQ(CountOfKind(1605), 1);
}

TEST_F(RouteTableForms, ProfileEditorTabulatesTheRoadbedSectionPointsOfTheFramedRoute)
{
    TLuXianZongDuanMianFm fm;
    fm.FormInitialize();
    fm.PageControl1->setCurrentWidget(fm.TabSheet5);
    // A route running north from K3+200; stakes K3+300 to K3+350 every 25 m.
    TLine route = GetLineFromTwoPoint({0, 0}, {0, 500});
    route.LineGroupUseType = 1605;
    SetLineValue(route, QStringLiteral("tcType="), 49);
    SetLineValue(route, QStringLiteral("segCount="), 1);
    SetLineValue(route, QStringLiteral("lich0="), 3);
    SetLineValue(route, QStringLiteral("m0="), 200);
    AppendOlinesToMylines({TLine{}, route});
    fm.Edit4->setText(QStringLiteral("3"));
    fm.Edit5->setText(QStringLiteral("300"));
    fm.Edit6->setText(QStringLiteral("3"));
    fm.Edit17->setText(QStringLiteral("350"));
    fm.Model.Grid[3].SetRowCount(3);
    fm.Model.Grid[4].SetRowCount(3);
    for (int r : {1, 2}) {
        const QStringList w{"3", r == 1 ? "200" : "700", "0.75", "1.5", "3.5", "3.5", "1.5", "0.75"};
        const QStringList s{"3", r == 1 ? "200" : "700", "-3", "-2", "-2", "-3"};
        for (int c = 0; c < w.size(); ++c)
            fm.Model.Grid[3].SetCells(c + 1, r, w[c]);
        for (int c = 0; c < s.size(); ++c)
            fm.Model.Grid[4].SetCells(c + 1, r, s[c]);
    }
    ASSERT_TRUE(fm.SectionPointTableButton);
    EXPECT_EQ(fm.SectionPointTableButton->text(), QStringLiteral("中边桩逐桩坐标与高程表"));

    // The route not framed: refused, nothing built.
    fm.SectionPointTableButton->click();
    EXPECT_EQ(MessageRecorder::current()->lastText(),
              QStringLiteral("没有线路中线被框选,或者有多条路线中线对象时，只能用一个矩形框选择一路线中线，操作失败"));
    EXPECT_EQ(CountOfKind(kRoadProfileKind), 0);

    TOLines frame = FrameAroundNorthRoute();
    for (qsizetype i = 1; i < frame.size(); ++i)
        for (int p : {0, 1})
            if (frame[i].ExtractPoint(p).Y > 100)
                frame[i].SetPoint(p, {frame[i].ExtractPoint(p).X, 520});
    AppendOlinesToMylines(frame);
    fm.SectionPointTableButton->click();
    ASSERT_EQ(CountOfKind(kRoadProfileKind), 1);
    const TWorkSheet s = ReadWorkbookFile(OutputWorkbookPath()).Sheets.first();
    EXPECT_EQ(s.Text(0, 6), QStringLiteral("点名"));
    // Three stakes of nine rows (median 1 m): centre, then the left points
    // west of the route, then the right ones east of it.
    const double h = GetDesignHeightAtChainage(fm.Olines, 3325);
    const struct
    {
        int row;
        const char16_t *first, *x, *y, *name;
        double height;
    } want[] = {
        {1, u"K3+300", u"100", u"0", u"中桩", GetDesignHeightAtChainage(fm.Olines, 3300)},
        {10, u"K3+325", u"125", u"0", u"中桩", h},
        {12, u"   左4", u"125", u"-4", u"左车道边线", h - 0.02 * 4},
        {17, u"   右5.5", u"125", u"5.5", u"右硬路肩边线", h - 0.02 * 5.5},
        {27, u"   右6.25", u"150", u"6.25", u"右路基边线", GetDesignHeightAtChainage(fm.Olines, 3350) - 0.11 - 0.0225},
    };
    for (const auto& w : want) {
        SCOPED_TRACE(w.row);
        EXPECT_EQ(s.Text(w.row, 1), QString::fromUtf16(w.first));
        EXPECT_EQ(s.Text(w.row, 2), QString::fromUtf16(w.x));
        EXPECT_EQ(s.Text(w.row, 3), QString::fromUtf16(w.y));
        EXPECT_NEAR(s.Text(w.row, 4).toDouble(), w.height, 1e-4);
        EXPECT_EQ(s.Text(w.row, 6), QString::fromUtf16(w.name));
    }
    EXPECT_TRUE(s.Text(28, 1).isEmpty());
}

namespace {

// The crest of the profiles below, worked by hand: grade points K0+000
// 100 m, K0+400 108 m (R 5000), K0+800 102 m, grades +2 % and −1.5 %. The
// vertical curve is a true circle in chainage-elevation space: the tangents
// rise at a1 = atan 0.02 and fall at a2 = atan 0.015, the deflection is
// a1 + a2, T = R tan(ω/2), E = R (sec(ω/2) − 1); the curve starts T cos a1
// before and ends T cos a2 after K0+400, its centre lies R below the start
// along the normal (sin a1, −cos a1).
struct TCrestByHand
{
    double R = 5000, a1 = std::atan(0.02), a2 = std::atan(0.015);
    double T = R * std::tan((a1 + a2) / 2), E = R * (1 / std::cos((a1 + a2) / 2) - 1);
    double start = 400 - T * std::cos(a1), end = 400 + T * std::cos(a2);
    double cx = start + R * std::sin(a1), cy = 108 - T * std::sin(a1) - R * std::cos(a1);
    double Height(double x) const
    {
        if (x <= start)
            return 100 + 0.02 * x;
        if (x >= end)
            return 108 - 0.015 * (x - 400);
        return cy + std::sqrt(R * R - (x - cx) * (x - cx));
    }
};

// The metres of a "K0+312.518" text.
double StakeMetres(const QString& text) { return text.section(QLatin1Char('+'), 1).toDouble(); }

} // namespace

// The crest typed into a new vertical section; a spreadsheet program reads
// its elements from the element workbook.
TEST_F(RouteTableForms, VerticalCurveElementsReadBackInLibreOffice)
{
    if (LibreOfficeProgram().isEmpty())
        GTEST_SKIP() << "no LibreOffice";
    drive = [](QDialog& d) {
        auto& fm = dynamic_cast<TfrmVerticalSection&>(d);
        fm.SpinEdit1->setValue(3);
        TJwAdvGrid* g = fm.GridFrame1->Grid();
        const char* rows[3][3] = {{"0", "100", "0"}, {"400", "108", "5000"}, {"800", "102", "0"}};
        for (int i = 0; i < 3; ++i)
            for (int c = 0; c < 3; ++c)
                g->SetCell(c + 1, i + 1, QString::fromLatin1(rows[i][c]));
        fm.Button7->click();
        // The design elevations every 100 m.
        fm.CheckBox1->setChecked(false);
        fm.Edit7->setText(QStringLiteral("0"));
        fm.Edit8->setText(QStringLiteral("800"));
        fm.Edit6->setText(QStringLiteral("100"));
        fm.CheckBox3->setChecked(true);
        fm.Button9->click();
        fm.Button2->click();
        return fm.result();
    };
    ExecuteRibbonCommand(93);
    ASSERT_EQ(opened.size(), 2) << MessageRecorder::current()->lastText().toStdString();
    const QString csv =
        ConvertWithLibreOffice(opened[0], QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"), dir.path());
    ASSERT_FALSE(csv.isEmpty());
    const QList<QStringList> rows = ReadCsvRows(csv);
    ASSERT_GE(rows.size(), 9);
    auto num = [&](int r, int c) { return rows[r].value(c).toDouble(); };
    EXPECT_EQ(rows[3].value(3), QStringLiteral("凸曲线半径R(m)"));
    const TCrestByHand crest;
    EXPECT_NEAR(StakeMetres(rows[6].value(1)), 400, 1e-9);
    EXPECT_NEAR(num(6, 2), 108, 1e-9);
    EXPECT_NEAR(num(6, 3), 5000, 1e-9);
    EXPECT_TRUE(rows[6].value(4).isEmpty());
    EXPECT_NEAR(num(6, 5), crest.T, 5e-4);
    EXPECT_NEAR(num(6, 6), crest.E, 5e-4);
    EXPECT_NEAR(StakeMetres(rows[6].value(7)), crest.start, 5e-4);
    EXPECT_NEAR(StakeMetres(rows[6].value(8)), crest.end, 5e-4);
    // The grade rows between the points: +2 % over 400 m, straight up to
    // the curve; then −1.5 % in the falling column, straight after it.
    EXPECT_NEAR(num(5, 9), 2, 1e-9);
    EXPECT_NEAR(num(5, 11), 400, 1e-9);
    EXPECT_NEAR(num(5, 12), crest.start, 5e-4);
    EXPECT_TRUE(rows[7].value(9).isEmpty());
    EXPECT_NEAR(num(7, 10), 1.5, 1e-9);
    EXPECT_NEAR(num(7, 12), 800 - crest.end, 5e-4);

    // Column 1 the stake, column 3 the design elevation.
    const QString heights =
        ConvertWithLibreOffice(opened[1], QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"), dir.path());
    QMap<int, double> design;
    for (const QStringList& r : ReadCsvRows(heights))
        if (r.value(1).startsWith(QLatin1Char('K')))
            design.insert(std::lround(StakeMetres(r.value(1)) * 1000), r.value(3).toDouble());
    for (double at : {100.0, 300.0, 400.0, 500.0, 800.0}) {
        ASSERT_TRUE(design.contains(std::lround(at * 1000))) << at;
        EXPECT_NEAR(design.value(std::lround(at * 1000)), crest.Height(at), 5e-4) << at;
    }
}

// Ground points typed into the road profile editor that all lie outside its
// grade line (K0+000 to K0+800) make no ground line: 地面点处设计高程 says
// that, not that there is no ground data; with no point typed it says the
// latter.
TEST_F(RouteTableForms, GroundPointsOutsideTheGradeAreNamedAsSuch)
{
    TLuXianZongDuanMianFm fm;
    fm.FormInitialize();
    fm.SpinEdit2->setValue(3);
    const char* grade[3][4] = {{"0", "0", "100", "0"}, {"0", "400", "108", "5000"}, {"0", "800", "102", "0"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            SetCell(fm.StringGrid1, r, c, QString::fromLatin1(grade[r][c]));
    fm.SpinEdit3->setValue(2);
    const char* ground[2][3] = {{"1", "100", "99"}, {"1", "350", "105"}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            SetCell(fm.StringGrid2, r, c, QString::fromLatin1(ground[r][c]));
    MessageRecorder::current()->clear();
    fm.Button3->click();
    EXPECT_EQ(MessageRecorder::current()->lastText(), kMsgGroundOutsideGrade);
    EXPECT_TRUE(opened.isEmpty());

    fm.SpinEdit3->setValue(1);
    for (int c = 0; c < 3; ++c)
        SetCell(fm.StringGrid2, 0, c, QString());
    fm.Button3->click();
    EXPECT_EQ(MessageRecorder::current()->lastText(), kMsgNoGroundData);
}

// The road profile editor on the crest above with ground points K0+100
// 99 m, K0+350 105 m, K0+500 104 m: its elevation tables and its curve
// elements as a spreadsheet program reads them.
TEST_F(RouteTableForms, RoadProfileElevationTablesReadBackInLibreOffice)
{
    if (LibreOfficeProgram().isEmpty())
        GTEST_SKIP() << "no LibreOffice";
    TLuXianZongDuanMianFm fm;
    fm.FormInitialize();
    fm.SpinEdit2->setValue(3);
    const char* grade[3][4] = {{"0", "0", "100", "0"}, {"0", "400", "108", "5000"}, {"0", "800", "102", "0"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            SetCell(fm.StringGrid1, r, c, QString::fromLatin1(grade[r][c]));
    fm.SpinEdit3->setValue(3);
    const char* ground[3][3] = {{"0", "100", "99"}, {"0", "350", "105"}, {"0", "500", "104"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            SetCell(fm.StringGrid2, r, c, QString::fromLatin1(ground[r][c]));
    fm.PageControl1->setCurrentWidget(fm.TabSheet5);
    fm.Edit4->setText(QStringLiteral("0"));
    fm.Edit5->setText(QStringLiteral("0"));
    fm.Edit6->setText(QStringLiteral("0"));
    fm.Edit17->setText(QStringLiteral("800"));
    fm.Edit7->setText(QStringLiteral("100"));

    // Rows of a written table by their stake text (column 1).
    auto shown = [&](const QString& workbook) {
        QMap<QString, QStringList> byStake;
        const QString csv =
            ConvertWithLibreOffice(workbook, QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"), dir.path());
        for (const QStringList& r : ReadCsvRows(csv))
            if (!r.value(1).isEmpty())
                byStake.insert(r.value(1), r);
        return byStake;
    };
    auto col = [](const QMap<QString, QStringList>& rows, const char* stake, int c) {
        return rows.value(QString::fromLatin1(stake)).value(c).toDouble();
    };

    fm.Button3->click(); // design elevation at the ground points
    const QMap<QString, QStringList> atGround = shown(OutputWorkbookPath());
    ASSERT_TRUE(atGround.contains(QStringLiteral("K0+350.000"))) << atGround.keys().join(u' ').toStdString();
    EXPECT_NEAR(col(atGround, "K0+100.000", 2), 99, 1e-9);
    EXPECT_NEAR(col(atGround, "K0+100.000", 3), 102, 5e-4);
    EXPECT_NEAR(col(atGround, "K0+100.000", 4), 3, 5e-4);
    const TCrestByHand crest;
    EXPECT_NEAR(col(atGround, "K0+350.000", 3), crest.Height(350), 5e-4);
    EXPECT_NEAR(col(atGround, "K0+350.000", 4), crest.Height(350) - 105, 5e-4);
    EXPECT_NEAR(col(atGround, "K0+500.000", 3), 106.5, 5e-4);

    fm.Button21->click(); // every 100 m
    const QMap<QString, QStringList> stakes = shown(OutputWorkbookPath());
    ASSERT_TRUE(stakes.contains(QStringLiteral("K0+400.000"))) << stakes.keys().join(u' ').toStdString();
    EXPECT_NEAR(col(stakes, "K0+000.000", 3), 100, 5e-4);
    EXPECT_NEAR(col(stakes, "K0+100.000", 3), 102, 5e-4);
    EXPECT_NEAR(col(stakes, "K0+400.000", 3), crest.Height(400), 5e-4);
    EXPECT_NEAR(col(stakes, "K0+500.000", 3), 106.5, 5e-4);
    EXPECT_NEAR(col(stakes, "K0+800.000", 3), 102, 5e-4);

    fm.Button38->click(); // the curve elements
    const QMap<QString, QStringList> curves = shown(OutputWorkbookPath());
    ASSERT_TRUE(curves.contains(QStringLiteral("K0+400"))) << curves.keys().join(u' ').toStdString();
    EXPECT_NEAR(col(curves, "K0+400", 2), 108, 1e-9);
    EXPECT_NEAR(col(curves, "K0+400", 3), 5000, 1e-9);
    EXPECT_NEAR(col(curves, "K0+400", 5), crest.T, 5e-4);
    EXPECT_NEAR(col(curves, "K0+400", 6), crest.E, 5e-4);
    EXPECT_NEAR(StakeMetres(curves.value(QStringLiteral("K0+400")).value(7)), crest.start, 5e-4);
}
