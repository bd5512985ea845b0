#include "TableFm.h"

#include "forms/ShellDialogsForm.h"
#include "excel/GridExchange.h"
#include "forms/DialogSupport.h"
#include "forms/GridFrm.h"
#include "forms/JwGridP.h"
#include "kernel/LineConstruct.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "plot/PlotLine.h"
#include "records/GEOUnit.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "table/GridAndExcelP.h"
#include "tables/TableProcess.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cmath>

QString TableTitleOfType(int tableType)
{
    switch (tableType) {
    case 1: return QStringLiteral("钢管贝雷满堂支架控制数据");
    case 2: return QStringLiteral("荷载组合控制数据");
    case 3: return QStringLiteral("满堂支架控制数据");
    default: return QStringLiteral("线路曲线要素表");
    }
}

TTableFm::TTableFm(QWidget* parent) : TEditorDialog(parent)
{
    setWindowTitle(QStringLiteral("表格处理"));
    auto* layout = new QVBoxLayout(this);
    StringGrid1 = new TJwAdvGrid(this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setColumnCount(8);
    StringGrid1->setRowCount(3);
    StringGrid1->horizontalHeader()->setDefaultSectionSize(50);
    StringGrid1->verticalHeader()->setDefaultSectionSize(22);
    layout->addWidget(StringGrid1);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("行数："), this));
    SpinEdit1 = new QSpinBox(this);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    SpinEdit1->setRange(1, 1000);
    SpinEdit1->setValue(2);
    row->addWidget(SpinEdit1);
    ColorBox1 = NewColorBox(this, QStringLiteral("ColorBox1"));
    row->addWidget(ColorBox1);
    layout->addLayout(row);
    auto* buttons = new QHBoxLayout;
    auto button = [&](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        buttons->addWidget(b);
        return b;
    };
    Button4 = button("Button4", QStringLiteral("确定(&O)"));
    Button3 = button("Button3", QStringLiteral("输出Excell(&B)"));
    Button1 = button("Button1", QStringLiteral("关闭(&C)"));
    Button2 = button("Button2", QStringLiteral("帮助(&H)"));
    layout->addLayout(buttons);

    PopupMenu1 = new QMenu(this);
    EXCELL1 = PopupMenu1->addAction(QStringLiteral("倒入EXCELL表中数据"));
    Excle1 = PopupMenu1->addAction(QStringLiteral("在Excle中编辑"));
    Excel1 = PopupMenu1->addAction(QStringLiteral("导出到Excel表"));
    StringGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(StringGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(StringGrid1->viewport()->mapToGlobal(p)); });
    connect(EXCELL1, &QAction::triggered, this, [this] { RunGuarded([this] { EXCELL1Click(); }); });
    connect(Excle1, &QAction::triggered, this, [this] { RunGuarded([this] { Excle1Click(); }); });
    connect(Excel1, &QAction::triggered, this, [this] { RunGuarded([this] { Excel1Click(); }); });
    connect(Button4, &QPushButton::clicked, this, [this] { RunGuarded([this] { Button4Click(); }); });
    connect(Button3, &QPushButton::clicked, this, [this] { RunGuarded([this] { Button3Click(); }); });
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button2, &QPushButton::clicked, this, [this] { ShowHelp(); });
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this] { SpinEdit1Change(); });
}

void TTableFm::FormInitialize()
{
    TitleStr.clear();
    TTableObjectCells cells;
    // A table object always carries its cell markers; without them there is nothing to show.
    if (!ReadTableObjectCells(Olines, cells))
        return;
    // The table is redrawn in its own colour unless another one is chosen.
    SetColorBoxValue(ColorBox1, Olines[1].LineColor);
    StringGrid1->SetData(TStringGridData(cells.Cols, cells.Rows));
    QList<int> colWidth(cells.Cols, 0);
    int widest = 0;
    for (int r = 0; r < cells.Rows; ++r)
        for (int c = 0; c < cells.Cols; ++c) {
            const QString& t = cells.Cells[r][c];
            StringGrid1->SetCell(c, r, t);
            if (r == 0)
                TitleStr << t;
            const int w = 10 * int(t.trimmed().size());
            colWidth[c] = std::max(colWidth[c], w);
            widest = std::max(widest, w);
        }
    {
        const QSignalBlocker block(SpinEdit1);
        SpinEdit1->setValue(cells.Rows - 1);
    }
    StringGrid1->horizontalHeader()->setDefaultSectionSize(std::max(widest, 10));
    StringGrid1->setColumnWidth(0, 50);
    for (int c = 1; c < cells.Cols; ++c)
        StringGrid1->setColumnWidth(c, std::max(colWidth[c], 10));
}

void TTableFm::SpinEdit1Change() { StringGrid1->setRowCount(SpinEdit1->value() + 1); }

void TTableFm::Button4Click()
{
    const TPageStoreRollback keepPage;
    if (High(Olines) < 1)
        return;
    const int type = int(std::trunc(GetLineValue(Olines[1], QStringLiteral("TableType="))));
    // A control table's values are read as numbers: a "数值" cell that held
    // one must still hold one (the others name members or answer 是/否).
    if (TTableObjectCells stored; ReadTableObjectCells(Olines, stored) && !stored.Cells.isEmpty())
        for (int c = 0; c < StringGrid1->columnCount() && c < stored.Cols; ++c)
            if (StringGrid1->Cell(c, 0).trimmed() == QStringLiteral("数值"))
                for (int r = 1; r < StringGrid1->rowCount() && r < stored.Rows; ++r)
                    if (double v = 0; TryStrToFloat(stored.Cells.value(r).value(c).trimmed(), v))
                        TableCellNumber(StringGrid1, r, c);
    const TUserDefPoint b = TOlinesHelper::GetTopLeftPoint(Olines);
    const int rows = StringGrid1->rowCount();
    const int cols = StringGrid1->columnCount();
    TOLines data{TLine()};
    TLine head = CreateDefaultLine();
    head.tagD = rows;
    head.r = cols;
    data.append(head);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            TLine cell = CreateDefaultLine();
            SetLineAngleBracketText(cell, StringGrid1->Cell(c, r));
            cell.tag1 = r;
            cell.tag2 = c;
            data.append(cell);
        }
    TLine title = CreateDefaultLine();
    title.lineStr = TableTitleOfType(type);
    title.LineColor = ColorBoxValue(ColorBox1);
    TOLines table;
    TTableProcess::CreateTableOlines(b, data, table, title);
    if (High(table) < 1)
        return;
    table = MoveOlines(table, TOlinesHelper::GetTopLeftPoint(table), b);
    DeleteMylinesOlinesOfLine(Olines[1]);
    SetLineValue(table[1], QStringLiteral("TableType="), type);
    if (const QString name = GetString(Olines[1].lineStr, QString::fromUtf16(kTableNameKey)); !name.isEmpty())
        Parse(table[1].lineStr, QString::fromUtf16(kTableNameKey), name);
    AppendOlinesToMylines(table);
    accept();
    RedrawMainWindow();
}

QString TTableFm::TableName() const
{
    if (High(Olines) < 1)
        return {};
    const QString name = GetString(Olines[1].lineStr, QString::fromUtf16(kTableNameKey));
    if (!name.isEmpty())
        return name;
    // Tables drawn from a table type carry that type's title.
    if (Olines[1].lineStr.contains(QStringLiteral("TableType=")))
        return TableTitleOfType(int(std::trunc(GetLineValue(Olines[1], QStringLiteral("TableType=")))));
    return {};
}

void TTableFm::Button3Click() { ShowStringGridInExcelFromCol1(StringGrid1->Data(), TableName()); }

void TTableFm::Excel1Click() { ShowGridInExcel(StringGrid1->Data(), 0, 0, TableName(), true); }

void TTableFm::Excle1Click()
{
    // The whole grid goes to the workbook and comes back, header row included.
    TStringGridData data = StringGrid1->Data();
    if (!EditGridInFileEditFrm(data, 0, 0, 0, this))
        return;
    StringGrid1->SetData(data);
    const QSignalBlocker block(SpinEdit1);
    SpinEdit1->setValue(std::max(1, StringGrid1->rowCount() - 1));
}

void TTableFm::EXCELL1Click() { EXCELL1Paste(QApplication::clipboard()->text()); }

void TTableFm::EXCELL1Paste(const QString& text)
{
    const QStringList lines = PastedTableLines(text);
    if (lines.isEmpty())
        return;
    // The grid's new size is checked before anything is converted or the
    // grid grows (a line of many fields would otherwise ask for a huge grid).
    const qint64 cols = lines.size() > 1 ? qint64(lines[1].count(QLatin1Char('\t'))) + 1 : StringGrid1->columnCount();
    CheckGridImportSize(lines.size(), cols);
    QList<QStringList> fields;
    for (const QString& line : lines)
        fields.append(PastedLineFields(line));
    if (lines.size() > 1)
        StringGrid1->setColumnCount(int(lines[1].count(QLatin1Char('\t'))) + 1);
    StringGrid1->setRowCount(int(lines.size()));
    for (int i = 0; i < lines.size(); ++i)
        for (int k = 1; k < StringGrid1->columnCount(); ++k) {
            const QStringList& f = fields[i];
            // The text before the k-th tab into column k; column 0 keeps its text.
            StringGrid1->SetCell(k, i, k <= f.size() ? f[k - 1] : QString());
        }
    const QSignalBlocker block(SpinEdit1);
    SpinEdit1->setValue(std::max(1, StringGrid1->rowCount() - 1));
}

TObjectEditorResult OpenTableFmEditor(const TObjectEditorRequest&, const TOLines& o)
{
    return RunObjectEditorForm<TTableFm>([&](TTableFm& fm) {
        fm.Olines = o;
        fm.FormInitialize();
    });
}
