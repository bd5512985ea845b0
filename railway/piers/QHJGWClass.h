#pragma once
// Bridge and culvert structures (kind 7649, "桥涵结构物"): a plan drawing of
// one structure with a base point, an axis frame, named points and a
// placement along the route centre line by chainage, eccentricity and skew.
//
// Line 1 holds the keys in delimited property text ("MBName=", "Angle=" as
// degrees:minutes:seconds, "TextH=", "Mode=" 0 transverse axis vertical / 1
// horizontal, "Force=", "CreateType=", "cenPtX=", "cenPtY=", "TYP=" 100 on a
// placed copy, "DK1=", "E1=", "DK2=", "E2=", "IsShuangPianXin=",
// "ShuangPianXinBZ=", "IsOutSideE=", Booleans "-1"/"0"). The structure's own
// lines carry "org=" 1; named points are hidden circles of radius 0.04 with
// tag1 100 and "PtName=". A parametric structure keeps its argument text in
// the pageName of line 1.
//
// Every operation works on the lines it is given and returns new lines; the
// class keeps no state. Calculations report through TarvolaError and
// CalcWarning; the forced conversion asks its question through CalcQuestion.
#include "canvas/Canvas.h"
#include "records/PubTypes.h"

class TQHJGWClass
{
public:
    // ---- the object ---------------------------------------------------------------------
    // Any drawn object turned into a structure object; the point objects give
    // the base point (exactly one) or named points (two or more). Empty when
    // the lines are empty or the user declines converting an object of another kind.
    static TOLines ForceOlinesToQHJGWOlines(const TOLines& Olines1, const TOLinesSet& AssiginOlinesSet);
    // Converts every selected object of the shown page in place, each with the
    // point-annotation objects inside it (which leave the page); redraws once.
    static void ForceSelectedObjectToQHJGW(const TOLinesSet& SelectedOlinesSet);
    // Top-left corner of the own lines' box plus ("cenPtX=", "cenPtY="); (0, 0)
    // for an empty object or one without own lines.
    static TUserDefPoint GetBasePtOfQHJGWOLines(const TOLines& Olines);
    // The longitudinal axis (line 1, "IsZongZhou=" 1) and the transverse line
    // (line 2), both "IsArrow=" 1; BasePt receives the base point.
    static TOLines GetZhouLineOfQHJGWOLines(const TOLines& Olines, TUserDefPoint& BasePt);
    // Draws a structure: label, axis frame and arrows (not on placed copies),
    // point and pile labels, its lines. Works on a copy; the pen is restored.
    static void Show7649Olines(TCanvas& TheCan, const TOLines& Olines);
    // A green copy ("TYP=" 100) of the structure at its place on the project's
    // route centre line, with its two axis lines; StakeOlines receives the
    // stake lines of the placement chainages and PageItemIndex the centre
    // line's page. Empty, with a warning, without a unique centre line or for
    // a chainage outside the route; an alignment outside 0 to 2 raises.
    static TOLines CaculateQHJGW(const TOLines& Olines, int& PageItemIndex, TOLines& StakeOlines, double StakeLineLen);

    // ---- parametric geometry ----------------------------------------------------------------
    // The structure of type 1 to 9 built about BasePt from the keys of the
    // argument line; with "IsForce=" (default true) turned into a structure
    // object. Empty for type 7 and for a type outside 1 to 9.
    static TOLines GetQHJGWOlines(const TUserDefPoint& BasePt, const TLine& ArgumentsLine, int CreateType);
    // The default structure: a 14 × 9.1 pile cap with three staggered pile rows
    // and a round-ended pier body.
    static TOLines GetInitialQHJGWOLines(const TUserDefPoint& BasePt);
    // One horizontal (vertical) line of half-length Len through every row
    // (column) of pile centres, from the bottom (left).
    static TOLines GetZhuangHorOLines(const TOLines& Olines, double Len);
    static TOLines GetZhuangVerOLines(const TOLines& Olines, double Len);
    // Mode 1: the circles grouped by rows from the bottom; any other Mode: empty.
    static TOLinesSet GetZhuangOlinesSet(const TOLines& Olines, int Mode);

    // Points at spacing X along a polyline (0, X, 2X, ... and its end, the last
    // but one left out within X/2 of the end), circles of radius 0.005 named
    // prefix + number. A spacing of 0 or less raises.
    static TOLines GetDengJuDianOlines(const TOLines& Polyline, const QString& Prefix, double X);
    // A quarter ellipse of 40 chords from S1 along L1 to S2 along L2 (both from
    // L1's start). A first semi-axis of 0 raises.
    static TOLines GetTuoYuanXianOlines(const TLine& L1, const TLine& L2, double S1, double S2, bool Negate);
    // Slope hatch lines along a line: 11 (10 without the first) towards the
    // parallels at X and X/2 on the left (IsLeft) or right side.
    static TOLines GetShiPoXianOlines(const TLine& Line, bool IsLeft, double X, bool IncludeFirst);
};

// "IsForce=" of an argument text: a Boolean ("-1", "1" true, "0" false), true
// when missing, as every reader of the argument text takes it.
bool IsForceArgument(const QString& argumentText);
