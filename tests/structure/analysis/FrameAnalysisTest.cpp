// The analysis driver on drawn models: results under their keys, support
// loads, fibre stresses and reaction arrows.
#include "FrameFixture.h"

#include "analysis/FrameAnalysis.h"
#include "records/TarvolaError.h"

#include <gtest/gtest.h>

using namespace frametest;

namespace {

double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }

TOLinesSet ModelSet(const TOLines& ele, const TOLines& sup, const QList<TOLines>& loads)
{
    TOLinesSet set{TOLines()};
    for (const TOLines& l : loads)
        set.append(l);
    set.append(ele);
    // Each support its own object.
    for (qsizetype i = 1; i < sup.size(); ++i)
        set.append(Obj({sup[i]}));
    return set;
}

} // namespace

TEST(FrameAnalysis, SimplySupportedBeamWithSelfWeightAndLoads)
{
    const double L = 6;
    TLine beam = Ele(1, 1, {0, 0}, 2, {L, 0});
    SetLineValue(beam, QStringLiteral("r="), 100); // 1 kN/m with a = 0.01
    const TOLines sup = Obj({Support({0, 0}, 2), Support({L, 0}, 1)});
    const TOLinesSet model =
        ModelSet(Obj({beam}), sup, {Uniform({0, 0}, {L, 0}, 9), Force({0, 0}, 5, -kPi / 2), Force({L, 0}, 20, kPi)});
    const TOLinesSet out = CalculateFrameModel(model);
    EXPECT_FALSE(NumericText(model[4][1]).contains(QStringLiteral("f1="))); // the caller's set is not changed

    ASSERT_EQ(out.size(), 7);
    EXPECT_EQ(out[1][1].LineGroupUseType, kSupportKind);
    EXPECT_EQ(out[2][1].LineGroupUseType, kSupportKind);
    EXPECT_EQ(out[3][1].LineGroupUseType, kEleObjectKind);
    EXPECT_EQ(out[4][1].LineGroupUseType, kJointLoadKind);
    EXPECT_EQ(out[6][1].LineGroupUseType, kDistributedLoadKind);

    const TLine& e = out[3][1];
    EXPECT_EQ(Key(e, "f1="), 20);
    EXPECT_EQ(Key(e, "f2="), 30);
    EXPECT_EQ(Key(e, "f4="), -20);
    EXPECT_EQ(Key(e, "f5="), 30);
    EXPECT_NEAR(Key(e, "f3="), 0, 0.011);
    EXPECT_NEAR(Key(e, "d3="), -1000 * 10 * L * L * L / (24 * Section().E * Section().I), 2e-3);
    EXPECT_EQ(Key(e, "uL="), 1);
    EXPECT_EQ(Key(e, "fdIndex="), 3);
    EXPECT_EQ(Key(e, "elementMark="), 5);
    // Edge stresses are tension positive at both ends (MPa): compression.
    EXPECT_EQ(Key(e, "ciX="), -2);
    EXPECT_EQ(Key(e, "ciS="), -2);
    EXPECT_EQ(Key(e, "cjX="), -2);

    // The loads on the supports are written into their lines.
    EXPECT_EQ(Key(out[1][1], "jdP="), 5);
    EXPECT_NEAR(Key(out[1][1], "ang="), 1.5 * kPi, 1e-8);
    EXPECT_EQ(Key(out[2][1], "jdP="), 20);

    // Reactions balance the loads, including those applied on the supports.
    const TOLines arrows = GetReactionForceOlines(out, 1);
    ASSERT_EQ(arrows.size(), 4);
    EXPECT_EQ(Key(arrows[1], "p="), 20); // horizontal at the pin, pointing to it
    EXPECT_TRUE(FrameGeo::EndPoint(arrows[1]) == (P{0, 0}));
    EXPECT_TRUE(FrameGeo::StartPoint(arrows[1]) == (P{-1, 0}));
    EXPECT_EQ(Key(arrows[2], "p="), 35);
    EXPECT_EQ(Key(arrows[3], "p="), 30);
    EXPECT_EQ(arrows[3].LineColor, 255);
    EXPECT_EQ(arrows[3].LineGroupUseType, kJointLoadKind);
    EXPECT_EQ(GetVerticalReactionOlines(out, 1).size(), 3);
}

// The element lines' texts as the results, the load factor, the marks and
// the stresses written into them key by key leave them, with the values the
// solve stored: texts that start with what could continue a number, that
// end in a letter or '_' (a key taken out from behind them leaves a blank),
// and that run past the 255 characters of lineStr into pageName.
TEST(FrameAnalysis, ElementTextsAreThoseOfTheResultsWrittenKeyByKey)
{
    struct Case
    {
        const char* name;
        QString before, after;
    };
    const QList<Case> cases{
        {"plain", QString(), QString()},
        {"a number in front, a Chinese letter at the end", QStringLiteral("7.5 "), QStringLiteral("钢")},
        {"a minus in front, '_' at the end", QStringLiteral("-"), QStringLiteral("_")},
        {"an exponent letter in front, past lineStr", QStringLiteral("E"),
         QStringLiteral("note=") + QString(240, u'x')},
    };
    const QString resultKeys[] = {QStringLiteral("f1="), QStringLiteral("f2="), QStringLiteral("f3="),
                                  QStringLiteral("f4="), QStringLiteral("f5="), QStringLiteral("f6="),
                                  QStringLiteral("d1="), QStringLiteral("d2="), QStringLiteral("d3="),
                                  QStringLiteral("d4="), QStringLiteral("d5="), QStringLiteral("d6=")};
    const QString stressKeys[] = {QStringLiteral("ciX="), QStringLiteral("ciS="), QStringLiteral("cjX="),
                                  QStringLiteral("cjS=")};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TLine a = Ele(1, 1, {0, 0}, 2, {3, 0}), b = Ele(2, 2, {3, 0}, 3, {6, 0});
        for (TLine* l : {&a, &b}) {
            SetLineValue(*l, QStringLiteral("r="), 100);
            const QString t = c.before + l->lineStr + l->pageName + c.after;
            l->lineStr = t.left(255);
            l->pageName = t.mid(255);
        }
        const TOLines sup = Obj({Support({0, 0}, 2), Support({6, 0}, 1)});
        const TOLinesSet model = ModelSet(Obj({a, b}), sup, {Uniform({0, 0}, {3, 0}, 9), Force({4, 0}, 5, -kPi / 2)});
        const TOLinesSet out = CalculateFrameModel(model);
        ASSERT_EQ(out[3][1].LineGroupUseType, kEleObjectKind);
        const TOLines& solved = out[3];
        ASSERT_EQ(solved.size(), 3);
        for (qsizetype k = 1; k < solved.size(); ++k) {
            TLine line = k == 1 ? a : b;
            // The writes in their order: the results cleared, the self
            // weight's (any values), the sums, the end forces rounded.
            for (const QString& key : resultKeys)
                SetLineValue(line, key, 0);
            for (const QString& key : resultKeys)
                SetLineValue(line, key, -12.5);
            for (int i = 6; i < 12; ++i)
                SetLineValue(line, resultKeys[i], GetLineValue(solved[k], resultKeys[i]));
            if (k == 1)
                SetLineValue(line, QStringLiteral("uL="), 1);
            for (int i = 0; i < 6; ++i)
                SetLineValue(line, resultKeys[i], GetLineValue(solved[k], resultKeys[i]));
            SetLineValue(line, QStringLiteral("fdIndex="), 3);
            SetLineValue(line, QStringLiteral("elementMark="), 5);
            for (const QString& key : stressKeys)
                SetLineValue(line, key, GetLineValue(solved[k], key));
            EXPECT_EQ(solved[k].lineStr, line.lineStr) << k;
            EXPECT_EQ(solved[k].pageName, line.pageName) << k;
        }
        EXPECT_NE(Key(solved[1], "f6="), 0);
    }
}

TEST(FrameAnalysis, SwitchesStressesAndMomentReactions)
{
    // Neither self weight nor loads: every result 0 and no load factor.
    TLine beam = Ele(1, 1, {0, 0}, 2, {2, 0});
    SetLineValue(beam, QStringLiteral("SW="), -1);
    SetLineValue(beam, QStringLiteral("r="), 78.5);
    const TOLines fixed = Obj({Support({0, 0}, 3)});
    TOLinesSet out = CalculateFrameModel(ModelSet(Obj({beam}), fixed, {}));
    const TLine& e0 = out[2][1];
    for (const char* k : {"f1=", "f2=", "f3=", "d5=", "d6=", "ciX=", "cjS="})
        EXPECT_EQ(Key(e0, k), 0) << k;
    EXPECT_FALSE(NumericText(e0).contains(QStringLiteral("uL=")));

    // Bending stresses at the fixed end of a cantilever.
    out = CalculateFrameModel(ModelSet(Obj({beam}), fixed, {Force({2, 0}, 10, -kPi / 2)}));
    const TLine& e1 = out[2][1];
    EXPECT_EQ(Key(e1, "f3="), 20);
    // Hogging at the fixed end: top fibre in tension.
    EXPECT_EQ(Key(e1, "ciX="), -30);
    EXPECT_EQ(Key(e1, "ciS="), 30);
    EXPECT_EQ(Key(e1, "cjX="), 0);

    // Moments: a couple of ±0.3 kN; the arc starting on the pin is recorded
    // on its line, and the pin itself takes no moment.
    TLine span = Ele(1, 1, {0, 0}, 2, {6, 0});
    SetLineValue(span, QStringLiteral("SW="), -1);
    out = CalculateFrameModel(ModelSet(Obj({span}), Obj({Support({0, 0}, 2), Support({6, 0}, 1)}),
                                       {Moment({2, 0}, 1.2, kEleLoadKind), Moment({0, 0}, 0.6)}));
    EXPECT_EQ(Key(out[1][1], "jdP1="), 0.6);
    EXPECT_EQ(Key(out[1][1], "pR="), 0.3);
    const TOLines arrows = GetReactionForceOlines(out, 1);
    EXPECT_EQ(Key(out[3][1], "f3="), 0.6);
    ASSERT_EQ(arrows.size(), 3);
    EXPECT_EQ(Key(arrows[1], "p="), 0.3);
    EXPECT_TRUE(FrameGeo::EndPoint(arrows[1]) == (P{0, 0}));
    // Negative vertical reaction: the arrow points away from the joint.
    EXPECT_EQ(Key(arrows[2], "p="), 0.3);
    EXPECT_TRUE(FrameGeo::StartPoint(arrows[2]) == (P{6, 0}));
}

TEST(FrameAnalysis, FailuresPassThrough)
{
    TLine beam = Ele(1, 1, {0, 0}, 2, {4, 0});
    SetLineValue(beam, QStringLiteral("r="), 78.5);
    try {
        CalculateFrameModel(ModelSet(Obj({beam}), Obj({Support({0, 0}, 1)}), {}));
        ADD_FAILURE() << "no error";
    } catch (const TarvolaError& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("结构计算失败：节点"))) << e.message().toStdString();
    }
    EXPECT_THROW(CalculateFrameModel(TOLinesSet{TOLines()}), TarvolaError);
    // A bending element without inertia has no fibre stress to give.
    SetLineValue(beam, QStringLiteral("f3="), 5);
    SetLineValue(beam, QStringLiteral("iy="), 0);
    EXPECT_THROW(CalculateEleEndStressOlines(Obj({beam})), TarvolaError);
}

TEST(FrameAnalysis, LoadCasesOnOneFactorisationEqualSeparateSolutions)
{
    // Two spans of three elements with self weight; each case solved on the
    // shared model equals the model solved with that case's loads alone.
    TLine e1 = Ele(1, 1, {0, 0}, 2, {3, 0}), e2 = Ele(2, 2, {3, 0}, 3, {4, 0}), e3 = Ele(3, 3, {4, 0}, 4, {8, 0});
    for (TLine* e : {&e1, &e2, &e3})
        SetLineValue(*e, QStringLiteral("r="), 100);
    const TOLines sup = Obj({Support({0, 0}, 2), Support({4, 0}, 1), Support({8, 0}, 1)});
    const TOLinesSet model = ModelSet(Obj({e1, e2, e3}), sup, {Force({3, 0}, 1000, -kPi / 2)});
    const QList<QList<TOLines>> cases{{Force({3, 0}, 10, -kPi / 2)},
                                      {Force({6, 0}, 7, -kPi / 2), Uniform({4, 0}, {8, 0}, 3)},
                                      {},
                                      {Force({3, 0}, 4, -kPi / 2), Moment({8, 0}, 2)}};
    QList<TOLinesSet> loadSets;
    for (const QList<TOLines>& c : cases) {
        TOLinesSet set{TOLines()};
        set.append(c);
        loadSets.append(set);
    }
    const QList<TOLinesSet> got = CalculateFrameModelLoadCases(model, loadSets);
    ASSERT_EQ(got.size(), cases.size());
    for (qsizetype c = 0; c < cases.size(); ++c) {
        const TOLinesSet want = CalculateFrameModel(ModelSet(Obj({e1, e2, e3}), sup, cases[c]));
        ASSERT_EQ(got[c].size(), want.size()) << c;
        for (qsizetype i = 1; i < want.size(); ++i) {
            ASSERT_EQ(got[c][i].size(), want[i].size());
            for (qsizetype k = 1; k < want[i].size(); ++k)
                for (const char* key :
                     {"f1=", "f2=", "f3=", "f4=", "f5=", "f6=", "d2=", "d3=", "d5=", "jdP=", "ciX=", "cjS="})
                    EXPECT_NEAR(Key(got[c][i][k], key), Key(want[i][k], key), 1e-9) << c << ' ' << i << key;
        }
        // The reactions balance the case's own loads, not the model's 1000.
        double sum = 0;
        const TOLines r = GetVerticalReactionOlines(got[c], 1);
        for (qsizetype k = 1; k < r.size(); ++k)
            sum += Key(r[k], "p=");
        const double loads[] = {10, 7 + 12, 0, 4};
        EXPECT_NEAR(sum, loads[c] + 8 * 1.0, 0.1) << c; // self weight 1 kN/m over 8 m; arrows are rounded
    }
}
