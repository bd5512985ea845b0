#pragma once
// The element section catalogue: every section object (kind 153) of the
// project, collected when it is made, and the section of an element rebuilt
// from its own definition keys; the section table of a set of elements.
//
// Section kind codes ("xgLx="): 1 I-beam, 2 channel, 3 equal angle, 4 H-beam,
// 5 and 6 unequal angles, 500 solid circle, 501 tube, 502 rectangle, 600 and
// above a custom section object of the project with that code.
#include "excel/ExcelOutput.h"
#include "records/PubTypes.h"

// The kind the combined-section builder (shape with plates) takes for an
// element's shape code: I-beam and channel keep theirs, the H-beam (4) is
// the builder's 3; 0 for shapes the builder has no plates for.
int CombinedSteelKindOfShapeCode(int code);
// Column 2 of the section table: the name of the code, "自定义截面" from 600,
// else the code as a number.
QString SectionTypeNameOfShapeCode(int code);
// The shape word of a steel section's display name: "工字钢", "槽钢",
// "等边角钢", "H型钢", "不等边角钢" (codes 5 and 6); empty for other codes.
QString SteelShapeWordOfShapeCode(int code);
// Custom section objects of the project carry codes from 600.
inline bool IsCustomSectionCode(int code) { return code >= 600; }

class TElementSection
{
public:
    TElementSection();
    // A catalogue given by the caller in place of the project's sections.
    explicit TElementSection(TOLinesSet catalogue);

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
    // doubled downwards when "JiaQiangSec=" is 1. Plates and the doubling
    // flag count as 0 and 1 within 1e-6. Below 600 line 1 carries the
    // element's definition keys, or only the keys its builder wrote when
    // definitionKeys is false. Empty when nothing fits.
    TOLines ExtractElementSecOlines(const TLine& element, bool definitionKeys = true) const;

    // The section of every line of EleOlines that has one, in order, each
    // with "IE=" the element number (LineGroupTag) on its line 1.
    TOLinesSet ExtractAllElementSecOlinesSet() const;
    // Every section object of all pages, the shown page first.
    static TOLinesSet ExtractAllSecOlinesSetInTarvola();

    // The section table of EleOlines: row 1 the headings, element i in row
    // i + 1, columns 1 to 13; row 0 and column 0 empty.
    TStrTable GetElementOlinesSectionTable() const;
    // The table written to a new output workbook and opened.
    void CreateElementOlinesSectionExcellTable() const;

    TOLines EleOlines;
    TOLinesSet eleSecOlinesSet;
    TOLinesSet allSecOlinesSet;
};
