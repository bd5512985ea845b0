#pragma once
// Bailey beams drawn as page objects from the member drawings of the
// reference project (page 1, "GOUJIAN=" numbers): the elevation along the
// bridge (kind 155), the cross-section symbol and the plan of one group
// (kind 107); the panel lines the support calculation reads from them; and
// the control argument line of a steel-pipe Bailey support, read from its
// control and load tables.
//
// Data-line keys (numeric, a missing key reads 0): "BlpCount=" panels along
// the bridge, "BlpType=" group type (0, 1, 2 two panels 0.45, 0.9, 1.35 m
// apart, 3 one panel), "Two=" 2 double layer, "JiaQiang=" 1 reinforcing
// chords, "Simple=" 1 the simplified drawings (member numbers + 10).
// A member drawing the reference project lacks is an empty piece.
#include "records/ObjectKinds.h"
#include "records/PubTypes.h"

class TBeileiProcess
{
public:
    // The elevation with the top-left corner at the data line's start: the
    // panel row (3.0 apart), a second layer 1.5 above for "Two=" 2, chord rows
    // above and below for "JiaQiang=" 1; every piece numbered "BlpXh=" 1, 2, …
    static TOLines GetBeiLeiZdmOlines(const TLine& orgDataLine);
    // The cross-section symbol of one group (type outside 0..3: type 3);
    // line 1 takes the data line's attributes and keys; kind 107, "Hor=" 1,
    // colour $FF0000 on every line.
    static TOLines GetBlpHdmOlines(const TLine& myOrgDataLine);
    // The plan of one group: "BlpCount=" plan panels 3.0 apart (at least
    // one); line 1 takes the data line; kind 107, "Hor=" 0 on every line.
    static TOLines GetBlpPlaneOlines(const TLine& myOrgDataLine);
    // Vertical lines 4.0 long hanging from the panel positions of the
    // cross-section symbols (by the width of each symbol), left to right,
    // each position once.
    static TOLines ExtractBlpHdmVerOlines(const TOLinesSet& blpHdmOlinesSet);
    // The top and bottom edges of the plan groups, "BlpHdmXh=" the group's
    // number (from 1), each edge once, from the bottom upwards.
    static TOLines GetBlpHorCenterOlines(const TOLinesSet& blpPlaneOlinesSet);
    // The drawn object rebuilt from a new data line (elevation for kind 155,
    // else cross section for "Hor=" 1, else plan), its top midpoint on the
    // old one's.
    static TOLines InvalidateBlpOlines(const TOLines& blpOlines, const TLine& myOrgDataLine);
    // The control argument line of the support whose frame encloses
    // `olines`: the load-combination line plus the Bailey, pipe, plate and
    // cross-beam keys of the control table ("jianJu=" the big cross beam's
    // clear spacing in mm, "kouXiangDui=" 1). Throws TarvolaError for a
    // missing table or a value cell that is not a number.
    static TLine GetGgblCalculationControlOrgDataline(const TOLines& olines);
    // The parts of one steel-pipe column (TGangGuanLiZhuProcess's parts;
    // basePt does not move them).
    static TOLinesSet GetSingleGangGuanOlinesSet(const TUserDefPoint& basePt, const TLine& orgDataLine);
    // One object with a column at every point (1-based), the top midpoint of
    // column i on point i, built from line i of orgDataOlines (the last line
    // for points beyond it): "GgXh=" i on its lines, "GangGuanCount=" on line 1.
    static TOLines GetGangGuanZdmOlines(const TOLines& orgDataOlines, const TPointsSet& ptsSet);
    // Shape type of a type cell: 4 H-beam, 2 channel, 1 I-beam.
    static int SteelTypeOfCell(const QString& cell);
};
