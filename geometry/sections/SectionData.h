#pragma once
// The record of one cross section and the section object (kind 153) that
// carries it on its first line. Every reader of a section object (frame
// model, member tables, checks) goes through GetSectionDataOfSecOlines.
#include "records/PubTypes.h"
#include "records/ObjectKinds.h"

inline constexpr TColor kSectionColor = 0xFF0000;
// Scale of the stored second moments: "Ixc=" and "Iyc=" hold I × "U=".
inline constexpr double kSectionMomentScale = 1000;

struct TSectionData
{
    int32_t layerCount = 1;
    double cd = 0;
    int32_t crClass = 0;
    int32_t gjClass = 1;
    int32_t forceClass = 0;
    int32_t enviromentClass = 0;
    int32_t memberClass = 0;
    double Area = 0;     // m²
    double Ixc = 0;      // about the vertical centroidal axis, m⁴
    double Iyc = 0;      // about the horizontal centroidal axis, m⁴
    double secYx = 0;    // centroid down to the bottom fibre
    double secYs = 0;    // centroid up to the top fibre
    double TopWidth = 0; // width near the top edge
    double BtmWith = 0;  // width near the bottom edge
    double xc = 0;       // centroid right of the left edge
    double M = 0;
    double N = 0;
    double Q = 0;
    double shName = 0;
    double qm = 1.0;
    QString secName;
};

// The defaults; crClass from "crClass=" of the active page's design line
// (6, written back there, when it is 0). secYx, secYs and xc are kept.
void InitSectionData(TSectionData& data);
// Line 1 of a section object; the second moments divided by "U=" (1 when 0).
TSectionData GetSectionDataOfSecOlines(const TOLines& o);
// Writes the record on line 1 (a lone circle becomes two half circles
// first) and gives every line the section kind and colour.
void SetSectionDataOfSecOlines(TOLines& o, const TSectionData& data);
