#include "featurelines/BridgeObjects.h"

#include "featurelines/JointCrossings.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineOffset.h"
#include "lines/PolylineEdit.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPoints.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr TColor kRed = 255, kGreen = 32768, kMoneyGreen = 12639424;
constexpr double kSame = 1e-4;
constexpr double kMonitorDepth = 4.2;
constexpr double kPierHalfWidth = 2.5, kPierWall = 0.8;

void requireLines(const TOLines& olines)
{
    if (olines.size() < 2)
        throw TarvolaError(QStringLiteral("没有选择对象，操作失败!"));
}

void addPoint(QList<TUserDefPoint>& points, const TUserDefPoint& p)
{
    for (const TUserDefPoint& q : points)
        if (std::abs(q.X - p.X) < kSame && std::abs(q.Y - p.Y) < kSame)
            return;
    points.append(p);
}

TLine plain(const TUserDefPoint& a, const TUserDefPoint& b) { return GetLineFromTwoPoint(a, b); }

} // namespace

TOLines CreateGirderPlanOlines(const TOLines& olines)
{
    requireLines(olines);
    const double yt = GetOlinesLimit(olines).MaxY;
    QList<TUserDefPoint> joints;
    TOLines girders{TLine()};
    for (qsizetype i = 1; i < olines.size(); ++i) {
        if (IsVerticalLine(olines[i]))
            addPoint(joints, {olines[i].ExtractPoint(0).X, yt});
        else
            girders.append(olines[i]);
    }
    std::sort(joints.begin(), joints.end(), [](const TUserDefPoint& a, const TUserDefPoint& b) { return a.X < b.X; });
    const QString failure = QStringLiteral("不符合桥梁平面对象条件，转换操作失败!");
    if (joints.size() < 2)
        throw TarvolaError(failure);
    TOLines result{TLine()};
    for (qsizetype j = 0; j + 1 < joints.size(); ++j) {
        const double xa = joints[j].X, xb = joints[j + 1].X;
        const QList<TUserDefPoint> a = GetJointCrossings(girders, xa, 1), b = GetJointCrossings(girders, xb, -1);
        if (a.size() != b.size() || a.isEmpty())
            throw TarvolaError(failure);
        for (qsizetype k = 0; k < a.size(); ++k)
            result.append(plain({xa, a[k].Y}, {xb, b[k].Y}));
        result.append(plain({xa, a.first().Y}, {xa, a.last().Y}));
        if (j + 2 == joints.size())
            result.append(plain({xb, b.first().Y}, {xb, b.last().Y}));
    }
    for (qsizetype i = 1; i < result.size(); ++i) {
        result[i].LineGroupUseType = kGirderPlanKind;
        result[i].LineColor = kMoneyGreen;
    }
    return result;
}

void PlaceGirderPlanObject(const TOLines& olines)
{
    const TPageStoreRollback keepPage;
    const TOLines plan = CreateGirderPlanOlines(olines);
    DeleteMylinesOlinesOfLine(olines[1]);
    AppendOlinesToMylines(plan);
}

void PlaceConstructionMonitorObject(const TOLines& olines)
{
    const TPageStoreRollback keepPage;
    requireLines(olines);
    TOLines o{TLine()};
    const qsizetype n = olines.size() - 1;
    for (qsizetype i = 1; i <= n; ++i) {
        const TUserDefPoint p = GetLineStartPoint(olines[i]), q = GetLineEndPoint(olines[i]);
        const TUserDefPoint p1{p.X, p.Y - kMonitorDepth}, q1{q.X, q.Y - kMonitorDepth};
        TLine top = plain(p, q);
        SetLineValue(top, QStringLiteral("SG="), 1);
        TLine left = plain(p1, p);
        SetLineValue(left, QStringLiteral("VERL="), 1);
        o.append(top);
        o.append(plain(p1, q1));
        o.append(left);
        if (i == n) {
            TLine right = plain(q1, q);
            SetLineValue(right, QStringLiteral("VERL="), 1);
            o.append(right);
        }
    }
    SetLineValue(o[1], QStringLiteral("jdCount="), double(n));
    SetLineValue(o[1], QStringLiteral("Begin="), 100);
    for (qsizetype i = 1; i < o.size(); ++i) {
        o[i].LineGroupUseType = kConstructionMonitorKind;
        o[i].LineColor = kRed;
    }
    DeleteMylinesOlinesOfLine(olines[1]);
    AppendOlinesToMylines(o);
}

TOLinesSet CreatePierElementOlinesSet(const TOLines& olines)
{
    requireLines(olines);
    TPointsSet chained;
    GetChainedPointsSet(GetOlinesNoSameEndPoints(olines), chained);
    TOLines axes{TLine()};
    for (qsizetype i = 1; i + 1 < chained.size(); ++i)
        axes.append(plain(chained[i], chained[i + 1]));
    axes = GetReversedOlines(axes);
    TOLinesSet s{TOLines()};
    for (qsizetype i = 1; i < axes.size(); ++i) {
        const TLine& axis = axes[i];
        const TLine right = GetParallelLine(axis, -kPierHalfWidth), left = GetParallelLine(axis, kPierHalfWidth);
        TOLines o{TLine(),
                  axis,
                  right,
                  left,
                  GetParallelLine(axis, -(kPierHalfWidth - kPierWall)),
                  GetParallelLine(axis, kPierHalfWidth - kPierWall),
                  plain(GetLineStartPoint(right), GetLineStartPoint(left)),
                  plain(GetLineEndPoint(right), GetLineEndPoint(left))};
        for (qsizetype k = 1; k < o.size(); ++k) {
            ResetLineProperty(o[k]);
            o[k].LineGroupUseType = kPierSegmentKind;
            o[k].LineColor = kGreen;
        }
        TLine& h = o[1];
        for (const QString& side : {QStringLiteral("1"), QStringLiteral("2")}) {
            SetLineValue(h, "DW" + side + "=", 5);
            SetLineValue(h, "DH" + side + "=", 7);
            SetLineValue(h, "DT" + side + "=", 0.8);
            SetLineValue(h, "DR" + side + "=", 1.2);
        }
        SetLineValue(h, QStringLiteral("TYP="), 0);
        SetLineValue(h, QStringLiteral("Height="), RoundToDigits(GetLineLength(axis), 4));
        if (i == 1)
            SetLineValue(h, QStringLiteral("YS="), 1);
        s.append(o);
    }
    return s;
}

void PlacePierElements(const TOLines& olines)
{
    const TPageStoreRollback keepPage;
    const TOLinesSet piers = CreatePierElementOlinesSet(olines);
    AddOlinesSetToMylines(piers);
    DeleteMylinesOlinesOfLine(olines[1]);
}

void PlaceScaffoldPoles(const TOLinesSet& objects, bool transverse)
{
    const TPageStoreRollback keepPage;
    if (objects.size() < 2)
        throw TarvolaError(QStringLiteral("没有选择对象，操作失败!"));
    TOLinesSet removed{TOLines()}, added{TOLines()};
    for (qsizetype k = 1; k < objects.size(); ++k) {
        TOLines rest{TLine()};
        TOLinesSet poles{TOLines()};
        for (qsizetype i = 1; i < objects[k].size(); ++i) {
            TLine l = objects[k][i];
            if (!IsVerticalLine(l)) {
                rest.append(l);
                continue;
            }
            l.lsSelected = false;
            TOLines pole = CreateOlinesFromLine(l);
            InitializeOlinesProperty(pole);
            pole[1].LineGroupUseType = transverse ? kTransversePoleKind : kLongitudinalPoleKind;
            if (transverse)
                pole[1].LineColor = kGreen;
            poles.append(pole);
        }
        if (poles.size() < 2)
            continue;
        removed.append(objects[k]);
        added.append(poles.mid(1));
        if (rest.size() > 1)
            added.append(rest);
    }
    DeleteOlinesSetFromMylines(removed);
    AddOlinesSetToMylines(added);
}
