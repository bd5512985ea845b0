#pragma once
// Exchange of plain geometry with a CAD program. There is no CAD program to
// drive on this platform: the import (62) reads the entities of a DXF file the
// user picks and places them on the page, the selected object deciding where
// they go; the export (63) draws the selected objects once more with the CAD
// mirror on, into a DXF file and an AutoCAD script in the export folder.
#include "EditingSession.h"

#include <QString>

#include <functional>

// Picks the drawing to import; an empty name when the user cancels.
using TDxfFileChooser = std::function<QString()>;
// Replaces the file dialog (tests); returns the previous chooser. An empty
// chooser restores the dialog.
TDxfFileChooser SetDxfFileChooser(TDxfFileChooser chooser);

class TDxfCadMirror;

// Folder of the files handed over to CAD: the one set (tests), else
// "Tarvola导出" in the user's documents folder. An empty text restores it.
QString CadExportFolder();
void SetCadExportFolder(const QString& folder);
// Writes both files of the document and tells the user where they are;
// false (with the message shown) when they cannot be written.
bool FinishCadExport(TDxfCadMirror& doc);

class TCadCommands
{
public:
    explicit TCadCommands(TEditingSession& session) : S(session) {}

    void ImportFromCad(); // 62
    void ExportToCad();   // 63
    void Register();

    // Folder of the exported files; CadExportFolder() when empty.
    QString ExportFolder;

private:
    TEditingSession& S;
};
