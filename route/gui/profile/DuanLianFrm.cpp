#include "DuanLianFrm.h"
#include "kernel/KFormNumber.h"
#include "RouteHelp.h"

#include "forms/DialogSupport.h"
#include "forms/ShellDialogsForm.h"
#include "formhost/FormEditorWiring.h"
#include "formhost/WindowHost.h"
#include "formhost/FormRunner.h"

#include "excel/GridExchange.h"
#include "forms/GridWidgetAdapter.h"
#include "kinds/ObjectDispatcher.h"
#include "profile/DuanLianTable.h"
#include "records/GEOUnit.h"
#include "records/MessageBox.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// Rows numbered 1, 2, ...; the columns keep their headings.
void HeadGrid(QTableWidget& grid)
{
    NumberTableWidgetHeaders(grid);
    grid.setHorizontalHeaderLabels({QStringLiteral("断链（等号）前桩号"), QStringLiteral("断链（等号）后桩号")});
}
} // namespace

TDuanLian_Frm::TDuanLian_Frm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("断链数据"));
    setObjectName(QStringLiteral("TDuanLian_Frm"));
    auto* root = new QVBoxLayout(this);
    auto* pages = new QTabWidget(this);
    root->addWidget(pages);
    auto* page = new QWidget;
    pages->addTab(page, QStringLiteral("断链"));
    auto* layout = new QVBoxLayout(page);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("断链数：")));
    SpinEdit1 = new QSpinBox(page);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    SpinEdit1->setRange(1, 10000);
    SpinEdit1->setValue(1);
    top->addWidget(SpinEdit1);
    top->addStretch();
    layout->addLayout(top);
    StringGrid1 = new QTableWidget(1, 2, page);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    for (int c = 0; c < 2; ++c) {
        auto* item = new QTableWidgetItem(QStringLiteral("0"));
        item->setTextAlignment(Qt::AlignCenter);
        StringGrid1->setItem(0, c, item);
    }
    HeadGrid(*StringGrid1);
    layout->addWidget(StringGrid1);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(new QLabel(QStringLiteral("断链名称：")));
    Edit1 = new QLineEdit(page);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    nameRow->addWidget(Edit1);
    layout->addLayout(nameRow);

    Button1 = new QPushButton(QStringLiteral("确定(&O)"), this);
    Button2 = new QPushButton(QStringLiteral("关闭(&C)"), this);
    Button3 = new QPushButton(QStringLiteral(" 帮助(&H)"), this);
    QObject::connect(Button3, &QPushButton::clicked, this, [] { ShowFormHelp(kRouteHelp); });
    root->addLayout(ButtonRow({Button1, Button2, Button3}));

    PopupMenu1 = new QMenu(this);
    connect(PopupMenu1->addAction(QStringLiteral("在Excel中编辑")), &QAction::triggered, this,
            [this] { Excel1Click(); });
    connect(PopupMenu1->addAction(QStringLiteral("导出Excel")), &QAction::triggered, this, [this] { Excel2Click(); });
    connect(PopupMenu1->addAction(QStringLiteral("Excel导入")), &QAction::triggered, this, [this] { Excel3Click(); });
    StringGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(StringGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(StringGrid1->viewport()->mapToGlobal(p)); });

    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this] { SpinEdit1Change(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { reject(); });
}

void TDuanLian_Frm::SpinEdit1Change()
{
    StringGrid1->setRowCount(SpinEdit1->value());
    HeadGrid(*StringGrid1);
}

void TDuanLian_Frm::FormIntitialLize()
{
    if (Olines.size() < 2)
        return;
    Edit1->setText(GetString(Olines[1].lineStr, QStringLiteral("Name=")));
    ID = GetString(Olines[1].lineStr, QStringLiteral("ID="));
    TStringGridData grid;
    if (!LoadDuanLianGrid(Olines, grid))
        return;
    GridToTableWidget(grid, *StringGrid1);
    HeadGrid(*StringGrid1);
    const QSignalBlocker block(SpinEdit1);
    SpinEdit1->setValue(grid.RowCount() - 1);
}

bool TDuanLian_Frm::Button1Click()
{
    TStringGridData grid = GridFromTableWidget(*StringGrid1);
    TOLines built;
    try {
        // Empty chainage cells read "0" in the dialog as well.
        // A chainage typed in the K form is its number.
        for (int r = 1; r < grid.RowCount(); ++r)
            for (int c = 1; c <= 2; ++c)
                if (grid.Cells(c, r).trimmed().isEmpty())
                    grid.SetCells(c, r, QStringLiteral("0"));
                else
                    grid.SetCells(c, r, KFormAsNumber(grid.Cells(c, r)));
        GridToTableWidget(grid, *StringGrid1);
        HeadGrid(*StringGrid1);
        // Each chainage a number of the project's range, refused by its cell.
        for (int r = 0; r < StringGrid1->rowCount(); ++r)
            for (int c = 0; c < 2; ++c)
                TableCellNumber(StringGrid1, r, c);
        CheckDuanLianName(Edit1->text(), Olines);
        built = BuildDuanLianObject(grid, Edit1->text(), ID);
    } catch (const TarvolaError& e) {
        ShowMessageBox(e.message());
        return false;
    }
    Olines = built;
    accept();
    return true;
}

void TDuanLian_Frm::Excel1Click()
{
    TStringGridData grid = GridFromTableWidget(*StringGrid1);
    if (!EditGridInFileEditFrm(grid, 0, 0, 0, this))
        return;
    GridToTableWidget(grid, *StringGrid1);
    const QSignalBlocker block(SpinEdit1);
    SpinEdit1->setValue(std::max(1, grid.RowCount() - 1));
    HeadGrid(*StringGrid1);
}

void TDuanLian_Frm::Excel2Click() { ShowGridInExcel(GridFromTableWidget(*StringGrid1), 0, 0); }

void TDuanLian_Frm::Excel3Click()
{
    const QString file = QFileDialog::getOpenFileName(this, QStringLiteral("由Excel导入"), QString(),
                                                      QStringLiteral("Excel97-2003文件 (*.xls);;Excel文件 (*.xlsx)"));
    if (file.isEmpty())
        return;
    try {
        TStringGridData grid = GridFromTableWidget(*StringGrid1);
        ImportGridFromXls(grid, file, 0, 0, grid.ColCount());
        GridToTableWidget(grid, *StringGrid1);
        const QSignalBlocker block(SpinEdit1);
        SpinEdit1->setValue(std::max(1, grid.RowCount() - 1));
        HeadGrid(*StringGrid1);
    } catch (const TarvolaError& e) {
        ShowMessageBox(e.message());
    }
}

void RunNewDuanLianTable()
{
    TDuanLian_Frm fm;
    fm.Edit1->setText(NewDuanLianName());
    fm.ID = NewDuanLianId();
    fm.FormIntitialLize();
    if (ShowFormModal(fm) != QDialog::Accepted || fm.Olines.size() < 2)
        return;
    const TUserDefRect box = TOlinesHelper::GetLimit(fm.Olines);
    const TUserDefPoint centre{(box.Left + box.Right) / 2, (box.Bottom + box.Top) / 2};
    if (ObjectDispatchHost().BeginPlacement)
        ObjectDispatchHost().BeginPlacement(fm.Olines, centre);
}

void InstallDuanLianEditor() { RegisterModalFormEditor<TDuanLian_Frm>(QStringLiteral("TDuanLian_Frm")); }
