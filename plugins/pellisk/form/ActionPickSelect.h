#pragma once
// The pick action of the export tab's canvas: a click picks the object
// under the mouse; with multiple selection a click on empty ground starts a
// window whose second click picks every object in it, enclosed ones when
// the window opens to the right and crossing ones when it opens to the
// left. The rubber rectangle is drawn on an overlay above the canvas.
#include "jwdraw/JwDrawTypes.h"

#include <QColor>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <functional>

class TActionPickSelect : public TJwBaseAction
{
public:
    TActionPickSelect();
    ~TActionPickSelect() override;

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
    // Whether a window is being dragged, and its rubber rectangle in screen
    // points with the pen it is drawn with.
    bool IsBegin() const { return FIsBegin; }
    QRect RubberRect() const;
    QColor RubberColor() const;
    Qt::PenStyle RubberStyle() const;

    // After every pick that changed the selection.
    std::function<void()> OnSelectNotify;
    // The rubber pens of a window and a crossing selection.
    QColor WindowColor = Qt::red;
    Qt::PenStyle WindowStyle = Qt::SolidLine;
    QColor CrossingColor = Qt::red;
    Qt::PenStyle CrossingStyle = Qt::DashLine;

private:
    void EndDrag();
    void Notify();

    TJwNotifyEvent FOnFinishNotify;
    IJwObjectsMangerPtr FJwOM;
    TJwNotifyEvent FNeedReDraw;
    bool FIsBegin = false;
    QPoint FFirstPt, FLastPt;
    TUserDefPoint FMPoints[2];
    bool FMulitSelect = false;
    QPointer<QWidget> FCanvas;
    QPointer<QWidget> FOverlay;
};
