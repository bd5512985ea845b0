#pragma once
// Ready plane-frame models of continuous beams built from drawn lines: a
// beam line with support and load lines, a span polyline (one horizontal
// line per span, keys on line 1) with concentrated, uniform or region loads,
// and a horizontal line with vertical support lines. Every builder returns a
// set with one element object, support objects and load objects that
// CalculateFrameModel solves; elements are split at every support and load.
#include "records/PubTypes.h"

// Beam line keys: "MAXLEN=" largest element length (0.4).
TOLinesSet SplitBeamLineByMaxLen(const TLine& beamLine, const TOLines& loadLines, const TOLines& supportLines,
                                 double maxLen, bool limitToSupportSpacing);
TOLinesSet CreateBeamModelOfSupportAndLoadLines(const TOLines& loadLines, const TOLines& supportLines,
                                                const TLine& beamLine);
// Beam line keys: "MaxEleL=" (0.1), "LoadH=" (0.8), "SupL=" (0.3) and the
// section keys. Lines of boundaryLines are supports; the model spans Width,
// centred on the loads and supports, at height Y.
TOLinesSet CreateBeamModelOlinesSet(const TOLines& loadLines, const TOLines& boundaryLines, const TLine& beamLine,
                                    double width, double y);
// Span polyline line 1: "Bound=" 1 keeps only the loads within the spans.
TOLinesSet CreateBeamModelOfConcentratedLoad(const TOLines& loadLines, const TOLines& spans);
// Span polyline line 1: "EndNo=" 1 leaves the two ends without supports.
TOLinesSet CreateBeamModelOfLineLoad(const TOLines& loadRegion, const TOLines& spans);
// Span polyline line 1: "qH=" display height (0.5).
TOLinesSet CreateBeamModelOfEvenLoad(const TOLines& spans, double q);

// A member of the member table on every element line: "MaterialE=" and
// "MaterialR=" of its property line (or its numeric "em=", "r="), the section
// outline's values and shear coefficient, and the section definition keys of
// its "SecLX=" and "SecArg=" (mm); a section type outside the known six is a
// user-defined section ("xgLx=" 400).
void ApplyGouJianToEleOlines(TOLines& eleOlines, const TLine& memberLine, const TOLines& memberSection);

// Beam models from a horizontal line and vertical support lines: an end of
// the horizontal line beyond the outermost support line is a free end.
class TELECreator
{
public:
    TOLinesSet GetELEOlinesSetFromHorLineAndVerOlinesOfConcentratedLoad(
        const TLine& horLine, const TOLines& verOlines, const TOLines& loadOlines, const TLine& gouJianPLine,
        const TOLines& gouJianSecOlines, bool isCal, double maxEleL, double supL, double loadH) const;
    TOLinesSet GetELEOlinesSetFromHorLineAndVerOlinesOfEnvenLoad(const TLine& horLine, const TOLines& verOlines,
                                                                 double q, const TLine& gouJianPLine,
                                                                 const TOLines& gouJianSecOlines, bool isCal,
                                                                 double maxEleL, double supL, double loadH) const;
    TOLinesSet GetELEOlinesSetFromHorLineAndVerOlinesOfLineLoad(const TLine& horLine, const TOLines& verOlines,
                                                                const TOLines& loadOlines, const TLine& gouJianPLine,
                                                                const TOLines& gouJianSecOlines, bool isCal,
                                                                double maxEleL, double supL, double loadH) const;
};
