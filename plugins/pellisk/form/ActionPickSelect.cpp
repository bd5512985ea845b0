#include "ActionPickSelect.h"

#include <QPainter>
#include <QWidget>

namespace {

// The rubber rectangle over the canvas; mouse events pass through it.
class TRubberOverlay : public QWidget
{
public:
    explicit TRubberOverlay(QWidget* canvas) : QWidget(canvas)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        hide();
    }
    void SetRubber(const QRect& r, const QColor& c, Qt::PenStyle s)
    {
        m_rect = r;
        m_color = c;
        m_style = s;
        setGeometry(parentWidget()->rect());
        show();
        raise();
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(QPen(m_color, 1, m_style));
        p.setBrush(Qt::NoBrush);
        p.drawRect(m_rect);
    }

private:
    QRect m_rect;
    QColor m_color;
    Qt::PenStyle m_style = Qt::SolidLine;
};

} // namespace

TActionPickSelect::TActionPickSelect() = default;

TActionPickSelect::~TActionPickSelect()
{
    if (FOverlay)
        FOverlay->deleteLater();
}

void TActionPickSelect::SetJwDraw(IJwDraw* aValue)
{
    FCanvas = dynamic_cast<QWidget*>(aValue);
    if (FOverlay)
        FOverlay->deleteLater();
    FOverlay = FCanvas ? new TRubberOverlay(FCanvas) : nullptr;
}

void TActionPickSelect::Init()
{
    EndDrag();
    if (FJwOM)
        FJwOM->SetMulitSelect(FMulitSelect);
}

void TActionPickSelect::Reset() { EndDrag(); }

void TActionPickSelect::SetMulitSelect(bool value)
{
    FMulitSelect = value;
    if (FJwOM)
        FJwOM->SetMulitSelect(value);
    EndDrag();
}

void TActionPickSelect::EndDrag()
{
    FIsBegin = false;
    if (FOverlay)
        FOverlay->hide();
}

void TActionPickSelect::Notify()
{
    if (FNeedReDraw)
        FNeedReDraw(this);
    if (OnSelectNotify)
        OnSelectNotify();
}

QRect TActionPickSelect::RubberRect() const { return QRect(FFirstPt, FLastPt).normalized(); }

QColor TActionPickSelect::RubberColor() const { return FLastPt.x() < FFirstPt.x() ? CrossingColor : WindowColor; }

Qt::PenStyle TActionPickSelect::RubberStyle() const { return FLastPt.x() < FFirstPt.x() ? CrossingStyle : WindowStyle; }

void TActionPickSelect::MouseEvent(void* sender, TJwMouseKind aKind, TJwMouseButton aButton, TJwShiftState aShift,
                                   const TUserDefPoint& aUserPnt, const QPoint& aScreenPnt)
{
    TJwBaseAction::MouseEvent(sender, aKind, aButton, aShift, aUserPnt, aScreenPnt);
    if (!FJwOM)
        return;
    if (aKind == mkMouseMove) {
        if (!FIsBegin)
            return;
        FLastPt = aScreenPnt;
        if (auto* overlay = static_cast<TRubberOverlay*>(FOverlay.data()))
            overlay->SetRubber(RubberRect(), RubberColor(), RubberStyle());
        return;
    }
    if (aKind != mkMouseUp || aButton != mbLeft)
        return;
    if (FIsBegin && FMulitSelect) {
        FMPoints[1] = aUserPnt;
        TUserDefRect window;
        window.Left = FMPoints[0].X;
        window.Bottom = FMPoints[0].Y;
        window.Right = FMPoints[1].X;
        window.Top = FMPoints[1].Y;
        window.NormalizeRect();
        const bool crossing = FMPoints[0].X > FMPoints[1].X;
        FJwOM->PickEntity(window, crossing, false);
        EndDrag();
        Notify();
        return;
    }
    if (FJwOM->PickEntity(aUserPnt, false) != 0) {
        Notify();
        return;
    }
    if (FMulitSelect) {
        FIsBegin = true;
        FMPoints[0] = aUserPnt;
        FFirstPt = FLastPt = aScreenPnt;
    }
}
