#pragma once
// Windows kept whole on the screen: a dialog that its form places, or that
// is taller or wider than the screen, would open partly off it; a narrow
// dialog would show its title cut.
class QString;
class QWidget;

// Shrinks the window to the free area of its screen where it is larger and
// moves it inside that area; a window inside it stays where it is.
void KeepOnScreen(QWidget& window);

// The title as the title bar shows it: the platform writes the program's
// name after a title not ending with it.
QString TitleAsShown(const QString& title);
// Pixels beside the title in the title bar: its icon and its three buttons.
inline constexpr int kTitleBarReserve = 150;

// Widens the window, within its screen, until its title bar holds its title
// with the program's name after it and the bar's buttons.
void FitTitle(QWidget& window);

// Every dialog of the application shown with its whole title, on the screen.
void InstallDialogsOnScreen();
