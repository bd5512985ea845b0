#pragma once
// Checks of steel compression members (GB 50017-2003): the stability
// coefficient phi by section class and normalised slenderness
// lambda·sqrt(fy/235) (tables of Appendix C), phi about both axes of a
// section object, and the design strength of the steel by grade and thickest
// plate.
//
// Indices as the forms' lists give them: grade 0 Q235, 1 Q345; section class
// 0..3 = a..d; end conditions 0 both hinged (mu 1), 1 fixed-free (2), 2
// fixed-fixed (0.5), 3 fixed-hinged (0.7), 4 fixed-guided (1), other 1.
#include "records/PubTypes.h"

// phi of class a (b, c, d) at the normalised slenderness x, interpolated
// linearly between whole slendernesses from 0 on and rounded to three
// decimals; 0 beyond the table's end (250, class d 200), which the callers
// report as a slenderness beyond the tables.
double GetWendingXishuA(double x);
double GetWendingXishuB(double x);
double GetWendingXishuC(double x);
double GetWendingXishuD(double x);
// phi of the class index; TarvolaError for an index outside 0..3.
double GetWendingXishu(int sectionClass, double x);

// phi about the y axis (slenderness from "Iyc=") as the result and about the
// x axis (from "Ixc=") in phiX, for a member of the given length in the
// section object's length unit. TarvolaError for a section without area or
// second moment, for a class index outside 0..3 and for a slenderness
// beyond the tables.
double GetSecStabilityFactor(const TOLines& section, int grade, double length, int endY, int endX, int classY,
                             int classX, double& phiX);

// Thickest plate of an outline drawn in metres, in mm, found by cuts at
// tenths of its box; a solid rectangle is one plate of its smaller side.
double GetThickestPlateOfSec(const TOLines& outline);
// Design strength f (N/mm²) of the grade for a plate thickness in mm;
// TarvolaError above 100 mm, where the code gives none.
double GetSteelDesignStrength(int grade, double thicknessMm);
double GetSteelDesignStrengthOfSec(const TOLines& outline, int grade);
