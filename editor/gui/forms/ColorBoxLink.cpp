#include "forms/ColorBoxLink.h"

#include "objects/LineStyleNames.h"

#include <QComboBox>
#include <QPixmap>

#include <utility>

namespace {

// The swatch of a Windows colour value (blue in the high byte).
QIcon swatch(TColor c)
{
    QPixmap p(16, 12);
    p.fill(QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
    return QIcon(p);
}

const std::pair<const char*, const char16_t*> kCaptions[] = {
    {"clBlack", u"黑色"},  {"clNavy", u"藏青"},    {"clBlue", u"蓝色"},    {"clMaroon", u"栗色"},  {"clGray", u"灰色"},
    {"clDkGray", u"深灰"}, {"clOlive", u"橄榄绿"}, {"clFuchsia", u"紫红"}, {"clPurple", u"紫色"},  {"clRed", u"红色"},
    {"clGreen", u"绿色"},  {"clSilver", u"银灰"},  {"clLtGray", u"浅灰"},  {"clLime", u"亮绿"},    {"clTeal", u"青色"},
    {"clWhite", u"白色"},  {"clYellow", u"黄色"},  {"clAqua", u"浅青"},    {"clSkyBlue", u"天蓝"},
};

} // namespace

QString TColorBoxLink::Caption(const QString& name)
{
    for (const auto& [n, caption] : kCaptions)
        if (name == QLatin1String(n))
            return QString::fromUtf16(caption);
    return name;
}

TColorBoxLink::TColorBoxLink(QObject* owner) : QStyledItemDelegate(owner) {}

QWidget* TColorBoxLink::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QStringLiteral("ColorBox"));
    for (const QString& name : LineColorNames())
        box->addItem(swatch(StrToLineColor(name)), Caption(name), name);
    return box;
}

QString TColorBoxLink::displayText(const QVariant& value, const QLocale& locale) const
{
    return Caption(QStyledItemDelegate::displayText(value, locale));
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
    return box ? box->currentData().toString() : QString();
}

void TColorBoxLink::SetEditorValue(QWidget* editor, const QString& name)
{
    auto* box = qobject_cast<QComboBox*>(editor);
    if (!box)
        return;
    const int i = box->findData(name.isEmpty() ? QStringLiteral("clBlack") : name);
    box->setCurrentIndex(i >= 0 ? i : box->findData(QStringLiteral("clBlack")));
}
