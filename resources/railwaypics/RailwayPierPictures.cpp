// Draws the pictures of the railway pier dialogs from the default objects,
// labelled with the dimensions of each table: "典型桥墩1.bmp" .. "4.bmp" (the
// four pier layouts) and "典型桥墩I.bmp", "墩帽垫石1.png" .. "6.png" and
// "墩帽垫石I.png", "支座中心1.png", "2.png" and "支座中心I.png", in the folder given.
#include "piers/TieLuDunMao.h"
#include "piers/TieLuPierLayout.h"
#include "piers/TieLuPierPlan.h"

#include "kernel/LineConstruct.h"
#include "kernel/LineTrace.h"
#include "records/PropertyText.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kW = 480, kH = 360, kMargin = 36;

QImage Draw(const TOLines& o, const QString& title, const QStringList& labels, const QStringList& values)
{
    QImage img(kW, kH, QImage::Format_RGB32);
    img.fill(Qt::white);
    double minX = 1e30, maxX = -1e30, minY = 1e30, maxY = -1e30;
    for (qsizetype i = 1; i < o.size(); ++i)
        for (const QPointF& q : TraceLinePoints(o[i], 1e-9, true)) {
            minX = std::min(minX, q.x());
            maxX = std::max(maxX, q.x());
            minY = std::min(minY, q.y());
            maxY = std::max(maxY, q.y());
        }
    const double scale = std::min((kW - 2.0 * kMargin) / std::max(maxX - minX, 1e-9),
                                  (kH - 3.0 * kMargin) / std::max(maxY - minY, 1e-9));
    const auto map = [&](const QPointF& q) {
        return QPointF(kMargin + (q.x() - minX) * scale, 1.2 * kMargin + (maxY - q.y()) * scale);
    };
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    for (qsizetype i = 1; i < o.size(); ++i) {
        const TLine& l = o[i];
        const QColor c(l.LineColor & 0xFF, (l.LineColor >> 8) & 0xFF, (l.LineColor >> 16) & 0xFF);
        g.setPen(QPen(c == Qt::white ? Qt::black : c, l.IsCircle() ? 1 : 2));
        const QList<QPointF> pts = TraceLinePoints(l, 1e-9, true);
        QPainterPath path(map(pts[0]));
        for (qsizetype k = 1; k < pts.size(); ++k)
            path.lineTo(map(pts[k]));
        g.drawPath(path);
    }
    QFont f(QStringLiteral("Noto Sans CJK SC"));
    f.setPixelSize(14);
    g.setFont(f);
    g.setPen(Qt::black);
    g.drawText(QRectF(0, 4, kW, 22), Qt::AlignHCenter, title);
    // Overall sizes of the outline (the marks of its points left out) along
    // the top and the left, the table's values below.
    g.setPen(QPen(QColor(0xd0, 0x65, 0x1a), 1));
    const TUserDefRect body = ExtentWithoutCircles(o);
    const QPointF lt = map({body.Left, body.Top}), rb = map({body.Right, body.Bottom});
    g.drawLine(QPointF(lt.x(), lt.y() - 6), QPointF(rb.x(), lt.y() - 6));
    g.drawText(QRectF(lt.x(), lt.y() - 22, rb.x() - lt.x(), 16), Qt::AlignHCenter,
               QString::number(body.Right - body.Left, 'g', 4));
    g.drawLine(QPointF(lt.x() - 6, lt.y()), QPointF(lt.x() - 6, rb.y()));
    g.drawText(QRectF(0, (lt.y() + rb.y()) / 2 - 8, lt.x() - 8, 16), Qt::AlignRight,
               QString::number(body.Top - body.Bottom, 'g', 4));
    QStringList sizes;
    for (qsizetype i = 0; i < labels.size(); ++i)
        sizes << labels[i].trimmed() + QLatin1Char('=') + values.value(i);
    g.drawText(QRectF(4, kH - 2 * kMargin + 16, kW - 8, 2 * kMargin - 18), Qt::AlignHCenter | Qt::TextWordWrap,
               sizes.join(QStringLiteral("  ")));
    return img;
}

TOLines Rect() { return {TLine(), GetLineFromTwoPoint({0, 0}, {4, 0}), GetLineFromTwoPoint({4, 0}, {4, 0.4})}; }

// Five across-lines of a pier (bearing, beam end, axis, beam end, bearing)
// with the bearing centres of the mode at its default spacings.
TOLines BearingSketch(int mode)
{
    const QStringList v = ZhiZuoDimDefaults(mode);
    const double d = v.value(0).toDouble(), B1 = v.value(1).toDouble(), B2 = v.value(2).toDouble();
    const double xs[] = {-0.6 - d, -0.6, 0, 0.6, 0.6 + d};
    TOLines lines{TLine()};
    for (double x : xs) {
        TLine l = GetLineFromTwoPoint({x, -6}, {x, 6});
        SetLineValue(l, QStringLiteral("B1="), B1);
        SetLineValue(l, QStringLiteral("B2="), B2);
        lines << l;
    }
    TOLines o{TLine()};
    const TOLinesSet set = BearingCentreObjects(lines, mode);
    for (qsizetype i = 1; i < set.size(); ++i)
        for (qsizetype k = 1; k < set[i].size(); ++k) {
            TLine l = set[i][k];
            if (l.IsCircle())
                l.r = 0.12;
            l.LineColor = l.IsCircle() ? 0x0000FF : 0x800000;
            o << l;
        }
    return o;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: tarvola_railwaypics OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(folder.path());
    struct TPicture
    {
        QString file;
        QImage image;
    };
    QList<TPicture> pics;
    const QStringList layouts{QStringLiteral("桩基均匀布置（园端桥墩）"), QStringLiteral("桩基梅花型布置（园端桥墩）"),
                              QStringLiteral("桩基均匀布置（矩形桥墩）"), QStringLiteral("桩基梅花型布置（矩形桥墩）")};
    for (int i = 0; i < 4; ++i) {
        const QImage img = Draw(CreateTieLuQiaoDun(Rect(), TTieLuPierDims(), i, 3), layouts[i], TieLuPierDimLabels(),
                                TieLuPierDimDefaults());
        pics << TPicture{QStringLiteral("典型桥墩%1.bmp").arg(i + 1), img};
        if (i == 0)
            pics << TPicture{QStringLiteral("典型桥墩I.bmp"), img};
    }
    for (int t = 0; t < 6; ++t) {
        QList<double> v;
        for (const QString& s : DunMaoDimDefaults(t))
            v << s.toDouble();
        const QImage img = Draw(GetDunMaoOlinesAndDianShiOlines(Rect(), t, v), QStringLiteral("墩帽垫石%1").arg(t + 1),
                                DunMaoDimLabels(t), DunMaoDimDefaults(t));
        pics << TPicture{QStringLiteral("墩帽垫石%1.png").arg(t + 1), img};
        if (t == 0)
            pics << TPicture{QStringLiteral("墩帽垫石I.png"), img};
    }
    for (int m = 0; m < 2; ++m) {
        const QImage img = Draw(BearingSketch(m), QStringLiteral("支座中心模式%1").arg(m + 1), ZhiZuoDimLabels(m),
                                ZhiZuoDimDefaults(m));
        pics << TPicture{QStringLiteral("支座中心%1.png").arg(m + 1), img};
        if (m == 0)
            pics << TPicture{QStringLiteral("支座中心I.png"), img};
    }
    for (const TPicture& p : pics) {
        const QString file = folder.filePath(p.file);
        if (!p.image.save(file, p.file.endsWith(QStringLiteral(".bmp")) ? "BMP" : "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", file.toLocal8Bit().constData());
            return 1;
        }
    }
    return 0;
}
