#include "standard/CheZhanZhuti.h"

#include "builders/EleNumbering.h"
#include "loads/LoadObjects.h"

#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineOffset.h"
#include "objects/GeoObjects.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "tables/OlinesTables.h"

#include <algorithm>
#include <cmath>

namespace {

using P = TUserDefPoint;

// Reference load (kPa) of the diagram's scale and its arrow height.
constexpr double kLoadMaxValue = 80;
constexpr double kDiagramArrowHeight = 1.8;

void Set(TLine& l, const char* key, double v) { SetLineValue(l, QString::fromLatin1(key), v); }
double Get(const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)); }
} // namespace

int StationDivisionCount(double length, double step)
{
    const double ratio = length / step;
    if (!std::isfinite(ratio) || ratio > 1e5)
        throw TarvolaError(QStringLiteral("划分长度过小，单元或支座数量过多！"));
    return int(RoundHalfEven(std::round(ratio * 1e9) / 1e9));
}

bool LineHasKey(const TLine& l, const char* key) { return NumericText(l).contains(QString::fromLatin1(key)); }

namespace {

double Cell(const TStringGridData& g, int col, int row) { return StrToFloat(g.Cells(col, row)); }

int ArrowCount(const TLine& l) { return StationDivisionCount(GetLineLength(l), 0.6); }
double ArrowHeight(double q) { return q / kLoadMaxValue * kDiagramArrowHeight; }

TOLines OneLine(TLine l, TColor color)
{
    l.LineColor = color;
    TOLines o{TLine()};
    o.append(l);
    return o;
}

// An arrow ending at tip whose tail lies `height` to the left of the
// reference line's direction, carrying "p=" value.
TLine SideArrow(const TLine& ref, const P& tip, double height, double value)
{
    const TLine off = GetParallelLine(ref, height);
    const P d = GetLineStartPoint(off) - GetLineStartPoint(ref);
    TLine a = GetLineFromTwoPoint(tip + d, tip);
    Set(a, "p=", value);
    return a;
}

TOLines UniformLoad(const TLine& base, double q, bool showUnit)
{
    TOLines o;
    CreateEvenLoadOlines(base, ArrowCount(base), o, q, ArrowHeight(q));
    if (o.size() > 1) {
        Set(o[1], "qSh=", 1);
        if (showUnit)
            Set(o[1], "D3=", 1);
    }
    return o;
}

// Load between two arrows at the ends of the reference line (first at its
// start), tails to the left of its direction.
TOLines SideLoad(const TLine& ref, double qStart, double qEnd, double leftNotShow, double buXianShiR)
{
    const TLine a = SideArrow(ref, GetLineStartPoint(ref), ArrowHeight(qStart), qStart);
    const TLine b = SideArrow(ref, GetLineEndPoint(ref), ArrowHeight(qEnd), qEnd);
    TOLines o;
    CreateDistributedLoadOlines(a, b, ArrowCount(ref), leftNotShow, buXianShiR, o);
    return o;
}

} // namespace

TStationInput ReadStationInput(const TStringGridData& earth, const TStringGridData& loads,
                               const TStringGridData& stories, const TStringGridData& bays,
                               const QString& maxElementLength, int calcType)
{
    TStationInput in;
    for (int r = 1; r < stories.RowCount(); ++r)
        in.StoryHeights.append(Cell(stories, 1, r));
    for (int r = 1; r < bays.RowCount(); ++r)
        in.BayWidths.append(Cell(bays, 1, r));
    for (int r = 1; r < earth.RowCount(); ++r)
        in.Earth.append({Cell(earth, 1, r), Cell(earth, 2, r), Cell(earth, 3, r)});
    for (int r = 1; r <= 12; ++r)
        in.Loads[size_t(r)] = Cell(loads, 2, r);
    in.MaxElementLength = StrToFloat(maxElementLength);
    in.CalcType = calcType;
    // A story or bay of no size would lay slabs or walls on one another.
    for (qsizetype i = 0; i < in.StoryHeights.size(); ++i)
        if (!(in.StoryHeights[i] > 0))
            throw TarvolaError(QStringLiteral("第%1层层高必须大于0！").arg(i + 1));
    for (qsizetype j = 0; j < in.BayWidths.size(); ++j)
        if (!(in.BayWidths[j] > 0))
            throw TarvolaError(QStringLiteral("第%1跨跨度必须大于0！").arg(j + 1));
    // The springs and the bottom slab are divided at this spacing.
    if (!(in.Loads[slSpringSpacing] > 0))
        throw TarvolaError(QStringLiteral("弹性支座间距(m)必须大于0！"));
    return in;
}

TOLines BuildStationFrame(const TUserDefPoint& topLeft, const TStationInput& in)
{
    TOLines frame{TLine()};
    // Slab levels: the top slab bay by bay, each lower level an offset of the one above.
    TOLines level{TLine()};
    P p = topLeft;
    for (double w : in.BayWidths) {
        const P q(p.X + w, p.Y);
        TLine l = GetLineFromTwoPoint(p, q);
        Set(l, "ROW=", 1);
        level.append(l);
        p = q;
    }
    frame.append(level.mid(1));
    for (qsizetype i = 0; i < in.StoryHeights.size(); ++i) {
        level = GetParallelOlines(level, -in.StoryHeights[i]);
        for (qsizetype k = 1; k < level.size(); ++k)
            Set(level[k], "ROW=", double(i + 2));
        frame.append(level.mid(1));
    }
    // Vertical lines: the left wall story by story, each next one an offset
    // to the right (the left of a line running down).
    TOLines vertical{TLine()};
    p = topLeft;
    for (double h : in.StoryHeights) {
        const P q(p.X, p.Y - h);
        TLine l = GetLineFromTwoPoint(p, q);
        Set(l, "COL=", 1);
        vertical.append(l);
        p = q;
    }
    frame.append(vertical.mid(1));
    for (qsizetype j = 0; j < in.BayWidths.size(); ++j) {
        vertical = GetParallelOlines(vertical, in.BayWidths[j]);
        for (qsizetype k = 1; k < vertical.size(); ++k)
            Set(vertical[k], "COL=", double(j + 2));
        frame.append(vertical.mid(1));
    }
    for (qsizetype k = 1; k < frame.size(); ++k) {
        frame[k].LineGroupUseType = kStationKind;
        frame[k].LineColor = kStationColor;
    }
    return frame;
}

TOLines ExtractStationRowLines(const TOLines& frame, int row)
{
    TOLines r{TLine()};
    for (qsizetype k = 1; k < frame.size(); ++k)
        if (LineHasKey(frame[k], "ROW=") && RoundHalfEven(Get(frame[k], "ROW=")) == row)
            r.append(frame[k]);
    return r;
}

bool IsLinkedToStation(const TOLines& o, double linkValue)
{
    if (o.size() < 2 || !LineHasKey(o[1], "ObjFlag="))
        return false;
    return std::abs(Get(o[1], "ObjFlag=") - linkValue) < 1e-4;
}

void ClearStationLinkedObjects(double linkValue)
{
    const TPageStoreRollback keepPage;
    const TOLinesSet linked = GetMylinesOlinesSetWhere([&](const TLine& first) {
        return IsLinkedToStation(TOLines{TLine(), first}, linkValue);
    });
    if (linked.size() > 1)
        DeleteOlinesSetFromMylines(linked);
}

QList<TStationSpring> StationSpringPoints(const TOLines& bottomLines, double spacing, double modulus)
{
    QList<TStationSpring> springs;
    for (qsizetype i = 1; i < bottomLines.size(); ++i) {
        const TLine& l = bottomLines[i];
        const double len = GetLineLength(l);
        // Each line is divided at the typed spacing: carrying the evened
        // spacing of one bay into the next would let the bay order change
        // the spring count.
        const int c = std::max(1, StationDivisionCount(len, spacing));
        const P a = GetLineStartPoint(l), b = GetLineEndPoint(l);
        for (int j = 0; j < c; ++j)
            springs.append({a + (b - a) * (double(j) / c), 0});
        if (i == bottomLines.size() - 1)
            springs.append({b, 0});
    }
    SetStationSpringStiffness(springs, modulus);
    return springs;
}

void SetStationSpringStiffness(QList<TStationSpring>& springs, double modulus)
{
    // Each spring stands for the slab length halfway to its neighbours, so
    // the foundation's stiffness per metre does not depend on the spacing.
    for (qsizetype i = 0; i < springs.size(); ++i) {
        double trib = 0;
        if (i > 0)
            trib += GetDistanceOfTwoPoint(springs[i - 1].At, springs[i].At) / 2;
        if (i + 1 < springs.size())
            trib += GetDistanceOfTwoPoint(springs[i].At, springs[i + 1].At) / 2;
        springs[i].Stiffness = modulus * trib;
    }
}

TOLinesSet CreateStationLoadDiagram(const TOLines& frame, const TStationInput& in, double linkValue)
{
    const auto& V = in.Loads;
    TOLinesSet set{TOLines()};
    const auto add = [&](TOLines o) {
        if (o.size() < 2)
            return;
        Set(o[1], "ObjFlag=", linkValue);
        set.append(o);
    };
    const TLine T = GetOlinesTopLine(frame), B = GetOlinesBottomLine(frame);
    const TLine L = GetOlinesLeftLine(frame), R = GetOlinesRightLine(frame);

    add(UniformLoad(T, V[slOverburden] + V[slSurcharge], true));
    TLine Ti = T;
    for (qsizetype i = 0; i + 1 < in.StoryHeights.size(); ++i) {
        Ti = GetParallelLine(Ti, -in.StoryHeights[i]);
        TOLines o;
        const double q = V[slFinishes] + V[slEquipment] + V[slCrowd];
        CreateEvenLoadOlines(Ti, ArrowCount(T), o, q, ArrowHeight(q));
        if (o.size() > 1)
            Set(o[1], "qSh=", 1);
        add(o);
    }

    // Side water: bottom value at the bottom, top value at the top, both end arrows drawn.
    const TLine waterL = GetParallelLine(L, 6);
    add(SideLoad(waterL, V[slWaterBottom], V[slWaterTop], 0, 0));
    const TLine waterR = GetReverseLine(GetParallelLine(R, -6));
    add(SideLoad(waterR, V[slWaterTop], V[slWaterBottom], 0, 0));

    const TLine seisL = GetParallelLine(L, 12), seisR = GetParallelLine(R, -13);
    for (const TLine& ref : {seisL, seisR}) {
        if (V[slSeismic] != 0)
            add(UniformLoad(ref, V[slSeismic], false));
        add(OneLine(ref, kStationRefColor));
    }

    // Earth pressure by segments from the top down; the joints' end arrows are not drawn.
    const int n = int(in.Earth.size());
    for (int side = 0; side < 2; ++side) {
        const TLine ref = side == 0 ? GetParallelLine(L, 2) : GetParallelLine(R, -2);
        P cur = GetLineEndPoint(ref);
        for (int k = 0; k < n; ++k) {
            const TStationEarthSegment& s = in.Earth[k];
            const P next(cur.X, cur.Y - s.Height);
            const double first = k == 0 ? 0 : 1, last = k == n - 1 ? 0 : 1;
            if (side == 0) // runs up: the lower end first, tails to the left
                add(SideLoad(GetLineFromTwoPoint(next, cur), s.P2, s.P1, last, first));
            else // runs down: the upper end first, tails to the right
                add(SideLoad(GetLineFromTwoPoint(cur, next), s.P1, s.P2, first, last));
            cur = next;
        }
    }

    const TOLines bottom = ExtractStationRowLines(frame, int(in.StoryHeights.size()) + 1);
    for (const TStationSpring& s : StationSpringPoints(bottom, V[slSpringSpacing], V[slSpringStiffness])) {
        TOLines o = CreateSupportOlines(1, GetLineFromTwoPoint(s.At, P(s.At.X, s.At.Y - 0.3)));
        if (o.size() > 1)
            Set(o[1], "k2=", s.Stiffness);
        add(o);
    }

    const TLine buoy = GetReverseLine(GetParallelLine(B, -6));
    add(UniformLoad(buoy, V[slBuoyancy], false));
    add(OneLine(buoy, kStationRefColor));
    return set;
}

TOLines RebuildStationOnPage(const TOLines& station, const TStationInput& in, const TStringGridData& earth,
                             const TStringGridData& loads, const TStringGridData& stories, const TStringGridData& bays,
                             int earthCount, int storyCount, int bayCount)
{
    const TPageStoreRollback keepPage;
    if (station.size() < 2)
        throw TarvolaError(QStringLiteral("车站主体结构对象为空！"));
    const TLine templ = station[1];
    const TUserDefPoint topLeft = GetOlinesTopLeftPoint(station);
    TOLines frame = BuildStationFrame(topLeft, in);
    if (frame.size() < 2)
        throw TarvolaError(QStringLiteral("车站主体结构没有层或跨！"));
    const double link = GetLineStartPoint(GetOlinesTopLine(frame)).X;
    Set(frame[1], "ObjFlag=", link);
    Set(frame[1], "D1=", earthCount);
    Set(frame[1], "D2=", storyCount);
    Set(frame[1], "D3=", bayCount);
    Set(frame[1], "D4=", in.MaxElementLength);
    const TStringGridData* grids[4] = {&earth, &loads, &stories, &bays};
    for (int t = 0; t < 4; ++t) {
        frame.append(SaveStringGridToOlines(templ, TStringGridData(*grids[t]), t + 1).mid(1));
    }
    const TOLinesSet diagram = CreateStationLoadDiagram(frame, in, link);

    // Everything is built: now the page changes.
    DeleteMylinesOlinesOfLine(station[1]);
    ClearStationLinkedObjects(link);
    AppendOlinesSetToMylines(diagram);
    AppendOlinesToMylines(frame);
    return frame;
}
