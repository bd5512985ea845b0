#pragma once
// Gauss-Krüger (transverse Mercator) projection on an ellipsoid given by its
// semi-major axis and flattening, and the packed sexagesimal notation ddd.mmss
// of geodetic coordinates. No zone logic: the caller supplies the central
// meridian and adds the false easting and the X constant.

#include <QList>
#include <QStringList>

// Ellipsoid constants of one projection, made by GaussInitEllipsoid and
// handed to every routine below.
struct TGaussEllipsoid
{
    double ep2 = 0; // second eccentricity squared
    double c = 0;   // polar radius of curvature a^2/b
    double A0 = 0;  // metres of meridian arc per degree of latitude
    double B0 = 0;
    double C0 = 0;
    double D0 = 0;
    double E0 = 0;
};

// f as a fraction (1/298.3), a in metres.
// Throws TarvolaError naming the value for a semi-major axis `a` that is not
// above 0 and finite, or a flattening `f` outside [0, 1).
TGaussEllipsoid GaussInitEllipsoid(double f, double a);
// Meridian arc from the equator to latitude B (radians), metres.
double GaussMeridianArc(const TGaussEllipsoid& ell, double B);
// B latitude and l longitude difference in radians -> x north, y east from the central meridian (m).
void GaussForward(const TGaussEllipsoid& ell, double B, double l, double& x, double& y);
// x north, y east from the central meridian (m) -> B latitude and l longitude difference in degrees.
void GaussInverse(const TGaussEllipsoid& ell, double x, double y, double& B, double& l);

// 112.302512345 (112°30'25.12345") -> decimal degrees, digit-exact on the written decimals.
double PackedDmsToDegree(double v);
double PackedDmsToRadian(double v);
// Decimal degrees -> packed ddd.mmss, the seconds rounded to secondDecimals
// places with the carry into minutes and degrees (59.9999996" to 5 places is
// the next minute, not 60").
double DegreeToPackedDms(double v, int secondDecimals = 8);

// The points of a coordinate file: ".BL" (name, longitude, latitude, both
// packed) and ".XY" (name, X, Y), comma-separated lines in the ANSI code page
// (GB18030; a UTF-8 or UTF-16 file with its byte-order mark). One row per line
// that holds something, its fields trimmed and cut or padded to fieldCount.
// Raises TarvolaError when the file cannot be read.
QList<QStringList> ReadGaussPointFile(const QString& fileName, int fieldCount);
QList<QStringList> GaussPointRows(const QStringList& lines, int fieldCount);
