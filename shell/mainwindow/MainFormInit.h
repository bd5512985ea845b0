#pragma once
// Pieces of the drawing window's start-up step: the project named on the
// command line, the file of a new project, the clipboard format and the
// window's custom cursors.
#include <QCursor>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class TMainForm;
class TMainFormDrawing;
class TProjectManager;

// The clipboard format of copied objects, and its name.
inline constexpr const char* kTarvolaClipboardFormatName = "TARVOLA Format";
inline constexpr const char* kTarvolaClipboardMime = "application/x-tarvola-olinesset";

// Design speed offered first by the curve tool.
extern int CurveDesignSpeed;

// The project file named by the program's arguments (without the program
// name): when the first is not empty, all of them joined, each preceded by one
// blank, and trimmed, so a path with blanks may arrive in pieces. Empty when
// no file of that name exists.
QString CommandLineProjectFile(const QStringList& args);

// "工程1.zeri" in the user's documents folder, which is created when missing;
// raises TarvolaError "无法创建文件夹 <folder>" when that fails.
QString NewProjectFileName(const QString& documentsFolder = QString());

// The custom cursors of the drawing window by number, with their names.
const QList<QPair<int, QString>>& CustomCursorNames();
QCursor DrawCursor(int id);

// The drawing window's start-up step: progress on the splash, the recent
// projects in the ribbon's menu, every command registered with its shortcut
// and gallery, then the project named on the command line or a new one, and
// the window defaults. Called once, after the plug-ins are loaded.
void FormInitialize(TMainFormDrawing& drawing, const QStringList& args);
// After a crash or kill: offers the newest auto-saved copy that is newer than
// its project file (yes/no). Yes opens it as the unsaved project of its
// original name; No leaves the copy. True when a copy was opened.
bool OfferAutoSaveRecovery(TProjectManager& manager);
// Window defaults of the active page and the text size.
void InitialMainForm(TMainForm& form);
