#pragma once
// A series of cross sections (kind 7681) taken together: sorted along the
// route, relabelled, ground lines shifted or placed on the route, arranged in
// a grid, the elevation data diagram (kind 7684), and the earthwork, clearing
// and staged quantity tables computed from the sections' capping results.
//
// Sections are held by shared pointers: a section taken from the list stays
// valid after the list was sorted or reloaded (it is then no longer in it).
#include "sections/CrossSectionP.h"
#include "records/ObjectKinds.h"

#include <memory>

class TCrossSectionArray
{
public:
    TCrossSectionArray();

    // One section per object of the set (element 0 unused), in order.
    void SetDataOlinesSet(const TOLinesSet& olinesSet);
    // The drawing of every section in list order; empty drawings left out.
    TOLinesSet GetDataOlinesSet() const;
    // Index 0 is an empty entry; the sections are 1 .. Count() - 1.
    int Count() const { return int(FData.size()); }
    std::shared_ptr<TCrossSection> Section(int i) const { return FData.value(i); }
    // Sorted by "LenDis=" of each drawing's line 1, ascending; the sections
    // are rebuilt from their drawings.
    void SortByLenDis();

    TOLinesSet GetModifyTextH(double textH);
    // Ground line id of every section (its last one with isUseLast when it
    // has fewer) moved by (0, dh); all drawings returned.
    TOLinesSet GetOlinesSetOfAdjustH(int id, double dh, bool isUseLast);
    // Sorted; the point marks of ground line id of every section with their
    // plan coordinates and elevations on the active route, one object per section.
    TOLinesSet GetDiMianXianCoordinate(int id, bool isUseLast);
    // The drawings in a grid of rowCount rows filled column by column, or of
    // colCount columns filled row by row; colL and rowL are the gaps.
    TOLinesSet GetArrangedByRow(int rowCount, double colL, double rowL) const;
    TOLinesSet GetArrangedByCol(int colCount, double colL, double rowL) const;

    // The elevation data diagram (kind 7684) of the series on the active
    // route; empty for fewer than two sections. Sorts the list.
    TOLines CreateDisAndHeightOlines();

    // Sheets for hand-over to CAD: the drawings scaled by tuScale / scale and
    // laid out in chainage order on frames of paper size tuKuangSize (0 A0
    // .. 4 A4) stacked upwards, each sheet's drawings followed by its frame
    // object (with the texts "Text1=" .. "Text7=" of argLine); every line
    // flagged selected. Empty for an empty series. Sorts the list.
    TOLinesSet ExportToAutoCadOfFenFu(int tuKuangSize, const TLine& argLine, double tuScale, double scale);
    // The frame of one sheet with its lower-left corner at p, and the
    // drawing area inside it above the title strip.
    static void CreateTuKuangOlines(const TUserDefPoint& p, int tuKuangSize, const TLine& textLine, double tuScale,
                                    TOLines& frame, TOLines& drawingArea);
    // The drawings at the factor, distributed over pages of the area: each
    // page a set filled column by column from the bottom up.
    QList<TOLinesSet> GetPagesOfFrame(const TOLines& drawingArea, double colL, double rowL, double factor);

    // Quantity tables: one row per section (a copy of line 1 of its ground
    // line, capping results and "LenDis=", "K=", "Id=" in the text field).
    TOLines GetVolume(int id, int funType, bool isUseLast, bool isFenDuan, double fenDuanDis);
    TOLines GetClearSurfaceVolume(int id, double dh, int clearType, int funType, bool isUseLast, bool isFenDuan,
                                  double fenDuanDis);
    TOLinesSet GetFenQiShuLiangGrid(int funType, bool isByDate, double dateLimite, bool isFenDuan, double fenDuanDis);
    TOLines GetSlopeFootCoordinate(int id, bool isUseLast);

    // Volume between two sections of end areas a1, a2 at distance l:
    // funType 1 average end areas, 2 prismoidal; any other 0. An area that
    // is missing at one end counts as 0; the prismoidal volume is then A·l/3.
    static double GetVolumeBetweenAreas(int funType, double l, double a1, double a2);
    static TOLines CalculateVolumeRows(TOLines rows, int funType, double fenDuanDis, bool isFenDuan);

private:
    TOLines GetDiMianXianRows(int id, bool isUseLast);
    TOLines GetDiMianXianRowsOfDate(double dateLimite, double date);
    // The ground line id of section i, or its last with isUseLast; empty when none.
    TOLines GroundOf(int i, int id, bool isUseLast) const;
    TLine RowOf(int i, const TOLines& ground) const;

    QList<std::shared_ptr<TCrossSection>> FData;
};

class ICadMirrorDocument;
// Every line of the set into the CAD document (text objects as texts);
// returns the number of entities sent.
int ExportOlinesSetToCad(const TOLinesSet& set, ICadMirrorDocument& doc);
