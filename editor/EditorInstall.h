#pragma once
// Start-up of the editor library, called after InstallGeometry: the renderer
// of drawn tables and the grids' spreadsheet exchange.
void InstallEditor();
void UninstallEditor();
