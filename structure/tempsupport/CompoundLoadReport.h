#pragma once
// The compound-load calculation of girder section regions as a Word report:
// one report line per region carries the load inputs ("OutCal=", "RenQun=",
// "MuBan=", "RongZhong=", "ZhengDao=", "U1=", "U2=", "ZongXiangL=") and the
// region's concrete area "Area=" (m²) and width "Width=" (m).
#include "records/PubTypes.h"

#include <QString>

class TWordDocument;

// One region's loads as the report states them (kN).
struct TCompoundRegionLoad
{
    double width = 0;
    double area = 0;
    double selfWeight = 0; // γ·L·A
    double formwork = 0;   // qf·L·w
    double live = 0;       // (qc + qv)·L·w
    double design = 0;     // (G + F)·K1 + live·K2
};
TCompoundRegionLoad GetCompoundRegionLoad(const TLine& reportLine);

// The report document; a report without region lines raises
// "没有截面区域荷载计算数据，无法输出计算文档".
TWordDocument CreateCompoundLoadReport(const TOLines& report);
// Writes the report as "截面区域荷载组合计算.docx" beside the output workbook
// and returns its path. Throws TarvolaError.
QString CompoundLoadLineExportToWord(const TOLines& report);
