#pragma once
// Scaling the selected objects of the shown page about their common centre
// and setting the pen of all their lines in one step (command 59).
#include "records/PubTypes.h"

#include <optional>

struct TBasicPropertySettings
{
    double Scale = 1;
    // Width in millionths of a drawing unit; unset keeps every line's width.
    std::optional<int32_t> LineWidth;
    // Unset keeps every line's style.
    std::optional<TLineStyle> LineStyle;
    // Unset keeps every line's colour.
    std::optional<TColor> LineColor;
};

// The stored width of a width typed in drawing units: Trunc(w × 1,000,000).
// Raises EConvertError for a text that is not a number and TarvolaError for
// a width below 0 or too large to store.
int32_t LineWidthOfText(const QString& text);

// One object scaled about c0 with the settings applied to every line (text
// heights, arrow sizes, points and radii; width, style, colour).
TOLines ScaleOlinesAbout(const TOLines& o, const TUserDefPoint& c0, const TBasicPropertySettings& s);

// Applies the settings to the selected objects of the page store: each is
// scaled, a section object rebuilt from its scaled outline, and the set moved
// back so that its bounding-box centre stays where it was; the objects then
// come after all others. Every object is built before any leaves the store,
// so an error (a scale of 0, a section that cannot be rebuilt) leaves the
// page as it was. Returns false when nothing is selected.
bool ApplyBasicPropertyToSelection(const TBasicPropertySettings& s);
