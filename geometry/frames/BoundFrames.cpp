#include "frames/BoundFrames.h"

#include "canvas/Canvas.h"
#include "frames/OlinesFrames.h"
#include "kernel/CanvasDraw.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineOffset.h"
#include "kernel/LineTransform.h"
#include "kernel/TextObjects.h"
#include "lines/LineIntersections.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPoints.h"
#include "objects/GeoPrimitives.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "records/ObjectKinds.h"

#include <cmath>

namespace {

constexpr TColor kBlue = 0xFF0000;

TOLines CenteredText(const TUserDefPoint& p, const QString& text, double h)
{
    return CreateCenteredTextOlinesAtPoint(MeasuringCanvas(), p, text, 0, h);
}

void Append(TOLines& o, const TLine& line) { AppendLineToOlines(o, line); }

TLine Segment(const TUserDefPoint& a, const TUserDefPoint& b) { return GetLineFromTwoPoint(a, b); }

TLine MovedBy(const TLine& line, const TUserDefPoint& from, const TUserDefPoint& to)
{
    return MoveLineFromPointToPoint(line, from, to);
}

// Length of the outline's cut by a bounding-box edge (see the header).
double SideHeight(const TLine& edge, const TOLines& o)
{
    const TPointsSet cuts = GetLineOlinesIntersectionPoints(ExtendLine(edge, 100, 100), o);
    const qsizetype n = High(cuts);
    if (n == 2)
        return RoundToDigits(GetDistanceOfTwoPoint(cuts[1], cuts[2]), 4);
    if (n != 3 && n != 4)
        return 0;
    TPointsSet p;
    GetChainedPointsSet(cuts, p);
    const double h = n == 3 ? GetDistanceOfTwoPoint(p[1], p[2]) + GetDistanceOfTwoPoint(p[2], p[3])
                            : GetDistanceOfTwoPoint(p[1], p[2]) + GetDistanceOfTwoPoint(p[3], p[4]);
    return RoundToDigits(h, 4);
}

void AppendTextBoxSides(TOLines& frame, const TLine& first, const TLine& second)
{
    Append(frame, first);
    Append(frame, second);
    Append(frame, Segment(GetLineStartPoint(first), GetLineStartPoint(second)));
    Append(frame, Segment(GetLineEndPoint(first), GetLineEndPoint(second)));
    for (qsizetype i = 1; i < frame.size(); ++i) {
        frame[i].LineGroupUseType = kTextBoxKind;
        frame[i].LineColor = kBlue;
    }
}

// The four edges of a cell hanging from its top-left corner.
void AppendCellEdges(TOLines& o, const TUserDefPoint& c, double w, double h, bool allEdges)
{
    Append(o, Segment(c, {c.X + w, c.Y}));
    if (allEdges)
        Append(o, Segment({c.X, c.Y - h}, {c.X + w, c.Y - h}));
    Append(o, Segment(c, {c.X, c.Y - h}));
    if (allEdges)
        Append(o, Segment({c.X + w, c.Y}, {c.X + w, c.Y - h}));
}

} // namespace

// ---- measures and points -------------------------------------------------------------------

double GetOlinesHeight(const TOLines& o) { return GetLineLength(GetOlinesLeftLine(o)); }

double GetOlinesWidth(const TOLines& o) { return GetLineLength(GetOlinesTopLine(o)); }

double GetOlinesLinesLengthSum(const TOLines& o)
{
    double sum = 0;
    for (qsizetype i = 1; i < o.size(); ++i)
        sum += GetLineLength(o[i]);
    return sum;
}

TUserDefPoint GetOlinesSetTopLeftPoint(const TOLinesSet& s) { return GetLineStartPoint(GetOlinesSetTopLine(s)); }

TUserDefPoint GetOlinesRightMidPoint(const TOLines& o) { return GetLineMiddlePoint(GetOlinesRightLine(o)); }

TUserDefPoint GetOlinesTopLineEndPoint(const TOLines& o) { return GetLineEndPoint(GetOlinesTopLine(o)); }

TLine GetOlinesHorMiddleLine(const TOLines& o) { return GetOlinesCenterHorLine(o); }

TLine GetOlinesTopLineAtCenter(const TOLines& o)
{
    const TLine top = GetOlinesTopLine(o);
    return MovedBy(top, GetLineMiddlePoint(top), GetOlinesCenterPoint(o));
}

void GetOlinesLeftAndRightHeight(const TOLines& o, double& left, double& right)
{
    left = SideHeight(GetOlinesLeftLine(o), o);
    right = SideHeight(GetOlinesRightLine(o), o);
}

// ---- rectangles ---------------------------------------------------------------------------

TOLines CreateRectOlines(const TUserDefPoint& corner, double width, double height)
{
    const TUserDefPoint a = corner, b{corner.X + width, corner.Y}, c{corner.X + width, corner.Y + height},
                        d{corner.X, corner.Y + height};
    TOLines o;
    Append(o, Segment(a, b));
    Append(o, Segment(b, c));
    Append(o, Segment(c, d));
    Append(o, Segment(d, a));
    return o;
}

TOLines GetOlinesLimitRect(const TOLines& o)
{
    TOLines r;
    Append(r, GetOlinesLeftLine(o));
    Append(r, GetOlinesTopLine(o));
    Append(r, GetOlinesRightLine(o));
    Append(r, GetOlinesBottomLine(o));
    return r;
}

TOLines GetOlinesMarginFrame(const TOLines& o, double left, double top, double right, double bottom)
{
    // The left and right edges run upwards, the top and bottom ones to the
    // right: a positive offset goes to the left of each, so outwards for the
    // left and top edges.
    TOLines edges;
    AppendLineToOlinesKeepZero(edges, GetParallelLine(GetOlinesLeftLine(o), left));
    AppendLineToOlinesKeepZero(edges, GetParallelLine(GetOlinesRightLine(o), -right));
    AppendLineToOlinesKeepZero(edges, GetParallelLine(GetOlinesTopLine(o), top));
    AppendLineToOlinesKeepZero(edges, GetParallelLine(GetOlinesBottomLine(o), -bottom));
    return GetOlinesLimitRect(edges);
}

TOLines GetOlinesSetMarginFrame(const TOLinesSet& s, double left, double top, double right, double bottom)
{
    return GetOlinesMarginFrame(MergeOlinesSetToOlines(s), left, top, right, bottom);
}

TOLines GetOlinesEnlargedFrame(const TOLines& o, double extraWidth, double extraHeight)
{
    const double dw = extraWidth / 2, dh = extraHeight / 2;
    TOLines r;
    Append(r, MoveLineByOffset(ExtendLine(GetOlinesTopLine(o), dw, dw), 0, dh));
    Append(r, MoveLineByOffset(ExtendLine(GetOlinesBottomLine(o), dw, dw), 0, -dh));
    Append(r, MoveLineByOffset(ExtendLine(GetOlinesLeftLine(o), dh, dh), -dw, 0));
    Append(r, MoveLineByOffset(ExtendLine(GetOlinesRightLine(o), dh, dh), dw, 0));
    return r;
}

TOLines CreateGridOlinesOverOlines(const TUserDefPoint& reference, const TOLines& o, double columnSpacing,
                                   double rowSpacing, double extraWidth, double extraHeight)
{
    if (!(columnSpacing > 0) || !(rowSpacing > 0))
        throw TarvolaError(QStringLiteral("网格的行距和列距必须大于0！"));
    const TLine bottom = GetOlinesBottomLine(o), left = GetOlinesLeftLine(o);
    const int k = TruncToInt((GetLineLength(bottom) + extraWidth) / columnSpacing);
    const int m = TruncToInt((GetLineLength(left) + extraHeight) / rowSpacing) + 1;
    const double width = columnSpacing * (k + 1), height = rowSpacing * m;
    TOLines lines;
    const TLine column = ExtendLine(left, 1000, 1000);
    Append(lines, column);
    for (int i = 1; i <= k + 1; ++i)
        Append(lines, GetParallelLine(column, -columnSpacing * i));
    const TLine row = ExtendLine(bottom, 1000, 1000);
    Append(lines, row);
    for (int i = 1; i <= m; ++i)
        Append(lines, GetParallelLine(row, rowSpacing * i));
    TOLines grid = ClipLinesToRectOlines(lines, CreateRectOlines(reference, width, height));
    if (grid.size() > 1) {
        SetLineValue(grid[1], QStringLiteral("width="), width);
        SetLineValue(grid[1], QStringLiteral("height="), height);
        SetLineValue(grid[1], QStringLiteral("SegCountY="), m);
    }
    return grid;
}

// ---- marks and framed texts ---------------------------------------------------------------

TOLines CreateCrossMarkOlines(const TUserDefPoint& p, double size)
{
    TOLines o;
    for (const TUserDefPoint d :
         {TUserDefPoint{size, 0}, TUserDefPoint{-size, 0}, TUserDefPoint{0, size}, TUserDefPoint{0, -size}}) {
        TLine l = Segment(p, {p.X + d.X, p.Y + d.Y});
        SetLineValue(l, QStringLiteral("Cross="), 1);
        Append(o, l);
    }
    return o;
}

void CreateFramedTextOlines(const TUserDefPoint& p, const QString& text, double textHeight, TOLines& textObject,
                            TOLines& frame)
{
    textObject = CenteredText(p, text, textHeight);
    frame.clear();
    if (textObject.size() < 3)
        return;
    const double extend = ViewerLengthToUser(10), gap = ViewerLengthToUser(3);
    const TLine upper = GetParallelLine(ExtendLine(textObject[1], extend, extend), gap);
    const TLine lower = GetParallelLine(ExtendLine(textObject[2], extend, extend), -gap);
    AppendTextBoxSides(frame, upper, lower);
}

TOLines CreateTextBoxFrameOlines(const TUserDefPoint& p, const QString& text, double angle, double textHeight)
{
    const double length = textHeight * text.size() * 0.595;
    const TLine first = Segment(p, {p.X + length * std::cos(angle), p.Y + length * std::sin(angle)});
    TOLines frame;
    AppendTextBoxSides(frame, first, GetParallelLine(first, -1.58 * textHeight));
    return frame;
}

// ---- drawn tables -------------------------------------------------------------------------

TOLines CreateTableCellOlines(const TUserDefPoint& corner, const QString& text, bool allEdges, double cellWidth,
                              double cellHeight, double textHeight)
{
    TOLines o;
    AppendCellEdges(o, corner, cellWidth, cellHeight, allEdges);
    AppendOlinesToOlines(o, CenteredText({corner.X + cellWidth / 2, corner.Y - cellHeight / 2}, text, textHeight));
    return o;
}

TOLines CreateTwoTextCellOlines(const TUserDefPoint& corner, const QString& upper, const QString& lower,
                                double cellWidth, double cellHeight, double textHeight)
{
    TOLines o;
    AppendCellEdges(o, corner, cellWidth, cellHeight, true);
    const TUserDefPoint c{corner.X + cellWidth / 2, corner.Y - cellHeight / 2};
    AppendOlinesToOlines(o, CenteredText({c.X, c.Y + 0.525 * textHeight}, upper, textHeight));
    AppendOlinesToOlines(o, CenteredText({c.X, c.Y - 0.525 * textHeight}, lower, textHeight));
    return o;
}

TOLines CreateThreeTextCellOlines(const TUserDefPoint& corner, const QString& upper, const QString& middle,
                                  const QString& lower, double cellWidth, double cellHeight, double textHeight)
{
    TOLines o;
    AppendCellEdges(o, corner, cellWidth, cellHeight, true);
    const TUserDefPoint c{corner.X + cellWidth / 2, corner.Y - cellHeight / 2};
    AppendOlinesToOlines(o, CenteredText({c.X, c.Y + 1.05 * textHeight}, upper, textHeight));
    AppendOlinesToOlines(o, CenteredText(c, middle, textHeight));
    AppendOlinesToOlines(o, CenteredText({c.X, c.Y - 1.05 * textHeight}, lower, textHeight));
    return o;
}

TOLines CreateTableGridOlines(const TUserDefPoint& corner, const QList<double>& columnWidths,
                              const QList<double>& rowHeights, double textHeight, const QList<QStringList>& texts)
{
    // Running sums: x[j] is the left of column j, y[i] the top of row i.
    QList<double> x{corner.X}, y{corner.Y};
    for (double w : columnWidths)
        x.append(x.last() + w);
    for (double h : rowHeights)
        y.append(y.last() - h);
    TOLines o;
    for (double yi : y)
        Append(o, Segment({x.first(), yi}, {x.last(), yi}));
    for (double xj : x)
        Append(o, Segment({xj, y.first()}, {xj, y.last()}));
    for (qsizetype i = 0; i < rowHeights.size() && i < texts.size(); ++i)
        for (qsizetype j = 0; j < columnWidths.size() && j < texts[i].size(); ++j)
            AppendOlinesToOlines(o,
                                 CenteredText({(x[j] + x[j + 1]) / 2, (y[i] + y[i + 1]) / 2}, texts[i][j], textHeight));
    return o;
}

TOLines CreateTextRowTableOlines(const TUserDefPoint& corner, const QStringList& texts, double columnWidth,
                                 double rowHeight, double textHeight)
{
    return CreateTableGridOlines(corner, QList<double>(texts.size(), columnWidth), {rowHeight}, textHeight, {texts});
}
