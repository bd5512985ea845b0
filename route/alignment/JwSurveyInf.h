#pragma once
// The survey service interfaces handed to plug-ins through the service tree:
// the centre-line calculator, the vertical section and the bridge/culvert
// placement. Every request gives a new instance, freed with the last
// reference.
#include "alignment/RouteDistance.h"
#include "records/PubTypes.h"

#include <QString>
#include <QStringList>
#include <QUuid>

class ICenterLineCalculate
{
public:
    static inline const QUuid IID{"{FDB6ED2F-8240-457A-A16D-FC26A8738657}"};
    virtual ~ICenterLineCalculate() = default;

    virtual bool GetFromCs1605Olines(const TOLines& cs1605Olines) = 0;
    virtual bool GetFromActiveCs1605Olines() = 0;
    virtual TLine GetStakeLineExFormOneStakeLine(const TLine& stakeLine) const = 0;
    virtual TLine GetStakeLine(double lenDis, double stakeLineLen, double alfa) const = 0;
    virtual TLine GetStakeLineEx(double lenDis, double stakeLineLen, double alfa) const = 0;
    virtual TLine GetStakeLineEx(const QString& k, double stakeLineLen, double alfa) const = 0;
    virtual int GetIsLeftRightOfLenDis(double lenDis) const = 0;
    virtual TLine GetOutSideStakeLine(double lenDis, double stakeLineLen, double alfa) const = 0;
    virtual TLine GetOutSideStakeLineEx(double lenDis, double stakeLineLen) const = 0;
    virtual TLine GetInSideStakeLine(double lenDis, double stakeLineLen) const = 0;
    virtual double GetTangentLineAngle(double lenDis) const = 0;
    virtual TOLines GetStakeOlines1(const TOLines& dataOlines) const = 0;
    virtual TOLines GetOutSideStakeOlines1(const TOLines& dataOlines) const = 0;
    virtual TOLines GetStakeOlines2(const TOLines& dataOlines) const = 0;
    virtual TUserDefPoint GetIntersectionPointOfLine(const TLine& line) const = 0;
    virtual TLine GetStakeLineOfPoint(const TUserDefPoint& pt) const = 0;
    virtual TLine GetStakeLineOfPointEx(const TUserDefPoint& pt) const = 0;
    virtual TLine GetStakeLineOfPointToEleEndPoint(const TUserDefPoint& pt) const = 0;
    virtual TLine GetStakeLineOfPointToEleEndPointEx(const TUserDefPoint& pt) const = 0;
    virtual TLine GetStakeLineOfPointOnAngle(const TUserDefPoint& pt, double angle) const = 0;
    virtual TOLines GetStakeOLinesOfPoints(const TPointsSet& pts) const = 0;
    // Route positions (from the route's start) and chainages.
    virtual TRoutePos RoutePosOf(const TChainage& k) const = 0;
    virtual TChainage ChainageOf(TRoutePos pos) const = 0;
    virtual double ChainageNumberOf(TRoutePos pos) const = 0;
    virtual QString ChainageLabel(TRoutePos pos, const QString& equationMark, const QString& fmt) const = 0;
    virtual void GetLenDisFromKofOlines(TOLines& dataOlines, const QString& oldIdStr,
                                        const QString& newIdstr) const = 0;
    virtual void GetKFromLenDisofOlines(TOLines& dataOlines, const QString& oldIdStr,
                                        const QString& newIdstr) const = 0;
};

class IVerticalSection
{
public:
    static inline const QUuid IID{"{83C6B032-2B7F-4F1D-831E-DA19246AA2A2}"};
    virtual ~IVerticalSection() = default;

    virtual bool LoadFromOlines(const TOLines& value) = 0;
    virtual bool LoadFromOlineAndExtractBrokenLink(const TOLines& value) = 0;
    virtual void GetDataFromActiveZdmOlines() = 0;
    virtual TOLines SaveToOlines() = 0;
    // Chainages and profile positions (from K0).
    virtual QString ChainageLabel(TProfilePos pos, const QString& equationMark) const = 0;
    virtual TChainage ChainageOf(TProfilePos pos) const = 0;
    virtual TProfilePos ProfilePosOf(const TChainage& k) const = 0;
    virtual double CalculateDesignHeight(const QString& k, bool isExp) const = 0;
    virtual double CalculateDesignHeightAndDMHeight(const QString& k, double& dmh) const = 0;
    virtual double CalculateDesignHeight(double lenDis, bool isExp) const = 0;
    virtual double CalculateDesignHeightAndDMHeight(double lenDis, double& dmh) const = 0;
};

// A bridge or culvert drawing (design lines, base point, skew angle, marker
// circles, a table of chainages and offsets) placed on the project's route
// centre line: load the drawing, select a chainage entry, then take the
// placed objects and points.
class IBridgeCulvert
{
public:
    static inline const QUuid IID{"{5E1E19A2-37FA-4AA1-8A80-21E18991B397}"};
    virtual ~IBridgeCulvert() = default;

    // 0 when loaded; 1 for an empty object, which changes nothing.
    virtual int LoadFromOlines(const TOLines& value) = 0;
    // Empty: the service keeps no result objects.
    virtual TOLines SaveToOlines() = 0;
    // The axis line on the route of the selected entry; its tag1 is the
    // anchor of the placement (0 start, 1 midpoint, 2 end). Throws
    // TarvolaError (for a chainage outside the route, "给定桩号超出路线范围").
    virtual TLine CalculateZLine() = 0;
    // Entry id of GetKList; false with msg untouched for an id out of range.
    virtual bool SetKIndex(int id, QString& msg) = 0;
    // Selects an entry text and computes its axis line; false with the error
    // in msg when that fails.
    virtual bool SetKProperty(const QString& value, QString& msg) = 0;
    // Entry 0 from the drawing's own keys, then one per table row.
    virtual QStringList GetKList() = 0;
    virtual double GetAngle() = 0;
    virtual TUserDefPoint GetBasePt() = 0;
    virtual TOLines GetCirOLines() = 0;
    virtual TOLines GetDesignOlines() = 0;
    virtual TOLines GetPtOLines() = 0;
    virtual TOLines GetMovedAndRotatedOlines(const TOLines& olines) = 0;
    virtual TUserDefPoint GetMovedAndRotatedPt(const TUserDefPoint& pt) = 0;
    // Empty, as SaveToOlines.
    virtual TOLines GetCalculatedOlines() = 0;
};

// The railway template service "TieLuMoBan": the pier-body sections of a
// placed pier-body template, rebuilt for a new width and length or at a
// depth below its top.
class ITieLuMoBan
{
public:
    static inline const QUuid IID{"{09D8CBE5-F223-46EA-922B-2801D2AE3004}"};
    virtual ~ITieLuMoBan() = default;

    virtual TOLines ExtractDunShenJieMianOfNewWH(const TOLines& Olines, double W, double H) = 0;
    virtual TOLines ExtractDunShenJieMianOfH(const TOLines& Olines, double H, double N, double N1) = 0;
};
