#include "sections/SmallLineSets.h"

#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "objects/GeoEquality.h"
#include "objects/GeoPrimitives.h"

#include <cmath>
#include <vector>

namespace {

// Above this many lines the indexed routines are used.
constexpr qsizetype kScanLimit = 128;

// A line's ends, for the quick test before IsGeometricSameLine.
struct TEnds
{
    TUserDefPoint A, B;
    bool Curved;
};

TEnds EndsOf(const TLine& l) { return {GetLineStartPoint(l), GetLineEndPoint(l), IsCurvedLine(l)}; }

bool Near(const TUserDefPoint& p, const TUserDefPoint& q)
{
    return !(std::fabs(p.X - q.X) >= 2e-4 || std::fabs(p.Y - q.Y) >= 2e-4);
}

// Whether IsGeometricSameLine can hold. Unless both lines are curved it
// needs two of the four end pairs within the point distance of 1e-4; ends
// 2e-4 or more apart in x or y lie farther apart than that even after the
// rounding of the distance, so with no end pair near the lines differ.
// (NaN ends are never ruled out here.)
bool MaybeSame(const TEnds& a, const TEnds& b)
{
    if (a.Curved && b.Curved)
        return true;
    return Near(a.A, b.A) || Near(a.A, b.B) || Near(a.B, b.A) || Near(a.B, b.B);
}

} // namespace

// The indexed routine asks IsGeometricSameLine of the kept lines near each
// line (a superset of the kept lines that can be the same); any one that is
// counts. The scan asks it of every kept line the quick test leaves, so the
// same lines are kept and appended in the same order.
TOLines MergeSmallOlinesSetNoSameLines(const TOLinesSet& s)
{
    qsizetype total = 0;
    for (qsizetype i = 1; i < s.size(); ++i)
        total += s[i].size();
    if (total > kScanLimit)
        return MergeOlinesSetNoSameLines(s);
    TOLines out;
    out.reserve(total + 1);
    std::vector<TEnds> ends;
    ends.reserve(total);
    for (qsizetype i = 1; i < s.size(); ++i)
        for (qsizetype j = 1; j < s[i].size(); ++j) {
            const TLine& line = s[i][j];
            const TEnds e = EndsOf(line);
            bool known = false;
            for (size_t k = 0; k < ends.size() && !known; ++k)
                known = MaybeSame(ends[k], e) && IsGeometricSameLine(out[qsizetype(k) + 1], line);
            if (known)
                continue;
            const qsizetype before = out.size();
            AppendLineToOlines(out, line);
            // Lines of no length are left out.
            if (out.size() > before)
                ends.push_back(EndsOf(out.last()));
        }
    SetOlinesUseTypeExceptTextAndArrow(0, out);
    return out;
}

// A line is repeated when an earlier line that is not is the same: the
// indexed routine asks that of the earlier lines near it, the scan of every
// earlier one the quick test leaves.
TOLines RemoveRepeatedLinesOfSmallOlines(const TOLines& o)
{
    if (o.size() > kScanLimit)
        return RemoveRepeatedLinesOfOlines(o);
    std::vector<TEnds> ends;
    ends.reserve(o.size());
    ends.push_back({});
    for (qsizetype i = 1; i < o.size(); ++i)
        ends.push_back(EndsOf(o[i]));
    std::vector<char> repeated(o.size(), 0);
    TOLines out;
    out.reserve(o.size());
    for (qsizetype j = 1; j < o.size(); ++j) {
        for (qsizetype i = 1; i < j && !repeated[j]; ++i)
            if (!repeated[i] && MaybeSame(ends[i], ends[j]) && IsGeometricSameLine(o[i], o[j]))
                repeated[j] = 1;
        if (!repeated[j])
            AppendLineToOlinesKeepZero(out, o[j]);
    }
    return out;
}
