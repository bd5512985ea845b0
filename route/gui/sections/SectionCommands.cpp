#include "SectionCommands.h"
#include "RouteRibbon.h"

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
}

QList<TUICommandDescriptor> SectionRibbonCommands()
{
    namespace G = RouteGroups;
    const auto c = [](quint32 id, const QString& caption, const QString& icon, const TUIRibbonGroup& group,
                      int position, bool separatorBefore, TUIRibbonCommandExecuteEvent onExecute) {
        return UIRibbonCommand(id, caption, icon, group, position, TUICommandPlace::Small, separatorBefore,
                               std::move(onExecute));
    };
    return {
        c(84, QStringLiteral("创建断链表"), QStringLiteral("chain-break"), G::Plane, 1, false,
          [](quint32) { RunNewDuanLianTable(); }),
        c(86, QStringLiteral("积木法"), QStringLiteral("blocks"), G::Plane, 3, false,
          [](quint32) { RunNewElementChainRoute(); }),
        c(93, QStringLiteral("创建纵断面"), QStringLiteral("profile"), G::Profile, 1, false,
          [](quint32) { RunNewVerticalSection(); }),
        c(95, QStringLiteral("横断面设计"), QStringLiteral("cross-section"), G::CrossSection, 1, false,
          [](quint32) { RunNewCrossSectionDefinition(RibbonWindow()); }),
        c(96, QStringLiteral("单一横断面"), QStringLiteral("cross-single"), G::CrossSection, 2, false,
          [](quint32) { RunForceSelectedToCrossSection(false); }),
        c(97, QStringLiteral("连续横断面"), QStringLiteral("cross-series"), G::CrossSection, 3, false,
          [](quint32) { RunForceSelectedToCrossSection(true); }),
        c(98, QStringLiteral("隧道结构偏移"), QStringLiteral("tunnel"), G::CrossSection, 4, true,
          [](quint32) { RunNewTunelOffsetTable(RibbonWindow()); }),
        c(99, QStringLiteral("单一隧道断面"), QStringLiteral("tunnel-single"), G::CrossSection, 5, false,
          [](quint32) { RunTunelSecCommand(false); }),
        c(100, QStringLiteral("连续隧道断面"), QStringLiteral("tunnel-series"), G::CrossSection, 6, false,
          [](quint32) { RunTunelSecCommand(true); }),
        c(101, QStringLiteral("横断面实测数据"), QStringLiteral("ground-line"), G::CrossSection, 7, true,
          [](quint32) { RunNewDiMianXianData(RibbonWindow()); }),
    };
}
