#pragma once
// Sections the element selector writes into its elements: a catalogue steel
// shape (one or a pair), a combined section of shapes and plates, a steel
// tube, a solid circle, the property table of a catalogue shape, and the
// properties of a drawn section object copied onto the elements a selector
// picks. Sizes in m.
#include "records/PubTypes.h"

#include <QStringList>

// Catalogue items of the shape list: 0 I-beams, 1 channels, 2 equal angles,
// 3 H-beams, 4 and 5 unequal angles (long or short leg horizontal); the
// stored section code is item + 1.
int CatalogueEntryCount(int item);
// The designations listed for an item (H-beams as "n:designation").
QStringList CatalogueDesignations(int item);
TOLines BuildCatalogueSection(int item, int entry, int count, double spacing);

// The catalogue shape on the element lines (kinds 20 to 25), with "em="
// 206000000 and "r=" 78.5 and the catalogue's bending stiffness.
TOLines ApplyCatalogueSection(const TOLines& lines, int item, int entry, int count, double spacing);
// Heading row and one row of the shape (row 0 and column 0 empty).
QList<QStringList> CatalogueSectionTable(int item, int entry, int count, double spacing);

// The combined section of `kind` (0 I-beam, 1 channel, 2 H-beam) named by
// its designation, with plates; its definition keys on line 1. A designation
// that is not in the catalogue is refused (TarvolaError). Without plates
// the H-beam pair is stored as the plain H-beam shape (code 4), so that a
// reader does not take code 3 for an equal angle.
TOLines BuildCombinedSection(int kind, const QString& designation, int count, double spacing, double w1, double h1,
                             double w2, double h2, bool facing);
// The section object's values on the element lines (truss members without
// bending stiffness); "em=" and "r=" stay.
TOLines ApplySectionObject(const TOLines& section, const TOLines& lines);

// The drawn section object's properties on the element lines: area, second
// moments and fibre distances at both ends, "em=" (2e8 when missing), "r="
// (78 when missing), the section code and index, shear coefficient and name.
TOLines CopySectionObjectToElements(const TOLines& section, const TOLines& lines);
