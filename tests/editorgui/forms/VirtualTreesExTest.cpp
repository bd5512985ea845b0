#include "forms/VirtualTreesExP.h"

#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {
// The editor open in the tree (editors closed before are deleted first).
QLineEdit* OpenEditor(QTreeWidget& tree)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return tree.findChild<QLineEdit*>(QStringLiteral("PropertyEdit"));
}
} // namespace

TEST(VirtualTreesEx, NodesNeedATreeAndShowCaptionValueAndCheck)
{
    TCheckAndEditorsVirtualTreeEx ex(nullptr, nullptr);
    EXPECT_EQ(ex.AddNodeToTreeView(nullptr, QStringLiteral("立杆基础验算"), 1, ctCheckBox, csCheckedNormal), nullptr);
    EXPECT_TRUE(ex.NodeList().empty());

    QTreeWidget tree;
    ex.AssignVirtualTree(&tree);
    QTreeWidgetItem* root =
        ex.AddNodeToTreeView(nullptr, QStringLiteral("立杆基础验算"), 1, ctCheckBox, csCheckedNormal);
    QTreeWidgetItem* child = ex.AddNodeToTreeView(root, QStringLiteral("地基承载力："), vtString, QStringLiteral("120"),
                                                  2, ctNone, csUncheckedNormal);
    ASSERT_EQ(ex.NodeList().size(), 2u);
    EXPECT_EQ(ex.NodeList()[1].Node, child);
    EXPECT_EQ(root->checkState(0), Qt::Checked);
    EXPECT_EQ(child->text(0), QStringLiteral("地基承载力：120"));
    // A click on the box goes back into the node's data.
    root->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(ex.NodeList()[0].Data->CheckState, csUncheckedNormal);
    ex.ExpandedTeeviewNode(root, true);
    EXPECT_TRUE(root->isExpanded());
    ex.Clear();
    EXPECT_TRUE(ex.NodeList().empty());
    EXPECT_EQ(tree.topLevelItemCount(), 0);
}

TEST(VirtualTreesEx, ValuesAreEditedInPlaceAndDownMovesOn)
{
    QTreeWidget tree;
    TCheckAndEditorsVirtualTreeEx ex(nullptr, &tree);
    QTreeWidgetItem* plain =
        ex.AddNodeToTreeView(nullptr, QStringLiteral("详细计算立杆"), 0, ctCheckBox, csUncheckedNormal);
    QTreeWidgetItem* a = ex.AddNodeToTreeView(nullptr, QStringLiteral("步距："), vtString, QStringLiteral("1.2"), 1,
                                              ctNone, csUncheckedNormal);
    QTreeWidgetItem* b = ex.AddNodeToTreeView(nullptr, QStringLiteral("纵距："), vtString, QStringLiteral("0.9"), 2,
                                              ctNone, csUncheckedNormal);
    tree.show();
    tree.setCurrentItem(plain); // no value: no editor
    EXPECT_EQ(OpenEditor(tree), nullptr);

    tree.setCurrentItem(a);
    QLineEdit* editor = OpenEditor(tree);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), QStringLiteral("1.2"));
    // The same text stored leaves the node unchanged; Down goes on to the next node.
    QTest::keyClick(editor, Qt::Key_Down);
    EXPECT_FALSE(ex.NodeData(a)->Changed);
    EXPECT_EQ(tree.currentItem(), b);
    editor = OpenEditor(tree);
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("1.5"));
    QTest::keyClick(editor, Qt::Key_Up);
    EXPECT_TRUE(ex.NodeData(b)->Changed);
    EXPECT_EQ(ex.NodeData(b)->Value, QStringLiteral("1.5"));
    EXPECT_EQ(b->text(0), QStringLiteral("纵距：1.5"));
    EXPECT_EQ(tree.currentItem(), a);
}
