#pragma once
// Start-up of the editor library, called after InstallGeometry: the renderer
// of drawn tables and the editor forms of the editor's object kinds.
void InstallEditor();
void UninstallEditor();
