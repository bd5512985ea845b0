#pragma once
// What the reinforced-concrete checks of a section share: the measures of
// the section's compression zone at a depth below its top edge, the design
// values with their guards, and the Word document of a check's report.
#include "records/PubTypes.h"

#include <QStringList>

class TWordDocument;

// The part of the section above the level x below its top edge: its area
// (m²) and its first moment (m³) about the horizontal line `offset` above the
// top edge. Throws TarvolaError when the section has no closed outline.
struct TCompressionZone
{
    double area = 0;
    double moment = 0;
};
TCompressionZone CompressionZoneAtDepth(const TOLines& section, double x, double offset = 0);
// Section height from the bounding box; throws for an empty section.
double SectionHeight(const TOLines& section);
// The depth 0..upper where f(x) = 0, f increasing: bisection to 1e-7 m.
// f(upper) ≤ 0 gives upper.
template <class F>
double IncreasingRoot(F f, double lower, double upper)
{
    if (f(upper) <= 0)
        return upper;
    if (f(lower) >= 0)
        return lower;
    for (int k = 0; k < 200 && upper - lower > 1e-9; ++k) {
        const double m = (lower + upper) / 2;
        (f(m) < 0 ? lower : upper) = m;
    }
    return (lower + upper) / 2;
}
// Throws TarvolaError with the message when v is not a positive number.
void RequirePositive(double v, const QString& message);
// The report as a Word document: the title as heading, one paragraph a line.
TWordDocument SectionCheckDocument(const QString& title, const QStringList& lines);
// Saves it in the export folder under the title; returns the path.
QString SaveSectionCheckDocument(const QString& title, const QStringList& lines);
// A report value: rounded to n decimals ("0.##"), general text.
QString ReportNumber(double v, int decimals);
