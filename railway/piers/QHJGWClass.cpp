#include "piers/QHJGWClass.h"

#include "alignment/CenterLineCalculate.h"
#include "alignment/ImpBridgeCulvert.h"
#include "alignment/RouteProject.h"
#include "roaddesign/OlinesLength.h"

#include "edit/OlinesEdit.h"
#include "frames/BoundFrames.h"
#include "kernel/AngleText.h"
#include "kernel/ArcShapes.h"
#include "kernel/CanvasDraw.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineOffset.h"
#include "kernel/LineTransform.h"
#include "kernel/TextDraw.h"
#include "kinds/ObjectTypeName.h"
#include "lines/OlinesChains.h"
#include "lines/OlinesIntersections.h"
#include "lines/OlinesOrdering.h"
#include "lines/OlinesSorting.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "objects/ObjectUtils.h"
#include "pagestore/PageStoreUpdates.h"
#include "place/OlinesPlace.h"
#include "place/SurveyBuilders.h"
#include "plot/PlotLine.h"
#include "records/CalcWarnings.h"
#include "records/GEOUnit.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kHalfTurn = std::numbers::pi;
constexpr TColor kBlue = 0xFF0000;
constexpr TColor kGreen = 0x8000;
constexpr TColor kRed = 255;

const QString kNoRoute = QStringLiteral("当前工程没有路线中线对象,或有多个路线中线对象但没有框选择，请创建后再操作 ");
const QString kOutOfRoute = QStringLiteral("给定桩号超出路线范围！");

QString Key(const char* k) { return QString::fromLatin1(k); }
QString Str(const TLine& l, const char* k, const QString& def = QString()) { return GetString(l.lineStr, Key(k), def); }
double Num(const TLine& l, const char* k, double def = 0) { return GetDouble(l.lineStr, Key(k), def); }
int Int(const TLine& l, const char* k, double def = 0) { return int(std::lround(Num(l, k, def))); }
bool Bool(const TLine& l, const char* k, bool def) { return GetBoolean(l.lineStr, Key(k), def); }
void Put(TLine& l, const char* k, const QString& v) { Parse(l.lineStr, Key(k), v); }
void PutFixed(TLine& l, const char* k, double v) { Parse(l.lineStr, Key(k), FormatFixed(v, 15)); }
QString BoolText(bool v) { return v ? QStringLiteral("-1") : QStringLiteral("0"); }
double Sign(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

// An angle text in radians; the default when it does not read.
double AngleOf(const QString& text, const QString& def)
{
    try {
        return DmsStrToRadian(text.isEmpty() ? def : text);
    } catch (const EConvertError&) {
        return DmsStrToRadian(def);
    }
}

double AngleOfLine(const TLine& first) { return AngleOf(Str(first, "Angle=", QStringLiteral("90")), "90"); }

double TextHOf(const TLine& first)
{
    const double h = Num(first, "TextH=", 0.6);
    return h != 0 ? h : 0.6;
}

bool IsOwn(const TLine& l) { return std::trunc(Num(l, "org=")) == 1; }

// The own lines ("org=" 1), all lines when none is marked.
TOLines OwnLines(const TOLines& o)
{
    TOLines own;
    for (qsizetype i = 1; i < o.size(); ++i)
        if (IsOwn(o[i]))
            AppendLineToOlinesKeepZero(own, o[i]);
    if (own.isEmpty())
        return o;
    return own;
}

bool HasOwnLines(const TOLines& o)
{
    for (qsizetype i = 1; i < o.size(); ++i)
        if (IsOwn(o[i]))
            return true;
    return false;
}

void AppendAll(TOLines& o, const TOLines& other)
{
    for (qsizetype i = 1; i < other.size(); ++i)
        AppendLineToOlinesKeepZero(o, other[i]);
}

TLine Segment(const TUserDefPoint& a, const TUserDefPoint& b) { return GetLineFromTwoPoint(a, b); }

TUserDefPoint Plus(const TUserDefPoint& p, double dx, double dy) { return {p.X + dx, p.Y + dy}; }

// |sin β| of a skew; 0° and 180° have no skew side.
double SkewSine(double beta)
{
    const double s = std::fabs(std::sin(beta));
    if (s < 1e-9)
        throw TarvolaError(QStringLiteral("斜交角度不能为0°或180°，无法生成结构物"));
    return s;
}

double Beta(const TLine& arg) { return AngleOf(Str(arg, "Beta=", QStringLiteral("90:00:00")), "90:00:00"); }

// ---- builders ------------------------------------------------------------------------------

// A circle with tags, default attributes.
TLine Pile(const TUserDefPoint& c, double r, int row, int index)
{
    TLine l = CreateCircleLine(c, r);
    l.tag1 = row;
    l.tag2 = index;
    return l;
}

TLine PointMarker(const TUserDefPoint& p)
{
    TLine l = Segment(p, Plus(p, 0.5, 0));
    Put(l, "IsPt=", QStringLiteral("1"));
    return l;
}

// Moves the circles so that the centre of their box lies on p.
TOLines CentreOn(TOLines piles, const TUserDefPoint& p)
{
    if (piles.size() < 2)
        return piles;
    const TUserDefPoint c = TOlinesHelper::GetCenterPoint(piles);
    return MoveOlines(piles, c, p);
}

TOLines GetChengTaiOlines(const TUserDefPoint& p, const TLine& arg)
{
    const double w = Num(arg, "W="), h = Num(arg, "H="), a = Num(arg, "A="), b = Num(arg, "B="), r = Num(arg, "R=");
    const int rows = Int(arg, "hCount="), count = Int(arg, "lCount="), mode = Int(arg, "Mode=");
    TOLines o = CreateRectOlines(Plus(p, -w / 2, -h / 2), w, h);
    TOLines piles;
    for (int row = 1; row <= rows && (mode == 0 || mode == 1); ++row) {
        const double y = p.Y + (row - 1) * b;
        if (mode == 1 && row % 2 == 0) {
            for (int i = 1; i <= count - 1; ++i)
                AppendLineToOlinesKeepZero(piles, Pile({p.X + a / 2 + i * a, y}, r, row, i));
        } else {
            for (int i = 1; i <= count; ++i)
                AppendLineToOlinesKeepZero(piles, Pile({p.X + i * a, y}, r, row, i));
        }
    }
    AppendAll(o, CentreOn(piles, p));
    return o;
}

// Pier body of overall length W + H (round-ended, Mode 0) or a W × H
// rectangle (Mode 1), centred on p; point markers with `points`.
TOLines DunShen(const TUserDefPoint& p, double w, double h, int mode, bool points)
{
    const TUserDefPoint ll = Plus(p, -w / 2, -h / 2), lr = Plus(p, w / 2, -h / 2), ur = Plus(p, w / 2, h / 2),
                        ul = Plus(p, -w / 2, h / 2);
    TOLines o;
    TUserDefPoint leftMid = Plus(p, -w / 2, 0), rightMid = Plus(p, w / 2, 0);
    if (mode == 0) {
        leftMid = Plus(p, -w / 2 - h / 2, 0);
        rightMid = Plus(p, w / 2 + h / 2, 0);
        AppendLineToOlines(o, Segment(ll, lr));
        AppendLineToOlines(o, Segment(ur, ul));
        AppendLineToOlines(o, CreateArcByThreePoints(ll, leftMid, ul));
        AppendLineToOlines(o, CreateArcByThreePoints(lr, rightMid, ur));
    } else {
        o = CreateRectOlines(ll, w, h);
    }
    if (points && (mode == 0 || mode == 1))
        for (const TUserDefPoint& q : {ll, Plus(p, 0, -h / 2), lr, leftMid, rightMid, ul, Plus(p, 0, h / 2), ur})
            AppendLineToOlinesKeepZero(o, PointMarker(q));
    return o;
}

TOLines GetDunShenOlines(const TUserDefPoint& p, const TLine& arg)
{
    return DunShen(p, Num(arg, "W="), Num(arg, "H="), Int(arg, "Mode="), Bool(arg, "IsCreatePt=", false));
}

TOLines GetChengTaiAndDunShenOlines(const TUserDefPoint& p, const TLine& arg)
{
    TOLines o = GetChengTaiOlines(p, arg);
    if (o.size() < 2)
        return o;
    const int mode = Int(arg, "DunMode=");
    if (mode == 0 || mode == 1)
        AppendAll(o, DunShen(p, Num(arg, "W1="), Num(arg, "H1="), mode, false));
    return o;
}

// Count circles of radius r on the horizontal through m, spaced d, the row's
// middle on c.
TOLines PileRow(const TUserDefPoint& m, const TUserDefPoint& c, int count, double d, double r)
{
    TOLines piles;
    for (int i = 0; i < count; ++i)
        AppendLineToOlinesKeepZero(piles, Pile({m.X + i * d, m.Y}, r, 1, i + 1));
    return CentreOn(piles, c);
}

TOLines GetShuangFuQiaoDunOlines(const TUserDefPoint& p, const TLine& arg)
{
    const double w = Num(arg, "W="), h = Num(arg, "H="), a = Num(arg, "A="), b = Num(arg, "B="), r = Num(arg, "R=");
    const int count = Int(arg, "Count=");
    const double beta = Beta(arg), s = SkewSine(beta);
    const TLine base = Segment(p, Plus(p, w, 0));
    const TUserDefPoint f = Plus(p, h / s * std::cos(beta), h / s * std::sin(beta));
    const TLine side = Segment(p, f);
    const TUserDefPoint m = GetLineMiddlePoint(side);
    const TLine top = MoveLineByOffset(base, f.X - p.X, f.Y - p.Y);
    TOLines deck;
    for (const TLine& l : {base, side, top, Segment(GetLineEndPoint(top), GetLineEndPoint(base))})
        AppendLineToOlinesKeepZero(deck, l);
    AppendAll(deck, PileRow(m, Plus(m, w / 2, 0), count, b, r));
    TOLines o = deck;
    AppendAll(o, MoveOlinesByOffset(deck, w + 2 * a, 0));
    TLine axis = ExtendLine(Segment(m, Plus(m, 2 * w + 2 * a, 0)), 2, 2);
    axis.LineColor = kBlue;
    AppendLineToOlinesKeepZero(o, axis);
    TLine middle = MoveLineByOffset(ExtendLine(side, 1, 1), w + a, 0);
    middle.LineColor = kBlue;
    AppendLineToOlinesKeepZero(o, middle);
    return o;
}

void SetInterimBasePoint(TOLines& o, const TUserDefPoint& q)
{
    if (o.size() < 2)
        return;
    const TUserDefPoint t = TOlinesHelper::GetTopLeftPoint(o);
    Parse(o[1].pageName, QStringLiteral("cenPtX="), FormatFixed(q.X - t.X, 15));
    Parse(o[1].pageName, QStringLiteral("cenPtY="), FormatFixed(q.Y - t.Y, 15));
}

TOLines GetShuangFuQiaoTaiOlines(const TUserDefPoint& p, const TLine& arg)
{
    const double w = Num(arg, "W="), h = Num(arg, "H="), h1 = Num(arg, "H1="), h2 = Num(arg, "H2="), a = Num(arg, "A="),
                 b = Num(arg, "B="), c = Num(arg, "C="), r = Num(arg, "R=");
    const int count = Int(arg, "Count="), mode = Int(arg, "Mode=");
    const double beta = Beta(arg), s = SkewSine(beta);
    const TUserDefPoint dir{std::cos(beta), std::sin(beta)};
    const TLine base = Segment(p, Plus(p, w, 0));
    const TUserDefPoint f = Plus(p, h / s * dir.X, h / s * dir.Y);
    const TLine side = Segment(p, f);
    const TUserDefPoint m = GetLineMiddlePoint(side);
    const TLine top = MoveLineByOffset(base, f.X - p.X, f.Y - p.Y);
    // The front line: the parallel below the top line, from the skew side on, W long.
    const TLine parallel = GetParallelLine(top, -h2);
    const TUserDefPoint q0 = GetExtendedLinesCrossPoint(parallel, side);
    const TLine front = Segment(q0, Plus(q0, w, 0));
    TOLines half;
    for (const TLine& l : {base, side, top, front, Segment(GetLineEndPoint(top), GetLineEndPoint(base))})
        AppendLineToOlinesKeepZero(half, l);
    AppendAll(half, PileRow(m, Plus(m, w / 2, 0), count, a, r));
    const TUserDefPoint g = Plus(p, (h + h1) / s * dir.X, (h + h1) / s * dir.Y), g2 = Plus(g, b, 0);
    TOLines wing;
    for (const TLine& l : {Segment(f, g), Segment(g, g2), Segment(Plus(f, b, 0), g2)})
        AppendLineToOlinesKeepZero(wing, l);
    TOLines o = half;
    AppendAll(o, MoveOlinesByOffset(half, w + 2 * c, 0));
    TLine middle = MoveLineByOffset(ExtendLine(side, 1, 1), w + c, 0);
    middle.LineColor = kBlue;
    AppendLineToOlinesKeepZero(o, middle);
    AppendAll(o, MoveOlinesByOffset(wing, 2 * w + 2 * c - b, 0));
    AppendAll(o, wing);
    TUserDefPoint q = GetExtendedLinesCrossPoint(front, middle);
    if (mode == 1) {
        const TUserDefPoint centre = TOlinesHelper::GetCenterPoint(o);
        RotateOlinesAboutPoint(centre, o, kHalfTurn);
        q = RotateAroundCenterPoint(centre, q, kHalfTurn);
    }
    SetInterimBasePoint(o, q);
    return o;
}

// The pads of a top cap from the cap's top-left corner.
TOLines GetDianShiOlines(const TUserDefPoint& tl, const TLine& arg)
{
    const double w2 = Num(arg, "W2="), a = Num(arg, "A="), a1 = Num(arg, "A1="), a2 = Num(arg, "A2="),
                 b1 = Num(arg, "B1="), b2 = Num(arg, "B2="), w3 = Num(arg, "W3="), w4 = Num(arg, "W4="),
                 w5 = Num(arg, "W5="), w6 = Num(arg, "W6=");
    const int mode = Int(arg, "Mode=");
    const double cl = tl.X;
    TOLines o;
    auto pair = [&](double x0, double cy) {
        const TUserDefPoint ut{x0, cy + b2}, ur{x0 + a, cy + b2}, mr{x0 + a, cy}, ml{x0, cy}, br{x0 + a, cy - b1},
            bl{x0, cy - b1};
        for (const TLine& l : {Segment(ut, ur), Segment(ur, mr), Segment(mr, ml), Segment(ml, ut), Segment(ml, mr),
                               Segment(mr, br), Segment(br, bl), Segment(bl, ml)})
            AppendLineToOlinesKeepZero(o, l);
    };
    // One pad as top, bottom, left side, right side.
    auto pad = [&](double x0, double y0, double width, double height) {
        const TUserDefPoint lb{x0, y0}, rb{x0 + width, y0}, lt{x0, y0 + height}, rt{x0 + width, y0 + height};
        for (const TLine& l : {Segment(lt, rt), Segment(lb, rb), Segment(lb, lt), Segment(rb, rt)})
            AppendLineToOlinesKeepZero(o, l);
    };
    const double cy = tl.Y - w2 / 2;
    switch (mode) {
    case 0:
    case 1: {
        double x = cl + w5;
        const double steps[] = {0, a + w3, a + w4, a + w3};
        for (double step : steps) {
            x += step;
            pair(x, cy);
        }
        break;
    }
    case 2:
    case 3:
        pair(cl + w4, cy);
        pair(cl + w4 + a + w3, cy);
        break;
    case 4:
    case 5:
        pad(cl + w5, cy, a2, b2);
        pad(cl + w5 + a2 + w4, cy, a2, b2);
        pad(cl + w6, cy - b1, a1, b1);
        pad(cl + w6 + a1 + w3, cy - b1, a1, b1);
        break;
    default: pair(tl.X, tl.Y - b2); break;
    }
    return o;
}

TOLines GetDingMaoDianShiOlines(const TUserDefPoint& p, const TLine& arg)
{
    const double w1 = Num(arg, "W1="), w2 = Num(arg, "W2=");
    const int mode = Int(arg, "Mode=");
    TLine cap = arg;
    cap.lineStr.clear();
    if (mode == 0 || mode == 2 || mode == 4) {
        PutFixed(cap, "W=", w1 - w2);
        Put(cap, "Mode=", QStringLiteral("0"));
    } else if (mode == 1 || mode == 3 || mode == 5) {
        PutFixed(cap, "W=", w1);
        Put(cap, "Mode=", QStringLiteral("1"));
    }
    PutFixed(cap, "H=", w2);
    TOLines o = DunShen(p, Num(cap, "W="), Num(cap, "H="), Int(cap, "Mode="), false);
    if (o.size() < 2)
        return o;
    AppendAll(o, GetDianShiOlines(TOlinesHelper::GetTopLeftPoint(o), arg));
    return o;
}

// The line from p of length len in the direction of the angle.
TLine Ray(const TUserDefPoint& p, double angle, double len)
{
    return Segment(p, Plus(p, len * std::cos(angle), len * std::sin(angle)));
}

// Resized to the length about its middle.
TLine Resized(const TLine& l, double len) { return ExtendLineToLength(l, len); }

TLine MovedMiddleTo(const TLine& l, const TUserDefPoint& p)
{
    const TUserDefPoint m = GetLineMiddlePoint(l);
    return MoveLineByOffset(l, p.X - m.X, p.Y - m.Y);
}

void SetNoRearrange(TOLines& o)
{
    if (o.size() > 1)
        Put(o[1], "IsReArrangedCirOlines=", QStringLiteral("0"));
}

// One cone toe: the quarter ellipse and its points.
void ConeToe(TOLines& o, const TLine& l1, const TLine& l2, double s1, double s2, double spacing, const QString& prefix)
{
    const TOLines ellipse = TQHJGWClass::GetTuoYuanXianOlines(l1, l2, s1, s2, false);
    AppendAll(o, ellipse);
    AppendAll(o, TQHJGWClass::GetDengJuDianOlines(ellipse, prefix, spacing));
}

TOLines GetGuanHanZhuiPoOlines(const TUserDefPoint& p, const TLine& arg)
{
    const double lw = Num(arg, "LW="), rw = Num(arg, "RW="), hp = Num(arg, "HP="), vp = Num(arg, "VP="),
                 zh = Num(arg, "ZH="), gw = Num(arg, "GW="), gjw = Num(arg, "GJW="), gjl = Num(arg, "GJL="),
                 cl = Num(arg, "CL=");
    const double beta = Beta(arg), s = SkewSine(beta);
    if (cl <= 0)
        throw TarvolaError(QStringLiteral("锥坡点间距必须大于0"));
    const TUserDefPoint a = Plus(p, -lw, 0), b = Plus(p, rw, 0);
    TOLines o;
    AppendLineToOlinesKeepZero(o, Segment(a, b));
    const TLine s0 = Ray(p, kHalfTurn + beta, gw / s);
    const TLine sm = MovedMiddleTo(s0, p);
    AppendLineToOlinesKeepZero(o, sm);
    const TLine sl = MovedMiddleTo(s0, a), sr = MovedMiddleTo(s0, b);
    AppendLineToOlinesKeepZero(o, Segment(GetLineStartPoint(sl), GetLineStartPoint(sr)));
    AppendLineToOlinesKeepZero(o, Segment(GetLineEndPoint(sl), GetLineEndPoint(sr)));
    auto foundation = [&](const TLine& side, double dx, const QString& first, const QString& second) {
        const TLine r = Resized(side, gjl);
        const TLine copy = MoveLineByOffset(r, dx, 0);
        const TLine j1 = Segment(GetLineStartPoint(r), GetLineStartPoint(copy));
        const TLine j2 = Segment(GetLineEndPoint(r), GetLineEndPoint(copy));
        for (const TLine& l : {r, copy, j1, j2})
            AppendLineToOlinesKeepZero(o, l);
        ConeToe(o, r, j1, hp * zh, vp * zh, cl, first);
        ConeToe(o, GetReverseLine(r), j2, hp * zh, vp * zh, cl, second);
    };
    foundation(sl, -gjw, QStringLiteral("LZ1-"), QStringLiteral("LZ2-"));
    foundation(sr, gjw, QStringLiteral("RZ1-"), QStringLiteral("RZ2-"));
    SetNoRearrange(o);
    SetInterimBasePoint(o, p);
    return o;
}

TOLines GetQiaoLiangZhuiPoOlines(const TUserDefPoint& p, const TLine& arg)
{
    const double lw = Num(arg, "LW="), rw = Num(arg, "RW="), hp = Num(arg, "HP="), vp = Num(arg, "VP="),
                 zh = Num(arg, "ZH="), sl = Num(arg, "SL="), cl = Num(arg, "CL=");
    // Any mode other than 1 ("大里程锥坡") is the small-chainage cone.
    const int mode = Int(arg, "Mode=") == 1 ? 1 : 0;
    const double beta = Beta(arg), s = SkewSine(beta);
    if (cl <= 0)
        throw TarvolaError(QStringLiteral("锥坡点间距必须大于0"));
    const TUserDefPoint q1 = Plus(p, -lw / s, 0), q2 = Plus(q1, -hp * zh / s, 0), q3 = Plus(p, rw / s, 0),
                        q4 = Plus(q3, hp * zh / s, 0);
    TOLines o;
    const TLine l2 = Segment(q1, q2), l3 = Segment(q3, q4);
    for (const TLine& l : {Segment(q1, q3), l2, l3})
        AppendLineToOlinesKeepZero(o, l);
    const double u = kHalfTurn + (mode == 0 ? beta : beta - kHalfTurn);
    TLine c1 = Ray(q1, u, 10);
    TLine c3 = MoveLineFromPointToPoint(c1, q1, q3);
    for (const TLine& l : {c1, MoveLineFromPointToPoint(c1, q1, q2), c3, MoveLineFromPointToPoint(c1, q1, q4)})
        AppendLineToOlinesKeepZero(o, l);
    AppendAll(o, TQHJGWClass::GetShiPoXianOlines(c1, false, sl, beta > kHalfTurn / 2));
    AppendAll(o, TQHJGWClass::GetShiPoXianOlines(c3, beta < kHalfTurn / 2, sl, true));
    c1 = Ray(q1, u + kHalfTurn, vp * zh);
    c3 = Ray(q3, u + kHalfTurn, vp * zh);
    AppendLineToOlinesKeepZero(o, Segment(GetLineEndPoint(c1), GetLineEndPoint(c3)));
    ConeToe(o, l2, c1, hp * zh / s, vp * zh, cl, QStringLiteral("LZ-"));
    ConeToe(o, l3, c3, hp * zh / s, vp * zh, cl, QStringLiteral("RZ-"));
    SetNoRearrange(o);
    SetInterimBasePoint(o, p);
    return o;
}

TOLines BuildOutline(int type, const TUserDefPoint& p, const TLine& arg)
{
    switch (type) {
    case 1: return GetChengTaiOlines(p, arg);
    case 2: return GetDunShenOlines(p, arg);
    case 3: return GetChengTaiAndDunShenOlines(p, arg);
    case 4: return GetShuangFuQiaoDunOlines(p, arg);
    case 5: return GetShuangFuQiaoTaiOlines(p, arg);
    case 6: return GetDingMaoDianShiOlines(p, arg);
    case 8: return GetGuanHanZhuiPoOlines(p, arg);
    case 9: return GetQiaoLiangZhuiPoOlines(p, arg);
    default: return {}; // type 7 builds nothing
    }
}

// Rows (or columns) of circle centres: one line through each.
TOLines PileLines(const TOLines& o, double len, bool rows)
{
    const TOLines circles = ExtractOlinesCircles(o);
    TOLines lines;
    QList<bool> covered(circles.size(), false);
    for (qsizetype i = 1; i < circles.size(); ++i) {
        if (circles[i].lsDeleted || covered[i])
            continue;
        const TUserDefPoint c = circles[i].po;
        AppendLineToOlinesKeepZero(lines, rows ? GetHorizontalLineOfPoint(c, len) : GetVerticalLineOfPoint(c, len));
        for (qsizetype k = 1; k < circles.size(); ++k)
            if (std::fabs(rows ? circles[k].po.Y - c.Y : circles[k].po.X - c.X) <= 1e-4)
                covered[k] = true;
    }
    if (lines.size() < 2)
        return {};
    return rows ? GetArrangedOlinesFromBottom(lines) : GetArrangedOlinesFromLeft(lines);
}

void PlotWithPen(TCanvas& canvas, const TLine& l)
{
    SetCanvasPenStyleOfLine(canvas, l);
    PlotLine(canvas, l);
}

void DrawLabel(TCanvas& canvas, TLine line, const QString& text, double h, TColor colour, bool selected)
{
    line.pageName = text;
    PutFixed(line, "TextH=", h);
    Put(line, "TextAlign=", QStringLiteral("2"));
    line.LineColor = colour;
    line.lsSelected = selected;
    DrawAlignedText(canvas, line);
}

} // namespace

bool IsForceArgument(const QString& argumentText) { return GetBoolean(argumentText, QStringLiteral("IsForce="), true); }

// ---- the object -------------------------------------------------------------------------------

TOLines TQHJGWClass::ForceOlinesToQHJGWOlines(const TOLines& Olines1, const TOLinesSet& AssiginOlinesSet)
{
    if (Olines1.size() < 2)
        return {};
    const bool rearrange = Bool(Olines1[1], "IsReArrangedCirOlines=", true);
    if (Olines1[1].LineGroupUseType != 0) {
        QString name;
        GetOlinesTypeName(Olines1, name);
        if (CalcQuestion(QStringLiteral("选择的对象是：") + name + QStringLiteral(",要继续吗"),
                         MB_ICONWARNING | MB_OKCANCEL, QStringLiteral("定义桥涵结构物")) == IDCANCEL)
            return {};
    }
    TOLines lines = OwnLines(Olines1);
    bool circles = true;
    if (rearrange) {
        InitializeOlinesProperty(lines);
        TOLines numbered;
        NumberCirclesOfOlinesByRows(lines, numbered);
        if (numbered.size() < 2)
            circles = false;
        else
            lines = numbered;
    }
    const qsizetype points = AssiginOlinesSet.size() - 1;
    TUserDefPoint base = TOlinesHelper::GetCenterPoint(lines);
    if (points == 1 && AssiginOlinesSet[1].size() > 1)
        base = GetLineStartPoint(AssiginOlinesSet[1][1]);
    SetOlinesUseTypeExceptTextAndArrow(kBridgeCulvertStructureKind, lines);
    const TUserDefPoint t = TOlinesHelper::GetTopLeftPoint(lines);
    for (qsizetype i = 1; i < lines.size(); ++i)
        Put(lines[i], "org=", QStringLiteral("1"));
    TLine& first = lines[1];
    PutFixed(first, "cenPtX=", base.X - t.X);
    PutFixed(first, "cenPtY=", base.Y - t.Y);
    Put(first, "Mode=", QStringLiteral("0"));
    Put(first, "MBName=", QStringLiteral("桥涵1"));
    Put(first, "IsCalculateCircle=", BoolText(circles));
    Put(first, "IsShowPtName=", QStringLiteral("0"));
    Put(first, "Angle=", QStringLiteral("90"));
    Put(first, "Force=", QStringLiteral("1"));
    Put(first, "TextH=", FormatFixed(0.6, 2));
    if (points >= 2) {
        const TOLines existing = ExtractOlinesCircles(lines);
        int added = 0;
        for (qsizetype k = 1; k < AssiginOlinesSet.size(); ++k) {
            const TOLines& po = AssiginOlinesSet[k];
            if (po.size() < 2)
                continue;
            const TUserDefPoint p = GetLineStartPoint(po[1]);
            bool onCircle = false;
            for (qsizetype c = 1; c < existing.size() && !onCircle; ++c)
                onCircle = GetDistanceOfTwoPoint(existing[c].po, p) <= 1e-4;
            if (onCircle)
                continue;
            ++added;
            TLine named = CreateCircleLine(p, 0.04);
            named.lsDeleted = true;
            named.tag1 = 100;
            named.LineGroupUseType = kBridgeCulvertStructureKind;
            QString name = Str(po[1], "PtName=");
            if (name.isEmpty())
                name = QStringLiteral("P") + QString::number(added);
            Put(named, "PtName=", name);
            AppendLineToOlinesKeepZero(lines, named);
        }
    }
    SetOlinesLineColor(kBlue, lines);
    return lines;
}

void TQHJGWClass::ForceSelectedObjectToQHJGW(const TOLinesSet& SelectedOlinesSet)
{
    const TPageStoreRollback keepPage;
    for (qsizetype i = 1; i < SelectedOlinesSet.size(); ++i) {
        const TOLines& object = SelectedOlinesSet[i];
        // An object an earlier conversion of this selection took as its
        // point object is no longer on the page: converting it would bring
        // it back.
        if (object.size() < 2 || GetMylinesGroupNumberOfLine(object[1]) == 0)
            continue;
        const TOLinesSet points = ExtractCanUseOlinesSetInRange(kPointAnnotationKind, object);
        const TOLines converted = ForceOlinesToQHJGWOlines(object, points);
        if (converted.size() < 2)
            continue;
        ReplaceMylinesOlinesOfLine(object[1], converted);
        if (points.size() > 1)
            DeleteOlinesSetFromMylines(points);
    }
    RedrawMainWindow();
}

TUserDefPoint TQHJGWClass::GetBasePtOfQHJGWOLines(const TOLines& Olines)
{
    if (Olines.size() < 2 || !HasOwnLines(Olines))
        return {};
    TUserDefPoint p;
    TOLines own;
    GetOlinesCenPoint(Olines, p, own);
    return p;
}

TOLines TQHJGWClass::GetZhouLineOfQHJGWOLines(const TOLines& Olines, TUserDefPoint& BasePt)
{
    BasePt = GetBasePtOfQHJGWOLines(Olines);
    if (Olines.size() < 2)
        return {};
    const TOLines own = OwnLines(Olines);
    const TLine& first = Olines[1];
    const double h = TextHOf(first);
    const int mode = int(std::trunc(Num(first, "Mode=")));
    const double angle = AngleOfLine(first);
    TOLines frame = GetOlinesMarginFrame(own, 2 * h, 2 * h, 2 * h, 2 * h);
    const double width = GetOlinesWidth(frame), height = GetOlinesHeight(frame);
    AppendLineToOlinesKeepZero(frame, CreateCircleLine(BasePt, 4 * h));
    TLine r, l;
    if (mode != 0) {
        r = GetHorizontalLineOfPoint(BasePt, width / 2);
        l = AxisInFrame(r, BasePt, angle, frame, true);
    } else {
        r = GetReverseLine(GetVerticalLineOfPoint(BasePt, height / 2));
        l = AxisInFrame(r, BasePt, angle, frame, false);
    }
    for (TLine* a : {&l, &r}) {
        a->lsSelected = first.lsSelected;
        Put(*a, "IsArrow=", QStringLiteral("1"));
    }
    Put(l, "IsZongZhou=", QStringLiteral("1"));
    return {TLine(), l, r};
}

TOLines TQHJGWClass::CaculateQHJGW(const TOLines& Olines, int& PageItemIndex, TOLines& StakeOlines, double StakeLineLen)
{
    StakeOlines.clear();
    if (Olines.size() < 2)
        return {};
    const TOLines route = RouteProject::GetActiveCenterLineOlines();
    if (route.size() < 2) {
        CalcWarning(kNoRoute, MB_OK | MB_ICONWARNING);
        return {};
    }
    PageItemIndex = route[0].ControlValue;
    const TLine& first = Olines[1];
    const bool isDouble = Bool(first, "IsShuangPianXin=", false);
    const double a = AngleOfLine(first);
    const QString dk1 = Str(first, "DK1=");
    const double e1 = Num(first, "E1=");
    const bool outside = Bool(first, "IsOutSideE=", false);
    int alignment = 1;
    if (isDouble) {
        const int bz = int(std::trunc(Num(first, "ShuangPianXinBZ=")));
        if (bz < 0 || bz > 2)
            throw TarvolaError(QStringLiteral("双偏心基点对齐方式只能为基点左对齐、基点居中或基点右对齐，布置失败"));
        alignment = bz + 1;
    }
    TCenterLineCalculate calc;
    calc.GetFromCs1605Olines(route);
    auto eccentric = [&](double s, double e) {
        if (outside) {
            const double b = calc.GetIsLeftRightOfLenDis(s) < 0 ? a : kHalfTurn - a;
            return calc.GetOutSideStakeLine(s, e, b);
        }
        const double b = e < 0 ? kHalfTurn - a : a;
        return calc.GetStakeLine(s, std::fabs(e), Sign(e) * b);
    };
    const double s1 = calc.RoutePosOf(TChainage(dk1)).Metres();
    TLine target;
    if (!isDouble) {
        const TLine s0 = calc.GetStakeLine(s1, 10, 0);
        if (s0.lsDeleted) {
            CalcWarning(kOutOfRoute, MB_OK | MB_ICONWARNING);
            return {};
        }
        const TLine st1 = eccentric(s1, e1);
        AppendLineToOlinesKeepZero(StakeOlines, calc.GetOutSideStakeLine(s1, StakeLineLen, kHalfTurn / 2));
        target = GetReverseLine(MoveLineFromPointToPoint(s0, GetLineEndPoint(s0), GetLineStartPoint(st1)));
    } else {
        const TLine st1 = eccentric(s1, e1);
        AppendLineToOlinesKeepZero(StakeOlines, calc.GetOutSideStakeLine(s1, StakeLineLen, kHalfTurn / 2));
        const double s2 = calc.RoutePosOf(TChainage(Str(first, "DK2="))).Metres();
        const TLine st2 = eccentric(s2, Num(first, "E2="));
        const TLine stake2 = calc.GetOutSideStakeLine(s2, StakeLineLen, kHalfTurn / 2);
        if (st1.lsDeleted || st2.lsDeleted) {
            CalcWarning(kOutOfRoute, MB_OK | MB_ICONWARNING);
            return {};
        }
        AppendLineToOlinesKeepZero(StakeOlines, stake2);
        target = Segment(GetLineStartPoint(st1), GetLineStartPoint(st2));
        if (GetLineLength(target) < 1e-9)
            throw TarvolaError(QStringLiteral("两个偏心点重合，无法确定结构物的轴线"));
    }
    TUserDefPoint base;
    const TOLines axes = GetZhouLineOfQHJGWOLines(Olines, base);
    TLine reference = ExtendLineToLength(axes[1], 10);
    reference = MoveLineFromPointToPoint(reference, GetLineStartPoint(reference), base);
    TOLines copy = Olines;
    AppendLineToOlinesKeepZero(copy, axes[1]);
    AppendLineToOlinesKeepZero(copy, axes[2]);
    copy = MoveOlinesFromLineToLine(copy, target, reference, alignment);
    Put(copy[1], "TYP=", QStringLiteral("100"));
    SetOlinesLineColor(kGreen, copy);
    return copy;
}

void TQHJGWClass::Show7649Olines(TCanvas& TheCan, const TOLines& Olines)
{
    if (Olines.size() < 2)
        return;
    const TCanvasPen saved = TheCan.Pen;
    TheCan.Pen.Mode = pmCopy;
    TOLines o = Olines;
    const TLine first = o[1];
    const int mode = int(std::trunc(Num(first, "Mode=")));
    const double angle = AngleOfLine(first);
    const bool placed = std::trunc(Num(first, "TYP=")) == 100;
    const bool names = Bool(first, "IsShowPtName=", false);
    const bool numbered = Bool(first, "IsCalculateCircle=", false);
    const double h = TextHOf(first);
    const bool sel = first.lsSelected;
    if (!placed) {
        const TOLines own = OwnLines(o);
        if (Bool(first, "ShowMBName=", true)) {
            const TLine at = mode == 0 ? MoveLineByOffset(GetOlinesTopLine(own), 0, 2 * h)
                                       : MoveLineByOffset(GetOlinesBottomLine(own), 0, -2.7 * h);
            DrawLabel(TheCan, at, Str(first, "MBName=") + QStringLiteral("  ") + RadianToDmsStr(angle), 1.5 * h, 0,
                      sel);
        }
        TUserDefPoint base;
        const TOLines axes = GetZhouLineOfQHJGWOLines(o, base);
        if (axes.size() > 2) {
            const TLine& l = axes[1];
            const TLine& r = axes[2];
            TheCan.Font.Height = int(std::lround(UserLengthToViewer(0.6 * h)));
            TheCan.Font.Color = kRed;
            const TUserDefPoint zEnd = mode != 0 ? GetLineEndPoint(ExtendLine(l, 0, h)) : GetLineEndPoint(l);
            DrawTextAndAddToCad(sel, TheCan, zEnd, QStringLiteral("纵轴"));
            TheCan.Font.Color = kRed;
            DrawTextAndAddToCad(sel, TheCan, GetLineEndPoint(r), QStringLiteral("横轴"));
            for (TLine a : {l, r}) {
                a.LineGroupUseType = kArrowKind;
                a.LineColor = kRed;
                a.lsSelected = sel;
                AppendLineToOlinesKeepZero(o, a);
            }
        }
    }
    int named = 0, piles = 0;
    for (qsizetype i = 1; i < Olines.size(); ++i) {
        const TLine& c = Olines[i];
        if (!IsCircleLine(c))
            continue;
        const TLine at = GetHorizontalLineOfPoint({c.po.X, c.po.Y - 0.75 * h}, 10);
        const QString own = Str(c, "PtName=");
        if (c.tag1 == 100) {
            ++named;
            const QString text =
                names ? (own.isEmpty() ? QStringLiteral("P") + QString::number(named) : own) : QString::number(named);
            DrawLabel(TheCan, at, text, 1.5 * h, kGreen, sel);
        } else if (numbered) {
            ++piles;
            const QString text =
                names ? (own.isEmpty() ? QStringLiteral("Z") + QString::number(piles) : own) : QString::number(piles);
            DrawLabel(TheCan, at, text, 1.5 * h, 0, sel);
        }
    }
    for (qsizetype i = 1; i < o.size(); ++i) {
        TLine l = o[i];
        if (IsCircleLine(l) && l.tag1 == 100) {
            const double r = 0.1 * h;
            const TUserDefPoint s(l.po.X + r, l.po.Y);
            l.SetPoint(0, s);
            l.SetPoint(1, s);
            l.r = r;
            l.LineColor = kRed;
            l.lsDeleted = false;
        } else if (std::trunc(Num(l, "IsArrow=")) == 1) {
            l.LineGroupUseType = kArrowKind;
            l.lsDeleted = false;
        }
        PlotWithPen(TheCan, l);
    }
    TheCan.Pen = saved;
}

// ---- parametric geometry -----------------------------------------------------------------------

TOLines TQHJGWClass::GetQHJGWOlines(const TUserDefPoint& BasePt, const TLine& ArgumentsLine, int CreateType)
{
    const bool force = IsForceArgument(ArgumentsLine.lineStr);
    const bool points = Bool(ArgumentsLine, "IsCreatePt=", false);
    if (CreateType < 1 || CreateType > 9)
        return {};
    TOLines o = BuildOutline(CreateType, BasePt, ArgumentsLine);
    if (o.size() < 2)
        return {};
    const bool interim = CreateType == 5 || CreateType == 8 || CreateType == 9;
    const double qx = interim ? GetDouble(o[1].pageName, QStringLiteral("cenPtX="), 0) : 0;
    const double qy = interim ? GetDouble(o[1].pageName, QStringLiteral("cenPtY="), 0) : 0;
    if (force) {
        TOLinesSet pointSet;
        if (points) {
            TOLines outline;
            for (qsizetype i = 1; i < o.size(); ++i) {
                if (std::trunc(Num(o[i], "IsPt=")) == 1) {
                    if (pointSet.isEmpty())
                        pointSet.append(TOLines());
                    pointSet.append(TOLines{TLine(), o[i]});
                } else {
                    AppendLineToOlinesKeepZero(outline, o[i]);
                }
            }
            o = outline;
        }
        o = ForceOlinesToQHJGWOlines(o, pointSet);
        if (o.size() < 2)
            return {};
        TLine& first = o[1];
        Put(first, "Mode=", QStringLiteral("1"));
        if (CreateType == 4 || interim)
            Put(first, "Angle=", Str(ArgumentsLine, "Beta=", QStringLiteral("90")));
        if (interim) {
            PutFixed(first, "cenPtX=", qx);
            PutFixed(first, "cenPtY=", qy);
        }
    }
    TLine& first = o[1];
    first.pageName = ArgumentsLine.lineStr;
    Put(first, "Force=", QStringLiteral("0"));
    Put(first, "CreateType=", QString::number(CreateType));
    Parse(first.pageName, QStringLiteral("CreateType="), QString::number(CreateType));
    return o;
}

TOLines TQHJGWClass::GetInitialQHJGWOLines(const TUserDefPoint& BasePt)
{
    TLine arg = GetLineFromTwoPoint({0, 0}, {10, 0});
    const std::pair<const char*, double> keys[] = {{"W=", 14},      {"H=", 9.1},    {"W1=", 5.8}, {"H1=", 3.7},
                                                   {"DunMode=", 0}, {"A=", 4},      {"B=", 3.3},  {"R=", 0.75},
                                                   {"hCount=", 3},  {"lCount=", 3}, {"Mode=", 1}};
    for (const auto& [k, v] : keys)
        Put(arg, k, FormatFixed(v, 5));
    return GetQHJGWOlines(BasePt, arg, 3);
}

TOLines TQHJGWClass::GetZhuangHorOLines(const TOLines& Olines, double Len) { return PileLines(Olines, Len, true); }

TOLines TQHJGWClass::GetZhuangVerOLines(const TOLines& Olines, double Len) { return PileLines(Olines, Len, false); }

TOLinesSet TQHJGWClass::GetZhuangOlinesSet(const TOLines& Olines, int Mode)
{
    if (Mode != 1)
        return {};
    const TOLines rows = GetZhuangHorOLines(Olines, 1000);
    const TOLines circles = ExtractOlinesCircles(Olines);
    TOLinesSet set;
    for (qsizetype r = 1; r < rows.size(); ++r) {
        TOLines row;
        for (qsizetype i = 1; i < circles.size(); ++i)
            if (std::fabs(circles[i].po.Y - rows[r].Points[0].Y) <= 1e-4)
                AppendLineToOlinesKeepZero(row, circles[i]);
        AppendOlinesToSet(row, set);
    }
    return set;
}

TOLines TQHJGWClass::GetDengJuDianOlines(const TOLines& Polyline, const QString& Prefix, double X)
{
    if (!(X > 0))
        throw TarvolaError(QStringLiteral("锥坡点间距必须大于0"));
    const double total = GetOlinesLength(Polyline);
    // A spacing of a few micrometres would mark millions of stake-out points.
    constexpr double kMaxPoints = 10000;
    if (total / X > kMaxPoints)
        throw TarvolaError(QStringLiteral("锥坡点间距%1过小：长%2的坡脚线上将有%3个点（至多%4个），请加大间距")
                               .arg(FloatToStr(X), FloatToStr(RoundToDigits(total, 3)),
                                    QString::number(std::ceil(total / X), 'f', 0), FloatToStr(kMaxPoints)));
    QList<double> at;
    for (qint64 k = 0;; ++k) {
        const double d = double(k) * X;
        if (!(d < total))
            break;
        if (total - d > X / 2)
            at.append(d);
    }
    at.append(total);
    TOLines o;
    for (qsizetype i = 0; i < at.size(); ++i) {
        TLine c = CreateCircleLine(GetPointOfOlinesAtLength(Polyline, at[i]), 0.005);
        Put(c, "PtName=", Prefix + QString::number(i + 1));
        AppendLineToOlinesKeepZero(o, c);
    }
    return o;
}

TOLines TQHJGWClass::GetTuoYuanXianOlines(const TLine& L1, const TLine& L2, double S1, double S2, bool Negate)
{
    if (S1 == 0)
        throw TarvolaError(QStringLiteral("锥坡半轴长度不能为0"));
    const TUserDefPoint u2 = GetLineEndPoint(L2) - GetLineStartPoint(L2);
    const double len2 = std::hypot(u2.X, u2.Y);
    auto point = [&](int k) {
        const double d = S1 - k * S1 / 40;
        double t = S2 * std::sqrt(std::max(0.0, RoundToDigits(1 - (d / S1) * (d / S1), 5)));
        if (Negate)
            t = -t;
        const TUserDefPoint p1 = GetPointOfLineAtLength(L1, d);
        if (len2 == 0)
            return p1;
        return TUserDefPoint{p1.X + t * u2.X / len2, p1.Y + t * u2.Y / len2};
    };
    TOLines chords;
    for (int i = 1; i <= 40; ++i)
        AppendLineToOlinesKeepZero(chords, Segment(point(i - 1), point(i)));
    return chords;
}

TOLines TQHJGWClass::GetShiPoXianOlines(const TLine& Line, bool IsLeft, double X, bool IncludeFirst)
{
    const double sgn = IsLeft ? 1 : -1;
    const TLine full = GetParallelLine(Line, sgn * X), half = GetParallelLine(Line, sgn * X / 2);
    const double len = GetLineLength(Line);
    TOLines o;
    for (int i = IncludeFirst ? 1 : 2; i <= 11; ++i) {
        const double s = (i - 1) * len / 10;
        AppendLineToOlinesKeepZero(
            o, Segment(GetPointOfLineAtLength(Line, s), GetPointOfLineAtLength(i % 2 == 1 ? full : half, s)));
    }
    return o;
}
