#include "piers/QHJGWSketch.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// The points of a line, an arc sampled along its sweep.
QList<QPointF> Trace(const TLine& l)
{
    const QPointF a(l.Points[0].X, l.Points[0].Y), b(l.Points[1].X, l.Points[1].Y);
    if (std::fabs(l.r) <= 1e-6)
        return {a, b};
    const double a0 = std::atan2(a.y() - l.po.Y, a.x() - l.po.X);
    double sweep = std::atan2(b.y() - l.po.Y, b.x() - l.po.X) - a0;
    const double twoPi = 2 * std::acos(-1.0);
    if (l.r > 0 && sweep <= 0)
        sweep += twoPi;
    if (l.r < 0 && sweep >= 0)
        sweep -= twoPi;
    QList<QPointF> pts;
    for (int i = 0; i <= 48; ++i) {
        const double t = a0 + sweep * i / 48;
        pts << QPointF(l.po.X + std::fabs(l.r) * std::cos(t), l.po.Y + std::fabs(l.r) * std::sin(t));
    }
    return pts;
}

} // namespace

QImage DrawQHJGWSketch(const TOLines& olines, int width, int height, const QString& title)
{
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(Qt::white);
    QList<QList<QPointF>> paths;
    double minX = 1e30, maxX = -1e30, minY = 1e30, maxY = -1e30;
    for (qsizetype i = 1; i < olines.size(); ++i) {
        if (olines[i].lsDeleted)
            continue;
        paths << Trace(olines[i]);
        for (const QPointF& q : paths.last()) {
            minX = std::min(minX, q.x());
            maxX = std::max(maxX, q.x());
            minY = std::min(minY, q.y());
            maxY = std::max(maxY, q.y());
        }
    }
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    const double margin = 16, top = title.isEmpty() ? margin : 30;
    if (!paths.isEmpty()) {
        const double spanX = std::max(maxX - minX, 1e-9), spanY = std::max(maxY - minY, 1e-9);
        const double scale = std::min((width - 2 * margin) / spanX, (height - top - margin) / spanY);
        const double ox = (width - spanX * scale) / 2, oy = top + (height - top - margin - spanY * scale) / 2;
        const auto map = [&](const QPointF& q) {
            return QPointF(ox + (q.x() - minX) * scale, oy + (maxY - q.y()) * scale);
        };
        g.setPen(QPen(QColor(0x1d, 0x3a, 0x52), 1.5));
        for (const QList<QPointF>& pts : paths) {
            QPainterPath path(map(pts[0]));
            for (qsizetype k = 1; k < pts.size(); ++k)
                path.lineTo(map(pts[k]));
            g.drawPath(path);
        }
    }
    if (!title.isEmpty()) {
        QFont f(QStringLiteral("Noto Sans CJK SC"));
        f.setPixelSize(14);
        g.setFont(f);
        g.setPen(Qt::black);
        g.drawText(QRectF(0, 4, width, 22), Qt::AlignHCenter, title);
    }
    return img;
}
