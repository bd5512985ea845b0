// The grids of the program's windows, met as a user meets them from a new
// project: every ribbon command and gallery item once, each page of the
// first window it opens, every grid on it with the texts the window puts
// there and then a real value typed into its first rows. No text and no
// heading may be cut by its column; no dialog's title by its width; no
// control on any page may lie over another or out of its window.
#include "../WindowWalkTest.h"
#include "WidgetOverlap.h"
#include "mainwindow/DialogTitleFit.h"

#include <QHeaderView>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>

namespace {

int LongestLine(const QFontMetrics& m, const QString& text)
{
    int w = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        w = std::max(w, m.horizontalAdvance(line));
    return w;
}

// The texts of a grid that its columns cut: cells (a merged cell against
// the columns it spans) and headings, each as "row,col: text".
QStringList CutTexts(const QTableWidget& grid)
{
    QStringList cut;
    const QHeaderView* header = grid.horizontalHeader();
    for (int c = 0; c < grid.columnCount(); ++c) {
        if (grid.isColumnHidden(c))
            continue;
        if (const QTableWidgetItem* h = grid.horizontalHeaderItem(c); h && header->isVisible()) {
            // A heading set to wrap may take several lines of the header's height.
            const bool wraps = header->defaultAlignment() & Qt::TextWordWrap;
            const QRect room(0, 0, header->sectionSize(c) - 6, 10000);
            if (wraps
                    ? header->fontMetrics().boundingRect(room, Qt::TextWordWrap, h->text()).height() > header->height()
                    : LongestLine(header->fontMetrics(), h->text()) + 6 > header->sectionSize(c))
                cut << QStringLiteral("heading %1: %2").arg(c).arg(h->text());
        }
        for (int r = 0; r < grid.rowCount(); ++r) {
            const QTableWidgetItem* it = grid.item(r, c);
            if (!it || it->text().isEmpty() || grid.isRowHidden(r))
                continue;
            int width = 0;
            for (int s = 0; s < grid.columnSpan(r, c); ++s)
                width += grid.columnWidth(c + s);
            const QVariant font = it->data(Qt::FontRole);
            const QFontMetrics m = font.isValid() ? QFontMetrics(font.value<QFont>()) : grid.fontMetrics();
            if (LongestLine(m, it->text()) + 6 > width)
                cut << QStringLiteral("%1,%2: %3").arg(r).arg(c).arg(it->text());
        }
    }
    return cut;
}

// The width of a grid's shown columns.
int ColumnsWidth(const QTableWidget& grid)
{
    int w = 0;
    for (int c = 0; c < grid.columnCount(); ++c)
        if (!grid.isColumnHidden(c))
            w += grid.columnWidth(c);
    return w;
}

class GridColumnsWalkTest : public WindowWalkTest
{
protected:
    // Each page of the window in turn, its grids checked as shown and after
    // typing; then the window is closed. A window met again has not closed
    // at the first request, and is asked again.
    void VisitModal(QWidget* w) override
    {
        if (Closing(w))
            return;
        if (m_visited.contains(w))
            CloseModal(w);
        else
            Visit(w);
    }
    void VisitLeftOpen(QWidget* w) override
    {
        if (!m_visited.contains(w))
            Visit(w);
    }
    void Visit(QWidget* w)
    {
        m_visited.insert(w);
        const QString window = w->windowTitle();
        if (w->isWindow() && !window.isEmpty() && w->width() < TitleBarWidthNeeded(*w))
            cutTitles << QStringLiteral("%1 (%2 < %3)").arg(window).arg(w->width()).arg(TitleBarWidthNeeded(*w));
        for (QTabWidget* tabs : w->findChildren<QTabWidget*>()) {
            // The pages that hold a tab set are brought to the front first.
            for (QWidget* p = tabs; p && p != w; p = p->parentWidget())
                if (auto* outer =
                        qobject_cast<QTabWidget*>(p->parentWidget() ? p->parentWidget()->parentWidget() : nullptr);
                    outer && outer->indexOf(p) >= 0)
                    outer->setCurrentWidget(p);
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->isTabEnabled(i) && tabs->isTabVisible(i)) {
                    tabs->setCurrentIndex(i);
                    CheckGrids(*w, window);
                    CheckLayout(*w, window + QStringLiteral(" › ") + tabs->tabText(i));
                }
        }
        CheckGrids(*w, window);
        CheckLayout(*w, window);
        CloseModal(w);
    }
    void CheckGrids(QWidget& w, const QString& window)
    {
        QApplication::processEvents();
        for (QTableWidget* g : w.findChildren<QTableWidget*>()) {
            if (!g->isVisible() || m_grids.contains(g))
                continue;
            m_grids.insert(g);
            ++grids;
            const QString where = window + QStringLiteral(" › ") + g->objectName();
            for (const QString& t : CutTexts(*g))
                cut << where + QStringLiteral(" (shown) ") + t;
            if (const int need = ColumnsWidth(*g);
                need > g->viewport()->width() && w.isWindow() &&
                w.frameGeometry().width() + need - g->viewport()->width() <= w.screen()->availableGeometry().width())
                narrow << where + QStringLiteral(" (%1 < %2)").arg(g->viewport()->width()).arg(need);
            // A real value typed into each cell of the first rows that can
            // be edited: a coordinate of a national grid, as surveyors have them.
            for (int r = 0; r < std::min(g->rowCount(), 3); ++r)
                for (int c = 0; c < g->columnCount(); ++c) {
                    QTableWidgetItem* it = g->item(r, c);
                    if (g->isColumnHidden(c) || (it && !(it->flags() & Qt::ItemIsEditable)) ||
                        g->editTriggers() == QAbstractItemView::NoEditTriggers)
                        continue;
                    if (!it)
                        g->setItem(r, c, it = new QTableWidgetItem);
                    it->setText(QStringLiteral("3456789.123456"));
                }
            for (const QString& t : CutTexts(*g))
                cut << where + QStringLiteral(" (typed) ") + t;
        }
    }

    void CheckLayout(const QWidget& w, const QString& where)
    {
        QApplication::processEvents();
        ++pages;
        for (const QString& f : overlap::Faults(w))
            if (const QString line = where + QStringLiteral(": ") + f; !overlaps.contains(line))
                overlaps << line;
    }

    void Press(QAction* item)
    {
        if (!item || !item->isEnabled())
            return;
        item->trigger();
        Settle();
        CloseForms();
        Modes().ResetDrawingModesAndSelection();
        ClearMylinesStore();
    }

    QStringList cut;
    QStringList cutTitles;
    QStringList narrow;   // windows opened narrower than their grids' columns where the screen has room
    QStringList overlaps; // controls over each other or out of their window
    int grids = 0;
    int pages = 0; // pages of windows whose controls were looked at

private:
    QSet<QWidget*> m_visited;
    QSet<QTableWidget*> m_grids;
};

TEST_F(GridColumnsWalkTest, NoGridCutsItsTextsAndNoDialogItsTitle)
{
    for (const QPointer<QAction>& item : RibbonPresses())
        Press(item);
    // The walk reaches the grids of the survey, temporary-works and railway forms.
    EXPECT_GT(grids, 20);
    std::printf("%d grids, %d pages\n", grids, pages);
    EXPECT_GT(pages, 50);
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(cutTitles.isEmpty()) << cutTitles.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(narrow.isEmpty()) << narrow.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(overlaps.isEmpty()) << overlaps.join(QLatin1Char('\n')).toStdString();
}

} // namespace
