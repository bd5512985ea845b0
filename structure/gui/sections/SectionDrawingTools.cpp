#include "SectionDrawingTools.h"

#include "sections/GjSchedule.h"
#include "sections/SectionFromCutLines.h"

#include "canvas/Canvas.h"
#include "commands/UIRibbonCommandManger.h"
#include "mainwindow/DrawingModes.h"
#include "pagestore/PageLineStore.h"
#include "records/CalcWarnings.h"

namespace {

const QString kPartName = QStringLiteral("structure_sections");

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
}

} // namespace

void InstallSectionDrawingTools()
{
    TDrawingModesPart part;
    part.RegisterCommands = [](TDrawingModes& modes) { RegisterSectionDrawingTools(modes); };
    AddDrawingModesPart(kPartName, part);
}

void UninstallSectionDrawingTools() { RemoveDrawingModesPart(kPartName); }
