#include "WebTendon.h"

#include "drawings/ModelMarks.h"
#include "kernel/LineConstruct.h"
#include "lines/OlinesIntersections.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "segments/SegmentTendonLayouts.h"
#include "tendons/LeadLineTendon.h"
#include "tendons/TendonFamilyGeometry.h"
#include "tendons/TendonObject.h"

#include <cmath>
#include <numbers>

const QString kMsgWebTendonAngle = QStringLiteral("起弯角必须大于0，钢束数据不合理，操作失败！");

namespace {

double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }
void Set(TLine& l, const char* k, double v) { SetLineValue(l, QString::fromLatin1(k), v); }

double MiddleX(const TOLines& o)
{
    const TOlinesLimit b = GetOlinesLimit(o);
    return (b.MinX + b.MaxX) / 2;
}

TLine Lead(const TUserDefPoint& p, const TUserDefPoint& q, double r1, double r2)
{
    TLine l = GetLineFromTwoPoint(p, q);
    l.LineGroupUseType = kTendonKind;
    Set(l, "r1=", r1);
    Set(l, "r2=", r2);
    return l;
}

} // namespace

TOLines CreateWebPsbOlines(const TOLines& psbOlines, double topY, double Z1, double X1, double Z2, double X2, double R)
{
    if (psbOlines.size() < 2)
        return {};
    const TUserDefPoint P0{MiddleX(psbOlines), topY - Z1};
    const TUserDefPoint L{P0.X - X1, P0.Y}, Rt{P0.X + X1, P0.Y};
    TOLines lead{TLine()};
    lead.append(Lead({L.X - X2, L.Y - Z2}, L, R, R));
    lead.append(Lead(L, Rt, R, R));
    lead.append(Lead(Rt, {Rt.X + X2, Rt.Y - Z2}, 0, 0));
    // A leg or run running leftwards gives no tendon.
    if (!isCanPsbOlines(lead))
        return {};
    TOLines t = BuildTendonChain(lead);
    if (!isCanPsbOlines(t))
        return {};
    TLine& l = t[1];
    Set(l, "csCount=", double(t.size() - 1));
    Set(l, "LineCount=", 0);
    for (const char* k : {"Z1=", "DisH="})
        Set(l, k, Z1);
    for (const char* k : {"X1=", "X1P="})
        Set(l, k, X1);
    for (const char* k : {"X2=", "X2P="})
        Set(l, k, X2);
    for (const char* k : {"Z2=", "Z2P="})
        Set(l, k, Z2);
    for (const char* k : {"R1=", "R1P="})
        Set(l, k, R);
    Set(l, "TYP=", 1);
    Set(l, "DingW=", 0);
    SetOlinesLineColor(255, t);
    return t;
}

TOLines CreateWebPsbOlinesII(const TOLines& psbOlines, double topY, double a, double b, double c, double h1, double h2,
                             double r, double Z)
{
    if (psbOlines.size() < 2)
        return {};
    const TUserDefPoint S{MiddleX(psbOlines), topY - Z};
    TOLines curve;
    CreateWebPsbCurveOlines(S, curve, a, b, c, h1, h2, r);
    if (curve.size() < 4)
        return {};
    using namespace TendonGeometry;
    const TUserDefPoint from = GetLineStartPoint(curve[1]);
    const std::optional<TUserDefPoint> K = LinesCrossing(from, Direction(curve[1]), curve[3]);
    if (!K)
        return {};
    const double X1 =
        std::abs(K->X - GetLineEndPoint(curve[2]).X) + Distance(GetLineStartPoint(curve[3]), GetLineEndPoint(curve[3]));
    const double X2 = std::abs(from.X - K->X), Z2 = std::abs(from.Y - K->Y);
    return CreateWebPsbOlines(curve, topY, Z, X1, Z2, X2, r);
}

TOLines GetPsbOlinesByAngle(double ang, double HorDis, double topH, double R, double Z2,
                            const TOLinesSet& SelectedEleSegOlinesSet, const TOLines& psbOlines, double topY,
                            TUserDefPoint& basePt)
{
    if (!(ang > 0) || !std::isfinite(ang))
        throw TarvolaError(kMsgWebTendonAngle);
    TOlinesLimit box;
    for (qsizetype i = 1; i < SelectedEleSegOlinesSet.size(); ++i)
        box.Include(GetOlinesLimit(SelectedEleSegOlinesSet[i]));
    if (SelectedEleSegOlinesSet.size() < 2)
        return {};
    const double mx = (box.MinX + box.MaxX) / 2;
    const TUserDefPoint G{mx, topY - topH};
    basePt = G;
    const double D = (mx - box.MinX) - HorDis;
    const double X2 = RoundToDigits(Z2 / std::tan(ang * std::numbers::pi / 180), 3);
    const double X1 = RoundToDigits(D - X2, 3);
    const double z2 = RoundToDigits(Z2, 3);
    TOLines t = CreateWebPsbOlines(psbOlines, topY, topH, X1, z2, X2, R);
    if (t.size() < 2)
        return {};
    const TOlinesLimit b = GetOlinesLimit(t);
    t = MoveOlines(t, {(b.MinX + b.MaxX) / 2, b.MaxY}, G);
    SetOlinesLineColor(255, t);
    Set(t[1], "TYP=", 1);
    SetOlinesUseTypeExceptTextAndArrow(kTendonKind, t);
    return t;
}

TOLines GetBridgeElementOlines(int dyh, const TOLinesSet& allEleOlinesSet)
{
    const qsizetype i = GetBridgeElementPosition(dyh, allEleOlinesSet);
    return i > 0 ? allEleOlinesSet[i] : TOLines();
}

qsizetype GetBridgeElementPosition(int dyh, const TOLinesSet& allEleOlinesSet)
{
    for (qsizetype i = 1; i < allEleOlinesSet.size(); ++i)
        if (allEleOlinesSet[i].size() > 1 && int(RoundHalfEven(Key(allEleOlinesSet[i][1], "dyh="))) == dyh)
            return i;
    return 0;
}

TOLines GetEleSegOlinesBySegNumber(int sgb, const TUserDefPoint& ZeroMidPt, const TOLinesSet& allEleOlinesSet)
{
    // A match near the zero point replaces an earlier one; the scan ends past
    // the zero point, and for step 0 at a step-0 segment close to it. The
    // segment past the zero point is the right-hand twin of a step: it is
    // the answer only when the left arm has none.
    TOLines found;
    for (qsizetype i = 1; i < allEleOlinesSet.size(); ++i) {
        const TOLines& s = allEleOlinesSet[i];
        if (s.size() < 2)
            continue;
        const double x = GetOlinesLimit(s).MinX;
        const double step = Key(s[1], "sgb=");
        if (std::abs(step - sgb) <= 0.001 && std::abs(x - ZeroMidPt.X) < 2000 && (found.isEmpty() || x <= ZeroMidPt.X))
            found = s;
        if (x > ZeroMidPt.X)
            break;
        if (sgb == 0 && std::abs(step) <= 0.001 && std::abs(x - ZeroMidPt.X) < 18)
            break;
    }
    return found;
}

TOLinesSet GetLocalBeamSegOlinesSet(qsizetype beginE, const TOLinesSet& beamEleSegOlinesSet)
{
    TOLinesSet out{TOLines()};
    if (beginE < 1 || beginE >= beamEleSegOlinesSet.size())
        return out;
    const TOLines& first = beamEleSegOlinesSet[beginE];
    out.append(first);
    const double step = first.size() > 1 ? Key(first[1], "sgb=") : 0;
    for (qsizetype i = beginE + 1; i < beamEleSegOlinesSet.size(); ++i) {
        const TOLines& s = beamEleSegOlinesSet[i];
        const double si = s.size() > 1 ? Key(s[1], "sgb=") : 0;
        if (std::abs(step) <= 0.001) {
            if (std::abs(si) > 0.001)
                break;
            out.append(s);
        } else {
            out.append(s);
            if (std::abs(si - step) <= 0.001)
                break;
        }
    }
    return out;
}

TOLinesSet GetSelectedwebPsbOlinesSet(const TOLines& edited, const TOLinesSet& tendons, const TOLinesSet& segments)
{
    TOLinesSet group{TOLines()};
    if (edited.size() < 2 || Key(edited[1], "TYP=") != 1)
        return group;
    TOlinesLimit box;
    for (qsizetype i = 1; i < segments.size(); ++i)
        box.Include(GetOlinesLimit(segments[i]));
    if (segments.size() < 2)
        return group;
    const TOlinesLimit e = GetOlinesLimit(edited);
    const double mx = (e.MinX + e.MaxX) / 2;
    const TLine vertical = GetLineFromTwoPoint({mx, e.MinY - 30}, {mx, e.MaxY + 30});
    const double tol = 1e-6;
    for (qsizetype i = 1; i < tendons.size(); ++i) {
        const TOLines& t = tendons[i];
        if (t.size() < 2 || Key(t[1], "TYP=") != 1)
            continue;
        const TOlinesLimit l = GetOlinesLimit(t);
        if (l.MinX < box.MinX - tol || l.MaxX > box.MaxX + tol || l.MinY < box.MinY - tol || l.MaxY > box.MaxY + tol)
            continue;
        const double r = Key(t[1], "r1=") != 0 ? Key(t[1], "r1=") : Key(t[1], "r2=");
        if (r == 0)
            continue;
        TPointsSet pts;
        GetLineOlinesCrossPoints(vertical, t, pts);
        if (pts.size() == 2) // element 0 is the placeholder
            group.append(t);
    }
    return GetArrangedPsbOlinesSetFromDownToTop(group);
}
