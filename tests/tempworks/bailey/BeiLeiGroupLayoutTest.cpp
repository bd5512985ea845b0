// Bailey groups laid out across a girder: equal shares of the load outline
// between the division lines (checked by exact polygon areas) and the
// group type of each width.
#include "falsework/bailey/BeiLeiGroupLayout.h"

#include "kernel/LineConstruct.h"
#include "records/TarvolaError.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Poly = QList<TUserDefPoint>;

TOLines Outline(const Poly& p)
{
    TOLines o{TLine()};
    for (qsizetype i = 0; i < p.size(); ++i)
        o.append(GetLineFromTwoPoint(p[i], p[(i + 1) % p.size()]));
    return o;
}

double Shoelace(const Poly& p)
{
    double a = 0;
    for (qsizetype i = 0; i < p.size(); ++i) {
        const TUserDefPoint& u = p[i];
        const TUserDefPoint& v = p[(i + 1) % p.size()];
        a += u.X * v.Y - v.X * u.Y;
    }
    return std::abs(a) / 2;
}

// The polygon clipped to the half plane keep(x).
Poly Clip(const Poly& p, double x0, bool keepRight)
{
    const auto in = [&](const TUserDefPoint& q) { return keepRight ? q.X >= x0 : q.X <= x0; };
    Poly out;
    for (qsizetype i = 0; i < p.size(); ++i) {
        const TUserDefPoint& a = p[i];
        const TUserDefPoint& b = p[(i + 1) % p.size()];
        if (in(a))
            out.append(a);
        if (in(a) != in(b)) {
            const double t = (x0 - a.X) / (b.X - a.X);
            out.append({x0, a.Y + t * (b.Y - a.Y)});
        }
    }
    return out;
}

double AreaBetween(const Poly& p, double xa, double xb) { return Shoelace(Clip(Clip(p, xa, true), xb, false)); }

} // namespace

TEST(BeiLeiGroupLayout, EqualSharesAlsoInsideAWidePiece)
{
    // Pieces 0–1 (2.5), 1–4 (9: nearly three shares) and 4–6 (4); total 15.5.
    const Poly p{{0, 0}, {6, 0}, {6, 1}, {4, 3}, {1, 3}, {0, 2}};
    const double total = Shoelace(p);
    for (int n : {1, 2, 5, 7, 12}) {
        const QList<TUserDefPoint> d = GetEqualShareDivisionPoints(Outline(p), n, total);
        ASSERT_EQ(d.size(), n + 1) << n;
        EXPECT_DOUBLE_EQ(d.first().X, 0);
        EXPECT_DOUBLE_EQ(d.last().X, 6);
        for (qsizetype i = 0; i + 1 < d.size(); ++i) {
            EXPECT_NEAR(d[i].Y, 0, 1e-9);
            EXPECT_NEAR(AreaBetween(p, d[i].X, d[i + 1].X), total / n, 1e-3) << n << " group " << i;
        }
    }
    EXPECT_THROW(GetEqualShareDivisionPoints(Outline(p), 0, total), TarvolaError);
}

TEST(BeiLeiGroupLayout, TrapezoidFromTheRightAndTypesByWidth)
{
    // Heights 3 (left) and 1 (right) over 2: the last 0.5 from the right holds 0.5·(1 + 1.5)/2.
    EXPECT_NEAR(CalculateDivisionPoint(3, 1, 2, 0.625), 0.5, 1e-12);
    EXPECT_NEAR(CalculateDivisionPoint(2, 2, 4, 3), 1.5, 1e-12);
    struct Case
    {
        double width;
        int type;
    };
    for (const Case& c : {Case{1.4, 2}, Case{1.1, 0}, Case{1.2, 1}, Case{0.6, 0}, Case{3, 2}})
        EXPECT_EQ(GetBlpTypeOfWidth(c.width), c.type) << c.width;
}
