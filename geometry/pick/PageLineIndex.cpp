#include "pick/PageLineIndex.h"

#include "pagestore/PageLineStore.h"
#include "records/ObjectKinds.h"

#include <QHash>
#include <algorithm>
#include <bit>
#include <cmath>

namespace {
// An item spanning more cells than this goes to the list every query visits.
constexpr qsizetype kMaxCellsPerItem = 256;

bool IsFiniteBox(const TUserDefRect& b)
{
    return std::isfinite(b.Left) && std::isfinite(b.Right) && std::isfinite(b.Bottom) && std::isfinite(b.Top);
}

void Mix(uint64_t& h, uint64_t v)
{
    h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    h *= 0x100000001b3ULL;
}

void MixDouble(uint64_t& h, double d) { Mix(h, std::bit_cast<uint64_t>(d)); }

// The cell of coordinate v on an axis of n cells from v0, clamped to the axis
// (in floating point first, so far coordinates do not overflow).
int CellOf(double v, double v0, double cell, int n)
{
    return int(std::clamp(std::floor((v - v0) / cell), 0.0, double(n - 1)));
}
} // namespace

TUserDefRect GetLineSearchBox(const TLine& line)
{
    if (std::fabs(line.r) >= 1e-7) {
        const double r = std::fabs(line.r);
        return {line.po.X - r, line.po.Y - r, line.po.X + r, line.po.Y + r};
    }
    const TUserDefPoint3D &a = line.Points[0], &b = line.Points[1];
    return {std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X), std::max(a.Y, b.Y)};
}

bool IsBoxesMeet(const TUserDefRect& a, const TUserDefRect& b)
{
    return a.Left <= b.Right && b.Left <= a.Right && a.Bottom <= b.Top && b.Bottom <= a.Top;
}

TUserDefRect GrowBox(const TUserDefRect& box, double d)
{
    return {box.Left - d, box.Bottom - d, box.Right + d, box.Top + d};
}

TUserDefRect TBoxGrid::Extent() const { return {m_x0, m_y0, m_x0 + m_nx * m_cell, m_y0 + m_ny * m_cell}; }

void TBoxGrid::Clear() { *this = TBoxGrid(); }

void TBoxGrid::Build(const QList<TUserDefRect>& boxes)
{
    Clear();
    m_boxes = boxes;
    double l = 0, b = 0, r = 0, t = 0;
    qsizetype n = 0;
    for (const TUserDefRect& box : boxes) {
        if (!IsFiniteBox(box))
            continue;
        if (n == 0) {
            l = box.Left, b = box.Bottom, r = box.Right, t = box.Top;
        } else {
            l = std::min(l, box.Left), b = std::min(b, box.Bottom);
            r = std::max(r, box.Right), t = std::max(t, box.Top);
        }
        ++n;
    }
    for (int i = 0; i < boxes.size(); ++i)
        if (!IsFiniteBox(boxes[i]))
            m_wide.append(i);
    if (n == 0)
        return;
    // About one cell per item, at most a few cells per item in all.
    const double w = r - l, h = t - b;
    double cell = std::sqrt(w * h / double(n));
    if (!(cell > 0))
        cell = std::max(w, h) / double(n);
    if (!(cell > 0))
        cell = 1;
    const double maxCells = 4.0 * double(n) + 64;
    while ((std::floor(w / cell) + 1) * (std::floor(h / cell) + 1) > maxCells)
        cell *= 1.5;
    m_x0 = l, m_y0 = b, m_cell = cell;
    m_nx = int(std::floor(w / cell)) + 1;
    m_ny = int(std::floor(h / cell)) + 1;
    auto range = [&](const TUserDefRect& box, int& x0, int& x1, int& y0, int& y1) {
        x0 = CellOf(box.Left, m_x0, m_cell, m_nx);
        x1 = CellOf(box.Right, m_x0, m_cell, m_nx);
        y0 = CellOf(box.Bottom, m_y0, m_cell, m_ny);
        y1 = CellOf(box.Top, m_y0, m_cell, m_ny);
    };
    QList<int> count(qsizetype(m_nx) * m_ny + 1, 0);
    QList<bool> wide(boxes.size(), false);
    for (int i = 0; i < boxes.size(); ++i) {
        if (!IsFiniteBox(boxes[i]))
            continue;
        int x0, x1, y0, y1;
        range(boxes[i], x0, x1, y0, y1);
        if (qsizetype(x1 - x0 + 1) * (y1 - y0 + 1) > kMaxCellsPerItem) {
            wide[i] = true;
            m_wide.append(i);
            continue;
        }
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                ++count[qsizetype(y) * m_nx + x];
    }
    std::sort(m_wide.begin(), m_wide.end());
    m_cellStart.resize(count.size() + 1);
    m_cellStart[0] = 0;
    for (qsizetype c = 0; c < count.size(); ++c)
        m_cellStart[c + 1] = m_cellStart[c] + count[c];
    m_items.resize(m_cellStart.last());
    QList<int> fill(m_cellStart.begin(), m_cellStart.end() - 1);
    for (int i = 0; i < boxes.size(); ++i) {
        if (wide[i] || !IsFiniteBox(boxes[i]))
            continue;
        int x0, x1, y0, y1;
        range(boxes[i], x0, x1, y0, y1);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                m_items[fill[qsizetype(y) * m_nx + x]++] = i;
    }
}

QList<int> TBoxGrid::Near(const TUserDefRect& box) const
{
    QList<int> out;
    for (int i : m_wide)
        if (!IsFiniteBox(m_boxes[i]) || IsBoxesMeet(m_boxes[i], box))
            out.append(i);
    if (m_nx > 0 && IsFiniteBox(box) && box.Right >= m_x0 && box.Top >= m_y0 && box.Left <= m_x0 + m_nx * m_cell &&
        box.Bottom <= m_y0 + m_ny * m_cell) {
        const int x0 = CellOf(box.Left, m_x0, m_cell, m_nx);
        const int x1 = CellOf(box.Right, m_x0, m_cell, m_nx);
        const int y0 = CellOf(box.Bottom, m_y0, m_cell, m_ny);
        const int y1 = CellOf(box.Top, m_y0, m_cell, m_ny);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const qsizetype c = qsizetype(y) * m_nx + x;
                for (int k = m_cellStart[c]; k < m_cellStart[c + 1]; ++k)
                    if (IsBoxesMeet(m_boxes[m_items[k]], box))
                        out.append(m_items[k]);
            }
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

uint64_t GetLinesFingerprint(const TLines& lines)
{
    uint64_t h = 0xcbf29ce484222325ULL;
    const int n = GetLinesLastIndex(lines);
    Mix(h, uint64_t(n));
    Mix(h, uint64_t(uint32_t(lines.LineGroupNumber)));
    for (int i = 1; i <= n; ++i) {
        const TLine& l = lines.Lines[i];
        MixDouble(h, l.Points[0].X);
        MixDouble(h, l.Points[0].Y);
        MixDouble(h, l.Points[1].X);
        MixDouble(h, l.Points[1].Y);
        MixDouble(h, l.po.X);
        MixDouble(h, l.po.Y);
        MixDouble(h, l.r);
        Mix(h, (uint64_t(uint32_t(l.LineGroupXh)) << 32) | uint32_t(l.LineGroupUseType));
        Mix(h, (uint64_t(uint32_t(l.tag1)) << 32) | uint64_t(l.lsDeleted));
        // Of the property texts only those the snap sets read: the main
        // points of transition-curve leader lines.
        if (l.LineGroupUseType == kCompoundLineKind)
            Mix(h, uint64_t(qHash(l.lineStr)));
    }
    return h;
}

bool TPageLineIndex::Refresh(const TLines& lines)
{
    const uint64_t f = GetLinesFingerprint(lines);
    const int n = GetLinesLastIndex(lines);
    if (f == m_fingerprint && n == m_count)
        return false;
    // Item 0 stands for the unused element 0: a box without coordinates, so
    // it does not widen the grid; queries drop it.
    const double nan = std::nan("");
    QList<TUserDefRect> boxes(n + 1, TUserDefRect(nan, nan, nan, nan));
    for (int i = 1; i <= n; ++i)
        boxes[i] = GetLineSearchBox(lines.Lines[i]);
    m_grid.Build(boxes);
    m_fingerprint = f;
    m_count = n;
    return true;
}

QList<int> TPageLineIndex::LinesNear(const TUserDefRect& box) const
{
    QList<int> out = m_grid.Near(box);
    out.removeAll(0);
    return out;
}

QList<int> TPageLineIndex::LinesNear(const TUserDefPoint& p, double d) const
{
    return LinesNear(TUserDefRect(p.X - d, p.Y - d, p.X + d, p.Y + d));
}

namespace {
TPageLineIndex& StoreIndex()
{
    static TPageLineIndex index;
    return index;
}
} // namespace

const TPageLineIndex& MylinesIndex()
{
    StoreIndex().Refresh(Mylines());
    return StoreIndex();
}

const TPageLineIndex& MylinesIndexAsBuilt() { return StoreIndex(); }

TLineCandidates MylinesLineCandidates()
{
    return [](const TUserDefRect& box) { return MylinesIndex().LinesNear(box); };
}
