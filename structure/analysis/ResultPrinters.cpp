#include "analysis/ResultPrinters.h"

#include "appf/Appf.h"
#include "model/FrameModel.h"
#include "drawings/ModelMarks.h"
#include "prestress/PrestressTendon.h"
#include "edit/OlinesEdit.h"
#include "lines/PolylineEdit.h"
#include "select/OlinesSelect.h"
#include "records/GEOUnit.h"
#include "kernel/ArrayHelpers.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "objects/GeoEquality.h"
#include "objects/GeoPrimitives.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
QString F(QString text, int width)
{
    PadLeftStr(text, width);
    return text;
}

QString F(double v, int width) { return F(FloatToStr(v), width); }
QString FI(int v, int width) { return F(QString::number(v), width); }
QString R(double v, int digits, int width) { return F(FloatToStr(RoundToDigits(v, digits)), width); }

double V(const TLine& l, const QString& key) { return GetLineValue(l, key); }

QString Row(std::initializer_list<QString> fields)
{
    QString s;
    for (const QString& f : fields)
        s += f;
    return s;
}

void Banner(QStringList& out, const QString& banner) { out << QString() << banner << QString(); }
} // namespace

std::array<double, 4> ElementFibreStresses(const TLine& l)
{
    const TEleData d = GetEleDataOfLine(l);
    const double ni = V(l, QStringLiteral("f1=")), mi = V(l, QStringLiteral("f3="));
    const double nj = V(l, QStringLiteral("f4=")), mj = V(l, QStringLiteral("f6="));
    if (d.area == 0)
        return {0, 0, 0, 0};
    if (d.Iyi == 0)
        return {ni / d.area / 1000, ni / d.area / 1000, nj / d.area / 1000, nj / d.area / 1000};
    const double iyj = d.Iyj != 0 ? d.Iyj : d.Iyi;
    return {(mi * d.secYsi / d.Iyi + ni / d.area) / 1000, (ni / d.area - mi * d.secYxi / d.Iyi) / 1000,
            (nj / d.area - mj * d.secYsj / iyj) / 1000, (nj / d.area + mj * d.secYxj / iyj) / 1000};
}

namespace {
// Element by element sum of two results (a missing element counts 0).
TAppfResult AddResults(const TAppfResult& a, const TAppfResult& b)
{
    TAppfResult r = a.mnqForce.size() >= b.mnqForce.size() ? a : b;
    const TAppfResult& o = a.mnqForce.size() >= b.mnqForce.size() ? b : a;
    for (qsizetype k = 1; k < o.mnqForce.size(); ++k) {
        TEleSingleForceData& e = r.mnqForce[k];
        const TEleSingleForceData& f = o.mnqForce[k];
        e.NNi += f.NNi, e.QQi += f.QQi, e.MMi += f.MMi, e.NNj += f.NNj, e.QQj += f.QQj, e.MMj += f.MMj;
        e.uui += f.uui, e.VVi += f.VVi, e.ooi += f.ooi, e.uuj += f.uuj, e.VVj += f.VVj, e.ooj += f.ooj;
    }
    return r;
}
} // namespace

void ShowElementInternalForceAndStress(QStringList& out, const TTotalInternalForceData& data)
{
    out << QString()
        << QStringLiteral("==================================================结构内力与位移计算结果===================="
                          "===================================")
        << QString() << QString()
        << QStringLiteral("************************施工阶段计算结果******************************");
    for (qsizetype i = 1; i < data.size(); ++i) {
        const TStructureInternalForceData& d = data[i];
        if (!d.pageName.contains(QStringLiteral("施工阶段")))
            continue;
        out << QString()
            << QStringLiteral("  $$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$") + d.pageName +
                   QStringLiteral("计算结果$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$")
            << QString() << QString();
        const std::pair<QString, TAppfResult> sections[] = {
            {QStringLiteral("  -------------------自重荷载效应--------------"), d.selfwResult},
            {QStringLiteral("  -------------------外荷载效应--------------"), d.loadResult},
            {QStringLiteral("  -------------------预应力效应--------------"), d.psbResult},
            {QStringLiteral("  -------------------强迫位移效应--------------"), d.disResult},
            {QStringLiteral("  -------------------温度荷载效应--------------"), d.tempResult},
            {QStringLiteral("  -------------------收缩徐变效应--------------"),
             AddResults(d.shringeResult, d.creepResulte)},
            {QStringLiteral("  ------------------阶段组合效应--------------"), d.IncrementResult},
            {QStringLiteral("  ------------------阶段累加效应--------------"), d.SumResult}};
        bool first = true;
        for (const auto& [banner, result] : sections) {
            if (!first)
                out << QString();
            first = false;
            out << banner << QString();
            ShowElementCalculationresult(out, result);
        }
    }
    out << QString() << QStringLiteral("************************使用阶段计算结果******************************");
    for (qsizetype i = 1; i < data.size(); ++i) {
        const TStructureInternalForceData& d = data[i];
        const std::pair<const char16_t*, const TAppfResult*> service[] = {{u"使用阶段:外载效应", &d.loadResult},
                                                                          {u"使用阶段:温度效应", &d.tempResult},
                                                                          {u"使用阶段:强迫位移效应", &d.disResult},
                                                                          {u"使用阶段:公路", &d.loadResult}};
        for (const auto& [name, result] : service)
            if (d.pageName.contains(QString::fromUtf16(name))) {
                out << QString()
                    << QStringLiteral("  -------------------") + d.pageName + QStringLiteral("--------------")
                    << QString();
                ShowElementCalculationresult(out, *result);
            }
    }
}

void ShowElementCalculationresult(QStringList& out, const TAppfResult& result)
{
    QString head = F(QStringLiteral("单元号"), 6);
    for (const char* h : {"Ni", "Qi", "Mi", "Nj", "Qj", "Mj", "Ui", "Vi", "Cetai", "Uj", "Vj", "Cetaj"})
        head += F(QString::fromLatin1(h), 10);
    out << head;
    for (qsizetype k = 1; k < result.mnqForce.size(); ++k) {
        const TEleSingleForceData& e = result.mnqForce[k];
        QString row = FI(int(k), 5);
        for (double v : {e.NNi, e.QQi, e.MMi, e.NNj, e.QQj, e.MMj, e.uui, e.VVi, e.ooi, e.uuj, e.VVj, e.ooj})
            row += F(v, 10);
        out << row;
    }
}

void ShowStrucrureMechanicsElementCalculationresult(QStringList& out, const TOLines& ele)
{
    auto table = [&](const QString& banner, const QStringList& heads, const auto& values) {
        Banner(out, banner);
        QString head = F(QStringLiteral("单元号"), 6);
        for (const QString& h : heads)
            head += F(h, 15);
        out << head;
        for (qsizetype k = 1; k < ele.size(); ++k) {
            QString row = FI(int(k), 5);
            for (const QString& v : values(ele[k]))
                row += F(v, 15);
            out << row;
        }
    };
    auto keys = [](const char* prefix) {
        return [prefix](const TLine& l) {
            QStringList v;
            for (int i = 1; i <= 6; ++i)
                v << FloatToStr(V(l, QStringLiteral("%1%2=").arg(QLatin1String(prefix)).arg(i)));
            return v;
        };
    };
    table(
        QStringLiteral(
            "  "
            "-----------------------------------结构位移(线位移：mm；角位移：mrad)-----------------------------------"),
        {"Ui", "Vi", "Cetai", "Uj", "Vj", "Cetaj"}, keys("d"));
    table(QStringLiteral("  -----------------------------------单元截面内力-----------------------------------"),
          {"Ni", "Qi", "Mi", "Nj", "Qj", "Mj"}, keys("f"));
    table(QStringLiteral("  -----------------------------------单元截面应力(Mpa)-----------------------------------"),
          {"cigmaSi", "cigmaXi", "cigmaSj", "cigmaXj"}, [](const TLine& l) {
              QStringList v;
              for (double s : ElementFibreStresses(l))
                  v << FloatToStr(RoundToDigits(s, 3));
              return v;
          });
}

void ShowElementAssembleAndDeleteInformation(QStringList& out, const TOLines& ele)
{
    Banner(out, QStringLiteral("  ---------单元安装与拆除阶段信息--------------"));
    out << Row({F(QStringLiteral("单元号"), 6), F(QStringLiteral("安装"), 8), F(QStringLiteral("拆除"), 8),
                F(QStringLiteral("加载龄期"), 10), F(QStringLiteral("自重阶段"), 10)});
    for (qsizetype k = 1; k < ele.size(); ++k) {
        const TLine& l = ele[k];
        out << Row({FI(l.LineGroupTag, 4), F(std::trunc(V(l, QStringLiteral("asmNum="))), 8),
                    F(std::trunc(V(l, QStringLiteral("delNum="))), 8), F(V(l, QStringLiteral("time=")), 8),
                    F(V(l, QStringLiteral("weight=")), 8)});
    }
}

void ShowElementRestrainInformation(QStringList& out, const TOLines& ele, const TOLines& sup)
{
    QList<TSupportData> taken;
    int restrained = 0;
    for (qsizetype i = 1; i < sup.size(); ++i) {
        if (!IsPointOnOlines(GetSupportJointPoint(sup[i]), ele))
            continue;
        TSupportData d = GetSupportData(sup[i]);
        d.jdh = GetSupportJointNumber(sup[i], ele);
        restrained += d.jdh > 0;
        taken << d;
    }
    auto state = [](double r) { return F(r == 1 ? QStringLiteral("约束") : QStringLiteral("自由"), 7); };
    auto direction = [](int fx, int width) {
        return F(fx == 1 ? QStringLiteral("正向") : fx == 2 ? QStringLiteral("负向") : QStringLiteral("双向"), width);
    };
    out << QString() << QStringLiteral("                              节点约束信息") << QString()
        << QStringLiteral("约束节点总数NJ:") + QString::number(restrained) << QString();
    out << Row({F(QStringLiteral("  节点"), 4), F(QStringLiteral("ux"), 7), F(QStringLiteral("uy"), 7),
                F(QStringLiteral("ceta"), 7), F(QStringLiteral("Dx"), 7), F(QStringLiteral("Dy"), 7),
                F(QStringLiteral("Dceta"), 7), F(QStringLiteral("Kx"), 7), F(QStringLiteral("Ky"), 9),
                F(QStringLiteral("Kceta"), 7), F(QStringLiteral("X约束类型"), 12), F(QStringLiteral("Y约束类型"), 12),
                F(QStringLiteral("转角约束类型"), 14)})
        << QString();
    for (const TSupportData& d : std::as_const(taken))
        out << Row({FI(d.jdh, 5), state(d.r1), state(d.r2), state(d.r3), F(d.d1, 7), F(d.d2, 7), F(d.d3, 7), F(d.e1, 7),
                    F(d.e2, 7), F(d.e3, 7), direction(d.fx1, 12), direction(d.fx2, 12), direction(d.fx3, 14)});
}

void showElementCoordinateInformation(QStringList& out, const TOLines& ele)
{
    Banner(out,
           QStringLiteral(" -----------------------------单元节点坐标信息-------------------------------------------"));
    out << QStringLiteral("单元总数NE:") + QString::number(ele.size() - 1)
        << QStringLiteral("节点总数NJ:") + QString::number(GetJointCount(ele)) << QString();
    out << Row({F(QStringLiteral("单元号"), 4), F(QStringLiteral("Jd1"), 7), F(QStringLiteral("Jd2"), 10),
                F(QStringLiteral("  X1"), 10), F(QStringLiteral("  Y1"), 10), F(QStringLiteral("  X2"), 10),
                F(QStringLiteral("  Y2"), 10), F(QStringLiteral("  L"), 14), F(QStringLiteral("Angle"), 12)})
        << QString();
    for (qsizetype k = 1; k < ele.size(); ++k) {
        const TLine& l = ele[k];
        const TUserDefPoint a = RoundPoint(GetLineStartPoint(l), 3), b = RoundPoint(GetLineEndPoint(l), 3);
        out << Row({FI(l.LineGroupTag, 4), FI(l.tag1, 7), FI(l.tag2, 10), F(a.X, 11), F(a.Y, 12), F(b.X, 11),
                    F(b.Y, 11), R(GetLineLength(l), 3, 11), R(GetLineDirection(l) * 180 / std::numbers::pi, 3, 11)});
    }
}

void showElementInformation(QStringList& out, const TOLines& ele)
{
    Banner(out, QStringLiteral(
                    "-------------------------------------单元材料与截面特性信息-------------------------------"));
    out << Row({F(QStringLiteral("单元号"), 4), F(QStringLiteral("弹模"), 11), F(QStringLiteral("泊松比"), 10),
                F(QStringLiteral("容重"), 10), F(QStringLiteral("面积"), 16), F(QStringLiteral("惯性矩"), 16),
                F(QStringLiteral("ys"), 16), F(QStringLiteral("yx"), 16), F(QStringLiteral("H"), 16),
                F(QStringLiteral("线胀系数"), 13), F(QStringLiteral("左截面"), 11), F(QStringLiteral("右截面"), 14)})
        << QString();
    for (qsizetype k = 1; k < ele.size(); ++k) {
        const TLine& l = ele[k];
        const TEleData d = GetEleDataOfLine(l);
        const double ys = (d.secYsi + d.secYsj) / 2, yx = (d.secYxi + d.secYxj) / 2;
        const QString left = GetLineAngleBracketText(l);
        const QString braced = GetLineBraceText(l);
        out << Row({FI(l.LineGroupTag, 4), F(d.E, 16), F(d.u, 8), F(d.r, 8), F(d.area, 16), F(d.Iy, 16), F(ys, 16),
                    F(yx, 16), F(ys + yx, 16), F(d.alfa, 9), F(left, 14), F(braced.isEmpty() ? left : braced, 14)});
    }
}

void ShowloadInformation(QStringList& out, const TOLines& ele, const TOLinesSet& loads)
{
    Banner(out,
           QStringLiteral(
               "------------------------------------------单元荷载信息------------------------------------------"));
    Tappf solver;
    solver.eleOlines = ele;
    solver.LoadOlinesSet = loads;
    solver.uLoad = 1;
    solver.ExtractLoadCalculationInformation();
    out << QStringLiteral("                          一、节点荷载信息") << QString()
        << QStringLiteral("节点荷载总数：") + QString::number(solver.npj) << QString();
    out << Row({F(QStringLiteral("节点"), 8), F(QStringLiteral("Px"), 10), F(QStringLiteral("Py"), 10),
                F(QStringLiteral("M"), 10)});
    for (qsizetype k = 1; k < solver.jpj.size(); ++k)
        out << Row({FI(solver.jpj[k], 8), F(solver.df[k][1], 10), F(solver.df[k][2], 10), F(solver.df[k][3], 10)});
    out << QString() << QStringLiteral("                          二、节间荷载信息") << QString()
        << QStringLiteral("节间荷载总数：") + QString::number(solver.npf) << QString();
    out << Row({F(QStringLiteral("作用单元"), 10), F(QStringLiteral("q1"), 7), F(QStringLiteral("q2"), 10),
                F(QStringLiteral("qDis"), 12), F(QStringLiteral("qLen"), 10), F(QStringLiteral("eLen"), 10),
                F(QStringLiteral("荷载类型"), 12)})
        << QString();
    for (qsizetype k = 1; k < solver.Loadxx.size(); ++k) {
        const TEleLoadRow& v = solver.dff[k];
        QString type;
        int width = 24;
        switch (solver.Loadxx[k][2]) {
        case 1: type = QStringLiteral("竖向集中力"), width = 10; break;
        case 2: type = QStringLiteral("垂直于杆件的分布荷载"); break;
        case 3: type = QStringLiteral("沿杆件方向的集中力"); break;
        case 4: type = QStringLiteral("沿杆件方向的分布力"); break;
        case 5: type = QStringLiteral("集中力矩"); break;
        default: break;
        }
        out << Row({FI(solver.Loadxx[k][1], 8), R(v[1], 1, 10), R(v[2], 1, 10), R(v[3], 1, 10), R(v[4], 3, 10),
                    R(v[5], 3, 10), F(type, width)});
    }
}

namespace {

// σ at x by linear interpolation of the effective stress array (positions
// i·(L/n), i = 0..n).
double StressAt(const QList<double>& sigma, double L, double x)
{
    const qsizetype n = sigma.size() - 2;
    if (n < 1 || L <= 0)
        return sigma.size() > 1 ? sigma[1] : 0;
    const double h = L / double(n), t = std::clamp(x / h, 0.0, double(n));
    const qsizetype i = std::min<qsizetype>(qsizetype(t), n - 1);
    return sigma[i + 1] + (sigma[i + 2] - sigma[i + 1]) * (t - double(i));
}

// ∫σ/Ep over [a, b] in n trapezoids; 0 when n < 1.
double Elongation(const QList<double>& sigma, double L, double ep, double a, double b, int n)
{
    if (n < 1 || ep == 0)
        return 0;
    const double h = (b - a) / n;
    double sum = 0;
    for (int k = 0; k < n; ++k)
        sum += h * (StressAt(sigma, L, a + k * h) + StressAt(sigma, L, a + (k + 1) * h)) / 2 / ep;
    return sum;
}

QString R1(double v) { return FloatToStr(RoundToDigits(v, 1)); }

QString F83(double v) { return QString::asprintf("%8.3f", RoundToDigits(v, 3)); }

} // namespace

void PsbPropertyShow(QStringList& out, const TOLines& psbOlines, double L1, double L2)
{
    if (psbOlines.size() < 2)
        return;
    TPsbData d = GetPsbDataOfOlines(psbOlines);
    TOLines tendon = RebuildPsbOlines(psbOlines);
    d.totalLength = 0;
    for (qsizetype i = 1; i < tendon.size(); ++i)
        d.totalLength += GetLineLength(tendon[i]);
    d.horL = GetPsbHorizontalLength(tendon);

    TOLines elements;
    const QString stagePage = QStringLiteral("施工阶段=") + QString::number(int(std::trunc(d.zlStage)));
    if (!GetEleOlinesOfPage(stagePage, elements) || elements.size() < 2) {
        // Items 1 to 26 come from the elements the tendon crosses: say where
        // they are looked for rather than leave the user with 27 to 29 alone.
        out << QString()
            << QStringLiteral("  第1～26项未列出：没有名为“%1”的页面或该页面上没有单元对象（钢束张拉阶段%2），"
                              "请在该页面创建单元对象后再显示钢束属性。")
                   .arg(stagePage)
                   .arg(int(std::trunc(d.zlStage)));
    } else {
        const TOLines crossed = GetElementLinesUnderTendon(elements, tendon);
        // One strand weighs its length in metres times its mass per metre (Lt is
        // in cm; cm × mm² × kg/m would be no weight at all).
        const double Lt = (d.totalLength + L1 + L2) * 100, Gt = RoundToDigits(Lt / 100 * d.pg, 1);
        out << QString() << QStringLiteral("  1、钢束编号:") + d.psbName
            << QStringLiteral("  2、钢束根数：") + FloatToStr(d.gN) << QStringLiteral("  3、钢束类型：") + d.psbStr
            << QStringLiteral("  4、单根钢束面积(mm2)：") + FloatToStr(d.pArea)
            << QStringLiteral("  5、钢束总面积(mm2)：") + R1(d.gN * d.pArea)
            << QStringLiteral("  6、孔道直径(mm)：") + FloatToStr(d.kDia)
            << QStringLiteral("  7、单孔道面积(mm2)：") + R1(std::numbers::pi * d.gN * d.kDia * d.kDia / 4)
            << QStringLiteral("  8、单根钢束总长(cm)：") + R1(Lt)
            << QStringLiteral("  9、钢束总长(cm)：") + R1(d.gN * Lt)
            << QStringLiteral("  10、单根钢束重量(kg)：") + FloatToStr(Gt)
            << QStringLiteral("  11、钢束总重量(kg)：") + R1(d.gN * Gt)
            << QStringLiteral("  12、张拉控制应力(MPa)：") + FloatToStr(d.kzhiYingLi)
            << QStringLiteral("  13、摩阻系数：") + FloatToStr(d.mozu)
            << QStringLiteral("  14、偏差系数：") + FloatToStr(d.pianCha)
            << QStringLiteral("  15、松弛系数：") + FloatToStr(d.sChi);
        const int type = int(d.zlType);
        if (type == 0)
            out << QStringLiteral("  16、张拉类型：两端张拉");
        else if (type == 1)
            out << QStringLiteral("  16、张拉类型：左端张拉");
        else if (type == 2)
            out << QStringLiteral("  16、张拉类型：右端张拉");
        out << QStringLiteral("  17、标准强度(MPa)：") + FloatToStr(d.Fpk)
            << QStringLiteral("  18、抗拉强度(MPa)：") + FloatToStr(d.Fpd)
            << QStringLiteral("  19、抗压强度(MPa)：") + FloatToStr(d.Fpdp)
            << QStringLiteral("  20、弹性模量(MPa)：") + FloatToStr(d.ep)
            << QStringLiteral("  21、钢束张拉阶段：") + QString::number(int(std::trunc(d.zlStage)));
        if (d.delStage != 0)
            out << QStringLiteral("  22、钢束拆除阶段：") + QString::number(int(std::trunc(d.delStage)));
        else
            out << QStringLiteral("  23、钢束拆除阶段：不拆除");
        out << QStringLiteral("  24、通过单元总数：") + QString::number(std::max<qsizetype>(0, crossed.size() - 1))
            << QStringLiteral("  25、钢束起点到单元顶缘的距离：") + FloatToStr(d.secYs)
            << QStringLiteral("  26、通过单元：");
        QString list;
        for (qsizetype i = 1; i < crossed.size(); ++i)
            list +=
                F(QString::number(crossed[i].LineGroupTag) + (i + 1 < crossed.size() ? QStringLiteral(",") : QString()),
                  4);
        out << list;
    }

    const QList<double> sigma = GetPsbEffectiveStressArray(tendon, 0.5);
    const double L = d.horL;
    double left = 0, right = 0;
    if (int(d.zlType) == 0) {
        const int n = int(std::trunc(L / 2 / 0.5));
        left = Elongation(sigma, L, d.ep, 0, L / 2, n);
        right = Elongation(sigma, L, d.ep, L / 2, L, n);
    } else if (int(d.zlType) == 1) {
        left = Elongation(sigma, L, d.ep, 0, L, int(std::trunc(L / 0.5)));
    } else if (int(d.zlType) == 2) {
        right = Elongation(sigma, L, d.ep, 0, L, int(std::trunc(L / 0.5)));
    }
    out << QStringLiteral("  27、钢束左端伸长(cm)：") + R1(left * 100)
        << QStringLiteral("  28、钢束右端伸长(cm)：") + R1(right * 100)
        << QStringLiteral("  29、钢束总长(cm)：") + FloatToStr(RoundToDigits(d.totalLength, 3) * 100);
}

void psbQuxianYaosuShow(QStringList& out, const TOLines& psbOlines)
{
    if (psbOlines.size() < 2)
        return;
    // The origin: the one reference system of the layout page; else the
    // bottom-left corner where a reference system would be made.
    TOLinesSet page;
    GetPageDataByName(QStringLiteral("预应力钢束布置"), page);
    TOLinesSet axes, sections;
    for (qsizetype i = 1; i < page.size(); ++i) {
        if (page[i].size() < 2)
            continue;
        if (page[i][1].LineGroupUseType == 1905)
            axes.append(page[i]);
        else if (page[i][1].LineGroupUseType == 1930)
            sections.append(page[i]);
    }
    TUserDefPoint origin;
    if (axes.size() == 1) {
        origin = GetLineStartPoint(axes[0][1]);
    } else {
        const TUserDefRect box = TOlinesHelper::GetLimit(sections.size() == 1 ? sections[0] : psbOlines);
        origin = {box.Left, std::min(box.Bottom, box.Top)};
    }

    const int lineCount = int(std::trunc(V(psbOlines[1], QStringLiteral("LineCount="))));
    const TOLines lines = lineCount > 0 ? psbOlines : RemoveOlinesFilletArcs(psbOlines);
    const qsizetype count = lineCount > 0 ? std::min<qsizetype>(lineCount, lines.size() - 1) : lines.size() - 1;
    out << QString() << QStringLiteral("                   预应力钢束曲线要素表") << QString()
        << Row({F(QStringLiteral("N"), 4), F(QStringLiteral("X"), 7), F(QStringLiteral("Y"), 8),
                F(QStringLiteral("R"), 7), F(QStringLiteral("E"), 8), F(QStringLiteral("T"), 8),
                F(QStringLiteral("alfa"), 10)})
        << Row({F(QStringLiteral(" "), 4), F(QStringLiteral(" "), 8), F(QString(), 10), F(QStringLiteral("半径"), 5),
                F(QStringLiteral("外距"), 8), F(QStringLiteral("切距"), 9), F(QStringLiteral("圆心角"), 10)})
        << QString();
    auto row = [&](qsizetype n, const TUserDefPoint& p, double r, double e, double t, double a) {
        out << Row(
            {F(QString::number(n), 4), F83(p.X - origin.X), F83(p.Y - origin.Y), F83(r), F83(e), F83(t), F83(a)});
    };
    if (count < 1)
        return;
    row(1, GetLineStartPoint(lines[1]), 0, 0, 0, 0);
    for (qsizetype j = 1; j < count; ++j) {
        const double R = V(lines[j], QStringLiteral("r2="));
        // The circular curve of radius R between the two lines: deflection
        // alpha, tangent length R·tan(alpha/2), external distance
        // R·(1/cos(alpha/2) − 1). Lines in one straight line have no curve.
        double e = 0, t = 0, a = 0;
        const TUserDefPoint p0 = GetLineStartPoint(lines[j]), p1 = GetLineEndPoint(lines[j]),
                            p2 = GetLineEndPoint(lines[j + 1]);
        double alpha = std::remainder(std::atan2(p2.Y - p1.Y, p2.X - p1.X) - std::atan2(p1.Y - p0.Y, p1.X - p0.X),
                                      2 * std::numbers::pi);
        alpha = std::abs(alpha);
        if (R > 0 && alpha > 1e-12 && alpha < std::numbers::pi - 1e-12) {
            t = RoundToDigits(R * std::tan(alpha / 2), 3);
            e = RoundToDigits(R * (1 / std::cos(alpha / 2) - 1), 3);
            a = RoundToDigits(alpha * 180 / std::numbers::pi, 3);
        }
        row(j + 1, GetLineEndPoint(lines[j]), R, e, t, a);
    }
    row(count + 1, GetLineEndPoint(lines[count]), 0, 0, 0, 0);
}
