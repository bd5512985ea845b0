#pragma once
// Renderers of the route calculation object (kind 1605: curved elements drawn
// as chains of short chords, only where visible) and of the picture
// attachment (kind 888: the picture in its rectangle, the attached frames and
// texts as the objects they are).
#include "canvas/Canvas.h"
#include "records/PubTypes.h"

// Chords a curved line is drawn with at the current scale: round(|angle| /
// 0.001) from 1000 pixels of length, else round(pixels / 5); at least 2.
// Above 500 the line is first cut into pieces of about 0.2 rad.
int RouteChordCount(const TLine& line);
// The curved line cut into n pieces of equal length (a straight line as it is).
TOLines SplitCurvedLine(const TLine& line, int n);

void DrawRouteCenterLineOlines(TCanvas& canvas, const TOLines& olines);
void DrawPictureAttachmentOlines(TCanvas& canvas, const TOLines& olines);

// Registers both under the renderer names of the object dispatch.
void InstallRouteAndPictureRenderers();
