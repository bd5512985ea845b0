#pragma once
// The route centre-line calculator: reads a centre-line object (kind 1605)
// into a list of elements (straights, arcs, transition curves) and answers
// chainage, position, heading, stake lines and point inversion along it.
#include "alignment/BrokenLinkP.h"
#include "alignment/JwSurveyInf.h"

#include "services/QPluginsEx.h"
#include "persist/MyLines.h"
#include "records/PubTypes.h"

#include <QString>

// The numbers of one element as read back from its property text, kept beside
// the element list so that queries need not parse text.
struct TRouteElement
{
    int LineType = 1; // 1 straight, 2 arc, 3 transition
    TUserDefPoint StartPoint;
    TUserDefPoint EndPoint;
    TUserDefPoint CertenPoint;
    double R = 0;
    QString LineStr;
    bool lsDeleted = false;

    // "SA=", "R1=", "R2=", "Ls=", "LenDis=" and "IsLeft=" of LineStr.
    double SA = 0, R1 = 0, R2 = 0, Ls = 0, LenDis = 0;
    int IsLeft = 0;
    // "LenDis=" and "Ls=" rounded by "%.4f", as the stake builders read them.
    double LenDis4 = 0, Ls4 = 0;

    // Re-reads the numbers from LineStr.
    void ReadBack();
};

class TCenterLineCalculate : public TJwService, public ICenterLineCalculate
{
public:
    TCenterLineCalculate() = default;
    void* QueryInterface(const QUuid& iid) override;

    // Element list.
    bool GetFromCs1605Olines(const TOLines& cs1605Olines) override;
    bool GetFromActiveCs1605Olines() override;
    // The element list: elements 1..Count, element 0 the property line ("SK=").
    const TMyOLines& ElementList() const { return FMyOlines; }
    int GetCount() const { return FMyOlines.Count(); }
    const TMyLine* GetLine(int index) const { return FMyOlines.GetLine(index); }
    const TBrokenLink& BrokenLink() const { return FBrokenLink; }
    int BrokenLinkID() const { return FBrokenLinkID; }
    double GetEndLenDis() const;

    // Heading law: azimuth at distance l into an element.
    static double GetEleTangentAngle(int isLeft, double sa, double r1, double r2, double l, double ls);
    // Position law: point at distance l into an element (n Simpson panels on a transition).
    static void GetEleLenDisPoint(const TUserDefPoint& startPt, int isLeft, int n, double sa, double r1, double r2,
                                  double l, double ls, TUserDefPoint& pt);

    // Chainage and position.
    double GetKFromLenDis(double lenDis) const override;
    QString GetKFromLenDis(double lenDis, const QString& duanLianHS, const QString& fmt) const override;
    QString GetSoftKFromLendis(double lenDis) const override;
    double GetLenDisFromK(double k) const override;
    double GetLenDisFromK(const QString& k) const override;
    void GetLenDisFromKofOlines(TOLines& dataOlines, const QString& oldIdStr, const QString& newIdstr) const override;
    void GetKFromLenDisofOlines(TOLines& dataOlines, const QString& oldIdStr, const QString& newIdstr) const override;
    // The element at a position, copied into myLine1; marked deleted when none.
    void GetLineEleOfLenDis(double lenDis, TMyLine& myLine1) const;
    double GetTangentLineAngle(double lenDis) const override;
    int GetIsLeftRightOfLenDis(double lenDis) const override;

    // Stake lines at a position.
    TLine GetStakeLine(double lenDis, double stakeLineLen, double alfa) const override;
    TLine GetStakeLineEx(double lenDis, double stakeLineLen, double alfa) const override;
    TLine GetStakeLineEx(const QString& k, double stakeLineLen, double alfa) const override;
    TLine GetOutSideStakeLine(double lenDis, double stakeLineLen, double alfa) const override;
    TLine GetOutSideStakeLineEx(double lenDis, double stakeLineLen) const override;
    TLine GetInSideStakeLine(double lenDis, double stakeLineLen) const override;
    TOLines GetStakeOlines1(const TOLines& dataOlines) const override;
    TOLines GetOutSideStakeOlines1(const TOLines& dataOlines) const override;
    TOLines GetStakeOlines2(const TOLines& dataOlines) const override;
    TLine GetStakeLineExFormOneStakeLine(const TLine& stakeLine) const override;

    // Point inversion.
    TLine GetStakeLineOfPoint(const TUserDefPoint& pt) const override;
    TLine GetStakeLineOfPointEx(const TUserDefPoint& pt) const override;
    TLine GetStakeLineOfPointToEleEndPoint(const TUserDefPoint& pt) const override;
    TLine GetStakeLineOfPointToEleEndPointEx(const TUserDefPoint& pt) const override;
    TLine GetStakeLineOfPointOnAngle(const TUserDefPoint& pt, double angle) const override;
    TOLines GetStakeOLinesOfPoints(const TPointsSet& pts) const override;
    TUserDefPoint GetIntersectionPointOfLine(const TLine& line) const override;

private:
    double SK() const { return FSK; }
    // Point and heading at a position; false outside the line. With rounded
    // element keys ("%.4f") when `rounded`.
    bool PointAt(double lenDis, bool rounded, int& index, TUserDefPoint& pc, double& theta) const;
    // Point and heading for a stake builder; false outside the line (up to
    // 0.001 past its end with `rounded`).
    bool StakePosition(double lenDis, bool rounded, int& index, TUserDefPoint& pc, double& theta) const;
    // Stake line from the point at length len along direction d to pc; "ALFA=" only when given.
    TLine MakeStakeLine(const TUserDefPoint& pc, double theta, double d, double len, bool left, double lenDis,
                        const double* alfa) const;
    void WriteChainageKeys(TLine& stake, double lenDis) const;
    TLine MakeFootStakeLine(const TUserDefPoint& pt, const TUserDefPoint& foot, int side, double dirAngle,
                            double lenDis) const;

    TBrokenLink FBrokenLink;
    int FBrokenLinkID = 0;
    TMyOLines FMyOlines;
    double FSK = 0;
    QList<TRouteElement> FElements;
};
