#pragma once
// The model extraction of a balanced-cantilever girder from its
// construction-stage planning object (kind 98): the framed girder and pier
// segments, supports and tendons written as raw data lines for the Midas
// stream, with the stages, support steps, traveller loads and tendon stages
// of the plan's four tables (one row per stage). With a route the girder
// and pier points are its plan points, the girder's start at the chainage
// typed by the user.
#include "segments/SegmentExtraction.h"

struct TPlanObjectExtractionInput
{
    TOLinesSet boxedSegments; // girder segments in the segment frame
    TOLinesSet boxedPiers;    // pier segments in it
    TOLinesSet boxedPlans;    // planning objects in it
    TOLinesSet boxedNodes;    // restraint and load objects (kind 97) in it
    TOLinesSet tendons;       // the calculation tendons of the girder
    TOLines route;            // the project's route (kind 1605), or empty
    double stakD = 0;         // chainage of the girder's start
    double guaLan1 = 600;     // traveller weight, kN
    double guaLan2 = 600;     // traveller moment, kN·m
    QString secondStageLoad;  // the dead-load text as typed
};

struct TPlanObjectExtraction : TModelExtraction
{
    TOLinesSet AllBeamOlinesSet, AllPierOlinesSet; // the segments of every stage, "SGB=" the stage
};

// The first segment of the set with element number dyh; empty when none.
TOLines GetEleSegOlinesByElementNumer(int dyh, const TOLinesSet& EleSegOlinesSet);
// "GL=" of every segment: 1 when its right end is the free cantilever end
// (the left end section the deeper), 0 when the left end is; a segment of
// equal ends faces the nearer of the two closures ("HLD=" 2) enclosing it,
// and keeps its "GL=" when no two closures enclose it.
TOLinesSet GetModifiedEleSegOlinesSetForGualan(TOLinesSet eleSegOlinesSet);
// The plan point of the drawing point pt1 on the route at the length
// stakeDis0 + (pt1.X − OrgPt.X) − the route's start chainage, dirAng the
// route's direction there in degrees; without a route (pt1.X, 0) and dirAng
// unchanged.
TUserDefPoint GetPointOfCs1605OlinesIsConsideried(const TUserDefPoint& OrgPt, const TUserDefPoint& pt1,
                                                  double stakeDis0, double& dirAng, const TOLines& cs1605Olines);

// Throws TarvolaError without framed segments and unless exactly one
// planning object is framed. Only restraints ("TYP=" 0) are supports; a
// table cell naming no segment, support or tendon is reported and skipped.
TPlanObjectExtraction ExtractPlanObjectModel(const TPlanObjectExtractionInput& in);
