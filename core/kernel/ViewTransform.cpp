#include "ViewTransform.h"

#include "kernel/LineMeasure.h"
#include "kernel/LineTests.h"
#include "records/GEOUnit.h"
#include "records/NumberText.h"

#include <cmath>

void TViewTransform::SetView(double x0, double y0, double scale)
{
    m_v.Points[0].X = x0;
    m_v.Points[0].Y = y0;
    m_v.Points[0].Z = scale;
}

double TViewTransform::CalcuXPosition(double x) const { return Scale() == 0 ? 0 : (x - X0()) / Scale(); }

double TViewTransform::CalcuYPosition(double y) const { return Scale() == 0 ? 0 : Height() - (y - Y0()) / Scale(); }

double TViewTransform::ReCalcuXPosition(double x) const { return x * Scale() + X0(); }

double TViewTransform::ReCalcuYPosition(double y) const { return (Height() - y) * Scale() + Y0(); }

TUserDefPoint TViewTransform::userToViewer(const TUserDefPoint& p) const
{
    return {CalcuXPosition(p.X), CalcuYPosition(p.Y)};
}

TUserDefPoint TViewTransform::GetUserPoint(const TUserDefPoint& p) const
{
    return {ReCalcuXPosition(p.X), ReCalcuYPosition(p.Y)};
}

QPoint TViewTransform::UserToViewerInteger(const TUserDefPoint& p) const
{
    const TUserDefPoint s = userToViewer(p);
    return {int(RoundHalfEven(s.X)), int(RoundHalfEven(s.Y))};
}

double TViewTransform::PixelsToUser(double n) const { return n * (Scale() == 0 ? 1 : Scale()); }

double TViewTransform::UserToPixels(double length) const { return length / (Scale() == 0 ? 1 : Scale()); }

void TViewTransform::ZoomAll(const TUserDefRect* e, int w, int h)
{
    SetSurface(w, h);
    if (!e || w <= 0 || h <= 0) {
        SetView(0, 0, 1);
        return;
    }
    const double a = (e->Right - e->Left) / w;
    const double b = (e->Top - e->Bottom) / h;
    double scale = a > b ? a : b;
    if (!(scale > 0))
        scale = 1; // a single point: keep a usable scale
    if (a >= b)
        SetView(e->Left, (e->Bottom + e->Top) / 2 - scale * (h / 2), scale);
    else
        SetView((e->Left + e->Right) / 2 - scale * (w / 2), e->Bottom, scale);
}

bool TViewTransform::MagnifyOnMouseWheel(const QPointF& p, bool isMagnify)
{
    if (isMagnify && Scale() < 1e-4)
        return false;
    const TUserDefPoint u = GetUserPoint(p);
    const double scale = Scale() * (isMagnify ? 0.9 : 1.1);
    SetView(u.X - p.x() * scale, u.Y - scale * (Height() - p.y()), scale);
    return true;
}

void TViewTransform::ZoomAboutCentre(double factor)
{
    const QPointF c(Width() / 2, Height() / 2);
    const TUserDefPoint u = GetUserPoint(c);
    const double scale = Scale() * factor;
    SetView(u.X - c.x() * scale, u.Y - scale * (Height() - c.y()), scale);
}

void TViewTransform::BeginPan() { m_v.po = {X0(), Y0()}; }

void TViewTransform::PanTo(const QPointF& anchor, const QPointF& mouse)
{
    SetView(m_v.po.X - (mouse.x() - anchor.x()) * Scale(), m_v.po.Y + (mouse.y() - anchor.y()) * Scale(), Scale());
}

void TViewTransform::UpdateVisibleCorner()
{
    const TUserDefPoint c = GetUserPoint(QPointF(Width(), 0));
    m_v.Points[1].X = c.X;
    m_v.Points[1].Y = c.Y;
}

void TViewTransform::ApplyTo(TDrawContext& ctx) const
{
    ctx.X0 = X0();
    ctx.Y0 = Y0();
    ctx.Scale = Scale() == 0 ? 1 : Scale();
    ctx.Width = Width();
    ctx.Height = Height();
}

bool GetLinesExtents(const TLines& store, TUserDefRect& extents)
{
    const int n = std::min<int>(store.LineNumber, int(store.Lines.size()) - 1);
    if (n < 1)
        return false;
    extents = TLineHelper::GetLimit(store.Lines[1]);
    for (int i = 2; i <= n; ++i) {
        const TUserDefRect b = TLineHelper::GetLimit(store.Lines[i]);
        extents.Left = std::min(extents.Left, b.Left);
        extents.Bottom = std::min(extents.Bottom, b.Bottom);
        extents.Right = std::max(extents.Right, b.Right);
        extents.Top = std::max(extents.Top, b.Top);
    }
    return true;
}

namespace {
int StoreCount(const TLines& store) { return std::min<int>(store.LineNumber, int(store.Lines.size()) - 1); }

// The last stored line that passes `hit`, among the candidates of `box`
// when an index gives them; 0 for none.
template <typename F>
int LastHitLine(const TLines& store, const TUserDefRect& box, const TLineCandidates& candidates, F hit)
{
    const int n = StoreCount(store);
    if (!candidates) {
        for (int i = n; i >= 1; --i)
            if (hit(store.Lines[i]))
                return i;
        return 0;
    }
    const QList<int> near = candidates(box);
    for (auto it = near.crbegin(); it != near.crend(); ++it)
        if (*it >= 1 && *it <= n && hit(store.Lines[*it]))
            return *it;
    return 0;
}
} // namespace

int MouseOnLineEx(const TLines& store, const TViewTransform& view, const QPointF& screen,
                  const TLineCandidates& candidates)
{
    const TUserDefPoint u = view.GetUserPoint(screen);
    const double t = view.PixelsToUser(10);
    TUserDefRect e;
    if (!GetLinesExtents(store, e))
        return 0;
    if (u.X < e.Left - t || u.X > e.Right + t || u.Y < e.Bottom - t || u.Y > e.Top + t)
        return 0;
    // Of the lines within the tolerance the nearest one: at a small scale the
    // tolerance reaches neighbouring objects, and the one under the cursor
    // is meant. Among equally near lines the last stored one. A point inside
    // a small full circle (a blast hole, a point mark, up to twice the
    // tolerance in radius) is on it, before any line through it and the
    // smaller of two such marks first: marks sit on longer lines (a contour,
    // an axis), and it is the mark the user points at.
    int best = 0;
    double bestDistance = 0;
    const auto consider = [&](int i) {
        const TLine& line = store.Lines[i];
        const TUserDefRect b = TLineHelper::GetLimit(line);
        if (!(u.X > b.Left - t && u.X < b.Right + t && u.Y > b.Bottom - t && u.Y < b.Top + t))
            return;
        const bool insideMark =
            IsCircleLine(line) && std::fabs(line.r) <= 2 * t && GetDistanceOfTwoPoint(line.po, u) < std::fabs(line.r);
        const double d = insideMark ? std::fabs(line.r) - 3 * t : GetDistanceOfPointToLine(line, u);
        if (d <= t && (best == 0 || d < bestDistance)) {
            best = i;
            bestDistance = d;
        }
    };
    const int n = StoreCount(store);
    if (!candidates) {
        for (int i = n; i >= 1; --i)
            consider(i);
        return best;
    }
    const QList<int> near = candidates(TUserDefRect(u.X - t, u.Y - t, u.X + t, u.Y + t));
    for (auto it = near.crbegin(); it != near.crend(); ++it)
        if (*it >= 1 && *it <= n)
            consider(*it);
    return best;
}

int MouseOnLine(const TLines& store, const TViewTransform& view, const QPointF& screen, TUserDefRect& pageExtents,
                const TLineCandidates& candidates)
{
    const TUserDefPoint u = view.GetUserPoint(screen);
    if (pageExtents.Left > 1e20 || pageExtents.Bottom > 1e20 || pageExtents.Right > 1e20 || pageExtents.Top > 1e20) {
        if (!GetLinesExtents(store, pageExtents))
            return 0;
    }
    const double tol = view.PixelsToUser(3);
    // The page box is grown by the pick tolerance as well, so the outermost
    // lines of the page can be picked from outside too.
    const double g = std::max(0.1, tol);
    const TUserDefRect& e = pageExtents;
    if (u.X < e.Left - g || u.X > e.Right + g || u.Y < e.Bottom - g || u.Y > e.Top + g)
        return 0;
    const TUserDefRect box(u.X - tol, u.Y - tol, u.X + tol, u.Y + tol);
    return LastHitLine(store, box, candidates, [&](const TLine& line) {
        if (line.lsDeleted)
            return false;
        const TUserDefRect b = TLineHelper::GetLimit(line);
        const bool hidden = line.tag1 == 999;
        const bool inX = !hidden && b.Left < u.X && u.X < b.Right;
        const bool inY = !hidden && b.Bottom < u.Y && u.Y < b.Top;
        if (!inX && !inY)
            return false;
        if (GetDistanceOfPointToLine(line, u) > tol)
            return false;
        return (b.Right - b.Left <= tol && inY) || (b.Top - b.Bottom <= tol && inX) || (inX && inY);
    });
}
