#include "RouteProjectFixture.h"
#include "WorkbookExportScope.h"
#include <QFileInfo>
#include "PageKindCount.h"
#include "RoutePageFixture.h"
#include "commands/RibbonRegisterCommand.h"
#include "formhost/FormRunner.h"
#include "commands/UIRibbonCommandManger.h"
#include "sections/CrossSectionFrm.h"
#include "mainwindow/MainUnit.h"

#include "GeometryInstall.h"
#include "alignment/RouteProject.h"
#include "alignment/VerticalSectionP.h"
#include "sections/ArgumentCrossSectionP.h"
#include "sections/CrossSectionArrayP.h"
#include "sections/CrossSectionP.h"

#include "desktop/DefaultProgram.h"
#include "excel/ExcelOutput.h"
#include "forms/GridFrameP.h"
#include "kinds/ObjectDispatcher.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"
#include "workbook/WorkbookReader.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "kernel/LineConstruct.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextBrowser>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

QString Cell(QTableWidget* g, int r, int c) { return g->item(r, c) ? g->item(r, c)->text() : QString(); }

class CrossSectionDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        OpenRouteProject(pm);
        m_old = SetFormRunner([this](QDialog& d) {
            auto* fm = dynamic_cast<TCrossSection_Frm*>(&d);
            EXPECT_NE(fm, nullptr);
            return fm && drive ? drive(*fm) : int(QDialog::Rejected);
        });
    }
    void TearDown() override
    {
        SetFormRunner(m_old);
        CloseRouteProject();
    }
    TProjectManager& pm = ProjectManager();
    TMainForm form{pm};
    std::function<int(TCrossSection_Frm&)> drive;

private:
    TFormRunner m_old;
};

} // namespace

TEST_F(CrossSectionDialog, NewDefinitionDefaultsAndValidation)
{
    TCrossSection_Frm fm;
    fm.FormInitialize();
    for (TJwAdvGrid* g : {fm.LeftGrid(), fm.RightGrid()}) {
        ASSERT_EQ(g->rowCount(), 3);
        ASSERT_EQ(g->columnCount(), 6);
        EXPECT_EQ(Cell(g, 2, 0), QStringLiteral("1"));
        EXPECT_EQ(Cell(g, 2, 1), QStringLiteral("0"));
        EXPECT_EQ(Cell(g, 2, 2), QStringLiteral("8"));
        EXPECT_EQ(Cell(g, 2, 3), QStringLiteral("-2%"));
        EXPECT_EQ(Cell(g, 2, 4), QStringLiteral("10"));
        EXPECT_EQ(Cell(g, 2, 5), QStringLiteral("-1.5"));
        EXPECT_EQ(Cell(g, 0, 2), QStringLiteral("板块1"));
        EXPECT_EQ(Cell(g, 0, 4), QStringLiteral("板块2"));
        EXPECT_EQ(Cell(g, 1, 2), QStringLiteral("平距"));
        EXPECT_EQ(Cell(g, 1, 3), QStringLiteral("坡度"));
    }
    // Height input: the percentage shown stays a grade over its plate's
    // width (8 m falling 2 %: 0.16 m down), the plain number a height; a
    // text that is neither fails in the first data row, under the first
    // plate's height, named as the user sees the cell.
    fm.PoDuCheck->click();
    EXPECT_EQ(Cell(fm.LeftGrid(), 1, 3), QStringLiteral("高差"));
    ASSERT_TRUE(fm.OkClick()) << MessageRecorder::current()->lastText().toStdString();
    TArgumentCrossSections stored;
    stored.SetDataOLines(fm.Olines);
    EXPECT_FALSE(stored.GetIsPoDu());
    const TOLines rows = stored.GetTableOlinesFromGrid(stored.FLeftGrid, 2);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_NEAR(GetDouble(rows[1].lineStr, QStringLiteral("DH1="), 99), -0.16, 1e-9);
    EXPECT_NEAR(GetDouble(rows[1].lineStr, QStringLiteral("DH2="), 99), -1.5, 1e-9);
    fm.LeftGrid()->item(2, 3)->setText(QStringLiteral("-2%%"));
    EXPECT_FALSE(fm.OkClick());
    EXPECT_EQ(MessageRecorder::current()->lastText(),
              QStringLiteral("左设计线第1行“板块1 高差”列的值“-2%%”不是有效数值，请修改"));
    fm.LeftGrid()->item(2, 3)->setText(QStringLiteral("-2%"));
    // Offsets from the centre switch grade input off for good.
    fm.PoDuCheck->click();
    fm.LModeBox->setCurrentIndex(1);
    fm.LModeChange();
    EXPECT_FALSE(fm.PoDuCheck->isChecked());
    EXPECT_FALSE(fm.PoDuCheck->isEnabled());
    // Row spin edits renumber the rows.
    fm.LeftRowSpin->setValue(3);
    EXPECT_EQ(fm.LeftGrid()->rowCount(), 5);
    EXPECT_EQ(Cell(fm.LeftGrid(), 4, 0), QStringLiteral("3"));
}

// The chainages, the spacing and the height are refused by their fields,
// and the dialog stays with the text typed.
TEST_F(CrossSectionDialog, FieldsThatCannotBeUsedAreRefusedByName)
{
    TCrossSection_Frm fm;
    fm.FormInitialize();
    const struct
    {
        QLineEdit* TCrossSection_Frm::*edit;
        const char* text;
        const char* message;
    } bad[] = {{&TCrossSection_Frm::StartKEdit, "abc", "“起始桩号”的值“abc”不是可用桩号，请修改"},
               {&TCrossSection_Frm::EndKEdit, "NAN", "“终止桩号”的值“NAN”不是可用桩号，请修改"},
               {&TCrossSection_Frm::EndKEdit, "", "“终止桩号”的值“”不是可用桩号，请修改"},
               {&TCrossSection_Frm::KDisEdit, "1e308", "“桩间距”的值“1e308”超出范围（0至1E15），请重新输入！"},
               {&TCrossSection_Frm::MidHEdit, "x", "“距纵断面高差”的值“x”不是有效数值，请重新输入！"}};
    for (const auto& b : bad) {
        QLineEdit* e = fm.*b.edit;
        const QString kept = e->text();
        e->setText(QString::fromUtf8(b.text));
        EXPECT_FALSE(fm.OkClick()) << b.text;
        EXPECT_EQ(MessageRecorder::current()->lastText(), QString::fromUtf8(b.message));
        EXPECT_EQ(e->text(), QString::fromUtf8(b.text));
        e->setText(kept);
    }
}

// An end of the series outside the vertical section, typed as a number or in
// the K form, is refused by its field and value alone; an end in the K form
// inside it makes the series.
TEST_F(CrossSectionDialog, EndsOutsideTheProfileAreRefusedByName)
{
    PutRouteOnPage();
    TCrossSection_Frm fm;
    fm.FormInitialize();
    fm.StartKEdit->setText(QStringLiteral("0"));
    for (const char* typed : {"20000", "K9+900", "-K2+500"}) {
        SCOPED_TRACE(typed);
        fm.EndKEdit->clear();
        QTest::keyClicks(fm.EndKEdit, QString::fromLatin1(typed));
        MessageRecorder::current()->clear();
        EXPECT_FALSE(fm.ProductClick(100));
        ASSERT_EQ(MessageRecorder::current()->entries().size(), 1);
        EXPECT_EQ(MessageRecorder::current()->lastText(),
                  QStringLiteral("“终止桩号”的值“%1”不在纵断面的桩号范围内，请修改").arg(QString::fromLatin1(typed)));
    }
    const int pages = pm.PageCount();
    fm.EndKEdit->clear();
    QTest::keyClicks(fm.EndKEdit, QStringLiteral("K0+040"));
    MessageRecorder::current()->clear();
    EXPECT_TRUE(fm.ProductClick(100)) << MessageRecorder::current()->lastText().toStdString();
    EXPECT_EQ(pm.PageCount(), pages + 1);
}

TEST_F(CrossSectionDialog, CommandPlacesANewDefinitionAndTheDispatcherReopensIt)
{
    int opened = 0;
    drive = [&](TCrossSection_Frm& fm) {
        ++opened;
        // The page "计算说明" shows the dialog's help, read-only.
        const QString help = fm.HelpView->toPlainText();
        EXPECT_TRUE(help.contains(QStringLiteral("按表格内桩号计算"))) << help.left(80).toStdString();
        EXPECT_TRUE(help.contains(QStringLiteral("横断面创建")));
        EXPECT_TRUE(fm.HelpView->isReadOnly());
        fm.StartKEdit->setText(QStringLiteral("0"));
        fm.EndKEdit->setText(QStringLiteral("40"));
        EXPECT_TRUE(fm.OkClick());
        return fm.result();
    };
    PutRouteOnPage();
    ExecuteRibbonCommand(95);
    EXPECT_EQ(opened, 1);
    // The definition was handed to the drawing window for placing; put it
    // on the page as the placement would.
    TCrossSection_Frm probe;
    probe.FormInitialize();
    probe.EndKEdit->setText(QStringLiteral("40"));
    ASSERT_TRUE(probe.OkClick());
    AppendOlinesToMylines(probe.Olines);
    ASSERT_EQ(CountOfKind(kArgumentCrossSectionKind), 1);

    // Reopened through the dispatcher: "横断面创建(&L)" adds a page of three
    // sections (0, 20, 40) and closes with OK, storing the definition.
    const int pages = pm.PageCount();
    drive = [&](TCrossSection_Frm& fm) {
        EXPECT_EQ(fm.EndKEdit->text(), QStringLiteral("40"));
        EXPECT_EQ(Cell(fm.RightGrid(), 2, 2), QStringLiteral("8"));
        EXPECT_TRUE(fm.ProductClick(100));
        return fm.result();
    };
    TOLines o;
    for (const TOLines& p : GetMylinesOlinesSet())
        if (p.size() > 1 && p[1].LineGroupUseType == kArgumentCrossSectionKind)
            o = p;
    ActiveOlinesForm(o);
    EXPECT_EQ(pm.PageCount(), pages + 1);
    EXPECT_EQ(CountOfKind(kArgumentCrossSectionKind), 1);
}

TEST_F(CrossSectionDialog, CoordinateTableAndDiagramOfTheSeries)
{
    PutRouteOnPage();
    TCrossSection_Frm fm;
    fm.FormInitialize();
    fm.EndKEdit->setText(QStringLiteral("20"));
    fm.SaveFormData();
    fm.FArgument.SetDataOLines(fm.Olines);
    const TOLinesSet sections = fm.FArgument.CreateCrossSectionArray(QStringLiteral("0"), QStringLiteral("20"), 20);
    ASSERT_EQ(sections.size() - 1, 2);
    const QList<QStringList> t = TCrossSection_Frm::CoordinateTable(sections);
    ASSERT_GE(t.size(), 3);
    EXPECT_EQ(t[1][5], QStringLiteral("坐标X"));
    // First point of the first section: chainage shown, northing under 坐标X.
    EXPECT_EQ(t[2][1], QStringLiteral("K0+0"));
    EXPECT_EQ(t[2][2], QStringLiteral("1"));
    EXPECT_EQ(t[2][4].section(QLatin1Char('.'), 1).size(), 4); // "%.4f"
    EXPECT_TRUE(t[3][1].isEmpty());

    EXPECT_TRUE(fm.ProductClick(102));
}

TEST_F(CrossSectionDialog, ElevationDiagramProductFollowsThePointMarks)
{
    PutRouteOnPage();
    TCrossSection_Frm fm;
    fm.FormInitialize();
    fm.EndKEdit->setText(QStringLiteral("20"));
    fm.KDisEdit->setText(QStringLiteral("20"));
    fm.SaveFormData();
    fm.FArgument.SetDataOLines(fm.Olines);
    // The sections the product is made of, and their point marks.
    const TOLinesSet sections = fm.FArgument.CreateCrossSectionArray(QStringLiteral("0"), QStringLiteral("20"), 20);
    ASSERT_EQ(sections.size() - 1, 2);
    QList<QList<double>> offsets;
    for (int i = 1; i <= 2; ++i) {
        TCrossSection s;
        s.SetDataOLines(sections[i]);
        QList<double> xs;
        for (qsizetype m = 1; m < s.PtOLines().size(); ++m) {
            const TLine& mark = s.PtOLines()[m];
            const double x = (mark.IsArc() ? mark.po : GetLineMiddlePoint(mark)).X - s.GetBasePt().X;
            if (!std::any_of(xs.begin(), xs.end(), [&](double v) { return std::fabs(v - x) < 1e-9; }))
                xs.append(x);
        }
        std::sort(xs.begin(), xs.end());
        for (qsizetype m = 1; m < s.PtOLines().size(); ++m)
            ASSERT_GE(xs.size(), 3);
        offsets.append(xs);
    }

    const int pages = pm.PageCount();
    ASSERT_TRUE(fm.ProductClick(102));
    ASSERT_EQ(pm.PageCount(), pages + 1);
    const TOLinesSet page = pm.GetPageData(pm.PageCount());
    ASSERT_EQ(page.size() - 1, 1);
    const TOLines& d = page[1];
    ASSERT_GT(d.size(), 1);
    QList<TLine> segments, longitudinal;
    for (qsizetype i = 1; i < d.size(); ++i) {
        EXPECT_EQ(d[i].LineGroupUseType, kElevationDiagramKind);
        (GetDouble(d[i].lineStr, QStringLiteral("ZongLine="), 0) == 1 ? longitudinal : segments).append(d[i]);
    }
    // One segment between consecutive point marks of each station, on the
    // stake line of its chainage (the route runs north from (0, 0)).
    ASSERT_EQ(segments.size(), offsets[0].size() - 1 + offsets[1].size() - 1);
    for (int st = 0; st < 2; ++st) {
        const QList<double>& xs = offsets[st];
        for (int k = 1; k < xs.size(); ++k) {
            const TLine& l = segments[(st == 0 ? 0 : offsets[0].size() - 1) + k - 1];
            SCOPED_TRACE(QStringLiteral("station %1 segment %2").arg(st).arg(k).toStdString());
            EXPECT_NEAR(l.Points[0].X, xs[k - 1], 1e-6);
            EXPECT_NEAR(l.Points[1].X, xs[k], 1e-6);
            EXPECT_NEAR(l.Points[0].Y, 20.0 * st, 1e-6);
            EXPECT_NEAR(GetDouble(l.lineStr, QStringLiteral("Dis="), -1), xs[k] - xs[k - 1], 1e-9);
            const double dh = GetDouble(l.lineStr, QStringLiteral("DH="), 0);
            EXPECT_NEAR(GetDouble(l.lineStr, QStringLiteral("PoDu="), 0), dh / (xs[k] - xs[k - 1]) * 100, 1e-9);
            EXPECT_EQ(l.tag1, k + 1);
        }
    }
    // The longitudinal lines join the break points of the two stations.
    EXPECT_EQ(longitudinal.size(), offsets[0].size());
    for (const TLine& l : longitudinal) {
        EXPECT_NEAR(l.Points[0].Y, 0, 1e-6);
        EXPECT_NEAR(l.Points[1].Y, 20, 1e-6);
    }
}

TEST_F(CrossSectionDialog, SectionsAtTheTableChainagesAndTheCoordinateWorkbook)
{
    PutRouteOnPage();
    TCrossSection_Frm fm;
    fm.FormInitialize();
    // Left rows at 0 and 20, right rows at 20 and 40: three sections, the
    // one at 20 made once (from the right row).
    fm.LeftRowSpin->setValue(2);
    fm.RightRowSpin->setValue(2);
    for (auto [g, k1, k2] : {std::tuple{fm.LeftGrid(), "0", "20"}, std::tuple{fm.RightGrid(), "20", "40"}})
        for (int r : {2, 3}) {
            const char* k = r == 2 ? k1 : k2;
            const QStringList cells{QString::fromLatin1(k), QStringLiteral("8"), QStringLiteral("-2%"),
                                    QStringLiteral("10"), QStringLiteral("-1.5")};
            for (int c = 0; c < cells.size(); ++c)
                g->setItem(r, c + 1, new QTableWidgetItem(cells[c]));
        }
    // The chainages place the rows along the route in either way of making
    // the sections: before 按表格内桩号计算 is ticked, what the route cannot
    // read is refused by its cell and the dialog stays; the K form and a
    // leading letter are read, as the route reads them.
    for (const char* k : {"abc", "K0+", "1e308"}) {
        fm.LeftGrid()->item(3, 1)->setText(QString::fromLatin1(k));
        EXPECT_FALSE(fm.OkClick()) << k;
        EXPECT_EQ(MessageRecorder::current()->lastText(),
                  QStringLiteral("左设计线第2行“桩号”列的值“%1”不是可用桩号，请修改").arg(QString::fromLatin1(k)));
        EXPECT_EQ(Cell(fm.LeftGrid(), 3, 1), QString::fromLatin1(k));
    }
    for (const char* k : {"K20", "K0+020"}) {
        fm.LeftGrid()->item(3, 1)->setText(QString::fromLatin1(k));
        EXPECT_NO_THROW(fm.SaveFormData()) << k;
    }
    fm.LeftGrid()->item(3, 1)->setText(QStringLiteral("20"));
    fm.ByTableCheck->click();
    EXPECT_FALSE(fm.StartKEdit->isEnabled());
    const int pages = pm.PageCount();
    ASSERT_TRUE(fm.ProductClick(100)) << MessageRecorder::current()->lastText().toStdString();
    ASSERT_EQ(pm.PageCount(), pages + 1);
    const TOLinesSet page = pm.GetPageData(pm.PageCount());
    ASSERT_EQ(page.size() - 1, 3);
    QStringList ks;
    for (qsizetype i = 1; i < page.size(); ++i) {
        TCrossSection s;
        s.SetDataOLines(page[i]);
        ks << s.GetK();
    }
    ks.sort();
    EXPECT_EQ(ks, (QStringList{QStringLiteral("0"), QStringLiteral("20"), QStringLiteral("40")}));

    // The coordinate table goes to the output workbook, which is opened.
    QTemporaryDir dir;
    QStringList opened;
    const TWorkbookExportScope workbooks(dir.path(), opened);
    const bool ok = fm.ProductClick(101);
    ASSERT_TRUE(ok);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(QFileInfo(opened[0]).fileName().startsWith(QStringLiteral("横断面三维坐标_")))
        << opened[0].toStdString();
    const TWorkSheet sheet = ReadWorkbookFile(opened[0]).Sheets.value(0);
    EXPECT_EQ(sheet.Text(0, 1), QStringLiteral("桩号"));
    EXPECT_EQ(sheet.Text(0, 5), QStringLiteral("坐标X"));
    // Stakes and numbers become number cells: the chainage K0+0 on the
    // section's first point only, the centre point (northing 0 under 坐标X,
    // easting 0 under 坐标Y, 100 high); among its points the left edge lies
    // 18 left of the route running north, 100 − 0.16 − 10/1.5 high.
    auto number = [&](int r, int c) {
        const TCell* cell = sheet.Find(r, c);
        return cell && cell->Kind == TCellKind::Number ? cell->Number : -999.0;
    };
    EXPECT_EQ(number(1, 1), 0);
    EXPECT_EQ(number(1, 2), 1);
    EXPECT_NEAR(number(1, 5), 0, 1e-4);
    EXPECT_NEAR(number(1, 6), 0, 1e-4);
    EXPECT_NEAR(number(1, 7), 100, 1e-4);
    EXPECT_EQ(sheet.Find(2, 1), nullptr);
    bool edge = false;
    for (int r = 1; r < sheet.RowCount() && (r == 1 || !sheet.Find(r, 1)); ++r)
        edge |= std::fabs(number(r, 6) + 18) < 1e-4 && std::fabs(number(r, 7) - (100 - 0.16 - 10 / 1.5)) < 1e-4;
    EXPECT_TRUE(edge);
    // The sheet ends with its last point: no empty numbered rows.
    bool lastRowHoldsData = false;
    for (int c = 1; c <= 7; ++c)
        lastRowHoldsData |= sheet.Find(sheet.RowCount() - 1, c) != nullptr;
    EXPECT_TRUE(lastRowHoldsData);
}
