#pragma once
// The pan action the drawing control registers under "Pan": the picture
// follows the mouse while a button is held; the release finishes the action.
#include "jwdraw/JwDrawTypes.h"

class TJwPanAction : public TJwBaseAction
{
public:
    void MouseEvent(void* sender, TJwMouseKind aKind, TJwMouseButton aButton, TJwShiftState aShift,
                    const TUserDefPoint& aUserPnt, const QPoint& aScreenPnt) override;
    int GetCursor() override { return crJwPan; }
    void Reset() override { m_isBegin = false; }
    void SetFinishNotify(const TJwNotifyEvent& aNotify) override { m_onFinishNotify = aNotify; }
    void SetNeedReDrawNotify(const TJwNotifyEvent& aValue) override { m_onNeedReDrawNotify = aValue; }
    void SetObjectsManger(const IJwObjectsMangerPtr& aValue) override { m_axis = aValue ? aValue->GetAxis() : nullptr; }

private:
    void Finish();

    TJwNotifyEvent m_onFinishNotify;
    IJwAxisPtr m_axis;
    TJwNotifyEvent m_onNeedReDrawNotify;
    QPoint m_firstPt;
    QPoint m_lastPt;
    bool m_isBegin = false;
};
