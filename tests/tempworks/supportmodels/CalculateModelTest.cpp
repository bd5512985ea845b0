// The support models read their feature lines and section-steel objects,
// and the small cross beam carries its tributary length of the girder.
#include "falsework/supportmodels/CalculateModel.h"

#include "ClosedOutlineFixture.h"
#include "MctStreamReader.h"
#include "ThrownMessage.h"
#include "analysis/FrameAnalysis.h"
#include "bars/GouJianGridP.h"
#include "builders/EleNumbering.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "objects/GeoObjects.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "table/DrawGridP.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

TOLines Feature(int code, TUserDefPoint a, TUserDefPoint b)
{
    TLine l = GetLineFromTwoPoint(a, b);
    l.LineGroupUseType = kTempStructureFeatureKind;
    SetLineValue(l, QStringLiteral("TZX="), code);
    return {TLine(), l};
}

TOLines SteelSection(int type, double x, double nSec)
{
    TOLines o = ClosedChain({{x - 0.1, -0.3}, {x + 0.1, -0.3}, {x + 0.1, 0}, {x - 0.1, 0}});
    for (qsizetype k = 1; k < o.size(); ++k)
        o[k].LineGroupUseType = kSteelSectionKind;
    SetLineValue(o[1], QStringLiteral("XgSecType="), type);
    SetLineValue(o[1], QStringLiteral("xgLx="), 1);
    SetLineValue(o[1], QStringLiteral("xgGg="), 10);
    SetLineValue(o[1], QStringLiteral("nSec="), nSec);
    return o;
}

// A 6 m box girder of one section along its length over a 12 m main
// bearing structure, small sections at the given X, supports at 1, 3 and 5.
struct Support : TCalculateModel
{
    explicit Support(const QList<double>& sections, int model = 1)
    {
        // The girder 12 m long, one section throughout.
        const auto l = [](double x1, double y1, double x2, double y2) {
            return GetLineFromTwoPoint({x1, y1}, {x2, y2});
        };
        SetBeamZdmOlines(ForceOlinesToBeamZDM({TLine(), l(0, 1, 0, -4), l(12, 1, 12, -4), l(0, 0, 12, 0),
                                               l(0, -0.25, 12, -0.25), l(0, -1.7, 12, -1.7), l(0, -2, 12, -2)}));
        SetIsEqualSec(true);
        TOLines box = ClosedChain({{0, 0}, {6, 0}, {6, 2}, {0, 2}});
        box.append(ClosedChain({{1.5, 0.3}, {4.5, 0.3}, {4.5, 1.7}, {1.5, 1.7}}).mid(1));
        SetSectionOlines(box);
        const TOLines loads = ValueTable({"2.5", "1.5", "1", "2", "1.5", "0.75", "26", "1.2", "1.4", "1.05", "1.5"});
        SetHZOlines(loads);
        ExtractLoadArgFromGrid(loads, 1);
        SetLiGanZongXiangLen(0.9);
        SetCalculationModel(model);
        EleOlines = TOLines{TLine(), GetLineFromTwoPoint({0, -1}, {12, -1})};
        EleOlines[1].LineGroupUseType = kEleObjectKind;
        TOLinesSet features{TOLines(), Feature(0, {-1, -0.5}, {7, -0.5})};
        for (double x : {1.0, 3.0, 5.0, 3.0}) // one line drawn twice
            features.append(Feature(2, {x, -1}, {x, 0}));
        SetVer157OlinesSet(features);
        TOLinesSet small{TOLines()};
        for (double x : sections)
            small.append(SteelSection(1, x, 2));
        SetSmallXgSecOlinesSet(small);
    }
};

// The resultant of the supports, upward positive: a reaction line points
// the way its force acts.
double SumReactions(const TOLinesSet& model)
{
    double s = 0;
    const TOLines r = GetVerticalReactionOlines(CalculateFrameModel(model), 0.1);
    for (qsizetype k = 1; k < r.size(); ++k)
        s += GetLineValue(r[k], QStringLiteral("p=")) * (r[k].Points[1].Y > r[k].Points[0].Y ? 1 : -1);
    return s;
}

// The separate models of a set stacked 3 apart: split by the element objects.
QList<TOLinesSet> Models(const TOLinesSet& s)
{
    QList<TOLinesSet> r;
    for (qsizetype k = 1; k < s.size(); ++k) {
        if (s[k][1].LineGroupUseType == kEleObjectKind)
            r.append(TOLinesSet{TOLines()});
        r.last().append(s[k]);
    }
    return r;
}

} // namespace

TEST(SupportModels, FeatureLinesSortedOnceAndBoundsFromTheMainStructure)
{
    Support s({2, 6, 10});
    EXPECT_EQ(s.EleVerOlines().size() - 1, 3);
    EXPECT_EQ(s.SmallHorBeamLine().tagD, 100);
    EXPECT_NEAR(GetLineStartPoint(s.LeftBoundLine()).X, 0.0001, 1e-12);
    EXPECT_NEAR(GetLineStartPoint(s.RightBoundline()).X, 11.9999, 1e-12);

    // Two code-8 lines bound the girder instead; another count is refused.
    TOLinesSet features = s.Ver157OlinesSet();
    features.append(Feature(8, {1, -5}, {1, 3}));
    EXPECT_EQ(ThrownMessage([&] { s.SetVer157OlinesSet(features); }), QStringLiteral("主梁边界线数不为2，操作失败"));
    features.append(Feature(8, {9, -5}, {9, 3}));
    s.SetVer157OlinesSet(features);
    EXPECT_NEAR(GetLineStartPoint(s.LeftBoundLine()).X, 1.0001, 1e-12);
    EXPECT_NEAR(GetLineStartPoint(s.WedgeRightBoundline()).X, 11.9999, 1e-12);

    // Models 1 and 2 drop small sections outside the bounds, 3 and 4 keep them.
    TOLinesSet small{TOLines(), SteelSection(1, 0.5, 1), SteelSection(1, 5, 1)};
    s.SetSmallXgSecOlinesSet(small);
    EXPECT_EQ(s.SmallXgSecOlinesSet().size() - 1, 1);
    s.SetCalculationModel(3);
    s.SetSmallXgSecOlinesSet(small);
    EXPECT_EQ(s.SmallXgSecOlinesSet().size() - 1, 2);
}

TEST(SupportModels, SmallCrossBeamsShareTheGirderAmongThemselves)
{
    Support s({2, 5, 10});
    const TOLines loads = s.SmallBeamLoads();
    ASSERT_EQ(loads.size() - 1, 3);
    double span = 0;
    for (int k = 1; k < loads.size(); ++k)
        span += s.TributaryLength(loads, k);
    EXPECT_NEAR(span, 11.9998, 1e-9);
    EXPECT_NEAR(s.TributaryLength(loads, 1), 2 - 0.0001 + 1.5, 1e-9);
    EXPECT_NEAR(s.TributaryLength(loads, 2), 1.5 + 2.5, 1e-9);

    // Every position: each model in equilibrium, together the whole girder.
    s.SetCalculationType(1);
    const QList<TOLinesSet> all = Models(s.GetMaxSmallHorBeamCalculationModel(1.6, 0.4));
    ASSERT_EQ(all.size(), 3);
    double total = 0;
    for (const TOLinesSet& m : all)
        total += SumReactions(m);
    Support whole({6});
    const double one = SumReactions(whole.GetMaxSmallHorBeamCalculationModel(1.6, 0.4));
    EXPECT_GT(one, 0);
    EXPECT_NEAR(total, one, one * 0.005);

    // The carrier's section keeps the number of pieces.
    s.SetCalculationType(0);
    const TOLinesSet most = s.GetMaxSmallHorBeamCalculationModel(1.6, 0.4);
    ASSERT_GT(most.size(), 1);
    ASSERT_EQ(most[1][1].LineGroupUseType, kEleObjectKind);
    EXPECT_EQ(GetLineValue(most[1][1], QStringLiteral("nSec=")), 2);

    Support none({});
    EXPECT_EQ(ThrownMessage([&] { none.GetMaxSmallHorBeamCalculationModel(1.6, 0.4); }),
              QStringLiteral("无小横梁型钢截面对象，操作失败"));
}

namespace {

// The beam-column support: big cross beam over columns at 1 and 5, one
// line of columns per entry of `tubes` (diameter, wall, length).
void AddBigBeams(Support& s, const QList<std::array<double, 3>>& tubes, int bigSections)
{
    TOLinesSet features = s.Ver157OlinesSet();
    features.append(Feature(1, {-1, -2}, {7, -2}));
    for (double x : {0.5, 5.5})
        features.append(Feature(4, {x, -3}, {x, -1.5}));
    double y = 0;
    for (const auto& t : tubes) {
        TOLines line = Feature(5, {20 + y, -1}, {20 + y, -1 - t[2]});
        SetLineValue(line[1], QStringLiteral("DD="), t[0]);
        SetLineValue(line[1], QStringLiteral("Dt="), t[1]);
        features.append(line);
        y += 4;
    }
    s.SetVer157OlinesSet(features);
    TOLinesSet big{TOLines()};
    for (int i = 0; i < bigSections; ++i)
        big.append(SteelSection(2, 20 + 4 * i, 1));
    s.SetBigXgSecOlinesSet(big);
}

} // namespace

TEST(SupportModels, BeamColumnSupportGetsOneTubePerColumnLine)
{
    const QList<std::array<double, 3>> tubes{{630, 10, 4}, {800, 12, 5}, {530, 8, 6}};
    Support counts({2, 6, 10});
    AddBigBeams(counts, tubes, 2);
    EXPECT_EQ(ThrownMessage([&] { counts.ExtractMidasEleOlinesSetForGangGuanBeiLeiManTang(); }),
              QStringLiteral("模式中大横梁型钢截面数与纵向钢管立柱特征线数不等，操作失败"));

    Support s({2, 6, 10});
    s.EleOlines[1] = SetDefaultEleProperty(s.EleOlines[1]);
    AddBigBeams(s, tubes, 3);
    const TOlinesSetSet big = s.GetMidasEleOlinesSetForAllBigHorEleOlines();
    ASSERT_EQ(big.size() - 1, 3);
    for (int i = 1; i <= 3; ++i) {
        const TOLines& ele = big[i][1];
        const double d = tubes[i - 1][0] / 1000, t = tubes[i - 1][1] / 1000;
        const double area = M_PI / 4 * (d * d - (d - 2 * t) * (d - 2 * t));
        int columns = 0;
        for (qsizetype k = 1; k < ele.size(); ++k)
            if (std::abs(ele[k].Points[0].X - ele[k].Points[1].X) < 1e-9) {
                ++columns;
                EXPECT_NEAR(GetLineValue(ele[k], QStringLiteral("a=")), area, area * 1e-6) << i;
                EXPECT_NEAR(GetLineLength(ele[k]), tubes[i - 1][2], 1e-9) << i;
            }
        EXPECT_EQ(columns, 2) << i;
        EXPECT_EQ(big[i][2][1].LineGroupUseType, kJointLoadKind);
        EXPECT_EQ(GetLineValue(big[i][2][1], QStringLiteral("p=")), 10);
    }
    const TOlinesSetSet small = s.GetMidasEleOlinesSetForAllSmallHorBeamEleOlines(0);
    EXPECT_EQ(small.size() - 1, 3);
    const QStringList text = s.ExtractMidasEleOlinesSetForGangGuanBeiLeiManTang();
    EXPECT_FALSE(text.isEmpty());
}

namespace {

double SumArrows(const TOLinesSet& model)
{
    double s = 0;
    for (qsizetype k = 1; k < model.size(); ++k)
        if (model[k][1].LineGroupUseType == kJointLoadKind)
            for (qsizetype i = 1; i < model[k].size(); ++i)
                s += GetLineValue(model[k][i], QStringLiteral("p="));
    return s;
}

} // namespace

TEST(SupportModels, MainStructureAndBigCrossBeamCarryTheSmallBeamsReactions)
{
    Support s({2, 6, 10});
    AddBigBeams(s, {{630, 10, 4}, {630, 10, 4}, {630, 10, 4}}, 3);
    TOLinesSet big{TOLines()};
    for (double x : {0.5, 6.0, 11.5})
        big.append(SteelSection(2, x, 1));
    s.SetBigXgSecOlinesSet(big);
    const TOLines girder = s.SmallBeamLoads();
    double total = 0;
    for (qsizetype k = 1; k < girder.size(); ++k)
        total += GetLineValue(girder[k], QStringLiteral("p="));

    // One model per small-beam reaction: together the girder's loads, each
    // carried by the supports with the structure's own weight.
    EXPECT_GT(total, 10);
    const QList<TOLinesSet> all = Models(s.GetAllEleOlinesCalculationModel(1.6, 0.4));
    ASSERT_EQ(all.size(), s.SmallHorBeamVerROLines.size() - 1);
    double shared = 0;
    for (const TOLinesSet& m : all) {
        shared += SumArrows(m);
        EXPECT_GT(SumReactions(m), SumArrows(m));
        EXPECT_LT(SumReactions(m), SumArrows(m) + 12); // 12 m of structure
    }
    EXPECT_NEAR(shared, total, total * 1e-3);
    // Supported at the big sections, the first a fixed hinge.
    const TOLinesSet most = s.GetMaxEleOlinesCalculationModel(1.6, 0.4);
    int supports = 0;
    for (qsizetype k = 1; k < most.size(); ++k)
        supports += most[k][1].LineGroupUseType >= kSupportKind && most[k][1].LineGroupUseType <= kSupportKind + 12;
    EXPECT_EQ(supports, 3);
    EXPECT_EQ(s.EleOlines.size(), most[1].size()); // split at the supports and loads

    const TOLinesSet beam = s.GetMaxBigHorBeamCalculationModel(1.6, 0.4);
    EXPECT_GT(SumArrows(beam), 0);
    // The supports take the loads and the beam's own weight (8 m of beam).
    EXPECT_GT(SumReactions(beam), SumArrows(beam));
    EXPECT_LT(SumReactions(beam), SumArrows(beam) + 8);
    const QList<TOLinesSet> beams = Models(s.GetAllBigHorBeamCalculationModel(1.6, 0.4));
    EXPECT_EQ(beams.size(), 3); // one per column of the main structure
}

TEST(SupportModels, TriangleBracketNeedsItsWedgeInModelThree)
{
    Support s({2, 6, 10}, 2);
    s.EleOlines[1] = SetDefaultEleProperty(s.EleOlines[1]);
    s.SetBigXgSecOlinesSet(TOLinesSet{TOLines(), SteelSection(2, 0.5, 1), SteelSection(2, 11.5, 1)});
    EXPECT_FALSE(s.ExtractMidasEleOlinesSetForTriangleBraket().isEmpty());
    s.SetCalculationModel(3);
    EXPECT_EQ(ThrownMessage([&] { s.ExtractMidasEleOlinesSetForTriangleBraket(); }),
              QStringLiteral("没有楔形杆件有限元对象，不符合三角托架计算模式的条件"));
    Support bare({2, 6, 10});
    bare.SetVer157OlinesSet(TOLinesSet{TOLines(), Feature(0, {-1, -0.5}, {7, -0.5})});
    EXPECT_EQ(ThrownMessage([&] { bare.ExtractMidasEleOlinesSetForTriangleBraket(); }),
              QStringLiteral("模式中没有承重结构竖向特征线，操作失败"));
}

namespace {

// The model's elements and supports only: what the structure's own weight
// puts on the supports.
TOLinesSet Unloaded(const TOLinesSet& model)
{
    TOLinesSet r{TOLines()};
    for (qsizetype k = 1; k < model.size(); ++k)
        if (model[k][1].LineGroupUseType == kEleObjectKind ||
            (model[k][1].LineGroupUseType >= kSupportKind && model[k][1].LineGroupUseType <= kSupportKind + 12))
            r.append(model[k]);
    return r;
}

double GirderLoad(Support& s)
{
    double total = 0;
    const TOLines girder = s.SmallBeamLoads();
    for (qsizetype k = 1; k < girder.size(); ++k)
        total += GetLineValue(girder[k], QStringLiteral("p="));
    return total;
}

} // namespace

TEST(SupportModels, WholeProfileCarriesTheWholeGirder)
{
    Support s({2, 6, 10});
    TOLinesSet big{TOLines()};
    for (double x : {0.5, 6.0, 11.5})
        big.append(SteelSection(2, x, 1));
    s.SetBigXgSecOlinesSet(big);
    s.EleOlines[1] = SetDefaultEleProperty(s.EleOlines[1]);
    const double girder = GirderLoad(s);
    ASSERT_GT(girder, 10);
    const TOLinesSet model = s.GetCalculateModelOfAllZDMSection(1.6, 0.4);
    EXPECT_GT(GetOlinesLimit(model[1]).MinY, 28); // moved 30 up
    const double own = SumReactions(Unloaded(model));
    EXPECT_NEAR(SumReactions(model) - own, girder, girder * 1e-3);
}

namespace {

TOLines EleLine(TUserDefPoint a, TUserDefPoint b)
{
    TOLines o{TLine(), SetDefaultEleProperty(GetLineFromTwoPoint(a, b))};
    o[1].LineGroupUseType = kEleObjectKind;
    return o;
}

double ReactionsOverOwnWeight(const TOLinesSet& model) { return SumReactions(model) - SumReactions(Unloaded(model)); }

// A wedge row along the girder above the main structure, wedge lines of
// the cross section at `wedges`, big sections under the main structure.
void AddWedges(Support& s, const QList<double>& wedges)
{
    s.EleOlines[1] = SetDefaultEleProperty(s.EleOlines[1]);
    s.WedgeEleOlines = EleLine({0, -0.7}, {12, -0.7});
    TOLinesSet features = s.Ver157OlinesSet();
    for (double x : wedges)
        features.append(Feature(7, {x, -1}, {x, 0}));
    s.SetVer157OlinesSet(features);
    TOLinesSet big{TOLines()};
    for (double x : {0.5, 6.0, 11.5})
        big.append(SteelSection(2, x, 1));
    s.SetBigXgSecOlinesSet(big);
}

} // namespace

TEST(SupportModels, WedgeStripsShareTheGirderAndTheBracketTakesTheirReactions)
{
    Support s({2, 6, 10}, 4);
    AddWedges(s, {0, 2.5, 3.5, 6});
    const double girder = GirderLoad(s);
    const TOlinesSetSet spans = s.GetAllWedgeEleOlinesCalculationModel(0.6, 0.4);
    ASSERT_EQ(spans.size() - 1, 3);
    double carried = 0, heaviest = 0;
    for (qsizetype d = 1; d < spans.size(); ++d) {
        const double r = ReactionsOverOwnWeight(spans[d]);
        carried += r;
        heaviest = std::max(heaviest, r);
    }
    EXPECT_NEAR(carried, girder, girder * 2e-3);
    const TOLinesSet most = s.GetMaxWedgeEleOlinesCalculationModel(0.6, 0.4);
    EXPECT_NEAR(ReactionsOverOwnWeight(most), heaviest, heaviest * 1e-3);

    // The small cross beam on the wedges and the bracket on the big
    // sections carry exactly what is put on them.
    const TOLinesSet small = s.GetMaxSmallHorBeamCalculationModelWhenWedgeEleOlinesExist(0.6, 0.4);
    EXPECT_NEAR(ReactionsOverOwnWeight(small), SumArrows(small), SumArrows(small) * 1e-3);
    const TOLinesSet bracket = s.GetMaxTriangleBracketCalculationModelWhenWedgeEleOlinesExistForModel4(1.2, 0.5);
    ASSERT_GT(SumArrows(bracket), 0);
    EXPECT_NEAR(ReactionsOverOwnWeight(bracket), SumArrows(bracket), SumArrows(bracket) * 1e-3);
    // The bracket's loads are the wedge reactions scaled to the small beam's
    // largest reaction.
    const TOLines wedgeR = GetVerticalReactionOlines(CalculateFrameModel(most), 0.1);
    const TOLines smallR = GetVerticalReactionOlines(CalculateFrameModel(small), 0.1);
    double w = 0, sr = 0, wmax = 0;
    for (qsizetype k = 1; k < wedgeR.size(); ++k) {
        w += GetLineValue(wedgeR[k], QStringLiteral("p="));
        wmax = std::max(wmax, GetLineValue(wedgeR[k], QStringLiteral("p=")));
    }
    for (qsizetype k = 1; k < smallR.size(); ++k)
        sr = std::max(sr, GetLineValue(smallR[k], QStringLiteral("p=")));
    EXPECT_NEAR(SumArrows(bracket), w * sr / wmax, SumArrows(bracket) * 1e-3);

    Support bare({2, 6, 10});
    EXPECT_EQ(ThrownMessage([&] { bare.GetMaxWedgeEleOlinesCalculationModel(0.6, 0.4); }),
              QStringLiteral("没有楔形杆件有限元，操作失败"));
}

TEST(SupportModels, WedgeSystemsHandTheirSetsToTheWriterOrOnlyShowThem)
{
    ClearMylinesStore();
    const auto objects = [] {
        const TOLinesSet page = GetMylinesOlinesSet();
        return page.isEmpty() ? 0 : page.size() - 1;
    };
    Support s({2, 6, 10}, 3);
    AddWedges(s, {0, 2.5, 3.5, 6});
    const TOlinesSetSet small = s.GetMidasEleOlinesSetForAllSmallHorBeamEleOlinesWhenWddgeEleOlinesExist();
    ASSERT_EQ(small.size() - 1, 3);
    for (qsizetype i = 1; i < small.size(); ++i) {
        ASSERT_EQ(small[i].size(), 4);                                       // elements, loads, supports
        EXPECT_EQ(GetLineValue(small[i][1][1], QStringLiteral("nSec=")), 2); // the section's pieces count here too
        EXPECT_EQ(small[i][2].size() - 1, 4);                                // one load per wedge line
    }
    EXPECT_FALSE(s.ExtractMidasEleOlinesSetForComplicatedStructure().isEmpty());
    EXPECT_EQ(objects(), 0);

    // Show modes only put the wedge models or the strips on the page.
    s.ShowMode = 1;
    EXPECT_TRUE(s.ExtractMidasEleOlinesSetForComplicatedStructure().isEmpty());
    EXPECT_GE(objects(), 3 * 3);
    ClearMylinesStore();
    s.ShowMode = 2;
    EXPECT_TRUE(s.ExtractMidasEleOlinesSetForComplicatedStructure().isEmpty());
    EXPECT_EQ(objects(), 3);
    ClearMylinesStore();

    // With wedge blocks the beam-column support needs its big cross beams.
    s.SetCalculationModel(4);
    EXPECT_EQ(ThrownMessage([&] { s.ExtractMidasEleOlinesSetForGangGuanBeiLeiAndWedgeEleOlines(); }),
              QStringLiteral("模式中没有横向钢管立柱特征线，操作失败"));
    AddBigBeams(s, {{630, 10, 4}, {630, 10, 4}, {630, 10, 4}}, 3);
    EXPECT_FALSE(s.ExtractMidasEleOlinesSetForGangGuanBeiLeiAndWedgeEleOlines().isEmpty());
    EXPECT_EQ(s.ShowMode, 0);

    Support bare({2, 6, 10}, 3);
    EXPECT_EQ(ThrownMessage([&] { bare.ExtractMidasEleOlinesSetForComplicatedStructure(); }),
              QStringLiteral("没有楔形杆件有限元，操作失败"));
    ClearMylinesStore();
}

namespace {

// Σ a·L of an element object.
double AreaTimesLength(const TOLines& ele)
{
    double s = 0;
    for (qsizetype k = 1; k < ele.size(); ++k)
        s += GetLineValue(ele[k], QStringLiteral("a=")) * GetLineLength(ele[k]);
    return s;
}

} // namespace

TEST(SupportModels, WedgeBracketStreamWeighsWhatItsMembersWeigh)
{
    Support s({2, 6, 10}, 3);
    AddWedges(s, {0, 2.5, 3.5, 6});
    // The wedge structure typed as numbers: no section definition.
    TLine& typed = s.WedgeEleOlines[1];
    for (const char* key : {"nSec=", "JianJu=", "xgLx=", "xgGg=", "W1=", "H1=", "W2=", "H2=", "DuiQ=", "JiaQiangSec="})
        SetLineValue(typed, QString::fromLatin1(key), 0);
    SetLineValue(typed, QStringLiteral("a="), 0.0123);
    SetLineValue(typed, QStringLiteral("iy="), 4.5e-4);

    // Statics: the main structure at each of its lines, every small cross
    // beam and one wedge row per span, all steel of 78.5 kN/m³.
    double weight = (s.EleVerOlines().size() - 1) * AreaTimesLength(s.EleOlines);
    const TOlinesSetSet small = s.GetMidasEleOlinesSetForAllSmallHorBeamEleOlinesWhenWddgeEleOlinesExist();
    for (qsizetype i = 1; i < small.size(); ++i)
        weight += AreaTimesLength(small[i][1]);
    const TOlinesSetSet rows = s.GetAllWedgeEleOlinesCalculationModel(0.6, 0.4);
    ASSERT_EQ(rows.size() - 1, 3);
    double wedges = 0;
    for (qsizetype i = 1; i < rows.size(); ++i)
        wedges += AreaTimesLength(rows[i][1]);
    EXPECT_NEAR(wedges, 3 * 12 * 0.0123, 1e-9);
    weight = 78.5 * (weight + wedges);

    mctread::Stream st =
        mctread::ReadMctStream(s.ExtractMidasEleOlinesSetForComplicatedStructure(), {QStringLiteral("自重")});
    EXPECT_TRUE(st.unread.isEmpty()) << st.unread.join(u'\n').toStdString();
    spaceframe::Model& m = st.model;
    // Small cross beams on the main structure, wedge rows on them: 3 × 3 each.
    ASSERT_EQ(m.rigidLinks.size(), 18u);
    for (const spaceframe::RigidLink& l : m.rigidLinks) {
        EXPECT_NEAR(m.nodes[l.slave].at[0], m.nodes[l.master].at[0], 1e-9);
        EXPECT_NEAR(m.nodes[l.slave].at[1], m.nodes[l.master].at[1], 1e-9);
        EXPECT_GT(m.nodes[l.slave].at[2], m.nodes[l.master].at[2]);
    }
    // Every line of the main structure held at both ends.
    for (spaceframe::Node& n : m.nodes)
        if ((std::abs(n.at[0]) < 1e-9 || std::abs(n.at[0] - 12) < 1e-9) && std::abs(n.at[2] + 1) < 1e-9)
            n.held = {true, true, true, true, true, true};
    const spaceframe::Result r = spaceframe::Solve(m);
    ASSERT_TRUE(r.ok);
    double carried = 0;
    for (const spaceframe::Dofs& f : r.reaction)
        carried += f[2];
    // The stream's weight: the wedge rows' exactly, the drawn sections' as
    // their polygons give them (arcs as chords).
    double streamed = 0, wedgeRows = 0;
    for (const spaceframe::Element& e : m.elements) {
        const double w = e.density * e.A * spaceframe::Norm(spaceframe::Sub(m.nodes[e.j].at, m.nodes[e.i].at));
        streamed += w;
        if (std::abs(e.A - 0.0123) < 1e-12)
            wedgeRows += w;
    }
    EXPECT_NEAR(wedgeRows, 78.5 * wedges, 1e-9);
    EXPECT_NEAR(streamed, weight, weight * 1e-4);
    EXPECT_NEAR(carried, streamed, streamed * 1e-9);
}

TEST(SupportModels, SecondMainStructureAndSpaceNumbering)
{
    Support s({2, 6, 10}, 4);
    AddWedges(s, {0, 2.5, 3.5, 6});
    const TOlinesSetSet second = s.GetMidasEleOlinesSetForAllBigHorEleOlinesWhenSecondMainStrctureExist();
    ASSERT_EQ(second.size() - 1, 3); // once per big section
    EXPECT_EQ(second[1][2].size() - 1, 4);
    EXPECT_EQ(GetLineValue(second[1][2][1], QStringLiteral("p=")), 10);

    // Two element objects sharing a point in space: three distinct joints.
    TOLines a = EleLine({0, 0}, {1, 0}), b = EleLine({1, 0}, {1, 1});
    SetLineValue(b[1], QStringLiteral("Z1="), 0);
    SetLineValue(b[1], QStringLiteral("Z2="), 2);
    TOLines load{TLine(), GetLineFromTwoPoint({0, 1}, {0, 0})};
    load[1].LineGroupUseType = kJointLoadKind;
    TOLinesSet set{TOLines(), a, load, b};
    TCalculateModel::ModifiyMidasEleOlinesSet(set);
    ASSERT_EQ(set.size(), 3);
    ASSERT_EQ(set[1].size() - 1, 2);
    EXPECT_EQ(set[1][1].tag1, 1);
    EXPECT_EQ(set[1][1].tag2, 2);
    EXPECT_EQ(set[1][2].tag1, 2);
    EXPECT_EQ(set[1][2].tag2, 3);
    EXPECT_EQ(set[1][2].LineGroupTag, 2);
    EXPECT_EQ(set[2][1].LineGroupUseType, kJointLoadKind);
}

namespace {

// The drawn beam-column support with one line of the main structure (code 2
// at 2): big sections at 1 and 11, the big cross beam over columns at 0.5,
// 3 and 5.5, 4 m tubes under both. Everything symmetric along the girder, so
// the main structure takes no shear between the big cross beams.
Support OneLineBeamColumnSupport()
{
    Support s({2, 6, 10});
    s.EleOlines[1] = SetDefaultEleProperty(s.EleOlines[1]);
    TOLinesSet features{TOLines(), Feature(0, {-1, -0.5}, {7, -0.5}), Feature(2, {2, -1}, {2, 0}),
                        Feature(1, {-1, -2}, {7, -2})};
    for (double x : {0.5, 3.0, 5.5})
        features.append(Feature(4, {x, -3}, {x, -1.5}));
    for (double x : {20.0, 24.0}) {
        TOLines column = Feature(5, {x, -1}, {x, -5});
        SetLineValue(column[1], QStringLiteral("DD="), 630);
        SetLineValue(column[1], QStringLiteral("Dt="), 10);
        features.append(column);
    }
    s.SetVer157OlinesSet(features);
    s.SetBigXgSecOlinesSet(TOLinesSet{TOLines(), SteelSection(2, 1, 1), SteelSection(2, 11, 1)});
    return s;
}

} // namespace

TEST(SupportModels, BeamColumnStreamCarriesTheMainStructureOnItsBigCrossBeamsAsThePlaneModel)
{
    using spaceframe::Vec3;
    Support s = OneLineBeamColumnSupport();
    const QStringList text = s.ExtractMidasEleOlinesSetForGangGuanBeiLeiManTang();
    mctread::Stream st = mctread::ReadMctStream(text, {QStringLiteral("none")});
    EXPECT_TRUE(st.unread.isEmpty()) << st.unread.join(u'\n').toStdString();
    spaceframe::Model& m = st.model;
    const auto at = [&m](int n) { return m.nodes[n].at; };

    // The big cross beams hang from the main structure by vertical links;
    // each carries 10 down on its main-structure node.
    int big = 0;
    for (const spaceframe::RigidLink& l : m.rigidLinks) {
        if (at(l.slave)[2] > at(l.master)[2])
            continue;
        ++big;
        EXPECT_NEAR(at(l.slave)[0], at(l.master)[0], 1e-9);
        EXPECT_NEAR(at(l.slave)[1], at(l.master)[1], 1e-9);
        m.nodalLoads.push_back({l.master, {0, 0, -10, 0, 0, 0}});
    }
    EXPECT_EQ(big, 2);
    // The column heads held as the plane model's supports hold them (a fixed
    // hinge at the first, rollers at the others) and out of its plane; the
    // columns hang from them as in the plane model.
    double head = 0;
    for (const spaceframe::RigidLink& l : m.rigidLinks)
        head = std::min(head, at(l.slave)[2]);
    for (spaceframe::Node& n : m.nodes)
        if (std::abs(n.at[2] - head) < 1e-9)
            for (double y : {0.5, 3.0, 5.5})
                if (std::abs(n.at[1] - y) < 1e-9)
                    n.held = {true, y == 0.5, true, false, false, false};
    const spaceframe::Result r = spaceframe::Solve(m);
    ASSERT_TRUE(r.ok);

    // The program's plane model of a big cross beam under 10 at the main
    // structure's line, less its own weight (the stream's case has none).
    // Its forces are N, Q, M (hundredths) and its displacements x, y, θ (mm,
    // mrad) with y and θ positive downwards and clockwise; the beam runs along
    // Y in space, at X 1 and 11.
    const TOLinesSet plane = s.GetMidasEleOlinesSetForAllBigHorEleOlines()[1];
    const TOLines loaded = CalculateFrameModel(plane)[4], own = CalculateFrameModel(Unloaded(plane))[4];
    ASSERT_EQ(loaded[1].LineGroupUseType, kEleObjectKind);
    int compared = 0;
    for (qsizetype k = 1; k < loaded.size(); ++k) {
        const TLine& l = loaded[k];
        if (std::abs(l.Points[0].Y - l.Points[1].Y) > 1e-9)
            continue; // the columns carry nothing
        const auto v = [&](int i, const char* key) {
            const QString d = QString::fromLatin1(key) + QString::number(i) + u'=';
            return GetLineValue(l, d) - GetLineValue(own[k], d);
        };
        for (double x : {1.0, 11.0})
            for (size_t e = 0; e < m.elements.size(); ++e) {
                const spaceframe::Element& el = m.elements[e];
                const Vec3 a = at(el.i), b = at(el.j);
                if (std::abs(a[0] - x) > 1e-9 || std::abs(a[1] - l.Points[0].X) > 1e-9 ||
                    std::abs(b[1] - l.Points[1].X) > 1e-9 || std::abs(a[2] - head) > 1e-9 ||
                    std::abs(b[2] - head) > 1e-9)
                    continue;
                ++compared;
                const std::array<double, 12>& f = r.end[e];
                for (int end = 0; end < 2; ++end) {
                    const int n = end == 0 ? el.i : el.j;
                    EXPECT_NEAR(v(3 * end + 1, "f"), -f[6 * end], 0.011) << x << ' ' << l.Points[0].X;
                    EXPECT_NEAR(v(3 * end + 2, "f"), -f[6 * end + 2], 0.011) << x << ' ' << l.Points[0].X;
                    EXPECT_NEAR(v(3 * end + 3, "f"), f[6 * end + 4], 0.011) << x << ' ' << l.Points[0].X;
                    EXPECT_NEAR(v(3 * end + 2, "d"), -1000 * r.u[n][2], 1.1e-3) << x << ' ' << l.Points[0].X;
                    EXPECT_NEAR(v(3 * end + 3, "d"), -1000 * r.u[n][3], 1.1e-3) << x << ' ' << l.Points[0].X;
                }
            }
    }
    EXPECT_EQ(compared, 2 * 6);
}

namespace {

// The stream's loads of every case, summed along Z (self weight included).
double StreamLoadZ(const spaceframe::Model& m)
{
    double z = 0;
    for (const spaceframe::NodalLoad& l : m.nodalLoads)
        z += l.f[2];
    for (const spaceframe::Element& e : m.elements)
        z += e.density * e.A * spaceframe::Norm(spaceframe::Sub(m.nodes[e.j].at, m.nodes[e.i].at)) * m.gravity[2];
    for (const spaceframe::ElementLoad& l : m.elementLoads) {
        EXPECT_EQ(l.kind, spaceframe::ElementLoad::Distributed);
        EXPECT_FALSE(l.local);
        z += (l.q1 + l.q2) / 2 * (l.s2 - l.s1) * l.dir[2];
    }
    return z;
}

} // namespace

// The beam-column support models stand on the feet of their tubes as the
// stream writes them: read back and solved with nothing added, the
// supports carry every load of the stream.
TEST(SupportModels, BeamColumnStreamsStandOnTheirColumnFeet)
{
    for (int mode : {1, 4}) {
        Support s = mode == 1 ? OneLineBeamColumnSupport() : Support({2, 6, 10}, 4);
        if (mode == 4) {
            AddWedges(s, {0, 2.5, 3.5, 6});
            AddBigBeams(s, {{630, 10, 4}, {630, 10, 4}, {630, 10, 4}}, 3);
            TOLinesSet big{TOLines()};
            for (double x : {0.5, 6.0, 11.5})
                big.append(SteelSection(2, x, 1));
            s.SetBigXgSecOlinesSet(big);
        }
        const QStringList text = mode == 1 ? s.ExtractMidasEleOlinesSetForGangGuanBeiLeiManTang()
                                           : s.ExtractMidasEleOlinesSetForGangGuanBeiLeiAndWedgeEleOlines();
        mctread::Stream st = mctread::ReadMctStream(text);
        EXPECT_TRUE(st.unread.isEmpty()) << st.unread.join(u'\n').toStdString();
        // The reader only estimates torsion constants, some of them near 0,
        // which leaves the one-line model barely twist-stiff; the supports'
        // share of the loads does not hang on them.
        for (spaceframe::Element& e : st.model.elements)
            e.J = std::max(e.J, e.Iy + e.Iz);
        const spaceframe::Result r = spaceframe::Solve(st.model);
        EXPECT_TRUE(r.ok) << "mode " << mode;
        if (!r.ok)
            continue;
        // The supports stand at the lowest nodes, the column feet.
        double lowest = 1e300, carried = 0;
        for (const spaceframe::Node& n : st.model.nodes)
            lowest = std::min(lowest, n.at[2]);
        int feet = 0;
        for (size_t n = 0; n < st.model.nodes.size(); ++n)
            if (st.model.nodes[n].held[2]) {
                ++feet;
                EXPECT_NEAR(st.model.nodes[n].at[2], lowest, 1e-9) << "mode " << mode;
                carried += r.reaction[n][2];
            }
        EXPECT_EQ(feet, 6) << "mode " << mode; // two big cross beams of three columns, three of two
        // The tubes drawn pin-ended turn freely in their plane at the head
        // only; the stream says why.
        int columns = 0;
        for (const spaceframe::Element& e : st.model.elements) {
            const bool footI = st.model.nodes[e.i].held[2], footJ = st.model.nodes[e.j].held[2];
            if (!footI && !footJ)
                continue;
            ++columns;
            EXPECT_FALSE((footI ? e.releaseI : e.releaseJ)[5]);
            EXPECT_TRUE((footI ? e.releaseJ : e.releaseI)[5]);
        }
        EXPECT_EQ(columns, 6);
        EXPECT_TRUE(text.contains(QStringLiteral("; 钢管立柱两端铰接时大横梁可侧向移动，柱脚按固结写出，只释放柱顶")));
        const double load = StreamLoadZ(st.model);
        EXPECT_LT(load, 0);
        EXPECT_NEAR(carried, -load, 1e-6 * std::abs(load)) << "mode " << mode;
    }
}

// The bracket models rest where the big sections meet the main structure,
// in the plane as in the stream: read back and solved with nothing added,
// those supports carry every load of the stream.
TEST(SupportModels, BracketStreamsRestWhereTheBigSectionsMarkThem)
{
    const QList<double> rests{0.5, 6.0, 11.5};
    for (int mode : {2, 3}) {
        Support s({2, 6, 10}, mode);
        s.EleOlines[1] = SetDefaultEleProperty(s.EleOlines[1]);
        const auto stream = [&] {
            return mode == 2 ? s.ExtractMidasEleOlinesSetForTriangleBraket()
                             : s.ExtractMidasEleOlinesSetForComplicatedStructure();
        };
        if (mode == 3)
            AddWedges(s, {0, 2.5, 3.5, 6});
        // Without the big sections the bracket stands on nothing: refused.
        s.SetBigXgSecOlinesSet(TOLinesSet{TOLines()});
        EXPECT_EQ(ThrownMessage(stream), mode == 2
                                             ? QStringLiteral("没有大横梁型钢截面对象，不符合三角托架计算模式的条件")
                                             : QStringLiteral("模式中没有大横梁型钢截面，操作失败"));
        TOLinesSet big{TOLines()};
        for (double x : rests)
            big.append(SteelSection(2, x, 1));
        s.SetBigXgSecOlinesSet(big);

        const QStringList text = stream();
        mctread::Stream st = mctread::ReadMctStream(text);
        EXPECT_TRUE(st.unread.isEmpty()) << st.unread.join(u'\n').toStdString();
        for (spaceframe::Element& e : st.model.elements) // see BeamColumnStreamsStandOnTheirColumnFeet
            e.J = std::max(e.J, e.Iy + e.Iz);
        const spaceframe::Result r = spaceframe::Solve(st.model);
        ASSERT_TRUE(r.ok) << "mode " << mode;
        // Three copies of the main structure (at Y 1, 3, 5), each on the
        // three rests, held along the span at the leftmost only.
        int held = 0;
        double carried = 0, alongSpan = 0;
        for (size_t n = 0; n < st.model.nodes.size(); ++n) {
            const spaceframe::Node& node = st.model.nodes[n];
            if (!node.held[2])
                continue;
            ++held;
            EXPECT_NEAR(node.at[2], -1, 1e-9) << "mode " << mode;
            EXPECT_TRUE(std::any_of(rests.begin(), rests.end(), [&](double x) {
                return std::abs(node.at[0] - x) < 1e-9;
            })) << node.at[0];
            EXPECT_EQ(node.held[0], std::abs(node.at[0] - 0.5) < 1e-9) << node.at[0];
            EXPECT_TRUE(node.held[1] && node.held[3] && node.held[5] && !node.held[4]);
            carried += r.reaction[n][2];
            alongSpan += r.reaction[n][0];
        }
        EXPECT_EQ(held, 3 * 3) << "mode " << mode;
        const double load = StreamLoadZ(st.model);
        EXPECT_LT(load, 0);
        EXPECT_NEAR(carried, -load, 1e-6 * std::abs(load)) << "mode " << mode;
        EXPECT_NEAR(alongSpan, 0, 1e-6 * std::abs(load)) << "mode " << mode;
    }

    // The wedge bracket's own plane model stands on the same rests and
    // carries what is put on it.
    Support s({2, 6, 10}, 3);
    AddWedges(s, {0, 2.5, 3.5, 6});
    const TOLinesSet bracket = s.GetMaxTriangleBracketCalculationModelWhenWedgeEleOlinesExist(1.2, 0.5);
    ASSERT_GT(SumArrows(bracket), 0);
    EXPECT_NEAR(ReactionsOverOwnWeight(bracket), SumArrows(bracket), SumArrows(bracket) * 1e-3);
}
