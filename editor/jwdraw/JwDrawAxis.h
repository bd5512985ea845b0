#pragma once
// The world/screen transform of a drawing control. World y points up, screen
// y down from the top-left corner of the client area.
#include "jwdraw/JwDrawTypes.h"

class TJwAxis : public TJwObject, public IJwAxis
{
public:
    TJwAxis();

    TUserDefPoint GetViewerPoint(const TUserDefPoint& pt) const override;
    QPoint GetViewerIntPoint(const TUserDefPoint& pt) const override;
    TUserDefPoint GetUserPoint(const TUserDefPoint& pt) const override;
    TUserDefPoint GetUserPointInt(const QPoint& pt) const override;
    double GetUserLength(double l) const override;
    double GetViewerLength(double l) const override;
    int GetViewerLengthInt(double l) const override;
    TUserDefRect GetLimRect() const override { return m_limRect; }
    void ZoomOfRect(const TUserDefRect& rect) override;
    void ZoomOfRect(const TUserDefRect& rect, int dis) override;
    void ZoomScale(double u) override;
    void ZoomScale(double u, const QPoint& orgPt) override;
    void Pan(const QPoint& orgPt, const QPoint& destPt) override;

    const TJwAxisData& Data() const { return m_data; }
    TUserDefRect LimRect() const { return m_limRect; }
    int Width() const { return m_data.Width; }
    int Height() const { return m_data.Height; }
    void SetWidth(int w);
    void SetHeight(int h);
    QRect Size() const { return QRect(0, 0, m_data.Width, m_data.Height); }
    // Nothing for an empty rectangle or the current size.
    void SetSize(const QRect& r);
    bool IsEvent() const { return m_isEvent; }
    void SetIsEvent(bool v) { m_isEvent = v; }
    TJwNotifyEvent _OnAxesChanging;
    TJwNotifyEvent _OnAxesChanged;

    virtual void UpdateLimRect();
    virtual void DoAxesChanging();
    virtual void DoAxesChanged();

private:
    void Fit(const TUserDefRect& rect, int dis);

    TJwAxisData m_data;
    TUserDefRect m_limRect;
    bool m_isEvent = true;
};
