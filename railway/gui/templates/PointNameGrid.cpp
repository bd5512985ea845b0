#include "templates/PointNameGrid.h"

#include "forms/JwGridP.h"
#include "templates/TieLuQiaoLiangJCPMmoban.h"

#include "objects/GeoObjects.h"
#include "pagestore/PageStoreUpdates.h"
#include "plot/PlotLine.h"
#include "records/MessageBox.h"

#include "records/PropertyText.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QTableWidget>

#include <algorithm>

QString PointGridCell(const QTableWidget* g, int row, int col)
{
    const QTableWidgetItem* it = g->item(row, col);
    return it ? it->text() : QString();
}

void SetPointGridCell(QTableWidget* g, int row, int col, const QString& text, bool editable)
{
    auto* it = new QTableWidgetItem(text);
    if (!editable)
        it->setFlags(it->flags() & ~Qt::ItemIsEditable);
    g->setItem(row, col, it);
}

QTableWidget* CreatePointNameGrid(QWidget* parent)
{
    auto* g = new QTableWidget(1, 2, parent);
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    SetPointGridCell(g, 0, 0, QStringLiteral("序号"), false);
    SetPointGridCell(g, 0, 1, QStringLiteral("点名称"), false);
    g->setContextMenuPolicy(Qt::ActionsContextMenu);
    return g;
}

void FillPointNameGrid(QTableWidget* g, const TOLines& points, const QString& prefix)
{
    const int n = points.isEmpty() ? 0 : int(points.size()) - 1;
    g->setRowCount(n + 1);
    for (int i = 1; i <= n; ++i) {
        SetPointGridCell(g, i, 0, QString::number(i), false);
        SetPointGridCell(g, i, 1, GetString(points[i].lineStr, QStringLiteral("PtName="), prefix + QString::number(i)));
    }
}

void AppendPointNameRows(QTableWidget* g, int first, int count, const QString& prefix)
{
    const int rows = g->rowCount();
    g->setRowCount(rows + count);
    for (int i = 0; i < count; ++i) {
        SetPointGridCell(g, rows + i, 0, QString::number(first + i), false);
        SetPointGridCell(g, rows + i, 1, prefix + QString::number(first + i));
    }
}

QList<QPair<int, QString>> PointNameRows(const QTableWidget* g)
{
    QList<QPair<int, QString>> rows;
    for (int r = 1; r < g->rowCount(); ++r) {
        bool ok = false;
        const int index = PointGridCell(g, r, 0).toInt(&ok);
        if (ok)
            rows.append({index, PointGridCell(g, r, 1)});
    }
    return rows;
}

void SortPointNameRows(QTableWidget* g, bool byName)
{
    QList<QPair<QString, QString>> rows;
    for (int r = 1; r < g->rowCount(); ++r)
        rows.append({PointGridCell(g, r, 0), PointGridCell(g, r, 1)});
    std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) {
        return byName ? a.second < b.second : a.first.toInt() < b.first.toInt();
    });
    for (int r = 1; r < g->rowCount(); ++r) {
        SetPointGridCell(g, r, 0, rows[r - 1].first, false);
        SetPointGridCell(g, r, 1, rows[r - 1].second);
    }
}

void DefaultPointNames(QTableWidget* g, const QString& prefix)
{
    for (int r = 1; r < g->rowCount(); ++r)
        SetPointGridCell(g, r, 1, prefix + PointGridCell(g, r, 0));
}

void AddPointNameMenu(QTableWidget* g, const QString& prefix, bool withDelete)
{
    auto add = [g](const QString& text, std::function<void()> f) {
        auto* a = new QAction(text, g);
        QObject::connect(a, &QAction::triggered, g, std::move(f));
        g->addAction(a);
    };
    if (withDelete)
        add(QStringLiteral("删除点"), [g] {
            if (g->currentRow() >= 1)
                g->removeRow(g->currentRow());
        });
    add(QStringLiteral("按点名排序"), [g] { SortPointNameRows(g, true); });
    add(QStringLiteral("恢复原顺序"), [g] { SortPointNameRows(g, false); });
    add(QStringLiteral("默认点名"), [g, prefix] { DefaultPointNames(g, prefix); });
    add(QStringLiteral("复制"), [g] { TJwAdvGrid::CopySelection(*g); });
    add(QStringLiteral("粘贴"), [g] {
        const QList<QTableWidgetSelectionRange> sel = g->selectedRanges();
        const int r = sel.isEmpty() ? 1 : std::max(1, sel.first().topRow());
        TJwAdvGrid::PasteInto(*g, r, 1, QGuiApplication::clipboard()->text(), true, true);
    });
}

void TPointTables::Create(QWidget* ptParent, QWidget* zParent)
{
    PtGrid = CreatePointNameGrid(ptParent);
    ZGrid = CreatePointNameGrid(zParent);
    AddPointNameMenu(PtGrid, QStringLiteral("P"), true);
    AddPointNameMenu(ZGrid, QStringLiteral("Z"), false);
}

void TPointTables::Fill(const TOLines& ptOlines, const TOLines& zOlines)
{
    FillPointNameGrid(PtGrid, ptOlines, QStringLiteral("P"));
    FillPointNameGrid(ZGrid, zOlines, QStringLiteral("Z"));
}

TOLinesSet TPointTables::Crossing(const TOLines& own) const { return JCPMCrossingIndicators(own, PendingDeletes); }

namespace {
const QString kNoIndicator = QStringLiteral("没有发现与该对象相交的指示线，定义失败！");
}

TOLines TPointTables::Single(const TOLines& own, const QString& caption) const
{
    const TOLinesSet found = Crossing(own);
    if (found.size() < 2) {
        ShowMessageBox(kNoIndicator, MB_OK | MB_ICONWARNING, caption);
        return {};
    }
    if (found.size() > 2) {
        ShowMessageBox(QStringLiteral("只能有一条指示线与该对象相交，定义失败！"), MB_OK | MB_ICONWARNING, caption);
        return {};
    }
    return found[1];
}

bool TPointTables::Define(const TOLines& own, TOLines& ptOlines, const QString& caption)
{
    const TOLinesSet found = Crossing(own);
    if (found.size() < 2) {
        ShowMessageBox(kNoIndicator, MB_OK | MB_ICONWARNING, caption);
        return false;
    }
    ptOlines = JCPMIndicatorCircles(found, own);
    AppendOlinesSetToSet(found, PendingDeletes);
    FillPointNameGrid(PtGrid, ptOlines, QStringLiteral("P"));
    return true;
}

bool TPointTables::Append(const TOLines& own, const TOLines& circles, TOLines& ptOlines, const QString& caption)
{
    const TOLinesSet found = Crossing(own);
    if (found.size() < 2) {
        ShowMessageBox(kNoIndicator, MB_OK | MB_ICONWARNING, caption);
        return false;
    }
    const int before = ptOlines.isEmpty() ? 0 : int(ptOlines.size()) - 1;
    const int added = JCPMAppendIndicatorCircles(ptOlines, found, circles);
    AppendOlinesSetToSet(found, PendingDeletes);
    AppendPointNameRows(PtGrid, before + 1, added, QStringLiteral("P"));
    return true;
}

void TPointTables::Clear() { PtGrid->setRowCount(1); }

void TPointTables::SortBoth()
{
    SortPointNameRows(PtGrid, true);
    SortPointNameRows(ZGrid, true);
}

void TPointTables::DeleteRow(int row)
{
    if (row >= 1 && row < PtGrid->rowCount())
        PtGrid->removeRow(row);
}

void TPointTables::CommitToPage(TOLines& opened, const TOLines& built)
{
    const TPageStoreRollback keepPage;
    if (PendingDeletes.size() > 1)
        DeleteOlinesSetFromMylines(PendingDeletes);
    PendingDeletes.clear();
    if (opened.size() > 1)
        ReplaceMylinesOlinesOfLine(opened[1], built);
    opened = built;
    RedrawMainWindow();
}

void TPointPageHandlers::BindPointLists(const TOLines& own, const TOLines& circles, TOLines& ptOlines,
                                        const QString& caption)
{
    m_own = &own;
    m_circles = &circles;
    m_ptOlines = &ptOlines;
    m_caption = caption;
}

bool TPointPageHandlers::Button6Click()
{
    if (!Points.Define(*m_own, *m_ptOlines, m_caption))
        return false;
    RedrawMainWindow();
    return true;
}

bool TPointPageHandlers::Button8Click()
{
    if (!Points.Append(*m_own, *m_circles, *m_ptOlines, m_caption))
        return false;
    RedrawMainWindow();
    return true;
}

void TPointPageHandlers::Button9Click() { Points.Clear(); }

void TPointPageHandlers::Button11Click() { Points.SortBoth(); }

void TPointPageHandlers::DeletePointRow(int row) { Points.DeleteRow(row); }

void TPointPageHandlers::SortByName(QTableWidget* g) { SortPointNameRows(g, true); }

void TPointPageHandlers::RestoreOrder(QTableWidget* g) { SortPointNameRows(g, false); }

void TPointPageHandlers::DefaultNames(QTableWidget* g)
{
    DefaultPointNames(g, g == Points.PtGrid ? QStringLiteral("P") : QStringLiteral("Z"));
}
