#include "settlement/ChenJiangPredict.h"
#include "PrintQString.h"

#include "records/TarvolaError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <functional>
#include <random>
#include <vector>

namespace {

// A series sampled from a settlement law at the given days (element 0 unused).
struct Series
{
    QList<double> S{0};
    QList<int> t{0};
};

Series Sample(const QList<int>& days, const std::function<double(double)>& law)
{
    Series s;
    for (int d : days) {
        s.t.append(d);
        s.S.append(law(d));
    }
    return s;
}

QList<int> Days(int from, int to, int step)
{
    QList<int> d;
    for (int v = from; v <= to; v += step)
        d.append(v);
    return d;
}

double Exponential(double t) { return -50 * (1 - std::exp(-0.02 * t)); }

void ExpectResult(const PingGuResult& r, double sEnd, double gongHou, double tol)
{
    EXPECT_NEAR(r.SEnd, sEnd, tol);
    EXPECT_NEAR(r.GongHou, gongHou, tol);
    EXPECT_NEAR(r.WanCheng, (sEnd - gongHou) / sEnd * 100, tol);
}

} // namespace

// Each method recovers the law its series was sampled from: hyperbola
// t/(a + b t) with a = -2, b = -0.01; exponential -50 (1 - e^(-0.02 t));
// Hoshino with final settlement -60 and K = -0.5.
TEST(SettlementPrediction, MethodsRecoverTheirOwnLaw)
{
    const Series hyp = Sample(Days(0, 100, 10), [](double t) { return t / (-2 - 0.01 * t); });
    PingGuResult r = GuiFanShuangQuXian(hyp.S, hyp.t);
    ExpectResult(r, -100, -100 + 100.0 / 3, 1e-9);
    EXPECT_NEAR(r.XiangGuan, 1, 1e-12);

    const Series ex = Sample(Days(0, 100, 10), Exponential);
    const double remaining = -50 * std::exp(-2.0);
    r = SanDianFa(ex.S, ex.t);
    ExpectResult(r, -50, remaining, 1e-9);
    EXPECT_NEAR(r.XiangGuan, 1, 1e-12);

    r = ZhiShu(ex.S, ex.t); // refined until the steps fall below 0.005
    ExpectResult(r, -50, remaining, 1e-3);
    EXPECT_GT(r.XiangGuan, 0.99);

    const auto hoshino = [](double t) { return 60 * -0.5 * std::sqrt(t) / std::sqrt(0.25 * t + 1); };
    const Series hs = Sample(Days(0, 200, 20), hoshino);
    r = XingYeFa(hs.S, hs.t);
    ExpectResult(r, -60, -60 - hoshino(200), 1e-9);
    EXPECT_NEAR(r.XiangGuan, 1, 1e-12);
}

// Reference figures from an independent computation with an exact cubic fit.
TEST(SettlementPrediction, AsaokaOnAnExponentialSeries)
{
    const Series ex = Sample(Days(0, 150, 10), Exponential);
    QList<QPointF> curve;
    const PingGuResult r = Asaoka(ex.S, ex.t, &curve);
    EXPECT_NEAR(r.SEnd, -50.384042738, 1e-6);
    EXPECT_NEAR(r.GongHou, -2.796612957, 1e-6);
    EXPECT_NEAR(r.WanCheng, 94.449407381, 1e-6);
    EXPECT_NEAR(r.XiangGuan, 0.999896718959, 1e-9);
    EXPECT_EQ(curve.size(), 151); // every day 0 .. t_n
    EXPECT_EQ(curve.first(), QPointF(0, 0));
}

TEST(SettlementPrediction, ThreePointTakesTheWidestTripleThatSlowsDown)
{
    // Days 0, 10, 20, 30, 40: the widest triple is (0, 20, 40); a settlement
    // that speeds up between its points is skipped for the next widest.
    Series s = Sample({0, 10, 20, 30, 40}, Exponential);
    s.S[5] = s.S[3] - 30; // (0, 20, 40) now speeds up
    QList<QPointF> curve;
    const PingGuResult r = SanDianFa(s.S, s.t, &curve);
    // Next in order: (0, 10, 20) with the exact law.
    EXPECT_NEAR(r.SEnd, -50, 1e-9);
    EXPECT_EQ(curve.size(), 5); // only the observation days
    EXPECT_EQ(curve[4].x(), 40);
}

TEST(SettlementPrediction, SeriesThatDoNotAllowAMethodAreRefused)
{
    const Series ex = Sample(Days(0, 100, 10), Exponential);
    const struct
    {
        const char* what;
        std::function<PingGuResult()> run;
        const char* message;
    } cases[] = {
        {"hyperbola with 8 observations",
         [] {
             const Series s = Sample(Days(0, 70, 10), Exponential);
             return GuiFanShuangQuXian(s.S, s.t);
         },
         "观测次数不足9次"},
        {"three points without equal spacing",
         [] {
             const Series s = Sample({0, 3, 10, 24, 50}, Exponential);
             return SanDianFa(s.S, s.t);
         },
         "没有时间间隔相等"},
        {"three points on a straight line",
         [] {
             const Series s = Sample(Days(0, 40, 10), [](double t) { return -0.5 * t; });
             return SanDianFa(s.S, s.t);
         },
         "没有时间间隔相等"},
        {"asaoka under 50 days",
         [] {
             const Series s = Sample(Days(0, 45, 5), Exponential);
             return Asaoka(s.S, s.t);
         },
         "不足50天"},
        {"exponential with two observations on one day",
         [] {
             const Series s = Sample({0, 10, 10, 20}, Exponential);
             return ZhiShu(s.S, s.t);
         },
         "日期相同"},
        {"hoshino with a settlement of 0 after day 1",
         [] {
             Series s = Sample(Days(0, 100, 10), Exponential);
             s.S[4] = 0;
             return XingYeFa(s.S, s.t);
         },
         "沉降量为0"},
        {"unknown method", [ex] { return PredictSettlement(5, ex.S, ex.t); }, "未知的沉降预测方法"},
    };
    for (const auto& c : cases) {
        try {
            const PingGuResult r = c.run();
            ADD_FAILURE() << c.what << " gave " << r.SEnd;
        } catch (const TarvolaError& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.message))) << c.what << ": " << e.what();
        }
    }
}

TEST(SettlementPrediction, CorrelationAndLeastSquaresHelpers)
{
    EXPECT_DOUBLE_EQ(XiangGuanXiShu({0, 1, 2, 3}, {0, 6, 4, 2}), 1);
    // Element 0 is not used: the pairs are (1,1), (2,3), (3,2), (4,5).
    EXPECT_NEAR(XiangGuanXiShuDouble({0, 1, 2, 3, 4}, {0, 1, 3, 2, 5}), 5.5 / std::sqrt(43.75), 1e-12);
    EXPECT_THROW(XiangGuanXiShuDouble({0, 1}, {0, 2}), TarvolaError);
    EXPECT_THROW(XiangGuanXiShuDouble({0, 1, 2}, {0, 2, 2}), TarvolaError);
    EXPECT_EQ(MaxOfArray({100, -3, 2}), 3);
    // A column of ones gives the mean.
    EXPECT_DOUBLE_EQ(SolveLeastSquares({{1}, {1}, {1}}, {1, 2, 6})[0], 3);
    const QList<double> p = PolyFit({0, 100, 200, 300, 400, 500}, {1, 7, 49, 163, 385, 751}, 3);
    EXPECT_NEAR(p[0], 6e-6, 1e-15);
    EXPECT_NEAR(p[1], 0, 1e-12);
    EXPECT_NEAR(p[2], 0, 1e-9);
    EXPECT_NEAR(p[3], 1, 1e-9);
}

namespace {

// The three-point selection written out plainly: every equally spaced triple
// in the order p, q, k ascending, exchange-sorted by spacing descending, and
// the first whose settlement slows down. Returns false when there is none.
// `stable` sorts keeping the order of generation among equal spacings.
bool PlainThreePoint(const Series& s, double& eta, double& sEnd, bool stable = false)
{
    const int n = int(s.t.size()) - 1;
    struct Triple
    {
        int p, q, k, delta;
    };
    std::vector<Triple> triples;
    for (int p = 1; p <= n; ++p)
        for (int q = p + 1; q <= n; ++q)
            for (int k = q + 1; k <= n; ++k)
                if (s.t[q] - s.t[p] == s.t[k] - s.t[q])
                    triples.push_back({p, q, k, s.t[q] - s.t[p]});
    if (stable)
        std::stable_sort(triples.begin(), triples.end(),
                         [](const Triple& a, const Triple& b) { return a.delta > b.delta; });
    for (size_t i = 0; i + 1 < triples.size() && !stable; ++i)
        for (size_t j = i + 1; j < triples.size(); ++j)
            if (triples[j].delta > triples[i].delta)
                std::swap(triples[i], triples[j]);
    const auto lastAtDay = [&](int day) {
        double v = 0;
        for (int i = 1; i <= n; ++i)
            if (s.t[i] == day)
                v = s.S[i];
        return v;
    };
    for (const Triple& tr : triples) {
        if (tr.delta <= 0)
            continue;
        const double S1 = lastAtDay(s.t[tr.p]), S2 = lastAtDay(s.t[tr.q]), S3 = lastAtDay(s.t[tr.k]);
        const double ratio = (S2 - S1) / (S3 - S2);
        if (!(ratio > 1) || !std::isfinite(ratio))
            continue;
        eta = std::log(ratio) / tr.delta;
        sEnd = ((S2 - S1) * S3 - (S3 - S2) * S2) / ((S2 - S1) - (S3 - S2));
        return true;
    }
    return false;
}

} // namespace

// Random series on daily, gapped, repeated and unordered days, with coarse
// settlements so that many triples share a spacing and only some of them
// slow down: the triple taken is the plain selection's, to the last bit.
TEST(SettlementPrediction, ThreePointTakesThePlainSelectionsTriple)
{
    std::mt19937 random(20261229);
    int compared = 0, refused = 0, notFirstGenerated = 0;
    for (int round = 0; round < 1500; ++round) {
        const int n = 3 + int(random() % 34);
        const int kind = round % 4;
        Series s;
        int day = 0;
        double settled = 0;
        for (int i = 1; i <= n; ++i) {
            switch (kind) {
            case 0: day = i - 1; break;                   // daily
            case 1: day += 1 + int(random() % 3); break;  // gaps
            case 2: day += int(random() % 2); break;      // repeated days
            default: day = int(random() % 16) - 2; break; // unordered
            }
            settled -= double(random() % 4); // equal steps are common
            s.t.append(day);
            s.S.append(round % 3 == 0 ? -double(random() % 9) : settled);
        }
        double eta = 0, sEnd = 0;
        const bool found = PlainThreePoint(s, eta, sEnd);
        QList<QPointF> curve;
        try {
            const PingGuResult r = SanDianFa(s.S, s.t, &curve);
            ASSERT_TRUE(found) << "round " << round;
            EXPECT_EQ(r.SEnd, sEnd) << "round " << round;
            for (int i = 1; i <= n; ++i)
                EXPECT_EQ(curve[i - 1].y(), sEnd * (1 - std::exp(-eta * s.t[i]))) << "round " << round;
            ++compared;
        } catch (const TarvolaError& e) {
            // Refused either for want of a triple or for an unusable result.
            if (e.message().contains(QStringLiteral("没有时间间隔相等"))) {
                EXPECT_FALSE(found) << "round " << round;
            }
            ++refused;
        }
        // The series where keeping the order of generation would take another triple.
        double stableEta = 0, stableEnd = 0;
        if (found && PlainThreePoint(s, stableEta, stableEnd, true) && (stableEta != eta || stableEnd != sEnd))
            ++notFirstGenerated;
    }
    EXPECT_GT(compared, 500);
    EXPECT_GT(refused, 50);
    EXPECT_GT(notFirstGenerated, 20);
}

namespace {

// Hoshino's method written out plainly: every day th = 1 .. t_n - 1 in turn,
// the correlation of the pairs after it, the first to reach 0.98 fitted.
bool PlainHoshino(const Series& s, PingGuResult& r, int& start)
{
    const int n = int(s.t.size()) - 1;
    const int tn = s.t[n];
    QList<double> X, Y;
    double rho = 0;
    bool ok = false;
    for (int th = 1; th < tn && !ok; ++th) {
        X = {0};
        Y = {0};
        for (int i = 1; i <= n; ++i)
            if (s.t[i] > th) {
                X.append(s.t[i]);
                Y.append(s.t[i] / (s.S[i] * s.S[i]));
            }
        if (X.size() < 3)
            return false;
        try {
            rho = XiangGuanXiShuDouble(X, Y);
        } catch (const TarvolaError&) {
            return false;
        }
        ok = rho >= 0.98;
        start = th;
    }
    if (!ok)
        return false;
    QList<QList<double>> B;
    QList<double> L;
    for (qsizetype i = 1; i < X.size(); ++i) {
        B.append({1, X[i]});
        L.append(Y[i]);
    }
    const QList<double> c = SolveLeastSquares(B, L);
    const double A = -std::sqrt(std::fabs(1 / c[1]));
    const double K = -std::sqrt(std::fabs(1 / (c[0] * A * A)));
    r.SEnd = A;
    r.XiangGuan = rho;
    r.GongHou = r.SEnd - (-A * K * std::sqrt(double(tn)) / std::sqrt(std::fabs(K * K * tn + 1)));
    return true;
}

} // namespace

// Hoshino series whose early readings scatter by varying amounts, on daily,
// gapped and repeated days, some never reaching 0.98: the day the fit starts
// after, and so every result, is the plain loop's to the last bit.
TEST(SettlementPrediction, HoshinoTakesThePlainLoopsStartDay)
{
    std::mt19937 random(1229);
    int compared = 0, refused = 0, laterStart = 0;
    for (int round = 0; round < 400; ++round) {
        const int n = 4 + int(random() % 60);
        const double scatter = 0.1 * double(random() % 40);
        Series s;
        int day = 0;
        for (int i = 1; i <= n; ++i) {
            day += round % 3 == 0 ? 1 : int(random() % 4);
            const double law = -60 * 0.5 * std::sqrt(double(day)) / std::sqrt(0.25 * day + 1);
            // Readings scatter less as the ground settles.
            s.t.append(day);
            s.S.append(law - 0.1 + scatter * std::sin(7.0 * i) * n / (i + 2.0));
        }
        PingGuResult expected;
        int start = 0;
        const bool found = PlainHoshino(s, expected, start);
        laterStart += found && start > 1;
        try {
            const PingGuResult r = XingYeFa(s.S, s.t);
            ASSERT_TRUE(found) << "round " << round;
            EXPECT_EQ(r.SEnd, expected.SEnd) << "round " << round;
            EXPECT_EQ(r.XiangGuan, expected.XiangGuan) << "round " << round;
            EXPECT_EQ(r.GongHou, expected.GongHou) << "round " << round;
            ++compared;
        } catch (const TarvolaError& e) {
            if (e.message().contains(QStringLiteral("达不到0.98"))) {
                EXPECT_FALSE(found) << "round " << round;
            }
            ++refused;
        }
    }
    EXPECT_GT(compared, 100);
    EXPECT_GT(laterStart, 50);
    EXPECT_GT(refused, 10);
}
