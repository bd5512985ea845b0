#pragma once
// Renderer of the railway beam-body template (kind 7656): the template name
// and the title "铁路桥梁梁体模板——连续梁"/"——简支梁" above the drawn
// lines, then every line that is not hidden. Hidden lines (the section
// group) and text-store lines are not drawn. Restores the canvas pen.
#include "canvas/Canvas.h"
#include "records/PubTypes.h"

#include <QString>

void DrawBeamBodyTemplateOlines(TCanvas& canvas, const TOLines& olines);
// The title the renderer writes for the template's line 1.
QString BeamBodyTemplateTitle(const TLine& first);
// Registers the renderer under the name of the object dispatch.
void InstallBeamBodyRenderers();
