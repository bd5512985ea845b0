#include "DialogCommands.h"

#include "RibbonRegisterCommand.h"
#include "forms/BasicPropertyForm.h"
#include "forms/LineDivisionFm.h"
#include "forms/ShellDialogsForm.h"
#include "forms/SnapFm.h"
#include "pagestore/PageLineStore.h"
#include "records/MessageBox.h"

void TDialogCommands::AboutCommand()
{
    TAboutBoxFm box(Owner);
    box.exec();
}

void TDialogCommands::SnapSettingsCommand()
{
    TsnapFm form(Owner, S.Manager.GetActiveWindowData());
    form.exec();
}

void TDialogCommands::DivideCommand()
{
    const TOLinesSet selected = ExtractSelectedOlinesSetFromMylines();
    if (selected.size() != 2) {
        ShowMessageBox(QStringLiteral("只能针对一个对象!选择了多个对象，操作失败!"), MB_OK | MB_ICONWARNING);
        return;
    }
    TOLines o = selected[1];
    if (o.size() != 2) {
        ShowMessageBox(QStringLiteral("选择的对象线段数不等于1，操作失败!"), MB_OK | MB_ICONWARNING);
        return;
    }
    // The line becomes a division line in the page as well.
    o[1].LineGroupUseType = 32;
    if (o[1].ControlValue >= 1 && o[1].ControlValue <= GetMylinesLineCount())
        Mylines().Lines[o[1].ControlValue].LineGroupUseType = 32;
    TLineDivisionFm form(Owner);
    form.OLines = o;
    form.exec();
    S.Modes.ResetDrawingModesAndSelection();
}

void TDialogCommands::BasicPropertyCommand()
{
    const TOLinesSet selected = ExtractSelectedOlinesSetFromMylines();
    if (selected.size() < 2) {
        ShowMessageBox(QStringLiteral("没有选择图形对象，操作失败！"), MB_OK | MB_ICONWARNING);
        return;
    }
    TBasicPropertyForm form(Owner);
    form.SelectedOlinesSet = selected;
    form.FormInitialLize();
    form.exec();
}

void TDialogCommands::Register()
{
    RegisterTableCommand(9, [this](quint32) { AboutCommand(); });
    RegisterTableCommand(26, [this](quint32) { SnapSettingsCommand(); });
    RegisterTableCommand(52, [this](quint32) { DivideCommand(); });
    RegisterTableCommand(59, [this](quint32) { BasicPropertyCommand(); });
}
