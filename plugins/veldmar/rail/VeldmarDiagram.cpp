// The deviation diagram of the rail tool: a title band with the scales, the
// point names down the left and, per diagram, three panels (left rail, gauge
// or cross level, right rail) with the curves before (grey) and after the
// adjustments and a marker at every row, one row every 24 pixels.
#include "rail/Veldmar.h"
#include "rail/VeldmarSet.h"

#include "records/NumberText.h"
#include "records/TarvolaError.h"

#include <QImage>
#include <QPainter>
#include <array>
#include <cmath>
#include <vector>

namespace {

constexpr int kPitch = 24;
constexpr int kBandHeight = 76;
constexpr int kNameWidth = 59;

// The keys the diagram reads of every row.
const std::array<int, 9> kDrawnKeys{4, 5, 6, 7, 16, 21, 26, 31, 34};

// Text with a one-pixel halo: the eight neighbouring positions in the
// inverted colour, then the text itself.
void DrawOutlinedText(QPainter& p, const QRect& r, int flags, const QString& text, const QColor& color)
{
    const QColor inverted(QRgb(~color.rgb() & 0xFFFFFF));
    p.setPen(inverted);
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (dx != 0 || dy != 0)
                p.drawText(r.translated(dx, dy), flags, text);
    p.setPen(color);
    p.drawText(r, flags, text);
}

// align 0 left, 1 centre, 2 right (2 pixels from the edge); without
// noShrink the font shrinks until the text fits the rectangle less 2 pixels.
void DrawTextInRect(QPainter& p, const QString& text, int align, bool noShrink, const QRect& r, const QColor& color)
{
    const QString t = text.isEmpty() ? QStringLiteral(" ") : text;
    QFont f = p.font();
    if (!noShrink) {
        while (f.pointSize() > 2) {
            const QSize s = QFontMetrics(f).size(Qt::TextSingleLine, t);
            if (s.width() <= r.width() - 2 && s.height() <= r.height() - 2)
                break;
            f.setPointSize(f.pointSize() - 1);
        }
        p.setFont(f);
    }
    int flags = Qt::AlignVCenter | Qt::TextSingleLine;
    QRect box = r;
    if (align == 0) {
        flags |= Qt::AlignLeft;
        box.setLeft(r.left() + 2);
    } else if (align == 2) {
        flags |= Qt::AlignRight;
        box.setRight(r.right() - 2);
    } else {
        flags |= Qt::AlignHCenter;
    }
    DrawOutlinedText(p, box, flags, t, color);
}

struct Scale
{
    double O = 0;
    double B = 1;
};

// c - trunc((V + O) / B * d): the negated value, O on the centre line.
int ValueToX(double v, int c, const Scale& s, int d)
{
    if (s.B == 0)
        return c;
    const double x = (v + s.O) / s.B * d;
    if (!std::isfinite(x) || std::abs(x) > 1e6)
        return x > 0 ? c - 1000000 : c + 1000000;
    return c - int(std::trunc(x));
}

std::array<Scale, 3> ScalesOf(const TVeldmarSet& set, bool plane)
{
    std::array<Scale, 3> s;
    for (int k = 1; k <= 3; ++k)
        s[size_t(k - 1)] = plane ? Scale{set.POv(k), set.PBv(k)} : Scale{set.HOv(k), set.HBv(k)};
    return s;
}

// A cardinal spline piece (tension 0.5) from p1 to p2, as 51 pixel points.
void DrawCurveSegment(QPainter& p, const std::array<QPoint, 4>& c)
{
    constexpr double u = 0.5;
    auto coef = [&](auto get) {
        const double p0 = get(c[0]), p1 = get(c[1]), p2 = get(c[2]), p3 = get(c[3]);
        return std::array<double, 4>{-u * p0 + (2 - u) * p1 + (u - 2) * p2 + u * p3,
                                     2 * u * p0 + (u - 3) * p1 + (3 - 2 * u) * p2 - u * p3, -u * p0 + u * p2, p1};
    };
    const auto cx = coef([](const QPoint& q) { return double(q.x()); });
    const auto cy = coef([](const QPoint& q) { return double(q.y()); });
    std::array<QPoint, 51> pts;
    for (int k = 0; k <= 50; ++k) {
        const double t = k / 50.0;
        const double x = ((cx[0] * t + cx[1]) * t + cx[2]) * t + cx[3];
        const double y = ((cy[0] * t + cy[1]) * t + cy[2]) * t + cy[3];
        pts[size_t(k)] = QPoint(int(std::nearbyint(x)), int(std::nearbyint(y)));
    }
    p.drawPolyline(pts.data(), int(pts.size()));
}

struct RowData
{
    bool Ok = false;
    bool Selected = false;
    int Side = 1;
    double V[4] = {0, 0, 0, 0}; // first, second before; first, second after
};

void DrawHeader(QPainter& out, int type, int w, const TVeldmar& v, int startRow, int endRow, int h,
                const TVeldmarSet& set)
{
    QImage band(std::max(w, 1), kBandHeight, QImage::Format_RGB32);
    band.fill(Qt::white);
    {
        QPainter p(&band);
        p.setPen(Qt::black);
        p.drawLine(0, 75, w, 75);
        QFont f = p.font();
        f.setPointSize(15);
        p.setFont(f);
        const int a = (w - 79) / 2;
        if (type == 3) {
            DrawTextInRect(p, set.PTitle(), 1, false, QRect(QPoint(0, 0), QPoint(a, 30)), Qt::blue);
            p.setFont(f);
            DrawTextInRect(p, set.HTitle(), 1, false, QRect(QPoint(a + 20, 0), QPoint(w - 59, 30)), Qt::blue);
        } else {
            DrawTextInRect(p, type == 1 ? set.PTitle() : set.HTitle(), 1, false,
                           QRect(QPoint(0, 0), QPoint(w - 59, 30)), Qt::blue);
        }
        // The scales stand over the panels' own centres and steps (those of
        // DrawPanels): one diagram over the area from x 59, or, side by
        // side, the plane diagram in width A and the elevation diagram
        // from A + 69.
        struct Diagram
        {
            int X0, Width;
            std::array<Scale, 3> Scales;
        };
        QList<Diagram> diagrams;
        if (type == 3)
            diagrams = {{kNameWidth, a, ScalesOf(set, true)}, {a + 69, w - a - 69, ScalesOf(set, false)}};
        else
            diagrams = {{kNameWidth, w - kNameWidth, ScalesOf(set, type == 1)}};
        f.setPointSize(10);
        for (const Diagram& dg : diagrams) {
            const int pw = (dg.Width - 80) / 3;
            const int d = (dg.Width - 80) / 30;
            for (int i = 1; i <= 3; ++i) {
                const int c = dg.X0 + 20 * i + pw * (i - 1) + pw / 2;
                const Scale s = dg.Scales[size_t(i - 1)];
                p.setPen(Qt::black);
                for (int j = 1; j <= 4; ++j) {
                    p.drawLine(c - j * d, 66, c - j * d, 76);
                    p.drawLine(c + j * d, 66, c + j * d, 76);
                }
                p.setFont(f);
                for (int j : {-5, 0, 5}) {
                    const int x = c + j * d;
                    p.setPen(Qt::black);
                    p.drawLine(x, 56, x, 76);
                    DrawTextInRect(p, FloatToStr(s.O + j * s.B), 1, true, QRect(x - 40, 36, 80, 20), Qt::blue);
                }
            }
        }
    }
    out.drawImage(0, 0, band);

    QImage names(60, std::max(h - 75, 1), QImage::Format_RGB32);
    names.fill(Qt::white);
    {
        QPainter p(&names);
        p.setPen(Qt::black);
        p.drawLine(58, 0, 58, names.height());
        QFont f = p.font();
        f.setPointSize(8);
        p.setFont(f);
        for (int r = startRow; r <= endRow; ++r) {
            const int y = kPitch * (r - startRow);
            DrawTextInRect(p, v.GetLine(r)->GetLineString(TVeldmar::Key(0), QString(), '<', '>'), 2, true,
                           QRect(0, y - 12, 49, 24), Qt::blue);
            p.setPen(Qt::black);
            p.drawLine(49, y, 59, y);
        }
    }
    out.drawImage(0, kBandHeight, names);
}

void DrawPanels(QPainter& out, int type, const QRect& area, const std::vector<RowData>& rows, int startRow,
                const TVeldmarSet& set)
{
    if (area.width() <= 0 || area.height() <= 0)
        return;
    QImage img(area.size(), QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    const int w = area.width();
    const int pw = (w - 80) / 3;
    const int d = (w - 80) / 30;
    const std::array<int, 3> centre{pw / 2 + 20, pw + pw / 2 + 40, 2 * pw + pw / 2 + 60};
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    for (int c : centre)
        p.drawLine(c, 0, c, area.height());
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(w - 1, 0, w - 1, area.height());
    const auto scales = ScalesOf(set, type == 1);

    // x of each row in each panel, before (state 0) and after (state 1); the
    // reference rail's panel by the row's guide rail side.
    const int n = int(rows.size());
    std::vector<std::array<int, 6>> xs(static_cast<size_t>(n));
    std::vector<int> refPanel(size_t(n), 2);
    for (int k = 0; k < n; ++k) {
        const RowData& r = rows[size_t(k)];
        if (!r.Ok)
            continue;
        const int ref = type == 1 ? (r.Side != -1 ? 2 : 0) : (r.Side != -1 ? 0 : 2);
        refPanel[size_t(k)] = ref;
        for (int state = 0; state < 2; ++state) {
            const double first = r.V[2 * state], second = r.V[2 * state + 1];
            std::array<double, 3> val;
            val[size_t(ref)] = first;
            val[size_t(2 - ref)] = first + second;
            val[1] = second;
            for (int pnl = 0; pnl < 3; ++pnl)
                xs[size_t(k)][size_t(3 * state + pnl)] =
                    ValueToX(val[size_t(pnl)], centre[size_t(pnl)], scales[size_t(pnl)], d);
        }
    }
    auto xOf = [&](int k, int curve, int fallback) {
        return k >= 0 && k < n && rows[size_t(k)].Ok ? xs[size_t(k)][size_t(curve)] : fallback;
    };
    for (int k = 0; k < n; ++k) {
        if (!rows[size_t(k)].Ok)
            continue;
        const int i = startRow + k;
        const int y = kPitch * k;
        for (int state = 0; state < 2; ++state) {
            for (int pnl = 0; pnl < 3; ++pnl) {
                const int curve = 3 * state + pnl;
                if (state == 0)
                    p.setPen(QPen(Qt::gray, 1));
                else if (pnl == 1)
                    p.setPen(QPen(QColor(0, 255, 0), 2));
                else
                    p.setPen(QPen(pnl == refPanel[size_t(k)] ? Qt::red : Qt::black, 2));
                const int x1 = xs[size_t(k)][size_t(curve)];
                const int x0 = k == 0 ? x1 : xOf(k - 1, curve, x1);
                const int x2 = k == n - 1 ? x1 : xOf(k + 1, curve, x1);
                const int x3 = k >= n - 2 ? x2 : xOf(k + 2, curve, x2);
                DrawCurveSegment(p, {QPoint(x0, kPitch * (i - 1 - startRow)), QPoint(x1, y),
                                     QPoint(x2, kPitch * (i + 1 - startRow)), QPoint(x3, kPitch * (i + 2 - startRow))});
            }
        }
        p.setPen(Qt::NoPen);
        p.setBrush(rows[size_t(k)].Selected ? Qt::blue : Qt::gray);
        for (int curve = 0; curve < 6; ++curve)
            p.drawRect(QRect(xs[size_t(k)][size_t(curve)] - 3, y - 3, 6, 6));
        p.setBrush(Qt::NoBrush);
    }
    p.end();
    out.drawImage(area.topLeft(), img);
}

} // namespace

QString TVeldmar::DiagramKeyProblem() const
{
    for (int i = 1; i <= Count(); ++i) {
        for (int key : kDrawnKeys) {
            double v = 0;
            const int cell = ReadCell(key, i, v);
            if (cell == -2)
                return QStringLiteral("第%1行缺少数据“%2”，偏差图不绘制该行").arg(i).arg(key);
            if (cell != 1)
                return QStringLiteral("第%1行的数据“%2”不是数值（%3），偏差图不绘制该行")
                    .arg(i)
                    .arg(key)
                    .arg(Text(key, i));
        }
    }
    return QString();
}

void TVeldmar::Draw(int startRow, int endRow, int mode, QImage& target, const TVeldmarSet& set) const
{
    if (target.isNull())
        return;
    const int w = target.width();
    const int h = target.height();
    startRow = std::max(startRow, 1);
    endRow = std::min(endRow, Count());
    const bool plane = mode == 1;
    if (mode < 1 || mode > 3)
        return;
    QPainter out(&target);
    try {
        DrawHeader(out, mode, w, *this, startRow, endRow, h, set);
        auto rowsOf = [&](bool planeKeys) {
            const std::array<int, 4> keys =
                planeKeys ? std::array<int, 4>{5, 7, 26, 34} : std::array<int, 4>{4, 6, 21, 31};
            std::vector<RowData> rows;
            for (int i = startRow; i <= endRow; ++i) {
                RowData r;
                const TMyLine* line = GetLine(i);
                r.Selected = line->lsSelected;
                double side = 0;
                r.Ok = TryStrToFloat(line->GetLineString(Key(16), QString(), '<', '>'), side);
                r.Side = side < 0 ? -1 : 1;
                for (int k = 0; k < 4 && r.Ok; ++k)
                    r.Ok = TryStrToFloat(line->GetLineString(Key(keys[size_t(k)]), QString(), '<', '>'), r.V[k]);
                rows.push_back(r);
            }
            return rows;
        };
        const QRect full(kNameWidth, kBandHeight, w - kNameWidth, h - kBandHeight);
        if (mode == 3) {
            const int a = (w - 79) / 2;
            DrawPanels(out, 1, QRect(kNameWidth, kBandHeight, a, h - kBandHeight), rowsOf(true), startRow, set);
            DrawPanels(out, 2, QRect(a + 69, kBandHeight, w - a - 69, h - kBandHeight), rowsOf(false), startRow, set);
        } else {
            DrawPanels(out, mode, full, rowsOf(plane), startRow, set);
        }
    } catch (const TarvolaError&) {
        // A set without its titles or scales: what was painted stays; the
        // window checks its sets when they are read.
    }
}
