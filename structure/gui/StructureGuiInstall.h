#pragma once
// Start-up of the structure GUI half, after the shell: the editors of its object
// kinds and its ribbon commands.
void InstallStructureGui();
void UninstallStructureGui();
