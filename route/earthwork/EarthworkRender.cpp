#include "earthwork/EarthworkRender.h"

#include "earthwork/RoadbedEarthwork.h"
#include "setout/StandardPen.h"

#include "canvas/Canvas.h"
#include "kernel/AngleText.h"
#include "kernel/ArcShapes.h"
#include "kernel/CanvasDraw.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineOffset.h"
#include "kernel/LineTransform.h"
#include "kernel/PointMarks.h"
#include "kernel/TextDraw.h"
#include "kinds/ObjectRenderDispatch.h"
#include "lines/LineIntersections.h"
#include "frames/BoundFrames.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "plot/PlotLine.h"
#include "project/ProjectManagerEx.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"

#include <QDate>

#include <cmath>
#include <numbers>

namespace {

constexpr TColor kBlue = 0xFF0000;
constexpr TColor kRed = 0x0000FF;
constexpr TColor kGridGrey = 0xC0C0C0;
constexpr int kHidden = 999;
// A grid wider or higher than this many units stands for a base point far
// from its drawing (a missing base point reads as the origin): no grid then.
constexpr double kMaxGridCells = 2000;

double Val(const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)); }
bool Has(const TLine& l, const char* key)
{
    return !GetString(l.lineStr, QString::fromLatin1(key), QString()).isEmpty();
}

// A section key of an earthwork object: on line 1 when written there, else
// on line 3 where the section builder keeps its chainage and elevation.
double SectionVal(const TOLines& o, const char* key)
{
    if (o.size() > 1 && Has(o[1], key))
        return Val(o[1], key);
    return o.size() > 3 ? Val(o[3], key) : 0;
}

double FontSize()
{
    const TWindowData* w = ProjectManager().GetActiveWindowData();
    return w ? w->fontSize : 0;
}

TLine Horizontal(double x1, double x2, double y, bool selected = false, TColor colour = 0)
{
    TLine l = GetLineFromTwoPoint({x1, y}, {x2, y});
    l.LineColor = colour;
    l.lsSelected = selected;
    return l;
}

TLine Lowered(const TLine& l, double dy) { return MoveLineByOffset(l, 0, -dy); }

// The bottom edge of the object's box moved down by twice the font size.
TLine LabelLine(const TOLines& o) { return Lowered(GetOlinesBottomLine(o), 2 * FontSize()); }

// Whole number not below v: truncated and raised by 1 unless already whole.
double UpToWhole(double v)
{
    const double t = std::trunc(v);
    return t == v ? t : t + 1;
}

TOLines ArrowAt(const TUserDefPoint& tip, bool selected)
{
    TArrowData d;
    d.length = 0.8;
    d.width = 0.6;
    d.angle = std::numbers::pi / 2;
    d.Pt = tip;
    TOLines a = GetArrowHeadOlines(d);
    for (qsizetype i = 1; i < a.size(); ++i)
        a[i].lsSelected = selected;
    return a;
}

void PlotVisible(TCanvas& canvas, const TOLines& o)
{
    for (qsizetype i = 1; i < o.size(); ++i)
        if (o[i].tag1 != kHidden)
            PlotLineWithStandardPen(canvas, o[i]);
}

// Kinds 1608 and 1610: chainage label, then every line with a dot at the base point.
void DrawLabelledSection(TCanvas& canvas, const TOLines& o, bool withAreas, bool plainFirst)
{
    if (o.size() < 2)
        return;
    TCanvasStateGuard guard(canvas);
    const TLine label = LabelLine(o);
    DrawTextAlongLine(canvas, label, DkChainageText(Val(o[1], "stakeNumber=")));
    if (withAreas) {
        double down = 0;
        for (const auto& [key, caption] : {std::pair{"tianfang=", "A(t)="}, std::pair{"wafang=", "A(w)="}}) {
            const double a = Val(o[1], key);
            if (a == 0)
                continue;
            down += 1.1 * FontSize();
            DrawTextAlongLine(canvas, Lowered(label, down),
                              QString::fromLatin1(caption) + FloatToStr(a) + QStringLiteral("m2"));
        }
    }
    for (qsizetype i = 1; i < o.size(); ++i) {
        if (plainFirst)
            DrawLineOnCanvas(canvas, o[i]);
        PlotLineWithStandardPen(canvas, o[i]);
        if (Val(o[i], "basePtFlag=") == 1)
            DrawDotAtPoint(canvas, GetLineStartPoint(o[i]), kBlue, ViewerLengthToUser(6));
    }
}

TOLinesSet ConstructionStages(const TOLines& o)
{
    TOLinesSet stages{TOLines{}};
    const int count = o.size() > 1 ? int(RoundHalfEven(Val(o[1], "StageCount="))) : 0;
    for (int n = 1; n <= count; ++n) {
        TOLines stage{TLine()};
        for (qsizetype i = 1; i < o.size(); ++i)
            if (Has(o[i], "Construction=") && Val(o[i], "Construction=") == n)
                stage.append(o[i]);
        if (stage.size() > 1)
            stages.append(stage);
    }
    return stages;
}

} // namespace

QString EarthworkChainageText(const TOLines& o)
{
    return KFormText(SectionVal(o, "lich="), SectionVal(o, "mi=")) + QStringLiteral("m");
}

QString NonTypicalSectionChainageText(const TLine& head) { return KFormText(Val(head, "Lich="), Val(head, "Mi=")); }

QString DkChainageText(double stakeNumber)
{
    double km = 0, m = 0;
    SplitChainage(stakeNumber, km, m);
    return KFormText(km, m, {}, QStringLiteral("DK")) + QStringLiteral("m");
}

QString DesignLineSlopeText(const TLine& line)
{
    const double len = GetLineLength(line), dir = GetLineDirection(line);
    const double dx = std::fabs(len * std::cos(dir)), dy = std::fabs(len * std::sin(dir));
    if (dx < 0.001 || dy < 0.001)
        return {};
    if (dy / dx <= 0.2)
        return FloatToStr(RoundToDigits(dy / dx * 100, 3)) + QStringLiteral("%");
    return QStringLiteral("1:") + FloatToStr(RoundToDigits(dx / dy, 3));
}

void ShownEarthworkAreas(const TOLines& o, double& fill, double& cut)
{
    fill = cut = 0;
    if (o.size() < 2)
        return;
    const int state = int(RoundHalfEven(Val(o[1], "State=")));
    const int mid = int(RoundHalfEven(Val(o[1], "MidJiLiang=")));
    const TLine l3 = o.size() > 3 ? o[3] : TLine();
    auto pair = [&l3, &fill, &cut](const QString& t, const QString& w) {
        fill = GetLineValue(l3, t);
        cut = GetLineValue(l3, w);
    };
    if (mid == 0 && state == 2)
        pair(QStringLiteral("NEarthTianFang="), QStringLiteral("NEarthWaFang="));
    if (mid == 0 && state == 1)
        pair(QStringLiteral("dmTianFang="), QStringLiteral("dmWaFang="));
    if (mid > 0 && state == 2)
        pair(QStringLiteral("bT%1=").arg(mid), QStringLiteral("bW%1=").arg(mid));
    if (state == 0) {
        const int s = int(RoundHalfEven(Val(o[1], "StageCount=")));
        pair(QStringLiteral("dT%1=").arg(s), QStringLiteral("dW%1=").arg(s));
    }
}

QString EarthworkTitleText(const TOLines& o)
{
    const int mid = o.size() > 1 ? int(RoundHalfEven(Val(o[1], "MidJiLiang="))) : 0;
    return mid > 0 ? QStringLiteral("第%1期").arg(mid) : QStringLiteral("设计线与原地面线");
}

TLine DrawEarthworkObjectGrid(TCanvas& canvas, const TOLines& o, TOLines* grid)
{
    if (grid)
        *grid = TOLines{};
    if (o.size() < 2 || Val(o[1], "shG=") == 0)
        return {};
    const TUserDefPoint b = GetOlinesBasePoint(o);
    const TOlinesLimit box = GetOlinesLimit(o);
    const double l = UpToWhole(b.X - (box.MinX - 1)), r = UpToWhole(box.MaxX + 1 - b.X);
    const double t = UpToWhole(box.MaxY + 1 - b.Y), d = UpToWhole(b.Y - (box.MinY - 1));
    if (!(l + r <= kMaxGridCells && t + d <= kMaxGridCells) || l + r < 0 || t + d < 0)
        return {};
    const TUserDefPoint origin{b.X - l, b.Y - d};
    auto grey = [](const TUserDefPoint& p, const TUserDefPoint& q) {
        TLine g = GetLineFromTwoPoint(p, q);
        g.LineColor = kGridGrey;
        g.lsSelected = true;
        return g;
    };
    TOLines lines{TLine()};
    const int cols = int(std::trunc(l + r)), rows = int(std::trunc(t + d));
    for (int i = 0; i <= cols; ++i)
        lines.append(grey({origin.X + i, origin.Y}, {origin.X + i, origin.Y + t + d}));
    const qsizetype bottomIndex = lines.size();
    for (int j = 0; j <= rows; ++j)
        lines.append(grey({origin.X, origin.Y + j}, {origin.X + l + r, origin.Y + j}));
    TCanvasStateGuard guard(canvas);
    for (int i = 0; i <= cols; ++i)
        if (i == 0 || i % 2 == 0)
            DrawTextAtLineStart(canvas, lines[1 + i], FloatToStr(-l + i));
    for (qsizetype i = 1; i < lines.size(); ++i)
        PlotLine(canvas, lines[i]);
    if (grid)
        *grid = lines;
    return lines[bottomIndex];
}

void DrawEarthworkObjectPlain(TCanvas& canvas, const TOLines& o)
{
    if (o.size() < 2)
        return;
    TCanvasStateGuard guard(canvas);
    TLine label = LabelLine(o);
    label.lsSelected = o[1].lsSelected;
    DrawTextAlongLine(canvas, label, EarthworkChainageText(o));
    for (qsizetype i = 1; i < o.size(); ++i) {
        if (o[i].tag1 == kHidden)
            continue;
        PlotLineWithStandardPen(canvas, o[i]);
        if (Val(o[i], "BasePtFlag=") == 1) {
            const TOLines a = ArrowAt(GetLineStartPoint(o[i]), o[1].lsSelected);
            for (qsizetype k = 1; k < a.size(); ++k)
                PlotLine(canvas, a[k]);
        }
    }
}

void CreateEarthworkVerticalAxisLine(const TOLines& o, TLine& axis)
{
    TOLines design{TLine()};
    const TLine* base = nullptr;
    for (qsizetype i = 1; i < o.size(); ++i) {
        if (Val(o[i], "DesignLine=") == 1)
            design.append(o[i]);
        if (!base && Val(o[i], "BasePtFlag=") == 1)
            base = &o[i];
    }
    if (!base)
        return;
    double c = 10;
    if (design.size() > 1) {
        const TOlinesLimit box = GetOlinesLimit(design);
        if (box.MaxY - box.MinY > 0)
            c = box.MaxY - box.MinY;
    }
    const TUserDefPoint b = GetLineStartPoint(*base);
    const bool upper = !GetLineOlinesIntersectionPoints(Horizontal(b.X - 100, b.X + 100, b.Y + 1), design).isEmpty();
    const bool lower = !GetLineOlinesIntersectionPoints(Horizontal(b.X - 100, b.X + 100, b.Y), design).isEmpty();
    double top = 0, bottom = 0; // ends above and below the base point
    if (upper && lower) {
        top = c / 2 + 2;
        bottom = c / 2 + 1;
    } else if (upper) {
        top = c + 2;
        bottom = 1;
    } else if (lower) {
        top = 2;
        bottom = c + 1;
    } else {
        return;
    }
    TLine a = *base;
    const bool downward = lower;
    const TUserDefPoint up{b.X, b.Y + top}, down{b.X, b.Y - bottom};
    const TLine shape = downward ? GetLineFromTwoPoint(up, down) : GetLineFromTwoPoint(down, up);
    a.Points[0] = shape.Points[0];
    a.Points[1] = shape.Points[1];
    a.po = shape.po;
    a.r = 0;
    a.LineStyle = psDashDot;
    axis = a;
}

void DrawSectionEarthworkOlines(TCanvas& canvas, const TOLines& o) { DrawLabelledSection(canvas, o, true, false); }

void DrawRoadbedDesignLineOlines(TCanvas& canvas, const TOLines& o) { DrawLabelledSection(canvas, o, false, true); }

void DrawRoadbedEarthworkOlines(TCanvas& canvas, const TOLines& o)
{
    if (o.size() < 2)
        return;
    DrawEarthworkObjectGrid(canvas, o);
    if (o[1].tag1 == 100) {
        DrawEarthworkObjectPlain(canvas, o);
        return;
    }
    TCanvasStateGuard guard(canvas);
    const TUserDefPoint b = GetOlinesBasePoint(o);
    const TOlinesLimit box = GetOlinesLimit(o);
    const TLine base = Horizontal(b.X - 10, b.X + 10, box.MinY);
    const TLine kLine = Lowered(base, ViewerLengthToUser(25));
    DrawTextAlongLine(canvas, kLine, EarthworkChainageText(o));
    double fill = 0, cut = 0;
    ShownEarthworkAreas(o, fill, cut);
    DrawTextAlongLine(canvas, Lowered(kLine, ViewerLengthToUser(17)),
                      QStringLiteral("A(t)=") + FloatToStr(fill) + QStringLiteral("m2  A(w)=") + FloatToStr(cut) +
                          QStringLiteral("m2"));
    if (Val(o[1], "Title=") == 1)
        DrawTextAlongLine(canvas, Lowered(base, 1.3 * FontSize()), EarthworkTitleText(o));
    const double h0 = SectionVal(o, "GaoCheng=");
    if (o.size() > 3 && Val(o[3], "shMeasurePt=") == 1) {
        // The dots are 3 pixels whatever the zoom; the window's own mark
        // size is left as it is.
        const double radius = ViewerLengthToUser(3);
        const TOLinesSet stages = ConstructionStages(o);
        for (qsizetype s = 1; s < stages.size(); ++s) {
            const TLine& head = stages[s][1];
            if (head.tag1 == kHidden)
                continue;
            const int n = int(RoundHalfEven(Val(head, "ptCount=")));
            for (int i = 1; i <= n; ++i) {
                const TUserDefPoint p{b.X + GetLineValue(head, QStringLiteral("a%1=").arg(i)),
                                      b.Y + GetLineValue(head, QStringLiteral("h%1=").arg(i)) - h0};
                DrawDotAtPoint(canvas, p, kBlue, radius);
                DrawTextAndAddToCad(head.lsSelected, canvas, p, FloatToStr(Val(head, "Construction=")));
            }
        }
    }
    const bool slopes = Val(o[1], "showPoDu=") == 1;
    for (qsizetype i = 1; i < o.size(); ++i) {
        const TLine& l = o[i];
        if (Val(l, "BasePtFlag=") == 1) {
            const TOLines a = ArrowAt(GetLineStartPoint(l), l.lsSelected);
            for (qsizetype k = 1; k < a.size(); ++k)
                PlotLineWithStandardPen(canvas, a[k]);
            if (a.size() > 3) {
                TLine top = a[3];
                top.lsSelected = l.lsSelected;
                DrawTextAlongLine(canvas, top, FloatToStr(h0));
            }
        }
        if (l.tag1 == kHidden)
            continue;
        PlotLineWithStandardPen(canvas, l);
        if (slopes && Val(l, "DesignLine=") == 1) {
            const QString text = DesignLineSlopeText(l);
            if (!text.isEmpty()) {
                TLine t = GetLineFromTwoPoint(GetLineStartPoint(l), GetLineEndPoint(l));
                t.LineColor = kBlue;
                DrawTextAlongLine(canvas, t, text);
            }
        }
    }
}

void DrawNonTypicalRoadbedSectionOlines(TCanvas& canvas, const TOLines& o)
{
    if (o.size() < 2)
        return;
    TCanvasStateGuard guard(canvas);
    const TLine& head = o[1];
    const TLine kLine = Lowered(GetOlinesBottomLine(o), ViewerLengthToUser(40));
    DrawTextAlongLine(canvas, kLine, NonTypicalSectionChainageText(head));
    DrawTextAlongLine(canvas, Lowered(kLine, ViewerLengthToUser(25)),
                      QStringLiteral("Aw=") + FloatToStr(RoundToDigits(Val(head, "WaFang="), 1)) +
                          QStringLiteral("(m2);  At=") + FloatToStr(RoundToDigits(Val(head, "TianFang="), 1)) +
                          QStringLiteral("(m2)"));
    TUserDefPoint centre = o.last().po;
    for (qsizetype i = 1; i < o.size(); ++i)
        if (o[i].IsCircle()) {
            centre = o[i].po;
            break;
        }
    DrawTextAndAddToCad(true, canvas, {centre.X, centre.Y + ViewerLengthToUser(24)},
                        QStringLiteral("H0=") + FloatToStr(Val(head, "H0=")));
    for (qsizetype i = 1; i < o.size(); ++i)
        PlotLineWithStandardPen(canvas, o[i]);
}

void DrawSettlementProcessOlines(TCanvas& canvas, const TOLines& o)
{
    if (o.size() < 2)
        return;
    TCanvasStateGuard guard(canvas);
    QString label = GetLineAngleBracketText(o[1]);
    if (label.isEmpty())
        label = QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd"));
    DrawTextAlongLine(canvas, o[1], label);
    PlotVisible(canvas, o);
}

void DrawSpecialCalcOlines(TCanvas& canvas, const TOLines& o)
{
    TCanvasStateGuard guard(canvas);
    for (qsizetype i = 1; i < o.size(); ++i)
        if (o[i].IsCircle())
            PlotLineWithStandardPen(canvas, o[i]);
    const bool numbered = o.size() > 1 && Val(o[1], "SH=") == 1;
    for (qsizetype i = 1; i < o.size(); ++i) {
        if (numbered && o[i].IsCircle())
            DrawTextAndAddToCad(o[i].lsSelected, canvas, o[i].po, QString::number(o[i].tag1));
        if (o[i].tag1 != kHidden)
            PlotLineWithStandardPen(canvas, o[i]);
    }
}

void DrawPavement3DOlines(TCanvas& canvas, const TOLines& o)
{
    if (o.size() < 2)
        return;
    TCanvasStateGuard guard(canvas);
    DrawTextAlongLine(canvas, GetOlinesTopLine(o), GetLineAngleBracketText(o[1]));
    PlotVisible(canvas, o);
}

void DrawSideStakeCoordOlines(TCanvas& canvas, const TOLines& o)
{
    TCanvasStateGuard guard(canvas);
    for (qsizetype i = 1; i < o.size(); ++i) {
        const TLine& l = o[i];
        if (l.tag1 == kHidden)
            continue;
        const double len = RoundToDigits(GetLineLength(l), 3);
        if (Val(l, "HXX=") == 1 && len > 0.2) {
            DrawTextAlongLine(canvas, l,
                              FloatToStr(len) + QStringLiteral(",") + FloatToStr(Val(l, "PoDu=") * 100) +
                                  QStringLiteral("%"));
            const TLine side = GetParallelLine(l, ViewerLengthToUser(16));
            DrawTextAlongLine(canvas, side, FloatToStr(Val(l, "StakeDis=")));
            TLine h1 = GetLineFromTwoPoint(GetLineStartPoint(l), GetLineStartPoint(side));
            TLine h2 = GetLineFromTwoPoint(GetLineEndPoint(l), GetLineEndPoint(side));
            h1.lsSelected = h2.lsSelected = true;
            DrawTextAlongLine(canvas, h1, FloatToStr(Val(l, "H1=")));
            DrawTextAlongLine(canvas, h2, FloatToStr(Val(l, "H2=")));
        }
        PlotLineWithStandardPen(canvas, l);
    }
}

void DrawRailSlabLayoutOlines(TCanvas& canvas, const TOLines& o)
{
    if (o.size() < 2)
        return;
    TCanvasStateGuard guard(canvas);
    const TLine& head = o[1];
    if (o.size() > 3) {
        TLine along = GetLineFromTwoPoint(GetLineStartPoint(o[3]), GetLineEndPoint(o[3]));
        along.LineColor = kRed;
        if (Val(head, "Control=") == 1) {
            DrawTextAlongLine(canvas, along,
                              QStringLiteral("梁孔序号: ") + FloatToStr(Val(head, "XH1=")) + QStringLiteral("-") +
                                  FloatToStr(Val(head, "XH2=")));
            const TUserDefPoint m = GetLineMiddlePoint(o[3]);
            for (double r : {0.15, 0.1, 0.05}) {
                TLine c = CreateCircleLine({m.X, m.Y - 0.2}, r);
                c.LineColor = kBlue;
                PlotLine(canvas, c);
            }
        } else if (Val(head, "Control=") == 0) {
            DrawTextAlongLine(canvas, along, QStringLiteral("梁段号: ") + FloatToStr(Val(head, "M1=")));
        }
    }
    for (qsizetype i = 1; i < o.size(); ++i)
        PlotLineWithStandardPen(canvas, o[i]);
}

TOLines CreateRailSlabLayoutMarkOlines(const TOLines& o)
{
    if (o.size() < 2)
        return {};
    TOLines r = CreateRectOlines(GetLineStartPoint(o[1]), 4, 0.4);
    for (qsizetype i = 1; i < r.size(); ++i) {
        r[i].LineGroupUseType = 1921;
        r[i].LineColor = kBlue;
    }
    return r;
}

void DrawRailBridgePlaneOlines(TCanvas& canvas, const TOLines& o)
{
    if (o.size() < 2)
        return;
    TCanvasStateGuard guard(canvas);
    const TLine& head = o[1];
    const int tab = int(std::trunc(Val(head, "TAB=")));
    const bool typ100 = Val(head, "TYP=") == 100;
    const double px30 = ViewerLengthToUser(30);
    const TLine left = GetOlinesLeftLine(o), top = GetOlinesTopLine(o);
    TOLines work = o;
    TLine horizontal;
    bool hasHorizontal = false;
    if (tab <= 1 || tab == 2) {
        const TUserDefPoint t0 = GetLineStartPoint(top);
        TLine circle = CreateCircleLine({t0.X + Val(head, "BaseA="), t0.Y + Val(head, "BaseB=")}, 0.2);
        circle.LineColor = kRed;
        circle.lsSelected = true;
        TLine vertical = BuildReverseLine(ExtendLine(MoveLineByOffset(left, Val(head, "BaseA="), 0), px30, px30));
        vertical.LineColor = kRed;
        vertical.lsSelected = true;
        horizontal = ExtendLine(MoveLineByOffset(top, 0, Val(head, "BaseB=")), px30, px30);
        horizontal.lsSelected = true;
        hasHorizontal = true;
        if (!typ100) {
            work.append(circle);
            work.append(vertical);
            DrawArrowLineOnCanvas(canvas, vertical);
        }
    } else if (tab == 3) {
        const TOlinesLimit box = GetOlinesLimit(o);
        const TUserDefPoint m = GetLineMiddlePoint(top);
        horizontal = ExtendLine(MoveLineByOffset(top, (box.MinX + box.MaxX) / 2 - m.X, (box.MinY + box.MaxY) / 2 - m.Y),
                                px30, px30);
        horizontal.lsSelected = true;
        hasHorizontal = true;
    }
    // Any other "TAB=" forms no horizontal axis, and none is drawn.
    if (!typ100 && hasHorizontal) {
        horizontal.LineColor = kRed;
        DrawArrowLineOnCanvas(canvas, horizontal);
    }
    double textH = Val(head, "textH=");
    if (textH == 0)
        textH = 1.3;
    auto withHeight = [textH](TLine l) {
        SetLineValue(l, QStringLiteral("textH="), textH);
        return l;
    };
    if (tab != 3)
        for (qsizetype i = 1; i < work.size(); ++i) {
            const QString text = GetLineAngleBracketText(work[i]);
            if (text.isEmpty())
                continue;
            const TUserDefPoint c = GetLineMiddlePoint(work[i]);
            DrawTextAlongLine(
                canvas, withHeight(Horizontal(c.X - 10, c.X + 10, c.Y - ViewerLengthToUser(8.5) - textH / 3)), text);
        }
    if (!typ100)
        DrawTextAlongLine(canvas, withHeight(Lowered(GetOlinesBottomLine(o), 1.6)), GetLineAngleBracketText(head));
    for (qsizetype i = 1; i < work.size(); ++i)
        PlotLineWithStandardPen(canvas, work[i]);
}

void RegisterEarthworkRenderers()
{
    RegisterObjectRenderer(QStringLiteral("DrawCrossSectionEarthworkOlines"), &DrawSectionEarthworkOlines);
    RegisterObjectRenderer(QStringLiteral("DrawCrossSectionDesignLineOlines"), &DrawRoadbedDesignLineOlines);
    RegisterObjectRenderer(QStringLiteral("DrawSubgradeEarthworkOlines"), &DrawRoadbedEarthworkOlines);
    RegisterObjectRenderer(QStringLiteral("DrawAtypicalCrossSectionOlines"), &DrawNonTypicalRoadbedSectionOlines);
    RegisterObjectRenderer(QStringLiteral("DrawSettlementObservationOlines"), &DrawSettlementProcessOlines);
    RegisterObjectRenderer(QStringLiteral("DrawSpecialCalculationOlines"), &DrawSpecialCalcOlines);
    RegisterObjectRenderer(QStringLiteral("DrawPavement3DOlines"), &DrawPavement3DOlines);
    RegisterObjectRenderer(QStringLiteral("DrawSideStakeCoordinateOlines"), &DrawSideStakeCoordOlines);
    RegisterObjectRenderer(QStringLiteral("DrawTrackSlabLayoutOlines"), &DrawRailSlabLayoutOlines);
    RegisterObjectRenderer(QStringLiteral("DrawRailwayBridgePlanOlines"), &DrawRailBridgePlaneOlines);
}
