#include "builders/GirderSegments.h"

#include "kernel/LineConstruct.h"
#include "project/ProjectManagerEx.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

namespace {

TUserDefPoint Start(const TLine& l) { return l.ExtractPoint(0); }
TUserDefPoint End(const TLine& l) { return l.ExtractPoint(1); }

// n equal segments of length len along +X from the origin.
TOLines Girder(int n, double len)
{
    TOLines o{TLine()};
    for (int i = 0; i < n; ++i)
        o.append(GetLineFromTwoPoint({i * len, 0}, {(i + 1) * len, 0}));
    return o;
}

// Heights of the segment ends of a result (start of each, end of the last).
QList<double> EndHeights(const TOLines& o)
{
    QList<double> h;
    for (qsizetype i = 1; i < o.size(); ++i)
        h.append(Start(o[i]).Y);
    h.append(End(o.last()).Y);
    return h;
}

// Height at x of the circular arc through (0, 0), (m, x0) and (2m, 0).
double ArcHeight(double m, double x0, double s)
{
    const double r = (m * m + x0 * x0) / (2 * x0);
    return std::sqrt(r * r - (s - m) * (s - m)) - (r - x0);
}

} // namespace

TEST(GirderSegments, SegmentObjectAndItsEndSections)
{
    QList<double> left(16, 0.0), right(16, 0.0);
    for (int i = 1; i <= 15; ++i) {
        left[i] = 0.1 * i;
        right[i] = 0.2 * i;
    }
    left[14] = 3;
    right[14] = 2;
    left[4] = 6;
    left[10] = 2;
    const TOLines o = CreateEleSegOlines({0, 0}, left, right, 1.5, 2, 4);
    ASSERT_EQ(o.size(), 7);
    EXPECT_EQ(Start(o[2]).X, 4);
    EXPECT_EQ(End(o[2]).Y, -2);
    EXPECT_EQ(End(o[3]).X, 0);
    EXPECT_EQ(End(o[3]).Y, -3);
    EXPECT_NEAR(Start(o[5]).Y, -0.7, 1e-12);   // d7 below the top
    EXPECT_NEAR(End(o[6]).Y, -3 + 1.3, 1e-12); // d13 above the bottom
    for (qsizetype i = 1; i < o.size(); ++i) {
        EXPECT_EQ(o[i].LineGroupUseType, 95);
        EXPECT_EQ(o[i].LineColor, 0xFF0000);
    }
    // Line 1 carries eighteen keys: they run on into pageName and all come back.
    EXPECT_EQ(GetLineValue(o[1], QStringLiteral("t3=")), 4);

    const QList<double> l = GetEleSegLeftSecData(o);
    const int order[] = {14, 10, 7, 13, 4, 1, 11, 12, 6, 8, 2, 5, 9};
    ASSERT_EQ(l.size(), 18);
    for (int k = 0; k < 13; ++k)
        EXPECT_NEAR(l[k + 1], left[order[k]], 1e-12) << k + 1;
    EXPECT_EQ(l[14], 1.5);
    EXPECT_NEAR(l[15], left[15], 1e-12);
    EXPECT_EQ(l[16], 2);
    EXPECT_NEAR(l[17], left[3], 1e-12);
    const QList<double> r = GetEleSegRightSecData(o);
    EXPECT_EQ(r[1], 2);
    EXPECT_NEAR(r[6], right[1], 1e-12);

    // "LG=" 1 takes the haunch out of the depth: 3 − (12 + 2)/2 · 0.02.
    TOLines lg = o;
    SetLineValue(lg[2], QStringLiteral("LG="), 1);
    EXPECT_NEAR(GetEleSegLeftSecData(lg)[1], 2.86, 1e-12);
}

TEST(GirderSegments, ParabolicOffsets)
{
    const TOLines g = Girder(4, 5);
    struct Case
    {
        void (*f)(const TOLines&, TOLines&, double);
        QList<double> h;
    } cases[] = {{GetParabolicOffsetOlinesFullSpan, {0, 0.75, 1, 0.75, 0}},
                 {GetParabolicOffsetOlinesNegativeHalf, {0, 0.4375, 0.75, 0.9375, 1}},
                 {GetParabolicOffsetOlinesPositiveHalf, {1, 0.9375, 0.75, 0.4375, 0}}};
    for (const Case& c : cases)
        for (double x : {1.0, -1.0}) {
            TOLines out;
            c.f(g, out, x);
            ASSERT_EQ(out.size(), 5);
            const QList<double> h = EndHeights(out);
            for (int i = 0; i < 5; ++i) {
                EXPECT_NEAR(h[i], x * c.h[i], 1e-12) << i;
                EXPECT_NEAR((i < 4 ? Start(out[i + 1]) : End(out[4])).X, 5 * i, 1e-12);
            }
        }
}

TEST(GirderSegments, ArcOffsetsFollowTheCircleThroughTheirThreePoints)
{
    const TOLines g = Girder(4, 5);
    TOLines full, neg, pos;
    GetArcOffsetOlinesFullSpan(g, full, 1);
    GetArcOffsetOlinesNegativeHalf(g, neg, 1);
    GetArcOffsetOlinesPositiveHalf(g, pos, 1);
    const QList<double> hf = EndHeights(full), hn = EndHeights(neg), hp = EndHeights(pos);
    for (int i = 0; i <= 4; ++i) {
        EXPECT_NEAR(hf[i], ArcHeight(10, 1, 5 * i), 1e-9) << i;
        EXPECT_NEAR(hn[i], ArcHeight(20, 1, 5 * i), 1e-9) << i;
        EXPECT_NEAR(hp[i], ArcHeight(20, 1, 20 + 5 * i), 1e-9) << i;
    }
    // Arc and parabola agree at the ends and at the offset, not in between.
    TOLines parabola;
    GetParabolicOffsetOlinesFullSpan(g, parabola, 1);
    EXPECT_NEAR(hf[2], 1, 1e-9);
    EXPECT_GT(std::abs(hf[1] - EndHeights(parabola)[1]), 1e-3);

    // A negative offset bends the other way; 0 and a single segment leave the chord.
    TOLines down;
    GetArcOffsetOlinesFullSpan(g, down, -1);
    EXPECT_NEAR(EndHeights(down)[1], -ArcHeight(10, 1, 5), 1e-9);
    TOLines flat;
    GetArcOffsetOlinesFullSpan(g, flat, 0);
    for (double h : EndHeights(flat))
        EXPECT_EQ(h, 0);
    TOLines one;
    GetArcOffsetOlinesFullSpan(Girder(1, 20), one, 1);
    ASSERT_EQ(one.size(), 2);
    EXPECT_NEAR(Start(one[1]).Y, 0, 1e-9);
    EXPECT_NEAR(End(one[1]).Y, 0, 1e-9);

    // A bent girder line whose middle node lies beyond the arc: that node's
    // normal never meets it. Refused with a message, the result left as it was.
    const TOLines bent{TLine(), GetLineFromTwoPoint({0, 0}, {10, 5}), GetLineFromTwoPoint({10, 5}, {20, 0})};
    TOLines kept = g;
    try {
        GetArcOffsetOlinesFullSpan(bent, kept, 0.5);
        ADD_FAILURE() << "no refusal";
    } catch (const TarvolaError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("梁底曲线计算失败：节段端点的法线与圆弧无交点"));
    }
    EXPECT_EQ(kept.size(), g.size());
}

// Line 1 holds eighteen keys, more than its property text takes: saved in a
// project file and opened again, both end sections read as they were written.
TEST(GirderSegments, EndSectionsSurviveTheProjectFile)
{
    QList<double> left(16, 0.0), right(16, 0.0);
    for (int i = 1; i <= 15; ++i) {
        left[i] = 1.123456 * i;
        right[i] = 2.654321 * i;
    }
    TOLines o = CreateEleSegOlines({10, 5}, left, right, 0.35, 1.5, 4.25);
    SetLineValue(o[2], QStringLiteral("LG="), 1);
    const QList<double> l = GetEleSegLeftSecData(o), r = GetEleSegRightSecData(o);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("节段.zeri"));
    {
        TProjectManager pm;
        pm.Hooks().AskSaveFileName = [&](const QString&) { return file; };
        pm.Hooks().DrawingAreaSize = [] { return QSize(200, 100); };
        pm.CreateNewProject(QStringLiteral("工程1.zeri"));
        pm.AppendOlinesToActivePage(o);
        ASSERT_TRUE(pm.SaveProject());
    }
    TProjectManager pm;
    pm.Hooks().DrawingAreaSize = [] { return QSize(200, 100); };
    pm.OpenProject(file);
    const TOLinesSet page = pm.GetPageData(1);
    ASSERT_EQ(page.size(), 2);
    ASSERT_EQ(page[1].size(), o.size());
    const QList<double> l2 = GetEleSegLeftSecData(page[1]), r2 = GetEleSegRightSecData(page[1]);
    ASSERT_EQ(l2.size(), 18);
    for (int i = 1; i < 18; ++i) {
        EXPECT_NEAR(l2[i], l[i], 1e-8) << i;
        EXPECT_NEAR(r2[i], r[i], 1e-8) << i;
    }
    EXPECT_EQ(GetLineValue(page[1][1], QStringLiteral("t3=")), 4.25);
}
