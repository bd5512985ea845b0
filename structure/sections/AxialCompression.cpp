#include "sections/AxialCompression.h"

#include "frames/BoundFrames.h"
#include "frames/OlinesFrames.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineOffset.h"
#include "kernel/LineRelations.h"
#include "kernel/LineTransform.h"
#include "kernel/LineTests.h"
#include "objects/GeoPrimitives.h"
#include "lines/PolylineEdit.h"
#include "objects/GeoObjects.h"
#include "pagestore/PageStoreHelpers.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "sections/ClosedOutlines.h"
#include "sections/GjData.h"
#include "sections/GjDots.h"
#include "sections/SectionCheckReport.h"

#include <cmath>
#include <numbers>

namespace {
constexpr double kColumnPi = std::numbers::pi;
const QString kXLine1 = QString(39, QLatin1Char('x'));
const QString kXLine2 = QStringLiteral(" ") + QString(38, QLatin1Char('x'));
const QStringList kBarTypes{QStringLiteral("R235"), QStringLiteral("HRB335"), QStringLiteral("HRB400"),
                            QStringLiteral("KL400")};

QString R(double v, int n) { return ReportNumber(v, n); }
QString Num(double v) { return FloatToStr(v); }

void Rule(TAxialCompressionResult& r, const QString& text)
{
    r.lines << kXLine1 << text << kXLine2;
    r.failedRules << text;
}

[[noreturn]] void Refuse(const QString& text, unsigned short flags = MB_OKCANCEL | MB_ICONWARNING)
{
    throw TarvolaError(text, flags, kAppCaption);
}
} // namespace

double GetColumnLengthFactor(int support)
{
    static const double f[] = {0.5, 0.7, 1.0, 2.0};
    return support >= 0 && support < 4 ? f[support] : 1.0;
}

double GetIndirectReinforcementFactor(int markNumber)
{
    return markNumber > 50 ? (80 - markNumber) * 0.3 / 30 + 1.7 : 2.0;
}

TAxialCompressionResult CheckAxialCompression(const TSectionData& data, const QList<TSectionDot>& dots,
                                              const TOLinesSet& spirals, const TAxialCompressionInput& in)
{
    TAxialCompressionResult r;
    if (dots.isEmpty())
        Refuse(QStringLiteral("截面内没有点筋对象，操作失败！"));
    for (const TSectionDot& d : dots)
        if (d.gjClass != dots.first().gjClass)
            Refuse(QStringLiteral("点筋类型不一致，操作失败！"));
    if (data.Area <= 0)
        throw TarvolaError(QStringLiteral("截面面积为0，操作失败！"), MB_OK | MB_ICONWARNING, kAppCaption);
    const int barType = dots.first().gjClass;
    const TGjDesignData g = GetGjDesignData(barType);
    const TConcreteData c = GetConcreteData(in.crClass);
    const double d = dots.last().diameter;
    for (const TSectionDot& dot : dots)
        r.As += kColumnPi * dot.diameter * dot.diameter / 4;
    r.rho = r.As / data.Area;

    const double I = std::min(data.Iyc, data.Ixc);
    const double i = std::sqrt(I / data.Area);
    const double L0 = in.L * GetColumnLengthFactor(in.support);
    const double phi = GetRcColumnStabilityCoefficient(L0, i);
    const QString typeText = barType >= 0 && barType < kBarTypes.size() ? kBarTypes[barType] : QString();

    r.lines << QString()
            << (in.spiral ? QStringLiteral(" 钢筋混凝土螺旋箍筋柱承载能力计算结果")
                          : QStringLiteral(" 钢筋混凝土受压构件承载能力计算结果"))
            << QString();
    r.lines << QStringLiteral("最小截面惯性矩:") + Num(I) << QStringLiteral("截面面积:") + Num(data.Area)
            << QStringLiteral("回转半径:") + R(i, 4) << QStringLiteral("杆件支点长度(m)：") + R(in.L, 4)
            << QStringLiteral("结构重要系数：") + in.gamma0Text << QStringLiteral("计算跨径(m)：") + R(L0, 4)
            << QStringLiteral("稳定系数：") + R(phi, 4);

    // Tied capacity: with more than 3 % of bars the concrete area is net of them.
    r.reducedArea = r.rho > 0.03 + 1e-12; // a ratio of exactly 3 % keeps the gross area
    r.A = r.reducedArea ? data.Area - r.As : data.Area;
    r.NuTied = (c.fcd * r.A + g.fsdp * r.As) * 0.9 * phi * 1000;
    const double gamma0 = StrToFloat(in.gamma0Text.trimmed());
    const QString design = QStringLiteral("截面设计受力：") + Num(in.Nd * gamma0);

    if (!in.spiral) {
        r.lines << QStringLiteral("混凝土轴心抗压强度Fcd(Mpa)：") + Num(c.fcd)
                << QStringLiteral("点筋类别：") + typeText << QStringLiteral("点筋Fsdp(MPa)：") + Num(g.fsdp)
                << QStringLiteral("钢筋直径：") + Num(d * 1000)
                << QStringLiteral("钢筋根数：") + QString::number(dots.size())
                << QStringLiteral("钢筋面积(mm2)：") + R(r.As * 1e6, 2) << QStringLiteral("配筋率：") + R(r.rho, 5);
        if (r.reducedArea)
            r.lines << QStringLiteral("因配筋率大于3%扣除钢筋面积后的构件截面面积：") + Num(r.A);
        r.Nu = r.NuTied;
        r.lines << QStringLiteral("截面承载能力kN：") + R(r.Nu, 2) << design;
        return r;
    }

    const double lambda = L0 / i;
    if (lambda > 48)
        Rule(r, QStringLiteral("    不符合规范：：《桥规》JTG D62规定,螺旋箍筋柱的  L0/i <48，否则应按普通箍筋柱计算"));
    r.lines << QStringLiteral("混凝土标号：") + QString::number(c.markNumber)
            << QStringLiteral("混凝土轴心抗压强度Fcd(Mpa)：") + Num(c.fcd) << QStringLiteral("点筋类别：") + typeText
            << QStringLiteral("点筋Fsdp(MPa)：") + Num(g.fsdp)
            << QStringLiteral("点筋根数：") + QString::number(dots.size())
            << QStringLiteral("钢筋直径：") + Num(d * 1000) << QStringLiteral("点筋面积(mm2)：") + R(r.As * 1e6, 2)
            << QStringLiteral("配筋率：") + R(r.rho, 5);
    if (spirals.size() - 1 != 1)
        Refuse(QStringLiteral("没有圆形箍筋，操作失败!"), MB_OK | MB_ICONWARNING);
    const TOLines& sp = spirals[1];
    const TGjData sd = GetGjDataOfOlines(sp);
    const double ds = sd.gjD;
    const TGjDesignData gs = GetGjDesignData(int(sd.gjClass));
    const double s = StrToFloat(in.pitchText.trimmed());
    if (s <= 0)
        throw TarvolaError(QStringLiteral("螺旋箍筋间距必须大于0，操作失败！"), MB_OK | MB_ICONWARNING, kAppCaption);
    r.Dcor = 2 * std::fabs(std::fabs(sp[1].r) - GetGjOuterDiameter(ds) / 2);
    r.Acor = kColumnPi * r.Dcor * r.Dcor / 4;
    const double As01 = kColumnPi * ds * ds / 4;
    r.As0 = kColumnPi * r.Dcor * As01 / s;
    r.lines << QStringLiteral("构件截面的核心直径Dcor：") + R(r.Dcor, 4)
            << QStringLiteral("核心混凝土面积(mm2)：") + R(r.Acor * 1e6, 1)
            << QStringLiteral("单根螺旋筋的截面面积As01(mm2)：") + R(As01 * 1e6, 2)
            << QStringLiteral("螺旋箍筋的间距：") + in.pitchText
            << QStringLiteral("螺旋箍筋的换算面积As0(mm2)：") + R(r.As0 * 1e6, 2);

    const auto ratio = [&r](const QString& label, double v) {
        const double x = RoundToDigits(v, 4);
        r.lines << label + Num(x);
        return x;
    };
    const bool enoughSpiral = ratio(QStringLiteral("螺旋箍筋的换算面积/全部点筋面积："), r.As0 / r.As) >= 0.25;
    if (!enoughSpiral)
        Rule(r, QStringLiteral("    不符合规范：：螺旋箍筋换算面积/点筋面积>《桥规》JTG D62规定数值25%"));
    if (ratio(QStringLiteral("点筋面积/混凝土核心截面面积："), r.As / r.Acor) < 0.005)
        Rule(r, QStringLiteral("    不符合规范：：点筋面积/混凝土核心截面面积 <《桥规》JTG D62规定数值0.5%"));
    if (ratio(QStringLiteral("混凝土核心截面面积/总截面面积："), r.Acor / data.Area) < 2.0 / 3)
        Rule(r, QStringLiteral("    不符合规范：：混凝土核心截面面积/总截面面积 <《桥规》JTG D62规定数值2/3"));
    if (ratio(QStringLiteral("螺旋箍筋直径/点筋直径："), ds / d) < 0.25 || ds < 0.008)
        Rule(r,
             QStringLiteral("    不符合规范：：螺旋箍筋直径/点筋直径 <《桥规》JTG D62规定数值1/4，或箍筋直径小于8mm"));
    if (ratio(QStringLiteral("螺旋箍筋间距/核心混凝土直径："), s / r.Dcor) > 0.2)
        Rule(r, QStringLiteral("    不符合规范：：螺旋箍筋间距/核心混凝土直径 >《桥规》JTG D62规定数值1/5"));
    // The pitch limits 40 mm and 80 mm themselves pass; a tolerance keeps
    // entered values such as "0.08" from failing on their binary form.
    r.pitchOk = s <= 0.08 + 1e-9 && s >= 0.04 - 1e-9;
    if (!r.pitchOk)
        Rule(r, QStringLiteral("    不符合规范：：螺旋箍筋间距太大或过小 >《桥规》JTG D62规定数值40mm~80mm"));

    r.K = GetIndirectReinforcementFactor(c.markNumber);
    r.lines << QStringLiteral("间接钢筋影响系数K：") + Num(r.K);
    r.NuSpiral = (c.fcd * r.Acor + r.K * gs.fsd * r.As0 + g.fsdp * r.As) * 0.9 * 1000;
    r.lines << QStringLiteral("螺旋箍筋柱计算承载能力kN：") + R(r.NuSpiral, 2)
            << QStringLiteral("普通箍筋柱承载能力kN：") + R(r.NuTied, 2);
    if (lambda > 48 || !enoughSpiral) {
        r.Nu = r.NuTied;
        r.lines << QStringLiteral("不满足《桥规》JTG D62第5.3.2条考虑螺旋箍筋的条件，按普通箍筋柱计算");
    } else if (r.NuSpiral < r.NuTied) {
        r.Nu = r.NuTied;
        r.lines << QStringLiteral("螺旋箍筋柱承载能力小于普通箍筋柱，按普通箍筋柱计算");
    } else if (r.NuSpiral > 1.5 * r.NuTied) {
        r.Nu = 1.5 * r.NuTied;
        r.spiralUsed = true;
        r.lines << QStringLiteral("螺旋箍筋柱承载能力不大于普通箍筋柱的1.5倍，取1.5倍");
    } else {
        r.Nu = r.NuSpiral;
        r.spiralUsed = true;
    }
    r.lines << QStringLiteral("截面承载能力kN：") + R(r.Nu, 2) << design;
    return r;
}

TOLinesSet CollectSectionSpirals(const TOLines& section)
{
    TOLinesSet out{TOLines{}};
    if (section.size() < 2)
        return out;
    const TOLines frame = GetOlinesLimitRect(section);
    TOLinesSet set;
    ExtractOlinesSetByUseTypeFromActivePage(kTendonKind, QString(), set);
    for (qsizetype k = 1; k < set.size(); ++k) {
        const TOLines& o = set[k];
        if (o.size() != 3 || GetLineValue(o[1], QStringLiteral("gjType=")) <= 0 || !IsCurvedLine(o[1]))
            continue;
        if (IsOlinesInFrame(o, frame, false))
            out.append(o);
    }
    return out;
}

namespace {
TGjData Record(const QString& name, double d, int cls)
{
    TGjData g;
    InitGjData(g);
    g.numbering = name;
    g.gjD = d;
    g.gjClass = cls;
    return g;
}

// Arcs whose radii to their ends enclose more than 90° (or lie on one line:
// a half or full circle) are cut at their middle, so that replacing each arc
// by the corner of its tangents keeps the corner at a finite distance.
TOLines SplitWideArcs(const TOLines& outline)
{
    TOLines out{outline.isEmpty() ? TLine{} : outline[0]};
    for (qsizetype i = 1; i < outline.size(); ++i) {
        const TLine& l = outline[i];
        if (!IsCurvedLine(l)) {
            out.append(l);
            continue;
        }
        const double a = GetMinAngleOfTwoLines(GetLineFromTwoPoint(l.po, GetLineStartPoint(l)),
                                               GetLineFromTwoPoint(l.po, GetLineEndPoint(l))) *
                         180 / kColumnPi;
        if ((a > 90 && a < 182) || a == 0) {
            const double half = GetLineLength(l) / 2;
            out.append(SplitLineByLengths(l, {0, half, half}).mid(1));
        } else
            out.append(l);
    }
    return out;
}
} // namespace

TColumnBarLayout CreateColumnBarLayout(const TOLines& section, const TColumnBarLayoutInput& in)
{
    if (GetOlinesClosedLoops(section).size() - 1 != 1)
        throw TarvolaError(QStringLiteral("必须是实心截面，操作失败！"), MB_OK | MB_ICONWARNING, kAppCaption);
    TColumnBarLayout out;
    const double ods = GetGjOuterDiameter(in.stirrupD), odl = GetGjOuterDiameter(in.barD);
    const double r = in.mode == 0 ? in.c - ods / 2 : in.c - (ods + odl) / 2;
    const bool round = section.size() == 3 && IsCurvedLine(section[1]) && IsCurvedLine(section[2]);
    if (round) {
        out.stirrup.append(TLine{});
        for (int k = 1; k <= 2; ++k) {
            const TLine& arc = section[k];
            const double R = std::fabs(arc.r);
            TLine l = arc;
            const TUserDefPoint c = arc.po;
            const auto onRay = [&c, R, r](const TUserDefPoint& p) {
                const double f = (R - r) / R;
                return TUserDefPoint{c.X + (p.X - c.X) * f, c.Y + (p.Y - c.Y) * f};
            };
            l.SetPoint(0, onRay(GetLineStartPoint(arc)));
            l.SetPoint(1, onRay(GetLineEndPoint(arc)));
            l.r = (arc.r < 0 ? -1 : 1) * (R - r);
            out.stirrup.append(l);
        }
        SetGjDataOfOlines(out.stirrup, Record(QStringLiteral("N1"), in.stirrupD, in.stirrupClass));
        const double rb = std::fabs(section[1].r) - r - (ods + odl) / 2;
        for (int j = 0; j < in.count; ++j) {
            const double a = 2 * kColumnPi * j / in.count;
            TOLines dot{
                TLine{},
                CreateGjDotLine({section[1].po.X + rb * std::cos(a), section[1].po.Y + rb * std::sin(a)}, in.barD)};
            SetGjDataOfOlines(dot, Record(QStringLiteral("N2"), in.barD, in.barClass));
            dot[1].LineGroupUseType = kGjDotKind;
            out.dots.append(dot);
        }
        out.jrSize = in.barD / 2;
        return out;
    }
    const TOlinesLimit box = GetOlinesLimit(section);
    const TUserDefPoint C{(box.MinX + box.MaxX) / 2, (box.MinY + box.MaxY) / 2};
    const double sigma = isPointStandOnLine(C, section[1]) ? 1 : -1;
    TOLines tie = GetParallelOlines(RemoveOlinesFilletArcs(SplitWideArcs(section)), sigma * r);
    if (tie.size() < 3)
        throw TarvolaError(QStringLiteral("必须是实心截面，操作失败！"), MB_OK | MB_ICONWARNING, kAppCaption);
    const TUserDefPoint x = GetExtendedLinesCrossPoint(ExtendLine(tie[1], 100, 100), ExtendLine(tie.last(), 100, 100));
    tie[1].SetPoint(0, x);
    tie.last().SetPoint(1, x);
    SetGjDataOfOlines(tie, Record(QStringLiteral("N1"), in.stirrupD, in.stirrupClass));
    SetLineValue(tie[1], QStringLiteral("gujin="), 1);
    SetLineValue(tie[1], QStringLiteral("gjClass="), in.stirrupClass);
    out.stirrup = tie;
    const TGjData bar = Record(QStringLiteral("N2"), in.barD, in.barClass);
    for (qsizetype k = 1; k < tie.size(); ++k) {
        const TLine& a = tie[k];
        const TLine& b = tie[k + 1 < tie.size() ? k + 1 : 1];
        TLine dot = CreateCornerGjDotLine(a, b, bar);
        SetLineValue(dot, QStringLiteral("gjClass="), in.barClass);
        SetLineAngleBracketText(dot, QStringLiteral("N2"));
        out.dots.append(TOLines{TLine{}, dot});
    }
    out.jrSize = odl / 2;
    return out;
}
