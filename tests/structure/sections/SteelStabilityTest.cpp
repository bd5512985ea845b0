// Stability coefficients of compression members and design strengths of
// steel: every table entry against formula C.0.1 computed here, the printed
// values, interpolation between entries, and strengths by plate thickness.
#include "sections/SteelStability.h"
#include "kernel/LineBasics.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// GB 50017-2003 formula C.0.1, written out per class.
double Phi(char cls, double lam)
{
    const double ln = lam / M_PI * std::sqrt(235.0 / 206000.0);
    const double a1 = cls == 'a' ? 0.41 : cls == 'b' ? 0.65 : cls == 'c' ? 0.73 : 1.35;
    if (ln <= 0.215)
        return 1 - a1 * ln * ln;
    double a2 = 0, a3 = 0;
    switch (cls) {
    case 'a': a2 = 0.986, a3 = 0.152; break;
    case 'b': a2 = 0.965, a3 = 0.300; break;
    case 'c': ln <= 1.05 ? (a2 = 0.906, a3 = 0.595) : (a2 = 1.216, a3 = 0.302); break;
    default: ln <= 1.05 ? (a2 = 0.868, a3 = 0.915) : (a2 = 1.375, a3 = 0.432); break;
    }
    const double s = a2 + a3 * ln + ln * ln;
    return (s - std::sqrt(s * s - 4 * ln * ln)) / (2 * ln * ln);
}

double Round3(double v) { return std::floor(v * 1000 + 0.5 + 1e-9) / 1000; }

const std::function<double(double)> kTables[4] = {GetWendingXishuA, GetWendingXishuB, GetWendingXishuC,
                                                  GetWendingXishuD};

TOLines Outline(std::initializer_list<TUserDefPoint> pts)
{
    TOLines o{TLine{}};
    const QList<TUserDefPoint> p(pts);
    for (qsizetype i = 0; i < p.size(); ++i)
        o.append(LineDataToLine({p[i], p[(i + 1) % p.size()]}));
    return o;
}

// A closed rectangle outline (m) appended to o.
void Rect(TOLines& o, double x0, double y0, double x1, double y1)
{
    const TOLines r = Outline({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
    o.append(r.mid(1));
}

} // namespace

TEST(SteelStability, EveryTableEntryFollowsTheCodeFormula)
{
    const char classes[] = "abcd";
    for (int c = 0; c < 4; ++c) {
        const int last = c == 3 ? 200 : 250;
        for (int lam = 0; lam <= last; ++lam)
            EXPECT_DOUBLE_EQ(kTables[c](lam), Round3(Phi(classes[c], lam))) << classes[c] << " " << lam;
    }
}

TEST(SteelStability, PrintedValuesAndInterpolation)
{
    struct Case
    {
        int cls;
        double x, phi;
    } cases[] = {
        {0, 9, 0.996},    {0, 59, 0.886},  {0, 250, 0.130}, {1, 70.5, 0.748}, {1, 70, 0.751},
        {2, 245, 0.124},  {3, 200, 0.162}, {3, 8, 0.990},   {0, 0, 1},        {3, 100, 0.394},
        {2, 38.5, 0.849}, {0, 55, 0.900},  {1, 72, 0.739},  {2, 33, 0.884},   {0, 100.5, 0.634},
    };
    for (const Case& t : cases)
        EXPECT_DOUBLE_EQ(GetWendingXishu(t.cls, t.x), t.phi) << t.cls << " " << t.x;
    // Below 9 the table is read too: class d is 0.990 at 8, not 1.
    EXPECT_LT(GetWendingXishuD(8.99), 1.0);
    // Beyond the table's end 0 marks "beyond the table" at once; no invented
    // value between the last entry and 0.
    EXPECT_DOUBLE_EQ(GetWendingXishuA(250.5), 0);
    EXPECT_DOUBLE_EQ(GetWendingXishuA(252), 0);
    EXPECT_DOUBLE_EQ(GetWendingXishuD(200.5), 0);
    EXPECT_DOUBLE_EQ(GetWendingXishuD(205), 0);
    EXPECT_THROW(GetWendingXishu(7, 50), TarvolaError);
    EXPECT_THROW(GetWendingXishuA(std::nan("")), TarvolaError);
}

TEST(SteelStability, SectionObjectBothAxes)
{
    // A section of area 0.01 m², second moments stored ×1000 ("U=" 1000):
    // iy = sqrt(1e-4/0.01) = 0.1 m, ix = sqrt(4e-6/0.01) = 0.02 m.
    TOLines sec = Outline({{0, 0}, {0.1, 0}, {0.1, 0.1}, {0, 0.1}});
    SetLineValue(sec[1], QStringLiteral("area="), 0.01);
    SetLineValue(sec[1], QStringLiteral("Iyc="), 0.1);
    SetLineValue(sec[1], QStringLiteral("Ixc="), 0.004);
    SetLineValue(sec[1], QStringLiteral("U="), 1000);
    double phiX = 0;
    // L 5 m, y: both hinged (lambda 50), x: fixed-fixed (0.5 × 5 / 0.02 = 125), classes b and c.
    EXPECT_DOUBLE_EQ(GetSecStabilityFactor(sec, 0, 5, 0, 2, 1, 2, phiX), 0.856);
    EXPECT_DOUBLE_EQ(phiX, GetWendingXishuC(125));
    // Q345: slenderness × sqrt(345/235).
    EXPECT_DOUBLE_EQ(GetSecStabilityFactor(sec, 1, 5, 0, 2, 0, 0, phiX), GetWendingXishuA(50 * std::sqrt(345.0 / 235)));
    EXPECT_DOUBLE_EQ(phiX, GetWendingXishuA(125 * std::sqrt(345.0 / 235)));
    EXPECT_THROW(GetSecStabilityFactor(sec, 0, 5, 0, 0, 7, 0, phiX), TarvolaError);
    // x axis fixed-free: 2 × 5 / 0.02 = 500, beyond the tables: refused, not phi 0.
    EXPECT_THROW(GetSecStabilityFactor(sec, 0, 5, 0, 1, 0, 0, phiX), TarvolaError);
    SetLineValue(sec[1], QStringLiteral("area="), 0);
    EXPECT_THROW(GetSecStabilityFactor(sec, 0, 5, 0, 0, 0, 0, phiX), TarvolaError);
}

TEST(SteelStability, DesignStrengthByThickestPlate)
{
    struct Band
    {
        int grade;
        double t, f;
    } bands[] = {
        {0, 16, 215},   {0, 16.5, 205}, {0, 40, 205}, {0, 41, 200},  {0, 60, 200},
        {0, 60.5, 190}, {0, 100, 190},  {1, 16, 310}, {1, 17, 295},  {1, 35, 295},
        {1, 36, 265},   {1, 50, 265},   {1, 51, 250}, {1, 100, 250}, {5, 10, 215},
    };
    for (const Band& b : bands)
        EXPECT_DOUBLE_EQ(GetSteelDesignStrength(b.grade, b.t), b.f) << b.grade << " " << b.t;
    EXPECT_THROW(GetSteelDesignStrength(0, 101), TarvolaError);

    // I-section 200 × 400 mm, flanges 20 mm, web 10 mm, as one closed outline.
    const TOLines ibeam = Outline({{0, 0},
                                   {0.2, 0},
                                   {0.2, 0.02},
                                   {0.105, 0.02},
                                   {0.105, 0.38},
                                   {0.2, 0.38},
                                   {0.2, 0.4},
                                   {0, 0.4},
                                   {0, 0.38},
                                   {0.095, 0.38},
                                   {0.095, 0.02},
                                   {0, 0.02}});
    EXPECT_NEAR(GetThickestPlateOfSec(ibeam), 20, 1e-6);
    EXPECT_DOUBLE_EQ(GetSteelDesignStrengthOfSec(ibeam, 0), 205);
    EXPECT_DOUBLE_EQ(GetSteelDesignStrengthOfSec(ibeam, 1), 295);
    // A box tube of 12 mm plates.
    TOLines box{TLine{}};
    Rect(box, 0, 0, 0.2, 0.2);
    Rect(box, 0.012, 0.012, 0.188, 0.188);
    EXPECT_DOUBLE_EQ(GetSteelDesignStrengthOfSec(box, 1), 310);
    // A solid plate 30 × 300 mm is 30 mm thick, not a thin plate.
    TOLines plate{TLine{}};
    Rect(plate, 0, 0, 0.3, 0.03);
    EXPECT_NEAR(GetThickestPlateOfSec(plate), 30, 1e-6);
    EXPECT_DOUBLE_EQ(GetSteelDesignStrengthOfSec(plate, 0), 205);
    TOLines thick{TLine{}};
    Rect(thick, 0, 0, 0.3, 0.12);
    EXPECT_THROW(GetSteelDesignStrengthOfSec(thick, 0), TarvolaError);
}
