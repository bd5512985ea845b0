#include "sections/GjData.h"

#include "edit/OlinesEdit.h"
#include "kernel/CanvasDraw.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineOffset.h"
#include "kernel/LineTests.h"
#include "kernel/LineTransform.h"
#include "kernel/TextDraw.h"
#include "kernel/TextObjects.h"
#include "lines/OlinesChains.h"
#include "lines/OlinesIntersections.h"
#include "lines/PolylineEdit.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "pick/PickOlines.h"
#include "project/ProjectManagerEx.h"
#include "records/CalcWarnings.h"
#include "records/DrawContext.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "roaddesign/OlinesLength.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr TColor kGjColor = 255;
constexpr TColor kGjMarkColor = 0xFF0000;

double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }
void SetKey(TLine& l, const char* k, double v) { SetLineValue(l, QString::fromLatin1(k), v); }

bool IsGjObject(const TOLines& o)
{
    return o.size() > 1 && o[1].LineGroupUseType == kTendonKind && Key(o[1], "gjType=") == 1;
}

bool IsPointOnObject(const TUserDefPoint& p, const TOLines& o)
{
    for (qsizetype i = 1; i < o.size(); ++i)
        if (IsPointOnLineOrArc(p, o[i]))
            return true;
    return false;
}

// The straight crossing of two lines lengthened by 1000 at both ends; false
// when they are parallel or do not meet within that reach.
bool CrossOfLengthenedLines(const TLine& a, const TLine& b, TUserDefPoint& p)
{
    const TLine la = ExtendLine(CopyAsStraightLine(a), 1000, 1000);
    const TLine lb = ExtendLine(CopyAsStraightLine(b), 1000, 1000);
    const TPointsSet x = GetExtendedLinesIntersection(la, lb);
    if (x.size() < 2 || !IsPointOnLineOrArc(x[1], la) || !IsPointOnLineOrArc(x[1], lb))
        return false;
    p = x[1];
    return true;
}

} // namespace

void InitGjData(TGjData& data)
{
    data.gjD = 0.028;
    data.gjClass = 1;
    data.gjCount = 1;
    data.Number = 1;
    data.dl = 0.1;
    data.numbering = QStringLiteral("N1");
    data.length = 0;
    data.cutedLength = 0;
    data.weight = 0;
    data.topH = 0;
}

void SetGjDataOfOlines(TOLines& o, TGjData data)
{
    if (o.size() < 2)
        return;
    int lineCount = TruncToInt(std::round(Key(o[1], "LineCount=")));
    int csCount = TruncToInt(std::round(Key(o[1], "csCount=")));
    if (lineCount == 0 && csCount == 0) {
        lineCount = int(o.size() - 1);
        csCount = 0;
    }
    SetOlinesLineColor(kGjColor, o);
    if (data.gjD == 0) {
        InitGjData(data);
        data.showSegLength = 0;
        data.GuJinExtL = 0;
    }
    for (qsizetype i = 1; i < o.size(); ++i) {
        TLine& l = o[i];
        l.LineGroupUseType = kTendonKind;
        SetKey(l, "gjClass=", data.gjClass);
        SetKey(l, "gjType=", 1);
        SetKey(l, "gjD=", data.gjD);
        SetKey(l, "gjCount=", data.gjCount);
        SetLineAngleBracketText(l, data.numbering);
        SetKey(l, "guJin=", data.guJin);
        SetKey(l, "GuJinExtL=", data.GuJinExtL);
        SetKey(l, "wgLen1=", data.wgLen1);
        SetKey(l, "wgLen2=", data.wgLen2);
        SetKey(l, "DL=", data.dl);
        SetKey(l, "showSegLength=", data.showSegLength);
    }
    SetKey(o[1], "LineCount=", lineCount);
    SetKey(o[1], "csCount=", csCount);
}

TGjData GetGjDataOfOlines(const TOLines& o)
{
    TGjData d;
    if (o.size() < 2)
        return d;
    double L = 0;
    for (qsizetype i = 1; i < o.size(); ++i)
        L += GetLineLength(o[i]);
    d.midPt = GetPointOfOlinesAtLength(o, L / 2);
    const TLine& l = o[1];
    d.gjD = Key(l, "gjD=");
    d.gjCount = Key(l, "gjCount=");
    d.gjClass = Key(l, "gjClass=");
    d.showSegLength = Key(l, "showSegLength=");
    d.guJin = Key(l, "guJin=");
    d.GuJinExtL = Key(l, "GuJinExtL=");
    d.wgLen1 = Key(l, "wgLen1=");
    d.wgLen2 = Key(l, "wgLen2=");
    d.dl = Key(l, "DL=");
    d.numbering = GetLineAngleBracketText(l);
    d.Number = GetGjNumberOfName(d.numbering);
    d.length = d.guJin == 1 ? L + 2 * d.GuJinExtL : L;
    d.weight = L * d.gjCount * (std::numbers::pi * d.gjD * d.gjD / 4) * kGjUnitWeight;
    for (qsizetype i = 1; i < o.size(); ++i)
        if (IsPointOnLineOrArc(d.midPt, o[i])) {
            d.MidGjLine = o[i];
            break;
        }
    return d;
}

double GetGjOuterDiameter(double d)
{
    static const double kTable[][2] = {{0.006, 0.007},  {0.008, 0.0093}, {0.010, 0.0116}, {0.012, 0.0139},
                                       {0.014, 0.0162}, {0.016, 0.0184}, {0.018, 0.0205}, {0.020, 0.0227},
                                       {0.022, 0.0251}, {0.025, 0.0284}, {0.028, 0.0316}, {0.032, 0.0358},
                                       {0.036, 0.0402}, {0.040, 0.0445}, {0.050, 0.0549}};
    for (const auto& row : kTable)
        if (std::fabs(d - row[0]) <= 1e-5)
            return row[1];
    return d;
}

int GetGjNumberOfName(const QString& name)
{
    QString digits;
    for (const QChar c : name)
        if (c >= u'0' && c <= u'9')
            digits += c;
    bool ok = false;
    const int n = digits.toInt(&ok);
    return ok ? n : 0;
}

int GetGjNumberOfOlines(const TOLines& o)
{
    return o.size() < 2 ? 0 : GetGjNumberOfName(GetLineAngleBracketText(o[1]));
}

TOLinesSet SortGjOlinesSetByNumber(const TOLinesSet& bars)
{
    QList<std::pair<int, qsizetype>> order;
    for (qsizetype i = 1; i < bars.size(); ++i)
        order.append({GetGjNumberOfOlines(bars[i]), i});
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    TOLinesSet out;
    out.append(TOLines{});
    bool repeated = false;
    for (qsizetype k = 0; k < order.size(); ++k) {
        if (k > 0 && order[k].first == order[k - 1].first)
            repeated = true;
        out.append(bars[order[k].second]);
    }
    if (repeated)
        CalcWarning(QStringLiteral("警告：选择的钢筋中包含编码相同的对象"), MB_OKCANCEL | MB_ICONWARNING);
    return out;
}

TOLines RebuildGjOlines(const TOLines& o)
{
    if (o.size() < 2 || Key(o[1], "csCount=") == 0)
        return o;
    const TGjData data = GetGjDataOfOlines(o);
    TOLines plain = RemoveOlinesFilletArcs(o);
    if (plain.size() < 2)
        return o;
    SetGjDataOfOlines(plain, data);
    SetKey(plain[1], "LineCount=", double(plain.size() - 1));
    SetKey(plain[1], "csCount=", 0);
    return plain;
}

TOLines JoinGjOlines(const TOLines& o)
{
    if (o.size() < 2)
        return o;
    if (Key(o[1], "csCount=") != 0)
        return RebuildGjOlines(o);
    const TGjData data = GetGjDataOfOlines(o);
    const QString firstText = o[1].lineStr;
    TOLines chain;
    GetArrangedConnectedOlines(o, chain);
    if (chain.size() < 2)
        chain = o;
    const qsizetype n = chain.size() - 1;
    if (n > 1 && IsSamePoint(GetLineStartPoint(chain[1]), GetLineEndPoint(chain[n]))) {
        // A closed loop starts with the right edge of its box, run upwards.
        const TOlinesLimit box = GetOlinesLimit(chain);
        qsizetype edge = 0;
        for (qsizetype i = 1; i <= n && edge == 0; ++i) {
            const TLine& l = chain[i];
            if (!l.IsArc() && std::fabs(GetLineStartPoint(l).X - box.MaxX) < 1e-6 &&
                std::fabs(GetLineEndPoint(l).X - box.MaxX) < 1e-6)
                edge = i;
        }
        if (edge > 0) {
            if (GetLineStartPoint(chain[edge]).Y > GetLineEndPoint(chain[edge]).Y) {
                chain = GetReversedOlines(chain);
                edge = n + 1 - edge;
            }
            TOLines loop;
            loop.append(TLine{});
            for (qsizetype k = 0; k < n; ++k)
                loop.append(chain[1 + (edge - 1 + k) % n]);
            chain = loop;
        }
    }
    // Line 1's own keys ("LineCount=", "new=") go with the first line.
    const TLine first = chain[1];
    chain[1].lineStr = firstText;
    chain[1].Points[0] = first.Points[0];
    chain[1].Points[1] = first.Points[1];
    chain[1].po = first.po;
    chain[1].r = first.r;
    SetGjDataOfOlines(chain, data);
    return chain;
}

TLine CreateGjOlinesParallelToLine(const TLine& reference, const TGjData& data, bool positive, double c)
{
    const double d = GetGjOuterDiameter(data.gjD) / 2 + c;
    TLine l = GetParallelLine(reference, positive ? d : -d);
    SetKey(l, "gjD=", data.gjD);
    SetKey(l, "gjClass=", data.gjClass);
    SetKey(l, "gjCount=", data.gjCount);
    SetKey(l, "gjType=", 1);
    l.LineGroupUseType = kTendonKind;
    l.LineColor = kGjColor;
    return l;
}

TOLines CreateParallelGjOlines(const TOLines& reference, const TGjData& data, bool positive, double c)
{
    TOLines out;
    out.append(TLine{});
    for (qsizetype i = 1; i < reference.size(); ++i)
        out.append(CreateGjOlinesParallelToLine(reference[i], data, positive, c));
    for (qsizetype i = 1; i + 1 < out.size(); ++i) {
        TLine& a = out[i];
        TLine& b = out[i + 1];
        if (IsSamePoint(GetLineEndPoint(a), GetLineStartPoint(b)) || a.IsArc() || b.IsArc())
            continue;
        const TPointsSet x = GetExtendedLinesIntersection(ExtendLineAtEnd(a, 100), ExtendLineAtStart(b, 100));
        if (x.size() < 2)
            continue;
        a = SetLineEndPoint(x[1], a);
        b = SetLineStartPoint(x[1], b);
    }
    return out;
}

TOLines CreateGjOlinesBetweenPoints(const TOLines& dot1, const TOLines& dot2, bool positive, double a, double d)
{
    TOLines out;
    if (dot1.size() < 2 || dot2.size() < 2)
        return out;
    const TUserDefPoint c1 = dot1[1].po, c2 = dot2[1].po;
    const double r = (GetGjOuterDiameter(d) + GetGjOuterDiameter(Key(dot1[1], "gjD="))) / 2;
    const TLine centres = GetLineFromTwoPoint(c1, c2);
    TLine main = ExtendLine(GetParallelLine(centres, positive ? r : -r), r, r);
    // The legs stand back towards the line of the centres.
    const double back = positive ? -a : a;
    const TLine leg1 = GetPerpendicularLineAtStart(main, 0, back);
    const TLine leg2 = GetPerpendicularLineAtEnd(main, 0, back);
    out.append(TLine{});
    out.append(GetReverseLine(leg1));
    out.append(main);
    out.append(leg2);
    for (qsizetype i = 1; i < out.size(); ++i)
        out[i].lineStr.clear();
    TGjData data;
    InitGjData(data);
    data.gjD = d;
    data.gjCount = 1;
    data.numbering = QStringLiteral("N1");
    SetGjDataOfOlines(out, data);
    return out;
}

TOLines CreateGjMarkOlines(TCanvas& canvas, const TUserDefPoint& p, const TOLines& bar, double a, double b,
                           double fontSize)
{
    TGjData data;
    InitGjData(data);
    const TGjData read = GetGjDataOfOlines(bar);
    if (bar.size() > 1)
        data = read;
    const QString label = FormatFixed(data.length * 100, 3) + QStringLiteral("gg");
    const double w = GetTextLength(canvas, label, fontSize);
    const double theta = b * std::numbers::pi / 180;
    const TUserDefPoint end{p.X + a * std::cos(theta), p.Y + a * std::sin(theta)};
    TOLines mark;
    mark.append(TLine{});
    mark.append(GetLineFromTwoPoint(end, TUserDefPoint{end.X + w, end.Y}));
    mark.append(GetLineFromTwoPoint(p, end));
    for (qsizetype i = 1; i < mark.size(); ++i)
        mark[i].lineStr.clear();
    SetGjDataOfOlines(mark, data);
    SetKey(mark[1], "length=", data.length);
    SetKey(mark[1], "needShow=", 1);
    SetKey(mark[1], "fontSize=", fontSize);
    SetOlinesLineColor(kGjMarkColor, mark);
    for (qsizetype i = 1; i < mark.size(); ++i)
        mark[i].LineGroupUseType = kGjSymbolMarkKind;
    return mark;
}

TOLines CreateGjSectionMarkOlines(TCanvas& canvas, const TOLines& bar, double a, double fontSize)
{
    const TGjData data = GetGjDataOfOlines(bar);
    const TUserDefPoint p = GetPointOfLineAtLength(data.MidGjLine, GetLineLength(data.MidGjLine) * 2 / 3);
    return CreateGjMarkOlines(canvas, p, bar, a, 90, fontSize);
}

TOLines GetGjOlinesAtPoint(const TOLines& mark, const TOLinesSet& page)
{
    if (mark.size() < 3)
        return {};
    const TUserDefPoint p = GetLineStartPoint(mark[2]);
    for (qsizetype i = 1; i < page.size(); ++i)
        if (IsGjObject(page[i]) && IsPointOnObject(p, page[i]))
            return page[i];
    return {};
}

TOLines CreateGjNumberLabelOlines(TCanvas& canvas, const TLine& leader, double fontSize)
{
    const TPageStoreRollback keepPage;
    const TUserDefPoint start = GetLineStartPoint(leader);
    // Only bars are numbered: a tendon of the same kind is never rewritten as one.
    TOLinesSet bars;
    bars.append(TOLines{});
    for (const TOLines& o : GetMylinesOlinesSetOfUseType(kTendonKind))
        if (IsGjObject(o))
            bars.append(o);
    TOLines bar;
    GetNearestOlinesOfPoint(start, bars, bar);
    if (bar.size() < 2) {
        CalcWarning(QStringLiteral("没有钢筋对象，操作失败!"));
        return {};
    }
    const TLine storedFirst = bar[1];
    const bool named = Key(bar[1], "new=") != 0;
    TGjData data = GetGjDataOfOlines(bar);
    if (Key(bar[1], "csCount=") == 0) {
        const qsizetype before = bar.size();
        bar = GetOlinesWithFillets(bar);
        if (bar.size() != before)
            SetKey(bar[1], "csCount=", double(bar.size() - 1));
    }
    // The marked point is found before the page is touched: a leader that
    // does not meet the bar leaves the page as it was.
    TPointsSet feet;
    TOLines nearest;
    GetNearestFootPointOnOlines(bar, start, feet, nearest);
    TUserDefPoint marked;
    bool met = false;
    if (nearest.size() > 1) {
        if (nearest[1].IsArc()) {
            met = feet.size() > 1;
            if (met)
                marked = feet[1];
        } else {
            met = CrossOfLengthenedLines(nearest[1], leader, marked);
        }
    }
    if (!met) {
        CalcWarning(QStringLiteral("引线与钢筋不相交，操作失败!"));
        return {};
    }
    DeleteMylinesOlinesOfLine(storedFirst);
    const TOLinesSet marks = GetMylinesOlinesSetOfUseType(kGjSymbolMarkKind);
    for (qsizetype i = 1; i < marks.size(); ++i)
        if (marks[i].size() > 2 && IsPointOnObject(GetLineStartPoint(marks[i][2]), bar))
            DeleteMylinesOlinesOfLine(marks[i][1]);
    const double len = GetLineLength(leader);
    const double angle = GetAngleOfTwoPoint(start, GetLineEndPoint(leader)) * 180 / std::numbers::pi;
    TWindowData* w = ProjectManager().GetActiveWindowData();
    if (w)
        SetLineValue(w->BrigeDesignLine1, QStringLiteral("djLen="), len);
    // A bar that was given its own name keeps it.
    if (!named)
        data.numbering = QStringLiteral("N%1").arg(data.Number);
    SetGjDataOfOlines(bar, data);
    for (qsizetype i = 1; i < bar.size(); ++i)
        bar[i].ControlValue = 0;
    AppendOlinesToMylines(bar);
    if (w)
        w->fontSize = fontSize;
    return CreateGjMarkOlines(canvas, marked, bar, len, angle, fontSize);
}

void DrawGjOlines(TCanvas& canvas, const TLine& line)
{
    const double h = Key(line, "fontSize=");
    TWindowData* w = ProjectManager().GetActiveWindowData();
    const double oldFont = w ? w->fontSize : 0;
    const double oldText = DrawContext().FontShowMode.Size;
    if (w)
        w->fontSize = h;
    DrawContext().FontShowMode.Size = h;
    TLine text = line;
    if (GetLineStartPoint(text).X > GetLineEndPoint(text).X)
        text = GetReverseLine(text);
    text.lineStr.clear();
    SetKey(text, "textH=", h);
    if (Key(line, "needShow=") != 0) {
        const bool nameOnly = Key(line, "showGjNumber=") != 0;
        if (!nameOnly)
            DrawTextAlongLine(canvas, text,
                              FloatToStr(Key(line, "gjCount=")) + QStringLiteral("Φ") +
                                  FloatToStr(RoundFixed(Key(line, "gjD=") * 1000, 6)));
        const TLine below = GetParallelLine(text, -h * 2 / 3);
        DrawTextAtLineEnd(canvas, below, GetLineAngleBracketText(line));
        if (!nameOnly)
            DrawTextAlongLine(canvas, GetParallelLine(text, -1.2 * h),
                              FloatToStr(RoundFixed(Key(line, "length=") * 100, 1)));
    }
    if (w)
        w->fontSize = oldFont;
    DrawContext().FontShowMode.Size = oldText;
}

void DrawOlinesWithLineWidth(TCanvas& canvas, const TOLines& o)
{
    const TCanvasPen pen = canvas.Pen;
    const TWindowData* w = ProjectManager().GetActiveWindowData();
    const bool weights = w ? w->isShowLineWeight : CanvasSettings().ShowLineWeight;
    for (qsizetype i = 1; i < o.size(); ++i) {
        const TLine& l = o[i];
        canvas.Pen.Color = l.LineColor;
        canvas.Pen.Style = l.LineStyle;
        int width = int(std::lround(UserLengthToViewer(l.LineWidth / 1e6)));
        if (!weights || width == 0)
            width = 1;
        canvas.Pen.Width = width;
        if (l.IsArc())
            DrawArcOnCanvas(canvas, l);
        else
            DrawLineOnCanvas(canvas, l);
        if (i == 1 && l.LineGroupUseType == kGjSymbolMarkKind)
            DrawGjOlines(canvas, l);
    }
    canvas.Pen = pen;
}
