#pragma once
// Boxes sorted along one axis for finding those that overlap a query box.
// Boxes are grouped by their length along the axis (each group four times the
// length of the one before); within a group they are sorted by their lower
// end, so a query bisects each group and visits only the boxes whose lower
// end lies within that group's longest box of its range. Suited to lines that
// run mostly along one axis (a section's ground and design lines), where a
// hash grid puts a long line into every cell it spans. Queries return ids in
// ascending order, each once, so callers testing candidates in that order get
// the same results as a scan over the whole list.
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <vector>

class TBoxSweep
{
public:
    void Add(double minX, double minY, double maxX, double maxY, qsizetype id)
    {
        boxes_.push_back({minX, minY, maxX, maxY, id});
    }

    // Sorts the boxes added; call once after the last Add and before Query.
    void Build()
    {
        // Sweep along the axis on which the boxes overlap least.
        double sumX = 0, sumY = 0, loX = HUGE_VAL, hiX = -HUGE_VAL, loY = HUGE_VAL, hiY = -HUGE_VAL;
        std::vector<TBox> finite;
        finite.reserve(boxes_.size());
        for (const TBox& b : boxes_) {
            if (!(std::isfinite(b.A0) && std::isfinite(b.B0) && std::isfinite(b.A1) && std::isfinite(b.B1)) ||
                b.A0 > b.A1 || b.B0 > b.B1) {
                // Undefined boxes are offered to every query.
                always_.push_back(b.Id);
                continue;
            }
            sumX += b.A1 - b.A0;
            sumY += b.B1 - b.B0;
            loX = std::min(loX, b.A0);
            hiX = std::max(hiX, b.A1);
            loY = std::min(loY, b.B0);
            hiY = std::max(hiY, b.B1);
            finite.push_back(b);
        }
        boxes_.clear();
        boxes_.shrink_to_fit();
        if (finite.empty())
            return;
        // Overlap density along an axis: total length over the covered range
        // (compared crosswise to avoid dividing by a zero range).
        swapAxes_ = sumY * (hiX - loX) < sumX * (hiY - loY);
        if (swapAxes_)
            for (TBox& b : finite) {
                std::swap(b.A0, b.B0);
                std::swap(b.A1, b.B1);
            }
        std::vector<double> lengths;
        lengths.reserve(finite.size());
        for (const TBox& b : finite)
            lengths.push_back(b.A1 - b.A0);
        std::nth_element(lengths.begin(), lengths.begin() + lengths.size() / 2, lengths.end());
        base_ = lengths[lengths.size() / 2];
        if (!(base_ > 0))
            base_ = 1e-9;
        for (const TBox& b : finite) {
            const double len = b.A1 - b.A0;
            std::size_t level = 0;
            for (double reach = base_; len > reach && level + 1 < kMaxLevels; reach *= 4)
                ++level;
            if (levels_.size() <= level)
                levels_.resize(level + 1);
            levels_[level].Boxes.push_back(b);
            levels_[level].Longest = std::max(levels_[level].Longest, len);
        }
        for (TLevel& l : levels_)
            std::sort(l.Boxes.begin(), l.Boxes.end(),
                      [](const TBox& p, const TBox& q) { return p.A0 < q.A0 || (p.A0 == q.A0 && p.Id < q.Id); });
        count_ = qsizetype(finite.size());
    }

    // Ids whose boxes overlap the query box widened by pad, ascending, each once.
    void Query(double minX, double minY, double maxX, double maxY, double pad, std::vector<qsizetype>& out) const
    {
        out.assign(always_.begin(), always_.end());
        double a0 = minX - pad, b0 = minY - pad, a1 = maxX + pad, b1 = maxY + pad;
        if (swapAxes_) {
            std::swap(a0, b0);
            std::swap(a1, b1);
        }
        if (!(std::isfinite(a0) && std::isfinite(b0) && std::isfinite(a1) && std::isfinite(b1)) || a0 > a1 || b0 > b1) {
            // An undefined query box: every id is a candidate.
            out.reserve(out.size() + std::size_t(count_));
            for (const TLevel& l : levels_)
                for (const TBox& b : l.Boxes)
                    out.push_back(b.Id);
        } else {
            for (const TLevel& l : levels_) {
                const double from = a0 - l.Longest;
                auto it = std::lower_bound(l.Boxes.begin(), l.Boxes.end(), from,
                                           [](const TBox& b, double v) { return b.A0 < v; });
                for (; it != l.Boxes.end() && it->A0 <= a1; ++it)
                    if (it->A1 >= a0 && it->B0 <= b1 && it->B1 >= b0)
                        out.push_back(it->Id);
            }
        }
        std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end()), out.end());
    }

private:
    static constexpr std::size_t kMaxLevels = 40;

    // A and B: the sweep axis and the other one.
    struct TBox
    {
        double A0, B0, A1, B1;
        qsizetype Id;
    };
    struct TLevel
    {
        std::vector<TBox> Boxes;
        double Longest = 0;
    };

    std::vector<TBox> boxes_;
    std::vector<TLevel> levels_;
    std::vector<qsizetype> always_;
    double base_ = 1;
    bool swapAxes_ = false;
    qsizetype count_ = 0;
};
