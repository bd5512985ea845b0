#include "kernel/AngleText.h"
#include "records/TarvolaError.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
double Deg(double d, double m = 0, double s = 0)
{
    return (d + m / 60 + s / 3600) * M_PI / 180;
}
} // namespace

TEST(AngleText, DmsTextForms)
{
    struct Case { double x; QString (*f)(double); const char* text; };
    const Case cases[] = {
        {M_PI / 4, RadianToDmsStr, "45°0′0″"},
        {-M_PI / 4, RadianToDmsStr, "-45°0′0″"},
        {Deg(10.25125), RadianToDmsStr, "10°15′4.5″"},
        {Deg(10, 59, 59.95), RadianToDmsStr, "11°0′0″"},
        {Deg(10, 30, 59.95), RadianToDmsStr, "10°31′0″"},
        {Deg(360 - 1e-6), RadianToDmsStr, "0°0′0″"},
        {2 * M_PI, RadianToDmsStr, "0°0′0″"},
        {Deg(10, 0, 0.04), RadianToDmsStr, "10°0′0″"},
        {Deg(10, 0, 0.04), RadianToDmsSpaceStr, "10 0 0.04"},
        {M_PI / 2, RadianToDmsColonStr, "90:0:0"},
        {M_PI / 2, RadianToDmsBlankStr, "90 0 0 "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.f(c.x), QString::fromUtf8(c.text)) << c.text;
}

TEST(AngleText, DmsNumbers)
{
    double d, m, s;
    RadianToDms(d, m, s, Deg(10, 59, 59.99));
    EXPECT_EQ(d, 11);
    EXPECT_EQ(m, 0);
    EXPECT_EQ(s, 0);
    RadianToDms(d, m, s, Deg(10, 59, 59.97));
    EXPECT_EQ(d, 10);
    EXPECT_EQ(m, 59);
    EXPECT_NEAR(s, 59.97, 1e-9);
    RadianToSignedDms(d, m, s, -Deg(30, 15, 30.12345));
    EXPECT_EQ(d, -30);
    EXPECT_EQ(m, -15);
    EXPECT_NEAR(s, -30.12345, 1e-5);
}

TEST(AngleText, DmsStrToRadian)
{
    EXPECT_NEAR(DmsStrToRadian("30:30"), Deg(30.5), 1e-15);
    EXPECT_NEAR(DmsStrToRadian("-30:30:36"), -Deg(30.51), 1e-15);
    EXPECT_NEAR(DmsStrToRadian("30,30,36"), Deg(30.51), 1e-15);
    EXPECT_NEAR(DmsStrToRadian("30;30;36"), Deg(30.51), 1e-15);
    EXPECT_EQ(DmsStrToRadian(""), 0);
    EXPECT_THROW(DmsStrToRadian("30:x"), EConvertError);
    EXPECT_EQ(NormalizeDmsStr("30,30,36"), "30 30 36");
}

TEST(AngleText, Chainage)
{
    EXPECT_EQ(KStrToDistanceStr("K12+345.6"), "12345.6");
    EXPECT_EQ(KStrToDistanceStr("k0+050"), "50");
    EXPECT_EQ(KStrToDistanceStr("12+3"), "12003");
    EXPECT_EQ(KStrToDistanceStr("abc"), "abc");
    EXPECT_THROW(KStrToDistanceStr("K12"), EConvertError);
    EXPECT_THROW(KStrToDistanceStr("Kx+1"), EConvertError);
}
