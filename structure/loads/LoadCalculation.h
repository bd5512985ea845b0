#pragma once
// Statics of drawn load objects: the resultant of known arrows (parallel or
// not), the components of one arrow, and the values of unknown arrows and of
// one unknown moment that put a load system in equilibrium.
//
// Force of an arrow: p·(cos θ, sin θ), θ its direction from start to end.
// Moments are positive counter-clockwise: an arrow turns a point on its left
// by +p·d, a moment arc counts +p for a positive radius.
#include "records/PubTypes.h"

class TLoadCalculation
{
public:
    explicit TLoadCalculation(const TOLinesSet& olinesSet);

    TOLinesSet initialLoadOlinesSet;
    TOLinesSet KnownConcentratedLoadOlinesSet;
    TOLinesSet KnownLoadMomentOlinesSet;
    TOLinesSet UnKnownConcentratedLoadOlinesSet;
    TOLinesSet UnKnownLoadMomentOlinesSet;
    TOLines EquivalentLoadOlines;
    // 0 none, 1 parallel resultant, 2 concurrent system, 3 general system,
    // 4 resultant of non-parallel arrows, 5 components of one arrow.
    int CalCulationType = 0;

    bool isCanCalculate();
    TOLinesSet GetKnownConcentratedLoadOlinesSet() const;
    TOLinesSet GetKnownLoadMomentOlinesSet() const;
    TOLinesSet GetUnKnownConcentratedLoadOlinesSet() const;
    TOLinesSet GetUnKnownLoadMomentOlinesSet() const;
    TOLinesSet GetModifiedConcentratedLoadOlinesSet() const;
    // The equivalent arrow of a distributed load (kind 62); empty when the load is zero.
    TOLines GetEquivalentConcentratedLoadOfDistributedOlines(const TOLines& olines) const;
    // Resultant of parallel arrows; lsDeleted when it is zero.
    TLine GetEquivalentConcentratedLoadOfParallelConcentratedLoad(const TOLines& olines) const;
    void CalculateConvergedConcentratedLoad();
    void CalculateGeneralPlaneLoad();
    void CalculateEquivalentConcentratedLoadOlines();
    bool IsLoadOlinesInStaticEquivalent() const;
    void CalulateTwoUnKnowenConcentratedLoadLineWithKnowenConcentratedLoadOlines(TLine& xLine1, TLine& xLine2,
                                                                                 const TOLines& knowenOlines) const;
    double GetMomentOfLoadOlinesAroundPoint(const TUserDefPoint& orgPt, const TOLines& concentratedLoadOlines) const;
    TLine GetUnKnowenConcentratedLoadLineWithKnowenConcentratedLoadOlines(const TLine& xLine,
                                                                          const TOLines& knowenOlines) const;
    bool StaticLoadCalculate();
    double GetMomentOfKnownMomentOlines(const TOLines& knownMomentOlines) const;
    TOLines CalculateDivisionLoad(const TLine& pLine) const;

private:
    TOLines KnownForces() const;
    double KnownMomentSum() const;
    // Solves x so that moments about `about` balance; false (with a message)
    // when the point lies on x's line.
    bool SolveByMomentAbout(TLine& x, const TUserDefPoint& about, const TOLines& known, double extraMoment) const;
    void StoreSolvedForces(const QList<TLine>& lines);
};

// One line: false; two: not parallel; more: every line crosses line 1 where line 2 does (1e-4).
bool IsConcurrentOlines(const TOLines& o);

extern const QString kLoadZeroResultantText;
extern const QString kLoadInEquilibriumText;
extern const QString kLoadVerticalImbalanceText;
extern const QString kLoadHorizontalImbalanceText;
extern const QString kLoadMomentImbalanceText;
