#pragma once
// The load combination object (kind 502, "荷载组合对象"): which live-load
// class, lanes, distribution factor and crowd load a combination of the
// plane-frame results takes, and the weight of each temperature,
// forced-displacement and external-load effect. Its values are the numeric
// keys of line 1.
#include "records/PubTypes.h"
#include "records/ObjectKinds.h"

struct TLiveLoadData
{
    int lvType = 0;
    double RenQun = 0;
    double cheDaoshu = 0;
    double FenPei = 0;
    double t[6] = {};
    double d[6] = {};
    double l[6] = {};
    // External-load effects 7 and 8: places in the record, no key in the object.
    double l7 = 0, l8 = 0;
    double live = 0;
    double psb = 0;
    double self = 0;
};

// The record of a fresh object: class 0, crowd 3.5, two lanes, factor
// 1.14, live load on, every other weight 0.
TLiveLoadData DefaultLiveLoadData();
// Line 1's keys; missing keys read 0, "lvType=" truncated.
TLiveLoadData GetLiveLoadData(const TOLines& olines);
// Writes the keyed fields into line 1 (the defaults instead when cheDaoshu
// is 0), colours the object red and gives it kind 502 (text and arrow lines
// excepted).
void SetLiveLoadData(TOLines& olines, TLiveLoadData data);
