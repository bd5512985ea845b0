// The check of a solved Bailey beam model: as an equivalent beam (largest
// end moment and shear) or as a truss (largest axial force of chords,
// verticals and diagonals, smallest span-to-deflection ratio), with the
// truss markers and the member result table.
#include "falsework/bailey/GGBeiLeiCalculate.h"

#include "frames/BoundFrames.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "lines/OlinesOrdering.h"
#include "objects/GeoObjects.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace {

constexpr TColor kPassColor = 0x008000;
constexpr TColor kFailColor = 0x0000FF;

void PutFloat(TLine& l, const char* key, double v)
{
    ParseFloat(l.lineStr, QString::fromLatin1(key), kPropSeparator, v, kPropTerminator, 15);
}

void PutInt(TLine& l, const char* key, int v) { Parse(l.lineStr, QString::fromLatin1(key), QString::number(v)); }

void PutFlag(TLine& l, const char* key, bool v)
{
    Parse(l.lineStr, QString::fromLatin1(key), v ? QStringLiteral("-1") : QStringLiteral("0"));
}

double Allowable(const TLine& arg, const char* key, double def)
{
    return GetDouble(arg.lineStr, QString::fromLatin1(key), def);
}

double V(const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)); }

bool IsSupportKind(int kind) { return kind >= kSupportKind && kind <= kSupportKind + 12; }

// The lines of the model's objects whose kind passes, object by object.
template <class F>
TOLines ModelLines(const TOLinesSet& model, F pass)
{
    TOLines o{TLine()};
    for (qsizetype i = 1; i < model.size(); ++i)
        if (model[i].size() > 1 && pass(model[i][1].LineGroupUseType))
            for (qsizetype k = 1; k < model[i].size(); ++k)
                o.append(model[i][k]);
    return o;
}

// The value of largest magnitude, the first met winning ties.
struct TGoverning
{
    double Value = 0;
    int Element = 0;
    TUserDefPoint At;
    void Take(double v, int element, const TUserDefPoint& p)
    {
        if (std::abs(Value) < std::abs(v)) {
            Value = v;
            Element = element;
            At = p;
        }
    }
};

// The vertical displacements of the bar ends along each chord level (by
// height), to measure a span's sag against the chord over its supports.
class TChordLevels
{
public:
    explicit TChordLevels(const TOLines& ele)
    {
        for (qsizetype k = 1; k < ele.size(); ++k) {
            const TLine& l = ele[k];
            Add(l.Points[0].X, l.Points[0].Y, GetLineValue(l, QStringLiteral("d2=")));
            Add(l.Points[1].X, l.Points[1].Y, GetLineValue(l, QStringLiteral("d5=")));
        }
        for (auto& [key, nodes] : m_levels) {
            std::stable_sort(nodes.begin(), nodes.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            nodes.erase(std::unique(nodes.begin(), nodes.end(),
                                    [](const auto& a, const auto& b) { return std::abs(a.first - b.first) < 1e-6; }),
                        nodes.end());
        }
    }
    // The displacement of the chord at height y over x: linear between its
    // nodes, its end value beyond them.
    double At(double y, double x) const
    {
        const auto it = m_levels.find(Key(y));
        if (it == m_levels.end())
            return 0;
        const auto& v = it->second;
        if (x <= v.front().first)
            return v.front().second;
        if (x >= v.back().first)
            return v.back().second;
        const auto hi =
            std::lower_bound(v.begin(), v.end(), x, [](const auto& n, double value) { return n.first < value; });
        const auto lo = hi - 1;
        return lo->second + (hi->second - lo->second) * (x - lo->first) / (hi->first - lo->first);
    }

private:
    static qint64 Key(double y) { return std::llround(y * 1e6); }
    void Add(double x, double y, double d) { m_levels[Key(y)].push_back({x, d}); }
    std::map<qint64, std::vector<std::pair<double, double>>> m_levels;
};

TUserDefPoint Mid(const TLine& l) { return {(l.Points[0].X + l.Points[1].X) / 2, (l.Points[0].Y + l.Points[1].Y) / 2}; }

// The red arrow from p by (dx, dy) and its text centred below the arrow's end.
void AppendMarker(TOLinesSet& model, const TUserDefPoint& p, double dx, double dy, const QString& text, double below,
                  int tag)
{
    TLine arrow = GetLineFromTwoPoint(p, {p.X + dx, p.Y + dy});
    arrow.LineGroupUseType = kArrowKind;
    arrow.LineColor = 255;
    arrow.tag1 = tag;
    model.append(TOLines{TLine(), arrow});
    const TUserDefPoint e = arrow.ExtractPoint(1);
    TLine t = GetLineFromTwoPoint({e.X - 0.1, e.Y - below}, {e.X + 0.1, e.Y - below});
    t.LineGroupUseType = kTextLineKind;
    t.LineColor = 255;
    t.tag1 = tag;
    t.pageName = text;
    Parse(t.lineStr, QStringLiteral("TextAlign="), QStringLiteral("2"));
    Parse(t.lineStr, QStringLiteral("TextVAlign="), QStringLiteral("3"));
    model.append(TOLines{TLine(), t});
}

QString Fixed3(double v) { return QString::asprintf("%.3f", v); }

void AppendResultTable(TOLinesSet& model, const TLine& r, bool isXDL, const QString& title)
{
    struct TRow
    {
        const char16_t* Item;
        const char *Value, *Allow, *Pass;
    };
    static const TRow beam[] = {{u"最大弯矩(kN·m)", "MMax=", "RMMax=", "IsCheckM="},
                                {u"最大剪力(kN)", "QMax=", "RQMax=", "IsCheckQ="}};
    static const TRow truss[] = {{u"弦杆最大轴力(kN)", "NMax1=", "RNMax1=", "IsCheckN1="},
                                 {u"竖杆最大轴力(kN)", "NMax2=", "RNMax2=", "IsCheckN2="},
                                 {u"斜杆最大轴力(kN)", "NMax3=", "RNMax3=", "IsCheckN3="},
                                 {u"最大挠度", "VMax=", "RVMax=", "IsCheckV="}};
    const TRow* rows = isXDL ? beam : truss;
    const int n = isXDL ? 2 : 4;
    TMyDrawGrid g;
    g.SetRowCount(n + 1);
    g.SetColCount(4);
    g.SetDefaultRowHeight(1.0);
    g.SetTextH(0.5);
    g.SetCentreTitLe(TGridTitle{title, 0, 2, 0});
    const char16_t* head[] = {u"项目", u"计算值", u"容许值", u"是否符合要求"};
    for (int c = 0; c < 4; ++c)
        g.SetCells(1, c + 1, QString::fromUtf16(head[c]));
    for (int i = 0; i < n; ++i) {
        const TRow& row = rows[i];
        const int at = i + 2;
        const double value = std::abs(GetDouble(r.lineStr, QString::fromLatin1(row.Value), 0));
        const double allow = GetDouble(r.lineStr, QString::fromLatin1(row.Allow), 0);
        const bool deflection = QLatin1String(row.Value) == QLatin1String("VMax=");
        g.SetCells(at, 1, QString::fromUtf16(row.Item));
        g.SetCells(at, 2, deflection ? QStringLiteral("1/") + Fixed3(value) : Fixed3(value));
        g.SetCells(at, 3, deflection ? QStringLiteral("1/") + Fixed3(std::abs(allow)) : Fixed3(allow));
        bool pass = false;
        TryStrToBool(GetString(r.lineStr, QString::fromLatin1(row.Pass)), pass);
        g.SetCells(at, 4, pass ? QStringLiteral("符合要求") : QStringLiteral("不符合要求"));
        g.SetCellTextColor(at, 4, pass ? kPassColor : kFailColor);
    }
    g.AutoColSize();
    const TOlinesLimit box = GetOlinesLimit(MergeOlinesSetToOlines(model));
    g.LeftTopPoint = {box.MinX, box.MinY - 4};
    model.append(g.GetGridOlines());
}

} // namespace

void TGGBeiLeiCalculate::CheckBeiLeiModel(bool IsXDL, TOLinesSet& Model, double X, bool IsAddGrid,
                                          const QString& GridTitle, TLine& CheckLine) const
{
    CheckLine = CreateDefaultLine();
    const TOLines ele = ModelLines(Model, [](int k) { return k == kEleObjectKind; });
    const TLine& arg = FGGBLArgLine;
    TLine r = CreateDefaultLine();

    if (IsXDL) {
        const double rm = Allowable(arg, "BeiLeiRM=", 0), rq = Allowable(arg, "BeiLeiRQ=", 0);
        TGoverning q, m;
        for (qsizetype k = 1; k < ele.size(); ++k) {
            const TLine& l = ele[k];
            q.Take(V(l, "f2="), l.LineGroupTag, {});
            q.Take(V(l, "f5="), l.LineGroupTag, {});
            m.Take(V(l, "f3="), l.LineGroupTag, {});
            m.Take(V(l, "f6="), l.LineGroupTag, {});
        }
        PutFloat(r, "MMax=", m.Value);
        PutInt(r, "IEMaxM=", m.Element);
        PutFlag(r, "IsCheckM=", std::abs(m.Value) < rm);
        PutFloat(r, "RMMax=", rm);
        PutFloat(r, "QMax=", q.Value);
        PutInt(r, "IEMaxQ=", q.Element);
        PutFlag(r, "IsCheckQ=", std::abs(q.Value) < rq);
        PutFloat(r, "RQMax=", rq);
        CheckLine = r;
        if (IsAddGrid)
            AppendResultTable(Model, CheckLine, true, GridTitle);
        return;
    }

    const double rn[3] = {Allowable(arg, "BeiLeiRN1=", 0), Allowable(arg, "BeiLeiRN2=", 0),
                          Allowable(arg, "BeiLeiRN3=", 0)};
    double rv = Allowable(arg, "BeiLeiRV=", 1000);
    if (!std::isfinite(rv))
        rv = 1000;

    TOLines sup = ModelLines(Model, IsSupportKind);
    if (sup.size() < 3 || ele.size() < 2)
        throw TarvolaError(QStringLiteral("计算失败"));
    sup = GetArrangedOlinesFromLeft(sup);
    TOLines left, right;
    TOLinesSet spans;
    GetFenQuOlinesSet(ele, sup, left, right, spans);
    if (spans.size() - 1 != sup.size() - 2)
        throw TarvolaError(QStringLiteral("计算失败"));

    // The sag of each span between its two supports: a bar end's
    // displacement less that of its chord over the supports (linear in
    // between). A post shortening over a support, or two supports close
    // together, is no deflection of a span.
    const TChordLevels chords(ele);
    TGoverning ratio;
    for (qsizetype s = 1; s < spans.size(); ++s) {
        const double xa = sup[s].Points[0].X, xb = sup[s + 1].Points[0].X, L = std::abs(xb - xa);
        const auto sag = [&](const TUserDefPoint& p, double d) {
            const double a = chords.At(p.Y, xa), b = chords.At(p.Y, xb);
            return d - (a + (b - a) * (p.X - xa) / (xb - xa));
        };
        for (qsizetype k = 1; k < spans[s].size(); ++k) {
            const TLine& l = spans[s][k];
            ratio.Take(sag(l.ExtractPoint(0), V(l, "d2=")) / 1000 / L, l.LineGroupTag, l.ExtractPoint(0));
            ratio.Take(sag(l.ExtractPoint(1), V(l, "d5=")) / 1000 / L, l.LineGroupTag, l.ExtractPoint(1));
        }
    }
    // A truss that does not deflect gets the finite ratio no limit reaches.
    const double vMax = ratio.Value == 0 ? kNoDeflectionRatio : 1 / ratio.Value;
    X += GetOlinesHeight(ele);

    TOLines groups[3] = {{TLine()}, {TLine()}, {TLine()}};
    for (qsizetype k = 1; k < ele.size(); ++k) {
        const TLine& l = ele[k];
        if (IsHorizontalLine(l))
            groups[0].append(l);
        else if (IsVerticalLine(l))
            groups[1].append(l);
        else
            groups[2].append(l);
    }
    struct TGroupKeys
    {
        const char *N, *IE, *Is, *R;
        const char16_t* Prefix;
        double Dx, Below;
    };
    const TGroupKeys keys[3] = {{"NMax1=", "IEMaxN1=", "IsCheckN1=", "RNMax1=", u"弦杆:", -X / 2, 0.4},
                                {"NMax2=", "IEMaxN2=", "IsCheckN2=", "RNMax2=", u"竖杆:", 0, 0.2},
                                {"NMax3=", "IEMaxN3=", "IsCheckN3=", "RNMax3=", u"斜杆:", X / 2, 0.2}};
    TGoverning disp;
    // An empty group reports force 0 at the previous group's bar.
    int element = 0;
    TUserDefPoint at;
    for (int g = 0; g < 3; ++g) {
        TGoverning n;
        n.Element = element;
        n.At = at;
        for (qsizetype k = 1; k < groups[g].size(); ++k) {
            const TLine& l = groups[g][k];
            n.Take(V(l, "f4="), l.LineGroupTag, Mid(l));
            disp.Take(V(l, "d2="), l.LineGroupTag, l.ExtractPoint(0));
            disp.Take(V(l, "d5="), l.LineGroupTag, l.ExtractPoint(1));
        }
        element = n.Element;
        at = n.At;
        const TGroupKeys& key = keys[g];
        PutFloat(r, key.N, n.Value);
        PutInt(r, key.IE, n.Element);
        PutFlag(r, key.Is, std::abs(n.Value) < rn[g]);
        PutFloat(r, key.R, rn[g]);
        AppendMarker(Model, n.At, key.Dx, -X,
                     QString::fromUtf16(key.Prefix) + FloatToStr(RoundToDigits(std::abs(n.Value), 2)), key.Below,
                     g + 1);
    }
    PutFloat(r, "VMax=", vMax);
    PutInt(r, "IEMaxV=", ratio.Element);
    PutFloat(r, "RVMax=", rv);
    // A ratio at the limit, or within 1e-5 above it, fails; the difference is
    // rounded so that binary noise does not decide it.
    PutFlag(r, "IsCheckV=", RoundToDigits(std::abs(vMax) - rv, 9) > 1e-5);
    PutFloat(r, "VMax1=", disp.Value);
    PutInt(r, "IEMaxV1=", disp.Element);
    AppendMarker(Model, disp.At, 0, -X, FloatToStr(RoundToDigits(disp.Value, 2)), 0.2, 4);
    CheckLine = r;
    if (IsAddGrid)
        AppendResultTable(Model, CheckLine, false, GridTitle);
}
