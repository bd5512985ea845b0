#include "regions/RegionCuts.h"

#include "kernel/LineConstruct.h"
#include "lines/OlinesChains.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPoints.h"

QList<double> SectionCutPositions(const TOLinesSet& boundaries, const TOLines& section, bool withSectionEdges)
{
    const TLine bottom = GetOlinesBottomLine(section);
    TPointsSet points{TUserDefPoint{}};
    for (qsizetype i = 1; i < boundaries.size(); ++i)
        if (boundaries[i].size() > 1)
            points.append(GetLineStartPoint(boundaries[i][1]));
    if (withSectionEdges) {
        points.append(GetLineStartPoint(bottom));
        points.append(GetLineEndPoint(bottom));
    }
    TPointsSet sorted;
    GetArrangedNoSamePointsSet(points, sorted);
    const TPointsSet kept = GetPointsWithinLineXRange(sorted, bottom);
    QList<double> xs;
    // Only the X counts: a boundary line standing on a corner of the section
    // is one cut with that corner.
    for (qsizetype i = 1; i < kept.size(); ++i)
        if (xs.isEmpty() || kept[i].X - xs.last() > 1e-4)
            xs.append(kept[i].X);
    return xs;
}
