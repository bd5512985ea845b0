#pragma once
// The member table (object kind 7714, "构件表"): named members, each a
// material (type, unit weight, modulus, strength limits) and a section
// (type, parameters in mm, the section outline in m). Falsework
// calculations and the element generators look members up by name and write
// them into element lines (ApplyGouJianToEleOlines, frame/BeamBuilders); the
// table draws itself as a drawn table and writes its materials and sections
// as MCT blocks.
//
// Object format: the drawn table's lines with tag2 1; the property lines of
// the members with tag2 2, hidden; the lines of all section outlines with
// tag2 3, hidden, tag1 the member number. Every line has kind 7714 except
// text (110) and arrow (59) lines.
#include "canvas/Canvas.h"
#include "records/PubTypes.h"
#include "records/ObjectKinds.h"
#include "table/DrawGridP.h"

#include <QStringList>

class TMCTManger;

class TGouJianGrid
{
public:
    TGouJianGrid();

    void Clear();
    int Count() const { return int(FPropertyOlines.size()) - 1; }
    // Adds a member; its property line takes the geometry of the outline's
    // line 1. Returns the new Count; an empty outline adds nothing (0).
    // Throws "构件名称"…"已经存在" for a name already in the table.
    int AddGouJian(const TLine& PropertyLine, const TOLines& SecOlines);
    // Throws "构件序号"…"无效" for an id outside 1..Count.
    TOLines GetGouJianOfId(int Id, TLine& PropertyLine) const;
    // The first member of that name, its number in tag1; throws "构件名称"…"不存在".
    TOLines GetGouJianOfName(const QString& Name, TLine& PropertyLine) const;
    QStringList GetGouJianNameList() const;
    // Section outline of a section type (1 rolled shape, 2 combined,
    // 3 and 4 circle or tube, 5 rectangle) from "Arg1=", "Arg2=", ... (mm) of
    // the argument line, placed at its start point; empty for anything else.
    static TOLines GetTypeSection(int Lx, const TLine& ArgLine);
    static double GetQieYingLiKOfCenterLine(const TOLines& SecOlines);
    static double GetQieYingLiKOfHLine(const TOLines& SecOlines, const TLine& HLine);
    // Materials and sections of the members into an MCT writer ("MatId=",
    // "SecId=" written into the property lines); nothing without a writer.
    void CreateMCT(TMCTManger* MctMgr);

    TOLines GetOlines();
    // An empty object changes nothing.
    void SetOlines(const TOLines& Value);
    static void Show7714Olines(TCanvas& TheCan, const TOLines& Olines);

    TMyDrawGrid& Grid() { return FGrid; }
    TOLines& PropertyOlines() { return FPropertyOlines; }
    TOLinesSet& SecOLinesSet() { return FSecOlinesSet; }

private:
    TMyDrawGrid FGrid;
    TOLinesSet FSecOlinesSet{TOLines()};
    TOLines FPropertyOlines{TLine()};
};
