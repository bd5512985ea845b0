#include "IndicatorRoute.h"

TIndicatorRouteHooks& IndicatorRouteHooks()
{
    static TIndicatorRouteHooks hooks;
    return hooks;
}
