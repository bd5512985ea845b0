#pragma once
// The section object form's member-check buttons: the beam-column report
// ("压弯杆件计算"), the section property table ("截面特性表") and the
// compression-member dialog ("压杆稳定性计算(&A)"). Each takes the form's
// section object; the form closes after the first two when they return true.
#include "records/PubTypes.h"
#include "sections/BeamColumnCommand.h"

class QWidget;

// The report; the object with the entered values replaces the page object
// at the end of the page. False after a message (the page unchanged).
bool RunBeamColumnButton(const TOLines& section, const TBeamColumnInputs& in);
// Tag 100: the text form in the result window (true, the form stays); else
// the drawn table appended to the page. False after a message.
bool RunSecPropertyButton(const TOLines& section, bool currentOnly, int tag, QWidget* parent);
// Writes the member type under "YGTYP=" on the page object and opens the
// compression-member dialog on it; returns the page object as it then stands.
// `opened` (when given) tells whether the dialog was shown: false after a
// message about the lattice member's frame.
TOLines OpenYaGanFmForSection(const TOLines& section, int memberType, QWidget* parent, bool* opened = nullptr);
