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

    TOLinesSet Sections;
};
