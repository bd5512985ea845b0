#pragma once
// Ribbon command 108 "梁体模板": the one selected drawn girder profile
// becomes a beam-body template in place; without a selection the reference
// project's ready-made template, under a fresh name, follows the mouse until
// a click places it.

void RunTieLuLiangTiMoBanCommand();
void InstallTieLuLiangTiCommands();
void UninstallTieLuLiangTiCommands();
