#include "CurveDesignTools.h"

#include "roaddesign/CurveDesign.h"

#include "commands/UIRibbonCommandManger.h"
#include "mainwindow/DrawingModes.h"
#include "pagestore/PageLineStore.h"

void RegisterCurveDesignTools(TDrawingModes& modes)
{
    TDrawingModes* m = &modes;
    // A line drawn from a straight of the page to a circle clear of it (or
    // the other way round): the transition between the two joins the page,
    // starting on the side of the straight where the line was begun.
    RegisterRibbonCollectionItem(118, QStringLiteral("直线与圆的缓和曲线连接"), QString(), kLineCircleTransitionToolTag,
                                 [m](quint32, const QString&, int, const QString&) {
                                     m->StartGuideLineTool(
                                         [m](const TOLines& guide) {
                                             const TOLines link = LinkLineAndArcByTransitionCurve(guide.last());
                                             if (link.size() > 1) {
                                                 AppendOlinesToMylines(link);
                                                 m->Window().Redraw();
                                             }
                                         },
                                         QStringLiteral("直线与圆的缓和曲线连接：从页面上的直线点到与它不相交的圆"
                                                        "（或从圆点到直线）画一条线，双击结束；Esc 取消"));
                                 });
}
