// The element selector's merge, batch split and military-beam definition,
// started from their buttons on a selector object of the page.
#include "SelectorBox.h"
#include "PageKindCount.h"
#include "mainwindow/MainUnit.h"
#include "bars/PropertySelFm.h"

#include "bars/EleMergeSplit.h"
#include "bars/EleSelector.h"
#include "forms/EditorDialog.h"
#include "builders/BaileyBuilders.h"
#include "kinds/ObjectDispatcher.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

TLine Seg(TUserDefPoint a, TUserDefPoint b, int kind)
{
    TLine l;
    l.SetPoint(0, a);
    l.SetPoint(1, b);
    l.LineGroupUseType = kind;
    return l;
}

TLine Ele(TUserDefPoint a, TUserDefPoint b, int code)
{
    TLine l = Seg(a, b, kEleObjectKind);
    SetLineValue(l, QStringLiteral("!="), code);
    SetLineValue(l, QStringLiteral("a="), 0.01);
    return l;
}

double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }

class PropertySelEleEditTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MessageRecorder::current()->clear();
        pm.CreateNewProject(QStringLiteral("工程1.zeri"));
        m_oldRunner = SetEditorFormRunner([this](QDialog& d) {
            auto* fm = dynamic_cast<TpropertySelFm*>(&d);
            if (!fm)
                return int(QDialog::Rejected);
            drive(*fm);
            return fm->result();
        });
    }
    void TearDown() override
    {
        SetEditorFormRunner(m_oldRunner);
        ClearMylinesStore();
    }
    void Open(const TOLines& selector)
    {
        AppendOlinesToMylines(selector);
        TOLines copy = PageObjectOfKind(kObjectSelectorKind);
        ActiveOlinesForm(copy);
    }

    TProjectManager& pm = ProjectManager();
    TMainForm form{pm};
    std::function<void(TpropertySelFm&)> drive;

private:
    TEditorFormRunner m_oldRunner;
};

} // namespace

TEST_F(PropertySelEleEditTest, MergeAndBatchSplitRebuildTheElementObject)
{
    AppendOlinesToMylines({TLine(), Ele({0, 0}, {2, 0}, 3), Ele({2, 0}, {4, 0}, 2), Ele({4, 0}, {4, 2}, 2)});
    drive = [](TpropertySelFm& fm) { fm.Button54->click(); };
    Open(SelectorBox(-0.5, -0.5, 4.2, 0.5));
    TOLines ele = PageObjectOfKind(kEleObjectKind);
    ASSERT_EQ(ele.size(), 3);
    int merged = 0;
    for (qsizetype i = 1; i < ele.size(); ++i)
        if (std::abs(ele[i].Points[1].X - ele[i].Points[0].X) > 3.9) {
            ++merged;
            EXPECT_EQ(Key(ele[i], "!="), 3);
        }
    EXPECT_EQ(merged, 1);

    // The 4-m element split into 1.5 and 2.5 from its start.
    ClearMylinesStore();
    AppendOlinesToMylines({TLine(), Ele({0, 0}, {4, 0}, 0), Ele({4, 0}, {4, 2}, 2)});
    drive = [](TpropertySelFm& fm) {
        EXPECT_TRUE(fm.GroupBoxSplit->isEnabled());
        fm.RichEdit1->setPlainText(QStringLiteral("1.5\n2.5"));
        fm.Button69->click();
    };
    Open(SelectorBox(-0.5, -0.5, 4.2, 0.5));
    ele = PageObjectOfKind(kEleObjectKind);
    ASSERT_EQ(ele.size(), 4);
    QList<std::pair<double, int>> pieces;
    for (qsizetype i = 1; i < ele.size(); ++i)
        if (ele[i].Points[0].Y == 0 && ele[i].Points[1].Y == 0)
            pieces.append({std::min(ele[i].Points[0].X, ele[i].Points[1].X), int(Key(ele[i], "!="))});
    std::sort(pieces.begin(), pieces.end());
    EXPECT_EQ(pieces, (QList<std::pair<double, int>>{{0, 3}, {1.5, 5}}));
}

TEST_F(PropertySelEleEditTest, RefusalsLeaveThePageAsItWas)
{
    AppendOlinesToMylines({TLine(), Ele({0, 0}, {2, 0}, 2), Ele({3, 0}, {4, 0}, 2)});
    const TOLines before = PageObjectOfKind(kEleObjectKind);
    drive = [](TpropertySelFm& fm) {
        fm.Button54->click();
        EXPECT_EQ(fm.result(), 0);
        // Two elements: the batch split is not offered.
        EXPECT_FALSE(fm.GroupBoxSplit->isEnabled());
        fm.Button1->click();
    };
    Open(SelectorBox(-0.5, -0.5, 4.2, 0.5));
    const auto& e = MessageRecorder::current()->entries();
    ASSERT_EQ(e.size(), 1);
    EXPECT_EQ(e[0].text, kMergeApartMessage);
    EXPECT_EQ(e[0].caption, kAppCaption);
    EXPECT_EQ(PageObjectOfKind(kEleObjectKind).size(), before.size());
}

TEST_F(PropertySelEleEditTest, MilitaryBeamDefinitionFromItsPage)
{
    const TOLines tpl = CreateMilitaryBeamMemberOlinesSet(true)[1];
    TOLines ele{TLine()};
    for (qsizetype i = 1; i < tpl.size(); ++i)
        ele.append(Ele(tpl[i].ExtractPoint(0), tpl[i].ExtractPoint(1), 2));
    AppendOlinesToMylines(ele);
    drive = [](TpropertySelFm& fm) {
        bool found = false;
        for (int i = 0; i < fm.PageControl1->count(); ++i)
            found = found || fm.PageControl1->tabText(i) == QStringLiteral("军用梁与贝雷杆件");
        EXPECT_TRUE(found);
        fm.CheckBox11->setChecked(true);
        fm.Button65->click();
    };
    Open(SelectorBox(-0.5, -2, 4.5, 0.5));
    const TOLines out = PageObjectOfKind(kEleObjectKind);
    ASSERT_EQ(out.size(), tpl.size());
    for (qsizetype i = 1; i < out.size(); ++i) {
        EXPECT_EQ(Key(out[i], "JY="), 1) << i;
        EXPECT_EQ(Key(out[i], "JQ="), 1) << i;
    }
    EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty());
}
