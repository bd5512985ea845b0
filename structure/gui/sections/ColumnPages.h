#pragma once
// The column pages of the section object form: the capacity of an axially
// loaded column, tied or with a spiral ("轴心压杆承压能力计算", Button9),
// and the tie or spiral and longitudinal bars of a column section
// ("普通(或螺旋)箍筋柱截面钢筋布置", Button12). Also wires the bending
// page's "布置(&D)" (ButtonDj), which draws the bar dots of the section's
// reinforcement layers.
class TBoxSecFm;

// Creates the input fields of the two pages in the form's tabs and connects
// Button9, Button12 and ButtonDj.
void InstallColumnPages(TBoxSecFm& form);
