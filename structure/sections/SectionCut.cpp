#include "sections/SectionCut.h"

#include "sections/SectionRegions.h"

#include "kernel/LineConstruct.h"
#include "lines/OlinesIntersections.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "sections/ClosedOutlines.h"

#include <algorithm>
#include <cmath>

namespace {

// Area and centroid (absolute) of the closed loops of an outline, the outer
// loop minus the others.
struct TLoopsCentroid
{
    double area = 0, x = 0, y = 0;
};
TLoopsCentroid LoopsCentroid(const TOLines& outline)
{
    TOLines plain = outline;
    InitializeOlinesProperty(plain);
    TOLinesSet loops = GetOlinesClosedLoops(plain);
    if (loops.size() < 2)
        return {};
    const TOlinesLimit box = GetOlinesLimit(plain);
    const TAiyixycxc p = GetOlinesSetAiyixycxc(loops, box.MinX, box.MinY);
    return {p.area, box.MinX + p.xc, box.MinY + p.yc};
}

} // namespace

TSecCutParameters GetSecParameterOfPointByHorizontalLine(const TOLines& section, const TLine& line)
{
    TSecCutParameters r;
    if (section.size() < 2)
        return r;
    const TOlinesLimit box = GetOlinesLimit(section);
    const TUserDefPoint a = GetLineStartPoint(line), e = GetLineEndPoint(line);
    const double h = a.Y, xm = (box.MinX + box.MaxX) / 2;
    if (std::min(a.X, e.X) > xm + 1e-9 || std::max(a.X, e.X) < xm - 1e-9 || h < box.MinY - 1e-9 ||
        h > box.MaxY + 1e-9)
        return r;
    r.y = box.MaxY - h;

    // The width: the chords of the line across the section, crossings paired
    // from the left.
    TPointsSet cross;
    GetLineOlinesCrossPoints(GetLineFromTwoPoint({box.MinX - 1, h}, {box.MaxX + 1, h}), section, cross);
    QList<double> xs;
    for (qsizetype i = 1; i < cross.size(); ++i)
        xs.append(cross[i].X);
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end(), [](double p, double q) { return std::abs(p - q) < 1e-6; }), xs.end());
    for (qsizetype i = 0; i + 1 < xs.size(); i += 2)
        r.b += xs[i + 1] - xs[i];

    // The part above, cut as a vertical strip of the section turned a quarter
    // turn (x, y) -> (-y, x): above the line is left of x = -h.
    TOLines turned = section;
    turned = RotateOlines({0, 0}, turned, M_PI / 2);
    const TOLines above = CutSecOlinesBetweenVerticals(turned, -box.MaxY - 1, -h);
    const TLoopsCentroid part = LoopsCentroid(above), whole = LoopsCentroid(section);
    if (part.area > 0 && whole.area > 0)
        r.S = part.area * (-part.x - whole.y); // the turned part's centroid X is -y
    return r;
}
