#pragma once
// Mouse buttons and modifier keys of one pointer event, as bits: the drawing
// window's modes and the drawing control read the same set. ssDouble marks
// the press of a double click, ssTouch input from a finger or pen.
enum TShiftFlag : unsigned
{
    ssShift = 1,
    ssAlt = 2,
    ssCtrl = 4,
    ssLeft = 8,
    ssRight = 16,
    ssMiddle = 32,
    ssDouble = 64,
    ssTouch = 128,
    ssPen = 256,
};
using TShiftState = unsigned;

class QMouseEvent;

// The state of a mouse event: modifier keys, the buttons held (with the
// event's own button when withEventButton, so that a release still names
// it), ssTouch for a touch screen, ssDouble when isDouble.
TShiftState ShiftStateOfMouseEvent(const QMouseEvent* e, bool withEventButton, bool isDouble = false);
