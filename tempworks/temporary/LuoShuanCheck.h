#pragma once
// Bolt-group connections (object kind 154 "螺栓群对象"): the bolt layout of
// the object (every full circle is one bolt at its centre), the inputs of the
// two pages of the connection form, and the checks of ordinary bolts (grades
// C, A, B) and friction-type high-strength bolts (8.8, 10.9) under the shear
// forces Fx, Fy, the torque T, the tension N and the moment M.
//
// Forces kN, diameters and thicknesses mm, strengths MPa; coordinates are used
// as drawn, so T and M are in kN times the drawing unit. T turns
// counter-clockwise for T > 0; M is taken about a horizontal axis, positive
// when it pulls the upper bolts.
//
// Every check computes all its quantities first and raises a TarvolaError with
// a Chinese message for input that has no answer (no bolts, a refused grade,
// a zero capacity, a layout that cannot carry T or M); only then is the Word
// report written and the summary built, so a refused check writes nothing.
#include "records/PubTypes.h"

#include <QList>
#include <QString>
#include <QStringList>

class TYaGanEWordFm;

// The geometric quantities of the bolts of one object.
struct TBoltLayout
{
    QList<TUserDefPoint> Bolts; // bolt centres in object order
    TUserDefPoint Centre;       // centroid of the bolts taken as filled discs
    TUserDefPoint Farthest;     // the bolt farthest from the centre (GetFarestPointOfLuoshuanQun)
    double SumR2 = 0;           // Σ((x − xC)² + (y − yC)²), centre and bolts to 3 decimals
    double CenSumY2 = 0;        // Σ(y − yC)²
    double CenYmax = 0;         // max |y − yC|
    double BottomY = 0;         // y of the lowest bolt
    double BtmSumY2 = 0;        // Σ(y − yB)²
    double BtmYmax = 0;         // max (y − yB)
    double TopY = 0;            // y of the highest bolt
    double TopSumY2 = 0;        // Σ(yT − y)²
    double TopYmax = 0;         // max (yT − y)
    double BoxWidth = 0;        // the object's bounding box (all its lines)
    double BoxHeight = 0;
};

// The bolt circles of the object as one object (element 0 a placeholder).
TOLines GetLuoShuanQunOlines(const TOLines& o);
// The bolt-group centre: the centroid of the bolt circles as filled discs;
// "螺栓群对象中没有螺栓（整圆）！" when the object has no full circle.
TUserDefPoint GetCenterPointOfLuoshuanQun(const TOLines& o);
// The bolt farthest from the centre, the first of equals, its centre
// rounded to 3 decimals; totalXiYi2 = Σr² about the centre, the centre and
// the bolts both rounded to 3 decimals. The search measures from the
// rounded centre to the bolts as drawn.
TUserDefPoint GetFarestPointOfLuoshuanQun(const TOLines& o, double& totalXiYi2);
// The nominal diameter of the ordinary / high-strength bolts, the number after
// "M" of the diameter list's text ("M20" gives 20; 0 without one), and the
// number of bolt circles.
double GetLuoShuangDiameter(const TOLines& o, const QString& diameterText, int& nCount);
double GetGaoQiangLuoShuangDiameter(const TOLines& o, const QString& diameterText, int& nCount);
// Horizontal lines of half length 5 through the centre, the lowest and the
// highest bolt (the first of equals), with Σ(yi − y)² and the largest distance
// of a bolt from the line.
TLine GetCenterLineOfLuoshuanOlines(const TOLines& o, double& ToatalYi2, double& cenYmax);
TLine GetBottomLineOfLuoshuanOlines(const TOLines& o, double& ToatalYi2, double& btmYmax);
TLine GetTopLineOfLuoshuanOlines(const TOLines& o, double& ToatalYi2, double& topYmax);
// All of the above at once, with Σr² about the centre and the object's bounding box.
TBoltLayout GetBoltLayout(const TOLines& o);
// The number after "M" in a diameter text ("M20" gives 20); 0 when there is none.
double BoltDiameterOfText(const QString& text);

// Connection types of "连接类型".
enum TBoltConnection
{
    kBoltShear = 0,
    kBoltTension = 1,
    kBoltTensionShear = 2,
};

// The values of one page of the form, the edits already read as numbers.
struct TBoltInputs
{
    double Fx = 200, Fy = 0, T = 0, N = 0, M = 0;
    double t = 20;        // least total bearing thickness
    double d0 = 21.5;     // hole diameter
    int Grade = 0;        // grade list index
    QString GradeText;    // the grade list's text
    QString DiameterText; // "M20"
    int Steel = 0;        // 0 "Q235钢", 1 "Q345钢", -1 none
    int Surface = 0;      // faying-surface list index (friction page)
    int Planes = 1;       // shear planes (ordinary) or friction planes
    int Type = kBoltShear;
};

// The item lists of the two pages.
QStringList OrdinaryBoltGrades();
QStringList OrdinaryBoltDiameters();
QStringList FrictionBoltGrades();
QStringList FrictionBoltDiameters();
QStringList BoltMemberSteels();
QStringList FayingSurfaces();

// Bolt strengths of an ordinary grade (0 C, 1 A, 2 B) and member steel, MPa.
// Any other grade is refused ("请选择普通螺栓类型！").
struct TBoltStrength
{
    double fvb = 0, ftb = 0, fcb = 0;
};
TBoltStrength OrdinaryBoltStrength(int grade, int steel);
// Effective stress area of the threaded part, mm².
double BoltStressArea(double d);
// Slip coefficient μ by surface treatment and member steel.
double GetMoCaXingGaoQiangLuoShuanKangHuaXishu(int surface, int steel);
// Pretension P, kN, by grade (0 8.8, 1 10.9) and diameter list index; 0 for no grade.
double GetMoCaXingGaoQiangLuoShuanYuLaLi(int grade, int diameterIndex);

struct TBoltShear
{
    double Nxf = 0, Nyf = 0; // direct shear per bolt
    double NxT = 0, NyT = 0; // torsional shear of the governing bolt
    double Nx = 0, Ny = 0;   // its totals
    double NvMax = 0;        // its resultant (rounded)
    int Bolt = 0;            // its index in the layout (0-based)
};
// Direct plus torsional shear of every bolt; the governing bolt is the first
// with the largest resultant. NvMax is rounded to `digits` decimals.
TBoltShear BoltGroupShear(const TBoltLayout& layout, double Fx, double Fy, double T, int digits);

struct TOrdinaryBoltResult
{
    TBoltStrength Strength;
    double l1x = 0, l1y = 0, betaX = 1, betaY = 1, beta = 1;
    QString betaText;
    double Nvb = 0, Ncb = 0, Nminb = 0, Ae = 0, Ntb = 0;
    TBoltShear Shear;
    // Tension: 0 small eccentricity, 1 large about the bottom row, 2 large
    // about the top row, 3 pure moment.
    int TensionCase = 0;
    double e = 0, Mp = 0, SumY2 = 0, Ymax = 0, N1 = 0, N2 = 0, NtMax = 0;
    double Ratio = 0;
    QStringList Summary; // the lines of the result window
};
// The least design capacity of one ordinary bolt, min(N_v^b, N_c^b)·β
// unrounded; fills the strengths, β and the capacities of `r`.
double GetLuoShuangZuiXiaoChengZaiLi(const TBoltLayout& layout, const TBoltInputs& in, double d,
                                     TOrdinaryBoltResult& r);
// The ordinary check; with `word` given, the report is written into it
// (opened here with its title).
TOrdinaryBoltResult OrdinaryBoltCheck(const TOLines& o, const TBoltInputs& in, TYaGanEWordFm* word);

struct TFrictionBoltResult
{
    double mu = 0, P = 0, d = 0;
    double Nvb = 0, Ntb = 0, Nvb2 = 0;
    TBoltShear Shear;
    double SumY2 = 0, Ymax = 0, N1 = 0, N2 = 0, Nt = 0;
    QStringList Summary;
};
// 0.9·nf·μ·(P − 1.25·Nt); a compressive Nt (< 0) counts as 0.
double FrictionShearCapacity(int planes, double mu, double P, double Nt);
// μ, P and the capacities of one friction-type bolt carrying the tension Nt:
// Nvb = 0.9·nf·μ·P, Ntb = 0.8·P, Nvb2 = 0.9·nf·μ·(P − 1.25·Nt), pp = P.
void GetMocaXingGaoQiangLuoShuangZuiXiaoChengZaiLi(const TBoltInputs& in, int diameterIndex, double Nt, double& mu,
                                                   double& Nvb, double& Ntb, double& Nvb2, double& pp);
TFrictionBoltResult FrictionBoltCheck(const TOLines& o, const TBoltInputs& in, int diameterIndex, TYaGanEWordFm* word);
