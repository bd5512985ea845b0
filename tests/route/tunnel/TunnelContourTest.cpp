#include "tunnel/ImpTunelSec.h"
#include "tunnel/TunnelShapes.h"

#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tunnel_test;

namespace {

TUserDefPoint S(const TLine& l) { return l.ExtractPoint(0); }
TUserDefPoint E(const TLine& l) { return l.ExtractPoint(1); }

// A closed chain whose lines follow each other, running counter-clockwise.
void ExpectClosedCcwChain(const TOLines& o)
{
    ASSERT_GT(o.size(), 2);
    for (qsizetype i = 1; i < o.size(); ++i) {
        const TLine& next = o[i + 1 < o.size() ? i + 1 : 1];
        EXPECT_TRUE(E(o[i]).EqualsTo(S(next), 1e-6)) << "gap after line " << i;
    }
    EXPECT_GT(RingArea(Chorded(o, 0.01)), 0);
}

int ArcCount(const TOLines& o)
{
    int n = 0;
    for (qsizetype i = 1; i < o.size(); ++i)
        n += o[i].IsArc() ? 1 : 0;
    return n;
}

TLine Param(int type, std::initializer_list<std::pair<const char*, double>> values)
{
    TLine l;
    l.tag1 = type;
    for (const auto& [k, v] : values)
        ParseFloat(l.lineStr, QString::fromLatin1(k), QChar(0x0003), v, QChar(0x0004), 15);
    return l;
}

// Parameter tables carry no geometry: every row is kept.
TOLines Rows(std::initializer_list<TLine> rows)
{
    TOLines o{TLine()};
    for (const TLine& l : rows)
        o.append(l);
    return o;
}

} // namespace

TEST(TunnelContour, NormalisesDrawnOutlines)
{
    struct Case
    {
        const char* name;
        TOLines drawn;
        double area;
        TUserDefPoint start;
        int lines, arcs;
    };
    const double y0 = 5 * std::sin(M_PI / 360); // chord of a 179° arc of radius 5
    const TUserDefPoint a0{5 * std::cos(M_PI / 360), y0}, a1{-a0.X, y0};
    TOLines withHole = Obj({Seg(0, 0, 10, 0), Seg(10, 0, 10, 10), Seg(10, 10, 0, 10), Seg(0, 10, 0, 0), Seg(3, 3, 6, 3),
                            Seg(6, 3, 6, 6), Seg(6, 6, 3, 6), Seg(3, 6, 3, 3)});
    const double segment179 = 25.0 / 2 * (179 * M_PI / 180 - std::sin(179 * M_PI / 180));
    const std::vector<Case> cases = {
        // The invert lies on the bottom edge: start at its middle, invert split there;
        // the half-circle arch becomes four arcs of 45°.
        {"horseshoe", Horseshoe(), 30 + M_PI * 25 / 2, {0, 0}, 8, 4},
        {"inner loop ignored", withHole, 100, {5, 0}, 5, 0},
        {"179-degree arc kept",
         Obj({Arc(a0, a1, {0, 0}, 5), Seg(a1.X, y0, 0, y0), Seg(0, y0, a0.X, y0)}),
         segment179,
         {0, y0},
         3,
         1},
        // One touch of the bottom edge: the start is that point.
        {"diamond", Obj({Seg(0, 0, 5, 5), Seg(5, 5, 0, 10), Seg(0, 10, -5, 5), Seg(-5, 5, 0, 0)}), 50, {0, 0}, 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TTunelSectionProfile p;
        ASSERT_TRUE(p.ForceOlinesToProfile(c.drawn));
        const TOLines& o = p.ProfileLine();
        ExpectClosedCcwChain(o);
        EXPECT_NEAR(p.Area(), c.area, 1e-6);
        EXPECT_EQ(o.size() - 1, c.lines);
        EXPECT_EQ(ArcCount(o), c.arcs);
        EXPECT_TRUE(S(o[1]).EqualsTo(c.start, 1e-6));
        EXPECT_GT(E(o[1]).X, S(o[1]).X);
        for (qsizetype i = 1; i < o.size(); ++i) {
            EXPECT_TRUE(o[i].lineStr.isEmpty());
            if (o[i].IsArc()) {
                EXPECT_LT(TLineHelper::GetArcAngle(o[i]), M_PI - 1e-6);
            }
        }
    }
    TTunelSectionProfile h;
    h.ForceOlinesToProfile(Horseshoe());
    for (qsizetype i = 1; i < h.ProfileLine().size(); ++i)
        if (h.ProfileLine()[i].IsArc()) {
            EXPECT_NEAR(TLineHelper::GetArcAngle(h.ProfileLine()[i]), M_PI / 4, 1e-9);
        }
}

TEST(TunnelContour, RefusesOpenOutlinesAndIgnoresEmptyOnes)
{
    TTunelSectionProfile p;
    p.ForceOlinesToProfile(Horseshoe());
    EXPECT_FALSE(p.ForceOlinesToProfile(TOLines{}));
    EXPECT_FALSE(p.Enbaled());
    p.ForceOlinesToProfile(Horseshoe());
    try {
        p.ForceOlinesToProfile(Obj({Seg(0, 0, 5, 0), Seg(5, 0, 5, 5)}));
        FAIL() << "an open outline was accepted";
    } catch (const TarvolaError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("隧道断面定义失败，不符合隧道断面规则!"));
    }
    EXPECT_FALSE(p.Enbaled());
    EXPECT_EQ(p.Area(), 0);
}

TEST(TunnelContour, MirroredHalvesAreSymmetric)
{
    const TOLines left = Rows({Param(3, {{"r=", 5}, {"a=", M_PI / 3}}), Param(2, {{"d=", -1}, {"h=", -3}, {"r=", 6}}),
                               Param(1, {{"d=", 0}, {"h=", -2}}), Param(3, {{"r=", 1}, {"a=", 0.5}}),
                               Param(3, {{"r=", 2}, {"a=", 0.3}})});
    TOLines right = left;
    for (qsizetype i = 1; i < right.size(); ++i)
        ParseFloat(right[i].lineStr, QStringLiteral("d="), QChar(0x0003),
                   -GetDouble(left[i].lineStr, QStringLiteral("d="), 0), QChar(0x0004), 15);
    const TUserDefPoint crown{10, 20};
    const TOLines o = TTunelSectionProfile().CreateProfileFromArgument(crown, left, right);
    ASSERT_EQ(o.size() - 1, 10);
    auto mirror = [&](const TUserDefPoint& p) { return TUserDefPoint(2 * crown.X - p.X, p.Y); };
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        const TLine& l = o[i];
        const TLine& r = o[i + 5];
        EXPECT_TRUE(r.ExtractPoint(0).EqualsTo(mirror(l.ExtractPoint(0)), 1e-9));
        EXPECT_TRUE(r.ExtractPoint(1).EqualsTo(mirror(l.ExtractPoint(1)), 1e-9));
        EXPECT_EQ(l.IsArc(), r.IsArc());
        if (l.IsArc()) {
            EXPECT_TRUE(r.po.EqualsTo(mirror(l.po), 1e-9));
            EXPECT_NEAR(r.r, -l.r, 1e-12);
            EXPECT_NEAR(std::fabs(r.r), l.po.LineL(l.ExtractPoint(1)), 1e-9);
        }
        EXPECT_EQ(GetString(l.lineStr, QStringLiteral("IsLeft=")), QStringLiteral("-1"));
        EXPECT_EQ(GetString(r.lineStr, QStringLiteral("IsLeft=")), QStringLiteral("0"));
    }
    // The first arc starts at the crown, its centre straight below; the left half ends
    // to the left of the crown and the segments follow each other.
    EXPECT_TRUE(o[1].ExtractPoint(0).EqualsTo(crown, 1e-12));
    EXPECT_TRUE(o[1].po.EqualsTo({10, 15}, 1e-12));
    for (int i = 1; i < 5; ++i)
        EXPECT_TRUE(o[i].ExtractPoint(1).EqualsTo(o[i + 1].ExtractPoint(0), 1e-9));
    // The arc after the straight is tangent to it: its centre lies level with the straight's end.
    EXPECT_NEAR(o[4].po.Y, o[3].ExtractPoint(1).Y, 1e-9);
    const TUserDefPoint tl = TOlinesHelper::GetTopLeftPoint(o);
    EXPECT_NEAR(GetDouble(o[1].lineStr, QStringLiteral("TopPt.X="), 0), crown.X - tl.X, 1e-12);
    EXPECT_NEAR(GetDouble(o[1].lineStr, QStringLiteral("TopPt.Y="), 0), 0, 1e-12);
}

TEST(TunnelContour, PlacedParametricOutlineFollowsTheCurrentOutline)
{
    TTunelSectionProfile p;
    p.ForceOlinesToProfile(Horseshoe()); // crown (0, 8), extent centre (0, 4)
    TOLines left = Rows({Param(3, {{"r=", 2}, {"a=", M_PI / 2}})});
    TOLines right = Rows({Param(3, {{"r=", 2}, {"a=", M_PI / 2}})});
    left[1].pageName = QStringLiteral("\x04Location=\x03%1\x04LocationX=\x03%2\x04LocationY=\x03%3\x04");
    struct Case
    {
        int loc;
        double dx, dy;
        TUserDefPoint top;
    };
    for (const Case& c : {Case{0, 0, 0, {0, 8}}, Case{0, 1, -2, {1, 6}}, Case{1, 0, 0, {0, 5}}}) {
        TOLines l = left;
        l[1].pageName = QString(l[1].pageName).arg(c.loc).arg(c.dx).arg(c.dy);
        const TOLines o = p.CreateProfileFromArgument(l, right);
        EXPECT_TRUE(TOlinesHelper::GetTopMiddlePoint(o).EqualsTo(c.top, 1e-6)) << c.loc << " " << c.dx;
    }
}

TEST(TunnelContour, OffsetsKeepTheOutlineClosed)
{
    TTunelSectionProfile p;
    p.ForceOlinesToProfile(Horseshoe());
    const TOLines same = p.OffsetProfile(1e-7);
    ASSERT_EQ(same.size(), p.ProfileLine().size());
    for (qsizetype i = 1; i < same.size(); ++i)
        EXPECT_TRUE(same[i].ExtractPoint(1).EqualsTo(p.ProfileLine()[i].ExtractPoint(1), 1e-12));
    struct Case
    {
        TOLines drawn;
        double dis, area;
    };
    // A convex polygon moved out by d with mitred corners: A + P d + d² Σ tan(exterior angle / 2).
    auto chamfered = [](double d) { return 47 + (24 + 2 * std::sqrt(2)) * d + d * d * (2 + 4 * (std::sqrt(2) - 1)); };
    for (const Case& c :
         {Case{Horseshoe(), 0.5, 11 * 3.5 + M_PI * 5.5 * 5.5 / 2},
          Case{Horseshoe(), -0.5, 9 * 2.5 + M_PI * 4.5 * 4.5 / 2}, Case{ChamferedRectangle(), 1, chamfered(1)},
          Case{ChamferedRectangle(), -0.5, chamfered(-0.5)},
          // Pieces that do not meet even when lengthened are bridged: bevelled corners.
          Case{ChamferedRectangle(), 3, chamfered(3) - 2 * 4.5}}) {
        SCOPED_TRACE(c.dis);
        TTunelSectionProfile q;
        q.ForceOlinesToProfile(c.drawn);
        const TOLines o = q.OffsetProfile(c.dis);
        ExpectClosedCcwChain(o);
        EXPECT_NEAR(RingArea(Chorded(o, 1e-3)), c.area, 1e-4);
    }
    TTunelSectionProfile single;
    single.SetProfileLine(Obj({Seg(0, 0, 1, 0)}));
    EXPECT_TRUE(single.OffsetProfile(1).size() <= 1);
}

TEST(TunnelContour, SavesAndLoads)
{
    TTunelSectionProfile p;
    EXPECT_TRUE(p.SaveToOlines().size() <= 1);
    p.ForceOlinesToProfile(Horseshoe());
    p.SetName(QStringLiteral("开挖轮廓"));
    p.SetId(7);
    p.SetLeaveStock(0.05);
    p.SetColor(0x00FF00);
    const TOLines saved = p.SaveToOlines();
    TTunelSectionProfile q;
    q.LoadFromOlines(saved);
    EXPECT_EQ(q.Name(), p.Name());
    EXPECT_EQ(q.Id(), 7);
    EXPECT_DOUBLE_EQ(q.LeaveStock(), 0.05);
    EXPECT_EQ(q.Color(), 0x00FF00);
    EXPECT_NEAR(q.Area(), p.Area(), 1e-12);
    EXPECT_EQ(q.ProfileLine().size(), p.ProfileLine().size());
    q.LoadFromOlines(TOLines{});
    EXPECT_TRUE(q.Enbaled());
    // Vertex marks: one circle per distinct end point.
    const TOLines marks = GetVertexMarkOlines(p.ProfileLine());
    EXPECT_EQ(marks.size() - 1, p.ProfileLine().size() - 1);
    EXPECT_EQ(marks[1].tag1, 100);
    EXPECT_DOUBLE_EQ(std::fabs(marks[1].r), 0.04);
}
