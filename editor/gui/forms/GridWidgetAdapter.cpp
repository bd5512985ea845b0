#include "forms/GridWidgetAdapter.h"

#include "table/GridAndExcelP.h"
#include "tables/OlinesTables.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QHeaderView>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTextEdit>

#include <algorithm>
#include <typeinfo>

TStringGridData GridFromTableWidget(const QTableWidget& widget)
{
    TStringGridData g(widget.columnCount() + 1, widget.rowCount() + 1);
    for (int c = 0; c < widget.columnCount(); ++c)
        if (const QTableWidgetItem* h = widget.horizontalHeaderItem(c))
            g.SetCells(c + 1, 0, h->text());
    for (int r = 0; r < widget.rowCount(); ++r) {
        if (const QTableWidgetItem* h = widget.verticalHeaderItem(r))
            g.SetCells(0, r + 1, h->text());
        for (int c = 0; c < widget.columnCount(); ++c) {
            if (const QTableWidgetItem* item = widget.item(r, c))
                g.SetCells(c + 1, r + 1, item->text());
            const int rs = widget.rowSpan(r, c), cs = widget.columnSpan(r, c);
            if (rs > 1 || cs > 1)
                g.SetSpan(r + 1, c + 1, rs, cs);
        }
    }
    return g;
}

TOLines SaveStringGridToOlines(const TLine& templ, QTableWidget& widget, int table)
{
    TStringGridData grid = GridFromTableWidget(widget);
    const TOLines o = SaveStringGridToOlines(templ, grid, table);
    for (int r = 0; r < widget.rowCount(); ++r)
        for (int c = 0; c < widget.columnCount(); ++c) {
            const QString text = grid.Cells(c + 1, r + 1);
            if (QTableWidgetItem* item = widget.item(r, c)) {
                if (item->text() != text)
                    item->setText(text);
            } else {
                auto* cell = new QTableWidgetItem(text);
                cell->setTextAlignment(Qt::AlignCenter);
                widget.setItem(r, c, cell);
            }
        }
    return o;
}

void NumberTableWidgetHeaders(QTableWidget& widget)
{
    for (int c = 0; c < widget.columnCount(); ++c)
        widget.setHorizontalHeaderItem(c, new QTableWidgetItem(QString::number(c + 1)));
    for (int r = 0; r < widget.rowCount(); ++r)
        widget.setVerticalHeaderItem(r, new QTableWidgetItem(QString::number(r + 1)));
}

void NumberTableWidgetRows(QTableWidget& widget)
{
    for (int r = 0; r < widget.rowCount(); ++r)
        widget.setVerticalHeaderItem(r, new QTableWidgetItem(QString::number(r + 1)));
}

void GridToTableWidget(const TStringGridData& grid, QTableWidget& widget)
{
    widget.clearSpans();
    widget.clearContents();
    widget.setRowCount(std::max(grid.RowCount() - 1, 0));
    widget.setColumnCount(std::max(grid.ColCount() - 1, 0));
    NumberTableWidgetHeaders(widget);
    for (int c = 1; c < grid.ColCount(); ++c)
        if (!grid.Cells(c, 0).isEmpty())
            widget.horizontalHeaderItem(c - 1)->setText(grid.Cells(c, 0));
    for (int r = 1; r < grid.RowCount(); ++r) {
        if (!grid.Cells(0, r).isEmpty())
            widget.verticalHeaderItem(r - 1)->setText(grid.Cells(0, r));
        for (int c = 1; c < grid.ColCount(); ++c) {
            auto* item = new QTableWidgetItem(grid.Cells(c, r));
            item->setTextAlignment(Qt::AlignCenter);
            widget.setItem(r - 1, c - 1, item);
        }
    }
    for (const TGridSpan& s : grid.Spans())
        if (s.Row >= 1 && s.Col >= 1)
            widget.setSpan(s.Row - 1, s.Col - 1, s.RowSpan, s.ColSpan);
}

QStringList RichEditLines(const QTextEdit& editor)
{
    const QString text = editor.toPlainText();
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

void SetRichEditLines(QTextEdit& editor, const QStringList& lines)
{
    editor.setPlainText(lines.join(QLatin1Char('\n')));
}

int PasteExcelTextToStringGrid(QTableWidget& widget, QSpinBox* spin, const QString& clipboardText)
{
    TStringGridData grid = GridFromTableWidget(widget);
    const int rows = ImportExcelDataToGrid(grid, clipboardText);
    GridToTableWidget(grid, widget);
    if (spin) {
        spin->setMaximum(std::max(spin->maximum(), rows));
        spin->setValue(rows);
    }
    return rows;
}

int PasteExcelTextToStringGrid(QTableWidget& widget, QSpinBox* spin)
{
    const QClipboard* c = QApplication::clipboard();
    return PasteExcelTextToStringGrid(widget, spin, c ? c->text() : QString());
}

int GridTextWidth(const QTableWidget& widget, const QTableWidgetItem& item)
{
    const QVariant font = item.data(Qt::FontRole);
    const QFontMetrics metrics = font.isValid() ? QFontMetrics(font.value<QFont>()) : widget.fontMetrics();
    int width = 0;
    for (const QString& line : item.text().split(QLatin1Char('\n')))
        width = std::max(width, metrics.horizontalAdvance(line));
    if (!item.icon().isNull())
        width += widget.iconSize().width() + 4;
    return width;
}

namespace {

// Widens the columns first..last to their headings and to the texts of the
// rows fromRow..toRow (a cell spanning several columns is left to them).
void FitColumns(QTableWidget& widget, int first, int last, int fromRow, int toRow)
{
    // The text and the cell's margins (those of the focus frame and of the
    // item on both sides); a grid that shows its cells through a delegate
    // of its own is measured as that delegate shows them.
    const int margins = 2 * (widget.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &widget) + 1) + 8;
    QAbstractItemDelegate* delegate = widget.itemDelegate();
    const bool own = delegate && typeid(*delegate) != typeid(QStyledItemDelegate);
    QStyleOptionViewItem option;
    option.initFrom(&widget);
    option.font = widget.font();
    for (int c = std::max(first, 0); c <= last && c < widget.columnCount(); ++c) {
        int needed = widget.horizontalHeader()->isHidden() ? 0 : widget.horizontalHeader()->sectionSizeHint(c);
        for (int r = std::max(fromRow, 0); r <= toRow && r < widget.rowCount(); ++r)
            if (const QTableWidgetItem* it = widget.item(r, c); it && widget.columnSpan(r, c) == 1)
                needed = std::max(needed, own ? delegate->sizeHint(option, widget.model()->index(r, c)).width() + 4
                                              : GridTextWidth(widget, *it) + margins);
        if (widget.columnWidth(c) < needed)
            widget.setColumnWidth(c, needed);
    }
}

void FitColumns(QTableWidget& widget, int first, int last)
{
    FitColumns(widget, first, last, 0, widget.rowCount() - 1);
}

// Every grid shown gets its columns kept wide enough for its texts.
class TGridFit : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (auto* grid = qobject_cast<QTableWidget*>(watched); grid && !grid->property("columnsFitted").toBool())
                KeepColumnsFitted(*grid);
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void KeepColumnsFitted(QTableWidget& widget)
{
    if (widget.property("columnsFitted").toBool())
        return;
    widget.setProperty("columnsFitted", true);
    QTableWidget* w = &widget;
    // Only the cells set are measured, so filling a long grid stays linear.
    QObject::connect(w->model(), &QAbstractItemModel::dataChanged, w,
                     [w](const QModelIndex& from, const QModelIndex& to) {
                         FitColumns(*w, from.column(), to.column(), from.row(), to.row());
                     });
    QObject::connect(w->model(), &QAbstractItemModel::headerDataChanged, w,
                     [w](Qt::Orientation o, int first, int last) {
                         if (o == Qt::Horizontal)
                             FitColumns(*w, first, last, 0, -1);
                     });
    QObject::connect(w->model(), &QAbstractItemModel::columnsInserted, w,
                     [w](const QModelIndex&, int first, int last) { FitColumns(*w, first, last); });
    FitColumns(widget, 0, widget.columnCount() - 1);
}

void FitColumnsToTexts(QTableWidget& widget) { FitColumns(widget, 0, widget.columnCount() - 1); }

namespace {
void fitWidthToColumns(QTableWidget& widget)
{
    int w = 2 * widget.frameWidth() + widget.verticalScrollBar()->sizeHint().width();
    if (!widget.verticalHeader()->isHidden())
        w += widget.verticalHeader()->sizeHint().width();
    for (int c = 0; c < widget.columnCount(); ++c)
        if (!widget.isColumnHidden(c))
            w += widget.columnWidth(c);
    const QScreen* screen = widget.screen();
    const int most = screen ? screen->availableGeometry().width() * 4 / 5 : 1000;
    widget.setMinimumWidth(std::min(w, most));
}

// Measures the grid again when it is shown, after its columns were fitted.
class TColumnsInView : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (auto* grid = qobject_cast<QTableWidget*>(watched))
                fitWidthToColumns(*grid);
        return QObject::eventFilter(watched, event);
    }
};
} // namespace

void KeepColumnsInView(QTableWidget& widget)
{
    fitWidthToColumns(widget);
    widget.installEventFilter(new TColumnsInView(&widget));
}

namespace {
QPointer<TGridFit>& GridFitFilter()
{
    static QPointer<TGridFit> filter;
    return filter;
}
} // namespace

void KeepEveryGridFitted()
{
    if (GridFitFilter() || !qApp)
        return;
    GridFitFilter() = new TGridFit(qApp);
    qApp->installEventFilter(GridFitFilter());
}

void StopKeepingEveryGridFitted()
{
    if (!GridFitFilter())
        return;
    qApp->removeEventFilter(GridFitFilter());
    delete GridFitFilter();
}
