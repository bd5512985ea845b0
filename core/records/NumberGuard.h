#pragma once
// The one check of a number a user typed into a field or a grid cell: it
// must be a finite number of the field's range, and a refusal names the
// field (or the cell, by row and column as the user counts them) and the
// value typed.
#include <QString>

// The numbers a field takes: [Min, Max], and 0 only when AllowZero. A value
// beyond kNumberLimit is no length, chainage, coordinate or load of a
// project, so the default range stops there.
inline constexpr double kNumberLimit = 1e15;
struct TNumberRange
{
    double Min = -kNumberLimit;
    double Max = kNumberLimit;
    bool AllowZero = true;
    // A count or an ordinal: whole numbers only.
    bool Whole = false;
};
// The largest count or number of an element, a node, a row.
inline constexpr double kCountLimit = 2147483647;
// Any number of the default range.
inline constexpr TNumberRange kAnyNumber{};
// A length, a width, a spacing: above 0.
inline constexpr TNumberRange kPositiveNumber{0, kNumberLimit, false};
// A count, a thickness that may be absent: 0 or above.
inline constexpr TNumberRange kNonNegativeNumber{0, kNumberLimit, true};

// What a field holds; its range follows from it.
enum class TFieldKind
{
    Length,     // a length, a width, a spacing, a step, a scale: above 0
    Size,       // a size or a clear distance that may be 0 (a text or mark size, a cover): 0 or above
    Count,      // a count: a whole number, 0 or above
    Ordinal,    // a number of an element, a node, a row: a whole number, 1 or above
    Coordinate, // a coordinate, an offset, an elevation, a load: any sign
    Angle,      // an angle in degrees: any sign
    Chainage,   // a chainage in metres: any sign
};
// The range of a field of the kind.
TNumberRange KindRange(TFieldKind kind);

// Why `text` typed into the field named `caption` cannot be used: empty when
// it is a number of the range. An empty text is refused as missing.
QString NumberRefusalText(const QString& text, const QString& caption, const TNumberRange& range = kAnyNumber);
// The number of the field; throws EConvertError with the refusal otherwise.
double ReadNumberField(const QString& text, const QString& caption, const TNumberRange& range = kAnyNumber);
inline double ReadNumberField(const QString& text, const QString& caption, TFieldKind kind)
{
    return ReadNumberField(text, caption, KindRange(kind));
}

// A grid cell as the user names it: "第3行“X”列" (rows as the row headings
// count them, the column by its heading, or "第2列" without one).
QString CellCaption(int row, int column, const QString& heading = {});
// The number of a grid cell; throws EConvertError naming the cell otherwise.
double ReadNumberCell(const QString& text, int row, int column, const QString& heading = {},
                      const TNumberRange& range = kAnyNumber);
