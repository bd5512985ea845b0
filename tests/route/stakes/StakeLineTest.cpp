// Stake lines on a route: creation at points, chainages, intervals and skew
// angles, ticks and flips, chainage texts and the labels drawn beside them.
#include "stakes/StakeLine.h"

#include "roaddesign/OlinesLength.h"
#include "roaddesign/PlaneCurve.h"
#include "RouteFixture.h"
#include "roaddesign/TransitionChords.h"
#include "canvas/Canvas.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/TextObjects.h"
#include "objects/GeoObjects.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/DrawContext.h"
#include "records/MessageBox.h"
#include "records/TarvolaError.h"

#include <QImage>
#include <gtest/gtest.h>
#include <cmath>

namespace {

double V(const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)); }

// A straight route of 200 running north from (0, 0), starting at K1+200.
TOLines NorthRoute()
{
    TOLines o = NorthStraight(200);
    SetKeys(o[1], {{"lich0=", 1}, {"m0=", 200}});
    return o;
}

QList<double> Chainages(const TOLines& stakes)
{
    QList<double> ks;
    for (qsizetype i = 1; i < stakes.size(); ++i)
        ks.append(RoundToDigits(GetContinuousChainageOfStakeLine(stakes[i]), 6));
    return ks;
}

TLine StakeWith(std::initializer_list<std::pair<const char*, double>> keys, const QString& text = QString())
{
    TLine l = Segment(-10, 0, 0, 0);
    l.lineStr = text;
    l.LineGroupUseType = kStakeLineKind;
    SetKeys(l, keys);
    return l;
}

} // namespace

TEST(StakeLine, AtPointsAndChainages)
{
    const TOLines route = NorthRoute();
    double dir = -1;
    TLine s;
    CreateStakeLineAtPoint({0, 34.5}, route, dir, 10, s);
    ASSERT_FALSE(s.lsDeleted);
    EXPECT_EQ(s.LineGroupUseType, 41);
    EXPECT_EQ(s.LineColor, 0xFF0000);
    EXPECT_TRUE(IsSamePoint(s.ExtractPoint(0), {-10, 34.5}));
    EXPECT_TRUE(IsSamePoint(s.ExtractPoint(1), {0, 34.5}));
    EXPECT_EQ(V(s, "lenDis="), 34.5);
    EXPECT_EQ(V(s, "Left="), 1);
    EXPECT_EQ(V(s, "isShowStake="), 1);
    EXPECT_EQ(V(s, "DuanLianLich="), 1);
    EXPECT_EQ(V(s, "DuanLianM="), 234.5);
    EXPECT_NEAR(dir, 0, 1e-12);
    QString text;
    GetStakeStrOfStakeLine(s, text);
    EXPECT_EQ(text, QStringLiteral("K1+234.5"));

    TLine off = Segment(1, 1, 2, 2);
    CreateStakeLineAtPoint({3, 50}, route, dir, 10, off);
    EXPECT_TRUE(off.lsDeleted);
    EXPECT_TRUE(IsSamePoint(off.ExtractPoint(0), {1, 1}));

    TLine before;
    GetStakeLineOfOlinesAtChainage(route, dir, before, 1199, 10);
    EXPECT_TRUE(before.lsDeleted);
    TLine at;
    GetStakeLineOfOlinesAtChainage(route, dir, at, 1300, 5);
    EXPECT_TRUE(IsSamePoint(at.ExtractPoint(1), {0, 100}));
    EXPECT_NEAR(GetLineLength(at), 5, 1e-9);
}

TEST(StakeLine, OnACurveStandsSquareToTheTangent)
{
    TLine l1 = Segment(0, -1000, 0, 0), l2 = Segment(0, 0, -1000 * std::sin(1.0), 1000 * std::cos(1.0)), arc;
    const TOLines route = CreateSymmetricPlaneCurveOlines(l1, l2, 100, 400, arc);
    ASSERT_FALSE(route.isEmpty());
    for (int i : {2, 150, 299}) {
        const TUserDefPoint p = route[i].ExtractPoint(1); // a joint of two chords
        double dir;
        TLine s;
        CreateStakeLineAtPoint(p, route, dir, 10, s);
        ASSERT_FALSE(s.lsDeleted) << i;
        EXPECT_NEAR(V(s, "lenDis="), GetLengthOfPointOnOlines(p, route), 1e-8);
        EXPECT_NEAR(GetLineLength(s), 10, 1e-9);
        const double tangent = GetTangentAzimuthOnTransitionChord(route[i + 1], p);
        EXPECT_NEAR(std::remainder(dir - tangent, 2 * M_PI), 0, 1e-8) << i;
    }
    // On the arc: square to the radius.
    const TUserDefPoint m = GetLineMiddlePoint(arc);
    double dir;
    TLine s;
    CreateStakeLineAtPoint(m, route, dir, 10, s);
    EXPECT_NEAR(GetDistanceOfTwoPoint(s.ExtractPoint(0), arc.po), 390, 1e-6);
}

TEST(StakeLine, ByIntervalInBothModes)
{
    const TOLines route = NorthRoute();
    struct Case
    {
        const char* name;
        bool exact;
        double ks, ke, interval;
        QList<double> expected;
    };
    const QList<Case> cases = {
        {"whole chainages", false, 1234.5, 1300, 20, {1234.5, 1250, 1270, 1290, 1300}},
        {"whole distances", true, 1234.5, 1300, 20, {1234.5, 1254.5, 1274.5, 1294.5, 1300}},
        {"short interval keeps going forward", false, 1234.5, 1250, 5, {1234.5, 1240, 1245, 1250}},
        {"equal start and end", false, 1234.5, 1234.5, 20, {1234.5}},
        {"end beyond the route", true, 1350, 1500, 40, {1350, 1390, 1400}},
        {"start before the route", true, 1100, 1300, 20, {}},
    };
    for (const Case& c : cases) {
        TOLines stakes;
        EXPECT_TRUE(CreateStakeLinesByInterval(route, c.exact, stakes, c.ks, c.ke, c.interval)) << c.name;
        EXPECT_EQ(Chainages(stakes), c.expected) << c.name;
    }
    for (double bad : {0.0, -20.0, double(NAN), 1e-12}) {
        TOLines stakes{TLine(), Segment(0, 0, 1, 1)};
        try {
            CreateStakeLinesByInterval(route, true, stakes, 1200, 1300, bad);
            ADD_FAILURE() << "no error for " << bad;
        } catch (const TarvolaError& e) {
            EXPECT_EQ(e.message(), kMsgStakeInterval);
        }
        EXPECT_TRUE(stakes.isEmpty());
    }
}

TEST(StakeLine, TicksFlipsAndSkew)
{
    const TOLines route = NorthRoute();
    TLine tick;
    GetStakeTickLineAtPoint({0, 50}, route, tick);
    EXPECT_TRUE(IsSamePoint(tick.ExtractPoint(0), {0, 50}));
    EXPECT_TRUE(IsSamePoint(tick.ExtractPoint(1), {0, 60}));
    GetStakeTickLineAtChainage(route, tick, 1300);
    EXPECT_TRUE(IsSamePoint(tick.ExtractPoint(1), {0, 110}));

    double dir;
    TLine s, flipped, back;
    CreateStakeLineAtPoint({0, 50}, route, dir, 10, s);
    EXPECT_TRUE(IsStakeLineStartOnSideTick(s));
    FlipLineToOtherSide(s, flipped);
    EXPECT_TRUE(IsSamePoint(flipped.ExtractPoint(0), {10, 50}));
    EXPECT_EQ(V(flipped, "Left="), 0);
    EXPECT_FALSE(IsStakeLineStartOnSideTick(flipped));
    FlipLineToOtherSide(flipped, back);
    EXPECT_TRUE(IsSamePoint(back.ExtractPoint(0), s.ExtractPoint(0)));
    EXPECT_EQ(V(back, "Left="), 1);

    TLine ex = s;
    Parse(ex.lineStr, QStringLiteral("Left="), QStringLiteral("1"));
    FlipStakeLineExToOtherSide(ex, flipped);
    EXPECT_EQ(GetString(flipped.lineStr, QStringLiteral("Left=")), QStringLiteral("0"));

    struct Skew
    {
        double theta;
        TUserDefPoint far;
    };
    // A normal line each way, a line along the tangent forwards and (either
    // sign of a half turn) backwards, and a 45° line reaching 5 off the tangent.
    for (const Skew& k : {Skew{M_PI / 2, {5, 50}}, Skew{-M_PI / 2, {-5, 50}}, Skew{0, {0, 55}}, Skew{M_PI, {0, 45}},
                          Skew{-M_PI, {0, 45}}, Skew{M_PI / 4, {5, 55}}}) {
        MessageRecorder rec;
        TLine r;
        CreateSkewStakeLineAtPoint({0, 50}, route, dir, 5, k.theta, r);
        EXPECT_TRUE(IsSamePoint(r.ExtractPoint(1), {0, 50})) << k.theta;
        EXPECT_TRUE(IsSamePoint(r.ExtractPoint(0), k.far)) << k.theta << " " << r.Points[0].X << " " << r.Points[0].Y;
        EXPECT_EQ(V(r, "lenDis="), 50);
        EXPECT_TRUE(rec.entries().isEmpty()) << k.theta;
    }
}

TEST(StakeLine, ChainageNumbersAndTexts)
{
    double km, m;
    const TLine near2k = StakeWith({{"lich0=", 1}, {"m0=", 999.99}, {"lenDis=", 0.00996}});
    EXPECT_NEAR(GetChainageOfStakeLine(near2k, km, m), 1999.99996, 1e-9);
    EXPECT_EQ(km, 2); // the metres carry rather than read 1000
    EXPECT_EQ(m, 0);
    SplitChainageOfStakeLine(km, m, near2k);
    EXPECT_EQ(km, 2);
    EXPECT_EQ(m, 0);

    const TLine broken = StakeWith(
        {{"DuanLianH=", 1}, {"DuanLianLich=", 1}, {"DuanLianM=", 234.5}, {"isShowStake=", 1}}, QStringLiteral("<A>"));
    EXPECT_TRUE(GetStakeKmAndMetreOfStakeLine(broken, km, m));
    EXPECT_EQ(km, 1);
    EXPECT_EQ(m, 234.5);
    QString text;
    GetStakeStrOfStakeLine(broken, text);
    EXPECT_EQ(text, QStringLiteral("长链后K1+234.5"));
    EXPECT_EQ(GetStakeLineLabelText(broken), QStringLiteral("长链后AK1+234.500"));

    TLine keys = StakeWith({{"DuanLianH2=", 0}, {"DuanLianLich2=", 3.7}, {"DuanLianMi2=", 12.25}, {"StakeDis2=", 9}});
    GetStakeStrByKeys(keys, QStringLiteral("DuanLianH2="), QStringLiteral("DuanLianLich2="),
                      QStringLiteral("DuanLianMi2="), QStringLiteral("StakeDis2="), text);
    EXPECT_EQ(text, QStringLiteral("K3+12.25"));
    GetStakeStrByKeys(keys, QStringLiteral("DuanLianH="), QStringLiteral("DuanLianLich="),
                      QStringLiteral("DuanLianMi="), QStringLiteral("StakeDis2="), text);
    EXPECT_EQ(text, QStringLiteral("K0+9"));

    // Without chain-break values the label comes from the route's table (none here).
    const TLine plain = StakeWith({{"lich0=", 1},
                                   {"m0=", 200},
                                   {"lenDis=", 34.5},
                                   {"isShowStake=", 1},
                                   {"isShowCoord=", 1},
                                   {"DuanLian=", -2.5}});
    EXPECT_EQ(GetStakeLineLabelText(plain), QStringLiteral("K1+234.5 L=10长链-2.5"));

    TLine chainBreak = StakeWith({});
    Parse(chainBreak.lineStr, QStringLiteral("IsBrokenStake="), QStringLiteral("1"));
    Parse(chainBreak.lineStr, QStringLiteral("String2="), QStringLiteral("K1+100=K1+090"));
    EXPECT_EQ(GetStakeLineLabelText(chainBreak), QStringLiteral("K1+100=K1+090"));
}

TEST(StakeLine, LabelIsPaintedBeyondTheOuterEnd)
{
    QImage image(400, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    TDrawContext ctx;
    ctx.X0 = -300;
    ctx.Y0 = -100;
    ctx.Height = 200;
    DrawContextScope scope(ctx);
    {
        QPainter painter(&image);
        TCanvas canvas(&painter);
        canvas.Pen.Color = 0x00FF00;
        const TLine s =
            StakeWith({{"DuanLianH=", 1}, {"DuanLianLich=", 1}, {"DuanLianM=", 234.5}, {"isShowStake=", 1}});
        DrawStakeLine(canvas, s);
        EXPECT_EQ(canvas.Pen.Color, 0x00FF00);
    }
    // The stake runs from x −10 to 0 (pixels 290 to 300); its label lies left of it.
    int left = 0, right = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                ++(x < 285 ? left : right);
    EXPECT_GT(left, 20);
    EXPECT_EQ(right, 0);
}

TEST(StakeLine, SerialNumbersCircledAtObjectEndsAndRenumberedInPlace)
{
    ClearMylinesStore();
    DrawContext().Scale = 0.5; // 0.5 drawing units a pixel
    TLine hidden = GetLineFromTwoPoint({30, 0}, {40, 0});
    hidden.lsDeleted = true;
    TLine store = GetLineFromTwoPoint({30, 10}, {50, 10});
    store.tag1 = 999;
    const TOLines first{TLine(), GetLineFromTwoPoint({0, 0}, {10, 0}), GetLineFromTwoPoint({10, 0}, {10, 20})};
    const TOLines second{TLine(), GetLineFromTwoPoint({20, 0}, {30, 0}), hidden, store};
    const TOLines empty{TLine(), hidden};
    AppendOlinesToMylines(first);
    AppendOlinesToMylines(second);
    // Texts of others: one elsewhere and one line object at an end point stay.
    TCanvas canvas;
    AppendOlinesToMylines(CreateTextOlinesAtPoint(canvas, {100, 100}, QStringLiteral("说明"), 0, 2));
    AppendOlinesToMylines({TLine(), GetLineFromTwoPoint({10, 20}, {15, 25})});
    const TOLinesSet set{TOLines(), first, empty, second};

    const auto marks = [] {
        return GetMylinesOlinesSetWhere(
            [](const TLine& l) { return l.LineGroupUseType == kTextKind && l.pageName.size() == 1; });
    };
    for (int round = 0; round < 2; ++round) {
        MarkOlinesWithSerialNumbers(set);
        const TOLinesSet m = marks();
        ASSERT_EQ(m.size(), 3) << round; // the object without shown lines gets no mark
        const QList<QPair<QString, TUserDefPoint>> expected{{"1", {10, 20}}, {"3", {30, 0}}};
        for (int i = 0; i < 2; ++i) {
            const TOLines& mark = m[i + 1];
            EXPECT_EQ(mark[1].pageName, expected[i].first);
            EXPECT_NEAR(mark[1].tagD, 17 * 0.5, 1e-12);
            const TLine& circle = mark.last();
            EXPECT_NEAR(std::fabs(circle.r), 10 * 0.5, 1e-12);
            // The left edge of the mark (the circle's leftmost point) sits on the end point.
            const TUserDefPoint p = GetOlinesLeftMidPoint(mark);
            EXPECT_NEAR(p.X, expected[i].second.X, 1e-9);
            EXPECT_NEAR(p.Y, expected[i].second.Y, 1e-9);
            EXPECT_NEAR(circle.po.X - 5, expected[i].second.X, 1e-9);
        }
        EXPECT_EQ(GetMylinesGroupCount(), 6) << round;
    }
    // Numbering another set replaces the mark at a shared end point.
    MarkOlinesWithSerialNumbers({TOLines(), second});
    const TOLinesSet m = marks();
    ASSERT_EQ(m.size(), 3);
    EXPECT_EQ(m[1][1].pageName, QStringLiteral("1"));
    EXPECT_EQ(m[2][1].pageName, QStringLiteral("1"));
    EXPECT_NEAR(GetOlinesLeftMidPoint(m[2]).X, 30, 1e-9);
    EXPECT_EQ(GetMylinesOlinesSetWhere([](const TLine& l) { return l.pageName == QStringLiteral("说明"); }).size(), 2);
    EXPECT_EQ(GetMylinesGroupCount(), 6);
    DrawContext().Scale = 1;
    ClearMylinesStore();
}
