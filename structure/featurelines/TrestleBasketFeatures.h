#pragma once
// Feature marks of the steel-trestle and hanging-basket calculations: element
// models (kind 20) and feature lines (kinds 161 and 160) carry the feature
// number "TZX=" that the calculations look for, and the crawler and vehicle
// load diagrams of the trestle (kinds 7751 and 7752).
//
// The conversions work on the selected objects of the current page (with
// their page headers), check all of them first and raise a TarvolaError with
// the page unchanged, then replace the selected objects by the converted ones.
#include "featurelines/TrestleLoadDiagrams.h"
#include "records/PubTypes.h"
#include "records/ObjectKinds.h"

// Trestle feature items 0..13 (feature number = item + 21) and basket items
// 0..14 (feature number = item + 1).
inline constexpr int kTrestleFeatureItems = 14;
inline constexpr int kBasketFeatureItems = 15;

// The four numbers of the trestle page. For the crawler diagram (item 11):
// total weight P (kN), length Len (m), axle centre distance Width (m), axle
// width DL (m); the vehicle diagram (item 12) uses Width and DL; the deck
// line (item 13) takes the thickness (cm) from the first and the unit weight
// (kN/m3) from the second.
struct TTrestleFeatureInputs
{
    double First = 700;
    double Second = 4.5;
    double Width = 2.5;
    double DL = 0.7;
};

void ConvertTrestleFeature(const TOLinesSet& objects, int item, const TTrestleFeatureInputs& in);

// Weights (kN) of the basket weight line (item 14).
struct TBasketWeights
{
    double Total = 600;
    double Outer = 120;
    double Inner = 80;
    double Bottom = 45;
};

void ConvertBasketFeature(const TOLinesSet& objects, int item, const TBasketWeights& w);
