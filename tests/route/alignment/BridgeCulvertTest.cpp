// The bridge/culvert placement service: the drawing as read, its chainage
// entries, and the structure placed on a circular route, checked against the
// offset point computed here from the circle.
#include "RouteFixture.h"

#include "alignment/ImpBridgeCulvert.h"
#include "alignment/SurveyServices.h"

#include "kernel/KernelTypes.h"
#include "kernel/LineConstruct.h"
#include "services/QPluginsEx.h"
#include "tables/OlinesTables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double kR = 100;

TLine Circle(double cx, double cy, double r)
{
    TLine c = Arc(cx + r, cy, cx + r, cy, cx, cy, r);
    return c;
}

void Org(TLine& l) { Parse(l.lineStr, QStringLiteral("org="), QStringLiteral("1")); }

// A 4 × 2 rectangle from (0, 0) with its base point in the middle (2, 1), a
// pile circle and a named point; line 1 carries the keys, the rows go into
// table 3.
TOLines Drawing(std::initializer_list<std::pair<const char*, QString>> keys, const QList<QStringList>& rows = {})
{
    TOLines o{TLine(),          Segment(0, 0, 4, 0), Segment(4, 0, 4, 2), Segment(4, 2, 0, 2), Segment(0, 2, 0, 0),
              Circle(3, 1, 0.3)};
    for (qsizetype i = 1; i < o.size(); ++i) {
        Org(o[i]);
        o[i].LineGroupUseType = 7649;
    }
    SetDelimited(
        o[1],
        {{"MBName=", QStringLiteral("涵洞1")}, {"cenPtX=", QStringLiteral("2")}, {"cenPtY=", QStringLiteral("-1")}});
    for (const auto& [k, v] : keys)
        Parse(o[1].lineStr, QString::fromLatin1(k), v);
    TLine point = Circle(1, 1, 0.04);
    point.tag1 = 100;
    point.lsDeleted = true;
    o.append(point);
    if (!rows.isEmpty()) {
        TStringGridData grid(5, int(rows.size()) + 1);
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < rows[r].size(); ++c)
                grid.SetCells(c + 1, r + 1, rows[r][c]);
        const TOLines cells = SaveStringGridToOlinesAsIs(Segment(0, 0, 0.1, 0), grid, 3); // blanks kept
        o.append(cells.mid(1));
    }
    return o;
}

// A route of one counter-clockwise half circle of radius 100 about the
// origin, from (100, 0).
TOLines CircularRoute()
{
    TLine arc = Arc(kR, 0, -kR, 0, 0, 0, kR);
    SetKeys(arc, {{"tcType=", 50}, {"segCount=", 1}});
    return Object({arc});
}

// On that route at position s: the point, the direction of travel and the
// normal to its right (outwards).
struct TStation
{
    TUserDefPoint p, t, n;
};
TStation At(double s)
{
    const double phi = s / kR;
    return {{kR * std::cos(phi), kR * std::sin(phi)}, {-std::sin(phi), std::cos(phi)}, {std::cos(phi), std::sin(phi)}};
}

TUserDefPoint Plus(const TUserDefPoint& a, double k, const TUserDefPoint& d) { return {a.X + k * d.X, a.Y + k * d.Y}; }

QString Entry(std::initializer_list<std::pair<const char*, QString>> keys)
{
    QString s;
    for (const auto& [k, v] : keys)
        Parse(s, QString::fromLatin1(k), v);
    return s;
}

#define EXPECT_POINT(a, b)                                                                                             \
    do {                                                                                                               \
        EXPECT_NEAR((a).X, (b).X, 1e-6);                                                                               \
        EXPECT_NEAR((a).Y, (b).Y, 1e-6);                                                                               \
    } while (0)

double Direction(const TLine& l) { return std::atan2(l.Points[1].Y - l.Points[0].Y, l.Points[1].X - l.Points[0].X); }

} // namespace

TEST(BridgeCulvert, TheServiceGivesANewPlacementForEveryRequest)
{
    const QString path = kSurveyServicePath + QLatin1Char('/') + kBridgeCulvertServiceName;
    const auto a = GetServiceByPathAndIID<IBridgeCulvert>(path), b = GetServiceByPathAndIID<IBridgeCulvert>(path);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(a->LoadFromOlines(Drawing({})), 0);
    EXPECT_TRUE(a->SaveToOlines().isEmpty());
    EXPECT_TRUE(a->GetCalculatedOlines().isEmpty());
}

TEST(BridgeCulvert, DrawingAsRead)
{
    TBridgeCulvert bc;
    ASSERT_EQ(bc.LoadFromOlines(Drawing({})), 0);
    EXPECT_EQ(bc.Name(), QStringLiteral("涵洞1"));
    // Without "Angle=" the structure is skewed by 90 degrees.
    EXPECT_NEAR(bc.GetAngle(), kPi / 2, 1e-12);
    EXPECT_POINT(bc.GetBasePt(), (TUserDefPoint{2, 1}));
    EXPECT_EQ(bc.GetDesignOlines().size(), 6); // the lines marked "org=" 1
    ASSERT_EQ(bc.GetPtOLines().size(), 2);
    EXPECT_EQ(bc.GetPtOLines()[1].tag1, 100);
    ASSERT_EQ(bc.GetCirOLines().size(), 2);
    EXPECT_EQ(bc.GetCirOLines()[1].r, 0.3);
    EXPECT_EQ(bc.GetKList().size(), 1);

    // An empty object changes nothing.
    EXPECT_EQ(bc.LoadFromOlines({}), 1);
    EXPECT_EQ(bc.GetDesignOlines().size(), 6);

    TBridgeCulvert skewed;
    skewed.LoadFromOlines(Drawing({{"Angle=", QStringLiteral("45:30:0")}}));
    EXPECT_NEAR(skewed.GetAngle(), 45.5 * kPi / 180, 1e-12);
}

TEST(BridgeCulvert, AxesOfBothModes)
{
    struct Case
    {
        const char* mode;
        const char* angle;
        double direction; // of the axis, degrees
        bool referenceVertical;
    } cases[] = {{"0", "90", 0, true}, {"0", "30", -60, true}, {"1", "90", 90, false}, {"1", "30", 30, false}};
    for (const Case& c : cases) {
        TBridgeCulvert bc;
        bc.LoadFromOlines(Drawing({{"Mode=", QString::fromLatin1(c.mode)}, {"Angle=", QString::fromLatin1(c.angle)}}));
        const TLine z = bc.ZLine(), h = bc.HLine();
        EXPECT_NEAR(Direction(z), c.direction * kPi / 180, 1e-9) << c.mode << " " << c.angle;
        // The axis passes through the base point.
        const double cross = (z.Points[1].X - z.Points[0].X) * (1 - z.Points[0].Y) -
                             (z.Points[1].Y - z.Points[0].Y) * (2 - z.Points[0].X);
        EXPECT_NEAR(cross, 0, 1e-9) << c.mode << " " << c.angle;
        // The reference line: vertical (running down) through the base point, or horizontal.
        if (c.referenceVertical) {
            EXPECT_NEAR(h.Points[0].X, 2, 1e-12);
            EXPECT_NEAR(h.Points[1].X, 2, 1e-12);
            EXPECT_GT(h.Points[0].Y, h.Points[1].Y);
        } else {
            EXPECT_NEAR(h.Points[0].Y, 1, 1e-12);
            EXPECT_NEAR(h.Points[1].Y, 1, 1e-12);
            EXPECT_NEAR(h.Points[1].X - h.Points[0].X, 4 + 4 * 0.6, 1e-12);
        }
    }
    // The horizontal axis reaches across the frame, 2 TextH beyond the lines.
    TBridgeCulvert bc;
    bc.LoadFromOlines(Drawing({}));
    EXPECT_POINT(bc.ZLine().Points[0], (TUserDefPoint{-1.2, 1}));
    EXPECT_POINT(bc.ZLine().Points[1], (TUserDefPoint{5.2, 1}));
}

TEST(BridgeCulvert, ChainageEntriesOfTheTable)
{
    TBridgeCulvert bc;
    bc.LoadFromOlines(Drawing({{"DK1=", QStringLiteral("40")},
                               {"E1=", QStringLiteral("2.5")},
                               {"IsOutSideE=", QStringLiteral("-1")},
                               {"IsOutSideE2=", QStringLiteral("0")},
                               {"ShuangPianXinBZ2=", QStringLiteral("2")}},
                              {{"50", "1"}, {"60", "-3"}, {"桩号", "x"}, {"70", "abc"}}));
    const QStringList entries = bc.GetKList();
    ASSERT_EQ(entries.size(), 4);
    EXPECT_EQ(GetString(entries[0], QStringLiteral("K1=")), QStringLiteral("40"));
    EXPECT_EQ(GetString(entries[0], QStringLiteral("E1=")), QStringLiteral("2.500000000000000"));
    EXPECT_EQ(GetString(entries[0], QStringLiteral("IsOutSideE=")), QStringLiteral("-1"));
    EXPECT_EQ(GetString(entries[0], QStringLiteral("IsDoubleE=")), QStringLiteral("0"));
    EXPECT_EQ(GetString(entries[2], QStringLiteral("K1=")), QStringLiteral("60"));
    EXPECT_EQ(GetString(entries[2], QStringLiteral("E1=")), QStringLiteral("-3.000000000000000"));
    // An offset that does not read is 0; the rows take the table's settings.
    EXPECT_EQ(GetString(entries[3], QStringLiteral("E1=")), QStringLiteral("0.000000000000000"));
    EXPECT_EQ(GetString(entries[3], QStringLiteral("IsOutSideE=")), QStringLiteral("0"));
    EXPECT_EQ(GetString(entries[3], QStringLiteral("DoubleEBZMode=")), QStringLiteral("2"));

    // Two points per row need a number in column 3 as well.
    TBridgeCulvert two;
    two.LoadFromOlines(
        Drawing({{"IsShuangPianXin2=", QStringLiteral("-1")}}, {{"50", "1", "80", "2"}, {"60", "1", "", "2"}}));
    ASSERT_EQ(two.GetKList().size(), 2);
    EXPECT_EQ(GetString(two.GetKList()[1], QStringLiteral("K2=")), QStringLiteral("80"));
    EXPECT_EQ(GetString(two.GetKList()[1], QStringLiteral("IsDoubleE=")), QStringLiteral("-1"));

    // Entry ids outside the list are refused and the message kept.
    QString msg = QStringLiteral("kept");
    EXPECT_FALSE(bc.SetKIndex(4, msg));
    EXPECT_FALSE(bc.SetKIndex(-1, msg));
    EXPECT_EQ(msg, QStringLiteral("kept"));
}

TEST(BridgeCulvert, PlacementOnACircularRoute)
{
    PagesScope pages({TOLinesSet(), Page({CircularRoute()})});
    struct Case
    {
        const char* angle;
        double e;
        bool outside;
        double along, across; // the offset point from the route point, along t and n
    } cases[] = {
        {"90", 5, false, 0, 5},
        {"90", -5, false, 0, -5},
        {"60", 5, false, 5 * 0.5, 5 * std::sqrt(3.0) / 2},
        // The other side along the same skew line (the supplementary angle).
        {"60", -5, false, -5 * 0.5, -5 * std::sqrt(3.0) / 2},
        {"90", 0, false, 0, 0},
        // Measured outwards of the curve whatever the sign.
        {"90", 5, true, 0, 5},
        {"90", -5, true, 0, 5},
    };
    const TStation st = At(50);
    for (const Case& c : cases) {
        TBridgeCulvert bc;
        bc.LoadFromOlines(Drawing({{"Angle=", QString::fromLatin1(c.angle)}}));
        QString msg;
        ASSERT_TRUE(bc.SetKProperty(Entry({{"K1=", QStringLiteral("50")},
                                           {"E1=", FormatFixed(c.e, 15)},
                                           {"IsOutSideE=", c.outside ? QStringLiteral("-1") : QStringLiteral("0")}}),
                                    msg))
            << msg.toStdString();
        EXPECT_TRUE(msg.isEmpty());
        const TUserDefPoint expected = Plus(Plus(st.p, c.along, st.t), c.across, st.n);
        const std::string label = std::string(c.angle) + " " + std::to_string(c.e) + (c.outside ? " outside" : "");
        SCOPED_TRACE(label);
        EXPECT_EQ(bc.ActiveZLine().tag1, 0);
        EXPECT_POINT(bc.ActiveZLine().Points[0], expected);
        // The base point goes onto the offset point, the drawing's axis along the route.
        EXPECT_POINT(bc.GetMovedAndRotatedPt(bc.GetBasePt()), expected);
        const TLine z = bc.ZLine();
        const double zl = std::hypot(z.Points[1].X - z.Points[0].X, z.Points[1].Y - z.Points[0].Y);
        const TUserDefPoint onAxis = Plus(bc.GetBasePt(), 3 / zl, GetLineEndPoint(z) - GetLineStartPoint(z));
        EXPECT_POINT(bc.GetMovedAndRotatedPt(onAxis), Plus(expected, 3, st.t));
        // A point is placed as the centre of its circle.
        const TOLines pile = bc.GetMovedAndRotatedOlines(bc.GetCirOLines());
        ASSERT_EQ(pile.size(), 2);
        EXPECT_POINT(pile[1].po, bc.GetMovedAndRotatedPt({3, 1}));
    }
}

TEST(BridgeCulvert, StructureBetweenTwoOffsetPoints)
{
    PagesScope pages({TOLinesSet(), Page({CircularRoute()})});
    const TUserDefPoint p1 = Plus(At(50).p, 5, At(50).n), p2 = Plus(At(100).p, -4, At(100).n);
    const TUserDefPoint mid{(p1.X + p2.X) / 2, (p1.Y + p2.Y) / 2};
    const TUserDefPoint anchors[] = {p1, mid, p2};
    for (int mode = 0; mode <= 2; ++mode) {
        TBridgeCulvert bc;
        bc.LoadFromOlines(Drawing({}));
        QString msg;
        // A single point first: the second entry must not keep its axis.
        ASSERT_TRUE(bc.SetKProperty(Entry({{"K1=", QStringLiteral("200")}, {"E1=", QStringLiteral("1")}}), msg));
        ASSERT_TRUE(bc.SetKProperty(Entry({{"K1=", QStringLiteral("50")},
                                           {"E1=", QStringLiteral("5")},
                                           {"K2=", QStringLiteral("100")},
                                           {"E2=", QStringLiteral("-4")},
                                           {"IsDoubleE=", QStringLiteral("-1")},
                                           {"DoubleEBZMode=", QString::number(mode)}}),
                                    msg))
            << msg.toStdString();
        SCOPED_TRACE(mode);
        const TLine axis = bc.ActiveZLine();
        EXPECT_EQ(axis.tag1, mode);
        EXPECT_POINT(axis.Points[0], p1);
        EXPECT_POINT(axis.Points[1], p2);
        EXPECT_POINT(bc.GetMovedAndRotatedPt(bc.GetBasePt()), anchors[mode]);
        // The drawing's axis runs from the first point towards the second.
        const double d = std::hypot(p2.X - p1.X, p2.Y - p1.Y);
        EXPECT_POINT(bc.GetMovedAndRotatedPt({bc.GetBasePt().X + 3, 1}), Plus(anchors[mode], 3 / d, p2 - p1));
    }
    // Two points in one place give no axis.
    TBridgeCulvert same;
    same.LoadFromOlines(Drawing({}));
    QString msg;
    EXPECT_FALSE(same.SetKProperty(
        Entry({{"K1=", QStringLiteral("50")}, {"K2=", QStringLiteral("50")}, {"IsDoubleE=", QStringLiteral("-1")}}),
        msg));
    EXPECT_FALSE(msg.isEmpty());
}

TEST(BridgeCulvert, ChainagesOutsideTheRouteAndNoRoute)
{
    QString msg;
    TBridgeCulvert bc;
    bc.LoadFromOlines(Drawing({}, {{"50", "1"}, {"1000", "1"}}));
    {
        PagesScope pages({TOLinesSet(), Page({CircularRoute()})});
        EXPECT_TRUE(bc.SetKIndex(1, msg));
        const TLine before = bc.ActiveZLine();
        EXPECT_FALSE(bc.SetKIndex(2, msg));
        EXPECT_EQ(msg, QStringLiteral("给定桩号超出路线范围"));
        EXPECT_FALSE(bc.SetKProperty(
            Entry(
                {{"K1=", QStringLiteral("50")}, {"K2=", QStringLiteral("400")}, {"IsDoubleE=", QStringLiteral("-1")}}),
            msg));
        EXPECT_EQ(msg, QStringLiteral("给定桩号超出路线范围"));
        EXPECT_POINT(bc.ActiveZLine().Points[0], before.Points[0]);
        // A chainage that is no number.
        EXPECT_FALSE(bc.SetKProperty(Entry({{"E1=", QStringLiteral("1")}}), msg));
        EXPECT_FALSE(msg.isEmpty());
    }
    PagesScope none({TOLinesSet(), Page({})});
    EXPECT_FALSE(bc.SetKIndex(1, msg));
    EXPECT_FALSE(msg.isEmpty());
}
