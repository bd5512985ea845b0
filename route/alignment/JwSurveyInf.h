#pragma once
// The survey service interfaces handed to plug-ins through the service tree:
// the centre-line calculator and the vertical section. Every request gives a
// new instance, freed with the last reference.
#include "records/PubTypes.h"

#include <QString>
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
    virtual double GetLenDisFromK(double k) const = 0;
    virtual double GetLenDisFromK(const QString& k) const = 0;
    virtual double GetKFromLenDis(double lenDis) const = 0;
    virtual QString GetKFromLenDis(double lenDis, const QString& duanLianHS, const QString& fmt) const = 0;
    virtual QString GetSoftKFromLendis(double lenDis) const = 0;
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
    virtual QString GetKFromLendis(double lenDis, const QString& str) const = 0;
    virtual QString GetSoftKFromLenDis(double lenDis) const = 0;
    virtual double GetLenDisFromK(const QString& k) const = 0;
    virtual double CalculateDesignHeight(const QString& k, bool isExp) const = 0;
    virtual double CalculateDesignHeightAndDMHeight(const QString& k, double& dmh) const = 0;
    virtual double CalculateDesignHeight(double lenDis, bool isExp) const = 0;
    virtual double CalculateDesignHeightAndDMHeight(double lenDis, double& dmh) const = 0;
};
