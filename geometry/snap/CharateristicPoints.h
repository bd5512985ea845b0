#pragma once
// The snap points of the shown page and the snapping of the mouse. The point
// set is rebuilt from the page line store by a repeating job of the project
// manager; the drawing window snaps every mouse press and move through
// GetSnapedMsUserPoint, following the snap switches of the page's window data.
#include "project/Datap.h"
#include "project/PageOlinesSetData.h"
#include "kernel/LineRelations.h" // the perpendicular feet
#include "records/PubTypes.h"

#include <QPointF>
#include <functional>

// What the snapping needs of the drawing window at one mouse event.
struct TSnapRequest
{
    // The points picked so far in the current mode (1-based) and their count.
    TPointsSet Picked;
    int PickedCount = 0;
    // Ortho applies in the current mode (the drawing window decides).
    bool OrthoApplies = true;
    // View transform of the window.
    std::function<QPointF(const TUserDefPoint&)> ToScreen;
    std::function<TUserDefPoint(const QPointF&)> ToUser;
};

// Snap cursors of the drawing window (0: the snap left the cursor alone).
enum TSnapCursor
{
    crSnapEndPoint = 8,
    crSnapMiddlePoint = 9,
    crSnapPerpendicular = 10,
    crSnapCenter = 11,
    crSnapTangent = 12,
    crSnapTransition = 14,
    crSnapIntersection = 15,
    crSnapParallel = 16,
    crSnapSkew = 17,
};

// Empties the seven arrays and fills those the switches of `w` ask for from
// the page line store; with no window data or the master switch off the set
// stays empty. The sets that depend on a picked point use the last of
// `picked` (1-based, `pickedCount` points).
void CalculateCharateristicPoints(const TWindowData* w, const TPointsSet& picked = {}, int pickedCount = 0);
void ClearCharateristicPoints();
// Callers that changed the page or the switches: the set catches up at the
// job's next run.
inline void RefreshCharateristicPoints() {}

TPointsSet GetMylinesEndPoints();
TPointsSet GetMylinesMiddlePoints();
TPointsSet GetMylinesCenterPoints();
TPointsSet GetMylinesIntersectionPoints();
TPointsSet GetMylinesTransitionCurvePoints();
TPointsSet GetMylinesPerpendicularPoints(const TUserDefPoint& b);
TPointsSet GetMylinesTangentPoints(const TUserDefPoint& b);
TPointsSet GetTangentPointsOnArc(const TUserDefPoint& b, const TLine& c);

// A page line parallel to the way from the last picked point B to p (within
// the angle t + 0.01, either way round, directions compared round the circle;
// or both vertical) gives the point at |BP| from B along it; false when
// nothing is picked, B is p, or no line is parallel. The first line in store
// order wins.
bool GetParallelSnapPoint(const TUserDefPoint& p, double t, const TSnapRequest& request, TUserDefPoint& result);
// Where a ray from the last picked point meets a straight page line at the
// window's skew angle, within 6 pixels of the mouse; false when nothing is
// picked, the angle is 0 or no line gives one.
bool GetSkewIntersectionSnapPoint(const QPointF& mouse, const TWindowData& w, const TSnapRequest& request,
                                  TUserDefPoint& result);

// The drawing point of the mouse (screen pixels), snapped by the switches of
// `w` to the point set, the ortho direction and the picked points. x is 1 on
// a press and 0 on a move (it widens the 5-pixel radius). `cursor` receives
// the snap cursor of the snap taken, 0 when none.
TUserDefPoint GetSnapedMsUserPoint(const QPointF& mouse, double x, const TWindowData* w, const TSnapRequest& request,
                                   int* cursor = nullptr);
