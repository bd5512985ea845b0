#pragma once
// The small bridge and culvert objects placed from a stake of a route: the
// single-row pile object (kind 412) and the two skew culverts (413, whose
// ends run along the route, and 414, built square to its own axis), each
// placed by a chainage and a skew angle measured clockwise from the route
// tangent.
#include "records/PubTypes.h"
#include "records/ObjectKinds.h"

#include <QList>
#include <QString>

// Where a structure goes: the chainage as typed ("#" before the kilometres
// marks the repeated range of a long chain), the skew angle as
// degrees:minutes:seconds text, and the outer end of the stake that fixed
// the axis when an existing object is rebuilt (otherwise the new stake's).
struct TStructurePlace
{
    QString Km = QStringLiteral("0");
    QString M = QStringLiteral("0");
    QString Angle = QStringLiteral("90:0:0");
    bool KeepPt2 = false;
    TUserDefPoint Pt2;
};

struct TPileRowInput
{
    double R = 0.3;
    QList<double> LeftSpacings;  // table 1
    QList<double> RightSpacings; // table 2
};

struct TCulvertInput
{
    double W = 16, H = 6, E = 0.5; // skew culvert
    double W1 = 10, W2 = 8;        // square culvert (H shared)
};

// Kind 412: right axis and piles, left axis and piles, the spacing tables.
// Throws "给定桩号超出路线范围 " off the route and "左右侧必须有一侧有桥桩，操作失败！"
// without piles.
TOLines BuildPileObject(const TOLines& route, const TStructurePlace& place, const TPileRowInput& in);
TOLines BuildSkewCulvertObject(const TOLines& route, const TStructurePlace& place, const TCulvertInput& in);
TOLines BuildSquareCulvertObject(const TOLines& route, const TStructurePlace& place, const TCulvertInput& in);

// "创建或修改": the edited object (when on the page) replaced by the new one;
// "追加": the new one appended unless it equals the edited one.
void ReplaceStructureObject(const TOLines& edited, const TOLines& built);
bool AppendStructureObjectIfNew(const TOLines& edited, const TOLines& built);

extern const QString kMsgStructureBeyondRoute;
extern const QString kMsgNoPiles;
