#pragma once
// Start-up of the geometry library: the page line store becomes the page the
// kernel's snapping searches, the kind-aware plotter becomes the kernel's line
// plotter, the renderers of the kinds are registered, and the object
// utilities see the objects of every page of the program's project.
#include "records/PubTypes.h"

void InstallGeometry();
void UninstallGeometry();

// The two pieces of InstallGeometry that the lower libraries' defaults need
// (also used by test programs that build no project).
void InstallPageLineStore();
void InstallLinePlotter();

// The pages of the program's project, entry 0 the first page, with the shown
// page read from the page line store (where the drawing window edits it).
TOlinesSetSet ProjectPagesWithShownPage();
