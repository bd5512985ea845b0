#include "tunnel/ImpTunelSec.h"

#include "canvas/Canvas.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/TextObjects.h"
#include "lines/LineIntersections.h"
#include "lines/OlinesIntersections.h"
#include "objects/GeoPrimitives.h"
#include "objects/SmallGeometry.h"
#include "records/GEOUnit.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "sections/ClosedOutlines.h"

#include <algorithm>
#include <cmath>

namespace {

const QString kOrg = QStringLiteral("org=");
const QString kLineType = QStringLiteral("LineType=");
const QString kProfileId = QStringLiteral("ProfileId=");

QString Fixed(double v) { return FormatFixed(v, 15); }
QString BoolText(bool b) { return b ? QStringLiteral("-1") : QStringLiteral("0"); }
int Trunc(const QString& s, const QString& key, int def)
{
    int v = def;
    TryTruncToInt(GetDouble(s, key, double(def)), v);
    return v;
}
void SetInt(TLine& l, const QString& key, int v) { Parse(l.lineStr, key, QString::number(v)); }

TLine Straight(const TUserDefPoint& a, const TUserDefPoint& b) { return TLineHelper::GetLineFromTwoPoint(a, b); }

TLine ArcWithCentre(const TUserDefPoint& a, const TUserDefPoint& b, const TUserDefPoint& c, double r)
{
    TLine l = Straight(a, b);
    l.po = c;
    l.r = r;
    return l;
}

// How far apart the two halves of a parametric outline may end and still be
// taken as meeting (metres).
constexpr double kHalvesMeetTolerance = 1e-3;

TUserDefPoint StartOf(const TLine& l) { return l.ExtractPoint(0); }
TUserDefPoint EndOf(const TLine& l) { return l.ExtractPoint(1); }

// One half of a parametric outline, from the crown p outwards.
TOLines CreateHalfProfileFromArgument(const TOLines& args, bool left, TUserDefPoint p)
{
    TOLines out;
    bool havePrev = false;
    TLine prev;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const TLine& a = args[i];
        const double d = GetDouble(a.lineStr, QStringLiteral("d="), 0);
        const double h = GetDouble(a.lineStr, QStringLiteral("h="), 0);
        const double r = GetDouble(a.lineStr, QStringLiteral("r="), 0);
        const double ang = GetDouble(a.lineStr, QStringLiteral("a="), 0);
        TLine seg;
        TUserDefPoint e;
        switch (a.tag1) {
        case 1:
            e = p + TUserDefPoint(d, h);
            seg = Straight(p, e);
            break;
        case 2:
            e = p + TUserDefPoint(d, h);
            seg = TLineHelper::GetArcFromTwoPointAndRadius(p, e, left ? r : -r);
            break;
        case 3: {
            TUserDefPoint c;
            if (!havePrev) {
                c = p + TUserDefPoint(0, -r);
            } else if (prev.IsArc()) {
                const double len = p.LineL(prev.po);
                c = len > 0 ? p + (prev.po - p) * (r / len) : p;
            } else {
                TLine moved = prev;
                TLineHelper::OffsetParallel(moved, left ? -r : r);
                c = EndOf(moved);
            }
            e = TUserDefPointHelper::GetRotatedPoint(p, left ? ang : -ang, c);
            seg = ArcWithCentre(p, e, c, left ? r : -r);
            break;
        }
        default: continue;
        }
        CopyLineText(seg, a);
        Parse(seg.lineStr, QStringLiteral("IsLeft="), BoolText(left));
        const qsizetype before = out.size();
        AppendLineToOlines(out, seg);
        if (out.size() > before) {
            prev = out.last();
            havePrev = true;
        }
        p = e;
    }
    return out;
}

// Crossings of a line with an object, zero-based.
TPointsSet Crossings(const TLine& line, const TOLines& o)
{
    TPointsSet pts = GetLineOlinesIntersectionPoints(line, o);
    if (!pts.isEmpty())
        pts.removeFirst();
    return pts;
}

TUserDefRect Limit(const TOLines& o) { return TOlinesHelper::GetLimit(o); }

// The highest crossing of the outline with its vertical middle line; the
// top middle of its extent when there is none.
TUserDefPoint CrownOf(const TOLines& o)
{
    const TUserDefRect r = Limit(o);
    const double mx = (r.Left + r.Right) / 2;
    TPointsSet pts = Crossings(Straight({mx, r.Bottom - 1}, {mx, r.Top + 1}), o);
    if (pts.isEmpty())
        return {mx, r.Top};
    return *std::max_element(pts.begin(), pts.end(),
                             [](const TUserDefPoint& a, const TUserDefPoint& b) { return a.Y < b.Y; });
}

// Joins a's end to b's start at their crossing (the one of largest X),
// lengthening both by 2 when they do not meet. Two pieces that meet nowhere
// are left as they were and joined by a straight bridge, so the outline
// stays closed.
bool JoinOffsetPieces(TLine& a, TLine& b, TLine& bridge)
{
    if (EndOf(a).EqualsTo(StartOf(b), 1e-6)) {
        b.SetPoint(0, EndOf(a));
        return false;
    }
    auto largestX = [](TPointsSet pts, TUserDefPoint& j) {
        if (pts.isEmpty())
            return false;
        j = *std::max_element(pts.begin(), pts.end(),
                              [](const TUserDefPoint& p, const TUserDefPoint& q) { return p.X < q.X; });
        return true;
    };
    TUserDefPoint j;
    if (largestX(TLineHelper::GetIntersectPoints(a, b), j)) {
        a.SetPoint(1, j);
        b.SetPoint(0, j);
        return false;
    }
    TLine a2 = a, b2 = b;
    TLineHelper::Extend(a2, 0, 2);
    TLineHelper::Extend(b2, 2, 0);
    if (largestX(TLineHelper::GetIntersectPoints(a2, b2), j)) {
        a = a2;
        b = b2;
        a.SetPoint(1, j);
        b.SetPoint(0, j);
        return false;
    }
    bridge = Straight(EndOf(a), StartOf(b));
    return true;
}

} // namespace

QString TunnelContourRuleMessage() { return QStringLiteral("隧道断面定义失败，不符合隧道断面规则!"); }

// ---- TTunelSectionProfile ---------------------------------------------------

TTunelSectionProfile::TTunelSectionProfile() = default;

void TTunelSectionProfile::Clear()
{
    FProfileLine.clear();
    FArea = 0;
}

void TTunelSectionProfile::LoadFromOlines(const TOLines& aOlines)
{
    if (aOlines.size() < 2)
        return;
    TOLines outline;
    for (qsizetype i = 1; i < aOlines.size(); ++i)
        if (Trunc(aOlines[i].lineStr, kOrg, 0) == 1)
            TOlinesHelper::AddLine(outline, aOlines[i]);
    FProfileLine = outline;
    const TLine& head = aOlines[1];
    FColor = head.LineColor;
    FName = GetString(head.lineStr, QStringLiteral("Name="));
    FArea = GetDouble(head.lineStr, QStringLiteral("Area="), 0);
    FId = Trunc(head.lineStr, QStringLiteral("Id="), 0);
    FLeaveStock = GetDouble(head.lineStr, QStringLiteral("LeaveStock="), 0);
}

TOLines TTunelSectionProfile::SaveToOlines() const
{
    if (!Enbaled())
        return {};
    TOLines o = FProfileLine;
    for (qsizetype i = 1; i < o.size(); ++i) {
        SetInt(o[i], kOrg, 1);
        o[i].LineColor = FColor;
    }
    Parse(o[1].lineStr, QStringLiteral("Name="), FName);
    Parse(o[1].lineStr, QStringLiteral("Area="), Fixed(FArea));
    SetInt(o[1], QStringLiteral("Id="), FId);
    Parse(o[1].lineStr, QStringLiteral("LeaveStock="), Fixed(FLeaveStock));
    return o;
}

TOLines TTunelSectionProfile::CreateProfileFromArgument(const TUserDefPoint& aPt, const TOLines& argLeftOlines,
                                                        const TOLines& argRightOlines) const
{
    TOLines out = CreateHalfProfileFromArgument(argLeftOlines, true, aPt);
    TOLines right = CreateHalfProfileFromArgument(argRightOlines, false, aPt);
    // Widths are typed to a few decimals, so two halves meant to meet on the
    // axis can end a hair apart and overlap; closing chords that end that
    // close meet at their middle, or the outline is no closed figure.
    if (out.size() > 1 && right.size() > 1 && !out.last().IsArc() && !right.last().IsArc()) {
        const TUserDefPoint a = EndOf(out.last()), b = EndOf(right.last());
        const double gap = a.LineL(b);
        if (gap > 0 && gap <= kHalvesMeetTolerance) {
            const TUserDefPoint m((a.X + b.X) / 2, (a.Y + b.Y) / 2);
            out.last().Points[1].X = right.last().Points[1].X = m.X;
            out.last().Points[1].Y = right.last().Points[1].Y = m.Y;
        }
    }
    for (qsizetype i = 1; i < right.size(); ++i)
        TOlinesHelper::AddLine(out, right[i]);
    if (out.size() < 2)
        return out;
    const TUserDefPoint tl = TOlinesHelper::GetTopLeftPoint(out);
    Parse(out[1].lineStr, QStringLiteral("TopPt.X="), Fixed(aPt.X - tl.X));
    Parse(out[1].lineStr, QStringLiteral("TopPt.Y="), Fixed(aPt.Y - tl.Y));
    return out;
}

TOLines TTunelSectionProfile::CreateProfileFromArgument(const TOLines& argLeftOlines,
                                                        const TOLines& argRightOlines) const
{
    TOLines out = CreateProfileFromArgument(TUserDefPoint(0, 0), argLeftOlines, argRightOlines);
    if (out.size() < 2)
        return out;
    const QString keys = argLeftOlines.size() > 1 ? argLeftOlines[1].pageName : QString();
    const int loc = Trunc(keys, QStringLiteral("Location="), 0);
    // Without an outline of its own the new one keeps its crown at (0, 0).
    if (Enbaled()) {
        TUserDefPoint from, to;
        if (loc == 1) {
            from = Limit(out).CenterPoint();
            to = Limit(FProfileLine).CenterPoint();
        } else {
            from = TOlinesHelper::GetTopMiddlePoint(out);
            to = TOlinesHelper::GetTopMiddlePoint(FProfileLine);
        }
        TOlinesHelper::MoveBy(out, to.X - from.X, to.Y - from.Y);
    }
    TOlinesHelper::MoveBy(out, GetDouble(keys, QStringLiteral("LocationX="), 0),
                          GetDouble(keys, QStringLiteral("LocationY="), 0));
    return out;
}

bool TTunelSectionProfile::ForceOlinesToProfile(const TOLines& aOlines)
{
    Clear();
    if (aOlines.size() < 2)
        return false;
    TOLines work;
    for (qsizetype i = 1; i < aOlines.size(); ++i)
        if (Trunc(aOlines[i].lineStr, kOrg, 0) == 1)
            AppendLineToOlines(work, aOlines[i]);
    if (work.size() < 2)
        work = aOlines;

    TOLines split;
    SplitOlinesAtIntersections(work, split);
    TOLinesSet polys = GetClosedPolygonsOfOlines(split);
    QList<std::pair<double, TOLines>> found;
    for (qsizetype k = 1; k < polys.size(); ++k)
        if (polys[k].size() > 1)
            found.append({std::fabs(GetClosedOlinesArea(polys[k])), polys[k]});
    if (found.isEmpty())
        throw TarvolaError(TunnelContourRuleMessage());
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    const double area = found.first().first;
    TOLines poly = found.first().second;

    // Arcs of half a turn or more become four equal arcs.
    TOLines big;
    for (qsizetype i = poly.size() - 1; i >= 1; --i) {
        if (poly[i].IsArc() && TLineHelper::GetArcAngle(poly[i]) >= M_PI - 1e-6) {
            big.prepend(poly[i]);
            poly.removeAt(i);
        }
    }
    for (const TLine& arc : big) {
        const TOLines parts = TLineHelper::GetEvenDividedSegmentOlines(arc, 4);
        for (qsizetype k = 1; k < parts.size(); ++k)
            TOlinesHelper::AddLine(poly, parts[k]);
    }

    // Start point: the one touch of the extent's bottom edge, else the lowest
    // crossing of its vertical middle line.
    const TUserDefRect r = Limit(poly);
    TPointsSet bottom = Crossings(Straight({r.Left - 1, r.Bottom}, {r.Right + 1, r.Bottom}), poly);
    TUserDefPoint s;
    if (bottom.size() == 1) {
        s = bottom.first();
    } else {
        const double mx = (r.Left + r.Right) / 2;
        TPointsSet mid = Crossings(Straight({mx, r.Bottom - 1}, {mx, r.Top + 1}), poly);
        if (mid.isEmpty())
            throw TarvolaError(TunnelContourRuleMessage());
        s = *std::min_element(mid.begin(), mid.end(),
                              [](const TUserDefPoint& a, const TUserDefPoint& b) { return a.Y < b.Y; });
    }

    TLine base;
    bool haveBase = false;
    for (qsizetype i = 1; i < poly.size() && !haveBase; ++i) {
        if (!TLineHelper::IsPointOnLine(poly[i], s))
            continue;
        if (StartOf(poly[i]).X > EndOf(poly[i]).X)
            poly[i] = TLineHelper::GetInverseLine(poly[i]);
        const TLine line = poly[i];
        if (EndOf(line).EqualsTo(s, 1e-6))
            continue;
        if (StartOf(line).EqualsTo(s, 1e-6)) {
            base = line;
        } else {
            TLine a = line, b = line;
            a.SetPoint(1, s);
            b.SetPoint(0, s);
            poly.removeAt(i);
            TOlinesHelper::AddLine(poly, a);
            TOlinesHelper::AddLine(poly, b);
            base = b;
        }
        haveBase = true;
    }
    if (!haveBase)
        throw TarvolaError(TunnelContourRuleMessage());
    TOLines chain = TOlinesHelper::GetClosedPolyOlines(poly, base, true);
    if (chain.size() < 2)
        throw TarvolaError(TunnelContourRuleMessage());
    InitializeOlinesProperty(chain);
    FProfileLine = chain;
    FArea = area;
    return true;
}

TOLines TTunelSectionProfile::OffsetProfile(double dis) const
{
    if (std::fabs(dis) <= 1e-6)
        return FProfileLine;
    TOLines result;
    const qsizetype n = FProfileLine.size() - 1;
    if (n < 2)
        return result;
    TLine prev = FProfileLine[1];
    TLineHelper::OffsetParallel(prev, dis);
    for (qsizetype i = 2; i <= n; ++i) {
        TLine cur = FProfileLine[i];
        TLineHelper::OffsetParallel(cur, dis);
        TLine bridge;
        const bool bridged = JoinOffsetPieces(prev, cur, bridge);
        AppendLineToOlines(result, prev);
        if (bridged)
            AppendLineToOlines(result, bridge);
        if (i == n) {
            TLine first = result[1];
            TLine closing;
            const bool closed = JoinOffsetPieces(cur, first, closing);
            result[1] = first;
            AppendLineToOlines(result, cur);
            if (closed)
                AppendLineToOlines(result, closing);
        }
        prev = cur;
    }
    return result;
}

void TTunelSectionProfile::CopyFrom(const TTunelSectionProfile* aProfile)
{
    if (!aProfile)
        return;
    FName = aProfile->FName;
    FId = aProfile->FId;
    FProfileLine = aProfile->FProfileLine;
    FArea = aProfile->FArea;
    FLeaveStock = aProfile->FLeaveStock;
    FDefiningPoints = aProfile->FDefiningPoints;
    FColor = aProfile->FColor;
}

TOLines GetVertexMarkOlines(const TOLines& aOlines)
{
    TPointsSet pts;
    auto add = [&](const TUserDefPoint& p) {
        for (const TUserDefPoint& q : pts)
            if (IsSamePoint(p, q))
                return;
        pts.append(p);
    };
    for (qsizetype i = 1; i < aOlines.size(); ++i) {
        add(StartOf(aOlines[i]));
        add(EndOf(aOlines[i]));
    }
    TOLines out;
    for (const TUserDefPoint& p : pts) {
        TLine c = CreateCircleLine(p, 0.04);
        c.tag1 = 100;
        TOlinesHelper::AddLine(out, c);
    }
    return out;
}

// ---- TTunelSectionModel -----------------------------------------------------

TTunelSectionModel::TTunelSectionModel() { SetDefaultValues(); }

TTunelSectionModel::TTunelSectionModel(const TOLines& aOlines, const TOLinesSet& aAssiginOlinesSet)
{
    SetDefaultValues();
    TTunelSectionProfile* p = Profile(0);
    p->SetColor(kTunnelBlue);
    p->ForceOlinesToProfile(aOlines);
    if (aAssiginOlinesSet.size() == 2 && aAssiginOlinesSet[1].size() > 1)
        FBasePt = StartOf(aAssiginOlinesSet[1][1]);
    else
        FBasePt = CrownOf(aOlines);
}

void TTunelSectionModel::SetDefaultValues()
{
    FProfileLineList.clear();
    FTextH = 0.6;
    FBasePt = {};
    FPtOLines.clear();
    FStructureOlines.clear();
    FIsShowGrid = FIsShowPt = FIsShowPtName = true;
    FName.clear();
    FRock = 2;
    CreateDefaultProfiles();
}

void TTunelSectionModel::CreateDefaultProfiles()
{
    struct D
    {
        const char16_t* name;
        int id;
        TColor color;
    };
    for (const D& d :
         {D{u"开挖轮廓", 1, kTunnelBlue}, D{u"初支轮廓", 2, kTunnelFuchsia}, D{u"二衬轮廓", 3, kTunnelLime}}) {
        auto p = std::make_unique<TTunelSectionProfile>();
        p->SetName(QString::fromUtf16(d.name));
        p->SetId(d.id);
        p->SetColor(d.color);
        FProfileLineList.push_back(std::move(p));
    }
}

void TTunelSectionModel::Clear()
{
    FProfileLineList.clear();
    FProfileLineIndex = -1;
    CreateDefaultProfiles();
    FPtOLines.clear();
    FStructureOlines.clear();
}

TTunelSectionProfile* TTunelSectionModel::Profile(int index) const
{
    return IsValidProfileIndex(index) ? FProfileLineList[size_t(index)].get() : nullptr;
}

double TTunelSectionModel::DesignArea() const
{
    const TTunelSectionProfile* p = Profile(FProfileLineIndex);
    return p ? p->Area() : 0;
}

QString TTunelSectionModel::GetRockStr(int aRock)
{
    static const char16_t* const names[] = {u"I级", u"II级", u"III级", u"IV级", u"V级", u"VI级"};
    return aRock >= 0 && aRock < 6 ? QString::fromUtf16(names[aRock]) : QString();
}

TOLines TTunelSectionModel::GetBasePtMarkOlines() const
{
    const double h = FTextH / 2;
    const TUserDefPoint b = FBasePt;
    TOLines o;
    TOlinesHelper::AddLine(o, Straight(b, b + TUserDefPoint(-h, h)));
    TOlinesHelper::AddLine(o, Straight(b, b + TUserDefPoint(h, h)));
    TOlinesHelper::AddLine(o, Straight(b + TUserDefPoint(-h, h), b + TUserDefPoint(h, h)));
    TCanvas canvas;
    const QString name = GetBasePtName();
    const double w = 1.2 * GetTextLengthOnCanvas(canvas, name, FTextH);
    TLine text = Straight(b + TUserDefPoint(h, h), b + TUserDefPoint(h + w, h));
    text.pageName = name;
    SetInt(text, QStringLiteral("TextAlign="), 2);
    Parse(text.lineStr, QStringLiteral("TextH="), Fixed(FTextH));
    Parse(text.lineStr, QStringLiteral("IsText="), QStringLiteral("-1"));
    TOlinesHelper::AddLine(o, text);
    for (qsizetype i = 1; i < o.size(); ++i) {
        o[i].LineColor = 255;
        SetInt(o[i], kLineType, 1);
    }
    return o;
}

TOLines TTunelSectionModel::GetUnitGridOlines(const TOLines& contourLines) const
{
    TOLines o;
    if (contourLines.size() < 2)
        return o;
    TUserDefRect r = Limit(contourLines);
    r.Left -= 2;
    r.Top += 2;
    r.Right += 2;
    r.Bottom -= 1;
    const TUserDefPoint b = FBasePt;
    // A metre scale for a section some tens of metres across: a vertex far
    // from the base point (a stray or damaged one) widens the grid to no
    // more than kMaxGridMetres on each side, so its size, not the
    // coordinates, bounds the work.
    static constexpr double kMaxGridMetres = 100;
    const auto metres = [](double d) {
        return std::isfinite(d) ? int(RoundHalfEven(std::clamp(d, -kMaxGridMetres, kMaxGridMetres))) : 0;
    };
    const int nL = metres(b.X - r.Left), nR = metres(r.Right - b.X);
    const int nU = metres(r.Top - b.Y), nD = metres(b.Y - r.Bottom);
    auto label = [&](const TUserDefPoint& c, bool horizontal, int k) {
        TLine l = horizontal ? Straight(c + TUserDefPoint(-0.01, 0), c + TUserDefPoint(0.01, 0))
                             : Straight(c + TUserDefPoint(0, -0.01), c + TUserDefPoint(0, 0.01));
        l.pageName = QString::number(k);
        Parse(l.lineStr, QStringLiteral("TextH="), Fixed(FTextH));
        SetInt(l, QStringLiteral("TextAlign="), 2);
        Parse(l.lineStr, QStringLiteral("IsText="), QStringLiteral("-1"));
        return l;
    };
    auto gridLine = [&](const TLine& l, int k) {
        TLine g = l;
        g.LineColor = k == 0 ? 255 : 0xC0C0C0;
        TOlinesHelper::AddLine(o, g);
    };
    QList<int> ks;
    for (int k = 0; k >= -nL; --k)
        ks.append(k);
    for (int k = 1; k <= nR; ++k)
        ks.append(k);
    for (int k : ks) {
        const double x = b.X + k;
        gridLine(Straight({x, b.Y - nD}, {x, b.Y + nU}), k);
        TOlinesHelper::AddLine(o, label({x, b.Y - nD - FTextH}, true, k));
    }
    ks.clear();
    for (int k = 0; k <= nU; ++k)
        ks.append(k);
    for (int k = -1; k >= -nD; --k)
        ks.append(k);
    for (int k : ks) {
        const double y = b.Y + k;
        gridLine(Straight({b.X - nL, y}, {b.X + nR, y}), k);
        TOlinesHelper::AddLine(o, label({b.X - nL, y}, false, k));
    }
    for (qsizetype i = 1; i < o.size(); ++i)
        SetInt(o[i], kLineType, 2);
    return o;
}

TOLines TTunelSectionModel::GetPtMarkOlines() const
{
    TOLines o;
    for (qsizetype i = 1; i < FPtOLines.size(); ++i) {
        TLine p = FPtOLines[i];
        SetInt(p, kLineType, 4);
        p.LineColor = 255;
        if (!FIsShowPt)
            p.lsDeleted = true;
        TOlinesHelper::AddLine(o, p);
        if (!FIsShowPt)
            continue;
        const TUserDefPoint c = p.IsArc() ? p.po : GetLineMiddlePoint(p);
        const double y = c.Y - FTextH / 2;
        TLine l = Straight({c.X - 0.01, y}, {c.X + 0.01, y});
        l.LineColor = 0x008000;
        Parse(l.lineStr, QStringLiteral("IsText="), QStringLiteral("-1"));
        Parse(l.lineStr, QStringLiteral("TextH="), Fixed(FTextH));
        SetInt(l, QStringLiteral("TextAlign="), 2);
        SetInt(l, kLineType, 1);
        l.pageName = FIsShowPtName ? GetString(p.lineStr, QStringLiteral("PtName="), QStringLiteral("P%1").arg(i))
                                   : QString::number(i);
        TOlinesHelper::AddLine(o, l);
    }
    return o;
}

TOLines TTunelSectionModel::SaveToOlines() const
{
    if (FProfileLineList.empty())
        return {};
    TOLines o = GetBasePtMarkOlines();
    TOLines contours;
    for (size_t k = 0; k < FProfileLineList.size(); ++k) {
        TOLines c = FProfileLineList[k]->SaveToOlines();
        for (qsizetype i = 1; i < c.size(); ++i) {
            SetInt(c[i], kProfileId, int(k) + 1);
            SetInt(c[i], kLineType, 3);
            TOlinesHelper::AddLine(contours, c[i]);
        }
    }
    auto append = [&o](const TOLines& part) {
        for (qsizetype i = 1; i < part.size(); ++i)
            TOlinesHelper::AddLine(o, part[i]);
    };
    if (FIsShowGrid)
        append(GetUnitGridOlines(contours));
    append(contours);
    append(GetPtMarkOlines());
    TOLines structure = FStructureOlines;
    for (qsizetype i = 1; i < structure.size(); ++i) {
        SetInt(structure[i], kLineType, 5);
        structure[i].LineColor = 0xFFFF00;
    }
    append(structure);
    AppendExtraOlines(o);

    const TUserDefPoint tl = TOlinesHelper::GetTopLeftPoint(o);
    TLine& head = o[1];
    Parse(head.lineStr, QStringLiteral("BasePt.X="), Fixed(FBasePt.X - tl.X));
    Parse(head.lineStr, QStringLiteral("BasePt.Y="), Fixed(FBasePt.Y - tl.Y));
    Parse(head.lineStr, QStringLiteral("ModelName="), FName);
    Parse(head.lineStr, QStringLiteral("TextH="), Fixed(FTextH));
    Parse(head.lineStr, QStringLiteral("IsShowGrid="), BoolText(FIsShowGrid));
    SetInt(head, QStringLiteral("Rock="), FRock);
    Parse(head.lineStr, QStringLiteral("IsShowPt="), BoolText(FIsShowPt));
    Parse(head.lineStr, QStringLiteral("IsShowPtName="), BoolText(FIsShowPtName));
    return o;
}

void TTunelSectionModel::LoadFromOlines(const TOLines& aOlines)
{
    Clear();
    if (aOlines.size() < 2)
        return;
    const TUserDefPoint tl = TOlinesHelper::GetTopLeftPoint(aOlines);
    const QString& s = aOlines[1].lineStr;
    FBasePt =
        tl + TUserDefPoint(GetDouble(s, QStringLiteral("BasePt.X="), 0), GetDouble(s, QStringLiteral("BasePt.Y="), 0));
    FName = GetString(s, QStringLiteral("ModelName="));
    FTextH = GetDouble(s, QStringLiteral("TextH="), 0);
    FIsShowGrid = GetBoolean(s, QStringLiteral("IsShowGrid="), false);
    FIsShowPt = GetBoolean(s, QStringLiteral("IsShowPt="), false);
    FIsShowPtName = GetBoolean(s, QStringLiteral("IsShowPtName="), false);
    FRock = Trunc(s, QStringLiteral("Rock="), 2);
    TOLines groups[3];
    for (qsizetype i = 1; i < aOlines.size(); ++i) {
        const TLine& l = aOlines[i];
        switch (Trunc(l.lineStr, kLineType, 0)) {
        case 3: {
            const int id = Trunc(l.lineStr, kProfileId, 0);
            if (id >= 1 && id <= 3)
                TOlinesHelper::AddLine(groups[id - 1], l);
            break;
        }
        case 4: TOlinesHelper::AddLine(FPtOLines, l); break;
        case 5: TOlinesHelper::AddLine(FStructureOlines, l); break;
        default: break;
        }
    }
    for (int k = 0; k < 3; ++k)
        if (groups[k].size() > 1 && Profile(k))
            Profile(k)->LoadFromOlines(groups[k]);
}

void TTunelSectionModel::SetBasePtToCenter()
{
    const TTunelSectionProfile* best = nullptr;
    for (const auto& p : FProfileLineList)
        if (p->Enbaled() && (!best || p->Area() > best->Area()))
            best = p.get();
    FBasePt = best ? CrownOf(best->ProfileLine()) : TUserDefPoint();
}
