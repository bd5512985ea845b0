#include "piers/TieLuMoBan.h"

#include "piers/QHJGWClass.h"

#include "edit/OlinesEdit.h"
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
    for (qsizetype i = 1; i < own.size(); ++i) {
        TLine l = own[i];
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
        if (unmeasured > 0)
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
        if (Count(x) >= 2) {
            Put(arg, "H=", QStringLiteral("8"));
            const TUserDefPoint &a = x[1], &b = x[x.size() - 1];
            PutFixed(arg, "W=", GetDistanceOfTwoPoint(a, b));
            PutFixed(arg, "Dis=", std::min(Along(a, mode), Along(b, mode)) - baseAlong);
            Put(arg, "N=", QStringLiteral("25"));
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
    AppendAll(result, circles);
    AppendAll(result, freeLines);
    if (result.size() < 2)
        return {};
    TransferMoBanProperties(saved, result[1]);
    arg.SetPoint(0, place);
    ArgumentLine = arg;
    return result;
}
