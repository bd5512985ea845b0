#include "BridgeRenderers.h"

#include "ObjectRenderDispatch.h"
#include "kernel/AngleText.h"
#include "kernel/CanvasDraw.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineOffset.h"
#include "kernel/LineTransform.h"
#include "kernel/TextDraw.h"
#include "kernel/TextObjects.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "plot/PlotLine.h"
#include "records/GEOUnit.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <cmath>
#include <numbers>

namespace {

double Key(const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)); }

// Saves the pen, sets the copy mode and restores the pen at the end.
class PenGuard
{
public:
    explicit PenGuard(TCanvas& c) : m_canvas(c), m_saved(c.Pen) { c.Pen.Mode = pmCopy; }
    ~PenGuard() { m_canvas.Pen = m_saved; }

private:
    TCanvas& m_canvas;
    TCanvasPen m_saved;
};

double TextHeight(const TLine& first, double fallback)
{
    const double h = Key(first, "textH=");
    return h != 0 ? h : fallback;
}

// Writes the text along the line at height h in the line's colour.
void WriteAlong(TCanvas& canvas, TLine line, const QString& text, double h, TColor colour)
{
    SetLineValue(line, QStringLiteral("textH="), h);
    line.LineColor = colour;
    line.lsSelected = true;
    canvas.Font.Color = colour;
    DrawTextAlongLine(canvas, line, text);
}

TLine Moved(const TLine& l, double dx, double dy) { return MoveLineByOffset(l, dx, dy); }

TLine TitleLine(const TOLines& o, bool above)
{
    return above ? Moved(GetOlinesTopLine(o), 0, 1.8) : Moved(GetOlinesBottomLine(o), 0, -1.8);
}

} // namespace

QString BridgeStakeText(const TLine& first)
{
    QString s = KFormText(Key(first, "Lich="), Key(first, "Mi="));
    const double e = Key(first, "PianXin=");
    if (e != 0)
        s += QStringLiteral(" (偏心E=") + FloatToStr(e) + QStringLiteral(")");
    return s;
}

namespace {

TLine Axis(const TUserDefPoint& a, const TUserDefPoint& b)
{
    TLine l = GetLineFromTwoPoint(a, b);
    l.LineGroupUseType = kArrowKind;
    l.LineColor = 255;
    l.lsSelected = true;
    return l;
}

// The horizontal axis through the origin and the vertical one (upward, or
// downward), as long as the object's box plus the margins, appended to it.
std::pair<TLine, TLine> AppendAxes(TOLines& o, const TUserDefPoint& origin, double marginX, double marginY, bool down)
{
    const TUserDefRect box = TOlinesHelper::GetLimit(o);
    const double w = box.Right - box.Left + marginX, ht = box.Top - box.Bottom + marginY;
    const TLine horizontal = Axis({origin.X - w / 2, origin.Y}, {origin.X + w / 2, origin.Y});
    TLine vertical = Axis({origin.X, origin.Y - ht / 2}, {origin.X, origin.Y + ht / 2});
    if (down)
        vertical = GetReverseLine(vertical);
    o.append(horizontal);
    o.append(vertical);
    return {horizontal, vertical};
}

void WriteAxisLabel(TCanvas& canvas, const TUserDefPoint& p, const QString& text, double h)
{
    canvas.Font.Height = int(std::lround(UserLengthToViewer(h)));
    canvas.Font.Color = 255;
    DrawTextAndAddToCad(true, canvas, p, text);
}

// A label under a point: along a 20-unit line through it moved down.
void WriteLabelBelow(TCanvas& canvas, const TUserDefPoint& c, const QString& text, double h, double down, TColor colour)
{
    WriteAlong(canvas, GetLineFromTwoPoint({c.X - 10, c.Y - down}, {c.X + 10, c.Y - down}), text, h, colour);
}

double PileLabelDrop(double h) { return ViewerLengthToUser(8.5) + h / 3; }

// The object's own lines; a full circle with tag1 100 is drawn 6 px, black.
void DrawOwnLines(TCanvas& canvas, const TOLines& o, bool smallCircles = true)
{
    for (qsizetype i = 1; i < o.size(); ++i) {
        TLine l = o[i];
        if (smallCircles && IsCircleLine(l) && l.tag1 == 100) {
            const double r = ViewerLengthToUser(6);
            const TUserDefPoint s(l.po.X + r, l.po.Y);
            l.SetPoint(0, s);
            l.SetPoint(1, s);
            l.r = r;
            l.LineColor = 0;
        }
        SetCanvasPenStyleOfLine(canvas, l);
        PlotLine(canvas, l);
    }
}

void LabelCircles(TCanvas& canvas, const TOLines& o, const QStringList& labels, double h, double down)
{
    qsizetype k = 0;
    for (qsizetype i = 1; i < o.size(); ++i)
        if (IsCircleLine(o[i])) {
            const QString& label = labels.value(k++);
            if (!label.isEmpty())
                WriteLabelBelow(canvas, o[i].po, label, h, down, clBlue);
        }
}

// A name in a box: the text along the top edge moved up, underlined.
void NameBox(TCanvas& canvas, const TOLines& o, const QString& name, double h, double up, double underline, TColor text,
             TColor lines, bool second)
{
    const TLine top = Moved(GetOlinesTopLine(o), 0, ViewerLengthToUser(up));
    WriteAlong(canvas, top, name, h, text);
    const TUserDefPoint m = GetLineMiddlePoint(top);
    TLine u = GetLineFromTwoPoint({m.X - underline / 2, m.Y}, {m.X + underline / 2, m.Y});
    u.LineColor = lines;
    u.lsSelected = true;
    SetCanvasPenStyleOfLine(canvas, u);
    PlotLine(canvas, u);
    if (second) {
        TLine v = Moved(u, 0, -ViewerLengthToUser(4));
        PlotLine(canvas, v);
    }
}
} // namespace

QString BridgeStructureTitle(const TOLines& o)
{
    const TLine& f = o[1];
    // Each end's chainage in the one K form every chainage text is written in,
    // the letter K before the first only.
    const auto k = [&](const char* km, const char* m, const QString& letters) {
        return KFormText(Key(f, km), Key(f, m), {}, letters);
    };
    switch (int(std::trunc(Key(f, "QQZZ=")))) {
    case 1:
        return QStringLiteral("曲桥直做 ") + k("lich1=", "m1=", QStringLiteral("K")) + u'~' +
               k("lich2=", "m2=", QString());
    case 2:
        return QStringLiteral("平分线桥墩 ") + k("lich1=", "mi1=", QStringLiteral("K")) + u'~' +
               k("lich2=", "mi2=", QString()) + u'~' + k("lich3=", "mi3=", QString());
    default: return GetLineBraceText(f) + BridgeStakeText(f);
    }
}

QStringList CircleLabels(const TOLines& o, bool skipUnused, bool ownNames)
{
    QStringList labels;
    int n = 0;
    for (qsizetype i = 1; i < o.size(); ++i) {
        if (!IsCircleLine(o[i]))
            continue;
        if (skipUnused && Key(o[i], "unUSE=") != 0) {
            labels << QString();
            continue;
        }
        ++n;
        const QString own = ownNames ? GetLineAngleBracketText(o[i]) : QString();
        labels << (own.isEmpty() ? QString::number(n) : own);
    }
    return labels;
}

void DrawBridgeStructureOlines(TCanvas& canvas, const TOLines& olines)
{
    if (olines.size() < 2)
        return;
    PenGuard pen(canvas);
    TOLines o = olines;
    const TLine first = o[1];
    const double h = TextHeight(first, 1.3);
    const bool mod = Key(first, "MOD=") == 1;
    const bool typ100 = Key(first, "TYP=") == 100;
    if (!typ100 && Key(first, "ShT=") == 0)
        WriteAlong(canvas, TitleLine(o, mod), BridgeStructureTitle(o), h, first.LineColor);
    if (Key(first, "ShZ1=") == 1 && !typ100) {
        const TUserDefPoint origin = GetLineMiddlePoint(o.last());
        // The vertical axis turned by the skew (degrees:minutes:seconds, 90 when empty).
        QString skewText = GetLineAngleBracketText(first);
        if (skewText.isEmpty())
            skewText = QStringLiteral("90");
        double skew = kPi / 2;
        try {
            skew = DmsStrToRadian(skewText);
        } catch (const EConvertError&) {
            // An unreadable skew draws the axis upright.
        }
        auto [horizontal, vertical] = AppendAxes(o, origin, 2, 2, false);
        vertical = RotateLineAroundPoint(origin, vertical, skew - kPi / 2);
        vertical.LineGroupUseType = kArrowKind;
        vertical.LineColor = 255;
        vertical.lsSelected = true;
        if (mod)
            vertical = GetReverseLine(vertical);
        o.last() = vertical;
        if (!mod) {
            WriteAxisLabel(canvas, GetLineEndPoint(horizontal), QStringLiteral("横轴"), h);
            WriteAxisLabel(canvas, GetMovedPoint(GetLineEndPoint(vertical), 0, h), QStringLiteral("纵轴"), h);
        } else {
            WriteAxisLabel(canvas, GetLineEndPoint(vertical), QStringLiteral("横轴"), h);
            WriteAxisLabel(canvas, GetLineEndPoint(horizontal), QStringLiteral("纵轴"), h);
        }
    }
    if (Key(first, "ShB1=") == 1)
        for (qsizetype i = 1; i < olines.size(); ++i)
            if (Key(olines[i], "XG=") == 1) {
                const TUserDefPoint c = IsCircleLine(olines[i]) ? olines[i].po : GetLineMiddlePoint(olines[i]);
                WriteLabelBelow(canvas, c, GetLineAngleBracketText(olines[i]), h, PileLabelDrop(h),
                                olines[i].LineColor);
            }
    DrawOwnLines(canvas, o);
}

void DrawDoubleEccentricStructureOlines(TCanvas& canvas, const TOLines& olines)
{
    if (olines.size() < 2)
        return;
    PenGuard pen(canvas);
    TOLines o = olines;
    const TLine first = o[1];
    const double h = TextHeight(first, ViewerLengthToUser(24));
    const bool mod = Key(first, "MOD=") == 1;
    const bool typ100 = Key(first, "TYP=") == 100;
    if (!typ100 && Key(first, "ShT=") == 0)
        WriteAlong(canvas, TitleLine(o, mod), GetLineBraceText(first) + BridgeStakeText(first), h, first.LineColor);
    if (Key(first, "ShZ1=") == 1 && !typ100) {
        // The reference point: the top-left corner of the "org=" 1 lines moved by "cenPtX=", "cenPtY=".
        TOLines org{TLine()};
        for (qsizetype i = 1; i < o.size(); ++i)
            if (Key(o[i], "org=") == 1)
                org.append(o[i]);
        const TUserDefRect r = TOlinesHelper::GetLimit(org.size() > 1 ? org : o);
        const TUserDefPoint origin(r.Left + Key(first, "cenPtX="), r.Top + Key(first, "cenPtY="));
        const auto [horizontal, vertical] = AppendAxes(o, origin, 2, 2, true);
        if (!mod) {
            WriteAxisLabel(canvas, GetLineEndPoint(horizontal), QStringLiteral("纵轴"), h);
            WriteAxisLabel(canvas, GetLineEndPoint(vertical), QStringLiteral("横轴"), h);
        }
    }
    if (Key(first, "ShB1=") == 1)
        LabelCircles(canvas, olines, CircleLabels(olines, false, true), h, h / 2);
    if (Key(first, "NotWinDow=") == 0) {
        QString name = GetLineAngleBracketText(first);
        if (name.isEmpty())
            name = QStringLiteral("双偏心结构");
        NameBox(canvas, o, name, h, 30, 1.2 * GetTextLength(canvas, name, ViewerLengthToUser(16)), first.LineColor,
                first.LineColor, false);
    }
    DrawOwnLines(canvas, o);
}

void DrawBeamJointLineOlines(TCanvas& canvas, const TOLines& olines)
{
    if (olines.size() < 2)
        return;
    PenGuard pen(canvas);
    const bool ends = Key(olines[1], "lfUNUSE=") == 0;
    const double h = ViewerLengthToUser(17);
    for (qsizetype i = 1; i < olines.size(); ++i) {
        const TLine& l = olines[i];
        const TColor c = l.LineColor;
        WriteAlong(canvas, l, QStringLiteral("XE=") + FloatToStr(Key(l, "XE=")), h, c);
        WriteAlong(canvas, GetParallelLine(l, ViewerLengthToUser(20)),
                   QStringLiteral("E=") + FloatToStr(Key(l, "PianXin=") * 100), h, c);
        WriteAlong(canvas, GetParallelLine(l, ViewerLengthToUser(40)),
                   QStringLiteral("A=") + RadianToDmsStr(Key(l, "ALFA=")), h, c);
        // Joint widths: short segments square to the line at its start (and end).
        auto widths = [&](const TUserDefPoint& p, const TLine& minus, const TLine& plus, double w1, double w2) {
            WriteAlong(canvas, GetLineFromTwoPoint(minus.ExtractPoint(0), p), FloatToStr(w1 * 100), h, c);
            WriteAlong(canvas, GetLineFromTwoPoint(p, plus.ExtractPoint(0)), FloatToStr(w2 * 100), h, c);
        };
        widths(GetLineStartPoint(l), GetParallelLine(l, -ViewerLengthToUser(25)),
               GetParallelLine(l, ViewerLengthToUser(25)), Key(l, "LF1="), Key(l, "LF2="));
        if (ends && Key(l, "SINGL=") == 0) {
            const TLine back = GetReverseLine(l);
            widths(GetLineEndPoint(l), GetParallelLine(back, ViewerLengthToUser(25)),
                   GetParallelLine(back, -ViewerLengthToUser(25)), Key(l, "LF1Y="), Key(l, "LF2Y="));
        }
    }
    DrawOwnLines(canvas, olines);
}

void DrawBearingLineOlines(TCanvas& canvas, const TOLines& olines)
{
    if (olines.size() < 2)
        return;
    PenGuard pen(canvas);
    const double h = TextHeight(olines[1], ViewerLengthToUser(20));
    LabelCircles(canvas, olines, CircleLabels(olines, false, false), h, PileLabelDrop(h));
    DrawOwnLines(canvas, olines, false);
}

void DrawSimpleBeamPierOlines(TCanvas& canvas, const TOLines& olines)
{
    if (olines.size() < 2)
        return;
    PenGuard pen(canvas);
    const double h = TextHeight(olines[1], ViewerLengthToUser(20));
    LabelCircles(canvas, olines, CircleLabels(olines, true, false), h, PileLabelDrop(h));
    DrawOwnLines(canvas, olines);
}

void DrawPierElevationOlines(TCanvas& canvas, const TOLines& olines)
{
    if (olines.size() < 2)
        return;
    PenGuard pen(canvas);
    TOLines o = olines;
    const TLine first = o[1];
    const double h = TextHeight(first, ViewerLengthToUser(16));
    const double stake = Key(first, "StakeDis="), ze = Key(first, "ZE=");
    if (stake > 0)
        WriteAlong(canvas, Moved(GetOlinesBottomLine(o), 0, -ViewerLengthToUser(18)),
                   GetLineAngleBracketText(first) + QStringLiteral(":") + ChainageToKStr(stake) +
                       QStringLiteral("(ZE=") + FloatToStr(ze) + QStringLiteral(")"),
                   h, first.LineColor);
    // The pier centre line through the middle of the object without its circles.
    TOLines body{TLine()};
    for (qsizetype i = 1; i < o.size(); ++i)
        if (!IsCircleLine(o[i]))
            body.append(o[i]);
    const TUserDefRect box = TOlinesHelper::GetLimit(body.size() > 1 ? body : o);
    const double cx = (box.Left + box.Right) / 2, cy = (box.Top + box.Bottom) / 2;
    const double half = (box.Top - box.Bottom + 1) / 2;
    const TLine centre = Axis({cx, cy - half}, {cx, cy + half});
    o.append(centre);
    if (Key(first, "SHAXIS=") == 1)
        WriteAlong(canvas, centre, QStringLiteral("桥墩中心线"), h, 255);
    if (ze != 0) {
        TLine second = GetParallelLine(centre, -ze);
        second.LineColor = clBlue;
        o.append(second);
    }
    QStringList labels = CircleLabels(olines, true, true);
    if (stake != 0) {
        qsizetype k = 0;
        for (qsizetype i = 1; i < olines.size(); ++i)
            if (IsCircleLine(olines[i])) {
                QString& label = labels[k++];
                if (!label.isEmpty())
                    label += QStringLiteral(" H=") + FloatToStr(RoundToDigits(olines[i].po.Y, 3));
            }
    }
    LabelCircles(canvas, olines, labels, h, PileLabelDrop(h));
    DrawOwnLines(canvas, o);
}

void DrawRailwayPierOlines(TCanvas& canvas, const TOLines& olines)
{
    if (olines.size() < 2)
        return;
    PenGuard pen(canvas);
    TOLines o = olines;
    const TLine first = o[1];
    const double h = TextHeight(first, ViewerLengthToUser(20));
    QString name = GetLineAngleBracketText(first);
    if (name.isEmpty())
        name = first.LineGroupUseType == 1638 ? QStringLiteral("DM-1") : QStringLiteral("DT-1");
    NameBox(canvas, o, name, h, 15, GetTextLength(canvas, name, ViewerLengthToUser(13)) + ViewerLengthToUser(20),
            clBlue, 255, true);
    if (Key(first, "SHAXIS=") == 0) {
        const TUserDefRect box = TOlinesHelper::GetLimit(o);
        const TUserDefPoint origin((box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2);
        const auto [horizontal, vertical] = AppendAxes(o, origin, 3, ViewerLengthToUser(10), true);
        WriteAxisLabel(canvas, GetLineEndPoint(vertical), QStringLiteral("横轴"), h);
        WriteAxisLabel(canvas, GetLineEndPoint(horizontal), QStringLiteral("纵轴"), h);
    }
    LabelCircles(canvas, olines, CircleLabels(olines, true, false), h, PileLabelDrop(h));
    DrawOwnLines(canvas, o);
}

void InstallBridgeRenderers()
{
    RegisterObjectRenderer(QStringLiteral("DrawStructureOlines"), DrawBridgeStructureOlines);
    RegisterObjectRenderer(QStringLiteral("DrawEccentricStructureOlines"), DrawDoubleEccentricStructureOlines);
    RegisterObjectRenderer(QStringLiteral("DrawBeamJointLineOlines"), DrawBeamJointLineOlines);
    RegisterObjectRenderer(QStringLiteral("DrawBearingLineOlines"), DrawBearingLineOlines);
    RegisterObjectRenderer(QStringLiteral("DrawSimpleBeamPierOlines"), DrawSimpleBeamPierOlines);
    RegisterObjectRenderer(QStringLiteral("DrawPierElevationOlines"), DrawPierElevationOlines);
    RegisterObjectRenderer(QStringLiteral("DrawRailwayPierAxesOlines"), DrawRailwayPierOlines);
}
