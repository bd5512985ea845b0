#pragma once
// The commands that open the drawing editor's dialogs: the about box (9),
// the snap settings (26), the division of a one-line object (52) and the
// basic properties of the selected objects (59).
#include "EditingSession.h"

class QWidget;

class TDialogCommands
{
public:
    explicit TDialogCommands(TEditingSession& session) : S(session) {}

    void AboutCommand();
    void SnapSettingsCommand();
    void DivideCommand();
    void BasicPropertyCommand();

    void Register();

    // Owner of the dialogs (the main window; none in tests).
    QWidget* Owner = nullptr;

private:
    TEditingSession& S;
};
