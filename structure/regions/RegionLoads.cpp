#include "regions/RegionLoads.h"

#include "regions/RegionCuts.h"

#include "loads/LoadObjects.h"
#include "loads/LoadRegions.h"
#include "sections/SectionRegions.h"

#include "frames/BoundFrames.h"
#include "kernel/CanvasDraw.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "sections/ClosedOutlines.h"
#include "sections/SectionData.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr TColor kRegionLoadColor = 255;

void Set(TLine& l, const char* key, double v) { SetLineValue(l, QString::fromLatin1(key), v); }

// Arrow count of a load piece: one per 8 pixels of width, halves to even.
int PieceArrowCount(double width)
{
    return int(std::clamp(std::nearbyint(width / ViewerLengthToUser(8)), 0.0, 10000.0));
}

// The region load's arrow, 60 pixels down from the point.
TLine DownArrow(const TUserDefPoint& c, double p)
{
    TLine arrow;
    CreateConcentratedLoadLine(GetLineFromTwoPoint(c, {c.X, c.Y - ViewerLengthToUser(60)}), arrow, p, 0);
    arrow.LineGroupUseType = kJointLoadKind;
    arrow.LineColor = kRegionLoadColor;
    return arrow;
}

TLine ReportLine(const TBoundaryLoadValues& v)
{
    TLine r;
    Set(r, "OutCal=", 1);
    Set(r, "RenQun=", v.crowd);
    Set(r, "MuBan=", v.formwork);
    Set(r, "RongZhong=", v.density);
    Set(r, "ZhengDao=", v.vibration);
    Set(r, "U1=", v.deadFactor);
    Set(r, "U2=", v.liveFactor);
    Set(r, "ZongXiangL=", v.segmentLength);
    return r;
}

// Lowered by d, marked "DEL=" 1 and with every line shown.
void PrepareRegionSection(TOLines& s, double d)
{
    s = MoveOlinesByOffset(s, 0, -d);
    for (qsizetype i = 1; i < s.size(); ++i)
        s[i].lsDeleted = false;
    if (s.size() > 1)
        Set(s[1], "DEL=", 1);
}

} // namespace

TRegionLoadResult CalculateSectionRegionLoads(const TOLinesSet& boundaries, const TOLinesSet& sections,
                                              const TBoundaryLoadValues& v, bool transverse)
{
    if (boundaries.size() - 1 < 2)
        throw TarvolaError(QStringLiteral("绘制边界线不能够少于两条"));
    if (sections.size() - 1 != 1)
        throw TarvolaError(QStringLiteral("矩形框中无截面对象,或有") + QString::number(sections.size() - 1) +
                           QStringLiteral("个截面对象,有多个截面对象时,请删除多余的截面对象，操作失败"));
    const TOLines& section = sections[1];
    const QList<double> cuts = SectionCutPositions(boundaries, section, true);

    // The copy drawn below the boundary lines; the cuts move with it.
    TUserDefPoint d0 = GetOlinesSetBottomLeftPoint(boundaries);
    d0.Y -= ViewerLengthToUser(70);
    d0.Y -= ViewerLengthToUser(10);
    const TUserDefPoint topLeft = GetOlinesTopLeftPoint(section);
    const double dx = d0.X - topLeft.X, dy = d0.Y - topLeft.Y;
    const TOLines copy = MoveOlinesByOffset(section, dx, dy);

    TRegionLoadResult result;
    const TLine reportLine = ReportLine(v);
    TOLinesSet trapezoids{TOLines()}, uniforms{TOLines()};
    double q1 = 0, qref = 0, href = 0;
    bool haveFirst = false;
    TUserDefPoint base = d0;
    for (qsizetype i = 1; i < cuts.size(); ++i) {
        const TOLines outline = CutSecOlinesBetweenVerticals(copy, cuts[i - 1] + dx, cuts[i] + dx);
        if (outline.size() < 2)
            continue;
        const double w = GetLineLength(GetOlinesTopLine(outline));
        TOLinesSet parts = SplitDoubleCellSectionOlines(outline);
        TOLines whole;
        if (parts.size() < 2) {
            whole = CreateSectionOlinesFromOutline(outline, false);
            parts = GetOlinesClosedLoops(outline);
        }
        double hL = 0, hR = 0;
        for (qsizetype k = 1; k < parts.size(); ++k) {
            double l = 0, r = 0;
            GetOlinesLeftAndRightHeight(parts[k], l, r);
            hL += l;
            hR += r;
        }
        const double at = v.segmentLength * w;
        const double live = (v.crowd + v.vibration) * at, formwork = v.formwork * at;
        const double d = i % 2 == 0 ? 1.5 : 0;

        double area = 0, g = 0;
        bool hasCentroid = false;
        TUserDefPoint c;
        if (whole.size() > 1) {
            const TSectionData data = GetSectionDataOfSecOlines(whole);
            const TUserDefPoint bl = GetOlinesBottomLeftPoint(whole);
            c = {bl.X + data.xc, bl.Y + data.secYx};
            hasCentroid = true;
            area = data.Area;
            g = RoundToDigits(v.density * v.segmentLength * area, 1);
            PrepareRegionSection(whole, d);
            result.sections.append(whole);
        } else {
            double sumY = 0;
            int count = 0;
            for (qsizetype k = 1; k < parts.size(); ++k) {
                TOLines part = CreateSectionOlinesFromOutline(parts[k], false);
                if (part.size() < 2)
                    continue;
                const TSectionData data = GetSectionDataOfSecOlines(part);
                const TUserDefPoint bl = GetOlinesBottomLeftPoint(part);
                c = {bl.X + data.xc, bl.Y + data.secYx};
                sumY += c.Y;
                ++count;
                area += data.Area;
                g = RoundToDigits(g + v.density * v.segmentLength * data.Area, 2);
                SetOlinesLineColor(kSectionColor, part);
                SetOlinesUseTypeExceptTextAndArrow(kSectionKind, part);
                PrepareRegionSection(part, d);
                result.sections.append(part);
            }
            if (count > 0) {
                c.Y = sumY / count;
                hasCentroid = true;
            }
        }
        const double p = RoundToDigits((g + formwork) * v.deadFactor + live * v.liveFactor, 2);
        result.designLoads.append(p);
        if (hasCentroid)
            result.arrows.append(CreateOlinesFromLine(DownArrow(c, p)));

        if (transverse && w > 1e-9) {
            double q = p / w;
            const bool first = !haveFirst;
            if (first) {
                q1 = q;
                haveFirst = true;
            }
            // A zero first load would leave no scale for the drawn heights:
            // the loads are then drawn at the reference height itself.
            const double scale = std::abs(q1) > 1e-12 ? 0.5 / q1 : 0.5;
            const TLine baseLine = GetLineFromTwoPoint(base, {base.X + w, base.Y});
            base.X += w;
            TOLines piece;
            if (hL == hR) {
                const double h = std::abs(q1) > 1e-12 ? q * scale : 0.5;
                q = RoundToDigits(q, 1);
                int n = PieceArrowCount(w);
                if (n <= 2)
                    n = 3;
                CreateEvenLoadOlines(baseLine, n, piece, q, h);
                if (first) {
                    qref = q;
                    href = h;
                }
                AppendOlinesToSet(piece, uniforms);
            } else {
                const auto edgeLoad = [&](double h) {
                    return RoundToDigits((v.segmentLength * h * v.density + v.formwork * v.segmentLength) *
                                                 v.deadFactor +
                                             (v.crowd + v.vibration) * v.segmentLength * v.liveFactor,
                                         1);
                };
                const double qL = edgeLoad(hL), qR = edgeLoad(hR);
                const double hl = qL * scale, hr = qR * scale;
                const TUserDefPoint s = GetLineStartPoint(baseLine), e = GetLineEndPoint(baseLine);
                TLine left = GetLineFromTwoPoint({s.X, s.Y + hl}, s);
                TLine right = GetLineFromTwoPoint({e.X, e.Y + hr}, e);
                Set(left, "p=", qL);
                Set(right, "p=", qR);
                if (first) {
                    qref = qL;
                    href = hl;
                }
                int n = PieceArrowCount(w);
                if (n < 2)
                    n = 3;
                CreateDistributedLoadOlines(left, right, n, 0, 0, piece);
                AppendOlinesToSet(piece, trapezoids);
            }
        }
        TLine r = reportLine;
        Set(r, "Area=", area);
        Set(r, "Width=", w);
        result.report.append(r);
    }

    if (transverse) {
        TOLinesSet pieces = trapezoids;
        for (qsizetype k = 1; k < uniforms.size(); ++k)
            pieces.append(uniforms[k]);
        if (pieces.size() > 1) {
            const double target =
                GetLineStartPoint(GetOlinesSetBottomLine(result.sections)).Y - ViewerLengthToUser(120);
            const double bottom = GetLineStartPoint(GetOlinesSetBottomLine(pieces)).Y;
            MoveOlinesSetByOffset(pieces, 0, target - bottom);
            TOLines load = MergeOlinesSetToOlines(pieces);
            Set(load[1], "P=", qref);
            for (qsizetype k = 1; k < load.size(); ++k) {
                if (!IsVerticalLine(load[k]) || load[k].IsArc())
                    continue;
                load[k] = GetReverseLine(load[k]);
                const double ordinate = std::abs(href) > 1e-12 ? GetLineLength(load[k]) / href * qref : qref;
                Set(load[k], "P=", RoundToDigits(ordinate, 1));
                Set(load[k], "Tag=", 1);
            }
            AppendLineToOlines(load, GetOlinesBottomLine(load));
            SetOlinesLineColor(kRegionLoadColor, load);
            SetOlinesUseTypeExceptTextAndArrow(kLineLoadKind, load);
            result.transverseLoad = load;
        }
    }
    return result;
}

TRegionLoadResult CalculateFrameRegionLoads(const TOLines& edited, const TBoundaryLoadValues& values, bool transverse)
{
    return CalculateSectionRegionLoads(FrameOrPageObjects(edited, kMultiIndicatorLineKind),
                                       FrameOrPageObjects(edited, kSectionKind), values, transverse);
}

void AppendRegionLoadsToPage(const TRegionLoadResult& r, const TBoundaryLoadValues& values,
                             const TOLinesSet& remembering, bool transverse)
{
    const TPageStoreRollback keepPage;
    for (qsizetype i = 1; i < r.sections.size(); ++i)
        AppendOlinesToMylines(r.sections[i]);
    if (transverse) {
        if (r.transverseLoad.size() > 1)
            AppendOlinesToMylines(r.transverseLoad);
    } else {
        for (qsizetype i = 1; i < r.arrows.size(); ++i)
            AppendOlinesToMylines(r.arrows[i]);
    }
    TOLinesSet marked = remembering;
    for (qsizetype i = 1; i < marked.size(); ++i)
        if (marked[i].size() > 1)
            WriteBoundaryLoadValues(marked[i][1], values);
    DeleteOlinesSetFromMylines(remembering);
    AppendOlinesSetToMylines(marked);
}
