#pragma once
// The 57 prestressing-steel classes of JTG D62-2004: strengths, modulus,
// diameter, area and mass of one strand, wire or bar, derived from the class
// text.
#include <QString>

struct TPsbDesignData
{
    double Fpk = 1470, Fpd = 1000, Fpdp = 390, Ep = 195000;
    double pD = 0;  // nominal diameter, mm
    double pA = 0;  // area, mm²
    double pg = 0;  // mass, kg/m
    QString psbStr; // the class text
};

inline constexpr int kPsbClassCount = 57;

// An index outside 0..56 gives an empty text, diameter 0, the default
// strengths and no area or mass.
TPsbDesignData GetPsbDesignData(int psbClass);
// Strand designation text of "gshD=" (0..14), else empty.
QString GetStrandSpecText(int index);
// Real area (mm²) of one strand of the strand type "gshD=" (0..14, the
// tendon form's list), the one strand-area table of the command streams;
// 0 for an index outside the list.
double GetStrandRealArea(int index);
