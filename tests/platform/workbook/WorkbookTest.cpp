#include "desktop/DefaultProgram.h"
#include "records/TarvolaError.h"
#include "workbook/WorkbookReader.h"
#include "workbook/WorkbookWriter.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cstring>
#include <zip.h>

namespace {

// An .xlsx container of the given parts.
QByteArray makeZip(const QList<std::pair<const char*, QByteArray>>& parts)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("t.zip");
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(file).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    for (const auto& [name, data] : parts) {
        zip_source_t* src = zip_source_buffer(z, strdup(data.constData()), zip_uint64_t(data.size()), 1);
        zip_file_add(z, name, src, ZIP_FL_OVERWRITE);
    }
    zip_close(z);
    QFile f(file);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

const QByteArray kWorkbookXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"
 xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">
<sheets><sheet name="表一" sheetId="1" r:id="rId1"/></sheets></workbook>)";
const QByteArray kWorkbookRels = R"(<?xml version="1.0" encoding="UTF-8"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>
<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/>
</Relationships>)";

QByteArray workbookWith(const QByteArray& sheetData, const QByteArray& shared)
{
    return makeZip({{"xl/workbook.xml", kWorkbookXml},
                    {"xl/_rels/workbook.xml.rels", kWorkbookRels},
                    {"xl/sharedStrings.xml", shared},
                    {"xl/worksheets/sheet1.xml",
                     "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>" +
                         sheetData + "</sheetData></worksheet>"}});
}

} // namespace

// Shared strings (plain and in runs), inline strings, numbers, cells without
// a reference, escapes and blanks-only text, namespace prefixes on elements.
TEST(WorkbookReader, ReadsTheCellKindsOfAnXlsxSheet)
{
    const QByteArray shared = R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">
<si><t>桥墩</t></si><si><r><t>K1</t></r><r><t>+200</t></r><rPh><t>x</t></rPh></si><si><t xml:space="preserve">  </t></si></sst>)";
    const QByteArray rows =
        R"(<row r="1"><c r="A1" t="s"><v>0</v></c><c r="C1"><v>12.5</v></c><c t="s"><v>1</v></c></row>
<row><c t="inlineStr"><is><t>a_x000D_b</t></is></c><c t="s"><v>2</v></c><c t="b"><v>1</v></c><c r="F2"><v>1E-3</v></c></row>)";
    const TWorkbook book = ReadXlsxWorkbook(workbookWith(rows, shared));
    ASSERT_EQ(book.Sheets.size(), 1);
    const TWorkSheet& s = book.Sheets[0];
    EXPECT_EQ(s.Name, "表一");
    EXPECT_EQ(s.Text(0, 0), "桥墩");
    EXPECT_EQ(s.Find(0, 2)->Kind, TCellKind::Number);
    EXPECT_EQ(s.Find(0, 2)->Number, 12.5);
    EXPECT_EQ(s.Text(0, 2), "12.5");
    EXPECT_EQ(s.Text(0, 3), "K1+200"); // D1: after C1 without a reference
    EXPECT_EQ(s.Text(1, 0), "a\rb");   // row 2: after row 1 without a number
    EXPECT_EQ(s.Text(1, 1), "  ");
    EXPECT_EQ(s.Text(1, 2), "TRUE");
    EXPECT_EQ(s.Text(1, 5), "0.001");
    EXPECT_EQ(s.Find(0, 1), nullptr);
}

TEST(WorkbookReader, RefusesWhatIsNoWorkbookWithAMessage)
{
    const QByteArray goodShared = "<sst><si><t>x</t></si></sst>";
    const QList<QByteArray> bad = {
        QByteArray("not a zip at all"),
        makeZip({{"other.txt", "x"}}),
        workbookWith(R"(<row><c t="s"><v>5</v></c></row>)", goodShared),    // shared index out of range
        workbookWith(R"(<row><c r="XFE1"><v>1</v></c></row>)", goodShared), // beyond the last column
        workbookWith(R"(<row><c r="A1"><v>abc</v></c></row>)", goodShared), // a number that is none
        workbookWith(R"(<row><c r="A1"><v>1</v></c>)", goodShared),         // broken XML
    };
    for (const QByteArray& bytes : bad) {
        try {
            ReadXlsxWorkbook(bytes);
            ADD_FAILURE() << "accepted: " << bytes.left(40).toStdString();
        } catch (const TarvolaError& e) {
            EXPECT_EQ(e.message(), "无法读取表格文件");
        }
    }
}

TEST(WorkbookReader, NamesAMissingOrUnreadableFile)
{
    QTemporaryDir dir;
    try {
        ReadWorkbookFile(dir.filePath("无.xls"));
        FAIL();
    } catch (const TarvolaError& e) {
        EXPECT_TRUE(e.message().startsWith("表格文件不存在：")) << e.what();
    }
    QFile f(dir.filePath("text.xls"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("just text");
    f.close();
    try {
        ReadWorkbookFile(f.fileName());
        FAIL();
    } catch (const TarvolaError& e) {
        EXPECT_TRUE(e.message().startsWith("无法读取表格文件：")) << e.what();
    }
}

// What the writer stores comes back through the reader; styles, merges, widths
// and the page setup are in the file's parts.
TEST(WorkbookWriter, WritesCellsMergesAndPageSetup)
{
    QTemporaryDir dir;
    TWorkbook book;
    TWorkSheet s(QStringLiteral("TARVOLA输出表"));
    s.SetText(0, 0, "序号");
    s.SetText(0, 1, "桩号");
    s.SetNumber(1, 0, 1);
    s.SetNumber(1, 1, 12345.678, "\"K\"0+000.000", "K12+345.678");
    s.SetText(3, 2, "合并");
    s.MergeRange({3, 2, 4, 3});
    s.SetRangeBorders({0, 0, 1, 1}, true, true, kPaletteBlue);
    s.ColumnWidths[1] = 14;
    s.Page.PaperA4 = true;
    s.Page.CenterHeader = "工程名称：";
    s.Page.CenterFooter = "第&P页，共 &N 页";
    s.Page.TitleFirstRow = s.Page.TitleLastRow = 0;
    book.Sheets.append(s);
    const QString file = dir.filePath("out.xlsx");
    SaveWorkbookXlsx(book, file);

    const TWorkbook back = ReadWorkbookFile(file);
    ASSERT_EQ(back.Sheets.size(), 1);
    EXPECT_EQ(back.Sheets[0].Name, "TARVOLA输出表");
    EXPECT_EQ(back.Sheets[0].Text(0, 1), "桩号");
    EXPECT_EQ(back.Sheets[0].Find(1, 1)->Number, 12345.678);
    EXPECT_EQ(back.Sheets[0].Text(3, 2), "合并");

    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    const QString sheet = QString::fromUtf8(ReadZipPart(bytes, "xl/worksheets/sheet1.xml"));
    EXPECT_TRUE(sheet.contains("<mergeCell ref=\"C4:D5\"/>")) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains("paperSize=\"9\""));
    EXPECT_TRUE(sheet.contains("<oddHeader>&amp;C工程名称：</oddHeader>"));
    EXPECT_TRUE(sheet.contains("<oddFooter>&amp;C第&amp;P页，共 &amp;N 页</oddFooter>"));
    EXPECT_TRUE(sheet.contains("<col min=\"2\" max=\"2\""));
    const QString wb = QString::fromUtf8(ReadZipPart(bytes, "xl/workbook.xml"));
    EXPECT_TRUE(wb.contains("_xlnm.Print_Titles")) << wb.toStdString();
    const QString styles = QString::fromUtf8(ReadZipPart(bytes, "xl/styles.xml"));
    EXPECT_TRUE(styles.contains("\"K\"0+000.000") || styles.contains("&quot;K&quot;0+000.000"));
    EXPECT_TRUE(styles.contains("FF0000FF")); // the blue border colour
}

TEST(WorkbookWriter, AFailedWriteRaisesAndKeepsTheEarlierFile)
{
    QTemporaryDir dir;
    TWorkbook book;
    book.Sheets.append(TWorkSheet("a"));
    book.Sheets[0].SetText(0, 0, "first");
    const QString file = dir.filePath("keep.xlsx");
    SaveWorkbookXlsx(book, file);
    try {
        SaveWorkbookXlsx(book, dir.filePath("missing/folder/x.xlsx"));
        FAIL();
    } catch (const TarvolaError& e) {
        EXPECT_TRUE(e.message().startsWith("无法写入表格文件：")) << e.what();
    }
    book.Sheets.append(TWorkSheet("a")); // a second sheet of the same name: refused
    EXPECT_THROW(SaveWorkbookXlsx(book, file), TarvolaError);
    EXPECT_EQ(ReadWorkbookFile(file).Sheets[0].Text(0, 0), "first");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"keep.xlsx"}); // no part file left
}

TEST(WorkbookSheet, BordersAndFittedWidths)
{
    TWorkSheet s;
    s.SetRangeBorders({0, 0, 1, 1}, false, true);
    EXPECT_TRUE(s.At(0, 0).Style.BorderTop && s.At(0, 0).Style.BorderLeft);
    EXPECT_FALSE(s.At(0, 0).Style.BorderBottom || s.At(0, 0).Style.BorderRight);
    EXPECT_TRUE(s.At(1, 1).Style.BorderBottom && s.At(1, 1).Style.BorderRight);
    s.SetText(0, 2, "abcd");
    s.SetText(1, 2, "桥墩立面");
    EXPECT_DOUBLE_EQ(s.FitColumnWidth(2), 8 + 1.5); // wide characters count two
    EXPECT_EQ(s.FitColumnWidth(5), 0);
}

TEST(DefaultProgram, TheOpenerCanBeReplaced)
{
    QStringList opened;
    const TDefaultProgramOpener previous =
        SetDefaultProgramOpener([&opened](const QString& f) { return opened << f, true; });
    EXPECT_TRUE(OpenWithDefaultProgram("/tmp/x.xlsx"));
    SetDefaultProgramOpener(previous);
    EXPECT_EQ(opened, QStringList{"/tmp/x.xlsx"});
}
