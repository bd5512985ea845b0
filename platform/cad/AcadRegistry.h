#pragma once
// The registry keys of AutoCAD and of the system's AutoCAD add-in, kept in
// two settings files in place of the Windows registry: one for the current
// user's keys (HKEY_CURRENT_USER) and one for the machine's
// (HKEY_LOCAL_MACHINE). Key paths are written as in the registry
// ("\Software\Autodesk\AutoCAD"); the export service and the add-in
// installer read and write the same files.
#include <QSettings>
#include <QString>

#include <memory>

inline constexpr const char* kAcadRootKey = "\\Software\\Autodesk\\AutoCAD";
inline constexpr const char* kAcadAddInName = "TarvolaAddNew";

// The folder of the two files: "Tarvola/registry" in the user's
// configuration folder, or the one set (an empty text restores it).
QString AcadRegistryFolder();
void SetAcadRegistryFolder(const QString& folder);
QString AcadRegistryFile(bool machine);
std::unique_ptr<QSettings> OpenAcadRegistry(bool machine);

// The settings group of a registry key path.
QString RegistryGroup(const QString& keyPath);
// Whether the key exists: it holds a value or a subkey.
bool RegistryKeyExists(QSettings& settings, const QString& keyPath);
QString RegistryValue(QSettings& settings, const QString& keyPath, const QString& name);
QStringList RegistrySubKeys(QSettings& settings, const QString& keyPath);
