#include "stakes/StakeStructures.h"

#include "alignment/BrokenLinkP.h"
#include "roaddesign/CurveSupport.h"
#include "roaddesign/OlinesLength.h"
#include "stakes/RouteEditModel.h"
#include "stakes/StakeLine.h"

#include "kernel/AngleText.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineOffset.h"
#include "kernel/LineTransform.h"
#include "objects/GeoEquality.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "tables/OlinesTables.h"

#include <cmath>

const QString kMsgStructureBeyondRoute = QStringLiteral("给定桩号超出路线范围 ");
const QString kMsgNoPiles = QStringLiteral("左右侧必须有一侧有桥桩，操作失败！");

namespace {

void Key(TLine& l, const char* key, double v) { SetLineValue(l, QString::fromLatin1(key), v); }

// A plain line between two points, without text, tags or flags.
TLine Plain(const TUserDefPoint& a, const TUserDefPoint& b) { return GetLineFromTwoPoint(a, b); }

// The two ends of the structure axis.
void AxisKeys(TLine& head, const TUserDefPoint& a, const TUserDefPoint& b)
{
    Key(head, "p1x=", a.X);
    Key(head, "p1y=", a.Y);
    Key(head, "p2x=", b.X);
    Key(head, "p2y=", b.Y);
}

TUserDefPoint Along(const TLine& l, double t)
{
    const TUserDefPoint a = GetLineStartPoint(l), b = GetLineEndPoint(l);
    const double len = GetDistanceOfTwoPoint(a, b);
    if (len <= 0)
        return a;
    return {a.X + (b.X - a.X) * t / len, a.Y + (b.Y - a.Y) * t / len};
}

TLine Moved(const TLine& l, const TUserDefPoint& from, const TUserDefPoint& to)
{
    TLine m = l;
    for (auto& p : m.Points) {
        p.X += to.X - from.X;
        p.Y += to.Y - from.Y;
    }
    return m;
}

// The kilometres typed, as the number stored in "lich=" (the long-chain mark
// only says which occurrence of the chainage is meant).
double KmNumber(const QString& km)
{
    QString t = km.trimmed();
    if (t.startsWith(QLatin1Char('#')))
        t.remove(0, 1);
    return StrToFloat(t);
}

struct TPlaced
{
    TUserDefPoint P;
    TLine S; // the skew stake ending at P
    double Alfa = 0;
    TUserDefPoint Pt2;
};

TPlaced Place(const TOLines& route, const TStructurePlace& place)
{
    if (route.size() < 2)
        throw TarvolaError(kMsgStructureBeyondRoute);
    const TBrokenLink br = TBrokenLink::CreateFromCs1605Olines(route);
    // Chainage equations apply here as everywhere on the route.
    const double s =
        br.GetNotBrokenLinkK(place.Km.trimmed(), place.M.trimmed(), RouteStartContinuousChainage(route, br));
    if (s > GetOlinesLength(route) || s < 0)
        throw TarvolaError(kMsgStructureBeyondRoute);
    TPlaced r;
    r.P = GetPointOfOlinesAtLength(route, s);
    r.Alfa = DmsStrToRadian(place.Angle);
    const double deg = r.Alfa * 180 / M_PI;
    if (std::fabs(deg + 180) <= 1e-5)
        r.Alfa = M_PI;
    double d = std::fabs(std::sin(r.Alfa) * 10);
    if (std::fabs(r.Alfa) <= 1e-5 || std::fabs(std::fabs(deg) - 180) <= 1e-5)
        d = 10;
    double dir = 0;
    CreateSkewStakeLineAtPoint(r.P, route, dir, d, r.Alfa, r.S);
    if (r.S.lsDeleted)
        throw TarvolaError(kMsgStructureBeyondRoute);
    r.Pt2 = place.KeepPt2 ? place.Pt2 : GetLineStartPoint(r.S);
    return r;
}

void Kinds(TOLines& o, int kind)
{
    for (qsizetype i = 1; i < o.size(); ++i)
        o[i].LineGroupUseType = kind;
}

void PlaceKeys(TLine& l, const TStructurePlace& place, const TPlaced& at)
{
    Key(l, "lich=", KmNumber(place.Km));
    Key(l, "mi=", StrToFloat(place.M.trimmed()));
    Key(l, "pt1x=", at.P.X);
    Key(l, "pt1y=", at.P.Y);
    Key(l, "pt2x=", at.Pt2.X);
    Key(l, "pt2y=", at.Pt2.Y);
    Key(l, "alfa=", at.Alfa);
}

TStringGridData SpacingGrid(const QList<double>& spacings)
{
    TStringGridData g(2, int(spacings.size()) + 1);
    for (int i = 0; i < spacings.size(); ++i) {
        g.SetCells(0, i + 1, QString::number(i + 1));
        g.SetCells(1, i + 1, FloatToStr(spacings[i]));
    }
    return g;
}

} // namespace

TOLines BuildPileObject(const TOLines& route, const TStructurePlace& place, const TPileRowInput& in)
{
    const TPlaced at = Place(route, place);
    if (in.LeftSpacings.isEmpty() && in.RightSpacings.isEmpty())
        throw TarvolaError(kMsgNoPiles);
    const TUserDefPoint S0 = GetLineStartPoint(at.S);
    // A: from P outwards along the stake; B: the other way.
    const TLine A = Plain(at.P, S0);
    const TLine B = Plain(at.P, {2 * at.P.X - S0.X, 2 * at.P.Y - S0.Y});
    auto row = [&](const TLine& axis, const QList<double>& spacings, TOLines& out) {
        double sum = 0;
        TOLines circles{TLine()};
        for (double sp : spacings) {
            sum += sp;
            circles.append(CreateCircleLine(Along(axis, sum), in.R));
        }
        out.append(Plain(at.P, Along(axis, sum)));
        out.append(circles.mid(1));
        return Along(axis, sum);
    };
    TOLines o{TLine()};
    TLine E;
    if (!in.RightSpacings.isEmpty()) {
        const TUserDefPoint end = row(A, in.RightSpacings, o);
        E = Plain(at.P, end);
    }
    if (!in.LeftSpacings.isEmpty()) {
        const TUserDefPoint end = row(B, in.LeftSpacings, o);
        E = Plain(end, at.P);
    }
    TLine& head = o[1];
    Key(head, "Zhuang=", 1);
    Key(head, "r1=", in.R);
    PlaceKeys(head, place, at);
    Key(head, "lRow=", double(in.LeftSpacings.size()));
    Key(head, "rRow=", double(in.RightSpacings.size()));
    AxisKeys(head, GetLineStartPoint(E), GetLineEndPoint(E));
    const TLine templ = head;
    if (!in.LeftSpacings.isEmpty())
        o.append(SaveStringGridToOlines(templ, SpacingGrid(in.LeftSpacings), 1).mid(1));
    if (!in.RightSpacings.isEmpty())
        o.append(SaveStringGridToOlines(templ, SpacingGrid(in.RightSpacings), 2).mid(1));
    Kinds(o, kPileObjectKind);
    return o;
}

TOLines BuildSkewCulvertObject(const TOLines& route, const TStructurePlace& place, const TCulvertInput& in)
{
    const TPlaced at = Place(route, place);
    const TLine S = Plain(at.P, GetLineStartPoint(at.S)); // the axis direction, from P
    double dir = 0;
    TLine T;
    CreateSkewStakeLineAtPoint(at.P, route, dir, 10, 0, T);
    const TLine Tx = ExtendLine(Plain(GetLineStartPoint(T), GetLineEndPoint(T)), 100, 100);
    TUserDefPoint c1, c2;
    if (!CurveSupport::CrossPoint(Tx, GetParallelLine(S, -in.H / 2), c1) ||
        !CurveSupport::CrossPoint(Tx, GetParallelLine(S, in.H / 2), c2))
        throw TarvolaError(kMsgStructureBeyondRoute);
    const TLine crossP = Plain(c1, c2);
    const TUserDefPoint O = Along(S, in.E), f = Along(S, in.E + in.W / 2), e = Along(S, in.E - in.W / 2);
    const TLine crossO = Moved(crossP, at.P, O);
    TOLines o{TLine(), Plain(O, f), crossO, Moved(crossP, at.P, e), Moved(crossP, at.P, f)};
    const TLine axis = Plain(e, f);
    o.append(Moved(axis, O, GetLineStartPoint(crossO)));
    o.append(Moved(axis, O, GetLineEndPoint(crossO)));
    o.append(Plain(e, O));
    TLine& head = o[1];
    Key(head, "XieHan=", 1);
    Key(head, "W=", in.W);
    Key(head, "H=", in.H);
    Key(head, "PianXin=", in.E);
    PlaceKeys(head, place, at);
    AxisKeys(head, e, f);
    Kinds(o, kSkewCulvertKind);
    return o;
}

TOLines BuildSquareCulvertObject(const TOLines& route, const TStructurePlace& place, const TCulvertInput& in)
{
    const TPlaced at = Place(route, place);
    const TLine S = Plain(at.P, GetLineStartPoint(at.S));
    const TUserDefPoint a2 = Along(S, in.W2), a1 = Along(S, -in.W1);
    const TLine h2 = Plain(at.P, a2), h1 = Plain(at.P, a1);
    const TLine s2a = GetParallelLine(h2, -in.H / 2), s2b = GetParallelLine(h2, in.H / 2);
    const TLine s1a = GetParallelLine(h1, -in.H / 2), s1b = GetParallelLine(h1, in.H / 2);
    TOLines o{TLine(),
              h2,
              h1,
              s2a,
              s2b,
              Plain(GetLineEndPoint(s2a), GetLineEndPoint(s2b)),
              Plain(GetLineStartPoint(s2a), GetLineStartPoint(s2b)),
              s1a,
              s1b,
              Plain(GetLineEndPoint(s1a), GetLineEndPoint(s1b))};
    for (qsizetype i = 1; i < o.size(); ++i) {
        o[i].lineStr.clear();
        o[i].pageName.clear();
    }
    TLine& head = o[1];
    Key(head, "XieHanZhengJiao=", 1);
    Key(head, "W1=", in.W1);
    Key(head, "W2=", in.W2);
    Key(head, "H=", in.H);
    PlaceKeys(head, place, at);
    AxisKeys(head, a1, a2);
    Kinds(o, kSquareCulvertKind);
    return o;
}

void ReplaceStructureObject(const TOLines& edited, const TOLines& built)
{
    const TPageStoreRollback keepPage;
    if (built.size() < 2)
        return;
    if (edited.size() > 1)
        DeleteMylinesOlinesOfLine(edited[1]);
    AppendOlinesToMylines(built);
}

bool AppendStructureObjectIfNew(const TOLines& edited, const TOLines& built)
{
    if (built.size() < 2 || (edited.size() > 1 && IsSameOlinesWithProperty(edited, built)))
        return false;
    AppendOlinesToMylines(built);
    return true;
}
