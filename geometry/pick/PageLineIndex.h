#pragma once
// Spatial look-up over the lines of a page, so that picks and snaps on a
// large page look only at the lines near a point instead of scanning the
// whole page.
//
// TBoxGrid is a uniform grid over the bounding boxes of numbered items (lines
// or points): about one cell per item; an item is entered in every cell its
// box meets, unless it spans very many cells, in which case it is kept in a
// short list that every query visits. Queries return item numbers in
// ascending order, so callers keep the store order the searches are defined
// by.
//
// TPageLineIndex holds a grid over a line array together with a fingerprint
// of what the page's searches depend on (geometry, kinds, flags, property
// text); Refresh rebuilds the grid only when the fingerprint changed.
#include "kernel/ViewTransform.h"
#include "records/PubTypes.h"

#include <QList>
#include <cstdint>

class TBoxGrid
{
public:
    // Items are numbered by their position in `boxes`; a box with a
    // coordinate that is not finite is visited by every query.
    void Build(const QList<TUserDefRect>& boxes);
    void Clear();
    // Items whose box meets `box`, ascending.
    QList<int> Near(const TUserDefRect& box) const;
    qsizetype Size() const { return m_boxes.size(); }
    const TUserDefRect& Box(int item) const { return m_boxes.at(item); }
    // The box the grid covers and the side of a cell (0 when empty).
    TUserDefRect Extent() const;
    double CellSize() const { return m_nx > 0 ? m_cell : 0; }

private:
    QList<TUserDefRect> m_boxes;
    QList<int> m_cellStart; // CSR: items of cell c are m_items[m_cellStart[c] .. m_cellStart[c + 1])
    QList<int> m_items;
    QList<int> m_wide; // items visited by every query
    double m_x0 = 0, m_y0 = 0, m_cell = 1;
    int m_nx = 0, m_ny = 0;
};

// The box of a line: its two ends for a straight line, the whole circle for
// an arc (a box that holds every point of the line).
TUserDefRect GetLineSearchBox(const TLine& line);
// Whether two boxes meet (touching counts).
bool IsBoxesMeet(const TUserDefRect& a, const TUserDefRect& b);
// The box grown by d on every side.
TUserDefRect GrowBox(const TUserDefRect& box, double d);

class TPageLineIndex
{
public:
    // Rebuilds the grid when `lines` differ from what it was built from;
    // true when it was rebuilt.
    bool Refresh(const TLines& lines);
    // Store indices (1-based) of the lines whose box meets `box`, ascending.
    // Indices beyond the array the grid was built from are never returned.
    QList<int> LinesNear(const TUserDefRect& box) const;
    QList<int> LinesNear(const TUserDefPoint& p, double d) const;
    uint64_t Fingerprint() const { return m_fingerprint; }
    TUserDefRect Extent() const { return m_grid.Extent(); }
    double CellSize() const { return m_grid.CellSize(); }
    int LineCount() const { return m_count; }

private:
    TBoxGrid m_grid;
    uint64_t m_fingerprint = 0;
    int m_count = -1;
};

// Fingerprint of lines 1..LineNumber of an array: the geometry, group, kind,
// hidden and deleted marks of every line and the property text of the lines
// whose text the snap sets read. Equal arrays give equal fingerprints.
uint64_t GetLinesFingerprint(const TLines& lines);

// The index of the page line store, brought up to date with the store.
const TPageLineIndex& MylinesIndex();
// The index as last brought up to date, without looking at the store (for
// the mouse-move path, which the one-second snap job keeps current).
const TPageLineIndex& MylinesIndexAsBuilt();
// The hit tests' look-up of the page store's lines (MouseOnLine).
TLineCandidates MylinesLineCandidates();
