#pragma once
// What the page store needs of the application shell: the page-modified flag,
// the wheel-timer hint, the page extent, the draw-all flag of the active
// window and the active page. The shell keeps these in step when it shows a
// page; without a shell the defaults hold (no page name, page index 0).
#include "records/PubTypes.h"

#include <QString>
#include <functional>

struct TPageShell
{
    // Set by every append to the page store; the shell clears it on save.
    bool IsPageModified = false;
    // Set when the page holds more than 300 lines in element objects (kind 20).
    bool IsNeedWheelTimer = false;
    // Draw every line whatever the view (picture copies, exports).
    bool IsDrawAll = false;
    // Extent of the page's shown lines (Left = min X, Bottom = min Y, ...).
    TUserDefRect PageExtent;
    // Index of the page shown in the drawing window.
    int FPageIndex = 0;
    // Name of the active page; the shell installs it.
    std::function<QString()> ActivePageName;
};

TPageShell& PageShell();
