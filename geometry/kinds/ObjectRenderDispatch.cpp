#include "ObjectRenderDispatch.h"
#include "records/ObjectKinds.h"

#include "ObjectTypeName.h"
#include "services/TarvolaObjectTypeListP.h"
#include "kernel/CanvasDraw.h"
#include "kernel/PointMarks.h"
#include "project/ProjectManagerEx.h"
#include "snap/CharateristicPoints.h"
#include "plot/PlotLine.h"
#include "records/DrawContext.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"

#include <QHash>

namespace {
QHash<QString, TObjectRenderer>& Renderers()
{
    static QHash<QString, TObjectRenderer> r;
    return r;
}

TObjectRenderHost& Host()
{
    static TObjectRenderHost h;
    return h;
}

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

// Runs the renderer registered under the name; false when none is.
bool Render(const char* renderer, TCanvas& canvas, const TOLines& o)
{
    const QString key = QString::fromLatin1(renderer);
    if (key == QStringLiteral("PlotOlines")) {
        PlotPlain(canvas, o);
        return true;
    }
    const auto it = Renderers().constFind(key);
    if (it == Renderers().constEnd() || !*it)
        return false;
    (*it)(canvas, o);
    return true;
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

void SetObjectPenStyle(TCanvas& canvas, const TLine& first)
{
    canvas.Pen.Style = first.LineStyle;
    const bool editMode = Host().IsEditModeOn ? Host().IsEditModeOn() : CanvasSettings().EditModeOn;
    if (first.lsSelected && editMode)
        canvas.Pen.Style = psDot;
}

double Key(const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)); }
} // namespace

void RegisterObjectRenderer(const QString& renderer, TObjectRenderer draw)
{
    Renderers().insert(renderer, std::move(draw));
}

void UnregisterObjectRenderer(const QString& renderer) { Renderers().remove(renderer); }

bool HasObjectRenderer(const QString& renderer) { return Renderers().contains(renderer); }

QString RendererOfKindName(const QString& name)
{
    for (const TRenderRow& r : kRows)
        if (name == QString::fromUtf16(r.Name))
            return QString::fromLatin1(r.Renderer);
    return QString();
}

void SetObjectRenderHost(TObjectRenderHost host) { Host() = std::move(host); }

void DrawOlinesSet(TCanvas& canvas, const TOLinesSet& set, bool isBmp)
{
    Q_UNUSED(isBmp);
    // The set is drawn as given: drawing never replaces what the active page
    // holds.
    if (set.size() < 2)
        return;
    const TCanvasPen saved = canvas.Pen;
    if (Host().DrawCenterPoints) {
        Host().DrawCenterPoints(canvas);
    } else {
        const TWindowData* w = ProjectManager().GetActiveWindowData();
        if (w && w->isCenterPointSnaped)
            DrawCharateristicCenterPoints(canvas, CharateristicPointsSet().centerPoints);
    }
    for (qsizetype i = 1; i < set.size(); ++i) {
        const TOLines& o = set[i];
        if (o.size() < 2)
            break;
        const TLine& first = o[1];
        if (first.LineGroupUseType != kEleObjectKind && !InView(o))
            continue;
        const double gp = Key(first, "GP=");
        SetObjectPenStyle(canvas, first);
        const QString name = GetOlinesTypeName(o);
        const double s = Key(first, "STRUCTURE=");
        bool drawn = false;
        if (gp != 0 && s == 0) {
            ShowCompoundOlinesset(canvas, o);
            drawn = true;
        }
        if (s == 1 && Render(kStructureRenderer, canvas, o))
            drawn = true;
        for (const TRenderRow& r : kRows)
            if (name == QString::fromUtf16(r.Name) && Render(r.Renderer, canvas, o) && !r.AlsoPlain)
                drawn = true;
        if (!drawn)
            drawn = DrawObjectOfRegisteredKind(canvas.painter(), o);
        if (DrawContext().CadMirrorMode && !first.lsSelected)
            drawn = true;
        if (!drawn)
            PlotPlain(canvas, o);
        canvas.Pen = saved;
    }
}

void ShowCompoundOlinesset(TCanvas& canvas, const TOLines& olines)
{
    if (olines.size() < 2)
        return;
    const int64_t n = RoundHalfEven(Key(olines.last(), "GP="));
    if (n < 1)
        return;
    QList<TOLines> parts(n + 1, TOLines{TLine()});
    for (qsizetype i = 1; i < olines.size(); ++i) {
        const int64_t k = RoundHalfEven(Key(olines[i], "GP="));
        // Lines of a part beyond the last line's part have no part to go to.
        if (k >= 0 && k <= n)
            parts[k].append(olines[i]);
    }
    const TCanvasPen saved = canvas.Pen;
    for (int64_t k = 1; k <= n; ++k) {
        const TOLines& part = parts[k];
        if (part.size() < 2)
            continue;
        SetObjectPenStyle(canvas, part[1]);
        if (!InView(part))
            continue;
        // A part's first line carries its part number in "GP=", which would
        // name every part a compound object: the part is named by its kind.
        TOLines named{TLine(), part[1]};
        SetLineValue(named[1], QStringLiteral("GP="), 0);
        const QString name = GetOlinesTypeName(named);
        bool drawn = false;
        for (const TRenderRow& r : kPartRows)
            if (name == QString::fromUtf16(r.Name) && Render(r.Renderer, canvas, part) && !r.AlsoPlain)
                drawn = true;
        if (DrawContext().CadMirrorMode && !part[1].lsSelected)
            drawn = true;
        if (!drawn)
            PlotPlain(canvas, part);
        canvas.Pen = saved;
    }
}
