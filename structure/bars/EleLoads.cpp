#include "bars/EleLoads.h"

#include "model/FrameModel.h"
#include "loads/LoadObjects.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineOffset.h"
#include "kernel/LineTransform.h"
#include "lines/PolylineEdit.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "records/ObjectKinds.h"

#include <cmath>

using namespace FrameGeo;

namespace {

constexpr TColor kRed = 0x0000FF;
constexpr TColor kGreen = 0x008000;

void Set(TLine& l, const char* k, double v) { SetLineValue(l, QString::fromLatin1(k), v); }
bool IsElementLine(const TLine& l) { return l.LineGroupUseType >= 20 && l.LineGroupUseType <= 25; }

TLine Plain(const TUserDefPoint& a, const TUserDefPoint& b) { return MakeLine(a, b); }
TLine Reversed(const TLine& l) { return Plain(EndPoint(l), StartPoint(l)); }

// Load line, then the arrows from it to the element.
TOLines ArrowsBetween(const TLine& loadLine, const TLine& element, int c, double s)
{
    TOLines o{TLine(), loadLine};
    const TOLines arrows = GetDivisionLinesBetweenTwoLines(loadLine, element, c);
    for (qsizetype k = 1; k < arrows.size(); ++k) {
        TLine a = Plain(StartPoint(arrows[k]), EndPoint(arrows[k]));
        Set(a, "arrowSize=", s);
        o.append(a);
    }
    return o;
}

void Finish(TOLines& o, TColor colour)
{
    for (qsizetype k = 1; k < o.size(); ++k) {
        o[k].LineGroupUseType = kDistributedLoadKind;
        o[k].LineColor = colour;
    }
}

void Header(TLine& l, double q, double h, int c)
{
    Set(l, "q=", q);
    Set(l, "height=", h);
    l.tag1 = 100;
    l.tag2 = c;
}

// Mostly horizontal elements left to right, mostly vertical ones upwards
// (forward = false: the other way round).
TLine Oriented(const TLine& e, bool forward)
{
    const double L = Length(e), a = Angle(e);
    const double dx = L * std::cos(a), dy = L * std::sin(a);
    const bool flip = forward ? ((std::abs(dy) < std::abs(dx) && dx < 0) || (std::abs(dx) < std::abs(dy) && dy < 0))
                              : ((std::abs(dy) < std::abs(dx) && dx > 0) || (std::abs(dx) < std::abs(dy) && dy > 0));
    return flip ? Reversed(e) : Plain(StartPoint(e), EndPoint(e));
}

TLine Shifted(const TLine& e, double dy)
{
    return Plain({StartPoint(e).X, StartPoint(e).Y + dy}, {EndPoint(e).X, EndPoint(e).Y + dy});
}

TLine Parallel(const TLine& e, double d)
{
    const TLine p = GetParallelLine(Plain(StartPoint(e), EndPoint(e)), d);
    return Plain(StartPoint(p), EndPoint(p));
}

} // namespace

TOLines CreateUniformEleLoad(const TLine& element, const TUniformEleLoad& load, bool middle)
{
    const double h = load.height, q = load.q, s = load.arrowSize;
    int c = load.arrows;
    const TLine e = load.reverse ? Reversed(element) : Plain(StartPoint(element), EndPoint(element));
    TOLines o;
    switch (load.direction) {
    case TEleLoadDirection::Perpendicular: {
        const TLine base = Oriented(e, !load.reverse);
        o = ArrowsBetween(Parallel(base, h), base, c, s);
        Header(o[1], q, h, c);
        if (!load.reverse) {
            Set(o[1], "VER=", 1);
            if (middle) {
                Set(o[1], "qSh=", 1);
                Set(o[1], "D3=", 1);
            }
        }
        Finish(o, kRed);
        break;
    }
    case TEleLoadDirection::Vertical: {
        // The arrows run from the load line to the element: above it they
        // push down, below it (the reverse load) they push up.
        o = ArrowsBetween(Shifted(e, load.reverse ? -h : h), e, c, s);
        Header(o[1], q, h, c);
        if (load.reverse) {
            Set(o[1], "pt1x=", StartPoint(e).X);
            Set(o[1], "pt1y=", StartPoint(e).Y);
            Set(o[1], "pt2x=", EndPoint(e).X);
            Set(o[1], "pt2y=", EndPoint(e).Y);
        } else if (middle) {
            Set(o[1], "qSh=", 1);
        }
        Finish(o, kRed);
        break;
    }
    case TEleLoadDirection::Axial: {
        c = std::max(c, 4);
        const double d = load.reverse ? -h : h;
        o = TOLines{TLine()};
        const TOLines pieces = GetEvenDividedOlinesOfLine(e, c);
        for (qsizetype k = 1; k < pieces.size(); ++k) {
            TLine p = Parallel(pieces[k], d);
            Set(p, "arrowSize=", s);
            Set(p, "arrow=", 1);
            Set(p, "isDistributedLoad=", 2);
            o.append(p);
        }
        TLine leader = Plain(MiddlePoint(e), MiddlePoint(Parallel(e, d)));
        Set(leader, "arrow=", 1);
        leader.LineStyle = psDashDot;
        leader.tag2 = 999;
        o.append(leader);
        Header(o[1], q, h, c);
        if (middle)
            Set(o[1], "qSh=", 1);
        Set(o[1], "AxisLoad=", 1);
        Finish(o, kGreen);
        break;
    }
    }
    return o;
}

TOLinesSet CreateUniformEleLoads(const TOLines& elements, const TUniformEleLoad& load)
{
    TOLinesSet set{TOLines()};
    const qsizetype n = elements.size() - 1;
    for (qsizetype i = 1; i <= n; ++i)
        set.append(CreateUniformEleLoad(elements[i], load, i == n / 2 + 1));
    return set;
}

double AdaptedLoadHeight(const TOLinesSet& uniformLoads, double q, double h)
{
    if (uniformLoads.size() < 2 || uniformLoads[1].size() < 3)
        return h;
    const double q0 = GetLineValue(uniformLoads[1][1], QStringLiteral("q="));
    if (q0 == 0)
        return h;
    return q / q0 * Length(uniformLoads[1][2]);
}

TOLinesSet CreateSelfWeightLoads(const TOLines& elements, double height, int arrows, double arrowSize)
{
    TOLinesSet set{TOLines()};
    for (qsizetype i = 1; i < elements.size(); ++i) {
        const TLine& e = elements[i];
        TOLines o = ArrowsBetween(Shifted(e, height), Plain(StartPoint(e), EndPoint(e)), arrows, arrowSize);
        Header(o[1], GetLineValue(e, QStringLiteral("a=")) * GetLineValue(e, QStringLiteral("r=")), height, arrows);
        Finish(o, kRed);
        set.append(o);
    }
    return set;
}

TOLinesSet CreateChainDistributedLoads(const TOLines& elements, double q1, double q2, double H, bool backwards)
{
    TOLines chain{TLine()};
    for (qsizetype i = 1; i < elements.size(); ++i)
        chain.append(Plain(StartPoint(elements[i]), EndPoint(elements[i])));
    if (backwards) {
        std::swap(q1, q2);
        chain = GetReversedOlines(chain);
    }
    if (q1 == 0 && q2 == 0)
        throw TarvolaError(kDistributedZeroMessage);
    if (chain.size() < 2)
        throw TarvolaError(kDistributedChainMessage);
    for (qsizetype i = 2; i < chain.size(); ++i)
        if (std::abs(AngleDifference(Angle(chain[i - 1]), Angle(chain[i]))) > 1e-4 ||
            std::hypot(EndPoint(chain[i - 1]).X - StartPoint(chain[i]).X,
                       EndPoint(chain[i - 1]).Y - StartPoint(chain[i]).Y) > 1e-4)
            throw TarvolaError(kDistributedChainMessage);
    const double qm = std::max(std::abs(q1), std::abs(q2));
    const double h1 = H * q1 / qm, h2 = H * q2 / qm;
    double total = 0;
    for (qsizetype i = 1; i < chain.size(); ++i)
        total += Length(chain[i]);
    auto at = [total](double v0, double v1, double s) { return total > 0 ? v0 + (v1 - v0) * s / total : v0; };
    TOLinesSet set{TOLines()};
    double s0 = 0;
    const qsizetype n = chain.size() - 1;
    for (qsizetype k = 1; k <= n; ++k) {
        const TLine& e = chain[k];
        const double s1 = s0 + Length(e);
        const double p0 = RoundToDigits(at(q1, q2, s0), 3), p1 = RoundToDigits(at(q1, q2, s1), 3);
        const TLine A = Parallel(e, at(h1, h2, s0)), B = Parallel(e, at(h1, h2, s1));
        TLine left = Plain(StartPoint(A), StartPoint(e)), right = Plain(EndPoint(B), EndPoint(e));
        Set(left, "p=", p0);
        Set(right, "p=", p1);
        TOLines o;
        CreateDistributedLoadOlines(left, right, 2, 1, 1, o);
        for (qsizetype j = 1; j < o.size(); ++j) {
            Set(o[j], "leftNotShow=", 1);
            Set(o[j], "BuXianShiR=", 1);
            if (k == 1 && o[j].tag1 == 100)
                Set(o[j], "leftNotShow=", 0);
            if (k == n && o[j].tag1 == 200)
                Set(o[j], "BuXianShiR=", 0);
        }
        set.append(o);
        s0 = s1;
    }
    return set;
}

TOLines SetEleTemperature(const TOLines& lines, double top, double bottom, double expansion)
{
    TOLines out = lines;
    for (qsizetype i = 1; i < out.size(); ++i)
        if (IsElementLine(out[i])) {
            Set(out[i], "@=", expansion);
            Set(out[i], "t1=", top);
            Set(out[i], "t2=", bottom);
        }
    return out;
}
