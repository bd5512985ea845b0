#include "piers/TieLuMoBan.h"

#include "piers/QHJGWClass.h"

#include "alignment/SurveyServices.h"

#include "edit/OlinesEdit.h"
#include "frames/BoundFrames.h"
#include "kernel/ArcShapes.h"
#include "kernel/CanvasDraw.h"
#include "kernel/LineOffset.h"
#include "kernel/TextDraw.h"
#include "kernel/TextObjects.h"
#include "kinds/ObjectTypeName.h"
#include "objects/GeoEquality.h"
#include "pagestore/PageStoreUpdates.h"
#include "place/OlinesPlace.h"
#include "plot/PlotLine.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineTransform.h"
#include "lines/OlinesChains.h"
#include "lines/OlinesIntersections.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPoints.h"
#include "objects/GeoPrimitives.h"
#include "objects/ObjectUtils.h"
#include "objects/SmallGeometry.h"
#include "records/CalcWarnings.h"
#include "sections/ClosedOutlines.h"
#include "records/GEOUnit.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <cmath>

namespace {

QString Key(const char* k) { return QString::fromLatin1(k); }
void Put(TLine& l, const QString& k, const QString& v) { Parse(l.lineStr, k, v); }
void Put(TLine& l, const char* k, const QString& v) { Parse(l.lineStr, Key(k), v); }
void PutFixed(TLine& l, const QString& k, double v) { Parse(l.lineStr, k, FormatFixed(v, 15)); }
void PutFixed(TLine& l, const char* k, double v) { PutFixed(l, Key(k), v); }
QString Indexed(const char* k, int i) { return Key(k) + QString::number(i) + QLatin1Char('='); }

void MarkAll(TOLines& o, const QString& key, int value)
{
    for (qsizetype i = 1; i < o.size(); ++i)
        Parse(o[i].lineStr, key, QString::number(value));
}

// The crossings of the axis with an outline, coincident points once.
TPointsSet Crossings(const TLine& axis, const TOLines& outline)
{
    TPointsSet points;
    GetLineOlinesCrossPoints(axis, outline, points);
    return points;
}

qsizetype Count(const TPointsSet& p) { return p.isEmpty() ? 0 : p.size() - 1; }

// Crossings in axis order: a chain from the lowest point ("Mode=" 1), or
// from left to right without repeats.
TPointsSet Ordered(const TPointsSet& points, int mode)
{
    TPointsSet sorted;
    if (mode == 1)
        GetChainedPointsSet(points, sorted);
    else
        GetArrangedNoSamePointsSet(points, sorted);
    return sorted;
}

double Along(const TUserDefPoint& p, int mode) { return mode == 1 ? p.Y : p.X; }

bool SharesSide(const TOLines& a, const TOLines& b)
{
    for (qsizetype i = 1; i < a.size(); ++i)
        for (qsizetype k = 1; k < b.size(); ++k)
            if (IsGeometricSameLine(a[i], b[k]))
                return true;
    return false;
}

void AppendAll(TOLines& o, const TOLines& other)
{
    for (qsizetype i = 1; i < other.size(); ++i)
        AppendLineToOlinesKeepZero(o, other[i]);
}

} // namespace

void TTieLuMoBan::TransferMoBanProperties(TLine& Source, TLine& Target)
{
    struct Row
    {
        const char* key;
        char kind; // r real, i integer, t text, b Boolean
    };
    static const Row rows[] = {
        {"cenPtX=", 'r'},       {"cenPtY=", 'r'}, {"Mode=", 'i'},  {"MBName=", 't'}, {"IsCalculateCircle=", 'b'},
        {"IsShowPtName=", 'b'}, {"Angle=", 't'},  {"Force=", 'i'}, {"TextH=", 'r'},  {"ShowMBName=", 'b'},
        {"MBMode=", 'i'},       {"W=", 'r'},      {"H=", 'r'}};
    for (const Row& r : rows) {
        const QString key = Key(r.key);
        const QString& s = Source.lineStr;
        QString value;
        switch (r.kind) {
        case 'r': value = FormatFixed(GetDouble(s, key, 0), 15); break;
        case 'i': value = QString::number(qint64(std::trunc(GetDouble(s, key, 0)))); break;
        case 'b': value = GetBoolean(s, key, false) ? QStringLiteral("-1") : QStringLiteral("0"); break;
        default: value = GetString(s, key, QString()); break;
        }
        Parse(Target.lineStr, key, value);
        DeleteKey(Source.lineStr, key);
    }
    Target.pageName = Source.pageName;
}

TOLines TTieLuMoBan::GetDianShiArgumentsOlines(TOLinesSet& DianShiOlinesSet, const TLine& ZhouLine, int Mode,
                                               const TUserDefPoint& BasePt)
{
    TOLines measured;
    for (qsizetype e = 1; e < DianShiOlinesSet.size(); ++e) {
        TOLines& pad = DianShiOlinesSet[e];
        MarkAll(pad, QStringLiteral("DianShi11="), int(e));
        const TUserDefRect box = TOlinesHelper::GetLimit(pad);
        const TUserDefPoint mid{(box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2};
        const double width = Mode == 0 ? box.Right - box.Left : box.Top - box.Bottom;
        const TLine across = Mode == 0 ? GetVerticalLineOfPoint(mid, 10000) : GetHorizontalLineOfPoint(mid, 10000);
        double dis = 0;
        try {
            const TUserDefPoint c = GetExtendedLinesCrossPoint(across, ZhouLine);
            dis = Mode == 0 ? c.X - BasePt.X : c.Y - BasePt.Y;
        } catch (const TarvolaError&) {
            // An axis parallel to the cut gives no position.
        }
        TLine rec = GetLineFromTwoPoint(mid, {mid.X + 1, mid.Y});
        PutFixed(rec, "W=", width);
        PutFixed(rec, "Dis=", dis);
        AppendLineToOlinesKeepZero(measured, rec);
    }
    TOLines distinct;
    QList<bool> taken(measured.size(), false);
    int n = 0;
    for (qsizetype i = 1; i < measured.size(); ++i) {
        if (taken[i])
            continue;
        ++n;
        const QString w = GetString(measured[i].lineStr, QStringLiteral("W=")),
                      d = GetString(measured[i].lineStr, QStringLiteral("Dis="));
        for (qsizetype k = i; k < measured.size(); ++k)
            if (!taken[k] && GetString(measured[k].lineStr, QStringLiteral("W=")) == w &&
                GetString(measured[k].lineStr, QStringLiteral("Dis=")) == d) {
                taken[k] = true;
                MarkAll(DianShiOlinesSet[k], QStringLiteral("DianShi="), n);
            }
        AppendLineToOlinesKeepZero(distinct, measured[i]);
    }
    return distinct;
}

TOLines TTieLuMoBan::ProcessOlinesForLiMian(TOLines& Olines, TLine& ArgumentLine, int MBtype)
{
    return MeasurePlan(Olines, ArgumentLine, MBtype, false);
}

TLine TTieLuMoBan::GetLiMianArgumentsLineFromPMOLines(const TOLines& Olines, int MBType)
{
    TOLines copy = Olines;
    TLine arg;
    MeasurePlan(copy, arg, MBType, true);
    return arg;
}

TOLines TTieLuMoBan::MeasurePlan(TOLines& Olines, TLine& ArgumentLine, int MBtype, bool argumentsOnly)
{
    if (Olines.size() < 2 || MBtype < 1 || MBtype > 3)
        return {};
    TUserDefPoint base;
    TOLines own;
    GetOlinesCenPoint(Olines, base, own);
    const TOLines outlineCopy = own;
    const TLine& first = Olines[1];
    const int mode = int(std::trunc(GetDouble(first.lineStr, QStringLiteral("Mode="), 0)));
    const TUserDefRect box = TOlinesHelper::GetLimit(own);
    const TUserDefPoint place{box.Right + 5 * GetDouble(first.lineStr, QStringLiteral("TextH="), 0), box.Top};

    // The axis of the plan as it came; without one nothing is measured.
    TUserDefPoint axisBase;
    const TOLines axes = TQHJGWClass::GetZhouLineOfQHJGWOLines(outlineCopy, axisBase);
    if (axes.size() < 2)
        return {};
    const TLine axis = ExtendLine(axes[1], 1000, 1000);

    TLine saved = GetLineFromTwoPoint({0, 0}, {10, 0});
    TransferMoBanProperties(Olines[1], saved);
    const double bw = box.Right - box.Left, bh = box.Top - box.Bottom;
    PutFixed(saved, "W=", mode == 1 ? bw : bh);
    PutFixed(saved, "H=", mode == 1 ? bh : bw);

    // The outline without its circles and old part marks, its closed
    // polygons, and the lines that belong to neither.
    TOLines outline, circles;
    const TOLines& measured = argumentsOnly ? Olines : own;
    for (qsizetype i = 1; i < measured.size(); ++i) {
        TLine l = measured[i];
        if (IsCircleLine(l)) {
            AppendLineToOlinesKeepZero(circles, l);
            continue;
        }
        for (const char* k : {"ChengTai=", "DunJing=", "DingMao=", "DianShi=", "DianShi11="})
            DeleteKey(l.lineStr, Key(k));
        AppendLineToOlinesKeepZero(outline, l);
    }
    TOLinesSet polygons = GetClosedPolygonsOfOlines(outline);
    TOLines freeLines;
    for (qsizetype i = 1; i < Olines.size(); ++i) {
        const TLine& l = Olines[i];
        bool used = false;
        for (qsizetype p = 1; p < polygons.size() && !used; ++p)
            for (qsizetype k = 1; k < polygons[p].size() && !used; ++k)
                used = IsGeometricSameLine(polygons[p][k], l);
        for (qsizetype c = 1; c < circles.size() && !used; ++c)
            used = IsGeometricSameLine(circles[c], l);
        if (!used)
            AppendLineToOlinesKeepZero(freeLines, l);
    }
    for (qsizetype p = 1; p < polygons.size(); ++p)
        PutFixed(polygons[p][1], "Area=", GetArrangedClosedOlinesArea(polygons[p]));
    SortOlinesSetByLineStr(polygons, QStringLiteral("Area="), 1, 1);

    TLine arg = ArgumentLine;
    Put(arg, "Type=", QString::number(MBtype));
    const double baseAlong = Along(base, mode);
    TOLines result;

    if (MBtype == 1) {
        int layer = 0, unmeasured = 0;
        for (qsizetype p = 1; p < polygons.size(); ++p) {
            const TPointsSet x = Crossings(axis, polygons[p]);
            if (Count(x) != 2) {
                // Kept in the template, only not measured as a cap layer.
                ++unmeasured;
                AppendAll(result, polygons[p]);
                continue;
            }
            ++layer;
            Put(arg, Indexed("ChengTaiH", layer), QStringLiteral("2"));
            PutFixed(arg, Indexed("ChengTaiW", layer), GetDistanceOfTwoPoint(x[1], x[2]));
            PutFixed(arg, Indexed("ChengTaiDis", layer), std::min(Along(x[1], mode), Along(x[2], mode)) - baseAlong);
            MarkAll(polygons[p], QStringLiteral("ChengTai="), layer);
            AppendAll(result, polygons[p]);
        }
        Put(arg, "ChengTaiCount=", QString::number(layer));
        if (unmeasured > 0 && !argumentsOnly)
            CalcWarning(QStringLiteral("基础模板中有%1个闭合轮廓与纵轴的交点不是两个，未计为承台层，已保留在模板中")
                            .arg(unmeasured));
        if (circles.size() > 1) {
            const TOLines rows = mode == 1 ? TQHJGWClass::GetZhuangHorOLines(outlineCopy, 1000)
                                           : TQHJGWClass::GetZhuangVerOLines(outlineCopy, 1000);
            const TPointsSet x = Crossings(axis, rows);
            if (Count(x) > 0) {
                Put(arg, "ZhuangCount=", QString::number(Count(x)));
                PutFixed(arg, "ZhuangR=", 2 * std::fabs(circles[1].r));
                for (qsizetype i = 1; i < x.size(); ++i)
                    PutFixed(arg, Indexed("ZhuangDis", int(i)), Along(x[i], mode) - baseAlong);
            }
        }
        MarkAll(circles, QStringLiteral("ZhuangJi="), 1);
    } else if (MBtype == 2) {
        if (polygons.size() < 2)
            return {};
        TOLines& body = polygons[1];
        const TPointsSet x = Ordered(Crossings(axis, body), mode);
        if (argumentsOnly ? Count(x) == 2 : Count(x) >= 2) {
            Put(arg, "H=", QStringLiteral("8"));
            const TUserDefPoint &a = x[1], &b = x[x.size() - 1];
            PutFixed(arg, "W=", GetDistanceOfTwoPoint(a, b));
            PutFixed(arg, "Dis=", std::min(Along(a, mode), Along(b, mode)) - baseAlong);
            Put(arg, "N=", QStringLiteral("25"));
            if (!argumentsOnly)
                Put(arg, "N1=", QStringLiteral("25"));
            MarkAll(body, QStringLiteral("DunJing="), 1);
        }
        AppendAll(result, body);
        // The other outlines (a void, a drawn tray) stay in the template.
        for (qsizetype p = 2; p < polygons.size(); ++p)
            AppendAll(result, polygons[p]);
    } else {
        if (polygons.size() < 2)
            return {};
        PutFixed(arg, "ZhiZuoH=", 3.91);
        const qsizetype ia = polygons.size() - 1;
        TOLines capA = polygons[ia];
        const qsizetype ib = ia - 1;
        const bool second = ib >= 1 && SharesSide(capA, polygons[ib]);
        double wa = 0, da = 0, wb = 0, db = 0;
        const TPointsSet xa = Ordered(Crossings(axis, capA), mode);
        if (Count(xa) >= 2) {
            wa = GetDistanceOfTwoPoint(xa[1], xa[xa.size() - 1]);
            da = Along(xa[1], mode) - baseAlong;
        }
        int partA = 1;
        const qsizetype pads = second ? ib : ia; // polygons 1 .. pads - 1 remain
        if (second) {
            TOLines capB = polygons[ib];
            const TPointsSet xb = Ordered(Crossings(axis, capB), mode);
            if (Count(xb) >= 2) {
                Put(arg, "IsDoubleDingMao=", QStringLiteral("-1"));
                wb = GetDistanceOfTwoPoint(xb[1], xb[xb.size() - 1]);
                db = Along(xb[1], mode) - baseAlong;
                const int partB = da >= db ? 1 : 2;
                partA = 3 - partB;
                MarkAll(capB, QStringLiteral("DingMao="), partB);
                PutFixed(arg, partB == 1 ? "W1=" : "W2=", wb);
                PutFixed(arg, partB == 1 ? "Dis1=" : "Dis2=", db);
                PutFixed(arg, partB == 1 ? "H1=" : "H2=", 0.5);
            }
            AppendAll(result, capB);
        }
        MarkAll(capA, QStringLiteral("DingMao="), partA);
        PutFixed(arg, partA == 1 ? "W1=" : "W2=", wa);
        PutFixed(arg, partA == 1 ? "Dis1=" : "Dis2=", da);
        PutFixed(arg, partA == 1 ? "H1=" : "H2=", 0.5);
        AppendAll(result, capA);
        TOLinesSet padSet{TOLines()};
        for (qsizetype p = 1; p < pads; ++p)
            padSet.append(polygons[p]);
        const TOLines distinct = GetDianShiArgumentsOlines(padSet, axis, mode, base);
        const qsizetype nPads = distinct.isEmpty() ? 0 : distinct.size() - 1;
        Put(arg, "DianShiCount=", QString::number(nPads));
        for (qsizetype i = 1; i <= nPads; ++i) {
            PutFixed(arg, Indexed("DianShiW", int(i)), GetDouble(distinct[i].lineStr, QStringLiteral("W="), 0));
            PutFixed(arg, Indexed("DianShiDis", int(i)), GetDouble(distinct[i].lineStr, QStringLiteral("Dis="), 0));
            PutFixed(arg, Indexed("DianShiH", int(i)), 0.35);
        }
        for (qsizetype p = 1; p < padSet.size(); ++p)
            AppendAll(result, padSet[p]);
        PutFixed(arg, "DingMaoH=", 1.4);
        // The arguments alone take the standard tray width.
        if (argumentsOnly) {
            PutFixed(arg, "DingMaoW=", 2.3);
        } else {
            TOLines bottomFace;
            for (qsizetype i = 1; i < Olines.size(); ++i)
                if (std::trunc(GetDouble(Olines[i].lineStr, QStringLiteral("DingMaoDi="), 0)) == 1)
                    AppendLineToOlinesKeepZero(bottomFace, Olines[i]);
            const TPointsSet xt = Ordered(Crossings(axis, bottomFace), mode);
            if (Count(xt) < 2) {
                PutFixed(arg, "DingMaoW=", wa + wb);
                Put(arg, "DingMaoDis=", QStringLiteral("0"));
            } else {
                const TUserDefPoint &a = xt[1], &b = xt[xt.size() - 1];
                PutFixed(arg, "DingMaoW=", GetDistanceOfTwoPoint(a, b));
                PutFixed(arg, "DingMaoDis=", std::min(Along(a, mode), Along(b, mode)) - baseAlong);
            }
        }
    }
    AppendAll(result, circles);
    AppendAll(result, freeLines);
    if (result.size() < 2)
        return {};
    TransferMoBanProperties(saved, result[1]);
    arg.SetPoint(0, place);
    ArgumentLine = arg;
    return result;
}

// ---- elevations --------------------------------------------------------------------------------

namespace {

constexpr TColor kBlue = 0xFF0000;
constexpr TColor kGreen = 0x8000;
constexpr TColor kRed = 255;
constexpr TColor kMagenta = 0xFF00FF;
constexpr double kMarkerRadius = 0.005;

double Num(const TLine& l, const QString& k, double def = 0) { return GetDouble(l.lineStr, k, def); }
double Num(const TLine& l, const char* k, double def = 0) { return GetDouble(l.lineStr, Key(k), def); }
int Whole(const TLine& l, const char* k, double def = 0) { return int(std::trunc(Num(l, k, def))); }

TLine Seg(double x1, double y1, double x2, double y2) { return GetLineFromTwoPoint({x1, y1}, {x2, y2}); }

// A rectangle from its corner (x, y) with width w and height h (either may be negative).
TOLines Rect(double x, double y, double w, double h)
{
    return CreateRectOlines({std::min(x, x + w), std::min(y, y + h)}, std::fabs(w), std::fabs(h));
}

TLine Marker(double x, double y, bool base = false)
{
    TLine c = CreateCircleLine({x, y}, kMarkerRadius);
    c.lsDeleted = true;
    if (base)
        Put(c, "IsCenPtLine=", QStringLiteral("1"));
    return c;
}

bool IsBaseMarker(const TLine& l) { return std::trunc(Num(l, "IsCenPtLine=")) == 1; }

// The break symbol along a horizontal line.
TOLines BreakSymbol(const TLine& line) { return GetBreakLineOlines(line, 0.3, 0.4); }

TLine BottomEdge(const TOLines& o)
{
    const TUserDefRect r = TOlinesHelper::GetLimit(o);
    return Seg(r.Left, r.Bottom, r.Right, r.Bottom);
}

double Top(const TOLines& o) { return TOlinesHelper::GetLimit(o).Top; }

void FoundationLayers(const TLine& arg, TOLines* drawn, TOLinesSet* set, TOLines* markers, double& level)
{
    const int count = Whole(arg, "ChengTaiCount=");
    level = 0;
    for (int i = 1; i <= count; ++i) {
        const double h = Num(arg, Indexed("ChengTaiH", i));
        level -= h;
        if (markers)
            AppendLineToOlinesKeepZero(*markers, Marker(0, level));
        const TOLines r = Rect(Num(arg, Indexed("ChengTaiDis", i)), level, Num(arg, Indexed("ChengTaiW", i)), h);
        if (drawn)
            AppendAll(*drawn, r);
        if (set)
            AppendOlinesToSet(r, *set);
    }
}

TOLines FoundationElevation(const TLine& arg, bool broken, TOLines& markers)
{
    TOLines drawn;
    AppendLineToOlinesKeepZero(markers, Marker(0, 0, true));
    double b = 0;
    FoundationLayers(arg, &drawn, nullptr, &markers, b);
    const double r = Num(arg, "ZhuangR="), len = Num(arg, "ZhuangH=");
    AppendLineToOlinesKeepZero(markers, Marker(0, b - len));
    const int rows = Whole(arg, "ZhuangCount=");
    TOLines piles;
    for (int i = 1; i <= rows; ++i) {
        const double x = Num(arg, Indexed("ZhuangDis", i)) - r / 2;
        if (broken) {
            for (const TLine& l : {Seg(x, b - 6, x, b - 4), Seg(x, b - 6, x + r, b - 6),
                                   Seg(x + r, b - 6, x + r, b - 4), Seg(x, b - 3, x, b), Seg(x + r, b - 3, x + r, b)})
                AppendLineToOlinesKeepZero(piles, l);
        } else {
            AppendAll(piles, Rect(x, b, r, -len));
        }
    }
    AppendAll(drawn, piles);
    if (broken && piles.size() > 1) {
        const TLine lower = MoveLineByOffset(ExtendLine(BottomEdge(piles), 1, 1), 0, 2);
        AppendAll(drawn, BreakSymbol(lower));
        AppendAll(drawn, BreakSymbol(MoveLineByOffset(lower, 0, 1)));
    }
    return drawn;
}

TOLines PierElevation(const TLine& arg, bool broken, TOLines& markers)
{
    const double w = Num(arg, "W="), h0 = Num(arg, "H="), dis = Num(arg, "Dis="), n = Num(arg, "N=");
    AppendLineToOlinesKeepZero(markers, Marker(0, 0, true));
    const double h = broken ? 5 : h0;
    const TLine top = Seg(dis, 0, dis + w, 0);
    TLine bottom = MoveLineByOffset(top, 0, -h);
    if (n != 0)
        bottom = ExtendLine(bottom, h / n, h / n);
    AppendLineToOlinesKeepZero(markers, Marker(0, -h));
    TOLines drawn;
    AppendLineToOlinesKeepZero(drawn, top);
    AppendLineToOlinesKeepZero(drawn, GetLineFromTwoPoint(GetLineStartPoint(top), GetLineStartPoint(bottom)));
    AppendLineToOlinesKeepZero(drawn, GetLineFromTwoPoint(GetLineEndPoint(top), GetLineEndPoint(bottom)));
    if (broken)
        AppendAll(drawn, BreakSymbol(ExtendLine(bottom, 1, 1)));
    return drawn;
}

// The tray's curved side from p to q of signed radius r in 20 straight pieces.
TOLines TraySide(const TUserDefPoint& p, const TUserDefPoint& q, double r)
{
    TLine arc;
    try {
        arc = CreateArcByChordAndRadius(p, q, r);
    } catch (const TarvolaError&) {
        throw TarvolaError(QStringLiteral("顶帽托盘圆弧半径R2=%1小于弦长的一半（%2），无法绘制顶帽立面")
                               .arg(FloatToStr(std::fabs(r)), FloatToStr(GetDistanceOfTwoPoint(p, q) / 2)));
    }
    return GetEvenDividedOlinesOfLine(arc, 20);
}

TOLines TopCapElevation(const TLine& arg, bool broken, TOLines& markers)
{
    const double w1 = Num(arg, "W1="), h1 = Num(arg, "H1="), d1 = Num(arg, "Dis1=");
    AppendLineToOlinesKeepZero(markers, Marker(0, 0));
    AppendLineToOlinesKeepZero(markers, Marker(0, h1));
    TOLines cap;
    if (GetBoolean(arg.lineStr, QStringLiteral("IsDoubleDingMao="), false)) {
        const double w2 = Num(arg, "W2="), h2 = Num(arg, "H2="), d2 = Num(arg, "Dis2=");
        AppendLineToOlinesKeepZero(markers, Marker(0, h2));
        for (const TLine& l : {Seg(d1, 0, d1, h1), Seg(d1, h1, d1 + w1, h1), Seg(d2 + w2, 0, d2 + w2, h2),
                               Seg(d2 + w2, h2, d2, h2), Seg(d2, h2, d1 + w1, h1), Seg(d1, 0, d2 + w2, 0)})
            AppendLineToOlinesKeepZero(cap, l);
    } else {
        cap = Rect(d1, 0, w1, h1);
    }
    TOLines drawn = cap;
    const int pads = Whole(arg, "DianShiCount=");
    for (int i = 1; i <= pads; ++i) {
        const double w = Num(arg, Indexed("DianShiW", i)), h = Num(arg, Indexed("DianShiH", i)),
                     dis = Num(arg, Indexed("DianShiDis", i));
        TPointsSet x;
        GetLineOlinesCrossPoints(GetVerticalLineOfPoint({dis, 0}, 1000), cap, x);
        // A pad beside the cap stands on the height of the cap's top.
        double y = Top(cap);
        if (x.size() > 1) {
            y = x[1].Y;
            for (qsizetype k = 2; k < x.size(); ++k)
                y = std::max(y, x[k].Y);
        }
        AppendAll(drawn, Rect(dis - w / 2, y, w, h));
        AppendLineToOlinesKeepZero(markers, Marker(0, y));
        AppendLineToOlinesKeepZero(markers, Marker(0, y + h));
    }
    const double dw = Num(arg, "DingMaoW="), dh = Num(arg, "DingMaoH="), dd = Num(arg, "DingMaoDis=");
    TUserDefPoint p3{dd, 0};
    if (dd == 0) {
        const TUserDefRect r = TOlinesHelper::GetLimit(cap);
        p3 = {(r.Left + r.Right) / 2 - dw / 2, r.Bottom};
    }
    const TUserDefPoint p4{p3.X + dw, p3.Y};
    if (broken) {
        const TUserDefPoint q3{p3.X, p3.Y - 1}, q4{p4.X, p4.Y - 1};
        AppendLineToOlinesKeepZero(drawn, GetLineFromTwoPoint(p3, p4));
        AppendLineToOlinesKeepZero(drawn, GetLineFromTwoPoint(p3, q3));
        AppendLineToOlinesKeepZero(drawn, GetLineFromTwoPoint(p4, q4));
        AppendAll(drawn, BreakSymbol(ExtendLine(GetLineFromTwoPoint(q3, q4), 1, 1)));
    } else {
        const double r2 = Num(arg, "R2=");
        const TUserDefPoint v{Num(arg, "DingMaoDis1="), -dh};
        const TUserDefPoint xEnd{v.X + Num(arg, "DingMaoW1=", dw), v.Y};
        AppendLineToOlinesKeepZero(drawn, GetLineFromTwoPoint(v, xEnd));
        AppendAll(drawn, TraySide(p3, v, -r2));
        AppendAll(drawn, TraySide(p4, xEnd, r2));
    }
    // The highest drawn point (the markers' own radius aside).
    const double top = Top(drawn);
    AppendLineToOlinesKeepZero(markers, Marker(0, broken ? top : top + Num(arg, "ZhiZuoH="), true));
    return drawn;
}

// The lines with "org=" 1, all lines when none has it.
TOLines OutlineLines(const TOLines& o)
{
    TOLines own;
    for (qsizetype i = 1; i < o.size(); ++i)
        if (std::trunc(Num(o[i], "org=")) == 1)
            AppendLineToOlinesKeepZero(own, o[i]);
    return own.size() > 1 ? own : o;
}

} // namespace

TOLines TTieLuMoBan::GetLiMianOlines(const TUserDefPoint& BasePt, const TLine& ArgumentsLine)
{
    const bool broken = GetBoolean(ArgumentsLine.lineStr, QStringLiteral("IsBreak="), true);
    const int type = Whole(ArgumentsLine, "Type=");
    TOLines markers, drawn;
    switch (type) {
    case 1: drawn = FoundationElevation(ArgumentsLine, broken, markers); break;
    case 2: drawn = PierElevation(ArgumentsLine, broken, markers); break;
    case 3: drawn = TopCapElevation(ArgumentsLine, broken, markers); break;
    default: return {};
    }
    for (qsizetype i = 1; i < drawn.size(); ++i)
        Put(drawn[i], "org=", QStringLiteral("1"));
    TOLines o = drawn;
    AppendAll(o, markers);
    o = MoveOlines(o, TOlinesHelper::GetTopLeftPoint(o), BasePt);
    o[1].pageName = ArgumentsLine.lineStr;
    return o;
}

TOLinesSet TTieLuMoBan::GetJiChuLiMianOlinesSet(const TUserDefPoint& BasePt, const TLine& ArgumentsLine, int& CTCount)
{
    CTCount = Whole(ArgumentsLine, "ChengTaiCount=");
    TOLinesSet set;
    double b = 0;
    FoundationLayers(ArgumentsLine, nullptr, &set, nullptr, b);
    const double r = Num(ArgumentsLine, "ZhuangR="), len = Num(ArgumentsLine, "ZhuangH=");
    if (len > 0.01)
        for (int i = 1; i <= Whole(ArgumentsLine, "ZhuangCount="); ++i)
            AppendOlinesToSet(Rect(Num(ArgumentsLine, Indexed("ZhuangDis", i)) - r / 2, b, r, -len), set);
    if (set.size() < 2)
        return set;
    TOLines all;
    for (qsizetype k = 1; k < set.size(); ++k)
        AppendAll(all, set[k]);
    const TUserDefPoint t = TOlinesHelper::GetTopLeftPoint(all);
    for (qsizetype k = 1; k < set.size(); ++k)
        set[k] = MoveOlines(set[k], t, BasePt);
    return set;
}

TUserDefPoint TTieLuMoBan::GetBasePtOfLiMianOlines(const TOLines& OLines)
{
    for (qsizetype i = 1; i < OLines.size(); ++i)
        if (IsCircleLine(OLines[i]) && IsBaseMarker(OLines[i]))
            return OLines[i].po;
    return {};
}

TUserDefPoint TTieLuMoBan::GetBottomBasePtOfLiMianOLines(const TOLines& OLines)
{
    const TUserDefPoint base = GetBasePtOfLiMianOlines(OLines);
    if (OLines.size() < 2)
        return base;
    return {base.X, TOlinesHelper::GetLimit(OutlineLines(OLines)).Bottom};
}

// ---- templates ----------------------------------------------------------------------------------

namespace {

struct TemplateType
{
    int kind;
    const char16_t* kindName;
    const char16_t* caption;
    const char16_t* prefix;
    const char16_t* title;
};

const TemplateType kTypes[kRailwayTemplateTypeCount] = {
    {kRailwayFoundationTemplateKind, u"铁路桥梁基础模板", u"定义铁路桥梁基础模板", u"基础模板", u"铁路基础模板"},
    {kRailwayPierTemplateKind, u"铁路桥梁墩身模板", u"定义铁路桥梁墩身模板", u"墩身模板", u"铁路墩身模板"},
    {kRailwayTopCapTemplateKind, u"铁路桥梁顶帽模板", u"定义铁路桥梁顶帽模板", u"顶帽模板", u"铁路顶帽模板"},
    {7656, u"铁路桥梁梁体模板", u"定义铁路桥梁梁体模板", u"梁体模板", u"铁路梁体模板"},
};

const TemplateType* TypeOf(int mbType)
{
    return mbType >= 1 && mbType <= kRailwayTemplateTypeCount ? &kTypes[mbType - 1] : nullptr;
}

QString U(const char16_t* s) { return QString::fromUtf16(s); }

int LineType(const TLine& l) { return int(std::trunc(Num(l, "LineType="))); }

TOLines PartOf(const TOLines& o, int lineType)
{
    TOLines part;
    for (qsizetype i = 1; i < o.size(); ++i)
        if (LineType(o[i]) == lineType)
            AppendLineToOlinesKeepZero(part, o[i]);
    return part;
}

void SetLineType(TOLines& o, int lineType) { MarkAll(o, QStringLiteral("LineType="), lineType); }

// The conversion proper; `name` empty asks nothing and looks up a free name,
// otherwise it is the name to give.
TOLines ConvertToTemplate(const TOLines& Olines1, const TOLinesSet& points, int mbType, int md, QString name)
{
    if (Olines1.size() < 2)
        return {};
    const TemplateType* type = TypeOf(mbType);
    if (!type)
        return {};
    const TLine& first = Olines1[1];
    if (name.isEmpty()) {
        if (first.LineGroupUseType != 0) {
            const QString kindName = GetOlinesTypeName(Olines1);
            if (CalcQuestion(QStringLiteral("选择的对象是：") + kindName + QStringLiteral(",要继续吗"),
                             MB_ICONWARNING | MB_OKCANCEL, U(type->caption)) == IDCANCEL)
                return {};
        }
        const QString own = GetString(first.lineStr, QStringLiteral("MBName="));
        name = first.LineGroupUseType == type->kind && !own.isEmpty()
                   ? own
                   : GetNoSameValue(type->kind, QStringLiteral("MBName="), U(type->prefix));
    }
    if (mbType == kRailwayTemplateTypeCount)
        return {}; // beam bodies are templates of their own
    const bool force = IsForceArgument(first.pageName);
    // A template converted again keeps only its visible plan: its elevation
    // and its hidden markers are drawn anew.
    const bool wasTemplate = PartOf(Olines1, 2).size() > 1;
    TOLines copy;
    for (qsizetype i = 1; i < Olines1.size(); ++i) {
        const TLine& l = Olines1[i];
        if (wasTemplate && (l.lsDeleted || LineType(l) != 1))
            continue;
        AppendLineToOlinesKeepZero(copy, l);
    }
    if (copy.size() < 2)
        return {};
    InitializeOlinesProperty(copy);
    if (mbType == 3) {
        TOLines split;
        SplitOlinesAtIntersections(MergeOlinesSetNoSameLines({TOLines(), copy}), split);
        copy = RemoveRepeatedLinesOfOlines(split);
    }
    TOLines o = TQHJGWClass::ForceOlinesToQHJGWOlines(copy, points);
    if (o.size() < 2)
        return {};
    Put(o[1], "MBMode=", QString::number(mbType));
    Put(o[1], "Mode=", QString::number(md));
    Put(o[1], "MBName=", name);
    Put(o[1], "ShowMBName=", QStringLiteral("0"));
    TLine arg = GetLineFromTwoPoint({0, 0}, {10, 0});
    TOLines plan = TTieLuMoBan::ProcessOlinesForLiMian(o, arg, mbType);
    if (plan.size() < 2)
        return {};
    SetLineType(plan, 1);
    if (mbType == 2 && force)
        Put(arg, "N=", QStringLiteral("0"));
    TOLines elevation = TTieLuMoBan::GetLiMianOlines(GetLineStartPoint(arg), arg);
    SetLineType(elevation, 2);
    AppendAll(plan, elevation);
    SetOlinesLineColor(kBlue, plan);
    SetOlinesUseTypeExceptTextAndArrow(type->kind, plan);
    return plan;
}

void PlotShown(TCanvas& canvas, TLine l)
{
    l.lsDeleted = false;
    SetCanvasPenStyleOfLine(canvas, l);
    PlotLine(canvas, l);
}

void DrawText(TCanvas& canvas, TLine line, const QString& text, double h, TColor colour, bool selected)
{
    line.pageName = text;
    PutFixed(line, "TextH=", h);
    line.LineColor = colour;
    line.lsSelected = selected;
    line.lsDeleted = false;
    DrawAlignedText(canvas, line);
}

TLine ArrowLine(TLine l)
{
    l.LineGroupUseType = kArrowKind;
    l.LineColor = kRed;
    l.lsDeleted = false;
    return l;
}

} // namespace

TOLines TTieLuMoBan::ForceOlinesToTieLuMoBanOLines(const TOLines& Olines1, const TOLinesSet& AssiginOlinesSet,
                                                   int MBType, int MD)
{
    return ConvertToTemplate(Olines1, AssiginOlinesSet, MBType, MD, QString());
}

void TTieLuMoBan::ForceSelectedObjectToTieLuMoBan(const TOLinesSet& SelectedOlinesSet, int Mode)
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
        const TOLines converted = ForceOlinesToTieLuMoBanOLines(object, points, Mode, 0);
        if (converted.size() < 2)
            continue;
        ReplaceMylinesOlinesOfLine(object[1], converted);
        if (points.size() > 1)
            DeleteOlinesSetFromMylines(points);
    }
    RedrawMainWindow();
}

void TTieLuMoBan::ShowMoBanOlines(TCanvas& TheCan, const TOLines& Olines)
{
    if (Olines.size() < 2)
        return;
    const TCanvasPen saved = TheCan.Pen;
    const TOLines plan = PartOf(Olines, 1), elevation = PartOf(Olines, 2);
    if (plan.size() > 1)
        TQHJGWClass::Show7649Olines(TheCan, plan);
    const TLine first = plan.size() > 1 ? plan[1] : Olines[1];
    const int mbMode = Whole(first, "MBMode=");
    const int mode = Whole(first, "Mode=");
    double h = Num(first, "TextH=", 0.6);
    if (h == 0)
        h = 0.6;
    const bool names = GetBoolean(first.lineStr, QStringLiteral("IsShowPtName="), false);
    const bool sel = Olines[1].lsSelected;
    const TemplateType* type = TypeOf(mbMode);
    if (Whole(first, "TYP=") != 100) {
        const TLine top = GetOlinesTopLine(Olines);
        const QString title = type ? U(type->title) : QString();
        const QString name = GetString(Olines[1].lineStr, QStringLiteral("MBName="));
        const double titleAt = mode == 0 ? 2.5 * h : 3.5 * h, nameAt = mode == 0 ? 1.2 * h : 2.0 * h;
        DrawText(TheCan, GetParallelLine(top, titleAt), title, 2 * h, kBlue, sel);
        DrawText(TheCan, GetParallelLine(top, nameAt), name, 1.5 * h, kMagenta, sel);
    }
    TOLines outline = OutlineLines(elevation);
    TOLines bases;
    for (qsizetype i = 1; i < elevation.size(); ++i)
        if (IsBaseMarker(elevation[i]))
            AppendLineToOlinesKeepZero(bases, elevation[i]);
    if (elevation.size() < 2 || bases.size() < 2) {
        TheCan.Pen = saved;
        return;
    }
    const TUserDefPoint base = bases[1].po;
    QString label;
    const QString& args = outline[1].pageName;
    if (mbMode == 1)
        label = QStringLiteral(" H0");
    else if (mbMode == 2)
        label = QStringLiteral(" H0  %1:1").arg(FormatFixed(GetDouble(args, QStringLiteral("N="), 1), 2));
    else if (mbMode == 3)
        label = QStringLiteral(" H0  距轨顶%1").arg(FormatFixed(GetDouble(args, QStringLiteral("ZhiZuoH="), 0), 2));
    TLine centre = GetHorizontalLineOfPoint(base, 0.1);
    centre.lsDeleted = true;
    AppendLineToOlinesKeepZero(outline, centre);
    const TUserDefRect box = TOlinesHelper::GetLimit(outline);
    TLine across = ArrowLine(ExtendLine(Seg(box.Left, box.Top, box.Right, box.Top), h, h));
    if (!label.isEmpty()) {
        const double len = GetTextLength(TheCan, label, 2 * h) / 2;
        DrawText(TheCan, GetLineFromTwoPoint(base, {base.X + len, base.Y}), label, h, 0, sel);
    }
    TLine down = Seg((box.Left + box.Right) / 2, box.Top, (box.Left + box.Right) / 2, box.Bottom);
    down = ArrowLine(ExtendLine(down, 1.5 * h, 2 * h));
    down = MoveLineByOffset(down, base.X - (box.Left + box.Right) / 2, base.Y - box.Top);
    across = MoveLineByOffset(across, 0, base.Y - box.Top);
    across.lsSelected = down.lsSelected = sel;
    AppendLineToOlinesKeepZero(outline, across);
    AppendLineToOlinesKeepZero(outline, down);
    int named = 0;
    for (qsizetype i = 1; i < elevation.size(); ++i) {
        TLine c = elevation[i];
        if (!IsCircleLine(c))
            continue;
        if (IsBaseMarker(c) || c.tag1 == 100) {
            const double r = 0.1 * h;
            const TUserDefPoint s{c.po.X + r, c.po.Y};
            c.SetPoint(0, s);
            c.SetPoint(1, s);
            c.r = r;
            c.LineColor = IsBaseMarker(c) ? kGreen : kRed;
            if (!IsBaseMarker(c)) {
                ++named;
                const QString own = GetString(c.lineStr, QStringLiteral("PtName="));
                const QString text = names ? (own.isEmpty() ? QStringLiteral("P") + QString::number(named) : own)
                                           : QString::number(named);
                DrawText(TheCan, MoveLineByOffset(GetHorizontalLineOfPoint(c.po, 10), 0, -0.75 * h), text, 1.5 * h,
                         kGreen, sel);
            }
        }
        PlotShown(TheCan, c);
    }
    for (qsizetype i = 1; i < outline.size(); ++i)
        if (!outline[i].lsDeleted && !IsCircleLine(outline[i]))
            PlotShown(TheCan, outline[i]);
    TheCan.Pen = saved;
}

// ---- pier-body sections ------------------------------------------------------------------------

TOLines TTieLuMoBan::GetDunShenJieMianOfH(const TOLines& Olines, double H, double N, double N1)
{
    if (Olines.size() < 2)
        return {};
    const QString& args = Olines[1].pageName;
    const double ws = GetDouble(args, QStringLiteral("W="), 0), hs = GetDouble(args, QStringLiteral("H="), 0);
    if (IsForceArgument(args))
        return Olines;
    if (int(std::trunc(GetDouble(args, QStringLiteral("Mode="), 0))) == 0) {
        if (N == 0)
            return Olines;
        return GetDunShenJieMianOfNewWH(Olines, ws, hs + 2 * H / N);
    }
    if (N == 0 && N1 == 0)
        return Olines;
    return GetDunShenJieMianOfNewWH(Olines, N1 != 0 ? ws + 2 * H / N1 : ws, N != 0 ? hs + 2 * H / N : hs);
}

TOLines TTieLuMoBan::GetDunShenJieMianOfNewWH(const TOLines& Olines, double W, double H)
{
    TOLines axes;
    for (qsizetype i = 1; i < Olines.size(); ++i)
        if (std::trunc(Num(Olines[i], "IsArrow=")) == 1)
            AppendLineToOlinesKeepZero(axes, Olines[i]);
    if (axes.size() != 3)
        return {};
    const bool firstIsLong = std::trunc(Num(axes[1], "IsZongZhou=")) == 1;
    const TLine& along = firstIsLong ? axes[1] : axes[2];
    const TLine& across = firstIsLong ? axes[2] : axes[1];
    TLine target;
    try {
        target = ExtendLine(along, 100, 100);
        target.SetPoint(0, GetExtendedLinesCrossPoint(along, across));
    } catch (const TarvolaError&) {
        return {}; // parallel axes cross nowhere
    }
    QString args = Olines[1].pageName;
    if (IsForceArgument(args))
        return Olines;
    Parse(args, QStringLiteral("W="), FormatFixed(W, 15));
    Parse(args, QStringLiteral("H="), FormatFixed(H, 15));
    TLine argLine = GetLineFromTwoPoint({0, 0}, {10, 0});
    argLine.lineStr = args;
    const TOLines built = TQHJGWClass::GetQHJGWOlines({0, 0}, argLine, 2);
    if (built.size() < 2)
        return {};
    const QString kept = built[1].pageName;
    TOLines lines;
    TOLinesSet points;
    for (qsizetype i = 1; i < built.size(); ++i) {
        if (std::trunc(Num(built[i], "IsPt=")) == 1) {
            TLine p = built[i];
            p.lineStr.clear();
            p.pageName.clear();
            p.LineGroupUseType = kPointAnnotationKind;
            AppendOlinesToSet({TLine(), p}, points);
        } else {
            AppendLineToOlinesKeepZero(lines, built[i]);
        }
    }
    if (lines.size() < 2)
        return {};
    InitializeOlinesProperty(lines);
    // A section carries no name of its own: no project-wide name lookup.
    TOLines o = ConvertToTemplate(lines, points, 2, 1, QStringLiteral("-"));
    if (o.size() < 2)
        return {};
    Put(o[1], "Force=", QStringLiteral("0"));
    o[1].pageName = kept;
    o = PartOf(o, 1);
    TUserDefPoint p;
    const TOLines ownAxes = TQHJGWClass::GetZhouLineOfQHJGWOLines(o, p);
    if (ownAxes.size() < 3)
        return {};
    AppendAll(o, ownAxes);
    SetLineType(o, 1);
    TLine reference = ownAxes[1];
    reference.SetPoint(0, p);
    o = MoveOlinesFromLineToLine(o, target, reference, 1);
    Put(o[1], "TYP=", QStringLiteral("100"));
    Put(o[1], "MBName=", QString());
    return o;
}

// ---- the service --------------------------------------------------------------------------------

TTieLuMoBan::TTieLuMoBan() : TJwService(QUuid::createUuid(), QStringLiteral("TieLuMoBan")) {}

void* TTieLuMoBan::QueryInterface(const QUuid& iid)
{
    if (void* p = QueryInterfaceOf<ITieLuMoBan>(this, iid))
        return p;
    return TJwService::QueryInterface(iid);
}

TOLines TTieLuMoBan::ExtractDunShenJieMianOfNewWH(const TOLines& Olines, double W, double H)
{
    return GetDunShenJieMianOfNewWH(Olines, W, H);
}

TOLines TTieLuMoBan::ExtractDunShenJieMianOfH(const TOLines& Olines, double H, double N, double N1)
{
    return GetDunShenJieMianOfH(Olines, H, N, N1);
}

namespace {
bool& ServiceRegistered()
{
    static bool registered = false;
    return registered;
}
} // namespace

void RegisterTieLuMoBanService()
{
    if (ServiceRegistered())
        return;
    RegisterServiceObjects(kSurveyServicePath, {std::make_shared<TTieLuMoBan>()});
    ServiceRegistered() = true;
}

void UnregisterTieLuMoBanService()
{
    if (!ServiceRegistered())
        return;
    UnregisterServiceNames(kSurveyServicePath, {QStringLiteral("TieLuMoBan")});
    ServiceRegistered() = false;
}
