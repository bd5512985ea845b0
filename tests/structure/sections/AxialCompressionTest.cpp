// Axially loaded columns: tied and spiral capacities against hand
// calculations with the JTG D62-2004 design values (C30 fcd 13.8 MPa,
// HRB335 f'sd 280 MPa, R235 fsd 195 MPa), and the column bar layout.
#include "sections/AxialCompression.h"

#include "sections/GjData.h"
#include "sections/GjDots.h"

#include "kernel/LineConstruct.h"
#include "objects/GeoPrimitives.h"
#include "records/ObjectKinds.h"
#include "records/TarvolaError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {
constexpr double kColumnTestPi = std::numbers::pi;
constexpr int kC30 = 2;

QList<TSectionDot> Dots(int n, double d, int cls = 1)
{
    QList<TSectionDot> dots;
    for (int i = 0; i < n; ++i)
        dots.append({{double(i), 0}, d, cls});
    return dots;
}

TSectionData Section(double area, double i)
{
    TSectionData s;
    s.Area = area;
    s.Iyc = s.Ixc = area * i * i;
    return s;
}

// A closed spiral of two half circles about the origin (centre-line radius R).
TOLinesSet Spiral(double R, double ds)
{
    TOLines o{TLine{}};
    for (int k = 0; k < 2; ++k) {
        TLine l = CreateCircleLine({0, 0}, R);
        l.SetPoint(0, {k == 0 ? R : -R, 0});
        l.SetPoint(1, {k == 0 ? -R : R, 0});
        o.append(l);
    }
    TGjData g;
    InitGjData(g);
    g.gjD = ds;
    g.gjClass = 0;
    SetGjDataOfOlines(o, g);
    return TOLinesSet{TOLines{}, o};
}

TAxialCompressionInput Input(bool spiral, const QString& pitch = QStringLiteral("0.05"))
{
    TAxialCompressionInput in;
    in.crClass = kC30;
    in.spiral = spiral;
    in.pitchText = pitch;
    return in;
}
} // namespace

TEST(AxialCompression, TiedColumnNetAreaAboveThreePercent)
{
    const double As = 4 * kColumnTestPi * 0.025 * 0.025 / 4;
    for (const double rho : {0.031, 0.03}) {
        const TSectionData s = Section(As / rho, 0.2); // L0/i = 2.5: φ = 1
        const TAxialCompressionResult r = CheckAxialCompression(s, Dots(4, 0.025), {}, Input(false));
        const bool reduced = rho > 0.0305;
        EXPECT_EQ(r.reducedArea, reduced) << rho;
        EXPECT_EQ(r.lines.filter(QStringLiteral("因配筋率大于3%")).size(), reduced ? 1 : 0) << rho;
        const double A = reduced ? s.Area - As : s.Area;
        EXPECT_NEAR(r.Nu, 0.9 * (13.8 * A + 280 * As) * 1000, 1e-6) << rho;
    }
}

TEST(AxialCompression, RoundSpiralColumnEqualsTheClosedForm)
{
    const double D = 0.5, area = kColumnTestPi * D * D / 4, As = 8 * kColumnTestPi * 0.02 * 0.02 / 4;
    const TSectionData s = Section(area, D / 4);
    const TAxialCompressionResult r = CheckAxialCompression(s, Dots(8, 0.02), Spiral(0.22, 0.010), Input(true));
    const double Dcor = 2 * (0.22 - 0.0116 / 2), Acor = kColumnTestPi * Dcor * Dcor / 4;
    const double As0 = kColumnTestPi * Dcor * (kColumnTestPi * 0.01 * 0.01 / 4) / 0.05;
    const double spiral = 0.9 * (13.8 * Acor + 2.0 * 195 * As0 + 280 * As) * 1000;
    const double tied = 0.9 * (13.8 * area + 280 * As) * 1000;
    ASSERT_GT(spiral, tied);
    ASSERT_LT(spiral, 1.5 * tied);
    EXPECT_NEAR(r.Dcor, Dcor, 1e-12);
    EXPECT_TRUE(r.spiralUsed);
    EXPECT_NEAR(r.Nu, spiral, 1e-6);
    EXPECT_TRUE(r.failedRules.isEmpty()) << r.failedRules.join(QLatin1Char('\n')).toStdString();

    // A heavy spiral at 40 mm is held at 1.5 times the tied capacity.
    const TAxialCompressionResult capped =
        CheckAxialCompression(s, Dots(8, 0.02), Spiral(0.22, 0.016), Input(true, QStringLiteral("0.04")));
    EXPECT_GT(capped.NuSpiral, 1.5 * tied);
    EXPECT_NEAR(capped.Nu, 1.5 * tied, 1e-6);
}

TEST(AxialCompression, SpiralIsNotCountedWhenTheCodeConditionsFail)
{
    const double D = 0.5, area = kColumnTestPi * D * D / 4;
    const TSectionData s = Section(area, D / 4);
    // L0/i = 50 (> 48): the tied capacity with its φ stands, after the x block.
    TAxialCompressionInput slender = Input(true);
    slender.support = 2;
    slender.L = 50 * D / 4;
    const TAxialCompressionResult r = CheckAxialCompression(s, Dots(8, 0.02), Spiral(0.22, 0.010), slender);
    EXPECT_FALSE(r.spiralUsed);
    EXPECT_NEAR(r.Nu, r.NuTied, 1e-9);
    EXPECT_LT(r.NuTied, 0.9 * (13.8 * area + 280 * 8 * kColumnTestPi * 0.0001) * 1000); // φ < 1
    EXPECT_EQ(r.lines.indexOf(QString(39, QLatin1Char('x'))), 10); // right after the stability line
    // A spiral of 8 mm at 80 mm against 8 bars of 32 mm: As0 below a quarter of As.
    const TAxialCompressionResult weak =
        CheckAxialCompression(s, Dots(8, 0.032), Spiral(0.22, 0.008), Input(true, QStringLiteral("0.08")));
    EXPECT_LT(weak.As0 / weak.As, 0.25);
    EXPECT_FALSE(weak.spiralUsed);
    EXPECT_NEAR(weak.Nu, weak.NuTied, 1e-9);
}

TEST(AxialCompression, PitchLimitsAndIndirectFactor)
{
    const TSectionData s = Section(kColumnTestPi * 0.25 * 0.25, 0.125);
    for (const auto& [pitch, ok] : {std::pair{"0.04", true}, {"0.08", true}, {"0.039", false}, {"0.081", false}})
        EXPECT_EQ(CheckAxialCompression(s, Dots(8, 0.02), Spiral(0.22, 0.010), Input(true, QString::fromLatin1(pitch)))
                      .pitchOk,
                  ok)
            << pitch;
    EXPECT_DOUBLE_EQ(GetIndirectReinforcementFactor(55), 1.95);
    EXPECT_DOUBLE_EQ(GetIndirectReinforcementFactor(50), 2.0);
    EXPECT_DOUBLE_EQ(GetIndirectReinforcementFactor(80), 1.7);
}

TEST(AxialCompression, Refusals)
{
    const TSectionData s = Section(0.25, 0.15);
    const auto message = [&](const QList<TSectionDot>& dots, const TOLinesSet& spirals, bool spiral) {
        try {
            CheckAxialCompression(s, dots, spirals, Input(spiral));
        } catch (const TarvolaError& e) {
            return e.message();
        }
        return QString();
    };
    EXPECT_EQ(message({}, {}, false), QStringLiteral("截面内没有点筋对象，操作失败！"));
    QList<TSectionDot> mixed = Dots(3, 0.02);
    mixed[2].gjClass = 2;
    EXPECT_EQ(message(mixed, {}, false), QStringLiteral("点筋类型不一致，操作失败！"));
    EXPECT_EQ(message(Dots(4, 0.02), {TOLines{}}, true), QStringLiteral("没有圆形箍筋，操作失败!"));
    TOLinesSet two = Spiral(0.1, 0.01);
    two.append(two[1]);
    EXPECT_EQ(message(Dots(4, 0.02), two, true), QStringLiteral("没有圆形箍筋，操作失败!"));
}

TEST(ColumnBarLayout, RectangleGetsATieAndCornerBars)
{
    const TOLines rect{TLine{}, GetLineFromTwoPoint({0, 0}, {0.4, 0}), GetLineFromTwoPoint({0.4, 0}, {0.4, 0.6}),
                       GetLineFromTwoPoint({0.4, 0.6}, {0, 0.6}), GetLineFromTwoPoint({0, 0.6}, {0, 0})};
    for (int mode : {0, 1}) {
        TColumnBarLayoutInput in;
        in.c = 0.05;
        in.mode = mode;
        const TColumnBarLayout out = CreateColumnBarLayout(rect, in);
        ASSERT_EQ(out.stirrup.size() - 1, 4);
        ASSERT_EQ(out.dots.size() - 1, 4);
        // Clear distance: the bar's ribs lie c from the faces; centre distance: its centre.
        const double e = mode == 0 ? 0.05 + 0.0284 / 2 : 0.05;
        QList<TUserDefPoint> got;
        for (qsizetype k = 1; k < out.dots.size(); ++k)
            got.append(GetGjDotCentre(out.dots[k][1]));
        for (const TUserDefPoint& want : {TUserDefPoint{e, e}, {0.4 - e, e}, {0.4 - e, 0.6 - e}, {e, 0.6 - e}}) {
            bool found = false;
            for (const TUserDefPoint& p : got)
                found = found || (std::fabs(p.X - want.X) < 1e-9 && std::fabs(p.Y - want.Y) < 1e-9);
            EXPECT_TRUE(found) << mode << " " << want.X << "," << want.Y;
        }
        EXPECT_EQ(GetLineAngleBracketText(out.dots[1][1]), QStringLiteral("N2"));
    }
    TOLines hollow = rect;
    for (const TLine& l : rect.mid(1)) {
        TLine m = l;
        for (auto& p : m.Points)
            p.X = 0.1 + p.X / 2, p.Y = 0.1 + p.Y / 2;
        hollow.append(m);
    }
    EXPECT_THROW(CreateColumnBarLayout(hollow, {}), TarvolaError);
}

TEST(ColumnBarLayout, RoundSectionGetsASpiralAndBarsOnACircle)
{
    const TOLinesSet outline = Spiral(0.25, 0.01);
    TOLines section{TLine{}, outline[1][1], outline[1][2]};
    for (const int n : {0, 6}) {
        TColumnBarLayoutInput in;
        in.count = n;
        const TColumnBarLayout out = CreateColumnBarLayout(section, in);
        const double r = 0.025 - 0.0139 / 2;
        ASSERT_EQ(out.stirrup.size() - 1, 2);
        EXPECT_NEAR(std::fabs(out.stirrup[1].r), 0.25 - r, 1e-12);
        ASSERT_EQ(out.dots.size() - 1, n);
        for (qsizetype k = 1; k < out.dots.size(); ++k) {
            const TUserDefPoint c = GetGjDotCentre(out.dots[k][1]);
            EXPECT_NEAR(std::hypot(c.X, c.Y), 0.25 - r - (0.0139 + 0.0284) / 2, 1e-12);
            EXPECT_EQ(out.dots[k][1].LineGroupUseType, kGjDotKind);
        }
    }
}

TEST(ColumnBarLayout, WideArcsAreCutBeforeTheirCornersAreTaken)
{
    // A 0.4 wide block under a top of one arc from (0.4, 0.4) to (0, 0.4).
    // A half circle (its radii on one line) and an arc of 120° are cut in
    // two, so the tie takes the corners of both halves: four bars, not the
    // three of a single corner at the crown.
    const double e = 0.05 + 0.0284 / 2;
    const auto outline = [](const TLine& top) {
        return TOLines{TLine{}, GetLineFromTwoPoint({0, 0}, {0.4, 0}), GetLineFromTwoPoint({0.4, 0}, {0.4, 0.4}), top,
                       GetLineFromTwoPoint({0, 0.4}, {0, 0})};
    };
    const double rise = 0.2 / std::sqrt(3.0); // of a 120° arc over a 0.4 chord
    struct Case
    {
        const char* what;
        TLine top;
        double crown; // the height of the tangent at the arc's middle
    } cases[] = {
        {"half circle", GetArcOfThreePoints({0.4, 0.4}, {0.2, 0.6}, {0, 0.4}), 0.6},
        {"arc of 120°", GetArcOfThreePoints({0.4, 0.4}, {0.2, 0.4 + rise}, {0, 0.4}), 0.4 + rise},
    };
    for (const Case& c : cases) {
        TColumnBarLayoutInput in;
        in.c = 0.05;
        const TColumnBarLayout out = CreateColumnBarLayout(outline(c.top), in);
        ASSERT_EQ(out.stirrup.size() - 1, 4) << c.what;
        ASSERT_EQ(out.dots.size() - 1, 4) << c.what;
        int top = 0;
        for (qsizetype k = 1; k < out.dots.size(); ++k) {
            const TUserDefPoint p = GetGjDotCentre(out.dots[k][1]);
            if (std::fabs(p.Y - (c.crown - e)) < 1e-9)
                ++top;
            else
                EXPECT_NEAR(p.Y, e, 1e-9) << c.what;
        }
        EXPECT_EQ(top, 2) << c.what;
    }
    // The half circle's bars stand in the corners of its box.
    const TColumnBarLayout half = CreateColumnBarLayout(outline(cases[0].top), {0.05});
    for (qsizetype k = 1; k < half.dots.size(); ++k) {
        const double x = GetGjDotCentre(half.dots[k][1]).X;
        EXPECT_TRUE(std::fabs(x - e) < 1e-9 || std::fabs(x - (0.4 - e)) < 1e-9) << x;
    }
}
