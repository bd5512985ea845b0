#pragma once
// What the commands of the modelling tool window do to the model, without
// widgets: hinges at an element joint through the end-release codes, and
// the normal stresses of an element's end sections as text and as a framed
// text block with its leader. The editors of other parts that the window
// opens are reached through TBarToolSeams.
#include "canvas/Canvas.h"
#include "records/PubTypes.h"

#include <QStringList>

#include <functional>

// Hinges the element object at the end of its line nearest to E: one
// element's end ("单元端点铰接", joint false) or every element meeting there
// ("节点铰接", joint true). Codes 0 and 1 leave "iy=" 0. False when no line
// is a target (nothing changed).
bool HingeEleOlinesAt(TOLines& eleOlines, const TUserDefPoint& E, bool joint);

// The report lines of the element line's end-section stresses (tension
// positive, MPa to 1 decimal). Throws TarvolaError when the section has no
// area or no moment of inertia.
QStringList GetSectionStressText(const TLine& ele);

// The text block of the report lines from the guide line's end E downwards
// (height t, pitch g + t), its frame (margin m) and the leader from the guide
// line's start, in the order to append: texts, frame, arrow (kind 59).
// firstLines receives line 1 of every text object.
TOLinesSet CreateSectionStressOlines(TCanvas& canvas, const QStringList& text, const TLine& guide, double g, double t,
                                     double m);

// Editors of other parts that the tool window opens with values taken from
// its guide line. A part installs its editor when it is built; until then
// the window says the editor is not available.
struct TBarToolSeams
{
    // "制式结构": segment count n, base point, rotation angle (degrees).
    std::function<void(int n, const TUserDefPoint& basePt, double angle)> StandardTruss;
    // "网结结构": n, base point, rotation angle (degrees).
    std::function<void(int n, const TUserDefPoint& basePt, double angle)> StandardFrame;
    // "拱结构模型": base point, span l0, direction +100 or −100.
    std::function<void(const TUserDefPoint& basePt, double l0, double direction)> ArchAxis;
    // "创建预应力钢束曲线": base point.
    std::function<void(const TUserDefPoint& basePt)> TendonCurve;
    // "拱结构的系杆切断": the single-span cable-crane editor.
    std::function<void()> CableCrane;
};
TBarToolSeams& BarToolSeams();
