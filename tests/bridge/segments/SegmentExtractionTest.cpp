// The girder model written as raw data lines from the construction-stage
// diagrams: elements, piers, supports, links, stages, support steps and
// tendon profiles, read back by their keys as the stream writers do.
#include "ApdlBlockVolumes.h"
#include "BalancedCantileverFixture.h"
#include "MctStreamChecks.h"
#include "PrintQString.h"
#include "segments/SegmentAnsysStream.h"
#include "segments/SegmentExtraction.h"
#include "segments/SegmentMidasStream.h"
#include "segments/SegmentNumbering.h"
#include "segments/SegmentRecords.h"
#include "segments/SegmentStageDiagrams.h"
#include "segments/SegmentStakes.h"
#include "segments/SegmentSupports.h"

#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "persist/OlinesStream.h"
#include "prestress/PrestressTendon.h"
#include "records/CalcWarnings.h"
#include "records/GEOUnit.h"
#include "records/TarvolaError.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

// Read as the stream writers read a raw data line.
double V(const QString& line, const char* key) { return GetLineValue(RawDataRecord(line), QString::fromLatin1(key)); }

QStringList Starting(const QStringList& lines, const QString& tag)
{
    QStringList out;
    for (const QString& l : lines)
        if (l.startsWith(tag))
            out << l;
    return out;
}

TOLines OnPage(TOLines o, int page)
{
    o[0].ControlValue = page;
    return o;
}

TOLines Tendon(const QList<TLine>& lines, const QString& name, double gN, double gshuN)
{
    TOLines t{TLine()};
    for (TLine l : lines)
        t.append(l);
    TPsbData d;
    d.kDia = 0.09;
    d.gN = gN;
    d.gshuN = gshuN;
    d.psbClass = 3;
    SetPsbDataOfOlines(t, d);
    SetLineAngleBracketText(t[1], name);
    return t;
}

// The Part's girder numbered, with a support under its left end and its
// stage diagrams on pages 2, 3, ... (three stages a page).
struct TStagedGirder
{
    TSegmentModelNumbering model;
    TModelExtractionInput in;
    TOLinesSet diagrams{TOLines()};
};

// The girder's segments with line 1 led by the delimited text that the
// girder profile gives its segments: 16 web heights of 14 decimals, some
// 490 characters, numbered after it.
TOLinesSet WithProfileTexts(TOLinesSet segments)
{
    for (qsizetype k = 1; k < segments.size(); ++k) {
        TLine& l = segments[k][1];
        for (const char* side : {"LeftFuBanH", "RightFuBanH"})
            for (int i = 1; i <= 8; ++i)
                ParseFloat(l.lineStr, QString::fromLatin1(side) + QString::number(i) + u'=', kPropSeparator, 0.5,
                           kPropTerminator, 14);
    }
    return segments;
}

TStagedGirder StagedCantilever(bool profileTexts = false)
{
    TStagedGirder g;
    const TOLinesSet girder = CantileverGirderSegments();
    g.model = NumberSegmentModel(profileTexts ? WithProfileTexts(girder) : girder, CantileverPierSegments());
    TOLines sup = CreateSanWeiJieDianYushuOlines({0, -1}, {1, 1, 1, 0, 0, 0});
    sup[1].lineStr = QStringLiteral("TYP=0");
    TStageDiagramInput d;
    d.girder = g.model.girder;
    d.piers = g.model.piers;
    d.restraints = {TOLines(), sup};
    d.frame = RectOutline(-1, 2, 63, 22);
    const QList<TOLinesSet> pages = CreateStageDiagramPages(d);
    TStageCollectorSets& s = g.in.sets;
    s.AllBeamOlinesSet = s.AllPierOlinesSet = s.allPageSupOlinesSet = {TOLines()};
    for (qsizetype i = 1; i < g.model.girder.size(); ++i)
        s.AllBeamOlinesSet.append(OnPage(g.model.girder[i], 1));
    for (qsizetype i = 1; i < g.model.piers.size(); ++i)
        s.AllPierOlinesSet.append(OnPage(g.model.piers[i], 1));
    s.allPageSupOlinesSet.append(OnPage(sup, 1));
    for (int p = 0; p < pages.size(); ++p)
        for (qsizetype i = 1; i < pages[p].size(); ++i) {
            const TOLines o = OnPage(pages[p][i], p + 2);
            const int kind = o[1].LineGroupUseType;
            (kind == kGirderSegmentKind ? s.AllBeamOlinesSet
             : kind == kPierSegmentKind ? s.AllPierOlinesSet
                                        : s.allPageSupOlinesSet)
                .append(o);
            g.diagrams.append(o);
        }
    g.in.boxedSegments = g.model.girder;
    g.in.boxedPiers = g.model.piers;
    g.in.pageSegments = g.model.girder;
    g.in.secondStageLoad = QStringLiteral("160");
    g.in.frame = d.frame;
    g.in.activePage = 1;
    return g;
}

} // namespace

// Girder nodes 1 to 21, the columns' elements 21, 22 on nodes 22–23, 23–24
// and 23, 24 on 25–26, 26–27; the column tops linked to girder nodes 7 and
// 14; the support numbered after them and linked to girder node 1.
TEST(SegmentExtraction, CantileverModelLines)
{
    TStagedGirder g = StagedCantilever();
    TCalcWarnings warnings;
    const TModelExtraction r = ExtractStageDiagramModel(g.in);
    EXPECT_TRUE(warnings.IsEmpty()) << warnings.Texts().join(u'\n').toStdString();
    ASSERT_FALSE(r.nodeCountMismatch);
    for (const QString& l : r.lines)
        EXPECT_LE(l.size(), 711) << l.toStdString();
    const QStringList ele = Starting(r.lines, kGirderElementTag);
    ASSERT_EQ(ele.size(), 20);
    EXPECT_EQ(r.lines.first(), ele.first());
    EXPECT_TRUE(ele.first().endsWith(QStringLiteral("HengZai=-160")));
    EXPECT_EQ(r.lines.filter(QStringLiteral("HengZai=")).size(), 1);
    for (int i = 1; i <= 20; ++i) {
        EXPECT_EQ(V(ele[i - 1], "jdh1="), i);
        EXPECT_EQ(V(ele[i - 1], "jdh2="), i + 1);
        EXPECT_NEAR(V(ele[i - 1], "pt1x="), CantileverSegmentX(i), 1e-9);
        EXPECT_NEAR(V(ele[i - 1], "pt2z="), 0, 1e-9);
    }
    EXPECT_EQ(r.SecOlines.size(), 21);
    const QStringList piers = Starting(r.lines, kPierElementTag);
    ASSERT_EQ(piers.size(), 4);
    QList<QList<int>> numbers;
    for (const QString& p : piers)
        numbers << QList<int>{int(V(p, "dyh=")), int(V(p, "jdh1=")), int(V(p, "jdh2="))};
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(numbers, (QList<QList<int>>{{21, 22, 23}, {22, 23, 24}, {23, 25, 26}, {24, 26, 27}}));
    EXPECT_EQ(r.sets.bridgeJointCount, 27);
    EXPECT_EQ(Starting(r.lines, kSupportNodeTag), QStringList{QStringLiteral("supLine.LineStr:=pox=0poz=-1jdh=28")});
    QStringList links = Starting(r.lines, kRigidLinkTag);
    EXPECT_EQ(links,
              (QStringList{QStringLiteral("link.LineStr:=LJD1=28LJD2=1"), QStringLiteral("link.LineStr:=LJD1=22LJD2=7"),
                           QStringLiteral("link.LineStr:=LJD1=25LJD2=14")}));
}

// One stage line per diagram with the elements cast in it (girder left to
// right, then the piers), the two closing lines, and one support step per
// diagram the support stands in.
TEST(SegmentExtraction, StagesAndSupportSteps)
{
    TStagedGirder g = StagedCantilever();
    const TModelExtraction r = ExtractStageDiagramModel(g.in);
    int o = 1 << 30, last = 0;
    for (const TOLinesSet* s : {&g.model.girder, &g.model.piers})
        for (qsizetype i = 1; i < s->size(); ++i)
            o = std::min(o, int(GetLineValue((*s)[i][1], QStringLiteral("sgb="))));
    for (qsizetype i = 1; i < g.model.girder.size(); ++i)
        last = std::max(last, int(GetLineValue(g.model.girder[i][1], QStringLiteral("sgb="))));
    const int S = last - o + 1;
    ASSERT_GT(S, 1);
    EXPECT_EQ(r.maxTimeCount, S);
    QStringList expected;
    for (int t = 1; t <= S; ++t) {
        QString line = QStringLiteral("阶段:%1,,").arg(t);
        for (const TOLinesSet* s : {&g.model.girder, &g.model.piers})
            for (qsizetype i = 1; i < s->size(); ++i)
                if (int(GetLineValue((*s)[i][1], QStringLiteral("sgb="))) == o + t - 1)
                    line += QString::number(GetLineValue((*s)[i][1], QStringLiteral("dyh="))) + u' ';
        expected << line;
    }
    expected << QStringLiteral("阶段:%1,,").arg(S + 1) << QStringLiteral("阶段:%1,,").arg(S + 2);
    EXPECT_EQ(Starting(r.lines, kStageTag), expected);
    // Segment 1 stands from the diagram of its own pour number on.
    const int first = int(GetLineValue(g.model.girder[1][1], QStringLiteral("sgb="))) - o + 1;
    const QStringList steps = Starting(r.lines, kSupportStepTag);
    ASSERT_EQ(steps.size(), S - first + 1);
    for (int k = 0; k < steps.size(); ++k) {
        EXPECT_TRUE(steps[k].startsWith(QStringLiteral("SupSgjd.lineStr:=JDH=28")));
        EXPECT_EQ(V(steps[k], "TYP="), 0);
        EXPECT_EQ(V(steps[k], "SGB="), first + k);
    }
}

// Diagrams of another girder in the project are named and left out; the
// counter starts again on every run.
TEST(SegmentExtraction, ForeignDiagramsAreLeftOut)
{
    TStagedGirder g = StagedCantilever();
    const TModelExtraction plain = ExtractStageDiagramModel(g.in);
    TOLines other = SegmentAt(500, 3, 1, 1, 1);
    other[1].tag1 = kStageCopyTag;
    SetLineValue(other[1], QStringLiteral("SGB="), 40);
    SetLineValue(other[1], QStringLiteral("XZ="), 1);
    g.in.sets.AllBeamOlinesSet.append(OnPage(other, 9));
    g.in.sets.bridgeJointCount = 500;
    TCalcWarnings warnings;
    const TModelExtraction r = ExtractStageDiagramModel(g.in);
    EXPECT_EQ(warnings.Texts(), QStringList{QStringLiteral("第9页的施工阶段结构图不属于当前主梁，未计入提取!")});
    EXPECT_EQ(r.lines, plain.lines);
    EXPECT_EQ(r.maxTimeCount, plain.maxTimeCount);
}

// Five numbered segments pass the node check; a segment's own "jdh1=" is
// the one a reader finds; a wrong "jdh2=" fails the check with only the
// element lines written. A section line of no length keeps its place.
TEST(SegmentExtraction, NodeCheckAndSectionPairing)
{
    const TEndSectionTextService service;
    TOLinesSet segs{TOLines()};
    for (int i = 0; i < 5; ++i)
        segs.append(SegmentAt(3.0 * i, 3, 1, 1, 0, RectOutline(0, 0, 6, 1), RectOutline(0, 0, 6, 1 + 0.1 * i)));
    TModelExtractionInput in;
    in.boxedSegments = SimpleSegmentNumbering(segs);
    SetLineValue(in.boxedSegments[2][1], QStringLiteral("jdh1="), 9);
    in.boxedSegments[4][3].SetPoint(1, in.boxedSegments[4][3].ExtractPoint(0));
    in.secondStageLoad = QStringLiteral("160");
    TModelExtraction r = ExtractStageDiagramModel(in);
    EXPECT_FALSE(r.nodeCountMismatch);
    EXPECT_EQ(V(r.lines[1], "jdh1="), 9);
    ASSERT_EQ(r.SecOlines.size(), 6);
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(r.SecOlines[i].lineStr, in.boxedSegments[i][3].lineStr);

    SetLineValue(in.boxedSegments[5][1], QStringLiteral("jdh2="), 0);
    r = ExtractStageDiagramModel(in);
    EXPECT_TRUE(r.nodeCountMismatch);
    EXPECT_EQ(r.lines.size(), 5);
    EXPECT_EQ(Starting(r.lines, kGirderElementTag).size(), 5);

    in.boxedSegments = {TOLines()};
    EXPECT_THROW(ExtractStageDiagramModel(in), TarvolaError);
}

// The profile rows: the name row, the reference rows, the "Y=" rows and a
// "Z=" row per straight line plus the end, five rows along an arc.
TEST(SegmentExtraction, TendonProfileRows)
{
    const TLine a = GetLineFromTwoPoint({0, -0.3}, {4, -0.5}), b = GetLineFromTwoPoint({4, -0.5}, {8, -0.5}),
                c = GetLineFromTwoPoint({8, -0.5}, {12, -0.3});
    const TOLines straight = Tendon({a, b, c}, QStringLiteral("T1"), 2, 19);
    const QString tail = QStringLiteral(",NO,0,0,NONE,,,");
    EXPECT_EQ(CreateTendonProfileRows(straight, QStringLiteral("T1"), 3, 12, 0),
              (QStringList{QStringLiteral("NAME=T1,2×19,3to12, 0, 0, ROUND, 2D"), QStringLiteral(",USER, 0, 0"),
                           QStringLiteral("STRAIGHT, 0, 0, 0, X, 0, 0"), QStringLiteral("0, YES, Y, 0"),
                           QStringLiteral("Y=0,0") + tail, QStringLiteral("Y=12,0") + tail,
                           QStringLiteral("Z=0,-0.3") + tail, QStringLiteral("Z=4,-0.5") + tail,
                           QStringLiteral("Z=8,-0.5") + tail, QStringLiteral("Z=12,-0.3") + tail}));

    // A half circle about (6, 0), radius 2, from (4, 0) through (6, -2).
    const TLine arc = TLineHelper::GetArcFromThreePoint({4, 0}, {6, -2}, {8, 0});
    const TOLines curved = Tendon({GetLineFromTwoPoint({0, 0}, {4, 0}), arc, GetLineFromTwoPoint({8, 0}, {12, 0})},
                                  QStringLiteral("F2"), 1, 12);
    const QStringList rows = CreateTendonProfileRows(curved, QStringLiteral("F2"), 1, 4, 0);
    const QStringList z = rows.filter(QStringLiteral("Z="));
    ASSERT_EQ(z.size(), 1 + 5 + 1 + 1);
    auto point = [&](int k) {
        const QStringList f = z[k].mid(2).split(u',');
        return TUserDefPoint{f[0].toDouble(), f[1].toDouble()};
    };
    for (int k = 1; k <= 5; ++k)
        EXPECT_NEAR(std::hypot(point(k).X - 6, point(k).Y), 2, 1e-4) << k;
    EXPECT_NEAR(point(1).X, 4, 1e-9);
    // Two fifths along the half circle: at 180° + 72°.
    EXPECT_NEAR(point(3).X, 6 + 2 * std::cos(252 * M_PI / 180), 1e-4);
    EXPECT_NEAR(point(3).Y, 2 * std::sin(252 * M_PI / 180), 1e-4);

    // A straight top-slab tendon is its first line only.
    TOLines top = straight;
    SetLineValue(top[1], QStringLiteral("DBPSB="), 1);
    EXPECT_EQ(CreateTendonProfileRows(top, QStringLiteral("T1"), 3, 12, 0).filter(QStringLiteral("Z=")).size(), 2);
}

// Tendons of one name are written under their running number; a tendon that
// no segment spans is named and left out.
TEST(SegmentExtraction, TendonsNamedNumberedOrReported)
{
    TStagedGirder g = StagedCantilever();
    const double x0 = CantileverSegmentX(5) + 0.5, x1 = CantileverSegmentX(11) - 0.5;
    TOLinesSet tendons{TOLines()};
    for (int k = 1; k <= 3; ++k) {
        const double dx = k == 3 ? 200 : 0;
        TOLines t = Tendon({GetLineFromTwoPoint({x0 + dx, -0.3}, {x1 + dx, -0.3})},
                           k == 3 ? QStringLiteral("N9") : QStringLiteral("N1"), 2, 19);
        SetLineValue(t[1], QStringLiteral("BJ="), k);
        tendons.append(t);
        TOLines copy = Tendon({GetLineFromTwoPoint({x0, -20.3}, {x1, -20.3})}, QStringLiteral("N1"), 2, 19);
        SetLineValue(copy[1], QStringLiteral("BJ="), k);
        copy[1].tag1 = kStageCopyTag;
        SetLineValue(copy[1], QStringLiteral("SGB="), k + 1);
        g.in.allTendons.append(OnPage(copy, 2));
    }
    g.in.allTendons.prepend(TOLines());
    g.in.tendons = tendons;
    TCalcWarnings warnings;
    const TModelExtraction r = ExtractStageDiagramModel(g.in);
    EXPECT_EQ(warnings.Texts(), QStringList{QStringLiteral("钢束N9不在主梁节段范围内，未写入命令流!")});
    EXPECT_TRUE(r.isOldVersion);
    const QStringList names = Starting(r.lines, QStringLiteral("NAME="));
    ASSERT_EQ(names.size(), 2);
    EXPECT_EQ(names[0], QStringLiteral("NAME=1,2×19,5to10, 0, 0, ROUND, 2D"));
    EXPECT_TRUE(names[1].startsWith(QStringLiteral("NAME=2,")));
    const QStringList cal = Starting(r.lines, kTendonStressTag);
    ASSERT_EQ(cal.size(), 2);
    EXPECT_TRUE(cal[0].startsWith(QStringLiteral("yylCal.lineStr:=BianHao=1SGB=2mozu=")));
    EXPECT_EQ(V(cal[1], "SGB="), 3);
    EXPECT_EQ(V(cal[1], "gshuN="), 19);
    EXPECT_EQ(Starting(r.lines, QStringLiteral("yylSgbLineStr:=")).size(), 2);
}

// Diagrams drawn before the girder was renumbered: the support stands on
// copies of an element the drawn model no longer has. It has no node of the
// model, so each of its steps is reported and left out instead of fixing
// node 0.
TEST(SegmentExtraction, SupportWithoutModelNodeIsReported)
{
    TStagedGirder g = StagedCantilever();
    TOLinesSet& beams = g.in.sets.AllBeamOlinesSet;
    for (qsizetype i = 1; i < beams.size(); ++i)
        if (!IsStageDiagramCopy(beams[i]) && GetLineValue(beams[i][1], QStringLiteral("dyh=")) == 1) {
            SetLineValue(beams[i][1], QStringLiteral("dyh="), 99);
            break;
        }
    TCalcWarnings warnings;
    const TModelExtraction r = ExtractStageDiagramModel(g.in);
    EXPECT_TRUE(Starting(r.lines, kSupportStepTag).isEmpty());
    EXPECT_TRUE(Starting(r.lines, kSupportNodeTag).isEmpty());
    const QStringList w = warnings.Texts();
    ASSERT_FALSE(w.isEmpty());
    for (const QString& t : w)
        EXPECT_TRUE(t.endsWith(QStringLiteral("施工阶段的约束不在模型的约束节点上，未写入该约束!"))) << t.toStdString();
}

// The Part's girder with a staged tendon, extracted and written as MCT:
// every node, element, section, tendon property and group a row names is
// defined, and the nodes are those of the model.
TEST(SegmentExtraction, CantileverMidasStreamNamesOnlyDefinedItems)
{
    TEndSectionTextService service;
    TStagedGirder g = StagedCantilever();
    const double x0 = CantileverSegmentX(5) + 0.5, x1 = CantileverSegmentX(11) - 0.5;
    TOLines t = Tendon({GetLineFromTwoPoint({x0, -0.3}, {x1, -0.3})}, QStringLiteral("N1"), 2, 19);
    SetLineValue(t[1], QStringLiteral("BJ="), 1);
    SetLineValue(t[1], QStringLiteral("kDia="), 90);
    TOLines copy = t;
    copy[1].tag1 = kStageCopyTag;
    SetLineValue(copy[1], QStringLiteral("SGB="), 2);
    g.in.tendons = {TOLines(), t};
    g.in.allTendons = {TOLines(), OnPage(copy, 2)};
    const TModelExtraction r = ExtractStageDiagramModel(g.in);
    TCalcWarnings warnings;
    const TSegmentMidasStream s = CreateSegmentMidasStream(r.lines, r.SecOlines, r.maxTimeCount, r.isOldVersion);
    ASSERT_TRUE(s.failure.isEmpty()) << s.failure.toStdString();
    EXPECT_TRUE(warnings.IsEmpty()) << warnings.Texts().join(u'\n').toStdString();
    EXPECT_EQ(MctUndefinedNames(s.lines), QStringList());
    QStringList nodes;
    for (const QString& row : MctBlock(s.lines, QStringLiteral("*NODE    ; Nodes ")))
        nodes << row.section(u',', 0, 0);
    QStringList expected;
    for (int k = 1; k <= 28; ++k)
        expected << QString::number(k);
    EXPECT_EQ(nodes, expected);
    EXPECT_EQ(MctBlock(s.lines, QStringLiteral("*TDN-PRESTRESS    ; Tendon Prestress Loads")).size(), 1);
    EXPECT_EQ(MctBlock(s.lines, QStringLiteral("*BEAMLOAD    ; Element Beam Loads ")).size(), 20);
}

// A segment 4 long from a tee (2 × 0.2 flange on a 0.4 × 1 web) to a 2 × 1.2
// rectangle: both ends are cut at the tee's bounds, three blocks each, and
// block b joins like to like; the flange blocks are prisms on a trapezium
// 0.8 wide, 0.2 and 1.2 deep at the ends. Ends of different widths cannot
// be joined and are refused.
TEST(SegmentExtraction, AnsysBlocksOfEndsOfDifferentShape)
{
    const TEndSectionTextService service;
    TOLines tee{TLine()};
    const QList<TUserDefPoint> t = {{-1, 0},     {1, 0},       {1, -0.2},    {0.2, -0.2},
                                    {0.2, -1.2}, {-0.2, -1.2}, {-0.2, -0.2}, {-1, -0.2}};
    for (qsizetype i = 0; i < t.size(); ++i)
        tee.append(GetLineFromTwoPoint(t[i], t[(i + 1) % t.size()]));
    const TOLinesSet segs{TOLines(), SegmentAt(0, 4, 1.2, 1.2, 1, tee, RectOutline(-1, 0, 2, 1.2))};
    const TOLines stakes = GetNeededStakeOlinesOfCs1605Olines(segs, {});
    const QStringList lines = CreateAnsysBlockLines(segs, stakes, {TOLines()});
    const QList<double> v = apdlblocks::StreamBlockVolumes(CreateBridgeAnsysStream(lines, 0));
    ASSERT_EQ(Starting(lines, kLeftBlockTag).size(), v.size());
    ASSERT_EQ(v.size(), 3);
    const double trapezium = 0.8 * (0.2 + 1.2) / 2 * 4, web = 0.4 * 1.2 * 4;
    EXPECT_NEAR(v[0], trapezium, 1e-6);
    EXPECT_NEAR(v[1], web, 1e-6);
    EXPECT_NEAR(v[2], trapezium, 1e-6);

    const TOLinesSet narrow{TOLines(), SegmentAt(0, 4, 1.2, 1.2, 1, tee, RectOutline(-0.5, 0, 1, 1.2))};
    EXPECT_THROW(CreateAnsysBlockLines(narrow, stakes, {TOLines()}), TarvolaError);
}

// The box ends of two segments of the default continuous girder, whose cell
// moves between the ends: the side straight part tapering its slabs from
// 1.6 to 0.5 (the cell's top below the flange root at one end, above it at
// the other), and a cantilever segment whose cell walls lean at its right
// end only. Both ends are cut into as many blocks, and the blocks together
// hold the segment's volume, its length times the mean of its end areas
// (shoelace over the outlines). So do the blocks of a zero-block piece,
// whose manhole's corners touch the cuts.
TEST(SegmentExtraction, AnsysBlocksOfBoxEndsWhoseCellMoves)
{
    const TEndSectionTextService service;
    using Pts = QList<TUserDefPoint>;
    const auto outline = [](const Pts& outer, const Pts& cell) {
        TOLines o{TLine()};
        for (const Pts& p : {outer, cell})
            for (qsizetype i = 0; i < p.size(); ++i)
                o.append(GetLineFromTwoPoint(p[i], p[(i + 1) % p.size()]));
        return o;
    };
    const auto shoelace = [](const Pts& p) {
        double a = 0;
        for (qsizetype i = 0; i < p.size(); ++i)
            a += p[i].X * p[(i + 1) % p.size()].Y - p[(i + 1) % p.size()].X * p[i].Y;
        return std::abs(a) / 2;
    };
    const auto box = [](double bottom, double half) {
        return Pts{{0, 0},    {7, 0},   {7, -0.3}, {6, -0.6}, {3.5 + half, bottom}, {3.5 - half, bottom},
                   {1, -0.6}, {0, -0.3}};
    };
    struct End
    {
        Pts outer, cell;
    };
    const struct
    {
        End left, right;
        double len;
    } cases[] = {
        {{box(-5.2, 1.4545),
          {{1.9318, -1.5994},
           {5.0682, -1.5994},
           {5.0682, -2.4999},
           {5.0261, -2.7001},
           {4.6469, -3.6006},
           {2.3531, -3.6006},
           {1.9739, -2.7001},
           {1.9318, -2.4999}}},
         {box(-5.2, 1.4545),
          {{1.9087, -0.5006},
           {5.0913, -0.5006},
           {5.0913, -2.3901},
           {5.0029, -2.8099},
           {4.2074, -4.6994},
           {2.7926, -4.6994},
           {1.9971, -2.8099},
           {1.9087, -2.3901}}},
         1.8},
        {{box(-6.9141, 1.065),
          {{1.9108, -0.5},
           {5.0892, -0.5},
           {5.0892, -2.4},
           {4.6856, -4.3171},
           {3.8856, -6.2171},
           {3.1144, -6.2171},
           {2.3144, -4.3171},
           {1.9108, -2.4}}},
         {box(-7.2439, 1),
          {{1.9108, -0.5},
           {5.0892, -0.5},
           {5.0919, -2.4},
           {4.6299, -4.6089},
           {3.8326, -6.5089},
           {3.1674, -6.5089},
           {2.3701, -4.6089},
           {1.9081, -2.4}}},
         3.5},
        // A zero-block piece: the diaphragm with its manhole, whose corners
        // left and right touch the cuts through them.
        {{box(-11.7, 1),
          {{2.9792, -6.8},
           {4.0208, -6.8},
           {4.0784, -7.475},
           {4.0596, -7.625},
           {3.833, -8.3},
           {3.167, -8.3},
           {2.9404, -7.625},
           {2.9216, -7.475}}},
         {box(-11.7, 1),
          {{2.9792, -6.8},
           {4.0208, -6.8},
           {4.0784, -7.475},
           {4.0596, -7.625},
           {3.833, -8.3},
           {3.167, -8.3},
           {2.9404, -7.625},
           {2.9216, -7.475}}},
         1.6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.len);
        const TOLinesSet segs{TOLines(), SegmentAt(0, c.len, 7, 7, 1, outline(c.left.outer, c.left.cell),
                                                   outline(c.right.outer, c.right.cell))};
        const TOLines stakes = GetNeededStakeOlinesOfCs1605Olines(segs, {});
        const QStringList lines = CreateAnsysBlockLines(segs, stakes, {TOLines()});
        ASSERT_GT(Starting(lines, kLeftBlockTag).size(), 10);
        EXPECT_EQ(Starting(lines, kLeftBlockTag).size(), Starting(lines, kRightBlockTag).size());
        const QList<double> v = apdlblocks::StreamBlockVolumes(CreateBridgeAnsysStream(lines, 0));
        EXPECT_EQ(v.size(), Starting(lines, kLeftBlockTag).size());
        double total = 0;
        for (double b : v) {
            EXPECT_GT(b, 0);
            total += b;
        }
        const double al = shoelace(c.left.outer) - shoelace(c.left.cell),
                     ar = shoelace(c.right.outer) - shoelace(c.right.cell);
        EXPECT_NEAR(total, c.len * (al + ar) / 2, 1e-6 * total);
    }
}

// Segments whose line 1 carries the girder profile's long delimited text:
// the numbers written after it reach the element lines and the MCT
// elements; editing a segment and a save and reload keep every key.
TEST(SegmentExtraction, LongSegmentTextsAreReadWhole)
{
    TEndSectionTextService service;
    TStagedGirder g = StagedCantilever(true);
    const TLine& first = g.model.girder[1][1];
    ASSERT_GT(first.lineStr.size(), 450);
    const TModelExtraction r = ExtractStageDiagramModel(g.in);
    ASSERT_FALSE(r.nodeCountMismatch);
    const QStringList ele = Starting(r.lines, kGirderElementTag);
    ASSERT_EQ(ele.size(), 20);
    for (int i = 1; i <= 20; ++i)
        EXPECT_EQ(V(ele[i - 1], "dyh="), i) << i;
    const TSegmentMidasStream s = CreateSegmentMidasStream(r.lines, r.SecOlines, r.maxTimeCount, r.isOldVersion);
    ASSERT_TRUE(s.failure.isEmpty()) << s.failure.toStdString();
    QStringList beams;
    for (const QString& row : MctBlock(s.lines, QStringLiteral("*ELEMENT    ; Elements ")))
        if (row.section(u',', 1, 1) == u"BEAM")
            beams << row.section(u',', 0, 0);
    QStringList expected;
    for (int k = 1; k <= 24; ++k)
        expected << QString::number(k);
    EXPECT_EQ(beams, expected);

    // The closure's edit (type, pouring length), as the segment form writes it.
    TOLinesSet segs = g.model.girder;
    SetLineValue(segs[10][1], QStringLiteral("CB="), 2);
    SetLineValue(segs[10][1], QStringLiteral("lq="), 1.25);
    SetLineValue(segs[10][1], QStringLiteral("dyh="), 1234.5);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    SaveOlinesSetToStream(segs, &buffer);
    buffer.close();
    buffer.open(QIODevice::ReadOnly);
    TOLinesSet back;
    LoadOlinesSetFromStream(&buffer, back);
    ASSERT_EQ(back.size(), segs.size());
    for (const TOLinesSet* set : {&segs, &back})
        for (qsizetype k = 1; k < set->size(); ++k) {
            const TLine& l = (*set)[k][1];
            for (const char* side : {"LeftFuBanH", "RightFuBanH"})
                for (int i = 1; i <= 8; ++i)
                    EXPECT_EQ(GetString(l.lineStr, QString::fromLatin1(side) + QString::number(i) + u'='),
                              QStringLiteral("0.50000000000000"))
                        << k << side << i;
            EXPECT_EQ(GetLineValue(l, QStringLiteral("dyh=")), k == 10 ? 1234.5 : double(k)) << k;
            EXPECT_EQ(GetLineValue(l, QStringLiteral("HLD=")), kCantileverTypes[k - 1]) << k;
        }
    EXPECT_EQ(GetLineValue(back[10][1], QStringLiteral("CB=")), 2);
    EXPECT_EQ(GetLineValue(back[10][1], QStringLiteral("lq=")), 1.25);
}
