// Superposition and envelopes of load cases, unique object names and the
// stage numbers of page names.
#include "FrameFixture.h"

#include "drawings/FrameDisplayState.h"
#include "analysis/FrameResults.h"
#include "appf/StagePages.h"
#include "objects/GeoPrimitives.h"

#include <gtest/gtest.h>

using namespace frametest;

namespace {

TLine Results(std::initializer_list<double> f, std::initializer_list<double> d = {})
{
    TLine l = Ele(1, 1, {0, 0}, 2, {1, 0});
    int i = 1;
    for (double v : f)
        SetLineValue(l, QStringLiteral("f%1=").arg(i++), v);
    i = 1;
    for (double v : d)
        SetLineValue(l, QStringLiteral("d%1=").arg(i++), v);
    return l;
}
double Key(const TLine& l, const QString& k) { return GetLineValue(l, k); }

} // namespace

TEST(FrameResults, SuperpositionAndEnvelope)
{
    const TOLines a = Obj({Results({1, 2, 3, 4, 5, 6}, {0.5, 0, 0, 0, 0, -1})});
    const TOLines b = Obj({Results({-1, 0, 1, 0, 0, -3})});
    const TOLines twice = SuperposeEleResults(a, a, 1, 1);
    EXPECT_EQ(Key(twice[1], QStringLiteral("f6=")), 12);
    EXPECT_EQ(Key(twice[1], QStringLiteral("d1=")), 1);
    EXPECT_EQ(Key(SuperposeEleResults(a, b, 2, 1)[1], QStringLiteral("f6=")), 0);
    EXPECT_EQ(Key(SuperposeEleResults(TOLines(), b, 2, 1)[1], QStringLiteral("f1=")), -2);
    EXPECT_TRUE(SuperposeEleResults(TOLines(), TOLines(), 1, 1).isEmpty());

    // Mj 5 and -3: the j end compares -5 and 3, so the largest is stored as
    // -3 and the smallest as 5.
    const TOLines mj1 = Obj({Results({0, 0, 0, 0, 0, 5})});
    const TOLines mj2 = Obj({Results({0, 0, 0, 0, 0, -3})});
    TOLines env = CombineEleResultsOfCases(mj1, mj2);
    EXPECT_EQ(Key(env[1], QStringLiteral("f6=")), -3);
    EXPECT_EQ(Key(env[1], QStringLiteral("d6=")), 5);
    EXPECT_EQ(Key(env[1], QStringLiteral("bt=")), 1);
    // A running envelope keeps its minima: a third case of Mj 1 changes nothing.
    env = CombineEleResultsOfCases(env, Obj({Results({0, 0, 0, 0, 0, 1})}));
    EXPECT_EQ(Key(env[1], QStringLiteral("f6=")), -3);
    EXPECT_EQ(Key(env[1], QStringLiteral("d6=")), 5);
    // A running envelope with a larger i-end minimum case.
    env = CombineEleResultsOfCases(env, Obj({Results({0, 0, -7, 0, 0, 0})}));
    EXPECT_EQ(Key(env[1], QStringLiteral("d3=")), -7);
    EXPECT_EQ(Key(env[1], QStringLiteral("f3=")), 0);
}

TEST(FrameResults, UniqueNames)
{
    TOLinesSet set{TOLines()};
    for (const char* n : {"A", "A", "B", "A", "C", "C"}) {
        TLine l = Line({0, 0}, {1, 0}, 0);
        SetLineAngleBracketText(l, QString::fromLatin1(n));
        set.append(Obj({l}));
    }
    EXPECT_EQ(MakeOlinesNamesUnique(set), -100);
    QStringList names;
    for (qsizetype i = 1; i < set.size(); ++i)
        names << GetLineAngleBracketText(set[i][1]);
    EXPECT_EQ(names, (QStringList{"A", "A-1", "B", "A-2", "C", "C-1"}));
    TOLinesSet empty;
    EXPECT_EQ(MakeOlinesNamesUnique(empty), 0);
}

TEST(StagePages, StageNumberOfText)
{
    struct Case
    {
        const char* text;
        int stage;
    };
    for (const Case c : {Case{"施工阶段：3 浇筑", 3}, Case{"施工阶段:3", 3}, Case{"施工阶段=3", 3},
                         Case{"施工阶段3", 3}, Case{"施工阶段=2.7", 2}, Case{"施工阶段=0", 0}, Case{"使用阶段", 0}})
        EXPECT_EQ(GetConstructionStageNumberOfText(QString::fromUtf8(c.text)), c.stage) << c.text;
}

TEST(FrameDisplayState, MaximaWithoutPainting)
{
    // Column 3 over one row (Mi 10, Mj -4): diagram values -10 and -4.
    TForceRows one(2);
    one[1] = {0, 0, 0, 10, 0, 0, -4};
    EXPECT_EQ(GetInternalForceColumnExtremes(3, one), 10);
    EXPECT_EQ(FrameDisplayState().DiagramMax, -4);
    EXPECT_EQ(FrameDisplayState().DiagramMin, -10);
    EXPECT_EQ(FrameDisplayState().ExtremeElement, 1);

    TLine a = Results({1, 2, -30, -1, 2, 5}, {0, -7, 0, 0, 1, 0});
    TLine b = Results({0, 9, 0, 0, 0, 0});
    b.LineGroupTag = 2;
    SetLineValue(b, QStringLiteral("XY="), 1); // counts for the maxima, zero in the tables
    SetLineValue(a, QStringLiteral("fdIndex="), 2);
    const TOLines o = Obj({a, b});
    PrepareInternalForceDiagramData(o);
    const TFrameDisplayState& s = FrameDisplayState();
    EXPECT_EQ(s.MaxM, 30);
    EXPECT_EQ(s.MaxQ, 9);
    EXPECT_EQ(s.MaxV, 7);
    EXPECT_EQ(s.FdIndex, 2);
    EXPECT_EQ(s.ForceTable[2][2], 0);
    EXPECT_EQ(s.DiagramExtreme, 2); // shear column without the hidden line
    EXPECT_EQ(s.DiagramMax, 2);
    EXPECT_EQ(s.DiagramMin, -2);
    EXPECT_EQ(s.DisplacementTableCopy[1][2], -7);
    // An element number beyond the line count gets its own row.
    TLine far = Results({0, 0, 4, 0, 0, 0});
    far.LineGroupTag = 5;
    PrepareInternalForceDiagramData(Obj({far}));
    ASSERT_EQ(FrameDisplayState().ForceTable.size(), 6u);
    EXPECT_EQ(FrameDisplayState().ForceTable[5][3], 4);
}
