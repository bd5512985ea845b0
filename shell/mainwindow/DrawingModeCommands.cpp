#include "DrawingModeCommands.h"

#include "DrawingModes.h"
#include "commands/RibbonRegisterCommand.h"
#include "commands/UIRibbonCommandManger.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "plot/PlotLine.h"
#include "services/TarvolaObjectTypeListP.h"
#include "session/Session.h"

#include "forms/GridFrm.h"

#include <QApplication>

namespace {
// The drawing modes that the object types' host actions act on.
struct THostActionsOwner
{
    const TDrawingModes* Modes = nullptr;
};
} // namespace

void UnregisterDrawingModeCommands(const TDrawingModes& modes)
{
    RemoveRibbonCommandsOf(&modes);
    THostActionsOwner& owner = SessionSlot<THostActionsOwner>();
    if (owner.Modes == &modes) {
        SetObjectTypeHostActions({});
        owner.Modes = nullptr;
    }
}

void RegisterDrawingModeCommands(TDrawingModes& modes)
{
    TDrawingModes* m = &modes;
    const TRibbonCommandOwnerScope owner(m);
    RegisterTableCommand(21, [m](quint32) { m->SelectAll(); });
    RegisterTableCommand(25, [m](quint32) { m->ResetDrawingModesAndSelection(); });
    RegisterTableCommand(30, [m](quint32) { m->StartSelectMode(); });
    RegisterTableCommand(31, [m](quint32) { m->StartPanMode(); });
    RegisterTableCommand(37, [m](quint32) {
        m->StartPolyLineMode(0);
        m->SetPrompt(QStringLiteral("折线：依次点击折线的各点，双击最后一点结束；Esc 取消"));
    });
    RegisterTableCommand(38, [m](quint32) { m->StartRectangleMode(0); });
    RegisterTableCommand(39, [m](quint32) { m->StartCircleMode(); });
    RegisterTableCommand(40, [m](quint32) { m->StartArcMode(); });
    RegisterTableCommand(43, [m](quint32) { m->StartArrowMode(); });
    RegisterTableCommand(70, [m](quint32) { m->StartCrossingPickOutlineMode(); });
    RegisterTableCommand(71, [m](quint32) { m->StartWindowPickOutlineMode(); });
    RegisterTableCommand(113, [m](quint32) { m->StartAngleDimensionMode(); });
    RegisterTableCommand(73, [m](quint32) { m->StartBoundaryLineMode(); });
    RegisterTableCommand(85, [m](quint32) {
        m->StartLeadLineMode();
        m->SetPrompt(QStringLiteral("交点法：依次点击路线的起点、各交点和终点，双击最后一点结束；Esc 取消"));
    });
    RegisterTableCommand(119, [m](quint32) { m->StartIndicatorLineMode(); });
    // What the editors of plug-in kinds hand back after OK: an edited object
    // replaces the one they opened on, a new one follows the mouse until a
    // click places it.
    TObjectTypeHostActions actions;
    actions.ReplaceObject = [](const TLine& firstLine, const TOLines& edited) {
        ReplaceMylinesOlinesOfLine(firstLine, edited);
        RedrawMainWindow();
    };
    actions.PlaceObject = [m](const TOLines& olines, const TUserDefPoint& orgPt) { m->PlaceObject(olines, orgPt); };
    actions.ResetDrawingModes = [m] { m->ResetDrawingModesAndSelection(); };
    SetObjectTypeHostActions(actions);
    SessionSlot<THostActionsOwner>().Modes = m;
    // A new chart: the editor of the plug-in kind 7691, when a plug-in has
    // registered that kind.
    RegisterTableCommand(45, [m](quint32) {
        m->ResetDrawingModesAndSelection();
        const std::shared_ptr<ITarvolaObjectTypes> types = GetObjectTypesService();
        const std::shared_ptr<ITarvolaObjectType> chart = types ? types->ByFunType(7691) : nullptr;
        if (chart)
            chart->ActiveForm(TOLines{});
        else
            m->Window().SetStatusText(QStringLiteral("图表对象没有安装"));
    });
    // A new table: the designer on an empty object; the table it renders
    // follows the mouse until a click places it.
    RegisterTableCommand(44, [m](quint32) {
        m->ResetDrawingModesAndSelection();
        const TOLines o = EditDrawGridOlines(TOLines(), QApplication::activeWindow());
        if (High(o) > 0)
            m->PlaceObject(o, o[1].ExtractPoint(0));
    });
    RegisterTableCommand(60, [m](quint32) { m->OpenSelectedObjectEditor(); });
    // Modes whose finishing step opens a form of another part: on only when
    // that part has installed its form.
    if (modes.Forms.TextForm)
        RegisterTableCommand(42, [m](quint32) { m->StartTextMode(); });
    if (modes.Forms.DimensionForm && modes.Forms.PlaceDimensionAtPoint)
        RegisterTableCommand(41, [m](quint32) { m->StartDimensionMode(); });
    if (modes.Forms.TypicalSectionForm)
        RegisterTableCommand(67, [m](quint32) { m->StartTypicalSectionMode(); });
    if (modes.Forms.LeaderLineForm)
        RegisterTableCommand(69, [m](quint32) {
            m->StartDirectionLineMode();
            m->SetPrompt(QStringLiteral("指示线绘制：点击指示线的起点，再点击终点，随后打开工具窗口；Esc 取消"));
        });
    if (modes.Forms.CreateStakeLineOlines && modes.Forms.SetStakeLineProperties)
        RegisterTableCommand(88, [m](quint32) { m->StartStakeLineMode(); });
    // The mode commands of the parts built into the program.
    RegisterDrawingModesPartCommands(modes);
}
