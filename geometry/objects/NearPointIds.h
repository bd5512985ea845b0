#pragma once
// Points with ids sorted along the axis on which they spread most, for
// finding the ids of the points near a point: a query bisects to the points
// within reach along that axis and tests the other. For the few to some
// thousands of points of one object this costs less than a hash grid (no
// table, one allocation) and stays n log n. Points with a coordinate that is
// not finite are left out: no point is the same as them (IsSamePoint).
#include "records/PubTypes.h"

#include <algorithm>
#include <cmath>
#include <vector>

class TNearPointIds
{
public:
    void Reserve(std::size_t n) { points_.reserve(n); }

    void Add(const TUserDefPoint& p, qsizetype id)
    {
        if (std::isfinite(p.X) && std::isfinite(p.Y))
            points_.push_back({p.X, p.Y, id});
    }

    // Sorts the points added; call once after the last Add and before Query.
    void Build()
    {
        if (points_.empty())
            return;
        double loX = points_[0].A, hiX = loX, loY = points_[0].B, hiY = loY;
        for (const TPoint& p : points_) {
            loX = std::min(loX, p.A);
            hiX = std::max(hiX, p.A);
            loY = std::min(loY, p.B);
            hiY = std::max(hiY, p.B);
        }
        swapAxes_ = hiY - loY > hiX - loX;
        if (swapAxes_)
            for (TPoint& p : points_)
                std::swap(p.A, p.B);
        std::sort(points_.begin(), points_.end(),
                  [](const TPoint& p, const TPoint& q) { return p.A < q.A || (p.A == q.A && p.Id < q.Id); });
    }

    // Appends the ids of the points within pad of p on both axes, in no
    // particular order, an id as often as it has such points.
    void Query(const TUserDefPoint& p, double pad, std::vector<qsizetype>& out) const
    {
        const double a = swapAxes_ ? p.Y : p.X;
        const double b = swapAxes_ ? p.X : p.Y;
        if (!(std::isfinite(a) && std::isfinite(b)))
            return;
        auto it = std::lower_bound(points_.begin(), points_.end(), a - pad,
                                   [](const TPoint& q, double v) { return q.A < v; });
        for (; it != points_.end() && it->A <= a + pad; ++it)
            if (std::fabs(it->B - b) <= pad)
                out.push_back(it->Id);
    }

    // The points in their sorted order (after Build): the id of the k-th.
    std::size_t Size() const { return points_.size(); }
    qsizetype IdAt(std::size_t k) const { return points_[k].Id; }

    // Whether f(id) holds for the id of some point within pad of the k-th
    // point on both axes (the k-th itself included), found beside it in the
    // order without a search; stops at the first yes.
    template <typename F>
    bool AnyAround(std::size_t k, double pad, F f) const
    {
        const TPoint& p = points_[k];
        for (std::size_t i = k + 1; i < points_.size() && points_[i].A <= p.A + pad; ++i)
            if (std::fabs(points_[i].B - p.B) <= pad && f(points_[i].Id))
                return true;
        for (std::size_t i = k + 1; i-- > 0 && points_[i].A >= p.A - pad;)
            if (std::fabs(points_[i].B - p.B) <= pad && f(points_[i].Id))
                return true;
        return false;
    }

private:
    // A: the sorting axis, B the other.
    struct TPoint
    {
        double A, B;
        qsizetype Id;
    };
    std::vector<TPoint> points_;
    bool swapAxes_ = false;
};
