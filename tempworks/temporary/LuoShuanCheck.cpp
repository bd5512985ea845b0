#include "temporary/LuoShuanCheck.h"

#include "sections/report/YaGanEWordFm.h"

#include "kernel/LineMeasure.h"
#include "objects/GeoObjects.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <QRegularExpression>

#include <cmath>
#include <numbers>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString N(double v) { return FloatToStr(v); }
double R(double v, int digits) { return RoundToDigits(v, digits); }

// The report's pieces: plain text, and equation fields given as the formula
// text. A formula "base\s(up,down)" is the base as text and the script field
// of subsystem 12's writer; any other formula is an EQ field of its own.
class TReport
{
public:
    explicit TReport(TYaGanEWordFm* fm) : m_fm(fm) {}
    explicit operator bool() const { return m_fm != nullptr; }
    TReport& t(const QString& s)
    {
        if (m_fm)
            m_fm->writetext(m_fm->WordApplication1, s);
        return *this;
    }
    TReport& f(const QString& formula)
    {
        if (!m_fm)
            return *this;
        static const QRegularExpression script(QStringLiteral(R"(^(.*)\\s\(([^,()]*),([^()]*)\)$)"));
        const QRegularExpressionMatch m = script.match(formula);
        if (m.hasMatch()) {
            if (!m.captured(1).isEmpty())
                t(m.captured(1));
            m_fm->addshangxiabiao(m_fm->WordApplication1, m.captured(2), m.captured(3));
        } else {
            m_fm->moveend(m_fm->WordApplication1);
            m_fm->WordApplication1.Selection().AddField(QStringLiteral("EQ ") + formula);
        }
        return *this;
    }
    TReport& frac(const QString& a, const QString& b)
    {
        if (m_fm)
            m_fm->addfenhao(m_fm->WordApplication1, a, b);
        return *this;
    }
    TReport& root(const QString& b)
    {
        if (m_fm)
            m_fm->addgenhao(m_fm->WordApplication1, QString(), b);
        return *this;
    }
    TReport& br() { return t(kCrLf); }

private:
    TYaGanEWordFm* m_fm;
};

void Require(bool ok, const QString& message)
{
    if (!ok)
        throw TarvolaError(message);
}

double Beta(double l1, double d0, QString& text)
{
    if (l1 <= 15 * d0)
        return 1;
    text = QStringLiteral("1.1-l1/150/d0");
    if (l1 <= 60 * d0)
        return 1.1 - l1 / 150 / d0;
    return 0.7;
}

// Direct and torsional shear lines of the report (ordinary and friction alike).
void WriteShearLines(TReport& w, const TBoltShear& s, int digits)
{
    if (!w)
        return;
    if (s.Nxf > 0)
        w.t(QStringLiteral("因剪力Fx引起的在X方向的剪力"))
            .f(QStringLiteral("N\\s(v,xf)"))
            .t(QStringLiteral("=") + N(R(s.Nxf, 1)) + QStringLiteral("kN;"))
            .br();
    if (s.Nyf > 0)
        w.t(QStringLiteral("因剪力Fy引起的在y方向的剪力"))
            .br()
            .f(QStringLiteral("N\\s(v,yf)"))
            .t(QStringLiteral("=") + N(R(s.Nyf, 1)) + QStringLiteral("kN;"))
            .br();
    if (s.NxT != 0)
        w.t(QStringLiteral("因扭矩T引起的在X方向的剪力:"))
            .f(QStringLiteral("N\\s(v,xT)"))
            .t(QStringLiteral("=") + N(R(s.NxT, 1)) + QStringLiteral("kN;"))
            .br();
    if (s.NyT != 0)
        w.t(QStringLiteral("因扭矩T引起的在Y方向的剪力:"))
            .f(QStringLiteral("N\\s(v,yT)"))
            .t(QStringLiteral("=") + N(R(s.NyT, 1)) + QStringLiteral("kN;"))
            .br();
    if (s.Nx != 0)
        w.t(QStringLiteral("螺栓在X方向的总水平剪力"))
            .f(QStringLiteral("N\\s(v,x)"))
            .t(QStringLiteral("=") + N(R(s.Nx, 1)) + QStringLiteral("kN;"))
            .br();
    if (s.Ny != 0)
        w.t(QStringLiteral("螺栓在Y方向的总水平剪力"))
            .f(QStringLiteral("N\\s(v,y)"))
            .t(QStringLiteral("=") + N(R(s.Ny, 1)) + QStringLiteral("kN;"))
            .br();
    if (s.NvMax > 0)
        w.t(QStringLiteral("螺栓所承受的最大剪力"))
            .f(QStringLiteral("N\\s(v,max)"))
            .t(QStringLiteral("=") + N(R(s.NvMax, digits)) + QStringLiteral("kN;"))
            .br();
}

// The shear verdict of the shear type: Word and the result window.
void ShearVerdict(TReport& w, QStringList& sum, double NvMax, double capacity)
{
    const bool fails = NvMax > capacity;
    w.t(QStringLiteral("可知："))
        .f(QStringLiteral("N\\s(v,max)"))
        .f(fails ? QStringLiteral("> N\\s(b,min)") : QStringLiteral("< N\\s(b,min)"))
        .br();
    const QString c = fails ? QStringLiteral("【结论】：螺栓承受的最大剪力>螺栓承载能力设计值，检算不通过!")
                            : QStringLiteral("【结论】：螺栓承受的最大剪力<螺栓承载能力设计值，检算通过!");
    sum << c;
    w.t(c).br();
}

// The small-eccentricity formula of the tension block.
void WriteSmallEccentricity(TReport& w, double M, double N_, int n, double ymax, double sumY2, double Nt)
{
    w.f(QStringLiteral("螺栓实际承受最大拉力：N\\s(M,1)"))
        .t(QStringLiteral("="))
        .frac(QStringLiteral("M×y1"), QStringLiteral("m×Σy\\s(2,i)"));
    if (N_ != 0)
        w.t(QStringLiteral("+")).frac(QStringLiteral("N"), QStringLiteral("n"));
    w.t(QStringLiteral("=")).frac(N(M) + QStringLiteral("×") + N(ymax), N(sumY2));
    if (N_ != 0)
        w.t(QStringLiteral("+")).frac(N(N_), QString::number(n));
    w.t(QStringLiteral("=") + N(Nt) + QStringLiteral(" kN")).br();
}

void RequireTensionInputs(const TBoltInputs& in, const TBoltLayout& L)
{
    Require(in.N >= 0, QStringLiteral("拉力N不能为负值（受压时请按抗剪连接计算）！"));
    Require(in.M == 0 || L.CenSumY2 > 0, QStringLiteral("螺栓全部位于同一水平线上，无法承受弯矩M！"));
}

} // namespace

TOLines GetLuoShuanQunOlines(const TOLines& o)
{
    TOLines r{TLine{}};
    for (qsizetype i = 1; i < o.size(); ++i)
        if (IsCircleLine(o[i]))
            r.append(o[i]);
    return r;
}

TUserDefPoint GetCenterPointOfLuoshuanQun(const TOLines& o)
{
    double area = 0, ax = 0, ay = 0;
    for (qsizetype i = 1; i < o.size(); ++i) {
        if (!IsCircleLine(o[i]))
            continue;
        const double a = o[i].r * o[i].r;
        area += a;
        ax += a * o[i].po.X;
        ay += a * o[i].po.Y;
    }
    Require(area > 0, QStringLiteral("螺栓群对象中没有螺栓（整圆）！"));
    return TUserDefPoint{ax / area, ay / area};
}

TUserDefPoint GetFarestPointOfLuoshuanQun(const TOLines& o, double& totalXiYi2)
{
    const TUserDefPoint c0 = GetCenterPointOfLuoshuanQun(o);
    const TUserDefPoint c{R(c0.X, 3), R(c0.Y, 3)};
    totalXiYi2 = 0;
    double farthest = -1e30;
    TUserDefPoint at = c;
    for (qsizetype i = 1; i < o.size(); ++i) {
        if (!IsCircleLine(o[i]))
            continue;
        const double r = std::hypot(o[i].po.X - c.X, o[i].po.Y - c.Y);
        const TUserDefPoint p{R(o[i].po.X, 3), R(o[i].po.Y, 3)};
        totalXiYi2 += (p.X - c.X) * (p.X - c.X) + (p.Y - c.Y) * (p.Y - c.Y);
        if (r > farthest) {
            farthest = r;
            at = p;
        }
    }
    return at;
}

namespace {
double DiameterAndCount(const TOLines& o, const QString& diameterText, int& nCount)
{
    nCount = int(GetLuoShuanQunOlines(o).size()) - 1;
    return BoltDiameterOfText(diameterText);
}
} // namespace

double GetLuoShuangDiameter(const TOLines& o, const QString& diameterText, int& nCount)
{
    return DiameterAndCount(o, diameterText, nCount);
}

double GetGaoQiangLuoShuangDiameter(const TOLines& o, const QString& diameterText, int& nCount)
{
    return DiameterAndCount(o, diameterText, nCount);
}

namespace {
TLine Horizontal(double x, double y)
{
    TLine l;
    l.SetPoint(0, {x - 5, y});
    l.SetPoint(1, {x + 5, y});
    return l;
}
} // namespace

TLine GetCenterLineOfLuoshuanOlines(const TOLines& o, double& ToatalYi2, double& cenYmax)
{
    const TUserDefPoint c = GetCenterPointOfLuoshuanQun(o);
    ToatalYi2 = 0;
    cenYmax = -1e30;
    for (qsizetype i = 1; i < o.size(); ++i)
        if (IsCircleLine(o[i])) {
            const double dy = o[i].po.Y - c.Y;
            ToatalYi2 += dy * dy;
            cenYmax = std::max(cenYmax, std::abs(dy));
        }
    return Horizontal(c.X, c.Y);
}

namespace {
// The row line through the lowest (sign 1) or highest (sign −1) bolt.
TLine RowLine(const TOLines& o, double sign, double& ToatalYi2, double& ymax)
{
    const TLine* extreme = nullptr;
    for (qsizetype i = 1; i < o.size(); ++i)
        if (IsCircleLine(o[i]) && (!extreme || sign * o[i].po.Y < sign * extreme->po.Y))
            extreme = &o[i];
    Require(extreme != nullptr, QStringLiteral("螺栓群对象中没有螺栓（整圆）！"));
    const double y0 = extreme->po.Y;
    ToatalYi2 = 0;
    ymax = -1e30;
    for (qsizetype i = 1; i < o.size(); ++i)
        if (IsCircleLine(o[i])) {
            const double dy = sign * (o[i].po.Y - y0);
            ToatalYi2 += dy * dy;
            ymax = std::max(ymax, dy);
        }
    return Horizontal(extreme->po.X, y0);
}
} // namespace

TLine GetBottomLineOfLuoshuanOlines(const TOLines& o, double& ToatalYi2, double& btmYmax)
{
    return RowLine(o, 1, ToatalYi2, btmYmax);
}

TLine GetTopLineOfLuoshuanOlines(const TOLines& o, double& ToatalYi2, double& topYmax)
{
    return RowLine(o, -1, ToatalYi2, topYmax);
}

TBoltLayout GetBoltLayout(const TOLines& o)
{
    TBoltLayout L;
    L.Centre = GetCenterPointOfLuoshuanQun(o);
    for (qsizetype i = 1; i < o.size(); ++i)
        if (IsCircleLine(o[i]))
            L.Bolts.append(o[i].po);
    L.Farthest = GetFarestPointOfLuoshuanQun(o, L.SumR2);
    GetCenterLineOfLuoshuanOlines(o, L.CenSumY2, L.CenYmax);
    L.BottomY = GetBottomLineOfLuoshuanOlines(o, L.BtmSumY2, L.BtmYmax).ExtractPoint(0).Y;
    L.TopY = GetTopLineOfLuoshuanOlines(o, L.TopSumY2, L.TopYmax).ExtractPoint(0).Y;
    L.BoxWidth = GetLineLength(GetOlinesTopLine(o));
    L.BoxHeight = GetLineLength(GetOlinesLeftLine(o));
    return L;
}

double BoltDiameterOfText(const QString& text)
{
    TLine l;
    l.lineStr = text;
    return GetLineValue(l, QStringLiteral("M"));
}

QStringList OrdinaryBoltGrades()
{
    return {QStringLiteral("Q235C级普通螺栓"), QStringLiteral("Q235A级普通螺栓"), QStringLiteral("Q235B级普通螺栓")};
}
QStringList OrdinaryBoltDiameters()
{
    return {QStringLiteral("M12"), QStringLiteral("M14"), QStringLiteral("M16"),
            QStringLiteral("M18"), QStringLiteral("M20"), QStringLiteral("M22"),
            QStringLiteral("M24"), QStringLiteral("M27"), QStringLiteral("M30")};
}
QStringList FrictionBoltGrades() { return {QStringLiteral("8.8级高强螺栓"), QStringLiteral("10.9级高强螺栓")}; }
QStringList FrictionBoltDiameters()
{
    return {QStringLiteral("M16"), QStringLiteral("M20"), QStringLiteral("M22"),
            QStringLiteral("M24"), QStringLiteral("M27"), QStringLiteral("M30")};
}
QStringList BoltMemberSteels() { return {QStringLiteral("Q235钢"), QStringLiteral("Q345钢")}; }
QStringList FayingSurfaces()
{
    return {QStringLiteral("喷沙"), QStringLiteral("喷沙后涂无机富锌漆"), QStringLiteral("喷沙后生赤锈"),
            QStringLiteral("钢丝刷清除浮锈"), QStringLiteral("未经过处理的干干净扎制表面")};
}

TBoltStrength OrdinaryBoltStrength(int grade, int steel)
{
    // Bearing strengths of Q345 members held to GB 50017-2003 Table 3.4.1-4.
    static const TBoltStrength q235[3] = {{130, 170, 305}, {170, 170, 400}, {170, 170, 400}};
    static const TBoltStrength q345[3] = {{130, 170, 385}, {170, 170, 510}, {170, 170, 510}};
    Require(grade >= 0 && grade < 3, QStringLiteral("请选择普通螺栓类型！"));
    TBoltStrength s = steel == 1 ? q345[grade] : q235[grade];
    if (steel != 0 && steel != 1)
        s.fcb = 0;
    return s;
}

double BoltStressArea(double d)
{
    static const std::pair<double, double> table[] = {{14, 115}, {16, 157}, {18, 192}, {20, 245},
                                                      {22, 303}, {24, 353}, {27, 459}, {30, 561}};
    for (const auto& [dd, a] : table)
        if (d == dd)
            return a;
    return 84;
}

double GetMoCaXingGaoQiangLuoShuanKangHuaXishu(int surface, int steel)
{
    // GB 50017-2003 Table 7.2.2-1; no selection counts as blasting.
    static const double q235[5] = {0.45, 0.35, 0.45, 0.30, 0.30};
    static const double q345[5] = {0.50, 0.40, 0.50, 0.35, 0.35};
    const int i = surface >= 0 && surface < 5 ? surface : 0;
    return steel == 1 ? q345[i] : q235[i];
}

double GetMoCaXingGaoQiangLuoShuanYuLaLi(int grade, int diameterIndex)
{
    static const double p[2][6] = {{70, 110, 135, 155, 205, 250}, {100, 155, 190, 225, 290, 355}};
    if (grade < 0 || grade > 1)
        return 0;
    const int i = diameterIndex >= 0 && diameterIndex < 6 ? diameterIndex : 0;
    return p[grade][i];
}

double FrictionShearCapacity(int planes, double mu, double P, double Nt)
{
    return 0.9 * planes * mu * (P - 1.25 * std::max(Nt, 0.0));
}

TBoltShear BoltGroupShear(const TBoltLayout& L, double Fx, double Fy, double T, int digits)
{
    TBoltShear s;
    const int n = int(L.Bolts.size());
    s.Nxf = Fx / n;
    s.Nyf = Fy / n;
    Require(T == 0 || L.SumR2 > 0, QStringLiteral("螺栓群只有一个螺栓或螺栓全部重合，无法承受扭矩T！"));
    const double k = T == 0 ? 0 : T / L.SumR2;
    double best = -1;
    for (int i = 0; i < n; ++i) {
        // A counter-clockwise torque pushes each bolt at right angles to its radius.
        const double tx = -(L.Bolts[i].Y - L.Centre.Y) * k, ty = (L.Bolts[i].X - L.Centre.X) * k;
        const double v = std::hypot(s.Nxf + tx, s.Nyf + ty);
        if (v > best) {
            best = v;
            s.Bolt = i;
            s.NxT = tx;
            s.NyT = ty;
        }
    }
    s.Nx = s.Nxf + s.NxT;
    s.Ny = s.Nyf + s.NyT;
    s.NvMax = R(std::hypot(s.Nx, s.Ny), digits);
    return s;
}

double GetLuoShuangZuiXiaoChengZaiLi(const TBoltLayout& L, const TBoltInputs& in, double d, TOrdinaryBoltResult& r)
{
    r.Strength = OrdinaryBoltStrength(in.Grade, in.Steel);
    const TBoltStrength& S = r.Strength;
    r.l1x = L.BoxWidth - in.d0;
    r.l1y = L.BoxHeight - in.d0;
    QString textX, textY;
    r.betaX = Beta(r.l1x, in.d0, textX);
    r.betaY = Beta(r.l1y, in.d0, textY);
    r.beta = r.betaX <= r.betaY ? r.betaX : r.betaY;
    r.betaText = r.betaY >= r.betaX ? textX : textY;
    r.Nvb = R(in.Planes * std::numbers::pi * d * d * S.fvb / 4 / 1000, 1);
    r.Ncb = R(d * in.t * S.fcb / 1000, 1);
    const double least = (r.Nvb <= r.Ncb ? r.Nvb : r.Ncb) * r.beta;
    r.Nminb = R(least, 2);
    r.Ae = BoltStressArea(d);
    r.Ntb = R(r.Ae * S.ftb / 1000, 2);
    return least;
}

TOrdinaryBoltResult OrdinaryBoltCheck(const TOLines& o, const TBoltInputs& in, TYaGanEWordFm* word)
{
    TOrdinaryBoltResult r;
    const TBoltLayout L = GetBoltLayout(o);
    int n = 0;
    const double d = GetLuoShuangDiameter(o, in.DiameterText, n);
    const bool shear = in.Type == kBoltShear || in.Type == kBoltTensionShear;
    const bool tension = in.Type == kBoltTension || in.Type == kBoltTensionShear;
    Require(d > 0, QStringLiteral("请选择螺栓直径！"));
    const double least = GetLuoShuangZuiXiaoChengZaiLi(L, in, d, r);
    const TBoltStrength& S = r.Strength;
    if (shear) {
        Require(r.Nminb > 0, QStringLiteral("螺栓承载力设计值为0（请检查承压厚度、构件钢号），无法计算！"));
        r.Shear = BoltGroupShear(L, in.Fx, in.Fy, in.T, 1);
    }
    if (tension) {
        RequireTensionInputs(in, L);
        const double m = in.M == 0 ? 0 : in.M * L.CenYmax / L.CenSumY2;
        r.N1 = m + in.N / n;
        r.N2 = in.N / n - m;
        r.SumY2 = L.CenSumY2;
        r.Ymax = L.CenYmax;
        if (r.N1 >= 0 && r.N2 >= 0) {
            r.TensionCase = 0;
        } else if (in.N != 0) {
            r.e = in.M / in.N;
            if (in.M > 0) {
                r.TensionCase = 1;
                const double ep = (L.Centre.Y - L.BottomY) + r.e;
                r.Mp = R(in.N * ep, 1);
                r.e = R(ep, 3);
                r.SumY2 = R(L.BtmSumY2, 4);
                r.Ymax = R(L.BtmYmax, 4);
            } else {
                r.TensionCase = 2;
                r.e = R((L.TopY - L.Centre.Y) - r.e, 3);
                r.Mp = in.N * r.e;
                r.SumY2 = R(L.TopSumY2, 4);
                r.Ymax = R(L.TopYmax, 4);
            }
            Require(r.SumY2 > 0, QStringLiteral("螺栓全部位于同一水平线上，无法承受弯矩M！"));
            r.N1 = R(r.Mp * r.Ymax / r.SumY2, 1);
            r.N2 = -r.N1;
        } else {
            // A pure moment turns the group about the row on its compressed
            // side: the lowest row for M > 0, the highest for M < 0.
            r.TensionCase = 3;
            r.Mp = in.M;
            const double sumY2 = in.M > 0 ? L.BtmSumY2 : L.TopSumY2, ymax = in.M > 0 ? L.BtmYmax : L.TopYmax;
            r.N1 = R(std::abs(in.M) * ymax / sumY2, 1);
            r.N2 = -r.N1;
            r.SumY2 = R(sumY2, 4);
            r.Ymax = R(ymax, 4);
        }
        r.NtMax = R(std::max(r.N1, r.N2), 2);
    }
    if (in.Type == kBoltTensionShear)
        r.Ratio = R(std::hypot(r.Shear.NvMax / r.Nminb, r.NtMax / r.Ntb), 2);

    // The report.
    static const QString gradeText[3] = {QStringLiteral("C级普通螺栓"), QStringLiteral("A级普通螺栓"),
                                         QStringLiteral("B级普通螺栓")};
    if (word)
        word->IintialWord(QStringLiteral("------普通螺栓计算书------"));
    TReport w(word);
    w.t(QStringLiteral("螺栓等级:") + gradeText[in.Grade] + QStringLiteral(";")).br();
    w.t(QStringLiteral("螺栓直径d=") + N(d) + QStringLiteral("mm;")).br();
    w.t(QStringLiteral("螺栓孔直径d0=") + N(in.d0) + QStringLiteral("mm;")).br();
    if (shear) {
        w.t(QStringLiteral("螺栓承压最小厚度t=") + N(in.t) + QStringLiteral("mm;")).br();
        w.t(QStringLiteral("剪切面nv=") + QString::number(in.Planes) + QStringLiteral(";")).br();
        w.t(QStringLiteral("螺栓承载力折减系数β=") + r.betaText + N(r.beta) + QStringLiteral(";")).br();
        w.t(QStringLiteral("螺栓抗剪强度:"))
            .f(QStringLiteral("f\\s(b,v)"))
            .t(QStringLiteral("=") + N(S.fvb) + QStringLiteral("MPa;"))
            .br();
        w.t(QStringLiteral("螺栓抗剪承载力:")).br();
        w.t(QStringLiteral("        "))
            .f(QStringLiteral("N\\s(b,v)"))
            .t(QStringLiteral("=nv×π×d×d/4×"))
            .f(QStringLiteral("f\\s(b,v)"));
        w.t(QStringLiteral("/1000=") + QString::number(in.Planes) + QStringLiteral("×π×") + N(d) + QStringLiteral("×") +
            N(d) + QStringLiteral("/4×") + N(S.fvb) + QStringLiteral("/1000=") + N(r.Nvb) + QStringLiteral("kN"))
            .br();
        w.t(QStringLiteral("螺栓抗压强度:"))
            .f(QStringLiteral("f\\s(b,c)"))
            .t(QStringLiteral("=") + N(S.fcb) + QStringLiteral("MPa"))
            .br();
        w.t(QStringLiteral("螺栓抗压承载力:")).br();
        w.t(QStringLiteral("       "))
            .f(QStringLiteral("N\\s(b,c)"))
            .t(QStringLiteral("=d×Σt×"))
            .f(QStringLiteral("f\\s(b,c)"));
        w.t(QStringLiteral("/1000=") + N(d) + QStringLiteral("×") + N(in.t) + QStringLiteral("×") + N(S.fcb) +
            QStringLiteral("/1000=") + N(r.Ncb) + QStringLiteral("kN"))
            .br();
        w.t(QStringLiteral("螺栓最小设计承载能力:")).f(QStringLiteral("N\\s(b,min)"));
        if (r.Ncb > r.Nvb)
            w.t(QStringLiteral("="))
                .f(QStringLiteral("N\\s(b,v)"))
                .t(QStringLiteral("×β=") + N(r.Nvb) + QStringLiteral("×") + N(r.beta) + QStringLiteral("=") + N(least) +
                   QStringLiteral("kN;"))
                .br();
        else
            w.t(QStringLiteral("×β=") + N(r.Ncb) + QStringLiteral("×") + N(r.beta) + QStringLiteral("=") + N(least))
                .br();
    }
    if (tension) {
        w.t(QStringLiteral("螺栓螺纹处的有效面积：Ａe=") + N(r.Ae) + QStringLiteral("mm2;")).br();
        w.t(QStringLiteral("螺栓抗拉强度:"))
            .f(QStringLiteral("f\\s(b,t)"))
            .t(QStringLiteral("=") + N(S.ftb) + QStringLiteral("MPa;"))
            .br();
        w.t(QStringLiteral("螺栓抗拉设计承载力:")).br();
        w.t(QStringLiteral("        "))
            .f(QStringLiteral("N\\s(b,t)"))
            .t(QStringLiteral("=Ae×"))
            .f(QStringLiteral("f\\s(b,t)"));
        w.t(QStringLiteral("/1000=") + N(r.Ae) + QStringLiteral("×") + N(S.ftb) + QStringLiteral("/1000=") + N(r.Ntb) +
            QStringLiteral("kN"))
            .br();
    }

    QStringList& sum = r.Summary;
    if (shear) {
        sum << QStringLiteral("抗剪普通螺栓总数N：") + QString::number(n);
        w.t(QStringLiteral("抗剪普通螺栓总数N=") + QString::number(n)).br();
        sum << QStringLiteral("螺栓型号：") + in.DiameterText;
        sum << QStringLiteral("螺栓抗剪强度：") + N(S.fvb) + QStringLiteral("MPa");
        sum << QStringLiteral("螺栓承压强度：") + N(S.fcb) + QStringLiteral("MPa");
        if (in.Fx != 0)
            sum << QStringLiteral("螺栓水平方向承载能力折减系数：") + N(r.betaX);
        if (in.Fy != 0)
            sum << QStringLiteral("螺栓垂直方向承载能力折减系数：") + N(r.betaY);
        sum << QStringLiteral("采用的螺栓折减系数：") + N(r.beta);
        sum << QStringLiteral("螺栓受剪承载力设计值：") + N(r.Nvb) + QStringLiteral("kN");
        sum << QStringLiteral("螺栓承压承载力设计数值：") + N(r.Ncb) + QStringLiteral("kN");
        sum << QStringLiteral("考虑折减系数后的螺栓承载力设计数值：") + N(r.Nminb) + QStringLiteral("kN");
        WriteShearLines(w, r.Shear, 1);
        sum << QStringLiteral("螺栓实际承受剪力：") + N(r.Shear.NvMax) + QStringLiteral("kN");
        if (in.Type == kBoltShear)
            ShearVerdict(w, sum, r.Shear.NvMax, r.Nminb);
    }
    if (tension) {
        sum << QStringLiteral("抗拉普通螺栓总数N：") + QString::number(n);
        sum << QStringLiteral("螺栓型号：") + in.DiameterText;
        sum << QStringLiteral("螺栓抗拉强度：") + N(S.ftb) + QStringLiteral("MPa");
        sum << QStringLiteral("螺栓抗拉承载力设计值：") + N(r.Ntb) + QStringLiteral("kN");
        const bool fails = r.NtMax > r.Ntb;
        if (r.TensionCase == 0) {
            w.t(QStringLiteral("属于小偏心受拉情况：")).br();
            w.t(QStringLiteral("Σ")).f(QStringLiteral("y\\s(2,i)")).t(QStringLiteral("=") + N(r.SumY2)).br();
            w.t(QStringLiteral("ymax=：") + N(r.Ymax)).br();
            WriteSmallEccentricity(w, in.M, in.N, n, r.Ymax, r.SumY2, r.N1);
            sum << QStringLiteral("螺栓实际所承受最大拉力：") + N(r.NtMax) + QStringLiteral("kN");
            if (in.M != 0)
                sum << QStringLiteral("结论：螺栓抗弯计算系按小偏心方法计算");
            sum << (fails ? QStringLiteral("      螺栓实际承受最大拉力>螺栓承载能力设计值，检算不通过")
                          : QStringLiteral("      螺栓实际承受最大拉力<=螺栓承载能力设计值，检算通过"));
        } else {
            if (r.TensionCase == 3) {
                w.t(QStringLiteral("仅受弯矩作用，旋转轴为螺栓群的最外一排螺栓,轴线在最外侧)：")).br();
            } else {
                w.t(r.TensionCase == 1
                        ? QStringLiteral("属于大偏心受拉情况(旋转轴为螺栓群的最外一排螺栓,轴线在最下侧)：")
                        : QStringLiteral("属于大偏心受拉情况(旋转轴为螺栓群的最外一排螺栓,轴线在最上侧)："))
                    .br();
                w.t(QStringLiteral("M=N×e=") + N(in.N) + QStringLiteral("×") + N(r.e) + QStringLiteral("=") + N(r.Mp) +
                    QStringLiteral("kN;"))
                    .br();
                w.t(QStringLiteral("Σ")).f(QStringLiteral("y\\s(2,i)")).t(QStringLiteral("=") + N(r.SumY2)).br();
                w.t((r.TensionCase == 1 ? QStringLiteral("ymax=：") : QStringLiteral("ymax=")) + N(r.Ymax)).br();
            }
            w.f(QStringLiteral("螺栓实际承受最大拉力：N\\s(M,1)"))
                .t(QStringLiteral("="))
                .frac(QStringLiteral("M×y1"), QStringLiteral("m×Σy\\s(2,i)"));
            w.t(QStringLiteral("=")).frac(N(r.Mp) + QStringLiteral("×") + N(r.Ymax), N(r.SumY2));
            w.t(QStringLiteral("=") + N(r.TensionCase == 3 ? std::abs(r.N2) : r.N1) + QStringLiteral(" kN")).br();
            sum << QStringLiteral("螺栓实际承受最大拉力：") + N(r.NtMax) + QStringLiteral("kN");
            if (r.Mp != 0)
                sum << QStringLiteral("结论：螺栓抗弯计算系按大偏心方法计算");
            if (in.Type == kBoltTension) {
                if (fails) {
                    sum << QStringLiteral("      【结论】：螺栓实际承受最大拉力>螺栓承载能力设计值，检算不通过");
                    w.t(QStringLiteral("【结论】：螺栓实际承受最大拉力>螺栓抗拉承载能力设计值，检算不通过")).br();
                } else {
                    sum << QStringLiteral("      【结论】：螺栓承受的最大拉力<=螺栓承载能力设计值，检算通过");
                    w.t(QStringLiteral("【结论】：螺栓承受的最大拉力<螺栓抗拉承载能力设计值，检算通过")).br();
                }
            }
        }
    }
    if (in.Type == kBoltTensionShear) {
        const double Nv = r.Shear.NvMax;
        w.t(QStringLiteral("【结论】：抗拉抗受剪连接强度检核条件：")).br();
        w.t(QStringLiteral("(1)   "))
            .root(QStringLiteral("(\\f(N\\s(,v),N\\s(b,v)))\\s\\up4(2)+(\\f(N\\s(,t),N\\s(b,t)))\\s\\up4(2)"));
        w.t(QStringLiteral("="))
            .root(QStringLiteral("(\\f(") + N(Nv) + QStringLiteral(",") + N(r.Nminb) +
                  QStringLiteral("))\\s\\up4(2)+(\\f(") + N(r.NtMax) + QStringLiteral(",") + N(r.Ntb) +
                  QStringLiteral("))\\s\\up4(2)"));
        w.t(QStringLiteral("=") + N(r.Ratio));
        w.t(r.Ratio < 1    ? QStringLiteral("<1,   满足强度检算的第一条件！")
            : r.Ratio == 1 ? QStringLiteral("=1  满足强度检算的第一条件！")
                           : QStringLiteral(">1  不满足强度检算的第一条件！"))
            .br();
        if (Nv > r.Ncb) {
            w.f(QStringLiteral("(2)螺栓实际承受的最大剪力：N\\s(,v)")).t(N(Nv) + QStringLiteral(">"));
            w.f(QStringLiteral("螺栓承压设计承载能力：N\\s(b,C)"))
                .t(QStringLiteral("=") + N(r.Ncb) + QStringLiteral("kN;   不满足强度检算的第二条件！"))
                .br();
        } else {
            w.f(QStringLiteral("(2)螺栓实际承受的最大剪力：N\\s(,v)")).t(N(Nv) + QStringLiteral("<"));
            w.f(QStringLiteral("螺栓承压设计承载能力: N\\s(b,C)"))
                .t(QStringLiteral("=") + N(r.Ncb) + QStringLiteral("kN;   满足强度检算的第二条件！"))
                .br();
        }
        sum << QStringLiteral("同时受拉受剪螺栓群强度条件1：sqrt((Nv/Nvb)*(Nv/Nvb)+(Nt/Ntb)*(Nt/Ntb))=") +
                   N(R(r.Ratio, 3));
        sum << QStringLiteral("螺栓所受最大剪力：") + N(Nv) + QStringLiteral("kN");
        sum << QStringLiteral("螺栓承压设计承载力：") + N(r.Ncb) + QStringLiteral("kN");
        sum << (r.Ratio <= 1 ? QStringLiteral("结论：强度条件1满足要求")
                             : QStringLiteral("结论：强度条件1不满足要求，请修改设计后计算"));
        sum << (Nv < r.Ncb ? QStringLiteral("    螺栓所受最大剪力小于承压设计承载力，满足螺栓强度条件2要求")
                           : QStringLiteral(
                                 "    螺栓所受最大剪力大于承压设计承载力，不满足螺栓强度条件2要求，请修改设计后计算"));
    }
    return r;
}

void GetMocaXingGaoQiangLuoShuangZuiXiaoChengZaiLi(const TBoltInputs& in, int diameterIndex, double Nt, double& mu,
                                                   double& Nvb, double& Ntb, double& Nvb2, double& pp)
{
    mu = GetMoCaXingGaoQiangLuoShuanKangHuaXishu(in.Surface, in.Steel);
    pp = GetMoCaXingGaoQiangLuoShuanYuLaLi(in.Grade, diameterIndex);
    Nvb = FrictionShearCapacity(in.Planes, mu, pp, 0);
    Ntb = 0.8 * pp;
    Nvb2 = FrictionShearCapacity(in.Planes, mu, pp, Nt);
}

TFrictionBoltResult FrictionBoltCheck(const TOLines& o, const TBoltInputs& in, int diameterIndex, TYaGanEWordFm* word)
{
    TFrictionBoltResult r;
    const TBoltLayout L = GetBoltLayout(o);
    const QString diameter = in.DiameterText.isEmpty() ? QStringLiteral("M16") : in.DiameterText;
    int n = 0;
    r.d = GetGaoQiangLuoShuangDiameter(o, diameter, n);
    const bool shear = in.Type == kBoltShear || in.Type == kBoltTensionShear;
    const bool tension = in.Type == kBoltTension || in.Type == kBoltTensionShear;
    double Nvb2 = 0;
    GetMocaXingGaoQiangLuoShuangZuiXiaoChengZaiLi(in, diameterIndex, 0, r.mu, r.Nvb, r.Ntb, Nvb2, r.P);
    Require(r.P > 0, QStringLiteral("请选择摩擦型高强螺栓类型！"));
    if (shear)
        r.Shear = BoltGroupShear(L, in.Fx, in.Fy, in.T, 2);
    if (tension) {
        RequireTensionInputs(in, L);
        r.SumY2 = R(L.CenSumY2, 4);
        r.Ymax = L.CenYmax;
        Require(in.M == 0 || r.SumY2 > 0, QStringLiteral("螺栓全部位于同一水平线上，无法承受弯矩M！"));
        const double m = in.M == 0 ? 0 : in.M * r.Ymax / r.SumY2;
        r.N1 = m + in.N / n;
        r.N2 = in.N / n - m;
        r.Nt = R(std::max(r.N1, r.N2), 2);
    }
    const double Nt1 = R(r.Nt, 1);
    double mu = 0, Nvb = 0, Ntb = 0, pp = 0;
    GetMocaXingGaoQiangLuoShuangZuiXiaoChengZaiLi(in, diameterIndex, r.Nt, mu, Nvb, Ntb, Nvb2, pp);
    r.Nvb2 = R(Nvb2, 1);

    if (word)
        word->IintialWord(QStringLiteral("------摩擦型高强螺栓计算书------"));
    TReport w(word);
    w.t(QStringLiteral("螺栓等级:") + in.GradeText + QStringLiteral(",") + diameter + QStringLiteral(";")).br();
    w.t(QStringLiteral("螺栓直径d=") + N(r.d) + QStringLiteral("mm;")).br();
    w.t(QStringLiteral("螺栓直径μ=") + N(r.mu) + QStringLiteral(";")).br();
    w.t(QStringLiteral("螺栓预拉力P=") + N(r.P) + QStringLiteral("kN;")).br();
    w.t(QStringLiteral("螺栓孔直径d0=") + N(in.d0) + QStringLiteral("mm;")).br();
    if (shear) {
        w.t(QStringLiteral("螺栓承压最小厚度t=") + N(in.t) + QStringLiteral("mm;")).br();
        w.t(QStringLiteral("剪切面"))
            .f(QStringLiteral("n\\s(,f)"))
            .t(QStringLiteral("=") + QString::number(in.Planes) + QStringLiteral(";"))
            .br();
        w.t(QStringLiteral("螺栓抗剪设计承载能力:"))
            .f(QStringLiteral("N\\s(b,v)"))
            .t(QStringLiteral("=0.9"))
            .f(QStringLiteral("n\\s(,f)"));
        w.t(QStringLiteral("μP=0.9×") + QString::number(in.Planes) + QStringLiteral("×") + N(r.mu) +
            QStringLiteral("×") + N(r.P) + QStringLiteral("=") + N(r.Nvb) + QStringLiteral("kN;"))
            .br();
        w.t(QStringLiteral("螺栓拉设计承载能力:"))
            .f(QStringLiteral("N\\s(b,t)"))
            .t(QStringLiteral("=0.8P=0.8×") + N(r.P) + QStringLiteral("=") + N(r.Ntb) + QStringLiteral("kN"))
            .br();
    }

    QStringList& sum = r.Summary;
    if (shear) {
        // Tension and shear together: the bolt carries only the reduced capacity.
        const double capacity = in.Type == kBoltTensionShear ? r.Nvb2 : r.Nvb;
        sum << QStringLiteral("螺栓总数N：") + QString::number(n);
        sum << QStringLiteral("螺栓型号：") + diameter;
        sum << QStringLiteral("螺栓受剪承载力设计值：") + N(capacity) + QStringLiteral("kN");
        WriteShearLines(w, r.Shear, 2);
        sum << QStringLiteral("螺栓实际承受剪力：") + N(r.Shear.NvMax) + QStringLiteral("kN");
        if (in.Type == kBoltShear)
            ShearVerdict(w, sum, r.Shear.NvMax, r.Nvb);
        sum << QStringLiteral("螺栓实际承受剪力：") + N(r.Shear.NvMax) + QStringLiteral("kN");
        sum << (r.Shear.NvMax > capacity ? QStringLiteral("结论：螺栓承压剪力>螺栓承载能力设计值，检算不通过")
                                         : QStringLiteral("结论：螺栓承压剪力不大于螺栓承载能力设计值，检算通过"));
    }
    if (tension) {
        sum << QStringLiteral("抗拉螺栓总数N：") + QString::number(n);
        w.t(QStringLiteral("按小偏心受拉情况：")).br();
        w.t(QStringLiteral("Σ")).f(QStringLiteral("y\\s(2,i)")).t(QStringLiteral("=") + N(r.SumY2)).br();
        w.t(QStringLiteral("ymax=") + N(r.Ymax)).br();
        sum << QStringLiteral("螺栓实际所承受最大拉力：") + N(r.Nt) + QStringLiteral("kN");
        WriteSmallEccentricity(w, in.M, in.N, n, r.Ymax, r.SumY2, r.Nt);
        if (in.Type == kBoltTension) {
            if (in.M != 0)
                sum << QStringLiteral("结论：螺栓抗弯计算系按小偏心方法计算");
            sum << (r.Nt > r.Ntb ? QStringLiteral("      螺栓实际承受最大拉力>螺栓承载能力设计值，检算不通过")
                                 : QStringLiteral("      螺栓实际承受最大拉力<=螺栓承载能力设计值，检算通过"));
        }
    }
    if (in.Type == kBoltTensionShear) {
        const double Nv = r.Shear.NvMax;
        w.t(QStringLiteral("抗同时承拉力和剪力时螺栓抗剪设计承载能力:")).br();
        w.f(QStringLiteral("N\\s(b,v)"))
            .t(QStringLiteral("=0.9"))
            .f(QStringLiteral("n\\s(,f)"))
            .t(QStringLiteral("μ(P-1.25"))
            .f(QStringLiteral("N\\s(,t)"));
        w.t(QStringLiteral(")=0.9×") + QString::number(in.Planes) + QStringLiteral("×") + N(r.mu) +
            QStringLiteral("×(") + N(r.P) + QStringLiteral("-1.25×") + N(std::max(Nt1, 0.0)) + QStringLiteral(")=") +
            N(r.Nvb2) + QStringLiteral("kN;"))
            .br();
        w.t(QStringLiteral("【结论】：承载能力检核条件：")).br();
        if (Nv > r.Nvb2)
            w.f(QStringLiteral("(1)螺栓实际承受的最大剪力：N\\s(,v)"))
                .t(QStringLiteral("=") + N(Nv) + QStringLiteral("kN >"))
                .f(QStringLiteral("螺栓抗剪设计承载能力：N\\s(b,v)"))
                .t(QStringLiteral("=") + N(r.Nvb2) + QStringLiteral("kN;   不满足强度检算的第一条件！"))
                .br();
        else
            w.f(QStringLiteral("(1)螺栓实际承受的最大剪力：N\\s(,v)"))
                .t(QStringLiteral("=") + N(Nv) + QStringLiteral("kN <"))
                .f(QStringLiteral("螺栓抗剪设计承载能力: N\\s(b,v)"))
                .t(QStringLiteral("=") + N(r.Nvb2) + QStringLiteral("kN;   满足强度检算的第一条件！"))
                .br();
        if (r.Nt > r.Ntb)
            w.f(QStringLiteral("(2)螺栓实际承受的最大拉力：N\\s(,t)"))
                .t(QStringLiteral("=") + N(r.Nt) + QStringLiteral("kN >"))
                .f(QStringLiteral("螺栓抗拉设计承载能力：N\\s(b,t)"))
                .t(QStringLiteral("=") + N(r.Ntb) + QStringLiteral("kN;   不满足强度检算的第二条件！"))
                .br();
        else
            w.f(QStringLiteral("(2)螺栓实际承受的最大拉力：N\\s(,t)"))
                .t(QStringLiteral("=") + N(r.Nt) + QStringLiteral("kN <"))
                .f(QStringLiteral("螺栓抗拉设计承载能力: N\\s(b,t)"))
                .t(QStringLiteral("=") + N(r.Ntb) + QStringLiteral("kN;   满足强度检算的第二条件！"))
                .br();
    }
    return r;
}
