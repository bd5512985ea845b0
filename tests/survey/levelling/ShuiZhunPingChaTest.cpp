// Level-network adjustment: heights, residuals and mean errors against an
// independent weighted least-squares solution, the merging of reverse
// observations, the closed loop, the refusals and the report; and the path
// from a record file to the adjusted heights.
#include "levelling/CosaIn1File.h"
#include "levelling/ShuiZhunCalc.h"
#include "levelling/ShuiZhunPingCha.h"

#include "TestSupport.h"
#include "persist/AnsiTextFile.h"
#include "records/NumberText.h"
#include "records/TarvolaError.h"

#include <Eigen/Dense>
#include <QMap>
#include <gtest/gtest.h>
#include <random>

namespace {

struct Obs
{
    QString from, to;
    double h, L;
};

QStringList Cosa(const QList<std::pair<QString, double>>& known, const QList<Obs>& obs)
{
    QStringList lines;
    for (const auto& [name, h] : known)
        lines << name + QLatin1Char(',') + FloatToStr(h);
    for (const Obs& o : obs)
        lines << QStringLiteral("%1,%2,%3,%4").arg(o.from, o.to, FloatToStr(o.h), FloatToStr(o.L));
    return lines;
}

TLevelAdjustment Adjust(const QStringList& lines)
{
    TStringGridData known, obs;
    RichEditToStringGrid(lines, known, obs);
    return AdjustLevelNetwork(known, obs);
}

QString ErrorOf(const QStringList& lines)
{
    try {
        Adjust(lines);
    } catch (const TarvolaError& e) {
        return e.message();
    }
    return {};
}

double HeightOf(const TLevelAdjustment& a, const QString& name) { return a.H[size_t(a.Pname.indexOf(name)) + 1]; }

// Weighted least squares with the known heights eliminated: unknowns are
// the heights of the other points, observation equations H_to − H_from = h.
struct Independent
{
    QMap<QString, double> H, mH;
    QList<double> v, mh;
    double m0 = 0;
};

Independent Solve(const QList<std::pair<QString, double>>& known, const QList<Obs>& obs)
{
    QMap<QString, double> fixed;
    for (const auto& [n, h] : known)
        fixed[n] = h;
    QMap<QString, int> idx;
    for (const Obs& o : obs)
        for (const QString& p : {o.from, o.to})
            if (!fixed.contains(p) && !idx.contains(p))
                idx.insert(p, int(idx.size()));
    const int u = int(idx.size()), n = int(obs.size());
    Eigen::MatrixXd A = Eigen::MatrixXd::Zero(n, u);
    Eigen::VectorXd l(n), p(n);
    for (int i = 0; i < n; ++i) {
        const Obs& o = obs[i];
        l[i] = o.h;
        p[i] = 1 / o.L;
        if (fixed.contains(o.to))
            l[i] -= fixed[o.to];
        else
            A(i, idx[o.to]) += 1;
        if (fixed.contains(o.from))
            l[i] += fixed[o.from];
        else
            A(i, idx[o.from]) -= 1;
    }
    const Eigen::MatrixXd N = A.transpose() * p.asDiagonal() * A;
    const Eigen::MatrixXd Q = N.inverse();
    const Eigen::VectorXd x = Q * (A.transpose() * p.asDiagonal() * l);
    const Eigen::VectorXd v = A * x - l;
    Independent r;
    r.m0 = std::sqrt(v.dot(p.asDiagonal() * v) / (n - u));
    for (auto it = fixed.begin(); it != fixed.end(); ++it) {
        r.H[it.key()] = it.value();
        r.mH[it.key()] = 0;
    }
    for (auto it = idx.begin(); it != idx.end(); ++it) {
        r.H[it.key()] = x[it.value()];
        r.mH[it.key()] = r.m0 * std::sqrt(Q(it.value(), it.value()));
    }
    const Eigen::MatrixXd Qv = A * Q * A.transpose();
    for (int i = 0; i < n; ++i) {
        r.v << v[i];
        r.mh << r.m0 * std::sqrt(Qv(i, i));
    }
    return r;
}

// A network of `m` new points on a line between two benchmarks, with cross
// links that close loops and two spurs hanging off single points.
void MakeNetwork(unsigned seed, int m, QList<std::pair<QString, double>>& known, QList<Obs>& obs)
{
    std::mt19937 gen(seed);
    std::uniform_real_distribution<double> height(20, 80), len(0.3, 2.5), noise(-0.004, 0.004);
    QMap<QString, double> truth;
    known = {{QStringLiteral("BM1"), 50.123}, {QStringLiteral("BM2"), 61.987}};
    truth[QStringLiteral("BM1")] = 50.123;
    truth[QStringLiteral("BM2")] = 61.987;
    QStringList line{QStringLiteral("BM1")};
    for (int i = 1; i <= m; ++i) {
        const QString name = QStringLiteral("P%1").arg(i);
        truth[name] = height(gen);
        line << name;
    }
    line << QStringLiteral("BM2");
    auto add = [&](const QString& a, const QString& b) {
        const bool flip = gen() % 2;
        const QString& f = flip ? b : a;
        const QString& t = flip ? a : b;
        obs << Obs{f, t, truth[t] - truth[f] + noise(gen), len(gen)};
    };
    for (int i = 0; i + 1 < line.size(); ++i)
        add(line[i], line[i + 1]);
    for (int i = 1; i + 3 < line.size(); i += 3)
        add(line[i], line[i + 3]);
    add(QStringLiteral("BM1"), line[m / 2]);
    for (int s = 0; s < 2; ++s) {
        const QString spur = QStringLiteral("S%1").arg(s + 1);
        truth[spur] = height(gen);
        add(line[2 + s * (m / 2)], spur);
    }
}

} // namespace

TEST(LevelNetwork, HeightsResidualsAndMeanErrorsEqualAnIndependentWeightedSolution)
{
    for (unsigned seed : {1u, 7u, 42u}) {
        for (int m : {4, 13}) {
            QList<std::pair<QString, double>> known;
            QList<Obs> obs;
            MakeNetwork(seed, m, known, obs);
            const TLevelAdjustment a = Adjust(Cosa(known, obs));
            const Independent r = Solve(known, obs);
            ASSERT_EQ(a.n(), obs.size());
            EXPECT_EQ(a.k, 2);
            EXPECT_EQ(a.t, m + 4);
            EXPECT_NEAR(a.m0, r.m0, 1e-9) << seed << " " << m;
            for (int j = 1; j <= a.t; ++j) {
                const QString& name = a.Pname[j - 1];
                EXPECT_NEAR(a.H[j], r.H[name], 1e-6) << name.toStdString();
                EXPECT_NEAR(a.mH[j], r.mH[name], 1e-8) << name.toStdString();
            }
            for (int i = 0; i < a.n(); ++i) {
                EXPECT_NEAR(a.Obs[size_t(i)].v, r.v[i], 1e-6) << i;
                EXPECT_NEAR(a.Obs[size_t(i)].mh, r.mh[i], 1e-8) << i;
            }
        }
    }
}

TEST(LevelNetwork, InversionGivesTheInverseOfASymmetricPositiveDefiniteMatrix)
{
    const int n = 6;
    Eigen::MatrixXd B = Eigen::MatrixXd::Random(n, n);
    const Eigen::MatrixXd M = B * B.transpose() + Eigen::MatrixXd::Identity(n, n);
    std::vector<double> a(size_t(n + 1) * (n + 1), 0.0);
    for (int r = 0; r < n; ++r)
        for (int c = r; c < n; ++c)
            a[size_t(r + 1) * (n + 1) + c + 1] = M(r, c); // only the upper triangle is read
    ReduceSolvingInverseMatrix(a, n);
    const Eigen::MatrixXd inv = M.inverse();
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            EXPECT_NEAR(a[size_t(r + 1) * (n + 1) + c + 1], inv(r, c), 1e-10) << r << "," << c;
}

// The heights and mean errors as the dense normal matrix, inverted whole,
// gives them from the adjustment's own merged observations.
struct DenseResult
{
    std::vector<double> H, mH, mh;
};

DenseResult DenseAdjustment(const TLevelAdjustment& a)
{
    const int t = a.t, w = t + 1;
    std::vector<double> N(size_t(w) * w, 0.0), W(size_t(w), 0.0);
    auto at = [&](int r, int c) -> double& { return N[size_t(r) * w + c]; };
    for (const TLevelObservation& o : a.Obs) {
        const double p = 1 / o.L, l = o.h - (a.H0[o.To] - a.H0[o.From]);
        at(o.From, o.From) += p;
        at(o.To, o.To) += p;
        at(o.From, o.To) -= p;
        at(o.To, o.From) -= p;
        W[o.From] -= p * l;
        W[o.To] += p * l;
    }
    for (int j = 1; j <= a.k; ++j)
        at(j, j) += 1e20;
    ReduceSolvingInverseMatrix(N, t);
    DenseResult r;
    r.H.assign(size_t(w), 0.0);
    r.mH.assign(size_t(w), 0.0);
    for (int j = 1; j <= t; ++j) {
        double x = 0;
        for (int m = 1; m <= t; ++m)
            x += at(j, m) * W[m];
        r.H[j] = a.H0[j] + x;
        r.mH[j] = a.m0 * std::sqrt(std::max(0.0, at(j, j)));
    }
    for (const TLevelObservation& o : a.Obs)
        r.mh.push_back(a.m0 * std::sqrt(std::max(0.0, at(o.From, o.From) + at(o.To, o.To) - 2 * at(o.From, o.To))));
    return r;
}

TEST(LevelNetwork, SparseCofactorsEqualTheDenseInverseAndTheReportIsTheSame)
{
    // A 9 × 11 grid held by three benchmarks, levelled along rows, columns
    // and some diagonals, some sections run both ways.
    std::mt19937 gen(5);
    std::uniform_real_distribution<double> len(0.2, 2.0), noise(-0.004, 0.004);
    auto name = [](int r, int c) { return QStringLiteral("G%1_%2").arg(r).arg(c); };
    auto height = [](int r, int c) { return 30 + 0.7 * r - 0.4 * c + 0.01 * ((r * 5 + c * 3) % 7); };
    QList<std::pair<QString, double>> known = {
        {name(0, 0), height(0, 0)}, {name(8, 10), height(8, 10)}, {name(4, 5), height(4, 5)}};
    QList<Obs> obs;
    auto add = [&](int r1, int c1, int r2, int c2) {
        obs << Obs{name(r1, c1), name(r2, c2), height(r2, c2) - height(r1, c1) + noise(gen), len(gen)};
    };
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 11; ++c) {
            if (c + 1 < 11)
                add(r, c, r, c + 1);
            if (r + 1 < 9)
                add(r, c, r + 1, c);
            if (r + 1 < 9 && c + 1 < 11 && (r + c) % 3 == 0)
                add(r, c, r + 1, c + 1);
            if ((r * 11 + c) % 7 == 0 && c + 1 < 11)
                add(r, c + 1, r, c);
        }
    const TLevelAdjustment a = Adjust(Cosa(known, obs));
    const DenseResult d = DenseAdjustment(a);
    for (int j = 1; j <= a.t; ++j) {
        EXPECT_NEAR(a.H[j], d.H[j], 1e-10) << j;
        EXPECT_NEAR(a.mH[j], d.mH[j], 1e-12) << j;
    }
    for (int i = 0; i < a.n(); ++i)
        EXPECT_NEAR(a.Obs[size_t(i)].mh, d.mh[size_t(i)], 1e-12) << i;

    TLevelAdjustment dense = a;
    dense.H = d.H;
    dense.mH = d.mH;
    dense.pvv = 0;
    for (size_t i = 0; i < dense.Obs.size(); ++i) {
        TLevelObservation& o = dense.Obs[i];
        o.v = dense.H[o.To] - dense.H[o.From] - o.h;
        o.mh = d.mh[i];
        dense.pvv += o.p * o.v * o.v;
    }
    EXPECT_EQ(LevelAdjustmentReport(a), LevelAdjustmentReport(dense));
}

TEST(LevelNetwork, ClosedLoopDistributesItsMisclosureByLengthAndKeepsTheKnownHeight)
{
    // Misclosure 1.0 + 2.0 − 2.994 = +6 mm over 1 + 2 + 3 km.
    const TLevelAdjustment a =
        Adjust(Cosa({{QStringLiteral("A"), 100.0}}, {{QStringLiteral("A"), QStringLiteral("B"), 1.0, 1.0},
                                                     {QStringLiteral("B"), QStringLiteral("C"), 2.0, 2.0},
                                                     {QStringLiteral("C"), QStringLiteral("A"), -2.994, 3.0}}));
    EXPECT_NEAR(HeightOf(a, QStringLiteral("A")), 100.0, 1e-12);
    EXPECT_NEAR(HeightOf(a, QStringLiteral("B")), 100.999, 1e-9);
    EXPECT_NEAR(HeightOf(a, QStringLiteral("C")), 102.997, 1e-9);
    EXPECT_NEAR(a.Obs[0].v, -0.001, 1e-9);
    EXPECT_NEAR(a.Obs[1].v, -0.002, 1e-9);
    EXPECT_NEAR(a.Obs[2].v, -0.003, 1e-9);
    EXPECT_LT(a.mH[1], 1e-10);
    // [pvv] = 1e-6 + 2e-6 + 3e-6 over one redundant observation.
    EXPECT_NEAR(a.m0, std::sqrt(6e-6), 1e-12);
    const QStringList report = LevelAdjustmentReport(a);
    const int at = int(
        report.indexOf(QStringLiteral("      ") + QStringLiteral("                                       高程平差值")));
    ASSERT_GT(at, 0);
    // The known point's line has no mean-error field; B's has one.
    EXPECT_EQ(report[at + 4], QStringLiteral("      ") + Formatstr1(14, QStringLiteral("1")) +
                                  Formatstr1(20, QStringLiteral("A")) + Formatstr1(24, QStringLiteral("100.0000")));
    EXPECT_TRUE(report[at + 5].endsWith(Formatstr1(23, FormatFixed(a.mH[2] * 1000, 2))));
}

TEST(LevelNetwork, ReversePairsMergeOnceAndSameDirectionPairsStay)
{
    const QString A = QStringLiteral("A"), B = QStringLiteral("B"), C = QStringLiteral("C");
    // A→B 1.004 over 1 km and B→A −0.998 over 2 km: weighted mean
    // (1.004·1 + 0.998·0.5) / 1.5 = 1.002, kept with the first length.
    const TLevelAdjustment merged =
        Adjust(Cosa({{A, 10.0}, {C, 13.0}}, {{A, B, 1.004, 1.0}, {B, C, 2.0, 1.0}, {B, A, -0.998, 2.0}}));
    const TLevelAdjustment single = Adjust(Cosa({{A, 10.0}, {C, 13.0}}, {{A, B, 1.002, 1.0}, {B, C, 2.0, 1.0}}));
    ASSERT_EQ(merged.n(), 2);
    EXPECT_NEAR(merged.Obs[0].h, 1.002, 1e-12);
    EXPECT_DOUBLE_EQ(merged.Obs[0].L, 1.0);
    EXPECT_DOUBLE_EQ(merged.TotalL, 2.0);
    EXPECT_NEAR(HeightOf(merged, B), HeightOf(single, B), 1e-12);
    EXPECT_NEAR(merged.m0, single.m0, 1e-12);
    const QStringList report = LevelAdjustmentReport(merged);
    EXPECT_TRUE(report.contains(QStringLiteral("      ") + QStringLiteral("                       观测总数: ") +
                                Formatstr1(20, QStringLiteral("2"))));
    EXPECT_TRUE(report.contains(QStringLiteral("      ") + QStringLiteral("                       路线总长: ") +
                                Formatstr1(20, QStringLiteral("2.000")) + QStringLiteral("(Km)")));

    const TLevelAdjustment twice = Adjust(Cosa({{A, 10.0}}, {{A, B, 1.004, 1.0}, {A, B, 1.000, 1.0}}));
    EXPECT_EQ(twice.n(), 2);
    EXPECT_NEAR(HeightOf(twice, B), 11.002, 1e-9);
}

TEST(LevelNetwork, ApproximateHeightsFollowTheFirstKnownNeighbourInObservationOrder)
{
    const QString A = QStringLiteral("A"), B = QStringLiteral("B"), C = QStringLiteral("C");
    // C is named first, by C→B, before either end has a height; in the same
    // pass B gets its height from A→B and C from A→C.
    const TLevelAdjustment a = Adjust(Cosa({{A, 10.0}}, {{C, B, -0.5, 1.0}, {A, B, 1.0, 1.0}, {A, C, 1.52, 1.0}}));
    EXPECT_EQ(a.Pname, (QStringList{A, C, B}));
    EXPECT_DOUBLE_EQ(a.H0[2], 11.52);
    EXPECT_DOUBLE_EQ(a.H0[3], 11.0);
}

TEST(LevelNetwork, RefusesNetworksItCannotAdjust)
{
    const QString A = QStringLiteral("A"), B = QStringLiteral("B"), C = QStringLiteral("C"), D = QStringLiteral("D");
    struct Case
    {
        QStringList lines;
        const char* message;
    };
    const Case cases[] = {
        {{QStringLiteral("A,10"), QStringLiteral("A,B,x1.0,1.0")}, "数据有误，请检查！"},
        {{QStringLiteral("A,ten"), QStringLiteral("A,B,1.0,1.0")}, "数据有误，请检查！"},
        {Cosa({}, {{A, B, 1.0, 1.0}}), "平差数据中没有已知点，无法平差！"},
        // C and D are tied to each other only: an endless search before.
        {Cosa({{A, 10.0}}, {{A, B, 1.0, 1.0}, {B, A, -1.0, 1.0}, {A, B, 1.001, 1.0}, {C, D, 1.0, 1.0}}),
         "点 C 与已知点之间没有水准路线联系，无法平差！"},
        {Cosa({{A, 10.0}}, {{A, B, 1.0, 0.0}, {A, B, 1.0, 1.0}}), "观测 A-B 的距离必须大于0，无法定权！"},
        {Cosa({{A, 10.0}}, {{A, B, 1.0, 1.0}, {B, C, 1.0, 1.0}}),
         "水准网没有多余观测（n + k − t = 0），无法计算单位权中误差！"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ErrorOf(c.lines), QString::fromUtf8(c.message)) << c.lines.join(QLatin1Char('|')).toStdString();
}

namespace {

QList<TLevelRecordFile> FixtureFile(const QString& name)
{
    const QString path = TestDataPath(QStringLiteral("survey/levelling/") + name);
    return {{path, ReadTextFileLines(path)}};
}

TIn1Recognition ByLetter()
{
    TIn1Recognition how;
    how.mode = smAutoLetter;
    return how;
}

QString RunError(const QList<TLevelRecordFile>& files, const QList<TLevelKnownPoint>& known)
{
    try {
        LevelFilesToHeights(files, ByLetter(), known);
    } catch (const TarvolaError& e) {
        return e.message();
    }
    return {};
}

} // namespace

// net.GSI: one run BMA → JM1 → JM2 → BMB → JM1 of two stations a section,
// the turning points numbered. Its readings, reduced and adjusted here with
// BMA and BMB held.
TEST(LevelFiles, RecordFileToAdjustedHeightsEqualsAnIndependentLeastSquaresSolution)
{
    struct Station
    {
        double b1, b2, f1, f2;     // staff readings (m)
        double db1, db2, df1, df2; // sight distances (m)
    };
    const Station st[8] = {
        {1.91333, 1.91335, 1.11949, 1.11949, 29.98095, 29.97095, 44.85716, 44.86716},
        {1.28588, 1.28589, 0.84585, 0.84583, 39.88324, 39.87324, 44.36270, 44.37270},
        {1.50714, 1.50716, 1.75018, 1.75019, 30.87809, 30.86809, 43.10158, 43.11158},
        {1.72053, 1.72052, 2.83512, 2.83511, 43.05320, 43.04320, 39.97970, 39.98970},
        {2.17157, 2.17156, 0.82158, 0.82156, 41.94381, 41.93381, 36.35513, 36.36513},
        {1.59487, 1.59488, 0.32010, 0.32010, 44.79251, 44.78251, 21.79470, 21.80470},
        {2.13602, 2.13604, 2.34256, 2.34257, 44.94560, 44.93560, 36.25748, 36.26748},
        {2.35194, 2.35192, 3.41160, 3.41158, 38.64875, 38.63875, 25.62662, 25.63662},
    };
    // Sections of two stations: height difference and length (km).
    double h[4] = {}, L[4] = {};
    for (int s = 0; s < 8; ++s) {
        const Station& x = st[s];
        h[s / 2] += (x.b1 + x.b2) / 2 - (x.f1 + x.f2) / 2;
        L[s / 2] += ((x.db1 + x.db2) / 2 + (x.df1 + x.df2) / 2) / 1000;
    }
    // Unknowns JM1, JM2: JM1 − BMA = h1, JM2 − JM1 = h2, BMB − JM2 = h3,
    // JM1 − BMB = h4.
    const double A0 = 100, B0 = 102.5;
    Eigen::MatrixXd A(4, 2);
    A << 1, 0, -1, 1, 0, -1, 1, 0;
    Eigen::VectorXd l(4), p(4);
    l << h[0] + A0, h[1], h[2] - B0, h[3] + B0;
    for (int i = 0; i < 4; ++i)
        p[i] = 1 / L[i];
    const Eigen::MatrixXd Q = (A.transpose() * p.asDiagonal() * A).inverse();
    const Eigen::VectorXd x = Q * A.transpose() * p.asDiagonal() * l;
    const Eigen::VectorXd v = A * x - l;
    const double m0 = std::sqrt(v.dot(p.asDiagonal() * v) / 2);

    const TLevelRun run =
        LevelFilesToHeights(FixtureFile(QStringLiteral("net.GSI")), ByLetter(),
                            {{QStringLiteral("BMA"), TLevelNumber::FromText(QStringLiteral("100"))},
                             {QStringLiteral("BMB"), TLevelNumber::FromText(QStringLiteral("102.5"))}});
    EXPECT_EQ(run.Records.Rows.size(), 8u);
    EXPECT_EQ(run.Sections.points, (QStringList{"BMA", "JM1", "JM2", "BMB"}));
    ASSERT_EQ(run.CosaLines.size(), 6);
    EXPECT_EQ(run.CosaLines.mid(0, 2), (QStringList{"BMB,102.5", "BMA,100"}));
    EXPECT_TRUE(run.CosaLines[5].startsWith(QStringLiteral("BMB,JM1,")));
    const TLevelAdjustment& a = run.Heights.Adjustment;
    ASSERT_EQ(a.Pname, (QStringList{"BMB", "BMA", "JM1", "JM2"}));
    EXPECT_NEAR(a.H[1], B0, 1e-12);
    EXPECT_NEAR(a.H[2], A0, 1e-12);
    EXPECT_NEAR(a.H[3], x[0], 1e-9);
    EXPECT_NEAR(a.H[4], x[1], 1e-9);
    EXPECT_NEAR(a.m0, m0, 1e-9);
    EXPECT_NEAR(a.mH[3], m0 * std::sqrt(Q(0, 0)), 1e-9);
    EXPECT_NEAR(a.mH[4], m0 * std::sqrt(Q(1, 1)), 1e-9);
    EXPECT_EQ(run.Heights.Report, LevelAdjustmentReport(a));
}

TEST(LevelFiles, RefusalsCarryTheMessagesTheFormShows)
{
    const QList<TLevelKnownPoint> known{{QStringLiteral("BMA"), TLevelNumber::FromText(QStringLiteral("100"))}};
    QList<TLevelRecordFile> badUnit = FixtureFile(QStringLiteral("net.GSI"));
    badUnit[0].Lines[3].replace(QStringLiteral(" 336.08+"), QStringLiteral(" 336.01+"));
    struct Case
    {
        QList<TLevelRecordFile> files;
        QList<TLevelKnownPoint> known;
        QString message;
    };
    const Case cases[] = {
        {{{QStringLiteral("net.txt"), {}}}, known, NotLevelRecordFilesMessage({QStringLiteral("net.txt")})},
        {{{QStringLiteral("empty.GSI"), {QStringLiteral("410001+?......1 ")}}},
         known,
         NoLevelStationsMessage({QStringLiteral("empty.GSI")})},
        {badUnit, known, QStringLiteral("文件“net.GSI”第4行的读数单位“1”无法识别（只识别0、6、8）。")},
        {FixtureFile(QStringLiteral("net.GSI")), {}, QStringLiteral("平差数据中没有已知点，无法平差！")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RunError(c.files, c.known), c.message) << c.message.toStdString();
}
