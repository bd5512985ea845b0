#pragma once
// The web tendon table of the tendon form: the lead-line parameters a web
// tendon (family 1) is measured by as drawn, its normal form carrying them
// as keys, and the element parameters of its chain. Lengths rounded to 3
// decimals.
#include "records/PubTypes.h"

struct TWebTendonLeadParams
{
    double Z1 = 0; // the run's depth below the girder top
    double X1 = 0; // half the run, to where the leg produced meets its level
    double X2 = 0; // the leg's horizontal length from the anchor
    double Z2 = 0; // the run's height above the anchor
    double R1 = 0; // the first bend's radius
};
// Measured on the tendon below the girder top at topY.
TWebTendonLeadParams MeasureWebTendonLeadParams(const TOLines& tendon, double topY);
// The tendon with its lead-line parameters, "csCount=", "LineCount=" 0,
// "TYP=" 1 and "DBPSB=" 0 on line 1, red.
TOLines GetNormalFormWebTendon(const TOLines& tendon, double topY);

struct TWebTendonElementParams
{
    double X1 = 0, x2 = 0, X3 = 0, H1 = 0, H = 0, R = 0, H0 = 0;
};
// The element parameters of the tendon's chain (its "R1=" and "Z1=" as R
// and H0).
TWebTendonElementParams MeasureWebTendonElementParams(const TOLines& tendon);
