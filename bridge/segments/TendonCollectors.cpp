#include "segments/TendonCollectors.h"

#include "segments/SegmentNumbering.h"
#include "segments/SegmentRecords.h"

#include "builders/GirderSegments.h"
#include "frames/BoundFrames.h"
#include "frames/OlinesFrames.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "objects/GeoEquality.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "prestress/PrestressTendon.h"
#include "prestress/PsbDesignData.h"
#include "records/GEOUnit.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "select/OlinesSelect.h"
#include "stakes/StakeLine.h"

#include <algorithm>
#include <cmath>

namespace {

double Key(const TOLines& o, const char* key)
{
    return o.size() > 1 ? GetLineValue(o[1], QString::fromLatin1(key)) : 0;
}

bool IsKind(const TOLines& o, int kind) { return o.size() > 1 && o[1].LineGroupUseType == kind; }

TOlinesLimit LimitOfSet(const TOLinesSet& s)
{
    TOlinesLimit b;
    for (qsizetype i = 1; i < s.size(); ++i)
        b.Include(GetOlinesLimit(s[i]));
    return b;
}

TOLines BoxOf(const TOlinesLimit& b)
{
    const TUserDefPoint c[4] = {{b.MinX, b.MaxY}, {b.MaxX, b.MaxY}, {b.MaxX, b.MinY}, {b.MinX, b.MinY}};
    TOLines o{TLine()};
    for (int i = 0; i < 4; ++i) {
        TLine l = GetLineFromTwoPoint(c[i], c[(i + 1) % 4]);
        l.LineGroupUseType = kRectangleKind;
        o.append(l);
    }
    return o;
}

void SetScope(TOLines& t, const TOLinesSet& row)
{
    int b = 0, e = 0;
    GetPsbElementScope(b, e, t, row);
    t[1].tag1 = b;
    t[1].tag2 = e;
}

bool IsLocatingLine(const TOLines& o)
{
    if (o.size() != 2 || (o[1].LineGroupUseType != kCompoundLineKind && o[1].LineGroupUseType != kPolyLineKind))
        return false;
    return !o[1].IsArc() && std::abs(o[1].ExtractPoint(0).X - o[1].ExtractPoint(1).X) < 1e-6 &&
           std::abs(o[1].ExtractPoint(0).Y - o[1].ExtractPoint(1).Y) > 1e-6;
}

// The lines by which a tendon counts as lying in the girder: a straight
// top-slab tendon by its straight part only, since its end ticks rise above
// the deck.
TOLines InclusionLines(const TOLines& t) { return Key(t, "DBPSB=") == 1 && t.size() > 2 ? t.mid(0, 2) : t; }

} // namespace

namespace {

int ElementNumber(const TOLines& segment) { return int(RoundHalfEven(Key(segment, "dyh="))); }

// The scan of a tendon's scope over segments in their order: a segment
// whose box holds xs + 0.1 gives the first element, one holding xe − 0.1
// the last, until two have been found. `number` reads a segment's element
// number, only for a segment that holds an end.
template <typename ElementNumberOf>
void TakeScope(int& beginE, int& endE, int& hits, const TOlinesLimit& b, double xs, double xe, ElementNumberOf number)
{
    const bool begins = b.MinX < xs + 0.1 && xs + 0.1 < b.MaxX, ends = b.MinX < xe - 0.1 && xe - 0.1 < b.MaxX;
    if (!begins && !ends)
        return;
    const int e = number();
    if (begins) {
        beginE = e;
        ++hits;
    }
    if (ends) {
        endE = e;
        ++hits;
    }
}

} // namespace

void GetPsbElementScope(int& beginE, int& endE, const TOLines& psbOlines, const TOLinesSet& eleOlinesSet)
{
    beginE = endE = 0;
    if (psbOlines.size() < 2)
        return;
    const TOlinesLimit t = GetOlinesLimit(psbOlines);
    int hits = 0;
    for (qsizetype i = 1; i < eleOlinesSet.size() && hits < 2; ++i)
        TakeScope(beginE, endE, hits, GetOlinesLimit(eleOlinesSet[i]), t.MinX, t.MaxX,
                  [&] { return ElementNumber(eleOlinesSet[i]); });
}

TSegmentScopeIndex::TSegmentScopeIndex(const TOLinesSet& eleOlinesSet) : m_segments(eleOlinesSet)
{
    const qsizetype n = eleOlinesSet.size();
    m_limits.resize(size_t(std::max<qsizetype>(n, 1)));
    m_numbers.assign(size_t(std::max<qsizetype>(n, 1)), 0);
    for (qsizetype i = 1; i < n; ++i) {
        const TOLines& s = eleOlinesSet[i];
        const TOlinesLimit& b = m_limits[size_t(i)] = GetOlinesLimit(s);
        m_numbers[size_t(i)] = ElementNumber(s);
        // A box that is empty or not a number holds no point.
        if (b.MinX < b.MaxX)
            m_sweep.Add(b.MinX, 0, b.MaxX, 0, i);
    }
    // Backwards, so that the first segment of a number is the one kept.
    for (qsizetype i = n - 1; i >= 1; --i)
        if (eleOlinesSet[i].size() > 1)
            m_positions.insert(m_numbers[size_t(i)], i);
    m_sweep.Build();
}

void TSegmentScopeIndex::Scope(int& beginE, int& endE, const TOLines& psbOlines) const
{
    beginE = endE = 0;
    if (psbOlines.size() < 2)
        return;
    const TOlinesLimit t = GetOlinesLimit(psbOlines);
    const double xs = t.MinX + 0.1, xe = t.MaxX - 0.1;
    // The segments whose closed boxes hold either end, in set order.
    m_sweep.Query(xs, 0, xs, 0, 0, m_ids);
    m_sweep.Query(xe, 0, xe, 0, 0, m_more);
    m_ids.insert(m_ids.end(), m_more.begin(), m_more.end());
    std::sort(m_ids.begin(), m_ids.end());
    m_ids.erase(std::unique(m_ids.begin(), m_ids.end()), m_ids.end());
    int hits = 0;
    for (size_t k = 0; k < m_ids.size() && hits < 2; ++k) {
        const qsizetype i = m_ids[k];
        TakeScope(beginE, endE, hits, m_limits[size_t(i)], t.MinX, t.MaxX, [&] { return m_numbers[size_t(i)]; });
    }
}

qsizetype TSegmentScopeIndex::Position(int dyh) const { return m_positions.value(dyh, 0); }

TOLinesSet GetPsbOlinesSetOfRealSGB(const TOLinesSet& tendons, const TOLinesSet& stageTendons)
{
    TOLinesSet staged{TOLines()};
    for (qsizetype i = 1; i < stageTendons.size(); ++i)
        if (IsStageDiagramCopy(stageTendons[i]))
            staged.append(stageTendons[i]);
    if (staged.size() < 2)
        return {};
    TOLinesSet out = tendons;
    for (qsizetype i = 1; i < out.size(); ++i) {
        if (out[i].size() < 2)
            continue;
        for (qsizetype k = 1; k < staged.size(); ++k)
            if (Key(staged[k], "BJ=") == Key(out[i], "BJ=")) {
                SetLineValue(out[i][1], QStringLiteral("SGB="), Key(staged[k], "SGB="));
                break;
            }
    }
    return out;
}

TTendonCollection GetNeededPsbOlinesSetForConstructionCalculation(const TOLinesSet& page)
{
    TTendonCollection c;
    TOLinesSet segments{TOLines()}, tendons{TOLines()}, rects{TOLines()}, locating{TOLines()};
    for (qsizetype i = 1; i < page.size(); ++i) {
        const TOLines& o = page[i];
        if (IsKind(o, kGirderSegmentKind))
            segments.append(o);
        else if (IsKind(o, kTendonKind))
            tendons.append(o);
        else if (IsKind(o, kRectangleKind))
            rects.append(o);
        else if (IsLocatingLine(o))
            locating.append(o);
    }
    // 1. Rows by "PX=", each with its frame.
    QList<double> pxs;
    for (qsizetype i = 1; i < segments.size(); ++i)
        if (!pxs.contains(Key(segments[i], "PX=")))
            pxs << Key(segments[i], "PX=");
    std::sort(pxs.begin(), pxs.end());
    c.BeamSegOlinesSetSet = {TOLinesSet()};
    QList<TOLines> frames;
    TOLinesSet mainRow;
    for (double px : pxs) {
        TOLinesSet row{TOLines()};
        for (qsizetype i = 1; i < segments.size(); ++i)
            if (Key(segments[i], "PX=") == px)
                row.append(segments[i]);
        row = GetArrangedEleOlinesSet(row);
        c.BeamSegOlinesSetSet.append(row);
        TOLines all{TLine()};
        for (qsizetype i = 1; i < row.size(); ++i)
            all.append(row[i].mid(1));
        TOLines frame = GetOlinesEnlargedFrame(all, 0.2, 0.2);
        const TOlinesLimit first = GetOlinesLimit(row[1]);
        if (frame.size() > 1) {
            SetLineValue(frame[1], QStringLiteral("Pt1X="), first.MinX);
            SetLineValue(frame[1], QStringLiteral("Pt1Y="), first.MaxY);
            SetLineValue(frame[1], QStringLiteral("PX="), px);
        }
        frames.append(frame);
        if (px == 0)
            mainRow = row;
    }
    // 2. Without a row at 0 every girder segment is the main row.
    if (mainRow.size() < 2)
        mainRow = GetArrangedEleOlinesSet(segments);
    if (mainRow.size() < 2 || tendons.size() < 2)
        return {};
    const TOlinesLimit mb = GetOlinesLimit(mainRow[1]);
    const TUserDefPoint c0{mb.MinX, mb.MaxY};
    // 3. Internal tendons.
    const TOLines mainBox = BoxOf(LimitOfSet(mainRow));
    TOLinesSet internal{TOLines()};
    for (qsizetype i = 1; i < tendons.size(); ++i)
        if (IsOlinesInFrame(InclusionLines(tendons[i]), mainBox, false))
            internal.append(tendons[i]);
    c.CopyInPsbOlineesSet = internal.size() < 2 ? TOLinesSet() : internal;
    for (qsizetype i = 1; i < internal.size(); ++i)
        SetScope(internal[i], mainRow);
    // 5. External tendons, 6. placed by the locating lines.
    TOLinesSet external{TOLines()};
    if (locating.size() > 1) {
        TOLinesSet boxed{TOLines()};
        for (qsizetype r = 1; r < rects.size(); ++r)
            for (qsizetype i = 1; i < tendons.size(); ++i)
                if (IsOlinesInFrame(tendons[i], rects[r], false) && !IsOlinesInSet(tendons[i], internal))
                    AppendOlinesToSetIfGeometricNew(tendons[i], boxed);
        c.outPsbOlinesSet = boxed.size() < 2 ? TOLinesSet() : boxed;
        c.InPsbOlinesSet = internal.size() < 2 ? TOLinesSet() : internal;
        for (qsizetype i = 1; i < boxed.size(); ++i) {
            TOLines t = boxed[i];
            TPointsSet cross;
            for (qsizetype k = 1; k < t.size(); ++k)
                for (qsizetype l = 1; l < locating.size(); ++l)
                    for (const TUserDefPoint& p : TLineHelper::GetIntersectPoints(t[k], locating[l][1]))
                        if (std::none_of(cross.begin(), cross.end(), [&](const TUserDefPoint& q) {
                                return std::hypot(p.X - q.X, p.Y - q.Y) < 1e-6;
                            }))
                            cross.append(p);
            if (cross.size() == 2) {
                const TUserDefPoint v = cross[0];
                const TLine vertical = GetLineFromTwoPoint({v.X, v.Y - 1e4}, {v.X, v.Y + 1e4});
                double low = 1e300, high = -1e300;
                for (qsizetype s = 1; s < mainRow.size(); ++s)
                    for (const TUserDefPoint& p : TLineHelper::GetIntersectPointsWithOlines(vertical, mainRow[s])) {
                        low = std::min(low, p.Y);
                        high = std::max(high, p.Y);
                    }
                if (low <= high) {
                    const double d = std::abs(Key(t, "DisH="));
                    const TUserDefPoint target{v.X, Key(t, "DingW=") != 0 ? low + d : high - d};
                    t = MoveOlines(t, v, target);
                }
            }
            SetScope(t, mainRow);
            external.append(t);
        }
    }
    // 7. Tendons of parallel rows, moved onto the main row.
    for (qsizetype r = 0; r < frames.size(); ++r) {
        const TOLines& frame = frames[r];
        if (frame.size() < 2 || GetLineValue(frame[1], QStringLiteral("PX=")) == 0)
            continue;
        const TOLinesSet& row = c.BeamSegOlinesSetSet[r + 1];
        const TUserDefPoint from{GetLineValue(frame[1], QStringLiteral("Pt1X=")),
                                 GetLineValue(frame[1], QStringLiteral("Pt1Y="))};
        for (qsizetype i = 1; i < tendons.size(); ++i) {
            if (!IsOlinesInFrame(tendons[i], frame, true))
                continue;
            TOLines t = tendons[i];
            SetScope(t, row);
            SetLineValue(t[1], QStringLiteral("PX="), GetLineValue(frame[1], QStringLiteral("PX=")));
            SetLineValue(t[1], QStringLiteral("PID="), double(i));
            t = MoveOlines(t, from, c0);
            external.append(t);
        }
    }
    c.result = internal;
    c.result.append(external.mid(1));
    if (c.result.size() < 2)
        c.result.clear();
    return c;
}

QStringList BridgePsbOlinesSetProcessing(const TTendonCollection& tendons, const TOLines& stakeOlines,
                                         const TOLinesSet& eleSegOlinesSet, const TOLines& route)
{
    QStringList out;
    if (tendons.result.size() < 2)
        return out;
    const bool onRoute = route.size() > 1;
    const TOlinesLimit b = LimitOfSet(eleSegOlinesSet);
    const TUserDefPoint c{b.MinX, b.MaxY};
    const TLine s1 = stakeOlines.size() > 1 ? stakeOlines[1] : TLine();
    const double base = GetLineValue(s1, QStringLiteral("lich0=")) * 1000 + GetLineValue(s1, QStringLiteral("m0=")) +
                        GetLineValue(s1, QStringLiteral("lenDis="));
    for (qsizetype t = 1; t < tendons.result.size(); ++t) {
        TOLines psb = tendons.result[t];
        const TPsbData d = GetPsbDataOfOlines(psb);
        // The tendon's steel area in m²: ducts × strands per duct × the area
        // of one strand of its strand type (mm²), as in the Midas stream.
        const double area = d.gN * d.gshuN * GetStrandRealArea(TruncToInt(d.gshD)) / 1e6;
        const double pj = Key(psb, "PJ=");
        const bool straight = Key(psb, "DBPSB=") == 1;
        const bool ticked = Key(psb, "DBPSB=") == 0 && psb.size() == 4 &&
                            std::abs(psb[2].ExtractPoint(0).X - psb[2].ExtractPoint(1).X) < 1e-9;
        if (straight || ticked)
            psb = psb.mid(0, 2);
        int node = 0;
        auto write = [&](const TUserDefPoint& p, bool last) {
            double dir = 0;
            TLine stake;
            // Without a route the stake at a node is the one the blocks stand
            // at: rising to the centre line Y 0 at the node's X.
            if (onRoute)
                GetStakeLineOfOlinesAtChainage(route, dir, stake, base + (p.X - c.X), 10);
            else
                stake = GetLineFromTwoPoint({p.X, -10}, {p.X, 0});
            if (stake.lsDeleted)
                throw TarvolaError(QStringLiteral("钢束节点不在线路范围内，钢束节点无法定位"));
            const TUserDefPoint q = pj != 0 ? GetPointOfLineAtLength(stake, pj) : stake.ExtractPoint(1);
            out << FormatTendonNodeRecord(int(t), area, ++node, q.X, q.Y, p.Y - c.Y, last);
        };
        auto rounded = [](const TUserDefPoint& p) {
            return TUserDefPoint{RoundToDigits(p.X, 4), RoundToDigits(p.Y, 4)};
        };
        for (qsizetype k = 1; k < psb.size(); ++k) {
            const TLine& l = psb[k];
            if (RoundToDigits(l.r, 5) != 0) {
                const double len = GetLineLength(l);
                for (int i = 0; i < 10; ++i)
                    write(rounded(GetPointOfLineAtLength(l, len * i / 10)), false);
            } else {
                write(rounded(l.ExtractPoint(0)), false);
            }
        }
        write(rounded(psb.last().ExtractPoint(1)), true);
    }
    for (qsizetype t = 1; t < tendons.result.size(); ++t)
        out << FormatTendonStageRecord(tendons.result[t][1]);
    return out;
}
