// The spreadsheet exchange of the tendon dialog's grids: rows and a column
// pasted from a spreadsheet, a grid written to a workbook.
#include "LeaderLineYylFm.h"
#include "LeaderLineYylFmHelpers.h"

#include "BridgeFormSteps.h"
#include "formhost/TextReport.h"
#include "commands/UIRibbonCommandManger.h"
#include "formhost/WindowHost.h"
#include "project/ProjectManagerEx.h"
#include "lines/OlinesIntersections.h"
#include "pagestore/PageLineStore.h"
#include "records/MessageBox.h"
#include "excel/ExcelOutput.h"

#include <functional>
#include <QAction>
#include <QPlainTextEdit>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>

using namespace LeaderLineYyl;

void TLeaderLineYylFm::BuildSheetMenus()
{
    // The Excel menus of the batch grids.
    auto menu = [this](std::initializer_list<QTableWidget*> grids, std::function<void()> rows,
                       std::function<void()> column, std::function<void()> out) {
        auto* m = new QMenu(this);
        connect(m->addAction(QStringLiteral("从Excel粘贴数据")), &QAction::triggered, this, rows);
        if (column)
            connect(m->addAction(QStringLiteral("从Excel粘贴单列数据")), &QAction::triggered, this, column);
        connect(m->addAction(QStringLiteral("导出到Excel")), &QAction::triggered, this, out);
        for (QTableWidget* g : grids) {
            g->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(g, &QWidget::customContextMenuRequested, m,
                    [m, g](const QPoint& at) { m->popup(g->viewport()->mapToGlobal(at)); });
        }
        return m;
    };
    PopupMenu1 = menu(
        {StringGrid2, StringGrid4}, [this] { EXCELLI1Click(); }, [this] { EXCELLI2Click(); },
        [this] { EXCELLO1Click(); });
    PopupMenu2 = menu(
        {StringGrid5}, [this] { EXCELLI3Click(); }, [this] { EXCELLI4Click(); }, [this] { EXCELLO2Click(); });
    PopupMenu3 = menu(
        {StringGrid6}, [this] { EXCELLI5Click(); }, [this] { EXCELLL1Click(); }, [this] { EXCELLO3Click(); });
    PopupMenu4 = menu(
        {StringGrid7}, [this] { EXCELLI6Click(); }, {}, [this] { EXCELLO4Click(); });
}

// ---- grid exchange with spreadsheets -------------------------------------------------------------

namespace {

// The lines of a block copied out of a spreadsheet, split at tabs; lines
// that hold nothing are left out.
QList<QStringList> SpreadsheetRows(const QString& text)
{
    QList<QStringList> rows;
    for (QString line : text.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (!fields.join(QString()).trimmed().isEmpty())
            rows.append(fields);
    }
    return rows;
}

QString ClipboardText()
{
    const QClipboard* c = QGuiApplication::clipboard();
    return c ? c->text() : QString();
}

} // namespace

bool TLeaderLineYylFm::PasteRowsIntoGrid(QTableWidget* grid, const QString& text, bool needTwo)
{
    const QList<QStringList> rows = SpreadsheetRows(text);
    if (rows.isEmpty() || (needTwo && rows.size() < 2))
        return false;
    if (grid == StringGrid2) {
        // The second line tells the layout: five numbers the lead-line table.
        const bool leadLine = rows.size() > 1 ? rows[1].size() == 5 : rows[0].size() == 5;
        PsbDataType = leadLine ? 1 : 2;
        const QStringList headings =
            leadLine
                ? QStringList{QStringLiteral("序号"), QStringLiteral("X1"), QStringLiteral("H0"),
                              QStringLiteral("X2"),   QStringLiteral("H1"), QStringLiteral("R")}
                : QStringList{QStringLiteral("序号"), QStringLiteral("X1"), QStringLiteral("x2"), QStringLiteral("X3"),
                              QStringLiteral("H1"),   QStringLiteral("H2"), QStringLiteral("R"),  QStringLiteral("H0")};
        grid->setColumnCount(int(headings.size()));
        for (int c = 0; c < headings.size(); ++c)
            SetCell(grid, 0, c, headings[c]);
    }
    grid->setRowCount(int(rows.size()) + 1);
    for (qsizetype k = 0; k < rows.size(); ++k) {
        const int r = int(k) + 1;
        SetCell(grid, r, 0, QString::number(r));
        for (qsizetype f = 0; f < rows[k].size() && f + 1 < grid->columnCount(); ++f)
            if (!rows[k][f].trimmed().isEmpty())
                SetCell(grid, r, int(f) + 1, rows[k][f].trimmed());
    }
    return true;
}

bool TLeaderLineYylFm::PasteColumnIntoGrid(QTableWidget* grid, const QString& text)
{
    const int col = grid->currentColumn();
    if (col < 0)
        return false;
    const QList<QStringList> rows = SpreadsheetRows(text);
    if (rows.isEmpty())
        return false;
    for (int r = 1; r < grid->rowCount(); ++r) {
        const QString v = r - 1 < rows.size() ? rows[r - 1].value(0).trimmed() : QString();
        SetCell(grid, r, col, v.isEmpty() ? QStringLiteral("0") : v);
    }
    return true;
}

void TLeaderLineYylFm::ExportGridToExcel(const QTableWidget* grid)
{
    TStringGridData g(grid->columnCount(), grid->rowCount());
    for (int r = 0; r < grid->rowCount(); ++r)
        for (int c = 0; c < grid->columnCount(); ++c)
            g.SetCells(c, r, CellText(grid, r, c));
    RunFormStep([&] { ShowStringGridInExcelFromCol1(g); });
}

void TLeaderLineYylFm::EXCELLI1Click() { PasteRowsIntoGrid(StringGrid2, ClipboardText(), true); }
void TLeaderLineYylFm::EXCELLI2Click() { PasteColumnIntoGrid(StringGrid2, ClipboardText()); }
void TLeaderLineYylFm::EXCELLI3Click() { PasteRowsIntoGrid(StringGrid5, ClipboardText(), true); }
void TLeaderLineYylFm::EXCELLI4Click() { PasteColumnIntoGrid(StringGrid5, ClipboardText()); }
void TLeaderLineYylFm::EXCELLI5Click() { PasteRowsIntoGrid(StringGrid6, ClipboardText(), true); }
void TLeaderLineYylFm::EXCELLI6Click() { PasteRowsIntoGrid(StringGrid7, ClipboardText(), false); }
void TLeaderLineYylFm::EXCELLL1Click() { PasteColumnIntoGrid(StringGrid6, ClipboardText()); }
void TLeaderLineYylFm::EXCELLO1Click() { ExportGridToExcel(StringGrid2); }
void TLeaderLineYylFm::EXCELLO2Click() { ExportGridToExcel(StringGrid5); }
void TLeaderLineYylFm::EXCELLO3Click() { ExportGridToExcel(StringGrid6); }
void TLeaderLineYylFm::EXCELLO4Click() { ExportGridToExcel(StringGrid7); }
