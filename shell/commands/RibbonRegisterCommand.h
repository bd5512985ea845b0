#pragma once
// The command table: every command id of the application with the caption
// of its ribbon item and its keyboard shortcut, and the registration of the
// handlers. A handler belongs to the part of the program that does the work;
// each part registers its commands through RegisterTableCommand when it is
// built into the program, so an id never runs a stand-in.
#include "UIRibbonCommandManger.h"

#include <QList>
#include <QString>

#include <functional>

struct TUICommandInfo
{
    quint32 Id;
    QString Caption;  // caption of the ribbon item (empty: no item)
    QString ShortCut; // shortcut text (empty: none)
    bool IsGallery;   // items are gallery items, not an execute handler
};

// Every id of the table, in ascending order.
const QList<TUICommandInfo>& UICommandTable();
// The table entry of an id (Id 0 when the id is not in the table).
TUICommandInfo UICommandInfo(quint32 commandId);
QString UICommandCaption(quint32 commandId);

// Registers the handler of a table id together with the table's shortcut.
void RegisterTableCommand(quint32 commandId, TUIRibbonCommandExecuteEvent onExecute);

// The areas' GUI halves add a routine that registers their commands, by
// name, when they are installed; removing it again leaves the others.
void AddUICommandRegistrar(const QString& name, std::function<void()> registrar);
void RemoveUICommandRegistrar(const QString& name);

// Registers the handlers that the parts built into the program provide: the
// shell's own, then those of every registrar in the order they were added.
// Called once by the main window's initialisation.
void ReigisterUICommand();
