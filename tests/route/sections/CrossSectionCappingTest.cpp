#include "CappingFixture.h"
#include "LineBits.h"
#include "LongLineText.h"
#include "SectionImage.h"
#include "sections/CrossSectionP.h"

#include "kernel/LineConstruct.h"
#include "lines/PolylineEdit.h"
#include "objects/GeoEquality.h"
#include "objects/GeoObjects.h"
#include "table/DrawGridP.h"
#include "records/DrawContext.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <QImage>

#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

// Shoelace area of a simple polygon given by its corners.
double Shoelace(const std::vector<Pt>& p)
{
    double s = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Pt& a = p[i];
        const Pt& b = p[(i + 1) % p.size()];
        s += a.first * b.second - b.first * a.second;
    }
    return std::fabs(s) / 2;
}

double Key(const TLine& l, const char* k) { return GetDouble(l.lineStr, QString::fromLatin1(k), -999); }
bool Has(const TLine& l, const char* k) { return !GetString(l.lineStr, QString::fromLatin1(k), QString()).isEmpty(); }

TUserDefPoint Start(const TOLines& o) { return o[1].ExtractPoint(0); }
TUserDefPoint End(const TOLines& o) { return o[o.size() - 1].ExtractPoint(1); }

struct CappingCase
{
    const char* name;
    std::vector<Pt> design;
    std::vector<Pt> ground;
    int mode;
    bool capped;
    double at, aw, lt, lw;
    double leftX, rightX;    // slope ends
    std::vector<Pt> extra{}; // one more ground line, not chained to the others
};

} // namespace

TEST(CrossSectionCapping, AreasWidthsAndSlopeEndsMatchHandComputation)
{
    // Mixed: ground y = 0.2x − 0.5 meets the left slope y = (x + 5) / 1.5 at
    // x = −5.75 / 0.7, the road at 2.5 and the right slope y = x − 5 at 5.625.
    const double xl = -5.75 / 0.7, yl = 0.2 * xl - 0.5;
    const double mixedFill = Shoelace({{xl, yl}, {-5, 0}, {2.5, 0}});
    const double mixedCut = Shoelace({{2.5, 0}, {5, 0}, {5.625, 0.625}});
    // Mode 2 on a ground whose ends fall 1 short of the slopes: the level
    // extension at y −5 is met at x ±12.5.
    const std::vector<Pt> shortGround{{-10, -5}, {-9, -4}, {9, -4}, {10, -5}};
    const double mode2 = Shoelace({{-12.5, -5}, {-5, 0}, {5, 0}, {12.5, -5}, {10, -5}, {9, -4}, {-9, -4}, {-10, -5}});
    // Ground ends falling 1 in 2 outwards from ±9, stopping at ±10: mode 1
    // lengthens them to meet the slopes at (±17, −8), mode 2 levels them off
    // at −4.5 to meet the slopes at ±11.75.
    const std::vector<Pt> flatEnds{{-10, -4.5}, {-9, -4}, {9, -4}, {10, -4.5}};
    const double mode1Flat =
        Shoelace({{-17, -8}, {-5, 0}, {5, 0}, {17, -8}, {10, -4.5}, {9, -4}, {-9, -4}, {-10, -4.5}});
    const double mode2Flat =
        Shoelace({{-11.75, -4.5}, {-5, 0}, {5, 0}, {11.75, -4.5}, {10, -4.5}, {9, -4}, {-9, -4}, {-10, -4.5}});
    const CappingCase cases[] = {
        {"fill",
         kFill,
         {{-30, -4}, {30, -4}},
         0,
         true,
         Shoelace({{-11, -4}, {-5, 0}, {5, 0}, {11, -4}}),
         0,
         22,
         0,
         -11,
         11},
        {"cut", kCut, {{-30, 3}, {30, 3}}, 0, true, 0, Shoelace({{-8, 3}, {-5, 0}, {5, 0}, {8, 3}}), 0, 16, -8, 8},
        {"mixed", kMixed, {{-30, -6.5}, {30, 5.5}}, 0, true, mixedFill, mixedCut, 2.5 - xl, 3.125, xl, 5.625},
        {"mode 0 short ground", kFill, shortGround, 0, false, 0, 0, 0, 0, 0, 0},
        {"mode 1 short ground", kFill, shortGround, 1, false, 0, 0, 0, 0, 0, 0},
        {"mode 2 short ground", kFill, shortGround, 2, true, mode2, 0, 25, 0, -12.5, 12.5},
        {"mode 0 ground ends falling", kFill, flatEnds, 0, false, 0, 0, 0, 0, 0, 0},
        {"mode 1 ground ends falling", kFill, flatEnds, 1, true, mode1Flat, 0, 34, 0, -17, 17},
        {"mode 2 ground ends falling", kFill, flatEnds, 2, true, mode2Flat, 0, 23.5, 0, -11.75, 11.75},
        // A left slope meets the ground far beyond 100 of lengthening, as the
        // right one does.
        {"far ground",
         kFill,
         {{-300, -100}, {300, -100}},
         0,
         true,
         Shoelace({{-155, -100}, {-5, 0}, {5, 0}, {155, -100}}),
         0,
         310,
         0,
         -155,
         155},
        // Outer lines meeting in a V at the leftmost point: that side is not
        // lengthened, so the ground is met on the right only.
        // A branch hanging from the ground: the lines are used as they
        // are, unextended, and the fill region is the trapezoid.
        {"branched ground", kFill, {{-30, -4}, {30, -4}}, 0, true, 64, 0, 22, 0, -11, 11, {{0, -4}, {0, -10}}},
        // The ground given twice over: the region's bottom lies on two ground
        // lines and is still bordered by the ground.
        {"ground line doubled", kFill, {{-30, -4}, {30, -4}}, 0, true, 64, 0, 22, 0, -11, 11, {{-30, -4}, {30, -4}}},
        {"V on the left",
         {{-5, -3}, {-8, -2}, {-5, 0}, {5, 0}, {8, -2}},
         {{-30, -4}, {30, -4}},
         0,
         false,
         0,
         0,
         0,
         0,
         0,
         0},
    };
    for (const CappingCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = Section(c.design, {{"DMXYanShenMode=", QString::number(c.mode)}});
        TOLines org, ground;
        TOLines g = Polyline(c.ground);
        if (c.extra.size() == 2)
            g.append(Segment(c.extra[0].first, c.extra[0].second, c.extra[1].first, c.extra[1].second));
        const TLine sum = s->DaiMaoForDiMianXian(g, org, ground);
        EXPECT_EQ(org.size() > 1, c.capped);
        EXPECT_EQ(ground.size() > 1, c.capped);
        EXPECT_NEAR(Key(sum, "At="), c.at, 1e-6);
        EXPECT_NEAR(Key(sum, "Aw="), c.aw, 1e-6);
        EXPECT_NEAR(Key(sum, "Lt="), c.lt, 1e-6);
        EXPECT_NEAR(Key(sum, "Lw="), c.lw, 1e-6);
        if (!c.capped) {
            EXPECT_FALSE(Has(sum, "LeftPtL="));
            continue;
        }
        EXPECT_NEAR(Key(sum, "LeftPtL="), std::fabs(c.leftX), 1e-6);
        EXPECT_NEAR(Key(sum, "RightPtL="), std::fabs(c.rightX), 1e-6);
        // The kept ground line reaches 3 beyond the slope ends.
        EXPECT_NEAR(Start(ground).X, c.leftX - 3, 1e-6);
        EXPECT_NEAR(End(ground).X, c.rightX + 3, 1e-6);
        // The capped design line ends at the slope ends.
        const TOlinesLimit l = GetOlinesLimit(org);
        EXPECT_NEAR(l.MinX, std::min(c.leftX, -5.0), 1e-6);
        EXPECT_NEAR(l.MaxX, std::max(c.rightX, 5.0), 1e-6);
    }
}

TEST(CrossSectionCapping, LongRandomGroundMatchesIntegralOfTheGap)
{
    // 4,000 ground points wandering about the mixed road (fill slope left,
    // cut slope right), crossing the road and the slopes many times. Both
    // lines are graphs over x: the fill area is the integral of the gap
    // where the design lies above the ground, the cut area where it lies
    // below, between the outermost crossings of the lengthened design line.
    std::mt19937 rng(60);
    std::normal_distribution<double> step(0, 0.06);
    std::vector<Pt> ground;
    double wander = 0;
    for (int i = 0; i < 4000; ++i) {
        const double x = -30 + 60.0 * i / 3999;
        wander = std::clamp(wander + step(rng), -0.8, 0.8);
        ground.push_back({x, 0.1 * x - 0.3 + wander});
    }
    auto design = [](double x) { return x < -5 ? (x + 5) / 1.5 : x > 5 ? x - 5 : 0.0; };
    auto groundAt = [&](double x) {
        const auto it =
            std::upper_bound(ground.begin(), ground.end(), x, [](double v, const Pt& p) { return v < p.first; });
        const Pt& b = it == ground.end() ? ground.back() : *it;
        const Pt& a = *(it == ground.begin() ? it : it - 1);
        return b.first == a.first ? a.second : a.second + (b.second - a.second) * (x - a.first) / (b.first - a.first);
    };
    // Breaks of either line; between two breaks the gap is linear.
    std::vector<double> xs{-5, 5};
    for (const Pt& p : ground)
        xs.push_back(p.first);
    std::sort(xs.begin(), xs.end());
    struct Piece
    {
        double x0, x1, h0, h1;
    };
    std::vector<Piece> pieces;
    std::vector<double> roots;
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
        const double x0 = xs[i], x1 = xs[i + 1];
        if (x1 <= x0)
            continue;
        const double h0 = design(x0) - groundAt(x0), h1 = design(x1) - groundAt(x1);
        if ((h0 < 0) != (h1 < 0)) {
            const double xr = x0 + (x1 - x0) * h0 / (h0 - h1);
            roots.push_back(xr);
            pieces.push_back({x0, xr, h0, 0});
            pieces.push_back({xr, x1, 0, h1});
        } else {
            pieces.push_back({x0, x1, h0, h1});
        }
    }
    ASSERT_GT(roots.size(), 6u);
    // The regions lie between neighbouring crossings; those of no area
    // (below 1e-6) count for neither side.
    const double left = roots.front(), right = roots.back();
    std::vector<double> lens(roots.size() - 1, 0.0);
    for (const Piece& p : pieces) {
        if (p.x1 <= left || p.x0 >= right)
            continue;
        const size_t k = std::upper_bound(roots.begin(), roots.end(), (p.x0 + p.x1) / 2) - roots.begin() - 1;
        lens[k] += (p.x1 - p.x0) * (p.h0 + p.h1) / 2;
    }
    double fill = 0, cut = 0, fillWidth = 0, cutWidth = 0;
    for (size_t k = 0; k < lens.size(); ++k) {
        if (std::fabs(lens[k]) <= 1e-6)
            continue;
        (lens[k] > 0 ? fill : cut) += std::fabs(lens[k]);
        (lens[k] > 0 ? fillWidth : cutWidth) += roots[k + 1] - roots[k];
    }

    TOLines org, trimmed;
    // Mode 0: the ground is used as given, not lengthened at its ends.
    const TLine sum = Section(kMixed, {{"DMXYanShenMode=", "0"}})->DaiMaoForDiMianXian(Polyline(ground), org, trimmed);
    ASSERT_GT(trimmed.size(), 1);
    EXPECT_NEAR(Key(sum, "At="), fill, 1e-6);
    EXPECT_NEAR(Key(sum, "Aw="), cut, 1e-6);
    EXPECT_NEAR(Key(sum, "Lt="), fillWidth, 1e-6);
    EXPECT_NEAR(Key(sum, "Lw="), cutWidth, 1e-6);
    EXPECT_NEAR(Key(sum, "LeftPtL="), std::fabs(left), 1e-9);
    EXPECT_NEAR(Key(sum, "RightPtL="), std::fabs(right), 1e-9);
}

TEST(CrossSectionCapping, HeightsWithoutCappingAndUnusualGroundLines)
{
    // The ground lies wholly below the design and never meets it (its ends
    // stop short and mode 0 does not lengthen it): no capping, but heights.
    auto s = Section(kFill, {{"DMXYanShenMode=", "0"}});
    TOLines org, ground;
    TLine sum = s->DaiMaoForDiMianXian(Polyline({{-6, -4}, {6, -4}}), org, ground);
    EXPECT_TRUE(org.isEmpty());
    EXPECT_TRUE(ground.isEmpty());
    EXPECT_NEAR(Key(sum, "Hsd="), 4, 1e-9);
    EXPECT_NEAR(Key(sum, "Hdm="), 96, 1e-9);

    // Two lines meeting in a V at the leftmost point: that side is not
    // lengthened, so only the right slope reaches the ground.
    auto v = Section({{-5, -3}, {-8, -2}, {-5, 0}, {5, 0}, {8, -2}});
    sum = v->DaiMaoForDiMianXian(Polyline({{-30, -4}, {30, -4}}), org, ground);
    EXPECT_TRUE(org.isEmpty());
    EXPECT_NEAR(Key(sum, "Hsd="), 4, 1e-9);

    // A branched ground line: with capping off it counts as empty (no keys at all).
    TOLines branched = Polyline({{-30, -4}, {30, -4}});
    branched.append(Segment(0, -4, 0, -10));
    auto off = Section(kFill, {{"IsTrimedDiMianXian=", "0"}});
    sum = off->DaiMaoForDiMianXian(branched, org, ground);
    EXPECT_TRUE(sum.lineStr.isEmpty());
    // With capping on it is used as it is, unextended.
    sum = Section(kFill)->DaiMaoForDiMianXian(branched, org, ground);
    EXPECT_NEAR(Key(sum, "Hsd="), 4, 1e-9);

    // Nothing to cap: empty ground line.
    sum = Section(kFill)->DaiMaoForDiMianXian(TOLines{}, org, ground);
    EXPECT_TRUE(sum.lineStr.isEmpty());
}

TEST(CrossSectionCapping, SlopeEndsMustBePlacedWhenAsked)
{
    // No route on any page: with "IsCaculatePoint=" the capping stops; without
    // it the plan coordinates are left out rather than written as zeros.
    TOLines org, ground;
    auto strict = Section(kFill, {{"IsCaculatePoint=", "-1"}});
    try {
        strict->DaiMaoForDiMianXian(Polyline({{-30, -4}, {30, -4}}), org, ground);
        FAIL() << "no error";
    } catch (const TarvolaError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("坡口坡脚坐标计算失败!"));
    }
    const TLine sum = Section(kFill)->DaiMaoForDiMianXian(Polyline({{-30, -4}, {30, -4}}), org, ground);
    EXPECT_FALSE(Has(sum, "LeftPtX="));
    EXPECT_NEAR(Key(sum, "LeftPtL="), 11, 1e-9);

    // On a route running north with a vertical section the slope ends get
    // their plan coordinates: the left end lies 11 west of the centre line.
    SectionPages pages(200, 200);
    const TLine placed =
        Section(kFill, {{"IsCaculatePoint=", "-1"}})->DaiMaoForDiMianXian(Polyline({{-30, -4}, {30, -4}}), org, ground);
    EXPECT_NEAR(Key(placed, "LeftPtX="), -11, 1e-6);
    EXPECT_NEAR(Key(placed, "LeftPtY="), 100, 1e-6);
    EXPECT_NEAR(Key(placed, "RightPtX="), 11, 1e-6);
    EXPECT_NEAR(Key(placed, "LeftPtH="), SectionPages::Grade(100) - 4, 1e-6);
    // The side keys rewrite "LeftPtL=" and "RightPtL=" in their first place:
    // the same text with and without the shortcuts.
    TOLines org0, ground0;
    const TLine plain = Section(kFill, {{"IsCaculatePoint=", "-1"}})
                            ->DaiMaoForDiMianXian(Polyline({{-30, -4}, {30, -4}}), org0, ground0, false);
    EXPECT_EQ(placed.lineStr, plain.lineStr);
}

TEST(CrossSectionAssembly, TableRowsCappedGroundAndRoundTrip)
{
    auto s = Section(kFill, {{"TextH=", "1"}});
    TOLines shown = Polyline({{-30, -4}, {30, -4}}, {{"IsEnable=", "-1"}, {"Name=", "首测"}, {"Date=", "43525"}});
    TOLines hidden = Polyline({{-30, -3}, {30, -3}});
    shown[1].LineColor = 0x8000;
    TOLines object = s->GetDataOlinesOfDesignAndDiMianAndPtOLines(
        {TOLines{}, shown, hidden}, TCrossSection::GetPtOlinesFormOlines(s->DesignOLines()));
    ASSERT_GT(object.size(), 1);
    TCrossSection loaded;
    loaded.SetDataOLines(object);
    ASSERT_EQ(loaded.DiMianOLinesSet().size(), 3);
    // The shown ground line is stored trimmed, in its own colour, keys kept.
    const TOLines& g1 = loaded.DiMianOLinesSet()[1];
    EXPECT_NEAR(Start(g1).X, -14, 1e-6);
    EXPECT_NEAR(End(g1).X, 14, 1e-6);
    EXPECT_EQ(g1[g1.size() - 1].LineColor, 0x8000);
    EXPECT_EQ(GetString(g1[1].lineStr, QStringLiteral("Name=")), QStringLiteral("首测"));
    EXPECT_FALSE(g1[1].lsDeleted);
    EXPECT_NEAR(GetDouble(g1[1].pageName, QStringLiteral("At="), 0), 64, 1e-6);
    // The hidden one is capped too, stored whole and flagged deleted.
    const TOLines& g2 = loaded.DiMianOLinesSet()[2];
    EXPECT_TRUE(g2[1].lsDeleted);
    EXPECT_NEAR(Start(g2).X, -30, 1e-9);
    EXPECT_NEAR(GetDouble(g2[1].pageName, QStringLiteral("Hsd="), 0), 3, 1e-6);
    // The design line was capped onto the shown ground.
    const TOlinesLimit d = GetOlinesLimit(loaded.DesignOLines());
    EXPECT_NEAR(d.MinX, -11, 1e-6);
    EXPECT_NEAR(d.MaxX, 11, 1e-6);
    EXPECT_NEAR(loaded.GetBasePt().X, 0, 1e-9);
    EXPECT_NEAR(loaded.GetBasePt().Y, 0, 1e-9);
    // Four distinct end points give four marks.
    EXPECT_EQ(loaded.PtOLines().size() - 1, 4);

    // One table row (header and the shown line), 6 columns, below the section.
    TOLines table;
    for (qsizetype i = 1; i < object.size(); ++i)
        if (GetString(object[i].lineStr, QStringLiteral("ShowGrid=")) == QStringLiteral("1"))
            table.append(object[i]);
    ASSERT_FALSE(table.isEmpty());
    table.prepend(TLine());
    TMyDrawGrid grid;
    grid.SetGridOlines(table);
    ASSERT_EQ(grid.GetRowCount(), 2);
    ASSERT_EQ(grid.GetColCount(), 6);
    EXPECT_EQ(grid.GetCells(1, 5), QStringLiteral("At(㎡)"));
    EXPECT_EQ(grid.GetCells(2, 1), QStringLiteral("首测"));
    EXPECT_EQ(grid.GetCells(2, 2), QStringLiteral("2019/03/01"));
    EXPECT_EQ(grid.GetCells(2, 3), QStringLiteral("96.000"));
    EXPECT_EQ(grid.GetCells(2, 5), QStringLiteral("64.000"));
    EXPECT_LT(GetOlinesLimit(table).MaxY, -4);

    // Loading and storing again changes nothing (the capping results agree
    // to far below their written precision).
    auto same = [](TOLines a, TOLines b) {
        if (a.size() != b.size())
            return false;
        for (qsizetype i = 1; i < a.size(); ++i) {
            for (const QString& key : {QStringLiteral("LeftPtL="), QStringLiteral("Area1="), QStringLiteral("L1="),
                                       QStringLiteral("At="), QStringLiteral("Lt="), QStringLiteral("RightPtL=")})
                if (std::fabs(GetDouble(a[i].pageName, key, 0) - GetDouble(b[i].pageName, key, 0)) > 1e-9)
                    return false;
            a[i].pageName.clear();
            b[i].pageName.clear();
        }
        return IsSameOlinesWithProperty(a, b);
    };
    const TOLines again = loaded.GetDataOlines();
    EXPECT_TRUE(same(again, object));
    TCrossSection third;
    third.SetDataOLines(again);
    EXPECT_TRUE(same(third.GetDataOlines(), object));
}

TEST(CrossSectionAssembly, WhichDesignLineAndWhetherATable)
{
    auto tableLines = [](const TOLines& o) {
        int n = 0;
        for (qsizetype i = 1; i < o.size(); ++i)
            n += GetString(o[i].lineStr, QStringLiteral("ShowGrid=")) == QStringLiteral("1");
        return n;
    };
    const struct
    {
        const char* name;
        double groundY, groundHalf; // level ground at y over −half .. half; half 0: none
        bool shown;
        const char* alwaysTrimmed;
        double designMin, designMax; // the stored design line's extent
        double groundStart;          // first point of the stored ground line
        bool table;
    } cases[] = {
        {"no ground line", 0, 0, true, "0", -8, 8, 0, false},
        {"hidden ground line", -4, 30, false, "0", -8, 8, -30, false},
        {"ground too short to meet", -4, 6, true, "0", -8, 8, -6, true},
        // Slopes cut back to the ground at ±6.5: the full template is wider
        // and stays unless the capped line is always shown.
        {"capped narrower, full kept", -1, 30, true, "0", -8, 8, -9.5, true},
        {"capped narrower, always capped", -1, 30, true, "-1", -6.5, 6.5, -9.5, true},
        {"capped wider", -4, 30, true, "0", -11, 11, -14, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto s =
            Section(kFill, {{"DMXYanShenMode=", "0"}, {"IsAlwaysTrimedOrg=", QString::fromLatin1(c.alwaysTrimmed)}});
        TOLinesSet grounds{TOLines{}};
        if (c.groundHalf > 0)
            grounds.append(Polyline({{-c.groundHalf, c.groundY}, {c.groundHalf, c.groundY}},
                                    {{"IsEnable=", c.shown ? "-1" : "0"}}));
        const TOLines object = s->GetDataOlinesOfDesignAndDiMianAndPtOLines(grounds, {});
        EXPECT_EQ(tableLines(object) > 0, c.table);
        TCrossSection loaded;
        loaded.SetDataOLines(object);
        const TOlinesLimit d = GetOlinesLimit(loaded.DesignOLines());
        EXPECT_NEAR(d.MinX, c.designMin, 1e-6);
        EXPECT_NEAR(d.MaxX, c.designMax, 1e-6);
        if (c.groundHalf > 0) {
            ASSERT_EQ(loaded.DiMianOLinesSet().size(), 2);
            const TOLines& g = loaded.DiMianOLinesSet()[1];
            EXPECT_NEAR(Start(g).X, c.groundStart, 1e-6);
            // Heights are summarised even where there was nothing to cap.
            EXPECT_NEAR(GetDouble(g[1].pageName, QStringLiteral("Hsd="), 0), -c.groundY, 1e-6);
        }
    }
}

TEST(CrossSectionAssembly, ScaledCopyAndPointMarks)
{
    auto s = Section(kFill);
    const TOLines scaled = s->GetDataOlinesOfScale(2);
    ASSERT_GT(scaled.size(), 1);
    EXPECT_EQ(GetString(scaled[1].lineStr, QStringLiteral("IsModel=")), QStringLiteral("0"));
    EXPECT_NEAR(GetOlinesLimit(scaled).MinX, -16, 1e-9);
    TCrossSection back;
    back.SetDataOLines(scaled);
    EXPECT_NEAR(back.GetBasePt().X, 0, 1e-9);
    EXPECT_NEAR(back.GetBasePt().Y, 0, 1e-9);

    // Two lines sharing an end point give three marks.
    const TOLines marks = TCrossSection::GetPtOlinesFormOlines(Polyline({{0, 0}, {1, 0}, {2, 1}}));
    ASSERT_EQ(marks.size() - 1, 3);
    EXPECT_TRUE(marks[2].IsCircle());
    EXPECT_EQ(marks[2].tag1, 100);
    EXPECT_NEAR(marks[2].r, 0.04, 1e-12);
}

TEST(CrossSectionRender, SlopeLabelsAndDrawing)
{
    EXPECT_EQ(CrossSlopeLabel(0.025), QStringLiteral("2.5%"));
    EXPECT_EQ(CrossSlopeLabel(0.06), QStringLiteral("6%"));
    // 6 % as drawn coordinates give it: 0.45 / 7.5 and 0.12 / 2 lie just above 0.06.
    EXPECT_EQ(CrossSlopeLabel(0.45 / 7.5), QStringLiteral("6%"));
    EXPECT_EQ(CrossSlopeLabel((100.12 - 100) / 2), QStringLiteral("6%"));
    EXPECT_EQ(CrossSlopeLabel(0.0601), QStringLiteral("1:16.639"));
    EXPECT_EQ(CrossSlopeLabel(1 / 1.5), QStringLiteral("1:1.5"));

    auto s = Section(kFill, {{"TextH=", "0.5"}, {"IsShowPoDu=", "-1"}, {"IsShowPt=", "-1"}});
    TOLines shown = Polyline({{-30, -4}, {30, -4}}, {{"IsEnable=", "-1"}, {"Name=", "A"}});
    shown[1].LineColor = 0x8000;
    const TOLines object = s->GetDataOlinesOfDesignAndDiMianAndPtOLines(
        {TOLines{}, shown}, TCrossSection::GetPtOlinesFormOlines(s->DesignOLines()));
    QImage image(600, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    TDrawContext ctx;
    ctx.X0 = -20;
    ctx.Y0 = -20;
    ctx.Scale = 40.0 / 600;
    ctx.Width = 600;
    ctx.Height = 400;
    DrawContextScope scope(ctx);
    {
        QPainter painter(&image);
        TCanvas canvas(&painter);
        TCrossSection::Show7681Olines(canvas, object);
    }
    if (const char* dir = std::getenv("TARVOLA_TEST_IMAGES"))
        image.save(QString::fromLocal8Bit(dir) + QStringLiteral("/section7681.png"));
    // Red design line along the road (y 0), green ground at y −4, and the
    // summary table below.
    auto near = [&](double x, double y, QRgb colour) {
        const QPoint c = ctx.ToScreen({x, y}).toPoint();
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (image.pixel(c + QPoint(dx, dy)) == colour)
                    return true;
        return false;
    };
    EXPECT_TRUE(near(2, 0, qRgb(255, 0, 0)));
    EXPECT_TRUE(near(-12.5, -4, qRgb(0, 128, 0)));
    int below = 0;
    for (int y = int(ctx.ToScreen({0, -5.9}).y()); y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            below += image.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_GT(below, 100);

    // A continuous section shows its chainage range and no summary table:
    // below the label nothing is drawn.
    TOLines range = object;
    Parse(range[1].lineStr, QStringLiteral("IsMode="), QStringLiteral("-1"));
    Parse(range[1].lineStr, QStringLiteral("StartK="), QStringLiteral("100"));
    Parse(range[1].lineStr, QStringLiteral("EndK="), QStringLiteral("200"));
    const SectionImage single(object, TCrossSection::Show7681Olines, QStringLiteral("section7681single"));
    const SectionImage continuous(range, TCrossSection::Show7681Olines, QStringLiteral("section7681range"));
    // The lowest inked row of the continuous section is its label; the
    // single section draws its table further down.
    int lowest = 599;
    while (lowest > 0 && continuous.Inked(QRect(0, lowest, 800, 1)) == 0)
        --lowest;
    const QPoint label = continuous.ToScreen(0, -4);
    EXPECT_GT(lowest, label.y());
    EXPECT_GT(single.Inked(QRect(0, lowest + 3, 800, 600)), 500);
}

TEST(CrossSectionCapping, ShortcutsGiveTheSameResultBitForBit)
{
    // Random roads with fill or cut slopes (some drawn right to left, some
    // with a closed figure) on random grounds: chained from left to right
    // (the shortcuts' case), from right to left, shuffled, with a line
    // turned round, with ends a hair apart or closer than the point
    // distance, and each way of lengthening the ground. The capping with and without its shortcuts
    // must give the same summary text and the same two lines, every field.
    std::mt19937 rng(61);
    std::uniform_real_distribution<double> u(0, 1);
    for (int seed = 0; seed < 400; ++seed) {
        const double w = 3 + 5 * u(rng);
        const double hl = (u(rng) < 0.5 ? -1 : 1) * (0.5 + 3 * u(rng));
        const double hr = (u(rng) < 0.5 ? -1 : 1) * (0.5 + 3 * u(rng));
        std::vector<Pt> design{
            {-w - 1.5 * std::fabs(hl), hl}, {-w, 0}, {0, 0.1 * u(rng)}, {w, 0}, {w + 1.5 * std::fabs(hr), hr}};
        if (seed % 9 == 4)
            std::reverse(design.begin(), design.end());
        if (seed % 9 == 7) // a closed box under the road: the ground is cut out inside it
            design = {design[0], {-w, 0}, {w, 0}, {w, -1}, {-w, -1}, {-w, 0}};
        const int n = 2 + int(u(rng) * 70);
        std::vector<Pt> points;
        const double tilt = 0.2 * (u(rng) - 0.5), lift = 4 * (u(rng) - 0.5);
        for (int i = 0; i < n; ++i) {
            const double x = -40 + 80.0 * i / (n - 1);
            points.push_back({x, lift + tilt * x + 2 * std::sin(0.3 * x + seed) * u(rng)});
        }
        const int kind = seed % 8;
        if (kind == 5 && n > 3) { // a line shorter than the point distance, or just longer
            const bool shorter = u(rng) < 0.5;
            points[n / 2].first = points[n / 2 - 1].first + (shorter ? 5e-5 : 9e-4);
            points[n / 2].second = points[n / 2 - 1].second + (shorter ? 2e-5 : 0);
        }
        TOLines ground = Polyline(points, {{"DMXYanShenMode=", QString::number(seed % 3)}});
        if (kind == 1)
            ground = GetReversedOlines(ground);
        if (kind == 2)
            std::shuffle(ground.begin() + 1, ground.end(), rng);
        if (kind == 3)
            ground[1 + seed % (ground.size() - 1)] = GetReverseLine(ground[1 + seed % (ground.size() - 1)]);
        if (kind == 4 && n > 3) // a hair apart: no longer one chain
            ground[2].Points[0].Y += 1e-12;
        const auto section = Section(design, {{"DMXBaoLiu=", QString::number(3 * u(rng))}});
        TOLines org, trimmed, org0, trimmed0;
        const TLine fast = section->DaiMaoForDiMianXian(ground, org, trimmed);
        const TLine plain = section->DaiMaoForDiMianXian(ground, org0, trimmed0, false);
        ASSERT_EQ(fast.lineStr, plain.lineStr) << seed;
        ASSERT_TRUE(SameLine(fast, plain)) << seed;
        ExpectSameLines(org, org0, seed, "design");
        ExpectSameLines(trimmed, trimmed0, seed, "ground");
    }
}

// A design line whose text holds 254 to 2,000 characters (delimited keys past
// the 255th character of lineStr, numbers continued in pageName): the object
// assembled with a capped ground line and its scaled copy keep it whole.
TEST(CrossSectionAssembly, DesignTextKeptWholeThroughCappingAndScaling)
{
    for (const int length : kLongTextLengths) {
        SCOPED_TRACE(length);
        TOLines d = Polyline(kFill);
        for (qsizetype i = 1; i < d.size(); ++i)
            SetDelimited(d[i], {{"org=", "1"}});
        SetDelimited(d[1], {{"K=", "100"}, {"DesignH=", "100"}, {"IsTrimedDiMianXian=", "-1"}, {"DMXBaoLiu=", "3"}});
        const TLongText text = WriteLongText(d[1], length);
        for (qsizetype i = 1; i < d.size(); ++i)
            d[i].LineGroupUseType = kCrossSectionKind;
        auto s = TCrossSection::CreateFromOLines(d);
        s->SetBasePt({0, 0});
        ASSERT_TRUE(ReadsLongText(s->DesignOLines()[1], text));
        const TOLines shown = Polyline({{-30, -4}, {30, -4}}, {{"IsEnable=", "-1"}, {"Name=", "A"}});
        const TOLines object = s->GetDataOlinesOfDesignAndDiMianAndPtOLines({TOLines{}, shown}, {});
        ASSERT_GT(object.size(), 1);
        // The design stored is the one extended to the ground: the fill
        // slope 1:1.5 from (-8, -2) meets it 2 lower at -11.
        EXPECT_NEAR(std::min(object[1].Points[0].X, object[1].Points[1].X), -11, 1e-6);
        EXPECT_TRUE(ReadsLongText(object[1], text)) << "assembled";
        const TOLines scaled = s->GetDataOlinesOfScale(2);
        ASSERT_GT(scaled.size(), 1);
        EXPECT_TRUE(ReadsLongText(scaled[1], text)) << "scaled";
    }
}
