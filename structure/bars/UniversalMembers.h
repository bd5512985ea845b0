#pragma once
// Universal members of the element selector: the eight angle-steel sections
// written onto truss elements with the allowable tension and compression of
// the section at the element's length, and the tables of member parameters,
// axial-force checks and extreme forces. Areas m², forces kN.
#include "records/PubTypes.h"

#include <QStringList>

// The designation of a section tag 1..8; empty outside.
QString UniversalMemberDesignation(int tag);
double UniversalMemberArea(int tag);

struct TUniversalAllowable
{
    int tag;
    int type; // 0 "西乙型", 1 "N型"
    double length;
    double sp, sc, sp1, sc1;
};
// Every row of the allowable table, in table order.
const QList<TUniversalAllowable>& UniversalMemberAllowables();

struct TUniversalMemberChoice
{
    int tag = 1;        // 1..8
    int memberType = 0; // 0 "西乙型", 1 "N型"
    int material = 0;   // 0 "Q345", 1 "Q235"
    bool temporary = true;
    int orientation = 0; // 0 horizontal, 1 vertical, 2 inclined: the elements that take the section
};

// The section of `tag` on the line: no bending stiffness, the tag's area and,
// from the row matching the line's length, the allowables. A line matching
// no row gets allowables 0: the ones of an earlier section do not stay.
void SetUniversalMemberSection(TLine& line, int tag, int memberType);
// Every element becomes a truss member of the material; those of the chosen
// orientation take the section.
TOLines AssignUniversalMembers(const TOLines& elements, const TUniversalMemberChoice& choice);

// Allowable tension and compression of an element (kN); false when its
// member type gives none.
bool UniversalMemberAllowable(const TLine& line, double& tension, double& compression);
// "通过" or "不通过" for the axial force n (tension positive). A member
// without force passes.
QString UniversalMemberVerdict(double n, double tension, double compression);

// The tables (row 0 and column 0 empty).
QList<QStringList> UniversalMemberParameterTable(const TOLines& elements);
QList<QStringList> UniversalMemberForceTable(const TOLines& elements);
// The largest and smallest axial force of the horizontal, vertical and
// inclined members; extremes := the elements of the rows, in row order.
QList<QStringList> UniversalMemberExtremeTable(const TOLines& elements, TOLines& extremes);
