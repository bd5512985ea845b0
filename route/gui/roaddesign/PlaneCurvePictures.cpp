#include "PlaneCurvePictures.h"

#include <QFont>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QString>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kWidth = 180;
constexpr int kHeight = 200;

struct Sketch
{
    // Start of the first tangent, intersection points, end of the last tangent.
    QList<QPointF> points;
    // Per intersection point, the tangent lengths of the curve before and
    // after it, as fractions of the two legs (at most 0.5 where two curves
    // share a leg).
    QList<std::pair<double, double>> tangents;
    QStringList names;
};

Sketch SketchOf(int code)
{
    switch (code) {
    case 1: // one intersection point, symmetric curve
        return {{{15, 175}, {90, 40}, {165, 175}}, {{0.45, 0.45}}, {"JA"}};
    case 2: // two intersection points on a base line
        return {{{10, 175}, {55, 60}, {125, 60}, {172, 175}}, {{0.4, 0.5}, {0.5, 0.4}}, {"JA", "JB"}};
    case 3: // convex curve: transitions meeting at the middle
        return {{{15, 180}, {90, 25}, {165, 180}}, {{0.8, 0.8}}, {"JA"}};
    case 4: // three intersection points, one circle
        return {{{8, 185}, {35, 80}, {95, 38}, {158, 80}, {175, 185}},
                {{0.5, 0.5}, {0.5, 0.5}, {0.5, 0.5}},
                {"JA", "JB", "JC"}};
    case 5: // one intersection point, unequal transitions
        return {{{10, 175}, {115, 40}, {172, 178}}, {{0.3, 0.6}}, {"JA"}};
    case 6: // compound curve: two radii on a base line
        return {{{10, 178}, {45, 70}, {135, 42}, {175, 160}}, {{0.45, 0.5}, {0.5, 0.55}}, {"JA", "JB"}};
    case 7: // S curve: the two curves turn opposite ways
        return {{{10, 180}, {60, 55}, {120, 150}, {172, 22}}, {{0.5, 0.5}, {0.5, 0.5}}, {"JA", "JB"}};
    case 8: // egg curve: one circle inside the other
        return {{{10, 178}, {62, 48}, {148, 62}, {168, 182}}, {{0.55, 0.45}, {0.55, 0.45}}, {"JA", "JB"}};
    case 9: // hairpin: the road turns back
        return {{{30, 192}, {62, 28}, {152, 55}, {125, 192}}, {{0.5, 0.5}, {0.5, 0.5}}, {"JA", "JB"}};
    default: return {};
    }
}

QPointF Along(const QPointF& from, const QPointF& to, double f) { return from + (to - from) * f; }

} // namespace

QPixmap PlaneCurvePicture(int code)
{
    const Sketch s = SketchOf(code);
    if (s.points.size() < 3)
        return {};
    QPixmap pix(kWidth, kHeight);
    pix.fill(Qt::white);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    // Tangent lines, dashed grey.
    p.setPen(QPen(QColor(128, 128, 128), 1, Qt::DashLine));
    for (qsizetype i = 1; i < s.points.size(); ++i)
        p.drawLine(s.points[i - 1], s.points[i]);
    // The curve: straight to where a curve begins, a quadratic through the
    // corner to where it ends, on to the next.
    QPainterPath curve(s.points.first());
    for (qsizetype i = 1; i + 1 < s.points.size(); ++i) {
        const QPointF& v = s.points[i];
        const auto [before, after] = s.tangents.value(i - 1, {0.5, 0.5});
        curve.lineTo(Along(v, s.points[i - 1], before));
        curve.quadTo(v, Along(v, s.points[i + 1], after));
    }
    curve.lineTo(s.points.last());
    p.setPen(QPen(QColor(0, 0, 200), 2));
    p.drawPath(curve);
    // Intersection points and their names.
    QFont font = p.font();
    font.setPixelSize(12);
    p.setFont(font);
    p.setPen(QPen(QColor(200, 0, 0), 1));
    p.setBrush(QColor(200, 0, 0));
    for (qsizetype i = 1; i + 1 < s.points.size(); ++i) {
        const QPointF& v = s.points[i];
        p.drawEllipse(v, 2.5, 2.5);
        const QString name = s.names.value(i - 1);
        const double dx = v.x() < kWidth / 2.0 ? -22 : 6;
        p.drawText(QPointF(std::clamp(v.x() + dx, 2.0, kWidth - 20.0), std::max(v.y() - 4, 12.0)), name);
    }
    return pix;
}
