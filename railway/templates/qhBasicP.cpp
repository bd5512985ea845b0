#include "qhBasicP.h"

#include "frames/BoundFrames.h"
#include "kernel/AngleText.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineOffset.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "place/SurveyBuilders.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <cmath>
#include <numbers>

namespace {

constexpr TColor kBlue = 0xFF0000;
constexpr TColor kRed = 255;

TUserDefPoint Add(const TUserDefPoint& p, double dx, double dy) { return {p.X + dx, p.Y + dy}; }

TLine Seg(const TUserDefPoint& a, const TUserDefPoint& b) { return GetLineFromTwoPoint(a, b); }

TLine MovedTo(const TLine& l, const TUserDefPoint& start)
{
    const TUserDefPoint s = l.ExtractPoint(0), e = l.ExtractPoint(1);
    return Seg(start, Add(start, e.X - s.X, e.Y - s.Y));
}

// Lengthened by d at both ends.
TLine Lengthened(const TLine& l, double d)
{
    const TUserDefPoint s = l.ExtractPoint(0), e = l.ExtractPoint(1);
    const double len = std::hypot(e.X - s.X, e.Y - s.Y);
    const double ux = (e.X - s.X) / len, uy = (e.Y - s.Y) / len;
    return Seg(Add(s, -ux * d, -uy * d), Add(e, ux * d, uy * d));
}

TUserDefPoint Mid(const TLine& l) { return GetLineMiddlePoint(l); }

void Append(TOLines& o, const TLine& l) { AppendLineToOlinesKeepZero(o, l); }

void AppendAll(TOLines& o, const TOLines& more)
{
    for (qsizetype i = 1; i < more.size(); ++i)
        o.append(more[i]);
}

void Shift(TOLines& o, double dx, double dy) { MoveOlinesInPlace(o, dx, dy); }

double SkewSine(const QString& angle, double& alpha)
{
    alpha = DmsStrToRadian(angle);
    const double s = std::abs(std::sin(alpha));
    if (s < 1e-9)
        throw TarvolaError(QStringLiteral("斜交角不能为0°或180°，请重新输入！"));
    return s;
}

// n circles of radius r along the centre line through m, spaced d, centred on `centre`.
TOLines PileRow(const TUserDefPoint& m, int n, double d, double r, const TUserDefPoint& centre)
{
    TOLines piles{TLine()};
    for (int k = 0; k < n; ++k)
        Append(piles, CreateCircleLine(Add(m, k * d, 0), r));
    const double mid = (n - 1) * d / 2;
    Shift(piles, centre.X - (m.X + mid), centre.Y - m.Y);
    return piles;
}

// Kind 1300, the numbered piles, and the structure variant's keys.
TOLines Finish(TOLines o, bool structure, double lich, double mi, const TUserDefPoint* marker, double markerR)
{
    SetOlinesUseTypeExceptTextAndArrow(1300, o);
    TOLines numbered = o;
    NumberCirclesOfOlinesByRows(o, numbered);
    o = numbered;
    if (structure) {
        SetOlinesLineColor(kBlue, o);
        SetOlinesUseTypeExceptTextAndArrow(0, o);
        SetLineValue(o[1], QStringLiteral("STRUCTURE="), 1);
        SetLineValue(o[1], QStringLiteral("ShZ1="), 1);
        SetLineValue(o[1], QStringLiteral("ShB1="), 1);
        SetLineValue(o[1], QStringLiteral("Lich="), lich);
        SetLineValue(o[1], QStringLiteral("Mi="), mi);
        if (marker) {
            TLine c = CreateCircleLine(*marker, markerR);
            c.LineColor = kRed;
            c.tag1 = 100;
            Append(o, c);
        }
    }
    return o;
}

void WriteKeys(TLine& first, const TTwinDeckArgs& a, int count, int type)
{
    for (int i = 1; i <= count; ++i)
        SetLineValue(first, QStringLiteral("V%1=").arg(i), a.V[i]);
    SetLineAngleBracketText(first, a.angle);
    SetLineValue(first, QStringLiteral("TY="), type);
}

} // namespace

TOLines BuildRoundEndedOutline(const TUserDefPoint& base, double W, double H)
{
    const TLine L1 = Seg(base, Add(base, W, 0));
    const TLine L3 = GetParallelLine(L1, -H);
    const TLine Lc = Lengthened(GetParallelLine(L1, -H / 2), H / 2);
    TOLines o{TLine()};
    Append(o, L1);
    Append(o, GetArcOfThreePoints(L1.ExtractPoint(1), Lc.ExtractPoint(1), L3.ExtractPoint(1)));
    Append(o, L3);
    Append(o, GetArcOfThreePoints(L3.ExtractPoint(0), Lc.ExtractPoint(0), L1.ExtractPoint(0)));
    SetOlinesUseTypeExceptTextAndArrow(1300, o);
    SetLineValue(o[1], QStringLiteral("W="), W);
    SetLineValue(o[1], QStringLiteral("TY="), 1);
    SetLineValue(o[1], QStringLiteral("H="), H);
    return o;
}

TOLines BuildTwinDeckPier(const TUserDefPoint& p0, const TTwinDeckArgs& a, bool structure)
{
    const double W = a.V[1], D = a.V[2], H = a.V[3], E = a.V[4];
    const int n = int(std::lround(a.V[7]));
    double alpha = 0;
    const double len = H / SkewSine(a.angle, alpha);
    const TLine A = Seg(p0, Add(p0, W, 0));
    const TLine B = Seg(p0, Add(p0, len * std::cos(alpha), len * std::sin(alpha)));
    const TLine C = MovedTo(A, B.ExtractPoint(1));
    const TLine Dl = Seg(C.ExtractPoint(1), A.ExtractPoint(1));
    const TUserDefPoint M = Mid(B);
    const TLine centre = MovedTo(A, M);
    TOLines deck{TLine()};
    for (const TLine& l : {A, B, C, Dl})
        Append(deck, l);
    AppendAll(deck, PileRow(M, std::max(n, 1), D, a.V[8], Mid(centre)));
    TOLines o = deck;
    TOLines second = deck;
    Shift(second, W + 2 * E, 0);
    AppendAll(o, second);
    TLine axis = Lengthened(Seg(M, Add(M, 2 * W + 2 * E, 0)), 2);
    axis.LineColor = kBlue;
    const TUserDefPoint S = Mid(axis);
    Append(o, axis);
    TLine joint = Lengthened(B, 1);
    const TUserDefPoint jm = Mid(joint);
    joint = MovedTo(joint, Add(joint.ExtractPoint(0), S.X - jm.X, S.Y - jm.Y));
    joint.LineColor = kBlue;
    Append(o, joint);
    WriteKeys(o[1], a, 8, 2);
    return Finish(o, structure, a.V[5], a.V[6], &S, 0.2);
}

TOLines BuildTwinDeckAbutment(const TUserDefPoint& p, const TTwinDeckArgs& a, bool structure)
{
    const double W = a.V[1], sp = a.V[2], H = a.V[3], c = a.V[4], H1 = a.V[9], H2 = a.V[10], b = a.V[11];
    const int n = int(std::lround(a.V[7]));
    const bool turned = std::lround(a.V[12]) == 1;
    double alpha = 0;
    const double sine = SkewSine(a.angle, alpha);
    const double ux = std::cos(alpha), uy = std::sin(alpha);
    const TLine A = Seg(p, Add(p, W, 0));
    const TLine B = Seg(p, Add(p, H / sine * ux, H / sine * uy));
    const TUserDefPoint T = B.ExtractPoint(1), M = Mid(B);
    const double kl = (H + H1 - H2) / sine;
    const TUserDefPoint K = Add(p, kl * ux, kl * uy), L = Add(K, b, 0);
    TOLines wing{TLine()};
    Append(wing, Seg(T, K));
    Append(wing, Seg(K, L));
    Append(wing, Seg(Add(T, b, 0), L));
    const TLine C = MovedTo(A, T);
    const TLine Dl = Seg(C.ExtractPoint(1), A.ExtractPoint(1));
    const TLine par = GetParallelLine(C, -H2);
    const TLine back = Seg(GetExtendedLinesCrossPoint(par, B), GetExtendedLinesCrossPoint(par, Dl));
    TOLines deck{TLine()};
    for (const TLine& l : {A, B, C, back, Dl})
        Append(deck, l);
    AppendAll(deck, PileRow(M, std::max(n, 1), sp, a.V[8], Mid(MovedTo(A, M))));
    TOLines o = deck;
    TOLines second = deck;
    Shift(second, W + 2 * c, 0);
    AppendAll(o, second);
    const TUserDefPoint S0 = Mid(Lengthened(Seg(M, Add(M, 2 * W + 2 * c, 0)), 2));
    TLine joint = Lengthened(B, 1);
    const TUserDefPoint jm = Mid(joint);
    joint = MovedTo(joint, Add(joint.ExtractPoint(0), S0.X - jm.X, S0.Y - jm.Y));
    joint.LineColor = kBlue;
    Append(o, joint);
    const TUserDefPoint S = GetExtendedLinesCrossPoint(back, joint);
    TOLines wing2 = wing;
    Shift(wing2, 2 * W + 2 * c, 0);
    AppendAll(o, wing2);
    AppendAll(o, wing);
    WriteKeys(o[1], a, 12, 3);
    if (turned) {
        TLine m = CreateCircleLine(S, 0.1);
        m.LineColor = kRed;
        m.tag1 = 100;
        Append(o, m);
        // Mirrored about both axes through K and moved back: a half turn about the centre.
        RotateOlinesAboutPoint(GetOlinesCenterPoint(o), o, std::numbers::pi);
    }
    return Finish(o, structure, a.V[5], a.V[6], turned ? nullptr : &S, 0.1);
}

TOLines BuildRailwayPier1(const TUserDefPoint& p, TRailwayPierArgs& a, bool structure)
{
    TOLines o = CreateRectOlines(p, a.W, a.H);
    const TUserDefPoint O = Add(p, a.W / 2, a.H / 2);
    const TUserDefPoint t0 = Add(O, -a.W1 / 2, a.H1 / 2), b0 = Add(O, -a.W1 / 2, -a.H1 / 2);
    const TLine top = Seg(t0, Add(t0, a.W1, 0)), bottom = Seg(b0, Add(b0, a.W1, 0));
    Append(o, top);
    Append(o, bottom);
    Append(o, GetArcOfThreePoints(t0, Add(O, -a.W1 / 2 - a.H1 / 2, 0), b0));
    Append(o, GetArcOfThreePoints(top.ExtractPoint(1), Add(O, a.W1 / 2 + a.H1 / 2, 0), bottom.ExtractPoint(1)));
    TOLines row{TLine()};
    for (int k = 0; k < a.columns; ++k)
        Append(row, CreateCircleLine(Add(p, k * a.W2, 0), a.R));
    TOLines piles = row;
    if (a.layout == 1) {
        a.rows = 3;
        TOLines middle = row.mid(0, row.size() - 1);
        Shift(middle, a.W2 / 2, a.H2);
        TOLines third = row;
        Shift(third, 0, 2 * a.H2);
        AppendAll(piles, middle);
        AppendAll(piles, third);
    } else {
        for (int j = 1; j < a.rows; ++j) {
            TOLines r = row;
            Shift(r, 0, j * a.H2);
            AppendAll(piles, r);
        }
    }
    const TUserDefPoint pc = GetOlinesCenterPoint(piles);
    Shift(piles, O.X - pc.X, O.Y - pc.Y);
    AppendAll(o, piles);
    TLine& first = o[1];
    SetLineValue(first, QStringLiteral("W="), a.W);
    SetLineValue(first, QStringLiteral("H="), a.H);
    SetLineValue(first, QStringLiteral("W1="), a.W1);
    SetLineValue(first, QStringLiteral("H1="), a.H1);
    SetLineValue(first, QStringLiteral("W2="), a.W2);
    SetLineValue(first, QStringLiteral("H2="), a.H2);
    SetLineValue(first, QStringLiteral("R="), a.R);
    SetLineValue(first, QStringLiteral("V1="), a.columns);
    SetLineValue(first, QStringLiteral("V2="), a.rows);
    SetLineValue(first, QStringLiteral("V3="), a.layout);
    SetLineValue(first, QStringLiteral("TY="), 4);
    return Finish(o, structure, 0, 300, &O, 0.2);
}
