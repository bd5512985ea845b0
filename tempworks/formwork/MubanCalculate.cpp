#include "formwork/MubanCalculate.h"

#include "loads/ConcreteSidePressure.h"
#include "loads/LoadObjects.h"

#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <algorithm>
#include <cmath>

namespace {

QString N(double v) { return FloatToStr(v); }

// Figures beyond this size (kN, kN/m, kN/m2, m, h) come only from mistyped
// input; they are refused before they reach a document or the page.
constexpr double kLargestFigure = 1e12;

// A product of input fields that refuses a result that is not finite or
// beyond kLargestFigure, naming the field at which the running product
// first left that range: too large as a factor, too small as a divisor.
class TFieldProduct
{
public:
    TFieldProduct(double value, const QString& field) { times(value, field); }
    TFieldProduct& times(double value, const QString& field)
    {
        m_value *= value;
        Note(field + QStringLiteral("过大"));
        return *this;
    }
    TFieldProduct& over(double value, const QString& field)
    {
        m_value /= value;
        Note(field + QStringLiteral("过小"));
        return *this;
    }
    double value() const
    {
        if (!InRange(m_value))
            throw TarvolaError(m_fault + QStringLiteral("，计算结果超出合理范围，数据有误，操作失败"));
        return m_value;
    }

private:
    static bool InRange(double v) { return std::abs(v) <= kLargestFigure; }
    void Note(const QString& fault)
    {
        if (m_fault.isEmpty() && !InRange(m_value))
            m_fault = fault;
    }
    double m_value = 1;
    QString m_fault;
};

struct TVerticalLoads
{
    double P[6] = {};
    double sum() const { return P[0] + P[1] + P[2] + P[3] + P[4] + P[5]; }
};

TVerticalLoads VerticalLoads(const TMubanVerticalInput& in)
{
    const double w = StrToFloat(in.w);
    const QString wName = QStringLiteral("计算区域宽");
    const auto load = [&](const QString& value, const QString& factor, const QString& name) {
        return TFieldProduct(StrToFloat(value), name)
            .times(StrToFloat(factor), name + QStringLiteral("的组合系数"))
            .times(w, wName);
    };
    TVerticalLoads r;
    r.P[0] = load(in.gamma, in.k1, QStringLiteral("新浇筑钢筋混凝土"))
                 .times(StrToFloat(in.h), QStringLiteral("厚度"))
                 .value();
    r.P[1] = load(in.G, in.k2, QStringLiteral("模板自重")).value();
    r.P[2] = load(in.Q3, in.k3, QStringLiteral("施工人员、施工机具")).value();
    r.P[3] = load(in.Q4, in.k4, QStringLiteral("倾倒混凝土时产生的冲击荷载")).value();
    r.P[4] = load(in.Q5, in.k5, QStringLiteral("振捣混凝土产生的荷载")).value();
    r.P[5] = load(in.Q6, in.k6, QStringLiteral("其它荷载")).value();
    return r;
}

} // namespace

double MubanVerticalLoad(const TMubanVerticalInput& in) { return VerticalLoads(in).sum(); }

QStringList MubanVerticalDocument(const TMubanVerticalInput& in)
{
    const TVerticalLoads loads = VerticalLoads(in);
    const double P1 = loads.P[0], P2 = loads.P[1], P3 = loads.P[2], P4 = loads.P[3], P5 = loads.P[4], P6 = loads.P[5];
    const QString kn = QStringLiteral("kN/m");
    const auto line = [&](const QString& name, const QString& a, const QString& k, double p) {
        return QStringLiteral("   ") + name + QStringLiteral("=") + a + QStringLiteral("*") + k + QStringLiteral("*") +
               in.w + QStringLiteral("=") + N(p) + kn;
    };
    // Item 4 is the dumping load and item 5 the vibration: each shows the
    // preset it was taken from.
    return {QStringLiteral("=====单位长组合均布荷载计算======"),
            QStringLiteral("1、新浇混凝土自重"),
            QStringLiteral("   P1=") + in.gamma + QStringLiteral("*") + in.k1 + QStringLiteral("*") + in.h +
                QStringLiteral("*") + in.w + QStringLiteral("=") + N(P1) + kn,
            QStringLiteral("2、模板自重"),
            line(QStringLiteral("P2"), in.G, in.k2, P2),
            QStringLiteral("3、施工人员、施工机具(") + in.memberChoice + QStringLiteral(")"),
            line(QStringLiteral("P3"), in.Q3, in.k3, P3),
            QStringLiteral("4、倾倒混凝土时产生的冲击荷载(") + in.dumpingChoice + QStringLiteral(")"),
            line(QStringLiteral("P4"), in.Q4, in.k4, P4),
            QStringLiteral("5、振捣混凝土产生的荷载"),
            line(QStringLiteral("P5"), in.Q5, in.k5, P5),
            QStringLiteral("6、其它荷载"),
            line(QStringLiteral("P6"), in.Q6, in.k6, P6),
            QStringLiteral("总组合均布荷载"),
            QStringLiteral("   P=") + N(P1) + QStringLiteral("+") + N(P2) + QStringLiteral("+") + N(P3) +
                QStringLiteral("+") + N(P4) + QStringLiteral("+") + N(P5) + QStringLiteral("+") + N(P6) +
                QStringLiteral("=") + N(P1 + P2 + P3 + P4 + P5 + P6) + kn};
}

TMubanLateralResult MubanLateralPressure(const TMubanLateralInput& in, int roundT0, int roundH)
{
    // V/T and t0 = 200/(T + 15) have no value at T = 0 and T = −15, and a
    // negative pouring rate has no root.
    if (!(in.T > 0))
        throw TarvolaError(QStringLiteral("混凝土入模温度应大于0℃，数据有误，操作失败"));
    if (in.V < 0)
        throw TarvolaError(QStringLiteral("混凝土的浇筑速度不能小于0，数据有误，操作失败"));
    const QString rc = QStringLiteral("新浇筑钢筋混凝土"), k1 = QStringLiteral("外加剂影响修正系数"),
                  v = QStringLiteral("混凝土的浇筑速度");
    TMubanLateralResult r;
    // The setting time from the temperature is taken rounded; a typed one as it stands.
    r.t0 = in.byTemperature ? 200 / (in.T + 15) : in.t0;
    if (in.byTemperature && roundT0 >= 0)
        r.t0 = RoundToDigits(r.t0, roundT0);
    r.VT = TFieldProduct(in.V, v).over(in.T, QStringLiteral("混凝土入模温度")).value();
    r.firstHead = IsHeadRatioBelowBound(in.V, in.T);
    r.h = TFieldProduct(r.firstHead ? 0.22 + 24.9 * r.VT : 1.53 + 3.8 * r.VT, v).value();
    if (roundH >= 0)
        r.h = RoundToDigits(r.h, roundH);
    r.Pmax1 = RoundToDigits(TFieldProduct(0.22, rc)
                                .times(in.gamma, rc)
                                .times(r.t0, QStringLiteral("初凝固时间"))
                                .times(in.K1, k1)
                                .times(in.K2, QStringLiteral("混凝土坍落度影响修正系数"))
                                .times(std::sqrt(in.V), v)
                                .value(),
                            2);
    r.Pmax2 = RoundToDigits(TFieldProduct(in.K1, k1).times(in.gamma, rc).times(r.h, v).value(), 2);
    r.Pm = r.Pmax1 < r.Pmax2 ? r.Pmax1 : r.Pmax2;
    const double concrete = TFieldProduct(r.Pm, rc).times(in.u1, QStringLiteral("混凝土侧压力组合系数")).value();
    const double vibration = TFieldProduct(in.F, QStringLiteral("振捣混凝土侧压力"))
                                 .times(in.u2, QStringLiteral("振捣混凝土侧压力组合系数"))
                                 .value();
    r.q = TFieldProduct(RoundToDigits(concrete + vibration, 2), QStringLiteral("振捣混凝土侧压力"))
              .times(in.H, QStringLiteral("计算区域宽度或高度"))
              .value();
    return r;
}

QStringList MubanLateralDocument(const TMubanLateralInput& in)
{
    const TMubanLateralResult r = MubanLateralPressure(in, 2, 2);
    const double t0 = r.t0;
    QStringList s{QStringLiteral("=====模板水平布荷载计算======"),
                  QStringLiteral("混凝土的容重r=") + N(in.gamma) + QStringLiteral("  (kN/m3)"),
                  QStringLiteral("新浇混凝土的初凝时间T0=") + N(t0) + QStringLiteral("  (h)"),
                  QStringLiteral("混凝土入模温度=") + N(in.T) + QStringLiteral("  (℃)"),
                  QStringLiteral("外加剂影响修正系数K1=") + N(in.K1),
                  QStringLiteral("坍落度影响修正系数K2=") + N(in.K2),
                  QStringLiteral("混凝土的浇筑速度V=") + N(in.V) + QStringLiteral("  (m/h)")};
    if (r.firstHead) {
        s << QStringLiteral("因，V/T=") + N(in.V) + QStringLiteral("/") + N(in.T) + QStringLiteral("<0.035")
          << QStringLiteral("有效压头高度h（m）=0.22+24.9×v/T=0.22+24.9*") + N(in.V) + QStringLiteral("/") + N(in.T) +
                 QStringLiteral("=") + N(r.h);
    } else {
        s << QStringLiteral("因，V/T") + N(in.V) + QStringLiteral("/") + N(in.T) + QStringLiteral(">0.035")
          << QStringLiteral("有效压头高度h:=1.53+3.8×v/T=1.53+3.8×") + N(in.V) + QStringLiteral("/") + N(in.T) +
                 QStringLiteral("=") + N(r.h) + QStringLiteral(" （m）");
    }
    s << QStringLiteral("Pmax1:=0.22×r×t0×K1×K2×sqrt(v)=") + QStringLiteral("0.22×") + N(in.gamma) +
             QStringLiteral("×") + N(t0) + QStringLiteral("×") + N(in.K1) + QStringLiteral("×") + N(in.K2) +
             QStringLiteral("×Sqrt(") + N(in.V) + QStringLiteral(")") + QStringLiteral("=") + N(r.Pmax1) +
             QStringLiteral("  (kN/m2)")
      << QStringLiteral("Pmax2:=K1×r×h=") + N(r.Pmax2) + QStringLiteral("  (kN/m2)")
      << QStringLiteral("取最小水平压力Pm=") + N(r.Pm) + QStringLiteral("(kN/m2)")
      << QStringLiteral("振捣产生的侧压力F=") + N(in.F) + QStringLiteral("  (kN/m2)")
      << QStringLiteral("计算高度H=") + N(in.H) + QStringLiteral("(m)")
      << QStringLiteral("混凝土侧压力分项系数u1=") + N(in.u1)
      << QStringLiteral("倾倒混凝土时振捣侧压力分项系数u2=") + N(in.u2)
      << QStringLiteral("水平侧压力q=(u1×Pm+u2×F)×H=") + QStringLiteral("(") + N(in.u1) + QStringLiteral("×") +
             N(r.Pm) + QStringLiteral("+") + N(in.u2) + QStringLiteral("×") + N(in.F) + QStringLiteral(")") +
             QStringLiteral("×") + N(in.H) + QStringLiteral("=") + N(r.q) + QStringLiteral("  (kN/m)");
    return s;
}

double MubanLargeFormworkLoad(double F1, double u1, double F2, double u2, double DL)
{
    const double concrete =
        TFieldProduct(F1, QStringLiteral("混凝土最大侧压力")).times(u1, QStringLiteral("混凝土侧压力组合系数")).value();
    const double dumping = TFieldProduct(F2, QStringLiteral("振捣混凝土时产生的侧压力"))
                               .times(u2, QStringLiteral("倾倒混凝土时侧压力组合系数"))
                               .value();
    return TFieldProduct(RoundToDigits(concrete + dumping, 1), QStringLiteral("混凝土最大侧压力"))
        .times(DL, QStringLiteral("计算区域宽度或高度"))
        .value();
}

QStringList MubanLargeFormworkDocument(double F1, double u1, double F2, double u2, double DL, bool strength)
{
    return {strength ? QStringLiteral("=====大钢模板强度检算时侧压力计算结果======")
                     : QStringLiteral("=====大钢模板刚度计算时侧压力计算结果======"),
            QStringLiteral("混凝土侧压力F1=") + N(F1) + QStringLiteral("  (kN/m2)"),
            QStringLiteral("混凝土侧压力组合系数u1=") + N(u1),
            QStringLiteral("倾倒混凝土时侧压力F2=") + N(F2) + QStringLiteral("  (kN/m2)"),
            QStringLiteral("倾倒混凝土时侧压力组合系数u2=") + N(u2),
            QStringLiteral("计算区域宽度或高度DL=") + N(DL) + QStringLiteral("   (m)"),
            QStringLiteral("混凝土侧压力F=(u1*F1+u2*F2)*DL=") + N(MubanLargeFormworkLoad(F1, u1, F2, u2, DL)) +
                QStringLiteral("  (kN/m)")};
}

TOLinesSet MubanElementLoads(const TOLines& diagram, const TOLines& eleOlines, double arrowStep, double arrowSize)
{
    TOLinesSet res{TOLines()};
    if (diagram.size() < 3)
        throw TarvolaError(QStringLiteral("模板水平荷载图没有荷载比例，操作失败"));
    // Line 1 is the formwork line, line 2 the bottom line from its bottom
    // point B out to the diagram's width at Pmax.
    const TLine& face = diagram[1];
    const TLine& bottom = diagram[2];
    const TUserDefPoint b = GetLineStartPoint(bottom), foot = GetLineEndPoint(bottom);
    const TUserDefPoint fs = GetLineStartPoint(face), fe = GetLineEndPoint(face);
    const TUserDefPoint a = GetDistanceOfTwoPoint(fs, b) <= GetDistanceOfTwoPoint(fe, b) ? fe : fs;
    const double H = GetDistanceOfTwoPoint(b, a), show = GetDistanceOfTwoPoint(b, foot);
    const double pmax = GetLineValue(face, QStringLiteral("Pmax=")),
                 head = GetLineValue(face, QStringLiteral("effectiveH="));
    if (!(H > 0) || !(show > 0) || !(pmax > 0) || !std::isfinite(pmax))
        throw TarvolaError(QStringLiteral("模板水平荷载图没有荷载比例，操作失败"));
    const TUserDefPoint u = (a - b) / H;
    const double onFace = 1e-4; // the system's distance of one point
    // A point at A or B stands exactly at the diagram's top or bottom: the
    // projection of a sloped or turned face would miss them by a few ulps,
    // and the pressure at A is 0, not a remnant of rounding.
    const auto along = [&](TUserDefPoint p) {
        if (IsSamePoint(p, a))
            return H;
        if (IsSamePoint(p, b))
            return 0.0;
        return (p.X - b.X) * u.X + (p.Y - b.Y) * u.Y;
    };
    const auto across = [&](TUserDefPoint p) { return u.X * (p.Y - b.Y) - u.Y * (p.X - b.X); };
    // The pressure falls to 0 at A over the effective head, or over the whole
    // height when the head reaches beyond it (the triangle).
    const double fall = head > 0 && head < H ? head : H, shoulder = H - fall;
    const auto pressure = [&](double s) { return s <= shoulder ? pmax : pmax * (H - s) / fall; };
    const bool diagramLeft = across(foot) > 0;

    for (qsizetype i = 1; i < eleOlines.size(); ++i) {
        const TLine& e = eleOlines[i];
        const TUserDefPoint p1 = GetLineStartPoint(e), p2 = GetLineEndPoint(e);
        const double s1 = along(p1), s2 = along(p2);
        if (std::abs(e.r) > 1e-7 || std::abs(across(p1)) > onFace || std::abs(across(p2)) > onFace ||
            std::abs(s2 - s1) <= onFace)
            continue;
        // The element's part within the diagram's height, cut at the kink.
        const double lo = std::max(0.0, std::min(s1, s2)), hi = std::min(H, std::max(s1, s2));
        if (hi - lo <= onFace)
            continue;
        QList<double> cuts{lo};
        if (shoulder - lo > onFace && hi - shoulder > onFace)
            cuts.append(shoulder);
        cuts.append(hi);
        if (s2 < s1)
            std::reverse(cuts.begin(), cuts.end());
        // Points on the element itself, so that each load lies on it.
        const auto at = [&](double s) { return p1 + (p2 - p1) * ((s - s1) / (s2 - s1)); };
        // Arrows stand on the diagram's side: the left of the piece when it
        // runs the way of B→A and the diagram lies left of that.
        const double side = (s2 > s1) == diagramLeft ? 1 : -1;
        double previous = -1;
        for (qsizetype k = 0; k + 1 < cuts.size(); ++k) {
            const double q1 = pressure(cuts[k]), q2 = pressure(cuts[k + 1]);
            const TLine base = GetLineFromTwoPoint(at(cuts[k]), at(cuts[k + 1]));
            const int n = std::max(3, int(std::trunc(GetLineLength(base) / arrowStep)) + 1);
            TOLines load;
            // A piece that goes on from the last one at its value shows no
            // value of its own there.
            CreateDistributedLoadBetweenOffsets(base, n, load, side * q1 / pmax * show, side * q2 / pmax * show, q1, q2,
                                                k > 0 && previous == q1 ? 1 : 0, 0);
            previous = q2;
            if (load.size() < 2)
                continue;
            for (qsizetype j = 2; j < load.size(); ++j)
                SetLineValue(load[j], QStringLiteral("arrowSize="), arrowSize);
            res.append(load);
        }
    }
    return res;
}
