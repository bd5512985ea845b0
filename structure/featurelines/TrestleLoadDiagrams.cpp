#include "featurelines/TrestleLoadDiagrams.h"

#include "edit/OlinesEdit.h"
#include "lines/OlinesOrdering.h"
#include "loads/LoadRegions.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "records/GEOUnit.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"

#include <cmath>

namespace {

constexpr TColor kRed = 255;
constexpr double kDiagramHeight = 0.8;
// Gap between the longitudinal and the transverse diagram.
constexpr double kTransverseGap = 4;
// Vehicle: axle line length, wheel radius, body overhang and height.
constexpr double kAxleLength = 1.2, kWheelRadius = 0.3, kBodyOverhang = 0.5, kBodyHeight = 0.8;
// Arrow spacing of the transverse wheel loads and of the crawler.
constexpr double kWheelArrowStep = 0.2, kCrawlerArrowStep = 0.5;
constexpr double kWheelLoadValue = 10;
constexpr double kAxleGap = 0.2;
constexpr int kMaxArrows = 1000;

void setKind(TOLines& o, int kind)
{
    for (qsizetype i = 1; i < o.size(); ++i) {
        o[i].LineGroupUseType = kind;
        o[i].LineColor = kRed;
    }
}

TLine marked(TLine l, const char* key, double v)
{
    SetLineValue(l, QString::fromLatin1(key), v);
    return l;
}

// Arrows of a load drawing: the rounded count, within what a drawing can show.
int arrows(double length, double step)
{
    const double n = std::abs(length / step);
    return n < kMaxArrows ? int(RoundHalfEven(n)) : kMaxArrows;
}

// The transverse diagram: two wheel (or track) loads dl wide, width apart,
// their top edge and the axle above it, the sides marked.
TOLines transverseDiagram(const TOLines& longitudinal, double width, double dl, double q)
{
    const TLine bottom = GetOlinesBottomLine(longitudinal);
    const TUserDefPoint start{GetLineEndPoint(bottom).X + kTransverseGap, GetLineEndPoint(bottom).Y};
    TOLines wheel;
    CreateEleEvenLoadOlines(arrows(dl, kWheelArrowStep), GetLineFromTwoPoint(start, {start.X + dl, start.Y}), wheel, q,
                            kDiagramHeight);
    wheel.append(GetOlinesBottomLine(wheel));
    TOLines o = wheel;
    AppendOlinesLinesToOlines(MoveOlinesByOffset(wheel, width, 0), o);
    const TLine top = GetOlinesTopLine(o);
    o.append(top);
    o.append(MoveOlinesByOffset(CreateOlinesFromLine(top), 0, kAxleGap)[1]);
    o.append(marked(GetOlinesLeftLine(o), "Side=", 1));
    o.append(marked(GetOlinesRightLine(o), "Side=", 1));
    return o;
}

} // namespace

TOLinesSet GetTrailerOlinesSet(const TLine& horline, double len, double p, double width, double dl)
{
    const TUserDefPoint s = GetLineStartPoint(horline);
    const double dir = GetLineEndPoint(horline).X < s.X ? -1 : 1;
    const double q = RoundToDigits(len != 0 ? p / len : 0, 2);
    TOLines o;
    CreateEleEvenLoadOlines(arrows(len, kCrawlerArrowStep), GetLineFromTwoPoint(s, {s.X + dir * len, s.Y}), o, q,
                            kDiagramHeight);
    // The rounded ends of the track.
    const TLine left = GetOlinesLeftLine(o), right = GetOlinesRightLine(o);
    const TUserDefPoint lm = GetLineMiddlePoint(left), rm = GetLineMiddlePoint(right);
    o.append(TLineHelper::GetArcFromThreePoint(GetLineStartPoint(left), {lm.X - 0.4, lm.Y}, GetLineEndPoint(left)));
    o.append(TLineHelper::GetArcFromThreePoint(GetLineStartPoint(right), {rm.X + 0.4, rm.Y}, GetLineEndPoint(right)));
    SetLineValue(o[1], QStringLiteral("LEN="), len);
    SetLineValue(o[1], QStringLiteral("P="), p);
    SetLineValue(o[1], QStringLiteral("TYP="), 1);
    SetLineValue(o[1], QStringLiteral("q="), q);
    o.append(GetOlinesBottomLine(o));
    setKind(o, kCrawlerLoadKind);

    TOLines t = transverseDiagram(o, width, dl, q);
    SetLineValue(t[1], QStringLiteral("P="), p);
    SetLineValue(t[1], QStringLiteral("q="), q);
    SetLineValue(t[1], QStringLiteral("DL="), dl);
    SetLineValue(t[1], QStringLiteral("WIDTH="), width);
    SetLineValue(t[1], QStringLiteral("TYP="), 2);
    setKind(t, kCrawlerLoadKind);
    return {TOLines(), o, t};
}

TOLinesSet GetCarOlinesSet(const TOLinesSet& axles, double width, double dl)
{
    const TOLines joined = MergeOlinesSetToOlines(axles);
    if (joined.size() < 2)
        return {TOLines()};
    const double top = GetOlinesLimit(joined).MaxY;
    TOLines loads{TLine()}, wheels{TLine()};
    double sum = 0;
    for (qsizetype i = 1; i < joined.size(); ++i) {
        const double p = GetLineValue(joined[i], QStringLiteral("p="));
        const double x = GetLineStartPoint(joined[i]).X;
        loads.append(marked(GetLineFromTwoPoint({x, top}, {x, top - kAxleLength}), "p=", p));
        wheels.append(TLineHelper::GetCircleLine({x, top - kAxleLength - kWheelRadius}, kWheelRadius));
        sum += p;
    }
    TLine body = GetOlinesBottomLine(loads);
    const TUserDefPoint a = GetLineStartPoint(body), b = GetLineEndPoint(body);
    body = GetLineFromTwoPoint({a.X - kBodyOverhang, a.Y}, {b.X + kBodyOverhang, b.Y});
    TOLines o = loads;
    AppendOlinesLinesToOlines(wheels, o);
    o.append(body);
    o.append(
        marked(GetLineFromTwoPoint(GetLineStartPoint(body), GetMovedPoint(GetLineStartPoint(body), 0, kBodyHeight)),
               "Side=", 1));
    o.append(marked(GetLineFromTwoPoint(GetLineEndPoint(body), GetMovedPoint(GetLineEndPoint(body), 0, kBodyHeight)),
                    "Side=", 1));
    setKind(o, kVehicleLoadKind);
    for (qsizetype i = 1; i < o.size(); ++i)
        SetLineValue(o[i], QStringLiteral("TYP="), 1);

    TOLines t = transverseDiagram(o, width, dl, kWheelLoadValue);
    SetLineValue(t[1], QStringLiteral("P="), sum);
    SetLineValue(t[1], QStringLiteral("DL="), dl);
    SetLineValue(t[1], QStringLiteral("WIDTH="), width);
    SetLineValue(t[1], QStringLiteral("TYP="), 2);
    SetLineValue(t[1], QStringLiteral("SumP="), sum);
    setKind(t, kVehicleLoadKind);
    return {TOLines(), o, t};
}

TOLines GetCarVerLoadOlinesEx(const TOLines& carLoadOlines)
{
    TOLines loads{TLine()};
    for (qsizetype i = 1; i < carLoadOlines.size(); ++i)
        if (GetLineValue(carLoadOlines[i], QStringLiteral("p=")) > 0)
            loads.append(carLoadOlines[i]);
    if (loads.size() < 2)
        return TOLines();
    SetLineValue(loads[1], QStringLiteral("NoInverse="), 1);
    return GetArrangedOlinesFromLeft(loads);
}

void InstallVehicleWheelLoads() { SetVehicleWheelLoadsProvider(GetCarVerLoadOlinesEx); }
