#include "JwGridP.h"

#include "desktop/ExportFiles.h"
#include "excel/GridExchange.h"
#include "records/MessageBox.h"
#include "records/TarvolaError.h"
#include "table/GridWorkbook.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>

namespace {
const QString kImportTitle = QStringLiteral("由Excel导入");
const QString kImportFilter = QStringLiteral("Excel文件 (*.xls *.xlsx);;Excel97-2003文件 (*.xls)");

// The grid's lines are blue while it is written, whatever happens.
class BlueGridLines
{
public:
    explicit BlueGridLines(QTableWidget& g) : m_grid(g), m_sheet(g.styleSheet())
    {
        m_grid.setStyleSheet(m_sheet + QStringLiteral(" QTableView { gridline-color: blue; }"));
    }
    ~BlueGridLines() { m_grid.setStyleSheet(m_sheet); }

private:
    QTableWidget& m_grid;
    QString m_sheet;
};

QString CellText(const QTableWidget& g, int col, int row)
{
    const QTableWidgetItem* it = g.item(row, col);
    return it ? it->text() : QString();
}

void SetCellText(QTableWidget& g, int col, int row, const QString& text)
{
    if (row < 0 || col < 0 || row >= g.rowCount() || col >= g.columnCount())
        return;
    if (QTableWidgetItem* it = g.item(row, col))
        it->setText(text);
    else if (!text.isEmpty())
        g.setItem(row, col, new QTableWidgetItem(text));
}

TStringGridData DataOf(const QTableWidget& g)
{
    TStringGridData d(g.columnCount(), g.rowCount());
    for (int r = 0; r < g.rowCount(); ++r)
        for (int c = 0; c < g.columnCount(); ++c)
            d.SetCells(c, r, CellText(g, c, r));
    return d;
}

QRect SelectionBox(const QTableWidget& g)
{
    QRect box;
    for (const QTableWidgetSelectionRange& r : g.selectedRanges())
        box |= QRect(QPoint(r.leftColumn(), r.topRow()), QPoint(r.rightColumn(), r.bottomRow()));
    if (box.isEmpty() && g.currentRow() >= 0 && g.currentColumn() >= 0)
        box = QRect(g.currentColumn(), g.currentRow(), 1, 1);
    return box;
}
} // namespace

TJwAdvGrid::TJwAdvGrid(QWidget* parent) : QTableWidget(parent)
{
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setTabKeyNavigation(true);
}

std::function<QString(QWidget*, const QString&, const QString&)>& TJwAdvGrid::OpenFileDialog()
{
    static std::function<QString(QWidget*, const QString&, const QString&)> dialog =
        [](QWidget* owner, const QString& title, const QString& filter) {
            return QFileDialog::getOpenFileName(owner, title, QString(), filter);
        };
    return dialog;
}

QString TJwAdvGrid::Cell(int col, int row) const { return CellText(*this, col, row); }

void TJwAdvGrid::SetCell(int col, int row, const QString& text) { SetCellText(*this, col, row, text); }

TStringGridData TJwAdvGrid::Data() const { return DataOf(*this); }

void TJwAdvGrid::SetData(const TStringGridData& data)
{
    clearContents();
    setRowCount(data.RowCount());
    setColumnCount(data.ColCount());
    for (int r = 0; r < data.RowCount(); ++r)
        for (int c = 0; c < data.ColCount(); ++c)
            SetCellText(*this, c, r, data.Cells(c, r));
}

void TJwAdvGrid::FireSizeChanged()
{
    if (OnGridSizeChanged)
        OnGridSizeChanged(this, columnCount(), rowCount());
}

void TJwAdvGrid::ClearSelection(QTableWidget& g)
{
    for (const QTableWidgetSelectionRange& r : g.selectedRanges())
        for (int row = r.topRow(); row <= r.bottomRow(); ++row)
            for (int col = r.leftColumn(); col <= r.rightColumn(); ++col)
                if (QTableWidgetItem* it = g.item(row, col))
                    it->setText(QString());
}

void TJwAdvGrid::CopySelection(const QTableWidget& g)
{
    const QRect box = SelectionBox(g);
    if (box.isEmpty())
        return;
    QStringList lines;
    for (int r = box.top(); r <= box.bottom(); ++r) {
        QStringList fields;
        for (int c = box.left(); c <= box.right(); ++c)
            fields << CellText(g, c, r);
        lines << fields.join(QLatin1Char('\t'));
    }
    QApplication::clipboard()->setText(lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

void TJwAdvGrid::JwClear() { ClearSelection(*this); }

void TJwAdvGrid::JwCopy() { CopySelection(*this); }

void TJwAdvGrid::PasteInto(QTableWidget& g, int row, int col, const QString& text, bool fixedCols, bool fixedRows)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    if (lines.isEmpty())
        return;
    // The grid's new size from what it keeps (a fixed count stays) and what
    // the text needs, checked before the grid grows: a long line or many
    // lines would otherwise size it far beyond anything it can show.
    qint64 width = 0;
    for (const QString& line : lines)
        width = std::max(width, qint64(line.count(QLatin1Char('\t'))) + 1);
    const qint64 rows = fixedRows ? g.rowCount() : std::max<qint64>(g.rowCount(), qint64(row) + lines.size());
    const qint64 cols = fixedCols ? g.columnCount() : std::max<qint64>(g.columnCount(), qint64(col) + width);
    CheckGridImportSize(rows, cols);
    g.setRowCount(int(rows));
    g.setColumnCount(int(cols));
    for (qsizetype r = 0; r < lines.size() && row + r < rows; ++r) {
        QString line = lines[r];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QStringList fields = line.split(QLatin1Char('\t'));
        for (qsizetype c = 0; c < fields.size() && col + c < cols; ++c)
            SetCellText(g, int(col + c), int(row + r), fields[c]);
    }
}

void TJwAdvGrid::RestoreCounts(QTableWidget& g, int cols0, int rows0, bool fixedCols, bool fixedRows)
{
    if (fixedCols && g.columnCount() > cols0)
        g.setColumnCount(cols0);
    if (fixedRows && g.rowCount() > rows0)
        g.setRowCount(rows0);
}

void TJwAdvGrid::JwPasteText(const QString& text)
{
    if (rowCount() == 1)
        setRowCount(2);
    QRect box = SelectionBox(*this);
    if (box.isEmpty() || box.top() == 0) {
        // Nothing pastes over the header row: start at the first data cell.
        clearSelection();
        setCurrentCell(1, std::min(1, columnCount() - 1));
        box = QRect(1, 1, 1, 1);
    }
    const int c0 = columnCount();
    const int r0 = rowCount();
    PasteInto(*this, box.top(), box.left(), text, FixedColCount, FixedRowCount);
    RestoreCounts(*this, c0, r0, FixedColCount, FixedRowCount);
    FireSizeChanged();
}

void TJwAdvGrid::JwPaste() { JwPasteText(QApplication::clipboard()->text()); }

void TJwAdvGrid::ImportInto(QTableWidget& g, const QString& fileName)
{
    const TStringGridData sheet = ReadGridFromWorkbook(fileName, QString::fromUtf16(kGridSheetName));
    const qint64 rows = std::max(g.rowCount(), sheet.RowCount());
    const qint64 cols = std::max(g.columnCount(), sheet.ColCount());
    CheckGridImportSize(rows, cols);
    g.clearSpans();
    g.setRowCount(int(rows));
    g.setColumnCount(int(cols));
    for (int r = 0; r < sheet.RowCount(); ++r)
        for (int c = 0; c < sheet.ColCount(); ++c)
            SetCellText(g, c, r, sheet.Cells(c, r));
}

void TJwAdvGrid::JwImport(const QString& fileName)
{
    const int c0 = columnCount();
    const int r0 = rowCount();
    ImportInto(*this, fileName);
    RestoreCounts(*this, c0, r0, FixedColCount, FixedRowCount);
    FireSizeChanged();
}

QString TJwAdvGrid::ExportFrom(const QTableWidget& g, const QString& fileName)
{
    // A new file of the export folder, which stays where the user finds it.
    const QString f =
        fileName.isEmpty() ? NewExportFilePath(QStringLiteral("表格导出"), QStringLiteral("xlsx")) : fileName;
    {
        BlueGridLines blue(const_cast<QTableWidget&>(g));
        WriteGridToWorkbook(f, QString::fromUtf16(kGridSheetName), DataOf(g));
    }
    const auto& open = GridWorkbookExchange().OpenFile;
    if (!open || !open(f))
        throw TarvolaError(QStringLiteral("未安装Excel 或 WPS无法打开表格！\n") + ExportNotOpenedText(f));
    return f;
}

QString TJwAdvGrid::JwExport(const QString& fileName)
{
    const QString f = ExportFrom(*this, fileName);
    if (OpenExcelProcess)
        OpenExcelProcess(this, f);
    return f;
}

TJwGridPopuMenu::TJwGridPopuMenu(QWidget* parent) : QMenu(parent) { BuildMenu(); }

void TJwGridPopuMenu::SetActionSet(const TJwGridActionSet& value)
{
    if (value == m_actionSet)
        return;
    m_actionSet = value;
    BuildMenu();
}

void TJwGridPopuMenu::SetGrid(TJwAdvGrid* value)
{
    if (value == m_grid)
        return;
    m_grid = value;
    if (!m_grid)
        return;
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(m_grid, &QWidget::customContextMenuRequested, this,
                     [this](const QPoint& p) { popup(m_grid->viewport()->mapToGlobal(p)); });
    // The shortcuts work while the grid has the focus.
    for (TJwGridAction* a : m_actionList)
        m_grid->addAction(a);
}

TJwGridAction* TJwGridPopuMenu::CreateAction(const QString& name, const QString& caption, TJwGridActionType type,
                                             const QString& shortCut)
{
    auto* a = new TJwGridAction(this, type);
    a->setObjectName(name);
    a->setText(caption);
    a->setShortcut(QKeySequence(shortCut));
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(a, &QAction::triggered, this, [this, a] { ActionExecute(a); });
    m_actionList.append(a);
    return a;
}

void TJwGridPopuMenu::BuildMenu()
{
    for (TJwGridAction* a : m_actionList) {
        removeAction(a);
        if (m_grid)
            m_grid->removeAction(a);
        delete a;
    }
    m_actionList.clear();
    struct Row
    {
        TJwGridActionType Type;
        const char* Name;
        const char16_t* Caption;
        const char* Shortcut;
        const char* Item;
    };
    static const Row rows[] = {
        {raDel, "actDel", u"清空", "Del", "mniDel"},
        {raCopy, "actCopy", u"复制", "Ctrl+C", "mniCopy"},
        {raPaste, "actPaste", u"粘贴", "Ctrl+V", "mniPaste"},
        {raExportExcel, "actEportExcel", u"导出Excel", "Ctrl+E", "mniEportExcel"},
        {raImportExcel, "actImportExcel", u"Excel导入", "Ctrl+I", "mniImportExcel"},
    };
    for (const Row& r : rows) {
        if (!m_actionSet.contains(r.Type))
            continue;
        TJwGridAction* a = CreateAction(QString::fromLatin1(r.Name), QString::fromUtf16(r.Caption), r.Type,
                                        QString::fromLatin1(r.Shortcut));
        a->setProperty("menuItemName", QString::fromLatin1(r.Item));
        addAction(a);
        if (m_grid)
            m_grid->addAction(a);
    }
}

void TJwGridPopuMenu::ActionExecute(TJwGridAction* action)
{
    if (!m_grid || !action)
        return;
    try {
        Execute(action->ActionType);
    } catch (const TarvolaError& e) {
        ShowMessageBox(e.message(), MB_OK | MB_ICONWARNING);
    }
}

void TJwGridPopuMenu::Execute(TJwGridActionType type)
{
    switch (type) {
    case raDel: m_grid->JwClear(); break;
    case raCopy: m_grid->JwCopy(); break;
    case raPaste: m_grid->JwPaste(); break;
    case raExportExcel: m_grid->JwExport(QString()); break;
    case raImportExcel: {
        const QString f = TJwAdvGrid::OpenFileDialog()(m_grid, kImportTitle, kImportFilter);
        if (!f.isEmpty())
            m_grid->JwImport(f);
        break;
    }
    }
}
