#pragma once
// The full-hall bowl-buckle scaffold calculation object: it gathers the
// girder profile and section, the layout, standard load, wind and member
// tables and the pole and timber positions from the frame of an object, and
// turns the two tables into one argument line of keyed values that every
// scaffold calculation (and the Bailey, support-model and basket
// calculations derived from it) reads. It also makes the line loads of the
// girder section, splits lines into zones between boundary lines, computes
// the timbers' self weight, lays the poles and timbers out on the section
// and on the profile, and draws the position objects.
//
// Argument-line keys (delimited property text, numbers with 15 decimals,
// Booleans "-1"/"0"): "ZhiJiaName=", "LGName=", "L3=", "Lh=", "DMName=",
// "IsFirstHeng=", "XLName=", "DLName=", "L6=", "L5=", "LGK1=", "LGK2=" (layout
// table rows 2..12), "P11=", "P12=", "P13=", "P2=", "P3=", "P4=", "Rou1=",
// "K1=", "K2=", "Rk=", "Pk=" (load table rows 2..12), "Wk=", "IsCheckFeng="
// (wind table), "L2=" (longitudinal pole spacing), "L4=" (pole height) and
// "LGJM=" (densified poles as the JSON text of an object whose members "1",
// "2", ... hold "LGID", "LiGanIds", "ZX" and "SP").
#include "falsework/wind/FengHeZaiCalculate.h"
#include "bars/GouJianGridP.h"
#include "canvas/Canvas.h"
#include "records/ObjectKinds.h"
#include "records/PubTypes.h"
#include "table/DrawGridP.h"
#include "tempsupport/BeamZDM.h"

#include <QJsonObject>

#include <optional>

// Loads chosen for a line load: the crowd load, the vibration and impact
// load, the formwork and the ribs' self weight (bits 1, 2, 4, 8).
enum TLoadCombin
{
    lcPeople = 1,
    lcStrike = 2,
    lcTemplate = 4,
    lcBigSmallRib = 8,
};
using TLoadCombinSet = int;
inline constexpr TLoadCombinSet kAllLoads = lcPeople | lcStrike | lcTemplate | lcBigSmallRib;

// "VMax=" of a model without any vertical deflection: a span/deflection
// ratio no allowable reaches, so such a member passes with a finite value.
inline constexpr double kNoDeflectionRatio = 1e9;

// The pole stability factor φ at slenderness λ from the φ–λ curve of the
// reference project (page 11, "GOUJIAN=" 7790), 7320/λ² beyond the curve.
// Throws "λ不能小于0，计算失败" for λ < 0.
double GetFaiOfLmd(double Lmd);

// The φ–λ curve, read from the reference project on first use: a calculation
// over many poles opens the project once.
class TFaiCurve
{
public:
    const TOLines& Curve();

private:
    std::optional<TOLines> FCurve;
};
double GetFaiOfLmd(double Lmd, TFaiCurve& Curve);
// Offsets k·0.1 of the moving small-rib loads, k = 0, 1, ... while k·0.1
// does not exceed L2/2 (counted in whole steps).
QList<double> GetMovingLoadOffsets(double L2);

// The only object of the kind in the frame of olines; TarvolaError(message)
// when there is none or more than one.
TOLines OnlyObjectOfKindInFrame(const TOLines& olines, int kind, const QString& message);
// Each object reduced to the vertical middle line of its box, carrying the
// first line's attributes, kind and property text; joined into one object
// (empty when none).
TOLines VerMiddleLinesOfObjects(const TOLinesSet& s);

class TManTangCalculate : public TBeamZDM
{
public:
    // The argument is not used: the section comes through SetSectionOlines
    // or ExtractInitializeData.
    explicit TManTangCalculate(const TOLines& secOlines = TOLines());
    ~TManTangCalculate() override = default;

    // ---- inputs -----------------------------------------------------------
    // Fills the object from the page objects in the frame enclosing olines:
    // girder profile (156), section (153), bottom-slab bounds (152 "JX=" 6),
    // layout (7711) and load (7712) tables, wind table (7710, optional),
    // member table (7714), timber (7722) and pole (7723, 7724) positions,
    // zone bounds (152 "JX=" 3) and ground lines (31). Throws TarvolaError
    // for a missing or surplus object; what was read before stays.
    void ExtractInitializeData(const TOLines& olines);

    const TOLines& BZOlines() const { return FBZOlines; }
    // Stores the layout table and reads rows 2 to 12 (those present) of
    // column 2 into the argument line; an empty object reads nothing.
    void SetBZOlines(const TOLines& o);
    const TOLines& HZOlines() const { return FHZOlines; }
    // Stores the load table and reads rows 2 to 12 of column 2 (row 7 only
    // with IsP4Considered); an empty object reads nothing.
    void SetHZOlines(const TOLines& o);
    const TOLines& FengOlines() const { return FFengOlines; }
    // A wind table sets "Wk=" and "IsCheckFeng=" -1; an empty object sets
    // "IsCheckFeng=" 0 and removes "Wk=".
    void SetFengOlines(const TOLines& o);
    const TOLines& GJOlines() const { return FGJOlines; }
    void SetGJOlines(const TOLines& o);
    const TOLines& ZFMVerOlines() const { return FZFMVerOlines; }
    // Stored ordered from the left.
    void SetZFMVerOlines(const TOLines& o);
    // Writes "L2=" and marks the small-rib reactions stale.
    void SetLiGanZongXiangLen(double v);
    // Writes "L4=".
    void SetLiGanH(double v);
    // Writes "LGJM=" and parses it into the densified-pole store. An empty
    // text clears both; a text that is not a JSON object throws TarvolaError
    // and changes nothing.
    void SetJiMiLiGan(const QString& text);
    const QJsonObject& LGJMJson() const { return FLGJMJson; }
    bool IsCheckFeng() const;
    bool IsFisrtHeng() const;

    const TLine& GeneralArgLine() const { return FGeneralArgLine; }
    TFengHeZaiCalculateClass& FengCalculate() { return FFeng; }
    const TFengHeZaiCalculateClass& FengCalculate() const { return FFeng; }
    TGouJianGrid& GouJianGrid() { return FGouJian; }
    const TGouJianGrid& GouJianGrid() const { return FGouJian; }

    TOLines DiBanBianJieXianOlines;
    TOLinesSet BDOlinesSet{TOLines()};
    TOLines LGVerOlines;
    TOLines ZLGVerOlines;
    TOLines DMXOlines;
    const TOLines& ZFMLoadOLines() const { return FZFMLoadOlines; }
    bool IsNeedReCalculate() const { return FIsNeedReCalculate; }
    const TOLines& SmallRibVerReactForceOlines() const { return FSmallRibVerReactForceOlines; }

    // Runs the small-rib model on a copy of the argument line ("上横下纵":
    // the transverse-rib model, else the longitudinal one with its timber
    // load lines) and refreshes the reaction cache.
    TOLinesSet CalculateSmallRib();

    // ---- formwork and rib models, member checks ----------------------------
    // Bottom formwork ("DMName="): "上横下纵" three spans of "L5=" under a
    // uniform load, else spans between the longitudinal timbers under the
    // section's line load; solved.
    TOLinesSet CalculateDiMo();
    // Big ribs over the small-rib reactions (the small ribs are recalculated
    // first when the cache is empty or stale); solved.
    TOLinesSet CalculateBigRib();
    TOLinesSet GetDiMoCalculationModel(const TLine& ArgLine);
    // Transverse rib over the poles: the small rib ("XLName=", Reactions
    // empty) under the line load, the big rib ("DLName=") under the small-rib
    // reactions. A load width without a pole beyond a bound ends in a
    // cantilever there. Throws "该截面为特异截面，..." for a single-point slab
    // bottom without two bottom-slab bounds.
    TOLinesSet GetHengRibCalculationModel(const TLine& ArgLine, const TOLines& Reactions);
    // Longitudinal rib over three spans of "L2=": the big rib under the
    // largest small-rib reaction repeated every "L5=" and moved in steps of
    // 0.1 up to L2/2 (the model of the largest end moment is kept; Loads gets
    // Reactions), the small rib under the largest timber load (Loads gets the
    // timber loads).
    TOLinesSet GetZongRibCalculationModel(const TLine& ArgLine, TOLines& Loads, const TOLines& Reactions);
    // The timber verticals with "EvenDistributedLoad=" and
    // "EvenDistributedLoadWidth=", line 1 also "MaxEvenDistributedLoad=" and
    // "MaxEvenDistributedLoadId="; empty without timbers.
    TOLines GetZFMLoadOlines(const TLine& ArgLine);
    // A dimension chain "n×s" under the model's supports per run of equal
    // spacing. The page's dimension settings are used for the chain only and
    // restored afterwards.
    static void AppendDimVerLineToBeamMode(TOLinesSet& BeamModeOlinesSet);
    // Largest axial force, moment, shear, displacement, relative deflection
    // and normal stress of the solved model checked against "MaterialArg="
    // (stress, shear stress, span/deflection limit) of the member: a value
    // equal to its limit fails. The shear coefficient is "SecQtK=" of the
    // member, else the section's own ("uQ=" of the elements). A model without
    // deflection writes "VMax=" kNoDeflectionRatio. Throws "计算失败" when
    // the elements do not fall into the spans between the supports, and a
    // message when "MaterialArg=" lacks a number or no shear coefficient
    // exists.
    static void CheckGouJianOfBeamModel(const TLine& MemberLine, TOLinesSet& Model, TLine& ResultLine,
                                        const QString& GridTitle, bool IsAddGrid, double MarkLen, TOLines& Marks);
    TLine CheckDiMo(TOLinesSet& ResultOlinesSet) const;
    TLine CheckSmallRib(TOLinesSet& ResultOlinesSet) const;
    TLine CheckBigRib(TOLinesSet& ResultOlinesSet) const;

    // ---- pole checks ----------------------------------------------------------
    // The check of one pole: ResultLine is ArgLine with the results in its
    // pageName. Throws a message for a zero pole section value, tributary
    // width, spacing or step and for a stability factor of 0.
    static void CheckOneLiGan(const TLine& ArgLine, TLine& ResultLine);
    static void CheckOneLiGan(const TLine& ArgLine, TLine& ResultLine, TFaiCurve& Curve);
    // Pole LiGanId (1-based from the left) checked over its tributary part of
    // the section: the pole line, its two bounds and the section parts.
    TOLinesSet CalculateOneLiGan(int LiGanId, const TLine& LiGanArg, TFaiCurve& Curve);
    // Every pole as one object ("LineType=" 1 pole, 2, 3 bounds, 4.. parts);
    // line 1 of the first object also "MaxId=", "PdMax=", "LGRN2=", "LGRN3=".
    TOLinesSet CalculateHorAllLiGan();
    // Each pole's design axial force as a load arrow ("p=", kind 60).
    TOLinesSet CalculateHorAllLiGanAxisForce();
    // The eleven result sets of the whole transverse calculation. Throws
    // "基准截面下无碗扣立杆，操作失败！" without poles.
    TOlinesSetSet CalculateHorAll();

    // ---- cross-beam load models ----------------------------------------------
    // The small cross beam under the girder cut at VerLine: SmallHorLine's
    // length and direction centred under the bottom edge of the section,
    // split at DownVerOlines into elements of at most 0.5. The first form
    // spreads the section's pole-level line loads over zdmL on the elements
    // (moved up by 30); the second puts the section's compound loads for zdmL
    // at UpVerOlines on the beam (loads drawn 30 up, the model moved up by
    // 35). Neither solves the model; both leave the section and "L2=" as they
    // were, also on failure. Throws when the cut misses the girder.
    void GetSmallHorBeamEleOlinesSetAtVerLine(const TLine& VerLine, const TLine& SmallHorLine, TOLinesSet& Result,
                                              double zdmL, const TOLines& DownVerOlines);
    void GetSmallHorBeamEleOlinesSetAtVerLine(const TLine& VerLine, const TLine& SmallHorLine, TOLinesSet& Result,
                                              double zdmL, const TOLines& DownVerOlines, const TOLines& UpVerOlines);

    // ---- line loads and zones ---------------------------------------------
    // The section's line-load diagram over length L for the crowd and
    // vibration loads P1, P2 and the formwork and rib loads P3, P4 (kN/m²),
    // with "K1=", "K2=" and "Rou1=" of the argument line.
    TOLines GetLineHeZai(double L, double P1, double P2, double P3, double P4, double H0, bool IsOutOnly);
    // Over Len with the loads chosen; the crowd load is "P1<P1Id>=". Throws
    // "线荷载计算长度%.4f错误" for Len ≤ 0.001 and "人群荷载取值序号%d错误"
    // for a crowd load number outside 1..3 (only when lcPeople is chosen).
    TOLines GetLineHeZaiEx(double Len, int P1Id, TLoadCombinSet loadCombin);
    // Unit length with "P11=" (formwork and small ribs) or "P13=" (poles).
    TOLines GetLineHeZaiEx();
    TOLines GetLineHeZaiP13();
    // Given crowd and rib loads, "P2=" and "P3=" of the argument line.
    TOLines GetLienHeZaiEx1(double L, double P1, double P4, double H0, bool IsOutOnly);
    // The base's load argument line: the argument line with "P1=" = "P11=".
    void ParseLoadArgLine();
    // One line per zone between the boundary lines (BDOlinesSet) within the
    // section's width, holding "Area=" and "W=". Throws "边界线少于2条，计算失败".
    TOLines GetFenQuArgOlines() const;
    // Lines left of the first boundary, right of the last, and per pair of
    // neighbouring boundaries the lines between them (a line on an inner
    // boundary in the zone on its left; zones without lines left out).
    static void GetFenQuOlinesSet(const TOLines& Lines, const TOLines& BoundLines, TOLines& LeftLines,
                                  TOLines& RightLines, TOLinesSet& Zones);
    // "FengVw=", "FengW0=", "FengK1=".."FengK4=", "FengWk=" when the wind
    // check is on; nothing otherwise.
    void AppendFengArgToLine(TLine& Line) const;
    // The timbers' unit weights, areas and counts, "P4=" from them (3
    // decimals) and "BeamSecWidth=". Throws TarvolaError for "L2=" ≤ 0, for
    // "L5=" ≤ 0 with "上横下纵" and for a section without width.
    void AppendFangMuArgToLine(TLine& Line) const;

    // ---- layout -------------------------------------------------------------
    // Orders the lines (VerOlines becomes the ordered set), writes "Dis="
    // into lines 2..n and returns the runs of equal spacing (0.001); line 1
    // belongs to no run. One line comes back as one group, unchanged.
    static TOLinesSet GetGroupVerLine(TOLines& VerOlines);
    double GetFirstLeftDisOfVerOlines(TOLines& VerOlines, TOLinesSet& Groups) const;
    // The initial transverse poles (kind 7723, numbered, every fifth shown)
    // with their section drawing; empty without a section.
    TOLinesSet GetInitializeBuZhiOfSec() const;
    // Poles (VerOLines1) under the ribs and the ribs themselves on the
    // section; VerOlines2 the longitudinal timber positions (may be empty).
    TOLinesSet UpdataBuZhiOfSec(const TOLines& VerOLines1, const TOLines& VerOlines2) const;
    // The poles between the girder profile and the ground. Throws
    // "主梁纵断面为空" without a profile; a pole that misses the profile is
    // left out.
    TOLinesSet UpdataBuZhiOfZDM(const TOLines& VerOlines) const;
    // Tributary length of the longitudinal pole at VerLine's X (boundaries
    // of BDOlinesSet taken in full); 0.6 with fewer than two lines, 0 when
    // no pole stands there. Throws "纵断面立杆为空".
    double GetZDMVerLenOfVerLine(const TLine& VerLine) const;
    // "LGSecA=", "LGSecI=", "LGSecY=", "LGSecW=", "LGSecR=", "LGRou=", "LGE=",
    // "LGRN=" of the pole member ("LGName="). Throws TarvolaError when the
    // member's "MaterialArg=" starts with no number.
    void AppendLiGanSecArgToLine(TLine& Line) const;
    // The line at RefLine's X (0.001), else the one right of it or, with
    // TakeLeft, left of it; Found's deleted flag is set when there is none.
    static void GetNearVerLineOfLine(const TOLines& VerOlines, const TLine& RefLine, TLine& Found, bool TakeLeft);
    void GetVerLineRangeOfId(const TOLines& VerOlines, int Index, TLine& LeftLine, TLine& PoleLine,
                             TLine& RightLine) const;
    // LeftLine and RightLine give on entry the X used beyond the outer lines.
    // Throws "序号<n>无效".
    static void GetVerLineRangeLines(const TLine& Template, const TOLines& VerOlines, int Index, TLine& LeftLine,
                                     TLine& PoleLine, TLine& RightLine);
    static void GetOlinesBetweenTwoVerLine(const TOLines& Lines, const TLine& Line1, TOLines& Result,
                                           const TLine& Line2);

    // Renderers of the timber (7722) and pole (7723, 7724) objects.
    static void Show7722OLines(TCanvas& TheCan, const TOLines& Olines);
    static void Show7723OLines(TCanvas& TheCan, const TOLines& Olines);

protected:
    // The small-rib models: the transverse and the longitudinal rib model
    // without reactions (ManTangRibModels.cpp).
    virtual TOLinesSet CalculateHengSmallRibModel(const TLine& argLine);
    virtual TOLinesSet CalculateZongSmallRibModel(const TLine& argLine, TOLines& zfmLoadOlines);

    void SetArgFloat(const QString& key, double v);
    void SetArgText(const QString& key, const QString& v);
    double ArgFloat(const QString& key) const;
    // Outline and property line of a named member of the member table.
    TOLines MemberOf(const QString& nameKey, TLine& propertyLine) const;

    TMyDrawGrid FGrid;
    TFengHeZaiCalculateClass FFeng;
    TGouJianGrid FGouJian;
    TOLines FGJOlines;
    TOLines FBZOlines;
    TOLines FHZOlines;
    TOLines FFengOlines;
    TLine FGeneralArgLine;
    QJsonObject FLGJMJson;
    TOLines FZFMVerOlines;
    TOLines FZFMLoadOlines;
    bool FIsNeedReCalculate = true;
    TOLines FSmallRibVerReactForceOlines;
};
