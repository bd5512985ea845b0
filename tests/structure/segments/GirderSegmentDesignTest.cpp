#include "segments/GirderSegmentDesign.h"

#include "builders/GirderSegments.h"
#include "kernel/LineConstruct.h"
#include "objects/GeoObjects.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

double Key(const TOLines& o, const char* key, int line = 1) { return GetLineValue(o[line], QString::fromLatin1(key)); }

QList<double> Lengths(const TGirderSegmentTables& t)
{
    QList<double> l;
    for (int k = 1; k <= t.SegmentCount(); ++k)
        l << t.SegmentCell(k, 1);
    return l;
}

void SetParam(TGirderSegmentTables& t, int table, int row, const QString& v) { t.Grid[table].SetCells(1, row, v); }

void SetRows(TGirderSegmentTables& t, const QList<QStringList>& rows)
{
    t.Grid[1].SetRowCount(int(rows.size()) + 1);
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            t.Grid[1].SetCells(c + 1, r + 1, rows[r][c]);
}

// The defaults with the segment table made from the basic parameters.
TGirderSegmentTables Generated()
{
    TGirderSegmentTables t = TGirderSegmentTables::Defaults();
    GenerateCantileverSegments(t);
    return t;
}

double Left(const TOLines& s) { return GetOlinesLimit(s).MinX; }
double Right(const TOLines& s) { return GetOlinesLimit(s).MaxX; }

} // namespace

TEST(GirderSegmentTable, ArmCutIntoThreeSizesSummingToTheArm)
{
    struct Case
    {
        const char* arm;
        int threes, halves, fours;
        double last;
    } cases[] = {{"86", 10, 8, 7, 4}, {"88", 10, 8, 7, 6}, {"4", 0, 1, 0, 4}};
    for (const Case& c : cases) {
        TGirderSegmentTables t = TGirderSegmentTables::Defaults();
        SetParam(t, 2, 2, QString::fromLatin1(c.arm));
        GenerateCantileverSegments(t);
        const QList<double> l = Lengths(t);
        ASSERT_EQ(l.size(), c.threes + c.halves + c.fours) << c.arm;
        double sum = 0;
        for (int i = 0; i < l.size(); ++i) {
            sum += l[i];
            const double want = i < c.threes ? 3 : i < c.threes + c.halves ? 3.5 : 4;
            EXPECT_EQ(l[i], i + 1 == l.size() ? c.last : want) << c.arm << " row " << i + 1;
        }
        EXPECT_EQ(sum, StrToFloat(QString::fromLatin1(c.arm)));
    }
    TGirderSegmentTables t = TGirderSegmentTables::Defaults();
    SetParam(t, 2, 2, QStringLiteral("8.6x"));
    EXPECT_THROW(GenerateCantileverSegments(t), EConvertError);
}

TEST(GirderSegmentTable, SectionsFollowThePowerLawFromTheRootToTheTip)
{
    // Hand table for the defaults (mode I: L0 15, q 10, H0 11.7; Ht 5.2,
    // Lh = Lb = 74, n 2): the pier end of row k lies at x from the pier
    // axis, u = q/2 + Lh - x, H = Ht + 6.5 (u/74)^2, bottom slab H - Hin.
    const TGirderSegmentTables t = Generated();
    struct Row
    {
        int k;
        double h, bottom;
    } rows[] = {{1, 11.268, 1.197}, {2, 10.77, 1.14}, {12, 6.914, 0.697},
                {22, 5.203, 0.501}, {23, 5.2, 0.5},   {25, 5.2, 0.5}};
    for (const Row& r : rows) {
        EXPECT_EQ(t.SegmentCell(r.k, 2), r.h) << r.k;
        EXPECT_EQ(t.SegmentCell(r.k, 3), r.bottom) << r.k;
        EXPECT_EQ(t.Grid[1].Cells(4, r.k), QStringLiteral("0.5"));
        EXPECT_EQ(t.Grid[1].Cells(5, r.k), QStringLiteral("0.5"));
    }
    EXPECT_EQ(t.Grid[1].Cells(0, 3), QStringLiteral("  3"));

    // Exponent 0: a circle through both ends of each curve, level at its end.
    TGirderSegmentTables c = TGirderSegmentTables::Defaults();
    SetParam(c, 2, 9, QStringLiteral("0"));
    GenerateCantileverSegments(c);
    const double rise = 11.7 - 5.2, r = (74.0 * 74 + rise * rise) / (2 * rise);
    const double u = 71.5;
    EXPECT_NEAR(c.SegmentCell(1, 2), 5.2 + r - std::sqrt(r * r - u * u), 5e-4);
    EXPECT_EQ(c.SegmentCell(25, 2), 5.2);
}

TEST(GirderSegmentTable, TypedLengthsAreCutToTheArm)
{
    TGirderSegmentTables t = TGirderSegmentTables::Defaults();
    SetParam(t, 2, 2, QStringLiteral("5"));
    SetRows(t, {{"3"}, {"3"}});
    EXPECT_FALSE(FitCantileverSegmentsToArm(t));
    EXPECT_EQ(t.SegmentCount(), 1);
    EXPECT_TRUE(t.Grid[1].Cells(2, 1).isEmpty());

    // Decimal lengths whose binary sum misses the arm by a rounding error
    // still fill it.
    SetParam(t, 2, 2, QStringLiteral("8.1"));
    SetRows(t, {{"2.7"}, {"2.7"}, {"2.7"}, {"3"}});
    ASSERT_NE(2.7 + 2.7 + 2.7, 8.1);
    EXPECT_TRUE(FitCantileverSegmentsToArm(t));
    EXPECT_EQ(t.SegmentCount(), 3);
    EXPECT_FALSE(t.Grid[1].Cells(2, 3).isEmpty());
}

TEST(GirderSegmentBuilders, CantileverArmRunsFromTheTipToTheBlockEdge)
{
    TGirderSegmentTables t = TGirderSegmentTables::Defaults();
    SetRows(t, {{"3", "11", "1.2", "0.6", "0.7"}, {"3.5", "10", "1.0", "0.5", "0.6"}});
    const TOLinesSet arm = BuildCantileverArm(t, {0, 0});
    ASSERT_EQ(arm.size(), 3);
    EXPECT_EQ(Left(arm[1]), 0);
    EXPECT_EQ(Right(arm[1]), 3);
    EXPECT_EQ(Left(arm[2]), -3.5);
    EXPECT_EQ(Right(arm[2]), 0);
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(arm[i][1].LineGroupUseType, 95);
        EXPECT_EQ(Key(arm[i], "HLD="), 0);
        EXPECT_EQ(Key(arm[i], "CB="), 2);
        EXPECT_EQ(Key(arm[i], "LG=", 2), 0);
    }
    // Row 1: own values at its right end, row 2's at its left end.
    EXPECT_EQ(Key(arm[1], "Height="), 11);
    EXPECT_EQ(Key(arm[1], "Height1="), 10);
    EXPECT_EQ(Key(arm[1], "d14="), 10);
    EXPECT_EQ(Key(arm[1], "r14=", 2), 11);
    EXPECT_EQ(Key(arm[1], "r13=", 2), 1.2);
    EXPECT_EQ(Key(arm[1], "t3="), 3);
    // The last row ends at the tip height and the tip bottom slab.
    EXPECT_EQ(Key(arm[2], "Height1="), 5.2);
    EXPECT_EQ(Key(arm[2], "BtmH1="), 0.5);
    EXPECT_EQ(Key(arm[2], "WebW1="), 0.6);
    EXPECT_EQ(Key(arm[2], "SegL="), 3.5);

    SetRows(t, {{"4", "9", "0.9", "0.5", "0.5"}});
    const TOLinesSet one = BuildCantileverArm(t, {0, 0});
    ASSERT_EQ(one.size(), 2);
    EXPECT_EQ(Key(one[1], "d14="), 5.2);
    EXPECT_EQ(Key(one[1], "d13="), 0.5);
    EXPECT_EQ(Key(one[1], "r14=", 2), 9);

    const TOLines closure = BuildClosureSegment(t, {1, 2});
    EXPECT_EQ(Right(closure) - Left(closure), 2);
    EXPECT_EQ(Key(closure, "HLD="), 2);
    EXPECT_EQ(Key(closure, "d14="), 5.2);
    EXPECT_EQ(Key(closure, "Height="), 0);
}

TEST(GirderSegmentBuilders, SideSegmentsAndTheirWebs)
{
    TGirderSegmentTables t = TGirderSegmentTables::Defaults();
    TOLinesSet side = BuildSideSegments(t, {0, 0});
    ASSERT_EQ(side.size(), 4);
    const double lengths[] = {0.8, 1.8, 1.9};
    double x = 0;
    for (int i = 1; i <= 3; ++i) {
        EXPECT_NEAR(Left(side[i]), x, 1e-12);
        EXPECT_NEAR(Key(side[i], "SegL="), lengths[i - 1], 1e-9);
        x += lengths[i - 1];
        EXPECT_EQ(Key(side[i], "HLD="), 3);
        for (qsizetype k = 1; k < side[i].size(); ++k)
            EXPECT_EQ(Key(side[i], "Side=", int(k)), 1);
        // No web thickness typed: the segments keep the cantilever web.
        EXPECT_EQ(Key(side[i], "WebW="), 0.5);
        EXPECT_EQ(Key(side[i], "WebW1="), 0.5);
    }
    EXPECT_EQ(Key(side[1], "TopH="), 1.6);
    EXPECT_EQ(Key(side[2], "BtmH1="), 0.5);
    EXPECT_EQ(Key(side[3], "Height="), 5.2);

    SetParam(t, 5, 7, QStringLiteral("0.9"));
    SetParam(t, 5, 8, QStringLiteral("0.7"));
    side = BuildSideSegments(t, {0, 0});
    EXPECT_EQ(Key(side[1], "WebW1="), 0.9);
    EXPECT_EQ(Key(side[2], "WebW="), 0.9);
    EXPECT_EQ(Key(side[2], "WebW1="), 0.7);
    EXPECT_EQ(Key(side[3], "WebW="), 0.7);
    EXPECT_EQ(Key(side[3], "d9="), 0.5); // the section keeps the cantilever web

    for (const char* total : {"2.6", "2"}) {
        SetParam(t, 5, 5, QString::fromLatin1(total));
        side = BuildSideSegments(t, {0, 0});
        ASSERT_EQ(side.size(), 3) << total;
        EXPECT_NEAR(Right(side[2]), 2.6, 1e-12);
        EXPECT_EQ(Key(side[2], "WebW="), 0.5);
    }
}

TEST(GirderSegmentBuilders, ZeroBlockModeI)
{
    const TGirderSegmentTables t = Generated();
    const TOLinesSet b = BuildZeroBlockI(t, {10, 0});
    ASSERT_EQ(b.size(), 5);
    const double lengths[] = {2.5, 1.6, 1.0, 2.4};
    double x = 10;
    for (int i = 1; i <= 4; ++i) {
        EXPECT_NEAR(Left(b[i]), x, 1e-9);
        x += lengths[i - 1];
        EXPECT_NEAR(Key(b[i], "SegL="), lengths[i - 1], 1e-9);
        EXPECT_EQ(Key(b[i], "HLD="), 1);
        EXPECT_EQ(Key(b[i], "Zero=", 3), i < 4 ? 1 : 0);
    }
    EXPECT_NEAR(x, 17.5, 1e-9);
    EXPECT_EQ(Key(b[1], "Height="), 11.268); // row 1 at the block edge
    EXPECT_EQ(Key(b[1], "Height1="), 11.7);
    EXPECT_NEAR(Key(b[2], "TopH="), 6.8, 1e-9);
    EXPECT_NEAR(Key(b[2], "BtmH="), 3.4, 1e-9);
    EXPECT_EQ(Key(b[3], "TopH1="), 1.0);
    EXPECT_EQ(Key(b[4], "d9="), 0.5);
    EXPECT_EQ(Key(b[1], "WebW="), 0.5);
}

TEST(GirderSegmentBuilders, ZeroBlockModeIIFromItsOutline)
{
    TGirderSegmentTables t = Generated();
    t.Mode = 1;
    double top = 0, bottom = 0, h = 0;
    CalculateZeroBlockValueII(t, 7.5, top, bottom, h);
    EXPECT_EQ(bottom, 1.85);
    EXPECT_EQ(top, 1.15);
    EXPECT_EQ(h, 11.7);
    CalculateZeroBlockValueII(t, 0, top, bottom, h);
    EXPECT_EQ(h, 11.268);
    EXPECT_EQ(bottom, 1.197);
    EXPECT_EQ(top, 0.5);
    // Half way along the sloped underside (x 1.25 of 2.5).
    CalculateZeroBlockValueII(t, 1.25, top, bottom, h);
    EXPECT_EQ(h, RoundToDigits((11.268 + 11.7) / 2, 3));

    struct Case
    {
        const char *q, *l0;
        QList<double> lengths;
    } cases[] = {{"10", "15", {2.5, 3.5, 1.5}}, {"3", "15", {6, 1.5}}, {"15", "15", {6, 1.5}}};
    for (const Case& c : cases) {
        SetParam(t, 4, 7, QString::fromLatin1(c.q));
        SetParam(t, 4, 6, QString::fromLatin1(c.l0));
        const TOLinesSet b = BuildZeroBlockII(t, {0, 0});
        ASSERT_EQ(b.size(), c.lengths.size() + 1) << c.q;
        for (int i = 1; i < b.size(); ++i) {
            EXPECT_NEAR(Key(b[i], "SegL="), c.lengths[i - 1], 1e-9) << c.q;
            EXPECT_EQ(Key(b[i], "Zero=", 2), 2);
            // No w typed: every web key is the cantilever web, no failure.
            EXPECT_EQ(Key(b[i], "WebW="), 0.5);
        }
        EXPECT_NEAR(Right(b.last()), 7.5, 1e-9) << c.q;
    }
    SetParam(t, 4, 9, QStringLiteral("0.9"));
    SetParam(t, 4, 10, QStringLiteral("0.8"));
    SetParam(t, 4, 11, QStringLiteral("0.7"));
    const TOLinesSet two = BuildZeroBlockII(t, {0, 0}); // L0 = q: first piece left out
    ASSERT_EQ(two.size(), 3);
    EXPECT_EQ(Key(two[1], "WebW="), 0.9);
    EXPECT_EQ(Key(two[1], "WebW1="), 0.8);
    EXPECT_EQ(Key(two[2], "WebW="), 0.8);
    SetParam(t, 4, 6, QStringLiteral("15"));
    SetParam(t, 4, 7, QStringLiteral("10"));
    const TOLinesSet three = BuildZeroBlockII(t, {0, 0});
    EXPECT_EQ(Key(three[1], "WebW="), 0.9);
    EXPECT_EQ(Key(three[2], "WebW1="), 0.7);
    EXPECT_EQ(Key(three[3], "WebW="), 0.7);
}

TEST(GirderAssembly, SegmentsFillTheGirderWithoutGapsInBothModes)
{
    for (int mode : {0, 1}) {
        for (int spans : {2, 3}) {
            TGirderSegmentTables t = Generated();
            t.Mode = mode;
            SetParam(t, 2, 1, QString::number(spans));
            const TGirderAssembly a = AssembleGirder(t, {100, 50});
            const int blockPieces = mode == 0 ? 4 : 3;
            const int perFrame = 2 * 25 + 2 * blockPieces;
            ASSERT_EQ(a.Segments.size() - 1, (spans - 1) * perFrame + spans + 6) << mode << spans;
            // Model: top-left on the given corner; segments 30 below it.
            EXPECT_EQ(GetOlinesTopLeftPoint(a.Model).X, 100);
            const TOlinesLimit first = GetOlinesLimit(a.Segments[1]);
            EXPECT_NEAR(first.MinX, 100, 1e-9);
            EXPECT_NEAR(first.MaxY, 20, 1e-9);
            int closures = 0;
            for (qsizetype i = 2; i < a.Segments.size(); ++i) {
                EXPECT_NEAR(Left(a.Segments[i]), Right(a.Segments[i - 1]), 1e-6) << mode << spans << " seg " << i;
                closures += Key(a.Segments[i], "HLD=") == 2;
            }
            EXPECT_EQ(closures, spans);
            const double lt = 2 * 86 + 15;
            EXPECT_NEAR(Right(a.Segments.last()) - 100, 2 * 4.5 + spans * 2 + (spans - 1) * lt, 1e-6);
            // The mirrored side set closes the girder with its thick end outside.
            EXPECT_EQ(Key(a.Segments.last(), "Side="), 2);
            EXPECT_EQ(Key(a.Segments.last(), "TopH1="), 1.6);
            EXPECT_EQ(Key(a.Segments[1], "TopH="), 1.6);
            // Pier lines of the model lie LT + 2 apart.
            QList<double> piers;
            for (qsizetype i = 1; i < a.Model.size(); ++i)
                if (a.Model[i].tag1 == 100 && !a.Model[i].lsDeleted)
                    piers << GetOlinesLimit(TOLines{TLine(), a.Model[i]}).MinX;
            ASSERT_EQ(piers.size(), spans - 1);
            if (spans == 3) {
                EXPECT_NEAR(piers[1] - piers[0], lt + 2, 1e-9);
            }
        }
    }
}

TEST(GirderAssembly, MergedObjectAndRefusedTables)
{
    const TGirderSegmentTables t = Generated();
    const TGirderAssembly a = AssembleGirder(t, {0, 0});
    const TOLines merged = MergeGirderSegments(t, a.Segments, {0, 0});
    EXPECT_EQ(Key(merged, "SegCount="), 66);
    EXPECT_EQ(Key(merged, "isLoad="), 100);
    double highest = 0, previousX = -1e30;
    for (qsizetype i = 1; i < merged.size(); ++i) {
        if (merged[i].lsDeleted)
            continue;
        EXPECT_EQ(merged[i].LineGroupUseType, 99);
        const double n = Key(merged, "SegXh=", int(i));
        if (n > highest) {
            EXPECT_EQ(n, highest + 1);
            const double x = GetOlinesLimit(TOLines{TLine(), merged[i]}).MinX;
            EXPECT_GT(x, previousX);
            previousX = x;
        }
        highest = std::max(highest, n);
    }
    EXPECT_EQ(highest, 66);
    TGirderSegmentTables back = TGirderSegmentTables::Defaults();
    LoadGirderSegmentTables(merged, back);
    EXPECT_EQ(back.SegmentCount(), 25);

    TGirderSegmentTables gap = t;
    gap.Grid[1].SetCells(1, 3, QStringLiteral("2.5"));
    EXPECT_THROW(AssembleGirder(gap, {0, 0}), TarvolaError);
    TGirderSegmentTables one = t;
    SetParam(one, 2, 1, QStringLiteral("1"));
    EXPECT_THROW(AssembleGirder(one, {0, 0}), TarvolaError);
}

TEST(GirderSegmentObjects, MirrorSwapsTheEndsAndArrangeDropsRepeats)
{
    TGirderSegmentTables t = TGirderSegmentTables::Defaults();
    SetRows(t, {{"3", "11", "1.2", "0.6", "0.7"}, {"3.5", "10", "1.0", "0.5", "0.6"}});
    const TOLinesSet arm = BuildCantileverArm(t, {0, 0});
    const TOLinesSet m = GetMirrorSegOlinesSet(GetLineFromTwoPoint({5, -100}, {5, 100}), arm);
    ASSERT_EQ(m.size(), 3);
    EXPECT_EQ(Left(m[1]), 7);
    EXPECT_EQ(Right(m[1]), 10);
    EXPECT_EQ(Key(m[1], "d14="), 11);
    EXPECT_EQ(Key(m[1], "r14=", 2), 10);
    EXPECT_EQ(Key(m[1], "Height1="), 11);
    EXPECT_EQ(Key(m[1], "WebW="), 0.6);
    EXPECT_EQ(Key(m[1], "WebW1="), 0.7);
    EXPECT_EQ(Key(m[1], "HLD="), 0);

    TOLinesSet mixed = m;
    mixed.append(arm[2]);
    mixed.append(arm[1]);
    mixed.append(arm[1]);
    const TOLinesSet ordered = GetArrangedEleOlinesSet(mixed);
    ASSERT_EQ(ordered.size(), 5);
    EXPECT_EQ(Left(ordered[1]), -3.5);
    EXPECT_EQ(Left(ordered[3]), 7);
    EXPECT_EQ(Left(ordered[4]), 10);
}
