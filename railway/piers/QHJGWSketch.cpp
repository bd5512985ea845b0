#include "piers/QHJGWSketch.h"

#include "piers/QHJGWClass.h"

#include "kernel/LineConstruct.h"
#include "kernel/LineTrace.h"
#include "records/PropertyText.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

QImage DrawQHJGWSketch(const TOLines& olines, int width, int height, const QString& title)
{
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(Qt::white);
    QList<QList<QPointF>> paths;
    double minX = 1e30, maxX = -1e30, minY = 1e30, maxY = -1e30;
    for (qsizetype i = 1; i < olines.size(); ++i) {
        if (olines[i].lsDeleted)
            continue;
        paths << TraceLinePoints(olines[i]);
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

const QList<TPadVariantRow>& PadVariantRows(int variant)
{
    static const QList<TPadVariantRow> four = {{u"a", "A=", "1.3"},    {u"b1", "B1=", "1.0"}, {u"b2", "B2=", "1.1"},
                                               {u"W1", "W1=", "11.6"}, {u"W2", "W2=", "4.4"}, {u"W3", "W3=", "0.8"},
                                               {u"W4", "W4=", "1.7"},  {u"W5", "W5=", "1.55"}};
    static const QList<TPadVariantRow> two = {{u"a", "A=", "1.3"},    {u"b1", "B1=", "1.0"}, {u"b2", "B2=", "1.1"},
                                              {u"W1", "W1=", "11.6"}, {u"W2", "W2=", "4.4"}, {u"W3", "W3=", "2.8"},
                                              {u"W4", "W4=", "3.1"}};
    static const QList<TPadVariantRow> pads = {{u"a1", "A1=", "1.3"}, {u"b1", "B1=", "1.36"}, {u"a2", "A2=", "1.2"},
                                               {u"b2", "B2=", "1.2"}, {u"W1", "W1=", "8.6"},  {u"W2", "W2=", "3.8"},
                                               {u"W3", "W3=", "3.8"}, {u"W4", "W4=", "3.2"},  {u"W5", "W5=", "1.5"},
                                               {u"W6", "W6=", "1.1"}};
    return variant <= 1 ? four : (variant <= 3 ? two : pads);
}

TOLines PadVariantSketchOlines(int variant)
{
    TLine arg = GetLineFromTwoPoint({0, 0}, {1, 0});
    Parse(arg.lineStr, QStringLiteral("IsForce="), QStringLiteral("0"));
    Parse(arg.lineStr, QStringLiteral("Mode="), QString::number(variant < 0 ? 0 : variant));
    for (const TPadVariantRow& r : PadVariantRows(variant < 0 ? 0 : variant))
        Parse(arg.lineStr, QString::fromLatin1(r.key), QString::fromLatin1(r.value));
    if (variant < 0) {
        // No pads: the cap outline alone.
        const TOLines o = TQHJGWClass::GetQHJGWOlines({0, 0}, arg, 6);
        TOLines cap;
        for (qsizetype i = 0; i < o.size() && i <= 4; ++i)
            cap.append(o[i]);
        return cap;
    }
    return TQHJGWClass::GetQHJGWOlines({0, 0}, arg, 6);
}
