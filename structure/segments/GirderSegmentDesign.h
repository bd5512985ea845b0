#pragma once
// The girder segment model of a balanced-cantilever box girder (kind 99):
// its five design tables, the cantilever segment table made from the basic
// parameters, the girder segment objects (kind 95) of the cantilever arms,
// 0# blocks, closures and side straight segments, and the assembly of the
// whole continuous girder with its main-beam sketch. Lengths in metres.
//
// Tables (grid column 1 holds the values; rows from 1):
//  1 cantilever segments: length, height, bottom slab, top slab, web;
//    row 1 next to the 0# block, the height of a row that of its pier end;
//  2 basic parameters d1..d10; 3 0# block mode I d1..d11, w1..w3;
//  4 0# block mode II d1..d8, w1..w3; 5 side straight segments d1..d6, w1, w2.
#include "records/PubTypes.h"
#include "records/ObjectKinds.h"
#include "tables/StringGridData.h"

#include <QList>

struct TGirderSegmentTables
{
    // Grid[1..5] are tables 1..5; Grid[0] is unused.
    TStringGridData Grid[6];
    int Mode = 0; // 0# block design mode: 0 = mode I, 1 = mode II

    // The tables as a new model shows them (two segment rows 3 and 3.5).
    static TGirderSegmentTables Defaults();

    // Value of parameter row `row` of table 2..5 (d1 is row 1; the w rows
    // follow the d rows). Throws EConvertError when the cell is no number.
    double Param(int table, int row) const;
    // A web thickness w of table 3..5 (1-based), or 0 when the cell is empty.
    double WebParam(int table, int w) const;
    int SegmentCount() const { return Grid[1].RowCount() - 1; }
    double SegmentCell(int row, int col) const;

    double ArmLength() const { return Param(2, 2); }
    double BlockLength() const;                      // L0
    double LevelLength() const;                      // q, where the outer underside is level
    double RootHeight() const;                       // H0
    double TipHeight() const { return Param(5, 6); } // Ht
};

// Reads the five tables stored in the object (a table it does not hold
// keeps what `tables` has) and the mode "rg1=".
void LoadGirderSegmentTables(const TOLines& o, TGirderSegmentTables& tables);
// Hidden cell lines of tables 1..5 made from `templ`; empty cells are
// stored as "0".
TOLines SaveGirderSegmentTables(const TLine& templ, const TGirderSegmentTables& tables);

// The segment table from the basic parameters: rows of 3, 3.5 and 4 whose
// lengths add up to the arm length, and their section columns.
void GenerateCantileverSegments(TGirderSegmentTables& tables);
// Cuts the segment table after the last row whose running length stays
// within the arm length; when the kept lengths add up to the arm it fills
// the section columns and returns true, else it returns false.
bool FitCantileverSegmentsToArm(TGirderSegmentTables& tables);
// Height, bottom slab, top slab and web of every segment row from the curves
// of the basic parameters.
void FillCantileverSections(TGirderSegmentTables& tables);

// Section array of a segment end: 16 items, 1..15 the box dimensions.
QList<double> GirderSectionArray(double topSlab, double web, double bottomSlab, double height);

// The cantilever arm left of a pier: row 1 rightmost with its top-left
// corner at p1, each further row to the left of the previous.
TOLinesSet BuildCantileverArm(const TGirderSegmentTables& tables, const TUserDefPoint& p1);
// One closure segment, 2 long.
TOLines BuildClosureSegment(const TGirderSegmentTables& tables, const TUserDefPoint& basePt);
// The two or three side straight segments of the left girder end, their web
// keys and "Side=" 1 on every line.
TOLinesSet BuildSideSegments(const TGirderSegmentTables& tables, const TUserDefPoint& basePt);

// Half a 0# block from its edge at basePt to the pier axis, with its web keys.
TOLinesSet BuildZeroBlockI(const TGirderSegmentTables& tables, const TUserDefPoint& basePt);
TOLinesSet BuildZeroBlockII(const TGirderSegmentTables& tables, const TUserDefPoint& basePt);
// Slab thicknesses and height of the mode II block at leftX from its edge,
// each rounded to 3 decimals.
void CalculateZeroBlockValueII(const TGirderSegmentTables& tables, double leftX, double& topPlateH, double& btmPlateH,
                               double& height);

// The line sketch of the whole girder (kind 99, with the tables and
// "MODE="), its top-left corner at topLeft: per T-frame the two halves of
// the top and the pier line (tag1 100), closures 2 long (red), side lines
// (blue, tag1 777 left and 888 right).
TOLines CreateMainBeamModel(const TGirderSegmentTables& tables, const TUserDefPoint& topLeft);

struct TGirderAssembly
{
    TOLinesSet Segments; // left to right, 30 below the model
    TOLines Model;
};
// Every segment of the girder whose model has its top-left corner at
// topLeft. Throws TarvolaError when the tables cannot make a girder.
TGirderAssembly AssembleGirder(const TGirderSegmentTables& tables, const TUserDefPoint& topLeft);
// The segments joined into one model object (kind 99) numbered "SegXh=" from
// the left, with "SegCount=", the tables, "MODE=", "isLoad=" 100 and "rg1=".
TOLines MergeGirderSegments(const TGirderSegmentTables& tables, const TOLinesSet& segments,
                            const TUserDefPoint& topLeft);
