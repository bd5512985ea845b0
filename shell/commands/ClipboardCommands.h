#pragma once
// Cut, copy and paste of the selected objects through the system clipboard
// (the object-set stream with its attachments under the program's own MIME
// type), the process-wide copy of the last copied or removed objects, undo
// and redo through the page history, and copy as picture.
#include "EditingSession.h"

#include <QByteArray>

// The objects of the last copy, cut, delete or clear, or of the last paste
// that found the clipboard format.
TOLinesSet& CopiedOlinesSet();
// Forgets every undo and redo step and disables undo and redo (a switch of
// page).
void ClearUndoRedoStacks();

// The clipboard under the program's format.
void PutOlinesStreamOnClipboard(const QByteArray& bytes);
// False when the clipboard holds no data of the format.
bool GetOlinesStreamFromClipboard(QByteArray& bytes);

class TClipboardCommands
{
public:
    explicit TClipboardCommands(TEditingSession& session) : S(session) {}

    void CutCommand();           // 14
    void CopyCommand();          // 15
    void PasteCommand();         // 16
    void DeleteCommand();        // 17
    void UndoCommand();          // 18
    void RedoCommand();          // 19
    void ClearCommand();         // 20
    void CopyAsPictureCommand(); // 22

    // The picture of the page inside a frame object (frame top-left corner at
    // pixel (1, 1)); installed by the drawing window.
    std::function<void(QImage& picture, const TOLines& frame)> PaintFramePicture;

    void Register();

private:
    TOLinesSet CopySelection(bool toClipboard);
    void RemoveSelection();
    TEditingSession& S;
};

// Unique names of pasted or copied railway templates (kinds 7653 to 7656,
// "MBName=") and chainage-break tables (kind 7670, "Name=" and a free "ID="),
// checked against the objects of the open project.
void MakePastedNamesUnique(TProjectManager& manager, TOLinesSet& set);
// Appends each object unless an object of the page with a line through its
// first line's start point equals it line by line with properties.
void AppendOlinesSetToMylinesNoSame(const TOLinesSet& set);
