#pragma once
// The girder longitudinal-section object (kind 156 "桥梁纵断面计算对象") made
// from a drawn girder profile: vertical joint lines and the profile lines
// between them. Every segment between two joints carries its heights and
// slab thicknesses at both ends in delimited keys ("SegXH=" on every line;
// "SegL=", "LeftH=", "LeftTopH=", "LeftBtmH=", "RightH=", "RightTopH=",
// "RightBtmH=" on its first line; "SegCount=" on the object's first line).
#include "records/PubTypes.h"
#include "records/ObjectKinds.h"

// The object (TBeamZDM::ForceOlinesToBeamZDM) in place of the object of the
// first selected line.
void PlaceGirderProfileObject(const TOLines& olines);
// The construction-monitoring object of a drawn girder profile
// (ForceOlinesToShiGongJianKong) in place of the object of the first
// selected line.
void PlaceGirderMonitoringObject(const TOLines& olines);
