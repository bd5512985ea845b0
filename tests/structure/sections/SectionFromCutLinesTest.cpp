// A girder section from cut lines through a drawn profile, plan and
// typical section: cells, the outer boundary and the refusals.
#include "sections/SectionFromCutLines.h"

#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "pagestore/PageLineStore.h"
#include "records/CalcWarnings.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

TOLines Lines(std::initializer_list<std::pair<TUserDefPoint, TUserDefPoint>> segments, int kind = 0)
{
    TOLines o{TLine{}};
    for (const auto& s : segments) {
        TLine l = GetLineFromTwoPoint(s.first, s.second);
        l.LineGroupUseType = kind;
        o.append(l);
    }
    return o;
}

TOLines Horizontals(const QList<double>& ys, double y0)
{
    TOLines o{TLine{}};
    for (double y : ys)
        o.append(GetLineFromTwoPoint({0, y0 + y}, {40, y0 + y}));
    return o;
}

TOLines Guide(const QList<TUserDefPoint>& p)
{
    TOLines g{TLine{}};
    for (qsizetype i = 0; i + 1 < p.size(); ++i)
        g.append(GetLineFromTwoPoint(p[i], p[i + 1]));
    return g;
}

// The typical section at x -50: top 12 wide, flange tips 0.2 deep, the
// undersides falling 0.3 over 2 to the webs, 2 deep in all.
TOLines Typical(double typeSec = 1)
{
    TOLines o = Lines({{{-56, 0}, {-44, 0}},
                       {{-44, 0}, {-44, -0.2}},
                       {{-44, -0.2}, {-46, -0.5}},
                       {{-46, -0.5}, {-46, -2}},
                       {{-46, -2}, {-54, -2}},
                       {{-54, -2}, {-54, -0.5}},
                       {{-54, -0.5}, {-56, -0.2}},
                       {{-56, -0.2}, {-56, 0}}},
                      kBoxSectionOutlineKind);
    for (qsizetype i = 1; i < o.size(); ++i)
        SetLineValue(o[i], QStringLiteral("typeSec="), typeSec);
    return o;
}

const QList<double> kHaunchedLevels{0, -0.25, -0.5, -1.5, -1.75, -2.0};
const QList<double> kPlainLevels{0, -0.25, -1.75, -2.0};
// Flange tips, web faces and haunch ends across the plan (at y 100).
const QList<double> kSingleCell{6, 4, 3.6, 2.6, -2.6, -3.6, -4, -6};
const QList<double> kTwoCells{6, 4, 3.6, 0.2, -0.2, -3.6, -4, -6};

// Profile, vertical cut line at x 20, plan at y 100 with a transverse line
// at x 20, typical section; the guide's points pick them in that order.
void DrawPage(const QList<double>& levels, const QList<double>& plan, bool transverseUpwards = false,
              double typeSec = 1)
{
    ClearMylinesStore();
    AppendOlinesToMylines(Horizontals(levels, 0));
    AppendOlinesToMylines(Lines({{{20, 1}, {20, -3}}}));
    AppendOlinesToMylines(Horizontals(plan, 100));
    AppendOlinesToMylines(transverseUpwards ? Lines({{{20, 93}, {20, 100}}, {{20, 100}, {20, 107}}})
                                            : Lines({{{20, 107}, {20, 100}}, {{20, 100}, {20, 93}}}));
    AppendOlinesToMylines(Typical(typeSec));
}

const QList<TUserDefPoint> kPicks{{5, -0.01}, {5, 106.01}, {20.01, -1}, {20.01, 101}, {-50, 0.01}, {100, 50}};

QList<TUserDefPoint> Chain(const TOLines& o, qsizetype first, qsizetype count)
{
    QList<TUserDefPoint> p;
    for (qsizetype i = first; i < first + count; ++i) {
        p.append(GetLineStartPoint(o[i]));
        EXPECT_TRUE(IsSamePoint(GetLineEndPoint(o[i]), GetLineStartPoint(o[first + (i - first + 1) % count])))
            << "line " << i << " does not run on to the next";
    }
    return p;
}

void ExpectPoints(const QList<TUserDefPoint>& got, const QList<TUserDefPoint>& want)
{
    ASSERT_EQ(got.size(), want.size());
    for (qsizetype i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].X, want[i].X, 1e-9) << i;
        EXPECT_NEAR(got[i].Y, want[i].Y, 1e-9) << i;
    }
}

class SectionFromCutLines : public ::testing::Test
{
protected:
    void TearDown() override { ClearMylinesStore(); }
};

} // namespace

TEST_F(SectionFromCutLines, SingleHaunchedCellIsAnOctagonInsideTheOuterBoundary)
{
    for (bool upwards : {false, true}) {
        SCOPED_TRACE(upwards ? "line group drawn upwards" : "line group drawn downwards");
        DrawPage(kHaunchedLevels, kSingleCell, upwards);
        TCalcWarnings warnings;
        const TOLines s = CreateSectionFromCutLines(Guide(kPicks));
        EXPECT_TRUE(warnings.IsEmpty()) << warnings.Texts().join(';').toStdString();
        ASSERT_EQ(s.size() - 1, 16);
        // Boundaries at 100 + 0, 2, 2.4, 3.4, 8.6, 9.6, 10, 12; levels 50 less
        // 0, 0.25, 0.5, 1.5, 1.75, 2.
        ExpectPoints(Chain(s, 1, 8), {{103.4, 49.75},
                                      {108.6, 49.75},
                                      {109.6, 49.5},
                                      {109.6, 48.5},
                                      {108.6, 48.25},
                                      {103.4, 48.25},
                                      {102.4, 48.5},
                                      {102.4, 49.5}});
        // Outer: top, right flange end and underside (falling 0.3 over 2 to
        // the web), web, bottom, and the left side back up.
        ExpectPoints(Chain(s, 9, 8),
                     {{100, 50}, {112, 50}, {112, 49.8}, {110, 49.5}, {110, 48}, {102, 48}, {102, 49.5}, {100, 49.8}});
        for (qsizetype i = 1; i < s.size(); ++i)
            EXPECT_EQ(s[i].LineGroupUseType, kPolyLineKind);
    }
}

TEST_F(SectionFromCutLines, TwoPlainCellsAreRectangles)
{
    DrawPage(kPlainLevels, kTwoCells);
    const TOLines s = CreateSectionFromCutLines(Guide(kPicks));
    ASSERT_EQ(s.size() - 1, 4 + 4 + 8);
    ExpectPoints(Chain(s, 1, 4), {{102.4, 49.75}, {105.8, 49.75}, {105.8, 48.25}, {102.4, 48.25}});
    ExpectPoints(Chain(s, 5, 4), {{106.2, 49.75}, {109.6, 49.75}, {109.6, 48.25}, {106.2, 48.25}});
    Chain(s, 9, 8);
}

TEST_F(SectionFromCutLines, RefusalsGiveNothing)
{
    QList<TUserDefPoint> sixLines = kPicks;
    sixLines.append({120, 50});
    QList<TUserDefPoint> cutMissed = kPicks;
    cutMissed[2] = {10, -1.49}; // nearest is a profile line
    const QList<double> nineCrossings{6, 4, 3.6, 2.6, 0, -2.6, -3.6, -4, -6};
    struct Case
    {
        const char* what;
        QList<double> levels, plan;
        double typeSec;
        QList<TUserDefPoint> picks;
        const char* message;
    };
    const Case cases[] = {
        {"four lines", kHaunchedLevels, kSingleCell, 1, kPicks.mid(0, 5), "不是5指引线，操作失败!"},
        {"six lines", kHaunchedLevels, kSingleCell, 1, sixLines, "不是5指引线，操作失败!"},
        {"third point off the cut line", kHaunchedLevels, kSingleCell, 1, cutMissed,
         "指引线第三点没有捕捉到垂直剖切线，操作失败!"},
        {"five levels",
         {0, -0.25, -0.5, -1.75, -2.0},
         kSingleCell,
         1,
         kPicks,
         "第一剖切线与纵断面的交点数不是4或6，操作失败!"},
        {"nine crossings", kHaunchedLevels, nineCrossings, 1, kPicks, "平面图有问题，操作失败!"},
        {"typical section of another type", kHaunchedLevels, kSingleCell, 2, kPicks,
         "第一剖切线的终点附近没有典型截面对象，操作失败!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DrawPage(c.levels, c.plan, false, c.typeSec);
        const int lines = GetMylinesLineCount();
        TCalcWarnings warnings;
        EXPECT_TRUE(CreateSectionFromCutLines(Guide(c.picks)).isEmpty());
        EXPECT_EQ(warnings.Texts(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(GetMylinesLineCount(), lines);
    }
}
