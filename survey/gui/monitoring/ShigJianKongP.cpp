#include "monitoring/ShigJianKongP.h"
#include "forms/EditorDialog.h"
#include "SurveyHelp.h"

#include "formhost/FormEditorWiring.h"
#include "formhost/WindowHost.h"
#include "forms/DialogSupport.h"
#include "forms/GridWidgetAdapter.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "excel/ExcelOutput.h"
#include "frames/OlinesFrames.h"
#include "desktop/ExportFiles.h"
#include "edit/OlinesEdit.h"
#include "monitoring/DeformationDiagrams.h"
#include "monitoring/FormworkNotices.h"
#include "records/GEOUnit.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "setout/ProfileHeight.h"
#include "tables/OlinesTables.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
QSpinBox* Spin(int min, int max, int value)
{
    auto* s = new QSpinBox;
    s->setRange(min, max);
    s->setValue(value);
    return s;
}

QTableWidget* Grid()
{
    auto* g = new QTableWidget;
    g->verticalHeader()->setDefaultSectionSize(20);
    return g;
}

// Headings of a grid written by the dialog (row 0 is never stored).
void SetHeadings(TStringGridData& g, const QStringList& heads)
{
    for (int c = 0; c < heads.size() && c < g.ColCount(); ++c)
        g.SetCells(c, 0, heads[c]);
    for (int r = 1; r < g.RowCount(); ++r)
        g.SetCells(0, r, QString::number(r));
}

void NumberedHeadings(TStringGridData& g, const QString& second)
{
    g.SetCells(0, 0, QStringLiteral("序号"));
    g.SetCells(1, 0, second);
    for (int c = 2; c < g.ColCount(); ++c)
        g.SetCells(c, 0, QString::number(c - 1));
    for (int r = 1; r < g.RowCount(); ++r)
        g.SetCells(0, r, QString::number(r));
}

TStringGridData WithRows(TStringGridData g, int rows, int cols)
{
    TStringGridData out(cols, rows);
    for (int r = 0; r < rows && r < g.RowCount(); ++r)
        for (int c = 0; c < cols && c < g.ColCount(); ++c)
            out.SetCells(c, r, g.Cells(c, r));
    return out;
}

const QStringList kNoticeHeads = {QStringLiteral("序号"), QStringLiteral("截面桩号"), QStringLiteral("预拱度"),
                                  QStringLiteral("节段号"), QStringLiteral("墩号")};
} // namespace

TShiGongFm::TShiGongFm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("桥梁施工监控对象"));
    auto* top = new QVBoxLayout(this);
    PageControl1 = new QTabWidget;
    top->addWidget(PageControl1);

    // The design tab.
    TabDesign = new QWidget;
    auto* d = new QVBoxLayout(TabDesign);
    auto* row1 = new QHBoxLayout;
    SpinEdit1 = Spin(1, 1000, 1);
    Edit3 = new QLineEdit(QStringLiteral("0.1"));
    Edit4 = new QLineEdit(QStringLiteral("8"));
    row1->addWidget(new QLabel(QStringLiteral("截面数:")));
    row1->addWidget(SpinEdit1);
    row1->addWidget(new QLabel(QStringLiteral("显示比例:")));
    row1->addWidget(Edit3);
    row1->addWidget(new QLabel(QStringLiteral("布置于设计图上方距离:")));
    row1->addWidget(Edit4);
    ComboBox1 = new QComboBox;
    ComboBox1->addItems({QStringLiteral("设计参考预拱度"), QStringLiteral("施工采用预拱度"), QStringLiteral("挂篮变形"),
                         QStringLiteral("施工采用预拱度+挂篮变形"), QStringLiteral("最后变形图")});
    ComboBox1->setCurrentIndex(1);
    row1->addWidget(ComboBox1);
    d->addLayout(row1);
    auto* row2 = new QHBoxLayout;
    checkBox3 = new QCheckBox(QStringLiteral("显示桩号"));
    checkBox4 = new QCheckBox(QStringLiteral("显示高度"));
    checkBox5 = new QCheckBox(QStringLiteral("显示顶板设计标高"));
    checkBox6 = new QCheckBox(QStringLiteral("显示底模标高"));
    CheckBox1 = new QCheckBox(QStringLiteral("显示截面号"));
    for (QCheckBox* c : {checkBox3, checkBox4, checkBox5, checkBox6, CheckBox1})
        row2->addWidget(c);
    auto* camber = new QGroupBox(QStringLiteral("标高上考虑预拱度"));
    auto* cl = new QHBoxLayout(camber);
    RadioGroup1[0] = new QRadioButton(QStringLiteral("不考虑"));
    RadioGroup1[1] = new QRadioButton(QStringLiteral("考虑"));
    RadioGroup1[0]->setChecked(true);
    cl->addWidget(RadioGroup1[0]);
    cl->addWidget(RadioGroup1[1]);
    row2->addWidget(camber);
    d->addLayout(row2);
    StringGrid1 = Grid();
    d->addWidget(StringGrid1);
    ButtonInsert = new QPushButton(QStringLiteral("插入(&I)"));
    ButtonDelete = new QPushButton(QStringLiteral("删除(&D)"));
    Button6 = new QPushButton(QStringLiteral("设计预拱度>施工采用预拱度(&Y)"));
    Button20 = new QPushButton(QStringLiteral("<提取截面设计高程(&K)"));
    Button4 = new QPushButton(QStringLiteral("创建或修改(&W)"));
    Button9 = new QPushButton(QStringLiteral("创建变形图(&Y)"));
    d->addLayout(ButtonRow({ButtonInsert, ButtonDelete, Button6, Button20, Button9, Button4}));
    PageControl1->addTab(TabDesign, QStringLiteral("主梁设计数据"));

    // The elevation tab.
    TabElevation = new QWidget;
    auto* e = new QVBoxLayout(TabElevation);
    auto* erow = new QHBoxLayout;
    SpinEdit2 = Spin(1, 1000000, 1);
    SpinEdit7 = Spin(1, 1000000, 64);
    Edit2 = new QLineEdit(QStringLiteral("0.1"));
    Edit7 = new QLineEdit(QStringLiteral("0.085"));
    erow->addWidget(new QLabel(QStringLiteral("施工阶段总数:")));
    erow->addWidget(SpinEdit2);
    erow->addWidget(new QLabel(QStringLiteral("列宽:")));
    erow->addWidget(SpinEdit7);
    erow->addWidget(new QLabel(QStringLiteral("显示比例:")));
    erow->addWidget(Edit2);
    erow->addWidget(new QLabel(QStringLiteral("横坡高度:")));
    erow->addWidget(Edit7);
    e->addLayout(erow);
    StringGrid2 = Grid();
    e->addWidget(StringGrid2);
    auto* button11 = new QPushButton(QStringLiteral("数据保存(&S)"));
    Button25 = new QPushButton(QStringLiteral("提取计算截面桩号和高程(&T)"));
    Button10 = new QPushButton(QStringLiteral("创建变形图(&J)"));
    auto* elevationExport = new QPushButton(QStringLiteral("EXCELL表输出(&X)"));
    elevationExport->setObjectName(QStringLiteral("ButtonElevationExcel"));
    e->addLayout(ButtonRow({Button25, Button10, elevationExport, button11}));
    PageControl1->addTab(TabElevation, QStringLiteral("高程监测数据"));

    // The stress tab.
    TabStress = new QWidget;
    auto* s = new QVBoxLayout(TabStress);
    auto* srow = new QHBoxLayout;
    SpinEdit3 = Spin(1, 1000000, 1);
    SpinEdit4 = Spin(1, 1000000, 1);
    srow->addWidget(new QLabel(QStringLiteral("测点数:")));
    srow->addWidget(SpinEdit3);
    srow->addWidget(new QLabel(QStringLiteral("阶段数:")));
    srow->addWidget(SpinEdit4);
    s->addLayout(srow);
    StringGrid3 = Grid();
    s->addWidget(StringGrid3);
    auto* stressSave = new QPushButton(QStringLiteral("数据保存(&S)"));
    Button19 = new QPushButton(QStringLiteral("应力应变监测表(&B)"));
    Button27 = new QPushButton(QStringLiteral("应力监测表(&I)"));
    Button28 = new QPushButton(QStringLiteral("应力监测图(&T)"));
    auto* stressExport = new QPushButton(QStringLiteral("原始数据表(&X)"));
    stressExport->setObjectName(QStringLiteral("ButtonStressExcel"));
    s->addLayout(ButtonRow({Button19, Button27, Button28, stressExport, stressSave}));
    PageControl1->addTab(TabStress, QStringLiteral("应力监测数据"));

    // The notice tab.
    TabNotice = new QWidget;
    auto* n = new QVBoxLayout(TabNotice);
    auto* names = new QFormLayout;
    Edit6 = new QLineEdit(QStringLiteral("大桥"));
    Edit8 = new QLineEdit(QStringLiteral("小里程"));
    Edit9 = new QLineEdit(QStringLiteral("大里程"));
    names->addRow(QStringLiteral("桥名:"), Edit6);
    names->addRow(QStringLiteral("小里程方向名称:"), Edit8);
    names->addRow(QStringLiteral("大里程方向名称:"), Edit9);
    n->addLayout(names);
    auto* basket = new QGroupBox(QStringLiteral("挂篮变形"));
    auto* bl = new QFormLayout(basket);
    Edit1 = new QLineEdit(QStringLiteral("20"));
    Edit5 = new QLineEdit(QStringLiteral("2860"));
    bl->addRow(QStringLiteral("挂篮总变形(mm):"), Edit1);
    bl->addRow(QStringLiteral("节段重量(kN):"), Edit5);
    Button7 = new QPushButton(QStringLiteral("各节段挂篮变形修改(&X)"));
    bl->addRow(Button7);
    n->addWidget(basket);
    StringGrid4 = Grid();
    n->addWidget(StringGrid4);
    Button15 = new QPushButton(QStringLiteral("当前节段(&Q)"));
    Button16 = new QPushButton(QStringLiteral("下一节段(&N)"));
    Button17 = new QPushButton(QStringLiteral("前一节段(&B)"));
    Button13 = new QPushButton(QStringLiteral("提取预拱度(&X)"));
    Button14 = new QPushButton(QStringLiteral("立模通知单(&L)"));
    n->addLayout(ButtonRow({Button15, Button16, Button17, Button13, Button14}));
    auto* button18 = new QPushButton(QStringLiteral("数据保存(&S)"));
    n->addLayout(ButtonRow({button18}));
    PageControl1->addTab(TabNotice, QStringLiteral("立模标高通知单"));

    auto* memo = new QWidget;
    auto* ml = new QVBoxLayout(memo);
    Memo1 = new QPlainTextEdit;
    ml->addWidget(Memo1);
    PageControl1->addTab(memo, QStringLiteral("备忘录"));

    auto* help = new QPushButton(QStringLiteral("帮助(&H)"));
    auto* close = new QPushButton(QStringLiteral("关闭(&C)"));
    top->addLayout(ButtonRow({help, close}));

    // The starting tables: one section, one stage row, five stress rows.
    TStringGridData t1 = MonitoringDesignGrid(1);
    GridToTableWidget(t1, *StringGrid1);
    TStringGridData t2(3, 2);
    NumberedHeadings(t2, QStringLiteral("  说明"));
    GridToTableWidget(t2, *StringGrid2);
    TStringGridData t3(3, 5);
    NumberedHeadings(t3, QStringLiteral("说明"));
    GridToTableWidget(t3, *StringGrid3);
    TStringGridData t4(5, 2);
    SetHeadings(t4, kNoticeHeads);
    GridToTableWidget(t4, *StringGrid4);
    PageControl1->setCurrentIndex(0);

    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this](int v) { SetSectionCount(v); });
    connect(SpinEdit3, &QSpinBox::valueChanged, this, [this] { SetStressSize(); });
    connect(SpinEdit4, &QSpinBox::valueChanged, this, [this] { SetStressSize(); });
    connect(SpinEdit7, &QSpinBox::valueChanged, this, [this] { SetElevationWidths(); });
    for (QTableWidget* g : {StringGrid1, StringGrid2, StringGrid3, StringGrid4})
        connect(g, &QTableWidget::currentCellChanged, this, [this](int r, int c) { Select(r, c); });
    connect(ButtonInsert, &QPushButton::clicked, this, [this] { InsertRow(); });
    connect(ButtonDelete, &QPushButton::clicked, this, [this] { DeleteRow(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(elevationExport, &QPushButton::clicked, this, [this] { ExportTable(StringGrid2); });
    connect(stressExport, &QPushButton::clicked, this, [this] { ExportTable(StringGrid3); });
    connect(button11, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(stressSave, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(button18, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button15, &QPushButton::clicked, this, [this] { Button15Click(); });
    connect(Button16, &QPushButton::clicked, this, [this] { StepNoticeMarks(true); });
    connect(Button17, &QPushButton::clicked, this, [this] { StepNoticeMarks(false); });
    connect(Button13, &QPushButton::clicked, this, [this] { Button13Click(); });
    connect(Button14, &QPushButton::clicked, this, [this] { Button14Click(); });
    connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
    connect(Button7, &QPushButton::clicked, this, [this] { Button7Click(); });
    connect(Button20, &QPushButton::clicked, this, [this] { Button20Click(); });
    connect(help, &QPushButton::clicked, this, [] { ShowFormHelp(kSurveyHelp); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button25, &QPushButton::clicked, this, [this] { Button25Click(); });
    connect(Button9, &QPushButton::clicked, this, [this] { Button9Click(); });
    connect(Button10, &QPushButton::clicked, this, [this] { Button10Click(); });
    connect(Button19, &QPushButton::clicked, this, [this] { ShowStressWorkbook(TStressTableKind::StrainAndStress); });
    connect(Button27, &QPushButton::clicked, this, [this] { ShowStressWorkbook(TStressTableKind::Stress); });
    connect(Button28, &QPushButton::clicked, this, [this] { ShowStressWorkbook(TStressTableKind::Chart); });

    const auto clip = [] { return QGuiApplication::clipboard()->text(); };
    AddMenu(StringGrid1, {{QStringLiteral("输入EXCELL表格数据(&X)"), [this, clip] { PasteDesignTable(clip()); }},
                          {QStringLiteral("插入EXCELL表中一列(&L)"), [this, clip] { PasteDesignAtSelection(clip()); }},
                          {QStringLiteral("输出EXCELL表(&B)"), [this] { ExportTable(StringGrid1); }}});
    AddMenu(StringGrid3, {{QStringLiteral("导入EXCELL表(&I)"), [this, clip] { PasteStressTable(clip()); }},
                          {QStringLiteral("插入Excell表中一列(&L)"), [this, clip] { PasteStressColumn(clip()); }},
                          {QStringLiteral("导出到EXCELL表(&X)"), [this] { ExportTable(StringGrid3); }}});
    AddMenu(StringGrid2, {{QStringLiteral(" 导入EXCELL数据 (&I)"), [this, clip] { PasteElevationTable(clip()); }},
                          {QStringLiteral("导出到EXCELL表(&O)"), [this] { ExportTable(StringGrid2); }}});
}

void TShiGongFm::AddMenu(QTableWidget* grid, const QList<QPair<QString, std::function<void()>>>& items)
{
    grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    for (const auto& item : items) {
        auto* a = new QAction(item.first, grid);
        connect(a, &QAction::triggered, this, [run = item.second] { run(); });
        grid->addAction(a);
    }
}

bool TShiGongFm::ShowStressWorkbook(TStressTableKind kind)
{
    const TStringGridData table = GridFromTableWidget(*StringGrid3);
    return RunFormCommand(
        [&] { ShowWorkbook(BuildStressWorkbook(table, kind, QDate::currentDate()), QStringLiteral("应力监测表")); });
}

namespace {
// Field j (from 1) of line i goes to column firstCol + j - 1 of row
// firstRow + i - 1 when it lies inside the grid; an empty field leaves the
// cell or writes `empty` when that is given.
void PutRows(TStringGridData& g, const QList<QStringList>& rows, int firstRow, int firstCol, const QString* empty)
{
    for (qsizetype i = 0; i < rows.size(); ++i)
        for (qsizetype j = 0; j < rows[i].size(); ++j) {
            const int r = firstRow + int(i), c = firstCol + int(j);
            if (r >= g.RowCount() || c >= g.ColCount())
                continue;
            const QString t = rows[i][j].trimmed();
            if (!t.isEmpty())
                g.SetCells(c, r, t);
            else if (empty)
                g.SetCells(c, r, *empty);
        }
}

int FieldCount(const QList<QStringList>& rows)
{
    // The last line with a filled field decides.
    int n = 0;
    for (const QStringList& row : rows)
        for (qsizetype j = row.size(); j > 0; --j)
            if (!row[j - 1].trimmed().isEmpty()) {
                n = int(j);
                break;
            }
    return n;
}
} // namespace

void TShiGongFm::PasteDesignTable(const QString& text)
{
    const QList<QStringList> rows = MonitoringPasteRows(text);
    if (rows.isEmpty())
        return;
    SpinEdit1->setValue(int(rows.size()));
    TStringGridData g = GridFromTableWidget(*StringGrid1);
    PutRows(g, rows, 1, 1, nullptr);
    GridToTableWidget(g, *StringGrid1);
}

void TShiGongFm::PasteDesignAtSelection(const QString& text)
{
    TStringGridData g = GridFromTableWidget(*StringGrid1);
    PutRows(g, MonitoringPasteRows(text), std::max(selectedRowNumber, 1), std::max(SelectedColNumber, 1), nullptr);
    SetHeadings(g, {});
    GridToTableWidget(g, *StringGrid1);
}

void TShiGongFm::PasteStressTable(const QString& text)
{
    const QList<QStringList> rows = MonitoringPasteRows(text);
    if (rows.isEmpty())
        return;
    const int fields = FieldCount(rows);
    {
        const QSignalBlocker b3(SpinEdit3), b4(SpinEdit4);
        SpinEdit4->setValue(int(rows.size()));
        SpinEdit3->setValue(std::max(fields - 1, 1));
    }
    TStringGridData g = WithRows(GridFromTableWidget(*StringGrid3), int(rows.size()) + 1, std::max(fields + 1, 3));
    PutRows(g, rows, 1, 1, nullptr);
    NumberedHeadings(g, QStringLiteral("说明"));
    GridToTableWidget(g, *StringGrid3);
}

void TShiGongFm::PasteStressColumn(const QString& text)
{
    const QList<QStringList> rows = MonitoringPasteRows(text);
    TStringGridData g = GridFromTableWidget(*StringGrid3);
    const int col = std::max(SelectedColNumber, 1);
    for (int r = 1; r < g.RowCount() && r - 1 < rows.size(); ++r) {
        const QString t = rows[r - 1].value(0).trimmed();
        g.SetCells(col, r, t.isEmpty() ? QStringLiteral("0") : t);
    }
    GridToTableWidget(g, *StringGrid3);
}

void TShiGongFm::PasteElevationTable(const QString& text)
{
    const QList<QStringList> rows = MonitoringPasteRows(text);
    if (rows.isEmpty())
        return;
    int cols = StringGrid2->columnCount() + 1;
    for (const QStringList& row : rows)
        if (row.size() > 1)
            cols = int(row.size()) + 1;
    SpinEdit2->setValue(int(rows.size()));
    TStringGridData g = WithRows(GridFromTableWidget(*StringGrid2), int(rows.size()) + 1, cols);
    const QString zero = QStringLiteral("0");
    PutRows(g, rows, 1, 1, &zero);
    NumberedHeadings(g, QStringLiteral("  说明"));
    GridToTableWidget(g, *StringGrid2);
    SetElevationWidths();
}

void TShiGongFm::Button25Click()
{
    TStringGridData e = GridFromTableWidget(*StringGrid2);
    PrepareElevationColumns(GridFromTableWidget(*StringGrid1), e);
    GridToTableWidget(e, *StringGrid2);
    SetElevationWidths();
    SpinEdit2->setValue(2);
}

bool TShiGongFm::Button9Click()
{
    if (Olines.size() < 2)
        return false;
    TStringGridData g = GridFromTableWidget(*StringGrid1);
    TOLines diagram;
    if (!RunFormCommand([&] {
            diagram = BuildDesignDeformationDiagram(Olines, g, ComboBox1->currentIndex(), FieldValue(Edit3),
                                                    FieldValue(Edit4));
        }))
        return false;
    GridToTableWidget(g, *StringGrid1);
    AppendOlinesToMylines(diagram);
    return Button4Click();
}

bool TShiGongFm::Button10Click()
{
    const TPageStoreRollback keepPage;
    if (Olines.size() < 2)
        return false;
    TOLinesSet diagrams;
    const TOLines frame = GetEnclosingFrameOlines(Olines);
    const double frameTop = TOlinesHelper::GetLimit(frame.size() > 1 ? frame : Olines).Top;
    if (!RunFormCommand([&] {
            diagrams = BuildStageDeformationDiagrams(Olines, GridFromTableWidget(*StringGrid2), selectedRowNumber,
                                                     FieldValue(Edit2), FieldValue(Edit7), frameTop);
        }))
        return false;
    // Only this girder's earlier stage diagrams give way.
    for (const TOLines& o : GetMylinesOlinesSetOfUseType(kMonitoringDiagramKind))
        if (o.size() > 1 && GetBoolean(o[1].lineStr, QStringLiteral("CanUse="), true) && IsStageDiagramOf(o, Olines))
            DeleteMylinesOlinesOfLine(o[1]);
    for (qsizetype k = 1; k < diagrams.size(); ++k)
        AppendOlinesToMylines(diagrams[k]);
    return Button4Click();
}

void TShiGongFm::ExportTable(QTableWidget* grid)
{
    const TStringGridData g = GridFromTableWidget(*grid);
    RunFormCommand([&] { ShowStringGridInExcelFromCol1(g, windowTitle()); });
}

void TShiGongFm::Select(int row, int col)
{
    // Widget cell (r, c) is table cell (c + 1, r + 1).
    selectedRowNumber = row + 1;
    SelectedColNumber = col + 1;
}

void TShiGongFm::SetSectionCount(int n)
{
    TStringGridData g = WithRows(GridFromTableWidget(*StringGrid1), n + 1, 10);
    SetHeadings(g, {});
    const TStringGridData heads = MonitoringDesignGrid(0);
    for (int c = 0; c < 10; ++c)
        g.SetCells(c, 0, heads.Cells(c, 0));
    GridToTableWidget(g, *StringGrid1);
}

void TShiGongFm::SetStressSize()
{
    TStringGridData g = WithRows(GridFromTableWidget(*StringGrid3), SpinEdit4->value() + 1, SpinEdit3->value() + 2);
    NumberedHeadings(g, QStringLiteral("说明"));
    GridToTableWidget(g, *StringGrid3);
}

void TShiGongFm::SetElevationWidths()
{
    for (int c = 0; c < StringGrid2->columnCount(); ++c)
        StringGrid2->setColumnWidth(c, SpinEdit7->value());
}

void TShiGongFm::FormInitialize()
{
    const int cols[4] = {10, StringGrid2->columnCount() + 1, StringGrid3->columnCount() + 1, 5};
    TMonitoringRecord rec = LoadMonitoringObject(Olines, cols);
    const TMonitoringSettings& s = rec.Settings;
    SetHeadings(rec.Tables[0], {});
    const TStringGridData heads = MonitoringDesignGrid(0);
    for (int c = 0; c < 10; ++c)
        rec.Tables[0].SetCells(c, 0, heads.Cells(c, 0));
    if (s.Begin == 100) {
        GridToTableWidget(rec.Tables[0], *StringGrid1);
        const QSignalBlocker block(SpinEdit1);
        SpinEdit1->setValue(rec.Tables[0].RowCount() - 1);
        return;
    }
    {
        const QSignalBlocker b3(SpinEdit3), b4(SpinEdit4);
        SpinEdit3->setValue(s.StressPoints);
        SpinEdit4->setValue(s.StressStages);
    }
    SpinEdit2->setValue(s.Stages);
    SpinEdit7->setValue(s.ColumnWidth);
    NumberedHeadings(rec.Tables[1], QStringLiteral("  说明"));
    NumberedHeadings(rec.Tables[2], QStringLiteral("说明"));
    SetHeadings(rec.Tables[3], kNoticeHeads);
    GridToTableWidget(rec.Tables[0], *StringGrid1);
    GridToTableWidget(rec.Tables[1], *StringGrid2);
    GridToTableWidget(rec.Tables[2], *StringGrid3);
    GridToTableWidget(rec.Tables[3], *StringGrid4);
    SetElevationWidths();
    checkBox3->setChecked(s.ShowStakes);
    checkBox4->setChecked(s.ShowHeights);
    checkBox5->setChecked(s.ShowDeckElevations);
    checkBox6->setChecked(s.ShowFormworkElevations);
    CheckBox1->setChecked(s.ShowSectionNumbers);
    {
        const QSignalBlocker block(SpinEdit1);
        SpinEdit1->setValue(rec.Tables[0].RowCount() - 1);
    }
    Edit6->setText(s.BridgeName);
    Edit8->setText(s.SmallSide);
    Edit9->setText(s.LargeSide);
    Edit7->setText(FloatToStr(s.CrossSlopeHeight));
    // The display scales come back as they were saved.
    Edit2->setText(FloatToStr(s.StageScale));
    Edit3->setText(FloatToStr(s.DesignScale));
    RadioGroup1[s.CamberOption]->setChecked(true);
    if (s.JanZhiLiang == 1 || s.Lxl == 1) {
        PageControl1->setTabVisible(PageControl1->indexOf(TabElevation), false);
        PageControl1->setTabVisible(PageControl1->indexOf(TabStress), false);
    }
    if (s.Lxl == 1) {
        setWindowTitle(QStringLiteral("连续梁节段高程对象"));
        PageControl1->setTabText(PageControl1->indexOf(TabDesign), QStringLiteral("节段高程信息"));
    }
    DeleteOlinesHiddenLines(Olines);
}

TMonitoringRecord TShiGongFm::Record() const
{
    TMonitoringRecord rec;
    TMonitoringSettings& s = rec.Settings;
    s.ShowStakes = checkBox3->isChecked();
    s.ShowHeights = checkBox4->isChecked();
    s.ShowDeckElevations = checkBox5->isChecked();
    s.ShowFormworkElevations = checkBox6->isChecked();
    s.ShowSectionNumbers = CheckBox1->isChecked();
    s.Stages = SpinEdit2->value();
    s.ColumnWidth = SpinEdit7->value();
    s.StageScale = FieldValue(Edit2);
    s.DesignScale = FieldValue(Edit3);
    s.StressPoints = SpinEdit3->value();
    s.StressStages = SpinEdit4->value();
    s.CamberOption = RadioGroup1[1]->isChecked() ? 1 : 0;
    s.CrossSlopeHeight = FieldValue(Edit7);
    s.BridgeName = Edit6->text();
    s.SmallSide = Edit8->text();
    s.LargeSide = Edit9->text();
    // Simply supported spans stay spans when the object is built again.
    s.JanZhiLiang = Olines.size() > 1 ? GetLineValue(Olines[1], QStringLiteral("JanZhiLiang=")) : 0;
    rec.Tables[0] = GridFromTableWidget(*StringGrid1);
    rec.Tables[1] = GridFromTableWidget(*StringGrid2);
    rec.Tables[2] = GridFromTableWidget(*StringGrid3);
    rec.Tables[3] = GridFromTableWidget(*StringGrid4);
    return rec;
}

TOLines TShiGongFm::CreateZhuLiangJieDuanZdm()
{
    TMonitoringRecord rec = Record();
    TOLines o = BuildMonitoringObject(rec);
    GridToTableWidget(rec.Tables[0], *StringGrid1);
    return o;
}

bool TShiGongFm::Button4Click()
{
    const TPageStoreRollback keepPage;
    const double lxl = Olines.size() > 1 ? GetLineValue(Olines[1], QStringLiteral("LXL=")) : 0;
    TOLines object;
    if (!RunFormCommand([&] { object = CreateZhuLiangJieDuanZdm(); }))
        return false;
    if (object.size() < 2)
        return false;
    SetLineValue(object[1], QStringLiteral("LXL="), lxl);
    if (Olines.size() > 1)
        DeleteMylinesOlinesOfLine(Olines[1]);
    AppendOlinesToMylines(object);
    Olines = object;
    if (IWindowHost* host = ActiveWindowHost())
        host->RedrawActivePage();
    accept();
    return true;
}

void TShiGongFm::Button6Click()
{
    TStringGridData g = GridFromTableWidget(*StringGrid1);
    CopyDesignCamber(g);
    GridToTableWidget(g, *StringGrid1);
}

bool TShiGongFm::Button7Click()
{
    TStringGridData g = GridFromTableWidget(*StringGrid1);
    if (!RunFormCommand([&] { SpreadBasketDeformation(g, FieldValue(Edit1), FieldValue(Edit5)); }))
        return false;
    GridToTableWidget(g, *StringGrid1);
    return Button4Click();
}

bool TShiGongFm::Button20Click()
{
    const TOLines profile = GetUniqueProfileForHeights();
    if (profile.size() < 2) {
        ShowMessageBox(QStringLiteral("没有纵断面对象,或者有多个纵断面对象而没有用矩形对象框选 "),
                       MB_OK | MB_ICONWARNING, QStringLiteral(" "));
        return false;
    }
    TStringGridData g = GridFromTableWidget(*StringGrid1);
    if (!RunFormCommand([&] { FillDesignElevations(g, profile); }))
        return false;
    GridToTableWidget(g, *StringGrid1);
    return true;
}

void TShiGongFm::InsertRow()
{
    TStringGridData g = GridFromTableWidget(*StringGrid1);
    const int at = std::clamp(selectedRowNumber, 1, g.RowCount() - 1);
    TStringGridData out(g.ColCount(), g.RowCount() + 1);
    for (int r = 0, from = 0; r < out.RowCount(); ++r) {
        if (r == at) {
            for (int c = 1; c <= 4; ++c)
                out.SetCells(c, r, QStringLiteral("0"));
            continue;
        }
        for (int c = 0; c < g.ColCount(); ++c)
            out.SetCells(c, r, g.Cells(c, from));
        ++from;
    }
    SetHeadings(out, {});
    for (int c = 0; c < g.ColCount(); ++c)
        out.SetCells(c, 0, g.Cells(c, 0));
    GridToTableWidget(out, *StringGrid1);
    const QSignalBlocker block(SpinEdit1);
    SpinEdit1->setValue(out.RowCount() - 1);
}

void TShiGongFm::DeleteRow()
{
    if (SpinEdit1->value() <= 1)
        return;
    TStringGridData g = GridFromTableWidget(*StringGrid1);
    const int at = std::clamp(selectedRowNumber, 1, g.RowCount() - 1);
    TStringGridData out(g.ColCount(), g.RowCount() - 1);
    for (int r = 0, from = 0; from < g.RowCount(); ++from) {
        if (from == at)
            continue;
        for (int c = 0; c < g.ColCount(); ++c)
            out.SetCells(c, r, g.Cells(c, from));
        ++r;
    }
    SetHeadings(out, {});
    GridToTableWidget(out, *StringGrid1);
    selectedRowNumber = std::min(at, out.RowCount() - 1);
    const QSignalBlocker block(SpinEdit1);
    SpinEdit1->setValue(out.RowCount() - 1);
}

void TShiGongFm::Button15Click()
{
    TStringGridData t = GridFromTableWidget(*StringGrid4);
    FillNoticeStakes(t, NoticeSectionMarks(GetOlinesSetOfUseTypeInFrame(Olines, kArrowKind), Olines));
    GridToTableWidget(t, *StringGrid4);
}

bool TShiGongFm::StepNoticeMarks(bool next)
{
    const TPageStoreRollback keepPage;
    TOLinesSet markObjects;
    const QList<TLine> marks =
        NoticeSectionMarks(GetOlinesSetOfUseTypeInFrame(Olines, kArrowKind), Olines, &markObjects);
    TStringGridData t = GridFromTableWidget(*StringGrid4);
    QList<TLine> moved;
    if (!RunFormCommand([&] { moved = ::StepNoticeMarks(marks, Olines, next, t); }))
        return false;
    // Only the marks leave the page; other arrows in the frame stay.
    for (qsizetype i = 1; i < markObjects.size(); ++i)
        DeleteMylinesOlinesOfLine(markObjects[i][1]);
    TOLines lines{TLine()};
    lines.append(moved);
    AppendOlinesLinesAsOlinesToMylines(lines);
    GridToTableWidget(t, *StringGrid4);
    if (IWindowHost* host = ActiveWindowHost())
        host->RedrawActivePage();
    return true;
}

bool TShiGongFm::Button13Click()
{
    TStringGridData t = GridFromTableWidget(*StringGrid4);
    if (!RunFormCommand([&] { FillNoticeCamber(t, GridFromTableWidget(*StringGrid1)); }))
        return false;
    GridToTableWidget(t, *StringGrid4);
    return true;
}

bool TShiGongFm::Button14Click()
{
    if (RadioGroup1[1]->isChecked()) {
        ShowMessageBox(QStringLiteral("当前对象必须处于不考虑预拱度显示状态"), MB_OK | MB_ICONWARNING,
                       QStringLiteral(" "));
        return false;
    }
    if (!RunFormCommand([&] {
            const QList<TNoticeValues> notices =
                FormworkNoticeValues(GridFromTableWidget(*StringGrid4), Olines,
                                     {Edit6->text(), Edit8->text(), Edit9->text()}, QDate::currentDate());
            for (const TNoticeValues& v : notices) {
                const QString path = NewExportFilePath(QStringLiteral("立模标高通知单"), QStringLiteral("docx"));
                FormworkNoticeDocument(v).SaveToFile(path);
                ShowExportedFile(path);
            }
        }))
        return false;
    return Button4Click();
}

void InstallShiGongEditor() { RegisterModalFormEditor<TShiGongFm>(QStringLiteral("TShiGongFm")); }
void UninstallShiGongEditor() { UnregisterObjectEditor(QStringLiteral("TShiGongFm")); }
