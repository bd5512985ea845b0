#include "docx/WordDocument.h"
#include "workbook/WorkbookReader.h"

#include <QCryptographicHash>
#include <QImage>
#include <gtest/gtest.h>
#include <zip.h>

namespace {

QStringList ZipPartNames(const QByteArray& zipBytes)
{
    QStringList names;
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* src = zip_source_buffer_create(zipBytes.constData(), zip_uint64_t(zipBytes.size()), 0, &error);
    zip_t* z = src ? zip_open_from_source(src, ZIP_RDONLY, &error) : nullptr;
    if (z) {
        for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i)
            names.append(QString::fromUtf8(zip_get_name(z, zip_uint64_t(i), 0)));
        zip_close(z);
    } else if (src) {
        zip_source_free(src);
    }
    zip_error_fini(&error);
    return names;
}

// Digests of what a filled document shows: its bookmarks in order, the body
// of its package and the package's other parts (their names and contents, as
// the archive's time stamps change from second to second; pictures left out).
struct TDigests
{
    QByteArray Bookmarks, Body, Package;
};

TDigests Digests(const TWordDocument& d)
{
    QCryptographicHash marks(QCryptographicHash::Sha256);
    for (const TWordBookmark& b : d.Bookmarks())
        marks.addData(QStringLiteral("%1 %2 %3 %4 %5 %6 %7\n")
                          .arg(b.Name)
                          .arg(b.FirstBlock)
                          .arg(b.LastBlock)
                          .arg(b.Start)
                          .arg(b.End)
                          .arg(b.Row)
                          .arg(b.Col)
                          .toUtf8());
    const QByteArray docx = d.ToDocx();
    QCryptographicHash package(QCryptographicHash::Sha256);
    for (const QString& part : ZipPartNames(docx)) {
        if (part.startsWith(QLatin1String("word/media/")) || part == QLatin1String("word/document.xml"))
            continue;
        package.addData(part.toUtf8());
        package.addData(ReadZipPart(docx, part));
    }
    return {marks.result().toHex(),
            QCryptographicHash::hash(ReadZipPart(docx, QStringLiteral("word/document.xml")), QCryptographicHash::Sha256)
                .toHex(),
            package.result().toHex()};
}

QImage Dot()
{
    QImage img(8, 4, QImage::Format_RGB32);
    img.fill(Qt::black);
    return img;
}

// The template: a head line with a text bookmark and an empty one behind it,
// the section passage "Section" (a heading line with two text bookmarks, a
// result line, a table with two cell bookmarks and the "Next" place of the
// next copy), then a summary with bookmarks of its own after the passages.
struct TTemplate
{
    TWordDocument Doc;
    TWordClip Passage;
    int First = 0;
};

TTemplate BookmarkTemplate()
{
    TTemplate tpl;
    TWordDocument& d = tpl.Doc;
    d.AddParagraph(QStringLiteral("计算书"));
    d.TypeText(QStringLiteral("编号："));
    d.AddTextBookmark(QStringLiteral("Code"), QStringLiteral("□"));
    d.AddTextBookmark(QStringLiteral("Mark"), QString());
    d.TypeText(QStringLiteral("号"));
    d.TypeParagraph();
    tpl.First = int(d.Blocks().size()) - 1;
    d.AddHeading(QStringLiteral("构件验算"), 2);
    d.TypeText(QStringLiteral("构件："));
    d.AddTextBookmark(QStringLiteral("Name"), QStringLiteral("□□"));
    d.TypeText(QStringLiteral("，"));
    d.AddTextBookmark(QStringLiteral("Kind"), QStringLiteral("梁"));
    d.TypeText(QStringLiteral("。"));
    d.TypeParagraph();
    d.TypeText(QStringLiteral("结论："));
    d.AddTextBookmark(QStringLiteral("Result"), QStringLiteral("□"));
    d.TypeParagraph();
    const int t = d.AddTable(3, 3);
    d.AddCellBookmark(QStringLiteral("Ratio"), t, 1, 2);
    d.AddCellBookmark(QStringLiteral("Spare"), t, 2, 0);
    d.AddEmptyParagraphBookmark(QStringLiteral("Next"));
    d.AddBookmark(QStringLiteral("Section"), tpl.First, int(d.Blocks().size()) - 2);
    const int summary = int(d.Blocks().size()) - 1;
    d.AddHeading(QStringLiteral("汇总"), 2);
    d.TypeText(QStringLiteral("构件数："));
    d.AddTextBookmark(QStringLiteral("Count"), QStringLiteral("□"));
    d.TypeParagraph();
    const int page = d.AddTable(2, 2);
    d.AddBookmark(QStringLiteral("Page"), d.BlockOfTable(page), d.BlockOfTable(page));
    d.AddParagraph(QStringLiteral("附注"));
    d.AddBookmark(QStringLiteral("Summary"), summary, int(d.Blocks().size()) - 1);
    // Given again in other cases: the bookmark keeps its place in the list.
    d.AddTextBookmark(QStringLiteral("COUNT"), QStringLiteral("□"));
    d.AddBookmark(QStringLiteral("summary"), summary, int(d.Blocks().size()) - 2);
    d.GoToBookmark(QStringLiteral("SECTION"));
    tpl.Passage = d.Copy();
    return tpl;
}

int FirstBlockOf(const TWordDocument& d, const QString& name)
{
    return d.Bookmarks()[d.BookmarkIndex(name)].FirstBlock;
}

// Sections from .. to - 1 of the report: each a pasted passage typed into
// (over its bookmarks, with line breaks before and inside them), its cells
// filled, rows and columns changed under its cell bookmarks, the bookmarks it
// leaves deleted, and the section and a cell marked with bookmarks that stay;
// now and then an earlier section's bookmark is deleted or given anew.
void FillSections(TWordDocument& d, const TTemplate& tpl, int from, int to)
{
    for (int s = from; s < to; ++s) {
        int at = tpl.First;
        if (s > 0) {
            d.GoToBookmark(QStringLiteral("next"));
            d.DeleteBookmark(QStringLiteral("NEXT"));
            at = d.Paste(tpl.Passage);
        }
        d.GoToBookmark(QStringLiteral("name"));
        d.TypeText(QStringLiteral("第%1根").arg(s + 1));
        if (s % 3 == 0)
            d.TypeText(QStringLiteral("\r\n续"));
        d.GoToBookmark(QStringLiteral("KIND"));
        if (s % 3 == 0)
            d.TypeText(QStringLiteral("柱"));
        else if (s % 3 == 1)
            d.DeleteSelection();
        else
            d.InsertPicture(Dot());
        if (d.BookmarkIndex(QStringLiteral("kind")) >= 0)
            d.DeleteBookmark(QStringLiteral("Kind"));
        d.GoToBookmark(QStringLiteral("Result"));
        d.TypeText(QStringLiteral("应力比 0.%1\r\n合格").arg(s));
        for (int c = 0; c < 3; ++c)
            d.SetCellText(s, 0, c, QString::number(s * 3 + c));
        d.GoToBookmark(QStringLiteral("RATIO"));
        d.TypeText(QStringLiteral("0.%1").arg(s + 10));
        if (s % 4 == 1) {
            d.InsertRowsBelow(s, 0, 2);
        } else if (s % 4 == 2) {
            d.DeleteRow(s, 2);
        } else if (s % 4 == 3) {
            d.GoToBookmark(QStringLiteral("spare"));
            d.DeleteSelectedColumn();
        }
        for (const char* left : {"Ratio", "Spare"})
            if (d.BookmarkIndex(QString::fromLatin1(left)) >= 0)
                d.DeleteBookmark(QString::fromLatin1(left).toLower());
        d.AddCellBookmark(QStringLiteral("R%1").arg(s), s, 0, 1);
        d.AddBookmark(QStringLiteral("S%1").arg(s), at, FirstBlockOf(d, QStringLiteral("Next")));
        if (s % 5 == 4)
            d.DeleteBookmark(QStringLiteral("s%1").arg(s - 3));
        if (s % 7 == 6)
            d.AddBookmark(QStringLiteral("s%1").arg(s - 2), FirstBlockOf(d, QStringLiteral("S%1").arg(s - 1)),
                          FirstBlockOf(d, QStringLiteral("R%1").arg(s)));
    }
}

// The end of the report: sections deleted whole (a bookmark reaching into
// one from before and one from inside to after it), one copied into the
// middle of the head line, the page copied to the end, the head and summary
// typed into.
void FinishReport(TWordDocument& d, int sections)
{
    d.AddBookmark(QStringLiteral("Span"), FirstBlockOf(d, QStringLiteral("S7")) + 1,
                  FirstBlockOf(d, QStringLiteral("S8")) + 2);
    d.AddBookmark(QStringLiteral("Over"), FirstBlockOf(d, QStringLiteral("S9")) + 2,
                  FirstBlockOf(d, QStringLiteral("S10")) + 1);
    for (const char* gone : {"S8", "s9", "s3"}) {
        d.GoToBookmark(QString::fromLatin1(gone));
        d.DeleteSelection();
    }
    // The copy brings "R12", deleted before it is pasted, and drops the rest.
    d.GoToBookmark(QStringLiteral("S12"));
    const TWordClip clip = d.Copy();
    d.DeleteBookmark(QStringLiteral("r12"));
    d.GoToBookmark(QStringLiteral("CODE"));
    d.MoveLeft(1, 1);
    d.TypeText(QStringLiteral("No."));
    d.GoToBookmark(QStringLiteral("mark"));
    d.Paste(clip);
    d.GoToBookmark(QStringLiteral("code"));
    d.TypeText(QStringLiteral("A-1"));
    for (int k = 0; k < 2; ++k) {
        d.CopyBookmarkToEnd(QStringLiteral("PAGE"));
        d.SetCellText(d.TableCount() - 1, 0, 0, QStringLiteral("附表%1").arg(k + 1));
    }
    d.GoToBookmark(QStringLiteral("page"));
    d.TypeText(QStringLiteral("附表："));
    d.GoToBookmark(QStringLiteral("count"));
    d.TypeText(QString::number(sections));
    d.DeleteBookmark(QStringLiteral("s2"));
    d.DeleteBookmark(QStringLiteral("SUMMARY"));
}

} // namespace

TEST(WordDocumentBookmarks, TemplateFilledThroughManyBookmarksWritesTheSameDocument)
{
    constexpr int kSections = 40;
    const TTemplate tpl = BookmarkTemplate();
    TWordDocument d = tpl.Doc;
    FillSections(d, tpl, 0, kSections / 2);
    // A copy taken halfway and filled through the same calls.
    TWordDocument copy = d;
    for (TWordDocument* doc : {&d, &copy}) {
        FillSections(*doc, tpl, kSections / 2, kSections);
        FinishReport(*doc, kSections);
    }
    // Taken from the plain model that walks every bookmark for each edit.
    for (const TWordDocument* doc : {&d, &copy}) {
        const TDigests got = Digests(*doc);
        EXPECT_EQ(got.Bookmarks.toStdString(), "5a9508b6c870a8a455b967b4278ab0b72599a1d0c8b2dc4b111000dc0bbffbe5");
        EXPECT_EQ(got.Body.toStdString(), "5b7febfbda537f4e8f277fe77b8f5586b70fa80fe486b1369aa4af5d124d6ba6");
        EXPECT_EQ(got.Package.toStdString(), "1aada74700216ef03b82e9369210e4f741f50bf7c0215a741664927e510fac02");
    }
}

namespace {

// Sections of a heading with a text bookmark over its first two characters,
// a paragraph bookmarked whole and a table with a bookmarked cell; a
// bookmark over the whole and one over the last paragraph.
TWordDocument SectionsTemplate(int sections)
{
    TWordDocument d;
    for (int s = 0; s < sections; ++s) {
        d.AddHeading(QString(), 2);
        d.AddTextBookmark(QStringLiteral("Head%1").arg(s), QStringLiteral("构件"));
        d.TypeText(QStringLiteral("%1").arg(s));
        d.AddParagraph(QStringLiteral("□"));
        const int text = int(d.Blocks().size()) - 2;
        d.AddBookmark(QStringLiteral("Text%1").arg(s), text, text);
        d.AddCellBookmark(QStringLiteral("Cell%1").arg(s), d.AddTable(2, 3), 1, 2);
    }
    d.AddParagraph(QStringLiteral("附注"));
    const int last = int(d.Blocks().size()) - 1;
    d.AddBookmark(QStringLiteral("Tail"), last - 1, last - 1);
    d.AddBookmark(QStringLiteral("All"), 0, last);
    return d;
}

QString BlockText(const TWordBlock& b)
{
    if (!b.IsTable)
        return b.Paragraph.Text();
    QStringList cells;
    for (const auto& row : b.Table.Rows)
        for (const TWordTableCell& c : row)
            for (const TWordParagraph& p : c.Paragraphs)
                cells.append(p.Text());
    return cells.join(QLatin1Char('|'));
}

} // namespace

// Sections filled out of order (three lines typed at a paragraph's bookmark,
// a value at a cell's), the bookmarks read only at the end and, in a second
// document, after every edit: each bookmark still covers what was typed
// through it, and the two documents are the same.
TEST(WordDocumentBookmarks, BookmarksPastAnEditMoveWithItWhicheverWayTheFillGoes)
{
    constexpr int kSections = 7;
    const QList<int> order{0, 4, 1, 6, 2, 5, 3};
    TWordDocument lazy = SectionsTemplate(kSections), eager = lazy;
    for (int s : order)
        for (TWordDocument* d : {&lazy, &eager}) {
            d->GoToBookmark(QStringLiteral("text%1").arg(s));
            d->TypeText(QStringLiteral("甲%1\r\n乙%1\r\n丙%1").arg(s));
            if (d == &eager)
                (void)d->Bookmarks();
            d->GoToBookmark(QStringLiteral("CELL%1").arg(s));
            d->TypeText(QStringLiteral("0.%1").arg(s));
        }
    // The lines of a section deleted with their bookmark: an empty
    // paragraph takes their place before the table.
    for (TWordDocument* d : {&lazy, &eager}) {
        d->GoToBookmark(QStringLiteral("text2"));
        d->DeleteSelection();
    }

    const TWordBlockList& blocks = lazy.Blocks();
    const auto texts = [&](const TWordBookmark& b) {
        QStringList t;
        for (int k = b.FirstBlock; k <= b.LastBlock; ++k)
            t.append(BlockText(blocks[k]));
        return t.join(QLatin1Char('/'));
    };
    const QList<TWordBookmark>& marks = lazy.Bookmarks();
    ASSERT_EQ(marks.size(), 3 * kSections + 1);
    EXPECT_EQ(lazy.BookmarkIndex(QStringLiteral("Text2")), -1);
    for (int s = 0; s < kSections; ++s) {
        SCOPED_TRACE(s);
        const TWordBookmark& head = marks[lazy.BookmarkIndex(QStringLiteral("Head%1").arg(s))];
        EXPECT_EQ(blocks[head.FirstBlock].Paragraph.Text().mid(head.Start, head.End - head.Start),
                  QStringLiteral("构件"));
        if (s != 2) {
            EXPECT_EQ(texts(marks[lazy.BookmarkIndex(QStringLiteral("Text%1").arg(s))]),
                      QStringLiteral("甲%1/乙%1/丙%1□").arg(s));
        }
        const TWordBookmark& cell = marks[lazy.BookmarkIndex(QStringLiteral("Cell%1").arg(s))];
        ASSERT_TRUE(blocks[cell.FirstBlock].IsTable);
        EXPECT_EQ(blocks[cell.FirstBlock].Table.Rows[cell.Row][cell.Col].Paragraphs.first().Text(),
                  QStringLiteral("0.%1").arg(s));
    }
    EXPECT_EQ(texts(marks[lazy.BookmarkIndex(QStringLiteral("Tail"))]), QStringLiteral("附注"));
    const TWordBookmark& all = marks[lazy.BookmarkIndex(QStringLiteral("All"))];
    EXPECT_EQ(all.FirstBlock, 0);
    EXPECT_EQ(all.LastBlock, blocks.size() - 1);

    const TDigests a = Digests(lazy), b = Digests(eager);
    EXPECT_EQ(a.Bookmarks, b.Bookmarks);
    EXPECT_EQ(a.Body, b.Body);
}
