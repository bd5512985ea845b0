#pragma once
// Geometry of a catenary arch axis with a parabolic pre-camber: joint points
// at a given division, the axis as a line object, arc lengths refined to
// 0.2 mm and the lines of one large segment. No user interface.
//
// x runs horizontally from the left springing (0 to L0) unless a function
// says otherwise; y is the height above the springing line. Arrays are
// 1-based with element 0 empty.
#include "kernel/ArrayHelpers.h"
#include "records/PubTypes.h"

struct TArchAxisData
{
    double m = 0;      // arch axis coefficient, above 1
    double L0 = 0;     // clear span (m)
    double Ratio = 0;  // rise-to-span ratio
    double Camber = 0; // pre-camber at the crown (m)
    double ArchFootH = 0;
    int divCount = 0; // divisions of the axis; 0 takes the default by span
    int segCount = 0; // large segments
};

class THlArchAxis
{
public:
    int divCount = 0;
    double m = 0, L0 = 0, Ratio = 0, Camber = 0, ArchFootH = 0;
    TArchAxisData ArchAxisData;
    double axisL = 0;
    int segCount = 0;
    TPointsSet ArchAxisLine;
    TDoubleArray segX;

    // Copies the five parameters from ArchAxisData. Raises TarvolaError for
    // m ≤ 1 or L0 ≤ 0, which have no catenary.
    void DepositValue();
    // c(u) of the divCount + 1 joints, u = (i − 1)·L0/divCount − L0/2.
    TDoubleArray GetArchAxisJointCamberValue();
    // c(−L0/2) and c at the running sums of HorSegDis, measured from the left springing.
    TDoubleArray GetArchAxisJointCamberValueByHorSegDis(const TDoubleArray& HorSegDis);
    // Pre-camber at the distance x from the crown.
    double GetCamberValueOfX(double x) const;
    // The axis for drawing: divCount lines from the right springing (L0/2, 0)
    // through the crown to the left one, origin at the middle of the springing line.
    TOLines CreateArchAxisEgobject();
    // Refines the division from iniDivCount in steps of 400 until the length
    // changes by less than 0.2 mm; ArchAxisLine then holds the joints from
    // x = 0 to L0 and axisL the length.
    void GetArchAxisJointPoint(int iniDivCount);
    // The refined axis length, from 1000 divisions.
    double GetArchAxisL();
    double GetArchAxisY(double x) const;
    // Arc length from the left springing to the end of the division holding x
    // (that division included); jntNum is its index. x must lie in 0 … L0.
    double GetArchAxisS(int& jntNum, int iniDivCount, double x);
    TDoubleArray GetArchAxisSegS(QList<int>& segJointNum, int iniDivCount, const TDoubleArray& xs);
    // Arc lengths between consecutive x positions, 10000 start divisions.
    TDoubleArray GetArchAxisSegL(const TDoubleArray& xs);
    // The axis divided at the given horizontal distances, left to right.
    TOLines CreateArchAxisOlinesByHorSegDis(const TDoubleArray& horSegDis);
    // Large segment segIndex (of segX) divided into divideCount equal horizontal parts.
    TOLines GetArchSegOlines(int segIndex, int divideCount);
    void HlArchAxisFreeMemory();

    // Divisions by span when ArchAxisData.divCount is 0.
    static int DefaultDivCount(double L0);

private:
    double Y0(double x) const;
    void RefinementPasses();
};
