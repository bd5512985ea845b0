#pragma once
// Tables and diagrams of the road vertical profile object (kind 1607) that
// its editor hands to the user: the design elevation tables at ground points
// and at stakes, the vertical curve element sheet and the two crossfall
// diagrams of its cross-slope lines. All work on a built object; the
// grade-line lookups are those of TRoadProfileModel.
//
// Fill and cut: both elevation tables give design less ground (positive is
// fill), the convention of the route vertical section's table as well.
#include "stakes/RoadProfileP.h"

#include "excel/ExcelOutput.h"

// The object with its X coordinates scaled back by 1 / "Ratio=" about the
// start of line 1, so that distances along it are metres.
TOLines ProfileAtTrueScale(const TOLines& profile);
// Lines of one "LineType=" in object order (element 0 empty).
TOLines ProfileLinesOfType(const TOLines& profile, int lineType);

// Chainage text of a continuous distance: "K" km "+" metres (shortest form,
// metres to 3 decimals), "长链后" in front inside a long chain's repeated range.
QString ProfileChainageText(const TBrokenLink& br, double s);

// Columns 1..5 of both elevation tables, row 1 the headers.
QStringList ProfileElevationTableHeaders();
// An elevation table of six columns holding only row 0 and the header row.
TStrTable ProfileElevationTableWithHeaders();

inline const QString kMsgNoGroundData = QStringLiteral("没有地面数据，请输入地面数据后再作计算");
// What the editor says instead when its ground table holds points but none
// of them lies within the grade line.
inline const QString kMsgGroundOutsideGrade =
    QStringLiteral("地面点都不在纵断面设计线的里程范围内，请检查地面数据后再作计算");

// Design elevation at every ground point ("地面点处设计高程表"). Rows from 1
// (row 1 the headers); rows receives the number of rows including row 0.
// No ground line: kMsgNoGroundData.
TStrTable CalculateZdmGaochengTable(const TOLines& profile, int decimals, int& rows);

struct TProfileStakeOptions
{
    double Start = 0; // continuous distances of the range
    double End = 0;
    double Interval = 25;
    bool Regular = true;       // "逐桩点"
    bool WholeNumber = false;  // "整桩号": stakes from the second on at whole tens
    bool MainPoints = false;   // "竖曲线主点"
    bool WidthPoints = false;  // "路宽变化点"
    bool SlopePoints = false;  // "横坡变化点"
    QList<double> ExtraStakes; // continuous distances of the extra stakes
    int Decimals = 4;
};

// A stake of the tables: continuous distance, its own chainage text (a
// change point keeps the "K" text of its row; empty: from the distance) and
// the remark of the elevation table.
struct TProfileStake
{
    double S = 0;
    QString Text;
    QString Remark;
};
// The stakes the options choose, in the order of the tables: regular stakes,
// extra stakes, width and slope change points, main points of the grade line.
// An interval of 0 or less with regular stakes raises "桩间距必须大于0".
QList<TProfileStake> SelectedProfileStakes(const TOLines& profile, const TProfileStakeOptions& options);

// Design and ground elevations at regular stakes, extra stakes, width and
// slope change points and the main points of the grade line, in that order
// ("中桩逐桩高程表"). An interval of 0 or less with regular stakes raises
// "桩间距必须大于0". A ground elevation is given only on the ground line.
TStrTable CalculateSelectedZdmGaochengTable(const TOLines& profile, const TBrokenLink& br,
                                            const TProfileStakeOptions& options, int& rows);

// The vertical curve element sheet ("竖曲线要素表"): the heading rows of the
// sheet, then grade points in rows 2k + 3 and segments in rows 2i + 4 (rows
// counted from 1), with the merged blocks of g = 20 x (S / 20 + 1) rows.
// Each inner grade point lists its own curve (none when it has no curve).
TWorkSheet CreateVerticalCurveElementSheet(const TOLines& profile, const TBrokenLink& br);
// The title and heading rows of a curve element sheet (columns A to N),
// from row top (counted from 0) on.
void WriteCurveSheetHeadings(TWorkSheet& sheet, int top);

// Crossfall diagrams of the cross-slope lines ("LineType=" 7): the
// carriageway (pavement slopes) and the shoulder (earth-shoulder slopes,
// placed under the profile, with labels of text height textH and ticks).
// Empty when the object has no cross-slope lines.
TOLines GetCheDaoPoduOlines(const TOLines& profile);
TOLines GetLuJianPoDuOlines(const TOLines& profile, double textH);
