#pragma once
// Drawing a tendon or rebar object (kind 1901): the tendon with the one data
// label the display control chooses, a rebar with its segment lengths.
#include "canvas/Canvas.h"
#include "records/PubTypes.h"

#include <QString>

// The program-wide display control: "SHY=" selects the tendon label, "SH="
// the segment labels. Held while the program runs, never stored.
TLine& DisplayControlLine();

// The tendon label of line 1 for the "SHY=" choice 1..14 (empty otherwise);
// the record is read only for the labels of its values, and its refusal
// (TarvolaError) passed on.
QString GetPsbLabelText(const TLine& line1, int choice);

// Draws a tendon ("gjType=" 0) or rebar object; the label text also goes to
// the AutoCAD mirror when that is on and the line is selected. A tendon whose
// record cannot be read is drawn without its label, and a warning (CalcWarning)
// naming it is given the first time only.
void DrawPsbOlines(TCanvas& canvas, const TOLines& olines);
