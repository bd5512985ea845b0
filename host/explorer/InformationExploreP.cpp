#include "InformationExploreP.h"

#include "canvas/Canvas.h"
#include "kernel/CanvasDraw.h"
#include "kernel/LinePlotHook.h"
#include "objects/SmallGeometry.h"
#include "project/ProjectManagerEx.h"
#include "records/GEOUnit.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "services/HostPaths.h"
#include "services/QPluginsEx.h"

#include <QtDebug>

#include <algorithm>
#include <cmath>

using TLineHelper::GetIntersectPointsWithOlines;
using TLineHelper::GetLineFromTwoPoint;
using TOlinesHelper::GetLimit;

namespace {
const QString kLineType = QStringLiteral("LineType=");

int LineTypeOf(const TLine& l) { return int(GetDouble(l.lineStr, kLineType)); }

void SetLineType(TLine& l, int type) { Parse(l.lineStr, kLineType, QString::number(type)); }

bool IsZeroLength(const TLine& l)
{
    const double dx = l.Points[1].X - l.Points[0].X, dy = l.Points[1].Y - l.Points[0].Y;
    return std::fabs(l.r) <= 1e-6 && std::hypot(dx, dy) < 1e-8;
}

TOLines LinesOfType(const TOLines& o, int type)
{
    TOLines r{TLine()};
    for (qsizetype i = 1; i < o.size(); ++i)
        if (LineTypeOf(o[i]) == type)
            r.append(o[i]);
    return r;
}

bool Contains(const TUserDefRect& outer, const TUserDefRect& inner)
{
    constexpr double eps = 1e-9;
    return outer.Left <= inner.Left + eps && outer.Right >= inner.Right - eps && outer.Bottom <= inner.Bottom + eps &&
           outer.Top >= inner.Top - eps;
}

bool SameLine(const TLine& a, const TLine& b)
{
    constexpr double eps = 1e-6;
    for (int k = 0; k < 2; ++k)
        if (std::fabs(a.Points[k].X - b.Points[k].X) > eps || std::fabs(a.Points[k].Y - b.Points[k].Y) > eps)
            return false;
    return std::fabs(a.r - b.r) <= eps && a.lineStr == b.lineStr && a.pageName == b.pageName &&
           a.LineGroupUseType == b.LineGroupUseType && a.LineColor == b.LineColor && a.LineStyle == b.LineStyle &&
           a.LineWidth == b.LineWidth;
}

TDudOzaObjectTypeList* g_types = nullptr;
std::shared_ptr<TBaseDudOzalore> g_service;
} // namespace

TDudOzaPageHooks& DudOzaPageHooks()
{
    static TDudOzaPageHooks hooks;
    return hooks;
}

TDudOzaObjectTypeList& DudOzaObjectTypeList()
{
    if (!g_types)
        g_types = new TDudOzaObjectTypeList;
    return *g_types;
}

bool LoadDudOzaObjectTypes(const QString& fileName)
{
    try {
        DudOzaObjectTypeList().LoadFromXml(fileName);
        return true;
    } catch (const TarvolaError& e) {
        DudOzaObjectTypeList().Clear();
        qWarning().noquote() << e.message();
        return false;
    }
}

void RegisterDudOzaloreService()
{
    LoadDudOzaObjectTypes(FindFileNoCase(HostAppPath(), QStringLiteral("DudOzaloreConfig.xml")));
    g_service = std::make_shared<TBaseDudOzalore>(QStringLiteral("DudOzalore"));
    RegisterServiceObjects(QStringLiteral("/Services/DudOzalore"), {g_service});
}

void UnregisterDudOzaloreService()
{
    UnregisterServiceNames(QStringLiteral("/Services/DudOzalore"), {QStringLiteral("DudOzalore")});
    g_service.reset();
    delete g_types;
    g_types = nullptr;
}

std::shared_ptr<IDudOzalore> GetDudOzaloreService()
{
    return GetServiceByPathAndIID<IDudOzalore>(QStringLiteral("/Services/DudOzalore/DudOzalore"));
}

// ---- the engine ------------------------------------------------------------------

TBaseDudOzalore::TBaseDudOzalore(const QString& name) : TQService(QUuid::createUuid(), name) {}

TBaseDudOzalore::~TBaseDudOzalore() { ReleasePlugin(); }

void* TBaseDudOzalore::QueryInterface(const QUuid& iid)
{
    if (iid == IDudOzalore::IID)
        return static_cast<IDudOzalore*>(this);
    return TQService::QueryInterface(iid);
}

std::unique_ptr<TDudOzalore> TBaseDudOzalore::CreateNew() { return std::make_unique<TBaseDudOzalore>(); }

void TBaseDudOzalore::ReleasePlugin()
{
    if (!FPlugin)
        return;
    FPlugin->DestroyAllForm();
    if (FPlugin->GetParent() == this)
        FPlugin->SetParent(nullptr);
    FPlugin.reset();
}

void TBaseDudOzalore::ClearData()
{
    ReleasePlugin();
    FMsgPack = TDudOzaMsgPack();
    FDudOzaObject.MyClear();
}

bool TBaseDudOzalore::LoadFromOlines(const TOLines& value, bool isLoagPlugin)
{
    if (value.size() < 2)
        return false;
    ClearData();
    FOrgOlines = LinesOfType(value, 1);
    MarkOlines = LinesOfType(value, 2);
    const TOLines streams = LinesOfType(value, 3);
    PropertyStr = value[1].lineStr;
    const QString typeName = GetString(PropertyStr, QStringLiteral("ObjectTypeName="));
    // A type missing from the configuration leaves the copy empty.
    if (const TDudOzaObjectType* type = DudOzaObjectTypeList().GetDudOzaObjectType(typeName))
        FDudOzaObject.Assign(type);
    if (streams.size() > 1) {
        FStreamLine = streams[1];
        QByteArray bytes;
        bool isPicture = false;
        if (ProjectManager().GetStreamOfLine(FStreamLine, bytes, isPicture) && !bytes.isEmpty())
            FMsgPack.LoadFromBytes(bytes);
    } else if (FOrgOlines.size() > 1) {
        // The document gets an attachment of its own: the drawing line may
        // carry the icon picture's.
        FStreamLine = FOrgOlines[1];
        FStreamLine.LineGroupTag = 0;
        FStreamLine.tagD = 0;
        DeleteKey(FStreamLine.lineStr, QStringLiteral("LineStreamID="));
    } else {
        FStreamLine = value[1];
        FStreamLine.LineGroupTag = 0;
        FStreamLine.tagD = 0;
    }
    if (const TMsgNode* objectType = FMsgPack.ItemByName(QStringLiteral("ObjectType")))
        FDudOzaObject.LoadGridGroupsFormMsgPack(objectType);
    if (isLoagPlugin) {
        FPlugin = FDudOzaObject.GetPlugin();
        if (FPlugin)
            FPlugin->SetParent(this);
    }
    return true;
}

TOLines TBaseDudOzalore::SaveToOlines()
{
    TOLines result{TLine()};
    if (FPlugin)
        FPlugin->Save();
    TMsgNode& objectType = FMsgPack.ForcePath(QStringLiteral("ObjectType"));
    objectType = TMsgNode::NewMap();
    FDudOzaObject.SaveGridGroupsToMsgPack(&objectType);
    for (qsizetype i = 1; i < FOrgOlines.size(); ++i) {
        if (IsZeroLength(FOrgOlines[i]))
            continue;
        TLine l = FOrgOlines[i];
        SetLineType(l, 1);
        result.append(l);
    }
    for (qsizetype i = 1; i < MarkOlines.size(); ++i) {
        if (IsZeroLength(MarkOlines[i]))
            continue;
        TLine l = MarkOlines[i];
        SetLineType(l, 2);
        result.append(l);
    }
    SetLineType(FStreamLine, 3);
    const QByteArray bytes = FMsgPack.SaveToBytes();
    ProjectManager().AppendStreamToLine(FStreamLine, &bytes, false);
    result.append(FStreamLine);
    result[1].lineStr = PropertyStr;
    SetLineType(result[1], LineTypeOf(result[1]) == 3 ? 3 : 1);
    result[1].LineGroupUseType = kLineTypeObjectKind;
    return result;
}

int TBaseDudOzalore::RestoreGrid(const QString& gridId, IDudOzaGrid* grid)
{
    if (gridId.isEmpty())
        return 1;
    if (!grid)
        return 2;
    const TDudOzaGridOption* option = FDudOzaObject.GetGridOption(gridId);
    bool can = true;
    if (FPlugin)
        FPlugin->DoOnRestoreGridBefore(grid, gridId, &FDudOzaObject, option, can);
    if (OnRestoreGridBefore)
        OnRestoreGridBefore(this, grid, gridId, &FDudOzaObject, option, can);
    int result = 0;
    if (can) {
        result = FMsgPack.RestoreGrid(gridId, grid, option);
        if (FPlugin)
            FPlugin->DoOnRestoreGridAfter(grid, gridId, &FDudOzaObject, option);
        if (OnRestoreGridAfter)
            OnRestoreGridAfter(this, grid, gridId, &FDudOzaObject, option);
    }
    FGridId = gridId;
    FAdvGrid = grid;
    FGridPopupMenuItemsCount = 0;
    if (grid->Tag() == kLineTypeObjectKind && grid->HasPopupMenu() && FPlugin) {
        const QStringList captions = FPlugin->GetGridPopupMenuItems(gridId, grid);
        std::shared_ptr<IDudOzaPlugin> plugin = FPlugin;
        grid->InsertPopupItems(captions,
                               [this, plugin](int index) { plugin->DoOnGridPopupMenuClick(index, FGridId, FAdvGrid); });
        FGridPopupMenuItemsCount = int(captions.size());
    }
    return result;
}

void TBaseDudOzalore::SaveGrid(const QString& gridId, IDudOzaGrid* grid)
{
    if (!grid)
        return;
    const TDudOzaGridOption* option = FDudOzaObject.GetGridOption(gridId);
    bool can = true;
    if (FPlugin)
        FPlugin->DoOnSaveGridBefore(grid, gridId, &FDudOzaObject, option, can);
    if (OnSaveGridBefore)
        OnSaveGridBefore(this, grid, gridId, &FDudOzaObject, option, can);
    if (can) {
        FMsgPack.SaveGrid(gridId, grid);
        if (FPlugin)
            FPlugin->DoOnSaveGridAfter(grid, gridId, &FDudOzaObject, option);
        if (OnSaveGridAfter)
            OnSaveGridAfter(this, grid, gridId, &FDudOzaObject, option);
    }
    if (FAdvGrid && FAdvGrid->Tag() == kLineTypeObjectKind && FAdvGrid->HasPopupMenu() && FPlugin) {
        FAdvGrid->RemovePopupItems(FGridPopupMenuItemsCount);
        FGridPopupMenuItemsCount = 0;
        FGridId.clear();
        FAdvGrid = nullptr;
    }
}

void TBaseDudOzalore::InitializeGrid(const QString& gridId, IDudOzaGrid* grid, bool isClear)
{
    const TDudOzaGridOption* option = FDudOzaObject.GetGridOption(gridId);
    if (!grid || !option)
        return;
    bool can = true;
    if (FPlugin)
        FPlugin->DoOnInitializeGridBefore(grid, gridId, &FDudOzaObject, option, can);
    if (OnInitializeGridBefore)
        OnInitializeGridBefore(this, grid, gridId, &FDudOzaObject, option, can);
    if (!can)
        return;
    TDudOzaMsgPack::InitializeGrid(gridId, grid, option, isClear);
    if (FPlugin)
        FPlugin->DoOnInitializeGridAfter(grid, gridId, &FDudOzaObject, option);
    if (OnInitializeGridAfter)
        OnInitializeGridAfter(this, grid, gridId, &FDudOzaObject, option);
}

TOLinesSet TBaseDudOzalore::ExtractOlinesSetByNearRectOfOlines(int& id, const QString& filter, int filterValue)
{
    id = -1;
    TOLinesSet result{TOLines()};
    if (FOrgOlines.size() < 2 || !DudOzaPageHooks().ActivePageObjects)
        return result;
    const TOLinesSet page = DudOzaPageHooks().ActivePageObjects();
    const TUserDefRect own = GetLimit(FOrgOlines);
    const TUserDefPoint ownTop((own.Left + own.Right) / 2, own.Top), ownBottom((own.Left + own.Right) / 2, own.Bottom);
    // The frame nearest by its top-edge and bottom-edge midpoints.
    const TOLines* frame = nullptr;
    double best = 0;
    for (qsizetype i = 1; i < page.size(); ++i) {
        const TOLines& o = page[i];
        if (o.size() < 2 || (o[1].LineGroupUseType != kRectangleKind && o[1].LineGroupUseType != kObjectSelectorKind))
            continue;
        const TUserDefRect r = GetLimit(o);
        if (!Contains(r, own))
            continue;
        const double mx = (r.Left + r.Right) / 2;
        const double d =
            std::hypot(mx - ownTop.X, r.Top - ownTop.Y) + std::hypot(mx - ownBottom.X, r.Bottom - ownBottom.Y);
        if (!frame || d < best) {
            frame = &o;
            best = d;
        }
    }
    if (!frame)
        return result;
    const TUserDefRect fr = GetLimit(*frame);
    for (qsizetype i = 1; i < page.size(); ++i) {
        const TOLines& o = page[i];
        if (o.size() < 2 || o[1].LineGroupUseType != kLineTypeObjectKind)
            continue;
        if (int(std::trunc(GetDouble(o[1].lineStr, filter))) != filterValue)
            continue;
        const TOLines drawing = LinesOfType(o, 1);
        if (drawing.size() < 2 || !Contains(fr, GetLimit(drawing)))
            continue;
        result.append(o);
        if (id < 0 && SameLine(o[1], FOrgOlines[1]))
            id = int(result.size() - 1);
    }
    return result;
}

void TBaseDudOzalore::ReplaceOlinesByLineInMylins(const TLine& line, const TOLines& olines)
{
    if (DudOzaPageHooks().ReplaceObject)
        DudOzaPageHooks().ReplaceObject(line, olines);
}

void TBaseDudOzalore::CreateMarkOlinesByFillOrgOlines(TBuildDirection direction, double position, double splitDis,
                                                      TColor fillColor)
{
    MarkOlines = CreateMarkOlinesByFill(FOrgOlines, direction, position, splitDis, fillColor);
}

TOLines TBaseDudOzalore::CreateMarkOlinesByFillOlines(const TOLines& olines, TBuildDirection direction, double position,
                                                      double splitDis, TColor fillColor)
{
    return CreateMarkOlinesByFill(olines, direction, position, splitDis, fillColor);
}

// ---- marks ------------------------------------------------------------------------

TOLines CreateMarkOlinesByFill(const TOLines& olines, TBuildDirection direction, double position, double splitDis,
                               TColor fillColor)
{
    if (olines.size() < 2)
        return {TLine()};
    if (std::fabs(splitDis) < 0.001)
        throw TarvolaError(QStringLiteral("分割精度为0"));
    const TUserDefRect box = GetLimit(olines);
    const bool vertical = direction == bdDownToUp || direction == bdUpToDown;
    const double extent = vertical ? box.Top - box.Bottom : box.Right - box.Left;
    const double endOffset = std::min(extent, extent * position);
    const double step = std::fabs(splitDis);
    // The base line runs a little past the box so that it meets the sides.
    const double margin = std::max(1.0, std::max(box.Right - box.Left, box.Top - box.Bottom));
    auto baseAt = [&](double p) {
        switch (direction) {
        case bdDownToUp:
            return GetLineFromTwoPoint({box.Left - margin, box.Bottom + p}, {box.Right + margin, box.Bottom + p});
        case bdUpToDown:
            return GetLineFromTwoPoint({box.Left - margin, box.Top - p}, {box.Right + margin, box.Top - p});
        case bdLeftToRight:
            return GetLineFromTwoPoint({box.Left + p, box.Bottom - margin}, {box.Left + p, box.Top + margin});
        default: return GetLineFromTwoPoint({box.Right - p, box.Bottom - margin}, {box.Right - p, box.Top + margin});
        }
    };
    auto sortedCrossings = [&](const TLine& base) {
        TPointsSet pts = GetIntersectPointsWithOlines(base, olines);
        std::sort(pts.begin(), pts.end(),
                  [&](const TUserDefPoint& a, const TUserDefPoint& b) { return vertical ? a.X < b.X : a.Y < b.Y; });
        TPointsSet unique;
        for (const TUserDefPoint& p : pts)
            if (unique.isEmpty() || std::hypot(p.X - unique.last().X, p.Y - unique.last().Y) > 1e-9)
                unique.append(p);
        return unique;
    };
    TOLines segments{TLine()};
    auto addSegment = [&](const TUserDefPoint& a, const TUserDefPoint& b) {
        if (std::hypot(a.X - b.X, a.Y - b.Y) > 1e-9)
            segments.append(GetLineFromTwoPoint(a, b));
    };
    // A side continues its last piece when it runs on in the same direction,
    // so a straight side stays one line whatever the step.
    qsizetype leftSide = -1, rightSide = -1;
    auto addSide = [&](qsizetype& side, const TUserDefPoint& a, const TUserDefPoint& b) {
        if (std::hypot(a.X - b.X, a.Y - b.Y) <= 1e-9)
            return;
        if (side > 0) {
            TLine& l = segments[side];
            const TUserDefPoint s0 = l.ExtractPoint(0), s1 = l.ExtractPoint(1);
            const double cross = (s1.X - s0.X) * (b.Y - a.Y) - (s1.Y - s0.Y) * (b.X - a.X);
            const double dot = (s1.X - s0.X) * (b.X - a.X) + (s1.Y - s0.Y) * (b.Y - a.Y);
            const double len = std::hypot(s1.X - s0.X, s1.Y - s0.Y) * std::hypot(b.X - a.X, b.Y - a.Y);
            if (std::hypot(s1.X - a.X, s1.Y - a.Y) <= 1e-9 && std::fabs(cross) <= 1e-9 * len && dot > 0) {
                l.SetPoint(1, b);
                return;
            }
        }
        segments.append(GetLineFromTwoPoint(a, b));
        side = segments.size() - 1;
    };
    bool havePrevious = false;
    TUserDefPoint first, last;
    double p = 0;
    for (;;) {
        const TPointsSet pts = sortedCrossings(baseAt(p));
        if (p == 0 && !pts.isEmpty())
            addSegment(pts.first(), pts.last());
        if (pts.size() >= 2) {
            if (p > 0 && havePrevious) {
                addSide(leftSide, first, pts.first());
                addSide(rightSide, last, pts.last());
            }
            first = pts.first();
            last = pts.last();
            havePrevious = true;
        }
        if (p >= endOffset)
            break;
        p = std::min(p + step, endOffset);
    }
    if (havePrevious)
        addSegment(first, last);
    const TOLinesSet polygons = GetClosedPolygonsOfOlines(segments);
    if (polygons.size() < 2)
        return {TLine()};
    TOLines mark = polygons[1];
    for (qsizetype i = 1; i < mark.size(); ++i)
        mark[i].LineColor = fillColor;
    return mark;
}

TUserDefPoint DudOzaFlagAnchor(const TUserDefRect& b, int code)
{
    const double mx = (b.Left + b.Right) / 2, my = (b.Bottom + b.Top) / 2;
    switch (code) {
    case 0: return {b.Left, b.Top};
    case 1: return {mx, b.Top};
    case 2: return {b.Right, b.Top};
    case 3: return {b.Left, my};
    case 4: return {b.Right, my};
    case 5: return {b.Left, b.Bottom};
    case 6: return {mx, b.Bottom};
    case 7: return {b.Right, b.Bottom};
    default: return {0, 0};
    }
}

void TBaseDudOzalore::Show(TCanvas& canvas, const TOLines& olines)
{
    const TCanvasPen savedPen = canvas.Pen;
    const TCanvasBrush savedBrush = canvas.Brush;
    const TOLines drawing = LinesOfType(olines, 1);
    const TOLines marks = LinesOfType(olines, 2);
    if (marks.size() > 1) {
        canvas.Pen.Color = marks[1].LineColor;
        canvas.Brush.Color = marks[1].LineColor;
        canvas.Brush.Style = bsSolid;
        DrawFilledOlines(canvas, marks);
    }
    if (drawing.size() < 2) {
        canvas.Pen = savedPen;
        canvas.Brush = savedBrush;
        return;
    }
    const QString props = drawing[1].lineStr;
    const TUserDefRect box = GetLimit(drawing);
    for (int i = 1;; ++i) {
        const QString flagKey = QStringLiteral("Mark.%1.Flag=").arg(i);
        const QString missing = QStringLiteral("\x01");
        if (GetString(props, flagKey, missing) == missing)
            break;
        const int kind = int(GetDouble(props, flagKey));
        if (kind != 1)
            continue;
        const int code = int(GetDouble(props, QStringLiteral("Mark.%1.FlagPosition=").arg(i)));
        const TColor color = TColor(GetDouble(props, QStringLiteral("Mark.%1.FlagColor=").arg(i)));
        const QPointF at = UserToViewer(DudOzaFlagAnchor(box, code));
        const int x = int(std::trunc(at.x())), y = int(std::trunc(at.y()));
        canvas.Pen.Color = color;
        canvas.Pen.Width = 2;
        canvas.Pen.Style = psSolid;
        canvas.Brush.Color = color;
        canvas.Brush.Style = bsSolid;
        canvas.MoveTo(x - 10, y);
        canvas.LineTo(x + 10, y);
        canvas.MoveTo(x, y);
        canvas.LineTo(x, y - 25);
        canvas.Polygon({QPoint(x, y - 25), QPoint(x, y - 45), QPoint(x + 20, y - 35)});
    }
    canvas.Pen = savedPen;
    canvas.Brush = savedBrush;
    if (GetBoolean(props, QStringLiteral("IsShowPic="), true)) {
        DrawImageLine(canvas, drawing[1]);
    } else if (drawing.size() > 2) {
        for (qsizetype i = 1; i < drawing.size(); ++i)
            PlotLineWithKindPlotter(canvas, drawing[i]);
    } else {
        PlotLineWithKindPlotter(canvas, drawing[1]);
    }
    canvas.Pen = savedPen;
    canvas.Brush = savedBrush;
}
