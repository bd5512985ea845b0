#pragma once
// Connects one drawing window to the object kinds: objects are drawn by the
// rendering dispatch (whose renderers InstallGeometry registers), and the
// shell's forms edit and store their objects on this window's page.
class TMainForm;
void InstallObjectKinds(TMainForm& form);
