#pragma once
// The results of a railway bridge layout calculation: the drawing of the
// result object (kind 7660, its data lines hidden, "QLName=" on line 1) and
// of a pier elevation object (kind 7661, "DTName=" on line 1, the axis arrow
// marked "IsArrow=" 1), and the reading of a packed result set into one
// support set per support (parts 1..8 by "DunFenBu=").
#include "canvas/Canvas.h"
#include "records/PubTypes.h"

class TTLQLJSCG
{
public:
    static void Show7660Olines(TCanvas& TheCan, const TOLines& Olines);
    static void Show7661Olines(TCanvas& TheCan, const TOLines& Olines);
    // The parts 1, 2, ... of a support object, up to the first number with no line.
    static TOLinesSet SupportParts(const TOLines& support);
};

class IExportACAD3D;

// The 3D model of a laid-out bridge handed to the AutoCAD 3D export: piles,
// pile caps, pier bodies, necks, top caps, bearing pads and the girders of
// every support set (parts 1..8), between the views "设置西南视口" and
// "全显". The model is checked whole before anything is appended: a support
// whose cap levels and cap groups disagree, or whose elevations lack the
// levels the model needs, throws TarvolaError naming the support.
void CreateAutoCad3DQL(const TOlinesSetSet& QLOlinesSetSet, const TOLines& Cs1605Olines, IExportACAD3D& ExpAcad);
