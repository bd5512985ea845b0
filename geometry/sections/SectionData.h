#pragma once
// The record of one cross section and the section object (kind 153) that
// carries it on its first line, and the reinforced-concrete design tables
// (JTG D62-2004) the section checks share. Every reader of a section object
// (frame model, member tables, checks) goes through GetSectionDataOfSecOlines.
#include "records/PubTypes.h"
#include "records/ObjectKinds.h"

inline constexpr TColor kSectionColor = 0xFF0000;
// Scale of the stored second moments: "Ixc=" and "Iyc=" hold I × "U=".
inline constexpr double kSectionMomentScale = 1000;
inline constexpr int kSectionLayerMax = 10;

// Design values of one concrete grade; strengths MPa, EC kN/m².
struct TConcreteData
{
    double fck = 0;
    double ftk = 0;
    double fcd = 0;
    double ftd = 0;
    double EC = 0;
    int32_t markNumber = 0; // 20 for C20 ...
};

// Design values of one rebar grade, MPa.
struct TGjDesignData
{
    double fsk = 0;
    double fsd = 0;
    double fsdp = 0;   // compression design strength
    double eg = 0;     // modulus of elasticity Es
    double ekxiub = 0; // slot for ξb; GetGjDesignData leaves it 0
};

struct TSectionData
{
    int32_t layerCount = 1;
    // Reinforcement layers 1..10 at index 0..9: bar diameter (mm), layer
    // distance (m; layer 1 from its edge, later ones to the layer before),
    // bar count, horizontal bar spacing (m), side (0 bottom, 1 top).
    double layerD[kSectionLayerMax] = {22, 22, 22, 22, 22, 22, 22, 22, 22, 22};
    double layerH[kSectionLayerMax] = {0.12};
    double layerN[kSectionLayerMax] = {};
    double layerS[kSectionLayerMax] = {0.15, 0.15, 0.15, 0.15, 0.15, 0.15, 0.15, 0.15, 0.15, 0.15};
    double layerT[kSectionLayerMax] = {};
    double cd = 0; // layer distances: 0 clear, 1 centre to centre
    int32_t crClass = 0;
    int32_t gjClass = 1;
    int32_t forceClass = 0;
    int32_t enviromentClass = 0;
    int32_t memberClass = 0;
    TConcreteData crData;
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
// (6, written back there, when it is 0). secYx, secYs, xc and crData are kept.
void InitSectionData(TSectionData& data);
// Line 1 of a section object; the second moments divided by "U=" (1 when 0).
// The grade is the page's default (6 without a page or a default), crData
// its table row; layers stored by SetSectionDataOfSecOlines are read back.
TSectionData GetSectionDataOfSecOlines(const TOLines& o);
// Writes the record on line 1 (a lone circle becomes two half circles
// first) and gives every line the section kind and colour. Layers with bars
// are stored (with "layerCount=" and "gjClass="); a record without bars
// writes no layer keys.
void SetSectionDataOfSecOlines(TOLines& o, const TSectionData& data);
// Diameter, count and spacing of layer k (1..10); other k leave them as given.
void GetSectionLayerData(const TSectionData& data, int k, double& D, double& N, double& S);

// Concrete grade index 0 (C20) .. 12 (C80); zeros for any other index.
TConcreteData GetConcreteData(int crClass);
// Rebar grade index 0 R235, 1 HRB335, 2 HRB400, 3 KL400; zeros otherwise.
TGjDesignData GetGjDesignData(int gjClass);
// Limit relative depth ξb of the compression zone, all four concrete bands
// up to C80 (a 0 there would fail every design and hide over-reinforcement);
// 0 out of range.
double GetLimitCompressionZoneRatio(int gjClass, int crClass);
// Stability coefficient φ of a reinforced-concrete axial compression member:
// 1 up to l0/i 28, linear between the table's points up to 174. Beyond the
// table (or l0/i below 0, or i not positive) warns and gives 0.
double GetRcColumnStabilityCoefficient(double l0, double i);
