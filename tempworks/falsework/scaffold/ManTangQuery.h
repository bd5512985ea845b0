#pragma once
// The outputs of the scaffold queries: result drawings and the check table
// of a formwork or rib model, the pole table and the pole forces, and the
// argument line of the Word report.
#include "records/PubTypes.h"
#include "table/DrawGridP.h"

#include <QList>
#include <QStringList>

// Three copies of a solved model side by side from `base` (its top-left
// corner there): the model with its loads, the moment diagram without loads
// ("fdIndex=" 3, "elementMark=" 5) and the deflected shape ("elementMark="
// 6). Arrow and text-line objects are left out. An empty set gives nothing.
TOLinesSet CreateResultDrawings(TOLinesSet S, const TUserDefPoint& base);

// The 4 × 4 check table of a member's check line under `title`: "项目",
// "计算值", the allowable value's caption, "是否符合要求"; rows of the
// normal stress, the shear stress (its caption given) and the deflection.
TMyDrawGrid CheckTableGrid(const TLine& checkLine, const QString& title, const QString& allowedCaption,
                           const QString& shearCaption);

// The 4 × 4 check table of a member's check line ("项目", "计算值",
// "强度设计值", "是否符合要求") under `title`, its top-left corner at
// `base`, as one object.
TOLines CreateCheckTable(const TLine& checkLine, const TUserDefPoint& base, const QString& title);

// The 15-column pole table: the header row, then one row per pole object
// of `poles` (element 0 the placeholder) read from its first line. Column
// 13 is "-" without the wind check. A pole's results are the delimited keys
// of its first line's page text, as the pole check writes them.
QList<QStringList> LiGanTableRows(const TOLinesSet& poles, bool isCheckFeng);

// Each pole's axial force "N=" as a red load arrow (kind 60, "p=", "shV="
// 0) on the reversed copy of its first line, one object per pole.
TOLinesSet LiGanForceOlines(const TOLinesSet& poles);

// The report's argument line: "Ids.0=" 0 (the placeholder the report skips),
// then "Ids.<k>=" for the k-th whole number of `ids` split at "," (other
// parts skipped), and "IsJiChu=" -1 or 0.
TLine ManTangWordArgLine(const QString& ids, bool isJiChu);
