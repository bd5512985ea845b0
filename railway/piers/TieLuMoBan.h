#pragma once
// Railway templates (foundation, pier body and top cap, kinds 7653 to 7655):
// their plans are bridge and culvert structures (TQHJGWClass). The
// elevation of a pier is not drawn by hand: the plan is measured along its
// longitudinal axis, its parts are marked ("ChengTai=", "ZhuangJi=",
// "DunJing=", "DingMao=", "DianShi=", "DianShi11=", "Area="), and the
// measurements go as delimited property text into an argument line from
// which the elevation is drawn.
//
// Positions ("Dis") are coordinates along the axis (X for "Mode=" 0, Y for
// "Mode=" 1) less the base point's; widths ("W") are lengths along the axis.
//
// A template object holds its plan ("LineType=" 1, a structure object with
// "MBMode=", "MBName=", "W=", "H=" on line 1) followed by its elevation
// ("LineType=" 2, drawn from the argument line kept in the elevation's
// pageName). The class is also the service "TieLuMoBan" under
// "/Services/Survey", which hands out the pier-body sections.
#include "alignment/JwSurveyInf.h"
#include "canvas/Canvas.h"
#include "records/PubTypes.h"
#include "services/QPluginsEx.h"

inline constexpr int kRailwayTemplateTypeCount = 4;

class TTieLuMoBan : public TJwService, public ITieLuMoBan
{
public:
    TTieLuMoBan();
    void* QueryInterface(const QUuid& iid) override;
    TOLines ExtractDunShenJieMianOfNewWH(const TOLines& Olines, double W, double H) override;
    TOLines ExtractDunShenJieMianOfH(const TOLines& Olines, double H, double N, double N1) override;

    // ---- templates ---------------------------------------------------------------------
    // Drawn lines made a template of type MBType (1 foundation, 2 pier body,
    // 3 top cap) with "Mode=" MD, the point objects giving its base point or
    // named points. Asks before converting an object that has a kind; a new
    // name is the kind's prefix and the first free number in the project.
    // Empty when declined or when nothing can be measured (type 4 included).
    static TOLines ForceOlinesToTieLuMoBanOLines(const TOLines& Olines1, const TOLinesSet& AssiginOlinesSet, int MBType,
                                                 int MD);
    // Converts every selected object of the shown page in place, with the
    // point-annotation objects in it (which leave the page); redraws once.
    static void ForceSelectedObjectToTieLuMoBan(const TOLinesSet& SelectedOlinesSet, int Mode);
    // Draws a template: the plan as a structure, title and name (not on a
    // section copy, "TYP=" 100), the elevation with its axis cross and label.
    static void ShowMoBanOlines(TCanvas& TheCan, const TOLines& Olines);

    // ---- elevations ----------------------------------------------------------------------
    // The elevation of an argument line ("Type=" 1 to 3) with the top-left
    // corner of its box at BasePt; empty for another type. Exactly one hidden
    // marker circle carries "IsCenPtLine=" 1: the base point. A tray radius
    // "R2=" below half its chord raises.
    static TOLines GetLiMianOlines(const TUserDefPoint& BasePt, const TLine& ArgumentsLine);
    // The cap layers and (when "ZhuangH=" > 0.01) the whole piles of a
    // foundation, one rectangle per object, top-left at BasePt.
    static TOLinesSet GetJiChuLiMianOlinesSet(const TUserDefPoint& BasePt, const TLine& ArgumentsLine, int& CTCount);
    static TUserDefPoint GetBasePtOfLiMianOlines(const TOLines& OLines);
    // Below the base point, at the bottom of the elevation's outline.
    static TUserDefPoint GetBottomBasePtOfLiMianOLines(const TOLines& OLines);

    // ---- pier-body sections ------------------------------------------------------------
    // The section of a placed parametric pier-body template ("LineType=" 1
    // plan with its two axis lines) at depth H below its top: the width
    // grows by 2H/N, a rectangular pier's length by 2H/N1. A template made
    // from drawn lines comes back unchanged.
    static TOLines GetDunShenJieMianOfH(const TOLines& Olines, double H, double N, double N1);
    // The pier body rebuilt with "W=" W and "H=" H on the template's
    // longitudinal axis, from the axes' crossing; line 1 "TYP=" 100 and no
    // name. Empty without exactly two axis lines.
    static TOLines GetDunShenJieMianOfNewWH(const TOLines& Olines, double W, double H);

    // Measures a template plan of type 1 (foundation), 2 (pier body) or 3
    // (top cap): returns the plan with its parts marked and the template
    // properties of its line 1, and fills ArgumentLine (its start point where
    // the elevation goes, beside the plan). Empty, ArgumentLine unchanged,
    // when nothing can be measured (no axis, no outline, another type). The
    // template properties leave Olines' line 1.
    static TOLines ProcessOlinesForLiMian(TOLines& Olines, TLine& ArgumentLine, int MBtype);
    // The argument line alone, measured from a copy of the plan (the plan is
    // not marked): the circles and polygons come from the whole plan, a pier
    // body needs exactly two crossings and gets no "N1=", a top cap gets
    // "DingMaoW=" 2.3 and no "DingMaoDis=". An empty line when nothing can
    // be measured.
    static TLine GetLiMianArgumentsLineFromPMOLines(const TOLines& Olines, int MBType);
    // Moves the template properties ("cenPtX=" … "H=") and the pageName of a
    // line 1 from one line to another.
    static void TransferMoBanProperties(TLine& Source, TLine& Target);
    // The distinct bearing pads of a top cap, one line per pad ("W=", "Dis=");
    // the pad outlines are marked "DianShi11=" (their number) and "DianShi="
    // (their distinct pad).
    static TOLines GetDianShiArgumentsOlines(TOLinesSet& DianShiOlinesSet, const TLine& ZhouLine, int Mode,
                                             const TUserDefPoint& BasePt);

private:
    static TOLines MeasurePlan(TOLines& Olines, TLine& ArgumentLine, int MBtype, bool argumentsOnly);
};

// The service at "/Services/Survey/TieLuMoBan", registered once by the
// railway library's install.
void RegisterTieLuMoBanService();
void UnregisterTieLuMoBanService();
