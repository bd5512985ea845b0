#pragma once
// A road vertical profile object (kind 1607) built from the grade points of
// the railway line model: the grade line, its vertical curves and the stored
// grade-point table, drawn at horizontal scale 0.2; with broken chains also
// one calculation profile per chain section at true scale.
#include "roaddesign/RouteFromJDData.h"

#include "records/PubTypes.h"

// Continuous chainage (route distance) of the chainage k: k less the breaks
// before it, found in the chain sections (CreateBrokenChainListOlines); 0
// when k lies in the gap of a break (found false). At most upper, and a
// distance of 0 or less becomes lower.
double GetRouteDistanceOfChainage(const TOLines& chainList, double k, double lower, double upper,
                                  bool* found = nullptr);

struct TRailwayProfile
{
    TOLines Profile;
    TOLinesSet CalculationProfiles{TOLines()};
};

// Grade points: rows from 1, column 1 the chainage, 2 the elevation, 3 the
// radius of the vertical curve (column 0 and row 0 not read); cells are
// trimmed and an empty one set to "0" in the table itself. Broken chains as
// CreateBrokenChainListOlines reads them. Throws TarvolaError with the
// message the user is shown, and the conversion error on a cell that is not
// a number.
TRailwayProfile CreateRailwayProfileOlines(TTextTable& gradePoints, const TTextTable& brokenChains);

extern const QString kMsgNoProfileData;
extern const QString kMsgBadProfileData;
extern const QString kMsgGradePointInBreak;
extern const QString kMsgGradePointsOrder;
