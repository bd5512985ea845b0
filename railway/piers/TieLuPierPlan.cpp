#include "piers/TieLuPierPlan.h"

#include "frames/BoundFrames.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "objects/GeoEquality.h"
#include "objects/GeoPrimitives.h"
#include "records/GEOUnit.h"
#include "records/NumberGuard.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <cmath>
#include <numbers>

const QStringList& TieLuPierDimLabels()
{
    static const QStringList labels{QStringLiteral("  W"),  QStringLiteral("  H"),    QStringLiteral("  W1"),
                                    QStringLiteral("  H1"), QStringLiteral("   a"),   QStringLiteral("   b"),
                                    QStringLiteral("   r"), QStringLiteral("桩行数"), QStringLiteral("桩列数")};
    return labels;
}

const QStringList& TieLuPierDimDefaults()
{
    static const QStringList values{QStringLiteral("14"),   QStringLiteral("9.1"), QStringLiteral("5.8"),
                                    QStringLiteral("3.7"),  QStringLiteral("4"),   QStringLiteral("3.3"),
                                    QStringLiteral("0.75"), QStringLiteral("3"),   QStringLiteral("3")};
    return values;
}

TTieLuPierDims ReadTieLuPierDims(const QStringList& cells)
{
    constexpr int kMaxPileCount = 100;
    double v[9] = {};
    for (int i = 0; i < 9; ++i) {
        const QString text = i < cells.size() ? cells[i].trimmed() : QString();
        if (!TryStrToFloat(text.isEmpty() ? QStringLiteral("0") : text, v[i]) || !std::isfinite(v[i]))
            throw TarvolaError(QStringLiteral("桥墩尺寸表第%1行（%2）的值“%3”不是数值")
                                   .arg(i + 1)
                                   .arg(TieLuPierDimLabels()[i].trimmed(), text));
        if (i >= 7 && v[i] != std::trunc(v[i]))
            throw TarvolaError(QStringLiteral("桥墩尺寸表第%1行（%2）的值“%3”不是整数")
                                   .arg(i + 1)
                                   .arg(TieLuPierDimLabels()[i].trimmed(), text));
        // Rows times piles per row circles are drawn: 10000 by 10000 would exhaust memory.
        if (i >= 7 && v[i] > kMaxPileCount)
            throw TarvolaError(QStringLiteral("桥墩尺寸表第%1行（%2）的值“%3”必须是1～%4的整数")
                                   .arg(i + 1)
                                   .arg(TieLuPierDimLabels()[i].trimmed(), text)
                                   .arg(kMaxPileCount));
        // Every size and spacing is a length, every count at least 1: a
        // negative or empty one turns the plan inside out.
        if (!(v[i] > 0) || v[i] > kNumberLimit)
            throw TarvolaError(QStringLiteral("桥墩尺寸表第%1行（%2）的值“%3”%4")
                                   .arg(i + 1)
                                   .arg(TieLuPierDimLabels()[i].trimmed(), text,
                                        v[i] > 0 ? QStringLiteral("超出范围") : QStringLiteral("必须大于0")));
    }
    TTieLuPierDims d;
    d.W = v[0];
    d.H = v[1];
    d.W1 = v[2];
    d.H1 = v[3];
    d.a = v[4];
    d.b = v[5];
    d.r = v[6];
    d.rows = int(v[7]);
    d.cols = int(v[8]);
    return d;
}

TOLines OlinesWithoutCircles(const TOLines& o)
{
    TOLines out{TLine()};
    for (qsizetype i = 1; i < o.size(); ++i)
        if (!IsCircleLine(o[i]))
            out.append(o[i]);
    return out;
}

TUserDefRect ExtentWithoutCircles(const TOLines& o)
{
    const TOLines body = OlinesWithoutCircles(o);
    return TOlinesHelper::GetLimit(body.size() > 1 ? body : o);
}

namespace {

void Mark(TOLines& o, int ptType)
{
    for (qsizetype i = 1; i < o.size(); ++i)
        SetLineValue(o[i], QStringLiteral("PtType="), ptType);
}

TLine Feature(const TUserDefPoint& p, int number, int tag2 = 0)
{
    TLine c = CreateCircleLine(p, 0.2);
    c.tag1 = number;
    c.tag2 = tag2;
    return c;
}

} // namespace

TOLines GetQiaoDunOlines(const TUserDefPoint& base, double W, double H, int layout)
{
    TOLines rect = CreateRectOlines(base, W, H);
    if (layout == 2 || layout == 3)
        return rect;
    const TUserDefPoint ll = base, lr{base.X + W, base.Y}, ul{base.X, base.Y + H}, ur{base.X + W, base.Y + H};
    return {TLine(), GetLineFromTwoPoint(ll, lr), GetLineFromTwoPoint(ul, ur),
            GetArcOfThreePoints(ll, {ll.X - H / 2, ll.Y + H / 2}, ul),
            GetArcOfThreePoints(lr, {lr.X + H / 2, lr.Y + H / 2}, ur)};
}

TOLines GetZhuangJiOlines(const TUserDefPoint& base, double W, double H, const TTieLuPierDims& d, int layout)
{
    TOLines piles{TLine()};
    const bool quincunx = layout == 1 || layout == 3;
    const double x0 = base.X - d.a;
    for (int c = 1; c <= d.rows; ++c) {
        const double y = base.Y + (c - 1) * d.b;
        const bool shifted = quincunx && c % 2 == 0;
        const int n = shifted ? d.cols - 1 : d.cols;
        for (int k = 1; k <= n; ++k) {
            TLine p = CreateCircleLine({x0 + (shifted ? d.a / 2 : 0) + k * d.a, y}, d.r);
            p.tag1 = c;
            p.tag2 = k;
            piles.append(p);
        }
    }
    if (piles.size() < 2)
        return piles;
    const TUserDefPoint from = TOlinesHelper::GetCenterPoint(piles);
    return MoveOlines(piles, from, {base.X + W / 2, base.Y + H / 2});
}

TOLines CreateTieLuQiaoDun(const TOLines& copyOlines, const TTieLuPierDims& d, int layout, int displayMode)
{
    const TUserDefRect box = ExtentWithoutCircles(copyOlines);
    const TUserDefPoint p0{box.Left, box.Bottom};

    TOLines cap = CreateRectOlines(p0, d.W, d.H);
    const double x1 = p0.X, x2 = p0.X + d.W / 2, x3 = p0.X + d.W;
    cap.append(Feature({x1, p0.Y}, 1));
    cap.append(Feature({x2, p0.Y}, 2, 100));
    cap.append(Feature({x3, p0.Y}, 3));
    cap.append(Feature({x1, p0.Y + d.H / 2}, 4, 200));
    cap.append(Feature({x3, p0.Y + d.H / 2}, 5, 200));
    cap.append(Feature({x1, p0.Y + d.H}, 6));
    cap.append(Feature({x2, p0.Y + d.H}, 7));
    cap.append(Feature({x3, p0.Y + d.H}, 8));
    Mark(cap, 1);

    const TUserDefPoint c{p0.X + d.W / 2, p0.Y + d.H / 2};
    const TUserDefPoint q{c.X - d.W1 / 2, c.Y - d.H1 / 2};
    TOLines pier = GetQiaoDunOlines(q, d.W1, d.H1, layout);
    pier.append(Feature(q, 9));
    pier.append(Feature({q.X + d.W1 / 2, q.Y}, 10, 300));
    pier.append(Feature({q.X + d.W1, q.Y}, 11, 300));
    pier.append(Feature({q.X, q.Y + d.H1}, 12));
    pier.append(Feature({q.X + d.W1 / 2, q.Y + d.H1}, 13));
    pier.append(Feature({q.X + d.W1, q.Y + d.H1}, 14));
    Mark(pier, 2);

    TOLines piles = GetZhuangJiOlines(p0, d.W, d.H, d, layout);
    Mark(piles, 3);

    switch (displayMode) {
    case 0:
        MarkOlinesCirclesUnused(cap);
        MarkOlinesCirclesUnused(pier);
        break;
    case 1:
        MarkOlinesCirclesUnused(piles);
        MarkOlinesCirclesUnused(pier);
        break;
    case 2:
        MarkOlinesCirclesUnused(piles);
        MarkOlinesCirclesUnused(cap);
        break;
    default: break;
    }
    TOLines all = ConcatOlines(ConcatOlines(cap, piles), pier);
    const TUserDefRect ext = TOlinesHelper::GetLimit(all);
    return RotateOlinesAboutPoint({ext.Right, ext.Top}, all, -std::numbers::pi / 2);
}
