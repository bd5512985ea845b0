#include "EditActions.h"
#include "records/ObjectKinds.h"

#include "ClipboardCommands.h"
#include "RibbonRegisterCommand.h"
#include "UIRibbonCommandManger.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineTests.h"
#include "kernel/LineTransform.h"
#include "kernel/ViewTransform.h"
#include "mainwindow/SelectionDisplay.h"
#include "edit/SelectionCopyMove.h"
#include "edit/TrimArray.h"
#include "lines/LineIntersections.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/GEOUnit.h"
#include "records/PropertyText.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kSame = 1e-4;

bool samePoint(const TUserDefPoint& a, const TUserDefPoint& b) { return GetDistanceOfTwoPoint(a, b) < kSame; }

void appendUnique(TPointsSet& points, const TUserDefPoint& p)
{
    for (qsizetype i = 1; i < points.size(); ++i)
        if (samePoint(points[i], p))
            return;
    points.append(p);
}

// The object holding store line `index` with that line replaced by `pieces`.
void ReplaceLineInItsObject(int index, const TOLines& pieces)
{
    const TLine old = GetMylinesLine(index);
    const int group = old.LineGroupXh;
    const int first = GetMylinesGroupFirstIndex(group), last = GetMylinesGroupLastIndex(group);
    TOLines o{TLine{}};
    for (int i = first; i <= last; ++i) {
        if (i == index)
            for (qsizetype k = 1; k < pieces.size(); ++k)
                o.append(pieces[k]);
        else
            o.append(GetMylinesLine(i));
    }
    ReplaceMylinesOlinesOfLine(GetMylinesLine(first), o);
}
} // namespace

// ---- selection helpers ------------------------------------------------------------------

bool TEditActions::isThereAreObjectSelected() { return GetSelectedLinesCount() > 0; }

int TEditActions::GetSelectedOlinesNumber() { return GetSelectedOlinesCount(); }

// ---- modes ----------------------------------------------------------------------------------

void TEditActions::StartSelectionMode(bool& flag, bool alwaysPick)
{
    S.Modes.ResetDrawingModes();
    flag = true;
    S.Modes.MouseDownPoints.clear();
    S.Modes.MouseDownCount = alwaysPick || !isThereAreObjectSelected() ? -100 : 0;
}

void TEditActions::StartZoomWindowMode()
{
    S.Modes.ResetDrawingModes();
    S.Modes.Modes.isZoomWindowMode = true;
}
void TEditActions::StartMoveMode() { StartSelectionMode(S.Modes.Modes.isMoveObjectMode, false); }
void TEditActions::StartCopyMode() { StartSelectionMode(S.Modes.Modes.isCopyObjectMode, false); }
void TEditActions::StartRotateMode() { StartSelectionMode(S.Modes.Modes.isRotateObjectMode, false); }
void TEditActions::StartMirrorMode() { StartSelectionMode(S.Modes.Modes.isMirrorObjectMode, false); }
void TEditActions::StartTrimMode() { StartSelectionMode(S.Modes.Modes.isTrimObjectMode, true); }
void TEditActions::StartExtendMode() { StartSelectionMode(S.Modes.Modes.isExtendObjectMode, true); }

void TEditActions::StartControlStakeMode()
{
    S.Modes.ResetDrawingModesAndSelection();
    S.Modes.Modes.isControlStakeMode = true;
}

void TEditActions::CreateControlStakeEditMouseDown(const TUserDefPoint& u)
{
    const auto& symbol = S.Modes.Forms.ControlStakeSymbol;
    if (!symbol)
        return;
    TWindowData* w = S.Manager.GetActiveWindowData();
    if (w)
        w->jrSize = S.Window.PixelsToUserLength(8);
    TOLines stake = symbol(u, 0.2);
    if (stake.size() < 2)
        return;
    SetLineValue(stake[1], QStringLiteral("ShowName="), 1);
    AppendOlinesToMylines(stake);
    if (w)
        w->isCenterPointSnaped = true;
    S.Window.Redraw();
}

void TEditActions::AfterZoom(double fontPixels, double arrowPixels, double jrPixels)
{
    if (TWindowData* w = S.Manager.GetActiveWindowData()) {
        w->fontSize = S.Window.PixelsToUserLength(fontPixels);
        w->arrowSize = S.Window.PixelsToUserLength(arrowPixels);
        w->jrSize = S.Window.PixelsToUserLength(jrPixels);
    }
    S.Window.Redraw();
}

void TEditActions::ZoomInCommand()
{
    S.Modes.Modes.isPanMode = false;
    TWindowData* w = S.Manager.GetActiveWindowData();
    if (!w)
        return;
    TViewTransform v(w->Line24);
    if (v.Scale() < 1e-4) {
        S.Window.SetStatusText(QStringLiteral("图形已经无法缩放"));
        return;
    }
    const TUserDefPoint p = v.GetUserPoint({v.Width() / 2.0, v.Height() / 2.0});
    const double s = v.Scale() * 0.9;
    v.SetView(p.X - v.Width() / 2.0 * s, p.Y - v.Height() / 2.0 * s, s);
    v.UpdateVisibleCorner();
    S.Window.Redraw();
}

void TEditActions::ZoomOutCommand()
{
    S.Modes.Modes.isPanMode = false;
    S.Modes.Modes.isDynamicZoomMode = false;
    TWindowData* w = S.Manager.GetActiveWindowData();
    if (!w)
        return;
    TViewTransform v(w->Line24);
    const TUserDefPoint p = v.GetUserPoint({v.Width() / 2.0, v.Height() / 2.0});
    const double s = v.Scale() * 1.1;
    v.SetView(p.X - v.Width() / 2.0 * s, p.Y - v.Height() / 2.0 * s, s);
    v.UpdateVisibleCorner();
    S.Window.Redraw();
}

void TEditActions::ZoomWindowProcessing(const QPointF& second)
{
    TWindowData* w = S.Manager.GetActiveWindowData();
    if (!w || S.Modes.AnchorPoints.isEmpty())
        return;
    TViewTransform v(w->Line24);
    const QPointF a = S.Modes.AnchorPoints.first();
    const double x1 = std::min(a.x(), second.x()), x2 = std::max(a.x(), second.x());
    const double y1 = std::min(a.y(), second.y()), y2 = std::max(a.y(), second.y());
    const double W = v.Width(), H = v.Height();
    if (x1 != x2 && y1 != y2) {
        const double rx = W / (x2 - x1), ry = std::abs(H / (y1 - y2));
        const bool heightBound = rx > ry;
        const QPointF anchor = heightBound ? QPointF((x1 + x2) / 2, y2) : QPointF(x1, (y1 + y2) / 2);
        const TUserDefPoint u = v.GetUserPoint(anchor);
        double s = v.Scale() / std::min(rx, ry);
        double x0 = u.X, y0 = u.Y;
        if (heightBound)
            x0 -= s * W / 2;
        else
            y0 -= s * H / 2;
        v.SetView(x0, y0, s);
        v.UpdateVisibleCorner();
    }
    AfterZoom(17, 6, 5);
    S.Modes.AnchorPoints.clear();
}

// ---- mouse ------------------------------------------------------------------------------------

void TEditActions::Collect(const TUserDefPoint& u)
{
    TPointsSet& p = Points();
    if (p.isEmpty())
        p.append(TUserDefPoint());
    S.Modes.MouseDownCount = std::max(S.Modes.MouseDownCount, 0) + 1;
    while (p.size() <= S.Modes.MouseDownCount)
        p.append(TUserDefPoint());
    p[S.Modes.MouseDownCount] = u;
}

bool TEditActions::PickPhaseClick(const QPointF& pos)
{
    const int hit = S.Window.MouseOnLine(pos);
    TLines& s = Mylines();
    if (hit < 1 || hit > GetLinesLastIndex(s))
        return true;
    const int group = s.Lines[hit].LineGroupXh;
    for (int i = GetMylinesGroupFirstIndex(group); i >= 1 && i <= GetMylinesGroupLastIndex(group); ++i)
        s.Lines[i].lsSelected = s.Lines[i].ControlValue != -1;
    S.Modes.SelectedOlinesSet = ExtractSelectedOlinesSetFromMylines();
    S.Window.Redraw();
    return true;
}

bool TEditActions::MouseDown(TMouseButton button, TShiftState shift, const QPointF& pos)
{
    TDrawingModeFlags& m = S.Modes.Modes;
    if (m.isControlStakeMode) {
        if (button == TMouseButton::mbLeft && shift == ssLeft) {
            const TUserDefPoint u = S.Window.SnapPoint(pos, 1.0);
            if (!std::isnan(u.X) && !std::isnan(u.Y))
                CreateControlStakeEditMouseDown(u);
        }
        return true;
    }
    const bool selectionMode = m.isMoveObjectMode || m.isCopyObjectMode || m.isRotateObjectMode ||
                               m.isMirrorObjectMode || m.isTrimObjectMode || m.isExtendObjectMode;
    if (!selectionMode && !m.isZoomWindowMode && !m.isPolyLineEditMode)
        return false;
    const TUserDefPoint u = S.Window.SnapPoint(pos, 1.0);
    if (std::isnan(u.X) || std::isnan(u.Y))
        return true;
    if (m.isPolyLineEditMode) {
        if (button == TMouseButton::mbLeft)
            PolyLineEditMouseDown(u, pos);
        return true;
    }
    if (m.isZoomWindowMode) {
        if (button != TMouseButton::mbLeft)
            return true;
        S.Modes.AnchorPoints.append(pos);
        if (S.Modes.AnchorPoints.size() >= 2)
            ZoomWindowProcessing(S.Modes.AnchorPoints[1]);
        return true;
    }
    if (S.Modes.MouseDownCount == -100) {
        if ((m.isTrimObjectMode || m.isExtendObjectMode) && button == TMouseButton::mbRight) {
            S.Modes.MouseDownCount = 0;
            S.Modes.FIsCanPopup = false;
            return true;
        }
        return button == TMouseButton::mbLeft ? PickPhaseClick(pos) : true;
    }
    if (button != TMouseButton::mbLeft)
        return true;
    if (m.isTrimObjectMode || m.isExtendObjectMode) {
        const int hit = S.Window.MouseOnLine(pos);
        if (hit >= 1 && hit <= GetMylinesLineCount() && GetMylinesLine(hit).lsSelected) {
            if (m.isTrimObjectMode)
                TrimSelectedLine(hit, u);
            else
                ExtendSelectedLine(hit, u);
        }
        S.Modes.MouseDownPoints.clear();
        S.Window.Redraw();
        return true;
    }
    if (m.isCopyObjectMode) {
        if (S.Modes.MouseDownCount >= 1 && shift != ssLeft)
            return true;
        Collect(u);
        if (S.Modes.MouseDownCount >= 2) {
            const TUserDefPoint base = Points()[1];
            CopySelectedOlinesInMylines(base, u);
            S.Window.Redraw();
        }
        return true;
    }
    Collect(u);
    if (S.Modes.MouseDownCount < 2)
        return true;
    const TUserDefPoint p1 = Points()[1], p2 = Points()[2];
    if (m.isMoveObjectMode) {
        MoveSelectedLinesOfLines(p1, p2, Mylines());
        RefreshMylinesExtent();
    } else if (m.isMirrorObjectMode) {
        TLine axis = GetLineFromTwoPoint(p1, p2);
        axis.lsDeleted = false;
        if (!MirrorDialog || MirrorDialog(axis))
            CalculateMirrorSelectedObjects(S.Manager, axis, axis.lsDeleted);
    } else if (m.isRotateObjectMode) {
        TUserDefPoint base = p1;
        double angle = samePoint(p1, p2) ? 0 : GetAngleOfTwoPoint(p1, p2);
        if (RotateDialog)
            RotateDialog(GetLineFromTwoPoint(p1, p2), base, angle);
        Mylines() = GetRotatedSelectedObjects(Mylines(), base, angle);
        RefreshMylinesExtent();
    }
    S.Modes.ResetDrawingModesAndSelection();
    S.Window.Redraw();
    return true;
}

bool TEditActions::TogglePolyLineEdit(bool down)
{
    const TOLinesSet selected = ExtractSelectedOlinesSetFromMylines();
    bool fits = selected.size() == 2 && selected[1].size() > 1;
    if (fits) {
        const TLine& first = selected[1][1];
        const int kind = first.LineGroupUseType;
        fits = kind == kPolyLineKind || ((kind == kTendonShapeKind || kind == kTendonKind) &&
                                         GetLineValue(first, QStringLiteral("csCount=")) == 0);
    }
    const bool on = fits && down;
    if (fits)
        S.Modes.ResetDrawingModes();
    S.Modes.Modes.isPolyLineEditMode = on;
    m_vertexGroup = 0;
    if (IUICommamdsHelper* h = UICommandsHelper())
        h->SetItemDown(55, on);
    return on;
}

void TEditActions::PolyLineEditMouseDown(const TUserDefPoint& u, const QPointF& pos)
{
    TPointsSet& pts = Points();
    if (m_vertexGroup == 0) {
        const TOLinesSet selected = ExtractSelectedOlinesSetFromMylines();
        if (selected.size() != 2 || selected[1].size() < 2)
            return;
        const TOLines& o = selected[1];
        const int kind = o[1].LineGroupUseType;
        if (GetLineValue(o[1], QStringLiteral("csCount=")) >= 1 ||
            (kind != kPolyLineKind && kind != kTendonShapeKind && kind != kTendonKind))
            return;
        const int n = int(o.size()) - 1;
        const auto near = [&](const TUserDefPoint& p) {
            const QPointF s = S.Window.UserToScreen(p);
            return std::hypot(s.x() - pos.x(), s.y() - pos.y()) <= 3;
        };
        for (int i = 1; i <= n; ++i) {
            const bool atStart = near(o[i].ExtractPoint(0));
            if (!atStart && !near(o[i].ExtractPoint(1)))
                continue;
            m_vertexGroup = o[1].LineGroupXh;
            m_vertexLine = i;
            m_vertexAtStart = atStart;
            pts = {TUserDefPoint()};
            if (atStart && i == 1)
                pts << o[1].ExtractPoint(1) << o[1].ExtractPoint(0);
            else if (atStart)
                pts << o[i - 1].ExtractPoint(0) << o[i].ExtractPoint(0) << o[i].ExtractPoint(1);
            else if (i == n)
                pts << o[i].ExtractPoint(0) << o[i].ExtractPoint(1);
            else
                pts << o[i].ExtractPoint(0) << o[i].ExtractPoint(1) << o[i + 1].ExtractPoint(1);
            S.Modes.MouseDownCount = int(pts.size()) - 1;
            if (TWindowData* w = S.Manager.GetActiveWindowData())
                w->selectedOlinesUseType = kind;
            S.Window.SetDrawCursor(crDrawCross);
            return;
        }
        return;
    }
    const int first = GetMylinesGroupFirstIndex(m_vertexGroup), last = GetMylinesGroupLastIndex(m_vertexGroup);
    if (first >= 1) {
        TOLines o{TLine{}};
        for (int i = first; i <= last; ++i)
            o.append(GetMylinesLine(i));
        const int i = m_vertexLine, n = int(o.size()) - 1;
        if (i <= n) {
            if (m_vertexAtStart) {
                o[i] = SetLineEnds(o[i], u, o[i].ExtractPoint(1));
                if (i > 1)
                    o[i - 1] = SetLineEnds(o[i - 1], o[i - 1].ExtractPoint(0), u);
            } else {
                o[i] = SetLineEnds(o[i], o[i].ExtractPoint(0), u);
                if (i < n)
                    o[i + 1] = SetLineEnds(o[i + 1], u, o[i + 1].ExtractPoint(1));
            }
            ReplaceMylinesOlinesOfLine(GetMylinesLine(first), o);
        }
    }
    pts.clear();
    S.Modes.MouseDownCount = 0;
    m_vertexGroup = 0;
    S.Window.Redraw();
}

bool TEditActions::MouseMove(const QPointF& pos)
{
    const TDrawingModeFlags& m = S.Modes.Modes;
    if (!(m.isMoveObjectMode || m.isCopyObjectMode || m.isRotateObjectMode || m.isMirrorObjectMode))
        return false;
    if (S.Modes.MouseDownCount >= 1)
        S.Window.ShowRubberBand({TRubberBand::Line, S.Window.UserToScreen(Points()[1]), pos, {}, {}});
    return true;
}

// ---- trim and extend --------------------------------------------------------------------

void TEditActions::TrimSelectedLine(int index, const TUserDefPoint& clicked)
{
    const TLine line = GetMylinesLine(index);
    TPointsSet points = GetSelectedLinesIntersectionPoints(line);
    if (!IsCircleLine(line)) {
        points = RemovePointFromPoints(points, line.ExtractPoint(0));
        points = RemovePointFromPoints(points, line.ExtractPoint(1));
    }
    if (points.size() < 2)
        return;
    if (points.size() == 2) {
        ReplaceLineInItsObject(index, TOLines{TLine{}, TrimLineAtPoint(points[1], clicked, line)});
        return;
    }
    const TOLines trimmed = TrimLineBetweenCutPoints(line, points, clicked);
    ReplaceMylinesOlinesOfLine(GetMylinesLine(GetMylinesGroupFirstIndex(line.LineGroupXh)), trimmed);
}

void TEditActions::ExtendSelectedLine(int index, const TUserDefPoint& clicked)
{
    const TLine line = GetMylinesLine(index);
    const double L = GetLineLength(line);
    const double q = GetLengthFromStartToPoint(line, clicked);
    const TUserDefRect box = RefreshMylinesExtent();
    const double D = std::hypot(box.Right - box.Left, box.Top - box.Bottom);
    TLine trial;
    if (std::abs(line.r) < 1e-6)
        trial = L / 2 >= q ? ExtendLineAtStart(line, D) : ExtendLineAtEnd(line, D);
    else {
        trial = line;
        trial.Points[1] = trial.Points[0];
        trial.r = std::abs(trial.r);
    }
    const TPointsSet found = GetSelectedLinesIntersectionPoints(trial);
    TPointsSet points{TUserDefPoint()};
    for (qsizetype i = 1; i < found.size(); ++i) {
        const TUserDefPoint& p = found[i];
        if (samePoint(p, line.ExtractPoint(0)) || samePoint(p, line.ExtractPoint(1)) || IsPointOnLineOrArc(p, line))
            continue;
        appendUnique(points, p);
    }
    if (points.size() < 2)
        return;
    const bool moveEnd = q >= L - q;
    TLine best;
    double bestLength = 1e30;
    for (qsizetype i = 1; i < points.size(); ++i) {
        const TLine candidate = moveEnd ? SetLineEnds(line, line.ExtractPoint(0), points[i])
                                        : SetLineEnds(line, points[i], line.ExtractPoint(1));
        const double len = GetLineLength(candidate);
        if (len < bestLength) {
            bestLength = len;
            best = candidate;
        }
    }
    SetMylinesLine(best, index);
    RefreshMylinesExtent();
}

// ---- Enter ------------------------------------------------------------------------------------

void TEditActions::EnterCommand()
{
    const TPageStoreRollback keepPage;
    TDrawingModes& md = S.Modes;
    TDrawingModeFlags& m = md.Modes;
    if (m.isPolyLineEditMode) {
        md.ResetDrawingModesAndSelection();
    } else if (m.isPanMode) {
        md.AnchorPoints.clear();
        m.isPanMode = false;
    } else if (m.isDynamicZoomMode) {
        md.AnchorPoints.clear();
        m.isDynamicZoomMode = false;
    } else if (m.isZoomWindowMode) {
        md.AnchorPoints.clear();
        m.isZoomWindowMode = false;
    } else if (m.isMoveObjectMode) {
        md.MouseDownCount = 0;
    } else if (m.isTrimObjectMode || m.isControlStakeMode || m.isExtendObjectMode) {
        md.ResetDrawingModesAndSelection();
    } else if (m.isRotateObjectMode || m.isMirrorObjectMode) {
        md.MouseDownCount = 0;
    } else if (m.isCopyObjectMode) {
        if (md.MouseDownCount == -100)
            md.MouseDownCount = 0;
        else if (md.MouseDownCount > 1) {
            md.ResetDrawingModes();
            S.Window.Redraw();
        }
    } else if (m.isBoundaryLineMode) {
        const bool made = md.CreatePolyLineOlines();
        const TOLines guide = GetLastOlinesOfMylines();
        if (made)
            DeleteLastOlinesFromMylines();
        if (md.Forms.BoundaryLineForm)
            md.Forms.BoundaryLineForm(guide);
        md.ResetDrawingModesAndSelection();
    } else if (md.FinishCurveGuideLine()) {
        // The guide polyline went to the plane-curve tool.
    } else if (m.isPolyLineMode || m.isIndicatorLineMode) {
        const bool made = md.CreatePolyLineOlines();
        TWindowData* w = S.Manager.GetActiveWindowData();
        if (made && w && w->enviromentStyleType == 2) {
            TOLines last = GetLastOlinesOfMylines();
            if (last.size() > 1) {
                const TLine old = last[1];
                SetLineValue(last[1], QStringLiteral("LineCount="), double(last.size() - 1));
                SetLineValue(last[1], QStringLiteral("isRoad="), 1);
                ReplaceMylinesOlinesOfLine(old, last);
            }
        }
        if (made && md.ModeParameter == 123456789) {
            TOLines last = GetLastOlinesOfMylines();
            if (last.size() > 1) {
                DeleteMylinesOlinesOfLine(last[1]);
                ClearLineTextAndTags(last[1]);
                SetOlinesUseTypeExceptTextAndArrow(1919, last);
                SetOlinesLineColor(TColor(0xFF0000), last);
                SetLineValue(last[1], QStringLiteral("IsNotShow="),
                             w ? GetLineValue(w->measureLine, QStringLiteral("IsNotShow=")) : 0);
                AppendOlinesToMylines(last);
            }
        }
        md.ResetDrawingModes();
    }
}

void TEditActions::ArrayCommand()
{
    const TOLinesSet selected = ExtractSelectedOlinesSetFromMylines();
    if (selected.size() != 2 || selected[1].size() < 2)
        return;
    const int kind = selected[1][1].LineGroupUseType;
    const bool noArray = kind == 7649 || (kind >= 7653 && kind <= 7656) || kind == kChainBreakKind;
    if (!noArray && ArrayDialog)
        ArrayDialog(selected[1]);
    S.Modes.ResetDrawingModesAndSelection();
    S.Window.Redraw();
}

void TEditActions::Register()
{
    RegisterTableCommand(23, [this](quint32) { EnterCommand(); });
    RegisterTableCommand(24, [this](quint32) { EnterCommand(); });
    RegisterTableCommand(32, [this](quint32) { StartZoomWindowMode(); });
    RegisterTableCommand(34, [this](quint32) { ZoomInCommand(); });
    RegisterTableCommand(35, [this](quint32) { ZoomOutCommand(); });
    RegisterTableCommand(47, [this](quint32) { StartCopyMode(); });
    RegisterTableCommand(48, [this](quint32) { StartMoveMode(); });
    RegisterTableCommand(49, [this](quint32) { StartRotateMode(); });
    RegisterTableCommand(50, [this](quint32) { StartMirrorMode(); });
    RegisterTableCommand(55, [this](quint32) {
        IUICommamdsHelper* h = UICommandsHelper();
        TogglePolyLineEdit(h ? h->GetItemDown(55) : !S.Modes.Modes.isPolyLineEditMode);
    });
    RegisterTableCommand(51, [this](quint32) { ArrayCommand(); });
    RegisterTableCommand(53, [this](quint32) { StartExtendMode(); });
    RegisterTableCommand(54, [this](quint32) { StartTrimMode(); });
    // Control stakes are drawn by the route part; without it there is none.
    if (S.Modes.Forms.ControlStakeSymbol)
        RegisterTableCommand(112, [this](quint32) { StartControlStakeMode(); });
}
