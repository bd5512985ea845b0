#include "SupportElevation.h"

#include "tempsupport/BeileiProcess.h"

#include "kernel/LineConstruct.h"
#include "kernel/LineOffset.h"
#include "lines/OlinesSorting.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPoints.h"
#include "objects/GeoPrimitives.h"
#include "place/OlinesPlace.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

using namespace Qt::StringLiterals;

TOLines MiddlePlanGroup(const TOLinesSet& planGroups)
{
    const TOLinesSet plane = GetArrangedOlinesSetFromBottom(planGroups);
    if (plane.size() < 2)
        throw TarvolaError(u"无贝雷平面，操作失败！"_s);
    return plane[plane.size() / 2];
}

TOLines BuildSupportElevation(const TLine& data, const TOLines& planGroup, const TOLinesSet& columns,
                              const TOLinesSet& members)
{
    if (columns.size() < 2)
        throw TarvolaError(u"无钢管立柱平面，操作失败！"_s);
    const TOLinesSet xg = GetArrangedOlinesSetFromLeft(members);
    if (xg.size() < 2)
        throw TarvolaError(u"无型钢平面，操作失败！"_s);
    const TLine reference = GetParallelLine(GetOlinesSetTopLine(xg), 3);
    TPointsSet points{TUserDefPoint()};
    TOLines columnData{TLine()};
    for (qsizetype i = 1; i < xg.size(); ++i) {
        if (xg[i].size() < 2 || columns[1].size() < 2)
            continue;
        AppendNoSamePoint(GetLineMiddlePoint(xg[i][1]), points);
        columnData.append(columns[1][1]);
    }
    if (points.size() < 2)
        throw TarvolaError(u"条件不合适，操作失败！"_s);
    // The columns are drawn from the column object's data: without a pipe
    // diameter, wall and height there is no drawing to put in place of the
    // elevation.
    const TLine& column = columnData[1];
    const double d = GetLineValue(column, u"GangGuanD="_s), t = GetLineValue(column, u"GangGuanDt="_s),
                 h = GetLineValue(column, u"Height="_s);
    if (!(d > 0 && d < 1e5 && t > 0 && 2 * t < d && h > 0 && h < 1e4))
        throw TarvolaError(u"钢管立柱对象缺少管径、壁厚或高度数据，纵断面未更新！"_s);
    const TOLines beams = AlignOlinesTopCenterTo(TBeileiProcess::GetBeiLeiZdmOlines(data), planGroup);
    TOLines pipes = TBeileiProcess::GetGangGuanZdmOlines(columnData, points);
    pipes = MoveOlinesByOffset(pipes, 0, GetOlinesBottomLine(beams).Points[0].Y - GetOlinesTopLine(pipes).Points[0].Y);
    SetOlinesLineColor(0xFF00FF, pipes);
    TOLines fresh = ConcatOlines(beams, pipes);
    fresh = MoveOlinesByOffset(fresh, 0, reference.Points[0].Y - GetOlinesBottomLine(fresh).Points[0].Y);
    SetOlinesUseTypeExceptTextAndArrow(kBeiLeiZdmKind, fresh);
    return fresh;
}
