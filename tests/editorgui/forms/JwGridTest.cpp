#include "desktop/DefaultProgram.h"
#include "desktop/ExportFiles.h"
#include "forms/ShellDialogsForm.h"
#include "ModalDialog.h"
#include "excel/GridExchange.h"
#include "forms/GridFrameP.h"
#include "forms/JwGridP.h"
#include "LibreOfficeSupport.h"
#include "records/MessageBox.h"
#include "records/TarvolaError.h"
#include "table/GridWorkbook.h"
#include "workbook/Workbook.h"
#include "workbook/WorkbookWriter.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
// The workbook layer of the program, with a recorder in place of the
// spreadsheet program.
struct RealWorkbooks
{
    QStringList opened;
    bool programInstalled = true;
    TGridWorkbookExchange previous;
    RealWorkbooks()
    {
        previous = SetGridWorkbookExchange({&WriteGridWorkbook, &ReadGridWorkbook, [this](const QString& path) {
                                                opened << path;
                                                return programInstalled;
                                            }});
    }
    ~RealWorkbooks() { SetGridWorkbookExchange(previous); }
};

QStringList Row(const TJwAdvGrid& g, int row)
{
    QStringList r;
    for (int c = 0; c < g.columnCount(); ++c)
        r << g.Cell(c, row);
    return r;
}

void Fill(TJwAdvGrid& g, const QList<QStringList>& rows)
{
    g.setRowCount(int(rows.size()));
    g.setColumnCount(int(rows.first().size()));
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            g.SetCell(c, r, rows[r][c]);
}

// A workbook made by LibreOffice from CSV rows, as .xlsx or .xls.
QString LibreOfficeWorkbook(const QTemporaryDir& dir, const QString& name, const QString& csvText,
                            const QString& format)
{
    const QString csv = dir.filePath(name + QStringLiteral(".csv"));
    QFile f(csv);
    f.open(QIODevice::WriteOnly);
    f.write(csvText.toUtf8());
    f.close();
    return ConvertWithLibreOffice(csv, format, dir.path(), QStringLiteral("CSV:44,34,76"));
}
} // namespace

TEST(JwAdvGrid, PasteKeepsFixedCountsAndSkipsTheHeaderRow)
{
    TJwAdvGrid g;
    Fill(g, {{"h0", "h1"}, {"a", "b"}, {"c", "d"}});
    QList<std::pair<int, int>> sizes;
    g.OnGridSizeChanged = [&](QObject*, int cols, int rows) { sizes.append({cols, rows}); };

    // Three columns into two with the column count fixed; rows grow. The header
    // row is never pasted over: the paste starts at row 1, column 1.
    g.setCurrentCell(0, 0);
    g.JwPasteText(QStringLiteral("1\t2\t3\r\n4\t5\t6\r\n7\t8\t9\r\n"));
    EXPECT_EQ(g.columnCount(), 2);
    EXPECT_EQ(g.rowCount(), 4);
    EXPECT_EQ(Row(g, 0), QStringList({"h0", "h1"}));
    EXPECT_EQ(Row(g, 1), QStringList({"a", "1"}));
    EXPECT_EQ(Row(g, 3), QStringList({"", "7"}));
    EXPECT_EQ(sizes, (QList<std::pair<int, int>>{{2, 4}}));

    // Both counts fixed: nothing outside the grid.
    g.FixedRowCount = true;
    g.setCurrentCell(2, 0);
    g.JwPasteText(QStringLiteral("x\ty\tz\nu\tv\tw\nq\tr\ts\n"));
    EXPECT_EQ(g.rowCount(), 4);
    EXPECT_EQ(Row(g, 3), QStringList({"u", "v"}));

    // A grid of one row gets a second before the paste.
    TJwAdvGrid one;
    one.setColumnCount(3);
    one.setRowCount(1);
    one.JwPasteText(QStringLiteral("p"));
    EXPECT_EQ(one.rowCount(), 2);
    EXPECT_EQ(one.Cell(1, 1), QStringLiteral("p"));

    // Copy gives the selected block as tab-separated lines; clear empties it.
    g.setRangeSelected(QTableWidgetSelectionRange(1, 0, 2, 1), true);
    g.JwCopy();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("a\t1\nx\ty\n"));
    g.JwClear();
    EXPECT_EQ(Row(g, 1), QStringList({"", ""}));
    EXPECT_EQ(Row(g, 3), QStringList({"u", "v"}));
}

TEST(JwAdvGrid, MenuOffersTheChosenActionsInOrder)
{
    TJwAdvGrid g;
    TJwGridPopuMenu menu;
    auto captions = [&] {
        QStringList l;
        for (QAction* a : menu.actions())
            l << a->text();
        return l;
    };
    EXPECT_EQ(captions(), QStringList({"清空", "复制", "粘贴", "导出Excel"}));
    QAction* own = menu.addAction(QStringLiteral("其它"));
    menu.SetActionSet({raImportExcel, raCopy});
    EXPECT_EQ(captions(), QStringList({"其它", "复制", "Excel导入"}));
    EXPECT_EQ(menu.Actions()[0]->objectName(), QStringLiteral("actCopy"));
    EXPECT_EQ(menu.Actions()[0]->shortcut(), QKeySequence(QStringLiteral("Ctrl+C")));
    Q_UNUSED(own);

    // Without a grid the actions do nothing; with one, paste reaches it.
    menu.SetActionSet({raPaste, raImportExcel});
    QApplication::clipboard()->setText(QStringLiteral("v"));
    menu.Actions()[0]->trigger();
    menu.SetGrid(&g);
    EXPECT_EQ(g.contextMenuPolicy(), Qt::CustomContextMenu);
    Fill(g, {{"h", "h"}, {"", ""}});
    menu.Actions()[0]->trigger();
    EXPECT_EQ(g.Cell(1, 1), QStringLiteral("v"));
    // Cancelling the import dialog changes nothing.
    auto keep = TJwAdvGrid::OpenFileDialog();
    TJwAdvGrid::OpenFileDialog() = [](QWidget*, const QString&, const QString&) { return QString(); };
    menu.Actions()[1]->trigger();
    EXPECT_EQ(Row(g, 1), QStringList({"", "v"}));
    TJwAdvGrid::OpenFileDialog() = keep;
}

// Exports land in new files that LibreOffice reads; without a spreadsheet
// program the file stays and the user is told.
TEST(JwAdvGrid, ExportsToUniqueWorkbooksThatLibreOfficeReads)
{
    RealWorkbooks books;
    QTemporaryDir folder;
    SetExportFolder(folder.path());
    struct Restore
    {
        ~Restore() { SetExportFolder(QString()); }
    } restore;
    TJwAdvGrid g;
    Fill(g, {{"桩号", "高程"}, {"K1+200", "12.5"}, {"说明", ""}});
    QString handed;
    g.OpenExcelProcess = [&](QObject*, const QString& f) { handed = f; };
    const QString first = g.JwExport(QString());
    const QString second = g.JwExport(QString());
    EXPECT_NE(first, second);
    EXPECT_EQ(books.opened, QStringList({first, second}));
    EXPECT_EQ(handed, second);
    // Named files of the export folder, not of the temporary folder.
    EXPECT_TRUE(QFileInfo(first).fileName().startsWith(QStringLiteral("表格导出_")));
    EXPECT_EQ(QFileInfo(first).absolutePath(), QFileInfo(ExportFolder()).absoluteFilePath());

    // Without a spreadsheet program the user is told where the file is.
    books.programInstalled = false;
    try {
        const QString f = g.JwExport(QString());
        ADD_FAILURE() << f.toStdString();
    } catch (const TarvolaError& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("未安装Excel 或 WPS无法打开表格！\n")));
        EXPECT_TRUE(e.message().contains(QDir::toNativeSeparators(books.opened.last()))) << e.message().toStdString();
    }
    EXPECT_EQ(books.opened.size(), 3);
    EXPECT_TRUE(QFileInfo::exists(books.opened.last()));

    if (LibreOfficeProgram().isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed";
    QTemporaryDir dir;
    const QString csv = ConvertWithLibreOffice(first, "csv:Text - txt - csv (StarCalc):44,34,76", dir.path());
    ASSERT_FALSE(csv.isEmpty());
    const QList<QStringList> rows = ReadCsvRows(csv);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0], QStringList({"桩号", "高程"}));
    EXPECT_EQ(rows[1], QStringList({"K1+200", "12.5"}));
    EXPECT_EQ(rows[2].value(0), QStringLiteral("说明"));
    for (const QString& f : books.opened)
        QFile::remove(f);
}

TEST(JwAdvGrid, ImportsXlsxAndXlsMadeByLibreOffice)
{
    if (LibreOfficeProgram().isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed";
    RealWorkbooks books;
    QTemporaryDir dir;
    const QString text = QStringLiteral("名称,数量,单位\n钢管,12,根\n扣件,340,个\n");
    const QString xlsx = LibreOfficeWorkbook(dir, QStringLiteral("a"), text, QStringLiteral("xlsx"));
    const QString xls = LibreOfficeWorkbook(dir, QStringLiteral("b"), text, QStringLiteral("xls"));
    ASSERT_FALSE(xlsx.isEmpty());
    ASSERT_FALSE(xls.isEmpty());
    for (const QString& file : {xlsx, xls}) {
        TJwAdvGrid g;
        Fill(g, {{"", ""}, {"", ""}});
        QList<std::pair<int, int>> sizes;
        g.OnGridSizeChanged = [&](QObject*, int cols, int rows) { sizes.append({cols, rows}); };
        g.JwImport(file);
        EXPECT_EQ(sizes, (QList<std::pair<int, int>>{{2, 3}}));
        EXPECT_EQ(g.columnCount(), 2); // the column count is fixed
        EXPECT_EQ(Row(g, 0), QStringList({"名称", "数量"}));
        EXPECT_EQ(Row(g, 2), QStringList({"扣件", "340"}));
        g.FixedColCount = false;
        g.JwImport(file);
        EXPECT_EQ(g.Cell(2, 1), QStringLiteral("根"));
    }
}

TEST(GridFrame, ActionsPasteAndEditingInTheSpreadsheet)
{
    TGridFrame frame;
    QStringList captions;
    for (QAction* a : frame.PopupMenu()->actions())
        captions << a->text();
    EXPECT_EQ(captions, QStringList({"复制", "粘贴", "在Excel中编辑", "导出Excel", "Excel导入", "清空"}));
    EXPECT_FALSE(frame.FixedColCount);
    EXPECT_FALSE(frame.FixedRowCount);

    TJwAdvGrid& g = *frame.Grid();
    Fill(g, {{"h0", "h1"}, {"a", "b"}});
    int events = 0;
    frame.OnGridSizeChanged = [&](QObject* sender, int, int) {
        EXPECT_EQ(sender, &g);
        ++events;
    };
    // The frame's paste grows the grid and reports after every cell.
    QApplication::clipboard()->setText(QStringLiteral("1\t2\n3\t4\n"));
    g.setCurrentCell(1, 1);
    frame.ActPaste->trigger();
    EXPECT_EQ(g.columnCount(), 3);
    EXPECT_EQ(g.rowCount(), 3);
    EXPECT_EQ(events, 4);

    // Editing in the spreadsheet: the user changes the workbook and says so.
    RealWorkbooks books;
    frame.FixedColCount = true;
    MessageRecorder messages;
    const auto editor = [](const QString& path) {
        TStringGridData d = ReadGridWorkbook(path, QString::fromUtf16(kGridSheetName));
        d.SetColCount(5);
        d.SetCells(0, 0, QStringLiteral("改"));
        d.SetCells(4, 2, QStringLiteral("多"));
        WriteGridWorkbook(path, QString::fromUtf16(kGridSheetName), d);
        return true;
    };
    auto previous = SetDefaultProgramOpener(editor);
    WhenModal<TFileEditFrm>([](TFileEditFrm& w) { w.close(); });
    frame.ActEditInExcel->trigger();
    SetDefaultProgramOpener(previous);
    EXPECT_EQ(g.Cell(0, 0), QStringLiteral("改"));
    EXPECT_EQ(g.columnCount(), 3);
    EXPECT_EQ(g.Cell(2, 1), QStringLiteral("2"));
}

// A line of 100,000 fields: with the column count fixed the grid keeps its
// columns (the rest is not pasted); a grid that may grow gives the message
// through its menu and stays as it was. A workbook with one far cell is
// refused the same way by "Excel导入".
TEST(JwAdvGrid, PastesAndImportsAreSizedBeforeTheGridGrows)
{
    const QString line = QStringLiteral("v") + QStringLiteral("\tv").repeated(99999) + QStringLiteral("\n");
    TJwAdvGrid g;
    Fill(g, {{"h0", "h1", "h2"}, {"a", "b", "c"}});
    g.setCurrentCell(1, 1);
    g.JwPasteText(line + line);
    EXPECT_EQ(g.columnCount(), 3);
    EXPECT_EQ(g.rowCount(), 3);
    EXPECT_EQ(Row(g, 2), QStringList({"", "v", "v"}));

    TJwGridPopuMenu menu;
    menu.SetActionSet({raPaste, raImportExcel});
    menu.SetGrid(&g);
    g.FixedColCount = false;
    MessageRecorder messages;
    QApplication::clipboard()->setText(line);
    menu.Actions()[0]->trigger();
    EXPECT_TRUE(messages.lastText().startsWith(QStringLiteral("表格过大，无法导入：3行×100001列")))
        << messages.lastText().toStdString();
    EXPECT_EQ(g.columnCount(), 3);
    EXPECT_EQ(g.rowCount(), 3);

    RealWorkbooks books;
    QTemporaryDir dir;
    TWorkbook book;
    book.Sheets.append(TWorkSheet(QString::fromUtf16(kGridSheetName)));
    book.Sheets[0].SetText(1048575, 16383, QStringLiteral("far"));
    SaveWorkbookXlsx(book, dir.filePath("far.xlsx"));
    auto& dialog = TJwAdvGrid::OpenFileDialog();
    const auto previous = dialog;
    dialog = [&](QWidget*, const QString&, const QString&) { return dir.filePath("far.xlsx"); };
    g.FixedColCount = true;
    messages.clear();
    menu.Actions()[1]->trigger();
    dialog = previous;
    EXPECT_TRUE(messages.lastText().startsWith(QStringLiteral("表格过大，无法导入")))
        << messages.lastText().toStdString();
    EXPECT_EQ(g.columnCount(), 3);
    EXPECT_EQ(g.rowCount(), 3);
}
