#pragma once
// The typical concrete sections beside type I: type II (multi-cell box with
// different side heights), type III (single-cell box with inclined webs),
// type IV (solid waisted section with an arched opening), the T section with
// a bottom bulb and the TT section with two. Each is one section object:
// the outer outline in drawing order, then the closed loop of each cell (or
// of the opening), every line kind 150, the parameters on line 1. The caller
// writes "typeSec=".
//
// Dimensions in metres, X to the right, Y up, the origin the top-left corner
// of the outline (type IV: of its bounding box). No dialog is needed.
#include "records/PubTypes.h"

#include <array>

// Lists indexed 1 to 22 (element 0 unused); see the key tables below.
using TTypeSecIIParams = std::array<double, 23>;
using TTypeSecIIIParams = std::array<double, 23>;

// The keys of the type-II and type-III lists, index i at element i.
extern const std::array<const char*, 23> kTypeSecIIKeys;
extern const std::array<const char*, 23> kTypeSecIIIKeys;

TTypeSecIIParams DefaultTypeSecIIParams();
TTypeSecIIIParams DefaultTypeSecIIIParams();

// Type II: the outline of 10 lines (zero-length ones kept at their places),
// then the cells of 8 lines each, every cell line carrying "cellIndex=" and
// the cell's bottom, right, top and left lines a flag key. tag1 2. A bottom
// width or a side height of 0 or less is reported (CalcWarning) and gives an
// empty section and false.
bool CreateTypeSectionOLines2(const TTypeSecIIParams& q, const TUserDefPoint& origin, TOLines& section);
// Type III: the outline of 10 lines with its inclined webs flagged
// ("isBoxLeftLine=", "isBoxBottomLine=", "isBoxRightLine="), then the cell of
// 8 lines. tag1 3. Checked as type II.
bool CreateTypeSectionOLines3(const TTypeSecIIIParams& r, const TUserDefPoint& origin, TOLines& section);

// Type IV, solid with an arched opening.
struct TTypeSecIVParams
{
    double topW = 2.6, bottomW = 2.8, SecH = 2.0, h1 = 0.3, h2 = 0.4, w1 = 0.3, webW = 0.6, R = 5;
    double downGenLeiA = 0.3, downGenLeiB = 0.2;
    double crownH = 0.4;    // concrete over the crown of the opening
    double btmPlateH = 0.3; // bottom slab under the opening
};
// The outline of 8 lines, then the opening: the arc, its two sides, its
// bottom and its two haunches (zero-length lines left out). tag1 0. Line 1
// also keeps the crown and bottom slab thicknesses, so the section can be
// edited again.
void CreateTypeSectionOLines4(const TTypeSecIVParams& p, const TUserDefPoint& origin, TOLines& section);
TTypeSecIVParams ReadTypeSecIVParams(const TLine& line1);

// The T (one web) and TT (two webs) sections with bottom bulbs.
struct TTSectionParams
{
    double topPlateH = 0.3;   // flange thickness f
    double SecH = 2.8;        // total height H
    double leftGenLeiH = 0.4; // haunch height g under the flange, both sides
    double txW = 1.0;         // bulb width b
    double txGenLeiH = 0.3;   // bulb haunch height e
    double txH1 = 0.6;        // bulb height t
    double webW = 0.6;
    double leftW = 1, leftGenLeiW = 1, rightGenLeiW = 1, rightW = 1;
    // TT only: the right web's haunch widths and the right flange.
    double leftGenLeiW1 = 1, rightGenLeiW1 = 1, rightW1 = 1;
};
TTSectionParams DefaultTSectionParams();
TTSectionParams DefaultTTSectionParams();
// T: 14 lines at fixed places (zero-length ones kept), tag1 4. TT: 24 lines,
// "boxType=" 5, tag1 0; rightW is the deck between the webs. Line 1 also
// keeps the bulb width ("txW=") and bulb haunch height ("txGenLeiH=").
void CreateTypeSectionOLines5(const TTSectionParams& p, const TUserDefPoint& origin, TOLines& section);
void CreateTypeSectionOLines6(const TTSectionParams& p, const TUserDefPoint& origin, TOLines& section);
// Reads a T or TT object's line 1; keys it lacks keep the T defaults.
TTSectionParams ReadTSectionParams(const TLine& line1);
