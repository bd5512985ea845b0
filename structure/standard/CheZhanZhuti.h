#pragma once
// The metro station body (kind 1617): the cross-section of an underground
// station box as a plane frame of stories and bays, its load diagram of soil,
// water, service and seismic loads, and the plane-frame model built from it.
//
// Every object the station generates carries the station's link value (the X
// of the frame's top-left corner) in "ObjFlag=", so that redrawing the
// diagram clears the objects of the previous one.
//
// Units: m, kPa.
#include "records/PubTypes.h"
#include "records/ObjectKinds.h"
#include "tables/StringGridData.h"

#include <QList>
#include <QString>

#include <array>

inline constexpr TColor kStationColor = 0xFF0000;    // blue
inline constexpr TColor kStationRefColor = 0x0000FF; // red

// One earth-pressure segment, from the top down.
struct TStationEarthSegment
{
    double Height = 0;
    double P1 = 0; // at its upper end
    double P2 = 0; // at its lower end
};

// The rows of the load table.
enum TStationLoadRow
{
    slOverburden = 1,
    slSurcharge = 2,
    slWaterTop = 3,
    slWaterBottom = 4,
    slBuoyancy = 5,
    slFinishes = 6,
    slEquipment = 7,
    slCrowd = 8,
    slBackfill = 9,
    slSpringStiffness = 10,
    slSpringSpacing = 11,
    slSeismic = 12,
};

struct TStationInput
{
    QList<double> StoryHeights; // from the top down
    QList<double> BayWidths;    // from the left
    QList<TStationEarthSegment> Earth;
    std::array<double, 13> Loads{}; // rows 1..12 of the load table
    double MaxElementLength = 2;    // as typed; 0 is allowed
    int CalcType = 0;               // 0 basic, 1 characteristic, 2 quasi-permanent combination
};

// The dialog's tables as grids (row 0 and column 0 the headers): earth
// pressure (height, p1, p2), loads (item, value), story heights, bay widths.
// Every cell is converted by the number parser before anything else
// happens; a spring spacing that is not positive is refused.
TStationInput ReadStationInput(const TStringGridData& earth, const TStringGridData& loads,
                               const TStringGridData& stories, const TStringGridData& bays,
                               const QString& maxElementLength, int calcType);

// The frame lines with their top-left corner at topLeft: slab levels 1..s+1
// ("ROW="), each left to right, then vertical lines 1..m+1 ("COL="), each
// top to bottom; kind 1617, blue.
TOLines BuildStationFrame(const TUserDefPoint& topLeft, const TStationInput& in);

// The lines of the frame whose "ROW=" rounds to row, in order.
TOLines ExtractStationRowLines(const TOLines& frame, int row);

// Round(length / step), halves to even, of a ratio first freed of the
// noise of offset lines (so 6.5 / 1 gives 6 on every column).
int StationDivisionCount(double length, double step);
// True when the line's numeric text holds the key.
bool LineHasKey(const TLine& line, const char* key);
// True when the object's first line links it to the station of the value.
bool IsLinkedToStation(const TOLines& o, double linkValue);
// Deletes the objects of the current page linked to the value.
void ClearStationLinkedObjects(double linkValue);

// The load diagram of the frame, every object linked to linkValue.
TOLinesSet CreateStationLoadDiagram(const TOLines& frame, const TStationInput& in, double linkValue);

// Spring points under the bottom slab: per bottom line Round(L / spacing)
// points (at least one) evenly from its start, and one at the end of the
// last line; each with the stiffness of the slab length it carries.
struct TStationSpring
{
    TUserDefPoint At;
    double Stiffness = 0;
};
QList<TStationSpring> StationSpringPoints(const TOLines& bottomLines, double spacing, double modulus);
// Stiffness = modulus x the length halfway to the neighbouring springs (in order).
void SetStationSpringStiffness(QList<TStationSpring>& springs, double modulus);

// The command " 图式创建或修改(&S)" on the station object (its lines without
// hidden cell lines) with the dialog's converted tables and the grids to
// store: replaces the object and its diagram on the current page. The
// grids are stored as hidden cell lines, empty cells as "0".
TOLines RebuildStationOnPage(const TOLines& station, const TStationInput& in, const TStringGridData& earth,
                             const TStringGridData& loads, const TStringGridData& stories, const TStringGridData& bays,
                             int earthCount, int storyCount, int bayCount);
