#include "LibreOfficeSupport.h"

#include "desktop/DefaultProgram.h"
#include "excel/ExcelOutput.h"
#include "desktop/ExportFiles.h"
#include "records/TarvolaError.h"
#include "workbook/WorkbookReader.h"

#include <QTemporaryDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// The output workbook goes to a folder of the test; opening it is recorded.
class ExcelOutputTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetOutputWorkbookFolder(m_dir.path());
        m_previous = SetDefaultProgramOpener([this](const QString& f) {
            m_opened << f;
            return m_openResult;
        });
    }
    void TearDown() override
    {
        SetDefaultProgramOpener(m_previous);
        SetOutputWorkbookFolder(QString());
    }
    TWorkSheet writtenSheet() const { return ReadWorkbookFile(OutputWorkbookPath()).Sheets.value(0); }

    QTemporaryDir m_dir;
    QStringList m_opened;
    bool m_openResult = true;
    TDefaultProgramOpener m_previous;
};

// A table of `rows` data rows (table rows 1..rows) with the texts given for columns 1...
TStrTable table(const QList<QStringList>& data)
{
    TStrTable t{QStringList()};
    for (const QStringList& row : data)
        t.append(QStringList{QString()} + row);
    return t;
}

} // namespace

TEST(ParseStakeText, SplitsPrefixKilometresMetresAndSuffix)
{
    struct Case
    {
        QString text;
        bool ok;
        QString prefix, km, metres, suffix;
    };
    const Case cases[] = {
        {"K12+345.678", true, "K", "12", "345.678", ""},
        {"DK3+456.789右", true, "DK", "3", "456.789", "右"},
        {"K12+345.678左", true, "K", "12", "345.678", "左"},
        {"K1+200.5M", true, "K", "1", "200.5", "中"},
        {"K1+200.000", true, "K", "1", "200", ""},
        // The suffix follows the metres as written, not their shorter value text.
        {"K1+200.500M", true, "K", "1", "200.5", "中"},
        {"K1+200.500左", true, "K", "1", "200.5", "左"},
        {"k5+10", true, "k", "5", "10", ""},
        {"K1+2E", true, "K", "1", "2", "E"},
        {"桥墩", false, "", "", "", ""},
        {"K12", false, "", "", "", ""},
        {"12+3", false, "", "", "", ""},
    };
    for (const Case& c : cases) {
        QString prefix, km, metres, suffix;
        EXPECT_EQ(ParseStakeText(c.text, prefix, km, metres, suffix), c.ok) << c.text.toStdString();
        if (!c.ok)
            continue;
        EXPECT_EQ(prefix, c.prefix) << c.text.toStdString();
        EXPECT_EQ(km, c.km) << c.text.toStdString();
        EXPECT_EQ(metres, c.metres) << c.text.toStdString();
        EXPECT_EQ(suffix, c.suffix) << c.text.toStdString();
    }
}

TEST(ExcelOutput, FormattedLayoutHasSerialsStakesNumbersAndPageSetup)
{
    TStrTable t = table({{"桩号", "距离", "名称"}, {"K12+345.678", "12.5", "桥墩"}, {"DK3+456.789右", "", "Kg+N"}});
    t.resize(50); // rows 4..49 empty
    const QDate day(2026, 12, 18);
    const TWorkSheet s = BuildFormattedOutputSheet(t, 49, 3, day);
    EXPECT_EQ(s.Name, "TARVOLA输出表");
    // The sheet ends with the data: no empty numbered rows up to 50.
    EXPECT_EQ(s.RowCount(), 3);
    EXPECT_EQ(s.Text(0, 0), "序号");
    EXPECT_EQ(s.Find(1, 0)->Number, 1);
    EXPECT_EQ(s.Find(2, 0)->Number, 2);
    EXPECT_FALSE(s.Find(3, 0));
    EXPECT_EQ(s.Text(0, 1), "桩号");

    const TCell* stake = s.Find(1, 1);
    EXPECT_EQ(stake->Kind, TCellKind::Number);
    EXPECT_DOUBLE_EQ(stake->Number, 12345.678);
    EXPECT_EQ(stake->Style.NumberFormat, "\"K\"0+000.000");
    EXPECT_DOUBLE_EQ(s.Find(2, 1)->Number, 3456.789);
    EXPECT_EQ(s.Find(2, 1)->Style.NumberFormat, "\"DK\"0+000.000\"右\"");
    EXPECT_EQ(s.Find(1, 2)->Number, 12.5);
    EXPECT_EQ(s.Find(1, 2)->Style.NumberFormat, "0.000");
    EXPECT_EQ(s.Find(1, 3)->Kind, TCellKind::Text);
    // A "K" and a "+" around no kilometre number: a text, and the table is still written.
    EXPECT_EQ(s.Find(2, 3)->Kind, TCellKind::Text);
    EXPECT_EQ(s.Text(2, 3), "Kg+N");

    const TCellStyle& corner = s.Find(2, 3)->Style;
    EXPECT_EQ(corner.FontName, "宋体");
    EXPECT_EQ(corner.HorzAlign, THorzAlign::Center);
    EXPECT_TRUE(corner.BorderBottom && corner.BorderRight && corner.BorderTop && corner.BorderLeft);
    EXPECT_EQ(corner.BorderColor, kPaletteBlue);
    EXPECT_FALSE(s.Find(0, 4)); // nothing right of the table
    EXPECT_GT(s.ColumnWidths.value(1), TextDisplayWidth("DK3+456.789右"));
    EXPECT_TRUE(s.Page.PaperA4);
    EXPECT_EQ(s.Page.CenterHeader, QStringLiteral("工程名称：     日期： 2026/12/18"));
    // Month and day have two digits whatever the locale.
    EXPECT_EQ(OutputPageHeader(QDate(2027, 1, 5)), QStringLiteral("工程名称：     日期： 2027/01/05"));
    EXPECT_EQ(s.Page.CenterFooter, "计算：        复核：     监理：     第&P页，共 &N 页");
    EXPECT_EQ(s.Page.TitleFirstRow, 0);
    EXPECT_EQ(s.Page.TitleLastRow, 0);
}

// A point name written as a whole number stays "1"; decimals keep three places.
TEST(ExcelOutput, WholeNumbersStayWhole)
{
    const TWorkSheet s = BuildFormattedOutputSheet(table({{"点名", "坐标X"}, {"1", "3527.1234"}, {"12", "8"}}), 49, 2,
                                                   QDate(2026, 12, 18));
    EXPECT_EQ(s.Find(1, 1)->Style.NumberFormat, "0");
    EXPECT_EQ(s.Find(1, 1)->Number, 1);
    EXPECT_EQ(s.Find(2, 1)->Style.NumberFormat, "0");
    EXPECT_EQ(s.Find(1, 2)->Style.NumberFormat, "0.000");
    EXPECT_EQ(s.RowCount(), 3);
}

TEST(ExcelOutput, TextLayoutKeepsTextsAndWidensColumns)
{
    const TWorkSheet s = BuildTextOutputSheet(table({{"K1+200", "12.5"}, {"K1+220", "13"}}), 2, 2);
    EXPECT_EQ(s.RowCount(), 2);
    EXPECT_EQ(s.Text(0, 0), "序号");
    EXPECT_EQ(s.Text(1, 0), "0");
    EXPECT_EQ(s.Find(0, 1)->Kind, TCellKind::Text);
    EXPECT_EQ(s.Text(0, 1), "K1+200");
    EXPECT_EQ(s.Find(0, 2)->Kind, TCellKind::Text);
    EXPECT_GT(s.ColumnWidths.value(1), 8.43);
    EXPECT_TRUE(s.Page.CenterHeader.isEmpty());
    EXPECT_EQ(s.Page.TitleFirstRow, -1);
}

TEST_F(ExcelOutputTest, ShowCutsOrPadsToWholeBlocksOfFiftyRows)
{
    TStrTable t;
    for (int r = 0; r <= 60; ++r)
        t.append({QString::number(r), QStringLiteral("行%1").arg(r)});
    ShowStrArrayInExcel(t, 50, 2);
    ASSERT_EQ(m_opened, QStringList{OutputWorkbookPath()});
    TWorkSheet s = writtenSheet();
    // Cut to the block of 50 rows, and no empty numbered rows after the data.
    EXPECT_EQ(s.RowCount(), 49);
    EXPECT_EQ(s.Text(48, 1), "行49");
    EXPECT_EQ(s.Find(49, 0), nullptr);
    ShowStrArrayInExcel(t, 51, 2);
    s = writtenSheet();
    EXPECT_EQ(s.RowCount(), 60);
    EXPECT_EQ(s.Text(49, 1), "行50");
    EXPECT_EQ(s.Text(59, 1), "行60");
    EXPECT_EQ(s.Find(60, 0), nullptr);
}

// A sum's float noise is not written, the digits that mean something are
// (also below the three decimals shown), read back from the workbook file.
TEST_F(ExcelOutputTest, NumbersAreStoredAsTheirFormatShowsThem)
{
    ShowStrArrayInExcel(
        table({{QStringLiteral("高程"), QStringLiteral("挖方"), QStringLiteral("桩号")},
               {QStringLiteral("96.49999999999997"), QStringLiteral("3.600000000000023"),
                QStringLiteral("K9+815.70900000001")},
               {QStringLiteral("0.0025479999999999999"), QStringLiteral("12.3456"), QStringLiteral("K10+0.5")}}),
        4, 4, QStringLiteral("中桩高程表"));
    EXPECT_TRUE(QFileInfo(OutputWorkbookPath()).fileName().startsWith(QStringLiteral("中桩高程表_")));
    const TWorkSheet s = writtenSheet();
    EXPECT_EQ(s.Name, QStringLiteral("TARVOLA输出表"));
    struct Case
    {
        int row, col;
        double stored;
    };
    for (const Case c : {Case{1, 1, 96.5}, Case{1, 2, 3.6}, Case{1, 3, 9815.709}, Case{2, 1, 0.002548},
                         Case{2, 2, 12.3456}, Case{2, 3, 10000.5}}) {
        const TCell* cell = s.Find(c.row, c.col);
        ASSERT_TRUE(cell) << c.row << "," << c.col;
        EXPECT_EQ(cell->Kind, TCellKind::Number);
        EXPECT_EQ(cell->Number, c.stored) << c.row << "," << c.col;
    }
}

TEST_F(ExcelOutputTest, GridsKeepTheirTitleRowAndColumns)
{
    TStringGridData grid(3, 3);
    const TStrTable cells{{"点号", "X", "Y"}, {"1", "10", "20"}, {"2", "11", "21"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            grid.SetCells(c, r, cells[r][c]);
    ShowStringGridInExcel(grid);
    TWorkSheet s = writtenSheet();
    EXPECT_EQ(s.Text(0, 0), "序号");
    EXPECT_EQ(s.Text(0, 1), "点号");
    EXPECT_EQ(s.Text(2, 3), "21");
    EXPECT_EQ(s.ColCount(), 4);
    EXPECT_EQ(s.RowCount(), 3);

    ShowStringGridInExcelFromCol1(grid);
    s = writtenSheet();
    EXPECT_EQ(s.Text(0, 1), "X");
    EXPECT_EQ(s.Text(1, 2), "20");
    EXPECT_EQ(s.ColCount(), 3); // the serial column and two grid columns
    EXPECT_EQ(m_opened.size(), 2);
}

TEST_F(ExcelOutputTest, TextShowAddsThePrintedPageAndOpenReportsFailures)
{
    ShowStrArrayInExcelAsText(table({{"a"}}), 1, 2);
    QFile f(OutputWorkbookPath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString sheet = QString::fromUtf8(ReadZipPart(f.readAll(), "xl/worksheets/sheet1.xml"));
    EXPECT_TRUE(sheet.contains("<oddFooter>")) << sheet.toStdString();
    EXPECT_FALSE(sheet.contains("paperSize"));

    m_openResult = false;
    try {
        OpenOutputWorkbookInExcel();
        FAIL();
    } catch (const TarvolaError& e) {
        // The user learns where the file is, not that a program is missing.
        EXPECT_EQ(e.message(), ExportNotOpenedText(OutputWorkbookPath()));
        EXPECT_TRUE(e.message().contains(QDir::toNativeSeparators(OutputWorkbookPath())));
    }
    QFile::remove(OutputWorkbookPath());
    EXPECT_THROW(OpenOutputWorkbookInExcel(), TarvolaError);
}

TEST(ExcelCellHelpers, StakesNumbersBordersAndMergedBlocks)
{
    TWorkSheet s;
    SetXlsCellText(s, 1, 1, "桩号");
    SetXlsCellNumber(s, 2, 1, 0.5);
    SetXlsCellStake(s, "K0+100.25", 3, 2);
    SetXlsCellStake(s, "桥墩", 4, 2);
    EXPECT_EQ(s.Text(0, 0), "桩号");
    EXPECT_EQ(s.Find(1, 0)->Style.NumberFormat, ".000");
    EXPECT_DOUBLE_EQ(s.Find(2, 1)->Number, 100.25);
    EXPECT_EQ(s.Find(3, 1), nullptr);

    TWorkSheet b;
    SetXlsColumnCellBorders(b, 0, 0, 1);
    EXPECT_TRUE(b.Cells().empty());
    SetXlsColumnCellBorders(b, 2, 1, 3); // rows 2..4
    EXPECT_TRUE(b.Find(2, 1)->Style.BorderTop && b.Find(4, 1)->Style.BorderBottom);
    EXPECT_EQ(b.Find(5, 1), nullptr);

    TWorkSheet c;
    SetXlsColumnBlocksCentred(c, 0, 0, 2, 3); // two blocks: rows 0..1 and 2..3
    EXPECT_EQ(c.Find(3, 0)->Style.VertAlign, TVertAlign::Center);
    EXPECT_TRUE(c.Find(1, 0)->Style.BorderBottom && !c.Find(0, 0)->Style.BorderBottom);
    EXPECT_EQ(c.Find(4, 0), nullptr);

    TWorkSheet m;
    MergeXlsCellBlocks(m, 3, 1, 2, 1, 4, 2);
    ASSERT_EQ(m.Merges.size(), 8);
    EXPECT_EQ(m.Merges.first(), (TCellRange{2, 0, 3, 0}));
    EXPECT_EQ(m.Merges.last(), (TCellRange{8, 1, 9, 1})); // rows 3..10, columns A and B
}

// LibreOffice opens the output workbook and shows the cells as the user sees them.
TEST_F(ExcelOutputTest, LibreOfficeShowsTheFormattedTable)
{
    if (LibreOfficeProgram().isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed";
    const TStrTable t = table({{"桩号", "距离", "名称"},
                               {"K12+345.678", "12.5", "桥墩"},
                               {"DK3+456.789右", "-0.25", "K1+200.500M"},
                               {"K0+005", "3", "说明 文字"}});
    WriteStrArrayToOutputWorkbook(t, 4, 3);
    const QString csv =
        ConvertWithLibreOffice(OutputWorkbookPath(), "csv:Text - txt - csv (StarCalc):44,34,76", m_dir.path());
    ASSERT_FALSE(csv.isEmpty());
    const QList<QStringList> rows = ReadCsvRows(csv);
    ASSERT_GE(rows.size(), 4);
    EXPECT_EQ(rows[0], (QStringList{"序号", "桩号", "距离", "名称"}));
    EXPECT_EQ(rows[1], (QStringList{"1", "K12+345.678", "12.500", "桥墩"}));
    EXPECT_EQ(rows[2], (QStringList{"2", "DK3+456.789右", "-0.250", "K1+200.500中"}));
    EXPECT_EQ(rows[3], (QStringList{"3", "K0+005.000", "3.000", "说明 文字"}));
    if (rows.size() > 49) {
        EXPECT_EQ(rows[49].value(0), "49");
    }
}
