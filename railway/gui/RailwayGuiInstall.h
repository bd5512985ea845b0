#pragma once
// Start-up of the railway GUI half, after the shell: the editors of its object
// kinds and its ribbon commands.
void InstallRailwayGui();
void UninstallRailwayGui();
