#pragma once
// Names of pen styles and colours as forms and workbook exchanges show and
// store them ("psDash", "clRed").
#include "records/PubTypes.h"

#include <QStringList>

// An unknown name gives psSolid.
TLineStyle StrToLineStyle(const QString& name);
// psDashDotDotations has no name of its own: "psSolid".
QString LineStyleToStr(int style);
// An unknown name gives black ($000000).
TColor StrToLineColor(const QString& name);
// A colour without a name gives "clBlack"; $808080 is "clGray", $C0C0C0 "clSilver".
QString LineColorToStr(TColor color);
// Every colour name, in the order of the table.
QStringList LineColorNames();
