#include "alignment/CenterLineCalculate.h"
#include "RouteFixture.h"
#include "alignment/SurveyServices.h"
#include "alignment/TextTable.h"

#include "services/QPluginsEx.h"
#include "records/PropertyText.h"

#include <gtest/gtest.h>

TEST(SurveyServices, EveryRequestIsANewCalculator)
{
    const QString path = QStringLiteral("/Services/Survey/CenterLineCalculate");
    auto a = GetServiceByPathAndIID<ICenterLineCalculate>(path);
    auto b = GetServiceByPathAndIID<ICenterLineCalculate>(QStringLiteral("Services/Survey/CenterLineCalculate"));
    ASSERT_TRUE(a && b);
    ASSERT_NE(a, b);
    ASSERT_TRUE(a->GetFromCs1605Olines(NorthStraight(100)));
    EXPECT_FALSE(a->GetStakeLine(50, 5, 1).lsDeleted);
    EXPECT_TRUE(b->GetStakeLine(50, 5, 1).lsDeleted);
    EXPECT_EQ(GetServiceByPathAndIID<IVerticalSection>(path), nullptr);

    // Removal and registration happen once however often they are asked for.
    FinalizeSurveyServices();
    FinalizeSurveyServices();
    EXPECT_EQ(GetServiceByPath(path), nullptr);
    InitializeSurveyServices();
    InitializeSurveyServices();
    EXPECT_NE(GetServiceByPathAndIID<ICenterLineCalculate>(path), nullptr);
    // A plug-in keeps its calculator after the service is gone.
    FinalizeSurveyServices();
    EXPECT_DOUBLE_EQ(a->ChainageNumberOf(TRoutePos(12)), 12);
    InitializeSurveyServices();
}

TEST(TextTable, RowsIntoLines)
{
    const QStringList rows{QStringLiteral("1,2,30:15:00"), QStringLiteral("4,5"), QString()};
    const QStringList names{QStringLiteral("X="), QStringLiteral("Y="), QStringLiteral("A=")};
    TOLines o;
    ParseTextTableToOlinesDefault(rows, QLatin1Char(','), names, 0, 2, false, o);
    ASSERT_EQ(o.size(), 2);
    EXPECT_EQ(o[1].Points[1].X, 10);
    EXPECT_EQ(GetString(o[1].lineStr, QStringLiteral("X=")), QStringLiteral("1"));
    EXPECT_EQ(GetString(o[1].lineStr, QStringLiteral("A=")), QStringLiteral("0.527962098728285"));

    ParseTextTableToOlinesDefault(rows, QLatin1Char(','), names, 0, 2, true, o);
    ASSERT_EQ(o.size(), 3);
    EXPECT_EQ(GetString(o[1].lineStr, QStringLiteral("A=")), QStringLiteral("30:15:00"));
    EXPECT_EQ(GetString(o[2].lineStr, QStringLiteral("A=")), QStringLiteral("0"));

    ParseTextTableToOlinesDefault({QStringLiteral(" 7 ,\t")}, QLatin1Char(','),
                                  {QStringLiteral("X="), QStringLiteral("Y=")}, 0, -1, false, o);
    EXPECT_EQ(GetString(o[1].lineStr, QStringLiteral("X=")), QStringLiteral(" 7 "));
    EXPECT_EQ(GetString(o[1].lineStr, QStringLiteral("Y=")), QStringLiteral("0"));

    TLine l = Segment(0, 0, 1, 0);
    SetDelimited(l, {{"E=", QStringLiteral("12.5")}, {"N=", QStringLiteral("x")}, {"Z=", QStringLiteral("3")}});
    double value;
    TUserDefPoint pt;
    GetLinePointAndValue(l, value, QStringLiteral("E="), QStringLiteral("N="), QStringLiteral("Z="), pt);
    EXPECT_EQ(pt.X, 12.5);
    EXPECT_EQ(pt.Y, 0);
    EXPECT_EQ(value, 3);
}
