// The region tools of the boundary-line dialog: the region loads of a girder
// section (Button15, Button17), its block objects for the hanging basket
// (CreatBolckOlines) and the guide-line section tools of the hidden pages
// "功能2 " and "功能3 ". Until they are built the buttons do nothing.
#include "CaseSymbolFm.h"

void TCaseSymbolFm::ConnectRegionLoadPage() {}

void TCaseSymbolFm::ConnectGuideLinePages() {}

bool TCaseSymbolFm::Button15Click(int) { return false; }

void TCaseSymbolFm::CreatBolckOlines() {}
