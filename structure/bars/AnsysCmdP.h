#pragma once
// The ANSYS APDL command stream of a plane bar model: every element a BEAM44
// beam or a LINK8 truss between two keypoints, either with its own section
// constants (axis model) or with a meshed user section written first by a
// section mesh block (section model); one material per distinct modulus,
// Poisson's ratio and unit weight (and thermal coefficient with the
// temperature case); then supports, node and distributed loads, the
// temperature, spring supports, end releases, the solution and a fixed
// post-processing block.
//
// The temperature case is the solver's, against a reference of 0, with
// "@=" × 1e-5 as the coefficient: an element heated evenly ("t1=" on the top
// fibre equal to "t2=" on the bottom one) takes that temperature at every
// corner; a beam whose temperature varies over its height takes the
// solver's linear temperature at its faces, at both ends: in the axis model
// its bottom face ("t2=", TKYB = "yx=" below the centroid) and its top face
// ("t1=", TKYT = "ys=" above it), in the section model the ±z faces of its
// meshed section (a truss its axis temperature). The element's free
// axial strain and curvature are then the solver's, α·(t1 + (t2 − t1)·ys/h)
// and α·(t1 − t2)/h.
//
// Supports follow the solver's restraint table at the solver's joint, so a
// support keypoint always coincides with its node and NUMMRG ties it. A
// restrained freedom with a spring constant ("k1=", "k2=", "k3=") is a
// COMBIN14 spring of that freedom to a held base keypoint instead. Loads are
// read as the solver reads them: every arrow of a load object, at the joint
// one of its ends lies on.
//
// Every beam is a BEAM44, and the stream relies on that element's documented
// conventions: x from I to J; an orientation keypoint K defines, with I and
// J, the plane of the element's x and z axes, z on K's side (y = z × x);
// without K, y lies in the X–Y plane (Z × x). KEYOPT(7) and (8) release at I
// and at J the rotation about z (1) or about y (10); pressure face 1 acts
// along −z, face 2 along −y, face 3 along the axis. The axis model's beams
// bend in the plane about z: hinges are types 3 and 5 (about z), a
// transverse load is pressure on face 2. The section model's orientation
// keypoints lie in the plane (the "SV=" move), so its z, and the meshed
// section's height, lie in the plane and the beam bends in it about y:
// hinges are types 2 and 4 (KEYOPT 10, about y), and a transverse load goes
// on face 1, with the sign that gives it the axis model's direction.
#include "records/PubTypes.h"
#include "records/ObjectKinds.h"

#include <QStringList>

struct TAnsysPlaneModel
{
    TOLines eleOlines;           // element lines; "SecID=" is written into them
    TOLines supOlines;           // one line per support
    TOLinesSet LoadOlinesSet;    // node and element concentrated loads (kinds 60, 61); slot 0 empty
    TOLinesSet disLoadOlinesSet; // distributed loads (kind 62); slot 0 empty
    bool sectionModel = false;   // "杆件截面模型"
    bool loads = true;           // "计算外载"
    bool selfWeight = false;     // "计算自重"
    bool temperature = false;    // "计算温度变化"
    TOLinesSet AllSecOlinesSet;  // the numbered sections, filled by the writer
};

// Keypoints 1..N of the element lines: point k is the end of a line whose
// joint number (tag1 at the start, tag2 at the end) is k, so the keypoint
// numbers and the element lines always agree. Lines without joint numbers
// are numbered first (distinct end points, start before end, in line order).
TPointsSet3D GetPointsSet3DOfEleOlines(TOLines& eleOlines);

// Numbers the distinct sections of the element lines 1..n in order of first
// use (a section is its definition, `SectionKeysOf`), writes "SecID=" into
// every element line and each section's line 1 and returns n with the
// section outlines (slot 0 empty). When an element has no section outline:
// 0, no sections, the lines unchanged.
int NumberAnsysEleSections(TOLines& eleOlines, TOLinesSet& sections);

// The closed regions of a section outline, moved so that the middle of the
// top edge of its bounding box is at (0, 0): the outer boundary first, then
// the holes; circles and arcs as the polygons of their area and second
// moments (GetSectionLoopPolyline).
TOLinesSet GetAnsysSectionRegions(const TOLines& section);

// The mesh block of section k ("MYSEC" + k). Regions of more than 18
// keypoints are built of several areas (at most 18 keypoints each, all
// closing on the region's first keypoint) joined by "aadd"; holes are
// subtracted from the outer region. Keypoints keep 10 decimals, so the
// mesh keeps the regions' area and second moments.
QStringList GetAnsysSectionMeshBlock(int k, const TOLines& section, bool planeComments);

// The orientation line of a beam of a section model: the element (3D ends
// from "Z1=", "Z2=") moved by one unit as "SV=" says.
TLine AnsysOrientationLine(const TLine& ele);
// The plan move of that line: (dx, dy).
TUserDefPoint AnsysOrientationOffset(const TLine& ele);

// The real constants of an axis-model BEAM44 numbered n: AREA "a=", IZ
// "iy=", IY "ix=" ("iy=" where "ix=" is 0), then the distances from the
// centroid to the faces: TKZB half the width "B=", TKYB down to the bottom
// "yx=" (half of "H=" for a beam without "ys=" and "yx="). Where the top
// "ys=" differs from "yx=", RMORE rows carry TKYT, the 22nd constant (the
// others left blank: the node J values default to node I's, TKZT to TKZB).
// The comment goes on the R row.
QStringList AnsysBeamRealConstants(const QString& n, const TLine& ele, const QString& comment = {});

// The whole stream. Throws TarvolaError for a model without elements.
QStringList GetAnsysAPDLText(TAnsysPlaneModel& model);
// The stream through the text sink, selected and on the clipboard.
void ShowAnsysAPDL(TAnsysPlaneModel& model);
