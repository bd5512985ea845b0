#include "ForceTransformFixture.h"

#include "kinds/ObjectDispatcher.h"

#include <QLineEdit>
#include <QTabWidget>

namespace {
using ForceTransformFm = ForceTransformFixture;
} // namespace

TEST_F(ForceTransformFm, RibbonCommandOpensTheDialogOnTheSelectedObjects)
{
    AddObject({Seg(0, 0, 10, 0)});
    AddObject({Seg(0, 5, 0, 8)}, false);
    AddObject({Seg(20, 0, 30, 0), Seg(30, 0, 30, 4)});
    OpenFromRibbon([](TForceTransformFm& fm) {
        EXPECT_EQ(fm.windowTitle(), QStringLiteral("强制转化"));
        EXPECT_EQ(fm.TypeIndex, 0);
        // The two selected objects, their lines merged in page order.
        ASSERT_EQ(fm.OLinesSet.size(), 3);
        EXPECT_EQ(fm.lineCount, 3);
        EXPECT_EQ(fm.Olines.size(), 4);
        EXPECT_EQ(fm.basePt.X, 0);
        EXPECT_EQ(fm.orgOlines.size(), fm.Olines.size());
        EXPECT_FALSE(fm.isNeedDelete);
        EXPECT_EQ(fm.PageControl1->currentWidget(), fm.TabSheet1);
        // Seven pages are shown; the five switched off in the design never appear.
        QStringList shownTabs;
        for (int i = 0; i < fm.PageControl1->count(); ++i)
            if (fm.PageControl1->isTabVisible(i))
                shownTabs << fm.PageControl1->tabText(i);
        EXPECT_EQ(shownTabs, (QStringList{QStringLiteral("转化1  "), QStringLiteral("转化2"),
                                          QStringLiteral("   支架体系"), QStringLiteral("钢板桩"),
                                          QStringLiteral("挂篮"), QStringLiteral("钢便桥"),
                                          QStringLiteral("贝雷支架")}));
        EXPECT_EQ(fm.PageControl1->count(), 12);
        // The support length is 15 screen pixels at the view's scale.
        EXPECT_EQ(fm.Edit8->text(), QStringLiteral("7.5"));
        EXPECT_EQ(fm.Edit1->text(), QStringLiteral("100"));
    });
    EXPECT_EQ(shown, 1);
}

TEST_F(ForceTransformFm, RibbonCommandWithoutSelectionWarnsAndOpensNothing)
{
    AddObject({Seg(0, 0, 10, 0)}, false);
    OpenFromRibbon([](TForceTransformFm&) {});
    EXPECT_EQ(shown, 0);
    ASSERT_EQ(MessageRecorder::current()->entries().size(), 1);
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("没有选择对象，操作失败!"));
    EXPECT_EQ(MessageRecorder::current()->entries()[0].caption, QStringLiteral("Tarvola 2017"));
}

TEST_F(ForceTransformFm, DoubleClickOnASheetPileFeatureLineOpensTheDialogInSheetPileMode)
{
    TLine l = Seg(0, 0, 0, -10);
    l.LineGroupUseType = 159;
    AddObject({l}, false);
    TOLines o = GetLastOlinesOfMylines();
    int typeIndex = -1;
    int tabsShown = -1;
    drive = [&](TForceTransformFm& fm) {
        typeIndex = fm.TypeIndex;
        tabsShown = 0;
        for (int i = 0; i < fm.PageControl1->count(); ++i)
            tabsShown += fm.PageControl1->isTabVisible(i);
        EXPECT_TRUE(fm.OLinesSet.isEmpty());
        EXPECT_EQ(fm.lineCount, 1);
        return int(QDialog::Rejected);
    };
    ActiveOlinesForm(o);
    EXPECT_EQ(typeIndex, 1);
    // Every tab is switched off before the sheet-pile page is set up.
    EXPECT_LE(tabsShown, 1);
}
