#pragma once
// Start-up of the editor's GUI half, called after the calculation libraries:
// the editor forms of the editor's object kinds and the result window's
// dialogs.
void InstallEditorGui();
void UninstallEditorGui();
