#include "JwDrawTool.h"

#include "records/GEOUnit.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "records/NumberText.h"

#include <QVector>
#include <cmath>
#include <optional>

void TJwDrawTool::RequireAxis() const
{
    if (!m_axis)
        throw EAssertionFailed(QStringLiteral("FAxis=nil"));
}

void TJwDrawTool::SetLinePen(TJwCanvas* theCan, const TLine& aline)
{
    if (!theCan)
        return;
    theCan->Pen.Color = aline.LineColor;
    theCan->Pen.Style = aline.LineStyle;
    theCan->Pen.Width = aline.LineWidth == 0 ? 1 : aline.LineWidth;
}

void TJwDrawTool::SetLineBrush(TJwCanvas* theCan, const TLine& aline)
{
    if (!theCan)
        return;
    theCan->Brush.Color = aline.LineColor;
    theCan->Brush.Style = bsSolid;
}

TUserDefRect TJwDrawTool::CalculateGeneralLineLimit(const TLine& aline) { return TLineHelper::GetLimit(aline); }

TUserDefRect TJwDrawTool::CalculateGeneralOLinesLimit(const TOLines& olines)
{
    if (olines.size() < 2)
        return {};
    return TOlinesHelper::GetLimit(olines);
}

void TJwDrawTool::DrawLine(TJwCanvas* theCan, const TLine& aline)
{
    SetLinePen(theCan, aline);
    if (aline.IsArc())
        DrawArcLine(theCan, aline);
    else
        DrawStraightLine(theCan, aline);
}

void TJwDrawTool::DrawOlines(TJwCanvas* theCan, const TOLines& olines)
{
    if (m_canvas)
        m_canvas->BeginDraw();
    for (qsizetype k = 1; k < olines.size(); ++k)
        DrawLine(theCan, olines[k]);
    if (m_canvas)
        m_canvas->EndDraw();
}

void TJwDrawTool::DrawGeneralOlines(TJwCanvas* theCan, const TJwDrawObject& item, bool select)
{
    if (select)
        DrawSelectFlag(theCan, 1, item.Limit);
    DrawOlines(theCan, item.Data);
}

void TJwDrawTool::DrawStraightLine(TJwCanvas* theCan, const TLine& aline)
{
    TJwCanvas* can = Target(theCan);
    if (!can)
        return;
    RequireAxis();
    can->DrawJwLine(m_axis->GetViewerIntPoint(aline.ExtractPoint(0)), m_axis->GetViewerIntPoint(aline.ExtractPoint(1)));
}

void TJwDrawTool::DrawArcLine(TJwCanvas* theCan, const TLine& aline)
{
    RequireAxis();
    TJwCanvas* can = Target(theCan);
    if (!can)
        return;
    const int r = m_axis->GetViewerLengthInt(std::fabs(aline.r));
    if (r < 1)
        return;
    const QPoint p1 = m_axis->GetViewerIntPoint(aline.ExtractPoint(0));
    const QPoint p2 = m_axis->GetViewerIntPoint(aline.ExtractPoint(1));
    const QPoint c = m_axis->GetViewerIntPoint(aline.po);
    const TBrushStyle keep = can->Brush.Style;
    can->Brush.Style = bsClear;
    if (aline.IsCircle()) {
        can->Ellipse(c.x() - r, c.y() - r, c.x() + r, c.y() + r);
    } else if (r < 10) {
        can->DrawJwLine(p1, p2);
    } else if (p1 != p2) {
        // The canvas runs counter-clockwise on the screen: a positive radius
        // (clockwise in the world, y up) from the start, a negative one from the end.
        if (aline.r > 0)
            can->Arc(c.x() - r, c.y() - r, c.x() + r, c.y() + r, p1.x(), p1.y(), p2.x(), p2.y());
        else
            can->Arc(c.x() - r, c.y() - r, c.x() + r, c.y() + r, p2.x(), p2.y(), p1.x(), p1.y());
    }
    can->Brush.Style = keep;
}

double TJwDrawTool::GetTextRealWidth(TJwCanvas* theCan, const QString& text, double textH)
{
    if (!m_canvas || !m_axis || !theCan)
        return 0;
    theCan->Font.Height = 17;
    const int w = theCan->TextWidth(text);
    // The width at 17 pixels scaled to the text height: the same at any scale
    // (and defined at scale 0).
    return w * textH / 17.0;
}

double TJwDrawTool::GetTextRealWidth(const QString& text, double textH)
{
    return GetTextRealWidth(m_canvas, text, textH);
}

void TJwDrawTool::DrawTextLine(TJwCanvas* theCan, const TLine& aline)
{
    RequireAxis();
    TJwCanvas* can = Target(theCan);
    if (!can)
        return;
    double textH = GetDouble(aline.lineStr, QStringLiteral("TextH="), 0);
    if (textH == 0)
        textH = m_axis->GetUserLength(17.0);
    const int align = TruncToInt(GetDouble(aline.lineStr, QStringLiteral("TextAlign="), 2));
    const int vAlign = TruncToInt(GetDouble(aline.lineStr, QStringLiteral("TextVAlign="), 1));
    const int pixels = m_axis->GetViewerLengthInt(textH);
    if (pixels < 1)
        return;
    can->Font.Color = aline.LineColor;
    can->Font.Height = pixels;
    const double angle = TLineHelper::GetAngle(aline);
    can->Font.Orientation = int(std::trunc(angle * 180 / M_PI * 10));

    TLine work = aline;
    const double offset = GetDouble(aline.lineStr, QStringLiteral("textOffSet="), 0);
    if (!IsEqualZero(offset, 0.001))
        TLineHelper::OffsetParallel(work, offset);
    const double width = m_axis->GetUserLength(can->TextWidth(aline.pageName));
    if (align == 2)
        TLineHelper::ExtendToLength(work, width);
    else if (align == 3)
        TLineHelper::SetLengthAtEnd(work, width);
    if (vAlign == 2)
        TLineHelper::OffsetParallel(work, -textH / 2);
    else if (vAlign == 3)
        TLineHelper::OffsetParallel(work, -textH);

    const QPoint anchor = m_axis->GetViewerIntPoint(work.ExtractPoint(0));
    SetLinePen(can, aline);
    SetLineBrush(can, aline);
    can->Brush.Style = bsClear;
    can->TextOut(anchor.x(), anchor.y(), aline.pageName);
    can->Font.Orientation = 0;
}

void TJwDrawTool::DrawArrowLine(TJwCanvas* theCan, const TLine& aline)
{
    TJwCanvas* can = Target(theCan);
    const int type = TruncToInt(GetDouble(aline.lineStr, QStringLiteral("ArrowType="), 0));
    const bool fill = GetBoolean(aline.lineStr, QStringLiteral("IsArrowFill="), false);
    // Element 0 of the list is a placeholder.
    const TPointsSet pts = GetPoints(aline.lineStr, QStringLiteral("ArrowPts"));
    const qsizetype n = pts.size() - 1;
    DrawLine(theCan, aline);
    if (!can)
        return;
    SetLinePen(can, aline);
    SetLineBrush(can, aline);
    can->Brush.Style = fill ? bsSolid : bsClear;
    auto polygon = [&](int from) {
        QVector<QPoint> poly;
        for (int k = from; k < from + 3; ++k)
            poly.append(m_axis->GetViewerIntPoint(pts[k]));
        can->Polygon(poly);
    };
    if ((type == 0 || type == 1) && n == 3) {
        polygon(1);
    } else if (type == 2 && n == 6) {
        polygon(1);
        polygon(4);
    }
}

void TJwDrawTool::DrawFillPolygon(TJwCanvas* theCan, const TOLines& olines)
{
    TJwCanvas* can = Target(theCan);
    if (olines.size() < 2 || !can)
        return;
    RequireAxis();
    QVector<QPoint> poly;
    for (const TUserDefPoint& p : TOlinesHelper::GetEndPointsSet(olines))
        poly.append(m_axis->GetViewerIntPoint(p));
    can->Pen.Color = olines[1].LineColor;
    can->Brush.Color = olines[1].LineColor;
    can->Brush.Style = bsSolid;
    can->Polygon(poly);
}

namespace {
// Black grips of 5 x 5 pixels about the points; the brush colour is kept.
void Grips(TJwCanvas* can, const QList<QPoint>& points)
{
    const TColor keep = can->Brush.Color;
    can->Brush.Color = clBlack;
    can->Brush.Style = bsSolid;
    can->Pen.Color = clBlack;
    for (const QPoint& p : points)
        can->Rectangle(p.x() - 2, p.y() - 2, p.x() + 2, p.y() + 2);
    can->Brush.Color = keep;
}
} // namespace

void TJwDrawTool::DrawSelectFlag(TJwCanvas* theCan, int flag, const TUserDefRect& rect)
{
    TJwCanvas* can = Target(theCan);
    if (flag != 1 || !can)
        return;
    RequireAxis();
    const TUserDefPoint pts[] = {
        {rect.Left, rect.Top},
        TUserDefRectHelper::GetTopMiddlePoint(rect),
        {rect.Right, rect.Top},
        TUserDefRectHelper::GetLeftMiddlePoint(rect),
        TUserDefRectHelper::GetRightMiddlePoint(rect),
        {rect.Left, rect.Bottom},
        TUserDefRectHelper::GetBottomMiddlePoint(rect),
        {rect.Right, rect.Bottom},
    };
    QList<QPoint> pixels;
    for (const TUserDefPoint& p : pts)
        pixels.append(m_axis->GetViewerIntPoint(p));
    Grips(can, pixels);
}

void TJwDrawTool::DrawSelectFlag(TJwCanvas* theCan, int flag, const TLine& line)
{
    TJwCanvas* can = Target(theCan);
    if (flag != 1 || !can)
        return;
    if (line.IsArc()) {
        DrawSelectFlag(can, flag, TLineHelper::GetLimit(line));
        return;
    }
    RequireAxis();
    Grips(can, {m_axis->GetViewerIntPoint(line.ExtractPoint(0)), m_axis->GetViewerIntPoint(line.ExtractPoint(1))});
}

void TJwDrawTool::DrawMarkFlag(TJwCanvas* theCan, int flag, TColor flagColor, const TUserDefPoint& flagBasePt,
                               const QString& args)
{
    Q_UNUSED(args);
    TJwCanvas* can = Target(theCan);
    if (flag != 1 || !can)
        return;
    const int x = int(std::trunc(flagBasePt.X));
    const int y = int(std::trunc(flagBasePt.Y));
    can->Pen.Color = flagColor;
    can->Pen.Width = 2;
    can->Pen.Style = psSolid;
    can->Brush.Color = flagColor;
    can->Brush.Style = bsSolid;
    can->DrawJwLine({x - 10, y}, {x + 10, y});
    can->DrawJwLine({x, y}, {x, y - 25});
    can->Polygon({QPoint(x, y - 25), QPoint(x, y - 45), QPoint(x + 20, y - 35)});
}

bool TJwDrawTool::PickOlines(const TUserDefPoint& aPoint, int exp, const TJwDrawObject& item)
{
    if (!m_axis)
        return false;
    const double l = m_axis->GetUserLength(exp);
    const TUserDefRect square = TUserDefRect::Create(TUserDefPoint(aPoint.X - l / 2, aPoint.Y - l / 2), l, l);
    if (!square.IntersectsWith(item.Limit))
        return false;
    const TLine k = TLineHelper::GetCircleLine(aPoint, l);
    for (qsizetype i = 1; i < item.Data.size(); ++i) {
        const TLine& line = item.Data[i];
        if (!TLineHelper::GetIntersectPoints(line, k).isEmpty())
            return true;
        // A line that does not cross the tolerance circle lies wholly inside
        // or wholly outside it; inside (a short line under the cursor) is a hit.
        if (line.ExtractPoint(0).LineL(aPoint) < l)
            return true;
    }
    return false;
}

bool TJwDrawTool::PickOlines(const TUserDefRect& aRect, bool crossingMode, const TJwDrawObject& item)
{
    if (!crossingMode)
        return aRect.contains(item.Limit);
    if (!aRect.IntersectsWith(item.Limit))
        return false;
    if (aRect.contains(item.Limit))
        return true;
    for (qsizetype i = 1; i < item.Data.size(); ++i)
        if (!TLineHelper::GetIntersectPointsWithRect(item.Data[i], aRect).isEmpty())
            return true;
    return false;
}

namespace TJwDrawToolManager {
namespace {
struct TJwDrawToolClassRec
{
    TJwDrawToolClass JwDrawToolClass;
    bool Default = false;
};
std::optional<QList<TJwDrawToolClassRec>>& List()
{
    static std::optional<QList<TJwDrawToolClassRec>> list;
    return list;
}
TJwDrawToolClass& Chosen()
{
    static TJwDrawToolClass chosen;
    return chosen;
}
} // namespace

void RegisterJwDrawTool(const TJwDrawToolClass& jwDrawToolClass, bool aDefault)
{
    if (!List())
        List().emplace();
    List()->append({jwDrawToolClass, aDefault});
}

TJwDrawToolClass GetDefaultDrawToolClass()
{
    if (Chosen())
        return Chosen();
    if (!List())
        RegisterJwDrawTool([] { return std::make_shared<TJwDrawTool>(); }, true);
    if (List()->isEmpty())
        throw TarvolaError(QStringLiteral("No JwDrawTool implementation found"));
    TJwDrawToolClass pick = List()->first().JwDrawToolClass;
    for (const TJwDrawToolClassRec& r : *List())
        if (r.Default) {
            pick = r.JwDrawToolClass;
            break;
        }
    Chosen() = pick;
    return pick;
}

void UnInitialize()
{
    List().reset();
    Chosen() = nullptr;
}
} // namespace TJwDrawToolManager
