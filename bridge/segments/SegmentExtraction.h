#pragma once
// The model extraction of a balanced-cantilever girder for its Midas and
// ANSYS command streams: the framed girder and pier segments, supports,
// construction stages, traveller loads and tendons written as raw data lines
// (a tag, the object's own property text, then key=value items run
// together), which the stream writers read back by their keys. The stages
// come from the construction-stage diagrams drawn on further pages.
#include "segments/StageCollectors.h"

#include "records/PubTypes.h"

#include <QStringList>

inline const QString kGirderElementTag = QStringLiteral("ele.LineStr:=");
inline const QString kPierElementTag = QStringLiteral("pier.LineStr:=");
inline const QString kSupportNodeTag = QStringLiteral("supLine.LineStr:=");
inline const QString kRigidLinkTag = QStringLiteral("link.LineStr:=");
inline const QString kStageTag = QStringLiteral("阶段:");
inline const QString kSupportStepTag = QStringLiteral("SupSgjd.lineStr:=JDH=");
inline const QString kTravellerLoadTag = QStringLiteral("LoadSgjd.lineStr:=JDH=");
inline const QString kTendonStressTag = QStringLiteral("yylCal.lineStr:=");
inline const QString kLeftBlockTag = QStringLiteral("ansysLBlock.LineStr:=");
inline const QString kRightBlockTag = QStringLiteral("ansysRBlock.LineStr:=");
inline const QString kAnsysPierTag = QStringLiteral("ansysPier.LineStr:=");

// "ele.LineStr:=" P(1) P(2) "pt1x=" .. "pt2z=" (the top edge's ends, 5
// decimals) "jdh1=" i "jdh2=" i + 1.
QString FormatGirderElementLine(const TOLines& segment, int i);
// "pier.LineStr:=" P(1) with the ends of line 1 (5 decimals) and the nodes
// p + n + 1, p + n + 2.
QString FormatPierElementLine(const TOLines& pier, int p, int n);

// The stage lines "阶段:" t ",," and the element numbers of the segments and
// piers cast in diagram t ("XZ=" 1), for t = 1 .. S, S the largest "SGB="
// of the stage copies; then the two closing lines S + 1 and S + 2. A stage
// that no copy carries gives its line without elements.
QStringList CreateConstructionStageLines(const TStageCollectorSets& s, double& maxTimeCount);
// The rigid links of the supports standing on the girder (support node J + k
// to the girder node under it, unless the segment says "dtjd=") and of the
// pier tops (pier node, girder node).
QStringList CreateRigidLinkLines(const TStageCollectorSets& s, int J, const QList<std::pair<int, int>>& pierLinks);
// One support step line per diagram a support ("TYP=" 0) stands in and one
// traveller load line per diagram a load stands in, each with the diagram's
// number as "SGB=". A support whose node is not in the model's support list
// is reported and left out.
QStringList CreateConstructionSupportInformation(const TStageCollectorSets& s);
// The tendons with "SGB=" the step of their first stage copy (the same
// "BJ=" within 0.0001) among `allTendons`; tendons without a copy keep theirs.
TOLinesSet GetPsbOlinesSetByConstrunctionStage(const TOLinesSet& tendons, const TOLinesSet& allTendons);

// The lines of a tendon that its profile describes: the first line alone
// for a straight top-slab tendon ("DBPSB=" 1) and for one of three lines
// whose middle line is vertical; all lines otherwise.
TOLines GetTendonProfileLines(const TOLines& tendon);
// The profile rows of a tendon named `name` over the elements b to e, with
// the straight reference rows: "NAME=" .., ",USER, 0, 0", the two reference
// rows, two "Y=" rows (w their second value) and the "Z=" rows (one per
// straight line, five per arc, and the end point).
QStringList CreateTendonProfileRows(const TOLines& tendon, const QString& name, int b, int e, double w);
// "yylCal.lineStr:=" then "<" name ">" (or "BianHao=" k when numbered), "SGB="
// and the twelve stressing items of the tendon's record.
QString FormatTendonStressLine(const TOLines& tendon, const QString& name, int k, bool numbered);

struct TModelExtractionInput
{
    TOLinesSet boxedSegments; // the girder segments in the segment frame
    TOLinesSet boxedPiers;    // the pier segments in it
    TOLinesSet pageSegments;  // all girder segments of the active page (tendon ranges)
    TStageCollectorSets sets; // girder and pier segments and kind-97 objects of all pages
    TOLinesSet tendons;       // the calculation tendons of the girder
    TOLinesSet allTendons;    // tendons of all pages (their stage copies)
    QString secondStageLoad;  // the dead-load text as typed, written as "HengZai=-" text
    TOLines frame;            // the segment frame
    int activePage = 0;       // page of the drawn model
};

struct TModelExtraction
{
    QStringList lines;
    TOLines SecOlines;        // element k: line 3 of the k-th girder segment from the left
    TStageCollectorSets sets; // as the extraction leaves them (support list, node count)
    double maxTimeCount = 0;
    bool isOldVersion = false;
    // The girder's nodes are not 1 .. n + 1: only the girder lines were written.
    bool nodeCountMismatch = false;
};

// The stage-diagram source of the Midas stream: girder, pier, support and
// link lines, the construction stages and the tendons. The node counter
// starts from 0 on every run. Stage copies of another girder (on a page of
// their own, outside the frame's width) are reported and left out. Throws
// TarvolaError without framed segments.
TModelExtraction ExtractStageDiagramModel(const TModelExtractionInput& in);

// The block lines of the ANSYS stream: for segment i of the ordered set,
// each block b of its left end section placed at stake line i and the same
// block of its right end section at stake line i + 1 (stake lines ordered by
// "lenDis="), then one line per pier. Throws TarvolaError when a segment has
// no end sections or its two ends give different numbers of blocks.
QStringList CreateAnsysBlockLines(const TOLinesSet& ordered, const TOLines& stakes, const TOLinesSet& piers);
