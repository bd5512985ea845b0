#include "sections/ShearCoefficient.h"

#include "records/TarvolaError.h"

#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "objects/GeoObjects.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "sections/ClosedOutlines.h"
#include "sections/SectionData.h"
#include "sections/SectionPolygons.h"

#include <algorithm>
#include <cmath>
#include <limits>

double GetQieYingLiKOfHLine(const TOLines& section, double cutY)
{
    const TSectionData d = GetSectionDataOfSecOlines(section);
    // A solid circle (one full circle, or the two halves a section object keeps).
    bool circle = section.size() >= 2;
    for (qsizetype i = 1; i < section.size() && circle; ++i)
        circle = IsCurvedLine(section[i]) && std::abs(std::abs(section[i].r) - std::abs(section[1].r)) < 1e-9 &&
                 GetDistanceOfTwoPoint(section[i].po, section[1].po) < 1e-9;
    if (circle)
        return d.Area > 0 ? RoundToDigits(4 / (3 * d.Area), 5) : 0;
    const TOutlineLoops loops = GetOutlineLoops(section);
    const QList<TOutlinePolygon>& polys = loops.polys;
    // Nothing of the section above the cut: there is no upper part to take
    // the first moment of.
    double top = -std::numeric_limits<double>::infinity();
    for (const TOutlinePolygon& p : polys)
        for (const TUserDefPoint& v : p)
            top = std::max(top, v.Y);
    if (!polys.isEmpty() && cutY > top + 1e-6)
        throw TarvolaError(QStringLiteral("上截面为空，计算切应力系数失败"));
    double S = 0, b = 0;
    for (qsizetype i = 0; i < polys.size(); ++i) {
        const double sign = loops.signs[i];
        const TOutlinePolygon up = ClipPolygonAbove(polys[i], cutY);
        if (up.size() >= 3) {
            const double a = std::abs(PolygonSignedArea(up));
            S += sign * a * (PolygonCentroid(up).Y - cutY);
        }
        b += sign * PolygonChordAtY(polys[i], cutY);
    }
    if (b <= 0.0001 || d.Iyc <= 0)
        return 0;
    return RoundToDigits(std::abs(S) / b / d.Iyc, 5);
}

double GetQieYingLiKOfCenterLine(const TOLines& section)
{
    const TSectionData d = GetSectionDataOfSecOlines(section);
    const TOlinesLimit l = GetOlinesLimit(section);
    return GetQieYingLiKOfHLine(section, l.MaxY - d.secYs);
}

void SetOlinesQieYingLiK(TOLines& section)
{
    if (section.size() < 2)
        return;
    SetLineValue(section[1], QStringLiteral("uQ="), GetQieYingLiKOfCenterLine(section));
}
