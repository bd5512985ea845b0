#include "profile/RouteProfileDrawing.h"

#include "setout/StandardPen.h"
#include "stakes/StakeLine.h"

#include "canvas/Canvas.h"
#include "frames/BoundFrames.h"
#include "kernel/AngleText.h"
#include "kernel/CanvasDraw.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineOffset.h"
#include "kernel/LineTransform.h"
#include "kernel/TextDraw.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "plot/PlotLine.h"
#include "records/GEOUnit.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/ObjectKinds.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr TColor kBlue = 0xFF0000;
constexpr TColor kRed = 0x0000FF;
constexpr TColor kSilver = 0xC0C0C0;

double Val(const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)); }
double Px(double pixels) { return ViewerLengthToUser(pixels); }
double R3(double v) { return RoundToDigits(v, 3); }

// Saves the pen's colour, width and style, draws in copy mode, restores them.
class PenGuard
{
public:
    explicit PenGuard(TCanvas& c) : m_c(c), m_pen(c.Pen) { c.Pen.Mode = pmCopy; }
    ~PenGuard()
    {
        m_c.Pen.Color = m_pen.Color;
        m_c.Pen.Width = m_pen.Width;
        m_c.Pen.Style = m_pen.Style;
    }

private:
    TCanvas& m_c;
    TCanvasPen m_pen;
};

// An auxiliary line of the sheet: selected (it goes to the CAD mirror).
TLine Aux(const TUserDefPoint& a, const TUserDefPoint& b, TColor color = 0)
{
    TLine l = GetLineFromTwoPoint(a, b);
    l.LineColor = color;
    l.lsSelected = true;
    return l;
}

TLine Colored(TLine l, TColor color)
{
    l.LineColor = color;
    l.lsSelected = true;
    return l;
}

// The line with its own colour, width and style.
void Plot(TCanvas& canvas, const TLine& l) { PlotLineWithStandardPen(canvas, l); }

TLine MoveY(const TLine& l, double dy) { return MoveLineByOffset(l, 0, dy); }

// A vertical line from p of length len upward (len > 0) or downward.
TLine Vertical(const TUserDefPoint& p, double len, TColor color = 0) { return Aux(p, {p.X, p.Y + len}, color); }

// The line running upward, for texts written along it.
TLine Upward(const TLine& l) { return GetLineStartPoint(l).Y <= GetLineEndPoint(l).Y ? l : GetReverseLine(l); }

TLine Marker(const TUserDefPoint& p, double designH, double stakeDis)
{
    TLine m = Aux(p, {p.X, p.Y - 1});
    SetLineValue(m, QStringLiteral("DesignH2="), designH);
    SetLineValue(m, QStringLiteral("StakeDis2="), stakeDis);
    return m;
}

QString StakeText(const TLine& l, const QString& n)
{
    QString text;
    GetStakeStrByKeys(l, QStringLiteral("DuanLianH%1=").arg(n), QStringLiteral("DuanLianLich%1=").arg(n),
                      QStringLiteral("DuanLianMi%1=").arg(n), QStringLiteral("StakeDis%1=").arg(n), text);
    return text;
}

// X where the (lengthened) vertical marker meets a horizontal line.
double CrossX(const TLine& marker, const TLine& level)
{
    const TPointsSet p = GetExtendedLinesIntersection(ExtendLine(marker, 1000, 1000), level);
    return p.size() > 1 ? p[1].X : GetLineStartPoint(marker).X;
}

} // namespace

bool ReadSuperelevationTable(const TOLines& o, QList<TSuperelevationPoint>& points, QString& error)
{
    points.clear();
    error.clear();
    int rowCount = -1;
    QList<const TLine*> cells;
    for (qsizetype i = 1; i < o.size(); ++i)
        if (o[i].tagD == 4) {
            if (rowCount < 0)
                rowCount = int(std::lround(o[i].LineWidth));
            cells.append(&o[i]);
        }
    if (rowCount < 3)
        return true;
    for (int r = 1; r <= rowCount - 1; ++r) {
        double v[6] = {};
        for (const TLine* c : cells) {
            if (c->tag1 != r || c->tag2 < 1 || c->tag2 > 5)
                continue;
            bool ok = false;
            const QString text = c->lineStr.trimmed();
            const double x = text.toDouble(&ok);
            if (!ok || !std::isfinite(x)) {
                error = QStringLiteral("超高数据第%1行第%2列“%3”不是有效的数值！").arg(r).arg(c->tag2).arg(c->lineStr);
                return false;
            }
            v[c->tag2] = x;
        }
        points.append({v[1] * 1000 + v[2], v[4], v[5]});
    }
    return true;
}

TOLines CreateProfileAxesOlines(const TUserDefPoint& origin, TOLines& axes, double height, double width)
{
    // The arrow size travels with the lines; the window's own setting is left alone.
    const double arrow = Px(7);
    TLine x = GetLineFromTwoPoint(origin, {origin.X + width, origin.Y});
    SetLineValue(x, QStringLiteral("isX="), 1);
    SetLineValue(x, QStringLiteral("arrowSize="), arrow);
    TLine y = GetLineFromTwoPoint(origin, {origin.X, origin.Y + height});
    SetLineValue(y, QStringLiteral("isY="), 1);
    SetLineValue(y, QStringLiteral("arrowSize="), arrow);
    SetLineValue(y, QStringLiteral("CoordType="), 1);
    axes = {TLine(), x, y};
    for (qsizetype i = 1; i < axes.size(); ++i)
        axes[i].lsSelected = true;
    SetOlinesUseTypeExceptTextAndArrow(kAxesKind, axes);
    SetOlinesLineColor(kBlue, axes);
    return axes;
}

TLine DrawVerticalCurveLabels(TCanvas& canvas, const TLine& curve)
{
    PenGuard guard(canvas);
    const double r = R3(Val(curve, "RET1=")), e = R3(Val(curve, "RET2=")), t = R3(Val(curve, "RET3="));
    const TLine bar = Colored(GetParallelLine(curve, r < 0 ? Px(200) : Px(60)), kBlue);
    Plot(canvas, bar);
    const QString texts[3] = {QStringLiteral("R=") + FloatToStr(r), QStringLiteral("T=") + FloatToStr(t),
                              QStringLiteral("E=") + FloatToStr(e)};
    const double offsets[3] = {4, 20, 36};
    for (int k = 0; k < 3; ++k) {
        if (r <= 0)
            DrawTextAlongLine(canvas, GetParallelLine(bar, Px(offsets[k])), texts[k]);
        else
            DrawTextBesideLine(canvas, GetParallelLine(bar, -Px(offsets[k])), texts[k]);
    }
    const double s1 = Val(curve, "StakeDis1="), s2 = Val(curve, "StakeDis2="), s3 = Val(curve, "StakeDis3=");
    // A curve of no length keeps its grade point at the start.
    const double f = s3 != s1 ? (s2 - s1) / (s3 - s1) : 0;
    const TUserDefPoint at[3] = {GetLineStartPoint(bar), GetPointOfLineAtLength(bar, f * GetLineLength(bar)),
                                 GetLineEndPoint(bar)};
    for (int k = 0; k < 3; ++k) {
        const QString n = QString::number(k + 1);
        const QString stake = StakeText(curve, n);
        const QString height = FloatToStr(GetLineValue(curve, QStringLiteral("DesignH%1=").arg(n)));
        const double w = Px(13) * double(std::max(stake.size(), height.size()));
        const TLine tick = r <= 0 ? Upward(Vertical(at[k], -0.75 * w, kBlue)) : Vertical(at[k], 0.75 * w, kBlue);
        Plot(canvas, tick);
        DrawTextAlongLine(canvas, tick, height);
        DrawTextBesideLine(canvas, tick, stake);
    }
    return Marker(at[1], Val(curve, "PoDianDesignH="), s2);
}

void DrawProfileStakeColumn(TCanvas& canvas, const TLine& stake, const TLine& bandTop, const TUserDefPoint& bandOrigin,
                            int column, double headW, double rowH)
{
    PenGuard guard(canvas);
    const double fill = R3(Val(stake, "DesignH=") - Val(stake, "GaoCheng="));
    QString stakeText;
    GetStakeStrByKeys(stake, QStringLiteral("DuanLianH="), QStringLiteral("DuanLianLich="),
                      QStringLiteral("DuanLianMi="), QStringLiteral("StakeDis="), stakeText);
    const QString texts[4] = {FloatToStr(fill), FloatToStr(Val(stake, "DesignH=")), FloatToStr(Val(stake, "GaoCheng=")),
                              stakeText};
    const double x = GetLineStartPoint(stake).X + (column == 1 ? Px(15) : 0);
    const double top = GetLineStartPoint(bandTop).Y;
    for (int k = 0; k < 4; ++k)
        DrawTextAlongLine(canvas, Aux({x, top - (k + 1) * rowH}, {x, top - k * rowH}), texts[k]);
    if (column != 1)
        return;
    const TLine topLine = Colored(bandTop, 0);
    Plot(canvas, topLine);
    for (int k = 1; k <= 4; ++k)
        Plot(canvas, MoveY(topLine, -k * rowH));
    const TLine fourth = MoveY(topLine, -4 * rowH);
    Plot(canvas, Aux(GetLineStartPoint(topLine), GetLineStartPoint(fourth)));
    Plot(canvas, Aux(GetLineEndPoint(topLine), GetLineEndPoint(fourth)));
    const double left = bandOrigin.X - headW, right = bandOrigin.X;
    Plot(canvas, Aux({left, top}, {left, top - 4 * rowH}));
    Plot(canvas, Aux({left, top}, {right, top}));
    const QString titles[4] = {QStringLiteral("填挖高程"), QStringLiteral("设计高程"), QStringLiteral("地面高程"),
                               QStringLiteral(" 桩号 ")};
    for (int k = 0; k < 4; ++k) {
        Plot(canvas, Aux({left, top - (k + 1) * rowH}, {right, top - (k + 1) * rowH}));
        const double y = top - k * rowH - (rowH / 2 + Px(6.5));
        DrawTextAlongLine(canvas, Aux({left, y}, {right, y}), titles[k]);
    }
}

void DrawProfileGradeBand(TCanvas& canvas, const TOLines& gradePoints, const TLine& bandTop, double rowH, double headW)
{
    PenGuard guard(canvas);
    const TLine top = Colored(bandTop, 0);
    const TLine bottom = MoveY(top, -rowH);
    const double yTop = GetLineStartPoint(top).Y, yBottom = yTop - rowH;
    for (qsizetype i = 1; i + 1 < gradePoints.size(); ++i) {
        const TLine& a = gradePoints[i];
        const TLine& b = gradePoints[i + 1];
        const double xa = CrossX(a, top), xb = CrossX(b, top);
        Plot(canvas, Aux({xa, yTop}, {xa, yBottom}));
        Plot(canvas, Aux({xb, yTop}, {xb, yBottom}));
        const double ha = Val(a, "DesignH2="), hb = Val(b, "DesignH2=");
        const double sa = Val(a, "StakeDis2="), sb = Val(b, "StakeDis2=");
        const TLine diagonal = hb >= ha ? Aux({xa, yBottom}, {xb, yTop}) : Aux({xa, yTop}, {xb, yBottom});
        Plot(canvas, diagonal);
        // Two grade points at one chainage have no grade to show.
        if (sb != sa)
            DrawTextAlongLine(canvas, diagonal, FloatToStr(R3((hb - ha) / (sb - sa) * 100)) + QStringLiteral("%"));
        DrawTextBesideLine(canvas, diagonal, FloatToStr(R3(sb - sa)));
        if (i == 1) {
            const double left = xa - headW;
            Plot(canvas, Aux({left, yTop}, {left, yBottom}));
            Plot(canvas, Aux({left, yBottom}, {xa, yBottom}));
            Plot(canvas, Aux({left, yTop}, {xa, yTop}));
            const double y = yTop - (rowH / 2 + Px(13));
            DrawTextAlongLine(canvas, Aux({left, y}, {xa, y}), QStringLiteral("坡度/长度"));
            Plot(canvas, bottom);
            Plot(canvas, Aux(GetLineEndPoint(top), GetLineEndPoint(bottom)));
        }
    }
}

void DrawSuperelevationBand(TCanvas& canvas, const TOLines& o, const TLine& bandTop, double headW, double rowH)
{
    QList<TSuperelevationPoint> points;
    QString error;
    // A bad cell was reported when the table was read; the band is left out.
    if (!ReadSuperelevationTable(o, points, error) || points.size() < 2)
        return;
    PenGuard guard(canvas);
    const TLine top = Colored(bandTop, 0);
    const TLine middle = MoveY(top, -rowH / 2);
    const TLine bottom = MoveY(top, -rowH);
    const double s0 = points.first().StakeDis;
    const double total = points.last().StakeDis - s0;
    const double yTop = GetLineStartPoint(top).Y, yMid = yTop - rowH / 2;
    const double length = GetLineLength(top);
    auto xOf = [&](const TSuperelevationPoint& p) {
        const double f = total != 0 ? (p.StakeDis - s0) / total : 0;
        return GetPointOfLineAtLength(top, f * length).X;
    };
    auto yOf = [&](double s) { return yMid + s / 20 * rowH; };
    auto label = [&](double x, double s, TColor color) {
        const QString text = FloatToStr(s) + QStringLiteral("%");
        const double len = Px(13) * double(text.size());
        const TLine l = s > 0 ? Vertical({x, yOf(s)}, len, color) : Upward(Vertical({x, yOf(s)}, -len, color));
        DrawTextBesideLine(canvas, l, text);
    };
    for (qsizetype i = 0; i < points.size(); ++i) {
        const double x = xOf(points[i]);
        const TLine separator = Aux({x, yTop}, {x, yTop - rowH});
        Plot(canvas, separator);
        QString k = ChainageToKStr(points[i].StakeDis);
        k.remove(QLatin1Char('K'));
        DrawTextAlongLine(canvas, MoveY(separator, 2 * rowH), k);
        if (i + 1 >= points.size())
            continue;
        const double xn = xOf(points[i + 1]);
        Plot(canvas, Aux({x, yOf(points[i].LeftPodu)}, {xn, yOf(points[i + 1].LeftPodu)}, kBlue));
        Plot(canvas, Aux({x, yOf(points[i].RightPodu)}, {xn, yOf(points[i + 1].RightPodu)}, kRed));
        label(x, points[i].LeftPodu, kBlue);
        label(x, points[i].RightPodu, kRed);
        if (i + 2 == points.size()) {
            label(xn, points[i + 1].LeftPodu, kBlue);
            label(xn, points[i + 1].RightPodu, kRed);
        }
    }
    const double left = GetLineStartPoint(top).X - headW, right = GetLineStartPoint(top).X;
    for (const TLine& l : {top, middle, bottom})
        Plot(canvas, l);
    Plot(canvas, Aux({left, yTop}, {left, yTop - rowH}));
    Plot(canvas, Aux({left, yTop}, {right, yTop}));
    Plot(canvas, Aux({left, yTop - rowH}, {right, yTop - rowH}));
    DrawTextBesideLine(canvas, Aux({left, yMid + Px(24)}, {right, yMid + Px(24)}), QStringLiteral("超高渐变图"));
    DrawTextBesideLine(canvas, Aux({left, yMid}, {right, yMid}), QStringLiteral("(红右蓝左)"));
}

void DrawRouteProfileOlines(TCanvas& canvas, const TOLines& o)
{
    if (o.size() < 2)
        return;
    PenGuard guard(canvas);
    const TLine& first = o[1];
    const int hptu = int(std::lround(Val(first, "Hptu=")));
    const int gd = int(std::lround(Val(first, "GD=")));
    const double rowH = Px(13) * std::round(Val(first, "mCount="));
    const double k0 = Val(first, "lich1=") * 1000 + Val(first, "mi1=");
    const double h0 = Val(first, "GaoCheng1=");
    double gdx = Val(first, "gdx="), gdy = Val(first, "gdy=");
    if (!(gdx > 0))
        gdx = 25;
    if (!(gdy > 0))
        gdy = 25;
    const double headW = Px(13 * 0.8 * 10);

    // The cell lines of the object's tables are not part of the sheet.
    TOLines work{TLine()};
    for (qsizetype i = 1; i < o.size(); ++i)
        if (!o[i].lsDeleted && o[i].tag1 != 999)
            work.append(o[i]);
    if (work.size() < 2)
        return;
    const TUserDefPoint start = GetLineStartPoint(o[1]);
    TOLines gradePoints{TLine(), Marker(start, h0, k0)};

    const TUserDefRect box = TOlinesHelper::GetLimit(work);
    TLine base = Colored(MoveY(GetOlinesBottomLine(work), -Px(100)), 0);
    const TUserDefPoint origin{box.Left, box.Bottom - Px(100)};
    work.append(base);
    const TOLines grid = CreateGridOlinesOverOlines(origin, work, gdx, gdy, 0, Px(300));
    const double gridW = grid.size() > 1 ? Val(grid[1], "width=") : GetLineLength(base);
    const double gridH = grid.size() > 1 ? Val(grid[1], "height=") : 0;
    const int segY = grid.size() > 1 ? int(std::lround(Val(grid[1], "SegCountY="))) : 0;
    base = SetLineLengthAtEnd(base, gridW);
    work.last() = base;

    TOLines axes;
    CreateProfileAxesOlines(origin, axes, gridH, gridW);
    const TUserDefRect ab = TOlinesHelper::GetLimit(axes);
    axes.append(Colored(Aux({ab.Left, ab.Top}, {ab.Right, ab.Top}), kBlue));
    axes.append(Colored(Aux({ab.Right, ab.Bottom}, {ab.Right, ab.Top}), kBlue));
    SetOlinesUseTypeExceptTextAndArrow(kAxesKind, axes);

    for (int k = 0; k <= segY; ++k) {
        const TLine level = MoveY(base, k * gdy);
        const TUserDefPoint p = GetLineStartPoint(level);
        const TLine tick = Aux(p, {p.X - Px(13), p.Y});
        Plot(canvas, tick);
        const QString text = FormatFixed(R3(h0 + (p.Y - start.Y)), 3).rightJustified(10);
        DrawTextAlongLine(canvas, Aux({p.X - Px(13) - Px(100), p.Y}, {p.X - Px(13), p.Y}), text);
    }

    TUserDefPoint endPoint = start;
    TLine lastGrade;
    int columns = 0;
    for (qsizetype i = 1; i < work.size() - 1; ++i) {
        const TLine& l = work[i];
        const int type = int(std::lround(Val(l, "LineType=")));
        if (l.tagD == 1111) {
            endPoint = GetLineEndPoint(l);
            lastGrade = l;
        }
        if (type == 100)
            gradePoints.append(DrawVerticalCurveLabels(canvas, l));
        else if (type == 101) {
            ++columns;
            if (hptu == 1)
                DrawProfileStakeColumn(canvas, l, base, origin, columns, headW, rowH);
        }
    }
    if (columns > 0)
        base = MoveY(base, -4 * rowH);
    gradePoints.append(Marker(endPoint, Val(lastGrade, "DesignH2="), Val(lastGrade, "StakeDis2=")));
    if (hptu == 1)
        DrawProfileGradeBand(canvas, gradePoints, base, rowH, headW);
    base = MoveY(base, -rowH);
    if (hptu == 1)
        DrawSuperelevationBand(canvas, o, base, headW, rowH);

    if (gd == 1)
        for (qsizetype i = 1; i < grid.size(); ++i)
            Plot(canvas, Colored(grid[i], kSilver));
    for (qsizetype i = 1; i < work.size(); ++i)
        Plot(canvas, work[i]);
    for (qsizetype i = 1; i < axes.size(); ++i)
        Plot(canvas, axes[i]);
}
