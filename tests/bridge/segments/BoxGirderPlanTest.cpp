// Box-girder drawings of the bridge design form: the box-cell plan between
// four boundaries, the equal-width longitudinal section and the equal-width
// plan over a straight route with its stake lines.
#include "segments/BoxGirderPlan.h"

#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineOffset.h"
#include "objects/GeoObjects.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "sections/TypeBoxSection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }

TOLines Obj(const TLine& l, int kind)
{
    TLine c = l;
    c.LineGroupUseType = kind;
    return {TLine(), c};
}

TOLines Guide(std::initializer_list<TUserDefPoint> pts)
{
    const QList<TUserDefPoint> p(pts);
    TOLines g{TLine()};
    for (qsizetype i = 0; i + 1 < p.size(); ++i)
        g.append(GetLineFromTwoPoint(p[i], p[i + 1]));
    return g;
}

QString Thrown(const std::function<void()>& f)
{
    try {
        f();
    } catch (const TarvolaError& e) {
        return e.message();
    }
    return QString();
}

// The lines carrying the key.
TOLines With(const TOLines& o, const char* key, double value = 1)
{
    TOLines out{TLine()};
    for (qsizetype i = 1; i < o.size(); ++i)
        if (std::abs(Key(o[i], key) - value) < 1e-9)
            out.append(o[i]);
    return out;
}

// A line from p to q in either direction.
void ExpectSegment(const TLine& l, TUserDefPoint p, TUserDefPoint q, double tol = 1e-9)
{
    TUserDefPoint a = GetLineStartPoint(l), b = GetLineEndPoint(l);
    if (std::hypot(a.X - p.X, a.Y - p.Y) > std::hypot(b.X - p.X, b.Y - p.Y))
        std::swap(a, b);
    EXPECT_NEAR(a.X, p.X, tol);
    EXPECT_NEAR(a.Y, p.Y, tol);
    EXPECT_NEAR(b.X, q.X, tol);
    EXPECT_NEAR(b.Y, q.Y, tol);
}

class BoxCellPlan : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ClearMylinesStore();
        in.Values = {"0.2", "0.5", "0.3", "0.4", "0.5", "0.2", "0.5", "0.4", "0.8", "0.8", "0.8", "0.8"};
        in.Parallel.fill(true);
    }
    void TearDown() override { ClearMylinesStore(); }
    // A 20 x 10 cell: left and right boundaries upward, top and bottom to the right.
    TOLinesSet Cell(double skew = 0) const
    {
        return {TOLines(), Obj(GetLineFromTwoPoint({0, 0}, {skew, 10}), kPolyLineKind),
                Obj(GetLineFromTwoPoint({0, 10}, {20, 10}), kPolyLineKind),
                Obj(GetLineFromTwoPoint({20, 0}, {20, 10}), kPolyLineKind),
                Obj(GetLineFromTwoPoint({0, 0}, {20, 0}), kPolyLineKind)};
    }
    const TOLines guide = Guide({{0.3, 5}, {10, 9.7}, {19.7, 5}, {10, 0.3}});
    TBoxCellPlanInput in;
};

} // namespace

TEST_F(BoxCellPlan, RectangularCellLinesKeysAndCorners)
{
    const TOLines plan = CreateBoxCellPlanOlines(guide, Cell(), in);
    ASSERT_EQ(plan.size() - 1, 16);
    for (qsizetype i = 1; i < plan.size(); ++i)
        EXPECT_EQ(plan[i].LineGroupUseType, kBoxGirderPlanKind);
    // Left 1 at 0.2 cut between the haunch lines h1 (top) and h4 (bottom);
    // top 1 at 9.5 between left 2 (0.7) and right 2 (19.2); right 1 and
    // bottom 1 likewise; the inner lines meet at E..H.
    ExpectSegment(plan[1], {0.2, 0.8}, {0.2, 9.2});
    ExpectSegment(plan[2], {0.7, 9.5}, {19.2, 9.5});
    ExpectSegment(plan[3], {19.7, 0.8}, {19.7, 9.2});
    ExpectSegment(plan[4], {0.7, 0.4}, {19.2, 0.4});
    ExpectSegment(plan[5], {0.7, 0.8}, {0.7, 9.3});
    ExpectSegment(plan[6], {0.7, 9.3}, {19.2, 9.3});
    ExpectSegment(plan[7], {19.2, 0.8}, {19.2, 9.3});
    ExpectSegment(plan[8], {0.7, 0.8}, {19.2, 0.8});
    ExpectSegment(plan[9], {0.7, 9.5}, {0.2, 9.2});  // L1–K1
    ExpectSegment(plan[10], {0.7, 9.3}, {0.2, 9.2}); // E–K1
    ExpectSegment(plan[16], {0.7, 0.8}, {0.2, 0.8}); // H–K4
    const std::pair<const char*, int> keys[] = {{"leftOlines1=", 1}, {"topOlines1=", 1},  {"rightOlines1=", 2},
                                                {"btmOlines1=", 2},  {"leftOlines2=", 1}, {"topOlines2=", 1},
                                                {"trimOlines=", 8}};
    for (const auto& [key, count] : keys)
        EXPECT_EQ(With(plan, key).size() - 1, count) << key;
    EXPECT_EQ(Key(plan[3], "rightOlines1="), 1);
    EXPECT_EQ(Key(plan[7], "rightOlines1="), 1);
}

TEST_F(BoxCellPlan, SkewedBoundaryParallelOrMovedAlongX)
{
    // Left boundary (0, 0)–(2, 10): a true parallel keeps 0.2 from it; with
    // CheckBox1 cleared left 1 is the boundary moved 0.2 along X.
    const TLine boundary = GetLineFromTwoPoint({0, 0}, {2, 10});
    const auto distance = [&](const TUserDefPoint& p) {
        return std::abs((p.X * 10 - p.Y * 2) / std::hypot(10.0, 2.0));
    };
    TOLines plan = CreateBoxCellPlanOlines(guide, Cell(2), in);
    EXPECT_NEAR(distance(GetLineStartPoint(plan[1])), 0.2, 1e-9);
    EXPECT_NEAR(distance(GetLineEndPoint(plan[1])), 0.2, 1e-9);
    in.Parallel[0] = false;
    plan = CreateBoxCellPlanOlines(guide, Cell(2), in);
    for (const TUserDefPoint& p : {GetLineStartPoint(plan[1]), GetLineEndPoint(plan[1])})
        EXPECT_NEAR(p.X, 0.2 + p.Y / 5, 1e-9);
    (void)boundary;
}

TEST_F(BoxCellPlan, Refusals)
{
    const QString threeLines = QStringLiteral("应该绘制三指引线，操作失败！");
    // The guide's line count is checked before any value is read.
    in.Values[0] = QStringLiteral("x");
    EXPECT_EQ(Thrown([&] {
                  CreateBoxCellPlanOlines(Guide({{0.3, 5}, {10, 9.7}, {19.7, 5}}), Cell(), in);
              }),
              threeLines);
    EXPECT_EQ(Thrown([&] {
                  CreateBoxCellPlanOlines(Guide({{0.3, 5}, {10, 9.7}, {19.7, 5}, {10, 0.3}, {5, 0.3}}), Cell(), in);
              }),
              threeLines);
    EXPECT_EQ(Thrown([&] { CreateBoxCellPlanOlines(guide, Cell(), in); }),
              QStringLiteral("原始数据有错误，操作失败！"));
    in.Values[0] = QStringLiteral("0.2");
    // Only texts are on the page: nothing to pick.
    TOLinesSet texts = Cell();
    for (qsizetype i = 1; i < texts.size(); ++i)
        texts[i][1].LineGroupUseType = kTextKind;
    EXPECT_EQ(Thrown([&] { CreateBoxCellPlanOlines(guide, texts, in); }),
              QStringLiteral("起点没有捕捉到对象，操作失败！"));
    // A top boundary ending at X 5: right 1 (X 19.7) misses top 1 even
    // lengthened by 10.
    TOLinesSet shortTop = Cell();
    shortTop[2] = Obj(GetLineFromTwoPoint({0, 10}, {5, 10}), kPolyLineKind);
    EXPECT_EQ(Thrown([&] {
                  CreateBoxCellPlanOlines(Guide({{0.3, 5}, {3, 9.7}, {19.7, 5}, {10, 0.3}}), shortTop, in);
              }),
              QStringLiteral("捕捉到的相邻对象的交点数不是1，操作失败！"));
}

namespace {

// A straight route along X with vertical stake lines ending on it, and a
// two-cell typical section (9 m bottom, 2.5 m flanges) above it.
class EqualWidthGirder : public ::testing::Test
{
protected:
    void SetUp() override { ClearMylinesStore(); }
    void TearDown() override { ClearMylinesStore(); }
    void Page(QList<double> stakes, double cells = 2, double typeSec = 1, double flangeW = 2.5, double from = -8)
    {
        AppendOlinesToMylines(Obj(GetLineFromTwoPoint({-10, 0}, {100, 0}), kRouteCentreLineKind));
        for (double x : stakes) {
            TOLines s = Obj(GetLineFromTwoPoint({x, from}, {x, 0}), kStakeLineKind);
            SetLineValue(s[1], QStringLiteral("lenDis="), x + 10);
            AppendOlinesToMylines(s);
        }
        TTypeSecIParams p = DefaultTypeSecIParams();
        p[5] = flangeW;
        TOLines section;
        CreateTypeSectionOLines1(p, {0, 60}, section);
        SetLineValue(section[1], QStringLiteral("typeSec="), typeSec);
        SetLineValue(section[1], QStringLiteral("cellCount="), cells);
        AppendOlinesToMylines(section);
        typical = section;
    }
    TBoxGirderBeams Beams(QList<double> hb, QList<double> gl, QList<double> cw) const
    {
        hb.prepend(0);
        gl.prepend(0);
        cw.prepend(0);
        return {hb, gl, cw};
    }
    // From the section's top-left corner to the route.
    const TLine guide = GetLineFromTwoPoint({0.1, 59.9}, {50, 0});
    TOLines typical;
};

} // namespace

TEST_F(EqualWidthGirder, PlanOfTwoCellsOverThreeSpans)
{
    Page({0, 30, 60, 90});
    const TBoxGirderBeams beams = Beams({3, 0.5, 3, 0.5}, {4.5, 0.4, 4.5, 0.4}, {0.2, 0, 0.2, 0});
    const TBoxGirderDrawings d = CreateBoxGirderPlaneDrawings(guide, 0, beams);
    const TOLines& plan = d.plan;
    ASSERT_EQ(plan.size() - 1, 2 * 3 * 16 + 6);
    for (qsizetype i = 1; i < plan.size(); ++i) {
        EXPECT_EQ(plan[i].LineGroupUseType, kBoxGirderPlanKind);
        EXPECT_EQ(plan[i].LineColor, 16711680);
    }
    // Cell 1 (webs y 4.5 and 0, half widths 0.6 and 0.3) over span 1 (stake 1's
    // beam 3 whole, stake 2's 0.5 halved): beam faces at 3 and 29.75, web faces
    // at 3.9 and 0.3, the haunch lines 4.5 and 0.4 and 0.5 inside them.
    const TOLines cell11 = With(With(plan, "cellIndex=", 1), "segIndex=", 1);
    ASSERT_EQ(cell11.size() - 1, 16);
    ExpectSegment(With(cell11, "leftOlines1=")[1], {3, 0.5}, {3, 3.7}); // cut at the widened web faces
    ExpectSegment(With(cell11, "leftOlines2=")[1], {7.5, 0.8}, {7.5, 3.4});
    const TOLines right = With(cell11, "rightOlines1=");
    ASSERT_EQ(right.size() - 1, 2);
    ExpectSegment(right[1], {29.75, 0.3}, {29.75, 3.9});
    ExpectSegment(right[2], {29.35, 0.8}, {29.35, 3.4});
    ExpectSegment(With(cell11, "topOlines1=")[1], {7.5, 3.9}, {29.35, 3.9});
    ExpectSegment(With(cell11, "topOlines2=")[1], {7.5, 3.4}, {29.35, 3.4});
    EXPECT_EQ(With(cell11, "btmOlines1=").size() - 1, 2);
    EXPECT_EQ(With(cell11, "widenOlines=").size() - 1, 8);
    // Cell 2 (webs 0 and −4.5) over span 3: stake 3's beam halved (1.5), stake 4's whole.
    const TOLines cell23 = With(With(plan, "cellIndex=", 2), "segIndex=", 3);
    ExpectSegment(With(cell23, "leftOlines1=")[1], {61.5, -3.7}, {61.5, -0.5});
    EXPECT_EQ(With(plan, "singleCell=").size() - 1, 2 * 3 * 16);
    // Deck 14 wide between the end stakes; outer webs at ±4.5.
    ExpectSegment(With(plan, "leftSideLine=")[1], {0, 7}, {0, -7});
    ExpectSegment(With(plan, "rightSideLine=")[1], {90, 7}, {90, -7});
    ExpectSegment(With(plan, "leftOutOlines=")[1], {0, 7}, {90, 7});
    ExpectSegment(With(plan, "rightOutOlines=")[1], {0, -7}, {90, -7});
    ExpectSegment(With(plan, "sideRadiusOlines1=")[1], {0, 4.5}, {90, 4.5});
    ExpectSegment(With(plan, "sideRadiusOlines2=")[1], {0, -4.5}, {90, -4.5});
    // The typical section's parameters on line 1.
    EXPECT_EQ(plan[1].tag1, 1);
    EXPECT_EQ(Key(plan[1], "btmWidth="), 9);
    EXPECT_EQ(Key(plan[1], "cellCount="), 2);
    EXPECT_EQ(Key(plan[1], "typeSec="), 1);

    // The longitudinal section stands 10 above the plan's top (Y 7), the new
    // section 20 above that, the typical section 20 to its right.
    EXPECT_EQ(d.zdm[1].LineGroupUseType, kEqualBoxGirderKind);
    const TOlinesLimit z = GetOlinesLimit(d.zdm);
    EXPECT_NEAR(z.MinX, 0, 1e-9);
    EXPECT_NEAR(z.MinY, 17, 1e-9);
    EXPECT_NEAR(z.MaxX, 90, 1e-9);
    EXPECT_NEAR(z.MaxY, 17 + 2.3, 1e-9);
    const TOlinesLimit s = GetOlinesLimit(d.sectionDrawing);
    EXPECT_NEAR(s.MinX, 0, 1e-9);
    EXPECT_NEAR(s.MaxY, 17 + 2.3 + 20, 1e-9);
    const TOlinesLimit t = GetOlinesLimit(d.movedTypicalSection);
    EXPECT_NEAR(t.MinX, 20, 1e-9);
    EXPECT_NEAR(t.MaxY, 39.3, 1e-9);
    EXPECT_EQ(Key(d.movedTypicalSection[1], "endSec="), 1);

    // Placing takes the typical section off its place and adds the rest.
    const qsizetype before = GetMylinesOlinesSet().size();
    PlaceBoxGirderPlaneDrawings(d);
    EXPECT_EQ(GetMylinesOlinesSet().size(), before + 3 + d.markers.size() - 1);
    const TOLinesSet sections = GetMylinesOlinesSetOfUseType(kBoxSectionOutlineKind);
    std::set<long> tops;
    for (qsizetype i = 1; i < sections.size(); ++i)
        tops.insert(std::lround(GetOlinesLimit(sections[i]).MaxY * 1000));
    EXPECT_FALSE(tops.count(60000)); // none left at the original place
}

TEST_F(EqualWidthGirder, LongitudinalSectionSpanLines)
{
    Page({0, 30, 60, 90});
    const TBoxGirderBeams beams = Beams({3, 0.5, 3, 0.5}, {4.5, 0.4, 4.5, 0.4}, {0.2, 0, 0.2, 0});
    const TOLines route = Obj(GetLineFromTwoPoint({-10, 0}, {100, 0}), kRouteCentreLineKind);
    const TOLines stakes{TLine(), GetLineFromTwoPoint({0, -8}, {0, 0}), GetLineFromTwoPoint({30, -8}, {30, 0}),
                         GetLineFromTwoPoint({60, -8}, {60, 0}), GetLineFromTwoPoint({90, -8}, {90, 0})};
    TOLines markers;
    const TOLines z = CreateZdmOlines({5, 5}, stakes, typical, route, beams, markers);
    EXPECT_EQ(Key(z[1], "cellCount="), 3);
    ExpectSegment(z[1], {5, 7.3}, {95, 7.3});
    ExpectSegment(z[3], {5, 5}, {95, 5});
    // Span 1: beam faces at 3 and 29.75, haunch ends 7.5 and 29.35; levels of
    // the bottom slab 0.25, bottom haunch 0.55, top haunch 1.7, top slab 2.0.
    const TOLines span = With(z, "cellItemIndex=", 1);
    EXPECT_EQ(Key(span[1], "leftHorBeamWidth="), 3);
    EXPECT_EQ(Key(span[1], "rightHorBeamWidth="), 0.25);
    ExpectSegment(With(span, "downLine1=")[1], {8, 5.55}, {12.5, 5.25});
    ExpectSegment(With(span, "downLine2=")[1], {12.5, 5.25}, {34.35, 5.25});
    ExpectSegment(With(span, "downLine3=")[1], {34.35, 5.25}, {34.75, 5.55});
    ExpectSegment(With(span, "upHorLine=")[1], {8, 6.7}, {34.75, 6.7});
    ExpectSegment(With(span, "upLine2=")[1], {12.5, 7}, {34.35, 7});
    // The haunch end of 4.5 stands, the one of 0.4 does not.
    EXPECT_EQ(With(span, "verLine=", 2).size() - 1, 1);
    EXPECT_EQ(With(span, "verLine=", 3).size() - 1, 0);
    ExpectSegment(With(span, "verLine=", 4)[1], {34.75, 5.55}, {34.75, 6.7});
    for (qsizetype i = 1; i < z.size(); ++i)
        EXPECT_EQ(z[i].LineColor, 16711680);
}

TEST_F(EqualWidthGirder, OneSpanCountsBothEndBeamsWhole)
{
    Page({0, 30});
    const TOLines route = Obj(GetLineFromTwoPoint({-10, 0}, {100, 0}), kRouteCentreLineKind);
    const TOLines stakes{TLine(), GetLineFromTwoPoint({0, -8}, {0, 0}), GetLineFromTwoPoint({30, -8}, {30, 0})};
    TOLines markers;
    const TOLines z = CreateZdmOlines({0, 0}, stakes, typical, route, Beams({1, 2}, {0, 0}, {0, 0}), markers);
    const TOLines span = With(z, "cellItemIndex=", 1);
    EXPECT_EQ(Key(span[1], "leftHorBeamWidth="), 1);
    EXPECT_EQ(Key(span[1], "rightHorBeamWidth="), 2);
    // Zero haunch widths: the slab lines run face to face.
    ExpectSegment(With(span, "downLine2=")[1], {1, 0.25}, {28, 0.25});
}

TEST_F(EqualWidthGirder, MarkersOnlyAtBeamsWiderThan08)
{
    Page({0, 30, 60, 90});
    // The generator's marker objects: the X of each vertical line.
    const auto verticals = [&](double endBeam) {
        const TBoxGirderDrawings d =
            CreateBoxGirderPlaneDrawings(guide, 0, Beams({0.5, 1.6, 0.5, endBeam}, {0.3, 0.3, 0.3, 0.3}, {0, 0, 0, 0}));
        std::multiset<long> xs;
        for (qsizetype i = 1; i < d.markers.size(); ++i) {
            EXPECT_EQ(d.markers[i].size(), 2);
            const TLine& l = d.markers[i][1];
            if (std::abs(GetLineStartPoint(l).X - GetLineEndPoint(l).X) < 1e-9)
                xs.insert(std::lround(GetLineStartPoint(l).X * 100));
        }
        return xs;
    };
    // The inner beam of 1.6 counts 0.8 in each span: no markers; the end beam
    // of 0.8 none, of 0.81 its stake, face and haunch end.
    EXPECT_EQ(verticals(0.8), (std::multiset<long>{0, 9000}));
    EXPECT_EQ(verticals(0.81), (std::multiset<long>{0, 8889, 8919, 9000, 9000}));
}

TEST_F(EqualWidthGirder, RefusalsLeaveThePageUnchanged)
{
    const TBoxGirderBeams beams = Beams({3, 0.5, 3}, {4.5, 0.4, 4.5}, {0.2, 0, 0.2});
    struct Case
    {
        const char* name;
        QList<double> stakes;
        double cells, typeSec, flangeW;
        bool route;
        const char16_t* message;
    };
    const Case cases[] = {
        {"no route", {0, 30, 60}, 2, 1, 2.5, false, u"起点没有捕捉到路线中线对象，操作失败！"},
        {"no stake", {}, 2, 1, 2.5, true, u"路线中线上没有桩线对象，操作失败！"},
        {"one stake", {0}, 2, 1, 2.5, true, u"路线中线上只有一个桩线对象，操作失败！"},
        {"typeSec 2", {0, 30, 60}, 2, 2, 2.5, true, u"指引线第二点没有捕捉到典型截面1，操作失败！"},
        {"8 cells", {0, 30, 60}, 8, 1, 2.5, true, u"暂不作处理！"},
        {"0 cells", {0, 30, 60}, 0, 1, 2.5, true, u"典型截面的箱室数小于1，操作失败！"},
        {"deck beyond the stakes", {0, 30, 60}, 2, 1, 20, true, u"计算有问题，操作失败！"},
    };
    for (const Case& c : cases) {
        ClearMylinesStore();
        Page(c.stakes, c.cells, c.typeSec, c.flangeW);
        if (!c.route)
            DeleteMylinesOlinesOfLine(GetMylinesOlinesSetOfUseType(kRouteCentreLineKind)[1][1]);
        const TOLinesSet before = GetMylinesOlinesSet();
        EXPECT_EQ(Thrown([&] { CreateBoxGirderPlaneDrawings(guide, 0, beams); }), QString::fromUtf16(c.message))
            << c.name;
        EXPECT_EQ(GetMylinesOlinesSet().size(), before.size()) << c.name;
        EXPECT_EQ(GetMylinesOlinesSetOfUseType(kBoxSectionOutlineKind).size(), 2) << c.name;
    }
    // No typical section at all.
    ClearMylinesStore();
    Page({0, 30, 60});
    DeleteMylinesOlinesOfLine(typical[1]);
    EXPECT_EQ(Thrown([&] { CreateBoxGirderPlaneDrawings(guide, 0, beams); }),
              QStringLiteral("指引线第二点没有捕捉到典型截面，操作失败！"));
}

TEST_F(EqualWidthGirder, AxisOffsetTakesOnlyStakesOnTheOffsetLine)
{
    Page({0, 30});
    // Two stakes ending on the line 2 to the left of the route.
    for (double x : {10.0, 40.0}) {
        TOLines s = Obj(GetLineFromTwoPoint({x, 5}, {x, 2}), kStakeLineKind);
        SetLineValue(s[1], QStringLiteral("lenDis="), x + 10);
        AppendOlinesToMylines(s);
    }
    const TBoxGirderRoute r = GetBoxGirderRouteOfGuideLine(guide, 2);
    ASSERT_EQ(r.stakes.size() - 1, 2);
    // Turned to run upward.
    ExpectSegment(r.stakes[1], {10, 2}, {10, 5});
    EXPECT_LT(GetLineStartPoint(r.stakes[1]).Y, GetLineEndPoint(r.stakes[1]).Y);
    EXPECT_EQ(GetLineStartPoint(r.stakes[2]).X, 40);
}

// Stake lines drawn down onto the route are turned upward and then start on
// it: the section's spans are those of stakes drawn up to it.
TEST_F(EqualWidthGirder, StakesFromAboveGiveTheSameSpans)
{
    const TBoxGirderBeams beams = Beams({3, 0.5, 3, 0.5}, {4.5, 0.4, 4.5, 0.4}, {0.2, 0, 0.2, 0});
    Page({0, 30, 60, 90});
    const TBoxGirderDrawings below = CreateBoxGirderPlaneDrawings(guide, 0, beams);
    ClearMylinesStore();
    Page({0, 30, 60, 90}, 2, 1, 2.5, 8);
    const TBoxGirderDrawings above = CreateBoxGirderPlaneDrawings(guide, 0, beams);
    ASSERT_EQ(above.zdm.size(), below.zdm.size());
    for (qsizetype i = 1; i < below.zdm.size(); ++i) {
        ExpectSegment(above.zdm[i], GetLineStartPoint(below.zdm[i]), GetLineEndPoint(below.zdm[i]));
        EXPECT_EQ(above.zdm[i].lineStr, below.zdm[i].lineStr);
    }
    EXPECT_NEAR(GetOlinesLimit(above.zdm).MaxX - GetOlinesLimit(above.zdm).MinX, 90, 1e-9);
}
