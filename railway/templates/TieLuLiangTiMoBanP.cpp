#include "templates/TieLuLiangTiMoBanP.h"

#include "alignment/CenterLineCalculate.h"
#include "alignment/VerticalSectionP.h"
#include "stakes/StakeLine.h"
#include "tempsupport/BeamZDM.h"

#include "frames/BoundFrames.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineOffset.h"
#include "kinds/BeamBodyRenderers.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "objects/ObjectUtils.h"
#include "pagestore/PageStoreUpdates.h"
#include "place/OlinesPlace.h"
#include "project/GouJianLookup.h"
#include "records/GEOUnit.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <cmath>
#include <numbers>

namespace {

constexpr int kReferencePage = 10;
constexpr double kNoElevation = 1e30;

// A key of a line's delimited text: 0 when missing or not a number.
double Key(const TLine& l, const char* key) { return GetDouble(l.lineStr, QString::fromLatin1(key), 0); }
int IntKey(const TLine& l, const char* key) { return TruncToInt(std::trunc(Key(l, key))); }
void Put(TLine& l, const char* key, const QString& text) { Parse(l.lineStr, QString::fromLatin1(key), text); }
void Put15(TLine& l, const char* key, double v) { Put(l, key, FormatFixed(v, 15)); }
// A value rounded to 3 decimals (halves to even), written in its shortest form.
void Put3(TLine& l, const char* key, double v) { Put(l, key, FloatToStr(RoundToDigits(v, 3))); }

// A key with a default for a missing or unreadable text.
double KeyOr(const TLine& l, const char* key, double def)
{
    double v = 0;
    return TryStrToFloat(GetString(l.lineStr, QString::fromLatin1(key)), v) ? v : def;
}

// A segment line: the default line with the six end values and its length.
TLine Segment(double len, double lh, double lt, double lb, double rh, double rt, double rb, int family)
{
    TLine l = GetLineFromTwoPoint({0, 0}, {10, 0});
    l.ControlValue = 1;
    l.tag1 = family;
    Put15(l, "SegL=", len);
    Put15(l, "LeftH=", lh);
    Put15(l, "LeftTopH=", lt);
    Put15(l, "LeftBtmH=", lb);
    Put15(l, "RightH=", rh);
    Put15(l, "RightTopH=", rt);
    Put15(l, "RightBtmH=", rb);
    return l;
}

void Refuse(const QString& message) { throw TarvolaError(message); }

// Every segment of a family must have a positive length.
void CheckLengths(const TOLines& row, const QString& family)
{
    for (qsizetype i = 1; i < row.size(); ++i) {
        const double len = Key(row[i], "SegL=");
        if (!(len > 0) || !std::isfinite(len))
            Refuse(QStringLiteral("%1第%2个节段长度为%3，不大于0，请检查梁体设计参数！")
                       .arg(family)
                       .arg(i)
                       .arg(FloatToStr(RoundToDigits(len, 3))));
    }
}

void CheckFinite(double v)
{
    if (!std::isfinite(v))
        Refuse(QStringLiteral("梁高变化曲线无法计算（变高段长度为0或梁高不变），请检查梁体设计参数！"));
}

// The zero-block constants of the cantilever: W0, B and C by the mode read
// as an integer (0 mode I, otherwise mode II).
struct TZeroBlockConstants
{
    double W0, B, C;
};

TZeroBlockConstants ZeroBlockConstants(const TLine& a)
{
    if (IntKey(a, "0#Mode=") == 0)
        return {Key(a, "Grid2_9="), Key(a, "Grid2_10=") + 2 * Key(a, "Grid2_5=") + 2 * Key(a, "Grid2_6="),
                Key(a, "Grid2_11=")};
    return {Key(a, "Grid3_6="), Key(a, "Grid3_7="), Key(a, "Grid3_8=")};
}

// The closure segments of a continuous girder: their length and the family
// in tag1 (after 1 side straight, 2 cantilever, 3 zero block, 4 simply
// supported).
constexpr double kClosureSegmentLength = 2;
constexpr int kClosureFamily = 5;

void SetFamily(TOLines& row, int family)
{
    for (qsizetype i = 1; i < row.size(); ++i)
        row[i].tag1 = family;
}

void AppendRow(TOLines& to, const TOLines& from) { to.append(from.mid(1)); }

// ---- placement helpers ----

class TPlacement
{
public:
    TPlacement(const TOLines& cs1605, const TOLines* zdm)
    {
        if (!m_cl.GetFromCs1605Olines(cs1605) || m_cl.GetCount() < 1)
            Refuse(QStringLiteral("路线中线对象无效，梁体布置失败！"));
        if (zdm) {
            m_zdm.GetDataFromZdmOlines(*zdm);
            if (zdm->size() < 2)
                Refuse(QStringLiteral("没有纵断面对象，梁体布置失败！"));
        }
    }
    const TCenterLineCalculate& Route() const { return m_cl; }
    // The vertical section's position of a centre-line position.
    double SectionPosition(double lenDis) const
    {
        return m_zdm.ProfilePosOf(m_cl.ChainageOf(TRoutePos(lenDis))).Metres();
    }
    // Design elevation at a vertical-section position; a position outside
    // the section stops the placement naming the segment end.
    double Elevation(double s, int segment, bool start) const
    {
        const double z = m_zdm.GetZdmDesignHeightOfLenDis(s, false);
        if (!(z < kNoElevation) || !std::isfinite(z))
            Refuse(QStringLiteral("第%1节段%2（桩号%3）超出纵断面范围，梁体布置失败！")
                       .arg(segment)
                       .arg(start ? QStringLiteral("起点") : QStringLiteral("终点"))
                       .arg(m_zdm.ChainageOf(TProfilePos(s)).Text()));
        return z;
    }
    // The section line at a position: from 100 m right of the centre line
    // to the centre-line point.
    TLine SectionLine(double p) const
    {
        const TLine stake = m_cl.GetStakeLine(p, 100, -std::numbers::pi / 2);
        if (stake.lsDeleted)
            Refuse(QStringLiteral("梁体位置%1超出路线中线范围，梁体布置失败！").arg(FloatToStr(RoundToDigits(p, 3))));
        TLine flipped;
        FlipLineToOtherSide(stake, flipped);
        return flipped;
    }
    // Centre-line position of a support's "DK=" chainage.
    double SupportPosition(const TLine& axis) const
    {
        return m_cl.RoutePosOf(TChainage(GetString(axis.lineStr, QStringLiteral("DK="), QStringLiteral("0")))).Metres();
    }

private:
    TCenterLineCalculate m_cl;
    TZDMCalculate m_zdm;
};

struct TPrepared
{
    int LTType = 0;
    TOLines Section{TLine()};
    TOLinesSet Segments{TOLines()};
};

TPrepared Prepare(const TOLines& t)
{
    TPrepared p;
    if (t.size() < 2)
        return p;
    p.LTType = IntKey(t[1], "LTType=");
    p.Section = ExtractOlinesByIntValue(t, QStringLiteral("LineType="), 2);
    p.Segments = TBeamZDM::GetSegOlinesSet(t);
    return p;
}

double TotalLength(const TOLinesSet& segs)
{
    double total = 0;
    for (qsizetype i = 1; i < segs.size(); ++i)
        total += Key(segs[i][1], "SegL=");
    return total;
}

void CheckTotal(double total)
{
    if (!(std::fabs(total) > 1e-9))
        Refuse(QStringLiteral("梁体节段总长为0，梁体布置失败！"));
}

// The straight placement's chord: from LLine's start (its end when its tag2
// is 2) moved on by "RightLF=" to RLine's start, shifted LineEX/2 right.
TLine Chord(const TLine& lLine, const TLine& rLine)
{
    const TUserDefPoint a = lLine.tag2 == 2 ? GetLineEndPoint(lLine) : GetLineStartPoint(lLine);
    TLine chord = GetLineFromTwoPoint(a, GetLineStartPoint(rLine));
    chord = GetLineFromTwoPoint(GetPointOfLineAtLength(chord, Key(lLine, "RightLF=")), GetLineStartPoint(rLine));
    return GetParallelLine(chord, -Key(lLine, "LineEX=") / 2);
}

void WritePoints(TLine& l, const TUserDefPoint& p1, double z1, const TUserDefPoint& p2, double z2, double a1, double a3)
{
    Put15(l, "Pt1X=", p1.X);
    Put15(l, "Pt1Y=", p1.Y);
    Put15(l, "Pt1Z=", z1);
    Put15(l, "Pt2X=", p2.X);
    Put15(l, "Pt2Y=", p2.Y);
    Put15(l, "Pt2Z=", z2);
    Put15(l, "Angle1=", a1);
    Put15(l, "Angle2=", std::numbers::pi / 2);
    Put15(l, "Angle3=", a3);
    Put15(l, "Angle4=", std::numbers::pi / 2);
}

TOLines JoinSegments(const TOLinesSet& segs, const TOLines& section)
{
    TOLines o = MergeOlinesSetWithIndexKey(segs, QStringLiteral("SegXH="));
    for (qsizetype i = 1; i < o.size(); ++i)
        Parse(o[i].lineStr, QStringLiteral("LineType="), QStringLiteral("1"));
    o.append(section.mid(1));
    return o;
}

// The bearing symbol in its own frame: the rectangle D by C and five
// hidden circles (centre, then the four corners) named ZPk and ZPk-1..4.
TOLines BearingSymbol(double C, double D, int k)
{
    TOLines s = CreateRectOlines({0, 0}, D, C);
    const TUserDefPoint corners[4] = {{0, 0}, {D, 0}, {D, C}, {0, C}};
    auto circle = [&](const TUserDefPoint& c, const QString& name) {
        TLine l = CreateCircleLine(c, 0.04);
        l.tag1 = 100;
        l.lsDeleted = true;
        Parse(l.lineStr, QStringLiteral("PtName="), name);
        s.append(l);
    };
    circle({D / 2, C / 2}, QStringLiteral("ZP%1").arg(k));
    for (int j = 0; j < 4; ++j)
        circle(corners[j], QStringLiteral("ZP%1-%2").arg(k).arg(j + 1));
    return s;
}

struct TBearingLayout
{
    double A, B, C, D;
};

TBearingLayout BearingLayout(const TLine& first)
{
    return {KeyOr(first, "LTPM_A=", 4.5), KeyOr(first, "LTPM_B=", 0.5), KeyOr(first, "LTPM_C=", 0.5),
            KeyOr(first, "LTPM_D=", 0.5)};
}

void FinishPlan(TOLines& o)
{
    SetOlinesUseTypeExceptTextAndArrow(kBeamPlanKind, o);
    for (qsizetype i = 1; i < o.size(); ++i)
        Parse(o[i].lineStr, QStringLiteral("LineType="), QStringLiteral("1"));
    if (o.size() > 1) {
        Put(o[1], "TYP=", QStringLiteral("100"));
        Put15(o[1], "TextH=", 0.2);
    }
}

TUserDefRect Box(const TOLines& o) { return TOlinesHelper::GetLimit(o); }

} // namespace

// ---- segment rows ----------------------------------------------------------------------------

TOLines TTieLuLiangTi::GetSideSegJieDuanOlines(const TLine& a)
{
    const double h = Key(a, "Grid4_6="), l1 = Key(a, "Grid4_3="), l2 = Key(a, "Grid4_4=");
    const double endTop = Key(a, "Grid4_2="), endBtm = Key(a, "Grid4_1=");
    const double tt = Key(a, "Grid1_7="), tb0 = Key(a, "Grid1_5=");
    const double l3 = Key(a, "Grid4_5=") - l1 - l2;
    TOLines o{TLine()};
    o.append(Segment(l1, h, endTop, endBtm, h, endTop, endBtm, 1));
    o.append(Segment(l2, h, endTop, endBtm, h, tt, tb0, 1));
    if (l3 != 0)
        o.append(Segment(l3, h, tt, tb0, h, tt, tb0, 1));
    CheckLengths(o, QStringLiteral("边跨直线段"));
    return o;
}

TOLines TTieLuLiangTi::GetJianZhiLiangJieDuanOlines(const TLine& a)
{
    const double h = Key(a, "Grid5_6="), l1 = Key(a, "Grid5_3="), l2 = Key(a, "Grid5_4=");
    const double endTop = Key(a, "Grid5_2="), endBtm = Key(a, "Grid5_1=");
    const double midTop = Key(a, "Grid5_7="), midBtm = Key(a, "Grid5_8=");
    TOLines o{TLine()};
    o.append(Segment(l1, h, endTop, endBtm, h, endTop, endBtm, 4));
    o.append(Segment(l2, h, endTop, endBtm, h, midTop, midBtm, 4));
    o.append(Segment(Key(a, "Grid5_5=") / 2 - l1 - l2, h, midTop, midBtm, h, midTop, midBtm, 4));
    CheckLengths(o, QStringLiteral("简支梁"));
    return o;
}

TOLines TTieLuLiangTi::GetXuanBiJieDuanOlines(const TLine& a)
{
    const double lc = Key(a, "Grid1_2=");
    // Lengths: 4 m segments for about a third, 3.5 m for half the rest, 3 m after.
    const int n4 = int(RoundHalfEven(lc / 3 / 4));
    const double r1 = lc - 4.0 * n4;
    const int n35 = int(RoundHalfEven(r1 / 3.5 / 2));
    const double r2 = r1 - 3.5 * n35;
    const int n3 = TruncToInt(std::trunc(r2 / 3));
    if (n4 < 0 || n35 < 0 || n3 < 0 || n4 + n35 + n3 == 0)
        Refuse(QStringLiteral("悬臂长度%1不足以划分节段，请检查梁体设计参数！").arg(FloatToStr(lc)));
    QList<QString> lengths;
    for (int i = 0; i < n4; ++i)
        lengths << QStringLiteral("4");
    for (int i = 0; i < n35; ++i)
        lengths << FormatFixed(3.5, 15);
    for (int i = 0; i < n3; ++i)
        lengths << QStringLiteral("3");
    const double r = lc - (4.0 * n4 + 3.5 * n35 + 3.0 * n3);

    const TZeroBlockConstants z = ZeroBlockConstants(a);
    const double a3 = Key(a, "Grid1_3="), a4 = Key(a, "Grid1_4="), tb0 = Key(a, "Grid1_5=");
    const double tbr = Key(a, "Grid1_6="), tt = Key(a, "Grid1_7="), e = Key(a, "Grid1_9=");
    const double h = Key(a, "Grid4_6=");
    std::function<double(double)> y, y2;
    if (e != 0) {
        const double k1 = (z.C - h) / std::pow(a3, e);
        CheckFinite(k1);
        y = [=](double x) { return k1 * std::pow(x, e); };
        const double yA4 = y(a4);
        const double t = h + yA4 - tbr;
        const double k2 = (t - (h - tb0)) / std::pow(a4, e);
        CheckFinite(k2);
        y2 = [=](double x) { return k2 * std::pow(x, e); };
    } else {
        const double r0 = z.C - h;
        const double rc = (a3 * a3 + r0 * r0) / 2 / r0;
        CheckFinite(rc);
        y = [=](double x) { return rc - std::sqrt(rc * rc - x * x); };
        y2 = y;
    }

    TOLines o{TLine()};
    double pos = z.W0 / 2 + lc;
    double lh = h, lt = tt, lb = tb0;
    for (qsizetype i = 0; i < lengths.size(); ++i) {
        TLine l = GetLineFromTwoPoint({0, 0}, {10, 0});
        l.ControlValue = 1;
        l.tag1 = 2;
        Put(l, "SegL=", lengths[i]);
        if (i == 0 && r > 0)
            Put15(l, "SegL=", lengths[i].toDouble() + r);
        const double len = Key(l, "SegL=");
        pos -= len;
        const double x = z.B / 2 + a3 - pos;
        const double hh = RoundToDigits(h + (x < 0 ? 0 : y(x)), 3);
        CheckFinite(hh);
        const double d = RoundToDigits(h - tb0 + (x < 0 ? 0 : y2(x)), 3);
        CheckFinite(d);
        double t = hh - d;
        if (t < tb0)
            t = tb0;
        Put15(l, "LeftH=", lh);
        Put15(l, "LeftTopH=", lt);
        Put15(l, "LeftBtmH=", lb);
        Put(l, "RightH=", FloatToStr(hh));
        Put3(l, "RightBtmH=", t);
        Put15(l, "RightTopH=", tt);
        lh = Key(l, "RightH=");
        lt = Key(l, "RightTopH=");
        lb = Key(l, "RightBtmH=");
        o.append(l);
    }
    CheckLengths(o, QStringLiteral("悬臂"));
    return o;
}

TOLines TTieLuLiangTi::GetZeroBlockJieDuanOlines(const TLine& a, const TLine& last)
{
    const double hc = Key(last, "RightH="), bc = Key(last, "RightBtmH="), tc = Key(last, "RightTopH=");
    TOLines o{TLine()};
    switch (IntKey(a, "0#Mode=")) {
    case 0: {
        const auto g = [&](int i) { return Key(a, QStringLiteral("Grid2_%1=").arg(i).toLatin1().constData()); };
        const double c = g(11), w0 = g(9);
        o.append(Segment((w0 - g(10)) / 2 - g(5) - g(6), hc, tc, bc, c, g(4), g(1), 3));
        o.append(Segment(g(5), c, g(3) + g(4), g(1) + g(2), c, g(3) + g(4), g(1) + g(2), 3));
        o.append(Segment(g(6), c, g(4), g(1), c, g(8), g(7), 3));
        o.append(Segment(g(10) / 2, c, g(8), g(7), c, g(8), g(7), 3));
        break;
    }
    case 1: {
        const auto g = [&](int i) { return Key(a, QStringLiteral("Grid3_%1=").arg(i).toLatin1().constData()); };
        const double c = g(8), w0 = g(6), b = g(7);
        const double s1 = (w0 - b) / 2, dx = (b - g(5)) / 2 + s1;
        if (!(s1 > 0) || !(dx > s1))
            Refuse(QStringLiteral("零号块第%1个节段长度不大于0，请检查梁体设计参数！").arg(s1 > 0 ? 2 : 1));
        // The haunches from the block's outer end to Dx, cut at S1.
        const double f = s1 / dx;
        const double topY = -tc + (-g(4) + tc) * f;
        const double btmY = -(hc - bc) + (-(c - g(1)) + (hc - bc)) * f;
        const double ts1 = RoundToDigits(std::fabs(topY), 3), bs1 = RoundToDigits(c - std::fabs(btmY), 3);
        o.append(Segment(s1, hc, tc, bc, c, ts1, bs1, 3));
        o.append(Segment((b - g(5)) / 2, c, ts1, bs1, c, g(4), g(1), 3));
        o.append(Segment(g(5) / 2, c, g(3) + g(4), g(1) + g(2), c, g(3) + g(4), g(1) + g(2), 3));
        break;
    }
    default: break;
    }
    CheckLengths(o, QStringLiteral("零号块"));
    return o;
}

TOLines TTieLuLiangTi::GetMirrorJieDuanOlines(const TOLines& olines)
{
    TOLines o{TLine()};
    const char* pairs[3][2] = {{"LeftH=", "RightH="}, {"LeftTopH=", "RightTopH="}, {"LeftBtmH=", "RightBtmH="}};
    for (qsizetype i = olines.size() - 1; i >= 1; --i) {
        TLine l = olines[i];
        for (const auto& p : pairs) {
            const double left = Key(l, p[0]), right = Key(l, p[1]);
            Put15(l, p[0], right);
            Put15(l, p[1], left);
        }
        o.append(l);
    }
    return o;
}

TOLines TTieLuLiangTi::GetJieDuanOlines(const TLine& a)
{
    TOLines r{TLine()};
    if (IntKey(a, "LTMode=") == 1) {
        TOLines s = GetSideSegJieDuanOlines(a);
        TOLines k = GetXuanBiJieDuanOlines(a);
        TOLines z = GetZeroBlockJieDuanOlines(a, k.last());
        SetFamily(s, 1);
        SetFamily(k, 2);
        SetFamily(z, 3);
        // The closure cast between a cantilever end and the side straight
        // part or the next cantilever: the cantilever's end section, 2 long.
        const TLine& end = k[1];
        const TOLines closure{TLine(), Segment(kClosureSegmentLength, Key(end, "LeftH="), Key(end, "LeftTopH="),
                                               Key(end, "LeftBtmH="), Key(end, "LeftH="), Key(end, "LeftTopH="),
                                               Key(end, "LeftBtmH="), kClosureFamily)};
        TOLines half{TLine()};
        AppendRow(half, k);
        AppendRow(half, z);
        AppendRow(r, s);
        AppendRow(r, closure);
        AppendRow(r, half);
        const int n = IntKey(a, "Grid1_1=");
        if (n == 1)
            return r;
        // One T-frame per inner pier, closures between them.
        TOLines frame = half;
        AppendRow(frame, GetMirrorJieDuanOlines(half));
        AppendRow(r, GetMirrorJieDuanOlines(half));
        for (int i = 0; i < n - 2; ++i) {
            AppendRow(r, closure);
            AppendRow(r, frame);
        }
        AppendRow(r, closure);
        AppendRow(r, GetMirrorJieDuanOlines(s));
        return r;
    }
    TOLines half = GetJianZhiLiangJieDuanOlines(a);
    SetFamily(half, 4);
    AppendRow(r, half);
    AppendRow(r, GetMirrorJieDuanOlines(half));
    return r;
}

TOLines TTieLuLiangTi::GetContourOlinesOfEleSegOlines(const TUserDefPoint& basePt, const TLine& ArgumentLine, double DH)
{
    return ::GetContourOlinesOfEleSegOlines(basePt, ArgumentLine, DH);
}

TOLinesSet TTieLuLiangTi::GetJieDuanZongDuanMianOLinesSet(const TOLines& JieDuanOLines)
{
    return ::GetJieDuanZongDuanMianOLinesSet(JieDuanOLines);
}

// ---- the girder placed on the route ----------------------------------------------------------

TOLines TTieLuLiangTi::GetLiangTiZongDuanMianOlines(const TOLines& LTMBOlines, double LeftLenDis, double Dh,
                                                    const TOLines& ZDMOlines, const TOLines& Cs1605Olines,
                                                    const TLine& LLine, const TLine& RLine)
{
    TPrepared prep = Prepare(LTMBOlines);
    if (prep.LTType != 0 && prep.LTType != 1)
        return TOLines{TLine()};
    if (prep.Segments.size() < 2)
        return JoinSegments(prep.Segments, prep.Section);
    const TPlacement place(Cs1605Olines, &ZDMOlines);
    double s = place.SectionPosition(LeftLenDis);
    double p = LeftLenDis;
    TOLinesSet& segs = prep.Segments;
    if (prep.LTType == 0) {
        const double exL = Key(LLine, "LineEX="), exR = Key(RLine, "LineEX=");
        const double span = place.SupportPosition(RLine) - place.SupportPosition(LLine);
        if (!(std::fabs(span) > 1e-9))
            Refuse(QStringLiteral("梁体两端支点里程相同，跨度为0，梁体布置失败！"));
        const double k = (exR - exL) / span;
        const auto ex = [&](double pos) { return (pos - LeftLenDis) * k + exL; };
        for (qsizetype i = 1; i < segs.size(); ++i) {
            const double z1 = place.Elevation(s, int(i), true);
            const TLine sec1 = place.SectionLine(p);
            const TUserDefPoint pt1 = GetPointOfLineAtLength(sec1, 100 - ex(p) / 2);
            const double a1 = GetLineAngle(sec1);
            const TUserDefPoint base{p, z1 - Dh};
            const TLine seg = segs[i][1];
            const double len = Key(seg, "SegL=");
            p += len;
            s += len;
            const TLine sec2 = place.SectionLine(p);
            const TUserDefPoint pt2 = GetPointOfLineAtLength(sec2, 100 - ex(p) / 2);
            const double a3 = GetLineAngle(sec2);
            const double z2 = place.Elevation(s, int(i), false);
            TOLines c = GetContourOlinesOfEleSegOlines(base, seg, z2 - z1);
            if (c.size() > 1)
                WritePoints(c[1], pt1, z1 - Dh, pt2, z2 - Dh, a1, a3);
            segs[i] = c;
        }
    } else {
        const double total = TotalLength(segs);
        CheckTotal(total);
        const double z1 = place.Elevation(s, 1, true);
        const double z2 = place.Elevation(s + total, int(segs.size() - 1), false);
        const double g = (z2 - z1) / total;
        const TLine chord = Chord(LLine, RLine);
        const double angle = GetLineAngle(chord) - std::numbers::pi / 2;
        double q = 0, zc = z1;
        for (qsizetype i = 1; i < segs.size(); ++i) {
            const TUserDefPoint base{p, zc - Dh};
            const TUserDefPoint pt1 = GetPointOfLineAtLength(chord, q);
            const TLine seg = segs[i][1];
            const double len = Key(seg, "SegL=");
            p += len;
            q += len;
            const TUserDefPoint pt2 = GetPointOfLineAtLength(chord, q);
            TOLines c = GetContourOlinesOfEleSegOlines(base, seg, g * len);
            if (c.size() > 1)
                WritePoints(c[1], pt1, zc - Dh, pt2, zc - Dh + g * len, angle, angle);
            segs[i] = c;
            zc += g * len;
        }
    }
    return JoinSegments(segs, prep.Section);
}

TOLines TTieLuLiangTi::GetLiangTiPMOlinesOlines(const TOLines& LTMBOlines, double LeftLenDis,
                                                const TOLines& Cs1605Olines, const TLine& LLine, const TLine& RLine)
{
    const TPrepared prep = Prepare(LTMBOlines);
    TOLines o{TLine()};
    if ((prep.LTType != 0 && prep.LTType != 1) || prep.Segments.size() < 2)
        return o;
    const TBearingLayout b = BearingLayout(LTMBOlines[1]);
    const double w = prep.Section.size() > 1 ? GetOlinesWidth(prep.Section) : 0;
    const TPlacement place(Cs1605Olines, nullptr);
    const TOLinesSet& segs = prep.Segments;
    const qsizetype m = segs.size() - 1;
    if (prep.LTType == 0) {
        const double exL = Key(LLine, "LineEX="), exR = Key(RLine, "LineEX=");
        const double span = place.SupportPosition(RLine) - place.SupportPosition(LLine);
        if (!(std::fabs(span) > 1e-9))
            Refuse(QStringLiteral("梁体两端支点里程相同，跨度为0，梁体布置失败！"));
        const double k = (exR - exL) / span;
        const auto ex = [&](double pos) { return (pos - LeftLenDis) * k + exL; };
        const TLine l1 = GetLineFromTwoPoint({b.D / 2, b.C / 2}, {b.D / 2, 0});
        const TLine l2 = GetLineFromTwoPoint({b.D / 2, b.C / 2}, {b.D / 2, b.C});
        const auto bearingPair = [&](double at, double exAt, int first) {
            const TLine sec = place.SectionLine(at);
            const TLine bearing = GetLineFromTwoPoint(GetPointOfLineAtLength(sec, 100 - exAt / 2 + b.A / 2),
                                                      GetPointOfLineAtLength(sec, 100 - exAt / 2 - b.A / 2));
            o.append(MoveOlinesFromLineToLine(BearingSymbol(b.C, b.D, first), bearing, l1, 1).mid(1));
            o.append(MoveOlinesFromLineToLine(BearingSymbol(b.C, b.D, first + 1), bearing, l2, 3).mid(1));
        };
        double p = LeftLenDis;
        TUserDefPoint pa, pb;
        for (qsizetype i = 1; i <= m; ++i) {
            const double len = Key(segs[i][1], "SegL=");
            const double e = ex(p);
            if (i == 1) {
                const TLine sec = place.SectionLine(p);
                pa = GetPointOfLineAtLength(sec, 100 - e / 2 + w / 2);
                pb = GetPointOfLineAtLength(sec, 100 - e / 2 - w / 2);
                o.append(GetLineFromTwoPoint(pa, pb));
                bearingPair(p + b.B, e, 1);
            }
            // A girder of one segment has its end bearings too.
            if (i == m)
                bearingPair(p + len - b.B, e, 3);
            p += len;
            const TLine sec = place.SectionLine(p);
            const TUserDefPoint pc = GetPointOfLineAtLength(sec, 100 - ex(p) / 2 + w / 2);
            const TUserDefPoint pd = GetPointOfLineAtLength(sec, 100 - ex(p) / 2 - w / 2);
            o.append(GetLineFromTwoPoint(pa, pc));
            o.append(GetLineFromTwoPoint(pb, pd));
            o.append(GetLineFromTwoPoint(pc, pd));
            pa = pc;
            pb = pd;
        }
    } else {
        const double total = TotalLength(segs);
        CheckTotal(total);
        const TLine chord = Chord(LLine, RLine);
        TOLines local = CreateRectOlines({0, 0}, total, w);
        const TUserDefPoint centres[4] = {{b.B, w / 2 + b.A / 2},
                                          {b.B, w / 2 - b.A / 2},
                                          {total - b.B, w / 2 + b.A / 2},
                                          {total - b.B, w / 2 - b.A / 2}};
        for (int k = 0; k < 4; ++k) {
            const TOLines s = BearingSymbol(b.C, b.D, k + 1);
            local.append(MoveOlines(s, {b.D / 2, b.C / 2}, centres[k]).mid(1));
        }
        const TLine middle = GetLineFromTwoPoint({0, w / 2}, {total, w / 2});
        o = MoveOlinesFromLineToLine(local, chord, middle, 1);
    }
    FinishPlan(o);
    return o;
}

TOLines TTieLuLiangTi::GetLiangTiZongDuanMIanOLinesEx(const TOLines& LTOlines)
{
    TPrepared prep = Prepare(LTOlines);
    for (qsizetype i = 1; i < prep.Segments.size(); ++i) {
        TLine& l = prep.Segments[i][1];
        const TUserDefPoint a = GetLineStartPoint(l), b = GetLineEndPoint(l);
        Put15(l, "Pt1X=", a.X);
        Put(l, "Pt1Y=", QStringLiteral("0"));
        Put15(l, "Pt1Z=", a.Y);
        Put15(l, "Pt2X=", b.X);
        Put(l, "Pt2Y=", QStringLiteral("0"));
        Put15(l, "Pt2Z=", b.Y);
        for (const char* key : {"Angle1=", "Angle2=", "Angle3=", "Angle4="})
            Put15(l, key, std::numbers::pi / 2);
    }
    return JoinSegments(prep.Segments, prep.Section);
}

// ---- the template object ---------------------------------------------------------------------

TOLines TTieLuLiangTi::CreateTieLuLiangTiMoBan(const TOLines& Olines, const TOLines& SectionOlines)
{
    TOLines profile = TBeamZDM::ForceOlinesToBeamZDM(Olines);
    TOLines section = SectionOlines.size() > 1 ? SectionOlines : TOLines{TLine()};
    for (qsizetype i = 1; i < section.size(); ++i) {
        section[i].lsDeleted = true;
        Parse(section[i].lineStr, QStringLiteral("LineType="), QStringLiteral("2"));
    }
    for (qsizetype i = 1; i < profile.size(); ++i)
        Parse(profile[i].lineStr, QStringLiteral("LineType="), QStringLiteral("1"));
    TOLines t = profile;
    t.append(section.mid(1));
    SetOlinesUseTypeExceptTextAndArrow(kBeamBodyTemplateKind, t);
    Parse(t[1].lineStr, QStringLiteral("MBName="),
          GetNoSameValue(kBeamBodyTemplateKind, QStringLiteral("MBName="), QStringLiteral("梁体模板")));
    return t;
}

void TTieLuLiangTi::ForceSelectedObjectToTieLuLiangTiMoBan(const TOLines& Olines)
{
    if (Olines.size() < 2)
        Refuse(QStringLiteral("没有选择对象，转换操作失败"));
    TOLines section{TLine()};
    try {
        section = LoadGouJianOlinesFromPage(kReferencePage, kSectionKind);
    } catch (const TarvolaError&) {
        // Without the reference section the template is made without one.
        section = TOLines{TLine()};
    }
    const TOLines t = CreateTieLuLiangTiMoBan(Olines, section);
    ReplaceMylinesOlinesOfLine(Olines[1], t);
}

TLine TTieLuLiangTi::GetDefaultArgumentLine(int LTMode)
{
    TLine a = GetLineFromTwoPoint({0, 0}, {10, 0});
    const std::pair<const char*, double> values[] = {
        {"Grid1_1=", 2},     {"Grid1_2=", 86},  {"Grid1_3=", 74},  {"Grid1_4=", 74},   {"Grid1_5=", 0.5},
        {"Grid1_6=", 1.247}, {"Grid1_7=", 0.5}, {"Grid1_8=", 0.5}, {"Grid1_9=", 2},    {"0#Mode=", 0},
        {"Grid2_1=", 2.4},   {"Grid2_2=", 1.0}, {"Grid2_3=", 5.2}, {"Grid2_4=", 1.6},  {"Grid2_5=", 1.6},
        {"Grid2_6=", 1.0},   {"Grid2_7=", 1.8}, {"Grid2_8=", 1.0}, {"Grid2_9=", 15},   {"Grid2_10=", 4.8},
        {"Grid2_11=", 11.7}, {"Grid3_1=", 1.6}, {"Grid3_2=", 0.5}, {"Grid3_3=", 0.3},  {"Grid3_4=", 0.6},
        {"Grid3_5=", 3},     {"Grid3_6=", 15},  {"Grid3_7=", 10},  {"Grid3_8=", 11.7}, {"Grid4_1=", 1.6},
        {"Grid4_2=", 1.6},   {"Grid4_3=", 0.8}, {"Grid4_4=", 1.8}, {"Grid4_5=", 4.5},  {"Grid4_6=", 5.2},
        {"Grid5_1=", 1.6},   {"Grid5_2=", 1.6}, {"Grid5_3=", 0.8}, {"Grid5_4=", 1.8},  {"Grid5_5=", 31.5},
        {"Grid5_6=", 5.2},   {"Grid5_7=", 0.5}, {"Grid5_8=", 0.5}, {"Grid5_9=", 1}};
    Put(a, "LTMode=", QString::number(LTMode));
    for (const auto& [key, v] : values)
        Put(a, key, FloatToStr(v));
    return a;
}

TOLines TTieLuLiangTi::CreateDefaultTieLuLiangTiMoBan(const TLine& ArgumentLine, const TOLines& SectionOlines)
{
    const TOLines segs = GetJieDuanOlines(ArgumentLine);
    const TOLinesSet contours = GetJieDuanZongDuanMianOLinesSet(segs);
    TOLines drawn{TLine()};
    for (qsizetype k = 1; k < contours.size(); ++k)
        for (qsizetype i = 1; i < contours[k].size(); ++i) {
            TLine l = contours[k][i];
            Parse(l.lineStr, QStringLiteral("SegXH="), QString::number(k));
            l.LineGroupUseType = kGirderProfileKind;
            drawn.append(l);
        }
    Put(drawn[1], "SegCount=", QString::number(contours.size() - 1));
    TOLines section = SectionOlines.size() > 1 ? SectionOlines : TOLines{TLine()};
    for (qsizetype i = 1; i < section.size(); ++i) {
        section[i].lsDeleted = false;
        section[i].LineGroupUseType = kSectionKind;
    }
    // The profile rewritten in the calculator's own form, with its header keys.
    TOLines profile;
    {
        TBeamZDM z;
        z.SetBeamZdmOlines(drawn);
        if (section.size() > 1)
            z.SetSectionOlines(section);
        profile = z.GetBeamZdmOLines();
    }
    for (qsizetype i = 1; i < profile.size(); ++i)
        Parse(profile[i].lineStr, QStringLiteral("LineType="), QStringLiteral("1"));
    TLine& first = profile[1];
    Put(first, "MBName=", QStringLiteral("梁体模板1"));
    Put(first, "LTType=", IntKey(ArgumentLine, "LTMode=") == 1 ? QStringLiteral("0") : QStringLiteral("1"));
    Put15(first, "LTPM_A=", 4.5);
    Put15(first, "LTPM_B=", 0.5);
    Put15(first, "LTPM_C=", 0.5);
    Put15(first, "LTPM_D=", 0.5);
    if (section.size() > 1) {
        const TUserDefRect pb = Box(profile), sb = Box(section);
        section = MoveOlines(section, {sb.Left, sb.Top}, {pb.Left, pb.Top});
        for (qsizetype i = 1; i < section.size(); ++i) {
            section[i].lsDeleted = true;
            Parse(section[i].lineStr, QStringLiteral("LineType="), QStringLiteral("2"));
        }
    }
    TOLines t = profile;
    t.append(section.mid(1));
    SetOlinesUseTypeExceptTextAndArrow(kBeamBodyTemplateKind, t);
    return t;
}

void TTieLuLiangTi::ShowTieLuLiangTiMoBanOlines(TCanvas& TheCan, const TOLines& Olines)
{
    DrawBeamBodyTemplateOlines(TheCan, Olines);
}

TOLinesSet TTieLuLiangTi::GetBeamZdmOlinesSetOfLTMBLine(const TOLines& Olines)
{
    const TOLines profile0 = ExtractOlinesByIntValue(Olines, QStringLiteral("LineType="), 1);
    TOLines section = ExtractOlinesByIntValue(Olines, QStringLiteral("LineType="), 2);
    if (profile0.size() < 2)
        Refuse(QStringLiteral("梁体模板没有主梁纵断面，提取主梁模型失败！"));
    if (section.size() < 2)
        Refuse(QStringLiteral("梁体模板没有截面，提取主梁模型失败！"));
    for (qsizetype i = 1; i < section.size(); ++i) {
        section[i].lsDeleted = false;
        section[i].LineGroupUseType = kSectionKind;
        section[i].LineColor = clBlue;
    }
    TOLines profile;
    {
        TBeamZDM z;
        z.SetBeamZdmOlines(profile0);
        z.SetSectionOlines(section);
        profile = z.GetBeamZdmOLines();
    }
    const TUserDefRect pb = Box(profile), sb = Box(section);
    section = MoveOlines(section, {sb.Left, sb.Top}, {pb.Right + 5, pb.Top});
    TOLines both = profile;
    both.append(section.mid(1));
    const TUserDefRect all = Box(both);
    TOLines frame =
        CreateRectOlines({all.Left - 2, all.Bottom - 2}, all.Right - all.Left + 4, all.Top - all.Bottom + 4);
    SetOlinesUseTypeExceptTextAndArrow(kRectangleKind, frame);
    return TOLinesSet{TOLines(), profile, section, frame};
}

TOLines TTieLuLiangTi::GetJieDuanDKHOlinesOfLTOlines(const TOLines& LTOlines, const TOLines& Cs1605Olines)
{
    const TOLines profile = ExtractOlinesByIntValue(LTOlines, QStringLiteral("LineType="), 1);
    const TOLinesSet segs = TBeamZDM::GetSegOlinesSet(profile);
    TOLines o{TLine()};
    const qsizetype m = segs.size() - 1;
    if (m < 1)
        return o;
    const TPlacement place(Cs1605Olines, nullptr);
    // The X of a placed girder is its position along the centre line; the
    // joints carry the route's chainage so that the stakes match the route.
    const auto joint = [&](double x, double h, double lh) {
        TLine l;
        Put15(l, "DK=", place.Route().ChainageNumberOf(TRoutePos(x)));
        Put15(l, "H=", h);
        Put15(l, "LH=", lh);
        o.append(l);
    };
    for (qsizetype i = 1; i <= m; ++i) {
        const TLine& l = segs[i][1];
        joint(GetLineStartPoint(l).X, Key(l, "Pt1Z="), Key(l, "LeftH="));
    }
    const TLine& last = segs[m][1];
    joint(GetLineEndPoint(last).X, Key(last, "Pt2Z="), Key(last, "RightH="));
    return o;
}
