#include "EditorInstall.h"

void InstallEditor() {}
