#pragma once
// Start-up of the editor library, called after InstallGeometry. The editor's
// tools register nothing process-wide yet; their registrations join here.
void InstallEditor();
