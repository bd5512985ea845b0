// Draws the longitudinal pictures of the hanging-basket form into the folder
// given: "挂篮纵断面1.png" (rhombic basket) and "挂篮纵断面2.png" (triangular
// basket), each labelled with the dimensions of the form's table: a, b, c,
// d, DL1, DL2, DH, H1 and H2.
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

namespace {

constexpr int kW = 680, kH = 440;
const QColor kGiven(0x1d, 0x3a, 0x52), kDim(0xd0, 0x65, 0x1a), kGirder(0xe4, 0xee, 0xf6);

void Dimension(QPainter& p, QPointF a, QPointF b, const QString& label, QPointF textOffset)
{
    p.setPen(QPen(kDim, 1.5));
    p.drawLine(a, b);
    const QPointF d = b - a;
    const QPointF n = QPointF(-d.y(), d.x()) / std::max(1.0, std::hypot(d.x(), d.y())) * 5;
    p.drawLine(a - n, a + n);
    p.drawLine(b - n, b + n);
    p.drawText(QRectF((a + b) / 2 + textOffset - QPointF(30, 12), QSizeF(60, 24)), Qt::AlignCenter, label);
}

QImage Draw(bool rhombic)
{
    QImage image(kW, kH, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QFont f(QStringLiteral("Noto Sans CJK SC"));
    f.setPixelSize(16);
    p.setFont(f);
    // The cast girder on the left, the segment being cast on the right.
    const double deckY = 200, x0 = 60, xFront = 320, xSeg = 420, xEnd = 580;
    p.setPen(QPen(kGiven, 2));
    p.setBrush(kGirder);
    p.drawRect(QRectF(x0, deckY, xFront - x0, 110));
    QPainterPath seg;
    seg.moveTo(xSeg, deckY);
    seg.lineTo(xEnd, deckY);
    seg.lineTo(xEnd, deckY + 70);
    seg.lineTo(xSeg, deckY + 110);
    seg.closeSubpath();
    p.drawPath(seg);
    p.setBrush(Qt::NoBrush);
    // The main truss on the deck: rear anchor A, front support B, front node.
    const QPointF A(120, deckY), B(xFront - 20, deckY);
    p.setPen(QPen(kGiven, 3));
    QPointF load;
    if (!rhombic) {
        const QPointF C(xEnd, deckY), D(B.x(), deckY - 110);
        p.drawPolyline(QPolygonF({A, B, C, D, A}));
        p.drawLine(B, D);
        load = C;
        Dimension(p, {A.x(), deckY - 140}, {B.x(), deckY - 140}, QStringLiteral("a"), {0, -14});
        Dimension(p, {B.x(), deckY - 140}, {C.x(), deckY - 140}, QStringLiteral("b"), {0, -14});
        Dimension(p, {B.x() - 30, deckY}, {B.x() - 30, D.y()}, QStringLiteral("c"), {-14, 0});
    } else {
        const QPointF C(B.x(), deckY - 110), D(xEnd, deckY - 40);
        p.drawPolyline(QPolygonF({A, B, D, C, A}));
        p.drawLine(B, C);
        load = D;
        Dimension(p, {A.x(), deckY - 140}, {B.x(), deckY - 140}, QStringLiteral("a"), {0, -14});
        Dimension(p, {B.x(), deckY - 140}, {D.x(), deckY - 140}, QStringLiteral("b"), {0, -14});
        Dimension(p, {B.x() - 30, deckY}, {B.x() - 30, C.y()}, QStringLiteral("c"), {-14, 0});
        Dimension(p, {D.x() + 25, C.y()}, {D.x() + 25, D.y()}, QStringLiteral("d"), {16, 0});
    }
    // Front hangers down to the lower cross beam under the segment.
    p.setPen(QPen(kGiven, 2, Qt::DashLine));
    const double lowerY = deckY + 150;
    p.drawLine(QPointF(load.x() - 4, load.y()), QPointF(load.x() - 4, lowerY));
    p.setPen(QPen(kGiven, 3));
    p.drawLine(QPointF(xFront - 10, lowerY), QPointF(xEnd + 10, lowerY));
    Dimension(p, {B.x(), lowerY + 30}, {xSeg, lowerY + 30}, QStringLiteral("DL1"), {0, 16});
    Dimension(p, {xSeg, lowerY + 30}, {xEnd, lowerY + 30}, QStringLiteral("DL2"), {0, 16});
    Dimension(p, {xEnd + 30, load.y()}, {xEnd + 30, lowerY}, QStringLiteral("DH"), {20, 0});
    Dimension(p, {xSeg + 12, deckY}, {xSeg + 12, deckY + 110}, QStringLiteral("H1"), {18, 0});
    Dimension(p, {xEnd - 12, deckY}, {xEnd - 12, deckY + 70}, QStringLiteral("H2"), {-20, 0});
    p.setPen(kGiven);
    p.drawText(QRectF(0, 8, kW, 24), Qt::AlignCenter,
               rhombic ? QStringLiteral("菱形挂篮") : QStringLiteral("三角型挂篮"));
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: tarvola_basketpics <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    for (bool rhombic : {true, false}) {
        const QString file =
            QDir(folder).filePath(rhombic ? QStringLiteral("挂篮纵断面1.png") : QStringLiteral("挂篮纵断面2.png"));
        if (!Draw(rhombic).save(file, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", file.toLocal8Bit().constData());
            return 1;
        }
    }
    return 0;
}
