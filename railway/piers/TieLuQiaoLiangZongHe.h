#pragma once
// The whole railway bridge of simply supported beams on a curve from one
// table of its beam joints (kind 1634 "铁路曲线桥平分中矢法对象"): every inner
// joint laid out by "平分中矢法" gets its pier, cap and pads, or bearing
// centres, from the pier and cap types named in its row, each from its own
// joint and its two neighbours; the bridge's elevation sketch is a
// construction-monitoring object of simply supported spans.
//
// Both joint widths of a cap and of its bearings are the row's half joint
// width ("1/2梁缝"), and a span of the sketch runs from one joint's beam end
// to the next one's: from K(k) + half joint(k) to K(k+1) − half joint(k+1).
#include "piers/TieLuPierLayout.h"
#include "tables/StringGridData.h"

// Columns of the joint table.
enum TZongHeColumn
{
    kZhCode = 1,        // 墩台编号
    kZhChainage = 2,    // 梁缝里程
    kZhPierType = 3,    // 平面类型
    kZhCapType = 4,     // 墩帽类型
    kZhE = 6,           // 墩台偏心E
    kZhPreE = 7,        // 桥墩预偏心
    kZhZe = 8,          // 纵向偏心
    kZhXE = 9,          // 线间距
    kZhHalfJoint = 10,  // 1/2梁缝
    kZhMethod = 13,     // 墩帽布置方式
    kZhBeamHeight = 14, // 简支梁高
    kZhColumns = 15
};

extern const QString kBisectedMidOrdinate; // "平分中矢法"

// The joint table with its headings and rows 1 to joints numbered.
TStringGridData ZongHeJointGrid(int joints);
QStringList ZongHeJointHeadings();
// The project information table: "序号", "工程信息类型", "信息值" and the eight labels.
TStringGridData ZongHeInfoGrid(int rows = 8);

// A first synthesis object at p: a rectangle 4 by 0.4 and a table of five
// joints 32.6 m apart whose three inner joints use the types named pier and cap.
TOLines CreateFirstZongHeObject(const TUserDefPoint& p, const QString& pier, const QString& cap);

// The first object of the set whose angle-bracket name of line 1, trimmed,
// equals the trimmed name; empty when none does.
TOLines GetSelectedDunMaoOlines(const QString& name, const TOLinesSet& set);

enum class TZongHeRun
{
    Piers,    // piers of the pier types
    Caps,     // caps and pads of the cap types
    Bearings, // bearing centres of the cap types
    Plan      // plan sketch: work lines, joint lines, right and mid lines
};

struct TZongHeResult
{
    TOLinesSet Drawing{TOLines()}; // what the run draws, without the centre line
    TOLinesSet Points{TOLines()};  // placed piers, caps or bearings (coordinate table)
    double Smallest = 1e30, Largest = -1e30;
    int Piers = 0;
};

// Runs every "平分中矢法" row of the joint table with the types found among
// pierTypes (kind 1218) or capTypes (kind 1638), in the sets' order.
// Throws TarvolaError naming the row for a type that is missing, a row of
// the first or last joint laid out by "平分中矢法", a cell that is not a
// number and a layout that stops; nothing is collected then.
TZongHeResult RunZongHeLayout(const TStringGridData& joints, TZongHeRun run, const TOLines& route,
                              const TOLinesSet& pierTypes, const TOLinesSet& capTypes);
// The drawing and the centre line from 30 m before the smallest to 30 m
// after the largest chainage laid out.
TOLinesSet ZongHeDrawingPage(const TZongHeResult& result, const TOLines& route);
// The numbered points of the placed objects for the coordinate table.
TOLines ZongHePointList(const TZongHeResult& result);

// The rows of the elevation sketch: two per span (start, end) with the
// chainage, the height there (4 decimals) of the profile (a railway profile,
// kind 1607, or a vertical section, kind 7647), the beam height of the
// span's end row and the height less the beam height. Throws TarvolaError
// for a profile without grade line or a usable "Ratio=", a chainage off the
// profile and a cell that is not a number.
QList<QStringList> ZongHeElevationRows(const TStringGridData& joints, const TOLines& profile);
// The elevation sketch: the construction-monitoring object of those spans
// built by the registered monitoring builder.
TOLines ZongHeElevationSketch(const TStringGridData& joints, const TOLines& profile);
