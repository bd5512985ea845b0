#pragma once
// Objects of other calculations made from drawn bridge geometry: the plan
// object of a main girder, the construction-monitoring object, pier elements
// and the poles of a bowl-buckle scaffold.
#include "records/PubTypes.h"
#include "records/ObjectKinds.h"

// The girder plan object of a sketch of girder edges and vertical joint
// lines: in every bay between two joints the edges from joint to joint and
// the joint lines. Raises "不符合桥梁平面对象条件，转换操作失败!" when a bay's
// joints are crossed by different numbers of edges.
TOLines CreateGirderPlanOlines(const TOLines& olines);
// The plan object in place of the object of the first selected line.
void PlaceGirderPlanObject(const TOLines& olines);

// Top line, bottom line 4.2 below and posts of every drawn line ("SG=" 1 on
// top lines, "VERL=" 1 on posts), kind 1216, in place of the object of the
// first selected line.
void PlaceConstructionMonitorObject(const TOLines& olines);

// One pier element (kind 96) per axis segment of the chained end points, in
// reverse order of the chain; "YS=" 1 on the first. Appended; the object of
// the first selected line removed.
void PlacePierElements(const TOLines& olines);
TOLinesSet CreatePierElementOlinesSet(const TOLines& olines);

// The vertical lines of the selected objects as scaffold poles, one object
// each (transverse: kind 7723, green; longitudinal: kind 7724). Objects
// without a vertical line stay as they are; the other lines of a converted
// object stay on the page as that object.
void PlaceScaffoldPoles(const TOLinesSet& objects, bool transverse);
