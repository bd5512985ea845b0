#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "objects/GeoPrimitives.h"
#include "place/SurveyBuilders.h"
#include "project/GouJianLookup.h"
#include "services/HostPaths.h"
#include "records/GEOUnit.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"

#include <gtest/gtest.h>

TEST(SurveyBuilders, ChainageTextsAndCommaLists)
{
    struct Case
    {
        const char* text;
        double km, m;
    };
    for (const Case c : {Case{"K12+345.678", 12, 345.678}, Case{"DK12+345.678", 12, 345.678}, Case{"AK0+050", 0, 50},
                         Case{"k3+1", 3, 1}, Case{"12+3", 12, 3}}) {
        double km = 0, m = 0, chainage = 0;
        ParseChainageText(QString::fromUtf8(c.text), km, m, chainage);
        EXPECT_DOUBLE_EQ(km, c.km) << c.text;
        EXPECT_DOUBLE_EQ(m, c.m) << c.text;
        EXPECT_DOUBLE_EQ(chainage, c.km * 1000 + c.m) << c.text;
    }
    double km = 0, m = 0, chainage = 0;
    for (const char* bad : {"K12", "K1x+3", "K1+y", ""})
        EXPECT_THROW(ParseChainageText(QString::fromUtf8(bad), km, m, chainage), EConvertError) << bad;

    struct Split
    {
        const char* text;
        QStringList items;
    };
    for (const Split& s : {Split{"a,b,c", {"a", "b", "c"}}, Split{"a,,b", {"a", "", "b"}}, Split{"a,", {"a"}},
                           Split{"", {""}}, Split{"abc", {"abc"}}}) {
        TOLines o;
        SplitTextToOlines(QString::fromUtf8(s.text), o);
        QStringList items;
        for (qsizetype i = 1; i < o.size(); ++i)
            items << o[i].lineStr;
        EXPECT_EQ(items, s.items) << s.text;
        EXPECT_DOUBLE_EQ(GetLineEndPoint(o[1]).X, 10);
    }
}

TEST(SurveyBuilders, CirclesNumberedRowByRow)
{
    TOLines o{TLine(), GetLineFromTwoPoint({0, -5}, {30, -5})};
    // Two rows of three, given out of order; one circle marked 100 stays as it is.
    for (const auto& [x, y] : {std::pair{20.0, 5.0}, {0.0, 0.0}, {10.0, 5.0}, {20.0, 0.0}, {0.0, 5.0}, {10.0, 0.0}})
        o.append(CreateCircleLine({x, y}, 0.5));
    TLine kept = CreateCircleLine({50, 50}, 2);
    kept.tag1 = 100;
    o.append(kept);
    TOLines r;
    NumberCirclesOfOlinesByRows(o, r);
    ASSERT_EQ(r.size(), 9);
    EXPECT_FALSE(IsCircleLine(r[1]));
    EXPECT_EQ(r[2].tag1, 100); // kept, with the other lines, before the numbered circles
    const QList<std::pair<double, double>> order{{0, 0}, {10, 0}, {20, 0}, {0, 5}, {10, 5}, {20, 5}};
    for (int k = 0; k < 6; ++k) {
        const TLine& c = r[3 + k];
        EXPECT_DOUBLE_EQ(c.po.X, order[k].first);
        EXPECT_DOUBLE_EQ(c.po.Y, order[k].second);
        EXPECT_EQ(GetLineAngleBracketText(c), QString::number(k + 1));
        EXPECT_EQ(GetLineValue(c, QStringLiteral("XG=")), 1);
    }

    TOLines untouched{TLine(), GetLineFromTwoPoint({0, 0}, {1, 0})};
    TOLines noCircles = untouched;
    NumberCirclesOfOlinesByRows(TOLines{TLine(), kept}, noCircles);
    EXPECT_EQ(noCircles.size(), untouched.size());
}

TEST(SurveyBuilders, SettlementSymbolAndRailwayTemplates)
{
    TOLines s;
    CreateSettlementProcessSymbol({100, 200}, s);
    const TUserDefRect box = TOlinesHelper::GetLimit(s);
    EXPECT_NEAR(box.Left, 100 - 0.0075, 1e-12);
    EXPECT_NEAR(box.Right, 101, 1e-12);
    EXPECT_NEAR(box.Top, 200.7, 1e-12);
    for (qsizetype i = 1; i < s.size(); ++i) {
        EXPECT_EQ(s[i].LineColor, 255);
        EXPECT_EQ(s[i].LineGroupUseType, kSettlementProcessKind);
    }

    SetHostAppPath(QString());
    for (auto place : {&PlaceRailwayBridgeLayoutTemplate, &PlaceRailwayBeamBodyTemplate}) {
        TOLines t;
        place({10, 20}, t);
        ASSERT_GT(t.size(), 1);
        const TUserDefRect r = TOlinesHelper::GetLimit(t);
        EXPECT_NEAR(r.Left, 10, 1e-9);
        EXPECT_NEAR(r.Top, 20, 1e-9);
    }
}
