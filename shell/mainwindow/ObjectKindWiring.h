#pragma once
// Connects the drawing window to the object kinds: objects are drawn by the
// rendering dispatch, the kernel's own kinds by their renderers.
class TMainForm;
void InstallObjectKinds(TMainForm& form);
