// Parametric structure outlines: pile caps, pier bodies, twin-deck piers and
// abutments, cone-slope points, checked against closed forms.
#include "../../route/RouteFixture.h"

#include "piers/QHJGWClass.h"

#include "edit/OlinesEdit.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "objects/GeoPrimitives.h"
#include "records/GEOUnit.h"
#include "records/ObjectKinds.h"
#include "sections/ClosedOutlines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>

namespace {

TLine Args(std::initializer_list<std::pair<const char*, QString>> keys)
{
    TLine l = GetLineFromTwoPoint({0, 0}, {10, 0});
    for (const auto& [k, v] : keys)
        Parse(l.lineStr, QString::fromLatin1(k), v);
    return l;
}

QString N(double v) { return FormatFixed(v, 5); }

#define EXPECT_POINT(a, b)                                                                                             \
    do {                                                                                                               \
        EXPECT_NEAR((a).X, (b).X, 1e-6);                                                                               \
        EXPECT_NEAR((a).Y, (b).Y, 1e-6);                                                                               \
    } while (0)

} // namespace

TEST(QHJGWGeometry, PileCapRowsAndTheCapAlone)
{
    const TUserDefPoint p{10, 20};
    const TOLines cap = TQHJGWClass::GetQHJGWOlines(p,
                                                    Args({{"W=", N(14)},
                                                          {"H=", N(9.1)},
                                                          {"A=", N(4)},
                                                          {"B=", N(3.3)},
                                                          {"R=", N(0.75)},
                                                          {"hCount=", N(3)},
                                                          {"lCount=", N(3)},
                                                          {"Mode=", N(1)}}),
                                                    1);
    const TOLines circles = ExtractOlinesCircles(cap);
    ASSERT_EQ(circles.size(), 9);
    std::map<long, int> perRow;
    for (qsizetype i = 1; i < circles.size(); ++i)
        ++perRow[std::lround(circles[i].po.Y * 1000)];
    ASSERT_EQ(perRow.size(), 3u);
    auto it = perRow.begin();
    EXPECT_EQ(it->second, 3);
    EXPECT_EQ((++it)->second, 2);
    EXPECT_EQ((++it)->second, 3);
    EXPECT_POINT(TOlinesHelper::GetCenterPoint(circles), p);
    // The staggered row lies half a spacing beside the others.
    const TOLines rows = TQHJGWClass::GetZhuangHorOLines(cap, 10);
    ASSERT_EQ(rows.size(), 4);
    EXPECT_NEAR(rows[2].Points[0].Y - rows[1].Points[0].Y, 3.3, 1e-9);
    const TOLinesSet set = TQHJGWClass::GetZhuangOlinesSet(cap, 1);
    ASSERT_EQ(set.size(), 4);
    EXPECT_EQ(set[2].size(), 3);
    EXPECT_TRUE(TQHJGWClass::GetZhuangOlinesSet(cap, 0).isEmpty());
    EXPECT_EQ(TQHJGWClass::GetZhuangVerOLines(cap, 10).size(), 6);
    // Structure keys and the argument text in the page name.
    EXPECT_EQ(GetString(cap[1].lineStr, QStringLiteral("CreateType=")), QStringLiteral("1"));
    EXPECT_EQ(GetString(cap[1].lineStr, QStringLiteral("Force=")), QStringLiteral("0"));
    EXPECT_EQ(GetString(cap[1].lineStr, QStringLiteral("Mode=")), QStringLiteral("1"));
    EXPECT_EQ(GetString(cap[1].pageName, QStringLiteral("W=")), N(14));
    EXPECT_EQ(GetString(cap[1].pageName, QStringLiteral("CreateType=")), QStringLiteral("1"));

    for (const char* zero : {"hCount=", "lCount="}) {
        TLine a = Args({{"W=", N(6)},
                        {"H=", N(4)},
                        {"A=", N(2)},
                        {"B=", N(2)},
                        {"R=", N(0.5)},
                        {"hCount=", N(2)},
                        {"lCount=", N(2)},
                        {"Mode=", N(0)}});
        Parse(a.lineStr, QString::fromLatin1(zero), N(0));
        const TOLines alone = TQHJGWClass::GetQHJGWOlines(p, a, 1);
        EXPECT_EQ(alone.size(), 5) << zero;
        EXPECT_NEAR(GetArrangedClosedOlinesArea(alone), 24, 1e-9);
    }
}

TEST(QHJGWGeometry, PierBodyOutlinesAndNamedPoints)
{
    const TUserDefPoint p{0, 0};
    // Round-ended: W·H + πH²/4; W 0 is a circle of diameter H.
    for (double w : {5.8, 0.0}) {
        const TOLines o = TQHJGWClass::GetQHJGWOlines(
            p, Args({{"W=", N(w)}, {"H=", N(3.7)}, {"Mode=", N(0)}, {"IsForce=", QStringLiteral("0")}}), 2);
        EXPECT_NEAR(GetArrangedClosedOlinesArea(o), w * 3.7 + kPi * 3.7 * 3.7 / 4, 1e-6) << w;
        EXPECT_NEAR(TOlinesHelper::GetLimit(o).Right - TOlinesHelper::GetLimit(o).Left, w + 3.7, 1e-9);
        EXPECT_EQ(o.size(), w == 0 ? 3 : 5);
    }
    const TOLines rect = TQHJGWClass::GetQHJGWOlines(p, Args({{"W=", N(4)}, {"H=", N(2)}, {"Mode=", N(1)}}), 2);
    EXPECT_NEAR(GetArrangedClosedOlinesArea(rect), 8, 1e-9);

    // Eight hidden named points in the marker order, no marker left.
    const TOLines pts = TQHJGWClass::GetQHJGWOlines(
        p, Args({{"W=", N(4)}, {"H=", N(2)}, {"Mode=", N(1)}, {"IsCreatePt=", QStringLiteral("-1")}}), 2);
    QStringList names;
    QList<TUserDefPoint> at;
    for (qsizetype i = 1; i < pts.size(); ++i) {
        EXPECT_NE(GetString(pts[i].lineStr, QStringLiteral("IsPt=")), QStringLiteral("1"));
        if (pts[i].tag1 == 100 && pts[i].lsDeleted) {
            names << GetString(pts[i].lineStr, QStringLiteral("PtName="));
            at << pts[i].po;
        }
    }
    EXPECT_EQ(names, (QStringList{"P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8"}));
    ASSERT_EQ(at.size(), 8);
    EXPECT_POINT(at[0], (TUserDefPoint{-2, -1}));
    EXPECT_POINT(at[3], (TUserDefPoint{-2, 0}));
    EXPECT_POINT(at[7], (TUserDefPoint{2, 1}));
}

TEST(QHJGWGeometry, TwinDecksAtRightAnglesAndTheTurnedAbutment)
{
    const TUserDefPoint p{0, 0};
    const TOLines pier = TQHJGWClass::GetQHJGWOlines(p,
                                                     Args({{"W=", N(6)},
                                                           {"H=", N(4)},
                                                           {"A=", N(1)},
                                                           {"B=", N(2)},
                                                           {"R=", N(0.5)},
                                                           {"Count=", N(3)},
                                                           {"Beta=", QStringLiteral("90")},
                                                           {"IsForce=", QStringLiteral("0")}}),
                                                     4);
    EXPECT_POINT(GetLineStartPoint(pier[2]), p);
    EXPECT_POINT(GetLineEndPoint(pier[2]), (TUserDefPoint{0, 4}));

    auto abutment = [&](int mode, bool force) {
        return TQHJGWClass::GetQHJGWOlines(p,
                                           Args({{"W=", N(6)},
                                                 {"H=", N(4)},
                                                 {"H1=", N(3)},
                                                 {"H2=", N(1)},
                                                 {"A=", N(2)},
                                                 {"B=", N(1.5)},
                                                 {"C=", N(0.5)},
                                                 {"R=", N(0.5)},
                                                 {"Count=", N(2)},
                                                 {"Beta=", QStringLiteral("90")},
                                                 {"Mode=", QString::number(mode)},
                                                 {"IsForce=", force ? QStringLiteral("-1") : QStringLiteral("0")}}),
                                           5);
    };
    const TOLines m0 = abutment(0, false), m1 = abutment(1, false);
    EXPECT_POINT(GetLineEndPoint(m0[2]), (TUserDefPoint{0, 4}));
    ASSERT_EQ(m0.size(), m1.size());
    const TUserDefPoint c = TOlinesHelper::GetCenterPoint(m0);
    for (qsizetype i = 1; i < m0.size(); ++i) {
        EXPECT_POINT(GetLineStartPoint(m1[i]), RotateAroundCenterPoint(c, GetLineStartPoint(m0[i]), kPi));
        EXPECT_POINT(GetLineEndPoint(m1[i]), RotateAroundCenterPoint(c, GetLineEndPoint(m0[i]), kPi));
    }
    // The base point (front line on the middle skew line) turns with the drawing.
    const TOLines s0 = abutment(0, true), s1 = abutment(1, true);
    const TUserDefPoint b0 = TQHJGWClass::GetBasePtOfQHJGWOLines(s0), b1 = TQHJGWClass::GetBasePtOfQHJGWOLines(s1);
    EXPECT_POINT(b0, (TUserDefPoint{6.5, 3}));
    EXPECT_POINT(b1, RotateAroundCenterPoint(c, b0, kPi));
    // "大里程桥台" (Mode 0): the wing walls reach ahead along the longitudinal
    // axis, into the embankment beyond the bridge's end; Mode 1 behind it.
    TUserDefPoint base;
    const TOLines axes = TQHJGWClass::GetZhouLineOfQHJGWOLines(s0, base);
    const TUserDefPoint forward = GetLineEndPoint(axes[1]) - GetLineStartPoint(axes[1]);
    EXPECT_GT(forward.Y, 0);
    EXPECT_GT(GetLineEndPoint(TQHJGWClass::GetZhouLineOfQHJGWOLines(s1, base)[1]).Y, base.Y);
    // The wing walls' far edges: horizontal lines B long, H1 beyond the cap.
    auto wingOffsets = [](const TOLines& o, const TUserDefPoint& b) {
        QList<double> ys;
        for (qsizetype i = 1; i < o.size(); ++i)
            if (!IsCircleLine(o[i]) && std::fabs(o[i].Points[0].Y - o[i].Points[1].Y) < 1e-9 &&
                std::fabs(GetLineLength(o[i]) - 1.5) < 1e-9)
                ys << std::round((o[i].Points[0].Y - b.Y) * 1e6) / 1e6;
        return ys;
    };
    EXPECT_EQ(wingOffsets(s0, b0), (QList<double>{4, 4}));
    EXPECT_EQ(wingOffsets(s1, b1), (QList<double>{-4, -4}));
    EXPECT_EQ(GetString(s0[1].lineStr, QStringLiteral("Angle=")), QStringLiteral("90"));
}

TEST(QHJGWGeometry, SkewsOfZeroOrHalfTurnAndSpacingsOfZeroAreRefused)
{
    for (int type : {4, 5, 8, 9})
        for (const char* beta : {"0", "180"})
            EXPECT_THROW(TQHJGWClass::GetQHJGWOlines({0, 0},
                                                     Args({{"W=", N(6)},
                                                           {"H=", N(4)},
                                                           {"LW=", N(3)},
                                                           {"RW=", N(3)},
                                                           {"HP=", N(1.5)},
                                                           {"VP=", N(1)},
                                                           {"ZH=", N(2)},
                                                           {"GW=", N(2)},
                                                           {"CL=", N(0.5)},
                                                           {"Beta=", QString::fromLatin1(beta)}}),
                                                     type),
                         TarvolaError)
                << type << " " << beta;
    for (double cl : {0.0, -1.0})
        EXPECT_THROW(TQHJGWClass::GetQHJGWOlines({0, 0},
                                                 Args({{"LW=", N(3)},
                                                       {"RW=", N(3)},
                                                       {"HP=", N(1.5)},
                                                       {"VP=", N(1)},
                                                       {"ZH=", N(2)},
                                                       {"SL=", N(1)},
                                                       {"CL=", N(cl)}}),
                                                 9),
                     TarvolaError);
    EXPECT_TRUE(TQHJGWClass::GetQHJGWOlines({0, 0}, Args({}), 7).isEmpty());
    EXPECT_TRUE(TQHJGWClass::GetQHJGWOlines({0, 0}, Args({}), 10).isEmpty());
}

TEST(QHJGWGeometry, PointsAlongAPolylineAndConePointNames)
{
    const TOLines line{TLine(), GetLineFromTwoPoint({0, 0}, {4, 0}), GetLineFromTwoPoint({4, 0}, {4, 6})};
    struct Case
    {
        double spacing;
        QList<double> at;
    } cases[] = {{3, {0, 3, 6, 10}}, {2.5, {0, 2.5, 5, 7.5, 10}}, {0.1, {}}, {20, {10}}};
    for (const Case& c : cases) {
        const TOLines pts = TQHJGWClass::GetDengJuDianOlines(line, QStringLiteral("LZ-"), c.spacing);
        if (c.at.isEmpty()) {
            // 101 points, none lost to rounding of the running distance.
            EXPECT_EQ(pts.size(), 102);
            continue;
        }
        ASSERT_EQ(pts.size(), c.at.size() + 1) << c.spacing;
        for (qsizetype i = 0; i < c.at.size(); ++i) {
            const double d = c.at[i];
            const TUserDefPoint expected = d <= 4 ? TUserDefPoint{d, 0} : TUserDefPoint{4, d - 4};
            EXPECT_POINT(pts[i + 1].po, expected);
            EXPECT_EQ(GetString(pts[i + 1].lineStr, QStringLiteral("PtName=")),
                      QStringLiteral("LZ-") + QString::number(i + 1));
            EXPECT_NEAR(pts[i + 1].r, 0.005, 1e-12);
        }
    }
    EXPECT_THROW(TQHJGWClass::GetDengJuDianOlines(line, QStringLiteral("X"), 0), TarvolaError);

    // Cone slopes keep their point names through the conversion.
    const TOLines cone = TQHJGWClass::GetQHJGWOlines({0, 0},
                                                     Args({{"LW=", N(3)},
                                                           {"RW=", N(3)},
                                                           {"HP=", N(1.5)},
                                                           {"VP=", N(1)},
                                                           {"ZH=", N(2)},
                                                           {"SL=", N(1)},
                                                           {"CL=", N(0.5)},
                                                           {"Beta=", QStringLiteral("90")},
                                                           {"Mode=", N(0)}}),
                                                     9);
    QStringList names;
    for (qsizetype i = 1; i < cone.size(); ++i) {
        const QString n = GetString(cone[i].lineStr, QStringLiteral("PtName="));
        if (!n.isEmpty())
            names << n;
    }
    EXPECT_TRUE(names.contains(QStringLiteral("LZ-1")));
    EXPECT_TRUE(names.contains(QStringLiteral("RZ-1")));
    EXPECT_EQ(GetString(cone[1].lineStr, QStringLiteral("Angle=")), QStringLiteral("90"));
    EXPECT_POINT(TQHJGWClass::GetBasePtOfQHJGWOLines(cone), (TUserDefPoint{0, 0}));
    // The toe of the left cone: a quarter ellipse from 3 along the foot to 2 across.
    const TOLines culvert = TQHJGWClass::GetQHJGWOlines({0, 0},
                                                        Args({{"LW=", N(3)},
                                                              {"RW=", N(3)},
                                                              {"HP=", N(1.5)},
                                                              {"VP=", N(1)},
                                                              {"ZH=", N(2)},
                                                              {"GW=", N(2)},
                                                              {"GJW=", N(1)},
                                                              {"GJL=", N(4)},
                                                              {"CL=", N(0.5)}}),
                                                        8);
    EXPECT_GT(culvert.size(), 100);
}

TEST(QHJGWGeometry, DefaultStructureIsACapWithStaggeredPilesAndAPier)
{
    const TOLines o = TQHJGWClass::GetInitialQHJGWOLines({5, 5});
    EXPECT_EQ(ExtractOlinesCircles(o).size(), 9);
    EXPECT_EQ(GetString(o[1].pageName, QStringLiteral("W=")), QStringLiteral("14.00000"));
    EXPECT_EQ(GetString(o[1].lineStr, QStringLiteral("CreateType=")), QStringLiteral("3"));
    const TUserDefRect box = TOlinesHelper::GetLimit(o);
    EXPECT_NEAR(box.Right - box.Left, 14, 1e-9);
    EXPECT_NEAR(box.Top - box.Bottom, 9.1, 1e-9);
    EXPECT_POINT(TQHJGWClass::GetBasePtOfQHJGWOLines(o), (TUserDefPoint{5, 5}));
}

TEST(QHJGWGeometry, IsForceReadsAsOneBoolean)
{
    EXPECT_TRUE(IsForceArgument(QString()));
    QString s;
    for (const auto& [text, value] : {std::pair{"-1", true}, {"1", true}, {"0", false}}) {
        Parse(s, QStringLiteral("IsForce="), QString::fromLatin1(text));
        EXPECT_EQ(IsForceArgument(s), value) << text;
    }
}

TEST(QHJGWGeometry, TopCapWithTwoPadPairs)
{
    const TOLines cap = TQHJGWClass::GetQHJGWOlines({0, 0},
                                                    Args({{"W1=", N(8)},
                                                          {"W2=", N(3)},
                                                          {"Mode=", N(3)},
                                                          {"A=", N(1)},
                                                          {"B1=", N(0.5)},
                                                          {"B2=", N(0.6)},
                                                          {"W3=", N(2)},
                                                          {"W4=", N(1)},
                                                          {"IsForce=", QStringLiteral("0")}}),
                                                    6);
    // A W1 × W2 rectangle, then two pairs of eight lines from cL + W4 on, A + W3 apart.
    ASSERT_EQ(cap.size(), 1 + 4 + 16);
    const TOLines outline{TLine(), cap[1], cap[2], cap[3], cap[4]};
    EXPECT_NEAR(GetArrangedClosedOlinesArea(outline), 24, 1e-9);
    const TOLines first(cap.begin() + 5, cap.begin() + 13), second(cap.begin() + 13, cap.end());
    const TUserDefRect a = TOlinesHelper::GetLimit(TOLines{TLine()} + first),
                       b = TOlinesHelper::GetLimit(TOLines{TLine()} + second);
    EXPECT_NEAR(a.Left, -4 + 1, 1e-9);
    EXPECT_NEAR(b.Left, -4 + 1 + 1 + 2, 1e-9);
    EXPECT_NEAR(a.Top, 0.6, 1e-9);
    EXPECT_NEAR(a.Bottom, -0.5, 1e-9);
}
