#pragma once
// Qt's own texts (standard dialog buttons, file and colour dialogs, context
// menus of edit fields) in Chinese, like the rest of the program.

// Loads "qtbase_zh_CN" from Qt's translations folder into the application,
// and gives every file dialog Chinese type names and dates ("文件夹",
// "2026/12/29 19:52") where Qt's translation and the system's locale leave
// English; false when the translation file is missing (Qt's English texts
// stay, the file dialogs' types and dates are Chinese all the same).
bool InstallQtTranslations();
