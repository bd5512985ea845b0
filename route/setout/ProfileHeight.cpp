#include "setout/ProfileHeight.h"

#include "edit/OlinesEdit.h"
#include "lines/OlinesIntersections.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <algorithm>
#include <cmath>

namespace {
double Val(const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)); }
} // namespace

TOLines ScaleOlinesHorizontally(const TOLines& o, double factor)
{
    if (factor == 1 || o.size() < 2)
        return o;
    const double bx = Val(o[1], "basePt1x=");
    auto sx = [&](double x) { return bx + (x - bx) * factor; };
    TOLines r = o;
    for (qsizetype i = 1; i < r.size(); ++i) {
        TLine& l = r[i];
        if (l.LineGroupUseType == kTextKind) {
            // A text keeps its width: only its start moves.
            const double dx = sx(l.Points[0].X) - l.Points[0].X;
            l.Points[0].X += dx;
            l.Points[1].X += dx;
            continue;
        }
        l.Points[0].X = sx(l.Points[0].X);
        l.Points[1].X = sx(l.Points[1].X);
        if (l.po.X != 0)
            l.po.X = sx(l.po.X);
    }
    return r;
}

TOLinesSet SplitOlinesByLineType(const TOLines& o)
{
    TOLinesSet s(11);
    for (qsizetype k = 1; k <= 10; ++k)
        s[k] = TOLines{TLine()};
    for (qsizetype i = 1; i < o.size(); ++i) {
        const long t = std::lround(Val(o[i], "LineType="));
        if (t >= 1 && t <= 10)
            s[t].append(o[i]);
    }
    return s;
}

TOLines NormaliseProfileRatio(const TOLines& profile)
{
    if (profile.size() < 2)
        return profile;
    const double ratio = Val(profile[1], "Ratio=");
    TOLines r = ratio > 0 && ratio != 1 ? ScaleOlinesHorizontally(profile, 1 / ratio) : profile;
    SetLineValue(r[1], QStringLiteral("Ratio="), 1);
    return r;
}

double GetProfileHeightAtChainage(const TOLines& segments, int& status, double chainage)
{
    status = 0;
    if (segments.size() < 2) {
        status = -1;
        return 0;
    }
    const TLine& first = segments[1];
    const TLine& last = segments.last();
    const double s = Val(first, "lich1=") * 1000 + Val(first, "mi1=");
    const double e = Val(last, "lich2=") * 1000 + Val(last, "mi2=");
    if (chainage < s - 0.001 || chainage > e + 0.001) {
        status = -1;
        return 0;
    }
    const TOLines work = std::lround(Val(first, "CalM=")) == 1 ? segments : GetOlinesWithFillets(segments);
    const TUserDefPoint p0 = first.ExtractPoint(0);
    // Within the tolerance the chainage is taken at the profile's end, where
    // the vertical line still meets it.
    const double x = p0.X + (std::clamp(chainage, s, std::max(s, e)) - s);
    TLine v;
    v.ControlValue = 1;
    v.SetPoint(0, {x, p0.Y - 2000});
    v.SetPoint(1, {x, p0.Y + 2000});
    TPointsSet cuts;
    GetLineOlinesCrossPoints(v, work, cuts);
    if (cuts.size() < 2) {
        status = -1;
        return 0;
    }
    return cuts[1].Y - p0.Y + Val(first, "IntialH0=");
}
