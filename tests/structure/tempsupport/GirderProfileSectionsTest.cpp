// Box-girder sections along a profile: segments and end keys, the constant
// section test, the web plan, sections adapted to depth, slabs and web
// widths, and the girder's distributed load.
#include "kernel/LineConstruct.h"
#include "objects/GeoObjects.h"
#include "records/GEOUnit.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "sections/SectionPolygons.h"
#include "tempsupport/GirderProfileSections.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TLine Seg(double x1, double y1, double x2, double y2) { return GetLineFromTwoPoint({x1, y1}, {x2, y2}); }

TOLines Loop(std::initializer_list<TUserDefPoint> pts)
{
    const QList<TUserDefPoint> p(pts);
    TOLines o{TLine()};
    for (qsizetype i = 0; i < p.size(); ++i)
        o.append(GetLineFromTwoPoint(p[i], p[(i + 1) % p.size()]));
    return o;
}

void Set(TLine& l, std::initializer_list<std::pair<QString, double>> keys)
{
    for (const auto& [k, v] : keys)
        SetLineValue(l, k, v);
}

// A profile segment from x0 to x1: bottom, top of the bottom slab, underside
// of the top slab, top; depths h0 → h1 hanging from the top at 2.
TOLines Segment(int no, double x0, double x1, double h0, double h1, double tb = 0.25, double tt = 0.25)
{
    TOLines s{TLine(), Seg(x0, 2 - h0, x1, 2 - h1), Seg(x0, 2 - h0 + tb, x1, 2 - h1 + tb), Seg(x0, 2 - tt, x1, 2 - tt),
              Seg(x0, 2, x1, 2)};
    for (qsizetype i = 1; i < s.size(); ++i)
        Set(s[i], {{"SegXh=", no}});
    Set(s[1], {{"SegL=", x1 - x0}});
    s[1].LineGroupUseType = kGirderProfileKind;
    return s;
}

TOLines Profile(std::initializer_list<TOLines> segments)
{
    TOLines p{TLine()};
    for (const TOLines& s : segments)
        p.append(s.mid(1));
    Set(p[1], {{"SegCount=", double(segments.size())}});
    return p;
}

// A one-cell box 2 deep: wings to -1 and 5, webs 0.5, slabs 0.25, top haunches 0.6 × 0.2.
TOLines OneCellBox()
{
    TOLines o = Loop({{-1, 2}, {5, 2}, {5, 1.8}, {4, 1.8}, {4, 0}, {0, 0}, {0, 1.8}, {-1, 1.8}});
    o.append(Loop({{0.5, 0.25}, {3.5, 0.25}, {3.5, 1.55}, {2.9, 1.75}, {1.1, 1.75}, {0.5, 1.55}}).mid(1));
    return o;
}

double NetArea(const TOLines& s)
{
    const TOutlineLoops l = GetOutlineLoops(s);
    double a = 0;
    for (qsizetype i = 0; i < l.polys.size(); ++i)
        a += l.signs[i] * std::abs(PolygonSignedArea(l.polys[i]));
    return a;
}

// X of the section's faces crossed by the horizontal y, from the left.
QList<double> FacesAt(const TOLines& s, double y)
{
    QList<double> xs;
    for (const TUserDefPoint& p : TLineHelper::GetIntersectPointsWithOlines(Seg(-50, y, 50, y), s))
        xs.append(std::round(p.X * 1e6) / 1e6);
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    return xs;
}

// The ends of the section's horizontal lines at height y.
QList<double> HorizontalEndsAt(const TOLines& s, double y)
{
    QList<double> xs;
    for (qsizetype i = 1; i < s.size(); ++i)
        if (std::abs(s[i].Points[0].Y - y) < 1e-6 && std::abs(s[i].Points[1].Y - y) < 1e-6)
            xs << std::round(s[i].Points[0].X * 1e6) / 1e6 << std::round(s[i].Points[1].X * 1e6) / 1e6;
    std::sort(xs.begin(), xs.end());
    return xs;
}

TLine At(double x) { return Seg(x, 12, x, -8); }

} // namespace

TEST(GirderProfileSections, SegmentsEndKeysAndConstantSection)
{
    TGirderProfileSections g;
    TOLines p = Profile({Segment(1, 0, 8, 2, 2), Segment(2, 8, 16, 2, 2.5)});
    Set(p[1], {{"WebW=", 0.5}, {"WebW1=", 0.5}});
    g.O156Olines = p;
    const TOLinesSet segs = g.GetBeamSegOlinesSet();
    ASSERT_EQ(segs.size(), 3);
    const TLine& s1 = segs[1][1];
    EXPECT_EQ(GetLineValue(s1, "SegL="), 8);
    EXPECT_EQ(GetLineValue(s1, "Height="), 2);
    EXPECT_EQ(GetLineValue(s1, "TopH="), 0.25);
    EXPECT_EQ(GetLineValue(s1, "BtmH="), 0.25);
    EXPECT_EQ(GetLineValue(segs[2][1], "Height1="), 2.5);
    EXPECT_FALSE(g.isConstantSectionBeam);

    // Equal depths but a thicker slab, or wider webs, at a pier: not constant either.
    struct Case
    {
        const char* what;
        TOLines second;
        double webW1;
        bool constant;
    };
    const QList<Case> cases = {
        {"all equal", Segment(2, 8, 16, 2, 2), 0.5, true},
        {"bottom slab 0.4 at the end", Segment(2, 8, 16, 2, 2, 0.4), 0.5, false},
        {"outer webs widen to 0.7", Segment(2, 8, 16, 2, 2), 0.7, false},
    };
    for (const Case& c : cases) {
        TOLines q = Profile({Segment(1, 0, 8, 2, 2), c.second});
        Set(q[1], {{"WebW=", 0.5}, {"WebW1=", 0.5}});
        Set(q[5], {{"WebW=", 0.5}, {"WebW1=", c.webW1}});
        g.O156Olines = q;
        g.GetBeamSegOlinesSet();
        EXPECT_EQ(g.isConstantSectionBeam, c.constant) << c.what;
    }

    // A constant girder returns the drawn section with the cross slope copied in.
    TGirderProfileSections k;
    k.O156Olines = Profile({Segment(1, 0, 8, 2, 2)});
    Set(k.O156Olines[1], {{"HengPo=", 0.02}, {"WebW=", 0.5}, {"WebW1=", 0.5}});
    k.Sec153Olines = OneCellBox();
    k.IntialLizeBoxSectionLoad();
    ASSERT_TRUE(k.isConstantSectionBeam);
    const TOLines same = k.ExtractBoxSecOlines(At(3));
    ASSERT_EQ(same.size(), k.Sec153Olines.size());
    EXPECT_EQ(GetLineValue(same[1], "HengPo="), 0.02);
    EXPECT_EQ(GetLineValue(k.Sec153Olines[1], "HengPo="), 0); // the caller's section is not changed
}

TEST(GirderProfileSections, WebPlanFacesAlongTheGirder)
{
    TGirderProfileSections g;
    TOLines p = Profile({Segment(1, 0, 8, 2, 2), Segment(2, 8, 16, 2, 2.5)});
    Set(p[1], {{"WebW=", 0.5}, {"WebW1=", 0.5}});
    Set(p[5], {{"WebW=", 0.5}, {"WebW1=", 0.7}});
    g.O156Olines = p;
    g.Sec153Olines = OneCellBox();
    g.IntialLizeBoxSectionLoad();
    ASSERT_GT(g.webWidthOlines.size(), 1);
    EXPECT_EQ(g.webWidthOlines[1].LineGroupUseType, kGirderPlanKind);
    EXPECT_EQ(g.webWidthOlines[1].LineColor, 12639424);
    // At the girder's end: faces 4 apart (the section's width at the cut), webs 0.7 wide.
    QList<double> ys;
    for (const TUserDefPoint& q : TLineHelper::GetIntersectPointsWithOlines(Seg(15.9, -10, 15.9, 20), g.webWidthOlines))
        ys.append(q.Y);
    std::sort(ys.begin(), ys.end());
    ASSERT_EQ(ys.size(), 4);
    EXPECT_NEAR(ys[0], 4, 1e-9); // 2 above the profile's top
    EXPECT_NEAR(ys[1] - ys[0], 0.5 + 0.2 * 7.9 / 8, 1e-9);
    EXPECT_NEAR(ys[3] - ys[0], 4, 1e-9);

    // A solid section has no plan.
    TGirderProfileSections solid;
    solid.O156Olines = p;
    solid.Sec153Olines = Loop({{0, 0}, {4, 0}, {4, 2}, {0, 2}});
    solid.IntialLizeBoxSectionLoad();
    EXPECT_LT(solid.webWidthOlines.size(), 2);
}

TEST(GirderProfileSections, SectionHalfAMetreDeeperWithWiderWebs)
{
    TGirderProfileSections g;
    TOLines p = Profile({Segment(1, 0, 8, 2, 2), Segment(2, 8, 16, 2, 2.5)});
    Set(p[1], {{"WebW=", 0.5}, {"WebW1=", 0.5}});
    Set(p[5], {{"WebW=", 0.5}, {"WebW1=", 0.7}});
    g.O156Olines = p;
    g.Sec153Olines = OneCellBox();
    g.IntialLizeBoxSectionLoad();
    const TOLines s = g.ExtractBoxSecOlines(At(16));
    ASSERT_GT(s.size(), 1);
    const TOlinesLimit lim = GetOlinesLimit(s);
    EXPECT_NEAR(lim.MinY, -0.5, 1e-9);
    EXPECT_NEAR(lim.MaxY, 2, 1e-9);
    // Webs 0.7: cell sides at 0.7 and 3.3; top slab still 0.25, bottom slab 0.25 on the new bottom.
    EXPECT_EQ(FacesAt(s, 0.5), (QList<double>{0, 0.7, 3.3, 4}));
    EXPECT_EQ(HorizontalEndsAt(s, 1.75), (QList<double>{1.3, 2.7})); // haunches kept: 0.6 wide
    EXPECT_EQ(HorizontalEndsAt(s, -0.25), (QList<double>{0.7, 3.3}));
    // Hand area: flange 6 × 0.2, box 4 × 2.3, less the cell 2.6 × 2 minus two haunches 0.6 × 0.2 / 2.
    EXPECT_NEAR(NetArea(s), 1.2 + 4 * 2.3 - (2.6 * 2 - 2 * 0.06), 1e-9);

    // Outside the profile, or a section without one bottom flange: no section.
    EXPECT_EQ(g.ExtractBoxSecOlines(At(20)).size(), 0);
    TGirderProfileSections twoFeet = g;
    twoFeet.Sec153Olines = Loop({{0, 2}, {4, 2}, {4, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 0}, {0, 0}});
    EXPECT_EQ(twoFeet.ExtractBoxSecOlines(At(16)).size(), 0);
}

TEST(GirderProfileSections, CrossingHaunchesNarrowedToFourFifths)
{
    // Webs 1.5 wide leave a cell 1 wide at the top: the 0.6 haunches would
    // cross by o = 0.2 and become (0.6 - 0.1) · 4/5 = 0.4 wide.
    TGirderProfileSections g;
    TOLines p = Profile({Segment(1, 0, 8, 2, 2.5)});
    Set(p[1], {{"WebW=", 1.5}, {"WebW1=", 1.5}});
    g.O156Olines = p;
    g.Sec153Olines = OneCellBox();
    g.IntialLizeBoxSectionLoad();
    const TOLines s = g.ExtractBoxSecOlines(At(4));
    ASSERT_GT(s.size(), 1);
    EXPECT_EQ(FacesAt(s, 0.5), (QList<double>{0, 1.5, 2.5, 4}));
    EXPECT_EQ(HorizontalEndsAt(s, 1.75), (QList<double>{1.9, 2.1}));
}

TEST(GirderProfileSections, ThreeCellsTakeTheirMiddleWebsInOrder)
{
    // Middle webs 0.4 (left) and 0.8 (right) in the plan; the section's are 0.5.
    TOLines box = Loop({{-1, 2}, {9, 2}, {9, 1.8}, {8, 1.8}, {8, 0}, {0, 0}, {0, 1.8}, {-1, 1.8}});
    for (const double x0 : {0.5, 3.0, 5.5})
        box.append(Loop({{x0, 0.25}, {x0 + 2, 0.25}, {x0 + 2, 1.75}, {x0, 1.75}}).mid(1));
    TGirderProfileSections g;
    TOLines p = Profile({Segment(1, 0, 8, 2, 2.5)});
    Set(p[1], {{"WebW=", 0.5},
               {"WebW1=", 0.5},
               {"WebCount=", 2},
               {"MWeb11=", 0.4},
               {"MWeb12=", 0.4},
               {"MWeb21=", 0.8},
               {"MWeb22=", 0.8}});
    g.O156Olines = p;
    g.Sec153Olines = box;
    g.IntialLizeBoxSectionLoad();
    const TOLines s = g.ExtractBoxSecOlines(At(0));
    ASSERT_GT(s.size(), 1);
    EXPECT_EQ(FacesAt(s, 1), (QList<double>{0, 0.5, 2.55, 2.95, 4.85, 5.65, 7.5, 8}));
}

TEST(GirderProfileSections, DistributedLoadAlongTheGirder)
{
    TGirderProfileSections g;
    TOLines p = Profile({Segment(1, 0, 8, 2, 2), Segment(2, 8, 16, 2, 2.5)});
    Set(p[1], {{"WebW=", 0.5}, {"WebW1=", 0.5}});
    Set(p[5], {{"WebW=", 0.5}, {"WebW1=", 0.7}});
    g.O156Olines = p;
    g.Sec153Olines = OneCellBox();
    Set(g.orgDataLoadLine,
        {{"MuBan=", 2.5}, {"RenQun=", 3}, {"ZhengDao=", 2}, {"RongZhong=", 26}, {"U1=", 1.2}, {"U2=", 1.4}});
    g.IntialLizeBoxSectionLoad();
    const TOLines d = g.GetBeamDitributedLoadOlines();
    QList<double> loads, lengths;
    for (qsizetype i = 1; i < d.size(); ++i)
        if (d[i].lineStr.contains(QStringLiteral("P="))) {
            loads.append(GetLineValue(d[i], "P="));
            lengths.append(std::abs(d[i].Points[1].Y - d[i].Points[0].Y));
        }
    ASSERT_EQ(loads.size(), 4);
    // Start: area 8.4 - (3 × 1.5 - 0.12) = 4.02 over a width of 6.
    EXPECT_DOUBLE_EQ(loads[0], std::round((1.2 * (26 * 4.02 + 2.5 * 6) + 1.4 * 5 * 6) * 10) / 10);
    // End: 0.5 deeper, webs 0.7: area 10.4 - 5.08.
    EXPECT_DOUBLE_EQ(loads[3], std::round((1.2 * (26 * 5.32 + 2.5 * 6) + 1.4 * 5 * 6) * 10) / 10);
    EXPECT_NEAR(lengths[3], 4, 1e-9);
    EXPECT_NEAR(lengths[0], 4 * loads[0] / loads[3], 1e-9);
    EXPECT_EQ(d[1].LineGroupUseType, kLineLoadKind);

    // Section objects at both segment starts and the girder's end, hung by
    // their top-edge midpoints from the position lines.
    const TOLinesSet all = g.GetAllBridgeSecOlinesSet();
    ASSERT_EQ(all.size(), 4);
    ASSERT_EQ(g.arrowOlines.size(), 4);
    for (qsizetype i = 1; i < all.size(); ++i) {
        const TOlinesLimit lim = GetOlinesLimit(all[i]);
        EXPECT_EQ(all[i][1].LineGroupUseType, kSectionKind);
        EXPECT_NEAR((lim.MinX + lim.MaxX) / 2, g.arrowOlines[i].Points[0].X, 1e-9);
        EXPECT_NEAR(lim.MaxY, g.arrowOlines[i].Points[0].Y, 1e-9);
    }
    EXPECT_NEAR(GetOlinesLimit(all[3]).MaxY - GetOlinesLimit(all[3]).MinY, 2.5, 1e-3);
    EXPECT_EQ(d[1].LineColor, 255);

    // No loads at all: a message, not a diagram of infinite ordinates.
    g.orgDataLoadLine = TLine();
    EXPECT_THROW(g.GetBeamDitributedLoadOlines(), TarvolaError);
}
