#include "standard/StandardTrusses.h"

#include "kernel/LineConstruct.h"
#include "kernel/TextHelpers.h"
#include "objects/GeoPrimitives.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// A member from node (i1, j1) to node (i2, j2); node (i, j) lies at
// B + (i·w, −j·h).
struct TNodePair
{
    int i1, j1, i2, j2;
};
using TUnit = std::vector<TNodePair>;

struct TTrussRule
{
    TUnit first;
    int firstCopies = 0; // 0: N, else N / firstCopies
    TUnit second;        // copies: N / 2 − 1
    TUnit ends;
    bool upwards = false; // copies stacked at steps of (0, h) instead of (step·w, 0)
    int step = 1;
};

const TUnit kChordsTwo = {{0, 0, 1, 0}, {1, 0, 2, 0}, {0, 1, 1, 1}, {1, 1, 2, 1}};

TUnit Truss3Unit(bool crossed)
{
    TUnit u = {{0, 0, 1, 0}, {1, 0, 2, 0}, {0, 1, 1, 1}, {1, 1, 2, 1}, {0, 2, 1, 2}, {1, 2, 2, 2}};
    if (crossed)
        u.insert(u.end(), {{0, 1, 1, 0}, {0, 1, 1, 2}, {1, 2, 2, 1}, {1, 0, 2, 1}});
    else
        u.insert(u.end(), {{0, 0, 1, 1}, {0, 2, 1, 1}, {1, 1, 2, 2}, {1, 1, 2, 0}});
    u.insert(u.end(), {{0, 0, 0, 1}, {0, 1, 0, 2}, {1, 0, 1, 1}, {1, 1, 1, 2}});
    return u;
}

TUnit WithChords(TUnit webs)
{
    TUnit u = kChordsTwo;
    u.insert(u.end(), webs.begin(), webs.end());
    return u;
}

TUnit SwapRows(TUnit u)
{
    for (TNodePair& p : u) {
        p.j1 = 1 - p.j1;
        p.j2 = 1 - p.j2;
    }
    return u;
}

TTrussRule Rule(int type)
{
    const TUnit rightEnd = {{0, 1, 0, 0}}; // at i = N
    const TUnit rightEnd2 = {{0, 2, 0, 1}, {0, 1, 0, 0}};
    const TUnit t7a = {{0, 0, 1, 0}, {1, 0, 2, 0}, {0, 0, 1, 1}, {1, 0, 1, 1}, {1, 1, 2, 0}};
    const TUnit t7b = {{1, 1, 2, 1}, {2, 1, 3, 1}, {2, 1, 2, 0}};
    switch (type) {
    case 1: return {{{0, 0, 1, 0}, {0, 1, 1, 1}, {0, 0, 0, 1}, {0, 1, 1, 0}}, 0, {}, rightEnd};
    case 2: return {{{0, 0, 1, 0}, {0, 1, 1, 1}, {0, 0, 0, 1}, {0, 0, 1, 1}}, 0, {}, rightEnd};
    case 3: return {Truss3Unit(false), 2, {}, rightEnd2, false, 2};
    case 4: return {Truss3Unit(true), 2, {}, rightEnd2, false, 2};
    case 5: return {WithChords({{0, 1, 1, 0}, {1, 1, 1, 0}, {1, 0, 2, 1}, {0, 0, 0, 1}}), 2, {}, rightEnd, false, 2};
    case 6: return {WithChords({{0, 0, 1, 1}, {1, 1, 1, 0}, {1, 1, 2, 0}, {0, 0, 0, 1}}), 2, {}, rightEnd, false, 2};
    case 7: return {t7a, 2, t7b, {}, false, 2};
    case 8: return {SwapRows(t7a), 2, SwapRows(t7b), {}, false, 2};
    case 9:
        return {{{0, 0, 1, 0}, {1, 0, 2, 0}, {0, 0, 0, 1}, {2, 0, 2, 1}, {0, 1, 1, 0}, {1, 0, 2, 1}},
                0,
                {},
                {{0, 1, 2, 1}},
                true};
    default: return {};
    }
}

TUserDefPoint Node(const TTrussParameters& p, double i, double j)
{
    return {p.basePt.X + i * p.width, p.basePt.Y - j * p.height};
}

void AppendUnit(TOLines& o, const TTrussParameters& p, const TUnit& unit, double di, double dj)
{
    for (const TNodePair& m : unit)
        o.append(GetLineFromTwoPoint(Node(p, m.i1 + di, m.j1 + dj), Node(p, m.i2 + di, m.j2 + dj)));
}

double Radians(double degrees) { return degrees / 180 * std::numbers::pi; }

void Rotate(TOLines& o, const TUserDefPoint& c, double degrees)
{
    if (degrees != 0)
        RotateOlines(c, o, Radians(degrees));
}

bool Near(double a, double b) { return std::fabs(a - b) <= 1e-5; }

// Distinct values, sorted.
QList<double> Levels(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    QList<double> r;
    for (double x : v)
        if (r.isEmpty() || !Near(r.back(), x))
            r.append(x);
    return r;
}

// A recorded span or storey count: its whole part, within what the tables of
// the dialog hold (0 for a value that is no count).
int Count(double v)
{
    int n = 0;
    return TryTruncToInt(v, n) ? std::clamp(n, 0, 10000) : 0;
}

} // namespace

bool TrussNeedsEvenCount(int type) { return type >= 3 && type <= 8; }

QString TrussParameterText(const TTrussParameters& p)
{
    return QStringLiteral("basePointX=") + FloatToStr(p.basePt.X) + QStringLiteral("basePointY=") +
           FloatToStr(p.basePt.Y) + QStringLiteral("Width=") + FloatToStr(p.width) + QStringLiteral("Height=") +
           FloatToStr(p.height) + QStringLiteral("spanCount=") + QString::number(p.spanCount) +
           QStringLiteral("angle=") + FloatToStr(p.angle);
}

TOLines BuildStandardTruss(int type, const TTrussParameters& p)
{
    TOLines o{TLine{}};
    const TTrussRule rule = Rule(type);
    if (rule.first.empty() || p.spanCount < 1 || (TrussNeedsEvenCount(type) && p.spanCount % 2 != 0))
        return o;
    const int n = p.spanCount;
    const int copies = rule.firstCopies == 0 ? n : n / rule.firstCopies;
    for (int k = 0; k < copies; ++k) {
        if (rule.upwards)
            AppendUnit(o, p, rule.first, 0, -k);
        else
            AppendUnit(o, p, rule.first, k * rule.step, 0);
    }
    for (int k = 0; k < n / 2 - 1 && !rule.second.empty(); ++k)
        AppendUnit(o, p, rule.second, k * rule.step, 0);
    AppendUnit(o, p, rule.ends, rule.upwards ? 0 : n, 0);
    if (type != 9)
        Rotate(o, p.basePt, p.angle);
    for (qsizetype i = 1; i < o.size(); ++i)
        o[i].LineGroupUseType = kOrdinaryTrussKind;
    o[1].lineStr = TrussParameterText(p);
    return o;
}

TTrussParameters ReadTrussParameters(const TOLines& truss)
{
    TTrussParameters p;
    if (truss.size() < 2)
        return p;
    const QString& s = truss[1].lineStr;
    // The start of the first line is not the base point of every truss (the
    // mirrored rows of truss 8 start one height below it), so the recorded
    // point is taken whenever it is there.
    if (s.contains(QStringLiteral("basePointX=")) && s.contains(QStringLiteral("basePointY=")))
        p.basePt = {GetValueInText(s, QStringLiteral("basePointX=")), GetValueInText(s, QStringLiteral("basePointY="))};
    else
        p.basePt = truss[1].ExtractPoint(0);
    p.width = GetValueInText(s, QStringLiteral("Width="));
    p.height = GetValueInText(s, QStringLiteral("Height="));
    p.angle = GetValueInText(s, QStringLiteral("angle="));
    p.spanCount = GetIntValueInText(s, QStringLiteral("spanCount="));
    return p;
}

// One rectangle per span and storey, spans to the right and storeys upwards
// from the base point, shared sides once: first the horizontal sides level by
// level from the bottom, then the vertical sides column by column.
static TOLines TrussCellGridOlines(const TUserDefPoint& b, const QList<double>& widths, const QList<double>& heights)
{
    TOLines o{TLine{}};
    QList<double> xs{b.X}, ys{b.Y};
    for (double w : widths)
        xs.append(xs.back() + w);
    for (double h : heights)
        ys.append(ys.back() + h);
    for (double y : ys)
        for (qsizetype i = 0; i + 1 < xs.size(); ++i)
            o.append(GetLineFromTwoPoint({xs[i], y}, {xs[i + 1], y}));
    for (double x : xs)
        for (qsizetype j = 0; j + 1 < ys.size(); ++j)
            o.append(GetLineFromTwoPoint({x, ys[j]}, {x, ys[j + 1]}));
    return o;
}

TOLines BuildFrameGrid(const TFrameGridParameters& p)
{
    if (p.widths.isEmpty() || p.heights.isEmpty())
        return TOLines{TLine{}};
    TOLines o = TrussCellGridOlines(p.basePt, p.widths, p.heights);
    Rotate(o, p.basePt, p.angle);
    for (qsizetype i = 1; i < o.size(); ++i)
        o[i].LineGroupUseType = kFrameGridKind;
    o[1].lineStr = QStringLiteral("basePointX=") + FloatToStr(p.basePt.X) + QStringLiteral("basePointY=") +
                   FloatToStr(p.basePt.Y) + QStringLiteral("segCountX=") + QString::number(p.widths.size()) +
                   QStringLiteral("segCountY=") + QString::number(p.heights.size()) + QStringLiteral("angle=") +
                   FloatToStr(p.angle);
    return o;
}

TFrameGridParameters ReadFrameGridParameters(const TOLines& grid)
{
    TFrameGridParameters p;
    if (grid.size() < 2)
        return p;
    const TLine& first = grid[1];
    p.basePt = {GetLineValue(first, QStringLiteral("basePointX=")), GetLineValue(first, QStringLiteral("basePointY="))};
    p.angle = GetLineValue(first, QStringLiteral("angle="));
    const int n = Count(GetLineValue(first, QStringLiteral("segCountX=")));
    const int m = Count(GetLineValue(first, QStringLiteral("segCountY=")));
    // The sides turned back to the unrotated grid give the spans and storeys.
    TOLines plain = grid;
    Rotate(plain, p.basePt, -p.angle);
    std::vector<double> xs, ys;
    for (qsizetype i = 1; i < plain.size(); ++i) {
        const TUserDefPoint a = plain[i].ExtractPoint(0), b = plain[i].ExtractPoint(1);
        if (Near(a.X, b.X)) {
            xs.push_back(a.X);
        } else if (Near(a.Y, b.Y)) {
            ys.push_back(a.Y);
        }
    }
    const QList<double> cx = Levels(xs), cy = Levels(ys);
    const bool measured = cx.size() == n + 1 && cy.size() == m + 1 && n > 0 && m > 0 && Near(cx[0], p.basePt.X) &&
                          Near(cy[0], p.basePt.Y);
    for (int i = 0; i < n; ++i)
        p.widths.append(measured ? RoundToDigits(cx[i + 1] - cx[i], 9) : 4.0);
    for (int j = 0; j < m; ++j)
        p.heights.append(measured ? RoundToDigits(cy[j + 1] - cy[j], 9) : 4.0);
    return p;
}
