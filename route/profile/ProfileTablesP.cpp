#include "profile/ProfileTablesP.h"

#include "roaddesign/RouteElements.h"

#include "kernel/AngleText.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/TextObjects.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "records/GEOUnit.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <algorithm>
#include <cmath>

namespace {

const QString kLineType = QStringLiteral("LineType=");

double V(const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)); }
void SetV(TLine& l, const char* key, double v) { SetLineValue(l, QString::fromLatin1(key), v); }

int TypeOf(const TLine& l) { return int(std::lround(V(l, "LineType="))); }

QString Rounded(double v, int decimals) { return FloatToStr(RoundByFormat(v, decimals)); }

// One row of an elevation table: chainage text, ground, design, fill/cut
// (design less ground), remark; missing values stay empty.
QStringList ElevationRow(const QString& chainage, const double* ground, const double* design, int decimals,
                         const QString& remark)
{
    QStringList row(6);
    row[1] = chainage;
    if (ground)
        row[2] = Rounded(*ground, decimals);
    if (design)
        row[3] = Rounded(*design, decimals);
    if (ground && design)
        row[4] = Rounded(RoundByFormat(*design, decimals) - RoundByFormat(*ground, decimals), decimals);
    row[5] = remark;
    return row;
}

} // namespace

TStrTable ProfileElevationTableWithHeaders()
{
    TStrTable t{QStringList(6)};
    QStringList head(6);
    const QStringList names = ProfileElevationTableHeaders();
    for (int c = 0; c < names.size(); ++c)
        head[c + 1] = names[c];
    t.append(head);
    return t;
}

namespace {

// Ground elevation on the ground line at s; false off the ground line.
bool GroundAt(const TOLines& earth, double s, int decimals, double& g)
{
    if (earth.size() < 2)
        return false;
    const double a = V(earth[1], "Lich=") * 1000 + V(earth[1], "Mi=");
    const double b = V(earth.last(), "Lich1=") * 1000 + V(earth.last(), "Mi1=");
    if (s < std::min(a, b) - 1e-9 || s > std::max(a, b) + 1e-9)
        return false;
    for (qsizetype i = 1; i < earth.size(); ++i) {
        const double s1 = V(earth[i], "Lich=") * 1000 + V(earth[i], "Mi=");
        const double s2 = V(earth[i], "Lich1=") * 1000 + V(earth[i], "Mi1=");
        if (s >= std::min(s1, s2) - 1e-9 && s <= std::max(s1, s2) + 1e-9) {
            const double g1 = V(earth[i], "GaoCheng="), g2 = V(earth[i], "GaoCheng1=");
            g = RoundByFormat(s2 == s1 ? g1 : g1 + (g2 - g1) * (s - s1) / (s2 - s1), decimals);
            return true;
        }
    }
    return false;
}

} // namespace

TOLines ProfileAtTrueScale(const TOLines& profile)
{
    TOLines o = profile;
    if (o.size() < 2)
        return o;
    const double r = V(o[1], "Ratio=");
    if (r == 0 || r == 1)
        return o;
    const double x0 = GetLineStartPoint(o[1]).X;
    for (qsizetype i = 1; i < o.size(); ++i) {
        for (auto& p : o[i].Points)
            p.X = x0 + (p.X - x0) / r;
        if (o[i].po.X != 0)
            o[i].po.X = x0 + (o[i].po.X - x0) / r;
    }
    return o;
}

TOLines ProfileLinesOfType(const TOLines& profile, int lineType)
{
    TOLines out{TLine()};
    for (qsizetype i = 1; i < profile.size(); ++i)
        if (!profile[i].lsDeleted && TypeOf(profile[i]) == lineType)
            out.append(profile[i]);
    return out;
}

QString ProfileChainageText(const TBrokenLink& br, double s)
{
    double km = 0, m = 0;
    const bool repeated = br.GetWithBrokenLinkK(km, m, 0, s);
    m = RoundByFormat(m, 3);
    if (m >= 1000) {
        km += 1;
        m -= 1000;
    }
    return (repeated ? QStringLiteral("长链后") : QString()) + KFormText(km, m);
}

QStringList ProfileElevationTableHeaders()
{
    return {QStringLiteral(" 中桩号"), QStringLiteral(" 地面高程(m)"), QStringLiteral(" 设计高程(m)"),
            QStringLiteral(" 填挖值(m)"), QStringLiteral(" 备注")};
}

TStrTable CalculateZdmGaochengTable(const TOLines& profile, int decimals, int& rows)
{
    const TOLines o = ProfileAtTrueScale(profile);
    const TOLines segments = ProfileLinesOfType(o, 1);
    const TOLines earth = ProfileLinesOfType(o, 5);
    if (earth.size() < 2)
        throw TarvolaError(kMsgNoGroundData);
    TStrTable t = ProfileElevationTableWithHeaders();
    auto add = [&](const TLine& l, bool end) {
        const QString sfx = end ? QStringLiteral("1") : QString();
        auto key = [&](const char* k) { return GetLineValue(l, QString::fromLatin1(k) + sfx + QLatin1Char('=')); };
        double s = key("DuanLianDis");
        if (s == 0)
            s = key("Lich") * 1000 + key("Mi");
        const double g = key("GaoCheng");
        double d = 0;
        const bool inside = TRoadProfileModel::DesignHeightAtDistance(segments, s, d);
        // The chainage text from the point's own keys, as the profile labels it.
        double km = key("DuanLianLich"), m = RoundByFormat(key("DuanLianMi"), 3);
        const QString text =
            (std::lround(key("DuanLianH")) == 1 ? QStringLiteral("长链后") : QString()) + KFormText(km, m);
        t.append(ElevationRow(text, &g, inside ? &d : nullptr, decimals,
                              inside ? QString() : QStringLiteral("计算无效，桩号超限制")));
    };
    for (qsizetype i = 1; i < earth.size(); ++i)
        add(earth[i], false);
    add(earth.last(), true);
    rows = int(t.size());
    return t;
}

QList<TProfileStake> SelectedProfileStakes(const TOLines& profile, const TProfileStakeOptions& options)
{
    const TOLines o = ProfileAtTrueScale(profile);
    const TOLines segments = ProfileLinesOfType(o, 1);
    QList<TProfileStake> out;
    if (options.Regular) {
        if (!(options.Interval > 0))
            throw TarvolaError(QStringLiteral("桩间距必须大于0"));
        const double a = options.Start, b = options.End, e = options.Interval;
        double x = a - e;
        int n = 0;
        do {
            x += e;
            double s = std::min(x, b);
            if (++n == 2 && options.WholeNumber)
                s = x = std::trunc(s / 10) * 10;
            out.append({s, QString(), QString()});
        } while (x < b);
    }
    double sum = 0;
    for (double s : options.ExtraStakes)
        sum += s;
    const bool noExtras =
        options.ExtraStakes.isEmpty() || sum == 0 || (options.ExtraStakes.size() == 1 && options.ExtraStakes[0] == 0);
    if (!noExtras)
        for (double s : options.ExtraStakes)
            out.append({s, QString(), QStringLiteral("加桩点")});
    auto changePoints = [&](int type, const QString& remark) {
        const TOLines lines = ProfileLinesOfType(o, type);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const double lich = V(lines[i], "Lich="), mi = V(lines[i], "Mi=");
            out.append({mi + lich * 1000, KFormText(lich, mi), remark});
        }
    };
    if (options.WidthPoints)
        changePoints(6, QStringLiteral("变宽点"));
    if (options.SlopePoints)
        changePoints(7, QStringLiteral("变坡点"));
    if (options.MainPoints && segments.size() > 1) {
        // The main points as the grade line's marker routine lists them.
        const TOLines markers = CreateVerticalCurveMainPointMarkers(segments, 10);
        for (qsizetype i = 1; i < markers.size(); ++i)
            out.append({V(markers[i], "StakeDis="), QString(), QStringLiteral("竖曲线主点")});
    }
    return out;
}

TStrTable CalculateSelectedZdmGaochengTable(const TOLines& profile, const TBrokenLink& br,
                                            const TProfileStakeOptions& options, int& rows)
{
    const TOLines o = ProfileAtTrueScale(profile);
    const TOLines segments = ProfileLinesOfType(o, 1);
    const TOLines earth = ProfileLinesOfType(o, 5);
    TStrTable t = ProfileElevationTableWithHeaders();
    const int dec = options.Decimals;
    for (const TProfileStake& k : SelectedProfileStakes(profile, options)) {
        double g = 0, d = 0;
        const bool hasGround = GroundAt(earth, k.S, dec, g);
        const bool hasDesign = TRoadProfileModel::DesignHeightAtDistance(segments, k.S, d);
        const QString text = k.Text.isEmpty() ? ProfileChainageText(br, k.S) : k.Text;
        t.append(ElevationRow(text, hasGround ? &g : nullptr, hasDesign ? &d : nullptr, dec,
                              hasDesign ? k.Remark : QStringLiteral("计算无效，桩号超限制")));
    }
    rows = int(t.size());
    return t;
}

void WriteCurveSheetHeadings(TWorkSheet& sheet, int top)
{
    // Title in the first row, headings in the third and fourth (one cell or two merged).
    sheet.SetText(top, 0, QStringLiteral("纵断面竖曲线要素表"));
    sheet.MergeRange({top, 0, top, 13});
    const struct
    {
        int Col;
        const char16_t* Top;
        const char16_t* Sub;
    } heads[] = {{0, u"序号", nullptr},
                 {1, u"桩号", nullptr},
                 {2, u"高程(m)", nullptr},
                 {3, u"竖曲线", u"凸曲线半径R(m)"},
                 {4, u"竖曲线", u"凹曲线半径R(m)"},
                 {5, u"竖曲线", u"切线长T(m)"},
                 {6, u"竖曲线", u"外距E(m)"},
                 {7, u"竖曲线", u"起点桩号"},
                 {8, u"竖曲线", u"终点桩号"},
                 {9, u"纵坡(%)", u"+"},
                 {10, u"纵坡(%)", u"-"},
                 {11, u"坡长(m)", nullptr},
                 {12, u"直坡段长(m)", nullptr},
                 {13, u"备注", nullptr}};
    for (const auto& h : heads) {
        sheet.SetText(top + 2, h.Col, QString::fromUtf16(h.Top));
        if (h.Sub)
            sheet.SetText(top + 3, h.Col, QString::fromUtf16(h.Sub));
        else
            sheet.MergeRange({top + 2, h.Col, top + 3, h.Col});
    }
    sheet.MergeRange({top + 2, 3, top + 2, 8});
    sheet.MergeRange({top + 2, 9, top + 2, 10});
    sheet.SetRangeBorders({top + 2, 0, top + 3, 13}, true, true, kPaletteBlue);
}

TWorkSheet CreateVerticalCurveElementSheet(const TOLines& profile, const TBrokenLink& br)
{
    const TOLines o = ProfileAtTrueScale(profile);
    const TOLines seg = ProfileLinesOfType(o, 1);
    TWorkSheet sheet(QStringLiteral("竖曲线要素表"));
    sheet.Page.PaperA3 = true;
    WriteCurveSheetHeadings(sheet, 0);
    const int S = int(seg.size()) - 1;
    const int g = 20 * (S / 20 + 1);
    MergeXlsCellBlocks(sheet, 5, 1, 2, 1, g, 9);
    MergeXlsCellBlocks(sheet, 6, 10, 2, 1, g - 1, 4);
    MergeXlsCellBlocks(sheet, 5, 14, 2 * g, 1, 1, 1);
    sheet.ForEachStyle({4 + 2 * g - 1, 0, 4 + 2 * g - 1, 13}, [](TCellStyle& st) {
        st.BorderBottom = true;
        st.BorderColor = kPaletteBlue;
    });
    if (S < 1)
        return sheet;
    const QList<TVerticalCurveInfo> curves = TRoadProfileModel::VerticalCurvesOfSegments(seg);
    auto dist1 = [&](int i) { return V(seg[i], "lich1=") * 1000 + V(seg[i], "mi1="); };
    auto dist2 = [&](int i) { return V(seg[i], "lich2=") * 1000 + V(seg[i], "mi2="); };
    // Rows are counted from 1 as in the spreadsheet.
    auto text = [&](int row, int col, const QString& v) { sheet.SetText(row - 1, col, v); };
    auto point = [&](int k, double s, double h) {
        const int row = 2 * k + 3;
        text(row, 0, QString::number(k));
        text(row, 1, ProfileChainageText(br, s));
        text(row, 2, FloatToStr(h));
    };
    point(1, dist1(1), V(seg[1], "GaoCheng1="));
    for (int i = 1; i <= S; ++i) {
        point(i + 1, dist2(i), V(seg[i], "GaoCheng2="));
        if (i < S) {
            const TVerticalCurveInfo& c = curves[i];
            if (c.Turn != 0) {
                const int row = 2 * (i + 1) + 3;
                // A crest turns clockwise (negative signed radius): column D.
                text(row, c.Turn < 0 ? 3 : 4, FloatToStr(c.R));
                text(row, 5, FloatToStr(RoundByFormat(c.T, 3)));
                text(row, 6, FloatToStr(RoundByFormat(c.E, 3)));
                text(row, 7, ProfileChainageText(br, RoundToDigits(c.StartDis, 3)));
                text(row, 8, ProfileChainageText(br, RoundToDigits(c.EndDis, 3)));
            }
        }
        const int row = 2 * i + 4;
        const double len = dist2(i) - dist1(i);
        const double p = len != 0 ? (V(seg[i], "GaoCheng2=") - V(seg[i], "GaoCheng1=")) / len * 100 : 0;
        text(row, p > 0 ? 9 : 10, FloatToStr(RoundByFormat(p, 3)));
        text(row, 11, FloatToStr(RoundByFormat(len, 3)));
        const double from = i == 1 ? dist1(1) : curves[i - 1].EndDis;
        const double to = i == S ? dist2(S) : curves[i].StartDis;
        text(row, 12, FloatToStr(RoundByFormat(to - from, 3)));
    }
    sheet.ForEachStyle({0, 0, 2 * S + 9, 13}, [](TCellStyle& st) {
        st.HorzAlign = THorzAlign::Center;
        st.VertAlign = TVertAlign::Center;
    });
    return sheet;
}

namespace {

struct TSlopeSection
{
    double Chainage = 0;
    double Lich = 0, Mi = 0;
    double Left = 0, Right = 0;
};

QList<TSlopeSection> SlopeSections(const TOLines& profile, const char* leftKey, const char* rightKey)
{
    QList<TSlopeSection> out;
    const TOLines lines = ProfileLinesOfType(profile, 7);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        TSlopeSection s;
        s.Lich = V(lines[i], "Lich=");
        s.Mi = V(lines[i], "Mi=");
        s.Chainage = s.Lich * 1000 + s.Mi;
        s.Left = V(lines[i], leftKey);
        s.Right = V(lines[i], rightKey);
        out.append(s);
    }
    return out;
}

TLine SlopeSegment(const TUserDefPoint& p, const TUserDefPoint& q, bool left, double v1, double v2)
{
    TLine l = GetLineFromTwoPoint(p, q);
    SetV(l, "LeftPoduLine=", left ? 1 : 2);
    SetV(l, left ? "LeftPoDu1=" : "RightPoDu1=", v1);
    SetV(l, left ? "LeftPoDu2=" : "RightPoDu2=", v2);
    return l;
}

void WriteAxisKeys(TLine& axis, const QList<TSlopeSection>& s)
{
    SetV(axis, "lich0=", s.first().Lich);
    SetV(axis, "m0=", s.first().Mi);
    SetV(axis, "lichE=", s.last().Lich);
    SetV(axis, "miE=", s.last().Mi);
}

} // namespace

TOLines GetCheDaoPoduOlines(const TOLines& profile)
{
    TOLines out{TLine()};
    const QList<TSlopeSection> s = SlopeSections(profile, "LeftPoDu1=", "RightPoDu1=");
    if (s.isEmpty())
        return out;
    const double s0 = s.first().Chainage, L = s.last().Chainage - s0;
    TLine axis = GetLineFromTwoPoint({0, 0}, {L, 0});
    WriteAxisKeys(axis, s);
    out.append(axis);
    TOLines right;
    for (qsizetype i = 0; i + 1 < s.size(); ++i) {
        const double x1 = s[i].Chainage - s0, x2 = s[i + 1].Chainage - s0;
        out.append(SlopeSegment({x1, s[i].Left}, {x2, s[i + 1].Left}, true, s[i].Left, s[i + 1].Left));
        right.append(SlopeSegment({x1, s[i].Right}, {x2, s[i + 1].Right}, false, s[i].Right, s[i + 1].Right));
    }
    out.append(right);
    return out;
}

TOLines GetLuJianPoDuOlines(const TOLines& profile, double textH)
{
    TOLines out{TLine()};
    const QList<TSlopeSection> s = SlopeSections(profile, "LeftPoDu2=", "RightPoDu2=");
    if (s.isEmpty())
        return out;
    const TUserDefRect box = TOlinesHelper::GetLimit(profile);
    const double h = std::fabs(box.Top - box.Bottom);
    // The axis runs 2h under the bottom edge of the profile.
    const TUserDefPoint P0{box.Left, std::min(box.Bottom, box.Top) - 2 * h};
    const double s0 = s.first().Chainage, L = s.last().Chainage - s0;
    double M = -1e30;
    for (const TSlopeSection& x : s)
        M = std::max({M, std::fabs(10 * x.Left), std::fabs(10 * x.Right)});
    const double T = 1.4 * M / 2;
    TLine axis = GetLineFromTwoPoint(P0, P0 + TUserDefPoint{L, 0});
    WriteAxisKeys(axis, s);
    out.append(axis);
    TOLines left, right, ticks, labels;
    auto tick = [&](double x) {
        if (T > 0)
            ticks.append(GetLineFromTwoPoint(P0 + TUserDefPoint{x, -T}, P0 + TUserDefPoint{x, T}));
    };
    auto label = [&](double x, double v) {
        const TUserDefPoint p = P0 + TUserDefPoint{x, v};
        const TOLines t =
            CreateTextOlinesAlongLine(GetLineFromTwoPoint(p, p + TUserDefPoint{1, 0}),
                                      FormatText(QStringLiteral("%5.3f"), {v}) + QStringLiteral("%"), textH, 0);
        for (qsizetype k = 1; k < t.size(); ++k)
            labels.append(t[k]);
    };
    for (qsizetype i = 0; i + 1 < s.size(); ++i) {
        const double x1 = s[i].Chainage - s0, x2 = s[i + 1].Chainage - s0;
        label(x1, s[i].Left);
        label(x1, s[i].Right);
        tick(x1);
        TLine l = SlopeSegment(P0 + TUserDefPoint{x1, s[i].Left}, P0 + TUserDefPoint{x2, s[i + 1].Left}, true,
                               s[i].Left, s[i + 1].Left);
        l.LineColor = 0x0000FF;
        left.append(l);
        TLine r = SlopeSegment(P0 + TUserDefPoint{x1, s[i].Right}, P0 + TUserDefPoint{x2, s[i + 1].Right}, false,
                               s[i].Right, s[i + 1].Right);
        r.LineColor = 0xFF0000;
        right.append(r);
        if (i + 2 == s.size())
            tick(x2);
    }
    for (const TOLines* part : {&left, &right, &ticks, &labels})
        out.append(*part);
    return out;
}
