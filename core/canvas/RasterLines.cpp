#include "canvas/RasterLines.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace {
// 26.6 fixed point of a device coordinate, truncated as the engine does.
int To26Dot6(double v) { return static_cast<int>(v * 64.); }
} // namespace

// The dash state along one line: the pattern's place in 1/64 pixel and the
// dash it is in; a line drawn from its end (swapped) walks the pattern
// backwards.
struct TRasterLines::TDasher
{
    const std::vector<int>* pattern;
    int length;
    int offset;
    int index = 0;
    int on;

    TDasher(const TRasterLines& r, bool reverse, int start, int stop) : length(r.m_patternLength)
    {
        if (length == 0) {
            pattern = nullptr;
            offset = 0;
            on = 1;
            return;
        }
        const int delta = stop - start;
        if (reverse) {
            pattern = &r.m_reversePattern;
            offset = length - delta - ((start & 63) - 32);
            on = 0;
        } else {
            pattern = &r.m_pattern;
            offset = -((start & 63) - 32);
            on = 1;
        }
        offset %= length;
        if (offset < 0)
            offset += length;
        const int size = int(pattern->size());
        while (index < size - 1 && offset >= (*pattern)[size_t(index)])
            ++index;
    }
    bool On() const { return pattern == nullptr || ((index + on) & 1) != 0; }
    void Adjust()
    {
        if (pattern == nullptr)
            return;
        offset += 64;
        if (offset >= (*pattern)[size_t(index)]) {
            ++index;
            index %= int(pattern->size());
        }
        offset %= length;
    }
};

TRasterLines::TRasterLines(uint32_t* bits, int width, int height, int stride, const QRect& clip)
    : m_bits(bits), m_stride(stride)
{
    const QRect c = clip & QRect(0, 0, width, height);
    m_clipLeft = c.left();
    m_clipTop = c.top();
    m_clipRight = c.right();
    m_clipBottom = c.bottom();
    // The lines are clipped to the image a pixel around it, whatever the
    // pixels' clip, so that a line is the same pixels in any clip.
    m_xmin = -1;
    m_xmax = width - 1 + 2;
    m_ymin = -1;
    m_ymax = height - 1 + 2;
}

void TRasterLines::SetPen(uint32_t argb, const std::vector<double>& pattern)
{
    m_color = argb;
    m_pattern.clear();
    m_reversePattern.clear();
    m_patternLength = 0;
    if (pattern.empty() || pattern.size() > 1024)
        return;
    int sum = 0;
    for (double v : pattern) {
        sum += static_cast<int>(std::clamp(v * 64, 1., 65536.));
        m_pattern.push_back(sum);
    }
    sum = 0;
    for (auto it = pattern.rbegin(); it != pattern.rend(); ++it) {
        sum += static_cast<int>(std::clamp(*it * 64, 1., 65536.));
        m_reversePattern.push_back(sum);
    }
    m_patternLength = sum;
}

bool TRasterLines::clipLine(double& x1, double& y1, double& x2, double& y2) const
{
    // Rough clipping in floating point, in the engine's order of the sides
    // (the pixels of a clipped line follow from these very numbers).
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
        return true;
    if (x1 < m_xmin) {
        if (x2 <= m_xmin)
            return true;
        y1 += (y2 - y1) / (x2 - x1) * (m_xmin - x1);
        x1 = m_xmin;
    } else if (x1 > m_xmax) {
        if (x2 >= m_xmax)
            return true;
        y1 += (y2 - y1) / (x2 - x1) * (m_xmax - x1);
        x1 = m_xmax;
    }
    if (x2 < m_xmin) {
        y2 += (y2 - y1) / (x2 - x1) * (m_xmin - x2);
        x2 = m_xmin;
    } else if (x2 > m_xmax) {
        y2 += (y2 - y1) / (x2 - x1) * (m_xmax - x2);
        x2 = m_xmax;
    }
    if (y1 < m_ymin) {
        if (y2 <= m_ymin)
            return true;
        x1 += (x2 - x1) / (y2 - y1) * (m_ymin - y1);
        y1 = m_ymin;
    } else if (y1 > m_ymax) {
        if (y2 >= m_ymax)
            return true;
        x1 += (x2 - x1) / (y2 - y1) * (m_ymax - y1);
        y1 = m_ymax;
    }
    if (y2 < m_ymin) {
        x2 += (x2 - x1) / (y2 - y1) * (m_ymin - y2);
        y2 = m_ymin;
    } else if (y2 > m_ymax) {
        x2 += (x2 - x1) / (y2 - y1) * (m_ymax - y2);
        y2 = m_ymax;
    }
    return false;
}

inline void TRasterLines::pixel(int x, int y)
{
    if (x < m_clipLeft || x > m_clipRight || y < m_clipTop || y > m_clipBottom)
        return;
    m_bits[qsizetype(y) * m_stride + x] = m_color;
}

void TRasterLines::DrawLine(double rx1, double ry1, double rx2, double ry2)
{
    if (rx1 == rx2 && ry1 == ry2)
        return;
    if (clipLine(rx1, ry1, rx2, ry2))
        return;
    int x1 = To26Dot6(rx1), y1 = To26Dot6(ry1), x2 = To26Dot6(rx2), y2 = To26Dot6(ry2);
    const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
    if (dx < dy) {
        // Steep: one pixel a row, x stepped in 16.16.
        bool swapped = false;
        if (y1 > y2) {
            swapped = true;
            std::swap(y1, y2);
            std::swap(x1, x2);
        }
        const int64_t xinc = int64_t(x2 - x1) * (1 << 16) / (y2 - y1);
        int64_t x = int64_t(x1) * (1 << 10);
        int y = (y1 + 32) >> 6;
        const int ys = (y2 + 32) >> 6;
        const int round = xinc > 0 ? 32 : 0;
        if (y == ys)
            return;
        x += ((y * (1 << 6)) + round - y1) * xinc >> 6;
        TDasher dasher(*this, swapped, y * (1 << 6), ys * (1 << 6));
        do {
            if (dasher.On())
                pixel(int(x >> 16), y);
            dasher.Adjust();
            x += xinc;
        } while (++y < ys);
    } else {
        // Flat: one pixel a column, y stepped in 16.16.
        if (dx == 0)
            return;
        bool swapped = false;
        if (x1 > x2) {
            swapped = true;
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        const int64_t yinc = int64_t(y2 - y1) * (1 << 16) / (x2 - x1);
        int64_t y = int64_t(y1) * (1 << 10);
        int x = (x1 + 32) >> 6;
        const int xs = (x2 + 32) >> 6;
        const int round = yinc > 0 ? 32 : 0;
        if (x == xs)
            return;
        y += ((x * (1 << 6)) + round - x1) * yinc >> 6;
        TDasher dasher(*this, swapped, x * (1 << 6), xs * (1 << 6));
        do {
            if (dasher.On())
                pixel(x, int(y >> 16));
            dasher.Adjust();
            y += yinc;
        } while (++x < xs);
    }
}
