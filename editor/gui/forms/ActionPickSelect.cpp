#include "ActionPickSelect.h"

#include "forms/JwDraw.h"

#include <QPainter>

TActionPickSelect::TActionPickSelect() = default;

void TActionPickSelect::SetJwDraw(IJwDraw* aValue)
{
    // The rubber rectangle is drawn over each new picture of the control;
    // the control holds its actions, so the hook never outlives this one.
    const bool hooked = FJwDraw != nullptr && FJwDraw == aValue;
    FJwDraw = aValue;
    if (auto* draw = dynamic_cast<TJwDraw*>(aValue); draw && !hooked) {
        TJwReDrawNotify previous = draw->OnReDrawed;
        draw->OnReDrawed = [this, previous](void* sender, TJwCanvas* canvas, const IJwAxisPtr& axis) {
            if (previous)
                previous(sender, canvas, axis);
            DrawOverlay(canvas);
        };
    }
}

void TActionPickSelect::NeedReDraw()
{
    if (FNeedReDraw)
        FNeedReDraw(this);
    else if (FJwDraw)
        FJwDraw->ReDraw();
}

void TActionPickSelect::Picked()
{
    NeedReDraw();
    if (OnSelectNotify)
        OnSelectNotify();
}

QRect TActionPickSelect::RubberRect() const { return FIsBegin ? QRect(FFirstPt, FLastPt).normalized() : QRect(); }

void TActionPickSelect::DrawOverlay(TJwCanvas* canvas) const
{
    if (!FIsBegin || !canvas || !canvas->painter())
        return;
    QPainter* p = canvas->painter();
    p->save();
    p->setPen(QPen(RubberColor(), 1, RubberStyle()));
    p->setBrush(Qt::NoBrush);
    p->drawRect(RubberRect());
    p->restore();
}

void TActionPickSelect::MouseEvent(void* sender, TJwMouseKind aKind, TJwMouseButton aButton, TJwShiftState aShift,
                                   const TUserDefPoint& aUserPnt, const QPoint& aScreenPnt)
{
    TJwBaseAction::MouseEvent(sender, aKind, aButton, aShift, aUserPnt, aScreenPnt);
    if (!FJwOM)
        return;
    if (aKind == mkMouseMove) {
        if (FIsBegin) {
            FLastPt = aScreenPnt;
            FMPoints[1] = aUserPnt;
            NeedReDraw();
        }
        return;
    }
    if (aKind != mkMouseUp || aButton != mbLeft)
        return;
    if (FIsBegin && FMulitSelect) {
        FMPoints[1] = aUserPnt;
        const TUserDefRect window = TUserDefRect::Create(FMPoints[0], FMPoints[1], true);
        const bool crossing = FMPoints[0].X > FMPoints[1].X;
        FIsBegin = false;
        FJwOM->PickEntity(window, crossing, false);
        Picked();
        return;
    }
    if (FJwOM->PickEntity(aUserPnt, false) != 0) {
        Picked();
    } else if (FMulitSelect) {
        FIsBegin = true;
        FMPoints[0] = FMPoints[1] = aUserPnt;
        FFirstPt = FLastPt = aScreenPnt;
    }
}

void TActionPickSelect::Init()
{
    TJwBaseAction::Init();
    FIsBegin = false;
    if (FJwOM)
        FJwOM->SetMulitSelect(FMulitSelect);
}

void TActionPickSelect::Reset()
{
    TJwBaseAction::Reset();
    FIsBegin = false;
}

void TActionPickSelect::SetMulitSelect(bool value)
{
    FMulitSelect = value;
    FIsBegin = false;
    if (FJwOM)
        FJwOM->SetMulitSelect(value);
}
