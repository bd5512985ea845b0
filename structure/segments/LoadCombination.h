#pragma once
// The load cases a load combination can take: those whose text stands in
// the name of a page of the project (for example "使用阶段:温度效应=2"), and
// the record stored from the ticks the engineer set on them.
#include "sections/LiveLoadData.h"

#include <QList>
#include <QStringList>

struct TCombinationCase
{
    enum Family
    {
        LiveLoad,     // a live-load class; index = "lvType="
        Temperature,  // "温度效应=k": index k-1 of t
        Displacement, // "强迫位移效应=k": d
        External      // "外载效应=k": l for k <= 6, then the two unkeyed weights
    };
    QString item; // the text listed
    Family family = LiveLoad;
    int index = 0;
};

// The eight live-load classes in "lvType=" order.
const QStringList& LiveLoadClassTexts();
// Only when the active page's name contains "组合": for every page in order,
// every case whose text its name contains (a case found on two pages is
// listed twice).
QList<TCombinationCase> CombinationCasesOfPages(const QStringList& pageNames, const QString& activePageName);
// Whether the case is on in the record; a live-load class only when it is
// the stored one.
bool IsCombinationCaseOn(const TCombinationCase& c, const TLiveLoadData& data);

struct TCaseTick
{
    TCombinationCase combinationCase;
    bool ticked = false;
};
// The record to store: the values read when the dialog opened, with the three
// numbers and the listed cases. Live load takes part when any listed class is
// ticked, with the class of the last ticked one; no lanes (0) take the default
// numbers, the ticks are kept.
TLiveLoadData CombinationRecord(TLiveLoadData read, double lanes, double factor, double crowd,
                                const QList<TCaseTick>& ticks);
