#include "templates/TieLuQiaoLiangJiSuanChengGuoP.h"

#include "kernel/CanvasDraw.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineTransform.h"
#include "kernel/TextDraw.h"
#include "objects/ObjectUtils.h"
#include "plot/PlotLine.h"
#include "records/GEOUnit.h"
#include "records/PropertyText.h"

#include <cmath>

namespace {

void WriteAlong(TCanvas& canvas, TLine line, const QString& text, double h, TColor colour, bool selected)
{
    SetLineValue(line, QStringLiteral("textH="), h);
    line.LineColor = colour;
    line.lsSelected = selected;
    canvas.Font.Color = colour;
    DrawTextAlongLine(canvas, line, text);
}

} // namespace

void TTLQLJSCG::Show7660Olines(TCanvas& TheCan, const TOLines& Olines)
{
    if (Olines.size() < 2)
        return;
    const TCanvasPen saved = TheCan.Pen;
    TOLines shown{TLine()};
    for (qsizetype i = 1; i < Olines.size(); ++i)
        if (!Olines[i].lsDeleted)
            shown.append(Olines[i]);
    if (shown.size() > 1) {
        const TUserDefRect box = TOlinesHelper::GetLimit(shown);
        const TLine title = GetLineFromTwoPoint({box.Left, box.Bottom - 1.0}, {box.Right, box.Bottom - 1.0});
        WriteAlong(TheCan, title, GetString(Olines[1].lineStr, QStringLiteral("QLName=")), 0.7, 0xFF00FF,
                   Olines[1].lsSelected);
        for (qsizetype i = 1; i < shown.size(); ++i) {
            SetCanvasPenStyleOfLine(TheCan, shown[i]);
            PlotLine(TheCan, shown[i]);
        }
    }
    TheCan.Pen = saved;
}

void TTLQLJSCG::Show7661Olines(TCanvas& TheCan, const TOLines& Olines)
{
    if (Olines.size() < 2)
        return;
    const TCanvasPen saved = TheCan.Pen;
    for (qsizetype i = 1; i < Olines.size(); ++i) {
        if (GetDouble(Olines[i].lineStr, QStringLiteral("LineType="), 0) > 1)
            continue;
        TLine l = Olines[i];
        if (GetDouble(l.lineStr, QStringLiteral("IsArrow="), 0) == 1) {
            l.LineColor = 0x0000FF;
            l.lsDeleted = false;
            l.lsSelected = Olines[1].lsSelected;
            SetCanvasPenStyleOfLine(TheCan, l);
            DrawArrowLineOnCanvas(TheCan, l);
        } else if (!l.lsDeleted) {
            SetCanvasPenStyleOfLine(TheCan, l);
            PlotLine(TheCan, l);
        }
    }
    const TUserDefRect box = TOlinesHelper::GetLimit(Olines);
    const double up = 0.6 + 0.6;
    const TLine title = GetLineFromTwoPoint({box.Left, box.Top + up}, {box.Right, box.Top + up});
    WriteAlong(TheCan, title, GetString(Olines[1].lineStr, QStringLiteral("DTName=")), ViewerLengthToUser(20), 0,
               Olines[1].lsSelected);
    TheCan.Pen = saved;
}

TOLinesSet TTLQLJSCG::SupportParts(const TOLines& support)
{
    TOLinesSet parts{TOLines()};
    for (int k = 1;; ++k) {
        TOLines part{TLine()};
        for (qsizetype i = 1; i < support.size(); ++i)
            if (int(std::trunc(GetDouble(support[i].lineStr, QStringLiteral("DunFenBu="), 0))) == k)
                part.append(support[i]);
        if (part.size() < 2)
            break;
        parts.append(part);
    }
    return parts;
}
