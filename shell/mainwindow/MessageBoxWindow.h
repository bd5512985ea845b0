#pragma once
// The modal message box of the program, installed as the window of the
// message routine when the GUI shell starts.

void InstallMessageBoxWindow();
