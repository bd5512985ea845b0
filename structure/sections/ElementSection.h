#pragma once
// The element section catalogue: every section object (kind 153) of the
// project, collected when it is made, and the section of an element rebuilt
// from its own definition keys.
#include "records/PubTypes.h"

class TElementSection
{
public:
    TElementSection();

    // The first collected section object whose "xgLx=" is the code; empty when none.
    TOLines GetSelDefinitionByForce(int code) const;
    // The steel-shape section of the element's "nSec=", "JianJu=", "xgLx=",
    // "xgGg=" at the origin, the four keys on its line 1; empty when the code
    // builds nothing.
    TOLines GetSimpleSectionOlinesOfElement(const TLine& element) const;

    // The section outline of the element from its definition keys: "xgLx="
    // 500 solid circle (W1), 501 tube (W1, H1), 502 rectangle (W1 × H1),
    // below 600 a steel shape, combined with plates when W1 + H1 or W2 + H2
    // is not 0, 600 and above the catalogued section of that kind; then
    // doubled downwards when "JiaQiangSec=" is 1. Empty when nothing fits.
    TOLines ExtractElementSecOlines(const TLine& element) const;

    TOLinesSet Sections;
};
