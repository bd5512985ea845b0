#pragma once
// The structure area's forms and the ribbon commands installed for one test,
// so that a test reaches the conversion dialog (command 74) as a user does.
#include "StructureGuiInstall.h"
#include "commands/RibbonRegisterCommand.h"
#include "commands/UIRibbonCommandManger.h"

struct TStructureGuiScope
{
    TStructureGuiScope()
    {
        InstallStructureGui();
        RegisterUIRibbonCommandManger();
        ReigisterUICommand();
    }
    ~TStructureGuiScope()
    {
        UnregisterUIRibbonCommandManger();
        UninstallStructureGui();
    }
    TStructureGuiScope(const TStructureGuiScope&) = delete;
    TStructureGuiScope& operator=(const TStructureGuiScope&) = delete;
};
