#include "tools/LineDivision.h"

#include "kernel/ArcShapes.h"
#include "kernel/LineMeasure.h"
#include "objects/GeoPrimitives.h"
#include "records/PropertyText.h"

#include <cmath>
#include <numbers>

TOLines DivideOneLineOlines(const TOLines& o, int n, bool toChords)
{
    if (n <= 1 || o.size() != 2)
        return o;
    const TLine& line = o[1];
    TOLines r{o[0]};
    const auto piece = [&line](const TUserDefPoint& s, const TUserDefPoint& e, const TUserDefPoint& c, double radius) {
        TLine l = line;
        l.SetPoint(0, s);
        l.SetPoint(1, e);
        l.po = c;
        l.r = radius;
        return l;
    };
    if (IsCircleLine(line)) {
        const TUserDefPoint c = line.po;
        const double step = 2 * std::numbers::pi / n;
        const TUserDefPoint lowest{c.X, c.Y - std::abs(line.r)};
        for (int k = 0; k < n; ++k) {
            const TUserDefPoint s = RotatePointAroundPoint(lowest, c, k * step);
            const TUserDefPoint m = RotatePointAroundPoint(lowest, c, (k + 0.5) * step);
            const TUserDefPoint e = RotatePointAroundPoint(lowest, c, (k + 1) * step);
            const TLine arc = CreateArcByThreePoints(s, m, e);
            r.append(piece(s, e, arc.po, arc.r));
        }
        SetLineValue(r[1], QStringLiteral("isArcLine="), 1);
    } else {
        const double length = GetLineLength(line);
        TUserDefPoint s = line.ExtractPoint(0);
        for (int k = 1; k <= n; ++k) {
            const TUserDefPoint e = k == n ? line.ExtractPoint(1) : GetPointOfLineAtLength(line, length * k / n);
            r.append(piece(s, e, line.po, line.r));
            s = e;
        }
    }
    if (toChords)
        for (qsizetype i = 1; i < r.size(); ++i) {
            r[i].po = {};
            r[i].r = 0;
        }
    if (std::abs(r[1].r) < 1e-7) {
        SetOlinesUseTypeExceptTextAndArrow(31, r);
        SetLineValue(r[1], QStringLiteral("isRoad="), 0);
        SetLineValue(r[1], QStringLiteral("LineCount="), n);
        for (qsizetype i = 1; i < r.size(); ++i)
            SetLineValue(r[i], QStringLiteral("endFlag="), 1);
    }
    return r;
}
