#pragma once
// The route centre-line calculator: reads a centre-line object (kind 1605)
// into a list of elements (straights, arcs, transition curves) and answers
// chainage, position, heading, stake lines and point inversion along it.
#include "alignment/BrokenLinkP.h"
#include "alignment/JwSurveyInf.h"
#include "alignment/RouteDistance.h"

#include "services/QPluginsEx.h"
#include "persist/MyLines.h"
#include "records/PubTypes.h"

#include <QString>

#include <vector>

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

// Where a point lies against the route: its position along the route, its
// offset (negative on the left, positive on the right, as the "Len=" of stake
// data), and the foot point and heading there.
struct TRouteStation
{
    double LenDis = 0;
    double Offset = 0;
    int Side = 0; // 1 left, -1 right, 0 on the route
    TUserDefPoint Foot;
    double Heading = 0;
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
    // Takes another equation table for the route: its start chainage stays
    // the one the object gives (kilometres, metres, repeated-range mark), so
    // the start's continuous chainage follows the new table.
    void UseBrokenLink(const TBrokenLink& link);
    double GetEndLenDis() const;

    // Heading law: azimuth at distance l into an element.
    static double GetEleTangentAngle(int isLeft, double sa, double r1, double r2, double l, double ls);
    // Position law: point at distance l into an element (n Simpson panels on a transition).
    static void GetEleLenDisPoint(const TUserDefPoint& startPt, int isLeft, int n, double sa, double r1, double r2,
                                  double l, double ls, TUserDefPoint& pt);

    // Chainage and position.
    // The chainage of a route position as a number (km × 1000 + m, its
    // equation mark left out), and as a label in fmt, past an equation
    // marked by equationMark.
    double ChainageNumberOf(TRoutePos pos) const override;
    QString ChainageLabel(TRoutePos pos, const QString& equationMark, const QString& fmt) const override;
    // The route position of a chainage and the chainage of a route position
    // (equation marks as the route's chainage equations).
    TRoutePos RoutePosOf(const TChainage& k) const override;
    TChainage ChainageOf(TRoutePos pos) const override;
    void GetLenDisFromKofOlines(TOLines& dataOlines, const QString& oldIdStr, const QString& newIdstr) const override;
    void GetKFromLenDisofOlines(TOLines& dataOlines, const QString& oldIdStr, const QString& newIdstr) const override;
    // The element at a position, copied into myLine1; marked deleted when none.
    void GetLineEleOfLenDis(double lenDis, TMyLine& myLine1) const;
    double GetTangentLineAngle(double lenDis) const override;
    int GetIsLeftRightOfLenDis(double lenDis) const override;

    // Numeric queries, for callers that need numbers: no stake line is built.
    // Point and heading of the route at a position, the same as the stake line
    // there has; false outside the route (up to 0.001 past its end counts).
    bool GetPointAtLenDis(double lenDis, TUserDefPoint& pt, double& heading) const;
    // The route's position and offset of a point, as the stake line of the
    // point has them; false when no element lies abeam of it.
    bool GetStationOfPoint(const TUserDefPoint& pt, TRouteStation& station) const;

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
    // The first element whose span holds lenDis (rounded spans with
    // `rounded`), or -1; found by bisection over the element starts.
    int ElementAt(double lenDis, bool rounded) const;
    // The last element starting at or before lenDis, or -1.
    int LastElementFrom(double lenDis, bool rounded) const;
    // Point and heading for a stake builder; false outside the line (up to
    // 0.001 past its end with `rounded`).
    bool StakePosition(double lenDis, bool rounded, int& index, TUserDefPoint& pc, double& theta) const;
    // Stake line from the point at length len along direction d to pc; "ALFA=" only when given.
    TLine MakeStakeLine(const TUserDefPoint& pc, double theta, double d, double len, bool left, double lenDis,
                        const double* alfa) const;
    class TStakeKeys;
    void WriteChainageKeys(TStakeKeys& keys, double lenDis) const;
    TLine MakeFootStakeLine(const TUserDefPoint& pt, const TUserDefPoint& foot, int side, double dirAngle,
                            double lenDis) const;
    // Foot of a point on the route; false when none.
    bool FootOfPoint(const TUserDefPoint& pt, TRouteStation& station) const;

    TBrokenLink FBrokenLink;
    int FBrokenLinkID = 0;
    TMyOLines FMyOlines;
    double FSK = 0;
    QList<TRouteElement> FElements;
    // Element starts ("LenDis=" and its "%.4f" rounding), ascending.
    std::vector<double> FStarts, FStarts4;
    // Chainage keys of the route's start, the same for every stake line.
    double FStartKm = 0, FStartM = 0;
    bool FStartFlag = false;
};
