#include "monitoring/DeformationDiagrams.h"

#include "kernel/LineConstruct.h"
#include "objects/GeoPrimitives.h"
#include "records/GEOUnit.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "tables/OlinesTables.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {
TOLines OutlineOnly(const TOLines& outline)
{
    TOLines o = outline;
    DeleteOlinesHiddenLines(o);
    return o;
}

TOLines Baseline(const TUserDefRect& box, double y)
{
    TOLines o{TLine()};
    AppendLineToOlines(o, GetLineFromTwoPoint({box.Left, y}, {box.Right, y}));
    return o;
}

void AddTick(TOLines& o, double x, double base, double y, double scale)
{
    TLine t = GetLineFromTwoPoint({x, base}, {x, y});
    SetLineValue(t, QStringLiteral("SHOW="), 1);
    SetLineValue(t, QStringLiteral("U="), scale);
    AppendLineToOlines(o, t);
}

// The segment between two deformed points and the ticks at both.
void AddPair(TOLines& o, const TUserDefPoint& a, const TUserDefPoint& b, double base, double scale)
{
    AppendLineToOlines(o, GetLineFromTwoPoint(a, b));
    AddTick(o, a.X, base, a.Y, scale);
    AddTick(o, b.X, base, b.Y, scale);
}

void Finish(TOLines& o, int colour)
{
    for (qsizetype i = 1; i < o.size(); ++i) {
        o[i].LineGroupUseType = kMonitoringDiagramKind;
        o[i].LineColor = colour;
    }
}

double Number(const QString& text)
{
    const QString t = text.trimmed();
    return t.isEmpty() ? 0.0 : StrToFloat(t);
}

// Design top elevation at x: the first top chord spanning it.
std::optional<double> TopAt(const TOLines& outline, double x)
{
    for (qsizetype i = 1; i < outline.size(); ++i) {
        const TLine& l = outline[i];
        if (GetLineValue(l, QStringLiteral("SG=")) != 1)
            continue;
        const TUserDefPoint a = l.ExtractPoint(0), b = l.ExtractPoint(1);
        const double lo = std::min(a.X, b.X), hi = std::max(a.X, b.X);
        if (x < lo - 1e-9 || x > hi + 1e-9)
            continue;
        if (hi - lo < 1e-12)
            return std::max(a.Y, b.Y);
        return a.Y + (b.Y - a.Y) * (x - a.X) / (b.X - a.X);
    }
    return std::nullopt;
}
} // namespace

void PrepareElevationColumns(const TStringGridData& design, TStringGridData& elevations)
{
    const int n = design.RowCount() - 1;
    // Rows 1 and 2 hold each section's stake and design top elevation: a
    // shorter table grows to hold them.
    TStringGridData g(n + 2, std::max(elevations.RowCount(), 3));
    for (int r = 0; r < g.RowCount(); ++r)
        for (int c = 0; c < 2 && c < elevations.ColCount(); ++c)
            g.SetCells(c, r, elevations.Cells(c, r));
    for (int r = 3; r < g.RowCount(); ++r)
        for (int c = 2; c < g.ColCount() && c < elevations.ColCount(); ++c)
            g.SetCells(c, r, elevations.Cells(c, r));
    for (int i = 1; i <= n; ++i) {
        g.SetCells(i + 1, 0, QStringLiteral("%1-%1").arg(i));
        if (g.RowCount() > 1)
            g.SetCells(i + 1, 1, design.Cells(1, i));
        if (g.RowCount() > 2)
            g.SetCells(i + 1, 2, design.Cells(2, i));
    }
    elevations = g;
}

TOLines BuildDesignDeformationDiagram(const TOLines& outline, TStringGridData& design, int content, double scale,
                                      double raise)
{
    const TOLines shape = OutlineOnly(outline);
    const TUserDefRect box = TOlinesHelper::GetLimit(shape);
    const double base = box.Top + raise;
    QList<std::optional<double>> value;
    QList<double> stake;
    for (int r = 1; r < design.RowCount(); ++r) {
        stake.append(StrToFloat(design.Cells(1, r)));
        if (content == 2 && design.Cells(7, r).trimmed().isEmpty())
            design.SetCells(7, r, QStringLiteral("0"));
        switch (content) {
        case 0: value.append(Number(design.Cells(5, r))); break;
        case 1: value.append(Number(design.Cells(6, r))); break;
        case 2: value.append(Number(design.Cells(7, r))); break;
        case 3: value.append(Number(design.Cells(6, r)) + Number(design.Cells(7, r))); break;
        default: {
            // A section without a final elevation has none: nothing is made up.
            const QString last = design.Cells(9, r).trimmed();
            if (last.isEmpty() || StrToFloat(last) == 0)
                value.append(std::nullopt);
            else
                value.append((StrToFloat(last) - StrToFloat(design.Cells(2, r))) * 1000);
        }
        }
    }
    TOLines o = Baseline(box, base);
    for (qsizetype i = 0; i + 1 < value.size(); ++i)
        if (value[i] && value[i + 1])
            AddPair(o, {stake[i], base + *value[i] * scale}, {stake[i + 1], base + *value[i + 1] * scale}, base, scale);
    Finish(o, 255);
    return o;
}

TOLinesSet BuildStageDeformationDiagrams(const TOLines& outline, const TStringGridData& elevations, int row,
                                         double scale, double crossSlope, double frameTop)
{
    if (row < 3 || row >= elevations.RowCount())
        throw TarvolaError(QStringLiteral("所选阶段无效，请用鼠标点选某一施工阶段所在的单元格！"),
                           MB_OK | MB_ICONWARNING, QStringLiteral("Tarvola 2017"));
    if (scale == 0)
        scale = 0.1;
    const TOLines shape = OutlineOnly(outline);
    const TUserDefRect box = TOlinesHelper::GetLimit(shape);
    const double base = box.Top, hs = crossSlope * 1000;
    QList<QList<TUserDefPoint>> points(5);
    const auto add = [&](int k, double x, double v) {
        const TUserDefPoint p{x, base + v * scale};
        for (const TUserDefPoint& q : points[k])
            if (std::fabs(q.X - p.X) < 1e-4 && std::fabs(q.Y - p.Y) < 1e-4)
                return;
        points[k].append(p);
    };
    const bool hasNext = row + 1 < elevations.RowCount();
    // Every cell is read before anything is drawn.
    for (int c = 2; c < elevations.ColCount(); ++c) {
        const double x = StrToFloat(elevations.Cells(c, 1));
        const double cur = Number(elevations.Cells(c, row)), prev = Number(elevations.Cells(c, row - 1));
        const double next = hasNext ? Number(elevations.Cells(c, row + 1)) : 0;
        const std::optional<double> top = TopAt(shape, x);
        if (!top)
            continue;
        const auto total = [&](double h) { return h == 0 ? 0.0 : (h - *top) * 1000 - hs; };
        add(0, x, total(prev));
        add(1, x, total(cur));
        add(2, x, total(next));
        add(3, x, cur == 0 || prev == 0 ? 0.0 : (cur - prev) * 1000);
        add(4, x, next == 0 || cur == 0 ? 0.0 : (next - cur) * 1000);
    }
    const QString titles[5] = {QStringLiteral("前一阶段总变形"),
                               QStringLiteral("当前阶段=(") + elevations.Cells(1, row) + QStringLiteral(")总变形"),
                               QStringLiteral("下一阶段总变形"), QStringLiteral("当前阶段-前一阶段增量变形"),
                               QStringLiteral("下一阶段-当前阶段增量变形")};
    TOLinesSet out{TOLines()};
    double bottom = base;
    for (int k = 0; k < 5; ++k) {
        QList<TUserDefPoint>& p = points[k];
        std::stable_sort(p.begin(), p.end(), [](const TUserDefPoint& a, const TUserDefPoint& b) { return a.X < b.X; });
        TOLines o = Baseline(box, base);
        SetLineAngleBracketText(o[1], titles[k]);
        for (qsizetype i = 0; i + 1 < p.size(); ++i)
            if (p[i + 1].X - p[i].X < 5)
                AddPair(o, p[i], p[i + 1], base, scale);
        Finish(o, 0xFF0000);
        bottom = std::min(bottom, TOlinesHelper::GetLimit(o).Bottom);
        out.append(o);
    }
    // Stacked over the frame: the common bottom on its top, diagram k raised by 10k − 4.
    for (int k = 1; k <= 5; ++k) {
        const double dy = frameTop - bottom + 10 * k - 4;
        for (qsizetype i = 1; i < out[k].size(); ++i)
            for (int j = 0; j < 2; ++j) {
                const TUserDefPoint q = out[k][i].ExtractPoint(j);
                out[k][i].SetPoint(j, {q.X, q.Y + dy});
            }
    }
    return out;
}

bool IsStageDiagramOf(const TOLines& diagram, const TOLines& outline)
{
    if (diagram.size() < 2 || diagram[1].LineGroupUseType != kMonitoringDiagramKind ||
        GetLineAngleBracketText(diagram[1]).isEmpty())
        return false;
    const TUserDefRect box = TOlinesHelper::GetLimit(OutlineOnly(outline));
    const TUserDefPoint a = diagram[1].ExtractPoint(0), b = diagram[1].ExtractPoint(1);
    return std::fabs(a.X - box.Left) < 1e-6 && std::fabs(b.X - box.Right) < 1e-6;
}
