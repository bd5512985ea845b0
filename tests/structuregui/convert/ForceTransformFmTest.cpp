#include "ForceTransformFixture.h"

#include "kinds/ObjectDispatcher.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/ObjectKinds.h"
#include "services/HostPaths.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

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
        // Nine pages are shown, each under a name of its own; the three
        // switched off in the design never appear.
        QStringList shownTabs;
        for (int i = 0; i < fm.PageControl1->count(); ++i)
            if (fm.PageControl1->isTabVisible(i))
                shownTabs << fm.PageControl1->tabText(i);
        EXPECT_EQ(shownTabs,
                  (QStringList{QStringLiteral("转化1  "), QStringLiteral("转化2"), QStringLiteral("转化3"),
                               QStringLiteral("   支架体系"), QStringLiteral("吊箱结构"), QStringLiteral("钢板桩"),
                               QStringLiteral("挂篮"), QStringLiteral("钢便桥"), QStringLiteral("贝雷支架")}));
        EXPECT_EQ(fm.PageControl1->count(), 12);
        // The support length: 15 screen pixels at the view's scale (7.5), shown
        // as the round length nearest to it.
        EXPECT_EQ(fm.Edit8->text(), QStringLiteral("10"));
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
    EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty());
}

TEST_F(ForceTransformFm, KnownLoadsOfANegativeValueReverseEverySingleLineAndSkipLargerObjects)
{
    AddObject({Seg(0, 0, 0, 5)});
    AddObject({Seg(10, 0, 10, 5)});
    AddObject({Seg(20, 0, 20, 5)});
    AddObject({Seg(30, 0, 30, 5), Seg(30, 5, 35, 5)});
    bool converted = false;
    OpenFromRibbon([&](TForceTransformFm& fm) {
        fm.Edit1->setText(QStringLiteral("-50"));
        converted = fm.Button4Click();
    });
    EXPECT_TRUE(converted);
    const QList<TOLines> loads = ObjectsOfKind(kJointLoadKind);
    ASSERT_EQ(loads.size(), 3);
    for (const TOLines& o : loads) {
        ASSERT_EQ(o.size(), 2);
        const TLine& l = o[1];
        // Reversed: the arrow runs downwards, the magnitude is positive.
        EXPECT_EQ(l.ExtractPoint(0).Y, 5);
        EXPECT_EQ(l.ExtractPoint(1).Y, 0);
        EXPECT_EQ(Key(l, "p="), 50);
        EXPECT_EQ(Key(l, "arrowSize="), 3); // 6 pixels at half a unit a pixel
        EXPECT_EQ(Key(l, "isUnknownP="), 0);
        EXPECT_EQ(l.LineColor, 255u);
    }
    // The two-line object stays as it was.
    const TOLinesSet page = GetMylinesOlinesSet();
    int twoLine = 0;
    for (const TOLines& o : page)
        twoLine += o.size() == 3 && o[1].LineGroupUseType == 0;
    EXPECT_EQ(twoLine, 1);
    EXPECT_EQ(pm.GetActiveWindowData()->arrowSize, 3);
}

TEST_F(ForceTransformFm, ALoadValueThatIsNotANumberLeavesThePageAndDialogAsTheyWere)
{
    AddObject({Seg(0, 0, 0, 5)});
    bool converted = true;
    OpenFromRibbon([&](TForceTransformFm& fm) {
        fm.Edit1->setText(QStringLiteral("5o"));
        converted = fm.Button4Click();
    });
    EXPECT_FALSE(converted);
    EXPECT_EQ(MessageRecorder::current()->lastText(),
              QStringLiteral("“荷载大小(kN)：”的值“5o”不是有效数值，请重新输入！"));
    EXPECT_TRUE(ObjectsOfKind(kJointLoadKind).isEmpty());
    EXPECT_EQ(GetMylinesGroupCount(), 1);
}

TEST_F(ForceTransformFm, UnknownLoadsConvertSingleLinesAndLeaveAnElementModelIntact)
{
    AddObject({Seg(0, 0, 0, 5)});
    TLine e1 = Seg(10, 0, 15, 0), e2 = Seg(15, 0, 20, 0);
    e1.LineGroupUseType = e2.LineGroupUseType = kEleObjectKind;
    AddObject({e1, e2});
    OpenFromRibbon([](TForceTransformFm& fm) { EXPECT_TRUE(fm.Button7Click()); });
    const QList<TOLines> loads = ObjectsOfKind(kJointLoadKind);
    ASSERT_EQ(loads.size(), 1);
    EXPECT_EQ(Key(loads[0][1], "p="), 100);
    EXPECT_EQ(Key(loads[0][1], "isUnknownP="), 1);
    EXPECT_EQ(loads[0][1].LineColor, 0u);
    const QList<TOLines> elements = ObjectsOfKind(kEleObjectKind);
    ASSERT_EQ(elements.size(), 1);
    EXPECT_EQ(elements[0].size(), 3);
}

TEST_F(ForceTransformFm, SupportsHangBelowAJointStartOrElseBelowTheEnd)
{
    struct Case
    {
        QPushButton* TForceTransformFm::*button;
        double r1, r2, r3, type;
    };
    for (const Case c :
         {Case{&TForceTransformFm::Button16, 0, 1, 0, 1}, Case{&TForceTransformFm::Button14, 1, 1, 0, 2}}) {
        SCOPED_TRACE(c.type);
        ClearMylinesStore();
        // A beam with a support line drawn from a point on it, and a free line.
        AddObject({Seg(-10, 0, 10, 0)}, false);
        AddObject({Seg(0, 0, 0, 1)});
        AddObject({Seg(20, 0, 25, 3)});
        // An element model picked with them is no support: it stays whole.
        TLine e1 = Seg(40, 0, 45, 0), e2 = Seg(45, 0, 50, 0);
        e1.LineGroupUseType = e2.LineGroupUseType = kEleObjectKind;
        AddObject({e1, e2});
        OpenFromRibbon([&](TForceTransformFm& fm) {
            fm.Edit8->setText(QStringLiteral("-2")); // the length is its magnitude
            (fm.*c.button)->click();
        });
        const QList<TOLines> supports = ObjectsOfKind(kSupportKind);
        ASSERT_EQ(supports.size(), 2);
        EXPECT_EQ(GetMylinesGroupCount(), 4); // the beam stays
        ASSERT_EQ(ObjectsOfKind(kEleObjectKind).size(), 1);
        EXPECT_EQ(ObjectsOfKind(kEleObjectKind)[0].size(), 3);
        QList<std::pair<TUserDefPoint, TUserDefPoint>> ends;
        for (const TOLines& o : supports) {
            const TLine& s = o[1];
            ends.append({s.ExtractPoint(0), s.ExtractPoint(1)});
            EXPECT_EQ(Key(s, "r1="), c.r1);
            EXPECT_EQ(Key(s, "r2="), c.r2);
            EXPECT_EQ(Key(s, "r3="), c.r3);
            EXPECT_EQ(Key(s, "supportType="), c.type);
        }
        EXPECT_EQ(ends[0].first.X, 0);
        EXPECT_EQ(ends[0].first.Y, 0);
        EXPECT_EQ(ends[0].second.Y, -2);
        EXPECT_EQ(ends[1].first.X, 25);
        EXPECT_EQ(ends[1].first.Y, 3);
        EXPECT_EQ(ends[1].second.X, 25);
        EXPECT_EQ(ends[1].second.Y, 1);
    }
}

TEST_F(ForceTransformFm, ConversionsOfSingleLinesRefuseASelectionWithoutOne)
{
    // A drawn rectangle, one object of four lines: each of these buttons
    // converts single lines only, so each says why nothing was done.
    for (QPushButton* TForceTransformFm::*button :
         {&TForceTransformFm::Button4, &TForceTransformFm::Button7, &TForceTransformFm::Button14,
          &TForceTransformFm::Button16, &TForceTransformFm::Button30, &TForceTransformFm::Button33}) {
        ClearMylinesStore();
        MessageRecorder::current()->clear();
        AddObject({Seg(0, 0, 4, 0), Seg(4, 0, 4, 3), Seg(4, 3, 0, 3), Seg(0, 3, 0, 0)});
        const TOLinesSet before = GetMylinesOlinesSet();
        QString caption;
        OpenFromRibbon([&](TForceTransformFm& fm) {
            caption = (fm.*button)->text();
            (fm.*button)->click();
        });
        SCOPED_TRACE(caption.toStdString());
        ASSERT_EQ(MessageRecorder::current()->entries().size(), 1);
        EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("警告：所选择对象不是单线段，转换操作失败!"));
        EXPECT_EQ(MessageRecorder::current()->entries()[0].caption, QStringLiteral("Tarvola 2017"));
        ASSERT_EQ(GetMylinesOlinesSet().size(), before.size());
        EXPECT_EQ(GetMylinesOlinesSet()[1].size(), 5);
        EXPECT_EQ(GetMylinesOlinesSet()[1][1].LineGroupUseType, before[1][1].LineGroupUseType);
    }
}

TEST_F(ForceTransformFm, VehicleLiveLoadBecomesOneLoadPerLoadedWheelLine)
{
    TLine a = Seg(0, 0, 0, -1), b = Seg(2, 0, 2, -1), c = Seg(4, 0, 4, -1);
    a.LineGroupUseType = b.LineGroupUseType = c.LineGroupUseType = 64;
    SetLineValue(a, QStringLiteral("w3="), 140);
    SetLineValue(c, QStringLiteral("w1="), 0);
    SetLineValue(c, QStringLiteral("w5="), 60);
    AddObject({a, b, c});
    // A line picked with the live load keeps its place and is not converted.
    TLine other = Seg(9, 0, 9, -1);
    SetLineValue(other, QStringLiteral("w1="), 30);
    AddObject({other});
    OpenFromRibbon([](TForceTransformFm& fm) { EXPECT_TRUE(fm.Button11Click()); });
    const QList<TOLines> loads = ObjectsOfKind(kJointLoadKind);
    ASSERT_EQ(loads.size(), 2);
    ASSERT_EQ(ObjectsOfKind(0).size(), 1);
    EXPECT_EQ(Key(ObjectsOfKind(0)[0][1], "w1="), 30);
    EXPECT_EQ(Key(loads[0][1], "p="), 140);
    EXPECT_EQ(Key(loads[1][1], "p="), 60);
    EXPECT_TRUE(ObjectsOfKind(64).isEmpty());

    // Any other object is refused and stays.
    ClearMylinesStore();
    AddObject({Seg(0, 0, 0, 5)});
    OpenFromRibbon([](TForceTransformFm& fm) { EXPECT_FALSE(fm.Button11Click()); });
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("所选择对象不是活载对向，转换操作失败!"));
    EXPECT_EQ(MessageRecorder::current()->entries().last().caption, QStringLiteral("Tarvola 2017"));
    EXPECT_TRUE(ObjectsOfKind(kJointLoadKind).isEmpty());
}

TEST_F(ForceTransformFm, HelpWithoutItsFileSaysSo)
{
    AddObject({Seg(0, 0, 1, 0)});
    QTemporaryDir empty;
    SetHostAppPath(empty.path());
    OpenFromRibbon([](TForceTransformFm& fm) { fm.Button3->click(); });
    SetHostAppPath({});
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("无帮助文件!"));
    EXPECT_EQ(GetMylinesGroupCount(), 1);
}
