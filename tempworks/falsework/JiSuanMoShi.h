#pragma once
// The templates of the temporary-structure calculation modes: one page of
// the reference project per mode, copied into the open project as a new
// page or onto the active page at a guide point.
#include "records/PubTypes.h"

// The page of the reference project with the input tables of a steel-pipe
// Bailey support (its member table holds the members the program ships).
inline constexpr int kSupportTablesPage = 15;

// Page `page` of the reference project as an object set (element 0 the
// placeholder). Raises TarvolaError when the reference project, the page
// or its objects are missing.
TOLinesSet LoadCalculationModeTemplate(int page);

// The guide of a template placed on the active page: the selected point
// labels (kind 1919) of `page`, else its selected arrow objects (kind 59)
// with the first line reversed so that it starts at the arrow's tip.
TOLinesSet CalculationModeGuides(const TOLinesSet& page);

// The template moved so that the top-left corner of its bounding box lies
// on `basePoint`.
TOLinesSet MoveTemplateToBasePoint(TOLinesSet set, const TUserDefPoint& basePoint);
