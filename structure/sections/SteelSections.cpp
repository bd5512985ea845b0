#include "sections/SteelSections.h"

#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineOffset.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "objects/ObjectUtils.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "sections/ClosedOutlines.h"
#include "sections/SectionData.h"
#include "sections/SteelShapes.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {

using P = TUserDefPoint;

void SetValue(TLine& l, const char* key, double v) { SetLineValue(l, QString::fromLatin1(key), v); }
void SetAll(TOLines& o, const char* key, double v)
{
    for (qsizetype i = 1; i < o.size(); ++i)
        SetValue(o[i], key, v);
}

// A closed polygon with a fillet of radius r[i] at vertex v[i] (0: a sharp
// corner; a vertex between collinear edges only splits the edge). Each arc
// is tangent to both edges and runs from the edge before to the edge after.
TOLines FilletedOutline(const QList<P>& v, const QList<double>& r)
{
    const qsizetype n = v.size();
    QList<P> tin(n), tout(n);
    QList<TLine> arcs(n);
    QList<bool> hasArc(n, false);
    for (qsizetype i = 0; i < n; ++i) {
        const P a = v[(i + n - 1) % n], c = v[i], b = v[(i + 1) % n];
        tin[i] = tout[i] = c;
        if (r[i] <= 0)
            continue;
        const double la = GetDistanceOfTwoPoint(a, c), lb = GetDistanceOfTwoPoint(b, c);
        const P u = (a - c) / la, w = (b - c) / lb;
        const double cosT = std::clamp(u.X * w.X + u.Y * w.Y, -1.0, 1.0);
        const double half = std::acos(cosT) / 2;
        if (half < 1e-9 || std::abs(half - kPi / 2) < 1e-9)
            continue;
        const double d = r[i] / std::tan(half);
        tin[i] = c + u * d;
        tout[i] = c + w * d;
        P bis = u + w;
        bis = bis / std::hypot(bis.X, bis.Y);
        const P centre = c + bis * (r[i] / std::sin(half));
        TLine arc = GetLineFromTwoPoint(tin[i], tout[i]);
        arc.po = centre;
        const double cross =
            (tin[i].X - centre.X) * (tout[i].Y - centre.Y) - (tin[i].Y - centre.Y) * (tout[i].X - centre.X);
        arc.r = cross > 0 ? r[i] : -r[i];
        arcs[i] = arc;
        hasArc[i] = true;
    }
    TOLines o{TLine()};
    for (qsizetype i = 0; i < n; ++i) {
        const qsizetype j = (i + 1) % n;
        if (GetDistanceOfTwoPoint(tout[i], tin[j]) > 1e-9)
            o.append(GetLineFromTwoPoint(tout[i], tin[j]));
        if (hasArc[j])
            o.append(arcs[j]);
    }
    return o;
}

TOLines SectionOf(const TOLines& outline) { return CreateSectionOlinesFromOutline(outline, false); }

double BoxWidth(const TOLines& o)
{
    const TOlinesLimit l = GetOlinesLimit(o);
    return l.MaxX - l.MinX;
}

// The pair: the mirror image left of the shape with a clear gap, joined.
TOLines MakePair(const TOLines& single, double spacing, int marks, const QString& name)
{
    const TOlinesLimit l = GetOlinesLimit(single);
    const double x = l.MinX - spacing / 2;
    TOLines mirrored = SectionOf(GetMirrorOlines(single, GetLineFromTwoPoint({x, 0}, {x, 1})));
    TOLines first = single;
    if (marks == 1 || marks == 3) { // I-beam, H-beam: marks on the shape, the image second
        SetAll(first, "SECO1=", 1);
        SetAll(mirrored, "SECO2=", 1);
        if (marks == 1)
            SetAll(mirrored, "NS=", 2);
    } else if (marks == 2) { // channel: the image first
        SetAll(mirrored, "SECO1=", 1);
        SetAll(first, "SECO2=", 1);
    }
    TOLines pair = CreateCompositeSecOlines(TOLinesSet{TOLines(), first, mirrored});
    if (pair.size() > 1)
        SetLineAngleBracketText(pair[1], QStringLiteral("双") + name);
    return pair;
}

void Finish(TOLines& single, int count, double spacing, int marks, const QString& name, TOLines& result)
{
    if (single.size() < 2) {
        result.clear();
        return;
    }
    if (count == 2) {
        result = MakePair(single, spacing, marks, name);
        return;
    }
    SetLineAngleBracketText(single[1], name);
    result = single;
}

double Mm(const QString& text, const char* key) { return GetSteelSpecValue(text, QString::fromLatin1(key)) / 1000; }

TOLines AngleOutline(const P& o, double horizontal, double vertical, double t, double r)
{
    return FilletedOutline({o,
                            {o.X + horizontal, o.Y},
                            {o.X + horizontal, o.Y + t},
                            {o.X + t, o.Y + t},
                            {o.X + t, o.Y + vertical},
                            {o.X, o.Y + vertical}},
                           {0, 0, r / 3, r, r / 3, 0});
}

TOLines RectangleOutline(const P& o, double w, double h)
{
    return TOLines{TLine(), GetLineFromTwoPoint(o, {o.X + w, o.Y}),
                   GetLineFromTwoPoint({o.X + w, o.Y}, {o.X + w, o.Y + h}),
                   GetLineFromTwoPoint({o.X + w, o.Y + h}, {o.X, o.Y + h}), GetLineFromTwoPoint({o.X, o.Y + h}, o)};
}

} // namespace

void CreateIBeamSecOlines(const TUserDefPoint& base, int index, int count, double spacing, TOLines& result)
{
    QString name, text;
    GetIBeamSpec(index, name, text);
    const double h = Mm(text, "A="), b = Mm(text, "B="), tw = Mm(text, "C="), t = Mm(text, "D="), r = Mm(text, "Z="),
                 r1 = Mm(text, "F=");
    if (name.isEmpty() || h <= 0 || b <= 0) {
        result.clear();
        return;
    }
    // The inner flange faces pass through the quarter points of the flange
    // outstand, where the mean thickness is measured.
    const double x0 = base.X, y0 = base.Y, ds = (b - tw) / 4 * kIBeamFlangeSlope;
    const double yTopToe = y0 + h - t + ds, yTopRoot = y0 + h - t - ds;
    const double yBotToe = y0 + t - ds, yBotRoot = y0 + t + ds;
    const double hb = b / 2, hw = tw / 2, ym = y0 + h / 2;
    TOLines outline = FilletedOutline({{x0, y0},
                                       {x0 + hb, y0},
                                       {x0 + hb, yBotToe},
                                       {x0 + hw, yBotRoot},
                                       {x0 + hw, ym},
                                       {x0 + hw, yTopRoot},
                                       {x0 + hb, yTopToe},
                                       {x0 + hb, y0 + h},
                                       {x0, y0 + h},
                                       {x0 - hb, y0 + h},
                                       {x0 - hb, yTopToe},
                                       {x0 - hw, yTopRoot},
                                       {x0 - hw, ym},
                                       {x0 - hw, yBotRoot},
                                       {x0 - hb, yBotToe},
                                       {x0 - hb, y0}},
                                      {0, 0, r1, r, 0, r, r1, 0, 0, 0, r1, r, 0, r, r1, 0});
    TOLines single = SectionOf(outline);
    Finish(single, count, spacing, 1, name, result);
}

void CreateChannelSecOlines(const TUserDefPoint& base, int index, int count, double spacing, TOLines& result)
{
    QString name, text;
    GetChannelSteelSpec(index, name, text);
    const double h = Mm(text, "h="), b = Mm(text, "b="), tw = Mm(text, "d="), t = Mm(text, "t="), r = Mm(text, "r=");
    if (name.isEmpty() || h <= 0 || b <= 0) {
        result.clear();
        return;
    }
    const double x0 = base.X, y0 = base.Y, ds = (b - tw) / 2 * kChannelFlangeSlope, r1 = r / 2;
    TOLines outline = FilletedOutline({{x0, y0},
                                       {x0 + b, y0},
                                       {x0 + b, y0 + t - ds},
                                       {x0 + tw, y0 + t + ds},
                                       {x0 + tw, y0 + h / 2},
                                       {x0 + tw, y0 + h - t - ds},
                                       {x0 + b, y0 + h - t + ds},
                                       {x0 + b, y0 + h},
                                       {x0, y0 + h},
                                       {x0, y0 + h / 2}},
                                      {0, 0, r1, r, 0, r, r1, 0, 0, 0});
    TOLines single = SectionOf(outline);
    Finish(single, count, spacing, 2, name, result);
}

void CreateHBeamSecOlines(const TUserDefPoint& base, int index, int count, double spacing, TOLines& result)
{
    QString name, text;
    GetHBeamSpec(index, name, text);
    // "H" h × b × tw × tf × r
    const QStringList parts = name.mid(1).split(QChar(0x00D7));
    if (parts.size() != 5) {
        result.clear();
        return;
    }
    const double h = parts[0].toDouble() / 1000, b = parts[1].toDouble() / 1000, tw = parts[2].toDouble() / 1000,
                 tf = parts[3].toDouble() / 1000, r = parts[4].toDouble() / 1000;
    const double x0 = base.X, y0 = base.Y, wl = x0 + (b - tw) / 2, wr = x0 + (b + tw) / 2;
    TOLines outline = FilletedOutline({{x0, y0},
                                       {x0 + b, y0},
                                       {x0 + b, y0 + tf},
                                       {wr, y0 + tf},
                                       {wr, y0 + h - tf},
                                       {x0 + b, y0 + h - tf},
                                       {x0 + b, y0 + h},
                                       {x0, y0 + h},
                                       {x0, y0 + h - tf},
                                       {wl, y0 + h - tf},
                                       {wl, y0 + tf},
                                       {x0, y0 + tf}},
                                      {0, 0, 0, r, r, 0, 0, 0, 0, r, r, 0});
    TOLines single = SectionOf(outline);
    Finish(single, count, spacing, 3, name, result);
}

void CreateEqualAngleSecOlines(const TUserDefPoint& base, int index, int count, double spacing, TOLines& result)
{
    QString name, text;
    GetEqualAngleSpec(index, name, text);
    const double a = Mm(text, "A="), t = Mm(text, "B="), r = Mm(text, "C=");
    if (name.isEmpty() || a <= 0 || t <= 0) {
        result.clear();
        return;
    }
    TOLines single = SectionOf(AngleOutline(base, a, a, t, r));
    Finish(single, count, spacing, 0, name, result);
}

void CreateUnequalAngleSecOlines(const TUserDefPoint& base, int index, int count, bool longLegHorizontal,
                                 double spacing, TOLines& result)
{
    QString name, text;
    GetUnequalAngleSpec(index, name, text);
    const double L = Mm(text, "A="), S = Mm(text, "B="), t = Mm(text, "C="), r = Mm(text, "D=");
    if (name.isEmpty() || L <= 0 || S <= 0 || t <= 0) {
        result.clear();
        return;
    }
    TOLines single = SectionOf(longLegHorizontal ? AngleOutline(base, L, S, t, r) : AngleOutline(base, S, L, t, r));
    Finish(single, count, spacing, 0, name, result);
}

TOLines CreateSteelShapeSecOlines(int type, int index, int count, const TUserDefPoint& base, double spacing)
{
    const TUserDefPoint p = base;
    TOLines res;
    switch (type) {
    case sstIBeam: CreateIBeamSecOlines(p, index, count, spacing, res); break;
    case sstChannel: CreateChannelSecOlines(p, index, count, spacing, res); break;
    case sstEqualAngle: CreateEqualAngleSecOlines(p, index, count, spacing, res); break;
    case sstHBeam: CreateHBeamSecOlines(p, index, count, spacing, res); break;
    case sstUnequalAngleLongHorizontal:
    case sstUnequalAngleLongVertical:
        CreateUnequalAngleSecOlines(p, index, count, type == sstUnequalAngleLongHorizontal, spacing, res);
        break;
    default: return {};
    }
    if (res.size() > 1) {
        SetValue(res[1], "xgLx=", type);
        SetValue(res[1], "xgGg=", index);
        SetValue(res[1], "nSec=", count);
    }
    return res;
}

void SetSecDefinitionKeys(TLine& line, double nSec, double jianJu, double code, double index, double w1, double h1,
                          double w2, double h2)
{
    SetValue(line, "nSec=", nSec);
    SetValue(line, "JianJu=", jianJu);
    SetValue(line, "xgLx=", code);
    SetValue(line, "xgGg=", index);
    SetValue(line, "W1=", w1);
    SetValue(line, "H1=", h1);
    SetValue(line, "W2=", w2);
    SetValue(line, "H2=", h2);
}

namespace {

// The section values of a part. A plain outline's are taken from the outline
// itself: the stored keys carry 8 decimals of I × 1000 and 4 of the
// centroid, too coarse to add up to the composite's own 8 decimals.
TSectionData PartValues(const TOLines& part)
{
    TSectionData d = GetSectionDataOfSecOlines(part);
    if (GetLineValue(part[1], QStringLiteral("COM=")) == 1)
        return d;
    TOLinesSet loops = GetOlinesClosedLoops(part);
    if (loops.size() < 2)
        return d;
    const TOlinesLimit box = GetOlinesLimit(part);
    const TAiyixycxc p = GetOlinesSetAiyixycxc(loops, box.MinX, box.MinY);
    if (!(p.area > 0) || std::abs(p.area - d.Area) > 1e-7 + 1e-6 * d.Area)
        return d; // not the outline the keys were made from
    d.Area = p.area;
    d.Iyc = p.Iyc;
    d.Ixc = p.Ixc;
    d.secYx = p.yc;
    d.secYs = box.MaxY - box.MinY - p.yc;
    d.xc = p.xc;
    return d;
}

} // namespace

TOLines CreateCompositeSecOlines(const TOLinesSet& set)
{
    TOLinesSet parts{TOLines()};
    for (qsizetype i = 1; i < set.size(); ++i)
        if (set[i].size() > 1)
            parts.append(set[i]);
    if (parts.size() < 2)
        return {};
    TOLines o = MergeOlinesSetByTag1(parts);
    const TOlinesLimit box = GetOlinesLimit(o);
    const double H = RoundToDigits(box.MaxY - box.MinY, 5), Xb = box.MinX, Yb = box.MinY;
    struct Part
    {
        TSectionData d;
        double x, y;
    };
    QList<Part> ps;
    double A = 0, ay = 0, ax = 0;
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const TOlinesLimit l = GetOlinesLimit(parts[i]);
        ps.append({PartValues(parts[i]), l.MinX, l.MinY});
        const Part& p = ps.last();
        A += p.d.Area;
        ay += p.d.Area * (p.d.secYx + p.y - Yb);
        ax += p.d.Area * (p.d.xc + p.x - Xb);
    }
    if (A <= 0)
        return {};
    const double yc = ay / A, xc = ax / A;
    double Iyc = 0, Ixc = 0;
    for (const Part& p : ps) {
        const double dy = p.d.secYx + p.y - (Yb + yc), dx = p.d.xc + p.x - (Xb + xc);
        Iyc += p.d.Iyc + p.d.Area * dy * dy;
        Ixc += p.d.Ixc + p.d.Area * dx * dx;
    }
    TLine& h = o[1];
    SetValue(h, "area=", A);
    SetValue(h, "Ixc=", Ixc * kCompositeMomentScale);
    SetValue(h, "Iyc=", Iyc * kCompositeMomentScale);
    SetValue(h, "secYx=", yc);
    SetValue(h, "secYs=", H - yc);
    SetValue(h, "secXc=", xc);
    SetValue(h, "x0=", xc);
    SetValue(h, "U=", kCompositeMomentScale);
    SetOlinesUseTypeExceptTextAndArrow(kSectionKind, o);
    SetOlinesLineColor(0x008000, o);
    SetValue(h, "COM=", 1);
    return o;
}

namespace {
TOLines Combined(int kind, int index, int count, double spacing, double h2, double w2, double h1, double w1, int duiQ,
                 bool withMarks)
{
    TOLines first;
    if (kind == 1)
        CreateIBeamSecOlines({0, 0}, index, 1, 0, first);
    else if (kind == 2)
        CreateChannelSecOlines({0, 0}, index, 1, 0, first);
    else if (kind == 3)
        CreateHBeamSecOlines({0, 0}, index, 1, 0, first);
    if (first.size() < 2 || (count != 1 && count != 2))
        return {};
    const double w = BoxWidth(first);
    TOLines copy;
    if (count == 2) {
        copy = MoveOlinesByOffset(first, spacing + w, 0);
        if (kind == 2) {
            if (duiQ == 1) {
                const TOlinesLimit l = GetOlinesLimit(copy);
                copy = GetMirrorOlines(copy, GetLineFromTwoPoint({l.MaxX, 0}, {l.MaxX, 1}));
            } else {
                const TOlinesLimit l = GetOlinesLimit(first);
                first = GetMirrorOlines(first, GetLineFromTwoPoint({l.MinX, 0}, {l.MinX, 1}));
            }
            const TOlinesLimit lf = GetOlinesLimit(first), lc = GetOlinesLimit(copy);
            copy = MoveOlines(copy, {lc.MinX, lc.MaxY}, {lf.MaxX + spacing, lf.MaxY});
        }
    }
    TOLines joint = ConcatOlines(first, copy);
    const TOlinesLimit jl = GetOlinesLimit(joint);
    const double mx = (jl.MinX + jl.MaxX) / 2;
    // Each plate stands on its own sizes: a bottom plate without a top plate is kept.
    TOLines top, bottom;
    if (w1 != 0 || h1 != 0)
        top = SectionOf(RectangleOutline({mx - w1 / 2, jl.MaxY}, w1, h1));
    if (w2 != 0 || h2 != 0)
        bottom = SectionOf(RectangleOutline({mx - w2 / 2, jl.MinY - h2}, w2, h2));
    TOLinesSet pieces{TOLines()};
    const auto add = [&](TOLines piece, const char* mark) {
        if (piece.size() < 2)
            return;
        if (count == 2 && withMarks)
            SetAll(piece, mark, 1);
        pieces.append(piece);
    };
    add(SectionOf(first), "SECO1=");
    add(count == 2 ? SectionOf(copy) : TOLines(), "SECO2=");
    add(top, "PLATEO1=");
    add(bottom, "PLATEO2=");
    TOLines res = CreateCompositeSecOlines(pieces);
    if (res.size() < 2)
        return {};
    TLine& h = res[1];
    SetSecDefinitionKeys(h, count, spacing, kind, index, w1, h1, w2, h2);
    SetValue(h, "DuiQ=", duiQ);
    return res;
}
} // namespace

TOLines CreateCombinedSteelSecOlines(int kind, int index, int count, double spacing, double h2, double w2, double h1,
                                     double w1, int duiQ)
{
    return Combined(kind, index, count, spacing, h2, w2, h1, w1, duiQ, true);
}

TOLines CreateCombinedSteelSecOlinesEqualPlates(int kind, int index, int count, double spacing, double plateH,
                                                double plateW, int duiQ)
{
    if (kind != 1 && kind != 2)
        return {};
    return Combined(kind, index, count, spacing, plateH, plateW, plateH, plateW, duiQ, false);
}

namespace {
void SimpleKeys(TOLines& o, int code, double w1, double h1, bool withH1)
{
    if (o.size() < 2)
        return;
    TLine& h = o[1];
    SetValue(h, "xgLx=", code);
    SetValue(h, "W1=", w1);
    if (withH1)
        SetValue(h, "H1=", h1);
    SetValue(h, "nSec=", 1);
    SetValue(h, "uQ=", GetLineValue(h, QStringLiteral("uQ=")));
}
} // namespace

TOLines CreateRectangleSecOlines(double height, double width)
{
    TOLines o = SectionOf(RectangleOutline({0, 0}, width, height));
    SimpleKeys(o, 502, width, height, true);
    return o;
}

TOLines CreateCircleSecOlines(double diameter)
{
    TOLines o = SectionOf(TOLines{TLine(), CreateCircleLine({0, 0}, diameter / 2)});
    SimpleKeys(o, 500, diameter, 0, false);
    return o;
}

TOLines CreateSteelTubeSecOlines(double t, double d)
{
    TOLines outline{TLine(), CreateCircleLine({0, 0}, d / 2)};
    // A wall of half the diameter or more leaves no hole.
    if (d / 2 - t > 1e-6)
        outline.append(CreateCircleLine({0, 0}, d / 2 - t));
    TOLines o = SectionOf(outline);
    if (o.size() < 2)
        return o;
    SetAll(o, "isSymbol=", 8);
    SetOlinesLineColor(0x0000FF, o);
    SetOlinesUseTypeExceptTextAndArrow(kSectionKind, o);
    SimpleKeys(o, 501, d, t, true);
    // The keys follow "isSymbol=" on line 1 as on the other lines.
    return o;
}

TOLines CreateBoxOutlineOlines(const TUserDefPoint& base, double e, double d, double c, double b, int type)
{
    const double x0 = base.X, y0 = base.Y;
    TOLines o{TLine()};
    if (type == 0) {
        const auto roundEnded = [&](double x, double w) {
            o.append(GetArcOfThreePoints({x, y0}, {x + w / 2, y0 + w / 2}, {x + w, y0}));
            o.append(GetLineFromTwoPoint({x + w, y0}, {x + w, y0 - d}));
            o.append(GetArcOfThreePoints({x + w, y0 - d}, {x + w / 2, y0 - d - w / 2}, {x, y0 - d}));
            o.append(GetLineFromTwoPoint({x, y0 - d}, {x, y0}));
        };
        roundEnded(x0, e);
        if (c != 0)
            roundEnded(x0 + c, e - 2 * c);
        return o;
    }
    if (type == 1 || type == 2) {
        o = RectangleOutline({x0 + e, y0}, e, d);
        if (type == 1 && c != 0 && b != 0)
            o.append(RectangleOutline({x0 + e + c, y0 + b}, e - 2 * c, d - 2 * b).mid(1));
        return o;
    }
    return {};
}
