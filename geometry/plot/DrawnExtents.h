#pragma once
// What an object draws beyond its own lines (the result diagrams of a model),
// by the kind of its first line: the zoom to everything takes it in. The
// subsystems that draw such things register the extents here.
#include "records/PubTypes.h"

#include <functional>

// Widens `extents` by what the object draws outside its lines; false when
// it draws nothing there.
using TDrawnExtentFunc = std::function<bool(const TOLines& object, TUserDefRect& extents)>;
void RegisterDrawnExtent(int kind, TDrawnExtentFunc f);
void UnregisterDrawnExtent(int kind);
// Widens `extents` by the drawn extents of every object of the page that has
// them; true when any did.
bool AddDrawnExtentsOfPage(const TOLinesSet& page, TUserDefRect& extents);
