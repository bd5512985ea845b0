#pragma once
// Ribbon commands of the cross sections and the route object editors.

// "单一横断面" (96) and "连续横断面" (97): the selected drawn objects become
// single or continuous cross sections.
void RunForceSelectedToCrossSection(bool isMode);
// "横断面设计" (95) opens a new parametric subgrade definition; 96 and 97 as above.
void RegisterSectionCommands();
