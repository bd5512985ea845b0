#pragma once

#include <functional>

class QBoxLayout;
class QPushButton;
class QWidget;

// Runs one step of a bridge form; an error is shown in the error's own box
// and the command stops (false).
bool RunFormStep(const std::function<void()>& f);

// Redraws the main window where one is shown.
void RedrawBridgeMainWindow();

// The row of close and help buttons at the foot of a bridge form (help opens
// the help of the calculation forms); returns the close button.
QPushButton* AddCloseHelpRow(QWidget* form, QBoxLayout* root);
