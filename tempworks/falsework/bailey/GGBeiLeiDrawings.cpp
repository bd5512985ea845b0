// The standard drawings of the Bailey support (panels, groups, their chord
// reinforcement and plan panels from the reference project's page 1, the
// steel-pipe column from the member table), the colours of the load strips
// and the renderers of the layout objects.
#include "falsework/bailey/GGBeiLeiCalculate.h"

#include "frames/BoundFrames.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineOffset.h"
#include "kernel/TextDraw.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "objects/ObjectUtils.h"
#include "plot/PlotLine.h"
#include "project/GouJianLookup.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <cmath>

namespace {

// Reference member numbers on page 1.
constexpr int kPanel = 2, kPanelSimple = 12;
constexpr int kPanelChord = 3, kPanelChordSimple = 13;
constexpr int kGroup = 4, kGroupSimple = 14;
constexpr int kGroupChord = 8, kGroupChordSimple = 18;
constexpr int kPlanPanel = 30;

// A member the reference project does not hold is an empty drawing.
TOLines Reference(int n)
{
    try {
        return LoadGouJianOlines(n);
    } catch (const TarvolaError&) {
        return TOLines();
    }
}

void Join(TOLines& target, const TOLines& part)
{
    if (part.size() < 2)
        return;
    if (target.isEmpty())
        target.append(TLine());
    AppendOlinesLinesToOlines(part, target);
}

// Second storey and chord reinforcement on a panel or group drawing.
TOLines Assemble(TOLines drawing, const TOLines& chord, bool isDouble, bool isJiaQiang)
{
    if (drawing.size() < 2)
        return TOLines();
    if (isDouble)
        Join(drawing, MoveOlinesByOffset(drawing, 0, 1.5));
    if (isJiaQiang && chord.size() > 1) {
        const TUserDefPoint top = GetOlinesTopMidPoint(drawing), bottom = GetOlinesBottomMidPoint(drawing);
        Join(drawing, MoveOlines(chord, GetOlinesBottomMidPoint(chord), top));
        Join(drawing, MoveOlines(chord, GetOlinesTopMidPoint(chord), bottom));
    }
    return drawing;
}

int IntKey(const TLine& l, const QString& key)
{
    const double v = GetDouble(l.lineStr, key, 0);
    return std::isfinite(v) && std::abs(v) < 2147483647.0 ? int(std::trunc(v)) : 0;
}

// The object's number along the line, in the colour and selection of its
// first line, when "IsShowId=" is set on the first line of `o`.
void DrawId(TCanvas& canvas, const TOLines& o, const TLine& numbered, TLine along, double h)
{
    along.LineColor = o[1].LineColor;
    along.lsSelected = o[1].lsSelected;
    along.ControlValue = 0;
    along.lineStr.clear();
    along.pageName.clear();
    SetLineValue(along, QStringLiteral("textH="), h);
    DrawTextAlongLine(canvas, along, QString::number(IntKey(numbered, QStringLiteral("Id="))));
}

double TextHeight(const TOLines& o, double def)
{
    const double h = GetDouble(o[1].lineStr, QStringLiteral("TextH="), 0);
    return h > 0 ? h : def;
}

bool ShowsId(const TOLines& o) { return GetBoolean(o[1].lineStr, QStringLiteral("IsShowId="), false); }

} // namespace

TOLines TGGBeiLeiCalculate::GetHorBeiLeiGouJianOLinesEx(int BLType, bool IsDouble, bool IsJiaQiang, bool IsSimple)
{
    if (BLType < 0 || BLType > 3)
        return TOLines();
    const TOLines group = Reference((IsSimple ? kGroupSimple : kGroup) + BLType);
    const TOLines chord = IsJiaQiang ? Reference((IsSimple ? kGroupChordSimple : kGroupChord) + BLType) : TOLines();
    return Assemble(group, chord, IsDouble, IsJiaQiang);
}

TOLines TGGBeiLeiCalculate::GetZDMBeiLeiGouJianOLines(int count, bool IsDouble, bool IsSimple, bool IsJiaQiang)
{
    if (count < 1)
        return TOLines();
    const TOLines chord = IsJiaQiang ? Reference(IsSimple ? kPanelChordSimple : kPanelChord) : TOLines();
    TOLines panel = Assemble(Reference(IsSimple ? kPanelSimple : kPanel), chord, IsDouble, IsJiaQiang);
    if (panel.size() < 2)
        return TOLines();
    TOLines out;
    for (int i = 0; i < count; ++i) {
        panel = MoveOlinesByOffset(panel, 3, 0);
        Join(out, panel);
    }
    return out;
}

TOLines TGGBeiLeiCalculate::GetPMBeiLeiGouJianOLines(int BLType, int n)
{
    if (BLType < 0 || BLType > 3)
        return TOLines();
    const TOLines panel = Reference(kPlanPanel + BLType);
    if (panel.size() < 2)
        return TOLines();
    TOLines out = panel;
    for (int i = 1; i < n; ++i)
        Join(out, MoveOlinesByOffset(panel, 3.0 * i, 0));
    return out;
}

TOLines TGGBeiLeiCalculate::GetGGLiZhuOlines(const TLine& Line, int Mode) const
{
    if (Mode < 1 || Mode > 3)
        return TOLines();
    TLine prop;
    const TOLines outline = GGMember(QStringLiteral("GGName="), prop);
    const TLine axis = OrientLineVertically(Line, false);
    const TUserDefPoint S = axis.ExtractPoint(0), E = axis.ExtractPoint(1);
    if (Mode == 2)
        return outline.size() > 1 ? MoveOlines(outline, GetOlinesCenterPoint(outline), S) : TOLines();
    const TOlinesLimit lim = GetOlinesLimit(outline);
    const double D = lim.IsEmpty() ? 0 : (Mode == 1 ? lim.MaxX - lim.MinX : lim.MaxY - lim.MinY);
    const double tt = GetDouble(FGGBLArgLine.lineStr, QStringLiteral("GGTopH="), 0) / 1000;
    const double tb = GetDouble(FGGBLArgLine.lineStr, QStringLiteral("GGBottomH="), 0) / 1000;
    const double len = GetLineLength(axis);
    TOLines out{TLine()};
    const auto rect = [&](double x, double y, double w, double h) {
        const TOLines r = CreateRectOlines({x, y}, w, h);
        for (qsizetype i = 1; i < r.size(); ++i)
            AppendLineToOlines(out, r[i]);
    };
    const auto line = [&](double x1, double y1, double x2, double y2) {
        AppendLineToOlines(out, GetLineFromTwoPoint({x1, y1}, {x2, y2}));
    };
    const double outer = D / 2 + 0.1;
    rect(S.X - outer, S.Y, D + 0.2, tb);
    line(S.X - outer, S.Y + tb, S.X - outer + 0.1, S.Y + tb + 0.1);
    line(S.X + outer, S.Y + tb, S.X + outer - 0.1, S.Y + tb + 0.1);
    rect(S.X - D / 2, S.Y + tb, D, len - tt - tb);
    rect(E.X - outer, E.Y - tt, D + 0.2, tt);
    line(E.X - outer, E.Y - tt, E.X - outer + 0.1, E.Y - tt - 0.1);
    line(E.X + outer, E.Y - tt, E.X + outer - 0.1, E.Y - tt - 0.1);
    return out;
}

TColor TGGBeiLeiCalculate::GetBeiLeiGroupColor(int Index)
{
    static const TColor palette[7] = {255, 0x007FFF, 0x00FFFF, 0x00FF00, 0xFFFF00, 0xF0CAA6, 0xFF0000};
    if (Index < 0)
        return 255;
    if (Index == 0)
        Index = 1;
    Index = (Index - 1) % 7 + 1;
    return palette[Index - 1];
}

void TGGBeiLeiCalculate::Show7732OLines(TCanvas& TheCan, const TOLines& Olines)
{
    if (Olines.size() < 2)
        return;
    PlotOlines(TheCan, Olines);
    if (ShowsId(Olines))
        DrawId(TheCan, Olines, Olines[1], GetOlinesBottomLine(Olines), TextHeight(Olines, 0.6));
}

void TGGBeiLeiCalculate::Show7735Olines(TCanvas& TheCan, const TOLines& Olines)
{
    if (Olines.size() < 2)
        return;
    PlotOlines(TheCan, Olines);
    if (!ShowsId(Olines))
        return;
    const double h = TextHeight(Olines, 1);
    const TOLinesSet groups = SplitOlinesByIndexKey(Olines, QStringLiteral("BLId="));
    for (qsizetype g = 1; g < groups.size(); ++g)
        if (groups[g].size() > 1)
            DrawId(TheCan, Olines, groups[g][1], GetParallelLine(GetOlinesCenterHorLine(groups[g]), -h / 2), h);
}

void TGGBeiLeiCalculate::Show7736Olines(TCanvas& TheCan, const TOLines& Olines)
{
    if (Olines.size() < 2)
        return;
    PlotOlines(TheCan, Olines);
    if (ShowsId(Olines))
        DrawId(TheCan, Olines, Olines[1], GetOlinesCenterHorLine(Olines), TextHeight(Olines, 1));
}

void TGGBeiLeiCalculate::Show7737OLines(TCanvas& TheCan, const TOLines& Olines)
{
    if (Olines.size() < 2)
        return;
    PlotOlines(TheCan, Olines);
    if (!ShowsId(Olines))
        return;
    const double h = TextHeight(Olines, 0.6);
    const TOLinesSet beams = SplitOlinesByIndexKey(Olines, QStringLiteral("XHL="));
    for (qsizetype g = 1; g < beams.size(); ++g)
        if (beams[g].size() > 1)
            DrawId(TheCan, Olines, beams[g][1], GetOlinesTopLine(beams[g]), h);
}
