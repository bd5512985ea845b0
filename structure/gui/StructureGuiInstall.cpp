#include "StructureGuiInstall.h"
#include "StructureRibbon.h"
#include "StructureHelp.h"

#include "FrameCommands.h"
#include "bars/AppfForm.h"
#include "bars/BarToolCommands.h"
#include "bars/InflObjectFm.h"
#include "bars/StreamText.h"
#include "bars/SupportToolFm.h"
#include "boundary/CaseSymbolFm.h"
#include "commands/RibbonRegisterCommand.h"
#include "convert/ForceTransformFm.h"
#include "segments/LianXuLiangJieDuanFm.h"
#include "segments/ZdmObjectFm.h"
#include "kinds/ObjectDispatcher.h"
#include "space/LineLoadFm.h"
#include "segments/LiveLoadFm.h"
#include "mainwindow/DrawingModes.h"
#include "records/LibraryInstalls.h"
#include "sections/BoxSecFm.h"
#include "sections/SectionDrawingTools.h"
#include "sections/SteelTubeBrigeSectionFm.h"
#include "sections/TypeSecFm.h"
#include "sections/YaGanFm.h"
#include "segments/BridgeFm.h"
#include "space/ForceShuXinFm.h"
#include "space/HzcshFm.h"
#include "space/SanWeiJdFm.h"
#include "standard/StrussModelFm.h"
#include "standard/CheZhanZhutiFm.h"
#include "segments/PsbLineFm.h"

namespace {
const QString kCommandRegistrar = QStringLiteral("structure_gui");
const QString kFinishers = QStringLiteral("structure_gui.finishers");

// The form classes of the editors registered below.
const char* const kEditorForms[] = {
    "TAppfForm",
    "TSurportReactionFm",
    "TLoadFm",
    "TpropertySelFm",
    "TinflObjectFm",
    "TBridgeFm",
    "TBridgeGhFm",
    "TForceTransformFm",
    "TStrussModelFm",
    "TLineLoadFm",
    "TLiveLoadFm",
    "TZdmObjectFm",
    "TLianXuLiangJieDuanFm",
    "TCaseSymbolFm",
    "TForceShuXin",
    "TSanWeiJdFm",
    "ThzcshFm",
    "TCheZhanZhutiFm",
    "TpsbLineFm",
    "TSteelTubeBrigeSectionFm",
    "TYaGanFm",
    "TBoxSecFm",
    "TTypeSecFm",
};

// The ribbon commands of the structure area: element numbering (66), the
// static calculation of loads (72), the forced conversion dialog (74), and
// the drawing modes whose finishing step opens its forms: the typical
// section (67), the leader line (69) and the boundary line (73), whose
// handlers the drawing window registers.
QList<TUICommandDescriptor> StructureCommands()
{
    namespace G = StructureGroups;
    return {
        UIRibbonCommand(66, QStringLiteral("单元自动编号"), QStringLiteral("numbering"), G::Safety, 1,
                        TUICommandPlace::Small, false, [](quint32) { RunElementNumbering(); }),
        UIRibbonCommand(67, QStringLiteral("典型截面绘制"), QStringLiteral("section"), G::Safety, 2,
                        TUICommandPlace::Small, true),
        UIRibbonCommand(69, QStringLiteral("指示线绘制"), QStringLiteral("leader"), G::Safety, 6,
                        TUICommandPlace::Small, true),
        UIRibbonCommand(72, QStringLiteral("荷载静力计算"), QStringLiteral("load"), G::Safety, 7,
                        TUICommandPlace::Small, false, [](quint32) { RunStaticLoadCalculation(); }),
        UIRibbonCommand(73, QStringLiteral("绘制边界线对象"), QStringLiteral("boundary"), G::Safety, 8),
        UIRibbonCommand(74, QStringLiteral("对象强制转化"), QStringLiteral("convert"), G::Safety, 9,
                        TUICommandPlace::Small, false, [](quint32) { RunForceTransformCommand(); }),
    };
}
} // namespace

void InstallStructureGui()
{
    RegisterHelpSection(kStructureHelp);
    AddUIRibbonGroups(QStringLiteral("structure_gui"), {StructureGroups::Safety});
    NoteLibraryInstalled(QStringLiteral("structure_gui"));
    InstallBarWorkbenchForms();
    InstallInflObjectForm();
    InstallBridgeDesignForms();
    InstallForceTransformForm();
    InstallStrussModelForm();
    InstallLineLoadEditor();
    InstallLiveLoadEditor();
    InstallZdmObjectEditor();
    InstallLianXuLiangJieDuanEditor();
    InstallCaseSymbolEditor();
    InstallForceShuXinEditor();
    InstallSanWeiJdEditor();
    InstallHzcshEditor();
    InstallCheZhanZhutiEditor();
    InstallPsbLineEditor();
    RegisterSteelTubeBrigeSectionEditor();
    InstallYaGanEditor();
    InstallBoxSecEditor();
    InstallTypeSecEditor();
    // The forms that finish the drawing window's leader-line (69),
    // boundary-line (73) and typical-section (67) modes.
    TDrawingModesPart finishers;
    finishers.FillForms = [](TDrawingModes& modes) {
        modes.Forms.LeaderLineForm = OpenSupportToolForm;
        modes.Forms.BoundaryLineForm = OpenCaseSymbolFmOnGuideLine;
        modes.Forms.TypicalSectionForm = OpenTypeSecFmOnLine;
    };
    AddDrawingModesPart(kFinishers, finishers);
    AddUICommands(kCommandRegistrar, StructureCommands());
    InstallSectionDrawingTools();
}

void UninstallStructureGui()
{
    UnregisterHelpSection(kStructureHelp);
    RemoveUIRibbonGroups(QStringLiteral("structure_gui"));
    NoteLibraryUninstalled(QStringLiteral("structure_gui"));
    RemoveUICommands(kCommandRegistrar);
    UninstallSectionDrawingTools();
    RemoveDrawingModesPart(kFinishers);
    TBarToolSeams& seams = BarToolSeams();
    seams.StandardTruss = nullptr;
    seams.StandardFrame = nullptr;
    seams.TendonCurve = nullptr;
    SetStreamTextSink({});
    for (const char* form : kEditorForms)
        UnregisterObjectEditor(QString::fromLatin1(form));
}
