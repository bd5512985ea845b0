#include "alignment/BrokenLinkP.h"
#include "alignment/BrokenStakeLines.h"
#include "RouteFixture.h"

#include "kernel/LineMeasure.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <cmath>
#include <functional>

#include <gtest/gtest.h>

namespace {

TBrokenLink Loaded(std::initializer_list<std::pair<double, double>> equations)
{
    return TBrokenLink::CreateFromDuanLianObject(EquationTable(1, QStringLiteral("断链1"), equations));
}

} // namespace

TEST(BrokenLink, TextToPositionAcrossChains)
{
    const TBrokenLink none;
    const TBrokenLink longChain = Loaded({{1200, 1150}});
    const TBrokenLink shortChain = Loaded({{1200, 1250}});
    struct Case
    {
        const TBrokenLink* table;
        const char* text;
        double startK, position;
    } cases[] = {
        {&none, "1500", 300, 1200},
        {&none, "K1500", 0, 1500},
        {&longChain, "1180", 0, 1180},
        {&longChain, "#1180", 0, 1230},
        {&longChain, "#1100", 0, 1100},
        {&longChain, "1200", 0, 1200},
        {&longChain, "1300", 0, 1350},
        {&shortChain, "1250", 0, 1200},
        {&shortChain, " 1300 ", 100, 1150},
        // The form the chainages are shown in reads back: kilometres, "+",
        // metres, behind "K", "DK" or "#".
        {&none, "K0+020", 0, 20},
        {&none, "DK1+200.5", 0, 1200.5},
        {&none, "K0+-500", 0, -500},
        {&longChain, "K1+180", 0, 1180},
        {&longChain, "#K1+180", 0, 1230},
        {&shortChain, "K1+300", 100, 1150},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(c.table->GetNotBrokenLinkK(QString::fromUtf8(c.text), c.startK), c.position) << c.text;

    EXPECT_DOUBLE_EQ(longChain.GetNotBrokenLinkK(QStringLiteral("#1"), QStringLiteral("180"), 0), 1230);
}

TEST(BrokenLink, TextErrors)
{
    const TBrokenLink shortChain = Loaded({{1200, 1250}});
    EXPECT_EQ(ErrorOf([&] { shortChain.GetNotBrokenLinkK(QStringLiteral("1220"), 0); }),
              QStringLiteral("桩号\"1220\"位于短链区间内，无意义"));
    // The refusal names the text refused.
    for (const char* bad : {"#", "Kx12", "NAN", "inf", "", "K1+", "K1+abc", "K1+2+3", "K0+1e308x"})
        EXPECT_EQ(ErrorOf([&] { shortChain.GetNotBrokenLinkK(QString::fromUtf8(bad), 0); }),
                  QStringLiteral("“%1”不是可用桩号").arg(QString::fromUtf8(bad)));
    EXPECT_THROW(shortChain.GetNotBrokenLinkK(QStringLiteral("1"), QStringLiteral("abc"), 0), TarvolaError);
    // Kilometres and metres that overflow or lie beyond any route are refused,
    // with and without a table.
    const TBrokenLink none;
    for (const TBrokenLink* b : {&none, &shortChain})
        for (const auto& pair : {std::pair{"1e308", "100"}, {"1", "1e308"}, {"-1e308", "0"}, {"1e13", "0"}}) {
            const QString km = QString::fromLatin1(pair.first), m = QString::fromLatin1(pair.second);
            EXPECT_EQ(ErrorOf([&] { b->GetNotBrokenLinkK(km, m, 0); }),
                      QStringLiteral("“%1+%2”不是可用桩号").arg(km, m));
        }
    EXPECT_DOUBLE_EQ(none.GetNotBrokenLinkK(QStringLiteral("1e11"), QStringLiteral("5"), 0), 1e14 + 5);
}

TEST(BrokenLink, PositionToChainageAndTexts)
{
    const TBrokenLink none;
    double km, m;
    EXPECT_FALSE(none.GetWithBrokenLinkK(km, m, 0, 1234.5678));
    EXPECT_EQ(km, 1);
    EXPECT_DOUBLE_EQ(m, 234.568);
    none.GetWithBrokenLinkK(km, m, 0, 1999.9996);
    EXPECT_EQ(km, 2);
    EXPECT_EQ(m, 0);
    none.GetWithBrokenLinkK(km, m, 0, -500);
    EXPECT_EQ(km, 0);
    EXPECT_EQ(m, -500);
    EXPECT_EQ(none.GetWithBrokenLinkK(QString(), QString(), 0, 1005), QStringLiteral("K1+5"));
    EXPECT_EQ(none.GetWithBrokenLinkK(QString(), QStringLiteral("K%d+%.3f"), 0, 1005), QStringLiteral("K1+5.000"));

    const TBrokenLink longChain = Loaded({{1200, 1150}});
    EXPECT_TRUE(longChain.GetWithBrokenLinkK(km, m, 0, 1230));
    EXPECT_EQ(km, 1);
    EXPECT_DOUBLE_EQ(m, 180);
    EXPECT_EQ(longChain.GetWithBrokenLinkK(0, 1230), QStringLiteral("#1180"));
    EXPECT_EQ(longChain.GetWithBrokenLinkK(QStringLiteral("长链后"), QStringLiteral("K%d+%.3f"), 0, 1230),
              QStringLiteral("长链后K1+180.000"));
    EXPECT_EQ(longChain.GetWithBrokenLinkK(0, 1180), QStringLiteral("1180"));
    QString lich, mi;
    longChain.GetWithBrokenLinkK(lich, mi, 0, 1230);
    EXPECT_EQ(lich, QStringLiteral("#1"));
    EXPECT_EQ(mi, QStringLiteral("180"));
    EXPECT_EQ(TBrokenLink::GetKStringFromK(QStringLiteral("#1180")), QStringLiteral("长链后K1+180"));

    const TBrokenLink shortChain = Loaded({{1200, 1250}});
    EXPECT_EQ(shortChain.GetWithBrokenLinkK(0, 1200), QStringLiteral("1200"));
    EXPECT_EQ(shortChain.GetWithBrokenLinkK(0, 1200.5), QStringLiteral("1250.5"));

    // Every position converts back to itself through its text.
    const TBrokenLink both = Loaded({{1200, 1150}, {2000, 2100}});
    for (double p = 0; p <= 3000; p += 12.5)
        EXPECT_NEAR(both.GetNotBrokenLinkK(both.GetWithBrokenLinkK(700, p), 700), p, 1e-9) << p;
}

TEST(BrokenLink, TablesFromThePages)
{
    const TOLines t1 = EquationTable(3, QStringLiteral("断链1"), {{1200, 1150}});
    const TOLines t2 = EquationTable(7, QStringLiteral("断链2"), {{1200, 1250}});
    PagesScope pages({Page({NorthStraight(10), t1}), Page({t2})});

    TOLines route = NorthStraight(10);
    SetKeys(route[1], {{"DuanLianID=", 7}});
    TBrokenLink b = TBrokenLink::CreateFromCs1605Olines(route);
    EXPECT_EQ(b.GetWithBrokenLinkK(0, 1201), QStringLiteral("1251"));
    // A centre line without a table id leaves the loaded table in place.
    b.GetDataFromCs160C5Olines(NorthStraight(10));
    EXPECT_EQ(b.GetWithBrokenLinkK(0, 1201), QStringLiteral("1251"));
    b.GetDataByName(QStringLiteral("断链1"));
    EXPECT_EQ(b.GetWithBrokenLinkK(0, 1230), QStringLiteral("#1180"));
    b.GetDataByName(QStringLiteral("无此表"));
    EXPECT_EQ(b.GetWithBrokenLinkK(0, 1230), QStringLiteral("1230"));

    TOLinesSet list;
    TOLines active;
    EXPECT_EQ(TBrokenLink::GetBrokenLinkList(list, active, 7), 2);
    EXPECT_EQ(active.size(), t2.size());
    EXPECT_EQ(TBrokenLink::GetBrokenLinkList(list, active, -1), 0);
    EXPECT_TRUE(active.isEmpty());
    EXPECT_EQ(list.size(), 3);
    // Two tables: none is the project's only one.
    EXPECT_EQ(TBrokenLink::GetBrokenLinkList(list, active, 0), 0);

    TLine stake = Segment(0, 0, 1, 1);
    SetKeys(stake, {{"DuanLianID=", 3}, {"lich0=", 1}, {"m0=", 0}, {"lenDis=", 230}});
    TBrokenLink::ModifyStakeLineToGetWithBrokenLinkK(stake);
    EXPECT_EQ(GetLineValue(stake, QStringLiteral("DuanLianH=")), 1);
    EXPECT_EQ(GetLineValue(stake, QStringLiteral("DuanLianLich=")), 1);
    EXPECT_EQ(GetLineValue(stake, QStringLiteral("DuanLianM=")), 180);
    EXPECT_EQ(TBrokenLink::GetWithBrokenLinkKFromStakeLine(stake, QStringLiteral("ZK")),
              QStringLiteral("断链后ZKK1+180"));
}

TEST(BrokenLink, ArrangedByChainage)
{
    const TBrokenLink longChain = Loaded({{1200, 1150}});
    TOLines o{TLine()};
    for (const char* k : {"#1180", "1190", "1100"}) {
        TLine l = Segment(0, 0, 1, 0);
        SetDelimited(l, {{"K=", QString::fromLatin1(k)}});
        o.append(l);
    }
    const TOLines sorted = longChain.GetArrangedOlinesByKFromMinToMax(o, QStringLiteral("K="));
    ASSERT_EQ(sorted.size(), 4);
    EXPECT_EQ(GetString(sorted[1].lineStr, QStringLiteral("K=")), QStringLiteral("1100"));
    EXPECT_EQ(GetString(sorted[2].lineStr, QStringLiteral("K=")), QStringLiteral("1190"));
    EXPECT_EQ(GetString(sorted[3].lineStr, QStringLiteral("K=")), QStringLiteral("#1180"));
    EXPECT_FALSE(GetString(o[1].lineStr, QStringLiteral("LenDis=")).size());
    EXPECT_TRUE(longChain.ComparedTwoK(QStringLiteral("#1180"), QStringLiteral("1190")));
}

TEST(BrokenLink, StakeLinesAtTheEquations)
{
    TOLines route = NorthStraight(2000);
    SetKeys(route[1], {{"lich0=", 1}, {"m0=", 0}});
    EXPECT_EQ(GetBrokenStakeLine(TBrokenLink(), route, 10).size(), 1);

    // In table order, each labelled with its own pair; one off the route is left out.
    const TBrokenLink b = Loaded({{1500, 1480}, {2200, 2250}, {9000, 9010}});
    const TOLines stakes = GetBrokenStakeLine(b, route, 10);
    ASSERT_EQ(stakes.size(), 3);
    const double at[] = {500, 1220};
    const char* labels[] = {"K1+500=K1+480", "K2+200=K2+250"};
    for (int i = 0; i < 2; ++i) {
        const TLine& s = stakes[i + 1];
        EXPECT_EQ(s.LineGroupUseType, 41);
        EXPECT_EQ(GetString(s.lineStr, QStringLiteral("String2=")), QString::fromUtf8(labels[i]));
        EXPECT_EQ(GetString(s.lineStr, QStringLiteral("IsBrokenStake=")), QStringLiteral("1"));
        EXPECT_EQ(GetString(s.lineStr, QStringLiteral("QiaoDun=")), QStringLiteral("1"));
        EXPECT_EQ(GetString(s.lineStr, QStringLiteral("WXH=")), QStringLiteral("1"));
        EXPECT_NEAR(GetLineLength(s), 10, 1e-9);
        const bool onRoute =
            std::fabs(s.ExtractPoint(0).Y - at[i]) < 1e-6 || std::fabs(s.ExtractPoint(1).Y - at[i]) < 1e-6;
        EXPECT_TRUE(onRoute) << i;
    }
}

// A route that starts past an equation of its table: the stake of a later
// equation stands where that chainage is, by the table it is given, and
// carries that chainage; the start's continuous chainage (1550 for K1+500
// after the long chain 1200 = 1150) is not its shown value.
TEST(BrokenLink, EquationStakesOfARouteStartingPastAChain)
{
    const TOLines table = EquationTable(7, QStringLiteral("断链1"), {{1200, 1150}, {2000, 1990}});
    PagesScope pages({Page({table})});
    TOLines route = NorthStraight(1000);
    SetKeys(route[1], {{"lich0=", 1}, {"m0=", 500}, {"DuanLianID=", 7}});
    struct Case
    {
        TBrokenLink link;
        qsizetype count;
        double at, km, m;
    } cases[] = {
        // 2000 is continuous 2050: 500 m past the start at 1550.
        {TBrokenLink::CreateFromCs1605Olines(route), 1, 500, 2, 0},
        // A changed table: K1+300 = K1+150 puts the start at 1650 and 2000 at 2150.
        {Loaded({{1300, 1150}, {2000, 1990}}), 1, 500, 2, 0},
        // K1+700 = K1+650 on the route lengthens the way to K2+000 by 50.
        {Loaded({{1700, 1650}, {2000, 1990}}), 2, 550, 2, 0},
    };
    for (const Case& c : cases) {
        const TOLines stakes = GetBrokenStakeLine(c.link, route, 10);
        ASSERT_EQ(stakes.size(), c.count + 1);
        const TLine& s = stakes.last();
        EXPECT_NEAR(s.ExtractPoint(1).Y, c.at, 1e-6);
        EXPECT_NEAR(GetLineValue(s, QStringLiteral("lenDis=")), c.at, 1e-6);
        EXPECT_EQ(GetLineValue(s, QStringLiteral("DuanLianLich=")), c.km);
        EXPECT_NEAR(GetLineValue(s, QStringLiteral("DuanLianM=")), c.m, 1e-6);
        EXPECT_EQ(GetString(s.lineStr, QStringLiteral("String2=")), QStringLiteral("K2+0=K1+990"));
    }
}

// Every text a chainage is written in (the number with its "#", the K form
// with and without the pattern's decimals, "长链后" labels, the kilometre and
// metre fields) reads back through the reader to the same position, on routes
// starting below 0 and past long and short chains.
TEST(BrokenLink, EveryWrittenChainageReadsBack)
{
    const TBrokenLink none;
    const TBrokenLink longChain = Loaded({{1200, 1150}});
    const TBrokenLink shortChain = Loaded({{1200, 1250}});
    const TBrokenLink below = Loaded({{-1500, -1580}, {800, 850}});
    const std::function<QString(const TBrokenLink&, double, double)> writers[] = {
        [](const TBrokenLink& b, double s, double p) { return b.GetWithBrokenLinkK(s, p); },
        [](const TBrokenLink& b, double s, double p) { return b.GetWithBrokenLinkK(QStringLiteral("#"), {}, s, p); },
        [](const TBrokenLink& b, double s, double p) {
            return b.GetWithBrokenLinkK(QStringLiteral("长链后"), QStringLiteral("K%d+%.3f"), s, p);
        },
        [](const TBrokenLink& b, double s, double p) {
            return TBrokenLink::GetKStringFromK(b.GetWithBrokenLinkK(s, p));
        },
    };
    for (const TBrokenLink* table : {&none, &longChain, &shortChain, &below})
        for (double startK : {0.0, -3000.0, 700.0})
            for (double p = 0; p <= 6000; p += 37.25) {
                for (const auto& write : writers) {
                    const QString text = write(*table, startK, p);
                    EXPECT_NEAR(table->GetNotBrokenLinkK(text, startK), p, 5e-4) << text.toStdString();
                }
                QString lich, mi;
                table->GetWithBrokenLinkK(lich, mi, startK, p);
                EXPECT_NEAR(table->GetNotBrokenLinkK(lich, mi, startK), p, 5e-4) << lich.toStdString();
            }
    // Below -1000 m the kilometres carry no sign of their own.
    EXPECT_EQ(none.GetWithBrokenLinkK(QString(), QStringLiteral("K%d+%.3f"), -3000, 500),
              QStringLiteral("-K2+500.000"));
    EXPECT_EQ(none.GetWithBrokenLinkK(QString(), QString(), -3000, 500), QStringLiteral("-K2+500"));
    EXPECT_EQ(none.GetWithBrokenLinkK(QString(), QStringLiteral("K%d+%.3f"), -3000, 2500),
              QStringLiteral("K0+-500.000"));
}
