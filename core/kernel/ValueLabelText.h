#pragma once
// Value labels (diagram values, load values, legend numbers) keep clear of
// the value labels already written in the paint: a label that would cover
// one moves on along its line, step by step, until it stands free; where the
// same text already stands in its place it is not written twice. Each
// returns whether the label was written.
#include "canvas/Canvas.h"
#include "records/PubTypes.h"

// As DrawTextAlongLine; `towards` (a unit vector) moves a label along a
// direction of its own instead of along its line, as a legend's numbers
// move down, away from their boxes.
bool DrawValueLabelAlongLine(TCanvas& canvas, const TLine& line, const QString& text,
                             const TUserDefPoint* towards = nullptr);
// As DrawTextAtLineEnd, moving on beyond the line's end.
bool DrawValueLabelAtLineEnd(TCanvas& canvas, const TLine& line, const QString& text);
