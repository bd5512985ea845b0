#pragma once
// Transition curves stored as chords of the clothoid: complete transitions
// from a straight into a circle and back, incomplete transitions between
// two radii, and the setting-out helpers that read the chord keys back (the
// curve tangent at a point of a chord, the half stake line at a point of a
// route element line). Every line is of kind 1605; the head line carries the
// element keys, every chord "ROT=", "Mr1=", "Mr2=", "MA1=", "MA2=", "ACA=",
// "HHQX=". Arguments that give no curve throw TarvolaError with the message
// for the user; the calling form or command shows it.
//
// Transition lengths are written as the centre-line reader reads them back
// ("ls=" first, then "ls1="): a complete transition (51) and a combined
// curve (100) keep their transition lengths in "ls1=" and "ls2=" and write
// no "ls="; an incomplete transition (52) keeps its length in "ls=" (also
// on the head of a reversed one) and its clothoid end lengths in "ls1=",
// "ls2=".
#include "records/PubTypes.h"
#include "records/ObjectKinds.h"

// Element type codes ("tcType=").
inline constexpr int kElementStraight = 49;
inline constexpr int kElementCircle = 50;
inline constexpr int kElementTransition = 51;
inline constexpr int kElementIncompleteTransition = 52;
inline constexpr int kElementCombined = 100;

// Complete transition laid along the forward line `line` from its start,
// turning right or left, of length Ls into a circle of radius R > 0
// ("tcType=" 51). endTangentOut runs from the curve's end back to the
// crossing of the start and end tangents.
TOLines CreateTransitionChordOlines(const TLine& line, bool turnsRight, double Ls, double R, TLine& endTangentOut);
// Straight → circle from a backward line at the element's start; R signed
// (positive turns left).
TOLines CreateTransitionOlinesFromTangent(const TLine& line, double Ls, double R, TLine& endTangentOut);
// Circle → straight from a backward line at a point of the circle.
TOLines CreateInverseTransitionOlines(const TLine& line, double Ls, double R, TLine& endTangentOut);
// Piece of the clothoid along the axis `line` between the radii R1 (start)
// and R2 (end), chords on a 0.2 grid from the clothoid's origin ("tcType=" 52).
TOLines CreateUncompleteTransitionChordOlines(const TLine& line, double Ls, double R1, double R2,
                                              TLine& startTangentOut, TLine& endTangentOut);
// Incomplete transition with decreasing radius (|R1| > |R2|) from a backward line.
TOLines GetUncompleteTransitionCurveOlines(const TLine& line, double Ls, double R1, double R2, TLine& endTangentOut);
// Incomplete transition with increasing radius (|R2| > |R1|) from a backward line.
TOLines GetInverseUncompleteTransitionCurveOlines(const TLine& line, double Ls, double R1, double R2,
                                                  TLine& endTangentOut);

// Azimuth of the curve's tangent at a point of a chord, in [0, 2π).
double GetTangentAzimuthOnTransitionChord(const TLine& chord, const TUserDefPoint& p);
// The line from the point d to the left of the direction az at p, to p.
TLine CreateLeftStakeHalfLine(const TUserDefPoint& p, double az, double d);
// Half stake line of length d ending at p on a route element line (chord,
// straight or arc), square to the curve there, carrying "DirAngle=".
TLine CreateStakeHalfLineOnElementLine(const TLine& line, const TUserDefPoint& p, double d);

// Messages.
extern const QString kMsgChordLengthMiss;
extern const QString kMsgInverseIncompleteTransition;
extern const QString kMsgIncompleteTransition;
extern const QString kMsgTransitionArguments;
