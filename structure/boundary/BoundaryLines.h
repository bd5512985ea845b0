#pragma once
// Boundary lines (kind 152, "多指示线"): the markers of supports, loads, beam
// ends, section-region cuts, Bailey trusses and bottom-plate edges that the
// boundary-line dialog types, creates in rows and reads for its calculations.
// The type is "JX=" on line 1 (numeric form); a Bailey indicator is "JX=" 1
// with "BeiLeiDir=" 1. The dialog remembers its calculation values on line 1
// under "D1=" .. "D12=".
#include "records/ObjectKinds.h"
#include "records/PubTypes.h"

#include <QStringList>

inline constexpr int kBoundaryLineColor = 0xFF0000; // blue in BGR

// The six entries of the type list, in order.
QStringList BoundaryLineTypeNames();
// Index of the Bailey indicator in the type list.
inline constexpr int kBaileyTypeChoice = 4;

// Writes the type of a list choice (0-based; -1: none, stored as "JX=" 0) on
// the line. The Bailey choice writes "JX=" 1 and "BeiLeiDir=" 1; every other
// choice clears "BeiLeiDir=", so a Bailey indicator typed as a support is
// drawn as a support again.
void SetBoundaryLineType(TLine& line, int choice);
// The list choice of a line's type (-1 for no or an unknown type).
int BoundaryLineTypeChoice(const TLine& line);

// The calculation values the dialog keeps on its boundary lines, in the
// order of their fields.
struct TBoundaryLoadValues
{
    double maxElementLength = 0.2; // "D1=", 单元最大长度
    double formwork = 3;           // "D2=", 模板荷载 kN/m²
    double crowd = 2.5;            // "D9=", 人群荷载 kN/m²
    double vibration = 2;          // "D8=", 混凝土振捣荷载 kN/m²
    double segmentLength = 0.6;    // "D11=", 梁段纵向长度 m
    double deadFactor = 1.2;       // "D3=", 恒载组合系数
    double liveFactor = 1.4;       // "D12=", 活载组合系数
    double density = 26;           // "D10=", 材料容重 kN/m³
};
// The eight keys in the order of the fields above.
QStringList BoundaryLoadKeys();
// The remembered values of line 1 as the dialog shows them: the stored
// values when any is stored (missing ones 0), otherwise the defaults.
QList<double> RememberedBoundaryValues(const TLine& line);
void WriteBoundaryLoadValues(TLine& line, const TBoundaryLoadValues& v);

// The boundary-line objects in the frame of the object, ordered from left by
// the top-left corners of their boxes (slot 0 empty; empty without a frame).
TOLinesSet BoundaryLinesInFrame(const TOLines& edited);
// The objects of a kind in the frame of the object; all of them on the
// active page when the frame holds none.
TOLinesSet FrameOrPageObjects(const TOLines& edited, int kind);
// The spacings X(b[r+1]) - X(b[r]) of the start points of the sets' line 1,
// rounded to 3 decimals (empty for fewer than two objects).
QList<double> BoundaryLineSpacings(const TOLinesSet& sorted);

// A new row of boundary lines replacing those of the frame of `edited`:
// from the leftmost one, length `length`, beam ends ("JX=" 3) at both ends
// and supports ("JX=" 1) at the accumulated spacings; all beam ends with
// allBeamEnds; centred on a section in the frame (and then all "JX=" 4) or
// on its node loads. Every spacing is read before the page is touched.
// Returns false, page unchanged, when the frame holds no boundary line.
bool CreateBoundaryLineRow(const TOLines& edited, const QList<double>& spacings, double length, bool allBeamEnds);
// The lines such a row consists of, computed from the sorted boundary lines
// and the frame's sections and node loads (slot 0 empty).
TOLines BoundaryLineRow(const TOLinesSet& sortedBoundaries, const TOLinesSet& sections, const TOLinesSet& loads,
                        const QList<double>& spacings, double length, bool allBeamEnds);

inline const QString kNoBoundaryInFrameMessage =
    QStringLiteral("需要用矩形框框选截面对象和边界线对象再操作，操作失败！");
