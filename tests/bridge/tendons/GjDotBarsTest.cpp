// Dot bars and dot-bar labels on a page: dots between two dots, in a corner,
// with changed properties, and a label's dots rebuilt or laid again at its
// stored spacing, on the current page and inside a page set.
#include "tendons/GjDotBars.h"

#include "canvas/Canvas.h"
#include "edit/GjStretch.h"
#include "kernel/LineConstruct.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "sections/GjData.h"
#include "sections/GjDots.h"
#include "select/OlinesSelect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

constexpr double kOuter22 = 0.0251, kOuter25 = 0.0284;

TOLines Dot(double x, double y, const QString& name = QStringLiteral("N1"), double d = 0.022)
{
    return MakeGjDotObject(CreateGjDotLine({x, y}, d), d, name);
}

QList<double> Xs(const TOLinesSet& dots)
{
    QList<double> x;
    for (qsizetype i = 1; i < dots.size(); ++i)
        x << GetGjDotCentre(dots[i][1]).X;
    std::sort(x.begin(), x.end());
    return x;
}

QString Message(const std::function<void()>& f)
{
    try {
        f();
    } catch (const TarvolaError& e) {
        return e.message();
    }
    return QString();
}

// A label over dots at the given x on y 0, its stored spacing segL.
TOLines Label(const QList<double>& xs, double segL, const QString& name)
{
    TOLines row{TLine()};
    for (double x : xs) {
        TLine d = CreateGjDotLine({x, 0}, 0.022);
        SetLineAngleBracketText(d, name);
        row.append(d);
    }
    TOLines mark = CreateGjDotRowMarkOlines(MeasuringCanvas(), row, 0, 90, 0.5, 0.1);
    SetLineValue(mark[1], QStringLiteral("segL="), segL);
    SetLineValue(mark[1], QStringLiteral("modified="), 1);
    SetLineBraceText(mark[1], QStringLiteral("N3"));
    return mark;
}

class GjDotBars : public ::testing::Test
{
protected:
    void SetUp() override { ClearMylinesStore(); }
    void TearDown() override { ClearMylinesStore(); }
};

} // namespace

TEST_F(GjDotBars, DotsBetweenTwoDotsLieStrictlyBetweenAndCentred)
{
    struct Case
    {
        double L, s;
        QList<double> x;
    };
    for (const Case& c : {Case{1.0, 0.25, {0.25, 0.5, 0.75}}, Case{1.1, 0.25, {0.175, 0.425, 0.675, 0.925}},
                          Case{0.5, 0.5, {}}, Case{0.3, 0.5, {}}}) {
        ClearMylinesStore();
        AppendOlinesToMylines(Dot(0, 0));
        AppendOlinesToMylines(Dot(c.L, 0));
        const TLine guide = GetLineFromTwoPoint({0, 0.01}, {c.L, 0.01});
        if (c.x.isEmpty()) {
            EXPECT_FALSE(Message([&] { CreateGjDotsBetweenDotsOlines(guide, 0.025, c.s, "N2"); }).isEmpty()) << c.L;
            continue;
        }
        const TOLinesSet dots = CreateGjDotsBetweenDotsOlines(guide, 0.025, c.s, QStringLiteral("N2"));
        const QList<double> x = Xs(dots);
        ASSERT_EQ(x.size(), c.x.size()) << c.L;
        for (qsizetype i = 0; i < x.size(); ++i)
            EXPECT_NEAR(x[i], c.x[i], 1e-9);
        EXPECT_EQ(GetLineAngleBracketText(dots[1][1]), QStringLiteral("N2"));
        EXPECT_EQ(dots[1][1].LineGroupUseType, kGjDotKind);
        EXPECT_NEAR(dots[1][1].r, 0.0125, 1e-12);
    }
    // A spacing of 0 (the page's start text) or less is refused.
    for (double s : {0.0, -0.1})
        EXPECT_EQ(Message([&] {
                      CreateGjDotsBetweenDotsOlines(GetLineFromTwoPoint({0, 0}, {0.5, 0}), 0.025, s, "N");
                  }),
                  QStringLiteral("点筋间距必须大于0，操作失败"));
    ClearMylinesStore();
    EXPECT_EQ(Message([&] {
                  CreateGjDotsBetweenDotsOlines(GetLineFromTwoPoint({0, 0}, {1, 0}), 0.025, 0.2, "N");
              }),
              QStringLiteral("指引线起点没有捕捉到点筋对象，计算失败!"));
}

// Spacings that would lay more than 10000 dots over 1 m (a typing slip)
// are refused, and so is a label count above 10000.
TEST_F(GjDotBars, TooManyDotsAreRefused)
{
    const QString refused = QStringLiteral("间距过小，点筋超过10000个，操作失败!");
    AppendOlinesToMylines(Dot(0, 0));
    AppendOlinesToMylines(Dot(1, 0));
    EXPECT_EQ(Message([] {
                  CreateGjDotsBetweenDotsOlines(GetLineFromTwoPoint({0, 0.01}, {1, 0.01}), 0.025, 5e-5, "N2");
              }),
              refused);
    TOLines bar{TLine(), GetLineFromTwoPoint({0, 1}, {1, 1})};
    TGjData data;
    InitGjData(data);
    data.gjD = 0.022;
    SetGjDataOfOlines(bar, data);
    AppendOlinesToMylines(bar);
    EXPECT_EQ(Message([] {
                  CreateGjDotsOnBarOlines({0.5, 1.1}, {0, 1.1}, {1, 1.1}, false, 0.022, 5e-5, "N3");
              }),
              refused);
    const TOLines label = Label({0, 0.5, 1}, 5e-5, QStringLiteral("N1"));
    EXPECT_EQ(Message([&] { RelayGjSecMarkDots(label, GetMylinesOlinesSet(), 0.1); }), refused);
    TGjSecMarkRebuildInput in;
    in.count = 20000;
    in.d = 0.022;
    EXPECT_EQ(Message([&] { RebuildGjSecMark(label, GetMylinesOlinesSet(), in, 0.1); }),
              QStringLiteral("点筋数量不能超过10000个，操作失败"));
}

TEST_F(GjDotBars, CornerDotTouchesBothBarsOuterSurfaces)
{
    auto bar = [](const TLine& l, double d) {
        TOLines o{TLine(), l};
        TGjData data;
        InitGjData(data);
        data.gjD = d;
        SetGjDataOfOlines(o, data);
        AppendOlinesToMylines(o);
    };
    bar(GetLineFromTwoPoint({0, 0}, {10, 0}), 0.022);
    bar(GetLineFromTwoPoint({0, 0}, {0, 10}), 0.025);
    const TOLines dot = CreateGjCornerDotOlines(GetLineFromTwoPoint({2, 0}, {0, 2}), 0.022, QStringLiteral("N4"));
    const TUserDefPoint c = GetGjDotCentre(dot[1]);
    EXPECT_NEAR(c.Y, (kOuter22 + kOuter22) / 2, 1e-9);
    EXPECT_NEAR(c.X, (kOuter25 + kOuter22) / 2, 1e-9);
    EXPECT_NEAR(dot[1].r, kOuter22 / 2, 1e-12);
    EXPECT_EQ(GetLineValue(dot[1], QStringLiteral("gjD=")), 0.022);
    // Two parallel bars have no single corner.
    ClearMylinesStore();
    bar(GetLineFromTwoPoint({0, 0}, {10, 0}), 0.022);
    bar(GetLineFromTwoPoint({0, 1}, {10, 1}), 0.022);
    EXPECT_EQ(Message([] {
                  CreateGjCornerDotOlines(GetLineFromTwoPoint({2, 0}, {2, 1}), 0.022, "N");
              }),
              QStringLiteral("捕捉到两钢筋对象交点数不是一，操作失败"));
}

TEST_F(GjDotBars, ChangedDotIsDrawnAtItsNewDiameter)
{
    const TOLines dot = ChangeGjDotOlines(Dot(1, 2, "N1", 0.016), 0.032, 2, QStringLiteral("N9"));
    EXPECT_NEAR(dot[1].r, 0.016, 1e-12);
    EXPECT_EQ(GetGjDotCentre(dot[1]).X, 1);
    EXPECT_EQ(GetLineValue(dot[1], QStringLiteral("gjD=")), 0.032);
    EXPECT_EQ(GetLineAngleBracketText(dot[1]), QStringLiteral("N9"));
    EXPECT_EQ(dot[1].LineGroupUseType, kGjDotKind);
}

TEST_F(GjDotBars, RelayedLabelLaysTheSameDotsOnThePageAndInAPageSet)
{
    const TOLines mark = Label({0, 0.25, 0.5, 0.75, 1.0}, 0.2, QStringLiteral("N7"));
    TOLinesSet set{TOLines(), mark};
    for (double x : {0.0, 0.25, 0.5, 0.75, 1.0})
        set.append(Dot(x, 0, QStringLiteral("N7")));
    set.append(Dot(5, 5, QStringLiteral("other")));
    SetMylinesOlinesSet(set);

    ModifyGjSecMarkOlines(mark, 0.1);
    ModifyGjSecMarkOlinesInOlinesSet(mark, set, 0.1);
    for (const TOLinesSet& page : {GetMylinesOlinesSet(), set}) {
        const TOLinesSet dots = GetOlinesSetOfUseType(kGjDotKind, page);
        const QList<double> x = Xs(dots);
        ASSERT_EQ(x.size(), 7); // six on the base line and the other dot
        for (int i = 0; i < 6; ++i)
            EXPECT_NEAR(x[i], 0.2 * i, 1e-9);
        for (qsizetype i = 1; i < dots.size(); ++i)
            if (GetGjDotCentre(dots[i][1]).Y == 0) {
                EXPECT_EQ(GetLineAngleBracketText(dots[i][1]), QStringLiteral("N7"));
            }
        const TOLinesSet marks = GetOlinesSetOfUseType(kRebarMarkKind, page);
        ASSERT_EQ(marks.size(), 2);
        const TSecGjMarkData d = GetSecGjMarkDataOfOlines(marks[1]);
        EXPECT_EQ(d.SecGjCount, 6);
        EXPECT_EQ(d.secGjName, QStringLiteral("N7"));
        EXPECT_EQ(GetLineValue(marks[1][1], QStringLiteral("modified=")), 0);
    }
    TOLines flat = mark;
    SetLineValue(flat[1], QStringLiteral("segL="), 0);
    EXPECT_FALSE(Message([&] { ModifyGjSecMarkOlines(flat, 0.1); }).isEmpty());
}

TEST_F(GjDotBars, TrapezoidLabelRelaysAndRebuildsOverAllItsDots)
{
    // Ten dots 1.0 apart under a trapezoid label.
    TOLines row{TLine()};
    TOLinesSet page{TOLines()};
    for (int i = 0; i < 10; ++i) {
        TLine d = CreateGjDotLine({double(i), 0}, 0.022);
        SetLineAngleBracketText(d, QStringLiteral("N4"));
        row.append(d);
        page.append(Dot(i, 0, QStringLiteral("N4")));
    }
    const TOLines mark = CreateGjDotRowMarkOlines(MeasuringCanvas(), row, 1, 90, 0.5, 0.1);

    // Rebuilt with its own count: ten dots over the whole row, 1.0 apart.
    TGjSecMarkRebuildInput in;
    in.count = 10;
    in.height = 0.5;
    in.angle = 90;
    in.name = QStringLiteral("N4");
    in.trapezoid = true;
    const TGjSecMarkLayout rebuilt = RebuildGjSecMark(mark, page, in, 0.1);
    EXPECT_EQ(rebuilt.oldDots.size() - 1, 10);
    EXPECT_EQ(Xs(rebuilt.dots), (QList<double>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));

    // Stretched by 1.0 right of 4.5: the dots stand at 0..4 and 6..10, and the
    // label laid again at its spacing 1.0 holds eleven dots 0..10, none of the
    // old ones left beside them.
    page.append(mark);
    for (qsizetype i = 1; i < page.size(); ++i)
        StretchGjOlinesInX(page[i], {4.5, 0}, 1.0);
    const TOLines stretched = page.last();
    EXPECT_EQ(GetLineValue(stretched[1], QStringLiteral("modified=")), 1);
    SetMylinesOlinesSet(page);
    ModifyGjSecMarkOlines(stretched, 0.1);
    ModifyGjSecMarkOlinesInOlinesSet(stretched, page, 0.1);
    for (const TOLinesSet& p : {GetMylinesOlinesSet(), page}) {
        const QList<double> x = Xs(GetOlinesSetOfUseType(kGjDotKind, p));
        ASSERT_EQ(x.size(), 11);
        for (int i = 0; i <= 10; ++i)
            EXPECT_NEAR(x[i], i, 1e-9);
        const TOLinesSet marks = GetOlinesSetOfUseType(kRebarMarkKind, p);
        ASSERT_EQ(marks.size(), 2);
        EXPECT_EQ(GetSecGjMarkDataOfOlines(marks[1]).SecGjCount, 11);
        EXPECT_NEAR(GetSecGjMarkDataOfOlines(marks[1]).len, 10, 1e-9);
    }
}

TEST_F(GjDotBars, RebuiltLabelTakesItsCountSpacingAndAngle)
{
    const TOLines mark = Label({0, 0.5, 1.0}, 0.5, QStringLiteral("N1"));
    TOLinesSet page{TOLines()};
    for (double x : {0.0, 0.5, 1.0})
        page.append(Dot(x, 0));
    TGjSecMarkRebuildInput in;
    in.count = 5;
    in.angle = 30;
    in.height = 0.4;
    in.name = QStringLiteral("N6");
    struct Case
    {
        int tag;
        double angle;
    };
    for (const Case c : {Case{1, 330}, Case{2, 150}, Case{3, 30}}) {
        in.tag = c.tag;
        const TGjSecMarkLayout l = RebuildGjSecMark(mark, page, in, 0.1);
        EXPECT_EQ(l.oldDots.size() - 1, 3);
        EXPECT_EQ(Xs(l.dots), (QList<double>{0, 0.25, 0.5, 0.75, 1.0}));
        EXPECT_EQ(GetLineValue(l.mark[1], QStringLiteral("ang=")), c.angle);
        EXPECT_EQ(GetLineAngleBracketText(l.dots[1][1]), QStringLiteral("N6"));
    }
    // A count of 1 needs a kept spacing; a kept spacing must be positive.
    in.count = 1;
    EXPECT_FALSE(Message([&] { RebuildGjSecMark(mark, page, in, 0.1); }).isEmpty());
    in.keepSpacing = true;
    EXPECT_EQ(RebuildGjSecMark(mark, page, in, 0.1).dots.size() - 1, 1);
    in.count = 3;
    in.spacing = 0;
    EXPECT_FALSE(Message([&] { RebuildGjSecMark(mark, page, in, 0.1); }).isEmpty());
}
