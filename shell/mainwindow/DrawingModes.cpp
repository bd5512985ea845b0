#include "DrawingModes.h"
#include "session/Session.h"
#include "DrawingModeCommands.h"
#include "commands/UIRibbonCommandManger.h"
#include "records/ObjectKinds.h"

#include "canvas/Canvas.h"
#include "kernel/LineBasics.h"
#include "kinds/ObjectDispatcher.h"
#include "kinds/ObjectTypeName.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineRelations.h"
#include "kernel/LineTests.h"
#include "kernel/LineTransform.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "pick/PickOlines.h"
#include "records/GEOUnit.h"
#include "records/MessageBox.h"
#include "records/DrawContext.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <cmath>
#include <numbers>

namespace {
constexpr double kSamePoint = 1e-4;
const QString kPlaceObjectPrompt = QStringLiteral("放置对象：移动鼠标到要放置的位置，单击放置；Esc 取消");
const QString kIndicatorLinePrompt =
    QStringLiteral("绘制指示线：从要标注的点起依次点击指示线的各点，双击或按回车结束一条；Esc 退出");

bool IsNan(const TUserDefPoint& p) { return std::isnan(p.X) || std::isnan(p.Y); }

TOLines OneLineObject(const TLine& line) { return TOLines{TLine{}, line}; }

// Four lines P1 -> (P3.X, P1.Y) -> P3 -> (P1.X, P3.Y) -> P1.
TOLines RectangleOlines(const TUserDefPoint& p1, const TUserDefPoint& p3)
{
    const TUserDefPoint corners[5] = {p1, {p3.X, p1.Y}, p3, {p1.X, p3.Y}, p1};
    TOLines o{TLine{}};
    for (int i = 0; i < 4; ++i)
        o.append(GetLineFromTwoPoint(corners[i], corners[i + 1]));
    return o;
}

// The name of plain geometry as the user sees it: its kind's name, else
// what its lines make.
QString GeometryName(const TOLines& o)
{
    const QString name = GetOlinesTypeName(o);
    if (!name.isEmpty())
        return name;
    return o.size() == 2 ? QStringLiteral("直线") : QStringLiteral("%1段折线").arg(o.size() - 1);
}
} // namespace

void NormalizeSingleLineKind(TOLines& o)
{
    if (o.size() != 2 || o[1].LineGroupUseType < 0 || o[1].LineGroupUseType > 2)
        return;
    o[1].LineGroupUseType = o[1].IsCircle() ? 2 : 1;
}

namespace {
// The parts added, in the order added: a slot of the session.
struct TDrawingModesParts
{
    QList<std::pair<QString, TDrawingModesPart>> Parts;
};

QList<std::pair<QString, TDrawingModesPart>>& Parts() { return SessionSlot<TDrawingModesParts>().Parts; }
} // namespace

void AddDrawingModesPart(const QString& name, TDrawingModesPart part)
{
    RemoveDrawingModesPart(name);
    Parts().append({name, std::move(part)});
}

void RemoveDrawingModesPart(const QString& name)
{
    Parts().removeIf([&name](const auto& entry) { return entry.first == name; });
}

void RegisterDrawingModesPartCommands(TDrawingModes& modes)
{
    const TRibbonCommandOwnerScope owner(&modes);
    for (const auto& entry : Parts())
        if (entry.second.RegisterCommands)
            entry.second.RegisterCommands(modes);
}

TDrawingModes::TDrawingModes(IDrawingWindow& window) : W(window)
{
    for (const auto& entry : Parts())
        if (entry.second.FillForms)
            entry.second.FillForms(*this);
}

TDrawingModes::~TDrawingModes() { UnregisterDrawingModeCommands(*this); }

bool TDrawingModes::AnyDrawingMode() const
{
    const TDrawingModeFlags& m = Modes;
    return m.isSelectObjectMode || m.isPanMode || m.isZoomWindowMode || m.isDynamicZoomMode || m.isPolyLineMode ||
           m.isIndicatorLineMode || m.isRectangleMode || m.isCrossingPickOutlineMode || m.isWindowPickOutlineMode ||
           m.isCircleMode || m.isArcMode || m.isDimensionMode || m.isTextMode || m.isArrowMode ||
           m.isDirectionLineMode || m.isTypicalSectionMode || m.isStakeLineMode || m.isAngleDimensionMode ||
           m.isBoundaryLineMode || m.isCoordinateTableMode || m.isMoveObjectMode || m.isCopyObjectMode ||
           m.isRotateObjectMode || m.isMirrorObjectMode || m.isTrimObjectMode || m.isExtendObjectMode ||
           m.isPolyLineEditMode || m.isControlStakeMode;
}

// ---- resets and mode switches ---------------------------------------------------------

void TDrawingModes::ClearMouseDownData()
{
    MouseDownPoints.clear();
    MouseDownCount = 0;
    AnchorPoints.clear();
}

void TDrawingModes::ClearDrawingModes(bool keepSelection)
{
    Modes = TDrawingModeFlags();
    ModeParameter = 0;
    TableObject.clear();
    CurveMenuItem = -1;
    GuideLineTool = nullptr;
    SingleGuideLineTool = nullptr;
    TablePlacementTool = nullptr;
    ClearMouseDownData();
    if (!keepSelection) {
        TLines& s = Mylines();
        for (int i = 1; i <= GetLinesLastIndex(s); ++i)
            s.Lines[i].lsSelected = false;
        SelectedOlinesSet.clear();
        isPlaceObjectMode = false;
        TempDrawOlines.clear();
    }
    // An object still waiting to be placed keeps its outline and prompt.
    if (isPlaceObjectMode) {
        ShowPlacementOutline(W.ScreenToUser(LastMousePos));
        SetPrompt(kPlaceObjectPrompt);
    } else {
        W.ShowRubberBand({});
        SetPrompt(QString());
    }
    W.ModesChanged();
}

void TDrawingModes::SetPrompt(const QString& text)
{
    ModePrompt = text;
    W.SetModePrompt(text);
}

void TDrawingModes::ResetDrawingModes()
{
    ClearDrawingModes(true);
    RefreshMylinesExtent();
    W.Redraw();
}

void TDrawingModes::ResetDrawingModesAndSelection()
{
    ClearDrawingModes(false);
    RefreshMylinesExtent();
    W.Redraw();
}

void TDrawingModes::StartSelectMode()
{
    ResetDrawingModesAndSelection();
    Modes.isSelectObjectMode = true;
}

void TDrawingModes::StartPanMode()
{
    Modes.isPanMode = true;
    Modes.isDynamicZoomMode = false;
    AnchorPoints.clear();
    W.SetDrawCursor(crPanObject);
    W.ModesChanged();
}

#define TARVOLA_START_MODE(name, flag)                                                                                 \
    void TDrawingModes::name()                                                                                         \
    {                                                                                                                  \
        ResetDrawingModesAndSelection();                                                                               \
        Modes.flag = true;                                                                                             \
    }
TARVOLA_START_MODE(StartArcMode, isArcMode)
TARVOLA_START_MODE(StartDimensionMode, isDimensionMode)
TARVOLA_START_MODE(StartTextMode, isTextMode)
TARVOLA_START_MODE(StartArrowMode, isArrowMode)
TARVOLA_START_MODE(StartDirectionLineMode, isDirectionLineMode)
TARVOLA_START_MODE(StartAngleDimensionMode, isAngleDimensionMode)
TARVOLA_START_MODE(StartBoundaryLineMode, isBoundaryLineMode)
#undef TARVOLA_START_MODE

// Modes that say in the status bar what to click.
#define TARVOLA_START_PROMPTED_MODE(name, flag, prompt)                                                                \
    void TDrawingModes::name()                                                                                         \
    {                                                                                                                  \
        ResetDrawingModesAndSelection();                                                                               \
        Modes.flag = true;                                                                                             \
        SetPrompt(QStringLiteral(prompt));                                                                             \
    }
TARVOLA_START_PROMPTED_MODE(StartCircleMode, isCircleMode, "圆：点击圆心，再点击圆上一点定出半径；Esc 取消")
TARVOLA_START_PROMPTED_MODE(
    StartCrossingPickOutlineMode, isCrossingPickOutlineMode,
    "绘制交选对象：点击选择框的一个角点，再点击对角点；框内和与框线相交的单元为其所选；Esc 取消")
TARVOLA_START_PROMPTED_MODE(StartWindowPickOutlineMode, isWindowPickOutlineMode,
                            "绘制框选对象：点击选择框的一个角点，再点击对角点；完全在框内的单元为其所选；Esc 取消")
#undef TARVOLA_START_PROMPTED_MODE

void TDrawingModes::StartPolyLineMode(int parameter)
{
    ResetDrawingModesAndSelection();
    Modes.isPolyLineMode = true;
    ModeParameter = parameter;
    W.SetLeadLineVariant(false);
}

void TDrawingModes::StartLeadLineMode()
{
    StartPolyLineMode(0);
    W.SetLeadLineVariant(true);
}

void TDrawingModes::StartCurveGuideLineMode(int menuItem)
{
    StartPolyLineMode(0);
    CurveMenuItem = menuItem;
}

void TDrawingModes::StartGuideLineTool(std::function<void(const TOLines& guide)> tool, const QString& prompt)
{
    StartPolyLineMode(0);
    GuideLineTool = std::move(tool);
    SetPrompt(prompt);
}

void TDrawingModes::StartSingleGuideLineTool(std::function<void(const TLine& guide)> tool, const QString& prompt)
{
    StartDirectionLineMode();
    SingleGuideLineTool = std::move(tool);
    SetPrompt(prompt);
}

void TDrawingModes::StartTablePlacement(std::function<void(const TUserDefPoint& p)> tool, const QString& prompt)
{
    ClearDrawingModes(true);
    Modes.isCoordinateTableMode = true;
    TablePlacementTool = std::move(tool);
    W.SetDrawCursor(crTableCursor);
    SetPrompt(prompt);
}

bool TDrawingModes::FinishCurveGuideLine()
{
    if ((CurveMenuItem < 0 && !GuideLineTool) || !Modes.isPolyLineMode)
        return false;
    const int item = CurveMenuItem;
    const auto tool = GuideLineTool;
    TOLines guide;
    if (item == kContourMenuItem && !tool) {
        // A contour: every segment a combined line, the count and the
        // contour flag on line 1; the elevations are set in its editor.
        if (CreatePolyLineOlines()) {
            TOLines contour = GetLastOlinesOfMylines();
            const TLine old = contour[1];
            SetOlinesUseTypeExceptTextAndArrow(kPolyLineKind, contour);
            SetLineValue(contour[1], QStringLiteral("LineCount="), double(contour.size() - 1));
            SetLineValue(contour[1], QStringLiteral("DengGaoXian="), 1);
            ReplaceMylinesOlinesOfLine(old, contour);
        }
        ResetDrawingModes();
        return true;
    }
    if (CreatePolyLineOlines()) {
        guide = GetLastOlinesOfMylines();
        DeleteLastOlinesFromMylines();
    }
    ResetDrawingModes();
    if (guide.size() > 1 && tool)
        tool(guide);
    else if (guide.size() > 1 && item >= 0 && Forms.CurveToolForm)
        Forms.CurveToolForm(item, guide);
    return true;
}

void TDrawingModes::StartTypicalSectionMode()
{
    ResetDrawingModesAndSelection();
    Modes.isTypicalSectionMode = true;
    SetPrompt(
        QStringLiteral("典型截面绘制：点击截面的起点，再点击第二点定出截面的方向，随后打开“典型截面”窗口；Esc 取消"));
}

void TDrawingModes::StartStakeLineMode()
{
    ResetDrawingModesAndSelection();
    Modes.isStakeLineMode = true;
    SetPrompt(QStringLiteral("创建桩线：在路线中线上点击桩线的起点，再点击第二点定出桩线的方向和长度"));
}

void TDrawingModes::StartIndicatorLineMode()
{
    StartPolyLineMode(123456789);
    Modes.isPolyLineMode = false;
    Modes.isIndicatorLineMode = true;
    SetPrompt(kIndicatorLinePrompt);
}

void TDrawingModes::StartRectangleMode(int parameter)
{
    ResetDrawingModesAndSelection();
    Modes.isRectangleMode = true;
    ModeParameter = parameter;
    SetPrompt(QStringLiteral("矩形：点击矩形的一个角点，再点击对角点；Esc 取消"));
}

void TDrawingModes::SelectAll()
{
    ResetDrawingModesAndSelection();
    TLines& s = Mylines();
    for (int i = 1; i <= GetLinesLastIndex(s); ++i)
        s.Lines[i].lsSelected = true;
    SelectedOlinesSet = ExtractSelectedOlinesSetFromMylines();
    W.Redraw();
}

void TDrawingModes::PlaceObject(const TOLines& olines, const TUserDefPoint& orgPt)
{
    TempDrawOlines = olines;
    TemOrgPt = orgPt;
    isPlaceObjectMode = true;
    // The outline follows the cursor from the start, and the next click
    // places the object.
    ShowPlacementOutline(W.ScreenToUser(LastMousePos));
    SetPrompt(kPlaceObjectPrompt);
}

void TDrawingModes::ShowPlacementOutline(const TUserDefPoint& at)
{
    const TUserDefRect r = TOlinesHelper::GetLimit(TempDrawOlines);
    if (TempDrawOlines.size() < 2 || IsNan(at)) {
        W.ShowRubberBand({});
        return;
    }
    const double dx = at.X - TemOrgPt.X, dy = at.Y - TemOrgPt.Y;
    TRubberBand band;
    band.shape = TRubberBand::Rectangle;
    band.p1 = W.UserToScreen({r.Left + dx, r.Top + dy});
    band.p2 = W.UserToScreen({r.Right + dx, r.Bottom + dy});
    W.ShowRubberBand(band);
}

// ---- building objects -------------------------------------------------------------------

void TDrawingModes::CollectPoint(const TUserDefPoint& u)
{
    W.SetDrawCursor(crDrawCross);
    if (MouseDownPoints.isEmpty())
        MouseDownPoints.append(TUserDefPoint());
    MouseDownCount += 1;
    while (MouseDownPoints.size() <= MouseDownCount)
        MouseDownPoints.append(TUserDefPoint());
    MouseDownPoints[MouseDownCount] = u;
    RubberEndPt = W.UserToScreen(u);
}

void TDrawingModes::AppendNewObject(TOLines o) { AppendOlinesToMylines(o); }

void TDrawingModes::SelectLastObject()
{
    TLines& s = Mylines();
    const int n = GetLinesLastIndex(s);
    if (n < 1)
        return;
    const int group = s.Lines[n].LineGroupXh;
    for (int i = n; i >= 1 && s.Lines[i].LineGroupXh == group; --i)
        s.Lines[i].lsSelected = true;
}

bool TDrawingModes::CreatePolyLineOlinesOf(bool everyPair)
{
    TOLines o{TLine{}};
    for (int i = 1; i < MouseDownCount; ++i) {
        const TUserDefPoint p = MouseDownPoints[i];
        const TUserDefPoint q = MouseDownPoints[i + 1];
        TLine line;
        if (GetDistanceOfTwoPoint(p, q) > kSamePoint)
            line = GetLineFromTwoPoint(p, q);
        else if (everyPair)
            line = GetLineFromTwoPoint(p, GetMovedPoint(p, 10, 0));
        else
            continue;
        line.LineGroupUseType = kPolyLineKind;
        o.append(line);
    }
    if (o.size() < 2)
        return false;
    const int before = GetMylinesLineCount();
    AppendNewObject(o);
    if (GetMylinesLineCount() == before)
        return false;
    SelectLastObject();
    return true;
}

bool TDrawingModes::CreatePolyLineOlines() { return CreatePolyLineOlinesOf(false); }

bool TDrawingModes::CreatePolyLineOlinesEx() { return CreatePolyLineOlinesOf(true); }

// ---- mouse down -------------------------------------------------------------------------------

void TDrawingModes::MPaintBoxMouseDown(TMouseButton button, TShiftState shift, const QPointF& pos)
{
    // The press is where the mouse is, whether or not a move reported it
    // (a press comes without a move when the pointer stood still or jumped).
    LastMousePos = pos;
    const TUserDefPoint u = W.SnapPoint(pos, 1.0);
    if (IsNan(u)) {
        W.ClearCharacteristicPoints();
        return;
    }
    if (Modes.isAngleDimensionMode) {
        CreateMeasureAngleMouseDown(u);
        return;
    }
    if (Modes.isPanMode || Modes.isDynamicZoomMode) {
        AnchorPoints.append(pos);
        return;
    }
    const bool left = button == TMouseButton::mbLeft;
    if (isPlaceObjectMode && left) {
        AppendNewObject(MoveOlines(TempDrawOlines, TemOrgPt, u));
        isPlaceObjectMode = false;
        TempDrawOlines.clear();
        W.ShowRubberBand({});
        SetPrompt(QString());
        W.Redraw();
        return;
    }
    if (Modes.isSelectObjectMode)
        RectObjectSnapMouseDown(u, pos, shift);
    else if (Modes.isArcMode)
        ArcLineMouseDown(u);
    else if (Modes.isRectangleMode) {
        DrawRectangleMouseDown(u);
        // A finished rectangle on a page with other lines copies the picture
        // inside it (the command acts only once the mode has ended).
        if (GetMylinesLineCount() > 4 && !Modes.isRectangleMode)
            W.ExecuteCommand(22);
    } else if (Modes.isCrossingPickOutlineMode || Modes.isWindowPickOutlineMode)
        DrawRectangleMouseDown(u);
    else if (Modes.isCircleMode)
        CircleDrawMouseDown(u);
    else if (Modes.isPolyLineMode || Modes.isIndicatorLineMode || Modes.isBoundaryLineMode)
        PolyLineDrawingMouseDown(u, shift);
    else if (Modes.isTextMode || Modes.isDirectionLineMode || Modes.isArrowMode || Modes.isStakeLineMode ||
             Modes.isTypicalSectionMode)
        TwoPointModeMouseDown(u);
    else if (Modes.isDimensionMode)
        DrawDimensionLineMouseDown(u);
    else if (Modes.isCoordinateTableMode) {
        if (const auto tool = TablePlacementTool)
            tool(u);
        else if (Forms.CoordinateTableClick)
            Forms.CoordinateTableClick(u);
    } else if (!AnyDrawingMode() && !isPlaceObjectMode) {
        DefaultMouseDown(shift);
        if (shift == ssMiddle)
            StartPanMode();
    }
}

void TDrawingModes::DefaultMouseDown(TShiftState shift)
{
    const int hit = W.MouseOnLineEx(LastMousePos);
    TLines& s = Mylines();
    if (hit >= 1 && hit <= GetLinesLastIndex(s) && W.GetUnClear() == 0) {
        const int group = s.Lines[hit].LineGroupXh;
        const bool add = shift == (ssLeft | ssShift);
        for (int i = 1; i <= GetLinesLastIndex(s); ++i) {
            if (s.Lines[i].LineGroupXh == group)
                s.Lines[i].lsSelected = true;
            else if (!add)
                s.Lines[i].lsSelected = false;
        }
        SelectedOlinesSet = ExtractSelectedOlinesSetFromMylines();
        ResetDrawingModes();
    }
    if (W.GetUnClear() != 0)
        W.SetUnClear(0);
}

void TDrawingModes::RectObjectSnapMouseDown(const TUserDefPoint& u, const QPointF& screen, TShiftState)
{
    W.SetDrawCursor(crDefaultCursor);
    TLines& s = Mylines();
    const int n = GetLinesLastIndex(s);
    const int hit = MouseDownCount == 0 ? W.MouseOnLine(screen) : 0;
    if (hit >= 1 && hit <= n) {
        const int group = s.Lines[hit].LineGroupXh;
        for (int i = 1; i <= n; ++i) {
            if (s.Lines[i].LineGroupXh == group)
                s.Lines[i].lsSelected = true;
            if (s.Lines[i].ControlValue == -1)
                s.Lines[i].lsSelected = false;
            if (s.Lines[i].LineGroupXh > group)
                break;
        }
        SelectedOlinesSet = ExtractSelectedOlinesSetFromMylines();
        ResetDrawingModes();
        Modes.isSelectObjectMode = true;
        return;
    }
    CollectPoint(u);
    if (MouseDownCount < 2)
        return;
    // Dragged to the right: window selection (objects wholly inside); to the
    // left: crossing selection (objects inside or crossing an edge).
    SelectMylinesGroupsInWindow(MouseDownPoints[1], MouseDownPoints[2]);
    SelectedOlinesSet = ExtractSelectedOlinesSetFromMylines();
    ResetDrawingModes();
    Modes.isSelectObjectMode = true;
}

void TDrawingModes::PolyLineDrawingMouseDown(const TUserDefPoint& u, TShiftState shift)
{
    if ((shift & ssLeft) && !(shift & ssDouble))
        CollectPoint(u);
}

void TDrawingModes::ArcLineMouseDown(const TUserDefPoint& u)
{
    CollectPoint(u);
    if (MouseDownCount < 3)
        return;
    const TUserDefPoint p1 = MouseDownPoints[1], p2 = MouseDownPoints[2], p3 = MouseDownPoints[3];
    TLine line = GetLineFromTwoPoint(p1, p3);
    bool made = true;
    const double cross = (p2.X - p1.X) * (p3.Y - p1.Y) - (p2.Y - p1.Y) * (p3.X - p1.X);
    const bool collinear =
        std::abs(cross) <= 1e-12 * std::max(1.0, GetDistanceOfTwoPoint(p1, p2) * GetDistanceOfTwoPoint(p1, p3));
    if (GetDistanceOfTwoPoint(p1, p3) > kSamePoint && IsPointOnLineOrArc(p2, line)) {
        line.LineGroupUseType = 1; // P2 on the chord: the straight line P1-P3
    } else if (collinear || IsSamePoint(p1, p2) || IsSamePoint(p2, p3) || IsSamePoint(p1, p3)) {
        // No circle through the points: two coinciding points give the line
        // P1-P2; otherwise nothing is made.
        const bool c12 = IsSamePoint(p1, p2), c13 = IsSamePoint(p1, p3), c23 = IsSamePoint(p2, p3);
        if ((c12 || c13 || c23) && !(c12 && c13)) {
            line = GetLineFromTwoPoint(p1, p2);
            line.LineGroupUseType = kPolyLineKind;
        } else {
            made = false;
        }
    } else {
        line = GetArcOfThreePoints(p1, p2, p3);
        line.LineGroupUseType = 1;
    }
    if (made && GetLineLength(line) > 1e-6) {
        AppendNewObject(OneLineObject(line));
        SelectLastObject();
    }
    ResetDrawingModes();
}

void TDrawingModes::CircleDrawMouseDown(const TUserDefPoint& u)
{
    CollectPoint(u);
    if (MouseDownCount < 2)
        return;
    const TUserDefPoint c = MouseDownPoints[1], rim = MouseDownPoints[2];
    if (!IsSamePoint(c, rim)) {
        TLine line = GetLineFromTwoPoint(rim, rim);
        line.po = c;
        line.r = GetDistanceOfTwoPoint(c, rim);
        line.LineGroupUseType = kCircleKind;
        AppendNewObject(OneLineObject(line));
        SelectLastObject();
    }
    ResetDrawingModes();
}

void TDrawingModes::DrawRectangleMouseDown(const TUserDefPoint& u)
{
    CollectPoint(u);
    if (MouseDownCount < 2)
        return;
    const bool outline = Modes.isCrossingPickOutlineMode || Modes.isWindowPickOutlineMode;
    TOLines o = RectangleOlines(MouseDownPoints[1], MouseDownPoints[2]);
    for (int i = 1; i < o.size(); ++i) {
        TLine& line = o[i];
        line.LineGroupUseType = outline ? 28 : 3;
        if (outline) {
            line.LineColor = Modes.isWindowPickOutlineMode ? clGreen : clBlue;
            SetLineValue(line, QStringLiteral("selectObjectType="), Modes.isWindowPickOutlineMode ? 1 : 0);
        }
    }
    AppendNewObject(o);
    SelectLastObject();
    ResetDrawingModes();
}

void TDrawingModes::CreateMeasureAngleMouseDown(const TUserDefPoint& u)
{
    CollectPoint(u);
    if (MouseDownCount < 3)
        return;
    TUserDefPoint p1 = MouseDownPoints[1], p3 = MouseDownPoints[3];
    const TUserDefPoint p2 = MouseDownPoints[2];
    TLine l1, l3;
    TUserDefPoint q1, q3;
    {
        // The kernel's searches read the page store through the draw context.
        TDrawContext ctx = DrawContext();
        ctx.PageStore = &Mylines();
        const DrawContextScope scope(ctx);
        GetMylinesNearestStraightLineFoot(p1, l1, q1);
        GetMylinesNearestStraightLineFoot(p3, l3, q3);
    }
    if (l1.lsDeleted || l3.lsDeleted) {
        ResetDrawingModesAndSelection();
        return;
    }
    p1 = q1;
    p3 = q3;
    TLine arc = GetArcOfThreePoints(p1, p2, p3);
    double angle = 0;
    const TPointsSet v = GetExtendedLinesIntersection(l1, l3);
    if (v.size() >= 2) {
        const TUserDefPoint vertex = v[1];
        try {
            angle = GetAngleOfTriangleFromThreePoint(vertex, p1, p3);
        } catch (const TarvolaError& e) {
            // A leg picked at the vertex itself has no angle.
            ShowMessageBox(e.message(), MB_OKCANCEL | MB_ICONWARNING);
            ResetDrawingModesAndSelection();
            return;
        }
        // The arc crosses the backward extension of the first leg: the
        // reflex angle is meant. The ray runs from the vertex away from P1
        // (lengthened at its far end), so it never meets the arc at P1.
        const TLine back = ExtendLine(FlipLineAtStart(GetLineFromTwoPoint(vertex, p1)), 0, 100000);
        if (TLineHelper::GetIntersectPoints(back, arc).size() == 1)
            angle = 2 * std::numbers::pi - angle;
    }
    SetLineValue(arc, QStringLiteral("angle="), angle);
    arc.LineGroupUseType = 18;
    AppendNewObject(OneLineObject(arc));
    SelectLastObject();
    ResetDrawingModesAndSelection();
}

void TDrawingModes::DrawDimensionLineMouseDown(const TUserDefPoint& u)
{
    CollectPoint(u);
    if (MouseDownCount == 2) {
        const TUserDefPoint p1 = MouseDownPoints[1], p2 = MouseDownPoints[2];
        if (IsSamePoint(p1, p2)) {
            Modes.isDimensionMode = false;
            ClearMouseDownData();
            return;
        }
        TLine line = GetLineFromTwoPoint(p1, p2);
        AppendNewObject(OneLineObject(line));
        const bool kept = Forms.DimensionForm && Forms.DimensionForm(line);
        if (!kept) {
            DeleteLastOlinesFromMylines();
            ResetDrawingModesAndSelection();
        }
        return;
    }
    if (MouseDownCount >= 3) {
        const TLine last = GetMylinesLine(GetMylinesLineCount());
        DeleteLastOlinesFromMylines();
        W.SetArrowSize(W.PixelsToUserLength(6));
        if (Forms.PlaceDimensionAtPoint)
            Forms.PlaceDimensionAtPoint(last, MouseDownPoints[3]);
        ResetDrawingModesAndSelection();
    }
}

void TDrawingModes::TwoPointModeMouseDown(const TUserDefPoint& u)
{
    CollectPoint(u);
    if (MouseDownCount < 2)
        return;
    const TDrawingModeFlags m = Modes;
    if (m.isTextMode) {
        if (CreatePolyLineOlines()) {
            const TLine d = GetMylinesLine(GetMylinesLineCount());
            DeleteLastOlinesFromMylines();
            if (Forms.TextForm)
                Forms.TextForm(d);
        }
    } else if (m.isArrowMode) {
        W.SetArrowSize(W.PixelsToUserLength(6));
        if (CreatePolyLineOlines())
            SetMylinesLineUseType(GetMylinesLineCount(), 59);
    } else if (m.isStakeLineMode) {
        if (CreatePolyLineOlines()) {
            ResetDrawingModesAndSelection();
            const int index = GetMylinesLineCount();
            TLine d = GetMylinesLine(index);
            d.LineGroupUseType = kStakeLineKind;
            SetMylinesLineUseType(index, kStakeLineKind);
            TOLines stake;
            try {
                if (Forms.CreateStakeLineOlines)
                    stake = Forms.CreateStakeLineOlines(d);
            } catch (const TarvolaError& e) {
                // Said; the drawn line stays and the page is redrawn.
                ShowMessageBox(e);
            }
            if (stake.size() >= 2) {
                stake[1].LineGroupUseType = kStakeLineKind;
                if (Forms.SetStakeLineProperties)
                    Forms.SetStakeLineProperties(stake[1]);
                ReplaceMylinesOlinesOfLine(GetMylinesLine(index), stake);
            }
            W.Redraw();
            return;
        }
    } else if (m.isTypicalSectionMode) {
        if (!CreatePolyLineOlines()) {
            const TUserDefPoint p2 = MouseDownPoints[2];
            AppendNewObject(OneLineObject(GetLineFromTwoPoint(p2, GetMovedPoint(p2, 2, 0))));
            SelectLastObject();
        }
        const TLine dirLine = GetMylinesLine(GetMylinesLineCount());
        DeleteLastOlinesFromMylines();
        if (Forms.TypicalSectionForm)
            Forms.TypicalSectionForm(dirLine);
    } else if (m.isDirectionLineMode) {
        if (CreatePolyLineOlinesEx()) {
            const TLine d = GetMylinesLine(GetMylinesLineCount());
            DeleteLastOlinesFromMylines();
            if (const auto tool = SingleGuideLineTool)
                tool(d);
            else if (Forms.LeaderLineForm)
                Forms.LeaderLineForm(d);
        }
    }
    ResetDrawingModesAndSelection();
}

// ---- mouse move, up and double click --------------------------------------------------

void TDrawingModes::ShowRubber(const TUserDefPoint& mouse)
{
    const QPointF m = W.UserToScreen(mouse);
    TRubberBand band;
    const TDrawingModeFlags& f = Modes;
    if (MouseDownCount >= 2 && (f.isPolyLineMode || f.isIndicatorLineMode || f.isBoundaryLineMode)) {
        // Every segment clicked so far stays visible, with the one to the mouse.
        band.shape = TRubberBand::Polyline;
        for (int i = 1; i <= MouseDownCount; ++i)
            band.points.append(W.UserToScreen(MouseDownPoints[i]));
        band.points.append(m);
    } else if (MouseDownCount >= 1 && (f.isDirectionLineMode || f.isArrowMode || f.isTextMode || f.isStakeLineMode ||
                                       f.isTypicalSectionMode || f.isPolyLineMode || f.isIndicatorLineMode ||
                                       f.isBoundaryLineMode || (f.isDimensionMode && MouseDownCount <= 1))) {
        band = {TRubberBand::Line, W.UserToScreen(MouseDownPoints[MouseDownCount]), m, {}, {}};
    } else if (f.isArcMode || f.isAngleDimensionMode) {
        if (MouseDownCount == 1)
            band = {TRubberBand::Line, W.UserToScreen(MouseDownPoints[1]), m, {}, {}};
        else if (MouseDownCount == 2)
            band = {TRubberBand::ThreePointArc,
                    W.UserToScreen(MouseDownPoints[1]),
                    m,
                    W.UserToScreen(MouseDownPoints[2]),
                    {}};
    } else if (f.isCircleMode && MouseDownCount == 1) {
        const QPointF c = W.UserToScreen(MouseDownPoints[1]);
        const double r = std::hypot(m.x() - c.x(), m.y() - c.y());
        band = {TRubberBand::Ellipse, c - QPointF(r, r), c + QPointF(r, r), {}, {}};
    } else if ((f.isRectangleMode || f.isCrossingPickOutlineMode || f.isWindowPickOutlineMode ||
                f.isSelectObjectMode) &&
               MouseDownCount == 1) {
        band = {TRubberBand::Rectangle, W.UserToScreen(MouseDownPoints[1]), m, {}, {}};
    }
    if (band.shape != TRubberBand::None)
        RubberEndPt = m;
    W.ShowRubberBand(band);
}

void TDrawingModes::MPaintBoxMouseMove(TShiftState, const QPointF& pos)
{
    W.SetFontSize(W.PixelsToUserLength(14));
    W.SetDrawCursor(crSelectObject);
    LastMousePos = pos;
    if (Modes.isControlStakeMode)
        W.SetDrawCursor(crControlStake);
    if (W.ArmWindowMode())
        W.SetDrawCursor(crTextInsert);
    const TUserDefPoint u = W.SnapPoint(pos, 0.0);
    if (IsNan(u)) {
        W.ClearCharacteristicPoints();
        RemoveInvalidOlinesFromMylines();
        return;
    }
    W.SetStatusText(QString::asprintf("光标位置: (%12.4f, %12.4f)", u.X, u.Y));
    if (isPlaceObjectMode) {
        ShowPlacementOutline(u);
        return;
    }
    if (Modes.isPanMode) {
        W.PanObjectProcessing(pos);
        return;
    }
    if (Modes.isDynamicZoomMode || Modes.isZoomWindowMode)
        W.SetDrawCursor(crDynamicZoom);
    if (Modes.isSelectObjectMode && MouseDownCount == 0) {
        W.SetDrawCursor(W.MouseOnLine(pos) >= 1 ? crSnapedObject : crDefaultCursor);
    }
    ShowRubber(u);
}

void TDrawingModes::MPaintBoxMouseUp(TMouseButton, TShiftState, const QPointF&)
{
    if (Modes.isPanMode && AnchorPoints.size() == 1) {
        AnchorPoints.clear();
    } else if (Modes.isDynamicZoomMode && AnchorPoints.size() == 1) {
        W.DynamicZoomObjectProcessing(LastMousePos);
        AnchorPoints.clear();
    }
}

void TDrawingModes::MPaintBoxDblClick()
{
    if (GetSelectedOlinesCount() > 1)
        return;
    if (Modes.isPolyLineEditMode) {
        Modes.isPolyLineEditMode = false;
        W.ModesChanged();
        return;
    }
    if (FinishCurveGuideLine())
        return;
    if (Modes.isPolyLineMode || Modes.isIndicatorLineMode) {
        CreatePolyLineOlines();
        ResetDrawingModes();
        return;
    }
    // The selection mode (Esc) is no drawing mode here: a double click opens
    // the editor as it does before any command.
    const bool selecting = Modes.isSelectObjectMode;
    Modes.isSelectObjectMode = false;
    const bool drawing = AnyDrawingMode();
    Modes.isSelectObjectMode = selecting;
    if (drawing || isPlaceObjectMode)
        return;
    const int hit = W.MouseOnLineEx(LastMousePos);
    TLines& s = Mylines();
    if (hit < 1 || hit > GetLinesLastIndex(s))
        return;
    const int group = s.Lines[hit].LineGroupXh;
    for (int i = 1; i <= GetLinesLastIndex(s); ++i)
        s.Lines[i].lsSelected = s.Lines[i].LineGroupXh == group;
    TOLines picked = GetPickedOlinesOfMylines();
    if (picked.size() < 2)
        return;
    ResetDrawingModes();
    Modes.isSelectObjectMode = selecting;
    NormalizeSingleLineKind(picked);
    if (Forms.ActiveOlinesForm)
        Forms.ActiveOlinesForm(picked);
}

void TDrawingModes::OpenSelectedObjectEditor()
{
    TOLines picked = GetSelectedOlinesCount() == 1 ? GetPickedOlinesOfMylines() : TOLines{};
    if (picked.size() < 2) {
        ShowMessageBox(QStringLiteral("只能针对一个对象!选择了多个对象,或者没有选择对象，操作失败!"),
                       MB_OK | MB_ICONWARNING);
        ResetDrawingModesAndSelection();
        return;
    }
    NormalizeSingleLineKind(picked);
    // Plain geometry has no editor: say so rather than do nothing.
    if (!HasEditorForOlines(picked)) {
        ShowMessageBox(QStringLiteral("所选对象是基本图形“%1”，没有对象编辑窗口。要把它作为工程对象编辑，"
                                      "请先用“对象强制转化”把它转化为相应的对象，再用“对象”打开。")
                           .arg(GeometryName(picked)),
                       MB_OK | MB_ICONINFORMATION);
        return;
    }
    if (Forms.ActiveOlinesForm)
        Forms.ActiveOlinesForm(picked);
}
