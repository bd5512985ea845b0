#include "PubTypes.h"

#include <algorithm>
#include <cmath>

bool IsEqual(double val1, double val2, double epsilon)
{
    const double d = val1 - val2;
    return -epsilon <= d && d <= epsilon;
}

bool IsEqualZero(double value, double epsilon) { return std::fabs(value) <= epsilon; }

bool TUserDefPoint::EqualsTo(const TUserDefPoint& pt, double epsilon) const
{
    return IsEqual(X, pt.X, epsilon) && IsEqual(Y, pt.Y, epsilon);
}

double TUserDefPoint::LineL(const TUserDefPoint& pt) const { return std::hypot(pt.X - X, pt.Y - Y); }

double TUserDefPoint::CartesianAngle(const TUserDefPoint& pt) const
{
    const double dx = pt.X - X;
    const double dy = pt.Y - Y;
    if (dx > 0 && dy > 0)
        return std::atan(dy / dx);
    if (dx < 0 && dy > 0)
        return std::atan(-dx / dy) + M_PI / 2;
    if (dx < 0 && dy < 0)
        return std::atan(dy / dx) + M_PI;
    if (dx > 0 && dy < 0)
        return std::atan(-dx / dy) + 3 * M_PI / 2;
    if (dx == 0 && dy > 0)
        return M_PI / 2;
    if (dx < 0 && dy == 0)
        return M_PI;
    if (dx == 0 && dy < 0)
        return 3 * M_PI / 2;
    return 0;
}

TUserDefRect::TUserDefRect(const QRect& r) : Left(r.left()), Bottom(r.bottom()), Right(r.right()), Top(r.top()) {}

TUserDefRect::TUserDefRect(const QRectF& r) : Left(r.left()), Bottom(r.bottom()), Right(r.right()), Top(r.top()) {}

TUserDefRect TUserDefRect::Create(const TUserDefPoint& p1, const TUserDefPoint& p2, bool normalize)
{
    TUserDefRect r{p1.X, p1.Y, p2.X, p2.Y};
    if (normalize)
        r.NormalizeRect();
    return r;
}

TUserDefRect TUserDefRect::Create(const TUserDefRect& src, bool normalize)
{
    TUserDefRect r = src;
    if (normalize)
        r.NormalizeRect();
    return r;
}

bool TUserDefRect::EqualsTo(const TUserDefRect& r, double epsilon) const
{
    return BottomLeft().EqualsTo(r.BottomLeft(), epsilon) && TopRight().EqualsTo(r.TopRight(), epsilon);
}

void TUserDefRect::NormalizeRect()
{
    const double l = std::min(Left, Right), rr = std::max(Left, Right);
    const double b = std::min(Bottom, Top), t = std::max(Bottom, Top);
    Left = l;
    Right = rr;
    Bottom = b;
    Top = t;
}

bool TUserDefRect::contains(const TUserDefPoint& pt) const
{
    return Left <= pt.X && pt.X <= Right && Bottom <= pt.Y && pt.Y <= Top;
}

bool TUserDefRect::contains(const TUserDefRect& r) const
{
    return Left <= r.Left && Right >= r.Right && Bottom <= r.Bottom && Top >= r.Top;
}

bool TUserDefRect::IntersectsWith(const TUserDefRect& r) const
{
    return Left < r.Right && Right > r.Left && Bottom < r.Top && Top > r.Bottom;
}

TUserDefRect TUserDefRect::Intersect(const TUserDefRect& r1, const TUserDefRect& r2)
{
    return {std::max(r1.Left, r2.Left), std::max(r1.Bottom, r2.Bottom), std::min(r1.Right, r2.Right),
            std::min(r1.Top, r2.Top)};
}

TUserDefRect TUserDefRect::Union(const TUserDefRect& r1, const TUserDefRect& r2, bool aCheck)
{
    if (aCheck && r2.IsEmpty())
        return r1;
    return {std::min(r1.Left, r2.Left), std::min(r1.Bottom, r2.Bottom), std::max(r1.Right, r2.Right),
            std::max(r1.Top, r2.Top)};
}

TUserDefRect TUserDefRect::Union(const TPointsSet& points)
{
    if (points.isEmpty())
        return {};
    TUserDefRect r{points[0].X, points[0].Y, points[0].X, points[0].Y};
    for (const TUserDefPoint& p : points) {
        r.Left = std::min(r.Left, p.X);
        r.Right = std::max(r.Right, p.X);
        r.Bottom = std::min(r.Bottom, p.Y);
        r.Top = std::max(r.Top, p.Y);
    }
    return r;
}

void TUserDefRect::Offset(double dx, double dy)
{
    Left += dx;
    Right += dx;
    Bottom += dy;
    Top += dy;
}

void TUserDefRect::SetLocation(double x, double y) { Offset(x - Left, y - Bottom); }

void TUserDefRect::Inflate(double dx, double dy) { Inflate(dx, dy, dx, dy); }

void TUserDefRect::Inflate(double dl, double dt, double dr, double db)
{
    Left -= dl;
    Bottom -= dt;
    Right += dr;
    Top += db;
}

TLineType TLine::GetLineType() const
{
    if (std::fabs(r) <= 1e-6)
        return ltStraight;
    const double dx = Points[1].X - Points[0].X, dy = Points[1].Y - Points[0].Y;
    // hypot is never below the larger gap (|dx| is a double at or under the
    // true length, so a faithful rounding cannot fall under it): a gap of
    // 1e-6 or more is an arc without the hypot; NaN goes on to it as before.
    if (std::fabs(dx) >= 1e-6 || std::fabs(dy) >= 1e-6)
        return ltArc;
    const double d = std::hypot(dx, dy);
    if (d < 1e-6)
        return ltCircle;
    return ltArc;
}
