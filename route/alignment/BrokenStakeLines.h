#pragma once
// Stake lines that mark a route's chainage equations on the drawing.
#include "alignment/BrokenLinkP.h"

// Stake lines of length len at every equation of the link's table on the
// centre line, labelled "K1+500=K1+480" ("QiaoDun=", "String2=", "WXH=",
// "IsBrokenStake=" 1, kind 41), in table order; empty without a table. An
// equation that does not lie on the centre line gives no stake line.
TOLines GetBrokenStakeLine(const TBrokenLink& link, const TOLines& cs1605Olines, double len);
