#pragma once
// The renderers that write texts into the drawing window. They work in
// drawing coordinates, convert through the view of the active window, rotate
// the canvas font with the text and restore the canvas font afterwards; the
// canvas writes a text with its upper-left corner at the given point. Each
// also hands its text to the AutoCAD mirror for a selected line.
#include "canvas/Canvas.h"
#include "records/PubTypes.h"

void DrawTextAlongLine(TCanvas& canvas, const TLine& line, const QString& text);
void DrawAlignedText(TCanvas& canvas, const TLine& line);
void DrawTextInCell(TCanvas& canvas, const TLine& line, const QString& text);
// Line 1 of a text object (kind 110).
void DrawTextLine(TCanvas& canvas, const TLine& line);
void DrawTextOnLine(TCanvas& canvas, const TLine& line, const QString& text);
void DrawTextAtLineEnd(TCanvas& canvas, const TLine& line, const QString& text);
void DrawTextAtLineStart(TCanvas& canvas, const TLine& line, const QString& text);
void DrawTextBesideLine(TCanvas& canvas, const TLine& line, const QString& text);
void DrawTextAboveOlines(bool send, TCanvas& canvas, const TOLines& o, const QString& text, double h);
void DrawTextBelowOlines(bool send, TCanvas& canvas, const TOLines& o, const QString& text, double h);
void DrawTextWithDoubleUnderline(TCanvas& canvas, const TLine& line, const QString& text, double h);
