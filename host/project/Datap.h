#pragma once
// Program-wide state shared by the drawing window, the tools and the
// calculation forms: the snap points of the current page and the two path
// helpers. The text style and the view live in the drawing context
// (records/DrawContext.h), the page store with the drawing window.
#include "records/PubTypes.h"

#include <QString>

// Snap points of the current page, rebuilt by the project manager's snap job.
struct TCharateristicPointsSet
{
    TPointsSet intersecionPoints;
    TPointsSet centerPoints;
    TPointsSet endPoints;
    TPointsSet middlePoints;
    TPointsSet perpendicularPoints;
    TPointsSet tangentPoints;
    TPointsSet huanheArcPoints;
};
TCharateristicPointsSet& CharateristicPointsSet();

// The completion-notice switch: when set, the leader-line property transfer
// commands say when they are done (the snap settings dialog edits it).
bool& IsCompletionNotice();

// The project manager's current file name.
void GetCurFileName(QString& result);
// The help page of the calculation forms, below the program's folder.
QString FormHelpPage();
// The help file of the calculation forms beside the executable.
void GetHelpFileName(QString& result);
