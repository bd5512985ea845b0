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
#include "records/PubTypes.h"

class TTieLuMoBan
{
public:
    // Measures a template plan of type 1 (foundation), 2 (pier body) or 3
    // (top cap): returns the plan with its parts marked and the template
    // properties of its line 1, and fills ArgumentLine (its start point where
    // the elevation goes, beside the plan). Empty, ArgumentLine unchanged,
    // when nothing can be measured (no axis, no outline, another type). The
    // template properties leave Olines' line 1.
    static TOLines ProcessOlinesForLiMian(TOLines& Olines, TLine& ArgumentLine, int MBtype);
    // Moves the template properties ("cenPtX=" … "H=") and the pageName of a
    // line 1 from one line to another.
    static void TransferMoBanProperties(TLine& Source, TLine& Target);
    // The distinct bearing pads of a top cap, one line per pad ("W=", "Dis=");
    // the pad outlines are marked "DianShi11=" (their number) and "DianShi="
    // (their distinct pad).
    static TOLines GetDianShiArgumentsOlines(TOLinesSet& DianShiOlinesSet, const TLine& ZhouLine, int Mode,
                                             const TUserDefPoint& BasePt);
};
