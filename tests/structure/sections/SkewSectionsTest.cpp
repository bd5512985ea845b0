// Skew sections (outlines stretched across the girder, arcs becoming their
// ellipses) and the composite section placed below its parts.
#include "sections/SkewSections.h"

#include "sections/ClosedOutlines.h"
#include "sections/SectionData.h"

#include "kernel/ArcShapes.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "objects/GeoObjects.h"
#include "records/TarvolaError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

double Width(const TOLines& o)
{
    const TOlinesLimit l = GetOlinesLimit(o);
    return l.MaxX - l.MinX;
}
double Height(const TOLines& o)
{
    const TOlinesLimit l = GetOlinesLimit(o);
    return l.MaxY - l.MinY;
}

double Sin(double deg) { return std::sin(deg * kPi / 180); }

TOLines Polygon(std::initializer_list<TUserDefPoint> pts)
{
    const QList<TUserDefPoint> p(pts);
    TOLines o{TLine()};
    for (qsizetype i = 0; i < p.size(); ++i)
        o.append(GetLineFromTwoPoint(p[i], p[(i + 1) % p.size()]));
    return o;
}

TOLines Section(const TOLines& outline) { return CreateSectionOlinesFromOutline(outline, true); }

// A 4 x 2 rectangle at (10, 20) closed on top by a half circle of radius 2:
// area 8 + 2π.
TOLines ArchedOutline()
{
    TOLines o = Polygon({{14, 22}, {14, 20}, {10, 20}, {10, 22}});
    o.removeLast();
    o.append(CreateArcByThreePoints({10, 22}, {12, 24}, {14, 22}));
    return o;
}

double Area(const TOLines& section) { return GetSectionDataOfSecOlines(section).Area; }

QString Refusal(const std::function<void()>& f)
{
    try {
        f();
    } catch (const TarvolaError& e) {
        return e.message();
    }
    return {};
}

} // namespace

TEST(SkewSections, StretchScalesXOnlyAndKeepsArcsAtRightAngles)
{
    const TOLines trapezium = Polygon({{2, 5}, {12, 5}, {11, 7}, {3, 7}});
    const TOLines doubled = GetXStretchedOutline(trapezium, Sin(30));
    ASSERT_EQ(doubled.size(), trapezium.size());
    for (qsizetype i = 1; i < trapezium.size(); ++i)
        for (int k = 0; k < 2; ++k) {
            EXPECT_NEAR(doubled[i].Points[k].X, 2 * trapezium[i].Points[k].X, 1e-12);
            EXPECT_EQ(doubled[i].Points[k].Y, trapezium[i].Points[k].Y);
        }
    // At 90° nothing moves and the arc stays one arc.
    const TOLines arched = ArchedOutline();
    const TOLines same = GetXStretchedOutline(arched, Sin(90));
    ASSERT_EQ(same.size(), arched.size());
    EXPECT_TRUE(IsCurvedLine(same.last()));
    EXPECT_NEAR(same.last().r, arched.last().r, 0);
}

TEST(SkewSections, StretchedCircleIsItsEllipseWithinTheChordTolerance)
{
    // Every vertex on (x·s − cx)² + (y − cy)² = R², every chord within the
    // tolerance of the ellipse point halfway between its ends, the chain
    // closed, and the area that of the ellipse, πR²/s.
    const TUserDefPoint c{3, -1};
    for (double R : {0.5, 1.0, 5.0})
        for (double theta : {60.0, 30.0, 10.0}) {
            const double s = Sin(theta);
            const TOLines chain = GetXStretchedOutline(TOLines{TLine(), CreateCircleLine(c, R)}, s);
            ASSERT_GT(chain.size(), 8);
            double area2 = 0;
            for (qsizetype i = 1; i < chain.size(); ++i) {
                const TUserDefPoint a = chain[i].ExtractPoint(0), b = chain[i].ExtractPoint(1);
                EXPECT_FALSE(IsCurvedLine(chain[i]));
                EXPECT_NEAR(std::hypot(a.X * s - c.X, a.Y - c.Y), R, 1e-9);
                const double ta = std::atan2(a.Y - c.Y, a.X * s - c.X), tb = std::atan2(b.Y - c.Y, b.X * s - c.X);
                double dt = tb - ta;
                dt -= 2 * kPi * std::round(dt / (2 * kPi));
                const double tm = ta + dt / 2;
                const TUserDefPoint m{(c.X + R * std::cos(tm)) / s, c.Y + R * std::sin(tm)};
                const double gap =
                    std::fabs((b.X - a.X) * (m.Y - a.Y) - (b.Y - a.Y) * (m.X - a.X)) / std::hypot(b.X - a.X, b.Y - a.Y);
                EXPECT_LE(gap, kSkewChordTolerance) << R << " " << theta;
                area2 += a.X * b.Y - b.X * a.Y;
                const qsizetype next = i + 1 < chain.size() ? i + 1 : 1;
                EXPECT_EQ(chain[next].ExtractPoint(0).X, b.X);
            }
            const double exact = kPi * R * R / s;
            // An inscribed chain misses at most its length times the tolerance.
            EXPECT_NEAR(std::fabs(area2) / 2, exact, 2 * kPi * R / s * kSkewChordTolerance) << R << " " << theta;
        }
}

TEST(SkewSections, SkewSectionWidensUnderTheSection)
{
    const struct
    {
        TOLines outline;
        double width, height, area; // of the section at 90°
    } cases[] = {{Polygon({{2, 5}, {12, 5}, {11, 7}, {3, 7}}), 10, 2, 18},
                 {ArchedOutline(), 4, 4, 8 + 2 * kPi},
                 {TOLines{TLine(), CreateCircleLine({1, 1}, 0.75)}, 1.5, 1.5, kPi * 0.75 * 0.75}};
    for (const auto& c : cases) {
        const TOLines section = Section(c.outline);
        ASSERT_GT(section.size(), 1);
        const double bottom = GetOlinesBottomLeftPoint(section).Y;
        const double middle = (GetOlinesBottomLeftPoint(section).X * 2 + Width(section)) / 2;
        for (double theta : {90.0, 60.0, 30.0, 150.0}) {
            const TOLines skew = CreateSkewSectionOlines(section, theta);
            const double s = Sin(theta);
            // A chain may cut an extreme point by the tolerance at either side.
            EXPECT_NEAR(Width(skew), c.width / s, 2 * kSkewChordTolerance) << theta;
            EXPECT_NEAR(Height(skew), c.height, 2 * kSkewChordTolerance);
            EXPECT_NEAR(Area(skew), c.area / s, 1e-3 * c.area) << theta;
            // Its top 4 below the section's bottom, centred under it.
            EXPECT_NEAR(GetOlinesTopLeftPoint(skew).Y, bottom - 4, 1e-9);
            EXPECT_NEAR(GetOlinesBottomLeftPoint(skew).X + Width(skew) / 2, middle, 1e-9);
        }
        EXPECT_EQ(Area(CreateSkewSectionOlines(section, 90)), Area(section));
    }
}

TEST(SkewSections, AnglesWithoutACutAndMissingPartsAreRefused)
{
    const TOLines section = Section(Polygon({{0, 0}, {2, 0}, {2, 1}, {0, 1}}));
    for (double theta : {0.0, 180.0, -30.0, 200.0, std::nan("")})
        EXPECT_EQ(Refusal([&] { CreateSkewSectionOlines(section, theta); }),
                  QStringLiteral("斜交角必须大于0°且小于180°，操作失败！"))
            << theta;
    EXPECT_EQ(Refusal([&] { CreateSkewSectionOlines(TOLines{TLine()}, 60); }),
              QStringLiteral("没有截面对象，无法创建斜交截面，操作失败！"));
    const QString fewer = QStringLiteral("组合截面计算必须有两个截面对象，操作失败！");
    EXPECT_EQ(Refusal([&] { CreateCompositeSectionBelow({TOLines(), section}, 1); }), fewer);
    EXPECT_EQ(Refusal([&] { CreateCompositeSectionBelow({TOLines()}, 1); }), fewer);
}

TEST(SkewSections, CompositeHangsBelowItsParts)
{
    // Two 2 x 1 rectangles side by side with a 1 gap: area 4, box 5 x 1.
    const TOLinesSet set{TOLines(), Section(Polygon({{0, 0}, {2, 0}, {2, 1}, {0, 1}})),
                         Section(Polygon({{3, 0}, {5, 0}, {5, 1}, {3, 1}}))};
    const TOLines composite = CreateCompositeSectionBelow(set, 0.7);
    ASSERT_GT(composite.size(), 1);
    EXPECT_NEAR(Area(composite), 4, 1e-9);
    const TUserDefPoint topLeft = GetOlinesTopLeftPoint(composite);
    EXPECT_NEAR(topLeft.X, 0, 1e-9);
    EXPECT_NEAR(topLeft.Y, 0 - 0.7, 1e-9);
    EXPECT_NEAR(Width(composite), 5, 1e-9);
}
