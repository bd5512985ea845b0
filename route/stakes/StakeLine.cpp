#include "stakes/StakeLine.h"

#include "alignment/BrokenLinkP.h"
#include "stakes/ChainageText.h"
#include "roaddesign/CurveSupport.h"
#include "roaddesign/OlinesLength.h"
#include "roaddesign/TransitionChords.h"

#include "canvas/Canvas.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "kernel/CadMirror.h"
#include "kernel/CanvasDraw.h"
#include "kernel/LineBasics.h"
#include "kernel/TextObjects.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineOffset.h"
#include "kernel/LineTests.h"
#include "kernel/LineTransform.h"
#include "pagestore/PageStoreHelpers.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/DrawContext.h"
#include "records/TarvolaError.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"

#include <QPainter>
#include <cmath>

const QString kMsgStakeInterval = QStringLiteral("桩距必须大于0，且不能小到使桩数超过一百万个，无法生成桩线！");

namespace {

constexpr TColor kStakeBlue = 0xFF0000;
constexpr TColor kMagenta = 0xFF00FF;
constexpr int kMaxStakes = 1000000;

double Val(const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)); }

void Key(TLine& l, const char* key, double v) { SetLineValue(l, QString::fromLatin1(key), v); }

double RouteStartChainage(const TOLines& route)
{
    if (route.size() < 2)
        return 0;
    return Val(route[1], "lich0=") * 1000 + Val(route[1], "m0=");
}

// A delimited value read as a number; a value that does not parse counts as `def`.
double DelimitedNumber(const TLine& l, const char* key, double def = 0)
{
    return GetDouble(l.lineStr, QString::fromLatin1(key), def);
}

bool HasChainBreakValues(const TLine& l)
{
    return std::trunc(Val(l, "DuanLianH=")) != 0 || Val(l, "DuanLianLich=") != 0 || Val(l, "DuanLianM=") != 0;
}

} // namespace

void CreateStakeLineAtPoint(const TUserDefPoint& p, const TOLines& route, double& dirAngle, double length,
                            TLine& stakeLine)
{
    const double lenDis = GetLengthOfPointOnOlines(p, route);
    const TOLines at = CurveSupport::LinesAtPoint(p, route);
    if (at.size() < 2) {
        stakeLine.lsDeleted = true;
        return;
    }
    const TLine& element = at.size() == 3 ? at[2] : at[1];
    TLine s = CreateStakeHalfLineOnElementLine(element, p, length);
    s.LineGroupUseType = kStakeLineKind;
    s.LineColor = kStakeBlue;
    const TLine& head = route[1];
    Key(s, "lenDis=", lenDis);
    Key(s, "isShowStake=", 1);
    Key(s, "Left=", 1);
    Key(s, "lich0=", Val(head, "lich0="));
    Key(s, "m0=", Val(head, "m0="));
    Key(s, "lich0H=", std::trunc(Val(head, "lich0H=")));
    Key(s, "DuanLianID=", std::trunc(Val(head, "DuanLianID=")));
    TBrokenLink::ModifyStakeLineToGetWithBrokenLinkK(s);
    dirAngle = Val(s, "DirAngle=");
    stakeLine = s;
}

void GetStakeLineOfOlinesAtChainage(const TOLines& route, double& dirAngle, TLine& stakeLine, double k, double length)
{
    const double d = k - RouteStartChainage(route);
    if (!(d > -0.0001)) {
        stakeLine = TLine();
        stakeLine.lsDeleted = true;
        return;
    }
    CreateStakeLineAtPoint(GetPointOfOlinesAtLength(route, d), route, dirAngle, length, stakeLine);
}

void CreateSkewStakeLineAtPoint(const TUserDefPoint& p, const TOLines& route, double& dirAngle, double width,
                                double theta, TLine& stakeLine)
{
    TLine h;
    CreateStakeLineAtPoint(p, route, dirAngle, 10, h);
    if (h.lsDeleted) {
        stakeLine.lsDeleted = true;
        return;
    }
    const double lich0 = Val(route[1], "lich0="), m0 = Val(route[1], "m0=");
    TLine t;
    GetStakeSideTickLine(h, t);
    const double lenDis = GetLengthOfPointOnOlines(p, route);
    TLine b = t;
    SetLineStartPoint(p, b);
    const TLine tExt = ExtendLine(t, 100, 100);
    TLine r;
    const double deg = theta * 180 / M_PI;
    if (std::fabs(theta) <= 1e-5) {
        r = SetLineLengthAtEnd(b, width);
        Key(r, "Left=", 0);
    } else if (std::fabs(std::fabs(deg) - 180) <= 1e-5) {
        // A turn of 180° either way lays the line back along the tangent.
        r = SetLineLengthAtEnd(b, -width);
        Key(r, "Left=", 0);
    } else {
        const TLine q = GetParallelLine(tExt, theta > 0 ? -width : width);
        r = ExtendLineAtEnd(RotateLine(p, b, -theta), 1000);
        TUserDefPoint x;
        if (CurveSupport::CrossPoint(r, q, x))
            SetLineEndPoint(x, r);
        Key(r, "Left=", theta > 0 ? 0 : 1);
    }
    dirAngle = Val(h, "DirAngle=");
    r = BuildReverseLine(r);
    Key(r, "lenDis=", lenDis);
    Key(r, "isShowStake=", 1);
    r.LineGroupUseType = kStakeLineKind;
    r.LineColor = kStakeBlue;
    Key(r, "lich0=", lich0);
    Key(r, "DirAngle=", dirAngle);
    Key(r, "m0=", m0);
    stakeLine = r;
}

bool CreateStakeLinesByInterval(const TOLines& route, bool exact, TOLines& stakeLines, double ks, double ke,
                                double interval)
{
    stakeLines.clear();
    // A step of 0 or less never reaches the end chainage; a step so small
    // that it gives more than a million stakes would not either in practice.
    if (!(interval > 0) || !std::isfinite(ks) || !std::isfinite(ke) || std::fabs(ke - ks) / interval > kMaxStakes) {
        throw TarvolaError(kMsgStakeInterval);
    }
    const double k0 = RouteStartChainage(route);
    const double lr = GetOlinesLength(route);
    if (ks < k0 - 0.001)
        return true;
    double dir;
    auto append = [&](double d) {
        TLine s;
        CreateStakeLineAtPoint(GetPointOfOlinesAtLength(route, d), route, dir, 10, s);
        AppendLineToOlines(stakeLines, s);
    };
    append(ks - k0);
    double last = ks - k0;
    double k = ks + interval;
    if (!exact) {
        k = std::trunc(k / 10) * 10;
        // The second stake never falls behind the first (an interval below 10).
        if (k <= ks)
            k += 10;
    }
    double d = k - k0 - interval;
    do {
        d += interval;
        if (d > lr)
            d = lr;
        if (d > ke - k0)
            d = ke - k0;
        // Equal start and end chainages give one stake, not two at one place.
        if (d != last)
            append(d);
        last = d;
    } while (d != ke - k0 && d != lr);
    return true;
}

void GetStakeTickLineAtPoint(const TUserDefPoint& p, const TOLines& route, TLine& tick)
{
    TLine s;
    double dir;
    CreateStakeLineAtPoint(p, route, dir, 10, s);
    const TLine q = GetParallelLine(s, 10);
    tick = GetLineFromTwoPoint(GetLineEndPoint(s), GetLineEndPoint(q));
}

void GetStakeTickLineAtChainage(const TOLines& route, TLine& tick, double k)
{
    GetStakeTickLineAtPoint(GetPointOfOlinesAtLength(route, k - RouteStartChainage(route)), route, tick);
}

void GetStakeSideTickLine(const TLine& stakeLine, TLine& tick)
{
    const double s = Val(stakeLine, "Left=") == 0 ? -1 : 1;
    const TLine q = GetParallelLine(stakeLine, 10 * s);
    tick = GetLineFromTwoPoint(GetLineEndPoint(stakeLine), GetLineEndPoint(q));
}

bool IsStakeLineStartOnSideTick(const TLine& stakeLine)
{
    TLine tick;
    GetStakeSideTickLine(stakeLine, tick);
    return isPointStandOnLine(GetLineStartPoint(stakeLine), ExtendLine(tick, 100, 100));
}

namespace {
TLine MirroredStart(const TLine& line)
{
    TLine out = line;
    const TUserDefPoint s = GetLineStartPoint(line), e = GetLineEndPoint(line);
    SetLineStartPoint({2 * e.X - s.X, 2 * e.Y - s.Y}, out);
    return out;
}
} // namespace

void FlipLineToOtherSide(const TLine& line, TLine& out)
{
    out = MirroredStart(line);
    Key(out, "Left=", Val(line, "Left=") == 1 ? 0 : 1);
}

void FlipStakeLineExToOtherSide(const TLine& line, TLine& out)
{
    out = MirroredStart(line);
    const double left = DelimitedNumber(line, "Left=");
    Parse(out.lineStr, QStringLiteral("Left="), left == 1 ? QStringLiteral("0") : QStringLiteral("1"));
}

double GetContinuousChainageOfStakeLine(const TLine& stakeLine)
{
    return Val(stakeLine, "lich0=") * 1000 + Val(stakeLine, "m0=") + Val(stakeLine, "lenDis=");
}

double GetChainageOfStakeLine(const TLine& stakeLine, double& km, double& metres)
{
    const double c = GetContinuousChainageOfStakeLine(stakeLine);
    km = std::trunc(c / 1000);
    metres = RoundToDigits(c - km * 1000, 4);
    // Metres that round to a whole kilometre carry, so no text reads "K1+1000".
    if (std::fabs(metres) == 1000) {
        km += metres > 0 ? 1 : -1;
        metres = 0;
    }
    return c;
}

bool GetStakeKmAndMetreOfStakeLine(const TLine& stakeLine, double& km, double& metres)
{
    if (HasChainBreakValues(stakeLine)) {
        km = Val(stakeLine, "DuanLianLich=");
        metres = Val(stakeLine, "DuanLianM=");
        return std::trunc(Val(stakeLine, "DuanLianH=")) == 1;
    }
    GetChainageOfStakeLine(stakeLine, km, metres);
    return false;
}

void SplitChainageOfStakeLine(double& km, double& metres, const TLine& stakeLine)
{
    SplitChainage(GetContinuousChainageOfStakeLine(stakeLine), km, metres);
}

void GetStakeStrOfStakeLine(const TLine& stakeLine, QString& text)
{
    if (HasChainBreakValues(stakeLine)) {
        text = (std::trunc(Val(stakeLine, "DuanLianH=")) == 1 ? QStringLiteral("长链后") : QString()) +
               KFormText(Val(stakeLine, "DuanLianLich="), Val(stakeLine, "DuanLianM="));
        return;
    }
    text = ChainageToKStr(GetContinuousChainageOfStakeLine(stakeLine));
}

void GetStakeStrByKeys(const TLine& line, const QString& flagKey, const QString& kmKey, const QString& metreKey,
                       const QString& continuousKey, QString& text)
{
    const double flag = std::trunc(GetLineValue(line, flagKey));
    const double km = GetLineValue(line, kmKey), m = GetLineValue(line, metreKey);
    if (flag != 0 || km != 0 || m != 0) {
        text = (flag == 1 ? QStringLiteral("长链后") : QString()) + KFormText(std::trunc(km), m);
        return;
    }
    text = ChainageToKStr(GetLineValue(line, continuousKey));
}

// ---- label -------------------------------------------------------------------

namespace {

struct StakeDisplay
{
    bool broken = false;
    double showCoord = 0, showStake = 0, duanLian = 0, wxh = 0, qiaoDun = 0;
    QString name, chainage;
};

QString LabelChainage(const TLine& l, const QString& prefix)
{
    if (HasChainBreakValues(l)) {
        return (std::trunc(Val(l, "DuanLianH=")) == 1 ? QStringLiteral("长链后") : QString()) + prefix +
               KFormText(std::trunc(Val(l, "DuanLianLich=")), Val(l, "DuanLianM="),
                         [](double m) { return FormatText(QStringLiteral("%.3f"), {m}); });
    }
    return TBrokenLink::GetWithBrokenLinkKFromStakeLine(l, prefix);
}

StakeDisplay ReadDisplay(const TLine& l)
{
    StakeDisplay d;
    d.broken = std::trunc(DelimitedNumber(l, "IsBrokenStake=")) == 1;
    if (d.broken) {
        d.name = GetString(l.lineStr, QStringLiteral("String2="));
        return d;
    }
    if (GetBoolean(l.lineStr, QStringLiteral("IsStakeLineEx="), false)) {
        d.showCoord = DelimitedNumber(l, "isShowCoord=");
        d.showStake = DelimitedNumber(l, "isShowStake=");
        d.duanLian = DelimitedNumber(l, "DuanLian=");
        d.wxh = DelimitedNumber(l, "WXH=");
        d.qiaoDun = DelimitedNumber(l, "QiaoDun=");
        d.name = GetString(l.lineStr, QStringLiteral("String2="));
        return d;
    }
    d.showCoord = Val(l, "isShowCoord=");
    d.showStake = Val(l, "isShowStake=");
    d.duanLian = Val(l, "DuanLian=");
    d.wxh = Val(l, "WXH=");
    d.qiaoDun = Val(l, "QiaoDun=");
    d.name = GetLineBraceText(l);
    d.chainage = LabelChainage(l, GetLineAngleBracketText(l));
    return d;
}

QString OrdinaryLabel(const TLine& l, const StakeDisplay& d)
{
    QString text;
    if (d.showStake == 1)
        text = d.chainage;
    if (d.showCoord == 1)
        text += QStringLiteral(" L=") + FloatToStr(RoundToDigits(GetLineLength(l), 3));
    if (d.duanLian < 0)
        text += QStringLiteral("长链") + FloatToStr(d.duanLian);
    else if (d.duanLian > 0)
        text += QStringLiteral("短链") + FloatToStr(d.duanLian);
    return text;
}

double Pixels(double px) { return DrawContext().PixelsToUnits(px); }

// Draws text along a line, reading left to right, just above it; with
// `circled` a circle round the text. With `toCad` the text also goes to the
// CAD mirror at the same place, height and angle.
void TextAlong(TCanvas& canvas, const TLine& line, const QString& text, TColor color, bool toCad, bool circled = false)
{
    QPainter* painter = canvas.painter();
    if (!painter || text.isEmpty())
        return;
    TUserDefPoint ua = GetLineStartPoint(line), ub = GetLineEndPoint(line);
    QPointF a = DrawContext().ToScreen(ua), b = DrawContext().ToScreen(ub);
    if (b.x() < a.x()) {
        std::swap(a, b);
        std::swap(ua, ub);
    }
    const double angle = std::atan2(b.y() - a.y(), b.x() - a.x()) * 180 / M_PI;
    const double h = GetLineValue(line, QStringLiteral("textH=")) > 0
                         ? GetLineValue(line, QStringLiteral("textH=")) / DrawContext().PixelsToUnits(1)
                         : 11;
    if (toCad && IsCadMirrorOn()) {
        // The baseline 2 pixels above the line, as painted below.
        const double dir = std::atan2(ub.Y - ua.Y, ub.X - ua.X);
        const TUserDefPoint base{ua.X - std::sin(dir) * Pixels(2), ua.Y + std::cos(dir) * Pixels(2)};
        AddTextToCad(text, base, color, dir, Pixels(std::max(1.0, double(std::lround(h)))));
    }
    painter->save();
    QFont font = canvas.qfont();
    font.setPixelSize(std::max(1, int(std::lround(h))));
    painter->setFont(font);
    painter->setPen(ColorFromTColor(color));
    painter->translate(a);
    painter->rotate(angle);
    const QRectF box = painter->fontMetrics().boundingRect(text);
    painter->drawText(QPointF(0, -2), text);
    if (circled) {
        painter->setBrush(Qt::NoBrush);
        const double r = std::max(box.width(), box.height()) / 2 + 2;
        painter->drawEllipse(QPointF(box.width() / 2, -2 - box.height() / 2 + painter->fontMetrics().descent()), r, r);
    }
    painter->restore();
}

// Draws text just beyond the end of a line, along its direction, reading
// left to right.
void TextAtEnd(TCanvas& canvas, const TLine& line, const QString& text, TColor color, bool toCad)
{
    const TUserDefPoint s = GetLineStartPoint(line), e = GetLineEndPoint(line);
    if (!canvas.painter() || GetDistanceOfTwoPoint(s, e) <= 0)
        return;
    QFont font = canvas.qfont();
    font.setPixelSize(11);
    const double width = Pixels(QFontMetricsF(font).horizontalAdvance(text));
    TLine span = GetLineFromTwoPoint(
        e, GetPointAtDistanceTowards(e, GetPointAtDistanceTowards(s, e, 2 * GetDistanceOfTwoPoint(s, e)), width));
    TextAlong(canvas, span, text, color, toCad);
}

} // namespace

QString GetStakeLineLabelText(const TLine& line)
{
    const StakeDisplay d = ReadDisplay(line);
    if (d.broken)
        return d.name;
    if (d.qiaoDun == 1)
        return d.chainage;
    return OrdinaryLabel(line, d);
}

void DrawStakeLine(TCanvas& canvas, const TLine& line)
{
    const TColor savedPen = canvas.Pen.Color;
    const StakeDisplay d = ReadDisplay(line);
    // A selected stake line sends its labels to the CAD export with its lines.
    const bool toCad = line.lsSelected;
    TLine l = line;
    if (d.broken) {
        l = ExtendLineAtEnd(BuildReverseLine(l), Pixels(11));
        TextAtEnd(canvas, l, d.name, kMagenta, toCad);
    } else if (d.qiaoDun == 1) {
        l = BuildReverseLine(l);
        if (d.wxh == 1) {
            TextAlong(canvas, l, d.chainage, l.LineColor, toCad);
        } else {
            const TLine outer = GetLineFromTwoPoint(GetLineMiddlePoint(l), GetLineEndPoint(l));
            TextAlong(canvas, outer, d.chainage, kStakeBlue, toCad);
        }
        const TUserDefPoint p = GetLineStartPoint(l);
        TLine nameLine = GetLineFromTwoPoint(
            GetLineEndPoint(l), GetPointAtDistanceTowards(p, GetLineEndPoint(l), GetLineLength(l) + Pixels(25)));
        nameLine.lsSelected = line.lsSelected;
        TextAlong(canvas, nameLine, d.name, 0, toCad, true);
    } else {
        const QString text = OrdinaryLabel(line, d);
        if (!text.isEmpty()) {
            if (d.wxh == 1)
                TextAlong(canvas, l, text, kStakeBlue, toCad);
            else
                TextAtEnd(canvas, ExtendLineAtEnd(BuildReverseLine(l), Pixels(11)), text, kStakeBlue, toCad);
        }
    }
    canvas.Pen.Color = savedPen;
}

void MarkOlinesWithSerialNumbers(const TOLinesSet& s)
{
    TCanvas canvas;
    const double h = ViewerLengthToUser(17);
    const double r = ViewerLengthToUser(10);
    for (qsizetype i = 1; i < s.size(); ++i) {
        TOLines shown;
        GetShownLinesOfOlines(s[i], shown);
        if (High(shown) < 1)
            continue;
        const TUserDefPoint p = GetLineEndPoint(shown.last());
        DeleteTextOlinesAtPoint(p);
        TOLines mark = CreateTextOlinesAtPoint(canvas, p, QString::number(i), 0, h);
        mark.append(CreateCircleLine(GetOlinesCenterPoint(mark), r));
        mark = MoveOlines(mark, GetOlinesLeftMidPoint(mark), p);
        AppendOlinesToMylinesIfNew(mark);
    }
}
