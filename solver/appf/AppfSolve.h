#pragma once
// What a staged bridge calculation needs around the solver: the lane-load
// evaluation of an element from its influence object, the influence object
// as plotting arrays, the count of construction and service stages of the
// project's pages, the tendons, element object and supports of a stage, and
// the stage results of the calculation it drives.
#include "appf/AppfResult.h"
#include "records/PubTypes.h"

// An influence object (kind 1500) of n segments as arrays of 2n + 1 values:
// slot 2k - 1 the start of segment k, slot 2k its end, slot 0 zero; a joint
// between two segments appears twice, so a step in an ordinate is kept.
struct TInflData
{
    QList<double> inflX;                                          // distance along the chain of segments
    QList<double> inflV1, inflV2, inflV3, inflV4, inflV5, inflV6; // "f1=".."f6=" / "g1=".."g6="
    QList<double> inflD1, inflD2, inflD3, inflD4, inflD5, inflD6; // "d1=".."d6=" / "h1=".."h6="
    int inflNodeNum = 0;                                          // loaded joints, n + 1
    TUserDefPoint basePt;
};

class TAppfSolve
{
public:
    bool isSelfWeightCalculate = false;
    bool isInfluenceLineCalculation = false;
    bool isCalculateBoundDisplacement = false;
    bool hasTemperature = false;
    double uSelfWeight = 0, uTemperature = 0, uLanGan = 0, uLoad = 0, uPuZhuang = 0, uDeflection = 0, uPresstressed = 0,
           rPuzhuang = 0, rLanGan = 0;
    TStructureInternalForceData siInternalForceData;
    // The stage results of this staged calculation (slot 0 empty), and the
    // tendon stresses of its stages (one object set per stage page).
    TTotalInternalForceData TotalInternalForceData;
    TStagePsbStressSets StagePsbStressOlinesSets;

    // The highest construction-stage number of the project's pages; -1 without pages.
    int GetBridgeConstrunctionStageNumber() const;
    // Pages whose name contains "使用阶段".
    int GetBridgeUseStagePageNumber() const;
    // Tendons (kind 1901, "gjType=" 0) of the page named exactly "预应力钢束布置".
    TOLinesSet ExtractBridgePsbOlinesSet() const;
    // The tendons tensioned (GetTendonStage) in the stage, and those removed
    // ("delStage=") in it: a tendon with both keys equal to the stage is listed twice.
    TOLinesSet ExtractBridgePsbOlinesSetOfConstructionStage(int stageIndex) const;
    // A copy of the first element object (kind 20) of the page; empty when none.
    TOLines ExtractBridgeCalculationModalOfConstructionStage(const QString& pageName) const;
    // Line 1 of every support object (kind 10001) of the page, in one object.
    TOLines ExtractBridgeSupportOlinesSetOfConstructionStage(const QString& pageName) const;
    void InitialLizeStructureInternalForceData();
    // Appends a copy to TotalInternalForceData (given slot 0 when empty).
    void AppendStructureInternalForceDataToTotalInternalForceData(const TStructureInternalForceData& data);
    static TInflData GetInfluenceLineData(const TOLines& influnceOlines);

    // The lane-load evaluation of the solver (same arguments and results).
    TEleCompositForceData GetElementLiveLoadCalculationData(int loadType, int level, const TOLines& inflOlines,
                                                            double span) const;
    static double GetSegmentLineLoadingValue(const TLine& segmentLine, double v1, double v2, double q, TLine& cut,
                                             bool isPositiveLoading);
    static double GetCorrespoingdingSegmentLineLoadingValue(const TLine& segmentLine, const TLine& cut, double v1,
                                                            double v2, double q);
    static double GetCorrespondingValueOfConcentratedLiveLoad(const TOLines& inflOlines, double P, double x,
                                                              int inflIndex);
};
