#include "ObjectRenderDispatch.h"
#include "records/ObjectKinds.h"

#include "ObjectTypeName.h"
#include "services/TarvolaObjectTypeListP.h"
#include "canvas/PixelRound.h"
#include "kernel/CanvasDraw.h"
#include "kernel/PointMarks.h"
#include "project/ProjectManagerEx.h"
#include "snap/CharateristicPoints.h"
#include "plot/PlotLine.h"
#include "records/DrawContext.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "kernel/LineMeasure.h"
#include "pagestore/PageLineStore.h"
#include "session/Registry.h"
#include "session/Session.h"

#include <QHash>
#include <QVarLengthArray>

#include <cmath>
#include <iterator>
#include <unordered_map>

namespace {
struct TObjectRendererRegistry : TRegistry<QString, TObjectRenderer>
{};

TObjectRendererRegistry& Renderers() { return SessionSlot<TObjectRendererRegistry>(); }

TObjectRenderHost& Host() { return SessionSlot<TObjectRenderHost>(); }

struct TRenderRow
{
    const char16_t* Name;
    const char* Renderer;
    // Draws its extras only: the object is drawn plainly as well.
    bool AlsoPlain = false;
};

// Kind names in the order they are compared.
const TRenderRow kRows[] = {
    {u"线路纵断面", "ShowVerticalSection"},
    {u"模板水平荷载", "DrawConcreteSidePressureOlines"},
    {u"吊厢轮廓线对象", "DrawHangingBoxOlines"},
    {u"型钢截面", "DrawSteelSectionName"},
    {u"图片附件", "DrawPictureAttachmentOlines"},
    {u"资源管理器", "TBaseDudOzalore.Show"},
    {u"桥涵结构物", "Show7649Olines"},
    {u"铁路桥梁布置", "Show7650OLines"},
    {u"铁路桥梁基础模板", "ShowMoBanOlines"},
    {u"铁路桥梁墩身模板", "ShowMoBanOlines"},
    {u"铁路桥梁顶帽模板", "ShowMoBanOlines"},
    {u"铁路桥梁梁体模板", "ShowTieLuLiangTiMoBanOlines"},
    {u"铁路桥梁计算成果", "Show7660Olines"},
    {u"铁路桥墩立面对象", "Show7661Olines"},
    {u"断链对象", "TBrokenLink.Draw"},
    {u"路基横断面", "Show7680Olines"},
    {u"标高数据图", "Show7684Olines"},
    {u"一般路基横断面1", "Show7681Olines"},
    {u"隧道断面1", "TTunelSecRange.ShowOlines"},
    {u"隧道中桩点偏移表", "Show7686Olines"},
    {u"地面线数据库", "Show7682Olines"},
    {u"坐标正反算数据", "Show7683Olines"},
    {u"风荷载计算", "Show7690Olines"},
    {u"满堂支架布置表", "Show7690Olines"},
    {u"基本荷载取值表", "Show7690Olines"},
    {u"满堂支架计算书表", "Show7690Olines"},
    {u"钢管贝雷布置表", "Show7690Olines"},
    {u"钢管贝雷支架成果表", "Show7690Olines"},
    {u"钢管纵梁布置表", "Show7690Olines"},
    {u"表格对象", "Show7690Olines"},
    {u"纵向方木", "Show7722OLines"},
    {u"横向立杆", "Show7723OLines"},
    {u"纵向立杆", "Show7723OLines"},
    {u"横向贝雷组", "Show7732OLines"},
    {u"平面贝雷组", "Show7735Olines"},
    {u"平面大横梁", "Show7736Olines"},
    {u"立面钢管贝雷支架", "Show7737OLines"},
    {u"构件表", "Show7714Olines"},
    {u"填充多边形", "DrawFilledOlines"},
    {u"线荷载", "DrawLineLoadDiagramOlines"},
    {u"钢板桩线荷载", "DrawSoilPressureOlines"},
    {u"双偏心桥涵结构物", "DrawEccentricStructureOlines"},
    {u"铁路桥墩", "DrawRailwayPierAxesOlines"},
    {u"铁路桥墩显示图", "DrawRailwayPierAxesOlines"},
    {u"桥墩立面对象", "DrawPierElevationOlines"},
    {u"铁路简支梁桥墩", "DrawSimpleBeamPierOlines"},
    {u"铁路曲线平面布置", "DrawRailwayPierAxesOlines"},
    {u"梁缝线", "DrawBeamJointLineOlines"},
    {u"桥梁支座线", "DrawBearingLineOlines"},
    {u"单元均布荷载", "DrawAxleLoadOlines"},
    {u"挂车荷载对象", "DrawCrawlerLoadOlines"},
    {u"汽车荷载对象", "DrawVehicleLoadOlines"},
    {u"桥梁施工阶段规划对象", "DrawBridgeStagePlanOlines"},
    {u"一般截面特性", "DrawSectionPropertyTable"},
    {u"节点荷载", "DrawLoadArrowOlines"},
    {u"单元集中荷载", "DrawLoadArrowOlines"},
    {u"沉降观测处理", "DrawSettlementObservationOlines"},
    {u"特色计算", "DrawSpecialCalculationOlines"},
    {u"铁路布板对象", "DrawTrackSlabLayoutOlines"},
    {u"路面三维计算", "DrawPavement3DOlines"},
    {u"多边桩坐标计算", "DrawSideStakeCoordinateOlines"},
    {u"施工监测对象", "DrawFormworkElevationOlines"},
    {u"桥梁施工监控变形图", "DrawFormworkElevationOlines"},
    {u"连续梁单元节段", "DrawStageDataOlines"},
    {u"桥墩单元节段", "DrawStageDataOlinesII"},
    {u"考试管理器", "DrawExamManagerOlines"},
    {u"三维节点约束", "Draw3DNodeRestraintOlines"},
    {u"空间杆件有限元连接线", "Draw3DRestraintAndLoadOlines"},
    {u"挂蓝对象", "PlotOlines"},
    {u"型钢对象", "DrawOlinesWithNameLabel"},
    {u"铁路桥梁平面", "DrawRailwayBridgePlanOlines"},
    {u"信息管理对象", "DrawOlinesWithName"},
    {u"一般平面单元单元", "DrawCalculationModelTitle"},
    {u"一般路基横断面", "DrawSubgradeCrossSectionOlines"},
    {u"多指示线", "DrawBoundaryLineLabels", true},
    {u"桥梁临时结构计算边界线", "DrawPipeSupportOlines"},
    {u"钢板桩特征线", "DrawSheetPileOlines"},
    {u"挂篮特征线", "DrawHangingBasketOlines"},
    {u"钢便桥特征线", "DrawTrestleDeckOlines"},
    {u"导线平差对象", "DrawTraverseAdjustmentOlines"},
    {u"尺寸线", "DrawDimensionObject"},
    {u"线路纵断面计算对象", "DrawVerticalSectionCalculationOlines"},
    {u"普通钢筋符号标注", "DrawOlinesWithLineWidth"},
    {u"测量控制桩", "DrawControlStakeOlines"},
    {u"横断面土石方", "DrawCrossSectionEarthworkOlines"},
    {u"路基土石方对象", "DrawSubgradeEarthworkOlines"},
    {u"非典型路基横断面", "DrawAtypicalCrossSectionOlines"},
    {u"隧道断面对象", "DrawTunnelSectionOlines"},
    {u"桥台对象", "DrawAbutmentOlines"},
    {u"桥桩对象", "DrawPileAndCulvertOlines"},
    {u"斜涵对象", "DrawPileAndCulvertOlines"},
    {u"斜涵正交对象", "DrawPileAndCulvertOlines"},
    {u"点坐标标注对象", "DrawPointCoordinateMarkOlines"},
    {u"数据包对象", "DrawDataPackageOlines"},
    {u"路基横断面设计线", "DrawCrossSectionDesignLineOlines"},
    {u"影响线加载对象", "DrawInfluenceLineOlines", true},
    {u"线路计算对象", "DrawRouteCalculationOlines"},
    {u"预应力钢束对象", "DrawPsbOlines"},
};

// The reduced table of the parts of a compound object.
const TRenderRow kPartRows[] = {
    {u"一般平面单元单元", "DrawCalculationModelTitle"},
    {u"尺寸线", "DrawDimensionObject"},
    {u"普通钢筋符号标注", "DrawOlinesWithLineWidth"},
    {u"测量控制桩", "DrawControlStakeOlinesInGroup"},
    {u"横断面土石方", "DrawCrossSectionEarthworkOlines"},
    {u"路基土石方对象", "DrawSubgradeEarthworkOlines"},
    {u"隧道断面对象", "DrawTunnelSectionOlines"},
    {u"桥台对象", "DrawAbutmentOlines"},
    {u"点坐标标注对象", "DrawPointCoordinateMarkOlines"},
    {u"数据包对象", "DrawDataPackageOlines"},
    {u"路基横断面设计线", "DrawCrossSectionDesignLineOlines"},
    {u"影响线加载对象", "DrawInfluenceLineOlines", true},
    {u"一般截面特性", "DrawCompoundOlinesName", true},
    {u"预应力钢束对象", "DrawPsbOlines"},
};

const char* const kStructureRenderer = "DrawStructureOlines";

void PlotPlain(TCanvas& canvas, const TOLines& o)
{
    if (Host().PlotOlines)
        Host().PlotOlines(canvas, o);
    else
        PlotOlines(canvas, o);
}

bool InView(const TOLines& o)
{
    if (DrawContext().CadMirrorMode)
        return true;
    if (Host().IsObjectInView)
        return Host().IsObjectInView(o);
    for (qsizetype i = 1; i < o.size(); ++i)
        if (IsLineInViewArea(o[i]))
            return true;
    return false;
}

} // namespace

void RegisterObjectRenderer(const QString& renderer, TObjectRenderer draw)
{
    Renderers().Register(renderer, std::move(draw));
}

void UnregisterObjectRenderer(const QString& renderer) { Renderers().Unregister(renderer); }

bool HasObjectRenderer(const QString& renderer) { return Renderers().Contains(renderer); }

QString RendererOfKindName(const QString& name)
{
    for (const TRenderRow& r : kRows)
        if (name == QString::fromUtf16(r.Name))
            return QString::fromLatin1(r.Renderer);
    return QString();
}

void SetObjectRenderHost(TObjectRenderHost host) { Host() = std::move(host); }

// ---- dispatch by kind -------------------------------------------------------------------------

namespace {
// Rows of a table whose kind name a built-in kind code carries, by code; built
// once, since codes and names are fixed.
using TRowList = QVarLengthArray<quint8, 2>;

template <std::size_t N>
QHash<int, TRowList> RowsByKind(const TRenderRow (&rows)[N])
{
    QHash<int, TRowList> table;
    for (const int code : BuiltInKindCodes()) {
        const QString name = BuiltInKindName(code);
        TRowList list;
        for (std::size_t r = 0; r < N; ++r)
            if (name == QString::fromUtf16(rows[r].Name))
                list.append(quint8(r));
        if (!list.isEmpty())
            table.insert(code, list);
    }
    return table;
}

template <std::size_t N>
TRowList RowsOfName(const TRenderRow (&rows)[N], const QString& name)
{
    TRowList list;
    if (name.isEmpty())
        return list;
    for (std::size_t r = 0; r < N; ++r)
        if (name == QString::fromUtf16(rows[r].Name))
            list.append(quint8(r));
    return list;
}

const QHash<int, TRowList>& KindRows()
{
    static const QHash<int, TRowList> t = RowsByKind(kRows);
    return t;
}

const QHash<int, TRowList>& KindPartRows()
{
    static const QHash<int, TRowList> t = RowsByKind(kPartRows);
    return t;
}

const QString& KeyGP()
{
    static const QString k = QStringLiteral("GP=");
    return k;
}

const QString& KeyStructure()
{
    static const QString k = QStringLiteral("STRUCTURE=");
    return k;
}

// A property value of a line; a line without any text has none.
double Value(const TLine& l, const QString& key)
{
    if (l.lineStr.isEmpty() && l.pageName.isEmpty())
        return 0;
    return GetLineValue(l, key);
}

// Kinds whose drawing may read a line's ControlValue: the symbols and texts
// of the line plotter and the symbols subsystems registered.
bool ReadsControlValueOfKind(int kind)
{
    switch (kind) {
    case 9:
    case 10:
    case 14:
    case 32:
    case 59:
    case 68:
    case 110:
    case 700:
    case 1902:
    case 1903:
    case 1907:
    case 7998: return true;
    default: return DrawContext().CadMirrorMode || HasPlotLineSymbol(kind);
    }
}

// What one drawing pass resolves once: the registered renderers of the table
// rows, and the kinds that plug-ins name or draw. Plug-ins and renderers may
// come and go between passes, not during one.
class TDispatchPass
{
public:
    TDispatchPass()
    {
        for (std::size_t r = 0; r < std::size(kRows); ++r)
            m_rows[r] = Resolve(kRows[r].Renderer);
        for (std::size_t r = 0; r < std::size(kPartRows); ++r)
            m_partRows[r] = Resolve(kPartRows[r].Renderer);
        m_structure = Resolve(kStructureRenderer);
        m_editMode = Host().IsEditModeOn ? Host().IsEditModeOn() : CanvasSettings().EditModeOn;
    }

    // Runs the renderer of a row; false when none is registered.
    bool Render(const TObjectRenderer* r, TCanvas& canvas, const TOLines& o) const
    {
        if (r == PlainMark()) {
            PlotPlain(canvas, o);
            return true;
        }
        if (!r)
            return false;
        (*r)(canvas, o);
        return true;
    }

    bool EditMode() const { return m_editMode; }
    const TObjectRenderer* Structure() const { return m_structure; }
    const TObjectRenderer* Row(int r) const { return m_rows[r]; }
    const TObjectRenderer* PartRow(int r) const { return m_partRows[r]; }

    // Rows of the kind of an object whose name its kind gives.
    const TRowList& RowsOfKind(int kind)
    {
        const auto it = KindRows().constFind(kind);
        if (it != KindRows().constEnd())
            return *it;
        if (!BuiltInKindName(kind).isNull())
            return m_none;
        auto m = m_pluginRows.find(kind);
        if (m == m_pluginRows.end()) {
            QString name;
            if (const auto t = Type(kind))
                name = t->GetName();
            m = m_pluginRows.insert(kind, RowsOfName(kRows, name));
        }
        return *m;
    }

    // Rows of the parts' table for a part whose name its kind gives.
    TRowList PartRowsOfKind(int kind)
    {
        const auto it = KindPartRows().constFind(kind);
        if (it != KindPartRows().constEnd())
            return *it;
        if (!BuiltInKindName(kind).isNull())
            return {};
        const auto t = Type(kind);
        return t ? RowsOfName(kPartRows, t->GetName()) : TRowList();
    }

    // The kind a plug-in registered for the code, if any.
    std::shared_ptr<ITarvolaObjectType> Type(int kind)
    {
        if (!m_typesLooked) {
            m_types = GetObjectTypesService();
            m_typesLooked = true;
        }
        if (!m_types)
            return nullptr;
        auto it = m_typeOf.find(kind);
        if (it == m_typeOf.end())
            it = m_typeOf.insert(kind, m_types->ByFunType(kind));
        return *it;
    }

    // What the pass knows of a kind, looked up once per pass.
    struct TKind
    {
        const TRowList* Rows = nullptr;
        // A plug-in registered the kind, or a row of it has a renderer: the
        // object is not only drawn line by line.
        bool Special = false;
        // Its lines' drawing may read ControlValue.
        bool ReadsControlValue = false;
        // A straight line of it is drawn as the line alone.
        bool DrawnAlone = false;
    };
    const TKind& Kind(int kind)
    {
        if (m_lastKind && m_lastCode == kind)
            return *m_lastKind;
        return LookUpKind(kind);
    }

    // Draws the object by the kind a plug-in registered; false when none draws it.
    bool DrawRegistered(TCanvas& canvas, const TOLines& o)
    {
        const auto t = o.size() >= 2 ? Type(o[1].LineGroupUseType) : nullptr;
        return t && t->Draw(canvas.painter(), o);
    }

private:
    const TKind& LookUpKind(int kind)
    {
        auto it = m_kinds.find(kind);
        if (it == m_kinds.end()) {
            TKind k;
            k.Rows = &RowsOfKind(kind);
            k.Special = Type(kind) != nullptr;
            for (const quint8 r : *k.Rows)
                k.Special = k.Special || m_rows[r] != nullptr;
            k.ReadsControlValue = ReadsControlValueOfKind(kind);
            k.DrawnAlone = IsLineOfKindDrawnAlone(kind);
            it = m_kinds.emplace(kind, k).first;
        }
        m_lastCode = kind;
        m_lastKind = &it->second;
        return it->second;
    }

    static const TObjectRenderer* PlainMark()
    {
        static const TObjectRenderer mark;
        return &mark;
    }
    static const TObjectRenderer* Resolve(const char* renderer)
    {
        if (qstrcmp(renderer, "PlotOlines") == 0)
            return PlainMark();
        const TObjectRenderer* found = Renderers().Find(QString::fromLatin1(renderer));
        return !found || !*found ? nullptr : found;
    }

    const TObjectRenderer* m_rows[std::size(kRows)];
    const TObjectRenderer* m_partRows[std::size(kPartRows)];
    const TObjectRenderer* m_structure = nullptr;
    bool m_editMode = false;
    bool m_typesLooked = false;
    std::shared_ptr<ITarvolaObjectTypes> m_types;
    QHash<int, std::shared_ptr<ITarvolaObjectType>> m_typeOf;
    QHash<int, TRowList> m_pluginRows;
    const TRowList m_none;
    std::unordered_map<int, TKind> m_kinds;
    int m_lastCode = 0;
    const TKind* m_lastKind = nullptr;
};

void SetObjectPenStyle(TCanvas& canvas, const TLine& first, bool editMode)
{
    canvas.Pen.Style = first.LineStyle;
    if (first.lsSelected && editMode)
        canvas.Pen.Style = psDot;
}

void ShowCompound(TCanvas& canvas, const TOLines& olines, TDispatchPass& pass);

// How an object is drawn, decided from its first line.
struct TObjectPlan
{
    bool compound = false;
    bool structure = false;         // "STRUCTURE=" exactly 1
    const TRowList* rows = nullptr; // rows of the object's kind name
};

const TRowList& NoRows()
{
    static const TRowList none;
    return none;
}

TObjectPlan PlanOf(const TLine& first, TDispatchPass& pass)
{
    TObjectPlan plan;
    plan.rows = &NoRows();
    const double gp = Value(first, KeyGP());
    const double s = Value(first, KeyStructure());
    plan.compound = gp != 0 && s == 0;
    plan.structure = s == 1;
    // A structure or compound mark names the object by itself; no row has
    // those names.
    if (RoundHalfEven(s) != 1 && RoundHalfEven(gp) < 1)
        plan.rows = pass.Kind(first.LineGroupUseType).Rows;
    return plan;
}

// Draws one object of a set (objects of two lines or more).
void DrawObject(TCanvas& canvas, const TOLines& o, TDispatchPass& pass, const TCanvasPen& saved)
{
    const TLine& first = o[1];
    if (first.LineGroupUseType != kEleObjectKind && !InView(o))
        return;
    SetObjectPenStyle(canvas, first, pass.EditMode());
    const TObjectPlan plan = PlanOf(first, pass);
    bool drawn = false;
    if (plan.compound) {
        ShowCompound(canvas, o, pass);
        drawn = true;
    }
    if (plan.structure && pass.Render(pass.Structure(), canvas, o))
        drawn = true;
    for (const quint8 r : *plan.rows)
        if (pass.Render(pass.Row(r), canvas, o) && !kRows[r].AlsoPlain)
            drawn = true;
    if (!drawn)
        drawn = pass.DrawRegistered(canvas, o);
    if (DrawContext().CadMirrorMode && !first.lsSelected)
        drawn = true;
    if (!drawn)
        PlotPlain(canvas, o);
    canvas.Pen = saved;
}

void DrawCenterPointsOfPage(TCanvas& canvas)
{
    if (Host().DrawCenterPoints) {
        Host().DrawCenterPoints(canvas);
    } else {
        const TWindowData* w = ProjectManager().GetActiveWindowData();
        if (w && w->isCenterPointSnaped)
            DrawCharateristicCenterPoints(canvas, CharateristicPointsSet().centerPoints);
    }
}

void ShowCompound(TCanvas& canvas, const TOLines& olines, TDispatchPass& pass)
{
    if (olines.size() < 2)
        return;
    const int64_t n = RoundHalfEven(Value(olines.last(), KeyGP()));
    if (n < 1)
        return;
    QList<TOLines> parts(n + 1, TOLines{TLine()});
    for (qsizetype i = 1; i < olines.size(); ++i) {
        const int64_t k = RoundHalfEven(Value(olines[i], KeyGP()));
        // Lines of a part beyond the last line's part have no part to go to.
        if (k >= 0 && k <= n)
            parts[k].append(olines[i]);
    }
    const TCanvasPen saved = canvas.Pen;
    for (int64_t k = 1; k <= n; ++k) {
        const TOLines& part = parts[k];
        if (part.size() < 2)
            continue;
        SetObjectPenStyle(canvas, part[1], pass.EditMode());
        if (!InView(part))
            continue;
        // A part's first line carries its part number in "GP=", which would
        // name every part a compound object: the part is named by its kind,
        // unless its structure mark names it.
        const TLine& head = part[1];
        const TRowList rows =
            RoundHalfEven(Value(head, KeyStructure())) == 1 ? TRowList() : pass.PartRowsOfKind(head.LineGroupUseType);
        bool drawn = false;
        for (const quint8 r : rows)
            if (pass.Render(pass.PartRow(r), canvas, part) && !kPartRows[r].AlsoPlain)
                drawn = true;
        if (DrawContext().CadMirrorMode && !head.lsSelected)
            drawn = true;
        if (!drawn)
            PlotPlain(canvas, part);
        canvas.Pen = saved;
    }
}

} // namespace

// ---- drawing the page store -------------------------------------------------------------------

namespace {
// A line that reading the store as a set keeps: finite-sized coordinates and
// a length of 1e-6 at least.
bool IsKeptLine(const TLine& l)
{
    if (std::abs(l.Points[0].X) > 1e12 || std::abs(l.Points[0].Y) > 1e12)
        return false;
    if (l.r == 0) {
        const double dx = l.Points[0].X - l.Points[1].X, dy = l.Points[0].Y - l.Points[1].Y;
        return dx * dx + dy * dy >= 1e-12;
    }
    return GetLineLength(l) >= 1e-6;
}

// The object of lines first..last as reading the store as a set gives it:
// kept lines only, each with its store index in ControlValue, the header
// holding the first index and the count.
TOLines ObjectOfRun(const TLines& s, int first, int last)
{
    TOLines o;
    o.reserve(last - first + 2);
    o.append(TLine());
    for (int i = first; i <= last; ++i)
        if (IsKeptLine(s.Lines[i])) {
            o.append(s.Lines[i]);
            o.last().ControlValue = i;
        }
    if (o.size() >= 2) {
        o[0].tag1 = o[1].ControlValue;
        o[0].tag2 = int(High(o));
    }
    return o;
}

// Reads a store's lines by index straight from its blocks, each block's
// waiting changes carried out when it is entered, as an indexed read of the
// store does; reading in ascending order costs no block look-up per line.
class TStoreReader
{
public:
    explicit TStoreReader(const TLines& s) : m_list(s.Lines) {}
    const TLine& operator[](int i)
    {
        if (i < m_start || i >= m_end)
            Enter(i);
        return m_lines[i - m_start];
    }
    // After code that may have changed the store.
    void Forget() { m_start = m_end = 0; }

private:
    void Enter(qsizetype i)
    {
        const qsizetype count = m_list.BlockCount();
        qsizetype b = m_block + 1;
        if (!(b < count && m_list.BlockStart(b) <= i)) {
            // The last block starting at or before i.
            qsizetype lo = 0, hi = count;
            while (hi - lo > 1) {
                const qsizetype mid = lo + (hi - lo) / 2;
                (m_list.BlockStart(mid) <= i ? lo : hi) = mid;
            }
            b = lo;
        }
        while (b + 1 < count && i >= m_list.BlockStart(b) + m_list.BlockAt(b).Lines.size())
            ++b;
        m_list.Settle(b);
        const QList<TLine>& lines = m_list.BlockAt(b).Lines;
        m_block = b;
        m_lines = lines.constData();
        m_start = m_list.BlockStart(b);
        m_end = m_start + lines.size();
    }

    const TBlockList<TLine>& m_list;
    const TLine* m_lines = nullptr;
    qsizetype m_block = -1, m_start = 0, m_end = 0;
};

// Store runs in strictly ascending group order: every group is one run.
bool IsStoreInGroupOrder(const TLines& s)
{
    const int n = GetLinesLastIndex(s);
    TStoreReader lines(s);
    int previous = n >= 1 ? lines[1].LineGroupXh : 0;
    for (int i = 2; i <= n; ++i) {
        const int g = lines[i].LineGroupXh;
        if (g < previous)
            return false;
        previous = g;
    }
    return true;
}

// Draws one line of the store with its index as ControlValue, which some
// kinds' symbols read; other lines are drawn as they are stored.
void PlotStoreLine(TCanvas& canvas, const TLine& line, int index, bool readsControlValue)
{
    if (line.ControlValue == index || !readsControlValue) {
        PlotLine(canvas, line);
        return;
    }
    TLine copy = line;
    copy.ControlValue = index;
    PlotLine(canvas, copy);
}

// A line that the line plotter would draw as the line alone.
bool IsDrawnAlone(const TLine& l, const TDispatchPass::TKind& kind)
{
    return kind.DrawnAlone && l.tag1 != 999 && !l.lsDeleted && std::fabs(l.r) < 1e-5;
}

// Draws such a line as the line plotter does, with the pass's view box and
// transformation taken once instead of per line; known: in view already.
// showWeight: CanvasSettings().ShowLineWeight.
void DrawAloneLine(TCanvas& canvas, const TLine& l, const TViewBox& view, const TDrawContext& ctx, bool known,
                   bool showWeight)
{
    if (!known && !IsLineInViewBox(l, view))
        return;
    canvas.Pen.Color = l.LineColor;
    canvas.Pen.Width = !showWeight || l.LineWidth == 0 ? 1 : l.LineWidth;
    const QPointF a = ctx.ToScreen(l.ExtractPoint(0)), b = ctx.ToScreen(l.ExtractPoint(1));
    canvas.MoveTo(RoundedPixel(a.x()), RoundedPixel(a.y()));
    canvas.LineTo(RoundedPixel(b.x()), RoundedPixel(b.y()));
}
} // namespace

void DrawLinesStore(TCanvas& canvas, const TLines& store, int* elementLines)
{
    int elements = 0;
    const int n = GetLinesLastIndex(store);
    const int groups = store.LineGroupNumber;
    if (groups >= 1) {
        TDispatchPass pass;
        const TCanvasPen saved = canvas.Pen;
        DrawCenterPointsOfPage(canvas);
        if (!IsStoreInGroupOrder(store)) {
            // A store out of order is read group by group, as a set would be.
            TOLinesSet set(groups + 1);
            for (int i = 1; i <= n; ++i) {
                const int g = store.Lines[i].LineGroupXh;
                if (g >= 1 && g <= groups && IsKeptLine(store.Lines[i])) {
                    if (set[g].isEmpty())
                        set[g].append(TLine());
                    set[g].append(store.Lines[i]);
                    set[g].last().ControlValue = i;
                }
            }
            for (qsizetype g = 1; g < set.size(); ++g) {
                if (set[g].size() < 2)
                    continue;
                set[g][0].tag1 = set[g][1].ControlValue;
                set[g][0].tag2 = int(High(set[g]));
                if (set[g][1].LineGroupUseType == kEleObjectKind)
                    elements += int(High(set[g]));
                DrawObject(canvas, set[g], pass, saved);
            }
        } else {
            const bool plainHost = !Host().PlotOlines && !Host().IsObjectInView;
            const bool mirror = DrawContext().CadMirrorMode;
            // Taken again after an object drawn by its kind, which could move
            // the view; the settings and the store also after a line drawn
            // with its symbols.
            TViewBox view = CurrentViewBox();
            const TDrawContext* ctx = &DrawContext();
            bool showWeight = CanvasSettings().ShowLineWeight;
            TStoreReader lines(store);
            const auto refresh = [&] {
                view = CurrentViewBox();
                ctx = &DrawContext();
                showWeight = CanvasSettings().ShowLineWeight;
                lines.Forget();
            };
            // The pen is put back to `saved` after a plain object only where
            // the next drawing would see it: a line drawn alone sets the
            // colour and width it changed, an object sets its style. Between
            // such objects the pen differs from `saved` in those three only.
            bool penLeft = false;
            const auto putPenBack = [&] {
                if (penLeft)
                    canvas.Pen = saved;
                penLeft = false;
            };
            const auto drawRun = [&](int first, int last) {
                const TLine* headLine = &lines[first];
                const int g = headLine->LineGroupXh;
                if (g < 1 || g > groups)
                    return;
                int head = first;
                while (!IsKeptLine(*headLine)) {
                    // An object without a line to draw is passed over; the
                    // objects after it are drawn.
                    if (++head > last)
                        return;
                    headLine = &lines[head];
                }
                const TLine& lead = *headLine;
                if (lead.LineGroupUseType == kEleObjectKind)
                    for (int i = head; i <= last; ++i)
                        elements += IsKeptLine(lines[i]) ? 1 : 0;
                if (plainHost) {
                    // Structure and compound marks name the object by
                    // themselves; otherwise its kind decides. A line without
                    // text carries no mark.
                    const TDispatchPass::TKind& leadKind = pass.Kind(lead.LineGroupUseType);
                    bool special = leadKind.Special;
                    if (!lead.lineStr.isEmpty() || !lead.pageName.isEmpty()) {
                        const TObjectPlan plan = PlanOf(lead, pass);
                        special = plan.compound || (plan.structure && pass.Structure()) ||
                                  (plan.rows != &NoRows() && pass.Kind(lead.LineGroupUseType).Special) ||
                                  (plan.rows == &NoRows() && pass.Type(lead.LineGroupUseType) != nullptr);
                    }
                    if (!special) {
                        // A plain object: its lines are drawn straight from the store.
                        // The first line in view: kept lines before it are
                        // out of view, and it needs no second test.
                        int seen = head;
                        if (lead.LineGroupUseType != kEleObjectKind) {
                            // The head is a kept line; the lines after it are
                            // looked at only while none is in view.
                            bool inView = mirror || IsLineInViewBox(lead, view);
                            while (!inView && seen < last) {
                                const TLine& l = lines[++seen];
                                inView = IsKeptLine(l) && IsLineInViewBox(l, view);
                            }
                            if (!inView)
                                return;
                        } else {
                            seen = head - 1;
                        }
                        if (mirror && !lead.lsSelected)
                            return;
                        SetObjectPenStyle(canvas, lead, pass.EditMode());
                        // The colour and width are this object's once a line
                        // of it was drawn.
                        bool ownColour = false;
                        bool plotted = false;
                        for (int i = head; i <= last; ++i) {
                            const TLine& l = i == head ? lead : lines[i];
                            if (i != head && !IsKeptLine(l))
                                continue;
                            const TDispatchPass::TKind& kind = i == head ? leadKind : pass.Kind(l.LineGroupUseType);
                            if (mirror || !IsDrawnAlone(l, kind)) {
                                if (penLeft && !ownColour) {
                                    canvas.Pen.Color = saved.Color;
                                    canvas.Pen.Width = saved.Width;
                                }
                                PlotStoreLine(canvas, l, i, kind.ReadsControlValue);
                                plotted = ownColour = true;
                                showWeight = CanvasSettings().ShowLineWeight;
                                lines.Forget();
                            } else if (i >= seen) {
                                DrawAloneLine(canvas, l, view, *ctx, i == seen, showWeight);
                                ownColour = true;
                            }
                        }
                        penLeft = true;
                        if (plotted)
                            putPenBack();
                        return;
                    }
                }
                putPenBack();
                DrawObject(canvas, ObjectOfRun(store, head, last), pass, saved);
                refresh();
            };
            // Every run of lines of one group, in store order.
            for (int i = 1; i <= n;) {
                const int group = lines[i].LineGroupXh;
                int e = i;
                while (e < n && lines[e + 1].LineGroupXh == group)
                    ++e;
                drawRun(i, e);
                i = e + 1;
            }
        }
        canvas.Pen = saved;
    }
    if (elementLines)
        *elementLines = elements;
}

void DrawOlinesSet(TCanvas& canvas, const TOLinesSet& set, bool isBmp)
{
    Q_UNUSED(isBmp);
    // The set is drawn as given: drawing never replaces what the active page
    // holds.
    if (set.size() < 2)
        return;
    TDispatchPass pass;
    const TCanvasPen saved = canvas.Pen;
    DrawCenterPointsOfPage(canvas);
    for (qsizetype i = 1; i < set.size(); ++i) {
        if (set[i].size() < 2)
            break;
        DrawObject(canvas, set[i], pass, saved);
    }
}

void ShowCompoundOlinesset(TCanvas& canvas, const TOLines& olines)
{
    TDispatchPass pass;
    ShowCompound(canvas, olines, pass);
}
