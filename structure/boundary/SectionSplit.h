#pragma once
// The split of a girder section into parts of equal load or of equal area:
// the cut lines as section-region boundary lines ("JX=" 4) below the section
// and the load of each part above it, from the box-section calculator given
// the dialog's load values.
#include "BoundaryLines.h"

struct TSectionSplit
{
    TOLines cuts;     // one line per cut, right to left, reversed, 0.2 below the section
    TOLinesSet parts; // the part diagrams and their loads, 0.2 above the section (slot 0 empty)
};

// Throws TarvolaError from the calculator ("面积为0" for a section without area).
TSectionSplit SplitSectionByEqualLoadOrArea(const TOLines& section, const TBoundaryLoadValues& v, bool equalArea,
                                            int count);

inline const QString kOneSectionInFrameMessage =
    QStringLiteral("矩形框中只能有一个截面对象，多于一个或没有将不能计算，操作失败！");
