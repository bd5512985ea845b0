#include "IndicatorRoute.h"
#include "session/Session.h"

TIndicatorCentreLineHooks& IndicatorCentreLineHooks() { return SessionSlot<TIndicatorCentreLineHooks>(); }
