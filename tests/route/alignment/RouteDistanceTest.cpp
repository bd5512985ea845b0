// Route positions, profile positions and chainages are types of their own:
// the compiler refuses one where another is expected, and a route that does
// not start at K0 reaches the profile's heights through its chainages.
#include "GradeFixture.h"
#include "RouteFixture.h"
#include "alignment/CenterLineCalculate.h"
#include "alignment/RouteDistance.h"
#include "alignment/VerticalSectionP.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace {

template <class Pos>
concept ProfileHeightTakes = requires(const TZDMCalculate& z, Pos p)
{
    z.DesignHeightAt(p, false);
};
template <class Pos>
concept RouteChainageTakes = requires(const TCenterLineCalculate& c, Pos p)
{
    c.ChainageOf(p);
};
template <class Pos>
concept ProfileChainageTakes = requires(const TVerticalSection& v, Pos p)
{
    v.ChainageOf(p);
    v.ChainageLabel(p, QString());
};
template <class K>
concept ProfilePositionTakes = requires(const TVerticalSection& v, K k)
{
    v.ProfilePosOf(k);
};

// Static checks: handing a route position to the profile does not compile,
// nor does a bare number or text where a typed distance is expected.
static_assert(ProfileHeightTakes<TProfilePos>);
static_assert(!ProfileHeightTakes<TRoutePos>);
static_assert(!ProfileHeightTakes<double>);
static_assert(RouteChainageTakes<TRoutePos>);
static_assert(!RouteChainageTakes<TProfilePos>);
static_assert(!RouteChainageTakes<double>);
static_assert(ProfileChainageTakes<TProfilePos>);
static_assert(!ProfileChainageTakes<TRoutePos>);
static_assert(!ProfileChainageTakes<double>);
static_assert(ProfilePositionTakes<TChainage>);
static_assert(!ProfilePositionTakes<TRoutePos>);
static_assert(!ProfilePositionTakes<QString>);
static_assert(!std::is_convertible_v<TRoutePos, TProfilePos> && !std::is_convertible_v<TProfilePos, TRoutePos>);
static_assert(!std::is_convertible_v<double, TRoutePos> && !std::is_convertible_v<QString, TChainage>);

} // namespace

TEST(RouteDistance, ARouteOffK0ReachesTheProfileThroughItsChainage)
{
    // A straight route of 500 m starting at K1+200; a profile rising 1 % from
    // K1+000 (100.000) to K1+500 (105.000).
    TOLines route = NorthStraight(500);
    SetKeys(route[1], {{"lich0=", 1}, {"m0=", 200}});
    TCenterLineCalculate calc;
    ASSERT_TRUE(calc.GetFromCs1605Olines(route));
    TZDMCalculate zdm;
    zdm.SetTurningData(GradePoints({{1000, 100, 0}, {1500, 105, 0}}));

    const TRoutePos at(100); // 100 m from the route's start: K1+300
    const TChainage k = calc.ChainageOf(at);
    EXPECT_NEAR(calc.RoutePosOf(k).Metres(), 100, 1e-9);
    const TProfilePos onProfile = zdm.ProfilePosOf(k);
    EXPECT_NEAR(onProfile.Metres(), 1300, 1e-9);
    EXPECT_NEAR(zdm.DesignHeightAt(onProfile, false), 103, 1e-9);
    // The route's own number on the profile lies outside it.
    EXPECT_EQ(zdm.DesignHeightAt(TProfilePos(at.Metres()), false), 1e30);

    // Arithmetic keeps the kind.
    EXPECT_NEAR((at + 20.5).Metres(), 120.5, 1e-12);
    EXPECT_NEAR(TRoutePos(130) - at, 30, 1e-12);
    EXPECT_NEAR(TRoutePos::Midway(at, TRoutePos(130)).Metres(), 115, 1e-12);
    EXPECT_LT(at, TRoutePos(130));
}
