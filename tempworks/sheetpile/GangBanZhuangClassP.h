#pragma once
// The calculation of a braced steel sheet pile per metre of wall, built from
// the sheet-pile feature lines (kind 159) of a calculation frame: the soil
// layers and the component earth, water and surcharge pressures with their
// combinations, the equivalent-beam and elastic-support pile models, the
// waling ring models, the kick-out and basal-heave checks and the report.
//
// Two frames: the drawing frame (pile vertical, depth downwards, active
// ordinates to +X, passive to −X) and the working frame, the drawing turned
// +π/2 about the pile top `basePt` (depth along +X, active +Y, passive −Y).
// Diagrams are built in the drawing frame and combined and modelled in the
// working frame. Lengths m, pressures kPa, unit weights kN/m³, angles in
// degrees. Every refusal is a TarvolaError with its Chinese message.
//
// One object serves one calculation: feature lines in, one pressure run
// (`CalculateAllPresuureOlines`, which may be repeated without doubling
// anything), then one model or check.
#include "docx/WordOMaths.h"
#include "records/PubTypes.h"

#include <array>

// The calculation name under which the sheet-pile reports of a run continue
// one document (the form's report and the check's report).
inline const QString kSheetPileReport = QStringLiteral("钢板桩计算");

// Section data of a sheet-pile type per metre of wall: B, t, s, h in mm, A in
// cm² and W in cm³ per metre of wall.
struct TSheetPileSectionData
{
    QString Name;
    double B = 0, t = 0, s = 0, h = 0, A = 0, W = 0;
};

class TGBZCalculation
{
public:
    TGBZCalculation() = default;
    virtual ~TGBZCalculation() = default;

    // ---- inputs (calling order: Vb, eleOlinesSet, O159OlinesSet, MomentZeroPtU,
    // ModifiedKp, IsNeedWriteToWord, CalculateAllPresuureOlines) ----
    // Sorts and checks the feature lines and fills the geometry fields.
    void SetO159OlinesSet(const TOLinesSet& s);
    void SetModifiedKp(double v) { FModifiedKp = v; }
    TOLinesSet FeleOlinesSet;     // waling element models (kind 20)
    double FMomentZeroPtU = -100; // α of y = αh; −100 when not given
    double Fvb = 0;               // pile displacement at the pit bottom, mm
    bool FIsNeedWriteToWord = false;

    // ---- pressures ----
    TOLinesSet GetActiveSoilPressureOlinesSet();
    TOLinesSet GetPassiveSoilPressureOlinesSet();
    TOLinesSet GetWatterPressureOlinesSet();
    TOLines GetFq0PressureOlines();
    TOLines GetFp0PressureOlines();
    TOLines GetFp1PressureOlines();
    // All six diagrams, their working-frame copies, the side-by-side set and
    // the two combined diagrams. Returns an empty object.
    TOLines CalculateAllPresuureOlines();
    static void SetPresureShowTag(TOLines& PresureOlines);
    static QString GetSoilName(int TZX);
    double GetPassiveEnlargeFactor(double fi) const;

    // ---- models ----
    TOLinesSet GetGangBanZhuangElementOlines(double eleL);
    TOLinesSet GetGangBanZhuangElementOlinesForElasticMethod(double eleL);
    TOLinesSet CalculateWeiLine();
    // The side load of a waling from its reaction arrow: "p=" to 2 decimals,
    // negative for an arrow whose start lies above its end.
    static double WalingLoad(const TLine& reaction);
    TLine GetGangBanZhuangZeroPointVerLine() const;
    double GetSoilElaticValue(const TLine& ElasticLine, double W, double H);
    TOLinesSet GetGangBanZhuangElementOlinesLoadOlinesSet(const TOLines& eleOlines,
                                                          const TOLines& LineLoadOlines) const;
    void CalculatePresureValue(double& P1, double& P2, const TUserDefPoint& pt1, const TUserDefPoint& pt2,
                               const TOLines& LineLoadOlines) const;
    double GetMaxLineLoadValue(const TOLines& LineLoadOlines) const;
    // Types 0 … 9; TarvolaError for any other.
    static TSheetPileSectionData GetSheetPileSectionData(int typ);
    void SetSheetPileElementSection(TOLines& eleOlines) const;

    // ---- checks ----
    TOLinesSet TiJiaoWenDingXingJiSuan();
    TOLinesSet GetLineLoadOlinesSetFromSoilPresureOlines(const TOLines& PressueOlines,
                                                         const TPointsSet& addedPtsSet) const;
    double CalculateBasalHeaveFactor();
    // "钢板桩踢脚稳定系数:K=hp*Ep/ha/Ea=K" with K = hp·Ep/(ha·Ea) to 3 decimals;
    // a side without an equivalent load is refused.
    static QString KickOutText(double hp, double Ep, double ha, double Ea, double& K);
    // Kw = (γin·D·Nq + c·Nc)/(γout·(H + D) + q), Nq = e^(π·tanφ)·tan²(45° + φ/2),
    // Nc = (Nq − 1)/tanφ, at φ = 0 its limit π + 2.
    static double BasalHeave(double phi, double c, double D, double H, double q, double gIn, double gOut, double& Nq,
                             double& Nc);
    TOLinesSet GetRotatedOLinesSet(TOLinesSet& temOlinesSet, double ALFA) const;
    void WriteToWord();
    // Shows the report when this calculation wrote one.
    void FinishReport();

    // ---- fields ----
    TOLinesSet FO159OlinesSet;
    TLine FgbzLine;
    TLine FTopSoilHorLine;
    TLine FBottomSoilHorLine;
    TLine FWatterHorLine;
    TUserDefPoint basePt;
    TOLines Fq0Olines, Fp0Olines, Fp1Olines;
    TOLines FActiveHorOlines, FPassiveHorOlines;
    TOLines FWeiLingHorOlines;
    TOLines FActivePresureOlines, FPassivePresureOlines, FWatterPresureOlines;
    TOLines Fq0PressureOlines, Fp0PressureOlines, Fp1PressureOlines;
    TOLines F103ActivePresureOlines, F103PassivePresureOlines, F103WatterPresureOlines;
    TOLines F103q0PressureOlines, F103p0PressureOlines, F103p1PressureOlines;
    TOLinesSet FAll103PresureOlinesSet;
    TOLines F103AllPresureOlines;
    TOLines F103allActiveAndPassivePresureOlines;
    double Ratiao = 0;
    double FModifiedKp = -100;
    // Unit weights of the passive and of the active layers, each weighted by
    // the layers' thicknesses.
    double AverrageInRong = 0, AverrageOutRong = 0;
    TOLinesSet FgbzResultOlinesSet;
    TOLines FGbzVerReactionOLines;
    TWordApp WordApp;
    // Kick-out check results (rounded to 3 decimals) and the basal-heave factor.
    double FEp = 0, FEa = 0, Fhp = 0, Fha = 0, FK = 0, FKw = 0;
    // Springs of the last elastic-support model: depth below the pit bottom and k.
    QList<std::array<double, 2>> FSprings;

private:
    TLine GetPileSegmentBetweenLines(const TLine& upper, const TLine& lower) const;
    TOLinesSet CheckLinesWithinPile(const TOLinesSet& s) const;
    TOLines ClipActivePressureOlines() const;
    TOLines PressureObject(const TLine& segment, double v1, double v2, double sign, TColor color,
                           const QString& marker) const;
    TOLines SurchargeDiagram(const TOLines& load, int index);
    double LayerKa(int k) const;
    TUserDefPoint ToWork(const TUserDefPoint& p) const;
    double ReactionAtLevel(double x) const;
};
