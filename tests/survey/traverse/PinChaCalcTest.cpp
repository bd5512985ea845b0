#include "traverse/PinChaCalc.h"
#include "traverse/TraverseCalcTables.h"
#include "LongLineText.h"
#include "PrintQString.h"

#include "records/NumberText.h"
#include "records/TarvolaError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// Survey X (north) and Y (east) of station j (1-based) of an adjusted
// connecting or closed traverse: the start of line j + 1.
QPointF Station(const TPinChaResult& r, int j)
{
    const TLine& l = r.pinChaOlines[j + 1];
    return {l.Points[0].Y, l.Points[0].X};
}

struct ConnectingCase
{
    int example;
    double f, v, fx, fy, fD;
    QPointF st2, st3;
};

// Reference values computed independently by textbook azimuth propagation.
const ConnectingCase kConnecting[] = {
    {0, -10.00, 1.11, 0.1415, -0.2206, 0.2621, {71773.1021, 59554.8922}, {71784.7622, 59034.1087}},
    {1, -24.00, 4.80, -0.0972, -0.0737, 0.1220, {2019.1537, 8853.9286}, {2003.3574, 9092.8799}},
    {2, -8.98, 0.69, -0.0249, 0.0207, 0.0324, {994152.4225, 459838.4383}, {994326.2282, 460016.3480}},
    {3, 8.90, -1.78, -0.0110, -0.0103, 0.0151, {8488.0338, 3129.1552}, {8398.5004, 3255.2526}},
    {4, 2.00, -0.29, 0.0045, -0.0063, 0.0078, {738705.5871, 764436.8852}, {737599.0493, 765009.8203}},
};

} // namespace

TEST(PinChaCalc, ConnectingExamplesReproduceHandComputation)
{
    for (const ConnectingCase& c : kConnecting) {
        SCOPED_TRACE(c.example);
        const TPinChaInput in = ConnectingTraverseExample(c.example).input;
        const TPinChaResult r = AdjustConnectingTraverse(in);
        const int n = in.count();
        EXPECT_DOUBLE_EQ(r.jsResult[1], c.f);
        // Equal shares to the hundredth, the hundredths left over spread so
        // that the corrections take out the misclosure exactly.
        double sumV = 0;
        for (int i = 1; i <= n; ++i) {
            EXPECT_NEAR(r.pinChaAlfa[i], c.v, 0.01 + 1e-9);
            sumV += r.pinChaAlfa[i];
        }
        EXPECT_EQ(std::llround(sumV * 100), std::llround((in.rightAngles ? 1 : -1) * c.f * 100));
        // The hand figures spread equal corrections; with the left-over
        // hundredths and the increments closed in shown units the misclosure
        // moves by up to 0.2 mm and the stations by one unit of the last digit.
        EXPECT_NEAR(r.fx, c.fx, 3e-4);
        EXPECT_NEAR(r.fy, c.fy, 3e-4);
        EXPECT_NEAR(r.jsResult[8], c.fD, 3e-4);
        EXPECT_NEAR(Station(r, 2).x(), c.st2.x(), 1e-4 + 1e-6);
        EXPECT_NEAR(Station(r, 2).y(), c.st2.y(), 1e-4 + 1e-6);
        EXPECT_NEAR(Station(r, 3).x(), c.st3.x(), 1e-4 + 1e-6);
        EXPECT_NEAR(Station(r, 3).y(), c.st3.y(), 1e-4 + 1e-6);
        // Station n is C; the traverse has the start side, n - 1 sides and the end side.
        EXPECT_EQ(High(r.pinChaOlines), n + 1);
        EXPECT_DOUBLE_EQ(Station(r, n).x(), in.CX.toDouble());
        EXPECT_DOUBLE_EQ(Station(r, n).y(), in.CY.toDouble());
        // The corrections of the sides add up to the misclosure.
        double se = 0, sn = 0;
        for (int i = 1; i < n; ++i) {
            se += r.dxArray[i];
            sn += r.dyArray[i];
        }
        EXPECT_NEAR(se, -r.fy, 1e-3);
        EXPECT_NEAR(sn, -r.fx, 1e-3);
        // The corrected increments as shown (4 decimals) add up to C − A
        // exactly (drawing x is the survey Y).
        long long ce = 0, cn = 0;
        for (int i = 1; i < n; ++i) {
            ce += std::llround(r.LineDxArray[i] * 1e4) + std::llround(r.dxArray[i] * 1e4);
            cn += std::llround(r.LineDyArray[i] * 1e4) + std::llround(r.dyArray[i] * 1e4);
        }
        EXPECT_EQ(ce, std::llround((in.CY.toDouble() - in.AY.toDouble()) * 1e4));
        EXPECT_EQ(cn, std::llround((in.CX.toDouble() - in.AX.toDouble()) * 1e4));
    }
}

TEST(PinChaCalc, ConnectingSummaryUsesGradeAndCount)
{
    TPinChaInput in = ConnectingTraverseExample(0).input; // n = 9
    in.gradeIndex = 1;                                    // 二级: k = 16
    const TPinChaResult r = AdjustConnectingTraverse(in);
    EXPECT_EQ(r.jsResult[2], 48);
    EXPECT_EQ(r.jsResult[4], 2400);
    EXPECT_EQ(r.jsResult[9], 10000);
    EXPECT_EQ(r.name, QStringLiteral("(导线等级：二级)"));
    EXPECT_DOUBLE_EQ(r.jsResult[3], 4850.638);
    EXPECT_DOUBLE_EQ(r.lenArray[9], 200); // an end side given by its azimuth is 200 m long
}

TEST(PinChaCalc, RightAnglesFlipConnectingCorrectionButGiveSameStations)
{
    const TPinChaInput left = ConnectingTraverseExample(3).input;
    TPinChaInput right = left;
    right.rightAngles = true;
    for (TPinChaRow& row : right.rows) {
        const double deg =
            360 - (row.angle.section(':', 0, 0).toDouble() + row.angle.section(':', 1, 1).toDouble() / 60 +
                   row.angle.section(':', 2, 2).toDouble() / 3600);
        const int d = int(deg);
        const int m = int(std::round((deg - d) * 60 * 3600)) / 3600;
        const int s = int(std::round((deg - d) * 3600)) - m * 60;
        row.angle = QStringLiteral("%1:%2:%3").arg(d).arg(m).arg(s);
    }
    const TPinChaResult a = AdjustConnectingTraverse(left);
    const TPinChaResult b = AdjustConnectingTraverse(right);
    EXPECT_DOUBLE_EQ(b.pinChaAlfa[1], -a.pinChaAlfa[1]);
    for (int j = 1; j <= left.count(); ++j) {
        EXPECT_NEAR(Station(a, j).x(), Station(b, j).x(), 1e-6);
        EXPECT_NEAR(Station(a, j).y(), Station(b, j).y(), 1e-6);
    }
}

TEST(PinChaCalc, ClosedExampleCorrectsPolygonAnglesOnly)
{
    TPinChaInput in = ClosedTraverseExample().input;
    const TPinChaResult r = AdjustClosedTraverse(in);
    EXPECT_DOUBLE_EQ(r.jsResult[1], 8.00);
    EXPECT_EQ(r.pinChaAlfa[1], 0);
    // f = +8″ over 9 angles: −0.89″ eight times and −0.88″ once, at the angle
    // between the shortest sides, so that Σv = −8.00″ exactly (not −8.01″).
    int shortest = 2;
    auto sides = [&](int i) { return r.lenArray[i - 1] + r.lenArray[i == 10 ? 1 : i]; };
    for (int i = 3; i <= 10; ++i)
        if (sides(i) < sides(shortest))
            shortest = i;
    double sumV = 0;
    for (int i = 2; i <= 10; ++i) {
        EXPECT_DOUBLE_EQ(r.pinChaAlfa[i], i == shortest ? -0.88 : -0.89) << i;
        sumV += r.pinChaAlfa[i];
    }
    EXPECT_EQ(std::llround(sumV * 100), -800);
    // The corrected increments as shown close the polygon exactly.
    long long ce = 0, cn = 0;
    for (int i = 1; i < 10; ++i) {
        ce += std::llround(r.LineDxArray[i] * 1e4) + std::llround(r.dxArray[i] * 1e4);
        cn += std::llround(r.LineDyArray[i] * 1e4) + std::llround(r.dyArray[i] * 1e4);
    }
    EXPECT_EQ(ce, 0);
    EXPECT_EQ(cn, 0);
    EXPECT_NEAR(r.fx, 0.0105, 1e-4); // moved by the left-over hundredth
    EXPECT_NEAR(r.fy, -0.0065, 1e-4);
    EXPECT_DOUBLE_EQ(r.jsResult[3], 2620.058);
    EXPECT_NEAR(Station(r, 2).x(), 42566.2460, 1e-4);
    EXPECT_NEAR(Station(r, 2).y(), 54024.7206, 1e-4);
    EXPECT_NEAR(Station(r, 3).x(), 42719.1664, 1e-4);
    // The closing station falls on A; the 200 m side after it starts there.
    EXPECT_DOUBLE_EQ(Station(r, 10).x(), 42634.739);
    EXPECT_EQ(High(r.pinChaOlines), 11);
    EXPECT_DOUBLE_EQ(r.lenArray[10], 200);
    // Right angles do not flip the closed traverse's correction.
    in.rightAngles = true;
    EXPECT_DOUBLE_EQ(AdjustClosedTraverse(in).pinChaAlfa[shortest], -0.88);
}

// A closed traverse typed in right angles reads every row, the connection
// angle of row 1 included, as a right angle. Textbook square: B->A bears
// 45°, the square A(1000, 1000) -> (1000, 1100) -> (900, 1100) -> (900, 1000)
// -> A runs clockwise, so its right angles are the interior 90°; the
// connection angle at A from B to the first station is 45° + 180° − 90° =
// 135° to the right. The polygon angles carry +2″ each (f = 8″), which the
// adjustment takes out, so the stations are exact.
TEST(PinChaCalc, ClosedTraverseInRightAnglesReadsEveryRowAsRight)
{
    TPinChaInput in;
    in.kind = pcClosed;
    in.rightAngles = true;
    in.AX = QStringLiteral("1000"), in.AY = QStringLiteral("1000");
    const double b = 100 / std::sqrt(2.0);
    in.BX = QString::number(1000 - b, 'f', 10), in.BY = QString::number(1000 - b, 'f', 10);
    const QStringList angles{"135:00:00", "90:00:02", "90:00:02", "90:00:02", "90:00:02"};
    const QStringList lengths{"100", "100", "100", "100", ""};
    const QStringList names{"A", "1", "2", "3", "A"};
    for (int i = 0; i < 5; ++i)
        in.rows.append({names[i], angles[i], lengths[i]});
    const TPinChaResult r = AdjustClosedTraverse(in);
    EXPECT_DOUBLE_EQ(r.jsResult[1], 8.00);
    const QPointF expected[] = {{1000, 1000}, {1000, 1100}, {900, 1100}, {900, 1000}, {1000, 1000}};
    for (int j = 1; j <= 5; ++j) {
        EXPECT_NEAR(Station(r, j).x(), expected[j - 1].x(), 1e-4) << j;
        EXPECT_NEAR(Station(r, j).y(), expected[j - 1].y(), 1e-4) << j;
    }
    EXPECT_NEAR(r.fD, 0, 1e-4);

    // The worked example in left angles, mirrored east to west, has the same
    // angles as right angles (row 1 too) and mirrored stations.
    const TPinChaInput left = ClosedTraverseExample().input;
    TPinChaInput mirrored = left;
    mirrored.rightAngles = true;
    mirrored.AY = QString::number(-left.AY.toDouble(), 'f', 3);
    mirrored.BY = QString::number(-left.BY.toDouble(), 'f', 3);
    const TPinChaResult a = AdjustClosedTraverse(left), m = AdjustClosedTraverse(mirrored);
    for (int j = 1; j <= 10; ++j) {
        EXPECT_NEAR(Station(m, j).x(), Station(a, j).x(), 1e-4) << j;
        EXPECT_NEAR(Station(m, j).y(), -Station(a, j).y(), 1e-4) << j;
    }
}

TEST(PinChaCalc, OpenAndNonOrientedExamples)
{
    const TPinChaResult open = AdjustOpenTraverse(OpenTraverseExample().input);
    ASSERT_EQ(High(open.copyLeaderOlines), 6);
    const TLine& last = open.copyLeaderOlines[6];
    EXPECT_NEAR(last.Points[1].Y, 2166.6428, 1e-4);
    EXPECT_NEAR(last.Points[1].X, 1757.4206, 1e-4);
    EXPECT_NEAR(open.copyLeaderOlines[2].Points[1].Y, 2299.7810, 1e-4);
    EXPECT_LT(open.alfaArray[1], 0); // left angles are turned negative

    const TPinChaInput in = NonOrientedTraverseExample().input;
    const TPinChaResult r = AdjustNonOrientedTraverse(in);
    EXPECT_NEAR(r.fx, -0.0954, 5e-5);
    EXPECT_NEAR(r.fy, 0.1516, 5e-5);
    const double expected[4][2] = {
        {2299.8104, 1303.8004}, {2186.2651, 1383.9763}, {2192.4357, 1556.4013}, {2179.7305, 1655.6394}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(r.pinChaOlines[i + 1].Points[1].Y, expected[i][0], 1e-4);
        EXPECT_NEAR(r.pinChaOlines[i + 1].Points[1].X, expected[i][1], 1e-4);
    }
    // Ends exactly on C; the first row's angle is never read.
    EXPECT_DOUBLE_EQ(r.pinChaOlines[5].Points[1].Y, 2166.74);
    EXPECT_DOUBLE_EQ(r.pinChaOlines[5].Points[1].X, 1757.27);
    TPinChaInput junk = in;
    junk.rows[0].angle = QStringLiteral("not an angle");
    EXPECT_NO_THROW(AdjustNonOrientedTraverse(junk));
}

TEST(PinChaCalc, MisclosureSecondsAreCutAndReduced)
{
    const double sec = M_PI / 648000;
    const struct
    {
        double f;
        double expected;
    } cases[] = {
        {12.349 * sec, 12.34},
        {-0.005 * sec, 0},
        {59.99 * sec, 60},
        {10 * sec, 10},
        // Float noise just below a whole hundredth counts as it (within 1e-6″);
        // a real shortfall is still cut.
        {(10 - 1e-9) * sec, 10},
        {-(10 - 1e-9) * sec, -10},
        {(10 - 2e-6) * sec, 9.99},
        {-(3600 + 10) * sec, -3610},
        // Computed end azimuth 359°59'55" against a known 0°00'05".
        {(1296000 - 5 - 5) * sec, -10},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(MisclosureSeconds(c.f), c.expected) << c.f / sec;
}

TEST(PinChaCalc, InputThatCannotBeAdjustedIsRefused)
{
    const auto connecting = [] { return ConnectingTraverseExample(3).input; };
    struct Case
    {
        const char* what;
        TPinChaInput in;
        QString message;
    };
    QList<Case> cases;
    {
        TPinChaInput in = connecting();
        in.rows = in.rows.mid(0, 1);
        cases.append({"single row", in, QStringLiteral("附合导线至少需要2个观测角")});
    }
    {
        TPinChaInput in = connecting();
        in.rows[2].length = QStringLiteral("0");
        cases.append({"zero side", in, QStringLiteral("第3行边长必须大于0")});
    }
    {
        TPinChaInput in = connecting();
        in.BX = in.AX, in.BY = in.AY;
        cases.append({"B on A", in, QStringLiteral("已知点B与A重合")});
    }
    {
        TPinChaInput in = ClosedTraverseExample().input;
        in.rows = in.rows.mid(0, 3);
        cases.append({"closed too short", in, QStringLiteral("闭合导线至少需要4个观测角")});
    }
    {
        TPinChaInput in = NonOrientedTraverseExample().input;
        in.CX = in.AX, in.CY = in.AY;
        cases.append({"C on A", in, QStringLiteral("已知点A与C重合")});
    }
    {
        TPinChaInput in = OpenTraverseExample().input;
        in.rows[4].length = QStringLiteral("-3");
        cases.append({"negative side", in, QStringLiteral("第5行边长必须大于0")});
    }
    {
        TPinChaInput in = connecting();
        in.kind = 7;
        cases.append({"unknown kind", in, QStringLiteral("未知的导线类型")});
    }
    for (const Case& c : cases) {
        try {
            AdjustTraverse(c.in);
            ADD_FAILURE() << c.what;
        } catch (const TarvolaError& e) {
            EXPECT_TRUE(e.message().contains(c.message)) << c.what << ": " << e.what();
        }
    }
    TPinChaInput bad = connecting();
    bad.rows[1].length = QStringLiteral("12,5x");
    EXPECT_THROW(AdjustTraverse(bad), EConvertError);
    bad.rows[1].length.clear();
    EXPECT_THROW(AdjustTraverse(bad), EConvertError);
}

TEST(PinChaCalc, GradeStandardQuery)
{
    const QStringList lines = GradeStandardQueryLines(6);
    EXPECT_EQ(lines, (QStringList{"GB50026-2007工程测量规范", "", "导线等级：国家三等", "允许附合导线长度(m):14000",
                                  "平均边长(m):3000", "测距相对中误差:1/150000", "测角中误差:1.8",
                                  "导线全长相对中误差:1/55000", "角度闭合中误差:3.6*sqrt(n)"}));
    double v[6] = {-1, -1, -1, -1, -1, -1};
    GetTechnologyStandard(9, v[0], v[1], v[2], v[3], v[4], v[5]);
    EXPECT_EQ(v[0], -1); // unknown grades leave the values alone
    double a[6], b[6];
    GetTechnologyStandard(4, a[0], a[1], a[2], a[3], a[4], a[5]);
    GetTechnologyStandard(6, b[0], b[1], b[2], b[3], b[4], b[5]);
    EXPECT_NE(a[0], b[0]);
    EXPECT_NE(a[1], b[1]);
    for (int i = 2; i < 6; ++i)
        EXPECT_EQ(a[i], b[i]);
    EXPECT_EQ(GetDengjiName(8), QStringLiteral("导线等级：国家四等"));
    EXPECT_EQ(GetDengjiName(0), QString());
}

TEST(PinChaCalc, ConnectingReportStatesTheComparisonTruthfully)
{
    TPinChaInput in = ConnectingTraverseExample(1).input; // f" = -24, 1/K = 5755.6, L = 702.2
    in.gradeIndex = 3;                                    // 图根1:500: 60*sqrt(5) = 134.2, T = 2000, maxL 500
    QStringList rep = ConnectingTraverseReport(in, AdjustConnectingTraverse(in));
    EXPECT_EQ(rep[2], QStringLiteral("导线等级：图根1/500"));
    EXPECT_EQ(rep[5], QStringLiteral("角度闭合差fb=-24  <允许闭合差fb容=134.2"));
    EXPECT_EQ(rep[7], QStringLiteral("导线总长L=702.2m"));
    EXPECT_EQ(rep[15], QStringLiteral("导线全长相对闭合差:1/5755.6  <闭合差允许值:1/2000"));
    EXPECT_EQ(rep[17], QStringLiteral("精度评定：不满足图根1/500导线精度要求（导线总长超过允许长度500m）"));
    EXPECT_TRUE(rep.contains(QStringLiteral("B1=67:54:44                 调整角=4.8\"")));
    EXPECT_TRUE(rep.contains(QStringLiteral("第1边长=161.01m   dx=0.0223m   dy=0.0169m")));
    EXPECT_TRUE(rep.contains(QStringLiteral("C,2115.73,9255.58")));
    EXPECT_EQ(rep.last(), QStringLiteral("第6边：   24:25:22"));

    in.gradeIndex = 6; // 三等: 3.6*sqrt(5) = 8, T = 55000
    rep = ConnectingTraverseReport(in, AdjustConnectingTraverse(in));
    EXPECT_EQ(rep[5], QStringLiteral("角度闭合差fb=-24  >允许闭合差fb容=8"));
    EXPECT_EQ(rep[15], QStringLiteral("导线全长相对闭合差:1/5755.6  >闭合差允许值:1/55000"));
    EXPECT_TRUE(rep[17].startsWith(
        QStringLiteral("精度评定：不满足国家三等导线精度要求（角度闭合差超限；导线全长相对闭合差超限")));

    in.gradeIndex = 4; // 图根1:1000 passes everything
    rep = ConnectingTraverseReport(in, AdjustConnectingTraverse(in));
    EXPECT_EQ(rep[17], QStringLiteral("精度评定：满足图根1/1000导线精度要求"));
}

// The report and the calculation table of one closed traverse give its
// misclosures as one figure (4 decimals), not 0.011 in one and 0.0104 in the other.
TEST(PinChaCalc, ClosedReportAndTableShowOneMisclosure)
{
    const TPinChaInput in = ClosedTraverseExample().input;
    const TPinChaResult r = AdjustClosedTraverse(in);
    const QStringList rep = ClosedTraverseReport(in, r);
    QString table;
    for (const TTraverseCheckLine& l : TraverseCheckLines(r.jsResult))
        if (l.Text.startsWith(QStringLiteral("3、")))
            table = l.Text;
    const auto figure = [](const QString& text, const QString& key) {
        const qsizetype at = text.indexOf(key);
        if (at < 0)
            return QString();
        const QString rest = text.mid(at + key.size());
        return rest.left(rest.indexOf(QLatin1Char('m')));
    };
    for (const char* key : {"fx=", "fy=", "fD="}) {
        QString reported;
        for (const QString& line : rep)
            if (reported.isEmpty())
                reported = figure(line, QString::fromLatin1(key));
        EXPECT_FALSE(reported.isEmpty()) << key;
        EXPECT_EQ(reported, figure(table, QString::fromLatin1(key))) << key;
    }
    // The misclosure fD and K are computed from, to 0.1 mm.
    EXPECT_NEAR(figure(table, QStringLiteral("fx=")).toDouble(), r.fx, 0.5e-4 + 1e-9);
}

// The report prints one misclosure: its fx and fy, rounded, are those whose
// length is fD and whose ratio to the total length is K (connecting and
// closed traverses alike).
TEST(PinChaCalc, ReportedMisclosuresAreTheOnesOfFdAndK)
{
    const auto figure = [](const QStringList& rep, const QString& key) {
        for (const QString& line : rep)
            if (const qsizetype at = line.indexOf(key); at >= 0) {
                const QString rest = line.mid(at + key.size());
                return rest.left(rest.indexOf(QLatin1Char('m'))).toDouble();
            }
        ADD_FAILURE() << key.toStdString();
        return 0.0;
    };
    QList<std::pair<TPinChaResult, QStringList>> runs;
    for (int example = 0; example < 5; ++example) {
        const TPinChaInput in = ConnectingTraverseExample(example).input;
        const TPinChaResult r = AdjustConnectingTraverse(in);
        runs.append({r, ConnectingTraverseReport(in, r)});
    }
    const TPinChaInput closed = ClosedTraverseExample().input;
    const TPinChaResult rc = AdjustClosedTraverse(closed);
    runs.append({rc, ClosedTraverseReport(closed, rc)});
    for (const auto& [r, rep] : runs) {
        SCOPED_TRACE(rep.join(u'\n').toStdString());
        const double fx = figure(rep, QStringLiteral("fx=")), fy = figure(rep, QStringLiteral("fy="));
        const double fD = figure(rep, QStringLiteral("fD=")), L = figure(rep, QStringLiteral("L="));
        // Each figure is within half a unit of the last digit of the true
        // value, so fD differs from the length of (fx, fy) by at most that.
        EXPECT_NEAR(fD, std::hypot(fx, fy), 1e-4 + 1e-9);
        EXPECT_NEAR(fx, r.fx, 0.5e-4 + 1e-9);
        EXPECT_NEAR(fy, r.fy, 0.5e-4 + 1e-9);
        EXPECT_NEAR(fD, r.K * L, 0.5e-4 + 1e-6);
    }
}

TEST(PinChaCalc, ClosedAndNonOrientedReports)
{
    TPinChaInput in = ClosedTraverseExample().input;
    in.gradeIndex = 7;
    QStringList rep = ClosedTraverseReport(in, AdjustClosedTraverse(in));
    EXPECT_EQ(rep[2], QStringLiteral("选择导线等级:四等"));
    EXPECT_EQ(rep[5], QStringLiteral("角度闭合差fb=8  <允许闭合差fb容=15.8"));
    EXPECT_TRUE(rep.contains(QStringLiteral("B1=228:57:21                 调整角=0\"")));
    EXPECT_TRUE(rep.contains(QStringLiteral("第2点    X=42634.739m    Y=53725.352m")));
    EXPECT_TRUE(rep.contains(QStringLiteral("第11点    X=42634.739m    Y=53725.352m")));
    EXPECT_TRUE(rep.last().startsWith(QStringLiteral("第11边：")));

    in = NonOrientedTraverseExample().input;
    rep = NonOrientedTraverseReport(in, AdjustNonOrientedTraverse(in));
    EXPECT_EQ(rep[2], QStringLiteral("选择导线等级:一级"));
    EXPECT_EQ(rep[13], QStringLiteral("导线全长相对闭合差:1/4130.2  >闭合差允许值:1/15000"));
    EXPECT_TRUE(rep[15].startsWith(QStringLiteral("精度评定：不满足")));
    EXPECT_TRUE(rep.contains(QStringLiteral("B1=-167:45:36")));
    EXPECT_TRUE(rep.contains(QStringLiteral("第6点    X=2166.74m    Y=1757.27m")));
}

// Every cell a computation reads is checked first, and the message names the
// field and the row; cells the kind does not read are not required.
TEST(PinChaCalc, EmptyOrMalformedCellsAreRefusedByFieldAndRow)
{
    struct Case
    {
        const char* what;
        TPinChaInput in;
        QString message; // empty: accepted
    };
    const auto with = [](TPinChaInput in, const std::function<void(TPinChaInput&)>& change) {
        change(in);
        return in;
    };
    const TPinChaInput connecting = ConnectingTraverseExample(3).input; // coordinates
    const TPinChaInput azimuths = ConnectingTraverseExample(0).input;
    const TPinChaInput closed = ClosedTraverseExample().input;
    const TPinChaInput open = OpenTraverseExample().input;
    const TPinChaInput nonOriented = NonOrientedTraverseExample().input;
    const Case cases[] = {
        {"empty angle", with(connecting, [](auto& in) { in.rows[2].angle.clear(); }), "第3行测角为空"},
        {"blank angle", with(closed, [](auto& in) { in.rows[9].angle = "  "; }), "第10行测角为空"},
        {"letters in angle", with(connecting, [](auto& in) { in.rows[1].angle = "146:5x:40"; }),
         "第2行测角“146:5x:40”不是有效的角度（度:分:秒）"},
        {"four parts", with(open, [](auto& in) { in.rows[0].angle = "99:1:2:3"; }),
         "第1行测角“99:1:2:3”不是有效的角度（度:分:秒）"},
        {"minutes of 60", with(connecting, [](auto& in) { in.rows[4].angle = "158:60:30"; }),
         "第5行测角“158:60:30”的分、秒应小于60"},
        {"empty length", with(open, [](auto& in) { in.rows[4].length.clear(); }), "第5行边长为空"},
        {"bad length", with(connecting, [](auto& in) { in.rows[1].length = "154,65"; }),
         "第2行边长“154,65”不是有效的数字"},
        {"empty AX", with(connecting, [](auto& in) { in.AX.clear(); }), "AX为空"},
        {"bad DY", with(connecting, [](auto& in) { in.DY = "3588.2.3"; }), "DY“3588.2.3”不是有效的数字"},
        {"empty azimuth", with(azimuths, [](auto& in) { in.DX.clear(); }), "CD方位角为空"},
        {"empty beta0", with(closed, [](auto& in) { in.azimuthInput = true, in.BX.clear(); }), "β0为空"},
        {"empty CY", with(nonOriented, [](auto& in) { in.CY.clear(); }), "CY为空"},
        // Accepted: the cells the kind does not read, and the short angle forms.
        {"connecting row n length", with(connecting, [](auto& in) { in.rows.last().length.clear(); }), ""},
        {"non-oriented row 1 angle", with(nonOriented, [](auto& in) { in.rows[0].angle.clear(); }), ""},
        {"azimuth mode BY", with(azimuths, [](auto& in) { in.BY = "x"; }), ""},
        {"short angles",
         with(open,
              [](auto& in) {
                  in.rows[0].angle = "99";
                  in.rows[1].angle = "-167;45";
              }),
         ""},
    };
    for (const Case& c : cases) {
        try {
            CheckPinChaInput(c.in);
            EXPECT_TRUE(c.message.isEmpty()) << c.what;
            AdjustTraverse(c.in); // what passes the check computes
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.message(), c.message) << c.what;
        }
    }
    // The computation refuses before computing: no empty angle counts as 0.
    EXPECT_THROW(AdjustTraverse(with(connecting, [](auto& in) { in.rows[2].angle.clear(); })), EConvertError);
}

TEST(PinChaCalc, ReportAnglesHaveTwoDigitMinutesAndSeconds)
{
    const double deg = M_PI / 180;
    struct Case
    {
        double radians;
        const char* text;
    };
    const Case cases[] = {
        {(236 + 8 / 60.0 + 7 / 3600.0) * deg, "236:08:07"},
        {5 * deg, "5:00:00"},
        {(5 + 0.5 / 3600) * deg, "5:00:00.5"},
        {-(167 + 45 / 60.0 + 36 / 3600.0) * deg, "-167:45:36"},
        {(12 + 34 / 60.0 + 56.78 / 3600) * deg, "12:34:56.78"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReportDmsText(c.radians), QString::fromUtf8(c.text)) << c.text;

    const TPinChaInput in = ConnectingTraverseExample(0).input;
    const QStringList rep = ConnectingTraverseReport(in, AdjustConnectingTraverse(in));
    EXPECT_TRUE(rep.contains(QStringLiteral("B3=236:08:07                 调整角=1.11\"")))
        << rep.join('\n').toStdString();
}

// The point name of a traverse line, written on lines whose texts hold 254 to
// 2,000 characters, reads back whole and leaves every key readable.
TEST(PinChaCalc, PointNameOnLongTexts)
{
    ExpectBracketTextsOnLongTexts([](const TLine& l) { return PinChaGeo::AngleBracketText(l); },
                                  [](TLine& l, const QString& text) { PinChaGeo::SetAngleBracketText(l, text); });
}
