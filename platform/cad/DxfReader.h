#pragma once
// The drawing that stands in for AutoCAD's on-screen selection: the entities
// of a DXF file, described by the properties the import reads of AutoCAD
// entities (world coordinates, angles in radians). A DXF file is outside
// input: anything that is not a well-formed ASCII DXF of sensible size
// raises TarvolaError with a Chinese message, never more.
#include "records/PubTypes.h"

#include <QByteArray>
#include <QList>
#include <QString>

struct TCadEntity
{
    // "AcDbLine", "AcDbArc", "AcDbCircle", "AcDbText", "AcDbMText" or "AcDbPolyline".
    QString EntityName;
    TUserDefPoint StartPoint, EndPoint, Center, InsertionPoint;
    double Radius = 0;
    double ArcLength = 0;
    // True for an arc that runs clockwise in world coordinates (drawn mirrored).
    bool Clockwise = false;
    double Height = 0;
    double Rotation = 0;
    QString TextString;
    // x0, y0, x1, y1, ... of a polyline's vertices.
    QList<double> Coordinates;
    // The bulge of each vertex's segment to the next (tan of a quarter of
    // the arc's angle, positive counter-clockwise in world coordinates; 0
    // for a straight segment), one per vertex.
    QList<double> Bulges;
    bool Closed = false;
};

// Limits of what one file may hold.
inline constexpr qsizetype kDxfMaxFileBytes = 64 * 1024 * 1024;
inline constexpr qsizetype kDxfMaxEntities = 1000000;
inline constexpr qsizetype kDxfMaxVertices = 4000000;

// The entities of the ENTITIES section in file order; other entity types are
// left out. Texts are read as UTF-8 when they are valid UTF-8, else in the
// Chinese code page (GB18030); "\U+XXXX" escapes and the "%%d", "%%p", "%%c"
// codes are resolved.
QList<TCadEntity> ReadDxfEntities(const QByteArray& bytes);
QList<TCadEntity> ReadDxfFile(const QString& fileName);
