#include "regions/ElementStress.h"

#include "analysis/FrameResults.h"
#include "drawings/ModelMarks.h"

#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineOffset.h"
#include "kernel/LineTransform.h"
#include "lines/OlinesIntersections.h"
#include "objects/GeoEquality.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "pick/PickOlines.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <algorithm>
#include <cmath>

namespace {

double Get(const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)); }

// The point at the signed distance d from the line's start along it.
TUserDefPoint AlongLine(const TLine& l, double d)
{
    const TUserDefPoint s = GetLineStartPoint(l), e = GetLineEndPoint(l);
    const double len = GetDistanceOfTwoPoint(s, e);
    if (len < 1e-12)
        return s;
    return {s.X + (e.X - s.X) / len * d, s.Y + (e.Y - s.Y) / len * d};
}

void AppendIfLong(TOLines& o, const TUserDefPoint& a, const TUserDefPoint& b)
{
    if (GetDistanceOfTwoPoint(a, b) > 1e-6)
        o.append(GetLineFromTwoPoint(a, b));
}

} // namespace

TStressDiagram CreateElementStressDiagram(const TLine& ele, const TLine& axis, const TStressDiagramSizes& sizes)
{
    const double ni = Get(ele, "f1="), nj = Get(ele, "f4="), mi = -Get(ele, "f3="), mj = -Get(ele, "f6=");
    const double a = Get(ele, "a="), iy = Get(ele, "iy="), h = Get(ele, "h=");
    if (h < 1e-5)
        throw TarvolaError(QStringLiteral("单元截面高度为0，不能绘制单元应力图！"));
    if (a < 1e-12 || iy < 1e-15)
        throw TarvolaError(QStringLiteral("单元截面面积或惯性矩为0，不能绘制单元应力图！"));
    double et = Get(ele, "ys="), eb = Get(ele, "yx=");
    if (et <= 0 && eb <= 0)
        et = eb = h / 2;
    const double k = sizes.sectionDepth / h;

    TStressDiagram r;
    const TLine A = SetLineLengthAtEnd(axis, sizes.elementLength);
    TLine U = GetParallelLine(A, et * k), B = GetParallelLine(A, -eb * k);
    r.diagram = {TLine(), A, B, U};
    r.diagram.append(GetLineFromTwoPoint(GetLineStartPoint(B), GetLineStartPoint(U)));
    r.diagram.append(GetLineFromTwoPoint(GetLineEndPoint(B), GetLineEndPoint(U)));

    const double siB = -ni / a + mi * eb / iy, siU = -ni / a - mi * et / iy;
    const double sjB = nj / a - eb * mj / iy, sjU = nj / a + et * mj / iy;
    r.fibreStress[0] = siB;
    r.fibreStress[1] = siU;
    r.fibreStress[2] = sjB;
    r.fibreStress[3] = sjU;
    const double smax = std::max({std::abs(siB), std::abs(siU), std::abs(sjB), std::abs(sjU)});
    r.hasOrdinates = smax >= 1e-6;
    if (r.hasOrdinates) {
        // Positive stresses point away from the element, negative ones into it.
        const double s = sizes.stressLength / smax, len = GetLineLength(A);
        const TUserDefPoint biFar = AlongLine(B, -siB * s), uiFar = AlongLine(U, -siU * s);
        const TUserDefPoint bjFar = AlongLine(B, len + sjB * s), ujFar = AlongLine(U, len + sjU * s);
        AppendIfLong(r.diagram, GetLineStartPoint(B), biFar);
        AppendIfLong(r.diagram, GetLineStartPoint(U), uiFar);
        AppendIfLong(r.diagram, GetLineEndPoint(B), bjFar);
        AppendIfLong(r.diagram, GetLineEndPoint(U), ujFar);
        AppendIfLong(r.diagram, biFar, uiFar);
        AppendIfLong(r.diagram, bjFar, ujFar);
    }
    for (qsizetype i = 1; i < r.diagram.size(); ++i) {
        TLine& l = r.diagram[i];
        l.lineStr.clear();
        l.pageName.clear();
        l.LineGroupUseType = kStressDiagramKind;
        l.LineColor = i <= 5 ? 255 : 0xFF0000;
    }
    return r;
}

bool RunElementStressDiagram(const TOLines& guide, const TStressDiagramSizes& sizes)
{
    if (guide.size() != 2)
        throw TarvolaError(QStringLiteral("要求绘制单指引线，起点指向有限元对象，操作失败！"));
    const TUserDefPoint p0 = GetLineStartPoint(guide[1]), p1 = GetLineEndPoint(guide[1]);
    const TOLines e = GetActivePageNearestOlinesOfUseType(p0, kEleObjectKind);
    TPointsSet feet;
    TOLines nearest;
    if (e.size() > 1)
        GetNearestFootPointOnOlines(e, p0, feet, nearest);
    if (nearest.size() < 2)
        throw TarvolaError(QStringLiteral("指引线起点没有指向有限元对象，操作失败！"));
    const TLine& l0 = nearest[1];
    const TUserDefPoint s = GetLineStartPoint(l0);
    const TLine axis = MoveLineByOffset(l0, p1.X - s.X, p1.Y - s.Y);
    const TStressDiagram d = CreateElementStressDiagram(l0, axis, sizes);
    AppendOlinesToMylines(d.diagram);
    return d.hasOrdinates;
}

bool IsTwoElementOlinesSame(const TOLines& a, const TOLines& b)
{
    if (a.size() != b.size() || a.size() < 2)
        return false;
    const TUserDefPoint sa = GetLineStartPoint(a[1]), sb = GetLineStartPoint(b[1]);
    for (qsizetype i = 1; i < a.size(); ++i)
        if (!IsGeometricSameLine(a[i], MoveLineByOffset(b[i], sa.X - sb.X, sa.Y - sb.Y)))
            return false;
    return true;
}

void RunElementCaseCombination(const TOLines& guide, bool envelope)
{
    if (guide.size() < 2)
        throw TarvolaError(QStringLiteral("指引线捕捉到的对象数据少于2个，操作失败！"));
    const TUserDefPoint pt = GetLineEndPoint(guide.last());
    const TOLines picking = guide.mid(0, guide.size() - 1);
    const TOLinesSet models = picking.size() > 1 ? GetMylinesOlinesSetAtPolylinePoints(picking) : TOLinesSet();
    if (models.size() - 1 < 2)
        throw TarvolaError(QStringLiteral("指引线捕捉到的对象数据少于2个，操作失败！"));
    for (qsizetype i = 1; i < models.size(); ++i)
        if (models[i].size() < 2 || models[i][1].LineGroupUseType != kEleObjectKind)
            throw TarvolaError(
                QStringLiteral("指引线捕捉到的对象中不全是杆件有限元对象，包含有其它图形对象，操作失败！"));
    if (HasRepeatedOlinesInSet(models))
        throw TarvolaError(QStringLiteral("指引线捕捉到了同一个杆件有限元对象，操作失败！"));
    for (qsizetype i = 2; i < models.size(); ++i)
        if (!IsTwoElementOlinesSame(models[1], models[i]))
            throw TarvolaError(QStringLiteral("指引线捕捉到的杆件有限元对象不是属于同一结构模型，操作失败！"));

    TOLines r = models[1];
    for (qsizetype i = 2; i < models.size(); ++i)
        r = envelope ? CombineEleResultsOfCases(r, models[i]) : SuperposeEleResults(r, models[i], 1, 1);
    const TUserDefPoint s = GetLineStartPoint(models[1][1]);
    const double dx = pt.X - s.X, dy = pt.Y - s.Y;
    r = MoveOlinesByOffset(r, dx, dy);
    TOLines supports;
    GetSupportOlinesOfEleOlines(models[1], Mylines(), supports);
    TOLinesSet supportObjects{TOLines()};
    for (qsizetype i = 1; i < supports.size(); ++i)
        supportObjects.append(TOLines{TLine(), MoveLineByOffset(supports[i], dx, dy)});
    if (!envelope)
        AppendOlinesSetToMylines(supportObjects);
    AppendOlinesToMylines(r);
    if (envelope)
        AppendOlinesSetToMylines(supportObjects);
}
