#pragma once
// The drawing surface of every renderer: a QPainter behind the small canvas
// vocabulary the renderers are written in (pen, brush and font with Windows
// colour values, MoveTo/LineTo, Arc with its bounding box and two rays,
// Polygon, TextOut anchored at the text's top-left corner).
#include "canvas/RasterLines.h"
#include "records/PubTypes.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QVector>

// Windows colour value 0x00BBGGRR <-> QColor.
QColor ColorFromTColor(TColor c);
// The painter's pen style of a canvas line style (psClear draws nothing).
Qt::PenStyle QtPenStyle(TLineStyle style);
TColor TColorFromColor(const QColor& c);

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clNone = 0x1FFFFFFF;

enum TBrushStyle
{
    bsSolid,
    bsClear,
    bsCross, // cross-hatched in the brush colour
};

enum TFontStyleBits
{
    fsBold = 1,
    fsItalic = 2,
    fsUnderline = 4,
    fsStrikeOut = 8,
};

// Raster mode of the pen: copy, not-xor (drawing twice restores the picture;
// raster images only) and black.
enum TPenMode
{
    pmCopy,
    pmNotXor,
    pmBlack,
};

struct TCanvasPen
{
    TColor Color = clBlack;
    int Width = 1;
    TLineStyle Style = psSolid;
    TPenMode Mode = pmCopy;
};

struct TCanvasBrush
{
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;
};

struct TCanvasFont
{
    QString Name = QStringLiteral("Noto Sans CJK SC");
    int Height = 12; // pixels: > 0 character cell height, < 0 character height
    int Style = 0;   // TFontStyleBits
    TColor Color = clBlack;
    int Orientation = 0; // tenths of a degree, counter-clockwise
};

class TCanvas
{
public:
    // Paints on `painter` (not owned); a null painter measures only.
    explicit TCanvas(QPainter* painter = nullptr);
    ~TCanvas();
    TCanvas(const TCanvas&) = default;
    TCanvas& operator=(const TCanvas&) = default;

    TCanvasPen Pen;
    TCanvasBrush Brush;
    TCanvasFont Font;

    // The painter, with the pen of the last line drawn (lines written
    // straight into the image leave the painter's pen as it was).
    QPainter* painter() const
    {
        syncPen();
        return m_painter;
    }
    QPoint PenPos() const { return m_penPos; }

    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void Rectangle(int x1, int y1, int x2, int y2);
    void Ellipse(int x1, int y1, int x2, int y2);
    void Polygon(const QVector<QPoint>& points);
    void Polyline(const QVector<QPoint>& points);
    // Arc of the ellipse in the box (x1,y1)-(x2,y2), counter-clockwise on the
    // screen from the ray through (x3,y3) to the ray through (x4,y4).
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    // Arc in the box from `startDeg` sweeping `sweepDeg` degrees, angles
    // counter-clockwise on the screen from the +x axis.
    void AngleArc(const QRectF& box, double startDeg, double sweepDeg);
    void TextOut(int x, int y, const QString& text);
    int TextWidth(const QString& text) const;
    int TextHeight(const QString& text) const;
    void StretchDraw(const QRect& rect, const QImage& image, bool smooth = false);

    QFont qfont() const;

private:
    QPen qpen() const;
    void applyBrush() const;
    void applyMode() const;
    // Whether the line to `to` can be written straight into the painter's
    // image (TRasterLines), and writes it if so.
    bool rasterLine(const QPoint& to);
    void syncPen() const;

    QPainter* m_painter;
    QPoint m_penPos;
    // The painter's image as thin lines are written into it: 0 not looked
    // at yet, 1 a 32-bit image, -1 another device.
    int m_rasterState = 0;
    TRasterLines m_raster{nullptr, 0, 0, 0, QRect()};
    TCanvasPen m_rasterPen;
    bool m_rasterPenSet = false;
    // The pen the painter should have: that of the last line written
    // straight into the image, not yet given to the painter.
    mutable bool m_penStale = false;
    mutable TCanvasPen m_stalePen;
};

// The canvas on which calculations measure texts before they draw them (no
// painter, so it only measures): one for every routine that lays out texts,
// one per thread. Routines that set its font restore it when done.
TCanvas& MeasuringCanvas();

// Restores the pen, brush and font of the canvas when it goes; with
// leaveBrushClear the restored brush is clear.
class TCanvasStateGuard
{
public:
    explicit TCanvasStateGuard(TCanvas& c, bool leaveBrushClear = false)
        : m_canvas(c), m_pen(c.Pen), m_brush(c.Brush), m_font(c.Font)
    {
        if (leaveBrushClear)
            m_brush.Style = bsClear;
    }
    ~TCanvasStateGuard()
    {
        m_canvas.Pen = m_pen;
        m_canvas.Brush = m_brush;
        m_canvas.Font = m_font;
    }
    TCanvasStateGuard(const TCanvasStateGuard&) = delete;
    TCanvasStateGuard& operator=(const TCanvasStateGuard&) = delete;

private:
    TCanvas& m_canvas;
    TCanvasPen m_pen;
    TCanvasBrush m_brush;
    TCanvasFont m_font;
};
