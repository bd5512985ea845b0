#include "SectionCommands.h"

#include "alignment/VerticalSectionFrmP.h"
#include "profile/DuanLianFrm.h"
#include "roaddesign/JimufaFm.h"
#include "sections/CrossSectionFrm.h"
#include "sections/DiMianXianDataFrm.h"
#include "tunnel/TunelSecFrm.h"

#include "commands/RibbonDev.h"
#include "commands/RibbonRegisterCommand.h"
#include "roaddesign/MeasureToolFm.h"

#include "sections/CrossSectionP.h"
#include "pagestore/PageLineStore.h"
#include "records/MessageBox.h"

void RunForceSelectedToCrossSection(bool isMode)
{
    const TOLinesSet selected = ExtractSelectedOlinesSetFromMylines();
    if (selected.size() < 2) {
        ShowMessageBox(QStringLiteral("没有选中的对象，转换操作失败，请选择对象！"));
        return;
    }
    TCrossSection::ForceSelectedObjectToCrossSection(selected, isMode, [](const QString& question) {
        return ShowMessageBox(question, MB_OKCANCEL | MB_ICONWARNING) == IDOK;
    });
}

void RegisterSectionCommands()
{
    // The plane-curve tool heads the tools gallery "常用工具"; the survey
    // tools follow it there.
    RegisterRibbonCollectionItem(118, QStringLiteral("平曲线计算"), QString(), 1,
                                 [](quint32, const QString&, int, const QString&) { RunPlaneCurveTool(); });
    RegisterTableCommand(95, [](quint32) { RunNewCrossSectionDefinition(RibbonWindow()); });
    RegisterTableCommand(96, [](quint32) { RunForceSelectedToCrossSection(false); });
    RegisterTableCommand(97, [](quint32) { RunForceSelectedToCrossSection(true); });
    RegisterTableCommand(98, [](quint32) { RunNewTunelOffsetTable(RibbonWindow()); });
    RegisterTableCommand(99, [](quint32) { RunTunelSecCommand(false); });
    RegisterTableCommand(100, [](quint32) { RunTunelSecCommand(true); });
    RegisterTableCommand(101, [](quint32) { RunNewDiMianXianData(RibbonWindow()); });
    RegisterTableCommand(84, [](quint32) { RunNewDuanLianTable(); });
    RegisterTableCommand(86, [](quint32) { RunNewElementChainRoute(); });
    RegisterTableCommand(93, [](quint32) { RunNewVerticalSection(); });
}
