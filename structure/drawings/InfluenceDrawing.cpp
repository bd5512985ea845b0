#include "InfluenceDrawing.h"

#include "kernel/CanvasDraw.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineOffset.h"
#include "kernel/LineTransform.h"
#include "kernel/TextDraw.h"
#include "kernel/TextObjects.h"
#include "kinds/ObjectRenderDispatch.h"
#include "objects/GeoObjects.h"
#include "plot/PlotLine.h"
#include "project/ProjectManagerEx.h"
#include "records/DrawContext.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"

#include <cmath>

namespace {
double Key(const TLine& l, const QString& k) { return GetLineValue(l, k); }

double PageFontSize()
{
    const TWindowData* w = ProjectManager().GetActiveWindowData();
    return w && w->fontSize > 0 ? w->fontSize : DrawContext().FontShowMode.Size;
}

const char16_t* const kSuffix[] = {u"之Ni影响线", u"之Qi影响线", u"之Mi影响线",
                                   u"之Nj影响线", u"之Qj影响线", u"之Mj影响线"};

// Draws the line plainly in the canvas's black.
void PlainBlack(TCanvas& canvas, TLine l)
{
    l.LineColor = clBlack;
    l.LineGroupUseType = 0;
    l.lineStr.clear();
    DrawLineOnCanvas(canvas, l);
}
} // namespace

QString GetInfluenceLineTitle(const TOLines& olines)
{
    if (olines.size() < 2)
        return {};
    const int k = int(std::trunc(Key(olines[1], QStringLiteral("fdIndex="))));
    if (k < 1 || k > 6)
        return {};
    const int ie = int(std::trunc(Key(olines[1], QStringLiteral("ie="))));
    return QStringLiteral("单元%1").arg(ie) + QString::fromUtf16(kSuffix[k - 1]);
}

void DrawInfluenceLineOlines(TCanvas& canvas, const TOLines& olines)
{
    const QString text = GetInfluenceLineTitle(olines);
    if (text.isEmpty())
        return;
    const TLine top = GetOlinesTopLine(olines);
    const double d = GetLineLength(top);
    const double font = PageFontSize();
    const double w = GetTextLength(canvas, text, font);
    TLine t = ExtendLine(top, -d, w);
    t = MoveLineByOffset(t, 2, 0);
    t = GetParallelLine(t, font / 2);
    t.LineColor = clRed;
    t.lineStr.clear();
    t.lsSelected = olines[1].lsSelected;
    SetLineValue(t, QStringLiteral("textH="), font);
    DrawTextAlongLine(canvas, t, text);
}

void DrawEleResultValues(TCanvas& canvas, const TLine& line)
{
    const TLine b = line.tag1 > line.tag2 ? BuildReverseLine(line) : line;
    const int k = int(std::trunc(Key(line, QStringLiteral("fdIndex="))));
    if (k < 1 || k > 6)
        return;
    static const char* const refs[] = {"maxN=", "maxQ=", "maxM="};
    const double r = Key(line, QString::fromLatin1(refs[(k - 1) % 3]));
    if (r == 0)
        return;
    const double a = RoundToDigits(Key(line, QStringLiteral("f%1=").arg(k)), 3);
    const double bv = RoundToDigits(Key(line, QStringLiteral("g%1=").arg(k)), 3);
    const double H = ViewerLengthToUser(60);
    const double ha = a / r * H, hb = bv / r * H;
    const TLine sa = GetPerpendicularLineAtStart(b, 0, ha);
    const TLine sb = GetPerpendicularLineAtEnd(b, 0, hb);
    const TLine outline = GetLineFromTwoPoint(GetLineEndPoint(sa), GetLineEndPoint(sb));
    const QString la = FormatFixed(std::fabs(a) / 1000, 3).trimmed();
    const QString lb = FormatFixed(std::fabs(bv) / 1000, 3).trimmed();
    const double ten = ViewerLengthToUser(10);
    const auto label = [&](TLine ordinate, const QString& text) {
        if (GetLineLength(ordinate) <= 0)
            return;
        ordinate.lsSelected = line.lsSelected;
        DrawTextAtLineEnd(canvas, ExtendLine(ordinate, 0, ten), text);
    };
    PlainBlack(canvas, sa);
    label(sa, la);
    PlainBlack(canvas, sb);
    label(sb, lb);
    PlainBlack(canvas, outline);
    canvas.Pen.Color = clBlack;
}

void InstallInfluenceDrawing()
{
    RegisterObjectRenderer(QStringLiteral("DrawInfluenceLineOlines"), DrawInfluenceLineOlines);
    RegisterPlotLineSymbol(kInfluenceLineKind, [](TCanvas& c, const TLine& l) {
        DrawEleResultValues(c, l);
        return false;
    });
}
