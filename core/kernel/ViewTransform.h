#pragma once
// The view of a drawing window kept in a page's view record (a TLine used as
// a record): Points[0].X/Y = drawing point of the bottom-left pixel (X0, Y0),
// Points[0].Z = drawing units per pixel (0: not set yet), tag1/tag2 = width
// and height of the surface in pixels, Points[1] = drawing point of the
// top-right pixel, po = origin saved when a pan begins. Screen y grows
// downwards; the transform has no rotation.
#include "records/DrawContext.h"
#include "records/PubTypes.h"

#include <functional>

class TViewTransform
{
public:
    explicit TViewTransform(TLine& view) : m_v(view) {}

    double X0() const { return m_v.Points[0].X; }
    double Y0() const { return m_v.Points[0].Y; }
    double Scale() const { return m_v.Points[0].Z; }
    int Width() const { return m_v.tag1; }
    int Height() const { return m_v.tag2; }
    void SetSurface(int w, int h)
    {
        m_v.tag1 = w;
        m_v.tag2 = h;
    }
    void SetView(double x0, double y0, double scale);

    // Forward transforms return 0 while the scale is 0.
    double CalcuXPosition(double x) const;
    double CalcuYPosition(double y) const;
    double ReCalcuXPosition(double x) const;
    double ReCalcuYPosition(double y) const;
    TUserDefPoint userToViewer(const TUserDefPoint& p) const;
    TUserDefPoint GetUserPoint(const TUserDefPoint& p) const;
    // Both screen coordinates rounded, halves to even.
    QPoint UserToViewerInteger(const TUserDefPoint& p) const;
    // Drawing units of n pixels and back; a scale of 0 counts as 1.
    double PixelsToUser(double n) const;
    double UserToPixels(double length) const;

    // Fits the view to the extents (none: the identity view) on a surface of
    // w x h pixels, without margin.
    void ZoomAll(const TUserDefRect* extents, int w, int h);
    // One wheel step about the screen point (scale x0.9 in, x1.1 out); the
    // drawing point under it stays there. False (view unchanged) when zooming
    // in would make one pixel less than 1e-4 drawing units.
    bool MagnifyOnMouseWheel(const QPointF& p, bool isMagnify);
    // Scales about the centre of the surface (the zoom commands).
    void ZoomAboutCentre(double factor);
    // Pan drag: BeginPan saves the origin, PanTo moves it by the mouse's way
    // from the anchor.
    void BeginPan();
    void PanTo(const QPointF& anchor, const QPointF& mouse);
    // Points[1] := drawing point of the pixel (width, 0).
    void UpdateVisibleCorner();
    // The drawing context that renderers read.
    void ApplyTo(TDrawContext& ctx) const;

private:
    TLine& m_v;
};

// Bounding box of lines 1..n of a line store; false when it holds none.
bool GetLinesExtents(const TLines& store, TUserDefRect& extents);

// The store indices (ascending) of the lines whose box may meet a drawing
// box: a spatial index of the store lets the hit tests below look only at
// those; without one every line is tested.
using TLineCandidates = std::function<QList<int>(const TUserDefRect& box)>;
// Hit test with 10 pixels tolerance (double click, default click): the index
// of the stored line nearest to the screen point within the tolerance (the
// last stored one among equally near lines), 0 for none. Deleted and hidden
// lines are not excluded.
int MouseOnLineEx(const TLines& store, const TViewTransform& view, const QPointF& screen,
                  const TLineCandidates& candidates = {});
// Hit test with 3 pixels tolerance (selection and edit picks); skips deleted
// and hidden (tag1 999) lines. `pageExtents` is the cached box of the store,
// recomputed when a component is above 1e20.
int MouseOnLine(const TLines& store, const TViewTransform& view, const QPointF& screen, TUserDefRect& pageExtents,
                const TLineCandidates& candidates = {});
