#include "drawings/SpatialDrawings.h"

#include "kernel/CanvasDraw.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineTransform.h"
#include "kernel/TextDraw.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "plot/PlotLine.h"
#include "project/ProjectManagerEx.h"
#include "tables/OlinesTables.h"
#include "tables/StringGridData.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr TColor kLime = 0x00FF00;

double Px(double pixels) { return ViewerLengthToUser(pixels); }

// p moved by (dx, dy) pixels: dx to the right, dy up.
TUserDefPoint Moved(const TUserDefPoint& p, double dx, double dy) { return {p.X + Px(dx), p.Y + Px(dy)}; }

double V(const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)); }
int I(const TLine& l, const char* key) { return int(std::lround(V(l, key))); }

void FontSize(TCanvas& canvas, int points) { canvas.Font.Height = -int(std::lround(points * 96.0 / 72.0)); }

void Text(TCanvas& canvas, const TUserDefPoint& p, const QString& text, TColor color = clBlack)
{
    canvas.Font.Color = color;
    DrawTextAndAddToCad(true, canvas, p, text);
}

void Arrow(TCanvas& canvas, const TUserDefPoint& a, const TUserDefPoint& b, TColor color)
{
    TLine l = GetLineFromTwoPoint(a, b);
    l.LineColor = color;
    canvas.Pen.Color = color;
    DrawLineOnCanvas(canvas, l);
    DrawArrowHeadOnCanvas(canvas, l);
}

void Plain(TCanvas& canvas, const TUserDefPoint& a, const TUserDefPoint& b, TColor color)
{
    TLine l = GetLineFromTwoPoint(a, b);
    l.LineColor = color;
    canvas.Pen.Color = color;
    DrawLineOnCanvas(canvas, l);
}

// Red cross through e, 50 pixels each way, heads at the right and top ends.
void Cross(TCanvas& canvas, const TUserDefPoint& e)
{
    Arrow(canvas, Moved(e, -50, 0), Moved(e, 50, 0), clRed);
    Arrow(canvas, Moved(e, 0, -50), Moved(e, 0, 50), clRed);
}

void RotationArc(TCanvas& canvas, const TUserDefPoint& a, const TUserDefPoint& b, const TUserDefPoint& c, TColor color)
{
    TLine arc = GetArcOfThreePoints(a, b, c);
    arc.LineColor = color;
    canvas.Pen.Color = color;
    DrawArcOnCanvas(canvas, arc);
    DrawArrowHeadOnCanvas(canvas, arc);
}

QString Xyz(double x, double y, double z, const QString& sep)
{
    return QStringLiteral("(") + FloatToStr(x) + sep + FloatToStr(y) + sep + FloatToStr(z) + QStringLiteral(")");
}

// Rows of the hidden data table 1 (three cells each); an object of one
// line counts one row of empty cells.
QList<QStringList> TableRows(const TOLines& o)
{
    TStringGridData grid(4, 2);
    LoadStringGridFromOlines(o, grid, 1);
    QList<QStringList> rows;
    if (o.size() > 2)
        for (int r = 1; r < grid.RowCount(); ++r)
            rows << QStringList{grid.Cells(1, r), grid.Cells(2, r), grid.Cells(3, r)};
    if (rows.isEmpty())
        rows << QStringList{QString(), QString(), QString()};
    return rows;
}

QString Name(const TOLines& o) { return o.size() > 1 ? GetLineAngleBracketText(o[1]) : QString(); }

} // namespace

void Draw3DRestraintAndLoadOlines(TCanvas& canvas, const TOLines& olines)
{
    if (olines.size() < 2)
        return;
    const TCanvasStateGuard keep(canvas);
    FontSize(canvas, 11);
    const TLine& first = olines[1];
    const int gt = I(first, "GT=");
    const TColor color = gt == 0 || gt == 8 ? clRed : clBlue;
    Arrow(canvas, GetLineStartPoint(first), GetLineEndPoint(first), color);
    if (I(first, "CHK=") != 1) {
        const TUserDefPoint e = GetLineEndPoint(first);
        TUserDefPoint anchor = Moved(GetLineStartPoint(first), -20, 0);
        const QList<QStringList> rows = TableRows(olines);
        auto writeRows = [&] {
            for (const QStringList& r : rows) {
                Text(canvas, anchor, QStringLiteral("Z,X,Y:") + r.join(QLatin1Char(',')));
                anchor = Moved(anchor, 0, 16);
            }
        };
        const double x = V(first, "X="), y = V(first, "Y="), z = V(first, "Z=");
        if (gt <= 3) {
            writeRows();
            Text(canvas, e,
                 QStringLiteral("(") + FloatToStr(RoundToDigits(e.X, 3)) + QStringLiteral(" ,") +
                     FloatToStr(RoundToDigits(e.Y, 3)) + QStringLiteral(" ,0)"));
            Cross(canvas, e);
            Text(canvas, Moved(e, 0, 50), QStringLiteral(" Y"));
            Text(canvas, Moved(e, 50, 20), QStringLiteral(" X"));
            if (gt == 1) {
                Plain(canvas, Moved(e, 0, -50), Moved(e, 0, 50), color);
                RotationArc(canvas, Moved(e, -33.3, 0), Moved(e, 0, -16.7), Moved(e, 33.3, 0), color);
            } else if (gt == 2) {
                Plain(canvas, Moved(e, -50, 0), Moved(e, 50, 0), color);
                RotationArc(canvas, Moved(e, 0, 33.3), Moved(e, -16.7, 0), Moved(e, 0, -33.3), color);
            }
        } else if (gt == 8) {
            Text(canvas, GetLineStartPoint(first),
                 Name(olines) + QStringLiteral("(X,Y,Z:") + FloatToStr(x) + QStringLiteral(",") + FloatToStr(y) +
                     QStringLiteral(",") + FloatToStr(z) + QStringLiteral(")"));
            const int kwp = I(first, "KWP=");
            if (kwp == 0) {
                TLine c = CreateCircleLine(GetLineStartPoint(first), Px(5));
                c.LineColor = color;
                DrawArcOnCanvas(canvas, c);
            } else if (kwp == 1) {
                Text(canvas, GetLineMiddlePoint(first), QStringLiteral("X向"));
            } else if (kwp == 2) {
                Text(canvas, GetLineMiddlePoint(first), QStringLiteral("PM"));
            }
        } else if (gt == 7) {
            const int coord = I(first, "coord=");
            Cross(canvas, e);
            if (coord == 0) {
                Text(canvas, Moved(e, 0, 50), QStringLiteral(" X"));
                Text(canvas, Moved(e, 50, 0), QStringLiteral(" Y"));
            } else if (coord == 1) {
                Text(canvas, Moved(e, 0, 50), QStringLiteral(" Y"));
                Text(canvas, Moved(e, 50, 0), QStringLiteral(" Z"));
            } else {
                // The plane ZX takes the drawing's up as Z.
                Text(canvas, Moved(e, 50, 0), QStringLiteral(" X"));
                Text(canvas, Moved(e, 0, 50), QStringLiteral(" Z"));
            }
        }
        if (gt > 3) {
            writeRows();
            Text(canvas, e, Xyz(x, y, z, QStringLiteral(",")));
        }
        if (gt == 4 || gt == 5) {
            Arrow(canvas, e, Moved(e, 50, 0), color);
            Arrow(canvas, e, Moved(e, 0, 50), color);
            Arrow(canvas, e, Moved(e, -50, -50), color);
            static const char* const kLabels[3][3] = {{" X", " Y", " Z"}, {" Z", " Y", " X"}, {" Z", " X", " Y"}};
            const int c = std::clamp(I(first, "COORD="), 0, 2);
            Text(canvas, Moved(e, 50, 0), QString::fromLatin1(kLabels[c][0]));
            Text(canvas, Moved(e, 4, 50), QString::fromLatin1(kLabels[c][1]));
            Text(canvas, Moved(e, -50, -50), QString::fromLatin1(kLabels[c][2]));
            Text(canvas, Moved(GetLineStartPoint(first), 0, -15),
                 gt == 4 ? QStringLiteral("约束与荷载") : QStringLiteral(" 三维荷载"));
        }
    }
}

QStringList NodeLoadLabelRows(const TLine& first)
{
    static const char* const kPrefix[] = {"YB:", "WC:", "FT:"};
    const int wc = I(first, "WC=");
    QString forces = QString::fromLatin1(kPrefix[wc >= 0 && wc <= 2 ? wc : 0]);
    QString moments(7, QLatin1Char(' '));
    static const char* const kNames[] = {" Px=", " Py=", " Pz=", " Mx=", " My=", " Mz="};
    for (int i = 0; i < 6; ++i) {
        const double v = V(first, QStringLiteral("p%1=").arg(i + 1).toLatin1().constData());
        if (std::abs(v) > 0.001)
            (i < 3 ? forces : moments) += QString::fromLatin1(kNames[i]) + FloatToStr(v) + QStringLiteral(" ;");
    }
    return {forces, moments};
}

void Draw3DNodeRestraintOlines(TCanvas& canvas, const TOLines& olines)
{
    if (olines.size() < 2)
        return;
    const TCanvasStateGuard keep(canvas);
    FontSize(canvas, 10);
    const TLine& first = olines[1];
    if (I(first, "TYP=") != 1) {
        if (olines.size() >= 8) {
            const TUserDefPoint p = GetLineEndPoint(olines[7]);
            for (int i = 1; i <= 6; ++i) {
                const bool fixed = V(first, QStringLiteral("d%1=").arg(i).toLatin1().constData()) != 0;
                const TColor fill = fixed ? kLime : clWhite;
                canvas.Brush.Color = fill;
                canvas.Pen.Color = fill;
                const TUserDefPoint a = GetLineStartPoint(olines[i]), b = GetLineEndPoint(olines[i]);
                DrawFilledPolygon(canvas, {TUserDefPoint{}, b, p, a, b}, false);
                Plain(canvas, b, p, clRed);
                Plain(canvas, p, a, clRed);
                Plain(canvas, a, b, clRed);
            }
        }
        canvas.Font.Color = clBlack;
        DrawTextAlongLine(canvas, MoveLineByOffset(GetOlinesBottomLine(olines), 0, -Px(16)), Name(olines));
    } else {
        const TUserDefPoint q = GetLineEndPoint(first);
        TLine c = CreateCircleLine(q, Px(6));
        c.LineColor = clBlue;
        canvas.Pen.Color = clBlue;
        DrawArcOnCanvas(canvas, c);
        const QStringList rows = NodeLoadLabelRows(first);
        const TUserDefPoint anchor = Moved(q, -10, 20);
        TLine* active = nullptr;
        if (TWindowData* w = ProjectManager().GetActiveWindowData())
            active = &w->Line12;
        if (!active || std::lround(GetLineValue(*active, QStringLiteral("SH="))) != 1) {
            Text(canvas, anchor, rows[0].left(3));
        } else {
            Text(canvas, Moved(anchor, -30, 22), rows[0]);
            Text(canvas, Moved(anchor, -30, 8), rows[1]);
        }
        TLine reversed = GetLineFromTwoPoint(q, GetLineStartPoint(first));
        reversed.LineColor = first.LineColor;
        canvas.Pen.Color = first.LineColor;
        DrawArrowLineOnCanvas(canvas, reversed);
    }
}

void DrawOlinesWithNameLabel(TCanvas& canvas, const TOLines& olines)
{
    if (olines.size() < 2)
        return;
    if (I(olines[1], "NM=") == 1)
        DrawTextAlongLine(canvas, olines[1], Name(olines));
    for (qsizetype i = 1; i < olines.size(); ++i)
        PlotLine(canvas, olines[i]);
}

void DrawOlinesWithName(TCanvas& canvas, const TOLines& olines)
{
    if (olines.size() < 2)
        return;
    DrawTextAlongLine(canvas, GetOlinesTopLine(olines), Name(olines));
    for (qsizetype i = 1; i < olines.size(); ++i)
        PlotLine(canvas, olines[i]);
}
