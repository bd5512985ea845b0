#pragma once
// Ribbon commands of the plane-frame toolkit that work on the selected
// objects of the page: element numbering (66), the static calculation of
// load objects (72) and the forced conversion of drawn lines (74).

// Equivalent loads of the selected loads, or the values of their unknown
// loads; the results go onto the page.
void RunStaticLoadCalculation();
// The one selected object's lines become numbered elements with the default
// element keys and section, split where they cross.
void RunElementNumbering();
