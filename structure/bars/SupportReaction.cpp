#include "bars/SupportReaction.h"

#include "model/FrameModel.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineTransform.h"
#include "objects/GeoEquality.h"
#include "objects/GeoPrimitives.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <cmath>
#include <numbers>

using namespace FrameGeo;

namespace {

double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }
int KindOf(const TOLines& o) { return o.size() > 1 ? o[1].LineGroupUseType : 0; }

TLine Arrow(const TUserDefPoint& a, const TUserDefPoint& b, double p, double arrowSize)
{
    TLine l = MakeLine(a, b);
    l.LineGroupUseType = kJointLoadKind;
    l.LineColor = 255;
    SetLineValue(l, QStringLiteral("p="), p);
    SetLineValue(l, QStringLiteral("arrowSize="), arrowSize);
    SetLineValue(l, QStringLiteral("isUnknownP="), 0);
    return l;
}

// The line with its end moved so that it has the length V along its direction.
TLine WithLength(const TLine& l, double V)
{
    const double len = Length(l);
    if (std::abs(V - len) <= 1e-6 || len <= 0)
        return l;
    TLine r = l;
    const TUserDefPoint a = StartPoint(l), b = EndPoint(l);
    r.Points[1].X = a.X + (b.X - a.X) * V / len;
    r.Points[1].Y = a.Y + (b.Y - a.Y) * V / len;
    return r;
}

} // namespace

TOLines GetStructureSupportLines(const TOLinesSet& page, const TOLines& eleOlines)
{
    TOLines r{TLine()};
    for (qsizetype i = 1; i < page.size(); ++i)
        if (KindOf(page[i]) == kSupportKind && IsPointOnOlines(GetSupportJointPoint(page[i][1]), eleOlines))
            r.append(page[i][1]);
    return r;
}

TOLinesSet CreateReactionOlines(const TOLinesSet& page, const TOLines& supportLines, double L, double arrowSize)
{
    TOLines loads{TLine()};
    for (qsizetype i = 1; i < page.size(); ++i)
        if (KindOf(page[i]) == kJointLoadKind)
            loads.append(page[i].mid(1));
    TOLinesSet out{TOLines()};
    for (qsizetype n = 1; n < supportLines.size(); ++n) {
        const TLine& s = supportLines[n];
        const TUserDefPoint J = GetSupportJointPoint(s);
        TOLines ele;
        for (qsizetype i = 1; i < page.size() && ele.isEmpty(); ++i)
            if (KindOf(page[i]) == kEleObjectKind && IsPointOnOlines(J, page[i]))
                ele = page[i];
        // The joint's equilibrium: the reaction is what the elements take
        // from the joint minus the loads acting on it. The joint load marked
        // on the support line by the calculation is the same load again, so
        // it is not counted a second time.
        double SX = 0, SY = 0, SM = 0;
        for (qsizetype k = 1; k < ele.size(); ++k) {
            const TLine& l = ele[k];
            const double a = Angle(l);
            double N = 0, Q = 0, M = 0;
            if (IsSamePoint(StartPoint(l), J)) {
                N = Key(l, "f1="), Q = Key(l, "f2="), M = Key(l, "f3=");
            } else if (IsSamePoint(EndPoint(l), J)) {
                N = Key(l, "f4="), Q = Key(l, "f5="), M = Key(l, "f6=");
            } else
                continue;
            SY += N * std::sin(a) + Q * std::cos(a);
            SX += N * std::cos(a) - Q * std::sin(a);
            SM += M;
        }
        const double u = ele.size() > 1 ? Key(ele[1], "uL=") : 0;
        for (qsizetype k = 1; k < loads.size(); ++k) {
            const TLine& l = loads[k];
            if (!IsSamePoint(StartPoint(l), J) && !IsSamePoint(EndPoint(l), J))
                continue;
            const double P = Key(l, "p=") * u;
            if (std::abs(l.r) >= 1e-7) {
                SM -= l.r > 0 ? P : -P;
            } else {
                const double b = Angle(l);
                SX -= RoundToDigits(P * std::cos(b), 3);
                SY -= RoundToDigits(P * std::sin(b), 3);
                SM -= Key(l, "m=");
            }
        }
        SX = RoundToDigits(SX, 1);
        SY = RoundToDigits(SY, 1);
        SM = RoundToDigits(SM, 1);
        const bool forces = int(std::trunc(Key(s, "supportType="))) != 11;
        if (forces && std::abs(SX) > 0.1) {
            const TUserDefPoint t{J.X - L, J.Y};
            out.append({TLine(), SX > 0 ? Arrow(t, J, std::abs(SX), arrowSize) : Arrow(J, t, std::abs(SX), arrowSize)});
        }
        if (forces && std::abs(SY) > 0.1) {
            const TUserDefPoint t{J.X, J.Y - L};
            out.append({TLine(), SY > 0 ? Arrow(t, J, std::abs(SY), arrowSize) : Arrow(J, t, std::abs(SY), arrowSize)});
        }
        if (std::abs(SM) > 0.1) {
            const TUserDefPoint A = RotatePointAroundCenter(J, {J.X - L / 2, J.Y}, -std::numbers::pi / 4);
            const TUserDefPoint B = RotatePointAroundCenter(J, {J.X - L, J.Y}, -0.15 * std::numbers::pi);
            TLine arc = GetArcOfThreePoints(J, A, B);
            arc.LineGroupUseType = kJointLoadKind;
            arc.LineColor = 255;
            SetLineValue(arc, QStringLiteral("p="), SM);
            SetLineValue(arc, QStringLiteral("arrowSize="), arrowSize);
            SetLineValue(arc, QStringLiteral("isUnknownP="), 0);
            out.append({TLine(), arc});
        }
    }
    return out;
}

TLine ChangeSupportType(const TLine& support, int type, double V)
{
    const double oldType = std::trunc(Key(support, "supportType="));
    const TUserDefPoint oldMiddle = MiddlePoint(support);
    TLine l = WithLength(support, V);
    if (type == 3) {
        if (oldType != 3) {
            const TUserDefPoint m = MiddlePoint(l), s = StartPoint(l);
            l = MoveLineByOffset(l, s.X - m.X, s.Y - m.Y);
        }
        SetLineValue(l, QStringLiteral("r1="), 1);
        SetLineValue(l, QStringLiteral("r2="), 1);
        SetLineValue(l, QStringLiteral("r3="), 1);
    } else {
        if (oldType == 3) {
            const TUserDefPoint s = StartPoint(l);
            l = MoveLineByOffset(l, oldMiddle.X - s.X, oldMiddle.Y - s.Y);
        }
        SetLineValue(l, QStringLiteral("r3="), 0);
        SetLineValue(l, QStringLiteral("r1="), type == 2 ? 1 : 0);
        SetLineValue(l, QStringLiteral("r2="), 1);
    }
    SetLineValue(l, QStringLiteral("supportType="), type);
    return l;
}

TLine ChangeSupportLineLength(const TLine& support, double V)
{
    const int type = int(std::trunc(Key(support, "supportType=")));
    if (type != 1 && type != 2 && type != 3)
        return support;
    const TUserDefPoint m0 = MiddlePoint(support);
    TLine l = WithLength(support, V);
    if (type == 3) {
        const TUserDefPoint m = MiddlePoint(l);
        l = MoveLineByOffset(l, m0.X - m.X, m0.Y - m.Y);
    }
    return l;
}

TLine SupportBoundaryMarker(const TLine& support)
{
    const TUserDefPoint s = StartPoint(support);
    TLine l = MakeLine(s, {s.X, s.Y - 3});
    l.LineGroupUseType = kMultiIndicatorLineKind;
    l.LineColor = 0xFF0000;
    SetLineValue(l, QStringLiteral("JX="), 1);
    return l;
}
