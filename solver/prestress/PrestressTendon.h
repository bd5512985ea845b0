#pragma once
// Tendon data as the solver needs it: the tendon record read from line 1 of a
// tendon object, the effective stress along it (control stress less friction
// and anchorage-slip losses), and the tendon geometry helpers of the prestress
// intake.
#include "records/PubTypes.h"

#include <QList>
#include <QString>

struct TPsbData
{
    double Fpd = 0;
    double Fpdp = 0;
    double Fpk = 0;
    double ep = 1.95e5;
    double mozu = 0;
    double pianCha = 0;
    double sChi = 0;
    double gN = 0;
    double kDia = 0;
    // Area (mm²) and mass (kg/m) of one strand, wire or bar of the class.
    double pArea = 0;
    double pg = 0;
    double kzhiYingLi = 0;
    double HuiSuo = 0;
    double zlType = 0;
    double zlStage = 0;
    double delStage = 0;
    double fullStage = 0;
    double gshD = 0;
    double gshuN = 0;
    double isOutBeam = 0;
    int32_t beginElement = 0;
    int32_t psbClass = 0;
    int32_t tubeClass = 0;
    double secYs = 0;
    // Working values of the analysis.
    double xl = 0, loss1 = 0, loss2 = 0, loss4 = 0, loss6 = 0, workStress = 0, foreverStress = 0;
    double horL = 0;
    // Anchorage draw-in: the influence length from each end (m) and the
    // uniform loss (MPa) over the part the end serves when its draw-in is not
    // used up within that part.
    double leftLoss2MaGuLength = 0, RightLoss2MaGuLength = 0;
    double leftLoss2Uniform = 0, rightLoss2Uniform = 0;
    // Stressed from both ends: the horizontal distance where the two friction
    // profiles meet; the left end serves up to it, the right end beyond.
    double meetX = 0;
    double totalLength = 0;
    double strechLength = 0;
    QString psbName;
    QString psbStr; // the steel class text
    int32_t psbItemIndex = 0;
};

// The keys of the tendon record in the property text of a tendon's line 1,
// spelled here only: every reader and writer of the record's text uses them.
namespace PsbKey {
inline constexpr char mozu[] = "mozu=";
inline constexpr char pianCha[] = "pianCha=";
inline constexpr char sChi[] = "sChi=";
inline constexpr char psbClass[] = "psbClass=";
inline constexpr char tubeClass[] = "tubeClass=";
inline constexpr char gN[] = "gN=";
inline constexpr char kDia[] = "kDia=";
inline constexpr char kzhiYingLi[] = "kzhiYingLi=";
inline constexpr char HuiSuo[] = "HuiSuo=";
// The stressing stage as the record is written and read; "zlStage=" is read
// only from a text without "sgb=".
inline constexpr char sgb[] = "sgb=";
inline constexpr char zlStage[] = "zlStage=";
inline constexpr char zlType[] = "zlType=";
inline constexpr char isOutBeam[] = "isOutBeam=";
inline constexpr char delStage[] = "delStage=";
inline constexpr char fullStage[] = "fullStage=";
inline constexpr char gshD[] = "gshD=";
inline constexpr char gshuN[] = "gshuN=";
inline constexpr char beginElement[] = "beginElement=";
inline constexpr char secYs[] = "secYs=";
inline constexpr char psbItemIndex[] = "psbItemIndex=";
} // namespace PsbKey

// The record of a tendon's property text (its line 1, or a line holding the
// same text); strengths, modulus, area and mass from the steel class
// "psbClass=". A whole-number key beyond the int range is refused by name
// (TarvolaError naming the tendon, the key and the value).
TPsbData GetPsbDataOfLine(const TLine& first);
// The stressing stage of a tendon's line 1: "sgb=", which the record is
// written with; "zlStage=" (that key itself) only where no "sgb=" stands.
double GetTendonStage(const TLine& first);
// The record of line 1; the default record without one.
TPsbData GetPsbDataOfOlines(const TOLines& tendon);
// Writes the record on line 1 and makes every line a tendon line (kind
// 1901). A record without a duct diameter ("kDia" 0) is an empty one: the
// default tendon data (name "N1", strand class 3, ...) are written instead.
void SetPsbDataOfOlines(TOLines& tendon, TPsbData data);
// 1-based stresses (MPa) at positions i·(L/n), i = 0..n, n = trunc(L/step)
// (at least 1), L the horizontal length of the tendon; slot 0 unused.
QList<double> GetPsbEffectiveStressArray(const TOLines& tendon, double step);

// Sets horL, totalLength, the meeting point of a tendon stressed from both
// ends and the draw-in influence lengths and uniform losses of the record.
void SetPsbLossTerms(const TOLines& tendon, TPsbData& data);
// Friction loss σcon·(1 − e^−(μθ + kx)) at the horizontal distance x from the
// left end, measured from the end that serves x ("zlType=" 0 both ends, 1
// left, 2 right; both ends: the left end up to data.meetX).
double GetPsbFrictionLossAt(const TOLines& tendon, const TPsbData& data, double x);
// Draw-in loss at x: 2·(σ(x) − σ(lf)) within the influence length lf of the
// serving end, plus that end's uniform loss. Needs SetPsbLossTerms.
double GetPsbAnchorageLossAt(const TOLines& tendon, const TPsbData& data, double x);
// The influence length lf of the draw-in dL at one end, solving
// ∫₀^lf 2·(σ(x) − σ(lf)) dx = dL·Ep with σ(x) = σcon·e^−(μθ(x) + kx) from that
// end, at most `limit`. `uniform` (when given) receives the loss spread over
// the limit by the draw-in left over there (0 when lf < limit).
double GetPsbAnchorageInfluenceLength(const TOLines& tendon, bool left, double limit, double k, double mu, double ep,
                                      double dL, double sigmaCon, double* uniform = nullptr);
// 1-based arrays (slot 0 unused) of the positions i·(L/n), i = 0..n, and the
// losses there; n = trunc(L/step), at least 1.
void GetPsbFrictionLossArray(const TOLines& tendon, double step, QList<double>& positions, QList<double>& losses);
void GetPsbAnchorageLossArray(const TOLines& tendon, double step, QList<double>& positions, QList<double>& losses);
QList<double> GetPsbFrictionLossValues(const TOLines& tendon, double step);
QList<double> GetPsbAnchorageLossValues(const TOLines& tendon, double step);

// The net section at the initial stage: the gross section (area A, second
// moment I, fibre distance c, centroid ordinate y) less a duct of area a at
// eccentricity e.
struct TNetSectionTerms
{
    double An = 0, In = 0, cn = 0, yn = 0;
};
TNetSectionTerms CalcInitialStagePsbTerms(double A, double I, double c, double y, double a, double e);

// Sum of the absolute central angles of the tendon's arcs from its start to
// the horizontal distance x. When the vertical at x (within 100 of the
// start's height) does not meet the tendon exactly once, warns "预应力钢束数据有误，操作失败!"
// (OK and Cancel) and gives 0; the loss routines then take θ 0 at such
// stations and warn once per call.
double GetPsbTurnAngleToDistance(const TOLines& tendon, double x);
// The tendon polyline with fillet arcs at its vertices, radius "r2=" of the
// line before the vertex (no fillet where it is 0 or does not fit between its
// neighbours; drawn polylines take the geometry library's
// GetOlinesWithFillets).
TOLines GetPsbOlinesWithFillets(const TOLines& o);
// The tendon with its curve built: a lead polyline ("csCount=" 0) gets its
// fillets, "csCount=" the number of lines and "LineCount=" 0; a built curve
// comes back unchanged.
TOLines RebuildPsbOlines(const TOLines& tendon);
// X of the end of the last line less X of the start of line 1; a tendon drawn
// right to left is reversed in place and the positive length returned.
double GetPsbHorizontalLength(TOLines& tendon);
// Each line laid out horizontally, end to end from the first line's start.
TOLines UnfoldOlinesToStraight(const TOLines& o);
// Points where the vertical line x = X meets the lines of the object (equal
// points once).
TPointsSet GetVerticalCrossPoints(const TOLines& o, double X);
// The part of the object between the vertical lines through x1 < x2.
TOLines GetOlinesPartBetweenVerticals(const TOLines& o, double x1, double x2);
