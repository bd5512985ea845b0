#include "TraverseRenderer.h"

#include "kernel/AngleText.h"
#include "kernel/CanvasDraw.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/PointMarks.h"
#include "kernel/TextDraw.h"
#include "objects/GeoPrimitives.h"
#include "plot/PlotLine.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"

#include <cmath>

namespace {

TUserDefPoint PointAlong(const TLine& leg, double distance)
{
    const TUserDefPoint a = leg.ExtractPoint(0), b = leg.ExtractPoint(1);
    const double length = std::hypot(b.X - a.X, b.Y - a.Y);
    if (length <= 0)
        return a;
    return {a.X + (b.X - a.X) * distance / length, a.Y + (b.Y - a.Y) * distance / length};
}

// The turning angle between leg k and leg k + 1 at their common station.
void DrawTurningAngle(TCanvas& canvas, const TLine& legK, const TLine& legNext, bool otherSide)
{
    const TUserDefPoint vertex = legNext.ExtractPoint(0);
    const TLine back = GetReverseLine(legK); // both legs start at the vertex
    const double d = ViewerLengthToUser(20);
    TUserDefPoint first = PointAlong(back, d), second = PointAlong(legNext, d);
    double v = (GetLineAngle(back) - GetLineAngle(legNext)) / 2;
    if (otherSide) {
        std::swap(first, second);
        v = -v;
    }
    if (v < 0)
        v += kPi;
    const TUserDefPoint middle = RotatePointAroundPoint(second, vertex, v);
    TLine arc = GetArcOfThreePoints(first, middle, second);
    SetLineValue(arc, QStringLiteral("angle="), 2 * v);
    arc.lsSelected = true;
    DrawAngleDimension(canvas, arc);
    DrawArcOnCanvas(canvas, arc);
}
} // namespace

void DrawTraverseAdjustmentOlines(TCanvas& canvas, const TOLines& olines)
{
    if (olines.size() < 2)
        return;
    const TLine& head = olines[1];
    const bool azimuths = RoundHalfEven(GetLineValue(head, QStringLiteral("B3="))) == 1;
    const bool lengths = GetLineValue(head, QStringLiteral("B1=")) == 1;
    double g = 0;
    for (qsizetype i = 1; i < olines.size(); ++i) {
        const TLine& leg = olines[i];
        // Station symbols (full circles) carry no label.
        if (!leg.IsCircle()) {
            QString label;
            if (azimuths) {
                const double a = GetLineAngle(leg);
                label = QStringLiteral("α=") + RadianToDmsStr(a <= kPi / 2 ? kPi / 2 - a : 5 * kPi / 2 - a);
                g = RoundToDigits(GetLineLength(leg), 3);
            }
            if (lengths) {
                g = RoundToDigits(GetLineLength(leg), 3);
                label += FloatToStr(g);
            }
            if (g > 10 && !label.isEmpty())
                DrawTextAlongLine(canvas, leg, label);
        }
        PlotLine(canvas, leg);
    }
    if (GetLineValue(head, QStringLiteral("B2=")) == 1) {
        const int n = TruncToInt(GetLineValue(head, QStringLiteral("MeasureAngN=")));
        const bool otherSide = GetLineValue(head, QStringLiteral("Rot=")) != 0;
        for (int k = 1; k < n && k + 1 < olines.size(); ++k)
            if (!olines[k].IsCircle() && !olines[k + 1].IsCircle())
                DrawTurningAngle(canvas, olines[k], olines[k + 1], otherSide);
    }
}
