#include "temporary/LanSuoCalculation.h"

#include "builders/EleNumbering.h"
#include "kernel/LineBasics.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/TarvolaError.h"
#include "tables/OlinesTables.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kDeg = std::numbers::pi / 180;

// Built from the wire-rope table: model, steel area, unit weight, wire
// diameter. Three cells the table leaves open are interpolated from their
// neighbours in proportion to the area (unit weights of φ52.0 and 6×19 φ43.0)
// or halfway (the wire of 6×37 φ28.0).
const QList<TWireRope>& Catalogue()
{
    static const QList<TWireRope> rows = [] {
        struct Row
        {
            const char16_t* model;
            double A, g, d;
        };
        static const Row table[] = {
            {u"(6×37+1) φ15.0", 85.39, 8.027, 0.7},    {u"(6×37+1) φ17.5", 111.53, 10.48, 0.8},
            {u"(6×37+1) φ19.5", 141.16, 13.27, 0.9},   {u"(6×37+1) φ21.5", 174.27, 16.38, 1.0},
            {u"(6×37+1) φ24.0", 210.87, 19.82, 1.1},   {u"(6×37+1) φ26.0", 250.95, 23.59, 1.2},
            {u"(6×37+1) φ28.0", 294.52, 27.68, 1.3},   {u"(6×37+1) φ30.0", 341.57, 32.11, 1.4},
            {u"(6×37+1) φ32.5", 392.11, 36.86, 1.5},   {u"(6×37+1) φ34.5", 446.13, 41.94, 1.6},
            {u"(6×37+1) φ36.5", 503.64, 47.34, 1.7},   {u"(6×37+1) φ39.0", 564.63, 53.08, 1.8},
            {u"(6×37+1) φ43.0", 697.08, 65.72, 2.0},   {u"(6×37+1) φ47.5", 843.47, 79.29, 2.2},
            {u"(6×37+1) φ52.0", 1003.80, 94.36, 2.4},  {u"(6×37+1) φ56.0", 1178.07, 110.74, 2.6},
            {u"(6×37+1) φ60.5", 1366.28, 128.43, 2.8}, {u"(6×37+1) φ65.0", 1568.43, 147.43, 3.0},
            {u"(6×19+1) φ21.5", 175.40, 16.58, 1.4},   {u"(6×19+1) φ23.0", 201.35, 19.03, 1.5},
            {u"(6×19+1) φ26.0", 258.63, 24.44, 1.7},   {u"(6×19+1) φ28.0", 289.95, 27.40, 1.8},
            {u"(6×19+1) φ31.0", 357.96, 33.83, 2.0},   {u"(6×19+1) φ34.0", 433.13, 40.93, 2.2},
            {u"(6×19+1) φ37.0", 515.46, 48.71, 2.4},   {u"(6×19+1) φ40.0", 604.95, 57.17, 2.6},
            {u"(6×19+1) φ43.0", 701.60, 66.30, 2.8},   {u"(6×19+1) φ46.0", 805.41, 76.11, 3.0},
        };
        QList<TWireRope> r;
        for (const Row& row : table)
            r.append({QString::fromUtf16(row.model), row.A, row.g, row.d});
        return r;
    }();
    return rows;
}

QString Construction(const QString& model)
{
    const qsizetype i = model.indexOf(QChar(u'φ'));
    return i < 0 ? model.trimmed() : model.left(i).trimmed();
}

double Cell(const TStringGridData& g, int col, int row) { return StrToFloat(g.Cells(col, row)); }

QString Num(double v) { return FloatToStr(v); }

void Require(bool ok, const QString& message)
{
    if (!ok)
        throw TarvolaError(message);
}

} // namespace

const QList<TWireRope>& WireRopeCatalogue() { return Catalogue(); }

double WireRopeDiameterOfModel(const QString& model)
{
    const qsizetype i = model.indexOf(QChar(u'φ'));
    if (i < 0)
        return 0;
    double v = 0;
    return TryStrToFloat(model.mid(i + 1).trimmed(), v) ? v : 0;
}

const TWireRope* FindWireRope(const QString& model)
{
    for (const TWireRope& r : Catalogue())
        if (r.Model == model)
            return &r;
    const double d = WireRopeDiameterOfModel(model);
    if (d <= 0)
        return nullptr;
    for (const TWireRope& r : Catalogue())
        if (Construction(r.Model) == Construction(model) && WireRopeDiameterOfModel(r.Model) == d)
            return &r;
    return nullptr;
}

double WireRopeBreakingForce(const TWireRope& rope) { return kRopeStrength * kRopeBreakingFactor * rope.A / 1000; }

QStringList LanSuoRopeModels(bool traction)
{
    QStringList r{QStringLiteral("(6×37+1) φ15")};
    for (const TWireRope& rope : Catalogue())
        if (rope.Model.startsWith(QStringLiteral("(6×37+1)")) && rope.Model != QStringLiteral("(6×37+1) φ15.0"))
            r << rope.Model;
    r << QStringLiteral("(6×19+1) φ21.5") << QStringLiteral("(6×19+1) φ23.0") << QStringLiteral("(6×19+1) φ26.0")
      << QStringLiteral("(6×19+1) φ28.0") << QStringLiteral("(6×19+1) φ31.0") << QStringLiteral("(6×19+1) φ34.5")
      << QStringLiteral("(6×19+1) φ37.0") << QStringLiteral("(6×19+1) φ40.0")
      << (traction ? QStringLiteral("(6×19+1) φ43.0") : QStringLiteral("(6×19+1) φ43.5"))
      << QStringLiteral("(6×19+1) φ46.0");
    return r;
}

void LabelLanSuoGrids(TStringGridData& grid1, TStringGridData& grid2)
{
    grid1.SetRowCount(13);
    grid1.SetColCount(4);
    grid2.SetRowCount(18);
    grid2.SetColCount(2);
    static const char16_t* const labels1[] = {
        u"  钢  索  特  性",  u"  型          号",  u"   钢丝绳数",     u"  钢丝直径 (mm)", u"  钢索直径(mm)",
        u"  单位重量  (N/m)", u"  钢束截面积(mm2)", u"  弹性模量(MPa)", u"  弹模折减系数",  u"  线 膨 胀 系 数",
        u" 破 断 拉 力(kN)",  u"抗拉极限强度(MPa)", u"   拉力安全系数"};
    for (int r = 0; r < 13; ++r)
        grid1.SetCells(0, r, QString::fromUtf16(labels1[r]));
    grid1.SetCells(1, 0, QStringLiteral("   承  重  索"));
    grid1.SetCells(2, 0, QStringLiteral("   起  重  索"));
    grid1.SetCells(3, 0, QStringLiteral("   牵  引  索"));
    static const char16_t* const labels2[] = {u"    其  它  参  数",   u"    跨       径(m)", u"    高       差(m)",
                                              u"    分索器重(kN)",     u"    分索器间距(m)",  u" 跑车与定滑轮重(kN)",
                                              u" 吊点滑轮与配重(kN)",  u"    起重索重(kN)",   u"    吊    重(kN)",
                                              u"    吊重间距 (m)",     u"   活载冲击系数",    u"   温度变化(度)",
                                              u"   跨径变化(m)",       u"  计算跑车位置(m)",  u"一根主索行车轮数",
                                              u"跑车平滚最小直径(mm)", u"锚固段最大倾角(度)", u"索鞍上平滚个数"};
    for (int r = 0; r < 18; ++r)
        grid2.SetCells(0, r, QString::fromUtf16(labels2[r]));
    grid2.SetCells(1, 0, QStringLiteral("   数      值"));
}

void SetLanSuoGridDefaults(TStringGridData& grid1, TStringGridData& grid2)
{
    LabelLanSuoGrids(grid1, grid2);
    static const char16_t* const cols[3][12] = {{u"(6×37+1) φ43.0", u"6", u"2", u"43.0", u"65.53", u"697.08", u"210000",
                                                 u"0.36", u"1.2E-5", u"971.50", u"1700", u"3.5"},
                                                {u"(6×37+1) φ19.5", u"2", u"0.9", u"19.5", u"13.26", u"141.16",
                                                 u"210000", u"0.36", u"1.2E-5", u"208.00", u"1700", u"3.5"},
                                                {u"(6×37+1) φ24.0", u"1", u"1.1", u"24.0", u"19.91", u"210.87",
                                                 u"210000", u"0.36", u"1.2E-5", u"311.0", u"1700", u"3.5"}};
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 12; ++r)
            grid1.SetCells(c + 1, r + 1, QString::fromUtf16(cols[c][r]));
    static const char* const values2[] = {"258", "0",  "0.008", "1",  "30", "30",  "1.592", "211", "0",
                                          "1.0", "15", "0.08",  "13", "4",  "350", "19",    "2"};
    for (int r = 0; r < 17; ++r)
        grid2.SetCells(1, r + 1, QString::fromLatin1(values2[r]));
}

TLanSuoInputs ReadLanSuoInputs(const TStringGridData& g1, const TStringGridData& g2)
{
    TLanSuoInputs in;
    for (int i = 1; i <= 3; ++i) {
        in.n[i] = Cell(g1, i, 2);
        in.g[i] = Cell(g1, i, 5);
    }
    in.delta = Cell(g1, 1, 3);
    in.A = Cell(g1, 1, 6);
    in.E = Cell(g1, 1, 7);
    in.k = Cell(g1, 1, 8);
    in.eps = Cell(g1, 1, 9);
    in.Tb = Cell(g1, 1, 10);
    in.sigmab = Cell(g1, 1, 11);
    in.K = Cell(g1, 1, 12);
    double* const two[] = {&in.L,  &in.c,  &in.Ps, &in.s, &in.P1, &in.P2, &in.P3,  &in.P4, &in.a,
                           &in.mu, &in.dT, &in.dL, &in.x, &in.w,  &in.D,  &in.phi, &in.m};
    for (int r = 0; r < 17; ++r)
        *two[r] = Cell(g2, 1, r + 1);
    return in;
}

TLanSuoLoads LanSuoLoadsAndSag(const TLanSuoInputs& in, double givenSag)
{
    Require(in.s != 0, QStringLiteral("分索器间距不能为0！"));
    Require(in.L > 0, QStringLiteral("跨径必须大于0！"));
    TLanSuoLoads r;
    const double ng = in.n[1] * in.g[1] + in.n[2] * in.g[2] + in.n[3] * in.g[3];
    r.q = in.Ps / in.s * 1000 + ng;
    r.qk = ng / 1000 + in.Ps / in.s;
    r.G = RoundToDigits(r.q * in.L / 1000, 1);
    r.Q0 = in.P1 + in.P2 + in.P3;
    r.Q = (in.P1 + in.P2 + in.P3 + in.P4) * in.mu;
    r.beta = std::atan(in.c / in.L);
    r.Ek = in.E * in.k / 1000;
    r.An = in.A * in.n[1];
    r.EA = r.Ek * r.An;
    const double cb = std::cos(r.beta);
    if (givenSag > 0) {
        r.f = givenSag;
        r.Tmax = (r.qk * in.L * in.L / (8 * cb) + r.Q * (in.L - in.a) / 4) / givenSag;
    } else {
        Require(in.K != 0, QStringLiteral("拉力安全系数不能为0！"));
        r.Tmax = in.Tb * in.n[1] / in.K;
        Require(r.Tmax > 0, QStringLiteral("主索允许张力必须大于0，请检查钢丝绳数、破断拉力和安全系数！"));
        r.f = r.G * in.L / (8 * r.Tmax * cb) + r.Q * (in.L - in.a) / (4 * r.Tmax);
    }
    Require(r.Tmax > 0 && std::isfinite(r.Tmax), QStringLiteral("主索允许张力必须大于0！"));
    // The loaded trolley stands on the cable as two loads Q/2 at the lifting
    // points, a apart about mid-span.
    const double T2 = r.Tmax * r.Tmax;
    r.S = in.L + in.c * in.c / (2 * in.L) + r.qk * r.qk * std::pow(in.L, 3) / (24 * T2) +
          r.Q * r.qk * (in.L * in.L - in.a * in.a) / (8 * T2) + r.Q * r.Q * (in.L - in.a) / (8 * T2);
    return r;
}

double FirstStepAtRoot(const std::function<double(double)>& F, double start, double step, int first)
{
    const auto at = [&](double i) {
        const double v = F(start + i * step);
        Require(std::isfinite(v), QStringLiteral("主索张力方程无解，请检查输入数据！"));
        return v;
    };
    const QString below = QStringLiteral("主索张力方程的根不大于%1kN，无法按步长%2kN求解！").arg(Num(start), Num(step));
    Require(at(first - 1) < 0, below);
    double lo = first - 1, hi = first;
    while (at(hi) < 0) {
        lo = hi;
        hi = 2 * hi + 1;
        Require(start + hi * step < 1e12, QStringLiteral("主索张力方程无解，请检查输入数据！"));
    }
    while (hi - lo > 1) {
        const double mid = std::floor((lo + hi) / 2);
        (at(mid) < 0 ? lo : hi) = mid;
    }
    return start + hi * step;
}

double LanSuoStateTension(double B, double C)
{
    return FirstStepAtRoot([&](double T) { return T * T * T + B * T * T - C; }, 20, 0.5);
}

double LanSuoReportTension(double B, double C)
{
    const double T = FirstStepAtRoot([&](double t) { return t * t * t + B * t * t - C; }, 0, 0.001);
    return RoundToDigits(T, 3);
}

TLanSuoResult LanSuoCalculate(const TLanSuoInputs& in, double givenSag)
{
    TLanSuoResult r;
    TLanSuoLoads& d = r.Loads;
    d = LanSuoLoadsAndSag(in, givenSag);
    const double L = in.L, G = d.G, Q = d.Q, Q0 = d.Q0, EA = d.EA, qk = d.qk;
    const double cb = std::cos(d.beta), c2 = cb * cb;
    const double B0 = EA * c2 / (24 * d.Tmax * d.Tmax) * (3 * Q * (Q + G) + G * G) - d.Tmax;
    const auto length = [&](double T, double x) {
        return L + in.c * in.c / (2 * L) + (qk * L / cb + Q) * Q * x * (L - x) / (2 * L * T * T) +
               qk * qk * std::pow(L, 3) / (24 * T * T * c2);
    };
    const auto midState = [&](double B) {
        TLanSuoState s;
        s.T = LanSuoStateTension(B, EA * c2 * (Q * (Q + G) / 8 + G * G / 24));
        const double x = L / 2;
        s.f = G * L / (8 * s.T * cb) + Q * x * (L - x) / (L * s.T);
        s.S = length(s.T, x);
        return s;
    };

    r.Install.T = LanSuoStateTension(B0, EA * c2 * (Q0 * (Q0 + G) / 8 + G * G / 24));
    r.Install.f = G * L / (8 * r.Install.T * cb) + Q0 * L / (4 * r.Install.T);
    r.Temperature = midState(B0 + in.eps * in.dT * EA * cb);
    r.Span = midState(B0 + in.dL * c2 * EA / L);
    {
        TLanSuoState& s = r.Position;
        Require(in.x > 0 && in.x < L, QStringLiteral("计算跑车位置必须在两塔之间！"));
        s.T = LanSuoStateTension(B0, EA * c2 * (in.x * (L - in.x) / (2 * L * L) * Q * (Q + G) + G * G / 24));
        s.f = (Q / L + qk / 2) * in.x * (L - in.x) / s.T;
        s.S = length(s.T, in.x);
    }

    Require(in.w > 0 && in.D > 0 && in.m > 0 && d.An > 0,
            QStringLiteral("行车轮数、平滚直径、平滚个数和主索截面积必须大于0！"));
    const double Tr = RoundToDigits(d.Tmax, 2);
    r.sigma1 = RoundToDigits(1000 * (Q / (in.n[1] * in.w) * std::sqrt(d.Ek / (Tr * d.An)) + Tr / d.An), 1);
    r.K1 = RoundToDigits(in.sigmab / r.sigma1, 2);
    r.sigma2 = RoundToDigits(1000 * (Tr / d.An + d.Ek * in.delta / in.D), 1);
    r.K2 = RoundToDigits(in.sigmab / r.sigma2, 2);
    const double x = in.x, fx = r.Position.f, h = std::sqrt(x * x + fx * fx);
    const double T1 = r.Position.T * h / x;
    const double R = T1 * (fx / h + std::sin(in.phi * kDeg));
    r.sigma3 = RoundToDigits(1000 * (std::sqrt(d.Ek / (T1 * d.An)) * R / (in.m * in.n[1]) + T1 / d.An), 1);
    r.K3 = RoundToDigits(in.sigmab / r.sigma3, 2);

    const auto line = [&](const char16_t* text, double v, const char16_t* unit = u"") {
        r.Lines << QString::fromUtf16(text) + Num(v) + QString::fromUtf16(unit);
    };
    line(u"主索所受水平均布荷载q：", RoundToDigits(d.q, 3), u"N/m");
    line(u"主索总重：", G, u"kN");
    line(u"跑车空载重力Q0：", Q0, u"kN");
    line(u"总集中荷载Q：", Q, u"kN");
    line(u"吊重间距a：", in.a, u"m");
    line(u"主索最大垂度fmax：", RoundToDigits(d.f, 1), u"m");
    line(u"主索允许张力Tmax：", RoundToDigits(d.Tmax, 2), u"kN");
    line(u"主索长度Tmax：", RoundToDigits(d.S, 2), u"m");
    line(u"主索安装张力T0：", RoundToDigits(r.Install.T, 2), u"kN");
    line(u"跨中安装垂度：", RoundToDigits(r.Install.f, 2), u"m");
    const auto state = [&](const TLanSuoState& s, const char16_t* what) {
        const QString w = QString::fromUtf16(what);
        r.Lines << w + QStringLiteral("的主索工作垂度：") + Num(RoundToDigits(s.f, 3)) + QStringLiteral("m");
        r.Lines << w + QStringLiteral("的主索工作索力：") + Num(RoundToDigits(s.T, 2)) + QStringLiteral("kN");
        r.Lines << w + QStringLiteral("的主索工作长度：") + Num(RoundToDigits(s.S, 3)) + QStringLiteral("m");
    };
    state(r.Temperature, u"考虑温度改变时");
    state(r.Span, u"考虑塔顶位移变化时");
    state(r.Position, u"给定荷载位置时");
    line(u"考虑弯曲作用的主索应力：", r.sigma1, u"MPa");
    line(u"考虑弯曲作用的主索应力的安全系数K=：", r.K1);
    line(u"考虑接触作用的主索应力：", r.sigma2, u"MPa");
    line(u"考虑接触作用的主索应力的安全系数K=：", r.K2);
    line(u"主索最大弯曲应力：", r.sigma3, u"MPa");
    line(u"主索最大弯曲应力的安全系数K=：", r.K3);
    return r;
}

TOLinesSet CreateLanSuoOlines(double L, double c, double f, TStringGridData& grid1, TStringGridData& grid2,
                              double supportLength)
{
    Require(L > 0, QStringLiteral("跨径必须大于0！"));
    const double d = L / 48;
    const auto y = [&](double x) { return -(4 * f * x * (L - x) / (L * L) + x * c / L); };
    TOLines cable{TLine{}};
    for (int i = 1; i <= 48; ++i) {
        const double x1 = i * d, x0 = x1 - d;
        TLine l;
        l.SetPoint(0, {x0, y(x0)});
        l.SetPoint(1, {x1, i == 48 ? -c : y(x1)});
        l.LineGroupUseType = kCableCraneKind;
        l.LineColor = 0xFF0000;
        AppendLineToOlinesKeepZero(cable, l);
    }
    const auto support = [&](const TUserDefPoint& p) {
        TLine s;
        s.SetPoint(0, p);
        s.SetPoint(1, {p.X, p.Y - supportLength});
        return CreateSupportOlines(2, s);
    };
    const TLine last = cable.last();
    TOLinesSet r{TOLines{}, support(cable[1].ExtractPoint(0)), support(last.ExtractPoint(1))};
    for (int t = 1; t <= 2; ++t) {
        TStringGridData& g = t == 1 ? grid1 : grid2; // empty cells become "0" here too
        for (const TLine& l : SaveStringGridToOlines(last, g, t).mid(1))
            cable.append(l);
    }
    r.append(cable);
    return r;
}
