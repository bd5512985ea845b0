// The skew span of a box girder (its section along the support line, the
// line load along one longitudinal line) and the type-10 railway section,
// checked against hand computations of the geometry.
#include "tempsupport/BoxSectionLoad.h"

#include "frames/BoundFrames.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "objects/GeoObjects.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "sections/ClosedOutlines.h"
#include "sections/SectionData.h"
#include "tables/OlinesTables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>

namespace {

TOLines Chain(const QList<TUserDefPoint>& pts)
{
    TOLines o{TLine()};
    for (qsizetype i = 0; i < pts.size(); ++i)
        o.append(GetLineFromTwoPoint(pts[i], pts[(i + 1) % pts.size()]));
    return o;
}

TLine Args(const QList<QPair<QString, double>>& keys)
{
    TLine l;
    for (const auto& k : keys)
        SetLineValue(l, k.first, k.second);
    return l;
}

double Key(const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)); }

TOLines LinesWith(const TOLines& o, const char* key, double value)
{
    TOLines r{TLine()};
    for (qsizetype i = 1; i < o.size(); ++i)
        if (o[i].lineStr.contains(QString::fromLatin1(key)) && Key(o[i], key) == value)
            r.append(o[i]);
    return r;
}

double Sin(double degrees) { return std::sin(degrees * std::numbers::pi / 180); }

// The form's table of the type-10 section.
const double kType10Defaults[17] = {12.2, 0.4,  1.4,   0.8,   2.1,  0.5,  0.9, 0.31, 0.6,
                                    0.3,  5.74, 0.249, 0.033, 0.35, 0.43, 0.3, 2.832};

TOLines Type10Cells(const QList<double>& values)
{
    TStringGridData g(2, int(values.size()) + 1);
    for (int r = 1; r <= values.size(); ++r)
        g.SetCells(1, r, FloatToStr(values[r - 1]));
    return SaveStringGridToOlines(GetLineFromTwoPoint({0, 0}, {1, 0}), g, 1);
}

TOLines Visible(const TOLines& o)
{
    TOLines r{TLine()};
    for (qsizetype i = 1; i < o.size(); ++i)
        if (!o[i].lsDeleted)
            r.append(o[i]);
    return r;
}

// Twice the signed area of a closed polygon.
double Shoelace(const QList<TUserDefPoint>& p)
{
    double s = 0;
    for (qsizetype i = 0; i < p.size(); ++i) {
        const TUserDefPoint& a = p[i];
        const TUserDefPoint& b = p[(i + 1) % p.size()];
        s += a.X * b.Y - b.X * a.Y;
    }
    return s;
}

// Every drawn line has its mirror image about x = c.
bool SymmetricAbout(const TOLines& o, double c)
{
    const auto same = [](const TUserDefPoint& a, const TUserDefPoint& b) {
        return std::abs(a.X - b.X) < 1e-9 && std::abs(a.Y - b.Y) < 1e-9;
    };
    for (qsizetype i = 1; i < o.size(); ++i) {
        const TUserDefPoint a{2 * c - o[i].Points[0].X, o[i].Points[0].Y};
        const TUserDefPoint b{2 * c - o[i].Points[1].X, o[i].Points[1].Y};
        bool found = false;
        for (qsizetype j = 1; j < o.size() && !found; ++j) {
            const TUserDefPoint p = o[j].ExtractPoint(0), q = o[j].ExtractPoint(1);
            found = (same(a, p) && same(b, q)) || (same(a, q) && same(b, p));
        }
        if (!found)
            return false;
    }
    return true;
}

} // namespace

TEST(SkewSpan, SkewSectionWidensByOneOverSinAlfaUnderTheSection)
{
    const TOLines section = CreateSectionOlinesFromOutline(Chain({{2, 5}, {12, 5}, {11, 7}, {3, 7}}), false);
    for (double alfa : {90.0, 60.0, 30.0}) {
        TBoxSectionLoad calc;
        calc.Sec153Olines = section;
        calc.orgDataLoadLine = Args({{"Alfa=", alfa}});
        const TOLines skew = calc.GetSkewSecOlines();
        ASSERT_GT(skew.size(), 1);
        EXPECT_NEAR(GetOlinesWidth(skew), 10 / Sin(alfa), 1e-9) << alfa;
        EXPECT_NEAR(GetOlinesHeight(skew), 2, 1e-9);
        // Its top 4 below the section's bottom, centred under it.
        const TLine top = GetOlinesTopLine(skew);
        EXPECT_NEAR(top.Points[0].Y, 5 - 4, 1e-9);
        EXPECT_NEAR(GetLineMiddlePoint(top).X, 7, 1e-9);
        EXPECT_NEAR(GetSectionDataOfSecOlines(skew).Area, 18 / Sin(alfa), 1e-9);
    }
    EXPECT_NEAR(1 / Sin(60), 1.1547, 1e-4);
}

TEST(SkewSpan, AnglesSpansAndSpacingsThatGiveNoGeometryAreRefused)
{
    const struct
    {
        double alfa, span, delta;
        const char16_t* message;
    } cases[] = {{0, 21, 0.5, u"斜交角必须大于0°且小于180°，操作失败！"},
                 {180, 21, 0.5, u"斜交角必须大于0°且小于180°，操作失败！"},
                 {-30, 21, 0.5, u"斜交角必须大于0°且小于180°，操作失败！"},
                 {60, 21, 0, u"线荷载分隔长必须大于0，操作失败！"},
                 {60, 21, -0.5, u"线荷载分隔长必须大于0，操作失败！"},
                 {60, 0, 0.5, u"跨径必须大于0，操作失败！"},
                 {60, 21, 0.001, u"线荷载分隔长太小（多于10000个分隔），操作失败！"}};
    for (const auto& c : cases) {
        TBoxSectionLoad calc;
        calc.Sec153Olines = Chain({{0, 0}, {2, 0}, {2, 1.5}, {0, 1.5}});
        calc.orgDataLoadLine = Args({{"RenQun=", 2.5},
                                     {"MuBan=", 3},
                                     {"RongZhong=", 26},
                                     {"ZhengDao=", 2},
                                     {"U1=", 1.2},
                                     {"U2=", 1.4},
                                     {"Alfa=", c.alfa},
                                     {"SpanL=", c.span},
                                     {"delta=", c.delta},
                                     {"Dis=", 1},
                                     {"KuanDu=", 1}});
        TOLines model{TLine(), GetLineFromTwoPoint({0, 0}, {1, 1})};
        TOLinesSet page;
        try {
            calc.GetLineDistributedLoad(model, page);
            ADD_FAILURE() << "accepted " << c.alfa << " " << c.span << " " << c.delta;
        } catch (const TarvolaError& e) {
            EXPECT_EQ(e.message(), QString::fromUtf16(c.message));
        }
        EXPECT_EQ(model.size(), 2); // untouched
        EXPECT_TRUE(page.isEmpty());
    }
}

TEST(SkewSpan, TransverseLinesAtWholeSpacingsOfTheSpan)
{
    const struct
    {
        double alfa, delta;
        int lines;
        double spacing;
    } cases[] = {{90, 0.5, 43, 0.5}, {90, 0.4, 53, 21.0 / 52}, {60, 0.5, 43, 0.5}, {120, 0.4, 53, 21.0 / 52}};
    for (const auto& c : cases) {
        TBoxSectionLoad calc;
        calc.Sec153Olines = Chain({{0, 0}, {2, 0}, {2, 1.5}, {0, 1.5}});
        calc.orgDataLoadLine = Args({{"RenQun=", 2.5},
                                     {"MuBan=", 3},
                                     {"RongZhong=", 26},
                                     {"ZhengDao=", 2},
                                     {"U1=", 1.2},
                                     {"U2=", 1.4},
                                     {"Alfa=", c.alfa},
                                     {"SpanL=", 21},
                                     {"delta=", c.delta},
                                     {"Dis=", 1},
                                     {"KuanDu=", 1}});
        TOLines model;
        TOLinesSet page;
        calc.GetLineDistributedLoad(model, page);
        const TOLines transverse = LinesWith(model, "LoadLineTag=", 1);
        ASSERT_EQ(transverse.size() - 1, c.lines) << c.alfa << " " << c.delta;
        // Parallel lines of the skew width, c.spacing apart square to them
        // (along the girder edge: spacing / sin α).
        for (qsizetype i = 1; i < transverse.size(); ++i)
            EXPECT_NEAR(GetLineLength(transverse[i]), 2 / Sin(c.alfa), 1e-9);
        for (qsizetype i = 2; i < transverse.size(); ++i)
            EXPECT_NEAR(GetDistanceOfTwoPoint(GetLineStartPoint(transverse[i - 1]), GetLineStartPoint(transverse[i])),
                        c.spacing / Sin(c.alfa), 1e-9);
        // Turned by α: the first support line runs at α, the girder edges level.
        const TUserDefPoint s = GetLineStartPoint(transverse[1]), e = GetLineEndPoint(transverse[1]);
        EXPECT_NEAR(std::atan2(e.Y - s.Y, e.X - s.X) * 180 / std::numbers::pi, c.alfa, 1e-9);
        const TOLines edges = LinesWith(model, "Skew=", 1);
        ASSERT_EQ(edges.size(), 2);
        EXPECT_NEAR(edges[1].Points[0].Y, edges[1].Points[1].Y, 1e-9);
        // The skew section and its transverse load go to the page.
        ASSERT_EQ(page.size(), 3);
        EXPECT_NEAR(GetOlinesWidth(page[1]), 2 / Sin(c.alfa), 1e-9);
        EXPECT_EQ(page[2][1].LineGroupUseType, kLineLoadKind);
    }
}

TEST(SkewSpan, SquareSpanCarriesTheStripLoadTimesTheWidth)
{
    // 2 x 1.5: q = ((26·3 + 3·2)·1.2 + 4.5·2·1.4)/2 = 56.7 kN/m² across;
    // a longitudinal line carrying 0.6 m gets 34.02 → 34 kN/m over 4 m.
    TBoxSectionLoad calc;
    calc.Sec153Olines = Chain({{0, 0}, {2, 0}, {2, 1.5}, {0, 1.5}});
    calc.orgDataLoadLine = Args({{"RenQun=", 2.5},
                                 {"MuBan=", 3},
                                 {"RongZhong=", 26},
                                 {"ZhengDao=", 2},
                                 {"U1=", 1.2},
                                 {"U2=", 1.4},
                                 {"Alfa=", 90},
                                 {"SpanL=", 4},
                                 {"delta=", 1},
                                 {"Dis=", 1},
                                 {"KuanDu=", 0.6}});
    TOLines model;
    TOLinesSet page;
    const TOLines r = calc.GetLineDistributedLoad(model, page);
    ASSERT_GT(r.size(), 1);
    EXPECT_EQ(r[1].LineGroupUseType, kLineLoadKind);
    EXPECT_EQ(r[1].LineColor, 255);
    EXPECT_NEAR(GetOlinesWidth(r), 4, 1e-9);
    std::set<double> ordinates, arrows;
    for (qsizetype i = 1; i < r.size(); ++i) {
        if (Key(r[i], "Tag=") == 1)
            ordinates.insert(Key(r[i], "P="));
        for (const char* k : {"q1=", "q2="})
            if (r[i].lineStr.contains(QString::fromLatin1(k)))
                arrows.insert(Key(r[i], k));
    }
    EXPECT_EQ(ordinates, std::set<double>{34});
    EXPECT_EQ(arrows, std::set<double>{56.7});
    // The beam axis crosses the five support lines: 4 long, turned upright.
    const TLine axis = model.last();
    EXPECT_NEAR(GetLineLength(axis), 4, 1e-9);
}

TEST(SkewSpan, ALoadFallingToZeroOnTheDeckIsKeptAndOffTheDeckNothing)
{
    // A wedge 2 wide, 1 deep at its left edge and 0.001 at its right (a
    // load of 0.03, shown as 0), concrete only: 31.2·(1 − x/B) kN/m² at x
    // across the skew width B = 2/sin 60°. The line at Dis 3 crosses support
    // lines 4, 3 and 2 at x = 3 − k·cot 60° (21.9, 14.1, 6.3), then the right
    // edge of the deck (0) and, off the deck, the line along the first
    // support line.
    TBoxSectionLoad calc;
    calc.Sec153Olines = Chain({{0, 0}, {2, 0}, {2, 0.001}, {0, 1}});
    calc.orgDataLoadLine = Args({{"RongZhong=", 26},
                                 {"U1=", 1.2},
                                 {"U2=", 1.4},
                                 {"Alfa=", 60},
                                 {"SpanL=", 4},
                                 {"delta=", 1},
                                 {"Dis=", 3},
                                 {"KuanDu=", 1}});
    TOLines model;
    TOLinesSet page;
    const TOLines r = calc.GetLineDistributedLoad(model, page);
    ASSERT_GT(r.size(), 1);
    std::set<double> ends;
    double lo = 1e9, hi = -1e9;
    for (qsizetype i = 1; i < r.size(); ++i) {
        if (Key(r[i], "isDistributedLoad=") != 1)
            continue;
        for (const char* k : {"q1=", "q2="})
            ends.insert(Key(r[i], k));
        for (const TUserDefPoint& p : {r[i].ExtractPoint(0), r[i].ExtractPoint(1)}) {
            lo = std::min(lo, p.X);
            hi = std::max(hi, p.X);
        }
    }
    EXPECT_EQ(ends, (std::set<double>{0, 6.3, 14.1, 21.9}));
    // Loaded from the last support line to the deck's edge, which the line
    // meets (3 − B)·tan 60° below the first support line.
    const double b = 2 / Sin(60);
    EXPECT_NEAR(hi - lo, 4 - (3 - b) * std::sqrt(3.0), 1e-6);
    // The whole line runs from the last support line to the first one's level.
    EXPECT_NEAR(GetOlinesWidth(r), 4, 1e-6);
}

TEST(Type10Section, DefaultsGiveTheRailwayGirderSection)
{
    QList<double> values(std::begin(kType10Defaults), std::end(kType10Defaults));
    const TOLines s = TBoxSectionLoad::GetBoxsectionOlinesForType10(Type10Cells(values));
    ASSERT_GT(s.size(), 1);
    EXPECT_EQ(Key(s[1], "typeSec="), 10);
    const TOLines drawn = Visible(s);
    for (qsizetype i = 1; i < drawn.size(); ++i)
        EXPECT_EQ(drawn[i].LineGroupUseType, kBoxSectionOutlineKind);
    EXPECT_TRUE(SymmetricAbout(drawn, 6.1));
    // Top at the centre line 0.058 above the tip's top, bottom 2.832 below.
    const TOlinesLimit box = GetOlinesLimit(drawn);
    EXPECT_NEAR(box.MinX, 0, 1e-12);
    EXPECT_NEAR(box.MaxX, 12.2, 1e-12);
    EXPECT_NEAR(box.MaxY, 0.058, 1e-12);
    EXPECT_NEAR(box.MinY, -2.832, 1e-12);
    double bottomLo = 1e9, bottomHi = -1e9;
    for (qsizetype i = 1; i < drawn.size(); ++i)
        for (const TUserDefPoint& p : {drawn[i].ExtractPoint(0), drawn[i].ExtractPoint(1)})
            if (std::abs(p.Y + 2.832) < 1e-12) {
                bottomLo = std::min(bottomLo, p.X);
                bottomHi = std::max(bottomHi, p.X);
            }
    EXPECT_NEAR(bottomHi - bottomLo, 5.74, 1e-12);
    // The outer web faces: wing root (2.9, −0.632) down to (3.23, −2.832), and mirrored.
    const TOLines webs = LinesWith(drawn, "Skew=", 1);
    ASSERT_EQ(webs.size(), 3);
    for (qsizetype i = 1; i < webs.size(); ++i) {
        const double x0 = std::min(webs[i].Points[0].X, webs[i].Points[1].X);
        EXPECT_TRUE(std::abs(x0 - 2.9) < 1e-9 || std::abs(x0 - (12.2 - 3.23)) < 1e-9) << x0;
    }
    // The area against the half outlines worked out by hand: the inner face
    // runs from (3.4, −0.632) at dx/dy = −0.15, so the top haunch foot is at
    // (3.4075, −0.682) and the bottom one at (3.64, −2.232).
    const double outer = Shoelace({{0, 0},
                                   {0.4, 0},
                                   {1.8, -0.028},
                                   {6.1, 0.058},
                                   {6.1, -2.832},
                                   {3.23, -2.832},
                                   {2.9, -0.632},
                                   {0.8, -0.282},
                                   {0, -0.249}});
    const double cell =
        Shoelace({{3.4075, -0.682}, {4.3075, -0.372}, {6.1, -0.372}, {6.1, -2.532}, {4.24, -2.532}, {3.64, -2.232}});
    const TOLines sec = CreateSectionOlinesFromOutline(drawn, false);
    ASSERT_GT(sec.size(), 1);
    EXPECT_NEAR(GetSectionDataOfSecOlines(sec).Area, std::abs(outer) - std::abs(cell), 1e-8);
    // The table travels with the section.
    TStringGridData back(2, 18);
    LoadStringGridFromOlines(s, back, 1);
    EXPECT_EQ(back.Cells(1, 17), QStringLiteral("2.832"));
}

TEST(Type10Section, LevelTopWithoutItsRisingPartStillClosesAtTheCentre)
{
    // (1)/2 = (2) + (3): the top ends at (1.8, −0.028), where the centre line is.
    const QList<double> v{3.6, 0.4, 1.4, 0.2, 0.3, 0.3, 0.2, 0.1, 0.2, 0.1, 2.0, 0.2, 0.03, 0.2, 0.3, 0.25, 2};
    const TOLines drawn = Visible(TBoxSectionLoad::GetBoxsectionOlinesForType10(Type10Cells(v)));
    EXPECT_TRUE(SymmetricAbout(drawn, 1.8));
    const TOlinesLimit box = GetOlinesLimit(drawn);
    EXPECT_NEAR(box.MaxY, 0, 1e-12);
    EXPECT_NEAR(box.MinX, 0, 1e-12);
    EXPECT_NEAR(box.MaxX, 3.6, 1e-12);
    const TOLinesSet loops = GetOlinesClosedLoops(drawn);
    EXPECT_EQ(loops.size() - 1, 2);
    EXPECT_GT(CreateSectionOlinesFromOutline(drawn, false).size(), 1);
}

TEST(Type10Section, ACellThatIsNoNumberStopsTheDrawing)
{
    QList<double> values(std::begin(kType10Defaults), std::end(kType10Defaults));
    TOLines cells = Type10Cells(values);
    for (qsizetype i = 1; i < cells.size(); ++i)
        if (cells[i].tag1 == 6)
            cells[i].lineStr = QStringLiteral("0.5m");
    EXPECT_THROW(TBoxSectionLoad::GetBoxsectionOlinesForType10(cells), EConvertError);
}
