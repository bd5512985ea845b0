#pragma once
// The in-place editor of colour cells in the forms' grids: a combo box of the
// named colours ("clBlack", "clRed", …) with a swatch each. The cell holds the
// colour's name.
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

    // The name the combo box shows as selected.
    static QString GetEditorValue(const QWidget* editor);
    static void SetEditorValue(QWidget* editor, const QString& name);
};
