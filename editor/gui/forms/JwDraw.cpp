#include "JwDraw.h"

#include "canvas/ShiftState.h"

#include <QContextMenuEvent>
#include <QGestureEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPinchGesture>
#include <QPanGesture>
#include <QShowEvent>
#include <QWheelEvent>

namespace {
struct TCursorRes
{
    int Number;
    const char* Name;
    Qt::CursorShape Shape;
};
const TCursorRes kCursors[] = {
    {1, "FANGDASUOXIAO", Qt::SizeVerCursor},
    {2, "MOVEOBJECT", Qt::SizeAllCursor},
    {3, "RECTANGLE", Qt::CrossCursor},
    {4, "PANOBJECT", Qt::OpenHandCursor},
    {5, "SELECTOBJECT", Qt::ArrowCursor},
    {6, "SOLIDRECTANGLE", Qt::CrossCursor},
    {7, "SNAPEDOBJECT", Qt::PointingHandCursor},
    {8, "ENDPOINT", Qt::CrossCursor},
    {9, "MIDPOINT", Qt::CrossCursor},
    {10, "PERPENDICULAR", Qt::CrossCursor},
    {11, "CENTER", Qt::CrossCursor},
    {12, "TANGENT", Qt::CrossCursor},
    {13, "CONTROLSTAKE", Qt::CrossCursor},
    {14, "HUANHEQUXIAN", Qt::CrossCursor},
    {15, "INTERSECTION", Qt::CrossCursor},
    {16, "PARALLELSNAPED", Qt::CrossCursor},
    {17, "SKEWINTERSECTION", Qt::CrossCursor},
    {18, "ZHUZHUANGZUOBIAOBIAO", Qt::CrossCursor},
    {19, "GANGSHUCROSSSECTION", Qt::CrossCursor},
    {20, "DYNAMICZOOM", Qt::SizeVerCursor},
    {300, "TEXTINSER", Qt::IBeamCursor},
};

TJwMouseButton ButtonOf(Qt::MouseButton b)
{
    switch (b) {
    case Qt::RightButton: return mbRight;
    case Qt::MiddleButton: return mbMiddle;
    default: return mbLeft;
    }
}

} // namespace

Qt::CursorShape JwCursorShape(int number)
{
    for (const TCursorRes& c : kCursors)
        if (c.Number == number)
            return c.Shape;
    return Qt::ArrowCursor;
}

QString JwCursorName(int number)
{
    for (const TCursorRes& c : kCursors)
        if (c.Number == number)
            return QString::fromLatin1(c.Name);
    return {};
}

TJwDraw::TJwDraw(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    m_bmp = QImage(std::max(1, width()), std::max(1, height()), QImage::Format_RGB32);
    m_manager = std::make_shared<TJwDrawObjects>(this);
    m_objects = m_manager;
    m_manager->SetCanvas(&m_jwCanvas);
    m_manager->OnObjectListChange = [](void*, const TJwDrawObject&, TJwObjectNotification) {};
    SetCursorNumber(crJwIdle);
    Axis()->_OnAxesChanged = [this](void*) {
        if (!m_fitting)
            m_fitPending = false;
        ReDraw();
    };
    RegisterJwAction(QStringLiteral("Pan"), std::make_shared<TJwPanAction>());
    grabGesture(Qt::PinchGesture);
    grabGesture(Qt::PanGesture);
    TakeWidgetSize();
}

TJwDraw::~TJwDraw()
{
    Axis()->_OnAxesChanged = nullptr;
    m_activeAction.reset();
    m_defaultAction.reset();
    m_lastActiveAction.reset();
    m_actionList.clear();
    m_manager->SetCanvas(nullptr);
    m_manager->SetParent(nullptr);
}

std::shared_ptr<TJwAxis> TJwDraw::Axis() const { return std::static_pointer_cast<TJwAxis>(m_manager->GetAxis()); }

void TJwDraw::SetCursorNumber(int n)
{
    m_cursorNumber = n;
    setCursor(JwCursorShape(n));
}

void TJwDraw::RegisterJwAction(const QString& aCmdName, const IJwActionPtr& jwAction)
{
    if (!jwAction)
        return;
    jwAction->SetFinishNotify([this](void*) { ActionFinished(); });
    jwAction->SetNeedReDrawNotify([this](void*) { NeedReDraw(); });
    jwAction->SetObjectsManger(m_objects);
    jwAction->SetJwDraw(this);
    if (!m_actionList.contains(aCmdName))
        m_actionNames.append(aCmdName);
    m_actionList.insert(aCmdName, jwAction);
}

bool TJwDraw::TryRegisterJwAction(const QString& aCmdName, const IJwActionPtr& jwAction)
{
    if (m_actionList.contains(aCmdName))
        return false;
    RegisterJwAction(aCmdName, jwAction);
    return true;
}

void TJwDraw::SetActiveAction(const IJwActionPtr& a)
{
    if (a == m_activeAction)
        return;
    m_activeAction = a;
    if (a) {
        if (!m_transparentAction)
            a->Init();
        m_onReDrawedNotify = a->GetReDrawNotify();
        SetCursorNumber(a->GetCursor());
    } else {
        m_onReDrawedNotify = nullptr;
        SetCursorNumber(crJwIdle);
    }
}

bool TJwDraw::ExecCommond(const QString& aValue)
{
    const auto it = m_actionList.constFind(aValue);
    if (it == m_actionList.constEnd())
        return false;
    SetActiveAction(*it);
    return true;
}

bool TJwDraw::ExecTransparentCommond(const QString& aValue)
{
    const auto it = m_actionList.constFind(aValue);
    if (it == m_actionList.constEnd())
        return false;
    m_lastActiveAction = m_activeAction;
    m_transparentAction = true;
    SetActiveAction(*it);
    return true;
}

void TJwDraw::ActionFinished()
{
    if (!m_activeAction)
        return;
    const IJwActionPtr active = m_activeAction;
    const bool c = active->ClearSelectionWhenFinish();
    const bool r = active->ReDrawWhenFinish();
    active->Reset();
    if (c)
        m_objects->RemoveAll(true);
    if (r)
        ReDraw();
    if (m_transparentAction) {
        SetActiveAction(m_lastActiveAction);
        m_transparentAction = false;
        m_lastActiveAction.reset();
    } else {
        SetActiveAction(m_defaultAction);
    }
}

void TJwDraw::EscActiveAction()
{
    if (m_activeAction) {
        const IJwActionPtr active = m_activeAction;
        active->Cancel();
        active->Reset();
    }
    if (m_transparentAction) {
        SetActiveAction(m_lastActiveAction);
        m_transparentAction = false;
        m_lastActiveAction.reset();
    } else {
        SetActiveAction(m_defaultAction);
    }
}

void TJwDraw::SetDefaultActionName(const QString& value)
{
    if (value == m_defaultActionName)
        return;
    m_defaultActionName = value;
    m_defaultAction = m_actionList.value(value);
    SetActiveAction(m_defaultAction);
}

void TJwDraw::SetBackgroundColor(TColor value)
{
    if (value == m_backgroundColor)
        return;
    m_backgroundColor = value;
    ReDraw();
}

void TJwDraw::ReDraw()
{
    if (m_bmp.isNull())
        return;
    {
        QPainter painter(&m_bmp);
        m_jwCanvas.SetPainter(&painter);
        m_jwCanvas.Clear(m_backgroundColor);
        m_manager->Draw();
        if (m_onReDrawedNotify)
            m_onReDrawedNotify(this);
        if (OnReDrawed)
            OnReDrawed(this, &m_jwCanvas, m_manager->GetAxis());
        m_jwCanvas.SetPainter(nullptr);
    }
    ++m_redrawCount;
    update();
}

void TJwDraw::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, m_bmp);
}

void TJwDraw::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_bmp = QImage(std::max(1, width()), std::max(1, height()), QImage::Format_RGB32);
    TakeWidgetSize();
    if (m_fitPending && isVisible())
        ZoomToLimits(m_fitInflate, m_fitMargin);
    ReDraw();
}

void TJwDraw::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_fitPending)
        return;
    if (m_bmp.size() != size())
        m_bmp = QImage(std::max(1, width()), std::max(1, height()), QImage::Format_RGB32);
    TakeWidgetSize();
    ZoomToLimits(m_fitInflate, m_fitMargin);
}

void TJwDraw::TakeWidgetSize()
{
    const std::shared_ptr<TJwAxis> axis = Axis();
    axis->SetIsEvent(false);
    axis->SetSize(QRect(0, 0, width(), height()));
    axis->SetIsEvent(true);
}

void TJwDraw::SetMousePoint(const QPoint& p)
{
    m_mousePt = p;
    m_userMousePt = Axis()->GetUserPointInt(p);
}

void TJwDraw::mousePressEvent(QMouseEvent* event)
{
    const TJwShiftState shift = ShiftStateOfMouseEvent(event, false);
    const bool middle = event->button() == Qt::MiddleButton;
    const bool touch = shift & ssTouch;
    if (m_activeAction) {
        if ((middle && m_activeAction->CanMidButtonPan()) || (!middle && touch && m_activeAction->CanTouchPan()))
            ExecTransparentCommond(QStringLiteral("Pan"));
    } else if ((middle && MouseMidButtonDoPan) || (!middle && touch && TouchDoPan)) {
        ExecTransparentCommond(QStringLiteral("Pan"));
    }
    SetMousePoint(event->position().toPoint());
    if (m_activeAction)
        m_activeAction->MouseEvent(this, mkMouseDown, ButtonOf(event->button()), shift, m_userMousePt, m_mousePt);
    QWidget::mousePressEvent(event);
}

void TJwDraw::mouseMoveEvent(QMouseEvent* event)
{
    SetMousePoint(event->position().toPoint());
    if (m_activeAction) {
        SetCursorNumber(m_activeAction->GetCursor());
        m_activeAction->MouseEvent(this, mkMouseMove, mbLeft, ShiftStateOfMouseEvent(event, false), m_userMousePt,
                                   m_mousePt);
    } else {
        SetCursorNumber(crJwIdle);
    }
    QWidget::mouseMoveEvent(event);
}

void TJwDraw::mouseReleaseEvent(QMouseEvent* event)
{
    SetMousePoint(event->position().toPoint());
    if (m_activeAction)
        m_activeAction->MouseEvent(this, mkMouseUp, ButtonOf(event->button()), ShiftStateOfMouseEvent(event, false),
                                   m_userMousePt, m_mousePt);
    QWidget::mouseReleaseEvent(event);
}

void TJwDraw::wheelEvent(QWheelEvent* event)
{
    // About the last mouse point, as the mouse events left it.
    Zoom(event->angleDelta().y() > 0 ? 0.9 : 1.1, m_mousePt);
    event->accept();
}

void TJwDraw::contextMenuEvent(QContextMenuEvent* event)
{
    if (m_popupMenu)
        m_popupMenu->popup(event->globalPos());
}

bool TJwDraw::event(QEvent* e)
{
    if (e->type() != QEvent::Gesture)
        return QWidget::event(e);
    auto* ge = static_cast<QGestureEvent*>(e);
    if (auto* pinch = static_cast<QPinchGesture*>(ge->gesture(Qt::PinchGesture)); pinch && m_touch.ZoomGesture) {
        TJwGestureEventInfo info;
        info.GestureID = igiZoom;
        info.Flags = pinch->state() == Qt::GestureStarted ? unsigned(gfBegin) : 0u;
        info.Location = mapFromGlobal(pinch->centerPoint().toPoint());
        // The finger distance grows with the total scale of the pinch.
        info.Distance = int(std::lround(1000 * pinch->totalScaleFactor()));
        bool handled = false;
        DoGesture(info, handled);
    }
    if (auto* pan = static_cast<QPanGesture*>(ge->gesture(Qt::PanGesture)); pan && m_touch.PanGesture) {
        TJwGestureEventInfo info;
        info.GestureID = igiPan;
        info.Flags = pan->state() == Qt::GestureStarted ? unsigned(gfBegin) : 0u;
        info.Location = mapFromGlobal(QCursor::pos());
        bool handled = false;
        DoGesture(info, handled);
    }
    ge->accept();
    return true;
}

void TJwDraw::DoGesture(const TJwGestureEventInfo& info, bool& handled)
{
    if (m_activeAction) {
        m_activeAction->DoGesture(this, info, handled, m_manager->GetAxis());
        if (handled)
            return;
    }
    if (info.GestureID == igiZoom) {
        if (info.Flags == gfBegin) {
            m_lastDis = info.Distance;
            m_lastPt = info.Location;
            return;
        }
        const QPoint p = info.Location;
        // A step without a distance (or after one) gives no scale: the step
        // only moves the reference point.
        if (info.Distance > 0 && m_lastDis > 0) {
            const QPoint m((m_lastPt.x() + p.x()) / 2, (m_lastPt.y() + p.y()) / 2);
            m_objects->GetAxis()->ZoomScale(m_lastDis / info.Distance, m);
            handled = true;
        }
        m_lastPt = p;
        m_lastDis = info.Distance;
    } else {
        if (info.Flags & gfBegin) {
            m_lastPt = info.Location;
            return;
        }
        m_objects->GetAxis()->Pan(m_lastPt, info.Location);
        m_lastPt = info.Location;
    }
}

void TJwDraw::Zoom(double u, const QPoint& mousePt) { m_objects->GetAxis()->ZoomScale(u, mousePt); }

void TJwDraw::ZoomIn() { m_objects->GetAxis()->ZoomScale(0.9); }

void TJwDraw::ZoomOut() { m_objects->GetAxis()->ZoomScale(1.1); }

void TJwDraw::ZoomToLimits(double inflate, int marginPixels)
{
    // Before the control is shown its size is not yet the one it is shown
    // with: the fit is made again then.
    m_fitPending = !isVisible();
    m_fitInflate = inflate;
    m_fitMargin = marginPixels;
    TUserDefRect r;
    // Nothing to fit: the view stays as it is.
    if (!m_manager->ExtractLimite(r))
        return;
    r.Inflate(inflate, inflate);
    // A hidden widget's geometry may have been laid out without its resize
    // event yet.
    TakeWidgetSize();
    m_fitting = true;
    if (marginPixels > 0)
        m_objects->GetAxis()->ZoomOfRect(r, marginPixels);
    else
        m_objects->GetAxis()->ZoomOfRect(r);
    m_fitting = false;
}

void TJwDraw::ZoomAll() { ZoomToLimits(0.01, 0); }

void TJwDraw::ZoomAll(double dis) { ZoomToLimits(dis, 0); }

void TJwDraw::ZoomAll(int dis) { ZoomToLimits(0.01, dis); }
