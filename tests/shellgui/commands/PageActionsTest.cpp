#include "EditingFixture.h"
#include "commands/PageHistory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QTableWidget>

namespace {
class PageActionsTest : public EditingFixture
{
protected:
    void ThreePages()
    {
        cmds.Pages.actAppendPage();
        cmds.Pages.actAppendPage();
        ASSERT_EQ(pm.PageCount(), 3);
    }
    QStringList Names() const
    {
        QStringList n;
        for (int i = 1; i <= pm.PageCount(); ++i)
            n << pm.GetPageName(i);
        return n;
    }
};

TEST_F(PageActionsTest, SwitchingPagesLosesUndoAndRedo)
{
    ThreePages();
    AddLine(0, 0, 1, 1);
    SelectGroup(1);
    cmds.Clipboard.DeleteCommand();
    ASSERT_TRUE(PageHistory().CanUndo());
    cmds.Pages.TreeView1Click(0);
    EXPECT_EQ(pm.PageIndex(), 1);
    EXPECT_FALSE(PageHistory().CanUndo());
    EXPECT_FALSE(PageHistory().CanRedo());
}

TEST_F(PageActionsTest, MarkedPageIsFittedOnceWhenOpened)
{
    ThreePages();
    TWindowData& w2 = pm.PageSetData().WindowDataSet[2];
    SetLineValue(w2.Line16, QStringLiteral("NewOpen2="), 1);
    cmds.Pages.TreeView1Click(1);
    EXPECT_EQ(zoomAlls, 1);
    cmds.Pages.TreeView1Click(0);
    cmds.Pages.TreeView1Click(1);
    EXPECT_EQ(zoomAlls, 1);
}

TEST_F(PageActionsTest, TheLastPageCannotBeDeleted)
{
    cmds.Pages.actDeletePage(0);
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("当前工程只有一个页面，不能删除！"));
    EXPECT_EQ(pm.PageCount(), 1);
    ThreePages();
    MessageRecorder::current()->queueAnswer(IDNO);
    cmds.Pages.actDeletePage(1);
    EXPECT_EQ(pm.PageCount(), 3);
    MessageRecorder::current()->queueAnswer(IDYES);
    cmds.Pages.actDeletePage(1);
    EXPECT_EQ(pm.PageCount(), 2);
}

TEST_F(PageActionsTest, PageManagerKeepsThePagesItMust)
{
    ThreePages();
    const QStringList before = Names();
    int shown = 0;
    cmds.Pages.ShowPageManager = [&](TyemiamGuanLiFm& dlg) {
        ++shown;
        EXPECT_EQ(dlg.StringGrid1()->rowCount(), 3);
        EXPECT_EQ(dlg.ComboBox1()->currentIndex(), 0);
        // Every page checked is refused.
        for (int i = 0; i < 3; ++i)
            dlg.CheckListBox1()->item(i)->setCheckState(Qt::Checked);
        MessageRecorder::current()->queueAnswer(IDYES);
        dlg.DeletePagesClick();
        EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("不能删除所有页面！"));
        EXPECT_EQ(pm.PageCount(), 3);
        // "全部选择" leaves the first page unchecked.
        dlg.CheckBox1()->setChecked(true);
        dlg.SelectAllClick();
        MessageRecorder::current()->queueAnswer(IDYES);
        dlg.DeletePagesClick();
    };
    cmds.Pages.actPageManger(before);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Names(), QStringList{before[0]});
}

TEST_F(PageActionsTest, PageManagerRenamesAndExchanges)
{
    ThreePages();
    cmds.Pages.ShowPageManager = [&](TyemiamGuanLiFm& dlg) {
        dlg.StringGrid1()->item(1, 1)->setText(QStringLiteral("立面"));
        QStringList renamed;
        dlg.OnPageRenamed = [&](int, const QString& n) { renamed << n; };
        dlg.RenamePagesClick();
        EXPECT_EQ(renamed.size(), 3);
        dlg.ComboBox1()->setCurrentIndex(0);
        dlg.ComboBox2()->setCurrentIndex(1);
        dlg.ExchangeButtonClick();
    };
    const QStringList before = Names();
    cmds.Pages.actPageManger(before);
    EXPECT_EQ(Names(), (QStringList{QStringLiteral("立面"), before[0], before[2]}));
}
TEST_F(PageActionsTest, PageNamesWithTheEntryEndAreRefused)
{
    ThreePages();
    const QStringList before = Names();
    cmds.Pages.ShowPageManager = [&](TyemiamGuanLiFm& dlg) {
        dlg.StringGrid1()->item(0, 1)->setText(QStringLiteral("立面"));
        dlg.StringGrid1()->item(2, 1)->setText(QStringLiteral("a>b"));
        dlg.RenamePagesClick();
    };
    cmds.Pages.actPageManger(before);
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("页面名称“a>b”中不能含有字符“>”，请重新输入！"));
    EXPECT_EQ(Names(), before); // nothing renamed, the valid name neither
}
} // namespace
