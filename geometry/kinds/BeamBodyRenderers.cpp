#include "BeamBodyRenderers.h"

#include "ObjectRenderDispatch.h"
#include "kernel/CanvasDraw.h"
#include "kernel/LineTransform.h"
#include "kernel/TextDraw.h"
#include "objects/GeoObjects.h"
#include "plot/PlotLine.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"

#include <cmath>

namespace {
void WriteAbove(TCanvas& canvas, TLine line, const QString& text, double pixels, TColor colour, bool selected)
{
    SetLineValue(line, QStringLiteral("textH="), ViewerLengthToUser(pixels));
    line.LineColor = colour;
    line.lsSelected = selected;
    canvas.Font.Color = colour;
    DrawTextAlongLine(canvas, line, text);
}
} // namespace

QString BeamBodyTemplateTitle(const TLine& first)
{
    const int type = TruncToInt(std::trunc(GetDouble(first.lineStr, QStringLiteral("LTType="), 0)));
    return QStringLiteral("铁路桥梁梁体模板") + (type != 0 ? QStringLiteral("——简支梁") : QStringLiteral("——连续梁"));
}

void DrawBeamBodyTemplateOlines(TCanvas& canvas, const TOLines& olines)
{
    if (olines.size() < 2)
        return;
    const TCanvasPen savedPen = canvas.Pen;
    const TLine& first = olines[1];
    TOLines shown{TLine()};
    for (qsizetype i = 1; i < olines.size(); ++i)
        if (olines[i].tag1 != 999 && !olines[i].lsDeleted)
            shown.append(olines[i]);
    if (shown.size() < 2)
        shown = olines;
    const TLine top = GetOlinesTopLine(shown);
    const TLine nameLine = MoveLineByOffset(top, 0, ViewerLengthToUser(4));
    WriteAbove(canvas, nameLine, GetString(first.lineStr, QStringLiteral("MBName=")), 20, 0xFF00FF, first.lsSelected);
    const TLine titleLine = MoveLineByOffset(nameLine, 0, ViewerLengthToUser(20));
    WriteAbove(canvas, titleLine, BeamBodyTemplateTitle(first), 22, 0xFF0000, first.lsSelected);
    for (qsizetype i = 1; i < shown.size(); ++i) {
        if (shown[i].lsDeleted)
            continue;
        SetCanvasPenStyleOfLine(canvas, shown[i]);
        PlotLine(canvas, shown[i]);
    }
    canvas.Pen = savedPen;
}

void InstallBeamBodyRenderers()
{
    RegisterObjectRenderer(QStringLiteral("ShowTieLuLiangTiMoBanOlines"), DrawBeamBodyTemplateOlines);
}
