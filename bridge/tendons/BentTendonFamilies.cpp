#include "BentTendonFamilies.h"

#include "builders/GirderSegments.h"
#include "kernel/LineConstruct.h"
#include "lines/OlinesIntersections.h"
#include "objects/GeoObjects.h"
#include "records/GEOUnit.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "segments/SegmentTendonLayouts.h"
#include "tendons/BottomSlabTendon.h"
#include "tendons/LeadLineTendon.h"

// Its own text: a global initialised from another unit's global may read it
// before that one is constructed.
const QString kMsgBentTendonTooFewSegments =
    QStringLiteral("选择的底板钢束对象没有布置在单元节段中，不能修改钢束布置参数！");

namespace {

TLine Lead(const TUserDefPoint& a, const TUserDefPoint& b, double r1, double r2)
{
    TLine l = GetLineFromTwoPoint(a, b);
    SetLineValue(l, QStringLiteral("r1="), r1);
    SetLineValue(l, QStringLiteral("r2="), r2);
    return l;
}

TUserDefPoint Moved(const TUserDefPoint& p, double dx, double dy) { return {p.X + dx, p.Y + dy}; }

// The chain of lead lines; a leftward line is refused before the fillets
// are tried, as the form reports it first.
TOLines ChainOf(const TOLines& lead)
{
    if (!isCanPsbOlines(lead))
        throw TarvolaError(kMsgBottomTendonUnreasonable);
    TOLines chain = BuildTendonChain(lead);
    if (!isCanPsbOlines(chain))
        throw TarvolaError(kMsgBottomTendonUnreasonable);
    return chain;
}

TOLinesSet Ordered(const TOLinesSet& crossed)
{
    TOLinesSet ordered = crossed.size() > 1 ? GetArrangedEleOlinesSet(crossed) : TOLinesSet{TOLines()};
    if (ordered.size() < 3)
        throw TarvolaError(kMsgBentTendonTooFewSegments);
    return ordered;
}

bool Crosses(const TLine& line, const TOLines& segment)
{
    TPointsSet pts;
    GetLineOlinesCrossPoints(line, segment, pts);
    return pts.size() > 1; // element 0 is the placeholder
}

} // namespace

TOLines BuildNegativeMomentTendonChain(const TLine& reference, double previousZ1, const TNegativeMomentTendonParams& p)
{
    const TUserDefPoint mid = GetLineMiddlePoint(reference);
    const TUserDefPoint M{mid.X, mid.Y + previousZ1 - p.Z1};
    const TUserDefPoint a{M.X - p.X1 - p.X2, M.Y - p.Z2}, b{M.X - p.X1, M.Y}, c{M.X + p.X1, M.Y},
        d{M.X + p.X1 + p.X2, M.Y - p.Z2};
    // The left leg carries R1 at both ends, as the run does; the anchor end
    // has no corner, so only the two corners of the run are rounded.
    return ChainOf({TLine(), Lead(a, b, p.R1, p.R1), Lead(b, c, p.R1, p.R1), Lead(c, d, p.R1, 0)});
}

TUserDefPoint GetSegmentTopCorner(const TOLines& segment, bool left)
{
    const TOlinesLimit box = GetOlinesLimit(segment);
    const double x = left ? box.MinX : box.MaxX;
    const TLine edge = GetLineFromTwoPoint({x, box.MinY - 1}, {x, box.MaxY + 1});
    TPointsSet pts;
    GetLineOlinesCrossPoints(edge, segment, pts);
    TUserDefPoint best{x, box.MaxY};
    bool found = false;
    for (qsizetype i = 1; i < pts.size(); ++i)
        if (!found || pts[i].Y > best.Y) {
            best = pts[i];
            found = true;
        }
    return best;
}

TOLines BuildBentUpTendonChain(const TOLinesSet& orderedSegments, const TBentUpTendonParams& p)
{
    if (orderedSegments.size() < 3)
        throw TarvolaError(kMsgBentTendonTooFewSegments);
    const TUserDefPoint TL = GetSegmentTopCorner(orderedSegments[1], true);
    const TUserDefPoint TR = GetSegmentTopCorner(orderedSegments.last(), false);
    const TUserDefPoint A = Moved(TL, p.LW1, -p.LH1), B = Moved(A, p.LW2, -p.LH2), C = Moved(B, p.midW, 0),
                        D = Moved(TR, -p.RW1, -p.RH1);
    return ChainOf({TLine(), Lead(A, B, 0, p.R), Lead(B, C, p.R, p.R), Lead(C, D, p.R, 0)});
}

TOLines BuildOtherTendonChain(const TOLinesSet& orderedSegments, const TOtherTendonParams& p)
{
    if (orderedSegments.size() < 3)
        throw TarvolaError(kMsgBentTendonTooFewSegments);
    const TUserDefPoint TL = GetSegmentTopCorner(orderedSegments[1], true);
    const TUserDefPoint TR = GetSegmentTopCorner(orderedSegments.last(), false);
    const TUserDefPoint A = Moved(TL, p.LW1, -(p.LH1 + p.LH2)), B = Moved(A, p.LW2, p.LH2), C = Moved(B, p.midW, 0),
                        D = Moved(TR, -p.RW1, -(p.LH1 + p.RH1));
    return ChainOf({TLine(), Lead(A, B, 0, p.R), Lead(B, C, p.R, p.R1), Lead(C, D, p.R1, 0)});
}

TOLinesSet GetSegmentsCrossedByTendon(const TOLines& tendon, const TOLinesSet& segments)
{
    TOLinesSet crossed{TOLines()};
    for (qsizetype s = 1; s < segments.size(); ++s) {
        if (segments[s].size() < 2)
            continue;
        for (qsizetype i = 1; i < tendon.size(); ++i)
            if (Crosses(tendon[i], segments[s])) {
                crossed.append(segments[s]);
                break;
            }
    }
    return Ordered(crossed);
}

TOLinesSet GetSegmentsUnderTendonTopChord(const TOLines& tendon, const TOLinesSet& segments)
{
    TOLinesSet crossed{TOLines()};
    if (tendon.size() > 1) {
        const TOlinesLimit box = GetOlinesLimit(tendon);
        const TLine chord = GetLineFromTwoPoint({box.MinX + 0.1, box.MaxY}, {box.MaxX - 0.1, box.MaxY});
        for (qsizetype s = 1; s < segments.size(); ++s)
            if (segments[s].size() > 1 && Crosses(chord, segments[s]))
                crossed.append(segments[s]);
    }
    return Ordered(crossed);
}
