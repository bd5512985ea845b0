#pragma once
// Drawing of the tunnel section object (kind 1613, "隧道断面对象"): design
// contour, measured outline and its radial over- and under-break lines, the
// chainage and break-area labels, and a metre grid with rulers around the
// section's centre point.
#include "records/PubTypes.h"

#include <QString>

class TCanvas;

void DrawTunnelSectionOlines(TCanvas& canvas, const TOLines& olines);
// The chainage label under the section: "lich=" and "mi=" of its first line
// in the K form.
QString TunnelSectionChainageText(const TLine& head);
void DrawTunnelSectionGridOlines(TCanvas& canvas, const TOLines& olines);

// The grid frame: the object's bounding box with each edge moved outwards to
// a whole distance from the centre point o (top Trunc + 1, the others
// Trunc + 2). Returned as left, bottom, right, top.
std::array<double, 4> TunnelSectionGridFrame(const TOLines& olines, const TUserDefPoint& o);
// The centre point of the section the grid stands on.
TUserDefPoint TunnelSectionCentrePoint(const TOLines& olines);
