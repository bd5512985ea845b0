#include "segments/EleSegFm.h"

// The command-stream writers. Until a writer is installed the raw data lines
// stay in the result window as the extraction wrote them.

void TeleSegFm::CreateMidasMCT() {}

void TeleSegFm::BridgeAnsysProcess() {}
