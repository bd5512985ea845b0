#pragma once
// Editing a railway foundation, pier-body or top-cap template (kinds 7653 to
// 7655) without its form: the template taken apart into plan, elevation and
// cap underside, the elevation parameters the form lists by kind, and the
// template built again from the form's settings (measured by the template
// service, its elevation drawn anew). Failures throw TarvolaError.
#include "records/PubTypes.h"

#include <QList>
#include <QPair>
#include <QStringList>

struct TJCPMTemplate
{
    TOLines Olines;
    TOLines PingMianOlines;   // plan lines, "LineType=" 1
    TOLines LiMianOlines;     // the elevation's org lines, "LineType=" 2
    TOLines DingMaoSecOLines; // cap underside, "DingMaoDi=" 1
    TOLines OrgOlines;        // the plan's own lines
    TUserDefPoint BasePt;
    TOLines CirOlines; // the plan's full circles
    TOLines PtOlines;  // indicator points (tag1 100)
    TOLines ZOlines;   // centre points
    int MBType = 1;    // 1 foundation, 2 pier body, 3 top cap
    int IsForce = 1;   // 0: made by the parametric dialog
    int IsJuXing = 0;  // 1: rectangular pier body
    TLine ArgumentsLine;
    bool IsDoubleDingMao = false;
    bool HasElevation() const { return LiMianOlines.size() > 1; }
};

TJCPMTemplate SplitJCPMTemplate(const TOLines& olines);
// 7653, 7654 or 7655 for the template types 1 to 3 (7653 otherwise).
int JCPMKind(int mbType);

// The elevation grid: header texts, then one (label, value) per row.
struct TJCPMElevationGrid
{
    QString Caption;      // of the form
    QString GroupCaption; // of the grid's group
    QStringList Header;
    QList<QPair<QString, QString>> Rows;
    bool ValueReadOnly = false; // a forced pier body's N
};
TJCPMElevationGrid JCPMElevationGrid(const TJCPMTemplate& t);

struct TJCPMSettings
{
    QString Name;
    QString TextH;
    int Mode = 0;
    bool IsCalculateCircle = false;
    bool IsShowPtName = false;
    // (position in ZOlines / PtOlines from 1, name) in the grids' order.
    QList<QPair<int, QString>> ZRows;
    QList<QPair<int, QString>> PtRows;
    // The value column of the elevation grid, rows 1.. (header left out).
    QStringList ElevationValues;
};

// The template rebuilt from the settings, of kind JCPMKind(t.MBType). A
// number field that holds no number raises the conversion error; nothing
// is measured then.
TOLines BuildJCPMTemplate(const TJCPMTemplate& t, const TJCPMSettings& s);

// The name check of a save: empty text when the name may be used, else the
// warning. Others are the templates of the kind on all pages; the edited
// one (line 1 equal to that of `self`) and copies ("TYP=" 100) do not count.
QString JCPMNameRefusal(const QString& name, const TOLines& self, const TOLinesSet& others);

// The cap underside from a drawn section: refused unless it forms exactly
// one closed loop; moved so that `reference` lands on the base point, its
// property text cleared, hidden and marked "DingMaoDi=" 1.
TOLines JCPMUndersideOfSection(const TOLines& section, const TUserDefPoint& reference, const TUserDefPoint& basePt);

// Hidden circles of radius 0.04 (tag1 100) at the start points of the
// indicator objects, except where a full circle of `existing` is centred
// (within 1e-4).
TOLines JCPMIndicatorCircles(const TOLinesSet& indicators, const TOLines& existing);

// The point-annotation objects (kind 1919, "CanUse=" true) inside or
// crossing the own lines, those already used (pending) left out.
TOLinesSet JCPMCrossingIndicators(const TOLines& own, const TOLinesSet& pending);
// "指示线点追加": the new circles of the indicators appended to the points,
// none where a circle of `circles` or of the points is centred; returns how
// many were added.
int JCPMAppendIndicatorCircles(TOLines& points, const TOLinesSet& indicators, const TOLines& circles);
