// The construction-monitoring dialog opened by double-clicking a kind-1216
// object: what it loads, row maintenance and saving in place of the object,
// the basket deformation and design elevation commands, and the line
// monitoring item of the tools gallery.
#include "GalleryPick.h"
#include "WorkbookExportScope.h"
#include "PageRender.h"
#include "LibreOfficeSupport.h"
#include "commands/RibbonRegisterCommand.h"
#include "commands/UIRibbonCommandManger.h"
#include "formhost/FormRunner.h"
#include "mainwindow/MainFormDrawing.h"
#include "mainwindow/MainUnit.h"

#include "TableCells.h"
#include "monitoring/DeformationDiagrams.h"
#include "monitoring/ShigJianKongP.h"

#include "desktop/DefaultProgram.h"
#include "desktop/ExportFiles.h"
#include "excel/ExcelOutput.h"
#include "frames/BoundFrames.h"
#include "kernel/LineConstruct.h"
#include "forms/GridWidgetAdapter.h"
#include "kinds/ObjectDispatcher.h"
#include "objects/GeoPrimitives.h"
#include "workbook/WorkbookReader.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"
#include "records/PropertyText.h"
#include "tables/OlinesTables.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

namespace {

// Sections at 0, 10, 20 of depths 5, 4, 3; "LXL=" as given.
TOLines Girder(double lxl)
{
    TMonitoringRecord rec;
    rec.Tables[0] = MonitoringDesignGrid(3);
    for (int r = 1; r <= 3; ++r) {
        rec.Tables[0].SetCells(1, r, QString::number(10 * (r - 1)));
        rec.Tables[0].SetCells(2, r, QStringLiteral("100"));
        rec.Tables[0].SetCells(3, r, QString::number(6 - r));
        rec.Tables[0].SetCells(8, r, QStringLiteral("2860"));
    }
    rec.Tables[1] = TStringGridData(5, 3);
    rec.Tables[2] = TStringGridData(3, 5);
    rec.Tables[3] = TStringGridData(5, 3);
    rec.Settings.DesignScale = 0.25;
    TOLines o = BuildMonitoringObject(rec);
    SetLineValue(o[1], QStringLiteral("LXL="), lxl);
    return o;
}

class MonitoringDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MessageRecorder::current()->clear();
        pm.CreateNewProject(dir.filePath(QStringLiteral("工程1.zeri")));
        RegisterUIRibbonCommandManger();
        ReigisterUICommand();
        m_old = SetFormRunner([this](QDialog& d) {
            auto* fm = dynamic_cast<TShiGongFm*>(&d);
            EXPECT_NE(fm, nullptr);
            ++shown;
            return fm && drive ? drive(*fm) : int(QDialog::Rejected);
        });
        SetExportFolder(dir.filePath(QStringLiteral("export")));
        m_exports.emplace(dir.filePath(QStringLiteral("export")), opened);
    }
    void TearDown() override
    {
        m_exports.reset();
        SetExportFolder(QString());
        SetFormRunner(m_old);
        UnregisterUIRibbonCommandManger();
        ClearMylinesStore();
    }
    static TOLinesSet Objects() { return GetMylinesOlinesSetOfUseType(kConstructionMonitorKind); }
    void OpenOnly()
    {
        const TOLinesSet s = Objects();
        ASSERT_EQ(s.size(), 2);
        TOLines o = s[1];
        ActiveOlinesForm(o);
    }

    QTemporaryDir dir;
    TProjectManager& pm = ProjectManager();
    TMainForm form{pm};
    TMainFormDrawing drawing{form};
    std::function<int(TShiGongFm&)> drive;
    int shown = 0;
    QStringList opened;

private:
    TFormRunner m_old;
    std::optional<TWorkbookExportScope> m_exports;
};

} // namespace

TEST_F(MonitoringDialog, DoubleClickLoadsTheMovedObjectAndSavingReplacesIt)
{
    TOLines o = Girder(1);
    for (TLine& l : o)
        for (int p = 0; p < 2; ++p)
            l.SetPoint(p, {l.ExtractPoint(p).X + 10, l.ExtractPoint(p).Y});
    AppendOlinesToMylines(o);
    drive = [&](TShiGongFm& fm) {
        // A segment elevation object: design tab only, its own captions.
        EXPECT_EQ(fm.windowTitle(), QStringLiteral("连续梁节段高程对象"));
        EXPECT_FALSE(fm.PageControl1->isTabVisible(fm.PageControl1->indexOf(fm.TabStress)));
        EXPECT_EQ(fm.SpinEdit1->value(), 3);
        EXPECT_EQ(Cell(fm.StringGrid1, 0, 0), QStringLiteral("10"));
        EXPECT_EQ(Cell(fm.StringGrid1, 2, 0), QStringLiteral("30"));
        EXPECT_EQ(fm.Edit3->text(), QStringLiteral("0.25"));
        // Deleting the first row leaves the others, renumbered.
        fm.StringGrid1->setCurrentCell(0, 0);
        fm.ButtonDelete->click();
        EXPECT_EQ(fm.SpinEdit1->value(), 2);
        EXPECT_EQ(Cell(fm.StringGrid1, 0, 0), QStringLiteral("20"));
        fm.Button4->click();
        return fm.result();
    };
    OpenOnly();
    EXPECT_EQ(shown, 1);
    const TOLinesSet after = Objects();
    ASSERT_EQ(after.size(), 2);
    EXPECT_EQ(GetLineValue(after[1][1], QStringLiteral("LXL=")), 1);
    EXPECT_EQ(GetLineValue(after[1][1], QStringLiteral("jdCount=")), 2);
    EXPECT_EQ(after[1][1].ExtractPoint(0).X, 20);
    EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty());
}

// Help opens the help page shipped beside the program.
TEST_F(MonitoringDialog, HelpOpensTheShippedHelpPage)
{
    AppendOlinesToMylines(Girder(1));
    drive = [&](TShiGongFm& fm) {
        for (QPushButton* b : fm.findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("帮助(&H)"))
                b->click();
        return fm.result();
    };
    OpenOnly();
    EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty())
        << MessageRecorder::current()->lastText().toStdString();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened[0].endsWith(QStringLiteral("使用说明/平面杆件结构计算.html#survey"))) << opened[0].toStdString();
    EXPECT_TRUE(QFileInfo(opened[0].section(QLatin1Char('#'), 0, 0)).isFile()) << opened[0].toStdString();
}

TEST_F(MonitoringDialog, BasketDeformationSavesAndUnusableDataIsRefused)
{
    AppendOlinesToMylines(Girder(0));
    drive = [&](TShiGongFm& fm) {
        EXPECT_EQ(fm.windowTitle(), QStringLiteral("桥梁施工监控对象"));
        // No profile on the project: said, nothing changes.
        fm.Button20->click();
        EXPECT_EQ(MessageRecorder::current()->lastText(),
                  QStringLiteral("没有纵断面对象,或者有多个纵断面对象而没有用矩形对象框选 "));
        EXPECT_EQ(Cell(fm.StringGrid1, 0, 1), QStringLiteral("100"));
        // A depth table of one kind cannot give a depth reference.
        for (int r = 0; r < 3; ++r)
            SetCell(fm.StringGrid1, r, 2, QStringLiteral("4"));
        fm.Edit5->setText(QStringLiteral("0"));
        EXPECT_FALSE(fm.Button7Click());
        EXPECT_FALSE(fm.result() == QDialog::Accepted);
        fm.Edit5->setText(QStringLiteral("5720"));
        fm.Button7->click();
        return fm.result();
    };
    OpenOnly();
    const TOLinesSet after = Objects();
    ASSERT_EQ(after.size(), 2);
    const TOLines lines = [&] {
        TOLines x = after[1];
        DeleteOlinesHiddenLines(x);
        return x;
    }();
    // 20 mm spread by 2860 / 5720 on every section; ordinary objects save "LXL=" 0.
    EXPECT_EQ(GetLineValue(lines[3], QStringLiteral("GuaLanBx=")), 10);
    EXPECT_EQ(GetLineValue(lines[1], QStringLiteral("LXL=")), 0);
    EXPECT_EQ(MessageRecorder::current()->entries().size(), 2);
}

// Without a placed girder the tool builds no monitoring object and adds no
// page: it offers the ready-made girder model for placing instead.
TEST_F(MonitoringDialog, LineMonitoringWithoutAPlacedGirderAddsNoPage)
{
    const int pages = ProjectManager().PageCount();
    PickGalleryItem(118, QStringLiteral("线形监测"), 7);
    EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty());
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(ProjectManager().PageCount(), pages);
}

TEST_F(MonitoringDialog, PastedReadingsBecomeAStressWorkbook)
{
    AppendOlinesToMylines(Girder(0));
    drive = [&](TShiGongFm& fm) {
        // Three points: description, number, reference, two stages.
        fm.PasteStressTable(QStringLiteral("说明\t顶板\t顶板\t底板\n编号\tS1\tS2\tS3\n\n基准\t100\t100\t100\n"
                                           "0#+1#块\t300\t100\t0\n2#块\t400\t300\t200\n"));
        EXPECT_EQ(fm.SpinEdit3->value(), 3);
        EXPECT_EQ(fm.SpinEdit4->value(), 5);
        EXPECT_EQ(Cell(fm.StringGrid3, 3, 0), QStringLiteral("0#+1#块"));
        fm.Button19->click();
        // The raw table of the stress tab and the elevation table of its tab
        // go to Excel as they stand.
        for (const char* name : {"ButtonStressExcel", "ButtonElevationExcel"}) {
            auto* b = fm.findChild<QPushButton*>(QString::fromLatin1(name));
            EXPECT_NE(b, nullptr) << name;
            if (b)
                b->click();
        }
        return int(QDialog::Rejected);
    };
    OpenOnly();
    ASSERT_EQ(opened.size(), 3);
    const TWorkSheet raw = ReadWorkbookFile(opened[1]).Sheets.value(0);
    bool hasPoint = false;
    for (const auto& [at, cell] : raw.Cells())
        hasPoint |= cell.Text == QStringLiteral("S2");
    EXPECT_TRUE(hasPoint);
    EXPECT_FALSE(ReadWorkbookFile(opened[2]).Sheets.isEmpty());
    const TWorkbook b = ReadWorkbookFile(opened[0]);
    ASSERT_GE(b.Sheets.size(), 1);
    const TWorkSheet& s = b.Sheets[0];
    EXPECT_EQ(s.RowCount(), 8);
    EXPECT_EQ(s.ColCount(), 6);
    EXPECT_EQ(s.Text(4, 1), QStringLiteral("0#+1#块"));
    EXPECT_EQ(s.Find(5, 3)->Number, 6.9);
    // Closing without saving leaves the object as it was.
    EXPECT_EQ(GetLineValue(Objects()[1][2], QStringLiteral("d17=")), 1);
    if (LibreOfficeProgram().isEmpty())
        GTEST_SKIP() << "no LibreOffice";
    const QString csv =
        ConvertWithLibreOffice(opened[0], QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"), dir.path());
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << csv.toStdString();
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 6);
    EXPECT_TRUE(lines[5].contains(QStringLiteral("6.9"))) << lines[5].toStdString();
}

TEST_F(MonitoringDialog, DesignRowsPastedWholeOrAtTheSelectedCell)
{
    AppendOlinesToMylines(Girder(0));
    drive = [&](TShiGongFm& fm) {
        fm.PasteDesignTable(QStringLiteral("K0+000\t100\t5\n\nK0+010\t100.5\t4\nK0+020\t101\t3\nK0+030\t101\t3\n"));
        EXPECT_EQ(fm.SpinEdit1->value(), 4);
        EXPECT_EQ(Cell(fm.StringGrid1, 3, 0), QStringLiteral("30"));
        // At row 3, column 2 (顶标高): rows 1 and 2 unchanged.
        fm.StringGrid1->setCurrentCell(2, 1);
        fm.PasteDesignAtSelection(QStringLiteral("99\t2.5\n98\n"));
        EXPECT_EQ(Cell(fm.StringGrid1, 1, 1), QStringLiteral("100.5"));
        EXPECT_EQ(Cell(fm.StringGrid1, 2, 1), QStringLiteral("99"));
        EXPECT_EQ(Cell(fm.StringGrid1, 2, 2), QStringLiteral("2.5"));
        EXPECT_EQ(Cell(fm.StringGrid1, 3, 1), QStringLiteral("98"));
        fm.Button4->click();
        return fm.result();
    };
    OpenOnly();
    EXPECT_EQ(GetLineValue(Objects()[1][1], QStringLiteral("jdCount=")), 4);
}

TEST_F(MonitoringDialog, StageDiagramsReplaceOnlyThisGirdersOwn)
{
    AppendOlinesToMylines(Girder(0));
    // Another girder's stage diagram, 200 m on.
    TLine base;
    base.SetPoint(0, {200, 120});
    base.SetPoint(1, {220, 120});
    base.LineGroupUseType = kMonitoringDiagramKind;
    SetLineAngleBracketText(base, QStringLiteral("前一阶段总变形"));
    AppendOlinesToMylines(TOLines{TLine(), base});
    const auto run = [&](TShiGongFm& fm) {
        fm.Button25->click();
        EXPECT_EQ(fm.StringGrid2->columnCount(), 4);
        EXPECT_EQ(fm.SpinEdit2->value(), 2);
        TStringGridData e = GridFromTableWidget(*fm.StringGrid2);
        e = [&] {
            TStringGridData g(e.ColCount(), 5);
            for (int r = 0; r < e.RowCount() && r < 5; ++r)
                for (int c = 0; c < e.ColCount(); ++c)
                    g.SetCells(c, r, e.Cells(c, r));
            return g;
        }();
        for (int c = 2; c < e.ColCount(); ++c) {
            e.SetCells(c, 3, QStringLiteral("100.095"));
            e.SetCells(c, 4, QStringLiteral("100.105"));
        }
        e.SetCells(1, 3, QStringLiteral("0#块"));
        GridToTableWidget(e, *fm.StringGrid2);
        // A descriptive row is no stage.
        fm.StringGrid2->setCurrentCell(1, 1);
        EXPECT_FALSE(fm.Button10Click());
        EXPECT_EQ(MessageRecorder::current()->lastText(),
                  QStringLiteral("所选阶段无效，请用鼠标点选某一施工阶段所在的单元格！"));
        fm.StringGrid2->setCurrentCell(2, 1);
        fm.Button10->click();
        return fm.result();
    };
    drive = run;
    OpenOnly();
    drive = run;
    OpenOnly();
    int own = 0, other = 0;
    for (const TOLines& o : GetMylinesOlinesSetOfUseType(kMonitoringDiagramKind))
        if (o.size() > 1)
            (o[1].ExtractPoint(0).X == 200 ? other : own) += 1;
    EXPECT_EQ(own, 5);
    EXPECT_EQ(other, 1);

    // The girder with its five diagrams above it, drawn by the page renderer.
    TOLinesSet page{TOLines()};
    for (const TOLines& o : GetMylinesOlinesSet())
        if (o.size() > 1 && o[1].ExtractPoint(0).X < 100)
            page.append(o);
    const QImage image = RenderOlinesSet(page, 600, 600, QStringLiteral("monitoring-stage-diagrams.png"));
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            inked += (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
    EXPECT_GT(inked, 500);
}

// Formwork notices from the notice tab: the marks' stakes, the marks stepped
// outwards (other arrows stay on the page), cambers from the design table,
// the refusal in the camber display mode, and notices that leave the design
// camber as it was, run after run.
TEST_F(MonitoringDialog, FormworkNoticesFromTheMarkedSections)
{
    TMonitoringRecord rec;
    rec.Tables[0] = MonitoringDesignGrid(7);
    for (int r = 1; r <= 7; ++r) {
        rec.Tables[0].SetCells(1, r, QString::number(10 * (r - 1)));
        rec.Tables[0].SetCells(2, r, QStringLiteral("100"));
        rec.Tables[0].SetCells(3, r, QStringLiteral("3"));
        rec.Tables[0].SetCells(6, r, QStringLiteral("12"));
        rec.Tables[0].SetCells(7, r, QStringLiteral("0"));
    }
    rec.Tables[1] = TStringGridData(5, 3);
    rec.Tables[2] = TStringGridData(3, 5);
    rec.Tables[3] = TStringGridData(5, 3);
    AppendOlinesToMylines(BuildMonitoringObject(rec));
    TOLines frame = CreateRectOlines({-10, 80}, 80, 40);
    SetOlinesUseTypeExceptTextAndArrow(kRectangleKind, frame);
    AppendOlinesToMylines(frame);
    const auto arrow = [](double x, double y) {
        TLine l = GetLineFromTwoPoint({x, y - 2}, {x, y});
        l.LineGroupUseType = kArrowKind;
        AppendOlinesToMylines({TLine(), l});
    };
    arrow(20, 97);
    arrow(40, 97);
    arrow(25, 90); // the user's own arrow, no mark
    const auto camberOf = [&] {
        TStringGridData d = MonitoringDesignGrid(1);
        LoadStringGridFromOlines(Objects()[1], d, 1);
        return d.Cells(6, 3);
    };

    drive = [&](TShiGongFm& fm) {
        fm.Button15->click();
        EXPECT_EQ(Cell(fm.StringGrid4, 1, 0), QStringLiteral("40"));
        fm.StringGrid4->setItem(0, 2, new QTableWidgetItem(QStringLiteral("3")));
        fm.StringGrid4->setItem(1, 2, new QTableWidgetItem(QStringLiteral("3")));
        fm.StringGrid4->setItem(0, 3, new QTableWidgetItem(QStringLiteral("P2")));
        EXPECT_TRUE(fm.StepNoticeMarks(true));
        EXPECT_EQ(Cell(fm.StringGrid4, 0, 0), QStringLiteral("10"));
        EXPECT_EQ(Cell(fm.StringGrid4, 1, 0), QStringLiteral("50"));
        EXPECT_EQ(Cell(fm.StringGrid4, 1, 2), QStringLiteral("4"));
        EXPECT_TRUE(fm.Button13Click());
        EXPECT_EQ(Cell(fm.StringGrid4, 0, 1), QStringLiteral("12"));
        fm.RadioGroup1[1]->setChecked(true);
        EXPECT_FALSE(fm.Button14Click());
        EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("当前对象必须处于不考虑预拱度显示状态"));
        fm.RadioGroup1[0]->setChecked(true);
        EXPECT_TRUE(fm.Button14Click());
        return fm.result();
    };
    OpenOnly();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened[0].endsWith(QStringLiteral(".docx")));
    QFile f(opened[0]);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(ReadZipPart(f.readAll(), QStringLiteral("word/document.xml")));
    EXPECT_TRUE(xml.contains(QStringLiteral("100.012"))) << "top control elevation";
    EXPECT_TRUE(xml.contains(QStringLiteral("P2")));
    // Marks at 10 and 50; the user's arrow stayed.
    const TOLinesSet arrows = GetMylinesOlinesSetOfUseType(kArrowKind);
    QList<double> xs;
    for (qsizetype i = 1; i < arrows.size(); ++i)
        xs << GetLineStartPoint(arrows[i][1]).X;
    std::sort(xs.begin(), xs.end());
    EXPECT_EQ(xs, (QList<double>{10, 25, 50}));
    EXPECT_EQ(camberOf(), QStringLiteral("12"));

    // A second run writes its notice and still leaves the design camber.
    drive = [&](TShiGongFm& fm) {
        EXPECT_TRUE(fm.Button13Click());
        EXPECT_TRUE(fm.Button14Click());
        return fm.result();
    };
    OpenOnly();
    EXPECT_EQ(opened.size(), 2);
    EXPECT_EQ(camberOf(), QStringLiteral("12"));
}
