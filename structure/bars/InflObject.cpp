#include "InflObject.h"

#include "influence/InfluenceLines.h"
#include "loads/LoadObjects.h"
#include "kernel/LineMeasure.h"
#include "objects/GeoPrimitives.h"
#include "place/OlinesPlace.h"
#include "records/NumberText.h"
#include "records/PropertyNumberScan.h"
#include "records/PropertyText.h"

#include <cmath>
#include <limits>

namespace {

double Key(const TLine& l, const QString& k) { return GetLineValue(l, k); }

const char* const kComponents[6] = {"Ni", "Qi", "Mi", "Nj", "Qj", "Mj"};

} // namespace

int LiveLoadTypeOfIndex(int index)
{
    const int t = index + 1;
    return t > 4 ? t + 2 : t;
}

QString LiveLoadTypeName(int liveLoadType)
{
    switch (liveLoadType) {
    case 1: return QStringLiteral("汽车-10");
    case 2: return QStringLiteral("汽车-15");
    case 3: return QStringLiteral("汽车-20");
    case 4: return QStringLiteral("汽车-超20");
    case 7: return QStringLiteral("履带-50");
    case 8: return QStringLiteral("挂车-80");
    case 9: return QStringLiteral("挂车-100");
    case 10: return QStringLiteral("挂车-120");
    default: return {};
    }
}

TInflData GetInfluenceLineData(const TOLines& olines)
{
    constexpr double kStraight = std::numeric_limits<double>::quiet_NaN();
    // A point of the line with the slopes of the cubic arriving at it and
    // leaving it inside its piece (NaN where the piece is straight).
    struct P
    {
        double x, v, in = kStraight, out = kStraight;
    };
    QList<P> raw;
    double s = 0;
    for (qsizetype i = 1; i < olines.size(); ++i) {
        const TLine& l = olines[i];
        const double e = s + GetLineLength(l);
        const int c = int(std::trunc(Key(l, QStringLiteral("fdIndex="))));
        const bool valid = c >= 1 && c <= 6;
        const QString text = NumericText(l);
        const QString ds = QStringLiteral("ds%1=").arg(c), de = QStringLiteral("de%1=").arg(c);
        const bool cubic = valid && FindNumericKey(text, ds) >= 0 && FindNumericKey(text, de) >= 0;
        const double m0 = cubic ? Key(l, ds) : kStraight, m1 = cubic ? Key(l, de) : kStraight;
        raw.append({s, valid ? Key(l, QStringLiteral("f%1=").arg(c)) : 0.0, kStraight, m0});
        // A peak of the line inside the segment stands as a point of its own,
        // where the cubic is level.
        if (const double u = valid ? Key(l, QStringLiteral("tp%1=").arg(c)) : 0.0; u > 0 && u < 1)
            raw.append({s + u * (e - s), Key(l, QStringLiteral("vp%1=").arg(c)), cubic ? 0.0 : kStraight,
                        cubic ? 0.0 : kStraight});
        raw.append({e, valid ? Key(l, QStringLiteral("g%1=").arg(c)) : 0.0, m1, kStraight});
        s = e;
    }
    TInflData d;
    d.inflX = {0.0};
    d.inflV1 = {0.0};
    d.inflSlopeStart1 = {kStraight};
    d.inflSlopeEnd1 = {kStraight};
    int n = 0;
    for (qsizetype j = 0; j + 1 < raw.size(); ++j) {
        const P& a = raw[j];
        const P& b = raw[j + 1];
        if (std::abs(a.x - b.x) <= 1e-6 && std::abs(a.v - b.v) <= 1e-6)
            continue;
        ++n;
        d.inflX.resize(n + 2);
        d.inflV1.resize(n + 2);
        d.inflX[n] = a.x;
        d.inflV1[n] = a.v;
        d.inflX[n + 1] = b.x;
        d.inflV1[n + 1] = b.v;
        const bool cubic = !std::isnan(a.out) && !std::isnan(b.in) && b.x - a.x > 1e-6;
        d.inflSlopeStart1.append(cubic ? a.out : kStraight);
        d.inflSlopeEnd1.append(cubic ? b.in : kStraight);
    }
    d.inflNodeNum = n;
    if (olines.size() > 1)
        d.basePt = olines[1].ExtractPoint(0);
    return d;
}

TOLines GetOlinesOfLoadCar(int direction, const TUserDefPoint& pt, const QList<double>& loads,
                           const QList<double>& spacings, double a, double b)
{
    const int d = direction == -1 ? -1 : 1;
    double S = 0;
    for (qsizetype k = 0; k + 1 < loads.size() && k < spacings.size(); ++k)
        S += spacings[k];
    TOLines o{TLine()};
    TLine body;
    if (d == 1) {
        body.SetPoint(0, {pt.X - 1, pt.Y + a});
        body.SetPoint(1, {pt.X + S + 1, pt.Y + a});
    } else {
        body.SetPoint(0, {pt.X - S - 1, pt.Y + a});
        body.SetPoint(1, {pt.X + 1, pt.Y + a});
    }
    o.append(body);
    double x = pt.X;
    for (qsizetype k = 0; k < loads.size() && k < 5; ++k) {
        if (k > 0)
            x += d * (k - 1 < spacings.size() ? spacings[k - 1] : 0.0);
        TLine axle;
        axle.SetPoint(0, {x, pt.Y + b});
        axle.SetPoint(1, {x, pt.Y + a});
        SetLineValue(axle, QStringLiteral("w%1=").arg(k + 1), loads[k]);
        o.append(axle);
    }
    return o;
}

TOLines GetOlinesOfHeavyCar(int liveLoadType, int direction, const TUserDefPoint& pt, double a, double b)
{
    const TVehicleDiagramRow* r = VehicleDiagramRow(liveLoadType);
    if (!r)
        return {TLine()};
    QList<double> loads(r->heavyLoads, r->heavyLoads + r->heavyAxles);
    QList<double> spacings(r->heavySpacing, r->heavySpacing + std::max(0, r->heavyAxles - 1));
    return GetOlinesOfLoadCar(r->alwaysForward ? 1 : direction, pt, loads, spacings, a, b);
}

TOLines GetOlinesOfLightCar(int liveLoadType, int direction, const TUserDefPoint& pt, double a, double b)
{
    const TVehicleDiagramRow* r = VehicleDiagramRow(liveLoadType);
    if (!r || r->lightAxles == 0)
        return {TLine()};
    return GetOlinesOfLoadCar(direction, pt, QList<double>(r->lightLoads, r->lightLoads + r->lightAxles),
                              {r->lightSpacing}, a, b);
}

TInflLiveLoad GetInfluenceLineLiveLoad(const TOLines& olines, int liveLoadType, bool isPositive, double a, double b,
                                       double arrowSize)
{
    if (liveLoadType == 0)
        liveLoadType = 3;
    const TInflData data = GetInfluenceLineData(olines);
    const int n = data.inflNodeNum;
    QList<QList<double>> v(n + 2, QList<double>(7, 0.0));
    for (int k = 1; k <= n + 1; ++k)
        v[k][1] = data.inflV1[k];
    TinflLoad load;
    load.influnceLineLoadInitia(data.inflX, v, n, liveLoadType);
    load.SetIntervalSlopes(1, data.inflSlopeStart1, data.inflSlopeEnd1);
    load.ldDatas = load.OneVariableInflenceLoad(1);
    TInflLiveLoad r;
    r.result = load.GetInflResult(isPositive ? load.ldDatas.paData : load.ldDatas.naData, 1);
    r.result.basePt = data.basePt;
    r.result.isPositiveLiveLoadMark = isPositive;
    const double maxV = r.result.maxV[0][0];
    // No loading raises the effect on this area: nothing to draw.
    if (!(maxV > 1e-12) || !VehicleDiagramRow(liveLoadType))
        return r;
    r.result.liveLoadType = liveLoadType;
    const double X0 = data.basePt.X, Y0 = data.basePt.Y;
    const int dir = r.result.carDirection[0];
    TOLines all{TLine()};
    auto add = [&all](const TOLines& o) { all.append(o.mid(1)); };
    add(GetOlinesOfHeavyCar(liveLoadType, dir, {X0 + r.result.HeavyCarX[0], Y0}, a, b));
    // Every light vehicle that was counted is drawn, also those standing
    // partly before the line.
    const QList<double>& row = r.result.LightCarX.value(1);
    for (int i = 1; i <= load.lightCarNumberMax && i < row.size(); ++i)
        if (row[i] > kNoLightCar + 0.1)
            add(GetOlinesOfLightCar(liveLoadType, dir, {X0 + row[i], Y0}, a, b));
    SetOlinesLineColor(0xFF0000, all);
    SetOlinesUseTypeExceptTextAndArrow(kVehicleLiveLoadKind, all);
    for (qsizetype i = 1; i < all.size(); ++i)
        for (int k = 1; k <= 5; ++k) {
            const double w = GetLineValue(all[i], QStringLiteral("w%1=").arg(k));
            if (w == 0)
                continue;
            if (w > 0)
                SetLineValue(all[i], QStringLiteral("arrowSize="), arrowSize);
            break;
        }
    r.diagram = all;
    r.extreme = (isPositive ? maxV : -maxV) / kInfluenceUnitLoad;
    const int c = olines.size() > 1 ? int(std::trunc(Key(olines[1], QStringLiteral("fdIndex=")))) : 0;
    const QString comp = c >= 1 && c <= 6 ? QString::fromLatin1(kComponents[c - 1]) : QString();
    const QString unit = c == 3 || c == 6 ? QStringLiteral("kN·m") : QStringLiteral("kN");
    r.text =
        QStringLiteral("%1 %2%3=%4%5")
            .arg(LiveLoadTypeName(liveLoadType), comp, isPositive ? QStringLiteral("最大值") : QStringLiteral("最小值"),
                 FloatToStr(RoundFixed(r.extreme, 2)), unit);
    return r;
}
