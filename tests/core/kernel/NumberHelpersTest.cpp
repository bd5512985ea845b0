#include "kernel/LineConstruct.h"
#include "kernel/TextHelpers.h"
#include "records/TarvolaError.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(NumberHelpers, RoundingPaddingAndArrays)
{
    const int cases[][2] = {{0, 0}, {1, 50}, {50, 50}, {51, 100}, {-1, 0}, {-51, -50}};
    for (const auto& c : cases)
        EXPECT_EQ(RoundUpTo50(c[0]), c[1]) << c[0];
    EXPECT_EQ(TextToFloatDef("abc", 5), 5);
    EXPECT_EQ(TextToFloatDef(" 2.5", 5), 2.5);
    QString t = "7";
    PadLeftStr(t, 3);
    EXPECT_EQ(t, "  7");
    PadLeftStr(t, 1);
    EXPECT_EQ(t, "  7");

    const TDoubleArray a{0, 3, 1, 3, 2};
    EXPECT_EQ(SumDoubleArray(a), 9);
    EXPECT_EQ(MinOfDoubleArray(a), 1);
    EXPECT_EQ(MaxOfDoubleArray(a), 3);
    EXPECT_EQ(MinOfDoubleArray({}), 1e30);
    EXPECT_EQ(MaxOfDoubleArray({}), -1e30);
    EXPECT_EQ(SortDoubleArray(a), (TDoubleArray{0, 1, 2, 3}));
    EXPECT_EQ(RemoveValueFromDoubleArray(a, 3), (TDoubleArray{0, 1, 2}));
    EXPECT_TRUE(RemoveValueFromDoubleArray({0, 3}, 3).isEmpty());
    EXPECT_EQ(GetCumulativeArray({0, 2, 3}, 10), (TDoubleArray{0, 10, 12, 15}));
}

TEST(NumberHelpers, ExtremePoints)
{
    const TPointsSet p{{}, {0, 1}, {2, 5}, {-1, 5}, {3, -2}, {3, 0}};
    EXPECT_EQ(GetTopPointOfPoints(p), TUserDefPoint(2, 5));
    EXPECT_EQ(GetBottomPointOfPoints(p), TUserDefPoint(3, -2));
    EXPECT_EQ(GetLeftPointOfPoints(p), TUserDefPoint(-1, 5));
    EXPECT_EQ(GetRightPointOfPoints(p), TUserDefPoint(3, -2));
    EXPECT_EQ(GetTopPointOfPoints({}), TUserDefPoint(0, 0));
    TPointsSet q = p;
    SetPointsCoordinate(q, "Y=", 7);
    EXPECT_EQ(q[4], TUserDefPoint(3, 7));
    EXPECT_EQ(q[0], TUserDefPoint(0, 0));
}

TEST(NumberHelpers, QuadraticRoots)
{
    double x1 = 0, x2 = 0;
    SolveQuadraticEquation(1, -3, 2, x1, x2);
    EXPECT_EQ(x1, 2);
    EXPECT_EQ(x2, 1);
    // No real roots or no quadratic: an error, the outputs untouched.
    EXPECT_THROW(SolveQuadraticEquation(1, 0, 1, x1, x2), TarvolaError);
    EXPECT_THROW(SolveQuadraticEquation(0, 2, 1, x1, x2), TarvolaError);
    EXPECT_THROW(SolveQuadraticEquation(1e-320, 1e300, 1, x1, x2), TarvolaError);
    EXPECT_EQ(x1, 2);
}

TEST(NumberHelpers, StringTables)
{
    QStringList s;
    AppendStrToArray("a", s);
    EXPECT_EQ(s, (QStringList{"", "a"}));
    AddNoSameStr("a", s);
    AddNoSameStr("b", s);
    EXPECT_EQ(s, (QStringList{"", "a", "b"}));

    TStringTable table{{}, {"", "r1"}, {"", "r2"}};
    int m = 2;
    InsertRowIntoStringTable({"", "new"}, table, m, 1, 3);
    EXPECT_EQ(m, 3);
    ASSERT_EQ(table.size(), 4);
    EXPECT_EQ(table[3][1], "new");
    InsertRowIntoStringTable({"", "top"}, table, m, 1, 1);
    EXPECT_EQ(table[1][1], "top");
    EXPECT_EQ(table[2][1], "r1");
    EXPECT_EQ(table[4][1], "new");
    EXPECT_THROW(InsertRowIntoStringTable({"", "x"}, table, m, 1, 6), EArgumentOutOfRange);
}

TEST(TextHelpers, ValuesTypedAndInTexts)
{
    for (const char* text : {"", "-", "+", "10", "0", " 5 "})
        EXPECT_TRUE(IsStrValueInRange(text, 0, 10)) << text;
    for (const char* text : {"12", "-1", "abc", "1e", "5x"})
        EXPECT_FALSE(IsStrValueInRange(text, 0, 10)) << text;
    EXPECT_TRUE(IsOddNumber(-3));
    EXPECT_TRUE(IsEvenNumber(0));
    EXPECT_FALSE(IsEvenNumber(-3));
    EXPECT_EQ(MaxDouble(1, 2), 2);
    EXPECT_EQ(MinDouble(1, 2), 1);

    EXPECT_EQ(GetIntValueInText("N=12,M=3", "N="), 12);
    EXPECT_EQ(GetIntValueInText("N=12,M=3", "M="), 3);
    EXPECT_EQ(GetIntValueInText("N=12,M=3", "K="), 0);
    EXPECT_EQ(GetIntValueInText("N=-7x", "N="), -7);
    EXPECT_THROW(GetIntValueInText("N=-x", "N="), EConvertError);

    EXPECT_EQ(GetValueStrInText("W=12.5m", "W="), "12.5");
    EXPECT_EQ(GetValueStrInText("W=1e5", "W="), "1");
    EXPECT_EQ(GetValueStrInText("W=-x", "W="), "");
    EXPECT_EQ(GetValueStrInText("W=1", "H="), "0");
    EXPECT_EQ(GetValueInText("len=3.", "len="), 3);
    EXPECT_EQ(GetValueInText("W=-x", "W="), 0);
}

TEST(TextHelpers, MarksAndCharacters)
{
    struct Case
    {
        const char* text;
        const char* start;
        const char* end;
        const char* result;
    };
    const Case cases[] = {
        {"ab[cd]ef", "[", "]", "abef"},     {"ab[cd]]ef", "[", "]]", "ab]ef"}, // the rest of a longer end mark stays
        {"ab[cdef", "[", "", "ab"},                                            // empty end mark: to the end
        {"ab]cd[ef", "[", "]", "ab]cd[ef"},                                    // end mark before the start mark
        {"abcdef", "[", "]", "abcdef"},
    };
    for (const Case& c : cases) {
        QString t = c.text;
        DeleteTextBetweenMarks(t, c.start, c.end);
        EXPECT_EQ(t, c.result) << c.text;
    }
    QString k = "K12+345.000";
    RemoveCharFromText(k, 'K');
    EXPECT_EQ(k, "12+345.000");
    EXPECT_EQ(k.size(), 10);
}

TEST(TextHelpers, ArraysAndInterpolation)
{
    TDoubleArray f;
    AppendFloatToArray(f, 1.5);
    EXPECT_EQ(f, (TDoubleArray{0, 1.5}));
    TIntegerArray n;
    AppendIntegerToArray(4, n);
    AppendIntegerToArray(5, n);
    EXPECT_EQ(n, (TIntegerArray{0, 4, 5}));

    const TDoubleArray x{0, 0, 10, 20}, y{0, 0, 100, 0};
    EXPECT_EQ(InterpolateLinear(x, y, 15), 50);
    EXPECT_EQ(InterpolateLinear(x, y, 25), 0);
    EXPECT_EQ(InterpolateLinear({0, 20, 10, 0}, {0, 0, 100, 0}, 5), 50); // descending X
    // A jump (two equal X) gives its later value, not a division by zero.
    EXPECT_EQ(InterpolateLinear({0, 0, 10, 10, 20}, {0, 0, 1, 5, 5}, 10), 5);

    const TLine line = GetLineFromTwoPoint({0, 0}, {10, 0});
    EXPECT_EQ(InterpolateAlongLine(line, 2.5, 1, 5), 2);
    EXPECT_EQ(InterpolateAlongLine(GetLineFromTwoPoint({1, 1}, {1, 1}), 2.5, 1, 5), 1);
}

TEST(TextHelpers, PenStylesAndColours)
{
    EXPECT_EQ(PenStyleNameToValue("psCircle"), 11);
    EXPECT_EQ(PenStyleNameToValue("psClear"), 6);
    EXPECT_EQ(PenStyleNameToValue("other"), 0);
    EXPECT_EQ(PenStyleValueToName(5), "psSolid");
    EXPECT_EQ(PenStyleValueToName(12), "psCircle1");
    EXPECT_EQ(PenStyleValueToName(99), "psSolid");
    for (int v = 0; v <= 12; ++v) {
        if (v != 5) {
            EXPECT_EQ(PenStyleNameToValue(PenStyleValueToName(v)), v);
        }
    }
    EXPECT_EQ(StrToColorValue("clRed"), 0x0000FF);
    EXPECT_EQ(ColorValueToStr(0x0000FF), "clRed");
    EXPECT_EQ(StrToColorValue(ColorValueToStr(0x123456)), 0x123456);
    EXPECT_THROW(StrToColorValue("nocolour"), EConvertError);
}
