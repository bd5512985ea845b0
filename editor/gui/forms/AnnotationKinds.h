#pragma once
// The kinds of the annotation and data objects the editors of this folder
// edit are named with every other kind in records/ObjectKinds.h.
#include "records/ObjectKinds.h"
