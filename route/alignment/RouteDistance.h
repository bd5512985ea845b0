#pragma once
// Three ways of saying where along a route something stands, each its own
// type, so that one is never handed where another is meant:
//   TRoutePos    metres from the route centre line's start (its "lenDis=");
//   TProfilePos  metres from K0 on the vertical section (its X);
//   TChainage    the chainage a user reads, equation mark included
//                ("DK12+345.6", "1200").
// On a route that starts at K0 without an equation the two positions have
// the same number, elsewhere they differ: a route position goes to the
// profile only through its chainage. The conversions stand in
// route/alignment alone (TCenterLineCalculate: chainage and route position;
// TVerticalSection: chainage to profile position).
#include <QString>

#include <compare>
#include <utility>

template <class Tag>
class TAlongRoute
{
public:
    constexpr TAlongRoute() = default;
    constexpr explicit TAlongRoute(double metres) : m_metres(metres) {}
    constexpr double Metres() const { return m_metres; }

    // Moved by a length along the route (m); the distance between two.
    constexpr TAlongRoute operator+(double d) const { return TAlongRoute(m_metres + d); }
    constexpr TAlongRoute operator-(double d) const { return TAlongRoute(m_metres - d); }
    constexpr double operator-(TAlongRoute o) const { return m_metres - o.m_metres; }
    constexpr auto operator<=>(const TAlongRoute&) const = default;
    // The point halfway between two.
    static constexpr TAlongRoute Midway(TAlongRoute a, TAlongRoute b)
    {
        return TAlongRoute((a.m_metres + b.m_metres) / 2);
    }

private:
    double m_metres = 0;
};

struct TRoutePosTag;
struct TProfilePosTag;
using TRoutePos = TAlongRoute<TRoutePosTag>;
using TProfilePos = TAlongRoute<TProfilePosTag>;

// A chainage text as the user typed or the program stores it.
class TChainage
{
public:
    TChainage() = default;
    explicit TChainage(QString text) : m_text(std::move(text)) {}
    const QString& Text() const { return m_text; }
    bool operator==(const TChainage&) const = default;

private:
    QString m_text;
};
