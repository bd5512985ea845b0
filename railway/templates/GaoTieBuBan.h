#pragma once
// Track slabs on railway bridges: the slab catalogue, the track cross-section
// turned by the superelevation about the low rail, and the arrangement of
// slabs, base plates and bolt holes along one span. Headless: the tables come
// in as string grids (row 0 and column 0 the headers), errors as TarvolaError.
#include "records/PubTypes.h"
#include "tables/StringGridData.h"

#include <QString>
#include <QStringList>

// Rail centre spacing of the section.
inline constexpr double kRailSpacing = 1.505;

// ---- slab catalogue ------------------------------------------------------------
// One catalogue line "type, length mm, fastener distances mm ..." parsed into
// a carrier line from (0, 0) to (10, 0) with "BianHao=", "BanL=" (mm), "d1=" ..
// and "CaoCount="; fields of 0 or less after the length are skipped. Throws
// EConvertError when the type or the length is not a number.
TLine ExtractDataLine(const QString& str);
// "P" + the first field of every catalogue line that has one.
QStringList GuiDaoBanTypeList(const QStringList& catalogue);
// The catalogue line of the type label ("P1"), compared as text; empty when none.
QString FindGuiDaoBanCatalogueLine(const QStringList& catalogue, const QString& label);
// The label of a type number: "P" + its plain text.
QString GuiDaoBanLabel(double typeNumber);
// The drawing of one slab type: a blue rectangle L × W from `corner` ("BanL="
// on line 1 in metres), followed by the bolt-hole circles (radius 0.1, red,
// tag1 1..4 on the bolt lines at +D, +E, −E, −D of the centre line, tagD the
// fastener's distance from the slab start in metres). Throws when the label
// has no catalogue line.
TOLines GetGuiDaoBanOlines(const QStringList& catalogue, const QString& label, const TStringGridData& project,
                           const TUserDefPoint& corner);

// ---- track cross-section -------------------------------------------------------
struct TTrackSectionDims
{
    double A = 0; // slab width
    double E = 0; // inner bolt-channel distance
    double D = 0; // outer bolt-channel distance
    double C = 0; // rail top to rail-seat groove
    double F = 0; // rail top to base-plate top
    double B = 0; // base-plate width
};
// Rows 6 to 11 of the project table (column 2). Throws EConvertError.
TTrackSectionDims TrackSectionDimsFromProject(const TStringGridData& project);

// The nine-line section on a straight track, left rail top at (0, 0).
TOLines GetChaoGaoOlinesAtStaightSegment(const TTrackSectionDims& d);
// The section for superelevation h (metres) raised on the left (left = 1) or
// the right: turned by asin(h / 1.505) about the low rail's top, the
// base-plate tops beside the slab rebuilt. |h| above 1.505 throws.
TOLines GetChaoGaoOlinesAtCurveSegmnetEx(const TTrackSectionDims& d, double chaoGao, double left);

// The side text of a superelevation row: "左" 1 (left high), "右" 0; any
// other text throws TarvolaError naming the row.
double SuperelevationSideFlag(const QString& text, int row);
// Superelevation at chainage s from the table (columns 1..5, rows 1..RowCount-1):
// the first row with s0 <= s <= s1 (rows of zero length skipped); none gives
// 0 with the side of the last row read. Side texts are written back trimmed.
void GetSuperelevationAtChainage(TStringGridData& table, double s, double& chaoGao, double& left);

// The section at chainage s: superelevated from the table, lifted so that the
// low rail's top lies at the profile's design elevation; with a route, the
// plan keys "Pt1X=" .. of lines 2, 4, 5 and "PtX=" .. of lines 6, 7. A
// missing profile, a chainage outside it, or one off the route throws.
TOLines GetChaoGaoOlinesAtCurveSegmnet(const TTrackSectionDims& d, TStringGridData& superTable, const TOLines& zdm,
                                       const TOLines& route, double s);

// The segment superelevation table for heights 0.005, 0.010 .. up to
// max(h0, h1) (one row at least): row 1 the header, columns 1..6.
QList<QStringList> SegmentSuperelevationTable(const TTrackSectionDims& d, double h0, double h1, double left);

// ---- arrangement along a span -------------------------------------------------------
// One slab of the sequence: its type label, and the clear gap to the next
// slab in metres.
struct TSlabInSequence
{
    QString label;
    double gapAfter = 0;
};

struct TSlabArrangement
{
    TOLinesSet GuiDaoBanOlinesSet;       // slab outlines with their bolt holes
    TOLinesSet luoSunKongOlinesSet;      // bolt-hole markers, tag1 1..4
    TOLinesSet GuidaobanCornerOlinesSet; // slab corners, tag1 5..8
    TOLinesSet DiZuoBanOlinesSet;        // base-plate outlines
    TOLinesSet DizuoBanCornerOlinesSet;  // base-plate corners, tag1 9..12
    TOLinesSet diZuoBanStakeOlinesSet;   // stake lines at the base-plate joints
    QList<double> slabStarts;            // chainage of each slab's start
};

// Lays the slabs from `start`: slab k covers [cur, cur + L] of its type, the
// next one starts after the clear gap; each base plate runs between the
// middles of the gaps around its slab, so consecutive plates touch.
// Fasteners are measured from the slab's start. Throws on a type without a
// catalogue line, a missing route or profile.
TSlabArrangement ArrangeGuiDaoBan(const QStringList& catalogue, const QList<TSlabInSequence>& slabs, double start,
                                  TStringGridData& project, TStringGridData& superTable, const TOLines& zdm,
                                  const TOLines& route);

// Coordinate table of a marker set: header " 序号", "左梁孔号", pointHeader,
// " X", " Y", " H" and one row per marker "B" + slab + "-" + tag1, the plan Y
// under X and the plan X under Y (4 decimals).
QList<QStringList> MarkerCoordinateTable(const TOLinesSet& markers, const QString& spanNumber,
                                         const QString& pointHeader);
