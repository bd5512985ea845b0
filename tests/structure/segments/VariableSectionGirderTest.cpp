// The variable-section box-girder elevation: its bottom edge, end zones and
// slab lines from the parameters, the mirrored drawing, diaphragm cuts and
// segment lines.
#include "segments/VariableSectionGirder.h"

#include "kernel/LineConstruct.h"
#include "records/GEOUnit.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

TOLines WithKey(const TOLines& o, const char* key, int v)
{
    TOLines r{TLine()};
    for (qsizetype i = 1; i < o.size(); ++i)
        if (GetLineValue(o[i], QString::fromLatin1(key)) == v)
            r.append(o[i]);
    return r;
}

double Slope(const TLine& l)
{
    const TUserDefPoint a = GetLineStartPoint(l), b = GetLineEndPoint(l);
    return (b.Y - a.Y) / (b.X - a.X);
}

QString Message(const TZdmParameters& p)
{
    try {
        BuildZdmProfile(p, false);
    } catch (const TarvolaError& e) {
        return e.message();
    }
    return {};
}

TLine Vertical(double x, double y1, double y2) { return GetLineFromTwoPoint({x, y1}, {x, y2}); }

} // namespace

TEST(VariableSectionGirder, DefaultDrawingItsOrderAndKeys)
{
    const TOLines o = BuildZdmProfile(TZdmParameters(), false);
    const TOLines edge = WithKey(o, "btmLine=", 1);
    ASSERT_EQ(edge.size() - 1, 90);
    EXPECT_NEAR(GetLineEndPoint(edge[45]).X, 22.5, 1e-12);
    EXPECT_NEAR(GetLineEndPoint(edge[45]).Y, -3.75, 1e-12);
    EXPECT_NEAR(GetLineEndPoint(edge[90]).Y, -6, 1e-12);
    EXPECT_EQ(GetLineValue(o[1], QStringLiteral("topLine=")), 1);
    EXPECT_EQ(GetLineValue(o[2], QStringLiteral("topLine=")), 2);
    EXPECT_EQ(GetLineValue(o[3], QStringLiteral("topLine=")), 3);
    EXPECT_EQ(GetLineValue(o[1], QStringLiteral("LeftW1=")), 0.2);
    EXPECT_EQ(GetLineValue(o[1], QStringLiteral("curveMi=")), 2);
    // The slab top runs from x = 3.2 to x = 41.2, 0.3 above the edge at its
    // left end and 0.5 at its right end; the haunch 0.4 above it.
    const TOLines slab = WithKey(o, "btmLine=", 2), haunch = WithKey(o, "btmLine=", 3);
    ASSERT_GT(slab.size(), 2);
    const TUserDefPoint s0 = GetLineStartPoint(slab[1]), s1 = GetLineEndPoint(slab.last());
    EXPECT_NEAR(s0.X, 3.2, 1e-12);
    EXPECT_NEAR(s1.X, 41.2, 1e-12);
    const auto edgeY = [](double x) { return -3 - 3 * std::pow(x / 45, 2); };
    EXPECT_NEAR(s1.Y, GetLineEndPoint(edge[82]).Y + (41.2 - 41) / 0.5 * (edgeY(41.5) - edgeY(41)) + 0.5, 1e-9);
    EXPECT_NEAR(GetLineStartPoint(haunch[1]).Y - s0.Y, 0.4, 1e-12);
    // Last twelve lines: the left end zone (its face at x = 0.2 first), then the right one.
    const TLine leftFace = o[o.size() - 12], rightFace = o[o.size() - 6];
    EXPECT_NEAR(GetLineStartPoint(leftFace).X, 0.2, 1e-12);
    EXPECT_NEAR(GetLineEndPoint(leftFace).Y, -0.6, 1e-12);
    EXPECT_NEAR(GetLineStartPoint(rightFace).X, 44.2, 1e-12);
    for (qsizetype i = 1; i < o.size(); ++i) {
        EXPECT_EQ(o[i].LineGroupUseType, kVariableSectionGirderKind);
        EXPECT_EQ(o[i].LineColor, kVariableSectionGirderColor);
    }
}

TEST(VariableSectionGirder, StraightEdgeEqualSlabsAndRefusedParameters)
{
    TZdmParameters p;
    p.curveMi = 1;
    p.btmPlateH1 = p.btmPlateH2 = 0.4;
    const TOLines o = BuildZdmProfile(p, false);
    const TOLines edge = WithKey(o, "btmLine=", 1), slab = WithKey(o, "btmLine=", 2);
    for (qsizetype i = 1; i < edge.size(); ++i)
        EXPECT_NEAR(Slope(edge[i]), -3.0 / 45, 1e-12);
    for (qsizetype i = 1; i < slab.size(); ++i)
        EXPECT_NEAR(Slope(slab[i]), -3.0 / 45, 1e-12);

    const struct
    {
        void (*set)(TZdmParameters&);
        const char16_t* message;
    } bad[] = {
        {[](TZdmParameters& q) { q.beamL = 0.4; }, u"数据不合理，操作失败!"},
        {[](TZdmParameters& q) { q.leftW2 = 45; }, u"数据不合理，操作失败!"},
        {[](TZdmParameters& q) { q.rightW2 = 50; }, u"数据不合理，操作失败!"},
        // Both transitions meet: no box between them to take a slab.
        {[](TZdmParameters& q) {
             q.leftW2 = 21.3;
             q.rightW2 = 22.7;
         },
         u"数据不合理，操作失败!"},
        {[](TZdmParameters& q) {
             q.leftW1 = -1;
             q.leftW2 = 4;
         },
         u"原始数据不合理，操作失败!"},
    };
    for (const auto& b : bad) {
        TZdmParameters q;
        b.set(q);
        EXPECT_EQ(Message(q), QString::fromUtf16(b.message));
    }
}

TEST(VariableSectionGirder, ReversedDrawingLiesInTheSameBox)
{
    const TOLines f = BuildZdmProfile(TZdmParameters(), false), r = BuildZdmProfile(TZdmParameters(), true);
    const TUserDefRect bf = TOlinesHelper::GetLimit(f), br = TOlinesHelper::GetLimit(r);
    EXPECT_NEAR(br.Left, bf.Left, 1e-12);
    EXPECT_NEAR(br.Right, bf.Right, 1e-12);
    EXPECT_NEAR(br.Bottom, bf.Bottom, 1e-12);
    EXPECT_NEAR(br.Top, bf.Top, 1e-12);
    // Depth 6 at the left end; the deck top runs from right to left.
    EXPECT_NEAR(GetLineStartPoint(r[1]).X, 45, 1e-12);
    EXPECT_NEAR(GetLineEndPoint(r[1]).X, 0, 1e-12);
    const TOLines edge = WithKey(r, "btmLine=", 1);
    double yAt0 = 0;
    for (qsizetype i = 1; i < edge.size(); ++i)
        for (const TUserDefPoint& q : {GetLineStartPoint(edge[i]), GetLineEndPoint(edge[i])})
            if (std::abs(q.X) < 1e-9)
                yAt0 = q.Y;
    EXPECT_NEAR(yAt0, -6, 1e-12);
    EXPECT_EQ(ZdmDeckLeftEnd(r).X, 0);
}

TEST(VariableSectionGirder, DiaphragmsAreCutOneAfterAnother)
{
    TOLines o = BuildZdmProfile(TZdmParameters(), false);
    o[0].tag1 = 7; // the header stays
    const TOLines once = CutZdmDiaphragm(o, 12, 0.6, 0.5);
    EXPECT_EQ(once[0].tag1, 7);
    // No slab or haunch line is left inside the diaphragm.
    for (const char* key : {"btmLine=", "topLine="})
        for (int v : {2, 3}) {
            const TOLines part = WithKey(once, key, v);
            for (qsizetype i = 1; i < part.size(); ++i) {
                const double lo = std::min(GetLineStartPoint(part[i]).X, GetLineEndPoint(part[i]).X);
                const double hi = std::max(GetLineStartPoint(part[i]).X, GetLineEndPoint(part[i]).X);
                EXPECT_TRUE(hi <= 11.7 + 1e-9 || lo >= 12.3 - 1e-9) << key << v << " " << lo << ".." << hi;
            }
        }
    // The faces at 11.7 and 12.3 and the chamfers out to 11.2 and 12.8.
    const TLine& firstNew = once[once.size() - 6];
    EXPECT_NEAR(GetLineStartPoint(firstNew).X, 11.2, 1e-9);
    EXPECT_NEAR(GetLineStartPoint(firstNew).Y, -0.3, 1e-9);
    EXPECT_NEAR(GetLineEndPoint(firstNew).X, 11.7, 1e-9);
    EXPECT_NEAR(GetLineEndPoint(firstNew).Y, -0.6, 1e-9);
    const TOLines twice = CutZdmDiaphragm(once, 30, 0.6, 0.5);
    EXPECT_NEAR(GetLineStartPoint(twice[twice.size() - 6]).X, 29.2, 1e-9);
    EXPECT_NEAR(GetLineStartPoint(once[once.size() - 6]).X, 11.2, 1e-9); // the first cut is kept
    EXPECT_EQ(WithKey(twice, "topLine=", 2).size() - 1, 3);
    // A regenerated drawing, deeper now, gets both diaphragms again; one
    // beyond a shorter drawing is left out.
    TZdmParameters deeper;
    deeper.rightH = 7;
    const TOLines again = RecutZdmDiaphragms(BuildZdmProfile(deeper, false), twice[1]);
    EXPECT_EQ(GetLineValue(again[1], QStringLiteral("gbNum=")), 2);
    EXPECT_EQ(GetLineValue(again[1], QStringLiteral("gbD2=")), 30);
    const auto chamferFrom = [&](double x) {
        return std::any_of(again.begin() + 1, again.end(), [x](const TLine& l) {
            return std::abs(GetLineStartPoint(l).X - x) < 1e-9 && std::abs(GetLineStartPoint(l).Y + 0.3) < 1e-9 &&
                   std::abs(GetLineEndPoint(l).Y + 0.6) < 1e-9;
        });
    };
    EXPECT_TRUE(chamferFrom(11.2));
    EXPECT_TRUE(chamferFrom(29.2));
    TZdmParameters shorter;
    shorter.beamL = 25;
    const TOLines cut = RecutZdmDiaphragms(BuildZdmProfile(shorter, false), twice[1]);
    EXPECT_EQ(GetLineValue(cut[1], QStringLiteral("gbNum=")), 1);
    EXPECT_EQ(GetLineValue(cut[1], QStringLiteral("gbD1=")), 12);
    // Outside the box: refused.
    EXPECT_THROW(CutZdmDiaphragm(o, 40.9, 0.6, 0.5), TarvolaError);
    EXPECT_THROW(CutZdmDiaphragm(TOLines(), 12, 0.6, 0.5), TarvolaError);
}

TEST(VariableSectionGirder, SegmentLinesThroughTheDrawnVerticals)
{
    const TOLines o = BuildZdmProfile(TZdmParameters(), false);
    const TOLines lines = ZdmSegmentLines(o, {TLine(), Vertical(5, 2, 1), Vertical(100, 2, 1)});
    ASSERT_EQ(lines.size(), 2);
    EXPECT_NEAR(GetLineStartPoint(lines[1]).Y, 0, 1e-12);
    EXPECT_NEAR(GetLineEndPoint(lines[1]).Y, -3 - 3 * std::pow(5.0 / 45, 2), 1e-12);
    EXPECT_EQ(ZdmSegmentLines(TOLines(), {TLine(), Vertical(5, 2, 1)}).size(), 1);
}
