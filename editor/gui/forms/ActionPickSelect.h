#pragma once
// The pick action of a drawing control that forms use for their own
// canvases: a click picks the entity under the mouse; with multiple
// selection a click on nothing starts a window whose second click picks,
// dragged to the right, the entities it encloses (window) and, dragged to
// the left, those it touches (crossing). The window's rubber rectangle is
// drawn over each new picture of the control.
#include "jwdraw/JwDrawTypes.h"

#include <QColor>
#include <QRect>

#include <functional>

class TActionPickSelect : public TJwBaseAction
{
public:
    TActionPickSelect();
    void MouseEvent(void* sender, TJwMouseKind aKind, TJwMouseButton aButton, TJwShiftState aShift,
                    const TUserDefPoint& aUserPnt, const QPoint& aScreenPnt) override;
    void Init() override;
    void Reset() override;
    bool ReDrawWhenFinish() override { return true; }
    void SetFinishNotify(const TJwNotifyEvent& aNotify) override { FOnFinishNotify = aNotify; }
    void SetObjectsManger(const IJwObjectsMangerPtr& aValue) override { FJwOM = aValue; }
    void SetNeedReDrawNotify(const TJwNotifyEvent& aValue) override { FNeedReDraw = aValue; }
    void SetJwDraw(IJwDraw* aValue) override;

    bool MulitSelect() const { return FMulitSelect; }
    // Passed on to the objects manager; ends a window under way.
    void SetMulitSelect(bool value);
    // Called after every pick that may have changed the selection.
    std::function<void()> OnSelectNotify;

    bool IsDragging() const { return FIsBegin; }
    // The rubber rectangle on screen (empty without a drag), its mode and the
    // pen it is drawn with.
    QRect RubberRect() const;
    bool IsCrossing() const { return FIsBegin && FLastPt.x() < FFirstPt.x(); }
    QColor RubberColor() const { return IsCrossing() ? CrossingColor : WindowColor; }
    Qt::PenStyle RubberStyle() const { return IsCrossing() ? CrossingStyle : WindowStyle; }
    void DrawOverlay(TJwCanvas* canvas) const;

    // The rubber pens of a window and of a crossing selection.
    QColor WindowColor = Qt::red;
    Qt::PenStyle WindowStyle = Qt::SolidLine;
    QColor CrossingColor = Qt::red;
    Qt::PenStyle CrossingStyle = Qt::DashLine;

private:
    void NeedReDraw();
    void Picked();

    TJwNotifyEvent FOnFinishNotify;
    IJwObjectsMangerPtr FJwOM;
    TJwNotifyEvent FNeedReDraw;
    IJwDraw* FJwDraw = nullptr;
    bool FIsBegin = false;
    QPoint FFirstPt, FLastPt;
    TUserDefPoint FMPoints[2];
    bool FMulitSelect = false;
};
