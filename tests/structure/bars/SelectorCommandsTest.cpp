// The element selector's commands on element lines: Bailey members and
// equivalent beams, universal members, split, removal and merge, parameters,
// superposition, the element influence line, element loads and sections.
#include "bars/BaileyMembers.h"
#include "bars/EleEditing.h"
#include "bars/EleLoads.h"
#include "bars/SectionInput.h"
#include "bars/UniversalMembers.h"
#include "builders/EleNumbering.h"
#include "FrameFixture.h"
#include "influence/InfluenceLines.h"
#include "records/NumberText.h"
#include "sections/SteelSections.h"

#include "BarsTestSupport.h"

#include <gtest/gtest.h>

using namespace frametest;
using barstest::ErrorOf;
using barstest::Key;

namespace {

TLine Bar(P a, P b, int code = 2)
{
    TLine l = Line(a, b, kEleObjectKind);
    SetLineValue(l, QStringLiteral("!="), code);
    SetLineValue(l, QStringLiteral("a="), 0.01);
    SetLineValue(l, QStringLiteral("em="), 2.06e8);
    SetLineValue(l, QStringLiteral("iy="), code <= 1 ? 0 : 1e-4);
    SetLineValue(l, QStringLiteral("asmNum="), 1);
    return l;
}

TOLines Numbered(std::initializer_list<TLine> lines) { return SortAndNumberEleOlinesII(Obj(lines)); }

} // namespace

TEST(BaileyMembers, ConstantsByOrientationAndLinkReleases)
{
    // A chord, a vertical, a diagonal and three 0.1-m links: one meeting one
    // element at its start, one free at both ends, one meeting two at its end.
    TOLines e = Obj({Bar({0, 0}, {3, 0}), Bar({0, 0}, {0, 1.4}), Bar({0, 0}, {0.7, 1.4}), Bar({3, 0}, {3.1, 0}),
                     Bar({5, 0}, {5.1, 0}), Bar({5.1, 0}, {6, 0}), Bar({4.9, 0}, {5, 0}), Bar({6, 0}, {6.10009, 0}),
                     Bar({6.10009, 0}, {6.10009, 1}), Bar({6.10009, 0}, {7, 1}), Bar({7, 1}, {7.1002, 1}),
                     Bar({7.1002, 1}, {8, 1})});
    const TOLines d = DefineBaileyMembers(e, false);
    EXPECT_DOUBLE_EQ(Key(d[1], "a="), 0.00255);
    EXPECT_DOUBLE_EQ(Key(d[1], "iy1="), 3.97e-6);
    EXPECT_DOUBLE_EQ(Key(d[1], "ys="), 0.05);
    for (int k : {2, 3}) {
        EXPECT_DOUBLE_EQ(Key(d[k], "a="), 0.000953);
        EXPECT_DOUBLE_EQ(Key(d[k], "iy="), 9.9e-7);
        EXPECT_DOUBLE_EQ(Key(d[k], "h="), 0.08);
    }
    for (qsizetype k = 1; k < d.size(); ++k) {
        EXPECT_EQ(Key(d[k], "BLJ="), 1);
        EXPECT_EQ(Key(d[k], "em="), 200000000);
        EXPECT_EQ(Key(d[k], "r="), 78);
    }
    EXPECT_EQ(Key(d[4], "!="), 3); // its end meets nothing else
    EXPECT_EQ(Key(d[5], "!="), 1); // one neighbour at each end: pinned at both
    EXPECT_EQ(Key(d[7], "!="), 5);
    EXPECT_EQ(Key(d[8], "!="), 3);  // 0.10009 m is a link; its end meets two others
    EXPECT_EQ(Key(d[11], "!="), 2); // 0.1002 m is no link

    // Reinforced chords: the horizontal members only, no release touched.
    const TOLines r = DefineBaileyMembers(d, true);
    EXPECT_DOUBLE_EQ(Key(r[1], "a1="), 0.0051);
    EXPECT_DOUBLE_EQ(Key(r[1], "iy="), 7.94e-6);
    EXPECT_DOUBLE_EQ(Key(r[2], "a="), 0.000953);
    for (qsizetype k = 1; k < r.size(); ++k)
        EXPECT_EQ(Key(r[k], "!="), Key(d[k], "!="));

    const QList<QStringList> t = BaileyMemberTable();
    ASSERT_EQ(t.size(), 6);
    EXPECT_EQ(t[1].mid(1), (QStringList{"项目", "弹性模量(kN/m2)", "长度(m)", "截面面积(m2)", "截面惯性矩(m4)"}));
    EXPECT_EQ(t[5].mid(1), (QStringList{"斜杆", "200000000", "0.984", "0.000953", "0.99E10-6"}));
}

TEST(BaileyMembers, EquivalentBeamsGiveThePublishedSectionModulus)
{
    // Published W (cm³) of the configurations that list one.
    const std::map<int, double> published{{0, 3578.5}, {1, 7699.1}, {6, 14817.9}, {7, 30641.7}, {9, 45962.6}};
    const TOLines lines = Obj({Bar({0, 0}, {6, 0}), Bar({6, 0}, {6, 2}, 0), Line({1, 0}, {1, 1}, 62)});
    for (int i = 0; i < 10; ++i) {
        const TOLines b = DefineEquivalentBeam(lines, i, {});
        EXPECT_DOUBLE_EQ(Key(b[1], "iy="), RoundToDigits(kBaileyEquivalentBeams[i].iy, 8)) << i;
        EXPECT_DOUBLE_EQ(Key(b[1], "em="), 210000000);
        EXPECT_DOUBLE_EQ(Key(b[1], "a1="), 0.1);
        for (const char* k : {"ys=", "yx=", "ys1=", "yx1="})
            EXPECT_DOUBLE_EQ(Key(b[1], k), kBaileyEquivalentBeams[i].depth) << i;
        if (published.count(i)) {
            EXPECT_NEAR(Key(b[1], "iy=") / Key(b[1], "yx=") * 1e6, published.at(i), 0.05) << i;
        }
        EXPECT_EQ(Key(b[2], "iy="), 0); // the truss member
        EXPECT_EQ(b[3].lineStr, lines[3].lineStr);
    }
    // Every box cleared: only the fibre distances and the truss bending.
    const TOLines none = DefineEquivalentBeam(lines, -1, {false, false, false, false});
    EXPECT_EQ(Key(none[1], "em="), 2.06e8);
    EXPECT_EQ(Key(none[1], "iy="), 1e-4);
    EXPECT_EQ(Key(none[1], "ys="), 0.75);
}

TEST(UniversalMembers, SectionsAllowablesAndVerdicts)
{
    struct Case
    {
        double L;
        int tag, type, material;
        double T, C;
    };
    // Temporary structure: allowables × 1.3.
    const Case cases[] = {
        {2.0, 1, 0, 0, 778 * 1.3, 782 * 1.3},
        {2.0, 1, 1, 0, 773 * 1.3, 700 * 1.3},
        {2.0, 1, 1, 1, 657 * 1.3, 592 * 1.3},
        {2.0015, 1, 0, 0, 778 * 1.3, 782 * 1.3},
        {1.997, 1, 0, 0, 0, 0},
        {2.845, 3, 0, 0, 0, 0},
        {2.845, 5, 0, 0, 386 * 1.3, 146 * 1.3},
        {2.86, 5, 0, 0, 0, 0},
        {2.83, 1, 1, 0, 0, 0},
        {5.66, 5, 0, 0, 386 * 1.3, 0},
    };
    for (const Case& c : cases) {
        TLine l = Bar({0, 0}, {c.L, 0});
        SetLineValue(l, QStringLiteral("sp="), 999); // an earlier section's allowables
        TUniversalMemberChoice choice{c.tag, c.type, c.material, true, 0};
        const TOLines o = AssignUniversalMembers(Obj({l}), choice);
        double T = -1, C = -1;
        UniversalMemberAllowable(o[1], T, C);
        EXPECT_NEAR(T, c.T, 1e-9) << c.L << ' ' << c.tag;
        EXPECT_NEAR(C, c.C, 1e-9) << c.L << ' ' << c.tag;
        EXPECT_EQ(Key(o[1], "!="), 0);
        EXPECT_EQ(Key(o[1], "iy="), 0);
        EXPECT_DOUBLE_EQ(Key(o[1], "a="), UniversalMemberArea(c.tag));
    }
    // Other orientations take the material only.
    const TOLines post = AssignUniversalMembers(Obj({Bar({0, 0}, {0, 2})}), {1, 0, 0, true, 0});
    EXPECT_EQ(Key(post[1], "a="), 0.01);
    EXPECT_EQ(Key(post[1], "lsh="), 1);

    // Verdicts: equal to the allowable fails; no force passes even where an
    // allowable is 0.
    EXPECT_EQ(UniversalMemberVerdict(100, 100, 50), "不通过");
    EXPECT_EQ(UniversalMemberVerdict(99, 100, 50), "通过");
    EXPECT_EQ(UniversalMemberVerdict(-50, 100, 50), "不通过");
    EXPECT_EQ(UniversalMemberVerdict(0, 100, 0), "通过");
    EXPECT_EQ(UniversalMemberVerdict(-1, 100, 0), "不通过");

    TOLines els = AssignUniversalMembers(Obj({Bar({0, 0}, {2, 0}), Bar({0, 0}, {0, 2}), Bar({0, 0}, {2, 2})}),
                                         {1, 0, 0, true, 0});
    for (int k = 1; k <= 3; ++k) {
        els[k].LineGroupTag = k;
        SetLineValue(els[k], QStringLiteral("f4="), k == 1 ? 1100 : -10.0 * k);
    }
    const QList<QStringList> p = UniversalMemberParameterTable(els);
    EXPECT_EQ(p[2].mid(1), (QStringList{"1", "2∠100×100×12", "45.6", "1011.4", "1016.6"}));
    EXPECT_EQ(p[3][2], QString()); // no section: no designation
    const QList<QStringList> f = UniversalMemberForceTable(els);
    EXPECT_EQ(f[2].mid(1), (QStringList{"1", "2∠100×100×12", "45.6", "1100", "1011.4", "1016.6", "不通过"}));
    EXPECT_EQ(f[3].mid(4), (QStringList{"-20", "0", "0", "不通过"}));
    TOLines ext;
    const QList<QStringList> x = UniversalMemberExtremeTable(els, ext);
    ASSERT_EQ(x.size(), 8); // one element of each orientation: six rows
    ASSERT_EQ(ext.size(), 7);
    EXPECT_EQ(ext[1].LineGroupTag, 1);
    EXPECT_EQ(ext[2].LineGroupTag, 1);
    EXPECT_EQ(x[2][5], "1011.4");
    EXPECT_EQ(x[2][6], QString()); // tension: no compression cell
    EXPECT_EQ(x[4][5], QString());
}

TEST(EleEditing, SplitPiecesKeepTheModelSolvable)
{
    // A two-bar truss (code 0) under an apex load, and a propped beam whose
    // element is pinned at its i end (code 3): split into 3, both still solve
    // to the same forces.
    for (int code : {0, 3}) {
        const TOLines model = code == 0 ? Numbered({Bar({0, 0}, {3, 4}, 0), Bar({3, 4}, {6, 0}, 0)})
                                        : Numbered({Bar({0, 0}, {4, 0}, 3), Bar({4, 0}, {8, 0}, 2)});
        const TOLines sup =
            code == 0 ? Obj({Support({0, 0}, 2), Support({6, 0}, 2)}) : Obj({Support({0, 0}, 2), Support({8, 0}, 3)});
        const P load = code == 0 ? P{3, 4} : P{4, 0};
        auto solve = [&](const TOLines& ele) {
            Model m;
            m.ele = ele;
            m.sup = sup;
            m.loads << Force(load, 100, -kPi / 2);
            m.solveLoads();
            return std::pair{m.f(1, 4), m.f(int(ele.size()) - 1, 6)};
        };
        const auto before = solve(model);
        const TEleObjectEdit r = SplitEleLinesEqually(TOLinesSet{TOLines(), model}, Obj({model[1]}), 3);
        ASSERT_EQ(r.rebuilt.size(), 5) << code;
        for (qsizetype k = 1; k < r.rebuilt.size(); ++k)
            EXPECT_EQ(Key(r.rebuilt[k], "a="), 0.01);
        std::pair<double, double> after;
        ASSERT_EQ(ErrorOf([&] { after = solve(r.rebuilt); }), QString()) << code;
        EXPECT_NEAR(after.first, before.first, 1e-6) << code;
        EXPECT_NEAR(after.second, before.second, 1e-6) << code;
    }
    const TOLines m = Numbered({Bar({0, 0}, {6, 0})});
    EXPECT_EQ(ErrorOf([&] { SplitEleLinesEqually(TOLinesSet{TOLines(), m}, Obj({}), 2); }), kSplitNoElementMessage);
    EXPECT_EQ(ErrorOf([&] {
                  SplitEleLinesEqually(TOLinesSet{TOLines(), m, Obj({Support({0, 0}, 2)})}, m, 2);
              }),
              kSplitManyObjectsMessage);
    const TEleObjectEdit six = SplitEleLinesEqually(TOLinesSet{TOLines(), m}, m, 6);
    ASSERT_EQ(six.rebuilt.size(), 7);
    EXPECT_NEAR(FrameGeo::Length(six.rebuilt[6]), 1, 1e-12);
    EXPECT_EQ(six.rebuilt[6].LineGroupTag, 6);
}

TEST(EleEditing, RemovalMergeTypeAndParameters)
{
    const TOLines a = Numbered({Bar({0, 0}, {2, 0}), Bar({2, 0}, {4, 0}), Bar({4, 0}, {4.1, 0})});
    const TEleObjectEdit r = RemoveEleLines(a, Obj({a[1]}));
    ASSERT_EQ(r.rebuilt.size(), 3);
    EXPECT_EQ(r.rebuilt[1].LineGroupTag, 1);

    // Two Bailey models merged: the link between them meets one line at each end.
    TOLines b1 = DefineBaileyMembers(Obj({Bar({0, 0}, {3, 0})}), true);
    TOLines b2 = DefineBaileyMembers(Obj({Bar({3.1, 0}, {6, 0})}), true);
    b1.append(Bar({3, 0}, {3.1, 0}));
    const TOLines merged = MergeEleModels(TOLinesSet{TOLines(), b1, b2});
    ASSERT_EQ(merged.size(), 4);
    int links = 0;
    for (qsizetype k = 1; k < merged.size(); ++k)
        if (std::abs(FrameGeo::Length(merged[k]) - 0.1) < 1e-9) {
            ++links;
            EXPECT_EQ(Key(merged[k], "!="), 1);
        }
    EXPECT_EQ(links, 1);
    EXPECT_EQ(ErrorOf([&] { MergeEleModels(TOLinesSet{TOLines(), b1}); }), kFewModelsMessage);

    const TOLines rigid = SetEleReleaseCode(a, 2), chain = SetEleReleaseCode(a, 1);
    EXPECT_EQ(Key(rigid[1], "iy="), 1e-4);
    EXPECT_EQ(Key(chain[1], "iy="), 0);

    // Only the modulus: the section and its fibre distances stay.
    TOLines s = Obj({Bar({0, 0}, {2, 0}), Bar({0, 0}, {0, 2}, 0), Line({1, 1}, {1, 2}, 62)});
    SetLineValue(s[1], QStringLiteral("ys="), 0.3);
    SetLineValue(s[1], QStringLiteral("yx="), 0.2);
    TEleParameters p;
    p.modulus = 3e7;
    p.inertia = 2e-3;
    p.sectionHeight = 0.6;
    p.setUnitWeight = p.setArea = p.setInertia = false;
    const TOLines only = ModifyEleParameters(s, p);
    EXPECT_EQ(Key(only[1], "em="), 3e7);
    EXPECT_EQ(Key(only[1], "ys="), 0.3);
    EXPECT_EQ(Key(only[1], "yx="), 0.2);
    EXPECT_EQ(Key(only[1], "a="), 0.01);
    EXPECT_EQ(only[3].lineStr, s[3].lineStr);
    p.setInertia = true;
    const TOLines with = ModifyEleParameters(s, p);
    EXPECT_EQ(Key(with[1], "yx1="), 0.3);
    EXPECT_EQ(Key(with[1], "iy1="), 2e-3);
    EXPECT_EQ(Key(with[2], "iy="), 0); // the truss member
    const TOLines bamboo = SetStandardMaterial(s, 3);
    EXPECT_EQ(Key(bamboo[1], "r="), 7.5);
    EXPECT_EQ(Key(bamboo[1], "em="), 3100000);
}

TEST(EleEditing, SuperpositionAndTheElementInfluenceLine)
{
    TOLines m = Numbered({Bar({0, 0}, {4, 0}), Bar({4, 0}, {8, 0})});
    TOLinesSet copies{TOLines()};
    for (double f : {1.0, 2.0, 4.5}) {
        TOLines c = m;
        SetLineValue(c[2], QStringLiteral("f1="), f);
        copies.append(c);
    }
    EXPECT_EQ(Key(SuperposeModels(copies)[2], "f1="), 7.5);
    EXPECT_EQ(ErrorOf([&] { SuperposeModels(TOLinesSet{TOLines(), m}); }), kFewModelsMessage);

    TOLinesSet page{TOLines()};
    const TOLines sup = Obj({Support({0, 0}, 2), Support({8, 0}, 1)});
    EXPECT_EQ(ErrorOf([&] { ElementInfluenceLine(m, 1, sup, page); }), kInflNoDeckMessage);
    for (int k = 1; k <= 2; ++k)
        SetLineValue(m[k], QStringLiteral("qm="), 1);
    EXPECT_EQ(GetDeckLoadedJoints(m), (QList<int>{0, 1, 2, 3}));
    const TOLines infl = ElementInfluenceLine(m, 1, sup, page);
    // The unit load (1000 kN) runs over the tenths of both deck elements; on
    // the simple span of 8 the moment at x = 4 (Mj of element 1) is
    // P·x·(8 − 4)/8 with the load left of it and P·4·(8 − x)/8 right of it.
    ASSERT_EQ(infl.size(), 1 + 20);
    const auto moment = [](double x) { return 1000 * (x <= 4 ? x * 4 / 8 : 4 * (8 - x) / 8); };
    for (qsizetype k = 1; k < infl.size(); ++k) {
        const double a = infl[k].Points[0].X, b = infl[k].Points[1].X;
        EXPECT_NEAR(b - a, 0.4, 1e-9) << k;
        EXPECT_NEAR(Key(infl[k], "f6="), moment(a), 1e-3) << k;
        EXPECT_NEAR(Key(infl[k], "g6="), moment(b), 1e-3) << k;
        EXPECT_EQ(Key(infl[k], "ie="), 1);
    }
}

TEST(EleLoads, UniformLoadsTheirSideAndSense)
{
    // Three elements drawn right to left: perpendicular loads above them,
    // the second shows the value; with four elements the third.
    const TOLines rtl = Obj({Bar({6, 0}, {4, 0}), Bar({4, 0}, {2, 0}), Bar({2, 0}, {0, 0})});
    TUniformEleLoad u;
    const TOLinesSet three = CreateUniformEleLoads(rtl, u);
    ASSERT_EQ(three.size(), 4);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_NEAR(FrameGeo::StartPoint(three[k][1]).Y, 0.6, 1e-12);
        EXPECT_EQ(three[k].size(), 5); // load line and three arrows
        EXPECT_EQ(Key(three[k][1], "qSh="), k == 2);
        EXPECT_EQ(Key(three[k][1], "VER="), 1);
        EXPECT_EQ(three[k][1].LineGroupUseType, 62);
    }
    EXPECT_EQ(Key(CreateUniformEleLoads(Obj({rtl[1], rtl[2], rtl[3], rtl[1]}), u)[3][1], "D3="), 1);
    u.direction = TEleLoadDirection::Axial;
    const TOLines axial = CreateUniformEleLoad(rtl[1], u, true);
    EXPECT_EQ(axial.size(), 6); // four pieces and the leader
    EXPECT_EQ(axial[1].LineColor, 0x008000);
    EXPECT_EQ(Key(axial[1], "AxisLoad="), 1);
    u.direction = TEleLoadDirection::Perpendicular;
    u.reverse = true;
    EXPECT_NEAR(FrameGeo::StartPoint(CreateUniformEleLoad(rtl[1], u, true)[1]).Y, -0.6, 1e-12);

    // The reverse vertical load acts upward: the reactions change sign.
    for (bool reverse : {false, true}) {
        Model m;
        m.ele = Numbered({Bar({0, 0}, {4, 0})});
        m.sup = Obj({Support({0, 0}, 2), Support({4, 0}, 1)});
        TUniformEleLoad v{TEleLoadDirection::Vertical, reverse, 10, 0.6, 2, 0.1};
        m.loads << CreateUniformEleLoad(m.ele[1], v, true);
        m.solveLoads();
        const double V = m.s.appfResult.hvm[1].V + m.s.appfResult.hvm[2].V;
        EXPECT_NEAR(V, reverse ? -40 : 40, 1e-6) << reverse;
    }

    // The adapted height and the self weight.
    TOLinesSet existing{TOLines()};
    existing << CreateUniformEleLoad(rtl[1], TUniformEleLoad{}, false);
    EXPECT_NEAR(AdaptedLoadHeight(existing, 100, 0.3), 1.2, 1e-12);
    SetLineValue(existing[1][1], QStringLiteral("q="), 0);
    EXPECT_EQ(AdaptedLoadHeight(existing, 100, 0.3), 0.3);
    TOLines heavy = Obj({Bar({0, 0}, {2, 0})});
    SetLineValue(heavy[1], QStringLiteral("r="), 78.5);
    EXPECT_DOUBLE_EQ(Key(CreateSelfWeightLoads(heavy, 0.6, 2, 0.1)[1][1], "q="), 0.785);
    const TOLines t = SetEleTemperature(Obj({Bar({0, 0}, {2, 0}), Line({0, 1}, {1, 1}, 62)}), 20, -5, 1e-5);
    EXPECT_EQ(Key(t[1], "t2="), -5);
    EXPECT_EQ(Key(t[2], "t1="), 0);
}

TEST(EleLoads, ChainDistributedLoad)
{
    const TOLines chain = Obj({Bar({0, 0}, {3, 0}), Bar({3, 0}, {6, 0})});
    auto arrows = [](const TOLines& o, int tag) {
        for (qsizetype k = 1; k < o.size(); ++k)
            if (o[k].tag1 == tag)
                return std::pair{Key(o[k], tag == 100 ? "q1=" : "q2="), FrameGeo::Length(o[k])};
        return std::pair{0.0, 0.0};
    };
    const TOLinesSet s = CreateChainDistributedLoads(chain, 120, 80, 1.2, false);
    ASSERT_EQ(s.size(), 3);
    EXPECT_EQ(arrows(s[1], 100), (std::pair{120.0, 1.2}));
    EXPECT_EQ(arrows(s[1], 200).first, 100);
    EXPECT_NEAR(arrows(s[1], 200).second, 1.0, 1e-9);
    EXPECT_EQ(arrows(s[2], 100).first, 100);
    EXPECT_EQ(arrows(s[2], 200).first, 80);
    EXPECT_NEAR(arrows(s[2], 200).second, 0.8, 1e-9);
    const TOLinesSet neg = CreateChainDistributedLoads(chain, -120, 60, 1.2, false);
    EXPECT_EQ(arrows(neg[1], 100).first, -120);
    EXPECT_NEAR(arrows(neg[2], 200).second, 0.6, 1e-9);

    EXPECT_EQ(ErrorOf([&] { CreateChainDistributedLoads(chain, 0, 0, 1, false); }), kDistributedZeroMessage);
    const TOLines bent = Obj({Bar({0, 0}, {3, 0}), Bar({3, 0}, {5, 2})});
    EXPECT_EQ(ErrorOf([&] { CreateChainDistributedLoads(bent, 1, 2, 1, false); }), kDistributedChainMessage);
}

TEST(SectionInput, CatalogueCombinedAndDrawnSections)
{
    // A catalogue I-beam on a beam and a truss member: both keep its bending stiffness.
    const TOLines lines = Obj({Bar({0, 0}, {2, 0}), Bar({0, 0}, {0, 2}, 0), Line({1, 1}, {1, 2}, 62)});
    const TOLines i36 = ApplyCatalogueSection(lines, 0, 25, 1, 0);
    const TOLines ref = BuildCatalogueSection(0, 25, 1, 0);
    ASSERT_GT(ref.size(), 1);
    EXPECT_EQ(Key(i36[1], "em="), 206000000);
    EXPECT_EQ(Key(i36[1], "r="), 78.5);
    EXPECT_EQ(Key(i36[1], "xgLx="), 1);
    EXPECT_EQ(Key(i36[1], "xgGg="), 25);
    EXPECT_GT(Key(i36[2], "iy="), 0);
    EXPECT_EQ(i36[3].lineStr, lines[3].lineStr);
    EXPECT_EQ(CatalogueDesignations(3).value(0), QString("1:H100×100×6×8×8"));
    EXPECT_EQ(CatalogueDesignations(0).size(), 46);
    const QList<QStringList> t = CatalogueSectionTable(0, 25, 2, 0.004);
    ASSERT_EQ(t.size(), 3);
    EXPECT_TRUE(t[2][1].contains(u'双')) << t[2][1].toStdString();

    // "I8" is listed but no combined section of it exists: refused.
    EXPECT_FALSE(ErrorOf([] { BuildCombinedSection(0, "I8", 2, 0.004, 0.16, 0.01, 0.12, 0.01, false); }).isEmpty());
    const TOLines hp = BuildCombinedSection(2, CatalogueDesignations(3).value(0).section(':', 1), 2, 0.004, 0.16, 0.01,
                                            0.12, 0.01, false);
    EXPECT_EQ(Key(hp[1], "xgLx="), 3); // an H-beam with plates
    const TOLines h =
        BuildCombinedSection(2, CatalogueDesignations(3).value(0).section(':', 1), 2, 0.004, 0, 0, 0, 0, false);
    EXPECT_EQ(Key(h[1], "xgLx="), 4); // without plates the plain H-beam pair
    const TOLines onEle = ApplySectionObject(h, lines);
    EXPECT_EQ(Key(onEle[2], "iy="), 0);
    EXPECT_EQ(Key(onEle[1], "em="), 2.06e8);

    // A drawn section onto selected elements.
    TOLines rect = CreateRectangleSecOlines(0.12, 0.1);
    const TOLines c = CopySectionObjectToElements(rect, lines);
    EXPECT_NEAR(Key(c[1], "a="), 0.012, 1e-12);
    EXPECT_NEAR(Key(c[1], "iy="), 0.1 * std::pow(0.12, 3) / 12, 1e-12);
    EXPECT_EQ(Key(c[1], "em="), 2e8);
    EXPECT_EQ(Key(c[1], "r="), 78);
    EXPECT_EQ(Key(c[2], "iy="), 0);
    EXPECT_GT(Key(c[2], "iy1="), 0);
    EXPECT_GT(Key(c[1], "uQ="), 0);
    EXPECT_EQ(c[3].lineStr, lines[3].lineStr);
}
