#pragma once
// The in-place editor of colour cells in the forms' grids: a combo box of the
// named colours with a swatch each, shown by their Chinese names ("黑色",
// "红色", …). The cell holds the colour's stored name ("clBlack", "clRed").
#include <QStyledItemDelegate>

class TColorBoxLink : public QStyledItemDelegate
{
public:
    explicit TColorBoxLink(QObject* owner = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // Selects the colour the cell names; "clBlack" for an empty cell.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    // The selected colour's name.
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

    // A cell shows the Chinese name of the colour it holds.
    QString displayText(const QVariant& value, const QLocale& locale) const override;

    // The stored name of the colour the combo box shows as selected.
    static QString GetEditorValue(const QWidget* editor);
    static void SetEditorValue(QWidget* editor, const QString& name);
    // The Chinese name of a stored colour name; an unknown name as it is.
    static QString Caption(const QString& name);
};
