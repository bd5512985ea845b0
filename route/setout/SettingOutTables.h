#pragma once
// Coordinate and setting-out tables drawn as table objects (kind 111) or
// returned as rows of text, with their title and signature block. Rows are
// 1-based: row 1 the header, data rows from 2, cells from 1 (index 0 empty).
// Survey convention: "坐标X" holds a point's drawing Y, "坐标Y" its drawing X;
// azimuths clockwise from the drawing's +Y axis.
#include "records/PubTypes.h"
#include "records/ObjectKinds.h"
#include "tables/TableTitleBlock.h"

#include <QString>
#include <QStringList>

using TTextRows = QList<QStringList>;

// A back-sight point with this X means no station is set.
inline constexpr double kNoBackSight = -660521;

// The program-wide text height of generated tables.
double& TableTextHeight();

// Azimuth of a→b and the clockwise angle at s from the back-sight b to p.
double GetAzimuthOfTwoPoints(const TUserDefPoint& a, const TUserDefPoint& b);
double GetSettingOutAngle(const TUserDefPoint& s, const TUserDefPoint& b, const TUserDefPoint& p);

// Numbered points with elevations (points and elevations from index 1, the
// elevation in X), centred under the insertion point; appended to the page.
TOLines CreatePointElevationTableOlines(const TUserDefPoint& insert, const TPointsSet& points,
                                        const TPointsSet& elevations);
// Stake lines (centre and side rows), control stakes and point marks of the
// set, top-left at the insertion point; appended to the page.
TOLines CreateSelectedPointTableOlines(const TUserDefPoint& insert, const TOLinesSet& set);
// Setting-out data from station s (back-sight b) to the targets (from index
// 1); the table object (not appended) with the project name in its title.
TOLines CreateStationSettingOutTableOlines(const TPointsSet& targets, const QStringList& names, const TUserDefPoint& s,
                                           const TUserDefPoint& b, const QString& projectName, TTextRows& rows);

// The station table of a page's control points (kind 55, set from 1): the
// station and the back-sight found by their names (ControlPointName, the
// first of a repeated name), every other point a target in set order.
// Throws TarvolaError when a name is not found or the back-sight stands on
// the station (no direction to turn from).
TOLines CreateStationTableOfControlPoints(const TOLinesSet& points, const QString& station, const QString& backSight,
                                          const QString& projectName, TTextRows& rows);

extern const QString kMsgNoStationPoint;
extern const QString kMsgNoBackSightPoint;
extern const QString kMsgBackSightOnStation;

struct TStakeTableResult
{
    TTextRows Rows;
    int RowCount = 0; // header included
    int ColCount = 0;
    TOLines Drawn; // the table and its block, when the type draws it
};
// Types: 0 side rows, not drawn; 1 side rows, drawn; 2 no side rows, drawn;
// 3 no side rows, not drawn (others as 0). Drawn types keep the first four
// columns (five numbered) and are appended to the page top-left at s.
// The stake's chainage as the stake tables write it: the stake text with its
// metres always to three decimals ("K10+100.000" beside "K10+296.072").
QString TableStakeText(const TLine& stake);
// Precision from "JinDu=" of the active window (4 when unset, then stored).
TStakeTableResult CreateStakeSettingOutTableOlines(const TOLines& stakes, const TUserDefPoint& s,
                                                   const TUserDefPoint& b, int type);
TStakeTableResult CreateNumberedStakeTableOlines(const TOLines& stakes, const TUserDefPoint& s, const TUserDefPoint& b,
                                                 int type);

// The rows (1-based) drawn as a table object top-left at topLeft, each row
// rowHeight high (negative: downward), texts h high.
TOLines DrawTextRowsAsTable(const TUserDefPoint& topLeft, const TTextRows& rows, const QList<double>& widths,
                            double rowHeight, double h);

// The title and signature block of the stake-table form (title raised by
// 1.3·h, foot lowered by 0.35·h, date moved left by 1.2 × its width).
TOLines CreateStakeTableTitleBlock(const TOLines& table, double h);
// Precision of stake tables: "JinDu=" of the active window, rounded; 0 gives
// 4, which is then stored there.
int StakeTablePrecision();
// The coordinate accuracy "JinDu=" on the active window's work line as
// stored (0 when unset or without a window), and set there.
int ActiveCoordinateAccuracy();
void SetActiveCoordinateAccuracy(int decimals);
