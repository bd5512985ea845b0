#pragma once
// Reports typed like Word's selection with built-up formulas: the routines
// the report bodies call with the Word application they hold. The
// application here is a report of this run, a TWordDocument written to a
// .docx file of the export folder and opened with the desktop's program.
#include "docx/WordDocument.h"

#include <QString>
#include <memory>

// The "Word application" a report holds: the document being typed, its
// cursor standing for Word's selection, and the file it is shown from.
struct TWordApp
{
    std::shared_ptr<TWordDocument> Document;
    QString Path;
    QString Version = QStringLiteral("16.0");
    // The document; TarvolaError when none was started.
    TWordDocument& Selection() const;
};

// ForceNew false continues the report the same calculation (a fixed name of
// the caller's, e.g. "风荷载计算") started in this run, never another
// calculation's report nor a document the user has open, while the export
// folder is still the one it is saved in. Without one, with ForceNew true or
// without a calculation name, starts a new document with the report page
// set-up (margins 2.54 cm top and bottom, 56.68 pt left and right, header
// 1.5 cm, footer 1.75 cm) and proofing marks off; a named calculation's new
// document is the one its later reports continue. In both cases formulas get
// a left margin of 1 cm and are left aligned.
void StartWordDocument(TWordApp& wordApp, bool forceNew, const QString& calculation = QString());
// Checks the version ("11.0" is refused with "当前Word版本太低，请安装
// Word2007及以后版本"), then starts a new report as a copy of the template,
// which supplies page set-up and formula settings.
void StartWordWithVersionCheck(TWordApp& wordApp, const TWordDocument& templ);
// A version text below 12 raises the message above; one that is not a
// number raises "Word版本号无效：<text>".
void CheckWordVersion(const QString& version);

// The paragraph format of what is typed next. Alignment 0..3 and rule 0..3
// (single, one and a half, double, at least) are set, other values leave the
// property; indents count characters, line spacing is the lines before and
// after.
void SetWordParagraphFormat(TWordApp& wordApp, int alignment, float firstLineIndent, float leftIndent,
                            float rightIndent, float lineSpacing, int lineSpacingRule);
// Color as Word gives it (red + green·256 + blue·65536); bold and italic 0 off.
void SetWordFont(TWordApp& wordApp, const QString& fontName, int color, float size, int bold, int italic);
void WordTypeText(TWordApp& wordApp, const QString& text);
void WordGoToBookmark(TWordApp& wordApp, const QString& name);
// Opens a formula zone at the cursor (the selection's OMaths.Add).
void WordAddMathZone(TWordApp& wordApp);

// The formula builders: each inserts its function at the cursor, which must
// stand in a formula zone, fills the slots and leaves the cursor behind it.
void WordAddFraction(TWordApp& wordApp, const QString& numerator, const QString& denominator);
void WordAddSuperscript(TWordApp& wordApp, const QString& base, const QString& sup);
void WordAddSubscript(TWordApp& wordApp, const QString& base, const QString& sub);
void WordAddSubSuperscript(TWordApp& wordApp, const QString& base, const QString& sup, const QString& sub);
// An empty degree hides the degree slot (a square root).
void WordAddRadical(TWordApp& wordApp, const QString& degree, const QString& radicand);

// Round(x·10^places)/10^places with 10^places as a single-precision power
// and exact halves to the even neighbour.
double RoundToPlaces(int places, double x);

// Writes the report to its file and opens it with the desktop's program
// (ShowExportedFile); the report stays this run's last for ForceNew false.
void ShowWordDocument(const TWordApp& wordApp);
