// The load combination dialog opened by a double click through the
// dispatcher: the cases the project's pages name, the record written back
// in place, and the object unchanged on bad input.
#include "ObjectEditorFixture.h"
#include "segments/LiveLoadFm.h"

#include "pagestore/PageLineStore.h"
#include "records/PropertyText.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

class LiveLoadFmTest : public ObjectEditorTest<TLiveLoadFm>
{
protected:
    LiveLoadFmTest() : ObjectEditorTest(QStringLiteral("荷载组合")) {}
    void SetUp() override
    {
        ObjectEditorTest::SetUp();
        const TLine l = EditorTestSeg({0, 0}, {5, 0}, kLoadCombinationKind);
        AppendOlinesToMylines({TLine(), l});
        AppendOlinesToMylines({TLine(), EditorTestSeg({0, 0}, {5, 0}, 1)}); // after it on the page
    }
    void AddPages(const QStringList& names)
    {
        for (const QString& n : names)
            pm.AppendOlinesSetToPageOlinesSet(TOLinesSet{TOLines()}, n, false);
    }
    void Open() { OpenFirstOfKind(kLoadCombinationKind); }
    TLiveLoadData Stored() const { return GetLiveLoadData(PageObjectOfKind(kLoadCombinationKind)); }
    static QStringList Items(const TLiveLoadFm& fm)
    {
        QStringList s;
        for (int i = 0; i < fm.CheckListBox1->count(); ++i)
            s << fm.CheckListBox1->item(i)->text();
        return s;
    }
    static void Tick(TLiveLoadFm& fm, int i, bool on)
    {
        fm.CheckListBox1->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
};

} // namespace

TEST_F(LiveLoadFmTest, OffACombinationPageOnlyTheNumbersAreStoredInPlace)
{
    AddPages({QStringLiteral("使用阶段:温度效应=1")});
    drive = [](TLiveLoadFm& fm) {
        EXPECT_EQ(fm.CheckListBox1->count(), 0);
        EXPECT_EQ(fm.Edit1->text(), QStringLiteral("0"));
        fm.Edit1->setText(QStringLiteral("3"));
        fm.Edit2->setText(QStringLiteral("0.8"));
        fm.Edit3->setText(QStringLiteral("2.5"));
        fm.Button3->click();
    };
    Open();
    const TOLinesSet page = GetMylinesOlinesSet();
    ASSERT_EQ(page.size(), 3);
    EXPECT_EQ(page[1][1].LineGroupUseType, kLoadCombinationKind); // still first: written back in place
    EXPECT_EQ(page[1][1].LineColor, 255);
    const TLiveLoadData d = Stored();
    EXPECT_EQ(d.cheDaoshu, 3);
    EXPECT_EQ(d.FenPei, 0.8);
    EXPECT_EQ(d.RenQun, 2.5);

    // Text that is not a number: the conversion message, nothing stored.
    drive = [](TLiveLoadFm& fm) {
        fm.Edit2->setText(QStringLiteral("x"));
        fm.Button3->click();
        EXPECT_EQ(MessageRecorder::current()->lastText(),
                  QStringLiteral("“横向分配系数:”的值“x”不是有效数值，请重新输入！"));
        fm.Button2->click();
    };
    Open();
    EXPECT_EQ(Stored().FenPei, 0.8);
}

TEST_F(LiveLoadFmTest, CasesOfThePagesAndTheirTicks)
{
    pm.SetActivePageName(QStringLiteral("荷载组合"));
    AddPages({QStringLiteral("使用阶段:公路---I级"), QStringLiteral("使用阶段:城---A"),
              QStringLiteral("使用阶段:温度效应=2"), QStringLiteral("施工阶段:温度效应=2"),
              QStringLiteral("外载效应=1"), QStringLiteral("外载效应=7")});
    const QStringList expected = {QStringLiteral("公路---I级"),  QStringLiteral("城---A"),
                                  QStringLiteral("温度效应=2"),  QStringLiteral("温度效应=2"),
                                  QStringLiteral(" 外载效应=1"), QStringLiteral("外载效应=7")};
    // The first class ticked and the second not: live load takes part with
    // the ticked class. The later of two items of one case decides.
    drive = [&](TLiveLoadFm& fm) {
        EXPECT_EQ(Items(fm), expected);
        fm.Edit1->setText(QStringLiteral("2"));
        Tick(fm, 0, true);
        Tick(fm, 1, false);
        Tick(fm, 2, false);
        Tick(fm, 3, true);
        Tick(fm, 4, true);
        Tick(fm, 5, true);
        fm.Button3->click();
    };
    Open();
    TLiveLoadData d = Stored();
    EXPECT_EQ(d.lvType, 0);
    EXPECT_EQ(d.live, 1);
    EXPECT_EQ(d.t[1], 1);
    EXPECT_EQ(d.l[0], 1);

    // Reopened: the stored class shows the live-load tick, the other class
    // not, effect 7 is not kept in the object; confirmed unchanged, the
    // object keeps its class.
    drive = [](TLiveLoadFm& fm) {
        EXPECT_EQ(fm.CheckListBox1->item(0)->checkState(), Qt::Checked);
        EXPECT_EQ(fm.CheckListBox1->item(1)->checkState(), Qt::Unchecked);
        EXPECT_EQ(fm.CheckListBox1->item(2)->checkState(), Qt::Checked);
        EXPECT_EQ(fm.CheckListBox1->item(5)->checkState(), Qt::Unchecked);
        fm.Button3->click();
    };
    Open();
    d = Stored();
    EXPECT_EQ(d.lvType, 0);
    EXPECT_EQ(d.live, 1);

    // Then no class ticked turns live load off; no lanes take the default
    // numbers and keep the ticks.
    drive = [](TLiveLoadFm& fm) {
        Tick(fm, 0, false);
        Tick(fm, 1, false);
        fm.Edit1->setText(QStringLiteral("0"));
        fm.Button3->click();
    };
    Open();
    d = Stored();
    EXPECT_EQ(d.live, 0);
    EXPECT_EQ(d.t[1], 1);
    EXPECT_EQ(d.l[0], 1);
    EXPECT_EQ(d.cheDaoshu, 2);
    EXPECT_EQ(d.FenPei, 1.14);
    EXPECT_EQ(d.RenQun, 3.5);
}

TEST(LiveLoadRecord, NoLanesWriteTheDefaultObject)
{
    TLine l;
    TLiveLoadData in;
    in.t[3] = 1;
    in.live = 0;
    in.lvType = 5;
    TOLines o{TLine(), l};
    SetLiveLoadData(o, in);
    const TLiveLoadData d = GetLiveLoadData(o);
    EXPECT_EQ(d.lvType, 0);
    EXPECT_EQ(d.cheDaoshu, 2);
    EXPECT_EQ(d.FenPei, 1.14);
    EXPECT_EQ(d.RenQun, 3.5);
    EXPECT_EQ(d.live, 1);
    EXPECT_EQ(d.t[3], 0);
    EXPECT_EQ(o[1].LineGroupUseType, kLoadCombinationKind);
    EXPECT_EQ(GetLineValueStr(o[1], QStringLiteral("self=")), QStringLiteral("0"));
}
