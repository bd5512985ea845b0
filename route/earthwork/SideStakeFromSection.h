#pragma once
// A side stake from a point picked on a drawn roadbed cross section (kind
// 1608): the guide line runs from the point on the section to a stake line
// (kind 41) on the plan. The stake line is brought to the section's chainage,
// cut to the point's offset on its side of the route and given the point's
// elevation ("BianGao="); an elevation label joins the page at the point.
#include "records/PubTypes.h"

// True when the page was changed. A guide line that picks no section, stake
// line or route raises its refusal; the page is then as it was. Without a
// profile a warning (CalcWarning) says the stake gets no elevation. A point picked at the section's centre labels the centre stake
// and leaves the stake line's geometry alone.
bool CreateSideStakeFromRoadbedSection(const TOLines& guide);
