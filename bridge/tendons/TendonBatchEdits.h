#pragma once
// Edits of many tendons at once: one parameter set on every tendon, a list
// of values given one per tendon, construction steps numbered along the
// girder, the list of spaced values the form fills in, and unique names.
#include "records/PubTypes.h"

#include <QStringList>

// Sets the parameter of the batch list's item on line 1: 0 "kzhiYingLi=",
// 1 "sChi=", 2 "pianCha=", 3 "mozu=", 4 "HuiSuo=", 5 "gshuN=", 6 "gN=",
// 7 "DisH=" from the girder top ("DingW=" 0), 8 "DisH=" from the bottom
// ("DingW=" 1), 9 "kDia=", 10 "SGB=", 11 "sgb=", 12 "gshD=" (the item of the
// strand diameter list). Other items change nothing.
void SetTendonParameter(TOLines& tendon, int item, double value);

// Value k of `values` (empty lines left out) given to tendon k of `ordered`
// (1-based): item 0 the distance from the girder top, 1 from the bottom,
// 2 the construction step "sgb=", 3 the name. Only the tendons that got a
// value are returned (their position in `ordered` in `changed`); extra values
// are ignored. Throws the conversion error on a value that is no number,
// before anything is returned.
TOLinesSet ApplyTendonValueList(const TOLinesSet& ordered, const QStringList& values, int item,
                                QList<int>* changed = nullptr);

// The value list for n tendons: start + k·step for the distances (items 0
// and 1), start + k for the steps (item 2), nothing for the names (3).
QStringList BuildTendonValueList(int n, int item, double start, double step);

// The tendons ordered along the girder (by the end of their first line, left
// to right) with "sgb=": all `v` when `equal`, else the last v, the one before
// it v + 1 and so on.
TOLinesSet NumberTendonConstructionSteps(const TOLinesSet& tendons, int v, bool equal);
