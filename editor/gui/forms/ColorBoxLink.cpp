#include "forms/ColorBoxLink.h"

#include "objects/LineStyleNames.h"

#include <QComboBox>
#include <QPixmap>

namespace {

// The swatch of a Windows colour value (blue in the high byte).
QIcon swatch(TColor c)
{
    QPixmap p(16, 12);
    p.fill(QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
    return QIcon(p);
}

} // namespace

TColorBoxLink::TColorBoxLink(QObject* owner) : QStyledItemDelegate(owner) {}

QWidget* TColorBoxLink::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QStringLiteral("ColorBox"));
    for (const QString& name : LineColorNames())
        box->addItem(swatch(StrToLineColor(name)), name);
    return box;
}

void TColorBoxLink::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    SetEditorValue(editor, index.data(Qt::EditRole).toString());
}

void TColorBoxLink::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    model->setData(index, GetEditorValue(editor), Qt::EditRole);
}

void TColorBoxLink::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}

QString TColorBoxLink::GetEditorValue(const QWidget* editor)
{
    const auto* box = qobject_cast<const QComboBox*>(editor);
    return box ? box->currentText() : QString();
}

void TColorBoxLink::SetEditorValue(QWidget* editor, const QString& name)
{
    auto* box = qobject_cast<QComboBox*>(editor);
    if (!box)
        return;
    const int i = box->findText(name.isEmpty() ? QStringLiteral("clBlack") : name);
    box->setCurrentIndex(i >= 0 ? i : box->findText(QStringLiteral("clBlack")));
}
