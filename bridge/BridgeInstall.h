#pragma once
// Start-up of the bridge library: its renderers, services and hooks.
void InstallBridge();
void UninstallBridge();
