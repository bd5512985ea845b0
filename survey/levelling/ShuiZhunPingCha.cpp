#include "levelling/ShuiZhunPingCha.h"

#include "levelling/ShuiZhunCalc.h"
#include "records/NumberText.h"
#include "records/TarvolaError.h"

#include <Eigen/SparseCholesky>
#include <QHash>
#include <algorithm>
#include <cmath>

namespace {

const QString kBadData = QStringLiteral("数据有误，请检查！");

double NumberOrRaise(const TLevelNumber& n)
{
    if (!n.IsNumber)
        throw TarvolaError(kBadData);
    return n.Value;
}

// The point number of a name (from 1), the name added when new.
int IndexOf(QStringList& names, QHash<QString, int>& numbers, const QString& name)
{
    const auto it = numbers.constFind(name);
    if (it != numbers.cend())
        return *it;
    names << name;
    numbers.insert(name, int(names.size()));
    return int(names.size());
}

// The normal matrix factorised as P N Pᵀ = L D Lᵀ (L sparse, unit lower,
// fill-reducing order P) and the entries of its inverse (the cofactors)
// on the pattern of L and the diagonal, found by the recurrence of the
// selected inverse from the last column back:
//   Z(i, j) = −Σ_k Z(i, k)·L(k, j),  Z(j, j) = 1/D(j) − Σ_k L(k, j)·Z(k, j)
// over the rows i, k of column j of L. Every pair of a row and a column
// the factor has is among them, so the cofactor of any observed pair and of
// every point is at hand without forming the dense inverse.
class TCofactors
{
public:
    using TSparse = Eigen::SparseMatrix<double, Eigen::ColMajor, int>;

    explicit TCofactors(const TSparse& N) : m_ldlt(N)
    {
        if (m_ldlt.info() != Eigen::Success)
            throw TarvolaError(kBadData);
        const TSparse& L = m_ldlt.matrixL().nestedExpression();
        const Eigen::VectorXd& D = m_ldlt.vectorD();
        const int n = int(L.cols());
        m_Lp = L.outerIndexPtr();
        m_Li = L.innerIndexPtr();
        const double* Lx = L.valuePtr();
        m_Zx.assign(size_t(L.nonZeros()), 0.0);
        m_Zd.assign(size_t(n), 0.0);
        std::vector<int> where(size_t(n), -1);
        for (int j = n - 1; j >= 0; --j) {
            const int b = m_Lp[j], e = m_Lp[j + 1];
            for (int p = b; p < e; ++p)
                where[size_t(m_Li[p])] = p;
            for (int p = b; p < e; ++p) {
                const int k = m_Li[p];
                const double lk = Lx[p];
                m_Zx[size_t(p)] -= m_Zd[size_t(k)] * lk;
                for (int q = m_Lp[k]; q < m_Lp[k + 1]; ++q) {
                    const int w = where[size_t(m_Li[q])];
                    if (w < 0)
                        continue;
                    m_Zx[size_t(w)] -= m_Zx[size_t(q)] * lk;
                    m_Zx[size_t(p)] -= m_Zx[size_t(q)] * Lx[w];
                }
            }
            double d = 1.0 / D[j];
            for (int p = b; p < e; ++p) {
                d -= Lx[p] * m_Zx[size_t(p)];
                where[size_t(m_Li[p])] = -1;
            }
            m_Zd[size_t(j)] = d;
        }
    }

    Eigen::VectorXd Solve(const Eigen::VectorXd& w) const { return m_ldlt.solve(w); }

    // The cofactor of points a and b (from 0); a pair the factor lacks has
    // none to give, which the normal matrix of the observations never asks.
    double At(int a, int b) const
    {
        const int* perm = m_ldlt.permutationP().indices().data();
        int i = perm[a], j = perm[b];
        if (i == j)
            return m_Zd[size_t(i)];
        if (i > j)
            std::swap(i, j);
        const int* first = m_Li + m_Lp[i];
        const int* last = m_Li + m_Lp[i + 1];
        const int* it = std::lower_bound(first, last, j);
        if (it == last || *it != j)
            throw TarvolaError(kBadData);
        return m_Zx[size_t(it - m_Li)];
    }

private:
    Eigen::SimplicialLDLT<TSparse, Eigen::Lower> m_ldlt;
    const int* m_Lp = nullptr;
    const int* m_Li = nullptr;
    std::vector<double> m_Zx, m_Zd;
};

} // namespace

void ReduceSolvingInverseMatrix(std::vector<double>& a, int n)
{
    const int w = n + 1;
    auto at = [&](int r, int c) -> double& { return a[size_t(r) * w + c]; };
    // Reduction of the upper triangle: a(i, j) -= a(k, j)·a(k, i) / a(k, k),
    // k ascending; done row by row so the inner loop runs along a row.
    for (int i = 2; i <= n; ++i)
        for (int k = 1; k < i; ++k) {
            const double f = at(k, i) / at(k, k);
            if (f == 0)
                continue;
            for (int j = i; j <= n; ++j)
                at(i, j) -= at(k, j) * f;
        }
    // Back substitution from the last row: row i of the inverse grows in the
    // lower triangle while the reduced rows above stay intact.
    std::vector<double> q(size_t(w), 0.0);
    for (int i = n; i >= 1; --i) {
        for (int m = i + 1; m <= n; ++m)
            q[m] = at(m, i);
        for (int k = i; k >= 1; --k) {
            double s = k == i ? -1.0 : 0.0;
            for (int m = k + 1; m <= n; ++m)
                s += q[m] * at(k, m);
            q[k] = -s / at(k, k);
        }
        for (int k = 1; k <= i; ++k)
            at(i, k) = q[k];
    }
    for (int r = 1; r <= n; ++r)
        for (int c = r + 1; c <= n; ++c)
            at(r, c) = at(c, r);
}

TLevelAdjustment AdjustLevelNetwork(const TStringGridData& known, const TStringGridData& observations)
{
    return AdjustLevelNetwork(LevelNetworkOfGrids(known, observations));
}

TLevelAdjustment AdjustLevelNetwork(const TLevelNetwork& network)
{
    TLevelAdjustment a;
    QHash<QString, int> numbers;
    a.Known.push_back(0);
    for (const TLevelKnownPoint& p : network.Known) {
        // A point given twice counts once; with two heights it is refused,
        // since either height would silently be the wrong one.
        const double h = NumberOrRaise(p.Height);
        const int seen = numbers.value(p.Name) - 1;
        if (seen >= 0) {
            if (a.Known[seen + 1] != h)
                throw TarvolaError(QStringLiteral("已知点“%1”有两个不同的高程（%2和%3），请删除其中一个后再平差！")
                                       .arg(p.Name, FloatToStr(a.Known[seen + 1]), p.Height.Text.trimmed()));
            continue;
        }
        a.Pname << p.Name;
        numbers.insert(p.Name, int(a.Pname.size()));
        a.Known.push_back(h);
    }
    a.k = int(a.Pname.size());
    if (a.k == 0)
        throw TarvolaError(QStringLiteral("平差数据中没有已知点，无法平差！"));

    std::vector<TLevelObservation> all;
    for (const TLevelSection& s : network.Observations) {
        TLevelObservation o;
        o.h = NumberOrRaise(s.h);
        o.L = NumberOrRaise(s.L);
        o.From = IndexOf(a.Pname, numbers, s.From);
        o.To = IndexOf(a.Pname, numbers, s.To);
        if (!(o.L > 0))
            throw TarvolaError(QStringLiteral("观测 %1-%2 的距离必须大于0，无法定权！").arg(s.From, s.To));
        all.push_back(o);
    }
    a.t = int(a.Pname.size());

    // Reverse observations of one section become their weighted mean: each
    // observation still kept takes in turn every later one of the reverse
    // direction (those earlier were taken by an observation before it).
    QHash<std::pair<int, int>, std::vector<size_t>> byDirection;
    for (size_t i = 0; i < all.size(); ++i)
        byDirection[{all[i].From, all[i].To}].push_back(i);
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i].From == 0)
            continue;
        const auto it = byDirection.find({all[i].To, all[i].From});
        if (it == byDirection.end())
            continue;
        for (size_t j : *it) {
            if (j <= i || all[j].From == 0)
                continue;
            all[i].h -= all[i].L * (all[i].h + all[j].h) / (all[i].L + all[j].L);
            all[j].From = 0;
        }
        byDirection.erase(it);
    }
    for (const TLevelObservation& o : all)
        if (o.From != 0)
            a.Obs.push_back(o);
    const int n = a.n(), t = a.t, k = a.k;

    // Approximate heights along the observations, pass after pass; a pass
    // that finds nothing new leaves a point without a tie to a known height.
    a.H0.assign(size_t(t) + 1, -9999.0);
    std::vector<bool> found(size_t(t) + 1, false);
    for (int j = 1; j <= k; ++j) {
        a.H0[j] = a.Known[j];
        found[j] = true;
    }
    for (;;) {
        bool missing = false, progress = false;
        for (const TLevelObservation& o : a.Obs) {
            if (!found[o.To] && found[o.From]) {
                a.H0[o.To] = a.H0[o.From] + o.h;
                found[o.To] = progress = true;
            } else if (!found[o.From] && found[o.To]) {
                a.H0[o.From] = a.H0[o.To] - o.h;
                found[o.From] = progress = true;
            }
        }
        for (int j = 1; j <= t; ++j)
            missing = missing || !found[j];
        if (!missing)
            break;
        if (!progress) {
            int j = 1;
            while (found[j])
                ++j;
            throw TarvolaError(QStringLiteral("点 %1 与已知点之间没有水准路线联系，无法平差！").arg(a.Pname[j - 1]));
        }
    }
    if (n + k - t <= 0)
        throw TarvolaError(QStringLiteral("水准网没有多余观测（n + k − t = 0），无法计算单位权中误差！"));

    // Normal equations; known heights held by a weight of 1e20.
    std::vector<Eigen::Triplet<double, int>> entries;
    entries.reserve(a.Obs.size() * 4 + size_t(k));
    Eigen::VectorXd W = Eigen::VectorXd::Zero(t);
    for (TLevelObservation& o : a.Obs) {
        o.p = 1.0 / o.L;
        const double l = o.h - (a.H0[o.To] - a.H0[o.From]);
        entries.emplace_back(o.From - 1, o.From - 1, o.p);
        entries.emplace_back(o.To - 1, o.To - 1, o.p);
        entries.emplace_back(o.From - 1, o.To - 1, -o.p);
        entries.emplace_back(o.To - 1, o.From - 1, -o.p);
        W[o.From - 1] -= o.p * l;
        W[o.To - 1] += o.p * l;
        a.TotalL += o.L;
    }
    for (int j = 1; j <= k; ++j)
        entries.emplace_back(j - 1, j - 1, 1e20);
    TCofactors::TSparse N(t, t);
    N.setFromTriplets(entries.begin(), entries.end());
    const TCofactors Q(N);

    const int w = t + 1;
    a.H.assign(size_t(w), 0.0);
    a.mH.assign(size_t(w), 0.0);
    const Eigen::VectorXd x = Q.Solve(W);
    for (int j = 1; j <= t; ++j)
        a.H[j] = a.H0[j] + x[j - 1];
    for (TLevelObservation& o : a.Obs) {
        o.v = a.H[o.To] - a.H[o.From] - o.h;
        a.pvv += o.p * o.v * o.v;
    }
    a.m0 = std::sqrt(a.pvv / (n + k - t));
    for (int j = 1; j <= t; ++j)
        a.mH[j] = a.m0 * std::sqrt(std::max(0.0, Q.At(j - 1, j - 1)));
    for (TLevelObservation& o : a.Obs) {
        const int f = o.From - 1, to = o.To - 1;
        o.mh = a.m0 * std::sqrt(std::max(0.0, Q.At(f, f) + Q.At(to, to) - 2 * Q.At(f, to)));
    }

    bool finite = std::isfinite(a.m0);
    for (int j = 1; j <= t; ++j)
        finite = finite && std::isfinite(a.H[j]) && std::isfinite(a.mH[j]);
    if (!finite)
        throw TarvolaError(kBadData);
    return a;
}

QStringList LevelAdjustmentReport(const TLevelAdjustment& a)
{
    const QString longRule(86, QLatin1Char('-'));
    const QString shortRule(85, QLatin1Char('-'));
    auto num = [](int width, int i) { return Formatstr1(width, QString::number(i)); };
    QStringList r;
    r << QStringLiteral("                                      水准网平差成果                                  ")
      << longRule;

    const QString heightHead = QStringLiteral("                      序号                点名               高程(m)");
    r << QStringLiteral("                                        近似高程") << longRule << heightHead << longRule;
    for (int j = 1; j <= a.t; ++j)
        r << num(24, j) + Formatstr1(22, a.Pname[j - 1]) + Formatstr(20, 4, a.H0[j]);
    r << longRule << QString();

    r << QStringLiteral("                                        已知高程") << longRule << heightHead << longRule;
    for (int j = 1; j <= a.k; ++j)
        r << num(24, j) + Formatstr1(22, a.Pname[j - 1]) + Formatstr(20, 5, a.Known[j]);
    r << longRule << QString();

    r << QStringLiteral("                                       高差观测值") << longRule
      << QStringLiteral("   序号       起点点名        终点点名      高差观测值(m)     距离观测值(Km)      权  ")
      << longRule;
    for (int i = 0; i < a.n(); ++i) {
        const TLevelObservation& o = a.Obs[size_t(i)];
        r << num(5, i + 1) + Formatstr1(16, a.Pname[o.From - 1]) + Formatstr1(15, a.Pname[o.To - 1]) +
                 Formatstr(17, 5, o.h) + Formatstr(17, 4, o.L) + Formatstr(13, 3, o.p);
    }
    r << longRule << QString();

    r << QStringLiteral("                                       高程平差值") << longRule
      << QStringLiteral("           序号               点名                  高程(m)                中误差(mm) ")
      << longRule;
    for (int j = 1; j <= a.t; ++j) {
        QString line = num(14, j) + Formatstr1(20, a.Pname[j - 1]) + Formatstr(24, 4, a.H[j]);
        if (RoundFixed(a.mH[j] * 1000, 2) != 0)
            line += Formatstr(23, 2, a.mH[j] * 1000);
        r << line;
    }
    r << shortRule << QString();

    r << QStringLiteral("                                       高差平差值") << shortRule
      << QStringLiteral("   序号       起点点名        终点点名      高差平差值(m)      改正数(mm)    中误差(mm)")
      << shortRule;
    for (int i = 0; i < a.n(); ++i) {
        const TLevelObservation& o = a.Obs[size_t(i)];
        r << num(5, i + 1) + Formatstr1(16, a.Pname[o.From - 1]) + Formatstr1(15, a.Pname[o.To - 1]) +
                 Formatstr(17, 4, o.h + o.v) + Formatstr(17, 2, o.v * 1000) + Formatstr(13, 2, o.mh * 1000);
    }
    r << shortRule << QString();

    r << QStringLiteral("                                   单位权中误差及PVV") << shortRule
      << QStringLiteral("                           PVV: ") + Formatstr(20, 3, a.pvv * 1e6)
      << QStringLiteral("                   单位权中误差: ") + Formatstr(20, 3, a.m0 * 1000)
      << QStringLiteral("                       路线总长: ") + Formatstr(20, 3, a.TotalL) + QStringLiteral("(Km)")
      << QStringLiteral("                       观测总数: ") + Formatstr(20, 0, a.n())
      << QStringLiteral("                         总点数: ") + Formatstr(20, 0, a.t)
      << QStringLiteral("                       已知点数: ") + Formatstr(20, 0, a.k);
    for (QString& line : r)
        line.prepend(QStringLiteral("      "));
    return r;
}

TLevelHeights AdjustLevelText(const QStringList& cosaLines)
{
    TLevelHeights h;
    h.Network = ReadLevelNetwork(cosaLines);
    h.Adjustment = AdjustLevelNetwork(h.Network);
    h.Report = LevelAdjustmentReport(h.Adjustment);
    return h;
}

QStringList CosaTextWithKnownPoints(const TIn1Extraction& sections, const QList<TLevelKnownPoint>& known)
{
    QStringList lines = sections.lines;
    for (const TLevelKnownPoint& k : known)
        lines.prepend(KnownPointLine(k));
    return lines;
}

TLevelRun LevelFilesToHeights(const QList<TLevelRecordFile>& files, const TIn1Recognition& how,
                              const QList<TLevelKnownPoint>& known)
{
    TLevelRun run;
    QStringList names;
    for (const TLevelRecordFile& f : files)
        names << f.Name;
    if (ImportLevelFiles(files, true, run.Counters, run.Records) == 0)
        throw TarvolaError(NotLevelRecordFilesMessage(names));
    if (run.Records.Rows.empty())
        throw TarvolaError(NoLevelStationsMessage(names));
    if (!CBCL(run.Records, run.Stations))
        throw TarvolaError(QStringLiteral("数据有误！"));
    run.Sections = ExtractIn1Sections(run.Stations, how);
    run.CosaLines = CosaTextWithKnownPoints(run.Sections, known);
    run.Heights = AdjustLevelText(run.CosaLines);
    return run;
}
