#pragma once
// Section values of element lines: the area, second moments and fibre
// distances the frame solver reads, filled from a section definition, a
// section object, another element or the section object at the start of a
// leader line; with the definition keys ("xgLx=", "xgGg=", "nSec=", ...) so
// that the section can be rebuilt from the element alone.
#include "records/PubTypes.h"
#include "sections/SectionData.h"

inline constexpr double kDefaultSteelModulus = 2.06e8;  // kPa
inline constexpr double kDefaultSteelUnitWeight = 78.5; // kN/m³

// Builds the section the definition line names and writes it into every line
// of the element object; an empty section leaves the elements unchanged.
void ApplySecDefinitionToEleOlines(TOLines& eleOlines, const TLine& definition);
// Writes the section object's values into every line; bars released for
// bending (codes 0 and 1) get "iy=" 0. An empty section changes nothing.
void SetSecPropertyToEleOlines(const TOLines& section, TOLines& eleOlines);
// A section object's values worked out once, for writers that give one
// section to many element objects.
class TSectionValues
{
public:
    explicit TSectionValues(const TOLines& section);
    // SetSecPropertyToEleOlines(section, eleOlines), eleOlines not the section.
    void WriteTo(TOLines& eleOlines) const;

private:
    bool m_empty = true;
    TSectionData m_data;
    double m_width = 0;
    TLine m_first;
};
void SetSecPropertyToEleLine(const TOLines& section, TLine& eleLine);
void CopyEleSecProperty(const TLine& source, TOLines& eleOlines);
// The section object at the start of the leader's first line gives its
// values to the element at the end of each leader line, in the current page.
// Without a leader, without a section at its start, or with a leader line
// ending on two elements, the refusal is raised and the page is unchanged.
void TransferSecPropertyToEleByLeader(const TOLines& leader);
