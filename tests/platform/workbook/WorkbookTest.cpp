#include "desktop/DefaultProgram.h"
#include "records/TarvolaError.h"
#include "workbook/WorkbookReader.h"
#include "workbook/WorkbookWriter.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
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

// A sheet the workbook names whose part is not in the container, or whose
// relationship is missing, is an error that names the sheet, not an empty sheet.
TEST(WorkbookReader, ANamedSheetWithoutItsPartIsAnError)
{
    const QByteArray noPart =
        makeZip({{"xl/workbook.xml", kWorkbookXml}, {"xl/_rels/workbook.xml.rels", kWorkbookRels}});
    const QByteArray noRelation = makeZip(
        {{"xl/workbook.xml", kWorkbookXml}, {"xl/worksheets/sheet1.xml", "<worksheet><sheetData/></worksheet>"}});
    for (const QByteArray& bytes : {noPart, noRelation}) {
        try {
            ReadXlsxWorkbook(bytes);
            ADD_FAILURE() << "read as a sheet";
        } catch (const TarvolaError& e) {
            EXPECT_TRUE(e.message().startsWith("无法读取表格文件：")) << e.what();
            EXPECT_TRUE(e.message().contains("表一") && e.message().contains("缺失")) << e.what();
        }
    }
    // Its part present but empty is no sheet either.
    EXPECT_THROW(ReadXlsxWorkbook(makeZip({{"xl/workbook.xml", kWorkbookXml},
                                           {"xl/_rels/workbook.xml.rels", kWorkbookRels},
                                           {"xl/worksheets/sheet1.xml", ""}})),
                 TarvolaError);
}

// A sheet pointing at a part of another kind (a misspelt type, an id given
// twice whose last one is kept, a worksheet relationship naming a theme, a
// chart sheet's naming a worksheet with cells) is refused naming the sheet;
// chart and dialog sheets are read as the empty sheets they are.
TEST(WorkbookReader, ASheetOfAnotherKindOfPartIsRefused)
{
    const QByteArray sheetPart =
        "<worksheet><sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c></row></sheetData></worksheet>";
    const auto withPart = [&](const QByteArray& relations, const QByteArray& part) {
        return makeZip({{"xl/workbook.xml", kWorkbookXml},
                        {"xl/_rels/workbook.xml.rels",
                         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">" +
                             relations + "</Relationships>"},
                        {"xl/worksheets/sheet1.xml", part}});
    };
    const auto with = [&](const QByteArray& relations) { return withPart(relations, sheetPart); };
    const QByteArray rel = "<Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\" "
                           "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
    const QByteArray twice = rel +
                             "worksheet\"/><Relationship Id=\"rId1\" Target=\"styles.xml\" "
                             "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\"/>";
    for (const QByteArray& relations : {rel + "worksheets\"/>", twice}) {
        try {
            ReadXlsxWorkbook(with(relations));
            ADD_FAILURE() << "read as a sheet: " << relations.constData();
        } catch (const TarvolaError& e) {
            EXPECT_TRUE(e.message().contains("工作表“表一”指向的部分不是工作表")) << e.what();
        }
    }
    const QByteArray theme = "<a:theme xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
                             "name=\"Office\"><a:themeElements/></a:theme>";
    const QByteArray mismatched[][2] = {
        {rel + "worksheet\"/>", theme}, {rel + "chartsheet\"/>", sheetPart}, {rel + "dialogsheet\"/>", sheetPart}};
    for (const auto& [relations, part] : mismatched) {
        try {
            ReadXlsxWorkbook(withPart(relations, part));
            ADD_FAILURE() << "read as a sheet: " << relations.constData();
        } catch (const TarvolaError& e) {
            EXPECT_TRUE(e.message().contains("工作表“表一”的数据部分“xl/worksheets/sheet1.xml”")) << e.what();
        }
    }
    for (const char* kind : {"chartsheet", "dialogsheet"}) {
        const QByteArray part = QByteArray("<") + kind + "><sheetViews/></" + kind + ">";
        const TWorkbook book = ReadXlsxWorkbook(withPart(rel + kind + "\"/>", part));
        ASSERT_EQ(book.Sheets.size(), 1);
        EXPECT_EQ(book.Sheets[0].Name, QStringLiteral("表一"));
        EXPECT_EQ(book.Sheets[0].Find(0, 0), nullptr) << kind;
    }
}

// A valid sheet part larger than the reader takes is refused with the limit
// in the message (the part is blank padding: little memory, no sheet of a
// million rows needed).
TEST(WorkbookReader, APartBeyondTheLimitIsRefusedNamingTheLimit)
{
    QByteArray sheet = "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>"
                       "<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>";
    sheet.append(QByteArray(64 * 1024 * 1024, ' '));
    sheet.append("</sheetData></worksheet>");
    const QByteArray bytes = makeZip({{"xl/workbook.xml", kWorkbookXml},
                                      {"xl/_rels/workbook.xml.rels", kWorkbookRels},
                                      {"xl/worksheets/sheet1.xml", sheet}});
    sheet.clear();
    QTemporaryDir dir;
    QFile f(dir.filePath("big.xlsx"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    try {
        ReadWorkbookFile(f.fileName());
        FAIL();
    } catch (const TarvolaError& e) {
        EXPECT_TRUE(e.message().startsWith("无法读取表格文件：")) << e.what();
        EXPECT_TRUE(e.message().contains("xl/worksheets/sheet1.xml") && e.message().contains("64 MB")) << e.what();
    }
}

// Every value the writer takes comes back exactly: numbers whose 16-digit
// text would read differently (the largest double would read as infinity),
// texts that look like the file's escapes; what the file cannot hold is
// refused with a message naming the cell.
TEST(WorkbookWriter, WhatIsWrittenReadsBackOrTheWriteFails)
{
    const double numbers[] = {DBL_MAX, -DBL_MAX, 0.1 + 0.2, 1.0 / 3, 5e-324, DBL_MIN, 2.5, -0.0, 123456789.12345679};
    const QString texts[] = {"_x0041_", "_x005F_", "a_x000D_b", "_x41_", "_x00G1_", "_x0041", "x\x01y", "__x0041__"};
    TWorkbook book;
    TWorkSheet s("值");
    int row = 0;
    for (double v : numbers)
        s.SetNumber(row++, 0, v);
    row = 0;
    for (const QString& t : texts)
        s.SetText(row++, 1, t);
    const QString longest(32767, QChar(u'桥'));
    s.SetText(0, 2, longest);
    book.Sheets.append(s);
    QTemporaryDir dir;
    const QString file = dir.filePath("values.xlsx");
    SaveWorkbookXlsx(book, file);
    const TWorkSheet back = ReadWorkbookFile(file).Sheets[0];
    row = 0;
    for (double v : numbers) {
        const TCell* c = back.Find(row++, 0);
        ASSERT_TRUE(c && c->Kind == TCellKind::Number) << v;
        EXPECT_EQ(std::memcmp(&c->Number, &v, sizeof v) == 0 || (v == 0 && c->Number == 0), true)
            << QByteArray::number(c->Number, 'g', 17).toStdString() << " for "
            << QByteArray::number(v, 'g', 17).toStdString();
    }
    row = 0;
    for (const QString& t : texts)
        EXPECT_EQ(back.Text(row++, 1), t);
    EXPECT_EQ(back.Text(0, 2), longest);

    struct Bad
    {
        TCell Cell;
        const char* Says;
    };
    TCell tooLong;
    tooLong.Kind = TCellKind::Text;
    tooLong.Text = QString(32768, QLatin1Char('x'));
    TCell notANumber;
    notANumber.Kind = TCellKind::Number;
    notANumber.Number = std::numeric_limits<double>::quiet_NaN();
    for (const Bad& bad : {Bad{tooLong, "32767"}, Bad{notANumber, "数值无效"}}) {
        TWorkbook b;
        TWorkSheet sheet("表");
        sheet.At(1, 27) = bad.Cell;
        b.Sheets.append(sheet);
        try {
            SaveWorkbookXlsx(b, file);
            ADD_FAILURE() << "written: " << bad.Says;
        } catch (const TarvolaError& e) {
            EXPECT_TRUE(e.message().contains("工作表“表”单元格AB2") && e.message().contains(bad.Says)) << e.what();
        }
        EXPECT_EQ(ReadWorkbookFile(file).Sheets[0].Text(0, 1), "_x0041_"); // the earlier file stays
    }
}

namespace {

void putLe(QByteArray& b, qsizetype at, quint64 v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        b[at + i] = char((v >> (8 * i)) & 0xFF);
}

QByteArray record(quint16 type, const QByteArray& body)
{
    QByteArray r(4, '\0');
    putLe(r, 0, type, 2);
    putLe(r, 2, quint64(body.size()), 2);
    return r + body;
}

QByteArray le(quint64 v, int bytes)
{
    QByteArray b(bytes, '\0');
    putLe(b, 0, v, bytes);
    return b;
}

// A minimal BIFF8 workbook in an OLE compound file: sheet "Data" with the
// number 2.5 in A1 and the shared text "pier" in B2.
QByteArray legacyXls()
{
    const QByteArray bof = le(0x0600, 2) + le(0x0005, 2) + le(0x1FD2, 2) + le(1997, 2) + le(0, 4) + le(0x06, 4);
    const QByteArray sheetBof = le(0x0600, 2) + le(0x0010, 2) + le(0x1FD2, 2) + le(1997, 2) + le(0, 4) + le(0x06, 4);
    const QByteArray sst = le(1, 4) + le(1, 4) + le(4, 2) + le(0, 1) + "pier";
    auto globals = [&](quint32 sheetPos) {
        return record(0x0809, bof) + record(0x0042, le(1200, 2)) +
               record(0x0085, le(sheetPos, 4) + le(0, 1) + le(0, 1) + le(4, 1) + le(0, 1) + "Data") +
               record(0x00FC, sst) + record(0x000A, {});
    };
    const quint32 sheetPos = quint32(globals(0).size());
    double v = 2.5;
    QByteArray num(8, '\0');
    std::memcpy(num.data(), &v, 8);
    QByteArray stream = globals(sheetPos) + record(0x0809, sheetBof) +
                        record(0x0200, le(0, 4) + le(2, 4) + le(0, 2) + le(2, 2) + le(0, 2)) +
                        record(0x0203, le(0, 2) + le(0, 2) + le(0, 2) + num) +
                        record(0x00FD, le(1, 2) + le(1, 2) + le(0, 2) + le(0, 4)) + record(0x000A, {});
    stream.append(QByteArray(4096 - stream.size(), '\0')); // a regular stream, not a mini stream
    const int n = int((stream.size() + 511) / 512);
    stream.append(QByteArray(n * 512 - stream.size(), '\0'));

    QByteArray file(512 * (3 + n), '\0');
    file.replace(0, 8, QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
    putLe(file, 24, 0x003E, 2);
    putLe(file, 26, 0x0003, 2);
    putLe(file, 28, 0xFFFE, 2);
    putLe(file, 30, 9, 2);
    putLe(file, 32, 6, 2);
    putLe(file, 44, 1, 4);          // one FAT sector
    putLe(file, 48, 1, 4);          // the directory in sector 1
    putLe(file, 56, 4096, 4);       // mini stream cutoff
    putLe(file, 60, 0xFFFFFFFE, 4); // no mini FAT
    putLe(file, 68, 0xFFFFFFFE, 4); // no DIFAT sectors
    putLe(file, 76, 0, 4);          // the FAT in sector 0
    for (int i = 1; i < 109; ++i)
        putLe(file, 76 + 4 * i, 0xFFFFFFFF, 4);
    const qsizetype fat = 512;
    for (int i = 0; i < 128; ++i)
        putLe(file, fat + 4 * i, 0xFFFFFFFF, 4);
    putLe(file, fat, 0xFFFFFFFD, 4);
    putLe(file, fat + 4, 0xFFFFFFFE, 4);
    for (int k = 0; k < n; ++k)
        putLe(file, fat + 4 * (2 + k), k + 1 < n ? quint64(3 + k) : 0xFFFFFFFE, 4);
    auto entry = [&](int index, const QString& name, int type, quint32 child, quint32 start, quint32 size) {
        const qsizetype at = 1024 + 128 * index;
        for (int i = 0; i < name.size(); ++i)
            putLe(file, at + 2 * i, name[i].unicode(), 2);
        putLe(file, at + 64, quint64(2 * (name.size() + 1)), 2);
        file[at + 66] = char(type);
        file[at + 67] = 1;
        putLe(file, at + 68, 0xFFFFFFFF, 4);
        putLe(file, at + 72, 0xFFFFFFFF, 4);
        putLe(file, at + 76, child, 4);
        putLe(file, at + 116, start, 4);
        putLe(file, at + 120, size, 4);
    };
    entry(0, "Root Entry", 5, 1, 0xFFFFFFFE, 0);
    entry(1, "Workbook", 2, 0xFFFFFFFF, 2, quint32(stream.size()));
    for (int i = 2; i < 4; ++i)
        entry(i, QString(), 0, 0xFFFFFFFF, 0, 0);
    file.replace(512 * 3, stream.size(), stream);
    return file;
}

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    QFile f(dir.filePath(name));
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return f.fileName();
}

} // namespace

// Legacy .xls files are parsed by a program of its own: the cells come back,
// and the parser's library is never loaded into the program, so a hostile
// file cannot make it read the program's memory.
TEST(WorkbookReader, ReadsLegacyXlsOutsideTheProgram)
{
    QTemporaryDir dir;
    const TWorkbook book = ReadWorkbookFile(writeFile(dir, "old.xls", legacyXls()));
    ASSERT_EQ(book.Sheets.size(), 1);
    EXPECT_EQ(book.Sheets[0].Name, "Data");
    ASSERT_NE(book.Sheets[0].Find(0, 0), nullptr);
    EXPECT_EQ(book.Sheets[0].Find(0, 0)->Number, 2.5);
    EXPECT_EQ(book.Sheets[0].Text(1, 1), "pier");

    QFile maps("/proc/self/maps");
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    EXPECT_FALSE(maps.readAll().contains("freexl"));
}

// A reader that dies (as on a file that crashes the parser), writes nonsense
// or cannot be found leaves a message, and the program runs on.
TEST(WorkbookReader, ALegacyReaderThatFailsIsAMessage)
{
    QTemporaryDir dir;
    const QString xls = writeFile(dir, "old.xls", legacyXls());
    const QString dies = writeFile(dir, "dies.sh", "#!/bin/sh\nkill -SEGV $$\n");
    const QString lies = writeFile(dir, "lies.sh", "#!/bin/sh\nprintf 'TXLS1\\nS\\377\\377\\377\\377'\n");
    for (const QString& script : {dies, lies})
        QFile(script).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    for (const QString& program : {dies, lies, dir.filePath("none")}) {
        const QString previous = SetLegacyXlsReader(program);
        try {
            ReadWorkbookFile(xls);
            ADD_FAILURE() << program.toStdString();
        } catch (const TarvolaError& e) {
            EXPECT_TRUE(e.message().startsWith("无法读取表格文件：")) << e.what();
            if (program.endsWith("none")) {
                EXPECT_TRUE(e.message().contains("tarvola_xlsread")) << e.what();
            }
        }
        SetLegacyXlsReader(previous);
    }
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
