#pragma once
// The static calculation of a drawn bar model (the bar FE form's "结构计算"):
// the model check, the support check, the chosen load cases solved one after
// the other and summed into the element lines, the display keys and edge
// stresses, the joint-load marks on the supports and the diagram copies that
// go below the model. Widget-free: the page is a parameter and every result
// comes back to the caller, who writes it into the page.
#include "appf/AppfResult.h"
#include "records/PubTypes.h"

#include <QStringList>

// First line of the check report.
extern const QString kAppfCheckHeader;

// Support lines (kinds 10001 to 10018) of the page whose joint is an element end.
TOLines GetSupportOlinesOfEleOlines(const TOLines& eleOlines, const TOLinesSet& page);

// Checks the element object and the loads of the page. Writes "iy=" 0 on
// bars pinned at both ends. report := the header followed by one line per
// problem; true when there is none.
bool AppfDataCheck(TOLines& eleOlines, const TOLinesSet& page, QStringList& report);

// Throws TarvolaError when the supports leave the model free to move in X
// or in Y (by the solver's own restraint table).
void CheckAppfSupports(const TOLines& supportOlines);

// Display choices of the element renderer, written onto every element line.
struct TAppfDisplay
{
    int content = 0;    // "elementMark=": index of "显示内容"
    int labelling = 0;  // "fdMark=": index of "内力标注方式"
    int property = 0;   // "txType=": index of "单元特性值选项："
    int look = 0;       // "lk=": index of "单元外观显示："
    double height = 10; // "maxH=": display height in drawing units (0 gives 10)
};

// The display height proposed for a model: `onScreen` (a fixed number of
// pixels at the current zoom) kept between 1/50 and 1/8 of the larger side
// of the element object's extent; `onScreen` for a model without extent.
double DefaultDiagramHeight(const TOLines& eleOlines, double onScreen);
// How far below the model its diagram copies go, one step per copy: the
// model's height plus 4, and more when the diagram is taller, so that a copy
// never overlaps the model or the copy above it.
double DiagramCopyStep(const TOLines& eleOlines, double diagramHeight);

// Diagram index of a display content: axial 1, shear 2, moment or edge stress 3.
int DiagramIndexOfContent(int content);
// The display keys on every line and the edge stresses.
TOLines ApplyAppfDisplay(const TOLines& eleOlines, const TAppfDisplay& display);

// "f1=".."f6=", "d1=".."d6=" of b added line by line into a.
TOLines AddTwoResult(const TOLines& a, const TOLines& b);

struct TAppfCases
{
    bool selfWeight = false;
    bool load = true;
    bool temperature = false;
    bool deflection = false;
    // Diagram copies below the model.
    bool momentCopy = true;
    bool shearCopy = false;
    bool axialCopy = false;
};

struct TAppfCalcResult
{
    TOLines eleOlines;     // results, display keys and edge stresses; positions kept
    TOLines supportOlines; // the supports with their joint-load marks
    TOLinesSet appended;   // objects to append to the page, in order (slot 0 empty)
    // The cases solved, as the one construction stage "施工阶段1" of the
    // stage-result printer: each case's element results and their sum.
    TStructureInternalForceData stage;
};

// Solves the model with the loads of the page (kinds 60, 61, 62). Throws
// TarvolaError for missing restraints and solver failures; nothing is
// returned then.
TAppfCalcResult CalculateAppfModel(const TOLines& eleOlines, const TOLines& supportOlines, const TOLines& sdbOlines,
                                   const TOLinesSet& page, const TAppfCases& cases, const TAppfDisplay& display);
