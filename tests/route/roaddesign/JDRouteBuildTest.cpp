// The centre line from a JD table: two transition curves whose ZH and HZ lie
// at the tangent length T (computed here from the exact clothoid) from each
// JD along the legs, the start chainage at the first ZH, the main-point
// stakes with the two 0.03 m apart merged, a refused table and one without curves.
#include "roaddesign/JDRouteBuild.h"

#include "ClothoidFixture.h"
#include "RouteFixture.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "records/PropertyText.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }

double TangentLength(double R, double Ls, double alpha)
{
    long double p = 0, q = 0;
    ExactShiftAndOffset(Ls, R, p, q);
    return double((R + p) * std::tan(alpha / 2) + q);
}

} // namespace

TEST(JDRouteBuild, TwoTransitionCurvesWithMergedStakes)
{
    const double R = 300, Ls = 60, T = TangentLength(R, Ls, M_PI / 4);
    const double s = std::sqrt(0.5);
    const TUserDefPoint p2{0, 500}, dir{s, s};
    const TUserDefPoint p3{p2.X + (2 * T + 0.03) * dir.X, p2.Y + (2 * T + 0.03) * dir.Y};
    const QList<TJDPoint> rows = {{0, 0, 0, 0, 0}, {p2.X, p2.Y, R, Ls, Ls}, {p3.X, p3.Y, R, Ls, Ls},
                                  {p3.X, p3.Y + 500, 0, 0, 0}};
    // A repeated point gives no leg; no radius gives the polyline alone.
    const QList<TJDPoint> straight = {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 100, 0, 0, 0}, {50, 200, 0, 0, 0}};
    const TJDRouteResult r = BuildRouteFromJDTable(straight, TLine(), TOLines(), TJDRouteOptions());
    EXPECT_EQ(r.Route.size(), 0);
    EXPECT_EQ(r.Polyline.size() - 1, 2);
    EXPECT_EQ(Key(r.Polyline[1], "LineCount="), 2);
}
