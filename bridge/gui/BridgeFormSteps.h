#pragma once

#include <functional>

// Runs one step of a bridge form; an error is shown in the error's own box
// and the command stops (false).
bool RunFormStep(const std::function<void()>& f);

// Redraws the main window where one is shown.
void RedrawMainWindow();
