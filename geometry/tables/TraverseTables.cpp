#include "TraverseTables.h"

#include "frames/BoundFrames.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineOffset.h"
#include "kernel/TextObjects.h"
#include "objects/GeoObjects.h"
#include "pagestore/PageStoreHelpers.h"
#include "records/GEOUnit.h"
#include "records/PropertyText.h"

#include <cmath>

namespace {
// Degree, minute and second signs and a blank.
const QString kAngleUnit = QStringLiteral("°′\" ");

void Join(TOLines& into, const TOLines& o) { into.append(o.mid(1)); }

TOLines JoinAll(const TOLinesSet& set)
{
    TOLines o{TLine()};
    for (qsizetype i = 1; i < set.size(); ++i)
        Join(o, set[i]);
    return o;
}

struct THeadCell
{
    double x, y, w, h;
    QStringList texts;
};

// The cells' rectangles in order, then every cell's texts, each text carried
// by a copy of `carrier`.
void BuildHead(TCanvas& canvas, const TUserDefPoint& origin, const QList<THeadCell>& cells, const TLine& carrier,
               double t, TOLines& result)
{
    result = {TLine()};
    TOLines texts{TLine()};
    for (const THeadCell& c : cells) {
        const TOLines rect = CreateRectOlines({origin.X + c.x, origin.Y + c.y}, c.w, -c.h);
        Join(result, rect);
        if (std::fabs(c.w) < 1e-6)
            continue; // a column without width has no room for its texts
        TOLines cellTexts{TLine()};
        for (const QString& s : c.texts) {
            TLine l = carrier;
            l.lineStr = s;
            AppendLineToOlines(cellTexts, l);
        }
        TOLinesSet items{TOLines{}};
        FillTableCellTexts(canvas, rect, cellTexts, items, t);
        Join(texts, JoinAll(items));
    }
    Join(result, texts);
}

// A line that carries head texts: the point cell's first edge, or a unit
// line when that edge has no length (a point column of width 0), so the head
// keeps its texts.
TLine Carrier(const TUserDefPoint& origin, double width)
{
    const double w = std::fabs(width) < 1e-6 ? 1 : width;
    return GetLineFromTwoPoint(origin, {origin.X + w, origin.Y});
}
} // namespace

void FillTableCellTexts(TCanvas& canvas, const TOLines& cell, const TOLines& texts, TOLinesSet& items, double t)
{
    items = {TOLines{}};
    if (cell.size() < 2)
        return;
    const TLine& e = cell[1];
    const bool left = GetLineValue(e, QStringLiteral("DuiQi=")) != 0;
    const double indent = GetLineValue(e, QStringLiteral("DuiQiW="));
    TLine b = GetParallelLine(e, left ? t : t / 2);
    for (qsizetype i = 1; i < texts.size(); ++i) {
        const TLine next = GetParallelLine(b, -t);
        const QString& s = texts[i].lineStr;
        if (!s.isEmpty()) {
            TOLines o =
                left ? CreateTextOlinesAtPoint(canvas, GetMovedPoint(GetLineStartPoint(next), indent, 0), s, 0, t)
                     : CreateCenteredTextOlinesAtPoint(canvas, GetLineMiddlePoint(next), s, 0, t);
            for (qsizetype k = 1; k < o.size(); ++k)
                o[k].LineColor = texts[i].LineColor;
            items.append(o);
        }
        b = next;
    }
    if (items.size() < 2)
        return;
    const TUserDefRect textBox = TOlinesHelper::GetLimit(JoinAll(items));
    const TUserDefRect cellBox = TOlinesHelper::GetLimit(cell);
    const double dy = -((cellBox.Top - cellBox.Bottom) - (textBox.Top - textBox.Bottom)) / 2;
    for (qsizetype i = 1; i < items.size(); ++i)
        items[i] = MoveOlinesByOffset(items[i], 0, dy);
}

void CreateTextCellOlines(TCanvas& canvas, const TUserDefPoint& origin, const TOLines& texts, TOLines& result, double w,
                          double h, double t)
{
    TOLines rect = CreateRectOlines(origin, w, h);
    if (texts.size() > 1 && texts[1].tag1 == 100 && rect.size() > 1)
        SetLineValue(rect[1], QStringLiteral("DuiQi="), 1);
    TOLinesSet items;
    FillTableCellTexts(canvas, rect, texts, items, t);
    result = JoinAll(items);
    Join(result, rect);
}

void CreateTableRowOlines(TCanvas& canvas, const TUserDefPoint& origin, const TOLines& texts, TOLines& result, double w,
                          double h, double t)
{
    result = {TLine()};
    for (qsizetype i = 1; i < texts.size(); ++i) {
        const TOLines rect = CreateRectOlines(GetMovedPoint(origin, 0, (i - 1) * h), w, h);
        TOLines one;
        AppendLineToOlines(one, texts[i]);
        TOLinesSet items;
        FillTableCellTexts(canvas, rect, one, items, t);
        Join(result, rect);
        Join(result, JoinAll(items));
    }
}

void CreateTableRowOlinesByWidths(TCanvas& canvas, const TUserDefPoint& origin, const TOLines& texts, TOLines& result,
                                  double w, double t)
{
    TOLines all{TLine()};
    TUserDefPoint corner = origin;
    for (qsizetype i = 1; i < texts.size(); ++i) {
        const double h = texts[i].tagD;
        TOLines one;
        AppendLineToOlines(one, texts[i]);
        TOLines cell;
        CreateTableRowOlines(canvas, corner, one, cell, w, h, t);
        Join(all, cell);
        corner = GetMovedPoint(corner, 0, h);
    }
    DeleteRepeatedLinesOfOlines(all, result);
}

void CreateTraverseTableOlines(TCanvas& canvas, int kind, const TUserDefPoint& origin, int mode, double h, double t,
                               int c, TOLines& result)
{
    const QString observed = kind == 1 ? QStringLiteral("观测右角") : QStringLiteral("观测左角");
    const double pointW = 1.2 * c * h;
    QList<THeadCell> cells{{0, 0, pointW, 3 * h, {QStringLiteral("点"), QString(), QStringLiteral("号")}},
                           {pointW, 0, 4 * h, 3 * h, {observed, kAngleUnit}}};
    double x = pointW + 4 * h;
    auto cell = [&](double w, const QStringList& texts) {
        cells.append({x, 0, w, 3 * h, texts});
        x += w;
    };
    auto twoLevel = [&](double w, const QString& top, const QStringList& left, const QStringList& right) {
        cells.append({x, 0, w, h, {top}});
        cells.append({x, -h, w / 2, 2 * h, left});
        cells.append({x + w / 2, -h, w / 2, 2 * h, right});
        x += w;
    };
    const bool corrections = mode != 3;
    if (corrections) {
        cell(2 * h, {QStringLiteral("改"), QStringLiteral("正"), QStringLiteral("数"), QStringLiteral("\"")});
        cell(4 * h, {QStringLiteral("改正后"), QStringLiteral("角 值"), kAngleUnit});
    }
    cell(4 * h, {QStringLiteral("方位角"), kAngleUnit});
    cell(3 * h, {QStringLiteral("边长"), QStringLiteral("(m)")});
    if (corrections) {
        twoLevel(6 * h, QStringLiteral("坐标增量"), {QStringLiteral("ΔX"), QStringLiteral("(m)")},
                 {QStringLiteral("ΔY"), QStringLiteral("(m)")});
        twoLevel(6 * h, QStringLiteral("改正后坐标增量"), {QStringLiteral("ΔX′"), QStringLiteral("(m)")},
                 {QStringLiteral("ΔY′"), QStringLiteral("(m) ")});
    }
    twoLevel(10 * h, QStringLiteral("坐标"), {QStringLiteral("坐标"), QStringLiteral("(x)")},
             {QStringLiteral("坐标"), QStringLiteral("(y)")});
    BuildHead(canvas, origin, cells, Carrier(origin, pointW), t, result);
}

void CreateTraverseCoordinateTableOlines(TCanvas& canvas, int kind, const TUserDefPoint& origin, double h, double t,
                                         TOLines& result)
{
    const QString observed = kind == 1 ? QStringLiteral("观测右角") : QStringLiteral("观测左角");
    const QList<THeadCell> cells{{0, 0, 1.2 * h, 3 * h, {QStringLiteral("点"), QString(), QStringLiteral("号")}},
                                 {1.2 * h, 0, 4 * h, 3 * h, {observed, kAngleUnit}},
                                 {5.2 * h, 0, 4 * h, 3 * h, {QStringLiteral("方位角"), kAngleUnit}},
                                 {9.2 * h, 0, 4 * h, 3 * h, {QStringLiteral("边长"), QStringLiteral("(m)")}},
                                 {13.2 * h, 0, 8 * h, h, {QStringLiteral("坐标")}},
                                 {13.2 * h, -h, 4 * h, 2 * h, {QStringLiteral("X(m)")}},
                                 {17.2 * h, -h, 4 * h, 2 * h, {QStringLiteral("Y(m)")}}};
    BuildHead(canvas, origin, cells, Carrier(origin, 1.2 * h), t, result);
}
