#pragma once
// Families of prestressing tendons (kind 1901) laid out over the segments of
// a balanced-cantilever girder in its elevation: the negative-moment tendons
// anchored at the joints on both sides of a pier (also as straight top-slab
// tendons) and the mid-span bottom-slab tendons anchored in pairs of
// segments facing each other across the closure.
#include "records/PubTypes.h"

struct TNegativeTendonParams
{
    double TD = 0.25; // depth of the outermost straight part below the deck
    double H1 = 2;    // drop of the anchor below the straight part
    double R = 6;     // bend radius
    double D1 = 0;    // joint to anchor
    double D2 = 4;    // horizontal length of the incline
    double DH = 0.17; // spacing of successive tendons
    double jdX = 1;   // first construction step of tensioning
    bool outermostOnly = false;
    bool topStraight = false; // straight top-slab tendons: H1, R, D2 and DH are 0
};

struct TMidSpanTendonParams
{
    double LD1 = 0.5, LD2 = 1.361, LH1 = 0.75, LH2 = 0.373;
    double DH = 0.15;
    double RD1 = 0.5, RD2 = 1.361, RH1 = 0.75, RH2 = 0.373;
    int radio = 0; // the side-span position choice, stored as "Radio="
    bool outermostOnly = false;
};

// True when no line runs from right to left and every point is finite;
// false for an empty object.
bool isCanPsbOlines(const TOLines& psbOlines);

// The tendons over the segments, outermost first: tendon j anchored at the
// j-th joint left of the middle and its mirror, (j − 1)·DH deeper than the
// first; the layout stops where a straight part would be shorter than 0.2.
// At most one tendon per left joint.
TOLinesSet CreateNegativeMomentTendons(const TOLinesSet& segments, const TNegativeTendonParams& p);

// The bottom-slab tendons: pair k anchored in segment k from the left and
// segment k from the right ((n − 1) div 2 pairs; only the first and last
// segment with outermostOnly), each along the soffit DH above it between two
// inclines with circular curves. Tendons running back on themselves are left
// out.
TOLinesSet CreateMidSpanTendons(const TOLinesSet& segments, const TMidSpanTendonParams& p);
