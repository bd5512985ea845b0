#include "EarthworkTools.h"

#include "earthwork/ContourGroundLine.h"
#include "earthwork/SectionElevationLabel.h"
#include "earthwork/SideStakeFromSection.h"

#include "commands/UIRibbonCommandManger.h"
#include "mainwindow/DrawingModes.h"
#include "pagestore/PageLineStore.h"
#include "records/TarvolaError.h"

void RegisterEarthworkTools(TDrawingModes& modes)
{
    TDrawingModes* m = &modes;
    // A guide line of two segments across the two stake lines
    // of a chainage and on to where the ground line goes; the ground line
    // taken from the contours joins the page.
    RegisterRibbonCollectionItem(
        118, QStringLiteral("等高线生成横断面地面线"), QString(), kContourGroundLineToolTag,
        [m](quint32, const QString&, int, const QString&) {
            m->StartGuideLineTool(
                [m](const TOLines& guide) {
                    const TOLines ground = CreateGroundLineFromContours(guide);
                    if (ground.size() < 2)
                        throw TarvolaError(QStringLiteral("引导线上没有求出地面线点，未生成地面线！"));
                    AppendOlinesToMylines(ground);
                    m->Window().Redraw();
                },
                QStringLiteral("等高线生成横断面地面线：从一个桩号的一条桩线附近点到另一条桩线附近，"
                               "再点击地面线绘制的位置，双击或按回车结束"));
        });
    // A line whose end is picked near a drawn roadbed cross section: the
    // nearest line end of the section gets its elevation label.
    RegisterRibbonCollectionItem(
        118, QStringLiteral("横断面高程标注"), QString(), kSectionElevationLabelToolTag,
        [m](quint32, const QString&, int, const QString&) {
            m->StartGuideLineTool(
                [m](const TOLines& guide) {
                    const TOLines label = CreateSectionElevationLabel(guide.last());
                    if (label.size() < 2)
                        throw TarvolaError(QStringLiteral("所点横断面的桩号不在路线中线上，未生成高程标注！"));
                    AppendOlinesToMylines(label);
                    m->Window().Redraw();
                },
                QStringLiteral("横断面高程标注：画一条线，使其终点落在横断面上要标注的点附近，"
                               "双击或按回车结束"));
        });
    // A guide line from a point of a drawn roadbed section to a stake line:
    // the stake line becomes the side stake of that point.
    RegisterRibbonCollectionItem(
        118, QStringLiteral("横断面生成边桩"), QString(), kSideStakeFromSectionToolTag,
        [m](quint32, const QString&, int, const QString&) {
            m->StartGuideLineTool(
                [m](const TOLines& guide) {
                    if (!CreateSideStakeFromRoadbedSection(guide))
                        throw TarvolaError(QStringLiteral("未生成边桩！"));
                    m->Window().Redraw();
                },
                QStringLiteral("横断面生成边桩：从横断面上的点画线到平面图上的桩线，双击或按回车结束"));
        });
}
