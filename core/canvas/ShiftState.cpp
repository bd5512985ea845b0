#include "canvas/ShiftState.h"

#include <QInputDevice>
#include <QMouseEvent>

TShiftState ShiftStateOfMouseEvent(const QMouseEvent* e, bool withEventButton, bool isDouble)
{
    TShiftState s = 0;
    const Qt::KeyboardModifiers m = e->modifiers();
    if (m & Qt::ShiftModifier)
        s |= ssShift;
    if (m & Qt::AltModifier)
        s |= ssAlt;
    if (m & Qt::ControlModifier)
        s |= ssCtrl;
    const Qt::MouseButtons b = withEventButton ? e->buttons() | e->button() : e->buttons();
    if (b & Qt::LeftButton)
        s |= ssLeft;
    if (b & Qt::RightButton)
        s |= ssRight;
    if (b & Qt::MiddleButton)
        s |= ssMiddle;
    if (e->device() && e->device()->type() == QInputDevice::DeviceType::TouchScreen)
        s |= ssTouch;
    if (isDouble)
        s |= ssDouble;
    return s;
}
