#pragma once
// One steel-pipe column in elevation (kind 112): cap beam, top plate, pipe
// with its inner face, bottom plate and gussets; and the column axes.
//
// Data-line keys (numeric): "GangGuanD=" diameter and "GangGuanDt=" wall
// (mm), "Height=" (m), "topH=", "btmH=" plate thicknesses (mm); the cap beam
// "BigHorBeamXgLx=" (1 I-beam, 2 channel, 4 H-beam), "BigHorBeamXgGg=",
// "nSecCount=" shapes, "jianJu=" clear spacing (mm), "kouXiangDui=" 1
// channels facing, "JianHua=" 0 drawn as two I-symbols, else as its outline.
// Keys written: "GANGGUAN=" 1 on the pipe's top edge.
#include "records/ObjectKinds.h"
#include "records/PubTypes.h"

class TGangGuanLiZhuProcess
{
public:
    // The parts in order: cap beam, pipe, inner face, top plate, bottom
    // plate, top gussets, bottom gussets (a part can be empty: a cap beam of
    // a type without section).
    static TOLinesSet GetGangGuanLiZhuPartsSet(const TLine& myOrgDataline);
    // The parts as one object; line 1 the vertical middle line with the
    // data line's keys; colour 255 and kind 112 on every line.
    static TOLines GetGangGuanLiZhuOlines(const TLine& myOrgDataline);
    static TOLines GetVerticalOlinesOfGangGuanLizhuOlinesSet(const TOLinesSet& myGangGuanLiZhuOlinesSet);
    // Rebuilt from the new data line, its top midpoint on the old one's.
    static TOLines InvalidateGangGuanLiZhuOlines(const TOLines& gangGuanLiZhuOlines, const TLine& myOrgDataLine);
};
