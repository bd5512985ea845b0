#pragma once
// Approximate (sequential) adjustment of connecting, closed, open and
// non-oriented traverses: the angular misclosure is spread equally over the
// angles, the coordinate misclosure over the sides in proportion to their
// lengths. Also the traverse grades of GB 50026-2007, the adjustment reports
// and the traverse adjustment object (kind 311).
//
// Points are drawing coordinates: x = east (survey Y), y = north (survey X).
#include "records/PubTypes.h"
#include "records/ObjectKinds.h"

#include <QList>
#include <QString>
#include <QStringList>

enum TPinChaKind
{
    pcConnecting = 1, // 附合导线
    pcClosed = 2,     // 闭合导线
    pcOpen = 3,       // 支导线
    pcNonOriented = 4 // 不定向导线
};

// Run modes of the computation buttons (their Tag).
enum TPinChaRunMode
{
    rmStore = 0,
    rmReport = 100,
    rmCompute = 666,
    rmWorkbook = 777
};

// One grid row as typed: station name, angle "d:m:s", side length in metres.
struct TPinChaRow
{
    QString name;
    QString angle;
    QString length;
};

// What a tab of the dialog holds. Survey coordinates as typed (X north,
// Y east). In azimuth mode BX holds the azimuth of B->A (closed: beta0) and
// DX the azimuth of C->D, as angle text.
struct TPinChaInput
{
    int kind = pcConnecting;
    int gradeIndex = 0; // item index of the grade box, -1 when nothing is selected
    bool rightAngles = false;
    bool azimuthInput = false;
    int decimals = 4; // decimals of the adjusted coordinates in the connecting report
    QString AX, AY, BX, BY, CX, CY, DX, DY;
    bool showLength = false, showAngle = false, showAzimuth = false;
    QList<TPinChaRow> rows; // rows 1..n of the grid, stored from index 0

    int count() const { return int(rows.size()); }
};

// Results of the last computation; the arrays keep element 0 unused.
struct TPinChaResult
{
    int kind = 0;
    QList<double> alfaArray, lenArray, oldLenArray, oldAlfaArray, pinChaAlfa, temAlfaArray1, temAlfaArray2, dxArray,
        dyArray, changdeAlfaArray, LineDxArray, LineDyArray;
    // 1 f", 2 allowed f", 3 sum L, 4 maxL, 5 1/K, 6 fy (east), 7 fx (north), 8 fD, 9 T.
    QList<double> jsResult = QList<double>(10, 0.0);
    TOLines copyLeaderOlines;
    TOLines pinChaOlines;
    QString name;
    // Corrections of the non-oriented traverse (north, east), sides 1..n.
    QList<double> northCorrection, eastCorrection;
    // Angles turned in the non-oriented traverse, rows 1..n (row 1 unused).
    QList<double> turnedAngles;
    // Unrounded figures of the reports.
    double fSeconds = 0, allowedSeconds = 0, sumL = 0, fx = 0, fy = 0, fD = 0, K = 0;
    double maxL = 0, T = 0;
    int grade = 0;
};

// Grade standard of grade number ClassID (item index + 1); any other number
// leaves the values untouched.
void GetTechnologyStandard(int ClassID, double& maxL, double& averageL, double& midWuCha, double& jiaoWuCha,
                           double& quanchangWucha, double& angleBiheCha);
QString GetDengjiName(int ClassID);
// Lines of the grade standard query for the grade item index (-1: none).
QStringList GradeStandardQueryLines(int itemIndex);

// Misclosure angle (radians) as seconds: reduced to (-180°, 180°], split
// into degrees, minutes and seconds cut to 0.01" (above 59.98" carried),
// then rounded to 2 decimals.
double MisclosureSeconds(double f);

// The cells and known data a computation reads, checked before computing:
// throws EConvertError naming the field and row ("第3行测角为空") of the
// first one that is empty or not a number or angle.
void CheckPinChaInput(const TPinChaInput& in);

// The four computations. They throw TarvolaError with a Chinese message when
// the input cannot be adjusted and EConvertError on text that is not a number.
TPinChaResult AdjustConnectingTraverse(const TPinChaInput& in);
TPinChaResult AdjustClosedTraverse(const TPinChaInput& in);
TPinChaResult AdjustOpenTraverse(const TPinChaInput& in);
TPinChaResult AdjustNonOrientedTraverse(const TPinChaInput& in);
TPinChaResult AdjustTraverse(const TPinChaInput& in);

// An angle as the reports print it: degrees, then minutes and seconds of two
// digits ("236:08:07", "5:00:00.5").
QString ReportDmsText(double radians);

// Adjustment reports (the connecting, closed and non-oriented kinds).
QStringList ConnectingTraverseReport(const TPinChaInput& in, const TPinChaResult& r);
QStringList ClosedTraverseReport(const TPinChaInput& in, const TPinChaResult& r);
QStringList NonOrientedTraverseReport(const TPinChaInput& in, const TPinChaResult& r);
QStringList TraverseReport(const TPinChaInput& in, const TPinChaResult& r);

// The traverse adjustment object (kind 311) of an adjusted traverse: the
// traverse lines with the station data and, in line 1, the parameters.
TOLines BuildPinChaObject(const TPinChaInput& in, const TPinChaResult& r);

// A control stake set out from a stored traverse: its point and name.
struct TTraverseStake
{
    TUserDefPoint P;
    QString Name;
};
// The stakes of a traverse of the kind from the lines of its stored object
// (element 0 empty), points rounded to `decimals`: connecting, the end of
// every line named by its station and the start named "B", the end of the
// last line "D"; closed, the ends of all lines but the last and "B" at the
// start; open, the end of every line ("B" that of line 1) and "A" at the
// start; non-oriented, the start of every line and "C" at the end of the last.
QList<TTraverseStake> TraverseControlStakes(int kind, const TOLines& lines, int decimals);
// Where older stakes give way: every line start and the end of the last
// line, rounded to `decimals`.
QList<TUserDefPoint> TraverseStakePoints(const TOLines& lines, int decimals);
// A control stake object (kind 55): a circle of radius 1 about p named by
// the text between < and >, with "ShowName=" 1, "H=" 0 and "PointType=" 0.
TOLines CreateTraverseControlStake(const TUserDefPoint& p, const QString& name);

// Small plane helpers of the traverse (drawing coordinates).
namespace PinChaGeo {
TLine SideLine(const TUserDefPoint& p, const TUserDefPoint& q);
TUserDefPoint StartPoint(const TLine& line);
TUserDefPoint EndPoint(const TLine& line);
// Counter-clockwise from +x.
double Direction(const TLine& line);
// Surveying azimuth, clockwise from north, 0 .. 2π.
double Azimuth(const TLine& line);
double AzimuthFromDirection(double dir);
// Text between "<" and ">" of the line's text.
QString AngleBracketText(const TLine& line);
void SetAngleBracketText(TLine& line, const QString& text);
} // namespace PinChaGeo

// The worked examples of the dialog. `setsInputMode` and `setsAngleSide` tell
// whether the example chooses the coordinate/azimuth input and the angle side;
// otherwise the dialog keeps its current choice.
struct TPinChaExample
{
    TPinChaInput input;
    bool setsInputMode = false;
    bool setsAngleSide = false;
};
// Connecting examples 0..4 ("算例一", "算例2" … "算例5").
TPinChaExample ConnectingTraverseExample(int index);
TPinChaExample ClosedTraverseExample();
TPinChaExample OpenTraverseExample();
TPinChaExample NonOrientedTraverseExample();
