#pragma once
// Rigorous (least-squares) adjustment of one connecting traverse by the
// parametric method: the traverse leaves the known station B with a known
// orientation, runs through new stations and closes on the known station C
// with a known orientation. Every station angle and every side is observed;
// the unknowns are the plane coordinates of the new stations, relinearised
// from the approximate coordinates carried along the traverse until the
// corrections vanish.
//
// Survey coordinates: X north, Y east, metres. Azimuths in degrees, clockwise
// from north, 0 <= a < 360.
#include <QList>
#include <QString>
#include <QStringList>

enum TSidePrecisionForm
{
    spLinear = 0,     // m = a + b*S*0.001 (mm, S in m)
    spSquareRoot = 1, // m = a + b*sqrt(S)
    spQuadratic = 2   // m = sqrt(a*a + b*b*S*S*1e-6)
};

// What the dialog holds, as typed.
struct TRigorousTraverseInput
{
    QStringList names, angles, sides; // stations 1..n stored from index 0; sides[n-1] is not read
    bool byCoordinates = false;       // known orientation by A and D (else by the azimuths A->B, C->D)
    bool rightAngles = false;
    QString Edit1, Edit2, Edit3, Edit4; // AB or AX, AY, CD or DX, DY
    QString BX, BY, CX, CY;
    QString mBeta;        // a-priori angle precision, seconds
    QString sideA, sideB; // side precision a, b (mm)
    int sideForm = spSquareRoot;
    int decimals = 4; // decimals of the adjusted values, 0..12
    int count() const { return int(names.size()); }
};

struct TRigorousPointPrecision
{
    double MX = 0, MY = 0, MP = 0, E = 0, F = 0, T = 0; // mm, T degrees
};

struct TRigorousTraverseResult
{
    int n = 0;
    int redundancy = 0;
    // Stations 1..n from index 0.
    QList<double> approxX, approxY, X, Y;
    QList<double> angleCorrections; // seconds
    QList<double> adjustedAngles;   // degrees
    QList<double> observedAngles;   // degrees
    // Sides 1..n-1 from index 0.
    QList<double> observedSides, sideCorrections, adjustedSides, sideWeights, sideErrors; // m, m, m, -, mm
    QList<double> sideAzimuths, sideMA, sideMS, sideRelative; // degrees, seconds, mm, S/MS (0 when MS is 0)
    QList<TRigorousPointPrecision> sideEllipses;
    // New stations 2..n-1 from index 0.
    QList<TRigorousPointPrecision> points;
    double sigma0 = 0; // seconds
    double pvv = 0;
    int weakestPoint = 0; // index into points
    int weakestSide = 0;  // index into the sides
};

// Angle text "d,m,s" ("," ":" ";" in any mix, optional leading "-") to
// degrees; an empty part counts 0. Raises EConvertError on a part that is not
// a number.
double GetRealAngleOfDuFenMiao(const QString& dufenMiao);
// Degrees to "D:MM:SS.ss"; seconds of 59.90 or more show as the next minute.
QString GetDuFenMiaoOfAngleEx(double angle);
// Azimuth from (x1, y1) to (x2, y2); raises TarvolaError when the points coincide.
double GetAzimuthOfLine(double x1, double y1, double x2, double y2);
// v to `precision` decimals (halves to even); a precision outside 0..12 keeps v.
double GetValueOfPrecision(int precision, double v);
// Right-aligned field of foreNumber characters with at least backNumber decimals.
QString FixedLengthString(const QString& string1, int foreNumber, int backNumber);

// Checks the input (the first empty field gives its message), adjusts and
// raises TarvolaError with a message where the traverse cannot be adjusted
// (coincident points, a side or precision of zero, a singular system, an
// iteration that does not converge).
TRigorousTraverseResult AdjustRigorousTraverse(const TRigorousTraverseInput& in);
// The fixed-width report of an adjustment.
QStringList RigorousTraverseReport(const TRigorousTraverseInput& in, const TRigorousTraverseResult& r);

// The worked examples "算例一" .. "算例三" (index 0..2).
TRigorousTraverseInput RigorousTraverseExample(int index);
