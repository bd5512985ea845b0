#include "alignment/ImpBridgeCulvert.h"

#include "alignment/CenterLineCalculate.h"

#include "edit/OlinesEdit.h"
#include "frames/BoundFrames.h"
#include "kernel/AngleText.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineTransform.h"
#include "lines/OlinesChains.h"
#include "lines/OlinesIntersections.h"
#include "lines/OlinesSorting.h"
#include "objects/GeoPrimitives.h"
#include "objects/ObjectUtils.h"
#include "place/OlinesPlace.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "tables/OlinesTables.h"

#include <cmath>
#include <numbers>

namespace {

const QString kOutOfRoute = QStringLiteral("给定桩号超出路线范围");

QString BoolText(bool v) { return v ? QStringLiteral("-1") : QStringLiteral("0"); }

double Sign(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

TOLines Circles(const TOLines& circles, bool points)
{
    TOLines out;
    for (qsizetype i = 1; i < circles.size(); ++i)
        if ((circles[i].tag1 == 100) == points)
            AppendLineToOlinesKeepZero(out, circles[i]);
    return out;
}

} // namespace

TLine AxisInFrame(const TLine& reference, const TUserDefPoint& base, double angle, const TOLines& frame,
                  bool fromBottom)
{
    const TLine turned = RotateLine(base, reference, angle);
    TPointsSet crossings;
    GetLineOlinesCrossPoints(ExtendLine(turned, 10000, 10000), frame, crossings);
    TPointsSet ordered;
    if (fromBottom)
        ordered = GetArrangedPointsFromBottom(crossings);
    else
        GetArrangedNoSamePointsSet(crossings, ordered);
    if (ordered.size() < 3)
        return turned;
    return GetLineFromTwoPoint(ordered[1], ordered[ordered.size() - 1]);
}

void* TBridgeCulvert::QueryInterface(const QUuid& iid)
{
    if (void* p = QueryInterfaceOf<IBridgeCulvert>(this, iid))
        return p;
    return TJwService::QueryInterface(iid);
}

QString TBridgeCulvert::EntryText() const
{
    QString s;
    Parse(s, QStringLiteral("K1="), FK1);
    Parse(s, QStringLiteral("K2="), FK2);
    Parse(s, QStringLiteral("E1="), FormatFixed(FE1, 15));
    Parse(s, QStringLiteral("E2="), FormatFixed(FE2, 15));
    Parse(s, QStringLiteral("IsDoubleE="), BoolText(FIsDoubleE));
    Parse(s, QStringLiteral("DoubleEBZMode="), QString::number(FDoubleEBZMode));
    Parse(s, QStringLiteral("IsOutSideE="), BoolText(FIsOutSideE));
    return s;
}

int TBridgeCulvert::LoadFromOlines(const TOLines& value)
{
    if (value.size() < 2)
        return 1;
    FDesignOlines.clear();
    FCirOlines.clear();
    FPtOLines.clear();
    const QString& p = value[1].lineStr;
    FName = GetString(p, QStringLiteral("MBName="));
    try {
        FAngle = DmsStrToRadian(GetString(p, QStringLiteral("Angle="), QStringLiteral("90")));
    } catch (const EConvertError&) {
        // An angle that does not read takes the default.
        FAngle = std::numbers::pi / 2;
    }
    TextH = GetDouble(p, QStringLiteral("TextH="), 0.6);
    FHZMode = int(std::trunc(GetDouble(p, QStringLiteral("Mode="), 0)));
    FIsCalculateCircle = GetBoolean(p, QStringLiteral("IsCalculateCircle="));
    FIsShowPtName = GetBoolean(p, QStringLiteral("IsShowPtName="));
    FIsDoubleE = GetBoolean(p, QStringLiteral("IsShuangPianXin="));
    FDoubleEBZMode = int(std::trunc(GetDouble(p, QStringLiteral("ShuangPianXinBZ="), 0)));
    FIsOutSideE = GetBoolean(p, QStringLiteral("IsOutSideE="));
    FK1 = GetString(p, QStringLiteral("DK1="), QStringLiteral("0"));
    FE1 = GetDouble(p, QStringLiteral("E1="), 0);
    FK2 = GetString(p, QStringLiteral("DK2="), QStringLiteral("0"));
    FE2 = GetDouble(p, QStringLiteral("E2="), 0);

    FBasePt = {};
    GetOlinesCenPoint(value, FBasePt, FDesignOlines);

    // The axis frame: the design lines' box widened by 2 TextH, with a circle
    // of 4 TextH about the base point.
    const double m = 2 * TextH;
    TOLines frame = GetOlinesMarginFrame(FDesignOlines, m, m, m, m);
    const double width = GetOlinesWidth(frame), height = GetOlinesHeight(frame);
    AppendLineToOlinesKeepZero(frame, CreateCircleLine(FBasePt, 4 * TextH));
    if (FHZMode != 0) {
        FHLine = GetHorizontalLineOfPoint(FBasePt, width / 2);
        FZLine = AxisInFrame(FHLine, FBasePt, FAngle, frame, true);
    } else {
        FHLine = GetReverseLine(GetVerticalLineOfPoint(FBasePt, height / 2));
        FZLine = AxisInFrame(FHLine, FBasePt, FAngle, frame, false);
    }
    FRectOlines = GetOlinesMarginFrame(FDesignOlines, 2 * m, 2 * m, 2 * m, 2 * m);

    const TOLines circles = ExtractOlinesCircles(value);
    FPtOLines = Circles(circles, true);
    FCirOlines = Circles(circles, false);

    // Entry 0 from the drawing's own keys; the table rows share its other
    // keys with the table's own placement settings.
    FKList = {EntryText()};
    const bool double2 = GetBoolean(p, QStringLiteral("IsShuangPianXin2="));
    QString row = FKList[0];
    Parse(row, QStringLiteral("IsDoubleE="), BoolText(double2));
    Parse(row, QStringLiteral("DoubleEBZMode="),
          QString::number(int(std::trunc(GetDouble(p, QStringLiteral("ShuangPianXinBZ2="), 0)))));
    Parse(row, QStringLiteral("IsOutSideE="), BoolText(GetBoolean(p, QStringLiteral("IsOutSideE2="))));
    TStringGridData grid(5, 0);
    LoadStringGridFromOlines(value, grid, 3);
    auto isNumber = [&](int col, int r) {
        double v;
        return TryStrToFloat(grid.Cells(col, r).trimmed(), v);
    };
    auto number = [&](int col, int r) {
        double v = 0;
        return TryStrToFloat(grid.Cells(col, r).trimmed(), v) ? v : 0.0;
    };
    for (int r = 1; r < grid.RowCount(); ++r) {
        if (!isNumber(1, r) || (double2 && !isNumber(3, r)))
            continue;
        Parse(row, QStringLiteral("K1="), grid.Cells(1, r).trimmed());
        Parse(row, QStringLiteral("E1="), FormatFixed(number(2, r), 15));
        if (double2) {
            Parse(row, QStringLiteral("K2="), grid.Cells(3, r).trimmed());
            Parse(row, QStringLiteral("E2="), FormatFixed(number(4, r), 15));
        }
        FKList.append(row);
    }
    return 0;
}

TUserDefPoint TBridgeCulvert::EccentricPoint(const TCenterLineCalculate& route, double lenDis, double e) const
{
    TLine stake;
    if (FIsOutSideE) {
        const double alfa = route.GetIsLeftRightOfLenDis(lenDis) >= 0 ? std::numbers::pi - FAngle : FAngle;
        stake = route.GetOutSideStakeLine(lenDis, e, alfa);
    } else {
        const double alfa = e < 0 ? std::numbers::pi - FAngle : FAngle;
        stake = route.GetStakeLine(lenDis, std::fabs(e), Sign(e) * alfa);
    }
    if (stake.lsDeleted)
        throw TarvolaError(kOutOfRoute);
    return GetLineStartPoint(stake);
}

TLine TBridgeCulvert::CalculateZLine()
{
    TCenterLineCalculate route;
    route.GetFromActiveCs1605Olines();
    const double s1 = route.RoutePosOf(TChainage(FK1)).Metres();
    const TLine stake1 = route.GetStakeLine(s1, 10, 0);
    if (stake1.lsDeleted)
        throw TarvolaError(kOutOfRoute);
    const TUserDefPoint p1 = EccentricPoint(route, s1, FE1);
    TLine axis;
    if (!FIsDoubleE) {
        // The route's chord of 10 along its direction, from the offset point.
        axis = GetReverseLine(MoveLineFromPointToPoint(stake1, GetLineEndPoint(stake1), p1));
        axis.tag1 = 0;
    } else {
        // The structure stands between the two offset points; the anchor
        // mode says which of its points carries the base point.
        const double s2 = route.RoutePosOf(TChainage(FK2)).Metres();
        if (route.GetStakeLine(s2, 10, 0).lsDeleted)
            throw TarvolaError(kOutOfRoute);
        const TUserDefPoint p2 = EccentricPoint(route, s2, FE2);
        if (std::hypot(p2.X - p1.X, p2.Y - p1.Y) < 1e-6)
            throw TarvolaError(QStringLiteral("两个偏心点重合，无法确定结构物的轴线"));
        axis = GetLineFromTwoPoint(p1, p2);
        axis.tag1 = FDoubleEBZMode;
    }
    FActiveZLine = axis;
    return FActiveZLine;
}

bool TBridgeCulvert::SetKIndex(int id, QString& msg)
{
    if (id < 0 || id >= FKList.size())
        return false;
    return SetKProperty(FKList[id], msg);
}

bool TBridgeCulvert::SetKProperty(const QString& value, QString& msg)
{
    msg.clear();
    try {
        FK1 = GetString(value, QStringLiteral("K1="));
        FE1 = GetDouble(value, QStringLiteral("E1="), 0);
        FIsDoubleE = GetBoolean(value, QStringLiteral("IsDoubleE="));
        FIsOutSideE = GetBoolean(value, QStringLiteral("IsOutSideE="));
        FDoubleEBZMode = int(std::trunc(GetDouble(value, QStringLiteral("DoubleEBZMode="), 0)));
        if (FIsDoubleE) {
            FK2 = GetString(value, QStringLiteral("K2="));
            FE2 = GetDouble(value, QStringLiteral("E2="), 0);
        }
        CalculateZLine();
    } catch (const TarvolaError& e) {
        msg = e.message();
        return false;
    }
    return true;
}

TLine TBridgeCulvert::SetKE(const QString& k1, double e1)
{
    FK1 = k1;
    FE1 = e1;
    FIsDoubleE = false;
    return CalculateZLine();
}

TLine TBridgeCulvert::SetKE(const QString& k1, const QString& k2, double e1, double e2)
{
    FK1 = k1;
    FK2 = k2;
    FE1 = e1;
    FE2 = e2;
    FIsDoubleE = true;
    return CalculateZLine();
}

TOLines TBridgeCulvert::GetMovedAndRotatedOlines(const TOLines& olines)
{
    // The drawing's axis direction (along +X while no drawing is loaded).
    TLine reference = GetLineLength(FZLine) > 1e-9 ? ExtendLineToLength(FZLine, 10)
                                                   : GetLineFromTwoPoint(FBasePt, {FBasePt.X + 10, FBasePt.Y});
    reference = MoveLineFromPointToPoint(reference, GetLineStartPoint(reference), FBasePt);
    return MoveOlinesFromLineToLine(olines, FActiveZLine, reference, FActiveZLine.tag1 + 1);
}

TUserDefPoint TBridgeCulvert::GetMovedAndRotatedPt(const TUserDefPoint& pt)
{
    TOLines circle;
    AppendLineToOlinesKeepZero(circle, CreateCircleLine(pt, 1));
    const TOLines placed = GetMovedAndRotatedOlines(circle);
    return placed.size() > 1 ? placed[1].po : pt;
}
