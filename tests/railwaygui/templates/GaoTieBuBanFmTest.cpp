// The track-slab editor opened by the object dispatcher on the objects that
// the indicator form makes: saves that keep the object on bad input, range
// tables reopened whole, clipboard columns, and slabs laid along the route.
#include "LibreOfficeSupport.h"
#include "DispatchedFormFixture.h"
#include "PageKindCount.h"
#include "PageRender.h"
#include "formhost/FormRunner.h"
#include "forms/MeasuePtFm.h"
#include "mainwindow/MainFormDrawing.h"
#include "mainwindow/MainUnit.h"
#include "templates/GaoTieBuBanFm.h"

#include "GeometryInstall.h"
#include "alignment/RouteProject.h"
#include "kernel/LineConstruct.h"
#include "kinds/ObjectDispatcher.h"
#include "pagestore/PageLineStore.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"
#include "records/PropertyText.h"
#include "setout/RailwayProfile.h"
#include "workbook/WorkbookWriter.h"

#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

class GaoTieBuBanForm : public DispatchedFormTest<TGaoTieBuBanFm>
{
protected:
    void SetUp() override
    {
        DispatchedFormTest::SetUp();
        RouteProject::SetPagesProvider([] { return ProjectPagesWithShownPage(); });
    }
    void TearDown() override
    {
        RouteProject::SetPagesProvider({});
        DispatchedFormTest::TearDown();
    }
    // The indicator form turns an indicator line into a slab object.
    static void MakeSlabObject(bool range)
    {
        TLine l = GetLineFromTwoPoint({10, 20}, {12, 21});
        l.LineGroupUseType = 1919;
        const TOLines indicator{TLine(), l};
        AppendOlinesToMylines(indicator);
        TMeasuePtFm fm;
        fm.OLines = indicator;
        fm.FormInitialize();
        range ? fm.SlabRangeClick() : fm.SlabSpanClick();
    }
    // A double-click's dispatch on the first object of the kind.
    static void Open(int kind)
    {
        TOLines o = PageObjectOfKind(kind);
        ActiveOlinesForm(o);
    }
    static void Fill(QTableWidget* g, int col, const QStringList& values)
    {
        for (int r = 0; r < values.size(); ++r)
            g->setItem(r, col, new QTableWidgetItem(values[r]));
    }
    static void FillProject(TGaoTieBuBanFm& fm)
    {
        Fill(fm.StringGrid[4], 1,
             {"工程", "单位", "监理", "合同", "仪器", "2.5", "0.6412", "0.8744", "0.248", "0.532", "2.9"});
    }

    TMainFormDrawing drawing{form};
};

} // namespace

TEST_F(GaoTieBuBanForm, RangeObjectOpensInRangeModeAndKeepsItsTables)
{
    MakeSlabObject(true);
    ASSERT_EQ(CountOfKind(1919), 0);
    ASSERT_EQ(CountOfKind(1921), 1);
    drive = [](QDialog& d) {
        auto& fm = dynamic_cast<TGaoTieBuBanFm&>(d);
        EXPECT_EQ(fm.windowTitle(), QStringLiteral("高铁布板"));
        EXPECT_TRUE(fm.IsRangeMode());
        EXPECT_FALSE(fm.PageControl1->isTabVisible(fm.PageControl1->indexOf(fm.SpanPage)));
        fm.RichEdit1->setPlainText(QStringLiteral("1, 4856, 300, 650, 650\n01,3000,200"));
        fm.RebuildTypeList();
        EXPECT_EQ(fm.ComboBox1->count(), 2);
        fm.SpinEditLeft->setValue(14);
        EXPECT_EQ(fm.StringGrid[3]->rowCount(), 14);
        fm.StringGrid[3]->setItem(0, 0, new QTableWidgetItem("3"));
        fm.StringGrid[3]->setItem(13, 0, new QTableWidgetItem("16"));
        fm.SpinEditRight->setValue(2);
        EXPECT_EQ(fm.StringGrid[3]->rowCount(), 14); // the right box sizes its own table
        EXPECT_EQ(fm.StringGrid[5]->rowCount(), 2);
        FillProject(fm);
        EXPECT_TRUE(fm.SaveRange());
        return fm.result();
    };
    Open(1921);
    ASSERT_EQ(CountOfKind(1921), 1);
    TOLines o = PageObjectOfKind(1921);
    EXPECT_EQ(GetLineValue(o[1], QStringLiteral("Control=")), 1);
    EXPECT_EQ(GetLineValue(o[1], QStringLiteral("XH1=")), 3);
    EXPECT_EQ(GetLineValue(o[1], QStringLiteral("XH2=")), 16);

    // Reopened: the left-line table is whole, not cut to the project rows.
    drive = [](QDialog& d) {
        auto& fm = dynamic_cast<TGaoTieBuBanFm&>(d);
        EXPECT_EQ(fm.StringGrid[3]->rowCount(), 14);
        EXPECT_EQ(fm.SpinEditLeft->value(), 14);
        EXPECT_EQ(fm.StringGrid[5]->rowCount(), 2);
        EXPECT_EQ(fm.StringGrid[4]->item(5, 1)->text(), QStringLiteral("2.5"));
        EXPECT_EQ(fm.Catalogue().size(), 2);
        // "其它布板信息查询(&T)": the tables of the range object covering the
        // right line's first span come back into the dialog.
        fm.StringGrid[4]->item(5, 1)->setText(QStringLiteral("0"));
        fm.StringGrid[5]->setItem(0, 0, new QTableWidgetItem(QStringLiteral("3")));
        QPushButton* query = nullptr;
        for (QPushButton* b : fm.findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("其它布板信息查询(&T)"))
                query = b;
        EXPECT_NE(query, nullptr);
        if (query)
            query->click();
        EXPECT_EQ(fm.StringGrid[4]->item(5, 1)->text(), QStringLiteral("2.5"));
        // The right-line fields of the single-span page and their start values.
        EXPECT_FALSE(fm.CheckBoxRightSpan->isChecked());
        EXPECT_EQ(fm.EditLineSpacing->text(), QStringLiteral("4"));
        EXPECT_TRUE(fm.CheckBoxRightSlabs->isChecked());
        // An odd number of pasted lines: the odd-line paste takes the last one too.
        fm.SelectedColNumber = 2;
        QApplication::clipboard()->setText(QStringLiteral("K1+100\n1\nK1+132.7\n2\nK1+165.4\n"));
        fm.PasteColumn(3, 1);
        EXPECT_EQ(fm.StringGrid[3]->rowCount(), 3);
        EXPECT_EQ(fm.SpinEditLeft->value(), 3);
        EXPECT_EQ(fm.StringGrid[3]->item(2, 1)->text(), QStringLiteral("1165.4"));
        fm.PasteColumn(3, 2);
        EXPECT_EQ(fm.StringGrid[3]->rowCount(), 2);
        return int(QDialog::Rejected);
    };
    ActiveOlinesForm(o);
    EXPECT_EQ(CountOfKind(1921), 1);
}

TEST_F(GaoTieBuBanForm, SpanSaveWritesNoControlAndKeepsTheObjectOnBadInput)
{
    MakeSlabObject(false);
    ASSERT_EQ(CountOfKind(1922), 1);
    drive = [](QDialog& d) {
        auto& fm = dynamic_cast<TGaoTieBuBanFm&>(d);
        EXPECT_FALSE(fm.IsRangeMode());
        EXPECT_TRUE(fm.PageControl1->isTabVisible(fm.PageControl1->indexOf(fm.SpanPage)));
        // The right-line fields stand on the single-span page with their start values.
        for (QWidget* w :
             std::initializer_list<QWidget*>{fm.CheckBoxRightSpan, fm.EditLineSpacing, fm.CheckBoxRightSlabs})
            EXPECT_TRUE(w->isVisibleTo(fm.SpanPage) && fm.SpanPage->isAncestorOf(w));
        EXPECT_EQ(fm.CheckBoxRightSpan->text(), QStringLiteral("右线梁孔"));
        EXPECT_FALSE(fm.CheckBoxRightSpan->isChecked());
        EXPECT_EQ(fm.EditLineSpacing->text(), QStringLiteral("4"));
        bool spacingLabel = false;
        for (const QLabel* label : fm.SpanPage->findChildren<QLabel*>())
            spacingLabel |= label->text() == QStringLiteral("线间距:");
        EXPECT_TRUE(spacingLabel);
        EXPECT_EQ(fm.CheckBoxRightSlabs->text(), QStringLiteral("按给定右线与左线间距布置右轨道板"));
        EXPECT_TRUE(fm.CheckBoxRightSlabs->isChecked());
        fm.SpinEditSlabs->setValue(2);
        EXPECT_EQ(fm.StringGrid[2]->rowCount(), 4);
        EXPECT_EQ(fm.StringGrid[2]->item(2, 0)->text(), QStringLiteral("第2板型号"));
        Fill(fm.StringGrid[1], 1, {"7", "1100", "abc", "1132.6"});
        EXPECT_FALSE(fm.SaveSpan()); // a non-number: message, the object stays
        EXPECT_EQ(CountOfKind(1922), 1);
        fm.StringGrid[1]->setItem(2, 1, new QTableWidgetItem("1100.35"));
        fm.StringGrid[1]->setItem(4, 1, new QTableWidgetItem("5"));
        EXPECT_TRUE(fm.SaveSpan());
        return fm.result();
    };
    Open(1922);
    ASSERT_EQ(CountOfKind(1922), 1);
    TOLines o = PageObjectOfKind(1922);
    EXPECT_FALSE(NumericText(o[1]).contains(QStringLiteral("Control=")));
    EXPECT_EQ(GetLineValue(o[1], QStringLiteral("M1=")), 7);
    EXPECT_NEAR(GetLineValue(o[1], QStringLiteral("M2=")), 1100.4, 1e-9); // 5 cm adjustment
    drive = [](QDialog& d) {
        auto& fm = dynamic_cast<TGaoTieBuBanFm&>(d);
        EXPECT_FALSE(fm.IsRangeMode());
        EXPECT_EQ(fm.SpinEditSlabs->value(), 2);
        EXPECT_EQ(fm.StringGrid[1]->item(0, 1)->text(), QStringLiteral("7"));
        return int(QDialog::Rejected);
    };
    ActiveOlinesForm(o);
}

TEST_F(GaoTieBuBanForm, SlabsLaidAlongTheRouteFromTheCoveringRange)
{
    TLine route = GetLineFromTwoPoint({0, 0}, {1000, 0});
    route.LineGroupUseType = 1605;
    SetLineValue(route, QStringLiteral("lich0="), 1);
    AppendOlinesToMylines({TLine(), route});
    TTextTable g{{"", "里程", "高程", "半径"}, {"1", "1000", "100", "0"}, {"2", "2000", "100", "0"}};
    AppendOlinesToMylines(CreateRailwayProfileOlines(g, {{"", "断链前里程", "断链长度"}}).Profile);
    MakeSlabObject(true);
    drive = [](QDialog& d) {
        auto& fm = dynamic_cast<TGaoTieBuBanFm&>(d);
        fm.RichEdit1->setPlainText(QStringLiteral("1,4856,300,650,650"));
        fm.SpinEditLeft->setValue(2);
        Fill(fm.StringGrid[3], 0, {"6", "7"});
        FillProject(fm);
        fm.StringGrid[8]->setItem(0, 4, new QTableWidgetItem("右"));
        return fm.SaveRange() ? fm.result() : int(QDialog::Rejected);
    };
    Open(1921);
    MakeSlabObject(false);
    const int before = int(GetMylinesOlinesSet().size());
    drive = [](QDialog& d) {
        auto& fm = dynamic_cast<TGaoTieBuBanFm&>(d);
        fm.SpinEditSlabs->setValue(2);
        Fill(fm.StringGrid[1], 1, {"6", "1096", "1100", "1109.9"});
        Fill(fm.StringGrid[2], 1, {"1", "7", "1", "7"});
        EXPECT_TRUE(fm.LeftGuiDaoBuZhi(100)) << MessageRecorder::current()->lastText().toStdString();
        // Slab 2 starts after slab 1 and its 7 cm gap.
        EXPECT_NEAR(fm.Arranged.slabStarts.value(1), 1100 + 4.856 + 0.07, 1e-9);
        EXPECT_EQ(fm.Arranged.luoSunKongOlinesSet.size() - 1, 2);
        TOLinesSet slabs = fm.Arranged.GuiDaoBanOlinesSet;
        slabs.append(fm.Arranged.DiZuoBanOlinesSet.mid(1));
        const QImage image = RenderOlinesSet(slabs, 1200, 400, QStringLiteral("track_slabs.png"));
        int blue = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                blue += image.pixel(x, y) == qRgb(0, 0, 255);
        EXPECT_GT(blue, 100); // the slab outlines
        return fm.result();
    };
    Open(1922);
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral(" 计算布板成功，打开关联线路页面查询！"));
    // Two slabs, two base plates, one merged stake object; the span object saved again.
    EXPECT_EQ(int(GetMylinesOlinesSet().size()), before + 5);
    EXPECT_EQ(CountOfKind(1922), 1);
}

TEST_F(GaoTieBuBanForm, WorkbooksReadBackInLibreOffice)
{
    TTextTable g{{"", "里程", "高程", "半径"}, {"1", "1000", "100", "0"}, {"2", "2000", "100", "0"}};
    TLine route = GetLineFromTwoPoint({0, 0}, {1000, 0});
    route.LineGroupUseType = 1605;
    SetLineValue(route, QStringLiteral("lich0="), 1);
    AppendOlinesToMylines({TLine(), route});
    AppendOlinesToMylines(CreateRailwayProfileOlines(g, {{"", "断链前里程", "断链长度"}}).Profile);
    MakeSlabObject(false);
    TGaoTieBuBanFm fm;
    fm.Olines = PageObjectOfKind(1922);
    fm.FormInitialize();
    // The span workbook: adjustments in cm, chainages in m, gaps to the next span.
    fm.SpinEditLeft->setValue(2);
    Fill(fm.StringGrid[3], 0, {"6", "7"});
    Fill(fm.StringGrid[3], 2, {"1100", "1132.7"});
    Fill(fm.StringGrid[3], 3, {"1132.6", "1165.3"});
    Fill(fm.StringGrid[3], 4, {"2", "0"});
    Fill(fm.StringGrid[3], 5, {"-3", "0"});
    const TWorkSheet spans = fm.SpanInformationSheet(3);
    const TCell* adjusted = spans.Find(2, 4);
    ASSERT_NE(adjusted, nullptr);
    EXPECT_NEAR(adjusted->Number, 1100.02, 1e-9);
    EXPECT_NEAR(spans.Find(2, 6)->Number, 32.6 - 0.05, 1e-9);
    EXPECT_NEAR(spans.Find(3, 7)->Number, 0.1, 1e-9); // gap of the first span to the second
    EXPECT_EQ(spans.Page.TitleFirstRow, 1);

    // The 32 m stake-out sheet after a layout run of two slabs.
    FillProject(fm);
    fm.SpinEditSlabs->setValue(2);
    Fill(fm.StringGrid[1], 1, {"6", "1096", "1100", "1109.9", "0", "0", "0", "桥1", "直线"});
    Fill(fm.StringGrid[2], 1, {"1", "7", "1", "7"});
    fm.RichEdit1->setPlainText(QStringLiteral("1,4856,300,650,650"));
    fm.StringGrid[8]->setItem(0, 4, new QTableWidgetItem("右"));
    ASSERT_TRUE(fm.LeftGuiDaoBuZhi(0)) << MessageRecorder::current()->lastText().toStdString();
    const TWorkSheet stake = fm.BasePlateStakeOutSheet();
    EXPECT_EQ(stake.Text(3, 11), QStringLiteral("K1+96"));
    EXPECT_EQ(stake.Text(3, 13), QStringLiteral("6#"));
    // Corner 9 of plate 1 in row 6: plan Y, plan X, elevation.
    EXPECT_NEAR(stake.Find(5, 11)->Number, 1.45, 1e-9);
    EXPECT_NEAR(stake.Find(5, 12)->Number, 100, 1e-9);
    EXPECT_NEAR(stake.Find(5, 13)->Number, 100 - 0.532, 1e-9);
    // The last plate's end corners close the table: rows 2m+6, 2m+7.
    EXPECT_NEAR(stake.Find(10, 12)->Number, 100 + 2 * 4.856 + 0.07 + 0.035, 1e-4);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TWorkbook book;
    book.Sheets << stake;
    const QString file = dir.filePath(QStringLiteral("stake.xlsx"));
    SaveWorkbookXlsx(book, file);
    ASSERT_FALSE(LibreOfficeProgram().isEmpty());
    const QString csv =
        ConvertWithLibreOffice(file, QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"), dir.path());
    ASSERT_FALSE(csv.isEmpty());
    const QList<QStringList> rows = ReadCsvRows(csv);
    ASSERT_GT(rows.size(), 5);
    EXPECT_EQ(rows[3].value(13), QStringLiteral("6#"));
    EXPECT_EQ(rows[5].value(12), QStringLiteral("100.000"));
}

TEST_F(GaoTieBuBanForm, FramedCopyNeedsAFrame)
{
    MakeSlabObject(true);
    drive = [](QDialog& d) {
        auto& fm = dynamic_cast<TGaoTieBuBanFm&>(d);
        EXPECT_FALSE(fm.CopyInfoToFramedObjects());
        return int(QDialog::Rejected);
    };
    Open(1921);
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("需要用一个矩形对象框选布板信息对象，操作失败"));
    EXPECT_EQ(CountOfKind(1921), 1);
}

TEST_F(GaoTieBuBanForm, ElevationSectionNeedsTheProfile)
{
    MakeSlabObject(true);
    auto fill = [](TGaoTieBuBanFm& fm) {
        FillProject(fm);
        fm.StringGrid[8]->setItem(0, 4, new QTableWidgetItem("右"));
        fm.EditChainage->setText(QStringLiteral("1100"));
    };
    // Without a vertical profile: a message, nothing added, the object kept.
    drive = [&](QDialog& d) {
        auto& fm = dynamic_cast<TGaoTieBuBanFm&>(d);
        fill(fm);
        EXPECT_FALSE(fm.CreateElevationSection());
        return int(QDialog::Rejected);
    };
    const int objects = int(GetMylinesOlinesSet().size());
    Open(1921);
    EXPECT_EQ(int(GetMylinesOlinesSet().size()), objects);
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("没有找到线路纵断面对象，无法计算高程！"));

    TTextTable g{{"", "里程", "高程", "半径"}, {"1", "1000", "100", "0"}, {"2", "2000", "100", "0"}};
    AppendOlinesToMylines(CreateRailwayProfileOlines(g, {{"", "断链前里程", "断链长度"}}).Profile);
    drive = [&](QDialog& d) {
        auto& fm = dynamic_cast<TGaoTieBuBanFm&>(d);
        fill(fm);
        EXPECT_TRUE(fm.CreateElevationSection());
        return fm.result();
    };
    Open(1921);
    // The nine-line section above the object, the range object saved again.
    const TOLinesSet page = GetMylinesOlinesSet();
    EXPECT_EQ(CountOfKind(1921), 1);
    bool section = false;
    for (qsizetype i = 1; i < page.size(); ++i)
        section = section || (page[i].size() == 10 && page[i][1].LineColor == 255);
    EXPECT_TRUE(section);
}
