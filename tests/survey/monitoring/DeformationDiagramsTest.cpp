// Deformation diagrams of the monitoring object: the design diagram's ticks
// and values, final elevations that are missing, the stage diagrams'
// connection bound, cross slope and placement, and whose diagrams they are.
#include "monitoring/DeformationDiagrams.h"
#include "monitoring/ShiGongConverter.h"
#include "PrintQString.h"

#include "objects/GeoPrimitives.h"
#include "records/GEOUnit.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Sections at the stakes, top 100, depth 3.
TStringGridData Sections(const QList<double>& stakes)
{
    TStringGridData g = MonitoringDesignGrid(int(stakes.size()));
    for (int r = 1; r <= stakes.size(); ++r) {
        g.SetCells(1, r, QString::number(stakes[r - 1]));
        g.SetCells(2, r, QStringLiteral("100"));
        g.SetCells(3, r, QStringLiteral("3"));
    }
    return g;
}

int Ticks(const TOLines& o)
{
    int n = 0;
    for (const TLine& l : o)
        n += GetLineValue(l, QStringLiteral("SHOW=")) == 1;
    return n;
}

} // namespace

TEST(DeformationDiagrams, DesignDiagramTicksCarryTheDeformation)
{
    TStringGridData d = Sections({0, 10, 20});
    for (int r = 1; r <= 3; ++r)
        d.SetCells(6, r, QString::number(10 * r));
    TStringGridData built = d;
    const TOLines outline = CreateZhuLiangJieDuanZdm(built);
    const TOLines o = BuildDesignDeformationDiagram(outline, d, 1, 0.1, 8);
    // Baseline 8 above the top, as wide as the girder; two segments with two ticks each.
    EXPECT_EQ(o[1].ExtractPoint(0).Y, 108);
    EXPECT_EQ(o[1].ExtractPoint(1).X, 20);
    EXPECT_EQ(Ticks(o), 4);
    for (const TLine& l : o)
        if (GetLineValue(l, QStringLiteral("SHOW=")) == 1) {
            const double shown = (l.ExtractPoint(1).Y - l.ExtractPoint(0).Y) / GetLineValue(l, QStringLiteral("U="));
            EXPECT_NEAR(shown, l.ExtractPoint(0).X + 10, 1e-9); // 10, 20, 30 mm at 0, 10, 20
            EXPECT_EQ(l.LineGroupUseType, kMonitoringDiagramKind);
        }

    // Final deformation: a section without its final elevation is left out, not invented.
    d.SetCells(9, 1, QStringLiteral("100.012"));
    d.SetCells(9, 2, QStringLiteral("100.006"));
    const TOLines last = BuildDesignDeformationDiagram(outline, d, 4, 0.1, 8);
    EXPECT_EQ(Ticks(last), 2);
    EXPECT_EQ(d.Cells(9, 3), QString());
    EXPECT_NEAR(last[2].ExtractPoint(0).Y, 108 + 1.2, 1e-9);
}

// A table of the heading and one row gains the design elevation row.
TEST(DeformationDiagrams, SectionColumnsAlwaysHoldStakeAndDesignElevation)
{
    const TStringGridData design = Sections({0, 4, 8});
    TStringGridData e(2, 2);
    PrepareElevationColumns(design, e);
    ASSERT_EQ(e.RowCount(), 3);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(e.Cells(i + 1, 1), design.Cells(1, i));
        EXPECT_EQ(e.Cells(i + 1, 2), design.Cells(2, i));
        EXPECT_FALSE(e.Cells(i + 1, 2).isEmpty());
    }
}

TEST(DeformationDiagrams, StageDiagramsConnectSectionsLessThanFiveApart)
{
    TStringGridData design = Sections({0, 4, 8, 13});
    const TOLines outline = CreateZhuLiangJieDuanZdm(design);
    TStringGridData e(2, 6);
    PrepareElevationColumns(design, e);
    ASSERT_EQ(e.ColCount(), 6);
    EXPECT_EQ(e.Cells(3, 0), QStringLiteral("2-2"));
    EXPECT_EQ(e.Cells(5, 1), QStringLiteral("13"));
    // Stage rows 3 to 5; the current stage lies at the cross slope above the top.
    for (int c = 2; c < 6; ++c) {
        e.SetCells(c, 3, QStringLiteral("100.095"));
        e.SetCells(c, 4, QStringLiteral("100.085"));
        e.SetCells(c, 5, QStringLiteral("0"));
    }
    e.SetCells(1, 4, QStringLiteral("0#+1#块"));
    const TOLinesSet s = BuildStageDeformationDiagrams(outline, e, 4, 0.1, 0.085, 120);
    ASSERT_EQ(s.size(), 6);
    EXPECT_EQ(GetLineAngleBracketText(s[2][1]), QStringLiteral("当前阶段=(0#+1#块)总变形"));
    // Previous stage: 10 mm everywhere; 0–4–8 connected, 8–13 not.
    EXPECT_EQ(Ticks(s[1]), 4);
    // Current stage: no deformation, so no ticks; its segments lie on the baseline.
    EXPECT_EQ(Ticks(s[2]), 0);
    EXPECT_EQ(s[2].size(), 4);
    // Current minus previous: −10 mm.
    EXPECT_EQ(Ticks(s[4]), 4);
    // The five stand over the frame, the k-th raised by 10k − 4: their common
    // bottom (1 below the baseline, in diagram 4) moved onto the frame's top.
    double bottom = 1e9;
    for (int k = 1; k <= 5; ++k)
        bottom = std::min(bottom, TOlinesHelper::GetLimit(s[k]).Bottom);
    EXPECT_NEAR(bottom, 120 + 1 + 6, 1e-9);
    EXPECT_NEAR(s[2][1].ExtractPoint(0).Y - s[1][1].ExtractPoint(0).Y, 10, 1e-9);
    EXPECT_TRUE(IsStageDiagramOf(s[3], outline));
    TStringGridData other = Sections({100, 104});
    EXPECT_FALSE(IsStageDiagramOf(s[3], CreateZhuLiangJieDuanZdm(other)));

    EXPECT_THROW(BuildStageDeformationDiagrams(outline, e, 2, 0.1, 0.085, 120), TarvolaError);
}
