#include "kernel/AngleText.h"
#include "kernel/LineConstruct.h"
#include "records/NumberText.h"
#include "records/TarvolaError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {
double Deg(double d, double m = 0, double s = 0) { return (d + m / 60 + s / 3600) * M_PI / 180; }
} // namespace

TEST(AngleText, DmsTextForms)
{
    struct Case
    {
        double x;
        QString (*f)(double);
        const char* text;
    };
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

TEST(AngleText, Azimuths)
{
    QString text;
    EXPECT_NEAR(GetLineAzimuth(GetLineFromTwoPoint({0, 0}, {0, 10}), text), 0, 1e-12);
    EXPECT_EQ(text, QStringLiteral("α=0°0′0″"));
    EXPECT_NEAR(GetLineAzimuth(GetLineFromTwoPoint({0, 0}, {10, 0}), text), M_PI / 2, 1e-12);
    EXPECT_EQ(GetLineAzimuthDmsStr(GetLineFromTwoPoint({0, 0}, {10, 0})), QStringLiteral("90°0′0″"));
    EXPECT_NEAR(GetLineAzimuth(GetLineFromTwoPoint({0, 0}, {-10, 0}), text), 3 * M_PI / 2, 1e-12);
    EXPECT_EQ(GetLineAzimuthStr(GetLineFromTwoPoint({0, 0}, {0, -10})), "180:0:0");
    double d, m, s;
    GetLineAzimuthDms(d, m, s, GetLineFromTwoPoint({0, 0}, {-10, -10}), text);
    EXPECT_EQ(d, 225);
    EXPECT_EQ(m, 0);
    EXPECT_EQ(text, QStringLiteral("225°0′0″"));
}

TEST(AngleText, Deflection)
{
    const TLine first = GetLineFromTwoPoint({0, 0}, {10, 0});
    EXPECT_EQ(GetDeflectionAngleStr(first, GetLineFromTwoPoint({10, 0}, {20, 10})), "-45:0:0");
    EXPECT_EQ(GetDeflectionAngleStr(first, GetLineFromTwoPoint({10, 0}, {20, -10})), "45:0:0");
    EXPECT_EQ(GetDeflectionAngleStr(first, GetLineFromTwoPoint({10, 0}, {0, 10})), "-135:0:0");
}

TEST(AngleText, ChainageRoundTrip)
{
    // "K%d+%.3f" text read back gives the metres it was made from.
    for (double metres : {0.0, 50.0, 12345.6, 999.9995, 1000.0, 250731.125}) {
        const double km = std::trunc(metres / 1000);
        const QString k = FormatText("K%d+%.3f", {qlonglong(km), metres - km * 1000});
        EXPECT_NEAR(StrToFloat(KStrToDistanceStr(k)), metres, 5e-4) << k.toStdString();
    }
    // Rejected chainages say which text was wrong.
    for (const char* bad : {"K12", "K1x+5", "K1+5m"}) {
        try {
            KStrToDistanceStr(bad);
            ADD_FAILURE() << bad;
        } catch (const EConvertError& e) {
            EXPECT_TRUE(e.message().contains("不是一个有效的")) << e.what();
        }
    }
}

// Every chainage is written in the one K form that reads back to it: above
// -1000 m the metres carry the sign, below it the whole text is negated.
TEST(AngleText, KFormReadsBackToTheChainage)
{
    const struct
    {
        double chainage;
        const char* text;
    } cases[] = {
        {1234.5, "K1+234.5"},     {2000, "K2+0"},   {0, "K0+0"},           {-500, "K0+-500"},
        {-2500, "-K2+500"},       {-1000, "-K1+0"}, {-1999.9996, "-K2+0"}, {250731.125, "K250+731.125"},
        {-12345.6, "-K12+345.6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ChainageToKStr(c.chainage), QString::fromLatin1(c.text));
        double back = NAN;
        ASSERT_TRUE(ReadKForm(QString::fromLatin1(c.text), back));
        EXPECT_NEAR(back, c.chainage, 5e-4);
        EXPECT_NEAR(StrToFloat(KStrToDistanceStr(QString::fromLatin1(c.text))), c.chainage, 5e-4);
    }
    // A text of a signed kilometre as older pages hold it, a label's unit,
    // other letters; and what is no K form.
    double v = NAN;
    ASSERT_TRUE(ReadKForm(QStringLiteral("K-2+-500"), v));
    EXPECT_EQ(v, -2500);
    ASSERT_TRUE(ReadKForm(QStringLiteral("DK1+200m"), v));
    EXPECT_EQ(v, 1200);
    EXPECT_EQ(KFormText(-3, -250.5, {}, QStringLiteral("DK")), QStringLiteral("-DK3+250.5"));
    for (const char* bad : {"abc", "K+5", "K1+", "K1+x"})
        EXPECT_FALSE(ReadKForm(QString::fromLatin1(bad), v)) << bad;
}

TEST(AngleText, DmsTextRoundTrip)
{
    // Colon text read back agrees with the angle within the 0.1″ that the carry
    // into the next minute may add; negative angles and a full turn included.
    for (double deg : {0.0, 12.5, -33.251, 89.99999, 359.999997, -270.125}) {
        const double x = deg * M_PI / 180;
        const double back = DmsStrToRadian(RadianToDmsColonStr(x));
        EXPECT_NEAR(back, std::fabs(deg - 360) < 1e-5 ? 0 : x, 0.1 / 3600 * M_PI / 180) << deg;
    }
    // Within 1e-5° of a full turn the angle is 0; just outside, the carry gives 360°.
    EXPECT_EQ(RadianToDmsStr((359 + 59.0 / 60 + 59.99 / 3600) * M_PI / 180), QStringLiteral("0°0′0″"));
    EXPECT_EQ(RadianToDmsStr(-(359 + 59.0 / 60 + 59.95 / 3600) * M_PI / 180), QStringLiteral("-360°0′0″"));
}

TEST(AngleText, TabTextToOlines)
{
    const TOLines o = TabTextToOlines("a\tK1+200\tc");
    ASSERT_EQ(o.size(), 4);
    EXPECT_EQ(o[1].lineStr, "a");
    EXPECT_EQ(o[2].lineStr, "1200");
    EXPECT_EQ(o[3].lineStr, "c");
    EXPECT_EQ(o[1].ControlValue, 1);
    const TOLines empty = TabTextToOlines("");
    ASSERT_EQ(empty.size(), 2);
    EXPECT_TRUE(empty[1].lineStr.isEmpty());
    EXPECT_THROW(TabTextToOlines("a\tK1"), EConvertError);
}

TEST(AngleText, AnglesBeyondTheTextsAreRefused)
{
    // Too large to be written back as degrees, minutes and 1/100 seconds.
    for (const char* text : {"1e308", "-1e308", "0:1e308", "0:0:1e308", "1e10", "9999999999:59:60"}) {
        SCOPED_TRACE(text);
        try {
            DmsStrToRadian(text);
            ADD_FAILURE() << "accepted";
        } catch (const EConvertError& e) {
            EXPECT_TRUE(e.message().contains("超出范围")) << e.message().toStdString();
        }
        EXPECT_THROW(NormalizeDmsStr(text), EConvertError);
    }
    EXPECT_EQ(NormalizeDmsStr("9999999999"), "9999999999 0 0");
    for (double x : {1e300, -1e300, std::numeric_limits<double>::infinity(), std::nan("")}) {
        EXPECT_THROW(RadianToDmsStr(x), EConvertError) << x;
        EXPECT_THROW(RadianToDmsColonStr(x), EConvertError) << x;
    }
    EXPECT_THROW(KStrToDistanceStr("K1e306+1"), EConvertError);
}
