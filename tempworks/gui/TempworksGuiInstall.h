#pragma once
// Start-up of the tempworks GUI half, after the shell: the editors of its object
// kinds and its ribbon commands.
void InstallTempworksGui();
void UninstallTempworksGui();
