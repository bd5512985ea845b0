// Railway bridge layout on a fixture route: stake lines, work line and axes
// of abutments and piers, the eccentricity trial on straights and circles,
// and the packed result set read back by a reader of its own.
#include "BeamBodyFixture.h"

#include "templates/TieLuQiaoLiangBuZhi.h"

#include "alignment/RouteProject.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "persist/OlinesStream.h"
#include "project/PackedStream.h"

#include <QBuffer>
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

using namespace beambody;

namespace {

class Pages
{
public:
    explicit Pages(const TOLines& route)
    {
        const TOlinesSetSet pages{TOLinesSet(), TOLinesSet{TOLines(), route}};
        RouteProject::SetPagesProvider([pages] { return pages; });
    }
    ~Pages() { RouteProject::SetPagesProvider({}); }
};

struct Row
{
    int type;
    double dk;
    double e = 0;
    double ye = 0;
};

TOLines Records(std::initializer_list<Row> rows)
{
    TOLines o{TLine()};
    int n = 0;
    for (const Row& r : rows) {
        TLine l = GetLineFromTwoPoint({0, 0}, {1, 0});
        l.lsDeleted = true;
        l.tag1 = r.type;
        Parse(l.lineStr, QStringLiteral("DTName="), QString::number(n++) + QStringLiteral("#"));
        Parse(l.lineStr, QStringLiteral("DTLX="), TTLQLBuZhi::TypeText(r.type));
        Parse(l.lineStr, QStringLiteral("DK="), FloatToStr(r.dk));
        Put(l, "E=", r.e);
        Put(l, "YE=", r.ye);
        if (r.type == kQLAbutment) {
            Parse(l.lineStr, QStringLiteral("DK1="), FloatToStr(r.dk + 1));
            Put(l, "E1=", r.e);
            Put(l, "YE1=", r.ye);
        }
        o.append(l);
    }
    return o;
}

double FromCentre(const TUserDefPoint& p) { return std::hypot(p.X - kRadius, p.Y); }

} // namespace

TEST(TieLuQiaoLiangBuZhi, AbutmentPiersAbutmentOnACircle)
{
    Pages pages(CircleRoute());
    const TOLines rec = Records({{kQLAbutment, 100, 0.3, 0.2},
                                 {kQLPier, 133, 0.5, 0.2},
                                 {kQLPier, 166, 0.5, 0.2},
                                 {kQLAbutment, 199, 0.3, 0.2}});
    for (const bool hasYE : {false, true}) {
        int page = -1;
        TOLines stakes, work;
        const TOLines axes = TTLQLBuZhi::CaculateQLZongZhouOlines(rec, page, stakes, work, 12, hasYE);
        ASSERT_EQ(axes.size(), 5); // one axis per support
        ASSERT_EQ(stakes.size(), 7);
        ASSERT_EQ(work.size(), 6);
        // The curve turns right: work points lie |E| (+ |YE|) outside, away from the centre.
        EXPECT_NEAR(FromCentre(GetLineStartPoint(work[2])), kRadius + 0.3 + (hasYE ? 0.2 : 0), 1e-6);
        EXPECT_NEAR(FromCentre(GetLineStartPoint(work[3])), kRadius + 0.5 + (hasYE ? 0.2 : 0), 1e-6);
        EXPECT_EQ(axes[1].tag1, kQLAbutment);
        EXPECT_EQ(axes[4].tag1, kQLAbutment);
        EXPECT_EQ(GetLineStartPoint(axes[1]), GetLineStartPoint(work[1]));
        EXPECT_EQ(GetLineEndPoint(axes[4]), GetLineEndPoint(work[5]));
        for (int k : {2, 3}) {
            EXPECT_EQ(axes[k].tag1, kQLPier);
            EXPECT_NEAR(GetLineLength(axes[k]), 12, 1e-9);
            // Forward along the route: the end lies further round the curve.
            EXPECT_GT(std::atan2(GetLineEndPoint(axes[k]).Y, kRadius - GetLineEndPoint(axes[k]).X),
                      std::atan2(GetLineStartPoint(axes[k]).Y, kRadius - GetLineStartPoint(axes[k]).X));
        }
    }
    // Two abutments only: each takes its own work segment.
    int page = 0;
    TOLines stakes, work;
    const TOLines two = TTLQLBuZhi::CaculateQLZongZhouOlines(Records({{kQLAbutment, 100}, {kQLAbutment, 140}}), page,
                                                             stakes, work, 12, false);
    ASSERT_EQ(two.size(), 3);
    EXPECT_EQ(GetLineStartPoint(two[1]), GetLineStartPoint(work[1]));
    EXPECT_EQ(GetLineStartPoint(two[2]), GetLineStartPoint(work[3]));
}

TEST(TieLuQiaoLiangBuZhi, StraightAxesAreRadialAndOutsideChainagesStop)
{
    Pages pages(NorthRoute(500));
    int page = 0;
    TOLines stakes, work;
    const TOLines axes = TTLQLBuZhi::CaculateQLZongZhouOlines(
        Records({{kQLPier, 100, 1}, {kQLPier, 132, 1}, {kQLPier, 164, 1}}), page, stakes, work, 12, false);
    ASSERT_EQ(axes.size(), 4);
    for (int k = 1; k <= 3; ++k) {
        // Square to the radial line: along the route, pointing north.
        EXPECT_NEAR(GetLineEndPoint(axes[k]).X - GetLineStartPoint(axes[k]).X, 0, 1e-9);
        EXPECT_NEAR(GetLineEndPoint(axes[k]).Y - GetLineStartPoint(axes[k]).Y, 12, 1e-9);
    }
    EXPECT_EQ(ErrorOf([&] {
                  TTLQLBuZhi::CaculateQLZongZhouOlines(Records({{kQLPier, -5}, {kQLPier, 30}}), page, stakes, work, 12,
                                                       false);
              }),
              QStringLiteral("里程:-5，超出线路范围，不能计算！"));
    // An abutment's message names its chainage too.
    EXPECT_EQ(ErrorOf([&] {
                  TTLQLBuZhi::CaculateE(Records({{kQLPier, 10}, {kQLAbutment, 600}}), 1);
              }),
              QStringLiteral("里程:600，超出线路范围，不能计算！"));
    // The trial on a straight: every eccentricity 0.
    const TOLines chords = TTLQLBuZhi::CaculateE(Records({{kQLAbutment, 10}, {kQLPier, 40}, {kQLAbutment, 70}}), 1);
    ASSERT_EQ(chords.size(), 5);
    for (int k = 1; k <= 3; ++k)
        EXPECT_NEAR(GetDouble(chords[k].lineStr, QStringLiteral("CaculateE="), -1), 0, 1e-9);
    EXPECT_EQ(GetString(chords[4].lineStr, QStringLiteral("CaculateE=")), QString());
}

TEST(TieLuQiaoLiangBuZhi, TrialOnACircleIsHalfTheMidOrdinate)
{
    Pages pages(CircleRoute());
    // Exact: the radial line meets the chord moved f/2 outwards at
    // R(R - f/2)/(R - f) from the centre. The crossing of the chord's
    // perpendicular with the route is found to rounding, not to the route's
    // on-the-line tolerance (which left every value a micron high).
    const auto midOrdinate = [](double s) {
        const double c = 2 * kRadius * std::sin(s / (2 * kRadius));
        return kRadius - std::sqrt(kRadius * kRadius - c * c / 4);
    };
    const auto exactE = [&](double s) { return kRadius * (midOrdinate(s) / 2) / (kRadius - midOrdinate(s)); };
    for (const double s : {20.0, 33.0, 40.0}) {
        const double f = midOrdinate(s), exact = exactE(s);
        const TOLines chords = TTLQLBuZhi::CaculateE(
            Records({{kQLPier, 100}, {kQLPier, 100 + s}, {kQLPier, 100 + 2 * s}, {kQLPier, 100 + 3 * s}}), 1);
        ASSERT_EQ(chords.size(), 4);
        for (int k : {1, 2}) {
            const double e = GetDouble(chords[k].lineStr, QStringLiteral("CaculateE="), -1);
            EXPECT_NEAR(e, exact, 1e-9) << s;
            EXPECT_NEAR(e, f / 2, 1e-4) << s;
        }
    }
    // Main piers show 0; the piers beside them take their own side.
    const TOLines mains = TTLQLBuZhi::CaculateE(
        Records({{kQLPier, 100}, {kQLPier, 133}, {kQLMainPier, 166}, {kQLMainPier, 199}, {kQLPier, 232}}), 1);
    ASSERT_EQ(mains.size(), 5);
    EXPECT_EQ(GetString(mains[2].lineStr, QStringLiteral("CaculateE=")), QStringLiteral("0"));
    EXPECT_EQ(GetString(mains[3].lineStr, QStringLiteral("CaculateE=")), QStringLiteral("0"));
    EXPECT_NEAR(GetDouble(mains[1].lineStr, QStringLiteral("CaculateE="), -1), exactE(33), 1e-9);
}

TEST(TieLuQiaoLiangBuZhi, TrialOnWideCirclesIsHalfTheMidOrdinate)
{
    // Radii of 10 km and more: the first crossing of a chord's perpendicular
    // with the route lies about a millionth of the radius off, further than
    // a fixed acceptance of the refined one allowed.
    for (const double R : {10000.0, 20000.0, 50000.0}) {
        // One arc of radius R turning right from (0, 0) heading north, 1 km long.
        const double phi = 1000 / R;
        TLine arc = GetLineFromTwoPoint({0, 0}, {R - R * std::cos(phi), R * std::sin(phi)});
        arc.po = {R, 0};
        arc.r = -R;
        SetLineValue(arc, QStringLiteral("tcType="), 50);
        SetLineValue(arc, QStringLiteral("segCount="), 1);
        Pages pages(Route({arc}));
        for (int span = 20; span <= 52; ++span) {
            // Mid-ordinate f of the chord of an arc s long, and the distance
            // the radial line through a support runs from the route to the
            // chord moved f/2 outwards: R(f/2)/(R - f).
            const double s = span, f = 2 * R * std::pow(std::sin(s / (4 * R)), 2);
            const double exact = R * (f / 2) / (R - f);
            // Route points are reckoned from the circle's centre R away, to
            // a rounding of R x DBL_EPSILON (1.1e-11 m at 50 km): a millionth
            // of a micron, but more than 1e-9 of the shortest spans' E there.
            const double tolerance = std::max(1e-9 * exact, 2 * R * DBL_EPSILON);
            const TOLines chords = TTLQLBuZhi::CaculateE(
                Records({{kQLPier, 100}, {kQLPier, 100 + s}, {kQLPier, 100 + 2 * s}, {kQLPier, 100 + 3 * s}}), 1);
            ASSERT_EQ(chords.size(), 4);
            for (int k : {1, 2})
                EXPECT_NEAR(GetDouble(chords[k].lineStr, QStringLiteral("CaculateE="), -1), exact, tolerance)
                    << "R " << R << " span " << span << " chord " << k;
        }
    }
}

TEST(TieLuQiaoLiangBuZhi, PackedSetReadsBackAndDamageIsRefused)
{
    TOLinesSet set{TOLines(), CircleRoute(), Records({{kQLPier, 1}, {kQLAbutment, 2}})};
    const QByteArray packed = PackOlinesSet(set);
    // A reader of its own: the length word, then zlib.
    uint32_t n = 0;
    for (int i = 0; i < 4; ++i)
        n |= uint32_t(uint8_t(packed[i])) << (8 * i);
    QByteArray raw(qsizetype(n), '\0');
    uLongf len = n;
    ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(raw.data()), &len,
                         reinterpret_cast<const Bytef*>(packed.constData() + 4), uLong(packed.size() - 4)),
              Z_OK);
    ASSERT_EQ(len, n);
    QBuffer b(&raw);
    b.open(QIODevice::ReadOnly);
    TOLinesSet back;
    LoadOlinesSetFromStream(&b, back);
    ASSERT_EQ(back.size(), 3);
    EXPECT_EQ(back[2][2].lineStr, set[2][2].lineStr);
    TOLinesSet again;
    EXPECT_TRUE(UnpackOlinesSet(packed, again));
    EXPECT_EQ(again.size(), 3);
    for (const QByteArray& bad : {packed.left(packed.size() - 3), QByteArray("\xff\xff\xff\x7f", 4) + packed.mid(4),
                                  packed.left(4) + QByteArray(20, 'x'), QByteArray()}) {
        EXPECT_FALSE(UnpackOlinesSet(bad, again));
        EXPECT_TRUE(again.isEmpty());
    }
}
