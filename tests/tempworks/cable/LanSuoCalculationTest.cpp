// Cable-crane main cable: the rope catalogue, the calculation from the form's
// default tables, the state-equation solution against a step-by-step scan,
// the cable length against an integration of the loads, the refusals, and
// the cable object with its supports and hidden cells.
#include "temporary/LanSuoCalculation.h"

#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/TarvolaError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <tuple>

namespace {

QString Message(const std::function<void()>& f)
{
    try {
        f();
    } catch (const TarvolaError& e) {
        return e.message();
    }
    return QString();
}

struct Grids
{
    TStringGridData g1, g2;
    Grids() { SetLanSuoGridDefaults(g1, g2); }
    TLanSuoInputs In() const { return ReadLanSuoInputs(g1, g2); }
};

// The first T = start + i·step (i ≥ 1) with F(T) ≥ 0, scanned step by step.
double Scan(double B, double C, double start, double step)
{
    const auto F = [&](double T) { return T * T * T + B * T * T - C; };
    for (long i = 1;; ++i)
        if (F(start + i * step) >= 0)
            return start + i * step;
}

// L + c²/2L + ∫ s(x)² dx / (2T²), s the shear of the uniform load qk and two
// loads Q/2 a apart about mid-span, by the midpoint rule on each stretch
// between the loads.
double IntegratedLength(double L, double c, double qk, double Q, double a, double T)
{
    const double x1 = (L - a) / 2, x2 = (L + a) / 2;
    double sum = 0;
    for (const auto& [from, to, p] : {std::tuple{0.0, x1, Q / 2}, {x1, x2, 0.0}, {x2, L, -Q / 2}}) {
        const int n = 100000;
        const double h = (to - from) / n;
        for (int i = 0; i < n; ++i) {
            const double s = qk * (L / 2 - (from + (i + 0.5) * h)) + p;
            sum += s * s * h;
        }
    }
    return L + c * c / (2 * L) + sum / (2 * T * T);
}

} // namespace

TEST(CableCrane, CatalogueRowsAndListItems)
{
    const QList<TWireRope>& rows = WireRopeCatalogue();
    ASSERT_EQ(rows.size(), 28);
    for (const TWireRope& r : rows) {
        SCOPED_TRACE(r.Model.toStdString());
        EXPECT_EQ(FindWireRope(r.Model), &r);
        EXPECT_GT(r.A, 0);
        EXPECT_GT(r.d, 0);
        // Unit weight about 0.094 N/m per mm² of steel on every row.
        EXPECT_NEAR(r.g / r.A, 0.0943, 0.002);
        EXPECT_DOUBLE_EQ(WireRopeBreakingForce(r), 1700 * 0.82 * r.A / 1000);
    }
    // Each list item finds its row by text or by the same diameter; the
    // items without a rope of their diameter find none.
    for (bool traction : {false, true}) {
        const QStringList items = LanSuoRopeModels(traction);
        ASSERT_EQ(items.size(), 28);
        for (const QString& m : items) {
            const bool missing = m == QStringLiteral("(6×19+1) φ34.5") || m == QStringLiteral("(6×19+1) φ43.5");
            EXPECT_EQ(FindWireRope(m) == nullptr, missing) << m.toStdString();
        }
        EXPECT_EQ(items.contains(QStringLiteral("(6×19+1) φ43.0")), traction);
    }
    EXPECT_EQ(FindWireRope(QStringLiteral("(6×37+1) φ15"))->Model, QStringLiteral("(6×37+1) φ15.0"));
    EXPECT_EQ(WireRopeDiameterOfModel(QStringLiteral("(6×37+1) φ56.0")), 56);
}

TEST(CableCrane, DefaultTablesGiveTheResultLines)
{
    const Grids g;
    const TLanSuoResult r = LanSuoCalculate(g.In());
    const QStringList expected{"主索所受水平均布荷载q：447.61N/m",
                               "主索总重：115.5kN",
                               "跑车空载重力Q0：61.592kN",
                               "总集中荷载Q：272.592kN",
                               "吊重间距a：0m",
                               "主索最大垂度fmax：12.8m",
                               "主索允许张力Tmax：1665.43kN",
                               "主索长度Tmax：259.28m",
                               "主索安装张力T0：879.5kN",
                               "跨中安装垂度：8.75m",
                               "考虑温度改变时的主索工作垂度：12.945m",
                               "考虑温度改变时的主索工作索力：1646kN",
                               "考虑温度改变时的主索工作长度：259.312m",
                               "考虑塔顶位移变化时的主索工作垂度：13.052m",
                               "考虑塔顶位移变化时的主索工作索力：1632.5kN",
                               "考虑塔顶位移变化时的主索工作长度：259.334m",
                               "给定荷载位置时的主索工作垂度：3.98m",
                               "给定荷载位置时的主索工作索力：1024.5kN",
                               "给定荷载位置时的主索工作长度：258.759m",
                               "考虑弯曲作用的主索应力：435.6MPa",
                               "考虑弯曲作用的主索应力的安全系数K=：3.9",
                               "考虑接触作用的主索应力：830.2MPa",
                               "考虑接触作用的主索应力的安全系数K=：2.05",
                               "主索最大弯曲应力：482.9MPa",
                               "主索最大弯曲应力的安全系数K=：3.52"};
    EXPECT_EQ(r.Lines, expected);

    // The cable length under the loaded trolley counts the trolley, as the
    // working states do: the same as the integrated load shear.
    const TLanSuoLoads& d = r.Loads;
    EXPECT_NEAR(d.S, IntegratedLength(258, 0, d.qk, d.Q, 0, d.Tmax), 1e-6);
}

TEST(CableCrane, SagLengthAndStatesOverInputs)
{
    struct Case
    {
        const char *c, *a, *dT, *dL;
    };
    for (const Case& k : {Case{"0", "0", "15", "0.08"}, Case{"12", "6", "-10", "0.2"}, Case{"-30", "20", "40", "0"}}) {
        SCOPED_TRACE(k.c);
        Grids g;
        g.g2.SetCells(1, 2, QString::fromLatin1(k.c));
        g.g2.SetCells(1, 9, QString::fromLatin1(k.a));
        g.g2.SetCells(1, 11, QString::fromLatin1(k.dT));
        g.g2.SetCells(1, 12, QString::fromLatin1(k.dL));
        const TLanSuoInputs in = g.In();
        const TLanSuoResult r = LanSuoCalculate(in);
        const TLanSuoLoads& d = r.Loads;
        const double cb = std::cos(std::atan(in.c / in.L));
        EXPECT_NEAR(d.f, d.G * in.L / (8 * d.Tmax * cb) + d.Q * (in.L - in.a) / (4 * d.Tmax), 1e-12);
        if (in.a == 0) {
            EXPECT_NEAR(d.f, d.G * in.L / (8 * d.Tmax * cb) + d.Q * in.L / (4 * d.Tmax), 1e-12);
        }
        EXPECT_NEAR(d.S, IntegratedLength(in.L, in.c, d.qk, d.Q, in.a, d.Tmax), 1e-6);
        // Every tension is the step the scan from 20 kN finds.
        const double B0 = d.EA * cb * cb / (24 * d.Tmax * d.Tmax) * (3 * d.Q * (d.Q + d.G) + d.G * d.G) - d.Tmax;
        const double Cmid = d.EA * cb * cb * (d.Q * (d.Q + d.G) / 8 + d.G * d.G / 24);
        EXPECT_EQ(r.Temperature.T, Scan(B0 + in.eps * in.dT * d.EA * cb, Cmid, 20, 0.5));
        EXPECT_EQ(r.Span.T, Scan(B0 + in.dL * cb * cb * d.EA / in.L, Cmid, 20, 0.5));
        EXPECT_EQ(std::fmod(r.Install.T, 0.5), 0);
        EXPECT_GE(r.Position.T, 20.5);
    }
    // A larger rise of temperature or span slackens the cable.
    Grids g;
    const TLanSuoResult base = LanSuoCalculate(g.In());
    g.g2.SetCells(1, 11, QStringLiteral("40"));
    g.g2.SetCells(1, 12, QStringLiteral("0.3"));
    const TLanSuoResult more = LanSuoCalculate(g.In());
    EXPECT_LT(more.Temperature.T, base.Temperature.T);
    EXPECT_LT(more.Span.T, base.Span.T);
}

TEST(CableCrane, StateEquationMatchesTheScan)
{
    // Roots inside a step, on a step and far out, for both scans.
    struct Case
    {
        double B, C;
    };
    for (const Case& c :
         {Case{-94.6341, 3.1e8}, Case{10, 21.5 * 21.5 * 31.5}, Case{-500, 4e9}, Case{0, 1e4 * 1e4 * 1e4}}) {
        SCOPED_TRACE(c.C);
        EXPECT_EQ(LanSuoStateTension(c.B, c.C), Scan(c.B, c.C, 20, 0.5));
        EXPECT_EQ(LanSuoReportTension(c.B, c.C), RoundToDigits(Scan(c.B, c.C, 0, 0.001), 3));
    }
    // A root at or below 20 kN, or F(20) = 0, has no step above the start.
    const QString below = QStringLiteral("主索张力方程的根不大于20kN，无法按步长0.5kN求解！");
    EXPECT_EQ(Message([] { LanSuoStateTension(0, 1000); }), below);
    EXPECT_EQ(Message([] { LanSuoStateTension(-10, 4000); }), below); // 20³ − 10·20² = 4000
    EXPECT_FALSE(Message([] { LanSuoStateTension(0, std::nan("")); }).isEmpty());
    // A safety factor of 1000 puts the installation root near 2 kN.
    Grids g;
    g.g1.SetCells(1, 12, QStringLiteral("1000"));
    EXPECT_EQ(Message([&] { LanSuoCalculate(g.In()); }), below);
}

TEST(CableCrane, InputsWithoutAnAnswerAreRefused)
{
    struct Case
    {
        int grid, col, row;
        const char* text;
    };
    for (const Case& c : {Case{2, 1, 1, "0"}, Case{2, 1, 4, "0"}, Case{1, 1, 12, "0"}, Case{1, 1, 2, "0"},
                          Case{2, 1, 14, "0"}, Case{2, 1, 13, "258"}}) {
        Grids g;
        (c.grid == 1 ? g.g1 : g.g2).SetCells(c.col, c.row, QString::fromLatin1(c.text));
        EXPECT_FALSE(Message([&] { LanSuoCalculate(g.In()); }).isEmpty()) << c.grid << " " << c.row;
    }
    Grids g;
    g.g1.SetCells(1, 7, QStringLiteral("x"));
    EXPECT_ANY_THROW(g.In());
}

TEST(CableCrane, GivenSagMode)
{
    const Grids g;
    const TLanSuoInputs in = g.In();
    const TLanSuoResult r = LanSuoCalculate(in, 12);
    const TLanSuoLoads& d = r.Loads;
    EXPECT_EQ(d.f, 12);
    // The allowable tension is the one under which the loaded cable sags 12 m.
    EXPECT_NEAR(d.Tmax, (d.qk * 258 * 258 / 8 + d.Q * 258 / 4) / 12, 1e-9);
    EXPECT_EQ(r.Lines[5], QStringLiteral("主索最大垂度fmax：12m"));
}

TEST(CableCrane, CableObjectWithSupportsAndCells)
{
    for (double c : {0.0, 6.0}) {
        Grids g;
        g.g1.SetCells(2, 9, QString()); // an empty cell is stored and shown as "0"
        const TOLinesSet set = CreateLanSuoOlines(258, c, 12.8, g.g1, g.g2, 0.5);
        ASSERT_EQ(set.size(), 4);
        EXPECT_EQ(g.g1.Cells(2, 9), QStringLiteral("0"));
        const TOLines& cable = set[3];
        ASSERT_EQ(cable.size(), 1 + 48 + 36 + 17);
        int hidden = 0;
        for (qsizetype i = 1; i < cable.size(); ++i) {
            EXPECT_EQ(cable[i].LineGroupUseType, kCableCraneKind);
            EXPECT_EQ(cable[i].LineColor, 0xFF0000u);
            hidden += cable[i].lsDeleted;
        }
        EXPECT_EQ(hidden, 53);
        EXPECT_EQ(cable[49].LineWidth, 13);
        EXPECT_EQ(cable[49].lineStr, QStringLiteral("(6×37+1) φ43.0"));
        EXPECT_EQ(cable[49 + 36].tagD, 2);
        EXPECT_EQ(cable[49 + 36].lineStr, QStringLiteral("258"));
        EXPECT_EQ(cable[1].ExtractPoint(0).X, 0);
        EXPECT_EQ(cable[1].ExtractPoint(0).Y, 0);
        EXPECT_NEAR(cable[48].ExtractPoint(1).X, 258, 1e-9);
        EXPECT_EQ(cable[48].ExtractPoint(1).Y, -c);
        // The lowest point of the symmetric cable is f below the origin at mid-span.
        EXPECT_NEAR(cable[24].ExtractPoint(1).X, 129, 1e-9);
        if (c == 0)
            EXPECT_NEAR(cable[24].ExtractPoint(1).Y, -12.8, 1e-12);
        else
            EXPECT_NEAR(cable[24].ExtractPoint(1).Y, -12.8 - c / 2, 1e-12);
        for (int s : {1, 2}) {
            ASSERT_GT(set[s].size(), 1);
            EXPECT_EQ(set[s][1].LineGroupUseType, kSupportKind);
        }
    }
}
