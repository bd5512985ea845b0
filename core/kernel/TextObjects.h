#pragma once
// Text objects (kind 110: line 1 the upper edge of the text carrying the text
// in pageName and the height in tagD, line 2 the lower edge) and the
// measuring of texts in drawing units.
#include "canvas/Canvas.h"
#include "records/ObjectKinds.h"
#include "records/PubTypes.h"

// Width of the text in drawing units for height h: measured at 17 pixels and
// scaled, so it does not depend on the zoom.
double GetTextLength(TCanvas& canvas, const QString& text, double h);
double GetTextLengthOnCanvas(TCanvas& canvas, const QString& text, double h);

TOLines CreateTextOlinesAtPoint(TCanvas& canvas, const TUserDefPoint& p, const QString& text, double angle, double h);
TOLines CreateCenteredTextOlinesAtPoint(TCanvas& canvas, const TUserDefPoint& p, const QString& text, double angle,
                                        double h);
TOLines CreateTextOlinesAlongLine(const TLine& line, const QString& text, double h, double offset);
TOLines CreateTextOlinesAtLineMiddle(const TLine& line, const QString& text, double h);
TOLines CreateSmallTextOlines(const TUserDefPoint& p, const QString& text, double pixels);
// The line resized at both ends to the text's width plus h/4; the canvas font
// keeps the height set for the text.
TLine FitLineToTextLength(TCanvas& canvas, const TLine& line, const QString& text, double h);
TLine FitLineToTextWidth(TCanvas& canvas, const QString& text, const TLine& line);
// A text line on a copy of the line: with fit the copy takes the text's width
// at height h (GetLineWithLength with align); the text goes into pageName and
// "TextAlign=" align + 1, "TextVAlign=" vAlign + 1 and "TextH=" h into the
// property text.
TLine GetTextLineOnLine(const TLine& line, const QString& text, int align, int vAlign, double h, bool fit);
// Height of the texts of the page's table object (kind 111); the stored
// default of the text style without one.
double GetTableTextHeight();

TOLines AppendEndLabelsToOlines(const TOLines& o, const QString& text1, const QString& text2, double h);
TOLines AddParenthesesToOlines(const TOLines& o);
TOLines CreateFractionOlines(const TUserDefPoint& p, const TOLines& numerator, const TOLines& denominator);
TOLines AddRadicalSignToOlines(const TOLines& o);
