#pragma once
// Start and end of the plug-in host.
#include <QString>

// Registers the host's own services of this library (the option services,
// which read the configuration files, and the object-kind registry); the
// finalisation stops the plug-in host and unregisters them in reverse order,
// which writes the configuration files.
void InitializeHostServices();
void FinalizeHostServices();

// Puts the loader of the "Plugins" folder beside the executable and the lazy
// router over the configured plug-in list in place, reads the object kinds
// and loads the modules of the folder. Modules that fail are reported in one
// warning (CalcWarning) for the caller to show; the program goes on without them.
void StartPluginHost();
// Unloads every module (each unregisters its services), last loaded first.
void StopPluginHost();

// Sends the "Loading" progress notification ("Status", "Message", "Position").
void SendLoadingNotify(int status, const QString& message, int position);

// File extension of plug-in modules in the "Plugins" folder.
inline constexpr const char* kPluginModuleExtension = ".so";
