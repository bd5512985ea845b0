#include "forms/GridFrm.h"

#include "forms/DialogSupport.h"
#include "excel/GridExchange.h"
#include "forms/ShellDialogsForm.h"
#include "forms/EditorDialog.h"
#include "forms/GridWidgetAdapter.h"
#include "kernel/LineOffset.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/TarvolaError.h"
#include "table/GridWorkbook.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <QDateTime>

const QString TGrid_Frm::kSheetName = QStringLiteral("Tarvola输出报表");

namespace {

struct NamedColor
{
    const char16_t* name;
    TColor color;
};
const NamedColor kColors[] = {
    {u"黑色", 0x000000}, {u"褐红", 0x000080}, {u"绿色", 0x008000}, {u"橄榄绿", 0x008080},
    {u"深蓝", 0x800000}, {u"紫色", 0x800080}, {u"蓝绿", 0x808000}, {u"灰色", 0x808080},
    {u"银色", 0xC0C0C0}, {u"红色", 0x0000FF}, {u"浅绿", 0x00FF00}, {u"黄色", 0x00FFFF},
    {u"蓝色", 0xFF0000}, {u"紫红", 0xFF00FF}, {u"浅蓝", 0xFFFF00}, {u"白色", 0xFFFFFF},
};

QLineEdit* Edit(QWidget* parent, const QString& name, const QString& text)
{
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(name);
    return e;
}

// Every cell of the grid centred, also the ones the user types into.
class TCentredDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->displayAlignment = Qt::AlignCenter;
    }
};

QString Fixed4(double v) { return FormatFixed(v, 4); }

} // namespace

QComboBox* NewColorBox(QWidget* parent, const QString& name)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    for (const NamedColor& c : kColors) {
        QPixmap swatch(12, 12);
        swatch.fill(QColor(int(c.color & 0xFF), int((c.color >> 8) & 0xFF), int((c.color >> 16) & 0xFF)));
        box->addItem(QIcon(swatch), QString::fromUtf16(c.name), QVariant::fromValue<qint64>(c.color));
    }
    return box;
}

void SetColorBoxValue(QComboBox* box, TColor color)
{
    int index = box->findData(QVariant::fromValue<qint64>(color));
    if (index < 0) {
        box->addItem(QStringLiteral("自定义"), QVariant::fromValue<qint64>(color));
        index = box->count() - 1;
    }
    box->setCurrentIndex(index);
}

TColor ColorBoxValue(const QComboBox* box) { return TColor(box->currentData().toLongLong()); }

TGrid_Frm::TDialogs& TGrid_Frm::Dialogs()
{
    static TDialogs d;
    return d;
}

QString TGrid_Frm::EditWorkbookPath() { return GridOutputWorkbookPath(QStringLiteral("TarvolaXlsTLBZ.xlsx")); }

QString TGrid_Frm::OutputWorkbookPath() { return GridOutputWorkbookPath(QStringLiteral("TarvolaXls.xlsx")); }

TGrid_Frm::TGrid_Frm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Grid_Frm"));
    setWindowTitle(QStringLiteral("表格处理"));
    resize(640, 480);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));

    // Page "表格设计".
    auto* design = new QWidget;
    AdvStringGrid1 = new QTableWidget(4, 4, design);
    AdvStringGrid1->setObjectName(QStringLiteral("AdvStringGrid1"));
    AdvStringGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    AdvStringGrid1->setItemDelegate(new TCentredDelegate(AdvStringGrid1));
    NumberTableWidgetHeaders(*AdvStringGrid1);
    connect(AdvStringGrid1, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        QMenu menu(this);
        menu.addAction(QStringLiteral("合并单元格"), this, [this] { MergeSelectedCells(); });
        menu.addAction(QStringLiteral("拆分单元格"), this, [this] { SplitSelectedCells(); });
        menu.exec(AdvStringGrid1->viewport()->mapToGlobal(p));
    });
    SpinEdit1 = new QSpinBox(design);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    SpinEdit1->setRange(1, 9999);
    SpinEdit1->setValue(AdvStringGrid1->rowCount());
    SpinEdit2 = new QSpinBox(design);
    SpinEdit2->setObjectName(QStringLiteral("SpinEdit2"));
    SpinEdit2->setRange(1, 999);
    SpinEdit2->setValue(AdvStringGrid1->columnCount());
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this] { SpinEdit1Change(); });
    connect(SpinEdit2, &QSpinBox::valueChanged, this, [this] { SpinEdit2Change(); });
    auto button = [this](QWidget* parent, const QString& text, const QString& name) {
        auto* b = new QPushButton(text, parent);
        b->setObjectName(name);
        b->setAutoDefault(false);
        return b;
    };
    Button4 = button(design, QStringLiteral("在Excel中编辑"), QStringLiteral("Button4"));
    Button5 = button(design, QStringLiteral("导出到Excel"), QStringLiteral("Button5"));
    Button6 = button(design, QStringLiteral("由Excel导入"), QStringLiteral("Button6"));
    Button7 = button(design, QStringLiteral("清空数据"), QStringLiteral("Button7"));
    auto* sizes = new QHBoxLayout;
    sizes->addWidget(new QLabel(QStringLiteral("行数："), design));
    sizes->addWidget(SpinEdit1);
    sizes->addWidget(new QLabel(QStringLiteral("列数："), design));
    sizes->addWidget(SpinEdit2);
    sizes->addStretch();
    for (QPushButton* b : {Button4, Button5, Button6, Button7})
        sizes->addWidget(b);
    auto* designLayout = new QVBoxLayout(design);
    designLayout->addWidget(AdvStringGrid1, 1);
    designLayout->addLayout(sizes);
    PageControl1->addTab(design, QStringLiteral("表格设计"));

    // Page "格式设计".
    auto* format = new QWidget;
    auto* sizeGroup = new QGroupBox(QStringLiteral("尺寸及颜色"), format);
    Edit1 = Edit(sizeGroup, QStringLiteral("Edit1"), QStringLiteral("1"));
    Edit2 = Edit(sizeGroup, QStringLiteral("Edit2"), QStringLiteral("1.2"));
    Edit3 = Edit(sizeGroup, QStringLiteral("Edit3"), QStringLiteral("5"));
    Edit4 = Edit(sizeGroup, QStringLiteral("Edit4"), QStringLiteral("1"));
    ColorBox1 = NewColorBox(sizeGroup, QStringLiteral("ColorBox1"));
    ColorBox2 = NewColorBox(sizeGroup, QStringLiteral("ColorBox2"));
    CheckBox1 = new QCheckBox(QStringLiteral("自动调整列宽"), sizeGroup);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox3 = new QCheckBox(QStringLiteral("修改字体颜色"), sizeGroup);
    CheckBox3->setObjectName(QStringLiteral("CheckBox3"));
    auto* sizeForm = new QGridLayout(sizeGroup);
    sizeForm->addWidget(new QLabel(QStringLiteral("字体大小："), sizeGroup), 0, 0);
    sizeForm->addWidget(Edit1, 0, 1);
    sizeForm->addWidget(new QLabel(QStringLiteral("缺省行高："), sizeGroup), 0, 2);
    sizeForm->addWidget(Edit2, 0, 3);
    sizeForm->addWidget(new QLabel(QStringLiteral("缺省列宽："), sizeGroup), 1, 0);
    sizeForm->addWidget(Edit3, 1, 1);
    sizeForm->addWidget(new QLabel(QStringLiteral("全局比例："), sizeGroup), 1, 2);
    sizeForm->addWidget(Edit4, 1, 3);
    sizeForm->addWidget(new QLabel(QStringLiteral("文字颜色："), sizeGroup), 2, 0);
    sizeForm->addWidget(ColorBox1, 2, 1);
    sizeForm->addWidget(new QLabel(QStringLiteral("线条颜色："), sizeGroup), 2, 2);
    sizeForm->addWidget(ColorBox2, 2, 3);
    sizeForm->addWidget(CheckBox1, 3, 0, 1, 2);
    sizeForm->addWidget(CheckBox3, 3, 2, 1, 2);

    auto* titleGroup = new QGroupBox(QStringLiteral("表头及表尾设计"), format);
    Edit5 = Edit(titleGroup, QStringLiteral("Edit5"), QString());
    ColorBox3 = NewColorBox(titleGroup, QStringLiteral("ColorBox3"));
    Edit8 = Edit(titleGroup, QStringLiteral("Edit8"), QStringLiteral("1"));
    auto* head = new QGroupBox(QStringLiteral("表头设计"), titleGroup);
    Edit7 = Edit(head, QStringLiteral("Edit7"), QString());
    ColorBox4 = NewColorBox(head, QStringLiteral("ColorBox4"));
    Edit9 = Edit(head, QStringLiteral("Edit9"), QString());
    ColorBox5 = NewColorBox(head, QStringLiteral("ColorBox5"));
    Edit11 = Edit(head, QStringLiteral("Edit11"), QString());
    ColorBox6 = NewColorBox(head, QStringLiteral("ColorBox6"));
    Edit14 = Edit(head, QStringLiteral("Edit14"), QStringLiteral("1"));
    auto* foot = new QGroupBox(QStringLiteral("表尾设计"), titleGroup);
    Edit13 = Edit(foot, QStringLiteral("Edit13"), QString());
    ColorBox7 = NewColorBox(foot, QStringLiteral("ColorBox7"));
    Edit15 = Edit(foot, QStringLiteral("Edit15"), QString());
    ColorBox8 = NewColorBox(foot, QStringLiteral("ColorBox8"));
    Edit17 = Edit(foot, QStringLiteral("Edit17"), QString());
    ColorBox9 = NewColorBox(foot, QStringLiteral("ColorBox9"));
    Edit6 = Edit(foot, QStringLiteral("Edit6"), QStringLiteral("1"));
    auto row3 = [](QGroupBox* g, QLineEdit* a, QComboBox* ca, QLineEdit* b, QComboBox* cb, QLineEdit* c, QComboBox* cc,
                   const QString& sizeLabel, QLineEdit* size) {
        auto* l = new QGridLayout(g);
        l->addWidget(new QLabel(QStringLiteral("左侧："), g), 0, 0);
        l->addWidget(a, 0, 1);
        l->addWidget(ca, 0, 2);
        l->addWidget(new QLabel(QStringLiteral("中间："), g), 1, 0);
        l->addWidget(b, 1, 1);
        l->addWidget(cb, 1, 2);
        l->addWidget(new QLabel(QStringLiteral("右侧："), g), 2, 0);
        l->addWidget(c, 2, 1);
        l->addWidget(cc, 2, 2);
        l->addWidget(new QLabel(sizeLabel, g), 3, 0);
        l->addWidget(size, 3, 1);
    };
    row3(head, Edit7, ColorBox4, Edit9, ColorBox5, Edit11, ColorBox6, QStringLiteral("表头字体大小："), Edit14);
    row3(foot, Edit13, ColorBox7, Edit15, ColorBox8, Edit17, ColorBox9, QStringLiteral("表尾字体大小："), Edit6);
    auto* titleLayout = new QGridLayout(titleGroup);
    titleLayout->addWidget(new QLabel(QStringLiteral("总标题："), titleGroup), 0, 0);
    titleLayout->addWidget(Edit5, 0, 1);
    titleLayout->addWidget(ColorBox3, 0, 2);
    titleLayout->addWidget(new QLabel(QStringLiteral("总标题字体大小："), titleGroup), 1, 0);
    titleLayout->addWidget(Edit8, 1, 1);
    titleLayout->addWidget(head, 2, 0, 1, 3);
    titleLayout->addWidget(foot, 3, 0, 1, 3);
    auto* formatLayout = new QVBoxLayout(format);
    formatLayout->addWidget(sizeGroup);
    formatLayout->addWidget(titleGroup);
    formatLayout->addStretch();
    PageControl1->addTab(format, QStringLiteral("格式设计"));

    Button1 = button(this, QStringLiteral("确定"), QStringLiteral("Button1"));
    Button2 = button(this, QStringLiteral("关闭"), QStringLiteral("Button2"));
    Button3 = button(this, QStringLiteral("帮助"), QStringLiteral("Button3"));
    QObject::connect(Button3, &QPushButton::clicked, this, [] { ShowFormHelp(kDrawingHelp); });
    auto* buttons = ButtonRow({Button1, Button2, Button3});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1, 1);
    layout->addLayout(buttons);

    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
    connect(Button7, &QPushButton::clicked, this, [this] { Button7Click(); });
}

TStringGridData TGrid_Frm::GridData() const { return GridFromTableWidget(*AdvStringGrid1); }

void TGrid_Frm::SetGridData(const TStringGridData& grid)
{
    const QSignalBlocker b1(SpinEdit1), b2(SpinEdit2);
    GridToTableWidget(grid, *AdvStringGrid1);
    SpinEdit1->setValue(AdvStringGrid1->rowCount());
    SpinEdit2->setValue(AdvStringGrid1->columnCount());
}

void TGrid_Frm::FormInitialize()
{
    PageControl1->setCurrentIndex(0);
    if (High(Olines) > 0) {
        Grid1.SetGridOlines(Olines);
        TStringGridData grid;
        Grid1.ExportToAdvstringGrid(grid, 1, 1, true);
        SetGridData(grid);
        Edit1->setText(Fixed4(Grid1.TextH()));
        Edit2->setText(Fixed4(Grid1.DefaultRowHeight()));
        Edit3->setText(Fixed4(Grid1.DefaultColWidth()));
        SetColorBoxValue(ColorBox1, Grid1.TextColor());
        SetColorBoxValue(ColorBox2, Grid1.LineColor());
        Edit5->setText(Grid1.Title(1).Title);
        Edit8->setText(Fixed4(Grid1.Title(1).TextH));
        SetColorBoxValue(ColorBox3, Grid1.Title(1).Color);
        Edit14->setText(Fixed4(Grid1.Title(2).TextH));
        Edit6->setText(Fixed4(Grid1.Title(5).TextH));
        const std::pair<QLineEdit*, QComboBox*> fields[] = {{Edit7, ColorBox4},  {Edit9, ColorBox5},
                                                            {Edit11, ColorBox6}, {Edit13, ColorBox7},
                                                            {Edit15, ColorBox8}, {Edit17, ColorBox9}};
        for (int s = 2; s <= 7; ++s) {
            fields[s - 2].first->setText(Grid1.Title(s).Title);
            SetColorBoxValue(fields[s - 2].second, Grid1.Title(s).Color);
        }
        AdvStringGrid1->resizeColumnsToContents();
    }
    {
        const QSignalBlocker b1(SpinEdit1), b2(SpinEdit2);
        SpinEdit1->setValue(AdvStringGrid1->rowCount());
        SpinEdit2->setValue(AdvStringGrid1->columnCount());
    }
}

void TGrid_Frm::SpinEdit1Change()
{
    AdvStringGrid1->setRowCount(SpinEdit1->value());
    NumberTableWidgetHeaders(*AdvStringGrid1);
}

void TGrid_Frm::SpinEdit2Change()
{
    AdvStringGrid1->setColumnCount(SpinEdit2->value());
    NumberTableWidgetHeaders(*AdvStringGrid1);
}

void TGrid_Frm::Button7Click() { SetGridData(TStringGridData(2, 2)); }

void TGrid_Frm::MergeSelectedCells()
{
    const QList<QTableWidgetSelectionRange> ranges = AdvStringGrid1->selectedRanges();
    if (ranges.isEmpty())
        return;
    const QTableWidgetSelectionRange& r = ranges.first();
    if (r.rowCount() > 1 || r.columnCount() > 1)
        AdvStringGrid1->setSpan(r.topRow(), r.leftColumn(), r.rowCount(), r.columnCount());
}

void TGrid_Frm::SplitSelectedCells()
{
    const int r = AdvStringGrid1->currentRow(), c = AdvStringGrid1->currentColumn();
    if (r >= 0 && c >= 0 && (AdvStringGrid1->rowSpan(r, c) > 1 || AdvStringGrid1->columnSpan(r, c) > 1))
        AdvStringGrid1->setSpan(r, c, 1, 1);
}

void TGrid_Frm::Button1Click()
{
    try {
        Grid1.ImportFromAdvstringGrid(GridData(), 1, 1);
        Grid1.SetTextH(FieldValue(Edit1, TFieldKind::Length));
        Grid1.SetDefaultRowHeight(FieldValue(Edit2, TFieldKind::Length));
        Grid1.SetDefaultColWidth(FieldValue(Edit3, TFieldKind::Length));
        const double centreH = FieldValue(Edit8, TFieldKind::Size), headH = FieldValue(Edit14, TFieldKind::Size),
                     footH = FieldValue(Edit6, TFieldKind::Size);
        const double scale = FieldValue(Edit4, TFieldKind::Length);
        Grid1.SetTitle(1, {Edit5->text(), centreH, 2, ColorBoxValue(ColorBox3)});
        const QLineEdit* texts[] = {Edit7, Edit9, Edit11, Edit13, Edit15, Edit17};
        const QComboBox* colors[] = {ColorBox4, ColorBox5, ColorBox6, ColorBox7, ColorBox8, ColorBox9};
        for (int s = 2; s <= 7; ++s)
            Grid1.SetTitle(
                s, {texts[s - 2]->text(), s <= 4 ? headH : footH, (s - 2) % 3 + 1, ColorBoxValue(colors[s - 2])});
        if (CheckBox3->isChecked())
            Grid1.SetTextColor(ColorBoxValue(ColorBox1));
        Grid1.SetLineColor(ColorBoxValue(ColorBox2));
        if (CheckBox1->isChecked())
            Grid1.AutoColSize();
        TOLines o = Grid1.GetGridOlines();
        if (scale != 1)
            o = ScaleTextLine(o, Grid1.LeftTopPoint, scale);
        Olines = o;
    } catch (const TarvolaError& e) {
        ShowMessageBox(e.message());
        return;
    }
    done(QDialog::Accepted);
}

void TGrid_Frm::Button2Click() { done(QDialog::Rejected); }

void TGrid_Frm::ImportWorkbook(const QString& path)
{
    TStringGridData sheet = ReadGridFromWorkbook(path, kSheetName);
    // The sheet's cells go to the grid from row 1 and column 1; merges of
    // the grid before are dropped.
    TStringGridData grid(sheet.ColCount() + 1, sheet.RowCount() + 1);
    for (int r = 0; r < sheet.RowCount(); ++r)
        for (int c = 0; c < sheet.ColCount(); ++c)
            grid.SetCells(c + 1, r + 1, sheet.Cells(c, r));
    for (const TGridSpan& s : sheet.Spans())
        grid.SetSpan(s.Row + 1, s.Col + 1, s.RowSpan, s.ColSpan);
    if (grid.RowCount() < 2 || grid.ColCount() < 2)
        throw TarvolaError(QStringLiteral("工作表“%1”中没有数据").arg(kSheetName));
    SetGridData(grid);
}

namespace {
// The grid's data cells (from row 1 and column 1) as a sheet from A1.
TStringGridData SheetOfGrid(const TStringGridData& grid)
{
    TStringGridData sheet(std::max(grid.ColCount() - 1, 0), std::max(grid.RowCount() - 1, 0));
    for (int r = 1; r < grid.RowCount(); ++r)
        for (int c = 1; c < grid.ColCount(); ++c)
            sheet.SetCells(c - 1, r - 1, grid.Cells(c, r));
    for (const TGridSpan& s : grid.Spans())
        if (s.Row >= 1 && s.Col >= 1)
            sheet.SetSpan(s.Row - 1, s.Col - 1, s.RowSpan, s.ColSpan);
    return sheet;
}
} // namespace

void TGrid_Frm::Button4Click()
{
    try {
        const QString path = EditWorkbookPath();
        WriteGridToWorkbook(path, kSheetName, SheetOfGrid(GridData()));
        const QDateTime written = QFileInfo(path).lastModified();
        // The workbook is edited in the document window; what the user saved
        // there comes back.
        if (!EditFileInFileEditFrm(path, kGridEditCaption, this, [](const QString& file) {
                OpenWorkbookFile(file);
                return true;
            }))
            return;
        if (QFileInfo(path).lastModified() == written)
            return;
        ImportWorkbook(path);
    } catch (const TarvolaError& e) {
        ShowMessageBox(e.message());
    }
}

void TGrid_Frm::Button5Click()
{
    try {
        const QString path = OutputWorkbookPath();
        WriteGridToWorkbook(path, kSheetName, SheetOfGrid(GridData()));
        OpenWorkbookFile(path);
    } catch (const TarvolaError& e) {
        ShowMessageBox(e.message());
    }
}

void TGrid_Frm::Button6Click()
{
    const QString title = QStringLiteral("由Excel导入");
    const QString filter = QStringLiteral("Excel文件 (*.xlsx *.xls)");
    const QString path = Dialogs().OpenFileName ? Dialogs().OpenFileName(this, title, filter)
                                                : QFileDialog::getOpenFileName(this, title, QString(), filter);
    if (path.isEmpty())
        return;
    try {
        ImportWorkbook(path);
    } catch (const TarvolaError& e) {
        ShowMessageBox(e.message());
    }
}

TOLines EditDrawGridOlines(const TOLines& olines, QWidget* parent)
{
    TGrid_Frm fm(parent);
    fm.Olines = olines;
    fm.FormInitialize();
    if (fm.exec() != QDialog::Accepted)
        return {};
    return fm.Olines;
}

TObjectEditorResult OpenGridFrmEditor(const TObjectEditorRequest&, const TOLines& olines)
{
    TGrid_Frm fm(QApplication::activeWindow());
    fm.Olines = olines;
    fm.FormInitialize();
    TObjectEditorResult r;
    r.ModalResult = fm.exec() == QDialog::Accepted ? mrOk : mrCancel;
    r.Olines = fm.Olines;
    return r;
}
