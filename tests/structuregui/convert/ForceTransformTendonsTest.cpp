#include "ForceTransformFixture.h"

#include "pagestore/PageStoreUpdates.h"
#include "records/GEOUnit.h"
#include "records/ObjectKinds.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <cmath>

namespace {

using ForceTransformTendons = ForceTransformFixture;

// Three straight lines joined by two quarter-circle fillets of radius 1, the
// lines given out of order and the second fillet optionally off tangent.
QList<TLine> FilletedPolyline(bool tangent = true)
{
    const double s = std::sqrt(0.5);
    const TLine a = ForceTransformFixture::Seg(0, 0, 9, 0);
    const TLine f1 = TLineHelper::GetArcFromThreePoint({9, 0}, {9 + s, 1 - s}, {10, 1});
    const TLine b = ForceTransformFixture::Seg(10, 1, 10, 9);
    const TLine f2 = tangent ? TLineHelper::GetArcFromThreePoint({10, 9}, {11 - s, 9 + s}, {11, 10})
                             : TLineHelper::GetArcFromThreePoint({10, 9}, {10.6, 9.75}, {11, 10});
    const TLine c = ForceTransformFixture::Seg(11, 10, 20, 10);
    return {b, f2, a, c, f1};
}

} // namespace

TEST_F(ForceTransformTendons, CableOfANegativeForceRunsBackwardsAndKeepsTheStrandData)
{
    for (const bool unknown : {false, true}) {
        SCOPED_TRACE(unknown);
        ClearMylinesStore();
        AddObject({Seg(0, 0, 0, 10)});
        OpenFromRibbon([&](TForceTransformFm& fm) {
            fm.Edit6->setText(QStringLiteral("-500"));
            EXPECT_TRUE(unknown ? fm.Button6Click() : fm.Button5Click());
        });
        const QList<TOLines> made = ObjectsOfKind(kJointLoadKind);
        ASSERT_EQ(made.size(), 1);
        EXPECT_EQ(GetMylinesGroupCount(), 1);
        const TLine& l = made[0][1];
        EXPECT_EQ(l.Points[0].Y, 10);
        EXPECT_EQ(Key(l, "p="), 500);
        EXPECT_EQ(Key(l, "isUnknownP="), unknown ? 1 : 0);
        EXPECT_EQ(Key(l, "isSuo="), 1);
        EXPECT_EQ(Key(l, "arrowSize="), 2);
        EXPECT_EQ(Key(l, "Rb="), 1860);
        EXPECT_EQ(Key(l, "d="), 15.24);
        EXPECT_EQ(l.LineColor, 16711680u);
        // A strand's modulus in kN/m²: 1.95e5 MPa.
        EXPECT_EQ(l.tagD, 1.95e8);
    }
}

TEST_F(ForceTransformTendons, CableStrandDataOfNoSizeIsRefused)
{
    // Modulus, strength, diameter and arrow size: a strand of no diameter or
    // modulus would hang the structure on nothing.
    for (const char* edit : {"Edit5", "Edit4", "Edit3", "Edit7"})
        for (const char* text : {"0", "-15.24"}) {
            SCOPED_TRACE(std::string(edit) + " " + text);
            ClearMylinesStore();
            AddObject({Seg(0, 0, 0, 10)});
            OpenFromRibbon([&](TForceTransformFm& fm) {
                fm.findChild<QLineEdit*>(QString::fromLatin1(edit))->setText(QString::fromLatin1(text));
                EXPECT_FALSE(fm.Button5Click());
            });
            EXPECT_TRUE(ObjectsOfKind(kJointLoadKind).isEmpty());
            EXPECT_EQ(GetMylinesGroupCount(), 1);
        }
}

TEST_F(ForceTransformTendons, CablePageRefusesMoreThanOneLineAndCircles)
{
    struct Case
    {
        QList<QList<TLine>> objects;
        QString message;
    };
    TLine circle = Seg(1, 0, 1, 0);
    circle.po = {0, 0};
    circle.r = 1;
    const QList<Case> cases{
        {{{Seg(0, 0, 1, 0)}, {Seg(2, 0, 3, 0)}}, QStringLiteral("警告：所选择对象不是单线段，转换操作失败!")},
        {{{circle}}, QStringLiteral("警告：所选择对象不能为圆，转换操作失败!")},
    };
    for (const Case& c : cases) {
        ClearMylinesStore();
        MessageRecorder::current()->clear();
        for (const QList<TLine>& o : c.objects)
            AddObject(o);
        OpenFromRibbon([&](TForceTransformFm& fm) {
            fm.PageControl1->setCurrentWidget(fm.TabSheet2);
            EXPECT_FALSE(fm.Button5->isEnabled());
            EXPECT_FALSE(fm.Button6->isEnabled());
            fm.Button5->click(); // switched off: nothing happens
            fm.Button6->click();
        });
        ASSERT_EQ(MessageRecorder::current()->entries().size(), 1);
        EXPECT_EQ(MessageRecorder::current()->lastText(), c.message);
        EXPECT_EQ(MessageRecorder::current()->entries()[0].caption, QStringLiteral("Tarvola 2017"));
        EXPECT_TRUE(ObjectsOfKind(kJointLoadKind).isEmpty());
    }
}

TEST_F(ForceTransformTendons, SmoothPolylineBecomesATendonOfItsCornersAndItsChain)
{
    for (const TLine& l : FilletedPolyline())
        AddObject({l});
    OpenFromRibbon([](TForceTransformFm& fm) { EXPECT_TRUE(fm.Button1Click()); });
    const QList<TOLines> made = ObjectsOfKind(kTendonKind);
    ASSERT_EQ(made.size(), 1);
    EXPECT_EQ(GetMylinesGroupCount(), 1);
    const TOLines& t = made[0];
    ASSERT_EQ(t.size(), 9);
    EXPECT_EQ(Key(t[1], "LineCount="), 3);
    EXPECT_EQ(Key(t[1], "csCount="), 5);
    EXPECT_EQ(Key(t[1], "em="), 200000000);
    EXPECT_EQ(Key(t[1], "zlType="), 1);
    // The corner polyline runs through the vertices the fillets round off.
    const TUserDefPoint corners[] = {{0, 0}, {10, 0}, {10, 10}, {20, 10}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(t[i + 1].Points[0].X, corners[i].X, 1e-9);
        EXPECT_NEAR(t[i + 1].Points[0].Y, corners[i].Y, 1e-9);
        EXPECT_NEAR(t[i + 1].Points[1].X, corners[i + 1].X, 1e-9);
        EXPECT_NEAR(t[i + 1].Points[1].Y, corners[i + 1].Y, 1e-9);
    }
    for (int i = 4; i <= 8; ++i)
        EXPECT_EQ(t[i].IsArc(), i == 5 || i == 7);
    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(t[i].LineColor, 255u);
}

TEST_F(ForceTransformTendons, CableRefusesASelectionOfMoreThanOneLine)
{
    AddObject({Seg(0, 0, 1, 0), Seg(1, 0, 2, 0)});
    OpenFromRibbon([](TForceTransformFm& fm) { EXPECT_FALSE(fm.Button6Click()); });
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("所选择对象不符合转化条件，操作失败!"));
    EXPECT_TRUE(ObjectsOfKind(kJointLoadKind).isEmpty());
    EXPECT_EQ(GetMylinesGroupCount(), 1);
}

TEST_F(ForceTransformTendons, TendonAndPolylineConversionsRefuseBrokenOrKinkedChains)
{
    struct Case
    {
        QList<TLine> lines;
        bool (TForceTransformFm::*click)();
        QString message;
    };
    const QString tendon = QStringLiteral("所选择对象不能够转化成钢束对象，转换操作失败!");
    const QList<Case> cases{
        {FilletedPolyline(false), &TForceTransformFm::Button1Click, tendon},
        {{Seg(0, 0, 1, 0), Seg(3, 0, 4, 0)}, &TForceTransformFm::Button1Click, tendon},
        {{Seg(0, 0, 1, 0), Seg(3, 0, 4, 0)},
         &TForceTransformFm::Button9Click,
         QStringLiteral("所选择对象不能转化为钢束横断面对象，转换操作失败!")},
        {{Seg(0, 0, 1, 0), Seg(3, 0, 4, 0)},
         &TForceTransformFm::Button8Click,
         QStringLiteral("所选择对象不能够转化为转折线，转换操作失败!")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(qPrintable(c.message));
        ClearMylinesStore();
        MessageRecorder::current()->clear();
        for (const TLine& l : c.lines)
            AddObject({l});
        OpenFromRibbon([&](TForceTransformFm& fm) { EXPECT_FALSE((fm.*c.click)()); });
        EXPECT_EQ(MessageRecorder::current()->lastText(), c.message);
        EXPECT_EQ(MessageRecorder::current()->entries().last().caption, QStringLiteral("Tarvola 2017"));
        EXPECT_EQ(GetMylinesGroupCount(), int(c.lines.size()));
    }
}

TEST_F(ForceTransformTendons, ScatteredLinesBecomeAnOrderedPolylineOrATendonCrossSection)
{
    pm.GetActiveWindowData()->jrSize = 0.08;
    struct Case
    {
        bool (TForceTransformFm::*click)();
        int kind;
    };
    for (const Case c :
         {Case{&TForceTransformFm::Button8Click, kPolyLineKind}, Case{&TForceTransformFm::Button9Click, 1902}}) {
        SCOPED_TRACE(c.kind);
        ClearMylinesStore();
        AddObject({Seg(2, 0, 3, 1)});
        AddObject({Seg(1, 0, 0, 0)});
        AddObject({Seg(1, 0, 2, 0)});
        OpenFromRibbon([&](TForceTransformFm& fm) { EXPECT_TRUE((fm.*c.click)()); });
        const QList<TOLines> made = ObjectsOfKind(c.kind);
        ASSERT_EQ(made.size(), 1);
        ASSERT_EQ(made[0].size(), 4);
        for (int i = 1; i < 3; ++i) {
            EXPECT_EQ(made[0][i].Points[1].X, made[0][i + 1].Points[0].X);
            EXPECT_EQ(made[0][i].Points[1].Y, made[0][i + 1].Points[0].Y);
        }
        if (c.kind == 1902) {
            EXPECT_EQ(Key(made[0][1], "dotSize="), 0.08);
        }
        EXPECT_EQ(GetMylinesGroupCount(), 1);
        EXPECT_EQ(GetSelectedOlinesCount(), 0);
    }
}

TEST_F(ForceTransformTendons, TendonObjectsRunLeftToRightWithTheDefaultTendonData)
{
    AddObject({Seg(20, 0, 10, -2), Seg(10, -2, 0, 0)});
    AddObject({Seg(0, 5, 1, 5), Seg(3, 5, 4, 5)}); // no chain: stays as drawn
    OpenFromRibbon([](TForceTransformFm& fm) { fm.Button28->click(); });
    const QList<TOLines> made = ObjectsOfKind(kTendonKind);
    ASSERT_EQ(made.size(), 1);
    const TOLines& t = made[0];
    ASSERT_EQ(t.size(), 3);
    EXPECT_EQ(t[1].Points[0].X, 0);
    EXPECT_EQ(t[2].Points[1].X, 20);
    EXPECT_EQ(Key(t[1], "psbClass="), 3);
    EXPECT_EQ(Key(t[1], "kDia="), 80);
    EXPECT_EQ(Key(t[1], "csCount="), 2);
    EXPECT_TRUE(QString(t[1].lineStr).contains(QStringLiteral("<N1>")));
    EXPECT_EQ(t[1].LineColor, 255u);
    EXPECT_EQ(GetMylinesGroupCount(), 2);

    // Nothing selected any more when the button is pressed.
    ClearMylinesStore();
    MessageRecorder::current()->clear();
    AddObject({Seg(0, 0, 1, 0)});
    OpenFromRibbon([](TForceTransformFm& fm) {
        ClearMylinesStore();
        EXPECT_FALSE(fm.Button28Click());
    });
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("没有选择到对象，操作失败!"));
    EXPECT_EQ(MessageRecorder::current()->entries().last().caption, QString());
}
