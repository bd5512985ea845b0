#pragma once
// Start-up of the bridge GUI half, after the shell: the editors of its object
// kinds and its ribbon commands.
void InstallBridgeGui();
void UninstallBridgeGui();
