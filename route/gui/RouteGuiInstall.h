#pragma once
// Start-up of the route GUI half, after the shell: the editors of its object
// kinds, its ribbon commands, its steps of the drawing modes and its tool of
// the common-tools gallery.
void InstallRouteGui();
void UninstallRouteGui();
