#include "LibreOfficeSupport.h"

#include "excel/DataXlsReader.h"
#include "records/TarvolaError.h"
#include "services/HostPaths.h"
#include "workbook/WorkbookWriter.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// One reference row: B..U, the group in column O.
QStringList row(double x1, double x2, int group, const QString& pageName = "null", const QString& j = "",
                const QString& k = "", int tag1 = 0, int tag2 = 0, const QString& tagD = "0", int groupTag = 0)
{
    return {QString::number(x1),
            "0",
            QString::number(x2),
            "0",
            "0",
            "0",
            "0",
            "clRed",
            j,
            k,
            pageName,
            "1",
            "2",
            QString::number(group),
            QString::number(tag1),
            QString::number(tag2),
            tagD,
            QString::number(groupTag),
            "7690",
            "psDash"};
}

// A workbook of rows A..V (column A "0", V1 the row count).
QString writeRows(const QTemporaryDir& dir, const QString& name, const QList<QStringList>& rows, int declared = -1)
{
    TWorkbook book;
    TWorkSheet s("Sheet1");
    for (int r = 0; r < rows.size(); ++r) {
        s.SetText(r, 0, "0");
        for (int c = 0; c < rows[r].size(); ++c)
            if (!rows[r][c].isEmpty())
                s.SetText(r, c + 1, rows[r][c]);
    }
    s.SetText(0, 21, QString::number(declared < 0 ? rows.size() : declared));
    s.SetText(1, 21, "20");
    book.Sheets.append(s);
    const QString file = dir.filePath(name);
    SaveWorkbookXlsx(book, file);
    return file;
}

} // namespace

TEST(DataXlsReader, GroupsRowsIntoObjectsAndReadsEveryField)
{
    QTemporaryDir dir;
    const QList<QStringList> rows = {
        row(0, 1, 1, "null", "a=1", "b=2"),
        row(0, 2, 3, "桥墩"),
        row(0, 3, 1, "x", "", "", 1, 2, "0.5", 0),
        row(0, 4, 1, "y", "", "", 1, 2, "0.5", 88888888),
        QStringList(), // column B empty: no line
        row(5, 5, 1),  // shorter than 1e-6: dropped
        row(0, 6, 0),  // below group 1: in no object, and the grouping still ends
        row(0, 7, -2),
    };
    const TOLinesSet set = ReadOlinesSetFromWorkbookFile(writeRows(dir, "ref.xlsx", rows));
    ASSERT_EQ(set.size(), 3); // placeholder, group 1, group 3
    ASSERT_EQ(set[1].size(), 4);
    EXPECT_EQ(set[2].size(), 2);
    const TLine& first = set[1][1];
    EXPECT_EQ(first.Points[1].X, 1);
    EXPECT_EQ(first.pageName, "");
    EXPECT_EQ(first.lineStr, "a=1b=2");
    EXPECT_EQ(first.LineColor, 0x0000FF);
    EXPECT_EQ(first.LineStyle, psDash);
    EXPECT_EQ(first.ControlValue, 1);
    EXPECT_EQ(first.LineWidth, 2);
    EXPECT_EQ(first.LineGroupUseType, 7690);
    EXPECT_FALSE(first.lsDeleted);
    EXPECT_TRUE(set[1][2].lsDeleted);  // tags set, group tag 0
    EXPECT_FALSE(set[1][3].lsDeleted); // the same with group tag 88888888
    EXPECT_EQ(set[2][1].pageName, "桥墩");
}

TEST(DataXlsReader, EmptyCountsAndBadCells)
{
    QTemporaryDir dir;
    EXPECT_EQ(ReadOlinesSetFromWorkbookFile(writeRows(dir, "none.xlsx", {row(0, 1, 1)}, 0)).size(), 0);
    // A count past the sheet's rows reads what is there.
    EXPECT_EQ(ReadOlinesSetFromWorkbookFile(writeRows(dir, "many.xlsx", {row(0, 1, 1)}, 2000000000)).size(), 2);

    QStringList bad = row(0, 1, 1);
    bad[12] = ""; // N (line width) empty in a row whose B is filled
    EXPECT_THROW(ReadOlinesSetFromWorkbookFile(writeRows(dir, "bad.xlsx", {bad})), EConvertError);
    bad = row(0, 1, 1);
    bad[0] = "1e999";
    EXPECT_THROW(ReadOlinesSetFromWorkbookFile(writeRows(dir, "inf.xlsx", {bad})), EConvertError);

    TOLinesSet kept{TOLines(), TOLines{TLine(), TLine()}};
    SetHostAppPath(dir.path());
    try {
        LoadOlinesSetFromDataXls("没有.xls", kept);
        ADD_FAILURE();
    } catch (const TarvolaError& e) {
        EXPECT_TRUE(e.message().startsWith("表格文件不存在：")) << e.what();
    }
    SetHostAppPath(QString());
    EXPECT_EQ(kept.size(), 2);
}

// The export layout reads back into the same objects.
TEST(DataXlsReader, ExportedObjectsReadBack)
{
    QTemporaryDir dir;
    TLine a;
    a.SetPoint(0, {1.5, 2});
    a.SetPoint(1, {3, 4.25});
    a.LineColor = 0xFF0000;
    a.LineStyle = psDot;
    a.lineStr = QString(300, QChar(u'长')) + "k=1";
    a.pageName = "名称";
    a.tag1 = 3;
    a.tagD = 0.125;
    a.LineGroupTag = 88888888;
    a.LineGroupUseType = 110;
    TLine b = a;
    b.SetPoint(1, {9, 9});
    b.pageName.clear();
    b.po = {5, 6};
    b.r = -2.5;
    const TOLinesSet set{TOLines(), TOLines{TLine(), a, b}, TOLines{TLine(), b}};
    int rows = 0;
    const TStrTable table = DataXlsTableFromOlinesSet(set, rows);
    TWorkbook book;
    book.Sheets.append(BuildTextOutputSheet(table, rows, kDataXlsColumns));
    SaveWorkbookXlsx(book, dir.filePath("export.xlsx"));
    const TOLinesSet back = ReadOlinesSetFromWorkbookFile(dir.filePath("export.xlsx"));
    ASSERT_EQ(back.size(), 3);
    ASSERT_EQ(back[1].size(), 3);
    for (const auto& [got, want] : {std::pair{back[1][1], a}, std::pair{back[1][2], b}, std::pair{back[2][1], b}}) {
        EXPECT_EQ(got.Points[0].X, want.Points[0].X);
        EXPECT_EQ(got.Points[1].Y, want.Points[1].Y);
        EXPECT_EQ(got.po.X, want.po.X);
        EXPECT_EQ(got.r, want.r);
        EXPECT_EQ(got.LineColor, want.LineColor);
        EXPECT_EQ(got.LineStyle, want.LineStyle);
        EXPECT_EQ(got.lineStr, want.lineStr);
        EXPECT_EQ(got.pageName, want.pageName);
        EXPECT_EQ(got.tag1, want.tag1);
        EXPECT_EQ(got.tagD, want.tagD);
        EXPECT_EQ(got.LineGroupTag, want.LineGroupTag);
        EXPECT_EQ(got.LineGroupUseType, want.LineGroupUseType);
    }
    int emptyRows = 0;
    const TStrTable emptyTable = DataXlsTableFromOlinesSet({}, emptyRows);
    SaveWorkbookXlsx({{BuildTextOutputSheet(emptyTable, emptyRows, kDataXlsColumns)}}, dir.filePath("empty.xlsx"));
    EXPECT_EQ(ReadOlinesSetFromWorkbookFile(dir.filePath("empty.xlsx")).size(), 0);
}

// A reference workbook shipped as .xlsx is found under its .xls name.
TEST(DataXlsReader, ReadsTheGeneratedReferenceWorkbook)
{
    TOLinesSet set;
    LoadOlinesSetFromDataXls("桥墩立面.xls", set);
    ASSERT_EQ(set.size(), 4);
    EXPECT_EQ(set[1].size(), 5);
    EXPECT_EQ(set[3][1].LineStyle, psDash);
    TOLinesSet lower;
    LoadOlinesSetFromDataXls("桥墩立面.XLSX", lower);
    EXPECT_EQ(lower.size(), 4);
}

// Workbooks that LibreOffice makes from the same CSV, as .xls and as .xlsx,
// read into the same objects.
TEST(DataXlsReader, ReadsXlsAndXlsxWrittenByLibreOffice)
{
    if (LibreOfficeProgram().isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed";
    QTemporaryDir dir;
    const QStringList lines = {
        "0,0,0,10,0,0,0,0,clBlue,W=1,,null,1,0,1,0,0,0,0,7690,psSolid,3",
        "0,10,0,10,5,10,2.5,2.5,clRed,,Q=2,文字,0,1,1,1,2,0.5,0,7690,psDot,20",
        "0,1.25,-3,4,-5,0,0,0,clSkyBlue,,,null,1,0,2,0,0,0,0,110,psDash,",
    };
    const QString csvFile = dir.filePath("ref.csv");
    QFile f(csvFile);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(lines.join('\n').toUtf8() + '\n');
    f.close();
    const QString in = "CSV:44,34,76,1";
    const QString xls = ConvertWithLibreOffice(csvFile, "xls", dir.path(), in);
    const QString xlsx = ConvertWithLibreOffice(csvFile, "xlsx", dir.path(), in);
    ASSERT_FALSE(xls.isEmpty());
    ASSERT_FALSE(xlsx.isEmpty());
    const TOLinesSet a = ReadOlinesSetFromWorkbookFile(xls);
    const TOLinesSet b = ReadOlinesSetFromWorkbookFile(xlsx);
    ASSERT_EQ(a.size(), 3);
    ASSERT_EQ(b.size(), 3);
    EXPECT_EQ(a[1].size(), 3);
    for (int k = 1; k <= 2; ++k) {
        ASSERT_EQ(a[k].size(), b[k].size());
        for (int i = 1; i < a[k].size(); ++i) {
            const TLine& x = a[k][i];
            const TLine& y = b[k][i];
            EXPECT_EQ(x.Points[1].Y, y.Points[1].Y);
            EXPECT_EQ(x.po.X, y.po.X);
            EXPECT_EQ(x.r, y.r);
            EXPECT_EQ(x.LineColor, y.LineColor);
            EXPECT_EQ(x.lineStr, y.lineStr);
            EXPECT_EQ(x.pageName, y.pageName);
            EXPECT_EQ(x.tagD, y.tagD);
            EXPECT_EQ(x.LineStyle, y.LineStyle);
            EXPECT_EQ(x.lsDeleted, y.lsDeleted);
        }
    }
    EXPECT_EQ(a[1][2].r, 2.5);
    EXPECT_EQ(a[1][2].pageName, "文字");
    EXPECT_TRUE(a[1][2].lsDeleted);
    EXPECT_EQ(a[2][1].Points[0].X, 1.25);
    EXPECT_EQ(a[2][1].LineColor, 0xF0CAA6);
    EXPECT_EQ(a[1][1].lineStr, "W=1");
}
