// The equal-load and equal-area split of a section, checked against the
// load integrated by hand over the section's height profile.
#include "boundary/SectionSplit.h"
#include "tempsupport/BoxSection.h"

#include "kernel/LineConstruct.h"
#include "objects/GeoObjects.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <gtest/gtest.h>

namespace {

void AddRect(TOLines& o, double x0, double y0, double x1, double y1)
{
    const TUserDefPoint c[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    for (int i = 0; i < 4; ++i) {
        TLine l = GetLineFromTwoPoint(c[i], c[(i + 1) % 4]);
        l.LineGroupUseType = 153;
        o.append(l);
    }
}

// A box 10 wide and 2 high whose cell leaves webs 2 wide and two slabs 0.6
// thick (1.2 of concrete over the cell).
TOLines Box()
{
    TOLines o{TLine()};
    AddRect(o, 0, 0, 10, 2);
    AddRect(o, 2, 0.6, 8, 1.4);
    return o;
}

QList<double> CutXs(const TOLines& cuts)
{
    QList<double> x;
    for (qsizetype i = 1; i < cuts.size(); ++i)
        x.append(cuts[i].Points[0].X);
    return x;
}

QList<double> PartLoads(const TOLinesSet& parts)
{
    QList<double> p;
    for (qsizetype i = 1; i < parts.size(); ++i)
        if (parts[i][1].LineGroupUseType == kJointLoadKind)
            p.append(GetLineValue(parts[i][1], QStringLiteral("p=")));
    return p;
}

} // namespace

TEST(SectionSplitTest, EqualAreaOfARectangleIsEquallySpaced)
{
    TOLines rect{TLine()};
    AddRect(rect, 0, 0, 10, 2);
    const TSectionSplit s = SplitSectionByEqualLoadOrArea(rect, TBoundaryLoadValues(), true, 4);
    const QList<double> x = CutXs(s.cuts); // right to left
    ASSERT_EQ(x.size(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(x[i], 10 - 2.5 * i, 1e-9);
    for (qsizetype i = 1; i < s.cuts.size(); ++i) {
        EXPECT_EQ(s.cuts[i].LineGroupUseType, kMultiIndicatorLineKind);
        EXPECT_EQ(GetLineValue(s.cuts[i], QStringLiteral("JX=")), 4);
        EXPECT_EQ(s.cuts[i].LineColor, kBoundaryLineColor);
    }
    EXPECT_NEAR(GetOlinesTopLine(s.cuts).Points[0].Y, -0.2, 1e-9);
    EXPECT_NEAR(GetOlinesSetBottomLine(s.parts).Points[0].Y, 2.2, 1e-9);
    // Equal areas of a solid section carry equal loads.
    const QList<double> p = PartLoads(s.parts);
    ASSERT_EQ(p.size(), 4);
    const TBoundaryLoadValues v;
    const double q =
        ((v.formwork + v.density * 2) * v.deadFactor + (v.crowd + v.vibration) * v.liveFactor) * v.segmentLength;
    for (double pi : p)
        EXPECT_NEAR(pi, q * 2.5, q * 1e-6); // the drawing ratio is kept to 8 decimals
}

TEST(SectionSplitTest, EqualLoadGivesTheThickWebsNarrowParts)
{
    TBoundaryLoadValues v;
    const auto load = [&](double h) {
        return ((v.formwork + v.density * h) * v.deadFactor + (v.crowd + v.vibration) * v.liveFactor) * v.segmentLength;
    };
    const double qw = load(2), qm = load(1.2), total = 4 * qw + 6 * qm;
    // Cumulative load from the left: webs 0..2 and 8..10 at qw, the cell at qm.
    const auto xAt = [&](double Q) {
        return Q <= 2 * qw ? Q / qw : (Q <= 2 * qw + 6 * qm ? 2 + (Q - 2 * qw) / qm : 8 + (Q - 2 * qw - 6 * qm) / qw);
    };
    for (int count : {2, 3, 5}) {
        const TSectionSplit s = SplitSectionByEqualLoadOrArea(Box(), v, false, count);
        const QList<double> x = CutXs(s.cuts);
        ASSERT_EQ(x.size(), count + 1);
        for (int k = 0; k <= count; ++k)
            EXPECT_NEAR(x[count - k], xAt(total * k / count), 1e-6) << count << " " << k;
        const QList<double> p = PartLoads(s.parts);
        ASSERT_EQ(p.size(), count);
        for (double pi : p)
            EXPECT_NEAR(pi, total / count, total * 1e-6);
    }
    // By area a symmetric section is halved on its axis.
    const TSectionSplit a = SplitSectionByEqualLoadOrArea(Box(), v, true, 2);
    EXPECT_NEAR(CutXs(a.cuts)[1], 5, 1e-9);
}

TEST(SectionSplitTest, HeightsAndErrors)
{
    double h1 = 0, h2 = 0;
    TBoxSection::CalculateSectionsLeftHAndRightH(Box(), h1, h2);
    EXPECT_DOUBLE_EQ(h1, 2);
    EXPECT_DOUBLE_EQ(h2, 2);
    TOLines open{TLine(), GetLineFromTwoPoint({0, 0}, {5, 0}), GetLineFromTwoPoint({5, 0}, {5, 3})};
    try {
        TBoxSection::GetSplitVerLineOfClosedPolyOlinesByEqualArea(open, 3);
        ADD_FAILURE();
    } catch (const TarvolaError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("面积为0"));
    }
    EXPECT_THROW(SplitSectionByEqualLoadOrArea(open, TBoundaryLoadValues(), false, 3), TarvolaError);
    // Without any load the diagram has no scale: refused, not divided by zero.
    TOLines rect{TLine()};
    AddRect(rect, 0, 0, 10, 2);
    const TBoundaryLoadValues none{0, 0, 0, 0, 0.6, 1.2, 1.4, 0};
    try {
        SplitSectionByEqualLoadOrArea(rect, none, false, 2);
        ADD_FAILURE();
    } catch (const TarvolaError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("截面荷载为0，无法绘制线荷载"));
    }
}
