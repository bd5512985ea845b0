#include "Canvas.h"

#include <QFontMetrics>
#include <QPaintEngine>

#include <algorithm>
#include <cmath>

QColor ColorFromTColor(TColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

TColor TColorFromColor(const QColor& c) { return TColor(c.red() | (c.green() << 8) | (c.blue() << 16)); }

TCanvas::TCanvas(QPainter* painter) : m_painter(painter) {}

TCanvas::~TCanvas() { syncPen(); }

TCanvas& MeasuringCanvas()
{
    thread_local TCanvas canvas;
    return canvas;
}

void TCanvas::applyMode() const
{
    const bool xorMode =
        Pen.Mode == pmNotXor && m_painter->paintEngine() && m_painter->paintEngine()->type() == QPaintEngine::Raster;
    const QPainter::CompositionMode mode =
        xorMode ? QPainter::RasterOp_NotSourceXorDestination : QPainter::CompositionMode_SourceOver;
    if (m_painter->compositionMode() != mode)
        m_painter->setCompositionMode(mode);
}

Qt::PenStyle QtPenStyle(TLineStyle style)
{
    switch (style) {
    case psDash: return Qt::DashLine;
    case psDot: return Qt::DotLine;
    case psDashDot: return Qt::DashDotLine;
    case psDashDotDot: return Qt::DashDotDotLine;
    case psClear: return Qt::NoPen;
    default: return Qt::SolidLine;
    }
}

namespace {
const QPen& MakePen(const TCanvasPen& Pen, QPen& pen)
{
    // Built in one go: each setter of a fresh pen would copy its data again.
    pen = QPen(QBrush(ColorFromTColor(Pen.Mode == pmBlack ? clBlack : Pen.Color)), Pen.Width < 1 ? 1 : Pen.Width,
               QtPenStyle(Pen.Style), Qt::FlatCap, Qt::BevelJoin);
    return pen;
}
// Gives the painter the canvas pen. The painter keeps its pen when it
// already is the pen last made for these canvas values (painters share the
// pen's data then, which makes the comparison cheap): a line drawn after
// another of the same pen builds no pen.
void ApplyPen(QPainter* painter, const TCanvasPen& Pen)
{
    // One thread-local record: each such variable of a shared library costs
    // a look-up of its own on every line.
    struct TLastPen
    {
        QPen Pen;
        TCanvasPen Values;
        bool Made = false;
    };
    thread_local TLastPen last;
    const TCanvasPen& v = last.Values;
    const bool sameValues = last.Made && v.Color == Pen.Color && v.Width == Pen.Width && v.Style == Pen.Style &&
                            (v.Mode == pmBlack) == (Pen.Mode == pmBlack);
    if (sameValues && painter->pen() == last.Pen)
        return;
    if (!sameValues) {
        MakePen(Pen, last.Pen);
        last.Values = Pen;
        last.Made = true;
    }
    painter->setPen(last.Pen);
}
} // namespace

void TCanvas::syncPen() const
{
    if (!m_penStale || !m_painter)
        return;
    m_penStale = false;
    ApplyPen(m_painter, m_stalePen);
}

namespace {
std::vector<double> PatternOf(Qt::PenStyle style)
{
    std::vector<double> v;
    for (double d : QPen(QBrush(Qt::black), 1, style).dashPattern())
        v.push_back(d);
    return v;
}

// The dash pattern of a one-pixel pen of each style, in pixels.
const std::vector<double>& DashPattern(TLineStyle style)
{
    static const std::vector<double> kPatterns[] = {
        {}, PatternOf(Qt::DashLine), PatternOf(Qt::DotLine), PatternOf(Qt::DashDotLine), PatternOf(Qt::DashDotDotLine)};
    switch (style) {
    case psDash: return kPatterns[1];
    case psDot: return kPatterns[2];
    case psDashDot: return kPatterns[3];
    case psDashDotDot: return kPatterns[4];
    default: return kPatterns[0];
    }
}
} // namespace

bool TCanvas::rasterLine(const QPoint& to)
{
    // Only what the painter would draw with its fast one-pixel lines, in
    // the very pixels: a 32-bit raster image, no transform, no clip, no
    // antialiasing, the plain composition, full opacity, a pen that draws.
    if (m_rasterState == 0) {
        m_rasterState = -1;
        QPaintDevice* device = m_painter->device();
        if (device && device->devType() == QInternal::Image && m_painter->paintEngine() &&
            m_painter->paintEngine()->type() == QPaintEngine::Raster) {
            QImage* image = static_cast<QImage*>(device);
            if ((image->format() == QImage::Format_RGB32 || image->format() == QImage::Format_ARGB32_Premultiplied) &&
                image->devicePixelRatio() == 1) {
                m_raster = TRasterLines(reinterpret_cast<uint32_t*>(image->bits()), image->width(), image->height(),
                                        int(image->bytesPerLine() / 4), image->rect());
                m_rasterState = 1;
            }
        }
    }
    if (m_rasterState != 1 || Pen.Width > 1 || Pen.Mode == pmNotXor || Pen.Style == psClear || to == m_penPos)
        return false;
    if (m_painter->compositionMode() != QPainter::CompositionMode_SourceOver ||
        m_painter->testRenderHint(QPainter::Antialiasing) || m_painter->hasClipping() || m_painter->opacity() != 1 ||
        m_painter->viewTransformEnabled() ||
        (m_painter->worldMatrixEnabled() && m_painter->worldTransform().type() != QTransform::TxNone))
        return false;
    const bool samePen = m_rasterPenSet && m_rasterPen.Color == Pen.Color && m_rasterPen.Style == Pen.Style &&
                         (m_rasterPen.Mode == pmBlack) == (Pen.Mode == pmBlack);
    if (!samePen) {
        // 0x00BBGGRR as the opaque 0xAARRGGBB the image holds.
        const TColor c = Pen.Mode == pmBlack ? clBlack : Pen.Color;
        m_raster.SetPen(0xff000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu),
                        DashPattern(Pen.Style));
        m_rasterPen = Pen;
        m_rasterPenSet = true;
    }
    m_raster.DrawLine(m_penPos.x(), m_penPos.y(), to.x(), to.y());
    m_penStale = true;
    m_stalePen = Pen;
    return true;
}

QPen TCanvas::qpen() const
{
    QPen pen;
    return MakePen(Pen, pen);
}

void TCanvas::applyBrush() const
{
    if (!m_painter)
        return;
    if (Brush.Style == bsClear)
        m_painter->setBrush(Qt::NoBrush);
    else if (Brush.Style == bsCross)
        m_painter->setBrush(QBrush(ColorFromTColor(Brush.Color), Qt::CrossPattern));
    else
        m_painter->setBrush(ColorFromTColor(Brush.Color));
}

QFont TCanvas::qfont() const
{
    QFont f(Font.Name);
    // A positive height is the character cell (ascent + descent), a negative
    // one the character height (the em), as the renderers' font heights mean.
    // A height beyond any device (a stored size turned huge by the view's
    // scale) is drawn at the largest size, not as a glyph bigger than any
    // sheet.
    constexpr double kLargestPixels = 100000;
    double pixels;
    if (Font.Height < 0) {
        pixels = -double(Font.Height);
    } else {
        // Em per cell of the font, measured once per font name.
        thread_local QString lastName;
        thread_local double emPerCell = 0;
        if (emPerCell == 0 || lastName != Font.Name) {
            QFont ref(Font.Name);
            ref.setPixelSize(1000);
            const QFontMetricsF fm(ref);
            const double cell = fm.ascent() + fm.descent();
            emPerCell = cell > 0 ? 1000.0 / cell : 1.0;
            lastName = Font.Name;
        }
        pixels = std::round(Font.Height * emPerCell);
    }
    f.setPixelSize(int(std::clamp(pixels, 1.0, kLargestPixels)));
    f.setBold(Font.Style & fsBold);
    f.setItalic(Font.Style & fsItalic);
    f.setUnderline(Font.Style & fsUnderline);
    f.setStrikeOut(Font.Style & fsStrikeOut);
    return f;
}

void TCanvas::MoveTo(int x, int y) { m_penPos = {x, y}; }

void TCanvas::LineTo(int x, int y)
{
    if (m_painter && rasterLine(QPoint(x, y))) {
        m_penPos = {x, y};
        return;
    }
    if (m_painter) {
        m_penStale = false;
        applyMode();
        ApplyPen(m_painter, Pen);
        const QPoint to(x, y);
        if (to != m_penPos) {
            m_painter->drawLine(m_penPos, to);
        } else if (m_painter->paintEngine() && m_painter->paintEngine()->type() == QPaintEngine::Raster) {
            // Smaller than a pixel: a thin pen covers that one pixel, a wider
            // flat-capped one nothing, as the raster engine draws such a line.
            if (m_painter->pen().widthF() < 2)
                m_painter->drawPoint(to);
        } else {
            m_painter->drawLine(m_penPos, to);
        }
    }
    m_penPos = {x, y};
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    if (!m_painter)
        return;
    applyMode();
    m_painter->setPen(qpen());
    m_penStale = false;
    applyBrush();
    m_painter->drawRect(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)));
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    if (!m_painter)
        return;
    applyMode();
    m_painter->setPen(qpen());
    m_penStale = false;
    applyBrush();
    m_painter->drawEllipse(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)));
}

void TCanvas::Polygon(const QVector<QPoint>& points)
{
    if (!m_painter || points.isEmpty())
        return;
    applyMode();
    m_painter->setPen(qpen());
    m_penStale = false;
    applyBrush();
    m_painter->drawPolygon(points.constData(), int(points.size()));
}

void TCanvas::Polyline(const QVector<QPoint>& points)
{
    if (!m_painter || points.isEmpty())
        return;
    applyMode();
    m_painter->setPen(qpen());
    m_penStale = false;
    m_painter->drawPolyline(points.constData(), int(points.size()));
    m_penPos = points.last();
}

void TCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    const QRectF box(QPointF(x1, y1), QPointF(x2, y2));
    const QPointF c = box.center();
    // Screen angles, counter-clockwise from +x (screen y points down).
    const double a1 = std::atan2(c.y() - y3, x3 - c.x()) * 180 / M_PI;
    const double a2 = std::atan2(c.y() - y4, x4 - c.x()) * 180 / M_PI;
    double sweep = a2 - a1;
    while (sweep <= 0)
        sweep += 360;
    AngleArc(box, a1, sweep);
}

void TCanvas::AngleArc(const QRectF& box, double startDeg, double sweepDeg)
{
    if (!m_painter)
        return;
    applyMode();
    m_painter->setPen(qpen());
    m_penStale = false;
    m_painter->setBrush(Qt::NoBrush);
    m_painter->drawArc(box, int(std::lround(startDeg * 16)), int(std::lround(sweepDeg * 16)));
}

void TCanvas::TextOut(int x, int y, const QString& text)
{
    if (!m_painter)
        return;
    // The pen the text leaves behind (restored) is that of the last line.
    syncPen();
    const QFont f = qfont();
    const QFontMetrics fm(f);
    m_painter->save();
    m_painter->setFont(f);
    m_painter->translate(x, y);
    if (Font.Orientation != 0)
        m_painter->rotate(-Font.Orientation / 10.0);
    if (Brush.Style != bsClear) {
        m_painter->fillRect(QRect(0, 0, fm.horizontalAdvance(text), fm.height()), ColorFromTColor(Brush.Color));
    }
    m_painter->setPen(ColorFromTColor(Font.Color));
    // Anchored at the top-left corner of the text cell.
    m_painter->drawText(QPoint(0, fm.ascent()), text);
    m_painter->restore();
}

int TCanvas::TextWidth(const QString& text) const { return QFontMetrics(qfont()).horizontalAdvance(text); }

int TCanvas::TextHeight(const QString& text) const
{
    Q_UNUSED(text);
    return QFontMetrics(qfont()).height();
}

void TCanvas::StretchDraw(const QRect& rect, const QImage& image, bool smooth)
{
    if (!m_painter || image.isNull())
        return;
    m_painter->save();
    m_painter->setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    m_painter->drawImage(rect, image);
    m_painter->restore();
}
