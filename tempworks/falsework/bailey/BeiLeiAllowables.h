#pragma once
// Allowable internal forces of one Bailey truss row (321 panels, 3 m long,
// 1.5 m high), from the panel's published table: 788.2 kN·m single storey,
// 1687.5 kN·m single storey with reinforcing chords, and the double-storey
// values of two rows halved (3265.4 / 2 and 6750 / 2). The shear of a row is
// 245.2 kN whatever the storeys, the chord force 563 kN (1126 kN
// reinforced). The layout table and the panel count both read them here.

struct TBeiLeiAllowable
{
    double RM = 0;  // moment, kN·m
    double RQ = 0;  // shear, kN
    double RN1 = 0; // chord force, kN
};

TBeiLeiAllowable GetBeiLeiAllowable(bool doubleStorey, bool reinforced);

// Bailey rows needed for the largest moment and shear of one beam.
struct TBeiLeiPianCount
{
    double PermitMaxM = 0, PermitMaxQ = 0;
    int n1 = 0, n2 = 0, n = 0, BlpCount = 0;
};

// Allowables by storeys ("Two=" 2 double storey, below 2 single) and
// reinforcing chords ("JiaQiang=" 0 or 1). n1, n2 count rows with a factor
// 1.2; a group carries two rows, so BlpCount = ⌈n / 2⌉. Throws TarvolaError
// for "Two=" above 2 or "JiaQiang=" other than 0 and 1.
TBeiLeiPianCount GetBeiLeiPianCount(double maxM1, double maxQ1, double two, double jiaQiang);
