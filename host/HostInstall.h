#pragma once
// Start-up of the GUI-free host: the option services, the object-kind
// registry and the program's one project manager. The program calls
// InstallHost after core and before every library above the host.
void InstallHost();
// Unregisters the host's services (writes the configuration files).
void UninstallHost();
