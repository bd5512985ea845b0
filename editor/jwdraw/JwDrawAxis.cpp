#include "JwDrawAxis.h"

#include "records/NumberText.h"

#include <algorithm>
#include <cmath>

void TJwCanvas::Clear(TColor color)
{
    Brush.Color = color;
    Brush.Style = bsSolid;
    if (QPainter* p = painter()) {
        const QRect clip = p->hasClipping() ? p->clipBoundingRect().toAlignedRect() : p->viewport();
        p->fillRect(clip, ColorFromTColor(color));
    }
}

void TJwCanvas::SetPainter(QPainter* painter)
{
    TCanvas fresh(painter);
    fresh.Pen = Pen;
    fresh.Brush = Brush;
    fresh.Font = Font;
    TCanvas::operator=(fresh);
}

void TJwCanvas::DrawJwLine(const QPoint& pt1, const QPoint& pt2)
{
    MoveTo(pt1.x(), pt1.y());
    LineTo(pt2.x(), pt2.y());
}

TJwAxis::TJwAxis() { UpdateLimRect(); }

TUserDefPoint TJwAxis::GetViewerPoint(const TUserDefPoint& w) const
{
    const double b = m_data.Blc;
    if (IsEqualZero(b, 1e-6))
        return {};
    return {(w.X - m_data.StartPoint.X) / b, m_data.Height - (w.Y - m_data.StartPoint.Y) / b};
}

QPoint TJwAxis::GetViewerIntPoint(const TUserDefPoint& pt) const
{
    const TUserDefPoint p = GetViewerPoint(pt);
    return {int(RoundHalfEven(p.X)), int(RoundHalfEven(p.Y))};
}

TUserDefPoint TJwAxis::GetUserPoint(const TUserDefPoint& p) const
{
    return {p.X * m_data.Blc + m_data.StartPoint.X, (m_data.Height - p.Y) * m_data.Blc + m_data.StartPoint.Y};
}

TUserDefPoint TJwAxis::GetUserPointInt(const QPoint& p) const { return GetUserPoint(TUserDefPoint(p)); }

double TJwAxis::GetUserLength(double l) const { return l * m_data.Blc; }

double TJwAxis::GetViewerLength(double l) const { return IsEqualZero(m_data.Blc, 1e-6) ? 0 : l / m_data.Blc; }

int TJwAxis::GetViewerLengthInt(double l) const
{
    const double v = std::trunc(GetViewerLength(l));
    // Far beyond any screen: clamp instead of overflowing.
    return int(std::clamp(v, -1e9, 1e9));
}

void TJwAxis::UpdateLimRect()
{
    const TUserDefPoint& s = m_data.StartPoint;
    m_limRect = {s.X, s.Y, s.X + m_data.Width * m_data.Blc, s.Y + m_data.Height * m_data.Blc};
}

void TJwAxis::DoAxesChanging()
{
    if (_OnAxesChanging && m_isEvent)
        _OnAxesChanging(this);
}

void TJwAxis::DoAxesChanged()
{
    UpdateLimRect();
    if (_OnAxesChanged && m_isEvent)
        _OnAxesChanged(this);
}

void TJwAxis::Fit(const TUserDefRect& rect, int dis)
{
    if (IsEqualZero(double(m_data.Width) * double(m_data.Height), 1e-6) || rect.IsEmpty())
        return;
    const int w = m_data.Width - 2 * dis;
    const int h = m_data.Height - 2 * dis;
    // A margin that leaves no room would turn the scale round or divide by 0.
    if (w <= 0 || h <= 0)
        return;
    DoAxesChanging();
    const double c = (rect.Right - rect.Left) / w;
    const double d = (rect.Top - rect.Bottom) / h;
    const double b = std::max(c, d);
    m_data.Blc = b;
    if (c >= d) {
        m_data.StartPoint.X = rect.Left - dis * b;
        m_data.StartPoint.Y = (rect.Top + rect.Bottom) / 2 - (m_data.Height / 2) * b;
    } else {
        m_data.StartPoint.X = (rect.Right + rect.Left) / 2 - (m_data.Width / 2) * b;
        m_data.StartPoint.Y = rect.Bottom - dis * b;
    }
    DoAxesChanged();
}

void TJwAxis::ZoomOfRect(const TUserDefRect& rect) { Fit(rect, 0); }

void TJwAxis::ZoomOfRect(const TUserDefRect& rect, int dis) { Fit(rect, dis); }

void TJwAxis::ZoomScale(double u) { ZoomScale(u, QPoint(m_data.Width / 2, m_data.Height / 2)); }

void TJwAxis::ZoomScale(double u, const QPoint& orgPt)
{
    DoAxesChanging();
    const TUserDefPoint p = GetUserPointInt(orgPt);
    m_data.Blc *= u;
    m_data.StartPoint.X = p.X - orgPt.x() * m_data.Blc;
    m_data.StartPoint.Y = p.Y - m_data.Blc * (m_data.Height - orgPt.y());
    DoAxesChanged();
}

void TJwAxis::Pan(const QPoint& orgPt, const QPoint& destPt)
{
    DoAxesChanging();
    m_data.StartPoint.X -= (destPt.x() - orgPt.x()) * m_data.Blc;
    m_data.StartPoint.Y += (destPt.y() - orgPt.y()) * m_data.Blc;
    DoAxesChanged();
}

void TJwAxis::SetWidth(int w)
{
    DoAxesChanging();
    m_data.Width = w;
    DoAxesChanged();
}

void TJwAxis::SetHeight(int h)
{
    DoAxesChanging();
    m_data.Height = h;
    DoAxesChanged();
}

void TJwAxis::SetSize(const QRect& r)
{
    if (r.isEmpty() || (r.width() == m_data.Width && r.height() == m_data.Height))
        return;
    DoAxesChanging();
    m_data.Width = r.width();
    m_data.Height = r.height();
    DoAxesChanged();
}
