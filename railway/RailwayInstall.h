#pragma once
// Start-up of the railway library: its renderers, services and hooks.
void InstallRailway();
void UninstallRailway();
