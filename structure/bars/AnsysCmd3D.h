#pragma once
// The ANSYS APDL streams of a 3D bar model (bars/Ele3DModel): nodes as
// keypoints, every element a BEAM44 beam or a LINK8 truss, either with its
// own constants or (section model) with a meshed or tube section; the
// elements of inclined planes in local coordinate systems; restraints and
// loads from the data lines of the spatial link objects; releases; solution
// and post-processing.
//
// Every beam is a BEAM44, and the stream relies on that element's documented
// conventions: x from I to J; the third (orientation) keypoint K defines,
// with I and J, the plane containing the element's x and z axes, z on K's
// side (y = z × x); without K, y is parallel to the global XY plane, or
// along Y for an element parallel to Z. Real constants AREA1, IZ1, IY1,
// TKZ1, TKY1 ("a=", "iy=" about z, "ix=" or else "iy=" about y, "B=", "H="),
// the torsion constant IX1 not written (the element's default); with
// SECTYPE sections the section's own values, the mesh's X along the
// section's y and its Y along z. KEYOPT(7) and (8) release at I and at J the
// rotation about z (1) or about y (10). Pressure face 1 acts along -z, face 2
// along -y.
//
// The stream of a frame placed in XY holds what the plane stream of the
// drawn frame holds, and its stream in ZY or ZX is that stream turned with
// the frame into the placed plane: every keypoint, orientation keypoint and
// load turned, sections and real constants unchanged.
// - Axis model: no orientation keypoints in XY (z along +Z, the plane's
//   normal, bending in the plane with IZ); in ZY and ZX, and for the
//   elements of an inclined plane, keypoints on the plane's normal. Hinges
//   are types 3 and 5.
// - Section model: the plane stream's orientation keypoints (the "SV=" move
//   of the beam as drawn; a move along the beam, or none, takes the rule of
//   "SV=" 0) and its meshed sections, so the section's height and z lie in
//   the frame's plane and the beam bends in it about y; hinges are types 2
//   and 4 (KEYOPT 10), releasing the rotation about y. The elements of an
//   inclined plane take the same move, turned with their object into the
//   plane's own system.
// A data line's load face means the same in both models: face 2 across the
// beam in its plane, face 1 out of it, as on the axis model's beam; on a
// section-model beam the load goes on the face that has that direction.
// Self weight acts along -Z, the model's height.
//
// Element numbers are the line numbers of the stream: 1..m for the 3D
// element object, then m + 1, ... for the elements of inclined planes, so
// real constants and releases always name the element they belong to.
#include "records/PubTypes.h"

#include <QStringList>

#include <utility>

struct TAnsys3DModel
{
    TOLines eleOlines3D;         // numbered 3D element object
    TPointsSet3D PtsSet3D;       // its nodes, slot 0 empty
    TOLinesSet LineOlinesSet;    // spatial link objects in the model's frame, main structures first
    TLine materialLine;          // line 1 of the plane element object: "em=", "u=", "r="
    TOLinesSet AllSecOlinesSet;  // numbered sections ("SecID=" k is object k); slot 0 empty
    TOLinesSet pageEleOlinesSet; // element objects (kind 20) of the page, for the inclined planes
    bool sectionModel = false;   // "杆件截面模型"
    bool loads = true;           // "计算外载"
    bool selfWeight = false;     // "计算自重"
};

// The model of the bar form: the 3D element object of the element objects
// eleSet placed by the spatial link objects (main structures, "GT=" 0,
// first), the material of the form's first element line, the element
// objects of the page for the inclined planes, and the sections numbered
// over the 3D elements and those of the inclined planes together. Throws
// TarvolaError when more than one link object is a main structure or when
// no element object is placed.
TAnsys3DModel BuildAnsys3DModel(const TOLinesSet& eleSet, const TOLinesSet& links, const TOLinesSet& pageEleOlinesSet,
                                const TLine& materialLine);

// The stream without sections (axis model, or no numbered section): every
// element, those of the inclined planes too, with its real constants.
QStringList GetAnsysAPDL3DText(const TAnsys3DModel& m);
// The stream with sections; false (out untouched) for the axis model or
// without numbered sections.
bool GetAnsysAPDL3DWithSectionText(const TAnsys3DModel& m, QStringList& out);
// The one the bar form hands over: with sections when it can, else without.
QStringList GetAnsysAPDL3DStream(const TAnsys3DModel& m);

// The blocks of the inclined-plane element objects, from keypoint counter
// njCount; ne is the number of elements written so far (it advances).
// Returns the new keypoint counter. releases receives (element number,
// "!=" code) of every element written. withSections: the section model's
// elements (sections, the plane stream's orientation); else the axis
// model's (real constants, z on the plane's normal).
using TEleReleases = QList<std::pair<int, int>>;
int SkewEleOlinesSetProcessing(const TAnsys3DModel& m, int njCount, int& ne, QStringList& t,
                               TEleReleases* releases = nullptr, bool withSections = true);
// One inclined-plane element object with its origin and X-axis point; its
// elements are numbered from beginNe + 1, beginNe returns the last.
void SkeEleOlinesProcessing(const TAnsys3DModel& m, int& njCount, int& beginNe, const TOLines& EleOlines,
                            const TUserDefPoint& orgPt, const TUserDefPoint& orgXPt, QStringList& t,
                            TEleReleases* releases = nullptr, bool withSections = true);
