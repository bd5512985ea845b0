#pragma once
// The Midas Civil command stream (MCT text) of a balanced-cantilever girder,
// written from the raw data lines of its extraction: materials, nodes,
// elements, tapered girder sections and pier sections, groups, boundary
// groups, constraints and rigid links of every construction step, load
// cases and groups, tendon properties, profiles and prestress, traveller and
// second-stage dead loads, and the construction stages.
//
// A raw data line is read whole, however long. Lines are sorted by the
// tag they begin with ("ele", "pier", "supLine", "SupSgjd", "link", "阶段:",
// "yylSgb", "yylCal", "LoadSgjd", "PierBottom"; "load" joins no list); the
// lines that begin with none of them are the tendon profile rows, written
// unchanged. "HengZai=" of the first line is the second-stage dead load.
//
// Every boundary group and load group that a row or a stage names is
// defined once: the rigid-link and step constraint groups and the traveller
// and prestress load groups of the steps 1 .. n (n = maxTimeCount), and the
// step groups of the support step lines.
#include "records/PubTypes.h"

#include <QStringList>

struct TSegmentMidasStream
{
    QStringList lines;
    // Set when the stream stopped: `lines` holds the rows before the one
    // that failed and must not go to the clipboard.
    QString failure;
    bool failureAsksOkCancel = false;
};

// The strand area (mm²) of the tendon property line's strand type "gshD=";
// false for a type outside the strand table (0 to 14).
bool GetPsbRealDiameter(const TLine& psbLine, double& realArea);

// The stream of the raw data lines. SecOlines (element E for the E-th girder
// line) holds each girder element's two end sections as line-format text.
// It stops with a failure for a girder element numbered 0, pier nodes below
// the girder's, a girder element without end sections, a pier type without
// section, a strand type outside the strand table and a steel class that
// is no strand grade; a tendon with a tensioning mode other than 0, 1 and 2
// or without a construction step 1 .. n is reported (CalcWarning) and gets
// no prestress row.
TSegmentMidasStream CreateSegmentMidasStream(const QStringList& rawLines, const TOLines& SecOlines, double maxTimeCount,
                                             bool isOldVersion);
