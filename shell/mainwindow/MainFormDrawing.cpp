#include "MainFormDrawing.h"

#include "EngineeringModes.h"
#include "MainFormInit.h"
#include "MainUnit.h"
#include "canvas/ShiftState.h"
#include "commands/DimFm.h"
#include "commands/UIRibbonCommandManger.h"
#include "forms/TextFm.h"
#include "kinds/MeasureLines.h"
#include "kinds/ObjectDispatcher.h"
#include "plot/PlotLine.h"
#include "records/PropertyText.h"
#include "records/NumberText.h"
#include "snap/CharateristicPoints.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStatusBar>

#include <cmath>

namespace {
// Draws the current rubber band over the drawing surface.
class TRubberOverlay : public QWidget
{
public:
    TRubberOverlay(QWidget* surface, const TRubberBand& band) : QWidget(surface), m_band(band)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setGeometry(surface->rect());
        surface->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Resize)
            setGeometry(static_cast<QWidget*>(watched)->rect());
        return false;
    }
    void paintEvent(QPaintEvent*) override
    {
        if (m_band.shape == TRubberBand::None)
            return;
        QPainter p(this);
        p.setPen(QPen(Qt::darkGray, 1, Qt::DashLine));
        switch (m_band.shape) {
        case TRubberBand::Line: p.drawLine(m_band.p1, m_band.p2); break;
        case TRubberBand::Rectangle: p.drawRect(QRectF(m_band.p1, m_band.p2).normalized()); break;
        case TRubberBand::Ellipse: p.drawEllipse(QRectF(m_band.p1, m_band.p2).normalized()); break;
        case TRubberBand::ThreePointArc: {
            QPainterPath path(m_band.p1);
            path.quadTo(2 * m_band.p2 - (m_band.p1 + m_band.p3) / 2, m_band.p3);
            p.drawPath(path);
            break;
        }
        case TRubberBand::Polyline: p.drawPolyline(m_band.points.constData(), int(m_band.points.size())); break;
        case TRubberBand::None: break;
        }
    }

private:
    const TRubberBand& m_band;
};

TMouseButton ButtonOf(const QMouseEvent* e)
{
    switch (e->button()) {
    case Qt::RightButton: return TMouseButton::mbRight;
    case Qt::MiddleButton: return TMouseButton::mbMiddle;
    default: return TMouseButton::mbLeft;
    }
}
} // namespace

TMainFormDrawing::TMainFormDrawing(TMainForm& form) : F(form)
{
    QWidget* surface = F.MPaintBox();
    surface->setMouseTracking(true);
    surface->installEventFilter(this);
    m_overlay = new TRubberOverlay(surface, m_band);

    // The page store's reset routines end the modes as well.
    TDrawingWindowHooks& hooks = DrawingWindowHooks();
    m_previousClear = hooks.ClearDrawingModes;
    hooks.ClearDrawingModes = [this](bool keepSelection) {
        if (m_previousClear)
            m_previousClear(keepSelection);
        Modes.ClearDrawingModes(keepSelection);
    };

    TObjectDispatchHost host;
    host.ActivePageIndex = [this] { return F.Manager().PageIndex(); };
    host.RedrawMainWindow = [this] { F.RedrawActivePage(); };
    host.ClearMouseOnPaintBox = [this] { F.isMouseInPaintBox = false; };
    host.ResetDrawingModes = [] { ::ResetDrawingModes(); };
    host.BeginPlacement = [this](const TOLines& olines, const TUserDefPoint& orgPt) {
        Modes.PlaceObject(olines, orgPt);
    };
    // The pile-table placement of the stake dialog, when its part is built in.
    if (Modes.Forms.PileTablePlacement)
        host.BeginPileTablePlacement = [this](const TOLines& stakeObject) {
            Modes.Forms.PileTablePlacement(stakeObject);
        };
    SetObjectDispatchHost(host);
    // The text mode's two points give the direction of a new text.
    Modes.Forms.TextForm = [](const TLine& directionLine) { OpenTextFormForDirection(directionLine); };
    // The dimension mode: the kind picker after the second click, the
    // dimension through the third.
    Modes.Forms.DimensionForm = [this](TLine&) { return TDimFm::Run(&F); };
    Modes.Forms.PlaceDimensionAtPoint = [](const TLine& lastLine, const TUserDefPoint& p3) {
        PlaceDimensionAtPoint(lastLine, p3);
    };
    Modes.Forms.ActiveOlinesForm = [](const TOLines& o) {
        TOLines copy = o;
        ActiveOlinesForm(copy);
    };
    F.Manager().Hooks().RebuildSnapPoints = [this] { RebuildSnapPoints(); };
}

TMainFormDrawing::~TMainFormDrawing()
{
    DrawingWindowHooks().ClearDrawingModes = m_previousClear;
    F.Manager().Hooks().RebuildSnapPoints = nullptr;
    SetObjectDispatchHost({});
}

TUserDefPoint TMainFormDrawing::ScreenToUser(const QPointF& p) { return F.GetUserPoint({p.x(), p.y()}); }

QPointF TMainFormDrawing::UserToScreen(const TUserDefPoint& p)
{
    const TUserDefPoint v = F.userToViewer(p);
    return {v.X, v.Y};
}

TUserDefPoint TMainFormDrawing::SnapPoint(const QPointF& screen, double mouseDownFlag)
{
    const TDrawingModeFlags& m = Modes.Modes;
    TSnapRequest rq;
    rq.Picked = Modes.MouseDownPoints;
    rq.PickedCount = Modes.MouseDownCount;
    rq.OrthoApplies =
        !(m.isSelectObjectMode || m.isRectangleMode || m.isCircleMode || m.isArcMode || m.isTrimObjectMode ||
          m.isExtendObjectMode || m.isAngleDimensionMode || m.isCrossingPickOutlineMode || m.isWindowPickOutlineMode) &&
        !(m.isDimensionMode && Modes.MouseDownCount >= 2);
    rq.ToScreen = [this](const TUserDefPoint& p) { return UserToScreen(p); };
    rq.ToUser = [this](const QPointF& p) { return ScreenToUser(p); };
    int cursor = 0;
    const TUserDefPoint u = GetSnapedMsUserPoint(screen, mouseDownFlag, F.Manager().GetActiveWindowData(), rq, &cursor);
    if (cursor != 0)
        SetDrawCursor(cursor);
    return u;
}

void TMainFormDrawing::ClearCharacteristicPoints() { ClearCharateristicPoints(); }

void TMainFormDrawing::RebuildSnapPoints()
{
    CalculateCharateristicPoints(F.Manager().GetActiveWindowData(), Modes.MouseDownPoints, Modes.MouseDownCount);
}

int TMainFormDrawing::MouseOnLineEx(const QPointF& p) { return F.MouseOnLineEx(p); }

int TMainFormDrawing::MouseOnLine(const QPointF& p) { return F.MouseOnLine(p); }

double TMainFormDrawing::PixelsToUserLength(double pixels)
{
    const double scale = F.View().Scale();
    return pixels * (scale == 0 ? 1 : scale);
}

void TMainFormDrawing::Redraw() { F.RedrawActivePage(); }

void TMainFormDrawing::ShowRubberBand(const TRubberBand& band)
{
    m_band = band;
    if (m_overlay)
        m_overlay->update();
}

void TMainFormDrawing::SetDrawCursor(int cursor) { F.MPaintBox()->setCursor(DrawCursor(cursor)); }

void TMainFormDrawing::SetStatusText(const QString& text) { F.ShowStatusText(text); }

void TMainFormDrawing::SetModePrompt(const QString& text) { F.SetModePrompt(text); }

void TMainFormDrawing::ExecuteCommand(quint32 commandId) { ExecuteRibbonCommand(commandId); }

int TMainFormDrawing::GetUnClear()
{
    TWindowData* w = F.Manager().GetActiveWindowData();
    return w ? TruncToInt(GetLineValue(w->Line22, QStringLiteral("UnClear="))) : 0;
}

void TMainFormDrawing::SetUnClear(int value)
{
    if (TWindowData* w = F.Manager().GetActiveWindowData())
        SetLineValue(w->Line22, QStringLiteral("UnClear="), value);
}

bool TMainFormDrawing::ArmWindowMode() { return ArmResultTextPlacement(F.Manager()); }

void TMainFormDrawing::SetFontSize(double size)
{
    if (TWindowData* w = F.Manager().GetActiveWindowData())
        w->fontSize = size;
}

void TMainFormDrawing::SetArrowSize(double size)
{
    if (TWindowData* w = F.Manager().GetActiveWindowData())
        w->arrowSize = size;
}

void TMainFormDrawing::ModesChanged()
{
    // Pan and dynamic zoom are carried out by the window itself.
    F.isPanMode = Modes.Modes.isPanMode;
    F.isDynamicZoomMode = Modes.Modes.isDynamicZoomMode;
    // The "编辑" toggle shows the vertex edit mode: once the mode is ended
    // (a reset, a double click) the button comes up again.
    if (!Modes.Modes.isPolyLineEditMode)
        if (IUICommamdsHelper* h = UICommandsHelper(); h && h->GetItemDown(55))
            h->SetItemDown(55, false);
}

void TMainFormDrawing::SetLeadLineVariant(bool on)
{
    TWindowData* w = F.Manager().GetActiveWindowData();
    if (!w)
        return;
    if (on)
        w->enviromentStyleType = 2;
    else if (w->enviromentStyleType == 2)
        w->enviromentStyleType = 0;
}

bool TMainFormDrawing::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != F.MPaintBox())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* e = static_cast<QMouseEvent*>(event);
        const bool isDouble = event->type() == QEvent::MouseButtonDblClick;
        if (!F.Manager().GetActiveWindowData())
            break;
        RunCommandHandler([&] {
            Modes.MPaintBoxMouseDown(ButtonOf(e), ShiftStateOfMouseEvent(e, true, isDouble), e->position());
            if (isDouble && e->button() == Qt::LeftButton)
                Modes.MPaintBoxDblClick();
        });
        F.FIsCanPopup = Modes.FIsCanPopup;
        break;
    }
    case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (F.Manager().GetActiveWindowData())
            Modes.MPaintBoxMouseMove(ShiftStateOfMouseEvent(e, true, false), e->position());
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto* e = static_cast<QMouseEvent*>(event);
        RunCommandHandler(
            [&] { Modes.MPaintBoxMouseUp(ButtonOf(e), ShiftStateOfMouseEvent(e, true, false), e->position()); });
        break;
    }
    default: break;
    }
    return false;
}
