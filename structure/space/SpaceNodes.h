#pragma once
// 3D node objects (kind 97) of a space model built from girder segments: a
// constraint ("TYP=" 0: the constraint symbol, the node at the end of its
// line 7; restraints "d1=".."d6=" of Ux, Uy, Uz, RotX, RotY, RotZ, springs
// "k1=".."k6=") or a load ("TYP=" 1: one line starting at the node; "p1="
// .."p6=" the components Px .. Mz, "WC=" the load type, "Mian=" 1 an area
// load). "Z=" is the node's height in space.
#include "records/PubTypes.h"

#include <array>

using TSixValues = std::array<double, 6>;

bool IsSpaceNodeLoad(const TLine& first);
TSixValues SpaceNodeValues(const TLine& first, const char* prefix);
void SetSpaceNodeValues(TLine& first, const char* prefix, const TSixValues& values);

// The node of a constraint object: the end of its line 7; false when the
// object has fewer than seven lines.
bool SpaceConstraintNode(const TOLines& o, TUserDefPoint& node);

// Restraint presets of the constraint page.
enum class TSpaceSupportPreset
{
    Fixed,        // 固定支座: all six restrained
    FixedHinge,   // 固定铰支座: RotY free
    SlidingHinge, // 活动铰支座: Ux and RotY free
};
TSixValues SpaceSupportRestraints(TSpaceSupportPreset preset);

// The object moved to the point (x, y) at height z: a load object's start
// (its node) goes to the point and its end stays; a constraint symbol is
// moved whole so that its node lands on the point (an object without a node
// is moved by its first line's start).
TOLines LocateSpaceNodeObject(const TOLines& o, const TUserDefPoint& p, double z);

// The simply supported span of the edited constraint in its substructure
// ("SGB=" of the girder segment its node lies on): the constraints of the
// span, each as a changed copy, the edited one a fixed hinge and the others
// sliding hinges. A span ends where the segments of the substructure leave
// a gap; without gaps the whole substructure is one span. Throws
// TarvolaError "当前约束属于无效约束对象" when the node lies on no segment.
// spanConstraints receives the objects as they stand in the set.
TOLinesSet SimplySupportedSpanConstraints(const TOLines& edited, const TOLinesSet& segments,
                                          const TOLinesSet& nodeObjects, TOLinesSet& spanConstraints);
