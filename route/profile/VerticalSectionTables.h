#pragma once
// Tables of a route vertical section (TVerticalSection, kind 7647): the
// design elevation table of centre stakes and the vertical curve element
// sheet, pages of 46 rows holding up to 21 grade points each.
#include "alignment/VerticalSectionP.h"

#include "excel/ExcelOutput.h"

struct TVerticalStakeOptions
{
    QString StartK;          // "起始桩号:"
    QString EndK;            // "终点桩号:"
    double Interval = 25;    // "桩间距："
    bool Regular = true;     // "逐桩点"
    bool MainPoints = false; // "竖曲线主点"
    QStringList ExtraK;      // the extra stakes' chainages
};

// The stakes in chainage order, one line each: "LenDis=", "Remark=" (empty,
// "SJD", "SZY", "SYZ", "加桩") and "NotUse=" "-1" on a plain stake that
// coincides with a remarked one (of several equal plain stakes the first
// stays). Regular stakes need an interval above 0 ("桩间距必须大于0").
TOLines CreateVerticalSectionStakes(const TVerticalSection& sec, const TVerticalStakeOptions& options);

// The design elevation table: row 1 the headers in columns 1..5, a row per
// used stake from row 2; rows receives the row count including row 0.
// Fill and cut is design less ground.
TStrTable CreateVerticalSectionElevationTable(const TVerticalSection& sec, const TVerticalStakeOptions& options,
                                              int& rows);

// The vertical curve element sheet of the section's grade points.
TWorkSheet CreateVerticalSectionCurveSheet(const TVerticalSection& sec);
