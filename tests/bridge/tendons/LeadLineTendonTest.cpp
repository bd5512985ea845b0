// Tendons built from a lead line: the fillet at a corner against the circle
// geometry worked out here, corners that do not take their radius, the lead
// line a stored chain gives back (corner at the crossing of its lines) and
// the rebuild of that lead line giving the same chain.
#include "tendons/LeadLineTendon.h"

#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <QMap>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }

// Every key of a line with its value, and the name between angle brackets:
// what a line holds, whatever order its keys are written in.
QMap<QString, QString> KeyValues(const TLine& l)
{
    QMap<QString, QString> out;
    static const QRegularExpression key(QStringLiteral("([A-Za-z][A-Za-z0-9]*)="));
    const QString text = NumericText(l);
    for (auto it = key.globalMatch(text); it.hasNext();) {
        const QString k = it.next().captured(0);
        out[k] = QString::number(GetLineValue(l, k), 'g', 17);
    }
    const QString all = l.lineStr + l.pageName;
    const qsizetype a = all.indexOf(QLatin1Char('<')), b = all.indexOf(QLatin1Char('>'), a + 1);
    if (a >= 0 && b > a)
        out[QStringLiteral("<>")] = all.mid(a + 1, b - a - 1);
    return out;
}

void ExpectPoint(const TUserDefPoint& p, double x, double y, const char* what)
{
    EXPECT_NEAR(p.X, x, 1e-9) << what;
    EXPECT_NEAR(p.Y, y, 1e-9) << what;
}

QList<TUserDefPoint4> Points(std::initializer_list<std::array<double, 3>> xyr)
{
    QList<TUserDefPoint4> out;
    for (const auto& p : xyr)
        out.append({p[0], p[1], 0, p[2], 0});
    return out;
}

} // namespace

// (0, 0), (10, 2), (20, 0) with R 30: deflection Δ = 2·atan(2/10); the arc
// touches both lines T = R·tan(Δ/2) from the corner, its middle lies
// E = R(sec(Δ/2) − 1) below it and it is RΔ long.
TEST(LeadLineTendon, CornerFilletAgainstCircleGeometry)
{
    const TOLines chain = CreatePrestresedSteelBundleOlinesI(Points({{0, 0, 0}, {10, 2, 30}, {20, 0, 0}}));
    ASSERT_EQ(chain.size(), 4);
    EXPECT_FALSE(IsCurvedLine(chain[1]));
    ASSERT_TRUE(IsCurvedLine(chain[2]));
    EXPECT_FALSE(IsCurvedLine(chain[3]));
    EXPECT_EQ(Key(chain[1], "csCount="), 3);
    EXPECT_EQ(Key(chain[1], "LineCount="), 0);
    for (qsizetype i = 1; i < chain.size(); ++i)
        EXPECT_EQ(chain[i].LineGroupUseType, kTendonKind);

    const double R = 30, half = std::atan2(2.0, 10.0), delta = 2 * half;
    const double T = R * std::tan(half), E = R * (1 / std::cos(half) - 1);
    const double L = std::hypot(10.0, 2.0), ux = 10 / L, uy = 2 / L;
    ExpectPoint(GetLineStartPoint(chain[1]), 0, 0, "start");
    ExpectPoint(GetLineEndPoint(chain[1]), 10 - T * ux, 2 - T * uy, "first tangent point");
    ExpectPoint(GetLineStartPoint(chain[2]), 10 - T * ux, 2 - T * uy, "arc start");
    ExpectPoint(GetLineEndPoint(chain[2]), 10 + T * ux, 2 - T * uy, "arc end");
    ExpectPoint(GetLineStartPoint(chain[3]), 10 + T * ux, 2 - T * uy, "second tangent point");
    ExpectPoint(GetLineEndPoint(chain[3]), 20, 0, "end");
    // Centre below the corner on its bisector, R + E from it; tangent: the
    // radius to each tangent point is square to its line.
    ExpectPoint(chain[2].po, 10, 2 - (R + E), "centre");
    EXPECT_NEAR(std::fabs(chain[2].r), R, 1e-9);
    const TUserDefPoint a = GetLineStartPoint(chain[2]), b = GetLineEndPoint(chain[2]);
    EXPECT_NEAR((a.X - chain[2].po.X) * ux + (a.Y - chain[2].po.Y) * uy, 0, 1e-9);
    EXPECT_NEAR((b.X - chain[2].po.X) * ux - (b.Y - chain[2].po.Y) * uy, 0, 1e-9);
    EXPECT_NEAR(GetLineLength(chain[2]), R * delta, 1e-9);

    // Reopened: the corner is back at (10, 2), not at the arc's middle E below.
    const TOLines lead = GetTendonLeadLine(chain);
    ASSERT_EQ(lead.size(), 3);
    ExpectPoint(GetLineEndPoint(lead[1]), 10, 2, "rebuilt corner");
    ExpectPoint(GetLineStartPoint(lead[2]), 10, 2, "rebuilt corner");
    EXPECT_NEAR(Key(lead[1], "r2="), R, 1e-9);
    EXPECT_NEAR(Key(lead[2], "r1="), R, 1e-9);
    EXPECT_EQ(Key(lead[1], "LineCount="), 2);
    EXPECT_EQ(Key(lead[1], "csCount="), 0);
    const QList<TUserDefPoint4> turns = GetLeadLineTurnPoints(lead);
    ASSERT_EQ(turns.size(), 3);
    EXPECT_NEAR(turns[1].x, 10, 1e-9);
    EXPECT_NEAR(turns[1].y, 2, 1e-9);
    EXPECT_NEAR(turns[1].r, R, 1e-9);

    // Built again, the lead line gives the same chain, line by line.
    const TOLines again = BuildTendonChain(lead);
    ASSERT_EQ(again.size(), chain.size());
    for (qsizetype i = 1; i < chain.size(); ++i) {
        ExpectPoint(GetLineStartPoint(again[i]), GetLineStartPoint(chain[i]).X, GetLineStartPoint(chain[i]).Y, "again");
        ExpectPoint(GetLineEndPoint(again[i]), GetLineEndPoint(chain[i]).X, GetLineEndPoint(chain[i]).Y, "again");
        EXPECT_NEAR(again[i].r, chain[i].r, 1e-9);
        EXPECT_EQ(KeyValues(again[i]), KeyValues(chain[i])) << i;
    }
}

TEST(LeadLineTendon, SharpCornersAndRepeatedPoints)
{
    // Radius 0: two straight lines through the corner.
    const TOLines sharp = CreatePrestresedSteelBundleOlinesI(Points({{0, 0, 0}, {10, 2, 0}, {20, 0, 0}}));
    ASSERT_EQ(sharp.size(), 3);
    EXPECT_FALSE(IsCurvedLine(sharp[1]) || IsCurvedLine(sharp[2]));
    ExpectPoint(GetLineEndPoint(sharp[1]), 10, 2, "corner");
    EXPECT_EQ(Key(sharp[1], "csCount="), 2);
    // A repeated turning point is dropped.
    const TOLines once = CreatePrestresedSteelBundleOlinesI(Points({{0, 0, 0}, {10, 2, 30}, {20, 0, 0}}));
    const TOLines twice = CreatePrestresedSteelBundleOlinesI(Points({{0, 0, 0}, {10, 2, 30}, {10, 2, 30}, {20, 0, 0}}));
    ASSERT_EQ(twice.size(), once.size());
    for (qsizetype i = 1; i < once.size(); ++i)
        ExpectPoint(GetLineEndPoint(twice[i]), GetLineEndPoint(once[i]).X, GetLineEndPoint(once[i]).Y, "repeat");
    // All points equal: nothing, and no error.
    EXPECT_TRUE(CreatePrestresedSteelBundleOlinesI(Points({{1, 1, 0}, {1, 1, 5}, {1, 1, 0}})).isEmpty());
}

TEST(LeadLineTendon, RowsFromTheBasePoint)
{
    // (10, 0, 5), (10, 90, 0): (0, 0) → (10, 0) → (10, 10), corner radius 5;
    // the last row's radius is not used.
    for (double lastR : {0.0, 7.0}) {
        const QList<TLeadLineRow> rows{{10, 0, 5}, {10, 90, lastR}};
        bool rounded = false;
        const TOLines lead = GetLeaderLineOfRows(rows, {0, 0}, rounded);
        EXPECT_TRUE(rounded);
        ASSERT_EQ(lead.size(), 3);
        ExpectPoint(GetLineEndPoint(lead[1]), 10, 0, "corner");
        ExpectPoint(GetLineEndPoint(lead[2]), 10, 10, "end");
        EXPECT_EQ(Key(lead[2], "r2="), 0);
        const TOLines chain = CreatePrestresedSteelBundleOlinesIII(rows, {0, 0});
        ASSERT_EQ(chain.size(), 4);
        ExpectPoint(GetLineEndPoint(chain[1]), 5, 0, "tangent point");
        ExpectPoint(GetLineEndPoint(chain[2]), 10, 5, "tangent point");
        ExpectPoint(chain[2].po, 5, 5, "centre");
        EXPECT_NEAR(std::fabs(chain[2].r), 5, 1e-9);
    }
    // A zero-length row moves nothing.
    const TOLines skipped = CreatePrestresedSteelBundleOlinesIII({{10, 0, 5}, {0, 45, 3}, {10, 90, 0}}, {0, 0});
    ASSERT_EQ(skipped.size(), 4);
    ExpectPoint(GetLineEndPoint(skipped[3]), 10, 10, "end");
}

// Corners whose arcs do not fit are reported instead of being shrunk or
// left out, and nothing is built.
TEST(LeadLineTendon, RadiusThatDoesNotFitIsReported)
{
    const struct
    {
        QList<TUserDefPoint4> points;
        const char* line;
    } cases[] = {
        // T = 100·tan(Δ/2) = 20 on lines 10.2 long.
        {Points({{0, 0, 0}, {10, 2, 100}, {20, 0, 0}}), "第1段导线"},
        // Two quarter turns of R 5 on a middle line 2 long: 5 + 5 > 2.
        {Points({{0, 0, 0}, {10, 0, 5}, {10, 2, 5}, {20, 2, 0}}), "第2段导线"},
        // Tangent points meeting exactly leave no line between the arcs.
        {Points({{0, 0, 0}, {10, 0, 1}, {10, 2, 1}, {20, 2, 0}}), "第2段导线"},
        // A corner that folds back cannot be rounded.
        {Points({{0, 0, 0}, {10, 0, 1}, {0, 0, 0}}), "折回"},
    };
    for (const auto& c : cases) {
        try {
            CreatePrestresedSteelBundleOlinesI(c.points);
            ADD_FAILURE() << c.line;
        } catch (const TarvolaError& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.line))) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QStringLiteral("操作失败"))) << c.line;
        }
    }
    // Just fitting: two quarter turns of R 0.99 on the line 2 long.
    EXPECT_EQ(CreatePrestresedSteelBundleOlinesI(Points({{0, 0, 0}, {10, 0, 0.99}, {10, 2, 0.99}, {20, 2, 0}})).size(),
              6);
}

TEST(LeadLineTendon, ListedAngles)
{
    const double cases[][2] = {{300, -60}, {270, 270}, {271, -89}, {0, 0}, {360, 0}, {-30, -30}, {180, 180}};
    for (const auto& c : cases)
        EXPECT_NEAR(ListedLeadLineAngle(c[0]), c[1], 1e-12) << c[0];
    // A lead line pointing down-left at 300 degrees is listed at -60.
    const double a = 300 * std::numbers::pi / 180;
    const TOLines lead{TLine(), GetLineFromTwoPoint({0, 0}, {5 * std::cos(a), 5 * std::sin(a)})};
    const QList<TLeadLineRow> rows = GetLeadLineRows(lead);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_NEAR(rows[0].angle, -60, 1e-9);
    EXPECT_NEAR(rows[0].L, 5, 1e-12);
}

// Several corners, two arcs in a row among them: the lead line a chain
// gives back has the designed turning points and builds the same chain.
TEST(LeadLineTendon, ChainsOfSeveralCornersRoundTrip)
{
    const QList<QList<TUserDefPoint4>> cases = {
        Points({{0, 0, 0}, {10, 0, 3}, {15, 3, 3}, {25, 3, 0}}),
        Points({{0, 0, 0}, {8, -1.5, 10}, {16, 0.5, 25}, {30, 0.5, 10}, {36, -2, 0}}),
        Points({{0, 0, 0}, {6, 2, 0}, {12, 0, 4}, {20, 1, 0}}),
    };
    for (const QList<TUserDefPoint4>& pts : cases) {
        const TOLines chain = CreatePrestresedSteelBundleOlinesI(pts);
        const QList<TUserDefPoint4> turns = GetLeadLineTurnPoints(GetTendonLeadLine(chain));
        ASSERT_EQ(turns.size(), pts.size());
        for (qsizetype i = 0; i < pts.size(); ++i) {
            EXPECT_NEAR(turns[i].x, pts[i].x, 1e-9) << i;
            EXPECT_NEAR(turns[i].y, pts[i].y, 1e-9) << i;
            EXPECT_NEAR(turns[i].r, pts[i].r, 1e-9) << i;
        }
        const TOLines again = BuildTendonChain(GetTendonLeadLine(chain));
        ASSERT_EQ(again.size(), chain.size());
        for (qsizetype i = 1; i < chain.size(); ++i) {
            ExpectPoint(GetLineEndPoint(again[i]), GetLineEndPoint(chain[i]).X, GetLineEndPoint(chain[i]).Y, "again");
            EXPECT_EQ(KeyValues(again[i]), KeyValues(chain[i])) << i;
        }
    }
}
