#include "IndicatorRoute.h"
#include "session/Session.h"

TIndicatorRouteHooks& IndicatorRouteHooks() { return SessionSlot<TIndicatorRouteHooks>(); }
