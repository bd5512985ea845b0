#pragma once
// What the editing commands work on: the drawing modes of the drawing window
// (flags, clicked points, selection), the window itself (view transform,
// hit tests, redraw) and the project manager. One session per drawing
// window; the commands and mouse routines of editing share it.
#include "mainwindow/DrawingModes.h"
#include "persist/OlinesStream.h"
#include "project/ProjectManagerEx.h"

struct TEditingSession
{
    TDrawingModes& Modes;
    IDrawingWindow& Window;
    TProjectManager& Manager;
    // Fits the view to every object of the page (the drawing window's zoom to all).
    std::function<void()> ZoomAll;
};

// The project's attachments as the object-set stream reads and writes them.
// Every attachment read from a stream becomes a new attachment of the
// project, so pasted data never overwrites an attachment of the same number.
class TProjectLineStreamStore : public ILineStreamStore
{
public:
    explicit TProjectLineStreamStore(TProjectManager& manager) : m_manager(manager) {}
    bool GetLineStream(const TLine& line, QByteArray& bytes, bool& isPicture) override;
    void AppendLineStream(TLine& line, const QByteArray& bytes, bool isPicture) override;

private:
    TProjectManager& m_manager;
};

// Installs a store of the manager for the streams while it lives.
class TLineStreamStoreScope
{
public:
    explicit TLineStreamStoreScope(TProjectManager& manager);
    ~TLineStreamStoreScope();
    TLineStreamStoreScope(const TLineStreamStoreScope&) = delete;
    TLineStreamStoreScope& operator=(const TLineStreamStoreScope&) = delete;

private:
    TProjectLineStreamStore m_store;
    ILineStreamStore* m_previous;
};

// Objects of the open project whose first line is of the kind: the stored
// pages other than the active one, and the active page's page store.
TOLinesSet ProjectObjectsOfKind(TProjectManager& manager, int kind);
