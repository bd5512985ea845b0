// Drawing a section object (kind 7681) from its stored lines: design line,
// shown ground lines, base mark and centre line, chainage label, slope labels,
// point labels and the summary table.
#include "sections/CrossSectionP.h"

#include "alignment/BrokenLinkP.h"

#include "kernel/AngleText.h"
#include "kernel/CanvasDraw.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineOffset.h"
#include "kernel/LineTransform.h"
#include "kernel/TextDraw.h"
#include "kernel/TextObjects.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPoints.h"
#include "objects/ObjectUtils.h"
#include "plot/PlotLine.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "table/DrawGridP.h"

#include <cmath>

namespace {

int IntKey(const TLine& line, const QString& key) { return TruncToInt(GetDouble(line.lineStr, key, 0)); }

QString Fixed(double v) { return FormatFixed(v, 15); }

TLine TextLine(TLine l, double h, TColor color, const QString& text, bool selected)
{
    l.lineStr.clear();
    Parse(l.lineStr, QStringLiteral("TextH="), Fixed(h));
    Parse(l.lineStr, QStringLiteral("TextAlign="), QStringLiteral("2"));
    l.LineColor = color;
    l.pageName = text;
    l.lsSelected = selected;
    return l;
}

void PlotWith(TCanvas& canvas, TLine l, TColor color, bool selected)
{
    l.LineColor = color;
    l.lsSelected = selected;
    l.LineGroupUseType = 0;
    PlotLine(canvas, l);
}

TUserDefPoint MarkCentre(const TLine& l) { return l.IsArc() ? l.po : GetLineMiddlePoint(l); }

} // namespace

QString SectionChainageText(const QString& k)
{
    double v = 0;
    const bool marked = TBrokenLink::SplitKString(k, v);
    double km = 0, m = 0;
    TBrokenLink::SplitKString(FormatFixed(v, 3), km, m);
    return (marked ? QStringLiteral("长链后") : QString()) + KFormText(km, m, [](double v) {
               // The metres padded to "005.250", a sign before the padding ("K0+-005.250").
               const QString padded = FormatFixed(std::fabs(v), 3).rightJustified(7, QLatin1Char('0'));
               return v < 0 ? QStringLiteral("-") + padded : padded;
           });
}

// The label of a cross slope s = |dy/dx| > 0: a percentage up to 6 %, else 1:n.
// A 6 % slope taken from drawn coordinates comes out a few units in the last
// digit above 0.06 (0.45 / 7.5), so the bound allows for that rounding.
QString CrossSlopeLabel(double s)
{
    if (s <= 0.06 * (1 + 1e-9))
        return FloatToStr(RoundFixed(s * 100, 3)) + QStringLiteral("%");
    return QStringLiteral("1:") + FloatToStr(RoundFixed(1 / s, 3));
}

void TCrossSection::Show7681Olines(TCanvas& theCan, const TOLines& olines)
{
    if (olines.size() < 2)
        return;
    const QString& key = olines[1].lineStr;
    const bool selected = olines[1].lsSelected;
    double t = 1;
    {
        double v = 0;
        const QString text = GetString(key, QStringLiteral("TextH="), QString());
        if (!text.isEmpty() && TryStrToFloat(text, v))
            t = v == 0 ? ViewerLengthToUser(20) : v;
    }
    auto flag = [&](const char* k) { return GetBoolean(key, QString::fromLatin1(k), false); };
    const bool showPt = flag("IsShowPt="), showPtName = flag("IsShowPtName="), showHL = flag("IsShowPtHAndL=");
    const bool showPoDu = flag("IsShowPoDu="), sanDian = flag("IsShowSanDian="), isMode = flag("IsMode=");

    TOLines design = ExtractOlinesByIntValue(olines, QStringLiteral("org="), 1);
    if (design.size() < 2)
        design = olines;
    const TUserDefPoint base = GetOlinesOrgPoint(design, QStringLiteral("cenPtX="), QStringLiteral("cenPtY="));

    // 1. Shown ground lines.
    TOLines extent = design;
    for (int number = 1;; ++number) {
        TOLines ground;
        for (qsizetype i = 1; i < olines.size(); ++i)
            if (IntKey(olines[i], QStringLiteral("DMX=")) == 1 &&
                IntKey(olines[i], QStringLiteral("DiMianXianXH=")) == number)
                AppendLineToOlinesKeepZero(ground, olines[i]);
        if (ground.size() < 2)
            break;
        if (!GetBoolean(ground[1].lineStr, QStringLiteral("IsEnable="), false))
            continue;
        for (qsizetype i = 1; i < ground.size(); ++i)
            extent.append(ground[i]);
        if (sanDian) {
            const TPointsSet pts = GetOlinesNoSameEndPoints(ground);
            for (qsizetype i = 1; i < pts.size(); ++i)
                PlotWith(theCan, CreateCircleLine(pts[i], 0.2 * t), ground[1].LineColor, selected);
        } else {
            for (qsizetype i = 1; i < ground.size(); ++i) {
                TLine l = ground[i];
                l.lsDeleted = false;
                PlotLine(theCan, l);
            }
        }
    }
    const TOlinesLimit e = GetOlinesLimit(extent);
    const double h = e.MaxY - e.MinY;
    const double cy = (e.MinY + e.MaxY) / 2;

    // 3.-4. Base mark and centre line.
    PlotWith(theCan, CreateCircleLine(base, 0.2 * t), 255, selected);
    const TLine centre = GetLineFromTwoPoint({base.X, cy + 0.7 * h}, {base.X, cy - 0.7 * h});
    PlotWith(theCan, centre, 255, selected);

    // 5. Chainage label.
    TLine label = GetLineFromTwoPoint({base.X - 10, cy - 0.7 * h - t}, {base.X + 10, cy - 0.7 * h - t});
    QString text;
    if (isMode) {
        text = QStringLiteral("区段：") +
               SectionChainageText(GetString(key, QStringLiteral("StartK="), QStringLiteral("0"))) +
               QStringLiteral(" ~ ") +
               SectionChainageText(GetString(key, QStringLiteral("EndK="), QStringLiteral("0")));
    } else {
        label = MoveLineByOffset(label, 0, -t);
        text = SectionChainageText(GetString(key, QStringLiteral("K="), QStringLiteral("0"))) + QStringLiteral("   ") +
               FormatText(QStringLiteral("Dh=%.3f"), {GetDouble(key, QStringLiteral("MidH="), 0)}) +
               QStringLiteral("   ") +
               FormatText(QStringLiteral("Hsj=%.3f"), {GetDouble(key, QStringLiteral("DesignH="), 0)});
    }
    DrawAlignedText(theCan, TextLine(label, t, 0, text, selected));

    // 6. Design lines and slope labels.
    for (qsizetype i = 1; i < design.size(); ++i) {
        PlotLine(theCan, design[i]);
        if (!showPoDu || design[i].IsArc())
            continue;
        const TLine line = GetLineFromLeftToRight(design[i]);
        const double dx = std::fabs(GetLineEndPoint(line).X - GetLineStartPoint(line).X);
        const double dy = std::fabs(GetLineEndPoint(line).Y - GetLineStartPoint(line).Y);
        if (dx == 0 || dy == 0)
            continue;
        const QString slope = CrossSlopeLabel(dy / dx);
        const TLine textLine = GetParallelLine(line, 0.2 * t);
        TLine arrow = textLine;
        if (GetLineEndPoint(line).X <= base.X)
            arrow = GetReverseLine(arrow);
        DrawAlignedText(theCan, TextLine(textLine, 0.85 * t, 0, slope, selected));
        const double w = 2 * GetTextLengthOnCanvas(theCan, slope, 0.85 * t);
        arrow = ExtendLineToLength(arrow, w);
        arrow.LineColor = 0;
        arrow.lsSelected = selected;
        if (UserLengthToViewer(0.4 * t) > 1)
            // The head stands at the end nearer the base point.
            DrawLineWithEndArrow(theCan, GetReverseLine(arrow), 0.4 * t, 0.2 * t);
    }

    // 7.-8. Point marks.
    if (showPt || showHL) {
        const TOLines marks = ExtractOlinesByIntValue(olines, QStringLiteral("PtOlines="), 1);
        const double w = GetTextLengthOnCanvas(theCan, QStringLiteral("1000.000"), 0.85 * t);
        for (qsizetype i = 1; i < marks.size(); ++i) {
            const TUserDefPoint p = MarkCentre(marks[i]);
            if (showPt) {
                PlotWith(theCan, CreateCircleLine(p, 0.1 * t), 0xFFFF00, selected);
                const QString name = showPtName ? GetString(marks[i].lineStr, QStringLiteral("PtName="),
                                                            QStringLiteral("P") + QString::number(i))
                                                : QString::number(i);
                DrawAlignedText(theCan,
                                TextLine(GetLineFromTwoPoint({p.X - 10, p.Y - 0.5 * t}, {p.X + 10, p.Y - 0.5 * t}), t,
                                         0xFF0000, name, selected));
            }
            if (showHL) {
                const TLine leader = GetLineFromTwoPoint(p, {p.X, p.Y + w});
                PlotWith(theCan, leader, 0xFF0000, selected);
                DrawAlignedText(theCan,
                                TextLine(leader, 0.7 * t, 0,
                                         FormatText(QStringLiteral("%.3f"), {std::fabs(p.X - base.X)}), selected));
                DrawAlignedText(theCan,
                                TextLine(GetParallelLine(leader, -0.7 * t), 0.7 * t, 0,
                                         FormatText(QStringLiteral("%.3f"),
                                                    {p.Y - base.Y + GetDouble(key, QStringLiteral("DesignH="), 0)}),
                                         selected));
            }
        }
    }

    // 9. Summary table.
    if (!isMode)
        TMyDrawGrid::Show7690Olines(theCan, ExtractOlinesByIntValue(olines, QStringLiteral("ShowGrid="), 1));
}
