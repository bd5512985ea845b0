// A route of straight, clothoid, arc, clothoid and straight, checked against
// an evaluation of the clothoid by the power series of the Fresnel integrals.
#include "alignment/CenterLineCalculate.h"
#include "RouteFixture.h"

#include "records/PropertyText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

struct Pt
{
    double x, y;
};

Pt Dir(double azimuth) { return {std::sin(azimuth), std::cos(azimuth)}; }

Pt Add(Pt p, Pt d, double f) { return {p.x + d.x * f, p.y + d.y * f}; }

// Local clothoid coordinates (along the start tangent, towards the turn) for A^2 = a2.
void Fresnel(double l, double a2, double& x, double& y)
{
    x = 0;
    y = 0;
    const double c = 2 * a2;
    double fact = 1; // (2n)! and (2n+1)! in turn
    for (int n = 0; n < 12; ++n) {
        const double f2n = n == 0 ? 1 : fact;
        x += std::pow(-1, n) * std::pow(l, 4 * n + 1) / ((4 * n + 1) * f2n * std::pow(c, 2 * n));
        const double f2n1 = f2n * (2 * n + 1);
        y += std::pow(-1, n) * std::pow(l, 4 * n + 3) / ((4 * n + 3) * f2n1 * std::pow(c, 2 * n + 1));
        fact = f2n1 * (2 * n + 2);
    }
}

Pt Cross(Pt p, double a, Pt q, double b)
{
    const Pt u = Dir(a), v = Dir(b);
    const double den = u.x * v.y - u.y * v.x;
    const double t = ((q.x - p.x) * v.y - (q.y - p.y) * v.x) / den;
    return Add(p, u, t);
}

// The independent route: 100 straight, 60 clothoid, 80 arc of R 300, 60 clothoid, 100 straight, turning right.
class ClothoidRoute : public ::testing::Test
{
protected:
    static constexpr double L1 = 100, Ls = 60, R = 300, Lc = 80, L2 = 100, A2 = R * Ls;
    Pt p0{1000, 2000}, e1, p2, c, p3, p4, p5;
    double a0 = M_PI / 6, a2, a3, a4;

    void SetUp() override
    {
        e1 = Add(p0, Dir(a0), L1);
        a2 = a0 + Ls / (2 * R);
        p2 = Clothoid1(Ls);
        c = Add(p2, Dir(a2 + M_PI / 2), R);
        p3 = ArcPoint(Lc);
        a3 = a2 + Lc / R;
        a4 = a3 + Ls / (2 * R);
        double x, y;
        Fresnel(Ls, A2, x, y);
        p4 = Add(Add(p3, Dir(a4), x), Dir(a4 + M_PI / 2), -y);
        p5 = Add(p4, Dir(a4), L2);
    }

    Pt Clothoid1(double l) const
    {
        double x, y;
        Fresnel(l, A2, x, y);
        return Add(Add(e1, Dir(a0), x), Dir(a0 + M_PI / 2), y);
    }
    Pt ArcPoint(double s) const { return Add(c, Dir(a2 + s / R - M_PI / 2), R); }
    Pt Clothoid2(double s) const
    {
        double x, y;
        Fresnel(Ls - s, A2, x, y);
        return Add(Add(p4, Dir(a4), -x), Dir(a4 + M_PI / 2), y);
    }

    // Point and heading at a position along the route.
    void At(double d, Pt& p, double& heading) const
    {
        if (d <= L1) {
            p = Add(p0, Dir(a0), d);
            heading = a0;
        } else if (d <= L1 + Ls) {
            const double l = d - L1;
            p = Clothoid1(l);
            heading = a0 + l * l / (2 * A2);
        } else if (d <= L1 + Ls + Lc) {
            const double s = d - L1 - Ls;
            p = ArcPoint(s);
            heading = a2 + s / R;
        } else if (d <= L1 + 2 * Ls + Lc) {
            const double q = L1 + 2 * Ls + Lc - d;
            p = Clothoid2(Ls - q);
            heading = a4 - q * q / (2 * A2);
        } else {
            p = Add(p4, Dir(a4), d - (L1 + 2 * Ls + Lc));
            heading = a4;
        }
    }

    TOLines Object(const char* exitLengthKey, bool withRot = true) const
    {
        TOLines o{TLine()};
        auto add = [&](TLine l) {
            l.LineGroupUseType = 1605;
            o.append(l);
        };
        TLine s1 = Segment(p0.x, p0.y, e1.x, e1.y);
        SetKeys(s1, {{"tcType=", 49}, {"segCount=", 1}, {"lich0=", 1}, {"m0=", 200}});
        add(s1);
        const Pt jd1 = Cross(e1, a0, p2, a2);
        for (int k = 0; k < 6; ++k) {
            const Pt a = Clothoid1(k * 10), b = Clothoid1(k * 10 + 10);
            TLine chord = Segment(a.x, a.y, b.x, b.y);
            if (k == 0)
                SetKeys(chord, {{"tcType=", 51},
                                {"segCount=", 6},
                                {"R=", R},
                                {"ls=", Ls},
                                {"reverse=", 0},
                                {"ROT=", withRot ? 1.0 : 0.0},
                                {"jdx=", jd1.x},
                                {"jdy=", jd1.y}});
            add(chord);
        }
        TLine arc = Arc(p2.x, p2.y, p3.x, p3.y, c.x, c.y, -R);
        SetKeys(arc, {{"tcType=", 50}, {"segCount=", 1}});
        add(arc);
        const Pt jd2 = Cross(p3, a3, p4, a4);
        for (int k = 0; k < 6; ++k) {
            const Pt a = Clothoid2(k * 10), b = Clothoid2(k * 10 + 10);
            TLine chord = Segment(a.x, a.y, b.x, b.y);
            if (k == 0) {
                SetKeys(chord, {{"tcType=", 51},
                                {"segCount=", 6},
                                {"R=", R},
                                {"reverse=", 1},
                                {"ROT=", withRot ? 1.0 : 0.0},
                                {"jdx=", jd2.x},
                                {"jdy=", jd2.y}});
                SetLineValue(chord, QString::fromLatin1(exitLengthKey), Ls);
            }
            add(chord);
        }
        TLine s2 = Segment(p4.x, p4.y, p5.x, p5.y);
        SetKeys(s2, {{"tcType=", 49}, {"segCount=", 1}});
        add(s2);
        return o;
    }
};

} // namespace

TEST_F(ClothoidRoute, MainPointsAndStakesEvery20m)
{
    // The exit transition may carry its length as the element builders write
    // it ("ls1="), and transitions without a turning sign ("ROT=" 0) take it
    // from their geometry.
    for (const auto& [key, withRot] : {std::pair{"ls=", true}, {"ls1=", false}}) {
        TCenterLineCalculate calc;
        ASSERT_TRUE(calc.GetFromCs1605Olines(Object(key, withRot)));
        ASSERT_EQ(calc.GetCount(), 5) << key;
        const double lenDis[] = {0, 100, 160, 240, 300};
        const int types[] = {1, 3, 2, 3, 1};
        const int senses[] = {-1, 1, 1, 1, -1};
        for (int i = 1; i <= 5; ++i) {
            const TMyLine* e = calc.GetLine(i);
            EXPECT_NEAR(GetDouble(e->LineStr, QStringLiteral("LenDis=")), lenDis[i - 1], 1e-9) << key << i;
            EXPECT_EQ(e->LineType, types[i - 1]);
            EXPECT_EQ(GetString(e->LineStr, QStringLiteral("IsLeft=")), QString::number(senses[i - 1]));
        }
        EXPECT_NEAR(calc.GetEndLenDis(), 400, 1e-9);
        for (double d = 0; d <= 400 + 1e-9; d += 20) {
            Pt p;
            double heading;
            At(d, p, heading);
            const TLine stake = calc.GetStakeLine(d, 0, 0);
            ASSERT_FALSE(stake.lsDeleted) << d;
            EXPECT_NEAR(stake.Points[1].X, p.x, 1e-6) << key << " at " << d;
            EXPECT_NEAR(stake.Points[1].Y, p.y, 1e-6) << key << " at " << d;
            EXPECT_NEAR(GetLineValue(stake, QStringLiteral("DirAngle=")), heading, 1e-7) << d;
            EXPECT_NEAR(calc.GetTangentLineAngle(d), heading, 1e-9) << d;
            EXPECT_DOUBLE_EQ(calc.ChainageNumberOf(TRoutePos(d)), 1200 + d);
        }
    }
}

TEST_F(ClothoidRoute, PointInversionOnEveryElementBothSides)
{
    TCenterLineCalculate calc;
    ASSERT_TRUE(calc.GetFromCs1605Olines(Object("ls=")));
    for (double d : {30.0, 115.0, 150.0, 200.0, 255.0, 290.0, 350.0}) {
        Pt p;
        double heading;
        At(d, p, heading);
        for (int side : {1, -1}) {
            // Left of the direction of travel is heading - 90 degrees.
            const Pt q = Add(p, Dir(heading - side * M_PI / 2), 5);
            const TLine stake = calc.GetStakeLineOfPoint({q.x, q.y});
            ASSERT_FALSE(stake.lsDeleted) << d;
            EXPECT_EQ(GetLineValue(stake, QStringLiteral("Left=")), side) << d;
            EXPECT_NEAR(GetLineValue(stake, QStringLiteral("lenDis=")), d, 1e-5) << d << " side " << side;
            EXPECT_NEAR(std::hypot(stake.Points[1].X - q.x, stake.Points[1].Y - q.y), 5, 1e-5) << d;
            EXPECT_EQ(GetLineValue(stake, QStringLiteral("IsCenterPt=")), 0);
        }
        const TLine on = calc.GetStakeLineOfPoint({p.x, p.y});
        EXPECT_EQ(GetLineValue(on, QStringLiteral("IsCenterPt=")), 1) << d;
        // The search on a transition stops at the first point within 1e-4 of it.
        EXPECT_NEAR(GetLineValue(on, QStringLiteral("lenDis=")), d, 1e-4) << d;
    }
}

TEST_F(ClothoidRoute, CrossingOfALine)
{
    TCenterLineCalculate calc;
    ASSERT_TRUE(calc.GetFromCs1605Olines(Object("ls=")));
    Pt p;
    double heading;
    At(130, p, heading);
    const Pt a = Add(p, Dir(heading + 1.2), 17), b = Add(p, Dir(heading + 1.2 + M_PI), 23);
    const TUserDefPoint x = calc.GetIntersectionPointOfLine(Segment(a.x, a.y, b.x, b.y));
    EXPECT_NEAR(x.X, p.x, 1e-4);
    EXPECT_NEAR(x.Y, p.y, 1e-4);

    // A line entirely on one side ends the search with no point.
    const Pt c = Add(p, Dir(heading - M_PI / 2), 5), d = Add(c, Dir(heading), 40);
    const TUserDefPoint none = calc.GetIntersectionPointOfLine(Segment(c.x, c.y, d.x, d.y));
    EXPECT_EQ(none.X, 1e30);
    EXPECT_EQ(none.Y, 1e30);

    // A line starting on the centre line gives its start.
    const TUserDefPoint start = calc.GetIntersectionPointOfLine(Segment(p.x, p.y, c.x, c.y));
    EXPECT_NEAR(start.X, p.x, 1e-9);
    EXPECT_NEAR(start.Y, p.y, 1e-9);
}

TEST_F(ClothoidRoute, NumericQueriesAgreeWithStakeLinesAndGeometry)
{
    TCenterLineCalculate calc;
    ASSERT_TRUE(calc.GetFromCs1605Olines(Object("ls=")));
    // Every element, its joints, and both ends with the 0.001 allowance past the end.
    std::vector<double> positions{-1e-9, 400.0005, 400.002};
    for (double d = 0; d <= 400 + 1e-9; d += 2.5)
        positions.push_back(d);
    for (double d : positions) {
        TUserDefPoint pt;
        double heading = 0;
        const bool ok = calc.GetPointAtLenDis(d, pt, heading);
        const TLine stake = calc.GetStakeLine(d, 0, 0);
        ASSERT_EQ(ok, !stake.lsDeleted) << d;
        if (!ok)
            continue;
        EXPECT_EQ(pt.X, stake.Points[1].X) << d;
        EXPECT_EQ(pt.Y, stake.Points[1].Y) << d;
        EXPECT_NEAR(heading, GetLineValue(stake, QStringLiteral("DirAngle=")), 1e-8) << d;
        Pt p;
        double h;
        At(std::min(d, 400.0), p, h);
        EXPECT_NEAR(pt.X, p.x, 1e-6) << d;
        EXPECT_NEAR(pt.Y, p.y, 1e-6) << d;
        EXPECT_NEAR(heading, h, 1e-9) << d;
    }
    // Position and offset of points beside every element, on it, and far off
    // either end (no element abeam).
    for (double d : {30.0, 100.0, 115.0, 150.0, 200.0, 255.0, 290.0, 350.0}) {
        Pt p;
        double heading;
        At(d, p, heading);
        for (double offset : {-7.5, 0.0, 4.0}) {
            // Right of the direction of travel is heading + 90 degrees.
            const Pt q = Add(p, Dir(heading + M_PI / 2), offset);
            TRouteStation st;
            ASSERT_TRUE(calc.GetStationOfPoint({q.x, q.y}, st)) << d;
            EXPECT_NEAR(st.LenDis, d, 1e-4) << d << " offset " << offset;
            EXPECT_NEAR(st.Offset, offset, 1e-5) << d;
            EXPECT_EQ(st.Side, offset < 0 ? 1 : (offset > 0 ? -1 : 0)) << d;
            EXPECT_NEAR(st.Foot.X, p.x, 1e-4) << d;
            EXPECT_NEAR(st.Heading, heading, 1e-6) << d;
            const TLine stake = calc.GetStakeLineOfPoint({q.x, q.y});
            EXPECT_NEAR(GetLineValue(stake, QStringLiteral("lenDis=")), st.LenDis, 1e-8) << d;
            EXPECT_EQ(GetLineValue(stake, QStringLiteral("Left=")), st.Side) << d;
        }
    }
    TRouteStation st;
    EXPECT_FALSE(
        calc.GetStationOfPoint({p0.x - 300 * std::sin(a0) + 50 * std::cos(a0), p0.y - 300 * std::cos(a0)}, st));
    EXPECT_TRUE(
        calc.GetStakeLineOfPoint({p0.x - 300 * std::sin(a0) + 50 * std::cos(a0), p0.y - 300 * std::cos(a0)}).lsDeleted);
}

// A stake line's keys are written at once; the text is the one the keys give
// when set one by one, in the same order, on a line without text.
TEST_F(ClothoidRoute, StakeLineTextAsSetKeyByKey)
{
    TCenterLineCalculate calc;
    ASSERT_TRUE(calc.GetFromCs1605Olines(Object("ls=")));
    const char* const alongKeys[] = {"Left=",  "lenDis=", "isShowStake=", "DirAngle=",     "ALFA=",     "lich0H=",
                                     "lich0=", "m0=",     "DuanLianH=",   "DuanLianLich=", "DuanLianM="};
    const char* const footKeys[] = {"ALFA=",  "IsCenterPt=", "Left=",   "lenDis=",    "isShowStake=",  "DirAngle=",
                                    "lich0=", "m0=",         "lich0H=", "DuanLianH=", "DuanLianLich=", "DuanLianM="};
    auto expected = [](const TLine& stake, const char* const* keys, int count) {
        TLine l;
        l.LineGroupUseType = stake.LineGroupUseType;
        for (int i = 0; i < count; ++i)
            SetLineValue(l, QString::fromLatin1(keys[i]), GetLineValue(stake, QString::fromLatin1(keys[i])));
        return l;
    };
    for (double d : {0.0, 37.123456789, 160.5, 333.3333333}) {
        const TLine along = calc.GetStakeLine(d, 7.5, M_PI / 2);
        const TLine e = expected(along, alongKeys, 11);
        EXPECT_EQ(along.lineStr, e.lineStr) << d;
        EXPECT_EQ(along.pageName, e.pageName) << d;
        Pt p;
        double heading;
        At(d, p, heading);
        const Pt q = Add(p, Dir(heading + M_PI / 2), 3.21);
        const TLine foot = calc.GetStakeLineOfPoint({q.x, q.y});
        const TLine f = expected(foot, footKeys, 12);
        EXPECT_EQ(foot.lineStr, f.lineStr) << d;
        EXPECT_EQ(foot.pageName, f.pageName) << d;
    }
}

// The transition law: Simpson's rule over n panels of the unit tangent, the
// nodes taken by rotation; against sin and cos at every node.
TEST(CenterLineLaws, TransitionPointFollowsSimpsonsRule)
{
    struct Case
    {
        int isLeft, n;
        double sa, r1, r2, l, ls;
    };
    const Case cases[] = {
        {1, 40, 0.3, 1e30, 400, 70, 70}, {-1, 40, 5.9, 400, 1e30, 35.5, 70}, {1, 40, 2.0, 800, 300, 120, 120},
        {-1, 1, 1.0, 1e30, 250, 60, 60}, {1, 7, 3.1, 1e30, 60, 900, 900},    {-1, 100, 0.0, 1e30, 1000, 0.25, 300},
        {1, 40, 4.0, 1e30, 500, 80, 0},  {1, 17, 6.2, 0, 200, 150, 150},
    };
    for (const Case& c : cases) {
        const double r1 = c.r1 == 0 ? 1e30 : c.r1, r2 = c.r2 == 0 ? 1e30 : c.r2;
        auto theta = [&](double s) {
            return c.ls == 0 ? c.sa : c.sa + c.isLeft * (s / r1 + s * s / (2 * c.ls) * (1 / r2 - 1 / r1));
        };
        const double h = c.l / c.n;
        double sx = std::sin(theta(0)) + std::sin(theta(c.l)), sy = std::cos(theta(0)) + std::cos(theta(c.l));
        for (int k = 1; k < c.n; ++k) {
            sx += 2 * std::sin(theta(k * h));
            sy += 2 * std::cos(theta(k * h));
        }
        for (int k = 0; k < c.n; ++k) {
            sx += 4 * std::sin(theta((k + 0.5) * h));
            sy += 4 * std::cos(theta((k + 0.5) * h));
        }
        TUserDefPoint pt;
        TCenterLineCalculate::GetEleLenDisPoint({100, 200}, c.isLeft, c.n, c.sa, c.r1, c.r2, c.l, c.ls, pt);
        EXPECT_NEAR(pt.X, 100 + h / 6 * sx, 1e-12 * c.l) << c.l << " " << c.n;
        EXPECT_NEAR(pt.Y, 200 + h / 6 * sy, 1e-12 * c.l) << c.l << " " << c.n;
    }
}
