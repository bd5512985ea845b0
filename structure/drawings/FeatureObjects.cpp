#include "FeatureObjects.h"

#include "drawings/LoadDrawing.h"
#include "loads/LoadRegions.h"
#include "kernel/CanvasDraw.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineOffset.h"
#include "kernel/LineRelations.h"
#include "kernel/LineTransform.h"
#include "kernel/TextDraw.h"
#include "kernel/TextObjects.h"
#include "kinds/ObjectRenderDispatch.h"
#include "lines/OlinesIntersections.h"
#include "lines/OlinesOrdering.h"
#include "lines/PolylineEdit.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "plot/PlotLine.h"
#include "project/ProjectManagerEx.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "sections/SteelShapes.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr TColor kRed = 0x0000FF;
constexpr TColor kBlue = 0xFF0000;
constexpr TColor kGreen = 0x008000;
constexpr TColor kLime = 0x00FF00;
constexpr TColor kFuchsia = 0xFF00FF;
constexpr TColor kMaroon = 0x000080;
constexpr TColor kAqua = 0xFFFF00;

double Px(double n) { return ViewerLengthToUser(n); }
double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }
QString Num(double v) { return FloatToStr(v); }
int Code(const TLine& l) { return int(std::trunc(Key(l, "TZX="))); }

// Saves the pen and brush the feature renderers change and restores them.
class TPenGuard
{
public:
    explicit TPenGuard(TCanvas& c) : m_c(c), m_pen(c.Pen), m_brush(c.Brush.Color) { c.Pen.Mode = pmCopy; }
    ~TPenGuard()
    {
        m_c.Pen.Color = m_pen.Color;
        m_c.Pen.Width = m_pen.Width;
        m_c.Pen.Style = m_pen.Style;
        m_c.Brush.Color = m_brush;
    }
    TPenGuard(const TPenGuard&) = delete;
    TPenGuard& operator=(const TPenGuard&) = delete;

private:
    TCanvas& m_c;
    TCanvasPen m_pen;
    TColor m_brush;
};

// A label along `along` for the object's line `source`: its text reaches the
// AutoCAD mirror when the source is selected.
void Label(TCanvas& canvas, const TLine& source, TLine along, const QString& text, TColor colour = clBlack,
           double textH = 0)
{
    if (text.isEmpty())
        return;
    along.lsSelected = source.lsSelected;
    along.LineColor = colour;
    along.lineStr.clear();
    along.r = 0;
    if (textH > 0)
        SetLineValue(along, QStringLiteral("textH="), textH);
    DrawTextAlongLine(canvas, along, text);
}

// Place A: a horizontal line 4 pixels long centred on the middle of line 1, raised 0.01 pixel.
TLine PlaceA(const TLine& l)
{
    const TUserDefPoint m = GetLineMiddlePoint(l);
    return GetHorizontalLineOfPoint({m.X, m.Y + Px(0.01)}, Px(2));
}

// A horizontal line 100 pixels long centred at p.
TLine Wide(const TUserDefPoint& p) { return GetHorizontalLineOfPoint(p, Px(50)); }

void PlotCopy(TCanvas& canvas, TLine l, TColor colour)
{
    l.LineColor = colour;
    PlotLine(canvas, l);
}

QString SteelDesignation(const TLine& l)
{
    const int type = int(std::trunc(Key(l, "xgLx=")));
    if (type == 502)
        return QStringLiteral("%1×%2mm").arg(Num(Key(l, "B=") * 1000), Num(Key(l, "H=") * 1000));
    return GetSteelShapeName(type, int(std::trunc(Key(l, "xgGg="))));
}

QString LayerName(const TLine& l)
{
    const QString& s = l.lineStr;
    const qsizetype a = s.indexOf(QLatin1Char('<'));
    const qsizetype b = a < 0 ? -1 : s.indexOf(QLatin1Char('>'), a + 1);
    return b > a ? s.mid(a + 1, b - a - 1) : QString();
}

// Value labels and the double-underlined title of a pressure or line-load diagram.
void DrawDiagram(TCanvas& canvas, const TOLines& olines, bool lineLoad)
{
    if (olines.size() < 2)
        return;
    const TColor brush = canvas.Brush.Color;
    const TLineStyle style = canvas.Pen.Style;
    QString lastValue;
    for (qsizetype i = 1; i < olines.size(); ++i) {
        const TLine& l = olines[i];
        if (Key(l, "Tag=") != 1)
            continue;
        const double p = Key(l, "P=");
        if (lineLoad ? !IsVerticalLine(l) : p == 0)
            continue;
        lastValue = Num(p);
        TLine t = ExtendLine(l, 0, Px(7));
        t.lineStr.clear();
        DrawTextAtLineEnd(canvas, t, lastValue);
    }
    static const char16_t* const titles[] = {u"σa(kPa)",      u"σp",           u" 静水压力σa(kPa)",  u" 满布σa(kPa)",
                                             u" 条形σa(kPa)", u" 矩形σa(kPa)", u"总主动压力σa(kPa)", u"总压力σ(kPa)"};
    const int index = int(std::trunc(Key(olines[1], "gbzItemIndex=")));
    QString title = lastValue;
    if (lineLoad)
        title = QStringLiteral("线荷载集度(kN/m)");
    else if (index >= 1 && index <= 8)
        title = QString::fromUtf16(titles[index - 1]);
    TLine base = GetOlinesBottomLine(olines);
    if (!lineLoad && index == 1) {
        TPointsSet points;
        GetLineOlinesCrossPoints(base, olines, points);
        if (points.size() - 1 == 3) {
            base = GetLineFromTwoPoint(points[2], points[3]);
        } else if (points.size() - 1 == 2) {
            TOLines through = GetOlinesLinesAtPoint(points[2], olines);
            if (through.size() > 1)
                base = GetOlinesBottomLine(through);
        }
    }
    base = MoveLineByOffset(base, 0, -Px(20));
    const double h = Px(20);
    const double w = GetTextLength(canvas, title, h);
    TLine titleLine = GetHorizontalLineOfPoint(GetLineMiddlePoint(base), w / 2);
    titleLine.lsSelected = true;
    TLine second = MoveLineByOffset(titleLine, 0, -Px(3));
    TOLines work = olines;
    work.append(titleLine);
    work.append(second);
    Label(canvas, olines[1], titleLine, title, clBlack, h);
    PlotOlines(canvas, work);
    canvas.Brush.Color = brush;
    canvas.Brush.Style = bsClear;
    canvas.Pen.Style = style;
}
} // namespace

QString GetFeatureLabel(int kind, int code, int sub)
{
    switch (kind) {
    case 7750:
        switch (code) {
        case 2: return QStringLiteral("吊箱铅直线");
        case 3: return QStringLiteral("内围囹");
        case 4: return QStringLiteral("外围囹");
        case 5: return QStringLiteral("水位线");
        default: return {};
        }
    case 160:
        switch (code) {
        case 9: return QStringLiteral("外滑梁H");
        case 10: return QStringLiteral("内滑梁H");
        case 11: return QStringLiteral("吊Z");
        case 12: return QStringLiteral("底纵");
        case 13: return QStringLiteral("BD");
        case 14: return QStringLiteral("区域");
        default: return {};
        }
    case 161:
        switch (code) {
        case 28: return QStringLiteral("主H");
        case 29: return QStringLiteral("Z");
        case 30: return QStringLiteral("H");
        case 31: return QStringLiteral("管Z");
        default: return {};
        }
    case 157: {
        static const char16_t* const l[] = {u"小横梁", u"大横梁", u"主", u"副",  u"管H",
                                            u"管Z",    u"横托",   u"楔", u"区域"};
        return code >= 0 && code <= 8 ? QString::fromUtf16(l[code]) : QString();
    }
    case 152:
        switch (code) {
        case 1:
            return sub == 0   ? QStringLiteral("支座")
                   : sub == 1 ? QStringLiteral("贝雷")
                   : sub == 2 ? QStringLiteral("立杆")
                              : QString();
        case 2: return QStringLiteral("P");
        case 3: return QStringLiteral("LD");
        case 4: return QStringLiteral("BD");
        case 6: return QStringLiteral("底板");
        default: return {};
        }
    default: return {};
    }
}

QString GetSheetPileLabel(int type)
{
    static const char* const t[] = {"(拉森II)", "(拉森III)", "(拉森IV)", "(拉森V)",    "(拉VI)",
                                    "(鞍IV)",   "(SUP-III)", "(SUP-IV)", "(SUP-IIIw)", "(SUP-IVw)"};
    const QString base = QStringLiteral("钢板桩");
    return type >= 0 && type <= 9 ? base + QString::fromUtf8(t[type]) : base;
}

void DrawHangingBoxOlines(TCanvas& canvas, const TOLines& olines)
{
    if (olines.size() < 2)
        return;
    TPenGuard guard(canvas);
    const TLine& l = olines[1];
    const int code = Code(l);
    QString text = GetFeatureLabel(7750, code);
    if (code == 10 || code == 11) {
        const TWindowData* w = ProjectManager().GetActiveWindowData();
        const char* sw = code == 10 ? "DiaoX2=" : "DiaoX3=";
        if (w && Key(w->activeLine, sw) == 1)
            text = SteelDesignation(l);
    }
    Label(canvas, l, PlaceA(l), text);
    PlotOlines(canvas, olines);
}

void DrawSteelSectionName(TCanvas& canvas, const TOLines& olines)
{
    if (olines.size() < 2)
        return;
    const TLine& l = olines[1];
    QString text = GetSteelShapeName(int(std::trunc(Key(l, "xgLx="))), int(std::trunc(Key(l, "xgGg="))));
    const double n = Key(l, "nSec=");
    if (n > 1)
        text = Num(n) + text;
    Label(canvas, l, GetOlinesTopLine(olines), text);
    PlotOlines(canvas, olines);
}

void DrawHangingBasketOlines(TCanvas& canvas, const TOLines& olines)
{
    if (olines.size() < 2)
        return;
    TPenGuard guard(canvas);
    const TLine& l = olines[1];
    const int code = Code(l);
    const double h = Px(15);
    if (code == 15) {
        DrawTextAboveOlines(
            l.lsSelected, canvas, MoveOlinesByOffset(olines, 0, Px(18)),
            QStringLiteral("模板总重G=%1kN;外模总重G1=%2kN").arg(Num(Key(l, "GLW=")), Num(Key(l, "GLOutW="))), h);
        DrawTextAboveOlines(
            l.lsSelected, canvas, olines,
            QStringLiteral("内模总重G2=%1kN;底模总重G3=%2kN").arg(Num(Key(l, "GLInW=")), Num(Key(l, "GLBtmW="))), h);
    } else if (const QString text = GetFeatureLabel(160, code); !text.isEmpty()) {
        if (code >= 11 && code <= 13)
            DrawTextBelowOlines(l.lsSelected, canvas, olines, text, h);
        else
            DrawTextAboveOlines(l.lsSelected, canvas, olines, text, h);
    }
    PlotCopy(canvas, l, code >= 9 && code <= 15 ? kRed : l.LineColor);
}

void DrawTrestleDeckOlines(TCanvas& canvas, const TOLines& olines)
{
    if (olines.size() < 2)
        return;
    TPenGuard guard(canvas);
    const TLine& l = olines[1];
    const int code = Code(l);
    TLine c = l;
    if (code == 34) {
        c.LineColor = kBlue;
        c.lsSelected = true;
        SetLineValue(c, QStringLiteral("textH="), Px(13));
        DrawTextAlongLine(canvas, c, QStringLiteral("桥面板厚H:%1cm; ").arg(Num(Key(l, "HouDu="))));
        DrawTextAlongLine(canvas, GetParallelLine(c, Px(18)),
                          QStringLiteral("容重r=%1kN/m3;").arg(Num(Key(l, "RongZhong="))));
        c.LineColor = kRed;
        PlotLine(canvas, GetParallelLine(c, -Px(3)));
        PlotLine(canvas, c);
        return;
    }
    static const TColor colours[] = {kRed, kFuchsia, kBlue, kGreen};
    if (code >= 28 && code <= 31) {
        c.LineColor = colours[code - 28];
        if (code == 31 || Key(l, "SH=") == 1)
            DrawTextBelowOlines(l.lsSelected, canvas, olines, GetFeatureLabel(161, code), Px(15));
    }
    PlotLine(canvas, c);
}

void DrawPipeSupportOlines(TCanvas& canvas, const TOLines& olines)
{
    if (olines.size() < 2)
        return;
    TPenGuard guard(canvas);
    const TLine& l = olines[1];
    const int code = Code(l);
    const TUserDefPoint s = GetLineStartPoint(l), e = GetLineEndPoint(l);
    static const TColor colours[] = {0, kGreen, kRed, kLime, kFuchsia, kFuchsia, kMaroon, kAqua, kRed};
    if (code < 0 || code > 8) {
        PlotLine(canvas, l);
        return;
    }
    TLine place;
    if (code <= 1)
        place = Wide({e.X, e.Y + Px(2)});
    else if (code <= 7)
        place = Wide({e.X, e.Y - Px(16)});
    else
        place = Wide({s.X, std::max(s.Y, e.Y) - Px(14)});
    Label(canvas, l, place, GetFeatureLabel(157, code));
    if (code == 5) {
        canvas.Font.Color = clBlack;
        DrawTextAndAddToCad(l.lsSelected, canvas, GetLineMiddlePoint(l),
                            QStringLiteral("ϕ%1×%2mm").arg(Num(Key(l, "DD=")), Num(Key(l, "Dt="))));
    }
    PlotCopy(canvas, l, code == 0 ? l.LineColor : colours[code]);
}

void DrawSheetPileOlines(TCanvas& canvas, const TOLines& olines)
{
    if (olines.size() < 2)
        return;
    TPenGuard guard(canvas);
    const TLine& l = olines[1];
    const int code = Code(l);
    TLine c = l;
    const TLine top = GetOlinesTopLine(olines);
    const auto textAt = [&](const TUserDefPoint& p, const QString& text) {
        canvas.Font.Color = clBlack;
        DrawTextAndAddToCad(l.lsSelected, canvas, p, text);
    };
    switch (code) {
    case 0: {
        const TUserDefPoint s = GetLineStartPoint(l), e = GetLineEndPoint(l);
        const TUserDefPoint low = s.Y <= e.Y ? s : e;
        const TLine t = MoveLineByOffset(GetHorizontalLineOfPoint({low.X, low.Y + Px(18)}, 3), 0, -Px(45));
        Label(canvas, l, t, GetSheetPileLabel(int(std::trunc(Key(l, "TYP=")))));
        break;
    }
    case 1:
    case 2: {
        c.LineColor = code == 1 ? kGreen : kFuchsia;
        TUserDefPoint p = GetLineStartPoint(top);
        p.Y += Px(36);
        if (code == 1)
            p.X += Px(18);
        textAt(p, QStringLiteral("%1, γ=%2kN/m3 ").arg(LayerName(l), Num(Key(l, "rong="))));
        QString second = QStringLiteral("ϕ=%1° ;C=%2kPa").arg(Num(Key(l, "fi=")), Num(Key(l, "cc=")));
        if (Key(l, "m=") > 0)
            second += QStringLiteral(";m=%1kN/m4").arg(Num(Key(l, "m=")));
        textAt({p.X, p.Y - Px(18)}, second);
        break;
    }
    case 3:
    case 4:
    case 5:
    case 6: {
        static const char16_t* const texts[] = {u"基顶线", u"基底线", u"最高水位线", u"围囹线"};
        static const TColor colours[] = {kRed, clBlack, kBlue, kRed};
        TUserDefPoint p = code == 3 ? GetLineEndPoint(top) : GetLineStartPoint(top);
        p.Y += Px(18);
        textAt(p, QString::fromUtf16(texts[code - 3]));
        c.LineColor = colours[code - 3];
        break;
    }
    case 7:
    case 8:
    case 9: {
        // Drawn as a uniform load; the stored object keeps its kind and keys.
        TOLines load = olines;
        SetOlinesUseTypeExceptTextAndArrow(62, load);
        SetLineValue(load[1], QStringLiteral("qSh="), 1);
        SetLineValue(load[1], QStringLiteral("D3="), 1);
        SetLineValue(load[1], QStringLiteral("ManBu="), code - 6);
        SetLineValue(load.last(), QStringLiteral("arrow="), 1);
        const TColor colour = code == 7 ? kRed : code == 8 ? kBlue : kGreen;
        for (qsizetype i = 1; i < load.size(); ++i)
            load[i].LineColor = colour;
        DrawEleEvenLoadOlines(canvas, load);
        return;
    }
    default: break;
    }
    PlotLine(canvas, c);
}

void DrawBoundaryLineLabels(TCanvas& canvas, const TOLines& olines)
{
    if (olines.size() < 2)
        return;
    const TLine& l = olines[1];
    const int jx = int(std::trunc(Key(l, "JX=")));
    const int dir = int(std::trunc(Key(l, "BeiLeiDir=")));
    const TColor colour = jx == 1 && (dir == 1 || dir == 2) ? kRed : clBlack;
    const TUserDefPoint e = GetLineEndPoint(olines.last());
    Label(canvas, l, Wide({e.X, e.Y - Px(14)}), GetFeatureLabel(152, jx, dir), colour);
}

void DrawSoilPressureOlines(TCanvas& canvas, const TOLines& olines) { DrawDiagram(canvas, olines, false); }

void DrawLineLoadDiagramOlines(TCanvas& canvas, const TOLines& olines) { DrawDiagram(canvas, olines, true); }

TOLines CreateSheetPileOlines(const TUserDefPoint& p, double h, double rutuX, double w)
{
    const TLine l1 = GetLineFromTwoPoint(p, {p.X, p.Y - h});
    const TLine l2 = GetLineFromTwoPoint(GetLineEndPoint(l1), {p.X, p.Y - h - rutuX});
    TOLines pair{TLine{}, l1, l2};
    TOLines offset = pair;
    offset = OffsetOlines(offset, -0.1);
    TOLines pile = ConcatOlines(pair, offset);
    pile.append(GetOlinesTopLine(pile));
    pile.append(GetOlinesBottomLine(pile));
    const TLine excavation = GetLineFromTwoPoint(GetLineEndPoint(l1), GetLineEndPoint(GetParallelLine(l1, w)));
    const TUserDefPoint m = GetLineMiddlePoint(excavation);
    const TOLines mirrored = GetMirrorOlines(pile, GetLineFromTwoPoint(m, {m.X, m.Y + 1}));
    TOLines o = pile;
    o.append(excavation);
    for (qsizetype i = 1; i < mirrored.size(); ++i)
        o.append(mirrored[i]);
    for (qsizetype i = 1; i < o.size(); ++i)
        o[i].LineColor = kRed;
    SetOlinesUseTypeExceptTextAndArrow(kSheetPileKind, o);
    SetLineValue(o[1], QStringLiteral("H="), h);
    SetLineValue(o[1], QStringLiteral("rutuX="), rutuX);
    SetLineValue(o[1], QStringLiteral("W="), w);
    return o;
}

TOLinesSet CreateEvenLoadsOnCollinearEleOlines(const TOLines& eleOlines, double q, double h, double n)
{
    TOLinesSet result{TOLines{}};
    if (eleOlines.size() < 2)
        return result;
    const TLine top = GetOlinesTopLine(eleOlines);
    for (qsizetype i = 1; i < eleOlines.size(); ++i) {
        TLine l = eleOlines[i];
        if (!IsLineOnLine(l, top))
            continue;
        if (GetLineStartPoint(l).X > GetLineEndPoint(l).X)
            l = GetReverseLine(l);
        TOLines load;
        CreateEleEvenLoadOlines(int(std::trunc(n)), l, load, q, h);
        if (load.size() < 2)
            continue;
        SetLineValue(load[1], QStringLiteral("qSh="), 0);
        result.append(MoveOlinesByOffset(load, 0, h));
    }
    const qsizetype m = result.size() - 1;
    if (m >= 1) {
        // The middle one shows the value; a single load shows its own.
        TOLines& shown = result[std::max<qsizetype>(1, m / 2)];
        SetLineValue(shown[1], QStringLiteral("qSh="), 1);
        SetLineValue(shown[1], QStringLiteral("D3="), 1);
    }
    return result;
}

void InstallFeatureDrawing()
{
    RegisterObjectRenderer(QStringLiteral("DrawHangingBoxOlines"), DrawHangingBoxOlines);
    RegisterObjectRenderer(QStringLiteral("DrawSteelSectionName"), DrawSteelSectionName);
    RegisterObjectRenderer(QStringLiteral("DrawHangingBasketOlines"), DrawHangingBasketOlines);
    RegisterObjectRenderer(QStringLiteral("DrawTrestleDeckOlines"), DrawTrestleDeckOlines);
    RegisterObjectRenderer(QStringLiteral("DrawSheetPileOlines"), DrawSheetPileOlines);
    RegisterObjectRenderer(QStringLiteral("DrawPipeSupportOlines"), DrawPipeSupportOlines);
    RegisterObjectRenderer(QStringLiteral("DrawBoundaryLineLabels"), DrawBoundaryLineLabels);
    RegisterObjectRenderer(QStringLiteral("DrawSoilPressureOlines"), DrawSoilPressureOlines);
    RegisterObjectRenderer(QStringLiteral("DrawLineLoadDiagramOlines"), DrawLineLoadDiagramOlines);
}
