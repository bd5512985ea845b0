#pragma once
// Components that turn a QTreeWidget into a tree of captioned nodes with
// check boxes and, optionally, a value per node edited in place. They do not
// own the tree; they wire themselves to it when it is assigned.
#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

enum TCheckType : uint8_t
{
    ctNone,
    ctCheckBox,
    ctTriStateCheckBox
};
enum TCheckState : uint8_t
{
    csUncheckedNormal,
    csCheckedNormal,
    csMixedNormal
};
enum TVirtualTreeValueType : uint8_t
{
    vtNone,
    vtString,
    vtPickString,
    vtNumber,
    vtDate
};

struct TVirtualTreeNodeDataWithCheckAndEditors
{
    QString Caption;
    int32_t Tag = 0;
    TCheckType CheckType = ctNone;
    TCheckState CheckState = csUncheckedNormal;
    TVirtualTreeValueType ValueType = vtNone;
    QString Value;
    bool Changed = false;
};

struct TVirtualNodeRec
{
    QTreeWidgetItem* Node = nullptr;
    TVirtualTreeNodeDataWithCheckAndEditors* Data = nullptr;
};

class TCustomVirtualTreeEx : public QObject
{
public:
    TCustomVirtualTreeEx(QObject* owner, QTreeWidget* tree);
    ~TCustomVirtualTreeEx() override;

    QTreeWidget* VirtualTree() const { return FVirtualTree; }
    virtual void AssignVirtualTree(QTreeWidget* value);
    // The nodes added through the component, in the order of adding.
    const std::vector<TVirtualNodeRec>& NodeList() const { return FNodeList; }
    // A new child of parent (null: at the root) with empty data; null without a tree.
    QTreeWidgetItem* AddDataNode(QTreeWidgetItem* parent);
    // Empties the node list, the tree and its header.
    void Clear();
    void ExpandedTeeviewNode(QTreeWidgetItem* node, bool expanded);
    // The data of a node added through the component (null for another).
    TVirtualTreeNodeDataWithCheckAndEditors* NodeData(QTreeWidgetItem* node) const;

protected:
    QTreeWidgetItem* AddNode(QTreeWidgetItem* parent, const TVirtualTreeNodeDataWithCheckAndEditors& data);
    // Shows the data in the node: text, check box, editability.
    virtual void InitNode(QTreeWidgetItem* node, const TVirtualTreeNodeDataWithCheckAndEditors& data);
    QTreeWidget* FVirtualTree = nullptr;
    std::vector<TVirtualNodeRec> FNodeList;
    std::vector<std::unique_ptr<TVirtualTreeNodeDataWithCheckAndEditors>> m_data;
};

class TCheckVirtualTreeEx : public TCustomVirtualTreeEx
{
public:
    TCheckVirtualTreeEx(QObject* owner, QTreeWidget* tree);
    void AssignVirtualTree(QTreeWidget* value) override;
    QTreeWidgetItem* AddNodeToTreeView(QTreeWidgetItem* parent, const QString& caption, int tag, TCheckType checkType,
                                       TCheckState checkState);
};

class TCheckAndEditorsVirtualTreeEx : public TCheckVirtualTreeEx
{
public:
    TCheckAndEditorsVirtualTreeEx(QObject* owner, QTreeWidget* tree);
    void AssignVirtualTree(QTreeWidget* value) override;
    using TCheckVirtualTreeEx::AddNodeToTreeView;
    QTreeWidgetItem* AddNodeToTreeView(QTreeWidgetItem* parent, const QString& caption, TVirtualTreeValueType valueType,
                                       const QString& value, int tag, TCheckType checkType, TCheckState checkState);
    QTreeWidgetItem* AddNodeToTreeView(QTreeWidgetItem* parent, const TVirtualTreeNodeDataWithCheckAndEditors& data);

    // The text a node shows: its caption followed by its value when it has one.
    static QString NodeText(const TVirtualTreeNodeDataWithCheckAndEditors& data);
    // Ends an edit: a new text is stored and marks the node changed.
    void StoreEditedValue(QTreeWidgetItem* node, const QString& text);

protected:
    void InitNode(QTreeWidgetItem* node, const TVirtualTreeNodeDataWithCheckAndEditors& data) override;
};
