#pragma once
// The road vertical profile object (kind 1607, "线路纵断面计算对象") without
// its form: the tables of the editor (grade points, ground points and the
// carried width, slope and extra-stake tables), the header keys, and the
// build of the profile drawing: grade-line segments ("LineType=" 1), vertical
// curve chords (3) and their mark lines (100), the ground line (5) and the
// profile table lines (101), followed by the hidden table cells. Other
// commands build profiles headless through it; the form only fills it.
#include "alignment/BrokenLinkP.h"

#include "records/PubTypes.h"
#include "records/ObjectKinds.h"
#include "tables/StringGridData.h"

#include <QList>
#include <QStringList>

// A point of the grade line with its vertical curves: elevation and
// continuous distance, both rounded to 3 decimals.
struct TProfileDesignPoint
{
    double DesignH = 0;
    double StakeDis = 0;
};

// The vertical curve at an inner grade point of a grade line at true
// horizontal scale: radius, tangent length, external distance, the
// continuous distances of its start and end, and its turn (+1 sag, -1 crest;
// 0 when the point has no curve: radius 0.01 or less, or no change of grade).
struct TVerticalCurveInfo
{
    double R = 0, T = 0, E = 0;
    double StartDis = 0, EndDis = 0;
    int Turn = 0;
};

class TRoadProfileModel
{
public:
    TRoadProfileModel();

    // Tables 1 to 7 (column 0 the row numbers, row 0 the headers) and the
    // carried text lines.
    TStringGridData Grid[8];
    QStringList RichEdit1;

    // Header keys of line 1 and counts and modes of line 2.
    QString RouteName = QStringLiteral("路线");
    double Font = 0;
    double Ratio = 0.5;
    bool Hptu = true;
    bool GD = true;
    double gdx = 25, gdy = 25, segLL = 100;
    double MidW = 1, RoW = 0;
    int Group1 = 0;         // 0 elevations, 1 segment slopes
    double IntialH0 = 99.5; // first elevation in slope mode ("起点设计高程(m):")
    QString StartKm = QStringLiteral("0"), StartM = QStringLiteral("0");
    QString EndKm = QStringLiteral("0"), EndM = QStringLiteral("0");
    double DL = 25, DH = 0, JGC = 0;
    int CG = -1;
    int Ct[14] = {};        // Ct1, Ct4, Ct11, Ct12, Ct13 of the carried tables
    int HeightDecimals = 4; // "高程精度："

    // The chosen chainage-break table (empty: none) and its converter.
    TOLines DuanlianObject;
    TBrokenLink Br;
    int DuanLianID() const;
    void SetDuanlianObject(const TOLines& table);

    // Drawing position of the first grade point; (0, 0) for a new object.
    TUserDefPoint basePt00;

    // The defaults of a new object.
    void InitialLizeAllGrid();
    // Header rows and one blank row of the width (3), cross-slope (4) and
    // side-slope (6, 7) tables.
    void PoduAndLuFukuanDuInitialize();
    // The cross-section data lines of those tables, copies of Line:
    // widths ("LineType=" 6), cross slopes (7), left (9) and right (10) side
    // slopes. A table holding only its blank row gives none; empty cells
    // are written back as "0" (side slopes "-100": not given).
    TOLines CreateLuFuKuanDuData(const TLine& line);
    TOLines CreateHengPoData(const TLine& line);
    TOLines CreateLeftBianPoData(const TLine& line, TOLines& RightBianPoOlines);
    // Reads an object's tables and keys (its chainage-break table from the pages).
    void LoadFromOlines(const TOLines& olines);

    // Table 1 rewritten for grade-point mode `mode` (0 elevations, 1 segment
    // slopes in percent); the first elevation of slope mode is IntialH0.
    // Pairs of rows at the same point give no row. Raises when two rows at
    // one chainage differ in elevation (no slope between them).
    void ChangeGrid1Mode(int mode);
    // "修改(&X)": the increment added to column 3 of every row of table 1.
    void AddGrid1Increment(double dh);

    // Grade points from table 1 (arrays from 1).
    void GetDesignPolyOlinesData(QList<double>& stakeDisA, QList<double>& heightA, QList<double>& rrA) const;
    static TOLines GetDesignPolyOlines(const TUserDefPoint& basePt, const QList<double>& stakeDisA,
                                       const QList<double>& rrA, const QList<double>& heightA);
    // Curve chords (60 per curve) followed by the curve mark lines.
    TOLines CreateZdmDesignCurveOlines(const TOLines& segments, const TLine& topEdge, TOLines& marks) const;
    TOLines GetEarthOlines(const TUserDefPoint& basePt, double h1) const;
    TOLines GetVerTableOlines(const TOLines& segments, const TOLines& earth) const;
    // The profile drawing in group order; throws with the build's messages.
    TOLines GetDesignPolyOlinesAndCurveOlines(const TUserDefPoint& basePt) const;
    // The whole object as the build writes it (kind 1607 on every line).
    TOLines BuildObject() const;

    // Elevation and distance of the grade line (with its curves) at the X
    // of a drawing point; throws when the vertical line there misses it.
    static TProfileDesignPoint GetProfileDesignPointAtX(const TOLines& segments, const TUserDefPoint& p);
    // Design elevation of the grade line (segments at true horizontal
    // scale, with their vertical curves) at a continuous distance; false
    // more than 0.001 m outside the first and last grade point.
    // The curve at the end of every segment (index i: between segments i and
    // i + 1; entries 0 and the last stand for the two ends and have none).
    static QList<TVerticalCurveInfo> VerticalCurvesOfSegments(const TOLines& segments);
    static bool DesignHeightAtDistance(const TOLines& segments, double s, double& h);
    // Ground elevation at a continuous distance (0 outside the ground line).
    static double GetGochengOfEathOlines(const TOLines& earth, double s, int decimals);

private:
    double Cell(int grid, int col, int row) const;
    double Continuous(const QString& km, const QString& m) const;
    void ChainageKeys(TLine& l, const QString& suffix, double dist, bool markRepeatedOnly) const;
};

// The route centre line (kind 1605) a road profile of the route name belongs
// to, among the centre lines of all pages (element 0 empty); lines of slope
// toes ("ZhuiPo=" 1) do not count. A single centre line is taken whatever its
// name; of several, the one whose name (the text in "<" ">" of line 1)
// equals the route name regardless of case. Its element 0 gets the summed
// length of its lines as tagD. Throws when none or more than one fits.
TOLines GetLinkedCs1605OLines(const TOLinesSet& centreLines, const QString& routeName);
