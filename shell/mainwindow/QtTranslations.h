#pragma once
// Qt's own texts (standard dialog buttons, file and colour dialogs, context
// menus of edit fields) in Chinese, like the rest of the program.

// Loads "qtbase_zh_CN" from Qt's translations folder into the application;
// false when the file is missing (Qt's English texts stay).
bool InstallQtTranslations();
