#include "formwork/MubanCalculate.h"

#include "loads/LoadRegions.h"

#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineTransform.h"
#include "lines/OlinesIntersections.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPoints.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <algorithm>
#include <cmath>

namespace {

QString N(double v) { return FloatToStr(v); }

} // namespace

double MubanVerticalLoad(const TMubanVerticalInput& in)
{
    const double w = StrToFloat(in.w);
    return StrToFloat(in.gamma) * StrToFloat(in.k1) * StrToFloat(in.h) * w + StrToFloat(in.G) * StrToFloat(in.k2) * w +
           StrToFloat(in.Q3) * StrToFloat(in.k3) * w + StrToFloat(in.Q4) * StrToFloat(in.k4) * w +
           StrToFloat(in.Q5) * StrToFloat(in.k5) * w + StrToFloat(in.Q6) * StrToFloat(in.k6) * w;
}

QStringList MubanVerticalDocument(const TMubanVerticalInput& in)
{
    const double w = StrToFloat(in.w);
    const double P1 = StrToFloat(in.gamma) * StrToFloat(in.k1) * StrToFloat(in.h) * w;
    const double P2 = StrToFloat(in.G) * StrToFloat(in.k2) * w, P3 = StrToFloat(in.Q3) * StrToFloat(in.k3) * w;
    const double P4 = StrToFloat(in.Q4) * StrToFloat(in.k4) * w, P5 = StrToFloat(in.Q5) * StrToFloat(in.k5) * w;
    const double P6 = StrToFloat(in.Q6) * StrToFloat(in.k6) * w;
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
    TMubanLateralResult r;
    r.t0 = in.byTemperature ? 200 / (in.T + 15) : in.t0;
    const double t0 = roundT0 >= 0 ? RoundToDigits(r.t0, roundT0) : r.t0;
    r.VT = in.V / in.T;
    r.h = r.VT < 0.035 ? 0.22 + 24.9 * r.VT : 1.53 + 3.8 * r.VT;
    if (roundH >= 0)
        r.h = RoundToDigits(r.h, roundH);
    r.Pmax1 = RoundToDigits(0.22 * in.gamma * t0 * in.K1 * in.K2 * std::sqrt(in.V), 2);
    r.Pmax2 = RoundToDigits(in.K1 * in.gamma * r.h, 2);
    r.Pm = r.Pmax1 < r.Pmax2 ? r.Pmax1 : r.Pmax2;
    r.q = RoundToDigits(in.u1 * r.Pm + in.u2 * in.F, 2) * in.H;
    return r;
}

QStringList MubanLateralDocument(const TMubanLateralInput& in)
{
    const TMubanLateralResult r = MubanLateralPressure(in, 2, 2);
    const double t0 = RoundToDigits(r.t0, 2);
    QStringList s{QStringLiteral("=====模板水平布荷载计算======"),
                  QStringLiteral("混凝土的容重r=") + N(in.gamma) + QStringLiteral("  (kN/m3)"),
                  QStringLiteral("新浇混凝土的初凝时间T0=") + N(t0) + QStringLiteral("  (h)"),
                  QStringLiteral("混凝土入模温度=") + N(in.T) + QStringLiteral("  (℃)"),
                  QStringLiteral("外加剂影响修正系数K1=") + N(in.K1),
                  QStringLiteral("坍落度影响修正系数K2=") + N(in.K2),
                  QStringLiteral("混凝土的浇筑速度V=") + N(in.V) + QStringLiteral("  (m/h)")};
    if (r.VT < 0.035) {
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
    return RoundToDigits(u1 * F1 + u2 * F2, 1) * DL;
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
    const double p = GetLoadPerUnitOfRegion(diagram);
    const TOlinesLimit box = GetOlinesLimit(diagram);
    // The diagram's own drawing height and the load it stands for.
    const double hmax = box.MaxY - box.MinY, qmax = p * hmax;
    if (!(p > 0) || !(hmax > 0))
        throw TarvolaError(QStringLiteral("模板水平荷载图没有荷载比例，操作失败"));
    const auto width = [&diagram](TUserDefPoint at, double shift, double& w) {
        TPointsSet pts;
        GetLineOlinesCrossPoints(GetVerticalLineOfPoint(at, 1000), diagram, pts);
        if (pts.size() == 4) {
            at.X += shift;
            pts.clear();
            GetLineOlinesCrossPoints(GetVerticalLineOfPoint(at, 1000), diagram, pts);
        }
        if (pts.size() < 3)
            return false;
        w = std::abs(pts[2].Y - pts[1].Y);
        return true;
    };
    bool shown = false;
    for (qsizetype i = 1; i < eleOlines.size(); ++i) {
        const TLine& e = eleOlines[i];
        const int n = std::max(3, int(std::trunc(GetLineLength(e) / arrowStep)) + 1);
        double a = 0, b = 0;
        if (!width(GetLineStartPoint(e), 0.001, a) || !width(GetLineEndPoint(e), -0.001, b))
            continue;
        const double q = RoundToDigits(p * (a + b) / 2, 2);
        const double h = q / qmax * hmax;
        const TLine top = MoveLineByOffset(e, 0, h);
        TOLines load = GetDivisionLinesBetweenTwoLines(top, e, n);
        for (qsizetype j = 1; j < load.size(); ++j)
            SetLineValue(load[j], QStringLiteral("arrowSize="), arrowSize);
        TLine head = top;
        SetLineValue(head, QStringLiteral("q="), q);
        SetLineValue(head, QStringLiteral("height="), h);
        head.tag2 = n;
        head.tag1 = 100;
        load.insert(1, head);
        for (qsizetype j = 1; j < load.size(); ++j) {
            load[j].LineGroupUseType = kDistributedLoadKind;
            load[j].LineColor = 255;
            SetLineValue(load[j], QStringLiteral("VER="), 1);
        }
        if (std::abs(q - qmax) <= 0.1) {
            for (qsizetype j = 1; j < load.size(); ++j) {
                SetLineValue(load[j], QStringLiteral("qSh="), shown ? 0 : 1);
                if (!shown)
                    SetLineValue(load[j], QStringLiteral("D3="), 1);
            }
            shown = true;
        }
        res.append(load);
    }
    return res;
}
