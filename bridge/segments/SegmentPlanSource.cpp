#include "segments/SegmentPlanSource.h"

#include "segments/SegmentNumbering.h"
#include "segments/SegmentRecords.h"
#include "segments/StageCollectors.h"
#include "segments/TendonCollectors.h"

#include "analysis/FrameResults.h"
#include "builders/GirderSegments.h"
#include "kernel/LineConstruct.h"
#include "lines/OlinesSorting.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "records/CalcWarnings.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "roaddesign/OlinesLength.h"
#include "segments/StagePlan.h"
#include "tables/OlinesTables.h"
#include "stakes/StakeLine.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

double Key(const TOLines& o, const char* key)
{
    return o.size() > 1 ? GetLineValue(o[1], QString::fromLatin1(key)) : 0;
}

int IntKey(const TOLines& o, const char* key) { return int(RoundHalfEven(Key(o, key))); }

QString N(double v) { return FloatToStr(v == 0 ? 0.0 : v); }

QString R5(double v) { return N(RoundToDigits(v, 5)); }

double TopMiddleX(const TOLines& o)
{
    const TLine top = GetOlinesTopLine(o);
    return (top.ExtractPoint(0).X + top.ExtractPoint(1).X) / 2;
}

double RouteStart(const TOLines& route)
{
    return route.size() > 1
               ? GetLineValue(route[1], QStringLiteral("lich0=")) * 1000 + GetLineValue(route[1], QStringLiteral("m0="))
               : 0;
}

// The cells of row r of a table from column 1 on, without the empty ones.
QStringList RowCells(const TStringGridData& g, int r)
{
    QStringList cells;
    for (int c = 1; c < g.ColCount(); ++c) {
        const QString t = g.Cells(c, r).trimmed();
        if (!t.isEmpty() && t != u"0")
            cells << t;
    }
    return cells;
}

int ElementNumber(const QString& cell)
{
    bool ok = false;
    const int v = cell.toInt(&ok);
    if (!ok)
        throw TarvolaError(QStringLiteral("'%1' 不是有效的整数值").arg(cell));
    return v;
}

} // namespace

TOLines GetEleSegOlinesByElementNumer(int dyh, const TOLinesSet& EleSegOlinesSet)
{
    for (qsizetype i = 1; i < EleSegOlinesSet.size(); ++i)
        if (EleSegOlinesSet[i].size() > 1 && Key(EleSegOlinesSet[i], "dyh=") == dyh)
            return EleSegOlinesSet[i];
    return {};
}

TOLinesSet GetModifiedEleSegOlinesSetForGualan(TOLinesSet eleSegOlinesSet)
{
    QList<double> closures;
    for (qsizetype i = 1; i < eleSegOlinesSet.size(); ++i)
        if (eleSegOlinesSet[i].size() > 1 && IntKey(eleSegOlinesSet[i], "HLD=") == 2)
            closures << TopMiddleX(eleSegOlinesSet[i]);
    std::sort(closures.begin(), closures.end());
    for (qsizetype i = 1; i < eleSegOlinesSet.size(); ++i) {
        TOLines& o = eleSegOlinesSet[i];
        if (o.size() < 3)
            continue;
        const double d = GetLineValue(o[1], QStringLiteral("d14=")), r = GetLineValue(o[2], QStringLiteral("r14="));
        if (d > r) {
            SetLineValue(o[1], QStringLiteral("GL="), 1);
        } else if (r > d) {
            SetLineValue(o[1], QStringLiteral("GL="), 0);
        } else {
            // Equal ends: the free end faces the nearer closure of the span
            // the segment lies in.
            const double m = TopMiddleX(o);
            for (qsizetype k = 0; k + 1 < closures.size(); ++k) {
                const double mL = closures[k], mR = closures[k + 1];
                if (m < mL || m > mR)
                    continue;
                if (mR - m < m - mL)
                    SetLineValue(o[1], QStringLiteral("GL="), 1);
                else if (mR - m > m - mL)
                    SetLineValue(o[1], QStringLiteral("GL="), 0);
                break;
            }
        }
    }
    return eleSegOlinesSet;
}

TUserDefPoint GetPointOfCs1605OlinesIsConsideried(const TUserDefPoint& OrgPt, const TUserDefPoint& pt1,
                                                  double stakeDis0, double& dirAng, const TOLines& cs1605Olines)
{
    if (cs1605Olines.size() < 2)
        return {pt1.X, 0};
    const double length = stakeDis0 + (pt1.X - OrgPt.X) - RouteStart(cs1605Olines);
    const TUserDefPoint p = GetPointOfOlinesAtLength(cs1605Olines, length);
    // The stake line stands square to the route, on its left.
    double dir = 0;
    TLine stake;
    CreateStakeLineAtPoint(p, cs1605Olines, dir, 10, stake);
    dirAng = std::fmod((dir - std::numbers::pi / 2) * 180 / std::numbers::pi + 720, 360);
    return p;
}

TPlanObjectExtraction ExtractPlanObjectModel(const TPlanObjectExtractionInput& in)
{
    TPlanObjectExtraction r;
    TOLinesSet ordered = GetArrangedEleOlinesSet(in.boxedSegments);
    if (ordered.size() < 2)
        throw TarvolaError(QStringLiteral("请用矩形对象框选计算模型，操作失败!"));
    const int n = int(ordered.size() - 1);
    TOLinesSet plans{TOLines()};
    for (qsizetype i = 1; i < in.boxedPlans.size(); ++i)
        if (in.boxedPlans[i].size() > 1)
            plans.append(in.boxedPlans[i]);
    if (plans.size() != 2)
        throw TarvolaError(QStringLiteral("框选了或者没有多个荷载规划对象，操作失败！"));

    // The plan names the kind-97 objects "约束=" 1, 2, ... from the left;
    // of these only the restraints are supports.
    const TOLinesSet named = GetArrangedOlinesSetFromLeft(in.boxedNodes);
    TStageCollectorSets& s = r.sets;
    s.AllBeamOlinesSet = ordered;
    s.AllPierOlinesSet = in.boxedPiers;
    s.savedAllSupOlinesSet = {TOLines()};
    for (qsizetype i = 1; i < named.size(); ++i)
        if (named[i].size() > 1 && IntKey(named[i], "TYP=") == 0)
            s.savedAllSupOlinesSet.append(named[i]);
    s.bridgeJointCount = 0;

    // The tables with the column counts the object keeps, cells from row 1
    // and column 1 on.
    TStagePlan plan;
    for (int t = 1; t <= 4; ++t) {
        int cols = 0;
        TryTruncToInt(GetLineValue(plans[1][1], QStringLiteral("d%1=").arg(t + 1)), cols);
        plan.Grid[t].SetColCount(std::clamp(cols, 0, kMaxStageCount));
        LoadStringGridFromOlines(plans[1], plan.Grid[t], t);
    }
    const int S = std::max(0, plan.Grid[1].RowCount() - 1);

    // The segments and piers of every stage.
    r.AllBeamOlinesSet = r.AllPierOlinesSet = {TOLines()};
    for (int st = 1; st <= S; ++st) {
        for (qsizetype p = 1; p < in.boxedPiers.size(); ++p) {
            TOLines c = in.boxedPiers[p];
            if (c.size() < 2)
                continue;
            SetLineValue(c[1], QStringLiteral("SGB="), st);
            r.AllPierOlinesSet.append(c);
        }
        for (const QString& cell : RowCells(plan.Grid[1], st)) {
            TOLines c = GetEleSegOlinesByElementNumer(ElementNumber(cell), ordered);
            if (c.size() < 2)
                continue;
            SetLineValue(c[1], QStringLiteral("SGB="), st);
            r.AllBeamOlinesSet.append(c);
        }
    }

    // Traveller loads at the free cantilever ends of table 4.
    ordered = GetModifiedEleSegOlinesSetForGualan(ordered);
    TOLinesSet loads{TOLines()};
    for (int st = 1; st <= S; ++st)
        for (const QString& cell : RowCells(plan.Grid[4], st)) {
            const int d = ElementNumber(cell);
            const TOLines seg = GetEleSegOlinesByElementNumer(d, ordered);
            if (seg.size() < 2) {
                CalcWarning(QStringLiteral("挂篮荷载规划的第%1施工阶段中没有%2号单元节段，已略过!").arg(st).arg(d));
                continue;
            }
            const bool right = IntKey(seg, "GL=") == 1;
            const TLine top = GetOlinesTopLine(seg);
            const TUserDefPoint c = top.ExtractPoint(right ? 1 : 0);
            TLine l = GetLineFromTwoPoint({c.X, c.Y + 6}, c);
            l.LineGroupUseType = kSpaceNodeKind;
            SetLineValue(l, QStringLiteral("jdh="), right ? d + 1 : d);
            SetLineValue(l, QStringLiteral("p5="), right ? in.guaLan2 : -in.guaLan2);
            SetLineValue(l, QStringLiteral("SGB="), st);
            SetLineValue(l, QStringLiteral("TYP="), 1);
            SetLineValue(l, QStringLiteral("p3="), -in.guaLan1);
            SetLineValue(l, QStringLiteral("WC="), 2);
            loads.append({TLine(), l});
        }

    // The route moved so that the girder's start lies at the typed chainage.
    const TUserDefPoint org = GetOlinesTopLine(ordered[1]).ExtractPoint(0);
    TOLines route;
    if (in.route.size() > 1)
        route = MoveOlines(in.route, GetPointOfOlinesAtLength(in.route, in.stakD - RouteStart(in.route)), org);
    auto plan2d = [&](const TUserDefPoint& p, double& dir) {
        return GetPointOfCs1605OlinesIsConsideried(org, p, in.stakD, dir, route);
    };

    r.SecOlines = {TLine()};
    for (int i = 1; i <= n; ++i) {
        const TOLines& seg = ordered[i];
        const TLine top = GetOlinesTopLine(seg);
        const TUserDefPoint a = top.ExtractPoint(0), b = top.ExtractPoint(1);
        double dir = 0;
        const TUserDefPoint A = plan2d(a, dir), B = plan2d(b, dir);
        QString line = kGirderElementTag + WholeLineText(seg[1]) +
                       (seg.size() > 2 ? WholeLineText(seg[2]) : QString()) + QStringLiteral("pt1x=") + R5(A.X) +
                       QStringLiteral("pt1y=") + R5(A.Y) + QStringLiteral("pt1z=") + N(a.Y) + QStringLiteral("pt2z=") +
                       N(b.Y) + QStringLiteral("pt2x=") + R5(B.X) + QStringLiteral("pt2y=") + R5(B.Y) +
                       QStringLiteral("jdh1=") + QString::number(i) + QStringLiteral("jdh2=") + QString::number(i + 1);
        if (i == 1)
            line += QStringLiteral("HengZai=-") + in.secondStageLoad;
        r.lines << line;
        s.bridgeJointCount = std::max(s.bridgeJointCount, IntKey(seg, "jdh2="));
        r.SecOlines.append(seg.size() > 3 ? seg[3] : TLine());
    }
    if (s.bridgeJointCount != n + 1) {
        r.nodeCountMismatch = true;
        return r;
    }

    QList<std::pair<int, int>> pierLinks;
    for (qsizetype p = 1; p < in.boxedPiers.size(); ++p) {
        const TOLines& pier = in.boxedPiers[p];
        if (pier.size() < 2)
            continue;
        const TUserDefPoint a = RoundPoint(pier[1].ExtractPoint(0), 5), b = RoundPoint(pier[1].ExtractPoint(1), 5);
        double dir = 0, unused = 0;
        const TUserDefPoint A = plan2d(a, dir), B = plan2d(b, unused);
        r.lines << kPierElementTag + WholeLineText(pier[1]) + QStringLiteral("pt1x=") + N(A.X) +
                       QStringLiteral("pt1y=") + N(A.Y) + QStringLiteral("pt1z=") + N(a.Y) + QStringLiteral("pt2z=") +
                       N(b.Y) + QStringLiteral("Dir=") + N(dir) + QStringLiteral("pt2x=") + N(B.X) +
                       QStringLiteral("pt2y=") + N(B.Y) + QStringLiteral("jdh1=") + QString::number(p + n + 1) +
                       QStringLiteral("jdh2=") + QString::number(p + n + 2);
        s.bridgeJointCount = std::max(s.bridgeJointCount, IntKey(pier, "jdh2="));
        const int g = GetBeamOlinesJointPointItemIndex(a, ordered);
        if (g != -100)
            pierLinks.append({IntKey(pier, "jdh1="), g});
    }

    const int J = s.bridgeJointCount;
    for (qsizetype k = 1; k < s.savedAllSupOlinesSet.size(); ++k) {
        const TUserDefPoint p = GetSupportPointOfOlines(s.savedAllSupOlinesSet[k]);
        double dir = 0;
        const TUserDefPoint P = plan2d(p, dir);
        r.lines << kSupportNodeTag + QStringLiteral("pox=") + N(P.X) + QStringLiteral("poy=") + N(P.Y) +
                       QStringLiteral("jdh=") + QString::number(J + int(k)) + QStringLiteral("poz=") + N(p.Y);
    }
    r.lines << CreateRigidLinkLines(s, J, pierLinks);

    // Stages: the segments of table 1, in stage 1 also every pier.
    for (int st = 1; st <= S; ++st) {
        QString line = kStageTag + QString::number(st) + QStringLiteral(",,");
        for (const QString& cell : RowCells(plan.Grid[1], st))
            line += QString::number(ElementNumber(cell)) + u' ';
        if (st == 1)
            for (qsizetype p = 1; p < in.boxedPiers.size(); ++p)
                if (const int d = TruncToInt(Key(in.boxedPiers[p], "dyh=")); in.boxedPiers[p].size() > 1 && d != 0)
                    line += QString::number(d) + u' ';
        r.lines << line;
    }
    r.lines << kStageTag + QString::number(S + 1) + QStringLiteral(",,");
    r.lines << kStageTag + QString::number(S + 2) + QStringLiteral(",,");
    r.maxTimeCount = S;

    // Support steps of table 3, by the names the plan gave.
    for (int st = 1; st <= S; ++st)
        for (const QString& cell : RowCells(plan.Grid[3], st)) {
            TLine c;
            c.lineStr = cell;
            const int k = TruncToInt(GetLineValue(c, QStringLiteral("约束=")));
            TOLines sup = k >= 1 && k < named.size() ? named[k] : TOLines();
            const int node = sup.size() > 1 && IntKey(sup, "TYP=") == 0 ? GetSupportJointItemIndex(s, sup) : 0;
            if (node == 0) {
                CalcWarning(QStringLiteral("节点约束规划的第%1施工阶段中没有约束%2，已略过!").arg(st).arg(k));
                continue;
            }
            SetLineValue(sup[1], QStringLiteral("SGB="), st);
            r.lines << kSupportStepTag + QString::number(node) + WholeLineText(sup[1]);
        }
    // Traveller loads of every stage, each with its step.
    for (qsizetype i = 1; i < loads.size(); ++i)
        r.lines << kTravellerLoadTag + QString::number(IntKey(loads[i], "jdh=")) + WholeLineText(loads[i][1]);

    // Tendons of table 2, in the table's order, each with its stage.
    TOLinesSet staged{TOLines()};
    for (int st = 1; st <= S; ++st)
        for (const QString& cell : RowCells(plan.Grid[2], st)) {
            qsizetype k = 1;
            while (k < in.tendons.size() &&
                   (in.tendons[k].size() < 2 || GetLineAngleBracketText(in.tendons[k][1]) != cell))
                ++k;
            if (k >= in.tendons.size()) {
                CalcWarning(QStringLiteral("预应力钢束规划的第%1施工阶段中没有钢束%2，已略过!").arg(st).arg(cell));
                continue;
            }
            TOLines t = in.tendons[k];
            SetLineValue(t[1], QStringLiteral("SGB="), st);
            staged.append(t);
        }
    for (qsizetype k = 1; k < staged.size(); ++k) {
        TOLines t = staged[k];
        int b = t[1].tag1, e = t[1].tag2;
        if (b == 0 || e == 0)
            GetPsbElementScope(b, e, t, ordered);
        const QString name = GetLineAngleBracketText(t[1]);
        if (b == 0 || e == 0) {
            CalcWarning(QStringLiteral("钢束%1不在主梁节段范围内，未写入命令流!").arg(name));
            staged.remove(k--);
            continue;
        }
        if (route.size() > 1 && b >= 1 && b <= n) {
            // Measured from the I end of its first element.
            const TUserDefPoint o = GetOlinesTopLine(ordered[b]).ExtractPoint(0);
            t = MoveOlinesByOffset(t, -o.X, -o.Y);
        }
        QStringList rows = CreateTendonProfileRows(t, name, b, e, Key(t, "PX="));
        if (route.size() > 1 && rows.size() > 3) {
            rows[2] = QStringLiteral("ELEMENT, END-I,") + QString::number(b) + QStringLiteral(",I-J");
            rows[3] = QStringLiteral("0, YES, 0, 0");
        }
        r.lines << rows;
    }
    for (qsizetype k = 1; k < staged.size(); ++k)
        r.lines << FormatTendonStageRecord(staged[k][1]);
    for (qsizetype k = 1; k < staged.size(); ++k)
        r.lines << FormatTendonStressLine(staged[k], GetLineAngleBracketText(staged[k][1]), int(k), false);
    r.isOldVersion = false;
    return r;
}
