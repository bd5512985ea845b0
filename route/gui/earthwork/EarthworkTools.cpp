#include "EarthworkTools.h"

#include "earthwork/ContourGroundLine.h"
#include "earthwork/SectionElevationLabel.h"
#include "earthwork/SideStakeFromSection.h"

#include "commands/UIRibbonCommandManger.h"
#include "mainwindow/DrawingModes.h"
#include "pagestore/PageLineStore.h"

void RegisterEarthworkTools(TDrawingModes& modes)
{
    TDrawingModes* m = &modes;
    // A guide line of two segments across the two stake lines
    // of a chainage and on to where the ground line goes; the ground line
    // taken from the contours joins the page.
    RegisterRibbonCollectionItem(118, QStringLiteral("等高线生成横断面地面线"), QString(), kContourGroundLineToolTag,
                                 [m](quint32, const QString&, int, const QString&) {
                                     m->StartGuideLineTool([m](const TOLines& guide) {
                                         const TOLines ground = CreateGroundLineFromContours(guide);
                                         if (ground.size() > 1) {
                                             AppendOlinesToMylines(ground);
                                             m->Window().Redraw();
                                         }
                                     });
                                 });
    // A line whose end is picked near a drawn roadbed cross section: the
    // nearest line end of the section gets its elevation label.
    RegisterRibbonCollectionItem(118, QStringLiteral("横断面高程标注"), QString(), kSectionElevationLabelToolTag,
                                 [m](quint32, const QString&, int, const QString&) {
                                     m->StartGuideLineTool([m](const TOLines& guide) {
                                         const TOLines label = CreateSectionElevationLabel(guide.last());
                                         if (label.size() > 1) {
                                             AppendOlinesToMylines(label);
                                             m->Window().Redraw();
                                         }
                                     });
                                 });
    // A guide line from a point of a drawn roadbed section to a stake line:
    // the stake line becomes the side stake of that point.
    RegisterRibbonCollectionItem(118, QStringLiteral("横断面生成边桩"), QString(), kSideStakeFromSectionToolTag,
                                 [m](quint32, const QString&, int, const QString&) {
                                     m->StartGuideLineTool([m](const TOLines& guide) {
                                         if (CreateSideStakeFromRoadbedSection(guide))
                                             m->Window().Redraw();
                                     });
                                 });
}
