#pragma once
// Load diagrams of the steel-trestle calculation: the crawler (kind 7751) and
// the vehicle (kind 7752), each as a longitudinal diagram ("TYP=" 1) and a
// transverse one ("TYP=" 2) drawn 4 to the right of it. The trestle
// calculation reads both by their "TYP=".
#include "records/PubTypes.h"
#include "records/ObjectKinds.h"

// Crawler of total weight p over length len from the start of the line, its
// two tracks dl wide and width apart (axle centres).
TOLinesSet GetTrailerOlinesSet(const TLine& horline, double len, double p, double width, double dl);
// Vehicle from one-line vertical axle loads ("p="), its wheels dl wide and
// width apart.
TOLinesSet GetCarOlinesSet(const TOLinesSet& axles, double width, double dl);
// The wheel loads of a vehicle diagram: its lines with "p=" above 0, from the
// left, each pointing downwards (the first marked "NoInverse=" 1).
TOLines GetCarVerLoadOlinesEx(const TOLines& carLoadOlines);
// Makes the explode command split a longitudinal vehicle diagram into its
// wheel loads.
void InstallVehicleWheelLoads();
