#pragma once
// Ribbon command 108 "梁体模板": the one selected drawn girder profile
// becomes a beam-body template in place; without a selection the reference
// project's ready-made template, under a fresh name, follows the mouse until
// a click places it. Ribbon command 104 "桥梁布置方案": the reference
// project's railway bridge layout object follows the mouse from the view
// origin until a click places it.

void RunTieLuLiangTiMoBanCommand();
void RunTieLuQiaoLiangBuZhiCommand();
void InstallTieLuLiangTiCommands();
void UninstallTieLuLiangTiCommands();
