#pragma once
// Where the workbooks and reports the user asks for are written, and how they
// are shown: every one is a new file in one visible folder ("Tarvola导出" in
// the user's documents folder), opened with the desktop's default program.
// When no program opens it, the user is told the file's full path and may
// open its folder instead.
#include <QString>
#include <functional>

// The export folder; tests set another one (an empty text restores it).
QString ExportFolder();
void SetExportFolder(const QString& folder);

// A new file of the export folder (made when missing; a folder that cannot
// be made leaves the writer to report the file) named after what it
// holds: "<name>_yyyyMMdd_HHmmss.<suffix>", with "_2", "_3" … added when
// that name is taken, so that no export overwrites an earlier one.
QString NewExportFilePath(const QString& name, const QString& suffix);

// The text shown when no program opened the file: its full path.
QString ExportNotOpenedText(const QString& path);

// Tells the user that path was written but not opened (the GUI shows
// ExportNotOpenedText and offers to open the folder).
using TExportNotOpenedNotifier = std::function<void(const QString& path)>;
// Installs a notifier and returns the previous one; empty restores none.
TExportNotOpenedNotifier SetExportNotOpenedNotifier(TExportNotOpenedNotifier notifier);

// Opens the written file with the desktop's default program. When that
// fails the notifier is told; without one, raises TarvolaError with
// ExportNotOpenedText. A missing file raises "文件不存在：<path>".
void ShowExportedFile(const QString& path);
