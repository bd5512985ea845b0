#pragma once
// The rebar editor's dot bars (kind 1903, one dot per object) and dot-bar
// labels (kind 1907): dots in a corner between two bars, beside a bar, at a
// reference point and between two dots; a dot's properties; a label rebuilt
// with new count, spacing, type or angle; parallel layers of dots; and the
// re-lay of a label's dots at its stored spacing after a stretch. Builders
// return the objects without touching the page (the pickers read the current
// page) and throw TarvolaError with the user's message when they refuse.
#include "records/PubTypes.h"

#include <QString>

// A one-line dot object: kind 1903, red, "gjD=" d, the name in angle
// brackets.
TOLines MakeGjDotObject(TLine dot, double d, const QString& name);

// The dot in the corner between the bar nearest to the guide's start and the
// bar nearest to its end, on the side of the guide's points: its circle has
// the outer radius of d and touches both bars' outer surfaces.
TOLines CreateGjCornerDotOlines(const TLine& guide, double d, const QString& name);
// One dot touching the bar picked by the guide's start, at the foot of the
// start and on its side.
TOLines CreateGjSingleDotOlines(const TLine& guide, double d, const QString& name);
// A row of dots beside the bar picked at p0 over the part between the feet
// of r1 and r2 (the whole bar line when wholeLine), at spacing s, centred on
// the part, on p0's side. A spacing not above 0 is refused.
TOLinesSet CreateGjDotsOnBarOlines(const TUserDefPoint& p0, const TUserDefPoint& r1, const TUserDefPoint& r2,
                                   bool wholeLine, double d, double s, const QString& name);
// The dot at s moved by (dx, dy) with the record of d, grade 1, count 1.
TOLines CreateGjReferenceDotOlines(const TUserDefPoint& s, double dx, double dy, double d, const QString& name);
// Dots strictly between the dot objects of the current page nearest to the
// guide's start and end: Trunc(L / s) of them (one less when that spacing
// ends on the second dot), centred between the two. A spacing not above 0,
// or two dots too close for one more, is refused.
TOLinesSet CreateGjDotsBetweenDotsOlines(const TLine& guide, double d, double s, const QString& name);
// The dot with the new record (d, grade, name, count 1) and a circle of the
// new diameter about its old centre.
TOLines ChangeGjDotOlines(const TOLines& dot, double d, int grade, const QString& name);

// The dot lines of a set whose centres lie on the label's base line.
TOLines GetGjDotsOnSecMarkBaseLine(const TOLines& mark, const TOLinesSet& dots);

struct TGjSecMarkLayout
{
    TOLines oldDots{TLine()}; // the dot lines the layout replaces
    TOLinesSet dots{TOLines()};
    TOLines mark;
};

struct TGjSecMarkRebuildInput
{
    int count = 0;
    double height = 0;
    double angle = 0;
    double d = 0.022;
    int grade = 0;
    QString name;
    bool trapezoid = false;
    bool keepSpacing = false; // spacing as given, else base length / (count − 1)
    double spacing = 0;
    int tag = 3; // 1 flip (360 − angle), 2 turn (180 − angle), 3 as given
};
// The label rebuilt over new dots centred where the old ones were (on the
// base line's middle when it holds none). A count below 1, a count of 1
// without a kept spacing, and a kept spacing not above 0 for more than one
// dot are refused.
TGjSecMarkLayout RebuildGjSecMark(const TOLines& mark, const TOLinesSet& dots, const TGjSecMarkRebuildInput& in,
                                  double fontSize);

// The label's dots laid again at its stored spacing along its base line:
// Round(L / segL) + 1 dots centred on the base line, named as the first old
// dot (the label takes that name; without old dots it keeps its own), the
// label "modified=" 0. A stored spacing not above 0 is refused.
TGjSecMarkLayout RelayGjSecMarkDots(const TOLines& mark, const TOLinesSet& dots, double fontSize);
// The same on the current page, and inside a page's object set (changed in
// place): the old dots and label go, the new ones are appended.
void ModifyGjSecMarkOlines(const TOLines& secGjMarkOlines, double fontSize);
void ModifyGjSecMarkOlinesInOlinesSet(const TOLines& secGjMarkOlines, TOLinesSet& PageOlinesSet, double fontSize);

// Layers of the source dots: layer i (1..layers) is the row moved by i
// spacings square to the line from the first to the last centre. clearSpacing
// adds the half outer diameters of the old and new dots to the distance.
TOLinesSet CreateParallelGjDotLayers(const TOLines& source, bool clearSpacing, double distance, double d, int grade,
                                     int layers);
