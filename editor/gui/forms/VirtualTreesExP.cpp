#include "forms/VirtualTreesExP.h"

#include <QApplication>
#include <QCursor>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTreeWidget>

namespace {
Qt::CheckState ToQt(TCheckState s)
{
    return s == csCheckedNormal ? Qt::Checked : s == csMixedNormal ? Qt::PartiallyChecked : Qt::Unchecked;
}
TCheckState FromQt(Qt::CheckState s)
{
    return s == Qt::Checked ? csCheckedNormal : s == Qt::PartiallyChecked ? csMixedNormal : csUncheckedNormal;
}

// The in-place editor of node values: a text box holding the value (string
// values only). Enter and Down store it and go on to the next visible node,
// Up to the previous one; losing the focus while the mouse is over the
// edited node keeps it open.
class TPropertyEditLink : public QStyledItemDelegate
{
public:
    TPropertyEditLink(TCheckAndEditorsVirtualTreeEx& owner, QTreeWidget* tree)
        : QStyledItemDelegate(tree), m_owner(owner), m_tree(tree)
    {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        const auto* data = m_owner.NodeData(m_tree->itemFromIndex(index));
        if (!data || data->ValueType != vtString)
            return nullptr;
        m_node = m_tree->itemFromIndex(index);
        auto* edit = new QLineEdit(parent);
        edit->setObjectName(QStringLiteral("PropertyEdit"));
        return edit;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        if (const auto* data = m_owner.NodeData(m_tree->itemFromIndex(index)))
            static_cast<QLineEdit*>(editor)->setText(data->Value);
    }
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override
    {
        m_owner.StoreEditedValue(m_tree->itemFromIndex(index), static_cast<QLineEdit*>(editor)->text());
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* editor = qobject_cast<QLineEdit*>(object);
        if (!editor)
            return QStyledItemDelegate::eventFilter(object, event);
        if (event->type() == QEvent::FocusOut && m_node) {
            const QPoint at = m_tree->viewport()->mapFromGlobal(QCursor::pos());
            if (m_tree->viewport()->rect().contains(at) && m_tree->itemAt(at) == m_node)
                return true;
        }
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool plain = !(key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
            const bool down = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Down;
            if (plain && (down || key->key() == Qt::Key_Up)) {
                QTreeWidgetItem* node = m_node;
                emit commitData(editor);
                emit closeEditor(editor, QAbstractItemDelegate::NoHint);
                if (QTreeWidgetItem* next = node ? (down ? m_tree->itemBelow(node) : m_tree->itemAbove(node)) : nullptr)
                    m_tree->setCurrentItem(next);
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    TCheckAndEditorsVirtualTreeEx& m_owner;
    QTreeWidget* m_tree;
    mutable QTreeWidgetItem* m_node = nullptr;
};
} // namespace

// ---- TCustomVirtualTreeEx -------------------------------------------------------------------

TCustomVirtualTreeEx::TCustomVirtualTreeEx(QObject* owner, QTreeWidget* tree) : QObject(owner) { FVirtualTree = tree; }

TCustomVirtualTreeEx::~TCustomVirtualTreeEx() = default;

void TCustomVirtualTreeEx::AssignVirtualTree(QTreeWidget* value)
{
    if (value != FVirtualTree)
        FVirtualTree = value;
}

TVirtualTreeNodeDataWithCheckAndEditors* TCustomVirtualTreeEx::NodeData(QTreeWidgetItem* node) const
{
    for (const TVirtualNodeRec& r : FNodeList)
        if (r.Node == node)
            return r.Data;
    return nullptr;
}

QTreeWidgetItem* TCustomVirtualTreeEx::AddNode(QTreeWidgetItem* parent,
                                               const TVirtualTreeNodeDataWithCheckAndEditors& data)
{
    if (!FVirtualTree)
        return nullptr;
    auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(FVirtualTree);
    m_data.push_back(std::make_unique<TVirtualTreeNodeDataWithCheckAndEditors>(data));
    FNodeList.push_back({node, m_data.back().get()});
    InitNode(node, data);
    return node;
}

void TCustomVirtualTreeEx::InitNode(QTreeWidgetItem* node, const TVirtualTreeNodeDataWithCheckAndEditors& data)
{
    node->setText(0, data.Caption);
    Qt::ItemFlags flags = node->flags() & ~Qt::ItemIsEditable;
    flags.setFlag(Qt::ItemIsUserCheckable, data.CheckType != ctNone);
    flags.setFlag(Qt::ItemIsUserTristate, data.CheckType == ctTriStateCheckBox);
    node->setFlags(flags);
    if (data.CheckType != ctNone)
        node->setCheckState(0, ToQt(data.CheckState));
}

QTreeWidgetItem* TCustomVirtualTreeEx::AddDataNode(QTreeWidgetItem* parent) { return AddNode(parent, {}); }

void TCustomVirtualTreeEx::Clear()
{
    FNodeList.clear();
    m_data.clear();
    if (FVirtualTree) {
        FVirtualTree->clear();
        FVirtualTree->setColumnCount(1);
        FVirtualTree->setHeaderLabels({QString()});
    }
}

void TCustomVirtualTreeEx::ExpandedTeeviewNode(QTreeWidgetItem* node, bool expanded)
{
    if (FVirtualTree && node)
        node->setExpanded(expanded);
}

// ---- TCheckVirtualTreeEx --------------------------------------------------------------------

TCheckVirtualTreeEx::TCheckVirtualTreeEx(QObject* owner, QTreeWidget* tree) : TCustomVirtualTreeEx(owner, nullptr)
{
    if (tree)
        TCheckVirtualTreeEx::AssignVirtualTree(tree);
}

void TCheckVirtualTreeEx::AssignVirtualTree(QTreeWidget* value)
{
    if (value == FVirtualTree && value)
        return;
    TCustomVirtualTreeEx::AssignVirtualTree(value);
    if (!value)
        return;
    // Check states clicked in the tree go back into the node data.
    connect(value, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* node, int) {
        if (auto* data = NodeData(node); data && data->CheckType != ctNone)
            data->CheckState = FromQt(node->checkState(0));
    });
}

namespace {
TVirtualTreeNodeDataWithCheckAndEditors NodeDataOf(const QString& caption, int tag, TCheckType checkType,
                                                   TCheckState checkState)
{
    TVirtualTreeNodeDataWithCheckAndEditors d;
    d.Caption = caption;
    d.Tag = tag;
    d.CheckType = checkType;
    d.CheckState = checkState;
    return d;
}
} // namespace

QTreeWidgetItem* TCheckVirtualTreeEx::AddNodeToTreeView(QTreeWidgetItem* parent, const QString& caption, int tag,
                                                        TCheckType checkType, TCheckState checkState)
{
    return AddNode(parent, NodeDataOf(caption, tag, checkType, checkState));
}

// ---- TCheckAndEditorsVirtualTreeEx ----------------------------------------------------------

TCheckAndEditorsVirtualTreeEx::TCheckAndEditorsVirtualTreeEx(QObject* owner, QTreeWidget* tree)
    : TCheckVirtualTreeEx(owner, nullptr)
{
    if (tree)
        AssignVirtualTree(tree);
}

void TCheckAndEditorsVirtualTreeEx::AssignVirtualTree(QTreeWidget* value)
{
    const bool changed = value != FVirtualTree;
    TCheckVirtualTreeEx::AssignVirtualTree(value);
    if (!value || !changed)
        return;
    value->setItemDelegate(new TPropertyEditLink(*this, value));
    value->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A node with a value starts editing when it becomes the current one.
    connect(value, &QTreeWidget::currentItemChanged, this, [this, value](QTreeWidgetItem* node) {
        const auto* data = NodeData(node);
        if (data && data->ValueType != vtNone)
            value->editItem(node, 0);
    });
}

QTreeWidgetItem* TCheckAndEditorsVirtualTreeEx::AddNodeToTreeView(QTreeWidgetItem* parent, const QString& caption,
                                                                  TVirtualTreeValueType valueType, const QString& value,
                                                                  int tag, TCheckType checkType, TCheckState checkState)
{
    TVirtualTreeNodeDataWithCheckAndEditors d = NodeDataOf(caption, tag, checkType, checkState);
    d.ValueType = valueType;
    d.Value = value;
    return AddNode(parent, d);
}

QTreeWidgetItem* TCheckAndEditorsVirtualTreeEx::AddNodeToTreeView(QTreeWidgetItem* parent,
                                                                  const TVirtualTreeNodeDataWithCheckAndEditors& data)
{
    return AddNode(parent, data);
}

QString TCheckAndEditorsVirtualTreeEx::NodeText(const TVirtualTreeNodeDataWithCheckAndEditors& data)
{
    return data.ValueType != vtNone ? data.Caption + data.Value : data.Caption;
}

void TCheckAndEditorsVirtualTreeEx::InitNode(QTreeWidgetItem* node, const TVirtualTreeNodeDataWithCheckAndEditors& data)
{
    TCheckVirtualTreeEx::InitNode(node, data);
    node->setText(0, NodeText(data));
    node->setFlags(node->flags().setFlag(Qt::ItemIsEditable, data.ValueType != vtNone));
}

void TCheckAndEditorsVirtualTreeEx::StoreEditedValue(QTreeWidgetItem* node, const QString& text)
{
    TVirtualTreeNodeDataWithCheckAndEditors* data = NodeData(node);
    if (!data || text == data->Value)
        return;
    data->Value = text;
    data->Changed = true;
    const QSignalBlocker block(FVirtualTree);
    node->setText(0, NodeText(*data));
}
