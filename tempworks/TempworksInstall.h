#pragma once
// Start-up of the tempworks library: its renderers, services and hooks.
void InstallTempworks();
void UninstallTempworks();
