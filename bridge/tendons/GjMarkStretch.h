#pragma once
// Stretching of rebar drawings (bars, dots and dot-bar labels with the
// structure they lie in) and the edits of rebar marks (kind 1904). The
// routines work on object sets handed in; the form reads and stores pages.
#include "records/PubTypes.h"

#include "sections/GjData.h"

// Every object stretched about P by length along X, or along Y when
// vertical is set (each keeps its lines' store positions).
void StretchGjOlinesSet(TOLinesSet& s, const TUserDefPoint& P, double length, bool vertical);
// The dot-bar labels of the set whose base line was stretched ("modified="
// 1) laid out again inside the set. A label whose dots cannot be laid again
// (its stored spacing) keeps them and its mark; the number of such labels is
// returned.
int RelayModifiedGjSecMarksInSet(TOLinesSet& s, double fontSize);
// The warning that `left` stretched labels kept their dots.
QString GjSecMarksLeftMessage(int left);

// The line from the top of the section object (kind 150, else 153) nearest
// to S to S; throws when the page has neither.
TLine GetSectionStretchReferenceLine(const TUserDefPoint& S);
// A page stretched per section object: each section's frame (its box
// enlarged by 4) takes the objects wholly inside it, stretched about the
// reference line's end carried to that section's top; an object inside two
// frames goes with the first. The rest of the page stays, the stretched
// objects follow it.
// `left` (when given) receives the number of labels whose dots were kept.
TOLinesSet StretchGjSectionsInSet(const TOLinesSet& page, const TLine& reference, double length, bool vertical,
                                  double fontSize, int* left = nullptr);

// The mark's short line mirrored through its start.
TOLines FlipGjMarkOlines(const TOLines& mark);
struct TGjMarkEdit
{
    double length = 0.7;     // leader length
    bool numberOnly = false; // "仅显示编号"
    double fontSize = 0.12;  // length of a number-only short line
};
// The mark with its leader of the given length from the bar (the rest moved
// along), the data written and drawn blue; "showGjNumber=" 1 or 0.
TOLines EditGjMarkOlines(const TOLines& mark, const TGjData& data, const TGjMarkEdit& edit);

// The count a mark stands for: the dot counts of the labels among
// labelPage named as the mark, times the mark's base count. The base count
// is kept on the mark ("baseGjCount=", written here the first time), so
// counting again gives the same count. False when no label is there.
bool CountGjMarkBars(TOLines& mark, const TOLinesSet& labelPage, double& count);
