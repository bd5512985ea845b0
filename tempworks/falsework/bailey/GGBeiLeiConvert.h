#pragma once
// The steel-pipe Bailey support calculation behind the forced conversion
// dialog's Bailey buttons.
#include "convert/BaileySupportConvert.h"

std::unique_ptr<IBaileySupportCalculation> NewGGBeiLeiConvertCalculation();
