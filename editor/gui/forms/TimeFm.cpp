#include "TimeFm.h"

#include "excel/GridExchange.h"
#include "forms/JwGridP.h"
#include "kernel/CanvasDraw.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineOffset.h"
#include "kernel/TextObjects.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "plot/PlotLine.h"
#include "records/GEOUnit.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "tables/OlinesTables.h"
#include "tables/TableProcess.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
TJwAdvGrid* NewGrid(QWidget* parent, const char* name)
{
    auto* g = new TJwAdvGrid(parent);
    g->setObjectName(QString::fromLatin1(name));
    g->setColumnCount(5);
    g->setRowCount(5);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->FixedColCount = false;
    return g;
}

bool IsCellLine(const TLine& l, int table) { return l.lsDeleted && l.tag1 != 999 && l.tagD == table; }

const char kKeys[] = "ABCDEFGHIJKLMNOPQ";
} // namespace

TTimeFm::TTimeFm(QWidget* parent) : TEditorDialog(parent)
{
    setWindowTitle(QStringLiteral("信息管理对象"));
    auto* layout = new QVBoxLayout(this);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(new QLabel(QStringLiteral("对象名称："), this));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    nameRow->addWidget(Edit1);
    layout->addLayout(nameRow);
    PageControl1 = new QTabWidget(this);
    layout->addWidget(PageControl1);

    auto* page1 = new QWidget;
    auto* g1 = new QGridLayout(page1);
    StringGrid1 = NewGrid(page1, "StringGrid1");
    g1->addWidget(StringGrid1, 0, 0, 1, 8);
    SpinEdit1 = new QSpinBox(page1);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    SpinEdit1->setRange(2, 26);
    SpinEdit1->setValue(2);
    SpinEdit2 = new QSpinBox(page1);
    SpinEdit2->setObjectName(QStringLiteral("SpinEdit2"));
    SpinEdit2->setRange(1, 1000);
    SpinEdit2->setValue(3);
    g1->addWidget(new QLabel(QStringLiteral("列数："), page1), 1, 0);
    g1->addWidget(SpinEdit1, 1, 1);
    g1->addWidget(new QLabel(QStringLiteral("行数："), page1), 1, 2);
    g1->addWidget(SpinEdit2, 1, 3);
    Button11 = NewButton(page1, "Button11", QStringLiteral("插入(&I)"));
    Button10 = NewButton(page1, "Button10", QStringLiteral("删除(&D)"));
    Button12 = NewButton(page1, "Button12", QStringLiteral("表格(&B)"));
    Button13 = NewButton(page1, "Button13", QStringLiteral("EXCELL表(&X)"));
    Button14 = NewButton(page1, "Button14", QStringLiteral("Button14"));
    int col = 0;
    for (QPushButton* b : {Button11, Button10, Button12, Button13, Button14})
        g1->addWidget(b, 2, col++);
    PageControl1->addTab(page1, QStringLiteral("基本信息1"));
    StringGrid2 = NewGrid(nullptr, "StringGrid2");
    PageControl1->addTab(StringGrid2, QStringLiteral("基本信息2"));
    StringGrid3 = NewGrid(nullptr, "StringGrid3");
    PageControl1->addTab(StringGrid3, QStringLiteral("基本信息3"));
    RichEdit1 = new QPlainTextEdit;
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    PageControl1->addTab(RichEdit1, QStringLiteral("信息记录"));

    auto* buttons = new QHBoxLayout;
    Button3 = NewButton(this, "Button3", QStringLiteral("修改(&X)"));
    Button1 = NewButton(this, "Button1", QStringLiteral("关闭(&C)"));
    buttons->addWidget(Button3);
    buttons->addWidget(Button1);
    layout->addLayout(buttons);

    connect(Button3, &QPushButton::clicked, this, [this] { RunGuarded([this] { Button3Click(); }); });
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button11, &QPushButton::clicked, this, [this] { Button11Click(); });
    connect(Button10, &QPushButton::clicked, this, [this] { Button10Click(); });
    connect(Button12, &QPushButton::clicked, this, [this] { RunGuarded([this] { Button12Click(); }); });
    connect(Button13, &QPushButton::clicked, this, [this] { RunGuarded([this] { Button13Click(); }); });
    connect(Button14, &QPushButton::clicked, this, [this] { RunGuarded([this] { Button14Click(); }); });
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this] { SpinEdit1Change(); });
    connect(SpinEdit2, &QSpinBox::valueChanged, this, [this] { SpinEdit2Change(); });
    connect(StringGrid1, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
        selectedRowNumber = row;
        SelectedColNumber = column;
    });
    PageControl1->setCurrentIndex(0);
}

TJwAdvGrid* TTimeFm::GridOf(int table) const
{
    return table == 1 ? StringGrid1 : table == 2 ? StringGrid2 : StringGrid3;
}

void TTimeFm::NumberRows(TJwAdvGrid* grid) const
{
    for (int r = 1; r < grid->rowCount(); ++r)
        grid->SetCell(0, r, QString::number(r));
}

void TTimeFm::SetRowsField(int rows)
{
    const QSignalBlocker block(SpinEdit2);
    SpinEdit2->setValue(std::max(1, rows - 1));
}

void TTimeFm::FormInitialize()
{
    RichEdit1->setPlainText(LoadOlinesTextToRichEdit(O910lines, 1).join(QLatin1Char('\n')));
    for (int t = 1; t <= 3; ++t) {
        TJwAdvGrid* grid = GridOf(t);
        QList<const TLine*> cells;
        for (qsizetype k = 1; k < O910lines.size(); ++k)
            if (IsCellLine(O910lines[k], t))
                cells.append(&O910lines[k]);
        if (cells.isEmpty())
            continue;
        grid->setRowCount(std::max(1, cells.first()->LineWidth));
        // Every stored column is shown, so none is lost when the sheet is written again.
        int cols = grid->columnCount();
        for (const TLine* c : cells)
            cols = std::max(cols, c->tag2 + 1);
        grid->setColumnCount(cols);
        for (const TLine* c : cells)
            grid->SetCell(c->tag2, c->tag1, c->pageName);
        NumberRows(grid);
    }
    {
        const QSignalBlocker b1(SpinEdit1);
        SpinEdit1->setValue(std::clamp(StringGrid1->columnCount() - 1, 2, 26));
    }
    SetRowsField(StringGrid1->rowCount());
    lineCount = StringGrid1->rowCount() - 1;
    RealO910lines = O910lines;
    DeleteOlinesHiddenLines(RealO910lines);
    if (High(RealO910lines) >= 1)
        Edit1->setText(GetLineAngleBracketText(RealO910lines[1]));
}

void TTimeFm::Button3Click()
{
    const TPageStoreRollback keepPage;
    if (High(RealO910lines) < 1 || High(O910lines) < 1)
        return;
    TOLines out = RealO910lines;
    TLine templ = out[1];
    ClearLineStrAndTags(templ);
    for (int t = 1; t <= 3; ++t) {
        const TJwAdvGrid* grid = GridOf(t);
        bool first = true;
        for (int r = 1; r < grid->rowCount(); ++r)
            for (int c = 1; c < grid->columnCount(); ++c) {
                TLine cell = templ;
                cell.tag1 = r;
                cell.tag2 = c;
                cell.tagD = t;
                cell.pageName = grid->Cell(c, r);
                cell.lsDeleted = true;
                if (first)
                    cell.LineWidth = grid->rowCount();
                first = false;
                out.append(cell);
            }
    }
    const QStringList record =
        RichEdit1->toPlainText().isEmpty() ? QStringList() : RichEdit1->toPlainText().split(QLatin1Char('\n'));
    const TOLines recordLines = SaveRichEditTextToOlines(templ, record, 1);
    out.append(recordLines.mid(1));
    DeleteMylinesOlinesOfLine(O910lines[1]);
    SetLineAngleBracketText(out[1], Edit1->text());
    AppendOlinesToMylines(out);
    RedrawMainWindow();
    accept();
}

void TTimeFm::SpinEdit1Change()
{
    const int c = SpinEdit1->value();
    StringGrid1->setRowCount(SpinEdit2->value() + 1);
    StringGrid1->setColumnCount(c + 1);
    const int width = std::max(20, (StringGrid1->width() - 70) / c);
    StringGrid1->horizontalHeader()->setDefaultSectionSize(width);
    StringGrid1->setColumnWidth(0, 40);
    for (int k = 1; k <= c; ++k)
        StringGrid1->SetCell(k, 0, QString(QLatin1Char(char('A' + k - 1))));
}

void TTimeFm::SpinEdit2Change()
{
    const int r = SpinEdit2->value();
    StringGrid1->setRowCount(r + 1);
    StringGrid1->setColumnCount(std::max(StringGrid1->columnCount(), SpinEdit1->value() + 1));
    lineCount = r;
    NumberRows(StringGrid1);
}

void TTimeFm::Button11Click()
{
    TJwAdvGrid& g = *StringGrid1;
    const int at = selectedRowNumber >= 1 ? selectedRowNumber : 1;
    g.setRowCount(g.rowCount() + 1);
    for (int r = g.rowCount() - 1; r > at; --r)
        for (int c = 1; c < g.columnCount(); ++c)
            g.SetCell(c, r, g.Cell(c, r - 1));
    for (int c = 1; c < g.columnCount(); ++c)
        g.SetCell(c, at, QString());
    SetRowsField(g.rowCount());
    NumberRows(&g);
}

void TTimeFm::Button10Click()
{
    TJwAdvGrid& g = *StringGrid1;
    if (g.rowCount() <= 2 || selectedRowNumber < 1 || selectedRowNumber >= g.rowCount())
        return;
    for (int r = selectedRowNumber; r + 1 < g.rowCount(); ++r)
        for (int c = 1; c < g.columnCount(); ++c)
            g.SetCell(c, r, g.Cell(c, r + 1));
    g.setRowCount(g.rowCount() - 1);
    SetRowsField(g.rowCount());
    NumberRows(&g);
}

void TTimeFm::Button12Click()
{
    const int c = SpinEdit1->value() + 1;
    const int r = SpinEdit2->value();
    QList<QStringList> cells(r, QStringList(c));
    for (int i = 1; i <= r; ++i) {
        for (int j = 2; j <= c; ++j)
            cells[i - 1][j - 1] = StringGrid1->Cell(j - 1, i);
        if (i >= 2)
            cells[i - 1][0] = QString::number(i - 1);
    }
    const double h = GetTableTextHeight();
    QList<double> widths{h * 3 * 0.7};
    for (int j = 2; j <= c; ++j)
        widths << h * 6 * 0.7;
    const QList<double> heights(r, -1.3 * h);
    TOLines table;
    CreateStringTableOlines(MeasuringCanvas(), {0, 0}, heights, table, cells, widths, h);
    if (High(table) < 1)
        return;
    // The title over the table: the name followed by "表".
    const TLine top = TOlinesHelper::GetTopLine(table, true);
    const TLine above = GetParallelLine(top, 1.3 * h);
    const TOLines title =
        CreateTextOlinesAtPoint(MeasuringCanvas(), above.ExtractPoint(0), Edit1->text() + QStringLiteral("表"), 0, h);
    table.append(title.mid(1));
    const TUserDefPoint from = TOlinesHelper::GetTopMiddlePoint(table);
    TUserDefPoint to = TUserDefRectHelper::GetBottomMiddlePoint(TOlinesHelper::GetLimit(RealO910lines));
    to.Y -= ViewerLengthToUser(30);
    table = MoveOlines(table, from, to);
    AppendOlinesToMylines(table);
    RedrawMainWindow();
    accept();
}

void TTimeFm::Button13Click() { ShowGridInExcel(StringGrid1->Data(), 0, 0); }

void TTimeFm::Button14Click() { Button14Paste(QApplication::clipboard()->text()); }

void TTimeFm::Button14Paste(const QString& text)
{
    TJwAdvGrid& g = *StringGrid1;
    g.setRowCount(2);
    g.setColumnCount(std::max(g.columnCount(), 18));
    TLine probe = High(O910lines) >= 1 ? O910lines[1] : TLine();
    QStringList lines = text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (int i = 0; i < lines.size(); ++i) {
        probe.lineStr = lines[i].trimmed();
        probe.pageName.clear();
        g.setRowCount(g.rowCount() + 1);
        for (int k = 0; k < 17; ++k)
            g.SetCell(k + 1, i + 2, FloatToStr(GetLineValue(probe, QString(QLatin1Char(kKeys[k])) + QLatin1Char('='))));
    }
    NumberRows(&g);
    SetRowsField(g.rowCount());
}

TObjectEditorResult OpenTimeFmEditor(const TObjectEditorRequest&, const TOLines& o)
{
    return RunObjectEditorForm<TTimeFm>([&](TTimeFm& fm) {
        fm.O910lines = o;
        fm.FormInitialize();
    });
}
