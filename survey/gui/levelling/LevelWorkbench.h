#pragma once
// What the extraction dialog and the known-point prompt take from the
// levelling form and give back to it: the station table built last and the
// level network of the COSA text.
#include "levelling/CosaIn1File.h"

class ILevelWorkbench
{
public:
    virtual ~ILevelWorkbench() = default;
    virtual const TLevelStationTable& LevelStations() const = 0;
    // The network the COSA text holds now.
    virtual TLevelNetwork LevelNetwork() const = 0;
    // The sections go after the COSA text (in its place with `replace`),
    // and the text is brought forward.
    virtual void AddLevelSections(const TIn1Extraction& sections, bool replace) = 0;
    // The known point goes on top of the COSA text.
    virtual void AddKnownPoint(const TLevelKnownPoint& point) = 0;

protected:
    ILevelWorkbench() = default;
    ILevelWorkbench(const ILevelWorkbench&) = default;
    ILevelWorkbench& operator=(const ILevelWorkbench&) = default;
};
