#include "LayerEditFrm.h"

#include "PluginRegister.h"
#include "forms/ColorBoxLink.h"
#include "persist/ColorText.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "forms/DialogSupport.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

namespace {

enum
{
    colNo,
    colName,
    colHeight,
    colColor,
};

const QString kDefaultColor = QStringLiteral("clRed");

QString Quoted(const QString& s) { return QLatin1Char('"') + s + QLatin1Char('"'); }

QString CellText(const QTableWidget& grid, int row, int col)
{
    const QTableWidgetItem* item = grid.item(row, col);
    return item ? item->text() : QString();
}

void SetCellText(QTableWidget& grid, int row, int col, const QString& text)
{
    QTableWidgetItem* item = grid.item(row, col);
    if (!item) {
        item = new QTableWidgetItem;
        if (col == colNo)
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        grid.setItem(row, col, item);
    }
    item->setText(text);
}

void Warn(const QString& text) { ShowMessageBox(text, MB_OK | MB_ICONWARNING, GetHostAppTitle()); }

} // namespace

QString LayerHeightText(double height)
{
    QString s = FormatFixed(height, 3);
    if (s.startsWith(QLatin1String("0.")))
        s.remove(0, 1);
    else if (s.startsWith(QLatin1String("-0.")))
        s.remove(1, 1);
    return s;
}

TfrmLayerEdit::TfrmLayerEdit(TLayerList& list, std::function<void()> onConfirmed, QWidget* parent)
    : QDialog(parent), Flist(list), FOnConfirmed(std::move(onConfirmed))
{
    setObjectName(QStringLiteral("frmLayerEdit"));
    setWindowTitle(QStringLiteral("层编辑"));
    Flist_Grid = new QTableWidget(0, 4, this);
    Flist_Grid->setObjectName(QStringLiteral("LayerGrid"));
    Flist_Grid->setHorizontalHeaderLabels(
        {QStringLiteral("序号"), QStringLiteral("名称"), QStringLiteral("层厚"), QStringLiteral("颜色")});
    Flist_Grid->verticalHeader()->hide();
    Flist_Grid->setItemDelegateForColumn(colColor, new TColorBoxLink(Flist_Grid));
    connect(Flist_Grid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (!FUpdating && item->column() == colColor)
            PaintColorCell(item->row());
    });

    FCountEdit = new QSpinBox(this);
    FCountEdit->setObjectName(QStringLiteral("CountEdit"));
    FCountEdit->setRange(0, 100);
    connect(FCountEdit, &QSpinBox::valueChanged, this, [this](int n) {
        if (!FUpdating)
            SetRowCount(n);
    });

    auto button = [this](const QString& caption, auto slot) {
        auto* b = new QPushButton(caption, this);
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("层数："), this));
    top->addWidget(FCountEdit);
    top->addWidget(button(QStringLiteral("追加"), [this] { AppendRow(); }));
    top->addWidget(button(QStringLiteral("插入"), [this] { InsertRow(); }));
    top->addWidget(button(QStringLiteral("删除"), [this] { DeleteRow(); }));
    top->addStretch();
    auto* bottom = ButtonRow({button(QStringLiteral("确定(&O)"), [this] { Confirm(); }),
                              button(QStringLiteral("关闭(&C)"), [this] { reject(); })});
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(Flist_Grid);
    layout->addLayout(bottom);
    resize(420, 320);

    LoadFromList();
}

void TfrmLayerEdit::LoadFromList()
{
    FUpdating = true;
    Flist_Grid->setRowCount(Flist.Count());
    for (int i = 0; i < Flist.Count(); ++i) {
        SetCellText(*Flist_Grid, i, colName, Flist[i].Name);
        SetCellText(*Flist_Grid, i, colHeight, LayerHeightText(Flist[i].Height));
        SetCellText(*Flist_Grid, i, colColor, ColorToString(Flist[i].Color));
    }
    FCountEdit->setValue(Flist.Count());
    FUpdating = false;
    Renumber();
}

void TfrmLayerEdit::InitRow(int row)
{
    SetCellText(*Flist_Grid, row, colName, QString());
    SetCellText(*Flist_Grid, row, colHeight, QString());
    SetCellText(*Flist_Grid, row, colColor, kDefaultColor);
}

void TfrmLayerEdit::Renumber()
{
    FUpdating = true;
    for (int i = 0; i < Flist_Grid->rowCount(); ++i) {
        SetCellText(*Flist_Grid, i, colNo, QString::number(i + 1));
        if (CellText(*Flist_Grid, i, colColor).trimmed().isEmpty())
            SetCellText(*Flist_Grid, i, colColor, kDefaultColor);
        PaintColorCell(i);
    }
    if (FCountEdit->value() != Flist_Grid->rowCount())
        FCountEdit->setValue(Flist_Grid->rowCount());
    FUpdating = false;
}

void TfrmLayerEdit::PaintColorCell(int row)
{
    QTableWidgetItem* item = Flist_Grid->item(row, colColor);
    if (!item)
        return;
    if (item->text().trimmed().isEmpty()) {
        const bool was = FUpdating;
        FUpdating = true;
        item->setText(kDefaultColor);
        FUpdating = was;
    }
    TColor c = 0;
    if (TryStringToColor(item->text().trimmed(), c) && c >= 0 && c <= 0xFFFFFF)
        item->setBackground(QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
    else
        item->setBackground(QBrush());
}

void TfrmLayerEdit::SetRowCount(int count)
{
    const int old = Flist_Grid->rowCount();
    FUpdating = true;
    Flist_Grid->setRowCount(count);
    for (int i = old; i < count; ++i)
        InitRow(i);
    FUpdating = false;
    Renumber();
}

int TfrmLayerEdit::RowCount() const { return Flist_Grid->rowCount(); }

void TfrmLayerEdit::AppendRow() { SetRowCount(Flist_Grid->rowCount() + 1); }

void TfrmLayerEdit::InsertRow()
{
    const int row = std::max(0, Flist_Grid->currentRow());
    FUpdating = true;
    Flist_Grid->insertRow(std::min(row, Flist_Grid->rowCount()));
    InitRow(std::min(row, Flist_Grid->rowCount() - 1));
    FUpdating = false;
    Renumber();
}

void TfrmLayerEdit::DeleteRow()
{
    const int row = Flist_Grid->currentRow();
    if (row < 0 || row >= Flist_Grid->rowCount())
        return;
    Flist_Grid->removeRow(row);
    Renumber();
}

bool TfrmLayerEdit::Confirm()
{
    const int n = Flist_Grid->rowCount();
    TLayerList rebuilt;
    rebuilt.SetTopH(Flist.TopH());
    for (int i = 0; i < n; ++i) {
        const QString heightText = CellText(*Flist_Grid, i, colHeight).trimmed();
        double height = 0;
        if (!TryStrToFloat(heightText, height)) {
            Warn(QStringLiteral("第%1行2列").arg(i + 1) + Quoted(heightText) +
                 QStringLiteral("不是一个数值，请修改！"));
            return false;
        }
        const QString colorText = CellText(*Flist_Grid, i, colColor).trimmed();
        TColor color = 0;
        if (!TryStringToColor(colorText, color)) {
            Warn(QStringLiteral("第%1行3列").arg(i + 1) + Quoted(colorText) +
                 QStringLiteral("不是一个颜色值，请修改！"));
            return false;
        }
        const QString name = CellText(*Flist_Grid, i, colName).trimmed();
        // An element without a layer name stands in no layer, so a layer
        // needs a name of its own.
        if (name.isEmpty()) {
            Warn(QStringLiteral("第%1行1列的层名称为空，请修改！").arg(i + 1));
            return false;
        }
        if (rebuilt.GetLayerByName(name)) {
            Warn(Quoted(name) + QStringLiteral("层已经存在，请修改其名称！"));
            return false;
        }
        rebuilt.Add({name, height, color, 0});
    }
    // Only a list whose every row is good replaces the model's layers.
    Flist = rebuilt;
    if (FOnConfirmed)
        FOnConfirmed();
    done(1);
    return true;
}
