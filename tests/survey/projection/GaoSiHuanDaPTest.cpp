#include "projection/GaoSiHuanDaP.h"
#include "records/TarvolaError.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Ellipsoid
{
    const char* name;
    double a;
    double inverseFlattening;
};

const Ellipsoid kEllipsoids[] = {
    {"Krassovsky", 6378245, 298.3},
    {"IAG-75", 6378140, 298.257},
    {"WGS-84", 6378137, 298.257223563},
};

double Rad(double deg) { return deg * M_PI / 180; }

} // namespace

// Reference coordinates from the Krüger n-series to sixth order (accurate to
// well below a millimetre), independent of the series under test.
TEST(GaussKruger, ForwardAgreesWithReferencePoints)
{
    const struct
    {
        int ellipsoid;
        double B, l, x, y;
    } points[] = {
        {0, 30, 0, 3320172.4067, 0},
        {0, 30.5, 1.5, 3376558.5968, 144008.8470},
        {0, 45, -3, 4989413.2204, -236544.5908},
        {0, 21.25, 2.75, 2353283.2518, 285525.9936},
        {1, 30, 0, 3320114.9450, 0},
        {1, 30.5, 1.5, 3376500.1736, 144006.4942},
        {1, 45, -3, 4989327.5633, -236540.7539},
        {1, -33, 2, -3654527.0178, 186922.0796},
        {2, 30, 0, 3320113.3979, 0},
        {2, 30.5, 1.5, 3376498.6001, 144006.4264},
        {2, 45, -3, 4989325.2348, -236540.6424},
        {2, 21.25, 2.75, 2353241.2877, 285521.1770},
        {2, -33, 2, -3654525.3144, 186921.9916},
    };
    for (const auto& p : points) {
        const Ellipsoid& e = kEllipsoids[p.ellipsoid];
        SCOPED_TRACE(std::string(e.name) + " B=" + std::to_string(p.B) + " l=" + std::to_string(p.l));
        const TGaussEllipsoid ell = GaussInitEllipsoid(1 / e.inverseFlattening, e.a);
        double x = 0, y = 0;
        GaussForward(ell, Rad(p.B), Rad(p.l), x, y);
        EXPECT_NEAR(x, p.x, 1e-3);
        EXPECT_NEAR(y, p.y, 1e-3);
        double B = 0, l = 0;
        GaussInverse(ell, p.x, p.y, B, l);
        EXPECT_NEAR(B, p.B, 1e-8);
        EXPECT_NEAR(l, p.l, 1e-8);
    }
}

TEST(GaussKruger, RoundTripOverAZoneOfThreeDegrees)
{
    const double metresPerDegree = 111320;
    for (const Ellipsoid& e : kEllipsoids) {
        const TGaussEllipsoid ell = GaussInitEllipsoid(1 / e.inverseFlattening, e.a);
        double worst = 0;
        for (double B = -60; B <= 70; B += 2.5)
            for (double l = -3; l <= 3; l += 0.25) {
                double x = 0, y = 0, B2 = 0, l2 = 0;
                GaussForward(ell, Rad(B), Rad(l), x, y);
                GaussInverse(ell, x, y, B2, l2);
                worst = std::max(worst, std::fabs(B2 - B) * metresPerDegree);
                worst = std::max(worst, std::fabs(l2 - l) * metresPerDegree * std::cos(Rad(B)));
            }
        EXPECT_LT(worst, 1e-4) << e.name;
    }
}

TEST(GaussKruger, CentralMeridianAndEquator)
{
    const TGaussEllipsoid ell = GaussInitEllipsoid(1 / 298.3, 6378245);
    double x = 0, y = 0;
    GaussForward(ell, Rad(36), 0, x, y);
    EXPECT_EQ(y, 0);
    EXPECT_DOUBLE_EQ(x, GaussMeridianArc(ell, Rad(36)));
    double B = 0, l = 0;
    GaussInverse(ell, x, 0, B, l);
    EXPECT_EQ(l, 0);
    EXPECT_NEAR(B, 36, 1e-11);
    // South of the equator the footpoint iteration converges as well.
    GaussForward(ell, Rad(-36), 0, x, y);
    GaussInverse(ell, x, 0, B, l);
    EXPECT_NEAR(B, -36, 1e-11);
}

TEST(GaussKruger, PackedSexagesimalIsDigitExact)
{
    const struct
    {
        double packed;
        double degrees;
    } cases[] = {
        {112.3, 112.5},
        {1.3, 1.5},
        {-0.3, -0.5},
        {111, 111},
        {30.152512, 30 + 15 / 60.0 + 25.12 / 3600},
        {112.302512345, 112 + 30 / 60.0 + 25.12345 / 3600},
        {0.0001, 1 / 3600.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(PackedDmsToDegree(c.packed), c.degrees) << c.packed;
    EXPECT_DOUBLE_EQ(PackedDmsToRadian(112.3), Rad(112.5));

    const struct
    {
        double degrees;
        double packed;
    } back[] = {{1.7, 1.42},
                {111, 111},
                {112.5, 112.3},
                {-0.5, -0.3},
                {30 + 15 / 60.0 + 25.12 / 3600, 30.152512},
                {0.9999999999999999, 1}};
    for (const auto& c : back)
        EXPECT_DOUBLE_EQ(DegreeToPackedDms(c.degrees), c.packed) << c.degrees;
    for (double v : {112.302512345, 30.152512, 0.5959, 45.0000001})
        EXPECT_DOUBLE_EQ(DegreeToPackedDms(PackedDmsToDegree(v)), v) << v;
    // Rounded to five places of seconds, 59.999999" carries into the minute
    // and the degree; 25.123456" keeps 25.12346".
    EXPECT_DOUBLE_EQ(DegreeToPackedDms(112.5 - 1e-6 / 3600, 5), 112.3);
    EXPECT_DOUBLE_EQ(DegreeToPackedDms(113 - 1e-6 / 3600, 5), 113);
    EXPECT_DOUBLE_EQ(DegreeToPackedDms(30 + 15 / 60.0 + 25.123456 / 3600, 5), 30.1525123460);
}

// An ellipsoid the series cannot use is refused by name before any constant
// is made of it; a sphere (f = 0) is an ellipsoid still.
TEST(GaoSiHuanDaP, AnEllipsoidOfNoShapeIsRefusedByTheCalculation)
{
    const struct
    {
        double f, a;
        const char* error;
    } bad[] = {{1 / 298.3, 0, "椭球长半轴a“0”不可用，必须是大于0的数值"},
               {1 / 298.3, -6378245, "椭球长半轴a“-6378245”不可用，必须是大于0的数值"},
               {1 / 298.3, INFINITY, "椭球长半轴a“INF”不可用，必须是大于0的数值"},
               {1, 6378245, "椭球扁率f“1”不可用，必须不小于0且小于1"},
               {-1 / 298.3, 6378245, "椭球扁率f“-0.00335232986925913”不可用，必须不小于0且小于1"},
               {NAN, 6378245, "椭球扁率f“NAN”不可用，必须不小于0且小于1"}};
    for (const auto& b : bad) {
        try {
            GaussInitEllipsoid(b.f, b.a);
            ADD_FAILURE() << b.error;
        } catch (const TarvolaError& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(b.error));
        }
    }
    const TGaussEllipsoid sphere = GaussInitEllipsoid(0, 6371000);
    double x = 0, y = 0;
    GaussForward(sphere, 0, 0, x, y);
    EXPECT_NEAR(x, 0, 1e-9);
    EXPECT_NEAR(y, 0, 1e-9);
}
