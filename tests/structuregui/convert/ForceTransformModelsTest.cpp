#include "ForceTransformFixture.h"

#include "kernel/LineMeasure.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/ObjectKinds.h"

#include <QLineEdit>

#include <cmath>

namespace {

using ForceTransformModels = ForceTransformFixture;

struct IndicatorCase
{
    bool (TForceTransformFm::*click)();
    QList<std::pair<const char*, double>> keys;
    QString bracket;
};

} // namespace

TEST_F(ForceTransformModels, IndicatorLinesTakeOneLineAndRefuseMore)
{
    const QList<IndicatorCase> cases{
        {&TForceTransformFm::Button17Click, {{"NUM=", 1}, {"PAGE=", 1}, {"GT=", 0}}, {}},
        {&TForceTransformFm::Button18Click, {{"NUM=", 1}, {"PAGE=", 5}, {"GT=", 7}}, {}},
        {&TForceTransformFm::Button20Click, {{"PAGE=", 2}, {"COORD=", 0}, {"GT=", 4}}, {}},
        {&TForceTransformFm::Button10Click, {{"PAGE=", 3}, {"GT=", 8}}, QStringLiteral("<P1>")},
    };
    for (const IndicatorCase& c : cases) {
        SCOPED_TRACE(c.keys.first().second);
        ClearMylinesStore();
        // Only the count of lines is checked: an arc converts as well.
        TLine arc = GetLineFromTwoPoint({0, 0}, {10, 0});
        arc.po = {5, 0};
        arc.r = 5;
        TLine l = c.bracket.isEmpty() ? GetLineFromTwoPoint({0, 0}, {10, 0}) : arc;
        SetLineValue(l, QStringLiteral("old="), 7);
        AddObject({l});
        OpenFromRibbon([&](TForceTransformFm& fm) { EXPECT_TRUE((fm.*c.click)()); });
        const QList<TOLines> made = ObjectsOfKind(858);
        ASSERT_EQ(made.size(), 1);
        EXPECT_EQ(GetMylinesGroupCount(), 1);
        const TLine& m = made[0][1];
        EXPECT_EQ(m.LineColor, 255u);
        EXPECT_EQ(Key(m, "old="), 7); // earlier text stays
        for (const auto& [key, value] : c.keys)
            EXPECT_EQ(Key(m, key), value) << key;
        if (!c.bracket.isEmpty()) {
            EXPECT_TRUE(QString(m.lineStr).contains(c.bracket));
            EXPECT_EQ(m.r, 5);
        }

        // Two lines are refused; the page stays.
        ClearMylinesStore();
        MessageRecorder::current()->clear();
        AddObject({Seg(0, 0, 1, 0), Seg(1, 0, 2, 0)});
        OpenFromRibbon([&](TForceTransformFm& fm) { EXPECT_FALSE((fm.*c.click)()); });
        ASSERT_EQ(MessageRecorder::current()->entries().size(), 1);
        EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("要转化的对象只能是一根直线段，操作失败！"));
        EXPECT_EQ(MessageRecorder::current()->entries()[0].flags, MB_OKCANCEL | MB_ICONWARNING);
        EXPECT_TRUE(ObjectsOfKind(858).isEmpty());
        EXPECT_EQ(GetMylinesGroupCount(), 1);
    }
}

TEST_F(ForceTransformModels, NodeConstraintIsAHexagonAboutTheNearestSegmentEndOrTheLineStart)
{
    const auto check = [](const TUserDefPoint& n) {
        const QList<TOLines> made = ObjectsOfKind(97);
        ASSERT_EQ(made.size(), 1);
        const TOLines& o = made[0];
        ASSERT_EQ(o.size(), 13);
        for (const char* key : {"d1=", "d2=", "d3=", "d4=", "d5=", "d6="})
            EXPECT_EQ(Key(o[1], key), 1);
        // Six chords of side 1 (inscribed in a circle of radius 1), the first
        // from the vertex straight above n, then six unit spokes ending at n.
        EXPECT_NEAR(o[1].Points[0].X, n.X, 1e-9);
        EXPECT_NEAR(o[1].Points[0].Y, n.Y + 1, 1e-9);
        for (int i = 1; i <= 12; ++i) {
            EXPECT_NEAR(GetLineLength(o[i]), 1, 1e-9);
            EXPECT_EQ(o[i].LineColor, 255u);
        }
        for (int i = 1; i <= 6; ++i)
            EXPECT_NEAR(std::hypot(o[i].Points[0].X - n.X, o[i].Points[0].Y - n.Y), 1, 1e-9);
        for (int i = 7; i <= 12; ++i) {
            EXPECT_NEAR(o[i].Points[1].X, n.X, 1e-9);
            EXPECT_NEAR(o[i].Points[1].Y, n.Y, 1e-9);
        }
    };
    AddObject({Seg(3, 4, 8, 4)});
    OpenFromRibbon([](TForceTransformFm& fm) { EXPECT_TRUE(fm.Button27Click()); });
    check({3, 4});
    EXPECT_EQ(GetMylinesGroupCount(), 1);

    ClearMylinesStore();
    TLine segment = Seg(10, 0, 20, 0);
    segment.LineGroupUseType = 95;
    AddObject({segment}, false);
    AddObject({Seg(19, 1, 19, 3)});
    OpenFromRibbon([](TForceTransformFm& fm) { EXPECT_TRUE(fm.Button27Click()); });
    check({20, 0});
    EXPECT_EQ(ObjectsOfKind(95).size(), 1);
}

TEST_F(ForceTransformModels, NodeLoadAndBoltGroupTakeEverySelectedObjectOnce)
{
    struct Case
    {
        bool (TForceTransformFm::*click)();
        int kind;
        TColor color;
        const char* key;
        double value;
    };
    for (const Case c : {Case{&TForceTransformFm::Button26Click, 97, 255, "p3=", 100},
                         Case{&TForceTransformFm::Button22Click, 154, 16711680, "RG2=", 100}}) {
        SCOPED_TRACE(c.kind);
        ClearMylinesStore();
        TLine first = Seg(0, 0, 1, 0);
        SetLineValue(first, QStringLiteral("stale="), 3);
        AddObject({first});
        AddObject({Seg(1, 0, 1, 1), Seg(1, 1, 0, 1)});
        AddObject({Seg(5, 5, 6, 6)}, false);
        OpenFromRibbon([&](TForceTransformFm& fm) { EXPECT_TRUE((fm.*c.click)()); });
        const QList<TOLines> made = ObjectsOfKind(c.kind);
        ASSERT_EQ(made.size(), 1);
        ASSERT_EQ(made[0].size(), 4);
        EXPECT_EQ(Key(made[0][1], c.key), c.value);
        EXPECT_EQ(Key(made[0][1], "stale="), 0); // the first line starts afresh
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(made[0][i].LineColor, c.color);
        // The selected objects are gone, the unselected one stays: no line
        // is left on the page twice.
        EXPECT_EQ(GetMylinesGroupCount(), 2);
        EXPECT_EQ(GetMylinesLineCount(), 4);
    }
}

TEST_F(ForceTransformModels, BeamSketchBecomesAModelUnderTheTopEdgeOfItsBeamLines)
{
    // Three beam lines at different heights: the beam runs along y = 1.
    AddObject({Seg(0, 0, 4, 0)});
    AddObject({Seg(2, 1, 8, 1)});
    AddObject({Seg(6, 0.5, 10, 0.5)});
    AddObject({Seg(0, 1, 0, -1)});
    AddObject({Seg(10, 1, 10, -1)});
    AddObject({Seg(5, 1, 5, 3)});
    OpenFromRibbon([](TForceTransformFm& fm) {
        fm.Edit11->setText(QStringLiteral("0.5"));
        EXPECT_TRUE(fm.Button39Click());
    });
    const QList<TOLines> elements = ObjectsOfKind(kEleObjectKind);
    ASSERT_EQ(elements.size(), 1);
    EXPECT_EQ(elements[0].size(), 21); // 10 long in elements of 0.5
    for (qsizetype i = 1; i < elements[0].size(); ++i)
        EXPECT_EQ(elements[0][i].Points[0].Y, 1);
    int supports = 0;
    for (const TOLines& o : GetMylinesOlinesSet())
        supports += o.size() > 1 && o[1].LineGroupUseType >= kSupportKind && o[1].LineGroupUseType <= kLastSupportKind;
    EXPECT_EQ(supports, 2);
    ASSERT_EQ(ObjectsOfKind(kJointLoadKind).size(), 1);
    EXPECT_EQ(ObjectsOfKind(kJointLoadKind)[0][1].Points[0].X, 5);
    EXPECT_EQ(ObjectsOfKind(0).size(), 0); // the sketch is gone
}

TEST_F(ForceTransformModels, BeamSketchChecksItsLinesAndLength)
{
    struct Case
    {
        double length;
        bool accepted;
    };
    for (const Case c : {Case{200, true}, Case{200.001, false}}) {
        SCOPED_TRACE(c.length);
        ClearMylinesStore();
        MessageRecorder::current()->clear();
        AddObject({Seg(0, 0, c.length, 0)});
        AddObject({Seg(0, 0, 0, -1)});
        OpenFromRibbon([&](TForceTransformFm& fm) { EXPECT_EQ(fm.Button39Click(), c.accepted); });
        EXPECT_EQ(ObjectsOfKind(kEleObjectKind).size(), c.accepted ? 1 : 0);
        if (!c.accepted) {
            EXPECT_EQ(MessageRecorder::current()->lastText(),
                      QStringLiteral(" 梁体的长度大200m,模型尺寸有问题，操作失败！"));
            EXPECT_EQ(MessageRecorder::current()->entries().last().caption, QString());
            EXPECT_EQ(GetMylinesGroupCount(), 2);
        }
    }
    ClearMylinesStore();
    AddObject({Seg(0, 0, 0, -1)});
    OpenFromRibbon([](TForceTransformFm& fm) { EXPECT_FALSE(fm.Button39Click()); });
    EXPECT_EQ(MessageRecorder::current()->lastText(),
              QStringLiteral("无水平线，不符合梁式结构计算模型创建条件，操作失败!"));
    EXPECT_EQ(GetMylinesGroupCount(), 1);
}

TEST_F(ForceTransformModels, BeamSketchRefusesAnElementLengthThatIsNoLength)
{
    // Typed into "单元允许最大长度(&m)：": each is refused, the sketch stays.
    for (const char* text : {"0", "-5", "", "abc", "nan", "1e308x"}) {
        SCOPED_TRACE(text);
        ClearMylinesStore();
        MessageRecorder::current()->clear();
        AddObject({Seg(0, 0, 10, 0)});
        AddObject({Seg(0, 0, 0, -1)});
        OpenFromRibbon([&](TForceTransformFm& fm) {
            fm.Edit11->setText(QString::fromLatin1(text));
            EXPECT_FALSE(fm.Button39Click());
        });
        EXPECT_EQ(ObjectsOfKind(kEleObjectKind).size(), 0);
        EXPECT_EQ(GetMylinesGroupCount(), 2);
        EXPECT_FALSE(MessageRecorder::current()->entries().isEmpty());
    }
}

TEST_F(ForceTransformModels, FormworkLoadTakesItsTopHeightFromTheHorizontalLine)
{
    struct Case
    {
        QList<TLine> lines;
        double topH; // < 0: refused with the message
        QString message;
    };
    const QString tooMany =
        QStringLiteral("强制转化为模板荷载，需要一条铅直线和水平线，不符合模板水平荷载生成条件，转换操作失败!");
    const QString noVertical =
        QStringLiteral("强制转化为模板荷载，需要一条铅直线，不符合模板水平荷载生成条件，转换操作失败!");
    const QList<Case> cases{
        {{Seg(0, 0, 0, 3)}, 0, {}},
        {{Seg(0, 0, 0, 3), Seg(-1, 2.5, 1, 2.5)}, 0.5, {}},
        {{Seg(0, 0, 0, 3), Seg(-1, 4, 1, 4)}, 0, {}},
        {{Seg(0, 0, 0, 3), Seg(1, 0, 1, 3), Seg(-1, 2.5, 1, 2.5)}, -1, tooMany},
        {{Seg(-1, 2.5, 1, 2.5)}, -1, noVertical},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.size());
        ClearMylinesStore();
        MessageRecorder::current()->clear();
        for (const TLine& l : c.lines)
            AddObject({l});
        OpenFromRibbon([&](TForceTransformFm& fm) { EXPECT_EQ(fm.Button38Click(), c.topH >= 0); });
        const QList<TOLines> made = ObjectsOfKind(7746);
        if (c.topH < 0) {
            EXPECT_TRUE(made.isEmpty());
            EXPECT_EQ(MessageRecorder::current()->lastText(), c.message);
            EXPECT_EQ(MessageRecorder::current()->entries().last().caption, QStringLiteral("Tarvola 2017"));
            EXPECT_EQ(GetMylinesGroupCount(), int(c.lines.size()));
            continue;
        }
        ASSERT_EQ(made.size(), 1);
        EXPECT_EQ(GetMylinesGroupCount(), 1);
        EXPECT_EQ(made[0][1].LineColor, 255u);
        EXPECT_EQ(Key(made[0][1], "TopH="), c.topH);
        EXPECT_EQ(Key(made[0][1], "RC="), 25);
        EXPECT_EQ(Key(made[0][1], "ceP="), 4);
    }
}

TEST_F(ForceTransformModels, BoundaryLinesComeOutLeftToRightRunningDownwards)
{
    struct Case
    {
        bool (TForceTransformFm::*click)();
        double jx;
    };
    for (const Case c : {Case{&TForceTransformFm::Button30Click, 4}, Case{&TForceTransformFm::Button33Click, 1}}) {
        SCOPED_TRACE(c.jx);
        ClearMylinesStore();
        AddObject({Seg(8, 0, 8, 2)});
        AddObject({Seg(1, 3, 1, 0)});
        AddObject({Seg(4, 0, 4, 2)});
        AddObject({Seg(10, 0, 10, 1), Seg(10, 1, 11, 1)});
        OpenFromRibbon([&](TForceTransformFm& fm) { EXPECT_TRUE((fm.*c.click)()); });
        const QList<TOLines> made = ObjectsOfKind(kMultiIndicatorLineKind);
        ASSERT_EQ(made.size(), 3);
        const double xs[] = {1, 4, 8};
        for (int i = 0; i < 3; ++i) {
            const TLine& l = made[i][1];
            EXPECT_EQ(l.Points[0].X, xs[i]);
            EXPECT_GT(l.Points[0].Y, l.Points[1].Y);
            EXPECT_EQ(Key(l, "JX="), c.jx);
            EXPECT_EQ(l.LineColor, 16711680u);
        }
        EXPECT_EQ(GetMylinesGroupCount(), 4); // the two-line object stays
    }
}
