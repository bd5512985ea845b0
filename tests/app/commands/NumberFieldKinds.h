#pragma once
// What each number field and number cell of the windows the bad-input walk
// reaches holds, apart from the guard the field's form gives it: the walk
// types what the field cannot hold and fails when the form takes it, so a
// guard removed or loosened shows at once. A field the walk meets that is not
// here fails the walk: a new field is added with what it holds.
#include "records/NumberGuard.h"

#include <QString>

#include <optional>

struct TFieldHolds
{
    TFieldKind Kind = TFieldKind::Coordinate;
    TNumberRange Range;
    QString Open; // what its form still does wrong with it, while not yet mended
};

// A window's field by the window's caption (a table's window "页面N") and the
// field's caption, or its object name where two fields of a window share a
// caption and hold different things; a grid's cell by its column ("“X”列",
// "第N列"). Empty for a field the table does not hold.
std::optional<TFieldHolds> FieldHolds(const QString& window, const QString& field, const QString& objectName);
