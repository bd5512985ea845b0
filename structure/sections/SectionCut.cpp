#include "sections/SectionCut.h"

#include "sections/SectionPolygons.h"

#include "kernel/LineConstruct.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"

#include <algorithm>
#include <cmath>

TSecCutParameters GetSecParameterOfPointByHorizontalLine(const TOLines& section, const TLine& line)
{
    TSecCutParameters r;
    if (section.size() < 2)
        return r;
    const TOlinesLimit box = GetOlinesLimit(section);
    const TUserDefPoint a = GetLineStartPoint(line), e = GetLineEndPoint(line);
    const double h = a.Y, xm = (box.MinX + box.MaxX) / 2;
    if (std::min(a.X, e.X) > xm + 1e-9 || std::max(a.X, e.X) < xm - 1e-9 || h < box.MinY - 1e-9 || h > box.MaxY + 1e-9)
        return r;
    r.y = box.MaxY - h;

    TOLines plain = section;
    InitializeOlinesProperty(plain);
    const TOutlineLoops loops = GetOutlineLoops(plain);
    // Material minus holes: the chord at the cut, the area and first moment
    // of the whole section and of its part above the cut.
    // On the top or bottom edge the width is that just inside it.
    const double chordY = std::clamp(h, box.MinY + 1e-9, box.MaxY - 1e-9);
    double area = 0, moment = 0, areaAbove = 0, momentAbove = 0;
    for (qsizetype i = 0; i < loops.polys.size(); ++i) {
        const int s = loops.signs[i];
        const TOutlinePolygon& p = loops.polys[i];
        r.b += s * PolygonChordAtY(p, chordY);
        const double whole = std::abs(PolygonSignedArea(p));
        area += s * whole;
        moment += s * whole * PolygonCentroid(p).Y;
        const TOutlinePolygon above = ClipPolygonAbove(p, h);
        if (above.size() >= 3) {
            const double part = std::abs(PolygonSignedArea(above));
            areaAbove += s * part;
            momentAbove += s * part * PolygonCentroid(above).Y;
        }
    }
    if (area > 0)
        r.S = momentAbove - areaAbove * (moment / area);
    return r;
}
