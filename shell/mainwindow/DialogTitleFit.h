#pragma once
// Dialogs of fixed small sizes (a tool window of 375 pixels) would show their
// title cut short once the platform has added the product name to it. While
// installed, every dialog that is shown is widened, when needed, to the
// width its whole title takes in the title bar. A title that ends with the
// product's name in other letters ends with it as the platform spells it, so
// the name is not appended twice.
class QString;
class QWidget;

void InstallDialogTitleFit();
void UninstallDialogTitleFit();

// The width a top-level window needs for its title as the title bar shows it.
int TitleBarWidthNeeded(const QWidget& window);
