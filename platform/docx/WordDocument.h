#pragma once
// The program's Word documents: a document model of paragraphs (with runs of
// formatted text and pictures), headings and tables, written as a .docx file
// that Word and LibreOffice open. Reports are typed at the document's end the
// way a report walks through its text: the current font and paragraph format
// apply to what is typed next, and a line break in the typed text starts a
// new paragraph. A cursor (Word's selection) can also stand inside the text,
// in a formula (Office Math) or in one of a formula's slots, and moves through
// them by characters and lines the way Word's selection does.
#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QList>
#include <QString>

#include <set>
#include <utility>
#include <vector>

struct TWordFont
{
    QString Name = QStringLiteral("宋体");
    double Size = 10.5; // points
    unsigned Color = 0; // 0xRRGGBB
    bool Bold = false;
    bool Italic = false;
    bool operator==(const TWordFont&) const = default;
};

// Alignment 0 left, 1 centred, 2 right, 3 justified. Indents are counted in
// characters, the space before and after a paragraph in lines; the line
// spacing rule is 0 single, 1 one and a half, 2 double.
struct TWordParagraphFormat
{
    int Alignment = 0;
    double FirstLineIndent = 0;
    double LeftIndent = 0;
    double RightIndent = 0;
    double LinesBefore = 0;
    double LinesAfter = 0;
    int LineSpacingRule = 0;
    bool operator==(const TWordParagraphFormat&) const = default;
};

// Office Math functions, numbered as Word numbers them.
enum class TWordMathFunction
{
    None = 0,
    Fraction = 7,
    Radical = 16,
    Subscript = 17,
    SubSuperscript = 18,
    Superscript = 19,
};

struct TWordMathItem;
using TWordMathList = std::vector<TWordMathItem>;

// One element of a formula: a character of math text (Function None), or a
// function whose slots are formulas of their own, in the order of the file:
// fraction numerator, denominator; script base, then subscript and/or
// superscript; radical degree, radicand.
struct TWordMathItem
{
    QString Char;
    TWordMathFunction Function = TWordMathFunction::None;
    bool HideDegree = false; // radical: the degree slot is hidden and skipped
    std::vector<TWordMathList> Slots;
    // The slots the cursor passes through, left to right.
    std::vector<int> VisibleSlots() const;
};
// A formula in linear form: a/b, a^b, a_b, a_b^c, √(x), √(3&x).
QString WordMathLinearText(const TWordMathList& list);

// A run is text in one font, a formula zone (IsMath), a picture (PictureIndex into the document's
// pictures) shown at the given size in points, or a field (non-empty FieldCode) whose
// cached result, shown until Word updates the field, is Text.
struct TWordRun
{
    QString Text;
    TWordFont Font;
    int PictureIndex = -1;
    double PictureWidth = 0;
    double PictureHeight = 0;
    bool IsMath = false;
    TWordMathList Math{};
    QString FieldCode{};
    bool IsField() const { return !FieldCode.isEmpty(); }
    // Positions the run takes in its paragraph: its characters, or one.
    int Length() const;
};

struct TWordParagraph
{
    QList<TWordRun> Runs;
    TWordParagraphFormat Format;
    int HeadingLevel = 0; // 1..3 for a heading, 0 for body text
    // Numbered paragraph: the list it belongs to (numbered "1.", "2.", ...
    // in body order within the list); 0 for an unnumbered paragraph.
    int ListId = 0;
    QString Text() const;
};

struct TWordTableCell
{
    QList<TWordParagraph> Paragraphs{TWordParagraph()};
    int ColumnSpan = 1;       // cells covered to the right, this one included
    bool MergedAbove = false; // continues the cell above (vertical merge)
};

struct TWordTable
{
    QList<QList<TWordTableCell>> Rows;
    QList<double> ColumnWidths; // points; empty: equal widths over the text width
    bool Borders = true;
    int RowCount() const { return int(Rows.size()); }
    int ColCount() const { return Rows.isEmpty() ? 0 : int(Rows.first().size()); }
};

// One block of the body: a paragraph or a table.
struct TWordBlock
{
    bool IsTable = false;
    TWordParagraph Paragraph;
    TWordTable Table;
};
// Its members are Qt containers and plain values, which hold no pointer into
// themselves: a list of blocks moves them in memory when one is inserted.
Q_DECLARE_TYPEINFO(TWordBlock, Q_RELOCATABLE_TYPE);

// The body's blocks in order. Free places are kept together at the place of
// the last insertion or removal, so that an edit moves only the blocks
// between it and the edit before: filling a document from the top down
// moves each block about once, where a plain list would move every block
// below each edit.
class TWordBlockList
{
public:
    qsizetype size() const { return qsizetype(m_items.size()) - m_free; }
    bool isEmpty() const { return size() == 0; }
    const TWordBlock& operator[](qsizetype i) const { return m_items[Slot(i)]; }
    TWordBlock& operator[](qsizetype i) { return m_items[Slot(i)]; }
    const TWordBlock& last() const { return (*this)[size() - 1]; }
    TWordBlock& last() { return (*this)[size() - 1]; }
    void insert(qsizetype i, TWordBlock b);
    void append(TWordBlock b) { insert(size(), std::move(b)); }
    void remove(qsizetype i, qsizetype n = 1);
    void removeLast() { remove(size() - 1); }

    class const_iterator
    {
    public:
        const_iterator(const TWordBlockList* list, qsizetype i) : m_list(list), m_i(i) {}
        const TWordBlock& operator*() const { return (*m_list)[m_i]; }
        const TWordBlock* operator->() const { return &(*m_list)[m_i]; }
        const_iterator& operator++()
        {
            ++m_i;
            return *this;
        }
        bool operator==(const const_iterator& o) const { return m_i == o.m_i; }
        bool operator!=(const const_iterator& o) const { return m_i != o.m_i; }

    private:
        const TWordBlockList* m_list;
        qsizetype m_i;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

private:
    size_t Slot(qsizetype i) const { return size_t(i < m_at ? i : i + m_free); }
    // Moves the free places to just before block i.
    void MoveFreeTo(qsizetype i);

    std::vector<TWordBlock> m_items;
    // m_free free places from m_at.
    qsizetype m_at = 0, m_free = 0;
};

// A named stretch of whole blocks (first and last block index, inclusive);
// or, with Start >= 0, the positions Start .. End - 1 of the paragraph of
// block FirstBlock (== LastBlock); or, with Row >= 0, one cell of the table
// of block FirstBlock.
struct TWordBookmark
{
    QString Name;
    int FirstBlock = 0;
    int LastBlock = 0;
    int Start = -1;
    int End = -1;
    int Row = -1;
    int Col = -1;
    bool IsInline() const { return Start >= 0; }
    bool IsCell() const { return Row >= 0; }
};

// Blocks copied from a document (Word's selection copied to the clipboard,
// kept by the caller instead of the system clipboard): the blocks, the
// bookmarks inside them with block indices counted from the first copied
// block, and the pictures they show.
struct TWordClip
{
    QList<TWordBlock> Blocks;
    QList<TWordBookmark> Bookmarks;
    QList<QByteArray> Pictures;
    QList<QSize> PictureSizes;
    bool IsEmpty() const { return Blocks.isEmpty(); }
};

// Where typing goes: a position Offset in the paragraph of block Block (a
// character, a picture or a formula zone counts one); inside the formula of
// run MathRun when InMath, down the (item, slot) Path, at MathOffset of
// that list.
struct TWordCursor
{
    int Block = 0;
    int Offset = 0;
    bool InMath = false;
    int MathRun = 0;
    std::vector<std::pair<int, int>> Path;
    int MathOffset = 0;
};

// The text an EQ field shows: \f(a,b) as (a)/(b), \r(,b) as √(b) and
// \r(a,b) as a√(b), \s(u ,d) as u or, with a blank u, d; switches may nest.
QString WordEqFieldResult(const QString& code);

class TWordDocument
{
public:
    TWordDocument();

    // ---- typing at the end of the document
    TWordFont Font;
    TWordParagraphFormat ParagraphFormat;
    // Appends the text in the current font to the last paragraph; "\r\n",
    // "\r" or "\n" ends the paragraph and starts the next in the current format.
    void TypeText(const QString& text);
    // Ends the current paragraph.
    void TypeParagraph();
    // A paragraph of its own in the current font and format.
    void AddParagraph(const QString& text);
    // A heading of level 1..3 (bold, larger) as a paragraph of its own.
    void AddHeading(const QString& text, int level);
    // A picture in a paragraph of its own, width and height in points (0:
    // the image's size at 96 dots per inch). Returns the picture's index.
    int AddPicture(const QImage& image, double width = 0, double height = 0);
    // An empty rows x cols table after the current paragraph; typing goes
    // on in a new paragraph below it. Returns the table's index.
    int AddTable(int rows, int cols);

    // A field at the end of the document (the cursor moves there first): the
    // field code as Word's field dialog shows it ("EQ \f(a,b)", "PAGE") and
    // the result Word shows before it updates the field. An EQ field without
    // a result gets WordEqFieldResult of its code.
    void AddField(const QString& code, const QString& result = QString());

    // ---- header and footer of every page
    // The header's text (none when empty) and, when FooterPageNumber, a PAGE
    // field in the footer with the footer's alignment (0..3 as paragraphs).
    QString HeaderText;
    TWordFont HeaderFont;
    bool FooterPageNumber = false;
    int FooterAlignment = 1;

    // ---- the cursor
    // Until the cursor is moved it follows the end of the document; the block
    // builders above and CopyBookmarkToEnd always append at the end and put
    // it back there. TypeText and TypeParagraph go to the cursor.
    TWordCursor Cursor() const;
    // The cursor follows the end of the document again (Word's EndKey over the story).
    void MoveToEnd()
    {
        m_atEnd = true;
        m_sel.Active = false;
    }
    bool CursorInMath() const { return !m_atEnd && m_cursor.InMath; }
    // Opens an empty formula zone at the cursor and puts the cursor in it;
    // inside a zone the cursor stays where it is. Text typed in a zone is
    // math text; a line break typed in it ends the zone and the paragraph.
    void AddMathZone();
    // Inserts an empty function at the cursor, which then stands behind it,
    // and returns it (valid until the next change). Throws TarvolaError when
    // the cursor is not in a formula.
    TWordMathItem& AddMathFunction(TWordMathFunction function);
    // The formula the cursor stands in, at the top level; throws outside one.
    const TWordMathList& CurrentMathZone() const;
    // Moves by count characters (unit 1) or lines (unit 5); a negative count
    // moves the other way. Left and right pass into and out of formulas and
    // slots one position at a time, and from a paragraph's end to the next
    // paragraph; up and down go between a fraction's numerator and
    // denominator, else (outside a formula) to the paragraph above or below.
    // Other units throw TarvolaError.
    void MoveLeft(int unit, int count);
    void MoveRight(int unit, int count);
    void MoveUp(int unit, int count);
    void MoveDown(int unit, int count);
    // Puts the cursor at the start of the named bookmark (its first
    // paragraph, or the paragraph after its tables). Throws TarvolaError for
    // an unknown name.
    // The selection then covers the bookmark (its blocks, its characters or
    // its cell), and the typing font and paragraph format become those of
    // the text there. Typing, a formula zone or a picture replaces selected
    // characters (and a bookmark over just them), as Word's "typing replaces
    // selection" does, and goes into a selected cell; at a bookmark of whole
    // blocks it goes before their text. Pasting replaces any selection.
    // Moving the cursor collapses the selection.
    void GoToBookmark(const QString& name);
    bool HasSelection() const { return m_sel.Active; }
    // Deletes the selected content (Selection.Delete); a selected cell is
    // emptied. Nothing happens without a selection.
    void DeleteSelection();
    // The selected blocks (a selection inside one paragraph copies that
    // paragraph); throws TarvolaError without a selection.
    TWordClip Copy() const;
    // Inserts the clip at the cursor (replacing the selection): before the
    // cursor's paragraph at its start, after it at its end, else the
    // paragraph is split there. A pasted bookmark whose name the document
    // already has is dropped, as Word keeps a bookmark's name unique. The
    // cursor stands at the start of the block after the pasted ones.
    // Returns the block index of the first pasted block.
    int Paste(const TWordClip& clip);
    // Deletes the named bookmark, not its text (Bookmarks(name).Delete);
    // throws TarvolaError for an unknown name.
    void DeleteBookmark(const QString& name);
    // The cursor to the end of its paragraph (EndKey with the line unit).
    void EndOfLine();
    // Restarts the numbering at the cursor's paragraph: it and every later
    // paragraph of the same list form a new list counted from 1. Throws
    // TarvolaError when the paragraph is not numbered.
    void RestartNumbering();
    // The paragraph format of the cursor's paragraph and of what is typed next.
    void SetCursorParagraphIndents(double leftIndent, double firstLineIndent);
    // The picture inline at the cursor (replacing the selection), width and
    // height in points as AddPicture takes them.
    void InsertPicture(const QImage& image, double width = 0, double height = 0);
    // The table and cell of a selected cell (Selection.Cells(1)); throws
    // TarvolaError when the selection is not in a table.
    std::pair<int, int> SelectedCell(int* table) const;
    // Deletes the column of the selected cell (Selection.Columns.Delete).
    void DeleteSelectedColumn();

    // ---- tables (index in order of the body, cells counted from 0)
    int TableCount() const;
    TWordTable& Table(int index);
    const TWordTable& Table(int index) const;
    // Replaces the cell's text with one paragraph in the current font;
    // line breaks in the text make several paragraphs.
    void SetCellText(int table, int row, int col, const QString& text);
    QString CellText(int table, int row, int col) const;
    // The picture as the cell's content.
    void SetCellPicture(int table, int row, int col, const QImage& image, double width = 0, double height = 0);
    // Colour (0xRRGGBB) of every run of the cell's text.
    void SetCellFontColor(int table, int row, int col, unsigned color);
    // count empty rows below row, each like it (cell count and formats).
    void InsertRowsBelow(int table, int row, int count);
    void DeleteRow(int table, int row);
    void DeleteColumn(int table, int col);
    // Cells (row, col) .. (row, col + count - 1) become one.
    void MergeCellsInRow(int table, int row, int col, int count);
    // Cells (row, col) .. (row + count - 1, col) become one.
    void MergeCellsInColumn(int table, int row, int col, int count);

    // ---- bookmarks over whole blocks
    // Marks blocks first..last (clamped to the body) with the name, replacing
    // a bookmark of the same name.
    void AddBookmark(const QString& name, int firstBlock, int lastBlock);
    // Block index of the table with the given index; -1 when there is none.
    int BlockOfTable(int table) const;
    const QList<TWordBookmark>& Bookmarks() const
    {
        SettleBookmarks();
        return m_bookmarks;
    }
    // Index of the named bookmark; -1 when there is none.
    int BookmarkIndex(const QString& name) const;
    // Types text at the end of the document and bookmarks its characters.
    void AddTextBookmark(const QString& name, const QString& text);
    // Bookmarks a cell of a table (index as Table takes it).
    void AddCellBookmark(const QString& name, int table, int row, int col);
    // Numbers the paragraph of block as one of list listId (0: unnumbered).
    void SetParagraphList(int block, int listId);
    // The whole-block bookmarks over an empty paragraph appended at the end.
    void AddEmptyParagraphBookmark(const QString& name);
    // Copies the blocks of the bookmark to the end of the document (after the
    // last block), as going to the bookmark, copying and pasting at the end
    // does; typing then goes on after the copy. Throws TarvolaError for an
    // unknown name.
    void CopyBookmarkToEnd(const QString& name);

    // ---- the whole document
    const TWordBlockList& Blocks() const { return m_blocks; }
    int PictureCount() const { return int(m_pictures.size()); }
    // The text of every paragraph (tables: cells separated by tabs, rows by
    // line ends), paragraphs separated by line ends.
    QString PlainText() const;
    // Page size A4 portrait unless Landscape; margins in points.
    bool Landscape = false;
    double MarginTop = 72, MarginBottom = 72, MarginLeft = 56.7, MarginRight = 56.7;
    double Gutter = 0, HeaderDistance = 42.55, FooterDistance = 42.55;
    // Formulas: left margin in points and justification as Word numbers it
    // (1 centred as a group, 2 centred, 3 left, 4 right).
    double OMathLeftMargin = 0;
    int OMathJc = 1;
    // True: Word updates the fields (the table of contents) when it opens
    // the file.
    bool UpdateFieldsOnOpen = false;
    // Refreshes the first table of contents (a field whose code starts with
    // "TOC"): its shown text lists the headings, and the fields are updated
    // when the file opens. Throws TarvolaError when the document has none.
    void UpdateTableOfContents();
    // False: Word opens the file with the spelling or grammar marks hidden.
    bool CheckSpellingAsYouType = true;
    bool CheckGrammarAsYouType = true;

    // The .docx package; SaveToFile writes it beside the target first and
    // then replaces the target, so a failed save leaves an old file whole.
    // Throws TarvolaError.
    QByteArray ToDocx() const;
    void SaveToFile(const QString& path) const;

private:
    TWordParagraph& CurrentParagraph();
    TWordParagraph NewParagraph() const;
    TWordTableCell& Cell(int table, int row, int col);
    int StorePicture(const QImage& image);
    void FixCursor();
    void Normalize();
    TWordParagraph& CursorParagraph();
    TWordMathList& CursorList();
    void InsertText(const QString& piece);
    void BreakParagraph();
    void StepLeft();
    void StepRight();
    void StepLine(bool down);
    void TypeOverSelection();
    void RemoveBlocks(int first, int last);
    void InsertBlocks(int at, const QList<TWordBlock>& blocks);
    // Index of the first table at or after block (the number of tables before it).
    int TablesBefore(int block) const;
    // Tables from block `at` on moved by delta blocks.
    void ShiftTables(int at, int delta);
    // Block of table i; a table's block inserted as table i, and tables
    // from .. from + n - 1 removed.
    int TableBlock(int i) const;
    void InsertTableBlock(int i, int block);
    void RemoveTableBlocks(int from, int n);
    void RemoveChars(int block, int start, int end);
    void ShiftInlineBookmarks(int block, int from, int delta);
    void AdoptFormatAt(int block, int offset);
    // ---- the bookmark list and its indexes, changed only through these
    // Position in m_bookmarks of the bookmark with the serial number.
    int BookmarkOfSerial(quint64 serial) const;
    void IndexBookmark(int i);
    void UnindexBookmark(int i);
    void AppendBookmark(const TWordBookmark& b);
    // Replaces the bookmark of the same name (case-insensitively), keeping
    // its place in the list, or appends b.
    void SetBookmark(const TWordBookmark& b);
    void RemoveBookmark(int i);
    // Moves a settled bookmark (both ends).
    void SetBookmarkBlocks(int i, int firstBlock, int lastBlock);
    // Positions, in list order, of the bookmarks whose first block is block.
    std::vector<int> BookmarksStartingAt(int block) const;
    // The bookmark ends past the place of an edit are moved together: they
    // are kept "pending", their block numbers in the list and their index
    // short of the true ones by m_pendingShift, which an edit before all of
    // them changes alone. An edit first settles the pending ends it reaches,
    // moves the settled ones it reaches one by one, then leaves those past
    // it pending again; filling a document from the top down so passes over
    // each end once. Reading a bookmark's blocks settles it.
    void SettleBookmarks() const;
    void SettleBookmark(int i) const;
    // Settles the pending ends at or before block.
    void SettleBookmarksThrough(int block);
    // Shifts the pending ends (all past the edit) by delta, then leaves the
    // ends of the bookmarks (serial numbers) past block pending.
    void ShiftPendingBookmarks(int delta, const std::vector<quint64>& moved, int block);
    // Serial numbers, in list order, of the bookmarks with a settled first or
    // last block at or after block, each settled: the ones an edit there
    // moves one by one.
    std::vector<quint64> SettledBookmarksFrom(int block);

    TWordBlockList m_blocks;
    // Block index of every table, in order; every change of m_blocks keeps
    // it, so that a table is found without walking the blocks.
    // The tables from m_tableShiftFrom on are moved together, as the
    // bookmark ends are: their blocks there are short by m_tableShift.
    QList<int> m_tableBlocks;
    int m_tableShiftFrom = 0, m_tableShift = 0;
    // Bookmarks in the order of their ids in the file. Each has a serial
    // number, rising along the list and kept when the bookmark is given anew,
    // by which the indexes name it: its case-folded name, and its first and
    // last block, so that an edit or the writer finds the bookmarks of a
    // block without walking them all.
    mutable QList<TWordBookmark> m_bookmarks;
    std::vector<quint64> m_bookmarkSerials;
    quint64 m_nextBookmarkSerial = 0;
    QMultiHash<QString, quint64> m_bookmarksByName;
    // Settled ends by their block; pending ends by their block less the shift.
    mutable std::set<std::pair<int, quint64>> m_bookmarksByFirstBlock;
    mutable std::set<std::pair<int, quint64>> m_bookmarksByLastBlock;
    mutable std::set<std::pair<int, quint64>> m_pendingByFirstBlock;
    mutable std::set<std::pair<int, quint64>> m_pendingByLastBlock;
    mutable int m_pendingShift = 0;
    QList<QByteArray> m_pictures; // PNG bytes
    QList<QSize> m_pictureSizes;
    bool m_atEnd = true;
    TWordCursor m_cursor;
    // The selection made by GoToBookmark (kind as the bookmark's).
    struct TSelection
    {
        bool Active = false;
        TWordBookmark Range;
    } m_sel;
};
