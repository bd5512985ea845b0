#include "SectionDrawingTools.h"

#include "sections/GjData.h"
#include "sections/GjDots.h"
#include "sections/GjSchedule.h"
#include "sections/SectionFromCutLines.h"

#include "canvas/Canvas.h"
#include "kernel/CanvasDraw.h"
#include "commands/UIRibbonCommandManger.h"
#include "mainwindow/DrawingModes.h"
#include "pagestore/PageLineStore.h"
#include "kernel/LineConstruct.h"
#include "records/CalcWarnings.h"

#include <functional>

namespace {

const QString kPartName = QStringLiteral("structure_sections");

// A rebar command on the leader drawn in the window (a polyline ended by a
// double click or Enter); the modes end either way.
void AddLeaderTool(TDrawingModes* m, const QString& caption, int tag, const QString& prompt,
                   std::function<void(const TOLines& leader)> run)
{
    RegisterRibbonCollectionItem(118, caption, QString(), tag,
                                 [m, prompt, run](quint32, const QString&, int, const QString&) {
                                     m->StartGuideLineTool(
                                         [m, run](const TOLines& leader) {
                                             RunShowingMessages([&] { run(leader); });
                                             m->ResetDrawingModes();
                                         },
                                         prompt);
                                 });
}

// The stirrup record of the rebar editor's page: 25 mm R235, hooks of 0.1, "N1".
TGjData ClosedBarRecord()
{
    TGjData data;
    InitGjData(data);
    data.gjD = 0.025;
    data.gjClass = 0;
    data.guJin = 1;
    data.GuJinExtL = 0.1;
    data.numbering = QStringLiteral("N1");
    return data;
}

void RegisterRebarLeaderTools(TDrawingModes* m)
{
    // The mark's label is 14 screen pixels high.
    AddLeaderTool(m, QStringLiteral("钢筋编号"), kGjNumberLabelToolTag,
                  QStringLiteral("钢筋编号：从钢筋上画出引线，双击或按回车结束"), [](const TOLines& leader) {
                      const TOLines mark =
                          CreateGjNumberLabelOlines(MeasuringCanvas(), leader[1], ViewerLengthToUser(14));
                      if (mark.size() > 1)
                          AppendOlinesToMylines(mark);
                  });
    AddLeaderTool(m, QStringLiteral("钢筋旁点筋"), kGjDotNextToBarToolTag,
                  QStringLiteral("钢筋旁点筋：画出引线，终点靠近钢筋时点筋贴着钢筋，双击或按回车结束"),
                  [](const TOLines& leader) { AppendOlinesToMylines(CreateGjDotNextToBar(leader[1])); });
    AddLeaderTool(
        m, QStringLiteral("点筋箍筋"), kStirrupAroundDotsToolTag,
        QStringLiteral("点筋箍筋：从一个点筋画引线到另一个点筋，双击或按回车结束"), [](const TOLines& leader) {
            CreateStirrupAroundDots(GetLineFromTwoPoint(GetLineStartPoint(leader[1]), GetLineEndPoint(leader.last())));
        });
    AddLeaderTool(m, QStringLiteral("点筋封闭钢筋"), kClosedGjAroundDotsToolTag,
                  QStringLiteral("点筋封闭钢筋：依次点击要围住的点筋，双击或按回车结束"), [](const TOLines& leader) {
                      const TOLines bar = CreateClosedGjAroundDots(leader, ClosedBarRecord());
                      if (bar.size() > 1)
                          AppendOlinesToMylines(bar);
                  });
}

void RegisterSectionDrawingTools(TDrawingModes& modes)
{
    TDrawingModes* m = &modes;
    // The bar schedule of the bars selected on the page; the click is the
    // table's top-left corner. The modes and the selection end either way.
    RegisterRibbonCollectionItem(118, QStringLiteral("钢筋明细表"), QString(), kGjScheduleToolTag,
                                 [m](quint32, const QString&, int, const QString&) {
                                     m->StartTablePlacement(
                                         [m](const TUserDefPoint& p) {
                                             RunShowingMessages(
                                                 [&] { PlaceGjScheduleOfSelectedBars(MeasuringCanvas(), p); });
                                             m->ResetDrawingModesAndSelection();
                                         },
                                         QStringLiteral("钢筋明细表：先选中钢筋，再点击表格左上角的位置"));
                                 });
    // A guide line of five lines: profile, plan, vertical cut line, plan cut
    // line group, typical section, insertion point.
    RegisterRibbonCollectionItem(
        118, QStringLiteral("剖切线生成箱梁截面"), QString(), kSectionFromCutLinesToolTag,
        [m](quint32, const QString&, int, const QString&) {
            m->StartGuideLineTool(
                [m](const TOLines& guide) {
                    RunShowingMessages([&] {
                        const TOLines section = CreateSectionFromCutLines(guide);
                        if (section.size() > 1)
                            AppendOlinesToMylines(section);
                    });
                    m->ResetDrawingModes();
                },
                QStringLiteral("剖切线生成箱梁截面：依次点击纵断面、平面、纵断面上的竖向剖切线、平面上的剖切线段、"
                               "典型截面和新截面的左上角，双击或按回车结束"));
        });
    RegisterRebarLeaderTools(m);
}

} // namespace

void InstallSectionDrawingTools()
{
    TDrawingModesPart part;
    part.RegisterCommands = [](TDrawingModes& modes) { RegisterSectionDrawingTools(modes); };
    AddDrawingModesPart(kPartName, part);
}

void UninstallSectionDrawingTools() { RemoveDrawingModesPart(kPartName); }
