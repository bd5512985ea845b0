#pragma once
// Registration routines that every plug-in module is built with: they bind
// the module to the host's service tree. They keep no state and look each
// host service up afresh; a missing host service is not an error (nothing
// is registered and the module goes on).
#include "commands/UIRibbonCommandManger.h"
#include "forms/DialogSupport.h"
#include "services/QPluginsEx.h"
#include "services/TarvolaObjectTypeListP.h"

#include <QString>

#include <functional>
#include <memory>

class QDialog;

// Makes a kind's editor form: a dialog that implements ITarvolaFormInit and
// ITarvolaFormSave (ITarvolaFormAddDraw when it places new objects).
using TPluginFormClass = std::function<std::unique_ptr<QDialog>()>;

// The section of the program's help page that the plug-ins' forms open: the
// charts and the feature modelling.
inline constexpr THelpSection kPluginsHelp{"plugins", "plugins", u"图表与三维建模"};

// The host's application title (the caption of the plug-in's message
// boxes); empty without the host's common service.
QString GetHostAppTitle();

// Registers the form service "Form" under "/Services/ObjectType/<userType>",
// one form object at a time; nothing without a form class.
void RegisterObjectTypeForm(int userType, const TPluginFormClass& formClass);

// Registers the kind with the host's kind registry (activatable exactly
// when a form class is given), then its form service, which is registered
// even without the registry.
void RegisterPluginObjectType(int userType, const QString& name, TTarvolaObjectDraw draw,
                              const TPluginFormClass& formClass);

// Removes the kind's form service; the kind itself stays registered until
// the host ends, which is why the host keeps plug-in modules loaded.
void UnregisterObjectTypeForm(int userType);

// Registers a form service named `name` under the folder: each ShowModal
// makes the form, shows it modally and frees it when it closes (the form
// frees itself, as a tool window does). Without multiInstance a second
// ShowModal while the form is shown returns 0 and makes none.
std::shared_ptr<IQFormService> RegisterPluginFormService(const QString& folder, const QString& name,
                                                         const TPluginFormClass& formClass, bool multiInstance);

// Adds an item to the ribbon gallery of the command.
void AddPluginRibbonCommand(quint32 commandId, const QString& caption, const QString& tagStr,
                            TUIRibbonCommandCollectionSelectEvent onExecute, int tag);

// Reads the style sheet "Luna.vsf" beside the program for the plug-in's own
// forms; empty when the file is missing or unreadable (the forms then keep
// the host's style).
QString LoadPluginStyle();
// The style sheet last loaded by LoadPluginStyle.
QString PluginStyleSheet();
