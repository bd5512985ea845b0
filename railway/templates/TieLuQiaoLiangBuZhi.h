#pragma once
// The railway bridge layout (kind 7650, "铁路桥梁布置"): a header line with
// "QLName=", "RowCount=", "H3=", "textH=" and one hidden support record per
// abutment, pier or continuous-beam main pier (tag1 2, 1, 3) placed by
// chainage along the route centre line. From the records and the route this
// class derives the stake lines, the work line the beams follow, the
// transverse and longitudinal axes and the rail-top heights of the supports,
// the eccentricity trial of a curve, and the comprehensive calculation that
// stacks the foundation, pier-body, top-cap and beam-body templates of every
// support. Every operation is a class operation without state; failures
// throw TarvolaError with the message for the user.
#include "canvas/Canvas.h"
#include "records/PubTypes.h"

#include <QString>

inline constexpr int kQLPier = 1;
inline constexpr int kQLAbutment = 2;
inline constexpr int kQLMainPier = 3;
// Line 1 of a result object that carries its packed result set.
inline constexpr int kPackedResultTag = 88888888;

class TTLQLBuZhi
{
public:
    // The support type text of "DTLX=" and back (0 for an unknown text).
    static QString TypeText(int type);
    static int TypeOfText(const QString& text);

    // The stake line of every support position (an abutment's DK, then its
    // DK1), the work segments between consecutive work points (SumE = |E|,
    // plus |YE| with HasYE, outside the centre line) and the centre line's
    // page in PageID. Throws without a unique centre line, or for a position
    // outside the route.
    static TOLines CaculateQLWorkOLines(const TOLines& Olines, int& PageID, TOLines& StakeOlines, double Len,
                                        bool HasYE);
    // One bisector per interior position of the work segments, Len long.
    static TOLines CaculateAngleBisectorOfQLWorkOlines(const TOLines& Olines, double Len);
    // One longitudinal axis per support, in support order: an abutment's
    // runs along its own work segment, a pier's is Len long, square to its
    // transverse axis and pointing forward along the route.
    static TOLines CaculateQLZongZhouOlines(const TOLines& Olines, int& PageID, TOLines& StakeOlines,
                                            TOLines& WorkOLines, double Len, bool HasYE);
    // Writes the rail-top height keys ("GuiDingH=", "GuiDingDK=",
    // "GuiDingDK1=", "GuiDingH_Dis=") into every axis from the vertical
    // section ZDMOlines (kind 7647). Throws when the section cannot be read
    // or a support lies outside it; ZOLines is then unchanged.
    static bool CaculateHOfQLZongZhouOlines(TOLines& ZOLines, const TOLines& ZDMOlines);
    // The eccentricity trial: one chord per consecutive pair of positions,
    // "CaculateE=" of position i+1 in chord i's lineStr. Mode 1 mean, 2 the
    // smaller, otherwise the larger of the two sides at an ordinary pier.
    static TOLines CaculateE(const TOLines& Olines, int Mode);
    // The comprehensive calculation: element 1 the centre line, element 2
    // the stake lines, then one object per support with its components
    // tagged "DunFenBu=" 1..8. Templates are MBOLinesSetSet[1..4]
    // (foundation, pier body, top cap, beam body).
    static TOLinesSet CaculateQL(const TOLines& Olines, const TOlinesSetSet& MBOLinesSetSet, double H3, int& PageId);
    // Draws the layout object: its visible lines, the title and bridge name.
    static void Show7650OLines(TCanvas& TheCan, const TOLines& Olines);

    // The support records of a layout object (its hidden lines), in order.
    static TOLines SupportRecords(const TOLines& Olines);
};
