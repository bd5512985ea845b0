#include "SelectionDisplay.h"
#include "records/ObjectKinds.h"

#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineOffset.h"
#include "kernel/LineTests.h"
#include "kernel/LineTransform.h"
#include "objects/GeoObjects.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "persist/OlinesStream.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "session/Session.h"

#include <QSet>

#include <cmath>

namespace {
bool isShown(const TLine& l) { return l.tag1 != 999 && !l.lsDeleted; }

void grip(QPainter& painter, const QPointF& p)
{
    const QPoint c(int(std::lround(p.x())), int(std::lround(p.y())));
    painter.drawRect(QRect(c.x() - 2, c.y() - 2, 5, 5));
}

// The kinds the move preview leaves out, added by the areas that own them.
struct TKindsLeftByMovePreview
{
    QSet<int> Kinds;
};

QSet<int>& KindsLeftByMovePreview() { return SessionSlot<TKindsLeftByMovePreview>().Kinds; }

bool notDrawnKind(int kind) { return KindsLeftByMovePreview().contains(kind); }

TOLines reversedOlines(const TOLines& o)
{
    TOLines r{o.isEmpty() ? TLine{} : o[0]};
    for (qsizetype i = o.size() - 1; i >= 1; --i)
        r.append(GetReverseLine(o[i]));
    return r;
}
} // namespace

void DrawLineOnScreen(QPainter& painter, IDrawingWindow& window, const TLine& line)
{
    if (std::abs(line.r) < 1e-6) {
        painter.drawLine(window.UserToScreen(line.ExtractPoint(0)), window.UserToScreen(line.ExtractPoint(1)));
        return;
    }
    const double length = GetLineLength(line);
    const int n = 64;
    QPolygonF poly;
    for (int k = 0; k <= n; ++k)
        poly << window.UserToScreen(GetPointOfLineAtLength(line, length * k / n));
    painter.drawPolyline(poly);
}

void ShowOlinesSelectedFlag(QPainter& painter, IDrawingWindow& window, const TDrawingModeFlags& modes, const TOLines& o,
                            bool compound)
{
    if (modes.isMoveObjectMode || modes.isCopyObjectMode || modes.isTrimObjectMode || modes.isExtendObjectMode)
        return;
    if (o.size() < 2 || !o[1].lsSelected)
        return;
    const TLine& first = o[1];
    const int kind = compound ? 0 : first.LineGroupUseType;
    const bool open = std::abs(first.r) < 1e-6 || !IsSamePoint(first.ExtractPoint(0), first.ExtractPoint(1));
    if (open &&
        (kind == kPolyLineKind || kind == kMultiIndicatorLineKind || kind == kTendonShapeKind || kind == kTendonKind)) {
        for (qsizetype i = 1; i < o.size(); ++i) {
            if (!isShown(o[i]))
                continue;
            grip(painter, window.UserToScreen(o[i].ExtractPoint(0)));
            grip(painter, window.UserToScreen(o[i].ExtractPoint(1)));
        }
        return;
    }
    const TOlinesLimit box = GetOlinesVisibleLimit(o);
    if (box.IsEmpty() || (box.MinX > 1e20 && box.MinY > 1e20))
        return;
    const double xs[3] = {box.MinX, (box.MinX + box.MaxX) / 2, box.MaxX};
    const double ys[3] = {box.MinY, (box.MinY + box.MaxY) / 2, box.MaxY};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (i != 1 || j != 1)
                grip(painter, window.UserToScreen({xs[i], ys[j]}));
}

void ShowSelectedObjectsFlag(QPainter& painter, IDrawingWindow& window, const TDrawingModeFlags& modes)
{
    painter.save();
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::black);
    const TOLinesSet selected = ExtractSelectedOlinesSetFromMylines();
    for (qsizetype i = 1; i < selected.size(); ++i) {
        const TOLines& o = selected[i];
        const bool compound = o.size() > 1 && RoundHalfEven(GetLineValue(o[1], QStringLiteral("GP="))) != 0;
        ShowOlinesSelectedFlag(painter, window, modes, o, compound);
    }
    painter.restore();
}

void showMouseDownPoints(QPainter& painter, IDrawingWindow& window, const TPointsSet& points, int count)
{
    if (count < 2)
        return;
    for (int i = 1; i < count && i + 1 < points.size(); ++i)
        painter.drawLine(window.UserToScreen(points[i]), window.UserToScreen(points[i + 1]));
}

void AddKindLeftByMovePreview(int kind) { KindsLeftByMovePreview().insert(kind); }

void RemoveKindLeftByMovePreview(int kind) { KindsLeftByMovePreview().remove(kind); }

void ShowAllSelectedObjects(QPainter* painter, IDrawingWindow& window, bool add, double dy, double dx)
{
    TLines& s = Mylines();
    ForEachLinesRun(s, [&](int first, int last) {
        if (!s.Lines[first].lsSelected || notDrawnKind(s.Lines[first].LineGroupUseType))
            return;
        for (int i = first; i <= last; ++i) {
            if (!isShown(s.Lines[i]))
                continue;
            const TLine moved = MoveLineByOffset(s.Lines[i], dx, dy);
            if (painter)
                DrawLineOnScreen(*painter, window, moved);
            if (add)
                s.Lines[i] = moved;
        }
    });
}

TLines GetRotatedSelectedObjects(const TLines& lines, const TUserDefPoint& po, double rotateAngle)
{
    TLines result = lines;
    for (int i = 1; i <= GetLinesLastIndex(result); ++i) {
        TLine& l = result.Lines[i];
        if (!l.lsSelected)
            continue;
        const TLine r = RotateLineAroundPoint(po, l, rotateAngle);
        l.Points[0] = r.Points[0];
        l.Points[1] = r.Points[1];
        l.po = r.po;
        l.r = r.r;
    }
    return result;
}

void ShowRotatedSelectedObjects(QPainter& painter, IDrawingWindow& window, double rotateAngle, const TUserDefPoint& po)
{
    const TLines& s = Mylines();
    for (int i = 1; i <= GetLinesLastIndex(s); ++i)
        if (s.Lines[i].lsSelected)
            DrawLineOnScreen(painter, window, RotateLineAroundPoint(po, s.Lines[i], rotateAngle));
}

void ShowMirroredObjects(QPainter& painter, IDrawingWindow& window, const TLine& mirrorLine)
{
    const TLines& s = Mylines();
    for (int i = 1; i <= GetLinesLastIndex(s); ++i)
        if (s.Lines[i].lsSelected)
            DrawLineOnScreen(painter, window, GetMirrorLine(s.Lines[i], mirrorLine));
}

bool CalculateMirrorSelectedObjects(TProjectManager& manager, const TLine& mirrorLine, bool orgObjectIsDeleted)
{
    const TPageStoreRollback keepPage;
    const TOLinesSet sources = ExtractSelectedOlinesSetFromMylines();
    TOLinesSet result{TOLines{}};
    QList<std::pair<qsizetype, qsizetype>> attachments; // (object, line) of lines whose stream is copied
    for (qsizetype k = 1; k < sources.size(); ++k) {
        const TOLines& src = sources[k];
        if (src.size() < 2)
            continue;
        TOLines m{src[0]};
        for (qsizetype i = 1; i < src.size(); ++i)
            m.append(GetMirrorLine(src[i], mirrorLine));
        const int kind = m[1].LineGroupUseType;
        if (kind == 95) {
            ShowMessageBox(
                QStringLiteral(
                    "节段对象不能镜像，请用节段对象对话框中的\"功能1\"页面中的镜像\"相对节段右节线对称\"功能"),
                MB_OK | MB_ICONWARNING);
            return false;
        }
        if (kind == 7649 || (kind >= 7653 && kind <= 7656) || kind == kChainBreakKind) {
            ShowMessageBox(QStringLiteral("选中的对象不能镜像，操作失败"), MB_OK | MB_ICONWARNING);
            return false;
        }
        if (kind == kTendonKind) {
            const TLine& s1 = src[1];
            const int typ = int(RoundHalfEven(GetLineValue(s1, QStringLiteral("TYP="))));
            if (typ >= 0 && typ <= 2) {
                m[1] = GetLineWithPropertyOf(m[1], s1);
            } else if (typ == 3) {
                // Left and right values change places; so do V2 and V8, the
                // pair of the two ends.
                const QList<std::pair<const char*, const char*>> pairs = {
                    {"LH1=", "RH1="}, {"LH2=", "RH2="}, {"LD1=", "RD1="}, {"LD2=", "RD2="},
                    {"V1=", "V5="},   {"V4=", "V6="},   {"V2=", "V8="}};
                for (const auto& [a, b] : pairs) {
                    const QString ka = QString::fromLatin1(a), kb = QString::fromLatin1(b);
                    SetLineValue(m[1], ka, GetLineValue(s1, kb));
                    SetLineValue(m[1], kb, GetLineValue(s1, ka));
                }
            }
            m = reversedOlines(m);
        }
        for (qsizetype i = 1; i < m.size(); ++i)
            if (m[i].LineGroupTag == kAttachmentLineTag)
                attachments.append({result.size(), i});
        result.append(m);
    }
    // Every refusal has been checked: now the copies get their own attachments.
    for (const auto& [obj, line] : attachments) {
        TLine& l = result[obj][line];
        QByteArray bytes;
        bool isPicture = false;
        if (manager.GetStreamOfLine(l, bytes, isPicture)) {
            l.tagD = 0;
            manager.AppendStreamToLine(l, &bytes, isPicture);
        }
    }
    if (orgObjectIsDeleted)
        for (qsizetype k = 1; k < sources.size(); ++k)
            if (sources[k].size() > 1)
                DeleteMylinesOlinesOfLine(sources[k][1]);
    AppendOlinesSetToMylines(result);
    return true;
}

void CalcuArcPo(IDrawingWindow& window, const QPointF& pt1, const QPointF& pt2, TUserDefPoint& centre, double& r,
                const QPointF& pt3)
{
    centre = {-1e8, -1e8};
    r = 0;
    const TUserDefPoint a = window.ScreenToUser(pt1), b = window.ScreenToUser(pt2), c = window.ScreenToUser(pt3);
    const double x1 = a.X, y1 = a.Y, x2 = b.X, y2 = b.Y, x3 = c.X, y3 = c.Y;
    if (std::abs(x3 - x1) < 1e-5 || std::abs(x2 - x1) < 1e-5)
        return;
    const double l = (y2 - y1) / (x2 - x1);
    const double m = (y3 - y1) / (x3 - x1);
    if (std::abs(l - m) < 1e-5)
        return;
    const double g = (x1 + x3) / 2 + m * (y1 + y3) / 2;
    const double p = (x1 + x2) / 2 + l * (y1 + y2) / 2;
    centre.Y = (p - g) / (l - m);
    centre.X = (l * g - m * p) / (l - m);
    r = GetDistanceOfTwoPoint(a, centre);
}

int ArcDirection(IDrawingWindow& window, const QPointF& pt1, const QPointF& pt2, const QPointF& pt3)
{
    TUserDefPoint c;
    double r;
    CalcuArcPo(window, pt1, pt2, c, r, pt3);
    return IsPointOnArcSweep(window.ScreenToUser(pt1), window.ScreenToUser(pt2), c, window.ScreenToUser(pt3)) ? 1 : -1;
}

void MyDrawArc(QPainter& painter, IDrawingWindow& window, const QPointF& pt1, const QPointF& pt3, const QPointF& pt2)
{
    TUserDefPoint c;
    double r;
    CalcuArcPo(window, pt1, pt2, c, r, pt3);
    if (c.X == -1e8)
        return;
    const bool ccw = ArcDirection(window, pt1, pt2, pt3) == 1;
    const TUserDefPoint s = window.ScreenToUser(ccw ? pt1 : pt3), e = window.ScreenToUser(ccw ? pt3 : pt1);
    TLine arc = GetLineFromTwoPoint(s, e);
    arc.po = c;
    arc.r = r;
    DrawLineOnScreen(painter, window, arc);
}
