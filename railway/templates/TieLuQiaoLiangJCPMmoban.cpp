#include "templates/TieLuQiaoLiangJCPMmoban.h"

#include "piers/TieLuMoBan.h"

#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "objects/GeoEquality.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "objects/ObjectUtils.h"
#include "records/GEOUnit.h"
#include "records/NumberGuard.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "sections/ClosedOutlines.h"

#include <cmath>

namespace {

QString K(const char* key) { return QString::fromLatin1(key); }
QString U(const char16_t* s) { return QString::fromUtf16(s); }
int Whole(const QString& text, const char* key, double def = 0)
{
    return int(std::trunc(GetDouble(text, K(key), def)));
}
QString Indexed(const char* key, int i) { return K(key) + QString::number(i) + QLatin1Char('='); }
QString Fixed(double v) { return FormatFixed(v, 15); }
QString Bool(bool b) { return b ? QStringLiteral("-1") : QStringLiteral("0"); }

// The value of a key as the grid shows it: "0" when missing, else the
// pattern's decimals.
QString Shown(const QString& text, const QString& key, int decimals)
{
    if (GetString(text, key, QString()).isEmpty())
        return QStringLiteral("0");
    return FormatFixed(GetDouble(text, key, 0), decimals);
}

// A batter keeps every digit it has: shown in full so that a save writes it back unchanged.
QString ShownFull(const QString& text, const QString& key, const QString& def)
{
    const QString raw = GetString(text, key, QString());
    if (raw.isEmpty())
        return def;
    return FloatToStr(GetDouble(text, key, 0));
}

bool SameFirstLine(const TLine& a, const TLine& b) { return IsSameLineWithProperty(a, b) && a.pageName == b.pageName; }

} // namespace

int JCPMKind(int mbType)
{
    switch (mbType) {
    case 2: return kRailwayPierTemplateKind;
    case 3: return kRailwayTopCapTemplateKind;
    default: return kRailwayFoundationTemplateKind;
    }
}

TJCPMTemplate SplitJCPMTemplate(const TOLines& olines)
{
    TJCPMTemplate t;
    t.Olines = olines;
    TOLines elevation;
    for (qsizetype i = 1; i < olines.size(); ++i) {
        const TLine& l = olines[i];
        if (Whole(l.lineStr, "DingMaoDi=") == 1)
            AppendLineToOlinesKeepZero(t.DingMaoSecOLines, l);
        else if (Whole(l.lineStr, "LineType=") == 2)
            AppendLineToOlinesKeepZero(elevation, l);
        else if (Whole(l.lineStr, "LineType=") == 1)
            AppendLineToOlinesKeepZero(t.PingMianOlines, l);
    }
    if (t.PingMianOlines.size() < 2)
        return t;
    const TLine& first = t.PingMianOlines[1];
    t.MBType = Whole(first.lineStr, "MBMode=", 1);
    t.IsForce = Whole(first.pageName, "IsForce=", 1);
    t.IsJuXing = Whole(first.pageName, "Mode=", 0);
    GetOlinesCenPoint(t.PingMianOlines, t.BasePt, t.OrgOlines);
    for (qsizetype i = 1; i < t.PingMianOlines.size(); ++i) {
        const TLine& l = t.PingMianOlines[i];
        if (!IsCircleLine(l))
            continue;
        AppendLineToOlinesKeepZero(t.CirOlines, l);
        AppendLineToOlinesKeepZero(l.tag1 == 100 ? t.PtOlines : t.ZOlines, l);
    }
    // Only the elevation's own lines: its markers are drawn anew on saving.
    for (qsizetype i = 1; i < elevation.size(); ++i)
        if (Whole(elevation[i].lineStr, "org=") == 1)
            AppendLineToOlinesKeepZero(t.LiMianOlines, elevation[i]);
    if (t.LiMianOlines.size() > 1) {
        t.ArgumentsLine = t.LiMianOlines[1];
        t.ArgumentsLine.lineStr = t.LiMianOlines[1].pageName;
        t.ArgumentsLine.pageName.clear();
        t.IsDoubleDingMao = GetBoolean(t.ArgumentsLine.lineStr, QStringLiteral("IsDoubleDingMao="), false);
    }
    return t;
}

TJCPMElevationGrid JCPMElevationGrid(const TJCPMTemplate& t)
{
    TJCPMElevationGrid g;
    const QString& a = t.ArgumentsLine.lineStr;
    switch (t.MBType) {
    case 1: {
        g.Caption = U(u"铁路桥梁基础模板");
        g.GroupCaption = U(u"承台参数");
        g.Header = {U(u"承台级"), QStringLiteral("H(i)")};
        const int n = Whole(a, "ChengTaiCount=");
        // The grid counts cap levels from the bottom, the keys from the top.
        for (int h = 1; h <= n; ++h)
            g.Rows.append({QString::number(h) + U(u"级承台"), Shown(a, Indexed("ChengTaiH", n - h + 1), 3)});
        break;
    }
    case 2: {
        g.Caption = U(u"铁路桥梁墩身模板");
        g.GroupCaption = U(u"墩身参数");
        g.Header = {U(u"项目"), U(u"数值")};
        const QString n = t.IsForce == 1 ? QStringLiteral("0") : ShownFull(a, K("N="), QStringLiteral("0"));
        g.Rows.append({QStringLiteral("N"), n});
        if (t.IsJuXing == 1)
            g.Rows.append({U(u"横向N1"), ShownFull(a, K("N1="), n)});
        g.ValueReadOnly = t.IsForce == 1;
        break;
    }
    default: {
        g.Caption = U(u"铁路桥梁墩帽模板");
        g.GroupCaption = U(u"墩帽参数");
        g.Header = {U(u"项目"), U(u"数值")};
        g.Rows.append({QStringLiteral("H"), Shown(a, K("ZhiZuoH="), 4)});
        const int k = Whole(a, "DianShiCount=");
        for (int i = 1; i <= k; ++i)
            g.Rows.append({U(u"垫石") + QString::number(i) + U(u"高"), Shown(a, Indexed("DianShiH", i), 4)});
        if (t.IsDoubleDingMao) {
            g.Rows.append({QStringLiteral("H1_1"), Shown(a, K("H1="), 4)});
            g.Rows.append({QStringLiteral("H2_2"), Shown(a, K("H2="), 4)});
        } else {
            g.Rows.append({QStringLiteral("H1"), Shown(a, K("H1="), 4)});
        }
        g.Rows.append({QStringLiteral("H2"), Shown(a, K("DingMaoH="), 4)});
        g.Rows.append({QStringLiteral("R1"), Shown(a, K("R1="), 4)});
        g.Rows.append({QStringLiteral("R2"), Shown(a, K("R2="), 4)});
        break;
    }
    }
    return g;
}

QString JCPMNameRefusal(const QString& name, const TOLines& self, const TOLinesSet& others)
{
    if (name.isEmpty())
        return U(u"模板名称不能为空,请选择其他名称！");
    for (qsizetype i = 1; i < others.size(); ++i) {
        const TOLines& o = others[i];
        if (o.size() < 2 || Whole(o[1].lineStr, "TYP=") == 100)
            continue;
        if (self.size() > 1 && SameFirstLine(o[1], self[1]))
            continue;
        if (GetString(o[1].lineStr, QStringLiteral("MBName=")) == name)
            return U(u"名称：") + name + QLatin1Char('\n') + U(u"在该工程中已经存在，请选择其他名称！");
    }
    return QString();
}

TOLines BuildJCPMTemplate(const TJCPMTemplate& t, const TJCPMSettings& s)
{
    const int kind = JCPMKind(t.MBType);
    // Every number is read before anything is built.
    const double textH = ReadNumberField(s.TextH, U(u"字体大小:"), kPositiveNumber);
    QList<double> values;
    for (qsizetype i = 0; i < s.ElevationValues.size(); ++i)
        values.append(ReadNumberCell(s.ElevationValues[i], int(i + 1), 2));

    TOLines r = t.OrgOlines;
    DeleteOlinesCircles(r);
    if (r.size() < 2)
        throw TarvolaError(U(u"模板没有平面轮廓线，保存失败！"));
    TLine& first = r[1];
    Parse(first.lineStr, QStringLiteral("MBName="), s.Name);
    Parse(first.lineStr, QStringLiteral("TextH="), Fixed(textH));
    Parse(first.lineStr, QStringLiteral("Mode="), QString::number(s.Mode));
    if (t.MBType == 1)
        Parse(first.lineStr, QStringLiteral("IsCalculateCircle="), Bool(s.IsCalculateCircle));
    Parse(first.lineStr, QStringLiteral("IsShowPtName="), Bool(s.IsShowPtName));
    Parse(first.lineStr, QStringLiteral("MBMode="), QString::number(t.MBType));

    for (const auto& [index, name] : s.ZRows) {
        if (index < 1 || index >= t.ZOlines.size())
            continue;
        TLine c = t.ZOlines[index];
        Parse(c.lineStr, QStringLiteral("PtName="), name);
        AppendLineToOlinesKeepZero(r, c);
    }
    for (qsizetype i = 1; i < r.size(); ++i)
        Parse(r[i].lineStr, QStringLiteral("org="), QStringLiteral("1"));
    if (t.MBType == 3)
        for (qsizetype i = 1; i < t.DingMaoSecOLines.size(); ++i)
            AppendLineToOlinesKeepZero(r, t.DingMaoSecOLines[i]);
    for (const auto& [index, name] : s.PtRows) {
        if (index < 1 || index >= t.PtOlines.size())
            continue;
        TLine c = t.PtOlines[index];
        Parse(c.lineStr, QStringLiteral("PtName="), name);
        c.tag1 = 100;
        AppendLineToOlinesKeepZero(r, c);
    }
    SetOlinesLineColor(0xFF0000, r);

    TLine arg = t.ArgumentsLine;
    TOLines plan = TTieLuMoBan::ProcessOlinesForLiMian(r, arg, t.MBType);
    if (plan.size() < 2)
        throw TarvolaError(U(u"模板平面无法识别（没有纵轴或轮廓），保存失败！"));
    for (qsizetype i = 1; i < plan.size(); ++i)
        Parse(plan[i].lineStr, QStringLiteral("LineType="), QStringLiteral("1"));

    QString& a = arg.lineStr;
    const int rows = int(values.size());
    auto value = [&](int row) { return row >= 1 && row <= rows ? values[row - 1] : 0.0; };
    if (t.MBType == 1) {
        for (int h = 1; h <= rows; ++h)
            Parse(a, Indexed("ChengTaiH", rows - h + 1), Fixed(value(h)));
    } else if (t.MBType == 2) {
        if (rows >= 1)
            Parse(a, QStringLiteral("N="), Fixed(value(1)));
        if (t.IsJuXing == 1 && rows >= 2)
            Parse(a, QStringLiteral("N1="), Fixed(value(2)));
    } else if (rows >= 5) {
        // rc counts the header row too: the last three rows are the cap
        // height and the tray radii, the pads follow the first row.
        const int rc = rows + 1;
        Parse(a, QStringLiteral("ZhiZuoH="), Fixed(value(1)));
        Parse(a, QStringLiteral("R2="), Fixed(value(rc - 1)));
        Parse(a, QStringLiteral("R1="), Fixed(value(rc - 2)));
        Parse(a, QStringLiteral("DingMaoH="), Fixed(value(rc - 3)));
        const int lastPad = t.IsDoubleDingMao ? rc - 6 : rc - 5;
        Parse(a, QStringLiteral("H1="), Fixed(value(t.IsDoubleDingMao ? rc - 5 : rc - 4)));
        // The second cap's height has a row only in the double layout; the
        // measurement's own default stands when the layout changed since.
        if (t.IsDoubleDingMao && GetBoolean(a, QStringLiteral("IsDoubleDingMao="), false))
            Parse(a, QStringLiteral("H2="), Fixed(value(rc - 4)));
        for (int row = 2; row <= lastPad; ++row)
            Parse(a, Indexed("DianShiH", row - 1), Fixed(value(row)));
    }
    if (plan.size() > 2)
        plan[2].pageName = a;

    TOLines elevation = TTieLuMoBan::GetLiMianOlines(GetLineStartPoint(arg), arg);
    for (qsizetype i = 1; i < elevation.size(); ++i) {
        Parse(elevation[i].lineStr, QStringLiteral("LineType="), QStringLiteral("2"));
        plan.append(elevation[i]);
    }
    SetOlinesLineColor(0xFF0000, plan);
    SetOlinesUseTypeExceptTextAndArrow(kind, plan);
    return plan;
}

TOLines JCPMUndersideOfSection(const TOLines& section, const TUserDefPoint& reference, const TUserDefPoint& basePt)
{
    if (!IsSingleClosedOlines(section))
        throw TarvolaError(U(u"不是一个封闭的截面，定义失败！"));
    TOLines moved = MoveOlines(section, reference, basePt);
    for (qsizetype i = 1; i < moved.size(); ++i) {
        TLine& l = moved[i];
        l.lineStr.clear();
        l.pageName.clear();
        l.lsDeleted = true;
        Parse(l.lineStr, QStringLiteral("DingMaoDi="), QStringLiteral("1"));
    }
    return moved;
}

TOLines JCPMIndicatorCircles(const TOLinesSet& indicators, const TOLines& existing)
{
    TOLines made;
    for (qsizetype i = 1; i < indicators.size(); ++i) {
        if (indicators[i].size() < 2)
            continue;
        const TUserDefPoint p = GetLineStartPoint(indicators[i][1]);
        bool taken = false;
        for (qsizetype k = 1; k < existing.size() && !taken; ++k)
            taken = IsCircleLine(existing[k]) && existing[k].po.EqualsTo(p, 1e-4);
        for (qsizetype k = 1; k < made.size() && !taken; ++k)
            taken = made[k].po.EqualsTo(p, 1e-4);
        if (taken)
            continue;
        TLine c = CreateCircleLine(p, 0.04);
        c.tag1 = 100;
        c.lsDeleted = true;
        AppendLineToOlinesKeepZero(made, c);
    }
    return made;
}

TOLinesSet JCPMCrossingIndicators(const TOLines& own, const TOLinesSet& pending)
{
    const TOLinesSet found = ExtractCanUseOlinesSetInRange(kPointAnnotationKind, own);
    TOLinesSet out;
    for (qsizetype i = 1; i < found.size(); ++i) {
        bool used = false;
        for (qsizetype k = 1; k < pending.size() && !used; ++k)
            used = IsSameOlinesWithProperty(found[i], pending[k]);
        if (!used)
            AppendOlinesToSet(found[i], out);
    }
    return out;
}

int JCPMAppendIndicatorCircles(TOLines& points, const TOLinesSet& indicators, const TOLines& circles)
{
    TOLines existing = circles;
    for (qsizetype i = 1; i < points.size(); ++i)
        AppendLineToOlinesKeepZero(existing, points[i]);
    const TOLines made = JCPMIndicatorCircles(indicators, existing);
    for (qsizetype i = 1; i < made.size(); ++i)
        AppendLineToOlinesKeepZero(points, made[i]);
    return made.isEmpty() ? 0 : int(made.size()) - 1;
}
