// Measured sections capped onto a tunnel range and a single tunnel section:
// each becomes the measured outline of a new single section, analysed for
// over- and under-break.
#include "SectionFixture.h"
#include "sections/DiMianDataP.h"
#include "tunnel/TunelSecP.h"
#include "tunnel/TunnelShapes.h"

#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <gtest/gtest.h>

namespace {

// Offsets and heights above the grade: both end on the walls of the
// chamfered rectangle (8 wide, 6 high, chamfers 1) at 2 above the invert.
// One survey runs 0.5 outside it all round, the other 0.5 inside.
const QList<QPointF> kOutside{{4, 2}, {4.5, 3}, {4.5, 5}, {3, 6.5}, {-3, 6.5}, {-4.5, 5}, {-4.5, 3}, {-4, 2}};
const QList<QPointF> kInside{{4, 2}, {3.5, 3}, {3.5, 5}, {3, 5.5}, {-3, 5.5}, {-3.5, 5}, {-3.5, 3}, {-4, 2}};
// The contour above 2: 8 × 4 less two chamfer triangles of 0.5.
constexpr double kContourAbove = 31;

// Survey rows (chainage, offset, height above the grade) of the points.
QStringList Rows(double k, const QList<QPointF>& pts)
{
    QStringList rows;
    for (const QPointF& p : pts)
        rows << QStringLiteral("%1,%2,%3").arg(k).arg(p.x()).arg(p.y());
    return rows;
}

// Shoelace area of the survey closed along its chord.
double Shoelace(const QList<QPointF>& pts)
{
    return tunnel_test::RingArea(QPolygonF(QVector<QPointF>(pts.begin(), pts.end())));
}

double Result(const TOLines& section, const char* key)
{
    TTunelSecSingle s;
    s.LoadFromOlines(section);
    const TOLines& m = s.ActualMeasurement();
    return m.size() > 1 ? GetDouble(m[1].pageName, QString::fromLatin1(key), -999) : -999;
}

} // namespace

TEST(TunnelCapping, MeasuredOutlinesOfARangeAndASingleSectionAreAnalysed)
{
    SectionPages pages(300, 300);
    ASSERT_DOUBLE_EQ(Shoelace(kOutside), 37.75);
    ASSERT_DOUBLE_EQ(Shoelace(kInside), 24.75);

    // A range from 100 to 200 and a single section at 250, both on the
    // chamfered rectangle with the base point in the middle of its invert.
    TTunelSecRange range(tunnel_test::ChamferedRectangle(), TOLinesSet{});
    range.SetBasePt({0, 0});
    range.SetStartK(QStringLiteral("100"));
    range.SetEndK(QStringLiteral("200"));
    TTunelSecSingle single(tunnel_test::ChamferedRectangle(), TOLinesSet{});
    single.SetBasePt({0, 0});
    single.SetK(QStringLiteral("250"));
    const TOLinesSet design{TOLines{}, range.SaveToOlines(), single.SaveToOlines()};

    // Measured at 90 (before the range), 150 (outside the contour) and 249.8
    // (inside it, within 0.5 of the single section).
    TDiMianData d;
    d.SetDataFormat(3);
    d.SetDMXData(Rows(90, kOutside) + Rows(150, kOutside) + Rows(249.8, kInside));
    QStringList log;
    d.SetLog(&log);
    const TOLinesSet out = d.DaiMao(design, 0.5, 1, false, 0);
    ASSERT_EQ(out.size() - 1, 2);

    TTunelSecSingle a, b;
    a.LoadFromOlines(out[1]);
    b.LoadFromOlines(out[2]);
    EXPECT_EQ(out[1][1].LineGroupUseType, kTunnelSectionKind);
    EXPECT_FALSE(GetBoolean(out[1][1].lineStr, QStringLiteral("IsMode="), true));
    EXPECT_EQ(a.K(), QStringLiteral("150"));
    EXPECT_NEAR(a.DesignH(), SectionPages::Grade(150), 1e-9);
    // The single section moves to the measured chainage.
    EXPECT_EQ(b.K(), QStringLiteral("249.8"));
    EXPECT_NEAR(b.DesignH(), SectionPages::Grade(249.8), 1e-9);

    // Areas between the survey and the contour, by hand.
    EXPECT_NEAR(Result(out[1], "SumAreaC="), Shoelace(kOutside) - kContourAbove, 1e-6);
    EXPECT_NEAR(Result(out[1], "SumAreaQ="), 0, 1e-6);
    EXPECT_NEAR(Result(out[1], "MaxVC="), 0.5, 1e-6);
    EXPECT_NEAR(Result(out[2], "SumAreaQ="), kContourAbove - Shoelace(kInside), 1e-6);
    EXPECT_NEAR(Result(out[2], "SumAreaC="), 0, 1e-6);

    const QString all = log.join(QLatin1Char('\n'));
    EXPECT_TRUE(all.contains(QStringLiteral("断面模板戴帽 起始里程 100 终止里程 200 ")));
    EXPECT_TRUE(all.contains(QStringLiteral("断面模板戴帽 当前里程 150 ")));
    EXPECT_TRUE(all.contains(QStringLiteral("单断面戴帽 断面里程 249.8 地面线平均里程 249.8 ")));
    EXPECT_TRUE(log[log.size() - 2].contains(QStringLiteral("共1个")));
    EXPECT_TRUE(log.last().endsWith(QStringLiteral("平均里程90 ")));

    // The first object asks for the primary support, which the range does not
    // define: it takes nothing and its measured section is left over.
    TOLinesSet secondary = design;
    Parse(secondary[1][1].lineStr, QStringLiteral("ProfileId="), QStringLiteral("1"));
    log.clear();
    const TOLinesSet none = d.DaiMao(secondary, 0.5, 1, false, 0);
    ASSERT_EQ(none.size() - 1, 1);
    EXPECT_NEAR(Result(none[1], "SumAreaQ="), kContourAbove - Shoelace(kInside), 1e-6);
    EXPECT_TRUE(log[log.size() - 3].contains(QStringLiteral("共2个")));
}

// A range capped with chainage rounding: the survey at 104.6 is taken by
// the range at its rounded station 100 but measured at 104.6, where its
// heights were taken; at 100 the grade is 0.046 lower and the over-break
// would grow by that strip.
TEST(TunnelCapping, ARoundedRangeSectionStandsAtTheMeasuredChainage)
{
    SectionPages pages(300, 300);
    TTunelSecRange range(tunnel_test::ChamferedRectangle(), TOLinesSet{});
    range.SetBasePt({0, 0});
    range.SetStartK(QStringLiteral("100"));
    range.SetEndK(QStringLiteral("200"));
    QStringList rows;
    for (const QPointF& p : kOutside)
        rows << QStringLiteral("104.6,%1,%2").arg(p.x()).arg(SectionPages::Grade(104.6) + p.y(), 0, 'f', 6);
    for (const bool rounded : {false, true}) {
        TDiMianData d;
        d.SetDataFormat(2);
        d.SetDMXData(rows);
        const TOLinesSet out = d.DaiMao({TOLines{}, range.SaveToOlines()}, 0.5, 1, rounded, 10);
        ASSERT_EQ(out.size() - 1, 1) << rounded;
        TTunelSecSingle s;
        s.LoadFromOlines(out[1]);
        EXPECT_NEAR(StrToFloat(s.K()), 104.6, 1e-6) << rounded;
        EXPECT_NEAR(s.DesignH(), SectionPages::Grade(104.6), 1e-9) << rounded;
        EXPECT_NEAR(Result(out[1], "SumAreaC="), Shoelace(kOutside) - kContourAbove, 1e-6) << rounded;
        EXPECT_NEAR(Result(out[1], "SumAreaQ="), 0, 1e-6) << rounded;
    }
}

TEST(TunnelCapping, ASingleSectionBeyondTheVerticalSectionStopsWithItsMessage)
{
    // The vertical section ends at 200.
    SectionPages pages(300, 200);
    TTunelSecSingle single(tunnel_test::ChamferedRectangle(), TOLinesSet{});
    single.SetK(QStringLiteral("250"));
    TDiMianData d;
    d.SetDataFormat(2);
    d.SetDMXData(Rows(250, kInside));
    try {
        d.DaiMao({TOLines{}, single.SaveToOlines()}, 0.5, 1, false, 0);
        ADD_FAILURE() << "no error";
    } catch (const TarvolaError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("桩号超出范围，纵断面高程计算失败"));
    }
}
