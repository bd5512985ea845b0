#pragma once
// The editing commands of one drawing window, registered together in the
// command table: clipboard, undo and redo, project commands, zoom and edit
// actions, Enter, the page actions, the conversions of the selection, the
// exchange with CAD, the example galleries, help and plug-in forms.
#include "ArrayObjectFm.h"
#include "CadCommands.h"
#include "ClipboardCommands.h"
#include "ConversionCommands.h"
#include "DialogCommands.h"
#include "GalleryCommands.h"
#include "forms/BaseGraphicFm.h"
#include "EditActions.h"
#include "ObjRotateFm.h"
#include "PageActions.h"
#include "ProjectCommands.h"
#include "UIRibbonCommandManger.h"

class TEditingCommands
{
public:
    TEditingCommands(TEditingSession session, std::shared_ptr<IProjectFileChooser> chooser)
        : Session(session), Clipboard(Session), Edit(Session), Project(session.Manager, std::move(chooser)),
          Pages(Session), Conversions(Session), Cad(Session), Galleries(Session, Project), Dialogs(Session)
    {
        Project.StatusText = [w = &Session.Window](const QString& text) { w->SetStatusText(text); };
    }
    // Their registrations go with them.
    ~TEditingCommands() { RemoveRibbonCommandsOf(this); }
    TEditingCommands(const TEditingCommands&) = delete;
    TEditingCommands& operator=(const TEditingCommands&) = delete;

    // Registers every command id these routines own (replacing earlier
    // registrations of the same ids).
    void Register()
    {
        const TRibbonCommandOwnerScope owner(this);
        Clipboard.Register();
        Edit.Register();
        Project.Register();
        Conversions.Register();
        Cad.Register();
        Galleries.Register();
        Dialogs.Register();
    }

    // The program's modal dialogs of the edit actions (tests leave them out).
    void InstallDialogs(QWidget* owner)
    {
        Dialogs.Owner = owner;
        Edit.RotateDialog = [owner](const TLine& line, TUserDefPoint& base, double& angle) {
            TobjRotateFm::Run(line, base, angle, owner);
        };
        Edit.MirrorDialog = [owner](TLine& axis) { return RunMirrorLineDialog(axis, owner); };
        Edit.ArrayDialog = [owner, &manager = Session.Manager](const TOLines& o) {
            TArrayObjectFm::Run(o, manager.GetActiveWindowData(), owner);
        };
    }

    TEditingSession Session;
    TClipboardCommands Clipboard;
    TEditActions Edit;
    TProjectCommands Project;
    TPageActions Pages;
    TConversionCommands Conversions;
    TCadCommands Cad;
    TGalleryCommands Galleries;
    TDialogCommands Dialogs;
};
