#pragma once
// Section objects (kind 153) of the catalogue steel shapes, alone or in
// pairs, of combined sections (shapes with plates), of rectangles, circles
// and tubes, and the composite of several section objects. Metres throughout:
// catalogue dimensions are divided by 1000.
//
// Base points: I-beam the middle of its bottom face; channel the bottom end
// of the back of its web (flanges towards +X); H-beam the bottom-left corner;
// angles the heel (one leg along +X, the other along +Y).
#include "records/PubTypes.h"

// Slope of the inner flange faces of the rolled shapes (rise per run
// towards the toe).
inline constexpr double kIBeamFlangeSlope = 1.0 / 6;
inline constexpr double kChannelFlangeSlope = 1.0 / 10;
// Scale of the composite's stored second moments.
inline constexpr double kCompositeMomentScale = 1e8;

// count 2 makes a pair with the clear gap `spacing`; any other count one shape.
void CreateIBeamSecOlines(const TUserDefPoint& base, int index, int count, double spacing, TOLines& result);
void CreateChannelSecOlines(const TUserDefPoint& base, int index, int count, double spacing, TOLines& result);
void CreateHBeamSecOlines(const TUserDefPoint& base, int index, int count, double spacing, TOLines& result);
void CreateEqualAngleSecOlines(const TUserDefPoint& base, int index, int count, double spacing, TOLines& result);
void CreateUnequalAngleSecOlines(const TUserDefPoint& base, int index, int count, bool longLegHorizontal,
                                 double spacing, TOLines& result);
// The builder of the type code (1..6) with "xgLx=", "xgGg=", "nSec=" on line 1;
// empty for another code or an index outside the catalogue.
TOLines CreateSteelShapeSecOlines(int type, int index, int count, const TUserDefPoint& base, double spacing);
// The section definition keys, in their stored order: "nSec=", "JianJu=",
// "xgLx=", "xgGg=", "W1=", "H1=", "W2=", "H2=".
void SetSecDefinitionKeys(TLine& line, double nSec, double jianJu, double code, double index, double w1, double h1,
                          double w2, double h2);
// One object of the set's objects with the combined properties ("U=" 1e8, "COM=" 1).
TOLines CreateCompositeSecOlines(const TOLinesSet& set);

// Kind 1 I-beam, 2 channel, 3 H-beam; plates when w1 or h1 is not 0.
TOLines CreateCombinedSteelSecOlines(int kind, int index, int count, double spacing, double h2, double w2, double h1,
                                     double w1, int duiQ);
TOLines CreateCombinedSteelSecOlinesEqualPlates(int kind, int index, int count, double spacing, double plateH,
                                                double plateW, int duiQ);
TOLines CreateRectangleSecOlines(double height, double width);
TOLines CreateCircleSecOlines(double diameter);
// Outer diameter d, wall t; a wall of half the diameter or more gives the solid circle.
TOLines CreateSteelTubeSecOlines(double t, double d);
// Pier or segment outline: 0 round-ended, 1 rectangle (hollow with c and b),
// 2 rectangle; empty for another type.
TOLines CreateBoxOutlineOlines(const TUserDefPoint& base, double e, double d, double c, double b, int type);
