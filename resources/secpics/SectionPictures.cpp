// Draws the dimension pictures of the typical-section dialog from the
// section builders at the dialog's defaults: "典型截面.bmp" (type I) and
// "典型截面1.bmp" .. "典型截面5.bmp" (II, III, IV, T, TT) in the folder given.
#include "sections/TypeBoxSection.h"
#include "sections/TypeSections.h"

#include "kernel/LineTrace.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kW = 480, kH = 320, kMargin = 40;

struct TPicture
{
    const char16_t* file;
    const char16_t* title;
    TOLines section;
    QList<std::pair<const char16_t*, double>> sizes; // the dialog's captions of the main dimensions
};

QImage Draw(const TPicture& p)
{
    QImage img(kW, kH, QImage::Format_RGB32);
    img.fill(Qt::white);
    double minX = 1e30, maxX = -1e30, minY = 1e30, maxY = -1e30;
    for (qsizetype i = 1; i < p.section.size(); ++i)
        for (const QPointF& q : TraceLinePoints(p.section[i])) {
            minX = std::min(minX, q.x());
            maxX = std::max(maxX, q.x());
            minY = std::min(minY, q.y());
            maxY = std::max(maxY, q.y());
        }
    const double scale = std::min((kW - 2.0 * kMargin) / (maxX - minX), (kH - 2.5 * kMargin) / (maxY - minY));
    const auto map = [&](const QPointF& q) {
        return QPointF(kMargin + (q.x() - minX) * scale, 1.5 * kMargin + (maxY - q.y()) * scale);
    };
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(0x1d, 0x3a, 0x52), 2));
    for (qsizetype i = 1; i < p.section.size(); ++i) {
        const QList<QPointF> pts = TraceLinePoints(p.section[i]);
        QPainterPath path(map(pts[0]));
        for (qsizetype k = 1; k < pts.size(); ++k)
            path.lineTo(map(pts[k]));
        g.drawPath(path);
    }
    QFont f(QStringLiteral("Noto Sans CJK SC"));
    f.setPixelSize(14);
    g.setFont(f);
    g.drawText(QRectF(0, 4, kW, 24), Qt::AlignHCenter, QString::fromUtf16(p.title));
    // Overall width above, height at the right; the other sizes listed below.
    g.setPen(QPen(QColor(0xd0, 0x65, 0x1a), 1));
    const double y0 = 1.5 * kMargin - 8, x1 = kMargin + (maxX - minX) * scale;
    g.drawLine(QPointF(kMargin, y0), QPointF(x1, y0));
    g.drawText(QRectF(kMargin, y0 - 18, x1 - kMargin, 16), Qt::AlignHCenter,
               QStringLiteral("%1").arg(maxX - minX, 0, 'g', 4));
    QStringList sizes;
    for (const auto& [label, value] : p.sizes)
        sizes << QStringLiteral("%1=%2").arg(QString::fromUtf16(label)).arg(value, 0, 'g', 4);
    g.drawText(QRectF(4, kH - 22, kW - 8, 20), Qt::AlignHCenter, sizes.join(QStringLiteral("  ")));
    return img;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: tarvola_secpics OUTPUT_FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    QList<TPicture> pics;
    const TUserDefPoint o(0, 0);
    {
        TPicture p{u"典型截面.bmp", u"典型截面I", {}, {{u"梁高", 2.3}, {u"底板宽", 9}, {u"翼缘宽", 2.5}}};
        CreateTypeSectionOLines1(DefaultTypeSecIParams(), o, p.section);
        pics << p;
    }
    {
        TPicture p{u"典型截面1.bmp", u"典型截面II", {}, {{u"左端高", 3}, {u"右端高", 2.8}, {u"底板宽", 9}}};
        CreateTypeSectionOLines2(DefaultTypeSecIIParams(), o, p.section);
        pics << p;
    }
    {
        TPicture p{u"典型截面2.bmp", u"典型截面III", {}, {{u"左端高", 3}, {u"右端高", 2.8}, {u"底板宽", 9}}};
        CreateTypeSectionOLines3(DefaultTypeSecIIIParams(), o, p.section);
        pics << p;
    }
    {
        const TTypeSecIVParams d;
        TPicture p{u"典型截面3.bmp", u"典型截面IV", {}, {{u"底宽", d.bottomW}, {u"顶宽", d.topW}, {u"R", d.R}}};
        CreateTypeSectionOLines4(d, o, p.section);
        pics << p;
    }
    {
        const TTSectionParams d = DefaultTSectionParams();
        TPicture p{u"典型截面4.bmp", u"T型截面", {}, {{u"梁高", d.SecH}, {u"腹板宽", d.webW}, {u"马蹄高", d.txH1}}};
        CreateTypeSectionOLines5(d, o, p.section);
        pics << p;
    }
    {
        const TTSectionParams d = DefaultTTSectionParams();
        TPicture p{
            u"典型截面5.bmp", u"TT型截面", {}, {{u"梁高", d.SecH}, {u"腹板宽", d.webW}, {u"肋间翼板宽", d.rightW}}};
        CreateTypeSectionOLines6(d, o, p.section);
        pics << p;
    }
    for (const TPicture& p : pics) {
        const QString file = QDir(folder).filePath(QString::fromUtf16(p.file));
        if (p.section.size() < 2 || !Draw(p).save(file, "BMP")) {
            std::fprintf(stderr, "cannot write %s\n", file.toLocal8Bit().constData());
            return 1;
        }
    }
    return 0;
}
