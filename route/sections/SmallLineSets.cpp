#include "sections/SmallLineSets.h"

#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "objects/GeoEquality.h"
#include "objects/GeoPrimitives.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

// Ends closer than this in x and in y may be the same point.
constexpr double kNear = 2e-4;

// The ends of a list of lines sorted by x, to find the lines with an end near
// a point. Unless both lines are curved, IsGeometricSameLine needs two of the
// four end pairs within the point distance of 1e-4; ends kNear or more apart
// in x or y lie farther apart than that even after the rounding of the
// distance, so a line with no end near either end of another differs from
// it. Two curved lines are compared by their middles: those are all asked.
class TEndsByX
{
public:
    // False when some end is not finite or so far out (beyond 1e9) that the
    // rounding of the x bounds could eat the margin between kNear and the
    // point distance: the caller then takes the indexed routine.
    bool Build(const std::vector<const TLine*>& lines)
    {
        const size_t n = lines.size();
        ends_.clear();
        ends_.reserve(2 * n);
        at_.assign(n, {});
        curved_.assign(n, 0);
        for (size_t i = 1; i < n; ++i) {
            at_[i] = {GetLineStartPoint(*lines[i]), GetLineEndPoint(*lines[i])};
            for (const TUserDefPoint& p : at_[i]) {
                if (!(std::fabs(p.X) <= 1e9) || !(std::fabs(p.Y) <= 1e9))
                    return false;
                ends_.push_back({p.X, p.Y, qsizetype(i)});
            }
            curved_[i] = IsCurvedLine(*lines[i]);
        }
        std::sort(ends_.begin(), ends_.end(), [](const TEnd& a, const TEnd& b) { return a.X < b.X; });
        return true;
    }

    // Calls f(i) for each line i that may be the same as line j of the list
    // (i == j and i repeated included); stops when f returns true.
    template <typename F>
    bool Any(qsizetype j, F f) const
    {
        for (const TUserDefPoint& p : at_[j]) {
            auto it = std::lower_bound(ends_.begin(), ends_.end(), p.X - kNear,
                                       [](const TEnd& e, double x) { return e.X <= x; });
            for (; it != ends_.end() && it->X - p.X < kNear; ++it)
                if (std::fabs(it->Y - p.Y) < kNear && f(it->Id))
                    return true;
        }
        if (curved_[j])
            for (size_t i = 1; i < curved_.size(); ++i)
                if (curved_[i] && f(qsizetype(i)))
                    return true;
        return false;
    }

private:
    struct TEnd
    {
        double X, Y;
        qsizetype Id;
    };
    std::vector<TEnd> ends_;
    std::vector<std::array<TUserDefPoint, 2>> at_;
    std::vector<char> curved_;
};

} // namespace

// The indexed routine asks IsGeometricSameLine of the kept lines near each
// line (a superset of the kept lines that can be the same); any one that is
// counts. Here it is asked of the earlier kept lines with an end near, so
// the same lines are kept and appended in the same order.
TOLines MergeSmallOlinesSetNoSameLines(const TOLinesSet& s)
{
    std::vector<const TLine*> all{nullptr};
    for (qsizetype i = 1; i < s.size(); ++i)
        for (qsizetype j = 1; j < s[i].size(); ++j)
            all.push_back(&s[i][j]);
    TEndsByX ends;
    if (!ends.Build(all))
        return MergeOlinesSetNoSameLines(s);
    // Where each kept line of all went in out (0: not kept).
    std::vector<qsizetype> at(all.size(), 0);
    TOLines out;
    out.reserve(qsizetype(all.size()));
    for (qsizetype j = 1; j < qsizetype(all.size()); ++j) {
        const TLine& line = *all[j];
        const bool known =
            ends.Any(j, [&](qsizetype i) { return i < j && at[i] && IsGeometricSameLine(out[at[i]], line); });
        if (known)
            continue;
        const qsizetype before = out.size();
        AppendLineToOlines(out, line);
        // Lines of no length are left out.
        if (out.size() > before)
            at[j] = out.size() - 1;
    }
    SetOlinesUseTypeExceptTextAndArrow(0, out);
    return out;
}

// A line is repeated when an earlier line that is not is the same: the
// indexed routine asks that of the earlier lines near it, here of the earlier
// ones with an end near.
TOLines RemoveRepeatedLinesOfSmallOlines(const TOLines& o)
{
    std::vector<const TLine*> lines{nullptr};
    for (qsizetype i = 1; i < o.size(); ++i)
        lines.push_back(&o[i]);
    TEndsByX ends;
    if (!ends.Build(lines))
        return RemoveRepeatedLinesOfOlines(o);
    std::vector<char> repeated(o.size(), 0);
    TOLines out;
    out.reserve(o.size());
    for (qsizetype j = 1; j < o.size(); ++j) {
        repeated[j] =
            ends.Any(j, [&](qsizetype i) { return i < j && !repeated[i] && IsGeometricSameLine(o[i], o[j]); });
        if (!repeated[j])
            AppendLineToOlinesKeepZero(out, o[j]);
    }
    return out;
}
