#include "LibreOfficeSupport.h"
#include "docx/WordDocument.h"
#include "records/TarvolaError.h"
#include "workbook/WorkbookReader.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QImage Picture(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setPen(Qt::red);
    p.drawLine(0, 0, w - 1, h - 1);
    return img;
}

// A short report: heading, typed text over two paragraphs, a table with a
// merged head and a picture cell, and a picture of its own.
TWordDocument Report()
{
    TWordDocument d;
    d.AddHeading(QStringLiteral("隧道断面超欠挖成果表"), 1);
    d.Font.Size = 12;
    d.TypeText(QStringLiteral("断面桩号：K1+200\r\n超挖面积：0.512 m²"));
    d.TypeParagraph();
    const int t = d.AddTable(3, 3);
    d.SetCellText(t, 0, 0, QStringLiteral("项目"));
    d.MergeCellsInRow(t, 0, 1, 2);
    d.SetCellText(t, 0, 1, QStringLiteral("数值"));
    d.SetCellText(t, 1, 0, QStringLiteral("超挖"));
    d.SetCellText(t, 1, 1, QStringLiteral("0.512"));
    d.SetCellText(t, 1, 2, QStringLiteral("m²"));
    d.MergeCellsInColumn(t, 1, 0, 2);
    d.SetCellPicture(t, 2, 1, Picture(40, 20), 60);
    d.AddPicture(Picture(96, 48));
    d.AddParagraph(QStringLiteral("结论：合格"));
    return d;
}

} // namespace

TEST(WordDocument, ModelKeepsTypedTextTablesAndPictures)
{
    const TWordDocument d = Report();
    EXPECT_EQ(d.TableCount(), 1);
    EXPECT_EQ(d.PictureCount(), 2);
    EXPECT_EQ(d.CellText(0, 1, 1), QStringLiteral("0.512"));
    EXPECT_EQ(d.Table(0).Rows[0][1].ColumnSpan, 2);
    EXPECT_EQ(d.Table(0).Rows[0][2].ColumnSpan, 0);
    EXPECT_TRUE(d.Table(0).Rows[2][0].MergedAbove);
    const QStringList lines = d.PlainText().split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 6);
    EXPECT_EQ(lines[0], QStringLiteral("隧道断面超欠挖成果表"));
    EXPECT_EQ(lines[1], QStringLiteral("断面桩号：K1+200"));
    EXPECT_EQ(lines[2], QStringLiteral("超挖面积：0.512 m²"));
    EXPECT_EQ(lines.last(), QStringLiteral("结论：合格"));
    // The heading is a paragraph of level 1 in bold; typing after it is not.
    EXPECT_EQ(d.Blocks()[0].Paragraph.HeadingLevel, 1);
    EXPECT_TRUE(d.Blocks()[0].Paragraph.Runs[0].Font.Bold);
    EXPECT_FALSE(d.Blocks()[1].Paragraph.Runs[0].Font.Bold);
    EXPECT_EQ(d.Blocks()[1].Paragraph.Runs[0].Font.Size, 12);
    // Picture sizes: 96 dpi, one side given keeps the proportions.
    EXPECT_DOUBLE_EQ(d.Table(0).Rows[2][1].Paragraphs[0].Runs[0].PictureHeight, 30);

    TWordDocument bad;
    EXPECT_THROW(bad.AddTable(0, 2), TarvolaError);
    bad.AddTable(1, 1);
    EXPECT_THROW(bad.SetCellText(0, 1, 0, QStringLiteral("x")), TarvolaError);
    EXPECT_THROW(bad.Table(1), TarvolaError);
    EXPECT_THROW(bad.AddPicture(QImage()), TarvolaError);
}

TEST(WordDocument, PackageHoldsTheBodyStylesAndMedia)
{
    const QByteArray docx = Report().ToDocx();
    const QString body = QString::fromUtf8(ReadZipPart(docx, QStringLiteral("word/document.xml")));
    EXPECT_TRUE(body.contains(QStringLiteral("<w:pStyle w:val=\"Heading1\"/>")));
    EXPECT_TRUE(body.contains(QStringLiteral("<w:gridSpan w:val=\"2\"/>")));
    EXPECT_TRUE(body.contains(QStringLiteral("<w:vMerge w:val=\"restart\"/>")));
    EXPECT_EQ(body.count(QStringLiteral("<w:drawing>")), 2);
    EXPECT_TRUE(body.contains(QStringLiteral("r:embed=\"rIdImg2\"")));
    EXPECT_FALSE(ReadZipPart(docx, QStringLiteral("word/styles.xml")).isEmpty());
    EXPECT_TRUE(ReadZipPart(docx, QStringLiteral("word/media/image2.png")).startsWith("\x89PNG"));
    const QString rels = QString::fromUtf8(ReadZipPart(docx, QStringLiteral("word/_rels/document.xml.rels")));
    EXPECT_TRUE(rels.contains(QStringLiteral("media/image1.png")));
}

TEST(WordDocument, SavedFileOpensInAWordProcessor)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("报告.docx"));
    Report().SaveToFile(path);
    // A save into a folder that does not exist fails loudly and leaves nothing.
    EXPECT_THROW(Report().SaveToFile(dir.filePath(QStringLiteral("无/报告.docx"))), TarvolaError);

    if (LibreOfficeProgram().isEmpty())
        GTEST_SKIP() << "no LibreOffice";
    const QString txt = ConvertWithLibreOffice(path, QStringLiteral("txt:Text (encoded):UTF8"), dir.path());
    ASSERT_FALSE(txt.isEmpty());
    QFile f(txt);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    for (const char* s :
         {"隧道断面超欠挖成果表", "断面桩号：K1+200", "超挖面积：0.512 m²", "数值", "0.512", "结论：合格"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(s))) << s << "\n" << text.toStdString();
}

TEST(WordDocument, BookmarkBlockCopiedToTheEndAndWrittenAsBookmark)
{
    TWordDocument d;
    d.AddParagraph(QStringLiteral("标题"));
    const int t = d.AddTable(2, 2);
    d.SetCellText(0, 0, 0, QStringLiteral("桩号"));
    d.AddBookmark(QStringLiteral("B1"), d.BlockOfTable(t), d.BlockOfTable(t));
    EXPECT_EQ(d.BookmarkIndex(QStringLiteral("b1")), 0);
    d.CopyBookmarkToEnd(QStringLiteral("B1"));
    d.CopyBookmarkToEnd(QStringLiteral("B1"));
    ASSERT_EQ(d.TableCount(), 3);
    // Each copy is a table of its own: filling one leaves the others.
    d.SetCellText(2, 0, 1, QStringLiteral("K1+300"));
    EXPECT_EQ(d.CellText(1, 0, 1), QString());
    EXPECT_EQ(d.CellText(2, 0, 0), QStringLiteral("桩号"));
    EXPECT_THROW(d.CopyBookmarkToEnd(QStringLiteral("B2")), TarvolaError);
    const QString body = QString::fromUtf8(ReadZipPart(d.ToDocx(), QStringLiteral("word/document.xml")));
    EXPECT_EQ(body.count(QStringLiteral("<w:bookmarkStart")), 1);
    EXPECT_TRUE(body.contains(QStringLiteral("w:name=\"B1\"")));
    EXPECT_EQ(body.count(QStringLiteral("<w:bookmarkEnd")), 1);
}

TEST(WordDocument, EqFieldsKeepTheirCodesAndShowACachedResult)
{
    const struct
    {
        const char* code;
        const char* shown;
    } cases[] = {
        {"EQ \\r(,x)", "√(x)"},
        {"EQ \\r(3,x)", "3√(x)"},
        {"EQ \\f(a,b)", "(a)/(b)"},
        {"EQ \\s(2 , )", "2"},
        {"EQ \\s( ,a)", "a"},
        {"EQ \\r(,\\f(Ix,A))", "√((Ix)/(A))"},
        {"EQ \\r(,λ\\s(2,y)+λ\\s(2 ,1))", "√(λ2+λ2)"},
        // Plain parentheses inside an argument nest; escaped ones are text.
        {"EQ \\f(x(L-x),2L\\s(2, ))", "(x(L-x))/(2L2)"},
        {"EQ \\f(2×(258-30),(1+2)H)", "(2×(258-30))/((1+2)H)"},
        {"EQ \\f(a\\,b\\(,c)", "(a,b()/(c)"},
        {"EQ \\r(x)", "√(x)"},
        // A switch with options before its arguments.
        {"EQ \\r(,(\\f(50,40.8))\\s\\up4(2)+1)", "√(((50)/(40.8))2+1)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WordEqFieldResult(QString::fromUtf8(c.code)), QString::fromUtf8(c.shown)) << c.code;

    TWordDocument d;
    d.TypeText(QStringLiteral("ix="));
    d.AddField(QStringLiteral("EQ \\r(,\\f(Ix,A))"));
    d.TypeText(QStringLiteral("=2cm"));
    d.HeaderText = QStringLiteral("计算书");
    d.FooterPageNumber = true;
    // The field is one position of its paragraph; text typed after it is a run of its own.
    ASSERT_EQ(d.Blocks()[0].Paragraph.Runs.size(), 3);
    EXPECT_EQ(d.Blocks()[0].Paragraph.Runs[1].Length(), 1);
    EXPECT_EQ(d.PlainText(), QStringLiteral("ix=√((Ix)/(A))=2cm"));

    const QByteArray docx = d.ToDocx();
    const QString body = QString::fromUtf8(ReadZipPart(docx, QStringLiteral("word/document.xml")));
    EXPECT_TRUE(body.contains(QStringLiteral("<w:instrText xml:space=\"preserve\"> EQ \\r(,\\f(Ix,A)) </w:instrText>")))
        << body.toStdString();
    EXPECT_EQ(body.count(QStringLiteral("w:fldCharType=\"begin\"")), 1);
    EXPECT_TRUE(body.contains(QStringLiteral("<w:headerReference w:type=\"default\" r:id=\"rIdHeader1\"/>")));
    const QString footer = QString::fromUtf8(ReadZipPart(docx, QStringLiteral("word/footer1.xml")));
    EXPECT_TRUE(footer.contains(QStringLiteral("> PAGE </w:instrText>")));
    EXPECT_TRUE(footer.contains(QStringLiteral("<w:jc w:val=\"center\"/>"))) << footer.toStdString();
    EXPECT_TRUE(
        QString::fromUtf8(ReadZipPart(docx, QStringLiteral("word/header1.xml"))).contains(QStringLiteral("计算书")));
    // Without a header or footer the package has neither part.
    EXPECT_TRUE(ReadZipPart(TWordDocument().ToDocx(), QStringLiteral("[Content_Types].xml")).indexOf("header1") < 0);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("公式.docx"));
    d.SaveToFile(path);
    ASSERT_FALSE(LibreOfficeProgram().isEmpty());
    const QString fodt = ConvertWithLibreOffice(path, QStringLiteral("fodt"), dir.path());
    ASSERT_FALSE(fodt.isEmpty());
    QFile f(fodt);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("计算书")));
    EXPECT_TRUE(text.contains(QStringLiteral("ix=")));
    EXPECT_TRUE(text.contains(QStringLiteral("=2cm")));
    EXPECT_TRUE(text.contains(QStringLiteral("<text:page-number"))) << text.toStdString().substr(0, 4000);
}

TEST(WordDocument, SelectionTypesOverCharactersAndPastesBlocksFromAnotherDocument)
{
    // The source: a block "S" of two paragraphs with a picture and a text
    // bookmark "N" inside it, followed by a table with a cell bookmark.
    TWordDocument src;
    const int first = int(src.Blocks().size()) - 1;
    src.TypeText(QStringLiteral("第"));
    src.AddTextBookmark(QStringLiteral("N"), QStringLiteral("□"));
    src.TypeText(QStringLiteral("根"));
    src.TypeParagraph();
    src.AddPicture(Picture(20, 10));
    src.AddBookmark(QStringLiteral("S"), first, int(src.Blocks().size()) - 2);
    src.SetParagraphList(first, 1);
    src.GoToBookmark(QStringLiteral("S"));
    const TWordClip clip = src.Copy();
    ASSERT_EQ(clip.Blocks.size(), 2);
    ASSERT_EQ(clip.Pictures.size(), 1);

    TWordDocument doc;
    doc.AddParagraph(QStringLiteral("前"));
    doc.AddEmptyParagraphBookmark(QStringLiteral("P"));
    doc.AddParagraph(QStringLiteral("后"));
    const int t = doc.AddTable(2, 3);
    doc.AddCellBookmark(QStringLiteral("C"), t, 0, 2);
    doc.GoToBookmark(QStringLiteral("P"));
    const int at = doc.Paste(clip);
    EXPECT_EQ(at, 1);
    EXPECT_EQ(doc.PictureCount(), 1);
    // Typing over the pasted text bookmark replaces its character and removes it.
    doc.GoToBookmark(QStringLiteral("N"));
    doc.TypeText(QStringLiteral("12"));
    EXPECT_LT(doc.BookmarkIndex(QStringLiteral("N")), 0);
    EXPECT_EQ(doc.PlainText().split('\n').mid(0, 3),
              (QStringList{QStringLiteral("前"), QStringLiteral("1.第12根"), QString()}));
    // A second paste of the same clip: "S" exists, so the copy comes without it.
    doc.MoveToEnd();
    doc.Paste(clip);
    int named = 0;
    for (const TWordBookmark& b : doc.Bookmarks())
        named += b.Name == QLatin1String("S");
    EXPECT_EQ(named, 1);
    EXPECT_GE(doc.BookmarkIndex(QStringLiteral("N")), 0);
    // The numbering restarts in the second copy.
    doc.GoToBookmark(QStringLiteral("N"));
    doc.RestartNumbering();
    EXPECT_EQ(doc.PlainText().count(QStringLiteral("1.第")), 2);
    // The cell bookmark's column goes; rows can be added below a row.
    doc.GoToBookmark(QStringLiteral("C"));
    doc.DeleteSelectedColumn();
    EXPECT_EQ(doc.Table(0).ColCount(), 2);
    EXPECT_LT(doc.BookmarkIndex(QStringLiteral("C")), 0);
    doc.InsertRowsBelow(0, 1, 2);
    EXPECT_EQ(doc.Table(0).RowCount(), 4);
    // Deleting a selected block removes it with the bookmarks inside.
    doc.GoToBookmark(QStringLiteral("S"));
    doc.DeleteSelection();
    EXPECT_LT(doc.BookmarkIndex(QStringLiteral("S")), 0);
    EXPECT_FALSE(doc.PlainText().contains(QStringLiteral("第12根")));
    // The package names its lists and asks Word to update the fields.
    doc.AddField(QStringLiteral("TOC \\o \"1-3\""), QStringLiteral("目录"));
    doc.AddHeading(QStringLiteral("第一章"), 1);
    doc.UpdateTableOfContents();
    const QByteArray docx = doc.ToDocx();
    EXPECT_TRUE(docx.contains("word/numbering.xml"));
    EXPECT_THROW(TWordDocument().UpdateTableOfContents(), TarvolaError);
}

namespace {

// Tables as a walk over the blocks finds them must be the ones the document
// answers with, by index, block and count.
void ExpectTablesFoundInBlockOrder(const TWordDocument& d)
{
    QList<int> blocks;
    for (int b = 0; b < d.Blocks().size(); ++b)
        if (d.Blocks()[b].IsTable)
            blocks.append(b);
    ASSERT_EQ(d.TableCount(), blocks.size());
    for (int t = 0; t < blocks.size(); ++t) {
        EXPECT_EQ(d.BlockOfTable(t), blocks[t]);
        EXPECT_EQ(&d.Table(t), &d.Blocks()[blocks[t]].Table);
    }
    EXPECT_EQ(d.BlockOfTable(int(blocks.size())), -1);
    EXPECT_THROW(d.Table(int(blocks.size())), TarvolaError);
    EXPECT_THROW(d.Table(-1), TarvolaError);
}

QStringList FirstCells(const TWordDocument& d)
{
    QStringList cells;
    for (int t = 0; t < d.TableCount(); ++t)
        cells.append(d.CellText(t, 0, 0));
    return cells;
}

} // namespace

TEST(WordDocument, TablesAreFoundByIndexThroughPastesBreaksCopiesAndDeletions)
{
    TWordDocument d;
    d.AddParagraph(QStringLiteral("前言"));
    const int first = int(d.Blocks().size()) - 1;
    d.TypeText(QStringLiteral("构件"));
    d.AddTextBookmark(QStringLiteral("N"), QStringLiteral("□"));
    d.TypeParagraph();
    d.SetCellText(d.AddTable(2, 2), 0, 0, QStringLiteral("A"));
    d.AddBookmark(QStringLiteral("S"), first, int(d.Blocks().size()) - 2);
    d.AddEmptyParagraphBookmark(QStringLiteral("E"));
    d.SetCellText(d.AddTable(1, 1), 0, 0, QStringLiteral("B"));
    d.AddParagraph(QStringLiteral("结论"));
    ExpectTablesFoundInBlockOrder(d);

    // A passage with its table pasted before the later table.
    d.GoToBookmark(QStringLiteral("S"));
    const TWordClip clip = d.Copy();
    d.GoToBookmark(QStringLiteral("E"));
    d.Paste(clip);
    ExpectTablesFoundInBlockOrder(d);
    d.SetCellText(1, 0, 0, QStringLiteral("A2"));
    EXPECT_EQ(FirstCells(d), (QStringList{"A", "A2", "B"}));

    // A paragraph broken in two before the tables moves them all down.
    d.GoToBookmark(QStringLiteral("N"));
    d.TypeText(QStringLiteral("甲\n乙"));
    ExpectTablesFoundInBlockOrder(d);
    EXPECT_EQ(FirstCells(d), (QStringList{"A", "A2", "B"}));

    // The passage copied to the end, then deleted with its table.
    d.CopyBookmarkToEnd(QStringLiteral("S"));
    ExpectTablesFoundInBlockOrder(d);
    EXPECT_EQ(FirstCells(d), (QStringList{"A", "A2", "B", "A"}));
    d.GoToBookmark(QStringLiteral("S"));
    d.DeleteSelection();
    ExpectTablesFoundInBlockOrder(d);
    EXPECT_EQ(FirstCells(d), (QStringList{"A2", "B", "A"}));

    // A copy of the document keeps finding its own tables.
    const TWordDocument copy = d;
    ExpectTablesFoundInBlockOrder(copy);
    EXPECT_EQ(FirstCells(copy), FirstCells(d));
}
