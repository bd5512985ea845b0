#pragma once
// Start-up of the route library: the survey services "CenterLineCalculate",
// "VerticalSec", "CrossSection", "TunelSection" and "BridgeCulvert" under
// "/Services/Survey", and the program's project as the pages the route model
// searches.
void InstallRoute();
void UninstallRoute();
