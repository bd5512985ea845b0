#pragma once
// The commands that turn the selected drawn geometry into other objects:
// break at crossings (56), combine into one object (58), a section object
// from an outline (68, 109) and information objects (127 "资源信息", 128
// "工程信息"). Each works on the selected objects of the shown page, warns
// when the selection does not fit and then leaves the page as it was.
#include "EditingSession.h"

class TConversionCommands
{
public:
    explicit TConversionCommands(TEditingSession& session) : S(session) {}

    void BreakSelectedOlines();     // 56
    void CombineSelectedOlines();   // 58
    void ConvertOutlineToSection(); // 68, 109
    // 127, 128: the selected objects become explorer objects of the type;
    // without a selection 127 places the resource picture and 128 warns.
    void ConvertToInformationObjects(const QString& typeName);
    void PlaceResourcePicture();

    void Register();

private:
    TEditingSession& S;
};

// The lines of the objects joined, cut at every crossing, as plain lines of
// kind 31 (texts and arrows keep their kinds), "isRoad=" 1 on the first.
TOLines BreakOlinesSetAtCrossings(const TOLinesSet& s);
// The objects joined into one: one end-to-end chain of kind 31 (kind 0 when
// it holds an arc), else the lines as they are.
TOLines CombineOlinesSet(const TOLinesSet& s);
// The object as an explorer object (kind 7800) of the type: explorer objects
// and those of an added drawing kind keep their drawing lines ("LineType="
// 1), others become plain lines (control stakes keep their kind); every line
// "LineType=" 1.
TOLines ConvertToExplorerObject(const TOLines& object, const QString& typeName);
// The kinds whose objects, like explorer objects, are drawn by their lines of
// "LineType=" 1: an area adds its kinds when it is installed.
void AddExplorerDrawingKind(int kind);
void RemoveExplorerDrawingKind(int kind);
