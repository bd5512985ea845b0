#pragma once
// Start-up of the route GUI half, after the shell: the editors of its object
// kinds and its ribbon commands.
void InstallRouteGui();
void UninstallRouteGui();
