#pragma once
// The bridge and culvert structure form's work without its widgets: the
// structure object built from the form's fields, the points of a placed copy
// for the coordinate tables, the batch placement rows, and the coordinate
// workbooks in both layouts. Survey tables list a point's drawing Y under
// "X" and its drawing X under "Y". Failures throw TarvolaError.
#include "excel/ExcelOutput.h"
#include "records/PubTypes.h"
#include "tables/StringGridData.h"
#include "workbook/Workbook.h"

#include <QList>
#include <QPair>

inline constexpr int kQHJGWBatchTable = 3;
inline constexpr char16_t kQHJGWMergedSheetName[] = u"TARVOLA桥涵结构物点位坐标表";

struct TQHJGWFormData
{
    QString Name, Angle, TextH;
    int Mode = 0;
    bool IsCalculateCircle = false, IsShowPtName = false;
    bool IsShuangPianXin = false, IsShuangPianXin2 = false, IsOutSideE = false, IsOutSideE2 = false;
    int ShuangPianXinBZ = 0, ShuangPianXinBZ2 = 0;
    QString DK1, E1, DK2, E2;
    // (position in ZOlines / PtOlines from 1, name) in the tables' order.
    QList<QPair<int, QString>> ZRows, PtRows;
    // The batch table: row 0 titles, column 0 numbers.
    TStringGridData Batch;
};

// The structure object of the form: the own lines without circles (line 1
// with the form's keys), the pile points, the named points (hidden, tag1
// 100) and the batch rows as data lines of table 3. A number field that
// holds no number raises the conversion error.
TOLines QHJGWSaveFormToOlines(const TOLines& orgOlines, const TOLines& zOlines, const TOLines& ptOlines,
                              const TQHJGWFormData& d);

// A point of a placed copy: its position among the copy's circles and
// within its sort (named points, other circles), its name (default "P" or
// "Z" and that count), and its survey coordinates (X the drawing's Y).
struct TQHJGWPoint
{
    int CircleIndex = 0;
    int SortIndex = 0;
    QString Name;
    double X = 0, Y = 0;
};
// The named points and, with withCircles, the other circles, in order.
QList<TQHJGWPoint> QHJGWPlacedPoints(const TOLines& placed, bool withCircles);

// One batch row's placement keys: "DK1=", "E1=" (and "DK2=", "E2=" with
// two points) of the structure from the row's cells. A cell that is not a
// number raises the conversion error naming the row.
void QHJGWApplyBatchRow(TOLines& structure, const TStringGridData& batch, int row, bool twoPoints);

// A placed copy with the chainage text it was placed at.
struct TQHJGWPlacedCopy
{
    QString DK1;
    TOLines Placed;
};
// "按行输出格式": title row "桩号", "点号", "点名", "坐标X", "坐标Y" (table row
// 1, columns 1..5), one row per point.
TStrTable QHJGWByRowTable(const QList<TQHJGWPlacedCopy>& copies, bool withCircles, int& rows);
// "编号合并格式": the formatted sheet with each copy's chainage in its first
// row (merged down over three rows or more), ".0000" coordinates, blue
// borders, "宋体" 11, centred.
TWorkSheet QHJGWMergedSheet(const QList<TQHJGWPlacedCopy>& copies, bool withCircles);
