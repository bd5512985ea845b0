#include "../GeoTestSupport.h"
#include "records/CalcWarnings.h"
#include "records/PropertyText.h"
#include "sections/ClosedOutlines.h"
#include "sections/SectionData.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TOLines Poly(std::initializer_list<TUserDefPoint> pts)
{
    const QList<TUserDefPoint> p(pts);
    TOLines o;
    for (qsizetype i = 0; i < p.size(); ++i)
        AppendLineToOlinesKeepZero(o, Seg(p[i].X, p[i].Y, p[(i + 1) % p.size()].X, p[(i + 1) % p.size()].Y));
    return o;
}

TOLines Rect(double x0, double y0, double x1, double y1) { return Poly({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}); }

TOLines Join(const TOLines& a, const TOLines& b)
{
    TOLines o = a;
    for (qsizetype i = 1; i < b.size(); ++i)
        o.append(b[i]);
    return o;
}

// Every entry of JTG D62-2004 tables 3.1.3 to 3.1.5, as printed.
TEST(DesignTables, ConcreteGradesEveryEntry)
{
    struct Row
    {
        int grade;
        double fck, ftk, fcd, ftd, ec;
    };
    const Row rows[] = {
        {20, 13.4, 1.54, 9.2, 1.06, 2.55e7},  {25, 16.7, 1.78, 11.5, 1.23, 2.80e7},
        {30, 20.1, 2.01, 13.8, 1.39, 3.00e7}, {35, 23.4, 2.20, 16.1, 1.52, 3.15e7},
        {40, 26.8, 2.40, 18.4, 1.65, 3.25e7}, {45, 29.6, 2.51, 20.5, 1.74, 3.35e7},
        {50, 32.4, 2.65, 22.4, 1.83, 3.45e7}, {55, 35.5, 2.74, 24.4, 1.89, 3.55e7},
        {60, 38.5, 2.85, 26.5, 1.96, 3.60e7}, {65, 41.5, 2.93, 28.5, 2.02, 3.65e7},
        {70, 44.5, 3.00, 30.5, 2.07, 3.70e7}, {75, 47.4, 3.05, 32.4, 2.10, 3.75e7},
        {80, 50.2, 3.10, 34.6, 2.14, 3.80e7},
    };
    for (int i = 0; i < 13; ++i) {
        const TConcreteData c = GetConcreteData(i);
        EXPECT_EQ(c.markNumber, rows[i].grade) << i;
        EXPECT_DOUBLE_EQ(c.fck, rows[i].fck) << i;
        EXPECT_DOUBLE_EQ(c.ftk, rows[i].ftk) << i;
        EXPECT_DOUBLE_EQ(c.fcd, rows[i].fcd) << i;
        EXPECT_DOUBLE_EQ(c.ftd, rows[i].ftd) << i;
        EXPECT_DOUBLE_EQ(c.EC, rows[i].ec) << i;
    }
    for (int bad : {-1, 13, 100}) {
        const TConcreteData c = GetConcreteData(bad);
        EXPECT_EQ(c.markNumber, 0);
        EXPECT_EQ(c.fcd, 0);
        EXPECT_EQ(c.EC, 0);
    }
}

TEST(DesignTables, RebarGradesEveryEntry)
{
    // Es of table 3.2.4: 2.1e5 for R235, 2.0e5 for every ribbed bar (HRB400 and
    // KL400 included; 2.05e5 and 1.95e5 are the moduli of wire and strand).
    const double rows[4][4] = {
        {235, 195, 195, 2.1e5}, {335, 280, 280, 2.0e5}, {400, 330, 330, 2.0e5}, {400, 330, 330, 2.0e5}};
    for (int i = 0; i < 4; ++i) {
        const TGjDesignData g = GetGjDesignData(i);
        EXPECT_EQ(g.fsk, rows[i][0]) << i;
        EXPECT_EQ(g.fsd, rows[i][1]) << i;
        EXPECT_EQ(g.fsdp, rows[i][2]) << i;
        EXPECT_EQ(g.eg, rows[i][3]) << i;
        EXPECT_EQ(g.ekxiub, 0) << i;
    }
    for (int bad : {-1, 4}) {
        const TGjDesignData g = GetGjDesignData(bad);
        EXPECT_EQ(g.fsk + g.fsd + g.fsdp + g.eg, 0);
    }
}

TEST(DesignTables, LimitCompressionZoneEveryEntry)
{
    // Table 5.2.1 by band: C50 and lower, C55-C60, C65-C70, C75-C80.
    const double bands[4][4] = {
        {0.62, 0.60, 0.58, 0.56}, {0.56, 0.54, 0.52, 0.50}, {0.53, 0.51, 0.49, 0.47}, {0.53, 0.51, 0.49, 0.47}};
    const int bandOf[13] = {0, 0, 0, 0, 0, 0, 0, 1, 1, 2, 2, 3, 3};
    for (int g = 0; g < 4; ++g)
        for (int c = 0; c < 13; ++c)
            EXPECT_EQ(GetLimitCompressionZoneRatio(g, c), bands[g][bandOf[c]]) << g << " " << c;
    EXPECT_EQ(GetLimitCompressionZoneRatio(1, 6), 0.56);
    EXPECT_EQ(GetLimitCompressionZoneRatio(1, 7), 0.54);
    EXPECT_EQ(GetLimitCompressionZoneRatio(3, 10), 0.49);
    EXPECT_EQ(GetLimitCompressionZoneRatio(0, 11), 0.56);
    EXPECT_EQ(GetLimitCompressionZoneRatio(4, 3), 0);
    EXPECT_EQ(GetLimitCompressionZoneRatio(-1, 3), 0);
    EXPECT_EQ(GetLimitCompressionZoneRatio(1, 13), 0);
    EXPECT_EQ(GetLimitCompressionZoneRatio(1, -1), 0);
}

TEST(DesignTables, ColumnStabilityCoefficient)
{
    const QString warning = QStringLiteral("钢筋混凝土轴心受压构件的稳定系数计算有问题！");
    struct Case
    {
        double l0, i, phi;
        bool warns;
    };
    const Case cases[] = {
        {20, 1, 1.0, false},     {-1, 1, 0, true},      {28, 1, 1.0, false},   {35, 1, 0.98, false},
        {38.5, 1, 0.965, false}, {174, 1, 0.19, false}, {180, 1, 0, true},     {0, 1, 1.0, false},
        {5, 0, 0, true},         {77, 2, 0.965, false}, {348, 2, 0.19, false}, {27.999, 1, 1.0, false},
    };
    for (const Case& c : cases) {
        TCalcWarnings w;
        EXPECT_NEAR(GetRcColumnStabilityCoefficient(c.l0, c.i), c.phi, 1e-12) << c.l0 << "/" << c.i;
        ASSERT_EQ(w.Entries().size(), c.warns ? 1 : 0) << c.l0;
        if (c.warns) {
            EXPECT_EQ(w.Entries()[0].text, warning);
            EXPECT_EQ(w.Entries()[0].caption, QStringLiteral("Tarvola 2017"));
        }
    }
    // Every point of table 5.3.1 and the middle of every span between two.
    const double pts[][2] = {{28, 1.00},  {35, 0.98},  {42, 0.95},  {48, 0.92},  {55, 0.87},  {62, 0.81},
                             {69, 0.75},  {76, 0.70},  {83, 0.65},  {90, 0.60},  {97, 0.56},  {104, 0.52},
                             {111, 0.48}, {118, 0.44}, {125, 0.40}, {132, 0.36}, {139, 0.32}, {146, 0.29},
                             {153, 0.26}, {160, 0.23}, {167, 0.21}, {174, 0.19}};
    TCalcWarnings w;
    for (size_t k = 0; k < std::size(pts); ++k) {
        EXPECT_NEAR(GetRcColumnStabilityCoefficient(pts[k][0], 1), pts[k][1], 1e-12) << pts[k][0];
        if (k > 0) {
            EXPECT_NEAR(GetRcColumnStabilityCoefficient((pts[k - 1][0] + pts[k][0]) / 2, 1),
                        (pts[k - 1][1] + pts[k][1]) / 2, 1e-12)
                << pts[k][0];
        }
    }
    EXPECT_TRUE(w.IsEmpty());
}

TEST(SectionRecord, LayersAndSettingsAreStoredAndReadBack)
{
    TOLines sec = Rect(0, 0, 1, 2);
    TSectionData d;
    d.Area = 2;
    d.layerCount = 2;
    d.gjClass = 2;
    d.cd = 1;
    d.memberClass = 1;
    d.layerD[0] = 25;
    d.layerN[0] = 6;
    d.layerH[0] = 0.06;
    d.layerD[1] = 16;
    d.layerN[1] = 4;
    d.layerH[1] = 0.05;
    d.layerS[1] = 0.2;
    d.layerT[1] = 1;
    d.qm = 0.5;
    d.secName = QStringLiteral("墩身");
    SetSectionDataOfSecOlines(sec, d);
    const TSectionData r = GetSectionDataOfSecOlines(sec);
    EXPECT_EQ(r.layerCount, 2);
    EXPECT_EQ(r.gjClass, 2);
    EXPECT_EQ(r.cd, 1);
    EXPECT_EQ(r.memberClass, 1);
    EXPECT_EQ(r.qm, 0.5);
    EXPECT_EQ(r.secName, QStringLiteral("墩身"));
    for (int k = 1; k <= 2; ++k) {
        double D = -1, N = -1, S = -1;
        GetSectionLayerData(r, k, D, N, S);
        EXPECT_EQ(D, d.layerD[k - 1]);
        EXPECT_EQ(N, d.layerN[k - 1]);
        EXPECT_EQ(S, d.layerS[k - 1]);
        EXPECT_EQ(r.layerH[k - 1], d.layerH[k - 1]);
        EXPECT_EQ(r.layerT[k - 1], d.layerT[k - 1]);
    }
    double D = -1, N = -1, S = -1;
    GetSectionLayerData(r, 11, D, N, S);
    GetSectionLayerData(r, 0, D, N, S);
    EXPECT_EQ(D + N + S, -3); // left as given

    // A record without bars adds no layer keys; the reader gives the defaults.
    TOLines plain = Rect(0, 0, 1, 2);
    SetSectionDataOfSecOlines(plain, TSectionData{});
    EXPECT_FALSE(NumericText(plain[1]).contains(QStringLiteral("layer")));
    const TSectionData p = GetSectionDataOfSecOlines(plain);
    EXPECT_EQ(p.layerCount, 0);
    EXPECT_EQ(p.layerD[3], 22);
    EXPECT_EQ(p.layerH[0], 0.12);
    EXPECT_EQ(p.layerS[9], 0.15);
    // No page: the grade is C50 with its table row attached.
    EXPECT_EQ(p.crClass, 6);
    EXPECT_EQ(p.crData.markNumber, 50);
    EXPECT_EQ(p.crData.fcd, 22.4);
}

TEST(SectionRecord, SecondMomentsScaledByU)
{
    TOLines sec = Rect(0, 0, 1, 1);
    SetLineValue(sec[1], QStringLiteral("Ixc="), 2.5);
    EXPECT_DOUBLE_EQ(GetSectionDataOfSecOlines(sec).Ixc, 2.5);
    SetLineValue(sec[1], QStringLiteral("U="), 1000);
    EXPECT_DOUBLE_EQ(GetSectionDataOfSecOlines(sec).Ixc, 0.0025);
}

// Section objects of a rectangle, a hollow box and a circle against their
// closed forms: the computed properties to 1e-9, the stored ones to the
// eight decimals the property text keeps (fibre distances to four).
TEST(SectionRecord, ClosedFormsOfRectangleBoxAndCircle)
{
    struct Case
    {
        TOLines outline;
        double A, yc, xc, Iyc, Ixc, h;
    };
    const double r = 0.75;
    TOLines circle;
    AppendLineToOlinesKeepZero(circle, CreateCircleLine({3, 2}, r));
    // Box 2.4 x 1.5, wall 0.2 sides, 0.25 top, 0.18 bottom.
    const double bw = 2.4, bh = 1.5, iw = 2.0, ih = 1.5 - 0.25 - 0.18, iy = 0.18 + ih / 2;
    const double boxA = bw * bh - iw * ih;
    const double boxYc = (bw * bh * bh / 2 - iw * ih * iy) / boxA;
    const double boxIyc = bw * bh * bh * bh / 12 + bw * bh * std::pow(bh / 2 - boxYc, 2) -
                          (iw * ih * ih * ih / 12 + iw * ih * std::pow(iy - boxYc, 2));
    const double boxIxc = bh * bw * bw * bw / 12 - ih * iw * iw * iw / 12;
    const Case cases[] = {
        {Rect(1, 1, 1.6, 2.5), 0.9, 0.75, 0.3, 0.6 * 1.5 * 1.5 * 1.5 / 12, 1.5 * 0.6 * 0.6 * 0.6 / 12, 1.5},
        {Join(Rect(0, 0, bw, bh), Rect(0.2, 0.18, 0.2 + iw, 0.18 + ih)), boxA, boxYc, bw / 2, boxIyc, boxIxc, bh},
        {circle, kPi * r * r, r, r, kPi * std::pow(r, 4) / 4, kPi * std::pow(r, 4) / 4, 2 * r},
    };
    for (const Case& c : cases) {
        TOLinesSet loops = GetOlinesClosedLoops(c.outline);
        const TOlinesLimit b = GetOlinesLimit(c.outline);
        const TAiyixycxc p = GetOlinesSetAiyixycxc(loops, b.MinX, b.MinY);
        EXPECT_NEAR(p.area, c.A, 1e-9);
        EXPECT_NEAR(p.yc, c.yc, 1e-9);
        EXPECT_NEAR(p.xc, c.xc, 1e-9);
        EXPECT_NEAR(p.Iyc, c.Iyc, 1e-9);
        EXPECT_NEAR(p.Ixc, c.Ixc, 1e-9);

        const TSectionData d = GetSectionDataOfSecOlines(CreateSectionOlinesFromOutline(c.outline, true));
        EXPECT_NEAR(d.Area, c.A, 5e-9);
        // The outline builder keeps the fibre distances to 4 decimals.
        EXPECT_NEAR(d.secYx, c.yc, 5e-5);
        EXPECT_NEAR(d.secYs, c.h - c.yc, 5e-5);
        EXPECT_NEAR(d.xc, c.xc, 5e-9);
        EXPECT_NEAR(d.Iyc, c.Iyc, 5e-12);
        EXPECT_NEAR(d.Ixc, c.Ixc, 5e-12);
    }
}

// The part of a loop above a level: segments of a circle and a rectangle in
// closed form, and a loop crossed four times.
TEST(SectionRecord, PartAboveALevel)
{
    const double R = 2;
    TOLines circle;
    AppendLineToOlinesKeepZero(circle, CreateCircleLine({1, 1}, R));
    for (double h : {-1.5, 0.0, 0.7, 1.9}) {
        // Circular segment above y = 1 + h: A = R²acos(h/R) − h√(R²−h²), centroid 2(R²−h²)^1.5/(3A).
        const double A = R * R * std::acos(h / R) - h * std::sqrt(R * R - h * h);
        const double yc = 2 * std::pow(R * R - h * h, 1.5) / (3 * A);
        const TAiyixycxc p = GetClosedOlinesAiyixycxcAbove(circle, 1, 1);
        const TAiyixycxc q = GetClosedOlinesAiyixycxcAbove(circle, 0, 1 + h);
        EXPECT_NEAR(q.area, A, 1e-9) << h;
        EXPECT_NEAR(q.yc, yc - h, 1e-9) << h;
        EXPECT_NEAR(q.xc, 1, 1e-9) << h;
        EXPECT_NEAR(p.area, kPi * R * R / 2, 1e-9);
    }
    // A U of two legs 0.3 wide on a 0.4 base, 1.0 high: the level 0.6 crosses it four times.
    const TOLines u = Poly({{0, 0}, {1, 0}, {1, 1}, {0.7, 1}, {0.7, 0.4}, {0.3, 0.4}, {0.3, 1}, {0, 1}});
    const TAiyixycxc p = GetClosedOlinesAiyixycxcAbove(u, 0, 0.6);
    EXPECT_NEAR(p.area, 2 * 0.3 * 0.4, 1e-12);
    EXPECT_NEAR(p.yc, 0.2, 1e-12);
    EXPECT_NEAR(p.xc, 0.5, 1e-12);
    EXPECT_NEAR(p.Iyc, 0.6 * std::pow(0.4, 3) / 12, 1e-12);
    EXPECT_EQ(GetClosedOlinesAiyixycxcAbove(u, 0, 1.2).area, 0);
    EXPECT_NEAR(GetClosedOlinesAiyixycxcAbove(u, 0, -3).area, 1 - 0.4 * 0.6, 1e-12);
}

} // namespace
