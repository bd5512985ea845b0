#pragma once
// The Word result report of single tunnel sections: one report table per
// section with a measured contour, filled from the section's over- and
// under-break result table (its "LineType=" 7 lines), with a picture of the
// section. The report starts from the template document, whose bookmark
// "B1" spans the block repeated for every further section.
#include "docx/WordDocument.h"
#include "records/PubTypes.h"

#include <QDate>
#include <QImage>
#include <QString>

#include <functional>

// The template: the 5 x 6 report table with its labels, bookmark "B1" over it.
TWordDocument TunelSecReportTemplate();

struct TTunelSecReportSettings
{
    QString ConstructionUnit;               // cell (4, 2)
    QString Method = QStringLiteral("CRD"); // cell (4, 4)
    QDate Date = QDate::currentDate();
};

// Whether a section object carries a result table.
bool HasTunelSecResultTable(const TOLines& section);
// The picture of a section: the object without its result table and without
// the caption line above it, at most 450 x 450 pixels.
using TTunelSecPicture = std::function<QImage(const TOLines& drawing)>;
QImage TunelSecReportPicture(const TOLines& drawing);

// Fills doc (a copy of the template) with the sections in ascending
// "LenDis=" order; those without a result table are skipped. Returns the
// number of report tables filled (0: doc unchanged).
int BuildTunelSecReport(TWordDocument& doc, const TOLinesSet& sections, const TTunelSecReportSettings& settings,
                        const TTunelSecPicture& picture = TunelSecReportPicture);
