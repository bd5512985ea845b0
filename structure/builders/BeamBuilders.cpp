#include "builders/BeamBuilders.h"

#include "builders/EleNumbering.h"
#include "analysis/FrameAnalysis.h"
#include "model/FrameModel.h"
#include "loads/LoadObjects.h"
#include "loads/LoadRegions.h"
#include "kernel/LineConstruct.h"
#include "lines/OlinesOrdering.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "objects/GeoObjects.h"
#include "objects/ObjectUtils.h"
#include "sections/EleSecProperty.h"
#include "sections/SectionData.h"
#include "sections/ShearCoefficient.h"
#include "sections/SteelSections.h"

#include <algorithm>
#include <cmath>
#include <limits>

using FrameGeo::EndPoint;
using FrameGeo::Length;
using FrameGeo::StartPoint;
using P = TUserDefPoint;

namespace {

double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }
double KeyOr(const TLine& l, const char* k, double fallback)
{
    const double v = Key(l, k);
    return v == 0 ? fallback : v;
}

TLine Segment(P a, P b) { return GetLineFromTwoPoint(a, b); }

TLine LeftToRight(const TLine& l) { return StartPoint(l).X <= EndPoint(l).X ? l : Segment(EndPoint(l), StartPoint(l)); }

struct Box
{
    double left = std::numeric_limits<double>::max(), right = std::numeric_limits<double>::lowest();
    double bottom = std::numeric_limits<double>::max(), top = std::numeric_limits<double>::lowest();
    bool empty() const { return left > right; }
    double width() const { return empty() ? 0 : right - left; }
    void add(const P& p)
    {
        left = std::min(left, p.X);
        right = std::max(right, p.X);
        bottom = std::min(bottom, p.Y);
        top = std::max(top, p.Y);
    }
    void add(const TOLines& o)
    {
        for (qsizetype k = 1; k < o.size(); ++k) {
            add(StartPoint(o[k]));
            add(EndPoint(o[k]));
        }
    }
};

// Points from left to right with coincident points (1e-4) once.
TPointsSet Arranged(const TPointsSet& points)
{
    TPointsSet sorted = points;
    std::stable_sort(sorted.begin(), sorted.end(), [](const P& a, const P& b) { return a.X < b.X; });
    TPointsSet out;
    for (const P& p : sorted)
        if (out.isEmpty() || std::hypot(p.X - out.last().X, p.Y - out.last().Y) >= kJointTolerance)
            out.append(p);
    return out;
}

// Element lines between consecutive breakpoints, each gap divided into
// count(length) equal pieces.
template <class Count>
TOLines DivideAtBreakpoints(const TPointsSet& breaks, Count count)
{
    TOLines ele{TLine()};
    for (qsizetype i = 1; i < breaks.size(); ++i) {
        const P a = breaks[i - 1], b = breaks[i];
        const double len = std::hypot(b.X - a.X, b.Y - a.Y);
        const int n = std::max(1, count(len));
        for (int k = 0; k < n; ++k)
            ele.append(Segment({a.X + (b.X - a.X) * k / n, a.Y + (b.Y - a.Y) * k / n},
                               {a.X + (b.X - a.X) * (k + 1) / n, a.Y + (b.Y - a.Y) * (k + 1) / n}));
    }
    return ele;
}

// Joint number at p: tag1 of the first element line starting there, else
// tag2 of the first one through p; 0 when none passes through it.
int JointAt(const TOLines& ele, const P& p)
{
    for (qsizetype k = 1; k < ele.size(); ++k)
        if (FrameGeo::IsPointOnSegment(p, ele[k]))
            return IsSamePoint(StartPoint(ele[k]), p) ? ele[k].tag1 : ele[k].tag2;
    return 0;
}

// Supports at the positions: a fixed hinge at the first, rollers elsewhere.
void AppendSupports(TOLinesSet& out, const TPointsSet& positions, double supL, bool writeSupL)
{
    for (qsizetype i = 0; i < positions.size(); ++i) {
        const P p = positions[i];
        TLine l = Segment(p, {p.X, p.Y - supL});
        if (writeSupL)
            SetLineValue(l, QStringLiteral("SupL="), supL);
        out.append(CreateSupportOlines(i == 0 ? 2 : 1, l));
    }
}

// One downward arrow per load line starting above (1e-5) a load position,
// with that line's "p="; a load line drawn upwards gives an upward arrow.
void AppendLoadArrows(TOLinesSet& out, const TPointsSet& positions, const TOLines& loads, double height, int digits,
                      const TOLines& ele)
{
    for (const P& p : positions)
        for (qsizetype k = 1; k < loads.size(); ++k) {
            const TLine& load = loads[k];
            if (std::abs(StartPoint(load).X - p.X) >= 1e-5)
                continue;
            TLine shape = Segment({p.X, p.Y + height}, p);
            if (EndPoint(load).Y > StartPoint(load).Y)
                shape = Segment(p, {p.X, p.Y + height});
            TLine arrow;
            CreateConcentratedLoadLine(shape, arrow, RoundToDigits(Key(load, "p="), digits), 0);
            SetLineValue(arrow, QStringLiteral("JDH="), JointAt(ele, p));
            out.append(TOLines{TLine(), arrow});
        }
}

// Support lines at the start of each span and the end of the last, 10 long.
TOLines SpanSupportLines(const TOLines& spans)
{
    TOLines lines{TLine()};
    for (qsizetype k = 1; k < spans.size(); ++k) {
        const P a = StartPoint(spans[k]);
        lines.append(Segment(a, {a.X, a.Y - 10}));
    }
    if (spans.size() > 1) {
        const P b = EndPoint(spans.last());
        lines.append(Segment(b, {b.X, b.Y - 10}));
    }
    for (qsizetype k = 1; k < lines.size(); ++k)
        SetLineValue(lines[k], QStringLiteral("JX="), 1);
    return lines;
}

qsizetype FirstOfKind(const TOLinesSet& set, int kind)
{
    for (qsizetype i = 1; i < set.size(); ++i)
        if (set[i].size() > 1 && set[i][1].LineGroupUseType == kind)
            return i;
    return -1;
}

} // namespace

TOLinesSet SplitBeamLineByMaxLen(const TLine& beamLine, const TOLines& loadLines, const TOLines& supportLines,
                                 double maxLen, bool)
{
    TLine beam = beamLine;
    SetLineValue(beam, QStringLiteral("MAXLEN="), maxLen);
    TOLines loads = loadLines, supports = supportLines;
    return CreateBeamModelOfSupportAndLoadLines(GetArrangedOlinesFromLeft(loads), GetArrangedOlinesFromLeft(supports),
                                                beam);
}

TOLinesSet CreateBeamModelOfSupportAndLoadLines(const TOLines& loadLines, const TOLines& supportLines,
                                                const TLine& beamLine)
{
    // The window runs over the beam whichever way it was drawn.
    const TLine beam = LeftToRight(beamLine);
    const P S = StartPoint(beam), E = EndPoint(beam);
    const auto within = [&](const TLine& l) {
        const double x = StartPoint(l).X;
        return x >= S.X - 1e-9 && x <= E.X + 1e-9;
    };
    TPointsSet supportPts, loadPts;
    TOLines loads{TLine()};
    for (qsizetype k = 1; k < supportLines.size(); ++k)
        if (within(supportLines[k]))
            supportPts.append({StartPoint(supportLines[k]).X, S.Y});
    for (qsizetype k = 1; k < loadLines.size(); ++k)
        if (within(loadLines[k])) {
            loads.append(loadLines[k]);
            loadPts.append({StartPoint(loadLines[k]).X, S.Y});
        }
    supportPts = Arranged(supportPts);
    loadPts = Arranged(loadPts);
    const TPointsSet breaks = Arranged(TPointsSet{S, E} + supportPts + loadPts);

    const double maxLen = KeyOr(beamLine, "MAXLEN=", 0.4);
    TOLines ele = DivideAtBreakpoints(breaks, [&](double len) { return int(std::ceil(len / maxLen - 1e-9)); });
    ele = SortAndNumberEleOlines(ele, true);

    TOLinesSet out{TOLines(), ele};
    AppendSupports(out, supportPts, 0.3, false);
    AppendLoadArrows(out, loadPts, loads, 0.8, 2, ele);
    return out;
}

TOLinesSet CreateBeamModelOlinesSet(const TOLines& loadLines, const TOLines& boundaryLines, const TLine& beamLine,
                                    double width, double y)
{
    TOLines bounds = boundaryLines;
    for (qsizetype k = 1; k < bounds.size(); ++k)
        SetLineValue(bounds[k], QStringLiteral("JX="), Key(bounds[k], "JX=") == 3 ? 3 : 1);
    const double loadH = KeyOr(beamLine, "LoadH=", 0.8);
    const double supL = KeyOr(beamLine, "SupL=", 0.3);
    const double maxEleL = KeyOr(beamLine, "MaxEleL=", 0.1);

    // Model ends: the top edge of the loads and supports, widened to Width
    // (at least 0.3 beyond them on each side) symmetrically.
    Box box;
    box.add(loadLines);
    box.add(bounds);
    if (!box.empty()) {
        const double f = RoundToDigits(box.width(), 3);
        double g = RoundToDigits(width, 3);
        if (g < f)
            g = f + 0.6;
        if (f < g) {
            const double d = (g - f) / 2;
            for (const double x : {box.left - d, box.right + d}) {
                TLine end = Segment({x, box.top + 2}, {x, box.top - 2});
                SetLineValue(end, QStringLiteral("JX="), 3);
                bounds.append(end);
            }
        }
    }
    TOLines loads = loadLines;
    for (qsizetype k = 1; k < loads.size(); ++k) {
        SetLineValue(loads[k], QStringLiteral("JX="), 2);
        bounds.append(loads[k]);
    }

    TPointsSet all, supportPts, loadPts;
    for (qsizetype k = 1; k < bounds.size(); ++k) {
        const P p{StartPoint(bounds[k]).X, y};
        all.append(p);
        const double jx = Key(bounds[k], "JX=");
        if (jx == 1)
            supportPts.append(p);
        else if (jx == 2)
            loadPts.append(p);
    }
    const TPointsSet breaks = Arranged(all);
    supportPts = Arranged(supportPts);
    loadPts = Arranged(loadPts);

    TOLines ele = DivideAtBreakpoints(breaks, [&](double len) {
        // Halves to even, read at 9 digits so that 0.3 / 0.2 counts as 1.5.
        const int n = std::max(1, int(std::nearbyint(RoundToDigits(len / maxEleL, 9))));
        const double eleL = len / n;
        if (eleL < 0.001)
            ShowMessageBox(QStringLiteral("自动分割的单元长度过小eleL=") + FloatToStr(eleL) +
                           QStringLiteral("，计算结果可能有错误，请调整边界约束或荷载位置！"));
        return n;
    });
    ele = SortAndNumberEleOlines(ele, true);
    ApplySecDefinitionToEleOlines(ele, beamLine);

    TOLinesSet out{TOLines()};
    AppendSupports(out, supportPts, supL, true);
    out.append(ele);
    AppendLoadArrows(out, loadPts, loadLines, loadH, 1, ele);
    return out;
}

TOLinesSet CreateBeamModelOfConcentratedLoad(const TOLines& loadLines, const TOLines& spans)
{
    if (spans.size() < 2)
        return {TOLines()};
    Box box;
    box.add(spans);
    TOLines loads{TLine()};
    const bool bound = Key(spans[1], "Bound=") == 1;
    for (qsizetype k = 1; k < loadLines.size(); ++k) {
        const double x = StartPoint(loadLines[k]).X;
        if (!bound || (x > box.left && x <= box.right))
            loads.append(loadLines[k]);
    }
    const TOLines supports = SpanSupportLines(spans);
    Box sb;
    sb.add(supports);
    return CreateBeamModelOlinesSet(loads, supports, spans[1], sb.width(), 0);
}

TOLinesSet CreateBeamModelOfLineLoad(const TOLines& loadRegion, const TOLines& spans)
{
    if (spans.size() < 2)
        return {TOLines()};
    TOLines supports = SpanSupportLines(spans);
    // Without end supports the model still ends at the polyline's ends.
    if (Key(spans[1], "EndNo=") == 1 && supports.size() > 2) {
        SetLineValue(supports[1], QStringLiteral("JX="), 3);
        SetLineValue(supports.last(), QStringLiteral("JX="), 3);
    }
    Box box;
    box.add(spans);
    TOLinesSet out =
        CreateBeamModelOlinesSet(TOLines{TLine()}, supports, spans[1], box.width(), StartPoint(spans[1]).Y);
    const qsizetype e = FirstOfKind(out, kEleObjectKind);
    if (e < 0)
        return out;
    TOLines copy = out[e];
    TOLinesSet loads{TOLines()};
    CreateEleEvenLoadsOfLoadRegion(loadRegion, copy, loads);
    for (qsizetype i = 1; i < loads.size(); ++i)
        out.append(loads[i]);
    return out;
}

TOLinesSet CreateBeamModelOfEvenLoad(const TOLines& spans, double q)
{
    if (spans.size() < 2)
        return {TOLines()};
    const TOLines supports = SpanSupportLines(spans);
    const double qH = KeyOr(spans[1], "qH=", 0.5);
    Box sb;
    sb.add(supports);
    TOLinesSet out = CreateBeamModelOlinesSet(TOLines{TLine()}, supports, spans[1], RoundToDigits(sb.width(), 3),
                                              StartPoint(spans.last()).Y);
    const qsizetype e = FirstOfKind(out, kEleObjectKind);
    if (e < 0)
        return out;
    TOLinesSet loads{TOLines()};
    CreateEvenLoadsOnEleLines(out[e], loads, qH, q);
    for (qsizetype i = 1; i < loads.size(); ++i)
        out.append(loads[i]);
    return out;
}

void ApplyGouJianToEleOlines(TOLines& eleOlines, const TLine& memberLine, const TOLines& memberSection)
{
    if (memberSection.size() < 2)
        return;
    const QString& text = memberLine.lineStr;
    const double E = TLineStringHelper::GetDouble(text, QStringLiteral("MaterialE="), 0);
    const double R = TLineStringHelper::GetDouble(text, QStringLiteral("MaterialR="), 0);
    const QString type = TLineStringHelper::GetString(text, QStringLiteral("SecLX="));
    QList<double> arg =
        StrToDoubleArray(TLineStringHelper::GetString(text, QStringLiteral("SecArg=")), QStringLiteral(","));
    // Arg1 at index 1; missing arguments read 0.
    while (arg.size() < 10)
        arg.append(0);
    auto a = [&](int i) { return arg[i]; };
    auto t = [&](int i) { return std::trunc(arg[i]); };
    // nSec, JianJu, xgLx, xgGg, W1, H1, W2, H2 (m), and DuiQ for a combined section.
    std::array<double, 8> keys{0, 0, 400, 0, 0, 0, 0, 0};
    bool duiQ = false;
    if (type == QStringLiteral("型钢截面"))
        keys = {t(3), a(4) / 1000, t(1), a(2), 0, 0, 0, 0};
    else if (type == QStringLiteral("组合截面")) {
        keys = {t(3), a(5) / 1000, t(1), a(2), a(6) / 1000, a(7) / 1000, a(8) / 1000, a(9) / 1000};
        duiQ = true;
    } else if (type == QStringLiteral("圆截面"))
        keys = {0, 0, 500, 0, a(1) / 1000, 0, 0, 0};
    else if (type == QStringLiteral("圆环截面"))
        keys = {0, 0, 501, 0, a(1) / 1000, a(2) / 1000, 0, 0};
    else if (type == QStringLiteral("矩形截面"))
        keys = {0, 0, 502, 0, a(1) / 1000, a(2) / 1000, 0, 0};
    // Anything else, "自定义截面" included, is a user-defined section (400).

    TOLines section = memberSection;
    SetOlinesQieYingLiK(section);
    const double uQ = GetLineValue(section[1], QStringLiteral("uQ="));
    const TSectionData d = GetSectionDataOfSecOlines(section);
    const TOlinesLimit box = GetOlinesLimit(section);
    const double B = RoundToDigits(box.MaxX - box.MinX, 5);
    // A member line of the older numeric form ("em=", "r=") still gives its material.
    const double em = E != 0 ? E : Key(memberLine, "em="), r = R != 0 ? R : Key(memberLine, "r=");
    for (qsizetype k = 1; k < eleOlines.size(); ++k) {
        TLine& l = eleOlines[k];
        const auto set = [&](const char* key, double v) { SetLineValue(l, QString::fromLatin1(key), v); };
        set("ww=", 0);
        set("hh=", 0);
        set("em=", em);
        set("r=", r);
        set("iy=", d.Iyc);
        set("ix=", d.Ixc);
        set("a=", d.Area);
        set("a1=", d.Area);
        set("iy1=", d.Iyc);
        set("ys=", d.secYs);
        set("yx=", d.secYx);
        set("ys1=", d.secYs);
        set("yx1=", d.secYx);
        set("H=", d.secYx + d.secYs);
        set("B=", B);
        SetSecDefinitionKeys(l, keys[0], keys[1], keys[2], keys[3], keys[4], keys[5], keys[6], keys[7]);
        if (duiQ)
            set("DuiQ=", t(4));
        set("uQ=", uQ);
    }
}

// ---------------------------------------------------------------------------
// TELECreator
// ---------------------------------------------------------------------------

namespace {

struct SpanLayout
{
    TOLines spans{TLine()};
    bool leftFree = false;
    bool rightFree = false;
};

// Span polyline of a horizontal line over the vertical lines between its
// ends (0.001 either side); an end without a support line is free.
SpanLayout GetSpanOlinesOfHorLine(const TLine& horLine, const TOLines& verOlines)
{
    SpanLayout s;
    const TLine h = LeftToRight(horLine);
    const double xl = StartPoint(h).X, xr = EndPoint(h).X, y = StartPoint(h).Y;
    std::vector<double> xs;
    for (qsizetype k = 1; k < verOlines.size(); ++k) {
        const double x = StartPoint(verOlines[k]).X;
        if (x >= xl - 0.001 && x <= xr + 0.001)
            xs.push_back(x);
    }
    std::sort(xs.begin(), xs.end());
    s.leftFree = xs.empty() || !(xs.front() <= xl + 0.001 && xs.front() >= xl - 0.001);
    s.rightFree = xs.empty() || std::abs(xs.back() - xr) > 0.001;
    if (s.leftFree)
        xs.insert(xs.begin(), xl);
    if (s.rightFree)
        xs.push_back(xr);
    for (size_t i = 1; i < xs.size(); ++i)
        if (xs[i] - xs[i - 1] > kJointTolerance)
            s.spans.append(Segment({xs[i - 1], y}, {xs[i], y}));
    return s;
}

// Member section, free ends and, when asked, the solution.
TOLinesSet FinishModel(TOLinesSet set, const SpanLayout& layout, const TLine& gouJianPLine,
                       const TOLines& gouJianSecOlines, bool isCal)
{
    if (gouJianSecOlines.size() > 1) {
        const qsizetype e = FirstOfKind(set, kEleObjectKind);
        if (e > 0) {
            TOLines ele = set.takeAt(e);
            ApplyGouJianToEleOlines(ele, gouJianPLine, gouJianSecOlines);
            set.append(ele);
        }
    }
    // A free end loses the support object at it; a free left end makes the
    // next support the fixed hinge.
    if (layout.leftFree || layout.rightFree) {
        TOLinesSet kept{TOLines()};
        std::vector<TOLines> supports;
        for (qsizetype i = 1; i < set.size(); ++i) {
            const bool support = set[i].size() > 1 && set[i][1].LineGroupUseType >= kSupportKind &&
                                 set[i][1].LineGroupUseType <= kLastSupportKind;
            if (support)
                supports.push_back(set[i]);
            else
                kept.append(set[i]);
        }
        std::stable_sort(supports.begin(), supports.end(), [](const TOLines& a, const TOLines& b) {
            return GetSupportJointPoint(a[1]).X < GetSupportJointPoint(b[1]).X;
        });
        if (layout.leftFree && !supports.empty()) {
            supports.erase(supports.begin());
            if (!supports.empty()) {
                TLine& first = supports.front()[1];
                SetLineValue(first, QStringLiteral("r3="), 0);
                SetLineValue(first, QStringLiteral("r1="), 1);
                SetLineValue(first, QStringLiteral("r2="), 1);
                SetLineValue(first, QStringLiteral("supportType="), 2);
            }
        }
        if (layout.rightFree && !supports.empty())
            supports.pop_back();
        for (const TOLines& o : supports)
            kept.append(o);
        set = kept;
    }
    return isCal ? CalculateFrameModel(set) : set;
}

void SetSpanKeys(TOLines& spans, double maxEleL, double supL, double loadH)
{
    if (spans.size() < 2)
        return;
    SetLineValue(spans[1], QStringLiteral("MaxEleL="), maxEleL);
    SetLineValue(spans[1], QStringLiteral("LoadH="), loadH);
    SetLineValue(spans[1], QStringLiteral("SupL="), supL);
    SetLineValue(spans[1], QStringLiteral("Bound="), 1);
}

} // namespace

TOLinesSet TELECreator::GetELEOlinesSetFromHorLineAndVerOlinesOfConcentratedLoad(
    const TLine& horLine, const TOLines& verOlines, const TOLines& loadOlines, const TLine& gouJianPLine,
    const TOLines& gouJianSecOlines, bool isCal, double maxEleL, double supL, double loadH) const
{
    SpanLayout layout = GetSpanOlinesOfHorLine(horLine, verOlines);
    SetSpanKeys(layout.spans, maxEleL, supL, loadH);
    return FinishModel(CreateBeamModelOfConcentratedLoad(loadOlines, layout.spans), layout, gouJianPLine,
                       gouJianSecOlines, isCal);
}

TOLinesSet TELECreator::GetELEOlinesSetFromHorLineAndVerOlinesOfEnvenLoad(
    const TLine& horLine, const TOLines& verOlines, double q, const TLine& gouJianPLine,
    const TOLines& gouJianSecOlines, bool isCal, double maxEleL, double supL, double loadH) const
{
    SpanLayout layout = GetSpanOlinesOfHorLine(horLine, verOlines);
    SetSpanKeys(layout.spans, maxEleL, supL, loadH);
    if (layout.spans.size() > 1)
        SetLineValue(layout.spans[1], QStringLiteral("qH="), loadH);
    return FinishModel(CreateBeamModelOfEvenLoad(layout.spans, q), layout, gouJianPLine, gouJianSecOlines, isCal);
}

TOLinesSet TELECreator::GetELEOlinesSetFromHorLineAndVerOlinesOfLineLoad(
    const TLine& horLine, const TOLines& verOlines, const TOLines& loadOlines, const TLine& gouJianPLine,
    const TOLines& gouJianSecOlines, bool isCal, double maxEleL, double supL, double loadH) const
{
    SpanLayout layout = GetSpanOlinesOfHorLine(horLine, verOlines);
    SetSpanKeys(layout.spans, maxEleL, supL, loadH);
    TOLines loads = loadOlines;
    if (loads.size() > 1)
        SetLineValue(loads[1], QStringLiteral("qHmax="), loadH);
    return FinishModel(CreateBeamModelOfLineLoad(loads, layout.spans), layout, gouJianPLine, gouJianSecOlines, isCal);
}
