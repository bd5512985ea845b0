#pragma once
// Start-up of the structure library, called after InstallRoute: it gives the
// geometry library the reader of a tendon's first element.
void InstallStructure();
