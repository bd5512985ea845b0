#pragma once
// The forms of the areas' GUI halves that finish a drawing mode: each area
// fills its slots once when it is installed (and clears them when it is
// uninstalled); every drawing window's modes and edit actions call them.
// An empty slot: the area is not installed and the mode ends after drawing.
#include "records/PubTypes.h"

#include <functional>

struct TAreaDrawingForms
{
    // The modelling tool window on the guide line of command 69.
    std::function<void(const TLine& guideLine)> LeaderLineForm;
    // The boundary-line dialog on the guide polyline of command 73.
    std::function<void(const TOLines& guide)> BoundaryLineForm;
    // The typical-section dialog on the placement line of command 67.
    std::function<void(const TLine& dirLine)> TypicalSectionForm;
};

TAreaDrawingForms& AreaDrawingForms();
