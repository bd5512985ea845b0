#include "tempsupport/BeamZDM.h"

#include "featurelines/JointCrossings.h"
#include "frames/OlinesFrames.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineTransform.h"
#include "lines/LineIntersections.h"
#include "loads/LoadRegions.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr TColor kFuchsia = 16711935;
constexpr TColor kPlanColor = 12639424;
constexpr double kSame = 1e-4;

// The refusals name the rule the drawing breaks.
[[noreturn]] void Refuse()
{
    throw TarvolaError(QStringLiteral("不符合主梁纵断面对象规则：至少需要两条铅直的节段端线，转换操作失败"));
}
[[noreturn]] void RefuseJoint(double x)
{
    throw TarvolaError(QStringLiteral("不符合主梁纵断面对象规则：节段端线（X=%1）应与2至4条梁线相交"
                                      "（梁底、底板顶面、顶板底面、梁顶），转换操作失败")
                           .arg(FloatToStr(RoundToDigits(x, 3))));
}

void PutFixed(TLine& l, const QString& key, double v)
{
    ParseFloat(l.lineStr, key, kPropSeparator, v, kPropTerminator, 15);
}
void PutFixed(TLine& l, const char* key, double v) { PutFixed(l, QString::fromLatin1(key), v); }
double Key(const TLine& l, const QString& key, double def = 0) { return GetDouble(l.lineStr, key, def); }
double Key(const TLine& l, const char* key, double def = 0) { return Key(l, QString::fromLatin1(key), def); }

// One end of a segment: bottom, top, soffit of the top slab and top of the bottom slab.
struct TEnd
{
    TUserDefPoint Bottom, Top, Soffit, BottomSlab;
};

TEnd EndOf(const QList<TUserDefPoint>& p, double x)
{
    const qsizetype n = p.size();
    if (n < 2 || n > 4)
        RefuseJoint(x);
    TEnd e{p.first(), p.last(), {}, {}};
    if (n == 2)
        e.Soffit = e.BottomSlab = {p[0].X, (p[0].Y + p[1].Y) / 2};
    else if (n == 3)
        e.Soffit = e.BottomSlab = p[1];
    else {
        e.Soffit = p[2];
        e.BottomSlab = p[1];
    }
    return e;
}

// Distinct Ys (kSame) where the vertical x = x0 meets the lines, top first.
QList<double> CrossYsTopDown(const TOLines& o, double x0, double half)
{
    const TLine probe = GetLineFromTwoPoint({x0, -half}, {x0, half});
    QList<double> ys;
    for (qsizetype i = 1; i < o.size(); ++i) {
        const TPointsSet p = GetLinesIntersectionPoints(probe, o[i]);
        for (qsizetype k = 1; k < p.size(); ++k)
            if (std::none_of(ys.begin(), ys.end(), [&](double y) { return std::abs(y - p[k].Y) < kSame; }))
                ys.append(p[k].Y);
    }
    std::sort(ys.begin(), ys.end(), std::greater<double>());
    return ys;
}

QList<double> ReadArray(const TLine& l, const QString& name)
{
    QList<double> v{0.0};
    for (int i = 1;; ++i) {
        const QString key = name + QString::number(i) + QLatin1Char('=');
        if (!l.lineStr.contains(key))
            return v;
        v.append(Key(l, key));
    }
}

void WriteArray(TLine& l, const QString& name, const QList<double>& v)
{
    for (qsizetype i = 1; i < v.size(); ++i)
        PutFixed(l, name + QString::number(i) + QLatin1Char('='), v[i]);
}

TMonitoringSegmentBuilder& MonitoringBuilder()
{
    static TMonitoringSegmentBuilder b;
    return b;
}

} // namespace

TBeamZDM::TBeamZDM(const TOLines& secOlines, const TOLines& beamZdmOlines)
{
    FBeamZdmOlines = beamZdmOlines;
    SetSectionOlines(secOlines);
}

void TBeamZDM::SetSectionOlines(const TOLines& secOlines)
{
    TBoxSection::SetSectionOlines(secOlines);
    if (FIsEqual)
        return;
    SpiltSection(FTopBaseId, FTopBaseDis, FPM, FPMH);
    FBeamPMOlines = CreateBeamPMOlines(false);
}

void TBeamZDM::SetBeamZdmOlines(const TOLines& o)
{
    FBeamZdmOlines = o;
    if (o.size() < 2)
        return;
    if (FEleBoundVerOlines.size() == 3) {
        FLeftBoundLine = FEleBoundVerOlines[1];
        FRightBoundline = FEleBoundVerOlines[2];
    } else {
        FLeftBoundLine = GetOlinesLeftLine(o);
        FRightBoundline = GetOlinesRightLine(o);
    }
    const TLine& h = o[1];
    FTopBaseId = TruncToInt(Key(h, "TopBaseId="));
    FTopBaseDis = Key(h, "TopBaseDis=");
    FPM = TruncToInt(Key(h, "PM="));
    FPMH = Key(h, "PMH=");
    FIsEqual = GetBoolean(h.lineStr, QStringLiteral("IsEqualSec="), false);
    FSegOlines = TOLines{TLine()};
    const TOLinesSet segs = GetSegOlinesSet(o);
    for (qsizetype i = 1; i < segs.size(); ++i)
        FSegOlines.append(segs[i][1]);
    // The web plan follows the segments: one left from an earlier profile
    // would not reach the new segments, and their sections would lose their cells.
    if (!FIsEqual && IsSpilt())
        FBeamPMOlines = CreateBeamPMOlines(false);
}

TOLinesSet TBeamZDM::GetSegOlinesSet(const TOLines& beamZdmOlines)
{
    TOLinesSet set{TOLines()};
    for (int k = 1;; ++k) {
        TOLines seg{TLine()};
        for (qsizetype i = 1; i < beamZdmOlines.size(); ++i)
            if (TruncToInt(Key(beamZdmOlines[i], "SegXH=", -1)) == k)
                seg.append(beamZdmOlines[i]);
        if (seg.size() < 2)
            return set;
        set.append(seg);
    }
}

TOLines TBeamZDM::ForceOlinesToBeamZDM(const TOLines& value)
{
    if (value.size() < 2)
        Refuse();
    QList<double> joints;
    TOLines profile{TLine()};
    for (qsizetype i = 1; i < value.size(); ++i) {
        if (IsVerticalLine(value[i])) {
            const double x = GetLineStartPoint(value[i]).X;
            if (std::none_of(joints.begin(), joints.end(), [&](double j) { return std::abs(j - x) < kSame; }))
                joints.append(x);
        } else {
            profile.append(value[i]);
        }
    }
    std::sort(joints.begin(), joints.end());
    if (joints.size() < 2)
        Refuse();
    TOLines result{TLine()};
    for (qsizetype j = 0; j + 1 < joints.size(); ++j) {
        const TEnd l = EndOf(GetJointCrossings(profile, joints[j], 1), joints[j]);
        const TEnd r = EndOf(GetJointCrossings(profile, joints[j + 1], -1), joints[j + 1]);
        TOLines seg{TLine(),
                    GetLineFromTwoPoint(l.Top, r.Top),
                    GetLineFromTwoPoint(l.Soffit, r.Soffit),
                    GetLineFromTwoPoint(l.BottomSlab, r.BottomSlab),
                    GetLineFromTwoPoint(l.Bottom, r.Bottom),
                    GetLineFromTwoPoint(l.Bottom, l.Top),
                    GetLineFromTwoPoint(r.Bottom, r.Top)};
        TLine& h = seg[1];
        PutFixed(h, "LeftH=", std::abs(l.Bottom.Y - l.Top.Y));
        PutFixed(h, "LeftBtmH=", std::abs(l.Bottom.Y - l.BottomSlab.Y));
        PutFixed(h, "LeftTopH=", std::abs(l.Soffit.Y - l.Top.Y));
        PutFixed(h, "RightH=", std::abs(r.Bottom.Y - r.Top.Y));
        PutFixed(h, "RightBtmH=", std::abs(r.Bottom.Y - r.BottomSlab.Y));
        PutFixed(h, "RightTopH=", std::abs(r.Soffit.Y - r.Top.Y));
        PutFixed(h, "SegL=", std::abs(r.Bottom.X - l.Bottom.X));
        for (qsizetype i = 1; i < seg.size(); ++i) {
            Parse(seg[i].lineStr, QStringLiteral("SegXH="), QString::number(j + 1));
            seg[i].LineGroupUseType = kGirderProfileKind;
            seg[i].LineColor = kFuchsia;
            result.append(seg[i]);
        }
    }
    Parse(result[1].lineStr, QStringLiteral("SegCount="), QString::number(joints.size() - 1));
    return result;
}

TOLines GetContourOlinesOfEleSegOlines(const TUserDefPoint& basePt, const TLine& segLine, double dh)
{
    const TLine& s = segLine;
    const double len = Key(s, "SegL=");
    const TUserDefPoint p0 = basePt, p1{basePt.X + len, basePt.Y + dh};
    const TUserDefPoint q0{p0.X, p0.Y - Key(s, "LeftH=")}, q1{p1.X, p1.Y - Key(s, "RightH=")};
    const TUserDefPoint pts[6][2] = {
        {p0, p1}, {{p0.X, p0.Y - Key(s, "LeftTopH=")}, {p1.X, p1.Y - Key(s, "RightTopH=")}}, {q0, q1}, {p0, q0},
        {p1, q1}, {{q0.X, q0.Y + Key(s, "LeftBtmH=")}, {q1.X, q1.Y + Key(s, "RightBtmH=")}}};
    TOLines c{TLine()};
    for (const auto& e : pts)
        if (std::hypot(e[0].X - e[1].X, e[0].Y - e[1].Y) >= 1e-6)
            c.append(GetLineFromTwoPoint(e[0], e[1]));
    if (c.size() > 1)
        CopyLineText(c[1], s);
    return c;
}

TOLinesSet GetJieDuanZongDuanMianOLinesSet(const TOLines& segLines)
{
    TOLinesSet set{TOLines()};
    double x = 0;
    for (qsizetype i = 1; i < segLines.size(); ++i) {
        const TOLines c = GetContourOlinesOfEleSegOlines({x, 0}, segLines[i], 0);
        if (c.size() > 1)
            set.append(c);
        x += Key(segLines[i], "SegL=");
    }
    return set;
}

TOLines TBeamZDM::GetBeamZdmOLines() const
{
    const TOLinesSet contours = GetJieDuanZongDuanMianOLinesSet(FSegOlines);
    TOLines o{TLine()};
    for (qsizetype k = 1; k < contours.size(); ++k)
        for (qsizetype i = 1; i < contours[k].size(); ++i) {
            TLine l = contours[k][i];
            Parse(l.lineStr, QStringLiteral("SegXH="), QString::number(k));
            l.LineGroupUseType = kGirderProfileKind;
            l.LineColor = kFuchsia;
            o.append(l);
        }
    if (o.size() < 2)
        return o;
    TLine& h = o[1];
    Parse(h.lineStr, QStringLiteral("SegCount="), QString::number(contours.size() - 1));
    Parse(h.lineStr, QStringLiteral("TopBaseId="), QString::number(FTopBaseId));
    PutFixed(h, "TopBaseDis=", FTopBaseDis);
    Parse(h.lineStr, QStringLiteral("PM="), QString::number(FPM));
    PutFixed(h, "PMH=", FPMH);
    Parse(h.lineStr, QStringLiteral("IsEqualSec="), FIsEqual ? QStringLiteral("-1") : QStringLiteral("0"));
    return o;
}

QList<double> TBeamZDM::ExtractFuBanHFromBeamPMByVerLine(const TOLines& beamPMOlines, const TLine& verLine) const
{
    const qsizetype webs = FFuBanH0.size() - 1;
    const double x = GetLineStartPoint(verLine).X;
    QList<double> ys = CrossYsTopDown(beamPMOlines, x, 1e6);
    if (ys.size() != 2 * webs || webs < 1)
        ys = CrossYsTopDown(beamPMOlines, x - 0.001, 1e6);
    if (ys.size() != 2 * webs || webs < 1)
        throw TarvolaError(QStringLiteral("提取腹板厚错误"));
    QList<double> t{0.0};
    for (qsizetype i = 0; i < webs; ++i)
        t.append(std::abs(ys[2 * i] - ys[2 * i + 1]));
    return t;
}

TOLines TBeamZDM::ExtractFuBanHFormBeamPM(const TOLines& beamPMOlines)
{
    for (qsizetype i = 1; i < FSegOlines.size(); ++i) {
        TLine& s = FSegOlines[i];
        const double x0 = std::min(s.Points[0].X, s.Points[1].X), x1 = std::max(s.Points[0].X, s.Points[1].X);
        for (int end = 0; end < 2; ++end) {
            const double x = end == 0 ? x0 + 0.001 : x1 - 0.001;
            try {
                WriteArray(s, end == 0 ? QStringLiteral("LeftFuBanH") : QStringLiteral("RightFuBanH"),
                           ExtractFuBanHFromBeamPMByVerLine(beamPMOlines, GetLineFromTwoPoint({x, 0}, {x, 1})));
            } catch (const TarvolaError&) {
                // This end keeps the thicknesses it had.
            }
        }
    }
    return FSegOlines;
}

double TBeamZDM::ExtracTopBtmHFromBeamZDMByVerLine(const TOLines& beamZdm, const TLine& verLine, double& topH,
                                                   double& btmH)
{
    topH = btmH = 0;
    const double x = GetLineStartPoint(verLine).X;
    QList<double> ys = CrossYsTopDown(beamZdm, x, 1e6);
    if (ys.size() > 4)
        ys = CrossYsTopDown(beamZdm, x - 0.001, 1e6);
    if (ys.size() < 2 || ys.size() > 4)
        return 0;
    const double h = std::abs(ys.first() - ys.last());
    if (ys.size() == 2)
        topH = btmH = h / 2;
    else if (ys.size() == 3) {
        topH = std::abs(ys[0] - ys[1]);
        btmH = std::abs(ys[1] - ys[2]);
    } else {
        topH = std::abs(ys[0] - ys[1]);
        btmH = std::abs(ys[2] - ys[3]);
    }
    return h;
}

TOLines TBeamZDM::ExtractBoxSecOlines(const TLine& verLine) const
{
    if (FIsEqual)
        return FSecOlines;
    double topH = 0, btmH = 0;
    const double h = ExtracTopBtmHFromBeamZDMByVerLine(FBeamZdmOlines, verLine, topH, btmH);
    if (h < 0.001)
        return {};
    QList<double> webs;
    try {
        webs = ExtractFuBanHFromBeamPMByVerLine(FBeamPMOlines, verLine);
    } catch (const TarvolaError&) {
        // Without web thicknesses the section is rebuilt without cells.
    }
    // Where the cut lies, for a refusal: the segment that holds it (the
    // first of two at a joint) and its distance from the girder's left end.
    const double x = GetLineStartPoint(verLine).X;
    double left = x;
    qsizetype segment = 0;
    for (qsizetype i = 1; i < FSegOlines.size(); ++i) {
        const TLine& s = FSegOlines[i];
        const double x0 = std::min(s.Points[0].X, s.Points[1].X), x1 = std::max(s.Points[0].X, s.Points[1].X);
        left = std::min(left, x0);
        if (segment == 0 && x >= x0 - 1e-9 && x <= x1 + 1e-9)
            segment = i;
    }
    QString at = QStringLiteral("距梁左端%1 m").arg(FormatFixed(x - left, 3));
    if (segment > 0)
        at = QStringLiteral("第%1节段，").arg(segment) + at;
    return GetSectionOfArg(h, topH, btmH, webs, at);
}

TOLines TBeamZDM::CreateBeamPMOlines(bool isHasVerLine)
{
    FBeamPMOlines = TOLines{TLine()};
    const qsizetype webs = FFuBanH0.size() - 1;
    if (webs < 1 || FFuBanBasePts.size() < webs + 1)
        return FBeamPMOlines;
    const auto add = [&](const TUserDefPoint& a, const TUserDefPoint& b) {
        if (std::hypot(a.X - b.X, a.Y - b.Y) > 1e-9)
            FBeamPMOlines.append(GetLineFromTwoPoint(a, b));
    };
    for (qsizetype i = 1; i < FSegOlines.size(); ++i) {
        TLine& s = FSegOlines[i];
        QList<double> tl = ReadArray(s, QStringLiteral("LeftFuBanH")), tr = ReadArray(s, QStringLiteral("RightFuBanH"));
        for (qsizetype j = tl.size(); j <= webs; ++j)
            tl.append(FFuBanH0[j]);
        for (qsizetype j = tr.size(); j <= webs; ++j)
            tr.append(FFuBanH0[j]);
        WriteArray(s, QStringLiteral("LeftFuBanH"), tl);
        WriteArray(s, QStringLiteral("RightFuBanH"), tr);
        TUserDefPoint p = GetLineStartPoint(s), q = GetLineEndPoint(s);
        if (p.X > q.X)
            std::swap(p, q);
        for (qsizetype j = 1; j <= webs; ++j) {
            const double off = FFuBanBasePts[j].X - FFuBanBasePts[1].X;
            const TUserDefPoint pj{p.X, p.Y - off}, qj{q.X, q.Y - off};
            const auto shifted = [&](double fl, double fr) {
                add({pj.X, pj.Y + fl * tl[j]}, {qj.X, qj.Y + fr * tr[j]});
            };
            if (j == 1) {
                add(pj, qj);
                shifted(-1, -1);
            }
            if (j == webs) {
                shifted(1, 1);
                add(pj, qj);
            }
            if (j != 1 && j != webs) {
                shifted(0.5, 0.5);
                shifted(-0.5, -0.5);
            }
            if (isHasVerLine) {
                add(p, pj);
                add(q, qj);
            }
        }
    }
    for (qsizetype i = 1; i < FBeamPMOlines.size(); ++i) {
        FBeamPMOlines[i].LineGroupUseType = kGirderPlanKind;
        FBeamPMOlines[i].LineColor = kPlanColor;
    }
    return FBeamPMOlines;
}

TOLines TBeamZDM::SegmentLoadDiagram(double lo, double hi, const std::function<double(const TOLines&)>& load,
                                     double qh0, bool isOnlyOutSide, double segL) const
{
    if (qh0 == 0)
        qh0 = 0.2;
    QList<TLoadStrip> strips;
    double prevEnd = 0, ratio = 0;
    double x0 = 0, x1 = 0, top = 0;
    for (qsizetype i = 1; i < FSegOlines.size(); ++i) {
        TUserDefPoint p = GetLineStartPoint(FSegOlines[i]), q = GetLineEndPoint(FSegOlines[i]);
        if (p.X > q.X)
            std::swap(p, q);
        // Segments outside the bound lines are left out, those across them cut there.
        if ((p.X < lo && q.X <= lo + 0.001) || (p.X >= hi - 0.001 && q.X > hi))
            continue;
        const auto at = [&](double x) { return p.Y + (q.Y - p.Y) * (x - p.X) / (q.X - p.X); };
        if (p.X < lo)
            p = {lo, at(lo)};
        if (q.X > hi)
            q = {hi, at(hi)};
        if (q.X - p.X <= 0.003)
            continue;
        if (strips.isEmpty()) {
            x0 = p.X;
            x1 = q.X;
            top = std::max(p.Y, q.Y);
        }
        x0 = std::min(x0, p.X);
        x1 = std::max(x1, q.X);
        top = std::max({top, p.Y, q.Y});
        double v[2];
        for (int end = 0; end < 2; ++end) {
            const double x = end == 0 ? p.X + 0.0005 : q.X - 0.0005;
            const TOLines sec = ExtractBoxSecOlines(GetLineFromTwoPoint({x, 0}, {x, 1}));
            if (sec.size() < 2)
                throw TarvolaError(QStringLiteral("剖切位置未切到主梁，无法计算荷载"));
            v[end] = load(sec);
        }
        if (strips.isEmpty()) {
            if (!(v[0] > 0))
                throw TarvolaError(QStringLiteral("截面荷载为0，无法绘制线荷载"));
            ratio = qh0 / v[0];
        } else if (std::abs(prevEnd - v[0]) < 0.2) {
            // A start within 0.2 of the previous end continues without a step.
            v[0] = prevEnd;
        }
        strips.append({p.X, q.X, v[0], v[1]});
        prevEnd = v[1];
    }
    if (strips.isEmpty())
        return TOLines{TLine()};
    return DrawLoadStrips(strips, x0, x1, top, ratio, isOnlyOutSide, segL);
}

TOLines TBeamZDM::CalculatBeamZDMLineHeZai(double qh0, bool isOnlyOutSide, double segL) const
{
    TBoxSection box;
    box.SetLoadArgLine(FLoadArgLine);
    const double inf = std::numeric_limits<double>::infinity();
    return SegmentLoadDiagram(
        -inf, inf,
        [&](const TOLines& sec) {
            box.SetSectionOlines(sec);
            return box.CalculataSumHeZai(1);
        },
        qh0, isOnlyOutSide, segL);
}

TOLines TBeamZDM::ZoneLoadDiagram(const TLine& leftVerLine, const TLine& rightVerLine, double lo, double hi, double qh0,
                                  double segL, bool isOnlyOutSide) const
{
    TBoxSection box;
    box.SetLoadArgLine(FLoadArgLine);
    box.SetCellCalculationType(FCellCalculationType);
    const TUserDefPoint mid = GetOlinesTopMidPoint(FSecOlines);
    return SegmentLoadDiagram(
        lo, hi,
        [&](const TOLines& sec) {
            box.SetSectionOlines(FIsEqual ? sec : MoveOlines(sec, GetOlinesTopMidPoint(sec), mid));
            return box.CalculataSumHeZaiBetweenTwoVerticalLine(leftVerLine, rightVerLine, 1);
        },
        qh0, isOnlyOutSide, segL);
}

TOLines TBeamZDM::GetLineLoadOLinesOfZdmOlinesBetweenTwoVerticalLine(const TLine& leftVerLine,
                                                                     const TLine& rightVerLine, double qh0, double segL,
                                                                     bool isOnlyOutSide) const
{
    return ZoneLoadDiagram(leftVerLine, rightVerLine, GetLineStartPoint(FLeftBoundLine).X,
                           GetLineStartPoint(FRightBoundline).X, qh0, segL, isOnlyOutSide);
}

TOLines TBeamZDM::GetLineLoadOLinesOnEleOlinesUnderZdmOlines(const TOLines&, double qSh, double segL) const
{
    return GetLineLoadOLinesOfZdmOlinesBetweenTwoVerticalLine(ExtendLine(GetOlinesLeftLine(FSecOlines), 1000, 1000),
                                                              ExtendLine(GetOlinesRightLine(FSecOlines), 1000, 1000),
                                                              qSh, segL, false);
}

TOLinesSet TBeamZDM::GetElementLoadOLinesSetUnderZdmOlines(const TOLines& eleOlines, TOLines& newEleOlines,
                                                           const TLine& verLine1, const TLine& verLine2, double qSh,
                                                           double segL) const
{
    const TOLines d = GetLineLoadOLinesOfZdmOlinesBetweenTwoVerticalLine(verLine1, verLine2, qSh, segL, false);
    return GetElementLoadOlinesSetUnderLineLoadOlines(d, eleOlines, newEleOlines, qSh);
}

namespace {
QList<TLine> ByStartX(const TOLines& o)
{
    QList<TLine> l = o.mid(1);
    std::stable_sort(l.begin(), l.end(),
                     [](const TLine& a, const TLine& b) { return GetLineStartPoint(a).X < GetLineStartPoint(b).X; });
    return l;
}
} // namespace

TOLinesSet TBeamZDM::GetMaxElementLoadOLinesSetUnderZdmOlines(const TOLines& eleOlines, TOLines& newEleOlines,
                                                              const TOLines& verOlines, double qSh, double segL) const
{
    const QList<TLine> ver = ByStartX(verOlines);
    double best = 0;
    qsizetype pick = -1;
    for (qsizetype i = 0; i + 1 < ver.size(); ++i) {
        double w = 0, a = 0;
        try {
            a = GetSectionAreaByTwoVerLine(ExtendLine(ver[i], 1000, 1000), ExtendLine(ver[i + 1], 1000, 1000), w);
        } catch (const TarvolaError&) {
            // No section between this pair.
        }
        if (a > best) {
            best = a;
            pick = i;
        }
    }
    if (pick < 0)
        throw TarvolaError(QStringLiteral("所选竖线之间没有主梁截面，无法计算荷载"));
    const bool given = FEleBoundVerOlines.size() == 3;
    const TLine lo = given ? FEleBoundVerOlines[1] : GetOlinesLeftLine(eleOlines);
    const TLine hi = given ? FEleBoundVerOlines[2] : GetOlinesRightLine(eleOlines);
    const TOLines d =
        ZoneLoadDiagram(ver[pick], ver[pick + 1], GetLineStartPoint(lo).X, GetLineStartPoint(hi).X, qSh, segL, false);
    return GetElementLoadOlinesSetUnderLineLoadOlines(d, eleOlines, newEleOlines, qSh);
}

TOLines TBeamZDM::CalculateBeamMaxZDMLineLoadOlinesBetweenTwoVerticalLine(TLine& verLine1, TLine& verLine2,
                                                                          const TOLines& verOlines, bool isOnlyOutSide,
                                                                          double qh0, double segL) const
{
    if (isOnlyOutSide) {
        // The section's load between a pair equals its part of the section's line-load diagram.
        const QList<TLine> ver = ByStartX(verOlines);
        double best = 0;
        for (qsizetype i = 0; i + 1 < ver.size(); ++i) {
            double v = 0;
            try {
                v = CalculataSumHeZaiBetweenTwoVerticalLine(ver[i], ver[i + 1], 1);
            } catch (const TarvolaError&) {
                // No section between this pair.
            }
            if (v > best) {
                best = v;
                verLine1 = ver[i];
                verLine2 = ver[i + 1];
            }
        }
    }
    return GetLineLoadOLinesOfZdmOlinesBetweenTwoVerticalLine(verLine1, verLine2, qh0, segL, isOnlyOutSide);
}

TOLines TBeamZDM::GetConcentratedVerLoadOlinesAccordingXgSecOLinesSet(const TOLines& eleOlines,
                                                                      const TOLinesSet& xgSecOlinesSet) const
{
    const TOLines d = GetLineLoadOLinesOnEleOlinesUnderZdmOlines(eleOlines, 1.2, 1.0);
    const bool wedge = FCalculationModel > 2;
    const double lo = GetLineStartPoint(wedge ? FWedgeLeftBoundLine : FLeftBoundLine).X;
    const double hi = GetLineStartPoint(wedge ? FWedgeRightBoundLine : FRightBoundline).X;
    struct TBeam
    {
        TLine line;
        int number;
    };
    QList<TBeam> beams;
    for (qsizetype k = 1; k < xgSecOlinesSet.size(); ++k) {
        const TOLines& x = xgSecOlinesSet[k];
        if (x.size() < 2)
            continue;
        const TOlinesLimit b = GetOlinesLimit(x);
        const double cx = (b.MinX + b.MaxX) / 2;
        if (cx < std::min(lo, hi) - 1e-6 || cx > std::max(lo, hi) + 1e-6)
            continue;
        // The middle line pointing down.
        beams.append({GetLineFromTwoPoint({cx, b.MaxY}, {cx, b.MinY}), int(k)});
    }
    std::stable_sort(beams.begin(), beams.end(), [](const TBeam& a, const TBeam& b) {
        return GetLineStartPoint(a.line).X < GetLineStartPoint(b.line).X;
    });
    const TOlinesLimit box = GetOlinesLimit(d);
    const auto vertical = [&](double x) { return GetLineFromTwoPoint({x, box.MinY - 1000}, {x, box.MaxY + 1000}); };
    TOLines result{TLine()};
    for (qsizetype i = 0; i < beams.size(); ++i) {
        const double x = GetLineStartPoint(beams[i].line).X;
        const double a = i == 0 ? lo : (GetLineStartPoint(beams[i - 1].line).X + x) / 2;
        const double b = i + 1 == beams.size() ? hi : (x + GetLineStartPoint(beams[i + 1].line).X) / 2;
        TLine r = beams[i].line;
        r.LineGroupUseType = kJointLoadKind;
        r.LineColor = 255;
        r.tag1 = beams[i].number;
        SetLineValue(r, QStringLiteral("p="), GetRegionLoadBetweenVerLines(d, vertical(a), vertical(b)));
        result.append(r);
    }
    return result;
}

void SetMonitoringSegmentBuilder(TMonitoringSegmentBuilder builder) { MonitoringBuilder() = std::move(builder); }

TOLines BuildMonitoringSegmentObject(const QList<QStringList>& rows, bool simpleSpans)
{
    if (!MonitoringBuilder())
        throw TarvolaError(QStringLiteral("本程序未安装桥梁施工监控功能，无法转换为桥梁施工监控对象"));
    return MonitoringBuilder()(rows, simpleSpans);
}

void ForceOlinesToShiGongJianKong(const TOLines& olines, TOLines& result)
{
    QList<double> joints;
    TOLines profile{TLine()};
    for (qsizetype i = 1; i < olines.size(); ++i) {
        if (IsVerticalLine(olines[i])) {
            const double x = GetLineStartPoint(olines[i]).X;
            if (std::none_of(joints.begin(), joints.end(), [&](double j) { return std::abs(j - x) < kSame; }))
                joints.append(x);
        } else {
            profile.append(olines[i]);
        }
    }
    std::sort(joints.begin(), joints.end());
    // The refusals say what to draw: joint verticals over a top and a bottom line.
    if (joints.isEmpty())
        throw TarvolaError(QStringLiteral("不符合桥梁施工监控对象规则：至少需要一条铅直的节段接缝线，"
                                          "并绘制梁顶线和梁底线，转换操作失败"));
    QList<QStringList> rows;
    for (qsizetype k = 0; k < joints.size(); ++k) {
        const double x = joints[k] + (k + 1 == joints.size() ? -0.001 : 0.001);
        const QList<double> ys = CrossYsTopDown(profile, x, 1000);
        if (ys.size() != 2)
            throw TarvolaError(QStringLiteral("不符合桥梁施工监控对象规则：节段接缝线（X=%1）应只与梁顶线和梁底线"
                                              "各相交一次（现有%2个交点），转换操作失败")
                                   .arg(FloatToStr(RoundToDigits(joints[k], 3)))
                                   .arg(ys.size()));
        rows.append({QString::number(k + 1), QString::asprintf("%.3f", joints[k]), QString::asprintf("%.3f", ys[0]),
                     QString::asprintf("%.3f", ys[0] - ys[1])});
    }
    result = BuildMonitoringSegmentObject(rows, false);
    if (result.size() > 1)
        SetLineValue(result[1], QStringLiteral("LXL="), 1);
}

TOLines PlaceImportOnGirderProfile(const TOLines& importedLines, const TOLines& target, int choice)
{
    if (choice == 0) {
        const TOLines o = TBeamZDM::ForceOlinesToBeamZDM(importedLines);
        return MoveOlines(o, GetOlinesTopMidPoint(o), GetOlinesTopMidPoint(target));
    }
    const TOLinesSet sections = GetOlinesSetOfUseTypeInFrame(target, kSectionKind);
    if (sections.size() != 2)
        throw TarvolaError(QStringLiteral("框选范围内只能有1个截面对象"));
    const TOLines plan = MoveOlines(importedLines, GetOlinesTopLeftPoint(importedLines), GetOlinesTopLeftPoint(target));
    TBeamZDM z;
    z.SetBeamZdmOlines(target);
    z.SetSectionOlines(sections[1]);
    z.ExtractFuBanHFormBeamPM(plan);
    const TOLines o = z.GetBeamZdmOLines();
    return MoveOlines(o, GetOlinesTopMidPoint(o), GetOlinesTopMidPoint(target));
}

TOLines OnlyGirderProfileInFrame(const TOLines& frame)
{
    const TOLinesSet found = GetOlinesSetOfUseTypeInFrame(frame, kGirderProfileKind);
    const qsizetype n = found.isEmpty() ? 0 : found.size() - 1;
    if (n != 1)
        throw TarvolaError(
            QStringLiteral("框选范围内必须有且只能有1个主梁纵断面对象（找到%1个）。主梁纵断面对象由画好的"
                           "纵断面轮廓线和节段分界线经“对象强制转化”中的“一般主梁纵断面对象”得到，"
                           "画计算模式框时把它框在框内。")
                .arg(n));
    return found[1];
}
