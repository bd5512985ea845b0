#include "StructureGuiInstall.h"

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
#include "mainwindow/AreaDrawingForms.h"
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
// static calculation of loads (72) and the forced conversion dialog (74).
QList<TUICommandDescriptor> StructureCommands()
{
    namespace G = UIRibbonGroups;
    return {
        UIRibbonCommand(66, QStringLiteral("单元自动编号"), QStringLiteral("numbering"), G::Safety, 1,
                        TUICommandPlace::Small, false, [](quint32) { RunElementNumbering(); }),
        UIRibbonCommand(72, QStringLiteral("荷载静力计算"), QStringLiteral("load"), G::Safety, 7,
                        TUICommandPlace::Small, false, [](quint32) { RunStaticLoadCalculation(); }),
        UIRibbonCommand(74, QStringLiteral("对象强制转化"), QStringLiteral("convert"), G::Safety, 9,
                        TUICommandPlace::Small, false, [](quint32) { RunForceTransformCommand(); }),
    };
}
} // namespace

void InstallStructureGui()
{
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
    AreaDrawingForms().LeaderLineForm = OpenSupportToolForm;
    AreaDrawingForms().BoundaryLineForm = OpenCaseSymbolFmOnGuideLine;
    AreaDrawingForms().TypicalSectionForm = OpenTypeSecFmOnLine;
    AddUICommands(kCommandRegistrar, StructureCommands());
    InstallSectionDrawingTools();
}

void UninstallStructureGui()
{
    NoteLibraryUninstalled(QStringLiteral("structure_gui"));
    RemoveUICommands(kCommandRegistrar);
    UninstallSectionDrawingTools();
    AreaDrawingForms().LeaderLineForm = nullptr;
    AreaDrawingForms().BoundaryLineForm = nullptr;
    AreaDrawingForms().TypicalSectionForm = nullptr;
    TBarToolSeams& seams = BarToolSeams();
    seams.StandardTruss = nullptr;
    seams.StandardFrame = nullptr;
    seams.TendonCurve = nullptr;
    SetStreamTextSink({});
    for (const char* form : kEditorForms)
        UnregisterObjectEditor(QString::fromLatin1(form));
}
