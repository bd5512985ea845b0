#pragma once
// Start-up of the structure library, called after InstallRoute. The frame
// solver registers nothing process-wide yet; the area's services join here.
void InstallStructure();
