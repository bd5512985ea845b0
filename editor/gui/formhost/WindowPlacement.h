#pragma once
// Windows kept whole on the screen: a dialog that its form places, or that
// is taller or wider than the screen, would open partly off it.
class QWidget;

// Shrinks the window to the free area of its screen where it is larger and
// moves it inside that area; a window inside it stays where it is.
void KeepOnScreen(QWidget& window);

// Every dialog of the application kept on the screen as it is shown.
void InstallDialogsOnScreen();
