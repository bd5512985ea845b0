#pragma once
// Sections and web-tube developments of concrete-filled steel-tube arch ribs
// drawn in elevation (millimetres): each chord tube is a pair of parallel
// edge lines of the current page, a section line cuts the chords, and a guide
// polyline drawn across them (element 0 empty, guide line i = element i)
// picks which lines are meant. The routines read the current page and never
// change it; every refusal throws TarvolaError with the message the user
// sees.
#include "records/PubTypes.h"

#include <QString>

#include <optional>

// Section styles: 0 the cut ellipse upright ("竖向展开"), 1 turned along the
// section line ("斜向展开").
inline constexpr int kTubeCutVertical = 0;
inline constexpr int kTubeCutSkew = 1;

// The cut of a tube (lines 1 and 2 its edges) by the section line in a style:
// an ellipse object of kind 1800, colour 255, keys on line 1. Empty when the
// section line is parallel to the tube.
TOLines GetTubeCutEllipseOlines(const TOLines& tube, const TLine& section, int style);

// Two chords and a section line captured by a four-line guide: tube A from
// the ends of guide line 1, tube B from those of guide line 3, the section
// line at the end of guide line 4; both tubes' lines run left to right.
// `pageMessage` is the refusal of a guide of another length.
struct TTwoTubeCapture
{
    TOLines tubeA, tubeB;
    TLine section;
};
TTwoTubeCapture CaptureTwoTubesAndSection(const TOLines& guide, const QString& pageMessage);

// One tube and its section line from a two-line guide, cut in the style.
TOLines CreateSingleTubeSectionOlines(const TOLines& guide, int style);
// Tube A (tag1 1, "ellipseNumber=" 2) and tube B (tag1 2) cut in the style,
// B set straight below A at the distance of their centres, as one object.
TOLines CreateDoubleTubeSectionOlines(const TOLines& guide, int style);

struct TTripleTubeInput
{
    double W = 1250;       // spacing of the two lower chords
    double topW = 174.5;   // offset of the web axis on the upper chord
    double bootomW = 76.9; // offset of the web axis on a lower chord
    double diagonalD = 299, horizontalD = 299;
    bool webTubes = false; // add the web tube outlines
    int style = kTubeCutVertical;
};
// The upper chord A and the lower chords B⁺, B⁻ (W apart across the section
// line), with the web outlines when asked; upright: turned about A's top
// point so that A's cut runs straight down.
TOLines CreateTripleTubeSectionOlines(const TOLines& guide, const TTripleTubeInput& in);

// The angle between the skew chord face and the diagonal web tube.
double GetSkewFaceAngle(const TOLines& tubeA, const TOLines& tubeB, double W, double bootomW, double topW,
                        const TLine& section);
// The surface line of the diagonal web tube between the chords at a point of
// its circumference: u across the section plane (0 … D, the plane S moved by
// −u), h from the web axis in it; the lower half of the web circle lies on
// one side of the axis, the upper half on the other. The line runs upwards;
// its tagD is the distance from its start to the foot of the web axis's
// lower end on it. Empty when it misses a chord.
std::optional<TLine> GetWebTubeSurfaceLineLower(const TOLines& tubeA, const TOLines& tubeB, const TLine& section,
                                                double W, double topW, double bootomW, double u, double h);
std::optional<TLine> GetWebTubeSurfaceLineUpper(const TOLines& tubeA, const TOLines& tubeB, const TLine& section,
                                                double W, double topW, double bootomW, double u, double h);
// The development of the diagonal web tube of diameter diagonalD where it
// meets the chords: n + 1 vertical generators ("ver=" 1, tag2 1) πD/n apart,
// the first and the last at the same point of the web circle, then the lines
// joining their lower and their upper ends; kind 1801. n from 4 to 32.
TOLines GetWebSteelTubeZhanKaiOlinesOfThreeSecOlines(const TOLines& guide, const TTripleTubeInput& in, int n);

// The processing drawing of a development cut at a horizontal line: the
// development outline of its "ver=" 1 lines (kind 1802) and, at each
// generator, the lengths of its pieces below and above the line with
// `precision` decimals (texts).
TOLines CreateWebDevelopmentProcessingOlines(const TOLines& development, const TLine& horizontal, int precision);

// What the processing command works on: the horizontal line captured at the
// start of a one-line guide (its ControlValue the store index), the
// development nearest to the guide's end, and the drawing made of them.
struct TWebProcessing
{
    TOLines drawing, development;
    TLine horizontal;
};
TWebProcessing PrepareWebDevelopmentProcessing(const TOLines& guide, int precision);
