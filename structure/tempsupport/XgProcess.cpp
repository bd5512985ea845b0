#include "tempsupport/XgProcess.h"

#include "frames/BoundFrames.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineTransform.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineOffset.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "place/OlinesPlace.h"
#include "records/PropertyText.h"
#include "sections/SteelSections.h"

#include <cmath>

namespace {} // namespace

TOLines TXgProcess::GetXgOlines(const TLine& xgBaseLine, const TLine& xgDataLine)
{
    const int type = int(std::lround(GetLineValue(xgDataLine, QStringLiteral("xgLx="))));
    const int index = int(std::lround(GetLineValue(xgDataLine, QStringLiteral("xgGg="))));
    const double gap = GetLineValue(xgDataLine, QStringLiteral("JianJu="));
    const TOLines shape = CreateSteelShapeSecOlines(type, index, 1, xgBaseLine.ExtractPoint(0), 0);
    double w = 0;
    if (shape.size() > 1) {
        const TOlinesLimit l = GetOlinesLimit(shape);
        w = l.MaxX - l.MinX;
    }
    const TLine l2 = xgBaseLine;
    const TLine l3 = GetParallelLine(l2, w);
    TLine m = GetParallelLine(l3, gap / 2);
    const TLine l4 = GetParallelLine(l3, gap);
    const TLine l5 = GetParallelLine(l4, w);
    TLine l6 = l2, l7 = l2;
    l6.SetPoint(1, l5.ExtractPoint(0));
    l7.SetPoint(0, l2.ExtractPoint(1));
    l7.SetPoint(1, l5.ExtractPoint(1));
    TOLines o{TLine(), m, l2, l3, l4, l5, l6, l7};
    for (qsizetype i = 2; i < o.size(); ++i)
        o[i].LineColor = 255;
    CopyLineProperty(o[1], xgDataLine);
    SetOlinesUseTypeExceptTextAndArrow(kXgMemberKind, o);
    return MoveOlines(o, o[1].ExtractPoint(0), xgBaseLine.ExtractPoint(0));
}

TOLines TXgProcess::GetXgPlaneOlines(const TLine& xgBaseLine, const TLine& xgDataLine)
{
    const TUserDefPoint c = GetLineMiddlePoint(xgBaseLine);
    const double half = GetLineValue(xgDataLine, QStringLiteral("Width=")) / 2;
    const TLine base = ExtendLine(xgBaseLine, 100, 100);
    const TUserDefPoint low =
        GetExtendedLinesCrossPoint(base, GetLineFromTwoPoint({c.X - 1, c.Y - half}, {c.X + 1, c.Y - half}));
    const TUserDefPoint high =
        GetExtendedLinesCrossPoint(base, GetLineFromTwoPoint({c.X - 1, c.Y + half}, {c.X + 1, c.Y + half}));
    TLine cut = xgBaseLine;
    cut.SetPoint(0, low);
    cut.SetPoint(1, high);
    return GetXgOlines(cut, xgDataLine);
}

TLine TXgProcess::GetXgOlinesMidlleLine(const TOLines& xgOLines)
{
    TOLines o{TLine()};
    for (qsizetype i = 1; i < xgOLines.size(); ++i)
        if (!xgOLines[i].IsCircle())
            o.append(xgOLines[i]);
    if (o.size() < 3)
        return {};
    TLine m = GetLineFromTwoPoint(GetLineMiddlePoint(o[o.size() - 2]), GetLineMiddlePoint(o.last()));
    if (m.Points[1].Y < m.Points[0].Y)
        m = GetLineFromTwoPoint(m.ExtractPoint(1), m.ExtractPoint(0));
    return m;
}

TOLines TXgProcess::GetVerAxisOlines(const TOLinesSet& gangGuangOlinesSet)
{
    TOLines axes{TLine()};
    for (qsizetype k = 1; k < gangGuangOlinesSet.size(); ++k) {
        if (gangGuangOlinesSet[k].size() < 2)
            continue;
        const TUserDefPoint t = GetOlinesTopMidPoint(gangGuangOlinesSet[k]);
        axes.append(GetLineFromTwoPoint({t.X, t.Y - 1000}, {t.X, t.Y + 1000}));
    }
    return axes;
}

TOLines TXgProcess::GetxgOlinesCirclePlaneOlines(const TOLinesSet& gangGuangOlinesSet, const TOLines& xgPlaneOlines)
{
    TOLines member = xgPlaneOlines;
    TOLines axes = GetVerAxisOlines(gangGuangOlinesSet);
    if (axes.size() < 2 || member.size() < 2)
        return member;
    const TUserDefPoint left = (GetOlinesBottomLeftPoint(member) + GetOlinesTopLeftPoint(member)) * 0.5;
    axes = MoveOlines(axes, GetOlinesTopMidPoint(axes), left);
    RotateOlinesAboutPoint(left, axes, M_PI / 2);
    const TLine middle = GetXgOlinesMidlleLine(member);
    double d = GetLineValue(member[1], QStringLiteral("GangGuanD="));
    double dt = GetLineValue(member[1], QStringLiteral("Dt="));
    if (d == 0)
        d = 0.63;
    if (dt == 0)
        dt = 0.1;
    for (qsizetype i = 1; i < axes.size(); ++i) {
        const TUserDefPoint c = GetExtendedLinesCrossPoint(ExtendLine(axes[i], 100, 100), middle);
        for (double r : {d / 2, d / 2 + dt}) {
            TLine circle = CreateCircleLine(c, r);
            circle.LineColor = 255;
            circle.LineGroupUseType = kXgMemberKind;
            member.append(circle);
        }
    }
    return member;
}

TOLines TXgProcess::GetXinGangBaseLineOlines(const TOLinesSet& xgPlaneOlinesSet)
{
    TOLines lines{TLine()};
    for (qsizetype k = 1; k < xgPlaneOlinesSet.size(); ++k)
        if (xgPlaneOlinesSet[k].size() > 1)
            lines.append(xgPlaneOlinesSet[k][1]);
    return lines;
}

TOLines TXgProcess::InvalidateXgOlines(const TOLines& xgOlines, const TLine& myOrgDataLine)
{
    if (xgOlines.size() < 2)
        return {};
    const TOLines fresh = GetXgOlines(xgOlines[1], myOrgDataLine);
    return AlignOlinesTopCenterTo(fresh, xgOlines);
}
