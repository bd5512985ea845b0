#include "GjEditBars.h"

#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineOffset.h"
#include "kernel/LineRelations.h"
#include "kernel/LineTests.h"
#include "kernel/LineTransform.h"
#include "lines/OlinesChains.h"
#include "lines/OlinesIntersections.h"
#include "lines/OlinesOrdering.h"
#include "lines/PolylineEdit.h"
#include "objects/GeoPrimitives.h"
#include "pick/PickOlines.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "sections/BarRounding.h"
#include "sections/GjData.h"
#include "sections/GjDots.h"
#include "tendons/SpacedCount.h"

#include <cmath>
#include <numbers>

namespace {

constexpr TColor kDistributionLineColor = 16711680;

double Outer(double d) { return GetGjOuterDiameter(d); }

// The line's geometry alone: a new bar takes none of the picked line's keys.
TLine Geometry(const TLine& l)
{
    TLine g;
    g.Points[0] = l.Points[0];
    g.Points[1] = l.Points[1];
    g.po = l.po;
    g.r = l.r;
    return g;
}

bool HasLine(const TOLines& o) { return o.size() > 1 && IsLineLengthNotZero(o[1]); }

double Degrees(double radians) { return radians * 180 / std::numbers::pi; }

TGjData BarData(double d, const QString& name)
{
    TGjData data;
    InitGjData(data);
    data.gjD = d;
    data.gjClass = 1;
    data.gjCount = 1;
    data.numbering = name;
    data.guJin = 0;
    data.GuJinExtL = 0;
    data.showSegLength = 0;
    return data;
}

// The first crossing of the line with the object; false when none.
bool FirstCrossing(const TLine& line, const TOLines& o, TUserDefPoint& p)
{
    TPointsSet points;
    GetLineOlinesCrossPoints(line, o, points);
    if (points.size() < 2)
        return false;
    p = points[1];
    return true;
}

} // namespace

const QStringList& GjDiameterItems()
{
    static const QStringList items{
        QStringLiteral("6"),  QStringLiteral("8"),  QStringLiteral("10"), QStringLiteral("12"), QStringLiteral("14"),
        QStringLiteral("16"), QStringLiteral("18"), QStringLiteral("20"), QStringLiteral("22"), QStringLiteral("25"),
        QStringLiteral("28"), QStringLiteral("32"), QStringLiteral("36"), QStringLiteral("40"), QStringLiteral("50")};
    return items;
}

int GetItemIndexOfCellOfDiameter(const QString& text) { return int(GjDiameterItems().indexOf(text.trimmed())); }

QString GjDiameterText(double d)
{
    // Stored diameters are metres to 8 decimals: millimetres to 5.
    return FloatToStr(RoundToDigits(d * 1000, 5));
}

double GetNormalAngle(double a)
{
    for (double diagonal : {45.0, 135.0, 225.0, 315.0})
        if (std::fabs(a - diagonal) < 45)
            a = diagonal;
    return a;
}

double GetLabelAngleInRange(double a)
{
    a = RoundToDigits(a, 1);
    if (!std::isfinite(a))
        return 0;
    // Whole turns at once, so any stored angle lands in the range.
    if (a > 360)
        a -= 360 * std::ceil((a - 360) / 360);
    if (a < 0)
        a += 360 * std::ceil(-a / 360);
    return RoundToDigits(a, 1);
}

TBendPageDefaults GetBendPageDefaults(const TOLines& guide, TBendPage page)
{
    TBendPageDefaults out;
    if (guide.size() != 5)
        return out;
    const TUserDefPoint p1 = GetLineStartPoint(guide[2]);
    const TOLines bar = GetActivePageNearestOlinesOfUseType(p1, kTendonKind);
    if (bar.size() < 2)
        return out;
    TPointsSet feet;
    TOLines nearest;
    GetNearestFootPointOnOlines(bar, p1, feet, nearest);
    if (nearest.size() < 2) {
        if (page == TBendPage::Bend) {
            out.hasLength = true;
            out.length = RoundToDigits(CeilToFiveCm(5, GetLineValue(bar[1], QStringLiteral("gjD="))), 4);
        }
        out.message = QStringLiteral("指引线没有捕作到最近的钢筋对象，操作失败！");
        return out;
    }
    const TLine perpendicular = GetPerpendicularLineFromPoint(p1, nearest[1]);
    const bool hasFoot = !perpendicular.lsDeleted;
    const bool onLine = IsPointOnLineOrArc(p1, nearest[1]);
    TUserDefPoint f = p1;
    if (hasFoot)
        f = GetLineEndPoint(perpendicular);
    const bool bend = page == TBendPage::WeldedDiagonal ? hasFoot : (hasFoot || onLine);
    if (page != TBendPage::BendJoint && (page == TBendPage::Bend || bend)) {
        out.hasLength = true;
        out.length = RoundToDigits(CeilToFiveCm(5, GetLineValue(bar[1], QStringLiteral("gjD="))), 4);
    }
    if (!bend)
        return out;
    out.hasBend = true;
    out.dx = RoundToDigits(f.X - GetLineEndPoint(guide[4]).X, 4);
    // Rounded first: a line drawn at exactly 90° must not snap to 135 on
    // the last bit of its computed direction.
    out.angle = GetNormalAngle(RoundToDigits(Degrees(GetLineDirection(guide[2])), 6));
    return out;
}

bool GetHorizontalLengthDefault(const TLine& guide, double& dx)
{
    const TUserDefPoint s = GetLineStartPoint(guide), e = GetLineEndPoint(guide);
    const TOLines bar = GetMylinesOlinesOfUseTypeAtPoint(s, kTendonKind);
    if (bar.size() < 2)
        return false;
    const TOLines at = GetOlinesLinesAtPoint(s, bar);
    for (qsizetype i = 1; i < at.size(); ++i)
        if (IsHorizontalLine(at[i])) {
            dx = RoundToDigits(s.X - e.X, 3);
            return true;
        }
    return false;
}

TOLines CreateTransverseGjOlines(const TLine& guide, const TTransverseGjInput& in)
{
    const TOLines picked = GetMylinesNearestLine(GetLineStartPoint(guide));
    if (!HasLine(picked) || IsCurvedLine(picked[1]))
        throw TarvolaError(QStringLiteral("起点没有捕捉到直线段，计算失败！"));
    const TLine outline = Geometry(picked[1]);
    // Shortened ends that meet or pass each other leave no bar.
    if (!(in.dotD > 0 && in.barD > 0) || 2 * in.shortening >= GetLineLength(outline))
        throw TarvolaError(QStringLiteral("原始数据不合理"));
    double c = in.distance;
    if (in.centreDistance)
        c -= Outer(in.barD) / 2;
    const double o = Outer(in.barD) + c + Outer(in.dotD) / 2;
    const int side = isPointStandOnLine(GetLineEndPoint(guide), outline) ? 1 : -1;
    const TLine row = GetParallelLine(ExtendLine(outline, -in.shortening, -in.shortening), side * o);
    const TOLines dot1{TLine(), CreateGjDotLine(GetLineStartPoint(row), in.dotD)};
    const TOLines dot2{TLine(), CreateGjDotLine(GetLineEndPoint(row), in.dotD)};
    TOLines bar = CreateGjOlinesBetweenPoints(dot1, dot2, side == -1, in.hook, in.barD);
    SetGjDataOfOlines(bar, BarData(in.barD, in.name));
    return bar;
}

TOLines CreateStraightGjOlines(const TLine& guide, const TStraightGjInput& in)
{
    const TOLines picked = GetMylinesNearestLine(GetLineStartPoint(guide));
    if (!HasLine(picked))
        throw TarvolaError(QStringLiteral("起点没有捕捉到直线段，计算失败！"));
    const TLine outline = Geometry(picked[1]);
    double c = in.distance;
    if (in.centreDistance)
        c -= Outer(in.d) / 2;
    const bool positive = isPointStandOnLine(GetLineEndPoint(guide), ExtendLine(outline, 1000, 1000));
    const TGjData data = BarData(in.d, in.name);
    const TLine line = ExtendLine(CreateGjOlinesParallelToLine(outline, data, positive, c), in.anchorage, in.anchorage);
    TOLines bar{TLine(), line};
    SetGjDataOfOlines(bar, data);
    return bar;
}

TOLines CreatePolylineGjOlines(const TOLines& guide, const TPolylineGjInput& in)
{
    TOLines caught{TLine()};
    auto collect = [&](const TUserDefPoint& p) {
        const TOLines l = GetMylinesNearestLine(p);
        if (!HasLine(l))
            return;
        // A line caught by two guide points is one line of the chain.
        for (qsizetype k = 1; k < caught.size(); ++k)
            if (IsGeometricSameLine(caught[k], l[1]))
                return;
        caught.append(l[1]);
    };
    for (qsizetype i = 1; i < guide.size(); ++i) {
        collect(GetLineStartPoint(guide[i]));
        if (i == guide.size() - 1)
            collect(GetLineEndPoint(guide[i]));
    }
    TOLines chain;
    if (caught.size() > 1)
        GetArrangedConnectedOlines(caught, chain);
    if (chain.size() < 2)
        throw TarvolaError(QStringLiteral("捕捉到的线段不是转折线，操作失败"));
    const double r = Outer(GetLineValue(chain[1], QStringLiteral("gjD=")));
    const bool positive = isPointStandOnLine(GetLineStartPoint(guide[1]), chain[1]);
    double o = in.centreDistance ? in.spacing : in.spacing + r / 2 + Outer(in.d) / 2;
    if (!positive)
        o = -o;
    for (qsizetype i = 1; i < chain.size(); ++i)
        chain[i] = Geometry(chain[i]);
    TOLines bar = GetParallelOlines(chain, o);
    bar = ExtendOlinesEnds(bar, in.anchorage);
    SetGjDataOfOlines(bar, BarData(in.d, in.name));
    return bar;
}

TOLines CreateParallelGjGroupOlines(const TOLines& guide, const TParallelGjInput& in, double& djLen)
{
    if (guide.size() != 4)
        throw TarvolaError(QStringLiteral("指引线不是三指引线，操作失败！"), MB_OK | MB_ICONWARNING, QString());
    const TUserDefPoint p0 = GetLineStartPoint(guide[1]), p1 = GetLineEndPoint(guide[1]);
    const TOLines a = GetActivePageNearestOlinesOfUseType(p0, kTendonKind);
    if (a.size() < 2)
        throw TarvolaError(QStringLiteral("指引线第一点没有捕捉到钢筋对象，计算失败！"), MB_OK | MB_ICONWARNING,
                           QString());
    const TOLines b = GetActivePageNearestOlinesOfUseType(p1, kTendonKind);
    if (b.size() < 2)
        throw TarvolaError(QStringLiteral("指引线第二点没有捕捉到钢筋对象，计算失败！"), MB_OK | MB_ICONWARNING,
                           QString());
    // A spacing of 0 would divide by zero; shortenings that eat the layout
    // line leave nowhere to put a bar.
    if (!(in.spacing > 0))
        throw TarvolaError(QStringLiteral("钢筋间距必须大于0，操作失败！"));
    const double layout = GetLineLength(guide[3]);
    const double L = layout - in.startShortening - in.endShortening;
    if (!(L > 1e-9) || in.startShortening < 0 || in.endShortening < 0)
        throw TarvolaError(QStringLiteral("原始数据不合理"));
    CheckSpacedCount(L, in.spacing, QStringLiteral("平行钢筋"));
    const TLine q = ExtendLine(guide[3], -in.startShortening, -in.endShortening);
    // At least one bar, so the group always has its first and last bar.
    const int n = int(std::max<int64_t>(1, RoundHalfEven(L / in.spacing)));
    const double f = (L - (n - 1) * in.spacing) / 2;
    const TLine perpendicular = GetPerpendicularLineAtStart(q, 100, -100);
    const TUserDefPoint qs = GetLineStartPoint(q);
    TOLines bars;
    for (int i = 0; i < n; ++i) {
        const TUserDefPoint at = GetPointOfLineAtLength(q, f + i * in.spacing);
        const TLine cross = MoveLineFromPointToPoint(perpendicular, qs, at);
        TUserDefPoint ca, cb;
        if (!FirstCrossing(cross, a, ca) || !FirstCrossing(cross, b, cb))
            throw TarvolaError(
                QStringLiteral("第%1根钢筋的位置与指引线捕捉到的两根钢筋不全相交，操作失败！").arg(i + 1));
        bars.append(GetLineFromTwoPoint(ca, cb));
    }
    if (djLen == 0)
        djLen = 1;
    const TLine run = ExtendLine(q, 100, 100);
    const TUserDefPoint first = GetExtendedLinesCrossPoint(run, bars.first());
    const TUserDefPoint last = GetExtendedLinesCrossPoint(run, bars.last());
    // The run's direction carries the extra length (a group of one bar has
    // a run of no length of its own).
    const double theta = GetLineDirection(q);
    const TUserDefPoint end{last.X + djLen * std::cos(theta), last.Y + djLen * std::sin(theta)};
    TOLines group{TLine(), GetLineFromTwoPoint(first, end)};
    group.append(bars);
    SetGjDataOfOlines(group, BarData(in.d, in.name));
    for (qsizetype i = 1; i < group.size(); ++i)
        group[i].LineGroupUseType = kParallelGjGroupKind;
    group[1].LineColor = kDistributionLineColor;
    return group;
}

void PickGjAtPoint(const TUserDefPoint& p, TOLines& bar, TLine& line)
{
    bar = GetActivePageNearestOlinesOfUseType(p, kTendonKind);
    if (bar.size() < 2)
        throw TarvolaError(QStringLiteral("没有捕捉到钢筋对象，操作失败"));
    if (GetLineValue(bar[1], QStringLiteral("gjType=")) != 1)
        throw TarvolaError(QStringLiteral("起点没有捕捉到钢筋对象，操作失败"));
    TPointsSet feet;
    TOLines nearest;
    GetNearestFootPointOnOlines(bar, p, feet, nearest);
    if (nearest.size() < 2)
        throw TarvolaError(QStringLiteral("指引线离钢筋线太远或钢筋线不符合条件，操作失败"));
    line = nearest[1];
}

TOLines ChangeGjOlinesLength(const TOLines& bar, const TLine& line, const TUserDefPoint& s, double delta,
                             bool symmetric)
{
    qsizetype k = 0;
    for (qsizetype i = 1; i < bar.size() && k == 0; ++i)
        if (IsGeometricSameLine(bar[i], line))
            k = i;
    if (k == 0)
        throw TarvolaError(QStringLiteral("指引线离钢筋线太远或钢筋线不符合条件，操作失败"));
    // A change that takes the whole line or more would collapse or reverse it.
    if (delta <= -GetLineLength(bar[k]) + 1e-9)
        throw TarvolaError(QStringLiteral("钢筋长度改变量不能大于等于钢筋线段长度，操作失败"));
    double atStart = 0, atEnd = 0;
    if (symmetric) {
        atStart = atEnd = delta / 2;
    } else {
        const TUserDefPoint f = GetFootPointOnLine(s, bar[k]);
        if (GetLengthFromStartToPoint(bar[k], f) <= GetLineLength(bar[k]) / 2)
            atStart = delta;
        else
            atEnd = delta;
    }
    TOLines out = bar;
    out[k] = ExtendLine(bar[k], atStart, atEnd);
    const TUserDefPoint a0 = GetLineStartPoint(bar[k]), a1 = GetLineStartPoint(out[k]);
    const TUserDefPoint b0 = GetLineEndPoint(bar[k]), b1 = GetLineEndPoint(out[k]);
    for (qsizetype i = 1; i < k; ++i)
        out[i] = MoveLineByOffset(bar[i], a1.X - a0.X, a1.Y - a0.Y);
    for (qsizetype i = k + 1; i < bar.size(); ++i)
        out[i] = MoveLineByOffset(bar[i], b1.X - b0.X, b1.Y - b0.Y);
    return out;
}
