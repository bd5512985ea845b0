#include "segments/SegmentExtraction.h"

#include "segments/SegmentEndSections.h"
#include "segments/SegmentNumbering.h"
#include "segments/SegmentRecords.h"
#include "segments/SegmentStakes.h"
#include "segments/TendonCollectors.h"

#include "analysis/FrameResults.h"
#include "builders/GirderSegments.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "prestress/PrestressTendon.h"
#include "records/CalcWarnings.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "sections/SectionRegions.h"
#include "setout/StakeBatch.h"

#include <algorithm>
#include <cmath>

namespace {

double Key(const TOLines& o, const char* key)
{
    return o.size() > 1 ? GetLineValue(o[1], QString::fromLatin1(key)) : 0;
}

int IntKey(const TOLines& o, const char* key) { return int(RoundHalfEven(Key(o, key))); }

int Page(const TOLines& o) { return o.isEmpty() ? 0 : o[0].ControlValue; }

QString N(double v) { return FloatToStr(v); }

QString Item(const char* key, double v) { return QString::fromLatin1(key) + FloatToStr(v); }

QString R5(double v) { return FloatToStr(RoundToDigits(v, 5)); }

TUserDefPoint TopLeft(const TOLines& o)
{
    const TOlinesLimit b = GetOlinesLimit(o);
    return {b.MinX, b.MaxY};
}

// The objects of the model's girder: those of the model's page and the
// stage copies drawn under its frame (the diagrams keep the model's X).
// Pages of copies left out are added to `foreign`.
TOLinesSet OfThisGirder(const TOLinesSet& s, const TOlinesLimit& frame, int activePage, QList<int>& foreign)
{
    if (s.size() < 2)
        return s;
    TOLinesSet out{s[0]};
    for (qsizetype i = 1; i < s.size(); ++i) {
        const TOLines& o = s[i];
        if (o.size() < 2)
            continue;
        const TOlinesLimit b = GetOlinesLimit(o);
        const double mid = (b.MinX + b.MaxX) / 2;
        if (Page(o) == activePage || (mid >= frame.MinX - 1e-6 && mid <= frame.MaxX + 1e-6)) {
            out.append(o);
            continue;
        }
        if (IsStageDiagramCopy(o) && !foreign.contains(Page(o)))
            foreign << Page(o);
    }
    return out;
}

QString TendonName(const TOLines& t) { return t.size() > 1 ? GetLineAngleBracketText(t[1]) : QString(); }

} // namespace

QString FormatGirderElementLine(const TOLines& segment, int i)
{
    const TLine top = GetOlinesTopLine(segment);
    const TUserDefPoint a = top.ExtractPoint(0), b = top.ExtractPoint(1);
    return kGirderElementTag + WholeLineText(segment[1]) +
           (segment.size() > 2 ? WholeLineText(segment[2]) : QString()) + QStringLiteral("pt1x=") + R5(a.X) +
           QStringLiteral("pt1z=") + R5(a.Y) + QStringLiteral("pt2x=") + R5(b.X) + QStringLiteral("pt2z=") + R5(b.Y) +
           QStringLiteral("jdh1=") + QString::number(i) + QStringLiteral("jdh2=") + QString::number(i + 1);
}

QString FormatPierElementLine(const TOLines& pier, int p, int n)
{
    const TUserDefPoint a = pier[1].ExtractPoint(0), b = pier[1].ExtractPoint(1);
    return kPierElementTag + WholeLineText(pier[1]) + QStringLiteral("pt1x=") + R5(a.X) + QStringLiteral("pt1z=") +
           R5(a.Y) + QStringLiteral("pt2x=") + R5(b.X) + QStringLiteral("pt2z=") + R5(b.Y) + QStringLiteral("jdh1=") +
           QString::number(p + n + 1) + QStringLiteral("jdh2=") + QString::number(p + n + 2);
}

QStringList CreateConstructionStageLines(const TStageCollectorSets& s, double& maxTimeCount)
{
    TOLinesSet all{TOLines()};
    for (const TOLinesSet* set : {&s.AllBeamOlinesSet, &s.AllPierOlinesSet})
        for (qsizetype i = 1; i < set->size(); ++i)
            if ((*set)[i].size() > 1 && IsStageDiagramCopy((*set)[i]))
                all.append((*set)[i]);
    maxTimeCount = 0;
    for (qsizetype i = 1; i < all.size(); ++i)
        maxTimeCount = std::max(maxTimeCount, Key(all[i], "SGB="));
    const int S = int(RoundHalfEven(maxTimeCount));
    QStringList out;
    // Each stage lists the copies of its own diagram, so a diagram number no
    // copy carries gives an empty stage instead of shifting the later ones.
    for (int t = 1; t <= S; ++t) {
        QString line = kStageTag + QString::number(t) + QStringLiteral(",,");
        for (qsizetype i = 1; i < all.size(); ++i)
            if (std::abs(Key(all[i], "SGB=") - t) < 0.001 && std::abs(Key(all[i], "XZ=") - 1) < 0.001)
                line += N(Key(all[i], "dyh=")) + u' ';
        out << line;
    }
    out << kStageTag + QString::number(S + 1) + QStringLiteral(",,");
    out << kStageTag + QString::number(S + 2) + QStringLiteral(",,");
    return out;
}

QStringList CreateConstructionSupportInformation(const TStageCollectorSets& s)
{
    QStringList out;
    auto moveOntoModel = [&](TOLines& o, const TOLines& copy, int dyh) {
        TOLines model;
        GetOriginalBeamOrPierSegOlines(s, model, dyh);
        if (model.size() > 1)
            o = MoveOlines(o, TopLeft(copy), TopLeft(model));
    };
    for (qsizetype i = 1; i < s.allPageSupOlinesSet.size(); ++i) {
        const TOLines& o = s.allPageSupOlinesSet[i];
        if (o.size() < 2)
            continue;
        int dyh = 0, jdh = 0;
        TOLines copy;
        if (IntKey(o, "TYP=") == 0) {
            GetConstructionSegOlinesOfSupportOlinesIsOn(s, o, dyh, copy, jdh);
            if (copy.size() < 2 || !(Key(copy, "SGB=") > 0) || !IsStageDiagramCopy(copy))
                continue;
            TOLines c = o;
            SetLineValue(c[1], QStringLiteral("jdh="), jdh);
            moveOntoModel(c, copy, dyh);
            const int node = GetSupportJointItemIndex(s, c);
            if (node == 0) {
                // A constraint on node 0 would fix a node that does not exist.
                CalcWarning(
                    QStringLiteral("第%1施工阶段的约束不在模型的约束节点上，未写入该约束!").arg(N(Key(copy, "SGB="))));
                continue;
            }
            SetLineValue(c[1], QStringLiteral("SGB="), Key(copy, "SGB="));
            out << kSupportStepTag + QString::number(node) + WholeLineText(c[1]);
        } else if (IntKey(o, "TYP=") == 1) {
            GetConstructionSegOlinesOfLoadOlinesIsOn(s, o, dyh, copy, jdh);
            if (copy.size() < 2 || !IsStageDiagramCopy(copy))
                continue;
            TOLines c = o;
            SetLineValue(c[1], QStringLiteral("jdh="), jdh);
            moveOntoModel(c, copy, dyh);
            SetLineValue(c[1], QStringLiteral("SGB="), Key(copy, "SGB="));
            out << kTravellerLoadTag + QString::number(jdh) + WholeLineText(c[1]);
        }
    }
    return out;
}

TOLinesSet GetPsbOlinesSetByConstrunctionStage(const TOLinesSet& tendons, const TOLinesSet& allTendons)
{
    TOLinesSet copies{TOLines()};
    for (qsizetype i = 1; i < allTendons.size(); ++i)
        if (Key(allTendons[i], "SGB=") > 0 && IsStageDiagramCopy(allTendons[i]))
            copies.append(allTendons[i]);
    TOLinesSet out = tendons;
    for (qsizetype i = 1; i < out.size(); ++i) {
        if (out[i].size() < 2)
            continue;
        for (qsizetype k = 1; k < copies.size(); ++k)
            if (std::abs(Key(copies[k], "BJ=") - Key(out[i], "BJ=")) < 0.0001) {
                SetLineValue(out[i][1], QStringLiteral("SGB="), Key(copies[k], "SGB="));
                break;
            }
    }
    return out;
}

TOLines GetTendonProfileLines(const TOLines& tendon)
{
    if (tendon.size() < 2)
        return tendon;
    const int dbpsb = IntKey(tendon, "DBPSB=");
    if (dbpsb == 1 || (dbpsb == 0 && tendon.size() == 4 && IsVerticalLine(tendon[2])))
        return tendon.mid(0, 2);
    return tendon;
}

QStringList CreateTendonProfileRows(const TOLines& tendon, const QString& name, int b, int e, double w)
{
    const TPsbData d = GetPsbDataOfOlines(tendon);
    const TOLines lines = GetTendonProfileLines(tendon);
    QStringList out;
    out << QStringLiteral("NAME=") + name + u',' + N(d.gN) + QChar(0x00D7) + N(d.gshuN) + u',' + QString::number(b) +
               QStringLiteral("to") + QString::number(e) + QStringLiteral(", 0, 0, ROUND, 2D");
    out << QStringLiteral(",USER, 0, 0");
    out << QStringLiteral("STRAIGHT, 0, 0, 0, X, 0, 0");
    out << QStringLiteral("0, YES, Y, 0");
    if (lines.size() < 2)
        return out;
    const QString tail = QStringLiteral(",NO,0,0,NONE,,,");
    out << QStringLiteral("Y=") + N(RoundToDigits(lines[1].ExtractPoint(0).X, 4)) + u',' + N(w) + tail;
    out << QStringLiteral("Y=") + N(RoundToDigits(lines.last().ExtractPoint(1).X, 4)) + u',' + N(w) + tail;
    auto z = [&](const TUserDefPoint& p) {
        out << QStringLiteral("Z=") + N(RoundToDigits(p.X, 4)) + u',' + N(RoundToDigits(p.Y, 4)) + tail;
    };
    for (qsizetype k = 1; k < lines.size(); ++k) {
        const TLine& l = lines[k];
        if (RoundToDigits(l.r, 5) != 0) {
            const double len = GetLineLength(l);
            for (int i = 0; i < 5; ++i)
                z(GetPointOfLineAtLength(l, len * i / 5));
        } else {
            z(l.ExtractPoint(0));
        }
    }
    z(lines.last().ExtractPoint(1));
    return out;
}

QString FormatTendonStressLine(const TOLines& tendon, const QString& name, int k, bool numbered)
{
    const TPsbData d = GetPsbDataOfOlines(tendon);
    QString line = kTendonStressTag;
    line += numbered ? QStringLiteral("BianHao=") + QString::number(k) : u'<' + name + u'>';
    line += Item("SGB=", Key(tendon, "SGB=")) + Item(PsbKey::mozu, d.mozu) + Item(PsbKey::pianCha, d.pianCha) +
            Item(PsbKey::sChi, d.sChi) + Item(PsbKey::psbClass, d.psbClass) + Item(PsbKey::tubeClass, d.tubeClass) +
            Item(PsbKey::gN, d.gN) + Item(PsbKey::kDia, d.kDia) + Item(PsbKey::kzhiYingLi, d.kzhiYingLi) +
            Item(PsbKey::zlType, d.zlType) + Item(PsbKey::HuiSuo, d.HuiSuo) + Item(PsbKey::gshD, d.gshD) +
            Item(PsbKey::gshuN, d.gshuN);
    return line;
}

QStringList CreateRigidLinkLines(const TStageCollectorSets& s, int J, const QList<std::pair<int, int>>& pierLinks)
{
    QStringList lines;
    for (qsizetype k = 1; k < s.savedAllSupOlinesSet.size(); ++k) {
        int dyh = 0, g = 0;
        TOLines on;
        GetOriginalSegOlinesOfSupportOlinesIsOn(s, s.savedAllSupOlinesSet[k], dyh, on, g);
        if (on.size() > 1 && Key(on, "dtjd=") == 0)
            lines << kRigidLinkTag + QStringLiteral("LJD1=") + QString::number(J + int(k)) + QStringLiteral("LJD2=") +
                         QString::number(g);
    }
    for (const auto& [a, g] : pierLinks) {
        TLine l;
        SetLineValue(l, QStringLiteral("LJD1="), a);
        SetLineValue(l, QStringLiteral("LJD2="), g);
        lines << kRigidLinkTag + WholeLineText(l);
    }
    return lines;
}

TModelExtraction ExtractStageDiagramModel(const TModelExtractionInput& in)
{
    TModelExtraction r;
    const TOLinesSet ordered = GetArrangedEleOlinesSet(in.boxedSegments);
    if (ordered.size() < 2)
        throw TarvolaError(QStringLiteral("请用矩形对象框选计算模型，操作失败!"));
    const int n = int(ordered.size() - 1);

    // The sets of this girder only: diagrams of another girder in the same
    // project would put its elements, supports and loads into these stages.
    QList<int> foreign;
    const TOlinesLimit frame = in.frame.size() > 1 ? GetOlinesLimit(in.frame) : [&] {
        TOlinesLimit b;
        for (qsizetype i = 1; i < ordered.size(); ++i)
            b.Include(GetOlinesLimit(ordered[i]));
        return b;
    }();
    TStageCollectorSets& s = r.sets;
    s.AllBeamOlinesSet = OfThisGirder(in.sets.AllBeamOlinesSet, frame, in.activePage, foreign);
    s.AllPierOlinesSet = OfThisGirder(in.sets.AllPierOlinesSet, frame, in.activePage, foreign);
    s.allPageSupOlinesSet = OfThisGirder(in.sets.allPageSupOlinesSet, frame, in.activePage, foreign);
    const TOLinesSet allTendons = OfThisGirder(in.allTendons, frame, in.activePage, foreign);
    if (!foreign.isEmpty()) {
        std::sort(foreign.begin(), foreign.end());
        QStringList pages;
        for (int p : foreign)
            pages << QString::number(p);
        CalcWarning(QStringLiteral("第%1页的施工阶段结构图不属于当前主梁，未计入提取!").arg(pages.join(u',')));
    }
    // Every run numbers from scratch.
    s.bridgeJointCount = 0;

    // 1. Girder elements; the section lines stay paired with them, one per
    // segment, whatever their text.
    r.SecOlines = {TLine()};
    for (int i = 1; i <= n; ++i) {
        QString line = FormatGirderElementLine(ordered[i], i);
        if (i == 1)
            line += QStringLiteral("HengZai=-") + in.secondStageLoad;
        r.lines << line;
        s.bridgeJointCount = std::max(s.bridgeJointCount, IntKey(ordered[i], "jdh2="));
        TLine sec = ordered[i].size() > 3 ? ordered[i][3] : TLine();
        r.SecOlines.append(sec);
    }
    // 2. The node check.
    if (s.bridgeJointCount != n + 1) {
        r.nodeCountMismatch = true;
        return r;
    }
    // 3. Piers and the links of their tops to the girder.
    QList<std::pair<int, int>> pierLinks;
    for (qsizetype p = 1; p < in.boxedPiers.size(); ++p) {
        const TOLines& pier = in.boxedPiers[p];
        if (pier.size() < 2)
            continue;
        r.lines << FormatPierElementLine(pier, int(p), n);
        s.bridgeJointCount = std::max(s.bridgeJointCount, IntKey(pier, "jdh2="));
        const int g = GetBeamOlinesJointPointItemIndex(pier[1].ExtractPoint(0), ordered);
        if (g != -100)
            pierLinks.append({IntKey(pier, "jdh1="), g});
    }
    // 4. Support nodes, numbered after the piers.
    s.savedAllSupOlinesSet = GetTotalSupOlinesSet(s);
    const int J = s.bridgeJointCount;
    for (qsizetype k = 1; k < s.savedAllSupOlinesSet.size(); ++k) {
        const TUserDefPoint p = GetSupportPointOfOlines(s.savedAllSupOlinesSet[k]);
        r.lines << kSupportNodeTag + Item("pox=", RoundToDigits(p.X, 4)) + Item("poz=", RoundToDigits(p.Y, 4)) +
                       QStringLiteral("jdh=") + QString::number(J + int(k));
    }
    // 5. Links of supports standing on the girder; 6. pier links.
    r.lines << CreateRigidLinkLines(s, J, pierLinks);
    // 7. Construction stages, support steps and traveller loads.
    r.lines << CreateConstructionStageLines(s, r.maxTimeCount);
    r.lines << CreateConstructionSupportInformation(s);
    // 8. Tendons with their stages, names made unique.
    TOLinesSet tendons = GetPsbOlinesSetOfRealSGB(in.tendons, [&] {
        TOLinesSet copies{TOLines()};
        for (qsizetype i = 1; i < allTendons.size(); ++i)
            if (IsStageDiagramCopy(allTendons[i]))
                copies.append(allTendons[i]);
        return copies;
    }());
    // A tendon that no girder segment spans has no element range to be laid
    // in: it is named and left out.
    TOLinesSet spanned{TOLines()};
    QList<std::pair<int, int>> ranges;
    for (qsizetype k = 1; k < tendons.size(); ++k) {
        int b = 0, e = 0;
        GetPsbElementScope(b, e, tendons[k], in.pageSegments);
        if (b == 0 || e == 0) {
            CalcWarning(QStringLiteral("钢束%1不在主梁节段范围内，未写入命令流!").arg(TendonName(tendons[k])));
            continue;
        }
        spanned.append(tendons[k]);
        ranges.append({b, e});
    }
    tendons = spanned.size() > 1 ? spanned : TOLinesSet();
    r.isOldVersion = MakeOlinesNamesUnique(tendons) != 0;
    for (qsizetype k = 1; k < tendons.size(); ++k) {
        const QString name = r.isOldVersion ? QString::number(k) : TendonName(tendons[k]);
        r.lines << CreateTendonProfileRows(tendons[k], name, ranges[k - 1].first, ranges[k - 1].second, 0);
    }
    // 9. The tendons' whole property texts; 10. their stressing data.
    for (qsizetype k = 1; k < tendons.size(); ++k)
        r.lines << FormatTendonStageRecord(tendons[k][1]);
    const TOLinesSet staged = GetPsbOlinesSetByConstrunctionStage(tendons, allTendons);
    for (qsizetype k = 1; k < staged.size(); ++k)
        r.lines << FormatTendonStressLine(staged[k], TendonName(staged[k]), int(k), r.isOldVersion);
    return r;
}

QStringList CreateAnsysBlockLines(const TOLinesSet& ordered, const TOLines& stakes, const TOLinesSet& piers)
{
    QStringList out;
    const int n = int(ordered.size() - 1);
    if (stakes.size() < n + 2)
        throw TarvolaError(QStringLiteral("没有捕捉到桩线对象"));
    auto blockLine = [](const QString& tag, const char* p, int i, int b, const TOLines& block) {
        QString line =
            tag + QStringLiteral("segXh=") + QString::number(i) + QStringLiteral("blockXh=") + QString::number(b);
        const QString pre = QString::fromLatin1(p);
        for (qsizetype E = 1; E < block.size(); ++E) {
            const TUserDefPoint q = block[E].ExtractPoint(0);
            const QString e = pre + QString::number(E);
            line += e + QStringLiteral("x=") + N(RoundToDigits(q.X, 4)) + e + QStringLiteral("y=") +
                    N(RoundToDigits(q.Y, 4)) + e + QStringLiteral("z=") +
                    N(GetLineValue(block[E], QStringLiteral("Z1=")));
        }
        return line;
    };
    for (int i = 1; i <= n; ++i) {
        const TOLines left = ExtractLeftSecOlines(ordered[i]), right = ExtractRightSecOlines(ordered[i]);
        if (left.size() < 2 || right.size() < 2)
            throw TarvolaError(QStringLiteral("第%1节段没有端截面数据，操作失败!").arg(i));
        // The stream joins left block b to right block b: both ends are cut
        // at the same verticals, so that block b is the same piece of the
        // girder at both ends.
        TOLinesSet ls, rs, lb, rb;
        const bool matched =
            SplitSecOlinesPairByRegionBounds(left, right, ls, rs) && GetMatchedBlockSecOlinesSets(ls, rs, lb, rb);
        if (!matched)
            throw TarvolaError(QStringLiteral("第%1节段左右端截面的分块数不同，操作失败!").arg(i));
        const TOLinesSet L = GetCurveBrigeSecOLinesSet(lb, stakes[i]), R = GetCurveBrigeSecOLinesSet(rb, stakes[i + 1]);
        for (qsizetype b = 1; b < L.size(); ++b) {
            out << blockLine(kLeftBlockTag, "lpt", i, int(b), L[b]);
            out << blockLine(kRightBlockTag, "rpt", i, int(b), R[b]);
        }
    }
    for (qsizetype p = 1; p < piers.size(); ++p) {
        const TOLines& pier = piers[p];
        if (pier.size() < 2)
            continue;
        const TUserDefPoint a = pier[1].ExtractPoint(0), b = pier[1].ExtractPoint(1);
        out << kAnsysPierTag + WholeLineText(pier[1]) + Item("pt1x=", a.X) + Item("pt2x=", b.X) + Item("pt1y=", a.Y) +
                   Item("pt2y=", b.Y);
    }
    return out;
}
