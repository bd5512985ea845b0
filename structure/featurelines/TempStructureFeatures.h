#pragma once
// Support systems of temporary bridge structures: feature lines (kind 157
// with "TZX=") and rolled-steel section objects (kind 158) placed on drawn
// members.
#include "records/PubTypes.h"
#include "records/ObjectKinds.h"

inline constexpr int kTempStructureFeatureItems = 9;

// Items 0 and 1 take the single horizontal lines of the selection (left to
// right, bottom to top), items 2..8 the single vertical ones (run downwards,
// left to right; item 5 with the pipe diameter "DD=" and wall "Dt=" in mm).
// Each converted line replaces its object; objects that do not qualify stay on
// the page. Raises "所选择的对象不能转化为所需要的特征线，操作失败！" when no line
// qualifies.
void ConvertTempStructureFeature(const TOLinesSet& objects, int item, double pipeDiameter, double pipeWall);

// Section of a rolled shape on drawn members.
struct TSteelSectionInputs
{
    int Type = 0;         // 0 I-beam, 1 channel, 2 H-beam
    int Index = 25;       // catalogue number, 1-based
    int Count = 1;        // 1 or 2 sections
    double SpacingMm = 4; // clear spacing of a pair
    bool Simplified = false;
    bool Facing = false; // channel pairs with their openings facing each other
    int Role = 0;        // 0 small cross beam .. 4 horizontal rib of a suspended box
};

// The section drawing at base (full, or simplified to its axis or web and its
// top and bottom edges, keeping the full section's property line first).
TOLines CreateMemberSectionOlines(const TUserDefPoint& base, const TSteelSectionInputs& in);
// A copy of the section on the top middle of every selected object, with the
// section keys and the colour of its role, in place of the selected objects.
void PlaceMemberSections(const TOLinesSet& objects, const TOLines& olines, const TSteelSectionInputs& in);

// Feature objects of a steel suspended box (kind 7750, "TZX=" item + 1): item
// 0 the box outline (one closed object, chained), 1 its vertical wall line
// (one vertical line), 2 and 3 the inner and outer waling lines (single
// horizontal lines), 4 the water line (one horizontal line). Each replaces its
// object plain, in the colour of its item. Raises the item's message, the page
// unchanged, when the selection does not fit.
inline constexpr int kSuspendedBoxFeatureItems = 5;
void ConvertSuspendedBoxFeature(const TOLinesSet& objects, int item);

// Rib sections of a suspended box on the drawn rib lines.
struct TBoxRibInputs
{
    int Type = 0;   // 0 I-beam, 1 H-beam, 2 plate
    int Index = 25; // catalogue number, 1-based
    bool Simplified = false;
    double WidthMm = 8;    // plate
    double HeightMm = 100; // plate
    int Role = 0;          // 0 vertical ribs ("TZX=" 10), 1 horizontal ribs (11)
};

// The section (its vertical middle line first, from the bottom up, carrying
// the keys) laid along every rib: vertical ribs start on the box outline of
// the frame around the first selected object and run away from it (lines
// that do not touch it stay on the page), horizontal ribs run left to right
// (other lines stay). The ribs are replaced by the sections. Raises, the page unchanged,
// without exactly one box outline in the frame or for an arc or a circle.
void PlaceSuspendedBoxRibSections(const TOLinesSet& objects, const TBoxRibInputs& in);

// Steel plate, rebar and rolled-steel member objects (kind 1213): every
// selected object is replaced by itself in blue, its first line of kind 1213
// with the numeric `keys` and, when `name` is not empty, the name in angle
// brackets. Raises "没有选择对象，操作失败!" without a selection.
void ConvertToSteelMemberObjects(const TOLinesSet& objects, const QList<std::pair<QString, double>>& keys,
                                 const QString& name = QString());
