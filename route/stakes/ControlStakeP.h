#pragma once
// 3D coordinate points of a page (kind 55: survey control stakes and
// measuring points) and tunnel blast holes (kind 56): building them, the
// point list as text, replacing them on the current page, laying blast holes
// out on a tunnel contour or in rows, and the 3D survey coordinates of the
// holes from the route. Survey X is the northing (drawing Y), survey Y the
// easting (drawing X).
#include "records/PubTypes.h"
#include "records/ObjectKinds.h"

#include <QString>
#include <QStringList>

#include <functional>

// Answers a warning question with OK (true) or Cancel.
using TStakeConfirm = std::function<bool(const QString& question)>;

// ---- 3D points ---------------------------------------------------------------------------------
// A circle of radius 0.2 about p, kind 55, "H=", "PointType=", "ShowName=" and
// the name between < and >.
TOLines CreateControlPointOlines(const TUserDefPoint& p, const QString& name, double h, int pointType, bool showName);
// The name of point i of the set (from 1): its angle-bracket text, or "P" + i
// when that is empty.
QString ControlPointName(const TOLinesSet& points, qsizetype i);
// "name,northing,easting,H" per point (set from 1), named by ControlPointName.
QStringList ControlPointListLines(const TOLinesSet& points);
// Every non-blank line read before anything changes; throws EConvertError
// with the line's number and text for a line that does not read.
TOLinesSet ParseControlPointList(const QStringList& lines, int pointType, bool showName);
// Whether a point was taken from a cross section ("HDM=" not 0).
bool IsSectionControlPoint(const TOLines& point);

// The page's points with the clicked one replaced by newPoint (added when no
// point equals it), every point's "ShowName=" from showName; all points then
// follow the other objects of the page.
void ReplaceControlPointOnPage(const TOLines& clicked, const TOLines& newPoint, bool showName);
// The page's listed points (not those from cross sections) replaced by the
// new ones. When fewer points come than go, confirm is asked first; false
// (and the page unchanged) when it declines.
bool ReplaceControlPointsOnPage(const TOLinesSet& points, const TStakeConfirm& confirm);
QString ControlPointDeleteQuestion(int deleted, int created);

// ---- blast holes -------------------------------------------------------------------------------
// An X mark of four lines (arms d·cos 45°) and a circle of radius d about p,
// colour 255, kind 56, line 1 "Tunel=" 1.
TOLines CreateBlastHoleOlines(const TUserDefPoint& p, double d);
TUserDefPoint BlastHoleCentre(const TOLines& hole);
// Every hole of the page rebuilt at its centre with size d; holes at the same
// centre merge.
void RebuildBlastHolesOnPage(double d);

// Lengths along a path of length L from q0 at spacing s: forward q0+s, ...
// up to and clamped at L; backward q0-s, ... down to and clamped at 0.
// Throws TarvolaError for a spacing that is not positive.
QList<double> BlastHoleRunLengths(double pathLength, double q0, double s, bool forward);
// side: 0 both, 1 the backward run only ("左侧"), 2 the forward run ("右侧").
// Holes along the tunnel section object (kind 1613) and the inner contour
// (kind 613) through the seed's centre, then the page rebuilt. Throws
// TarvolaError when neither passes through the seed or the spacing is not positive.
void LayoutBlastHolesOnContour(const TOLines& seed, double s, int side, double d);
// count copies moved by k·s in +X (or +Y), then the page rebuilt.
void LayoutBlastHoleRow(const TOLines& seed, double s, int count, bool vertical, double d);
void LayoutBlastHoleCopy(const TOLines& seed, double dx, double dy, double d);

extern const QString kMsgNotOnTunnelContour;
extern const QString kMsgOneTunnelSectionOnly;
extern const QString kMsgNoTunnelSection;
extern const QString kMsgSpacingNotPositive;

// Labels "X=", "Y=", "H=" beside every hole (all kind-56 objects of the page,
// or the seed alone), from the page's one tunnel section object, the route
// centre line and the road profile. Throws TarvolaError for the stops; false
// when the user cancels the off-range warning.
bool ComputeBlastHoleCoordinates(const TOLines& seed, bool allHoles, const TStakeConfirm& confirm);
