#pragma once
// The parametric definition of a road subgrade cross section along a route
// (kind 7680, "路基横断面"): a left and a right design-line table, one row per
// chainage with the width and height (or grade) of every segment of that
// side. Sections (kind 7681) are built at a chainage or as a series, the
// segment values interpolated linearly by position along the route between
// table rows. On the page the definition is drawn as its two tables, its
// keys riding on line 1.
#include "canvas/Canvas.h"
#include "records/PubTypes.h"
#include "records/ObjectKinds.h"
#include "table/DrawGridP.h"

#include <QString>

class TCenterLineCalculate;

class TArgumentCrossSections
{
public:
    TArgumentCrossSections();

    TLine BaseLine;
    TUserDefPoint BasePt;
    TMyDrawGrid FLeftGrid;
    TMyDrawGrid FRightGrid;
    TOLines FLeftOlines;
    TOLines FRightOlines;

    // Definition keys (property text of BaseLine).
    QString GetStartK() const;
    void SetStartK(const QString& v);
    QString GetEndK() const;
    void SetEndK(const QString& v);
    double GetMidH() const;
    void SetMidH(double v);
    // The stake interval as typed (a stored 12.5 stays 12.5).
    double GetKDis() const;
    void SetKDis(double v);
    int GetLeftCount() const;
    void SetLeftCount(int v);
    int GetRightCount() const;
    void SetRightCount(int v);
    bool GetIsPoDu() const;
    void SetIsPoDu(bool v);
    int GetLMode() const;
    void SetLMode(int v);
    int GetHMode() const;
    void SetHMode(int v);

    // Loads a kind-7680 object; needs no centre line.
    void SetDataOLines(const TOLines& olines);
    // The kind-7680 object: the two tables laid out from BasePt with the
    // definition keys on line 1; needs no centre line.
    TOLines GetDataOlines();
    // The parameter lines of both tables, sorted by their position on the
    // centre line ("LenDis=").
    void GetFormatData(const TCenterLineCalculate& centerLine);
    // The parameter lines of a table's rows (row 3 on) with count segments.
    TOLines GetTableOlinesFromGrid(const TMyDrawGrid& grid, int count) const;

    // One section at the position "LenDis=" of argLine with its centre at basePt.
    TOLines CreateCrossSectionOfK(const TLine& argLine, const TUserDefPoint& basePt) const;
    // Sections from startK to endK every dis metres (and at endK), stacked
    // downwards, on the page's active centre line and vertical section.
    TOLinesSet CreateCrossSectionArray(const QString& startK, const QString& endK, double dis);

    static void Show7680Olines(TCanvas& theCan, const TOLines& olines);
    // Draws an elevation data diagram (kind 7684): segment labels (width and
    // slope above, chainage below), the elevations along end ticks, every line.
    static void Show7684Olines(TCanvas& theCan, const TOLines& olines);
    // Height over a width w from a grade text: "-2%" a percentage, "n" a
    // ratio 1:n; with w = 0 the text is the height itself.
    static double GetHeightOfPoDu(const QString& t, double w);
    // A grade as a percentage ("-2%"), which a height cell may hold in
    // either input.
    static bool IsPercentGrade(const QString& t);
    static TLine GetArgLineOfLenDis(const TOLines& table, int count, double x);
    static TOLines CreateSectionOlines(const TLine& left, int leftCount, const TLine& right, int rightCount,
                                       const TUserDefPoint& basePt);

private:
    QString Key(const QString& key, const QString& def) const;
    void SetKey(const QString& key, const QString& value);
    void LayoutTables();
};

// "3,-2%" or "3,1:1.5": the label of an elevation diagram segment.
QString ElevationDiagramLabel(double dis, double poDu);
