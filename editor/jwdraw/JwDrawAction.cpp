#include "JwDrawAction.h"

void TJwPanAction::MouseEvent(void*, TJwMouseKind aKind, TJwMouseButton, TJwShiftState, const TUserDefPoint&,
                              const QPoint& p)
{
    switch (aKind) {
    case mkMouseDown:
        m_firstPt = p;
        m_isBegin = true;
        break;
    case mkMouseMove:
        if (m_isBegin && m_axis)
            m_axis->Pan(m_lastPt, p);
        break;
    case mkMouseUp:
        if (m_isBegin) {
            if (m_axis)
                m_axis->Pan(m_lastPt, p);
            m_lastPt = p;
            Finish();
            return;
        }
        break;
    }
    m_lastPt = p;
}

void TJwPanAction::Finish()
{
    Reset();
    if (m_onFinishNotify)
        m_onFinishNotify(this);
}
