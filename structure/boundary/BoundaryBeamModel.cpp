#include "BoundaryBeamModel.h"

#include "BoundaryLines.h"

#include "builders/EleNumbering.h"
#include "loads/LoadObjects.h"
#include "edit/OlinesEdit.h"
#include "kernel/CanvasDraw.h"
#include "kernel/LineBasics.h"
#include "kernel/LineTransform.h"
#include "kernel/LineConstruct.h"
#include "lines/OlinesChains.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPoints.h"
#include "objects/GeoPrimitives.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "sections/EleSecProperty.h"

#include <algorithm>
#include <cmath>

namespace {

const QString kJX = QStringLiteral("JX=");
constexpr double kMaxBeamLength = 200;
constexpr qsizetype kMaxElements = 100000;

// Points from left to right, coincident ones once, without the array's
// placeholder element 0.
QList<TUserDefPoint> Arranged(const TPointsSet& points)
{
    TPointsSet sorted = points;
    GetArrangedNoSamePointsSet(points, sorted);
    return sorted.mid(1);
}

// The smallest whole number m >= 1 with length / m <= maxLength; more than
// kMaxElements when it would exceed them.
qsizetype Divisions(double length, double maxLength)
{
    double m = std::max(1.0, std::ceil(length / maxLength));
    if (!(m <= double(kMaxElements)))
        return kMaxElements + 1;
    while (m > 1 && length / (m - 1) <= maxLength)
        --m;
    while (length / m > maxLength)
        ++m;
    return qsizetype(m);
}

TOLinesSet Usable(const TOLinesSet& s)
{
    TOLinesSet r{TOLines()};
    for (qsizetype i = 1; i < s.size(); ++i)
        if (s[i].size() > 1)
            r.append(s[i]);
    return r;
}

} // namespace

TOLinesSet CreateBoundaryBeamModel(const TBoundaryBeamInput& in)
{
    const double lmax = in.maxElementLength;
    if (!(lmax > 0) || !std::isfinite(lmax))
        throw TarvolaError(QStringLiteral("单元最大长度应大于0！"));
    TOLinesSet loads = Usable(in.loads);
    for (qsizetype i = 1; i < loads.size(); ++i)
        SetLineValue(loads[i][1], kJX, 2);
    const TOLinesSet elements = Usable(in.elements);
    const TOLines* templ = elements.size() == 2 ? &elements[1] : nullptr;
    TOLinesSet bd = Usable(in.boundaries);
    if (templ) {
        bool hasEnd = false;
        for (qsizetype i = 1; i < bd.size(); ++i)
            hasEnd = hasEnd || std::nearbyint(GetLineValue(bd[i][1], kJX)) == 3;
        if (!hasEnd) {
            const TLine top = GetOlinesTopLine(*templ);
            for (int e = 0; e < 2; ++e) {
                const TUserDefPoint p = top.ExtractPoint(e);
                TLine l = GetLineFromTwoPoint({p.X, p.Y - 4}, {p.X, p.Y + 4});
                l.LineGroupUseType = kMultiIndicatorLineKind;
                SetLineValue(l, kJX, 3);
                bd.append({TLine(), l});
            }
        }
    }
    for (qsizetype i = 1; i < in.supports.size(); ++i) {
        TOLines o = in.supports[i];
        if (o.size() < 2)
            continue;
        SetOlinesLinesValue(o, kJX, 1);
        bd.append(o);
    }
    if (bd.size() - 1 < 2)
        throw TarvolaError(kTooFewBoundaryLinesMessage);
    bd.append(loads.mid(1));

    const double y0 = GetOlinesSetBottomLine(bd).ExtractPoint(0).Y - ViewerLengthToUser(70);
    TPointsSet allSet{TUserDefPoint()}, supSet = allSet, loadSet = allSet, endSet = allSet;
    for (qsizetype i = 1; i < bd.size(); ++i) {
        const double t = std::nearbyint(GetLineValue(bd[i][1], kJX));
        const TUserDefPoint p{GetLineStartPoint(bd[i][1]).X, y0};
        AppendNoSamePoint(p, allSet);
        if (t == 1)
            AppendNoSamePoint(p, supSet);
        else if (t == 2)
            AppendNoSamePoint(p, loadSet);
        else if (t == 3)
            AppendNoSamePoint(p, endSet);
    }
    if (endSet.size() > 1 && endSet.size() != 3)
        throw TarvolaError(kBeamEndCountMessage);
    QList<TUserDefPoint> all = Arranged(allSet), sup = Arranged(supSet), load = Arranged(loadSet),
                         ends = Arranged(endSet);
    TUserDefPoint a = all.first(), b = all.last();
    if (b.X - a.X > kMaxBeamLength)
        throw TarvolaError(kBoundaryBeamTooLongMessage);
    if (ends.size() == 2) {
        a = ends[0];
        b = ends[1];
    }
    for (QList<TUserDefPoint>* l : {&sup, &load})
        l->removeIf([&](const TUserDefPoint& p) { return p.X < a.X - 1e-9 || p.X > b.X + 1e-9; });
    all.removeIf([&](const TUserDefPoint& p) { return p.X < a.X || p.X > b.X; });

    TOLines ele{TLine()};
    qsizetype count = 0;
    for (qsizetype i = 0; i + 1 < all.size(); ++i) {
        const qsizetype m = Divisions(all[i + 1].X - all[i].X, lmax);
        count += m;
        if (count > kMaxElements)
            throw TarvolaError(QStringLiteral("单元最大长度太小，单元数量超过100000，无法创建模型！"));
        const TOLines pieces = GetEvenDividedOlinesOfLine(GetLineFromTwoPoint(all[i], all[i + 1]), int(m));
        ele.append(pieces.mid(1));
    }
    ele = SortAndNumberEleOlines(ele, true);
    if (templ)
        CopyEleSecProperty((*templ)[1], ele);

    TOLinesSet model{TOLines()};
    for (qsizetype i = 0; i < sup.size(); ++i)
        model.append(CreateSupportOlines(i == 0 ? 2 : 1, GetLineFromTwoPoint(sup[i], {sup[i].X, sup[i].Y - 10})));
    model.append(ele);
    for (const TUserDefPoint& p : load) {
        double value = 20;
        for (qsizetype i = 1; i < loads.size(); ++i)
            if (std::abs(GetLineStartPoint(loads[i][1]).X - p.X) <= 1e-5)
                value = RoundToDigits(GetLineValue(loads[i][1], QStringLiteral("p=")), 1);
        TLine arrow;
        CreateConcentratedLoadLine(GetLineFromTwoPoint({p.X, p.Y + ViewerLengthToUser(30)}, p), arrow, value, 0);
        model.append({TLine(), arrow});
    }
    return model;
}
