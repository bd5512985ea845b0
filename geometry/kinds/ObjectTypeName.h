#pragma once
// Kind names of drawn objects: the Chinese name by which the system speaks of
// an object and by which its editor and renderer are chosen. The structure
// mark and the compound mark of line 1 come before the kind; kinds outside
// the built-in table take the name a plug-in registered.
#include "records/PubTypes.h"

#include <QString>

// Name of a built-in kind code; a null string when the table has no such code.
QString BuiltInKindName(int kind);
// Every built-in code in ascending order.
QList<int> BuiltInKindCodes();

// Sets name to the kind name of the object (empty when nothing names it).
// An object without lines has an empty name.
void GetOlinesTypeName(const TOLines& olines, QString& name);
QString GetOlinesTypeName(const TOLines& olines);

class TCanvas;
// Writes the object's bracketed name centred above it, with the line under
// it, when the active page shows names ("shName=" 1) or its "typeSec=" is 110.
void DrawCompoundOlinesName(TCanvas& canvas, const TOLines& olines);
