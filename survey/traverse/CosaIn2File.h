#pragma once
// The COSA traverse adjustment file ".in2" of a connecting traverse: the
// a-priori precisions, four known points and, per station, the direction
// readings to the back and forward stations and the distance to the forward
// station. Text in the ANSI code page (GB18030), one record a line, fields
// separated by ",", lines ended by CR LF, no header. Angles in the file are
// packed ddd.mmss; the dialog holds "d,m,s" texts.
//
//   m_dir,a,b            m_dir = m_beta / sqrt(2), one direction (seconds)
//   A,X,Y                known point before the start station
//   <station 1>,X,Y      start station B
//   <station n>,X,Y      end station C
//   D,X,Y                known point after the end station
//   per station i:  <name> / <back>,L,0 / <forward>,L,<left angle> / <forward>,S,<side>
//   (no distance line for station n)
#include "traverse/RigorousTraverse.h"

#include <QString>
#include <QStringList>

// "185,33,58" (or "185:33:58") -> "185.3358": "," is the separator when the
// text holds one, else ":"; with neither the result is empty. An empty part
// counts 0, a leading "-" signs the whole angle. Raises TarvolaError when the
// text has fewer than three parts or a part is not a number.
QString DmsTextToPackedText(const QString& text);
// "185.3358" -> "185,33,58", "180.0042" -> "180,0,42", "185.3" -> "185,30,0":
// the digits are taken as written, each part in shortest decimal form.
// Raises TarvolaError when the text is not a number.
QString PackedTextToDmsText(const QString& text);

// The file of a traverse as the dialog holds it. In azimuth mode A and D are
// placed 1000 m out along the known azimuths; right angles are written as the
// left angles 360° − β. Raises TarvolaError, naming the field, when a value
// the file needs is missing or not a number, or a name or field holds a ","
// (the file could not be read back).
QStringList In2FileLines(const TRigorousTraverseInput& in);
// Writes the file in one step: on any failure the file is not created, or an
// old file stays as it was.
void WriteIn2File(const QString& fileName, const TRigorousTraverseInput& in);

// Reads the lines of a file into a traverse by coordinates, with the side
// precision form sqrt(a*a+b*b*Si*Si) and left angles: the angle precision is
// sqrt(2) × m_dir, A, B, C and D come from lines 2 to 5, each station's angle
// is its second reading less its first, both as angles, brought into
// 0 … 360°. Blank lines are skipped. Raises TarvolaError naming the line
// where the file does not hold such a traverse (not four known points, a
// reading or distance before any station, a station without exactly two
// readings, a second distance, a value that is not a number, fewer than 3 or
// more than 1000 stations).
TRigorousTraverseInput In2FileInput(const QStringList& lines);
// As In2FileInput on a file; raises TarvolaError when it cannot be read.
TRigorousTraverseInput ReadIn2File(const QString& fileName);
