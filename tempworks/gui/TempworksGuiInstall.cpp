#include "TempworksGuiInstall.h"
#include "TempworksHelp.h"
#include "TempworksRibbon.h"

#include "bailey/GGBeiLeiFrmP.h"
#include "bailey/BeiLeiFm.h"
#include "bailey/GangGuanLiZhuFm.h"
#include "bailey/GanGuanBeLeiFm.h"
#include "bailey/xgObjectFm.h"
#include "basket/GuaLanCalculateFMM.h"
#include "basket/GuaLanFm.h"
#include "bolts/LuoShuanFm.h"
#include "cable/KousuoFm.h"
#include "cable/lanSuoP.h"
#include "formwork/MubanFm.h"
#include "members/GouJianGridFrm.h"
#include "modes/JiSuanMoShiFrm.h"
#include "scaffold/ManTangGridFrm.h"
#include "sheetpile/GangBanZhuangModelP.h"
#include "sheetpile/GangBanZhuangP.h"
#include "suspendedbox/GangDiaoXiangFm.h"
#include "trestle/GangBianQIaoFm.h"
#include "supports/BridgeTemStrctureFm.h"
#include "wind/FengHeZaiFrm.h"

#include "records/LibraryInstalls.h"

void InstallTempworksGui()
{
    RegisterHelpSection(kTempworksHelp);
    AddUIRibbonGroups(QStringLiteral("tempworks_gui"), {TempworksGroups::Safety});
    InstallGouJianGridForm();
    InstallFengHeZaiForm();
    InstallGangBianQIaoForm();
    InstallBridgeTemStrctureForm();
    InstallLuoShuanForm();
    InstallKousuoForm();
    InstallLanSuoForm();
    InstallGuaLanForm();
    InstallGangDiaoXiangForm();
    InstallGangBanZhuangForm();
    InstallGangBanZhuangObjectForm();
    InstallMubanForm();
    InstallManTangGridForm();
    InstallGGBeiLeiForm();
    InstallJiSuanMoShiForm();
    InstallGuaLanCalculateForm();
    InstallGangGuanLiZhuForm();
    InstallxgObjectForm();
    InstallGanGuanBeLeiForm();
    InstallBeiLeiForm();
    NoteLibraryInstalled(QStringLiteral("tempworks_gui"));
}

void UninstallTempworksGui()
{
    UnregisterHelpSection(kTempworksHelp);
    RemoveUIRibbonGroups(QStringLiteral("tempworks_gui"));
    UninstallBeiLeiForm();
    UninstallGanGuanBeLeiForm();
    UninstallxgObjectForm();
    UninstallGangGuanLiZhuForm();
    UninstallGGBeiLeiForm();
    UninstallJiSuanMoShiForm();
    UninstallGuaLanCalculateForm();
    UninstallManTangGridForm();
    UninstallMubanForm();
    UninstallGangBanZhuangObjectForm();
    UninstallGangBanZhuangForm();
    UninstallGangDiaoXiangForm();
    UninstallGuaLanForm();
    UninstallLanSuoForm();
    UninstallKousuoForm();
    UninstallLuoShuanForm();
    UninstallGangBianQIaoForm();
    UninstallBridgeTemStrctureForm();
    UninstallFengHeZaiForm();
    UninstallGouJianGridForm();
    NoteLibraryUninstalled(QStringLiteral("tempworks_gui"));
}
