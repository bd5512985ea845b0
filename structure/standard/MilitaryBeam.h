#pragma once
// The military beam (军用梁): the line tables of its 26 standard span types,
// generated from the pieces the trusses are made of, and the element model
// of one span type whose members take the military-beam member templates.
#include "records/PubTypes.h"

#include <QString>
#include <QStringList>

// The 26 span-type names in catalogue order.
const QStringList& MilitaryBeamSpanNames();

// The records of a span type ("x1=..y1=..x2=..y2=..r=0pox=0poy=0", one per
// straight line): its members, then its 8 m leader lines. Empty for a name
// that is not a span type (names compare as whole, case-sensitive texts).
QStringList MilitaryBeamRecords(const QString& name);

// The table providers. Each holds the span types listed with it and returns,
// for one of them, an object whose lines 1..m are default lines carrying one
// record each as their property text; for any other name an empty object.
TOLines GetJunYongLiangOlines(const QString& name);  // single-layer types, 24米双层
TOLines GetJunYongLiangOlines1(const QString& name); // 32, 36, 40米双层
TOLines GetJunYongLiangOlines2(const QString& name); // 标准跨
TOLines GetJunYongLiangOlines3(const QString& name); // 一端标准支点一端低支点
TOLines GetJunYongLiangOlines4(const QString& name); // 28, 32, 36米双层
// The first non-empty result of the five providers, asked in that order.
TOLines FindJunYongLiangOlines(const QString& name);

// A straight line from a record ("x1=", "y1=", "x2=", "y2=", centre "pox=",
// "poy=", radius "r="), default attributes.
TLine GetLineFromCoordText(const QString& text);

// The element object of a span type: its lines rebuilt, the top-left corner
// of the table's bounding box (leader lines included) moved onto basePt, the
// leader lines dropped, the members ordered and numbered with the default
// section, and every member that coincides with a member template taking its
// properties and colour. unfitted (when given) := the members no template
// fits, which keep the default section. Throws TarvolaError for a name that
// is no span type.
TOLines BuildMilitaryBeamModel(const QString& name, bool reinforced, const TUserDefPoint& basePt,
                               int* unfitted = nullptr);
