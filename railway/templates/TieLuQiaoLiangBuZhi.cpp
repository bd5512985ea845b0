#include "templates/TieLuQiaoLiangBuZhi.h"

#include "piers/QHJGWClass.h"
#include "piers/TieLuMoBan.h"
#include "templates/TieLuLiangTiMoBanP.h"

#include "alignment/CenterLineCalculate.h"
#include "alignment/RouteProject.h"
#include "alignment/VerticalSectionP.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineOffset.h"
#include "kernel/LineTransform.h"
#include "kernel/CanvasDraw.h"
#include "kernel/TextDraw.h"
#include "plot/PlotLine.h"
#include "objects/GeoPrimitives.h"
#include "objects/ObjectUtils.h"
#include "place/OlinesPlace.h"
#include "records/GEOUnit.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

const QString kNoRoute = QStringLiteral("当前工程没有路线中线对象,或有多个路线中线对象但没有框选择，请创建后再操作 ");

QString K(const char* key) { return QString::fromLatin1(key); }
double Num(const QString& s, const char* key) { return GetDouble(s, K(key), 0); }
void PutF(QString& s, const char* key, double v) { Parse(s, K(key), QString::number(v, 'f', 15)); }
void PutS(QString& s, const char* key, const QString& v) { Parse(s, K(key), v); }

TChainage ChainageOf(const TLine& record, bool second)
{
    const QString t = GetString(record.lineStr, second ? K("DK1=") : K("DK="));
    return TChainage(t.isEmpty() ? QStringLiteral("0") : t);
}

// One support position of the layout's grid: its record, whether it is the
// abutment's second, the support type and its chainage.
struct TPosition
{
    int record = 0; // index into the support records (from 1)
    bool second = false;
    int type = 0;
    TChainage chainage;
};

// The typed support list of the layout, read once from its records: every
// support in order, an abutment twice (its DK, then its DK1).
QList<TPosition> PositionsOf(const TOLines& records)
{
    QList<TPosition> out;
    for (qsizetype i = 1; i < records.size(); ++i) {
        out.append({int(i), false, records[i].tag1, ChainageOf(records[i], false)});
        if (records[i].tag1 == kQLAbutment)
            out.append({int(i), true, records[i].tag1, ChainageOf(records[i], true)});
    }
    return out;
}

struct TRoute
{
    TOLines olines;
    int page = 0;
    TCenterLineCalculate calc;
};

std::unique_ptr<TRoute> LoadRoute()
{
    auto r = std::make_unique<TRoute>();
    r->olines = RouteProject::GetActiveCenterLineOlines();
    if (r->olines.size() < 2)
        throw TarvolaError(kNoRoute);
    r->page = r->olines[1].ControlValue;
    if (!r->calc.GetFromCs1605Olines(r->olines))
        throw TarvolaError(kNoRoute);
    return r;
}

// The stake line of a position, Len long from the outer side to the centre line.
TLine StakeOfPosition(const TCenterLineCalculate& calc, const TLine& record, const TPosition& p, double len, bool hasYE,
                      TRoutePos& at)
{
    const bool second = p.second;
    const TChainage& k = p.chainage;
    at = calc.RoutePosOf(k);
    const double lenDis = at.Metres();
    TLine stake = calc.GetOutSideStakeLineEx(lenDis, len);
    const QString& dk = k.Text();
    if (stake.lsDeleted || !std::isfinite(lenDis))
        throw TarvolaError(QStringLiteral("里程:") + dk + QStringLiteral("，超出线路范围，不能计算！"));
    const QString& s = record.lineStr;
    const double e = std::fabs(Num(s, second ? "E1=" : "E="));
    const double ye = std::fabs(Num(s, second ? "YE1=" : "YE="));
    const double sumE = hasYE ? e + ye : e;
    const int isLeft = int(std::trunc(GetLineValue(stake, K("Left="))));
    stake.pageName.clear();
    // Delimited entries: the stake keys already fill the numeric text.
    PutF(stake.lineStr, "SumE=", sumE);
    PutS(stake.lineStr, "QiaoDun=", QStringLiteral("1"));
    PutS(stake.lineStr, "String2=", GetString(s, K("DTName=")));
    PutS(stake.lineStr, "WXH=", QStringLiteral("1"));
    stake.tag1 = record.tag1;
    stake.tag2 = 0;
    stake.tagD = lenDis;
    QString page = s;
    PutF(page, "IsLeft=", isLeft);
    PutF(page, "LenDis=", lenDis);
    PutS(page, "BrDK=", dk);
    stake.pageName = page;
    return stake;
}

double SumEOf(const TLine& stake) { return Num(stake.lineStr, "SumE="); }

TUserDefPoint WorkPoint(const TLine& stake, double len)
{
    const TUserDefPoint a = GetLineStartPoint(stake), c = GetLineEndPoint(stake);
    const double l = GetDistanceOfTwoPoint(a, c);
    if (l < 1e-12)
        return c;
    const double t = (len - SumEOf(stake)) / l;
    return {a.X + (c.X - a.X) * t, a.Y + (c.Y - a.Y) * t};
}

TOLines WorkLines(const TOLines& stakes, double len)
{
    TOLines work{TLine()};
    for (qsizetype i = 1; i + 1 < stakes.size(); ++i) {
        TLine w = GetLineFromTwoPoint(WorkPoint(stakes[i], len), WorkPoint(stakes[i + 1], len));
        w.tag1 = stakes[i].tag1;
        w.tag2 = stakes[i + 1].tag1;
        w.pageName = stakes[i].pageName;
        w.lineStr = stakes[i + 1].pageName;
        work.append(w);
    }
    return work;
}

// From the work point across the centre line to the inner side, Len + SumE long.
TLine RadialLine(const TLine& stake)
{
    const TUserDefPoint a = GetLineStartPoint(stake), c = GetLineEndPoint(stake);
    const TUserDefPoint inner{2 * c.X - a.X, 2 * c.Y - a.Y};
    TLine mirrored = GetLineFromTwoPoint(inner, c);
    mirrored = ExtendLineAtEnd(mirrored, SumEOf(stake));
    TLine radial = GetReverseLine(mirrored);
    radial.lineStr = stake.pageName;
    radial.pageName.clear();
    return radial;
}

bool Parallel(const TLine& a, const TLine& b)
{
    const double ax = a.Points[1].X - a.Points[0].X, ay = a.Points[1].Y - a.Points[0].Y;
    const double bx = b.Points[1].X - b.Points[0].X, by = b.Points[1].Y - b.Points[0].Y;
    const double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
    if (la < 1e-12 || lb < 1e-12)
        return true;
    return std::fabs((ax * by - ay * bx) / (la * lb)) < 1e-6;
}

TLine LineWithStart(const TLine& line, const TUserDefPoint& p)
{
    TLine l = line;
    SetLineStartPoint(p, l);
    return l;
}

TOLines PartWithLineType(const TOLines& o, int lineType)
{
    TOLines part{TLine()};
    for (qsizetype i = 1; i < o.size(); ++i)
        if (int(std::trunc(GetDouble(o[i].lineStr, K("LineType="), 0))) == lineType)
            AppendLineToOlinesKeepZero(part, o[i]);
    return part;
}

const TOLines* FindTemplate(const TOLinesSet& set, const QString& name, const QString& kindName)
{
    if (!name.isEmpty())
        for (qsizetype i = 1; i < set.size(); ++i)
            if (set[i].size() > 1 && GetString(set[i][1].lineStr, K("MBName=")) == name)
                return &set[i];
    throw TarvolaError(QStringLiteral("当前工程不存在") + kindName + QStringLiteral("：") + name);
}

// The plan of a template placed on the support's placing line.
TOLines PlacePlan(const TOLines& tmpl, const TLine& placing, int supportType, const QString& supportKeys)
{
    TOLines plan = PartWithLineType(tmpl, 1);
    if (plan.size() < 2)
        return plan;
    TUserDefPoint base;
    TOLines axes = TQHJGWClass::GetZhouLineOfQHJGWOLines(plan, base);
    if (axes.size() < 2)
        throw TarvolaError(QStringLiteral("模板") + GetString(tmpl[1].lineStr, K("MBName=")) +
                           QStringLiteral("没有轴线，不能布置"));
    const TLine reference = LineWithStart(axes[1], base);
    for (qsizetype i = 1; i < axes.size(); ++i) {
        PutF(axes[i].lineStr, "LineType=", 1);
        plan.append(axes[i]);
    }
    TOLines placed = MoveOlinesFromLineToLine(plan, placing, reference, supportType == kQLAbutment ? 2 : 1);
    PutF(placed[1].lineStr, "TYP=", 100);
    PutS(placed[1].lineStr, "MBName=", QString());
    if (placed.size() > 2)
        placed[2].pageName = supportKeys;
    return placed;
}

// The template's argument line: its elevation part's first line with the
// arguments (its pageName) as its lineStr.
TLine ArgumentLine(const TOLines& tmpl)
{
    const TOLines elevation = PartWithLineType(tmpl, 2);
    if (elevation.size() < 2)
        throw TarvolaError(QStringLiteral("模板") + GetString(tmpl[1].lineStr, K("MBName=")) +
                           QStringLiteral("没有立面，不能计算"));
    TLine a = elevation[1];
    a.lineStr = a.pageName;
    PutS(a.lineStr, "IsBreak=", QStringLiteral("0"));
    return a;
}

// The crossing of a line with the route centre line. The calculator's own
// search stops near the route only (on wide curves about a millionth of the
// radius off); the crossing is refined on the line by the secant rule on the
// point's offset from the route, so that eccentricities of a few millimetres
// come out exact. The offset is measured from the foot point across the
// route's heading there: the station's own offset reads 0 anywhere within its
// on-the-route tolerance, which would stop the refinement microns short. The
// refined point is taken when it lies on the route and on the line, however
// far it moved; an unsettled refinement only when it stayed within a
// centimetre. (1e30, 1e30) when the line does not cross the route.
TUserDefPoint CrossingWithRoute(const TCenterLineCalculate& calc, const TLine& line)
{
    TUserDefPoint p = calc.GetIntersectionPointOfLine(line);
    if (!std::isfinite(p.X) || std::fabs(p.X) > 1e29)
        return p;
    const TUserDefPoint a = GetLineStartPoint(line), b = GetLineEndPoint(line);
    const double len = GetDistanceOfTwoPoint(a, b);
    if (len < 1e-12)
        return p;
    const TUserDefPoint u{(b.X - a.X) / len, (b.Y - a.Y) / len};
    const auto at = [&](double t) { return TUserDefPoint{a.X + u.X * t, a.Y + u.Y * t}; };
    const auto offset = [&](double t, double& g) {
        TRouteStation st;
        const TUserDefPoint q = at(t);
        if (!calc.GetStationOfPoint(q, st))
            return false;
        // The heading's direction is (sin, cos); g is the cross product with it.
        g = std::sin(st.Heading) * (q.Y - st.Foot.Y) - std::cos(st.Heading) * (q.X - st.Foot.X);
        return true;
    };
    const double tFound = (p.X - a.X) * u.X + (p.Y - a.Y) * u.Y;
    double t0 = tFound, t1 = t0 + 1e-3, g0 = 0, g1 = 0;
    if (!offset(t0, g0) || !offset(t1, g1))
        return p;
    for (int i = 0; i < 30 && std::fabs(g1) > 1e-12 && g1 != g0; ++i) {
        const double t2 = t1 - g1 * (t1 - t0) / (g1 - g0);
        t0 = t1;
        g0 = g1;
        t1 = t2;
        if (!offset(t1, g1))
            return p;
    }
    // Settled: the offset is down to the rounding of the coordinates.
    const double scale = std::max({1.0, std::fabs(a.X), std::fabs(a.Y), std::fabs(b.X), std::fabs(b.Y)});
    const bool onRoute = std::fabs(g1) <= 1e-11 * scale;
    const bool onLine = t1 >= -1e-9 * len && t1 <= len * (1 + 1e-9);
    if (onRoute && onLine)
        return at(t1);
    return std::fabs(t1 - tFound) < 0.01 ? at(t1) : p;
}

TUserDefPoint TopLeft(const TOLines& o)
{
    const TUserDefRect r = TOlinesHelper::GetLimit(o);
    return {r.Left, r.Top};
}

} // namespace

QString TTLQLBuZhi::TypeText(int type)
{
    switch (type) {
    case kQLPier: return QStringLiteral("简支梁桥墩");
    case kQLAbutment: return QStringLiteral("桥台");
    case kQLMainPier: return QStringLiteral("连续梁主墩");
    default: return QString();
    }
}

int TTLQLBuZhi::TypeOfText(const QString& text)
{
    for (int t : {kQLPier, kQLAbutment, kQLMainPier})
        if (TypeText(t) == text)
            return t;
    return 0;
}

TOLines TTLQLBuZhi::SupportRecords(const TOLines& Olines)
{
    TOLines out{TLine()};
    for (qsizetype i = 1; i < Olines.size(); ++i)
        if (Olines[i].lsDeleted)
            out.append(Olines[i]);
    return out;
}

namespace {

// The stake and work lines on a loaded route (see CaculateQLWorkOLines).
TOLines WorkOLinesOnRoute(const TRoute& route, const TOLines& Olines, TOLines& StakeOlines, double Len, bool HasYE)
{
    StakeOlines = {TLine()};
    for (const TPosition& p : PositionsOf(Olines)) {
        TRoutePos at;
        StakeOlines.append(StakeOfPosition(route.calc, Olines[p.record], p, Len, HasYE, at));
    }
    return WorkLines(StakeOlines, Len);
}

// The longitudinal axes on a loaded route (see CaculateQLZongZhouOlines).
TOLines AxesOnRoute(const TRoute& route, const TOLines& Olines, TOLines& StakeOlines, TOLines& WorkOLines, double Len,
                    bool HasYE)
{
    WorkOLines = WorkOLinesOnRoute(route, Olines, StakeOlines, Len, HasYE);
    TOLines axes{TLine()};
    const QList<TPosition> pos = PositionsOf(Olines);
    const qsizetype n = pos.size();
    if (n < 2)
        return axes;
    const TOLines bisectors = TTLQLBuZhi::CaculateAngleBisectorOfQLWorkOlines(WorkOLines, Len);
    // Transverse axis of position k (1-based).
    const auto transverse = [&](qsizetype k) {
        TLine t;
        if (k == 1 || k == n) {
            t = RadialLine(StakeOlines[k]);
            t.tag1 = pos[k - 1].type;
            t.tag2 = 0;
            return t;
        }
        const bool radial =
            pos[k - 2].type == kQLMainPier || pos[k].type == kQLMainPier || Parallel(WorkOLines[k - 1], WorkOLines[k]);
        t = radial ? RadialLine(StakeOlines[k]) : bisectors[k - 1];
        t.tag1 = pos[k - 2].type;
        t.tag2 = pos[k - 1].type;
        return t;
    };
    const TCenterLineCalculate& calc = route.calc;
    for (qsizetype k = 1; k <= n; ++k) {
        const TPosition& p = pos[k - 1];
        if (p.type == kQLAbutment) {
            if (p.second)
                continue;
            // The abutment's own work segment, from its DK to its DK1 work
            // point; its keys are those of whichever position has an axis.
            const TLine t = transverse(k == 1 ? 2 : k);
            TLine a = WorkOLines[k];
            a.tag1 = kQLAbutment;
            a.tag2 = t.tag2;
            CopyLineText(a, t);
            axes.append(a);
            continue;
        }
        const TLine t = transverse(k);
        const TUserDefPoint start = GetLineStartPoint(t);
        const TUserDefPoint m = GetLineStartPoint(GetParallelLine(t, -0.05));
        const TUserDefPoint q = GetLineStartPoint(GetParallelLine(t, 0.05));
        const double lm = GetLineValue(calc.GetStakeLineOfPoint(m), K("lenDis="));
        const double lq = GetLineValue(calc.GetStakeLineOfPoint(q), K("lenDis="));
        TLine a = GetLineFromTwoPoint(start, lq > lm ? q : m);
        a = ExtendLineAtEnd(a, Len - 0.05);
        a.tag1 = kQLPier;
        a.tag2 = t.tag2;
        CopyLineText(a, t);
        axes.append(a);
    }
    return axes;
}

void LoadProfile(const TOLines& ZDMOlines, TZDMCalculate& zdm)
{
    if (ZDMOlines.size() < 2)
        throw TarvolaError(QStringLiteral("当前工程没有纵断面对象,或有多个纵断面对象但没有框选择，请创建后再操作"));
    zdm.GetDataFromZdmOlines(ZDMOlines);
}

// The rail top of a support: its height, the positions whose chainages are
// stored as "GuiDingDK=" and "GuiDingDK1=", and the position of the height
// ("GuiDingH_Dis="). An abutment's height stands halfway between its two
// work points, a pier's at its work point ZE ahead of its chainage.
struct TRailTop
{
    double h = 0;
    TRoutePos dk, dk1, at;
};

// The rail tops of the axes, in axis order. Heights are looked up at the
// profile's own position of a chainage: the route's positions count from its
// start, the profile's from K0. Throws for a support outside the profile.
QList<TRailTop> RailTopsOf(const TOLines& axes, const TCenterLineCalculate& calc, const TZDMCalculate& zdm)
{
    const auto height = [&](TRoutePos at) { return zdm.DesignHeightAt(zdm.ProfilePosOf(calc.ChainageOf(at)), false); };
    QList<TRailTop> tops{TRailTop()};
    for (qsizetype i = 1; i < axes.size(); ++i) {
        const QString& s = axes[i].lineStr;
        const TChainage dk = ChainageOf(axes[i], false);
        const auto outside = [&](double h) {
            if (h > 1e29 || !std::isfinite(h))
                throw TarvolaError(QStringLiteral("里程:") + dk.Text() +
                                   QStringLiteral("，超出纵断面范围，不能计算！"));
        };
        TRailTop t;
        if (axes[i].tag1 == kQLAbutment) {
            const double ze1 = Num(s, "ZE1=");
            const TRoutePos a = calc.RoutePosOf(dk) + Num(s, "ZE=");
            const TRoutePos b = calc.RoutePosOf(ChainageOf(axes[i], true)) + ze1;
            const TRoutePos m = TRoutePos::Midway(a, b);
            t = {height(m), b - ze1, m, m};
        } else {
            const double ze = Num(s, "ZE=");
            const TRoutePos at = calc.RoutePosOf(dk);
            t = {height(at + ze), at, at, at};
        }
        outside(t.h);
        tops.append(t);
    }
    return tops;
}

// Stores the rail tops in the axes' keys.
void PutRailTops(TOLines& axes, const QList<TRailTop>& tops, const TCenterLineCalculate& calc)
{
    for (qsizetype i = 1; i < axes.size(); ++i) {
        QString& s = axes[i].lineStr;
        const TRailTop& t = tops[i];
        PutF(s, "GuiDingH=", t.h);
        PutS(s, "GuiDingDK=", calc.ChainageOf(t.dk).Text());
        if (axes[i].tag1 == kQLAbutment) {
            PutS(s, "GuiDingDK1=", calc.ChainageOf(t.dk1).Text());
            PutF(s, "GuiDingH_Dis=", t.at.Metres());
        } else {
            PutF(s, "GuiDingH_Dis=", t.at.Metres());
            PutS(s, "GuiDingDK1=", calc.ChainageOf(t.dk1).Text());
        }
    }
}

} // namespace

TOLines TTLQLBuZhi::CaculateQLWorkOLines(const TOLines& Olines, int& PageID, TOLines& StakeOlines, double Len,
                                         bool HasYE)
{
    const auto route = LoadRoute();
    PageID = route->page;
    return WorkOLinesOnRoute(*route, Olines, StakeOlines, Len, HasYE);
}

TOLines TTLQLBuZhi::CaculateAngleBisectorOfQLWorkOlines(const TOLines& Olines, double Len)
{
    TOLines out{TLine()};
    for (qsizetype k = 1; k + 1 < Olines.size(); ++k) {
        const TLine back = GetReverseLine(Olines[k]);
        const TLine& fore = Olines[k + 1];
        const TUserDefPoint w = GetLineStartPoint(fore);
        const auto along = [&](const TLine& l) {
            const TUserDefPoint a = GetLineStartPoint(l), b = GetLineEndPoint(l);
            const double d = GetDistanceOfTwoPoint(a, b);
            return d < 1e-12 ? a : TUserDefPoint{a.X + (b.X - a.X) * 5 / d, a.Y + (b.Y - a.Y) * 5 / d};
        };
        const TUserDefPoint p1 = along(back), p2 = along(fore);
        const TUserDefPoint m{(p1.X + p2.X) / 2, (p1.Y + p2.Y) / 2};
        TLine b;
        const double d = GetDistanceOfTwoPoint(w, m);
        if (d < 1e-6)
            b = back;
        else
            b = GetLineFromTwoPoint(w, {w.X + (w.X - m.X) * Len / d, w.Y + (w.Y - m.Y) * Len / d});
        b.tag1 = Olines[k].tag1;
        b.tag2 = Olines[k].tag2;
        CopyLineText(b, Olines[k]);
        out.append(b);
    }
    return out;
}

TOLines TTLQLBuZhi::CaculateQLZongZhouOlines(const TOLines& Olines, int& PageID, TOLines& StakeOlines,
                                             TOLines& WorkOLines, double Len, bool HasYE)
{
    const auto route = LoadRoute();
    PageID = route->page;
    return AxesOnRoute(*route, Olines, StakeOlines, WorkOLines, Len, HasYE);
}

bool TTLQLBuZhi::CaculateHOfQLZongZhouOlines(TOLines& ZOLines, const TOLines& ZDMOlines)
{
    TZDMCalculate zdm;
    LoadProfile(ZDMOlines, zdm);
    const auto route = LoadRoute();
    PutRailTops(ZOLines, RailTopsOf(ZOLines, route->calc, zdm), route->calc);
    return true;
}

TOLines TTLQLBuZhi::CaculateE(const TOLines& Olines, int Mode)
{
    TOLines chords{TLine()};
    if (Olines.size() < 2)
        return chords;
    const auto route = LoadRoute();
    const TCenterLineCalculate& calc = route->calc;
    const QList<TPosition> pos = PositionsOf(Olines);
    TOLines stakes{TLine()};
    for (const TPosition& p : pos) {
        TRoutePos at;
        TLine stake = StakeOfPosition(calc, Olines[p.record], p, 10, false, at);
        stake.tagD = calc.ChainageNumberOf(at);
        stakes.append(stake);
    }
    for (qsizetype i = 1; i + 1 < stakes.size(); ++i) {
        TLine c = GetLineFromTwoPoint(GetLineEndPoint(stakes[i]), GetLineEndPoint(stakes[i + 1]));
        c.tag1 = stakes[i].tag1;
        c.tag2 = stakes[i + 1].tag1;
        c.pageName = stakes[i].pageName;
        c.lineStr = stakes[i + 1].pageName;
        chords.append(c);
    }
    // The chord moved towards the curve by half its mid-ordinate.
    const auto shifted = [&](qsizetype i) {
        const TLine& c = chords[i];
        const TUserDefPoint mc = GetLineMiddlePoint(c);
        const TLine tick = GetEndTickLine(GetLineFromTwoPoint(GetLineStartPoint(c), mc), 100);
        const TUserDefPoint f = CrossingWithRoute(calc, tick);
        if (!std::isfinite(f.X) || std::fabs(f.X) > 1e29 || std::fabs(f.Y) > 1e29)
            throw TarvolaError(QStringLiteral("第") + QString::number(i) +
                               QStringLiteral("跨弦线的中垂线与线路中线不相交，不能进行偏心试算！"));
        const double dx = (f.X - mc.X) / 2, dy = (f.Y - mc.Y) / 2;
        return ExtendLine(MoveLineByOffset(c, dx, dy), 100, 100);
    };
    const qsizetype n = pos.size();
    for (qsizetype k = 2; k <= n - 1; ++k) {
        const TLine a = shifted(k - 1), b = shifted(k);
        const TLine stake = ExtendLine(stakes[k], 100, 100);
        const TUserDefPoint c = GetLineEndPoint(stakes[k]);
        const double e = GetDistanceOfTwoPoint(c, GetExtendedLinesCrossPoint(stake, a));
        const double f = GetDistanceOfTwoPoint(c, GetExtendedLinesCrossPoint(stake, b));
        const int tPrev = pos[k - 2].type, tHere = pos[k - 1].type, tNext = pos[k].type;
        double E = 0;
        if (e == f)
            E = e;
        else if (tHere != kQLAbutment) {
            if (tHere != kQLMainPier && tNext == kQLMainPier)
                E = e;
            else if (tPrev == kQLMainPier && tHere != kQLMainPier)
                E = f;
            else if (Mode == 1)
                E = (e + f) / 2;
            else if (Mode == 2)
                E = std::min(e, f);
            else
                E = std::max(e, f);
        } else
            // The abutment's DK1 position takes its own span after it, its
            // DK position the span before it.
            E = pos[k - 1].second ? f : e;
        PutF(chords[k - 1].lineStr, "CaculateE=", E);
    }
    for (qsizetype i = 1; i < chords.size(); ++i)
        if (chords[i].tag2 == kQLMainPier)
            PutS(chords[i].lineStr, "CaculateE=", QStringLiteral("0"));
    return chords;
}

TOLinesSet TTLQLBuZhi::CaculateQL(const TOLines& Olines, const TOlinesSetSet& MBOLinesSetSet, double H3, int& PageId)
{
    TOLinesSet result;
    if (MBOLinesSetSet.size() < 5)
        throw TarvolaError(
            QStringLiteral("当前工程缺少铁路桥梁模板（基础、墩身、顶帽、梁体模板各至少一个），不能计算！"));
    const QStringList kindNames{QString(), QStringLiteral("铁路基础模板"), QStringLiteral("铁路墩身模板"),
                                QStringLiteral("铁路顶帽模板"), QStringLiteral("铁路梁体模板")};
    for (int i = 1; i <= 4; ++i)
        if (MBOLinesSetSet[i].size() < 2)
            throw TarvolaError(QStringLiteral("当前工程没有") + kindNames[i] + QStringLiteral("，不能计算！"));
    // The route and the profile are read once; positions stay numbers of
    // their own kind until the result's keys are written.
    const auto route = LoadRoute();
    PageId = route->page;
    const TCenterLineCalculate& calc = route->calc;
    TOLines stakes, work;
    TOLines axes = AxesOnRoute(*route, Olines, stakes, work, 12, false);
    if (axes.size() < 2)
        throw TarvolaError(QStringLiteral("桥梁工作线计算失败，请检查数据"));
    const TOLines zdm = RouteProject::GetUniqueOlinesOfUseType(kVerticalSectionKind);
    TZDMCalculate profile;
    LoadProfile(zdm, profile);
    const QList<TRailTop> tops = RailTopsOf(axes, calc, profile);
    PutRailTops(axes, tops, calc);
    TOLinesSet out{TOLines(), route->olines, stakes};
    for (qsizetype i = 1; i < axes.size(); ++i) {
        const TLine& axis = axes[i];
        const QString& S = axis.lineStr;
        const double ze = Num(S, "ZE="), lineEx = Num(S, "LineEX="), ye = Num(S, "YE=");
        // The placing line: the start moves ZE forward (an abutment's end
        // ZE1 likewise, so its middle lies at the mean of both), half the
        // line spacing to the right, the pre-eccentricity outwards.
        TLine placing = ExtendLine(axis, -ze, axis.tag1 == kQLAbutment ? Num(S, "ZE1=") : 0);
        placing = GetParallelLine(placing, -lineEx / 2);
        if (std::fabs(ye) > 1e-4)
            placing = GetParallelLine(placing, Num(S, "IsLeft=") != 0 ? std::fabs(ye) : -std::fabs(ye));

        const TOLines& jc = *FindTemplate(MBOLinesSetSet[1], GetString(S, K("JCMBName=")), kindNames[1]);
        const TOLines& ds = *FindTemplate(MBOLinesSetSet[2], GetString(S, K("DSMBName=")), kindNames[2]);
        const TOLines& dm = *FindTemplate(MBOLinesSetSet[3], GetString(S, K("DMMBName=")), kindNames[3]);
        const bool hasBeam = i + 1 < axes.size() && axis.tag2 != kQLMainPier;
        const TOLines* lt =
            hasBeam ? FindTemplate(MBOLinesSetSet[4], GetString(S, K("LTMBName=")), kindNames[4]) : nullptr;

        const TOLines jcPlan = PlacePlan(jc, placing, axis.tag1, S);
        TLine jcArg = ArgumentLine(jc);
        PutF(jcArg.lineStr, "ZhuangH=", Num(S, "ZhuangJiH="));
        TOLines jcElev = TTieLuMoBan::GetLiMianOlines(TopLeft(jcPlan), jcArg);

        TLine dsArg = ArgumentLine(ds);
        const double w = Num(dsArg.lineStr, "W="), dis = Num(dsArg.lineStr, "Dis=");
        PutF(dsArg.lineStr, "H=", Num(S, "DSH="));
        const TOLines dsPlan = PlacePlan(ds, placing, axis.tag1, S);
        TOLines dsElev = TTieLuMoBan::GetLiMianOlines(TopLeft(dsPlan), dsArg);

        const TOLines dmPlan = PlacePlan(dm, placing, axis.tag1, S);
        TLine dmArg = ArgumentLine(dm);
        PutF(dmArg.lineStr, "DingMaoW1=", w);
        PutF(dmArg.lineStr, "DingMaoDis1=", dis);
        TUserDefPoint dmBase;
        TQHJGWClass::GetZhouLineOfQHJGWOLines(PartWithLineType(dm, 1), dmBase);
        TOLines dmElev = TTieLuMoBan::GetLiMianOlines(dmBase, dmArg);

        TOLines beamElev, beamPlan;
        if (hasBeam) {
            const double left = (tops[i].dk + Num(S, "RightLF=")).Metres();
            beamElev =
                TTieLuLiangTi::GetLiangTiZongDuanMianOlines(*lt, left, H3, zdm, route->olines, axis, axes[i + 1]);
            beamPlan = TTieLuLiangTi::GetLiangTiPMOlinesOlines(*lt, left, route->olines, axis, axes[i + 1]);
        }

        // Stack the elevations below the rail top at the support.
        const TRoutePos anchorAt = axis.tag1 == kQLAbutment ? tops[i].at : tops[i].dk1 + ze;
        TUserDefPoint anchor{anchorAt.Metres(), tops[i].h};
        const auto stack = [&](TOLines& e) {
            if (e.size() < 2)
                return;
            e = MoveOlines(e, TTieLuMoBan::GetBasePtOfLiMianOlines(e), anchor);
            anchor = TTieLuMoBan::GetBottomBasePtOfLiMianOLines(e);
        };
        stack(dmElev);
        stack(dsElev);
        stack(jcElev);

        TOLinesSet parts{TOLines()};
        for (const TOLines* part : std::initializer_list<const TOLines*>{&jcPlan, &dsPlan, &dmPlan, &jcElev, &dsElev,
                                                                         &dmElev, &beamElev, &beamPlan})
            if (part->size() > 1)
                parts.append(*part);
        out.append(MergeOlinesSetWithIndexKey(parts, K("DunFenBu=")));
    }
    result = out;
    return result;
}

void TTLQLBuZhi::Show7650OLines(TCanvas& TheCan, const TOLines& Olines)
{
    if (Olines.size() < 2)
        return;
    const TCanvasPen saved = TheCan.Pen;
    double textH = GetDouble(Olines[1].lineStr, K("textH="), 0.5);
    if (textH == 0)
        textH = ViewerLengthToUser(20);
    TOLines visible{TLine()};
    for (qsizetype i = 1; i < Olines.size(); ++i)
        if (!Olines[i].lsDeleted) {
            visible.append(Olines[i]);
            SetCanvasPenStyleOfLine(TheCan, Olines[i]);
            PlotLine(TheCan, Olines[i]);
        }
    if (visible.size() < 2)
        visible = Olines;
    const TUserDefRect box = TOlinesHelper::GetLimit(visible);
    const auto write = [&](TLine line, const QString& text, double h, TColor colour) {
        SetLineValue(line, K("textH="), h);
        line.LineColor = colour;
        line.lsSelected = Olines[1].lsSelected;
        TheCan.Font.Color = colour;
        DrawTextAlongLine(TheCan, line, text);
    };
    write(GetLineFromTwoPoint({box.Left, box.Top}, {box.Right, box.Top}), QStringLiteral("铁路桥梁布置"), 0.8,
          0xFF0000);
    const QString name = GetString(Olines[1].lineStr, K("QLName="));
    write(GetParallelLine(GetLineFromTwoPoint({box.Left, box.Bottom}, {box.Right, box.Bottom}), -textH),
          name.isEmpty() ? QStringLiteral("桥梁1") : name, textH, 0xFF00FF);
    TheCan.Pen = saved;
}
