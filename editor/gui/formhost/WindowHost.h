#pragma once
// What a form needs of the drawing window: a parent for its dialogs, the
// project and its active page, a redraw, the view and the hit test. The
// shell's drawing window implements it and registers itself while it lives,
// so the area forms never see the main window class.
#include "kernel/ViewTransform.h"
#include "records/PubTypes.h"

#include <QPointF>

class QWidget;
class TProjectManager;

class IWindowHost
{
public:
    virtual ~IWindowHost() = default;
    // The window that owns the forms' dialogs.
    virtual QWidget* DialogParent() = 0;
    // The project shown, with its active page.
    virtual TProjectManager& Manager() = 0;
    virtual void RedrawActivePage() = 0;
    virtual void ZoomAll() = 0;
    virtual TViewTransform View() = 0;
    // Store index of the line under a point of the drawing surface (0: none).
    virtual int MouseOnLine(const QPointF& screen) = 0;
};

// The drawing window the forms work with (null while none is open).
IWindowHost* ActiveWindowHost();
void SetActiveWindowHost(IWindowHost* host);
// Clears the registration only when it is still `host`'s.
void ReleaseActiveWindowHost(IWindowHost* host);
// The parent of a form's dialog: the window host's, or none.
QWidget* HostDialogParent();
