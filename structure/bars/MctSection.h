#pragma once
// The section block of a Midas Civil command stream ("*SECT-PSCVALUE "):
// sections given by value as polygons of a drawn outline (outer boundary and
// holes), composite sections of parts, tapered sections of two outlines. The
// rows between the section line and its polygons follow the configured
// Midas version ("8.2.1", "8.3.2"; any other version writes none).
#include "records/PubTypes.h"

#include <QStringList>

enum class TMCTSectionOffsetType : uint8_t
{
    LT,
    CT,
    RT,
    LC,
    CC,
    RC,
    LB,
    CB,
    RB
};

struct TMCTSectionOffset
{
    TMCTSectionOffsetType Offset = TMCTSectionOffsetType::CC;
    bool iCENT = false;
    bool iREF = false;
    bool iHORZ = false;
    double HUSER = 0;
    bool iVERT = false;
    double VUSER = 0;
};

// The Midas version of the local options ("8.2.1" when none is configured).
QString ConfiguredMidasVersion();

class TMCTSection : public QStringList
{
public:
    // Version from the local options.
    TMCTSection();
    explicit TMCTSection(const QString& version);

    void CreateMCTOfSection(const TOLines& SecOlines);
    void CreateMCTOfSection(int SecId, const TOLines& SecOlines);
    void CreateMCTOfSection(int SecId, const QString& SecName, const TOLines& SecOlines);
    void CreateMCTOfSection(int SecId, const QString& SecName, const TOLines& SecOlines,
                            const TMCTSectionOffset& Offset);
    void CreateMCTOfTaperedSection(int SecId, const QString& SecName, const TOLines& SecOlines1,
                                   const TOLines& SecOlines2);

    QString FVer;
    int FSecCount = 0;

private:
    void Write(int SecId, const QString& SecName, const QString& offset, const TOLines& SecOlines);
    void Header();
};

// The loop as a polygon of the same area and second moments: every line
// as it stands, a circle as the regular 90-gon of its area, an arc through
// its ends and one vertex in the middle of each of its equal angles of at
// most 1° (at least two), at the radius that keeps the arc's sector area.
// Area and centroid are exact; the second moments differ from the
// curve's by a few parts in ten million.
TOLines GetSectionLoopPolyline(const TOLines& loop);

// The closed loops of an outline: the loop of largest area (the outer
// boundary) first, the others in their order.
TOLinesSet GetSectionLoopsOuterFirst(const TOLines& outline);

// Polygon lines of an outline: the largest loop with `outer`, every other
// loop (written in reverse) with `inner`. Circles and arcs become the
// polygons of GetSectionLoopPolyline.
QStringList MctPolygonLines(const TOLines& outline, const QString& outer, const QString& inner);
