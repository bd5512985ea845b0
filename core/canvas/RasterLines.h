#pragma once
// Aliased lines one pixel wide drawn straight into a 32-bit image, pixel for
// pixel as Qt's raster engine draws one such line with a flat-capped pen
// (its cosmetic stroker: the same floating-point clipping to the image, the
// same 26.6 and 16.16 fixed-point stepping, the same dash stepping). A page
// of many lines of many pens spends most of its time in the painter's work
// on each call (pen state, stroker set-up, span blending); written here, a
// line costs what its pixels cost.
#include <QRect>

#include <cstdint>
#include <vector>

class TRasterLines
{
public:
    // An image of width × height pixels at `bits`, `stride` pixels a row.
    // Pixels outside `clip` are left as they are, without clipping the line
    // anew there (a painter's rectangular clip behaves so).
    TRasterLines(uint32_t* bits, int width, int height, int stride, const QRect& clip);

    // The colour (0xAARRGGBB, premultiplied; opaque here) and dash pattern
    // of the lines that follow: lengths of dashes and gaps in pixels, empty
    // for a solid line.
    void SetPen(uint32_t argb, const std::vector<double>& pattern);
    // The line from (x1, y1) to (x2, y2) in device pixels; a line whose
    // ends are one point draws nothing (the painter draws a point there).
    void DrawLine(double x1, double y1, double x2, double y2);

private:
    bool clipLine(double& x1, double& y1, double& x2, double& y2) const;
    void pixel(int x, int y);
    struct TDasher;

    uint32_t* m_bits;
    int m_stride;
    int m_clipLeft, m_clipTop, m_clipRight, m_clipBottom;
    double m_xmin, m_xmax, m_ymin, m_ymax;
    uint32_t m_color = 0xff000000;
    std::vector<int> m_pattern, m_reversePattern; // cumulative, 1/64 pixel
    int m_patternLength = 0;
};
