#include "kinds/ObjectDispatcher.h"
#include "sections/SteelTubeBrigeSectionFm.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

TEST(SteelTubeBrigeSectionFm, LayoutAndButtons)
{
    TSteelTubeBrigeSectionFm form;
    EXPECT_EQ(form.windowTitle(), "钢管混凝土截面");
    ASSERT_EQ(form.PageControl1->count(), 2);
    EXPECT_EQ(form.PageControl1->tabText(0), "截面参数");
    QStringList labels;
    for (QLabel* l : form.findChildren<QLabel*>())
        labels << l->text();
    EXPECT_EQ(labels.count("长轴："), 2);
    EXPECT_TRUE(labels.contains("上下截面轴心间距:"));
    for (QPushButton* b : form.findChildren<QPushButton*>())
        if (b->text() == "取消(&C)")
            b->click();
    EXPECT_EQ(form.result(), mrCancel);

    // The structure GUI's install registers the editor; registering it
    // again after removing it gives it back.
    EXPECT_TRUE(HasObjectEditor(EditorFormOfKindName("钢管横断面")));
    UnregisterObjectEditor("TSteelTubeBrigeSectionFm");
    EXPECT_FALSE(HasObjectEditor(EditorFormOfKindName("钢管横断面")));
    RegisterSteelTubeBrigeSectionEditor();
    EXPECT_TRUE(HasObjectEditor(EditorFormOfKindName("钢管横断面")));
}
